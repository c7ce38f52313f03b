#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "masterdata/event/training/cSubSkillPrizeTable.h"
#include "masterdata/quest/QuestData.h"
#include "masterdata/quest/oQuestProbability.h"
#include "ui/icons/cells/cIconBase.h"

// The sortie cost of a quest: stamina, or the item it consumes with the count the player holds.
class cQuestDetailCost : public engine::Cloneable<cQuestDetailCost> {
 public:
  void Setup(const QuestData& questData);

  engine::Ref<engine::GameObject> m_staminaRoot;
  engine::Ref<engine::Text> m_staminaCostText;
  engine::Ref<engine::GameObject> m_consumptionItemRoot;
  engine::Ref<engine::Image> m_consumptionItemImage;
  engine::Ref<engine::Text> m_consumptionItemCostText;
  engine::Ref<engine::Text> m_consumptionItemPossText;
  std::string m_consumptionItemImagePath;

 private:
  void SetupItemImage(const std::string& path);
};

// One reward icon of the detail window, with its probability badge and text.
class QuestDropIcon : public engine::Cloneable<QuestDropIcon> {
 public:
  void Setup(std::shared_ptr<cIconKeysData> iconData, cIconBase::Action selectAction, bool activeProbImage);
  void SetupProbabilityImage(const std::string& imagePath);
  void SetupProbabilityText(int probability, bool isFirst);

  engine::Ref<cIconBase> iconBase;
  engine::Ref<engine::Image> m_probabilityImage;
  engine::Ref<engine::Text> m_probabilityText;
  std::string m_probabilityImagePath;

 protected:
  void OnCloned(const engine::CloneMap& map) override {
    iconBase = map(iconBase);
    m_probabilityImage = map(m_probabilityImage);
    m_probabilityText = map(m_probabilityText);
    m_probabilityImagePath.clear();
  }
};

// The reward lists of a quest: beginning, clear and drop rewards, in that order.
class cQuestDetailStory : public engine::Cloneable<cQuestDetailStory> {
 public:
  void Setup(const QuestData& questData, bool isActive);
  void OnIconLongPress(const std::shared_ptr<cIconKeysData>& iconData);

  engine::Ref<engine::GameObject> m_acquiredItem;
  engine::Ref<engine::Transform> m_itemListParent;
  engine::Ref<QuestDropIcon> m_iconOrigin;
  oQuestProbability m_questProbability;
  std::vector<engine::Ref<QuestDropIcon>> m_createIcons;

 private:
  void SetupReward(const QuestData& data);
  engine::Ref<QuestDropIcon> AddIcon(const cReward& reward, bool activeProbImage);
};

// The sub-skill a dungeon quest can still give.
class cQuestDetailDungeon : public engine::Cloneable<cQuestDetailDungeon> {
 public:
  void Setup(const QuestData& questData, bool isActive);
  void OnDecideSubSkillDetailButton() { ShowSubSkillPrizeTable(); }
  // Opens the odds of the quest's sub-skills above the unit-detail screens.
  void ShowSubSkillPrizeTable();
  const std::shared_ptr<const cSubSkillPrizeTable>& SubSkillPrizeTable() const { return m_subSkillPrizeTable; }

  engine::Ref<engine::GameObject> m_acquiredSkillRoot;
  engine::Ref<engine::Text> m_uniqueSubSkillNameText;
  engine::Ref<engine::Text> m_featuredSubSkillNameText;
  engine::Ref<engine::GameObject> m_subSkillGetIcon;
  std::optional<QuestData> m_questData;
  std::shared_ptr<const cSubSkillPrizeTable> m_subSkillPrizeTable;
};
