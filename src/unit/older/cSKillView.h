#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "foundation/widgets/buttons/cToggleButtonBase.h"
#include "unit/status/cParamBox.h"

class PlayerData;

// The older detail window's skill panel: the first ability, the skill or (toggled) the special
// skill, the skill level and the attack timings.
class cSKillView : public engine::Cloneable<cSKillView> {
 public:
  void Setup(std::shared_ptr<PlayerData> playerData);
  void OnChangeButton(bool pressed, int id);

  engine::Ref<cParamBox> m_abilityField;
  engine::Ref<cParamBox> m_skillField;
  engine::Ref<engine::Text> m_level;
  engine::Ref<engine::Text> m_firstTime;
  engine::Ref<engine::Text> m_recastTime;
  engine::Ref<cToggleButtonBase> m_button;
  bool m_isShowPrecialSkill = false;
  std::shared_ptr<PlayerData> m_playerData;

  void OnCloned(const engine::CloneMap& map) override {
    m_abilityField = map(m_abilityField);
    m_skillField = map(m_skillField);
    m_level = map(m_level);
    m_firstTime = map(m_firstTime);
    m_recastTime = map(m_recastTime);
    m_button = map(m_button);
  }

 private:
  void ShowSkill();
};
