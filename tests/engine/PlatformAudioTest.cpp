/*
 * Tests clips, voices and audio sources, mostly without a sound device, where `Audio::Update` is
 * the clock that ends voices. Each accepted Play leaves a record that `Audio::Played` returns
 * while recording is on, and the tests read clip, pitch, volume and frame from it. The second
 * fixture builds on the first and adds the scene runtime, so that sources live on game objects and
 * a frame steps the engine before the audio clock.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"
#include "engine/system/Resources.h"
#include "tests/engine/PlatformTestFolder.h"
#include "tests/support/SilentWav.h"

using engine::Audio;
using engine::AudioClip;

namespace {

// A silent 16-bit mono WAV file of this many samples.
std::string Wav(uint32_t rate, uint32_t samples) { return test_support::SilentWav(rate, samples); }

class PlatformAudio : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::Reset();
    engine::Log::SetEcho(false);
    Audio::Reset();
    AudioClip::ClearCache();
  }
  void TearDown() override {
    Audio::Reset();
    AudioClip::ClearCache();
    // One test points the resource roots at its own temporary folder, which must not stay the
    // search path for later tests.
    engine::Resources::Reset();
    engine::Log::Reset();
  }
};

TEST_F(PlatformAudio, ClipsLoadByPathAsWavOrOgg) {
  platform_test::TestFolder root;
  root.Write("Sounds/fire.wav", Wav(8000, 4000));
  root.Write("Sounds/music.ogg", "OggS not really decodable");
  engine::Resources::SetRoots({root.str()});

  auto fire = AudioClip::Load("Sounds/fire");
  ASSERT_NE(fire, nullptr);
  EXPECT_EQ(fire->name(), "Sounds/fire");
  // 4000 samples at 8000 a second last 0.5 s.
  EXPECT_FLOAT_EQ(fire->length(), 0.5f);
  EXPECT_EQ(AudioClip::Load("Sounds/fire"), fire) << "clips are cached by path";
  auto music = AudioClip::Load("Sounds/music");
  ASSERT_NE(music, nullptr);
  EXPECT_EQ(music->length(), 0) << "an unreadable header gives an unknown length, not a crash";

  // A missing clip gives null and a log line that names the path.
  EXPECT_EQ(AudioClip::Load("Sounds/none"), nullptr);
  EXPECT_TRUE(engine::Log::Contains("Sounds/none"));
}

TEST_F(PlatformAudio, WithoutADeviceVoicesKeepTimeAndPlaysAreRecorded) {
  // The timing below depends on voices being advanced by Update alone; with a device open, the
  // mixer would decide when they end.
  ASSERT_FALSE(Audio::HasDevice());
  auto clip = AudioClip::FromBytes("Sounds/hit", Wav(1000, 500));  // 0.5 s
  const int voice = Audio::Play(clip, 0.8f, 2.0f, false, false, "Sound");
  EXPECT_TRUE(Audio::IsPlaying(voice));
  Audio::Update(0.2f);
  EXPECT_TRUE(Audio::IsPlaying(voice));
  Audio::Update(0.1f);  // twice the speed: 0.25 s long
  EXPECT_FALSE(Audio::IsPlaying(voice));

  const int looped = Audio::Play(clip, 1.5f, 1.0f, true, true, "Engine");
  // Ten seconds in all, twenty times the clip's length, so only looping can keep the voice alive.
  for (int i = 0; i < 100; ++i) Audio::Update(0.1f);
  EXPECT_TRUE(Audio::IsPlaying(looped));
  Audio::Stop(looped);
  EXPECT_FALSE(Audio::IsPlaying(looped));
  // A null clip gives voice 0 and leaves no record, which is why two plays are expected below and
  // not three.
  EXPECT_EQ(Audio::Play(nullptr, 1, 1, false, false, "x"), 0);

  const auto played = Audio::Played();
  ASSERT_EQ(played.size(), 2u);
  EXPECT_EQ(played[0].clip, "Sounds/hit");
  EXPECT_EQ(played[0].source, "Sound");
  EXPECT_EQ(played[0].frame, 0);
  EXPECT_FLOAT_EQ(played[0].pitch, 2.0f);
  EXPECT_EQ(played[1].source, "Engine");
  // The frame number counts Update calls, whatever time they carry: two had run before this voice
  // started. The hundred after it do not matter.
  EXPECT_EQ(played[1].frame, 2);
  EXPECT_FLOAT_EQ(played[1].volume, 1.0f) << "volume is kept in [0, 1]";
  EXPECT_TRUE(played[1].loop);
  EXPECT_TRUE(played[1].mute);
  Audio::ClearPlayed();
  EXPECT_TRUE(Audio::Played().empty());
}

TEST_F(PlatformAudio, TheRecordIsBoundedAndCanBeSwitchedOff) {
  auto clip = AudioClip::FromBytes("Sounds/fire", Wav(1000, 10));
  EXPECT_TRUE(Audio::IsRecording());
  // Ten plays more than the record can hold, so shot0 to shot9 must drop out and shot10 becomes
  // the oldest. The clip lasts 0.01 s and each update 0.1 s, so the voices end as the loop goes
  // and do not pile up.
  const std::size_t extra = 10;
  for (std::size_t i = 0; i < Audio::kMaxRecorded + extra; ++i) {
    Audio::Play(clip, 1, 1, false, false, "shot" + std::to_string(i));
    Audio::Update(0.1f);
  }
  const auto played = Audio::Played();
  ASSERT_EQ(played.size(), Audio::kMaxRecorded);
  EXPECT_EQ(played.front().source, "shot" + std::to_string(extra)) << "the oldest go first";
  EXPECT_EQ(played.back().source, "shot" + std::to_string(Audio::kMaxRecorded + extra - 1));

  // A windowed game records nothing; the sound still plays.
  Audio::SetRecording(false);
  // Switching the recording off also empties what was recorded before.
  EXPECT_TRUE(Audio::Played().empty());
  const int voice = Audio::Play(clip, 1, 1, true, false, "Engine");
  EXPECT_TRUE(Audio::IsPlaying(voice));
  EXPECT_TRUE(Audio::Played().empty());
  Audio::Reset();
  // Reset brings the default back, so a test that turns recording off cannot blind the next one.
  EXPECT_TRUE(Audio::IsRecording());
}

TEST_F(PlatformAudio, DummyDeviceMixesAndReportsTheEnd) {
  // With the dummy driver the mixer runs without hardware. A machine where
  // even that fails skips this check.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (!Audio::OpenDevice()) GTEST_SKIP() << "no audio device at all";
  // Two seconds: the mixer runs on its own thread, and a clip of a few
  // milliseconds could end before the next line looks.
  auto clip = AudioClip::FromBytes("Sounds/long", Wav(44100, 2 * 44100));
  const int voice = Audio::Play(clip, 1, 1.5f, false, false, "Sound");
  EXPECT_TRUE(Audio::IsPlaying(voice));
  // At pitch 1.5 the two seconds last about 1.33 s of real time. Stop must end the voice long
  // before that.
  Audio::Stop(voice);
  EXPECT_FALSE(Audio::IsPlaying(voice));
  Audio::CloseDevice();
  EXPECT_FALSE(Audio::HasDevice());
}

}  // namespace

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

namespace {

class PlatformAudioSource : public PlatformAudio {
 protected:
  // The base fixture clears the audio state and the clip cache first, so the clip made here is a
  // fresh one.
  void SetUp() override {
    PlatformAudio::SetUp();
    engine::Runtime::Reset();
    clip = AudioClip::FromBytes("Sounds/effect", Wav(1000, 1000));  // 1 s
  }
  void TearDown() override {
    // The scene goes first: its sources may still hold voices, and these should end before the
    // audio state is reset.
    engine::Runtime::Reset();
    PlatformAudio::TearDown();
  }
  // A frame: the engine step, then the audio clock as the loop runs them.
  static void Frame() {
    engine::Runtime::StepFrame(1.0f / 60);
    Audio::Update(1.0f / 60);
  }
  std::shared_ptr<AudioClip> clip;
};

TEST_F(PlatformAudioSource, PlayRestartsAndStopEnds) {
  engine::GameObject* object = engine::GameObject::Create("Sound");
  auto* source = object->AddComponent<engine::AudioSource>();
  EXPECT_FALSE(source->isPlaying());
  source->Play();  // no clip yet: nothing happens
  EXPECT_TRUE(Audio::Played().empty());

  source->SetClip(clip);
  source->SetPitch(0.5f);
  source->Play();
  Frame();
  source->Play();  // the second effect cuts off the first
  EXPECT_TRUE(source->isPlaying());
  const auto played = Audio::Played();
  // The restart is recorded as a play of its own. Its frame is 1 because one Frame, and so one
  // audio update, ran between the two.
  ASSERT_EQ(played.size(), 2u);
  EXPECT_EQ(played[1].source, "Sound");
  EXPECT_EQ(played[1].clip, "Sounds/effect");
  EXPECT_FLOAT_EQ(played[1].pitch, 0.5f);
  EXPECT_EQ(played[1].frame, 1);

  // Half speed: the 1 s clip lasts 2 s from the restart.
  for (int i = 0; i < 119; ++i) Frame();
  // 119 frames are about 1.983 s, which at half speed is 0.992 s of the 1 s clip. Frame 120
  // completes it, so the time before the restart must not count and rounding must not add a frame.
  EXPECT_TRUE(source->isPlaying());
  Frame();
  EXPECT_FALSE(source->isPlaying());

  source->Play();
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(PlatformAudioSource, DeactivatingOrDestroyingStopsTheSound) {
  engine::GameObject* a = engine::GameObject::Create("Music");
  auto* music = a->AddComponent<engine::AudioSource>();
  music->SetClip(clip);
  music->SetLoop(true);
  music->SetMute(true);
  music->Play();
  // Mute silences a voice but does not prevent it: the play is recorded and the source counts as
  // playing until it is stopped.
  EXPECT_TRUE(Audio::Played().back().mute);
  a->SetActive(false);
  // Holds straight after SetActive, with no frame in between.
  EXPECT_FALSE(music->isPlaying());

  engine::GameObject* b = engine::GameObject::Create("TankSound");
  auto* engineSound = b->AddComponent<engine::AudioSource>();
  engineSound->SetClip(clip);
  engineSound->SetLoop(true);
  engineSound->Play();
  // Only the second source counts, since the first one's looping voice ended with the
  // deactivation.
  EXPECT_EQ(Audio::PlayingCount(), 1);
  engine::Destroy(b);
  // The destruction is carried out by the frame; `b` and `engineSound` must not be used after it.
  Frame();
  EXPECT_EQ(Audio::PlayingCount(), 0) << "a looping voice must not outlive its source";
  const auto played = Audio::Played();
  ASSERT_EQ(played.size(), 2u);
  EXPECT_TRUE(played[1].loop);
}

TEST_F(PlatformAudioSource, PlayOnAwakeStartsAtStart) {
  engine::GameObject* object = engine::GameObject::Create("BattleMusic");
  auto* source = object->AddComponent<engine::AudioSource>();
  source->SetClip(clip);
  source->SetPlayOnAwake(true);
  EXPECT_FALSE(source->isPlaying()) << "not while the creating code runs";
  // The first frame starts the component, which leaves the creating code time to set the clip and
  // the flag after AddComponent.
  Frame();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(Audio::Played().size(), 1u);
}

}  // namespace
