#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "battle/core/ranges/cRangeStypeExpand.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "foundation/routines/CoroutineRunner.h"

// The geometric range of an attack, a body, a skill or special-action area, a blast or a damage
// field: shape, size, breadth, angle and centre, the hit test of the shape, and the sprites that
// draw it. Ranges and breadths are in range units (100 to a world unit); the centre in world units.
class RangeData : public std::enable_shared_from_this<RangeData> {
 public:
  // Side of a range sprite template, in range units.
  static constexpr float SpriteSize = 512.f;
  static constexpr float CenterObjectDepth = 250.f;
  static constexpr const char* CenterObjectName = "CenterObject";

  static std::shared_ptr<RangeData> Create(eRangeShape shape, eRangeStyle style);
  // A blast or field range: the shape's own size rules, then the rotation (never for a circle).
  static std::shared_ptr<RangeData> CreateShapeRange(eRangeShape shape, eRangeStyle style, int blastRange, int blastBreadth,
                                                     int blastRotate);

  RangeData();
  ~RangeData();
  // The sprite routine points at this record: it is shared, never copied.
  RangeData(const RangeData&) = delete;
  RangeData& operator=(const RangeData&) = delete;

  void SetShape(eRangeShape shape);
  void SetStyle(eRangeStyle style);
  void SetRange(int range, int breadth);
  void SetRange(int range) {
    if (range != m_range) SetRange(range, m_breadth);
  }
  void SetBreadth(int breadth) {
    if (breadth != m_breadth) SetRange(m_range, breadth);
  }
  void Redraw() { SetRange(m_range, m_breadth); }
  void SetAngle(int angle);
  // A record bound to a position never placed by anyone else takes it as its own. Placed or drawn
  // by anyone, it keeps its own centre again and follows no more.
  void SetCenterPosition(engine::Vector2 pos, bool stayPos = false);
  void SetCenterPosition(float x, float y, bool stayPos = false) { SetCenterPosition(engine::Vector2{x, y}, stayPos); }
  // Binds the centre to an owner's position, read at every ask, so that the owner's moves write
  // nothing here. When the record leaves it, *ownerPlaces is set: the owner's moves must place the
  // centre from then on.
  void FollowOwner(const engine::Vector3* position, bool* ownerPlaces);
  // Keeps the centre where the owner stands now and follows it no more.
  void LeaveOwner();
  bool FollowsOwner() const { return m_ownerPosition != nullptr; }

  // False when the range is below 0; otherwise the shape's test with the receive range scaled by
  // this range's size rate (truncated). z is ignored.
  bool InRange(engine::Vector3 target, int receiveRange) const;
  // The shape's test alone: target in world units, receive range already scaled, in range units.
  bool InShape(engine::Vector3 target, int receiveRange) const;
  // True when InRange is the circle test: a caller testing many targets at one size rate then
  // reads the range's parts once and calls CircleReaches with each target's scaled receive range.
  bool IsCircleTest() const { return IsCircleTestOf(m_shape, m_range); }
  // Inline: the grid asks it of every attacker on every tick.
  static bool IsCircleTestOf(eRangeShape shape, int range) {
    switch (shape) {
      case eRangeShape::Square:
      case eRangeShape::Rect:
      case eRangeShape::Laser:
      case eRangeShape::Cross: return false;
      default: return range >= 0;
    }
  }
  // The value times the rate, truncated. Asked several times per range test, nearly always at the
  // rate of 1: a value a float holds exactly then comes back as it was, without the float steps.
  static int ScaleByRate(int value, float rate) {
    constexpr int kExact = 1 << 24;
    if (rate == 1.f && value >= -kExact && value <= kExact) return value;
    return ScaledProduct(value, rate);
  }
  // A rectangle shape's test (a cross is two rectangles) with its half sides scaled and its turn
  // taken once, for a caller testing many targets at one size rate: Holds answers as InShape.
  struct RectParts {
    struct Sides {
      float x = 0.f;
      float y = 0.f;
    };
    engine::Vector2 center;
    Sides first;
    Sides second;
    bool cross = false;
    bool turned = false;
    float cos = 1.f;
    float sin = 0.f;
    bool Holds(engine::Vector3 target, int receiveRange) const;
  };
  // False when the shape's test is not a rectangle one.
  bool MakeRectParts(float sizeRate, RectParts& out) const;
  // The circle test: the target within reachUnits (range units) of the centre.
  static bool CircleReaches(engine::Vector3 target, engine::Vector2 center, int64_t reachUnits) {
    return WithinReachSquared(target, center, ReachSquared(reachUnits));
  }
  // The circle test in two steps, for a caller that keeps the square of a reach it asks often.
  static float ReachSquared(int64_t reachUnits) {
    const float reach = static_cast<float>(reachUnits) / 100.f;
    return reach * reach;
  }
  static bool WithinReachSquared(engine::Vector3 target, engine::Vector2 center, float reachSquared) {
    const float dx = target.x - center.x;
    const float dy = target.y - center.y;
    return dx * dx + dy * dy <= reachSquared;
  }

  eRangeShape Shape() const { return m_shape; }
  eRangeStyle Style() const { return m_style; }
  engine::Vector2 CenterPosition() const {
    return m_ownerPosition != nullptr ? engine::Vector2{m_ownerPosition->x, m_ownerPosition->y} : m_centerPosition;
  }
  int Range() const { return m_range; }
  int Breadth() const { return m_breadth; }
  int Angle() const { return m_angle; }
  int CrossCenterRange() const { return m_crossCenterRange; }
  float SizeRate() const;
  // SizeRate() with the battle's rate given, for a caller that read it once.
  float SizeRateAt(float battleRate) const { return m_useLargeSizeRate ? battleRate : 1.f; }
  float LargeSizeAppliedRange() const { return static_cast<float>(m_range) * SizeRate(); }
  int GetRangeLargeSizeRateInfluence() const;
  int GetBreadthLargeSizeRateInfluence() const;

  // Drawing.
  engine::Ref<engine::GameObject> GetCenterObject();
  void SetParent(engine::Transform* parent);
  void SetActive(bool enable);
  void AdjustPosZ(float adjust, bool fixation);
  void DestroyObjects(bool isForce);
  void DestroyDrawObjects();
  const std::vector<engine::Ref<engine::GameObject>>& DrawObjects() const { return m_drawObjects; }
  bool IsSetupSpriteRunning() const { return m_setupSpriteRoutine != nullptr && m_setupSpriteRoutine->IsRunning(); }

  eRangeStyle m_style = eRangeStyle::None;
  eRangeShape m_shape = eRangeShape::None;
  int m_range = 0;
  int m_breadth = 0;
  int m_crossCenterRange = 0;
  bool m_useLargeSizeRate = true;
  int m_angle = 0;

 private:
  // Read through CenterPosition(): while bound, the owner's position stands for it.
  engine::Vector2 m_centerPosition;
  const engine::Vector3* m_ownerPosition = nullptr;
  bool CircleTest(engine::Vector3 target, int receiveRange) const;
  static int ScaledProduct(int value, float rate);
  void RestartSetupSprite();
  void ApplySpriteScales();
  static void ApplyScale(engine::GameObject& sprite, float x, float y);
  static engine::Routine SetupSpriteRoutine(std::weak_ptr<RangeData> weak);

  engine::Ref<engine::GameObject> m_centerObject;
  std::vector<engine::Ref<engine::GameObject>> m_drawObjects;
  std::shared_ptr<CoroutineRunner> m_setupSpriteRoutine;
  bool* m_ownerPlaces = nullptr;
};
