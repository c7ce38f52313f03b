#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tasks/Routine.h"
#include "engine/timeline/PlayableDirector.h"

// The small animated figure of a unit, faded by a timeline track named in m_sdTimeline.
class UnitSDView : public engine::Cloneable<UnitSDView> {
 public:
  engine::RoutineHandle SetupNpcSD(int unitCardId, int orderInLayer) {
    return LoadAtTheEndOfDrawPlayer(unitCardId, orderInLayer);
  }
  engine::RoutineHandle LoadAtTheEndOfDrawPlayer(int unitCardId, int orderInLayer);

  engine::Ref<engine::Transform> m_sdParent;
  engine::Ref<engine::PlayableDirector> m_timeline;
  std::string m_sdTimeline;

  void OnCloned(const engine::CloneMap& map) override;

 private:
  engine::RoutineHandle m_loading;
};
