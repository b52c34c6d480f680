// battle_audit: plays the campaign, event and battlefield battles of the four
// countries headless and seeded with the scripted player and a squad a player
// could have at that point, and prints one line per battle: won or lost, the
// game time, the kills and what ended it. README.md beside this file says how
// to run it and how to read its lines.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "battle/control/GameMngCtrl.h"
#include "battle/control/GameMngCtrlDG.h"
#include "battle/scenes/BattleScenes.h"
#include "battle/units/Enemy.h"
#include "battle/units/Player.h"
#include "battle/units/Tank.h"
#include "core/InheritData.h"
#include "core/UserStaticData.h"
#include "data/PanzerDataManager.h"
#include "data/StageDataManager.h"
#include "engine/base/Log.h"
#include "engine/host/Host.h"
#include "engine/host/HostBootScene.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "screens/common/CommandLayout.h"
#include "screens/event/DispEventManager.h"
#include "tests/support/GameReset.h"
#include "tools/battleaudit/AuditPlayer.h"

namespace {

using CountryType = InheritData::CountryType;
using Mode = InheritData::ModeType;

// The highest technology level a profile reaches: 10 at the start and one
// per campaign stage.
constexpr int HighestReachableLevel = 10 + BattleScenes::CampaignStages;
// The level of the last stage of the war: the whole war's shop is open.
constexpr int EndOfWarLevel = 10 + StageDataManager::FirstColdWarStage - 1;
// Most upgrade steps of one counter on the strengthening screen.
constexpr int MostUpgradeSteps = 10;

struct Settings {
  std::vector<CountryType> countries;
  std::vector<std::string> kinds;  // "campaign", "event", "battlefield"
  int first = 1;
  int last = BattleScenes::CampaignStages;
  unsigned seed = 1;
  float minutes = 5.0f;        // game time cap of one battle
  float stuckSeconds = 60.0f;  // nothing happens this long: stuck
  int upgrades = 0;            // steps on every counter of every squad tank
  int retries = 0;             // more tries of a battle not won: fully upgraded, then other seeds
  std::string shots;           // folder for a picture of each battle not won
  bool compare = false;        // print the squad's and the enemies' figures instead of playing
};

struct Battle {
  CountryType country;
  std::string kind;
  std::string scene;
  Mode mode;
  int stage;  // the stage in its list (campaign stage, event stage, battlefield)
  int event;  // 1 to 3 for an event, else 0
  int level;  // technology level the squad is chosen at
};

struct Outcome {
  std::string result;  // WON, LOST, STUCK, CAP, ERROR
  float seconds = 0.0f;
  int kills = 0;
  std::string cause;
  std::string detail;
};

const char* CountryName(CountryType c) { return InheritData::CountryTypeName(c); }

using test_support::ResetGame;

// The squad: the shop's best tank at the level (the dearest on offer, a
// tank or a tank destroyer, within the stage's weight limit), five times;
// a limited model is bought once and the next best fills the other slots.
std::vector<int> ChooseSquad(int level, StageData::LimitCode limit, int slots) {
  std::vector<PanzerDataManager::Row> offer;
  for (const PanzerDataManager::Row& row : *PanzerDataManager::GetPanzerDataList()) {
    if (row->TecLvl > level || row->TecLvlLow <= level) continue;
    if (row->PanzerType != PanzerData::TankType::Panzer && row->PanzerType != PanzerData::TankType::Jagdpanzer)
      continue;
    if (CommandLayout::IsOverweight(limit, row->Weight)) continue;
    offer.push_back(row);
  }
  // Only the player list is sold: its rows come first in build order.
  const std::vector<int> sold = PanzerDataManager::PlayerListNumbers(UserStaticData::UseCountryType);
  offer.erase(std::remove_if(offer.begin(), offer.end(),
                             [&sold](const PanzerDataManager::Row& row) {
                               return std::find(sold.begin(), sold.end(), row->PanzerNumber) == sold.end();
                             }),
              offer.end());
  std::stable_sort(offer.begin(), offer.end(), [](const PanzerDataManager::Row& a, const PanzerDataManager::Row& b) {
    return a->Price != b->Price ? a->Price > b->Price : a->TecLvl > b->TecLvl;
  });
  std::vector<int> squad;
  for (const PanzerDataManager::Row& row : offer) {
    const int copies = row->Limited ? 1 : slots;
    for (int i = 0; i < copies && static_cast<int>(squad.size()) < slots; ++i) squad.push_back(row->PanzerNumber);
    if (static_cast<int>(squad.size()) >= slots) break;
  }
  return squad;
}

std::string SquadText(const std::vector<int>& squad) {
  std::string out;
  std::size_t i = 0;
  while (i < squad.size()) {
    std::size_t j = i;
    while (j < squad.size() && squad[j] == squad[i]) ++j;
    if (!out.empty()) out += " + ";
    out += std::to_string(j - i) + "x " + PanzerDataManager::GetPanzerData(squad[i])->Abbreviation;
    i = j;
  }
  return out.empty() ? "none" : out;
}

GameMngCtrl* Controller() {
  engine::GameObject* manager = engine::GameObject::Find("GameManager");
  return manager != nullptr ? manager->GetComponent<GameMngCtrl>() : nullptr;
}

// What changes while a battle goes on: hit points, units, kills, sub-map and wave.
// bestY is the furthest the player's tank has come up the map.
std::string ProgressSignature(const GameMngCtrl& gmc, float bestY) {
  std::ostringstream s;
  long hp = 0;
  int tanks = 0;
  for (Tank* tank : engine::Object::FindObjectsOfType<Tank>()) {
    hp += tank->pData.NowHP;
    ++tanks;
  }
  s << hp << '/' << tanks << '/' << InheritData::DefeatCnt << '/' << gmc.SubStage;
  if (const auto* dg = dynamic_cast<const GameMngCtrlDG*>(&gmc)) s << '/' << dg->waveNum;
  // On the way to the exit, ground gained up the map counts too.
  if (gmc.GameStop) s << '/' << static_cast<int>(std::floor(bestY * 2.0f));
  return s.str();
}

std::string Fixed(float v, int decimals) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  return buf;
}

