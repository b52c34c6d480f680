#pragma once

// The title scene: the game's first scene, which no code loads.
//
// Objects: "Canvas" with "StartButton" (the whole screen, bound to
// GameStartButton), "TitleText", "TitlePicture", "TextStart" (the blinking
// prompt) and "VersionText" (verText); over them "CoverCanvas" with the
// cover "Black" (inactive), the error dialog "OKDialog" ("MessageText",
// "OKButton") and "StartGuard"; the component on "TitleManager".
class TitleScene {
 public:
  TitleScene() = delete;

  static constexpr const char* Name = "S00_Title";

  // Builds the scene's objects (the scene manager calls it).
  static void Build();
};
