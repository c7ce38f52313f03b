#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "account/states/shop/eShopWindowType.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Routine.h"
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/widgets/buttons/cToggleButtonBase.h"
#include "foundation/widgets/buttons/cToggleButtonGroup.h"
#include "masterdata/shop/cShopDataTable.h"
#include "shop/top/ShopStateController.h"
#include "ui/pages/WindowCreatePage.h"

// The page of the Shop state: the category buttons with their "new" marks and, below them, the
// one open section (a product-list window) or the item-sale dialog. A change of category closes
// the open one first and opens the next when it has closed.
class cShopStatePageMain : public engine::Cloneable<cShopStatePageMain, WindowCreatePage> {
 public:
  struct Categorys {
    eShopWindowType type = eShopWindowType::None;
    engine::Ref<cToggleButtonBase> button;
    engine::Ref<engine::GameObject> attentionRoot;
  };

  // The shop top page the page manager has open, or none.
  static engine::Ref<cShopStatePageMain> FindOpen();

  void Setup(std::shared_ptr<ShopStateController::StateCmd> stateCmd);
  void OpenStateCmdShopWindow(ShopStateController::StateCmd& stateCmd);
  void OpenShopDialog(int type, int tabId, int dataId);
  void OpenShopDialog(const cShopData& shopData);
  void OpenStonePage();
  static eShopGuideType GetGuideType(int type);
  void UpdateAttention(int windowType);
  void OnItemSaleButton();
  void OpenItemSaleWindow();
  void ToggleButtonAction(int id);

  const engine::Ref<WindowCreatePage>& CurrentWindow() const { return m_currentWindow; }

  void OnCloned(const engine::CloneMap& map) override;

  std::vector<Categorys> m_categories;
  engine::Ref<cToggleButtonGroup> m_toggleButtonGroup;

 protected:
  void Start() override;

 private:
  // The category buttons join the group once, with their marks.
  void BindCategories();
  void StartOpenShopDialog(int type, int tabId, int dataId);
  // Runs open now, or once the open section has closed; a later request replaces one still waiting.
  void OpenAfterCurrent(std::function<void()> open);
  void Adopt(engine::Ref<WindowCreatePage> window);

  bool IsLoadingSection() const {
    return (m_loadingSection != nullptr && m_loadingSection->IsRunning()) ||
           (m_openingSection != nullptr && m_openingSection == m_currentWindow);
  }
  // The open asked for while a section was loading, taken up once it has arrived (or failed).
  void TakeUpPendingOpen();
  engine::Routine WatchSectionLoad(std::shared_ptr<CoroutineRunner> load);

  engine::Ref<WindowCreatePage> m_currentWindow;
  std::shared_ptr<CoroutineRunner> m_loadingSection;
  engine::Ref<WindowCreatePage> m_openingSection;
  std::function<void()> m_nextOpen;
  bool m_categoriesBound = false;
};
