/*
 * Drives the sub-skill dialog in a small simulated world and checks what it sends, reports and
 * shows. SetUp puts master tables, template types, window managers and a recording server in
 * place; a test then fills stock and units with Hold, brings up the dialog with Open and presses a
 * row with Choose. Results are read from the requests in server->sent, the unit ids in changed,
 * the last toast and the pages that are open. Windows open and close over several steps, so the
 * world has to be stepped between such an action and its check. The last two tests cover the
 * possession filter on a bare row and the unit picker used by combinations.
 */
#include "unit/subskill/AttachAbilityDialog.h"

#include <gtest/gtest.h>

#include "account/battle/PlayerData.h"
#include "account/mirror/UserData.h"
#include "account/units/AccountTestSupport.h"
#include "account/units/UnitTablesTestSupport.h"
#include "account/units/decks/TemporaryDeckData.h"
#include "account/units/talents/AbilityDataBase.h"
#include "engine/assets/AsyncOperation.h"
#include "engine/assets/Resources.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/ui/Canvas.h"
#include "foundation/core/ServiceLocator.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "masterdata/battle/NpcStatusViewDataTable.h"
#include "masterdata/battle/cTokenDataTable.h"
#include "masterdata/messages/cMessageDataTable.h"
#include "ui/filters/conditions/oConditions.h"
#include "ui/icons/cells/cIconBase.h"
#include "ui/icons/parts/cIconFaceUnit.h"
#include "ui/icons/views/UnitIcon.h"
#include "ui/input/InputManager.h"
#include "ui/pages/UiNeighbourServices.h"
#include "ui/pages/UiPageTemplateTypes.h"
#include "ui/pages/UiPagesTestSupport.h"
#include "ui/pages/WindowPageManager.h"
#include "ui/widgets/abilities/AttachAbilityContent.h"
#include "unit/detail/NpcDetail.h"
#include "unit/detail/UnitDetailTemplateTypes.h"
#include "unit/equip/UnitEquipTemplateTypes.h"
#include "unit/growth/GrowthTestSupport.h"
#include "unit/growth/UnitGrowthScreens.h"
#include "unit/growth/UnitGrowthTemplateTypes.h"
#include "unit/select/cMenuUnitSelect.h"
#include "unit/subskill/SubSkillCombineUtil.h"

