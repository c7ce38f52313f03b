/*
 * Makes the gacha screens' components and handlers known to the engine by name, so that templates
 * can fill fields and call methods through strings. Each registration pairs a type name with its
 * field list. A field is written through a member pointer (Member, Members) or through a lambda
 * where a setter or a nested struct takes the value. Handlers go onto an allow list under dotted
 * names. Widgets shared with other screens come first and are added just where the name is still
 * free; the gacha types follow without such a check.
 */
#include "gacha/GachaTemplateTypes.h"

#include "engine/anim/AnimationEvent.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateEvent.h"
#include "foundation/widgets/buttons/cToggleButtonGroup.h"
#include "foundation/widgets/views/CostView.h"
#include "gacha/GachaStateController.h"
#include "gacha/cGachaBanner.h"
#include "gacha/cGachaButton.h"
#include "gacha/cGachaDrawConfirm.h"
#include "gacha/cGachaStatePageAction.h"
#include "gacha/cGachaStatePageNormal.h"
#include "gacha/event/cGachaEvent.h"
#include "gacha/history/GachaHistoryView.h"
#include "gacha/lootbox/GachaLootBoxAnimation.h"
#include "gacha/lootbox/GachaLootBoxBase.h"
#include "gacha/rate/cGachaRate.h"
#include "gacha/result/cGachaResult.h"
#include "gacha/result/cGachaResultIcon.h"
#include "gacha/stage/GachaStagePlayer.h"
#include "gacha/stamp/GachaStampCardDialog.h"
#include "ui/pages/TemplateRegistration.h"

namespace {

using template_registration::Allow;
using template_registration::Find;
using template_registration::Member;
using template_registration::Members;

// Shared widgets no other screen has registered yet; a later registration elsewhere wins.
void RegisterSharedWidgets() {
  // Each widget type is looked up by name first. If another screen has already registered it, that
  // field list stays as it is and the block is skipped.
  if (engine::ComponentRegistry::Find("CostView") == nullptr) {
    using T = CostView;
    engine::ComponentRegistry::Register<T>(
        "CostView", {Member<T>("icon", &T::m_icon), Member<T>("name", &T::m_name), Member<T>("before", &T::m_before)});
  }
  if (engine::ComponentRegistry::Find("CostViewDiv") == nullptr) {
    using T = CostViewDiv;
    // This list stands on its own: icon, name and before are written out again next to after, so a
    // change to the CostView list does not touch it.
    engine::ComponentRegistry::Register<T>(
        "CostViewDiv", {Member<T>("icon", &T::m_icon), Member<T>("name", &T::m_name), Member<T>("before", &T::m_before),
                        Member<T>("after", &T::m_after)});
  }
  if (engine::ComponentRegistry::Find("CostViewWithButton") == nullptr) {
    using T = CostViewWithButton;
    engine::ComponentRegistry::Register<T>("CostViewWithButton", {Member<T>("button", &T::m_button)});
    // The handler is allowed in the same branch as the type, so both go in together. The lambda
    // receives the component itself, already typed as T.
    Allow<T>("Gacha.CostViewWithButton.OnButton", [](T& c) { c.OnButton(); });
  }
  if (engine::ComponentRegistry::Find("AnimationEventFunction") == nullptr) {
    // An empty field list still makes the type nameable in a template; there is just nothing for
    // the template to set.
    engine::ComponentRegistry::Register<AnimationEventFunction>("AnimationEventFunction", {});
    // Animation events name their key as the binding's argument.
    engine::TemplateHandlers::Allow("AnimationEventFunction.CallEvent", [](const engine::EventCall& call) {
      // The raw handler form is used because the key arrives in call.argument, which the Allow<T>
      // lambdas do not receive. When no such component is found for the call, the event is
      // dropped.
      if (auto f = Find<AnimationEventFunction>(call)) f->CallEvent(call.argument);
    });
  }
  // An animator's state event raises a key the same way (its text parameter names the key).
  if (!engine::AnimationEventRegistry::Has(typeid(AnimationEventFunction), "CallEvent"))
    engine::AnimationEventRegistry::Register<AnimationEventFunction>("CallEvent", &AnimationEventFunction::CallEvent);
  if (engine::ComponentRegistry::Find("cToggleButtonGroup") == nullptr) {
    using T = cToggleButtonGroup;
    engine::ComponentRegistry::Register<T>("cToggleButtonGroup", {Member<T>("toggleButtonNode", &T::m_toggleButtonNode)});
  }
  if (engine::ComponentRegistry::Find("cToggleButtonBase") == nullptr) {
    using T = cToggleButtonBase;
    // The button is handed to SetButton instead of being written to a member, so the component's
    // own setter runs when the template is applied.
    engine::ComponentRegistry::Register<T>("cToggleButtonBase",
                                           {engine::FieldsOf<T>::Value<engine::Ref<engine::Button>>(
                                               "button", [](T& c, engine::Ref<engine::Button> b) { c.SetButton(b); })});
    Allow<T>("Gacha.ToggleButton.OnPressed", [](T& c) { c.OnPressed(); });
  }
}

}  // namespace

