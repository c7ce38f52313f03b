/*
 * Drives the home entry flows against a scripted sender and checks which popups open, which
 * requests go out and what state is left behind. The fixture loads a small property table, binds
 * the cover recorder and creates a Home controller, so a test only adds its own events, reminders
 * or news. Flows run as coroutines: a test starts one, settles the pages, looks at the open popups
 * and sent requests, then replies or closes a popup to let the flow go on. User data, master
 * tables and the skipped-reward set are reached through statics, so the fixture sets again what
 * the tests depend on.
 */
#include "home/HomeEntryFlows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "account/mirror/UserData.h"
#include "boot/SceneServiceStandIns.h"
#include "boot/chores/MenuChoreServices.h"
#include "engine/json/Json.h"
#include "engine/settings/Settings.h"
#include "foundation/core/ServiceLocator.h"
#include "foundation/save/cSaveUtl.h"
#include "home/HomeStateController.h"
#include "home/rewards/WindowPageRewardItemViewBase.h"
#include "home/tutorial/TutorialManager.h"
#include "masterdata/ExtraDefineManager.h"
#include "masterdata/boardgame/cSugorokuTables.h"
#include "masterdata/event/EventDataBase.h"
#include "masterdata/event/EveryonesKillEventDataBase.h"
#include "masterdata/tables/MasterDataPlayerFake.h"
#include "server/access/services/EndpointTestSupport.h"
#include "ui/icons/IconTemplateTypes.h"
#include "ui/lists/ListTemplateTypes.h"
#include "ui/scroll/ScrollTemplateTypes.h"
#include "ui/widgets/UiWidgetsTemplateTypes.h"

namespace {

// Save-file secrets for the test's own settings, so the tutorial mark can be written.
nlohmann::json HomeFlowSaveSecrets() {
  const std::string key = "Key0123456789abcdefghijklmnopqrs";
  const std::string iv = "IV!#$%&*+-=?@^_~ABCDEFGHIJKLMNOP";
  // The multipliers run 3, 7, 5, 11 and then the same four backwards, which is why only four
  // divisors are listed below. Both texts are 32 characters long, so the stream repeats four times
  // over each.
  const int stream[8] = {3, 7, 5, 11, 11, 5, 7, 3};
  const auto table = [&stream](const std::string& text) {
    std::vector<int> out;
    // Each byte is stored as its value times the multiplier, plus 1. The 1 is smaller than every
    // multiplier, so an integer division gives the byte back: 65 with multiplier 7 is stored as
    // 456, and 456 / 7 is 65 again.
    for (size_t i = 0; i < text.size(); ++i) out.push_back(static_cast<unsigned char>(text[i]) * stream[i % 8] + 1);
    return out;
  };
  return {{"secrets", {{"save", {{"keyTable", table(key)}, {"ivTable", table(iv)}, {"divisors", {3, 7, 5, 11}}}}}}};
}

// Keeps every cover change, so a cover raised and lowered again still shows.
class RecordingCovers : public CoverServiceStandIn {
 public:
  void SetActiveCover(CoverType type, bool set) override {
    // Only raises are kept; a lowering passes straight to the base class. Raised() therefore
    // counts over the whole test and does not tell whether the cover is up now.
    if (set) raised.push_back(type);
    CoverServiceStandIn::SetActiveCover(type, set);
  }
  int Raised(CoverType type) const { return static_cast<int>(std::count(raised.begin(), raised.end(), type)); }
  std::vector<CoverType> raised;
};

// The access manager over a scripted sender, the pages, an account, and the Home controller.
class HomeFlows : public access_test::EndpointFixture {
 protected:
  // Order matters here: the source must be set before the tables preload from it, and the define
  // manager is initialised only once the preload has been stepped to its end, so that the news
  // setting is there to be read.
  HomeFlows() {
    Property p;
    p.m_propertyInt = {{ExtraDefine::Int::Game_News_AutoShow, 1}};
    auto source = std::make_shared<masterdata_test::MemorySource>();
    source->AddTable("property_sheet.asset", p);
    pav::database::DataBaseManager::SetSource(source);
    auto tables = engine::GameObject::Create("DataBaseManager")->AddComponent<pav::database::DataBaseManager>();
    auto preload = CoroutineRunner::Run(tables->PreloadBeforeTitle());
    w.pages.world.StepUntil([&] { return !preload->IsRunning(); }, 200);
    ExtraDefineManager::Instance()->Init();
    ServiceLocator::Bind<ICoverService>(covers);
    RegisterIconTemplateTypes();
    RegisterListTemplateTypes();
    ExpandComponent::RegisterScrollTemplateTypes();
    RegisterUiWidgetsTemplateTypes();
    RegisterRewardPopupTemplateTypes();
    // The set of passed-over events is static and would otherwise carry over from one test to the
    // next, hiding rewards there.
    HomeEntryFlows::ClearSkippedEnhanceRewards();
    UserData& user = *UserData::Instance();
    // The metadata is created only when there is none, but the progress is written every time,
    // because a test may have left it at an unfinished step.
    if (user.MetaData == nullptr) user.MetaData = std::make_shared<UserMetaData>("P-1");
    user.MetaData->TutorialProgress = TutorialManager::EndProgress;
    engine::Ref<engine::GameObject> obj = engine::GameObject::Create("Home_Home");
    home = obj->AddComponent<HomeStateController>();
  }

