/*
 * Tells the component registry how to build the growth screens from their templates. For each
 * component type it lists the keys under which a template names the parts and the fields that
 * receive them, then the handler names that buttons may call and the method each one runs. The
 * whole set is registered in one call, which must come before the templates are instantiated.
 * Guards at the top let later calls return without registering anything twice.
 */
#include "unit/growth/UnitGrowthTemplateTypes.h"

#include <exception>
#include <string>

#include "battle/hud/info/TextBox.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateEvent.h"
#include "engine/core/Debug.h"
#include "ui/pages/TemplateRegistration.h"
#include "unit/detail/UnitDetailTemplateTypes.h"
#include "unit/growth/AwakeAbilityDialog.h"
#include "unit/growth/ExSkillChangeDialog.h"
#include "unit/growth/ExSkillDialog.h"
#include "unit/growth/cPopupUnitLevelUp.h"
#include "unit/select/cMenuUnitSelect.h"
#include "unit/status/cUnitLvBuffBonusPopup.h"
#include "unit/status/cUnitSkillView.h"

namespace {

using template_registration::Allow;
using template_registration::AllowWithNumber;
using template_registration::Member;
using template_registration::Members;

// The answer depends on the name alone; T plays no part in the lookup, so the string must be the
// same one that is passed to Register.
template <class T>
bool Known(const char* name) {
  return engine::ComponentRegistry::Find(name) != nullptr;
}

}  // namespace

