/*
 * Wraps up to three template objects in draw objects and plays them on request. Setup has to run
 * first, because the Play methods act on the wrappers it creates and do nothing while a wrapper is
 * null. The registration at the end lets a template fill the object fields by name, and cloning
 * passes both the objects and their wrappers through the map.
 */
#include "gacha/event/cGachaEvent.h"

#include "engine/assets/ComponentRegistry.h"

engine::Routine cGachaEvent::Setup(std::shared_ptr<PlayerData> /*data*/, int /*orderInLayer*/) {
  // The unit and order would go to the unit parameter view; without one there is nothing to wait for.
  if (m_actionBase != nullptr) m_actionBaseDrawObject = TimelineDrawObject::Create(m_actionBase);
  if (m_bgColor != nullptr) m_bgColorDrawObject = TimelineDrawObject::Create(m_bgColor);
  if (m_backParticle != nullptr) m_backParticleDrawObject = ParticleDrawObject::Create(m_backParticle);
  // Nothing is yielded before this point, so the routine finishes the first time it runs; the
  // co_return is also what makes this function a coroutine.
  co_return;
}

void cGachaEvent::PlayBg() {
  if (m_actionBaseDrawObject == nullptr) return;
  m_actionBaseDrawObject->gameObject()->SetActive(true);
  m_actionBaseDrawObject->Play();
}

void cGachaEvent::PlayParticle() {
  // Activation is all the particles get here; unlike the two timelines they receive no Play call.
  if (m_backParticleDrawObject != nullptr) m_backParticleDrawObject->gameObject()->SetActive(true);
}

void cGachaEvent::PlayBgParticle() {
  if (m_bgColorDrawObject == nullptr) return;
  m_bgColorDrawObject->gameObject()->SetActive(true);
  m_bgColorDrawObject->Play();
}

void cGachaEvent::OnCloned(const engine::CloneMap& map) {
  m_actionBase = map(m_actionBase);
  m_bgColor = map(m_bgColor);
  m_backParticle = map(m_backParticle);
  m_actionBaseDrawObject = map(m_actionBaseDrawObject);
  m_bgColorDrawObject = map(m_bgColorDrawObject);
  m_backParticleDrawObject = map(m_backParticleDrawObject);
}

void RegisterGachaEventTemplateType() {
  using T = cGachaEvent;
  auto ref = [](const char* name, engine::Ref<engine::GameObject> T::*member) {
    // The member pointer is captured by value, because the setter is still used after this
    // lambda's parameters are gone.
    return engine::FieldsOf<T>::Value<engine::Ref<engine::GameObject>>(
        name, [member](T& c, engine::Ref<engine::GameObject> v) { c.*member = std::move(v); });
  };
  engine::ComponentRegistry::Register<T>("cGachaEvent", {ref("actionBase", &T::m_actionBase), ref("bgColor", &T::m_bgColor),
                                                         ref("backParticle", &T::m_backParticle)});
}
