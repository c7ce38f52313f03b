/*
 * Opens the training-event detail window on a hand-built object tree and checks the summed rank,
 * the visible descriptions and the selection stored per quest. SetUp loads the tables, empties the
 * stored selections and wires the templates; a test then calls the window's Setup with a quest,
 * which creates the toggles that Press indexes. Presses go through the toggle's own press handler,
 * so switching, summing and saving run together. States and ShownDescriptions read the result back
 * from the active rows.
 */
#include "quest/pages/event/cTrainingEventQuestMapDetail.h"

#include <gtest/gtest.h>

#include "account/mirror/UserData.h"
#include "masterdata/messages/cMessageDataTable.h"
#include "masterdata/quest/QuestTestSupport.h"

namespace {

// Quest 501 of a training event: menu 1 alone in group 1, menus 2 ("A") and 3 ("B") in group 2,
// and menu 4, locked until menu 9 of another quest is cleared.
class TrainingDetailTest : public quest_test::QuestWorld {
 protected:
  void SetUp() override {
    QuestWorld::SetUp();
    cMessageDataTable messages;
    messages.table = {{eMessage::EVENT_TRAINING_MENU_OPEN_TERMS, "", "{0}をクリアで解放"}};
    w.source->AddTable("message_data.asset", messages);
    ASSERT_TRUE(w.Run(w.manager->Preload()));
    quests.table = {Quest(501, eQuestCategory::Event, 71), Quest(502, eQuestCategory::Event, 71),
                    Quest(503, eQuestCategory::Event, 71)};
    // The arguments are id, quest, group, rank, name and premise menu. Menu 4's premise, menu 9,
    // belongs to quest 502, so its name has to be found outside the opened quest. Quest 503 has
    // three menus against the four of 501, which makes the window shrink its toggle list.
    menus.table = {Menu(1, 501, 1, 1, "one"),       Menu(2, 501, 2, 2, "A"),    Menu(3, 501, 2, 3, "B"),
                   Menu(4, 501, 3, 5, "locked", 9), Menu(9, 502, 1, 1, "達人"), Menu(11, 503, 1, 1, "x"),
                   Menu(12, 503, 2, 1, "y"),        Menu(13, 503, 3, 1, "z")};
    Load();
    // The record is reached through a singleton, and the window's Setup restores from it, so a
    // selection left by another test would change the states expected here.
    UserData::Instance()->TrainingMenuRecord.trainingMenuIdMap.clear();

    engine::Ref<engine::GameObject> root = engine::GameObject::Create("Detail");
    detail = root->AddComponent<cTrainingEventQuestMapDetail>();
    auto child = [](const std::string& n, engine::Transform* parent) { return engine::GameObject::Create(n, parent); };
    detail->rankText = child("Rank", root->transform())->AddComponent<engine::Text>();
    detail->maxRankText = child("MaxRank", root->transform())->AddComponent<engine::Text>();
    detail->menuToggleScrollView = child("Toggles", root->transform())->transform();
    detail->menuScrollView = child("Menus", root->transform())->transform();
    // The rank text and the locked button hang under the toggle's own object, so copying the
    // template copies them too and OnCloned can point each copy at its own children.
    engine::Ref<engine::GameObject> toggleObject = child("Toggle", root->transform());
    auto toggle = toggleObject->AddComponent<TrainingEventQuestMapDetailMenuToggle>();
    toggle->toggleButton = toggleObject->AddComponent<cToggleButton>();
    toggle->toggleButton->SetButton(toggleObject->AddComponent<engine::Button>());
    toggle->rankText = child("Rank", toggleObject->transform())->AddComponent<engine::Text>();
    toggle->lockedButton = child("Locked", toggleObject->transform())->AddComponent<engine::Button>();
    detail->menuTogglePrefab = toggle;
    engine::Ref<engine::GameObject> menuObject = child("Menu", root->transform());
    auto menu = menuObject->AddComponent<TrainingEventQuestMapDetailMenu>();
    menu->descText = child("Desc", menuObject->transform())->AddComponent<engine::Text>();
    detail->menuPrefab = menu;
    engine::Ref<engine::GameObject> toastObject = child("Toast", root->transform());
    detail->fastToast = toastObject->AddComponent<ToastFastObject>();
    detail->fastToast->m_text = child("Text", toastObject->transform())->AddComponent<engine::Text>();
  }
  // A premise of 0 leaves the menu unlocked. Sorting by id makes a toggle's position follow the
  // order of the ids.
  static cTrainingEventMenuData Menu(int id, int quest, int group, int rank, const std::string& name, int premise = 0) {
    cTrainingEventMenuData m;
    m.id = id;
    m.quest_id = quest;
    m.type = group;
    m.rank = rank;
    m.name = name;
    m.description = name + " desc";
    m.premise_menu_id = premise;
    m.sort = id;
    return m;
  }
  // Takes a position in the toggle list, not a menu id: for quest 501, Press(2) presses menu 3.
  // The window's Setup must have created that toggle, as the index is not checked.
  void Press(int index) { detail->MenuToggles()[static_cast<size_t>(index)]->toggleButton->OnPressed(); }
  std::vector<std::string> ShownDescriptions() const {
    std::vector<std::string> shown;
    for (const auto& row : detail->Menus())
      if (row->gameObject()->activeSelf()) shown.push_back(row->descText->text());
    return shown;
  }
  // Hidden toggles are left out, so the result can be shorter than MenuToggles(): three entries
  // for quest 503 after 501 has created four.
  std::vector<bool> States() const {
    std::vector<bool> on;
    for (const auto& t : detail->MenuToggles())
      if (t->gameObject()->activeSelf()) on.push_back(t->IsOn());
    return on;
  }
  QuestData Q(int id) { return QuestDataBase::Instance()->GetDataFromId(id); }

