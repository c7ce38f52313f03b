#pragma once

#include "ui/icons/data/cIconKeysData.h"

// The blank first entry of a selection list, with which the selection is removed.
class cIconKeysDataPlane : public cIconKeysData {
 public:
  explicit cIconKeysDataPlane(eIconType iconType) : cIconKeysData(iconType) {}

  std::string BackPath() const override { return ""; }
  std::string IconPath() const override { return ""; }
  std::string FramePath() const override { return ""; }
  std::string EffectPath() const override { return ""; }
  std::string IconName() const override { return ""; }
  int RarityId() const override { return 0; }
  std::string GetIconName() const override { return ""; }
  std::int64_t GetPossNum() const override { return 1; }
  std::int64_t GetMaxPossNum() const override { return 1; }
  std::string GetText() const override { return ""; }
  // Never equal, not even to itself.
  bool Equals(const cIconKeysData*) const override { return false; }
  SortKey GetComparison(eSortType) const override { return SortKey{std::int64_t{0}}; }
  using cIconKeysData::GetComparison;
};
