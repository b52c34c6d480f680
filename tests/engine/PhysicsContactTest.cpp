// Trigger and collision contacts: who hears what, when, and in which order.

#include <cmath>

#include "PhysicsTestSupport.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"

#include <algorithm>
#include <cstdio>

using namespace engine;
using PhysicsTest = coretest::CoreTest;
using coretest::Journal;
using coretest::JournalOf;
using phystest::ContactLog;
using phystest::kStep;
using phystest::MakeBox;
using phystest::MakeShell;

namespace {

using Lines = std::vector<std::string>;

void Steps(int n) {
  for (int i = 0; i < n; ++i) Runtime::StepFrame(kStep);
}

// Steps until `line` is in the journal; returns the number of steps taken, or -1.
int StepsUntil(const std::string& line, int limit = 240) {
  for (int i = 1; i <= limit; ++i) {
    Runtime::StepFrame(kStep);
    for (const auto& e : Journal())
      if (e == line) return i;
  }
  return -1;
}

TEST_F(PhysicsTest, TwoTriggersSeeEachOtherEnterStayAndExit) {
  // A shell at 6 units per second crosses a trigger area 1 unit wide.
  MakeShell("shell", {0, -2}, {0, 6});
  MakeBox("area", {0, 0}, {2, 1}, true);
  const int enter = StepsUntil("shell TriggerEnter area");
  ASSERT_GT(enter, 0);
  // Touching begins when the shell's edge (radius 0.1) reaches y = -0.5: after about 1.4 / 6 s.
  EXPECT_NEAR(enter * kStep, 1.4f / 6.0f, 2.5f * kStep);
  EXPECT_EQ(JournalOf("area TriggerEnter"), (Lines{"area TriggerEnter shell"}));
  Journal().clear();
  Steps(3);
  EXPECT_EQ(JournalOf("shell TriggerStay").size(), 3u);
  EXPECT_EQ(JournalOf("area TriggerStay").size(), 3u);
  Journal().clear();
  ASSERT_GT(StepsUntil("shell TriggerExit area"), 0);
  EXPECT_EQ(JournalOf("area TriggerExit"), (Lines{"area TriggerExit shell"}));
  EXPECT_TRUE(JournalOf("shell Collision").empty());
  // The shell flew on undisturbed.
  EXPECT_NEAR(GameObject::Find("shell")->GetComponent<Rigidbody2D>()->GetVelocity().y, 6.0f, 1e-4f);
}

TEST_F(PhysicsTest, TriggerAndSolidBodyGiveTriggerHooksAndNoPush) {
  GameObject* shell = MakeShell("shell", {0, -1}, {0, 6});
  MakeBox("wall", {0, 0}, {4, 0.5f}, false);
  ASSERT_GT(StepsUntil("wall TriggerEnter shell"), 0);
  EXPECT_EQ(JournalOf("shell TriggerEnter"), (Lines{"shell TriggerEnter wall"}));
  EXPECT_TRUE(JournalOf("wall Collision").empty());
  Steps(60);
  EXPECT_GT(shell->GetTransform()->GetPosition().y, 3.0f);  // went through
}

TEST_F(PhysicsTest, SolidBodiesCollideAndTheMovingOneIsStopped) {
  GameObject* tank = MakeShell("tank", {0, -1}, {0, 3}, false, 0.25f);
  GameObject* wall = MakeBox("wall", {0, 0.5f}, {4, 0.5f}, false);
  ASSERT_GT(StepsUntil("tank CollisionEnter wall"), 0);
  EXPECT_EQ(JournalOf("wall CollisionEnter"), (Lines{"wall CollisionEnter tank"}));
  // Normals point from the other collider towards the receiver.
  EXPECT_LT(tank->GetComponent<ContactLog>()->lastNormal.y, -0.9f);
  EXPECT_GT(wall->GetComponent<ContactLog>()->lastNormal.y, 0.9f);
  Steps(30);
  // The wall's lower face is at y = 0.25: the tank's centre stays below it by its radius.
  EXPECT_LT(tank->GetTransform()->GetPosition().y, 0.25f - 0.25f + 0.02f);
  EXPECT_TRUE(JournalOf("tank Trigger").empty());
}

// Child colliders of a body: the plates of a tank.
struct TankRig {
  GameObject* tank;
  GameObject* front;
  GameObject* rear;
};

TankRig MakeTank(const std::string& name, Vector2 at) {
  TankRig r{};
  r.tank = GameObject::Create(name);
  r.tank->GetTransform()->SetPosition(at);
  r.tank->AddComponent<Rigidbody2D>();
  r.tank->AddComponent<BoxCollider2D>()->SetSize({1.0f, 0.8f});
  r.tank->AddComponent<ContactLog>();
  auto plate = [&](const std::string& plateName, float y) {
    GameObject* p = GameObject::Create(plateName, r.tank->GetTransform());
    p->SetTag("Armor");
    p->GetTransform()->SetLocalPosition({0, y, 0});
    auto* c = p->AddComponent<BoxCollider2D>();
    c->SetSize({1.0f, 0.3f});  // reaches into the hull
    c->SetTrigger(true);
    p->AddComponent<ContactLog>();
    return p;
  };
  r.front = plate(name + "Front", 0.6f);
  r.rear = plate(name + "Rear", -0.6f);
  return r;
}

TEST_F(PhysicsTest, ChildCollidersJoinTheBodyAndNeverTouchEachOther) {
  TankRig t = MakeTank("tank", {0, 0});
  // The plates overlap each other and reach into the hull: one body, so no contact between them.
  Steps(3);
  EXPECT_TRUE(Journal().empty());
  EXPECT_EQ(t.front->GetComponent<Collider2D>()->GetAttachedRigidbody(), t.tank->GetComponent<Rigidbody2D>());

  // A shell from above meets the front plate first; the plate and the tank's own object hear it.
  MakeShell("shell", {0, 3}, {0, -6});
  ASSERT_GT(StepsUntil("tankFront TriggerEnter shell"), 0);
  EXPECT_EQ(JournalOf("shell TriggerEnter"), (Lines{"shell TriggerEnter tankFront"}));
  EXPECT_EQ(JournalOf("tank TriggerEnter"), (Lines{"tank TriggerEnter shell"}));
  EXPECT_TRUE(JournalOf("tankRear").empty());
}

TEST_F(PhysicsTest, ChildCollidersMoveWithTheirBody) {
  TankRig t = MakeTank("tank", {0, 0});
  MakeBox("mine", {5, 0.7f}, {0.4f, 0.4f}, true);
  Steps(2);
  EXPECT_TRUE(JournalOf("mine").empty());
  // The game moves the tank by its transform; its front plate reaches the mine.
  t.tank->GetTransform()->SetPosition({5, 0, 0});
  Steps(1);
  EXPECT_EQ(JournalOf("mine TriggerEnter"), (Lines{"mine TriggerEnter tankFront"}));
  // Turning the tank half round puts the rear plate there instead.
  Journal().clear();
  t.tank->GetTransform()->SetRotation(180.0f);
  Steps(1);
  EXPECT_EQ(JournalOf("mine TriggerExit"), (Lines{"mine TriggerExit tankFront"}));
  EXPECT_EQ(JournalOf("mine TriggerEnter"), (Lines{"mine TriggerEnter tankRear"}));
}

TEST_F(PhysicsTest, ContactsOfACompoundBodyReachTheOtherBodysObjectAndItsCollider) {
  // A tank's contact sensor (a child with a solid collider) bumps into another
  // tank whose hull collider sits on a child object: the sensor reads the
  // other tank's tag from the object carrying the other body.
  struct Sensor : Component {
    std::vector<Collision2D> seen;
    void OnCollisionEnter2D(const Collision2D& c) override { seen.push_back(c); }
  };
  struct Nose : Component {
    std::vector<std::string> seen;  // "collider's object / body's object"
    void OnTriggerEnter2D(Collider2D& other) override {
      seen.push_back(other.GetGameObject()->GetName() + " / " + other.BodyObject()->GetName());
    }
  };
  GameObject* enemy = GameObject::Create("Enemy");
  enemy->SetTag("Enemy01");
  enemy->GetTransform()->SetPosition({0, -1.5f, 0});
  enemy->AddComponent<Rigidbody2D>()->SetVelocity({0, 3});
  GameObject* sensorObject = GameObject::Create("Sensor", enemy->GetTransform());
  sensorObject->AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.5f});
  auto* sensor = sensorObject->AddComponent<Sensor>();
  // A trigger on the shell's own object, like a shell's: it reads the plate and the plate's tank.
  GameObject* shell = GameObject::Create("Shell");
  shell->GetTransform()->SetPosition({3, -1.5f, 0});
  shell->AddComponent<Rigidbody2D>()->SetVelocity({0, 3});
  shell->AddComponent<CircleCollider2D>()->SetRadius(0.05f);
  shell->GetComponent<CircleCollider2D>()->SetTrigger(true);
  auto* nose = shell->AddComponent<Nose>();

  GameObject* player = GameObject::Create("Player");
  player->SetTag("Player01");
  auto* playerBody = player->AddComponent<Rigidbody2D>();
  playerBody->SetDrag(10.0f);
  GameObject* hull = GameObject::Create("Hull", player->GetTransform());
  auto* hullCollider = hull->AddComponent<BoxCollider2D>();
  hullCollider->SetSize({0.6f, 0.6f});
  GameObject* plate = GameObject::Create("FrontArmor", player->GetTransform());
  plate->GetTransform()->SetLocalPosition({3, 0, 0});
  auto* plateCollider = plate->AddComponent<BoxCollider2D>();
  plateCollider->SetSize({0.6f, 0.1f});
  plateCollider->SetTrigger(true);
  GameObject* rock = MakeBox("Rock01", {-3, 0}, {1, 1}, false);

  // Who a collider belongs to is known before the first step.
  EXPECT_EQ(plateCollider->GetAttachedRigidbody(), playerBody);
  EXPECT_EQ(plateCollider->BodyObject(), player);
  EXPECT_EQ(rock->GetComponent<Collider2D>()->GetAttachedRigidbody(), nullptr);
  EXPECT_EQ(rock->GetComponent<Collider2D>()->BodyObject(), rock);

  Steps(40);
  ASSERT_FALSE(sensor->seen.empty());
  const Collision2D& c = sensor->seen.front();
  ASSERT_TRUE(c.gameObject);
  EXPECT_EQ(c.gameObject.Get(), player);
  EXPECT_EQ(c.gameObject->GetTag(), "Player01");
  EXPECT_EQ(c.colliderObject.Get(), hull);
  EXPECT_TRUE(c.collider == hullCollider);
  EXPECT_TRUE(c.rigidbody == playerBody);
  EXPECT_TRUE(c.otherCollider == sensorObject->GetComponent<Collider2D>());
  EXPECT_EQ(nose->seen, (Lines{"FrontArmor / Player"}));

  // A fixed collider has no body: its own object stands for it.
  sensor->seen.clear();
  enemy->GetTransform()->SetPosition({-3, -1.5f, 0});
  enemy->GetComponent<Rigidbody2D>()->SetVelocity({0, 3});
  Steps(40);
  ASSERT_FALSE(sensor->seen.empty());
  EXPECT_EQ(sensor->seen.front().gameObject.Get(), rock);
  EXPECT_EQ(sensor->seen.front().colliderObject.Get(), rock);
  EXPECT_FALSE(sensor->seen.front().rigidbody);
}

