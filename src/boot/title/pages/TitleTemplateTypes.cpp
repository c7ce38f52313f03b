/*
 * Tells the template loader which component types the title's pages use, which of their fields a
 * template may fill and which methods its buttons may call. For each page the fields are
 * collected, the type is registered under its name, and its buttons are allowed under names
 * starting with "Page.Title.". When a button is pressed, the handler looks up the page from the
 * call's root and runs the method on it. The strings are the link to the templates, so a changed
 * name here needs the same change there. RegisterTitleTemplateTypes has to run before such a
 * template is loaded.
 */
#include "boot/title/pages/TitleTemplateTypes.h"

#include <string>
#include <vector>

#include "boot/title/cooperation/CooperationTemplateTypes.h"
#include "boot/title/pages/OtherOptionPage.h"
#include "boot/title/pages/PreReleasePopup.h"
#include "boot/title/pages/cPopupAccountDeletion.h"
#include "boot/title/pages/cPopupAccountDeletionConfirmation.h"
#include "boot/title/pages/cPopupTutorialSkip.h"
#include "boot/title/pages/cWindowCheckConsent.h"
#include "boot/title/pages/cWindowFirstDownload.h"
#include "boot/title/pages/cWindowLogo.h"
#include "boot/title/pages/cWindowTitle.h"
#include "boot/title/pages/cWindowUpdateConfirm.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/sound/cSoundVolumeChanger.h"
#include "foundation/widgets/buttons/cToggleButton.h"
#include "ui/pages/TemplateRegistration.h"

namespace {

// Looks for the page on the root object first and then among its children, so the page component
// need not sit on the root itself. The result is null when the call has no root or no such page is
// found.
template <class T>
engine::Ref<T> PageOf(const engine::EventCall& call) {
  if (call.root == nullptr) return nullptr;
  engine::Ref<T> page = call.root->GetComponent<T>();
  if (page == nullptr) page = call.root->GetComponentInChildren<T>(true);
  return page;
}

// Allows a template button to call a method without arguments; a return value is dropped. The name
// gets the common prefix, so "Logo.OnSkipButton" is reached as "Page.Title.Logo.OnSkipButton". The
// page is looked up at each press and not kept, so one handler serves whichever page was pressed,
// and a press with no matching page does nothing.
template <class T, class R>
void AllowButton(const std::string& name, R (T::*fn)()) {
  engine::TemplateHandlers::Allow("Page.Title." + name, [fn](const engine::EventCall& call) {
    if (engine::Ref<T> page = PageOf<T>(call)) ((*page).*fn)();
  });
}

// The field shared by the title's pages. It returns a new list for each type, to which a page with
// fields of its own adds them before registering.
template <class T>
std::vector<engine::FieldSpec> PageFields() {
  using F = engine::FieldsOf<T>;
  return {F::template Value<std::string>("helpId", &T::SetHelpId)};
}

}  // namespace

