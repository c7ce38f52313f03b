/*
 * Fills mission list rows from their nodes and passes button presses on to callbacks. The
 * hierarchy content stores the two callbacks, and its hooks for main and child rows both lead to
 * SetupRow, which hands a row its callbacks and then its node. A mission row first hides its
 * status parts and then shows those of the current status, so the same row object can be filled
 * again for another mission. The dungeon-attack and received-reward rows are simpler and are
 * filled by their own Setup.
 */
#include "ui/widgets/missions/MissionListContent.h"

#include "account/possessions/cWalletManager.h"
#include "foundation/core/EffectiveComponent.h"
#include "masterdata/messages/cMessageExpand.h"
#include "ui/icons/cells/cIconBase.h"
#include "ui/icons/data/cIconKeysData.h"
#include "ui/icons/wallet/WalletIcons.h"
#include "ui/widgets/rewards/RewardCountText.h"

namespace {

// A part that is not set is skipped, so a layout may leave some of them out.
void SetMissionRowShown(const engine::Ref<engine::GameObject>& obj, bool shown) {
  if (obj != nullptr) obj->SetActive(shown);
}

// Switches the text's whole game object, not just the words.
void SetMissionRowShown(const engine::Ref<engine::Text>& text, bool shown) {
  if (text != nullptr) text->gameObject()->SetActive(shown);
}

}  // namespace

// Maps each reference from the source object to its counterpart in the clone. A new reference to a
// template part must be added here too, or the clone would go on driving the source's part.
void cMissionListContent::OnCloned(const engine::CloneMap& map) {
  m_MissionName = map(m_MissionName);
  m_Reward = map(m_Reward);
  m_ProgressCount = map(m_ProgressCount);
  m_ProgressComplete = map(m_ProgressComplete);
  m_slider = map(m_slider);
  m_RecieveButton = map(m_RecieveButton);
  m_RecieveButtonDisabled = map(m_RecieveButtonDisabled);
  m_ChallengeButton = map(m_ChallengeButton);
  m_DisableCover = map(m_DisableCover);
  m_Achieved = map(m_Achieved);
  m_IconBase = map(m_IconBase);
  m_IconObject = map(m_IconObject);
}

// A null node leaves the row as it was, but a node that is given must carry mission data. If that
// data has no master row, the name is empty and the slider's maximum is 0.
void cMissionListContent::Setup(const std::shared_ptr<cMissionListNode>& node) {
  if (node == nullptr) return;
  m_MissionData = node->MissionData;
  const auto& row = m_MissionData->MissionData();
  if (m_MissionName != nullptr) m_MissionName->SetText(row != nullptr ? row->text : std::string());
  // Must run before SetupStatus, which does not hide what an earlier status showed. Otherwise a
  // row last used for an achieved mission would keep its receive button when filled with one in
  // progress.
  DisableContent();
  SetupSlider(m_MissionData->Progress(), row != nullptr ? row->Count() : 0);
  SetupStatus(m_MissionData->Status());
  SetupRewards();
}

// Covers every part that SetupStatus can show; a part added there has to be hidden here as well.
void cMissionListContent::DisableContent() {
  SetMissionRowShown(m_RecieveButton, false);
  SetMissionRowShown(m_RecieveButtonDisabled, false);
  SetMissionRowShown(m_ChallengeButton, false);
  SetMissionRowShown(m_DisableCover, false);
  SetMissionRowShown(m_Achieved, false);
  SetMissionRowShown(m_ProgressCount, false);
  SetMissionRowShown(m_ProgressComplete, false);
}

void cMissionListContent::SetupSlider(int progress, int maxValue) {
  if (m_slider == nullptr) return;
  // The limits are set before the value, so the new value is not held against those of the row's
  // earlier mission: with an old maximum of 5, a clamping slider would cut 8 of 10 to 5.
  m_slider->SetMinValue(0.f);
  m_slider->SetMaxValue(static_cast<float>(maxValue));
  m_slider->SetValue(static_cast<float>(progress));
}