  // Event 71 and 72 reward cards 801 and 802; event 73 rewards card 803, which is not held.
  void EnhanceEvents() {
    // Three tables have to agree for a reward to be shown: the event, its enhance row and a held
    // unit with the row's card. Events 71 and 72 have all three, while 73 lacks the unit.
    cEventDataTable events;
    for (int id : {71, 72, 73}) {
      cEventData e;
      e.id = id;
      e.chapter = id;
      e.name = "Event " + std::to_string(id);
      events.table.push_back(e);
    }
    EventDataBase::Instance()->SetTables(std::make_shared<cEventDataTable>(events), std::make_shared<cSubStoryDataTable>(),
                                         std::make_shared<cTrainingEventMenuDataTable>());
    auto props = std::make_shared<EventEnhanceCharaPropsDataTable>();
    // The first value of a row is the event id and the third the card id. Row 74 has no event of
    // its own in the table above.
    props->table = {{71, 0, 801, 0, 0, 0}, {72, 0, 802, 0, 0, 0}, {73, 0, 803, 0, 0, 0}, {74, 0, 801, 0, 0, 0}};
    EventDataBase::Instance()->EnhanceCharacter().SetTables(props, std::make_shared<EventEnhanceCharaModsDataTable>());
    std::vector<ServerData::PlayerUnit> units;
    for (int card : {801, 802}) {
      pav::api::PlayerUnit unit;
      unit.instance_id = card;
      unit.card_id = card;
      unit.gear_set = pav::api::GearSet{};
      units.emplace_back(unit);
    }
    UserData::Instance()->SetUnitData(units);
  }

  // Marks the events as having an enhance reward to show, in the order given. The leading 3 is the
  // reminder group, which comes back as "group":3 in the check-off requests that the tests
  // compare.
  void Flag(std::vector<int> eventIds) {
    std::vector<pav::api::FlaggedReminder> reminders;
    for (int id : eventIds) reminders.push_back({3, id, 0});
    UserData::Instance()->FlaggedReminderState.Update(reminders);
  }

  // The reward popups open now, oldest first.
  std::vector<engine::Ref<WindowPageRewardItemViewBase>> Popups() const {
    std::vector<engine::Ref<WindowPageRewardItemViewBase>> open;
    for (const auto& popup : w.pages.main->gameObject()->GetComponentsInChildren<WindowPageRewardItemViewBase>(true)) {
      // A popup that has begun to close no longer counts, even if its object is still in the tree.
      // Without this check a closed reward and its successor could both be counted.
      if (popup != nullptr && !popup->IsStartClosing() && w.pages.pages->controller().IsInStack(popup.get()))
        open.push_back(popup);
    }
    return open;
  }

