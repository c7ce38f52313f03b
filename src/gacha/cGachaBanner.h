#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/widgets/buttons/cToggleButtonBase.h"
#include "masterdata/gacha/cGachaEnclosureDataTable.h"

// One banner of the banner strip: a toggle button and the group's end date.
class cGachaBanner : public engine::Cloneable<cGachaBanner> {
 public:
  void Setup(const cGachaEnclosureDataGroup& group);
  // The latest end of the group's gachas; a text that does not parse counts as the earliest date.
  static engine::DateTime EndDate(const cGachaEnclosureDataGroup& group);

  engine::Ref<cToggleButtonBase> Button() const { return m_button; }
  int ButtonId() const { return m_button != nullptr ? m_button->Id() : 0; }

  // Set on the screen template.
  engine::Ref<cToggleButtonBase> m_button;
  engine::Ref<engine::GameObject> m_expire;
  engine::Ref<engine::Text> m_expireText;
  int SiblingIndex = 0;
};
