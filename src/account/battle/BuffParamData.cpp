/*
 * Collects the parameter buffs of one holder and works out the resulting stat values. SetParamBuff
 * filters a buff and queues a write; Settle later plays the queued writes into the grids, when
 * Cell, HasContents or KeepContents needs them. Clear begins a new round and keeps the last
 * round's records, so that effects and fly texts are queued just for buffs that were not there
 * before. CalcTouchedParamNum reads the grids as they stand, so they must be settled before it is
 * called. The effect and fly text getters hand over what has queued up and empty the queue.
 */
#include "account/battle/BuffParamData.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdint>
#include <limits>

#include "account/units/CharacterDataBase.h"
#include "masterdata/messages/cMessageExpand.h"

namespace {

using Target = BuffParamData::BuffTarget;
using Timing = BuffParamData::BuffTiming;
using Kind = BuffParamData::BuffType;
using Ref = BuffParamData::ReferenceType;

// 32-bit arithmetic that wraps as the game's integer rules do, without undefined behaviour.
int Wrap(int64_t v) { return static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }
// The operands are widened before multiplying, so the product is exact until Wrap keeps its low 32
// bits: 65536 * 65536 gives 0.
int Mul(int a, int b) { return Wrap(int64_t{a} * int64_t{b}); }
int Add(int a, int b) { return Wrap(int64_t{a} + int64_t{b}); }
int Sub(int a, int b) { return Wrap(int64_t{a} - int64_t{b}); }
// Truncating division; int min / -1 wraps, and a zero divisor gives 0.
int Div(int a, int b) {
  if (b == 0) return 0;
  return Wrap(int64_t{a} / int64_t{b});
}

// Guards the array index made from the target; Max is one past the last valid value.
bool ValidTarget(Target t) { return static_cast<int>(t) >= 0 && t < Target::Max; }
bool ValidTiming(Timing t) { return static_cast<int>(t) >= 0 && t < Timing::Max; }
std::size_t I(Target t) { return static_cast<std::size_t>(t); }
std::size_t I(Timing t) { return static_cast<std::size_t>(t); }

}  // namespace

// A text of its own takes precedence; otherwise the message table is asked at the time of the
// call.
std::string BuffParamData::BuffTextData::MessageText() const {
  if (!mText.empty()) return mText;
  return cMessageExpand::GetMessage(mMessage).message();
}

namespace {

// Never given twice in a process: kept contents bearing a ledger's stamp were taken from those very
// grids, whatever ledger lies at that address now.
uint64_t NextStamp() {
  static std::atomic<uint64_t> stamps{0};
  // Relaxed order is enough because the number only has to be unique. The first stamp is 1.
  return stamps.fetch_add(1, std::memory_order_relaxed) + 1;
}

}  // namespace

BuffParamData::BuffParamData() {
  // Marks all targets as touched so that the first reset fills every grid with the empty values.
  // The shift needs kTargetCount to be below 64.
  mTouchedTargets = (uint64_t{1} << kTargetCount) - 1;
  ResetGrids();
  mStamp = NextStamp();
}

void BuffParamData::ResetGrids() const {
  // The fixed layer needs a marker instead of 0, because CalcTouchedParamNum takes anything other
  // than FixedDefaultValue there as a fixed result.
  static constexpr TargetCells kEmpty = [] {
    TargetCells cells{};
    for (int timing = 0; timing < kTimingCount; ++timing)
      cells.At(Layer::Fixed, static_cast<Timing>(timing)) = FixedDefaultValue;
    return cells;
  }();
  // Each step clears the lowest set bit after countr_zero has given its index: a mask of binary
  // 1010 visits targets 1 and 3.
  for (uint64_t touched = mTouchedTargets; touched != 0; touched &= touched - 1) {
    mCells[static_cast<std::size_t>(std::countr_zero(touched))] = kEmpty;
  }
  mTouchedTargets = 0;
}

void BuffParamData::Settle() const {
  // Lowered before the early return, since unchanged writes also leave the grids up to date.
  mUnsettled = false;
  // Most fills write what the one before wrote: the grids hold it already.
  if (mWrites.IsSettled()) return;
  ResetGrids();
  mWrites.ForEach([this](const Write& write) {
    mTouchedTargets |= uint64_t{1} << write.Target;
    int& cell = mCells[write.Target].Cells[write.Cell];
    // Values 20 and 30 for one cell leave 30 under Max and 50 under Add. Under Set the later write
    // stays, so the order of the writes matters.
    switch (write.How) {
      case Combine::Max:
        if (write.Value >= cell) cell = write.Value;
        break;
      case Combine::Set: cell = write.Value; break;
      case Combine::Add: cell = Add(cell, write.Value); break;
    }
  });
  mWrites.MarkSettled();
  // The grids were rebuilt, so contents kept under the old stamp now have to be compared cell by
  // cell.
  mStamp = NextStamp();
}