namespace {

using Dialog = AttachAbilityDialog;
using Category = eAttachAbilityCategory;

// Builds a master row with just the columns the dialog tests need; talentList stays at its default
// until SetUp fills it for the two token rows.
cAttachAbilityData Row(int id, Category category, int rarity, std::string startAt = "") {
  cAttachAbilityData row;
  row.id = id;
  row.rarity = rarity;
  row.name = "sub " + std::to_string(id);
  row.category = category;
  row.start_at = std::move(startAt);
  return row;
}

// Sub-skills 1 (support), 2 (attack), 4 (defence), 6 (attack, rarity 2) are listed; 3 has no
// category and 5 starts in the future. Units 11 and 12 of card 101 are owned.
class AttachAbilityDialogTest : public ::testing::Test {
 protected:
  // The order matters: tables are added before Load, AbilityDataBase is initialised from the
  // loaded tables, and template types and managers exist before a test opens a window.
  void SetUp() override {
    cMessageDataTable messages;
    // Each message's text is the number of its own key, so a toast can be checked as a plain
    // number such as "902" or "960".
    for (eMessage key : {eMessage::COMMON_NOT_POSS_ATTACK_SKILL, eMessage::NOT_ATTACH_SUBSKILL}) {
      messages.table.push_back({key, "", std::to_string(static_cast<int>(key))});
    }
    tables.w.source->AddTable("message_data.asset", messages);
    cAttachAbilityDataTable abilities;
    abilities.table = {Row(1, Category::Support, 1),
                       Row(2, Category::Attack, 1),
                       Row(3, Category::None, 1),
                       Row(4, Category::Defense, 1),
                       Row(5, Category::Attack, 1, "2999-01-01 00:00:00"),
                       Row(6, Category::Attack, 2)};
    tables.w.source->AddTable("attach_ability_data.asset", abilities);
    // Sub-skill 4 places token 900 (card 104, whose status may be viewed), sub-skill 1 token 901
    // (card 103, which may not).
    for (auto [index, token] : std::vector<std::pair<int, int>>{{3, 900}, {0, 901}}) {
      // The pairs hold table positions, not ids: index 3 is sub-skill 4 and index 0 is sub-skill
      // 1.
      cAbilityTalent talent;
      talent.talentId = cAttachAbilityData::TokenSummon;
      talent.param = {cAbilityTalent::Param{{token}}};
      abilities.table[static_cast<std::size_t>(index)].talentList = {talent};
    }
    // Added again under the same name, now that rows 1 and 4 carry their token talents.
    tables.w.source->AddTable("attach_ability_data.asset", abilities);
    cTokenDataTable tokens;
    tokens.table.resize(2);
    tokens.table[0].id = 900;
    tokens.table[0].summonIndex = 104;
    tokens.table[1].id = 901;
    tokens.table[1].summonIndex = 103;
    tables.w.source->AddTable("token_data.asset", tokens);
    NpcStatusViewDataTable views;
    // Card 103 has no row here, which keeps token 901 from being viewable; token 900 leads to card
    // 104, which has one.
    views.table = {{104, true}};
    tables.w.source->AddTable("npc_status_view_data.asset", views);
    ::RarityTable gear;
    gear.table = {account_test::RarityRow(1, "R", 1), account_test::RarityRow(2, "SR", 1)};
    tables.w.source->AddTable("gear_rarity.asset", gear);
    // A failed load ends SetUp at this point, and gtest then skips the test body.
    ASSERT_TRUE(tables.Load());
    AbilityDataBase::Instance()->Init();
    engine::Resources::SetRoot(uipages_test::ResourceRoot());
    // The player loop outlives a single test, so the system is added once; a second registration
    // would update the asset operations twice per frame.
    if (!engine::PlayerLoop::HasSystem("assets.operations")) {
      engine::PlayerLoop::AddSystem(engine::LoopPhase::PreUpdate, "assets.operations",
                                    [] { engine::AssetOperations::Update(); });
    }
    RegisterUiPageTemplateTypes();
    RegisterUnitGrowthTemplateTypes();
    RegisterUnitEquipTemplateTypes();
    engine::GameObject::Create("CanvasCoverManager")->AddComponent<CanvasCoverManager>();
    pages = engine::GameObject::Create("WindowPageManager")->AddComponent<WindowPageManager>();
    engine::GameObject::Create("InputManager")->AddComponent<InputManager>();
    auto main = engine::GameObject::Create("UICanvasMain")->AddComponent<engine::Canvas>();
    // Pages opened for the Main parent are placed under this canvas. The UnitDetail and TopPopup
    // parents are set by the tests that need them.
    pages->SetPageParent(WindowPageManager::ParentType::Main, main->transform());
    // From here on the growth requests of the dialog land in the recording server, where a test
    // can read them back in order or have one refused.
    ServiceLocator::Bind<IUnitGrowthServer>(server);
  }
  // Undoes the process-wide settings, including the NPC window hook that one test installs, so
  // that the next test starts without them.
  void TearDown() override {
    ServiceLocator::Unbind<IUnitGrowthServer>();
    UiNeighbourServices::OpenNpcDetail() = nullptr;
  }

