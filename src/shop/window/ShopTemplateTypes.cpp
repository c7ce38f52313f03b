/*
 * Registers the shop's windows, rows and views under string names, with their fields and button
 * handlers, so that screen templates can refer to them. RegisterShopTemplateTypes first calls the
 * registrations kept with other shop features and then adds one block per component: Register ties
 * template keys to members, and Allow ties handler names to methods. Two helpers build the field
 * lists that related kinds share. The strings are the contract with the templates: a key or
 * handler name changed here has to change there too, while a C++ member can be renamed freely.
 */
#include "shop/window/ShopTemplateTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateEvent.h"
#include "engine/core/Debug.h"
#include "shop/exchange/ShopPriceItemDetail.h"
#include "shop/exchange/WindowExchangeAwakePointDetail.h"
#include "shop/exchange/WindowExchangeDetail.h"
#include "shop/law/cShopTradeLawContent.h"
#include "shop/list/cShopListItemBase.h"
#include "shop/list/cShopListItemOmake.h"
#include "shop/list/cShopListItemStamina.h"
#include "shop/list/cShopPriceView.h"
#include "shop/point/WindowPurchaseZuvPointItemPage.h"
#include "shop/ranch/RanchView.h"
#include "shop/sale/ShopItemSalePopups.h"
#include "shop/selectbox/ShopSelectBoxView.h"
#include "shop/skin/ShopExchangeSkinShopWindow.h"
#include "shop/stamina/WindowPurchaseStaminaChargePage.h"
#include "shop/stamina/WindowPurchaseStaminaConfirmPage.h"
#include "shop/stamina/WindowPurchaseStaminaPage.h"
#include "shop/stepup/ShopStepupWindow.h"
#include "shop/top/ShopMainPickUp.h"
#include "shop/top/ShopMainUnit.h"
#include "shop/top/ShopStateController.h"
#include "shop/top/cShopStatePageMain.h"
#include "shop/window/ShopTabContent.h"
#include "shop/window/WindowPurchaseBase.h"
#include "ui/pages/TemplateRegistration.h"

