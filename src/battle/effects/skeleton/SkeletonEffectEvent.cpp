/*
 * Turns the events of a skeleton animation into copies of pooled effects and into sound effects.
 * OnStart puts two handlers on the same event list, and each one filters by its own event name, so
 * one event may pass through both. The effect path finds a template, copies it and hands the copy
 * to SetupEffect of the base, which places it. OnDestroy takes both handlers off by the ids kept
 * from the start and then lets the base finish.
 */
#include "battle/effects/skeleton/SkeletonEffectEvent.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "foundation/sound/SoundManager.h"

void SkeletonEffectEvent::OnStart() {
  if (m_Animation == nullptr || m_Animation->state() == nullptr) return;
  engine::Ref<SkeletonEffectEvent> self(this);
  // The captured Ref compares equal to null once the component is destroyed, so a late event is
  // dropped.
  m_effectHandler = m_Animation->state()->Event.Add([self](engine::TrackEntry& entry, const engine::SkeletonEvent& e) {
    if (self != nullptr) self->OnEffectEvent(entry, e);
  });
  m_seHandler = m_Animation->state()->Event.Add([self](engine::TrackEntry&, const engine::SkeletonEvent& e) {
    if (self != nullptr) self->OnSeEvent(e);
  });
}

void SkeletonEffectEvent::OnDestroy() {
  if (m_Animation != nullptr && m_Animation->state() != nullptr) {
    m_Animation->state()->Event.Remove(m_effectHandler);
    m_Animation->state()->Event.Remove(m_seHandler);
  }
  SkeletonEffectBase::OnDestroy();
}

void SkeletonEffectEvent::OnEffectEvent(engine::TrackEntry& entry, const engine::SkeletonEvent& event) {
  if (event.name != EventName) return;
  const std::string number = std::to_string(event.intValue);
  engine::Transform* effectTemplate = nullptr;
  // Two spellings are tried: the value 3 looks for "eff_3" first and then for "eff3".
  if (m_EffectPool != nullptr) {
    effectTemplate = m_EffectPool->Find("eff_" + number);
    if (effectTemplate == nullptr) effectTemplate = m_EffectPool->Find("eff" + number);
  }
  if (effectTemplate == nullptr) {
    // Nothing to copy: the event shows no effect.
    engine::Debug::LogError(gameObject()->name() + ":" + number);
    return;
  }
  auto copy = engine::Instantiate(engine::Ref<engine::GameObject>(effectTemplate->gameObject()),
                                  m_EffectNode != nullptr ? m_EffectNode.get() : nullptr, false);
  if (copy == nullptr) return;
  copy->SetActive(true);
  copy->transform()->SetLocalPosition({});
  SetupEffect(copy, &entry, event, DrawOrder);
}

void SkeletonEffectEvent::OnSeEvent(const engine::SkeletonEvent& event) {
  if (event.name != PlaySeName || IsInvalidPlaySe) return;
  if (event.intValue < 1) {
    engine::Debug::LogError(gameObject()->name() + " PlaySe:" + std::to_string(event.intValue));
  }
  auto sound = SoundManager::Instance();
  if (sound == nullptr) return;
  auto player = sound->PlaySe(event.intValue);
  if (!IsAddListSe) return;
  // The list is made with the first kept sound, so a null list means that none has been kept yet.
  if (SoundPlayerList == nullptr) SoundPlayerList = std::make_unique<std::vector<std::shared_ptr<cSoundPlayer>>>();
  SoundPlayerList->push_back(std::move(player));
}
