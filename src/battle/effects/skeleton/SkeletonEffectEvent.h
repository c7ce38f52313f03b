/*
 * Declares the component that answers a figure's animation events with effects and sounds. Its
 * public fields are read when an event arrives, so a change made while the animation runs counts
 * from the next event on.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/effects/skeleton/SkeletonEffectBase.h"

class cSoundPlayer;

// Spawns pooled effect objects on bones and plays sound effects from the figure's animation events.
class SkeletonEffectEvent : public SkeletonEffectBase {
 public:
  engine::Ref<engine::Transform> m_EffectPool;
  engine::Ref<engine::Transform> m_EffectNode;
  int DrawOrder = 0;
  std::string EventName = "PlayEffect";
  std::string PlaySeName = "PlaySe";
  // Null until a sound is played with IsAddListSe on.
  std::unique_ptr<std::vector<std::shared_ptr<cSoundPlayer>>> SoundPlayerList;
  bool IsAddListSe = false;
  // Checked before the sound number, so a silenced event logs nothing.
  bool IsInvalidPlaySe = false;

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void OnEffectEvent(engine::TrackEntry& entry, const engine::SkeletonEvent& event);
  void OnSeEvent(const engine::SkeletonEvent& event);

  engine::Action<engine::TrackEntry&, const engine::SkeletonEvent&>::Id m_effectHandler = 0;
  engine::Action<engine::TrackEntry&, const engine::SkeletonEvent&>::Id m_seHandler = 0;
};
