#pragma once

#include <memory>
#include <vector>

#include "battle/units/hits/DamageCalculater.h"
#include "foundation/core/WorldSingleton.h"

// The battle's queue of pending hits, advanced once per battle tick (also while time is frozen).
class DamageCalcManager : public WorldSingleton<DamageCalcManager> {
 public:
  void Add(std::shared_ptr<DamageCalculater> data);
  void Action();
  int Count() const { return static_cast<int>(mAssaultDataList.size()); }
  const std::vector<std::shared_ptr<DamageCalculater>>& AssaultDataList() const { return mAssaultDataList; }

 protected:
  void ActClear() override;

 private:
  std::vector<std::shared_ptr<DamageCalculater>> mAssaultDataList;
};
