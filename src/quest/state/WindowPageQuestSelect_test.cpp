/*
 * Checks the quest selection page at two levels. The first fixture assembles a page by hand from a
 * few widgets and covers the saves and the change between quest and enemy view. The second opens
 * the page through a quest page in a page world and covers the map build, the full map and the
 * skip window. Loading is asynchronous, so the tests step the world until a result shows before
 * they check it.
 */
#include "quest/state/WindowPageQuestSelect.h"

#include <gtest/gtest.h>

#include "quest/QuestTemplateTestSupport.h"

#include "account/units/UnitTablesTestSupport.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleBuilder.h"
#include "foundation/core/Global.h"
#include "foundation/resources/AssetBundleLoadExecuter.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "foundation/save/cSaveUtl.h"
#include "home/HomeScene.h"
#include "masterdata/quest/QuestDataBase.h"
#include "quest/QuestRoadTestSupport.h"
#include "quest/QuestTemplateTypes.h"
#include "quest/detail/WindowPageMapConfirm.h"
#include "quest/skip/cQuestDelegationWindow.h"
#include "quest/state/cQuestStatePageBase.h"
#include "ui/pages/UiPagesTestSupport.h"

namespace {

using Kind = cSaveUtl::SaveKind;

// Replaces the whole quest table with the given rows and leaves the chapter, training and release
// tables empty, so a test knows exactly which quests exist.
void SetQuests(std::vector<cQuestData> rows) {
  QuestDataBase::Instance()->SetTables(std::make_shared<cQuestDataTable>(cQuestDataTable{rows}),
                                       std::make_shared<cQuestChapterTable>(), std::make_shared<cQuestTrainingDataTable>(),
                                       std::make_shared<cQuestReleaseConditionDataTable>());
}

// A row with just id and category; the other fields keep their defaults.
cQuestData Quest(int id, eQuestCategory category) {
  cQuestData q;
  q.id = id;
  q.category = category;
  return q;
}

// A bare page with the widgets these tests look at. The timeline, the icon template and the map
// parent stay unset, so the tests also run through the null checks of the page.
class QuestSelectPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    questroad_test::UseLocalSettings();
    // Saves from an earlier test would otherwise show up in the maps compared below.
    cSaveUtl::RemoveAll();
    // A ground enemy 302 and a flying enemy 303, both drawn with figure 3020.
    for (int id : {302, 303}) {
      cEnemyData enemy;
      enemy.id = id;
      enemy.charaName = "enemy" + std::to_string(id);
      enemy.resource = 3020;
      enemy.moveType = id == 303 ? CharacterType::Move::Fly : CharacterType::Move::Ground;
      // The rows have to be in the folder before tables.Load() reads them.
      tables.w.source->folders[pav::database::DataBaseManager::FolderPath("EnemyData")].push_back(
          masterdata_test::MakeAsset("e" + std::to_string(id), enemy));
    }
    ASSERT_TRUE(tables.Load());
    loader = engine::GameObject::Create("Loader")->AddComponent<GeneralResourceLoader>();
    // Supplies the figure both enemies share, so loading it can succeed here.
    bundle = questroad_test::FigureBundle(3020);

    root = engine::GameObject::Create("Quest_SelectSection");
    page = root->AddComponent<WindowPageQuestSelect>();
    auto child = [&](const std::string& n) { return engine::GameObject::Create(n, root->transform()); };
    page->m_BaseCanvas = root->AddComponent<engine::Canvas>();
    page->m_backGround = child("BackGround");
    // The views get no motion set up, so a cross-fade runs to its end inside the call, and the
    // tests can check the views without stepping.
    page->m_questViewMotion = child("QuestView")->AddComponent<MotionObject>();
    engine::Ref<engine::GameObject> enemyView = child("EnemyView");
    page->m_enemyViewMotion = enemyView->AddComponent<MotionObject>();
    // Starts hidden, as SetEnemyDialog decides by this whether to cross-fade.
    enemyView->SetActive(false);
    page->m_unitView = child("Unit")->transform();
    page->m_unitName = child("Name")->AddComponent<engine::Text>();
    page->m_QuestDetail = child("Detail");
    page->m_MapTapZone = child("MapTapZone");
  }
  // The first child of the figure holder, or null while no figure has loaded.
  engine::Ref<engine::GameObject> Figure() const {
    return page->m_unitView->childCount() > 0 ? engine::Ref<engine::GameObject>(page->m_unitView->GetChild(0)->gameObject())
                                              : nullptr;
  }
  std::shared_ptr<EnemyData> Enemy(int id) const {
    return std::make_shared<EnemyData>(GameDataFactory::Instance()->GetEnemyData(id), 100);
  }

  account_test::UnitTablesWorld tables;
  engine::Ref<GeneralResourceLoader> loader;
  std::shared_ptr<engine::AssetBundle> bundle;
  engine::Ref<engine::GameObject> root;
  engine::Ref<WindowPageQuestSelect> page;
};

