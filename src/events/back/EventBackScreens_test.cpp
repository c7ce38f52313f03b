/*
 * Runs the event back screens against small in-memory tables, a fixed game clock and recording
 * popups. The fixture installs events 81 and 82 first; each test then adds its own episodes, shop
 * tab or growth rows, builds a screen by hand or from a template, and calls Setup or SetupView
 * before checking it. Master data, the player's state and bound services are reached through
 * shared instances, so the data has to be in place before a screen is set up, and a service bound
 * by a test is unbound at its end.
 */
#include <gtest/gtest.h>

#include "account/mirror/UserData.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/testing/SourceRoot.h"
#include "events/back/EventBackCharacterEnhance.h"
#include "events/back/EventBackCharacterGrowth.h"
#include "events/back/EventBackEveryonesKill.h"
#include "events/back/EventBackMoveShop.h"
#include "events/back/EventBackTemplateTypes.h"
#include "foundation/core/ServiceLocator.h"
#include "foundation/widgets/WidgetTemplateTypes.h"
#include "foundation/widgets/toast/ToastObject.h"
#include "home/open/IEventCharacterGrowthListPopup.h"
#include "masterdata/event/EventDataBase.h"
#include "masterdata/event/EveryonesKillEventDataBase.h"
#include "masterdata/messages/cMessageDataTable.h"
#include "masterdata/quest/QuestTestSupport.h"
#include "masterdata/shop/ShopDataBase.h"
#include "quest/events/EveryonesKillTemplateTypes.h"
#include "quest/events/cQuestEveryonesKillEventScore.h"
#include "quest/stories/StoryDataBaseTables.h"
#include "ui/pages/UiPageTemplateTypes.h"
#include "ui/pages/cPageTemplateLoader.h"

namespace {

// Event 81 (kill event, data id 8100, episodes of table 810) and event 82 (a sub-story event with
// shop tab 8200); the game clock reads 2024-05-10 12:00, long before the device clock.
class EventBackScreensTest : public quest_test::QuestWorld {
 protected:
  // The base fixture comes first because everything below fills the world, player and tables it
  // provides. The order then matters twice: the message table is added before the preload reads
  // it, and the quest, event and sub-story tables are filled before Load.
  void SetUp() override {
    QuestWorld::SetUp();
    cMessageDataTable messages;
    for (auto [key, text] : {std::pair{eMessage::EVENT_SHOP_BUTTON_TEXT, "shop"},
                             std::pair{eMessage::EVENT_EXCHANGE_BUTTON_TEXT, "exchange"}}) {
      // The two labels differ, so the move-shop test can tell which message key was chosen.
      cMessageData row;
      row.id = key;
      row.message = text;
      messages.table.push_back(row);
    }
    w.source->AddTable("message_data.asset", messages);
    ASSERT_TRUE(w.Run(w.manager->PreloadBeforeTitle()));
    // One quest per event: 8101 belongs to event 81 and 8201 to event 82, which lets the growth
    // test see that only its own event's quest is passed on.
    quests.table = {Quest(8101, eQuestCategory::Event, 81), Quest(8201, eQuestCategory::Event, 82)};
    events.table = {Event(81, 81, 4), Event(82, 82)};
    cSubStoryData sub;
    sub.id = 1;
    // Only event 82 gets a sub-story row. Event 81 therefore has no shop id and serves as the case
    // without a shop.
    sub.event_id = 82;
    sub.chapter = 82;
    sub.shop_id = 8200;
    subStories.table = {sub};
    Load();
    // Links data id 8100, which InstallKillEvent puts in the kill event row and the player's data,
    // to event 81.
    player->eventIdsByTable[8100] = 81;
  }

