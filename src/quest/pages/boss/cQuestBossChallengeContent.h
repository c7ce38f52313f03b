#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/widgets/views/CostView.h"
#include "masterdata/quest/QuestData.h"
#include "ui/lists/IRecycleScrollNode.h"
#include "ui/lists/ScrollContentBase.h"

// One boss level of the level-select list.
class cQuestBossChallengeScrollNode : public IRecycleScrollNode {
 public:
  cQuestBossChallengeScrollNode(::QuestData questData, engine::Vector2 nodeSize)
      : QuestData(std::move(questData)), NodeSize(nodeSize) {}
  engine::Vector2 GetNodeSize() const override { return NodeSize; }
  int GetLineSize() const override { return 1; }
  bool IsExclude() const override { return false; }

  ::QuestData QuestData;
  engine::Vector2 NodeSize;
};

// The picture of a boss level: its unlocked and locked looks.
class cQuestBossChallengeContentThumbnail : public engine::Cloneable<cQuestBossChallengeContentThumbnail> {
 public:
  void Setup(bool isLock);

  engine::Ref<engine::GameObject> m_activeObj;
  engine::Ref<engine::GameObject> m_lockObj;

 protected:
  void OnCloned(const engine::CloneMap& map) override {
    m_activeObj = map(m_activeObj);
    m_lockObj = map(m_lockObj);
  }
};

// A card of the boss challenge page: a boss at one level, or an endless quest.
class cQuestBossChallengeContent
    : public engine::Cloneable<cQuestBossChallengeContent, ScrollContentBase<cQuestBossChallengeScrollNode>> {
 public:
  using SortieAction = std::function<void(const QuestData&)>;
  static constexpr int MaxShownKillCount = 999;

  // The first-clear reward block of a card.
  class ClearRewardContent {
   public:
    void Setup(const QuestData& questData);
    void Remap(const engine::CloneMap& map);

    engine::Ref<engine::GameObject> m_rewardSkillRoot;
    engine::Ref<engine::Text> m_rewardSkillText;
    engine::Ref<engine::GameObject> m_rewardBaseRoot;
    engine::Ref<engine::Image> m_rewardIcon;
    engine::Ref<engine::Text> m_rewardNum;
    engine::Ref<engine::GameObject> m_firstRewardGetRoot;
  };

  void Setup(const QuestData& questData, SortieAction onSortieButton);
  void SetupEndless(const QuestData& questData, SortieAction onSortieButton);
  void Load(bool isReload, bool isUnlock);
  void OnSortieButton();
  void OnDetailButton();
  void OnShopButton(const std::string& shopTransitionTab);
  void OnLevelSelectButton();

  // The picture template of a boss level: "QuestBossChallenge/Thumbnail_<boss>/Thumbnail_<level>.prefab".
  static std::string ThumbnailPath(int questId);

  const std::optional<QuestData>& Quest() const { return m_questData; }
  const engine::Ref<cQuestBossChallengeContentThumbnail>& Thumbnail() const { return m_thumbnail; }

  engine::Ref<engine::Text> m_stamina;
  engine::Ref<engine::Transform> m_thumbnailParent;
  engine::Ref<engine::Button> m_sortieButton;
  engine::Ref<engine::Button> m_levelSelectButton;
  engine::Ref<engine::GameObject> m_clearFlg;
  engine::Ref<engine::GameObject> m_lockFlg;
  ClearRewardContent m_reward;
  engine::Ref<engine::Text> m_level;
  engine::Ref<CostView> m_shopPointView;
  engine::Ref<engine::Text> m_killCountText;

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  // Keeps the quest and the callback; true when the card now shows another quest.
  bool Keep(const QuestData& questData, SortieAction onSortieButton);
  void ShowLock(bool isUnlock);

  std::optional<QuestData> m_questData;
  SortieAction m_onSortieButton;
  engine::Ref<cQuestBossChallengeContentThumbnail> m_thumbnail;
  // Bumped by each load, so that a picture arriving for an earlier quest is dropped.
  int m_loadSerial = 0;
};
