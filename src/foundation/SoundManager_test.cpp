/*
 * Runs the sound manager against a temporary resource folder whose clips are small text files
 * holding only a length, and checks slots, volumes, music switching, end callbacks and saved
 * settings. SetUp writes the clips and the two data tables, and StartManager then creates the
 * manager and runs SetupBase, which has to finish before sounds can be requested. Loading takes
 * frames, so tests step the world between a request and the check that it plays. Results are read
 * from the slot pools, from the players and from a log of audio events.
 */
#include "foundation/SoundManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/runtime/EngineRuntime.h"
#include "engine/settings/Settings.h"
#include "engine/testing/World.h"
#include "foundation/cSaveUtl.h"

namespace {

namespace fs = std::filesystem;
using engine::AudioEvent;
using T = eSoundPlayerType;

constexpr float kFrame = 1.f / 30.f;

class SoundManagerTest : public ::testing::Test {
 protected:
  engine::testing::World world;
  fs::path root;
  engine::Ref<SoundManager> manager;

  // Table rows and clips are deliberately not a full match: music 2000 has a row but no clip, and
  // its intro 6 has none either. Tests of missing data depend on these gaps.
  void SetUp() override {
    root = world.dataDir() / "resources";
    WriteClip("SE/se_200001/se_200001.wav", 1.0);
    WriteClip("SE/se_7/se_7.wav", 1.5);
    WriteClip("SE/se_300/se_300.wav", 2.0);
    WriteClip("BGM/bgm_1013/bgm_1013.wav", 60.0);
    WriteClip("BGM/bgm_1009/bgm_1009.wav", 40.0);
    WriteClip("BGM/bgm_1004/bgm_1004.wav", 30.0);
    // This is the intro that row 1013 names, and its 2.5 seconds decide when the loop of 1013
    // begins.
    WriteClip("BGM/bgm_5/bgm_5.wav", 2.5);
    WriteClip("Voice/ch_300_General_Basic_300_007/300_007.wav", 1.0);
    WriteClip("Voice/ch_300_General_Basic_300_002/300_002.wav", 1.0);
    WriteFile("MdF_Output/Data/sound_bgm_data.asset",
              R"({"type": "cSoundBgmDataTable", "data": {"table": [
                   {"id": 1013, "intro": 5}, {"id": 1009, "intro": 0}, {"id": 1004, "intro": 0},
                   {"id": 2000, "intro": 6}]}})");
    // The voice clip name joins the unit and the row's file_id padded to three digits: row 11 with
    // file 7 gives "300_007" for unit 300.
    WriteFile("MdF_Output/Data/sound_voice_data.asset",
              R"({"type": "cSoundVoiceDataTable", "data": {"table": [
                   {"id": 11, "define": 9, "title": "sortie", "file_id": 7},
                   {"id": 12, "define": 2, "title": "home", "file_id": 2}]}})");
    // The root has to be set before a manager exists, because SetupBase reads its tables from
    // there.
    engine::Resources::SetRoot(root);
    engine::EngineRuntime::Install();  // asynchronous loads complete once per frame
  }

  void WriteFile(const std::string& relative, const std::string& text) {
    fs::create_directories((root / relative).parent_path());
    std::ofstream(root / relative) << text;
  }
  void WriteClip(const std::string& relative, double length) {
    WriteFile(relative, "{\"length\": " + std::to_string(length) + "}");
  }

  // Two steps are enough for the tables to load. A failed assertion here leaves only this helper,
  // not the calling test.
  void StartManager() {
    auto object = engine::GameObject::Create("SoundManager");
    manager = object->AddComponent<SoundManager>();
    manager->StartRoutine(manager->SetupBase());
    world.Step(2);
    ASSERT_NE(manager->BgmTable(), nullptr);
  }

  // Freed slots stay in the pool with Using set to false, so the pool's size alone would not tell
  // how many are busy.
  int SlotsInUse(T type) const {
    int n = 0;
    for (const auto& slot : *manager->Pool(type)) n += slot->Using ? 1 : 0;
    return n;
  }
  // The search goes by the player a slot holds now. The result is null when no slot holds it, so
  // tests that read the volume ask while the player still has its slot.
  engine::Ref<engine::AudioSource> SourceOf(const std::shared_ptr<cSoundPlayer>& player, T type) const {
    for (const auto& slot : *manager->Pool(type)) {
      if (slot->Player == player) return slot->Audio;
    }
    return nullptr;
  }
};

