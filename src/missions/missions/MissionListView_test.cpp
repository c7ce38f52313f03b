/*
 * Drives the mission window, the popup, the panel board and the mission state against in-memory
 * master tables, a fixed clock and a sender that only records requests. Load comes first in a
 * test, because states are built from rows of the loaded tables. A window is then opened and
 * settled, a call on it queues a request, SentJson shows what went out, and Reply plus Settle let
 * the waiting routine go on. The replies carry no mission states, so a test that expects missions
 * to become received calls SetStates before it replies. PanelBoardTest adds a two-panel board on
 * top of the same fixture.
 */
#include "missions/missions/MissionListView.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "account/analytics/TrackingTestSupport.h"
#include "account/mirror/UserData.h"
#include "account/possessions/cWalletManager.h"
#include "account/states/missions/MissionState.h"
#include "battle/hud/info/TextBox.h"
#include "boot/SceneServiceAdapters.h"
#include "engine/settings/Settings.h"
#include "engine/testing/SourceRoot.h"
#include "foundation/clock/ClientTime.h"
#include "foundation/core/ServiceLocator.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "foundation/resources/SampleBundleTestSupport.h"
#include "foundation/widgets/buttons/cToggleButton.h"
#include "foundation/widgets/buttons/cToggleButtonGroup.h"
#include "home/profile/IProfileWindows.h"
#include "home/rewards/WindowPageRewardItemViewBase.h"
#include "masterdata/DataBaseManager.h"
#include "masterdata/MasterDataTestSupport.h"
#include "masterdata/messages/cMessageData.h"
#include "masterdata/shop/cWalletTemplateTable.h"
#include "masterdata/tables/MasterDataPlayerFake.h"
#include "masterdata/tables/cTextTables.h"
#include "missions/missions/MissionDataBase.h"
#include "missions/missions/MissionPages.h"
#include "missions/missions/MissionStateController.h"
#include "missions/missions/PanelMissionUIData.h"
#include "missions/missions/PanelMissionView.h"
#include "server/access/services/EndpointTestSupport.h"
#include "ui/dialogs/WindowMessagePopup.h"
#include "ui/lists/cPoolingScroll.h"
#include "ui/pages/UiPageTemplateTypes.h"

namespace {

using pav::database::DataBaseManager;

// Noon on 10 May 2024 is the game time for the terms below; the start and end dates in the tests
// are chosen around it.
const engine::DateTime kNow(2024, 5, 10, 12, 0, 0);

// Gives a one-step mission without start or end date, so it is in term at any time. Its reward of
// 1 gold fits the wallet from Load easily: even 20 of them only raise it from 10 to 30 of 1000.
cMissionData Mission(int id, eMissionType category, int prio = 0) {
  cMissionData row;
  row.id = id;
  row.text = "mission " + std::to_string(id);
  row.category = category;
  row.condition = 1;
  row.count = 1;
  row.transition = 0;
  row.sort_priority = prio;
  row.rewardtable = cRewardTable({cReward("point", "gold", 1)});
  return row;
}

// The wallet is looked up by category and name together: "point" and "gold" belong to the id
// wallet.point.gold used in Load.
cWalletTemplate WalletRow(int id, const char* category, const char* name, int64_t cap) {
  cWalletTemplate row;
  row.id = id;
  row.category = category;
  row.name = name;
  row.wallet_name = name;
  row.val_cap = cap;
  return row;
}

// Shared ground for the mission tests: services and template types from the constructor, tables
// and wallets from Load, and helpers that open the window and read the reward view. A test that
// opens windows has to call Load before it.
class MissionListTest : public access_test::EndpointFixture {
 protected:
  // The template types are registered before the manager is set up and before any window is
  // created, since windows are built from templates that name these types.
  MissionListTest() {
    engine::Settings::SetCurrent(
        engine::Settings::LoadFile((engine::testing::SourceRoot() / "data/settings/local.json").string()));
    masterdata_test::SetGameNow(kNow);
    RegisterUiPageTemplateTypes();
    RegisterMissionTemplateTypes();
    RegisterRewardPopupTemplateTypes();
    // The task is stored in a member so that it lives as long as the fixture and not just for the
    // constructor.
    setup = w.manager->Setup();
    engine::GameObject::Create("Loader")->AddComponent<GeneralResourceLoader>();

    UserData::Instance()->MetaData = std::make_shared<UserMetaData>("P-1");
  }

