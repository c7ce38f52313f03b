/*
 * Runs the detail page inside a StoryPagesWorld: each test builds icons from user data or from a
 * card, loads the page, sets it up and then reads its public widgets. The first fixture covers
 * skins, paging and the full picture. The second adds a sound manager and a voice table to check
 * what happens while clips are still loading. Expected texts come from the world's message
 * formats, so "name {0}" with card104 reads "name card104".
 */
#include "story/pages/StoryPageStateDetail.h"

#include <gtest/gtest.h>

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/voices/cSoundVoiceDataTable.h"
#include "story/pages/StoryPagesTestSupport.h"
#include "ui/icons/data/cIconKeysDataUnit.h"
#include "ui/widgets/standing/StandingFullPicturePage.h"

namespace {

class StoryDetailPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(w.loaded);
    // Card 101 wears skin 1 (resource 7001) and offers it; card 104's skin 2 is not owned.
    auto skins = std::make_shared<cUnitSkinTable>(*GameDataFactory::Instance()->UnitSkinTable);
    // The edits go into a copy that then replaces the factory's table, so the table object loaded
    // by the world keeps its own rows.
    skins->table[0].skin_id = 1;
    skins->table[0].name = "Summer";
    skins->table[1].skin_id = 2;
    skins->table[1].name = "Winter";
    GameDataFactory::Instance()->UnitSkinTable = skins;
    UserData::Instance()->SetUnitData({account_test::Unit(11, 101), account_test::Unit(12, 104)});
  }

  // An owned id builds the unit from the inventory and ignores the card argument; any other id
  // falls back to the card. With the units above, 11 and 12 are owned, while Icon(30, 104) is an
  // unowned card 104.
  std::shared_ptr<cIconKeysDataUnit> Icon(int id, int card) {
    auto data = UserData::Instance()->IsPosessUnit(id) ? GameDataBuilders::CreatePossUnitFromInvId(id)
                                                       : GameDataBuilders::CreatePlayerData(card);
    return std::make_shared<cIconKeysDataUnit>(eIconType::UnitList, data, id);
  }

  // Creation finishes through a callback that writes the local page, so Settle has to run before
  // page is read. Setup comes before OpenPage so that the page already has its unit when it opens.
  // Returns null when the page could not be created.
  engine::Ref<StoryPageStateDetail> Open(std::shared_ptr<cIconKeysDataUnit> unit,
                                         std::optional<std::vector<std::shared_ptr<cIconKeysDataUnit>>> list) {
    engine::Ref<StoryPageStateDetail> page;
    WindowPageManager::CreateWindowAsync<StoryPageStateDetail>(StoryPageStateDetail::PrefabPath,
                                                               [&page](engine::Ref<StoryPageStateDetail> p) { page = p; });
    w.Settle();
    if (page == nullptr) return nullptr;
    StoryPageStateUnitData data;
    data.iconData = std::move(unit);
    data.iconDataList = std::move(list);
    page->Setup(data);
    w.managers.pages->OpenPage(engine::Ref<WindowPage>(page), WindowPageManager::ParentType::State);
    w.Settle();
    return page;
  }

  story_pages_test::StoryPagesWorld w;
};

// Id 30 is not in the inventory, so the unit counts as unavailable although card 104 is also held
// under id 12.
TEST_F(StoryDetailPageTest, AUnitNotOwnedHasNoVoiceTabAndAnUnownedCostumeOnlyToasts) {
  auto page = Open(Icon(30, 104), std::nullopt);
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(page->Data().has_value());
  EXPECT_FALSE(page->Data()->IsAvailableUnit);
  EXPECT_FALSE(page->m_voiceTabObject->activeSelf());
  ASSERT_EQ(page->Data()->Skins().size(), 2u);
  EXPECT_FALSE(page->Data()->Skins()[1].IsAvailable);
  EXPECT_EQ(page->m_unitSkinToggleButtonGroup->CurrentIndex, 0);
  EXPECT_EQ(page->m_profileNameText->text(), "name card104");
  EXPECT_TRUE(page->m_profileTypeText->gameObject()->activeSelf());
  // No list: no arrows.
  EXPECT_FALSE(page->m_rightButton->activeSelf());
  EXPECT_FALSE(page->m_leftButton->activeSelf());

  // Index 1 is Winter, since index 0 is the unit's own look. The toast text is the format "skin
  // {0} locked" filled with the skin's name.
  page->m_unitSkinToggleButtonGroup->Select(1);
  EXPECT_EQ(page->m_fastToast->m_text->text(), "skin Winter locked");
  EXPECT_EQ(page->m_unitSkinToggleButtonGroup->CurrentIndex, 0) << "the selection stays";
  EXPECT_EQ(page->m_profileNameText->text(), "name card104");
  // More slots than skins: the extra slots are hidden.
  EXPECT_FALSE(page->m_unitSkinToggleButtonGroup->icons[2]->gameObject()->activeSelf());
}

