#pragma once

#include <algorithm>
#include <any>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "account/battle/IBuffOwner.h"
#include "account/units/CharacterStatusResistance.h"
#include "foundation/messages/eMessage.h"

// The per-character ledger of parameter buffs in battle. Cleared at the start of each tick; every
// buff that reaches the character records itself; the character then asks for buffed values.
// It also tells which buffs are new since the previous tick (effects and floating texts show
// once), keeps the smallest fixed damage, and holds one aura effect.
class BuffParamData {
 public:
  enum class BuffTarget : int {
    None = -1,
    Life = 0,
    Power = 1,
    Defense = 2,
    MagicDefense = 3,
    MoveSpeed = 4,
    AttackSpeed = 5,
    AttackInterval = 6,
    AttackRange = 7,
    AttackCount = 8,
    BlockNum = 9,
    TargetNum = 10,
    HealingLimit = 11,
    Hate = 12,
    FarHate = 13,
    SummonCost = 14,
    MoveCost = 15,
    RegenePoint = 16,
    Missile = 17,
    RangeShape = 18,
    TargetType = 19,
    HitType = 20,
    SkillFirstWaitRate = 21,
    NeedBlockNum = 22,
    AdditionalSummonType = 23,
    StunResistance = 24,
    PetrifactionResistance = 25,
    PoisonResistance = 26,
    BlowOffResistance = 27,
    KnockBackResistance = 28,
    StunTerminalResistance = 29,
    PetrifactionTerminalResistance = 30,
    PoisonDamageResistance = 31,
    BaseStatusResistance = 32,
    MoveSpeedResistance = 33,
    AttackSpeedResistance = 34,
    AttackIntervalResistance = 35,
    PoisonDamage = 36,
    KnockBackSpeed = 37,
    SortConfig = 38,
    AdditiveReflectRate = 39,
    Critical = 40,
    CriticalDamage = 41,
    CriticalMax = 42,
    CriticalDamageMax = 43,
    BurnResistance = 44,
    BurnDamage = 45,
    ScratchResistance = 46,
    ScratchDamage = 47,
    FrozenResistance = 48,
    ClassActionPointUpRate = 49,
    HitRate = 50,
    DarknessResistance = 51,
    Max = 52,
  };
  enum class BuffTiming : int { None = -1, Normal = 0, Map = 1, Prayer = 2, Extra = 3, Status = 4, Max = 5 };
  enum class BuffType : int { None = -1, Rate = 0, Actual = 1, Fixed = 2, Max = 3 };
  enum class ChangeType : int { None = 0, Plus = 1, Minus = 2, Fixed = 3, Max = 4 };
  enum class ReferenceType : int {
    None = 0,
    Life = 1,
    Power = 2,
    Defense = 3,
    CurrentLife = 11,
    CurrentPower = 12,
    CurrentDefense = 13,
    ExistenceTime = 100,
    GivenDamage = 101,
    TakenDamage = 102,
    GivenHealing = 103,
    TakenHealing = 104,
    SkillCount = 105,
    HPRate = 200,
  };
  // Floating-text kinds.
  enum class FlyTextBuff : int { Normal = 0, Buff = 1, Debuff = 2 };
  enum class FlyTextType : int { Default = 1 };
  enum class FlyTextGiveType : int { Add = 1 };

  static constexpr int kTargetCount = static_cast<int>(BuffTarget::Max);
  static constexpr int kTimingCount = static_cast<int>(BuffTiming::Max);
  static constexpr int FixedDefaultValue = INT32_MIN;

