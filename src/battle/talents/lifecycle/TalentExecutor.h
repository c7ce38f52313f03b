#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/talents/definitions/TalentDefine.h"

class BattleObject;
class TalentData;
class TalentOption;

// A list of taken-up talents, in the order they were taken up, without duplicates.
class TalentExecutor {
 public:
  // True when added; false for none or data already in the list.
  bool Add(const std::shared_ptr<TalentData>& data);
  // Takes the data out and, only if it was there, undoes its lasting effect.
  void Remove(const std::shared_ptr<TalentData>& data);
  // With deactivate, undoes every entry in list order first.
  void Clear(bool deactivate = false);
  bool Contains(const TalentData* data) const;
  int Count() const { return static_cast<int>(mActiveTalentDataList.size()); }
  // Runs every entry at the activate timing, in list order.
  void Action(TalentDefine::ActivateTiming timing, BattleObject* owner, BattleObject* guest, TalentOption* option);

 private:
  std::vector<std::shared_ptr<TalentData>> mActiveTalentDataList;
  // Beside each entry, the timing it acts at (TalentData::ActsAt): a run takes up only the
  // entries of its timing, without visiting the others.
  std::vector<TalentDefine::ActivateTiming> mActsAt;
  // One bit per timing in mActsAt: a run of a timing no entry acts at ends here.
  uint64_t mActsAtBits = 0;
  void UpdateActsAtBits();
};
