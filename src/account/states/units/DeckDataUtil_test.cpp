/*
 * Checks the deck average and the random deck voice against a small world of two cards and four
 * owned units. The fixture fills the master tables before loading them and then sets the owned
 * units; sound is left out until a test calls StartSound, so the case without a sound manager can
 * be tried as well. Voice tests make the draw predictable by reseeding the shared generator, then
 * step the world and look for the started clip in the audio log.
 */
#include "account/states/units/DeckDataUtil.h"

#include <gtest/gtest.h>

#include <string>

#include "account/mirror/UserData.h"
#include "account/units/AccountTestSupport.h"
#include "account/units/UnitTablesTestSupport.h"
#include "account/units/decks/DeckData.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleBuilder.h"
#include "engine/audio/AudioLog.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "foundation/resources/AssetBundleLoadExecuter.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "foundation/sound/cSoundBgmDataTable.h"

namespace {

using engine::AudioEvent;

// Cards 901 and 902 (resources 300 and 301) of rarity 1, whose level n takes (n - 1) x 100
// experience. Owned: 1 at level 10, 2 at 11, 3 at 12 (card 901), 4 at 11 (card 902).
class DeckDataUtilTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& src = *tables.w.source;
    UnitRarityExperienceTable exp;
    exp.tables.resize(1);
    exp.tables[0].rarityId = 1;
    // Entry n - 1 holds the total experience at which level n begins, so 900 gives level 10 and
    // 1000 gives level 11.
    for (uint32_t level = 1; level <= 50; ++level) exp.tables[0].table.push_back((level - 1) * 100);
    src.AddTable("unit_level_exp_table.asset", exp);
    cSoundVoiceDataTable voices;
    cSoundVoiceData sortie;
    sortie.id = 11;
    sortie.define = eVoiceType::Sortie;
    // The file id is the number at the end of the clip names: resource 300 with file 7 is 300_007.
    sortie.file_id = 7;
    voices.table = {sortie};
    src.AddTable(std::string(cSoundVoiceDataTable::kAssetName), voices);
    cSoundBgmDataTable bgm;
    bgm.table.resize(1);
    bgm.table[0].id = 1;
    src.AddTable(std::string(cSoundBgmDataTable::kAssetName), bgm);
    for (const auto& [id, resource] : {std::pair{901, 300}, std::pair{902, 301}}) {
      cUnitCard c = account_test::Card(id, 100, 0, 1);
      c.resource = resource;
      src.folders[pav::database::DataBaseManager::FolderPath("UnitCard")].push_back(
          masterdata_test::MakeAsset("c" + std::to_string(id), c));
    }
    ASSERT_TRUE(tables.Load());
    auto unit = [](int invId, int cardId, int64_t exp) {
      auto u = account_test::Unit(invId, cardId);
      u.totalExp = exp;
      return u;
    };
    UserData::Instance()->SetUnitData({unit(1, 901, 900), unit(2, 901, 1000), unit(3, 901, 1100), unit(4, 902, 1000)});
  }

  // Brings up the resource loader and the clips before the sound manager, then steps the world
  // until the manager's setup routine has produced its BGM table. Call it after SetUp, since the
  // voice and BGM tables come from there.
  void StartSound() {
    engine::GameObject::Create("GeneralResourceLoader")->AddComponent<GeneralResourceLoader>();
    AddClip("Voice/ch_300_General_Basic_300_007/300_007.wav");
    AddClip("Voice/ch_301_General_Basic_301_007/301_007.wav");
    sound = engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    sound->StartRoutine(sound->SetupBase());
    ASSERT_TRUE(tables.w.world.StepUntil([&] { return sound->BgmTable() != nullptr; }, 10));
  }

  // Builds a one-asset bundle in memory under the names the loader derives from the path, so a
  // later load by that path can find it. The stand-alone JSON gives the clip a length of one
  // second.
  static void AddClip(const std::string& path) {
    std::string key;
    std::string file;
    ASSERT_TRUE(AssetBundleLoadExecuter::TryGetAssetBundleName(path, key, file));
    engine::BundleBuilder builder(AssetBundleLoadExecuter::GetAssetBundleFileName(key));
    std::string error;
    ASSERT_TRUE(builder.AddAsset(file, "{\"length\": 1.0}", &error)) << error;
    auto bytes = builder.Build(&error);
    ASSERT_TRUE(bytes) << error;
    ASSERT_NE(engine::AssetBundle::LoadFromMemory(*bytes), nullptr);
  }

  static DeckData Deck(const std::vector<int>& invIds) {
    DeckData deck(1, 12);
    deck.SetSlots(invIds);
    return deck;
  }

  // Seeds the shared generator so that its next draw in [0, max) is want.
  static void NextDraw(int max, int want) {
    // Each seed is tried on a local generator first, so the shared one is touched only when a
    // match is found. The draw under test must be the next one made after this call, with the same
    // range.
    for (int seed = 0; seed < 10000; ++seed) {
      if (engine::XorShift128(seed).Range(0, max) == want) {
        engine::Random::InitState(seed);
        return;
      }
    }
    FAIL() << "no seed draws " << want;
  }

  account_test::UnitTablesWorld tables;
  engine::Ref<SoundManager> sound;
};