  // Loads the tables, the wallets (gold 10 of 1000, ticket.a 0 of 5) and the account's states.
  void Load(std::vector<cMissionData> missions, std::map<int, MissionStatus> states,
            std::vector<cMissionCategoryCollectiveData> collections = {}, std::vector<PanelMissionContentData> panels = {}) {
    // The tables are put together in memory, so a test decides exactly which missions, collections
    // and panels exist.
    auto source = std::make_shared<masterdata_test::MemorySource>();
    cMissionDataTable missionTable;
    missionTable.table = std::move(missions);
    source->AddTable(std::string(DataBaseManager::FILE_NAME_MISSION), missionTable);
    cMissionCategoryCollectiveTable collectionTable;
    collectionTable.table = std::move(collections);
    source->AddTable(std::string(DataBaseManager::FILE_NAME_MISSION_CATEGORY_COLLECTIVE), collectionTable);
    PanelMissionContentDataTable panelTable;
    panelTable.table = std::move(panels);
    source->AddTable(std::string(DataBaseManager::FILE_NAME_MISSION_PANEL_CONTENT), panelTable);
    cWalletTemplateTable wallets;
    // The caps of 1000 gold and 5 tickets are what the receipt tests measure rewards against.
    wallets.table = {WalletRow(1, "point", "gold", 1000), WalletRow(2, "ticket", "a", 5)};
    source->AddTable("wallet_template.asset", wallets);
    cMessageDataTable messages;
    // The reward texts are short and distinct, so a test can tell full from partial receipt by the
    // text alone. The event limit entry is a date pattern, which later gives "2024/05/22 18:30".
    messages.table = {{eMessage::GET_REWARD_ITEM_TEXT, "", "all received"},
                      {eMessage::GET_REWARD_ITEM_PARTIAL_TEXT, "", "some left"},
                      {eMessage::MISSION_PROGRESS, "", "{0}/{1}"},
                      {eMessage::MISSION_LIMIT_EVENT, "", "yyyy/MM/dd HH:mm"},
                      {eMessage::GAME_DATE_CHANGED, "", "the date changed"}};
    source->AddTable("message_data.asset", messages);
    // The source has to be set before Preload runs, because Preload reads the tables from it.
    DataBaseManager::SetSource(source);
    auto manager = engine::GameObject::Create("DataBaseManager")->AddComponent<DataBaseManager>();
    auto runner = CoroutineRunner::Run(manager->Preload());
    // Preload is a routine that advances with the world's frames, so the world is stepped until it
    // ends, with 2000 as the bound against an endless wait.
    ASSERT_TRUE(w.pages.world.StepUntil([&] { return !runner->IsRunning(); }, 2000));
    wallet = engine::GameObject::Create("Wallet")->AddComponent<cWalletManager>();
    wallet->Init();
    ServerData::PlayerWallet gold;
    // Only gold gets an amount; the ticket wallet is left at 0.
    gold.rid = "wallet.point.gold";
    gold.count = 10;
    wallet->UpdateWalletData({gold});
    // This comes last because SetStates looks up the mission rows, which exist only after the
    // preload.
    SetStates(states);
  }

  // Builds one state per entry from the loaded row with that id, so the ids must be in the table.
  // A mission left out of the map has no state and is treated as in progress, as missions 4 and 5
  // in the folding test show.
  void SetStates(const std::map<int, MissionStatus>& states) {
    std::vector<std::shared_ptr<MissionItemState>> items;
    for (const auto& [id, status] : states) {
      items.push_back(std::make_shared<MissionItemState>(MissionDataBase::Instance()->GetData(id), status));
    }
    UserData::Instance()->UpdateMissionState(MissionState(items, {}));
  }

  // The mission window of the state, set up and open.
  engine::Ref<HomeWindowPageMission> Open(std::optional<int> eventId = std::nullopt) {
    // The creation callback writes to this local by reference, so the frames must be settled
    // before the method returns.
    engine::Ref<HomeWindowPageMission> page;
    WindowPageManager::CreateWindowAsync<HomeWindowPageMission>(HomeWindowPageMission::PrefabPath,
                                                                [&page](engine::Ref<HomeWindowPageMission> p) { page = p; });
    w.pages.Settle();
    // Null is handed on to the caller, whose ASSERT_NE then stops the test before the page is
    // used.
    if (page == nullptr) return nullptr;
    // Setup runs before OpenPage, so the list already knows its event when the page opens.
    page->Setup(nullptr, eventId, std::nullopt);
    w.pages.pages->OpenPage(engine::Ref<WindowPage>(page), WindowPageManager::ParentType::Main);
    w.pages.Settle();
    return page;
  }

  // Reduces nodes to ids in the given order, so one comparison checks both content and order.
  static std::vector<int> Ids(const std::vector<MissionListView::NodePtr>& nodes) {
    std::vector<int> ids;
    for (const auto& node : nodes) ids.push_back(node->MissionId());
    return ids;
  }

  static engine::Ref<WindowPageRewardItemViewBase> RewardView() {
    auto views = engine::FindObjectsOfType<WindowPageRewardItemViewBase>(false);
    return views.empty() ? nullptr : views.front();
  }

  std::string RewardMessage() {
    auto popup = RewardView();
    // Returns a marker text in place of dereferencing null, so a reward view that did not open
    // appears as a readable mismatch.
    if (popup == nullptr || popup->m_textBox == nullptr || popup->m_textBox->m_text == nullptr) return "(no reward view)";
    return popup->m_textBox->m_text->text();
  }