namespace {

using template_registration::Allow;
using template_registration::Find;
using template_registration::Member;

// The fields of the exchange window, which its awakening-point kind shares, and then extra.
template <class T>
std::vector<engine::FieldSpec> ExchangeFields(std::vector<engine::FieldSpec> extra) {
  // T is the concrete window, so one list serves both exchange windows and a field added here
  // becomes available to both. The key is what a template writes and need not equal the member's
  // name: staminaAfterText sets m_StaminaAfterText.
  std::vector<engine::FieldSpec> fields{Member<T>("baseCanvas", &T::m_baseCanvas),
                                        Member<T>("icon", &T::m_icon),
                                        Member<T>("itemName", &T::m_itemName),
                                        Member<T>("itemPoss", &T::m_itemPoss),
                                        Member<T>("itemPossName", &T::m_itemPossName),
                                        Member<T>("itemDescription", &T::m_itemDescription),
                                        Member<T>("stockRoot", &T::m_stockRoot),
                                        Member<T>("beforeStockValueText", &T::m_beforeStockValueText),
                                        Member<T>("afterStockValueText", &T::m_afterStockValueText),
                                        Member<T>("buyLimitValueText", &T::m_buyLimitValueText),
                                        Member<T>("exChangeValueText", &T::m_exChangeValueText),
                                        Member<T>("exChangeMaxValueText", &T::m_exChangeMaxValueText),
                                        Member<T>("priceItemValueText", &T::m_priceItemValueText),
                                        Member<T>("priceItemNameText", &T::m_priceItemNameText),
                                        Member<T>("beforePriceItemValueText", &T::m_beforePriceItemValueText),
                                        Member<T>("afterPriceItemValueText", &T::m_afterPriceItemValueText),
                                        Member<T>("slider", &T::m_slider),
                                        Member<T>("fastToast", &T::m_fastToast),
                                        Member<T>("staminaImage", &T::m_staminaImage),
                                        Member<T>("staminaBeforeText", &T::m_staminaBeforeText),
                                        Member<T>("staminaAfterText", &T::m_StaminaAfterText),
                                        Member<T>("playerRankImage", &T::m_playerRankImage),
                                        Member<T>("playerRankBeforeText", &T::m_playerRankBeforeText),
                                        Member<T>("playerRankAfterText", &T::m_playerRankAfterText),
                                        Member<T>("resource", &T::m_resource),
                                        Member<T>("possession", &T::m_possession),
                                        Member<T>("freeCoin", &T::m_freeCoin),
                                        Member<T>("paidCoin", &T::m_paidCoin),
                                        Member<T>("coinText", &T::m_coinText),
                                        Member<T>("purchase", &T::m_purchase),
                                        Member<T>("exchange", &T::m_exchange),
                                        Member<T>("exchangeNumAreaRect", &T::m_exchangeNumAreaRect),
                                        Member<T>("resourceContentArea", &T::m_resourceContentArea),
                                        Member<T>("sliderPlusButton", &T::m_sliderPlusButton),
                                        Member<T>("sliderMinusButton", &T::m_sliderMinusButton)};
  // extra was taken by value and is not read again, so its specs can be moved out. They follow the
  // shared ones: the awakening-point window ends up with the 35 common fields and then its own
  // two.
  for (auto& field : extra) fields.push_back(std::move(field));
  return fields;
}

// The fields of the product row, which the panel row shares, and then extra.
template <class T>
std::vector<engine::FieldSpec> ListItemFields(std::vector<engine::FieldSpec> extra) {
  // Built through T for the same reason as the exchange fields: the plain row and the panel row
  // accept the same keys, so a template can change from one kind to the other without renaming its
  // parts.
  std::vector<engine::FieldSpec> fields{Member<T>("shopMainItemIcon", &T::m_shopMainItemIcon),
                                        Member<T>("itemName", &T::m_itemName),
                                        Member<T>("itemDescription", &T::m_itemDescription),
                                        Member<T>("itemCost", &T::m_itemCost),
                                        Member<T>("itemStockDrawRoot", &T::m_itemStockDrawRoot),
                                        Member<T>("itemBuyLimitNumber", &T::m_itemBuyLimitNumber),
                                        Member<T>("remainingNumber", &T::m_remainingNumber),
                                        Member<T>("purchaseButton", &T::m_purchaseButton),
                                        Member<T>("disabledObject", &T::m_disabledObject),
                                        Member<T>("priceItemName", &T::m_priceItemName),
                                        Member<T>("priceItemCurrency", &T::m_priceItemCurrency),
                                        Member<T>("itemNumBg", &T::m_itemNumBg),
                                        Member<T>("itemNumText", &T::m_itemNumText),
                                        Member<T>("badgeImage", &T::m_badgeImage),
                                        Member<T>("daysLeftRoot", &T::m_daysLeftRoot),
                                        Member<T>("daysLeftText", &T::m_daysLeftText),
                                        Member<T>("soldOutImage", &T::m_soldOutImage),
                                        Member<T>("stepupDrawRoot", &T::m_stepupDrawRoot),
                                        Member<T>("stepupCountCurrentText", &T::m_stepupCountCurrentText),
                                        Member<T>("stepupCountMaxText", &T::m_stepupCountMaxText),
                                        Member<T>("stepupButton", &T::m_stepupButton),
                                        Member<T>("toast", &T::m_toast)};
  // The plain row passes an empty extra and keeps these 22 fields; the panel row adds five and
  // comes to 27.
  for (auto& field : extra) fields.push_back(std::move(field));
  return fields;
}

}  // namespace

