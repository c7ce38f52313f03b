/*
 * Runs the dungeon-attack page of one event: its quests, key and star totals, mission list, key
 * exchange and reward popup. Setup finds the event first, since its chapter selects the quests and
 * its id later selects the missions and the growth rewards. Wallet updates rewrite the key counts,
 * and returning from a mission rebuilds the mission list. Missions, shop and reward popups are
 * reached through ServiceLocator interfaces, and a button does nothing when its service is not
 * registered. Callbacks that use the page hold it as a Ref and check it first.
 */
#include "quest/pages/dungeon/cQuestStatePageDungeonAttack.h"

#include <algorithm>

#include "account/mirror/UserData.h"
#include "account/possessions/cWalletManager.h"
#include "engine/core/Debug.h"
#include "foundation/core/ServiceLocator.h"
#include "home/cHeader.h"
#include "home/open/IEventCharacterGrowthListPopup.h"
#include "home/open/IMissionPages.h"
#include "home/open/IShopPages.h"
#include "home/rewards/WindowPageRewardItemViewBase.h"
#include "masterdata/event/EventDataBase.h"
#include "masterdata/messages/cMessageExpand.h"
#include "masterdata/quest/QuestDataBase.h"
#include "masterdata/shop/ShopDataBase.h"
#include "ui/icons/wallet/WalletIcons.h"
#include "ui/pages/WindowPageManager.h"

namespace {

// The three wallets read here share this category. Normal and premium become header counters,
// while ancient is shown on the page itself in m_keyNum.
constexpr const char* kDungeonAttackKeyCategory = "quest_key";

}  // namespace

void cQuestStatePageDungeonAttack::OnCloned(const engine::CloneMap& map) {
  cQuestStatePageBase::OnCloned(map);
  m_costKeyViewOrigin = map(m_costKeyViewOrigin);
  m_keyNum = map(m_keyNum);
  m_starNum = map(m_starNum);
  // The members of m_missionScroll are mapped one by one; one left out would still refer to the
  // scroll of the page this was cloned from.
  m_missionScroll.RecycleScroll = map(m_missionScroll.RecycleScroll);
  m_missionScroll.ContentRoot = map(m_missionScroll.ContentRoot);
  m_missionScroll.ContentPrefab = map(m_missionScroll.ContentPrefab);
  m_missionScroll.ScrollView = map(m_missionScroll.ScrollView);
}

void cQuestStatePageDungeonAttack::Start() {
  cQuestStatePageBase::Start();
  engine::Ref<cWalletManager> wallets = cWalletManager::Instance();
  if (wallets == nullptr) return;
  engine::Ref<cQuestStatePageDungeonAttack> self(this);
  wallets->SubScribe(
      [self](const cWalletManager::Batch& batch) {
        // The Ref reads null once the page is destroyed, so a late wallet batch does no harm.
        if (self != nullptr) self->NotificateWallet(batch);
      },
      this);
}

// The sources are tried in a fixed order: the page's own tag, the chapter, then the chapter of the
// quest. A set tag decides alone; if it matches no event, the result is null even when a chapter
// was given.
const cEventData* cQuestStatePageDungeonAttack::FindEvent(int chapterId, int questId) const {
  const EventDataBase& events = *EventDataBase::Instance();
  if (!m_EventTag.empty()) return events.GetEventDataFromTag(m_EventTag);
  if (chapterId > 0) return events.GetEventDataFromChapter(chapterId);
  if (questId > 0) {
    const QuestData quest = QuestDataBase::Instance()->GetDataFromId(questId);
    if (quest.IsValid()) return events.GetEventDataFromChapter(quest.Chapter());
  }
  return nullptr;
}

