#pragma once

#include <memory>

#include "account/battle/PlayerData.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Routine.h"
#include "foundation/draw/ParticleDrawObject.h"
#include "foundation/draw/TimelineDrawObject.h"
#include "ui/widgets/acquisition/UnitAcquisitionShow.h"

// Background and particles of the unit acquisition show. The client has no unit parameter view,
// so the show never waits for one: set-up wraps the scene objects at once.
class cGachaEvent : public engine::Cloneable<cGachaEvent, UnitAcquisitionShow> {
 public:
  engine::Routine Setup(std::shared_ptr<PlayerData> data, int orderInLayer) override;
  void PlayBg() override;
  void PlayParticle() override;
  void PlayBgParticle() override;

  const engine::Ref<TimelineDrawObject>& ActionBaseDrawObject() const { return m_actionBaseDrawObject; }
  const engine::Ref<TimelineDrawObject>& BgColorDrawObject() const { return m_bgColorDrawObject; }
  const engine::Ref<ParticleDrawObject>& BackParticleDrawObject() const { return m_backParticleDrawObject; }

  // Set on the screen template.
  engine::Ref<engine::GameObject> m_actionBase;
  engine::Ref<engine::GameObject> m_bgColor;
  engine::Ref<engine::GameObject> m_backParticle;

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  engine::Ref<TimelineDrawObject> m_actionBaseDrawObject;
  engine::Ref<TimelineDrawObject> m_bgColorDrawObject;
  engine::Ref<ParticleDrawObject> m_backParticleDrawObject;
};

// Lets screen templates name the effect.
void RegisterGachaEventTemplateType();
