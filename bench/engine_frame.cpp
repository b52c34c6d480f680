// Cost of one engine frame on a battle-sized scene: 300 sprites (a full-screen
// ground, tanks with turrets, mines, shells, trees), 50 rigid bodies and 30
// triggers, plus the battle display.
//   BM_SimulationStep: one whole frame of game logic and physics (Runtime::StepFrame).
//   BM_SimulationStepWithShells: the same with 20 continuous (swept) shells in flight among the tanks and mines.
//   BM_SoftwareFrame:  drawing that scene with the software renderer, on its usual bands
//                      of threads (/1: on one thread, as before the bands).
//   BM_GpuFrame:       drawing the same scene on the graphics card, as the window does:
//                      building the list, drawing it, and waiting for the card to finish.
//   BM_ArtBattle*:     the same two ways for a battle in the game's own art (40 tanks with
//                      turrets, mines, shells, smoke, the display), the heaviest scene we have.
//   BM_MenuFrame:      drawing a tank list screen: 30 slots of labels and pictures in a scrolling list.
//   BM_AllSheetsOnGpu: every sprite sheet of the game uploaded at once, every page of each: "texture_MB"; then
//                      what the card keeps after drawing a battle frame, within its budget.
// Each frame reports "budget_%": the share of the 16.7 ms frame budget one step or
// one frame costs. Aims: a step under 0.5 ms (3 %), a software frame under 3.3 ms (20 %).
// The graphics card's frames report "uploads_per_frame" (textures made while
// drawing, after the first frame: 0 when every sheet is uploaded once) and
// the textures held. They need a display with OpenGL: run the benchmark under
// `xvfb-run -a` where there is none (Mesa then draws in software, on the CPU).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/base/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/GpuCanvas.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/internal/SoftwareCanvas.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Transform.h"
#include "engine/system/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
// The battle in the game's art that the drawing comparison test draws too.
#include "tests/support/CompareScenes.h"

namespace {

using namespace engine;

constexpr double kFrameBudgetSeconds = 1.0 / 60.0;
constexpr float kStep = 1.0f / 60.0f;

// A sprite of a plain picture with a darker middle, `w` x `h` pixels at 100 pixels per unit.
SpritePtr MakeSprite(const std::string& name, int w, int h, Color outer, Color inner) {
  Bitmap b(w, h, outer);
  b.FillRect(w / 4, h / 4, w / 2, h / 2, inner);
  SpriteDef def;
  def.name = name;
  def.texture = std::make_shared<Texture>("bench:" + name, std::move(b));
  def.rect = {0, 0, static_cast<float>(w), static_cast<float>(h)};
  return Sprite::Create(def);
}

// A battle screen: the sub-map's ground under everything, 50 tanks (hull with
// a rigid body, turret on a child), 30 mines (triggers), shells, trees and
// track marks, and the battle display over it. Moving tanks bounce inside walls.
void BuildBattleScene() {
  Runtime::Reset();
  GameObject* camObj = GameObject::Create("Main Camera");
  camObj->SetTag("MainCamera");
  camObj->AddComponent<Camera>()->orthographicSize = 5.0f;

  SpritePtr ground = MakeSprite("ground", 500, 1000, Color(0.5f, 0.45f, 0.35f), Color(0.45f, 0.42f, 0.3f));
  SpritePtr hull = MakeSprite("hull", 64, 32, Color(0.4f, 0.45f, 0.3f), Color(0.3f, 0.35f, 0.2f));
  SpritePtr turret = MakeSprite("turret", 40, 14, Color(0.35f, 0.4f, 0.25f), Color(0.2f, 0.2f, 0.2f));
  SpritePtr mine = MakeSprite("mine", 24, 24, Color(0.2f, 0.2f, 0.2f, 0.9f), Color(0.8f, 0.1f, 0.1f));
  SpritePtr shell = MakeSprite("shell", 10, 4, Color(0.9f, 0.8f, 0.2f), Color(1, 1, 1));
  SpritePtr tree = MakeSprite("tree", 48, 48, Color(0.1f, 0.4f, 0.1f, 0.8f), Color(0.05f, 0.3f, 0.05f));

  int sprites = 0;
  GameObject* map = GameObject::Create("Ground");
  map->AddComponent<SpriteRenderer>()->sprite = ground;
  ++sprites;

  // Walls around a 5 x 10 unit arena.
  struct Wall {
    float x, y, w, h;
  } walls[] = {{0, 5.5f, 6, 1}, {0, -5.5f, 6, 1}, {-3, 0, 1, 12}, {3, 0, 1, 12}};
  for (const Wall& w : walls) {
    GameObject* o = GameObject::Create("Wall");
    o->GetTransform()->SetPosition({w.x, w.y, 0});
    o->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);
    o->AddComponent<BoxCollider2D>()->SetSize({w.w, w.h});
  }
  // 50 moving tanks.
  for (int i = 0; i < 50; ++i) {
    GameObject* o = GameObject::Create("Tank" + std::to_string(i));
    o->GetTransform()->SetPosition(
        {-2.0f + 0.4f * static_cast<float>(i % 10), -4.0f + 0.8f * static_cast<float>(i / 10), 0});
    o->GetTransform()->SetRotation(static_cast<float>(i * 37 % 360));
    auto* body = o->AddComponent<Rigidbody2D>();
    body->SetVelocity({Random::Range(-2.0f, 2.0f), Random::Range(-2.0f, 2.0f)});
    o->AddComponent<BoxCollider2D>()->SetSize({0.3f, 0.15f});
    auto* sr = o->AddComponent<SpriteRenderer>();
    sr->sprite = hull;
    sr->sortingOrder = 2;
    GameObject* t = GameObject::Create("Turret", o->GetTransform());
    t->GetTransform()->SetLocalRotation(static_cast<float>(i * 11 % 90));
    auto* tsr = t->AddComponent<SpriteRenderer>();
    tsr->sprite = turret;
    tsr->sortingOrder = 3;
    sprites += 2;
  }
  // 30 mines: triggers.
  for (int i = 0; i < 30; ++i, ++sprites) {
    GameObject* o = GameObject::Create("Mine" + std::to_string(i));
    o->GetTransform()->SetPosition({-2.5f + 0.17f * static_cast<float>(i), Random::Range(-4.5f, 4.5f), 0});
    auto* c = o->AddComponent<CircleCollider2D>();
    c->SetRadius(0.12f);
    c->SetTrigger(true);
    auto* sr = o->AddComponent<SpriteRenderer>();
    sr->sprite = mine;
    sr->sortingOrder = 1;
  }
  // The rest: shells in flight, trees and track marks (no physics).
  for (int i = 0; sprites < 300; ++sprites, ++i) {
    GameObject* o = GameObject::Create("Deco");
    o->GetTransform()->SetPosition({Random::Range(-3.0f, 3.0f), Random::Range(-5.5f, 5.5f), 0});
    o->GetTransform()->SetRotation(Random::Range(0.0f, 360.0f));
    auto* sr = o->AddComponent<SpriteRenderer>();
    sr->sprite = i % 3 == 0 ? tree : shell;
    sr->sortingOrder = i % 3 == 0 ? 4 : 1;
  }

