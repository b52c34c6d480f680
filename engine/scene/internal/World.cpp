/*
 * Keeps the registry of live objects and components and carries them from creation to deletion. A
 * new component enters through OnComponentAttached, gets Awake and OnEnable from Refresh and Start
 * from RunStarts, and from then on is visited by RunUpdates. Destruction has two steps:
 * RequestDestroy only queues, and ProcessDestroys hands the queue in batches to DeleteNow, which
 * runs the last hooks and frees the memory. Hooks run inside Guard, which records them in
 * `running` and reports escaping exceptions. A hook may create, destroy or disable objects, so the
 * loops here work on copies, on handles or up to a size fixed beforehand.
 */
#include "engine/scene/internal/World.h"

#include <algorithm>
#include <exception>
#include <set>

#include "engine/base/EngineReport.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {
// How many times the start phase looks again for components made by Start
// hooks of the same frame before leaving the rest to the next frame.
constexpr int kMaxStartRounds = 64;
// Destroy hooks may destroy more; this bounds a chain that never ends.
constexpr int kMaxDestroyRounds = 1000;

// Pre-order list of `root`'s subtree.
void CollectTree(GameObject* root, std::vector<GameObject*>& out) {
  // The object goes in before its children: A with children B and D, and C under B, gives A, B, C,
  // D. Inactive children are listed too.
  out.push_back(root);
  Transform* t = root->GetTransform();
  for (int i = 0; i < t->GetChildCount(); ++i) CollectTree(t->GetChild(i)->GetGameObject(), out);
}
}  // namespace

// Builders and callbacks come without a component, so the "of" part is left out: "phase hook
// failed: <message>".
void ReportHookFailure(const Component* c, const char* hook, const char* message) {
  std::string line = hook;
  if (c != nullptr) line += " of " + c->ToString();
  line += " failed: ";
  line += message;
  ReportProblem(line);
}

// Unlike ReportHookFailure this needs a component: `c` is dereferenced unconditionally.
void ReportUiFailure(const Component* c, const char* hook, const char* message) {
  ReportProblem(World::KindOf(c) + ": " + hook + " of " + c->GetName() + " failed: " + message);
}

namespace detail {
void EmptyHandleDereferenced() {
  const World::Running& r = World::Get().running;
  std::string problem = "an empty handle was dereferenced";
  if (r.hook != nullptr) {
    problem += std::string(" in ") + r.hook;
    if (r.component != nullptr) problem += " of " + r.component->ToString();
  }
  ReportProblem(problem);
  // The throw abandons the rest of the running hook. RunGuarded swallows this exception type
  // without a word, so the report just above is the only one.
  throw EmptyHandleError(problem);
}
}  // namespace detail

World& World::Get() {
  // Never destroyed: objects left at exit are not torn down in an order
  // that other statics (caches, devices) cannot survive.
  static World* world = new World();
  return *world;
}

// ---------------------------------------------------------------- hooks

bool World::CanReceiveHooks(const Component* c) {
  // Requiring started_ means no contact hook reaches a component before its Start, even if its
  // collider already touches something.
  return c != nullptr && !c->deleted_ && c->started_ && c->enabled_ && c->gameObject_ != nullptr &&
         c->gameObject_->IsActiveInHierarchy();
}

// The Call functions add only the guard. Whether the component may get the hook at all is answered
// by CanReceiveHooks, which they do not ask.
void World::CallTriggerEnter(Component* c, Collider2D& other) {
  Guard(c, "OnTriggerEnter2D", [&] { c->OnTriggerEnter2D(other); });
}
void World::CallTriggerStay(Component* c, Collider2D& other) {
  Guard(c, "OnTriggerStay2D", [&] { c->OnTriggerStay2D(other); });
}
void World::CallTriggerExit(Component* c, Collider2D& other) {
  Guard(c, "OnTriggerExit2D", [&] { c->OnTriggerExit2D(other); });
}
void World::CallCollisionEnter(Component* c, const Collision2D& k) {
  Guard(c, "OnCollisionEnter2D", [&] { c->OnCollisionEnter2D(k); });
}
void World::CallCollisionStay(Component* c, const Collision2D& k) {
  Guard(c, "OnCollisionStay2D", [&] { c->OnCollisionStay2D(k); });
}
void World::CallCollisionExit(Component* c, const Collision2D& k) {
  Guard(c, "OnCollisionExit2D", [&] { c->OnCollisionExit2D(k); });
}