void cQuestStatePageDungeonAttack::Setup(int chapterId, int questId, engine::Ref<cHeader> header) {
  m_header = std::move(header);
  // 1.
  const cEventData* event = FindEvent(chapterId, questId);
  if (event == nullptr) {
    // With the event cleared, OnRewardButton does nothing and UpdateMissionNodes yields an empty
    // list, so neither works with the event of an earlier Setup.
    m_EventData.reset();
    engine::Debug::LogError("quest: no dungeon-attack event for the page");
    return;
  }
  m_EventData = *event;
  // 2.
  std::vector<QuestData> quests = QuestDataBase::Instance()->GetQuestFromChapter(eQuestCategory::Event, event->chapter);
  // Ascending ids fix the order for the list and for m_quests, which the reward popup receives
  // too.
  std::sort(quests.begin(), quests.end(), [](const QuestData& a, const QuestData& b) { return a.Id() < b.Id(); });
  m_quests = quests;
  m_dungeonPlacementData->QuestDataArray = quests;
  // 3.
  for (const char* name : {"normal", "premium"}) m_costKeyViews.Add(m_costKeyViewOrigin, kDungeonAttackKeyCategory, name);
  // The origin only serves Add as a template, and Add activates each clone it makes.
  if (m_costKeyViewOrigin != nullptr) m_costKeyViewOrigin->gameObject()->SetActive(false);
  // 4. - 5.
  if (m_keyNum != nullptr) m_keyNum->SetText(std::to_string(QuestKeyCounters::Count(kDungeonAttackKeyCategory, "ancient")));
  int stars = 0;
  // The star total is the sum of the ranks: quests of rank 3, 2 and 0 show 5.
  for (const QuestData& quest : quests) stars += quest.Rank();
  if (m_starNum != nullptr) m_starNum->SetText(std::to_string(stars));
  // 6.
  if (!m_headerHooksAdded) {
    // One pair of hooks serves every Setup, because they look up the header and the counters when
    // they fire.
    m_headerHooksAdded = true;
    engine::Ref<cQuestStatePageDungeonAttack> self(this);
    AddStartOpenFunction([self] {
      if (self != nullptr && self->m_header != nullptr) self->m_header->AddAdvanceView(self->m_costKeyViews.Objects());
    });
    AddStartCloseFunction([self] {
      if (self == nullptr) return;
      if (self->m_header != nullptr) self->m_header->RemoveAdvanceView();
      // The header destroys the views it took, so the entries are only forgotten here.
      self->m_costKeyViews.Clear();
    });
  }
  // 7.
  PlacementQuestIcon(m_dungeonPlacementData);
  // 8.
  m_selectedQuest.reset();
  // Only a quest of this event can be selected; any other id, 0 included, ends in
  // SetupFirstSelect.
  for (const QuestData& quest : m_quests)
    if (quest.Id() == questId) m_selectedQuest = quest;
  if (m_selectedQuest) {
    if (m_scrollView != nullptr) m_scrollView->Select(*m_selectedQuest);
  } else {
    SetupFirstSelect();
  }
  // 9.
  SetupRecycleScroll(m_missionScroll);
  // Comes after SetupRecycleScroll, because the scroll needs its create and setup functions before
  // it receives nodes.
  UpdateMissionList();
}

void cQuestStatePageDungeonAttack::SetupFirstSelect() {
  if (m_scrollView != nullptr) m_scrollView->FirstSelect();
}