  engine::Ref<cTrainingEventQuestMapDetail> detail;
};

TEST_F(TrainingDetailTest, MenuBOfAGroupSwitchesMenuAOffAndTheRankSumsTheChosenMenus) {
  detail->Setup(Q(501));
  // Stops the test here if toggles are missing, since the presses below index the list unchecked.
  ASSERT_EQ(detail->MenuToggles().size(), 4u);
  Press(0);
  Press(1);
  EXPECT_EQ(detail->rankText->text(), "3");
  // Menu 3 shares group 2 with menu 2, so the sum goes from 1 + 2 = 3 to 1 + 3 = 4, and the record
  // is saved without closing the window.
  Press(2);
  EXPECT_EQ(States(), (std::vector<bool>{true, false, true, false}));
  EXPECT_EQ(ShownDescriptions(), (std::vector<std::string>{"one desc", "B desc"}));
  EXPECT_EQ(detail->rankText->text(), "4");
  EXPECT_EQ(UserData::Instance()->TrainingMenuRecord.Load(501), (std::vector<int>{1, 3}));
  Press(2);  // off again: only group 1 stays
  EXPECT_EQ(detail->rankText->text(), "1");
  EXPECT_EQ(UserData::Instance()->TrainingMenuRecord.Load(501), (std::vector<int>{1}));
}

TEST_F(TrainingDetailTest, ALockedMenuToastsItsUnlockTermsAndKeepsTheSelection) {
  detail->Setup(Q(501));
  Press(1);
  // Clicks the cover rather than the toggle. The message's {0} is filled with the name of premise
  // menu 9, and the record must still hold just menu 2.
  detail->MenuToggles()[3]->lockedButton->onClick().Invoke();
  EXPECT_TRUE(detail->fastToast->gameObject()->activeSelf());
  EXPECT_EQ(detail->fastToast->m_text->text(), "達人をクリアで解放");
  EXPECT_EQ(UserData::Instance()->TrainingMenuRecord.Load(501), (std::vector<int>{2}));
  EXPECT_TRUE(detail->MenuToggles()[3]->lockedButton->gameObject()->activeSelf());
  EXPECT_FALSE(detail->MenuToggles()[0]->lockedButton->gameObject()->activeSelf());
}

TEST_F(TrainingDetailTest, EachQuestRestoresItsOwnSelectionAndTogglesFollowTheMenuCount) {
  detail->Setup(Q(501));
  Press(0);
  Press(2);
  // The same window object is reused, so the blank states must come from quest 503 having no
  // stored selection, and the return to 501 must read menus 1 and 3 back from the record.
  detail->Setup(Q(503));
  EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
  EXPECT_FALSE(detail->MenuToggles()[3]->gameObject()->activeSelf());  // 3 menus after 4: one hidden
  EXPECT_EQ(detail->rankText->text(), "0");
  detail->Setup(Q(501));
  EXPECT_EQ(States(), (std::vector<bool>{true, false, true, false}));
  EXPECT_EQ(detail->rankText->text(), "4");
  EXPECT_TRUE(detail->QuestData_()->IsTrainingEvent());
}

// A locked menu stored in the selection is still switched on when the window opens.
TEST_F(TrainingDetailTest, AStoredLockedMenuIsRestored) {
  // Written straight to the record before Setup, which reads it while opening. The rank of 5 is
  // that of menu 4 alone.
  UserData::Instance()->TrainingMenuRecord.Save(501, {4});
  detail->Setup(Q(501));
  EXPECT_EQ(States(), (std::vector<bool>{false, false, false, true}));
  EXPECT_EQ(detail->rankText->text(), "5");
}

// A template without its toggle and description rows shows no menus and keeps the stored choice.
TEST_F(TrainingDetailTest, ATemplateWithoutMenuRowsShowsNoMenusAndKeepsTheStoredChoice) {
  UserData::Instance()->TrainingMenuRecord.Save(501, {2});
  detail->menuTogglePrefab = nullptr;
  detail->menuPrefab = nullptr;
  // With no toggles the current selection is empty; saving it during Setup would replace the
  // stored menu 2 with nothing, which the last check would catch.
  detail->Setup(Q(501));
  EXPECT_TRUE(detail->MenuToggles().empty());
  EXPECT_EQ(detail->rankText->text(), "0");
  EXPECT_EQ(detail->maxRankText->text(), "0");
  EXPECT_EQ(UserData::Instance()->TrainingMenuRecord.Load(501), (std::vector<int>{2}));
}

}  // namespace