// Where the battle stands: sub-map or wave, the player's tank, the enemies left.
std::string Situation(GameMngCtrl& gmc) {
  std::ostringstream s;
  if (auto* dg = dynamic_cast<GameMngCtrlDG*>(&gmc)) {
    s << "wave " << dg->waveNum << "/" << dg->WaveCount();
    if (dg->BaseExists) s << (dg->FindCommandBases() ? ", trucks left" : ", trucks lost");
  } else {
    s << "map " << gmc.SubStage << "/" << gmc.FinalSubStage;
  }
  if (Player* p = gmc.p1.Get()) {
    const engine::Vector3 pos = p->GetTransform()->GetPosition();
    s << "; player hp " << p->pData.NowHP << "/" << p->pData.MaxHP << " rounds " << p->pData.NowBulletNum << " at ("
      << Fixed(pos.x, 1) << "," << Fixed(pos.y, 1) << ")";
  } else {
    s << "; player gone";
  }
  std::vector<Enemy*> enemies = engine::Object::FindObjectsOfType<Enemy>();
  s << "; " << enemies.size() << " enemy tanks";
  int shown = 0;
  for (Enemy* e : enemies) {
    if (shown++ == 4) {
      s << " ...";
      break;
    }
    const engine::Vector3 pos = e->GetTransform()->GetPosition();
    s << (shown == 1 ? ": " : ", ") << e->GetGameObject()->GetName() << " hp " << e->pData.NowHP << " at ("
      << Fixed(pos.x, 1) << "," << Fixed(pos.y, 1) << ")";
  }
  return s.str();
}

