/*
 * Keeps one balance of dice, items and rewards and folds other inventories or a turn's entries
 * into it. Incoming items pass through AddItem, which sends dice to their own counter and holds
 * the rest in a list created on first use. The turn readers share AddTurnEntries and differ just
 * in the predicate that picks entries. m_permitMinus decides whether AddItem keeps a count below
 * zero.
 */
#include "boardgame/core/cSugorokuInventory.h"

#include <algorithm>

// With minus not permitted, -1 is stored as 0; otherwise it stays -1.
void cSugorokuInventory::SetDiceCount(int count) { m_diceCount = (count < 0 && !m_permitMinus) ? 0 : count; }

void cSugorokuInventory::CopyFrom(const cSugorokuInventory& other) {
  m_diceCount = 0;
  m_rewards.Clear();
  if (m_items) m_items->clear();
  // Must come before Add, because AddItem reads this rule: a source that permits minus may hold -1
  // of an item, which the old rule could drop.
  m_permitMinus = other.m_permitMinus;
  Add(other);
}

void cSugorokuInventory::Add(const cSugorokuInventory& other) {
  // Bypasses SetDiceCount, so 1 plus -2 leaves -1 even where minus is not permitted.
  m_diceCount += other.m_diceCount;
  // Copies, so that later changes here never reach the other inventory's records.
  for (const auto& r : other.Rewards()) m_rewards.Add(std::make_shared<cRewardData>(*r));
  if (other.m_items) {
    for (const ItemData& item : *other.m_items) AddItem(item.Type, item.Count);
  }
}

void cSugorokuInventory::AddItem(eSugorokuItemType type, std::int64_t count) {
  if (type == eSugorokuItemType::Dice) {
    SetDiceCount(static_cast<int>(m_diceCount + count));
    return;
  }
  // Runs even if nothing gets stored below, so Items() may hold a value and still be empty.
  if (!m_items) m_items.emplace();
  auto it = std::find_if(m_items->begin(), m_items->end(), [type](const ItemData& i) { return i.Type == type; });
  // An item not held counts as 0. Held 2 with count -2 gives 0 and the record goes; held none with
  // count -1 gives -1, which is stored only if minus is permitted.
  const std::int64_t next = (it != m_items->end() ? it->Count : 0) + count;
  if (next == 0 || (next < 0 && !m_permitMinus)) {
    if (it != m_items->end()) m_items->erase(it);
  } else if (it != m_items->end()) {
    it->Count = next;
  } else {
    m_items->push_back(ItemData{type, next});
  }
}

// The pointer leads into the vector, so use it before the next AddItem, CopyFrom or Add, which may
// move or erase records.
const cSugorokuInventory::ItemData* cSugorokuInventory::GetItemData(eSugorokuItemType type) const {
  if (!m_items) return nullptr;
  for (const ItemData& item : *m_items) {
    if (item.Type == type) return &item;
  }
  return nullptr;
}

std::int64_t cSugorokuInventory::GetItemCount(eSugorokuItemType type) const {
  if (type == eSugorokuItemType::Dice) return m_diceCount;
  const ItemData* item = GetItemData(type);
  return item != nullptr ? item->Count : 0;
}

void cSugorokuInventory::Negate() {
  // Skips the clamp: 3 dice become -3 whatever m_permitMinus says.
  m_diceCount = -m_diceCount;
  m_rewards.Negate();
  if (m_items) {
    for (ItemData& item : *m_items) item.Count = -item.Count;
  }
}

// pick receives the step and the cell number of an entry. The result tells that a reward order or
// a known item was handed on, not that a balance changed: an item with quantity 0 also gives true.
template <class Pick>
bool cSugorokuInventory::AddTurnEntries(const pav::api::SugorokuTurnContext& turnContext, Pick&& pick) {
  bool added = false;
  if (turnContext.rewards_in_turn) {
    for (const auto& entry : *turnContext.rewards_in_turn) {
      if (!pick(entry.step, entry.cid) || !entry.rewards) continue;
      for (const auto& order : *entry.rewards) {
        m_rewards.Add(order.rid, order.val);
        added = true;
      }
    }
  }
  if (turnContext.inv_items_in_turn) {
    for (const auto& entry : *turnContext.inv_items_in_turn) {
      if (!pick(entry.step, entry.cid) || !entry.items) continue;
      for (const auto& item : *entry.items) {
        const eSugorokuItemType type = cSugorokuItemTypeUtl::Parse(item.name);
        if (type == eSugorokuItemType::None) continue;
        AddItem(type, item.quantity);
        added = true;
      }
    }
  }
  return added;
}

bool cSugorokuInventory::AddRewardByStep(const pav::api::SugorokuTurnContext& turnContext, int step) {
  return AddTurnEntries(turnContext, [step](int s, int) { return s == step; });
}

bool cSugorokuInventory::AddRewardByCellNumber(const pav::api::SugorokuTurnContext& turnContext, int number) {
  return AddTurnEntries(turnContext, [number](int, int cid) { return cid == number; });
}

bool cSugorokuInventory::AddInTurnReward(const pav::api::SugorokuTurnContext& turnContext, std::optional<int> startStep) {
  // The bound is inclusive: a start of 12 still takes an entry of step 12.
  return AddTurnEntries(turnContext, [startStep](int s, int) { return !startStep || s >= *startStep; });
}
