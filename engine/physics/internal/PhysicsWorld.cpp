#include "engine/physics/internal/PhysicsWorld.h"

#include <box2d/b2_time_of_impact.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "engine/base/EngineReport.h"
#include "engine/base/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/internal/World.h"

namespace engine {

namespace {
// Solver iterations per step (Box2D's recommended values).
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Box2D merges polygon points closer than half its linear slop; our pieces
// must keep three corners and some area after that, or Box2D asserts.
constexpr float kWeldDistance = 0.5f * b2_linearSlop;
constexpr float kMinArea = 1e-5f;
// Half extents below this make a box that Box2D cannot give a mass.
constexpr float kMinHalfExtent = 0.5f * b2_linearSlop;
}  // namespace

// ------------------------------------------------------------------ records

struct BodyRecord;

struct ColliderRecord {
  Collider2D* collider = nullptr;
  Handle<Collider2D> handle;
  std::uint64_t id = 0;         // the collider's instance id: orders contact pairs
  BodyRecord* owner = nullptr;  // the rigid body it is part of, or null when fixed
  b2Body* body = nullptr;       // the Box2D body its fixtures are on
  bool ownStaticBody = false;   // `body` was made for this collider alone
  std::vector<b2Fixture*> fixtures;
  std::vector<float> key;  // what the fixtures were made from
  bool built = false;      // fixtures match `key` (possibly none, when the shape is unusable)
  int layer = 0;
  Vector2 lastStaticPos{};
  float lastStaticRot = 0.0f;
};

struct BodyRecord {
  Rigidbody2D* rb = nullptr;
  b2Body* body = nullptr;
  Vector3 lastPos{};  // the transform pose the body was last put at or wrote
  float lastRot = 0.0f;
  float lastAngle = 0.0f;  // the body angle matching lastRot
  bool massDirty = true;
  bool reportedFast = false;
  // Continuous bodies: the pose after the last step, where this step's sweep begins.
  bool hasSweepFrom = false;
  b2Vec2 sweepFromPos{0.0f, 0.0f};
  float sweepFromAngle = 0.0f;
  // The pose the step began at (after the game's moves), while any body sweeps.
  b2Vec2 preStepPos{0.0f, 0.0f};
  float preStepAngle = 0.0f;
};

struct PhysicsWorld::Impl {
  std::unique_ptr<b2World> world;
  std::vector<std::unique_ptr<BodyRecord>> bodies;         // creation order
  std::vector<std::unique_ptr<ColliderRecord>> colliders;  // creation order
  unsigned long long matrixVersion = 0;

  struct Pair {
    Handle<Collider2D> a, b;  // a has the lower id
    bool trigger = false;
    bool fresh = true;
    bool seen = false;
    bool kindChanged = false;
    Vector2 normal{};  // from a towards b
    Vector2 point{};
  };
  std::map<std::pair<std::uint64_t, std::uint64_t>, Pair> pairs;

  enum class EventKind { Enter, Stay, Exit };
  struct Event {
    EventKind kind;
    bool trigger;
    Handle<Collider2D> a, b;
    Vector2 normal, point;
  };
  std::vector<Event> pending;

  using PairKey = std::pair<std::uint64_t, std::uint64_t>;
  // Where the sweep of a continuous body first met another collider.
  struct SweptHit {
    float t = 1.0f;              // along the step, 0 at its start, 1 at its end
    std::uint64_t sweeper = 0;   // the continuous side's collider (the lower id when both sweep)
    bool overlapsAtEnd = false;  // the two overlap where the step left them
    Handle<Collider2D> a, b;     // a has the lower id
  };
  // An enter reported after the step's other contacts, in the order of the sweep.
  struct LateEnter {
    std::uint64_t sweeper;
    float t;
    PairKey key;
    bool passedThrough;  // not touching at the end of the step: the exit follows at once
    Handle<Collider2D> a, b;
  };

  class LayerFilter final : public b2ContactFilter {
   public:
    bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
      const auto* ca = reinterpret_cast<const ColliderRecord*>(fa->GetUserData().pointer);
      const auto* cb = reinterpret_cast<const ColliderRecord*>(fb->GetUserData().pointer);
      if (ca == nullptr || cb == nullptr) return false;
      return !Physics2D::GetIgnoreLayerCollision(ca->layer, cb->layer);
    }
  } filter;

  Impl() { NewWorld(); }

  void NewWorld() {
    world = std::make_unique<b2World>(b2Vec2(0.0f, 0.0f));
    world->SetContactFilter(&filter);
    world->SetAllowSleeping(false);
  }

  BodyRecord* Rec(const Rigidbody2D& rb) const { return static_cast<BodyRecord*>(rb.body_); }
  ColliderRecord* Rec(const Collider2D& c) const { return static_cast<ColliderRecord*>(c.state_); }

  // ---- fixtures ----

  void ClearFixtures(ColliderRecord& cr) {
    if (cr.body != nullptr) {
      if (cr.ownStaticBody) {
        world->DestroyBody(cr.body);  // takes its fixtures with it
      } else {
        for (b2Fixture* f : cr.fixtures) cr.body->DestroyFixture(f);
        if (cr.owner != nullptr) cr.owner->massDirty = true;
      }
    }
    cr.fixtures.clear();
    cr.body = nullptr;
    cr.owner = nullptr;
    cr.ownStaticBody = false;
    cr.built = false;
    cr.key.clear();
  }

