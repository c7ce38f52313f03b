/*
 * Drives the equipment dialog the way the game does: fills a table source, opens the dialog
 * through its asynchronous entry and steps frames by hand until the expected state shows. The
 * fixture builds the tables, managers and canvas, each test then sets what the unit wears and what
 * the account holds, and only after that opens the dialog. Checks read the dialog's own state, the
 * page manager's open pages and the canvas cover count.
 */
#include "unit/equip/EquipDialog.h"

#include <gtest/gtest.h>

#include "account/mirror/UserData.h"
#include "account/possessions/EquipmentManager.h"
#include "account/units/AccountTestSupport.h"
#include "account/units/UnitTablesTestSupport.h"
#include "engine/assets/AsyncOperation.h"
#include "engine/assets/Resources.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/ui/Canvas.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "foundation/widgets/toast/ToastObject.h"
#include "masterdata/messages/cMessageDataTable.h"
#include "ui/input/InputManager.h"
#include "ui/pages/UiPageTemplateTypes.h"
#include "ui/pages/UiPagesTestSupport.h"
#include "ui/pages/WindowPageManager.h"
#include "unit/detail/UnitDetailTemplateTypes.h"
#include "unit/equip/UnitEquipTemplateTypes.h"
#include "unit/equip/cPopupEquipDialogAll.h"
#include "unit/growth/GrowthTestSupport.h"

namespace {

// The id is spelled exactly as the fixture's item_id and pattern entries, so the piece can be
// matched by string: Held(22, 1) gives "item.equip.22", the piece of slot 1.
ServerData::PlayerEquipment Held(int id, int count) {
  ServerData::PlayerEquipment e;
  e.equipmentId = "item.equip." + std::to_string(id);
  e.count = count;
  return e;
}

// Unit 11 (card 101 of class 100, rank 1: job 101) wears pattern 7: pieces 21..24 in slots 0..3.
class EquipDialogTest : public ::testing::Test {
 protected:
  // Order matters here: the tables go into the source before Load reads it, and the template types
  // are registered before a test opens a dialog built from them.
  void SetUp() override {
    cMessageDataTable messages;
    // The message text is the bare "892", so a test can recognise this toast by comparing
    // LastToast with it.
    messages.table.push_back({eMessage::UNIT_EQUIP_NOT_POSS_EQUIP, "", "892"});
    tables.w.source->AddTable("message_data.asset", messages);
    cEquipmentRankPatternTable patterns;
    patterns.table.resize(1);
    patterns.table[0].id = 7;
    patterns.table[0].pattern = {"item.equip.21", "item.equip.22", "item.equip.23", "item.equip.24"};
    tables.w.source->AddTable("equipment_pattern.asset", patterns);
    cEquipmentTable equipment;
    // Ids run in slot order, so the piece of a slot is 21 + slot; Own and the icon checks count on
    // this.
    for (int id = 21; id <= 24; ++id) {
      cEquipment e;
      e.id = id;
      e.rarity = 1;
      e.max_level = 1;
      e.item_id = "item.equip." + std::to_string(id);
      equipment.table.push_back(e);
    }
    tables.w.source->AddTable("equipment.asset", equipment);
    // A failed load is fatal here, and the test body then does not run against half-filled tables.
    ASSERT_TRUE(tables.Load());
    EquipmentManager::Instance()->Init();
    engine::Resources::SetRoot(uipages_test::ResourceRoot());
    // SetUp runs before every test, so the name is looked up first; adding the system again would
    // advance asset loading twice in a frame.
    if (!engine::PlayerLoop::HasSystem("assets.operations")) {
      engine::PlayerLoop::AddSystem(engine::LoopPhase::PreUpdate, "assets.operations",
                                    [] { engine::AssetOperations::Update(); });
    }
    RegisterUiPageTemplateTypes();
    RegisterUnitDetailTemplateTypes();
    RegisterUnitEquipTemplateTypes();
    covers = engine::GameObject::Create("CanvasCoverManager")->AddComponent<CanvasCoverManager>();
    pages = engine::GameObject::Create("WindowPageManager")->AddComponent<WindowPageManager>();
    engine::GameObject::Create("InputManager")->AddComponent<InputManager>();
    auto main = engine::GameObject::Create("UICanvasMain")->AddComponent<engine::Canvas>();
    // Both parent types share one canvas, so a page finds a parent whichever of the two it asks
    // for.
    pages->SetPageParent(WindowPageManager::ParentType::Main, main->transform());
    pages->SetPageParent(WindowPageManager::ParentType::UnitDetail, main->transform());
  }

  // The unit wears the pieces of the given slots.
  void Own(std::vector<int> worn) {
    // Own({0, 3}) puts pieces 21 and 24 on unit 11, one of each. Call it before Open, which sets
    // the dialog up for that same unit id.
    ServerData::PlayerUnit unit = account_test::Unit(11, 101);
    unit.evoRank = 1;
    for (int slot : worn) {
      unit.equipment[static_cast<std::size_t>(slot)] = std::make_shared<ServerData::PlayerEquipment>(Held(21 + slot, 1));
    }
    UserData::Instance()->SetUnitData({unit});
  }

  // Returns null when the dialog has not been handed over within 60 frames, so callers assert on
  // the result first. The five extra frames let the work started by the opening settle.
  engine::Ref<EquipDialog> Open() {
    engine::Ref<EquipDialog> opened;
    EquipDialog::Open(11, 1350, 0, [&](engine::Ref<EquipDialog> d) { opened = d; });
    world().StepUntil([&] { return opened != nullptr; }, 60);
    world().Step(5);
    return opened;
  }

  engine::testing::World& world() { return tables.w.world; }

