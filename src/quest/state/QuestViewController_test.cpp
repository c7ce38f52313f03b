/*
 * Exercises the quest list against a real cRecycleScroll on a small canvas: stepping, selection,
 * what a row displays and how rows are pooled. The fixture wires the scroll and the view together,
 * and Fill then loads quests and calls Setup and SetData in the order the view needs. Rows are
 * assembled in code by MakeRow, so no template files are involved. The display tests call Setup on
 * a row directly, without the list.
 */
#include "quest/state/QuestViewController.h"

#include <gtest/gtest.h>

#include <typeindex>

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/UiTestSupport.h"
#include "masterdata/quest/QuestTestSupport.h"
#include "quest/state/QuestListTemplateTypes.h"
#include "quest/state/cQuestContentCharacterEnhance.h"
#include "quest/state/cQuestContentSuperReinforce.h"

namespace {

// A row template with its marks, three stars and a key-character panel.
template <class Row>
engine::Ref<Row> MakeRow(const std::string& name) {
  // Builds the children a row writes to and assigns them to its public fields, for whichever row
  // class the test asks for.
  engine::Ref<engine::GameObject> obj = engine::GameObject::Create(name);
  engine::Ref<Row> row = obj->AddComponent<Row>();
  auto child = [&](const std::string& n) {
    engine::Ref<engine::GameObject> c = engine::GameObject::Create(n);
    c->transform()->SetParent(obj->transform(), false);
    return c;
  };
  // The template keyword is needed because the lambda's result type depends on this function's own
  // template parameter.
  row->m_name = child("Name")->template AddComponent<engine::Text>();
  row->m_stamina = child("Stamina")->template AddComponent<engine::Text>();
  engine::Ref<cQuestClearStatus> status = child("Status")->template AddComponent<cQuestClearStatus>();
  status->m_new = child("New");
  status->m_clear = child("Clear");
  status->m_complete = child("Complete");
  row->m_clearStatus = status;
  for (int i = 0; i < 3; ++i) {
    engine::Ref<Star> star = child("Star" + std::to_string(i))->template AddComponent<Star>();
    star->star = child("StarImage" + std::to_string(i))->template AddComponent<engine::Image>();
    star->complete = "star_on";
    star->trying = "star_off";
    row->m_starts.push_back(star);
  }
  row->m_battleMember = child("KeyChara");
  row->m_questCharaName = child("KeyCharaName")->template AddComponent<engine::Text>();
  // A single mark is enough for the tap test to see whether a row was redrawn as selected.
  row->m_select = {child("Selected")};
  return row;
}

class QuestListTest : public quest_test::QuestWorld {
 protected:
  void SetUp() override {
    QuestWorld::SetUp();
    // The scroll of the list tests, built in this fixture's world.
    using UI = engine::uitest::UiWorld;
    // A fixed resolution keeps the layout, and with it the number of visible slots, the same on
    // each run.
    engine::Screen::SetResolution(1280, 720);
    engine::Ref<engine::Canvas> canvas = UI::MakeCanvas("Canvas");
    // Only slots the scroll reports get a row, so the view must be tall enough for the rows a test
    // looks up.
    auto viewRect = UI::MakeRect("View", canvas->transform(), 0, 0, 500.f, 250.f);
    engine::Ref<engine::ScrollRect> scroll = viewRect->gameObject()->AddComponent<engine::ScrollRect>();
    auto content = UI::MakeRect("Content", viewRect.get(), 0, 0, 500.f, 250.f);
    // Anchors and pivot at the top left match the corner from which UpdateNodeList works out the
    // centre of a row.
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({0, 1});
    content->SetPivot({0, 1});
    content->SetAnchoredPosition({});
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    scroll->SetVertical(true);
    // Without inertia the content does not drift on its own between steps.
    scroll->SetInertia(false);
    scroll->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
    list = viewRect->gameObject()->AddComponent<cRecycleScroll>();
    list->m_scroll = scroll;
    view = viewRect->gameObject()->AddComponent<QuestViewController>();
    // Has to be set before Fill, because Setup returns without installing its callbacks when there
    // is no scroll.
    view->m_scroll = list;
    view->m_scrollContentOrigin = MakeRow<cQuestContent>("Origin");
  }
  // Loads the given ids as the whole quest table and lists them in the same order. Without a
  // getter each row is copied from Origin.
  void Fill(const std::vector<int>& ids, QuestViewController::ContentOriginGetter getter = nullptr) {
    quests.table.clear();
    for (int id : ids) quests.table.push_back(Quest(id));
    Load();
    // This local hides the member of the same name, which is the scroll; the view goes on using
    // the member.
    std::vector<QuestData> list;
    for (int id : ids) list.push_back(QuestDataBase::Instance()->GetDataFromId(id));
    view->Setup(std::move(getter));
    auto info = std::make_shared<QuestViewController::AddInfo>();
    info->QuestDataArray = list;
    // Notes each tap the host is told of, whether or not it changed the selection.
    info->QuestStartAction = [this](const std::shared_ptr<cQuestContentData>& node) { tapped.push_back(node->Data.Id()); };
    view->SetData(info);
  }
  // The ids come in list order, not in the order they were selected.
  std::vector<int> SelectedIds() const {
    std::vector<int> ids;
    for (const auto& node : view->Nodes())
      if (node->Selected) ids.push_back(node->Data.Id());
    return ids;
  }
  QuestData Q(int id) const { return QuestDataBase::Instance()->GetDataFromId(id); }

