/*
 * Drives the skill dialog and the separate skill-choice dialog against in-memory master data, a
 * recording server and a world stepped by hand. The fixture writes cards, skills and one recipe;
 * the tests then own units, set held items where costs matter and open a dialog assembled from
 * child objects. Checks read the visible texts, the lines the server recorded and the callback
 * results kept by the fixture. Units and items have to be in place before Open, because Open
 * builds the player data and runs Setup at once.
 */
#include "unit/growth/ExSkillDialog.h"

#include <gtest/gtest.h>

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "engine/core/GameObject.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "foundation/widgets/toast/ToastObject.h"
#include "masterdata/event/training/cSubSkillRecipeTable.h"
#include "masterdata/talents/SkillDataBase.h"
#include "masterdata/talents/cClassActionDataTable.h"
#include "masterdata/talents/cSkillDataTable.h"
#include "unit/growth/ExSkillChangeDialog.h"
#include "unit/growth/GrowthTestSupport.h"

namespace {

// Creates a named object under parent and returns the component added to it, so a widget tree can
// be built in one expression per part.
template <class T>
engine::Ref<T> Child(const engine::Ref<engine::GameObject>& parent, const std::string& name) {
  return engine::GameObject::Create(name, parent->transform())->AddComponent<T>();
}

// Card 603 has the EX skills 11, 12 and 13 (recipe 50: levels 1 and 2 cost 2 of item.a, so the
// maximum is 3); card 604 has 11 and 12 and an empty third slot; card 605 has skill 11 only.
class ExSkillTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each listed message gets its enum number as its text, which is why the tests compare labels
    // and toasts with strings such as "811".
    growth_test::NumberMessages(growth.world, {eMessage::UNIT_EX_SKILL_LOCKED, eMessage::UNIT_EX_SKILL_NOT_IMPLEMENTED,
                                               eMessage::UNIT_EX_SKILL_MAX_LEVEL, eMessage::UNIT_EX_SKILL_LEVEL_UP,
                                               eMessage::MAXIMUM_SKILL_LEVEL, eMessage::LEVEL_UP1});
    // The cards go into the source folder before Load, so that they are there when the tables are
    // read.
    auto& folder = growth.world.tables.w.source->folders[pav::database::DataBaseManager::FolderPath("UnitCard")];
    for (auto [id, skills] :
         std::vector<std::pair<int, std::array<int, 3>>>{{603, {11, 12, 13}}, {604, {11, 12, 0}}, {605, {11, 0, 0}}}) {
      cUnitCard card = account_test::Card(id, 100, 0, 1);
      card.skillId1 = skills[0];
      card.skillId2 = skills[1];
      card.skillId3 = skills[2];
      folder.push_back(masterdata_test::MakeAsset("c" + std::to_string(id), card));
    }
    // A fatal failure here leaves SetUp, and the test framework then does not run the test body.
    ASSERT_TRUE(growth.Load());
    auto skills = std::make_shared<cSkillDataTable>();
    for (int id : {11, 12, 13}) {
      cSkillData row;
      row.id = id;
      row.name = "skill " + std::to_string(id);
      row.recipeId = 50;
      skills->table.push_back(row);
    }
    auto recipes = std::make_shared<cSkillRecipeTable>();
    cSkillRecipeData recipe;
    recipe.id = 50;
    recipe.recipes = {PecipeSet{1, {RecipeBase{"item.a", 2}}}, PecipeSet{2, {RecipeBase{"item.a", 2}}}};
    recipes->table = {recipe};
    // The database is a singleton, so these tables replace whatever an earlier test left in it.
    // SetUp runs before each test and puts a fresh set in place.
    SkillDataBase::Instance()->SetTablesForTest(skills, recipes, std::make_shared<cClassActionDataTable>());
  }

  // Levels and unlock flags are indexed by slot from 0. The vectors may be shorter than three, as
  // for card 605 with its single entry.
  static ServerData::PlayerUnit Owned(int invId, int cardId, std::vector<int> levels, std::vector<bool> unlocked) {
    ServerData::PlayerUnit unit = account_test::Unit(invId, cardId);
    unit.skillLevels = std::move(levels);
    unit.skillUnlocked = std::move(unlocked);
    return unit;
  }

  // Builds three views whatever number of skills the card has; the index of a view is the slot it
  // stands for.
  engine::Ref<ExSkillChangeView> Selector(const engine::Ref<engine::GameObject>& root) {
    auto selector = Child<ExSkillChangeView>(root, "Selector");
    for (int k = 0; k < 3; ++k) {
      auto object = engine::GameObject::Create("View" + std::to_string(k), selector->gameObject()->transform());
      ExSkillChangeView::SkillView view;
      view.view = object->AddComponent<cUnitSkillView>();
      view.view->m_level = Child<engine::Text>(object, "Level");
      auto lock = engine::GameObject::Create("Lock", object->transform());
      view.lockButton = lock->AddComponent<engine::Button>();
      // The cover image sits on the same object as the lock button, since the tests reach its
      // alpha through the button's game object.
      lock->AddComponent<engine::Image>();
      view.selectedImage = Child<engine::Image>(object, "Selected");
      selector->skillViews.push_back(view);
    }
    return selector;
  }

  // Assembles the dialog in place of its prefab. The parts are assigned before Setup, which writes
  // to the level texts, the button and the window size. The skill name, cool time and fast toast
  // members stay unassigned, so the paths tested here have to cope with null references there.
  engine::Ref<ExSkillDialog> Open(int invId) {
    auto root = engine::GameObject::Create("Unit_Detail_ExSkill");
    auto dialog = root->AddComponent<ExSkillDialog>();
    dialog->m_window = root->AddComponent<engine::RectTransform>();
    dialog->m_nowLevel = Child<engine::Text>(root, "Now");
    dialog->m_nextLevel = Child<engine::Text>(root, "Next");
    dialog->m_confirmText = Child<engine::Text>(root, "Confirm");
    dialog->m_decideButton = Child<ExpandComponent::ExpandButton>(root, "Decide");
    dialog->m_skillChangeView = Selector(root);
    for (int k = 0; k < 3; ++k) {
      dialog->m_LevelupAnimators.push_back(Child<engine::PlayableDirector>(root, "Effect" + std::to_string(k)));
      // Effects start inactive, which is also the state they must return to once played.
      dialog->m_LevelupAnimators.back()->gameObject()->SetActive(false);
    }
    // Both callbacks capture the fixture, so they may only be called while the test object is
    // alive.
    dialog->Setup(
        GameDataBuilders::CreatePossUnitFromInvId(invId), invId, [this] { ++reinforced; },
        [this](int index) { changed.push_back(index); });
    return dialog;
  }

  growth_test::GrowthWorld growth;
  int reinforced = 0;
  std::vector<int> changed;
};

