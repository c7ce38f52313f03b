#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

// Lists the buffs of a wave in one column, or in two once there are more lines than fit.
class GameStatusPanel : public engine::Cloneable<GameStatusPanel> {
 public:
  void SetStatusText(const std::vector<std::string>& lines);

  engine::Ref<engine::Text> m_oneColumnText;
  engine::Ref<engine::Text> m_twoColumnLeftText;
  engine::Ref<engine::Text> m_twoColumnRightText;
  // Lines per column.
  int m_limitLine = 0;

 private:
  static void Show(const engine::Ref<engine::Text>& label, bool shown);
  std::string m_builder;
};