  // The values of one buff definition.
  struct Params {
    BuffTiming Timing = BuffTiming::Normal;
    int Param = 0;
    BuffParamData::ReferenceType ReferenceType = BuffParamData::ReferenceType::None;
    int ReferenceParam = 0;
    int EffectId = 0;
    int FlyText = 0;
  };
  // What a buff says about itself: the parameter, the kind and the direction.
  struct BuffData {
    BuffParamData::BuffTarget BuffTarget = BuffParamData::BuffTarget::None;
    BuffParamData::BuffType BuffType = BuffParamData::BuffType::None;
    bool IsPlus = true;
  };
  // One recorded buff.
  struct ParamData {
    bool IsPlus = true;
    BuffTarget Target = BuffTarget::None;
    BuffTiming Timing = BuffTiming::None;
    BuffType Type = BuffType::None;
    int Param = 0;
    BuffParamData::ReferenceType ReferenceType = BuffParamData::ReferenceType::None;
    int ReferenceParam = 0;
    const IBuffOwner* Owner = nullptr;
  };
  // One entry of the floating-text table.
  struct BuffTextData {
    eMessage mMessage = eMessage::NONE;
    FlyTextBuff mBuffTyep = FlyTextBuff::Buff;
    FlyTextType mType = FlyTextType::Default;
    std::string mText;
    // mText when set, else the message text of mMessage.
    std::string MessageText() const;
    FlyTextBuff Buff() const { return mBuffTyep; }
    FlyTextType Type() const { return mType; }
  };
  // One floating text to show.
  struct FlyTextRecord {
    FlyTextType Type = FlyTextType::Default;
    int AnimType = 0;
    FlyTextGiveType GiveType = FlyTextGiveType::Add;
    FlyTextBuff Buff = FlyTextBuff::Buff;
    std::string Text;
  };
  // The layers of one target, in this order in its cells.
  enum class Layer : int { PlusRate = 0, MinusRate = 1, PlusActual = 2, MinusActual = 3, Fixed = 4, Count = 5 };
  static constexpr int kLayerCount = static_cast<int>(Layer::Count);
  // A copy of what the grids hold, to tell whether a later fill came out the same: equal
  // contents give every target the same buffed value.
  class Contents {
   public:
    bool IsKept() const { return mKept; }

   private:
    friend class BuffParamData;
    // The grids' stamp when kept: while the grids still bear it they were not refilled since.
    uint64_t mStamp = 0;
    // The cells of this many written targets stay in the record itself: kept and compared on
    // every update, they need no list of their own for the few targets most fills write.
    static constexpr std::size_t kInlineCells = 4 * kLayerCount * kTimingCount;
    const int* Cells() const { return mCellCount <= kInlineCells ? mInlineCells.data() : mMoreCells.data(); }
    bool mKept = false;
    uint64_t mTouchedTargets = 0;
    // The cells of each written target (its layers in order), in target order: inline while they
    // fit, else in the list.
    std::size_t mCellCount = 0;
    std::vector<int> mMoreCells;
    std::array<int, kInlineCells> mInlineCells{};
  };

  BuffParamData();

  void Clear();
  // buff identifies the buff object (a buff records itself at most once per tick).
  void SetParamBuff(const void* buff, const BuffData& buffData, const Params& buffParams, const IBuffOwner* owner,
                    const CharacterStatusResistance* statusResistance);
  // The targets whose unfavourable buffs that resistance holds off in full, all SetParamBuff
  // reads of it (none without one): read again only once the record or any resistance changed.
  uint64_t FullyResistedTargets(const CharacterStatusResistance* resistance);
  // Whether a resistance can hold such a buff off: SetParamBuff reads the resistance only then.
  static bool IsResistible(const BuffData& buffData) {
    const bool unfavourable = IsOppositeBuffTarget(buffData.BuffTarget) ? buffData.IsPlus : !buffData.IsPlus;
    return unfavourable && CharacterStatusResistance::DebuffResistanceType(static_cast<int>(buffData.BuffTarget)) !=
                               CharacterStatusResistance::Type::None;
  }
  int CalcParamNum(int baseNum, BuffTarget buffTarget, const CharacterStatusResistance* resistance = nullptr,
                   CharacterStatusResistance::Type resistanceType = CharacterStatusResistance::Type::None,
                   bool useStatus = false) const {
    // Asked some forty times per character per tick, mostly of targets no buff wrote: that case
    // stays inline.
    if (mUnsettled) Settle();
    const auto t = static_cast<std::size_t>(buffTarget);
    if (t < static_cast<std::size_t>(kTargetCount) && !IsTouched(t)) return UntouchedParamNum(baseNum, buffTarget);
    return CalcTouchedParamNum(baseNum, buffTarget, resistance, resistanceType, useStatus);
  }
  void SetFixedDamage(int damage);
  bool TryGetFixedDamage(int& damage) const;
  // Both empty their set and lend what it held until their next call; empty when it was empty.
  // The lists are kept with their room: a new buff's effect or text allocates nothing.
  std::span<const int> GetEffectList();
  std::span<FlyTextRecord> GetFlyTextDataList(int animType);
  void SetAuraEffectData(std::any data) { mAuraEffectData = std::move(data); }
  const std::any& GetAuraEffectData() const { return mAuraEffectData; }
  // One recorded cell; none for a kind without a layer or a target or timing outside the table.
  const int* Cell(BuffType buffType, bool isPlus, BuffTarget buffTarget, BuffTiming timing) const;
  // Whether the grids hold exactly what was kept (never for contents not kept yet).
  bool HasContents(const Contents& contents) const;
  // Asks the cache for what a clear and refill reads (changes nothing): the ledger's own lines,
  // or with follow the key lists (own lines asked first).
  void Prefetch(bool follow) const;
  // Asks for what FullyResistedTargets reads: the ledger's line of the last resistance asked, or
  // with follow that resistance, once any resistance changed (own line asked first).
  void PrefetchResistance(bool follow) const;
  void KeepContents(Contents& contents) const;