// Starts a new round. The grids keep their old values until the next Settle, and effect ids and
// fly texts not yet fetched stay queued.
void BuffParamData::Clear() {
  mWrites.Restart();
  mUnsettled = true;
  // The lists trade roles and keep their capacity.
  mNowRecords ^= 1u;
  // After the switch this is the list from two rounds ago; the round just ended is now the old one
  // that SetParamBuff consults.
  NowRecords().Clear();
  mAuraEffectData.reset();
  mFixedDamage.reset();
}

// Fixed has one layer whatever the sign. Layer::Count means that the type has no layer, and
// callers must test for it before they index.
BuffParamData::Layer BuffParamData::LayerOf(BuffType buffType, bool isPlus) {
  switch (buffType) {
    case BuffType::Rate: return isPlus ? Layer::PlusRate : Layer::MinusRate;
    case BuffType::Actual: return isPlus ? Layer::PlusActual : Layer::MinusActual;
    case BuffType::Fixed: return Layer::Fixed;
    default: return Layer::Count;
  }
}

// Null means an unknown type, target or timing. The address stays the same, but a later Settle may
// change the value behind it.
const int* BuffParamData::Cell(BuffType buffType, bool isPlus, BuffTarget buffTarget, BuffTiming timing) const {
  const Layer layer = LayerOf(buffType, isPlus);
  if (layer == Layer::Count || !ValidTarget(buffTarget) || !ValidTiming(timing)) return nullptr;
  if (mUnsettled) Settle();
  // A target's cells lie layer by layer with kTimingCount cells in each, so layer 2 with timing 1
  // is cell 2 * kTimingCount + 1.
  return &mCells[I(buffTarget)].Cells[static_cast<std::size_t>(layer) * kTimingCount + I(timing)];
}

// Compares from cheap to costly: equal stamps prove equality, unequal masks are answered as a
// difference, and the cells are read only after that.
bool BuffParamData::HasContents(const Contents& contents) const {
  if (mUnsettled) Settle();
  if (!contents.mKept) return false;
  if (contents.mStamp == mStamp) return true;
  if (contents.mTouchedTargets != mTouchedTargets) return false;
  // A target outside the mask holds the empty values in every layer: only written targets differ.
  const int* kept = contents.Cells();
  // Kept cells are packed in rising target order, so this walk must match the one in KeepContents.
  for (uint64_t touched = mTouchedTargets; touched != 0; touched &= touched - 1) {
    const auto& cells = mCells[static_cast<std::size_t>(std::countr_zero(touched))].Cells;
    if (!std::equal(cells.begin(), cells.end(), kept)) return false;
    kept += kCellsPerTarget;
  }
  return true;
}

// Gives hints to the cache and changes no result. The pass with follow reads this object's own
// fields to find further addresses, so it gains from an earlier pass without follow that brought
// those fields in.
void BuffParamData::Prefetch(bool follow) const {
  if (!follow) {
    // The ledger's own lines up to the grids, which are read only once the writes changed.
    const char* at = reinterpret_cast<const char*>(this);
    const char* const end = reinterpret_cast<const char*>(&mCells);
    // The second argument asks for the line with a write in mind, as filling the ledger changes
    // these fields.
    for (; at < end; at += 64) __builtin_prefetch(at, 1);
    return;
  }
  for (const RecordList& records : mRecords) {
    if (records.HasMore()) __builtin_prefetch(records.MoreData());
  }
  PrefetchResistance(true);
}

void BuffParamData::PrefetchResistance(bool follow) const {
  if (!follow) {
    __builtin_prefetch(&mResistanceSeen);
    return;
  }
  // A spawn or death anywhere moves the revision, and the last resistance asked is read again:
  // mostly the same one (a stale address only brings a line in).
  if (mResistanceSeen != nullptr && CharacterStatusResistance::Revision() != mResistanceRevision) {
    const char* resistance = reinterpret_cast<const char*>(mResistanceSeen);
    __builtin_prefetch(resistance);
    // The last byte is fetched too, because the object may reach into another cache line.
    __builtin_prefetch(resistance + sizeof(CharacterStatusResistance) - 1);
  }
}

