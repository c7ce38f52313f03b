/*
 * Turns a board cell's raw data into what it means for play: its ability, whether it stops a walk,
 * which quest it fights, which rewards belong to it. The ability questions go through GetAbility,
 * which looks up the row of the cell's category in SugorokuDataBase, so that table must be filled
 * first. A random cell can take its meaning from the cell that the context's RandomCellIndex
 * points to, and that index is followed one step only. Nothing is kept here between calls.
 */
#include "boardgame/core/cSugorokuDataUtl.h"

#include "boardgame/core/cSugorokuContext.h"
#include "masterdata/boardgame/SugorokuDataBase.h"

#include <algorithm>

#include "account/possessions/cWalletManager.h"
#include "engine/core/Debug.h"
#include "engine/json/Record.h"
#include "foundation/utils/cListUtl.h"
#include "ui/icons/wallet/WalletIcons.h"

const cSugorokuCellInfoData* cSugorokuDataUtl::GetInfo(const cSugorokuCellData& cell) {
  return SugorokuDataBase::Instance()->GetCellInfoData(cell.cell_category);
}

eSugorokuAbilityType cSugorokuDataUtl::GetAbility(const cSugorokuCellData* cell) {
  const cSugorokuCellInfoData* info = cell != nullptr ? GetInfo(*cell) : nullptr;
  return info != nullptr ? info->AbilityType() : eSugorokuAbilityType::None;
}

bool cSugorokuDataUtl::IsForceStop(const cSugorokuCellData& cell) {
  return cSugorokuAbilityUtl::IsForceStop(GetAbility(&cell));
}

bool cSugorokuDataUtl::IsForceStop(const cSugorokuCellData& cell, const cSugorokuContext* context) {
  const eSugorokuAbilityType ability = GetAbility(&cell);
  if (cSugorokuAbilityUtl::IsForceStop(ability)) return true;
  // A negative RandomCellIndex means no choice has been made yet, so the random cell does not stop
  // the walk.
  if (ability != eSugorokuAbilityType::Random || context == nullptr || context->RandomCellIndex() < 0) return false;
  // A choice outside the map's cells points nowhere.
  return cSugorokuAbilityUtl::IsForceStop(GetAbility(context->CellAt(context->RandomCellIndex())));
}

std::vector<pav::api::ResourceOrder> cSugorokuDataUtl::EnumerateRewardsByCellNumber(
    const std::vector<pav::api::SugorokuCellReward>& rewards, int cellNumber) {
  std::vector<pav::api::ResourceOrder> orders;
  for (const pav::api::SugorokuCellReward& reward : rewards) {
    // An entry can match the cell and still carry no reward list, so this is checked before the
    // list is dereferenced.
    if (reward.cid != cellNumber || !reward.rewards) continue;
    orders.insert(orders.end(), reward.rewards->begin(), reward.rewards->end());
  }
  return orders;
}

int cSugorokuDataUtl::IndexOfNumber(const std::vector<cSugorokuCellData>& cellList, int number) {
  return cListUtl::BinarySearch(cellList, number, [](const cSugorokuCellData& c) { return c.cell_number; });
}

bool cSugorokuDataUtl::IsBattle(const cSugorokuCellData& cell, bool includeRandom) {
  switch (GetAbility(&cell)) {
    case eSugorokuAbilityType::Goal: return cell.value() != 0;
    case eSugorokuAbilityType::Battle:
    case eSugorokuAbilityType::ForceBattle: return true;
    case eSugorokuAbilityType::Random: return includeRandom;
    default: return false;
  }
}

int cSugorokuDataUtl::GetBattleQuestId(eSugorokuAbilityType abilityType, const std::vector<int>& values, int difficulty) {
  if (abilityType != eSugorokuAbilityType::Goal && abilityType != eSugorokuAbilityType::Battle &&
      abilityType != eSugorokuAbilityType::ForceBattle)
    return 0;
  // An empty list must leave here: std::clamp below would get the bounds 0 and -1, which it does
  // not allow.
  if (values.empty()) return 0;
  // A 0 entry holds no quest, so the next lower one stands in. With values {101, 0, 303},
  // difficulty 1 finds 0 and falls to 101, while difficulty 7 is clamped to 2 and gives 303.
  for (int i = std::clamp(difficulty, 0, static_cast<int>(values.size()) - 1); i >= 0; --i) {
    if (values[static_cast<std::size_t>(i)] != 0) return values[static_cast<std::size_t>(i)];
  }
  return 0;
}

int cSugorokuDataUtl::GetBattleQuestId(const cSugorokuCellData& cell, const cSugorokuContext& context) {
  const eSugorokuAbilityType ability = GetAbility(&cell);
  const int questId = GetBattleQuestId(ability, cell.values, context.Difficulty());
  // For a random cell the call above gives 0, because Random is not one of the fighting abilities;
  // its values are never taken for quest ids.
  if (questId != 0 || ability != eSugorokuAbilityType::Random) return questId;
  const cSugorokuCellData* target = context.CellAt(context.RandomCellIndex());
  if (target == nullptr) return 0;
  return GetBattleQuestId(GetAbility(target), target->values, context.Difficulty());
}

int cSugorokuDataUtl::ParseRandomCellEx(std::optional<std::string_view> ex) {
  if (!ex.has_value() || ex->empty()) return 0;
  std::vector<std::string> errors;
  const auto parsed = engine::json::FromText<RandomCellExFormat>(*ex, &errors);
  if (!parsed.has_value()) {
    engine::Debug::LogError("board game: unreadable random-cell target \"" + std::string(*ex) + "\"");
    // The caller cannot tell this 0 from an absent text: both mean that no target was named.
    return 0;
  }
  return parsed->ref_id;
}

std::shared_ptr<cIconKeysData> cSugorokuDataUtl::CreateConsumptionIconData(const cSugorokuData& sugorokuData) {
  if (sugorokuData.consumption_category.empty() || sugorokuData.consumption_name.empty()) return nullptr;
  return WalletIcons::CreateIconData(*cWalletManager::Instance(), sugorokuData.consumption_category,
                                     sugorokuData.consumption_name);
}
