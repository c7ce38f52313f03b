/*
 * Tests the unit window by opening the shipped prefab in a small simulated world and recording
 * what it asks of its neighbours. The fixture loads tables, registers template types, creates the
 * page services and binds a RecordingScreens in place of the real growth screens. A test opens the
 * window through a helper that steps the loop until the callback fires, presses the window's
 * methods directly, then checks the toast text, the tracked dialog kind and the recorded calls.
 * Opening and closing need loop steps, which is why world().Step stands between an action and its
 * check.
 */
#include "unit/detail/HomeWindowPageUnitDetailRework.h"

#include <gtest/gtest.h>

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/mirror/UserData.h"
#include "account/units/AccountTestSupport.h"
#include "account/units/UnitTablesTestSupport.h"
#include "engine/assets/AsyncOperation.h"
#include "engine/assets/Resources.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/ui/Canvas.h"
#include "foundation/core/ServiceLocator.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "masterdata/event/EventDataBase.h"
#include "masterdata/event/training/EventCharacterGrowth.h"
#include "masterdata/messages/cMessageDataTable.h"
#include "ui/icons/data/cIconKeysDataUnit.h"
#include "ui/input/InputManager.h"
#include "ui/pages/UiPageTemplateTypes.h"
#include "ui/pages/UiPagesTestSupport.h"
#include "ui/pages/WindowPageManager.h"
#include "unit/box/UnitDetailOpener.h"
#include "unit/detail/ResultUnitDetailNeighbours.h"
#include "unit/detail/UnitDetailTemplateTypes.h"

namespace {

using Window = HomeWindowPageUnitDetailRework;
using Pattern = Window::DetailPattern;

// Records what the window asks of its neighbours; the growth dialogs it opens are empty pages.
struct RecordingScreens : IUnitGrowthScreens {
  // Ordered log of the requests. Tests compare the whole vector, so an extra or repeated request
  // fails as surely as a missing one.
  std::vector<std::string> calls;
  std::vector<engine::Ref<WindowCreatePage>> dialogs;
  std::shared_ptr<PlayerData> shownStatus;