  // The battle display: names, shells left, life gauges, joystick, fire button.
  GameObject* canvas = UiFactory::CreateCanvas();
  UiFactory::CreateText(canvas, "PlayerName", UiRect::Centered(-200, 650, 300, 60), "Pz.Kpfw. IV", 32);
  UiFactory::CreateText(canvas, "EnemyName", UiRect::Centered(200, 650, 300, 60), "Т-34/76", 32);
  UiFactory::CreateText(canvas, "PlayerBulletsNum", UiRect::Centered(-200, 590, 200, 50), "87", 28);
  UiFactory::CreateText(canvas, "EnemyBulletsNum", UiRect::Centered(200, 590, 200, 50), "-", 28);
  UiFactory::CreateSlider(canvas, "PlayerLifeSlider", UiRect::Centered(-200, 540, 300, 24), 0, 100, 80, false);
  UiFactory::CreateSlider(canvas, "EnemyLifeSlider", UiRect::Centered(200, 540, 300, 24), 0, 100, 35, false);
  UiFactory::CreateFloatingJoystick(canvas, "Floating Joystick", UiRect::AnchoredAt({0, 0}, {0, 0}, {360, 500}));
  UiFactory::CreateButton(canvas, "FireButton", UiRect::Centered(250, -550, 160, 160), "Fire");

  // Let every Start run and the first contacts settle.
  for (int i = 0; i < 5; ++i) Runtime::StepFrame(kStep);
}

void ReportBudget(benchmark::State& state, double seconds) {
  state.counters["budget_%"] =
      benchmark::Counter(seconds / kFrameBudgetSeconds * 100.0, benchmark::Counter::kAvgIterations);
}

void BM_SimulationStep(benchmark::State& state) {
  BuildBattleScene();
  double total = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    Runtime::StepFrame(kStep);
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }
  ReportBudget(state, total);
  Runtime::Reset();
}
BENCHMARK(BM_SimulationStep)->Unit(benchmark::kMicrosecond);

// Steers a shell round a circle at a shell's speed, so that it stays in the arena.
class ShellOrbit : public Component {
 public:
  float angle = 0.0f;
  float turnRate = 9.0f;  // radians a second: 18 units a second on a circle of 2 units

