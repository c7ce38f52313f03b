#pragma once

#include <memory>
#include <string>

#include "account/units/talents/AbilityStatistics.h"
#include "masterdata/talents/cAbilityDataTable.h"

class CharacterDataBase;

// An ability of a character as the data model needs it: its row, name and text, and the talent
// counts it feeds. The battle's talents build on this; here it carries no effect of its own.
class Ability {
 public:
  // owner is not owned; it is the character whose ability this is (none for a preview).
  Ability(const cAbilityData& data, const CharacterDataBase* owner) : m_name(data.name), m_data(data), m_owner(owner) {}

  // The text for that character.
  std::string GetText(const CharacterDataBase* /*characterData*/) const { return m_data.text; }
  // Talent i counts into GetOrCreateTalentStatistics(i); none attaches nothing.
  void SetStatistics(std::shared_ptr<AbilityStatistics> statistics);

  const cAbilityData& Data() const { return m_data; }
  const CharacterDataBase* Owner() const { return m_owner; }
  const std::shared_ptr<AbilityStatistics>& Statistics() const { return m_statistics; }

  std::string m_name;

 private:
  cAbilityData m_data;
  const CharacterDataBase* m_owner = nullptr;
  std::shared_ptr<AbilityStatistics> m_statistics;
};