// Every component is registered at once, but inside a batch its Awake waits for EndAwakeBatch, so
// that it can find objects and components made later in the same batch.
void World::OnComponentAttached(Component* c) {
  components.push_back(c);
  pendingStart.push_back(c);
  if (awakeBatchDepth > 0) {
    c->inAwakeBatch_ = true;
    awakePending.push_back(c);
    return;
  }
  Refresh(c, false);
}

// Batches nest, and only the outermost end runs the hooks: with two begun, the first call lowers
// the depth from 2 to 1 and returns. A call without an open batch does nothing.
void World::EndAwakeBatch() {
  if (awakeBatchDepth <= 0) return;
  if (--awakeBatchDepth > 0) return;
  std::vector<Handle<Component>> batch;
  batch.reserve(awakePending.size());
  for (Component* c : awakePending) {
    // The flag is cleared on the whole batch before the first hook runs. An Awake that activates
    // or refreshes another member can then wake it early, and the later Refresh finds awakened_
    // set and does not repeat it.
    c->inAwakeBatch_ = false;
    batch.emplace_back(c);
  }
  // Emptied before any hook runs, because an Awake may open a batch of its own that fills this
  // list again.
  awakePending.clear();
  for (const Handle<Component>& h : batch)
    if (Component* c = h.Get()) Refresh(c, false);
}

// Compares what the component was last told (awakened_, notifiedEnabled_) with what should hold
// now and calls only the hooks that differ, so calling it again without a change does nothing.
// Each hook may destroy the component or change its state, hence the handle and the repeated reads
// of the active state.
void World::Refresh(Component* c, bool stopRoutinesWhenInactive) {
  if (c->deleted_ || c->deleting_ || c->gameObject_ == nullptr) return;
  if (dynamic_cast<Transform*>(c) != nullptr) return;
  const Handle<Component> self(c);
  bool active = c->gameObject_->IsActiveInHierarchy();
  // Awake depends on the object being active, not on enabled_: a disabled component on an active
  // object gets Awake but no OnEnable.
  if (active && !c->awakened_) {
    if (c->inAwakeBatch_) return;
    c->awakened_ = true;
    Guard(c, "Awake", [&] { c->Awake(); });
    if (!self || c->deleted_) return;
    active = c->gameObject_->IsActiveInHierarchy();
  }
  const bool want = c->awakened_ && c->enabled_ && active;
  if (want != c->notifiedEnabled_) {
    // Stored before the hook runs, so that a nested Refresh from inside the hook sees the new
    // state and does not call the same hook twice.
    c->notifiedEnabled_ = want;
    if (want)
      Guard(c, "OnEnable", [&] { c->OnEnable(); });
    else
      Guard(c, "OnDisable", [&] { c->OnDisable(); });
    if (!self) return;
  }
  // Looks at the object, not at enabled_: disabling just the component leaves its routines
  // running.
  if (stopRoutinesWhenInactive && !c->gameObject_->IsActiveInHierarchy()) StopRoutinesOf(c);
}

void World::RefreshTree(GameObject* root, bool stopRoutinesWhenInactive) {
  std::vector<GameObject*> tree;
  CollectTree(root, tree);
  // The list is complete before the first hook runs, since hooks may change the tree. Handles let
  // components deleted on the way be skipped; ones added on the way were refreshed when attached.
  std::vector<Handle<Component>> list;
  for (GameObject* o : tree)
    for (const auto& c : o->components_) list.emplace_back(c.get());
  for (const Handle<Component>& h : list)
    if (Component* c = h.Get()) Refresh(c, stopRoutinesWhenInactive);
}

// ---------------------------------------------------------------- destruction

void World::RequestDestroy(Object* object, float delay) {
  // A second request for the same object is dropped. A delayed request does not set
  // destroyRequested_, so an immediate one can still overtake it.
  if (object == nullptr || object->destroyRequested_ || object->deleting_) return;
  if (dynamic_cast<Transform*>(object) != nullptr) {
    ReportProblem("a Transform cannot be destroyed on its own: " + object->ToString());
    return;
  }
  if (delay > 0.0f) {
    delayedDestroys.push_back({Handle<Object>(object), Time::timeAsDouble() + delay, destroySeq++});
    return;
  }
  object->destroyRequested_ = true;
  destroyQueue.emplace_back(object);
}

