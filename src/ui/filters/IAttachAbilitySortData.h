#pragma once

struct cAttachAbilityData;

// A list entry of a screen other than the attach dialog that stands for one sub-skill: the
// sub-skill filters read its master row.
class IAttachAbilitySortData {
 public:
  virtual ~IAttachAbilitySortData() = default;
  // None when the entry has no sub-skill.
  virtual const cAttachAbilityData* AttachAbilityRow() const = 0;
};