// Has to run before a template that uses these names is loaded. CostViewDiv alone is guarded
// against an earlier registration; the other names are registered without asking, so the function
// is written for a single call.
void RegisterShopTemplateTypes() {
  // These five features register their own types, so a new component of theirs belongs in their
  // function and not in the blocks below.
  RegisterShopStepupTemplateTypes();
  pav::ui::shop::RegisterShopItemSaleTemplateTypes();
  RegisterShopSelectBoxTemplateTypes();
  pav::ui::ranch::RegisterRanchTemplateTypes();
  // WindowPurchaseBase::Open looks for a cShopTradeLawContent inside the page it has created,
  // which is how a section's template can carry the legal notices.
  pav::ui::shop::RegisterShopTradeLawTemplateTypes();
  // The stone before-and-after views; other screens register the same type.
  if (engine::ComponentRegistry::Find("CostViewDiv") == nullptr) {
    using T = CostViewDiv;
    // The stamina charge page at the end of this function holds a list of these views, each
    // showing one cost with its value before and after.
    engine::ComponentRegistry::Register<T>(
        "CostViewDiv", {Member<T>("icon", &T::m_icon), Member<T>("name", &T::m_name), Member<T>("before", &T::m_before),
                        Member<T>("after", &T::m_after)});
  }
  {
    using T = WindowExchangeDetail;
    // The plain exchange window needs nothing beyond the shared fields, hence the empty list.
    engine::ComponentRegistry::Register<T>("WindowExchangeDetail", ExchangeFields<T>({}));
    // Runs when the slider moves. The plus and minus steps have a handler of their own below,
    // because they carry an amount.
    Allow<T>("Shop.Exchange.OnSliderChangeValue", [](T& c) { c.OnSliderChangeValue(); });
    Allow<T>("Shop.Exchange.OnExChangeButton", [](T& c) { c.OnExChangeButton(); });
    Allow<T>("Shop.Exchange.OnPurchaseButton", [](T& c) { c.OnPurchaseButton(); });
    // Registered directly instead of through Allow<T>, whose lambda receives only the component:
    // this handler also needs the argument the template wrote on the button.
    engine::TemplateHandlers::Allow("Shop.Exchange.OnSliderAdd", [](const engine::EventCall& call) {
      int step = 0;
      try {
        // std::stoi accepts a sign, so "-10" gives -10 and "+1" gives 1. Empty or non-numeric text
        // throws std::invalid_argument and a number too large for int throws std::out_of_range;
        // the catch takes both through their common base.
        step = std::stoi(call.argument);
      } catch (const std::exception&) {
        // A bad argument is logged with its text and the press is dropped, so a mistake in a
        // template shows up in the log and does not move the slider by a made-up amount.
        engine::Debug::LogError("shop: the slider step \"" + call.argument + "\" is not a number");
        return;
      }
      // The handler finds the exchange window or its awakening-point kind alike.
      if (auto c = Find<T>(call)) c->OnSliderAdd(step);
    });
  }
  {
    using T = WindowExchangeAwakePointDetail;
    // Adds the two texts for the points before and after the exchange; the shared part comes from
    // ExchangeFields, so the two windows cannot drift apart.
    engine::ComponentRegistry::Register<T>("WindowExchangeAwakePointDetail",
                                           ExchangeFields<T>({Member<T>("awakePointBeforeText", &T::m_awakePointBeforeText),
                                                              Member<T>("awakePointAfterText", &T::m_awakePointAfterText)}));
  }
  {
    using T = WindowPurchaseBase;
    // WindowPurchaseBase tests each of these for null before use, so a section's template may
    // leave out parts it does not need. shopTabContent, shopListItem and shopListItemPanel are
    // patterns: the window hides them and shows copies. Without shopListItemPanel, awakening
    // points and skins fall back to the plain row.
    engine::ComponentRegistry::Register<T>("WindowPurchaseBase",
                                           {Member<T>("baseCanvas", &T::m_baseCanvas),
                                            Member<T>("animator", &T::m_animator),
                                            Member<T>("scrollLeftImage", &T::m_scrollLeftImage),
                                            Member<T>("scrollRightImage", &T::m_scrollRightImage),
                                            Member<T>("tabScroll", &T::m_tabScroll),
                                            Member<T>("toggleButtonGroup", &T::m_toggleButtonGroup),
                                            Member<T>("motionObject", &T::m_motionObject),
                                            Member<T>("shopTabContent", &T::m_shopTabContent),
                                            Member<T>("walletCount", &T::m_walletCount),
                                            Member<T>("walletNameText", &T::m_walletNameText),
                                            Member<T>("itemListScroll", &T::m_itemListScroll),
                                            Member<T>("shopListItem", &T::m_shopListItem),
                                            Member<T>("shopListItemPanel", &T::m_shopListItemPanel),
                                            Member<T>("dateRoot", &T::m_dateRoot),
                                            Member<T>("dateText", &T::m_dateText),
                                            Member<T>("timerText", &T::m_timerText),
                                            Member<T>("itemNoneRoot", &T::m_itemNoneRoot),
                                            Member<T>("unitAwakingLimitText", &T::m_UnitAwakingLimitText),
                                            Member<T>("tradeLawRoot", &T::m_tradeLawRoot),
                                            Member<T>("closeButton", &T::m_closeButton)});
    // Only reachable in windows opened as a BasicPage, since PurchaseTypeSetting hides the close
    // button for a ShopPage.
    Allow<T>("Shop.Purchase.OnCloseButton", [](T& c) { c.OnCloseButton(); });
    // Opens the stone confirmation page at this window's own sorting order, while OpenStoneDetail
    // below places its popup 50 above it.
    Allow<T>("Shop.Purchase.OnStoneInfo", [](T& c) { c.OnStoneInfo(); });
    Allow<T>("Shop.Purchase.OpenStoneDetail", [](T& c) { c.OpenStoneDetail(); });
  }
  {
    using T = ShopTabContent;
    // toggleButton is what joins the tab to the window's button group; a tab without it is still
    // created but cannot be chosen by pressing. newMark is shown for tabs with unseen products and
    // goes off once the tab is selected.
    engine::ComponentRegistry::Register<T>(
        "ShopTabContent", {Member<T>("toggleButton", &T::m_tabToggleButton), Member<T>("nameText", &T::m_nameText),
                           Member<T>("newMark", &T::m_attention)});
  }
  {
    using T = cShopListItemBase;
    // The row knows nothing of the window around it: the window gives it a purchase action and a
    // grey-out action when it fills the list.
    engine::ComponentRegistry::Register<T>("cShopListItemBase", ListItemFields<T>({}));
    // WindowPurchaseBase calls the same method itself when it is opened for a particular product,
    // so a press and a direct opening take one path.
    Allow<T>("Shop.ListItem.OnPurchaseButton", [](T& c) { c.OnPurchaseButton(); });
    Allow<T>("Shop.ListItem.OnInfoButton", [](T& c) { c.OnInfoButton(); });
    Allow<T>("Shop.ListItem.OnStepupButton", [](T& c) { c.OnStepupButton(); });
  }
  {
    using T = cShopListItemOmake;
    // The five extra fields belong to the panel row alone; everything it has in common with the
    // plain row comes from ListItemFields and should be changed there.
    engine::ComponentRegistry::Register<T>(
        "cShopListItemOmake",
        ListItemFields<T>({Member<T>("omakeScroll", &T::m_omakeScroll), Member<T>("omakeIcon", &T::m_omakeIcon),
                           Member<T>("skinIconPos", &T::m_skinIconPos), Member<T>("skinIconScale", &T::m_skinIconScale),
                           Member<T>("rewardCanvasGroup", &T::m_rewardCanvasGroup)}));
  }
  {
    using T = WindowPurchaseZuvPointItemPage;
    // Just the canvas and the list item come from the template.
    engine::ComponentRegistry::Register<T>(
        "WindowPurchaseZuvPointItemPage",
        {Member<T>("baseCanvas", &T::m_baseCanvas), Member<T>("omakeListItem", &T::m_omakeListItem)});
    // The three handler names carry the Shop.Point prefix, which keeps them apart from the
    // purchase buttons of the other windows, whose methods have the same name.
    Allow<T>("Shop.Point.OnPurchaseButton", [](T& c) { c.OnPurchaseButton(); });
    Allow<T>("Shop.Point.SimpleClose", [](T& c) { c.SimpleClose(); });
    Allow<T>("Shop.Point.MoveRecomend", [](T& c) { c.MoveRecomend(); });
  }
  {
    using T = ShopExchangeSkinShopWindow;
    // WindowPurchaseBase opens this window for a product that has a unit skin among its rewards.
    engine::ComponentRegistry::Register<T>(
        "ShopExchangeSkinShopWindow",
        {Member<T>("unitStandingPicture", &T::m_unitStandingPicture), Member<T>("canvasOrder", &T::m_canvasOrder),
         Member<T>("messageTitle", &T::m_messageTitle), Member<T>("messageText", &T::m_messageText),
         Member<T>("stonePurchaseButton", &T::m_stonePurchaseButton), Member<T>("purchaseButton", &T::m_purchaseButton),
         Member<T>("buttonText", &T::m_buttonText), Member<T>("shopPurchaseItemDetail", &T::m_shopPurchaseItemDetail)});
    // Exchange and purchase have separate handlers because the window can be opened for either;
    // the caller says which through a flag.
    Allow<T>("Shop.Skin.OnExChangeButton", [](T& c) { c.OnExChangeButton(); });
    Allow<T>("Shop.Skin.OnPurchaseButton", [](T& c) { c.OnPurchaseButton(); });
  }
  {
    using T = ShopPriceItemDetail;
    // Keys are matched as text, so a template has to write possesseion exactly as it stands here,
    // although the exchange window's key is possession.
    engine::ComponentRegistry::Register<T>(
        "ShopPriceItemDetail",
        {Member<T>("freeCoin", &T::m_freeCoin), Member<T>("paidCoin", &T::m_paidCoin), Member<T>("resource", &T::m_resource),
         Member<T>("possesseion", &T::m_possesseion), Member<T>("priceItemValueText", &T::m_priceItemValueText),
         Member<T>("priceItemNameText", &T::m_priceItemNameText),
         Member<T>("beforePriceItemValueText", &T::m_beforePriceItemValueText),
         Member<T>("afterPriceItemValueText", &T::m_afterPriceItemValueText), Member<T>("coinText", &T::m_coinText)});
  }
  {
    using T = cShopPriceView;
    // Name, currency and value are separate texts, so a template can place and style each on its
    // own.
    engine::ComponentRegistry::Register<T>(
        "cShopPriceView", {Member<T>("nameText", &T::m_nameText), Member<T>("currencyText", &T::m_currencyText),
                           Member<T>("valueText", &T::m_valueText)});
  }
  {
    // A category is one entry in each of the three lists, by position.
    using T = cShopStatePageMain;
    using F = engine::FieldsOf<T>;
    // Returns the category at a position and creates it, with those before it, when the list is
    // still shorter. Because each of the three setters below goes through it, the template's lists
    // may arrive in whichever order. With no categories yet, asking for position 2 makes three
    // entries, 0 to 2.
    auto at = [](T& c, std::size_t i) -> T::Categorys& {
      // Only grows: a short list never cuts off entries that a longer one has already filled.
      if (c.m_categories.size() <= i) c.m_categories.resize(i + 1);
      return c.m_categories[i];
    };
    // The three lists are meant to be equally long. If a template gives three types but two
    // buttons, the third category has its type and keeps the default for its button.
    engine::ComponentRegistry::Register<T>(
        "cShopStatePageMain",
        {Member<T>("toggleButtonGroup", &T::m_toggleButtonGroup),
         F::List<int>("categoryTypes",
                      [at](T& c, std::vector<int> v) {
                        // The template stores the window type as a plain number, which is cast
                        // without a range check, so it has to be one of the values of
                        // eShopWindowType.
                        for (std::size_t i = 0; i < v.size(); ++i) at(c, i).type = static_cast<eShopWindowType>(v[i]);
                      }),
         F::List<engine::Ref<cToggleButtonBase>>("categoryButtons",
                                                 [at](T& c, std::vector<engine::Ref<cToggleButtonBase>> v) {
                                                   // Entry i goes to the category whose type is entry i
                                                   // of categoryTypes; moving a button in the
                                                   // template's list therefore means moving its type as
                                                   // well.
                                                   for (std::size_t i = 0; i < v.size(); ++i) at(c, i).button = v[i];
                                                 }),
         F::List<engine::Ref<engine::GameObject>>("categoryAttentions",
                                                  [at](T& c, std::vector<engine::Ref<engine::GameObject>> v) {
                                                    // Works by position like the two lists above, so a
                                                    // category without a mark still needs a place in the
                                                    // list when others follow it.
                                                    for (std::size_t i = 0; i < v.size(); ++i) at(c, i).attentionRoot = v[i];
                                                  })});
  }
  {
    using T = ShopStateController;
    using F = engine::FieldsOf<T>;
    // Both values go through setters and not straight into members, so whatever the controller
    // does in them also applies to values from a template.
    engine::ComponentRegistry::Register<T>("ShopStateController",
                                           {F::Value<int>("headerType", [](T& c, int v) { c.SetHeaderType(v); }),
                                            F::Value<int>("bgmId", [](T& c, int v) { c.SetBgmId(v); })});
  }
  {
    using T = ShopMainPickUp;
    // The whole list is replaced, not added to, so the template's order of icons is the order the
    // component gets.
    engine::ComponentRegistry::Register<T>(
        "ShopMainPickUp", {engine::FieldsOf<T>::List<engine::Ref<cIconBase>>(
                              "icons", [](T& c, std::vector<engine::Ref<cIconBase>> v) { c.icons = std::move(v); })});
  }
  {
    using T = ShopMainUnit;
    // These members are bound by pointer like the others; they merely lack the m_ prefix, so key
    // and member name are the same.
    engine::ComponentRegistry::Register<T>(
        "ShopMainUnit", {Member<T>("standingPicture", &T::standingPicture), Member<T>("balloonText", &T::balloonText),
                         Member<T>("fadeSpeech", &T::fadeSpeech)});
  }
  {
    using T = cShopListItemStamina;
    // The stamina row has its own short field list instead of ListItemFields, because it does not
    // have the stock, price and step-up parts of a product row.
    engine::ComponentRegistry::Register<T>(
        "cShopListItemStamina",
        {Member<T>("icon", &T::m_icon), Member<T>("itemNum", &T::m_itemNum), Member<T>("itemName", &T::m_itemName),
         Member<T>("itemDescription", &T::m_itemDescription), Member<T>("purchaseButton", &T::m_purchaseButton),
         Member<T>("daysLeftRoot", &T::m_daysLeftRoot), Member<T>("daysLeftText", &T::m_daysLeftText)});
    // The extra Row part of the name separates this button from those of the stamina windows,
    // which share the Shop.Stamina prefix.
    Allow<T>("Shop.Stamina.Row.OnPurchaseButton", [](T& c) { c.OnPurchaseButton(); });
  }
  {
    using T = WindowPurchaseStaminaConfirmPage;
    // canvas is bound without the m_ prefix, as on the stamina list page below.
    engine::ComponentRegistry::Register<T>(
        "WindowPurchaseStaminaConfirmPage",
        {Member<T>("titleText", &T::m_TitleText), Member<T>("descriptionText", &T::m_DescriptionText),
         Member<T>("canvas", &T::canvas), Member<T>("purchaseOrder", &T::m_purchaseOrder)});
    Allow<T>("Shop.Stamina.Confirm.OnOkButton", [](T& c) { c.OnOkButton(); });
    // The handler is named like the other close buttons but calls Close directly, as the page has
    // no separate step for that button. The list and charge pages do the same.
    Allow<T>("Shop.Stamina.Confirm.OnCloseButton", [](T& c) { c.Close(); });
  }
  {
    using T = WindowPurchaseStaminaPage;
    // staminaContentOrigin and contents are separate parts, and a template for this page names
    // both along with the canvas.
    engine::ComponentRegistry::Register<T>("WindowPurchaseStaminaPage",
                                           {Member<T>("staminaContentOrigin", &T::m_staminaContentOrigin),
                                            Member<T>("contents", &T::m_contents), Member<T>("canvas", &T::canvas)});
    Allow<T>("Shop.Stamina.List.OnCloseButton", [](T& c) { c.Close(); });
  }
  {
    using T = WindowPurchaseStaminaChargePage;
    // costView is the one list here, so it takes a setter; it replaces the earlier views as a
    // whole and keeps the template's order. Its entries are CostViewDiv components, the type
    // registered at the top of this function if no other screen did so.
    engine::ComponentRegistry::Register<T>(
        "WindowPurchaseStaminaChargePage",
        {Member<T>("icon", &T::m_icon), Member<T>("name", &T::m_name), Member<T>("text", &T::m_text),
         Member<T>("max", &T::m_max), Member<T>("now", &T::m_now), Member<T>("slider", &T::m_slider),
         Member<T>("sliderRoot", &T::m_sliderRoot), Member<T>("addCostView", &T::m_addCostView),
         engine::FieldsOf<T>::template List<engine::Ref<CostViewDiv>>(
             "costView", [](T& c, std::vector<engine::Ref<CostViewDiv>> v) { c.m_costView = std::move(v); }),
         Member<T>("stamina", &T::m_stamina), Member<T>("stoneDescText", &T::m_stoneDescText)});
    // Uses the amount chosen so far, whereas Shop.Stamina.Charge.OnValueCount below only changes
    // that amount by a step.
    Allow<T>("Shop.Stamina.Charge.OnUseButton", [](T& c) { c.OnUseButton(); });
    Allow<T>("Shop.Stamina.Charge.OnCloseButton", [](T& c) { c.Close(); });
    // Needs the button's argument, so like the slider step of the exchange window it is registered
    // with the full event call.
    engine::TemplateHandlers::Allow("Shop.Stamina.Charge.OnValueCount", [](const engine::EventCall& call) {
      int step = 0;
      try {
        // The same rules as for the slider step apply: "-1" gives -1, while an empty text or one
        // without a leading number throws and ends in the catch.
        step = std::stoi(call.argument);
      } catch (const std::exception&) {
        // The wording differs from the slider's message, so the log tells which of the two buttons
        // has the bad argument.
        engine::Debug::LogError("shop: the stamina count step \"" + call.argument + "\" is not a number");
        return;
      }
      if (auto c = Find<T>(call)) c->OnValueCount(step);
    });
  }
}
