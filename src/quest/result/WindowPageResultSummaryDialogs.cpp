/*
 * Runs the popups that follow a quest's result summary, one after another, as coroutines on the
 * page. ExecOtherDialog locks the buttons, waits for an open rank-up dialog to close, and then
 * yields to one routine per step; a step with nothing to show returns without opening a dialog. A
 * step opens its dialog with a callback that sets a shared value, and polls that value frame by
 * frame. The page can be destroyed during such a wait, so routines take it as a reference and test
 * it with Alive before touching it again. The sequence ends by unlocking the next button and
 * setting m_endAllDialog.
 */
#include <memory>

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/mirror/UserData.h"
#include "account/possessions/cWalletManager.h"
#include "battle/core/system/GameSystem.h"
#include "engine/core/Debug.h"
#include "foundation/core/ServiceLocator.h"
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "masterdata/DataBaseManager.h"
#include "masterdata/ExtraDefine.h"
#include "masterdata/event/EventDataBase.h"
#include "masterdata/messages/cMessageExpand.h"
#include "masterdata/missions/cMissionDataTable.h"
#include "masterdata/quest/QuestDataBase.h"
#include "quest/result/IResultNeighbours.h"
#include "quest/result/WindowPageResultSummary.h"
#include "ui/icons/wallet/WalletIcons.h"

namespace {

using Self = engine::Ref<WindowPageResultSummary>;

// The callback holds its own share of the bool. If the waiting routine has already ended because
// the page is gone, a dialog that closes later still writes to live memory.
std::function<void()> Flag(const std::shared_ptr<bool>& done) {
  return [done] { *done = true; };
}

constexpr const char* kSkipTicketCategory = "ticket";
constexpr const char* kSkipTicketName = "quest_skip";
constexpr int kEveryonesKillEventType = 4;

}  // namespace

// Restarts the notifications even when there is no rank-up, since that call comes before the early
// return. With a rank-up it pauses the timeline and sets m_isShowLevelupDialog before the dialog
// opens, so that ExecOtherDialog, which may start while the dialog is up, sees the flag and holds
// back its own popups.
void WindowPageResultSummary::ShowLevelupDialogEvent() {
  Dialogs().RestartNotification();
  if (!m_isLevelup) return;
  SetSkipInteractable(false);
  m_isShowLevelupDialog = true;
  if (m_animation != nullptr) m_animation->Pause();
  Self self(this);
  // The callback may run after the page has been destroyed, so it carries a reference and tests it
  // instead of capturing this.
  Dialogs().UpdateRank([self] {
    if (self != nullptr) self->CloseLovelupDialog();
  });
}

// Undoes what ShowLevelupDialogEvent did. Clearing the flag releases ExecOtherDialog, which polls
// it once a frame.
void WindowPageResultSummary::CloseLovelupDialog() {
  if (m_animation != nullptr) m_animation->Resume();
  SetSkipInteractable(true);
  m_isShowLevelupDialog = false;
}

void WindowPageResultSummary::ShowOtherDialog() {
  // A timeline played again must not start a second sequence.
  if (m_otherDialogStarted) return;
  m_otherDialogStarted = true;
  // The cover manager is the preferred host and the page is not used as one. The routine therefore
  // gets the page as a reference and has to find out for itself whether it still exists.
  engine::Ref<engine::Behaviour> host;
  if (engine::Ref<CanvasCoverManager> covers = CanvasCoverManager::Instance()) host = covers;
  if (host != nullptr) {
    CoroutineRunner::Run(ExecOtherDialog(Self(this)), host);
  } else {
    CoroutineRunner::Run(ExecOtherDialog(Self(this)));
  }
}

