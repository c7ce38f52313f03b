/*
 * Lets a player pick candidates in a vote, post the choice and see the resulting ranking. Campaign
 * data arrives through an asynchronous server interface, and candidates travel as shared
 * PopularVoteIconData objects into the vote page's Setup, which has to run before the page has
 * anything to select from. The page keeps the selection as an ordered id list, which Choices turns
 * into the strings that are posted. Ranking records follow a second path: they become the same
 * candidate type, then one RankingViewNode per row, which a pooled scroll shows through cloned
 * RankingViewContent rows.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/tasks/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/messages/eMessage.h"
#include "server/records/events/BonusPassVoteRaidRows.h"
#include "ui/filters/HomeSummonIconController.h"
#include "ui/icons/cells/cIconBase.h"
#include "ui/lists/ScrollContentBase.h"
#include "ui/lists/cPoolingScroll.h"
#include "ui/pages/WindowCreatePage.h"

namespace ExpandComponent {
class ExpandButton;
}
// A forward declaration is enough here because a shared_ptr member can hold an incomplete type. A
// source file that creates the context or calls it needs the full definition.
class ISearchContext;
class ToastFastObject;
class cIconKeysDataUnit;

// One candidate of the vote.
class PopularVoteIconData {
 public:
  enum class eIconType : int { Unit = 0, Bom = 1, Enemy = 2 };
  PopularVoteIconData(eIconType type, int id) : IconType(type), Id(id) {}
  // Until this is called a candidate has rank 0 and rate 0, so the same type serves the vote grid,
  // where no ranking is needed.
  void SetRankingData(int rank, float rate) {
    Rank = rank;
    Rate = rate;
  }
  eIconType IconType;
  int Id;
  int Rank = 0;
  float Rate = 0.f;
};

// The vote's server calls; each answers on success only (the access layer handles failures).
class IPopularVoteServer {
 public:
  virtual ~IPopularVoteServer() = default;
  // As done runs only on success, state that must be restored after a failure can't depend on it.
  // The references are parameters of the callback, so copy whatever has to outlive it.
  virtual void Campaign(std::function<void(const pav::api::VotesCampaignInfo&, const pav::api::VoteRecord&)> done) = 0;
  virtual void Post(const std::vector<std::string>& choices,
                    std::function<void(const std::vector<pav::api::ResourceDeliverResult>&)> done) = 0;
  // Stores the ranking in the vote state, then calls back.
  virtual void Ranking(std::function<void()> done) = 0;
};

class PopularVoteAccessServer : public IPopularVoteServer {
 public:
  void Campaign(std::function<void(const pav::api::VotesCampaignInfo&, const pav::api::VoteRecord&)> done) override;
  void Post(const std::vector<std::string>& choices,
            std::function<void(const std::vector<pav::api::ResourceDeliverResult>&)> done) override;
  void Ranking(std::function<void()> done) override;
};

// One selection slot of the vote page.
class PopularVoteCharacterSlot : public engine::Cloneable<PopularVoteCharacterSlot> {
 public:
  engine::Ref<cIconBase> Icon;
  engine::Ref<engine::GameObject> Empty;
  // A clone starts with the template's references; the map exchanges them for the clone's own
  // objects. Without this, a copied slot would go on changing the template's icon. A new Ref field
  // needs a line here too.
  void OnCloned(const engine::CloneMap& map) override {
    Icon = map(Icon);
    Empty = map(Empty);
  }
};

// The vote page: the candidates' grid, the chosen units' slots, vote and reset.
class PopularVoteView : public engine::Cloneable<PopularVoteView, WindowCreatePage> {
 public:
  static constexpr const char* PrefabPath = "UI/Vote/PopularVoteView.prefab";
  static constexpr int ConfirmSortingOrder = 1100;
  static constexpr int RewardOrderStep = 50;

  std::vector<engine::Ref<PopularVoteCharacterSlot>> m_characterSlots;
  engine::Ref<HomeSummonIconController> m_characterScrollView;
  engine::Ref<ExpandComponent::ExpandButton> m_decisionButton;
  engine::Ref<ExpandComponent::ExpandButton> m_resetButton;
  engine::Ref<ToastFastObject> m_fastToast;
  engine::Ref<engine::Text> m_periodText;
  engine::Ref<engine::Text> m_limitSelectCharaText;

  // The order is part of the data: the choices are posted in selection order, so sorting this list
  // would change what is sent.
  std::vector<int> m_characterSelectIdList;
  int m_currentCharacterId = 0;
  int m_voteId = 0;
  int m_limitSelectNum = 0;
  bool m_enableVote = false;
  std::vector<std::shared_ptr<PopularVoteIconData>> m_popularVoteIconDataList;
  std::vector<cIconKeysDataPtr> m_iconKeysDataList;
  std::vector<cIconKeysDataPtr> m_randomizedIconKeysDataList;
  HomeSummonIconController::AddInfo m_addInfo;
  std::shared_ptr<ISearchContext> m_searchContext;
  int m_lastSortType = -1;

  // The home screen's vote button: the campaign, then the page over the current one.
  static void Open();
  // The home screen's step after entering: a new ranking revision is shown once; done when it
  // has closed or there was none.
  static engine::Routine ShowNewRanking(std::function<void()> done);
  // The candidates' or the selection's unit card ids from resource ids; others are skipped.
  static std::vector<int> CardIdsOf(const std::vector<std::string>& rids);

  // voteId and limitSelectNum are both int, and the last two flags are both bool, so swapped
  // arguments compile without an error. Check the order at each call.
  void Setup(const std::vector<std::shared_ptr<PopularVoteIconData>>& iconDataList, const std::vector<int>& selectVoteIdList,
             int voteId, int limitSelectNum, const std::string& periodText, bool enableVote, bool isFirstPeriodVote);
  void DoSelectIcon(const cIconKeysDataPtr& data);
  void IconDraw(engine::Ref<cIconBase> icon);
  void RemoveCharacter(const cIconKeysDataPtr& data);
  void OnDecisionButton();
  void OnResetButton();
  void OnRankingButton();
  void RequestPopularVote();
  void UpdateUi();
  std::vector<cIconKeysDataPtr> UpdateIconData();
  cIconKeysDataPtr GetIconKeysData(int cardId) const;
  void SetupButton();
  void ActivePage();
  // Virtual, like the Open methods below, so a subclass can replace what the player sees while the
  // page's logic stays the same.
  virtual void PlayToast(const std::string& text);
  bool PlayToastIfAlreadyVote();
  // The choices the vote posts, in selection order.
  std::vector<std::string> Choices() const;

  // Returns a reference to the shared pointer itself, so assigning through it replaces the server
  // for later callers. Copy the pointer to keep the current server alive across such a change.
  static std::shared_ptr<IPopularVoteServer>& Server();
  void OnCloned(const engine::CloneMap& map) override;

 protected:
  // The answer comes through onDecide, not a return value, so steps that depend on the player's
  // consent belong in the callback, not after this call.
  virtual void OpenConfirm(eMessage message, std::function<void()> onDecide);
  virtual void OpenRewards(const std::vector<pav::api::ResourceDeliverResult>& rewards);
  virtual void OpenRanking(const std::vector<pav::api::VoteRankRecord>& records);

 private:
  // Takes its own copy, so a caller may pass a changed version of m_characterSelectIdList, or that
  // list itself, without the argument changing while the member is replaced.
  void Select(std::vector<int> ids);
  bool m_decisionGray = true;
};

// One row of the ranking.
class RankingViewNode : public IRecycleScrollNode {
 public:
  RankingViewNode(std::shared_ptr<PopularVoteIconData> data, cIconKeysDataPtr icon, engine::Vector2 size)
      : Data(std::move(data)), IconKeysData(std::move(icon)), NodeSize(size) {}
  // The size is fixed at construction, so the scroll can ask for it without a row object existing
  // for this node.
  engine::Vector2 GetNodeSize() const override { return NodeSize; }
  int GetLineSize() const override { return 1; }
  bool IsExclude() const override { return false; }
  std::shared_ptr<PopularVoteIconData> Data;
  cIconKeysDataPtr IconKeysData;
  engine::Vector2 NodeSize;
};

class RankingRankView : public engine::Cloneable<RankingRankView> {
 public:
  engine::Ref<engine::Text> m_rankText;
  void Setup(int rank);
  void OnCloned(const engine::CloneMap& map) override { m_rankText = map(m_rankText); }
};

class RankingViewContent : public engine::Cloneable<RankingViewContent, ScrollContentBase<RankingViewNode>> {
 public:
  engine::Ref<cIconBase> m_icon;
  // Each element is a separate reference, so cloning has to map them one by one.
  std::vector<engine::Ref<RankingRankView>> m_rankViews;
  engine::Ref<engine::Text> m_nickNameText;
  engine::Ref<engine::Text> m_nameText;
  engine::Ref<engine::Text> m_rateText;

  // Pooled rows are reused and still hold the previous node's content, so each call has to set or
  // clear everything the row displays.
  void Setup(const std::shared_ptr<RankingViewNode>& node);
  void SetupRank(int rank);
  void OnCloned(const engine::CloneMap& map) override;
};

// The ranking of a vote round.
class PopularVoteRankingView : public engine::Cloneable<PopularVoteRankingView, WindowCreatePage> {
 public:
  static constexpr const char* PrefabPath = "UI/Vote/PopularVote_RankingView.prefab";

  engine::Ref<cPoolingScroll> m_scroll;
  engine::Ref<RankingViewContent> m_contentOrigin;
  std::vector<std::shared_ptr<RankingViewNode>> m_scrollNodeList;

  // Static, so records can be converted before a ranking page exists.
  static std::vector<std::shared_ptr<PopularVoteIconData>> IconDataOf(const std::vector<pav::api::VoteRankRecord>& records);
  static std::shared_ptr<CoroutineRunner> Open(const std::vector<pav::api::VoteRankRecord>& records,
                                               std::function<void()> closeCallback);
  void Setup(const std::vector<std::shared_ptr<PopularVoteIconData>>& iconDataList);
  void OnCloned(const engine::CloneMap& map) override;
};

void RegisterVoteTemplateTypes();
