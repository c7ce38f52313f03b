// The sample world's portal event: its template places a button of every kind, each leading where
// its settings say, and its chapters announce themselves once.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "account/mirror/UserData.h"
#include "engine/assets/Resources.h"
#include "engine/assets/ScriptableAsset.h"
#include "engine/core/GameObject.h"
#include "engine/json/Json.h"
#include "engine/testing/SourceRoot.h"
#include "engine/ui/Button.h"
#include "foundation/core/ServiceLocator.h"
#include "masterdata/event/BonusPassDataBase.h"
#include "masterdata/missions/cMissionDataTable.h"
#include "masterdata/quest/QuestTestSupport.h"
#include "missions/missions/HomeMissionPages.h"
#include "quest/QuestTemplateTypes.h"
#include "quest/pages/portal/cQuestStatePageEventPortal.h"
#include "quest/state/ChapterQuestListPopup.h"
#include "ui/pages/UiPageTemplateTypes.h"
#include "ui/pages/cPageTemplateLoader.h"

namespace {

// Reads one sample table from the source tree and returns it by value. Problems are reported with
// EXPECT, which does not stop the caller, so a failed read gives an empty T{} and the test goes on
// with the file's name in its output.
template <class T>
T PortalSampleTable(const std::string& name) {
  std::ifstream in(engine::testing::SourceRoot() / "data/sample/assets/MdF_Output/Data" / name);
  std::stringstream text;
  text << in.rdbuf();
  // With exceptions turned off, malformed text gives a discarded value instead of a throw. The
  // text of a file that did not open is empty and ends the same way, so the check below must come
  // before doc["type"] is read.
  const auto doc = engine::json::Json::parse(text.str(), nullptr, false);
  EXPECT_FALSE(doc.is_discarded()) << name;
  if (doc.is_discarded()) return T{};
  std::vector<std::string> errors;
  auto table = engine::ScriptableAsset(name, doc["type"].get<std::string>(), doc["data"]).As<T>(&errors);
  EXPECT_TRUE(errors.empty()) << name << ": " << (errors.empty() ? "" : errors.front());
  return table != nullptr ? *table : T{};
}

// Runs the portal on the sample assets instead of rows written in the test, so the ids expected
// below (chapters 9140 and 9141, bingo 9801, pass 9811) must agree with the files under
// data/sample/assets.
class EventPortalSampleTest : public quest_test::QuestWorld {
 protected:
  void SetUp() override {
    QuestWorld::SetUp();
    // The mission buttons read the event's mission group from the missions' own pages.
    ServiceLocator::Bind<IMissionPages>(std::make_shared<HomeMissionPages>());
    // The fixture's tables are filled before Load(), and the mission group table is added to the
    // source before the manager's Preload() runs.
    quests = PortalSampleTable<cQuestDataTable>("quest_data.asset");
    chapters = PortalSampleTable<cQuestChapterTable>("quest_chapter_data.asset");
    events = PortalSampleTable<cEventDataTable>("event_list_data.asset");
    Load();
    w.source->AddTable("mission_category_collective_data.asset",
                       PortalSampleTable<cMissionCategoryCollectiveTable>("mission_category_collective_data.asset"));
    ASSERT_TRUE(w.Run(w.manager->Preload()));
    // Only the pass rows come from the sample; the tier and reward tables stay empty, as the
    // button is checked only for being shown and for the id it opens.
    BonusPassDataBase::Instance()->SetTables(
        std::make_shared<cBonusPassTable>(PortalSampleTable<cBonusPassTable>("bonus_pass_data.asset")),
        std::make_shared<cBonusPassTierTable>(), std::make_shared<cBonusPassTrackRewardTable>());
    UserData::Instance()->QuestState.Init();
    // The resource root and the three type registrations must be in place before LoadTemplate,
    // because a template names its components by their registered names.
    engine::Resources::SetRoot(engine::testing::SourceRoot() / "data/sample/assets");
    RegisterUiPageTemplateTypes();
    RegisterQuestTemplateTypes();
    RegisterEventPortalTemplateTypes();
  }
  // The binding is reached through static calls and would outlive this fixture, so it is taken out
  // for the tests that follow.
  void TearDown() override { ServiceLocator::Unbind<IMissionPages>(); }
  // A template that cannot be loaded records a failure and returns null, so callers assert on the
  // result before using it.
  engine::Ref<engine::GameObject> LoadTemplate(const std::string& path) {
    auto t = cPageTemplateLoader::Preload(path);
    EXPECT_NE(t, nullptr) << path;
    return t != nullptr ? t->Instantiate(nullptr) : nullptr;
  }
};

// Taps go through each button's engine::Button and not straight to OnClick(), so the click wiring
// stored in the template is covered as well as the page's choice of screen.
TEST_F(EventPortalSampleTest, ThePortalEventUsesEveryButtonKindAndEachLeadsToItsScreen) {
  const cEventData* event = EventDataBase::Instance()->GetEventDataFromTag("portal_sample");
  ASSERT_NE(event, nullptr);
  EXPECT_EQ(event->EventLayout(), eEventLayout::EventPortal);
  auto obj = LoadTemplate("Event/portal_sample/event_portal.prefab");
  ASSERT_NE(obj, nullptr);
  auto page = obj->GetComponent<cQuestStatePageEventPortal>();
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->m_buttons.size(), 8u);
  std::vector<std::string> opened;
  auto& o = page->PageOpeners();
  // Recording openers replace the real ones before Setup, which fills in chapterQuestList only
  // when it is still empty.
  o.shop = [&](int tab, eShopWindowType type, bool single) {
    opened.push_back("shop " + std::to_string(tab) + " " + std::to_string(static_cast<int>(type)) +
                     (single ? " single" : ""));
  };
  o.chapterQuestList = [&](const std::string& path, int chapter, int) {
    opened.push_back(path + " " + std::to_string(chapter));
  };
  o.missionPopup = [&](std::shared_ptr<WindowStateManager>, std::optional<int> group) {
    opened.push_back("mission " + std::to_string(group.value_or(0)));
  };
  o.bingo = [&](int id) { opened.push_back("bingo " + std::to_string(id)); };
  o.stageSelect = [&](int id) { opened.push_back("board " + std::to_string(id)); };
  o.bonusPass = [&](int id) { opened.push_back("pass " + std::to_string(id)); };
  // The notice's OK callback is kept and not run at once, so the test decides when the player
  // confirms.
  std::function<void()> ok;
  o.chapterNotice = [&](const std::string&, const std::string& title, const std::string& message,
                        std::function<void()> onOk) {
    opened.push_back(title + " " + message);
    ok = std::move(onOk);
  };
  page->SetTag("portal_sample");
  // Both ids are 0, so the tag set just before is all that identifies the event.
  page->Setup(0, 0, nullptr);
  page->ActLateSetup(nullptr, cQuestStatePageBase::eLateSetupInstruction::None);
  ASSERT_TRUE(ok);
  // Confirming the notice opens the list of chapter 9140. That is the first of the two equal 9140
  // lines expected below; the second comes from tapping the button.
  ok();
  for (auto& button : page->m_buttons) {
    ASSERT_TRUE(button->gameObject()->activeSelf()) << button->gameObject()->name();
    auto tap = button->GetComponent<engine::Button>();
    ASSERT_NE(tap, nullptr) << button->gameObject()->name();
    tap->onClick().Invoke();
  }
  // Ten lines: the notice, the list opened by its OK, then one line for each of the eight buttons
  // in template order. "shop 2 2 single" is the exchange button, which asks for a single tab.
  EXPECT_EQ(opened, (std::vector<std::string>{
                        "新章開放 ポータルの第一章が開放されました。",
                        "Event/portal_sample/ChapterQuestList_9140.prefab 9140",
                        "Event/portal_sample/ChapterQuestList_9140.prefab 9140",
                        "Event/portal_sample/ChapterQuestList_9141.prefab 9141",
                        "shop 1 1",
                        "shop 2 2 single",
                        "mission 9140",
                        "bingo 9801",
                        "board 9140",
                        "pass 9811",
                    }));
  // Both chapters were marked; the second chapter's notice does not follow.
  EXPECT_FALSE(page->OpenNewChapter());
}

// Each list is set up with quest id 0, so no quest is asked for. The list must still have a
// selection, and that quest must belong to the popup's own chapter.
TEST_F(EventPortalSampleTest, TheChapterQuestListsHoldTheirChaptersQuests) {
  for (int chapter : {9140, 9141}) {
    auto obj = LoadTemplate("Event/portal_sample/ChapterQuestList_" + std::to_string(chapter) + ".prefab");
    ASSERT_NE(obj, nullptr);
    auto popup = obj->GetComponent<ChapterQuestListPopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->QuestListView(), nullptr);
    std::vector<int> clicked;
    popup->Setup(eQuestCategory::Event, chapter, 0, [&](const QuestData& quest) { clicked.push_back(quest.Id()); });
    const std::optional<QuestData> selected = popup->QuestListView()->GetSelectedData();
    ASSERT_TRUE(selected);
    EXPECT_EQ(selected->Chapter(), chapter);
  }
}

}  // namespace
