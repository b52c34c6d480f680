// Cost of one simulation frame (objects, scheduling and physics, no drawing)
// in a battle-sized scene: 300 objects with a per-frame component, 50 moving
// rigid bodies with solid colliders and child trigger plates, 30 trigger
// areas. Reported as a share of the 16.7 ms frame budget; the aim is a
// step under 0.5 ms.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <string>

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

namespace {

using namespace engine;

constexpr float kStep = 1.0f / 60.0f;
constexpr double kBudgetMs = 1000.0 / 60.0;

// A per-frame component doing a little work, like a tread mark fading.
struct Ticker : Component {
  float acc = 0.0f;
  void Update() override { acc += Time::deltaTime(); }
};

// Turns its body back when it leaves the play area, so the bodies keep meeting.
struct Bouncer : Component {
  Rigidbody2D* rb = nullptr;
  void Start() override { rb = GetComponent<Rigidbody2D>(); }
  void Update() override {
    const Vector3 p = GetTransform()->GetPosition();
    Vector2 v = rb->GetVelocity();
    if (std::fabs(p.x) > 3.5f) v.x = p.x > 0 ? -std::fabs(v.x) : std::fabs(v.x);
    if (std::fabs(p.y) > 4.5f) v.y = p.y > 0 ? -std::fabs(v.y) : std::fabs(v.y);
    rb->SetVelocity(v);
  }
  void OnTriggerEnter2D(Collider2D&) override { ++hits; }
  int hits = 0;
};

void BuildScene() {
  Runtime::Reset();
  Random::InitState(1);
  for (int i = 0; i < 300; ++i) {
    GameObject* go = GameObject::Create("mark" + std::to_string(i));
    go->GetTransform()->SetPosition({Random::Range(-3.5f, 3.5f), Random::Range(-4.5f, 4.5f), 0});
    go->AddComponent<Ticker>();
  }
  for (int i = 0; i < 50; ++i) {
    GameObject* tank = GameObject::Create("tank" + std::to_string(i));
    tank->GetTransform()->SetPosition({Random::Range(-3.0f, 3.0f), Random::Range(-4.0f, 4.0f), 0});
    auto* rb = tank->AddComponent<Rigidbody2D>();
    rb->SetFreezeRotation(true);
    rb->SetVelocity({Random::Range(-2.0f, 2.0f), Random::Range(-2.0f, 2.0f)});
    tank->AddComponent<BoxCollider2D>()->SetSize({0.4f, 0.5f});
    tank->AddComponent<Bouncer>();
    GameObject* plate = GameObject::Create("Armor", tank->GetTransform());
    plate->GetTransform()->SetLocalPosition({0, 0.3f, 0});
    auto* pc = plate->AddComponent<BoxCollider2D>();
    pc->SetSize({0.4f, 0.1f});
    pc->SetTrigger(true);
  }
  for (int i = 0; i < 30; ++i) {
    GameObject* area = GameObject::Create("area" + std::to_string(i));
    area->GetTransform()->SetPosition({Random::Range(-3.5f, 3.5f), Random::Range(-4.5f, 4.5f), 0});
    auto* c = area->AddComponent<CircleCollider2D>();
    c->SetRadius(0.3f);
    c->SetTrigger(true);
  }
  Runtime::StepFrame(kStep);
}

void BM_SimulationStep(benchmark::State& state) {
  BuildScene();
  const auto begin = std::chrono::steady_clock::now();
  for (auto _ : state) Runtime::StepFrame(kStep);
  const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - begin;
  const double perStepMs = spent.count() / static_cast<double>(state.iterations());
  state.counters["step_ms"] = perStepMs;
  state.counters["budget_percent"] = 100.0 * perStepMs / kBudgetMs;
  Runtime::Reset();
}
BENCHMARK(BM_SimulationStep)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
