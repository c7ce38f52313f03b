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
  // For an executor made for one offer and dropped after: its list is lent from a pool and given
  // back when it goes, so that such offers do not allocate each time they take a talent up.
  struct OneOff {};

  TalentExecutor() = default;
  explicit TalentExecutor(OneOff);
  ~TalentExecutor();
  TalentExecutor(const TalentExecutor& other);
  TalentExecutor(TalentExecutor&& other) noexcept;
  TalentExecutor& operator=(const TalentExecutor& other);
  TalentExecutor& operator=(TalentExecutor&& other) noexcept;

  // True when added; false for none or data already in the list.
  bool Add(const std::shared_ptr<TalentData>& data);
  // Takes the data out and, only if it was there, undoes its lasting effect.
  void Remove(const std::shared_ptr<TalentData>& data);
  // With deactivate, undoes every entry in list order first.
  void Clear(bool deactivate = false);
  bool Contains(const TalentData* data) const;
  int Count() const { return static_cast<int>(m_entries.size()); }
  // Runs every entry at the activate timing, in list order. Asked of every object twice a tick,
  // mostly of a timing none of its entries acts at: that answer is inline.
  void Action(TalentDefine::ActivateTiming timing, BattleObject* owner, BattleObject* guest, TalentOption* option) {
    if ((m_actsAtBits & (TimingBit(timing) | TimingBit(TalentDefine::ActivateTiming::Max))) != 0)
      RunEntries(timing, owner, guest, option);
  }
  // Changes whenever the list changes, and no two executors share one: an unchanged stamp means
  // the list is as it was when the stamp was read.
  uint64_t Stamp() const { return m_stamp; }

 private:
  struct Entry {
    std::shared_ptr<TalentData> data;
    // The timing it acts at (TalentData::ActsAt): a run takes up only the entries of its timing.
    TalentDefine::ActivateTiming actsAt = TalentDefine::ActivateTiming::None;
  };
  std::vector<Entry> m_entries;
  bool m_oneOff = false;
  // One bit per timing of the entries: a run of a timing no entry acts at ends here. With the
  // stamp last, in the executor's last 16 bytes, which are all the per-tick checks read: a holder
  // puts them at a line's start and the list on the line before.
  uint64_t m_actsAtBits = 0;
  uint64_t m_stamp = NextStamp();
  void UpdateActsAtBits();
  void RunEntries(TalentDefine::ActivateTiming timing, BattleObject* owner, BattleObject* guest, TalentOption* option);
  static uint64_t NextStamp();
  // A timing past the bits takes them all, so that a run of it is never turned away by them.
  static constexpr uint64_t TimingBit(TalentDefine::ActivateTiming timing) {
    const auto bit = static_cast<unsigned>(timing);
    return bit < 64 ? uint64_t{1} << bit : ~uint64_t{0};
  }
};