// The cooperation types are registered along with the title's, so callers need only this one call.
// Each block has its own T, which keeps the field setters and handlers bound to the type
// registered in that block.
void RegisterTitleTemplateTypes() {
  RegisterCooperationTemplateTypes();
  {
    using T = pav::ui::title::cWindowLogo;
    using F = engine::FieldsOf<T>;
    std::vector<engine::FieldSpec> fields = PageFields<T>();
    fields.push_back(F::Value<float>("dispTime", [](T& p, float v) { p.m_dispTime = v; }));
    engine::ComponentRegistry::Register<T>("cWindowLogo", std::move(fields));
    AllowButton<T>("Logo.OnSkipButton", &T::OnSkipButton);
  }
  {
    using T = pav::ui::title::cWindowTitle;
    engine::ComponentRegistry::Register<T>("cWindowTitle", PageFields<T>());
    // Title stands twice in the full name, "Page.Title.Title.OnTouchTitle": once from the prefix
    // and once for this page.
    AllowButton<T>("Title.OnTouchTitle", &T::OnTouchTitle);
    AllowButton<T>("Title.OnInfoButton", &T::OnInfoButton);
    AllowButton<T>("Title.OnCashClearButton", &T::OnCashClearButton);
    AllowButton<T>("Title.OnCooperationButton", &T::OnCooperationButton);
    AllowButton<T>("Title.OnAccountDeleteButton", &T::OnAccountDeleteButton);
    AllowButton<T>("Title.OnShowOptionButton", &T::OnShowOptionButton);
    AllowButton<T>("Title.OnTwitterButton", &T::OnTwitterButton);
  }
  {
    using T = pav::ui::title::cWindowFirstDownload;
    engine::ComponentRegistry::Register<T>("cWindowFirstDownload", PageFields<T>());
    // The spelling OnDownloadButtn is part of the name a template has to use. Correcting it only
    // here would leave the download button without a handler.
    AllowButton<T>("FirstDownload.OnDownloadButtn", &T::OnDownloadButtn);
  }
  {
    using T = pav::ui::title::cWindowCheckConsent;
    engine::ComponentRegistry::Register<T>("cWindowCheckConsent", PageFields<T>());
    AllowButton<T>("CheckConsent.OnTerms", &T::OnTerms);
    AllowButton<T>("CheckConsent.OnPrivacy", &T::OnPrivacy);
    AllowButton<T>("CheckConsent.OnConsent", &T::OnConsent);
    AllowButton<T>("CheckConsent.OnCancel", &T::OnCancel);
  }
  {
    using T = pav::ui::title::cWindowUpdateConfirm;
    engine::ComponentRegistry::Register<T>("cWindowUpdateConfirm", PageFields<T>());
    AllowButton<T>("UpdateConfirm.OnUpdateButton", &T::OnUpdateButton);
  }
  {
    using T = cPopupTutorialSkip;
    engine::ComponentRegistry::Register<T>("cPopupTutorialSkip", PageFields<T>());
    AllowButton<T>("TutorialSkip.OnBeginTutorial", &T::OnBeginTutorial);
    AllowButton<T>("TutorialSkip.OnSkipTutorial", &T::OnSkipTutorial);
  }
  {
    using T = OtherOptionPage;
    using template_registration::Member;
    std::vector<engine::FieldSpec> fields = PageFields<T>();
    // The toggle groups and volume rows are handed to the page as references. The page's switch
    // handlers take a button number, which AllowButton cannot pass, so only the close button is
    // allowed by name below.
    fields.push_back(Member<T>("cutin", &T::m_cutin));
    fields.push_back(Member<T>("notifiStaminaMax", &T::m_notifiStaminaMax));
    fields.push_back(Member<T>("notifiActivity", &T::m_notifiActivity));
    fields.push_back(Member<T>("volumeChangeBgm", &T::m_volumeChangeBgm));
    fields.push_back(Member<T>("volumeChangeEnv", &T::m_volumeChangeEnv));
    fields.push_back(Member<T>("volumeChangeSe", &T::m_volumeChangeSe));
    fields.push_back(Member<T>("volumeChangeVoice", &T::m_volumeChangeVoice));
    engine::ComponentRegistry::Register<T>("OtherOptionPage", std::move(fields));
    AllowButton<T>("Option.OnCloseButton", &T::OnCloseButton);
  }
  // The volume row is not a page of the title and may already be registered, in which case that
  // registration is kept. Its two step buttons are inside the same condition, so they are allowed
  // only together with the type.
  if (engine::ComponentRegistry::Find("cSoundVolumeChanger") == nullptr) {
    using T = cSoundVolumeChanger;
    using template_registration::Member;
    engine::ComponentRegistry::Register<T>(
        "cSoundVolumeChanger", {Member<T>("slider", &T::m_slider), Member<T>("muteButton", &T::m_muteButton),
                                Member<T>("minusButton", &T::m_minusButton), Member<T>("plusButton", &T::m_plusButton),
                                Member<T>("rate", &T::m_rate), Member<T>("plusButtonStepValue", &T::m_plusButtonStepValue),
                                Member<T>("minusButtonStepValue", &T::m_minusButtonStepValue)});
    // The row found above the pressed button, so each row's buttons move only their own volume.
    template_registration::Allow<T>("Page.Title.Option.Volume.OnPlusButton", [](T& row) { row.OnPlusButton(); });
    template_registration::Allow<T>("Page.Title.Option.Volume.OnMinusButton", [](T& row) { row.OnMinusButton(); });
  }
  {
    using T = PreReleasePopup;
    using F = engine::FieldsOf<T>;
    std::vector<engine::FieldSpec> fields = PageFields<T>();
    // Without these two fields Setup finds no text to fill and the notice opens without its
    // message.
    fields.push_back(
        F::Value<engine::Ref<engine::Text>>("titleText", [](T& p, engine::Ref<engine::Text> v) { p.titleText = v; }));
    fields.push_back(
        F::Value<engine::Ref<engine::Text>>("messageText", [](T& p, engine::Ref<engine::Text> v) { p.messageText = v; }));
    engine::ComponentRegistry::Register<T>("PreReleasePopup", std::move(fields));
    AllowButton<T>("PreRelease.OnTitleButton", &T::OnTitleButton);
    // Binds the wrapper without a result; the answer of OnTwitterButton is for callers in code.
    AllowButton<T>("PreRelease.OnTwitterButton", &T::OnTwitterButtonPressed);
  }
  {
    using T = cPopupAccountDeletion;
    using F = engine::FieldsOf<T>;
    using TextRef = engine::Ref<engine::Text>;
    // The labels, the toggle and the button are all set from the template, so the page does not
    // search for them by path.
    std::vector<engine::FieldSpec> fields = PageFields<T>();
    fields.push_back(F::Value<TextRef>("idText", [](T& p, TextRef v) { p.idText = v; }));
    fields.push_back(F::Value<TextRef>("nameText", [](T& p, TextRef v) { p.nameText = v; }));
    fields.push_back(F::Value<TextRef>("rankText", [](T& p, TextRef v) { p.rankText = v; }));
    fields.push_back(F::Value<TextRef>("stoneText", [](T& p, TextRef v) { p.stoneText = v; }));
    fields.push_back(F::Value<engine::Ref<cToggleButton>>("confirmToggle",
                                                          [](T& p, engine::Ref<cToggleButton> v) { p.confirmToggle = v; }));
    fields.push_back(F::Value<engine::Ref<engine::Button>>("deleteButton",
                                                           [](T& p, engine::Ref<engine::Button> v) { p.deleteButton = v; }));
    engine::ComponentRegistry::Register<T>("cPopupAccountDeletion", std::move(fields));
    AllowButton<T>("AccountDeletion.OnDelete", &T::OnDelete);
    AllowButton<T>("AccountDeletion.OnClose", &T::OnClose);
  }
  {
    using T = cPopupAccountDeletionConfirmation;
    engine::ComponentRegistry::Register<T>("cPopupAccountDeletionConfirmation", PageFields<T>());
    // Both account deletion pages have OnDelete and OnClose. The part of the name before the dot
    // keeps them apart, and the lookup by type makes sure that a press reaches the page it belongs
    // to.
    AllowButton<T>("AccountDeletionConfirmation.OnDelete", &T::OnDelete);
    AllowButton<T>("AccountDeletionConfirmation.OnClose", &T::OnClose);
  }
}