  // Declared first, so it is built before the page and cover references and destroyed after them.
  account_test::UnitTablesWorld tables;
  engine::Ref<WindowPageManager> pages;
  engine::Ref<CanvasCoverManager> covers;
};

// Slot 0 is worn and the other pieces are neither worn nor held, which gives the two icon states
// compared below.
TEST_F(EquipDialogTest, EachSlotIsACopyOfTheIconTemplateUnderItsHolder) {
  Own({0});
  auto dialog = Open();
  ASSERT_NE(dialog, nullptr);
  ASSERT_NE(dialog->m_unitEquipIcon, nullptr);
  ASSERT_EQ(dialog->UnitEquipIcons().size(), 4u);
  for (const auto& [slot, icon] : dialog->UnitEquipIcons()) {
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(icon->EquipIconData(), nullptr);
    EXPECT_NE(icon, dialog->m_unitEquipIcon);
    // The copy has to be the holder's first child, and a different object from the template, which
    // stays inactive.
    EXPECT_EQ(icon->gameObject()->transform(), dialog->m_IconRoot[static_cast<std::size_t>(slot)]->GetChild(0));
    EXPECT_EQ(icon->SlotIndex(), slot);
    EXPECT_EQ(icon->EquipIconData()->EquipData->Id(), 21 + slot);
  }
  EXPECT_FALSE(dialog->m_unitEquipIcon->gameObject()->activeSelf());
  EXPECT_EQ(dialog->UnitEquipIcons().at(0)->EquipState(), eItemIconFaceType::Count);
  EXPECT_EQ(dialog->UnitEquipIcons().at(1)->EquipState(), eItemIconFaceType::ImPossible);
  EXPECT_EQ(dialog->SelectedSlot(), 0);
  // The selection stays on the copies a second Setup reuses.
  const auto first = dialog->UnitEquipIcons().at(2);
  // The tap moves the selection from 0 to 2. The Setup after it passes 0 again, yet slot 2 stays
  // selected and its icon is the same object as before.
  dialog->OnEquipIconTap(2);
  dialog->Setup(11, 1350, 0);
  EXPECT_EQ(dialog->UnitEquipIcons().at(2), first);
  EXPECT_EQ(dialog->SelectedSlot(), 2);
}

TEST_F(EquipDialogTest, ATapOnAnEmptySlotOpensTheEquipPopupWhenHeldAndToastsOtherwise) {
  Own({0});
  // Only piece 22 is held, so slot 1 can be filled while slots 2 and 3 cannot.
  EquipmentManager::Instance()->SetEquipData({Held(22, 1)});
  auto dialog = Open();
  ASSERT_NE(dialog, nullptr);
  // A filled slot only selects.
  dialog->OnEquipIconTap(0);
  // Ten frames give a wrongly opened popup time to appear, so its absence means something.
  world().Step(10);
  EXPECT_FALSE(pages->IsOpened<cPopupEquipDialogAll>());
  EXPECT_EQ(dialog->LastToast(), "");
  // An empty slot whose piece is not held selects and toasts.
  dialog->OnEquipIconTap(3);
  world().Step(10);
  EXPECT_EQ(dialog->SelectedSlot(), 3);
  EXPECT_EQ(dialog->LastToast(), "892");
  EXPECT_FALSE(pages->IsOpened<cPopupEquipDialogAll>());
  // An empty slot whose piece is held opens the popup on the first tap.
  dialog->OnEquipIconTap(1);
  world().StepUntil([&] { return pages->IsOpened<cPopupEquipDialogAll>(); }, 60);
  EXPECT_TRUE(pages->IsOpened<cPopupEquipDialogAll>());
}

// The class-change presentation: the cover from its start until the toast has gone, then the voice,
// and one frame later the completion the detail window rebuilds on.
TEST_F(EquipDialogTest, TheClassChangePresentationHoldsTheCoverUntilItsToastHasGone) {
  // The toast must still be up after the extra frames below, so that Cancel is what ends it.
  ASSERT_TRUE(growth_test::LoadStayingToasts({"Toast_ClassChange"}));
  Own({0, 1, 2, 3});
  auto dialog = Open();
  ASSERT_NE(dialog, nullptr);
  std::vector<std::string> events;
  dialog->OnStartClassChange = [&] { events.push_back("start"); };
  dialog->OnPlayVoiceClassChange = [&](eVoiceType voice) {
    events.push_back("voice " + std::to_string(static_cast<int>(voice)));
  };
  dialog->CompleteClassChangeEvent = [&] { events.push_back("complete"); };
  dialog->ActionUnitClassChange();
  world().Step(1);
  EXPECT_EQ(events, std::vector<std::string>{"start"});
  EXPECT_EQ(covers->GetCoverCount(CanvasCoverManager::Type::CanvasCover), 1);
  ASSERT_TRUE(world().StepUntil([] { return engine::FindObjectOfType<ToastObject>() != nullptr; }, 100));
  // With the toast still showing, further frames must neither add an event nor release the cover.
  world().Step(5);
  EXPECT_EQ(events, std::vector<std::string>{"start"});
  EXPECT_EQ(covers->GetCoverCount(CanvasCoverManager::Type::CanvasCover), 1);
  engine::FindObjectOfType<ToastObject>()->Cancel();
  // Stepping stops as soon as the second event arrives, so the voice can be seen as the last one
  // before the completion follows.
  ASSERT_TRUE(world().StepUntil([&] { return events.size() >= 2; }, 10));
  EXPECT_EQ(events.back(), "voice 24");
  EXPECT_EQ(covers->GetCoverCount(CanvasCoverManager::Type::CanvasCover), 0);
  world().Step(2);
  EXPECT_EQ(events, (std::vector<std::string>{"start", "voice 24", "complete"}));
}

}  // namespace
