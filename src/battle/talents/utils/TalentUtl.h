#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "masterdata/talents/cAbilityTalent.h"

class Talent;
class TalentData;

// Over a set of talents: the resource indexes their actions need loaded before the battle, and
// the extra talents an action can hand out.
class TalentUtl {
 public:
  using TalentList = std::vector<std::shared_ptr<Talent>>;
  using IndexSelector = std::function<int(const Talent&)>;
  using IndexesSelector = std::function<std::vector<int>(const Talent&)>;

  // A new talent for each row, each built with maximum parameter rate paramRate.
  static TalentList GetExtraTalents(const std::vector<cAbilityTalent>* extras, float paramRate);

  // Each talent's single index, in order, values above 0, duplicates kept.
  static std::vector<int> GetExtraIndexes(const TalentList& talents, const IndexSelector& getExtraIndex);
  // The union of each talent's indexes: values above 0, no duplicates, in first-seen order.
  static std::vector<int> GetExtraIndexes(const TalentList& talents, const IndexesSelector& getExtraIndex);
  // The union of both selectors over talents, then over secondTalents when given.
  static std::vector<int> GetExtraIndexes(const TalentList& talents, const TalentList* secondTalents,
                                          const IndexesSelector& getExtraOwnerIndexes,
                                          const IndexesSelector& getExtraOtherIndexes);
  static std::vector<int> GetExtraIndexes(const TalentList& talents, const TalentList* secondTalents,
                                          const IndexSelector& getExtraOwnerIndex,
                                          const IndexesSelector& getExtraOtherIndexes);
  // Adds to the set every value above 0 the selector gives for each talent; nothing without a set.
  static void AddExtraIndexes(std::vector<int>* list, const TalentList& talents, const IndexesSelector& selector);

  // Selectors reading a talent's data; a talent without data gives none.
  static IndexSelector Selector(int (TalentData::*index)() const);
  static IndexesSelector Selector(std::vector<int> (TalentData::*indexes)() const);
};
