#pragma once

#include "ui/widgets/naming/cPopupInputDeckName.h"

// The multi-line text input: its decide always checks for forbidden words.
class cPopupInputTextArea : public engine::Cloneable<cPopupInputTextArea, cPopupInputDeckName> {
 public:
  static constexpr const char* PrefabPath = "UI/DeckView/InputSelfIntroduction.prefab";

  void Setup(eMessage message, const std::string& defaultText, std::function<void(const std::string&)> onDecide, int limit);
};
