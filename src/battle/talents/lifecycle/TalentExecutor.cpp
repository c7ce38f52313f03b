#include "battle/talents/lifecycle/TalentExecutor.h"

#include <algorithm>

#include "battle/talents/lifecycle/TalentData.h"

bool TalentExecutor::Add(std::shared_ptr<TalentData> data) {
  if (data == nullptr || Contains(data.get())) return false;
  mActsAt.push_back(data->ActsAt());
  mActiveTalentDataList.push_back(std::move(data));
  return true;
}

void TalentExecutor::Remove(const std::shared_ptr<TalentData>& data) {
  const auto it = std::find(mActiveTalentDataList.begin(), mActiveTalentDataList.end(), data);
  if (it == mActiveTalentDataList.end()) return;
  const std::shared_ptr<TalentData> removed = *it;
  mActsAt.erase(mActsAt.begin() + (it - mActiveTalentDataList.begin()));
  mActiveTalentDataList.erase(it);
  removed->Deactivate();
}

void TalentExecutor::Clear(bool deactivate) {
  if (deactivate) {
    const auto entries = mActiveTalentDataList;
    for (const auto& data : entries) data->Deactivate();
  }
  mActiveTalentDataList.clear();
  mActsAt.clear();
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

// Snapshot lists lent out and given back: a run may start another run, so each takes its own,
// and a list given back keeps its room for the next (a run happens per object per tick).
class SnapshotLease {
 public:
  using List = std::vector<std::shared_ptr<TalentData>>;
  // The entries of source that act at timing (or at any).
  SnapshotLease(const List& source, const std::vector<TalentDefine::ActivateTiming>& actsAt,
                TalentDefine::ActivateTiming timing) {
    auto& spare = Spare();
    if (!spare.empty()) {
      m_list = std::move(spare.back());
      spare.pop_back();
    }
    for (std::size_t i = 0; i < source.size(); ++i) {
      if (ActsAtTiming(actsAt[i], timing)) m_list.push_back(source[i]);
    }
  }
  ~SnapshotLease() {
    m_list.clear();
    Spare().push_back(std::move(m_list));
  }
  SnapshotLease(const SnapshotLease&) = delete;
  SnapshotLease& operator=(const SnapshotLease&) = delete;
  const List& Entries() const { return m_list; }

 private:
  static std::vector<List>& Spare() {
    thread_local std::vector<List> spare;
    return spare;
  }
  List m_list;
};

}  // namespace

void TalentExecutor::Action(TalentDefine::ActivateTiming timing, BattleObject* owner, BattleObject* guest,
                            TalentOption* option) {
  if (std::none_of(mActsAt.begin(), mActsAt.end(),
                   [timing](TalentDefine::ActivateTiming at) { return ActsAtTiming(at, timing); }))
    return;
  // The list as taken up when the run starts: talents raised meanwhile are queued by their owner.
  const SnapshotLease entries(mActiveTalentDataList, mActsAt, timing);
  for (const auto& data : entries.Entries()) data->Action(timing, owner, guest, option);
}