  std::optional<engine::Task<void>> setup;
  engine::Ref<cWalletManager> wallet;
};

// Checks three rules of the mission tables: the single-step condition, results in table order, and
// terms that are compared with the clock at the time of the walk.
TEST_F(MissionListTest, TheDataBaseReadsInTableOrderAndTestsReleaseOnEveryWalk) {
  cMissionData endless = Mission(1, eMissionType::Normal);
  endless.condition = cMissionData::ConditionEndlessChallengeBestSubjugation;
  // A count of 5 is set on purpose: Count() must still give 1 for this condition.
  endless.count = 5;
  cMissionData late = Mission(3, eMissionType::Event);
  late.category_collective = 7;
  // Ends 30 seconds after kNow, so the mission is in term at first and the test can move the clock
  // exactly onto its end.
  late.endDate = "2024/05/10 12:00:30";
  cMissionData nine = Mission(9, eMissionType::Event);
  nine.category_collective = 7;
  // Table order is 3, 1, 9, which differs from both the id order and the order asked for below.
  Load({late, endless, nine}, {});
  auto missions = MissionDataBase::Instance();
  EXPECT_EQ(missions->GetData(1)->Count(), 1) << "condition 50 is a single step";
  std::vector<int> ids;
  // Asked for 9 and 3, the lookup answers 3 and 9, because it follows the rows and not the
  // request.
  for (const auto& row : missions->GetData(std::vector<int>{9, 3})) ids.push_back(row->id);
  EXPECT_EQ(ids, (std::vector<int>{3, 9}));
  EXPECT_EQ(missions->EnumerateByCategoryCollective(7).size(), 2u);
  // Nothing is reloaded after the clock moves. Mission 3 drops out at the very second of its end
  // and 9, which has no end, remains.
  masterdata_test::SetGameNow(engine::DateTime(2024, 5, 10, 12, 0, 30));
  ASSERT_EQ(missions->EnumerateByCategoryCollective(7).size(), 1u) << "the end is exclusive";
  EXPECT_EQ(missions->EnumerateByCategoryCollective(7)[0]->id, 9);
  EXPECT_EQ(missions->GetData(404), nullptr);
}

// Covers a whole receipt with more missions than one request takes: 25 are achieved, ids 1 to 20
// are sent, and 5 stay receivable afterwards.
TEST_F(MissionListTest, ReceiveAllSendsTheFirstTwentyAndShowsWhatTheServerGranted) {
  std::vector<cMissionData> rows;
  std::map<int, MissionStatus> states;
  for (int id = 1; id <= 25; ++id) {
    rows.push_back(Mission(id, eMissionType::Daily));
    states[id] = MissionStatus::Achieved;
  }
  Load(rows, states);
  auto page = Open();
  ASSERT_NE(page, nullptr);
  // The reference points into the page, so it is valid only while the page exists.
  MissionListView& view = *page->m_listView;
  EXPECT_EQ(view.MissionType(), eMissionType::Daily);
  ASSERT_EQ(view.CurrentMissionListNodes().size(), 25u);
  EXPECT_TRUE(view.IsAllReceiveEnabled());

  // The call puts the request out at once, without a frame in between, so the sent JSON can be
  // read right after it.
  view.OnAllReceive();
  EXPECT_EQ(SentJson(0), R"({"id_list":[1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20]})");
  ASSERT_EQ(SentPath(0), "mission/receive");
  std::string received;
  // Builds the granted list {"id":1} to {"id":20} with commas only between entries.
  for (int id = 1; id <= 20; ++id) received += std::string(id > 1 ? "," : "") + R"({"id":)" + std::to_string(id) + "}";
  std::map<int, MissionStatus> after = states;
  for (int id = 1; id <= 20; ++id) after[id] = MissionStatus::Received;
  // The new states must be in place before the reply, because the routine rebuilds the list from
  // them once the reward view is closed.
  SetStates(after);  // what the answer's sync block does
  Reply(R"({"status":{"code":0},"data":{"received_list":[)" + received + R"(],"rejected_reasons":[]}})");
  w.pages.Settle();
  EXPECT_EQ(RewardMessage(), "all received");
  EXPECT_TRUE(view.IsReceiving()) << "the list waits for the reward view";
  // Closing the view is what lets the routine continue; the frames after it end the receipt and
  // refresh the nodes.
  RewardView()->Close();
  w.pages.Settle();
  EXPECT_FALSE(view.IsReceiving());
  int receivable = 0;
  for (const auto& node : view.CurrentMissionListNodes()) receivable += node->CanReceivable() ? 1 : 0;
  // Of the 25 achieved missions 20 are now received, which leaves ids 21 to 25.
  EXPECT_EQ(receivable, 5);
  EXPECT_TRUE(view.IsAllReceiveEnabled());
  // Achieved rows first.
  EXPECT_EQ(Ids(view.OrderedCurrentNodes()).front(), 21);
}

// A reward that does not fit its wallet keeps its mission out of the request, and either that or a
// refusal by the server turns the message into the partial one.
TEST_F(MissionListTest, AMissionOverACapIsLeftOutAndOnlyTheGrantedOnesCount) {
  cMissionData big = Mission(2, eMissionType::Daily);
  // With 10 gold held and a cap of 1000, 5000 more cannot fit, while the 1 gold of missions 1 and
  // 3 can.
  big.rewardtable = cRewardTable({cReward("point", "gold", 5000)});
  Load({Mission(1, eMissionType::Daily), big, Mission(3, eMissionType::Daily)},
       {{1, MissionStatus::Achieved}, {2, MissionStatus::Achieved}, {3, MissionStatus::Achieved}});
  auto page = Open();
  ASSERT_NE(page, nullptr);
  page->m_listView->OnAllReceive();
  EXPECT_EQ(SentJson(0), R"({"id_list":[1,3]})");
  Reply(R"({"status":{"code":0},"data":{"received_list":[{"id":1},{"id":3}],"rejected_reasons":[]}})");
  w.pages.Settle();
  // The server granted both ids it was sent, yet the text is partial because mission 2 was held
  // back beforehand.
  EXPECT_EQ(RewardMessage(), "some left");

  // The server refusing one of the two: only the other is shown, with the partial text.
  RewardView()->Close();
  w.pages.Settle();
  // The states were not changed after the first reply, so both missions are still achieved and the
  // same two ids go out again as the second request.
  page->m_listView->RecivedMissionRewards({1, 3});
  ASSERT_EQ(SentJson(1), R"({"id_list":[1,3]})");
  Reply(
      R"({"status":{"code":0},"data":{"received_list":[{"id":3}],"rejected_reasons":[{"id":1,"reason":"INVALID_MISSION_STATUS"}]}})");
  w.pages.Settle();
  EXPECT_EQ(RewardMessage(), "some left");
}

// When the cap check leaves no id at all, the receipt ends without a request and without staying
// in the receiving state, so the list is not blocked.
TEST_F(MissionListTest, NothingUnderTheCapsSendsNothing) {
  cMissionData big = Mission(1, eMissionType::Daily);
  big.rewardtable = cRewardTable({cReward("point", "gold", 5000)});
  Load({big}, {{1, MissionStatus::Achieved}});
  auto page = Open();
  ASSERT_NE(page, nullptr);
  page->m_listView->RecivedMissionReward(1);
  w.pages.Settle();
  EXPECT_TRUE(w.sender->sent.empty());
  EXPECT_FALSE(page->m_listView->IsReceiving());
}

// Missions with the same foldable_tag form a group. Received ones gather under the last received
// one, those in progress under the first, and an achieved one is never hidden in a fold.
TEST_F(MissionListTest, GroupsFoldReceivedUnderTheLastAndInProgressUnderTheFirst) {
  std::vector<cMissionData> rows;
  for (int id : {1, 2, 3, 4, 5, 6}) {
    rows.push_back(Mission(id, eMissionType::Normal));
    // Ids 1 to 3 get tag 7 and ids 4 to 6 get tag 8.
    rows.back().foldable_tag = id <= 3 ? 7 : 8;
  }
  // Missions 4 and 5 have no entry and so count as in progress, which is what makes 4 the head of
  // the second group.
  Load(rows, {{1, MissionStatus::Received},
              {2, MissionStatus::Received},
              {3, MissionStatus::Received},
              {6, MissionStatus::Achieved}});
  auto page = Open();
  ASSERT_NE(page, nullptr);
  MissionListView& view = *page->m_listView;
  // The window opens on the daily tab, so the tab has to be switched before its rows can be
  // checked.
  view.SwitchMissionType(eMissionType::Normal, true);
  // Group 7: head 3 over 1 and 2. Group 8: head 4 over 5; the achieved 6 stays a row of its own.
  EXPECT_EQ(Ids(view.CurrentMissionListNodes()), (std::vector<int>{3, 4, 6}));
  // This list still holds all six missions, so the index is the id minus one: nodes[2] is mission
  // 3.
  const auto& nodes = view.MissionListNodes();
  EXPECT_TRUE(nodes[2]->IsFoldable);
  EXPECT_TRUE(nodes[2]->IsFold);
  ASSERT_EQ(nodes[2]->ChildNodes().size(), 2u);
  // Pointers are compared, not ids: the children are the very nodes of the full list and not
  // copies.
  EXPECT_EQ(nodes[2]->ChildNodes()[0].get(), nodes[0].get());
  EXPECT_EQ(nodes[2]->ChildNodes()[1].get(), nodes[1].get());
  ASSERT_EQ(nodes[3]->ChildNodes().size(), 1u);
  EXPECT_EQ(nodes[3]->ChildNodes()[0].get(), nodes[4].get());
  EXPECT_TRUE(nodes[5]->ChildNodes().empty());
  // Display order is achieved, in progress, received: 6, then 4, then 3, the reverse of the table
  // order seen above.
  EXPECT_EQ(Ids(view.OrderedCurrentNodes()), (std::vector<int>{6, 4, 3}));
}

// The term outranks the state: missions 2 and 3 are achieved, but one has ended and the other has
// not begun, so neither is listed nor makes receive-all available.
TEST_F(MissionListTest, OutOfTermMissionsAreNeverListedAndTheEventTabHidesWithoutEvents) {
  cMissionData ended = Mission(2, eMissionType::Daily);
  ended.endDate = "2024/05/01 00:00:00";
  cMissionData future = Mission(3, eMissionType::Daily);
  future.startDate = "2024/06/01 00:00:00";
  Load({Mission(1, eMissionType::Daily), ended, future}, {{2, MissionStatus::Achieved}, {3, MissionStatus::Achieved}});
  // No collection belongs to event 44 and there is no event mission, so the request for the event
  // tab falls back to daily.
  auto page = Open(/*eventId=*/44);
  ASSERT_NE(page, nullptr);
  MissionListView& view = *page->m_listView;
  EXPECT_EQ(view.MissionType(), eMissionType::Daily) << "no event missions: the daily tab";
  EXPECT_EQ(Ids(view.CurrentMissionListNodes()), (std::vector<int>{1}));
  EXPECT_FALSE(view.IsAllReceiveEnabled());
  for (const auto& tab : view.m_missionTabs) {
    if (tab.MissionType == eMissionType::Event) {
      EXPECT_FALSE(tab.ToggleButton->gameObject()->activeSelf());
    }
    if (tab.MissionType == eMissionType::Daily) {
      EXPECT_TRUE(tab.LimitTextRoot->activeSelf());
    }
  }
}

// An event id selects its collection, and the tab's limit comes from the missions of that
// collection alone.
TEST_F(MissionListTest, EventMissionsListByCollectionWithTheLatestEndAsLimit) {
  cMissionData a = Mission(1, eMissionType::Event);
  a.category_collective = 50;
  a.endDate = "2024/05/20 10:00:00";
  cMissionData b = Mission(2, eMissionType::Event);
  b.category_collective = 60;
  // This is the latest end of all three, but it belongs to collection 60 and must not show up as
  // the limit while 50 is selected.
  b.endDate = "2024/05/25 10:00:00";
  cMissionData c = Mission(3, eMissionType::Event);
  c.category_collective = 50;
  c.endDate = "2024/05/22 18:30:00";
  // In these rows the first number is the collection id and the last one the event id, so event
  // 500 leads to collection 50 with missions 1 and 3.
  Load({a, b, c}, {{3, MissionStatus::Achieved}}, {{50, "first", 1, 500}, {60, "second", 1, 600}});
  auto page = Open(/*eventId=*/500);
  ASSERT_NE(page, nullptr);
  MissionListView& view = *page->m_listView;
  EXPECT_EQ(view.MissionType(), eMissionType::Event);
  EXPECT_EQ(Ids(view.CurrentMissionListNodes()), (std::vector<int>{1, 3}));
  for (const auto& tab : view.m_missionTabs) {
    if (tab.MissionType != eMissionType::Event) continue;
    EXPECT_TRUE(tab.ToggleButton->gameObject()->activeSelf());
    // Missions 1 and 3 end on 20 May at 10:00 and 22 May at 18:30; the later end is shown, in the
    // pattern from the message table.
    EXPECT_EQ(tab.LimitText->text(), "2024/05/22 18:30");
    // Mission 3 is achieved, so the tab carries its attention mark.
    EXPECT_TRUE(engine::RefCast<cAttentionToggleButton>(tab.ToggleButton)->m_attentionImage->gameObject()->activeSelf());
  }
  // Equal priorities keep the order of the first missions: two toggles, shown.
  EXPECT_TRUE(view.m_categoryCollectiveToggleGroup->gameObject()->activeSelf());
  // Selecting a toggle is followed by a switch with false, which keeps the selection of 60 and
  // lists mission 2; the list is checked only after both.
  view.m_categoryCollectiveToggleGroup->Select(60);
  view.SwitchMissionType(eMissionType::Event, false);
  EXPECT_EQ(Ids(view.CurrentMissionListNodes()), (std::vector<int>{2}));
}

// A given collection id wins over the tabs: although a daily mission exists, the popup opens on
// event missions and lists only collection 60. Both prefabs have to behave the same, so they run
// through one loop.
TEST_F(MissionListTest, ThePortalsPopupListsTheGivenCollectionWithoutTabs) {
  cMissionData a = Mission(1, eMissionType::Event);
  a.category_collective = 50;
  cMissionData b = Mission(2, eMissionType::Event);
  b.category_collective = 60;
  Load({Mission(5, eMissionType::Daily), a, b}, {{2, MissionStatus::Achieved}},
       {{50, "first", 1, 500}, {60, "second", 1, 600}});
  for (const char* path : {MissionPopup::NoTabPrefabPath, MissionPopup::DungeonAttackPrefabPath}) {
    engine::Ref<MissionPopup> popup;
    WindowPageManager::CreateWindowAsync<MissionPopup>(path, [&popup](engine::Ref<MissionPopup> p) { popup = p; });
    w.pages.Settle();
    // The path is added to the messages because a failure would otherwise not tell which of the
    // two prefabs caused it.
    ASSERT_NE(popup, nullptr) << path;
    ASSERT_NE(popup->m_listView, nullptr) << path;
    int refreshed = 0;
    popup->Setup(nullptr, std::nullopt, std::nullopt, /*displayCollectiveId=*/60, /*hideTab=*/true,
                 [&refreshed] { ++refreshed; });
    w.pages.pages->OpenPage(engine::Ref<WindowPage>(popup), WindowPageManager::ParentType::Main);
    w.pages.Settle();
    MissionListView& view = *popup->m_listView;
    EXPECT_EQ(view.MissionType(), eMissionType::Event) << path;
    EXPECT_EQ(Ids(view.CurrentMissionListNodes()), std::vector<int>{2}) << path;
    // Two collections exist, which would show the toggles in the mission window, but a fixed
    // collection leaves nothing to choose.
    EXPECT_FALSE(view.m_categoryCollectiveToggleGroup->gameObject()->activeSelf()) << path;
    // The callback given to Setup refers to the loop's own counter, so the popup is closed and
    // settled before that counter goes out of scope.
    popup->Close();
    w.pages.Settle();
  }
}

// Entering the state without a login stamp for the day leads to the date popup in place of the
// mission page; after the stamp is set, the same entry opens the page.
TEST_F(MissionListTest, TheMissionStateShowsTheDateChangedPopupWithoutATodayStamp) {
  Load({Mission(1, eMissionType::Daily)}, {});
  ServiceLocator::Bind<IResourceService>(std::make_shared<ClientResourceService>());
  // The bundle is held in a local so that it stays loaded while the controller creates its
  // windows.
  auto bundle = resources_test::SampleBundle("UI/Mission");
  auto controller = engine::GameObject::Create("Home_Mission")->AddComponent<MissionStateController>();
  controller->ActSubFunction(std::make_shared<MissionStateController::StateCmd>());
  w.pages.Settle();
  auto popup = w.pages.pages->FindPageType<WindowMessagePopup>();
  ASSERT_NE(popup, nullptr) << "no LoginBonus stamp yet";
  EXPECT_EQ(popup->GetSortingOrderOpt(), std::optional<int>(MissionStateController::DateChangedSortingOrder));
  // The popup replaces the page, so no mission window may exist at this point.
  EXPECT_EQ(w.pages.pages->FindPageType<HomeWindowPageMission>(), nullptr);
  popup->Close();
  w.pages.Settle();

  // The stamp is written with the current client time, which makes the second entry pass the check
  // that stopped the first.
  ClientTime::UpdateTimestampByNow(WindowStateController::LoginBonusTimestampKey);
  controller->ActSubFunction(std::make_shared<MissionStateController::StateCmd>(500, false));
  w.pages.Settle();
  auto page = controller->Page();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->m_listView->CurrentMissionListNodes().size(), 1u);
  // Without BackToEventPage the back action stays the state's own (home).
  EXPECT_TRUE(page->GetBackAction());
  EXPECT_FALSE(controller->GoToEventPage(404)) << "no such event";
}

}  // namespace

