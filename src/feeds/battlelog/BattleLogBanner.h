/*
 * Declares what a battle-log list is built from: a node that ties one log to its fold state, the
 * banner that shows a node, and an optional extra part for rows of the shared feed. The page hands
 * a banner its node and its button callbacks through Setup, and sets the same banner up again when
 * the list reuses it for another node. Banners are cloned from a template, so the component types
 * here override OnCloned to swap references to the template's objects for the matching ones in the
 * copy.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "feeds/banners/BattleLogBannerUnitSlot.h"
#include "foundation/messages/eMessage.h"
#include "ui/lists/FoldableScrollContentBase.h"
#include "ui/lists/cFoldableScrollNode.h"

class BattleLogInfo;
class PlayerData;
class QuestData;
class cIconKeysData;
class cIconKeysDataUnit;

// One row of the battle-log lists.
class BattleLogBannerNode : public cFoldableScrollNode {
 public:
  // The node shares ownership of the log, so the log stays alive while a row or a pending callback
  // still refers to the node.
  BattleLogBannerNode(std::shared_ptr<BattleLogInfo> info, engine::Vector2 nodeSize)
      : cFoldableScrollNode(nodeSize), Info(std::move(info)) {}
  // No row asks to be left out, because the page filters out expired logs before it makes nodes.
  bool IsExclude() const override { return false; }

  // The page finds the rows of a log by comparing this pointer, not the file name. Rows in both
  // tabs follow a change together only when their nodes hold the same object.
  std::shared_ptr<BattleLogInfo> Info;
};

// The quest category icon of a row.
class BattleLogQuestCategory : public engine::Cloneable<BattleLogQuestCategory> {
 public:
  // Sprite names, indexed by the quest category's value.
  std::vector<std::string> categories;
  // Points into the template until OnCloned maps it to the copy's own image.
  engine::Ref<engine::Image> image;
  std::string m_endlessSprite;

  void SetCategory(int category);
  void SetEndless();
  void OnCloned(const engine::CloneMap& map) override { image = map(image); }
};

// The result stars of a row.
class BattleLogQuestStar : public engine::Cloneable<BattleLogQuestStar> {
 public:
  std::string star;
  std::string emptyStar;
  std::vector<engine::Ref<engine::Image>> images;

  void SetStarCount(int count);
  void OnCloned(const engine::CloneMap& map) override {
    // The loop takes each element by reference so that the mapped image is written back into the
    // vector; a copy would leave the clone drawing on the template's stars.
    for (auto& i : images) i = map(i);
  }
};

// One battle log in the list: quest, result, date, team icons, like count and the replay, share
// and stop-share buttons. Feed rows add a shared-log part.
class BattleLogBanner : public engine::Cloneable<BattleLogBanner, FoldableScrollContentBase> {
 public:
  enum class BannerType : int { Default = 0, EndlessChallenge = 1, TrainingEvent = 2, EveryonesKill = 3 };
  using InfoAction = std::function<void(std::shared_ptr<BattleLogInfo>)>;

  // The shared-log part a feed row carries.
  class DerivedBase : public engine::Cloneable<DerivedBase> {
   public:
    // Takes the banner as well as the node, so the extra part can keep a reference to the row it
    // belongs to.
    virtual void Setup(engine::Ref<BattleLogBanner> banner, std::shared_ptr<BattleLogBannerNode> node, bool buttonEnabled,
                       InfoAction setReadedAction);
    // Does nothing by default, so a part with nothing to refresh need not override it.
    virtual void UpdateAppearance() {}
  };

  // May be null for a row without a shared part. The page casts it to BattleLogShareBanner and
  // installs the deck-copy callback only when the cast succeeds.
  engine::Ref<DerivedBase> m_derivedBehaviour;
  engine::Ref<BattleLogQuestCategory> questCategory;
  engine::Ref<engine::Text> questName;
  engine::Ref<engine::Text> questResult;
  engine::Ref<BattleLogQuestStar> questStar;
  engine::Ref<engine::Text> dateText;
  engine::Ref<engine::Text> timeText;
  std::vector<engine::Ref<BattleLogBannerUnitSlot>> unitSlots;
  engine::Ref<BattleLogBannerUnitSlot> bomSlot;
  engine::Ref<BattleLogBannerUnitSlot> rentalSlot;
  engine::Ref<engine::Button> replayButton;
  engine::Ref<engine::GameObject> questKillCount;
  engine::Ref<engine::Text> killCountText;
  engine::Ref<engine::GameObject> trainingRank;
  engine::Ref<engine::Text> trainingRankText;
  engine::Ref<engine::GameObject> m_closeButton;
  engine::Ref<engine::GameObject> m_showButton;
  engine::Ref<engine::CanvasGroup> m_bottomAreaCanvasGroup;
  engine::Ref<engine::Button> m_shareButton;
  engine::Ref<engine::Button> m_stopShareButton;
  engine::Ref<engine::Text> m_likeText;
  int m_statusViewHeaderCustomId = 0;
  std::string m_statusViewHelpId;
  // This default and the two format strings below are registered as template fields, so a screen
  // template can replace them.
  int m_limitLikeNum = 99999;
  std::string m_dateFormat = "yyyy年MM月dd日";
  std::string m_timeFormat = "HH:mm:ss";

  std::function<void()> onReplay;
  engine::Ref<engine::RectTransform> m_bottomAreaTransform;
  engine::Rect m_defaultBottomRect;
  std::shared_ptr<BattleLogInfo> m_infoData;
  std::vector<std::shared_ptr<cIconKeysDataUnit>> m_iconKeysDataUnitList;
  InfoAction m_onShareButton;
  InfoAction m_onUnshareButton;
  InfoAction m_setReadedAction;
  std::function<void(const std::shared_ptr<cIconKeysData>&)> m_iconSelectAction;

  BattleLogBanner();
  BattleLogBanner(const BattleLogBanner& other);

  engine::Ref<DerivedBase> DerivedBehaviour() const { return m_derivedBehaviour; }

  void ActUpdateNodeSizeInTemplate();
  void OnToggleFold() override;
  void ActUpdateNodeSize() override;
  // buttonEnabled is true when the log's battle version equals the page's current one. The page
  // passes a replay callback in both cases; with false it shows a toast instead of starting the
  // replay. The using declaration that follows keeps the base class's Setup callable, which this
  // overload would otherwise hide.
  virtual void Setup(engine::Ref<cRecycleScroll> recycleScroll, std::shared_ptr<BattleLogBannerNode> node,
                     bool buttonEnabled, std::function<void()> onReplayButton, InfoAction onShareButton,
                     InfoAction onUnshareButton, InfoAction setReadedAction);
  using FoldableScrollContentBase::Setup;

  static BannerType GetBannerType(const QuestData& questData);
  static std::shared_ptr<cIconKeysDataUnit> CreateIconKeysData(const std::shared_ptr<PlayerData>& unit);
  // The optional lets a caller say that there is no count, which is different from a count of
  // zero.
  void SetLikeText(std::optional<int> count);
  void SetEnableIconButton(bool enable);
  void OnIconLoaded();
  void OnReplayButton();
  void OnShareButton();
  void OnStopShareButton();
  void SetVisible(bool visible);
  void ChangeStatusState(const std::shared_ptr<cIconKeysData>& iconData);
  void UpdateAppearance();

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  // The detail pages; a test replaces them.
  virtual void OpenUnitDetailPage(const std::shared_ptr<cIconKeysDataUnit>& icon, bool isBom);

 private:
  // Node height for the default rect and bottom area, at the node's fold progress.
  float FoldedHeight(const engine::Rect& rowRect, const engine::Rect& bottomRect) const;
  engine::Rect BottomRectInRow() const;
};

// The shared-log part of a feed row: the sharer, the comment, the unread badge, like and deck copy.
class BattleLogShareBanner : public engine::Cloneable<BattleLogShareBanner, BattleLogBanner::DerivedBase> {
 public:
  static constexpr int PopupOrder = 630;

  engine::Ref<engine::Text> m_nameText;
  engine::Ref<engine::GameObject> m_commentArea;
  engine::Ref<engine::Text> m_commentText;
  engine::Ref<engine::Button> m_likeButton;
  engine::Ref<engine::Button> m_deckCopyButton;
  engine::Ref<engine::GameObject> m_unreadBadge;
  int m_commentOneLineLimitNum = 16;

  std::shared_ptr<BattleLogInfo> m_infoData;
  BattleLogBanner::InfoAction m_onDeckCopyButton;
  BattleLogBanner::InfoAction m_setReadedAction;
  engine::Ref<BattleLogBanner> m_battleLogBanner;

  void Setup(engine::Ref<BattleLogBanner> banner, std::shared_ptr<BattleLogBannerNode> node, bool buttonEnabled,
             BattleLogBanner::InfoAction setReadedAction) override;
  void OnDeckCopyButton();
  void OpenNotCopyPopup();
  void OnLikeButton();
  // The deck-copy callback is not among Setup's arguments. The page installs it here after the
  // banner's Setup, each time a row gets a new node, replacing the one for the previous log.
  void SetCallbacks(BattleLogBanner::InfoAction onDeckCopyButton) { m_onDeckCopyButton = std::move(onDeckCopyButton); }
  void UpdateAppearance() override;

  // The comment with at most one line break, after limit characters.
  static std::string BreakComment(const std::string& comment, int limit);

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  // This and OpenCopyQuestion are virtual, so a subclass can replace the popups without touching
  // the button logic.
  virtual void OpenMessage(eMessage key);
  virtual void OpenCopyQuestion(const std::string& userName, std::function<void()> yes);
};

// Lets screen templates name the battle-log rows and window.
void RegisterBattleLogTemplateTypes();
