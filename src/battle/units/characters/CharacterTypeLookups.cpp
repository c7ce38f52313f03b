/*
 * Reads rarity rows from the shared GameDataFactory table and turns percentage constants into
 * attribute rates.
 */
#include "battle/units/characters/CharacterTypeLookups.h"

#include "account/units/GameDataFactory.h"
#include "masterdata/ExtraDefine.h"

namespace CharacterType {

Rarity GetRarityData(RarityType rarity) {
  const auto& table = GameDataFactory::Instance()->RarityTable;
  // Without a table the caller gets a default Rarity.
  return table != nullptr ? (*table)[rarity] : Rarity{};
}

float GetAttributeRate(AttributeResult attributeResult) {
  switch (attributeResult) {
    case AttributeResult::Advantage:
      // The constant is a whole percentage: 150 gives 1.5, and the float division keeps the
      // fraction.
      return static_cast<float>(ExtraDefine::GetDefineData(ExtraDefine::Int::Game_PlayerProp_AdvantageAttributeRate)) /
             100.f;
    case AttributeResult::Disadvantage:
      return static_cast<float>(ExtraDefine::GetDefineData(ExtraDefine::Int::Game_PlayerProp_DisadvantageAttributeRate)) /
             100.f;
    default: return 1.0f;
  }
}

}  // namespace CharacterType
