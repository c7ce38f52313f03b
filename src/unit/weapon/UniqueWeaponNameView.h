#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "ui/icons/cells/cIconBase.h"
#include "ui/icons/parts/eIconPartsEnums.h"

// A unique weapon's icon, its owner and its name with the reinforcement count.
class UniqueWeaponNameView : public engine::Cloneable<UniqueWeaponNameView> {
 public:
  // Redraws only for another weapon id; hides itself for a weapon or card without a row.
  void Setup(int id);
  // The text in the icon's upper right corner; nothing when the icon is not a weapon icon.
  void ShowIconText(bool set, eRightTopText type);
  int Id() const { return m_id; }

  engine::Ref<cIconBase> m_icon;
  engine::Ref<engine::Text> m_ownerText;
  engine::Ref<engine::Text> m_nameText;

 private:
  int m_id = -1;
};