  // Stock counts and the sub-skills of units 11, 12, ...
  void Hold(std::map<int, int64_t> stock, std::vector<std::vector<int>> attached) {
    // The counts live in a singleton and some tests call Hold twice, so old stock has to go before
    // the new numbers are set.
    AbilityDataBase::Instance()->ClearPossessCounts();
    for (auto [id, n] : stock) AbilityDataBase::Instance()->SetPossessCount(id, n);
    std::vector<ServerData::PlayerUnit> units;
    int invId = 11;
    for (auto& ids : attached) {
      // The position in the list decides the id: the first entry belongs to unit 11, the unit Open
      // uses, the second to unit 12, and so on. A 0 in an entry is an empty slot.
      ServerData::PlayerUnit u = account_test::Unit(invId++, 101);
      u.attachAbilityIds = ids;
      units.push_back(u);
    }
    UserData::Instance()->SetUnitData(units);
  }

  // Opens the dialog for unit 11 under the Main parent. The result is null if the dialog did not
  // arrive within the step limit, so callers that depend on it assert first.
  engine::Ref<Dialog> Open(int slot, std::optional<cAbilityData> current = std::nullopt,
                           std::shared_ptr<DeckData> deck = nullptr) {
    engine::Ref<Dialog> opened;
    // Each reported change adds one entry to changed, the unit's InvId or 0 for a null unit, so a
    // test can check both who changed and how often.
    UnitGrowthScreens::OpenAttachAbility(
        11, slot, std::move(current), std::move(deck), Dialog::ParentType::Main,
        [this](std::shared_ptr<UnitBasisData> unit) { changed.push_back(unit != nullptr ? unit->InvId : 0); },
        [&](engine::Ref<Dialog> d) { opened = d; });
    // The window arrives asynchronously through the last callback; the five extra steps let it
    // settle before the test touches it.
    world().StepUntil([&] { return opened != nullptr; }, 60);
    world().Step(5);
    return opened;
  }

  // Finds a row by sub-skill id, since the position in the list depends on category; null means
  // the sub-skill is not listed.
  engine::Ref<AttachAbilityContent> RowOf(const engine::Ref<Dialog>& dialog, int id) {
    for (const auto& row : dialog->Contents()) {
      if (row->Data() && row->Data()->id == id) return row;
    }
    return nullptr;
  }

  // Presses the row's decide button as a tap would. A missing row fails the test, but the
  // assertion returns from this helper alone, so the calling test runs on.
  void Choose(const engine::Ref<Dialog>& dialog, int id) {
    auto row = RowOf(dialog, id);
    ASSERT_NE(row, nullptr);
    row->OnDecideButton();
    world().Step(5);
  }

  bool DialogOpen() const { return pages->IsOpened<Dialog>(); }
  engine::testing::World& world() { return tables.w.world; }

