/*
 * Opens the draw history window, requests the records and shows them in a pooled list. Two things
 * run side by side after Init: the request, which builds the nodes and then clears the pending
 * flag, and the page opening, after which SetupScroll waits for that flag before handing the nodes
 * to the list. Callbacks and routines hold a reference to the view and test it before use, since
 * the window may go away while they wait.
 */
#include "gacha/history/GachaHistoryView.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "gacha/GachaServer.h"
#include "ui/pages/WindowPageManager.h"

namespace pav::ui::gacha {

std::shared_ptr<CoroutineRunner> GachaHistoryView::Open(std::function<void(engine::Ref<GachaHistoryView>)> callback,
                                                        int sortingOrder, WindowPageController::ParentType parentType) {
  return WindowPageManager::CreateWindowAsync<GachaHistoryView>(
      PrefabPath,
      [callback = std::move(callback), sortingOrder, parentType](engine::Ref<GachaHistoryView> window) {
        if (window == nullptr) return;
        // For example, a caller at 1052 gets 1100, and one at 1100 gets 1150.
        window->SetupCanvas(CanvasOrderFor(sortingOrder));
        window->Init();
        if (engine::Ref<WindowPageManager> pages = WindowPageManager::Instance()) {
          pages->OpenPage(window, WindowPageManager::Adjunct::PanelBack, parentType);
        }
        // By now the request has been started and the page handed to the page manager, but the
        // callback cannot count on the nodes being there.
        if (callback) callback(window);
      },
      CanvasCoverManager::Type::None, false, false, true);
}

void GachaHistoryView::SetupCanvas(int sortingOrder) {
  if (m_canvasOrderController != nullptr) m_canvasOrderController->SetupUICanvas(sortingOrder);
}

void GachaHistoryView::Init() {
  // The row object serves as the template for the copies; each copy is switched on after it is
  // made.
  if (m_gachaHistoryContent != nullptr) m_gachaHistoryContent->gameObject()->SetActive(false);
  engine::Ref<GachaHistoryView> self(this);
  if (m_scroll != nullptr) {
    m_scroll->ContentCreateFunc = [self]() -> cPoolingScroll::ContentRef {
      // The list may call this long after Init, so everything it needs is tested again on each
      // call.
      if (self == nullptr || self->m_gachaHistoryContent == nullptr || self->m_scroll == nullptr) return {};
      engine::Ref<engine::RectTransform> content = self->m_scroll->GetContent();
      engine::Ref<GachaHistoryContent> row = engine::Instantiate(self->m_gachaHistoryContent, content.get());
      if (row != nullptr) row->gameObject()->SetActive(true);
      return row;
    };
    m_scroll->SetupContentFunc = [](cPoolingScroll::ContentRef content, const IRecycleScrollNodePtr& node) {
      auto row = engine::RefCast<GachaHistoryContent>(content);
      auto history = std::dynamic_pointer_cast<GachaHistoryNode>(node);
      // A content or node of another type is left untouched instead of being filled with wrong
      // data.
      if (row == nullptr || history == nullptr) return;
      row->Setup(*history);
    };
  }
  // Raised before the request starts, because the request is what clears it. Set afterwards, an
  // answer that came at once would be overwritten and SetupScroll would wait on.
  m_requestPending = true;
  m_request = CoroutineRunner::Run(RequestHistory());
  AddFinishOpenFunction([self] {
    if (self != nullptr) self->StartRoutine(self->SetupScroll());
  });
}

engine::Routine GachaHistoryView::RequestHistory() {
  engine::Ref<GachaHistoryView> self(this);
  // Shared with the server call, so the answer outlives this routine if the call still holds it.
  auto answer = std::make_shared<GachaAnswer<ServerData::GetGachaHistoryResponseData>>();
  co_yield GachaServices::Server().GetGachaHistory(answer);
  // The window may have been destroyed during the request; no member may be touched before this
  // test.
  if (self == nullptr) co_return;
  // A failure has had the access manager's dialogs; the window stays empty while it is open.
  if (!answer->ok || answer->data == nullptr) co_return;
  SetupGachaHistoryNodes(answer->data->GachaResultRecodes());
  SetupNullText(answer->data->GachaResultRecodes());
  // Cleared last, so that SetupScroll finds the nodes complete once it goes on.
  m_requestPending = false;
}

// Fills the nodes and the empty notice from records already at hand; it neither touches the
// pending flag nor refreshes the list.
void GachaHistoryView::Setup(const Records& records) {
  SetupGachaHistoryNodes(records);
  SetupNullText(records);
}

engine::Vector2 GachaHistoryView::NodeSizeFor(std::optional<std::size_t> prizeCount) const {
  if (m_contentSize.empty()) {
    engine::Debug::LogError("GachaHistoryView: the template gives no row size");
    return {};
  }
  const std::size_t perLine =
      m_iconRootGridLayoutGroup != nullptr ? static_cast<std::size_t>(m_iconRootGridLayoutGroup->constraintCount()) : 1;
  // Integer division counts full lines only. With 5 icons a line, 9 prizes give 1 line and index
  // 0, 10 give 2 lines and index 1, and 40 give 8 lines and index 7, which three sizes cap at 2.
  const std::size_t lines = prizeCount.value_or(1) / perLine;
  const std::size_t index = lines > 0 ? lines - 1 : 0;
  // More lines than the template has sizes for take the largest.
  return m_contentSize[std::min(index, m_contentSize.size() - 1)];
}

void GachaHistoryView::SetupGachaHistoryNodes(const Records& records) {
  if (!records || records->empty()) return;
  m_gachaHistoryNodes.clear();
  for (const auto& record : *records) {
    const auto& prizes = record.MainPrizeItems();
    m_gachaHistoryNodes.push_back(std::make_shared<GachaHistoryNode>(
        record, NodeSizeFor(prizes ? std::optional<std::size_t>(prizes->size()) : std::nullopt)));
  }
}

void GachaHistoryView::SetupNullText(const Records& records) {
  if (m_nullTextRoot == nullptr) return;
  // An absent list and an empty one both show the notice.
  m_nullTextRoot->gameObject()->SetActive(!records || records->empty());
}

engine::Routine GachaHistoryView::SetupScroll() {
  engine::Ref<GachaHistoryView> self(this);
  while (self != nullptr && self->m_requestPending) co_yield nullptr;
  // The wait ends either because the request is done or because the view is gone, so the view is
  // tested before its members are read.
  if (self == nullptr || m_scroll == nullptr) co_return;
  m_scroll->Setup(m_gachaHistoryNodes);
  m_scroll->ForceUpdateNode();
}

}  // namespace pav::ui::gacha
