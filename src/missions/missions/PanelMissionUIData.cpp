/*
 * Computes what a panel of missions can currently give and draws its toggle icon and rows.
 * SetupMissionUIData turns the master rows into nodes carrying progress and status, and the
 * queries on receivable, achieved and remaining missions read those nodes, so it has to run again
 * after the account changes. PanelMissionToggleIcon shows the panel's reward, received mark and
 * lock, and can play an unlock animation that ends in the released look. The row classes adapt the
 * common mission row to the panel layout.
 */
#include "missions/missions/PanelMissionUIData.h"

#include <algorithm>

#include "account/mirror/UserData.h"
#include "account/possessions/cWalletManager.h"
#include "battle/scene/presentation/GameSceneScreen.h"
#include "engine/core/Debug.h"
#include "foundation/clock/ClientTime.h"
#include "foundation/routines/WaitForAnimation.h"
#include "foundation/widgets/buttons/cToggleButton.h"
#include "missions/missions/MissionDataBase.h"
#include "ui/icons/cells/cIconBase.h"
#include "ui/icons/wallet/WalletIcons.h"

PanelMissionUIData::PanelMissionUIData(ContentRow panelMissionContentData, Row panelMission, std::vector<Row> listMissions,
                                       engine::Vector2 listMissionIconSize, std::optional<engine::DateTime> startDate,
                                       std::optional<engine::DateTime> endDate)
    : PanelMissionContentData(std::move(panelMissionContentData)),
      PanelMission(std::move(panelMission)),
      ListMissions(std::move(listMissions)),
      ListMissionIconSize(listMissionIconSize),
      StartDate(startDate),
      EndDate(endDate) {}

PanelMissionUIData::NodePtr PanelMissionUIData::CreateMissionListNode(Row missionData, int progress,
                                                                      MissionStatus missionStatus) {
  return std::make_shared<cMissionListNode>(cMissionUIData(std::move(missionData), progress, missionStatus));
}

// Replaces the nodes with new ones instead of updating them, so a list still holding the old nodes
// shows the old status until it is given the new ones.
void PanelMissionUIData::SetupMissionUIData() {
  auto node = [](const Row& row) {
    const cMissionUIData data = cMissionUIData::FromAccount(row);
    return CreateMissionListNode(row, data.Progress(), data.Status());
  };
  // The panel's own node gets no NodeSize, which is set just for the nodes of the mission list.
  PanelMissionNode = node(PanelMission);
  ListMissionNodes.clear();
  for (const Row& row : ListMissions) {
    NodePtr list = node(row);
    list->NodeSize = ListMissionIconSize;
    ListMissionNodes.push_back(std::move(list));
  }
}

// With list missions 11 and 13 achieved, 12 in progress and panel mission 90 achieved, the result
// is 11, 13, 90. The panel mission comes last, so a cut at the request limit drops it before the
// list missions.
std::vector<int> PanelMissionUIData::GetAllReceiveIds() const {
  std::vector<int> ids;
  for (const NodePtr& node : ListMissionNodes) {
    if (node->IsAchieved()) ids.push_back(node->MissionId());
  }
  if (IsPanelAchieved()) ids.push_back(PanelMissionId());
  return ids;
}

std::vector<PanelMissionUIData::NodePtr> PanelMissionUIData::AchievedListMissionNodes() const {
  std::vector<NodePtr> nodes;
  for (const NodePtr& node : ListMissionNodes) {
    if (node->IsAchieved()) nodes.push_back(node);
  }
  return nodes;
}

// One receivable list mission is enough; the panel's own mission is not considered.
bool PanelMissionUIData::CanAllReceivable() const {
  return std::any_of(ListMissionNodes.begin(), ListMissionNodes.end(), [](const NodePtr& n) { return n->CanReceivable(); });
}

bool PanelMissionUIData::AnyProgress() const {
  return std::any_of(ListMissionNodes.begin(), ListMissionNodes.end(), [](const NodePtr& n) { return n->IsProgress(); });
}

// True when a single list mission is left to collect and the others are neither in progress nor
// achieved. With nine missions, eight received and one achieved gives true; two achieved, or one
// still in progress, gives false.
bool PanelMissionUIData::IsRequestCompleteReceive() const {
  return !AnyProgress() && AchievedListMissionNodes().size() == 1;
}

bool PanelMissionUIData::IsReleased() const { return ClientTime::IsInRange(StartDate, EndDate); }

// Zero stands for a panel without an end date; the view's timer text is left alone for that value.
engine::TimeSpan PanelMissionUIData::RemainingTime() const {
  return EndDate ? ClientTime::CalcTimeSpanFronNow(EndDate) : engine::TimeSpan::Zero;
}

// Points the references at the clone's own parts instead of the template's. The mission and icon
// data are plain shared data and need no mapping.
void PanelMissionToggleIcon::OnCloned(const engine::CloneMap& map) {
  m_toggleButton = map(m_toggleButton);
  m_icon = map(m_icon);
  m_iconCanvasGroup = map(m_iconCanvasGroup);
  m_countText = map(m_countText);
  m_titleText = map(m_titleText);
  m_received = map(m_received);
  m_lockingRoot = map(m_lockingRoot);
  m_lockAnimator = map(m_lockAnimator);
}

