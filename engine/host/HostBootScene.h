#pragma once
// The plain first scene the program starts at until the game's own title
// scene takes its place: the game's name and its version on a dark field.
// Objects: "Main Camera", "Canvas", "TitleText" ("Tanks"), "VersionText"
// ("Version " + App::Version()).

namespace engine {

class HostBootScene {
 public:
  // Register the scene under Host::kFirstScene (again is harmless).
  static void Register();
};

}  // namespace engine
