#include "deck/DeckTemplateTypes.h"

#include "deck/organise/DeckUnitSlot.h"
#include "deck/organise/HomeDeckViewController.h"
#include "deck/organise/cDeckViewPageIndividual.h"
#include "deck/organise/cDeckViewPageMulti.h"
#include "deck/organise/cDeckViewPageSelectBom.h"
#include "deck/organise/cDeckViewPageSelectRentalUnit.h"
#include "deck/state/DeckStateController.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateEvent.h"
#include "foundation/screen/SortingOrderController.h"
#include "ui/icons/cells/cIconBase.h"
#include "ui/widgets/standing/StandingPicture.h"
#include "ui/pages/TemplateRegistration.h"

namespace {

using template_registration::Member;
using template_registration::Allow;

// The panel every pick page has.
template <class T>
std::vector<engine::FieldSpec> PageFields() {
  return {Member<T>("scrollView", &T::m_scrollView),          Member<T>("dialog", &T::m_dialog),
          Member<T>("unitStandingPicture", &T::m_unitStandingPicture), Member<T>("detailButton", &T::m_detailButton),
          Member<T>("decisionButton", &T::m_decisionButton),  Member<T>("orderController", &T::m_orderController)};
}

}  // namespace

void RegisterDeckTemplateTypes() {
  {
    using T = DeckStateController;
    using F = engine::FieldsOf<T>;
    engine::ComponentRegistry::Register<T>(
        "DeckStateController", {F::Value<int>("headerType", [](T& c, int v) { c.SetHeaderType(v); }),
                                F::Value<int>("bgmId", [](T& c, int v) { c.SetBgmId(v); })});
  }
  {
    using T = cDeckViewPageIndividual;
    engine::ComponentRegistry::Register<T>("cDeckViewPageIndividual", PageFields<T>());
    Allow<T>("Deck.Individual.OnDecideButton", [](T& c) { c.OnDecideButton(); });
    Allow<T>("Deck.Individual.OnDetailButton", [](T& c) { c.OnDetailButton(); });
  }
  {
    using T = cDeckViewPageMulti;
    auto fields = PageFields<T>();
    fields.push_back(Member<T>("selectNum", &T::m_selectNum));
    engine::ComponentRegistry::Register<T>("cDeckViewPageMulti", std::move(fields));
    Allow<T>("Deck.Multi.OnDecideButton", [](T& c) { c.OnDecideButton(); });
    Allow<T>("Deck.Multi.OnRemoveAllButton", [](T& c) { c.OnRemoveAllButton(); });
  }
  {
    using T = cDeckViewPageSelectBom;
    engine::ComponentRegistry::Register<T>("cDeckViewPageSelectBom", PageFields<T>());
    Allow<T>("Deck.Bom.OnDecideButton", [](T& c) { c.OnDecideButton(); });
    Allow<T>("Deck.Bom.OnDetailButton", [](T& c) { c.OnDetailButton(); });
  }
  {
    using T = cDeckViewPageSelectRentalUnit;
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
    engine::ComponentRegistry::Register<T>("AutoSkillToggleButton",
                                           {Member<T>("onImage", &T::onImage), Member<T>("offImage", &T::offImage),
                                            Member<T>("canvasGroup", &T::canvasGroup)});
    Allow<T>("Deck.AutoSkill.OnToggleButton", [](T& c) { c.OnToggleButton(); });
  }
  {
    using T = ExSkillChangeButton;
    engine::ComponentRegistry::Register<T>(
        "ExSkillChangeButton", {Member<T>("skillNameText", &T::skillNameText), Member<T>("changeButton", &T::changeButton),
                                Member<T>("changeButtonSkillNameText", &T::changeButtonSkillNameText)});
    Allow<T>("Deck.ExSkill.OnExSkillButton", [](T& c) { c.OnExSkillButton(); });
  }
  {
    using T = DeckAttachAbilityButton;
    using F = engine::FieldsOf<T>;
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
    engine::ComponentRegistry::Register<T>(
        "HomeDeckViewController",
        {F::List<engine::Ref<DeckUnitSlot>>("slots", [](T& c, std::vector<engine::Ref<DeckUnitSlot>> v) {
           c.m_slotWidgets = std::move(v);
         }),
         F::Value<int>("tabMax", [](T& c, int v) { c.SetTabMax(v); })});
  }
  {
    using T = DeckUnitSlot;
    using F = engine::FieldsOf<T>;
    engine::ComponentRegistry::Register<T>(
        "DeckUnitSlot",
        {Member<T>("icon", &T::Icon), Member<T>("empty", &T::Empty), Member<T>("skillChangeButton", &T::SkillChangeButton),
         Member<T>("autoSkillToggleButton", &T::AutoSkillToggleButton),
         F::List<engine::Ref<DeckAttachAbilityButton>>(
             "attachAbilityButtons",
             [](T& c, std::vector<engine::Ref<DeckAttachAbilityButton>> v) { c.AttachAbilityButtons = std::move(v); })});
    Allow<T>("Deck.UnitSlot.OnEmptyClick", [](T& c) { c.OnEmptyClick(); });
  }
}