// The record of the category map must be an update, not a replacement, and the record's display
// settings must reach the canvas and the background.
TEST_F(QuestSelectPageTest, OpeningRecordsTheQuestOverallAndOnlyForItsOwnCategory) {
  SetQuests({Quest(9, eQuestCategory::Daily)});
  // Two categories are stored first: StoryNormal has to keep 5, while Daily has to go from 6 to 9.
  cSaveUtl::Save(std::map<eQuestCategory, int>{{eQuestCategory::StoryNormal, 5}, {eQuestCategory::Daily, 6}},
                 Kind::SelectQuestInCategory);
  auto record = std::make_shared<cQuestSelectStateData>();
  record->selectQuestIndex = 9;
  record->canvasOrderInLayer = 40;
  page->Setup(record);
  EXPECT_EQ(cSaveUtl::Load<int>(Kind::SelectQuest, 0), 9);
  EXPECT_EQ((cSaveUtl::Load<std::map<eQuestCategory, int>>(Kind::SelectQuestInCategory, {})),
            (std::map<eQuestCategory, int>{{eQuestCategory::StoryNormal, 5}, {eQuestCategory::Daily, 9}}));
  EXPECT_FALSE(page->m_backGround->activeSelf()) << "quest pages leave the background off";
  EXPECT_EQ(page->m_BaseCanvas->sortingOrder(), 40);
  EXPECT_TRUE(page->IsHideBehind());

  // A second Setup on the same page, now with the background wanted, shows that the setting is
  // applied anew each time.
  record = std::make_shared<cQuestSelectStateData>();
  record->selectQuestIndex = 9;
  record->showbackGround = true;
  page->Setup(record);
  EXPECT_TRUE(page->m_backGround->activeSelf());
}

// With no record and an empty quest table, Setup falls back to the default record with id -1. The
// lookup logs the missing quest, yet both saves are written, the category map with one entry.
TEST_F(QuestSelectPageTest, AMissingRecordOrQuestStillWritesTheSaves) {
  SetQuests({});
  page->Setup(nullptr);
  EXPECT_EQ(page->StateData().selectQuestIndex, -1);
  EXPECT_EQ(cSaveUtl::Load<int>(Kind::SelectQuest, 0), -1);
  EXPECT_TRUE(tables.w.world.HasLog("quest data not found"));
  EXPECT_EQ((cSaveUtl::Load<std::map<eQuestCategory, int>>(Kind::SelectQuestInCategory, {})).size(), 1u);
}