namespace {

// The states of list missions 1 and 2, and whether receiving the open one should also complete the
// panel.
struct PanelCase {
  MissionStatus first, second;
  bool completeReceive;
};

// A panel counts as completed by a receipt only when one list mission is left to collect: with
// both achieved it is not yet so, with one achieved and the other received it is.
TEST_F(MissionListTest, APanelCollectsItsLastListMissionTogetherWithItsOwn) {
  std::vector<cMissionData> rows{Mission(1, eMissionType::StartDashPanel), Mission(2, eMissionType::StartDashPanel),
                                 Mission(10, eMissionType::StartDashPanel)};
  Load(rows, {});
  auto missions = MissionDataBase::Instance();
  const PanelCase cases[] = {{MissionStatus::InProgress, MissionStatus::Achieved, false},
                             {MissionStatus::Achieved, MissionStatus::Achieved, false},
                             {MissionStatus::Achieved, MissionStatus::Received, true}};
  for (const PanelCase& c : cases) {
    // Mission 10, the panel's own, is achieved in all cases, so only the list missions decide the
    // outcome.
    SetStates({{1, c.first}, {2, c.second}, {10, MissionStatus::Achieved}});
    PanelMissionContentData content;
    content.id = 1;
    PanelMissionUIData panel(content, missions->GetData(10), {missions->GetData(1), missions->GetData(2)}, {800.f, 100.f},
                             std::nullopt, std::nullopt);
    // Called before the checks, since the nodes they read are built from the states of the current
    // pass.
    panel.SetupMissionUIData();
    EXPECT_EQ(panel.IsRequestCompleteReceive(), c.completeReceive)
        << static_cast<int>(c.first) << static_cast<int>(c.second);
    EXPECT_TRUE(panel.IsReleased()) << "no start and no end";
    EXPECT_EQ(panel.RemainingTime(), engine::TimeSpan::Zero);
    // The node takes its size from the 800 by 100 passed to the constructor.
    EXPECT_EQ(panel.ListMissionNodes[0]->NodeSize.x, 800.f);
    // The expected ids are the achieved list missions in their order, followed by the panel's own:
    // 2, 10 in the first case, 1, 2, 10 in the second and 1, 10 in the third.
    std::vector<int> expected;
    if (c.first == MissionStatus::Achieved) expected.push_back(1);
    if (c.second == MissionStatus::Achieved) expected.push_back(2);
    expected.push_back(10);
    EXPECT_EQ(panel.GetAllReceiveIds(), expected);
  }
  PanelMissionContentData later;
  later.id = 2;
  // The start lies at 13:00, one hour after the game time, so the panel is not released yet.
  PanelMissionUIData locked(later, missions->GetData(10), {}, {1.f, 1.f}, kNow + engine::TimeSpan::FromHours(1),
                            std::nullopt);
  EXPECT_FALSE(locked.IsReleased());
}

// Covers the count and the lock of a panel's toggle, including the switch of its raycasts: a
// locked panel lets its reward icon be touched, a released one does not.
TEST_F(MissionListTest, APanelToggleShowsItsFirstRewardsIconWithTheLastCountAndItsLock) {
  cMissionData panelMission = Mission(10, eMissionType::StartDashPanel);
  panelMission.rewardtable =
      cRewardTable({cReward("point", "gold", 100), cReward("", "none", 9), cReward("ticket", "a", 5)});
  Load({panelMission}, {});
  // The toggle is put together by hand with a text, a lock and a canvas group, and has no
  // animator; the unlock check below relies on that.
  auto obj = engine::GameObject::Create("Toggle");
  auto toggle = obj->AddComponent<PanelMissionToggleIcon>();
  toggle->m_countText = engine::GameObject::Create("Count", obj->transform())->AddComponent<engine::Text>();
  toggle->m_lockingRoot = engine::GameObject::Create("Lock", obj->transform());
  toggle->m_iconCanvasGroup = engine::GameObject::Create("Icon", obj->transform())->AddComponent<engine::CanvasGroup>();
  toggle->Setup(10, false, false);
  EXPECT_EQ(toggle->m_countText->text(), "5");
  EXPECT_EQ(toggle->PanelMissionId(), 10);
  EXPECT_TRUE(toggle->m_lockingRoot->activeSelf());
  EXPECT_TRUE(toggle->m_iconCanvasGroup->blocksRaycasts()) << "a locked panel's reward can be inspected";
  toggle->ActiveReleased(true);
  EXPECT_FALSE(toggle->m_lockingRoot->activeSelf());
  EXPECT_FALSE(toggle->m_iconCanvasGroup->blocksRaycasts());
  bool unlocked = false;
  // Locked again first, so that the hidden lock at the end is the work of the unlock animation and
  // not of the earlier release.
  toggle->ActiveReleased(false);
  toggle->StartUnlockAnimation([&] { unlocked = true; });
  w.pages.world.Step(3);
  EXPECT_TRUE(unlocked) << "without an animator the key animation ends at once";
  EXPECT_FALSE(toggle->m_lockingRoot->activeSelf());
}

}  // namespace

