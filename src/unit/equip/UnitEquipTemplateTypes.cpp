/*
 * Makes the components of the unit equipment, ability, sub-skill and unique weapon screens known
 * to the template loader. Each block registers one type under a string name, with a table that
 * ties template field names to C++ members, and then allows the events a template may fire on it,
 * each bound to a small lambda that calls a method. Two helper templates supply field lists shared
 * by several types. Types that other registrations may also bring are looked up first. The
 * function has to run before a template using these names is instantiated.
 */
#include "unit/equip/UnitEquipTemplateTypes.h"

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateEvent.h"
#include "engine/core/Debug.h"
#include "foundation/core/EffectiveComponent.h"
#include "foundation/widgets/views/LabeledView.h"
#include "ui/pages/TemplateRegistration.h"
#include "unit/equip/EquipDialog.h"
#include "unit/equip/cEquipParam.h"
#include "unit/equip/cPopupEquipDialogAll.h"
#include "unit/subskill/AttachAbilityDialog.h"
#include "unit/subskill/SubSkillCombineConfirmPopup.h"
#include "unit/subskill/SubSkillCombineGetSubSkillPopup.h"
#include "unit/subskill/SubSkillCombinePopup.h"
#include "unit/subskill/SubSkillCombineSelectSubSkillPopup.h"
#include "unit/subskill/SubSkillCombineSetMaterialPopup.h"
#include "unit/weapon/EquipItemQuestPopup.h"
#include "unit/weapon/UniqueWeaponCreateAnimPopup.h"
#include "unit/weapon/UniqueWeaponCreateCompletePopup.h"
#include "unit/weapon/UniqueWeaponCreateConfirmPopup.h"
#include "unit/weapon/UniqueWeaponCreatePopup.h"
#include "unit/weapon/UniqueWeaponCreateView.h"
#include "unit/weapon/UniqueWeaponNameView.h"
#include "unit/weapon/UniqueWeaponReinforcePopup.h"
#include "unit/weapon/UniqueWeaponStatusView.h"

namespace {

using template_registration::Allow;
using template_registration::AllowWithNumber;
using template_registration::Member;
using template_registration::Members;

// The fields of a quest popup's base: its quest list, texts and content prefabs.
template <class T>
std::vector<engine::FieldSpec> EquipQuestPopupBaseFields() {
  // The list is built anew for each concrete popup type, because every spec is tied to T.
  // UniqueWeaponCreatePopup spells out the same six fields in its own block, so a change to this
  // list has to be repeated there.
  return {Member<T>("questViewController", &T::m_questViewController),
          Member<T>("questNoneText", &T::m_questNoneText),
          Member<T>("canNotQuestStartToast", &T::m_canNotQuestStartToast),
          Member<T>("explanationText", &T::m_explanationText),
          Member<T>("dungeonAttackContentPrefab", &T::m_dungeonAttackContentPrefab),
          Member<T>("characterEnhanceContentPrefab", &T::m_characterEnhanceContentPrefab)};
}

// The ten fields that AttachAbilityContent and AttachAbilityCombineContent have in common. A field
// added here reaches both, so both types need a member of that name.
template <class T>
std::vector<engine::FieldSpec> AttachAbilityContentFields() {
  return {Member<T>("title", &T::m_title),
          Member<T>("name", &T::m_name),
          Member<T>("poss", &T::m_poss),
          Member<T>("now", &T::m_now),
          Member<T>("backimage", &T::m_backimage),
          Member<T>("acquirableCountImage", &T::m_acquirableCountImage),
          Member<T>("acquirableCountText", &T::m_acquirableCountText),
          Member<T>("probabilityText", &T::m_probabilityText),
          Member<T>("effectiveComponent", &T::m_effectiveComponent),
          Member<T>("npcDetailButton", &T::m_npcDetailButton)};
}

}  // namespace

