#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/Text.h"
#include "shop/sale/ShopItemSaleDialogIcon.h"
#include "ui/filters/ISearchContext.h"
#include "ui/filters/cSortFilterMenu.h"
#include "ui/lists/cPoolingScroll.h"

namespace pav::ui::shop {

// The lists of one tab kind: every good of the tab, the selection and the slider target.
class ShopItemSaleDialogContentGroup : public engine::Cloneable<ShopItemSaleDialogContentGroup> {
 public:
  using OnIndex = std::function<void(int)>;

  void Setup(OnIndex onToggle, OnIndex onSelectTarget, std::function<void()> onSortFilter);
  void UpdateScroll(const std::vector<ShopItemSaleDialogIconNodePtr>& nodes);
  void UpdateSelectedScroll(const std::vector<ShopItemSaleDialogIconNodePtr>& nodes);
  // Redraw only.
  void UpdateScroll();
  void UpdateSelectedScroll();
  void UpdateSliderTarget(const ShopItemSaleDialogIconNode* node);
  void SetActive(bool active);
  // The sort-filter menu's context; none without a menu.
  std::shared_ptr<ISearchContext> SearchContext() const;
  void OnCloned(const engine::CloneMap& map) override;

  engine::Ref<cPoolingScroll> scroll;
  engine::Ref<cPoolingScroll> selectedScroll;
  engine::Ref<ShopItemSaleDialogIcon> iconTemplate;
  engine::Ref<ShopItemSaleDialogIcon> sliderTargetIcon;
  engine::Ref<engine::Text> sliderTargetNameText;
  engine::Ref<engine::Text> sliderTargetPriceText;
  engine::Ref<cSortFilterMenu> sortFilter;

 private:
  void BindList(const engine::Ref<cPoolingScroll>& list, bool selected);

  OnIndex m_onToggle;
  OnIndex m_onSelectTarget;
};

}  // namespace pav::ui::shop