namespace {

// Panels 1 and 2 (own missions 11 and 12, list missions 21 and 22), completion mission 30.
class PanelBoardTest : public MissionListTest {
 protected:
  void LoadBoard(std::map<int, MissionStatus> states) {
    std::vector<cMissionData> rows;
    // Pairs of mission id and collection. Panels find their missions through the collections,
    // while mission 30 has 0 because the frame names it directly by id.
    for (auto [id, collective] : std::vector<std::pair<int, int>>{{11, 101}, {12, 102}, {21, 201}, {22, 202}, {30, 0}}) {
      rows.push_back(Mission(id, eMissionType::StartDashPanel));
      rows.back().category_collective = collective;
    }
    // Panel 1 belongs to frame 9, takes its own mission from collection 101 and its list from 201;
    // panel 2 does the same with 102 and 202.
    PanelMissionContentData one{1, 9, 101, 201, "day 1", "p1"};
    PanelMissionContentData two{2, 9, 102, 202, "day 2", "p2"};
    Load(rows, states, {}, {one, two});
    RegisterPanelMissionTemplateTypes();
    RegisterUiPageTemplateTypes();
    ServiceLocator::Bind<IResourceService>(std::make_shared<ClientResourceService>());
    // Must equal the 9 in the panel rows, or the board would have no panels.
    frame.id = 9;
    frame.mission_category = eMissionType::StartDashPanel;
    frame.comp_mission_id = 30;
    frame.resource_name = "StartDash";
    // Kept in a member so that the effect bundle stays loaded for the whole test.
    effects = resources_test::SampleBundle("Panel/Effect");
  }

