// Cost of the heaviest campaign battle: the whole battle scene with the
// player's tank, four escorts, six enemy tanks and six vehicles fighting,
// and 30 shells in flight.
//   BM_BattleStep:  one simulation step of that battle (every component, the
//                   physics and the contacts).
//   BM_BattleFrame: drawing it with the software renderer (world and interface).
//   BM_BattleFrameGpu: drawing the same battle on the graphics card, as the
//                   window does (run under xvfb-run -a, or skipped), with the
//                   textures made per frame after the first ("uploads_per_frame")
//                   and the texture memory the battle holds ("texture_MB").
// Each reports "budget_%", the share of the 16.7 ms frame one step or one
// frame costs. Aims: a step under 3 %, a software frame under 25 %.
// Units are kept alive (their life topped up) and shells topped up to 30, so
// that every iteration measures the same full battle.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "battle/control/GameMngCtrl.h"
#include "battle/scenes/BattleScenes.h"
#include "battle/templates/EffectTemplates.h"
#include "battle/units/Tank.h"
#include "battle/weapons/Bullet.h"
#include "core/InheritData.h"
#include "core/UserStaticData.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/host/Host.h"
#include "engine/host/HostBootScene.h"
#include "engine/platform/GpuCanvas.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "tools/battleshots/ScriptedPlayer.h"

namespace {

constexpr double kFrameBudgetSeconds = 1.0 / 60.0;
constexpr const char* kStage = "Stage234";
constexpr int kEnemyTanks = 6;
constexpr int kVehicles = 6;
constexpr int kShells = 30;
constexpr int kLife = 1000000;

void ReportBudget(benchmark::State& state, double seconds) {
  state.counters["budget_%"] =
      benchmark::Counter(seconds / kFrameBudgetSeconds * 100.0, benchmark::Counter::kAvgIterations);
}

// The battle at full strength: every tank alive, six of each enemy kind, 30 shells.
class FullBattle {
 public:
  FullBattle() {
    engine::HostOptions options;
    options.headless = true;
    options.seed = 1;
    host = std::make_unique<engine::Host>(options);
    engine::Log::SetEcho(false);
    InheritData::Reset();
    UserStaticData::Reset();
    BattleScenes::PrepareDirectStart(kStage);
    std::vector<UserPanzerCustomData> owned(5);
    const int squad[] = {7, 10, 12, 19, 9};
    for (int i = 0; i < 5; ++i) owned[static_cast<std::size_t>(i)].PanzerNumber = squad[i];
    UserStaticData::SetUserPanzerData(owned);
    UserStaticData::SetCommandList({0, 1, 2, 3, 4});
    host->StartScene(kStage);
    engine::GameObject::Create("ScriptedPlayer")->AddComponent<battleshots::ScriptedPlayer>()->advances = false;
    host->StepFrame();
    gmc = engine::GameObject::Find("GameManager")->GetComponent<GameMngCtrl>();
    enemyShell = EffectTemplates::Shell(EffectTemplates::Side::Enemy);
    friendShell = EffectTemplates::Shell(EffectTemplates::Side::Friend);
    TopUp();
    host->RunSeconds(5.0f);  // in the thick of it, the start message gone
  }

  // Brings the battle back to full strength.
  void TopUp() {
    for (Tank* tank : engine::Object::FindObjectsOfType<Tank>()) tank->pData.NowHP = kLife;
    const std::vector<engine::GameObject*> enemies = engine::GameObject::FindGameObjectsWithTag(gmc->EnemyTag);
    for (std::size_t i = enemies.size(); i < kEnemyTanks && !enemies.empty(); ++i) {
      engine::GameObject* more =
          engine::Instantiate(GameMngCtrl::PanzerPrefabDic.at(Key(enemies.front())), {Lane(i), 3.5f, 0.0f}, 180.0f);
      more->SetTag(gmc->EnemyTag);
    }
    const std::string vehicleTag = "Vehicle0" + std::to_string(gmc->SubStage);
    const std::size_t vehicles = engine::GameObject::FindGameObjectsWithTag(vehicleTag).size();
    for (std::size_t i = vehicles; i < kVehicles; ++i) {
      engine::GameObject* truck =
          engine::Instantiate(GameMngCtrl::VehiclePrefabDic.at(static_cast<int>(i) + 1), {Lane(i), 1.2f, 0.0f}, 180.0f);
      truck->SetTag(vehicleTag);
    }
    gmc->FindEnemys();
    std::size_t shells = engine::Object::FindObjectsOfType<Bullet>().size();
    for (; shells < kShells; ++shells) {
      const bool down = engine::Random::Range(0, 2) == 0;
      const float x = engine::Random::Range(-2.3f, 2.3f);
      engine::Instantiate(down ? enemyShell : friendShell, {x, down ? 4.0f : -3.0f, 0.0f},
                          down ? 180.0f + engine::Random::Range(-15.0f, 15.0f) : engine::Random::Range(-15.0f, 15.0f));
    }
  }

