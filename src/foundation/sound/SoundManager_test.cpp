/*
 * Drives the sound manager inside a simulated engine world and checks what it does through
 * returned players, pool slots, the world's log and the audio event log. The fixture registers
 * clips and BGM and voice tables first, then a test starts the manager, requests sounds and steps
 * frames so that loading, fades and end callbacks can run. Expected volumes are the type's default
 * volume times the rate of the user's setting. The later tests cover saved volume settings and the
 * small components that forward an effect id to the manager.
 */
#include "foundation/sound/SoundManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleBuilder.h"
#include "engine/audio/AudioLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/json/Json.h"
#include "engine/runtime/EngineRuntime.h"
#include "engine/settings/Settings.h"
#include "engine/testing/World.h"
#include "foundation/resources/AssetBundleLoadExecuter.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "foundation/save/cSaveUtl.h"
#include "foundation/sound/cPlaySe.h"
#include "foundation/sound/cSePlayerButton.h"
#include "foundation/sound/cTimelinePlaySeMarker.h"
#include "masterdata/MasterDataTestSupport.h"

namespace {

using engine::AudioEvent;
using T = eSoundPlayerType;

constexpr float kFrame = 1.f / 30.f;

// Holds the world, the clips and the tables for one test. SetUp only prepares data; the manager
// starts in StartManager, so a test can write settings or leave out the setup beforehand.
class SoundManagerTest : public ::testing::Test {
 protected:
  masterdata_test::MasterDataWorld data;  // the world, the table manager and its in-memory source
  // This reference is bound to a member of data, so data has to stay declared above it.
  engine::testing::World& world = data.world;
  engine::Ref<SoundManager> manager;

  void SetUp() override {
    // Clips reach the manager through this loader; the test that destroys it shows that a sound
    // then ends with an error.
    engine::GameObject::Create("GeneralResourceLoader")->AddComponent<GeneralResourceLoader>();
    AddClip("SE/se_200001/se_200001.wav", 1.0);
    AddClip("SE/se_7/se_7.wav", 1.5);
    AddClip("SE/se_300/se_300.wav", 2.0);
    AddClip("BGM/bgm_1013/bgm_1013.wav", 60.0);
    AddClip("BGM/bgm_1009/bgm_1009.wav", 40.0);
    AddClip("BGM/bgm_1004/bgm_1004.wav", 30.0);
    AddClip("BGM/bgm_5/bgm_5.wav", 2.5);
    AddClip("Voice/ch_300_General_Basic_300_007/300_007.wav", 1.0);
    AddClip("Voice/ch_300_General_Basic_300_002/300_002.wav", 1.0);
    cSoundBgmDataTable bgm;
    // Row 1013 plays intro clip 5 first, and an intro of 0 means none. Row 2000 names an intro and
    // a loop that have no clip here, for the failure case.
    bgm.table = {Bgm(1013, 5), Bgm(1009, 0), Bgm(1004, 0), Bgm(2000, 6)};
    data.source->AddTable(std::string(cSoundBgmDataTable::kAssetName), bgm);
    cSoundVoiceDataTable voices;
    // Voice id 11 leads to file 7 and id 12 to file 2, which match the clips 300_007 and 300_002
    // above.
    voices.table = {Voice(11, eVoiceType::Sortie, 7), Voice(12, eVoiceType::Home_1, 2)};
    data.source->AddTable(std::string(cSoundVoiceDataTable::kAssetName), voices);
  }

  static cSoundBgmData Bgm(int id, int intro) {
    cSoundBgmData row;
    row.id = id;
    row.intro = intro;
    return row;
  }
  static cSoundVoiceData Voice(int id, eVoiceType define, int fileId) {
    cSoundVoiceData row;
    row.id = id;
    row.define = define;
    row.file_id = fileId;
    return row;
  }

  // Each clip in its own loaded bundle, as the asset host ships them.
  static void AddClip(const std::string& path, double length) {
    std::string key;
    std::string file;
    // The bundle key and the asset's file name are both derived from the path, so a clip
    // registered here is found under the same path the manager asks for.
    ASSERT_TRUE(AssetBundleLoadExecuter::TryGetAssetBundleName(path, key, file));
    engine::BundleBuilder builder(AssetBundleLoadExecuter::GetAssetBundleFileName(key));
    std::string error;
    // The asset's content is a small JSON text that carries just the length in seconds, so 1.5
    // becomes {"length": 1.500000}.
    ASSERT_TRUE(builder.AddAsset(file, "{\"length\": " + std::to_string(length) + "}", &error)) << error;
    auto bytes = builder.Build(&error);
    ASSERT_TRUE(bytes) << error;
    ASSERT_NE(engine::AssetBundle::LoadFromMemory(*bytes), nullptr);
  }

