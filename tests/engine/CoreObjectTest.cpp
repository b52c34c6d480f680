// Handles, finding objects and components, the transform tree.

#include <cmath>

#include "CoreTestSupport.h"
#include "engine/base/Mathf.h"

using namespace engine;
using coretest::CoreTest;

namespace {

// Empty components that differ only in type. Player derives from Tank, so a search for Tank has to
// find a Player too; Armor is unrelated to both, so it must never turn up for them.
struct Tank : Component {};
struct Player : Tank {};
struct Armor : Component {};

TEST_F(CoreTest, HandlesReadEmptyOnceTheObjectIsDeleted) {
  GameObject* go = GameObject::Create("Player01");
  Player* p = go->AddComponent<Player>();
  ObjectHandle ho(go);
  Handle<Player> hp(p);
  Handle<Tank> ht(hp);  // a handle to the base class
  Handle<Component> hc(p);
  EXPECT_EQ(ht.Get(), p);
  EXPECT_TRUE(ho == hp->GetGameObject());
  // Destroy only marks the object. Handles go on reading it until the end of the frame, so code
  // that must skip doomed objects has to ask IsDestroyRequested.
  Object::Destroy(go);
  EXPECT_TRUE(ho);  // still there until the end of the frame
  EXPECT_TRUE(ho->IsDestroyRequested());
  Frames(1);
  EXPECT_FALSE(ho);
  // Deleting the object takes its components along, so handles to them go empty as well, whichever
  // base type they were made for.
  EXPECT_FALSE(hp);
  EXPECT_FALSE(ht);
  EXPECT_FALSE(hc);
  EXPECT_EQ(hp.Get(), nullptr);
  EXPECT_TRUE(hp == nullptr);
  // New objects may reuse the memory and the slot; the old handles stay empty.
  for (int i = 0; i < 50; ++i) GameObject::Create("other")->AddComponent<Player>();
  // A handle that remembered only an address or a slot could now point at one of the fifty new
  // objects. It has to tell the old occupant from the new one.
  EXPECT_FALSE(ho);
  EXPECT_FALSE(hp);
  Handle<Player> never;
  EXPECT_FALSE(never);
}

TEST_F(CoreTest, GetComponentFindsSubclassesAndParents) {
  GameObject* tank = GameObject::Create("tank");
  Player* p = tank->AddComponent<Player>();
  GameObject* plate = GameObject::Create("FrontArmor", tank->GetTransform());
  Armor* a = plate->AddComponent<Armor>();
  EXPECT_EQ(tank->GetComponent<Tank>(), p);
  EXPECT_EQ(tank->GetComponent<Armor>(), nullptr);
  EXPECT_EQ(plate->GetComponentInParent<Tank>(), p);
  EXPECT_EQ(plate->GetComponentInParent<Armor>(), a);  // itself first
  EXPECT_EQ(tank->GetComponentInChildren<Armor>(), a);
  // From here on the plate is inactive. The search through children skips it unless true is
  // passed, so a caller that needs parts of hidden objects has to ask for them.
  plate->SetActive(false);
  EXPECT_EQ(tank->GetComponentInChildren<Armor>(), nullptr);
  EXPECT_EQ(tank->GetComponentInChildren<Armor>(true), a);
  EXPECT_EQ(tank->GetComponents<Component>().size(), 2u);  // transform and player
  EXPECT_EQ(a->GetComponent<Transform>(), plate->GetTransform());
}

TEST_F(CoreTest, FindSeesActiveObjectsOnlyAndPathsSeeInactiveChildren) {
  GameObject* a = GameObject::Create("GameManager");
  GameObject* b = GameObject::Create("GameManager");
  // The older of the two objects with this name is switched off, so Find has to pass over it and
  // go on to the second instead of stopping at the first match.
  a->SetActive(false);
  EXPECT_EQ(GameObject::Find("GameManager"), b);
  EXPECT_EQ(GameObject::Find("Nobody"), nullptr);

  GameObject* tank = GameObject::Create("Tank");
  GameObject* turret = GameObject::Create("Turret", tank->GetTransform());
  GameObject* gun = GameObject::Create("Gun", turret->GetTransform());
  // Transform::Find walks direct children step by step and ignores whether they are active.
  // GameObject::Find does look at that, which is why the turret is switched on again before the
  // full paths are tried.
  turret->SetActive(false);
  EXPECT_EQ(tank->GetTransform()->Find("Turret/Gun"), gun->GetTransform());
  EXPECT_EQ(tank->GetTransform()->Find("Turret"), turret->GetTransform());
  EXPECT_EQ(tank->GetTransform()->Find("Gun"), nullptr);  // not a direct child
  EXPECT_EQ(tank->GetTransform()->Find("Turret/Barrel"), nullptr);
  EXPECT_EQ(GameObject::Find("Gun"), nullptr);  // its parent is inactive
  turret->SetActive(true);
  EXPECT_EQ(GameObject::Find("Tank/Turret/Gun"), gun);
  EXPECT_EQ(GameObject::Find("/Tank/Turret/Gun"), gun);
  EXPECT_EQ(GameObject::Find("Turret/Gun"), gun);       // a path may start below the root
  EXPECT_EQ(GameObject::Find("/Turret/Gun"), nullptr);  // but not when it says root
  EXPECT_EQ(GameObject::Find("Tank/Gun"), nullptr);
}

TEST_F(CoreTest, FindByTagGivesActiveObjectsInCreationOrder) {
  std::vector<GameObject*> made;
  for (int i = 0; i < 4; ++i) {
    GameObject* go = GameObject::Create("e" + std::to_string(i));
    // Only number 2 gets the other tag, and number 1 is switched off below. That leaves 0 and 3
    // for "Enemy01", in the order they were made.
    go->SetTag(i == 2 ? "Vehicle01" : "Enemy01");
    made.push_back(go);
  }
  made[1]->SetActive(false);
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Enemy01"), (std::vector<GameObject*>{made[0], made[3]}));
  EXPECT_EQ(GameObject::FindWithTag("Vehicle01"), made[2]);
  EXPECT_TRUE(GameObject::FindGameObjectsWithTag("Enemy02").empty());
  EXPECT_TRUE(made[0]->CompareTag("Enemy01"));
  EXPECT_EQ(GameObject::Create("plain")->GetTag(), "Untagged");
}

TEST_F(CoreTest, FindObjectsOfTypeListsLiveComponentsInCreationOrder) {
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  Tank* tb = b->AddComponent<Tank>();
  Player* pa = a->AddComponent<Player>();
  GameObject* c = GameObject::Create("c");
  c->AddComponent<Tank>();
  c->SetActive(false);
  // The order is that of the components, not of their objects: "b" got its Tank before "a" got its
  // Player, although "a" was made first. The third Tank sits on an inactive object and is counted
  // only when true is passed.
  EXPECT_EQ(Object::FindObjectsOfType<Tank>(), (std::vector<Tank*>{tb, pa}));
  EXPECT_EQ(Object::FindObjectsOfType<Tank>(true).size(), 3u);
  EXPECT_EQ(FindObjectOfType<Player>(), pa);
  Object::Destroy(b);
  Frames(1);
  EXPECT_EQ(Object::FindObjectsOfType<Tank>(), (std::vector<Tank*>{pa}));
}

TEST_F(CoreTest, RotationsReadBackInZeroTo360) {
  struct Case {
    float set;
    float expect;
  };
  // 360 itself is the wrap of a clockwise turn from 0: it reads back just below 360.
  const Case cases[] = {{0.0f, 0.0f},     {90.0f, 90.0f}, {360.0f, Transform::kFullTurn},
                        {-90.0f, 270.0f}, {725.0f, 5.0f}, {720.0f, 0.0f},
                        {-0.0f, 0.0f},    {-1e-6f, 0.0f}, {359.5f, 359.5f}};
  // Whole turns are taken off or added: 725 - 720 = 5 and -90 + 360 = 270. For -1e-6 the sum would
  // round to 360 as a float, so it has to read as 0 instead.
  Transform* t = GameObject::Create("hull")->GetTransform();
  for (const Case& c : cases) {
    t->SetRotation(c.set);
    EXPECT_NEAR(t->GetRotation(), c.expect, 1e-4f) << "set " << c.set;
    // The tolerance above would let a reading of exactly 360 or slightly below 0 pass. These two
    // lines hold the range itself: 0 included, 360 excluded.
    EXPECT_GE(t->GetRotation(), 0.0f);
    EXPECT_LT(t->GetRotation(), 360.0f);
  }
  EXPECT_EQ(Transform::kFullTurn, std::nextafter(360.0f, 0.0f));
}

// The player's clockwise turn: "z = heading; if z > 0, z -= step, else z = 360;
// heading = z". At 0 it wraps to 360 without turning, then turns down from there.
float TurnRight(Transform* t, float step) {
  float z = t->GetRotation();
  // The else branch relies on 360 not reading back as 0. If it did, z would be 0 on every call and
  // the turn would stay stuck there. A step larger than z goes negative and is wrapped by
  // SetRotation: 1 - 3 = -2 reads as 358.
  z = z > 0.0f ? z - step : 360.0f;
  t->SetRotation(z);
  return t->GetRotation();
}

TEST_F(CoreTest, ClockwiseTurnFromZeroWrapsThrough360AndGoesOn) {
  Transform* hull = GameObject::Create("hull")->GetTransform();
  Transform* turret = GameObject::Create("Turret", hull)->GetTransform();
  turret->SetLocalRotation(30.0f);
  const float wrapped = TurnRight(hull, 5.0f);
  EXPECT_GT(wrapped, 359.9f) << "the wrap frame keeps the heading, read just below 360";
  EXPECT_LT(wrapped, 360.0f);
  // An exact comparison on purpose. The stored heading is about 3e-5 degrees short of a full turn,
  // and its plain sine would leave about 5e-7 here, a slight sideways drift for anything moving
  // along the hull's up.
  EXPECT_EQ(hull->GetUp().x, 0.0f) << "a full turn faces up exactly as 0 does";
  EXPECT_EQ(hull->GetUp().y, 1.0f);
  EXPECT_NEAR(turret->GetRotation(), 30.0f, 1e-4f);
  EXPECT_NEAR(TurnRight(hull, 5.0f), 355.0f, 1e-3f);
  EXPECT_NEAR(TurnRight(hull, 5.0f), 350.0f, 1e-3f);
  // From 1 by 3 the turn goes through 0 to 358 in one step.
  hull->SetRotation(1.0f);
  EXPECT_NEAR(TurnRight(hull, 3.0f), 358.0f, 1e-4f);
  // The anticlockwise turn from the wrapped heading comes round past 0.
  hull->SetRotation(360.0f);
  // Just under 360 plus 5 is just under 365, which wraps to about 5, so the heading kept below 360
  // does no harm to a turn the other way.
  hull->SetRotation(hull->GetRotation() + 5.0f);
  EXPECT_NEAR(hull->GetRotation(), 5.0f, 1e-3f);

  // A child set to 360 in world space reads the same below a turned parent.
  hull->SetRotation(90.0f);
  turret->SetRotation(360.0f);
  EXPECT_EQ(turret->GetRotation(), Transform::kFullTurn);
  turret->SetLocalRotation(360.0f);
  EXPECT_EQ(turret->GetLocalRotation(), Transform::kFullTurn);
}

TEST_F(CoreTest, RotateAndDeltaAngleWrapBothWays) {
  struct Case {
    float from, by, expect;
  };
  const Case turns[] = {
      {0.0f, -5.0f, 355.0f}, {1.0f, -3.0f, 358.0f}, {358.0f, 5.0f, 3.0f}, {0.0f, 360.0f, 0.0f}, {10.0f, -730.0f, 0.0f}};
  Transform* t = GameObject::Create("hull")->GetTransform();
  for (const Case& c : turns) {
    t->SetRotation(c.from);
    // Rotate wraps the sum, so 0 by 360 reads 0, while SetRotation(360) reads just below 360.
    // Likewise 10 - 730 = -720 gives 0.
    t->Rotate(c.by);
    EXPECT_NEAR(t->GetRotation(), c.expect, 1e-4f) << c.from << " by " << c.by;
  }
  // The shorter way, negative clockwise; a half turn counts as anticlockwise.
  const Case deltas[] = {{1.0f, 358.0f, -3.0f},   {358.0f, 1.0f, 3.0f},   {0.0f, 180.0f, 180.0f},
                         {180.0f, 0.0f, 180.0f},  {90.0f, 45.0f, -45.0f}, {Transform::kFullTurn, 5.0f, 5.0f},
                         {-10.0f, 370.0f, 20.0f}, {30.0f, 30.0f, 0.0f}};
  // Here "by" is the target heading, not a turn. From 1 to 358 the difference 357 is more than a
  // half turn, so it becomes 357 - 360 = -3. From 180 to 0 it is -180, which is given as +180.
  for (const Case& c : deltas)
    EXPECT_NEAR(Mathf::DeltaAngle(c.from, c.by), c.expect, 1e-3f) << c.from << " to " << c.by;
}

TEST_F(CoreTest, UpFollowsTheHeading) {
  struct Case {
    float heading;
    Vector3 up;
  };
  // 0 faces +y, headings grow anticlockwise: 90 faces -x.
  const Case cases[] = {{0.0f, {0, 1, 0}},
                        {90.0f, {-1, 0, 0}},
                        {180.0f, {0, -1, 0}},
                        {270.0f, {1, 0, 0}},
                        {45.0f, {-std::sqrt(0.5f), std::sqrt(0.5f), 0}}};
  Transform* t = GameObject::Create("hull")->GetTransform();
  for (const Case& c : cases) {
    t->SetRotation(c.heading);
    // Up is (-sin, cos) of the heading, so 45 gives about (-0.707, 0.707).
    const Vector3 up = t->GetUp();
    EXPECT_NEAR(up.x, c.up.x, 1e-6f) << c.heading;
    EXPECT_NEAR(up.y, c.up.y, 1e-6f) << c.heading;
  }
  t->SetPosition({1, 1, 0});
  t->SetRotation(90.0f);
  // At heading 90 the object's own up is -x, so (1, 1) moves to (-1, 1). The world-space move
  // below ignores the heading and only raises y from 1 to 3.
  t->Translate({0, 2, 0});  // along its own up
  EXPECT_NEAR(t->GetPosition().x, -1.0f, 1e-6f);
  EXPECT_NEAR(t->GetPosition().y, 1.0f, 1e-6f);
  t->Translate({0, 2, 0}, Space::World);
  EXPECT_NEAR(t->GetPosition().y, 3.0f, 1e-6f);
}

TEST_F(CoreTest, ChildrenFollowTheirParent) {
  Transform* tank = GameObject::Create("tank")->GetTransform();
  Transform* gun = GameObject::Create("gun", tank)->GetTransform();
  gun->SetLocalPosition({0, 1, 0});
  gun->SetLocalRotation(10.0f);
  // The parent moves after the child's local pose was set, so the child's world pose has to follow
  // later changes. The local (0, 1) is scaled to (0, 2), turned by 90 to (-2, 0) and moved by (5,
  // 5) to (3, 5).
  tank->SetPosition({5, 5, 0});
  tank->SetRotation(90.0f);
  tank->SetLocalScale({2, 2, 1});
  EXPECT_NEAR(gun->GetPosition().x, 3.0f, 1e-5f);  // 2 units along the tank's up (-x)
  EXPECT_NEAR(gun->GetPosition().y, 5.0f, 1e-5f);
  EXPECT_NEAR(gun->GetRotation(), 100.0f, 1e-4f);
  EXPECT_NEAR(gun->GetLossyScale().x, 2.0f, 1e-6f);
  // World position set on a child lands there.
  gun->SetPosition({0, 0, 0});
  EXPECT_NEAR(gun->GetPosition().x, 0.0f, 1e-5f);
  EXPECT_NEAR(gun->GetPosition().y, 0.0f, 1e-5f);
  // Going out to world space and back has to undo position, rotation and scale in the reverse
  // order; with the parent moved, turned and scaled, a wrong order would show.
  const Vector3 back = tank->InverseTransformPoint(tank->TransformPoint({0.3f, -0.7f, 0}));
  EXPECT_NEAR(back.x, 0.3f, 1e-5f);
  EXPECT_NEAR(back.y, -0.7f, 1e-5f);
}

TEST_F(CoreTest, ReparentingKeepsWorldPoseOrLocalPose) {
  Transform* base = GameObject::Create("base")->GetTransform();
  base->SetPosition({10, 0, 0});
  base->SetRotation(180.0f);
  Transform* item = GameObject::Create("item")->GetTransform();
  item->SetPosition({1, 2, 0});
  item->SetRotation(30.0f);
  // Passing true keeps the world pose and works out a new local one. Seen from a base at (10, 0)
  // turned by 180, the item's place (1, 2) is (9, -2) and its heading 30 is 210.
  item->SetParent(base, true);
  EXPECT_NEAR(item->GetPosition().x, 1.0f, 1e-5f);
  EXPECT_NEAR(item->GetPosition().y, 2.0f, 1e-5f);
  EXPECT_NEAR(item->GetRotation(), 30.0f, 1e-4f);
  EXPECT_EQ(base->GetChildCount(), 1);
  item->SetParent(nullptr, false);
  EXPECT_EQ(base->GetChildCount(), 0);
  EXPECT_EQ(item->GetParent(), nullptr);
  // A parent inside its own subtree is refused.
  test_support::ExpectProblem expected("SetParent refused: base cannot go under its own descendant item");
  item->SetParent(base);
  // Accepting this would close a loop of parents, and a walk up to the root would never end. The
  // call leaves the tree as it was and reports the refusal.
  base->SetParent(item);
  EXPECT_EQ(base->GetParent(), nullptr);
  EXPECT_TRUE(Log::Contains("SetParent refused"));
}

TEST_F(CoreTest, MovingUnderAnInactiveParentDeactivatesAndStopsHooks) {
  GameObject* hidden = GameObject::Create("hidden");
  hidden->SetActive(false);
  GameObject* go = GameObject::Create("mover");
  go->AddComponent<coretest::Recorder>();
  Frames(1);
  // Moving the object is enough to switch it off: OnDisable runs within SetParent, before any
  // frame, although the object's own SetActive was never called.
  go->GetTransform()->SetParent(hidden->GetTransform());
  EXPECT_FALSE(go->IsActiveInHierarchy());
  EXPECT_EQ(coretest::Journal().back(), "mover.OnDisable");
  coretest::Journal().clear();
  Frames(1);
  EXPECT_TRUE(coretest::Journal().empty());
}

TEST_F(CoreTest, SiblingOrderCanChange) {
  Transform* p = GameObject::Create("panel")->GetTransform();
  Transform* a = GameObject::Create("a", p)->GetTransform();
  Transform* b = GameObject::Create("b", p)->GetTransform();
  Transform* c = GameObject::Create("c", p)->GetTransform();
  // The order goes from a, b, c to b, c, a, and then to c, b, a once c is put at index 0. An index
  // past the last child gives null.
  a->SetAsLastSibling();
  EXPECT_EQ(p->GetChild(0), b);
  EXPECT_EQ(p->GetChild(2), a);
  c->SetSiblingIndex(0);
  EXPECT_EQ(c->GetSiblingIndex(), 0);
  EXPECT_EQ(a->GetSiblingIndex(), 2);
  EXPECT_EQ(p->GetChild(3), nullptr);
}

TEST_F(CoreTest, TextFormOfAnObjectNamesItsKind) {
  GameObject* go = GameObject::Create("TankSound(Clone)");
  EXPECT_EQ(go->ToString(), "TankSound(Clone) (GameObject)");
  // A component has no name of its own; it shows its object's name followed by its own type.
  EXPECT_EQ(go->GetTransform()->ToString(), "TankSound(Clone) (Transform)");
  EXPECT_NE(go->GetInstanceID(), GameObject::Create("x")->GetInstanceID());
}

}  // namespace

namespace {

TEST_F(CoreTest, ChildHeadingsReadBackExactlyAsSet) {
  Transform* hull = GameObject::Create("hull")->GetTransform();
  Transform* turret = GameObject::Create("Turret", hull)->GetTransform();
  int exact = 0, total = 0;
  // Uneven headings, chosen so that taking the parent's heading off and adding it again in float
  // arithmetic is likely to lose the last bits for some of them.
  for (float hullHeading : {0.0f, 37.3f, 123.456f, 359.9f, 271.1f}) {
    hull->SetRotation(hullHeading);
    for (float h = 0.05f; h < 360.0f; h += 7.77f) {
      turret->SetRotation(h);
      ++total;
      // Compared without tolerance: a heading set in world space has to come back bit for bit, not
      // merely close. Misses are counted and judged once at the end, while the looser check below
      // names a value that is far off.
      if (turret->GetRotation() == Mathf::NormalizeAngle(h)) ++exact;
      EXPECT_NEAR(turret->GetRotation(), h, 1e-3f);
    }
  }
  EXPECT_EQ(exact, total);
}

}  // namespace