// The order of the yields is the order the player sees: event rewards, tutorial units, follow
// request, message, returned costs, share offer. Yielding a nested routine suspends this one until
// the step is over, and the page may be lost in that time, hence the Alive test after each of
// them. A lost page ends the sequence without setting m_endAllDialog.
engine::Routine WindowPageResultSummary::ExecOtherDialog(Self self) {
  if (!Alive(self)) co_return;
  self->SetSkipInteractable(false);
  if (self->m_nextButton != nullptr) self->m_nextButton->SetInteractable(false);
  while (Alive(self) && self->m_isShowLevelupDialog) co_yield nullptr;
  if (!Alive(self)) co_return;
  co_yield ShowEventDialog(self);
  if (!Alive(self)) co_return;
  co_yield ShowCharacterReward(self);
  if (!Alive(self)) co_return;
  co_yield ShowRentalFollow(self);
  if (!Alive(self)) co_return;
  // The message is optional; without one this step costs no frame and the sequence moves straight
  // on.
  if (self->m_popupMessage) co_yield ShowMessagePopup(self, *self->m_popupMessage);
  if (!Alive(self)) co_return;
  co_yield ShowDelegateReturnItems(self);
  if (!Alive(self)) co_return;
  co_yield ShowBattleLogShareDialog(self);
  if (!Alive(self)) co_return;
  if (self->m_nextButton != nullptr) self->m_nextButton->SetInteractable(true);
  // Set last, after the next button is usable again, so that whoever reads it can take it to mean
  // that no step is left.
  self->m_endAllDialog = true;
}

// Finds the event the quest belongs to and runs its reward steps. An unknown quest or one without
// an event ends here. The two growth steps exclude each other through IsDungeonAttack, so at most
// one of them shows something for a given result.
engine::Routine WindowPageResultSummary::ShowEventDialog(Self self) {
  if (!Alive(self) || self->m_data == nullptr || self->m_data->Res == nullptr) co_return;
  const QuestData quest = QuestDataBase::Instance()->GetDataFromId(self->m_data->Res->quest_id);
  const cEventData* eventData = quest.IsValid() ? EventDataBase::Instance()->FindEventData(quest) : nullptr;
  if (eventData == nullptr) co_return;
  if (eventData->event_type == kEveryonesKillEventType) co_yield ShowEveryonesKillEventRewardDialog(self);
  if (!Alive(self)) co_return;
  co_yield ShowEventCharacterGrowth(self, eventData);
  if (!Alive(self)) co_return;
  co_yield ShowEventGetCharacterReward(self, eventData);
  co_yield nullptr;
}

engine::Routine WindowPageResultSummary::ShowEveryonesKillEventRewardDialog(Self self) {
  const std::shared_ptr<UserData>& user = UserData::Instance();
  if (user == nullptr) co_return;
  const std::vector<EveryonesKillReceiveReward> rewards = user->EveryonesKillData.GetNewReward();
  if (rewards.empty() || !Alive(self)) co_return;
  ResultDialogs::Rewards list;
  engine::Ref<cWalletManager> wallets = cWalletManager::Instance();
  // Without a wallet manager the entry is still added with a null icon, so the amount stays in the
  // list.
  for (const auto& reward : rewards)
    list.emplace_back(wallets != nullptr ? WalletIcons::CreateIconData(*wallets, reward.Rid) : nullptr, reward.Value);
  auto done = std::make_shared<bool>(false);
  self->Dialogs().SetCover(true);
  // A second reference to the dialogs, taken before the frame is yielded. If the page disappears
  // during that frame, the cover can still be taken down; reaching the dialogs through self would
  // then fail and leave the screen covered.
  auto dialogs = self->m_dialogs;
  self->Dialogs().OpenRewardView(std::move(list), eMessage::QUEST_KILL_EVENT_GET_REWARD, ParentType::Result,
                                 KillEventRewardOrder, false, false, Flag(done));
  // The view opens on a later frame; the cover only hides the load. Every wait below also ends
  // when the page goes away, so that a task never hangs on a lost page.
  co_yield nullptr;
  if (dialogs != nullptr) dialogs->SetCover(false);
  while (!*done && Alive(self)) co_yield nullptr;
}

