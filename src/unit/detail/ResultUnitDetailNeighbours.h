/*
 * Wraps another set of result-page neighbours and replaces just one of its calls, the opening of
 * the unit detail window, while the rest pass straight through.
 */
#pragma once

#include <memory>
#include <utility>

#include "quest/result/IResultNeighbours.h"

// The result pages' unit detail window; every other call goes to the neighbours given.
class ResultUnitDetailNeighbours : public IResultNeighbours {
 public:
  // The neighbours must not be null, since the forwarding calls use them without a check.
  explicit ResultUnitDetailNeighbours(std::shared_ptr<IResultNeighbours> others) : m_others(std::move(others)) {}

  void OpenUnitDetail(std::shared_ptr<PlayerData> unit) override;

  void OpenCharacterGrowthRewards(std::vector<const EventCharacterGrowthData*> records, bool single,
                                  std::function<void()> closed) override {
    m_others->OpenCharacterGrowthRewards(std::move(records), single, std::move(closed));
  }
  void OpenCharacterReward(const std::string& rid, const std::string& text, std::function<void()> closed) override {
    m_others->OpenCharacterReward(rid, text, std::move(closed));
  }

 private:
  // Shared ownership keeps the wrapped neighbours alive as long as this object.
  std::shared_ptr<IResultNeighbours> m_others;
};
