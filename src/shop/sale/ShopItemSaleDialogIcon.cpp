/*
 * Fills the row views of the item-sale lists from list nodes. Both row types offer the same three
 * refreshes: one for the slider target, one for the list of selected goods and one for the main
 * list. The item row hands its drawing to a cIconBase and hooks that icon's actions, while the
 * sub-skill row sets its own texts, back image and colours and keeps the handler itself. A press
 * reports the node's index, not the node, to the handler. Selection shows as a one-based number
 * and a dimmed look, and only in the main list.
 */
#include "shop/sale/ShopItemSaleDialogIcon.h"

#include "foundation/utils/cDisplayUtl.h"
#include "masterdata/talents/cAttachAbilityDataTable.h"
#include "ui/icons/data/cItemIconFacts.h"
#include "ui/icons/views/OtherIcons.h"

namespace pav::ui::shop {

namespace {

// SelectedIndex counts from zero and is negative when unselected, so 0 gives "1", 19 gives "20"
// and -1 gives an empty text.
std::string SaleSelectionNumber(int selectedIndex) {
  return selectedIndex >= 0 ? std::to_string(selectedIndex + 1) : std::string();
}

void ShowSaleSelectionNumber(const engine::Ref<engine::Text>& text, int selectedIndex) {
  if (text == nullptr) return;
  text->SetText(SaleSelectionNumber(selectedIndex));
  // Drawn above the icon.
  text->transform()->SetAsLastSibling();
}

}  // namespace

void ShopItemSaleDialogItemIcon::OnCloned(const engine::CloneMap& map) {
  icon = map(icon);
  selectedText = map(selectedText);
}

// With an incomplete node this returns before touching the icon, so whatever the icon showed
// before, and its old actions, stay in place.
void ShopItemSaleDialogItemIcon::Bind(const ShopItemSaleDialogIconNode* node, OnClick onClick) {
  if (icon == nullptr || node == nullptr || node->Item == nullptr || node->Item->IconData == nullptr) return;
  icon->Setup(node->Item->IconData);
  // The index is copied into the action so that the lambda does not hold the node pointer, which
  // the row does not own.
  const int index = node->Index;
  // An empty handler must become an empty action: wrapping it in the lambda would call an empty
  // std::function on a press, which throws.
  icon->OnIconSelectAction =
      onClick ? cIconBase::Action([onClick, index](const cIconKeysDataPtr&) { onClick(index); }) : cIconBase::Action();
  icon->OnIconLongSelectAction = [](const cIconKeysDataPtr& data) {
    if (data != nullptr) data->OpenSimpleDetailPage(0, nullptr);
  };
}

// Does nothing when the icon's current face is not an ItemIcon, so goods drawn with another face
// get no count here.
void ShopItemSaleDialogItemIcon::ShowCount(std::int64_t count) {
  if (icon == nullptr) return;
  if (auto face = engine::RefCast<ItemIcon>(icon->GetIcon())) {
    face->SetItemCount(eItemIconFaceType::Count, eItemCountFormat::Count, count, 0);
  }
}

void ShopItemSaleDialogItemIcon::RefreshForSliderTarget(const ShopItemSaleDialogIconNode* node) {
  Bind(node, nullptr);
  if (icon != nullptr) icon->OnIconSelectAction = nullptr;
}

// The count comes from the caller rather than from the node's held count. The row is drawn in full
// colour and passes -1 to clear any selection number left in the text.
void ShopItemSaleDialogItemIcon::RefreshForSelectedScroll(const ShopItemSaleDialogIconNode* node, std::int64_t count,
                                                          OnClick onClick) {
  Bind(node, std::move(onClick));
  ShowCount(count);
  if (icon != nullptr) icon->SetColorEffectiveness(true);
  ShowSaleSelectionNumber(selectedText, -1);
}

void ShopItemSaleDialogItemIcon::RefreshForScroll(const ShopItemSaleDialogIconNode* node, OnClick onClick) {
  if (node == nullptr || node->Item == nullptr) return;
  Bind(node, std::move(onClick));
  ShowCount(node->Item->Count);
  // A selected row is shown with the colour effect off, the reverse of the selected list, which
  // keeps it on.
  if (icon != nullptr) icon->SetColorEffectiveness(node->SelectedIndex < 0);
  ShowSaleSelectionNumber(selectedText, node->SelectedIndex);
}

// Records each graphic's own colour as the base that Refresh dims from, so it has to run before
// the first Refresh changes any colour.
void ShopItemSaleDialogSubSkillIcon::Awake() {
  for (ColorTarget& target : colorTargets) {
    if (target.graphic != nullptr) target.color = target.graphic->color();
  }
}

void ShopItemSaleDialogSubSkillIcon::OnCloned(const engine::CloneMap& map) {
  nameText = map(nameText);
  descText = map(descText);
  countText = map(countText);
  countFrame = map(countFrame);
  backImage = map(backImage);
  selectedText = map(selectedText);
  for (ColorTarget& target : colorTargets) target.graphic = map(target.graphic);
}

// A null ability row clears the name and description instead of leaving the previous ones. A count
// of zero or less hides the count frame.
void ShopItemSaleDialogSubSkillIcon::Refresh(const ShopItemSaleDialogViewData::Item& data, std::int64_t count,
                                             int selectedIndex) {
  const cAttachAbilityData* row = data.AbilityData;
  if (nameText != nullptr) nameText->SetText(row != nullptr ? row->name : "");
  if (descText != nullptr) descText->SetText(row != nullptr ? row->text : "");
  const std::string path = row != nullptr ? cItemIconFacts::GearRarity(row->rarity).GetSubSkillBackPath() : "";
  // The image is loaded only when the path differs from the last one, so redrawing a row of the
  // same rarity costs no load. An empty path keeps the current back.
  if (!path.empty() && path != backImagePath) {
    backImagePath = path;
    if (backImage != nullptr) cImageUtl::LoadStockOfImageSprite(backImage, path, nullptr, false);
  }
  if (countFrame != nullptr) countFrame->SetActive(count > 0);
  if (countText != nullptr) countText->SetText(count > 0 ? std::to_string(count) : "");
  ShowSaleSelectionNumber(selectedText, selectedIndex);
  for (const ColorTarget& target : colorTargets) {
    if (target.graphic == nullptr) continue;
    engine::Color c = target.color;
    // Halving starts from the recorded colour, not the current one, so repeated refreshes do not
    // darken further: a channel of 0.8 is 0.4 after every selected refresh and 0.8 again once
    // deselected. Alpha is untouched.
    if (selectedIndex >= 0) c = engine::Color(c.r * 0.5f, c.g * 0.5f, c.b * 0.5f, c.a);
    target.graphic->SetColor(c);
  }
}

void ShopItemSaleDialogSubSkillIcon::RefreshForSliderTarget(const ShopItemSaleDialogIconNode* node) {
  if (node == nullptr || node->Item == nullptr) return;
  // Dropping the handler makes OnClick do nothing for the slider target, and the zero count below
  // hides its count frame.
  m_onClick = nullptr;
  m_nodeIndex = node->Index;
  Refresh(*node->Item, 0, -1);
}

void ShopItemSaleDialogSubSkillIcon::RefreshForSelectedScroll(const ShopItemSaleDialogIconNode* node, std::int64_t count,
                                                              ShopItemSaleDialogIcon::OnClick onClick) {
  if (node == nullptr || node->Item == nullptr) return;
  m_onClick = std::move(onClick);
  m_nodeIndex = node->Index;
  Refresh(*node->Item, count, -1);
}

void ShopItemSaleDialogSubSkillIcon::RefreshForScroll(const ShopItemSaleDialogIconNode* node,
                                                      ShopItemSaleDialogIcon::OnClick onClick) {
  if (node == nullptr || node->Item == nullptr) return;
  m_onClick = std::move(onClick);
  m_nodeIndex = node->Index;
  Refresh(*node->Item, node->Item->Count, node->SelectedIndex);
}

void ShopItemSaleDialogSubSkillIcon::OnClick() {
  if (m_onClick && m_nodeIndex >= 0) m_onClick(m_nodeIndex);
}

}  // namespace pav::ui::shop
