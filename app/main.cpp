// The program: read the command line, set up the host and run it.

#include <cstdio>
#include <string>
#include <vector>

#include "battle/scenes/BattleScenes.h"
#include "battle/tutorial/TutorialScene.h"
#include "engine/host/Host.h"
#include "engine/host/HostBootScene.h"
#include "engine/host/HostOptions.h"
#include "engine/system/App.h"
#include "screens/common/ScreenScenes.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  std::optional<engine::HostOptions> options = engine::HostOptions::Parse(args, error);
  if (options && !options->help && !options->Check(error)) options.reset();
  if (!options) {
    std::fprintf(stderr, "tanks: %s\n%s", error.c_str(), engine::HostOptions::Usage());
    return 2;
  }
  if (options->help) {
    std::fputs(engine::HostOptions::Usage(), stdout);
    return 0;
  }
  // A played game keeps its profile in the user's data folder; a headless
  // run only when told where, so that test runs never touch a real profile.
  if (options->dataDir.empty() && !options->headless) options->dataDir = engine::App::DataDir();

  engine::HostBootScene::Register();
  ScreenScenes::RegisterScreenScenes();
  // A battle whose end scene is missing (a scene list without the screens) goes to the title.
  BattleScenes::Register(ScreenScenes::FirstScene());
  TutorialScene::Register();
  // The game starts at its title; a run started at another screen gets the
  // profile, texts and catalogue that the title and the menu would have made.
  if (options->scene.empty()) options->scene = ScreenScenes::FirstScene();
  engine::Host host(*options);
  ScreenScenes::PrepareDirectStart(options->scene);
  return host.Run();
}