void PanelMissionToggleIcon::Setup(int missionId, bool activeReceived, bool isReleased) {
  Setup(MissionDataBase::Instance()->GetData(missionId), activeReceived, isReleased);
}

// The other Setup looks the row up by id and ends here. A null row is allowed: it shows no new
// icon, a count of 0, and PanelMissionId answers 0.
void PanelMissionToggleIcon::Setup(std::shared_ptr<const cMissionData> missionData, bool activeReceived, bool isReleased) {
  PanelMissionData = std::move(missionData);
  SetupIcon(PanelMissionData);
  ActiveReceived(activeReceived);
  ActiveReleased(isReleased);
}

void PanelMissionToggleIcon::SetupIcon(const std::shared_ptr<const cMissionData>& missionData) {
  std::vector<cReward> rewards;
  if (missionData != nullptr) {
    // Rewards without a category are skipped, so the first and last entries used below are real
    // rewards.
    for (const cReward& reward : missionData->Rewards()) {
      if (!reward.Category().empty()) rewards.push_back(reward);
    }
  }
  if (!rewards.empty()) {
    auto wallets = cWalletManager::Instance();
    // Without a wallet manager there is no icon data, and the icon is set up with null.
    RewardItemIconData = wallets != nullptr
                             ? WalletIcons::CreateIconData(*wallets, rewards.front().Category(), rewards.front().Name())
                             : nullptr;
    if (m_icon != nullptr) {
      m_icon->Setup(RewardItemIconData);
      // Tap and long press share one handler. It is static, so the icon keeps no reference to this
      // toggle.
      m_icon->OnIconSelectAction = &PanelMissionToggleIcon::OnItemIconPress;
      m_icon->OnIconLongSelectAction = &PanelMissionToggleIcon::OnItemIconPress;
    }
  }
  if (m_countText != nullptr) m_countText->SetText(std::to_string(rewards.empty() ? 0 : rewards.back().Count()));
}

void PanelMissionToggleIcon::ActiveReceived(bool isActive) {
  if (m_received != nullptr) m_received->SetActive(isActive);
}

void PanelMissionToggleIcon::ActiveReleased(bool isReleased) {
  // Without a lock object the toggle has no locked look, and neither the button nor the raycast
  // setting is touched.
  if (m_lockingRoot == nullptr) return;
  m_lockingRoot->SetActive(!isReleased);
  if (m_toggleButton != nullptr && m_toggleButton->Button() != nullptr)
    m_toggleButton->Button()->SetInteractable(isReleased);
  // A locked panel's reward can still be inspected; a released one passes the tap to its toggle.
  if (m_iconCanvasGroup != nullptr) m_iconCanvasGroup->SetBlocksRaycasts(!isReleased);
}

void PanelMissionToggleIcon::SetupTitleText(const std::string& text) {
  if (m_titleText != nullptr) m_titleText->SetText(text);
}

void PanelMissionToggleIcon::StartUnlockAnimation(std::function<void()> callback) {
  StartRoutine(PlayUnlockAnimation(engine::Ref<PanelMissionToggleIcon>(this), std::move(callback)));
}

// Static with a Ref to the toggle, because the toggle can be destroyed while the routine is
// suspended; self is tested again after each yield. In that case callback does not run, so a
// waiting caller must watch the toggle as well.
engine::Routine PanelMissionToggleIcon::PlayUnlockAnimation(engine::Ref<PanelMissionToggleIcon> self,
                                                            std::function<void()> callback) {
  if (self->m_lockAnimator != nullptr) self->m_lockAnimator->Play(UnlockStateName);
  // Gives the animator a frame to enter the unlock state before its animation is waited on.
  co_yield nullptr;
  if (self == nullptr) co_return;
  // An animator without layers has no key animation to wait for.
  if (self->m_lockAnimator != nullptr && self->m_lockAnimator->layerCount() > 0)
    co_yield std::make_shared<WaitForAnimation>(std::make_shared<AnimatorStateOf>(self->m_lockAnimator), 0);
  if (self == nullptr) co_return;
  // Hides the lock and makes the toggle usable before the caller is told, so callback may select
  // the panel directly.
  self->ActiveReleased(true);
  if (callback) callback();
}

// For rewards with counts 10 and 5 the icon is set from the first and the text ends as 5.
void cMissionListPanelContent::SetupRewards() {
  const auto& row = m_MissionData ? m_MissionData->MissionData() : nullptr;
  if (row == nullptr) return;
  bool first = true;
  for (const cReward& reward : row->Rewards()) {
    if (reward.Category().empty()) continue;
    // The text ends with the last such reward's count.
    if (m_Reward != nullptr) m_Reward->SetText(std::to_string(reward.Count()));
    if (first) SetupRewardIcon(reward);
    first = false;
  }
}

void cBeginnerPanelMissionListContent::Setup(const std::shared_ptr<cMissionListNode>& node) {
  // A missing field is logged but does not stop the setup; the base row is still filled.
  if (m_ProgressCount == nullptr || m_ProgressComplete == nullptr || m_slider == nullptr || m_RecieveButton == nullptr ||
      m_RecieveButtonDisabled == nullptr || m_ChallengeButton == nullptr || m_IconObject == nullptr) {
    engine::Debug::LogError("cBeginnerPanelMissionListContent: the row template lacks one of its display fields");
  }
  cMissionListPanelContent::Setup(node);
}
