/*
 * Tests the slot steps and the icon states with four icons over a small equipment table, writing
 * each hook call as a string to log. SetUp loads the table, initialises the equipment manager, and
 * then builds the icons and an owned unit with room for four pieces. The tests change held counts
 * through SetEquipData after the icons exist, so they rely on GetPossNum giving current counts.
 * Comparing whole logs checks which hooks ran, with what values and in what order.
 */
#include "unit/detail/cUnitEquipIcon.h"

#include <gtest/gtest.h>

#include "account/possessions/EquipmentManager.h"
#include "account/possessions/PossessionsTestSupport.h"
#include "account/units/UnitBasisData.h"

namespace {

ServerData::PlayerEquipment Held(std::string itemId, int count) {
  ServerData::PlayerEquipment e;
  e.equipmentId = std::move(itemId);
  e.count = count;
  return e;
}

// Pieces 21..24 are the pattern's pieces for slots 0..3.
class EquipSlotsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    cEquipmentTable table;
    for (int id = 21; id <= 24; ++id) {
      cEquipment e;
      e.id = id;
      e.rarity = 1;
      e.item_id = "item.equip." + std::to_string(id);
      table.table.push_back(e);
    }
    world.w.source->AddTable("equipment.asset", table);
    ASSERT_TRUE(world.Load());
    EquipmentManager::Instance()->Init();
    for (int slot = 0; slot < 4; ++slot) {
      auto icon = engine::GameObject::Create("Slot" + std::to_string(slot))->AddComponent<cUnitEquipIcon>();
      icon->m_canGetImage = engine::GameObject::Create("CanGet");
      icon->m_canEquipImage = engine::GameObject::Create("CanEquip");
      auto data = EquipmentManager::Instance()->CreateData(21 + slot);
      // Stops the set-up before the empty optional would be dereferenced below.
      ASSERT_TRUE(data.has_value());
      icon->Setup(slot,
                  std::make_shared<cIconKeysDataEquip>(eIconType::ViewerEquip, std::make_shared<EquipmentData>(*data)));
      icons[slot] = icon;
    }
    // Fill indexes this list by slot, so it needs its four entries beforehand.
    owned.Equipments.resize(4);
    hooks.selectEquipIcon = [this](int slot) { log.push_back("select " + std::to_string(slot)); };
    hooks.playToast = [this](eMessage key) { log.push_back("toast " + std::to_string(static_cast<int>(key))); };
    hooks.openEquipPopup = [this](int invId, std::vector<int> slots, EquipDialogSteps::EquipList equips, int order,
                                  std::function<void()>) {
      std::string s = "popup " + std::to_string(invId) + " @" + std::to_string(order) + " [";
      for (std::size_t i = 0; i < slots.size(); ++i) {
        // Each entry reads slot=piece, as in 1=22. The at call throws if the popup receives fewer
        // pieces than slots, so such a mismatch fails the test instead of reading past the end.
        s += (i ? "," : "") + std::to_string(slots[i]) + "=" + std::to_string(equips.at(i)->EquipData->Id());
      }
      log.push_back(s + "]");
    };
  }
  // Fills the slot with the same piece its icon shows: slot 2 gets item.equip.23.
  void Fill(int slot) { owned.Equipments[slot].Id = "item.equip." + std::to_string(21 + slot); }

  possessions_test::PossessionsWorld world;
  EquipDialogSteps::Icons icons;
  UnitBasisData owned;
  EquipDialogSteps::Hooks hooks;
  std::vector<std::string> log;
};

TEST_F(EquipSlotsTest, EquipAllHandsOverTheHeldPiecesOfTheEmptySlotsInSlotOrder) {
  Fill(0);
  Fill(2);
  // Every piece is held, so only the filled slots 0 and 2 can drop out. Slots 1 and 3 remain, with
  // pieces 22 and 24.
  EquipmentManager::Instance()->SetEquipData(
      {Held("item.equip.21", 1), Held("item.equip.22", 1), Held("item.equip.23", 2), Held("item.equip.24", 1)});
  EquipDialogSteps::OnEquipAll(icons, 31, &owned, hooks);
  EXPECT_EQ(log, std::vector<std::string>{"popup 31 @1710 [1=22,3=24]"});
}

TEST_F(EquipSlotsTest, ATapSelectsTheSlotAndOpensThePopupOnlyForAnEmptySlotWithAHeldPiece) {
  struct Case {
    bool filled;
    int held;
    std::vector<std::string> log;
  };
  // The select entry is expected in every case, as selection does not depend on what is held or
  // filled. The toast belongs only to a slot that is neither filled nor has a held piece.
  const Case cases[] = {
      {false, 1, {"select 1", "popup 31 @1710 [1=22]"}},
      {false, 0, {"select 1", "toast 892"}},  // not held: nothing to equip
      {true, 3, {"select 1"}},                // already in place
      {true, 0, {"select 1"}},
  };
  for (const Case& c : cases) {
    log.clear();
    owned.Equipments[1].Id = c.filled ? "item.equip.22" : "";
    // A count of 0 covers a piece that has a record but is not held.
    EquipmentManager::Instance()->SetEquipData({Held("item.equip.22", c.held)});
    EquipDialogSteps::OnSlotSelecting(icons, 1, 31, &owned, hooks);
    EXPECT_EQ(log, c.log) << c.filled << "/" << c.held;
  }
}

TEST_F(EquipSlotsTest, SlotStatesDriveTheMarkersAndTheSecondTapOfAPlusSlotEquips) {
  struct Case {
    bool filled, held, obtainable;
    eItemIconFaceType state;
    bool canEquip, canGet, fullColour;
  };
  using S = eItemIconFaceType;
  // Each row switches off the strongest remaining reason while the weaker ones stay true, which
  // pins down the order of the checks in GetIconState.
  const Case cases[] = {
      {true, true, true, S::Count, false, false, true},
      {false, true, true, S::Plus, true, false, false},
      {false, false, true, S::Possible, false, true, false},
      {false, false, false, S::ImPossible, false, false, false},
  };
  auto& icon = icons[0];
  // The same icon goes through all the states, so each one must also switch off the marker left by
  // the one before, such as the equip marker when Plus is followed by Possible.
  for (const Case& c : cases) {
    const S state = cUnitEquipIcon::GetIconState(c.filled, c.held, c.obtainable);
    EXPECT_EQ(state, c.state);
    icon->SetIconState(state);
    EXPECT_EQ(icon->m_canEquipImage->activeSelf(), c.canEquip);
    EXPECT_EQ(icon->m_canGetImage->activeSelf(), c.canGet);
    EXPECT_EQ(icon->IsFullColour(), c.fullColour);
    EXPECT_EQ(icon->CanEquip(), c.canEquip);
  }

  std::vector<std::string> taps;
  icon->IconSelectingEvent = [&](int slot) { taps.push_back("selecting " + std::to_string(slot)); };
  icon->IconSelectedEvent = [&](int slot) { taps.push_back("selected " + std::to_string(slot)); };
  // The loop ended on ImPossible, so Plus is set again. The icon is still unselected from Setup,
  // which makes the next tap a first tap.
  icon->SetIconState(S::Plus);
  icon->OnIconButton();  // not selected yet
  icon->IconSelect(true);
  icon->OnIconButton();
  // Only the state changes and the selection stays on, so the tap goes back to the selecting event
  // because of the state alone.
  icon->SetIconState(S::Count);
  icon->OnIconButton();  // selected, but filled
  EXPECT_EQ(taps, (std::vector<std::string>{"selecting 0", "selected 0", "selecting 0"}));
}

}  // namespace
