#pragma once

#include "server/records/rewards/cReward.h"

// A quest drop: a reward with a drop rate and a first-clear drop rate, both in percent.
class cProbabilityReward : public cReward {
 public:
  cProbabilityReward() = default;
  cProbabilityReward(std::string category, std::string name, int64_t count, int probability, int firstProbability)
      : cReward(std::move(category), std::move(name), count),
        m_probability(probability),
        m_firstProbability(firstProbability) {}

  int Probability() const { return m_probability; }
  int FirstProbability() const { return m_firstProbability; }
  // 0 means the first clear uses the plain rate.
  bool IsFirstProbTarget() const { return m_firstProbability != 0; }
  bool IsFirstPromised() const { return m_firstProbability > 99; }
  int GetProbability(bool isFirst) const { return isFirst && m_firstProbability != 0 ? m_firstProbability : m_probability; }

 private:
  int m_probability = 0;
  int m_firstProbability = 0;

  ENGINE_JSON_FRIEND_FIELDS(cProbabilityReward, m_walletCategory, m_walletName, m_count, m_probability, m_firstProbability)
};