TEST_F(SoundManagerTest, DefaultSettingsGiveTheTypeVolumeTimesHalf) {
  StartManager();
  auto se = manager->PlaySe(200001);
  auto bgm = manager->PlayBgm(1009);
  auto env = manager->PlayEnv(300);
  auto voice = manager->PlayVoice(300, 0, 11);
  // The clips load over several frames, so playing state and volume are read only after these
  // steps.
  world.Step(3);
  ASSERT_TRUE(se->IsPlaying());
  ASSERT_TRUE(voice->IsPlaying());
  // Effects and music have a base of 0.25 and the default rate is 0.5, which gives 0.125.
  // Environment and voice start from 0.75 and give 0.375.
  EXPECT_FLOAT_EQ(SourceOf(se, T::Se)->volume(), 0.125f);
  EXPECT_FLOAT_EQ(SourceOf(bgm, T::Bgm)->volume(), 0.125f);
  EXPECT_FLOAT_EQ(SourceOf(env, T::Environment)->volume(), 0.375f);
  EXPECT_FLOAT_EQ(SourceOf(voice, T::Voice)->volume(), 0.375f);
  EXPECT_TRUE(SourceOf(env, T::Environment)->loop());
  EXPECT_FALSE(SourceOf(se, T::Se)->loop());
}

TEST_F(SoundManagerTest, IntroBgmSchedulesTheLoopWhenTheIntroEnds) {
  StartManager();
  auto player = manager->UpdateBgm(eBgm::Battle);  // 1013 with intro 5
  ASSERT_NE(player, nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<cSoundPlayerBgm>(player), nullptr);
  // 3.5 seconds cover the loading and the 2.5 second intro, so the loop has started by the time of
  // the check.
  world.StepSeconds(3.5f);
  auto intro = engine::AudioLog::Find(AudioEvent::Kind::Started, "bgm_5");
  auto loop = engine::AudioLog::Find(AudioEvent::Kind::Started, "bgm_1013");
  ASSERT_EQ(intro.size(), 1u);
  ASSERT_EQ(loop.size(), 1u);
  // The start times come from the audio clock, so the loop must begin exactly one intro length
  // later, whatever the frame rate.
  EXPECT_DOUBLE_EQ(loop[0].dspTime, intro[0].dspTime + 2.5);
  // The id of the looping music is reported, not that of its intro.
  EXPECT_EQ(manager->GetCurrentBgm(), 1013);
  EXPECT_TRUE(player->IsPlaying());
}

TEST_F(SoundManagerTest, IntroBgmWithoutItsIntroClipEndsAtOnceWithoutSound) {
  StartManager();
  int ended = 0;
  auto player = manager->UpdateBgm(2000, 0, [&ended] { ++ended; });  // intro 6 has no clip
  world.Step(4);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(player->IsUsing());
  EXPECT_TRUE(world.HasLog("clip data is not found."));
  EXPECT_TRUE(engine::AudioLog::Find(AudioEvent::Kind::Started).empty());
  // This kind of music takes a slot in both pools, so both must be free again after the failure.
  EXPECT_EQ(SlotsInUse(T::Bgm) + SlotsInUse(T::IntroBgm), 0);
}

TEST_F(SoundManagerTest, SwitchingWithOneFadeTimeCrossesOldAndNew) {
  StartManager();
  auto old = manager->UpdateBgm(1009, 0);
  world.Step(3);
  ASSERT_TRUE(old->IsPlaying());
  auto next = manager->UpdateBgm(1004, 1.0f);
  EXPECT_FALSE(old->IsFadeOut());  // nothing changes until the new clip is there
  world.Step(2);
  EXPECT_TRUE(old->IsFadeOut());
  EXPECT_TRUE(next->IsPlaying());
  // 1.2 seconds outlast the 1.0 second fade, so the old player has ended and the new one is at its
  // full 0.125.
  world.StepSeconds(1.2f);
  EXPECT_FALSE(old->IsUsing());
  EXPECT_FLOAT_EQ(SourceOf(next, T::Bgm)->volume(), 0.125f);
  EXPECT_EQ(manager->GetCurrentBgm(), 1004);
}

