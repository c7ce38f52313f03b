/*
 * Implements the three pop-ups of the item sale and registers the sale's components and button
 * handlers for templates. The auto-select pop-up turns toggles into a list of rarities, the
 * confirmation pop-up works out the gold after the sale and guards its OK button with a check box,
 * and the result pop-up shows the outcome. Each one gets its data through Setup, and the first two
 * report back through a stored callback before they close. The confirmation and the result share
 * one helper that picks the normal or the warning label for the new gold.
 */
#include "shop/sale/ShopItemSalePopups.h"

#include "engine/assets/ComponentRegistry.h"
#include "foundation/utils/cDisplayUtl.h"
#include "masterdata/messages/cMessageExpand.h"
#include "shop/sale/ShopItemSaleDialog.h"
#include "ui/icons/data/cItemIconFacts.h"
#include "ui/pages/TemplateRegistration.h"

namespace pav::ui::shop {

namespace {

// A label missing from the template is skipped, so a pop-up still works without it.
void SetSaleText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text != nullptr) text->SetText(value);
}

}  // namespace

// Exactly one of the two labels is meant to be visible. The number is printed as given, so the
// caller has to cap it first.
void ShowSaleAfterGold(const engine::Ref<engine::Text>& normal, const engine::Ref<engine::Text>& warning, std::int64_t after,
                       bool overflow) {
  const engine::Ref<engine::Text>& shown = overflow ? warning : normal;
  const engine::Ref<engine::Text>& hidden = overflow ? normal : warning;
  if (shown != nullptr) {
    shown->SetText(std::to_string(after));
    shown->gameObject()->SetActive(true);
  }
  // The hidden label is switched off each time, because an earlier call may have left it on.
  if (hidden != nullptr) hidden->gameObject()->SetActive(false);
}

// The lists hold references to the source's objects until map swaps them for the clone's own.
// Without this a clone would read the toggles of the original.
void ShopItemSaleAutoSelectDialog::OnCloned(const engine::CloneMap& map) {
  WindowCreatePage::OnCloned(map);
  for (auto& t : toggles) t = map(t);
  for (auto& t : nameTexts) t = map(t);
  for (auto& t : logoImages) t = map(t);
}

// Must run before the choice is read, since it fills rarityIds from the fixed list of rarity
// names.
void ShopItemSaleAutoSelectDialog::Setup(OnAutoSelect onAutoSelect) {
  m_onAutoSelect = std::move(onAutoSelect);
  for (std::size_t i = 0; i < RarityNames.size(); ++i) {
    const Rarity rarity = cItemIconFacts::GearRarity(std::string_view(RarityNames[i]));
    // Position i ties together the rarity id, toggle, name text and logo, so the template has to
    // list them in the order of RarityNames.
    rarityIds[i] = rarity.id;
    // The lists come from the template and may be shorter than the rarity names, so each index is
    // checked on its own while the id is stored regardless.
    if (i < nameTexts.size()) SetSaleText(nameTexts[i], rarity.name);
    if (i < logoImages.size() && logoImages[i] != nullptr) {
      cImageUtl::LoadStockOfImageSprite(logoImages[i], rarity.GetLogoPath(), nullptr, false);
    }
  }
}

// Returns ids in the order of rarityIds, not in the order of the presses: with ids 1 to 4 and the
// toggles 3 and 1 on, the result is 2, 4.
std::vector<int> ShopItemSaleAutoSelectDialog::ChosenRarities() const {
  std::vector<int> chosen;
  for (std::size_t i = 0; i < rarityIds.size(); ++i) {
    if (i < toggles.size() && toggles[i] != nullptr && toggles[i]->isOn()) chosen.push_back(rarityIds[i]);
  }
  // No toggle on takes every rarity.
  if (chosen.empty()) chosen.assign(rarityIds.begin(), rarityIds.end());
  return chosen;
}

void ShopItemSaleAutoSelectDialog::OnOkButton() {
  // The choice is read and passed on before Close, while the toggles are still in use.
  if (m_onAutoSelect) m_onAutoSelect(ChosenRarities());
  Close();
}

