/*
 * Tells the component registry how templates map onto the unit detail screens' C++ types. Each
 * component is stored under a string name with a list that ties template keys to members, and
 * Allow lists the button methods under event names. RegisterUnitDetailTemplateTypes runs the six
 * helpers, which share nothing but the registry and have to run before a template with these
 * components is loaded. The compiler checks the members but not the strings, so a renamed member
 * is caught at build time while a changed key or event name is not.
 */
#include "unit/detail/UnitDetailTemplateTypes.h"

#include <exception>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateEvent.h"
#include "engine/core/Debug.h"
#include "ui/pages/TemplateRegistration.h"
#include "unit/detail/HomeWindowPageUnitDetailRework.h"
#include "unit/detail/NpcDetail.h"
#include "unit/detail/cLevelUpItemView.h"
#include "unit/detail/cPresentAcceptPage.h"
#include "unit/detail/cUnitClassChange.h"
#include "unit/detail/cUnitEquipIcon.h"
#include "unit/detail/cUnitEquipStatusView.h"
#include "unit/detail/cUnitLevelUpParamsView.h"
#include "unit/detail/cUnitParamView.h"
#include "unit/detail/cUnitParamsView.h"
#include "unit/status/UnitProfileStatus.h"
#include "unit/status/cUnitSkillDialog.h"
#include "unit/status/cUnitStatusView.h"

