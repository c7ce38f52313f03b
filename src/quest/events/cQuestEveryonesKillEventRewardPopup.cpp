/*
 * Builds the reward popup and its rows. Open creates the window and sets it up before showing it;
 * Setup then wires the tabs and the scroll, builds one sorted node list per kind and shows the
 * chosen kind. After that a tab press only changes m_rewardType and calls SwitchRewardType, which
 * hands another ready list to the scroll. The scroll asks for rows through the create function and
 * fills them from nodes through the set-up function.
 */
#include "quest/events/cQuestEveryonesKillEventRewardPopup.h"

#include <algorithm>
#include <utility>

#include "account/possessions/cWalletManager.h"
#include "engine/core/Debug.h"
#include "engine/core/RectTransform.h"
#include "foundation/core/ServiceLocator.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "home/open/IShopPages.h"
#include "quest/events/EveryonesKillDisplay.h"
#include "ui/icons/data/cIconKeysDataUnit.h"
#include "ui/icons/wallet/WalletIcons.h"
#include "ui/pages/WindowPageManager.h"

using Popup = cQuestEveryonesKillEventRewardPopup;
using KillKind = eEveryonesKillEventRewardType;

namespace {

eMessage KillConditionMessage(KillKind kind) {
  switch (kind) {
    case KillKind::EVERYONE_COUNT: return eMessage::QUEST_KILL_EVENT_REWARD_COND_EVERYONES;
    case KillKind::TOTAL_COUNT: return eMessage::QUEST_KILL_EVENT_REWARD_COND_SELF_TOTAL;
    case KillKind::MAX_COUNT: return eMessage::QUEST_KILL_EVENT_REWARD_COND_SELF_MAX;
  }
  // A value outside the three kinds is worded like the everyone count.
  return eMessage::QUEST_KILL_EVENT_REWARD_COND_EVERYONES;
}

}  // namespace

// Runs again whenever the scroll gives this row another node, so the texts and the cover are set
// anew each time.
void cEveryonesKillEventRewardContent::Setup(const cEveryonesKillRewardScrollNode& node) {
  m_rewardData = node.Data.Reward;
  if (m_getRewardCondition != nullptr) {
    m_getRewardCondition->SetText(EveryonesKillDisplay::FormatOne(
        EveryonesKillDisplay::BaseText(KillConditionMessage(node.RewardType)), node.Data.TargetCount));
  }
  if (m_rewardReceivedCover != nullptr) m_rewardReceivedCover->SetActive(node.IsRewardReceived);
  // The name is built up by appending, so text left from the row's previous reward has to go
  // first.
  m_stringBuilder.clear();
  engine::Ref<cWalletManager> wallets = cWalletManager::Instance();
  if (!m_rewardData.Category().empty()) {
    // Wallet name and count are joined without a space of their own: a name "Stone" with count 3
    // and the pattern "x{0}" gives "Stonex3". An unknown wallet leaves only the count.
    if (wallets != nullptr)
      m_stringBuilder = wallets->GetWalletName(m_rewardData.Category(), m_rewardData.Name()).value_or("");
    m_stringBuilder +=
        EveryonesKillDisplay::FormatOne(EveryonesKillDisplay::BaseText(eMessage::CROSS_COUNT), m_rewardData.Count());
    if (m_iconBase != nullptr && wallets != nullptr) {
      m_iconBase->Setup(WalletIcons::CreateIconData(*wallets, m_rewardData.Category(), m_rewardData.Name()));
      m_iconBase->OnIconLongSelectAction = [](const cIconKeysDataPtr& icon) { OnIconLongPress(icon); };
      m_iconBase->gameObject()->SetActive(true);
    }
  }
  // A reward without a category still sets the label, with an empty text inside the pattern.
  if (m_rewardName != nullptr) {
    m_rewardName->SetText(
        EveryonesKillDisplay::FormatOne(EveryonesKillDisplay::BaseText(eMessage::MISSION_REWARD), m_stringBuilder));
  }
}

// Does nothing when no shop pages service is registered.
void cEveryonesKillEventRewardContent::OnIconLongPress(const cIconKeysDataPtr& icon) {
  if (auto shop = ServiceLocator::Find<IShopPages>()) shop->OpenIconDetail(icon);
}

