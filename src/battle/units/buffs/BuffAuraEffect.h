#pragma once

#include "battle/units/buffs/BuffBase.h"
#include "engine/core/Vector2.h"

// Makes the holder show an aura effect while it lasts; of several, the one applied last shows.
class BuffAuraEffect : public BuffBase {
 public:
  struct Data {
    int AuraEffectId = 0;
    float Scale = 1.f;
    engine::Vector2 AppearPos;
    bool AttachEffectParent = false;
  };

  BuffAuraEffect(Data data, int terminal) : BuffBase(eBuffType::None, terminal), m_auraEffectData(data) {}

  void BuffAction(BattleObject* target, BuffParamData& param) override {
    (void)target;
    param.SetAuraEffectData(m_auraEffectData);
  }
  Fill FillKind() const override { return Fill::Own; }
  const Data& AuraEffectData() const { return m_auraEffectData; }

 private:
  Data m_auraEffectData;
};