TEST_F(PhysicsTest, LayerMatrixDecidesWhoMeets) {
  GameObject* shell = MakeShell("shell", {0, 0}, {0, 0});
  GameObject* area = MakeBox("area", {0, 0}, {1, 1}, true);
  shell->SetLayer(9);
  area->SetLayer(10);
  Physics2D::SetLayerName(9, "Bullet");
  EXPECT_EQ(Physics2D::NameToLayer("Bullet"), 9);
  EXPECT_EQ(Physics2D::LayerToName(0), "Default");
  EXPECT_EQ(Physics2D::NameToLayer("Nothing"), -1);
  Physics2D::IgnoreLayerCollision(10, 9);
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(9, 10));
  Steps(2);
  EXPECT_TRUE(Journal().empty());
  // Moving the area to a layer that meets bullets starts the contact.
  area->SetLayer(11);
  Steps(1);
  EXPECT_EQ(JournalOf("area TriggerEnter"), (Lines{"area TriggerEnter shell"}));
  // Changing the matrix while touching ends it.
  Journal().clear();
  Physics2D::IgnoreLayerCollision(9, 11);
  Steps(1);
  EXPECT_EQ(JournalOf("area TriggerExit"), (Lines{"area TriggerExit shell"}));
  Physics2D::IgnoreLayerCollision(9, 11, false);
  Journal().clear();
  Steps(1);
  EXPECT_EQ(JournalOf("shell TriggerEnter"), (Lines{"shell TriggerEnter area"}));
}

