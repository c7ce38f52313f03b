/*
 * Makes four gallery components known by name, so that a screen template can create them, fill
 * their fields and wire their buttons. Each block pairs a type name with its fields, and adds the
 * actions a button may call where the type has some. The strings are the link to the templates:
 * renaming one here breaks the templates that use it, while the C++ members behind them can change
 * freely.
 */
#include "ui/dialogs/GalleryTemplateTypes.h"

#include "engine/ui/ScrollRect.h"
#include "ui/dialogs/OtherGalleryPage.h"
#include "ui/dialogs/WindowGalleryImagePopup.h"
#include "ui/pages/TemplateRegistration.h"

// Has to run before a template naming these types is built, as the names are looked up in the
// registry.
void RegisterGalleryTemplateTypes() {
  using template_registration::Allow;
  using template_registration::Member;
  {
    using T = GalleryImageScrollContent;
    engine::ComponentRegistry::Register<T>("GalleryImageScrollContent",
                                           {Member<T>("titleText", &T::m_titleText), Member<T>("image", &T::m_image)});
    // The handler is given the component it acts on, so one action name serves all the thumbnails.
    Allow<T>("UI.Gallery.OnImageClick", [](T& c) { c.OnImageClick(); });
  }
  {
    using T = GalleryScrollContent;
    // A section has no buttons of its own, so it allows no action; clicks belong to the thumbnails
    // inside it.
    engine::ComponentRegistry::Register<T>(
        "GalleryScrollContent",
        {Member<T>("headlineText", &T::m_headlineText), Member<T>("scroll", &T::m_scroll),
         Member<T>("contentRoot", &T::m_contentRoot), Member<T>("contentOrigin", &T::m_contentOrigin)});
  }
  {
    using T = OtherGalleryPage;
    // helpId is a plain string passed through a setter, unlike the other fields, which are bound
    // directly to members.
    engine::ComponentRegistry::Register<T>(
        "OtherGalleryPage", {engine::FieldsOf<T>::Value<std::string>("helpId", &T::SetHelpId),
                             Member<T>("emptyText", &T::m_emptyText), Member<T>("scroll", &T::m_scroll),
                             Member<T>("contentRoot", &T::m_contentRoot), Member<T>("contentOrigin", &T::m_contentOrigin)});
    Allow<T>("UI.Gallery.OnCloseButton", [](T& c) { c.Close(); });
  }
  {
    using T = WindowGalleryImagePopup;
    engine::ComponentRegistry::Register<T>(
        "WindowGalleryImagePopup",
        {Member<T>("image", &T::m_image), Member<T>("titleText", &T::m_titleText),
         Member<T>("leftButtonRoot", &T::m_leftButtonRoot), Member<T>("rightButtonRoot", &T::m_rightButtonRoot)});
    Allow<T>("UI.GalleryImage.OnLeftButton", [](T& c) { c.OnLeftButton(); });
    Allow<T>("UI.GalleryImage.OnRightButton", [](T& c) { c.OnRightButton(); });
    Allow<T>("UI.GalleryImage.OnCloseButton", [](T& c) { c.Close(); });
  }
}
