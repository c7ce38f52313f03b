#pragma once

// STAND-IN for the deploy points as the point-attribute action walks them: points registered
// here with their attribute id and position, in registration order. The range type All answers
// every point; the others (own point, points in the attack or special range) answer none until
// the deployment issue replaces this file.

#include <memory>
#include <vector>

#include "battle/talents/definitions/TalentDefine.h"
#include "engine/core/Vector3.h"
#include "foundation/core/Singleton.h"

class BattleObject;

class SummonPointStandIn {
 public:
  SummonPointStandIn(int attr, engine::Vector3 position) : m_attr(attr), m_position(position) {}
  bool IsMatchAtter(int attr) const { return m_attr == attr; }
  void ExchangePointAttr(int attr) { m_attr = attr; }
  engine::Vector3 GetPosition() const { return m_position; }
  int Attr() const { return m_attr; }

 private:
  int m_attr;
  engine::Vector3 m_position;
};

class SummonPointsStandIn : public Singleton<SummonPointsStandIn> {
 public:
  void Register(std::shared_ptr<SummonPointStandIn> point) { m_points.push_back(std::move(point)); }
  std::vector<std::shared_ptr<SummonPointStandIn>> GetSummonPoints(TalentDefine::RangeType rangeType,
                                                                   const BattleObject* owner) const {
    (void)owner;
    if (rangeType == TalentDefine::RangeType::All) return m_points;
    return {};
  }

 protected:
  void ActClear() override { m_points.clear(); }

 private:
  std::vector<std::shared_ptr<SummonPointStandIn>> m_points;
};
