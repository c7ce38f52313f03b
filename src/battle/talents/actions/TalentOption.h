#pragma once

#include <array>
#include <bitset>
#include <map>
#include <optional>
#include <vector>

// The value table that travels with one activation: the raiser sets base values, actions add
// contributions, and the raiser folds them by the key's calc type.
class TalentOption {
 public:
  enum class ValueType : int {
    None = 0,
    SummonCost = 1,
    SortieCount = 2,
    Buff = 3,
    ShotCount = 4,
    ShotInterval = 5,
    HitType = 6,
    Avoidance = 7,
    Power = 8,
    Damage = 9,
    Comeback = 10,
    TreatedEvacuate = 11,
    EvacuateCost = 12,
    TimeShortening = 13,
    Gold = 14,
    PlayerExp = 15,
    DeleteDamageField = 16,
    AwakeReflect = 17,
    Result = 18,
    IgnoreAvoidance = 19,
    TouchPos_X = 20,
    TouchPos_Y = 21,
    ForceExeTouchAreaMagni = 22,
    ImpermanentChangeSkillId = 23,
    Weather = 24,
    SummonPoint = 25,
    MissileAttack = 26,
    DisableReflect = 27,
    ReflectMissile = 28,
    IsIgnoreAbility = 29,
  };
  enum class CalcType : int { Rate = 0, Actual = 1, Fix = 2, Max = 3 };
  static constexpr int InvalidResultValue = -1;

  // How GetResult folds a key; none for keys that are only read.
  static std::optional<CalcType> CalcTypeTable(ValueType type);

  void Set(ValueType type, int value);
  int GetData(ValueType type) const;
  bool ContainsData(ValueType type) const;
  void AddList(ValueType type, int value);
  // The contributions in the order added; empty when there are none.
  const std::vector<int>& GetListData(ValueType type) const;
  // Base and contributions folded by the key's calc type; -1 without a base value or calc type.
  int GetResult(ValueType type) const;
  void Clear();

 private:
  // The named keys sit in place (one option is made per hit and per offer: no node per key);
  // any other number a row may carry goes to the maps.
  static constexpr int kNamedCount = static_cast<int>(ValueType::IsIgnoreAbility) + 1;
  static bool IsNamed(ValueType type) { return static_cast<unsigned>(type) < static_cast<unsigned>(kNamedCount); }
  const int* FindValue(ValueType type) const;

  std::bitset<kNamedCount> mHasValue;
  std::array<int, kNamedCount> mNamedValues{};
  std::array<std::vector<int>, kNamedCount> mNamedLists;
  std::map<ValueType, int> mValues;
  std::map<ValueType, std::vector<int>> mListValues;
};
