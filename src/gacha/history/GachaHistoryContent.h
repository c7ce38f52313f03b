#pragma once

#include <vector>

#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "gacha/history/GachaHistoryNode.h"
#include "ui/icons/views/UnitIcon.h"
#include "ui/lists/ScrollContentBase.h"

namespace pav::ui::gacha {

// The row view of the draw history: the gacha's title, the draw time and the main prizes' icons.
class GachaHistoryContent : public engine::Cloneable<GachaHistoryContent, ScrollContentBase<GachaHistoryNode>> {
 public:
  // Set on the screen template.
  engine::Ref<engine::Text> m_titleText;
  engine::Ref<engine::Text> m_timerText;
  engine::Ref<engine::Transform> m_content;
  engine::Ref<UnitIcon> m_unitIcon;

  void Setup(const GachaHistoryNode& node);
  // The previous node's icons go; one copy of the icon template per icon data.
  void SetupUnitListIcons(const std::vector<cIconKeysDataPtr>& icons);
  void ClearUnitIcons();
  const std::vector<engine::Ref<UnitIcon>>& UnitIcons() const { return m_unitIcons; }

  void OnCloned(const engine::CloneMap& map) override;

 private:
  std::vector<engine::Ref<UnitIcon>> m_unitIcons;
};

}  // namespace pav::ui::gacha