// Log lines that tell of a failure in a battle component or the engine.
int FailureLineCount(std::string& first) {
  static const char* const prefixes[] = {"GameMngCtrl:", "GameMngCtrlDG:", "GameMngCtrlBf:", "Player:",
                                         "Enemy:",       "Friend:",        "engine:",        "no tank template"};
  int n = 0;
  for (const std::string& line : engine::Log::Lines()) {
    for (const char* prefix : prefixes) {
      if (line.find(prefix) != std::string::npos) {
        if (n++ == 0) first = line;
        break;
      }
    }
  }
  return n;
}

// One battle with the settings' seed and upgrades; a picture of a battle not
// won goes to the settings' shots folder, its name ending in shotSuffix.
Outcome Play(const Settings& settings, const Battle& battle, std::string& squadText, const std::string& shotSuffix) {
  Outcome out;
  engine::HostOptions options;
  options.headless = true;
  options.seed = settings.seed;
  engine::Host host(options);
  engine::Log::SetEcho(false);
  ResetGame();
  const std::string suffix = UserStaticData::CountrySuffix(battle.country);
  host.SetPref("SelectCountry", 1);
  host.SetPref("UseCountryType", static_cast<int>(battle.country));
  host.SetPref("TutorialLevel", 5);
  host.SetPref("TechnologyLevel" + suffix, battle.level);
  if (battle.mode == Mode::Campaign) host.SetPref("ClearStage" + suffix, battle.stage - 1);
  InheritData::Mode = battle.mode;
  try {
    BattleScenes::PrepareDirectStart(battle.scene);
  } catch (const std::exception& e) {
    out.result = "ERROR";
    out.cause = "no start";
    out.detail = e.what();
    return out;
  }
  const auto record = StageDataManager::GetStageData(battle.stage);
  const int slots = battle.mode == Mode::Battlefield ? 1 : UserStaticData::CommandSlots;
  const std::vector<int> squad = ChooseSquad(battle.level, record->Limit, slots);
  squadText = SquadText(squad);
  std::vector<UserPanzerCustomData> owned;
  std::vector<int> command;
  for (int number : squad) {
    UserPanzerCustomData tank;
    tank.PanzerNumber = number;
    const int n = settings.upgrades;
    tank.MaxHPAdd = tank.PenetratingPowerAdd = tank.DamageAdd = tank.TurretSpeedAdd = n;
    tank.FwSpeedAdd = tank.BkSpeedAdd = tank.PivotTurnSpeedAdd = n;
    tank.FrontArmorAdd = tank.SideArmorAdd = tank.RearArmorAdd = n;
    command.push_back(static_cast<int>(owned.size()));
    owned.push_back(tank);
  }
  while (static_cast<int>(command.size()) < UserStaticData::CommandSlots) command.push_back(UserStaticData::EmptySlot);
  UserStaticData::SetUserPanzerData(owned);
  UserStaticData::SetCommandList(command);
  if (battle.mode == Mode::Battlefield) InheritData::CmdPanzer = 0;
  if (squad.empty()) {
    out.result = "ERROR";
    out.cause = "no tank on offer";
    return out;
  }
  if (!host.StartScene(battle.scene)) {
    out.result = "ERROR";
    out.cause = "scene did not start";
    return out;
  }
  engine::GameObject* driver = engine::GameObject::Create("ScriptedPlayer");
  engine::DontDestroyOnLoad(driver);
  driver->AddComponent<battleaudit::AuditPlayer>();

  // The cap is for three sub-maps: a battlefield of nine gets three times as long.
  const float subMaps = battle.mode == Mode::Battlefield ? 9.0f : 3.0f;
  const int cap = static_cast<int>(settings.minutes * subMaps / 3.0f * 60.0f * engine::Host::kStepsPerSecond);
  const int stuckFrames = static_cast<int>(settings.stuckSeconds * engine::Host::kStepsPerSecond);
  std::string signature;
  float bestY = -1000.0f;
  int lastChange = 0;
  int frame = 0;
  int endFrame = -1;
  std::string endText;
  std::string situation;
  for (; frame < cap && host.ActiveScene() == battle.scene; ++frame) {
    host.StepFrame();
    if (host.ActiveScene() != battle.scene) break;
    GameMngCtrl* gmc = Controller();
    if (gmc == nullptr) continue;
    if (endFrame < 0) {
      const engine::Text* label = gmc->GameOverText.Get();
      if (label != nullptr && label->IsEnabled() && !label->text.empty()) {
        endFrame = frame;
        endText = label->text;
        situation = Situation(*gmc);
        out.kills = InheritData::DefeatCnt;
        if (!settings.shots.empty() && endText != "MISSION COMPLETE") {
          host.SaveScreenshot(settings.shots + "/" + CountryName(battle.country) + "-" + battle.scene +
                              (battle.event ? "-e" + std::to_string(battle.event) : "") + shotSuffix + ".png");
        }
      }
    }
    if (endFrame >= 0) continue;
    if (Player* p = gmc->p1.Get()) bestY = std::max(bestY, p->GetTransform()->GetPosition().y);
    const std::string now = ProgressSignature(*gmc, bestY);
    if (now != signature) {
      signature = now;
      lastChange = frame;
    } else if (frame - lastChange >= stuckFrames) {
      break;
    }
  }
  GameMngCtrl* gmc = Controller();
  if (endFrame >= 0) {
    out.seconds = static_cast<float>(endFrame) / engine::Host::kStepsPerSecond;
    out.result = endText == "MISSION COMPLETE" ? "WON" : "LOST";
    if (endText == "MISSION FAILED") {
      out.cause = situation.find("trucks lost") != std::string::npos ? "trucks lost" : "player destroyed";
    } else if (endText == "OUT OF AMMO") {
      out.cause = "out of rounds";
    } else if (endText == "TIME OVER") {
      out.cause = "time";
    } else {
      out.cause = endText == "MISSION COMPLETE" ? "cleared" : endText;
    }
    out.detail = situation;
  } else {
    out.seconds = static_cast<float>(frame) / engine::Host::kStepsPerSecond;
    out.kills = InheritData::DefeatCnt;
    out.result = frame >= cap ? "CAP" : "STUCK";
    out.cause = frame >= cap ? "frame cap" : "nothing happened for " + Fixed(settings.stuckSeconds, 0) + " s";
    if (host.ActiveScene() != battle.scene) {
      out.result = "ERROR";
      out.cause = "left the battle without an end message";
    }
    if (gmc != nullptr) out.detail = Situation(*gmc);
    if (!settings.shots.empty()) {
      host.SaveScreenshot(settings.shots + "/" + CountryName(battle.country) + "-" + battle.scene +
                          (battle.event ? "-e" + std::to_string(battle.event) : "") + shotSuffix + ".png");
    }
  }
  std::string firstFailure;
  const int failures = FailureLineCount(firstFailure);
  if (failures > 0) out.detail += "; " + std::to_string(failures) + " failure lines, first: " + firstFailure;
  if (host.ProblemCount() > 0) out.detail += "; engine problems: " + host.Problems().front();
  return out;
}

