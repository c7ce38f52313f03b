/*
 * Fills both labels in one loop, skipping an unbound one, with rich text off so the values appear
 * character for character.
 */
#include "boot/title/cooperation/DataCooperationPasswordRegistrationSuccessPopup.h"

#include "engine/ui/Text.h"

void DataCooperationPasswordRegistrationSuccessPopup::Setup(const std::string& playerId, const std::string& password) {
  for (const auto& [label, value] : {std::pair{playerIdText, playerId}, std::pair{passwordText, password}}) {
    if (label == nullptr) continue;
    label->SetRichText(false);
    label->SetText(value);
  }
}
