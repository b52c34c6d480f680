#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The title screen, the game's first scene. It shows the version and a
// blinking start prompt, loads the player profile and then the texts of the
// profile's language, and on the start button fades to black over about a
// second and opens the main menu "S01_Menu". It is the one screen not built
// on DispManager: it has its own cover, dialog and fade.
class TitleManager : public engine::Component {
 public:
  // Full-screen black cover, faded in by the start button.
  engine::Handle<engine::Image> Black;
  // Message dialog for errors, and its message.
  engine::ObjectHandle OKDialog;
  engine::Handle<engine::Text> MessageText;
  // The version line.
  engine::Handle<engine::Text> verText;
  // Opacity of the cover, 0 at start.
  float Alpha = 0.0f;
  // The fade to the menu is under way.
  bool FadeOut = false;
  // The start prompt, the object "TextStart".
  engine::ObjectHandle startText;
  // Step marker shown in an error message: "phase2:" once the menu has been asked for.
  std::string phaseStr;
  // Blink period of the prompt in seconds.
  float interval = 1.0f;

  // The clear cover that holds touches off until the title has started.
  engine::ObjectHandle StartGuard;

  // The scene the title opens.
  static constexpr const char* MenuScene = "S01_Menu";

  TitleManager();

  // Start button: a click, and (once) the fade to the menu.
  void GameStartButton();
  // OK of the error dialog: a click, and the dialog is hidden.
  void DialogOKButton();

 protected:
  void Start() override;
  void Update() override;
  std::string KindName() const override { return "TitleManager"; }

 private:
  // Flips the prompt's active state, at once and then every `interval` seconds.
  engine::Routine Blink();
  void ShowError(const std::string& text);

  bool started = false;
  bool menuRequested = false;
};