std::string Figures(int number) {
  const PanzerDataManager::Row row = PanzerDataManager::GetPanzerData(number);
  std::ostringstream s;
  s << row->Abbreviation << " (hp " << row->MaxHP << ", pen " << row->PenetratingPower << ", dmg " << row->Damage
    << ", armour " << row->FrontArmor << "/" << row->SideArmor << "/" << row->RearArmor << ", speed "
    << Fixed(row->FwSpeed * 1000.0f, 1) << ", reload " << Fixed(row->LoadTime, 1) << ")";
  return s.str();
}

// The squad's tank beside the enemy types of the stage, as the catalogue gives them.
void Compare(const Battle& battle) {
  engine::Host host;
  engine::Log::SetEcho(false);
  ResetGame();
  host.SetPref("UseCountryType", static_cast<int>(battle.country));
  InheritData::Mode = battle.mode;
  BattleScenes::PrepareDirectStart(battle.scene);
  const auto record = StageDataManager::GetStageData(battle.stage);
  const std::vector<int> squad = ChooseSquad(battle.level, record->Limit, 1);
  std::string enemies;
  for (int slot = 1; slot <= 6; ++slot) {
    const int number = record->EnemyNumber(slot);
    if (number == StageData::NoPanzer) continue;
    try {
      enemies += (enemies.empty() ? "" : "; ") + Figures(number);
    } catch (const std::exception&) {
      enemies += (enemies.empty() ? "" : "; ") + std::to_string(number) + " (no row)";
    }
  }
  std::printf("%s\t%s\t%d\t%s\t%d\t%s\t%s\n", CountryName(battle.country), battle.kind.c_str(), battle.event,
              battle.scene.c_str(), battle.level, squad.empty() ? "none" : Figures(squad.front()).c_str(),
              enemies.c_str());
}

