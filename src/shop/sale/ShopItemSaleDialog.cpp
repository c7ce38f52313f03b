/*
 * Runs the sale dialog, from choosing goods to sending the sale and showing its result. SetTab
 * turns the goods of a tab into nodes, and selectedIndices records the chosen ones by their
 * position in that node list, in the order they were picked. Changes to the selection end in
 * RefreshSelectedItemIcons, which brings ranks, slider, total and both lists back in line with it.
 * The sale button opens a confirmation, whose callback runs Sell; the server's answer then
 * rebuilds the dialog and opens the result popup. Positions lose their meaning when the nodes are
 * rebuilt, so the selection is cleared first.
 */
#include "shop/sale/ShopItemSaleDialog.h"

#include <algorithm>
#include <limits>

#include "account/possessions/cWalletManager.h"
#include "engine/core/Debug.h"
#include "engine/text/Format.h"
#include "masterdata/messages/cMessageExpand.h"
#include "server/access/ServerAccessManager.h"
#include "shop/sale/ShopItemSalePopups.h"
#include "ui/icons/data/cItemIconFacts.h"
#include "ui/pages/WindowPageManager.h"

namespace pav::ui::shop {

namespace {

// A sum and a product that stop at the largest long instead of overflowing (prices are data).
std::int64_t SaleSaturatingAdd(std::int64_t a, std::int64_t b) {
  // The test subtracts from the limit so that it cannot overflow itself. With a at the limit minus
  // 5 and b at 10, a is greater than the limit minus 10, so the limit is returned.
  if (b > 0 && a > std::numeric_limits<std::int64_t>::max() - b) return std::numeric_limits<std::int64_t>::max();
  return a + b;
}

std::int64_t SaleSaturatingProduct(std::int64_t count, std::int64_t price) {
  std::int64_t product = 0;
  // The builtin returns true when the product does not fit, and the partial result is then
  // ignored.
  if (__builtin_mul_overflow(count, price, &product)) return std::numeric_limits<std::int64_t>::max();
  return product;
}

// Creates a popup, lets setup fill it and only then opens it above the other pages. The setup
// functor is captured by value because the window may arrive after this function has returned. If
// no window could be made, setup is not called, so callers need no null check of their own.
template <class T, class F>
void OpenSalePopup(const char* path, F setup) {
  WindowPageManager::CreateWindowAsync<T>(path, [setup](engine::Ref<T> popup) {
    if (popup == nullptr) return;
    setup(popup);
    if (auto pages = WindowPageManager::Instance()) {
      pages->OpenPage(engine::Ref<WindowPage>(popup), WindowPageManager::Adjunct::PanelBack,
                      WindowPageManager::ParentType::TopPopup);
    }
  });
}

}  // namespace

// Tabs other than SubSkill and Equipment share the general item name.
std::string SaleGoodsName(ShopItemSaleDialogViewData::Tab tab) {
  using Tab = ShopItemSaleDialogViewData::Tab;
  const eMessage key = tab == Tab::SubSkill    ? eMessage::SHOP_SALE_SUBSKILL_TYPE_NAME
                       : tab == Tab::Equipment ? eMessage::SHOP_SALE_EQUIPMENT_TYPE_NAME
                                               : eMessage::SHOP_SALE_ITEM_TYPE_NAME;
  return cMessageExpand::GetMessage(key).message();
}

std::int64_t SaleGoldHeld() {
  auto wallets = cWalletManager::Instance();
  return wallets != nullptr ? wallets->GetValue("point", "gold") : 0;
}

// Without a wallet manager the cap is the largest value, so the minimum taken in Sell leaves the
// sum as it is and reports no overflow.
std::int64_t SaleGoldCap() {
  auto wallets = cWalletManager::Instance();
  return wallets != nullptr ? wallets->GetMaxValue("point", "gold") : std::numeric_limits<std::int64_t>::max();
}

// Replaces each reference by its counterpart from the clone map. A newly added reference field
// needs a line here too, or the copy goes on using the object of its source.
void ShopItemSaleDialog::OnCloned(const engine::CloneMap& map) {
  WindowCreatePage::OnCloned(map);
  animator = map(animator);
  tabGroup = map(tabGroup);
  itemGroup = map(itemGroup);
  subSkillGroup = map(subSkillGroup);
  saleCountSlider = map(saleCountSlider);
  saleCountSliderValueText = map(saleCountSliderValueText);
  saleCountSliderMaxValueText = map(saleCountSliderMaxValueText);
  selectedCountText = map(selectedCountText);
  totalPriceText = map(totalPriceText);
  noItemText = map(noItemText);
  saleButton = map(saleButton);
  fastToast = map(fastToast);
  closeButton = map(closeButton);
}

void ShopItemSaleDialog::Setup() { Setup(ShopItemSaleDialogViewData::Create()); }

// Wires the groups and tab buttons before the first tab is filled. The callbacks outlive this
// call, so each holds a reference to the dialog and tests it before use.
void ShopItemSaleDialog::Setup(ShopItemSaleDialogViewData data) {
  m_data = std::move(data);
  if (fastToast != nullptr) fastToast->Init();
  engine::Ref<ShopItemSaleDialog> self(this);
  auto toggle = [self](int index) {
    if (self != nullptr) self->ToggleItemIconSelection(index);
  };
  auto target = [self](int index) {
    if (self != nullptr) self->SelectTarget(index);
  };
  // This group gets no sort filter callback; only the sub-skill group reports a changed filter,
  // which runs RefreshItemIcons.
  if (itemGroup != nullptr) itemGroup->Setup(toggle, target, nullptr);
  if (subSkillGroup != nullptr) {
    subSkillGroup->Setup(toggle, target, [self] {
      if (self != nullptr) self->RefreshItemIcons();
    });
  }
  if (tabGroup != nullptr) {
    tabGroup->SetPressEvent([self](int id) {
      if (self != nullptr) self->SetTab(static_cast<Tab>(id));
    });
    tabGroup->Select(static_cast<int>(Tab::Item));
  }
  // Called directly so the lists are filled even when there is no tab group, and without relying
  // on Select to raise the press event.
  SetTab(Tab::Item);
}

void ShopItemSaleDialog::DisableCloseButton() {
  if (closeButton != nullptr) closeButton->SetActive(false);
}

void ShopItemSaleDialog::PlayAnimation(WindowPurchaseBase::PurchaseWindowType type) {
  if (animator == nullptr) return;
  animator->Play(type == WindowPurchaseBase::PurchaseWindowType::BasicPage ? "Normal" : "Shop1");
}

// Reads the possessions again and refills the current tab. The selection is lost on the way, which
// is needed because the old positions may now belong to other goods.
void ShopItemSaleDialog::Refresh() {
  m_data = ShopItemSaleDialogViewData::Create();
  SetTab(m_tab);
}

void ShopItemSaleDialog::ClearItemIconSelection() {
  ClearSelectIndices();
  RefreshSelectedItemIcons();
}

// The sub-skill tab has its own group; all other tabs share itemGroup. SetTab must therefore set
// m_tab before anything asks for the current group.
engine::Ref<ShopItemSaleDialogContentGroup> ShopItemSaleDialog::CurrentGroup() const {
  return m_tab == Tab::SubSkill ? subSkillGroup : itemGroup;
}

// Switches the visible group, then rebuilds the nodes. The selection is cleared and redrawn before
// m_nodes is emptied, which also sets the slider target back to -1, so no old position can point
// at a new node.
void ShopItemSaleDialog::SetTab(Tab tab) {
  m_tab = tab;
  if (itemGroup != nullptr) itemGroup->SetActive(tab != Tab::SubSkill);
  if (subSkillGroup != nullptr) subSkillGroup->SetActive(tab == Tab::SubSkill);
  ClearSelectIndices();
  RefreshSelectedItemIcons();
  m_nodes.clear();
  // Each node's index equals its position in m_nodes. NodeAt and the mapping in SearchNodes depend
  // on this.
  int index = 0;
  for (const auto& item : m_data.GetItems(tab))
    m_nodes.push_back(std::make_shared<ShopItemSaleDialogIconNode>(item, index++));
  RefreshItemIcons();
}

// Resets data only and redraws nothing. The slider target is left alone too, so a call to
// RefreshSelectedItemIcons has to follow.
void ShopItemSaleDialog::ClearSelectIndices() {
  selectedIndices.clear();
  for (const auto& node : m_nodes) {
    node->SelectedIndex = -1;
    node->SaleCount = 1;
  }
}

// Gives the nodes that pass the group's filter, in its sort order, or all nodes in their own order
// when the group has no search engine.
std::vector<ShopItemSaleDialogIconNodePtr> ShopItemSaleDialog::SearchNodes() const {
  auto group = CurrentGroup();
  std::shared_ptr<ISearchContext> context = group != nullptr ? group->SearchContext() : nullptr;
  if (context == nullptr || context->SearchEngine() == nullptr) return m_nodes;
  // The search engine works on raw pointers owned by m_nodes and answers with positions in this
  // list. Both lists run in parallel, so an answer of 2, 0 yields m_nodes[2] and then m_nodes[0].
  // Positions out of range are dropped.
  std::vector<const ISortData*> source;
  for (const auto& node : m_nodes) source.push_back(node.get());
  std::vector<ShopItemSaleDialogIconNodePtr> out;
  for (std::size_t i : context->SearchEngine()->SearchOrder(source, *context)) {
    if (i < m_nodes.size()) out.push_back(m_nodes[i]);
  }
  return out;
}

// Runs the filter again and hands the result to the list. The selection is trimmed before it is
// redrawn, so the count, total and sale button no longer include hidden goods.
void ShopItemSaleDialog::RefreshItemIcons() {
  const std::vector<ShopItemSaleDialogIconNodePtr> searched = SearchNodes();
  // A filter deselects the goods it hides.
  std::erase_if(selectedIndices, [&](int index) {
    return std::none_of(searched.begin(), searched.end(), [index](const auto& node) { return node->Index == index; });
  });
  if (noItemText != nullptr) noItemText->SetActive(searched.empty());
  RefreshSelectedItemIcons();
  if (auto group = CurrentGroup()) group->UpdateScroll(searched);
}

// Derives everything shown about the selection from selectedIndices. Ranks are rebuilt from
// scratch because removing one entry moves the later ones up: with 7 and 2 selected, node 7 has
// rank 0 and node 2 rank 1; once 7 is removed, node 2 has rank 0.
void ShopItemSaleDialog::RefreshSelectedItemIcons() {
  for (const auto& node : m_nodes) node->SelectedIndex = -1;
  for (std::size_t i = 0; i < selectedIndices.size(); ++i) {
    if (ShopItemSaleDialogIconNode* node = NodeAt(selectedIndices[i])) node->SelectedIndex = static_cast<int>(i);
  }
  // A target that is no longer selected gives way to the latest pick. With 7 and 2 selected and a
  // target of 5, the target becomes 2; with nothing selected it becomes -1.
  if (!IsSelected(sliderTargetIndex)) sliderTargetIndex = selectedIndices.empty() ? -1 : selectedIndices.back();
  RefreshSliderTarget();
  RefreshTotalPrice();
  if (selectedCountText != nullptr) {
    selectedCountText->SetText(engine::text::Format("{0}/{1}", static_cast<int>(selectedIndices.size()), MaxSelectedCount));
  }
  if (saleButton != nullptr) saleButton->SetGrayout(selectedIndices.empty());
  if (auto group = CurrentGroup()) {
    std::vector<ShopItemSaleDialogIconNodePtr> selected;
    for (int index : selectedIndices) {
      if (index >= 0 && index < static_cast<int>(m_nodes.size())) selected.push_back(m_nodes[static_cast<size_t>(index)]);
    }
    group->UpdateSelectedScroll(selected);
    group->UpdateScroll();
  }
}

// Adds or removes one good. A removed good goes back to a count of 1, so picking it again starts
// afresh, and a newly added one becomes the slider's target. An index without a node is ignored.
void ShopItemSaleDialog::ToggleItemIconSelection(int index) {
  ShopItemSaleDialogIconNode* node = NodeAt(index);
  if (node == nullptr) return;
  const auto at = std::find(selectedIndices.begin(), selectedIndices.end(), index);
  if (at != selectedIndices.end()) {
    selectedIndices.erase(at);
    node->SaleCount = 1;
  } else {
    // Checked only when adding, so goods can still be removed from a full selection. With 20
    // selected, another pick shows the toast and changes nothing.
    if (static_cast<int>(selectedIndices.size()) >= MaxSelectedCount) {
      PlayToast(eMessage::SHOP_SALE_MAX_SELECTION);
      return;
    }
    sliderTargetIndex = index;
    selectedIndices.push_back(index);
  }
  RefreshSelectedItemIcons();
}

// The index is not checked here; RefreshSliderTarget treats one that is not selected as no target.
void ShopItemSaleDialog::SelectTarget(int index) {
  sliderTargetIndex = index;
  RefreshSliderTarget();
}

// Shows the target's icon, price and count range, or an empty panel with the range 0 to 0 when
// there is no selected target.
void ShopItemSaleDialog::RefreshSliderTarget() {
  ShopItemSaleDialogIconNode* node = IsSelected(sliderTargetIndex) ? NodeAt(sliderTargetIndex) : nullptr;
  auto group = CurrentGroup();
  if (node == nullptr) {
    if (group != nullptr) group->UpdateSliderTarget(nullptr);
    if (saleCountSlider != nullptr) {
      saleCountSlider->SetMinValue(0);
      saleCountSlider->SetMaxValue(0);
    }
  } else {
    if (group != nullptr) group->UpdateSliderTarget(node);
    if (saleCountSlider != nullptr) {
      // The value is written without notification because the slider's change handler leads to
      // UpdateSaleCount, which calls this method again. The node's own count goes in last, when
      // the maximum already matches the held amount; set earlier, a count of 30 could meet the
      // smaller range of the previous target.
      saleCountSlider->SetValueWithoutNotify(1);
      saleCountSlider->SetMinValue(1);
      saleCountSlider->SetMaxValue(static_cast<float>(node->Item->Count));
      saleCountSlider->SetValueWithoutNotify(static_cast<float>(node->SaleCount));
    }
    // The rows of the selected list show SaleCount, so they are redrawn along with the slider.
    if (group != nullptr) group->UpdateSelectedScroll();
  }
  if (saleCountSlider != nullptr) {
    if (saleCountSliderValueText != nullptr)
      saleCountSliderValueText->SetText(std::to_string(static_cast<std::int64_t>(saleCountSlider->value())));
    if (saleCountSliderMaxValueText != nullptr)
      saleCountSliderMaxValueText->SetText(std::to_string(static_cast<std::int64_t>(saleCountSlider->maxValue())));
  }
}

void ShopItemSaleDialog::RefreshTotalPrice() {
  if (totalPriceText != nullptr) totalPriceText->SetText(std::to_string(CalcTotalPrice()));
}

// Sums count times price over the selection: 3 goods at 100 and 2 at 50 give 400. Both steps
// saturate, so a huge price cannot wrap the total round to a negative number.
std::int64_t ShopItemSaleDialog::CalcTotalPrice() const {
  std::int64_t total = 0;
  for (int index : selectedIndices) {
    if (const ShopItemSaleDialogIconNode* node = NodeAt(index))
      total = SaleSaturatingAdd(total, SaleSaturatingProduct(node->SaleCount, node->Item->Price));
  }
  return total;
}

// Stores a count for the slider's target, kept between 1 and the held amount: with 8 held, 0
// becomes 1 and 12 becomes 8. The held amount must be at least 1, as std::clamp needs ordered
// bounds. Without a selected target no count changes, and only the display is refreshed.
void ShopItemSaleDialog::UpdateSaleCount(int value) {
  if (ShopItemSaleDialogIconNode* node = IsSelected(sliderTargetIndex) ? NodeAt(sliderTargetIndex) : nullptr) {
    node->SaleCount = static_cast<int>(std::clamp<std::int64_t>(value, 1, node->Item->Count));
  }
  RefreshSliderTarget();
  RefreshTotalPrice();
}

// The cast drops the fraction, so 2.7 counts as 2.
void ShopItemSaleDialog::OnSaleCountSliderValueChanged(float value) { UpdateSaleCount(static_cast<int>(value)); }

// Moves the slider instead of writing SaleCount, so a button press takes the same path through the
// change handler as a drag.
void ShopItemSaleDialog::OnSaleCountSliderPlus() {
  if (saleCountSlider != nullptr) saleCountSlider->SetValue(saleCountSlider->value() + 1);
}

void ShopItemSaleDialog::OnSaleCountSliderMinus() {
  if (saleCountSlider != nullptr) saleCountSlider->SetValue(saleCountSlider->value() - 1);
}

void ShopItemSaleDialog::OnResetButton() {
  PlayToast(eMessage::SHOP_SALE_RESET_SELECTION);
  ClearItemIconSelection();
}

void ShopItemSaleDialog::OnAutoSelectButton() {
  engine::Ref<ShopItemSaleDialog> self(this);
  OpenSalePopup<ShopItemSaleAutoSelectDialog>(ShopItemSaleAutoSelectDialog::PrefabPath,
                                              [self](engine::Ref<ShopItemSaleAutoSelectDialog> popup) {
                                                popup->Setup([self](const std::vector<int>& rarities) {
                                                  if (self != nullptr) self->AutoSelect(rarities);
                                                });
                                              });
}

// Replaces the selection with goods of the given rarities, taken in the order of the list, from
// those the current filter shows. With 15 goods of the first rarity and 9 of the second, all 15
// are taken and then 5 of the second, which reaches the limit of 20.
void ShopItemSaleDialog::AutoSelect(const std::vector<int>& rarities) {
  const std::vector<ShopItemSaleDialogIconNodePtr> candidates = SearchNodes();
  ClearSelectIndices();
  for (int rarity : rarities) {
    if (static_cast<int>(selectedIndices.size()) >= MaxSelectedCount) break;
    std::vector<ShopItemSaleDialogIconNodePtr> ofRarity;
    for (const auto& node : candidates) {
      if (node->Rarity() == rarity) ofRarity.push_back(node);
    }
    // Larger held amounts come first, so they win the remaining places; equal amounts are ordered
    // by resource id.
    std::stable_sort(ofRarity.begin(), ofRarity.end(), [](const auto& a, const auto& b) {
      if (a->Item->Count != b->Item->Count) return a->Item->Count > b->Item->Count;
      return a->Item->ResourceId < b->Item->ResourceId;
    });
    for (const auto& node : ofRarity) {
      if (static_cast<int>(selectedIndices.size()) >= MaxSelectedCount) break;
      // Selects the whole held amount, capped because SaleCount is an int while the amount may be
      // larger.
      node->SaleCount = static_cast<int>(std::min<std::int64_t>(node->Item->Count, std::numeric_limits<int>::max()));
      selectedIndices.push_back(node->Index);
    }
  }
  RefreshSelectedItemIcons();
  // RefreshSelectedItemIcons has just made the target either -1 or a selected good, so this sets
  // the full amount on a good that is for sale and updates slider and total.
  if (ShopItemSaleDialogIconNode* target = NodeAt(sliderTargetIndex)) {
    UpdateSaleCount(static_cast<int>(std::min<std::int64_t>(target->Item->Count, std::numeric_limits<int>::max())));
  }
  PlayToast(selectedIndices.empty() ? eMessage::SHOP_SALE_AUTO_SELECTION_FAILED
                                    : eMessage::SHOP_SALE_AUTO_SELECTION_SUCCESS);
}

void ShopItemSaleDialog::OnSaleButton() {
  if (selectedIndices.empty()) {
    PlayToast(eMessage::SHOP_SALE_NO_SELECTION);
    return;
  }
  // Ids from this one upwards count as epic, so a single such good in the selection is enough to
  // pass the flag to the confirmation.
  const int epic = cItemIconFacts::GearRarity(std::string_view("SR1")).id;
  bool hasEpicRarity = false;
  for (int index : selectedIndices) {
    if (const ShopItemSaleDialogIconNode* node = NodeAt(index); node != nullptr && node->Rarity() >= epic) {
      hasEpicRarity = true;
    }
  }
  engine::Ref<ShopItemSaleDialog> self(this);
  const Tab tab = m_tab;
  // This total is only for the confirmation text. Sell works out the price again from the
  // selection at the moment of confirming.
  const std::int64_t total = CalcTotalPrice();
  OpenSalePopup<ShopItemSaleConfirmationDialog>(
      ShopItemSaleConfirmationDialog::PrefabPath,
      [self, tab, total, hasEpicRarity](engine::Ref<ShopItemSaleConfirmationDialog> popup) {
        popup->Setup(tab, total, hasEpicRarity, [self] {
          if (self != nullptr) self->Sell();
        });
      });
}

// Sends the selection as one request, without asking the player again. The gold figures are worked
// out beforehand, because the refresh after the sale clears the selection they are based on.
void ShopItemSaleDialog::Sell() {
  auto server = ServerAccessManager::Instance();
  if (server == nullptr) {
    engine::Debug::LogError("item sale: no server access to sell through");
    return;
  }
  const std::int64_t cap = SaleGoldCap();
  const std::int64_t before = SaleGoldHeld();
  const std::int64_t sum = SaleSaturatingAdd(before, CalcTotalPrice());
  // With 900 held, a sale worth 200 and a cap of 1000, the sum is 1100, the result shows 1000 and
  // the overflow flag is set. Reaching the cap exactly does not set it.
  const std::int64_t after = std::min(sum, cap);
  const bool goldOverflow = sum > cap;
  std::vector<std::pair<std::string, int>> orders;
  for (int index : selectedIndices) {
    const ShopItemSaleDialogIconNode* node = NodeAt(index);
    if (node == nullptr) continue;
    // Never more than is held; the server checks again.
    const std::int64_t amount = std::clamp<std::int64_t>(
        node->SaleCount, 0, std::min<std::int64_t>(node->Item->Count, std::numeric_limits<int>::max()));
    if (amount > 0) orders.emplace_back(node->Item->ResourceId, static_cast<int>(amount));
  }
  // When no good is left with a positive amount, no request is sent.
  if (orders.empty()) return;
  engine::Ref<ShopItemSaleDialog> self(this);
  const Tab tab = m_tab;
  server->SellItem(
      orders,
      [self, tab, before, after, goldOverflow](std::shared_ptr<ServerData::ResponseDataBase>) {
        if (self == nullptr) return;
        // Refreshing comes first, so the OnSaleCompleted listener already finds the rebuilt lists
        // and an empty selection. The result popup uses the captured figures, not the response. If
        // the dialog is gone, none of this happens.
        self->Refresh();
        if (self->OnSaleCompleted) self->OnSaleCompleted();
        OpenSalePopup<ShopItemSaleResultDialog>(
            ShopItemSaleResultDialog::PrefabPath,
            [tab, before, after, goldOverflow](engine::Ref<ShopItemSaleResultDialog> popup) {
              popup->Setup(tab, before, after, goldOverflow);
            });
      },
      nullptr);
}

// Returns null for -1 and for positions past the end, which lets callers pass a stored index
// unchecked. The pointer belongs to m_nodes and must not be kept across SetTab, which empties that
// list.
ShopItemSaleDialogIconNode* ShopItemSaleDialog::NodeAt(int index) const {
  if (index < 0 || index >= static_cast<int>(m_nodes.size())) return nullptr;
  return m_nodes[static_cast<size_t>(index)].get();
}

bool ShopItemSaleDialog::IsSelected(int index) const {
  return std::find(selectedIndices.begin(), selectedIndices.end(), index) != selectedIndices.end();
}

// Falls back to another message when the requested one is not enabled. The text is remembered even
// when there is no toast widget to show it.
void ShopItemSaleDialog::PlayToast(eMessage key) {
  MessageData message = cMessageExpand::GetMessage(key);
  if (!message.IsEnable()) message = cMessageExpand::GetMessage(eMessage::FOLLOW_TEXT_SEARCH_ERROR);
  m_lastToast = message.message();
  if (fastToast != nullptr) fastToast->PlayToast(m_lastToast);
}

// Hides the close button and fills the dialog before handing it over. When the window could not be
// made, the callback still runs, with a null reference, so the caller learns of the failure.
void ShopItemSaleDialogMaker::Create(std::function<void(engine::Ref<WindowCreatePage>)> onCreated) {
  WindowPageManager::CreateWindowAsync<ShopItemSaleDialog>(
      ShopItemSaleDialog::PrefabPath, [onCreated = std::move(onCreated)](engine::Ref<ShopItemSaleDialog> dialog) {
        if (dialog != nullptr) {
          dialog->DisableCloseButton();
          dialog->Setup();
        }
        if (onCreated) onCreated(engine::Ref<WindowCreatePage>(dialog));
      });
}

// A page that is not a sale dialog is left alone.
void ShopItemSaleDialogMaker::PlayShopPageAnimation(const engine::Ref<WindowCreatePage>& dialog) {
  if (auto sale = engine::RefCast<ShopItemSaleDialog>(dialog))
    sale->PlayAnimation(WindowPurchaseBase::PurchaseWindowType::ShopPage);
}

}  // namespace pav::ui::shop
