#pragma once

// STAND-IN for the battle scene's draw-object family (skeleton, particle and sprite draw objects).
// It keeps only what the battle-object draw wrapper calls, with honest behaviour on the engine's
// skeleton and particle components; the draw-object issue replaces this file.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class GeneralDrawObject : public engine::Cloneable<GeneralDrawObject> {
 public:
  enum class Kind { General, Skeleton, Particle, Sprite };

  // Wraps an object as the draw object its components call for (skeleton, particle, else general);
  // an object already wrapped keeps its draw object.
  static engine::Ref<GeneralDrawObject> CreateGeneral(engine::Ref<engine::GameObject> obj);

  virtual Kind kind() const { return Kind::General; }
  engine::Ref<GeneralDrawObject> Clone(engine::Transform* parent = nullptr) const;

  virtual void ChangeAnimation(const std::string& name, bool loop, bool instant);
  virtual void LookAtRight(bool right);
  bool mIsLookAtRight = true;
  // Run once, when the animation now playing ends (or the particles die out).
  void AddAnimationEndCall(std::function<void()> action);
  // The art's child object named key, none without one.
  engine::Ref<engine::GameObject> GetSeparateObject(std::string_view key) const;
  // Fades over a number of fixed steps (battle ticks), then calls back.
  void FadeIn(int ticks, std::function<void()> callback = nullptr) { StartFade(0.f, 1.f, ticks, std::move(callback)); }
  void FadeOut(int ticks, std::function<void()> callback = nullptr) { StartFade(1.f, 0.f, ticks, std::move(callback)); }
  bool IsFading() const { return m_fadeTicks > 0; }
  virtual void ResumeAnim() { m_paused = false; }
  virtual void PauseAnim() { m_paused = true; }
  bool IsPaused() const { return m_paused; }
  virtual void SetColor(engine::Color color) { m_color = color; }
  engine::Color GetColor() const { return m_color; }
  virtual void ChangeTimeScale(float scale) { m_timeScale = scale; }
  float GetTimeScale() const { return m_timeScale; }
  virtual void SetLoopFlag(bool loop) { m_loop = loop; }

 protected:
  void FixedUpdate() override;
  void Update() override;
  void RunEndCalls();
  virtual bool AnimationEnded() const { return false; }

  std::vector<std::function<void()>> m_endCalls;
  engine::Color m_color = engine::Color::white();
  float m_timeScale = 1.f;
  bool m_paused = false;
  bool m_loop = false;

 private:
  void StartFade(float from, float to, int ticks, std::function<void()> callback);
  float m_fadeFrom = 1.f, m_fadeTo = 1.f;
  int m_fadeTicks = 0, m_fadeCounter = 0;
  std::function<void()> m_fadeCallback;
};

class SkeletonDrawObject : public engine::Cloneable<SkeletonDrawObject, GeneralDrawObject> {
 public:
  static constexpr const char* SeparateShadowName = "shadow";

  Kind kind() const override { return Kind::Skeleton; }
  engine::SkeletonAnimation* m_skeletonAnimation() const;

  void ChangeAnimation(const std::string& name, bool loop, bool instant) override;
  void LookAtRight(bool right) override;
  void ResumeAnim() override;
  void PauseAnim() override;
  void SetColor(engine::Color color) override;
  void ChangeTimeScale(float scale) override;
  void RestoreShader();
  void ChangeShader(std::string shader);
  bool HasSlotAttachment(std::string_view slot, std::string_view attachment) const;
  void ChangeSlotAttachment(std::string_view slot, std::string_view attachment);

 protected:
  bool AnimationEnded() const override;

 private:
  void ApplyTimeScale();
  std::string m_ownShader;
  bool m_shaderSwapped = false;
};

class ParticleDrawObject : public engine::Cloneable<ParticleDrawObject, GeneralDrawObject> {
 public:
  Kind kind() const override { return Kind::Particle; }
  void SetLoopFlag(bool loop) override;

 protected:
  bool AnimationEnded() const override;
};

class SpriteDrawObject : public engine::Cloneable<SpriteDrawObject, GeneralDrawObject> {
 public:
  Kind kind() const override { return Kind::Sprite; }
};
