#include "battle/talents/lifecycle/TalentExecutor.h"

#include <algorithm>

#include "battle/talents/lifecycle/TalentData.h"

bool TalentExecutor::Add(std::shared_ptr<TalentData> data) {
  if (data == nullptr || Contains(data.get())) return false;
  mActiveTalentDataList.push_back(std::move(data));
  return true;
}

void TalentExecutor::Remove(const std::shared_ptr<TalentData>& data) {
  const auto it = std::find(mActiveTalentDataList.begin(), mActiveTalentDataList.end(), data);
  if (it == mActiveTalentDataList.end()) return;
  const std::shared_ptr<TalentData> removed = *it;
  mActiveTalentDataList.erase(it);
  removed->Deactivate();
}

void TalentExecutor::Clear(bool deactivate) {
  if (deactivate) {
    const auto entries = mActiveTalentDataList;
    for (const auto& data : entries) data->Deactivate();
  }
  mActiveTalentDataList.clear();
}

bool TalentExecutor::Contains(const TalentData* data) const {
  return std::any_of(mActiveTalentDataList.begin(), mActiveTalentDataList.end(),
                     [data](const std::shared_ptr<TalentData>& d) { return d.get() == data; });
}

void TalentExecutor::Action(TalentDefine::ActivateTiming timing, BattleObject* owner, BattleObject* guest,
                            TalentOption* option) {
  // The list as taken up when the run starts: talents raised meanwhile are queued by their owner.
  const auto entries = mActiveTalentDataList;
  for (const auto& data : entries) data->Action(timing, owner, guest, option);
}