void cMissionListContent::SetupStatus(MissionStatus status) {
  switch (status) {
    case MissionStatus::Received:
      SetMissionRowShown(m_ProgressComplete, true);
      SetMissionRowShown(m_Achieved, true);
      SetMissionRowShown(m_DisableCover, true);
      break;
    // The receive button appears only in this state, when the goal is reached but the reward has
    // not been taken.
    case MissionStatus::Achieved:
      SetMissionRowShown(m_ProgressComplete, true);
      SetMissionRowShown(m_RecieveButton, true);
      break;
    case MissionStatus::InProgress: {
      const auto& row = m_MissionData ? m_MissionData->MissionData() : nullptr;
      SetMissionRowShown(m_ProgressCount, true);
      if (m_ProgressCount != nullptr) {
        m_ProgressCount->SetText(cMessageExpand::GetMessage(eMessage::MISSION_PROGRESS,
                                                            {m_MissionData->Progress(), row != nullptr ? row->Count() : 0})
                                     .message());
      }
      // A transition of 0 leaves the challenge button hidden, as does a missing master row.
      SetMissionRowShown(m_ChallengeButton, row != nullptr && row->transition != 0);
      break;
    }
  }
}

// Joins the rewards into one text and gives the first one the icon. With categories "", A and B
// the list is A, Comma, B, and the icon shows A: the empty one is skipped before first is read, so
// it adds no comma and does not use up the icon.
void cMissionListContent::SetupRewards() {
  // The conditional yields a temporary, which this const reference keeps alive until the end of
  // the method.
  const auto& row = m_MissionData ? m_MissionData->MissionData() : nullptr;
  if (row == nullptr) return;
  auto wallets = cWalletManager::Instance();
  std::string list;
  bool first = true;
  for (const cReward& reward : row->Rewards()) {
    if (reward.Category().empty()) continue;
    if (!first) list += Comma;
    // Without a wallet manager or a known name the name stays empty, and the count is still
    // listed.
    const std::optional<std::string> name =
        wallets != nullptr ? wallets->GetWalletName(reward.Category(), reward.Name()) : std::nullopt;
    list += name.value_or(std::string()) + RewardCrossCountText(reward.Count());
    if (first) SetupRewardIcon(reward);
    first = false;
  }
  // Also set when the list is empty, so a reused row does not keep the rewards of its earlier
  // mission.
  if (m_Reward != nullptr) m_Reward->SetText(cMessageExpand::GetMessage(eMessage::MISSION_REWARD, {list}).message());
}

void cMissionListContent::SetupRewardIcon(const cReward& reward) {
  // Returns before m_IconObject is hidden, so a layout without an icon base keeps that object as
  // it is.
  if (m_IconBase == nullptr) return;
  auto wallets = cWalletManager::Instance();
  SetMissionRowShown(m_IconObject, false);
  m_IconBase->Setup(wallets != nullptr ? WalletIcons::CreateIconData(*wallets, reward.Category(), reward.Name()) : nullptr);
  // Assigned and not added, so filling the row again does not pile up handlers.
  m_IconBase->OnIconSelectAction = &cMissionListContent::OnIconPress;
  m_IconBase->OnIconLongSelectAction = &cMissionListContent::OnIconLongPress;
  m_IconBase->gameObject()->SetActive(true);
  m_CreatedIconBase = true;
}

// Hands over the mission's master row, whereas the receive callback gets only the mission id.
void cMissionListContent::OnChallengeButton() {
  if (m_ChallengeButtonCallback && m_MissionData) m_ChallengeButtonCallback(m_MissionData->MissionData());
}

void cMissionListContent::OnReciveButton() {
  if (m_RecieveButtonCallback && m_MissionData) m_RecieveButtonCallback(m_MissionData->MissionId());
}

