#pragma once

// The scene of DispPanzerDetail, "S010101Sub_PanzerDetail": a heading
// ("InformationPanzer") and the back button ("ButtonBack") to the owned-tank
// list. No screen opens it; `tanks --scene S010101Sub_PanzerDetail` does.
class PanzerDetailScene {
 public:
  PanzerDetailScene() = delete;

  static constexpr const char* Name = "S010101Sub_PanzerDetail";

  static void Build();
};
