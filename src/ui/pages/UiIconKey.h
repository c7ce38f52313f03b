#pragma once

#include <cstdint>
#include <string>

// What a window needs of an icon's key data; every cIconKeysData kind answers it.
class UiIconKey {
 public:
  virtual ~UiIconKey() = default;
  virtual std::string GetIconName() const = 0;
  virtual std::int64_t GetTotalPossNum() const { return 0; }
  virtual bool HasPossCountConcept() const { return true; }
  virtual std::string GetText() const { return ""; }
  // A wallet key whose wallet is of the category "instant" (its held count has no meaning).
  virtual bool IsInstantWallet() const { return false; }
  // A unit key of a unit icon type; IsBom when the unit's object type has the bom flag.
  virtual bool IsUnit() const { return false; }
  virtual bool IsBom() const { return false; }
  virtual int GetUnitId() const { return 0; }
  // An attachable-ability key whose ability exists and allows a status view.
  virtual bool CanNpcStatusView() const { return false; }
};