/*
 * Lets the player choose a number of skip runs and keeps the count, its bounds and the before and
 * after texts in step. Set-up stores the quest and tickets, then SetCostPossNum derives the bounds
 * from the held cost, and later stamina changes come back through that same method. The slider,
 * when there is one, holds the real count, and the other methods read it through Value().
 * OnDecideButton passes quest and count to the caller's action; ActGameStart is a separate path
 * that starts a normal battle from the saved selection.
 */
#include "quest/skip/cQuestDelegationWindow.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "account/mirror/UserData.h"
#include "account/possessions/cWalletManager.h"
#include "battle/scene/game/GameScene.h"
#include "engine/core/Debug.h"
#include "foundation/core/ServiceLocator.h"
#include "foundation/save/cSaveUtl.h"
#include "home/open/IShopPages.h"
#include "masterdata/event/EventDataBase.h"
#include "masterdata/messages/cMessageExpand.h"
#include "masterdata/quest/QuestDataBase.h"
#include "quest/skip/cQuestDelegationChecks.h"
#include "server/access/ServerAccessManager.h"
#include "ui/dialogs/WindowMessagePopupManager.h"
#include "ui/icons/cells/cIconBase.h"
#include "ui/icons/data/cIconKeysData.h"
#include "ui/icons/wallet/WalletIcons.h"

namespace {

// Labels are optional in a template, so a missing one is skipped.
void Show(const engine::Ref<engine::Text>& label, int64_t value) {
  if (label != nullptr) label->SetText(std::to_string(value));
}

void Show(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (label != nullptr) label->SetText(text);
}

}  // namespace

// Order matters here: the quest and the ticket count must be stored before SetCostPossNum, which
// reads both to work out the bounds.
void cQuestDelegationWindow::SetupCommon(const QuestData& data, DecideAction onDecideAction) {
  m_questData = data;
  m_onDecideAction = std::move(onDecideAction);
  engine::Ref<cWalletManager> wallets = cWalletManager::Instance();
  const auto item = data.ConsumptionItem();
  m_consumptionItem =
      item && wallets != nullptr ? WalletIcons::CreateIconData(*wallets, item->first, item->second) : nullptr;
  std::shared_ptr<cIconKeysData> ticket =
      wallets != nullptr
          ? WalletIcons::CreateIconData(*wallets, cQuestDelegationChecks::TicketCategory, cQuestDelegationChecks::TicketName)
          : nullptr;
  if (m_icon != nullptr && ticket != nullptr) m_icon->Setup(ticket);
  Show(m_itemName, wallets != nullptr
                       ? wallets->GetWalletName(cQuestDelegationChecks::TicketCategory, cQuestDelegationChecks::TicketName)
                             .value_or(std::string())
                       : std::string());
  m_ticketNum = cQuestDelegationChecks::HeldTickets();
  SetItemName(1);
  SetCostPossNum(m_consumptionItem != nullptr ? m_consumptionItem->GetPossNum()
                                              : UserData::Instance()->StaminaLevel.Stamina());
  // Stamina can change while the window is open, so a stamina-paid window subscribes to it. With a
  // consumption item the held amount stays as read during set-up.
  if (m_consumptionItem == nullptr) {
    engine::Ref<cQuestDelegationWindow> self(this);
    UserData::Instance()->SubScribe(
        [self](UserData& user) {
          if (self != nullptr) self->NotificateUserData(user);
        },
        this, {UserData::Param::Stamina});
  } else {
    Show(m_consumptionItemName, m_consumptionItem->IconName());
    // The template's image keeps its own sprite: item art is not shipped with the client.
    if (m_consumptionItemIcon != nullptr) m_consumptionItemIcon->gameObject()->SetActive(true);
  }
}

// Common set-up comes first, because the texts below take their names from the ticket icon and
// consumption item it prepares.
void cQuestDelegationWindow::Setup(const QuestData& data, DecideAction onDecideAction) {
  SetupCommon(data, std::move(onDecideAction));
  std::shared_ptr<cIconKeysData> ticket = m_icon != nullptr ? m_icon->Data() : nullptr;
  engine::Ref<cWalletManager> wallets = cWalletManager::Instance();
  // A template without a ticket icon still needs the ticket's name for the main text, so the data
  // is built again here.
  if (ticket == nullptr && wallets != nullptr) {
    ticket =
        WalletIcons::CreateIconData(*wallets, cQuestDelegationChecks::TicketCategory, cQuestDelegationChecks::TicketName);
  }
  const std::string ticketName = ticket != nullptr ? ticket->IconName() : std::string();
  const std::string costName = m_consumptionItem != nullptr ? m_consumptionItem->IconName() : std::string(USE_COST_NAME);
  if (m_mainText != nullptr) {
    m_mainText->SetText(cMessageExpand::GetMessage(eMessage::DELEGATE_START_TEXT, {ticketName, costName}).message());
  }
}

