/*
 * Puts audio sources through stepped frames, then checks the state each source reports and the
 * events left in the AudioLog. Step(n, dt) runs n frames of dt seconds, and in a frame the audio
 * tick first moves the clock and then carries the sources from the old reading to the new one. A
 * start or end may therefore fall inside a frame: isPlaying shows it only after that frame has
 * run, while the log holds the exact moment. Most cases share a fixture that gives them a world
 * and silent sources; the last one builds two worlds in a row.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/World.h"

namespace engine {
namespace {

using Kind = AudioEvent::Kind;

// The clip is built from a name and metadata alone. The length decides when playback ends or
// wraps, and the name is what the log is searched by.
std::shared_ptr<AudioClip> Clip(const std::string& name, double length) {
  return std::make_shared<AudioClip>(name, AudioClipMetadata{length, 44100, 2});
}

// gtest builds a new fixture for each test, so each one gets its own world and with it a clock at
// 0 and an empty log.
class AudioSourceTest : public ::testing::Test {
 protected:
  Ref<AudioSource> MakeSource(std::shared_ptr<AudioClip> clip, bool loop = false) {
    auto go = GameObject::Create("Speaker");
    auto src = go->AddComponent<AudioSource>();
    // The setting is true by default; off, the source stays silent until the test calls Play or
    // PlayScheduled.
    src->SetPlayOnAwake(false);
    src->SetClip(std::move(clip));
    src->SetLoop(loop);
    return src;
  }
  testing::World world;
};

TEST_F(AudioSourceTest, ClockAdvancesWithRealTimeEvenWhenTimeIsFrozen) {
  const double before = AudioSettings::dspTime();
  // Scale 0 holds Time::time() still, but the audio clock reads real time: 4 frames of 0.25 s
  // still add 1.0.
  Time::SetTimeScale(0.f);
  world.Step(4, 0.25f);
  EXPECT_DOUBLE_EQ(AudioSettings::dspTime() - before, 1.0);
  EXPECT_FLOAT_EQ(Time::time(), 0.f);
}

TEST_F(AudioSourceTest, ScheduledStartBeginsInTheFrameTheClockCrossesIt) {
  auto src = MakeSource(Clip("loop", 10.0));
  world.Step(1, 0.1f);
  const double start = AudioSettings::dspTime() + 0.5;
  src->PlayScheduled(start);
  EXPECT_TRUE(src->isScheduled());
  int frames = 0;
  // The start lies 0.5 s ahead and a frame is 0.07 s, so seven frames reach 0.49 and the eighth,
  // at 0.56, crosses it. The source must then stand at about 0.06, the part of that frame after
  // the start.
  while (AudioSettings::dspTime() < start) {
    EXPECT_FALSE(src->isPlaying()) << "started early at " << AudioSettings::dspTime();
    world.Step(1, 0.07f);
    // Ends the test if the clock stands still, which would otherwise keep the loop running
    // forever.
    ASSERT_LT(++frames, 100);
  }
  // The first frame at or past the start: playing, measured from the start itself.
  EXPECT_TRUE(src->isPlaying());
  EXPECT_FALSE(src->isScheduled());
  EXPECT_NEAR(src->timeAsDouble(), AudioSettings::dspTime() - start, 1e-9);
  EXPECT_LT(src->timeAsDouble(), 0.07 + 1e-9);
  auto started = AudioLog::Find(Kind::Started, "loop");
  ASSERT_EQ(started.size(), 1u);
  // The log holds the scheduled moment itself, not the clock reading of the frame that noticed it.
  EXPECT_DOUBLE_EQ(started[0].dspTime, start);
  EXPECT_EQ(started[0].sourceName, "Speaker");
}

TEST_F(AudioSourceTest, IntroThenLoopScheduledBackToBack) {
  auto intro = MakeSource(Clip("intro", 1.0));
  auto main = MakeSource(Clip("main", 3.0), true);
  world.Step(1, 0.1f);
  intro->Play();
  const double t0 = AudioSettings::dspTime();
  // The intro lasts 1.0 s from t0, so the main clip is due at t0 + 1.0, just when the intro runs
  // out. Both moments are worked out from the clock and not from frame edges, so they meet
  // whatever the frame length.
  main->PlayScheduled(t0 + intro->clip()->LengthSeconds());
  world.StepSeconds(1.5f, 0.1f);
  EXPECT_FALSE(intro->isPlaying());
  EXPECT_TRUE(main->isPlaying());
  const auto ended = AudioLog::Find(Kind::Ended, "intro");
  const auto started = AudioLog::Find(Kind::Started, "main");
  ASSERT_EQ(ended.size(), 1u);
  ASSERT_EQ(started.size(), 1u);
  EXPECT_NEAR(ended[0].dspTime, started[0].dspTime, 1e-9);  // no gap between them
}

TEST_F(AudioSourceTest, NonLoopingClipStopsAtItsEnd) {
  auto src = MakeSource(Clip("se", 1.0));
  src->Play();
  const double t0 = AudioSettings::dspTime();
  // Three frames reach 0.75 of the 1.0 s clip. The next frame of 0.5 s runs to 1.25, past the end,
  // yet the end must be logged at t0 + 1.0 and not at t0 + 1.25.
  world.Step(3, 0.25f);
  EXPECT_TRUE(src->isPlaying());
  EXPECT_FLOAT_EQ(src->time(), 0.75f);
  world.Step(1, 0.5f);
  EXPECT_FALSE(src->isPlaying());
  EXPECT_FLOAT_EQ(src->time(), 0.f);
  const auto ended = AudioLog::Find(Kind::Ended, "se");
  ASSERT_EQ(ended.size(), 1u);
  EXPECT_DOUBLE_EQ(ended[0].dspTime, t0 + 1.0);
  // Further frames must not log the end a second time.
  world.Step(4, 0.25f);
  EXPECT_EQ(AudioLog::Find(Kind::Ended, "se").size(), 1u);
}

TEST_F(AudioSourceTest, LoopingClipWrapsAndPitchScalesTime) {
  auto src = MakeSource(Clip("bgm", 1.0), true);
  src->SetPitch(2.f);
  src->Play();
  world.Step(5, 0.25f);  // 1.25 s real x 2 = 2.5 s of clip
  EXPECT_TRUE(src->isPlaying());
  // Wrapping 2.5 s by the 1.0 s length leaves 0.5.
  EXPECT_FLOAT_EQ(src->time(), 0.5f);
}

// A remainder taken by a length of 0 would be NaN and would stick in the position. The looping
// source must stay at 0 and go on playing, while the one that plays once counts its NaN length as
// already over and ends a single time.
TEST_F(AudioSourceTest, EmptyOrDamagedClipLengthNeverYieldsNaN) {
  auto looped = MakeSource(Clip("zero", 0.0), true);
  auto once = MakeSource(Clip("nan", std::nan("")));
  looped->Play();
  once->Play();
  world.Step(2, 0.25f);
  EXPECT_TRUE(looped->isPlaying());
  EXPECT_FLOAT_EQ(looped->time(), 0.f);
  EXPECT_FALSE(once->isPlaying());
  EXPECT_EQ(AudioLog::Find(Kind::Ended, "nan").size(), 1u);
}

TEST_F(AudioSourceTest, OneShotIsRecordedAndEndsAfterItsLength) {
  // A one-shot brings its own clip, so the source needs none.
  auto src = MakeSource(nullptr);
  src->SetVolume(0.5f);
  src->PlayOneShot(Clip("click", 0.5), 0.5f);
  const auto shots = AudioLog::Find(Kind::OneShotStarted, "click");
  ASSERT_EQ(shots.size(), 1u);
  // Source volume 0.5 x scale 0.5, with the listener at its default of 1.
  EXPECT_FLOAT_EQ(shots[0].volume, 0.25f);
  EXPECT_EQ(src->oneShotCount(), 1);
  // isPlaying speaks for the main clip only; one-shots are counted apart.
  EXPECT_FALSE(src->isPlaying());
  world.Step(2, 0.25f);
  EXPECT_EQ(src->oneShotCount(), 0);
  EXPECT_EQ(AudioLog::Find(Kind::OneShotEnded, "click").size(), 1u);

  src->PlayOneShot(nullptr);
  EXPECT_TRUE(world.HasLog(LogType::Error, "PlayOneShot"));
}

// Stop logs the main clip as Stopped, since it was cut off and did not run out, but each of the
// two one-shots as OneShotEnded.
TEST_F(AudioSourceTest, OneShotsOverlapTheMainClipAndStopWithIt) {
  auto src = MakeSource(Clip("voice", 5.0));
  src->Play();
  src->PlayOneShot(src->clip());
  src->PlayOneShot(src->clip());
  EXPECT_EQ(src->oneShotCount(), 2);
  src->Stop();
  EXPECT_EQ(src->oneShotCount(), 0);
  EXPECT_FALSE(src->isPlaying());
  EXPECT_EQ(AudioLog::Find(Kind::OneShotEnded, "voice").size(), 2u);
  EXPECT_EQ(AudioLog::Find(Kind::Stopped, "voice").size(), 1u);
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndPlayAfterStopStartsAtTheSetTime) {
  auto src = MakeSource(Clip("bgm", 10.0));
  src->Play();
  world.Step(2, 0.25f);
  src->Pause();
  EXPECT_FALSE(src->isPlaying());
  EXPECT_TRUE(src->isPaused());
  // A whole second passes while paused, and the position stays at the 0.5 reached before.
  world.Step(4, 0.25f);
  EXPECT_FLOAT_EQ(src->time(), 0.5f);
  src->UnPause();
  world.Step(1, 0.25f);
  EXPECT_FLOAT_EQ(src->time(), 0.75f);

  src->Stop();
  EXPECT_FLOAT_EQ(src->time(), 0.f);
  // A position set while stopped is where the next Play begins, so one frame later it reads 4.25.
  src->SetTime(4.f);
  src->Play();
  world.Step(1, 0.25f);
  EXPECT_FLOAT_EQ(src->time(), 4.25f);
  src->Play();  // already sounding: from the top
  EXPECT_FLOAT_EQ(src->time(), 0.f);
}

// The listener's pause holds the sources although the clock they follow gains 1.0. Time missed
// this way is not caught up: the first frame after the pause moves the source from 0 to 0.25 only.
TEST_F(AudioSourceTest, ListenerPauseFreezesSourcesButNotTheClock) {
  auto src = MakeSource(Clip("bgm", 10.0));
  src->Play();
  AudioListener::SetPause(true);
  const double before = AudioSettings::dspTime();
  world.Step(4, 0.25f);
  EXPECT_FLOAT_EQ(src->time(), 0.f);
  EXPECT_DOUBLE_EQ(AudioSettings::dspTime() - before, 1.0);
  AudioListener::SetPause(false);
  AudioListener::SetVolume(0.5f);
  world.Step(1, 0.25f);
  EXPECT_FLOAT_EQ(src->time(), 0.25f);
  EXPECT_FLOAT_EQ(src->effectiveVolume(), 0.5f);
  src->SetMute(true);
  EXPECT_FLOAT_EQ(src->effectiveVolume(), 0.f);
}

// A looping clip has no end of its own, so the Ended event can only come from the schedule. Two
// frames reach 0.5, short of 0.6; the third reaches 0.75 and ends the source, logged at 0.6.
TEST_F(AudioSourceTest, ScheduledEndStopsAtThatMoment) {
  auto src = MakeSource(Clip("bgm", 10.0), true);
  src->Play();
  const double end = AudioSettings::dspTime() + 0.6;
  src->SetScheduledEndTime(end);
  world.Step(2, 0.25f);
  EXPECT_TRUE(src->isPlaying());
  world.Step(1, 0.25f);
  EXPECT_FALSE(src->isPlaying());
  const auto ended = AudioLog::Find(Kind::Ended, "bgm");
  ASSERT_EQ(ended.size(), 1u);
  EXPECT_DOUBLE_EQ(ended[0].dspTime, end);
}

TEST_F(AudioSourceTest, ClipChangeAndDisableStopTheSource) {
  auto src = MakeSource(Clip("a", 10.0));
  src->Play();
  src->SetClip(Clip("b", 10.0));
  EXPECT_FALSE(src->isPlaying());
  // The stop is logged under the clip that was sounding, not the one replacing it.
  EXPECT_EQ(AudioLog::Find(Kind::Stopped, "a").size(), 1u);

  src->Play();
  src->SetEnabled(false);
  EXPECT_FALSE(src->isPlaying());
  // On a disabled source Play only warns and leaves it silent.
  src->Play();
  EXPECT_FALSE(src->isPlaying());
  EXPECT_TRUE(world.HasLog(LogType::Warning, "not active and enabled"));
}

// A copy takes the settings but not the playback, so it sounds because playOnAwake starts it as it
// is enabled. The original stays silent: it was already enabled when the flag was turned on.
TEST_F(AudioSourceTest, PlayOnAwakePlaysACopiedSource) {
  auto src = MakeSource(Clip("jingle", 2.0));
  src->SetPlayOnAwake(true);
  src->SetVolume(0.3f);
  auto copy = Instantiate(src);
  ASSERT_TRUE(copy);
  EXPECT_TRUE(copy->isPlaying());
  EXPECT_FALSE(src->isPlaying());
  EXPECT_FLOAT_EQ(copy->volume(), 0.3f);
}

// The first world leaves a clock at about 5 s, a filled log and a listener volume of 0.1 behind,
// and none of these may reach the second.
TEST(AudioWorldTest, EachWorldStartsWithAFreshClockAndLog) {
  {
    testing::World w;
    auto go = GameObject::Create("S");
    auto src = go->AddComponent<AudioSource>();
    src->SetClip(Clip("x", 1.0));
    src->Play();
    w.Step(10, 0.5f);
    EXPECT_GT(AudioSettings::dspTime(), 4.0);
    AudioListener::SetVolume(0.1f);
  }
  testing::World w;
  EXPECT_DOUBLE_EQ(AudioSettings::dspTime(), 0.0);
  EXPECT_TRUE(AudioLog::Events().empty());
  EXPECT_FLOAT_EQ(AudioListener::volume(), 1.f);
  // The clock must also run in the new world, not just read 0: two frames of 0.25 s give 0.5.
  w.Step(2, 0.25f);
  EXPECT_DOUBLE_EQ(AudioSettings::dspTime(), 0.5);
}

}  // namespace
}  // namespace engine
