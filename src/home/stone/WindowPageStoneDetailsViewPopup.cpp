/*
 * Opens the stone ledger on a chosen tab, switches its tab views and collects the paid lots from
 * the server. Setup prepares the views and starts the listing before the page opens. The listing
 * is a coroutine that asks for page after page, gathers the lots, waits until the popup has
 * finished opening and then fills the list once. It can outlast the popup, so it checks its
 * reference again after waiting.
 */
#include "home/stone/WindowPageStoneDetailsViewPopup.h"

#include <string>
#include <utility>

#include "boot/CanvasManager.h"
#include "engine/core/Debug.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "server/access/ServerAccessManager.h"
#include "ui/pages/WindowPageManager.h"

using Popup = WindowPageStoneDetailsViewPopup;

std::shared_ptr<CoroutineRunner> Popup::Open(int sortingOrder, TabType tabType, Callback callback) {
  return WindowPageManager::CreateWindowAsync<Popup>(
      PrefabPath,
      [sortingOrder, tabType, callback](engine::Ref<Popup> popup) {
        if (popup == nullptr) return;
        if (popup->m_canvasController != nullptr) popup->m_canvasController->SetupUICanvas(sortingOrder);
        // Runs before OpenPage, so the right tab is already showing when the page opens.
        popup->Setup(tabType);
        if (auto pages = WindowPageManager::Instance())
          pages->OpenPage(engine::Ref<WindowPage>(popup), WindowPageManager::Adjunct::PanelBack,
                          WindowPageManager::ParentType::Main);
        if (callback) callback(popup);
      },
      CanvasCoverManager::Type::None, true);
}

void Popup::OnCloned(const engine::CloneMap& map) {
  WindowCreatePage::OnCloned(map);
  m_canvasController = map(m_canvasController);
  m_toggleButtonGroup = map(m_toggleButtonGroup);
  // Each entry holds two references that must point into the clone; the tab type is a plain value
  // and needs no mapping.
  for (auto& tab : m_tabToggleButtons) {
    tab.ToggleButton = map(tab.ToggleButton);
    tab.TabViewRoot = map(tab.TabViewRoot);
  }
  m_stoneView = map(m_stoneView);
  m_expiredItemListScrollView = map(m_expiredItemListScrollView);
}

void Popup::Setup(TabType selectTabType) {
  engine::Ref<Popup> self(this);
  if (m_toggleButtonGroup != nullptr) {
    // The id of a pressed button is compared with the tab type's number, so the buttons' ids in
    // the group must match the TabType values.
    m_toggleButtonGroup->SetPressEvent([self](int id) {
      if (self != nullptr) self->SelectTab(id);
    });
  }
  if (m_stoneView != nullptr) m_stoneView->Setup();
  if (m_expiredItemListScrollView != nullptr) m_expiredItemListScrollView->Init(true);
  StartGetVcrRecordList();
  // None matches neither real tab and would hide both views, so it becomes Details: 0 turns into
  // 1.
  const int tab = static_cast<int>(selectTabType == TabType::None ? TabType::Details : selectTabType);
  // The views are switched directly, so the right one shows even without a button group. The group
  // is then moved to the same tab.
  SelectTab(tab);
  if (m_toggleButtonGroup != nullptr) m_toggleButtonGroup->Select(tab);
}

void Popup::SelectTab(int selectTabId) {
  for (const auto& tab : m_tabToggleButtons) {
    // One pass both shows and hides: with id 2 the Expired root becomes active and the Details
    // root inactive. An id no entry has hides every root.
    if (tab.TabViewRoot != nullptr) tab.TabViewRoot->gameObject()->SetActive(static_cast<int>(tab.tabType) == selectTabId);
  }
}

void Popup::StartGetVcrRecordList() {
  // On the boot object: the listing goes on while the popup is hidden behind another page.
  m_listing = CanvasManager::RunHosted(ServerAccessGetVcrRecordList(engine::Ref<Popup>(this)));
}

// Static with the popup as a reference parameter, which the coroutine keeps in its own frame. A
// member coroutine would hold a bare this across its waits.
engine::Routine Popup::ServerAccessGetVcrRecordList(engine::Ref<Popup> self) {
  // The lots, token and flag are shared with the response callback, so they stay valid for
  // whichever of the two lives longer.
  auto lots = std::make_shared<std::list<ServerData::ExpiredItem>>();
  auto token = std::make_shared<std::string>();
  // Tells a page that was answered, even with no lots, from one whose callback never ran.
  auto answered = std::make_shared<bool>(false);
  auto take = [lots, token, answered](std::shared_ptr<ServerData::GetVcrRecordListResponseData> page) {
    *answered = true;
    // Clearing first means that an empty response or one without a token ends the loop instead of
    // repeating the old token.
    token->clear();
    if (page == nullptr) return;
    if (page->expiredItems) lots->insert(lots->end(), page->expiredItems->begin(), page->expiredItems->end());
    if (page->sequenceToken) *token = *page->sequenceToken;
  };
  bool first = true;
  while (first || !token->empty()) {
    auto access = ServerAccessManager::Instance();
    if (access == nullptr) {
      engine::Debug::LogError("stone ledger: no server access to list the paid lots");
      co_return;
    }
    *answered = false;
    // The first request has no token and each later one sends the token of the page before. Pages
    // answering with "A", "B" and "" make three requests.
    ServerAccessManager::Handle task =
        first ? access->GetVcrRecord(take, nullptr) : access->GetVcrRecordByToken(*token, take, nullptr);
    first = false;
    if (!task.has_value()) co_return;
    while (!task->IsCompleted()) co_yield nullptr;
    // The popup may have gone during the wait; then no further page is requested.
    if (self == nullptr) co_return;
    // A failed page was handled by the access manager. The listing ends there, never sending
    // the same token again, and shows the lots so far (or the empty state).
    if (!*answered) {
      engine::Debug::LogError("stone ledger: a page of the paid lots failed; showing the lots listed so far");
      break;
    }
  }
  while (self != nullptr && self->IsOpening()) co_yield nullptr;
  // Checked once more, since waiting for the opening to finish also gives the popup time to go.
  if (self == nullptr || self->m_expiredItemListScrollView == nullptr) co_return;
  auto& list = *self->m_expiredItemListScrollView;
  list.Setup(list.CreateExpiredItemNodes(*lots, std::nullopt));
}
