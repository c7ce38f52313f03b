#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/tasks/Routine.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/screen/CanvasOrderController.h"
#include "foundation/widgets/toast/ToastObject.h"
#include "masterdata/shop/cShopDataTable.h"
#include "server/records/rewards/cReward.h"
#include "ui/icons/cells/cIconBase.h"
#include "ui/pages/WindowCreatePage.h"
#include "ui/pages/WindowPageController.h"
#include "ui/scroll/ExpandButton.h"

// One choice of a select box: the product's currency icon, its name and the chosen mark.
class ShopSelectBoxListContent : public engine::Cloneable<ShopSelectBoxListContent> {
 public:
  void Setup(const cShopData& product);
  void Select(bool selected);
  // Bound to the row and to its reward-list button.
  void OnSelect();
  void OnOpenRewards();
  void OnCloned(const engine::CloneMap& map) override;

  const cShopData* ShopData() const { return m_shopData ? &*m_shopData : nullptr; }
  std::function<void(engine::Ref<ShopSelectBoxListContent>)> OnSelectAction;
  std::function<int()> OnRewardViewOrder;

  engine::Ref<cIconBase> m_iconBase;
  engine::Ref<engine::Text> m_nameText;
  engine::Ref<engine::GameObject> m_selectRoot;

 private:
  std::optional<cShopData> m_shopData;
};

// The rewards of a product with a count above 0, as icons with their counts times `times`.
std::vector<std::pair<std::shared_ptr<cIconKeysData>, std::int64_t>> SelectBoxRewardIcons(const cShopData& product,
                                                                                          std::int64_t times);

// The window in which the player picks the one reward a held select box becomes.
class ShopSelectBoxView : public engine::Cloneable<ShopSelectBoxView, WindowCreatePage> {
 public:
  static constexpr const char* PrefabPath = "UI/Shop/Shop_SelectBox.prefab";
  static constexpr const char* NoChoiceToast = "報酬を選択してください。";
  using ParentType = WindowPageController::ParentType;

  // 1100 below 1100, else 50 above the caller.
  static int SortingOrderOver(int sortingOrder) { return sortingOrder < 1100 ? 1100 : sortingOrder + 50; }
  static std::shared_ptr<CoroutineRunner> Open(const std::string& itemRid,
                                               std::function<void(engine::Ref<ShopSelectBoxView>)> callback,
                                               int sortingOrder, ParentType parentType);

  void Init();
  void Setup(const std::string& itemRid);
  void SetupSelectBoxListContent(const std::vector<const cShopData*>& products);
  void SelectContent(engine::Ref<ShopSelectBoxListContent> row);
  void ClearScrollContent();
  int RewardViewOrder() const;
  void PlayToast(const std::string& text);
  engine::Routine StartShopExchange(cShopData product);
  // Bound to the decide button.
  void OnDecision();

  const std::vector<engine::Ref<ShopSelectBoxListContent>>& Rows() const { return m_shopSelectBoxListContents; }
  engine::Ref<ShopSelectBoxListContent> CurrentSelected() const { return m_currentSelectedContent; }
  const std::string& LastToast() const { return m_lastToast; }

  std::function<void(const cShopData&, const std::vector<cReward>&)> OnCompleteExchange;

  engine::Ref<CanvasOrderController> m_canvasOrderController;
  engine::Ref<ToastFastObject> m_fastToast;
  engine::Ref<engine::ScrollRect> m_scroll;
  engine::Ref<ShopSelectBoxListContent> m_selectBoxListContent;
  engine::Ref<ExpandComponent::ExpandButton> m_confirmButton;

 private:
  std::vector<engine::Ref<ShopSelectBoxListContent>> m_shopSelectBoxListContents;
  engine::Ref<ShopSelectBoxListContent> m_currentSelectedContent;
  std::string m_lastToast;
};

// Asks once more before the box is opened for the chosen product.
class ShopSelectBoxConfirm : public engine::Cloneable<ShopSelectBoxConfirm, WindowCreatePage> {
 public:
  static constexpr const char* PrefabPath = "UI/Shop/Shop_SelectBox_Confirm.prefab";
  using ParentType = WindowPageController::ParentType;

  static std::shared_ptr<CoroutineRunner> Open(const cShopData& product, std::function<void()> onDecisionAction,
                                               std::function<void(engine::Ref<ShopSelectBoxConfirm>)> callback,
                                               int sortingOrder, ParentType parentType);
  void SetupCanvas(int sortingOrder);
  void Setup(const cShopData& product);
  // Bound to the confirm button.
  void OnDecision();

  std::function<void()> OnDecisionAction;

  engine::Ref<CanvasOrderController> m_canvasOrderController;
  engine::Ref<ShopSelectBoxListContent> m_selectBoxListContent;
};

// Lets screen templates name the select-box window, its rows and its confirmation.
void RegisterShopSelectBoxTemplateTypes();
