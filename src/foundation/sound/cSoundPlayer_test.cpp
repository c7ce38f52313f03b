/*
 * Drives one player frame by frame in a test world and checks its volume, its state and how often
 * its end action runs. A player starts out without a clip and gets it through Play, so the tests
 * can stop or cancel before, during and after playback. Time is advanced by stepping the world,
 * and the fixture's counter shows whether an ending was reported exactly once.
 */
#include "foundation/sound/cSoundPlayer.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/World.h"
#include "foundation/sound/SoundManager.h"

namespace {

using T = eSoundPlayerType;

// A player on its own source, hosted by a sound manager, with the end action counted.
class cSoundPlayerTest : public ::testing::Test {
 protected:
  // Declared first, so it is built before the source reference and destroyed after it.
  engine::testing::World world;
  engine::Ref<engine::AudioSource> source;
  int ended = 0;

  void SetUp() override {
    engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    source = engine::GameObject::Create("Source")->AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
  }
  // Looping is set on the source before the player exists; the player is not told of it here. The
  // end action captures the fixture, so the player must not end after the fixture is gone.
  std::shared_ptr<cSoundPlayer> Make(T type, bool loop = false) {
    source->SetLoop(loop);
    return std::make_shared<cSoundPlayer>(
        type, 1, source, [this] { ++ended; }, nullptr);
  }
  static std::shared_ptr<engine::AudioClip> Clip(double length) {
    return std::make_shared<engine::AudioClip>("clip", engine::AudioClipMetadata{length, 44100, 1});
  }
};

TEST_F(cSoundPlayerTest, StopZeroOnALoopSilencesAtOnceAndEndsNextFrame) {
  auto player = Make(T::Bgm, true);
  player->Play(0, Clip(10));
  world.Step(2);
  ASSERT_TRUE(player->IsPlaying());
  player->Stop(0);
  // The volume drops inside the call, but the end waits for the next step, so the player still
  // counts as playing here.
  EXPECT_FLOAT_EQ(source->volume(), 0.f);
  EXPECT_TRUE(player->IsPlaying());
  world.Step(1);
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_EQ(player->SoundDataId(), -1);
  EXPECT_EQ(ended, 1);
}

TEST_F(cSoundPlayerTest, StopDuringAFadeInRestartsFromFullVolumeAndFallsOverItsTime) {
  auto player = Make(T::Bgm, true);
  player->Play(2.0f, Clip(10));
  world.StepSeconds(0.5f);
  ASSERT_LT(source->volume(), 0.1f);
  player->Stop(1.0f);
  // The stop fade starts from 0.25, not from the low level the fade-in had reached. One frame of
  // 1/30 s in a 1 s fade leaves 0.25 * 29/30, about 0.2417.
  EXPECT_NEAR(source->volume(), 0.25f * (1 - 1.f / 30.f), 1e-5);  // first step of the stop fade
  EXPECT_TRUE(player->IsFadeOut());
  float last = source->volume();
  for (int i = 0; i < 20; ++i) {
    world.Step(1);
    EXPECT_LE(source->volume(), last + 1e-6f);  // the fade-in no longer pushes it up
    last = source->volume();
  }
  // The 20 single steps cover about 0.67 s, so another 0.5 s passes the end of the 1 s fade.
  world.StepSeconds(0.5f);
  EXPECT_FALSE(player->IsUsing());
  EXPECT_EQ(ended, 1);
}

TEST_F(cSoundPlayerTest, EffectLengthCountsRealTimeAlsoWhenTimeIsFrozen) {
  engine::Time::SetTimeScale(0);
  auto player = Make(T::Se);
  player->Play(0, Clip(1.5));
  world.StepSeconds(1.4f);
  EXPECT_TRUE(player->IsPlaying());
  // 1.4 s falls short of the 1.5 s clip; the total of 1.6 s passes it, even at time scale 0.
  world.StepSeconds(0.2f);
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_EQ(ended, 1);
}

TEST_F(cSoundPlayerTest, OverlapAtPointFourOnAOneSecondClipLivesUntilOnePointFour) {
  auto player = Make(T::Se);
  player->Play(0, Clip(1.0));
  ASSERT_TRUE(world.StepUntil([&] { return player->CalcTime >= 0.4f; }));
  // The frame step decides where the time first reaches 0.4, so the limits below use the real
  // value.
  const float at = player->CalcTime;
  player->ReplayOverlap();
  float lastSeen = 0;
  ASSERT_TRUE(world.StepUntil([&] {
    if (player->IsUsing()) lastSeen = player->CalcTime;
    return !player->IsUsing();
  }));
  // The last time seen may lie one frame before the end: with a replay at 0.4, between about 1.367
  // and 1.4.
  EXPECT_GE(lastSeen, 1.0f + at - 1.f / 30.f - 1e-4f);
  EXPECT_LT(lastSeen, 1.0f + at + 1e-4f);
}

TEST_F(cSoundPlayerTest, StopOrCancelOnAWaitingPlayerPlaysNothingWhenTheClipArrives) {
  auto player = Make(T::Se);
  // Unlike Stop, this is remembered, so the later Play ends without giving the source a clip.
  player->StopOrCancel();
  player->Play(0, Clip(1.0));
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(player->IsUsing());
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_EQ(source->clip(), nullptr);
  EXPECT_EQ(source->isPlaying(), false);
}

TEST_F(cSoundPlayerTest, AStopBeforeTheClipDoesNotPreventPlayback) {
  auto player = Make(T::Se);
  player->Stop(0);
  player->Play(0, Clip(1.0));
  world.Step(2);
  EXPECT_TRUE(player->IsPlaying());
}

TEST_F(cSoundPlayerTest, TheEndActionRunsOnceWhateverEndsThePlayer) {
  auto player = Make(T::Se);
  player->ForceCancel();
  player->ForceCancel();
  player->Play(0, Clip(1.0));  // an ended player plays no more
  world.Step(3);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(source->clip(), nullptr);
  player->Stop(0.5f);  // stopping an ended player touches no source
  world.Step(20);
  EXPECT_EQ(ended, 1);
}

TEST_F(cSoundPlayerTest, AnEndCallbackAddedAfterTheEndRunsAtOnce) {
  auto player = Make(T::Se);
  player->ForceCancel();
  int late = 0;
  // The end has already passed, so the callback has to run inside this call.
  player->AddEndCallback([&late] { ++late; });
  EXPECT_EQ(late, 1);
}

TEST_F(cSoundPlayerTest, VolumeIsFadeTimesRate) {
  auto player = Make(T::Voice);
  player->SetVolumeRate(0.5f);
  player->SetVolume(0.6f);
  EXPECT_FLOAT_EQ(source->volume(), 0.3f);
}

}  // namespace