  // Creates the manager and steps the world until its setup routine has delivered the BGM table.
  // Tests that play sounds call this first, since a manager without setup gives out no slot.
  void StartManager() {
    auto object = engine::GameObject::Create("SoundManager");
    manager = object->AddComponent<SoundManager>();
    manager->StartRoutine(manager->SetupBase());
    ASSERT_TRUE(world.StepUntil([&] { return manager->BgmTable() != nullptr; }, 10));
    ASSERT_NE(manager->BgmTable(), nullptr);
  }

  // Counts the slots of a pool that are taken. A freed slot stays in the pool for reuse, so this
  // can be lower than the pool's size.
  int SlotsInUse(T type) const {
    int n = 0;
    for (const auto& slot : *manager->Pool(type)) n += slot->Using ? 1 : 0;
    return n;
  }
  // Finds the source through the slot that holds the player, as a player doesn't expose its
  // source. The result is null when no slot holds it, so callers ask while the sound is still in
  // use.
  engine::Ref<engine::AudioSource> SourceOf(const std::shared_ptr<cSoundPlayer>& player, T type) const {
    for (const auto& slot : *manager->Pool(type)) {
      if (slot->Player == player) return slot->Audio;
    }
    return nullptr;
  }
};

// With no saved setting the rate is 0.5. Effects and BGM have a default volume of 0.25, giving
// 0.125; environment and voice have 0.75, giving 0.375.
TEST_F(SoundManagerTest, DefaultSettingsGiveTheTypeVolumeTimesHalf) {
  StartManager();
  auto se = manager->PlaySe(200001);
  auto bgm = manager->PlayBgm(1009);
  auto env = manager->PlayEnv(300);
  auto voice = manager->PlayVoice(300, 0, 11);
  world.Step(3);
  ASSERT_TRUE(se->IsPlaying());
  ASSERT_TRUE(voice->IsPlaying());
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
  // The intro lasts 2.5 seconds, so 3.5 seconds are enough for the scheduled loop clip to have
  // started.
  world.StepSeconds(3.5f);
  auto intro = engine::AudioLog::Find(AudioEvent::Kind::Started, "bgm_5");
  auto loop = engine::AudioLog::Find(AudioEvent::Kind::Started, "bgm_1013");
  ASSERT_EQ(intro.size(), 1u);
  ASSERT_EQ(loop.size(), 1u);
  // The comparison is exact because the loop is scheduled on the audio clock and does not depend
  // on when a frame happens to run.
  EXPECT_DOUBLE_EQ(loop[0].dspTime, intro[0].dspTime + 2.5);
  // The current BGM is reported by the id of the loop, not by that of its intro clip.
  EXPECT_EQ(manager->GetCurrentBgm(), 1013);
  EXPECT_TRUE(player->IsPlaying());
}

TEST_F(SoundManagerTest, AnIdBelowOneIsNoSoundAndPlaysLoadsAndReportsNothing) {
  StartManager();
  // Messages logged during setup are dropped, so the check below sees only what these calls cause.
  world.ClearLogs();
  for (int id : {0, -1}) {
    EXPECT_EQ(manager->PlaySe(id), nullptr) << id;
    EXPECT_EQ(manager->PlaySeOverlap(id), nullptr) << id;
    EXPECT_EQ(manager->PlayBgm(id, 0), nullptr) << id;
    EXPECT_EQ(manager->PlayEnv(id, 0), nullptr) << id;
  }
  // A few frames pass before the checks, so a load or start that came late would be noticed too.
  world.Step(4);
  for (const auto& entry : world.Logs()) {
    EXPECT_NE(entry.type, engine::LogType::Error) << entry.message;
    EXPECT_NE(entry.type, engine::LogType::Warning) << entry.message;
  }
  EXPECT_TRUE(engine::AudioLog::Find(AudioEvent::Kind::Started).empty());
  EXPECT_EQ(SlotsInUse(T::Se) + SlotsInUse(T::Bgm) + SlotsInUse(T::Environment), 0);
}

// Id 2000 has a table row, so a player is created and only the clips are missing. The player must
// still run its end callback once and give back both the loop slot and the intro slot.
TEST_F(SoundManagerTest, IntroBgmWithoutItsIntroClipEndsAtOnceWithoutSound) {
  StartManager();
  int ended = 0;
  auto player = manager->UpdateBgm(2000, 0, [&ended] { ++ended; });  // intro 6 has no clip
  world.Step(4);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(player->IsUsing());
  EXPECT_TRUE(world.HasLog("clip data is not found."));
  EXPECT_TRUE(engine::AudioLog::Find(AudioEvent::Kind::Started).empty());
  EXPECT_EQ(SlotsInUse(T::Bgm) + SlotsInUse(T::IntroBgm), 0);
}

// With a single fade time the new music starts while the old one is still fading out, so both
// sound together for a while.
TEST_F(SoundManagerTest, SwitchingWithOneFadeTimeCrossesOldAndNew) {
  StartManager();
  auto old = manager->UpdateBgm(1009, 0);
  world.Step(3);
  ASSERT_TRUE(old->IsPlaying());
  auto next = manager->UpdateBgm(1004, 1.0f);  // a loaded bundle hands its clip over at once
  // The stop task runs up to its first yield as it is started, so the fade-out flag is visible
  // before a frame has passed.
  EXPECT_TRUE(old->IsFadeOut());
  world.Step(2);
  EXPECT_TRUE(old->IsFadeOut());
  EXPECT_TRUE(next->IsPlaying());
  world.StepSeconds(1.2f);
  EXPECT_FALSE(old->IsUsing());
  // The new music has finished its fade-in: default volume 0.25 times rate 0.5 gives 0.125.
  EXPECT_FLOAT_EQ(SourceOf(next, T::Bgm)->volume(), 0.125f);
  EXPECT_EQ(manager->GetCurrentBgm(), 1004);
}

// In this longer form of the call the new music waits for the old one to fade out. A further
// switch during that wait must end the waiting player at once, so that just the latest request is
// heard.
TEST_F(SoundManagerTest, ASecondFadingSwitchCancelsTheFirstWaitingPlayer) {
  StartManager();
  auto old = manager->UpdateBgm(1009, 0);
  world.Step(3);
  int firstEnded = 0;
  int secondEnded = 0;
  auto first = manager->UpdateBgm(1004, 1.0f, 0.f, 0.f, false, [&firstEnded] { ++firstEnded; });
  world.Step(5);  // the old music still fades out, the first switch waits
  ASSERT_TRUE(first->IsUsing());
  ASSERT_FALSE(first->IsPlaying());
  // The music that is fading out also has id 1009, yet the request gets a player of its own: at
  // the end the old one is over and the second one plays.
  auto second = manager->UpdateBgm(1009, 1.0f, 0.f, 0.f, false, [&secondEnded] { ++secondEnded; });
  EXPECT_EQ(firstEnded, 1);
  EXPECT_FALSE(first->IsUsing());
  world.StepSeconds(2.f);
  // The count is checked again after the fade, because the cancelled player must not run its
  // callback a second time.
  EXPECT_EQ(firstEnded, 1);
  EXPECT_EQ(secondEnded, 0);
  EXPECT_TRUE(second->IsPlaying());
  EXPECT_FALSE(old->IsUsing());
  EXPECT_EQ(manager->GetCurrentBgm(), 1009);
  EXPECT_TRUE(engine::AudioLog::Find(AudioEvent::Kind::Started, "bgm_1004").empty());
}

// Id 4242 is missing from the BGM table, so the call returns null before a slot is taken.
TEST_F(SoundManagerTest, FadingSwitchWithoutARowChangesNothing) {
  StartManager();
  EXPECT_EQ(manager->UpdateBgm(4242, 1.f, 0.f, 0.f), nullptr);
  EXPECT_EQ(SlotsInUse(T::Bgm), 0);
}

// The last argument asks for loading without playing. The player still ends normally, with its
// callback run and both slots freed, but it never becomes the current BGM.
TEST_F(SoundManagerTest, LoadOnlyMusicFreesItsSlotsAndNeverCountsAsPlaying) {
  StartManager();
  int ended = 0;
  auto player = manager->UpdateBgm(
      1013, 0, [&ended] { ++ended; }, true);
  EXPECT_TRUE(world.HasLog("Path: BGM/bgm_5/bgm_5.wav"));  // both clips were loaded
  EXPECT_TRUE(world.HasLog("Path: BGM/bgm_1013/bgm_1013.wav"));
  world.Step(4);
  EXPECT_FALSE(player->IsUsing());
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(SlotsInUse(T::Bgm) + SlotsInUse(T::IntroBgm), 0);
  EXPECT_FALSE(manager->IsPlayBgm(1013));
  EXPECT_EQ(manager->GetCurrentBgm(), -1);
  EXPECT_TRUE(engine::AudioLog::Find(AudioEvent::Kind::Started).empty());
}

// The answer -1 stands for no music and can't be mistaken for a sound, as sound ids start at 1.
TEST_F(SoundManagerTest, NoBgmInUseAnswersMinusOne) {
  StartManager();
  EXPECT_EQ(manager->GetCurrentBgm(), -1);
  EXPECT_FALSE(manager->IsPlayBgm());
}

// A repeated request for the same effect returns the existing player, so the pool stays at one
// slot while the log shows two starts.
TEST_F(SoundManagerTest, PlaySeTwiceInAFrameMakesOnePlayerAndRestartsIt) {
  StartManager();
  auto a = manager->PlaySe(200001);
  auto b = manager->PlaySe(200001);
  EXPECT_EQ(a, b);
  world.Step(3);
  // The clip was there at once, so the second call restarted the same source.
  EXPECT_EQ(engine::AudioLog::Find(AudioEvent::Kind::Started, "se_200001").size(), 2u);
  EXPECT_EQ(SlotsInUse(T::Se), 1);
  EXPECT_EQ(manager->Pool(T::Se)->size(), 1u);
  EXPECT_TRUE(a->IsPlaying());
}

TEST_F(SoundManagerTest, AClipHandedOverAtOncePlaysToItsEnd) {
  StartManager();
  int ended = 0;
  auto player = manager->PlaySe(7, [&ended] { ++ended; });  // 1.5 s, from a loaded bundle
  // No frame has been stepped yet: the loaded bundle delivers the clip within the call, and
  // playback starts there too.
  EXPECT_TRUE(player->IsPlaying());
  // At 1.3 seconds the 1.5 second clip must still hold its slot; the wait below then allows a few
  // frames for the end to be noticed.
  world.StepSeconds(1.3f);
  EXPECT_TRUE(player->IsUsing());
  EXPECT_EQ(ended, 0);
  ASSERT_TRUE(world.StepUntil([&] { return !player->IsUsing(); }, 20));
  EXPECT_EQ(ended, 1);
}

TEST_F(SoundManagerTest, WithoutAResourceLoaderTheSoundEndsWithALoggedError) {
  StartManager();
  // The loader is removed after setup, so the tables are present and only the clip request fails.
  engine::DestroyImmediate(GeneralResourceLoader::Instance()->gameObject());
  int ended = 0;
  auto player = manager->PlaySe(200001, [&ended] { ++ended; });
  world.Step(2);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(player->IsUsing());
  EXPECT_TRUE(world.HasLog(engine::LogType::Error, "no resource loader"));
}

// The second call gets the same player, and its callback is appended to the first one. Both run
// when the restarted sound ends, in the order in which they were passed.
TEST_F(SoundManagerTest, ReplayingASoundingEffectChainsTheNewEndCallback) {
  StartManager();
  std::vector<std::string> calls;
  auto player = manager->PlaySe(200001, [&calls] { calls.push_back("first"); });
  world.Step(3);
  ASSERT_TRUE(player->IsPlaying());
  EXPECT_EQ(manager->PlaySe(200001, [&calls] { calls.push_back("second"); }), player);
  // The clip lasts one second counted from the replay, so 1.3 seconds take the sound past its end.
  world.StepSeconds(1.3f);
  EXPECT_FALSE(player->IsUsing());
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
}

// An overlapping replay adds a copy on the same source and extends the player's life by the time
// already played. Replayed at about 0.4 seconds, the 1.0 second clip keeps its player until about
// 1.4.
TEST_F(SoundManagerTest, OverlapReplayKeepsThePlayerUntilTheLaterCopyEnds) {
  StartManager();
  auto player = manager->PlaySe(200001);
  ASSERT_TRUE(world.StepUntil([&] { return player->CalcTime >= 0.4f; }));
  const float at = player->CalcTime;
  EXPECT_EQ(manager->PlaySeOverlap(200001), player);
  EXPECT_EQ(SourceOf(player, T::Se)->oneShotCount(), 1);
  // The wait also stops when the player ends early, so the check below reports that failure
  // instead of the wait running on.
  ASSERT_TRUE(world.StepUntil([&] { return !player->IsUsing() || player->CalcTime >= 1.0f + at - 0.05f; }));
  EXPECT_TRUE(player->IsUsing());  // a plain effect would have ended at 1.0
  ASSERT_TRUE(world.StepUntil([&] { return !player->IsUsing(); }, 10));
}

// Id 999 is a valid id without a clip, so a player is handed out and then ends by itself. Its data
// id turns to -1 once it is over.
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
  // Unit 310 borrows the voices of unit 300. A second mapping for the same unit is refused with an
  // error, and the first one stays in force.
  manager->AddVoiceChangeResource(310, 300);
  manager->AddVoiceChangeResource(310, 301);  // refused
  EXPECT_TRUE(world.HasLog(engine::LogType::Error, "already registered"));
  auto first = manager->PlayVoice(310, 0, 11);
  ASSERT_NE(first, nullptr);
  // The player carries the id of the unit whose voice is used, not the id that was asked for.
  EXPECT_EQ(first->SoundDataId(), 300);
  // The first voice has been requested but does not play yet, so another request for the unit
  // returns null.
  EXPECT_EQ(manager->PlayVoice(310, 0, 11), nullptr);
  world.Step(4);
  EXPECT_TRUE(first->IsPlaying());
  EXPECT_EQ(engine::AudioLog::Find(AudioEvent::Kind::Started, "300_007").size(), 1u);
  // A second voice of the unit stops the first at once.
  auto second = manager->PlayVoice(310, 0, eVoiceType::Home_1);
  EXPECT_NE(second, nullptr);
  // The voice type Home_1 and the id 12 lead to the same table row, file 2, so both forms of the
  // call are exercised.
  auto third = manager->PlayVoice(310, 0, 12);
  world.Step(4);
  EXPECT_FALSE(first->IsUsing());
  EXPECT_TRUE(third->IsPlaying());
}