 protected:
  void Update() override {
    angle += turnRate * kStep;
    GetComponent<Rigidbody2D>()->SetVelocity({-18.0f * std::sin(angle), 18.0f * std::cos(angle)});
  }
};

void BM_SimulationStepWithShells(benchmark::State& state) {
  BuildBattleScene();
  for (int i = 0; i < 20; ++i) {
    GameObject* o = GameObject::Create("Bullet");
    const float a = static_cast<float>(i) * 0.314f;
    o->GetTransform()->SetPosition({2.0f * std::cos(a) - 1.0f + 0.1f * static_cast<float>(i % 3),
                                    2.0f * std::sin(a) + 0.2f * static_cast<float>(i % 5) - 0.5f, 0});
    auto* rb = o->AddComponent<Rigidbody2D>();
    rb->SetContinuous(true);
    auto* c = o->AddComponent<CircleCollider2D>();
    c->SetRadius(0.04f);
    c->SetTrigger(true);
    o->AddComponent<ShellOrbit>()->angle = a;
  }
  for (int i = 0; i < 5; ++i) Runtime::StepFrame(kStep);
  double total = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    Runtime::StepFrame(kStep);
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }
  ReportBudget(state, total);
  Runtime::Reset();
}
BENCHMARK(BM_SimulationStepWithShells)->Unit(benchmark::kMicrosecond);

// Draws the scene that `build` makes with the software renderer, once per
// iteration, in `bands` bands (0: the renderer's usual number).
void MeasureSoftwareFrames(benchmark::State& state, void (*build)(), int bands = 0) {
  build();
  auto renderer = bands > 0 ? Renderer::CreateSoftware(bands) : Renderer::CreateSoftware();
  if (!renderer) {
    state.SkipWithError("no software renderer");
    return;
  }
  renderer->DrawFrame();  // warm the texture uploads and the text cache
  double total = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    renderer->DrawFrame();
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }
  ReportBudget(state, total);
  state.counters["bands"] = bands > 0 ? bands : SoftwareCanvas::DefaultBands();
  renderer.reset();
  Runtime::Reset();
}

void ReportTextures(benchmark::State& state, const GpuStats& stats) {
  state.counters["textures"] = static_cast<double>(stats.textures);
  state.counters["texture_MB"] = static_cast<double>(stats.textureBytes) / (1024.0 * 1024.0);
}

// Draws the scene that `build` makes on the graphics card, once per
// iteration: the list built from the scene, drawn into a canvas-sized
// target, and the card waited for, as a frame of the window costs.
void MeasureGpuFrames(benchmark::State& state, void (*build)()) {
  std::string why;
  auto gpu = GpuCanvas::Create(kCanvasWidth, kCanvasHeight, "", why);
  if (!gpu) {
    state.SkipWithError(("no graphics card to draw on (" + why + "); run under xvfb-run -a").c_str());
    return;
  }
  build();
  DrawList list(kCanvasWidth, kCanvasHeight);
  Renderer::BuildFrame(list);
  gpu->Draw(list);  // the first frame uploads every picture it shows
  gpu->Finish();
  const std::uint64_t uploadsBefore = gpu->Drawer().Stats().uploads;
  double total = 0;
  std::uint64_t batches = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    Renderer::BuildFrame(list);
    gpu->Draw(list);
    gpu->Finish();
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    batches += gpu->Drawer().Stats().batches;
  }
  ReportBudget(state, total);
  const GpuStats& stats = gpu->Drawer().Stats();
  state.counters["uploads_first_frame"] = static_cast<double>(uploadsBefore);
  state.counters["uploads_per_frame"] =
      benchmark::Counter(static_cast<double>(stats.uploads - uploadsBefore), benchmark::Counter::kAvgIterations);
  state.counters["batches_per_frame"] =
      benchmark::Counter(static_cast<double>(batches), benchmark::Counter::kAvgIterations);
  state.counters["commands"] = static_cast<double>(list.Commands().size());
  ReportTextures(state, stats);
  state.SetLabel(gpu->DriverName());
  list.Reset();
  gpu.reset();
  Runtime::Reset();
}

