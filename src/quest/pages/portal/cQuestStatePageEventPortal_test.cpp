/*
 * Checks the portal page against small tables built in the fixture. The page and its buttons are
 * made in code, and the openers are replaced by recorders, so a test reads as the lines the page
 * wrote to the log. The usual order is to add buttons, set the tag, call Setup, and then tap or
 * call ActLateSetup. Buttons added after Setup would have no handler, and the order of the log
 * lines follows the order in which buttons were added.
 */
#include "quest/pages/portal/cQuestStatePageEventPortal.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "account/mirror/UserData.h"
#include "engine/core/GameObject.h"
#include "foundation/core/ServiceLocator.h"
#include "masterdata/event/BonusPassDataBase.h"
#include "masterdata/event/EventDataBase.h"
#include "masterdata/missions/cMissionDataTable.h"
#include "masterdata/quest/QuestTestSupport.h"
#include "missions/missions/HomeMissionPages.h"
#include "quest/state/cQuestSelectStateData.h"

namespace {

// What the portal asked to open, one line per call.
struct PortalOpenLog {
  std::vector<std::string> lines;
  // OK callback of the latest notice, kept so that a test can confirm it when it chooses.
  std::function<void()> lastNoticeOk;
};

// Event 61 (chapter 61 with chapters 62 and 63 inside, shop 7700, mission group 880) and event 64
// (chapter 64, no shop or mission group).
class EventPortalPageTest : public quest_test::QuestWorld {
 protected:
  void SetUp() override {
    QuestWorld::SetUp();
    // The mission buttons read the event's mission group from the missions' own pages.
    ServiceLocator::Bind<IMissionPages>(std::make_shared<HomeMissionPages>());
    // Chapter 62 has two quests so that the order inside a chapter comes into play. Chapter 66 has
    // only a story quest, which must not count as an event quest.
    quests.table = {Quest(6101, eQuestCategory::Event, 61), Quest(6201, eQuestCategory::Event, 62),
                    Quest(6202, eQuestCategory::Event, 62), Quest(6301, eQuestCategory::Event, 63),
                    Quest(6401, eQuestCategory::Event, 64), Quest(6601, eQuestCategory::StoryNormal, 66)};
    cEventData portal = Event(61, 61);
    portal.tag = "portal_event";
    portal.contain_chapters = {62, 63};
    portal.shop_id = 7700;
    portal.layout = 1;
    cEventData plain = Event(64, 64);
    plain.tag = "other_portal";
    plain.layout = 1;
    events.table = {portal, plain};
    Load();
    cMissionCategoryCollectiveTable groups;
    // The group's last field links it to event 61. Event 64 has no group, which is the case of a
    // mission button with nothing to fall back on.
    groups.table = {cMissionCategoryCollectiveData{880, "event missions", 0, 61}};
    w.source->AddTable("mission_category_collective_data.asset", groups);
    ASSERT_TRUE(w.Run(w.manager->Preload()));
    auto passes = std::make_shared<cBonusPassTable>();
    // Pass 91 is running on the test's clock and pass 92 has just ended; 93 is left out on purpose
    // for the missing case.
    passes->table = {Pass(91, "2024/05/01 00:00:00", "2024/06/01 00:00:00"),
                     Pass(92, "2024/05/01 00:00:00", "2024/05/10 11:59:59")};  // ended a second ago
    BonusPassDataBase::Instance()->SetTables(passes, std::make_shared<cBonusPassTierTable>(),
                                             std::make_shared<cBonusPassTrackRewardTable>());
    UserData::Instance()->QuestState.Init();
    root = engine::GameObject::Create("event_portal");
    page = root->AddComponent<cQuestStatePageEventPortal>();
    page->m_chapterNoticePrefabPath = "UI/Common/ChapterNotice";
    // All the openers are replaced before any Setup. As chapterQuestList is already set, Setup
    // keeps the recorder and no popup is loaded.
    auto& o = page->PageOpeners();
    o.shop = [this](int tab, eShopWindowType type, bool single) {
      log.lines.push_back("shop " + std::to_string(tab) + " " + std::to_string(static_cast<int>(type)) + " " +
                          (single ? "single" : "all"));
    };
    o.chapterQuestList = [this](const std::string& path, int chapter, int quest) {
      log.lines.push_back("chapter " + path + " " + std::to_string(chapter) + " " + std::to_string(quest));
    };
    o.missionPopup = [this](std::shared_ptr<WindowStateManager>, std::optional<int> group) {
      log.lines.push_back("mission " + (group ? std::to_string(*group) : std::string("none")));
    };
    o.bingo = [this](int id) { log.lines.push_back("bingo " + std::to_string(id)); };
    o.stageSelect = [this](int eventId) { log.lines.push_back("board " + std::to_string(eventId)); };
    o.bonusPass = [this](int id) { log.lines.push_back("pass " + std::to_string(id)); };
    o.chapterNotice = [this](const std::string& path, const std::string& title, const std::string& message,
                             std::function<void()> ok) {
      log.lines.push_back("notice " + path + " " + title + " " + message);
      log.lastNoticeOk = std::move(ok);
    };
  }
  void TearDown() override { ServiceLocator::Unbind<IMissionPages>(); }