TEST_F(SoundManagerTest, ASecondFadingSwitchCancelsTheFirstWaitingPlayer) {
  StartManager();
  auto old = manager->UpdateBgm(1009, 0);
  world.Step(3);
  int firstEnded = 0;
  int secondEnded = 0;
  // With these times the new music does not overlap the old: it keeps its slot and waits silently
  // until the old one has faded out.
  auto first = manager->UpdateBgm(1004, 1.0f, 0.f, 0.f, false, [&firstEnded] { ++firstEnded; });
  world.Step(5);  // the old music still fades out, the first switch waits
  ASSERT_TRUE(first->IsUsing());
  ASSERT_FALSE(first->IsPlaying());
  auto second = manager->UpdateBgm(1009, 1.0f, 0.f, 0.f, false, [&secondEnded] { ++secondEnded; });
  // The cancelled player ends inside the second call, before any frame passes. The later check
  // shows that its callback does not run again.
  EXPECT_EQ(firstEnded, 1);
  EXPECT_FALSE(first->IsUsing());
  world.StepSeconds(2.f);
  EXPECT_EQ(firstEnded, 1);
  EXPECT_EQ(secondEnded, 0);
  EXPECT_TRUE(second->IsPlaying());
  // The old player and the second one share id 1009, yet the old one still ends and a separate
  // player takes over.
  EXPECT_FALSE(old->IsUsing());
  EXPECT_EQ(manager->GetCurrentBgm(), 1009);
  EXPECT_TRUE(engine::AudioLog::Find(AudioEvent::Kind::Started, "bgm_1004").empty());
}

TEST_F(SoundManagerTest, FadingSwitchWithoutARowChangesNothing) {
  StartManager();
  // The row is looked up before anything is reserved, so an unknown id returns null and leaves the
  // pool untouched.
  EXPECT_EQ(manager->UpdateBgm(4242, 1.f, 0.f, 0.f), nullptr);
  EXPECT_EQ(SlotsInUse(T::Bgm), 0);
}

TEST_F(SoundManagerTest, LoadOnlyMusicFreesItsSlotsAndNeverCountsAsPlaying) {
  StartManager();
  int ended = 0;
  // The final true asks for loading only: once the clips are there the player ends, calls back and
  // gives up both its slots.
  auto player = manager->UpdateBgm(1013, 0, [&ended] { ++ended; }, true);
  EXPECT_TRUE(manager->IsPlayBgm(1013));  // waiting for its clips
  world.Step(4);
  EXPECT_FALSE(player->IsUsing());
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(SlotsInUse(T::Bgm) + SlotsInUse(T::IntroBgm), 0);
  EXPECT_FALSE(manager->IsPlayBgm(1013));
  EXPECT_EQ(manager->GetCurrentBgm(), -1);
  EXPECT_TRUE(engine::AudioLog::Find(AudioEvent::Kind::Started).empty());
}

TEST_F(SoundManagerTest, NoBgmInUseAnswersMinusOne) {
  StartManager();
  EXPECT_EQ(manager->GetCurrentBgm(), -1);
  EXPECT_FALSE(manager->IsPlayBgm());
}

TEST_F(SoundManagerTest, PlaySeTwiceInAFrameMakesOnePlayerAndPlaysOnce) {
  StartManager();
  auto a = manager->PlaySe(200001);
  auto b = manager->PlaySe(200001);
  // The first request is still waiting for its clip, so the second joins it and does not take
  // another slot.
  EXPECT_EQ(a, b);
  world.Step(3);
  EXPECT_EQ(engine::AudioLog::Find(AudioEvent::Kind::Started, "se_200001").size(), 1u);
  EXPECT_EQ(SlotsInUse(T::Se), 1);
}

TEST_F(SoundManagerTest, ReplayingASoundingEffectChainsTheNewEndCallback) {
  StartManager();
  std::vector<std::string> calls;
  auto player = manager->PlaySe(200001, [&calls] { calls.push_back("first"); });
  world.Step(3);
  ASSERT_TRUE(player->IsPlaying());
  // The same player comes back and its end callbacks are chained, so both run in the order they
  // were given.
  EXPECT_EQ(manager->PlaySe(200001, [&calls] { calls.push_back("second"); }), player);
  world.StepSeconds(1.3f);
  EXPECT_FALSE(player->IsUsing());
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
}

