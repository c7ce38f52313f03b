/*
 * Holds the template values that shape a volley and the pools that carry it out. Play reads the
 * values and fills the pools, OnCompleted maps a finished tweener back to its renderer, and Clear
 * makes the slots free again without destroying anything.
 */
#pragma once

#include <limits>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/SpriteRenderer.h"
#include "foundation/core/SerializedMapping.h"
#include "foundation/widgets/tween/cTweener.h"

// Flies many copies of an icon from one point to another along fanned-out bezier paths, with a
// particle burst and a landing sound where each lands. Pools its tweeners and renderers; callers
// Clear before each new volley.
class ManyIconTweenController : public engine::Behaviour {
 public:
  void Setup();
  void SetOrderInLayer(int order);
  void Play(int num, const engine::Sprite* icon, engine::Vector3 start, engine::Vector3 end, float defaultAngle);
  bool IsPlaying() const;
  void Clear();
  void OnCompleted(cTweener& tweener);
  void PlayEndSe();

  const SerializedMapping<std::string, engine::Ref<engine::Transform>>& TransformMapping() const {
    return m_transformMapping;
  }
  const SerializedMapping<std::string, int>& IntMapping() const { return m_intMapping; }
  float Duration() const { return m_duration; }
  const std::vector<std::unique_ptr<cTweener>>& Tweeners() const { return m_tweeners; }
  const std::vector<engine::Ref<engine::SpriteRenderer>>& Renderers() const { return m_renderers; }
  int UsedTweenerCount() const { return m_usedTweenerCount; }

  // Template values.
  engine::Ref<engine::SpriteRenderer> m_rendererOrigin;
  std::vector<engine::Ref<engine::ParticleSystem>> m_endParticles;
  int m_endSeId = 0;
  float m_endSeInterval = 0.1f;
  // Measured from the start point, away from the end.
  float m_control1Distance = 0.f;
  // Measured from the start point as well, along the icon's fanned direction.
  float m_control2Distance = 450.f;
  float m_endPosRandomRadius = 0.f;
  float m_delay = 0.05f;
  float m_duration = 0.75f;
  // Limit for flight time plus summed delays; Play shortens the delays to meet it.
  float m_maxDuration = 1.25f;
  // Degrees added to the fan direction from one icon to the next.
  float m_angleOffset = 30.f;
  engine::AnimationCurve m_tweenCurve = engine::AnimationCurve::Linear(0.f, 0.f, 1.f, 1.f);
  engine::AnimationCurve m_scaleCurve = engine::AnimationCurve::Linear(0.f, 1.f, 1.f, 1.f);
  SerializedMapping<std::string, engine::Ref<engine::Transform>> m_transformMapping;
  SerializedMapping<std::string, int> m_intMapping;

 protected:
  void OnDestroy() override;

 private:
  int PoolIndexOf(const cTweener& tweener) const;

  // Held by pointer so that tweener addresses survive growth; PoolIndexOf compares them.
  std::vector<std::unique_ptr<cTweener>> m_tweeners;
  // Next free slot in both pools.
  int m_usedTweenerCount = 0;
  std::vector<engine::Ref<engine::SpriteRenderer>> m_renderers;
  std::function<float(float)> m_tweenFunc;
  // Particle instance id to its sorting order relative to the origin's.
  std::unordered_map<int, int> m_orderOffsets;
  bool m_orderOffsetsTaken = false;
  // Minus infinity lets the first landing sound pass the interval check at any time.
  float m_lastEndSeTime = -std::numeric_limits<float>::infinity();
};