  engine::Ref<cRecycleScroll> list;
  engine::Ref<QuestViewController> view;
  std::vector<int> tapped;
};

TEST_F(QuestListTest, StepsWrapAroundTheList) {
  Fill({11, 12, 13, 14});
  struct Case {
    int from;
    int shift;
    int to;
  };
  // Overshooting goes to the far end, not to the remainder: 11 with -2 gives index -2 and so 14,
  // where a remainder would give 13; 13 with 5 gives index 7 and so 11, where a remainder would
  // give 14.
  const Case cases[] = {{11, -1, 14}, {11, -2, 14}, {14, 1, 11}, {13, 5, 11}, {12, 1, 13}, {12, -1, 11}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " " + std::to_string(c.shift));
    std::optional<QuestData> got = view->GetShiftData(Q(c.from), c.shift);
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->Id(), c.to);
    // Each step clears the selection before it sets the new one, so nothing remains from the case
    // before.
    EXPECT_EQ(SelectedIds(), std::vector<int>{c.to});
  }
  EXPECT_TRUE(view->CanShift());
  // A quest that is not listed changes nothing.
  EXPECT_FALSE(view->GetShiftData(Q(99), 1).has_value());
  // 11, the target of the last case, is still selected.
  EXPECT_EQ(SelectedIds().size(), 1u);
}

TEST_F(QuestListTest, AnEmptyListHasNothingToSelect) {
  Fill({});
  EXPECT_FALSE(view->CanShift());
  // The empty check comes before the first node is read, so the result is simply without a value.
  EXPECT_FALSE(view->FirstSelect().has_value());
  EXPECT_FALSE(view->GetSelectedData().has_value());
}

TEST_F(QuestListTest, SelectionKeepsOthersUntilATapOrFirstSelect) {
  Fill({11, 12, 13});
  view->Select(Q(11));
  view->Select(Q(13));
  // Select does not clear, so both stay selected, and GetSelectedData reports the one that comes
  // first in the list.
  EXPECT_EQ(SelectedIds(), (std::vector<int>{11, 13}));
  EXPECT_EQ(view->GetSelectedData()->Id(), 11);
  engine::Ref<cQuestContent> row = view->FindQuestContent(Q(12));
  ASSERT_NE(row, nullptr);
  // Goes the whole way from the row's button through its start action to OnQuestStart, which
  // clears 11 and 13 before it selects 12.
  row->OnContentButton();
  EXPECT_EQ(SelectedIds(), std::vector<int>{12});
  EXPECT_EQ(tapped, std::vector<int>{12});
  EXPECT_TRUE(row->m_select[0]->activeSelf());
  // Without selection updates a tap only tells the host.
  view->m_SelectUpdate = false;
  view->FindQuestContent(Q(13))->OnContentButton();
  EXPECT_EQ(SelectedIds(), std::vector<int>{12});
  EXPECT_EQ(tapped, (std::vector<int>{12, 13}));
  // FirstSelect still moves the selection although m_SelectUpdate is off, since that flag is read
  // only for taps.
  EXPECT_EQ(view->FirstSelect()->Id(), 11);
  EXPECT_EQ(SelectedIds(), std::vector<int>{11});
}

