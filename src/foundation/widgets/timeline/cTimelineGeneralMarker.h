#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/timeline/Playable.h"

class cTimelineGeneralMarkerReceiver;

// A marker kind of the client: when it reaches a general receiver it runs its action there.
// Kinds are made from the marker's authored type and values.
class cTimelineGeneralMarker {
 public:
  using Factory = std::function<std::unique_ptr<cTimelineGeneralMarker>(const engine::TimelineMarker&)>;
  virtual ~cTimelineGeneralMarker() = default;
  virtual void Action(cTimelineGeneralMarkerReceiver& receiver) = 0;

  static void RegisterKind(std::string typeName, Factory factory);
  // The marker of a registered kind, or none for other notifications.
  static std::unique_ptr<cTimelineGeneralMarker> Create(const engine::TimelineMarker& marker);
};

class cTimelineGeneralMarkerReceiver : public engine::Cloneable<cTimelineGeneralMarkerReceiver>,
                                       public engine::INotificationReceiver {
 public:
  void OnNotify(engine::PlayableDirector& origin, const engine::TimelineMarker& marker) override;
};

// The sprites and particles of a map that the map-view fade track fades.
class cTimelineMapViewFadeBase : public engine::Cloneable<cTimelineMapViewFadeBase> {
 public:
  std::vector<engine::Ref<engine::SpriteRenderer>> m_fadeObjects;
  std::vector<engine::Ref<engine::ParticleSystem>> m_fadeParticles;
};