  account_test::UnitTablesWorld tables;
  engine::Ref<WindowPageManager> pages;
  // Requests are kept as text in the order they were sent; a text placed in refused makes the
  // matching request fail.
  std::shared_ptr<growth_test::RecordingGrowthServer> server = std::make_shared<growth_test::RecordingGrowthServer>();
  std::vector<int> changed;
};

TEST_F(AttachAbilityDialogTest, ListsCategorisedSubSkillsInTermAttackFirstAndGreysTheUnowned) {
  Hold({{1, 1}, {2, 1}}, {{0, 0, 0, 0}});
  auto dialog = Open(0);
  ASSERT_NE(dialog, nullptr);
  std::vector<int> ids;
  for (const auto& row : dialog->Contents()) ids.push_back(row->Data()->id);
  // Attack rows 2 and 6 keep their table order, then come defence row 4 and support row 1. Rows 3
  // and 5 must not appear.
  EXPECT_EQ(ids, (std::vector<int>{2, 6, 4, 1}));
  // Rarity 2 rows sit in their own section.
  EXPECT_EQ(RowOf(dialog, 6)->gameObject()->transform()->parent()->gameObject()->name(), "Rows");
  EXPECT_NE(RowOf(dialog, 6)->gameObject()->transform()->parent(), RowOf(dialog, 2)->gameObject()->transform()->parent());
  // One copy in stock and none on a unit: the possessed number and the free number are both 1.
  EXPECT_EQ(RowOf(dialog, 2)->m_poss->text(), "1");
  EXPECT_EQ(RowOf(dialog, 2)->m_now->text(), "1");
  // Hold gave sub-skill 4 no stock and no unit carries it, so choosing it ends in a toast: nothing
  // is sent and the dialog stays open.
  Choose(dialog, 4);
  EXPECT_EQ(dialog->LastToast(), "902");
  EXPECT_TRUE(server->sent.empty());
  EXPECT_TRUE(DialogOpen());
}

TEST_F(AttachAbilityDialogTest, AFreeCopyIsAttachedToTheSlotAndReportedOnce) {
  Hold({{2, 1}}, {{0, 0, 0, 0}});
  auto dialog = Open(2);
  Choose(dialog, 2);
  // The numbers of an attach request are unit, slot and sub-skill; here both the slot and the
  // sub-skill happen to be 2.
  EXPECT_EQ(server->sent, (std::vector<std::string>{"attach 11 2 2"}));
  EXPECT_EQ(changed, (std::vector<int>{11}));
  EXPECT_FALSE(DialogOpen());
}

TEST_F(AttachAbilityDialogTest, NoFreeCopyMovesWithinTheUnitOrClosesWhenAlreadyThere) {
  // The only copy sits in slot 1 of this unit: choosing it for slot 0 moves it.
  Hold({}, {{0, 2, 0, 0}});
  auto dialog = Open(0);
  Choose(dialog, 2);
  // The copy has to leave slot 1 before it can go into slot 0. The two requests together count as
  // one change, so changed holds a single 11.
  EXPECT_EQ(server->sent, (std::vector<std::string>{"detach 11 1", "attach 11 0 2"}));
  EXPECT_EQ(changed, (std::vector<int>{11}));
  EXPECT_FALSE(DialogOpen());

  server->sent.clear();
  changed.clear();
  // The copy still counts as sitting in slot 1, the very slot this second dialog is opened for, so
  // choosing it just closes the window without a request or a report.
  auto again = Open(1);
  Choose(again, 2);
  EXPECT_TRUE(server->sent.empty());
  EXPECT_TRUE(changed.empty());
  EXPECT_FALSE(DialogOpen());
}

TEST_F(AttachAbilityDialogTest, AFailedAttachAfterATakeOverGivesTheSubSkillBack) {
  Hold({}, {{0, 0, 0, 0}, {0, 0, 2, 0}});
  auto dialog = Open(0);
  // Refuses the second half of the take-over, after the detach from unit 12 has already gone
  // through.
  server->refused = {"attach 11 0 2"};
  // The -1 differs from the 11 the dialog itself would report, so a wrongly run callback could be
  // told apart from a change report.
  dialog->RobSubSkill(12, Row(2, Category::Attack, 1), [this](std::shared_ptr<UnitBasisData>) { changed.push_back(-1); });
  world().Step(5);
  // The last request puts the sub-skill back into slot 2 of unit 12, the slot it was taken from.
  // The callback must not run, and the dialog stays open for another try.
  EXPECT_EQ(server->sent, (std::vector<std::string>{"detach 12 2", "attach 11 0 2", "attach 12 2 2"}));
  EXPECT_TRUE(changed.empty());
  EXPECT_TRUE(DialogOpen());
}

TEST_F(AttachAbilityDialogTest, AnotherHolderOpensTheUnitListAndATapTakesItOver) {
  Hold({}, {{0, 0, 0, 0}, {2, 0, 2, 0}, {0, 0, 0, 0}});
  auto dialog = Open(3);
  // Without a free copy and with another unit holding the sub-skill, the choice opens the unit
  // list; nothing may be sent until a unit has been picked there.
  Choose(dialog, 2);
  world().StepUntil([&] { return pages->IsOpened<cMenuUnitSelect>(); }, 60);
  ASSERT_TRUE(pages->IsOpened<cMenuUnitSelect>());
  EXPECT_TRUE(server->sent.empty());
  auto menu = engine::FindObjectOfType<cMenuUnitSelect>();
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(menu->OnIconSelectAction);
  // Stands in for a tap on unit 12 by handing the menu's select action an icon with that id.
  menu->OnIconSelectAction(std::make_shared<cIconKeysDataUnit>(eIconType::UnitList, nullptr, 12));
  world().Step(5);
  // Unit 12 carries the sub-skill in slots 0 and 2, and the last of them is the one given up,
  // hence "detach 12 2". It then goes into slot 3, for which the dialog was opened.
  EXPECT_EQ(server->sent, (std::vector<std::string>{"detach 12 2", "attach 11 3 2"}));
  EXPECT_EQ(changed, (std::vector<int>{11}));
  // Both windows need further steps to finish closing before they stop counting as opened.
  world().Step(30);
  EXPECT_FALSE(pages->IsOpened<cMenuUnitSelect>());
  EXPECT_FALSE(DialogOpen());
}

// A list cell showing a unit view with one number footer, as the picker's list hands its cells to
// the draw action.
class HolderCell : public cIconBase {
 public:
  // Builds by hand the least a cell needs for the draw action: a unit view, a face and one footer
  // number. The returned text is where the count is expected to appear.
  engine::Ref<engine::Text> Show(std::shared_ptr<cIconKeysData> data) {
    auto view = engine::GameObject::Create("UnitIcon", transform())->AddComponent<UnitIcon>();
    view->m_face = engine::GameObject::Create("Face", view->transform())->AddComponent<cIconFaceUnit>();
    auto number = engine::GameObject::Create("Number", view->m_face->transform())->AddComponent<cIconFaceUnit::IconObject>();
    number->m_type = eUnitIconFaceType::GeneralNumber;
    number->m_text = engine::GameObject::Create("Text", number->transform())->AddComponent<engine::Text>();
    view->m_face->m_footer = {engine::Ref<cIconFaceUnit::IconObject>(number)};
    // The view is filed under the icon type of its data, so the data must not be moved away before
    // this line has read the type.
    m_iconObject[data->IconType()] = engine::Ref<SummonIcon>(view.get());
    m_data = std::move(data);
    return number->m_text;
  }
};

// The holders are listed in the mirror's order, each icon counting the slots that carry the
// sub-skill; the list sits at 1400 over the unit detail layer and 50 above the dialog elsewhere.
TEST_F(AttachAbilityDialogTest, TheHolderListCountsEachHoldersSlotsInTheMirrorsOrder) {
  // Units 12 and 14 are the holders, with two slots and one slot; units 11 and 13 carry nothing
  // and must not be listed.
  Hold({}, {{0, 0, 0, 0}, {2, 0, 2, 0}, {0, 0, 0, 0}, {0, 2, 0, 0}});
  pages->SetPageParent(WindowPageManager::ParentType::UnitDetail, engine::FindObjectOfType<engine::Canvas>()->transform());
  struct Case {
    Dialog::ParentType parent;
    bool unitDetailOrder;
  };
  for (const Case c : {Case{Dialog::ParentType::UnitDetail, true}, Case{Dialog::ParentType::Main, false}}) {
    engine::Ref<Dialog> dialog;
    // Called directly instead of through Open, because Open fixes the parent to Main and this test
    // compares two parents.
    UnitGrowthScreens::OpenAttachAbility(11, 3, std::nullopt, nullptr, c.parent, nullptr,
                                         [&](engine::Ref<Dialog> d) { dialog = d; });
    world().StepUntil([&] { return dialog != nullptr; }, 60);
    world().Step(5);
    ASSERT_NE(dialog, nullptr);
    Choose(dialog, 2);
    world().StepUntil([&] { return pages->IsOpened<cMenuUnitSelect>(); }, 60);
    auto menu = engine::FindObjectOfType<cMenuUnitSelect>();
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->m_unitScrollView, nullptr);
    const auto& listed = menu->m_unitScrollView->GetData().IconData;
    ASSERT_TRUE(listed.has_value());
    std::vector<int> ids;
    for (const auto& icon : *listed) ids.push_back(std::dynamic_pointer_cast<cIconKeysDataUnit>(icon)->Id);
    EXPECT_EQ(ids, (std::vector<int>{12, 14}));
    // Read from the dialog's own canvas, since under the Main parent the list's order is relative
    // to it: own + 50.
    const int own = dialog->gameObject()->GetComponent<engine::Canvas>()->sortingOrder();
    EXPECT_EQ(menu->m_canvas->sortingOrder(), c.unitDetailOrder ? 1400 : own + 50);
    ASSERT_TRUE(menu->OnIconDrawAction);
    for (std::size_t i = 0; i < listed->size(); ++i) {
      auto cell = engine::GameObject::Create("Cell")->AddComponent<HolderCell>();
      auto number = cell->Show((*listed)[i]);
      menu->OnIconDrawAction(engine::Ref<cIconBase>(cell.get()));
      // The first icon is unit 12, whose slots 0 and 2 give "2"; the second is unit 14 with slot 1
      // alone, giving "1".
      EXPECT_EQ(number->text(), i == 0 ? "2" : "1") << ids[i];
    }
    EXPECT_TRUE(server->sent.empty());
    // Both windows must be gone before the next case, or FindObjectOfType could return this
    // round's menu instead of the new one.
    menu->Close();
    dialog->Close();
    world().Step(30);
  }
}