void BuffParamData::KeepContents(Contents& contents) const {
  // Settled first, so that the stamp, the mask and the cells copied below describe the same state.
  if (mUnsettled) Settle();
  contents.mKept = true;
  contents.mStamp = mStamp;
  contents.mTouchedTargets = mTouchedTargets;
  // Only touched targets are stored: three of them take 3 * kCellsPerTarget cells, which go to the
  // vector when the inline room is too small.
  contents.mCellCount = static_cast<std::size_t>(std::popcount(mTouchedTargets)) * kCellsPerTarget;
  contents.mMoreCells.clear();
  int* kept = contents.mInlineCells.data();
  if (contents.mCellCount > Contents::kInlineCells) {
    contents.mMoreCells.resize(contents.mCellCount);
    kept = contents.mMoreCells.data();
  }
  for (uint64_t touched = mTouchedTargets; touched != 0; touched &= touched - 1) {
    const auto& cells = mCells[static_cast<std::size_t>(std::countr_zero(touched))].Cells;
    kept = std::copy(cells.begin(), cells.end(), kept);
  }
}

// All refusals come before the first change to the queues, so a refused buff leaves no write,
// effect, text or record and can be offered again in the same round.
void BuffParamData::SetParamBuff(const void* buff, const BuffData& buffData, const Params& buffParams,
                                 const IBuffOwner* owner, const CharacterStatusResistance* statusResistance) {
  const Target target = buffData.BuffTarget;
  if (!ValidTarget(target) || !ValidTiming(buffParams.Timing)) return;
  // A buff is known by its address and counts once per round, however often it is offered.
  if (NowRecords().Contains(buff)) return;
  // The resistance is only read for a change it could hold off.
  if (statusResistance != nullptr && IsResistible(buffData) &&
      (FullyResistedTargets(statusResistance) >> I(target) & 1u) != 0) {
    // Full resistance drops the buff here; partial resistance is applied as a percentage in
    // CalcTouchedParamNum.
    return;
  }
  const Layer layer = LayerOf(buffData.BuffType, buffData.IsPlus);
  if (layer == Layer::Count) return;

  // The Max test has to come first: a fixed PoisonDamage keeps the largest value, while other
  // fixed buffs replace one another. Rates on MoveSpeed, AttackSpeed and HitRate also keep the
  // largest, and the remaining buffs add up.
  const Combine how = IsMaxType(buffData.BuffType, target)   ? Combine::Max
                      : buffData.BuffType == BuffType::Fixed ? Combine::Set
                                                             : Combine::Add;
  const std::size_t cell = static_cast<std::size_t>(layer) * kTimingCount + I(buffParams.Timing);
  // Only the value is kept: the buff's record is not read again. Most buffs refer to nothing and
  // give their parameter as it is.
  int value = buffParams.Param;
  if (buffParams.ReferenceType != ReferenceType::None) {
    // Worked out now and stored as a plain number, so a later change in the giver's stats has no
    // effect until the buff is set again in another round.
    value = CalcReferenceValue({buffData.IsPlus, target, buffParams.Timing, buffData.BuffType, buffParams.Param,
                                buffParams.ReferenceType, buffParams.ReferenceParam, owner});
  }
  mWrites.Add({static_cast<uint16_t>(target), static_cast<uint8_t>(cell), how, value});
  mUnsettled = true;

  // A buff carried over from the last round still writes its value but does not raise its effect
  // or text again.
  if (!OldRecords().Contains(buff)) {
    if (buffParams.EffectId > 0 &&
        std::find(mEffectIds.begin(), mEffectIds.end(), buffParams.EffectId) == mEffectIds.end()) {
      mEffectIds.push_back(buffParams.EffectId);
    }
    if (buffParams.FlyText > 0) {
      const ChangeType change = buffData.BuffType == BuffType::Fixed ? ChangeType::Fixed
                                : buffData.IsPlus                    ? ChangeType::Plus
                                                                     : ChangeType::Minus;
      const int key = CalcBuffTextIndex(target, change);
      // The key joins target and direction, so several buffs that raise the same stat queue one
      // text.
      if (std::find(mFlyTextIndices.begin(), mFlyTextIndices.end(), key) == mFlyTextIndices.end()) {
        // A buffed object names a few texts at once: room for them with the first.
        if (mFlyTextIndices.capacity() == 0) mFlyTextIndices.reserve(4);
        mFlyTextIndices.push_back(key);
      }
    }
  }
  NowRecords().Add(buff);
}