void World::ProcessDestroys() {
  // Delayed destroys that are due join the queue, earliest first.
  std::vector<DelayedDestroy> due;
  const double now = Time::timeAsDouble();
  for (auto it = delayedDestroys.begin(); it != delayedDestroys.end();) {
    if (it->due <= now) {
      due.push_back(*it);
      it = delayedDestroys.erase(it);
    } else {
      ++it;
    }
  }
  std::sort(due.begin(), due.end(), [](const DelayedDestroy& a, const DelayedDestroy& b) {
    // Equal times fall back to the order of the requests: (2.0, seq 5), (2.0, seq 3), (1.5, seq 9)
    // are handled as 9, 3, 5.
    return a.due != b.due ? a.due < b.due : a.seq < b.seq;
  });
  for (const DelayedDestroy& d : due) RequestDestroy(d.target.Get(), 0.0f);

  for (int round = 0; !destroyQueue.empty(); ++round) {
    if (round >= kMaxDestroyRounds) {
      ReportProblem("destroy hooks keep destroying more objects; the rest waits for the next frame");
      break;
    }
    std::vector<Handle<Object>> batch;
    // The swap leaves the queue empty, so whatever the hooks in DeleteNow request forms the next
    // round.
    batch.swap(destroyQueue);
    std::vector<Object*> targets;
    // An earlier round may have deleted an object still listed here, for example as part of its
    // parent's subtree; its handle then yields null.
    for (const Handle<Object>& h : batch)
      if (Object* o = h.Get()) targets.push_back(o);
    DeleteNow(targets);
  }
}

// Two flags steer the steps: deleting_ marks what has been picked, so nothing is picked twice, and
// deleted_ shuts off further hooks and routine starts. Memory is freed only in the last step, so
// all pointers collected here stay usable while hooks run.
void World::DeleteNow(const std::vector<Object*>& targets) {
  // 1. Pick everything that goes: whole subtrees of objects, single components.
  std::vector<GameObject*> goneObjects;      // pre-order per target
  std::vector<Component*> goneComponents;    // in the order their hooks run
  std::vector<Component*> singleComponents;  // destroyed without their object
  for (Object* target : targets) {
    // A child listed after its parent was already marked by the parent's walk and is skipped.
    // Listed before it, the child is taken first and the parent's walk passes over it.
    if (target == nullptr || target->deleting_) continue;
    if (auto* go = dynamic_cast<GameObject*>(target)) {
      std::vector<GameObject*> tree;
      CollectTree(go, tree);
      for (GameObject* o : tree) {
        if (o->deleting_) continue;
        o->deleting_ = true;
        goneObjects.push_back(o);
        for (const auto& c : o->components_) {
          if (c->deleting_) continue;
          c->deleting_ = true;
          goneComponents.push_back(c.get());
        }
      }
    } else if (auto* c = dynamic_cast<Component*>(target)) {
      c->deleting_ = true;
      goneComponents.push_back(c);
      singleComponents.push_back(c);
    }
  }
  if (goneComponents.empty() && goneObjects.empty()) return;

  // 2. Hooks: OnDisable of all, then OnDestroy of all; no other hooks from now on.
  for (Component* c : goneComponents) {
    // Read before it is cleared: only a component whose last notice was OnEnable gets OnDisable.
    const bool wasEnabled = c->notifiedEnabled_;
    c->notifiedEnabled_ = false;
    c->deleted_ = true;
    if (wasEnabled) Guard(c, "OnDisable", [&] { c->OnDisable(); });
  }
  // A component that never had Awake gets no OnDestroy either.
  for (Component* c : goneComponents)
    if (c->awakened_) Guard(c, "OnDestroy", [&] { c->OnDestroy(); });
  // The hooks (and the exit hooks that detaching colliders runs) may hang
  // new children or components on dying objects: those go too, without
  // hooks of their own. Repeat until detaching adds nothing more.
  for (std::size_t detached = 0;;) {
    // Indexed because goneObjects grows inside the loop: a child added here is visited later in
    // the same pass, which brings in its own components and children.
    for (std::size_t i = 0; i < goneObjects.size(); ++i) {
      GameObject* o = goneObjects[i];
      for (const auto& c : o->components_) {
        if (c->deleting_) continue;
        c->deleting_ = true;
        c->deleted_ = true;
        c->notifiedEnabled_ = false;
        goneComponents.push_back(c.get());
      }
      Transform* t = o->GetTransform();
      for (int k = 0; k < t->GetChildCount(); ++k) {
        GameObject* child = t->GetChild(k)->GetGameObject();
        if (child->deleting_) continue;
        child->deleting_ = true;
        goneObjects.push_back(child);
      }
    }
    // `detached` counts the components already detached, so each is detached once. With 3 detached
    // and one more added by an exit hook, the next pass sees 4, detaches the fourth, and the pass
    // after that ends at 4 == 4.
    if (detached == goneComponents.size()) break;
    for (; detached < goneComponents.size(); ++detached) {
      Component* c = goneComponents[detached];
      Guard(c, "EngineDetach", [&] { c->EngineDetach(); });
    }
  }

  // 3. Their routines and delayed calls end.
  for (Component* c : goneComponents) StopRoutinesOf(c);
  // Routine entries identify their owner by raw address, so they are ended while the owners still
  // exist; a component made later at a reused address must not match an old entry.
  SweepRoutines();

  // 4. Out of the tree and the registries.
  // Every dying object leaves a parent that stays (hooks may have moved some
  // out of their dying tree).
  for (GameObject* o : goneObjects) {
    Transform* t = o->GetTransform();
    Transform* p = t->parent_;
    // Where the parent dies as well, the link can stay, since both ends are freed together.
    if (p == nullptr || p->GetGameObject()->deleting_) continue;
    auto& siblings = p->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), t), siblings.end());
    t->parent_ = nullptr;
  }
  // These registries hold raw pointers, and the test reads deleting_ through them, so they must be
  // purged before anything is freed.
  auto gone = [](Component* c) { return c->deleting_; };
  components.erase(std::remove_if(components.begin(), components.end(), gone), components.end());
  pendingStart.erase(std::remove_if(pendingStart.begin(), pendingStart.end(), gone), pendingStart.end());
  awakePending.erase(std::remove_if(awakePending.begin(), awakePending.end(), gone), awakePending.end());

  // 5. Free the memory: single components first, then the objects.
  for (Component* c : singleComponents) {
    GameObject* owner = c->gameObject_;
    if (owner == nullptr || owner->deleting_) continue;  // goes with its object below
    auto& list = owner->components_;
    auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
    if (it != list.end()) list.erase(it);
  }
  std::vector<std::unique_ptr<GameObject>> dying;
  for (auto& o : objects)
    if (o->deleting_) dying.push_back(std::move(o));
  // The moved-out entries are null now. They leave the registry before the first destructor runs,
  // so `objects` holds no null or dying entry by then.
  objects.erase(std::remove(objects.begin(), objects.end(), nullptr), objects.end());
  // Latest made first.
  while (!dying.empty()) dying.pop_back();

  invokes.erase(std::remove_if(invokes.begin(), invokes.end(), [](const InvokeEntry& e) { return !e.owner; }),
                invokes.end());
}

