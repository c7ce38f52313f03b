#pragma once

#include <functional>
#include <list>
#include <memory>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/tasks/Routine.h"
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/screen/CanvasOrderController.h"
#include "foundation/widgets/buttons/cToggleButton.h"
#include "foundation/widgets/buttons/cToggleButtonGroup.h"
#include "home/stone/ExpiredItemListScrollView.h"
#include "home/stone/StoneView.h"
#include "ui/pages/WindowCreatePage.h"

// The stone ledger: the stones held, paid and free, on one tab and every paid lot with its
// expiry on the other, fetched from the game server page by page.
class WindowPageStoneDetailsViewPopup : public engine::Cloneable<WindowPageStoneDetailsViewPopup, WindowCreatePage> {
 public:
  static constexpr const char* PrefabPath = "UI/Common/StoneDetailsViewPopup.prefab";
  enum class TabType : int { None = 0, Details = 1, Expired = 2 };
  struct TabToggleButton {
    TabType tabType = TabType::None;
    engine::Ref<cToggleButton> ToggleButton;
    engine::Ref<engine::Transform> TabViewRoot;
  };
  using Callback = std::function<void(engine::Ref<WindowPageStoneDetailsViewPopup>)>;

  static std::shared_ptr<CoroutineRunner> Open(int sortingOrder, TabType tabType, Callback callback);

  void Setup(TabType selectTabType);
  void SelectTab(int selectTabId);
  void StartGetVcrRecordList();
  static engine::Routine ServerAccessGetVcrRecordList(engine::Ref<WindowPageStoneDetailsViewPopup> self);

  // The listing's run, while it goes or after it ended; none before set-up.
  const std::shared_ptr<CoroutineRunner>& VcrRecordListing() const { return m_listing; }

  engine::Ref<CanvasOrderController> m_canvasController;
  engine::Ref<cToggleButtonGroup> m_toggleButtonGroup;
  std::vector<TabToggleButton> m_tabToggleButtons;
  engine::Ref<StoneView> m_stoneView;
  engine::Ref<ExpiredItemListScrollView> m_expiredItemListScrollView;

  void OnCloned(const engine::CloneMap& map) override;

 private:
  std::shared_ptr<CoroutineRunner> m_listing;
};
