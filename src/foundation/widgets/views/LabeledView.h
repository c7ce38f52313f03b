#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

// A holder of one label.
class LabeledView : public engine::Cloneable<LabeledView> {
 public:
  engine::Ref<engine::Text> LabelText() const { return m_label; }
  engine::Ref<engine::Text> m_label;
};

// A holder of several labels.
class MultiLabeledView : public engine::Cloneable<MultiLabeledView> {
 public:
  const std::vector<engine::Ref<engine::Text>>& LabelTexts() const { return m_labels; }
  std::vector<engine::Ref<engine::Text>> m_labels;
};

// Optional layout overrides for a list's layout: each value only when enabled; lists fall back
// to their own defaults otherwise.
struct LayoutGroupSetting {
  bool Enabled = false;
  engine::RectOffset Padding;
  engine::Vector2 Spacing;
  engine::TextAnchor Alignment = engine::TextAnchor::UpperLeft;

  std::optional<engine::RectOffset> PaddingOpt() const { return Enabled ? std::optional(Padding) : std::nullopt; }
  std::optional<engine::Vector2> SpacingOpt() const { return Enabled ? std::optional(Spacing) : std::nullopt; }
  std::optional<engine::TextAnchor> AlignmentOpt() const { return Enabled ? std::optional(Alignment) : std::nullopt; }
};