// Remembers the mask for the last resistance asked. Address and revision must both match, since
// the same address can hold changed values or a new object.
uint64_t BuffParamData::FullyResistedTargets(const CharacterStatusResistance* resistance) {
  if (resistance == nullptr) return 0;
  const uint64_t revision = CharacterStatusResistance::Revision();
  if (resistance != mResistanceSeen || revision != mResistanceRevision) {
    mResistanceSeen = resistance;
    mResistanceRevision = revision;
    mFullyResistedTargets = resistance->MaxBuffTargets();
  }
  return mFullyResistedTargets;
}

// The result is base * m / 100 + s, held within the target's limits. With base 200, a Normal rate
// of +20 and actual of +5, and a Map rate of -10, m goes from 100 to 120 to 108 and s is 5, which
// gives 216 + 5 = 221.
int BuffParamData::CalcTouchedParamNum(int baseNum, BuffTarget buffTarget, const CharacterStatusResistance* resistance,
                                       CharacterStatusResistance::Type resistanceType, bool useStatus) const {
  if (!ValidTarget(buffTarget)) return 0;
  const TargetCells& cells = mCells[I(buffTarget)];
  const auto [lower, upper] = ParamLimits(buffTarget);
  // The first of these timings that has a fixed value decides, and rates, actual values,
  // resistance and limits are then skipped.
  for (Timing layer : {Timing::Normal, Timing::Map, Timing::Prayer, Timing::Extra}) {
    const int fixed = cells.At(Layer::Fixed, layer);
    if (fixed != FixedDefaultValue) return fixed;
  }
  // Returned as it is, because the clamp at the end would otherwise raise a negative base to the
  // lower limit.
  if (baseNum < 0 && lower >= 0) return baseNum;

  const Timing status = Timing::Status;
  int m = 100;
  int s = 0;
  for (Timing layer : {Timing::Normal, Timing::Map, Timing::Prayer, Timing::Extra}) {
    int pr = cells.At(Layer::PlusRate, layer);
    int mr = cells.At(Layer::MinusRate, layer);
    int pa = cells.At(Layer::PlusActual, layer);
    int ma = cells.At(Layer::MinusActual, layer);
    // Status buffs have no step of their own but join the Normal one. Rates of 20 and 30 count as
    // 30 for MoveSpeed and as 50 for Power; actual values are summed for both.
    if (layer == Timing::Normal && useStatus) {
      if (IsMaxRateTarget(buffTarget)) {
        pr = std::max(pr, cells.At(Layer::PlusRate, status));
        mr = std::max(mr, cells.At(Layer::MinusRate, status));
      } else {
        pr = Add(pr, cells.At(Layer::PlusRate, status));
        mr = Add(mr, cells.At(Layer::MinusRate, status));
      }
      pa = Add(pa, cells.At(Layer::PlusActual, status));
      ma = Add(ma, cells.At(Layer::MinusActual, status));
    }
    if (resistance != nullptr) {
      // The share of the buff that gets past the resistance: at 70, a minus of 50 shrinks to 35.
      // For opposite targets the plus side is reduced instead.
      const int through = Sub(CharacterStatusResistance::Max, resistance->Get(resistanceType));
      if (IsOppositeBuffTarget(buffTarget)) {
        pa = Div(Mul(through, pa), 100);
        pr = Div(Mul(through, pr), 100);
      } else {
        ma = Div(Mul(through, ma), 100);
        mr = Div(Mul(through, mr), 100);
      }
    }
    // Rates add up within a timing but multiply from one timing to the next, and each division
    // truncates.
    m = Div(Mul(m, Sub(Add(100, pr), mr)), 100);
    s = Sub(Add(s, pa), ma);
  }
  const int result = Add(s, Div(Mul(baseNum, m), 100));
  return std::clamp(result, lower, upper);
}

// Keeps the smallest damage since the last Clear: 50 followed by 30 gives 30, and a later 80
// changes nothing.
void BuffParamData::SetFixedDamage(int damage) {
  if (!mFixedDamage || damage < *mFixedDamage) mFixedDamage = damage;
}