// Turning every toggle off means all rarities, not none, because ChosenRarities treats an empty
// choice that way.
void ShopItemSaleAutoSelectDialog::OnResetButton() {
  for (const auto& toggle : toggles) {
    if (toggle != nullptr) toggle->SetIsOn(false);
  }
}

void ShopItemSaleConfirmationDialog::OnCloned(const engine::CloneMap& map) {
  WindowCreatePage::OnCloned(map);
  messageText = map(messageText);
  checkBoxText = map(checkBoxText);
  warningText = map(warningText);
  beforeText = map(beforeText);
  afterText = map(afterText);
  warningAfterText = map(warningAfterText);
  checkBox = map(checkBox);
  okButton = map(okButton);
}

// Draws the gold before and after, the question and the warnings, and starts with OK locked. The
// sale itself happens in onOk, which is kept until OK is pressed.
void ShopItemSaleConfirmationDialog::Setup(ShopItemSaleDialogViewData::Tab tab, std::int64_t salePrice, bool hasEpicRarity,
                                           std::function<void()> onOk) {
  m_onOk = std::move(onOk);
  const std::int64_t held = SaleGoldHeld();
  const std::int64_t cap = SaleGoldCap();
  // Compares with cap - salePrice instead of adding, so a huge price cannot overflow the sum. With
  // a cap of 1000 and a price of 20 the limit is 980: holding 990 overflows, while holding 980
  // reaches exactly 1000 and does not.
  const bool overflow = salePrice > 0 && held > cap - salePrice;
  // On overflow the cap itself is shown, since the surplus is lost: 990 + 20 is shown as 1000.
  const std::int64_t after = overflow ? cap : held + salePrice;
  SetSaleText(beforeText, std::to_string(held));
  ShowSaleAfterGold(afterText, warningAfterText, after, overflow);
  const std::string goods = SaleGoodsName(tab);
  SetSaleText(messageText, cMessageExpand::GetMessage(eMessage::SHOP_SALE_CONFIRMATION, {goods}).message());
  SetSaleText(checkBoxText, cMessageExpand::GetMessage(eMessage::SHOP_SALE_CONFIRMATION_CHECKBOX, {goods}).message());
  std::string warning;
  if (overflow) warning += cMessageExpand::GetMessage(eMessage::SHOP_SALE_WARNING_GOLD_OVERFLOW).message();
  if (hasEpicRarity) {
    // The line break is added only between two warnings, so a single one has no empty line above
    // it.
    if (!warning.empty()) warning += "\n";
    warning += cMessageExpand::GetMessage(eMessage::SHOP_SALE_WARNING_EPIC_RARITY, {goods}).message();
  }
  SetSaleText(warningText, warning);
  // The tick is cleared without a notification, so OnCheckBox does not run from here and the line
  // below has to lock the button itself. Both are needed when the pop-up is set up again after a
  // tick.
  if (checkBox != nullptr) checkBox->SetIsOnWithoutNotify(false);
  if (okButton != nullptr) okButton->SetInteractable(false);
}

// The button follows the tick in both directions. With no check box it stays locked.
void ShopItemSaleConfirmationDialog::OnCheckBox() {
  if (okButton != nullptr) okButton->SetInteractable(checkBox != nullptr && checkBox->isOn());
}

void ShopItemSaleConfirmationDialog::OnOkButton() {
  // The handler can be called without a real press, so it checks the lock again before it starts a
  // sale.
  if (okButton != nullptr && !okButton->interactable()) return;
  // The callback runs before Close, so the sale is started while this pop-up is still open.
  if (m_onOk) m_onOk();
  Close();
}

void ShopItemSaleResultDialog::OnCloned(const engine::CloneMap& map) {
  WindowCreatePage::OnCloned(map);
  messageText = map(messageText);
  warningText = map(warningText);
  beforeText = map(beforeText);
  afterText = map(afterText);
  warningAfterText = map(warningAfterText);
}

