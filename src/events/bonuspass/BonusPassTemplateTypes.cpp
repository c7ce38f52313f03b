/*
 * Makes the bonus pass components known to the component registry, so that prefab data can name
 * them, fill their fields and trigger their actions. Each block pairs the names used in templates
 * with members of one type, and Allow adds the named actions a button may call. The strings are
 * the contract with the prefabs: renaming one here without the prefab breaks the link.
 */
#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/ScrollRect.h"
#include "events/bonuspass/BonusPassPage.h"
#include "foundation/core/ManualEffectiveComponent.h"
#include "foundation/screen/CanvasOrderController.h"
#include "shop/list/cShopPriceView.h"
#include "ui/icons/cells/cIconBase.h"
#include "ui/pages/TemplateRegistration.h"
#include "ui/widgets/standing/StandingPicture.h"

void RegisterBonusPassTemplateTypes() {
  using template_registration::Allow;
  using template_registration::Member;
  using template_registration::Members;
  {
    using T = BonusPassRewardIconView;
    engine::ComponentRegistry::Register<T>(
        "BonusPassRewardIconView",
        {Member<T>("icon", &T::m_icon), Member<T>("numText", &T::m_numText), Member<T>("lockedObject", &T::m_lockedObject),
         Member<T>("achievedObject", &T::m_achievedObject), Member<T>("receivedObject", &T::m_receivedObject)});
  }
  {
    using T = BonusPassTrackTierView;
    // Tier and Track are left out because they are not template data; Setup receives them for each
    // cell.
    engine::ComponentRegistry::Register<T>(
        "BonusPassTrackTierView",
        {Members<T>("icons", &T::m_icons), Member<T>("effectiveComponent", &T::m_effectiveComponent)});
  }
  {
    using T = BonusPassTierView;
    engine::ComponentRegistry::Register<T>(
        "BonusPassTierView", {Member<T>("conditionValueText", &T::m_conditionValueText), Members<T>("tracks", &T::m_tracks),
                              Member<T>("effectiveComponent", &T::m_effectiveComponent)});
  }
  {
    using T = BonusPassTrackPurchaseButton;
    // The track number comes from the template, so one button type can serve different tracks; it
    // stays at 2 when the template gives none.
    engine::ComponentRegistry::Register<T>(
        "BonusPassTrackPurchaseButton",
        {Member<T>("track", &T::m_track), Member<T>("button", &T::m_button), Member<T>("priceView", &T::m_priceView),
         Member<T>("effectiveComponent", &T::m_effectiveComponent)});
    Allow<T>("BonusPass.Purchase.OnClick", [](T& c) { c.OnClick(); });
  }
  {
    using T = BonusPassPage;
    using F = engine::FieldsOf<T>;
    // The header id has no member pointer here and goes through its setter, while the other fields
    // are written directly.
    engine::ComponentRegistry::Register<T>(
        "BonusPassPage",
        {Member<T>("orderController", &T::m_orderController), Member<T>("standingPicture", &T::m_standingPicture),
         Member<T>("standingPictureOrderOffset", &T::m_standingPictureOrderOffset),
         Member<T>("scrollRect", &T::m_scrollRect), Member<T>("receiveButton", &T::m_receiveButton),
         Members<T>("trackPurchaseButtons", &T::m_trackPurchaseButtons), Member<T>("tierOrigin", &T::m_tierOrigin),
         Member<T>("subWindowImage", &T::m_subWindowImage), Member<T>("currentPointText", &T::m_currentPointText),
         Member<T>("maxPointText", &T::m_maxPointText),
         F::template Value<int>("headerCustomId", [](T& c, int v) { c.SetHeaderCustomId(v); })});
    Allow<T>("BonusPass.Page.OnReceiveButton", [](T& c) { c.OnReceiveButton(); });
  }
}
