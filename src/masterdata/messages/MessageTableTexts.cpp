/*
 * Answers the lower layers' text requests by looking up fixed message keys through cMessageExpand,
 * so a missing table or row comes out as an empty string.
 */
#include "masterdata/messages/MessageTableTexts.h"

#include "masterdata/messages/cMessageExpand.h"

std::string MessageTableTexts::SecondsText(int seconds, bool isEnglish) const {
  const eMessage key = isEnglish ? eMessage::COMMON_SECOND_E : eMessage::COMMON_SECOND_J;
  return cMessageExpand::GetMessage(key, {seconds}).message();
}

std::string MessageTableTexts::SupportMailSubject(std::string_view title, std::string_view userCode) const {
  const std::string gameTitle = cMessageExpand::GetMessage(eMessage::GAME_TITLE).message();
  // The empty string takes the place of argument 1, which keeps the title at "{2}" and the user
  // code at "{3}".
  return cMessageExpand::GetMessage(eMessage::MAIL_TITLE,
                                    {gameTitle, std::string(), std::string(title), std::string(userCode)})
      .message();
}

std::string MessageTableTexts::SupportMailAddress() const {
  return cMessageExpand::GetMessage(eMessage::URL_MAIL).message();
}

const MessageTableTexts& MessageTableTexts::Shared() {
  static const MessageTableTexts texts{};
  return texts;
}