// Each block opens its own scope so that the alias T can be reused. Inside a block the strings are
// the contract with the templates: renaming a C++ member is free, while renaming a string breaks
// the templates that use it.
void RegisterUnitEquipTemplateTypes() {
  {
    using T = EquipDialog;
    // The field names do not always follow the members' spelling: "allEquipButton" fills
    // m_AllEquipButton and "iconRoot" fills m_IconRoot. Members is used for iconRoot because it is
    // a vector with one holder per slot, and Member for single references.
    engine::ComponentRegistry::Register<T>(
        "EquipDialog",
        {Member<T>("baseCanvas", &T::m_baseCanvas), Member<T>("allEquipButton", &T::m_AllEquipButton),
         Member<T>("classChangeButton", &T::m_ClassChangeButton),
         Member<T>("classChangeNeedLevelText", &T::m_classChangeNeedLevelText), Member<T>("fastToast", &T::m_fastToast),
         Member<T>("questNoneRoot", &T::m_questNoneRoot), Member<T>("equipIconContentAnim", &T::m_EquipIconContentAnim),
         Member<T>("equipIconAnimator", &T::m_EquipIconAnimator), Member<T>("unitParamView", &T::m_unitParamView),
         Member<T>("unitEquipStatusView", &T::m_unitEquipStatusView), Member<T>("unitEquipIcon", &T::m_unitEquipIcon),
         Members<T>("iconRoot", &T::m_IconRoot), Member<T>("questViewController", &T::m_questViewController),
         Member<T>("dungeonAttackQuestContent", &T::m_dungeonAttackQuestContent),
         Member<T>("characterEnhanceQuestContent", &T::m_characterEnhanceQuestContent)});
    Allow<T>("Unit.Equip.OnAllEquip", [](T& c) { c.OnAllEquip(); });
    Allow<T>("Unit.Equip.OnClassChangeButton", [](T& c) { c.OnClassChangeButton(); });
    // The number written in the template's event arrives as the slot, so one event name serves all
    // four buttons: a button carrying 2 calls OnEquipIconTap(2).
    AllowWithNumber<T>("Unit.Equip.OnEquipIconTap", [](T& c, int slot) { c.OnEquipIconTap(slot); });
  }
  {
    using T = EquipAnimationEventHandler;
    // The relay needs nothing but its link to the dialog; without that field set in the template
    // it has no dialog to pass the animation's event to.
    engine::ComponentRegistry::Register<T>("EquipAnimationEventHandler", {Member<T>("equipDialog", &T::equipDialog)});
  }
  {
    using T = cPopupEquipDialogAll;
    engine::ComponentRegistry::Register<T>(
        "cPopupEquipDialogAll",
        {Member<T>("baseCanvas", &T::m_baseCanvas), Member<T>("unitStatusListView", &T::m_unitStatusListView)});
    // Both events carry the "Unit.EquipAll" prefix, which keeps them apart from the dialog's
    // "Unit.Equip" events.
    Allow<T>("Unit.EquipAll.OnEquipButton", [](T& c) { c.OnEquipButton(); });
    Allow<T>("Unit.EquipAll.OnCancelButton", [](T& c) { c.OnCancelButton(); });
  }
  {
    using T = UniqueWeaponReinforceItemView;
    // This is the view of one item, registered apart from the popup below, whose itemOriginal
    // field is a single reference rather than a list.
    engine::ComponentRegistry::Register<T>(
        "UniqueWeaponReinforceItemView",
        {Member<T>("useNumRoot", &T::m_useNumRoot), Member<T>("useNumText", &T::m_useNumText),
         Member<T>("possNumText", &T::m_possNumText), Member<T>("itemIconButton", &T::m_itemIconButton),
         Member<T>("glowAnimator", &T::m_glowAnimator), Member<T>("glowFrame", &T::m_glowFrame),
         Member<T>("glowBullet", &T::m_glowBullet)});
    // The number is handed on unchanged as the step, so buttons with different steps can share
    // this event.
    AllowWithNumber<T>("Unit.WeaponReinforce.OnAddUseNum", [](T& c, int step) { c.OnAddUseNum(step); });
  }
  {
    using T = UniqueWeaponReinforcePopup;
    engine::ComponentRegistry::Register<T>(
        "UniqueWeaponReinforcePopup",
        {Member<T>("reinforceButton", &T::m_reinforceButton),
         Member<T>("currentReinforceCount", &T::m_currentReinforceCount),
         Member<T>("afterReinforceCount", &T::m_afterReinforceCount), Member<T>("itemOriginal", &T::m_itemOriginal),
         Member<T>("toast", &T::m_toast), Member<T>("playable", &T::m_playable),
         Member<T>("invalidParamLabel", &T::m_invalidParamLabel)});
    Allow<T>("Unit.WeaponReinforce.OnReinforceButton", [](T& c) { c.OnReinforceButton(); });
    // The tween callbacks are allowed in the same way as a button press: the template names the
    // event, and the lambda forwards it without arguments.
    Allow<T>("Unit.WeaponReinforce.OnBulletTweenStart", [](T& c) { c.OnBulletTweenStart(); });
    Allow<T>("Unit.WeaponReinforce.OnBulletTweenEnd", [](T& c) { c.OnBulletTweenEnd(); });
  }
  {
    using T = SubSkillCombinePopup;
    // materialIconList is the only list here, hence Members; the result icon and the recipe image
    // are single references.
    engine::ComponentRegistry::Register<T>(
        "SubSkillCombinePopup",
        {Member<T>("allSetButton", &T::m_allSetButton), Member<T>("combineButton", &T::m_combineButton),
         Member<T>("combineText", &T::m_combineText), Member<T>("toast", &T::m_toast),
         Member<T>("recipeImage", &T::m_recipeImage), Members<T>("materialIconList", &T::m_materialIconList),
         Member<T>("combineIcon", &T::m_combineIcon)});
    // One event serves every material button, with the number telling which index was pressed.
    AllowWithNumber<T>("SubSkillCombine.OnMaterialButton", [](T& c, int index) { c.OnMaterialButton(index); });
    Allow<T>("SubSkillCombine.OnAllSetButton", [](T& c) { c.OnAllSetButton(); });
    Allow<T>("SubSkillCombine.OnCombineButton", [](T& c) { c.OnCombineButton(); });
  }
  // The component is not specific to these screens, and another registration may already have
  // added it. Looking it up first leaves that registration in place. The empty list means that
  // templates can attach the component but have no field to fill on it.
  if (engine::ComponentRegistry::Find("EffectiveComponent") == nullptr) {
    engine::ComponentRegistry::Register<EffectiveComponent>("EffectiveComponent", {});
  }
  {
    using T = cEquipParam;
    // name takes one reference, while paramBox takes a list and so goes through Members.
    engine::ComponentRegistry::Register<T>("cEquipParam",
                                           {Member<T>("name", &T::m_name), Members<T>("paramBox", &T::m_paramBox)});
  }
  {
    using T = AttachAbilityContent;
    // Only the shared fields are needed here. The two events below are allowed for this type; the
    // combine variant that follows registers fields alone.
    engine::ComponentRegistry::Register<T>("AttachAbilityContent", AttachAbilityContentFields<T>());
    Allow<T>("Unit.AttachAbility.OnDecideButton", [](T& c) { c.OnDecideButton(); });
    Allow<T>("Unit.AttachAbility.OpenNpcDetail", [](T& c) { c.OpenNpcDetail(); });
  }
  {
    using T = AttachAbilityCombineContent;
    // Starts from the ten shared fields and appends three of its own, so the type ends up with
    // thirteen. The list is then moved into Register and must not be used afterwards.
    auto fields = AttachAbilityContentFields<T>();
    fields.push_back(Member<T>("canSetImage", &T::m_canSetImage));
    fields.push_back(Member<T>("materialText", &T::m_materialText));
    fields.push_back(Member<T>("materialPossObj", &T::m_materialPossObj));
    engine::ComponentRegistry::Register<T>("AttachAbilityCombineContent", std::move(fields));
  }
  {
    using T = AttachAbilityDialog::RaritySerialize;
    // A nested type gets a dotted name, which templates have to write in full. Its members have no
    // m_ prefix, unlike those of the other types here.
    engine::ComponentRegistry::Register<T>("AttachAbilityDialog.RaritySerialize",
                                           {Member<T>("name", &T::Name), Member<T>("originalContent", &T::OriginalContent),
                                            Member<T>("parent", &T::Parent), Member<T>("title", &T::Title)});
  }
  {
    using T = AttachAbilityDialog;
    // raritySerializes is a list of the RaritySerialize components registered just above, so one
    // dialog can hold several rarity groups, each with its own parent, title and content to copy.
    engine::ComponentRegistry::Register<T>(
        "AttachAbilityDialog",
        {Members<T>("raritySerializes", &T::m_raritySerializes), Member<T>("removeButton", &T::m_removeButton),
         Member<T>("sortFilterObject", &T::m_sortFilterObject), Member<T>("fastToast", &T::m_fastToast),
         Member<T>("attackFilter", &T::m_attackFilter), Member<T>("defenseFilter", &T::m_defenseFilter),
         Member<T>("supportFilter", &T::m_supportFilter)});
    Allow<T>("Unit.AttachAbility.OnRemoveButton", [](T& c) { c.OnRemoveButton(); });
  }
  {
    using T = SubSkillCombineMaterialView;
    // One view pairs an icon with the count before and the count after; the popup registered next
    // holds a list of materials.
    engine::ComponentRegistry::Register<T>(
        "SubSkillCombineMaterialView",
        {Member<T>("icon", &T::m_icon), Member<T>("beforePoss", &T::m_beforePoss), Member<T>("afterPoss", &T::m_afterPoss)});
  }
  {
    using T = SubSkillCombineSetMaterialPopup;
    engine::ComponentRegistry::Register<T>(
        "SubSkillCombineSetMaterialPopup",
        {Members<T>("materialList", &T::m_materialList), Member<T>("combineConfirmText", &T::m_combineConfirmText)});
    // This shares the "SubSkillCombine" prefix with the events of SubSkillCombinePopup, so a new
    // event on either popup needs a name that the other does not use.
    Allow<T>("SubSkillCombine.OnSetButton", [](T& c) { c.OnSetButton(); });
  }
  {
    using T = SubSkillCombineSelectSubSkillPopup;
    // The popup takes only the original entry from its template and allows no events in this
    // block.
    engine::ComponentRegistry::Register<T>("SubSkillCombineSelectSubSkillPopup", {Member<T>("original", &T::m_original)});
  }
  {
    using T = SubSkillCombineConfirmPopup;
    engine::ComponentRegistry::Register<T>("SubSkillCombineConfirmPopup",
                                           {Member<T>("icon", &T::m_icon), Member<T>("combineText", &T::m_combineText),
                                            Member<T>("equipText", &T::m_equipText)});
    // The method has the same name as the one on SubSkillCombinePopup. The extra "Confirm" part
    // gives the event its own name, so confirming is not mistaken for the first press.
    Allow<T>("SubSkillCombine.Confirm.OnCombineButton", [](T& c) { c.OnCombineButton(); });
  }
  {
    using T = SubSkillCombineGetSubSkillPopup;
    // Display only: an icon and a text are filled, and no event is allowed in this block.
    engine::ComponentRegistry::Register<T>("SubSkillCombineGetSubSkillPopup",
                                           {Member<T>("icon", &T::m_icon), Member<T>("getText", &T::m_getText)});
  }
  // This view and the multi-label one below are general widgets that other registrations may add
  // as well. Each is looked up separately, so one being present does not keep the other from being
  // registered.
  if (engine::ComponentRegistry::Find("LabeledView") == nullptr) {
    engine::ComponentRegistry::Register<LabeledView>("LabeledView", {Member<LabeledView>("label", &LabeledView::m_label)});
  }
  if (engine::ComponentRegistry::Find("MultiLabeledView") == nullptr) {
    // The difference from LabeledView is the list: "labels" goes through Members and takes several
    // references, where "label" takes one.
    engine::ComponentRegistry::Register<MultiLabeledView>(
        "MultiLabeledView", {Members<MultiLabeledView>("labels", &MultiLabeledView::m_labels)});
  }
  {
    using T = UniqueWeaponNameView;
    // Registered as a type of its own because it is embedded elsewhere: the status view below and
    // the create popup both have a nameView field.
    engine::ComponentRegistry::Register<T>(
        "UniqueWeaponNameView",
        {Member<T>("icon", &T::m_icon), Member<T>("ownerText", &T::m_ownerText), Member<T>("nameText", &T::m_nameText)});
  }
  {
    using T = UniqueWeaponStatusView;
    // The field name is "magicResistView" here but "magicDefenseView" in the complete popup, so a
    // block of template fields cannot be copied from one to the other unchanged.
    engine::ComponentRegistry::Register<T>(
        "UniqueWeaponStatusView",
        {Member<T>("nameView", &T::m_nameView), Member<T>("abilityText", &T::m_abilityText),
         Member<T>("lifeView", &T::m_lifeView), Member<T>("powerView", &T::m_powerView),
         Member<T>("defenseView", &T::m_defenseView), Member<T>("magicResistView", &T::m_magicResistView),
         Member<T>("attackRangeView", &T::m_attackRangeView), Member<T>("attackSpeedView", &T::m_attackSpeedView),
         Member<T>("attackIntervalView", &T::m_attackIntervalView)});
  }
  {
    using T = UniqueWeaponCreateView;
    // Holds a statusView next to the buttons. "button" and "reinforceButton" are separate fields,
    // but only the create press is allowed as an event here.
    engine::ComponentRegistry::Register<T>(
        "UniqueWeaponCreateView",
        {Member<T>("statusView", &T::m_statusView), Member<T>("button", &T::m_button),
         Member<T>("reinforceButton", &T::m_reinforceButton), Member<T>("buttonArea", &T::m_buttonArea)});
    Allow<T>("Unit.WeaponCreate.OnCreateButtonClick", [](T& c) { c.OnCreateButtonClick(); });
  }
  {
    using T = UniqueWeaponCreatePopup;
    // The first six entries match EquipQuestPopupBaseFields one for one and are written out by
    // hand; the remaining seven belong to this popup. Keep the first six in step with the helper.
    engine::ComponentRegistry::Register<T>(
        "UniqueWeaponCreatePopup",
        {Member<T>("questViewController", &T::m_questViewController), Member<T>("questNoneText", &T::m_questNoneText),
         Member<T>("canNotQuestStartToast", &T::m_canNotQuestStartToast),
         Member<T>("explanationText", &T::m_explanationText),
         Member<T>("dungeonAttackContentPrefab", &T::m_dungeonAttackContentPrefab),
         Member<T>("characterEnhanceContentPrefab", &T::m_characterEnhanceContentPrefab),
         Member<T>("nameView", &T::m_nameView), Member<T>("materialIcon", &T::m_materialIcon),
         Member<T>("materialNameText", &T::m_materialNameText), Member<T>("materialPossNumText", &T::m_materialPossNumText),
         Member<T>("recipeIconBase", &T::m_recipeIconBase), Member<T>("createButton", &T::m_createButton),
         Member<T>("toast", &T::m_toast)});
    Allow<T>("Unit.WeaponCreate.OnCreateClick", [](T& c) { c.OnCreateClick(); });
  }
  // The item page's quest popups: the equipment's (opened through the unit pages) and the item's.
  {
    using T = EquipItemQuestPopup;
    // The six quest fields plus statusView make seven. Registering them under T itself, rather
    // than under a base type, lets the template fill them all on one component.
    auto fields = EquipQuestPopupBaseFields<T>();
    fields.push_back(Member<T>("statusView", &T::m_statusView));
    engine::ComponentRegistry::Register<T>("EquipItemQuestPopup", std::move(fields));
    // The event goes straight to Close; there is no handler method named after it.
    Allow<T>("Menu.EquipItemQuest.OnCloseButton", [](T& c) { c.Close(); });
  }
  {
    using T = ItemQuestPopup;
    // The six quest fields plus three for the item make nine. Unlike the equipment popup above,
    // this block allows no close event.
    auto fields = EquipQuestPopupBaseFields<T>();
    fields.push_back(Member<T>("iconBase", &T::m_iconBase));
    fields.push_back(Member<T>("nameText", &T::m_nameText));
    fields.push_back(Member<T>("possNumText", &T::m_possNumText));
    engine::ComponentRegistry::Register<T>("ItemQuestPopup", std::move(fields));
  }
  {
    using T = UniqueWeaponCreateConfirmPopup;
    engine::ComponentRegistry::Register<T>(
        "UniqueWeaponCreateConfirmPopup",
        {Member<T>("recipeIconBase", &T::m_recipeIconBase), Member<T>("costAmountText", &T::m_costAmountText),
         Member<T>("createButton", &T::m_createButton), Member<T>("toast", &T::m_toast)});
    // Both this popup and UniqueWeaponCreatePopup have an OnCreateClick. The "Confirm" part keeps
    // the two event names distinct, so each button reaches its own popup.
    Allow<T>("Unit.WeaponCreate.Confirm.OnCreateClick", [](T& c) { c.OnCreateClick(); });
  }
  {
    using T = UniqueWeaponCreateAnimPopup;
    // playables and iconSlots are lists, so their length comes from the template and not from this
    // table.
    engine::ComponentRegistry::Register<T>(
        "UniqueWeaponCreateAnimPopup",
        {Member<T>("sortingOrderController", &T::m_sortingOrderController), Members<T>("playables", &T::m_playables),
         Members<T>("iconSlots", &T::m_iconSlots), Member<T>("sdRoot", &T::m_sdRoot)});
  }
  {
    using T = UniqueWeaponCreateCompletePopup;
    // Near-identical names differ between the two popups: the sorting field is "sortingController"
    // here and "sortingOrderController" in the animation popup. voiceWaitSeconds sits in the same
    // table as the references, so the wait can be tuned in the template without touching code.
    engine::ComponentRegistry::Register<T>(
        "UniqueWeaponCreateCompletePopup",
        {Member<T>("sortingController", &T::m_sortingController), Member<T>("messageText", &T::m_messageText),
         Member<T>("abilityText", &T::m_abilityText), Member<T>("sdRoot", &T::m_sdRoot),
         Member<T>("lifeView", &T::m_lifeView), Member<T>("powerView", &T::m_powerView),
         Member<T>("defenseView", &T::m_defenseView), Member<T>("magicDefenseView", &T::m_magicDefenseView),
         Member<T>("attackRangeView", &T::m_attackRangeView), Member<T>("attackSpeedView", &T::m_attackSpeedView),
         Member<T>("attackIntervalView", &T::m_attackIntervalView), Member<T>("voiceWaitSeconds", &T::m_voiceWaitSeconds)});
  }
}