  // Logs the request, makes an empty page and hands it to created before returning, so the window
  // can register the dialog before anything opens it.
  engine::Ref<WindowCreatePage> Dialog(const std::string& what, const Created& created) {
    calls.push_back(what);
    auto page = WindowPageManager::CreateEmptyWindow<WindowCreatePage>(what);
    dialogs.push_back(page);
    if (created) created(page);
    return page;
  }
  // Every growth dialog is opened by the service, as the growth screens do.
  void DialogOpened(const std::string& what, const Created& created) {
    // Opening comes after created has run, the order the interface describes: the window tracks
    // the page first and the service opens it afterwards. Without a page manager the dialog is
    // still created and logged, but not opened.
    auto page = Dialog(what, created);
    if (auto pages = WindowPageManager::Instance()) {
      pages->OpenPage(engine::Ref<WindowPage>(page.get()), WindowPageManager::Adjunct::PanelBack,
                      WindowPageManager::ParentType::UnitDetail);
    }
  }
  // The view methods record nothing in calls, so an empty log means that no logged dialog or
  // redraw was requested, even though opening the window also draws its views.
  void SetupSkillView(Window&, SkillViewHooks) override {}
  void ShowSkills(Window&, const std::shared_ptr<PlayerData>&) override {}
  void RestrictUnitCustomSetting(Window&, bool) override {}
  void ShowStatus(Window&, const std::shared_ptr<PlayerData>& unit) override { shownStatus = unit; }
  void DrawStandingPicture(Window&, const std::shared_ptr<PlayerData>&, bool, int) override {}
  void DestroyStandingPicture(Window&) override {}
  // The hooks parameter is unnamed and dropped, so completion, voice and the other level-up
  // callbacks cannot be raised from these tests.
  void OpenLevelUp(int, std::shared_ptr<PlayerData>, std::shared_ptr<DeckData>, int, LevelUpHooks,
                   Created created) override {
    DialogOpened("level-up", created);
  }
  void SetupLevelUp(engine::Ref<WindowCreatePage>, int, std::shared_ptr<PlayerData>, std::shared_ptr<DeckData>,
                    int) override {
    // A redraw gets its own wording so that a test can tell a refreshed dialog from one opened
    // again.
    calls.push_back("redraw level-up");
  }
  void OpenEquip(int, int, int slot, EquipHooks, Created created) override {
    DialogOpened("equip " + std::to_string(slot), created);
  }
  void SetupEquip(engine::Ref<WindowCreatePage>, int, int, int) override { calls.push_back("redraw equip"); }
  void OpenAwake(int, int, int, std::vector<AwakeAbilityData>, AwakeHooks, Created created) override {
    DialogOpened("awake", created);
  }
  void SetupAwake(engine::Ref<WindowCreatePage>, int, int, int, std::vector<AwakeAbilityData>) override {}
  void SetupExSkill(engine::Ref<WindowCreatePage>, std::shared_ptr<PlayerData>, int) override {}
  void OpenAttachAbility(int iconId, int slot, std::optional<cAbilityData>, std::shared_ptr<DeckData>,
                         std::function<void(int)>) override {
    calls.push_back("attach " + std::to_string(iconId) + "/" + std::to_string(slot));
  }
  void OpenUniqueWeaponView(std::shared_ptr<PlayerData>, eUniqueWeaponViewType viewType, int, UniqueWeaponHooks) override {
    // Logs the enum as its number, so Grayout reads "weapon view 0".
    calls.push_back("weapon view " + std::to_string(static_cast<int>(viewType)));
  }
  void UpdateUniqueWeaponView(engine::Ref<WindowCreatePage>, std::shared_ptr<PlayerData>) override {}
  void OpenUniqueWeaponPopup(int weaponId, const std::string& material, int invId, std::function<void()>) override {
    // The parts are weapon id, material and inventory number: "weapon popup 0 item.a 11" is weapon
    // 0 with material item.a for unit 11.
    calls.push_back("weapon popup " + std::to_string(weaponId) + " " + material + " " + std::to_string(invId));
  }
  void OpenLvBuffBonus(std::shared_ptr<PlayerData>, int) override {}
  void OpenDressUp(int cardId, const std::string& rarity, int classId, int attributeId,
                   std::function<void()> changed) override {
    calls.push_back("dress-up " + std::to_string(cardId) + " " + rarity + " " + std::to_string(classId) + " " +
                    std::to_string(attributeId));
    // Kept rather than called, so a test can change the skin record first and then report the
    // change, as often as it needs.
    skinChanged = std::move(changed);
  }
  std::function<void()> skinChanged;
};

// Builds the text from the key's number, so comparing a toast with Text(key) shows which message
// was picked and not merely that one appeared.
std::string Text(eMessage key) { return "text " + std::to_string(static_cast<int>(key)); }

class UnitDetailWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    cMessageDataTable messages;
    // 893 has no text: the window shows the fallback instead.
    for (eMessage key : {eMessage::FOLLOW_TEXT_SEARCH_ERROR, eMessage::UNIT_NOT_OPEN_SKILL_DETAIL_RENTAL,
                         eMessage::UNIT_NOT_OPEN_SKILL_DETAIL_PICTURE, eMessage::UNIT_NOT_OPEN_SKILL_DETAIL_GACHA,
                         eMessage::UNIT_NOT_OPEN_SUB_SKILL_DETAIL, eMessage::COMMON_SYSTEM_LOCKED_EVENT_TERM,
                         eMessage::UNIT_LEVELUP_IS_MAX_LEVEL, eMessage::COMMON_NOT_POSS_SUB_SKILL}) {
      messages.table.push_back({key, "", Text(key)});
    }
    // Added before Load so that the message texts are among the tables it loads.
    tables.w.source->AddTable("message_data.asset", messages);
    // A fatal failure here leaves SetUp at once, and GoogleTest then skips the test body instead
    // of running it without tables.
    ASSERT_TRUE(tables.Load());
    engine::Resources::SetRoot(uipages_test::ResourceRoot());
    // SetUp runs once per test, so the check keeps a later test from adding the same system again.
    // The system drives the asynchronous asset operations that opening a prefab waits for.
    if (!engine::PlayerLoop::HasSystem("assets.operations")) {
      engine::PlayerLoop::AddSystem(engine::LoopPhase::PreUpdate, "assets.operations",
                                    [] { engine::AssetOperations::Update(); });
    }
    // Both registrations come before the first open, because the shipped prefab refers to these
    // component types.
    RegisterUiPageTemplateTypes();
    RegisterUnitDetailTemplateTypes();
    engine::GameObject::Create("CanvasCoverManager")->AddComponent<CanvasCoverManager>();
    pages = engine::GameObject::Create("WindowPageManager")->AddComponent<WindowPageManager>();
    engine::GameObject::Create("InputManager")->AddComponent<InputManager>();
    auto main = engine::GameObject::Create("UICanvasMain")->AddComponent<engine::Canvas>();
    pages->SetPageParent(WindowPageManager::ParentType::Main, main->transform());
    // Main and UnitDetail share one canvas here. The second entry is needed because the recorder
    // opens its dialogs under UnitDetail.
    pages->SetPageParent(WindowPageManager::ParentType::UnitDetail, main->transform());
    ServiceLocator::Bind<IUnitGrowthScreens>(screens);
    // The player owns inventory 11, which is card 101, and inventory 12, which is card 104. Card
    // 103 is left out on purpose, as the tests use it for a card not owned.
    UserData::Instance()->SetUnitData({account_test::Unit(11, 101), account_test::Unit(12, 104)});
  }
  // Removes the binding so that the locator does not hand this test's recorder to a later one.
  void TearDown() override { ServiceLocator::Unbind<IUnitGrowthScreens>(); }

  engine::testing::World& world() { return tables.w.world; }

  // The shipped window, opened on an owned unit in the given pattern.
  engine::Ref<Window> OpenOwned(int invId, Pattern pattern = Pattern::Normal, Window::ShiftFunction shift = nullptr) {
    engine::Ref<Window> opened;
    Window::Open(
        invId, std::move(shift), [&](engine::Ref<Window> w) { opened = w; }, false, false, false, false, pattern);
    // The callback fills opened during a later step. If 60 steps pass without it the helper
    // returns null, which is what the ASSERT_NE checks in the tests catch.
    world().StepUntil([&] { return opened != nullptr; }, 60);
    world().Step(5);
    return opened;
  }
  // The shipped window on a card's data, as story and lottery screens open it.
  engine::Ref<Window> OpenCard(int cardId, Pattern pattern) {
    engine::Ref<Window> opened;
    // The literal true in third place selects the bool overload and marks shift ids as card ids.
    // The five false values after the callback run from isOrigin to isEnableMaxLevel.
    Window::Open(
        GameDataBuilders::CreatePlayerData(cardId), nullptr, true, [&](engine::Ref<Window> w) { opened = w; }, false, false,
        false, false, false, pattern);
    world().StepUntil([&] { return opened != nullptr; }, 60);
    world().Step(5);
    return opened;
  }
  // Checks each link before reading the text, so a missing window or toast fails the comparison
  // with a readable placeholder instead of a null access.
  static std::string Toast(const engine::Ref<Window>& w) {
    return w != nullptr && w->m_fastToast != nullptr && w->m_fastToast->m_text != nullptr ? w->m_fastToast->m_text->text()
                                                                                          : "(no toast)";
  }
  // Replaces the event tables with one event and one growth row for the card. The data base is
  // shared, so a window that is already open meets the change on its next refresh.
  static void MakeGrowthTarget(int cardId) {
    auto events = std::make_shared<cEventDataTable>();
    events->table.resize(1);
    events->table[0].id = 1;
    EventDataBase::Instance()->SetTables(events, nullptr, nullptr);
    auto growth = std::make_shared<EventCharacterGrowthDataTable>();
    growth->table = {{1, 1, cardId, 10, "", "", 0, "", ""}};
    EventDataBase::Instance()->CharacterGrowth().SetTable(growth);
  }

  // Declared first and therefore destroyed last, after the page manager reference and the
  // recorder.
  account_test::UnitTablesWorld tables;
  engine::Ref<WindowPageManager> pages;
  // GoogleTest builds a new fixture for each test, so every test starts with an empty log.
  std::shared_ptr<RecordingScreens> screens = std::make_shared<RecordingScreens>();
};