// Goes through a first tap, a second tap while an enemy is shown, a cancel, and a cancel with
// nothing open.
TEST_F(QuestSelectPageTest, AnEnemyTapCrossFadesToTheEnemyAndCancelCrossFadesBack) {
  page->SetEnemyDialog(Enemy(302));
  EXPECT_TRUE(page->m_enemyViewMotion->gameObject()->activeSelf());
  EXPECT_FALSE(page->m_questViewMotion->gameObject()->activeSelf());
  EXPECT_TRUE(page->m_QuestDetail->activeSelf()) << "given back once the enemy view is in";
  EXPECT_EQ(page->m_unitName->text(), "enemy302");
  // The name is set within the call, but the figure loads in the background and needs some steps.
  ASSERT_TRUE(tables.w.world.StepUntil([&] { return Figure() != nullptr; }, 30));
  EXPECT_EQ(Figure()->transform()->localScale().x, 20.f);
  EXPECT_EQ(Figure()->transform()->localScale().z, 0.f);
  // Kept as the reference height: both enemies use the same figure, so a difference comes from the
  // move type alone.
  const float groundY = Figure()->transform()->localPosition().y;

  // A second tap while the enemy is shown swaps figure and texts; the flyer stands 50 lower.
  page->SetEnemyDialog(Enemy(303));
  EXPECT_TRUE(page->m_enemyViewMotion->gameObject()->activeSelf());
  EXPECT_FALSE(page->m_questViewMotion->gameObject()->activeSelf());
  EXPECT_FALSE(page->m_QuestDetail->activeSelf()) << "no cross-fade ran to give it back";
  EXPECT_EQ(page->m_unitName->text(), "enemy303");
  // One step lets the removal of the first figure take effect, so that Figure() does not find the
  // old one below.
  tables.w.world.Step(1);
  ASSERT_TRUE(tables.w.world.StepUntil([&] { return Figure() != nullptr; }, 30));
  // One child shows that the second figure replaced the first instead of joining it.
  EXPECT_EQ(page->m_unitView->childCount(), 1);
  // The ground offset is 0 and the flying offset is -50, so the flyer ends exactly 50 below the
  // height noted before.
  EXPECT_EQ(Figure()->transform()->localPosition().y, groundY - 50.f);

  page->OnCancelButton();
  EXPECT_FALSE(page->m_enemyViewMotion->gameObject()->activeSelf());
  EXPECT_TRUE(page->m_questViewMotion->gameObject()->activeSelf());
  EXPECT_TRUE(page->m_QuestDetail->activeSelf());
  EXPECT_TRUE(page->m_MapTapZone->activeSelf());
  page->OnCancelButton();  // nothing to close
  EXPECT_TRUE(page->m_questViewMotion->gameObject()->activeSelf());
}

// Map pages opened by a quest page in a page world with a state parent.
class QuestSelectOpenTest : public ::testing::Test {
 protected:
  // The template and timeline types are registered before a page is opened, so that its prefab can
  // be built with them. The state parent is needed because pages opened as State are placed under
  // it.
  QuestSelectOpenTest() {
    questroad_test::UseLocalSettings();
    RegisterQuestTemplateTypes();
    RegisterTimelineFadeTracks();
    state = engine::GameObject::Create("UICanvasState");
    w.pages->SetPageParent(WindowPageManager::ParentType::State, state->transform());
  }
  uipages_test::PageWorld w;
  engine::Ref<engine::GameObject> state;
};

// Follows one page from opening through the map build to the full map and back, checking at each
// stage whether fades may run.
TEST_F(QuestSelectOpenTest, AQuestPageOpensTheMapPageAndTheFullMapSuspendsItsFades) {
  SetQuests({Quest(12, eQuestCategory::StoryNormal)});
  Global::SetCheckAcquisitionTargetEquipment("equip.sword");
  Global::SetCheckAcquisitionTargetPiece("piece.sword");
  // Cleared so that the data found after the opening must come from this opening.
  HomeScene::BackHomeData() = nullptr;

  engine::Ref<cQuestStatePageBase> quests = engine::GameObject::Create("QuestPage")->AddComponent<cQuestStatePageBase>();
  quests->OpenQuestInfo(QuestDataBase::Instance()->GetDataFromId(12));
  w.Settle();
  auto page = w.pages->FindPageType<WindowPageQuestSelect>();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->StateData().selectQuestIndex, 12);
  auto back = std::dynamic_pointer_cast<QuestStateCmd>(HomeScene::BackHomeData());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->m_questId, 12);
  EXPECT_FALSE(back->m_redirectToDeck);
  EXPECT_EQ(Global::GetCheckAcquisitionTargetEquipment(), "");
  EXPECT_EQ(Global::GetCheckAcquisitionTargetPiece(), "");
  ASSERT_NE(page->m_fadeAnimation, nullptr);
  ASSERT_NE(page->m_mapFadeColorSetter, nullptr);
  ASSERT_NE(page->m_sdFadeColorSetter, nullptr);
  EXPECT_EQ(page->m_mapFadeColorSetter->TrackName(), "MapFade");
  ASSERT_NE(page->MapTask(), nullptr);
  // The build gets a limited number of steps; the check after it fails if the task is still
  // running by then.
  w.world.StepUntil([&] { return !page->MapTask()->IsRunning(); }, 300);
  EXPECT_FALSE(page->MapTask()->IsRunning());
  for (const auto& zone : page->m_mapTapZones) EXPECT_TRUE(zone->activeSelf()) << "given back after the build";

  // The opening fade has to be over first, or the later checks on isPlaying could not tell it from
  // a new one.
  w.world.StepSeconds(1.f);
  EXPECT_FALSE(page->m_fadeAnimation->isPlaying()) << "the opening fade has ended";
  page->OnMapInfoButton();
  // The full map appears after the screen has darkened and the page has been created, so it is
  // awaited rather than expected at once.
  w.world.StepUntil([&] { return w.pages->FindPageType<WindowPageMapConfirm>() != nullptr; }, 200);
  w.Settle();
  ASSERT_NE(w.pages->FindPageType<WindowPageMapConfirm>(), nullptr);
  EXPECT_TRUE(page->IsShowMapDetail());
  EXPECT_FALSE(page->gameObject()->activeSelf());
  // Called directly, as the enable hook would do. The timeline must stay still because the full
  // map is open.
  page->FadeInObject();
  EXPECT_FALSE(page->m_fadeAnimation->isPlaying()) << "no fade while the full map is open";

  w.pages->ClosePage(engine::Ref<WindowPage>(w.pages->FindPageType<WindowPageMapConfirm>().get()));
  w.Settle();
  EXPECT_FALSE(page->IsShowMapDetail());
  EXPECT_TRUE(page->gameObject()->activeSelf());
  // The same call after the close does start the timeline, which shows that the flag was cleared.
  page->FadeInObject();
  EXPECT_TRUE(page->m_fadeAnimation->isPlaying());
}

