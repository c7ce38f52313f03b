#pragma once

#include <string>
#include <string_view>

// The message-table texts that the layers below the master data build their strings from. The
// table's reader registers itself when the table manager wakes; with none, every text is empty,
// as a lookup without a table gives.
class IMessageTexts {
 public:
  virtual ~IMessageTexts() = default;

  // The seconds with the Japanese or the English unit.
  virtual std::string SecondsText(int seconds, bool isEnglish) const = 0;
  // The support mail's subject: the game's title, the mail's title and the player's code.
  virtual std::string SupportMailSubject(std::string_view title, std::string_view userCode) const = 0;
  virtual std::string SupportMailAddress() const = 0;

  static const IMessageTexts* Current();
  static void Register(const IMessageTexts* texts);
  // Leaves only when the texts are the registered ones.
  static void Unregister(const IMessageTexts* texts);
};
