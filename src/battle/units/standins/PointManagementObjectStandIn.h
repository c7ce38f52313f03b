#pragma once

// STAND-IN for the battle scene's gauge (life, skill and other bars): the integer point and
// maximum with their clamping rules, the show-time countdown and the drawing switches, on a
// hidden object. The battle-scene issue that draws gauges replaces this file.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "masterdata/unit/AttributeDataTable.h"

enum class eBarType : int { None = 0, Player = 1, Enemy = 2, Token = 3, Down = 4, Skill = 5, ClassAction = 6 };

class PointManagementObject : public engine::Cloneable<PointManagementObject> {
 public:
  // Shows a changed bar this many ticks.
  static constexpr int ShowTime = 90;

  // Makes the gauge on a new hidden object and hands it to the callback before returning.
  static engine::Ref<PointManagementObject> Create(eBarType barType,
                                                   const std::function<void(engine::Ref<PointManagementObject>)>& callback);

  eBarType BarType() const { return m_barType; }
  int Point() const { return m_point; }
  int MaxPoint() const { return m_maxPoint; }
  bool IsZero() const { return m_point == 0; }
  bool IsMax() const { return m_point >= m_maxPoint; }
  // The point keeps its integer percentage of the maximum, never falling below its old value.
  void SetMaxPoint(int value);
  // Clamped to 0 and, unless forced, to the maximum.
  void SetPoint(int point, bool isForce = false, int barIndex = 0);
  // min(current + point, maximum + limit), forced; nothing when limit is 0 and the bar is full.
  void Plus(int point, int limit = 0, int index = 0);
  // current - point, forced (so never below 0).
  void Minus(int point, int index = 0);
  void Action();
  void SetAttribute(const AttributeData* attribute) { m_attribute = attribute; }
  const AttributeData* Attribute() const { return m_attribute; }
  void ChangeDrawState(int state) { m_drawState = state; }
  void SetPassiveDrawMode(bool on);
  void SetForceInactiveBar(bool on) { m_forceInactive = on; }
  int ShowCounter() const { return m_showCounter; }

 private:
  void Touched();

  eBarType m_barType = eBarType::None;
  int m_point = 0;
  int m_maxPoint = 0;
  int m_showCounter = 0;
  int m_drawState = 0;
  bool m_passiveDrawMode = false;
  bool m_forceInactive = false;
  const AttributeData* m_attribute = nullptr;
};
