/*
 * Picks units greedily: the best one by its own score, then in each pass the best of the rest
 * after scoring them again against the units already chosen. Candidates keep their place in the
 * pool, and a parallel list of flags marks those taken. It ends when the slots are full or the
 * pool is used up.
 */
#include "deck/autofill/cUnitAutoSelector.h"

#include <cstddef>
#include <optional>

#include "account/battle/PlayerData.h"
#include "account/mirror/UserData.h"
#include "account/states/units/PlayerGrowthCheck.h"

namespace {

int RarityRank(const PlayerData& unit) { return static_cast<int>(unit.RarityData().ToRarity()); }

// The first candidate not taken yet, replaced only by a later one that ranks above it.
std::optional<std::size_t> Best(const std::vector<cUnitAutoSelector::UnitScoreData>& pool, const std::vector<bool>& taken) {
  std::optional<std::size_t> best;
  for (std::size_t i = 0; i < pool.size(); ++i) {
    if (taken[i]) continue;
    if (!best || pool[i].Compare(pool[*best]) == 1) best = i;
  }
  return best;
}

}  // namespace

// Score decides first, then level, rarity and the lower inventory id. At equal score and level, an
// SR unit with id 9 beats an R unit with id 3. A full tie gives 0 both ways, so Best keeps the
// earlier candidate.
int cUnitAutoSelector::UnitScoreData::Compare(const UnitScoreData& targetData) const {
  const UnitScoreData& target = targetData;
  if (ResultScore != target.ResultScore) return ResultScore > target.ResultScore ? 1 : 0;
  if (PlayerData->Level() != target.PlayerData->Level()) return PlayerData->Level() > target.PlayerData->Level() ? 1 : 0;
  const int rarity = RarityRank(*PlayerData);
  const int targetRarity = RarityRank(*target.PlayerData);
  if (rarity != targetRarity) return rarity > targetRarity ? 1 : 0;
  return InvId < target.InvId ? 1 : 0;
}

std::vector<std::shared_ptr<PlayerData>> cUnitAutoSelector::Calculate(
    const std::vector<std::shared_ptr<::PlayerData>>& unitList, int slotNum) {
  std::vector<UnitScoreData> pool;
  const UserData& user = *UserData::Instance();
  for (const auto& unit : unitList) {
    if (unit == nullptr) continue;
    const float score = PlayerGrowthCheck::GetUnitScore(*unit);
    // The inventory id is looked up by card, so two owned units of one card carry the same id.
    // UnitScore stays fixed, while ResultScore is rewritten in each pass.
    pool.push_back(UnitScoreData{unit, score, score, user.GetUnitIdToInvId(unit->Id())});
  }
  std::vector<std::shared_ptr<::PlayerData>> chosen;
  std::vector<bool> taken(pool.size(), false);
  std::optional<std::size_t> first = Best(pool, taken);
  if (!first) return chosen;
  taken[*first] = true;
  chosen.push_back(pool[*first].PlayerData);
  // A chosen candidate leaves the pool: scoring it 0 alone would let a later pass pick it again
  // once every other score is 0, and the deck would hold one unit twice.
  while (static_cast<int>(chosen.size()) < slotNum && chosen.size() < pool.size()) {
    for (std::size_t i = 0; i < pool.size(); ++i) {
      if (taken[i]) continue;
      bool sameCard = false;
      for (const auto& c : chosen) sameCard |= c->Id() == pool[i].PlayerData->Id();
      // Starts from UnitScore each time, so factors do not build up from pass to pass. A second
      // unit of a chosen card drops to 0 but stays in the pool, and can still fill a slot once
      // nothing scores higher.
      pool[i].ResultScore =
          sameCard ? 0.f : PlayerGrowthCheck::GetDeckUnitScore(*pool[i].PlayerData, pool[i].UnitScore, chosen);
    }
    std::optional<std::size_t> next = Best(pool, taken);
    if (!next) break;
    taken[*next] = true;
    chosen.push_back(pool[*next].PlayerData);
  }
  return chosen;
}
