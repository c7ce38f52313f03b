/*
 * Steps a test world frame by frame and checks the player's time, state, notifications and
 * recorded frames. Play only asks for preparation, and the first step completes it without
 * advancing the time, so n steps give n - 1 steps of playback. Most step sizes are quarters of a
 * second, which binary floating point holds exactly, so times can be compared closely.
 */
#include "engine/video/VideoPlayer.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/World.h"

namespace engine {
namespace {

class VideoPlayerTest : public ::testing::Test {
 protected:
  // Each player made here adds to the same ends counter, so a test with several players would see
  // their sum.
  Ref<VideoPlayer> MakePlayer() {
    auto go = GameObject::Create("Movie");
    auto p = go->AddComponent<VideoPlayer>();
    p->loopPointReached().Add([this](VideoPlayer*) { ++ends; });
    return p;
  }
  testing::World world;
  int ends = 0;
};

TEST_F(VideoPlayerTest, ClipPlaysToItsEndAndNotifiesOnce) {
  auto p = MakePlayer();
  auto tex = NewObject<RenderTexture>(1280, 720);
  p->SetTargetTexture(tex);
  p->SetClip(std::make_shared<VideoClip>("opening", 1.0));
  p->Play();
  EXPECT_FALSE(p->isPrepared());
  world.Step(1, 0.25f);
  EXPECT_TRUE(p->isPrepared());
  EXPECT_TRUE(p->isPlaying());
  EXPECT_DOUBLE_EQ(p->length(), 1.0);
  world.Step(3, 0.25f);
  EXPECT_EQ(ends, 0);
  EXPECT_DOUBLE_EQ(p->time(), 0.75);
  world.Step(1, 0.25f);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(p->isPlaying());
  EXPECT_DOUBLE_EQ(p->time(), 1.0);
  // The player stopped itself at the end, so these steps record nothing. The five frames are the
  // one at preparation (time 0) and those at 0.25, 0.5, 0.75 and 1.0.
  world.Step(10, 0.25f);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(tex->framesRendered(), 5);
  EXPECT_EQ(tex->lastSource(), "opening");
  EXPECT_DOUBLE_EQ(tex->lastSourceTime(), 1.0);
}

TEST_F(VideoPlayerTest, LoopingVideoNotifiesEachPass) {
  auto p = MakePlayer();
  p->SetClip(std::make_shared<VideoClip>("loop", 0.5));
  p->SetLooping(true);
  p->Play();
  world.Step(1 + 5, 0.25f);  // prepare, then 1.25 s
  // The five playing steps give 0.25, 0 (first end), 0.25, 0 (second end) and 0.25.
  EXPECT_EQ(ends, 2);
  EXPECT_TRUE(p->isPlaying());
  EXPECT_DOUBLE_EQ(p->time(), 0.25);
}

TEST_F(VideoPlayerTest, GameTimeFollowsTheTimeScaleAndUnscaledDoesNot) {
  auto game = MakePlayer();
  auto real = MakePlayer();
  real->SetTimeUpdateMode(VideoTimeUpdateMode::UnscaledGameTime);
  for (auto& p : {game, real}) {
    p->SetClip(std::make_shared<VideoClip>("v", 10.0));
    p->Play();
  }
  world.Step(1, 0.25f);
  // Set after the preparation step, so both players start from 0. The scaled one then gets steps
  // of 0 and the other two of 0.25.
  Time::SetTimeScale(0.f);
  world.Step(2, 0.25f);
  EXPECT_DOUBLE_EQ(game->time(), 0.0);
  EXPECT_DOUBLE_EQ(real->time(), 0.5);
}

TEST_F(VideoPlayerTest, RegisteredAddressPlaysAndUnknownOneFails) {
  VideoPlayer::RegisterUrl("https://cdn.example.test/op.mp4", 2.0);
  auto known = MakePlayer();
  known->SetUrl("https://cdn.example.test/op.mp4");
  int prepared = 0;
  known->prepareCompleted().Add([&](VideoPlayer*) { ++prepared; });
  // Prepare without Play leaves the video ready at its start, not playing.
  known->Prepare();
  world.Step(1);
  EXPECT_EQ(prepared, 1);
  EXPECT_TRUE(known->isPrepared());
  EXPECT_FALSE(known->isPlaying());
  EXPECT_DOUBLE_EQ(known->length(), 2.0);

  auto unknown = MakePlayer();
  std::string error;
  unknown->errorReceived().Add([&](VideoPlayer*, const std::string& e) { error = e; });
  unknown->SetUrl("https://cdn.example.test/missing.mp4");
  unknown->Play();
  // The first step already raises the error; the others show that the pending Play was dropped
  // with it.
  world.Step(3);
  EXPECT_FALSE(unknown->isPrepared());
  EXPECT_FALSE(unknown->isPlaying());
  EXPECT_NE(error.find("missing.mp4"), std::string::npos);
  EXPECT_TRUE(world.HasLog(LogType::Error, "cannot open"));
}

TEST_F(VideoPlayerTest, StopRewindsAndPlayAfterTheEndStartsOver) {
  auto p = MakePlayer();
  p->SetClip(std::make_shared<VideoClip>("v", 0.5));
  p->Play();
  // One step prepares, two reach 0.5, and the fourth finds the player stopped.
  world.Step(4, 0.25f);
  ASSERT_EQ(ends, 1);
  // The preparation outlives the end, so Play rewinds at once and the next step already advances
  // the time.
  p->Play();
  EXPECT_DOUBLE_EQ(p->time(), 0.0);
  world.Step(1, 0.25f);
  EXPECT_DOUBLE_EQ(p->time(), 0.25);
  p->Stop();
  EXPECT_FALSE(p->isPrepared());
  EXPECT_DOUBLE_EQ(p->time(), 0.0);
}

TEST_F(VideoPlayerTest, DirectAudioVolumeIsPerTrackAndChecked) {
  auto p = MakePlayer();
  EXPECT_FLOAT_EQ(p->GetDirectAudioVolume(0), 1.f);
  p->SetDirectAudioVolume(0, 0.4f);
  // Above the range, so it is stored as 1; growing the list to three entries also gives track 1
  // its 1.
  p->SetDirectAudioVolume(2, 7.f);
  EXPECT_FLOAT_EQ(p->GetDirectAudioVolume(0), 0.4f);
  EXPECT_FLOAT_EQ(p->GetDirectAudioVolume(1), 1.f);
  EXPECT_FLOAT_EQ(p->GetDirectAudioVolume(2), 1.f);
  // The first refused values on either side of the range 0 to 63.
  p->SetDirectAudioVolume(-1, 0.f);
  p->SetDirectAudioVolume(VideoPlayer::kMaxAudioTracks, 0.f);
  EXPECT_TRUE(world.HasLog(LogType::Error, "out of range"));
}

TEST_F(VideoPlayerTest, DestroyInsideTheEndNotificationIsSafe) {
  auto p = MakePlayer();
  auto tex = NewObject<RenderTexture>(16, 16);
  p->SetTargetTexture(tex);
  p->SetClip(std::make_shared<VideoClip>("v", 0.25));
  p->loopPointReached().Add([](VideoPlayer* v) { DestroyImmediate(v->gameObject()); });
  p->Play();
  DestroyImmediate(tex);  // a gone target is skipped
  // The first step prepares, the second reaches 0.25 and the handler destroys the player inside
  // its own tick; the last two run without it.
  world.Step(4, 0.25f);
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(p == nullptr);
}

}  // namespace
}  // namespace engine
