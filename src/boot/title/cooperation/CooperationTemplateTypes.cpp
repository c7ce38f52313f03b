/*
 * Makes the data-link popups and their input field usable from templates. For each type it
 * registers the component name with the fields a template may fill, then allows the handlers a
 * template event may call. A fired event goes through CooperationTarget, which finds the popup or
 * field it is meant for, and then calls a method without arguments on it. The field and handler
 * names are plain strings, so they must match the ones the templates use.
 */
#include "boot/title/cooperation/CooperationTemplateTypes.h"

#include <string>
#include <vector>

#include "boot/title/cooperation/DataCooperationPasswordRegistrationPopup.h"
#include "boot/title/cooperation/DataCooperationPasswordRegistrationSuccessPopup.h"
#include "boot/title/cooperation/DataCooperationRequestConfirmationPopup.h"
#include "boot/title/cooperation/DataCooperationRequestFailurePopup.h"
#include "boot/title/cooperation/DataCooperationRequestPopup.h"
#include "boot/title/cooperation/PopupInputField.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

using CoopTextRef = engine::Ref<engine::Text>;
using CoopButtonRef = engine::Ref<engine::Button>;
using CoopFieldRef = engine::Ref<PopupInputField>;

// Finds the component an event is meant for. The sender's own parents come first, so with several
// popups under one root a button reaches the popup that contains it. Failing that, the root itself
// is tried and then its children. The result is null when there is no root or nothing matches.
template <class T>
engine::Ref<T> CooperationTarget(const engine::EventCall& call) {
  if (call.sender != nullptr) {
    if (engine::Ref<T> own = call.sender->gameObject()->GetComponentInParent<T>()) return own;
  }
  if (call.root == nullptr) return nullptr;
  engine::Ref<T> found = call.root->GetComponent<T>();
  if (found == nullptr) found = call.root->GetComponentInChildren<T>(true);
  return found;
}

// Puts the common prefix before the name, so "Request.OnInput" is allowed as
// "Page.Cooperation.Request.OnInput". R lets methods with any return type be used; the result is
// dropped. When no target is found, the event does nothing.
template <class T, class R>
void AllowCooperation(const std::string& name, R (T::*fn)()) {
  engine::TemplateHandlers::Allow("Page.Cooperation." + name, [fn](const engine::EventCall& call) {
    if (engine::Ref<T> target = CooperationTarget<T>(call)) ((*target).*fn)();
  });
}

// Turns a pointer to member into a field spec whose setter assigns the value to that member. V has
// to be the member's exact type, which is why the calls below name the reference aliases.
template <class T, class V>
engine::FieldSpec CoopMember(const char* name, V T::*member) {
  return engine::FieldsOf<T>::template Value<V>(name, [member](T& t, V v) { t.*member = v; });
}

}  // namespace

// Each block sets its own T, so the component, its members and its handlers stay tied to one type.
// When adding a popup, include all three in its block.
void RegisterCooperationTemplateTypes() {
  {
    using T = PopupInputField;
    using F = engine::FieldsOf<T>;
    // The field's new text is dropped when onValueChanged is passed on, because template handlers
    // take no arguments; a handler has to read the text from the field. The event is captured by
    // value, since the listener outlives this setter.
    engine::ComponentRegistry::Register<T>(
        "PopupInputField",
        {CoopMember<T, CoopTextRef>("text", &T::text), CoopMember<T, int>("characterLimit", &T::characterLimit),
         F::Event("onValueChanged", [](T& field, engine::TemplateEvent e) {
           field.onValueChanged.Add([e](const std::string&) { e.Invoke(); });
         })});
    // Here the target is the input field itself, not the popup around it, so a popup with two
    // fields starts input in the one that contains the sender.
    AllowCooperation<T>("InputField.BeginInput", &T::BeginInput);
  }
  {
    using T = DataCooperationPasswordRegistrationPopup;
    engine::ComponentRegistry::Register<T>("DataCooperationPasswordRegistrationPopup",
                                           {CoopMember<T, CoopFieldRef>("passwordInput", &T::passwordInput),
                                            CoopMember<T, CoopFieldRef>("retypePasswordInput", &T::retypePasswordInput),
                                            CoopMember<T, CoopTextRef>("errorMessage", &T::errorMessage),
                                            CoopMember<T, CoopButtonRef>("okButton", &T::okButton)});
    // The part before the dot keeps the popups apart: five of them have an OnClose, and without it
    // those handlers would share one name.
    AllowCooperation<T>("Registration.OnInputPassword", &T::OnInputPassword);
    AllowCooperation<T>("Registration.OnOk", &T::OnOk);
    AllowCooperation<T>("Registration.OnClose", &T::OnClose);
  }
  {
    using T = DataCooperationPasswordRegistrationSuccessPopup;
    engine::ComponentRegistry::Register<T>("DataCooperationPasswordRegistrationSuccessPopup",
                                           {CoopMember<T, CoopTextRef>("playerIdText", &T::playerIdText),
                                            CoopMember<T, CoopTextRef>("passwordText", &T::passwordText)});
    AllowCooperation<T>("RegistrationSuccess.OnClose", &T::OnClose);
  }
  {
    using T = DataCooperationRequestPopup;
    // The two inputs are references to PopupInputField components, not to plain texts, so they
    // need the type registered in the first block.
    engine::ComponentRegistry::Register<T>("DataCooperationRequestPopup",
                                           {CoopMember<T, CoopFieldRef>("playerIdInput", &T::playerIdInput),
                                            CoopMember<T, CoopFieldRef>("passwordInput", &T::passwordInput),
                                            CoopMember<T, CoopButtonRef>("requestButton", &T::requestButton)});
    AllowCooperation<T>("Request.OnInput", &T::OnInput);
    AllowCooperation<T>("Request.OnRequest", &T::OnRequest);
    AllowCooperation<T>("Request.OnClose", &T::OnClose);
  }
  {
    using T = DataCooperationRequestConfirmationPopup;
    // Display texts alone are bound here; the buttons act through the two handlers below and need
    // no member.
    engine::ComponentRegistry::Register<T>("DataCooperationRequestConfirmationPopup",
                                           {CoopMember<T, CoopTextRef>("playerIdText", &T::playerIdText),
                                            CoopMember<T, CoopTextRef>("playerNameText", &T::playerNameText),
                                            CoopMember<T, CoopTextRef>("rankText", &T::rankText),
                                            CoopMember<T, CoopTextRef>("lastLoginAtText", &T::lastLoginAtText)});
    AllowCooperation<T>("Confirmation.OnOk", &T::OnOk);
    AllowCooperation<T>("Confirmation.OnClose", &T::OnClose);
  }
  {
    using T = DataCooperationRequestFailurePopup;
    // Closing is the one action a template can trigger on this popup, and the message is its one
    // bound field.
    engine::ComponentRegistry::Register<T>("DataCooperationRequestFailurePopup",
                                           {CoopMember<T, CoopTextRef>("messageText", &T::messageText)});
    AllowCooperation<T>("Failure.OnClose", &T::OnClose);
  }
}
