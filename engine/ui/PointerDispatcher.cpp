#include "engine/ui/PointerDispatcher.h"

#include <algorithm>
#include <map>
#include <optional>

#include "engine/platform/Window.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/scene/internal/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerTarget.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

struct Finger {
  Handle<PointerTarget> target;
  Vector2 pressPosition;
  bool inside = true;  // over its target as the last event saw it
};

// The first enabled control on `from`'s object or above it that `accept`
// takes, or null. Reads the component lists in place (it runs for every
// graphic of every frame), so `accept` must not add or remove components.
template <class Accept>
PointerTarget* FirstControlUpwards(Transform* from, Accept accept) {
  for (Transform* t = from; t; t = t->GetParent())
    for (const auto& c : t->GetGameObject()->GetAllComponents())
      if (auto* p = dynamic_cast<PointerTarget*>(c.get()); p && p->IsEnabled() && accept(*p)) return p;
  return nullptr;
}

constexpr auto kAnyControl = [](const PointerTarget&) { return true; };

// Whether a scene change is under way that takes the control away. From the
// moment one is asked for (by a click, say) the old scene takes no more
// touches: a second tap in the same batch of input must not press the old
// screen's buttons. Controls kept across the load still take theirs.
bool Leaving(const PointerTarget& target) {
  return !SceneManager::GetPendingScene().empty() && !target.GetGameObject()->IsDontDestroyOnLoad();
}

// Hands one pointer call to a control, unless its scene is going. Touches
// arrive between frames, outside the frame's guards, so each call is guarded
// as a hook is: an exception is reported ("Button: OnPointerClick of
// StartButton failed: ...") and the touch, and the program, go on.
template <class F>
void Deliver(PointerTarget* target, const char* hook, F&& call) {
  if (Leaving(*target)) return;
  World::GuardUi(target, hook, call);
}

// The nearest element above `from` (not `from` itself) that uses drags.
PointerTarget* DragTargetAbove(PointerTarget* from) {
  return FirstControlUpwards(from->GetTransform()->GetParent(), [](const PointerTarget& p) { return p.WantsDrag(); });
}

// Whether a graphic's own object takes touches (a label made into a button takes them
// although labels do not by default).
bool OwnObjectTakesTouches(const Graphic& g) {
  for (const auto& c : g.GetGameObject()->GetAllComponents())
    if (auto* p = dynamic_cast<PointerTarget*>(c.get()); p && p->IsEnabled()) return true;
  return false;
}

bool HitTest(const Graphic& g, Vector2 p) {
  if (!g.Contains(p.x, p.y)) return false;
  if (!g.raycastTarget && !OwnObjectTakesTouches(g)) return false;
  std::optional<Rect> clip = RectMask2D::ClipFor(g);
  return !clip || clip->Contains(p.x, p.y);
}

std::map<int, Finger>& Fingers() {
  static std::map<int, Finger> fingers;
  return fingers;
}

Vector2 ToCanvas(float x, float yDown) { return {x, static_cast<float>(kCanvasHeight) - yDown}; }

void Collect(Transform* t, std::vector<Graphic*>& out) {
  GameObject* o = t->GetGameObject();
  if (!o->IsActiveSelf()) return;
  for (const auto& c : o->GetAllComponents())
    if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->IsEnabled()) out.push_back(g);
  for (int i = 0; i < t->GetChildCount(); ++i) Collect(t->GetChild(i), out);
}

// The control a graphic's touch goes to: the nearest enabled one upwards.
PointerTarget* HandlerFor(Graphic* g) { return g ? FirstControlUpwards(g->GetTransform(), kAnyControl) : nullptr; }

PointerEvent MakeEvent(int finger, Vector2 pos, Vector2 press) {
  PointerEvent e;
  e.fingerId = finger;
  e.position = pos;
  e.pressPosition = press;
  return e;
}

