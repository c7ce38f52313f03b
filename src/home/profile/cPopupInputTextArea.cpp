/*
 * Sets up the inherited text input with the caller's limit, then turns on its forbidden-word
 * check.
 */
#include "home/profile/cPopupInputTextArea.h"

void cPopupInputTextArea::Setup(eMessage message, const std::string& defaultText,
                                std::function<void(const std::string&)> onDecide, int limit) {
  cPopupInputDeckName::Setup(message, defaultText, std::move(onDecide), limit);
  SetNgWord(true);
}