  static bool IsMaxType(BuffType type, BuffTarget buffTarget);
  static bool IsMaxRateTarget(BuffTarget buffTarget);
  static bool IsMaxFixedTarget(BuffTarget buffTarget);
  static bool IsOppositeBuffTarget(BuffTarget buffTarget) { return buffTarget == BuffTarget::AttackInterval; }
  static int CalcBuffTextIndex(BuffTarget buffTarget, ChangeType changeType);
  static int CalcReferenceValue(const ParamData& paramData);
  static int CalcValueByValue(const ParamData& paramData, int referenceValue);
  static int CalcValueByTotal(const ParamData& paramData, int referenceValue);
  static int CalcValueByRate(const ParamData& paramData, int referenceValue);
  static const std::unordered_map<int, BuffTextData>& BuffTextDataDictionary();
  static constexpr std::pair<int, int> ParamLimits(BuffTarget buffTarget) {
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr int kMax = std::numeric_limits<int>::max();
    switch (buffTarget) {
      case BuffTarget::Hate:
      case BuffTarget::FarHate:
      case BuffTarget::RegenePoint: return {kMin, kMax};
      case BuffTarget::BurnResistance:
      case BuffTarget::ScratchResistance:
      case BuffTarget::FrozenResistance: return {kMin, CharacterStatusResistance::Max};
      case BuffTarget::KnockBackSpeed: return {kMin, 0};
      case BuffTarget::AdditiveReflectRate: return {0, 100};
      default: break;
    }
    if (buffTarget >= BuffTarget::StunResistance && buffTarget <= BuffTarget::AttackIntervalResistance) {
      return {kMin, CharacterStatusResistance::Max};
    }
    return {0, kMax};
  }