TEST_F(SoundManagerTest, OverlapReplayKeepsThePlayerUntilTheLaterCopyEnds) {
  StartManager();
  auto player = manager->PlaySe(200001);
  ASSERT_TRUE(world.StepUntil([&] { return player->CalcTime >= 0.4f; }));
  // Stepping goes frame by frame and may pass 0.4 a little, so the real time is kept for the
  // calculation below.
  const float at = player->CalcTime;
  EXPECT_EQ(manager->PlaySeOverlap(200001), player);
  EXPECT_EQ(SourceOf(player, T::Se)->oneShotCount(), 1);
  // A copy started at 0.4 ends at 1.4, so the player must still be in use at about 1.35. The first
  // half of the condition stops the wait if the player ends too early.
  ASSERT_TRUE(world.StepUntil([&] { return !player->IsUsing() || player->CalcTime >= 1.0f + at - 0.05f; }));
  EXPECT_TRUE(player->IsUsing());  // a plain effect would have ended at 1.0
  ASSERT_TRUE(world.StepUntil([&] { return !player->IsUsing(); }, 10));
}

// A missing clip has to end like a normal sound, with one callback and a free slot, or callers
// waiting for the end would hang and the pool would grow.
TEST_F(SoundManagerTest, MissingEffectClipEndsThePlayerAndFreesTheSlot) {
  StartManager();
  int ended = 0;
  auto player = manager->PlaySe(999, [&ended] { ++ended; });
  world.Step(3);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(player->IsUsing());
  EXPECT_EQ(player->SoundDataId(), -1);
  EXPECT_EQ(SlotsInUse(T::Se), 0);
  EXPECT_TRUE(world.HasLog("clip data is not found."));
  // The slot is reused, not a new source made.
  manager->PlaySe(200001);
  EXPECT_EQ(manager->Pool(T::Se)->size(), 1u);
}

TEST_F(SoundManagerTest, VoiceRemapUsesTheOtherUnitAndRefusesWhileLoading) {
  StartManager();
  manager->AddVoiceChangeResource(310, 300);
  // Unit 310 already maps to 300, so the second mapping is logged as an error and the first stays
  // in force.
  manager->AddVoiceChangeResource(310, 301);  // refused
  EXPECT_TRUE(world.HasLog(engine::LogType::Error, "already registered"));
  auto first = manager->PlayVoice(310, 0, 11);
  ASSERT_NE(first, nullptr);
  // The player carries the id of the unit whose clips are used, not the one that was asked for.
  EXPECT_EQ(first->SoundDataId(), 300);
  // The first voice is still loading here, and a further request for the unit gets null until that
  // is over.
  EXPECT_EQ(manager->PlayVoice(310, 0, 11), nullptr);
  world.Step(4);
  EXPECT_TRUE(first->IsPlaying());
  EXPECT_EQ(engine::AudioLog::Find(AudioEvent::Kind::Started, "300_007").size(), 1u);
  // A second voice of the unit stops the first at once.
  auto second = manager->PlayVoice(310, 0, eVoiceType::Home_1);
  EXPECT_NE(second, nullptr);
  auto third = manager->PlayVoice(310, 0, 12);
  world.Step(4);
  EXPECT_FALSE(first->IsUsing());
  EXPECT_TRUE(third->IsPlaying());
}

TEST_F(SoundManagerTest, VoiceIdWithoutARowEndsAndDoesNotBlockLaterVoices) {
  StartManager();
  int ended = 0;
  auto missing = manager->PlayVoice(300, 0, 99, [&ended] { ++ended; });
  // The missing row is not known at the time of the call, so a player is returned and ends a
  // little later through its callback.
  ASSERT_NE(missing, nullptr);
  world.Step(4);
  EXPECT_EQ(ended, 1);
  // The failed voice must not leave the unit marked as loading, or this request would be refused
  // as well.
  auto next = manager->PlayVoice(300, 0, 11);
  ASSERT_NE(next, nullptr);
  world.Step(4);
  EXPECT_TRUE(next->IsPlaying());
}

TEST_F(SoundManagerTest, MutingBgmSilencesAtOnceAndKeepsTheRate) {
  StartManager();
  auto bgm = manager->PlayBgm(1009);
  world.Step(3);
  manager->SetVolumeRate(T::Bgm, true, 0.8f);
  EXPECT_FLOAT_EQ(SourceOf(bgm, T::Bgm)->volume(), 0.f);
  // While muted, the reported rate is 0 even though 0.8 was passed in.
  EXPECT_FLOAT_EQ(manager->GetVolumeRate(T::Bgm), 0.f);
  manager->SetVolumeRate(T::Bgm, false, 0.8f);
  // Unmuting applies to the music already playing: 0.25 times 0.8 gives 0.2.
  EXPECT_FLOAT_EQ(SourceOf(bgm, T::Bgm)->volume(), 0.25f * 0.8f);
}

