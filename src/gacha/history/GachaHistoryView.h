#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/tasks/Routine.h"
#include "engine/ui/LayoutGroup.h"
#include "foundation/screen/CanvasOrderController.h"
#include "gacha/history/GachaHistoryContent.h"
#include "gacha/history/GachaHistoryNode.h"
#include "server/records/client/GachaResponseData.h"
#include "ui/lists/cPoolingScroll.h"
#include "ui/pages/WindowCreatePage.h"
#include "ui/pages/WindowPageController.h"

class CoroutineRunner;

namespace pav::ui::gacha {

// The player's past draws as the game server keeps them, one row per draw, in the server's order.
class GachaHistoryView : public WindowCreatePage {
 public:
  static constexpr const char* PrefabPath = "UI/Gacha/Gacha_HistoryView.prefab";
  using Records = std::optional<std::vector<ServerData::GachaResultRecode>>;

  // Nothing when a history window is open already.
  static std::shared_ptr<CoroutineRunner> Open(std::function<void(engine::Ref<GachaHistoryView>)> callback, int sortingOrder,
                                               WindowPageController::ParentType parentType);
  // At least 1100, and 50 above a caller at 1100 or more.
  static int CanvasOrderFor(int sortingOrder) { return sortingOrder < 1100 ? 1100 : sortingOrder + 50; }

  void SetupCanvas(int sortingOrder);
  // Wires the list and sends the history request; the list is filled once the page has opened
  // and the answer is in.
  void Init();
  void Setup(const Records& records);
  void SetupGachaHistoryNodes(const Records& records);
  void SetupNullText(const Records& records);
  engine::Routine SetupScroll();

  const std::vector<std::shared_ptr<GachaHistoryNode>>& GachaHistoryNodes() const { return m_gachaHistoryNodes; }
  bool IsRequestPending() const { return m_requestPending; }
  // The row size of a record with this many main prizes (none: counted as one).
  engine::Vector2 NodeSizeFor(std::optional<std::size_t> prizeCount) const;

  // Set on the screen template.
  engine::Ref<CanvasOrderController> m_canvasOrderController;
  engine::Ref<cPoolingScroll> m_scroll;
  engine::Ref<GachaHistoryContent> m_gachaHistoryContent;
  engine::Ref<engine::GridLayoutGroup> m_iconRootGridLayoutGroup;
  std::vector<engine::Vector2> m_contentSize;
  engine::Ref<engine::Transform> m_nullTextRoot;

 private:
  engine::Routine RequestHistory();

  std::vector<std::shared_ptr<GachaHistoryNode>> m_gachaHistoryNodes;
  // Set while the history request runs; a failed request keeps it set, so the list stays empty.
  bool m_requestPending = false;
  std::shared_ptr<CoroutineRunner> m_request;
};

}  // namespace pav::ui::gacha
