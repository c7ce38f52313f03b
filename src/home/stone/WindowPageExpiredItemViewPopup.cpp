/*
 * Creates the expiring-lots popup asynchronously and, once it exists, sets its canvas order,
 * prepares its list and opens it as a page. The list nodes are built before opening but handed to
 * the scroll view only when opening has finished.
 */
#include "home/stone/WindowPageExpiredItemViewPopup.h"

#include <utility>

#include "foundation/screen/CanvasCoverManager.h"
#include "ui/pages/WindowPageManager.h"

using ExpiredPopup = WindowPageExpiredItemViewPopup;

std::shared_ptr<CoroutineRunner> ExpiredPopup::Open(std::list<ServerData::ExpiredItem> expiredItems, int sortingOrder,
                                                    Callback callback) {
  return WindowPageManager::CreateWindowAsync<ExpiredPopup>(
      PrefabPath,
      [expiredItems = std::move(expiredItems), sortingOrder,
       callback = std::move(callback)](engine::Ref<ExpiredPopup> popup) {
        // Without a popup there is nothing to set up, and the caller's callback is not run.
        if (popup == nullptr) return;
        if (popup->m_canvasController != nullptr) popup->m_canvasController->SetupUICanvas(sortingOrder);
        // This must come before OpenPage, because it registers the finish-open function that fills
        // the list.
        popup->Setup(expiredItems);
        if (auto pages = WindowPageManager::Instance()) {
          pages->OpenPage(engine::Ref<WindowPage>(popup), WindowPageManager::Adjunct::PanelBackNoTouch,
                          WindowPageManager::ParentType::Main);
        }
        if (callback) callback(popup);
      },
      CanvasCoverManager::Type::None, true, false, false);
}

void ExpiredPopup::Setup(const std::list<ServerData::ExpiredItem>& expiredItems) {
  if (m_expiredItemListScrollView == nullptr) return;
  m_expiredItemListScrollView->Init(false);
  auto nodes = m_expiredItemListScrollView->CreateExpiredItemNodes(expiredItems, std::nullopt);
  engine::Ref<ExpiredItemListScrollView> list = m_expiredItemListScrollView;
  // The function holds its own list reference and the finished nodes, so it needs nothing from the
  // popup when it runs later.
  AddFinishOpenFunction([list, nodes = std::move(nodes)] {
    if (list != nullptr) list->Setup(nodes);
  });
}

void ExpiredPopup::OnCloned(const engine::CloneMap& map) {
  WindowCreatePage::OnCloned(map);
  m_canvasController = map(m_canvasController);
  m_textBox = map(m_textBox);
  m_text = map(m_text);
  m_expiredItemListScrollView = map(m_expiredItemListScrollView);
}