  std::unique_ptr<engine::Host> host;
  GameMngCtrl* gmc = nullptr;
  engine::Template enemyShell;
  engine::Template friendShell;

 private:
  static float Lane(std::size_t i) { return -2.0f + 0.8f * static_cast<float>(i % 6); }
  // The table key of an enemy's template: the one whose name the clone carries.
  static int Key(engine::GameObject* enemy) {
    for (const auto& [key, t] : GameMngCtrl::PanzerPrefabDic)
      if (t && enemy->GetName() == t.GetName() + "(Clone)") return key;
    return GameMngCtrl::PanzerPrefabDic.begin()->first;
  }
};

// The video driver the benchmark was started with: the battle's headless host
// switches the process to SDL's dummy driver, on which no graphics card
// opens, and the benchmark library calls each benchmark more than once.
void RestoreStartVideoDriver() {
  static const char* const start = std::getenv("SDL_VIDEODRIVER");
  static const std::string driver = start ? start : "";
  if (driver.empty())
    unsetenv("SDL_VIDEODRIVER");
  else
    setenv("SDL_VIDEODRIVER", driver.c_str(), 1);
}

void BM_BattleFrameGpu(benchmark::State& state) {
  RestoreStartVideoDriver();
  std::string why;
  auto gpu = engine::GpuCanvas::Create(engine::kCanvasWidth, engine::kCanvasHeight, "", why);
  if (!gpu) {
    state.SkipWithError(("no graphics card to draw on (" + why + "); run under xvfb-run -a").c_str());
    return;
  }
  engine::HostBootScene::Register();
  BattleScenes::Register(engine::Host::kFirstScene);
  FullBattle battle;
  engine::DrawList list(engine::kCanvasWidth, engine::kCanvasHeight);
  engine::Renderer::BuildFrame(list);
  gpu->Draw(list);  // the first frame uploads every picture it shows
  gpu->Finish();
  const std::uint64_t uploadsBefore = gpu->Drawer().Stats().uploads;
  double total = 0;
  for (auto _ : state) {
    state.PauseTiming();
    battle.TopUp();
    battle.host->StepFrame();
    state.ResumeTiming();
    const auto t0 = std::chrono::steady_clock::now();
    engine::Renderer::BuildFrame(list);
    gpu->Draw(list);
    gpu->Finish();
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }
  ReportBudget(state, total);
  const engine::GpuStats& stats = gpu->Drawer().Stats();
  state.counters["uploads_first_frame"] = static_cast<double>(uploadsBefore);
  state.counters["uploads_per_frame"] =
      benchmark::Counter(static_cast<double>(stats.uploads - uploadsBefore), benchmark::Counter::kAvgIterations);
  state.counters["texture_MB"] = static_cast<double>(stats.textureBytes) / (1024.0 * 1024.0);
  state.SetLabel(gpu->DriverName());
  list.Reset();
}
BENCHMARK(BM_BattleFrameGpu)->Unit(benchmark::kMicrosecond);

void BM_BattleStep(benchmark::State& state) {
  engine::HostBootScene::Register();
  BattleScenes::Register(engine::Host::kFirstScene);
  FullBattle battle;
  double total = 0;
  for (auto _ : state) {
    state.PauseTiming();
    battle.TopUp();
    state.ResumeTiming();
    const auto t0 = std::chrono::steady_clock::now();
    battle.host->StepFrame();
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }
  ReportBudget(state, total);
  state.counters["objects"] = static_cast<double>(engine::Object::FindObjectsOfType<engine::Transform>().size());
}
BENCHMARK(BM_BattleStep)->Unit(benchmark::kMicrosecond);

void BM_BattleFrame(benchmark::State& state) {
  engine::HostBootScene::Register();
  BattleScenes::Register(engine::Host::kFirstScene);
  FullBattle battle;
  auto renderer = engine::Renderer::CreateSoftware();
  if (!renderer) {
    state.SkipWithError("no software renderer");
    return;
  }
  renderer->DrawFrame();  // warm the texture uploads and the text cache
  double total = 0;
  for (auto _ : state) {
    state.PauseTiming();
    battle.TopUp();
    battle.host->StepFrame();
    state.ResumeTiming();
    const auto t0 = std::chrono::steady_clock::now();
    renderer->DrawFrame();
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }
  ReportBudget(state, total);
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
