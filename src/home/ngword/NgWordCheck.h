#pragma once

#include "ui/widgets/naming/INgWordCheck.h"

// The input popups' forbidden-word check over the built-in list.
class NgWordCheck : public INgWordCheck {
 public:
  bool IsEnableWord(const std::string& word) const override;
};
