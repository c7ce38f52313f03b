#pragma once

#include <string>
#include <string_view>

#include "foundation/core/MessageTexts.h"

// The lower layers' texts, read from the message table in the table manager's cache on every call.
class MessageTableTexts : public IMessageTexts {
 public:
  std::string SecondsText(int seconds, bool isEnglish) const override;
  std::string SupportMailSubject(std::string_view title, std::string_view userCode) const override;
  std::string SupportMailAddress() const override;

  // The one reader the table manager registers; it holds nothing.
  static const MessageTableTexts& Shared();
};