// ---------------------------------------------------------------- delayed calls

void World::RunInvokes() {
  // Works from a list of due times and sequence numbers and looks each entry up again, because a
  // called method may add or cancel entries and so invalidate iterators. Calls added meanwhile
  // wait for the next run, even if already due.
  const double now = Time::timeAsDouble();
  std::vector<std::pair<double, std::uint64_t>> due;
  for (const InvokeEntry& e : invokes)
    if (e.due <= now) due.emplace_back(e.due, e.seq);
  std::sort(due.begin(), due.end());
  for (const auto& [when, seq] : due) {
    auto it = std::find_if(invokes.begin(), invokes.end(), [seq = seq](const InvokeEntry& e) { return e.seq == seq; });
    if (it == invokes.end()) continue;  // cancelled by an earlier call
    // Owner and method are copied because the entry may be erased below. It is rescheduled or
    // erased before the call, so the method can cancel its own repetition.
    Handle<Component> owner = it->owner;
    const std::string method = it->method;
    if (it->rate >= 0.0) {
      // Counts from the previous due time, not from now, so a repeating call does not drift. Due
      // at 1.0 with rate 0.5 and now 1.75, it runs once and becomes due at 1.5; the next run
      // catches up with that one.
      it->due += it->rate > 0.0 ? it->rate : 0.0;
      if (it->due <= now && it->rate <= 0.0) it->due = now + 1e-9;  // a zero rate runs once a frame
    } else {
      invokes.erase(it);
    }
    Component* c = owner.Get();
    if (c == nullptr || c->deleted_) continue;
    c->CallMethod(method);
  }
  invokes.erase(std::remove_if(invokes.begin(), invokes.end(), [](const InvokeEntry& e) { return !e.owner; }),
                invokes.end());
}

// ---------------------------------------------------------------- routines

