/*
 * Registers page, popup and filter components with ComponentRegistry so a template can name them
 * and fill their fields, and lists in TemplateHandlers the functions a template's buttons may
 * call. For a page type, a vector of FieldSpec is built, starting with the fields common to pages,
 * and is then moved into the registry under a name. When a bound button is pressed, its handler
 * looks up the component from the call's root or sender and calls one function on it, or does
 * nothing if none is found. RegisterUiPageTemplateTypes is the entry point and also runs the
 * registration functions of the types that pages are built from.
 */
#include "ui/pages/UiPageTemplateTypes.h"

#include "engine/anim/AnimTemplateTypes.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateEvent.h"
#include "engine/tween/TweenTemplateTypes.h"
#include "engine/ui/UiTemplateTypes.h"
#include "engine/video/VideoTemplateTypes.h"
#include "foundation/screen/CanvasOrderController.h"
#include "foundation/widgets/WidgetTemplateTypes.h"
#include "foundation/widgets/buttons/cToggleButton.h"
#include "foundation/widgets/buttons/cToggleButtonGroup.h"
#include "foundation/widgets/views/ScrollAlpha.h"
#include "ui/dialogs/GalleryTemplateTypes.h"
#include "ui/dialogs/MovieLinkConfirmDialog.h"
#include "ui/dialogs/MovieLinkTemplateTypes.h"
#include "ui/dialogs/UseTermsConfirmationPopup.h"
#include "ui/dialogs/UseTermsPopup.h"
#include "ui/dialogs/WindowChangeSkinPopup.h"
#include "ui/dialogs/WindowCheckStonePage.h"
#include "ui/dialogs/WindowConnectionErrorPopupPage.h"
#include "ui/dialogs/WindowFollowMessagePopup.h"
#include "ui/dialogs/WindowItemUsePopup.h"
#include "ui/dialogs/WindowLongTextViewPage.h"
#include "ui/dialogs/WindowMaintenancePopup.h"
#include "ui/dialogs/WindowMessagePopup.h"
#include "ui/dialogs/WindowMovieLinkPopup.h"
#include "ui/dialogs/WindowPlayerRankupPage.h"
#include "ui/dialogs/WindowSimpleDetailPage.h"
#include "ui/filters/HomeSummonIconController.h"
#include "ui/filters/WindowPageFilter.h"
#include "ui/filters/cSortFilterMenu.h"
#include "ui/icons/IconTemplateTypes.h"
#include "ui/input/InputTrigger.h"
#include "ui/input/InputTriggerHandler.h"
#include "ui/input/PointerDragHandler.h"
#include "ui/lists/ListTemplateTypes.h"
#include "ui/lists/cPoolingScroll.h"
#include "ui/pages/DrawMovie.h"
#include "ui/pages/HeaderTitle.h"
#include "ui/pages/MotionObject.h"
#include "ui/pages/WindowCreatePage.h"
#include "ui/pages/WindowPageHelp.h"
#include "ui/pages/WindowPageObjectData.h"
#include "ui/pages/WindowPopupPage.h"
#include "ui/pages/cWindowPageIncrementCount.h"
#include "ui/scroll/ExpandScrollRect.h"
#include "ui/scroll/ScrollTemplateTypes.h"
#include "ui/widgets/UiWidgetsTemplateTypes.h"

