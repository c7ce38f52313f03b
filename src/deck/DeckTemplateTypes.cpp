/*
 * Registers the deck screens' components so that templates can name them, fill their fields and
 * bind their buttons. For each type, Register gives the component name and its list of fields, and
 * Allow adds the handler names that a button may call. The pick pages share one field list and add
 * their own extras to it. The strings are the contract with the templates: a C++ member can be
 * renamed freely, but changing a string cuts off the templates that use it.
 */
#include "deck/DeckTemplateTypes.h"

#include "deck/autofill/cPopupAutoSelectDeck.h"
#include "deck/organise/DeckName.h"
#include "deck/organise/DeckUnitSlot.h"
#include "deck/organise/HomeDeckViewController.h"
#include "deck/organise/cDeckViewPageIndividual.h"
#include "deck/organise/cDeckViewPageMulti.h"
#include "deck/organise/cDeckViewPageSelectBom.h"
#include "deck/organise/cDeckViewPageSelectRentalUnit.h"
#include "deck/state/DeckStateController.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateEvent.h"
#include "engine/ui/TemplateEventBinding.h"
#include "foundation/screen/SortingOrderController.h"
#include "ui/icons/cells/cIconBase.h"
#include "ui/pages/TemplateRegistration.h"
#include "ui/widgets/naming/cPopupInputDeckName.h"
#include "ui/widgets/small/WebGLNativeInputField.h"
#include "ui/widgets/standing/StandingPicture.h"

namespace {

using template_registration::Allow;
using template_registration::Member;

// The panel every pick page has.
template <class T>
std::vector<engine::FieldSpec> PageFields() {
  // Built anew for each page type, because the member pointers belong to T. A type passed here
  // must have all of these members under the same names, or the template does not compile.
  return {Member<T>("scrollView", &T::m_scrollView),
          Member<T>("dialog", &T::m_dialog),
          Member<T>("unitStandingPicture", &T::m_unitStandingPicture),
          Member<T>("detailButton", &T::m_detailButton),
          Member<T>("decisionButton", &T::m_decisionButton),
          Member<T>("orderController", &T::m_orderController)};
}

}  // namespace

