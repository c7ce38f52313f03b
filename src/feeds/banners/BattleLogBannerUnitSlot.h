#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "ui/icons/cells/cIconBase.h"

// One unit slot of a battle-log or clear-deck row: the unit's icon, or the empty marker.
class BattleLogBannerUnitSlot : public engine::Cloneable<BattleLogBannerUnitSlot> {
 public:
  engine::Ref<cIconBase> m_icon;
  engine::Ref<engine::Button> m_iconButton;  // may be absent
  engine::Ref<engine::GameObject> m_emptyIcon;

  // The empty look until the unit is loaded.
  void SetupBeforeLoad();
  // Shows the icon (with the level for a unit) or, without data, the empty marker; true when a
  // unit is shown.
  bool Setup(std::shared_ptr<cIconKeysData> iconData, cIconBase::Action onSelectIcon, cIconBase::Action onLongSelectIcon);
  void SetInteractable(bool interactable);

  void OnCloned(const engine::CloneMap& map) override {
    m_icon = map(m_icon);
    m_iconButton = map(m_iconButton);
    m_emptyIcon = map(m_emptyIcon);
  }
};

// Lets screen templates name the unit slot; the battle-log and clear-deck rows both ask, the first
// registers it.
void RegisterBattleLogBannerUnitSlotType();
