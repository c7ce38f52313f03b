#include "battle/talents/lifecycle/TalentExecutor.h"

#include <algorithm>

#include "battle/talents/lifecycle/ListLease.h"
#include "battle/talents/lifecycle/TalentData.h"

namespace {

constexpr std::size_t kFirstRoom = 4;

// A timing past the bits takes them all, so that a run of it is never turned away by them.
uint64_t TimingBit(TalentDefine::ActivateTiming timing) {
  const auto bit = static_cast<unsigned>(timing);
  return bit < 64 ? uint64_t{1} << bit : ~uint64_t{0};
}

}  // namespace

bool TalentExecutor::Add(const std::shared_ptr<TalentData>& data) {
  if (data == nullptr || Contains(data.get())) return false;
  // An object takes up a few talents at most: both lists grow once instead of at each of them.
  if (mActiveTalentDataList.empty()) {
    mActsAt.reserve(kFirstRoom);
    mActiveTalentDataList.reserve(kFirstRoom);
  }
  mActsAt.push_back(data->ActsAt());
  mActsAtBits |= TimingBit(mActsAt.back());
  mActiveTalentDataList.push_back(data);
  return true;
}

void TalentExecutor::UpdateActsAtBits() {
  mActsAtBits = 0;
  for (const auto at : mActsAt) mActsAtBits |= TimingBit(at);
}

void TalentExecutor::Remove(const std::shared_ptr<TalentData>& data) {
  const auto it = std::find(mActiveTalentDataList.begin(), mActiveTalentDataList.end(), data);
  if (it == mActiveTalentDataList.end()) return;
  const std::shared_ptr<TalentData> removed = *it;
  mActsAt.erase(mActsAt.begin() + (it - mActiveTalentDataList.begin()));
  mActiveTalentDataList.erase(it);
  UpdateActsAtBits();
  removed->Deactivate();
}

void TalentExecutor::Clear(bool deactivate) {
  if (deactivate) {
    const auto entries = mActiveTalentDataList;
    for (const auto& data : entries) data->Deactivate();
  }
  mActiveTalentDataList.clear();
  mActsAt.clear();
  mActsAtBits = 0;
}

bool TalentExecutor::Contains(const TalentData* data) const {
  return std::any_of(mActiveTalentDataList.begin(), mActiveTalentDataList.end(),
                     [data](const std::shared_ptr<TalentData>& d) { return d.get() == data; });
}

namespace {

// Data of another timing would turn the run away at once (TalentData::Action): not visited.
bool ActsAtTiming(TalentDefine::ActivateTiming actsAt, TalentDefine::ActivateTiming timing) {
  return actsAt == timing || actsAt == TalentDefine::ActivateTiming::Max;
}

}  // namespace

void TalentExecutor::Action(TalentDefine::ActivateTiming timing, BattleObject* owner, BattleObject* guest,
                            TalentOption* option) {
  if ((mActsAtBits & (TimingBit(timing) | TimingBit(TalentDefine::ActivateTiming::Max))) == 0) return;
  if (std::none_of(mActsAt.begin(), mActsAt.end(),
                   [timing](TalentDefine::ActivateTiming at) { return ActsAtTiming(at, timing); }))
    return;
  // The list as taken up when the run starts: talents raised meanwhile are queued by their owner.
  ListLease<std::shared_ptr<TalentData>> lease;
  auto& entries = lease.Get();
  for (std::size_t i = 0; i < mActiveTalentDataList.size(); ++i) {
    if (ActsAtTiming(mActsAt[i], timing)) entries.push_back(mActiveTalentDataList[i]);
  }
  for (const auto& data : entries) data->Action(timing, owner, guest, option);
}