// Each block declares its own T, and F where it is needed, so the aliases can be reused without
// clashing. A new component should get a block of its own in the same way.
void RegisterDeckTemplateTypes() {
  {
    using T = DeckStateController;
    using F = engine::FieldsOf<T>;
    // Both values go through the controller's setters and not straight into members, so whatever
    // the setters do also applies to values from a template.
    engine::ComponentRegistry::Register<T>("DeckStateController",
                                           {F::Value<int>("headerType", [](T& c, int v) { c.SetHeaderType(v); }),
                                            F::Value<int>("bgmId", [](T& c, int v) { c.SetBgmId(v); })});
  }
  {
    using T = cDeckViewPageIndividual;
    // This page needs nothing beyond the shared panel, so the common list is passed on directly.
    engine::ComponentRegistry::Register<T>("cDeckViewPageIndividual", PageFields<T>());
    Allow<T>("Deck.Individual.OnDecideButton", [](T& c) { c.OnDecideButton(); });
    Allow<T>("Deck.Individual.OnDetailButton", [](T& c) { c.OnDetailButton(); });
  }
  {
    using T = cDeckViewPageMulti;
    // Kept in a local so that the count label can be appended before the list is moved into the
    // registry.
    auto fields = PageFields<T>();
    fields.push_back(Member<T>("selectNum", &T::m_selectNum));
    engine::ComponentRegistry::Register<T>("cDeckViewPageMulti", std::move(fields));
    Allow<T>("Deck.Multi.OnDecideButton", [](T& c) { c.OnDecideButton(); });
    // This page allows a remove-all handler where the other pick pages allow a detail handler. The
    // shared detailButton field is still registered for it.
    Allow<T>("Deck.Multi.OnRemoveAllButton", [](T& c) { c.OnRemoveAllButton(); });
  }
  {
    using T = cDeckViewPageSelectBom;
    // Same fields and handlers as the individual page, but under the "Deck.Bom" prefix: handler
    // names carry the page, so equal method names on different types stay apart.
    engine::ComponentRegistry::Register<T>("cDeckViewPageSelectBom", PageFields<T>());
    Allow<T>("Deck.Bom.OnDecideButton", [](T& c) { c.OnDecideButton(); });
    Allow<T>("Deck.Bom.OnDetailButton", [](T& c) { c.OnDetailButton(); });
  }
  {
    using T = cDeckViewPageSelectRentalUnit;
    // The rental page extends the shared list with its empty text and the friend profile button,
    // and it allows one handler more for the player profile.
    auto fields = PageFields<T>();
    fields.push_back(Member<T>("emptyText", &T::m_emptyText));
    fields.push_back(Member<T>("friendProfileButton", &T::m_friendProfileButton));
    engine::ComponentRegistry::Register<T>("cDeckViewPageSelectRentalUnit", std::move(fields));
    Allow<T>("Deck.Rental.OnDecideButton", [](T& c) { c.OnDecideButton(); });
    Allow<T>("Deck.Rental.OnDetailButton", [](T& c) { c.OnDetailButton(); });
    Allow<T>("Deck.Rental.OnPlayerProfile", [](T& c) { c.OnPlayerProfile(); });
  }
  {
    using T = AutoSkillToggleButton;
    // The on and off images are separate fields, so a template has to supply both for the toggle.
    engine::ComponentRegistry::Register<T>(
        "AutoSkillToggleButton",
        {Member<T>("onImage", &T::onImage), Member<T>("offImage", &T::offImage), Member<T>("canvasGroup", &T::canvasGroup)});
    Allow<T>("Deck.AutoSkill.OnToggleButton", [](T& c) { c.OnToggleButton(); });
  }
  {
    using T = ExSkillChangeButton;
    // The skill name appears in two fields, one for the component's own text and one for the text
    // on the change button.
    engine::ComponentRegistry::Register<T>(
        "ExSkillChangeButton", {Member<T>("skillNameText", &T::skillNameText), Member<T>("changeButton", &T::changeButton),
                                Member<T>("changeButtonSkillNameText", &T::changeButtonSkillNameText)});
    Allow<T>("Deck.ExSkill.OnExSkillButton", [](T& c) { c.OnExSkillButton(); });
  }
  {
    using T = DeckAttachAbilityButton;
    using F = engine::FieldsOf<T>;
    // The index is a plain number written by its own lambda, while the other fields are tied to
    // members by pointer. The ability, empty and locked roots are separate fields, so a template
    // gives each its own object.
    engine::ComponentRegistry::Register<T>(
        "DeckAttachAbilityButton",
        {F::Value<int>("index", [](T& c, int v) { c.m_index = v; }), Member<T>("text", &T::m_text),
         Member<T>("abilityFrameImage", &T::m_abilityFrameImage), Member<T>("abilityRoot", &T::m_abilityRoot),
         Member<T>("emptyRoot", &T::m_emptyRoot), Member<T>("lockedRoot", &T::m_lockedRoot)});
    Allow<T>("Deck.AttachAbility.OnClick", [](T& c) { c.OnClick(); });
  }
  {
    using T = HomeDeckViewController;
    using F = engine::FieldsOf<T>;
    // The slot list is replaced as a whole by the list from the template, in the order given
    // there. The tab count goes through SetTabMax, unlike the members below, which are tied
    // directly.
    std::vector<engine::FieldSpec> fields{
        F::List<engine::Ref<DeckUnitSlot>>(
            "slots", [](T& c, std::vector<engine::Ref<DeckUnitSlot>> v) { c.m_slotWidgets = std::move(v); }),
        F::Value<int>("tabMax", [](T& c, int v) { c.SetTabMax(v); }),
        Member<T>("tabOrigin", &T::m_tabOrigin),
        Member<T>("toggleGroup", &T::m_toggleGroup),
        Member<T>("resetButton", &T::m_resetButton),
        Member<T>("copyButton", &T::m_copyButton),
        Member<T>("cancelButton", &T::m_cancelButton),
        Member<T>("pasteButton", &T::m_pasteButton),
        Member<T>("bundleButton", &T::m_bundleButton),
        Member<T>("autoSelectButton", &T::m_autoSelectButton),
        Member<T>("bomName", &T::m_bomName),
        Member<T>("bomAbilityName", &T::m_bomAbilityName),
        Member<T>("bomAbilityDesc", &T::m_bomAbilityDesc),
        Member<T>("bomAbilityLevel", &T::m_bomAbilityLevel),
        Member<T>("bomAbilityLevelRoot", &T::m_bomAbilityLevelRoot),
        Member<T>("toast", &T::m_toast),
        Member<T>("onButton", &T::m_onButton),
        Member<T>("offButton", &T::m_offButton)};
    // The two slot records, one field per part.
    // Named copies, not a structured binding: clang 14 cannot capture one in a lambda.
    for (const auto& part : {std::pair{std::string("friend"), &T::m_friend}, std::pair{std::string("bom"), &T::m_bom}}) {
      // The prefix is joined to each part name: "friend" gives friendIcon, friendEmpty,
      // friendSkillChangeButton and friendAutoSkillToggleButton, and "bom" gives the same four
      // with its own prefix. Both pairs stand in one braced list, so m_friend and m_bom must have
      // the same record type.
      const std::string& prefix = part.first;
      // A pointer to member and not a pointer into an object: the lambdas copy it and apply it
      // later to whichever controller is being filled, so they outlive this loop.
      const auto slot = part.second;
      fields.push_back(
          F::Value<engine::Ref<cIconBase>>(prefix + "Icon", [slot](T& c, engine::Ref<cIconBase> v) { (c.*slot).Icon = v; }));
      fields.push_back(F::Value<engine::Ref<engine::GameObject>>(
          prefix + "Empty", [slot](T& c, engine::Ref<engine::GameObject> v) { (c.*slot).Empty = v; }));
      fields.push_back(F::Value<engine::Ref<ExSkillChangeButton>>(
          prefix + "SkillChangeButton",
          [slot](T& c, engine::Ref<ExSkillChangeButton> v) { (c.*slot).SkillChangeButton = v; }));
      fields.push_back(F::Value<engine::Ref<AutoSkillToggleButton>>(
          prefix + "AutoSkillToggleButton",
          [slot](T& c, engine::Ref<AutoSkillToggleButton> v) { (c.*slot).AutoSkillToggleButton = v; }));
    }
    // The list must be complete by now, since it is moved into the registry here.
    engine::ComponentRegistry::Register<T>("HomeDeckViewController", std::move(fields));
    // The prefix is "Deck.View" and not the component's name, so templates have to use these exact
    // strings.
    Allow<T>("Deck.View.OnCountButton", [](T& c) { c.OnCountButton(); });
    Allow<T>("Deck.View.OnResetButton", [](T& c) { c.OnResetButton(); });
    Allow<T>("Deck.View.OnCopyButton", [](T& c) { c.OnCopyButton(); });
    Allow<T>("Deck.View.OnPasteButton", [](T& c) { c.OnPasteButton(); });
    // The handler is called OnCopyCancelButton, while the matching field is registered as
    // cancelButton.
    Allow<T>("Deck.View.OnCopyCancelButton", [](T& c) { c.OnCopyCancelButton(); });
    Allow<T>("Deck.View.OnBundleButton", [](T& c) { c.OnBundleButton(); });
    Allow<T>("Deck.View.OnAutoSelectButton", [](T& c) { c.OnAutoSelectButton(); });
    Allow<T>("Deck.View.OnFriendSelect", [](T& c) { c.OnFriendSelect(); });
    Allow<T>("Deck.View.OnBomSelect", [](T& c) { c.OnBomSelect(); });
    Allow<T>("Deck.View.OnBomStaticBuffButton", [](T& c) { c.OnBomStaticBuffButton(); });
  }
  // Registered only while the name is still free, so a registration of this shared input field
  // made elsewhere beforehand is kept and not repeated.
  if (engine::ComponentRegistry::Find("WebGLNativeInputField") == nullptr) {
    using T = WebGLNativeInputField;
    using F = engine::FieldsOf<T>;
    // The text is set without notifying, so filling the field from a template does not set off its
    // change listeners. Changes made afterwards reach the template through onValueChanged.
    engine::ComponentRegistry::Register<T>(
        "WebGLNativeInputField",
        {F::Value<std::string>("text", [](T& c, std::string v) { c.SetTextWithoutNotify(std::move(v)); }),
         F::Value<int>("characterLimit", [](T& c, int v) { c.SetCharacterLimit(v); }),
         Member<T>("dialogTitle", &T::m_DialogTitle), F::Event("onValueChanged", [](T& f, engine::TemplateEvent e) {
           engine::TemplateEventBinding::Bind(f, std::move(e), [](T& field, const engine::TemplateEvent& event) {
             // The listener keeps its own copy of the event and passes the new text along with
             // each change.
             field.onValueChanged().AddListener([event](const std::string& t) { event.Invoke(t); });
           });
         })});
  }
  {
    using T = cPopupInputDeckName;
    // The popup is given its input field, limit and word-check setting by the template; only the
    // decide and cancel buttons can call back into it.
    engine::ComponentRegistry::Register<T>(
        "cPopupInputDeckName",
        {Member<T>("title", &T::m_title), Member<T>("desc", &T::m_desc), Member<T>("input", &T::m_input),
         Member<T>("limit", &T::m_limit), Member<T>("checkNgWord", &T::m_checkNgWord)});
    Allow<T>("Deck.InputName.OnDecideButton", [](T& c) { c.OnDecideButton(); });
    Allow<T>("Deck.InputName.OnCancelButton", [](T& c) { c.OnCancelButton(); });
  }
  {
    using T = cPopupAutoSelectDeck;
    // Only the base filter button comes from the template as a field.
    engine::ComponentRegistry::Register<T>("cPopupAutoSelectDeck", {Member<T>("filterButtonBase", &T::m_filterButtonBase)});
    Allow<T>("Deck.AutoSelect.OnDecideButton", [](T& c) { c.OnDecideButton(); });
    Allow<T>("Deck.AutoSelect.OnCancelButton", [](T& c) { c.OnCancelButton(); });
  }
  // DeckName has no Allow call here, so templates can fill its toggle and name input but get no
  // handler of its own to bind.
  engine::ComponentRegistry::Register<DeckName>(
      "DeckName", {Member<DeckName>("toggle", &DeckName::Toggle), Member<DeckName>("inputName", &DeckName::InputName)});
  {
    using T = DeckUnitSlot;
    using F = engine::FieldsOf<T>;
    // The slot takes its ability buttons as a list that replaces the old one, so their order in
    // the template is the order in the slot.
    engine::ComponentRegistry::Register<T>(
        "DeckUnitSlot",
        {Member<T>("icon", &T::Icon), Member<T>("empty", &T::Empty), Member<T>("skillChangeButton", &T::SkillChangeButton),
         Member<T>("autoSkillToggleButton", &T::AutoSkillToggleButton),
         F::List<engine::Ref<DeckAttachAbilityButton>>(
             "attachAbilityButtons",
             [](T& c, std::vector<engine::Ref<DeckAttachAbilityButton>> v) { c.AttachAbilityButtons = std::move(v); })});
    // Only the click on the empty slot is bound here; the skill and ability buttons have handlers
    // on their own components above.
    Allow<T>("Deck.UnitSlot.OnEmptyClick", [](T& c) { c.OnEmptyClick(); });
  }
}
