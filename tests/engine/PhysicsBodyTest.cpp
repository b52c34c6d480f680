// Rigid bodies following and moving their transforms, and collider shapes.

#include <cmath>
#include <numeric>
#include <stdexcept>

#include "PhysicsTestSupport.h"
#include "engine/base/Mathf.h"

using namespace engine;
using PhysicsTest = coretest::CoreTest;
using coretest::JournalOf;
using phystest::kStep;
using phystest::MakeBox;
using phystest::MakeShell;

namespace {

using Lines = std::vector<std::string>;

// Each step is one whole frame, scripts as well as simulation. Sixty of them cover one second, so
// a body with velocity 18 ends 18 units away.
void Steps(int n) {
  for (int i = 0; i < n; ++i) Runtime::StepFrame(kStep);
}

TEST_F(PhysicsTest, VelocityMovesDynamicAndKinematicBodiesWithoutGravity) {
  struct Case {
    RigidbodyType2D type;
    Vector2 velocity;
    Vector2 after60;
  };
  const Case cases[] = {
      {RigidbodyType2D::Dynamic, {0, 18}, {0, 18}},
      {RigidbodyType2D::Kinematic, {-3, 1}, {-3, 1}},
      {RigidbodyType2D::Dynamic, {0, 0}, {0, 0}},  // no gravity: stays put
      {RigidbodyType2D::Static, {5, 5}, {0, 0}},   // static bodies do not move
  };
  int i = 0;
  for (const Case& c : cases) {
    // Starting each case from an empty world keeps the bodies of earlier cases, which are also
    // created at the origin, out of this one.
    Runtime::Reset();
    GameObject* go = GameObject::Create("body" + std::to_string(i++));
    auto* rb = go->AddComponent<Rigidbody2D>();
    rb->SetBodyType(c.type);
    rb->SetVelocity(c.velocity);
    Steps(60);
    const Vector3 p = go->GetTransform()->GetPosition();
    EXPECT_NEAR(p.x, c.after60.x, 1e-3f) << static_cast<int>(c.type);
    EXPECT_NEAR(p.y, c.after60.y, 1e-3f) << static_cast<int>(c.type);
  }
}

TEST_F(PhysicsTest, BodiesFollowTheTransformAndLeaveItExactWhenUndisturbed) {
  GameObject* tank = GameObject::Create("tank");
  tank->AddComponent<Rigidbody2D>();
  tank->AddComponent<BoxCollider2D>();
  Steps(1);
  // The game drives the tank by its transform, as the tank code does.
  const float heading = 37.3f;
  // The transform is written before each step, so the simulation has to pick up the new pose and
  // hand it back unchanged. Thirty moves of 0.05 along the tank's own up axis add up to 1.5 units.
  for (int i = 0; i < 30; ++i) {
    tank->GetTransform()->SetRotation(heading);
    tank->GetTransform()->Translate({0, 0.05f, 0});
    Steps(1);
    ASSERT_EQ(tank->GetTransform()->GetRotation(), heading);  // no drift from the round trip through radians
  }
  // Turning the up axis (0, 1) anticlockwise by the heading gives (-sin, cos). For 37.3 degrees
  // the tank ends near (-0.91, 1.19).
  const float rad = heading * Mathf::Deg2Rad;
  EXPECT_NEAR(tank->GetTransform()->GetPosition().x, -1.5f * std::sin(rad), 1e-4f);
  EXPECT_NEAR(tank->GetTransform()->GetPosition().y, 1.5f * std::cos(rad), 1e-4f);
  // A body under a moved parent goes with it.
  GameObject* base = GameObject::Create("base");
  GameObject* child = GameObject::Create("child", base->GetTransform());
  child->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
  child->AddComponent<CircleCollider2D>()->SetTrigger(true);
  child->AddComponent<phystest::ContactLog>();
  // The probe stands still 10 units from the child, so a contact can only come from the parent's
  // move below.
  MakeShell("probe", {0, 10}, {0, 0});
  Steps(1);
  EXPECT_TRUE(JournalOf("child").empty());
  // Only the parent is written to. The child's local position stays the same, yet its body must be
  // found at the new world position in the very next step.
  base->GetTransform()->SetPosition({0, 10, 0});
  Steps(1);
  EXPECT_EQ(JournalOf("child TriggerEnter"), (Lines{"child TriggerEnter probe"}));
}

TEST_F(PhysicsTest, FixedCollidersFollowTheirTransformToo) {
  MakeShell("shell", {3, 3}, {0, 0});
  // The area has no Rigidbody2D, so its collider must follow the transform without a body to carry
  // it.
  GameObject* area = MakeBox("exit", {0, 0}, {1, 1}, true);
  Steps(1);
  EXPECT_TRUE(JournalOf("exit").empty());
  area->GetTransform()->SetPosition({3, 3, 0});
  Steps(1);
  EXPECT_EQ(JournalOf("exit TriggerEnter"), (Lines{"exit TriggerEnter shell"}));
}

TEST_F(PhysicsTest, FrozenRotationIsNotTurnedByContacts) {
  struct Case {
    bool freeze;
    bool expectTurned;
  };
  for (const Case c : {Case{true, false}, Case{false, true}}) {
    Runtime::Reset();
    // A box hits a wall off-centre, which spins a free body.
    GameObject* box = GameObject::Create("box");
    // The box spans x 0.4 to 1.4 and the wall -0.5 to 0.5, so they meet only over the 0.1 at the
    // box's upper left corner. The gap of 0.9 closes at 4 units per second in about 14 steps, well
    // within the 40 run below.
    box->GetTransform()->SetPosition({0.9f, -1.0f, 0});
    auto* rb = box->AddComponent<Rigidbody2D>();
    rb->SetFreezeRotation(c.freeze);
    rb->SetVelocity({0, 4});
    box->AddComponent<BoxCollider2D>()->SetSize({1, 1});
    MakeBox("wall", {0, 0.5f}, {1, 0.2f}, false);
    Steps(40);
    // The comparison with zero is exact on purpose: a frozen body may not pick up even a tiny
    // angle from the hit.
    EXPECT_EQ(box->GetTransform()->GetRotation() != 0.0f, c.expectTurned) << c.freeze;
  }
}

TEST_F(PhysicsTest, MassFromShapesOrSetExplicitly) {
  GameObject* go = GameObject::Create("box");
  auto* rb = go->AddComponent<Rigidbody2D>();
  go->AddComponent<BoxCollider2D>()->SetSize({2, 1});
  Steps(1);
  EXPECT_NEAR(rb->GetMass(), 2.0f, 1e-4f);  // area 2 at density 1
  // An explicit mass replaces the one taken from the shapes, and the next step must not compute it
  // from the area again.
  rb->SetMass(5.0f);
  Steps(1);
  EXPECT_NEAR(rb->GetMass(), 5.0f, 1e-4f);
}

TEST_F(PhysicsTest, DisabledBodyTakesItsCollidersOut) {
  GameObject* shell = MakeShell("shell", {0, 0}, {0, 0});
  MakeBox("area", {0, 0}, {1, 1}, true);
  Steps(1);
  ASSERT_EQ(JournalOf("area TriggerEnter").size(), 1u);
  // The collider itself stays enabled. Switching off the body it belongs to is enough to end the
  // contact, and the area hears that as an ordinary exit.
  shell->GetComponent<Rigidbody2D>()->SetEnabled(false);
  Steps(1);
  EXPECT_EQ(JournalOf("area TriggerExit"), (Lines{"area TriggerExit shell"}));
  shell->GetComponent<Rigidbody2D>()->SetEnabled(true);
  Steps(1);
  // The journal is not cleared in between, so the count is the first enter plus the one after the
  // body came back.
  EXPECT_EQ(JournalOf("area TriggerEnter").size(), 2u);
}

TEST_F(PhysicsTest, TouchingAndPointQueries) {
  GameObject* shell = MakeShell("shell", {0, 0}, {0, 0});
  GameObject* area = MakeBox("area", {0, 0}, {1, 1}, true);
  GameObject* far = MakeBox("far", {5, 0}, {1, 1}, true);
  Steps(1);
  auto* sc = shell->GetComponent<Collider2D>();
  EXPECT_TRUE(sc->IsTouching(*area->GetComponent<Collider2D>()));
  EXPECT_FALSE(sc->IsTouching(*far->GetComponent<Collider2D>()));
  // The far box spans x 4.5 to 5.5 and y -0.5 to 0.5, so it alone holds this point. The point
  // (0.05, 0) below lies in both the shell and the area.
  const auto at = Physics2D::OverlapPointAll({5.2f, 0.3f});
  ASSERT_EQ(at.size(), 1u);
  EXPECT_EQ(at[0]->GetGameObject(), far);
  EXPECT_EQ(Physics2D::OverlapPointAll({0.05f, 0}).size(), 2u);
  EXPECT_TRUE(Physics2D::OverlapPointAll({9, 9}).empty());
}

TEST_F(PhysicsTest, KeptCollisionInfoReadsEmptyAfterTheOtherIsGone) {
  struct Sensor : Component {
    Collision2D last;
    // The collision is copied so that it outlives the callback. The test then checks what the copy
    // reads once the rock is destroyed.
    void OnCollisionEnter2D(const Collision2D& c) override { last = c; }
  };
  // The tank's top edge starts at y = -0.2 and the rock's lower face is at 0.1. At 2 units per
  // second they meet after about 9 steps.
  GameObject* tank = MakeShell("tank", {0, -0.5f}, {0, 2}, false, 0.3f);
  auto* sensor = tank->AddComponent<Sensor>();
  GameObject* rock = MakeBox("Rock01", {0, 0.3f}, {2, 0.4f}, false);
  Steps(30);
  ASSERT_TRUE(sensor->last.gameObject);
  EXPECT_EQ(sensor->last.gameObject->GetName(), "Rock01");
  // In a Collision2D, otherCollider is the receiver's own collider, while collider belongs to the
  // object it ran into.
  EXPECT_TRUE(sensor->last.otherCollider == tank->GetComponent<Collider2D>());
  Object::Destroy(rock);
  Steps(1);
  EXPECT_FALSE(sensor->last.gameObject);
  EXPECT_FALSE(sensor->last.collider);
  EXPECT_EQ(JournalOf("tank CollisionExit"), (Lines{"tank CollisionExit Rock01"}));
}

TEST_F(PhysicsTest, UnusableShapesAreReportedAndNeverCrash) {
  struct Case {
    const char* what;
    std::function<void(GameObject*)> add;
  };
  const Case cases[] = {
      {"flat box",
       [](GameObject* g) {
         g->AddComponent<BoxCollider2D>()->SetSize({0, 1});
       }},
      {"zero circle", [](GameObject* g) { g->AddComponent<CircleCollider2D>()->SetRadius(0); }},
      {"points in a line",
       [](GameObject* g) {
         g->AddComponent<PolygonCollider2D>()->SetPoints({{0, 0}, {1, 1}, {2, 2}});
       }},
      {"repeated points",
       [](GameObject* g) {
         g->AddComponent<PolygonCollider2D>()->SetPoints({{0, 0}, {0, 0}, {0.001f, 0}});
       }},
      {"zero scale",
       [](GameObject* g) {
         g->GetTransform()->SetLocalScale({0, 0, 1});
         g->AddComponent<BoxCollider2D>();
       }},
  };
  for (const Case& c : cases) {
    // The log is cleared after the reset and before anything is built, so the count of one line at
    // the end of the loop covers this case alone.
    Runtime::Reset();
    Log::Clear();
    test_support::ExpectProblem expected("collider shape not usable, parts of it take no part in contacts: bad");
    GameObject* go = GameObject::Create("bad");
    go->AddComponent<Rigidbody2D>();  // a dynamic body needs a mass from its shapes
    c.add(go);
    // The shell sits on the bad collider, so the steps run with a usable shape right beside the
    // unusable one.
    MakeShell("shell", {0, 0}, {0, 0});
    Steps(3);
    EXPECT_TRUE(Log::Contains("collider shape not usable")) << c.what;
    EXPECT_EQ(Log::Lines().size(), 1u) << c.what;  // once, not every step
  }
}

// Signed area by the shoelace formula: positive for anticlockwise outlines, negative for clockwise
// ones. The modulus joins the last point to the first. The unit square sums to 2 and gives 1;
// listed the other way round it gives -1. An empty list gives 0.
float Area(const std::vector<Vector2>& p) {
  float a = 0.0f;
  for (std::size_t i = 0; i < p.size(); ++i) a += p[i].x * p[(i + 1) % p.size()].y - p[(i + 1) % p.size()].x * p[i].y;
  return a * 0.5f;
}

TEST_F(PhysicsTest, PolygonsSplitIntoConvexPiecesOfTheSameArea) {
  struct Case {
    const char* what;
    std::vector<Vector2> outline;
    float area;  // 0: not usable
  };
  // The angle grows with i, so the outline runs anticlockwise and Area gives a positive expected
  // value. It is already convex, but its sixteen corners exceed the limit of 8 per piece, so it
  // must still be split.
  std::vector<Vector2> circle16;
  for (int i = 0; i < 16; ++i) {
    const float a = static_cast<float>(i) * 6.2831853f / 16.0f;
    circle16.push_back({std::cos(a), std::sin(a)});
  }
  // The clockwise square must come back with positive area, so its winding has to be turned. The
  // bow tie's edges cross at (0.5, 0.5), and its two halves cancel to a signed area of 0.
  const Case cases[] = {
      {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1.0f},
      {"clockwise square", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1.0f},
      {"L shape", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 3.0f},
      {"straight corner dropped", {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {0, 1}}, 2.0f},
      {"sixteen corners", circle16, Area(circle16)},
      {"bow tie", {{0, 0}, {1, 1}, {1, 0}, {0, 1}}, 0.0f},
      {"two points", {{0, 0}, {1, 0}}, 0.0f},
      {"in a line", {{0, 0}, {1, 0}, {3, 0}}, 0.0f},
  };
  for (const Case& c : cases) {
    const auto pieces = PolygonCollider2D::Decompose(c.outline);
    if (c.area == 0.0f) {
      EXPECT_TRUE(pieces.empty()) << c.what;
      continue;
    }
    ASSERT_FALSE(pieces.empty()) << c.what;
    float total = 0.0f;
    for (const auto& piece : pieces) {
      EXPECT_GE(piece.size(), 3u) << c.what;
      EXPECT_LE(piece.size(), 8u) << c.what;
      EXPECT_GT(Area(piece), 0.0f) << c.what;  // anticlockwise
      total += Area(piece);
    }
    // Every piece was checked to be positive, so errors cannot cancel in the sum: a gap between
    // pieces lowers the total and an overlap raises it.
    EXPECT_NEAR(total, c.area, 1e-4f) << c.what;
  }
}

TEST_F(PhysicsTest, ConcavePolygonColliderTouchesOnlyWhereItHasArea) {
  // An L: the notch at the top right is empty.
  GameObject* wall = GameObject::Create("wall");
  wall->AddComponent<PolygonCollider2D>()->SetPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
  wall->GetComponent<PolygonCollider2D>()->SetTrigger(true);
  wall->AddComponent<phystest::ContactLog>();
  // The point lies in the notch, 0.5 from both inner edges, but on the line from (2, 1) to (1, 2)
  // that would close a convex hull. Treating the L as its hull would report a contact here.
  GameObject* probe = MakeShell("probe", {1.5f, 1.5f}, {0, 0});
  Steps(1);
  EXPECT_TRUE(JournalOf("wall").empty());
  probe->GetTransform()->SetPosition({0.5f, 1.5f, 0});
  Steps(1);
  EXPECT_EQ(JournalOf("wall TriggerEnter"), (Lines{"wall TriggerEnter probe"}));
  // Moving inside, across pieces, stays one contact.
  probe->GetTransform()->SetPosition({1.5f, 0.5f, 0});
  Steps(2);
  // Contacts count per pair of colliders, not per convex piece, so going from the upper arm to the
  // lower one gives neither a second enter nor an exit.
  EXPECT_EQ(JournalOf("wall TriggerEnter").size(), 1u);
  EXPECT_TRUE(JournalOf("wall TriggerExit").empty());
}

TEST_F(PhysicsTest, ResetClearsBodiesAndLayerSettings) {
  Physics2D::IgnoreLayerCollision(3, 4);
  MakeShell("shell", {0, 0}, {0, 0});
  MakeBox("area", {0, 0}, {1, 1}, true);
  Steps(1);
  Runtime::Reset();
  EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(3, 4));
  EXPECT_TRUE(Physics2D::OverlapPointAll({0, 0}).empty());
  // Entries from the first world would otherwise mix with those of the second, which is built to
  // show that contacts still work after a reset.
  coretest::Journal().clear();
  MakeShell("shell2", {0, 0}, {0, 0});
  MakeBox("area2", {0, 0}, {1, 1}, true);
  Steps(1);
  EXPECT_EQ(JournalOf("area2 TriggerEnter"), (Lines{"area2 TriggerEnter shell2"}));
}

}  // namespace