TEST_F(StoryDetailPageTest, AWornCostumeIsSelectedWithItsNameAndWithoutTheTypeLabel) {
  UserData::Instance()->AddSkin(101, 1);
  auto worn = account_test::Unit(11, 101);
  worn.skinId = 1;
  // Has to happen before Icon(11, 101), which reads the unit from the user data at that moment and
  // would otherwise miss the worn skin.
  UserData::Instance()->SetUnitData({worn});
  auto page = Open(Icon(11, 101), std::nullopt);
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->Data()->Skins().size(), 2u);
  EXPECT_TRUE(page->Data()->Skins()[1].IsAvailable);
  EXPECT_EQ(page->m_unitSkinToggleButtonGroup->CurrentIndex, 1);
  EXPECT_EQ(page->m_profileNameText->text(), "costume Summer");
  EXPECT_FALSE(page->m_profileTypeText->gameObject()->activeSelf());
  // The large picture follows the costume too: 7001 is the resource of skin 1.
  EXPECT_EQ(page->m_standResourceId, 7001);
}

TEST_F(StoryDetailPageTest, PagingWrapsBothWaysAndOneUnitShowsItselfAgain) {
  std::vector<std::shared_ptr<cIconKeysDataUnit>> list{Icon(11, 101), Icon(12, 104), Icon(30, 102)};
  // Open takes the list by value, so the local copy stays intact for the pointer comparisons
  // below.
  auto page = Open(list[0], list);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->IconIndex(), 0);
  EXPECT_TRUE(page->m_rightButton->activeSelf());
  // Index 0 minus 1 wraps to 2 in this list of three; the next step, 2 plus 1, wraps back to 0.
  // The last entry is an unowned unit, which paging does not skip.
  page->OnShiftButton(-1);
  EXPECT_EQ(page->IconIndex(), 2) << "back from the first is the last";
  EXPECT_EQ(page->UnitData().iconData, list[2]);
  EXPECT_EQ(page->m_profileNameText->text(), "name card102");
  page->OnShiftButton(1);
  EXPECT_EQ(page->IconIndex(), 0);
  EXPECT_EQ(page->m_profileNameText->text(), "name card101");

  auto single = Open(list[1], std::vector<std::shared_ptr<cIconKeysDataUnit>>{list[1]});
  ASSERT_NE(single, nullptr);
  single->OnShiftButton(1);
  EXPECT_EQ(single->IconIndex(), 0);
  EXPECT_EQ(single->UnitData().iconData, list[1]);
}

TEST_F(StoryDetailPageTest, TheFullPictureFromHereSitsAtElevenFifty) {
  auto page = Open(Icon(11, 101), std::nullopt);
  ASSERT_NE(page, nullptr);
  page->OnShowStandingFullPictureButton();
  w.Settle();
  auto full = w.managers.pages->FindPageType<StandingFullPicturePage>();
  ASSERT_NE(full, nullptr);
  EXPECT_EQ(full->gameObject()->GetComponent<engine::Canvas>()->sortingOrder(), 1150);
  EXPECT_EQ(full->m_standingPicture->ResourceId(), page->m_standResourceId);
}