TEST_F(ExSkillTest, TheLevelUpActsOnTheUnitShownNotTheFirstCopyOfItsCard) {
  // Inventory 7 is the first copy of card 603; the dialog shows inventory 8.
  growth.Own({Owned(7, 603, {1, 1, 1}, {true, true, true}), Owned(8, 603, {1, 1, 2}, {true, true, true})});
  // Exactly the cost of the step from level 2 to 3, so the button must not be grey.
  growth.HoldItem("item.a", 2);
  auto dialog = Open(8);
  dialog->m_skillChangeView->Select(2);
  EXPECT_EQ(dialog->m_nowLevel->text(), "2");  // inventory 8's level, not inventory 7's
  EXPECT_EQ(dialog->m_nextLevel->text(), "3");
  EXPECT_FALSE(dialog->m_decideButton->IsGrayOut());
  // The answer is set before any frame is stepped: the server reads it after its yield, and
  // without it the request does not succeed.
  growth.server->unitAnswer = Owned(8, 603, {1, 1, 3}, {true, true, true});
  dialog->OnReinButton();
  growth.Step(6);
  // Index 2 in the selector becomes slot 3 in the request, which counts slots from 1.
  EXPECT_EQ(growth.server->sent, std::vector<std::string>{"exskill 8 slot 3"});
  EXPECT_EQ(reinforced, 1);
}