// A row's token button opens the token's NPC window at 1400 above the popups; a sub-skill whose
// token may not be viewed opens nothing.
TEST_F(AttachAbilityDialogTest, TheTokenButtonOpensTheNpcWindowOfAViewableToken) {
  RegisterUnitDetailTemplateTypes();
  // The row reaches the NPC window through this hook, so without it the button would have nothing
  // to open; TearDown clears it again.
  UiNeighbourServices::OpenNpcDetail() = &NpcDetail::OpenOfAbilityKey;
  pages->SetPageParent(WindowPageManager::ParentType::TopPopup, engine::FindObjectOfType<engine::Canvas>()->transform());
  // Both token sub-skills are in stock, so the difference between the rows comes from the view
  // table and not from possession.
  Hold({{1, 1}, {4, 1}}, {{0, 0, 0, 0}});
  auto dialog = Open(0);
  ASSERT_NE(dialog, nullptr);
  auto hidden = RowOf(dialog, 1);
  ASSERT_NE(hidden, nullptr);
  ASSERT_NE(hidden->m_npcDetailButton, nullptr);
  EXPECT_FALSE(hidden->m_npcDetailButton->activeSelf());
  // Called although the button is hidden: the method itself has to refuse a token that may not be
  // viewed.
  hidden->OpenNpcDetail();
  world().Step(20);
  EXPECT_EQ(pages->FindPageType<NpcDetail>(), nullptr);

  auto shown = RowOf(dialog, 4);
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->m_npcDetailButton->activeSelf());
  shown->OpenNpcDetail();
  ASSERT_TRUE(world().StepUntil([&] { return pages->FindPageType<NpcDetail>() != nullptr; }, 60));
  auto npc = pages->FindPageType<NpcDetail>();
  ASSERT_NE(npc->ShownData(), nullptr);
  // Token 900 summons card 104, so the window shows the card's id and not the token's.
  EXPECT_EQ(npc->ShownData()->Id(), 104);
  EXPECT_EQ(npc->m_canvasOrderController->sortingOrder(), 1450);
}

