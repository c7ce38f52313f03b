#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ui/pages/WindowCreatePage.h"

// The retire window opened over the pause window: cancel, retire and, in board-game battles,
// a retry with another deck.
class cRetirePage : public WindowCreatePage {
 public:
  static constexpr int ConfirmOrderOffset = 50;
  static constexpr const char* DeckOrganizationRetryName = "DeckOrganizationRetry";

  void Setup(std::function<void()> retireAction);
  void SetDeckOrganizationRetry(std::function<void()> deckOrganizationRetryAction);
  void RetireProcess();

  // The name of the message key whose text asks to confirm; empty asks nothing.
  std::string m_confirmMessageId;

 private:
  void OnRetire();

  std::function<void()> m_retireAction;
};
