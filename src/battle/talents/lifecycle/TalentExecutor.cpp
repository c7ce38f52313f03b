/*
 * Keeps the entries, a bit mask of the timings they act at and a stamp in step with each other. A
 * change to the list brings the mask up to date and draws a new stamp, which TalentOfferSettlement
 * compares to tell whether an earlier answer still holds. The mask lets the inline Action turn a
 * run away before RunEntries is entered. Runs and undoing clears loop over a leased copy, so a
 * change to the list meanwhile cannot disturb the loop.
 */
#include "battle/talents/lifecycle/TalentExecutor.h"

#include <algorithm>
#include <utility>

#include "battle/talents/lifecycle/ListLease.h"
#include "battle/talents/lifecycle/TalentData.h"
#include "foundation/core/StateWorld.h"

namespace {

constexpr std::size_t kFirstRoom = 4;

}  // namespace

uint64_t TalentExecutor::NextStamp() {
  struct TalentExecutorStamps {
    uint64_t last = 0;
  };
  // Incremented before it is returned, so the first stamp is 1 and 0 is never handed out at the
  // start.
  return ++WorldStatic<TalentExecutorStamps>().last;
}

TalentExecutor::TalentExecutor(OneOff) : m_oneOff(true) { m_entries = ListLease<Entry>::Pool().Take(); }

TalentExecutor::~TalentExecutor() {
  if (m_oneOff) ListLease<Entry>::Pool().Give(std::move(m_entries));
}

// The copy allocates its own list and stays an ordinary executor even when the source is a
// one-off: only the source gives its list back to the pool.
TalentExecutor::TalentExecutor(const TalentExecutor& other) : m_entries(other.m_entries), m_actsAtBits(other.m_actsAtBits) {}

TalentExecutor::TalentExecutor(TalentExecutor&& other) noexcept
    : m_entries(std::move(other.m_entries)), m_oneOff(other.m_oneOff), m_actsAtBits(other.m_actsAtBits) {
  other.m_entries.clear();
  other.m_actsAtBits = 0;
  // The duty to give the list back has moved along with it; the source goes on as an ordinary
  // executor.
  other.m_oneOff = false;
  other.m_stamp = NextStamp();
}

TalentExecutor& TalentExecutor::operator=(const TalentExecutor& other) {
  if (this == &other) return *this;
  m_entries = other.m_entries;
  m_actsAtBits = other.m_actsAtBits;
  m_stamp = NextStamp();
  return *this;
}

TalentExecutor& TalentExecutor::operator=(TalentExecutor&& other) noexcept {
  if (this == &other) return *this;
  if (m_oneOff) ListLease<Entry>::Pool().Give(std::move(m_entries));
  m_entries = std::move(other.m_entries);
  m_actsAtBits = other.m_actsAtBits;
  m_oneOff = other.m_oneOff;
  m_stamp = NextStamp();
  other.m_entries.clear();
  other.m_actsAtBits = 0;
  other.m_oneOff = false;
  other.m_stamp = NextStamp();
  return *this;
}

bool TalentExecutor::Add(const std::shared_ptr<TalentData>& data) {
  if (data == nullptr || Contains(data.get())) return false;
  // An object takes up a few talents at most: the list grows once instead of at each of them.
  if (m_entries.capacity() == 0) m_entries.reserve(kFirstRoom);
  m_entries.push_back({data, data->ActsAt()});
  m_actsAtBits |= TimingBit(m_entries.back().actsAt);
  m_stamp = NextStamp();
  return true;
}

void TalentExecutor::UpdateActsAtBits() {
  // Rebuilt from the entries left, since another one may share the removed entry's bit.
  m_actsAtBits = 0;
  for (const Entry& entry : m_entries) m_actsAtBits |= TimingBit(entry.actsAt);
}

void TalentExecutor::Remove(const std::shared_ptr<TalentData>& data) {
  const auto it = std::find_if(m_entries.begin(), m_entries.end(), [&data](const Entry& e) { return e.data == data; });
  if (it == m_entries.end()) return;
  // Holds the data past the erase, which would leave the parameter empty if it referred to the
  // entry itself. Deactivate comes last and so sees the list, mask and stamp already without it.
  const std::shared_ptr<TalentData> removed = it->data;
  m_entries.erase(it);
  UpdateActsAtBits();
  m_stamp = NextStamp();
  removed->Deactivate();
}

void TalentExecutor::Clear(bool deactivate) {
  if (deactivate) {
    ListLease<std::shared_ptr<TalentData>> lease;
    auto& entries = lease.Get();
    for (const Entry& entry : m_entries) entries.push_back(entry.data);
    // Unlike in Remove, the entries are still in the list while they are undone.
    for (const auto& data : entries) data->Deactivate();
  }
  m_entries.clear();
  m_actsAtBits = 0;
  m_stamp = NextStamp();
}

bool TalentExecutor::Contains(const TalentData* data) const {
  return std::any_of(m_entries.begin(), m_entries.end(), [data](const Entry& e) { return e.data.get() == data; });
}

namespace {

// Data of another timing would turn the run away at once (TalentData::Action): not visited.
bool ActsAtTiming(TalentDefine::ActivateTiming actsAt, TalentDefine::ActivateTiming timing) {
  // Max stands for data that is visited at every timing.
  return actsAt == timing || actsAt == TalentDefine::ActivateTiming::Max;
}

}  // namespace

void TalentExecutor::RunEntries(TalentDefine::ActivateTiming timing, BattleObject* owner, BattleObject* guest,
                                TalentOption* option) {
  // Asked again per entry because a timing past bit 63 sets the whole mask and passes the inline
  // check; no list is leased for nothing.
  if (std::none_of(m_entries.begin(), m_entries.end(), [timing](const Entry& e) { return ActsAtTiming(e.actsAt, timing); }))
    return;
  // The list as taken up when the run starts: talents raised meanwhile are queued by their owner.
  ListLease<std::shared_ptr<TalentData>> lease;
  auto& entries = lease.Get();
  for (const Entry& entry : m_entries) {
    if (ActsAtTiming(entry.actsAt, timing)) entries.push_back(entry.data);
  }
  for (const auto& data : entries) data->Action(timing, owner, guest, option);
}