TEST_F(DeckDataUtilTest, AverageLevelOfThePossessedUnits) {
  struct Case {
    std::vector<int> deck;
    int average;
  };
  // Ids {1, 99, 2} would average 21 / 3 = 7 if the missing unit were counted in the divisor; 10
  // shows that it is not.
  const Case cases[] = {
      {{1, 2, 3}, 11},  {{1, 2}, 10},  // integer division of 21 / 2
      {{1, 99, 2}, 10},                // a unit the player does not hold is left out
      {{}, 0},          {{99}, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DeckDataUtil::GetAvgLevel(Deck(c.deck)), c.average) << ::testing::PrintToString(c.deck);
    EXPECT_EQ(Deck(c.deck).GetAvgLevel(), c.average);
  }
}

TEST_F(DeckDataUtilTest, AnEmptyDeckPlaysNothing) {
  StartSound();
  int ended = 0;
  EXPECT_EQ(DeckDataUtil::PlayVoiceAtRandom(Deck({}), eVoiceType::Sortie, [&] { ++ended; }), nullptr);
  // Stepping gives a wrongly started voice time to reach the log before its absence is checked.
  tables.w.world.Step(5);
  EXPECT_TRUE(engine::AudioLog::Find(AudioEvent::Kind::Started, "300_007").empty());
  EXPECT_EQ(ended, 0);
}

TEST_F(DeckDataUtilTest, TheVoiceComesFromTheUnitTheSharedGeneratorPicks) {
  StartSound();
  for (const auto& [draw, clip] : {std::pair{0, "300_007"}, std::pair{1, "301_007"}}) {
    NextDraw(2, draw);
    // The log may hold earlier entries, so the test compares the count before and after instead of
    // expecting exactly one.
    const auto before = engine::AudioLog::Find(AudioEvent::Kind::Started, clip).size();
    auto player = DeckDataUtil::PlayVoiceAtRandom(Deck({1, 4}), eVoiceType::Sortie);
    ASSERT_NE(player, nullptr) << clip;
    tables.w.world.Step(5);
    EXPECT_EQ(engine::AudioLog::Find(AudioEvent::Kind::Started, clip).size(), before + 1) << clip;
  }
}

TEST_F(DeckDataUtilTest, AUnitNotHeldOrNoSoundManagerGivesNone) {
  // This has to run before StartSound. Unit 1 is held, so only the missing manager can make the
  // result null; the later deck of 99 alone leaves the draw no other choice.
  EXPECT_EQ(DeckDataUtil::PlayVoiceAtRandom(Deck({1}), eVoiceType::Sortie), nullptr);  // no sound manager
  StartSound();
  EXPECT_EQ(DeckDataUtil::PlayVoiceAtRandom(Deck({99}), eVoiceType::Sortie), nullptr);
}

}  // namespace
