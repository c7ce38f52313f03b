#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "foundation/widgets/views/LabeledView.h"
#include "unit/weapon/UniqueWeaponNameView.h"

// A unique weapon's name, ability text and the seven parameter bonuses it adds.
class UniqueWeaponStatusView : public engine::Cloneable<UniqueWeaponStatusView> {
 public:
  // Hides itself for a weapon id without a row.
  void Setup(int id);

  engine::Ref<UniqueWeaponNameView> m_nameView;
  engine::Ref<engine::Text> m_abilityText;
  engine::Ref<LabeledView> m_lifeView, m_powerView, m_defenseView, m_magicResistView, m_attackRangeView, m_attackSpeedView,
      m_attackIntervalView;
};
