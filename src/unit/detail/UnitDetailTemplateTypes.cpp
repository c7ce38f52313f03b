#include "unit/detail/UnitDetailTemplateTypes.h"

#include <exception>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateEvent.h"
#include "engine/core/Debug.h"
#include "unit/detail/HomeWindowPageUnitDetailRework.h"
#include "unit/detail/cLevelUpItemView.h"
#include "unit/detail/cUnitClassChange.h"
#include "unit/detail/cUnitEquipIcon.h"
#include "unit/detail/cUnitParamsView.h"

namespace {

template <class T, class V, class Owner>
engine::FieldSpec Member(const char* name, V Owner::*member) {
  return engine::FieldsOf<T>::template Value<V>(name, [member](T& c, V v) { c.*member = std::move(v); });
}

// The component at or above the sender, else the template copy's own.
template <class T>
engine::Ref<T> Find(const engine::EventCall& call) {
  if (call.sender != nullptr) {
    if (auto up = call.sender->template GetComponentInParent<T>(true)) return up;
  }
  if (call.root == nullptr) return nullptr;
  auto own = call.root->template GetComponent<T>();
  return own != nullptr ? own : call.root->template GetComponentInChildren<T>(true);
}

template <class T, class F>
void Allow(const char* name, F f) {
  engine::TemplateHandlers::Allow(name, [f](const engine::EventCall& call) {
    if (auto c = Find<T>(call)) f(*c, call);
  });
}

int IntArgument(const engine::EventCall& call) {
  try {
    return std::stoi(call.argument);
  } catch (const std::exception&) {
    engine::Debug::LogError("unit detail: the button argument \"" + call.argument + "\" is not a number");
    return 0;
  }
}

void RegisterDetailWindow() {
  using T = HomeWindowPageUnitDetailRework;
  engine::ComponentRegistry::Register<T>(
      "HomeWindowPageUnitDetailRework",
      {Member<T>("animation", &T::m_animation), Member<T>("uiRoot", &T::m_uiRoot),
       Member<T>("showButton", &T::m_showButton), Member<T>("hideButton", &T::m_hideButton),
       Member<T>("shiftButtons", &T::m_shiftButtons), Member<T>("unitStandingPicture", &T::m_unitStandingPicture),
       Member<T>("unitStatusDialog", &T::m_unitStatusDialog), Member<T>("unitSkillDialog", &T::m_unitSkillDialog),
       Member<T>("botButtonRoot", &T::m_botButtonRoot), Member<T>("equipNum", &T::EquipNum),
       Member<T>("awakingNum", &T::AwakingNum), Member<T>("fastToast", &T::m_fastToast),
       Member<T>("equipButton", &T::m_equipButton), Member<T>("levelUpButton", &T::m_levelUpButton),
       Member<T>("skinChange", &T::m_SkinChange), Member<T>("unitDetailBg", &T::m_UnitDetailBg),
       Member<T>("levelToggleGroup", &T::m_levelToggleGroup),
       Member<T>("uniqueWeaponNameView", &T::m_uniqueWeaponNameView),
       Member<T>("uniqueWeaponNotCreated", &T::m_uniqueWeaponNotCreated),
       Member<T>("uniqueWeaponButton", &T::m_uniqueWeaponButton),
       Member<T>("lvBuffBonusButton", &T::m_lvBuffBonusButton),
       Member<T>("gachaLatentAwakeningButton", &T::m_gachaLatentAwakeningButton)});
  Allow<T>("Unit.Detail.OnShiftButton", [](T& c, const engine::EventCall& call) { c.OnShiftButton(IntArgument(call)); });
  Allow<T>("Unit.Detail.OnLevelUpButton", [](T& c, const engine::EventCall&) { c.OnLevelUpButton(); });
  Allow<T>("Unit.Detail.OnEquipButton", [](T& c, const engine::EventCall&) { c.OnEquipButton(); });
  Allow<T>("Unit.Detail.OnLatentAwakeningButton", [](T& c, const engine::EventCall&) { c.OnLatentAwakeningButton(); });
  Allow<T>("Unit.Detail.OnUniqueWeaponButton", [](T& c, const engine::EventCall&) { c.OnUniqueWeaponButton(); });
  Allow<T>("Unit.Detail.OnLvBuffBonusButton", [](T& c, const engine::EventCall&) { c.OnLvBuffBonusButton(); });
  Allow<T>("Unit.Detail.OpenChangeSkin", [](T& c, const engine::EventCall&) { c.OpenChangeSkin(); });
}

void RegisterParamViews() {
  {
    using T = cUnitParamsView;
    engine::ComponentRegistry::Register<T>(
        "cUnitParamsView",
        {Member<T>("hp", &T::m_hp), Member<T>("blockNum", &T::m_blockNum), Member<T>("atk", &T::m_atk),
         Member<T>("range", &T::m_range), Member<T>("def", &T::m_def), Member<T>("attackSpeed", &T::m_attackSpeed),
         Member<T>("resist", &T::m_resist), Member<T>("cost", &T::m_cost), Member<T>("critical", &T::m_critical),
         Member<T>("criticalRate", &T::m_criticalRate)});
  }
  {
    using T = cLevelUpItemView;
    engine::ComponentRegistry::Register<T>(
        "cLevelUpItemView",
        {Member<T>("useNumRoot", &T::m_useNumRoot), Member<T>("useNumText", &T::m_useNumText),
         Member<T>("possNumText", &T::m_possNumText), Member<T>("icon", &T::cIcon),
         Member<T>("addButton", &T::m_addButton), Member<T>("maxButton", &T::m_maxButton)});
    Allow<T>("Unit.LevelUpItem.OnAddUseNum", [](T& c, const engine::EventCall& call) { c.OnAddUseNum(IntArgument(call)); });
    Allow<T>("Unit.LevelUpItem.OnMaxUse", [](T& c, const engine::EventCall&) { c.OnMaxUse(); });
  }
}

void RegisterEquipAndClassChange() {
  {
    using T = cUnitEquipIcon;
    engine::ComponentRegistry::Register<T>("cUnitEquipIcon",
                                           {Member<T>("iconBase", &T::m_iconBase), Member<T>("canGetImage", &T::m_canGetImage),
                                            Member<T>("canEquipImage", &T::m_canEquipImage)});
    Allow<T>("Unit.EquipIcon.OnIconButton", [](T& c, const engine::EventCall&) { c.OnIconButton(); });
  }
  {
    using T = cUnitClassChange;
    engine::ComponentRegistry::Register<T>(
        "cUnitClassChange",
        {Member<T>("baseCanvas", &T::m_baseCanvas), Member<T>("beforeMaxLevel", &T::m_beforeMaxLevel),
         Member<T>("afterMaxLevel", &T::m_afterMaxLevel), Member<T>("classText", &T::m_classText),
         Member<T>("costAmountText", &T::m_costAmountText), Member<T>("classChangeButton", &T::m_classChangeButton)});
    Allow<T>("Unit.ClassChange.OnRunClassChange", [](T& c, const engine::EventCall&) { c.OnRunClassChange(); });
  }
}

}  // namespace

void RegisterUnitDetailTemplateTypes() {
  RegisterEquipAndClassChange();
  RegisterDetailWindow();
  RegisterParamViews();
}