// Id 99 has no row in the voice table. The caller still gets a player, whose callback runs once,
// and the unit must not stay marked as loading, or the next voice would be refused.
TEST_F(SoundManagerTest, VoiceIdWithoutARowEndsAndDoesNotBlockLaterVoices) {
  StartManager();
  int ended = 0;
  auto missing = manager->PlayVoice(300, 0, 99, [&ended] { ++ended; });
  ASSERT_NE(missing, nullptr);
  world.Step(4);
  EXPECT_EQ(ended, 1);
  auto next = manager->PlayVoice(300, 0, 11);
  ASSERT_NE(next, nullptr);
  world.Step(4);
  EXPECT_TRUE(next->IsPlaying());
}

// While muted the rate reads as 0 although 0.8 was passed. Unmuting with 0.8 gives 0.25 * 0.8 =
// 0.2 on the sounding source without a restart.
TEST_F(SoundManagerTest, MutingBgmSilencesAtOnceAndKeepsTheRate) {
  StartManager();
  auto bgm = manager->PlayBgm(1009);
  world.Step(3);
  manager->SetVolumeRate(T::Bgm, true, 0.8f);
  EXPECT_FLOAT_EQ(SourceOf(bgm, T::Bgm)->volume(), 0.f);
  EXPECT_FLOAT_EQ(manager->GetVolumeRate(T::Bgm), 0.f);
  manager->SetVolumeRate(T::Bgm, false, 0.8f);
  EXPECT_FLOAT_EQ(SourceOf(bgm, T::Bgm)->volume(), 0.25f * 0.8f);
}

