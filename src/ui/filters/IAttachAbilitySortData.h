#pragma once

#include <cstdint>
#include <optional>

class cAttachAbilityData;

// A list entry that stands for one sub-skill: the sub-skill filters read its master row and, where
// the entry counts them, how many copies the player has.
class IAttachAbilitySortData {
 public:
  virtual ~IAttachAbilitySortData() = default;
  // None when the entry has no sub-skill.
  virtual const cAttachAbilityData* AttachAbilityRow() const = 0;
  // The copies the player has in all; none when the entry does not count them.
  virtual std::optional<std::int64_t> TotalPossessed() const { return std::nullopt; }
};
