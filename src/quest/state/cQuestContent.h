#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "quest/state/cQuestClearStatus.h"
#include "quest/state/cQuestContentData.h"

// One row of a quest list: name, stars, badge, sortie cost, recommended level and the character
// the quest needs when the player lacks it.
class cQuestContent : public engine::Cloneable<cQuestContent> {
 public:
  // Whether the row created something new (never, for the rows of the quest list).
  virtual bool Setup(const std::shared_ptr<cQuestContentData>& data);
  virtual void SetupChallengeCost(const QuestData& questData);

  void UpdateSelect();
  // Sets the node's flag and refreshes this row only.
  void SetSelected(bool isSelected);
  void KeyCharaSetting();
  void OnContentButton();
  // The requirement text of a quest restricted to a unit card the player owns no unit of;
  // none when the quest needs no unit (0) or the player owns one.
  static std::optional<std::string> MissingKeyCharaText(int keyChara);

  engine::Ref<engine::Button> Button() const { return m_button; }
  const std::shared_ptr<cQuestContentData>& Data() const { return m_data; }

  engine::Ref<engine::Text> m_name;
  std::vector<engine::Ref<Star>> m_starts;
  engine::Ref<cQuestClearStatus> m_clearStatus;
  engine::Ref<engine::Text> m_stamina;
  engine::Ref<engine::GameObject> m_battleMember;
  engine::Ref<engine::Text> m_questCharaName;
  std::vector<engine::Ref<engine::GameObject>> m_select;
  std::vector<engine::Ref<engine::GameObject>> m_unSelect;
  engine::Ref<engine::Text> m_recommendLevelText;
  engine::Ref<engine::Button> m_button;

  std::function<void(const std::shared_ptr<cQuestContentData>&)> OnQuestStartAction;

 protected:
  void BindButton();
  void OnCloned(const engine::CloneMap& map) override;

  std::shared_ptr<cQuestContentData> m_data;
  bool m_buttonBound = false;
};

// A row of a quest that consumes an item: the item's icon beside the cost.
class cQuestContentConsumption : public engine::Cloneable<cQuestContentConsumption, cQuestContent> {
 public:
  void SetupChallengeCost(const QuestData& questData) override;

  engine::Ref<engine::Image> m_keyImage;
  std::string m_itemImagePath;

 protected:
  void OnCloned(const engine::CloneMap& map) override;
};

// A dungeon row: the consumed item and the sub-skill the quest can still give.
class cQuestContentDungeon : public engine::Cloneable<cQuestContentDungeon, cQuestContentConsumption> {
 public:
  void SetupChallengeCost(const QuestData& questData) override;

  engine::Ref<engine::Text> m_uniqueSubSkillText;
  engine::Ref<engine::GameObject> m_prizeSubSkillGetImage;
  engine::Ref<engine::Text> m_featuredSubSkillText;

 protected:
  void OnCloned(const engine::CloneMap& map) override;
};

// An everyone's-kill row: the quest's target count in the label's own format.
class cQuestContentEveryonesKillEvent : public engine::Cloneable<cQuestContentEveryonesKillEvent, cQuestContent> {
 public:
  bool Setup(const std::shared_ptr<cQuestContentData>& data) override;

  engine::Ref<engine::Text> m_enemyCountText;
  std::string m_enemyCountTextFormat;

 protected:
  void OnCloned(const engine::CloneMap& map) override;
};