// Gives the scroll two functions: one clones a row from the hidden prefab, the other fills a row
// with a node. The prefab is hidden even when there is no scroll to set up.
void cQuestStatePageDungeonAttack::SetupRecycleScroll(ContentScroll& categoryScroll) {
  if (categoryScroll.ContentPrefab != nullptr) categoryScroll.ContentPrefab->gameObject()->SetActive(false);
  if (categoryScroll.RecycleScroll == nullptr || categoryScroll.ContentPrefab == nullptr) return;
  engine::Ref<cQuestStatePageDungeonAttack> self(this);
  engine::Ref<cDungeonAttackMissionListContent> origin = categoryScroll.ContentPrefab;
  engine::Ref<engine::Transform> root = categoryScroll.ContentRoot;
  // origin and root are captured by value because the function runs after this method has
  // returned, whenever the scroll wants another row.
  categoryScroll.RecycleScroll->ContentCreateFunc = [self, origin, root]() -> cPoolingScroll::ContentRef {
    if (self == nullptr || origin == nullptr) return nullptr;
    engine::Ref<cDungeonAttackMissionListContent> row =
        engine::Instantiate(origin, root != nullptr ? root.get() : origin->transform()->parent());
    if (row == nullptr) return nullptr;
    row->gameObject()->SetActive(true);
    // The action is attached once per row and not per mission; the row passes in the mission when
    // it is pressed.
    row->SetButtonAction([self](std::shared_ptr<const cMissionData> mission) {
      if (self != nullptr && !self->IsClosing()) self->TransitionMissionTarget(mission);
    });
    return cPoolingScroll::ContentRef(row.get());
  };
  categoryScroll.RecycleScroll->SetupContentFunc = [](cPoolingScroll::ContentRef content,
                                                      const IRecycleScrollNodePtr& node) {
    // Both casts are checked, so content or a node of another type is skipped and not filled.
    auto row = engine::RefCast<cDungeonAttackMissionListContent>(content);
    auto mission = std::dynamic_pointer_cast<cMissionListNode>(node);
    if (row != nullptr && mission != nullptr) row->Setup(mission);
  };
}

// Rebuilds the nodes from the mission group of the event. The old ones are dropped first, so each
// early return leaves an empty list.
void cQuestStatePageDungeonAttack::UpdateMissionNodes() {
  m_MissionListNodes.clear();
  if (!m_EventData) return;
  auto missions = ServiceLocator::Find<IMissionPages>();
  if (missions == nullptr) return;
  const int group = missions->EventMissionGroupId(m_EventData->id);
  // Group 0 means the event has no missions.
  if (group == 0) return;
  const std::shared_ptr<UserData>& user = UserData::Instance();
  for (const std::shared_ptr<const cMissionData>& row : missions->MissionsOfGroup(group)) {
    if (row == nullptr) continue;
    // A mission without a stored state, or with no user data at all, is listed as in progress with
    // progress 0.
    std::shared_ptr<MissionItemState> state = user != nullptr ? user->MissionState.GetMissionState(row->id) : nullptr;
    const int progress = state != nullptr ? state->Progress() : 0;
    const MissionStatus status = state != nullptr ? state->Status : MissionStatus::InProgress;
    auto node = std::make_shared<cMissionListNode>(cMissionUIData(row, progress, status));
    node->HideFlag = false;
    node->NodeSize = m_nodeSize;
    m_MissionListNodes.push_back(std::move(node));
  }
}

void cQuestStatePageDungeonAttack::UpdateMissionList() {
  UpdateMissionNodes();
  if (m_missionScroll.RecycleScroll != nullptr) m_missionScroll.RecycleScroll->Setup(m_MissionListNodes);
  if (m_missionScroll.ScrollView != nullptr) {
    // A list shorter than ElasticMissionCount is clamped and does not bounce; from exactly that
    // count on it is elastic.
    m_missionScroll.ScrollView->SetMovementType(static_cast<int>(m_MissionListNodes.size()) < ElasticMissionCount
                                                    ? engine::ScrollRect::MovementType::Clamped
                                                    : engine::ScrollRect::MovementType::Elastic);
  }
}

void cQuestStatePageDungeonAttack::TransitionMissionTarget(const std::shared_ptr<const cMissionData>& data) {
  if (data == nullptr) return;
  engine::Ref<cQuestStatePageDungeonAttack> self(this);
  // Plain copies of the two numbers are all the call below needs from the mission.
  const int missionId = data->id;
  const int collective = data->category_collective;
  auto missions = ServiceLocator::Find<IMissionPages>();
  if (missions == nullptr) return;
  missions->OpenDungeonAttackMission(engine::Ref<WindowPage>(this), m_StateManager, missionId, collective, [self] {
    // Progress may have changed while the mission page was open, so the nodes are read again,
    // unless this page is closing or gone.
    if (self != nullptr && !self->IsClosing()) self->UpdateMissionList();
  });
}