namespace {

TEST_F(PhysicsTest, TooFastBodyIsReportedOnce) {
  GameObject* slow = MakeShell("slow", {0, 0}, {0, 100});  // 1.7 units a step: fine
  GameObject* fast = MakeShell("fast", {5, 0}, {0, 200});  // 3.3 units a step: capped by the simulation
  (void)slow;
  (void)fast;
  test_support::ExpectProblem expected("units in one step, more than the 2.000000 the simulation allows: fast");
  Steps(3);
  // A single line proves two things: the slow body is not reported at all, and the fast one is not
  // reported again in the second and third step.
  ASSERT_EQ(Log::Lines().size(), 1u);
  EXPECT_TRUE(Log::Contains("fast (Rigidbody2D)"));
}

}  // namespace

namespace {

// A collider whose own construction fails after the base registered it.
struct BrokenCollider : Collider2D {
  // When this throws, the Collider2D part is already complete, so C++ runs the base destructor but
  // not one for BrokenCollider. Whatever the base set up has to be undone there.
  BrokenCollider() { throw std::runtime_error("bad template data"); }
  std::vector<Shape> LocalShapes() const override { return {}; }
};

TEST_F(PhysicsTest, AColliderThatFailsToConstructLeavesNothingBehind) {
  GameObject* go = GameObject::Create("crate");
  EXPECT_THROW(go->AddComponent<BrokenCollider>(), std::runtime_error);
  // Looking up by the base type shows that the object does not keep the failed component in its
  // list either.
  EXPECT_EQ(go->GetComponent<Collider2D>(), nullptr);
  MakeShell("shell", {0, 0}, {0, 0});
  Steps(2);  // the simulation must not meet the half-made collider
  EXPECT_TRUE(JournalOf("shell").empty());
}

}  // namespace
