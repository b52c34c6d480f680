#pragma once

#include <string>

// The menu scenes of the game, in one place: the program registers them all
// at start-up, and prepares a run that starts at one of them directly
// (`tanks --scene S0106_Data`) as the title and the main menu would have.
//
// Each screen folder has a scene class with its scene's Name and a Build
// function; a new screen adds one line to RegisterScreenScenes. Scenes of
// screens not built yet are not registered: a button that leads there
// still asks for the scene by name, the engine reports that there is no
// such scene, and the screen logs it and stays usable.
class ScreenScenes {
 public:
  ScreenScenes() = delete;

  // The game's first scene, the title.
  static const char* FirstScene();

  // Registers every menu scene that exists (again is harmless).
  static void RegisterScreenScenes();

  // Prepares a run that starts at `scene` instead of the title: loads the
  // profile and the texts of its language as the title does, then builds
  // the tank catalogue of the current country as the main menu does and
  // the stage list of the current mode as the stage screen does. Nothing
  // is done for the title itself (it loads them on its own start). A
  // failure of a step is logged and the others still run.
  static void PrepareDirectStart(const std::string& scene);
};
