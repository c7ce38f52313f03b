#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "boardgame/core/cRewardInventory.h"
#include "boardgame/core/cSugorokuItemTypeUtl.h"
#include "server/records/events/SugorokuContext.h"

// What the player holds inside one board game: dice, fixed-dice items and the rewards won. The
// dice are counted in DiceCount, never among the items. A difference inventory (permitMinus)
// may hold negative counts.
class cSugorokuInventory {
 public:
  struct ItemData {
    eSugorokuItemType Type = eSugorokuItemType::None;
    std::int64_t Count = 0;
  };

  cSugorokuInventory() : cSugorokuInventory(false) {}
  explicit cSugorokuInventory(bool permitMinus) : m_rewards(permitMinus), m_permitMinus(permitMinus) {}

  const std::vector<cRewardDataPtr>& Rewards() const { return m_rewards.Rewards(); }
  const std::optional<std::vector<ItemData>>& Items() const { return m_items; }
  int DiceCount() const { return m_diceCount; }
  void SetDiceCount(int count);
  void AddDiceCount(int count) { SetDiceCount(m_diceCount + count); }
  bool PermitMinus() const { return m_permitMinus; }

  void CopyFrom(const cSugorokuInventory& other);
  // Dice unclamped, rewards merged, items through AddItem.
  void Add(const cSugorokuInventory& other);
  void AddReward(const cRewardDataPtr& reward) { m_rewards.Add(reward); }
  void ClearRewards() { m_rewards.Clear(); }
  void AddReward(const std::vector<pav::api::ResourceOrder>& orders) { m_rewards.Add(orders); }
  void AddItem(eSugorokuItemType type, std::int64_t count);
  void RemoveItem(eSugorokuItemType type, std::int64_t count) { AddItem(type, -count); }
  const ItemData* GetItemData(eSugorokuItemType type) const;
  std::int64_t GetItemCount(eSugorokuItemType type) const;
  void Negate();

  // The turn's rewards and items of one step, of one cell number, or from a step on (every entry
  // without a step); true when anything was added. Unknown item names are skipped.
  bool AddRewardByStep(const pav::api::SugorokuTurnContext& turnContext, int step);
  bool AddRewardByCellNumber(const pav::api::SugorokuTurnContext& turnContext, int number);
  bool AddInTurnReward(const pav::api::SugorokuTurnContext& turnContext, std::optional<int> startStep = std::nullopt);

 private:
  template <class Pick>
  bool AddTurnEntries(const pav::api::SugorokuTurnContext& turnContext, Pick&& pick);

  cRewardInventory m_rewards;
  std::optional<std::vector<ItemData>> m_items;
  int m_diceCount = 0;
  bool m_permitMinus = false;
};
