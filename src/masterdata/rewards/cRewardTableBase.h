/*
 * Gives reward lists a common read interface, with one concrete class per kind generated by a
 * macro. Kinds with the same entry type share a base, so a caller can read them through that
 * base's Rewards() without knowing the kind. The bases for cReward and cProbabilityReward entries
 * are unrelated types, so one cannot stand in for the other.
 */
#pragma once

#include <vector>

#include "engine/json/RecordFields.h"
#include "masterdata/rewards/cProbabilityReward.h"
#include "server/records/rewards/cReward.h"

// A reward list embedded in a master row. Each kind below answers its own stored list, in order.
template <class T>
class cRewardTableBase {
 public:
  virtual ~cRewardTableBase() = default;
  // The reference points into the table object itself, so it must not outlive that object.
  virtual const std::vector<T>& Rewards() const = 0;
};

// Declares one reward-list kind: a single array field m_rewards.
#define PAV_REWARD_TABLE(Name, Entry)                                            \
  class Name : public cRewardTableBase<Entry> {                                  \
   public:                                                                       \
    Name() = default;                                                            \
    explicit Name(std::vector<Entry> rewards) : m_rewards(std::move(rewards)) {} \
    const std::vector<Entry>& Rewards() const override { return m_rewards; }     \
                                                                                 \
   private:                                                                      \
    std::vector<Entry> m_rewards;                                                \
    ENGINE_JSON_FRIEND_FIELDS(Name, m_rewards)                                   \
  };

// The entry type decides whether a kind carries drop rates: the last three use cProbabilityReward,
// the others plain cReward.
PAV_REWARD_TABLE(cRewardTable, cReward)
PAV_REWARD_TABLE(cHighLevelRewardTable, cReward)
PAV_REWARD_TABLE(cLoginBonusRewardTable, cReward)
PAV_REWARD_TABLE(cBingoCompleteRewardTable, cReward)
PAV_REWARD_TABLE(cBingoLineRewardTable, cReward)
PAV_REWARD_TABLE(cClearRewardTable, cProbabilityReward)
PAV_REWARD_TABLE(cDropRewardTable, cProbabilityReward)
PAV_REWARD_TABLE(cDelegateRewardTable, cProbabilityReward)

#undef PAV_REWARD_TABLE
