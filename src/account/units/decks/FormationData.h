#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "account/units/decks/DeckData.h"

// The player's decks by deck number. Decks are made on first request and never removed.
class FormationData {
 public:
  // The stored deck, or a new 12-slot deck with the default name stored under the number.
  std::shared_ptr<DeckData> GetDeckData(int deckIndex);
  std::vector<int> GetAllRegistKey() const;
  bool OverwriteDeckData(int deckNum, const std::string& deckName, const std::vector<std::shared_ptr<DeckSlotData>>& slots,
                         int bom, bool enableBomStaticBuff);
  // False (and nothing stored) when no deck of that number is stored; the slot objects are shared.
  bool OverwriteDeckData(const DeckData& deckData);
  bool ClearDeck(int deckNum);
  std::vector<int> GetOrganizedUnitIds(int deckId) const;
  // Stored decks in deck-number order.
  std::vector<std::shared_ptr<DeckData>> GetAllDeckData() const;

 private:
  std::map<int, std::shared_ptr<DeckData>> m_deckDataDictionary;
};
