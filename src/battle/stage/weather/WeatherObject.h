#pragma once

#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/SpriteRenderer.h"
#include "foundation/draw/art/BattleArt.h"

// The full-screen visual of a weather: its sprites fade in and out, its particles loop, and it
// follows the camera and its zoom so that it always covers the view.
class WeatherObject : public engine::Cloneable<WeatherObject> {
 public:
  static constexpr const char* TypeName = "WeatherObject";
  // Fade length in draw-object updates (one per fixed step).
  static constexpr int SpriteFadeTime = 30;

  // Lets visual templates name the component and its two arrays.
  static void RegisterTemplateType();

  void Setup();
  void StartAnimation();
  // Fades everything out and destroys the visual once every entry has ended.
  void StopAnimation();

  const std::vector<engine::Ref<BattleArt>>& SpriteDrawObjects() const { return m_SpriteDrawObjectArray; }
  const std::vector<engine::Ref<BattleArt>>& ParticleDrawObjects() const { return m_ParticleDrawObjectArray; }

  // Set in the template; entries may be empty.
  std::vector<engine::Ref<engine::SpriteRenderer>> m_SpriteRendererArray;
  std::vector<engine::Ref<engine::ParticleSystem>> m_ParticleSystemArray;

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void ReportEnd();

  std::vector<engine::Ref<BattleArt>> m_SpriteDrawObjectArray;
  std::vector<engine::Ref<BattleArt>> m_ParticleDrawObjectArray;
  int m_remainingEnds = 0;
};