// Creation is asynchronous, so the kind, the shared session data and the callback are kept in the
// closure until the window exists.
std::shared_ptr<CoroutineRunner> Popup::Open(KillKind kind, std::shared_ptr<const EveryonesKillSessionData> sessionData,
                                             std::function<void(engine::Ref<Popup>)> opened) {
  return WindowPageManager::CreateWindowAsync<Popup>(
      PrefabPath,
      [kind, sessionData = std::move(sessionData), opened = std::move(opened)](engine::Ref<Popup> popup) {
        // A failed creation ends here, and the opened callback is not called.
        if (popup == nullptr) return;
        // The content is set up before the page opens, so the popup does not appear with empty
        // lists.
        popup->Setup(kind, sessionData);
        if (engine::Ref<WindowPageManager> pages = WindowPageManager::Instance()) {
          pages->OpenPage(engine::Ref<WindowPage>(popup.get()), WindowPageManager::Adjunct::PanelBack,
                          WindowPageManager::ParentType::TopPopup);
        }
        if (opened) opened(popup);
      },
      CanvasCoverManager::Type::None, true, true);
}

// A clone first holds references to the original's objects; the map swaps them for its own. A new
// reference field needs a line here, or the clone would act on the original's object.
void Popup::OnCloned(const engine::CloneMap& map) {
  WindowCreatePage::OnCloned(map);
  m_rewardScroll.scrollRoot = map(m_rewardScroll.scrollRoot);
  m_rewardScroll.recycleScroll = map(m_rewardScroll.recycleScroll);
  m_rewardScroll.contentRoot = map(m_rewardScroll.contentRoot);
  m_rewardScroll.contentPrefab = map(m_rewardScroll.contentPrefab);
  m_rewardToggleGroup = map(m_rewardToggleGroup);
  for (auto& tab : m_rewardTabs) tab = map(tab);
  m_killCountText = map(m_killCountText);
  // The copied rows belong to the original; the clone collects its own as its scroll creates them.
  m_rows.clear();
}

// The order matters: the session data comes first because the lists are built from it, the scroll
// functions must be in place before nodes are handed over, and the lists must exist before the
// switch looks one up.
void Popup::Setup(KillKind kind, std::shared_ptr<const EveryonesKillSessionData> sessionData) {
  m_rewardType = kind;
  m_sessionData = std::move(sessionData);
  SetupRewardTab();
  SetupScrollContent();
  SetRewardList();
  SwitchRewardType();
}

void Popup::SetupRewardTab() {
  if (m_rewardToggleGroup == nullptr) return;
  engine::Ref<Popup> self(this);
  // The id passed to the event is the kind's enum value given to Add below, so it can be cast
  // straight back. The captured reference is checked in case the popup has gone.
  m_rewardToggleGroup->SetPressEvent([self](int id) {
    if (self == nullptr) return;
    self->m_rewardType = static_cast<KillKind>(id);
    self->SwitchRewardType();
  });
  for (const auto& tab : m_rewardTabs) {
    if (tab != nullptr) m_rewardToggleGroup->Add(tab->toggleButton, static_cast<int>(tab->rewardType), false);
  }
}

void Popup::SetupScrollContent() {
  auto& scroll = m_rewardScroll;
  // The prefab serves only as a pattern for the rows, so it is hidden; each copy is switched on
  // after it is made.
  if (scroll.contentPrefab != nullptr) scroll.contentPrefab->gameObject()->SetActive(false);
  if (scroll.recycleScroll == nullptr) return;
  engine::Ref<Popup> self(this);
  scroll.recycleScroll->ContentCreateFunc = [self]() -> cPoolingScroll::ContentRef {
    if (self == nullptr || self->m_rewardScroll.contentPrefab == nullptr) return nullptr;
    // Without a content root the rows go beside the prefab, under its own parent.
    engine::Transform* parent = self->m_rewardScroll.contentRoot != nullptr
                                    ? self->m_rewardScroll.contentRoot.get()
                                    : self->m_rewardScroll.contentPrefab->transform()->parent();
    engine::Ref<cEveryonesKillEventRewardContent> row = engine::Instantiate(self->m_rewardScroll.contentPrefab, parent);
    if (row == nullptr) return nullptr;
    row->gameObject()->SetActive(true);
    self->m_rows.push_back(row);
    return cPoolingScroll::ContentRef(row.get());
  };
  // Needs nothing from the popup, as the node carries all that the row shows.
  scroll.recycleScroll->SetupContentFunc = [](cPoolingScroll::ContentRef content, const IRecycleScrollNodePtr& node) {
    auto row = engine::RefCast<cEveryonesKillEventRewardContent>(content);
    auto entry = std::dynamic_pointer_cast<cEveryonesKillRewardScrollNode>(node);
    // A row or node of another type is left as it is.
    if (row == nullptr || entry == nullptr) return;
    row->Setup(*entry);
  };
}

