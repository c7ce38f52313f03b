/*
 * Ties OtherSubMenuPage to the screen templates by name, giving them the fields they may fill and
 * the button handlers they may call.
 */
#include "home/submenu/SubMenuTemplateTypes.h"

#include "home/submenu/OtherSubMenuPage.h"
#include "ui/pages/TemplateRegistration.h"

// Must run before the page's template is instantiated, as the test fixture does in its setup.
void RegisterSubMenuTemplateTypes() {
  using template_registration::Allow;
  using template_registration::Member;
  using T = OtherSubMenuPage;
  // The strings are the names a template uses, so they can differ from the members:
  // "itemListBadge" fills m_itemListBadge. Renaming a string breaks templates that hold it;
  // renaming a member does not.
  engine::ComponentRegistry::Register<T>(
      "OtherSubMenuPage",
      {engine::FieldsOf<T>::Value<std::string>("helpId", &T::SetHelpId), Member<T>("standingPicture", &T::standingPicture),
       Member<T>("itemListBadge", &T::m_itemListBadge), Member<T>("galleryUnreadBadge", &T::galleryUnreadBadge),
       Member<T>("movieUnreadBadge", &T::movieUnreadBadge)});
  // Only these handlers are reachable from the template's buttons.
  Allow<T>("Home.SubMenu.OnItemButton", [](T& p) { p.OnItemButton(); });
  // Each handler receives the page it acts on as an argument, so nothing here is bound to one
  // instance.
  Allow<T>("Home.SubMenu.OnUseTermsButton", [](T& p) { p.OnUseTermsButton(); });
  Allow<T>("Home.SubMenu.OnPrivacyPolicyButton", [](T& p) { p.OnPrivacyPolicyButton(); });
  Allow<T>("Home.SubMenu.OnRightNotationButton", [](T& p) { p.OnRightNotationButton(); });
  Allow<T>("Home.SubMenu.OnDataCooperationButton", [](T& p) { p.OnDataCooperationButton(); });
  Allow<T>("Home.SubMenu.OnVolumeButton", [](T& p) { p.OnVolumeButton(); });
  Allow<T>("Home.SubMenu.OnGalleryButton", [](T& p) { p.OnGalleryButton(); });
  Allow<T>("Home.SubMenu.OnBomCutinButton", [](T& p) { p.OnBomCutinButton(); });
  Allow<T>("Home.SubMenu.OnLoginBonusButton", [](T& p) { p.OnLoginBonusButton(); });
  Allow<T>("Home.SubMenu.OnBattleLogButton", [](T& p) { p.OnBattleLogButton(); });
  Allow<T>("Home.SubMenu.OnMovieButton", [](T& p) { p.OnMovieButton(); });
  Allow<T>("Home.SubMenu.OnFAQButton", [](T& p) { p.OnFAQButton(); });
}
