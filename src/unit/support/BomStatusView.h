#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class PlayerData;

// The status panel of one support unit: its name and rarity, its skill with level and cool-downs,
// and its passive skill with level. Every label is optional.
class BomStatusView : public engine::Cloneable<BomStatusView> {
 public:
  void Setup(std::shared_ptr<PlayerData> selectBomData);
  // Shown only for an inventory id other than -1: the owned support unit of that id.
  void Setup(int bomIndex);
  void OnReinExSkill();
  void OnReinPassiveSkill();
  const std::shared_ptr<PlayerData>& ShownData() const { return m_playerData; }

  engine::Ref<engine::Text> m_bomName;
  engine::Ref<engine::Image> m_rarity;
  engine::Ref<engine::Text> m_abilityNameText;
  engine::Ref<engine::Text> m_abilityText;
  engine::Ref<engine::Text> m_abilityNowLevelText;
  engine::Ref<engine::Text> m_abilityMaxLevelText;
  engine::Ref<engine::Text> m_abilityLevelText;
  engine::Ref<engine::Text> m_skillNameText;
  engine::Ref<engine::Text> m_skillNowLevelText;
  engine::Ref<engine::Text> m_skillMaxLevelText;
  engine::Ref<engine::Text> m_skillText;
  engine::Ref<engine::Text> m_skillLevelText;
  engine::Ref<engine::Text> m_firstCoolTimeText;
  engine::Ref<engine::Text> m_coolTimeText;
  std::function<void()> OnReinExSkillAction;
  std::function<void()> OnReinPassiveSkillAction;

  void OnCloned(const engine::CloneMap& map) override;

 private:
  void SetupSkill(const PlayerData* unit);
  void SetupAbility(const PlayerData* unit);

  std::shared_ptr<PlayerData> m_playerData;
};