// An intro track spreads over two pools, and a change to the Bgm rate has to reach both or the
// level would jump where the loop takes over. At rate 1.0 each source sits at its base of 0.25.
TEST_F(SoundManagerTest, VolumeRateReachesBothSourcesOfAnIntroBgm) {
  StartManager();
  auto player = manager->UpdateBgm(1013);
  world.Step(4);
  manager->SetVolumeRate(T::Bgm, false, 1.0f);
  for (const auto& slot : *manager->Pool(T::IntroBgm)) {
    if (slot->Using) {
      EXPECT_FLOAT_EQ(slot->Audio->volume(), 0.25f);
    }
  }
  EXPECT_FLOAT_EQ(SourceOf(player, T::Bgm)->volume(), 0.25f);
}

TEST_F(SoundManagerTest, WithoutSetupNoSlotIsGivenAndNothingCrashes) {
  auto object = engine::GameObject::Create("SoundManager");
  manager = object->AddComponent<SoundManager>();
  // SetupBase has not run, so there are no slots to give. The call returns null and logs an error
  // that names the missing step.
  EXPECT_EQ(manager->PlaySe(200001), nullptr);
  EXPECT_TRUE(world.HasLog(engine::LogType::Error, "SetupBase"));
}

// The saved settings need the save-file keys.
nlohmann::json SaveSecrets() {
  const int stream[8] = {3, 7, 5, 11, 11, 5, 7, 3};
  // Each character code is multiplied by the stream entry at its position, wrapping after eight,
  // and 1 is added. The first "K" is 75, so it becomes 75 * 3 + 1 = 226. The cast to unsigned char
  // keeps codes above 127 from turning negative.
  auto table = [&stream](const std::string& text) {
    std::vector<int> t;
    for (size_t i = 0; i < text.size(); ++i) t.push_back(static_cast<unsigned char>(text[i]) * stream[i % 8] + 1);
    return t;
  };
  return {{"secrets",
           {{"save",
             {{"keyTable", table("Key0123456789abcdefghijklmnopqrs")},
              {"ivTable", table("IV!#$%&*+-=?@^_~ABCDEFGHIJKLMNOP")},
              {"divisors", {3, 7, 5, 11}}}}}}};
}

TEST_F(SoundManagerTest, SavedSettingsApplyAndADamagedOneFallsBackToTheDefault) {
  // The keys must be current before the first save, since the saves below and the reads in
  // StartManager both depend on them.
  engine::Settings::SetCurrent(engine::Settings(SaveSecrets()));
  cSoundPlayerType::SaveVolumeSaveData(T::Se, cSoundVolumeSaveData{false, 1.0f});
  // Two kinds of damage are covered: this text breaks off in the middle of a value, while the next
  // is well formed but has a number where a boolean belongs.
  ASSERT_TRUE(cSaveUtl::Save(std::string("{\"mute\": tru"), cSaveUtl::SaveKind::OptionVolumeBgm));
  ASSERT_TRUE(cSaveUtl::Save(std::string("{\"mute\": 1, \"volume_rate\": 0.9}"), cSaveUtl::SaveKind::OptionVolumeVoice));
  StartManager();
  EXPECT_FLOAT_EQ(manager->GetVolumeRate(T::Se), 1.0f);
  EXPECT_FLOAT_EQ(manager->GetVolumeRate(T::Bgm), 0.5f);
  // The intro pool takes its rate from the music setting, so it falls back together with it.
  EXPECT_FLOAT_EQ(manager->GetVolumeRate(T::IntroBgm), 0.5f);
  EXPECT_FLOAT_EQ(manager->GetVolumeRate(T::Voice), 0.5f);
  EXPECT_TRUE(world.HasLog(engine::LogType::Error, "volume setting is damaged"));
  auto bgm = manager->PlayBgm(1009);
  world.Step(3);
  EXPECT_FLOAT_EQ(SourceOf(bgm, T::Bgm)->volume(), 0.125f);
}

TEST_F(SoundManagerTest, SavingMovieOrNoneWritesNothing) {
  // Movie has no save slot of its own, so the call ends with a logged error.
  cSoundPlayerType::SaveVolumeSaveData(T::Movie, cSoundVolumeSaveData{});
  EXPECT_TRUE(world.HasLog(engine::LogType::Error, "SaveDataKey is not found."));
}

}  // namespace
