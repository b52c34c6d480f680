#pragma once

#include "screens/common/DispManager.h"

// A screen component without fields of its own, for a scene of one tank's
// details that no code opens; its only handler goes back to the owned-tank
// list.
class DispPanzerDetail : public DispManager {
 public:
  static constexpr const char* PanzerScene = "S010101_PanzerSelectPanzer";

  void ExitButton();

 protected:
  std::string KindName() const override { return "DispPanzerDetail"; }
};