bool IsInside(const GameObject* hit, const GameObject* object) {
  for (const Transform* t = hit ? hit->GetTransform() : nullptr; t; t = t->GetParent())
    if (t->GetGameObject() == object) return true;
  return false;
}

// The centre of the named UI object in the dispatcher's coordinates (y down);
// nullopt when no active object has the name or it is not a UI element.
std::optional<Vector2> CentreOf(const std::string& name, GameObject*& object) {
  object = GameObject::Find(name);
  if (!object) return std::nullopt;
  auto* rt = object->GetComponent<RectTransform>();
  if (!rt) return std::nullopt;
  Rect r = rt->GetWorldRect();
  return Vector2{r.CenterX(), static_cast<float>(kCanvasHeight) - r.CenterY()};
}

// Puts the host's finger down at the centre of the named UI object; returns
// where (nullopt and no touch when there is no such object). `landed` tells
// whether the touch reached the object rather than something over it.
std::optional<Vector2> HostFingerDown(const std::string& name, bool& landed) {
  GameObject* object = nullptr;
  std::optional<Vector2> at = CentreOf(name, object);
  landed = false;
  if (!at) return std::nullopt;
  Graphic* hit = PointerDispatcher::Raycast(at->x, at->y);
  const bool leaving = !SceneManager::GetPendingScene().empty() && !object->IsDontDestroyOnLoad();
  landed = hit && IsInside(hit->GetGameObject(), object) && !leaving;
  PointerDispatcher::PointerDown(PointerDispatcher::kHostFinger, at->x, at->y);
  return at;
}

}  // namespace