TEST_F(PhysicsTest, SwitchingAColliderOrItsObjectOffEndsContactsAndOnStartsThem) {
  MakeShell("tank", {0, 0}, {0, 0}, false, 0.3f);
  GameObject* sandbag = MakeBox("sandbag", {0, 0}, {1, 1}, true);
  auto* box = sandbag->GetComponent<BoxCollider2D>();
  Steps(1);
  EXPECT_EQ(JournalOf("tank TriggerEnter"), (Lines{"tank TriggerEnter sandbag"}));

  struct Case {
    const char* what;
    std::function<void(bool)> set;
  };
  const Case cases[] = {
      {"collider", [&](bool on) { box->SetEnabled(on); }},
      {"object", [&](bool on) { sandbag->SetActive(on); }},
  };
  for (const Case& c : cases) {
    Journal().clear();
    c.set(false);
    Steps(1);
    EXPECT_EQ(JournalOf("tank TriggerExit"), (Lines{"tank TriggerExit sandbag"})) << c.what;
    Journal().clear();
    Steps(2);
    EXPECT_TRUE(JournalOf("tank").empty()) << c.what;
    c.set(true);
    Steps(1);
    EXPECT_EQ(JournalOf("tank TriggerEnter"), (Lines{"tank TriggerEnter sandbag"})) << c.what;
  }
}

