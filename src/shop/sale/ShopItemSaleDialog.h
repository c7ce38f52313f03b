/*
 * Declares the sale dialog, the gold and naming helpers used around it, and the maker through
 * which the shop page obtains it. Template controls and the goods groups call the public handlers,
 * and these change a small private state: the nodes of the current tab, the selected positions and
 * the slider's target. The private refresh methods carry that state to the widgets. Setup has to
 * run before the dialog is used, since no tab is chosen until then.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/messages/eMessage.h"
#include "foundation/widgets/buttons/cToggleButtonGroup.h"
#include "foundation/widgets/toast/ToastObject.h"
#include "shop/sale/ShopItemSaleDialogContentGroup.h"
#include "shop/sale/ShopItemSaleDialogViewData.h"
#include "shop/top/IShopItemSaleDialog.h"
#include "shop/window/WindowPurchaseBase.h"
#include "ui/pages/WindowCreatePage.h"
#include "ui/scroll/ExpandButton.h"

namespace pav::ui::shop {

// Sells held goods for gold in one request: four tabs, up to 20 kinds, a count per kind.
class ShopItemSaleDialog : public engine::Cloneable<ShopItemSaleDialog, WindowCreatePage> {
 public:
  using Tab = ShopItemSaleDialogViewData::Tab;
  static constexpr const char* PrefabPath = IShopItemSaleDialog::PrefabPath;
  // Limits the number of different goods, not the pieces sold; both manual and automatic selection
  // stop at it.
  static constexpr int MaxSelectedCount = 20;

  // Builds the view data from the possessions.
  void Setup();
  // The same with the given data (the dialog's tests).
  void Setup(ShopItemSaleDialogViewData data);
  void DisableCloseButton();
  void PlayAnimation(WindowPurchaseBase::PurchaseWindowType type);
  // Rereads the possessions and stays on the current tab, but drops the selection.
  void Refresh();
  void ClearItemIconSelection();

  // Optional. Called after the server has answered a sale and the lists are rebuilt, before the
  // result popup is requested.
  std::function<void()> OnSaleCompleted;
  engine::Ref<ShopItemSaleDialogContentGroup> CurrentGroup() const;

  // Bound to controls of the template.
  void OnSaleCountSliderValueChanged(float value);
  void OnSaleCountSliderPlus();
  void OnSaleCountSliderMinus();
  void OnResetButton();
  void OnAutoSelectButton();
  void OnSaleButton();

  // Changing the tab discards the selection, so one sale holds goods of one tab only.
  void SetTab(Tab tab);
  void ToggleItemIconSelection(int index);
  void SelectTarget(int index);
  void AutoSelect(const std::vector<int>& rarities);
  // Sells at once; the confirmation belongs to OnSaleButton.
  void Sell();
  std::int64_t CalcTotalPrice() const;

  Tab CurrentTab() const { return m_tab; }
  // The position in this list is the index that the selection methods take.
  const std::vector<ShopItemSaleDialogIconNodePtr>& Nodes() const { return m_nodes; }
  // In order of picking, which is also the order of the selected list and of the sale request.
  const std::vector<int>& SelectedIndices() const { return selectedIndices; }
  int SliderTargetIndex() const { return sliderTargetIndex; }
  const std::string& LastToast() const { return m_lastToast; }

  void OnCloned(const engine::CloneMap& map) override;

  engine::Ref<engine::Animator> animator;
  engine::Ref<cToggleButtonGroup> tabGroup;
  // Serves every tab except SubSkill.
  engine::Ref<ShopItemSaleDialogContentGroup> itemGroup;
  engine::Ref<ShopItemSaleDialogContentGroup> subSkillGroup;
  engine::Ref<engine::Slider> saleCountSlider;
  engine::Ref<engine::Text> saleCountSliderValueText;
  engine::Ref<engine::Text> saleCountSliderMaxValueText;
  engine::Ref<engine::Text> selectedCountText;
  engine::Ref<engine::Text> totalPriceText;
  // Shown when the filter, or the tab itself, leaves no goods.
  engine::Ref<engine::GameObject> noItemText;
  engine::Ref<ExpandComponent::ExpandButton> saleButton;
  engine::Ref<ToastFastObject> fastToast;
  engine::Ref<engine::GameObject> closeButton;

 private:
  void ClearSelectIndices();
  std::vector<ShopItemSaleDialogIconNodePtr> SearchNodes() const;
  void RefreshItemIcons();
  void RefreshSelectedItemIcons();
  void RefreshSliderTarget();
  void RefreshTotalPrice();
  void UpdateSaleCount(int value);
  ShopItemSaleDialogIconNode* NodeAt(int index) const;
  bool IsSelected(int index) const;
  void PlayToast(eMessage key);

  ShopItemSaleDialogViewData m_data;
  // Shared with the scroll lists, which receive the same node objects, so a changed SaleCount
  // shows once the rows are redrawn.
  std::vector<ShopItemSaleDialogIconNodePtr> m_nodes;
  Tab m_tab = Tab::None;
  // Holds positions in m_nodes, without duplicates and never more than MaxSelectedCount.
  std::vector<int> selectedIndices;
  // Either -1 or a position in m_nodes; it counts as a target only while that position is
  // selected.
  int sliderTargetIndex = -1;
  std::string m_lastToast;
};

// The goods name of a tab in the sale texts.
std::string SaleGoodsName(ShopItemSaleDialogViewData::Tab tab);
// Gold held and its cap (the largest long when gold has none).
std::int64_t SaleGoldHeld();
std::int64_t SaleGoldCap();

// Makes the dialog for the shop top page.
class ShopItemSaleDialogMaker : public IShopItemSaleDialog {
 public:
  // The callback receives null when the dialog could not be created.
  void Create(std::function<void(engine::Ref<WindowCreatePage>)> onCreated) override;
  void PlayShopPageAnimation(const engine::Ref<WindowCreatePage>& dialog) override;
};

}  // namespace pav::ui::shop