// Ownership matters for Picture: owned card 101 gets the sub-skill text, card 103 the picture
// text. Gacha answers the same for both cards.
TEST_F(UnitDetailWindowTest, LockedPatternsAnswerSubSkillAndExSkillTapsWithTheirToast) {
  struct Case {
    Pattern pattern;
    int card;  // 101 is owned (inventory id 11), 103 is not
    eMessage subSkill;
    eMessage exSkill;
  };
  // Where the window picks message 893, which the fixture leaves without text, this fallback is
  // what the toast shows.
  const eMessage fallback = eMessage::FOLLOW_TEXT_SEARCH_ERROR;
  const Case cases[] = {
      {Pattern::Picture, 101, eMessage::UNIT_NOT_OPEN_SUB_SKILL_DETAIL, fallback},  // 893 has no text
      {Pattern::Picture, 103, eMessage::UNIT_NOT_OPEN_SKILL_DETAIL_PICTURE, eMessage::UNIT_NOT_OPEN_SKILL_DETAIL_PICTURE},
      {Pattern::Gacha, 101, eMessage::UNIT_NOT_OPEN_SKILL_DETAIL_GACHA, eMessage::UNIT_NOT_OPEN_SKILL_DETAIL_GACHA},
      {Pattern::Gacha, 103, eMessage::UNIT_NOT_OPEN_SKILL_DETAIL_GACHA, eMessage::UNIT_NOT_OPEN_SKILL_DETAIL_GACHA},
      {Pattern::Rental, 101, eMessage::UNIT_NOT_OPEN_SKILL_DETAIL_RENTAL, eMessage::UNIT_NOT_OPEN_SKILL_DETAIL_RENTAL},
      {Pattern::View, 103, eMessage::UNIT_NOT_OPEN_SUB_SKILL_DETAIL, fallback},
  };
  for (const Case& c : cases) {
    auto w = OpenCard(c.card, c.pattern);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->m_botButtonRoot->activeSelf());
    // The slot is passed as not greyed, so the refusal must come from the pattern and not from the
    // slot.
    w->OnAttachAbility(false, 0, std::nullopt);
    EXPECT_EQ(Toast(w), Text(c.subSkill)) << static_cast<int>(c.pattern) << "/" << c.card;
    // The call both refuses and shows its toast, replacing the sub-skill text checked just before;
    // the next check has to follow it.
    EXPECT_TRUE(w->RefuseExSkillDialog());
    EXPECT_EQ(Toast(w), Text(c.exSkill)) << static_cast<int>(c.pattern) << "/" << c.card;
    // The log is not cleared between cases, so a dialog requested by an earlier row would show up
    // here as well.
    EXPECT_TRUE(screens->calls.empty());
    // Closing takes loop steps; ten of them pass before the next case opens its own window.
    w->Close();
    world().Step(10);
  }
}

