/*
 * Adds up what a list of materials is worth when fed to a unit, and applies the sums to a
 * simulated copy of a held unit. A material's kind is found by casting its icon key: a unit key
 * goes through the growth row of its rarity, a wallet key brings its own exp_point, and other keys
 * add nothing. Gold is derived from the experience total, while the prediction passes experience,
 * skill and cost totals together to one simulation.
 */
#include "ui/icons/data/UnitFeedingTotals.h"

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/mirror/UserData.h"
#include "account/units/UnitBasisData.h"
#include "account/units/UnitCommonDataManager.h"
#include "masterdata/ExtraDefine.h"
#include "ui/icons/data/cIconKeysDataUnit.h"
#include "ui/icons/data/cIconKeysDataWallet.h"

namespace {

// Null when the item is null, is another kind of key, or is a unit key without data. The pointer
// is borrowed from the key, so it must not outlive the material.
const CharacterDataBase* FedUnitOf(const UnitFeedingTotals::MaterialData& material) {
  const auto* unit = dynamic_cast<const cIconKeysDataUnit*>(material.Item.get());
  return unit != nullptr ? unit->UnitData.get() : nullptr;
}

template <class Field>
int64_t SumOverFedUnits(const UnitCommonDataManager& growth, const std::vector<UnitFeedingTotals::MaterialData>& materials,
                     Field field) {
  int64_t total = 0;
  for (const auto& material : materials) {
    if (const CharacterDataBase* unit = FedUnitOf(material)) total += field(growth.GetCommonBaseData(unit->Rarity()));
  }
  return total;
}

}  // namespace

int64_t UnitFeedingTotals::GetReinforceExp(const UnitCommonDataManager& growth, const std::vector<MaterialData>& materials,
                                           bool attributeBonus, std::optional<int> fedAttributeId) {
  int64_t total = 0;
  for (const auto& material : materials) {
    if (const CharacterDataBase* unit = FedUnitOf(material)) {
      const Rarity rarity = growth.GetCommonBaseData(unit->Rarity());
      // Level 1 earns the base alone. With exp 100 and expBonus 10, level 10 gives 100 + 10 * 9 =
      // 190.
      int64_t exp = int64_t{rarity.exp} + int64_t{rarity.expBonus} * (int64_t{unit->Level()} - 1);
      const bool matches =
          fedAttributeId.has_value() && unit->Attribute() != nullptr && unit->Attribute()->Id() == *fedAttributeId;
      if (attributeBonus && matches) {
        // The bonus is a percentage: 150 turns 100 into 150. Multiplying before dividing keeps the
        // fraction until the end, and the rounding down happens per material, not on the sum.
        exp = exp * ExtraDefine::GetDefineData(ExtraDefine::Int::Game_PlayerProp_ReinforceAttributeBonus) / 100;
      }
      total += exp;
      continue;
    }
    // Wallet items scale with Num and never get the attribute bonus.
    const auto* wallet = dynamic_cast<const cIconKeysDataWallet*>(material.Item.get());
    if (wallet != nullptr && wallet->WalletData != nullptr)
      total += int64_t{wallet->WalletData->Data.exp_point} * material.Num;
  }
  return total;
}

int64_t UnitFeedingTotals::GetReinforceGold(const UnitCommonDataManager& growth, const std::vector<MaterialData>& materials) {
  // The bonus is off, so the price does not depend on which unit is fed.
  return GetReinforceExp(growth, materials, false) * ExtraDefine::GetDefineData(ExtraDefine::Int::Game_PlayerProp_ReinforceUnitGold);
}

int64_t UnitFeedingTotals::GetReinforceSkillExp(const UnitCommonDataManager& growth, const std::vector<MaterialData>& materials) {
  return SumOverFedUnits(growth, materials, [](const Rarity& r) { return int64_t{r.skillLevelExp}; });
}

int64_t UnitFeedingTotals::GetReinforceCostExp(const UnitCommonDataManager& growth, const std::vector<MaterialData>& materials) {
  return SumOverFedUnits(growth, materials, [](const Rarity& r) { return int64_t{r.costDownExp}; });
}

std::shared_ptr<PlayerData> UnitFeedingTotals::CreatePredictUnitData(const UnitCommonDataManager& growth, int invId,
                                                                     const std::vector<MaterialData>& materials) {
  const auto& user = UserData::Instance();
  const auto unit = user != nullptr ? user->GetPossUnitFromInvId(invId) : nullptr;
  if (unit == nullptr) return nullptr;
  const auto now = GameDataBuilders::CreatePlayerData(unit.get(), false);
  std::optional<int> attributeId;
  // If no attribute can be read, the id stays empty and the bonus applies to nothing.
  if (now != nullptr && now->Attribute() != nullptr) attributeId = now->Attribute()->Id();
  const int64_t exp = GetReinforceExp(growth, materials, true, attributeId);
  const auto copy = unit->SimulateReinforce(exp, GetReinforceSkillExp(growth, materials), GetReinforceCostExp(growth, materials));
  return GameDataBuilders::CreatePlayerData(copy.get(), false);
}
