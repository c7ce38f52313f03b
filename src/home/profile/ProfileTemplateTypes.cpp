/*
 * Ties the names used in templates to C++ members and methods. Component types are registered with
 * the fields a template may fill, and selected methods are allowed as the events it may raise.
 * Field lists shared by two types come from the helper templates at the top.
 * RegisterProfileTemplateTypes has to run before a profile template is built, since the names are
 * resolved through these registrations.
 */
#include "home/profile/ProfileTemplateTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "home/profile/MyProfilePage.h"
#include "home/profile/OtherProfilePage.h"
#include "home/profile/ProfileMain.h"
#include "home/profile/ProfileView.h"
#include "home/profile/cPopupInputPlayerName.h"
#include "home/profile/cPopupInputTextArea.h"
#include "ui/pages/TemplateRegistration.h"

namespace {

using template_registration::Allow;
using template_registration::Member;

// T is the registered page type, and &T::member also reaches what a derived page inherits. A field
// added here therefore serves both profile pages.
template <class T>
std::vector<engine::FieldSpec> PageFields() {
  return {Member<T>("profileMain", &T::m_profileMain), Member<T>("standingPicture", &T::m_standingPicture),
          Member<T>("fastToast", &T::m_FastToast), Member<T>("canvasOrderController", &T::m_canvasOrderController)};
}

// The fields common to both text inputs; the name input appends its canvas and buttons to them.
template <class T>
std::vector<engine::FieldSpec> InputFields() {
  return {Member<T>("title", &T::m_title), Member<T>("desc", &T::m_desc), Member<T>("input", &T::m_input),
          Member<T>("limit", &T::m_limit)};
}

}  // namespace

void RegisterProfileTemplateTypes() {
  engine::ComponentRegistry::Register<MyProfilePage>("MyProfilePage", PageFields<MyProfilePage>());
  {
    using T = OtherProfilePage;
    auto fields = PageFields<T>();
    // Elements of an initializer list are const, so f is taken by value; that copy can then be
    // moved into the vector.
    for (auto f : {Member<T>("followButton", &T::m_followButton), Member<T>("removeFollowButton", &T::m_removeFollowButton),
                   Member<T>("followNumText", &T::m_followNumText), Member<T>("followNumMaxText", &T::m_followNumMaxText),
                   Member<T>("playerLoginDateText", &T::m_playerLoginDateText)}) {
      fields.push_back(std::move(f));
    }
    engine::ComponentRegistry::Register<T>("OtherProfilePage", std::move(fields));
    // The string is the event name as a template writes it; changing it on one side alone
    // disconnects the button.
    Allow<T>("Profile.OnFollow", [](T& c) { c.OnFollow(); });
    Allow<T>("Profile.OnRemoveFollow", [](T& c) { c.OnRemoveFollow(); });
  }
  Allow<MyProfilePage>("Profile.OnFriendTransition", [](MyProfilePage& c) { c.OnFriendTransition(); });
  Allow<MyProfilePage>("Profile.OnSelectHomeStandUnit", [](MyProfilePage& c) { c.OnSelectHomeStandUnit(); });
  {
    using T = ProfileMain;
    // The slot map is not a template field: SetupLendUnitIcons fills it at run time with copies of
    // unitProfileStatus.
    engine::ComponentRegistry::Register<T>(
        "ProfileMain", {Member<T>("profileView", &T::m_profileView), Member<T>("unitProfileStatus", &T::m_unitProfileStatus),
                        Member<T>("unitProfileParent", &T::m_unitProfileParent)});
    Allow<T>("Profile.OnIdCopyButton", [](T& c) { c.OnIdCopyButton(); });
    // The name and introduction controls edit the body's own labels.
    auto label = [](T& c, engine::Ref<engine::Text> ProfileView::*which) {
      // Without a view this gives an empty Ref; the edit then starts from empty text and has no
      // label to update.
      return c.m_profileView != nullptr ? c.m_profileView.get()->*which : engine::Ref<engine::Text>();
    };
    // A name always passes the forbidden-word filter: the unchecked name input is not reachable.
    Allow<T>("Profile.OnInputPlayerNameWithNgWord",
             [label](T& c) { c.OnInputPlayerNameWithNgWord(label(c, &ProfileView::m_playerName)); });
    // The pointer to member picks the label when the event fires, so the view assigned at that
    // moment is used.
    Allow<T>("Profile.OnInputSelfIntroduction",
             [label](T& c) { c.OnInputSelfIntroduction(label(c, &ProfileView::m_selfIntroduction)); });
  }
  {
    using T = ProfileView;
    // The view has fields but no events; edits of its labels go through the handlers of
    // ProfileMain.
    engine::ComponentRegistry::Register<T>(
        "ProfileView",
        {Member<T>("playerName", &T::m_playerName), Member<T>("rankValueText", &T::m_rankValueText),
         Member<T>("rankExpCurrent", &T::m_rankExpCurrent), Member<T>("rankExpNext", &T::m_rankExpNext),
         Member<T>("selfIntroduction", &T::m_selfIntroduction), Member<T>("friendIDText", &T::m_friendIDText)});
  }
  {
    using T = cPopupInputPlayerName;
    auto fields = InputFields<T>();
    for (auto f : {Member<T>("canvas", &T::m_canvas), Member<T>("decideButton", &T::m_decideButton),
                   Member<T>("cancelButton", &T::m_cancelButton), Member<T>("forceDecideButton", &T::m_forceDecideButton)})
      fields.push_back(std::move(f));
    engine::ComponentRegistry::Register<T>("cPopupInputPlayerName", std::move(fields));
    Allow<T>("Profile.Input.OnChangeInputText", [](T& c) { c.OnChangeInputText(); });
  }
  engine::ComponentRegistry::Register<cPopupInputTextArea>("cPopupInputTextArea", InputFields<cPopupInputTextArea>());
  // Decide and cancel are allowed on cPopupInputDeckName instead of on the profile inputs, so the
  // two events are declared once.
  Allow<cPopupInputDeckName>("Profile.Input.OnDecideButton", [](cPopupInputDeckName& c) { c.OnDecideButton(); });
  Allow<cPopupInputDeckName>("Profile.Input.OnCancelButton", [](cPopupInputDeckName& c) { c.OnCancelButton(); });
}
