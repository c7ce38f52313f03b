#pragma once

#include <string>

#include "engine/json/RecordFields.h"
#include "ui/filters/ISearchContext.h"

class CharacterDataBase;

namespace Filter {

// A condition table asset: the key of the toggle made from it, its test, text and image.
class oConditionBase : public IFilterCondition {
 public:
  std::string m_key;

  const std::string& Key() const { return m_key; }
  // Empty for a text-only toggle.
  virtual std::string GetIconPath() const = 0;
  virtual std::string GetButtonMessage() const = 0;
};

// A condition on the unit behind an entry: a unit icon's unit data; no unit, no match.
class oCharacterConditionBase : public oConditionBase {
 public:
  bool IsMatch(const ISortData& data) const override;
  virtual bool IsMatch(const CharacterDataBase& data) const = 0;
};

}  // namespace Filter