  // A story row whose number, text id and title all derive from one id: 7102 gives the text id
  // "7102" and the title "episode 7102". The category 6 is the one Stories uses for the player's
  // records, so keep the two equal.
  static StoryData Story(int id, std::string scenario) {
    StoryData row;
    row.id = id;
    row.story_category = 6;
    row.story_id = std::to_string(id);
    row.title = "episode " + std::to_string(id);
    row.chapter_name = "kill_chapter";
    row.scenario_name = std::move(scenario);
    return row;
  }
  // One episode of table 810. storyId is the story the button plays, releaseId the story that must
  // be read before it, release the date text, and count the kills needed.
  static cEveryonesKillEventEpisode Episode(int id, int storyId, int releaseId, std::string release, int64_t count) {
    cEveryonesKillEventEpisode e;
    e.id = id;
    e.episode_table_id = 810;
    e.story_id = storyId;
    e.releaseId = releaseId;
    e.releaseData = std::move(release);
    e.releaseCount = count;
    return e;
  }
  // Replaces the kill event's tables, the event stories and the player's kill totals in the shared
  // instances. A later call overrides an earlier one, but a screen already set up keeps what it
  // gathered. All five stories 7101 to 7105 are installed whatever episodes are passed, so a test
  // may pick any of them.
  void InstallKillEvent(std::vector<cEveryonesKillEventEpisode> episodes) {
    auto data = std::make_shared<cEveryonesKillEventDataTable>();
    cEveryonesKillEventData row;
    row.id = 1;
    row.dataId = 8100;
    row.episode_table_id = 810;
    data->table = {row};
    auto groups = std::make_shared<cEveryonesKillEventEpisodeTable>();
    // With no episodes the group itself is left out, so the event names episode table 810 while
    // the table holds no group for it.
    if (!episodes.empty()) {
      cEveryonesKillEventEpisodeDataTable group;
      group.episodeData = std::move(episodes);
      groups->table = {group};
    }
    EveryonesKillEventDataBase::Instance()->SetTables(data, std::make_shared<cEveryonesKillEventRewardTable>(), groups,
                                                      std::make_shared<cEveryonesKillEventQuestTable>());
    auto table = std::make_shared<StoryDataTable>();
    table->table = {Story(7101, "kill_01"), Story(7102, "kill_02"), Story(7103, "kill_03"), Story(7104, "kill_04"),
                    Story(7105, "kill_05")};
    StoryDataBaseTables::Tables tables;
    tables.event = table;
    StoryDataBaseTables::Instance()->SetTables(tables);
    // The same id as the row's dataId above, so the player's totals belong to this event.
    UserData::Instance()->EveryonesKillData.ID = 8100;
    UserData::Instance()->EveryonesKillData.EveryonesKillCount = 500;
  }
  // Gives the player a record for each listed story, unlocked in every case; the bool says whether
  // it was read. A locked story is expressed by leaving it out, as the first test does with 7105.
  static void Stories(std::vector<std::pair<int, bool>> unlockedAndRead) {
    // The leading :: is needed because the fixture's own Story function hides the global type of
    // that name.
    std::vector<std::shared_ptr<::Story>> records;
    for (auto [id, read] : unlockedAndRead) {
      auto story = std::make_shared<::Story>(6, id, std::to_string(id));
      story->isUnlock = true;
      story->IsAlreadyRead = read;
      records.push_back(story);
    }
    UserData::Instance()->StoryState.Update(records);
  }
  // Builds the least a kill screen needs: itself and one episode button to copy. The scores and
  // the toast stay null, so these tests also run Setup without them. The button sits under its own
  // list object, which lets a test check where the copies are placed.
  engine::Ref<EventBackEveryonesKill> KillScreen() {
    auto root = engine::GameObject::Create("event_back");
    auto screen = engine::GameObject::Create("Screen", root->transform())->AddComponent<EventBackEveryonesKill>();
    auto list = engine::GameObject::Create("Episodes", root->transform());
    screen->m_episodeOrigin =
        engine::GameObject::Create("Episode", list->transform())->AddComponent<cQuestEveryonesKillEventEpisode>();
    return screen;
  }
  // Keyed by story id, so a failed comparison names the episode and button order plays no part.
  static std::map<int, eKillEventEpisodeLockReason> Reasons(const EventBackEveryonesKill& screen) {
    std::map<int, eKillEventEpisodeLockReason> out;
    for (const auto& button : screen.EpisodeButtons()) out[button->StoryDataId()] = button->LockReason();
    return out;
  }
};

// Each episode is arranged to show a different lock reason, and some meet two conditions at once
// to pin down which is tested first.
TEST_F(EventBackScreensTest, EpisodeLockReasonsGoInOrderAndTheReleaseTimeIsOnTheGameClock) {
  using R = eKillEventEpisodeLockReason;
  InstallKillEvent({
      Episode(1, 7101, -1, "", 0),                       // playable: -1 names no preceding story
      Episode(2, 7102, 7101, "2025/01/01 05:00:00", 0),  // released by the device clock, not by the game's
      Episode(3, 7103, 7105, "2024/05/01 05:00:00", 0),  // preceding story unread
      Episode(4, 7104, 0, "", 1000),                     // 500 kills of 1000
      Episode(5, 7105, 0, "", 0),                        // not unlocked
  });
  // No record for 7105: it is neither unlocked itself nor read as the story before 7103.
  Stories({{7101, false}, {7102, false}, {7103, false}, {7104, false}});
  auto screen = KillScreen();
  screen->Setup(81, 81, nullptr);
  ASSERT_EQ(screen->EpisodeButtons().size(), 5u);
  EXPECT_EQ(Reasons(*screen), (std::map<int, R>{{7101, R::UnLock},
                                                {7102, R::UnReleaseTime},
                                                {7103, R::UnAlreadyRead},
                                                {7104, R::LessReleaseCount},
                                                {7105, R::UnRelease}}));
  // The origin is only a pattern for the copies and must not show beside them as a sixth button.
  EXPECT_FALSE(screen->m_episodeOrigin->gameObject()->activeSelf());
  EXPECT_EQ(screen->EpisodeButtons()[0]->m_scenarioList.front(), "kill_01");
  // Copies share the origin's parent, so they are laid out in the list the origin was placed in.
  EXPECT_EQ(screen->EpisodeButtons()[0]->transform()->parent(), screen->m_episodeOrigin->transform()->parent());

  // Once the game clock passes the release, the time no longer locks; the unread story does.
  masterdata_test::SetGameNow(engine::DateTime(2025, 1, 2, 12, 0, 0));
  // Raised to exactly what episode 4 asks for, yet 7104 stays locked below: the screen still
  // compares the 500 it took at Setup with 1000.
  UserData::Instance()->EveryonesKillData.EveryonesKillCount = 1000;
  // 7105 is now unlocked and read, which frees both its own button and 7103, the episode waiting
  // for it.
  Stories({{7101, false}, {7102, false}, {7103, false}, {7104, false}, {7105, true}});
  // Computes the reasons again on the existing buttons; Setup is not repeated, so changes to the
  // story records and the clock reach them but the new kill total does not.
  screen->OnEpisodePlayed();
  EXPECT_EQ(Reasons(*screen), (std::map<int, R>{{7101, R::UnLock},
                                                {7102, R::UnAlreadyRead},
                                                {7103, R::UnLock},
                                                {7104, R::LessReleaseCount},  // the screen keeps its set-up counts
                                                {7105, R::UnLock}}));
}

TEST_F(EventBackScreensTest, AReleaseDateThatIsNotADateKeepsTheEpisodeLockedAndNoEpisodesHideTheTemplate) {
  // "soon" cannot be parsed as a date. The story is unlocked and read and no kills are needed, so
  // the release text alone can cause the lock.
  InstallKillEvent({Episode(1, 7101, 0, "soon", 0)});
  Stories({{7101, true}});
  auto screen = KillScreen();
  screen->Setup(81, 81, nullptr);
  ASSERT_EQ(screen->EpisodeButtons().size(), 1u);
  EXPECT_EQ(screen->EpisodeButtons()[0]->LockReason(), eKillEventEpisodeLockReason::UnReleaseTime);

  InstallKillEvent({});
  auto empty = KillScreen();
  empty->Setup(81, 81, nullptr);
  EXPECT_TRUE(empty->EpisodeButtons().empty());
  // The origin has to be hidden even when nothing is copied, or an empty event would show one
  // blank episode.
  EXPECT_FALSE(empty->m_episodeOrigin->gameObject()->activeSelf());
}

TEST_F(EventBackScreensTest, TheMoveShopButtonNamesTheExchangeForASubStoryEventAndShowsZeroWithoutIconData) {
  auto tabs = std::make_shared<cShopTabTable>();
  cShopTab tab;
  tab.id = 8200;
  // Setup reads only the id and the two wallet names of this row.
  tab.window_type = 2;
  tab.main_draw_wallet_category = "item";
  tab.main_draw_wallet_name = "event_coin";
  tabs->table = {tab};
  ShopDataBase::Instance()->SetTables(std::make_shared<cShopDataTable>(), tabs);
  // Event 82 finds tab 8200 and its wallet; event 81 has no shop id and falls to 0, where no tab
  // exists. Both must still end with a label and a count. The button and icon are left null, so
  // those parts of Setup are skipped.
  for (int event : {82, 81}) {
    auto root = engine::GameObject::Create("event_back");
    auto screen = root->AddComponent<EventBackMoveShop>();
    screen->m_text = engine::GameObject::Create("Count", root->transform())->AddComponent<engine::Text>();
    screen->m_buttonText = engine::GameObject::Create("Label", root->transform())->AddComponent<engine::Text>();
    screen->Setup(event, event, nullptr);
    EXPECT_EQ(screen->m_buttonText->text(), event == 82 ? "exchange" : "shop");
    EXPECT_EQ(screen->m_text->text(), "0");
    // Without a shop the id stays 0 and is not carried over from the event before.
    EXPECT_EQ(screen->ShopId(), event == 82 ? 8200 : 0);
  }
}

TEST_F(EventBackScreensTest, WalletIconPathsAreRelativeBundleKeysOfPlainNames) {
  EXPECT_EQ(EventBackMoveShop::WalletIconPath("item", "event_coin"), "Icon/Wallet/item_event_coin.png");
  // Each bad name is tried in both positions, since a check on the name alone would let the
  // category change the folder of the path.
  for (const char* name : {"../x", "/abs", "a\\b", "c:d", ""}) {
    EXPECT_EQ(EventBackMoveShop::WalletIconPath("item", name), "") << name;
    EXPECT_EQ(EventBackMoveShop::WalletIconPath(name, "coin"), "") << name;
  }
}

// Loads the real sample prefab, so it fails when a member name in the registration and the one in
// the template drift apart.
TEST_F(EventBackScreensTest, TheSampleKillEventsBackTemplateWiresItsScoresEpisodesAndToast) {
  engine::Resources::SetRoot(engine::testing::SourceRoot() / "data/sample/assets");
  // The component types are registered before the preload, because the prefab refers to them by
  // their registered names.
  RegisterUiPageTemplateTypes();
  RegisterWidgetTemplateTypes();
  RegisterEveryonesKillTemplateTypes();
  RegisterEventBackTemplateTypes();
  auto loaded = cPageTemplateLoader::Preload("Event/ek_sample/event_back.prefab");
  ASSERT_NE(loaded, nullptr);
  auto screen = loaded->Instantiate(nullptr)->GetComponentInChildren<EventBackEveryonesKill>(true);
  ASSERT_NE(screen, nullptr);
  // Asserted before Setup, because a missing reference would otherwise only surface as a crash
  // further down.
  ASSERT_NE(screen->m_everyonesTotalKillScore, nullptr);
  ASSERT_NE(screen->m_selfTotalKillScore, nullptr);
  ASSERT_NE(screen->m_onceMaxKillScore, nullptr);
  ASSERT_NE(screen->m_fastToast, nullptr);
  ASSERT_NE(screen->m_episodeOrigin, nullptr);
  InstallKillEvent({Episode(1, 7101, -1, "", 0), Episode(2, 7102, 7101, "", 0)});
  Stories({{7101, false}, {7102, false}});
  // Set before Setup, which copies the totals to the scores: 42 for the player, and the 500 from
  // InstallKillEvent for everyone.
  UserData::Instance()->EveryonesKillData.TotalKillCount = 42;
  screen->Setup(81, 81, nullptr);
  EXPECT_EQ(screen->m_selfTotalKillScore->m_killScore->text(), "42");
  EXPECT_EQ(screen->m_everyonesTotalKillScore->m_killScore->text(), "500");
  // The toast starts hidden, so the last check can only pass through the click on the locked
  // episode.
  EXPECT_FALSE(screen->m_fastToast->gameObject()->activeSelf());
  ASSERT_EQ(screen->EpisodeButtons().size(), 2u);
  EXPECT_EQ(screen->EpisodeButtons()[1]->m_title->text(), "episode 7102");
  EXPECT_TRUE(screen->EpisodeButtons()[1]->m_lockImage->gameObject()->activeSelf());  // 7101 unread
  EXPECT_FALSE(screen->EpisodeButtons()[0]->m_lockImage->gameObject()->activeSelf());
  // Selecting a locked episode brings up the screen's toast; button 1 is the locked one, waiting
  // for 7101.
  screen->EpisodeButtons()[1]->OnEpisodeSelect();
  EXPECT_TRUE(screen->m_fastToast->gameObject()->activeSelf());
}

// Hands out plain point counts and records the popup's openings.
class EnhancePopupRecorder : public IEventCharacterEnhanceInjectionPopup {
 public:
  class Points : public EnhanceData {
   public:
    int possess = 0;
    int total = 0;
    int PossessPoint() const override { return possess; }
    int TotalPoint() const override { return total; }
  };
  std::shared_ptr<EnhanceData> CreateEnhanceData(const pav::api::SealedCharaEventRecord& record) override {
    auto points = std::make_shared<Points>();
    // Both counts start at the acquired points, so 30 acquired means 30 to spend until a test
    // lowers possess.
    points->possess = points->total = record.acquired_pt;
    return points;
  }
  // Keeps the close callback and does not run it, so the test decides when the popup closes and
  // can change the points before that.
  void Open(const std::string& prefabPath, const EventEnhanceCharaPropsData*,
            const std::vector<const EventEnhanceCharaModsData*>&, std::shared_ptr<EnhanceData> data,
            std::function<void()> onStartClose) override {
    opened.push_back(prefabPath);
    lastData = std::move(data);
    onClose = std::move(onStartClose);
  }
  std::vector<std::string> opened;
  std::shared_ptr<EnhanceData> lastData;
  std::function<void()> onClose;
};

// Covers the button state first, then a screen without data, and last the round trip through the
// popup.
TEST_F(EventBackScreensTest, NoAcquiredPointsShowZeroAndDisableTheEnhanceButtonWhichOtherwiseOpensThePopup) {
  auto popup = std::make_shared<EnhancePopupRecorder>();
  struct Case {
    int acquired;
    const char* shown;
    bool interactable;
  };
  // Zero and nonzero points are the two sides of the button's rule: 0 disables it, 12 enables it.
  for (const Case& c : {Case{0, "0", false}, Case{12, "12", true}}) {
    auto root = engine::GameObject::Create("event_back");
    auto screen = root->AddComponent<EventBackCharacterEnhance>();
    screen->m_text = engine::GameObject::Create("Points", root->transform())->AddComponent<engine::Text>();
    screen->m_charaEnhance = engine::GameObject::Create("Enhance", root->transform())->AddComponent<engine::Button>();
    screen->m_injectionPopupPath = "UI/Event/Enhance";
    pav::api::SealedCharaEventRecord record;
    record.event_id = 81;
    record.acquired_pt = c.acquired;
    screen->SetEnhanceData(popup->CreateEnhanceData(record));
    screen->SetupView();
    EXPECT_EQ(screen->m_text->text(), c.shown);
    EXPECT_EQ(screen->m_charaEnhance->interactable(), c.interactable);
    EXPECT_FALSE(screen->ActBackButton());
  }
  // Without confirmed data the screen shows nothing to spend.
  auto bare = engine::GameObject::Create("event_back")->AddComponent<EventBackCharacterEnhance>();
  bare->m_charaEnhance = engine::GameObject::Create("Enhance", bare->transform())->AddComponent<engine::Button>();
  bare->SetupView();
  EXPECT_FALSE(bare->m_charaEnhance->interactable());

  // Bound before the button is pressed, since that is when the screen must find the popup.
  ServiceLocator::Bind<IEventCharacterEnhanceInjectionPopup>(popup);
  auto root = engine::GameObject::Create("event_back");
  auto screen = root->AddComponent<EventBackCharacterEnhance>();
  screen->m_text = engine::GameObject::Create("Points", root->transform())->AddComponent<engine::Text>();
  screen->m_injectionPopupPath = "UI/Event/Enhance";
  pav::api::SealedCharaEventRecord record;
  record.acquired_pt = 30;
  screen->SetEnhanceData(popup->CreateEnhanceData(record));
  screen->SetupView();
  screen->OnEnhanceInjectionButton();
  ASSERT_EQ(popup->opened, (std::vector<std::string>{"UI/Event/Enhance"}));
  // The pointer itself is compared: the screen and the popup must share one object, or points
  // spent in the popup would never reach the screen.
  EXPECT_EQ(popup->lastData, screen->EnhanceDataOf());
  // The popup spent points on the same data: closing shows the new count.
  std::static_pointer_cast<EnhancePopupRecorder::Points>(popup->lastData)->possess = 5;
  ASSERT_TRUE(popup->onClose);
  popup->onClose();
  EXPECT_EQ(screen->m_text->text(), "5");
  // Later tests must not find this recorder through the locator.
  ServiceLocator::Unbind<IEventCharacterEnhanceInjectionPopup>();
}

// Records what the growth list was asked to show.
class GrowthListRecorder : public IEventCharacterGrowthListPopup {
 public:
  void Open(const std::vector<QuestData>& quests, const std::vector<const EventCharacterGrowthData*>& rows,
            bool sort) override {
    // Ids are copied out rather than the row pointers, so a recorded call can still be compared
    // after the table has changed.
    std::vector<int> ids;
    for (const auto* row : rows) ids.push_back(row->id);
    std::vector<int> questIds;
    for (const QuestData& quest : quests) questIds.push_back(quest.Id());
    opened.push_back(Call{questIds, ids, sort});
  }
  struct Call {
    std::vector<int> quests;
    std::vector<int> rows;
    bool sort;
  };
  std::vector<Call> opened;
};

TEST_F(EventBackScreensTest, TheGrowthScreenGathersItsEventsRowsOnceInTableOrderAndOpensTheListUnsorted) {
  auto growth = std::make_shared<EventCharacterGrowthDataTable>();
  // Only the id and event id matter here; the other fields keep their defaults.
  auto row = [](int id, int eventId) {
    EventCharacterGrowthData r;
    r.id = id;
    r.event_id = eventId;
    return r;
  };
  // The ids are out of order on purpose. Row 1 belongs to event 81 and drops out, leaving 3, 2, 4;
  // a screen that sorted by id would give 2, 3, 4.
  growth->table = {row(3, 82), row(1, 81), row(2, 82), row(4, 82)};
  EventDataBase::Instance()->CharacterGrowth().SetTable(growth);
  auto recorder = std::make_shared<GrowthListRecorder>();
  ServiceLocator::Bind<IEventCharacterGrowthListPopup>(recorder);
  auto screen = engine::GameObject::Create("event_back")->AddComponent<EventBackCharacterGrowth>();
  screen->Setup(82, 82, nullptr);
  // One step of the world lets the gathering started by Setup finish before its result is read.
  w.world.Step(1);
  EXPECT_FALSE(screen->IsTableLoad());
  ASSERT_TRUE(screen->CharacterGrowthDataList());
  screen->OnRewardCheck();
  ASSERT_EQ(recorder->opened.size(), 1u);
  EXPECT_EQ(recorder->opened[0].rows, (std::vector<int>{3, 2, 4}));
  // Event 81's quest 8101 must not appear.
  EXPECT_EQ(recorder->opened[0].quests, (std::vector<int>{8201}));
  EXPECT_FALSE(recorder->opened[0].sort);
  // Gathered once: a later table change does not reach the screen.
  growth->table.clear();
  screen->OnRewardCheck();
  ASSERT_EQ(recorder->opened.size(), 2u);
  EXPECT_EQ(recorder->opened[1].rows, (std::vector<int>{3, 2, 4}));
  ServiceLocator::Unbind<IEventCharacterGrowthListPopup>();
}

}  // namespace
