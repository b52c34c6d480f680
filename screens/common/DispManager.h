#pragma once

#include <string>

#include "core/InheritData.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The base of every menu screen's component (all but the title). It gives
// each screen the same header (technology level, points and flag of the
// current country), a shared message dialog, a fade to black that changes
// the scene with a click, the thousands formatter, the flag choice, a text
// setter that shrinks long texts and the camera's letterbox step.
//
// The scene builds what the base refers to (ScreenLayout::AddScreen does it
// for every screen): the header texts and flag, `OKDialog` with its
// `MessageText` and an OK button bound to DialogOKButton, and the black
// cover `Black`, inactive. It also puts a clear cover over the screen that
// takes every touch until the screen has started (StartGuard): no button of
// a screen can run before its start handler has set the screen up.
//
// A derived screen that overrides Start or Update calls the base's first.
class DispManager : public engine::Component {
 public:
  using CountryType = InheritData::CountryType;

  // Header: the current country's points and technology level.
  engine::Handle<engine::Text> TextDataPoint;
  engine::Handle<engine::Text> TextDataTecLvl;
  // The shared message dialog, inactive until a screen shows a message, and
  // its message line (screens set its text and colour, then activate it).
  engine::ObjectHandle OKDialog;
  engine::Handle<engine::Text> MessageText;
  // The full-screen black cover of the fade; inactive while no scene change
  // is under way.
  engine::Handle<engine::Image> Black;
  // The screen's back button (the screens bind it to their own handler).
  engine::Handle<engine::Button> ButtonBack;
  // Opacity of the cover, from 0.
  float Alpha = 0.0f;
  // A scene change is under way.
  bool FadeOut = false;
  // The scene to load when the fade ends.
  std::string sceneName;
  // Fade speed in opacity per second: 4 (a quarter second), 1 before a battle.
  int rate = DefaultRate;
  // Header: the flag of the current country.
  engine::Handle<engine::Image> PanelCountryImage;

  // The clear cover that holds touches off until the screen has started; the
  // base's per-frame handler takes it away on the screen's first frame.
  engine::ObjectHandle StartGuard;

  static constexpr int DefaultRate = 4;
  // The slow fade into a battle.
  static constexpr int BattleRate = 1;
  // Points and levels show at most this.
  static constexpr int MaxShownNumber = 9999999;

  // Sets img to the flag of ctype by the header flag rule; before a country
  // has been chosen the screen's own PanelCountryImage is disabled instead,
  // whatever img was passed.
  void SetCountryImage(engine::Image* img, CountryType ctype);
  // Sets the text; one of more than 8 characters switches best fit on first.
  void SetText(engine::Text* text, const std::string& str);

  // The shared dialog's OK in its plain form: a click (unless effects are
  // muted), then the dialog is hidden. Screens whose OK does more override it.
  virtual void DialogOKButton();

  // Whether the screen has finished its start: its first frame has come,
  // and the start guard is gone.
  bool IsStarted() const { return started; }

  // Effect clips of the menus (Sound::PlaySound).
  static constexpr int SeClick = 5;
  static constexpr int SeConfirm = 6;
  static constexpr int SeError = 7;
  static constexpr int SeFanfare = 8;
  // Plays effect clip `no` unless sound effects are muted (or there is no
  // effect player).
  static void PlaySe(int no);

 protected:
  // Fills the header. A failure of any of its steps is dropped: the screen
  // still opens, with what was not yet set as the scene left it.
  void Start() override;
  // Runs the fade and, on the first frame, takes the start guard away.
  void Update() override;

  // Starts a scene change: a click (every call, unless effects are muted),
  // then, unless one is already under way, the black cover fades in at
  // `rate` and the scene is loaded when it is opaque. The first scene asked
  // for wins; there is no way back. A scene that cannot be loaded (a screen
  // not built yet) is logged, and the cover is lifted again so that the
  // player can go on.
  void LoadScenes(const std::string& sceneName);
  // The same at another fade rate (1 before a battle).
  void LoadScenes(const std::string& sceneName, int rate);
  // The value, at most 9,999,999, with ',' between thousands ("12,345");
  // negative values keep their minus sign and are not clamped.
  static std::string CommaFormat(int value);
  // Fits the main camera to a 1:2 picture on taller screens (bands above
  // and below). No screen calls it.
  void AspectChange();

  // The fade has asked for its scene (the load runs at the end of the frame).
  bool SceneRequested() const { return loadRequested; }

  std::string KindName() const override { return "DispManager"; }

 private:
  bool started = false;
  bool loadRequested = false;
};
