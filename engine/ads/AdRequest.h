#pragma once
// An ad request, made with its builder:
//   engine::AdRequest request = engine::AdRequest::Builder().AddTestDevice("SIMULATOR").Build();

#include <string>
#include <vector>

namespace engine {

class AdRequest {
 public:
  class Builder {
   public:
    // Mark a device identifier as a test device (it gets test adverts).
    Builder& AddTestDevice(const std::string& deviceId);
    AdRequest Build() const;

   private:
    std::vector<std::string> testDevices_;
  };

  const std::vector<std::string>& TestDevices() const { return testDevices_; }
  // "testDevices=A,B" or "" (for the call history).
  std::string Describe() const;

 private:
  std::vector<std::string> testDevices_;
};

}  // namespace engine