void cQuestStatePageDungeonAttack::OnExchangeButton() {
  // 1.
  if (m_keyExchangeShopId == 0) return;
  // Shop id 0 means the page has no exchange, and an id without a shop row ends here as well.
  const cShopData* shop = ShopDataBase::Instance()->GetData(m_keyExchangeShopId);
  if (shop == nullptr) return;
  // 2.
  auto pages = ServiceLocator::Find<IShopPages>();
  // The detail opens only when this check returns true.
  if (pages == nullptr || !pages->CheckPriceItemMaxValueOver(*shop)) return;
  // 3.
  const int shopId = m_keyExchangeShopId;
  // The callback keeps the shop id and looks the row up again when the exchange is done, so no
  // pointer has to stay valid while the detail is open. It does not use the page either.
  pages->OpenExchangeDetail(IShopPages::ParentType::State, ExchangeSortingOrder, shopId, [shopId](int exchanges) {
    const cShopData* row = ShopDataBase::Instance()->GetData(shopId);
    if (row == nullptr) return;
    WindowPageRewardItemViewBase::Open(ExchangedRewards(*row, exchanges),
                                       cMessageExpand::GetMessage(eMessage::GET_REWARD_ITEM_TEXT),
                                       WindowPageRewardItemViewBase::ParentType::State, RewardViewSortingOrder, nullptr);
  });
}

// Multiplies each reward by the number of exchanges: a reward of 5 exchanged 3 times is listed as
// 15. Without a wallet manager no icons can be made and the list is empty.
std::vector<std::pair<std::shared_ptr<cIconKeysData>, std::int64_t>> cQuestStatePageDungeonAttack::ExchangedRewards(
    const cShopData& shop, int exchanges) {
  std::vector<std::pair<std::shared_ptr<cIconKeysData>, std::int64_t>> rewards;
  engine::Ref<cWalletManager> wallets = cWalletManager::Instance();
  if (wallets == nullptr) return rewards;
  for (const cReward& reward : shop.ShopRewards()) {
    // Rewards with no amount would show up as empty entries.
    if (reward.Count() <= 0) continue;
    rewards.emplace_back(WalletIcons::CreateIconData(*wallets, reward.Category(), reward.Name()),
                         reward.Count() * exchanges);
  }
  return rewards;
}

void cQuestStatePageDungeonAttack::OnRewardButton() {
  // Needs the event found by Setup, whose id selects the growth rows.
  if (!m_EventData) return;
  std::vector<const EventCharacterGrowthData*> rows =
      EventDataBase::Instance()->GetEventCharacterGrowthDataFromEventId(m_EventData->id);
  std::shared_ptr<IEventCharacterGrowthListPopup> popup = ServiceLocator::Find<IEventCharacterGrowthListPopup>();
  if (popup != nullptr) popup->Open(m_quests, rows, true);
}

// Selects the quest in the list before starting it, so list and detail agree; without a matching
// quest nothing happens.
void cQuestStatePageDungeonAttack::JumpToDeck(int questId) {
  std::optional<QuestData> quest = FindInstructionQuest(questId);
  if (!quest) return;
  if (m_scrollView != nullptr) m_scrollView->Select(*quest);
  engine::Ref<cQuestStatePageDungeonAttack> self(this);
  StartQuest(
      *quest, false, false,
      [self](const QuestData& q) {
        if (self != nullptr && !self->IsClosing()) self->SetupQuestDetail(q);
      },
      false);
}

// The ancient key has no header counter, so Refresh does not reach it and its text is set
// separately.
void cQuestStatePageDungeonAttack::NotificateWallet(const std::vector<cWalletDataPtr>&) {
  m_costKeyViews.Refresh();
  if (m_keyNum != nullptr) m_keyNum->SetText(std::to_string(QuestKeyCounters::Count(kDungeonAttackKeyCategory, "ancient")));
}
