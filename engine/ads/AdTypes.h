#pragma once
// Plain values passed to and from the advertising objects.

#include <string>

namespace engine {

// Where a banner sits on the screen.
enum class AdPosition { Top, Bottom };

// A banner's size; SmartBanner spans the full screen width.
struct AdSize {
  int width = 320;
  int height = 50;
  bool fullWidth = false;
  static AdSize SmartBanner() { return {0, 50, true}; }
  static AdSize Banner() { return {320, 50, false}; }
};

// What a failed load reports.
struct AdFailedToLoadArgs {
  std::string Message;
};

// What a watched video pays out.
struct AdReward {
  std::string Type;
  double Amount = 0;
};

// What initialisation reports to its completion handler.
struct AdInitStatus {
  bool networkReached = false;
};

}  // namespace engine
