/*
 * Ties the names written in screen templates to C++ members and button handlers, with one scoped
 * block per component type. A block registers the component under its template name with a list of
 * field entries, most of which point straight at a member. Where a template value can't go
 * directly into one member, the entry is a setter that receives the value and stores it. Two of
 * the popups also allow a named close action, so a button in the template can reach Close.
 */
#include "home/stone/StoneTemplateTypes.h"

#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "home/stone/ExpiredItemListScrollView.h"
#include "home/stone/RightNotation.h"
#include "home/stone/WindowPageExpiredItemViewPopup.h"
#include "home/stone/WindowPageStoneDetailsViewPopup.h"
#include "ui/pages/TemplateRegistration.h"

namespace {

using template_registration::Allow;
using template_registration::Member;

}  // namespace

void RegisterStoneTemplateTypes() {
  {
    using T = RightNotationPopup;
    engine::ComponentRegistry::Register<T>(
        "RightNotationPopup", {Member<T>("titleText", &T::titleText), Member<T>("messageText", &T::messageText)});
  }
  {
    using T = StoneView;
    engine::ComponentRegistry::Register<T>(
        "StoneView", {Member<T>("totalStone", &T::m_totalStone), Member<T>("paidStone", &T::m_paidStone),
                      Member<T>("freeStone", &T::m_freeStone)});
  }
  {
    using T = ExpiredItemListContent;
    engine::ComponentRegistry::Register<T>(
        "ExpiredItemListContent", {Member<T>("itemNameText", &T::m_itemNameText), Member<T>("dateText", &T::m_dateText),
                                   Member<T>("timerText", &T::m_timerText), Member<T>("iconBase", &T::m_iconBase),
                                   Member<T>("numText", &T::m_numText)});
  }
  {
    using T = ExpiredItemListScrollView;
    using F = engine::FieldsOf<T>;
    // The scroll reference and the line count are stored by small setters that get the component
    // and the typed value, while the other four entries give a pointer to the member. The quoted
    // names are the ones templates use, so renaming a C++ member leaves templates valid as long as
    // its string stays.
    engine::ComponentRegistry::Register<T>(
        "ExpiredItemListScrollView",
        {F::Value<engine::Ref<engine::ScrollRect>>("scroll",
                                                   [](T& l, engine::Ref<engine::ScrollRect> v) { l.m_scroll = v; }),
         F::Value<int>("lineMaxNum", [](T& l, int v) { l.m_lineMaxNum = v; }), Member<T>("contentRoot", &T::m_contentRoot),
         Member<T>("contentPrefab", &T::m_contentPrefab), Member<T>("contentPrefabSize", &T::m_contentPrefabSize),
         Member<T>("nullText", &T::m_nullText)});
  }
  {
    using T = WindowPageExpiredItemViewPopup;
    engine::ComponentRegistry::Register<T>(
        "WindowPageExpiredItemViewPopup",
        {Member<T>("canvasController", &T::m_canvasController), Member<T>("textBox", &T::m_textBox),
         Member<T>("text", &T::m_text), Member<T>("expiredItemListScrollView", &T::m_expiredItemListScrollView)});
    // The string is the name under which a template's button refers to this action. The lambda
    // captures nothing and works on the component it is handed, so one registration serves every
    // instance.
    Allow<T>("Home.ExpiredItems.OnCloseButton", [](T& c) { c.Close(); });
  }
  {
    using T = WindowPageStoneDetailsViewPopup;
    using Tab = T::TabToggleButton;
    // The tabs come as three parallel lists: their types, buttons and content roots.
    auto each = [](auto part, auto convert) {
      // The returned setter outlives this block, so it holds the member pointer and the converter
      // by value. The part says which field of a tab entry the list fills.
      return [part, convert](T& c, auto list) {
        // Whichever list arrives first creates the entries and a later one only grows them, so the
        // order of the three doesn't matter. Types {1, 2} make two entries, Details and Expired,
        // and the two buttons then go into those same entries by index. If one list is shorter,
        // the remaining entries keep the default for that part: None or a null reference.
        if (c.m_tabToggleButtons.size() < list.size()) c.m_tabToggleButtons.resize(list.size());
        for (std::size_t i = 0; i < list.size(); ++i) c.m_tabToggleButtons[i].*part = convert(list[i]);
      };
    };
    // Buttons and roots are stored as they come; only the tab types need converting, from int to
    // the enum.
    auto same = [](auto v) { return v; };
    engine::ComponentRegistry::Register<T>(
        "WindowPageStoneDetailsViewPopup",
        {Member<T>("canvasController", &T::m_canvasController), Member<T>("toggleButtonGroup", &T::m_toggleButtonGroup),
         Member<T>("stoneView", &T::m_stoneView), Member<T>("expiredItemListScrollView", &T::m_expiredItemListScrollView),
         engine::FieldsOf<T>::List<int>("tabTypes", each(&Tab::tabType, [](int v) { return static_cast<T::TabType>(v); })),
         engine::FieldsOf<T>::List<engine::Ref<cToggleButton>>("tabButtons", each(&Tab::ToggleButton, same)),
         engine::FieldsOf<T>::List<engine::Ref<engine::Transform>>("tabViewRoots", each(&Tab::TabViewRoot, same))});
    Allow<T>("Home.StoneDetails.OnCloseButton", [](T& c) { c.Close(); });
  }
}
