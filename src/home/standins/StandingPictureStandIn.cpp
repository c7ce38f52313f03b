/*
 * Models the standing picture as plain state: Setup stores the unit, CreateObject marks it shown,
 * and PlayVoice uses the stored ids.
 */
#include "home/standins/StandingPictureStandIn.h"

#include "engine/core/Debug.h"
#include "foundation/sound/SoundManager.h"

void StandingPictureStandIn::Setup(int resourceId, CharacterType::DrawIllust illustType, int order) {
  m_resourceId = resourceId;
  m_illustType = illustType;
  m_order = order;
}

engine::Routine StandingPictureStandIn::CreateObject(int entryAnim) {
  // Gives up one step first, so the figure is not shown as soon as the routine starts.
  co_yield nullptr;
  m_shown = true;
  ++m_builds;
  // Only EntryAnimIn (1) selects "In"; any other value starts in "Emt1_Nor".
  m_animation = entryAnim == EntryAnimIn ? "In" : "Emt1_Nor";
  engine::Debug::Log("home: the home unit " + std::to_string(m_resourceId) + " stands (illustration " +
                     std::to_string(static_cast<int>(m_illustType)) + ")");
}

void StandingPictureStandIn::DestroyObject() { m_shown = false; }

// Returns null when there is no sound manager, so callers must check the player.
std::shared_ptr<cSoundPlayer> StandingPictureStandIn::PlayVoice(eVoiceType voice) {
  engine::Ref<SoundManager> sound = SoundManager::Instance();
  if (sound == nullptr) return nullptr;
  return sound->PlayVoice(m_resourceId, static_cast<int>(m_illustType), voice);
}

void StandingPictureStandIn::SetAnimation(const std::string& name, bool) { m_animation = name; }
