/*
 * Fills one group of the sale dialog: the list of goods, the list of selected goods and the panel
 * for the slider's target. Setup stores the dialog's callbacks and gives both lists their row
 * functions, so it must run before nodes are passed in. After that the dialog pushes nodes down
 * through the update methods, while presses on rows travel back up as node indices. Which goods
 * are selected is not decided here.
 */
#include "shop/sale/ShopItemSaleDialogContentGroup.h"

#include "engine/core/Debug.h"
#include "masterdata/messages/cMessageExpand.h"
#include "ui/filters/SearchContext.h"

namespace pav::ui::shop {

void ShopItemSaleDialogContentGroup::OnCloned(const engine::CloneMap& map) {
  scroll = map(scroll);
  selectedScroll = map(selectedScroll);
  iconTemplate = map(iconTemplate);
  sliderTargetIcon = map(sliderTargetIcon);
  sliderTargetNameText = map(sliderTargetNameText);
  sliderTargetPriceText = map(sliderTargetPriceText);
  sortFilter = map(sortFilter);
}

// Gives a list its two functions, one that makes a row and one that fills it with a node. Both
// lists use the same row template and differ only in how a row is filled.
void ShopItemSaleDialogContentGroup::BindList(const engine::Ref<cPoolingScroll>& list, bool selected) {
  if (list == nullptr) return;
  engine::Ref<ShopItemSaleDialogContentGroup> self(this);
  engine::Ref<cPoolingScroll> target = list;
  list->ContentCreateFunc = [self, target]() -> cPoolingScroll::ContentRef {
    if (self == nullptr || self->iconTemplate == nullptr || target == nullptr) return nullptr;
    engine::Ref<engine::RectTransform> content = target->GetContent();
    // Rows go under the list's content, or beside the template when the list has none.
    engine::Transform* parent = content != nullptr ? content.get() : self->iconTemplate->transform()->parent();
    engine::Ref<ShopItemSaleDialogIcon> row = engine::Instantiate(self->iconTemplate, parent);
    if (row == nullptr) return nullptr;
    // Setup has switched the template off and its copies start out the same way, so each row has
    // to be switched on.
    row->gameObject()->SetActive(true);
    return cPoolingScroll::ContentRef(row.get());
  };
  list->SetupContentFunc = [self, selected](cPoolingScroll::ContentRef content, const IRecycleScrollNodePtr& node) {
    auto row = engine::RefCast<ShopItemSaleDialogIcon>(content);
    auto entry = std::dynamic_pointer_cast<ShopItemSaleDialogIconNode>(node);
    // A row or node of another type fails its cast and is skipped.
    if (self == nullptr || row == nullptr || entry == nullptr) return;
    if (selected) {
      // Rows of selected goods show the chosen count, and pressing one makes it the slider's
      // target; rows in the main list toggle the selection instead.
      row->RefreshForSelectedScroll(entry.get(), entry->SaleCount, self->m_onSelectTarget);
    } else {
      row->RefreshForScroll(entry.get(), self->m_onToggle);
    }
  };
}

void ShopItemSaleDialogContentGroup::Setup(OnIndex onToggle, OnIndex onSelectTarget, std::function<void()> onSortFilter) {
  m_onToggle = std::move(onToggle);
  m_onSelectTarget = std::move(onSelectTarget);
  // The template serves only as a source for copies and must not appear as a row itself.
  if (iconTemplate != nullptr) iconTemplate->gameObject()->SetActive(false);
  BindList(scroll, false);
  BindList(selectedScroll, true);
  if (sortFilter != nullptr) {
    std::shared_ptr<ISearchContext> context = Filter::SearchContextFactory::CreateSubSkillSaleSearchContext();
    sortFilter->Setup(context, [onSortFilter = std::move(onSortFilter)](ISearchContext* edited) {
      // The edited options are stored before the dialog is told, so they are already saved when it
      // searches again.
      if (edited != nullptr) edited->SaveOptionState();
      if (onSortFilter) onSortFilter();
      return true;
    });
  }
}

// Replaces the nodes of the list; the overload without arguments redraws the rows for the nodes
// already there.
void ShopItemSaleDialogContentGroup::UpdateScroll(const std::vector<ShopItemSaleDialogIconNodePtr>& nodes) {
  if (scroll != nullptr) scroll->Setup(nodes);
}

void ShopItemSaleDialogContentGroup::UpdateSelectedScroll(const std::vector<ShopItemSaleDialogIconNodePtr>& nodes) {
  if (selectedScroll != nullptr) selectedScroll->Setup(nodes);
}

void ShopItemSaleDialogContentGroup::UpdateScroll() {
  if (scroll != nullptr) scroll->ForceUpdateAllContents();
}

void ShopItemSaleDialogContentGroup::UpdateSelectedScroll() {
  if (selectedScroll != nullptr) selectedScroll->ForceUpdateAllContents();
}

// A null node means no target: the icon is hidden and both texts are emptied, so nothing of the
// previous good stays visible. A node without icon data still shows its price, only the name is
// blank.
void ShopItemSaleDialogContentGroup::UpdateSliderTarget(const ShopItemSaleDialogIconNode* node) {
  if (sliderTargetIcon != nullptr) {
    sliderTargetIcon->gameObject()->SetActive(node != nullptr);
    if (node != nullptr) sliderTargetIcon->RefreshForSliderTarget(node);
  }
  const bool hasIcon = node != nullptr && node->Item != nullptr && node->Item->IconData != nullptr;
  if (sliderTargetNameText != nullptr) sliderTargetNameText->SetText(hasIcon ? node->Item->IconData->IconName() : "");
  if (sliderTargetPriceText != nullptr) {
    sliderTargetPriceText->SetText(
        node != nullptr && node->Item != nullptr
            ? cMessageExpand::GetMessage(eMessage::SHOP_SALE_ITEM_PRICE, {node->Item->Price}).message()
            : "");
  }
}

void ShopItemSaleDialogContentGroup::SetActive(bool active) { gameObject()->SetActive(active); }

// Null when the group has no sort filter, which the dialog takes as a sign to show all goods in
// their own order.
std::shared_ptr<ISearchContext> ShopItemSaleDialogContentGroup::SearchContext() const {
  return sortFilter != nullptr ? sortFilter->SearchContext() : nullptr;
}

}  // namespace pav::ui::shop
