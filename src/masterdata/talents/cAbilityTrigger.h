#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/RecordFields.h"

// Whose state a condition row tests; the talent engine's condition list names it Target.
enum class InvokingConditionTarget : int { None = 0, Default = 1, SummonPoint = 2, Max = 3 };

// One trigger condition of a talent: a kind, numbers to compare with and option words.
class cAbilityTrigger {
 public:
  static constexpr const char* kInversion = "!";
  static constexpr const char* kGreater = ">";
  static constexpr const char* kGreaterOrEqual = ">=";
  static constexpr const char* kLess = "<";
  static constexpr const char* kLessOrEqual = "<=";
  static constexpr const char* kOr = "|";
  static constexpr const char* kMod = "%";

  struct ParsedOptions {
    bool isInversion = false;
    bool isGreater = false;
    bool isGreaterOrEqual = false;
    bool isLess = false;
    bool isLessOrEqual = false;
    bool isOr = false;
    bool isMod = false;
    int modValue = -1;
    int orValue = -1;
  };

  int type = 0;  // the condition kind of the talent engine
  std::vector<int> num;
  std::vector<std::string> option;
  InvokingConditionTarget target = InvokingConditionTarget::Default;
  std::vector<int> targetNum;

  static ParsedOptions CreateParsedOptions(const std::vector<std::string>& option);
  const ParsedOptions& GetParsedOptions() const;
  int GetDistinctionNumber() const { return GetParsedOptions().orValue; }
  bool CheckNumbers(int target) const { return CheckNumbers(&target, 1); }
  bool CheckNumbers(const std::vector<int>& targets) const { return CheckNumbers(targets.data(), targets.size()); }
  bool CheckNumbers(const int* targets, std::size_t count) const;
  bool CheckBoolean(bool target) const;

 private:
  mutable std::optional<ParsedOptions> m_parsed;
};
ENGINE_JSON_FIELDS(cAbilityTrigger, type, num, option, target, targetNum)
