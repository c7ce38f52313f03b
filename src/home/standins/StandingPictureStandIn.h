#pragma once

#include <memory>
#include <string>

#include "account/units/eDrawIllust.h"
#include "engine/core/Component.h"
#include "engine/tasks/Routine.h"
#include "foundation/sound/cSoundPlayer.h"
#include "masterdata/sound/eVoiceType.h"

// Stands in for the UI framework's standing picture until it is built: keeps which unit and
// illustration it shows, its animation and whether it stands, and plays the unit's voices
// through the sound manager. Building and taking down take one frame each.
class StandingPictureStandIn : public engine::Behaviour {
 public:
  static constexpr int EntryAnimIn = 1;

  void Setup(int resourceId, CharacterType::DrawIllust illustType, int order);
  // The build of the figure set up last, with its entry animation.
  engine::Routine CreateObject(int entryAnim);
  // Takes the figure down; IsGone reports when it is.
  void DestroyObject();
  bool IsGone() const { return !m_shown; }
  std::shared_ptr<cSoundPlayer> PlayVoice(eVoiceType voice);
  void SetAnimation(const std::string& name, bool loop);

  int ResourceId() const { return m_resourceId; }
  CharacterType::DrawIllust IllustType() const { return m_illustType; }
  const std::string& Animation() const { return m_animation; }
  bool IsShown() const { return m_shown; }
  int Builds() const { return m_builds; }

 private:
  int m_resourceId = 0;
  CharacterType::DrawIllust m_illustType = CharacterType::DrawIllust::None;
  int m_order = 0;
  std::string m_animation;
  bool m_shown = false;
  int m_builds = 0;
};