  static cBonusPassData Pass(int id, std::string start, std::string end) {
    cBonusPassData pass;
    pass.id = id;
    pass.start_dt = std::move(start);
    pass.end_dt = std::move(end);
    return pass;
  }
  // Adds the button to m_buttons by hand, as the page does not search for its children. Call it
  // before Setup, which hands out the click handlers.
  template <class T>
  engine::Ref<T> AddButton(const std::string& name) {
    auto button = engine::GameObject::Create(name, root->transform())->AddComponent<T>();
    page->m_buttons.push_back(button);
    return button;
  }
  // Without a message the chapter is never announced and never marked as viewed, so tests that are
  // not about notices can leave it out.
  engine::Ref<EventPortalQuestChapterButton> Chapter(int chapter, std::string message = "") {
    auto button = AddButton<EventPortalQuestChapterButton>("Chapter" + std::to_string(chapter));
    button->m_chapter = chapter;
    button->m_questTemplatePath = "Event/portal_event/ChapterList_" + std::to_string(chapter);
    button->m_openNoticeTitle = "open";
    button->m_openNoticeMessage = std::move(message);
    return button;
  }

  engine::Ref<engine::GameObject> root;
  engine::Ref<cQuestStatePageEventPortal> page;
  PortalOpenLog log;
};

TEST_F(EventPortalPageTest, ChapterAndBonusPassButtonsShowByTheirRules) {
  auto withQuests = Chapter(62);
  // Quest 6601 exists in chapter 66, but its category is StoryNormal, so the button has to hide.
  auto withoutEventQuests = Chapter(66);  // a story chapter only
  auto running = AddButton<EventPortalBonusPassButton>("Running");
  running->m_passId = 91;
  auto ended = AddButton<EventPortalBonusPassButton>("Ended");
  ended->m_passId = 92;
  auto missing = AddButton<EventPortalBonusPassButton>("Missing");
  missing->m_passId = 93;
  auto shop = AddButton<EventPortalShopButton>("Shop");
  // Shop buttons keep the base ActSetup, which does nothing, so Setup must not switch this one on.
  shop->gameObject()->SetActive(false);  // the template's visibility stays
  page->SetTag("portal_event");
  page->Setup(0, 0, nullptr);
  EXPECT_TRUE(withQuests->gameObject()->activeSelf());
  EXPECT_FALSE(withoutEventQuests->gameObject()->activeSelf());
  EXPECT_TRUE(running->gameObject()->activeSelf());
  EXPECT_FALSE(ended->gameObject()->activeSelf());
  EXPECT_FALSE(missing->gameObject()->activeSelf());
  EXPECT_FALSE(shop->gameObject()->activeSelf());
  EXPECT_EQ(withQuests->OwnerPage(), page);
  // The event's quests over its own and its contained chapters, chapter by chapter in the quest
  // lookup's order; the last one is selected.
  std::vector<int> ids = Ids(page->Quests());
  ASSERT_EQ(ids.size(), 4u);
  EXPECT_EQ(ids.front(), 6101);
  // The order of 6201 and 6202 within chapter 62 is not part of the rule, so just those two places
  // are sorted. 6101 in front and 6301 at the end are checked as they came.
  std::sort(ids.begin() + 1, ids.begin() + 3);
  EXPECT_EQ(ids, (std::vector<int>{6101, 6201, 6202, 6301}));
  ASSERT_TRUE(page->SelectedQuest());
  // No quest was asked for, so the last quest of the last contained chapter, 63, is selected.
  EXPECT_EQ(page->SelectedQuest()->Id(), 6301);
}

// Gives the exchange and mission kinds one button with id 0 and one with an id of its own, to
// cover both the fallback to the event and the explicit setting.
TEST_F(EventPortalPageTest, EachButtonKindOpensItsScreen) {
  auto shop = AddButton<EventPortalShopButton>("Shop");
  shop->m_windowType = static_cast<int>(eShopWindowType::GachaPointPage);
  shop->m_shopTabId = 12;
  AddButton<EventPortalExchangeButton>("OwnExchange");
  auto exchange = AddButton<EventPortalExchangeButton>("Exchange");
  exchange->m_shopTabId = 7800;
  Chapter(62);
  AddButton<EventPortalMissionButton>("OwnMissions");
  auto missions = AddButton<EventPortalMissionButton>("Missions");
  missions->m_collectiveId = 881;
  auto bingo = AddButton<EventPortalBingoButton>("Bingo");
  bingo->m_bingoId = 5501;
  AddButton<EventPortalSugorokuButton>("Board");
  auto pass = AddButton<EventPortalBonusPassButton>("Pass");
  pass->m_passId = 91;
  page->SetTag("portal_event");
  page->Setup(0, 0, nullptr);
  // OnClick() is called directly, so no engine::Button is needed on these objects.
  for (auto& button : page->m_buttons) button->OnClick();
  EXPECT_EQ(log.lines, (std::vector<std::string>{
                           "shop 12 3 all",
                           "shop 7700 2 single",  // tab 0: the event's own exchange, as a single tab
                           "shop 7800 2 single",
                           "chapter Event/portal_event/ChapterList_62 62 0",
                           "mission 880",
                           "mission 881",
                           "bingo 5501",
                           "board 61",
                           "pass 91",
                       }));
}

// Event 64 has neither a group nor a shop. Both buttons still open their screens: the mission
// popup gets no group at all, and the exchange page gets tab 0.
TEST_F(EventPortalPageTest, AMissionButtonOfAnEventWithoutGroupOpensThePopupWithoutOne) {
  AddButton<EventPortalMissionButton>("Missions");
  AddButton<EventPortalExchangeButton>("Exchange");
  page->SetTag("other_portal");
  page->Setup(0, 0, nullptr);
  for (auto& button : page->m_buttons) button->OnClick();
  EXPECT_EQ(log.lines, (std::vector<std::string>{"mission none", "shop 0 2 single"}));
}

TEST_F(EventPortalPageTest, TwoNewChaptersMarkBothAndShowTheLowersNoticeThenItsQuestList) {
  // Chapter 63 is added before 62 to show that the lower number decides and not the place in the
  // list.
  Chapter(63, "chapter 63 is open");
  Chapter(62, "chapter 62 is open");
  Chapter(61);  // no notice message
  page->SetTag("portal_event");
  page->Setup(0, 0, nullptr);
  // With None, ActLateSetup reaches OpenNewChapter. It finds a new chapter, so no quest list is
  // opened yet and the log holds the notice alone.
  page->ActLateSetup(nullptr, cQuestStatePageBase::eLateSetupInstruction::None);
  ASSERT_EQ(log.lines, (std::vector<std::string>{"notice UI/Common/ChapterNotice open chapter 62 is open"}));
  const QuestState& state = UserData::Instance()->QuestState;
  EXPECT_TRUE(state.IsViewedChapter(62));
  EXPECT_TRUE(state.IsViewedChapter(63));
  // Chapter 61 has a button but no message, so it is passed over before the marking step.
  EXPECT_FALSE(state.IsViewedChapter(61));
  EXPECT_TRUE(state.IsDirty());  // written only on OK
  ASSERT_TRUE(log.lastNoticeOk);
  // OK first saves the marks, which clears the dirty flag, and then opens the list of the
  // announced chapter.
  log.lastNoticeOk();
  EXPECT_FALSE(state.IsDirty());
  EXPECT_EQ(log.lines.back(), "chapter Event/portal_event/ChapterList_62 62 0");
  // Chapter 63's notice never shows.
  log.lines.clear();
  // Both chapters were marked in the first round, so a second call finds nothing new.
  EXPECT_FALSE(page->OpenNewChapter());
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(EventPortalPageTest, APlayedChapterCountsAsViewedAndHiddenButtonsGiveNoNotice) {
  // A play record for quest 6201 is enough for chapter 62 to count as viewed, although its notice
  // was never shown.
  Record(6201, 1, 1, 1);
  Chapter(62, "chapter 62 is open");
  // This chapter has a message and was never viewed. Only its hidden button, switched off by
  // Setup, keeps the notice away.
  Chapter(66, "a chapter without event quests");  // hidden
  page->SetTag("portal_event");
  page->Setup(0, 0, nullptr);
  EXPECT_FALSE(page->OpenNewChapter());
  EXPECT_TRUE(log.lines.empty());
}

// The chapter is worked out from the quest: 6301 belongs to 63, so that button's list opens with
// the quest passed along. Neither button has a notice message, so OpenNewChapter gives way to the
// target chapter.
TEST_F(EventPortalPageTest, ReturningWithAQuestOpensItsChapterListWithTheQuestSelected) {
  Chapter(62);
  Chapter(63);
  page->SetTag("portal_event");
  page->Setup(0, 6301, nullptr);
  page->ActLateSetup(nullptr, cQuestStatePageBase::eLateSetupInstruction::None);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"chapter Event/portal_event/ChapterList_63 63 6301"}));
  ASSERT_TRUE(page->SelectedQuest());
  EXPECT_EQ(page->SelectedQuest()->Id(), 6301);
}

