#pragma once

#include "engine/core/Transform.h"

// The fixed depth layers of the battle's 2D scene; a smaller depth is nearer the viewer.
class SortLayer {
 public:
  enum class Type : int {
    None = 0,
    Frontmost = 100,
    CanvasUITop = 150,
    CanvasUI = 200,
    TargetPointer = 220,
    GraspRangeCircle = 240,
    RangeCircle = 250,
    MoveCost = 300,
    SkillNotice = 390,
    LifeBar = 400,
    Omen = 425,
    FlyText = 450,
    Weather = 475,
    Missile = 500,
    Treasure = 550,
    Effect = 600,
    FieldToken = 650,
    Character = 700,
    SpecialActionOmen = 750,
    SummonPoint = 800,
    BackGround = 900,
    Max = 901,
  };

  // The layer's value when it lies in 1 to 900, else 0.
  static constexpr int GetDepth(Type type) {
    const int value = static_cast<int>(type);
    return value >= 1 && value <= 900 ? value : 0;
  }
  static constexpr int GetDepth(int value) { return GetDepth(static_cast<Type>(value)); }
  // Only the local z changes.
  static void SetDepth(engine::Transform* transform, Type type) {
    if (transform == nullptr) return;
    engine::Vector3 local = transform->localPosition();
    local.z = static_cast<float>(GetDepth(type));
    transform->SetLocalPosition(local);
  }
};
