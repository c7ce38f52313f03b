#pragma once

#include "engine/tasks/Routine.h"
#include "foundation/messages/eMessage.h"
#include "ui/dialogs/UseTermsPopup.h"

// The popup of the platform's rights notation: one message's title and text, shown as the terms
// popups show theirs.
class RightNotationPopup : public engine::Cloneable<RightNotationPopup, UseTermsPopup> {
 public:
  static constexpr const char* PrefabPath = "UI/RightNotation/RightNotationPopup.prefab";

  void OnCloned(const engine::CloneMap& map) override {
    UseTermsPopup::OnCloned(map);
    titleText = map(titleText);
    messageText = map(messageText);
  }
};

// One showing of the rights notation.
class RightNotation {
 public:
  static constexpr eMessage RIGHT_NOTATION_ZUV = eMessage::RIGHT_NOTATION_ZUV;

  RightNotation() : m_message(RIGHT_NOTATION_ZUV) {}
  eMessage Message() const { return m_message; }

  // Step-wise: covers the screen unless a cover is up, creates the popup (not when one is open)
  // and lowers the cover once it is made, or when the task is stopped early.
  engine::Routine ShowRightNotationPopup() const;

 private:
  eMessage m_message;
};