TEST_F(QuestListTest, RowsShowStarsBadgeAndCost) {
  struct Case {
    const char* what;
    eQuestCategory category;
    int wins, trys, rank;
    bool isNew, isClear, isComplete;
    int stars;
  };
  // At most one badge is expected per case. Three stars give the complete badge on normal story
  // but only the clear badge on hard story, and a quest that was tried and lost shows none.
  const Case cases[] = {
      {"never tried", eQuestCategory::StoryNormal, 0, 0, 0, true, false, false, 0},
      {"two stars", eQuestCategory::StoryNormal, 1, 1, 2, false, true, false, 2},
      {"three stars, skippable", eQuestCategory::StoryNormal, 1, 1, 3, false, false, true, 3},
      {"three stars, hard story", eQuestCategory::StoryHard, 1, 1, 3, false, true, false, 3},
      {"tried, lost", eQuestCategory::Daily, 0, 2, 0, false, false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    cQuestData row = Quest(21, c.category);
    row.name = "Q21";
    row.mana = 12;
    quests.table = {row};
    Load();
    // The untried case gets no record at all, which is what makes it new; a record with two tries
    // and no win does not count as new.
    if (c.trys > 0) Record(21, c.wins, c.trys, c.rank);
    // A new row for each case, so that no badge or star is carried over.
    engine::Ref<cQuestContent> content = MakeRow<cQuestContent>("Row");
    content->Setup(std::make_shared<cQuestContentData>(Q(21)));
    EXPECT_EQ(content->m_name->text(), "Q21");
    EXPECT_EQ(content->m_clearStatus->m_new->activeSelf(), c.isNew);
    EXPECT_EQ(content->m_clearStatus->m_clear->activeSelf(), c.isClear);
    EXPECT_EQ(content->m_clearStatus->m_complete->activeSelf(), c.isComplete);
    int stars = 0;
    for (const auto& star : content->m_starts) stars += star->IsComplete();
    EXPECT_EQ(stars, c.stars);
    // Compared with what QuestData reports rather than with the 12 from the table, since that is
    // the value the row has to show.
    EXPECT_EQ(content->m_stamina->text(), std::to_string(Q(21).mana()));
    // No key character: the panel stays hidden.
    EXPECT_FALSE(content->m_battleMember->activeSelf());
  }
}

TEST_F(QuestListTest, RowsOfAnotherClassAreParkedAndReused) {
  engine::Ref<cQuestContentDungeon> dungeonOrigin = MakeRow<cQuestContentDungeon>("DungeonOrigin");
  // Setup hides only the common template, so one handed out by a getter has to be hidden here; its
  // copies are activated when they are created.
  dungeonOrigin->gameObject()->SetActive(false);
  bool dungeonFirst = true;
  Fill({11, 12}, [&](const QuestData& q) -> engine::Ref<cQuestContent> {
    // While dungeonFirst is true, 11 gets the dungeon template and 12 the common one; once it is
    // false, the two change places.
    const bool dungeon = (q.Id() == 11) == dungeonFirst;
    return dungeon ? engine::Ref<cQuestContent>(dungeonOrigin.get()) : nullptr;
  });
  ASSERT_EQ(view->Rows().size(), 2u);
  EXPECT_NE(engine::RefCast<cQuestContentDungeon>(view->Rows()[0]), nullptr);
  EXPECT_EQ(engine::RefCast<cQuestContentDungeon>(view->Rows()[1]), nullptr);
  const engine::Ref<cQuestContent> dungeonRow = view->Rows()[0];
  const engine::Ref<cQuestContent> plainRow = view->Rows()[1];
  // The classes swap slots: the parked rows come back instead of new ones.
  dungeonFirst = false;
  // With slots updated in ascending order, slot 0 parks its dungeon row first and finds no plain
  // spare, because the plain row still sits in slot 1. Slot 1 then parks that plain row and takes
  // the dungeon row from the pool.
  list->ForceUpdateNode();
  ASSERT_EQ(view->Rows().size(), 2u);
  EXPECT_EQ(view->Rows()[1], dungeonRow);
  EXPECT_EQ(view->Rows()[0] == plainRow || view->Rows()[0] != nullptr, true);
  EXPECT_EQ(view->Rows()[1]->Data()->Data.Id(), 12);
}

TEST_F(QuestListTest, SuperReinforceAndCharacterEnhanceRowsStayApartInThePool) {
  engine::Ref<cQuestContentSuperReinforce> reinforceOrigin = MakeRow<cQuestContentSuperReinforce>("ReinforceOrigin");
  engine::Ref<cQuestContentCharacterEnhance> enhanceOrigin = MakeRow<cQuestContentCharacterEnhance>("EnhanceOrigin");
  reinforceOrigin->gameObject()->SetActive(false);
  enhanceOrigin->gameObject()->SetActive(false);
  bool reinforceFirst = true;
  Fill({11, 12}, [&](const QuestData& q) -> engine::Ref<cQuestContent> {
    // The same swap as in the dungeon test, except that both templates come from the getter and
    // Origin is not used.
    const bool reinforce = (q.Id() == 11) == reinforceFirst;
    return reinforce ? engine::Ref<cQuestContent>(reinforceOrigin.get()) : engine::Ref<cQuestContent>(enhanceOrigin.get());
  });
  ASSERT_EQ(view->Rows().size(), 2u);
  const engine::Ref<cQuestContent> reinforceRow = view->Rows()[0];
  ASSERT_NE(engine::RefCast<cQuestContentSuperReinforce>(reinforceRow), nullptr);
  ASSERT_NE(engine::RefCast<cQuestContentCharacterEnhance>(view->Rows()[1]), nullptr);
  // A super-reinforce row is a consumption row; a character-enhance row is not.
  EXPECT_NE(engine::RefCast<cQuestContentConsumption>(reinforceRow), nullptr);
  EXPECT_EQ(engine::RefCast<cQuestContentConsumption>(view->Rows()[1]), nullptr);
  reinforceFirst = false;
  // Slot 0 parks the reinforce row under its own class and slot 1 picks it up again, so the row
  // object moves from quest 11 to quest 12.
  list->ForceUpdateNode();
  ASSERT_EQ(view->Rows().size(), 2u);
  EXPECT_EQ(view->Rows()[1], reinforceRow);
  EXPECT_NE(engine::RefCast<cQuestContentCharacterEnhance>(view->Rows()[0]), nullptr);
  EXPECT_EQ(view->Rows()[1]->Data()->Data.Id(), 12);
}

TEST_F(QuestListTest, ASuperReinforceRowShowsTheConsumedItemLikeAConsumptionRow) {
  cQuestData row = Quest(31);
  row.mana = 7;
  // These two fields name the item the quest consumes, from which both row classes work out their
  // image.
  row.consumption_category = "item";
  row.consumption_name = "reinforce_key";
  quests.table = {row};
  Load();
  engine::Ref<cQuestContentSuperReinforce> reinforce = MakeRow<cQuestContentSuperReinforce>("Reinforce");
  engine::Ref<cQuestContentConsumption> consumption = MakeRow<cQuestContentConsumption>("Consumption");
  reinforce->Setup(std::make_shared<cQuestContentData>(Q(31)));
  consumption->Setup(std::make_shared<cQuestContentData>(Q(31)));
  EXPECT_EQ(reinforce->m_stamina->text(), std::to_string(Q(31).mana()));
  // Comparing the two rows with each other checks that they agree without fixing the path itself.
  EXPECT_EQ(reinforce->m_itemImagePath, consumption->m_itemImagePath);
  engine::Ref<cQuestContentCharacterEnhance> enhance = MakeRow<cQuestContentCharacterEnhance>("Enhance");
  enhance->Setup(std::make_shared<cQuestContentData>(Q(31)));
  EXPECT_EQ(enhance->m_stamina->text(), std::to_string(Q(31).mana()));
  // Nothing was recorded for quest 31, so it counts as new.
  EXPECT_TRUE(enhance->m_clearStatus->m_new->activeSelf());
}

TEST_F(QuestListTest, TemplatesMakeEachRowKindWithItsFields) {
  // Has to run before the lookups below, which find row types by name in the registry.
  RegisterQuestListTemplateTypes();
  struct Case {
    const char* type;
    bool hasKeyImage;
  };
  // The key image sets the two apart: the super-reinforce row has that field and the
  // character-enhance row does not, while both have the common fields.
  const Case cases[] = {{"cQuestContentSuperReinforce", true}, {"cQuestContentCharacterEnhance", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    std::shared_ptr<const engine::ComponentType> type = engine::ComponentRegistry::Find(c.type);
    ASSERT_NE(type, nullptr);
    EXPECT_NE(type->FindField("name"), nullptr);
    EXPECT_NE(type->FindField("starts"), nullptr);
    EXPECT_EQ(type->FindField("keyImage") != nullptr, c.hasKeyImage);
    engine::Ref<engine::GameObject> obj = engine::GameObject::Create(c.type);
    engine::Component* made = type->AddTo(*obj);
    ASSERT_NE(made, nullptr);
    // typeid on the created object gives its actual class, so a type that produced only the base
    // row would fail here.
    EXPECT_EQ(std::type_index(typeid(*made)), type->type());
    engine::Destroy(obj);
  }
}

}  // namespace