TEST_F(AttachAbilityDialogTest, RemoveDetachesTheSlotOrSaysItIsEmpty) {
  Hold({}, {{0, 4, 0, 0}});
  auto empty = Open(0);
  empty->OnRemoveButton();
  EXPECT_EQ(empty->LastToast(), "960");
  EXPECT_TRUE(server->sent.empty());
  empty->Close();
  world().Step(30);

  // The dialog is told the slot's present sub-skill by its caller, so the value passed here has to
  // match what Hold put into slot 1.
  auto filled = Open(1, Row(4, Category::Defense, 1));
  filled->OnRemoveButton();
  world().Step(5);
  // A detach request names the unit and the slot, without the sub-skill.
  EXPECT_EQ(server->sent, (std::vector<std::string>{"detach 11 1"}));
  EXPECT_EQ(changed, (std::vector<int>{11}));
}

TEST_F(AttachAbilityDialogTest, DeckSlotsChangeLocallyAndOnlyTheMainFormationIsSent) {
  Hold({{2, 1}}, {{0, 0, 0, 0}});
  // A main formation holding the unit: the slot's choice changes and the deck is sent.
  auto main = std::make_shared<DeckData>(1, 4);
  // Slot 0 here is the unit's place in the deck; the 1 given to Open below is the sub-skill slot
  // of that unit.
  main->SetSlot(0, 11);
  auto dialog = Open(1, std::nullopt, main);
  Choose(dialog, 2);
  // The choice is stored in the deck's own slot data at index 1. The sole request is "team", with
  // no attach request for the owned unit.
  EXPECT_EQ(main->GetDeckSlotByUnitInvId(11)->AttachAbilityIds, (std::vector<int>{0, 2, 0, 0}));
  EXPECT_EQ(server->sent, (std::vector<std::string>{"team"}));
  EXPECT_EQ(changed, (std::vector<int>{11}));

  // Another deck without a slot for the unit: nothing changes, nothing is sent, the callback runs.
  server->sent.clear();
  changed.clear();
  auto other = std::make_shared<DeckData>(-1, 4);
  auto outside = Open(1, Row(2, Category::Attack, 1), other);
  int done = 0;
  // Calls the operations directly with their own callback, so done counts completions apart from
  // the dialog's change reports; both must finish although the deck has no place for unit 11.
  outside->AttachSubSkill(11, 2, 0, [&](std::shared_ptr<UnitBasisData>) { ++done; });
  outside->DetachSubSkill(11, 1, [&](std::shared_ptr<UnitBasisData>) { ++done; });
  world().Step(5);
  EXPECT_EQ(done, 2);
  EXPECT_TRUE(server->sent.empty());
}