class StoryDetailVoiceTest : public StoryDetailPageTest {
 protected:
  void SetUp() override {
    StoryDetailPageTest::SetUp();
    sound = engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    auto voices = std::make_shared<cSoundVoiceDataTable>();
    // The row order matters: Join, Home_1 and Home_2 get buttons, Shop ends the walk, and Home_3
    // stands after it to prove that later rows are left out. The first element is written as
    // std::pair so that the type of the whole list can be deduced.
    for (auto [id, type] : {std::pair{1, eVoiceType::Join},
                            {2, eVoiceType::Home_1},
                            {3, eVoiceType::Home_2},
                            {4, eVoiceType::Shop},
                            {5, eVoiceType::Home_3}}) {
      cSoundVoiceData row;
      row.id = id;
      row.define = type;
      row.title = "voice " + std::to_string(id);
      voices->table.push_back(row);
    }
    GameDataFactory::Instance()->VoiceTable = voices;
    // The same rows are also offered as an asset because the sound manager loads its voice table
    // by itself, over several frames, and not from the factory.
    w.units.w.source->AddTable(std::string(cSoundVoiceDataTable::kAssetName), *voices);
  }
  engine::Ref<SoundManager> sound;
};

TEST_F(StoryDetailVoiceTest, OnlyTheLatestVoiceRequestPlaysAndTheButtonsFollowIt) {
  // The page is created by hand here, since Open ends with a Settle that would let the start voice
  // finish loading before the requests below are made.
  engine::Ref<StoryPageStateDetail> page;
  WindowPageManager::CreateWindowAsync<StoryPageStateDetail>(StoryPageStateDetail::PrefabPath,
                                                             [&page](engine::Ref<StoryPageStateDetail> p) { page = p; });
  w.Settle();
  ASSERT_NE(page, nullptr);
  StoryPageStateUnitData data;
  data.iconData = Icon(11, 101);
  page->Setup(data);
  EXPECT_TRUE(page->m_voiceTabObject->activeSelf());
  ASSERT_EQ(page->VoiceButtons().size(), 3u) << "the walk ends at the first Shop row";
  // The sound manager is still loading its voice table: none of these clips has arrived yet.
  page->PlayVoice(eVoiceType::Join);
  page->PlayVoice(eVoiceType::Home_1);
  EXPECT_FALSE(page->VoiceButtons().at(eVoiceType::Join)->ButtonState()) << "A is switched off at once";
  EXPECT_TRUE(page->VoiceButtons().at(eVoiceType::Home_1)->ButtonState());
  EXPECT_EQ(page->StartedVoiceCount(), 0);
  // Three requests are pending by now: the start voice, Join and Home_1. Stepping the world lets
  // the clips arrive, and only the last request may start, hence a count of 1 and not 3.
  w.Settle();
  EXPECT_EQ(page->StartedVoiceCount(), 1) << "the start voice and A are dropped";
  EXPECT_EQ(page->StartedVoiceType(), eVoiceType::Home_1);
}

TEST_F(StoryDetailVoiceTest, AClipThatArrivesAfterThePageBeganToCloseIsNotPlayed) {
  engine::Ref<StoryPageStateDetail> page;
  WindowPageManager::CreateWindowAsync<StoryPageStateDetail>(StoryPageStateDetail::PrefabPath,
                                                             [&page](engine::Ref<StoryPageStateDetail> p) { page = p; });
  w.Settle();
  ASSERT_NE(page, nullptr);
  StoryPageStateUnitData data;
  data.iconData = Icon(11, 101);
  page->Setup(data);
  w.managers.pages->OpenPage(engine::Ref<WindowPage>(page), WindowPageManager::ParentType::State, true);
  // The start voice is still loading when the page begins to close.
  w.managers.pages->ClosePage(engine::Ref<WindowPage>(page));
  w.Settle();
  // The page may have been destroyed by closing, so the count is read only while the reference
  // still holds an object.
  if (page != nullptr) {
    EXPECT_EQ(page->StartedVoiceCount(), 0);
  }
  EXPECT_EQ(w.managers.pages->FindPageType<StoryPageStateDetail>(), nullptr);
}

}  // namespace
