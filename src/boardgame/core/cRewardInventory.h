#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "server/records/ResourceOrder.h"

// One reward amount; negative amounts occur in difference inventories.
class cRewardData {
 public:
  cRewardData(std::string category, std::string name, std::int64_t count)
      : Category(std::move(category)), Name(std::move(name)), Count(count) {}
  // The resource id is split into category and name by the wallet's rules.
  cRewardData(std::string_view rid, std::int64_t count);

  std::string Category;
  std::string Name;
  std::int64_t Count = 0;
};

using cRewardDataPtr = std::shared_ptr<cRewardData>;

// Reward amounts merged by category and name, in order of first addition. A record that reaches
// 0, or goes negative while negative counts are not permitted, leaves the list.
class cRewardInventory {
 public:
  explicit cRewardInventory(bool permitMinus = false) : m_permitMinus(permitMinus) {}

  void Clear() { m_rewards.clear(); }
  const std::vector<cRewardDataPtr>& Rewards() const { return m_rewards; }
  bool PermitMinus() const { return m_permitMinus; }

  // Merges into the record of the same category and name, else keeps the given record itself.
  void Add(const cRewardDataPtr& reward);
  cRewardDataPtr GetReward(std::string_view category, std::string_view name) const;
  void PlusCount(const cRewardDataPtr& reward, std::int64_t count);
  // By resource id: the first record the id matches, else a new record.
  void Add(std::string_view rid, std::int64_t count);
  cRewardDataPtr GetReward(std::string_view rid) const;
  void Add(const std::vector<pav::api::ResourceOrder>& orders);
  void Negate();

 private:
  std::vector<cRewardDataPtr> m_rewards;
  bool m_permitMinus = false;
};
