/*
 * Turns lists of talents into lists of resource indexes, and rows into new talents. A selector is
 * a function that reads one or more indexes from a talent, either handed in by the caller or built
 * by Selector from a TalentData member function. The set-building overloads all end in
 * AddExtraIndexes, which appends to one shared vector, so earlier passes decide the order. The
 * single-index overload without a second list keeps its own loop, because it must not merge equal
 * values.
 */
#include "battle/talents/utils/TalentUtl.h"

#include <algorithm>

#include "battle/talents/lifecycle/Talent.h"
#include "battle/talents/lifecycle/TalentData.h"

namespace {

void AddUnique(std::vector<int>& set, int value) {
  // The linear search keeps first-seen order, which a sorted or hashed set would lose.
  if (value > 0 && std::find(set.begin(), set.end(), value) == set.end()) set.push_back(value);
}

}  // namespace

TalentUtl::TalentList TalentUtl::GetExtraTalents(const std::vector<cAbilityTalent>* extras, float paramRate) {
  TalentList talents;
  if (extras == nullptr) return talents;
  for (const cAbilityTalent& row : *extras) talents.push_back(std::make_shared<Talent>(row, -1, paramRate));
  return talents;
}

std::vector<int> TalentUtl::GetExtraIndexes(const TalentList& talents, const IndexSelector& getExtraIndex) {
  std::vector<int> out;
  for (const auto& talent : talents) {
    if (talent == nullptr) continue;
    const int index = getExtraIndex(*talent);
    if (index > 0) out.push_back(index);
  }
  return out;
}

std::vector<int> TalentUtl::GetExtraIndexes(const TalentList& talents, const IndexesSelector& getExtraIndex) {
  std::vector<int> out;
  AddExtraIndexes(&out, talents, getExtraIndex);
  return out;
}

std::vector<int> TalentUtl::GetExtraIndexes(const TalentList& talents, const TalentList* secondTalents,
                                            const IndexesSelector& getExtraOwnerIndexes,
                                            const IndexesSelector& getExtraOtherIndexes) {
  std::vector<int> out;
  AddExtraIndexes(&out, talents, getExtraOwnerIndexes);
  // Each selector runs over the whole list before the next one starts, so the result is grouped by
  // selector, not by talent.
  AddExtraIndexes(&out, talents, getExtraOtherIndexes);
  if (secondTalents != nullptr) {
    AddExtraIndexes(&out, *secondTalents, getExtraOwnerIndexes);
    AddExtraIndexes(&out, *secondTalents, getExtraOtherIndexes);
  }
  return out;
}

std::vector<int> TalentUtl::GetExtraIndexes(const TalentList& talents, const TalentList* secondTalents,
                                            const IndexSelector& getExtraOwnerIndex,
                                            const IndexesSelector& getExtraOtherIndexes) {
  // Wraps the single index as a one-element array. An index of 0 or below needs no test here,
  // since AddUnique drops it. The reference capture holds because the wrapper is used only within
  // this call.
  const IndexesSelector single = [&getExtraOwnerIndex](const Talent& t) { return std::vector<int>{getExtraOwnerIndex(t)}; };
  return GetExtraIndexes(talents, secondTalents, single, getExtraOtherIndexes);
}

void TalentUtl::AddExtraIndexes(std::vector<int>* list, const TalentList& talents, const IndexesSelector& selector) {
  if (list == nullptr) return;
  for (const auto& talent : talents) {
    if (talent == nullptr) continue;
    for (int value : selector(*talent)) AddUnique(*list, value);
  }
}

TalentUtl::IndexSelector TalentUtl::Selector(int (TalentData::*index)() const) {
  return [index](const Talent& talent) {
    const auto& data = talent.GetTalentData();
    // The -1 is filtered out with the other values that are not above 0.
    return data != nullptr ? ((*data).*index)() : -1;
  };
}

TalentUtl::IndexesSelector TalentUtl::Selector(std::vector<int> (TalentData::*indexes)() const) {
  return [indexes](const Talent& talent) {
    const auto& data = talent.GetTalentData();
    return data != nullptr ? ((*data).*indexes)() : std::vector<int>{};
  };
}
