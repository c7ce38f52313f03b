#pragma once

#include <functional>
#include <memory>

#include "battle/scene/game/IBattleSceneParts.h"
#include "engine/core/GameObject.h"
#include "foundation/draw/TimelineDrawObject.h"

// A phase or star motion instance as a timeline draw object: it plays once, tells its end and
// then removes itself together with the "PhaseAction" object that holds it.
class TimelinePhaseMotion : public IPhaseMotion {
 public:
  // None for no instance.
  static std::shared_ptr<TimelinePhaseMotion> Create(engine::Ref<engine::GameObject> instance);

  void SetScale(float scale) override;
  void Play(std::function<void()> onEnd) override;
  const engine::Ref<TimelineDrawObject>& DrawObject() const { return m_draw; }

 private:
  engine::Ref<engine::GameObject> m_instance;
  engine::Ref<TimelineDrawObject> m_draw;
};