TEST_F(AttachAbilityDialogTest, CategoryFiltersNarrowTheListAndAnEmptyResultKeepsIt) {
  Hold({{1, 1}, {2, 1}}, {{0, 0, 0, 0}});
  auto dialog = Open(0);
  ASSERT_NE(dialog->SearchContext(), nullptr);
  std::shared_ptr<Filter::IFilterItem> attack, defense;
  // The filter items are recognised by their condition, not by position; the cast gives null for
  // conditions of another kind, which are passed over.
  for (const auto& item : dialog->SearchContext()->FilterOption()->Items()) {
    const auto* c = dynamic_cast<const Filter::oCondition_SubSkillCategory*>(item->Condition().get());
    if (c != nullptr && c->IsMatch(Category::Attack)) attack = item;
    if (c != nullptr && c->IsMatch(Category::Defense)) defense = item;
  }
  ASSERT_NE(attack, nullptr);
  ASSERT_NE(defense, nullptr);
  attack->Enabled(true);
  // True means that at least one row matched and the filter was applied: attack rows 2 and 6 stay
  // visible, support row 1 is hidden.
  ASSERT_TRUE(dialog->ActionFilter(dialog->SearchContext().get()));
  EXPECT_TRUE(RowOf(dialog, 2)->gameObject()->activeSelf());
  EXPECT_TRUE(RowOf(dialog, 6)->gameObject()->activeSelf());
  EXPECT_FALSE(RowOf(dialog, 1)->gameObject()->activeSelf());

  // With row 1 set up as an attack sub-skill no row is support: that filter leaves the list as it was.
  RowOf(dialog, 1)->Setup(Row(1, Category::Attack, 1), 1, 0, nullptr, "", -1, "", nullptr);
  std::shared_ptr<Filter::IFilterItem> support;
  for (const auto& item : dialog->SearchContext()->FilterOption()->Items()) {
    const auto* c = dynamic_cast<const Filter::oCondition_SubSkillCategory*>(item->Condition().get());
    if (c != nullptr && c->IsMatch(Category::Support)) support = item;
  }
  ASSERT_NE(support, nullptr);
  attack->Enabled(false);
  support->Enabled(true);
  // No row is support any more, so the filter reports false and must leave the rows as the attack
  // filter left them.
  EXPECT_FALSE(dialog->ActionFilter(dialog->SearchContext().get()));
  EXPECT_TRUE(RowOf(dialog, 2)->gameObject()->activeSelf());
  // Row 1 now has the attack category but is still hidden from the earlier pass, which shows that
  // the failed filter did not touch the rows.
  EXPECT_FALSE(RowOf(dialog, 1)->gameObject()->activeSelf());
  (void)defense;
}

