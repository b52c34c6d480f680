// The orderings a battle relies on, in one small battle: units made by the
// controller see the values written after their creation, and a unit
// destroyed in a contact is gone before the controller next looks by tag.

#include "PhysicsTestSupport.h"
#include "engine/scene/Template.h"

using namespace engine;
using PhysicsTest = coretest::CoreTest;

namespace {

struct Controller;

struct Unit : Component {
  int customNum = -1;
  int numAtStart = -2;
  void Start() override { numAtStart = customNum; }
};

struct Plate : Component {
  Handle<Controller> gmc;
  void OnTriggerEnter2D(Collider2D& other) override;
};

struct Controller : Component {
  Template enemy;
  std::vector<Handle<Unit>> units;
  bool listUpdate = false;
  std::vector<std::size_t> countsSeen;  // enemies found after each kill
  void Start() override {
    for (int i = 0; i < 3; ++i) {
      GameObject* go = Instantiate(enemy, Vector3{static_cast<float>(i) * 2.0f, 0, 0}, 180.0f);
      go->SetTag("Enemy01");
      Unit* u = go->GetComponent<Unit>();
      u->customNum = 100 + i;  // written after creation, read by the unit's own set-up
      units.emplace_back(u);
    }
  }
  void Update() override {
    if (!listUpdate) return;
    listUpdate = false;
    countsSeen.push_back(GameObject::FindGameObjectsWithTag("Enemy01").size());
  }
};

void Plate::OnTriggerEnter2D(Collider2D& other) {
  if (!other.CompareTag("PlayerBullets") || !gmc) return;
  gmc->listUpdate = true;
  Destroy(GetTransform()->GetParent()->GetGameObject());
  Destroy(other.GetGameObject());
}

TEST_F(PhysicsTest, BattleOrderingsHold) {
  GameObject* manager = GameObject::Create("GameManager");
  auto* gmc = manager->AddComponent<Controller>();
  const Handle<Controller> gmcHandle(gmc);
  gmc->enemy = Template("Prefabs/Enemy", [gmcHandle](GameObject& root) {
    root.AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    root.AddComponent<Unit>();
    GameObject* plate = GameObject::Create("FrontArmor", root.GetTransform());
    plate->SetTag("Armor");
    plate->GetTransform()->SetLocalPosition({0, 0.4f, 0});
    auto* c = plate->AddComponent<BoxCollider2D>();
    c->SetSize({0.6f, 0.2f});
    c->SetTrigger(true);
    plate->AddComponent<Plate>()->gmc = gmcHandle;
  });
  Runtime::StepFrame(phystest::kStep);
  ASSERT_EQ(gmc->units.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(gmc->units[static_cast<std::size_t>(i)]->numAtStart, 100 + i);
  EXPECT_EQ(gmc->units[0]->GetGameObject()->GetName(), "Enemy(Clone)");

  // Turned 180 degrees, the front plate faces down, at y = -0.4. A player's shell flies up into the middle tank.
  GameObject* shell = phystest::MakeShell("shell", {2, -3}, {0, 12});
  shell->SetTag("PlayerBullets");
  for (int i = 0; i < 60 && gmc->countsSeen.empty(); ++i) Runtime::StepFrame(phystest::kStep);
  ASSERT_EQ(gmc->countsSeen.size(), 1u);
  EXPECT_EQ(gmc->countsSeen[0], 2u);  // the destroyed tank is not counted
  EXPECT_FALSE(gmc->units[1]);
  EXPECT_TRUE(gmc->units[0]);
  EXPECT_EQ(GameObject::Find("shell"), nullptr);
}

}  // namespace