TEST_F(UnitDetailWindowTest, AGrowthTargetGreysBothButtonsAndBothAnswerTheLockedToast) {
  // Set before the window opens, so the greying has to appear without a later refresh. Inventory
  // 12 is card 104, the target.
  MakeGrowthTarget(104);
  auto w = OpenOwned(12);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->m_equipButton->IsGrayOut());
  EXPECT_TRUE(w->m_levelUpButton->IsGrayOut());
  w->OnLevelUpButton();
  EXPECT_EQ(Toast(w), Text(eMessage::COMMON_SYSTEM_LOCKED_EVENT_TERM));
  // Both buttons answer with the same message. Without this reset the second check would pass on
  // the text left by the first press.
  w->m_fastToast->m_text->SetText("");
  w->OnEquipButton();
  EXPECT_EQ(Toast(w), Text(eMessage::COMMON_SYSTEM_LOCKED_EVENT_TERM));
  EXPECT_TRUE(screens->calls.empty());

  // The event is still in place, so this shows that greying follows the card: inventory 11 is card
  // 101.
  auto other = OpenOwned(11);  // not a target
  EXPECT_FALSE(other->m_equipButton->IsGrayOut());
  EXPECT_FALSE(other->m_levelUpButton->IsGrayOut());
}

TEST_F(UnitDetailWindowTest, AGrowthDialogOpenWhenTheUnitBecomesATargetClosesOnTheNextRefresh) {
  auto w = OpenOwned(12);
  w->OnLevelUpButton();
  ASSERT_EQ(screens->calls, std::vector<std::string>{"level-up"});
  EXPECT_EQ(w->CurrentUpgradeWindowKind(), Window::eUpgradeWindow::LevelUp);
  // Lets the popup finish opening before the event data changes under it.
  world().Step(10);
  MakeGrowthTarget(104);
  // Hands back the data already shown: the refresh itself, not a change of unit, must notice the
  // new target.
  w->SetPlayerData(w->BasePlayerData());
  world().Step(30);
  EXPECT_EQ(w->CurrentUpgradeWindowKind(), Window::eUpgradeWindow::None);
  EXPECT_EQ(screens->calls, std::vector<std::string>{"level-up"});  // closed, not redrawn
}