  // The nearest rigid body on the collider's object or its ancestors. Returns
  // false when that body exists but is switched off (then the collider
  // takes no part either).
  bool FindOwner(const Collider2D& c, BodyRecord*& owner) const {
    owner = nullptr;
    for (Transform* t = c.GetTransform(); t != nullptr; t = t->GetParent()) {
      if (Rigidbody2D* rb = t->GetGameObject()->GetComponent<Rigidbody2D>()) {
        BodyRecord* br = Rec(*rb);
        if (br == nullptr || br->body == nullptr) return false;
        owner = br;
        return true;
      }
    }
    return true;
  }

  // The chain of local poses from the collider's object up to (not
  // including) the owner's object, as a flat list of numbers.
  static void AppendChain(const Transform* from, const Transform* stop, std::vector<float>& out) {
    for (const Transform* t = from; t != nullptr && t != stop; t = t->GetParent()) {
      const Vector3 p = t->GetLocalPosition();
      const Vector3 s = t->GetLocalScale();
      out.insert(out.end(), {p.x, p.y, t->GetLocalRotation(), s.x, s.y});
    }
  }

  // Maps a point of the collider's object space into the body's frame.
  static Vector2 ToBodyFrame(Vector2 v, const Transform* from, const Transform* stop, const Vector3& bodyScale) {
    for (const Transform* t = from; t != nullptr && t != stop; t = t->GetParent()) {
      const Vector3 s = t->GetLocalScale();
      Vector2 q{v.x * s.x, v.y * s.y};
      const float a = t->GetLocalRotation() * Mathf::Deg2Rad;
      const float cs = std::cos(a), sn = std::sin(a);
      const Vector3 p = t->GetLocalPosition();
      v = {p.x + q.x * cs - q.y * sn, p.y + q.x * sn + q.y * cs};
    }
    return {v.x * bodyScale.x, v.y * bodyScale.y};
  }