bool BuffParamData::TryGetFixedDamage(int& damage) const {
  // Written even when there is none, as 0, so the returned flag is what tells a real 0 from no
  // fixed damage.
  damage = mFixedDamage.value_or(0);
  return mFixedDamage.has_value();
}

// Hands over the queued effect ids. The span points into a member list and holds until the next
// call, which reuses that list.
std::span<const int> BuffParamData::GetEffectList() {
  // Asked on every update, mostly with nothing new.
  if (mEffectIds.empty()) {
    mLentEffectIds.clear();
    return {};
  }
  // Swapped rather than moved out: both lists keep their room.
  mLentEffectIds.swap(mEffectIds);
  // After the swap this list holds the ids lent last time, which must go before new ones are
  // queued.
  mEffectIds.clear();
  return mLentEffectIds;
}

// Turns the queued keys into records and empties the queue. The returned span holds until the next
// call, which clears the records.
std::span<BuffParamData::FlyTextRecord> BuffParamData::GetFlyTextDataList(int animType) {
  mLentFlyTexts.clear();
  if (mFlyTextIndices.empty()) return {};
  const auto& table = BuffTextDataDictionary();
  mLentFlyTexts.reserve(mFlyTextIndices.size());
  for (int key : mFlyTextIndices) {
    const auto it = table.find(key);
    // Some changes have no text, such as a minus on CriticalMax; their keys are dropped with the
    // rest.
    if (it == table.end()) continue;
    mLentFlyTexts.push_back(
        {it->second.Type(), animType, FlyTextGiveType::Add, it->second.Buff(), it->second.MessageText()});
  }
  mFlyTextIndices.clear();
  return mLentFlyTexts;
}

bool BuffParamData::IsMaxType(BuffType type, BuffTarget buffTarget) {
  return (type == BuffType::Fixed && IsMaxFixedTarget(buffTarget)) ||
         (type == BuffType::Rate && IsMaxRateTarget(buffTarget));
}

bool BuffParamData::IsMaxRateTarget(BuffTarget buffTarget) {
  return buffTarget == Target::MoveSpeed || buffTarget == Target::AttackSpeed || buffTarget == Target::HitRate;
}

bool BuffParamData::IsMaxFixedTarget(BuffTarget buffTarget) {
  return buffTarget == Target::PoisonDamage || buffTarget == Target::ScratchDamage;
}

int BuffParamData::CalcBuffTextIndex(BuffTarget buffTarget, ChangeType changeType) {
  // Each target has four keys, so target 3 with change 2 gives 14. A change value of 4 or more
  // would run into the next target's keys.
  return static_cast<int>(changeType) + static_cast<int>(buffTarget) * 4;
}

int BuffParamData::CalcReferenceValue(const ParamData& paramData) {
  const int p = paramData.Param;
  const int r = paramData.ReferenceParam;
  const IBuffOwner* owner = paramData.Owner;
  // Most buffs refer to nothing: the giver's data is looked up only for those that refer to it.
  const auto ownerData = [owner]() -> const CharacterDataBase* { return owner != nullptr ? owner->Data() : nullptr; };
  // ReferenceParam is a flat amount and Param a percentage of the stat: a stat of 500 with 20
  // percent and a flat 10 gives 110. Without the giver's data the flat amount remains.
  const auto byDataStat = [&](int (CharacterDataBase::*stat)() const) {
    const CharacterDataBase* data = ownerData();
    return Add(r, Div(Mul(data != nullptr ? (data->*stat)() : 0, p), 100));
  };
  switch (paramData.ReferenceType) {
    case Ref::Life: return byDataStat(&CharacterDataBase::Life);
    case Ref::Power: return byDataStat(&CharacterDataBase::Power);
    case Ref::Defense: return byDataStat(&CharacterDataBase::Defense);
    case Ref::CurrentLife: return CalcValueByValue(paramData, owner != nullptr ? owner->CurrentLife() : 0);
    case Ref::CurrentPower: return CalcValueByValue(paramData, owner != nullptr ? owner->CurrentPower() : 0);
    case Ref::CurrentDefense: return CalcValueByValue(paramData, owner != nullptr ? owner->CurrentDefense() : 0);
    case Ref::ExistenceTime:
    case Ref::GivenDamage:
    case Ref::TakenDamage:
    case Ref::GivenHealing:
    case Ref::TakenHealing:
    case Ref::SkillCount: {
      // Stays 0 without the giver's data, which makes the value 0 for a positive ReferenceParam.
      int c = 0;
      if (const CharacterDataBase* data = ownerData()) {
        const auto& st = *data->Statistics();
        switch (paramData.ReferenceType) {
          case Ref::ExistenceTime: c = st.ExistenceTime(); break;
          case Ref::GivenDamage: c = st.GivenDamage; break;
          case Ref::TakenDamage: c = st.TakenDamage; break;
          case Ref::GivenHealing: c = st.GivenHealing; break;
          case Ref::TakenHealing: c = st.TakenHealing; break;
          default: c = st.SkillCount; break;
        }
      }
      return CalcValueByTotal(paramData, c);
    }
    // A missing giver counts as having full life.
    case Ref::HPRate: return CalcValueByRate(paramData, owner != nullptr ? owner->LifePercent() : 100);
    default: return p;
  }
}