TEST_F(ExSkillTest, TheButtonFollowsTheCostsAndTheMaximumLevel) {
  growth.Own({Owned(8, 603, {1, 3, 1}, {true, true, true})});
  struct Case {
    int slot;
    int64_t held;
    bool interactable, grey;
    std::string confirm;
  };
  const Case cases[] = {
      {0, 2, true, false, "811"},  // costs met
      {0, 1, false, true, "811"},  // one short: cannot be pressed
      {1, 0, true, true, "812"},   // at the maximum: greyed but pressable
  };
  for (const Case& c : cases) {
    // Gives the traces 2, 1 and 10, so a failing case can be told from the others.
    SCOPED_TRACE(c.slot * 10 + c.held);
    growth.HoldItem("item.a", c.held);
    // A new dialog for each case reads the item count just set and carries no selection over from
    // the case before.
    auto dialog = Open(8);
    dialog->OnSelectButton(c.slot);
    EXPECT_EQ(dialog->m_decideButton->interactable(), c.interactable);
    EXPECT_EQ(dialog->m_decideButton->IsGrayOut(), c.grey);
    EXPECT_EQ(dialog->m_confirmText->text(), c.confirm);
  }
  // After the loop no items are held and slot 1 is at level 3, the maximum. Pressing the button
  // there must answer with a toast and send no request, although the button itself can be pressed.
  auto dialog = Open(8);
  dialog->m_skillChangeView->Select(1);
  dialog->OnReinButton();
  growth.Step(3);
  EXPECT_EQ(dialog->m_lastToast, "71");
  EXPECT_FALSE(dialog->m_nextLevel->gameObject()->activeSelf());
  EXPECT_TRUE(growth.server->sent.empty());
}