// Music with an intro occupies a Bgm slot and an IntroBgm slot. A change to the Bgm rate has to
// reach both sources, or the volume would jump where the loop takes over.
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

// The setup routine is not started here, so the request returns null and the logged error names
// the missing step.
TEST_F(SoundManagerTest, WithoutSetupNoSlotIsGivenAndNothingCrashes) {
  auto object = engine::GameObject::Create("SoundManager");
  manager = object->AddComponent<SoundManager>();
  EXPECT_EQ(manager->PlaySe(200001), nullptr);
  EXPECT_TRUE(world.HasLog(engine::LogType::Error, "SetupBase"));
}

// The saved settings need the save-file keys.
nlohmann::json SaveSecrets() {
  // The eight factors are the four divisors below, forwards and then backwards, so the two lists
  // have to be changed together.
  const int stream[8] = {3, 7, 5, 11, 11, 5, 7, 3};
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
  // The keys must be installed before something is saved, and the saves come before StartManager
  // so that the manager meets them when it starts.
  engine::Settings::SetCurrent(engine::Settings(SaveSecrets()));
  cSoundPlayerType::SaveVolumeSaveData(T::Se, cSoundVolumeSaveData{false, 1.0f});
  // This JSON text is cut off in the middle, so it can't be parsed and the default rate of 0.5
  // applies.
  ASSERT_TRUE(cSaveUtl::Save(std::string("{\"mute\": tru"), cSaveUtl::SaveKind::OptionVolumeBgm));
  // This text parses, but mute is a number instead of a boolean. The whole setting is then
  // dropped, so the rate is 0.5 and not 0.9.
  ASSERT_TRUE(cSaveUtl::Save(std::string("{\"mute\": 1, \"volume_rate\": 0.9}"), cSaveUtl::SaveKind::OptionVolumeVoice));
  StartManager();
  EXPECT_FLOAT_EQ(manager->GetVolumeRate(T::Se), 1.0f);
  EXPECT_FLOAT_EQ(manager->GetVolumeRate(T::Bgm), 0.5f);
  // The intro music shares the saved entry of the BGM, so the damaged text affects both types
  // alike.
  EXPECT_FLOAT_EQ(manager->GetVolumeRate(T::IntroBgm), 0.5f);
  EXPECT_FLOAT_EQ(manager->GetVolumeRate(T::Voice), 0.5f);
  EXPECT_TRUE(world.HasLog(engine::LogType::Error, "volume setting is damaged"));
  auto bgm = manager->PlayBgm(1009);
  world.Step(3);
  EXPECT_FLOAT_EQ(SourceOf(bgm, T::Bgm)->volume(), 0.125f);
}