// The growth types are registered as one batch behind a single test, so a type added below the
// early return is covered by it without a test of its own.
void RegisterUnitGrowthTemplateTypes() {
  // TextBox is tested apart from the batch: if other code has registered it already, it is not
  // registered again, and the growth types below still are.
  if (!Known<TextBox>("TextBox")) {
    using T = TextBox;
    engine::ComponentRegistry::Register<T>("TextBox", {Member<T>("title", &T::m_title), Member<T>("text", &T::m_text)});
  }
  // This popup, the first type registered below, stands for the whole batch. Registering it alone
  // somewhere else would make this return skip all the others.
  if (Known<cUnitLvBuffBonusPopup>("cUnitLvBuffBonusPopup")) return;  // registered already
  // The parameter panels and the level-up rows are the unit detail window's types.
  RegisterUnitDetailTemplateTypes();
  {
    using T = cUnitLvBuffBonusPopup;
    // The string is the key used by the template data and the pointer is the field it fills. The
    // two need not match, as with "itemArea" and m_ItemArea below, so a field can be renamed
    // freely while changing a key means changing the templates too.
    engine::ComponentRegistry::Register<T>("cUnitLvBuffBonusPopup", {Member<T>("orderController", &T::m_orderController),
                                                                     Member<T>("currentParamsView", &T::m_currentParamsView),
                                                                     Member<T>("diffParamsView", &T::m_diffParamsView)});
    // Ties a handler name to a call on the component. The name is plain text shared with the
    // template data, so the compiler does not notice when the two sides differ.
    Allow<T>("Unit.LvBuffBonus.Close", [](T& c) { c.Close(); });
  }
  {
    using T = cUnitSkillView;
    engine::ComponentRegistry::Register<T>(
        "cUnitSkillView",
        {Member<T>("level", &T::m_level), Member<T>("maxLevel", &T::m_maxLevel), Member<T>("textBox", &T::m_textBox),
         Member<T>("firstCoolTimeText", &T::m_firstCoolTimeText), Member<T>("coolTimeText", &T::m_coolTimeText)});
  }
  {
    using T = cPopupUnitLevelUp;
    // Member fills a single reference and Members a list of them, such as the canvases and the
    // icon effects.
    engine::ComponentRegistry::Register<T>(
        "cPopupUnitLevelUp",
        {Member<T>("baseCanvas", &T::m_baseCanvas), Member<T>("unitLevelUpParamsView", &T::m_unitLevelUpParamsView),
         Members<T>("uiCanvasList", &T::uiCanvasList), Member<T>("itemArea", &T::m_ItemArea),
         Member<T>("levelUpItemOriginal", &T::m_levelUpItemOriginal), Member<T>("decideButton", &T::m_decideButton),
         Member<T>("resetButton", &T::m_resetButton), Member<T>("autoSelectButton", &T::m_autoSelectButton),
         Member<T>("levelUpAnimation", &T::m_levelUpAnimation), Members<T>("itemIconEffects", &T::m_itemIconEffects)});
    Allow<T>("Unit.LevelUp.AutoButton", [](T& c) { c.AutoButton(); });
    Allow<T>("Unit.LevelUp.OnResetUsingMaterials", [](T& c) { c.OnResetUsingMaterials(); });
    Allow<T>("Unit.LevelUp.OnDecideButton", [](T& c) { c.OnDecideButton(); });
    Allow<T>("Unit.LevelUp.Close", [](T& c) { c.Close(); });
  }
  {
    using T = AwakeAbilityDialog;
    engine::ComponentRegistry::Register<T>(
        "AwakeAbilityDialog",
        {Members<T>("abilityButtonList", &T::m_abilityButtonList), Member<T>("cost", &T::m_cost),
         Member<T>("resetButton", &T::m_ResetButton), Member<T>("compCover", &T::m_CompCover),
         Member<T>("compText", &T::m_compText), Member<T>("toast", &T::m_toast),
         Member<T>("awakeItemRoot", &T::m_awakeItemRoot), Member<T>("awakeItemUseButton", &T::m_awakeItemUseButton),
         Member<T>("awakeItemNameText", &T::m_awakeItemNameText),
         Member<T>("awakeItemPossNumOnText", &T::m_awakeItemPossNumOnText),
         Member<T>("awakeItemPossNumOffText", &T::m_awakeItemPossNumOffText),
         Member<T>("awakeItemCostText", &T::m_awakeItemCostText)});
    Allow<T>("Unit.Awake.OnCloseButton", [](T& c) { c.OnCloseButton(); });
    Allow<T>("Unit.Awake.OnResetButton", [](T& c) { c.OnResetButton(); });
    Allow<T>("Unit.Awake.OnUnitAwakeItemUse", [](T& c) { c.OnUnitAwakeItemUse(); });
  }
  {
    using T = ExSkillChangeView;
    using V = ExSkillChangeView::SkillView;
    // Makes the setter for one part of a slot. The template gives three parallel lists, but the
    // view keeps one SkillView per slot, so each setter writes its own part into entry i and
    // leaves the other parts alone.
    auto each = [](auto part) {
      return [part](T& c, auto list) {
        // The array only ever grows, so the lists may arrive in any order and differ in length.
        // With three views and two lock buttons there are three entries, and the third keeps its
        // default lock button.
        if (c.skillViews.size() < list.size()) c.skillViews.resize(list.size(), V{});
        for (std::size_t i = 0; i < list.size(); ++i) c.skillViews[i].*part = list[i];
      };
    };
    // List with a custom setter is used because the targets lie inside the SkillView entries and
    // not directly on the component, where Members could reach them.
    engine::ComponentRegistry::Register<T>(
        "ExSkillChangeView",
        {engine::FieldsOf<T>::List<engine::Ref<cUnitSkillView>>("views", each(&V::view)),
         engine::FieldsOf<T>::List<engine::Ref<engine::Button>>("lockButtons", each(&V::lockButton)),
         engine::FieldsOf<T>::List<engine::Ref<engine::Image>>("selectedImages", each(&V::selectedImage))});
    // These two handlers also take a number, the index of the slot, so one handler name serves the
    // buttons of every slot.
    AllowWithNumber<T>("Unit.ExSkillChange.OnSelectButton", [](T& c, int index) { c.OnSelectButton(index); });
    AllowWithNumber<T>("Unit.ExSkillChange.OnLockButton", [](T& c, int index) { c.OnLockButton(index); });
    Allow<T>("Unit.ExSkillChange.OnChangeButton", [](T& c) { c.OnChangeButton(); });
  }
  {
    using T = ExSkillDialog;
    engine::ComponentRegistry::Register<T>(
        "ExSkillDialog",
        {Member<T>("window", &T::m_window), Member<T>("nowLevel", &T::m_nowLevel), Member<T>("nextLevel", &T::m_nextLevel),
         Member<T>("levelArrow", &T::m_levelArrow), Member<T>("text", &T::m_text),
         Member<T>("confirmText", &T::m_confirmText), Member<T>("skillNameText", &T::m_skillNameText),
         Member<T>("parent", &T::m_parent), Member<T>("icon", &T::m_icon), Member<T>("decideButton", &T::m_decideButton),
         Member<T>("enhanceTag", &T::m_enhanceTag), Member<T>("firstCoolTimeText", &T::m_firstCoolTimeText),
         Member<T>("coolTimeText", &T::m_coolTimeText), Member<T>("skillChangeView", &T::m_skillChangeView),
         Member<T>("fastToast", &T::m_fastToast), Members<T>("levelupAnimators", &T::m_LevelupAnimators)});
    Allow<T>("Unit.ExSkill.OnReinButton", [](T& c) { c.OnReinButton(); });
    Allow<T>("Unit.ExSkill.Close", [](T& c) { c.Close(); });
  }
  {
    using T = ExSkillChangeDialog;
    engine::ComponentRegistry::Register<T>(
        "ExSkillChangeDialog", {Member<T>("skillChangeView", &T::skillChangeView), Member<T>("fastToast", &T::fastToast)});
    Allow<T>("Unit.ExSkillChangeDialog.Close", [](T& c) { c.Close(); });
  }
  {
    using T = cMenuUnitSelect;
    // The unit selection menu belongs to the same batch, though its handler name starts with
    // "Menu." and not with "Unit." like the others.
    engine::ComponentRegistry::Register<T>(
        "cMenuUnitSelect", {Member<T>("canvas", &T::m_canvas), Member<T>("unitScrollView", &T::m_unitScrollView),
                            Member<T>("titleText", &T::m_titleText)});
    Allow<T>("Menu.UnitSelect.OnDecideButton", [](T& c) { c.OnDecideButton(); });
  }
}