  engine::Ref<PanelMissionViewBase> OpenBoard() {
    engine::Ref<PanelMissionViewBase> view;
    // The board is delivered through the callback while the frames settle, so the local must be
    // filled before the return; it stays null if nothing was opened.
    PanelMissionViewBase::Open(frame, nullptr, [&view](engine::Ref<PanelMissionViewBase> v) { view = v; });
    w.pages.Settle();
    return view;
  }

  PanelMissionFrameData frame;
  std::shared_ptr<engine::AssetBundle> effects;
};

// The unlock effect of a panel plays once: the first opening records it in the prefs and sends
// them, the second finds the record and goes straight to the panel.
TEST_F(PanelBoardTest, ANewlyReleasedPanelOpensLockedAndUnlocksOnce) {
  LoadBoard({});
  auto view = OpenBoard();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->CurrentSelectPanelId(), 2) << "the unlock effect switches to panel 2 at its end";
  EXPECT_TRUE(UserData::Instance()->PanelMissionPrefs.IsDisplayed(PanelMissionPrefs::Key_DisplayedPanelUnlock, 2));
  EXPECT_EQ(SentPath(0), "prefs/set");
  EXPECT_NE(SentJson(0).find("displayed_panel_unlock"), std::string::npos);
  EXPECT_FALSE(view->PanelToggleIcons().at(2)->m_lockingRoot->activeSelf());
  // The prefs request is answered before the covers are counted, so that neither the effect nor
  // the request can still hold one.
  Reply(R"({"status":{"code":0},"data":{}})");
  w.pages.Settle();
  EXPECT_EQ(w.pages.covers->GetCoverCount(CanvasCoverManager::Type::CanvasCover), 0) << "both cover requests are released";
  view->Close();
  w.pages.Settle();