TEST_F(UnitDetailWindowTest, AUnitAtMaximumLevelGetsTheMaximumToastAndNoPopup) {
  auto w = OpenOwned(11);
  ASSERT_NE(w, nullptr);
  // Works on a copy, so the data the window currently holds is not altered behind its back.
  auto capped = w->BasePlayerData()->Clone();
  capped->SetLevel(capped->MaxLevel());
  w->SetPlayerData(capped);
  // Confirms that the window really holds a capped unit; otherwise the toast check below would be
  // testing the wrong case.
  ASSERT_TRUE(w->BasePlayerData()->IsLevelMax());
  w->OnLevelUpButton();
  EXPECT_EQ(Toast(w), Text(eMessage::UNIT_LEVELUP_IS_MAX_LEVEL));
  EXPECT_TRUE(screens->calls.empty());
  EXPECT_EQ(w->CurrentUpgradeWindow(), nullptr);
}

TEST_F(UnitDetailWindowTest, AGrowthButtonToggleClosesItsOwnDialogAndReplacesAnother) {
  auto w = OpenOwned(11);
  ASSERT_NE(w, nullptr);
  w->OnEquipButton();
  world().Step(10);
  EXPECT_EQ(w->CurrentUpgradeWindowKind(), Window::eUpgradeWindow::Equip);
  // A sub-skill tap while a growth dialog is tracked does nothing.
  w->OnAttachAbility(false, 0, std::nullopt);
  w->OnEquipButton();  // closes the equipment dialog and opens nothing
  world().Step(30);
  EXPECT_EQ(w->CurrentUpgradeWindowKind(), Window::eUpgradeWindow::None);
  // A single entry proves two things: the sub-skill tap requested nothing, and the second press
  // closed the dialog without opening it again.
  EXPECT_EQ(screens->calls, std::vector<std::string>{"equip 0"});

  w->OnEquipButton();
  world().Step(10);
  w->OnLevelUpButton();  // another kind: the equipment dialog closes and the popup opens
  world().Step(30);
  EXPECT_EQ(w->CurrentUpgradeWindowKind(), Window::eUpgradeWindow::LevelUp);
  // The first "equip 0" is from the opening press, the second from the press after the toggle, and
  // "level-up" from the switch to the other kind.
  EXPECT_EQ(screens->calls, (std::vector<std::string>{"equip 0", "equip 0", "level-up"}));
  // A refresh redraws the tracked popup.
  w->SetPlayerData(w->BasePlayerData());
  // Checks the last entry alone, because the earlier openings are still in the log.
  EXPECT_EQ(screens->calls.back(), "redraw level-up");
}

TEST_F(UnitDetailWindowTest, SubSkillSlotTapsInTheNormalPattern) {
  auto w = OpenOwned(11);
  ASSERT_NE(w, nullptr);
  // The greyed flag is true, so the tap must end before any dialog is requested.
  w->OnAttachAbility(true, 2, std::nullopt);  // a slot not yet open
  EXPECT_TRUE(screens->calls.empty());
  w->OnAttachAbility(false, 1, std::nullopt);  // the player holds no attachable sub-skill
  EXPECT_EQ(Toast(w), Text(eMessage::COMMON_NOT_POSS_SUB_SKILL));
  EXPECT_TRUE(screens->calls.empty());
}

