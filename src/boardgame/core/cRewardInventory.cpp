/*
 * Collects reward amounts into one record per kind of reward. Additions look for a held record
 * first, by category and name or by resource id, and go through PlusCount when one is found, which
 * also drops records that are used up. Records are shared pointers changed in place, so whoever
 * holds one sees later merges.
 */
#include "boardgame/core/cRewardInventory.h"

#include <algorithm>

#include "account/possessions/cWalletManager.h"

cRewardData::cRewardData(std::string_view rid, std::int64_t count) : Count(count) {
  // Without the wallet manager (a scene not set up yet) only the id's own form tells its parts.
  auto wallets = cWalletManager::Instance();
  if (auto parts = wallets != nullptr ? wallets->BreakRid(rid) : cWalletManager::BreakRidStatic(rid)) {
    Category = std::move(parts->first);
    Name = std::move(parts->second);
  } else {
    // Kept under its whole id so the amount is still shown and merged.
    Name = std::string(rid);
  }
}

void cRewardInventory::Add(const cRewardDataPtr& reward) {
  if (reward == nullptr) return;
  // The local pointer keeps the record alive while PlusCount may erase it from the list.
  if (cRewardDataPtr held = GetReward(reward->Category, reward->Name)) {
    PlusCount(held, reward->Count);
    return;
  }
  m_rewards.push_back(reward);
}

cRewardDataPtr cRewardInventory::GetReward(std::string_view category, std::string_view name) const {
  for (const auto& r : m_rewards) {
    if (r->Category == category && r->Name == name) return r;
  }
  return nullptr;
}

// Adds a signed amount, then checks whether the record may stay. A count of 5 with -5 added gives
// 0 and is removed; with -8 added it gives -3 and stays only if negative counts are permitted.
void cRewardInventory::PlusCount(const cRewardDataPtr& reward, std::int64_t count) {
  if (reward == nullptr) return;
  reward->Count += count;
  if (reward->Count == 0 || (reward->Count < 0 && !m_permitMinus)) {
    m_rewards.erase(std::remove(m_rewards.begin(), m_rewards.end(), reward), m_rewards.end());
  }
}

void cRewardInventory::Add(std::string_view rid, std::int64_t count) {
  if (cRewardDataPtr held = GetReward(rid)) {
    PlusCount(held, count);
    return;
  }
  m_rewards.push_back(std::make_shared<cRewardData>(rid, count));
}

// The id is matched against the stored category and name by the wallet's static rule, so this
// works without a wallet manager instance.
cRewardDataPtr cRewardInventory::GetReward(std::string_view rid) const {
  for (const auto& r : m_rewards) {
    if (cWalletManager::IsMatchRid(rid, r->Category, r->Name)) return r;
  }
  return nullptr;
}

void cRewardInventory::Add(const std::vector<pav::api::ResourceOrder>& orders) {
  for (const auto& order : orders) Add(order.rid, order.val);
}

void cRewardInventory::Negate() {
  for (auto& r : m_rewards) r->Count = -r->Count;
}
