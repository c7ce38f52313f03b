#pragma once

// STAND-IN for the battle scene's range record: shape, range, breadth, angle and centre with the
// circle and box hit tests; no drawn sprites. The ranges-and-grid issue replaces this file.

#include <functional>
#include <memory>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "masterdata/battle/cBattleActionTables.h"

enum class eRangeStyle : int {
  None = 0,
  Normal = 1,
  OutRange = 2,
  SkillRange = 3,
  SpecialRange = 4,
  SpecialActionRange = 5,
  EnemyNormal = 6,
  EnemySpecial = 7,
};

class cRangeStypeExpand {
 public:
  static bool IsNeedBreadth(eRangeShape shape) { return shape == eRangeShape::Rect || shape == eRangeShape::Laser; }
};

class RangeData {
 public:
  static std::shared_ptr<RangeData> Create(eRangeShape shape, eRangeStyle style);
  RangeData() = default;
  // The hit test points at this record: it is shared, never copied.
  RangeData(const RangeData&) = delete;
  RangeData& operator=(const RangeData&) = delete;

  void SetShape(eRangeShape shape);
  void SetStyle(eRangeStyle style) { m_style = style; }
  void SetRange(int range, int breadth);
  void SetRange(int range) { SetRange(range, m_breadth); }
  void SetBreadth(int breadth) { SetRange(m_range, breadth); }
  void SetAngle(int angle) { m_angle = angle % 360; }
  void SetCenterPosition(float x, float y, bool stayPos = false);
  // False when the range is negative; otherwise the shape's test with R scaled by this range's rate.
  bool InRange(engine::Vector3 target, int receiveRange) const;

  eRangeShape Shape() const { return m_shape; }
  int Range() const { return m_range; }
  int Breadth() const { return m_breadth; }
  int Angle() const { return m_angle; }
  engine::Vector2 CenterPosition() const { return m_centerPosition; }
  float SizeRate() const;

  eRangeStyle m_style = eRangeStyle::None;
  eRangeShape m_shape = eRangeShape::None;
  int m_range = 0;
  int m_breadth = 0;
  bool m_useLargeSizeRate = true;
  int m_angle = 0;
  engine::Vector2 m_centerPosition;
  // The shape's hit test: target in world units, receive range in range units.
  std::function<bool(engine::Vector3, int)> m_inRangeAct;

 private:
  bool CircleTest(engine::Vector3 target, int receiveRange) const;
  bool RectTest(engine::Vector3 target, int receiveRange) const;
};