TEST_F(UnitDetailWindowTest, AShiftToANegativeIdKeepsTheUnitButMovesTheCurrentIcon) {
  std::vector<int> asked;
  auto shift = [&](const std::shared_ptr<cIconKeysDataUnit>& current, int step) {
    // Packs icon and step into one number, Id * 10 + step: 12 with +1 gives 121, 11 with +1 gives
    // 111, and -1 with -1 gives -11.
    asked.push_back(current->Id * 10 + step);
    // Goes from 11 to -1 and from anything else to 11, whatever the step, so two presses from 12
    // reach the negative icon.
    const int next = current->Id == 11 ? -1 : 11;
    // The icon carries no unit data, just a number, so the window has to find the unit through its
    // Id.
    return std::make_shared<cIconKeysDataUnit>(eIconType::Unit, nullptr, next);
  };
  auto w = OpenOwned(12, Pattern::Normal, shift);
  ASSERT_NE(w, nullptr);
  w->OnShiftButton(1);  // 12 -> 11
  EXPECT_EQ(w->BasePlayerData()->Id(), 101);
  EXPECT_EQ(w->InvId(), 11);
  w->OnShiftButton(1);  // 11 -> -1: nothing shown changes
  EXPECT_EQ(w->BasePlayerData()->Id(), 101);
  EXPECT_EQ(w->InvId(), 11);
  // The icon has moved although the unit has not; the third press depends on this, since the
  // function is asked from -1.
  EXPECT_EQ(w->IconData()->Id, -1);
  w->OnShiftButton(-1);  // asked from the negative icon
  EXPECT_EQ(asked, (std::vector<int>{121, 111, -11}));
}

// The unit box opens the window and, once it is open, the growth dialog its command names.
TEST_F(UnitDetailWindowTest, TheUnitBoxOpenerRunsTheCommandsFollowUpInTheOpenedWindow) {
  struct Case {
    UnitStateCmd::Key key;
    std::string material;
    std::vector<std::string> calls;
  };
  // The 2 passed below is the equipment slot, hence "equip 2". A material turns the same Equipment
  // command into the weapon view followed by its popup, and the slot then plays no part. None
  // opens the window and requests no dialog.
  const Case cases[] = {
      {UnitStateCmd::Key::Equipment, "", {"equip 2"}},
      {UnitStateCmd::Key::Reinforce, "", {"level-up"}},
      {UnitStateCmd::Key::None, "", {}},
      {UnitStateCmd::Key::Equipment, "item.a", {"weapon view 0", "weapon popup 0 item.a 11"}},
  };
  UnitDetailOpener opener;
  for (const Case& c : cases) {
    // Each row is compared with the whole log, so the entries of the row before must go first.
    screens->calls.clear();
    opener.OpenUnitDetail(11, nullptr, IUnitDetailOpener::FollowUp{c.key, 2, c.material});
    world().Step(60);
    EXPECT_EQ(screens->calls, c.calls) << static_cast<int>(c.key) << " " << c.material;
    // Closes the window together with any growth dialog of this row, so the next row starts from
    // no open pages.
    pages->CloseAllPage();
    world().Step(60);
  }
  // No follow-up: only the window.
  screens->calls.clear();
  opener.OpenUnitDetail(12, nullptr, std::nullopt);
  world().Step(60);
  EXPECT_TRUE(screens->calls.empty());
  // The rows above opened unit 11, so 104 shows that this call drew unit 12. The 0 stands in for a
  // missing unit and fails the comparison without a null access.
  EXPECT_EQ(screens->shownStatus != nullptr ? screens->shownStatus->Id() : 0, 104);
}

// The result pages open the window read-only on the unit they show.
TEST_F(UnitDetailWindowTest, TheResultsOpenTheWindowInTheViewPattern) {
  // Counts calls without telling them apart, which is enough to see whether the wrapper handled a
  // request itself or passed it on.
  struct Others : IResultNeighbours {
    int calls = 0;
    void OpenUnitDetail(std::shared_ptr<PlayerData>) override { ++calls; }
    void OpenCharacterGrowthRewards(std::vector<const EventCharacterGrowthData*>, bool, std::function<void()>) override {
      ++calls;
    }
    void OpenCharacterReward(const std::string&, const std::string&, std::function<void()>) override { ++calls; }
  };
  auto others = std::make_shared<Others>();
  ResultUnitDetailNeighbours neighbours(others);
  neighbours.OpenUnitDetail(GameDataBuilders::CreatePlayerData(103));
  world().Step(60);
  // OpenUnitDetail gives no page back, so the window is looked up by type once the steps have run.
  auto window = engine::FindObjectOfType<Window>();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->Pattern(), Pattern::View);
  EXPECT_TRUE(window->gameObject()->activeInHierarchy());
  EXPECT_EQ(window->BasePlayerData()->Id(), 103);
  // Zero shows that the wrapper opened the window itself and did not also forward the request.
  EXPECT_EQ(others->calls, 0);
  // Every other call goes on to the neighbours given.
  neighbours.OpenCharacterReward("u1", "", nullptr);
  EXPECT_EQ(others->calls, 1);
}