// Icon data can be null, for example when no wallet manager existed at setup; such a press does
// nothing.
void cMissionListContent::OnIconPress(const std::shared_ptr<cIconKeysData>& data) {
  if (data != nullptr) data->OpenSimpleDetailPage(0, nullptr);
}

void cMissionListHierarchyContent::Setup(engine::Ref<cRecycleScroll> scroll, std::shared_ptr<cMissionListNode> node,
                                         cMissionListContent::ChallengeCallback challenge,
                                         cMissionListContent::ReceiveCallback receive) {
  // Both callbacks are stored before the base Setup runs, because SetupRow reads them for any row
  // that is filled from then on.
  m_challengeButtonCallback = std::move(challenge);
  m_reciveButtonCallback = std::move(receive);
  HierarchyScrollContentBase::Setup(std::move(scroll), std::move(node));
}

void cMissionListHierarchyContent::SetupRow(const engine::Ref<ScrollContentBase<>>& content,
                                            const std::shared_ptr<cHierarchyScrollNode>& node) {
  auto row = engine::RefCast<cMissionListContent>(content);
  auto mission = std::dynamic_pointer_cast<cMissionListNode>(node);
  // A row or node of another type is left unfilled.
  if (row == nullptr || mission == nullptr) return;
  row->SetButtonAction(m_challengeButtonCallback, m_reciveButtonCallback);
  row->Setup(mission);
}

void cMissionListHierarchyContent::ActMainSetup(engine::Ref<ScrollContentBase<>> content,
                                                const std::shared_ptr<cHierarchyScrollNode>& node) {
  SetupRow(content, node);
}

void cMissionListHierarchyContent::ActChildSetup(engine::Ref<ScrollContentBase<>> content,
                                                 const std::shared_ptr<cHierarchyScrollNode>& node) {
  SetupRow(content, node);
}

void cDungeonAttackMissionListContent::OnCloned(const engine::CloneMap& map) {
  m_Hierarchy = map(m_Hierarchy);
  m_MissionName = map(m_MissionName);
  m_DetailButton = map(m_DetailButton);
  m_TitleEffective = map(m_TitleEffective);
  m_Achieved = map(m_Achieved);
}

void cDungeonAttackMissionListContent::Setup(const std::shared_ptr<cMissionListNode>& node) {
  if (node == nullptr) return;
  m_MissionData = node->MissionData;
  const auto& row = m_MissionData->MissionData();
  std::string heading;
  std::string name;
  // Two text parts give heading and name, and a single part gives only the name. With any other
  // number both stay empty, which also clears the labels of a reused row.
  if (row != nullptr && row->separated_text.size() == 2) {
    heading = row->separated_text[0];
    name = row->separated_text[1];
  } else if (row != nullptr && row->separated_text.size() == 1) {
    name = row->separated_text[0];
  }
  if (m_Hierarchy != nullptr) m_Hierarchy->SetText(heading);
  if (m_MissionName != nullptr) m_MissionName->SetText(name);
  if (m_TitleEffective != nullptr) m_TitleEffective->SetEffective(!m_MissionData->IsReceived());
  // Sets the part both on and off, so this row needs no separate hiding step before it is filled
  // again.
  SetMissionRowShown(m_Achieved, m_MissionData->IsAchieved());
}

void cDungeonAttackMissionListContent::OnDetailButton() {
  if (m_DetailButtonCallback && m_MissionData) m_DetailButtonCallback(m_MissionData->MissionData());
}

// Null icon data clears the name, while the count is still written.
void cRecivedRewardContent::Setup(const std::shared_ptr<cIconKeysData>& iconData, int64_t count) {
  if (m_PresentName != nullptr) m_PresentName->SetText(iconData != nullptr ? iconData->IconName() : std::string());
  if (m_Count != nullptr) m_Count->SetText(RewardCrossCountText(count));
}