RoutineId World::StartRoutine(Component* owner, Routine routine) {
  // Real ids start at 1, so 0 tells the caller that nothing was started.
  if (routine.Done()) return 0;
  if (owner->deleted_ || owner->deleting_ || !owner->gameObject_->IsActiveInHierarchy()) {
    ReportProblem("a routine cannot start on an inactive or destroyed object: " + owner->ToString());
    return 0;
  }
  auto entry = std::make_unique<RoutineEntry>();
  entry->ownerRaw = owner;
  entry->owner = Handle<Component>(owner);
  entry->routine = std::move(routine);
  entry->id = nextRoutineId++;
  // The entry lives on the heap, so this pointer stays valid when Begin starts further routines
  // and the vector reallocates.
  RoutineEntry* e = entry.get();
  routines.push_back(std::move(entry));
  // While set, SweepRoutines leaves the entry alone, even if the routine stops itself, so its code
  // is not freed while it executes.
  e->running = true;
  {
    RunningScope scope({owner, "routine", owner});
    e->routine.Begin();
  }
  e->running = false;
  // A routine that finishes within Begin still returns its id; the entry is removed by a later
  // sweep.
  if (e->routine.Done()) e->stopped = true;
  return e->id;
}

void World::StopRoutine(Component* owner, RoutineId id) {
  // Only marks the entry, since the call may come from a routine inside the RunRoutines loop,
  // where erasing would shift the indexes. An id belonging to another component is ignored.
  for (auto& e : routines)
    if (e->ownerRaw == owner && e->id == id) e->stopped = true;
}

void World::StopRoutinesOf(const Component* owner) {
  for (auto& e : routines)
    if (e->ownerRaw == owner) e->stopped = true;
}

void World::RunRoutines() {
  // Routines started during this loop are appended beyond `n` and get their first Tick in the next
  // call.
  const std::size_t n = routines.size();
  for (std::size_t i = 0; i < n; ++i) {
    RoutineEntry* e = routines[i].get();
    if (e->stopped) continue;
    Component* c = e->owner.Get();
    if (c == nullptr || c->deleted_) {
      e->stopped = true;
      continue;
    }
    e->running = true;
    bool alive = false;
    {
      RunningScope scope({c, "routine", c});
      alive = e->routine.Tick();
    }
    e->running = false;
    if (!alive) e->stopped = true;
  }
  SweepRoutines();
}

void World::SweepRoutines() {
  routines.erase(std::remove_if(routines.begin(), routines.end(),
                                [](const std::unique_ptr<RoutineEntry>& e) { return e->stopped && !e->running; }),
                 routines.end());
}

// ---------------------------------------------------------------- frame phases

bool World::GoesThisFrame(const Component* c) {
  // The walk covers the component's own object and all its ancestors. A delayed destroy that is
  // not yet due does not count, as it has not set destroyRequested_.
  if (c->destroyRequested_ || c->deleting_) return true;
  for (const GameObject* o = c->gameObject_; o != nullptr; o = o->ParentObject())
    if (o->destroyRequested_ || o->deleting_) return true;
  return false;
}

void World::RunStarts() {
  for (int round = 0; round < kMaxStartRounds && !pendingStart.empty(); ++round) {
    std::vector<Component*> current;
    current.swap(pendingStart);
    std::vector<Component*> waiting;
    bool startedAny = false;
    for (std::size_t i = 0; i < current.size(); ++i) {
      Component* c = current[i];
      if (c->deleted_ || c->started_) continue;
      // Asked to go at the end of this frame before it ever started (a kept
      // player's copy that removes itself when made): it takes no part.
      if (GoesThisFrame(c)) continue;
      // Not ready yet: the component stays in the list and is tried again in later rounds and
      // frames until it is awake, enabled and active.
      if (!(c->awakened_ && c->enabled_ && c->gameObject_->IsActiveInHierarchy())) {
        waiting.push_back(c);
        continue;
      }
      c->started_ = true;
      startedAny = true;
      Guard(c, "Start", [&] { c->Start(); });
    }
    // Components made by these Start hooks are in pendingStart now; the ones
    // still waiting go before them to keep creation order.
    const bool madeMore = !pendingStart.empty();
    waiting.insert(waiting.end(), pendingStart.begin(), pendingStart.end());
    pendingStart.swap(waiting);
    // Another round is worthwhile only if a Start ran and made components. If A's Start makes B
    // while W is waiting, the list becomes W, B and B still starts in this frame.
    if (!madeMore || !startedAny) break;
  }
}

