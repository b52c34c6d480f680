/*
 * Exercises the sound players without hearing anything: silent clips go into hand-built objects,
 * and the checks read the engine's log of plays plus the state of the audio sources. The effect
 * and menu music players hold one long-lived main instance across scene loads, while the battle
 * music player's main lasts only as long as its scene. All of them keep static state, so each test
 * starts and ends with a full reset. Scenes are registered as builder functions, and time moves
 * only when a test steps frames.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/MainSoundScript.h"
#include "core/MainSoundScript2.h"
#include "core/Sound.h"
#include "core/SoundEffect.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/SilentWav.h"

namespace {

using engine::AudioClip;

// A silent 16-bit mono WAV clip of the given length.
std::shared_ptr<AudioClip> Clip(const std::string& name, float seconds) {
  const std::uint32_t rate = 8000;
  // The product is cut to whole samples: 0.5 s at 8000 Hz gives 4000 samples, 30 s gives 240000.
  const auto samples = static_cast<std::uint32_t>(seconds * rate);
  return AudioClip::FromBytes(name, test_support::SilentWav(rate, samples));
}

// The effect player's object as a scene builds it.
engine::GameObject* MakeSoundObject(const std::string& name) {
  engine::GameObject* object = engine::GameObject::Create(name);
  object->AddComponent<engine::AudioSource>();
  Sound* sound = object->AddComponent<Sound>();
  // Nine clips mean valid indices 0 to 8, so 9 is the first one out of range. The object's name
  // goes into each clip name, which lets the play log show what was played.
  for (int i = 0; i < 9; ++i) {
    sound->audios.push_back(Clip(name + "/effect" + std::to_string(i), 0.5f));
  }
  return object;
}

// Builds a music object with a looping 30-second clip. The flag decides which of the two player
// components is attached; the source and clip are set up the same way for both.
engine::GameObject* MakeMusicObject(const std::string& name, bool battle) {
  engine::GameObject* object = engine::GameObject::Create(name);
  auto* source = object->AddComponent<engine::AudioSource>();
  source->SetClip(Clip(name + "/music", 30.0f));
  source->SetLoop(true);
  if (battle) {
    object->AddComponent<MainSoundScript2>();
  } else {
    object->AddComponent<MainSoundScript>();
  }
  return object;
}

// Reduces the engine's play log to clip names in play order. A clip played twice appears twice, so
// tests can also count restarts.
std::vector<std::string> PlayedClips() {
  std::vector<std::string> clips;
  for (const auto& play : engine::Audio::Played()) {
    clips.push_back(play.clip);
  }
  return clips;
}

class SoundPlayersTest : public ::testing::Test {
 protected:
  void SetUp() override { Clean(); }
  void TearDown() override { Clean(); }
  // Runs before and after each test because the scene registry, play log, engine log and the
  // players' main instances are static. Without it a player kept by one test would make the next
  // test's player a duplicate.
  static void Clean() {
    engine::Runtime::Reset();
    engine::SceneManager::ClearRegistry();
    engine::Audio::Reset();
    Sound::Reset();
    MainSoundScript::Reset();
    MainSoundScript2::Reset();
    engine::Log::Clear();
  }
  // Advances game and audio by the same 1/60 s per round, the game first, so a sound started in a
  // frame is already there for that frame's audio update.
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      engine::Runtime::StepFrame(1.0f / 60.0f);
      engine::Audio::Update(1.0f / 60.0f);
    }
  }
  // Title and S01_Menu build objects with the same names, so going from one to the other creates
  // duplicates on purpose. Stage001 holds only battle music, and the result scene is empty.
  static void RegisterScenes() {
    engine::SceneManager::RegisterScene("Title", [] {
      MakeSoundObject("Sound");
      MakeMusicObject("MainSound", false);
    });
    engine::SceneManager::RegisterScene("S01_Menu", [] {
      MakeSoundObject("Sound");
      MakeMusicObject("MainSound", false);
      engine::GameObject::Create("MenuManager");
    });
    engine::SceneManager::RegisterScene("Stage001", [] { MakeMusicObject("BattleMusic", true); });
    engine::SceneManager::RegisterScene("S0102Sub_CampaignResult", [] {});
  }
};

TEST_F(SoundPlayersTest, FirstPlayersStayAcrossSceneLoadsAndLaterCopiesGo) {
  RegisterScenes();
  engine::SceneManager::LoadSceneNow("Title");
  Sound* sound = Sound::main.Get();
  MainSoundScript* music = MainSoundScript::main.Get();
  ASSERT_NE(sound, nullptr) << "main is there before anything starts";
  ASSERT_NE(music, nullptr);
  EXPECT_EQ(Sound::Instance().Get(), sound);
  EXPECT_EQ(MainSoundScript::Instance().Get(), music);
  Frames(1);

  // S01_Menu brings second copies of both players and is visited twice; Stage001 brings none. The
  // survivors must be the same pointers in both situations.
  for (const char* scene : {"S01_Menu", "Stage001", "S01_Menu"}) {
    engine::SceneManager::LoadScene(scene);
    Frames(2);
    SCOPED_TRACE(scene);
    EXPECT_EQ(Sound::main.Get(), sound);
    EXPECT_EQ(Sound::Instance().Get(), sound);
    EXPECT_EQ(MainSoundScript::main.Get(), music);
    EXPECT_EQ(engine::Object::FindObjectsOfType<Sound>(true).size(), 1u) << "the new scene's copy removed itself";
    EXPECT_EQ(engine::Object::FindObjectsOfType<MainSoundScript>(true).size(), 1u);
  }

  // The kept player still plays.
  Sound::main->PlaySound(5);
  // A list with exactly one entry also shows that none of the scene loads played an effect by
  // itself.
  EXPECT_EQ(PlayedClips(), std::vector<std::string>{"Sound/effect5"});
}

TEST_F(SoundPlayersTest, EffectsShareOneSourceSoTheLastOneIsHeard) {
  engine::GameObject* object = MakeSoundObject("Sound");
  Frames(1);
  Sound::main->PlaySound(0);
  Sound::main->PlaySound(3);
  auto* source = object->GetComponent<engine::AudioSource>();
  EXPECT_EQ(PlayedClips(), (std::vector<std::string>{"Sound/effect0", "Sound/effect3"}));
  ASSERT_NE(source->clip(), nullptr);
  // The second effect replaced the clip on the shared source, so the first is no longer the one
  // being heard.
  EXPECT_EQ(source->clip()->name(), "Sound/effect3");
  EXPECT_TRUE(source->isPlaying());

  Sound::main->StopSound();
  EXPECT_FALSE(source->isPlaying());

  // No clip for these indices: logged, nothing played, nothing thrown.
  for (int no : {9, -1, 100}) {
    engine::Log::Clear();
    Sound::main->PlaySound(no);
    EXPECT_TRUE(engine::Log::Contains("Sound: no effect clip " + std::to_string(no)));
  }
  EXPECT_EQ(engine::Audio::Played().size(), 2u);
}

TEST_F(SoundPlayersTest, MenuMusicStartsOnceUntilStopped) {
  MakeMusicObject("MainSound", false);
  Frames(1);
  // The ten frames last about 0.17 s, far less than the 30-second clip, so a second log entry
  // could only come from a restart.
  for (int frame = 0; frame < 10; ++frame) {
    MainSoundScript::main->PlaySound();  // the main menu calls it every frame
    Frames(1);
  }
  EXPECT_EQ(PlayedClips(), std::vector<std::string>{"MainSound/music"});
  EXPECT_TRUE(MainSoundScript::IsStarted());

  MainSoundScript::main->StopSound();
  EXPECT_FALSE(MainSoundScript::IsStarted());
  // Stopping twice in a row must be harmless. The two plays after it add a single entry, which
  // brings the log to two.
  MainSoundScript::main->StopSound();
  MainSoundScript::main->PlaySound();
  MainSoundScript::main->PlaySound();
  EXPECT_EQ(PlayedClips(), (std::vector<std::string>{"MainSound/music", "MainSound/music"}))
      << "started again from the beginning, once";

  MainSoundScript::main->MuteOn();
  auto* source = engine::GameObject::Find("MainSound")->GetComponent<engine::AudioSource>();
  EXPECT_TRUE(source->mute());
  MainSoundScript::main->MuteOff();
  EXPECT_FALSE(source->mute());
}

TEST_F(SoundPlayersTest, BattleMusicMainEndsWithItsScene) {
  RegisterScenes();
  engine::SceneManager::LoadSceneNow("Stage001");
  ASSERT_TRUE(MainSoundScript2::main) << "registered before any start of the scene";
  MainSoundScript2* battle = MainSoundScript2::main.Get();
  // The handle can still be tested after the scene has destroyed the player. The raw pointers
  // battle and source must not be used past the next scene load.
  const engine::Handle<MainSoundScript2> first(battle);
  Frames(1);
  battle->PlaySound();
  auto* source = battle->GetComponent<engine::AudioSource>();
  EXPECT_TRUE(source->isPlaying());
  MainSoundScript2::main->StopSound();
  EXPECT_FALSE(source->isPlaying());
  MainSoundScript2::main->MuteOn();
  EXPECT_TRUE(source->mute());

  engine::SceneManager::LoadScene("S0102Sub_CampaignResult");
  Frames(1);
  EXPECT_FALSE(MainSoundScript2::main) << "no battle music outside its scene";

  // A reloaded battle registers its own music.
  engine::SceneManager::LoadScene("Stage001");
  Frames(1);
  ASSERT_TRUE(MainSoundScript2::main);
  // The handle to the first player stays empty although a new main exists, so the reload made a
  // new object.
  EXPECT_FALSE(first);
  // Loading the scene does not start the music; that takes a PlaySound call.
  EXPECT_FALSE(MainSoundScript2::main->GetComponent<engine::AudioSource>()->isPlaying());
}

TEST_F(SoundPlayersTest, EngineSoundPlaysClipZeroAtTheSetPitch) {
  engine::GameObject* object = engine::GameObject::Create("TankSound(Clone)");
  object->AddComponent<engine::AudioSource>();
  auto* effect = object->AddComponent<SoundEffect>();
  effect->audios.push_back(Clip("TankSound/engine", 1.0f));

  // The tank may drive in the frame its engine-sound object was made.
  effect->pitchValue = 0.05f / 0.04f;
  effect->PlaySound(0);
  EXPECT_TRUE(effect->IsPlayng());
  ASSERT_EQ(engine::Audio::Played().size(), 1u);
  EXPECT_FLOAT_EQ(engine::Audio::Played()[0].pitch, 1.25f);

  effect->PitchChange(2.5f);
  effect->PlaySound(0);
  EXPECT_FLOAT_EQ(engine::Audio::Played().back().pitch, 2.5f);
  effect->StopSound();
  EXPECT_FALSE(effect->IsPlayng());

  // Only clip 0 exists. Index 1 is logged, and the play count stays at the two earlier plays.
  effect->PlaySound(1);
  EXPECT_TRUE(engine::Log::Contains("SoundEffect: no clip 1"));
  EXPECT_EQ(engine::Audio::Played().size(), 2u);
}

}  // namespace
