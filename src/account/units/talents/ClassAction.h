#pragma once

#include "account/units/talents/Skill.h"
#include "masterdata/talents/cClassActionDataTable.h"

// A class's point-charged action: a skill over a class-action row, which adds the point rules.
class ClassAction : public Skill {
 public:
  explicit ClassAction(const cClassActionData& data) : Skill(data), m_classActionData(data) {}

  int MaxPoint() const { return m_classActionData.maxPoint; }
  int AddPoint() const { return m_classActionData.addPoint; }
  const cClassActionData& ClassActionData() const { return m_classActionData; }

 private:
  cClassActionData m_classActionData;
};
