#include "masterdata/talents/cAbilityDataTable.h"

#include "battle/talents/lifecycle/Talent.h"
#include "engine/core/Debug.h"
#include "masterdata/DataBaseManager.h"
#include "masterdata/cTableLookup.h"
#include "masterdata/talents/eAbilityType.h"
#include "masterdata/unit/RarityTable.h"

std::string cAbilityData::GetAbilityIconPath(int abilityRarity) {
  using pav::database::DataBaseManager;
  std::string idName;
  const auto manager = DataBaseManager::Instance();
  const auto rarities =
      manager != nullptr ? manager->LoadFromCache<RarityTable>(DataBaseManager::FILE_NAME_WALLET_RARITY) : nullptr;
  if (rarities != nullptr) {
    idName = (*rarities)[abilityRarity].idName;
  } else {
    engine::Debug::LogError("gear rarity table is not loaded; sub-skill icon of rarity " + std::to_string(abilityRarity) +
                            " has no rarity name");
  }
  return "Icon/Attachable/sub_skill_" + idName + ".png";
}

const cAbilityData* cAbilityDataTable::GetData(int abilityId) const {
  return cTableLookup::First(table, [abilityId](const cAbilityData& r) { return r.id == abilityId; });
}

std::vector<std::shared_ptr<Talent>> cAbilityData::GetTalent(int abilityType) const {
  const auto type = static_cast<eAbilityType>(abilityType);
  const int buffTiming = (type == eAbilityType::Pray || type == eAbilityType::Extra) ? abilityType : -1;
  std::vector<std::shared_ptr<Talent>> talents;
  for (size_t i = 0; i < talentList.size(); ++i) {
    auto talent = std::make_shared<Talent>(talentList[i], buffTiming);
    if (!talent->IsValid()) {
      engine::Debug::LogError("ability " + std::to_string(id) + ": talent " + std::to_string(i) + " of type " +
                              std::to_string(talentList[i].talentId) + " is left out");
      continue;
    }
    talents.push_back(std::move(talent));
  }
  Talent::SetSameTalents(talents);
  return talents;
}
