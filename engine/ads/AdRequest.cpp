/*
 * Collects test device ids in a builder and copies them into a finished request, which can
 * describe itself as one line.
 */
#include "engine/ads/AdRequest.h"

namespace engine {

AdRequest::Builder& AdRequest::Builder::AddTestDevice(const std::string& deviceId) {
  testDevices_.push_back(deviceId);
  return *this;
}

// Leaves the builder unchanged, so it can build further requests.
AdRequest AdRequest::Builder::Build() const {
  AdRequest request;
  request.testDevices_ = testDevices_;
  return request;
}

std::string AdRequest::Describe() const {
  if (testDevices_.empty()) return "";
  std::string out = "testDevices=";
  for (size_t i = 0; i < testDevices_.size(); ++i) out += (i ? "," : "") + testDevices_[i];
  return out;
}

}  // namespace engine