// Ends the shell on the first contact, like a shell hitting a plate.
struct Shell : Component {
  int hits = 0;
  void OnTriggerEnter2D(Collider2D& other) override {
    ++hits;
    Journal().push_back("hit " + other.GetName());
    Destroy(GetGameObject());
  }
};

TEST_F(PhysicsTest, ObjectDestroyedInAContactStillSeesTheRestOfThatStep) {
  // A shell overlapping two plates in one step: both contacts are delivered,
  // the shell goes at the end of the frame.
  GameObject* shell = MakeShell("shell", {0, 0}, {0, 0});
  auto* s = shell->AddComponent<Shell>();
  MakeBox("side", {0.05f, 0}, {0.2f, 0.2f}, true);
  MakeBox("rear", {-0.05f, 0}, {0.2f, 0.2f}, true);
  ObjectHandle hs(shell);
  Handle<Shell> hshell(s);
  Steps(1);
  EXPECT_EQ(JournalOf("hit "), (Lines{"hit side", "hit rear"}));
  EXPECT_FALSE(hs);
  EXPECT_FALSE(hshell);
  // The plates heard the shell leave when it was destroyed.
  EXPECT_EQ(JournalOf("side TriggerExit"), (Lines{"side TriggerExit shell"}));
  EXPECT_EQ(JournalOf("rear TriggerExit"), (Lines{"rear TriggerExit shell"}));
  Journal().clear();
  Steps(2);
  EXPECT_TRUE(Journal().empty());
}