// The skin button opens the dress-up menu for the unit; after a change the window wears the skin
// the mirror records, and keeps its look when the record or the skin row is missing.
TEST_F(UnitDetailWindowTest, TheSkinChangeOpensTheDressUpMenuAndWearsTheRecordedSkin) {
  auto w = OpenOwned(11);
  ASSERT_NE(w, nullptr);
  // Refers into the window's current data and is read before skinChanged runs. Later checks ask
  // the window again, because a skin change may replace that data.
  const auto& unit = *w->BasePlayerData();
  // A unit without an attribute is expected to be reported as 0.
  const int attribute = unit.Attribute() != nullptr ? unit.Attribute()->Id() : 0;
  w->OpenChangeSkin();
  ASSERT_FALSE(screens->calls.empty());
  EXPECT_EQ(screens->calls.back(), "dress-up 101 R " + std::to_string(unit.ClassId()) + " " + std::to_string(attribute));
  ASSERT_TRUE(screens->skinChanged);
  // The baseline for the two cases in which the look must not change.
  const int own = w->BasePlayerData()->ResourceId();

  screens->skinChanged();  // no skin record
  EXPECT_EQ(w->BasePlayerData()->ResourceId(), own);
  // Now a record exists but names skin 5, which has no table row, so the missing row is tested
  // apart from the missing record.
  UserData::Instance()->SetSkin(CharacterSkin(101, 5, std::vector<int>{5}));
  screens->skinChanged();  // no row for skin 5
  EXPECT_EQ(w->BasePlayerData()->ResourceId(), own);
  // Changes the same record to skin 0, whose row does exist; this is the one case of the three
  // that alters the resource.
  UserData::Instance()->GetSkin(101)->ChangeSkin(0);
  screens->skinChanged();  // the table's row (101, 0) draws resource 7001
  EXPECT_EQ(w->BasePlayerData()->ResourceId(), 7001);
}

// Another player's unit opens from its own data in the Rental pattern: the player's own unit of
// the same number is not looked up, growth stays hidden and a sub-skill tap answers the rental
// toast; the shift steps over the icons' own data.
TEST_F(UnitDetailWindowTest, TheOpenerShowsAnotherPlayersUnitFromItsOwnDataReadOnly) {
  // Same number as the player's own unit but a different card: seeing 104 below proves that the
  // lent data was shown, while a lookup of 11 would give 101.
  UnitBasisData lent(account_test::Unit(11, 104));  // the player's unit 11 is of card 101
  IUnitDetailOpener::OtherUnit other;
  other.unit = GameDataBuilders::CreatePlayerData(&lent, true);
  UnitBasisData next(account_test::Unit(12, 103));
  auto nextIcon =
      std::make_shared<cIconKeysDataUnit>(eIconType::DeckUnit, GameDataBuilders::CreatePlayerData(&next, true), 103);
  // Captures the icon by value, so the shared pointer keeps it alive for as long as the window
  // holds the function.
  other.shift = [nextIcon](const cIconKeysDataPtr&, int) { return nextIcon; };
  UnitDetailOpener().OpenOtherUnitDetail(std::move(other));
  world().Step(60);
  auto window = engine::FindObjectOfType<Window>();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->Pattern(), Pattern::Rental);
  // The lent unit's own number 11 must not surface here, since it would point at the player's
  // unit.
  EXPECT_EQ(window->InvId(), 0);
  EXPECT_EQ(window->BasePlayerData()->Id(), 104);
  EXPECT_FALSE(window->m_botButtonRoot->activeSelf());
  window->OnAttachAbility(false, 0, std::nullopt);
  EXPECT_EQ(Toast(window), Text(eMessage::UNIT_NOT_OPEN_SKILL_DETAIL_RENTAL));
  window->OnShiftButton(1);
  // The player's unit 12 is card 104, so 103 can come only from the data carried by the icon and
  // not from a lookup by number.
  EXPECT_EQ(window->BasePlayerData()->Id(), 103);
}

}  // namespace
