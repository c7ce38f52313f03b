#pragma once

// STAND-IN for the gacha subsystem's unit acquisition effect: it keeps the unit it was set up
// for and records which of its parts were started; the gacha issue replaces this file.

#include <memory>

#include "account/battle/PlayerData.h"
#include "engine/core/Component.h"
#include "engine/tasks/Routine.h"

class cGachaEvent : public engine::Cloneable<cGachaEvent> {
 public:
  // Prepares the effect for the unit; the stand-in has nothing to load and ends at once.
  engine::Routine Setup(std::shared_ptr<PlayerData> data, int orderInLayer);
  void PlayBg() { ++m_playBgCount; }
  void PlayParticle() { ++m_playParticleCount; }
  void PlayBgParticle() { ++m_playBgParticleCount; }

  const std::shared_ptr<PlayerData>& Unit() const { return m_unit; }
  int OrderInLayer() const { return m_orderInLayer; }
  int PlayBgCount() const { return m_playBgCount; }
  int PlayParticleCount() const { return m_playParticleCount; }
  int PlayBgParticleCount() const { return m_playBgParticleCount; }

 private:
  std::shared_ptr<PlayerData> m_unit;
  int m_orderInLayer = 0;
  int m_playBgCount = 0;
  int m_playParticleCount = 0;
  int m_playBgParticleCount = 0;
};

// Lets screen templates name the stand-in effect.
void RegisterGachaEventStandIn();
