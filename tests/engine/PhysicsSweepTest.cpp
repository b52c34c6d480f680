// Continuous bodies: fast thin shells against thin armour plates.

#include <cmath>
#include <functional>

#include "PhysicsTestSupport.h"
#include "engine/base/Mathf.h"

using namespace engine;
using PhysicsTest = coretest::CoreTest;
using coretest::Journal;
using coretest::JournalOf;
using phystest::ContactLog;
using phystest::kStep;

namespace {

using Lines = std::vector<std::string>;

// A shell's speed in the battle: 0.3 units a step.
constexpr float kShellSpeed = 18.0f;
// Shells fly on a layer that does not meet itself.
constexpr int kShellLayer = 8;

void Steps(int n) {
  for (int i = 0; i < n; ++i) Runtime::StepFrame(kStep);
}

// Moves its object by a fixed velocity each frame through the transform.
struct Mover : Component {
  Vector2 velocity;
  void Update() override {
    const Vector3 p = GetTransform()->GetPosition();
    GetTransform()->SetPosition({p.x + velocity.x * kStep, p.y + velocity.y * kStep, p.z});
  }
};

// Counts the shell's meetings with the plate.
struct PlateHits : Component {
  int enters = 0;
  int exits = 0;
  void OnTriggerEnter2D(Collider2D& other) override { enters += other.GetName() == "plate" ? 1 : 0; }
  void OnTriggerExit2D(Collider2D& other) override { exits += other.GetName() == "plate" ? 1 : 0; }
};

// Runs `fire` once, in its first Update: shells are made during a frame, as a
// gun makes them, so a shell moved by its transform first moves in the next.
struct Gun : Component {
  std::function<void()> fire;
  void Update() override {
    if (fire) fire();
    fire = nullptr;
  }
};

void FireInNextFrame(std::function<void()> fire) {
  GameObject::Create("gun")->AddComponent<Gun>()->fire = std::move(fire);
}

// A continuous shell of `radius`, flying with `velocity` by its body or by its transform.
GameObject* MakeShell(const std::string& name, Vector2 at, Vector2 velocity, float radius, bool byTransform) {
  GameObject* go = GameObject::Create(name);
  go->SetLayer(kShellLayer);
  go->GetTransform()->SetPosition(at);
  auto* rb = go->AddComponent<Rigidbody2D>();
  rb->SetContinuous(true);
  if (byTransform)
    go->AddComponent<Mover>()->velocity = velocity;
  else
    rb->SetVelocity(velocity);
  auto* c = go->AddComponent<CircleCollider2D>();
  c->SetRadius(radius);
  c->SetTrigger(true);
  return go;
}

// A tank's body at `at` turned by `heading`, with a trigger plate child of
// `thickness` 0.4 units ahead of its centre.
GameObject* MakeTank(Vector2 at, float heading, float thickness) {
  GameObject* tank = GameObject::Create("tank");
  tank->GetTransform()->SetPosition(at);
  tank->GetTransform()->SetRotation(heading);
  tank->AddComponent<Rigidbody2D>()->SetFreezeRotation(true);
  GameObject* plate = GameObject::Create("plate", tank->GetTransform());
  plate->GetTransform()->SetLocalPosition({0, 0.4f, 0});
  auto* c = plate->AddComponent<BoxCollider2D>();
  c->SetSize({0.6f, thickness});
  c->SetTrigger(true);
  return tank;
}

TEST_F(PhysicsTest, ContinuousShellsNeverMissAThinPlate) {
  // 100 volleys of 10 shells, each volley at a tank turned another way; the
  // shells come from up to 70 degrees off the plate's normal, at points across
  // it, from distances that put the crossing anywhere within a step. Half fly
  // by velocity, half by their transform; plates are 0.05 or 0.1 thick.
  int fired = 0, missed = 0, twice = 0, stuck = 0;
  for (int volley = 0; volley < 100; ++volley) {
    Runtime::Reset();
    Physics2D::IgnoreLayerCollision(kShellLayer, kShellLayer);
    const float heading = static_cast<float>(volley) * 3.6f + 1.3f;
    const float thickness = volley % 2 == 0 ? 0.05f : 0.1f;
    GameObject* tank = MakeTank({0, 0}, heading, thickness);
    if (volley % 5 == 0) tank->GetComponent<Rigidbody2D>()->SetVelocity({0.7f, -0.4f});  // driving
    std::vector<Handle<PlateHits>> shells;
    FireInNextFrame([&] {
      for (int i = 0; i < 10; ++i) {
        const float across = -0.25f + 0.05f * static_cast<float>(i) + 0.002f * static_cast<float>(volley % 7);
        const float off = (-70.0f + 14.0f * static_cast<float>((i + volley) % 11)) * Mathf::Deg2Rad;
        const float distance = 1.0f + 0.031f * static_cast<float>((volley * 10 + i) % 10);
        // In the tank's frame: aimed at (across, 0.4) on the plate, coming from its front side.
        const Vector3 target = tank->GetTransform()->TransformPoint({across, 0.4f, 0});
        const Vector3 from = tank->GetTransform()->TransformDirection({std::sin(off), std::cos(off), 0});
        const Vector2 start{target.x + from.x * distance, target.y + from.y * distance};
        const Vector2 velocity{-from.x * kShellSpeed, -from.y * kShellSpeed};
        const float radius = i % 2 == 0 ? 0.03f : 0.05f;
        GameObject* shell = MakeShell("shell", start, velocity, radius, (i + volley) % 2 == 0);
        shells.emplace_back(shell->AddComponent<PlateHits>());
        ++fired;
      }
    });
    Steps(20);  // every shell is well past the plate by then
    ASSERT_EQ(shells.size(), 10u);
    for (const Handle<PlateHits>& h : shells) {
      missed += h->enters == 0 ? 1 : 0;
      twice += h->enters > 1 ? 1 : 0;
      stuck += h->exits != h->enters ? 1 : 0;
    }
  }
  EXPECT_EQ(fired, 1000);
  EXPECT_EQ(missed, 0);
  EXPECT_EQ(twice, 0);
  EXPECT_EQ(stuck, 0) << "every shell that went in came out";
}

TEST_F(PhysicsTest, ContinuousShellHearsThePlatesInTheOrderOfItsPath) {
  // Two thin plates 0.2 apart; a shell at 36 units a second crosses both in
  // one step. The rear plate is made first, so creation order alone would
  // put it first.
  struct Case {
    const char* what;
    float startY, speed;
    bool byTransform;
    Lines expected;
  };
  const Lines downward{"shell TriggerEnter front", "shell TriggerExit front", "shell TriggerEnter rear",
                       "shell TriggerExit rear"};
  const Lines upward{"shell TriggerEnter rear", "shell TriggerExit rear", "shell TriggerEnter front",
                     "shell TriggerExit front"};
  const Case cases[] = {
      {"down by velocity", 0.4f, -36.0f, false, downward},
      {"down by transform", 0.4f, -36.0f, true, downward},
      {"up by velocity", -0.4f, 36.0f, false, upward},
      {"up by transform", -0.4f, 36.0f, true, upward},
      // Ending the step inside the second plate: it stays touched, still second.
      {"into the rear plate",
       0.4f,
       -30.0f,
       false,
       {"shell TriggerEnter front", "shell TriggerExit front", "shell TriggerEnter rear"}},
  };
  for (const Case& c : cases) {
    Runtime::Reset();
    Journal().clear();
    GameObject* tank = GameObject::Create("tank");
    tank->AddComponent<Rigidbody2D>();
    for (auto [name, y] : {std::pair{"rear", -0.1f}, std::pair{"front", 0.1f}}) {
      GameObject* plate = GameObject::Create(name, tank->GetTransform());
      plate->GetTransform()->SetLocalPosition({0, y, 0});
      auto* box = plate->AddComponent<BoxCollider2D>();
      box->SetSize({0.6f, 0.05f});
      box->SetTrigger(true);
    }
    FireInNextFrame([&] {
      MakeShell("shell", {0, c.startY}, {0, c.speed}, 0.03f, c.byTransform)->AddComponent<ContactLog>();
    });
    Steps(c.byTransform ? 2 : 1);  // a shell moved by its transform first moves in the next frame
    EXPECT_EQ(JournalOf("shell Trigger"), c.expected) << c.what;
  }
}

TEST_F(PhysicsTest, ContinuousShellAfterTheStepsOtherContactsAndOnlyAlongItsPath) {
  // The shell's passes come after the step's other contacts; a shell switched
  // off and put elsewhere is not swept across the gap.
  GameObject* area = phystest::MakeBox("area", {3, 0}, {1, 1}, true);
  GameObject* walker = phystest::MakeShell("walker", {3, 0}, {0, 0});
  (void)area;
  (void)walker;
  GameObject* plate = phystest::MakeBox("plate", {0, 0}, {0.6f, 0.05f}, true);
  (void)plate;
  GameObject* shell = MakeShell("shell", {0, 0.2f}, {0, -kShellSpeed}, 0.03f, false);
  shell->AddComponent<ContactLog>();
  Steps(1);
  EXPECT_EQ(Journal(), (Lines{"area TriggerEnter walker", "walker TriggerEnter area", "plate TriggerEnter shell",
                              "shell TriggerEnter plate", "plate TriggerExit shell", "shell TriggerExit plate"}));

  Journal().clear();
  shell->SetActive(false);
  Steps(1);
  shell->GetTransform()->SetPosition({0, 5, 0});  // across the plate from where it was
  shell->SetActive(true);
  shell->GetComponent<Rigidbody2D>()->SetVelocity({0, kShellSpeed});
  Steps(2);
  EXPECT_TRUE(JournalOf("shell").empty());
  EXPECT_TRUE(JournalOf("plate").empty());
}

}  // namespace
