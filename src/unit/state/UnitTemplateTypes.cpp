/*
 * Tells the ComponentRegistry how to fill the Unit and Deck screens' components from templates.
 * Each registration pairs a type name with a list of fields, and each field pairs a name with a
 * small setter that writes the value into the component. The pages rely on these fields being set:
 * the deck list page, for one, has no team screen to set up without m_deckView. Registration has
 * to come before the templates that use these types are loaded.
 */
#include "unit/state/UnitTemplateTypes.h"

#include "deck/copy/cDeckViewNotPossUnitPopup.h"
#include "deck/support/BomStaticBuffView.h"
#include "engine/assets/ComponentRegistry.h"
#include "unit/box/cUnitStatePageUnitSelect.h"
#include "unit/state/UnitStateController.h"
#include "unit/state/cUnitStatePageDeckList.h"
#include "unit/support/BomTemplateTypes.h"

// Also registers the support-unit types, so a caller needs no separate call for the panel inside
// the unit box.
void RegisterUnitTemplateTypes() {
  // The unit box's support-unit panel.
  RegisterBomTemplateTypes();
  using C = engine::FieldsOf<UnitStateController>;
  // These two values go through the controller's setter methods, and their field names carry no m_
  // prefix, unlike the others below.
  engine::ComponentRegistry::Register<UnitStateController>(
      "UnitStateController", {C::Value<int>("headerType", [](UnitStateController& c, int v) { c.SetHeaderType(v); }),
                              C::Value<int>("bgmId", [](UnitStateController& c, int v) { c.SetBgmId(v); })});
  using S = cUnitStatePageUnitSelect;
  using P = engine::FieldsOf<S>;
  using Obj = engine::Ref<engine::GameObject>;
  using Grid = engine::Ref<HomeSummonIconController>;
  // The strings are looked up as text, so the compiler does not check them against the members.
  // Renaming a member needs no change to its string, but changing a string breaks the link to
  // templates that use it. The seven object fields share one setter shape, as do the four grids,
  // so a setter that writes the wrong member of the same type still compiles.
  engine::ComponentRegistry::Register<S>(
      "cUnitStatePageUnitSelect",
      {P::Value<Obj>("m_detailRoot", [](S& c, Obj v) { c.m_detailRoot = v; }),
       P::Value<Obj>("m_unitStatusRoot", [](S& c, Obj v) { c.m_unitStatusRoot = v; }),
       P::Value<Obj>("m_bomStatusRoot", [](S& c, Obj v) { c.m_bomStatusRoot = v; }),
       P::Value<Obj>("m_uniqueWeaponStatusRoot", [](S& c, Obj v) { c.m_uniqueWeaponStatusRoot = v; }),
       P::Value<Obj>("m_uniqueWeaponLockedLabel", [](S& c, Obj v) { c.m_uniqueWeaponLockedLabel = v; }),
       P::Value<Obj>("m_noRecipeLabel", [](S& c, Obj v) { c.m_noRecipeLabel = v; }),
       P::Value<Obj>("m_standingPicture", [](S& c, Obj v) { c.m_standingPicture = v; }),
       P::Value<Grid>("m_unitScrollView", [](S& c, Grid v) { c.m_unitScrollView = v; }),
       P::Value<Grid>("m_bomScrollView", [](S& c, Grid v) { c.m_bomScrollView = v; }),
       P::Value<Grid>("m_uniqueWeaponScrollView", [](S& c, Grid v) { c.m_uniqueWeaponScrollView = v; }),
       P::Value<Grid>("m_subSkillRecipeScrollView", [](S& c, Grid v) { c.m_subSkillRecipeScrollView = v; }),
       P::Value<engine::Ref<cToggleButtonGroup>>("m_tabGroup",
                                                 [](S& c, engine::Ref<cToggleButtonGroup> v) { c.m_tabGroup = v; }),
       P::Value<engine::Ref<BomStatusView>>("m_bomStatusView",
                                            [](S& c, engine::Ref<BomStatusView> v) { c.m_bomStatusView = v; }),
       P::Value<engine::Ref<UniqueWeaponCreateView>>(
           "m_uniqueWeaponCreateView",
           [](S& c, engine::Ref<UniqueWeaponCreateView> v) { c.m_uniqueWeaponCreateView = v; })});
  using D = engine::FieldsOf<cUnitStatePageDeckList>;
  // The inherited m_iconController is not listed. This page's DoSetup returns no grid info, so the
  // base does not wire a grid for it. If m_deckView stays unset, DoSetup logs an error and the
  // page has no team screen.
  engine::ComponentRegistry::Register<cUnitStatePageDeckList>(
      "cUnitStatePageDeckList",
      {D::Value<engine::Ref<HomeDeckViewController>>(
          "m_deckView", [](cUnitStatePageDeckList& c, engine::Ref<HomeDeckViewController> v) { c.m_deckView = v; })});
  using N = engine::FieldsOf<cDeckViewNotPossUnitPopup>;
  // The popup gets a UnitIcon component here, not a bare GameObject as in the Obj fields above.
  engine::ComponentRegistry::Register<cDeckViewNotPossUnitPopup>(
      "cDeckViewNotPossUnitPopup",
      {N::Value<engine::Ref<UnitIcon>>("m_originIcon",
                                       [](cDeckViewNotPossUnitPopup& c, engine::Ref<UnitIcon> v) { c.m_originIcon = v; })});
  using B = engine::FieldsOf<BomStaticBuffView>;
  using T = engine::Ref<engine::Text>;
  // All four fields are engine::Text references; the alias T just above is used again for the
  // level view below.
  engine::ComponentRegistry::Register<BomStaticBuffView>(
      "BomStaticBuffView", {B::Value<T>("m_possNumText", [](BomStaticBuffView& c, T v) { c.m_possNumText = v; }),
                            B::Value<T>("m_possAbilityText", [](BomStaticBuffView& c, T v) { c.m_possAbilityText = v; }),
                            B::Value<T>("m_levelText", [](BomStaticBuffView& c, T v) { c.m_levelText = v; }),
                            B::Value<T>("m_levelAbilityText", [](BomStaticBuffView& c, T v) { c.m_levelAbilityText = v; })});
  using L = engine::FieldsOf<BomStaticBuffLevelView>;
  using V = BomStaticBuffLevelView;
  // Some names differ only by their ending and bind different types: m_levelTextObj takes a
  // GameObject, m_levelText an engine::Text. The alias in the setter has to fit the one in Value,
  // so Obj and T must be changed together.
  engine::ComponentRegistry::Register<V>(
      "BomStaticBuffLevelView",
      {L::Value<Obj>("m_possNumTextObj", [](V& c, Obj v) { c.m_possNumTextObj = v; }),
       L::Value<Obj>("m_levelTextObj", [](V& c, Obj v) { c.m_levelTextObj = v; }),
       L::Value<T>("m_possNumText", [](V& c, T v) { c.m_possNumText = v; }),
       L::Value<T>("m_possAbilityText", [](V& c, T v) { c.m_possAbilityText = v; }),
       L::Value<Obj>("m_possMaxLevelTextObj", [](V& c, Obj v) { c.m_possMaxLevelTextObj = v; }),
       L::Value<T>("m_levelText", [](V& c, T v) { c.m_levelText = v; }),
       L::Value<T>("m_totalLevelText", [](V& c, T v) { c.m_totalLevelText = v; }),
       L::Value<T>("m_levelAbilityText", [](V& c, T v) { c.m_levelAbilityText = v; }),
       L::Value<Obj>("m_levelMaxLevelTextObj", [](V& c, Obj v) { c.m_levelMaxLevelTextObj = v; })});
}