namespace {

using template_registration::Allow;
using template_registration::Member;

// Reads the number a button carries as text. std::stoi accepts a sign and stops at the first
// character that is not a digit, so "-1" gives -1 and "3x" gives 3. Empty text, text without a
// leading number and values outside int throw; that is logged and 0 is returned, so the handler
// still runs, with 0.
int IntArgument(const engine::EventCall& call) {
  try {
    return std::stoi(call.argument);
  } catch (const std::exception&) {
    engine::Debug::LogError("unit detail: the button argument \"" + call.argument + "\" is not a number");
    return 0;
  }
}

// Registers the window itself. Keys follow the member names without the m_ prefix and start in
// lower case, even where the member does not: equipNum fills EquipNum and skinChange fills
// m_SkinChange.
void RegisterDetailWindow() {
  using T = HomeWindowPageUnitDetailRework;
  engine::ComponentRegistry::Register<T>("HomeWindowPageUnitDetailRework",
                                         {Member<T>("animation", &T::m_animation),
                                          Member<T>("uiRoot", &T::m_uiRoot),
                                          Member<T>("showButton", &T::m_showButton),
                                          Member<T>("hideButton", &T::m_hideButton),
                                          Member<T>("shiftButtons", &T::m_shiftButtons),
                                          Member<T>("unitStandingPicture", &T::m_unitStandingPicture),
                                          Member<T>("unitStatusDialog", &T::m_unitStatusDialog),
                                          Member<T>("unitSkillDialog", &T::m_unitSkillDialog),
                                          Member<T>("botButtonRoot", &T::m_botButtonRoot),
                                          Member<T>("equipNum", &T::EquipNum),
                                          Member<T>("awakingNum", &T::AwakingNum),
                                          Member<T>("fastToast", &T::m_fastToast),
                                          Member<T>("equipButton", &T::m_equipButton),
                                          Member<T>("levelUpButton", &T::m_levelUpButton),
                                          Member<T>("skinChange", &T::m_SkinChange),
                                          Member<T>("unitDetailBg", &T::m_UnitDetailBg),
                                          Member<T>("levelToggleGroup", &T::m_levelToggleGroup),
                                          Member<T>("uniqueWeaponNameView", &T::m_uniqueWeaponNameView),
                                          Member<T>("uniqueWeaponNotCreated", &T::m_uniqueWeaponNotCreated),
                                          Member<T>("uniqueWeaponButton", &T::m_uniqueWeaponButton),
                                          Member<T>("lvBuffBonusButton", &T::m_lvBuffBonusButton),
                                          Member<T>("gachaLatentAwakeningButton", &T::m_gachaLatentAwakeningButton)});
  // The one handler of this window that reads the button's argument; the shift amount differs from
  // button to button, so it comes from the template. The handlers below ignore the call.
  Allow<T>("Unit.Detail.OnShiftButton", [](T& c, const engine::EventCall& call) { c.OnShiftButton(IntArgument(call)); });
  Allow<T>("Unit.Detail.OnLevelUpButton", [](T& c, const engine::EventCall&) { c.OnLevelUpButton(); });
  Allow<T>("Unit.Detail.OnEquipButton", [](T& c, const engine::EventCall&) { c.OnEquipButton(); });
  Allow<T>("Unit.Detail.OnLatentAwakeningButton", [](T& c, const engine::EventCall&) { c.OnLatentAwakeningButton(); });
  Allow<T>("Unit.Detail.OnUniqueWeaponButton", [](T& c, const engine::EventCall&) { c.OnUniqueWeaponButton(); });
  Allow<T>("Unit.Detail.OnLvBuffBonusButton", [](T& c, const engine::EventCall&) { c.OnLvBuffBonusButton(); });
  Allow<T>("Unit.Detail.OpenChangeSkin", [](T& c, const engine::EventCall&) { c.OpenChangeSkin(); });
}

// Builds the field list shared by cUnitParamsView and cUnitEquipStatusListView, so that both
// answer to the same ten keys. T is bound only by its member names: a type lacking one of them
// fails to compile when the template is instantiated. A key added here is added to both
// components.
template <class T>
std::vector<engine::FieldSpec> ParamsFields() {
  return {Member<T>("hp", &T::m_hp),
          Member<T>("blockNum", &T::m_blockNum),
          Member<T>("atk", &T::m_atk),
          Member<T>("range", &T::m_range),
          Member<T>("def", &T::m_def),
          Member<T>("attackSpeed", &T::m_attackSpeed),
          Member<T>("resist", &T::m_resist),
          Member<T>("cost", &T::m_cost),
          Member<T>("critical", &T::m_critical),
          Member<T>("criticalRate", &T::m_criticalRate)};
}

// Registers the plain parameter view, the equipment list view that extends its fields, and the
// level-up item.
void RegisterParamViews() {
  engine::ComponentRegistry::Register<cUnitParamsView>("cUnitParamsView", ParamsFields<cUnitParamsView>());
  {
    using T = cUnitEquipStatusListView;
    // Starts from the ten shared fields and appends sixteen: an After and a Content entry for each
    // of eight values. The shared list says attackSpeed where these pairs say agility, so the keys
    // cannot be derived from one another.
    auto fields = ParamsFields<T>();
    // The elements of a braced list are const, so f is a copy of each; the move below then empties
    // that copy and not the list. The list also needs one common type, which works because each
    // Member call here yields the same one.
    for (auto f : {Member<T>("hpAfter", &T::m_hpAfter), Member<T>("atkAfter", &T::m_atkAfter),
                   Member<T>("defAfter", &T::m_defAfter), Member<T>("resistAfter", &T::m_resistAfter),
                   Member<T>("blockNumAfter", &T::m_blockNumAfter), Member<T>("rangeAfter", &T::m_rangeAfter),
                   Member<T>("agilityAfter", &T::m_agilityAfter), Member<T>("costAfter", &T::m_costAfter),
                   Member<T>("hpContent", &T::m_hpContent), Member<T>("atkContent", &T::m_atkContent),
                   Member<T>("defContent", &T::m_defContent), Member<T>("resistContent", &T::m_resistContent),
                   Member<T>("blockNumContent", &T::m_blockNumContent), Member<T>("rangeContent", &T::m_rangeContent),
                   Member<T>("agilityContent", &T::m_agilityContent), Member<T>("costContent", &T::m_costContent)}) {
      fields.push_back(std::move(f));
    }
    // The list is handed over by move and is not used again after this call.
    engine::ComponentRegistry::Register<T>("cUnitEquipStatusListView", std::move(fields));
  }
  {
    using T = cLevelUpItemView;
    // The icon key fills cIcon, a member that does not follow the m_ naming of the others. The
    // view checks its pointers for null before using them, so a template may leave a field out.
    engine::ComponentRegistry::Register<T>(
        "cLevelUpItemView", {Member<T>("useNumRoot", &T::m_useNumRoot), Member<T>("useNumText", &T::m_useNumText),
                             Member<T>("possNumText", &T::m_possNumText), Member<T>("icon", &T::cIcon),
                             Member<T>("addButton", &T::m_addButton), Member<T>("maxButton", &T::m_maxButton)});
    // One handler serves adding and taking away: an argument of "1" raises the count by one and
    // "-1" lowers it by one. A bad argument arrives as 0, which leaves the count as it is.
    Allow<T>("Unit.LevelUpItem.OnAddUseNum", [](T& c, const engine::EventCall& call) { c.OnAddUseNum(IntArgument(call)); });
    // Takes no number from the button, because OnMaxUse works out the amount itself from the held
    // count and the missing experience.
    Allow<T>("Unit.LevelUpItem.OnMaxUse", [](T& c, const engine::EventCall&) { c.OnMaxUse(); });
  }
}

// Registers the equipment icon and the class-change dialog, each with a single button handler.
void RegisterEquipAndClassChange() {
  {
    using T = cUnitEquipIcon;
    engine::ComponentRegistry::Register<T>(
        "cUnitEquipIcon", {Member<T>("iconBase", &T::m_iconBase), Member<T>("canGetImage", &T::m_canGetImage),
                           Member<T>("canEquipImage", &T::m_canEquipImage)});
    Allow<T>("Unit.EquipIcon.OnIconButton", [](T& c, const engine::EventCall&) { c.OnIconButton(); });
  }
  {
    using T = cUnitClassChange;
    // The request test loads the dialog through these keys and expects the cost text and the
    // button to be filled, and baseCanvas to take the order given to Setup.
    engine::ComponentRegistry::Register<T>(
        "cUnitClassChange",
        {Member<T>("baseCanvas", &T::m_baseCanvas), Member<T>("beforeMaxLevel", &T::m_beforeMaxLevel),
         Member<T>("afterMaxLevel", &T::m_afterMaxLevel), Member<T>("classText", &T::m_classText),
         Member<T>("costAmountText", &T::m_costAmountText), Member<T>("classChangeButton", &T::m_classChangeButton)});
    // A double press reaches the method twice; nothing is filtered here. The dialog itself has to
    // hold back the second request, as the double-confirm test expects.
    Allow<T>("Unit.ClassChange.OnRunClassChange", [](T& c, const engine::EventCall&) { c.OnRunClassChange(); });
  }
}

// Builds the thirty fields that cUnitParamView and cUnitLevelUpParamsView have in common. As with
// ParamsFields, T only has to have members of these names. Odd spellings such as regist and
// isSeparateNameAndRase are part of the keys, so correcting one here alone would break the match
// with templates that use it.
template <class T>
std::vector<engine::FieldSpec> PanelFields() {
  return {Member<T>("unitView", &T::m_unitView),
          Member<T>("rarity", &T::m_rarity),
          Member<T>("summonType", &T::m_summonType),
          Member<T>("attrIcon", &T::m_attrIcon),
          Member<T>("unitName", &T::m_unitName),
          Member<T>("unitDesc", &T::m_unitDesc),
          Member<T>("className", &T::m_className),
          Member<T>("classDesc", &T::m_classDesc),
          Member<T>("tribeName", &T::m_tribeName),
          Member<T>("atkType", &T::m_atkType),
          Member<T>("expBar", &T::m_expBar),
          Member<T>("nextLevel", &T::m_nextLevel),
          Member<T>("maxLevelBeforeText", &T::m_maxLevelBeforeText),
          Member<T>("nextLevelTitle", &T::m_nextLevelTitle),
          Member<T>("level", &T::m_level),
          Member<T>("evolRank", &T::m_evolRank),
          Member<T>("blockNum", &T::m_blockNum),
          Member<T>("range", &T::m_range),
          Member<T>("regist", &T::m_regist),
          Member<T>("hp", &T::m_hp),
          Member<T>("atk", &T::m_atk),
          Member<T>("def", &T::m_def),
          Member<T>("agility", &T::m_agility),
          Member<T>("rigidity", &T::m_rigidity),
          Member<T>("targetNum", &T::m_targetNum),
          Member<T>("cost", &T::m_cost),
          Member<T>("activeTime", &T::m_activeTime),
          Member<T>("uiCanvas", &T::uiCanvas),
          Member<T>("isSeparateNameAndRase", &T::IsSeparateNameAndRase),
          Member<T>("classIconRoot", &T::m_ClassIconRoot)};
}

// Registers the unit panels, the equipment parameter views, the NPC page and the present page.
// Only the first two use PanelFields; the others list their own fields because their members
// differ.
void RegisterPanelsAndNpc() {
  engine::ComponentRegistry::Register<cUnitParamView>("cUnitParamView", PanelFields<cUnitParamView>());
  {
    using T = cUnitLevelUpParamsView;
    // Adds twelve fields to the shared ones: Before and After for level, hp, atk, def and resist,
    // plus two After fields. Those two have no Before here, since the shared list already brings
    // nextLevel and maxLevelBeforeText. The key is resistBefore here but regist in the shared
    // list, so the two are separate fields.
    auto fields = PanelFields<T>();
    for (auto f :
         {Member<T>("levelBefore", &T::m_levelBefore), Member<T>("levelAfter", &T::m_levelAfter),
          Member<T>("hpBefore", &T::m_hpBefore), Member<T>("hpAfter", &T::m_hpAfter),
          Member<T>("atkBefore", &T::m_atkBefore), Member<T>("atkAfter", &T::m_atkAfter),
          Member<T>("defBefore", &T::m_defBefore), Member<T>("defAfter", &T::m_defAfter),
          Member<T>("resistBefore", &T::m_resistBefore), Member<T>("resistAfter", &T::m_resistAfter),
          Member<T>("nextLevelAfter", &T::m_nextLevelAfter), Member<T>("maxLevelAfterText", &T::m_maxLevelAfterText)}) {
      // Moves from the loop's own copy, as in RegisterParamViews.
      fields.push_back(std::move(f));
    }
    engine::ComponentRegistry::Register<T>("cUnitLevelUpParamsView", std::move(fields));
  }
  {
    using T = cUnitEquipParamsView;
    // These members end in Text, so ParamsFields, which expects names such as m_hp, cannot be used
    // for this type.
    engine::ComponentRegistry::Register<T>(
        "cUnitEquipParamsView",
        {Member<T>("hpText", &T::m_hpText), Member<T>("attackText", &T::m_attackText),
         Member<T>("defenseText", &T::m_defenseText), Member<T>("resistText", &T::m_resistText),
         Member<T>("rangeText", &T::m_rangeText), Member<T>("attackSpeedText", &T::m_attackSpeedText),
         Member<T>("attackIntervalText", &T::m_attackIntervalText)});
  }
  {
    using T = cUnitEquipStatusView;
    engine::ComponentRegistry::Register<T>(
        "cUnitEquipStatusView",
        {Member<T>("iconBase", &T::m_iconBase), Member<T>("nameText", &T::m_nameText),
         Member<T>("possNumText", &T::m_possNumText), Member<T>("unitEquipParamsView", &T::m_unitEquipParamsView)});
  }
  {
    using T = NpcDetail;
    engine::ComponentRegistry::Register<T>(
        "NpcDetail",
        {Member<T>("canvasOrderController", &T::m_canvasOrderController), Member<T>("statusView", &T::m_statusView),
         Member<T>("paramView", &T::m_paramView), Member<T>("sdView", &T::m_sdView),
         Member<T>("unitSkillView", &T::m_unitSkillView), Member<T>("standingPictureButton", &T::m_standingPictureButton)});
    // The handler name carries the screen as a prefix, which keeps it apart from methods of the
    // same name on other components.
    Allow<T>("Unit.Npc.OpenStandingPicture", [](T& c, const engine::EventCall&) { c.OpenStandingPicture(); });
  }
  {
    using T = cPresentAcceptPage;
    engine::ComponentRegistry::Register<T>("cPresentAcceptPage",
                                           {Member<T>("content", &T::m_content), Member<T>("parent", &T::m_parent)});
    Allow<T>("Unit.PresentAccept.OnOkButton", [](T& c, const engine::EventCall&) { c.OnOkButton(); });
  }
}

// The status and skill views the window's holders carry.
void RegisterStatusAndSkillViews() {
  {
    using T = cUnitStatusView;
    // The unitParamsView field holds a cUnitParamsView, which RegisterParamViews registers later
    // in the same run. The order between the two does not matter as long as both are done before a
    // template is loaded.
    engine::ComponentRegistry::Register<T>(
        "cUnitStatusView",
        {Member<T>("unitName", &T::m_unitName), Member<T>("attributeIcon", &T::m_attributeIcon),
         Member<T>("rarity", &T::m_rarity), Member<T>("classIcon", &T::m_classIcon), Member<T>("className", &T::m_className),
         Member<T>("level", &T::m_level), Member<T>("nextLevel", &T::m_nextLevel), Member<T>("maxLevel", &T::m_maxLevel),
         Member<T>("nextLevelTitle", &T::m_nextLevelTitle), Member<T>("expBar", &T::m_expBar),
         Member<T>("unitParamsView", &T::m_unitParamsView), Member<T>("maxText", &T::m_maxText)});
  }
  {
    using T = cUnitSubSkillView;
    // The two skill object fields go through Members and not Member, unlike the single fields
    // around them; a new field has to use the form that fits its member's type.
    engine::ComponentRegistry::Register<T>("cUnitSubSkillView",
                                           {Member<T>("level", &T::m_level), Member<T>("textBox", &T::m_textBox),
                                            template_registration::Members<T>("skillDrawObjs", &T::m_skillDrawObjs),
                                            template_registration::Members<T>("skillUnDrawObjs", &T::m_skillUnDrawObjs),
                                            Member<T>("lockImage", &T::m_lockImage), Member<T>("backImage", &T::m_backImage),
                                            Member<T>("button", &T::m_button), Member<T>("lockText", &T::m_lockText)});
    Allow<T>("Unit.SubSkillView.OnDecideButton", [](T& c, const engine::EventCall&) { c.OnDecideButton(); });
  }
  {
    using T = cUnitSkillDialog;
    engine::ComponentRegistry::Register<T>(
        "cUnitSkillDialog",
        {Member<T>("exSkillTextBox", &T::m_exSkillTextBox), Member<T>("parent", &T::m_parent),
         Member<T>("subSkillView", &T::m_subSkillView), Member<T>("exSkillAttention", &T::m_exSkillAttention)});
    // UnitProfileStatus has a method of the same name, registered further down as
    // Profile.Slot.OnExSkillButton, so the two event names must stay distinct.
    Allow<T>("Unit.SkillDialog.OnExSkillButton", [](T& c, const engine::EventCall&) { c.OnExSkillButton(); });
  }
}

// The profile's lent-unit slot: the unit's icon, parameters and EX skill, or the empty button.
void RegisterProfileUnitSlot() {
  using T = UnitProfileStatus;
  engine::ComponentRegistry::Register<T>(
      "UnitProfileStatus", {Member<T>("iconBase", &T::m_iconBase), Member<T>("unitParamView", &T::m_unitParamView),
                            Member<T>("unitSkillView", &T::m_unitSkillView), Member<T>("exSkillButton", &T::m_exSkillButton),
                            Member<T>("emptyButton", &T::m_emptyButton)});
  // Allow also takes a handler without the EventCall, which suits buttons whose argument is not
  // needed.
  Allow<T>("Profile.Slot.OnEmptyButton", [](T& c) { c.OnEmptyButton(); });
  Allow<T>("Profile.Slot.OnShowUnitButton", [](T& c) { c.OnShowUnitButton(); });
  Allow<T>("Profile.Slot.OnExSkillButton", [](T& c) { c.OnExSkillButton(); });
}

}  // namespace

// The single entry point, called by the tests in their setup before a window or dialog is created.
// The helpers do not read each other's results, so their order is free. A new component needs an
// entry in one of them, and a new helper has to be called from here.
void RegisterUnitDetailTemplateTypes() {
  RegisterStatusAndSkillViews();
  RegisterPanelsAndNpc();
  RegisterEquipAndClassChange();
  RegisterDetailWindow();
  RegisterParamViews();
  RegisterProfileUnitSlot();
}