void cQuestDelegationWindow::NotificateUserData(UserData& user) { SetCostPossNum(user.StaminaLevel.Stamina()); }

// Virtual, so SetCostPossNum picks up the training window's own limit.
int64_t cQuestDelegationWindow::LargestCount(int64_t held) const {
  if (!m_questData) return 0;
  return cQuestDelegationChecks::LargestCount(held, m_questData->mana(), m_ticketNum, m_questData->IsDungeon());
}

// The bounds are kept in the members as well as the slider, since OnValueCount clamps against the
// members and a template may have no slider.
void cQuestDelegationWindow::SetBounds(int64_t minValue, int64_t maxValue) {
  m_minValue = minValue;
  m_maxValue = maxValue;
  if (m_slider != nullptr) {
    m_slider->SetMinValue(static_cast<float>(minValue));
    m_slider->SetMaxValue(static_cast<float>(maxValue));
  }
}

// Single entry point for a new held amount; bounds are set before the count is corrected. With
// cost 10, 25 tickets and 7 runs chosen, a drop to 45 gives a largest count of 4, so the count
// falls from 7 to 4. When nothing is affordable both bounds and the count become 0.
void cQuestDelegationWindow::SetCostPossNum(int64_t held) {
  m_costPossNum = held;
  const int64_t mana = m_questData ? m_questData->mana() : 0;
  Show(m_costBefore, held);
  Show(m_costAfter, held - Value() * mana);
  const int64_t largest = LargestCount(held);
  SetBounds(largest > 0 ? 1 : 0, largest);
  if (Value() > largest || largest < 1) {
    SetValue(largest);
  } else {
    // The slider may have clamped the count itself; the texts follow the new bounds.
    SetItemName(Value());
  }
}

int64_t cQuestDelegationWindow::Value() const {
  // Rounds down, so a slider resting at 3.7 counts as 3 runs and never charges for a run not fully
  // reached.
  if (m_slider != nullptr) return static_cast<int64_t>(std::floor(m_slider->value()));
  return m_value;
}

void cQuestDelegationWindow::SetValue(int64_t value) {
  m_value = value;
  // Set without notifying, so this does not re-enter through the slider's change event; the texts
  // are refreshed directly below.
  if (m_slider != nullptr) m_slider->SetValueWithoutNotify(static_cast<float>(value));
  // Reads the count back instead of using the argument, because the slider may hold a different
  // value once its own limits apply.
  SetItemName(Value());
}

// Rewrites the texts that depend on the count, without changing the count itself. With 45 held and
// a cost of 10, a count of 4 shows 40 used and 5 left.
void cQuestDelegationWindow::SetItemName(int64_t count) {
  const int64_t mana = m_questData ? m_questData->mana() : 0;
  Show(m_useCost, count * mana);
  Show(m_costAfter, m_costPossNum - count * mana);
  Show(m_ticketBefore, m_ticketNum);
  Show(m_ticketAfter, m_ticketNum - count);
  Show(m_usableTicket, m_slider != nullptr ? static_cast<int64_t>(m_slider->maxValue()) : m_maxValue);
  Show(m_useTicket, count);
}

void cQuestDelegationWindow::OnValueCount(int num) {
  // The inner max keeps the upper limit from falling below the lower one, which std::clamp
  // requires. Within 1 to 8, a step of +6 from 1 gives 7, and a step of -10 stops at 1.
  SetValue(std::clamp<int64_t>(Value() + num, m_minValue, std::max(m_minValue, m_maxValue)));
}

// The event's argument is ignored; Value() gives the rounded count that will also be handed over.
void cQuestDelegationWindow::OnValueChange(int) { SetItemName(Value()); }

void cQuestDelegationWindow::OnDecideButton() {
  if (m_onDecideAction && m_questData) m_onDecideAction(*m_questData, Value());
}