  // Opened again: straight to panel 2, nothing sent.
  const std::size_t sent = w.sender->sent.size();
  auto again = OpenBoard();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->CurrentSelectPanelId(), 2);
  EXPECT_EQ(w.sender->sent.size(), sent);
}

// Receiving the last open list mission also collects the panel's own mission and, as panel 1 is
// already done, the completion mission of the board.
TEST_F(PanelBoardTest, TheLastListMissionTakesThePanelAndTheBoardsCompletionAlong) {
  LoadBoard({{11, MissionStatus::Received},
             {21, MissionStatus::Received},
             {12, MissionStatus::Achieved},
             {22, MissionStatus::Achieved}});
  // Marks the unlock as already shown. Without it the opening would play the effect and send the
  // prefs first, and the receipt would no longer be request 0.
  UserData::Instance()->PanelMissionPrefs.UpdateDisplayed(PanelMissionPrefs::Key_DisplayedPanelUnlock, 2, true);
  // Installed before the board opens, so the recorder is in place for events from the opening on.
  const auto tracking = RecordingTracking::InstallNew();
  auto view = OpenBoard();
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->CurrentSelectPanelId(), 2);
  // Only 22 is passed in; 12 and 30 are added by the board, although 30 has no achieved state at
  // this point.
  view->ReceivedMissionReward(22);
  EXPECT_EQ(SentJson(0), R"({"id_list":[12,22,30]})") << "in table order, the completion mission with them";
  // Set before the reply, so that the board sees panel 2 as complete when it refreshes after the
  // reward view.
  SetStates({{12, MissionStatus::Received}, {22, MissionStatus::Received}, {30, MissionStatus::Received}});
  Reply(R"({"status":{"code":0},"data":{"received_list":[{"id":12},{"id":22},{"id":30}],"rejected_reasons":[]}})");
  w.pages.Settle();
  RewardView()->Close();
  w.pages.Settle();
  EXPECT_TRUE(view->PanelToggleIcons().at(2)->m_received->activeSelf());
  EXPECT_TRUE(UserData::Instance()->PanelMissionPrefs.IsDisplayed(PanelMissionPrefs::Key_DisplayedPanelComplete, 2));
  // The receipt was request 0; saving that the completion effect was shown is request 1.
  EXPECT_EQ(SentPath(1), "prefs/set");
  Reply(R"({"status":{"code":0},"data":{}})");
  w.pages.Settle();
  // The effect (no timeline here) played and went, and its cover with it.
  EXPECT_TRUE(engine::FindObjectsOfType<HomeWindowPageBeginnerCompleteEffect>(true).empty());
  EXPECT_EQ(w.pages.covers->GetCoverCount(CanvasCoverManager::Type::CanvasCover), 0);
  // The completed panel's place on the strip (panel 2 is the second toggle) goes to the report.
  EXPECT_NE(std::find(tracking->events.begin(), tracking->events.end(), "af_beginnermission2_1_clear"),
            tracking->events.end());
}

