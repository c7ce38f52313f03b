#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "foundation/messages/eMessage.h"
#include "ui/icons/cells/cIconBase.h"
#include "ui/icons/data/cIconKeysDataEquip.h"
#include "ui/icons/parts/eIconPartsEnums.h"

class UnitBasisData;

// One of a unit's four equipment slots in the equipment dialog: the piece the unit's pattern
// names for the slot, drawn by whether it is in place, held, obtainable from a quest, or none.
class cUnitEquipIcon : public engine::Cloneable<cUnitEquipIcon> {
 public:
  engine::Ref<cIconBase> m_iconBase;
  engine::Ref<engine::GameObject> m_canGetImage;
  engine::Ref<engine::GameObject> m_canEquipImage;

  std::function<void(int)> IconSelectingEvent;
  std::function<void(int)> IconSelectedEvent;

  void Setup(int slot, std::shared_ptr<cIconKeysDataEquip> equipIconData);
  void IconSelect(bool isSelect);
  static eItemIconFaceType GetIconState(bool isEquippedSlot, bool isPossEquip, bool isPossible);
  void SetIconState(eItemIconFaceType state);
  void OnIconButton();

  const std::shared_ptr<cIconKeysDataEquip>& EquipIconData() const { return m_equipIconData; }
  int SlotIndex() const { return m_SlotIndex; }
  eItemIconFaceType EquipState() const { return m_equipState; }
  bool CanEquip() const { return m_equipState == eItemIconFaceType::Plus; }
  // Full colour only for a filled slot.
  bool IsFullColour() const { return m_isFullColour; }

  void OnCloned(const engine::CloneMap& map) override {
    m_iconBase = map(m_iconBase);
    m_canGetImage = map(m_canGetImage);
    m_canEquipImage = map(m_canEquipImage);
  }

 private:
  std::shared_ptr<cIconKeysDataEquip> m_equipIconData;
  int m_SlotIndex = 0;
  eItemIconFaceType m_equipState = eItemIconFaceType::None;
  bool m_isFullColour = true;
};

// The slot steps of the equipment dialog: what a tap on a slot does and which slots the equip
// popup receives. The dialog hands in its icons and the things it owns as hooks.
class EquipDialogSteps {
 public:
  static constexpr const char* EquipAllPopupPath = "UI/Unit/Unit_Detail_EquipDialogAll.prefab";
  static constexpr int EquipPopupOrder = 1710;

  using Icons = std::map<int, engine::Ref<cUnitEquipIcon>>;
  using EquipList = std::vector<std::shared_ptr<cIconKeysDataEquip>>;
  struct Hooks {
    // The dialog's own selection (ignoring a repeated tap on the selected slot).
    std::function<void(int slot)> selectEquipIcon;
    std::function<void(eMessage)> playToast;
    // Creates and opens the equip confirmation popup with these slots at this order; completed
    // runs once the pieces are in place.
    std::function<void(int invId, std::vector<int> slots, EquipList equips, int order, std::function<void()> completed)>
        openEquipPopup;
    std::function<void()> completed;
  };

  // The slot's piece can be had from a quest the player has unlocked, directly or through its
  // smelting material.
  static bool IsObtainable(const EquipmentData& equip);
  // The state of each icon from the owned unit and the held counts.
  static void UpdateIconStates(const Icons& icons, const UnitBasisData* owned);

  // A tap on a slot that is not both selected and Plus.
  static void OnSlotSelecting(const Icons& icons, int slot, int invId, const UnitBasisData* owned, const Hooks& hooks);
  static void OnSingleSlotEquip(const Icons& icons, int slot, int invId, const UnitBasisData* owned, const Hooks& hooks);
  // The equip-all button; the owned unit is read again by the caller at this moment.
  static void OnEquipAll(const Icons& icons, int invId, const UnitBasisData* owned, const Hooks& hooks);
};