// Rebuilds all lists from the session. Without a session or event data they stay empty, and the
// popup then shows no rows.
void Popup::SetRewardList() {
  m_rewardListNodes.clear();
  if (m_sessionData == nullptr || !m_sessionData->EventData) return;
  // Every node takes the prefab's size as its own; without a prefab or a rect transform the size
  // stays zero.
  engine::Vector2 size{};
  if (m_rewardScroll.contentPrefab != nullptr) {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(m_rewardScroll.contentPrefab->transform()))
      size = rect->sizeDelta();
  }
  for (const auto& [kind, rewards] : m_sessionData->EventData->GetRewardList()) {
    auto& nodes = m_rewardListNodes[kind];
    for (const auto& reward : rewards) {
      auto node = std::make_shared<cEveryonesKillRewardScrollNode>();
      node->Data = reward;
      node->NodeSize = size;
      // Fixed when the list is built, so a reward received later shows its cover only after
      // another Setup.
      node->IsRewardReceived = m_sessionData->IsReceiveReward(reward.ID);
      node->RewardType = kind;
      nodes.push_back(std::move(node));
    }
    // Sorts within one kind: false comes before true, so received rewards sink to the end, and ids
    // decide inside each group. With 5 and 9 received, 5, 2, 9, 4 becomes 2, 4, 5, 9. Entries with
    // equal ids keep their source order.
    std::stable_sort(nodes.begin(), nodes.end(), [](const auto& a, const auto& b) {
      const bool ra = ReceiveRewardSort(a->IsRewardReceived);
      const bool rb = ReceiveRewardSort(b->IsRewardReceived);
      if (ra != rb) return !ra;
      return a->Data.ID < b->Data.ID;
    });
  }
}

// Expects m_rewardType to be set already. It brings the selected tab, the list and the count label
// in line with that kind.
void Popup::SwitchRewardType() {
  if (m_rewardToggleGroup != nullptr) m_rewardToggleGroup->Select(static_cast<int>(m_rewardType));
  const auto it = m_rewardListNodes.find(m_rewardType);
  // A kind without rewards gets an empty list, so the rows of the kind shown before do not stay.
  SetupScroll(it != m_rewardListNodes.end() ? it->second : std::vector<std::shared_ptr<cEveryonesKillRewardScrollNode>>{});
  if (m_killCountText != nullptr && m_sessionData != nullptr) {
    m_killCountText->SetText(
        EveryonesKillDisplay::CappedCount(m_rewardType, m_sessionData->GetCheckKillCount(m_rewardType)));
  }
}

void Popup::SetupScroll(const std::vector<std::shared_ptr<cEveryonesKillRewardScrollNode>>& list) {
  // Kept before the scroll check, so ShownNodes is right even for a popup without a scroll.
  m_shownNodes = list;
  auto& scroll = m_rewardScroll.recycleScroll;
  if (scroll == nullptr) return;
  scroll->Setup(list);
  // Each switch returns to the same start position; the place reached in another tab's list, which
  // may be longer, is not carried over.
  scroll->SetScrollPos({0.0f, 1.0f});
  // The nodes and row contents are refreshed at once, since the rows may still show the rewards of
  // the previous kind.
  scroll->ForceUpdateNode();
  scroll->ForceUpdateAllContents();
}