// Records which friends page a jump asks for.
class FriendJumpWindows : public IProfileWindows {
 public:
  // Part of the interface but not of these jumps, so it does nothing.
  void OpenHomeStandSelect(int, int, std::function<void(int)>) override {}
  // The two methods record different words, so the test sees both which page was asked for and in
  // what order.
  void OpenFriendsPage(int, std::function<void()>) override { opened.push_back("friends"); }
  void OpenFriendSearchPage(int) override { opened.push_back("search"); }
  std::vector<std::string> opened;
};

// The two friend transitions must end on different pages. The search jump runs first, so the
// record has to read "search", "friends".
TEST_F(PanelBoardTest, AFriendSearchJumpOpensTheSearchTabAndAFriendListJumpTheList) {
  LoadBoard({});
  auto windows = std::make_shared<FriendJumpWindows>();
  ServiceLocator::Bind<IProfileWindows>(windows);
  for (TransitionCategory transition : {TransitionCategory::FriendSearch, TransitionCategory::FriendList}) {
    auto view = OpenBoard();
    ASSERT_NE(view, nullptr);
    // Mission 40 is in no table: the jump works from the data passed in, so only its transition
    // value matters.
    auto mission = std::make_shared<cMissionData>(Mission(40, eMissionType::StartDashPanel));
    mission->transition = static_cast<int>(transition);
    view->TransitionMissionTarget(mission);
    w.pages.Settle();
  }
  EXPECT_EQ(windows->opened, (std::vector<std::string>{"search", "friends"}));
}

}  // namespace
