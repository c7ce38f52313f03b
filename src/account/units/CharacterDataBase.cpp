/*
 * Fills a character's rarity, statistics and resistance records the first time each is read,
 * holding them in mutable members so that const readers can trigger the making. Two free helpers
 * join tribe texts and pick colour tints.
 */
#include "account/units/CharacterDataBase.h"

#include "account/units/GameDataFactory.h"
#include "engine/core/SpareBlocks.h"

const ::Rarity& CharacterDataBase::RarityData() const {
  // The virtual Rarity() is asked only once; a later change of its answer shows only after
  // ClearCaches.
  if (!m_rarity) m_rarity = GameDataFactory::Instance()->GetRarity(Rarity());
  return *m_rarity;
}

const std::shared_ptr<CharacterStatistics>& CharacterDataBase::Statistics() const {
  // An enemy's data is made with its spawn and dropped with it: these blocks are kept for the next.
  if (m_statistics == nullptr) m_statistics = engine::MakeSpareShared<CharacterStatistics>();
  return m_statistics;
}

void CharacterDataBase::MakeStatusResistance() const {
  m_statusResistance = engine::MakeSpareShared<CharacterStatusResistance>();
}

std::string JoinTribeTexts(const std::string& main, const std::string& sub) {
  if (!main.empty() && !sub.empty()) return main + "/" + sub;
  // At least one side is empty here, so "" and "Elf" give "Elf".
  return main + sub;
}

engine::Color TintOfColorSetting(int colorSetting) {
  switch (colorSetting) {
    case 1: return {1.f, .5f, .5f, 1.f};
    case 2: return {.5f, 1.f, .5f, 1.f};
    case 3: return {.5f, .5f, 1.f, 1.f};
    case 4: return {.5f, .5f, .5f, 1.f};
    default: return engine::Color::white();
  }
}
