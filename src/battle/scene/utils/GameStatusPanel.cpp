/*
 * Shows the lines in one label while they fit the limit and splits them over two otherwise. Both
 * paths set the visibility of all three labels, so a panel can switch layouts between calls.
 */
#include "battle/scene/utils/GameStatusPanel.h"

#include <algorithm>

#include "foundation/utils/cObjUtl.h"

void GameStatusPanel::Show(const engine::Ref<engine::Text>& label, bool shown) {
  if (label != nullptr) cObjUtl::SetActiveExpand(label->gameObject(), shown);
}

void GameStatusPanel::SetStatusText(const std::vector<std::string>& lines) {
  const auto join = [this, &lines](std::size_t from, std::size_t to) {
    m_builder.clear();
    for (std::size_t i = from; i < to; ++i) {
      if (i > from) m_builder += '\n';
      m_builder += lines[i];
    }
    return m_builder;
  };
  // A negative limit counts as 0, which sends a non-empty list wholly to the right column. With
  // limit 2, the lines a, b, c give a and b left, c right.
  const std::size_t limit = static_cast<std::size_t>(std::max(0, m_limitLine));
  if (lines.size() > limit) {
    Show(m_oneColumnText, false);
    Show(m_twoColumnLeftText, true);
    Show(m_twoColumnRightText, true);
    if (m_twoColumnLeftText != nullptr) m_twoColumnLeftText->SetText(join(0, limit));
    if (m_twoColumnRightText != nullptr) m_twoColumnRightText->SetText(join(limit, lines.size()));
    return;
  }
  Show(m_oneColumnText, true);
  Show(m_twoColumnLeftText, false);
  Show(m_twoColumnRightText, false);
  if (m_oneColumnText != nullptr) m_oneColumnText->SetText(join(0, lines.size()));
}