namespace {

// Both motion fields of MotionObject are given this list, so a new FadeInOutMotion value is not
// passed to them until it is added here. The vector is filled during static initialization, so
// RegisterUiPageTemplateTypes must not be called from another source file's static initializer,
// where the list could still be empty.
const std::vector<FadeInOutMotion> kMotions = {FadeInOutMotion::None,
                                               FadeInOutMotion::PopUp_ScaleIn,
                                               FadeInOutMotion::PopUp_ScaleOut,
                                               FadeInOutMotion::Scene_LeftIn_Center,
                                               FadeInOutMotion::Scene_LeftOut_Center,
                                               FadeInOutMotion::Scene_RightIn_Center,
                                               FadeInOutMotion::Scene_RightOut_Center,
                                               FadeInOutMotion::Scene_FadeOut_Center,
                                               FadeInOutMotion::Scene_FadeIn_Center};

// Appends the three fields shared by the page types and leaves what is already in the vector
// alone. T must offer all three setters, or the instantiation does not compile. The keys are part
// of the template format: renaming one here means changing the templates that set it.
template <class T>
void AddPageFields(std::vector<engine::FieldSpec>& fields) {
  using F = engine::FieldsOf<T>;
  fields.push_back(F::template Value<int>("headerCustomId", &T::SetHeaderCustomId));
  fields.push_back(F::template Value<std::string>("helpId", &T::SetHelpId));
  fields.push_back(F::template List<engine::Ref<WindowPageObjectData>>("childMotionContents", &T::SetChildMotionContents));
}

// Finds the page a template event belongs to. A T on the root object itself wins over one further
// down, and the children are searched only when the root has none. The result is null when the
// call has no root or no T is found, so callers test it before use.
template <class T>
engine::Ref<T> PageOf(const engine::EventCall& call) {
  if (call.root == nullptr) return nullptr;
  auto page = call.root->GetComponent<T>();
  if (page == nullptr) page = call.root->GetComponentInChildren<T>(true);
  return page;
}

// A handler that calls a page's own button function.
template <class T>
void AllowButton(const std::string& name, void (T::*fn)()) {
  // The prefix is added here, so callers pass the name without it: "Filter.OnDecide" is bound in a
  // template as "Page.Filter.OnDecide". The member pointer is captured by value because the
  // handler runs long after this call has returned. A press that finds no T is ignored.
  engine::TemplateHandlers::Allow("Page." + name, [fn](const engine::EventCall& call) {
    if (auto page = PageOf<T>(call)) ((*page).*fn)();
  });
}

// Registers a popup whose texts are set through setters, in one call: page fields, then the texts,
// then the buttons if T has them. Note that "title" takes the title's GameObject while "titleText"
// takes the Text label.
template <class T>
void RegisterPopupTexts(const char* name) {
  using F = engine::FieldsOf<T>;
  std::vector<engine::FieldSpec> fields;
  AddPageFields<T>(fields);
  fields.push_back(F::template Value<engine::Ref<engine::Text>>("text", &T::SetTextLabel));
  fields.push_back(F::template Value<engine::Ref<engine::GameObject>>("title", &T::SetTitleObject));
  fields.push_back(F::template Value<engine::Ref<engine::Text>>("titleText", &T::SetTitleLabel));
  // Decided at compile time: a T without SetButtons gets neither of the two fields, and the lines
  // inside are not compiled for it. Only SetButtons is tested, so a T that has it must have
  // SetButtonLayouts as well.
  if constexpr (requires(T & t) { t.SetButtons(std::vector<engine::Ref<engine::Button>>{}); }) {
    fields.push_back(F::template List<engine::Ref<engine::Button>>("buttons", &T::SetButtons));
    fields.push_back(F::template List<int>("buttonLayouts", &T::SetButtonLayouts));
  }
  engine::ComponentRegistry::Register<T>(name, std::move(fields));
}

// Adds the three page fields and twelve more for the message popup's texts, buttons and canvas
// controller. The setters take T& and name the member directly, so they are built for the type
// being registered even when the member is declared in a base class of T. SetMember would deduce
// that base class instead.
template <class T>
void AddMessagePopupFields(std::vector<engine::FieldSpec>& fields) {
  using F = engine::FieldsOf<T>;
  AddPageFields<T>(fields);
  fields.push_back(F::template Value<engine::Ref<engine::Text>>(
      "titleText", [](T& p, engine::Ref<engine::Text> v) { p.m_titleText = v; }));
  fields.push_back(F::template Value<engine::Ref<engine::Text>>(
      "messageText", [](T& p, engine::Ref<engine::Text> v) { p.m_messageText = v; }));
  fields.push_back(F::template Value<engine::Ref<engine::Button>>(
      "yesButton", [](T& p, engine::Ref<engine::Button> v) { p.m_yesButton = v; }));
  fields.push_back(F::template Value<engine::Ref<engine::Button>>(
      "noButton", [](T& p, engine::Ref<engine::Button> v) { p.m_noButton = v; }));
  fields.push_back(F::template Value<engine::Ref<engine::Button>>(
      "okButton", [](T& p, engine::Ref<engine::Button> v) { p.m_okButton = v; }));
  fields.push_back(F::template Value<engine::Ref<engine::Button>>(
      "centerButton", [](T& p, engine::Ref<engine::Button> v) { p.m_centerButton = v; }));
  fields.push_back(F::template Value<engine::Ref<engine::Button>>(
      "closeButton", [](T& p, engine::Ref<engine::Button> v) { p.m_closeButton = v; }));
  fields.push_back(
      F::template Value<engine::Ref<engine::Text>>("yesText", [](T& p, engine::Ref<engine::Text> v) { p.m_yesText = v; }));
  fields.push_back(
      F::template Value<engine::Ref<engine::Text>>("noText", [](T& p, engine::Ref<engine::Text> v) { p.m_noText = v; }));
  fields.push_back(
      F::template Value<engine::Ref<engine::Text>>("okText", [](T& p, engine::Ref<engine::Text> v) { p.m_okText = v; }));
  fields.push_back(F::template Value<engine::Ref<engine::Text>>(
      "centerText", [](T& p, engine::Ref<engine::Text> v) { p.m_centerText = v; }));
  fields.push_back(F::template Value<engine::Ref<CanvasOrderController>>(
      "canvasOrderController", [](T& p, engine::Ref<CanvasOrderController> v) { p.m_canvasOrderController = v; }));
}

// Adds a field that stores a reference straight into a data member. T and V are both deduced from
// the member pointer, so no template arguments are written at the call. For a member inherited
// from a base, the pointer's class is the base, and the setter would then be built for the base
// and not for the type being registered. The pointer is captured by value because the setter
// outlives this call.
template <class T, class V>
void SetMember(std::vector<engine::FieldSpec>& fields, const char* name, engine::Ref<V> T::*member) {
  fields.push_back(
      engine::FieldsOf<T>::template Value<engine::Ref<V>>(name, [member](T& p, engine::Ref<V> v) { p.*member = v; }));
}

// The filter and sort dialog, the bar that opens it and the icon grid the bar sits on.
void RegisterFilterTypes() {
  {
    using T = WindowPageFilter;
    std::vector<engine::FieldSpec> fields;
    AddPageFields<T>(fields);
    SetMember(fields, "canvasController", &T::m_canvasController);
    SetMember(fields, "categoryTextOrigin", &T::m_categoryTextOrigin);
    SetMember(fields, "toggleFilterButtonOrigin", &T::m_toggleFilterButtonOrigin);
    SetMember(fields, "toggleSortButtonOrigin", &T::m_toggleSortButtonOrigin);
    SetMember(fields, "priorSortOrigin", &T::m_priorSortOrigin);
    SetMember(fields, "filterButtonGroupOrigin", &T::m_filterButtonGroupOrigin);
    SetMember(fields, "sortButtonGroup", &T::m_sortButtonGroup);
    SetMember(fields, "filterParent", &T::m_filterParent);
    SetMember(fields, "sortParent", &T::m_sortParent);
    SetMember(fields, "categoryButtonGroup", &T::m_categoryButtonGroup);
    SetMember(fields, "orderByButtonGroup", &T::m_orderByButtonGroup);
    SetMember(fields, "scrollRect", &T::m_scrollRect);
    // Moving hands the list over to the registry, so a field pushed after this line would not
    // reach the type. Add new fields above it; the same holds for the other blocks.
    engine::ComponentRegistry::Register<T>("WindowPageFilter", std::move(fields));
    // The "Filter." part keeps these general names apart from those of other pages, since all
    // handlers share one set of names. A template binds this one as "Page.Filter.OnDecide".
    AllowButton<T>("Filter.OnDecide", &T::OnDecide);
    AllowButton<T>("Filter.OnReset", &T::OnReset);
    AllowButton<T>("Filter.OnClose", &T::OnClose);
  }
  {
    using T = cSortFilterMenu;
    using F = engine::FieldsOf<T>;
    std::vector<engine::FieldSpec> fields;
    SetMember(fields, "filterOnButton", &T::m_filterOnButton);
    SetMember(fields, "filterOffButton", &T::m_filterOffButton);
    fields.push_back(F::Value<int>("sortingOrder", [](T& m, int v) { m.m_sortingOrder = v; }));
    engine::ComponentRegistry::Register<T>("cSortFilterMenu", std::move(fields));
    // The bar is not a page: the pressed button's nearest bar opens its dialog.
    engine::TemplateHandlers::Allow("SortFilter.OnFilterButton", [](const engine::EventCall& call) {
      // The search starts at the pressed button and goes up through its parents, not down from the
      // root, so with several bars on one screen each button reaches its own. Without a sender
      // there is nowhere to start, and the press is dropped.
      if (call.sender == nullptr) return;
      if (auto bar = call.sender->gameObject()->GetComponentInParent<T>(true)) bar->OnFilterButton();
    });
  }
  {
    using T = HomeSummonIconController;
    using F = engine::FieldsOf<T>;
    std::vector<engine::FieldSpec> fields;
    SetMember(fields, "possessCount", &T::m_possessCount);
    SetMember(fields, "scrollAlpha", &T::m_scrollAlpha);
    SetMember(fields, "scroll", &T::m_scroll);
    SetMember(fields, "sortFilterObject", &T::m_sortFilterObject);
    fields.push_back(F::Value<engine::Vector2>("iconSize", [](T& c, engine::Vector2 v) { c.m_iconSize = v; }));
    // Replaces the list instead of adding to it, so setting the field twice keeps only the second
    // set. The template gives plain integers, and each is cast to eIconType unchecked and in
    // order; they must therefore be valid values of that enum, and renumbering it changes what
    // existing templates mean.
    fields.push_back(F::List<int>("categoies", [](T& c, std::vector<int> v) {
      c.m_categoies.clear();
      for (int t : v) c.m_categoies.push_back(static_cast<eIconType>(t));
    }));
    engine::ComponentRegistry::Register<T>("HomeSummonIconController", std::move(fields));
  }
}

}  // namespace

