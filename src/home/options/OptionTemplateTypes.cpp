/*
 * Registers the toggle row and the bom cut-in page by name, so that templates can create them and
 * fill their members.
 */
#include "home/options/OptionTemplateTypes.h"

#include "home/options/BomCutinOptionPage.h"
#include "home/options/ToggleGroupOptionPageElement.h"
#include "ui/pages/TemplateRegistration.h"

void RegisterOptionTemplateTypes() {
  using template_registration::Member;
  {
    using T = ToggleGroupOptionPageElement;
    engine::ComponentRegistry::Register<T>("ToggleGroupOptionPageElement", {Member<T>("toggleGroup", &T::m_toggleGroup)});
  }
  {
    using T = BomCutinOptionPage;
    engine::ComponentRegistry::Register<T>(
        "BomCutinOptionPage",
        {engine::FieldsOf<T>::Value<std::string>("helpId", &T::SetHelpId), Member<T>("element", &T::m_element)});
    // A template button can name this callback; it reaches Close through OnCloseButton, which
    // starts the sending of a changed mode.
    template_registration::Allow<T>("Page.Menu.BomCutinOption.OnCloseButton", [](T& page) { page.OnCloseButton(); });
  }
}