std::vector<Battle> Battles(const Settings& settings) {
  std::vector<Battle> list;
  for (CountryType country : settings.countries) {
    for (const std::string& kind : settings.kinds) {
      if (kind == "campaign") {
        for (int s = settings.first; s <= std::min(settings.last, BattleScenes::CampaignStages); ++s) {
          char scene[24];
          std::snprintf(scene, sizeof scene, "Stage%03d", s);
          // The level at which the stage is first played: one per stage cleared before it.
          list.push_back({country, kind, scene, Mode::Campaign, s, 0, 10 + s - 1});
        }
      } else if (kind == "event") {
        const Mode modes[] = {Mode::Event1, Mode::Event2, Mode::Event3};
        for (int k = 1; k <= DispEventManager::EventCount; ++k) {
          const auto info = DispEventManager::Event(country, k);
          if (!info) continue;
          // The lowest level at which the event opens, or the highest a
          // profile reaches when the event opens above it.
          const int level = std::min(info->lowestLevel, HighestReachableLevel);
          for (int s = 1; s <= BattleScenes::EventStages; ++s) {
            char scene[24];
            std::snprintf(scene, sizeof scene, "EventStage%03d", s);
            list.push_back({country, kind, scene, modes[k - 1], s, k, level});
          }
        }
      } else if (kind == "battlefield") {
        for (int b = 1; b <= BattleScenes::Battlefields; ++b) {
          char scene[24];
          std::snprintf(scene, sizeof scene, "Battlefield%03d", b);
          // Battlefields are open all along: the war's ones with the whole
          // war's shop, the cold war's with everything.
          const int level = b < StageDataManager::FirstColdWarBattlefield ? EndOfWarLevel : HighestReachableLevel;
          list.push_back({country, kind, scene, Mode::Battlefield, b, 0, level});
        }
      }
    }
  }
  return list;
}

bool ParseCountry(const std::string& name, std::vector<CountryType>& out) {
  const CountryType all[] = {CountryType::Germany, CountryType::UK, CountryType::USSR, CountryType::USA};
  for (CountryType c : all) {
    if (name == "all" || name == CountryName(c)) out.push_back(c);
  }
  return !out.empty();
}