TEST_F(PhysicsTest, DestroyingTheWholeTankFromAPlateContactIsSafe) {
  struct Plate : Component {
    void OnTriggerEnter2D(Collider2D&) override {
      Destroy(GetTransform()->GetParent()->GetGameObject());
      // Effects made during delivery join the next step.
      GameObject* fx = GameObject::Create("explosion");
      fx->GetTransform()->SetPosition(GetTransform()->GetPosition());
      fx->AddComponent<CircleCollider2D>()->SetTrigger(true);
      fx->AddComponent<ContactLog>();
    }
  };
  TankRig t = MakeTank("enemy", {0, 0});
  t.front->AddComponent<Plate>();
  t.rear->AddComponent<Plate>();
  ObjectHandle tank(t.tank);
  MakeShell("shell", {0, 0.6f}, {0, 0});
  Steps(1);
  EXPECT_FALSE(tank);
  EXPECT_EQ(JournalOf("shell TriggerExit"), (Lines{"shell TriggerExit enemyFront"}));
  Journal().clear();
  Steps(1);
  EXPECT_EQ(JournalOf("explosion TriggerEnter"), (Lines{"explosion TriggerEnter shell"}));
}

TEST_F(PhysicsTest, ContactsArriveInCreationOrderOfTheColliders) {
  GameObject* a = MakeBox("a", {0, 0}, {1, 1}, true);
  MakeShell("s", {0, 0}, {0, 0});
  GameObject* b = MakeBox("b", {0, 0}, {1, 1}, true);
  (void)a;
  (void)b;
  Steps(1);
  EXPECT_EQ(Journal(), (Lines{"a TriggerEnter s", "s TriggerEnter a", "s TriggerEnter b", "b TriggerEnter s"}));
}

TEST_F(PhysicsTest, ShellMadeDuringAFrameHasStartedBeforeItsFirstContact) {
  struct Bullet : Component {
    bool effective = false;
    bool effectiveAtFirstHit = false;
    bool hit = false;
    void Start() override { effective = true; }
    void OnTriggerEnter2D(Collider2D&) override {
      if (!hit) effectiveAtFirstHit = effective;
      hit = true;
    }
  };
  struct Gun : Component {
    Handle<Bullet> fired;
    void Update() override {
      if (fired) return;
      GameObject* shell = MakeShell("shell", {0, 0}, {0, 0});
      fired = shell->AddComponent<Bullet>();
    }
  };
  MakeBox("plate", {0, 0}, {1, 1}, true);
  auto* gun = GameObject::Create("gun")->AddComponent<Gun>();
  Steps(1);
  ASSERT_TRUE(gun->fired);
  EXPECT_TRUE(gun->fired->hit);
  EXPECT_TRUE(gun->fired->effectiveAtFirstHit);
}

}  // namespace

namespace {

TEST_F(PhysicsTest, TriggersOnKinematicBodiesMeetFixedAndKinematicColliders) {
  struct Case {
    const char* what;
    RigidbodyType2D moverType;
    bool moverTrigger;
    bool otherHasKinematicBody;
    bool otherTrigger;
    bool meet;
  };
  const Case cases[] = {
      {"kinematic trigger, fixed trigger", RigidbodyType2D::Kinematic, true, false, true, true},
      {"kinematic solid, fixed trigger", RigidbodyType2D::Kinematic, false, false, true, true},
      {"kinematic trigger, fixed solid", RigidbodyType2D::Kinematic, true, false, false, true},
      {"kinematic trigger, kinematic solid", RigidbodyType2D::Kinematic, true, true, false, true},
      {"kinematic solid, fixed solid", RigidbodyType2D::Kinematic, false, false, false, false},
      {"static body trigger, fixed trigger", RigidbodyType2D::Static, true, false, true, false},
  };
  for (const Case& c : cases) {
    Runtime::Reset();
    Journal().clear();
    GameObject* mover = MakeShell("mover", {0, -2}, {0, 6}, c.moverTrigger);
    mover->GetComponent<Rigidbody2D>()->SetBodyType(c.moverType);
    GameObject* other = MakeBox("exit", {0, 0}, {2, 0.5f}, c.otherTrigger);
    if (c.otherHasKinematicBody) other->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    if (c.moverType == RigidbodyType2D::Static) mover->GetTransform()->SetPosition({0, 0, 0});
    Steps(40);
    const bool entered = !JournalOf("exit TriggerEnter").empty();
    EXPECT_EQ(entered, c.meet) << c.what;
    if (c.meet) {
      EXPECT_EQ(JournalOf("mover TriggerEnter"), (Lines{"mover TriggerEnter exit"})) << c.what;
      EXPECT_EQ(JournalOf("exit TriggerExit"), (Lines{"exit TriggerExit mover"})) << c.what;  // it drove through
    }
    EXPECT_TRUE(JournalOf("exit Collision").empty()) << c.what;
  }
}

}  // namespace