  // Initialised in place so that it exists before the constructor body binds it as the cover
  // service.
  std::shared_ptr<RecordingCovers> covers = std::make_shared<RecordingCovers>();
  engine::Ref<HomeStateController> home;
};

// The check-off request goes out while the popup is still open, but the flow does not move to
// event 72 until the popup of 71 has closed. The reply alone must not advance it, which is why the
// counts are checked between the reply and the close.
TEST_F(HomeFlows, TwoEnhanceRewardsOpenOneAfterTheOtherEachCheckedOffWhileShown) {
  EnhanceEvents();
  Flag({71, 72});
  auto run = CoroutineRunner::Run(HomeEntryFlows::OpenCharacterEnhanceRewards());
  w.pages.Settle();
  ASSERT_EQ(Popups().size(), 1u);
  EXPECT_EQ(SentPath(0), "reminder/flag/checkoff");
  EXPECT_EQ(SentJson(0), R"({"group":3,"id":71})");
  Reply(R"({"status":{"code":0},"data":{}})");
  w.pages.Settle();
  // The second waits for the first to close.
  EXPECT_EQ(w.sender->sent.size(), 1u);
  EXPECT_EQ(Popups().size(), 1u);
  Popups().front()->Close();
  w.pages.Settle();
  ASSERT_EQ(Popups().size(), 1u);
  EXPECT_EQ(SentJson(1), R"({"group":3,"id":72})");
  Reply(R"({"status":{"code":0},"data":{}})");
  Popups().front()->Close();
  w.pages.Settle();
  EXPECT_FALSE(run->IsRunning());
  // Both events were checked off with a successful answer, so no reminder is left.
  EXPECT_TRUE(UserData::Instance()->FlaggedReminderState.Reminders().empty());
}

// The unusable entries are flagged ahead of the good one, so the test fails if the flow stops at
// the first entry it cannot show instead of going on to 72.
TEST_F(HomeFlows, AnUnusableEnhanceEntryIsPassedOverAndTheNextFlaggedOneFollows) {
  EnhanceEvents();
  // 99 has no enhance row, 73's card is not held; both stay flagged and are not asked again.
  Flag({99, 73, 72});
  auto run = CoroutineRunner::Run(HomeEntryFlows::OpenCharacterEnhanceRewards());
  w.pages.Settle();
  // The logged text says that no unit with card ID 803 is held, which is the reason event 73 is
  // passed over.
  EXPECT_TRUE(w.pages.world.HasLog("カードID803のユニットを所持していません"));
  ASSERT_EQ(Popups().size(), 1u);
  EXPECT_EQ(SentJson(0), R"({"group":3,"id":72})");
  Reply(R"({"status":{"code":0},"data":{}})");
  Popups().front()->Close();
  w.pages.Settle();
  EXPECT_FALSE(run->IsRunning());
  // Three were flagged and only 72 was checked off, which leaves 99 and 73.
  EXPECT_EQ(UserData::Instance()->FlaggedReminderState.Reminders().size(), 2u);
  EXPECT_EQ(HomeEntryFlows::SkippedEnhanceRewards(), (std::set<int>{73, 99}));
  // The same run of the client does not take them again.
  auto again = CoroutineRunner::Run(HomeEntryFlows::OpenCharacterEnhanceRewards());
  w.pages.Settle();
  EXPECT_FALSE(again->IsRunning());
  // Still the one request for 72 from the first run: the second run ends without a popup and
  // without asking the server.
  EXPECT_EQ(w.sender->sent.size(), 1u);
}

TEST_F(HomeFlows, TheLastHomeStepSavesTheOnceClearedMarkBeforeItsHelpOpens) {
  // The settings have to be in place before the first save, since writing the mark needs the key
  // tables.
  engine::Settings::SetCurrent(engine::Settings(HomeFlowSaveSecrets()));
  UserData::Instance()->MetaData->TutorialProgress = 900;
  // Writing false first makes sure that a true read back later was written by the tutorial step
  // and not left by an earlier save.
  cSaveUtl::Save(false, cSaveUtl::SaveKind::OnceTutorialClear);
  HomeEntryFlows flows;
  EXPECT_TRUE(flows.TutorialStepAction(*home));
  // Nothing has loaded yet, and the mark is already written.
  EXPECT_TRUE(cSaveUtl::Load<bool>(cSaveUtl::SaveKind::OnceTutorialClear, false));
  // With the progress at its end there is no home step to perform, so the same call now returns
  // false.
  UserData::Instance()->MetaData->TutorialProgress = TutorialManager::EndProgress;
  EXPECT_FALSE(flows.TutorialStepAction(*home));
}

// The unviewed news and the auto-show setting are the same for both runs; only the entry type
// differs. The recorder adds up over both runs, so the zero after the usual entry is what ties the
// later single raise to the second one.
TEST_F(HomeFlows, NewsOpensByItselfOnlyOnTheRoadAfterTheDayChange) {
  home->SetHasAnyNotViewNews(true);
  auto usual = CoroutineRunner::Run(HomeEntryFlows::AfterEnterHome(home, IHomeEntryFlows::EnterType::Usually));
  w.pages.Settle();
  EXPECT_FALSE(usual->IsRunning());
  EXPECT_EQ(covers->Raised(CoverType::Connecting), 0);
  auto dayChange =
      CoroutineRunner::Run(HomeEntryFlows::AfterEnterHome(home, IHomeEntryFlows::EnterType::AfterTutorialAction));
  w.pages.Settle();
  // The news list opens behind the connecting cover.
  EXPECT_EQ(covers->Raised(CoverType::Connecting), 1);
}

// The state is marked shown while the popup is still open, not when it closes. The flow itself
// stays running until the close, and a second run finds the mark and opens nothing.
TEST_F(HomeFlows, APremiumRewardIsShownOnceAndMarkedShown) {
  UserData& user = *UserData::Instance();
  user.UpdatePremiumBenefits(ZuvPremiumState(true, 2024, 5, {ServerData::ItemData("wallet.point.gold", 100)}));
  auto run = CoroutineRunner::Run(HomeEntryFlows::OpenPremiumRewards());
  w.pages.Settle();
  ASSERT_EQ(Popups().size(), 1u);
  EXPECT_TRUE(user.ZuvPremiumState.IsShown);
  EXPECT_TRUE(run->IsRunning());
  Popups().front()->Close();
  w.pages.Settle();
  EXPECT_FALSE(run->IsRunning());
  auto again = CoroutineRunner::Run(HomeEntryFlows::OpenPremiumRewards());
  w.pages.Settle();
  EXPECT_TRUE(Popups().empty());
}

}  // namespace