TEST_F(EventPortalPageTest, AChapterWithoutButtonOrAMissingEventLeavesThePageAlone) {
  Chapter(62);
  // No tag is set here; the event is found because chapter 63 is one of its contained chapters.
  // The only button is for 62, so there is no list to open for 63.
  page->Setup(63, 0, nullptr);  // by chapter: event 61
  ASSERT_TRUE(page->EventData());
  EXPECT_EQ(page->EventData()->id, 61);
  EXPECT_FALSE(page->OpenTargetChapter());
  // A second page with no tag and no ids finds no event. Its Setup returns early, and the later
  // calls must cope with the unset event data.
  auto other = engine::GameObject::Create("other", root->transform())->AddComponent<cQuestStatePageEventPortal>();
  other->Setup(0, 0, nullptr);
  EXPECT_FALSE(other->EventData());
  EXPECT_FALSE(other->OpenTargetChapter());
  EXPECT_EQ(other->GetQuestStateOnBackAction(), eQuestStateType::Entrance);
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(EventPortalPageTest, TemplatePathsThatAreNotRelativeBundleKeysAreNotLoaded) {
  page->m_chapterNoticePrefabPath = "/etc/notice";
  std::vector<engine::Ref<EventPortalQuestChapterButton>> bad;
  // Each path breaks the rule for a relative bundle key in its own way: climbing upwards, a
  // leading slash, a backslash, a drive letter, or no path at all.
  for (const char* path : {"../Event/x.prefab", "/abs.prefab", "Event\\x.prefab", "c:/x.prefab", ""}) {
    bad.push_back(Chapter(62));
    bad.back()->m_questTemplatePath = path;
  }
  Chapter(63, "chapter 63 is open");
  page->SetTag("portal_event");
  page->Setup(0, 0, nullptr);
  // Errors captured so far are dropped, so the count below covers just the five taps.
  engine::Debug::ClearCaptured();
  // Each tap logs one error and reaches no opener, which gives five errors and an empty log.
  for (auto& button : bad) button->OnClick();
  EXPECT_TRUE(log.lines.empty());
  EXPECT_EQ(ErrorCount(), 5);
  // An unsafe notice template falls back to the plain notice; the chapter list still opens.
  EXPECT_TRUE(page->OpenNewChapter());
  // The two spaces after "notice" are the cleared template path: the recorder writes path, title
  // and message with a space between them.
  ASSERT_EQ(log.lines, (std::vector<std::string>{"notice  open chapter 63 is open"}));
  log.lastNoticeOk();
  EXPECT_EQ(log.lines.back(), "chapter Event/portal_event/ChapterList_63 63 0");
}

// The page sets this flag without looking at the quest or the event, so no Setup is needed first.
TEST_F(EventPortalPageTest, TheSortieWindowHidesEverythingBehindIt) {
  cQuestSelectStateData record;
  page->ActSetupQuestSelectStateData(QuestDataBase::Instance()->GetDataFromId(6101), record);
  EXPECT_TRUE(record.sortieHideBehindAll);
}

TEST_F(EventPortalPageTest, TheProductionOpenersAreAllSetAndAMissingBingoIsLogged) {
  const cQuestStatePageEventPortal::Openers real = cQuestStatePageEventPortal::DefaultOpeners();
  // chapterQuestList is left out of this check because DefaultOpeners does not set it; Setup adds
  // it, as it needs the page itself.
  EXPECT_TRUE(real.shop && real.missionPopup && real.bingo && real.stageSelect && real.bonusPass && real.chapterNotice);
  engine::Debug::ClearCaptured();
  // An id without a row in the bingo table is logged once, and the opener returns before it looks
  // for the page service.
  real.bingo(424242);
  EXPECT_EQ(ErrorCount(), 1);
}

}  // namespace