int Usage() {
  std::fprintf(stderr,
               "usage: battle_audit [--country Germany|UK|USSR|USA|all] [--kind campaign|event|battlefield|all]\n"
               "                    [--first N] [--last N] [--seed N] [--minutes M] [--stuck S]\n"
               "                    [--upgrades N] [--retries N] [--shots DIR] [--compare yes]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  Settings settings;
  std::string country = "all";
  std::string kind = "all";
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) return Usage();
    const std::string value = argv[++i];
    if (arg == "--country") {
      country = value;
    } else if (arg == "--kind") {
      kind = value;
    } else if (arg == "--first") {
      settings.first = std::atoi(value.c_str());
    } else if (arg == "--last") {
      settings.last = std::atoi(value.c_str());
    } else if (arg == "--seed") {
      settings.seed = static_cast<unsigned>(std::strtoul(value.c_str(), nullptr, 10));
    } else if (arg == "--minutes") {
      settings.minutes = std::strtof(value.c_str(), nullptr);
    } else if (arg == "--stuck") {
      settings.stuckSeconds = std::strtof(value.c_str(), nullptr);
    } else if (arg == "--upgrades") {
      settings.upgrades = std::clamp(std::atoi(value.c_str()), 0, MostUpgradeSteps);
    } else if (arg == "--retries") {
      settings.retries = std::max(0, std::atoi(value.c_str()));
    } else if (arg == "--compare") {
      settings.compare = value == "1" || value == "yes";
    } else if (arg == "--shots") {
      settings.shots = value;
    } else {
      return Usage();
    }
  }
  if (!ParseCountry(country, settings.countries)) return Usage();
  if (kind == "all") {
    settings.kinds = {"campaign", "event", "battlefield"};
  } else if (kind == "campaign" || kind == "event" || kind == "battlefield") {
    settings.kinds = {kind};
  } else {
    return Usage();
  }
  engine::HostBootScene::Register();
  BattleScenes::Register(engine::Host::kFirstScene);
  if (settings.compare) {
    std::printf("country\tkind\tevent\tscene\tlevel\tsquad tank\tenemy types\n");
    for (const Battle& battle : Battles(settings)) Compare(battle);
    return 0;
  }
  std::printf("country\tkind\tevent\tscene\tlevel\tsquad\tresult\ttime_s\tkills\tcause\tdetail\tretry\n");
  int won = 0;
  int wonOnRetry = 0;
  int total = 0;
  for (const Battle& battle : Battles(settings)) {
    std::string squad;
    const Outcome out = Play(settings, battle, squad, "");
    ++total;
    if (out.result == "WON") ++won;
    // A battle not won is tried again with every squad tank fully
    // strengthened, first on the same seed, then on the next ones.
    std::string retry = "-";
    if (out.result != "WON" && out.result != "ERROR" && settings.retries > 0) {
      std::string causes;
      retry.clear();
      for (int k = 1; k <= settings.retries && retry.empty(); ++k) {
        Settings again = settings;
        again.upgrades = MostUpgradeSteps;
        again.seed = settings.seed + static_cast<unsigned>(k - 1);
        std::string ignored;
        const bool last = k == settings.retries;
        const Outcome next = Play(again, battle, ignored, last ? "-retry" : "");
        if (next.result == "WON") {
          retry = "won on retry " + std::to_string(k) + " (+" + std::to_string(again.upgrades) + ", seed " +
                  std::to_string(again.seed) + ", " + Fixed(next.seconds, 0) + " s)";
          ++wonOnRetry;
        } else {
          causes += (causes.empty() ? "" : ", ") + next.result + " " + next.cause;
          if (last) retry = "never won in " + std::to_string(k) + " retries: " + causes + "; last: " + next.detail;
        }
      }
    }
    std::printf("%s\t%s\t%d\t%s\t%d\t%s\t%s\t%.1f\t%d\t%s\t%s\t%s\n", CountryName(battle.country), battle.kind.c_str(),
                battle.event, battle.scene.c_str(), battle.level, squad.c_str(), out.result.c_str(), out.seconds,
                out.kills, out.cause.c_str(), out.detail.c_str(), retry.c_str());
    std::fflush(stdout);
  }
  std::printf("# %d of %d won at the first try, %d more on a retry\n", won, total, wonOnRetry);
  return 0;
}
