/*
 * Declares the Unit state's controller and the command that steers it. A StateCmd says which page
 * key, unit and equip slot to start with; the controller passes it to the unit box page and holds
 * the cUnitStateData for the life of the state.
 */
#pragma once

#include <memory>
#include <string>

#include "boot/jumps/StateCommandKinds.h"
#include "boot/menustate/WindowStateController.h"
#include "home/states/cUnitStateData.h"

// The home menu's Unit state: opens the unit box page with the command that entered the state.
class UnitStateController : public engine::Cloneable<UnitStateController, WindowStateController> {
 public:
  using MainState = UnitStateCmd::Key;

  // The Unit-state command: what the unit box selects and opens first.
  class StateCmd : public UnitStateCmd {
   public:
    StateCmd() = default;
    // Without an equip slot, -1 is passed on; the four-argument form carries a real one.
    StateCmd(MainState key, std::shared_ptr<PlayerData> data, bool openDetail)
        : UnitStateCmd(key, std::move(data), -1, openDetail) {}
    StateCmd(MainState key, std::shared_ptr<PlayerData> data, int equipSlotId, bool openDetail)
        : UnitStateCmd(key, std::move(data), equipSlotId, openDetail) {}
    MainState Key() const { return m_key; }
    const std::shared_ptr<PlayerData>& Data() const { return m_data; }
    bool OpenDetail() const { return m_openDetail; }
    int EquipSlotId() const { return m_equipSlotId; }
    // The constructors here take neither the weapon id nor the material id, so both hold what
    // UnitStateCmd gives them.
    int UniqueWeaponId() const { return m_uniqueWeaponId; }
    const std::string& UniqueWeaponMaterialId() const { return m_uniqueWeaponMaterialId; }
  };

  static constexpr const char* UnitSelectPath = "UI/Unit/Unit_Select.prefab";
  static constexpr int PageHierarchy = 10;

  void ActSubFunction(const WindowStateManager::Cmd& subString) override;
  void ActSetActiveUI(bool set) override;
  const std::shared_ptr<cUnitStateData>& StateData() const { return m_stateData; }

 protected:
  engine::Routine ActLoadingResources() override;

 private:
  // Filled from construction, so StateData() is not null even before loading. ActLoadingResources
  // replaces the object, so a pointer taken earlier no longer refers to the current data.
  std::shared_ptr<cUnitStateData> m_stateData = std::make_shared<cUnitStateData>();
};
