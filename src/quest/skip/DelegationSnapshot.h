#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "quest/result/cResultData.h"

// The account as it stood just before a skip request, which the skip's result record compares
// the answer with.
struct DelegationSnapshot {
  cResultData::Units ownedUnits;
  std::shared_ptr<DeckData> deck;
  int level = 0;
  cResultData::Units deckUnits;
  ServerData::ExpModule exp;
  cResultData::WalletMap wallets;

  // The deck in use is the one saved as the selected deck.
  static DelegationSnapshot Take();
  using OnAnswer = std::function<void(std::shared_ptr<ServerData::SkipQuestResponseData>, const DelegationSnapshot&)>;
  // Notes the count in the battle system, takes the snapshot and the shop offers of now, then
  // sends the skip with the selected deck; on the answer notes the new shop offers and hands
  // both over. False when there is no server access.
  static bool SendSkip(int questId, int64_t count, OnAnswer onAnswer);
  // Shows the shop's newly offered items first when there are any, then runs then.
  static void RecomendThen(std::function<void()> then);
  // A Delegate record of the answer, with count as its try number and quest mode 0.
  std::shared_ptr<cResultData> MakeResult(std::shared_ptr<const ServerData::SkipQuestResponseData> answer, int64_t count,
                                          std::function<void()> finish) const;
};
