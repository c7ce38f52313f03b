#pragma once

#include <string>

#include "engine/core/Component.h"

// Fills the label on its object from the message table: the message's title or its base text.
// An empty key, an unknown key or an empty text leaves the label as the template has it.
class cTextLocalize : public engine::Cloneable<cTextLocalize> {
 public:
  std::string m_textKey;
  bool m_useTitle = false;

 protected:
  void Start() override;
};
