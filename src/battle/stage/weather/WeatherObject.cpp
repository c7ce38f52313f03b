/*
 * Gives a weather's sprites and particles their draw objects, plays them, and destroys the visual
 * when all of them have ended. The two entry arrays come from the template and are redirected on
 * cloning; Setup derives the draw object lists from them, and the start and stop work on those
 * lists. Setup therefore has to run first. While stopping, m_remainingEnds holds the number of
 * entries still to end, and ReportEnd takes one off.
 */
#include "battle/stage/weather/WeatherObject.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"

void WeatherObject::RegisterTemplateType() {
  // Every weather manager's Setup calls this, so a repeated call must do nothing.
  if (engine::ComponentRegistry::Find(TypeName) != nullptr) return;
  using F = engine::FieldsOf<WeatherObject>;
  engine::ComponentRegistry::Register<WeatherObject>(
      TypeName, {F::List<engine::Ref<engine::SpriteRenderer>>(
                     "m_SpriteRendererArray",
                     [](WeatherObject& w, std::vector<engine::Ref<engine::SpriteRenderer>> v) {
                       w.m_SpriteRendererArray = std::move(v);
                     }),
                 F::List<engine::Ref<engine::ParticleSystem>>(
                     "m_ParticleSystemArray", [](WeatherObject& w, std::vector<engine::Ref<engine::ParticleSystem>> v) {
                       w.m_ParticleSystemArray = std::move(v);
                     })});
}

void WeatherObject::OnCloned(const engine::CloneMap& map) {
  // A copied reference still points into the original, so it is exchanged for its counterpart in
  // the clone.
  for (auto& renderer : m_SpriteRendererArray) renderer = map(renderer);
  for (auto& system : m_ParticleSystemArray) system = map(system);
  m_SpriteDrawObjectArray.clear();
  m_ParticleDrawObjectArray.clear();
}

void WeatherObject::Setup() {
  m_SpriteDrawObjectArray.clear();
  m_ParticleDrawObjectArray.clear();
  for (const auto& renderer : m_SpriteRendererArray) {
    if (renderer == nullptr) continue;
    if (auto art = BattleArtFactory::DressOrNone(engine::Ref<engine::GameObject>(renderer->gameObject()),
                                                 BattleArtFactory::Kind::Sprite))
      m_SpriteDrawObjectArray.push_back(art);
  }
  for (const auto& system : m_ParticleSystemArray) {
    if (system == nullptr) continue;
    if (auto art = BattleArtFactory::DressOrNone(engine::Ref<engine::GameObject>(system->gameObject()),
                                                 BattleArtFactory::Kind::Particles))
      m_ParticleDrawObjectArray.push_back(art);
  }
}

void WeatherObject::StartAnimation() {
  for (const auto& sprite : m_SpriteDrawObjectArray) {
    if (sprite != nullptr) sprite->FadeIn(SpriteFadeTime);
  }
  for (const auto& particle : m_ParticleDrawObjectArray) {
    if (particle != nullptr) particle->SetLoopFlag(true);
  }
}

void WeatherObject::StopAnimation() {
  // Counts entries, not draw objects, and is set before the first ReportEnd can run.
  m_remainingEnds = static_cast<int>(m_SpriteRendererArray.size() + m_ParticleSystemArray.size());
  if (m_remainingEnds == 0) {
    engine::Destroy(gameObject());
    return;
  }
  // The end callbacks may outlive the visual; the reference turns null when it is destroyed, where
  // a plain this would dangle.
  engine::Ref<WeatherObject> self(this);
  const auto onEnd = [self] {
    if (self != nullptr) self->ReportEnd();
  };
  // Entries without a draw object (empty in the template, or gone) report at once.
  const int emptySprites = static_cast<int>(m_SpriteRendererArray.size() - m_SpriteDrawObjectArray.size());
  // With sprites {renderer, null} and one particle system the count is 3: one report is made at
  // once, and two wait for the callbacks.
  const int emptyParticles = static_cast<int>(m_ParticleSystemArray.size() - m_ParticleDrawObjectArray.size());
  for (int i = 0; i < emptySprites + emptyParticles; ++i) ReportEnd();
  for (const auto& sprite : m_SpriteDrawObjectArray) {
    if (sprite == nullptr) {
      ReportEnd();
      continue;
    }
    sprite->FadeOut(SpriteFadeTime, onEnd);
  }
  for (const auto& particle : m_ParticleDrawObjectArray) {
    if (particle == nullptr) {
      ReportEnd();
      continue;
    }
    // Particles that keep looping would not reach their end, and the visual would stay.
    particle->SetLoopFlag(false);
    particle->AddAnimationEndCall(onEnd);
  }
}

void WeatherObject::ReportEnd() {
  // Reports that come after the count has reached zero are ignored, so the object is destroyed
  // once.
  if (m_remainingEnds <= 0) return;
  if (--m_remainingEnds == 0) engine::Destroy(gameObject());
}