  // Convex hull (anticlockwise) after welding near points; empty when degenerate.
  static std::vector<b2Vec2> SafeHull(const std::vector<Vector2>& in) {
    std::vector<b2Vec2> pts;
    for (const Vector2& v : in) {
      if (!std::isfinite(v.x) || !std::isfinite(v.y)) return {};
      bool dup = false;
      for (const b2Vec2& q : pts)
        if (b2DistanceSquared(q, b2Vec2(v.x, v.y)) < kWeldDistance * kWeldDistance * 4.0f) dup = true;
      if (!dup) pts.emplace_back(v.x, v.y);
    }
    if (pts.size() < 3 || pts.size() > static_cast<std::size_t>(b2_maxPolygonVertices)) return {};
    std::sort(pts.begin(), pts.end(),
              [](const b2Vec2& a, const b2Vec2& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    auto cross = [](const b2Vec2& o, const b2Vec2& a, const b2Vec2& b) {
      return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    std::vector<b2Vec2> hull(pts.size() * 2);
    std::size_t k = 0;
    for (std::size_t i = 0; i < pts.size(); ++i) {
      while (k >= 2 && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0.0f) --k;
      hull[k++] = pts[i];
    }
    for (std::size_t i = pts.size() - 1, t = k + 1; i-- > 0;) {
      while (k >= t && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0.0f) --k;
      hull[k++] = pts[i];
    }
    hull.resize(k > 0 ? k - 1 : 0);
    if (hull.size() < 3) return {};
    float area = 0.0f;
    for (std::size_t i = 0; i < hull.size(); ++i) area += b2Cross(hull[i], hull[(i + 1) % hull.size()]);
    if (area * 0.5f < kMinArea) return {};
    // Every edge must stay longer than Box2D's weld distance.
    for (std::size_t i = 0; i < hull.size(); ++i)
      if (b2Distance(hull[i], hull[(i + 1) % hull.size()]) < 2.0f * kWeldDistance) return {};
    return hull;
  }

  void Build(ColliderRecord& cr, BodyRecord* owner, std::vector<float>&& key) {
    Collider2D& c = *cr.collider;
    GameObject* go = c.GetGameObject();
    Transform* t = c.GetTransform();
    cr.layer = go->GetLayer();
    const Transform* stop = nullptr;
    Vector3 scale{1.0f, 1.0f, 1.0f};
    if (owner != nullptr) {
      cr.body = owner->body;
      cr.owner = owner;
      cr.ownStaticBody = false;
      stop = owner->rb->GetTransform();
      scale = stop->GetLossyScale();
    } else {
      b2BodyDef def;
      def.type = b2_staticBody;
      const Vector3 p = t->GetPosition();
      def.position.Set(p.x, p.y);
      def.angle = t->GetRotation() * Mathf::Deg2Rad;
      cr.body = world->CreateBody(&def);
      cr.ownStaticBody = true;
      cr.owner = nullptr;
      cr.lastStaticPos = p.XY();
      cr.lastStaticRot = t->GetRotation();
      stop = t;
      scale = t->GetLossyScale();
    }
    // Circle radii grow with the largest scale along the way.
    float radiusScale = std::max(std::fabs(scale.x), std::fabs(scale.y));
    for (const Transform* u = t; u != nullptr && u != stop; u = u->GetParent()) {
      const Vector3 s = u->GetLocalScale();
      radiusScale *= std::max(std::fabs(s.x), std::fabs(s.y));
    }

    bool anyBad = false;
    const auto shapes = c.LocalShapes();
    for (const Collider2D::Shape& s : shapes) {
      b2FixtureDef fd;
      fd.density = 1.0f;
      fd.friction = c.GetFriction();
      fd.restitution = c.GetBounciness();
      fd.isSensor = c.IsTrigger();
      fd.userData.pointer = reinterpret_cast<std::uintptr_t>(&cr);
      if (s.circle) {
        const float r = s.radius * radiusScale;
        if (!(r > kMinHalfExtent) || !std::isfinite(r)) {
          anyBad = true;
          continue;
        }
        b2CircleShape circle;
        const Vector2 centre = ToBodyFrame(s.center, t, stop, scale);
        circle.m_p.Set(centre.x, centre.y);
        circle.m_radius = r;
        fd.shape = &circle;
        cr.fixtures.push_back(cr.body->CreateFixture(&fd));
        continue;
      }
      std::vector<Vector2> pts;
      for (const Vector2& v : s.points) pts.push_back(ToBodyFrame(v, t, stop, scale));
      b2PolygonShape poly;
      if (pts.size() == 4) {
        // A rectangle stays a rectangle unless a non-uniform scale shears it.
        const Vector2 u = pts[1] - pts[0], w = pts[3] - pts[0];
        const float hx = u.Magnitude() * 0.5f, hy = w.Magnitude() * 0.5f;
        if (std::fabs(Vector2::Dot(u, w)) <= 1e-6f * (1.0f + u.SqrMagnitude() + w.SqrMagnitude())) {
          if (!(hx > kMinHalfExtent && hy > kMinHalfExtent) || !std::isfinite(hx) || !std::isfinite(hy)) {
            anyBad = true;
            continue;
          }
          const Vector2 centre = (pts[0] + pts[2]) * 0.5f;
          poly.SetAsBox(hx, hy, b2Vec2(centre.x, centre.y), std::atan2(u.y, u.x));
          fd.shape = &poly;
          cr.fixtures.push_back(cr.body->CreateFixture(&fd));
          continue;
        }
      }
      const std::vector<b2Vec2> hull = SafeHull(pts);
      if (hull.empty()) {
        anyBad = true;
        continue;
      }
      poly.Set(hull.data(), static_cast<int32>(hull.size()));
      fd.shape = &poly;
      cr.fixtures.push_back(cr.body->CreateFixture(&fd));
    }
    if (anyBad || shapes.empty())
      ReportProblem("collider shape not usable, parts of it take no part in contacts: " + c.ToString());
    if (owner != nullptr) owner->massDirty = true;
    cr.key = std::move(key);
    cr.built = true;
  }

  // ---- bodies ----

  void MakeBody(BodyRecord& br) {
    Rigidbody2D& rb = *br.rb;
    Transform* t = rb.GetTransform();
    b2BodyDef def;
    def.type = rb.bodyType_ == RigidbodyType2D::Dynamic     ? b2_dynamicBody
               : rb.bodyType_ == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                            : b2_staticBody;
    br.lastPos = t->GetPosition();
    br.lastRot = t->GetRotation();
    br.lastAngle = br.lastRot * Mathf::Deg2Rad;
    def.position.Set(br.lastPos.x, br.lastPos.y);
    def.angle = br.lastAngle;
    def.linearVelocity.Set(rb.velocity_.x, rb.velocity_.y);
    def.angularVelocity = rb.angularVelocity_ * Mathf::Deg2Rad;
    def.linearDamping = rb.drag_;
    def.angularDamping = rb.angularDrag_;
    def.fixedRotation = rb.freezeRotation_;
    def.allowSleep = false;
    def.bullet = rb.continuous_;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&br);
    br.body = world->CreateBody(&def);
    br.massDirty = true;
    br.hasSweepFrom = rb.continuous_;
    br.sweepFromPos = def.position;
    br.sweepFromAngle = def.angle;
    rb.settingsChanged_ = false;
  }

  void DropBody(BodyRecord& br) {
    if (br.body == nullptr) return;
    // Keep the motion for when the body comes back.
    const b2Vec2 v = br.body->GetLinearVelocity();
    br.rb->velocity_ = {v.x, v.y};
    br.rb->angularVelocity_ = br.body->GetAngularVelocity() * Mathf::Rad2Deg;
    for (auto& cr : colliders) {
      if (cr->owner == &br) {
        cr->fixtures.clear();  // they go with the body
        cr->body = nullptr;
        cr->owner = nullptr;
        cr->built = false;
        cr->key.clear();
      }
    }
    world->DestroyBody(br.body);
    br.body = nullptr;
    br.hasSweepFrom = false;  // a body switched back on starts afresh where it is then
  }

  void ApplySettings(BodyRecord& br) {
    Rigidbody2D& rb = *br.rb;
    b2Body* b = br.body;
    const b2BodyType type = rb.bodyType_ == RigidbodyType2D::Dynamic     ? b2_dynamicBody
                            : rb.bodyType_ == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                                         : b2_staticBody;
    if (b->GetType() != type) b->SetType(type);
    b->SetLinearDamping(rb.drag_);
    b->SetAngularDamping(rb.angularDrag_);
    b->SetFixedRotation(rb.freezeRotation_);
    b->SetBullet(rb.continuous_);
    if (rb.continuous_ && !br.hasSweepFrom) {
      // Still where the last step left it: the game's moves since are part of the path.
      br.sweepFromPos = b->GetPosition();
      br.sweepFromAngle = b->GetAngle();
    }
    br.hasSweepFrom = rb.continuous_;
    rb.settingsChanged_ = false;
    br.massDirty = true;
  }

  void UpdateMass(BodyRecord& br) {
    br.massDirty = false;
    b2Body* b = br.body;
    if (b->GetType() != b2_dynamicBody) return;
    b->ResetMassData();
    const float wanted = br.rb->mass_;
    if (wanted > 0.0f) {
      b2MassData md;
      b->GetMassData(&md);
      const float ratio = md.mass > 0.0f ? wanted / md.mass : 1.0f;
      md.I *= ratio;
      md.mass = wanted;
      b->SetMassData(&md);
    }
  }

  // ---- the step ----

  void Sync() {
    // A change of the layer matrix rebuilds every collider's fixtures: new
    // fixtures find their contacts at the start of the step (a refilter would
    // find them a step late).
    matrixVersion = detail::LayerMatrixVersion();

    for (auto& brp : bodies) {
      BodyRecord& br = *brp;
      const bool want = br.rb->IsActiveAndEnabled();
      if (want && br.body == nullptr) MakeBody(br);
      if (!want && br.body != nullptr) DropBody(br);
      if (br.body == nullptr) continue;
      if (br.rb->settingsChanged_) ApplySettings(br);
      Transform* t = br.rb->GetTransform();
      const Vector3 p = t->GetPosition();
      const float r = t->GetRotation();
      if (!(p == br.lastPos) || r != br.lastRot) {
        // The game moved the object: the body jumps there.
        const float angle = r == br.lastRot ? br.lastAngle : r * Mathf::Deg2Rad;
        br.body->SetTransform(b2Vec2(p.x, p.y), angle);
        br.lastPos = p;
        br.lastRot = r;
        br.lastAngle = angle;
      }
      if (br.rb->pendingForce_.SqrMagnitude() > 0.0f) {
        br.body->ApplyForceToCenter(b2Vec2(br.rb->pendingForce_.x, br.rb->pendingForce_.y), true);
        br.rb->pendingForce_ = {};
      }
    }

    std::vector<float> key;
    for (auto& crp : colliders) {
      ColliderRecord& cr = *crp;
      Collider2D& c = *cr.collider;
      if (!c.IsActiveAndEnabled()) {
        if (cr.body != nullptr || cr.built) ClearFixtures(cr);
        continue;
      }
      BodyRecord* owner = nullptr;
      if (!FindOwner(c, owner)) {
        if (cr.body != nullptr || cr.built) ClearFixtures(cr);
        continue;
      }
      Transform* t = c.GetTransform();
      key.clear();
      const unsigned long long version = c.GetShapeVersion();
      key.push_back(static_cast<float>(version & 0xffffffu));
      key.push_back(static_cast<float>((version >> 24) & 0xffffffu));
      key.push_back(static_cast<float>(c.GetGameObject()->GetLayer()));
      key.push_back(static_cast<float>(matrixVersion & 0xffffffu));
      key.push_back(static_cast<float>((matrixVersion >> 24) & 0xffffffu));
      if (owner != nullptr) {
        const Transform* stop = owner->rb->GetTransform();
        AppendChain(t, stop, key);
        const Vector3 s = stop->GetLossyScale();
        key.insert(key.end(), {s.x, s.y});
      } else {
        const Vector3 s = t->GetLossyScale();
        key.insert(key.end(), {s.x, s.y});
      }
      const b2Body* target = owner != nullptr ? owner->body : nullptr;
      const bool sameOwner = cr.built && ((owner != nullptr && cr.body == target && !cr.ownStaticBody) ||
                                          (owner == nullptr && cr.ownStaticBody));
      if (sameOwner && cr.key == key) {
        if (cr.ownStaticBody) {
          const Vector3 p = t->GetPosition();
          const float r = t->GetRotation();
          if (!(p.XY() == cr.lastStaticPos) || r != cr.lastStaticRot) {
            cr.body->SetTransform(b2Vec2(p.x, p.y), r * Mathf::Deg2Rad);
            cr.lastStaticPos = p.XY();
            cr.lastStaticRot = r;
          }
        }
        continue;
      }
      ClearFixtures(cr);
      Build(cr, owner, std::vector<float>(key));
    }

    for (auto& brp : bodies)
      if (brp->body != nullptr && brp->massDirty) UpdateMass(*brp);
  }

  // Box2D silently caps a body's travel at 2 units per step; say so once per body.
  void WarnTooFast(float dt) {
    if (!(dt > 0.0f)) return;
    for (auto& brp : bodies) {
      BodyRecord& br = *brp;
      if (br.body == nullptr || br.reportedFast) continue;
      const float travel = br.body->GetLinearVelocity().Length() * dt;
      if (travel > b2_maxTranslation) {
        br.reportedFast = true;
        ReportProblem("body moves " + std::to_string(travel) + " units in one step, more than the " +
                      std::to_string(b2_maxTranslation) + " the simulation allows: " + br.rb->ToString());
      }
    }
  }

  void WriteBack() {
    for (auto& brp : bodies) {
      BodyRecord& br = *brp;
      if (br.body == nullptr || br.body->GetType() == b2_staticBody) continue;
      const b2Vec2 p = br.body->GetPosition();
      const float angle = br.body->GetAngle();
      Transform* t = br.rb->GetTransform();
      const bool moved = p.x != br.lastPos.x || p.y != br.lastPos.y;
      const bool turned = angle != br.lastAngle;
      if (!moved && !turned) continue;  // untouched: keep the transform exactly as the game left it
      if (moved) t->SetPosition({p.x, p.y, br.lastPos.z});
      if (turned) t->SetRotation(angle * Mathf::Rad2Deg);
      br.lastPos = t->GetPosition();
      br.lastRot = t->GetRotation();
      br.lastAngle = turned ? angle : br.lastAngle;
    }
  }

  void Gather(bool sweeping) {
    for (auto& [key, pair] : pairs) pair.seen = false;
    for (b2Contact* contact = world->GetContactList(); contact != nullptr; contact = contact->GetNext()) {
      if (!contact->IsTouching()) continue;
      b2Fixture* fa = contact->GetFixtureA();
      b2Fixture* fb = contact->GetFixtureB();
      auto* ca = reinterpret_cast<ColliderRecord*>(fa->GetUserData().pointer);
      auto* cb = reinterpret_cast<ColliderRecord*>(fb->GetUserData().pointer);
      if (ca == nullptr || cb == nullptr || ca == cb) continue;
      const bool swapped = ca->id > cb->id;
      const bool trigger = fa->IsSensor() || fb->IsSensor();
      Touch(ca, cb, trigger);
      Pair& pr = pairs[{std::min(ca->id, cb->id), std::max(ca->id, cb->id)}];
      if (!trigger) {
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        const Vector2 n{wm.normal.x, wm.normal.y};  // from fixture A towards fixture B
        pr.normal = swapped ? -n : n;
        if (contact->GetManifold()->pointCount > 0) pr.point = {wm.points[0].x, wm.points[0].y};
      }
    }
    GatherKinematicTriggers();
    std::map<PairKey, SweptHit> swept;
    std::vector<LateEnter> late;
    if (sweeping) {
      Sweep(swept);
      for (const auto& [key, hit] : swept)
        if (pairs.find(key) == pairs.end()) late.push_back({hit.sweeper, hit.t, key, !hit.overlapsAtEnd, hit.a, hit.b});
    }
    for (auto it = pairs.begin(); it != pairs.end();) {
      Pair& pr = it->second;
      if (!pr.seen) {
        pending.push_back({EventKind::Exit, pr.trigger, pr.a, pr.b, pr.normal, pr.point});
        it = pairs.erase(it);
        continue;
      }
      if (pr.fresh) {
        pr.fresh = false;
        if (const std::uint64_t by = sweeping && pr.trigger ? SweeperOf(pr) : 0; by != 0) {
          // Touching at the end of the step; where along the path it began decides its place.
          const auto hit = swept.find(it->first);
          late.push_back({by, hit != swept.end() ? hit->second.t : 1.0f, it->first, false, pr.a, pr.b});
        } else {
          pending.push_back({EventKind::Enter, pr.trigger, pr.a, pr.b, pr.normal, pr.point});
        }
      } else if (pr.kindChanged) {
        pending.push_back({EventKind::Exit, !pr.trigger, pr.a, pr.b, pr.normal, pr.point});
        pending.push_back({EventKind::Enter, pr.trigger, pr.a, pr.b, pr.normal, pr.point});
        pr.kindChanged = false;
      } else {
        pending.push_back({EventKind::Stay, pr.trigger, pr.a, pr.b, pr.normal, pr.point});
      }
      ++it;
    }
    std::sort(late.begin(), late.end(), [](const LateEnter& x, const LateEnter& y) {
      if (x.sweeper != y.sweeper) return x.sweeper < y.sweeper;
      if (x.t != y.t) return x.t < y.t;
      return x.key < y.key;
    });
    // The simulation's touching contacts describe the poses at the start of
    // a step; the sweep knows the end too. A pair the sweep alone finds
    // overlapping at the end is entered now and counts as touching from here
    // on, so that the simulation's report of it at the next step is no
    // second enter.
    for (const LateEnter& e : late) {
      pending.push_back({EventKind::Enter, true, e.a, e.b, {}, {}});
      if (e.passedThrough) {
        pending.push_back({EventKind::Exit, true, e.a, e.b, {}, {}});
      } else if (Pair& pr = pairs[e.key]; !pr.a) {  // found by the sweep alone: touching from now on
        pr.a = e.a;
        pr.b = e.b;
        pr.trigger = true;
        pr.fresh = false;
        pr.seen = true;
      }
    }
  }

  // ---- continuous bodies ----

  static bool Sweeps(const BodyRecord* br) {
    return br != nullptr && br->body != nullptr && br->rb->continuous_ && br->hasSweepFrom;
  }

  bool AnySweeping() const {
    for (const auto& brp : bodies)
      if (Sweeps(brp.get())) return true;
    return false;
  }

  void RememberStepStart() {
    for (auto& brp : bodies) {
      if (brp->body == nullptr) continue;
      brp->preStepPos = brp->body->GetPosition();
      brp->preStepAngle = brp->body->GetAngle();
    }
  }

  void AdvanceSweepStarts() {
    for (auto& brp : bodies) {
      BodyRecord& br = *brp;
      if (!Sweeps(&br)) continue;
      br.sweepFromPos = br.body->GetPosition();
      br.sweepFromAngle = br.body->GetAngle();
    }
  }

  // The lower id of the pair's colliders that belong to a sweeping body, or 0.
  std::uint64_t SweeperOf(const Pair& pr) const {
    for (const Handle<Collider2D>& h : {pr.a, pr.b}) {
      const Collider2D* c = h.Get();
      const ColliderRecord* cr = c != nullptr ? Rec(*c) : nullptr;
      if (cr != nullptr && Sweeps(cr->owner)) return cr->id;
    }
    return 0;
  }

  // How a Box2D body moved during this step, as a sweep of its origin.
  static b2Sweep SweepOf(b2Body* body) {
    b2Sweep sw;
    sw.localCenter.SetZero();
    sw.c = body->GetPosition();
    sw.a = body->GetAngle();
    sw.c0 = sw.c;
    sw.a0 = sw.a;
    sw.alpha0 = 0.0f;
    const auto* br = reinterpret_cast<const BodyRecord*>(body->GetUserData().pointer);
    if (br != nullptr && body->GetType() != b2_staticBody) {
      sw.c0 = Sweeps(br) ? br->sweepFromPos : br->preStepPos;
      sw.a0 = Sweeps(br) ? br->sweepFromAngle : br->preStepAngle;
      // Turn the short way: the game may have set the heading across 0.
      const float turn = 2.0f * b2_pi;
      while (sw.a0 - sw.a > b2_pi) sw.a0 -= turn;
      while (sw.a - sw.a0 > b2_pi) sw.a0 += turn;
    }
    return sw;
  }

  // Sweeps every fixture of every continuous body along its path and notes,
  // per pair that may meet as a trigger contact, where the path first met
  // the other collider (the other body's own motion in the step included).
  void Sweep(std::map<PairKey, SweptHit>& hits) {
    struct Query final : b2QueryCallback {
      std::map<PairKey, SweptHit>* hits = nullptr;
      const std::map<PairKey, Pair>* touching = nullptr;
      b2Fixture* fixture = nullptr;
      ColliderRecord* record = nullptr;
      b2Sweep sweep;
      bool ReportFixture(b2Fixture* other) override {
        const b2Body* body = fixture->GetBody();
        if (other->GetBody() == body) return true;
        if (!fixture->IsSensor() && !other->IsSensor()) return true;  // solid pairs are the simulation's
        auto* rec = reinterpret_cast<ColliderRecord*>(other->GetUserData().pointer);
        if (rec == nullptr || rec == record) return true;
        if (body->GetType() == b2_staticBody && other->GetBody()->GetType() == b2_staticBody) return true;
        if (Physics2D::GetIgnoreLayerCollision(record->layer, rec->layer)) return true;
        const bool lowFirst = record->id < rec->id;
        const ColliderRecord* lo = lowFirst ? record : rec;
        const ColliderRecord* hi = lowFirst ? rec : record;
        if (auto known = touching->find({lo->id, hi->id}); known != touching->end() && !known->second.fresh)
          return true;  // touching since an earlier step: nothing new to find
        b2TOIInput in;
        in.proxyA.Set(fixture->GetShape(), 0);
        in.proxyB.Set(other->GetShape(), 0);
        in.sweepA = sweep;
        in.sweepB = SweepOf(other->GetBody());
        in.tMax = 1.0f;
        b2TOIOutput out;
        b2TimeOfImpact(&out, &in);
        float t = 0.0f;
        if (out.state == b2TOIOutput::e_touching)
          t = out.t;
        else if (out.state != b2TOIOutput::e_overlapped)  // overlapped: met at the very start
          return true;
        auto [it, inserted] = hits->try_emplace({lo->id, hi->id});
        SweptHit& hit = it->second;
        hit.overlapsAtEnd = hit.overlapsAtEnd || b2TestOverlap(fixture->GetShape(), 0, other->GetShape(), 0,
                                                               body->GetTransform(), other->GetBody()->GetTransform());
        if (inserted) {
          hit.t = t;
          hit.sweeper = record->id;
          hit.a = lo->handle;
          hit.b = hi->handle;
        } else {
          hit.t = std::min(hit.t, t);
          hit.sweeper = std::min(hit.sweeper, record->id);
        }
        return true;
      }
    } query;
    query.hits = &hits;
    query.touching = &pairs;
    for (auto& brp : bodies) {
      BodyRecord& br = *brp;
      if (!Sweeps(&br)) continue;
      query.sweep = SweepOf(br.body);
      if (query.sweep.c0 == query.sweep.c && query.sweep.a0 == query.sweep.a) continue;  // the contacts saw it all
      b2Transform from, to;
      query.sweep.GetTransform(&from, 0.0f);
      query.sweep.GetTransform(&to, 1.0f);
      for (b2Fixture* f = br.body->GetFixtureList(); f != nullptr; f = f->GetNext()) {
        auto* rec = reinterpret_cast<ColliderRecord*>(f->GetUserData().pointer);
        if (rec == nullptr) continue;
        b2AABB start, end, path;
        f->GetShape()->ComputeAABB(&start, from, 0);
        f->GetShape()->ComputeAABB(&end, to, 0);
        path.Combine(start, end);
        query.fixture = f;
        query.record = rec;
        world->QueryAABB(&query, path);
      }
    }
  }

  // Marks the pair of two colliders as touching this step.
  void Touch(ColliderRecord* ca, ColliderRecord* cb, bool trigger) {
    const bool swapped = ca->id > cb->id;
    const ColliderRecord* lo = swapped ? cb : ca;
    const ColliderRecord* hi = swapped ? ca : cb;
    auto [it, inserted] = pairs.try_emplace({lo->id, hi->id});
    Pair& pr = it->second;
    if (inserted) {
      pr.a = lo->handle;
      pr.b = hi->handle;
      pr.fresh = true;
    } else if (!pr.seen && pr.trigger != trigger) {
      pr.kindChanged = true;
    }
    pr.trigger = trigger;
    pr.seen = true;
  }

  // Box2D makes no contacts unless one body is dynamic. A trigger on a
  // kinematic body (or meeting one) must still see fixed and kinematic
  // colliders, so those overlaps are tested here.
  void GatherKinematicTriggers() {
    struct Query final : b2QueryCallback {
      Impl* self = nullptr;
      b2Fixture* fixture = nullptr;
      ColliderRecord* record = nullptr;
      bool ReportFixture(b2Fixture* other) override {
        if (other->GetBody() == fixture->GetBody() || other->GetBody()->GetType() == b2_dynamicBody) return true;
        if (!fixture->IsSensor() && !other->IsSensor()) return true;
        auto* rec = reinterpret_cast<ColliderRecord*>(other->GetUserData().pointer);
        if (rec == nullptr || rec == record) return true;
        if (other->GetBody()->GetType() == b2_kinematicBody && rec->id < record->id)
          return true;  // tested from its side
        if (Physics2D::GetIgnoreLayerCollision(record->layer, rec->layer)) return true;
        if (b2TestOverlap(fixture->GetShape(), 0, other->GetShape(), 0, fixture->GetBody()->GetTransform(),
                          other->GetBody()->GetTransform()))
          self->Touch(record, rec, true);
        return true;
      }
    } query;
    query.self = this;
    for (auto& crp : colliders) {
      ColliderRecord& cr = *crp;
      if (cr.body == nullptr || cr.body->GetType() != b2_kinematicBody) continue;
      for (b2Fixture* f : cr.fixtures) {
        b2AABB box;
        f->GetShape()->ComputeAABB(&box, cr.body->GetTransform(), 0);
        query.fixture = f;
        query.record = &cr;
        world->QueryAABB(&query, box);
      }
    }
  }

  // ---- delivery ----

  Vector2 BodyVelocityOf(const Collider2D& c) const {
    const ColliderRecord* cr = Rec(c);
    if (cr == nullptr || cr->owner == nullptr || cr->owner->body == nullptr) return {};
    const b2Vec2 v = cr->owner->body->GetLinearVelocity();
    return {v.x, v.y};
  }

  // Runs the hook on every enabled component of `self`'s object and of its body's object.
  void DeliverSide(EventKind kind, bool trigger, Collider2D& self, Collider2D& other, const Vector2& normalTowardsSelf,
                   const Vector2& point) {
    std::vector<GameObject*> targets{self.GetGameObject()};
    const ColliderRecord* cr = Rec(self);
    if (cr != nullptr && cr->owner != nullptr) {
      GameObject* bodyObject = cr->owner->rb->GetGameObject();
      if (bodyObject != targets[0]) targets.push_back(bodyObject);
    }
    Collision2D info;
    if (!trigger) {
      info.collider = &other;
      info.otherCollider = &self;
      Rigidbody2D* otherBody = AttachedRb(other);
      info.rigidbody = otherBody;
      info.colliderObject = other.GetGameObject();
      info.gameObject = otherBody != nullptr ? otherBody->GetGameObject() : other.GetGameObject();
      info.normal = normalTowardsSelf;
      info.point = point;
      info.relativeVelocity = BodyVelocityOf(other) - BodyVelocityOf(self);
    }
    const Handle<Collider2D> otherHandle(&other);
    for (GameObject* target : targets) {
      std::vector<Handle<Component>> receivers;
      for (const auto& comp : target->GetAllComponents()) receivers.emplace_back(comp.get());
      for (const Handle<Component>& h : receivers) {
        Component* comp = h.Get();
        if (!World::CanReceiveHooks(comp) || !otherHandle) continue;
        if (trigger) {
          if (kind == EventKind::Enter)
            World::CallTriggerEnter(comp, other);
          else if (kind == EventKind::Stay)
            World::CallTriggerStay(comp, other);
          else
            World::CallTriggerExit(comp, other);
        } else {
          if (kind == EventKind::Enter)
            World::CallCollisionEnter(comp, info);
          else if (kind == EventKind::Stay)
            World::CallCollisionStay(comp, info);
          else
            World::CallCollisionExit(comp, info);
        }
      }
    }
  }

  void DeliverEvent(const Event& e) {
    Collider2D* a = e.a.Get();
    Collider2D* b = e.b.Get();
    if (a == nullptr || b == nullptr) return;
    DeliverSide(e.kind, e.trigger, *a, *b, -e.normal, e.point);
    if (!e.b || !e.a) return;
    DeliverSide(e.kind, e.trigger, *b, *a, e.normal, e.point);
  }

  Rigidbody2D* AttachedRb(const Collider2D& c) const {
    const ColliderRecord* cr = Rec(c);
    return cr != nullptr && cr->owner != nullptr ? cr->owner->rb : nullptr;
  }
};

// ------------------------------------------------------------------ PhysicsWorld

PhysicsWorld& PhysicsWorld::Get() {
  // Never destroyed, like the object registry it serves.
  static PhysicsWorld* instance = new PhysicsWorld();
  return *instance;
}

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::AddBody(Rigidbody2D* rb) {
  auto rec = std::make_unique<BodyRecord>();
  rec->rb = rb;
  rb->body_ = rec.get();
  impl_->bodies.push_back(std::move(rec));
}

void PhysicsWorld::RemoveBody(Rigidbody2D* rb) {
  BodyRecord* br = impl_->Rec(*rb);
  if (br == nullptr) return;
  impl_->DropBody(*br);
  rb->body_ = nullptr;
  auto& v = impl_->bodies;
  v.erase(std::remove_if(v.begin(), v.end(), [br](const auto& p) { return p.get() == br; }), v.end());
}

void PhysicsWorld::AddCollider(Collider2D* c) {
  auto rec = std::make_unique<ColliderRecord>();
  rec->collider = c;
  rec->handle = Handle<Collider2D>(c);
  rec->id = c->GetInstanceID();
  c->state_ = rec.get();
  impl_->colliders.push_back(std::move(rec));
}

void PhysicsWorld::RemoveCollider(Collider2D* c) {
  ColliderRecord* cr = impl_->Rec(*c);
  if (cr == nullptr) return;
  // Its contacts end now, while both sides can still be read.
  std::vector<Impl::Event> exits;
  for (auto it = impl_->pairs.begin(); it != impl_->pairs.end();) {
    if (it->first.first == cr->id || it->first.second == cr->id) {
      const Impl::Pair& pr = it->second;
      exits.push_back({Impl::EventKind::Exit, pr.trigger, pr.a, pr.b, pr.normal, pr.point});
      it = impl_->pairs.erase(it);
    } else {
      ++it;
    }
  }
  for (const Impl::Event& e : exits) impl_->DeliverEvent(e);
  impl_->ClearFixtures(*cr);
  c->state_ = nullptr;
  auto& v = impl_->colliders;
  v.erase(std::remove_if(v.begin(), v.end(), [cr](const auto& p) { return p.get() == cr; }), v.end());
}

Vector2 PhysicsWorld::Velocity(const Rigidbody2D& rb) const {
  const BodyRecord* br = impl_->Rec(rb);
  if (br == nullptr || br->body == nullptr) return rb.velocity_;
  const b2Vec2 v = br->body->GetLinearVelocity();
  return {v.x, v.y};
}

void PhysicsWorld::SetVelocity(Rigidbody2D& rb, const Vector2& v) {
  if (!std::isfinite(v.x) || !std::isfinite(v.y)) return;
  rb.velocity_ = v;
  BodyRecord* br = impl_->Rec(rb);
  if (br != nullptr && br->body != nullptr) br->body->SetLinearVelocity(b2Vec2(v.x, v.y));
}

float PhysicsWorld::AngularVelocity(const Rigidbody2D& rb) const {
  const BodyRecord* br = impl_->Rec(rb);
  if (br == nullptr || br->body == nullptr) return rb.angularVelocity_;
  return br->body->GetAngularVelocity() * Mathf::Rad2Deg;
}

void PhysicsWorld::SetAngularVelocity(Rigidbody2D& rb, float degreesPerSecond) {
  if (!std::isfinite(degreesPerSecond)) return;
  rb.angularVelocity_ = degreesPerSecond;
  BodyRecord* br = impl_->Rec(rb);
  if (br != nullptr && br->body != nullptr) br->body->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

float PhysicsWorld::Mass(const Rigidbody2D& rb) const {
  const BodyRecord* br = impl_->Rec(rb);
  if (br == nullptr || br->body == nullptr) return rb.mass_;
  return br->body->GetMass();
}

bool PhysicsWorld::IsTouching(const Collider2D& a, const Collider2D& b) const {
  const std::uint64_t x = a.GetInstanceID(), y = b.GetInstanceID();
  return impl_->pairs.count({std::min(x, y), std::max(x, y)}) != 0;
}

std::vector<Collider2D*> PhysicsWorld::OverlapPoint(const Vector2& p) const {
  std::vector<Collider2D*> out;
  for (const auto& cr : impl_->colliders) {
    if (!cr->collider->IsActiveAndEnabled()) continue;
    for (b2Fixture* f : cr->fixtures) {
      if (f->TestPoint(b2Vec2(p.x, p.y))) {
        out.push_back(cr->collider);
        break;
      }
    }
  }
  return out;
}

void PhysicsWorld::Step(float dt) {
  Impl& m = *impl_;
  m.Sync();
  m.WarnTooFast(dt);
  const bool sweeping = m.AnySweeping();
  if (sweeping) m.RememberStepStart();
  // Also with dt 0, so that new fixtures find their contacts.
  m.world->Step(dt > 0.0f ? dt : 0.0f, kVelocityIterations, kPositionIterations);
  m.WriteBack();
  m.Gather(sweeping);
  if (sweeping) m.AdvanceSweepStarts();
}

void PhysicsWorld::DeliverContacts() {
  std::vector<Impl::Event> events;
  events.swap(impl_->pending);
  for (const Impl::Event& e : events) impl_->DeliverEvent(e);
}

void PhysicsWorld::Reset() {
  Impl& m = *impl_;
  m.pending.clear();
  m.pairs.clear();
  for (auto& br : m.bodies) br->rb->body_ = nullptr;
  for (auto& cr : m.colliders) cr->collider->state_ = nullptr;
  m.bodies.clear();
  m.colliders.clear();
  m.NewWorld();
  Physics2D::ResetSettings();
  m.matrixVersion = detail::LayerMatrixVersion();
}

}  // namespace engine
