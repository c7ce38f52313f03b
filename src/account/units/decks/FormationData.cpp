/*
 * Stores shared deck objects under their deck numbers and gives those same objects out, so a
 * change made through a returned pointer shows in the store. Writes go through GetDeckData, which
 * creates an unknown deck, while ClearDeck and the overwrite from a DeckData accept only numbers
 * already stored.
 */
#include "account/units/decks/FormationData.h"

std::shared_ptr<DeckData> FormationData::GetDeckData(int deckIndex) {
  // operator[] inserts a null entry for an unknown number and the next line fills it, so merely
  // asking for a deck registers it.
  auto& deck = m_deckDataDictionary[deckIndex];
  if (!deck) deck = std::make_shared<DeckData>(deckIndex, DeckData::MaxSlots);
  return deck;
}

std::vector<int> FormationData::GetAllRegistKey() const {
  std::vector<int> keys;
  for (const auto& [num, deck] : m_deckDataDictionary) keys.push_back(num);
  return keys;
}

bool FormationData::OverwriteDeckData(int deckNum, const std::string& deckName,
                                      const std::vector<std::shared_ptr<DeckSlotData>>& slots, int bom,
                                      bool enableBomStaticBuff) {
  auto deck = GetDeckData(deckNum);
  deck->SetDeckName(deckName);
  deck->SetSlots(slots);
  deck->SetBom(bom);
  deck->SetEnableBomStaticBuff(enableBomStaticBuff);
  return true;
}

bool FormationData::OverwriteDeckData(const DeckData& deckData) {
  // Without this check the other overload would create the deck through GetDeckData.
  if (!m_deckDataDictionary.contains(deckData.DeckNum())) return false;
  return OverwriteDeckData(deckData.DeckNum(), deckData.DeckName(), deckData.GetDeckSlots(), deckData.GetBom(),
                           deckData.EnableBomStaticBuff());
}

bool FormationData::ClearDeck(int deckNum) {
  const auto it = m_deckDataDictionary.find(deckNum);
  if (it == m_deckDataDictionary.end()) return false;
  // Resets the deck in place; its number stays registered.
  it->second->ResetDeck();
  return true;
}

std::vector<int> FormationData::GetOrganizedUnitIds(int deckId) const {
  const auto it = m_deckDataDictionary.find(deckId);
  return it == m_deckDataDictionary.end() ? std::vector<int>{} : it->second->GetSlots();
}

std::vector<std::shared_ptr<DeckData>> FormationData::GetAllDeckData() const {
  std::vector<std::shared_ptr<DeckData>> decks;
  for (const auto& [num, deck] : m_deckDataDictionary) decks.push_back(deck);
  return decks;
}