 private:
  // A target without buffs: every layer holds its empty value, so the sum gives the base (with
  // the same 32-bit wrap of base * 100 / 100).
  static int UntouchedParamNum(int baseNum, BuffTarget buffTarget) {
    const auto [lower, upper] = ParamLimits(buffTarget);
    if (baseNum < 0 && lower >= 0) return baseNum;
    const int scaled = static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(int64_t{baseNum} * 100)));
    return std::clamp(scaled / 100, lower, upper);
  }
  int CalcTouchedParamNum(int baseNum, BuffTarget buffTarget, const CharacterStatusResistance* resistance,
                          CharacterStatusResistance::Type resistanceType, bool useStatus) const;
  // The layer a buff of that kind and direction writes; Count for a kind without one.
  static Layer LayerOf(BuffType buffType, bool isPlus);
  void ResetGrids() const;
  // Brings the grids up to this fill's writes: they are written again only when the writes differ
  // from those they hold. Every read of the grids settles them first.
  void Settle() const;
  bool IsTouched(std::size_t target) const { return (mTouchedTargets >> target & 1u) != 0; }
  // A list whose first N entries stay in the ledger itself, so that a new character allocates
  // nothing for the few most hold and a search follows no pointer; the rest go to a vector.
  template <class T, std::size_t N>
  class InlineList {
   public:
    bool Contains(const T& value) const {
      const std::size_t inlineCount = std::min(mCount, N);
      for (std::size_t i = 0; i < inlineCount; ++i) {
        if (mInline[i] == value) return true;
      }
      return mCount > N && std::find(mMore.begin(), mMore.end(), value) != mMore.end();
    }
    void Add(const T& value) {
      if (mCount < N) {
        mInline[mCount] = value;
      } else {
        mMore.push_back(value);
      }
      ++mCount;
    }
    void Clear() {
      mCount = 0;
      mMore.clear();
    }
    template <class F>
    void ForEach(F&& f) const {
      const std::size_t inlineCount = std::min(mCount, N);
      for (std::size_t i = 0; i < inlineCount; ++i) f(mInline[i]);
      for (const T& value : mMore) f(value);
    }
    bool HasMore() const { return !mMore.empty(); }
    const T* MoreData() const { return mMore.data(); }

   private:
    std::size_t mCount = 0;
    std::array<T, N> mInline{};
    std::vector<T> mMore;
  };
  // The buffs recorded this tick and the previous one, only ever asked whether they hold a key.
  using RecordList = InlineList<const void*, 6>;

  // All layers of one target side by side: a written target's reset, refill, comparison and
  // reads touch its two lines rather than one line in each of five per-layer tables.
  static constexpr std::size_t kCellsPerTarget = static_cast<std::size_t>(kLayerCount * kTimingCount);
  struct alignas(64) TargetCells {
    std::array<int, kCellsPerTarget> Cells;
    constexpr int& At(Layer layer, BuffTiming timing) {
      return Cells[static_cast<std::size_t>(layer) * kTimingCount + static_cast<std::size_t>(timing)];
    }
    constexpr int At(Layer layer, BuffTiming timing) const {
      return Cells[static_cast<std::size_t>(layer) * kTimingCount + static_cast<std::size_t>(timing)];
    }
  };
  static_assert(sizeof(TargetCells) == 128);

  // One write of a fill: the cell of the target, how it is combined and the value. The grids are
  // a function of a fill's writes in their order.
  enum class Combine : uint8_t { Add, Max, Set };
  struct Write {
    uint16_t Target;
    uint8_t Cell;
    Combine How;
    int Value;
    bool operator==(const Write&) const = default;
  };
  // The writes of one fill, written over those of the fill the grids hold: each write is compared
  // with the one it replaces, so telling a fill that came out the same needs no second list.
  class WriteList {
   public:
    static constexpr std::size_t kInline = 8;
    // A new fill; the grids' writes stay in place until it writes over them.
    void Restart() { mCount = 0; }
    void Add(const Write& write) {
      Write* slot = nullptr;
      if (mCount < kInline) {
        slot = &mInline[mCount];
      } else if (const std::size_t more = mCount - kInline; more < mMore.size()) {
        slot = &mMore[more];
      } else {
        mMore.push_back(write);
      }
      // Past the grids' writes, or another write in the place of one of theirs.
      if (mCount >= mSettledCount || (slot != nullptr && !(*slot == write))) mDiffers = true;
      if (slot != nullptr) *slot = write;
      ++mCount;
    }
    // Whether this fill's writes are the grids' writes; once not, until the grids take them.
    bool IsSettled() const { return !mDiffers && mCount == mSettledCount; }
    void MarkSettled() {
      mSettledCount = mCount;
      mDiffers = false;
    }
    template <class F>
    void ForEach(F&& f) const {
      const std::size_t inlineCount = std::min<std::size_t>(mCount, kInline);
      for (std::size_t i = 0; i < inlineCount; ++i) f(mInline[i]);
      for (std::size_t i = kInline; i < mCount; ++i) f(mMore[i - kInline]);
    }

   private:
    uint32_t mCount = 0;
    uint32_t mSettledCount = 0;
    bool mDiffers = false;
    std::array<Write, kInline> mInline{};
    // Kept at its longest: a later fill writes over the entries in place.
    std::vector<Write> mMore;
  };

  // This fill's writes, and whether the grids may not hold them yet.
  mutable WriteList mWrites;
  mutable bool mUnsettled = false;
  // Which of the two record lists holds this tick's buffs; the other holds the previous tick's.
  uint8_t mNowRecords = 0;
  // One bit per target the grids' writes wrote: only those need resetting, and an untouched
  // target's value is its base value.
  mutable uint64_t mTouchedTargets = 0;
  static_assert(kTargetCount <= 64);
  std::array<RecordList, 2> mRecords;
  RecordList& NowRecords() { return mRecords[mNowRecords]; }
  const RecordList& NowRecords() const { return mRecords[mNowRecords]; }
  const RecordList& OldRecords() const { return mRecords[mNowRecords ^ 1u]; }
  std::optional<int> mFixedDamage;
  // The fully resisted targets of the last resistance asked, at the resistance revision they were
  // read at: the resistance itself is read again only once any resistance changed.
  const CharacterStatusResistance* mResistanceSeen = nullptr;
  uint64_t mResistanceRevision = 0;
  uint64_t mFullyResistedTargets = 0;
  std::vector<int> mEffectIds;
  std::vector<int> mLentEffectIds;
  std::vector<int> mFlyTextIndices;
  std::vector<FlyTextRecord> mLentFlyTexts;
  std::any mAuraEffectData;
  // A stamp no other filling of any ledger bears.
  mutable uint64_t mStamp = 0;
  mutable std::array<TargetCells, kTargetCount> mCells{};
};
