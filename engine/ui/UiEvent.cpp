/*
 * Records in the World whose listener is running; nested scopes each restore the owner they found,
 * so they must end in reverse order.
 */
#include "engine/ui/UiEvent.h"

#include "engine/scene/internal/World.h"

namespace engine::detail {

const Object* RunningOwner() { return World::Get().running.owner; }

ListenerScope::ListenerScope(const Object* owner) : savedOwner_(World::Get().running.owner) {
  World& w = World::Get();
  w.running.owner = owner;
  ++w.guardDepth;
}

ListenerScope::~ListenerScope() {
  World& w = World::Get();
  w.running.owner = savedOwner_;
  --w.guardDepth;
}

}  // namespace engine::detail