// Asks for the characters the player has gained through the event and waits for the answer. The
// answer can hold achieved characters, alternative items or both; with both, the items are shown
// after the characters. Results of a dungeon attack are left to ShowEventGetCharacterReward.
engine::Routine WindowPageResultSummary::ShowEventCharacterGrowth(Self self, const cEventData* eventData) {
  if (eventData == nullptr || !Alive(self)) co_return;
  EventDataBase& events = *EventDataBase::Instance();
  if (!events.IsEventCharacterGrowth(*eventData) || self->m_data->IsDungeonAttack) co_return;
  // Two shared values are needed because a null answer is a valid outcome. Polling the answer
  // alone could not tell "not yet arrived" from "arrived empty" and would wait until the page
  // closes.
  auto answered = std::make_shared<bool>(false);
  auto answer = std::make_shared<std::shared_ptr<const ServerData::ConfirmGrowCharaResponseData>>();
  self->Dialogs().ConfirmGrowChara(eventData->id, [answered, answer](auto res) {
    *answer = std::move(res);
    *answered = true;
  });
  while (!*answered && Alive(self)) co_yield nullptr;
  if (!Alive(self) || *answer == nullptr) co_return;
  // Both lists are optional in the answer. Turning a missing one into an empty vector lets the
  // checks below treat missing and empty alike.
  const std::vector<int32_t> achieved = (*answer)->achievedList.value_or(std::vector<int32_t>{});
  const std::vector<pav::api::ResourceOrder> alternative =
      (*answer)->alternativeList.value_or(std::vector<pav::api::ResourceOrder>{});
  if (!achieved.empty()) {
    std::vector<const EventCharacterGrowthData*> records =
        events.FindEventCharacterGrowthData(std::vector<int>(achieved.begin(), achieved.end()));
    co_yield engine::WaitForSecondsRealtime{EventPopupDelaySeconds};
    if (!Alive(self)) co_return;
    auto closed = std::make_shared<bool>(false);
    // Without a bound neighbours service the characters are skipped and the alternative items
    // below still get their turn. The wait sits inside this block because nothing else would set
    // the flag.
    if (auto neighbours = ServiceLocator::Find<IResultNeighbours>()) {
      neighbours->OpenCharacterGrowthRewards(std::move(records), false, Flag(closed));
      while (!*closed && Alive(self)) co_yield nullptr;
    }
  }
  if (!alternative.empty() && Alive(self)) {
    ResultDialogs::Rewards list;
    engine::Ref<cWalletManager> wallets = cWalletManager::Instance();
    for (const auto& order : alternative) {
      const ServerData::ItemData item(order);
      list.emplace_back(wallets != nullptr ? WalletIcons::CreateIconData(*wallets, item) : nullptr, item.count);
    }
    auto closing = std::make_shared<bool>(false);
    self->Dialogs().OpenRewardView(std::move(list), eMessage::GROWTH_ALTERNATIVE_ITEM_DISTRIBUTION, ParentType::Result,
                                   AlternativeOrder, false, true, Flag(closing));
    while (!*closing && Alive(self)) co_yield nullptr;
  }
}

// The counterpart for dungeon attacks. The confirmation is already part of the result data, so
// nothing is requested here. It keeps the records marked as dungeon attack rewards and opens one
// dialog per record, where ShowEventCharacterGrowth hands over its whole list at once.
engine::Routine WindowPageResultSummary::ShowEventGetCharacterReward(Self self, const cEventData* eventData) {
  if (eventData == nullptr || !Alive(self)) co_return;
  EventDataBase& events = *EventDataBase::Instance();
  if (!events.IsEventCharacterGrowth(*eventData) || !self->m_data->IsDungeonAttack) co_return;
  std::shared_ptr<const ServerData::ConfirmGrowCharaResponseData> growth = cResultData::GrowthConfirmation(*self->m_data);
  if (growth == nullptr || !growth->achievedList) co_return;
  std::vector<const EventCharacterGrowthData*> units;
  for (const EventCharacterGrowthData* record :
       events.FindEventCharacterGrowthData(std::vector<int>(growth->achievedList->begin(), growth->achievedList->end()))) {
    if (record != nullptr && record->IsGetDungeonAttackRewardCharacter()) units.push_back(record);
  }
  // Tested before the delay, so a result without such characters does not hold up the sequence.
  if (units.empty()) co_return;
  co_yield engine::WaitForSecondsRealtime{EventPopupDelaySeconds};
  auto neighbours = ServiceLocator::Find<IResultNeighbours>();
  for (const EventCharacterGrowthData* record : units) {
    if (!Alive(self) || neighbours == nullptr) co_return;
    auto closed = std::make_shared<bool>(false);
    neighbours->OpenCharacterGrowthRewards({record}, true, Flag(closed));
    while (!*closed && Alive(self)) co_yield nullptr;
  }
}

std::string WindowPageResultSummary::GetQuestUnitRewardHelpId(int questId) {
  switch (questId) {
    case 10001: return ExtraDefine::GetDefineData(ExtraDefine::String::Game_Tutorial_UnitRewardHelpId_10001);
    case 10002: return ExtraDefine::GetDefineData(ExtraDefine::String::Game_Tutorial_UnitRewardHelpId_10002);
    default: return {};
  }
}