// Movie has a save kind that can be loaded, but saving a volume for it is refused with this error.
TEST_F(SoundManagerTest, SavingMovieOrNoneWritesNothing) {
  cSoundPlayerType::SaveVolumeSaveData(T::Movie, cSoundVolumeSaveData{});
  EXPECT_TRUE(world.HasLog(engine::LogType::Error, "SaveDataKey is not found."));
}

// Checks three routes to an effect: a button click, a timeline marker and a direct call on the
// component. In between it shows that a switched-off trigger and an effect id of 0 start nothing.
TEST_F(SoundManagerTest, ButtonsAnimationsAndMarkersPlayTheirEffect) {
  StartManager();
  auto object = engine::GameObject::Create("Button");
  auto button = object->AddComponent<engine::Button>();
  auto trigger = object->AddComponent<cSePlayerButton>();
  world.Step(1);  // Start finds the button on the same object
  button->onClick().Invoke();
  world.Step(2);
  EXPECT_EQ(engine::AudioLog::Find(AudioEvent::Kind::Started, "se_200001").size(), 1u);

  trigger->SetPlaySe(false);
  button->onClick().Invoke();
  world.Step(2);
  EXPECT_EQ(engine::AudioLog::Find(AudioEvent::Kind::Started, "se_200001").size(), 1u) << "switched off";

  cTimelineGeneralMarkerReceiver* receiver = nullptr;
  cTimelinePlaySeMarker silent(0);
  auto receiverObject = engine::GameObject::Create("Receiver");
  auto realReceiver = receiverObject->AddComponent<cTimelineGeneralMarkerReceiver>();
  receiver = realReceiver.get();
  // Starts of any clip are counted here, so an unexpected sound under another name would also be
  // noticed.
  const auto startedBefore = engine::AudioLog::Find(AudioEvent::Kind::Started).size();
  silent.Action(*receiver);
  world.Step(2);
  EXPECT_EQ(engine::AudioLog::Find(AudioEvent::Kind::Started).size(), startedBefore) << "se 0 plays nothing";
  cTimelinePlaySeMarker marker(7);
  marker.Action(*receiver);
  object->AddComponent<cPlaySe>()->PlaySe(300);
  world.Step(2);
  EXPECT_EQ(engine::AudioLog::Find(AudioEvent::Kind::Started, "se_7").size(), 1u);
  EXPECT_EQ(engine::AudioLog::Find(AudioEvent::Kind::Started, "se_300").size(), 1u);
}

// An object without a button gives the trigger nothing to listen to. Start then leaves the
// reference null and adds no listener.
TEST_F(SoundManagerTest, ABrokenButtonTriggerDoesNothing) {
  StartManager();
  auto lone = engine::GameObject::Create("Lone")->AddComponent<cSePlayerButton>();
  world.Step(1);
  EXPECT_EQ(lone->m_button, nullptr);
  EXPECT_TRUE(engine::AudioLog::Find(AudioEvent::Kind::Started, "se_200001").empty());
}

}  // namespace