namespace {

// A small battle: bodies wander, bump into walls and cross trigger areas.
std::vector<std::string> RunSkirmish(std::uint64_t seed) {
  Runtime::Reset();
  Journal().clear();
  Random::InitState(seed);
  for (int i = 0; i < 12; ++i) {
    GameObject* go = MakeShell("u" + std::to_string(i), {Random::Range(-3.0f, 3.0f), Random::Range(-3.0f, 3.0f)},
                               {Random::Range(-3.0f, 3.0f), Random::Range(-3.0f, 3.0f)}, i % 3 == 0, 0.2f);
    (void)go;
  }
  for (int i = 0; i < 6; ++i)
    MakeBox("b" + std::to_string(i), {Random::Range(-3.0f, 3.0f), Random::Range(-3.0f, 3.0f)}, {0.8f, 0.8f},
            i % 2 == 0);
  Steps(120);
  std::vector<std::string> out = Journal();
  for (GameObject* go : GameObject::FindGameObjectsWithTag("Untagged")) {
    const Vector3 p = go->GetTransform()->GetPosition();
    char line[96];
    std::snprintf(line, sizeof line, "%s %a %a %a", go->GetName().c_str(), p.x, p.y, go->GetTransform()->GetRotation());
    out.emplace_back(line);
  }
  return out;
}

TEST_F(PhysicsTest, SameSeedGivesTheSameContactsAndPlaces) {
  const auto first = RunSkirmish(5);
  const auto second = RunSkirmish(5);
  EXPECT_GT(std::count_if(first.begin(), first.end(),
                          [](const std::string& l) { return l.find("Enter") != std::string::npos; }),
            5);
  EXPECT_EQ(first, second);
  EXPECT_NE(first, RunSkirmish(6));
}

}  // namespace

namespace {

TEST_F(PhysicsTest, ExitHookThatHangsThingsOnTheDyingObjectIsSafe) {
  // When the tank goes, the area hears its hull leave and hangs a child with
  // a collider on the dying tank; that child must go with it.
  struct Area : Component {
    void OnTriggerExit2D(Collider2D& other) override {
      GameObject* spark = GameObject::Create("spark", other.GetTransform());
      spark->AddComponent<CircleCollider2D>()->SetTrigger(true);
    }
  };
  GameObject* tank = MakeShell("tank", {0, 0}, {0, 0});
  GameObject* area = MakeBox("area", {0, 0}, {1, 1}, true);
  area->AddComponent<Area>();
  Steps(1);
  Object::Destroy(tank);
  Steps(1);
  EXPECT_EQ(JournalOf("area TriggerExit"), (Lines{"area TriggerExit tank"}));
  EXPECT_TRUE(Object::FindObjectsOfType<CircleCollider2D>(true).empty());
  Steps(2);  // the simulation holds nothing of them
  EXPECT_TRUE(Physics2D::OverlapPointAll({0, 0}).size() == 1u);
}

}  // namespace
