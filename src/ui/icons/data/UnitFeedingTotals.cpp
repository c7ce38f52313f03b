// The feeding totals of the growth singleton: what a list of materials yields when fed to a unit.
#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/mirror/UserData.h"
#include "account/units/UnitBasisData.h"
#include "account/units/UnitCommonDataManager.h"
#include "masterdata/ExtraDefine.h"
#include "ui/icons/data/cIconKeysDataUnit.h"
#include "ui/icons/data/cIconKeysDataWallet.h"

namespace {

const CharacterDataBase* UnitOf(const UnitCommonDataManager::MaterialData& material) {
  const auto* unit = dynamic_cast<const cIconKeysDataUnit*>(material.Item.get());
  return unit != nullptr ? unit->UnitData.get() : nullptr;
}

template <class Field>
int64_t SumOverUnits(const UnitCommonDataManager& growth, const std::vector<UnitCommonDataManager::MaterialData>& materials,
                     Field field) {
  int64_t total = 0;
  for (const auto& material : materials) {
    if (const CharacterDataBase* unit = UnitOf(material)) total += field(growth.GetCommonBaseData(unit->Rarity()));
  }
  return total;
}

}  // namespace

int64_t UnitCommonDataManager::GetReinforceExp(const std::vector<MaterialData>& materials, bool attributeBonus,
                                               std::optional<int> fedAttributeId) const {
  int64_t total = 0;
  for (const auto& material : materials) {
    if (const CharacterDataBase* unit = UnitOf(material)) {
      const Rarity rarity = GetCommonBaseData(unit->Rarity());
      int64_t exp = int64_t{rarity.exp} + int64_t{rarity.expBonus} * (int64_t{unit->Level()} - 1);
      const bool matches =
          fedAttributeId.has_value() && unit->Attribute() != nullptr && unit->Attribute()->Id() == *fedAttributeId;
      if (attributeBonus && matches) {
        exp = exp * ExtraDefine::GetDefineData(ExtraDefine::Int::Game_PlayerProp_ReinforceAttributeBonus) / 100;
      }
      total += exp;
      continue;
    }
    const auto* wallet = dynamic_cast<const cIconKeysDataWallet*>(material.Item.get());
    if (wallet != nullptr && wallet->WalletData != nullptr)
      total += int64_t{wallet->WalletData->Data.exp_point} * material.Num;
  }
  return total;
}

int64_t UnitCommonDataManager::GetReinforceGold(const std::vector<MaterialData>& materials) const {
  return GetReinforceExp(materials, false) * ExtraDefine::GetDefineData(ExtraDefine::Int::Game_PlayerProp_ReinforceUnitGold);
}

int64_t UnitCommonDataManager::GetReinforceSkillExp(const std::vector<MaterialData>& materials) const {
  return SumOverUnits(*this, materials, [](const Rarity& r) { return int64_t{r.skillLevelExp}; });
}

int64_t UnitCommonDataManager::GetReinforceCostExp(const std::vector<MaterialData>& materials) const {
  return SumOverUnits(*this, materials, [](const Rarity& r) { return int64_t{r.costDownExp}; });
}

std::shared_ptr<PlayerData> UnitCommonDataManager::CreatePredictUnitData(int invId,
                                                                         const std::vector<MaterialData>& materials) const {
  const auto& user = UserData::Instance();
  const auto unit = user != nullptr ? user->GetPossUnitFromInvId(invId) : nullptr;
  if (unit == nullptr) return nullptr;
  const auto now = GameDataBuilders::CreatePlayerData(unit.get(), false);
  std::optional<int> attributeId;
  if (now != nullptr && now->Attribute() != nullptr) attributeId = now->Attribute()->Id();
  const int64_t exp = GetReinforceExp(materials, true, attributeId);
  const auto copy = unit->SimulateReinforce(exp, GetReinforceSkillExp(materials), GetReinforceCostExp(materials));
  return GameDataBuilders::CreatePlayerData(copy.get(), false);
}