TEST_F(ExSkillTest, LockedAndMissingSlotsAreCoveredAndSayWhy) {
  // Slot 1 has skill 12 but is locked, while slot 2 has the skill id 0. The cover is half
  // transparent over the first and opaque over the second, and each gives its own toast.
  growth.Own({Owned(9, 604, {1, 1, 1}, {true, false, false})});
  auto dialog = Open(9);
  const auto& views = dialog->m_skillChangeView->skillViews;
  EXPECT_FALSE(views[0].lockButton->gameObject()->activeSelf());
  EXPECT_TRUE(views[1].lockButton->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(views[1].lockButton->gameObject()->GetComponent<engine::Image>()->color().a, 0.5f);
  EXPECT_FLOAT_EQ(views[2].lockButton->gameObject()->GetComponent<engine::Image>()->color().a, 1.f);
  dialog->m_skillChangeView->OnLockButton(1);
  EXPECT_EQ(dialog->m_lastToast, "809");
  dialog->m_skillChangeView->OnLockButton(2);
  EXPECT_EQ(dialog->m_lastToast, "810");
  EXPECT_FLOAT_EQ(dialog->m_window->sizeDelta().x, ExSkillDialog::WindowWidthFull);
}

TEST_F(ExSkillTest, AUnitWithOneSkillHasNoSelector) {
  growth.Own({Owned(5, 605, {1}, {true})});
  auto dialog = Open(5);
  EXPECT_FLOAT_EQ(dialog->m_window->sizeDelta().x, ExSkillDialog::WindowWidthEnhanceOnly);
  // The selector is assigned but switched off, so having one skill changes its visibility, not its
  // existence.
  EXPECT_FALSE(dialog->m_skillChangeView->gameObject()->activeSelf());
  EXPECT_EQ(dialog->SelectedIndex(), 0);
  EXPECT_EQ(dialog->m_nowLevel->text(), "1");
}

TEST_F(ExSkillTest, ARefreshKeepsTheSlotForTheSameCardAndSelectsTheSkillInUseForAnother) {
  ServerData::PlayerUnit second = Owned(8, 603, {1, 1, 1}, {true, true, true});
  // Unit 8 uses slot 1, unit 9 is expected at 0 and the choice made below is 2. With three
  // different values each check shows which rule set the index.
  second.skillIndex = 1;
  growth.Own({Owned(9, 604, {1, 1}, {true, true}), second});
  auto dialog = Open(8);
  EXPECT_EQ(dialog->SelectedIndex(), 1);  // the skill in use
  dialog->m_skillChangeView->Select(2);
  // Same card: the choice 2 survives, though the skill in use is still 1.
  dialog->Setup(GameDataBuilders::CreatePossUnitFromInvId(8), 8);
  EXPECT_EQ(dialog->SelectedIndex(), 2);
  // Card 604 has nothing in slot 2, so an index carried over from card 603 would point at an empty
  // slot.
  dialog->Setup(GameDataBuilders::CreatePossUnitFromInvId(9), 9);
  EXPECT_EQ(dialog->SelectedIndex(), 0);
}

TEST_F(ExSkillTest, ChoosingTheSkillToUseClosesAndReports) {
  growth.Own({Owned(8, 603, {1, 1, 1}, {true, true, true})});
  auto root = engine::GameObject::Create("Unit_Detail_ExSkillChange");
  auto dialog = root->AddComponent<ExSkillChangeDialog>();
  dialog->skillChangeView = Selector(root);
  std::vector<int> chosen;
  // The handler holds a reference to a local, so chosen must still exist whenever the dialog
  // reports.
  dialog->OnChange = [&chosen](int index) { chosen.push_back(index); };
  dialog->Setup(*GameDataBuilders::CreatePossUnitFromInvId(8));
  // Select only moves the choice and OnChangeButton reports it, so exactly one entry is expected.
  dialog->skillChangeView->Select(2);
  dialog->skillChangeView->OnChangeButton();
  EXPECT_EQ(chosen, std::vector<int>{2});
}

// After a reinforce the cover holds every touch until the level-up toast has gone; the dialog shows
// the new level while the toast is still up, and the window hears of it only at the end.
TEST_F(ExSkillTest, TheReinforcePresentationHoldsTheCoverUntilTheToastHasGone) {
  // Created before the level-up starts, so that the presentation finds a manager whose cover count
  // can be checked.
  auto covers = engine::GameObject::Create("CanvasCoverManager")->AddComponent<CanvasCoverManager>();
  ASSERT_TRUE(growth_test::LoadStayingToasts({"Common_BaseToast"}));
  growth.Own({Owned(8, 603, {1, 1, 1}, {true, true, true})});
  growth.HoldItem("item.a", 2);
  auto dialog = Open(8);
  dialog->m_skillChangeView->Select(0);
  EXPECT_EQ(dialog->m_nowLevel->text(), "1");
  growth.server->unitAnswer = Owned(8, 603, {2, 1, 1}, {true, true, true});
  dialog->OnReinButton();
  // The answer's sync block reaches the mirror before the presentation reads it back.
  growth.Own({Owned(8, 603, {2, 1, 1}, {true, true, true})});
  auto& world = growth.world.tables.w.world;
  // The frame in which the toast appears depends on the request and the effect before it, so the
  // test polls for up to 100 frames instead of stepping a fixed count.
  ASSERT_TRUE(world.StepUntil([] { return engine::FindObjectOfType<ToastObject>() != nullptr; }, 100));
  auto toast = engine::FindObjectOfType<ToastObject>();
  EXPECT_EQ(toast->m_text->text(), std::to_string(static_cast<int>(eMessage::LEVEL_UP1)));
  // Five more frames without a cancel show that the sequence waits for the toast: the cover count
  // is still 1 and the callback has not run.
  world.Step(5);
  EXPECT_EQ(covers->GetCoverCount(CanvasCoverManager::Type::CanvasCover), 1);
  EXPECT_FALSE(dialog->m_LevelupAnimators[0]->gameObject()->activeSelf());  // played, then put away
  EXPECT_EQ(dialog->m_nowLevel->text(), "2");
  EXPECT_EQ(reinforced, 0);
  // Removing the toast lets the sequence go on. Within three frames the cover is released and the
  // callback has run once.
  toast->Cancel();
  world.Step(3);
  EXPECT_EQ(covers->GetCoverCount(CanvasCoverManager::Type::CanvasCover), 0);
  EXPECT_EQ(reinforced, 1);
  EXPECT_EQ(growth.server->sent, std::vector<std::string>{"exskill 8 slot 1"});
}

}  // namespace
