#pragma once

#include <memory>
#include <string>

#include "battle/hud/info/TextBox.h"
#include "engine/core/Component.h"
#include "engine/ui/Text.h"

class PlayerData;
class Skill;
class UserExSkillData;

// One skill: its name and text, the unit's skill level against the maximum and the cool times.
class cUnitSkillView : public engine::Cloneable<cUnitSkillView> {
 public:
  // The unit's own skill.
  void Setup(const PlayerData* playerData);
  // Without a skill: "なし", an empty text, levels 0 and "-" cool times.
  void Setup(const Skill* skill, const PlayerData* playerData);
  void Setup(const UserExSkillData* exSkill);
  void SetText(const std::string& title, const std::string& text);
  void SetupCoolTime(const std::string& firstCoolTime, const std::string& coolTime);
  void SetupCoolTime(int firstCoolTime, int coolTime);

  engine::Ref<engine::Text> m_level;
  engine::Ref<engine::Text> m_maxLevel;
  engine::Ref<TextBox> m_textBox;
  engine::Ref<engine::Text> m_firstCoolTimeText;
  engine::Ref<engine::Text> m_coolTimeText;

  void OnCloned(const engine::CloneMap& map) override;

 private:
  void SetLevels(int level, int maxLevel);
};
