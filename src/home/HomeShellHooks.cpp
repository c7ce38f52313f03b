/*
 * Forwards menu-state changes to the footer and header of the current home scene, and registers
 * the component types that the home templates name. The scene is looked up afresh on each footer
 * or header call and no pointer to it is kept, so a call made while no home scene exists does
 * nothing. Clearing the object factory bypasses the scene and goes to the hooks given at
 * construction. Registration hands the template loader setters and member pointers, then calls the
 * registration functions of the related screens.
 */
#include "home/HomeShellHooks.h"

#include "home/rewards/WindowPageRewardItemViewBase.h"

#include "engine/assets/ComponentRegistry.h"
#include "home/HomeScene.h"
#include "home/HomeStateController.h"
#include "home/cFooter.h"
#include "home/cHeader.h"
#include "home/hub/HomeHubScreen.h"
#include "home/other/OtherStateController.h"
#include "home/tutorial/TutorialTemplateTypes.h"
#include "ui/pages/TemplateRegistration.h"

// Hooks built with a null object factory are allowed; the clear is then a no-op.
void HomeShellHooks::ClearObjectFactory() {
  if (m_objectFactory != nullptr) m_objectFactory->ClearObjectFactory();
}

// Both the scene and its footer can be missing, so each is tested before the state is passed on
// unchanged.
void HomeShellHooks::FooterLightUp(eHomeStateData state) {
  engine::Ref<HomeScene> scene = HomeScene::Current();
  if (scene != nullptr && scene->Footer() != nullptr) scene->Footer()->LightUp(state);
}

void HomeShellHooks::FooterSetShopAttention() {
  engine::Ref<HomeScene> scene = HomeScene::Current();
  if (scene != nullptr && scene->Footer() != nullptr) scene->Footer()->SetShopAttention();
}

void HomeShellHooks::HeaderMotionPlayerZone(int headerType) {
  engine::Ref<HomeScene> scene = HomeScene::Current();
  if (scene != nullptr && scene->Header() != nullptr) scene->Header()->MotionPlayerZone(headerType);
}

void RegisterHomeTemplateTypes() {
  using F = engine::FieldsOf<HomeStateController>;
  using T = HomeStateController;
  using template_registration::Member;
  // The quoted names are the keys a template is matched by, so renaming one here also means
  // changing the templates that use it.
  engine::ComponentRegistry::Register<HomeStateController>(
      "HomeStateController",
      {F::Value<int>("headerType", [](HomeStateController& c, int v) { c.SetHeaderType(v); }),
       F::Value<int>("bgmId", [](HomeStateController& c, int v) { c.SetBgmId(v); }),
       // The buttons and badges the hub sets up; those the template leaves out are made empty.
       Member<T>("shopSpecialFavorButton", &T::m_shopSpecialFavorButton),
       Member<T>("beginnerPanelMissionButton", &T::m_beginnerPanelMissionButton),
       Member<T>("bingoCampaignButton", &T::m_bingoCampaignButton),
       Member<T>("sugorokuEventButton", &T::m_sugorokuEventButton), Member<T>("popularVoteButton", &T::m_popularVoteButton),
       Member<T>("unitShiftButton", &T::m_unitShiftButton), Member<T>("presentNumber", &T::m_presentNumber),
       Member<T>("friendNumber", &T::m_friendNumber), Member<T>("battleLogUnreadBadge", &T::m_battleLogUnreadBadge)});
  // The Home screen's badges, carousel and button handlers.
  RegisterHomeHubTemplateTypes();
  // The Menu state's template names the Other menu's controller.
  RegisterOtherMenuTemplateTypes();
  RegisterRewardPopupTemplateTypes();
  // The tutorial's attract cover comes from its template.
  RegisterTutorialTemplateTypes();
}
