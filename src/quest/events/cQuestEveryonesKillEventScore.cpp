/*
 * Shows one kind of kill count together with either the next reward or the message that no reward
 * is left. Setup stores the kind and the shared session, picks the message pair for the kind,
 * writes the capped count and then switches the three reward labels between the two states. The
 * icon handler passes on the stored pair, so it depends on an earlier Setup call.
 */
#include "quest/events/cQuestEveryonesKillEventScore.h"

#include <utility>

#include "account/possessions/cWalletManager.h"
#include "engine/core/GameObject.h"
#include "quest/events/EveryonesKillDisplay.h"
#include "quest/events/cQuestEveryonesKillEventRewardPopup.h"

namespace {

// The text is written only while showing, so a hidden label keeps its old wording. A null label is
// skipped.
void ShowKillText(const engine::Ref<engine::Text>& label, bool show, const std::string& text = {}) {
  if (label == nullptr) return;
  label->gameObject()->SetActive(show);
  if (show) label->SetText(text);
}

}  // namespace

void cQuestEveryonesKillEventScore::Setup(eEveryonesKillEventRewardType kind,
                                          std::shared_ptr<const EveryonesKillSessionData> sessionData) {
  using K = eEveryonesKillEventRewardType;
  m_rewardType = kind;
  m_sessionData = std::move(sessionData);
  // The kind and the null session are already stored here, while the labels stay as they were.
  if (m_sessionData == nullptr) return;
  const EveryonesKillSessionData& session = *m_sessionData;
  std::string first, second;
  int64_t firstArg = 0;
  const int64_t count = session.GetCheckKillCount(kind);
  switch (kind) {
    case K::MAX_COUNT:
      first = EveryonesKillDisplay::BaseText(eMessage::QUEST_KILL_EVENT_GET_REWARD_NEXT_FIRST);
      second = EveryonesKillDisplay::BaseText(eMessage::QUEST_KILL_EVENT_GET_REWARD_NEXT_SECOND);
      firstArg = session.GetNextRewardTargetCount(kind).value_or(0);
      break;
    case K::TOTAL_COUNT:
      first = EveryonesKillDisplay::BaseText(eMessage::QUEST_KILL_EVENT_GET_REWARD_REMAIN_FIRST);
      second = EveryonesKillDisplay::BaseText(eMessage::QUEST_KILL_EVENT_GET_REWARD_REMAIN_SECOND);
      firstArg = session.GetNextRewardRemainCount(kind).value_or(0);
      break;
    // Both messages stay empty for this kind, so the two reward labels below are shown blank.
    case K::EVERYONE_COUNT: break;
  }
  if (m_killScore != nullptr) m_killScore->SetText(EveryonesKillDisplay::CappedCount(kind, count));
  const EveryonesKillEventRewardData* next = session.GetNextReward(kind);
  if (next == nullptr) {
    // Hands the label its own text back, because showing also writes. The null test is needed here
    // since the argument is evaluated before ShowKillText can check the label.
    ShowKillText(m_rewardReceivedText, true, m_rewardReceivedText != nullptr ? m_rewardReceivedText->text() : "");
    ShowKillText(m_getRewardFirstText, false);
    ShowKillText(m_getRewardSecondText, false);
    return;
  }
  std::string name;
  if (engine::Ref<cWalletManager> wallets = cWalletManager::Instance()) {
    name = wallets->GetWalletName(next->Reward.Category(), next->Reward.Name()).value_or("");
  }
  // Without a wallet manager or a known name, this leaves just the count part.
  name += EveryonesKillDisplay::FormatOne(EveryonesKillDisplay::BaseText(eMessage::CROSS_COUNT), next->Reward.Count());
  ShowKillText(m_rewardReceivedText, false);
  ShowKillText(m_getRewardFirstText, true, first.empty() ? first : EveryonesKillDisplay::FormatOne(first, firstArg));
  ShowKillText(m_getRewardSecondText, true, second.empty() ? second : EveryonesKillDisplay::FormatOne(second, name));
}

void cQuestEveryonesKillEventScore::OnRewardViewIconSelect() {
  cQuestEveryonesKillEventRewardPopup::Open(m_rewardType, m_sessionData);
}