std::vector<Graphic*> PointerDispatcher::GraphicsInDrawOrder() {
  std::vector<Canvas*> roots;
  for (Canvas* c : FindObjectsOfType<Canvas>()) {
    if (!c->IsEnabled()) continue;
    Transform* parent = c->GetTransform()->GetParent();
    if (parent && parent->GetComponentInParent<Canvas>()) continue;  // drawn with its outer canvas
    roots.push_back(c);
  }
  std::stable_sort(roots.begin(), roots.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  std::vector<Graphic*> out;
  for (Canvas* c : roots) Collect(c->GetTransform(), out);
  return out;
}

Graphic* PointerDispatcher::Raycast(float x, float y) {
  Vector2 p = ToCanvas(x, y);
  std::vector<Graphic*> all = GraphicsInDrawOrder();
  for (auto it = all.rbegin(); it != all.rend(); ++it)
    if (HitTest(**it, p)) return *it;
  return nullptr;
}

PointerTarget* PointerDispatcher::TargetAt(float x, float y) { return HandlerFor(Raycast(x, y)); }

void PointerDispatcher::PointerDown(int fingerId, float x, float y) {
  // A finger that goes down twice without an up lifts first.
  if (IsFingerDown(fingerId)) PointerUp(fingerId, x, y);
  Vector2 p = ToCanvas(x, y);
  PointerTarget* target = TargetAt(x, y);
  Fingers()[fingerId] = {target, p, true};
  if (target) Deliver(target, "OnPointerDown", [&] { target->OnPointerDown(MakeEvent(fingerId, p, p)); });
}

void PointerDispatcher::PointerMove(int fingerId, float x, float y) {
  auto it = Fingers().find(fingerId);
  if (it == Fingers().end()) return;
  Finger& f = it->second;
  PointerTarget* t = f.target.Get();
  if (!t) return;
  PointerEvent e = MakeEvent(fingerId, ToCanvas(x, y), f.pressPosition);
  if (!t->WantsDrag() && (e.position - f.pressPosition).Magnitude() >= kDragThreshold) {
    // Hand the finger over: the button is let go without a click, the list takes the drag.
    if (PointerTarget* dragger = DragTargetAbove(t)) {
      f.target = dragger;
      Deliver(t, "OnPointerUp", [&] { t->OnPointerUp(e); });
      if (!f.target.Get()) return;
      PointerEvent start = MakeEvent(fingerId, f.pressPosition, f.pressPosition);
      Deliver(dragger, "OnPointerDown", [&] { dragger->OnPointerDown(start); });
      if (f.target.Get()) Deliver(dragger, "OnDrag", [&] { dragger->OnDrag(e); });
      return;
    }
  }
  // The same test as the click on lifting: the target is what a touch here reaches.
  if (const bool inside = TargetAt(x, y) == t; inside != f.inside) {
    f.inside = inside;
    Deliver(t, "OnPointerInside", [&] { t->OnPointerInside(inside); });
  }
  Deliver(t, "OnDrag", [&] { t->OnDrag(e); });
}

void PointerDispatcher::Scroll(float x, float y, float amount) {
  // The control under the point, then the ones above it, until one scrolls.
  Graphic* hit = Raycast(x, y);
  for (Transform* t = hit ? hit->GetTransform() : nullptr; t; t = t->GetParent())
    for (PointerTarget* p : t->GetGameObject()->GetComponents<PointerTarget>()) {
      if (!p->IsEnabled()) continue;
      bool scrolled = false;
      Deliver(p, "OnScroll", [&] { scrolled = p->OnScroll(amount); });
      if (scrolled) return;
    }
}

void PointerDispatcher::PointerUp(int fingerId, float x, float y) {
  auto it = Fingers().find(fingerId);
  if (it == Fingers().end()) return;
  Finger f = it->second;
  Fingers().erase(it);
  PointerTarget* t = f.target.Get();
  if (!t) return;
  PointerEvent e = MakeEvent(fingerId, ToCanvas(x, y), f.pressPosition);
  Deliver(t, "OnPointerUp", [&] { t->OnPointerUp(e); });
  // The up handler may have destroyed or moved things: look again.
  if (PointerTarget* still = f.target.Get(); still && TargetAt(x, y) == still)
    Deliver(still, "OnPointerClick", [&] { still->OnPointerClick(e); });
}

void PointerDispatcher::Handle(const PointerInput& in) {
  switch (in.phase) {
    case PointerPhase::Down:
      PointerDown(in.pointer, in.x, in.y);
      break;
    case PointerPhase::Move:
      PointerMove(in.pointer, in.x, in.y);
      break;
    case PointerPhase::Up:
      PointerUp(in.pointer, in.x, in.y);
      break;
    case PointerPhase::Scroll:
      Scroll(in.x, in.y, in.scroll);
      break;
  }
}

void PointerDispatcher::CancelAll() {
  std::map<int, Finger> fingers;
  fingers.swap(Fingers());
  for (auto& [id, f] : fingers)
    if (PointerTarget* t = f.target.Get())
      Deliver(t, "OnPointerUp", [&] { t->OnPointerUp(MakeEvent(id, f.pressPosition, f.pressPosition)); });
}

bool PointerDispatcher::IsFingerDown(int fingerId) { return Fingers().count(fingerId) != 0; }

bool PointerDispatcher::ClickObject(const std::string& name) {
  bool landed = false;
  if (std::optional<Vector2> at = HostFingerDown(name, landed)) PointerUp(kHostFinger, at->x, at->y);
  return landed;
}

bool PointerDispatcher::PressObject(const std::string& name) {
  bool landed = false;
  HostFingerDown(name, landed);
  return landed;
}

bool PointerDispatcher::ReleaseObject(const std::string& name) {
  if (!IsFingerDown(kHostFinger)) return false;
  GameObject* object = nullptr;
  std::optional<Vector2> at = CentreOf(name, object);
  if (!at) {
    // The object is gone or hidden: lift the finger where it went down.
    Vector2 p = Fingers()[kHostFinger].pressPosition;
    PointerUp(kHostFinger, p.x, static_cast<float>(kCanvasHeight) - p.y);
    return false;
  }
  PointerUp(kHostFinger, at->x, at->y);
  return true;
}

void PointerDispatcher::Reset() { Fingers().clear(); }

}  // namespace engine