TEST_F(AttachAbilityDialogTest, ThePossessionFilterReadsTheRowsTotalCopies) {
  // A bare row without a dialog is enough, because the condition reads the counts stored in the
  // row itself.
  auto row = engine::GameObject::Create("Row")->AddComponent<AttachAbilityContent>();
  Filter::oCondition_PossSubSkill owned;
  Filter::oCondition_PossSubSkill notOwned;
  notOwned.m_poss = false;
  // A row without a sub-skill matches neither.
  EXPECT_FALSE(owned.IsMatch(*row));
  EXPECT_FALSE(notOwned.IsMatch(*row));
  row->Setup(Row(2, Category::Attack, 1), 0, 1, nullptr, "", -1, "", nullptr);  // one copy, attached
  // Free and attached copies are added up: 0 free plus 1 attached is one owned copy.
  EXPECT_TRUE(owned.IsMatch(*row));
  EXPECT_FALSE(notOwned.IsMatch(*row));
  row->Setup(Row(2, Category::Attack, 1), 0, 0, nullptr, "", -1, "", nullptr);
  EXPECT_FALSE(owned.IsMatch(*row));
  EXPECT_TRUE(notOwned.IsMatch(*row));
}

TEST_F(AttachAbilityDialogTest, CombineMaterialUnitPickerListsCarriersAndHandsBackThePick) {
  Hold({}, {{0, 0, 0, 0}});
  auto slots = std::make_shared<SubSkillCombineUtil::Slots>();
  int picked = 0;
  SubSkillCombineUtil::OpenEquipMaterialUnitList(2, slots, [&](int invId) { picked = invId; });
  world().Step(30);
  EXPECT_FALSE(pages->IsOpened<cMenuUnitSelect>());  // nobody carries it

  // Units 11 and 13 now carry sub-skill 2. The slots list is empty, so no copy has been claimed by
  // another material slot.
  Hold({}, {{0, 2, 0, 0}, {0, 0, 0, 0}, {2, 0, 2, 0}});
  SubSkillCombineUtil::OpenEquipMaterialUnitList(2, slots, [&](int invId) { picked = invId; });
  world().StepUntil([&] { return pages->IsOpened<cMenuUnitSelect>(); }, 60);
  auto menu = engine::FindObjectOfType<cMenuUnitSelect>();
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(menu->OnIconSelectAction);
  menu->OnIconSelectAction(std::make_shared<cIconKeysDataUnit>(eIconType::UnitList, nullptr, 13));
  // The pick is handed back at once, before any further step; closing the menu takes longer.
  EXPECT_EQ(picked, 13);
  world().Step(30);
  EXPECT_FALSE(pages->IsOpened<cMenuUnitSelect>());
}

}  // namespace
