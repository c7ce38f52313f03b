/*
 * Ties string names to three components, so that a screen template can set their fields and its
 * buttons can call their methods. Fields are bound in three ways: through setter calls, through a
 * pointer to a member, or through a local helper for values that sit inside a nested part. Button
 * handlers are listed separately by event name. Nothing here creates a component or reads a
 * template.
 */
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "home/other/ItemUseDetail.h"
#include "home/other/OtherItemPage.h"
#include "home/other/OtherStateController.h"
#include "ui/pages/TemplateRegistration.h"

namespace {

using template_registration::Allow;
using template_registration::Member;
using template_registration::Members;

// A field of a part held by value inside the component.
template <class T, class Part, class V>
engine::FieldSpec OtherPartField(const char* name, Part T::*part, V Part::*member) {
  // Both member pointers are captured by value, so the setter stays valid after this function
  // returns. For "slider" it writes c.m_itemUseSlider.m_slider: the first pointer picks the part,
  // the second the field in it. V is deduced from the field's declaration, so a changed field type
  // changes the expected value type with it.
  return engine::FieldsOf<T>::template Value<V>(name, [part, member](T& c, V v) { (c.*part).*member = std::move(v); });
}

}  // namespace

// Each block has its own scope because the short aliases are declared again with another meaning
// in the next one.
void RegisterOtherMenuTemplateTypes() {
  {
    using T = OtherStateController;
    using F = engine::FieldsOf<T>;
    // These two integers go through the setters instead of a member pointer, so whatever the
    // setters do also happens for template values.
    engine::ComponentRegistry::Register<T>("OtherStateController",
                                           {F::Value<int>("headerType", [](T& c, int v) { c.SetHeaderType(v); }),
                                            F::Value<int>("bgmId", [](T& c, int v) { c.SetBgmId(v); })});
  }
  {
    using T = OtherItemPage;
    // The quoted names are the keys that template data has to match letter for letter, "unitViwer"
    // included. Renaming a C++ member leaves templates alone; renaming a key does not.
    engine::ComponentRegistry::Register<T>(
        "OtherItemPage",
        {Member<T>("unitViwer", &T::m_unitViwer), Member<T>("tab", &T::m_tab), Member<T>("scroll", &T::m_scroll),
         Member<T>("iconSize", &T::m_iconSize), Member<T>("attachAbilityScroll", &T::m_attachAbilityScroll),
         Member<T>("attachAbilityContent", &T::m_attachAbilityContent),
         Members<T>("dontDispItemRids", &T::m_dontDispItemRids), Member<T>("sortFilterObject", &T::m_sortFilterObject),
         Member<T>("itemScrollNullText", &T::m_itemScrollNullText),
         Member<T>("subSkillScrollNullText", &T::m_subSkillScrollNullText),
         Member<T>("itemButtonBadge", &T::m_itemButtonBadge)});
  }
  {
    using T = ItemUseDetail;
    using D = T::ItemDetail;
    using S = T::ItemUseSlider;
    using R = T::ItemUseResultView;
    // The keys form one flat list although their targets lie in the component itself and in three
    // nested parts. A new field therefore needs a key that differs from those of the other parts
    // too.
    engine::ComponentRegistry::Register<T>(
        "ItemUseDetail", {Member<T>("baseCanvas", &T::m_baseCanvas), OtherPartField<T>("icon", &T::m_itemDetail, &D::m_icon),
                          OtherPartField<T>("itemNameText", &T::m_itemDetail, &D::m_itemNameText),
                          OtherPartField<T>("itemPossNumText", &T::m_itemDetail, &D::m_itemPossNumText),
                          OtherPartField<T>("itemDescriptionText", &T::m_itemDetail, &D::m_itemDescriptionText),
                          OtherPartField<T>("slider", &T::m_itemUseSlider, &S::m_slider),
                          OtherPartField<T>("itemUseNumText", &T::m_itemUseSlider, &S::m_itemUseNumText),
                          OtherPartField<T>("itemUseLimitNumText", &T::m_itemUseSlider, &S::m_itemUseLimitNumText),
                          OtherPartField<T>("sliderPlusButton", &T::m_itemUseSlider, &S::m_sliderPlusButton),
                          OtherPartField<T>("sliderMinusButton", &T::m_itemUseSlider, &S::m_sliderMinusButton),
                          OtherPartField<T>("beforeItemUseNum", &T::m_itemUseResultView, &R::m_beforeItemUseNum),
                          OtherPartField<T>("afterItemUseNum", &T::m_itemUseResultView, &R::m_afterItemUseNum),
                          Member<T>("fastToast", &T::m_fastToast), Member<T>("titleText", &T::m_titleText),
                          Member<T>("windowText", &T::m_windowText), Member<T>("useButtonText", &T::m_useButtonText)});
    Allow<T>("Common.ItemUse.OnUseButton", [](T& c) { c.OnUseButton(); });
    // Plus and minus share one method and differ only in the sign of the step.
    Allow<T>("Common.ItemUse.OnPlusButton", [](T& c) { c.OnSliderAdd(1); });
    Allow<T>("Common.ItemUse.OnMinusButton", [](T& c) { c.OnSliderAdd(-1); });
    Allow<T>("Common.ItemUse.OnCloseButton", [](T& c) { c.Close(); });
  }
}
