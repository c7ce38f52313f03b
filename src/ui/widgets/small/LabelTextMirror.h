#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

// Copies another label's text into its own label every frame.
class LabelTextMirror : public engine::Cloneable<LabelTextMirror> {
 public:
  // Set on the screen template.
  engine::Ref<engine::Text> m_target;

  void OnCloned(const engine::CloneMap& map) override { m_target = map(m_target); }

 protected:
  void Awake() override { m_label = gameObject()->GetComponent<engine::Text>(); }
  void Update() override {
    if (m_label != nullptr && m_target != nullptr && m_label->text() != m_target->text()) m_label->SetText(m_target->text());
  }

 private:
  engine::Ref<engine::Text> m_label;
};