void World::RunUpdates(bool late) {
  // Components attached during the pass land beyond `n` and are first considered in the next one.
  // Indexing is needed because attaching can reallocate the vector.
  const std::size_t n = components.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = components[i];
    if (late ? c->lateStepsNothing_ : c->stepsNothing_) continue;
    // Tested right before each call, so a component disabled or deactivated by an earlier Update
    // in this pass is already left out.
    if (!c->started_ || !c->enabled_ || c->deleted_ || !c->gameObject_->IsActiveInHierarchy()) continue;
    if (late)
      Guard(c, "LateUpdate", [&] { c->LateUpdate(); });
    else
      Guard(c, "Update", [&] { c->Update(); });
  }
}

void World::RunPhaseHooks(FramePhase p) {
  // Runs from a copy, so a hook may add or remove phase hooks; such changes take effect the next
  // time the phase runs.
  std::vector<std::pair<int, std::function<void()>>> list;
  for (const PhaseHook& h : phaseHooks)
    if (h.phase == p) list.emplace_back(h.id, h.fn);
  for (auto& [id, fn] : list) GuardNamed("phase hook", fn);
}

// ---------------------------------------------------------------- scenes

void World::LoadSceneNow(const std::string& name) {
  auto it = scenes.find(name);
  if (it == scenes.end()) {
    ReportProblem("no scene named \"" + name + "\"");
    return;
  }
  // Copied, because the teardown hooks run before the builder is used and could change the scene
  // table.
  std::function<void()> builder = it->second;
  // Everything not kept goes; so does whatever the old scene's OnDisable,
  // OnDestroy and contact exit hooks make while it goes (an explosion, a
  // sound object): made during the teardown, it belongs to the old scene.
  for (int round = 0;; ++round) {
    std::vector<Object*> roots;
    // Only the root's dontDestroyOnLoad_ counts: a kept root keeps its whole subtree, and the flag
    // on a child does not save it from its root.
    for (const auto& o : objects)
      if (o->GetTransform()->GetParent() == nullptr && !o->dontDestroyOnLoad_ && !o->deleting_)
        roots.push_back(o.get());
    if (roots.empty()) break;
    if (round >= kMaxDestroyRounds) {
      ReportProblem("destroy hooks keep making objects while scene \"" + name + "\" loads; the rest stays");
      break;
    }
    DeleteNow(roots);
    // Carries out destroys requested by the teardown hooks now, before the new scene is built.
    ProcessDestroys();
  }
  activeScene = name;
  buildingScene = true;
  // The batch holds back every Awake until the builder has made the whole scene. GuardNamed
  // catches what the builder throws, so EndAwakeBatch is reached regardless and the objects built
  // up to that point still wake.
  BeginAwakeBatch();
  GuardNamed("building scene \"" + name + "\"", builder);
  EndAwakeBatch();
  buildingScene = false;
  const Scene scene{activeScene};
  // A copy, so that listeners may add or remove listeners while being called.
  auto listeners = sceneListeners;
  for (auto& [id, fn] : listeners) GuardNamed("scene loaded listener", [&] { fn(scene); });
}

// ---------------------------------------------------------------- reset

void World::Reset() {
  // Everything goes, including objects kept across scene loads.
  std::vector<Object*> roots;
  for (const auto& o : objects)
    if (o->GetTransform()->GetParent() == nullptr) roots.push_back(o.get());
  DeleteNow(roots);
  // Destroy hooks may have made new objects: those go too.
  for (int round = 0; round < kMaxDestroyRounds && !objects.empty(); ++round) {
    std::vector<Object*> more;
    for (const auto& o : objects)
      if (o->GetTransform()->GetParent() == nullptr) more.push_back(o.get());
    DeleteNow(more);
  }
  // Cleared only after the objects are gone, because their last hooks can still add entries.
  // Registered scenes stay, and the id and sequence counters run on, so an id from before the
  // reset is not handed out again.
  destroyQueue.clear();
  delayedDestroys.clear();
  invokes.clear();
  for (auto& e : routines) e->stopped = true;
  SweepRoutines();
  awakeBatchDepth = 0;
  awakePending.clear();
  pendingStart.clear();
  phaseHooks.clear();
  sceneListeners.clear();
  activeScene.clear();
  pendingScene.clear();
  PhysicsWorld::Get().Reset();
  Time::Reset();
  Random::ClearOverride();
  Random::InitState(Random::kDefaultSeed);
}

}  // namespace engine