// Has no once-only guard of its own. A second call would find the shared widgets present and skip
// them, but would run each gacha registration below again.
void RegisterGachaTemplateTypes() {
  RegisterSharedWidgets();
  {
    using T = GachaStateController;
    // The braces around each type give it a scope of its own, so the alias T can be declared anew
    // every time. headerType and bgmId pass through setters; the other fields are written straight
    // to members.
    engine::ComponentRegistry::Register<T>(
        "GachaStateController",
        {engine::FieldsOf<T>::Value<int>("headerType", [](T& c, int v) { c.SetHeaderType(v); }),
         engine::FieldsOf<T>::Value<int>("bgmId", [](T& c, int v) { c.SetBgmId(v); }),
         Member<T>("toggleButtons", &T::m_toggleButtons), Members<T>("motionObjects", &T::m_motionObjects),
         Member<T>("standingPicture", &T::m_standingPicture)});
    Allow<T>("Gacha.State.OnOpenGachaHistory", [](T& c) { c.OnOpenGachaHistory(); });
  }
  {
    using T = cGachaDrawConfirm;
    // The string on the left is the name a template uses, the pointer on the right is the C++
    // side. Renaming m_costContent needs a change to the pointer alone, while renaming
    // "costContent" needs the same change in the templates.
    engine::ComponentRegistry::Register<T>(
        "cGachaDrawConfirm",
        {Member<T>("costViewOrigin", &T::m_costViewOrigin), Member<T>("extraViewOrigin", &T::m_extraViewOrigin),
         Member<T>("fillColor", &T::m_fillColor), Member<T>("lessColor", &T::m_lessColor),
         Member<T>("costContent", &T::m_costContent), Member<T>("extraContent", &T::m_extraContent),
         Member<T>("confirmText", &T::m_confirmText), Member<T>("alertText", &T::m_alertText),
         Member<T>("decideButton", &T::m_decideButton), Member<T>("purchaseButton", &T::m_purchaseButton),
         Member<T>("cancelButton", &T::m_cancelButton), Member<T>("closeButton", &T::m_closeButton)});
    // Cancel and close have separate names that lead to separate methods, so the dialog can tell
    // the two ways out apart. Merging them here would lose that.
    Allow<T>("Gacha.Confirm.OnDecideButton", [](T& c) { c.OnDecideButton(); });
    Allow<T>("Gacha.Confirm.OnPurchaseButton", [](T& c) { c.OnPurchaseButton(); });
    Allow<T>("Gacha.Confirm.OnCancelButton", [](T& c) { c.OnCancelButton(); });
    Allow<T>("Gacha.Confirm.OnCloseButton", [](T& c) { c.OnCloseButton(); });
  }
  {
    using T = cGachaRate;
    // Members is the helper for fields that hold several values, Member for those that hold one.
    // If a field changes from one kind to the other, its helper has to change too.
    engine::ComponentRegistry::Register<T>(
        "cGachaRate",
        {Member<T>("categoryToggle", &T::m_categoryToggle), Member<T>("gachaCategoryToggle", &T::m_gachaCategoryToggle),
         Members<T>("categoryContentView", &T::m_categoryContentView),
         Member<T>("categoryContentScrollRect", &T::m_categoryContentScrollRect), Member<T>("rateOrigin", &T::m_rateOrigin),
         Member<T>("rarityView", &T::m_rarityView), Member<T>("charaOrigin", &T::m_charaOrigin),
         Member<T>("contentRarityView", &T::m_contentRarityView), Member<T>("detailText", &T::m_detailText)});
    // The name templates use and the method differ here: OnCloseButton runs Close. Search for the
    // string, not the method, to find the templates that depend on it.
    Allow<T>("Gacha.Rate.OnCloseButton", [](T& c) { c.Close(); });
  }
  {
    using T = RareRateView;
    engine::ComponentRegistry::Register<T>("RareRateView", {Member<T>("icon", &T::m_icon), Member<T>("text", &T::m_text)});
  }
  {
    using T = CharaRateView;
    engine::ComponentRegistry::Register<T>(
        "CharaRateView", {Member<T>("name", &T::m_name), Member<T>("rate", &T::m_rate), Member<T>("pickup", &T::m_pickup)});
  }
  {
    using T = CharaRateViewList;
    // Shares the field names icon and text with RareRateView. That is no clash, since field names
    // belong to the type they are registered under.
    engine::ComponentRegistry::Register<T>("CharaRateViewList",
                                           {Member<T>("icon", &T::m_icon), Member<T>("text", &T::m_text),
                                            Member<T>("origin", &T::m_origin), Member<T>("content", &T::m_content)});
  }
  {
    using T = cGachaBanner;
    // The banner gets its button as a field, but no handler name is allowed for it here, unlike
    // cGachaButton below. A template therefore cannot call a banner method by name through this
    // list.
    engine::ComponentRegistry::Register<T>(
        "cGachaBanner",
        {Member<T>("button", &T::m_button), Member<T>("expire", &T::m_expire), Member<T>("expireText", &T::m_expireText)});
  }
  {
    using T = cGachaButton;
    engine::ComponentRegistry::Register<T>(
        "cGachaButton",
        {Member<T>("button", &T::m_button), Members<T>("drawNums", &T::m_drawNums), Member<T>("cost", &T::m_cost),
         Member<T>("costIcon", &T::m_costIcon), Member<T>("textPaidRoot", &T::m_textPaidRoot)});
    Allow<T>("Gacha.Button.OnDrawButton", [](T& c) { c.OnDrawButton(); });
  }
  {
    using T = cGachaStatePageNormal;
    // The four standing picture fields are flat in the template but live inside
    // m_standingPictureData. A C++ member pointer cannot reach into a nested struct in one step,
    // so each gets a lambda; standingPictureResourceId, for example, ends up in
    // m_standingPictureData.resourceId.
    engine::ComponentRegistry::Register<T>(
        "cGachaStatePageNormal",
        {Member<T>("costOrigin", &T::m_costOrigin), Member<T>("costRoot", &T::m_costRoot),
         Member<T>("extraPrizeOrigin", &T::m_extraPrizeOrigin), Member<T>("extraPrizeRoot", &T::m_extraPrizeRoot),
         Member<T>("buttonRoot", &T::m_buttonRoot), Members<T>("stepCompleteImages", &T::m_stepCompleteImages),
         engine::FieldsOf<T>::Value<bool>("enableStandingPicture",
                                          [](T& c, bool v) { c.m_standingPictureData.enableStandingPicture = v; }),
         engine::FieldsOf<T>::Value<int>("standingPictureResourceId",
                                         [](T& c, int v) { c.m_standingPictureData.resourceId = v; }),
         engine::FieldsOf<T>::Value<engine::Vector2>("standingPicturePosition",
                                                     [](T& c, engine::Vector2 v) { c.m_standingPictureData.position = v; }),
         engine::FieldsOf<T>::Value<engine::Vector2>(
             "standingPictureMulScale", [](T& c, engine::Vector2 v) { c.m_standingPictureData.mulScale = v; })});
    Allow<T>("Gacha.Page.OnDetailButton", [](T& c) { c.OnDetailButton(); });
    Allow<T>("Gacha.Page.OnUnitDetailButton", [](T& c) { c.OnUnitDetailButton(); });
    // The confirm dialog has an OnPurchaseButton as well. The middle part of the name, Page or
    // Confirm, is what keeps the two handlers apart, so it must stay distinct for each component.
    Allow<T>("Gacha.Page.OnPurchaseButton", [](T& c) { c.OnPurchaseButton(); });
  }
  {
    using T = cGachaStatePageAction;
    // The template supplies just this one field. The data, sound and callbacks of a draw are
    // passed in code, through Setup.
    engine::ComponentRegistry::Register<T>("cGachaStatePageAction",
                                           {Member<T>("fadeImageDrawObject", &T::m_fadeImageDrawObject)});
  }
  {
    using T = cGachaResult;
    engine::ComponentRegistry::Register<T>(
        "cGachaResult",
        {Member<T>("redrawButton", &T::m_redrawButton), Member<T>("closeButton", &T::m_closeButton),
         Member<T>("possText", &T::m_possText), Member<T>("content", &T::m_content),
         Member<T>("unitIconOrigin", &T::m_unitIconOrigin), Member<T>("completeObject", &T::m_completeObject),
         Member<T>("omakeRoot", &T::m_omakeRoot), Member<T>("omakeText", &T::m_omakeText)});
    Allow<T>("Gacha.Result.OnRedrawButton", [](T& c) { c.OnRedrawButton(); });
    // The field is called closeButton, but the handler that goes with leaving the result is named
    // OnCancelButton; no Gacha.Result.OnCloseButton is allowed here.
    Allow<T>("Gacha.Result.OnCancelButton", [](T& c) { c.OnCancelButton(); });
    Allow<T>("Gacha.Result.PlayNext", [](T& c) { c.PlayNext(); });
  }
  {
    using T = GachaStagePlayer;
    // The template names begin in lower case while the members keep a capital after the prefix, as
    // with charaNodeList and m_CharaNodeList. The two spellings are independent, so neither should
    // be adjusted to match the other.
    engine::ComponentRegistry::Register<T>(
        "GachaStagePlayer",
        {Members<T>("charaNodeList", &T::m_CharaNodeList), Member<T>("drawCharaRootNode", &T::m_DrawCharaRootNode),
         Member<T>("normalPrefab", &T::m_NormalPrefab), Member<T>("goldPrefab", &T::m_GoldPrefab),
         Member<T>("rainbowPrefab", &T::m_RainbowPrefab)});
  }
  {
    using T = GachaStampCardDialog;
    // The members of this dialog carry no prefix, so the template name and the C++ name happen to
    // be equal. They are still two separate names, and renaming a member must leave the string
    // alone.
    engine::ComponentRegistry::Register<T>(
        "GachaStampCardDialog",
        {Member<T>("prevButton", &T::prevButton), Member<T>("nextButton", &T::nextButton),
         Member<T>("closeButton", &T::closeButton), Member<T>("pageText", &T::pageText),
         Member<T>("warningText", &T::warningText), Member<T>("banner", &T::banner), Members<T>("icons", &T::icons),
         Member<T>("viewport", &T::viewport), Member<T>("window", &T::window)});
    Allow<T>("Gacha.StampCard.OnPrevButton", [](T& c) { c.OnPrevButton(); });
    Allow<T>("Gacha.StampCard.OnNextButton", [](T& c) { c.OnNextButton(); });
    // As in the rate window, the allowed name ends in OnCloseButton while the call goes to Close.
    Allow<T>("Gacha.StampCard.OnCloseButton", [](T& c) { c.Close(); });
  }
  {
    using T = GachaStampCardIcon;
    // stampAnimationWaitSec comes from the template like the object references around it, so the
    // wait can be changed there without a rebuild.
    engine::ComponentRegistry::Register<T>(
        "GachaStampCardIcon",
        {Member<T>("icon", &T::icon), Member<T>("button", &T::button), Member<T>("stampImage", &T::stampImage),
         Member<T>("stampAnimator", &T::stampAnimator), Member<T>("numberText", &T::numberText),
         Member<T>("countText", &T::countText), Member<T>("stampAnimationWaitSec", &T::stampAnimationWaitSec)});
    Allow<T>("Gacha.StampCardIcon.OnClickIcon", [](T& c) { c.OnClickIcon(); });
  }
  // With no fields to fill, the button needs just its type name and its click handler.
  engine::ComponentRegistry::Register<GachaStampCardButton>("GachaStampCardButton", {});
  Allow<GachaStampCardButton>("Gacha.StampCardButton.OnClickButton", [](GachaStampCardButton& c) { c.OnClickButton(); });
  // The event types have their own registration function. Calling it from here means that one call
  // to RegisterGachaTemplateTypes covers them too.
  RegisterGachaEventTemplateType();
  {
    using T = GachaLootBoxBase;
    engine::ComponentRegistry::Register<T>("GachaLootBoxBase",
                                           {Member<T>("canvasOrderController", &T::m_canvasOrderController)});
  }
  {
    using T = GachaLootBoxAnimation;
    // The event key is template data, so it has to agree with the key that the matching animation
    // raises.
    engine::ComponentRegistry::Register<T>("GachaLootBoxAnimation",
                                           {Member<T>("animationEventKey", &T::m_animationEventKey),
                                            Member<T>("animationEventFunction", &T::m_animationEventFunction)});
  }
  {
    using T = cGachaResultIcon;
    engine::ComponentRegistry::Register<T>(
        "cGachaResultIcon", {Member<T>("baseObject", &T::m_baseObject), Member<T>("selectedFrame", &T::m_selectedFrame),
                             Member<T>("timeline", &T::m_timeline)});
    Allow<T>("Gacha.ResultIcon.PlayEvent", [](T& c) { c.PlayEvent(); });
  }
  {
    using T = pav::ui::gacha::GachaHistoryView;
    // The type sits in a namespace but is registered under its short name. Registry names are one
    // flat set, so a GachaHistoryView from another namespace would need a different string.
    engine::ComponentRegistry::Register<T>(
        "GachaHistoryView", {Member<T>("canvasOrderController", &T::m_canvasOrderController),
                             Member<T>("scroll", &T::m_scroll), Member<T>("gachaHistoryContent", &T::m_gachaHistoryContent),
                             Member<T>("iconRootGridLayoutGroup", &T::m_iconRootGridLayoutGroup),
                             Members<T>("contentSize", &T::m_contentSize), Member<T>("nullTextRoot", &T::m_nullTextRoot)});
  }
  {
    using T = pav::ui::gacha::GachaHistoryContent;
    // Registered separately from the view, because a template names each component by its own type
    // string.
    engine::ComponentRegistry::Register<T>("GachaHistoryContent",
                                           {Member<T>("titleText", &T::m_titleText), Member<T>("timerText", &T::m_timerText),
                                            Member<T>("content", &T::m_content), Member<T>("unitIcon", &T::m_unitIcon)});
  }
}