void BM_SoftwareFrame(benchmark::State& state) {
  MeasureSoftwareFrames(state, BuildBattleScene, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_SoftwareFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_GpuFrame(benchmark::State& state) { MeasureGpuFrames(state, BuildBattleScene); }
BENCHMARK(BM_GpuFrame)->Unit(benchmark::kMicrosecond);

void BuildArtBattle() { comparescenes::BuildBattle(); }

void BM_ArtBattleSoftware(benchmark::State& state) {
  MeasureSoftwareFrames(state, BuildArtBattle, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_ArtBattleSoftware)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_ArtBattleGpu(benchmark::State& state) { MeasureGpuFrames(state, BuildArtBattle); }
BENCHMARK(BM_ArtBattleGpu)->Unit(benchmark::kMicrosecond);

// Every sheet and picture of the game's assets uploaded at once, as if every
// screen and battle had been visited: what the card must hold at most.
void BM_AllSheetsOnGpu(benchmark::State& state) {
  std::string why;
  auto gpu = GpuCanvas::Create(kCanvasWidth, kCanvasHeight, "", why);
  if (!gpu) {
    state.SkipWithError(("no graphics card to draw on (" + why + "); run under xvfb-run -a").c_str());
    return;
  }
  // Resource paths of every picture under the asset roots, sorted so that the run is the same each time.
  std::vector<std::string> paths;
  for (const std::string& root : Resources::Roots()) {
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(root, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
      if (it->path().extension() != ".png") continue;
      std::string path = std::filesystem::relative(it->path(), root).replace_extension().generic_string();
      paths.push_back(path);
    }
  }
  std::sort(paths.begin(), paths.end());
  paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
  std::vector<TexturePtr> held;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    for (const std::string& path : paths)
      if (TexturePtr t = TextureCache::Get(path)) {
        gpu->Drawer().Upload(t);
        held.push_back(std::move(t));
      }
    gpu->Finish();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
  }
  state.counters["pictures"] = static_cast<double>(held.size());
  state.counters["refused"] = static_cast<double>(gpu->Drawer().Stats().failedUploads);
  ReportTextures(state, gpu->Drawer().Stats());
  // Then a battle is drawn: the card keeps what it draws, and of the rest only what the budget allows.
  comparescenes::BuildBattle();
  DrawList list(kCanvasWidth, kCanvasHeight);
  Renderer::BuildFrame(list);
  gpu->Draw(list);
  state.counters["MB_after_a_battle_frame"] =
      static_cast<double>(gpu->Drawer().Stats().textureBytes) / (1024.0 * 1024.0);
  state.counters["budget_MB"] = static_cast<double>(GpuDrawer::kTextureBudgetBytes) / (1024.0 * 1024.0);
  list.Reset();
  Runtime::Reset();
  held.clear();
  TextureCache::Clear();
}
BENCHMARK(BM_AllSheetsOnGpu)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// A shop-like screen: header, a list of 30 slots (name, summary, price, picture, marker), a dialog closed.
void BuildMenuScene() {
  Runtime::Reset();
  GameObject* canvas = UiFactory::CreateCanvas();
  UiFactory::CreateImage(canvas, "Background", UiRect::Fill(), nullptr, Color(0.2f, 0.22f, 0.18f));
  UiFactory::CreateText(canvas, "TextDataPoint", UiRect::Centered(-150, 660, 300, 60), "1,234,567", 36);
  UiFactory::CreateText(canvas, "TextDataTecLvl", UiRect::Centered(150, 660, 300, 60), "185", 36);
  SpritePtr side = MakeSprite("side", 128, 64, Color(0.4f, 0.45f, 0.3f, 1), Color(0.2f, 0.2f, 0.2f, 1));
  ScrollRect* list = UiFactory::CreateScrollView(canvas, "List", UiRect::Centered(0, -60, 700, 1200), 30 * 150.0f);
  for (int k = 1; k <= 30; ++k) {
    char name[32];
    std::snprintf(name, sizeof name, "PanzerButton%02d", k);
    UiRect r = UiRect::AnchoredAt({0.5f, 1}, {0, -150.0f * static_cast<float>(k - 1)}, {680, 140});
    GameObject* slot = UiFactory::CreateButton(list->GetContent()->GetGameObject(), name, r, "")->GetGameObject();
    UiFactory::CreateText(slot, "TextName", UiRect::Centered(80, 40, 420, 50), "Pz.Kpfw. IV Ausf. H", 30,
                          TextAnchor::MiddleLeft);
    UiFactory::CreateText(slot, "TextSpec", UiRect::Centered(80, 0, 420, 40), "HP 420  Pen 110  Spd 38.0", 24,
                          TextAnchor::MiddleLeft);
    UiFactory::CreateText(slot, "TextPrice", UiRect::Centered(80, -40, 420, 40), "13,500P", 26,
                          TextAnchor::MiddleRight);
    UiFactory::CreateImage(slot, "Image", UiRect::Centered(-230, 0, 200, 100), side);
    UiFactory::CreateImage(slot, "CheckImage", UiRect::Centered(300, 40, 40, 40), nullptr, Color::Red());
  }
  UiFactory::CreateDialog(canvas, "OKDialog", "Purchased!");
  Runtime::StepFrame(kStep);
}

void BM_MenuFrame(benchmark::State& state) { MeasureSoftwareFrames(state, BuildMenuScene); }
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