// Shows the units won in a tutorial quest and then the help page for that quest. It does nothing
// once the tutorial is over, when the help page is unknown, or when no reward is a unit; in the
// last case the help page stays closed too.
engine::Routine WindowPageResultSummary::ShowCharacterReward(Self self) {
  if (!Alive(self) || self->Dialogs().IsEndTutorial() || self->m_data == nullptr || self->m_data->Res == nullptr) co_return;
  const std::string helpId = GetQuestUnitRewardHelpId(self->m_data->Res->quest_id);
  if (!self->Dialogs().HasHelp(helpId)) co_return;
  std::vector<std::pair<std::string, std::shared_ptr<PlayerData>>> units;
  // Keeps the rewards that resolve to a unit for which player data can be built. From unit.101,
  // item.stone and unit.104 it collects two entries, in reward order, each with the rid the dialog
  // needs later.
  for (const ServerData::ItemData& item : self->m_data->GetRewards()) {
    int unitId = 0;
    if (!cWalletManager::TryGetUnitIdByRid(item.rid, unitId)) continue;
    if (auto unit = GameDataBuilders::CreatePlayerData(unitId)) units.emplace_back(item.rid, std::move(unit));
  }
  if (units.empty()) co_return;
  auto neighbours = ServiceLocator::Find<IResultNeighbours>();
  for (const auto& [rid, unit] : units) {
    if (!Alive(self)) co_return;
    // Leaves the loop and not the routine: the help page does not depend on the neighbours and
    // still opens.
    if (neighbours == nullptr) break;
    auto closed = std::make_shared<bool>(false);
    neighbours->OpenCharacterReward(
        rid, cMessageExpand::GetMessage(eMessage::TUTORIAL_QUEST_UNIT_REWARD_TEXT, {unit->FullName()}).message(),
        Flag(closed));
    while (!*closed && Alive(self)) co_yield nullptr;
  }
  if (!Alive(self)) co_return;
  auto completed = std::make_shared<bool>(false);
  self->Dialogs().OpenHelp(helpId, Flag(completed));
  while (!*completed && Alive(self)) co_yield nullptr;
}

// Offers to follow the owner of a borrowed unit. Both the rental unit and the friend must be
// selected, and an owner the player already follows is passed over.
engine::Routine WindowPageResultSummary::ShowRentalFollow(Self self) {
  if (!Alive(self)) co_return;
  const FriendState& friends = UserData::Instance()->FriendState;
  if (friends.SelectedRentalUnit == nullptr || friends.SelectedFriend == nullptr) co_return;
  if (friends.SelectedFriend->IsFollwedByMe) co_return;
  auto done = std::make_shared<bool>(false);
  self->Dialogs().OpenFollow(friends.SelectedFriend->UserCode, friends.SelectedFriend->Nickname, FollowOrder, Flag(done));
  while (!*done && Alive(self)) co_yield nullptr;
}

engine::Routine WindowPageResultSummary::ShowMessagePopup(Self self, eMessage message) {
  if (!Alive(self)) co_return;
  auto closed = std::make_shared<bool>(false);
  self->Dialogs().OpenMessage(message, MessageOrder, Flag(closed));
  while (!*closed && Alive(self)) co_yield nullptr;
}

// Works out what a partly executed skip gives back. With 4 runs asked and 1 executed, k is 3; for
// a quest costing 10 of an item that makes 30 of the item, followed by 3 tickets. Equal counts, or
// more runs executed than asked, give k <= 0 and an empty list, which ShowDelegateReturnItems
// takes as nothing to show.
std::vector<WindowPageResultSummary::ReturnedCost> WindowPageResultSummary::DelegateReturnItems(const cResultData& data) {
  std::vector<ReturnedCost> items;
  if (!data.IsDelegate()) return items;
  // The cast yields null for a missing response as well as for one of another type, so a single
  // test covers both.
  const auto* skip = dynamic_cast<const ServerData::SkipQuestResponseData*>(data.Res.get());
  if (skip == nullptr) return items;
  const int64_t k = data.TryNum - skip->num_of_exec;
  if (k <= 0) return items;
  const QuestData quest = QuestDataBase::Instance()->GetDataFromId(skip->quest_id);
  if (const auto item = quest.ConsumptionItem()) {
    // Each run not executed gives its cost back: k runs return k times the quest's cost.
    items.push_back({item->first, item->second, k * static_cast<int64_t>(quest.mana())});
  }
  // The tickets come back whether or not the quest also consumes an item.
  items.push_back({kSkipTicketCategory, kSkipTicketName, k});
  return items;
}