int BuffParamData::CalcValueByValue(const ParamData& paramData, int referenceValue) {
  return Add(paramData.ReferenceParam, Div(Mul(referenceValue, paramData.Param), 100));
}

// Grows in proportion until the total reaches ReferenceParam and then stays at Param: with 50 and
// 200, a total of 100 gives 25, and 200 or more gives 50.
int BuffParamData::CalcValueByTotal(const ParamData& paramData, int referenceValue) {
  if (referenceValue < paramData.ReferenceParam) return Div(Mul(referenceValue, paramData.Param), paramData.ReferenceParam);
  return paramData.Param;
}

// Gives the full Param up to ReferenceParam percent and falls to 0 at 100: with 40 and 20, a life
// of 50 percent gives 40 * 50 / 80 = 25.
int BuffParamData::CalcValueByRate(const ParamData& paramData, int referenceValue) {
  if (referenceValue <= paramData.ReferenceParam) return paramData.Param;
  return Div(Mul(paramData.Param, Sub(100, referenceValue)), Sub(100, paramData.ReferenceParam));
}

const std::unordered_map<int, BuffParamData::BuffTextData>& BuffParamData::BuffTextDataDictionary() {
  // Built on first use and not freed, so it stays usable while other statics are being destroyed.
  static const auto* table = [] {
    auto* t = new std::unordered_map<int, BuffTextData>();
    const auto add = [t](Target target, ChangeType change, int message, FlyTextBuff kind) {
      (*t)[CalcBuffTextIndex(target, change)] = BuffTextData{static_cast<eMessage>(message), kind, FlyTextType::Default, {}};
    };
    // Eleven stats, each with plus, minus and fixed texts, on consecutive message keys from 537.
    const Target stats[] = {Target::Life,        Target::Power,       Target::Defense,        Target::MagicDefense,
                            Target::MoveSpeed,   Target::AttackSpeed, Target::AttackInterval, Target::AttackRange,
                            Target::AttackCount, Target::BlockNum,    Target::TargetNum};
    // Three keys per stat, in the order of the list: Life has 537 to 539 and TargetNum ends at
    // 569. Reordering the list would give stats the wrong texts.
    int message = 537;
    for (Target s : stats) {
      // A longer interval is worse, so its plus text is the debuff one.
      const bool opposite = s == Target::AttackInterval;
      add(s, ChangeType::Plus, message++, opposite ? FlyTextBuff::Debuff : FlyTextBuff::Buff);
      add(s, ChangeType::Minus, message++, opposite ? FlyTextBuff::Buff : FlyTextBuff::Debuff);
      add(s, ChangeType::Fixed, message++, FlyTextBuff::Buff);
    }
    add(Target::RangeShape, ChangeType::Fixed, 570, FlyTextBuff::Buff);
    add(Target::Critical, ChangeType::Plus, 961, FlyTextBuff::Buff);
    add(Target::Critical, ChangeType::Minus, 962, FlyTextBuff::Debuff);
    add(Target::CriticalDamage, ChangeType::Plus, 963, FlyTextBuff::Buff);
    add(Target::CriticalDamage, ChangeType::Minus, 964, FlyTextBuff::Debuff);
    add(Target::CriticalMax, ChangeType::Plus, 965, FlyTextBuff::Buff);
    add(Target::CriticalDamageMax, ChangeType::Plus, 966, FlyTextBuff::Buff);
    add(Target::ClassActionPointUpRate, ChangeType::Plus, 1015, FlyTextBuff::Buff);
    return t;
  }();
  return *table;
}
