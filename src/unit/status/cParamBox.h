/*
 * Declares a small box of three optional texts that share one visibility switch. The getters
 * return the references as they are, so a caller must test for an unset text.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

// A title and two values switched on and off together.
class cParamBox : public engine::Cloneable<cParamBox> {
 public:
  engine::Ref<engine::Text> Title() const { return m_title; }
  engine::Ref<engine::Text> Param1() const { return m_param1; }
  engine::Ref<engine::Text> Param2() const { return m_param2; }
  void SetActive(bool isActive);

  engine::Ref<engine::Text> m_title;
  engine::Ref<engine::Text> m_param1;
  engine::Ref<engine::Text> m_param2;

  void OnCloned(const engine::CloneMap& map) override;
};