// Call this before loading a template that uses these components or handlers; the test helper does
// so ahead of preloading its adjunct templates. That helper runs it for every page world it sets
// up, so the function can run more than once in a process and should hold no step that works only
// the first time.
void RegisterUiPageTemplateTypes() {
  engine::RegisterUiTemplateTypes();
  RegisterIconTemplateTypes();
  RegisterListTemplateTypes();
  ExpandComponent::RegisterScrollTemplateTypes();
  engine::RegisterAnimTemplateTypes();
  engine::RegisterTweenTemplateTypes();
  engine::RegisterVideoTemplateTypes();
  {
    using F = engine::FieldsOf<DrawMovie>;
    engine::ComponentRegistry::Register<DrawMovie>(
        "DrawMovie", {F::Value<float>("soundVolumeRate", [](DrawMovie& m, float v) { m.m_soundVolumeRate = v; })});
  }
  {
    using F = engine::FieldsOf<MotionObject>;
    // Fade-in and fade-out are offered the same kMotions list, so the registration does not stop a
    // template from naming an "Out" motion for the fade-in, or the reverse.
    engine::ComponentRegistry::Register<MotionObject>(
        "MotionObject", {
                            F::Enum<FadeInOutMotion>("fadeInMotion", kMotions, &MotionObject::SetFadeInMotion),
                            F::Enum<FadeInOutMotion>("fadeOutMotion", kMotions, &MotionObject::SetFadeOutMotion),
                            F::Value<bool>("enabledRePlay", &MotionObject::SetEnabledRePlay),
                            F::Value<bool>("finishDestroy", &MotionObject::SetFinishDestroyFlag),
                        });
  }
  // The empty list lets a template name the component, which "childMotionContents" needs in order
  // to refer to one, but gives it no fields to set.
  engine::ComponentRegistry::Register<WindowPageObjectData>("WindowPageObjectData", {});
  {
    using F = engine::FieldsOf<CanvasOrderController>;
    engine::ComponentRegistry::Register<CanvasOrderController>(
        "CanvasOrderController",
        {
            F::Value<engine::Ref<engine::Canvas>>("baseCanvas", &CanvasOrderController::SetBaseCanvas),
            F::List<engine::Ref<engine::Canvas>>("uiCanvasList", &CanvasOrderController::SetUICanvasList),
            F::List<engine::Ref<engine::SortingGroup>>("sortingGroup", &CanvasOrderController::SetSortingGroupList),
        });
  }
  {
    using F = engine::FieldsOf<InputTrigger>;
    engine::ComponentRegistry::Register<InputTrigger>(
        "InputTrigger", {
                            F::Value<bool>("enableLongClick",
                                           [](InputTrigger& t, bool v) {
                                             // Only true has an effect. A template that writes
                                             // false leaves the trigger as it was and does not
                                             // switch long clicks off.
                                             if (v) t.EnableLongClick();
                                           }),
                            F::Value<bool>("enableLongClickMove",
                                           [](InputTrigger& t, bool v) {
                                             // As above, false is ignored and does not undo an
                                             // earlier enabling.
                                             if (v) t.EnableLongClickMove();
                                           }),
                            F::Value<float>("longClickTime", [](InputTrigger& t, float v) { t.SetLongClickTime(v, false); }),
                        });
  }
  {
    using F = engine::FieldsOf<InputTriggerHandler>;
    using H = InputTriggerHandler;
    // These setters assign, so a second binding of the same event replaces the first. The drag
    // handler below adds a listener instead.
    engine::ComponentRegistry::Register<H>(
        "InputTriggerHandler", {
                                   F::Event("onClick", [](H& h, engine::TemplateEvent e) { h.m_onClick = std::move(e); }),
                                   F::Event("onUp", [](H& h, engine::TemplateEvent e) { h.m_onUp = std::move(e); }),
                                   F::Event("onDown", [](H& h, engine::TemplateEvent e) { h.m_onDown = std::move(e); }),
                                   F::Event("onEnter", [](H& h, engine::TemplateEvent e) { h.m_onEnter = std::move(e); }),
                                   F::Event("onExit", [](H& h, engine::TemplateEvent e) { h.m_onExit = std::move(e); }),
                               });
  }
  {
    // A template's binding takes no pointer data; code listeners get it.
    using F = engine::FieldsOf<PointerDragHandler>;
    using D = PointerDragHandler;
    // Builds one event field from a key and a pointer to the matching action. The setter adds a
    // listener that drops the pointer data and invokes the template's event, so listeners added in
    // code stay in place, and setting the field twice makes both bindings fire. The listener keeps
    // its own copy of the event because the setter's parameter is gone by the time a drag happens.
    auto field = [](const char* name, engine::Action<engine::PointerEventData&> D::*event) {
      return F::Event(
          name, [event](D& d, engine::TemplateEvent e) { (d.*event).Add([e](engine::PointerEventData&) { e.Invoke(); }); });
    };
    engine::ComponentRegistry::Register<D>(
        "PointerDragHandler", {field("onInitializeDrag", &D::m_onInitializeDrag), field("onBegin", &D::m_onBegin),
                               field("onDrag", &D::m_onDrag), field("onEnd", &D::m_onEnd)});
  }
  {
    std::vector<engine::FieldSpec> fields;
    AddPageFields<WindowCreatePage>(fields);
    engine::ComponentRegistry::Register<WindowCreatePage>("WindowCreatePage", std::move(fields));
  }
  {
    std::vector<engine::FieldSpec> fields;
    AddMessagePopupFields<WindowMessagePopup>(fields);
    engine::ComponentRegistry::Register<WindowMessagePopup>("WindowMessagePopup", std::move(fields));
  }
  {
    using T = WindowItemUsePopup;
    std::vector<engine::FieldSpec> fields;
    // Starts from the full message popup set, so the template can use those keys here too: 3 page
    // fields, 12 message fields and the 4 below make 19. A field added to AddMessagePopupFields
    // reaches all three popups that call it.
    AddMessagePopupFields<T>(fields);
    SetMember(fields, "icon", &T::m_icon);
    SetMember(fields, "beforePossNumText", &T::m_beforePossNumText);
    SetMember(fields, "afterPossNumText", &T::m_afterPossNumText);
    SetMember(fields, "useCheckText", &T::m_useCheckText);
    engine::ComponentRegistry::Register<T>("WindowItemUsePopup", std::move(fields));
  }
  {
    using T = WindowFollowMessagePopup;
    std::vector<engine::FieldSpec> fields;
    AddMessagePopupFields<T>(fields);
    SetMember(fields, "friendCounterText", &T::m_friendCounterText);
    SetMember(fields, "friendListItem", &T::m_friendListItem);
    engine::ComponentRegistry::Register<T>("WindowFollowMessagePopup", std::move(fields));
  }
  {
    using T = WindowChangeSkinPopup;
    std::vector<engine::FieldSpec> fields;
    AddPageFields<T>(fields);
    SetMember(fields, "explanation", &T::m_explanation);
    // The keys from here to "close" are lower case although the members are not; a template has to
    // use the key as written here.
    SetMember(fields, "shop", &T::m_Shop);
    SetMember(fields, "ext", &T::m_Ext);
    SetMember(fields, "ok", &T::m_Ok);
    SetMember(fields, "close", &T::m_Close);
    engine::ComponentRegistry::Register<T>("WindowChangeSkinPopup", std::move(fields));
    AllowButton<T>("OnChange", &T::OnChange);
  }
  {
    using T = WindowCheckStonePage;
    std::vector<engine::FieldSpec> fields;
    AddPageFields<T>(fields);
    SetMember(fields, "baseCanvas", &T::m_baseCanvas);
    SetMember(fields, "totalStone", &T::m_totalStone);
    SetMember(fields, "paidStone", &T::m_paidStone);
    SetMember(fields, "freeStone", &T::m_freeStone);
    engine::ComponentRegistry::Register<T>("WindowCheckStonePage", std::move(fields));
  }
  {
    std::vector<engine::FieldSpec> fields;
    AddPageFields<WindowLongTextViewPage>(fields);
    engine::ComponentRegistry::Register<WindowLongTextViewPage>("WindowLongTextViewPage", std::move(fields));
  }
  {
    using T = pav::ui::cWindowPageIncrementCount;
    std::vector<engine::FieldSpec> fields;
    AddPageFields<T>(fields);
    engine::ComponentRegistry::Register<T>("cWindowPageIncrementCount", std::move(fields));
    // Click and long press are separate handlers. A template has to bind both for a button that
    // should also react to being held, here "Page.OnPlusButton" and "Page.OnLongPressPlusButton".
    AllowButton<T>("OnPlusButton", &T::OnPlusButton);
    AllowButton<T>("OnLongPressPlusButton", &T::OnLongPressPlusButton);
    AllowButton<T>("OnMinusButton", &T::OnMinusButton);
    AllowButton<T>("OnLongPressMinusButton", &T::OnLongPressMinusButton);
    AllowButton<T>("OnMinButton", &T::OnMinButton);
    AllowButton<T>("OnMaxButton", &T::OnMaxButton);
  }
  {
    using F = engine::FieldsOf<HeaderTitle>;
    engine::ComponentRegistry::Register<HeaderTitle>(
        "HeaderTitle", {F::Value<engine::Ref<engine::Button>>("helpButton", &HeaderTitle::SetHelpButton)});
    // Registered directly and not through AllowButton, which would put "Page." in front of the
    // name. The header is still looked up from the call's root, so PageOf serves for components
    // that are not pages.
    engine::TemplateHandlers::Allow("HeaderTitle.OnHelpButtonClick", [](const engine::EventCall& call) {
      if (auto header = PageOf<HeaderTitle>(call)) header->OnHelpButtonClick();
    });
  }
  RegisterWidgetTemplateTypes();
  RegisterUiWidgetsTemplateTypes();
  {
    using T = WindowPageHelp;
    std::vector<engine::FieldSpec> fields;
    AddPageFields<T>(fields);
    SetMember(fields, "carousel", &T::m_carousel);
    SetMember(fields, "contentSource", &T::m_contentSource);
    SetMember(fields, "textSource", &T::m_textSource);
    // A separate field from the "helpId" that AddPageFields adds: this one is an integer, that one
    // a string. A template may set both.
    fields.push_back(engine::FieldsOf<T>::template Value<int>("helpWindowId", &T::SetHelpWindowId));
    engine::ComponentRegistry::Register<T>("WindowPageHelp", std::move(fields));
  }
  {
    using T = WindowPlayerRankupPage;
    std::vector<engine::FieldSpec> fields;
    AddPageFields<T>(fields);
    SetMember(fields, "canvasController", &T::m_canvasController);
    SetMember(fields, "windowCanvas", &T::m_windowCanvas);
    // Adds the four fields of one before-and-after row, with keys made from the row's name. The
    // vector is captured by reference, which is fine because the lambda is used only inside this
    // block and before the vector is moved away. The setters inside capture the member pointer by
    // value, since they are kept after the block ends.
    auto row = [&fields](const std::string& name, WindowPlayerRankupPage::BeforeAfterText T::*member) {
      using F = engine::FieldsOf<T>;
      fields.push_back(F::template Value<engine::Ref<engine::GameObject>>(
          name + "Obj", [member](T& p, engine::Ref<engine::GameObject> v) { (p.*member).baseObj = v; }));
      fields.push_back(F::template Value<engine::Ref<engine::Text>>(
          name + "Title", [member](T& p, engine::Ref<engine::Text> v) { (p.*member).title = v; }));
      fields.push_back(F::template Value<engine::Ref<engine::Text>>(
          name + "Before", [member](T& p, engine::Ref<engine::Text> v) { (p.*member).before = v; }));
      fields.push_back(F::template Value<engine::Ref<engine::Text>>(
          name + "After", [member](T& p, engine::Ref<engine::Text> v) { (p.*member).after = v; }));
    };
    // This call yields "levelObj", "levelTitle", "levelBefore" and "levelAfter". The three rows
    // give 12 fields, which with the 3 page fields and 2 canvas fields makes 17.
    row("level", &T::m_level);
    row("stamina", &T::m_stamina);
    row("follow", &T::m_follow);
    engine::ComponentRegistry::Register<T>("WindowPlayerRankupPage", std::move(fields));
    // Several pages have an OnOkButton. The prefix keeps this one, "Page.Rankup.OnOkButton", apart
    // from the maintenance popup's plain "Page.OnOkButton".
    AllowButton<T>("Rankup.OnOkButton", &T::OnOkButton);
  }
  {
    using T = WindowMovieLinkPopup;
    std::vector<engine::FieldSpec> fields;
    AddPageFields<T>(fields);
    SetMember(fields, "scrollView", &T::m_scrollView);
    engine::ComponentRegistry::Register<T>("WindowMovieLinkPopup", std::move(fields));
    RegisterMovieLinkTemplateTypes();
    RegisterGalleryTemplateTypes();
  }
  {
    using T = MovieLinkConfirmDialog;
    std::vector<engine::FieldSpec> fields;
    AddPageFields<T>(fields);
    SetMember(fields, "hostText", &T::m_hostText);
    engine::ComponentRegistry::Register<T>("MovieLinkConfirmDialog", std::move(fields));
    AllowButton<T>("MovieLinkConfirm.OnOkButton", &T::OnOkButton);
    AllowButton<T>("MovieLinkConfirm.OnCancelButton", &T::OnCancelButton);
  }
  {
    using T = UseTermsPopup;
    std::vector<engine::FieldSpec> fields;
    AddPageFields<T>(fields);
    SetMember(fields, "titleText", &T::titleText);
    SetMember(fields, "messageText", &T::messageText);
    engine::ComponentRegistry::Register<T>("UseTermsPopup", std::move(fields));
  }
  {
    using T = UseTermsConfirmationPopup;
    std::vector<engine::FieldSpec> fields;
    AddPageFields<T>(fields);
    engine::ComponentRegistry::Register<T>("UseTermsConfirmationPopup", std::move(fields));
    AllowButton<T>("UseTerms.OnUseTermsButton", &T::OnUseTermsButton);
    AllowButton<T>("UseTerms.OnPrivacyPolicyButton", &T::OnPrivacyPolicyButton);
    AllowButton<T>("UseTerms.OnOkButton", &T::OnOkButton);
  }
  {
    using T = WindowSimpleDetailPage;
    using F = engine::FieldsOf<T>;
    using B = T::ButtonType;
    std::vector<engine::FieldSpec> fields;
    AddPageFields<T>(fields);
    SetMember(fields, "canvasOrderController", &T::m_canvasOrderController);
    SetMember(fields, "icon", &T::m_icon);
    SetMember(fields, "title", &T::m_title);
    SetMember(fields, "possTitle", &T::m_possTitle);
    SetMember(fields, "poss", &T::m_poss);
    SetMember(fields, "text", &T::m_text);
    SetMember(fields, "npcDetailButton", &T::m_npcDetailButton);
    fields.push_back(F::template List<engine::Ref<engine::GameObject>>(
        "unitObjs", [](T& p, std::vector<engine::Ref<engine::GameObject>> v) { p.m_unitObjs = std::move(v); }));
    fields.push_back(F::template List<engine::Ref<engine::GameObject>>(
        "otherObjs", [](T& p, std::vector<engine::Ref<engine::GameObject>> v) { p.m_otherObjs = std::move(v); }));
    // Each pair gives two fields, so {"okCenter", OK_CENTER} becomes "okCenterButton" and
    // "okCenterText", and the four pairs add 8. A new button type needs a pair here before a
    // template can fill it. The setters go through SetButtonOf and SetButtonTextOf with the type,
    // so no member is named for each button.
    for (const auto& [name, type] : std::vector<std::pair<std::string, B>>{
             {"okCenter", B::OK_CENTER}, {"okRight", B::OK_RIGHT}, {"info", B::INFO}, {"closeCenter", B::CLOSE_CENTER}}) {
      // The loop's pairs are destroyed when the loop ends, while the setters live on in the
      // registry. Each setter therefore captures its own copy of the type and not a reference into
      // the pair.
      const B t = type;
      fields.push_back(F::template Value<engine::Ref<engine::Button>>(
          name + "Button", [t](T& p, engine::Ref<engine::Button> v) { p.SetButtonOf(t, v); }));
      fields.push_back(F::template Value<engine::Ref<engine::Text>>(
          name + "Text", [t](T& p, engine::Ref<engine::Text> v) { p.SetButtonTextOf(t, v); }));
    }
    engine::ComponentRegistry::Register<T>("WindowSimpleDetailPage", std::move(fields));
    AllowButton<T>("SimpleDetail.OnInfoButton", &T::OnInfoButton);
    AllowButton<T>("SimpleDetail.OpenNpcDetail", &T::OpenNpcDetail);
  }
  RegisterFilterTypes();
  RegisterPopupTexts<WindowPopupPage>("WindowPopupPage");
  RegisterPopupTexts<WindowConnectionErrorPopupPage>("WindowConnectionErrorPopupPage");
  RegisterPopupTexts<WindowMaintenancePopup>("WindowMaintenancePopup");

  // One handler serves any number of buttons: the template's argument is passed on as the button
  // name, and WindowCreatePage::OnButton runs the Click action registered under exactly that name.
  // With the argument "Plus", for example, a page that called SettingOperationCountFunction raises
  // its count by one step.
  engine::TemplateHandlers::Allow("Page.OnButton", [](const engine::EventCall& call) {
    if (auto page = PageOf<WindowCreatePage>(call)) page->OnButton(call.argument);
  });
  AllowButton<WindowMessagePopup>("OnDecideButton", &WindowMessagePopup::OnDecideButton);
  AllowButton<WindowMessagePopup>("OnCancelButton", &WindowMessagePopup::OnCancelButton);
  AllowButton<WindowMessagePopup>("OnCenterButton", &WindowMessagePopup::OnCenterButton);
  AllowButton<WindowMessagePopup>("OnCloseButton", &WindowMessagePopup::OnCloseButton);
  // WindowMessagePopup already holds the plain names, so this type's versions carry "Popup.". A
  // template for WindowPopupPage must bind "Page.Popup.OnDecideButton"; the plain name would
  // search for a WindowMessagePopup.
  AllowButton<WindowPopupPage>("Popup.OnDecideButton", &WindowPopupPage::OnDecideButton);
  AllowButton<WindowPopupPage>("Popup.OnCancelButton", &WindowPopupPage::OnCancelButton);
  AllowButton<WindowConnectionErrorPopupPage>("OnRetryButton", &WindowConnectionErrorPopupPage::OnRetryButton);
  AllowButton<WindowConnectionErrorPopupPage>("OnGoToTitleButton", &WindowConnectionErrorPopupPage::OnGoToTitleButton);
  // The maintenance popup owns the unprefixed "Page.OnOkButton". Another page's OK button needs a
  // prefix of its own, as the rank-up, movie link and terms dialogs have.
  AllowButton<WindowMaintenancePopup>("OnOkButton", &WindowMaintenancePopup::OnOkButton);
  AllowButton<WindowMaintenancePopup>("OnTwitterButton", &WindowMaintenancePopup::OnTwitterButton);
}
