#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

// The rule of the components that exist once for the whole run (the effect
// and menu-music players, the advertising wrappers): each scene that needs
// them holds their object, the first one made is kept and survives scene
// loads, and the copy that a later scene brings along removes itself.

// Called from the component's creation hook. The first of its kind becomes
// instance and is marked to survive scene loads; a later copy destroys its
// object at once and gets false, so that it takes no further part.
template <class Kept>
bool KeepForRun(Kept& self, engine::Handle<Kept>& instance) {
  if (instance && instance.Get() != &self) {
    engine::Destroy(self.GetGameObject());
    return false;
  }
  instance = &self;
  engine::DontDestroyOnLoad(self.GetGameObject());
  return true;
}

// Called from the component's destroy hook: empties handle if it still names
// self (a removed copy never took it over).
template <class Kept>
void ForgetOnDestroy(const Kept& self, engine::Handle<Kept>& handle) {
  if (handle.Get() == &self) {
    handle = nullptr;
  }
}