// Takes both gold amounts and the overflow flag from the caller instead of reading the wallet,
// whose amount may already have changed through the sale.
void ShopItemSaleResultDialog::Setup(ShopItemSaleDialogViewData::Tab tab, std::int64_t beforeGold, std::int64_t afterGold,
                                     bool goldOverflow) {
  SetSaleText(messageText, cMessageExpand::GetMessage(eMessage::SHOP_SALE_RESULT, {SaleGoodsName(tab)}).message());
  // Without an overflow the text is set to empty, which removes any earlier warning.
  SetSaleText(warningText,
              goldOverflow ? cMessageExpand::GetMessage(eMessage::SHOP_SALE_RESULT_GOLD_OVERFLOW).message() : "");
  SetSaleText(beforeText, std::to_string(beforeGold));
  ShowSaleAfterGold(afterText, warningAfterText, afterGold, goldOverflow);
}

// Connects names used in templates to fields and handlers. The strings are the contract with the
// templates: renaming one here without changing the template breaks the link, while a C++ member
// can be renamed freely as long as its string stays.
void RegisterShopItemSaleTemplateTypes() {
  using template_registration::Allow;
  using template_registration::Member;
  // The nearest page of the pressed button closes: the dialog and each of its pop-ups.
  Allow<WindowCreatePage>("Shop.ItemSale.OnCloseButton", [](WindowCreatePage& c) { c.Close(); });
  {
    using T = ShopItemSaleDialog;
    // Each Member entry lets a template fill one reference of the dialog, by the name given in the
    // string.
    engine::ComponentRegistry::Register<T>(
        "ShopItemSaleDialog",
        {Member<T>("animator", &T::animator), Member<T>("tabGroup", &T::tabGroup), Member<T>("itemGroup", &T::itemGroup),
         Member<T>("subSkillGroup", &T::subSkillGroup), Member<T>("saleCountSlider", &T::saleCountSlider),
         Member<T>("saleCountSliderValueText", &T::saleCountSliderValueText),
         Member<T>("saleCountSliderMaxValueText", &T::saleCountSliderMaxValueText),
         Member<T>("selectedCountText", &T::selectedCountText), Member<T>("totalPriceText", &T::totalPriceText),
         Member<T>("noItemText", &T::noItemText), Member<T>("saleButton", &T::saleButton),
         Member<T>("fastToast", &T::fastToast), Member<T>("closeButton", &T::closeButton)});
    // The action receives only the component, so the new value is read back from the slider, which
    // may be missing.
    Allow<T>("Shop.ItemSale.OnSaleCountSliderValueChanged", [](T& c) {
      if (c.saleCountSlider != nullptr) c.OnSaleCountSliderValueChanged(c.saleCountSlider->value());
    });
    Allow<T>("Shop.ItemSale.OnSaleCountSliderPlus", [](T& c) { c.OnSaleCountSliderPlus(); });
    Allow<T>("Shop.ItemSale.OnSaleCountSliderMinus", [](T& c) { c.OnSaleCountSliderMinus(); });
    Allow<T>("Shop.ItemSale.OnResetButton", [](T& c) { c.OnResetButton(); });
    Allow<T>("Shop.ItemSale.OnAutoSelectButton", [](T& c) { c.OnAutoSelectButton(); });
    Allow<T>("Shop.ItemSale.OnSaleButton", [](T& c) { c.OnSaleButton(); });
  }
  {
    using T = ShopItemSaleDialogContentGroup;
    // One component type serves both the itemGroup and the subSkillGroup of the dialog. The
    // iconTemplate set here decides which kind of row a group shows.
    engine::ComponentRegistry::Register<T>(
        "ShopItemSaleDialogContentGroup",
        {Member<T>("scroll", &T::scroll), Member<T>("selectedScroll", &T::selectedScroll),
         Member<T>("iconTemplate", &T::iconTemplate), Member<T>("sliderTargetIcon", &T::sliderTargetIcon),
         Member<T>("sliderTargetNameText", &T::sliderTargetNameText),
         Member<T>("sliderTargetPriceText", &T::sliderTargetPriceText), Member<T>("sortFilter", &T::sortFilter)});
  }
  {
    using T = ShopItemSaleDialogItemIcon;
    engine::ComponentRegistry::Register<T>("ShopItemSaleDialogItemIcon",
                                           {Member<T>("icon", &T::icon), Member<T>("selectedText", &T::selectedText)});
  }
  {
    using T = ShopItemSaleDialogSubSkillIcon;
    // colorTargets needs its own setter, because a template supplies plain graphics while the
    // field holds pairs of graphic and colour.
    engine::ComponentRegistry::Register<T>(
        "ShopItemSaleDialogSubSkillIcon",
        {Member<T>("nameText", &T::nameText), Member<T>("descText", &T::descText), Member<T>("countText", &T::countText),
         Member<T>("countFrame", &T::countFrame), Member<T>("backImage", &T::backImage),
         Member<T>("selectedText", &T::selectedText),
         engine::FieldsOf<T>::List<engine::Ref<engine::Graphic>>(
             "colorTargets", [](T& c, std::vector<engine::Ref<engine::Graphic>> v) {
               // Clearing first makes a second assignment replace the list instead of extending
               // it.
               c.colorTargets.clear();
               // White is just a starting value. The row's Awake overwrites it with the graphic's
               // real colour, which has to happen after this list is filled.
               for (auto& graphic : v) c.colorTargets.push_back({graphic, engine::Color::white()});
             })});
    // The sub-skill row has no cIconBase to report presses, so its button reaches OnClick by this
    // name. The item row needs no such entry because Bind hooks its icon.
    Allow<T>("Shop.ItemSale.OnSubSkillClick", [](T& c) { c.OnClick(); });
  }
  {
    using T = ShopItemSaleAutoSelectDialog;
    // The three lists are matched by position with the rarity names in Setup, so their order in
    // the template matters.
    engine::ComponentRegistry::Register<T>(
        "ShopItemSaleAutoSelectDialog",
        {engine::FieldsOf<T>::List<engine::Ref<engine::Toggle>>(
             "toggles", [](T& c, std::vector<engine::Ref<engine::Toggle>> v) { c.toggles = std::move(v); }),
         engine::FieldsOf<T>::List<engine::Ref<engine::Text>>(
             "nameTexts", [](T& c, std::vector<engine::Ref<engine::Text>> v) { c.nameTexts = std::move(v); }),
         engine::FieldsOf<T>::List<engine::Ref<engine::Image>>(
             "logoImages", [](T& c, std::vector<engine::Ref<engine::Image>> v) { c.logoImages = std::move(v); })});
    Allow<T>("Shop.ItemSaleAutoSelect.OnOkButton", [](T& c) { c.OnOkButton(); });
    Allow<T>("Shop.ItemSaleAutoSelect.OnResetButton", [](T& c) { c.OnResetButton(); });
  }
  {
    using T = ShopItemSaleConfirmationDialog;
    // okButton and checkBox belong together: Setup locks the button, and OnCheckBox unlocks it
    // through the action registered below.
    engine::ComponentRegistry::Register<T>(
        "ShopItemSaleConfirmationDialog",
        {Member<T>("messageText", &T::messageText), Member<T>("checkBoxText", &T::checkBoxText),
         Member<T>("warningText", &T::warningText), Member<T>("beforeText", &T::beforeText),
         Member<T>("afterText", &T::afterText), Member<T>("warningAfterText", &T::warningAfterText),
         Member<T>("checkBox", &T::checkBox), Member<T>("okButton", &T::okButton)});
    Allow<T>("Shop.ItemSaleConfirmation.OnOkButton", [](T& c) { c.OnOkButton(); });
    // Has to be tied to the check box's change event in the template, since nothing else here
    // unlocks OK.
    Allow<T>("Shop.ItemSaleConfirmation.OnCheckBox", [](T& c) { c.OnCheckBox(); });
  }
  {
    using T = ShopItemSaleResultDialog;
    // The result pop-up registers no action of its own; its way out is the shared close action at
    // the top of this function.
    engine::ComponentRegistry::Register<T>(
        "ShopItemSaleResultDialog", {Member<T>("messageText", &T::messageText), Member<T>("warningText", &T::warningText),
                                     Member<T>("beforeText", &T::beforeText), Member<T>("afterText", &T::afterText),
                                     Member<T>("warningAfterText", &T::warningAfterText)});
  }
}

}  // namespace pav::ui::shop
