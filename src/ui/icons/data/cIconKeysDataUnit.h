#pragma once

#include <memory>

#include "ui/icons/data/cIconKeysData.h"

class CharacterDataBase;
class UserData;
struct cUnitCard;

// A unit, bom or token as an icon. Id is what the creator passes: an inventory id in owned-unit
// lists, elsewhere a card id or a list position.
class cIconKeysDataUnit : public cIconKeysData {
 public:
  cIconKeysDataUnit(eIconType iconType, std::shared_ptr<CharacterDataBase> unitData, int id);

  int Id = 0;
  std::shared_ptr<CharacterDataBase> UnitData;

  std::string BackPath() const override;
  std::string IconPath() const override;
  std::string IconOriginPath() const override;
  std::string FramePath() const override;
  std::string EffectPath() const override { return ""; }
  std::string IconName() const override;
  int RarityId() const override;
  std::string GetIconName() const override;
  // Counted by the unit's card id; Id is an inventory id in owned-unit lists.
  std::int64_t GetPossNum() const override;
  std::int64_t GetMaxPossNum() const override { return 5; }
  std::string GetText() const override;
  bool Equals(const cIconKeysData* data) const override;
  SortKey GetComparison(eSortType sortType) const override;
  using cIconKeysData::GetComparison;
  // Only the unit presentations are taken.
  void ChangeIconType(eIconType type) override;

  virtual bool IsBomUnitIcon() const;
  virtual std::shared_ptr<const cUnitCard> UnitCard() const;

  bool IsUnit() const override;
  bool IsBom() const override { return IsBomUnitIcon(); }
  int GetUnitId() const override;

  // The mirror's new-face mark of this unit: by Id and the unit's object type (the unit list when
  // the key has no unit data). HaveSeenFace clears it and says whether it was set.
  bool IsNewface(const UserData& user) const;
  bool HaveSeenFace(UserData& user) const;

};