engine::Routine WindowPageResultSummary::ShowDelegateReturnItems(Self self) {
  if (!Alive(self) || self->m_data == nullptr) co_return;
  const std::vector<ReturnedCost> items = DelegateReturnItems(*self->m_data);
  if (items.empty()) co_return;
  ResultDialogs::Rewards list;
  engine::Ref<cWalletManager> wallets = cWalletManager::Instance();
  for (const auto& item : items) {
    list.emplace_back(wallets != nullptr ? WalletIcons::CreateIconData(*wallets, item.category, item.name) : nullptr,
                      item.count);
  }
  auto closed = std::make_shared<bool>(false);
  self->Dialogs().OpenRewardView(std::move(list), eMessage::QUEST_DELEGATE_CANCEL_REWARD, ParentType::TopPopup,
                                 ReturnedCostsOrder, true, false, Flag(closed));
  while (!*closed && Alive(self)) co_yield nullptr;
}

// Decides whether to offer sharing the battle log, and records the offer as made when it says yes.
// UpdateDisplayed has to stay the last condition: moved up, it would use up the offer on a result
// that fails another check, and a later full evaluation would get none. Because of this side
// effect, a repeated call with the same arguments returns false.
bool WindowPageResultSummary::IsShareOfferDue(const cResultData& data, int missionId, const cMissionData* mission,
                                              const MissionItemState* state, bool isMaxEvaluation,
                                              BattleLogMissionPrefs& prefs) {
  if (data.BattleLogFileName.empty() || missionId == 0 || !isMaxEvaluation) return false;
  if (mission == nullptr || !mission->IsReleased()) return false;
  if (state == nullptr || state->Status != MissionStatus::InProgress) return false;
  // Offered once per mission: the flag flips from false to true only the first time.
  return prefs.UpdateDisplayed(missionId, true);
}

engine::Routine WindowPageResultSummary::ShowBattleLogShareDialog(Self self) {
  if (!Alive(self) || self->m_data == nullptr || self->m_data->Res == nullptr) co_return;
  const std::string fileName = self->m_data->BattleLogFileName;
  if (fileName.empty()) co_return;
  const QuestData quest = QuestDataBase::Instance()->GetDataFromId(self->m_data->Res->quest_id);
  const int missionId = quest.LogShareMissionId();
  auto manager = pav::database::DataBaseManager::Instance();
  // Mission id 0 stands for a quest without a share mission, so the table is not loaded for it;
  // the null mission then fails the check below.
  auto missions = manager != nullptr && missionId != 0
                      ? manager->LoadFromCache<cMissionDataTable>(pav::database::DataBaseManager::FILE_NAME_MISSION)
                      : nullptr;
  const cMissionData* mission = missions != nullptr ? missions->GetData(missionId) : nullptr;
  UserData& user = *UserData::Instance();
  const auto state = user.MissionState.GetMissionState(missionId);
  if (!IsShareOfferDue(*self->m_data, missionId, mission, state.get(), GameSystem::Instance()->IsMaxEvaluation(),
                       user.BattleLogMissionPrefs)) {
    co_return;
  }
  // Stored before the question is asked, so a refusal, or a page closed meanwhile, also counts as
  // the one offer.
  self->Dialogs().StorePrefs(user.BattleLogMissionPrefs);
  // Empty means not answered yet, which a plain bool could not express beside yes and no. The
  // pointer and the optional both have to be dereferenced to read the choice.
  auto answer = std::make_shared<std::optional<bool>>();
  self->Dialogs().OpenShareConfirm(ShareOrder, eMessage::BATTLE_LOG_SHARE_CONFIRM_MAX_EVALUATE,
                                   [answer](bool yes) { *answer = yes; });
  while (Alive(self) && !answer->has_value()) co_yield nullptr;
  if (!Alive(self) || !**answer) co_return;
  auto shared = std::make_shared<bool>(false);
  self->Dialogs().ShareBattleLog(fileName, Flag(shared));
  while (!*shared && Alive(self)) co_yield nullptr;
  if (!Alive(self)) co_return;
  auto closed = std::make_shared<bool>(false);
  self->Dialogs().OpenShared(ShareOrder, Flag(closed));
  while (!*closed && Alive(self)) co_yield nullptr;
}