namespace {

// The clock stands at 10 May 2024, noon. A period that ended on 1 May is over and one that runs to
// 1 June is not, so the second and third case each fail exactly one of the two conditions.
TEST_F(HomeFlows, OnlyAPlayWithoutButtonOutsideItsPeriodIsForceEnded) {
  masterdata_test::SetGameNow(engine::DateTime(2024, 5, 10, 12, 0, 0));
  struct Case {
    const char* name;
    bool button;
    const char* start;
    const char* end;
    bool forceEnd;
  };
  const Case cases[] = {
      {"ended, no button", false, "2024/04/01 00:00:00", "2024/05/01 00:00:00", true},
      {"ended, button shown", true, "2024/04/01 00:00:00", "2024/05/01 00:00:00", false},
      {"in period", false, "2024/05/01 00:00:00", "2024/06/01 00:00:00", false},
  };
  for (const Case& c : cases) {
    cSugorokuData row;
    row.stage_id = 5;
    row.my_page_btn = c.button;
    row.start_date = c.start;
    row.end_date = c.end;
    EXPECT_EQ(HomeEntryFlows::ShouldForceEndSugorokuPlay(&row), c.forceEnd) << c.name;
  }
  // No row means there is no play to end, so null gives false instead of being read.
  EXPECT_FALSE(HomeEntryFlows::ShouldForceEndSugorokuPlay(nullptr));
}

// The event's period, 1 May to 1 June, contains the set time, so the day-change flow has something
// to confirm. The client chore server is bound so that the confirmation reaches the scripted
// sender, where its body can be searched for the login scene.
TEST_F(HomeFlows, TheDayChangeFlowConfirmsTheSharedDefeatEventWithTheLoginScene) {
  masterdata_test::SetGameNow(engine::DateTime(2024, 5, 10, 12, 0, 0));
  ServiceLocator::Bind<IMenuChoreServer>(std::make_shared<ClientMenuChoreServer>());
  auto data = std::make_shared<cEveryonesKillEventDataTable>();
  cEveryonesKillEventData event;
  event.id = 1;
  event.dataId = 300;
  event.st_date = "2024/05/01 00:00:00";
  event.ed_date = "2024/06/01 00:00:00";
  data->table = {event};
  EveryonesKillEventDataBase::Instance()->SetTables(data, std::make_shared<cEveryonesKillEventRewardTable>(),
                                                    std::make_shared<cEveryonesKillEventEpisodeTable>(),
                                                    std::make_shared<cEveryonesKillEventQuestTable>());
  HomeEntryFlows flows;
  flows.AfterDateChangeProcessFlow(*home, true);
  // Two steps are enough for the request to be sent. No answer is given, as the test looks only at
  // what was asked.
  w.pages.world.Step(2);
  ASSERT_FALSE(w.sender->sent.empty());
  EXPECT_NE(SentJson(0).find("\"login\""), std::string::npos) << SentJson(0);
  // The event tables sit in a shared instance, so they are taken out again to keep this event from
  // showing up in other tests.
  EveryonesKillEventDataBase::Instance()->SetTables(nullptr, nullptr, nullptr, nullptr);
}

}  // namespace