// Works from the quest id in the save data, not from m_questData. The tests are for the cost of a
// single run and involve no tickets. Each failed test shows its own page where one is available
// and returns before any request is sent.
void cQuestDelegationWindow::ActGameStart() {
  const QuestData quest =
      QuestDataBase::Instance()->GetDataFromId(cSaveUtl::Load<int32_t>(cSaveUtl::SaveKind::SelectQuest, 0));
  if (!quest.IsWithinPlayableTerm()) {
    WindowMessagePopupManager::BaseOkWindow(
        cQuestDelegationChecks::NotEnoughItemOrder, cMessageExpand::GetMessage(eMessage::TERM_IS_ALREADY_END),
        cMessageExpand::GetMessage(eMessage::COMMON_BUTTON_OK).message(), nullptr, nullptr);
    return;
  }
  const DelegationFacts facts = DelegationFacts::FromAccount(quest);
  if (facts.item && facts.itemCount < facts.mana) {
    WindowMessagePopupManager::OpenNotEnoughItem(cQuestDelegationChecks::NotEnoughItemOrder, facts.itemName, nullptr,
                                                 nullptr);
    return;
  }
  engine::Ref<cQuestDelegationWindow> self(this);
  if (!facts.item && facts.stamina < facts.mana) {
    if (auto shop = ServiceLocator::Find<IShopPages>()) {
      shop->OpenStaminaConfirm(
          [self] {
            // Starts again from the top after the purchase, so term and stamina are read afresh.
            if (self != nullptr) self->ActGameStart();
          },
          610, 610, nullptr, IShopPages::ParentType::Main);
    }
    return;
  }
  engine::Ref<ServerAccessManager> access = ServerAccessManager::Instance();
  if (access == nullptr) {
    engine::Debug::LogError("quest: no server access to start the quest");
    return;
  }
  UserData& user = *UserData::Instance();
  std::optional<std::string> ownerCode;
  // Stays empty when no friend is selected, and the request then carries no owner code.
  if (user.FriendState.SelectedFriend != nullptr) ownerCode = user.FriendState.SelectedFriend->UserCode;
  const int questId = quest.Id();
  access->StartQuest(
      questId, cSaveUtl::Load<int32_t>(cSaveUtl::SaveKind::SelectDeck, 0), ownerCode, 0,
      [questId](std::shared_ptr<ServerData::StartQuestResponseData> answer) {
        // A null answer leaves the player where they are, with no battle scene opened.
        if (answer == nullptr) return;
        // Points into the answer, which the by-value shared_ptr keeps alive for the length of this
        // callback; null means the answer had no list.
        const std::vector<ServerData::PlayerSubSkill>* subSkills =
            answer->sub_skill_list ? &*answer->sub_skill_list : nullptr;
        GameScene::CallGameScene(questId, false, answer->txid, subSkills, false, false, true, 0, nullptr);
      },
      nullptr);
}

// Passes every widget reference through the clone map so that a copy works on its own widgets. A
// widget field added to the class needs a line here too.
void cQuestDelegationWindow::OnCloned(const engine::CloneMap& map) {
  WindowCreatePage::OnCloned(map);
  m_mainText = map(m_mainText);
  m_icon = map(m_icon);
  m_slider = map(m_slider);
  m_usableTicket = map(m_usableTicket);
  m_useTicket = map(m_useTicket);
  m_itemName = map(m_itemName);
  m_ticketBefore = map(m_ticketBefore);
  m_ticketAfter = map(m_ticketAfter);
  m_useCost = map(m_useCost);
  m_costBefore = map(m_costBefore);
  m_costAfter = map(m_costAfter);
  m_consumptionItemName = map(m_consumptionItemName);
  m_consumptionItemIcon = map(m_consumptionItemIcon);
}

void cQuestDelegationTrainingWindow::Setup(const QuestData& data, DecideAction onDecideAction) {
  QuestData quest = data;
  // The rank goes on a local copy before SetupCommon, which stores that copy and derives cost and
  // bounds from it. The caller's quest stays unchanged.
  quest.SetTrainingRank(EventDataBase::Instance()->GetTrainingEventDetailViewData(data.Id()).MaxRank());
  SetupCommon(quest, std::move(onDecideAction));
  if (m_mainText != nullptr)
    m_mainText->SetText(cMessageExpand::GetMessage(eMessage::DELEGATE_TRAINING_START_TEXT).message());
  if (m_subText != nullptr) m_subText->SetText(cMessageExpand::GetMessage(eMessage::DELEGATE_TRAINING_SUB_TEXT).message());
}

// Like the base limit but without the dungeon cap. Stamina 2000 at cost 10 with 250 tickets gives
// min(200, 250, 100) = 100.
int64_t cQuestDelegationTrainingWindow::LargestCount(int64_t held) const {
  const int64_t mana = m_questData ? m_questData->mana() : 0;
  if (mana <= 0 || held < mana) return 0;
  // Limits the ticket count to the 32-bit range; a negative count still ends as 0 through the
  // outer max.
  const int64_t tickets = std::clamp<int64_t>(m_ticketNum, INT32_MIN, INT32_MAX);
  return std::max<int64_t>(0, std::min({held / mana, tickets, static_cast<int64_t>(SKIP_MAX)}));
}

void cQuestDelegationTrainingWindow::OnCloned(const engine::CloneMap& map) {
  cQuestDelegationWindow::OnCloned(map);
  m_subText = map(m_subText);
}