// Quest 13 with rank 2 and quest 12 with rank 3 lie on the two sides of the limit in
// OnDelegationButton.
TEST_F(QuestSelectOpenTest, TheSkipButtonOpensTheSkipWindowOnlyForAThreeStarQuest) {
  SetQuests({Quest(12, eQuestCategory::StoryNormal), Quest(13, eQuestCategory::StoryNormal)});
  for (auto [id, rank] : {std::pair{12, 3}, std::pair{13, 2}}) {
    auto record = std::make_shared<ServerData::PlayerQuest>();
    record->questId = id;
    record->rank = rank;
    // The rank comes from the player's record and not from the quest row, so it is supplied as an
    // update.
    QuestDataBase::Instance()->Update({record});
  }
  engine::Ref<cQuestStatePageBase> quests = engine::GameObject::Create("QuestPage")->AddComponent<cQuestStatePageBase>();

  quests->OpenQuestInfo(QuestDataBase::Instance()->GetDataFromId(13));
  w.Settle();
  auto twoStars = w.pages->FindPageType<WindowPageQuestSelect>();
  ASSERT_NE(twoStars, nullptr);
  twoStars->OnDelegationButton();
  w.Settle();
  EXPECT_EQ(w.pages->FindPageType<cQuestDelegationWindow>(), nullptr) << "two stars give only the toast";
  // The first page is closed so that the search by type below finds the page of quest 12.
  w.pages->ClosePage(engine::Ref<WindowPage>(twoStars.get()));
  w.Settle();

  quests->OpenQuestInfo(QuestDataBase::Instance()->GetDataFromId(12));
  w.Settle();
  auto threeStars = w.pages->FindPageType<WindowPageQuestSelect>();
  ASSERT_NE(threeStars, nullptr);
  threeStars->OnDelegationButton();
  // The window is created asynchronously, so the test steps until it is found.
  w.world.StepUntil([&] { return w.pages->FindPageType<cQuestDelegationWindow>() != nullptr; }, 200);
  w.Settle();
  auto window = w.pages->FindPageType<cQuestDelegationWindow>();
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(w.world.HasLog("is not built yet"));
  // Decide closes the picker, then the run looks for the quest state; this world has none.
  window->OnDecideButton();
  // The error is logged from the finish-close hook, so waiting for it also covers the closing of
  // the window. It names quest 12, which shows that the chosen quest was passed all the way
  // through.
  w.world.StepUntil([&] { return w.world.HasLog(engine::LogType::Error, "quest 12 has no quest state to run in"); }, 200);
  EXPECT_TRUE(w.world.HasLog(engine::LogType::Error, "quest 12 has no quest state to run in"));
  EXPECT_EQ(w.pages->FindPageType<cQuestDelegationWindow>(), nullptr);
}

}  // namespace
