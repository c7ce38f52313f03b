/*
 * Tells the component registry which widget types templates may name and how the template fields
 * reach the C++ members. A field is a name paired with a setter, built by Member for plain
 * assignment or written out where a method or a list is involved. The last part allows two
 * carousel events by name and finds their target from the sender when the event fires. The
 * registered names are plain strings, so renaming a C++ class or member does not change them.
 */
#include "foundation/widgets/WidgetTemplateTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateEvent.h"
#include "foundation/widgets/CanvasRaycastFilter.h"
#include "foundation/widgets/buttons/Hyperlink.h"
#include "foundation/widgets/buttons/TimeLimitButton.h"
#include "foundation/widgets/buttons/TutorialButtonCover.h"
#include "foundation/widgets/buttons/cLongPressComponent.h"
#include "foundation/widgets/buttons/cToggleButton.h"
#include "foundation/widgets/buttons/cToggleButtonGroup.h"
#include "foundation/widgets/carousel/Carousel.h"
#include "foundation/widgets/carousel/CarouselParts.h"
#include "foundation/widgets/timeline/cTimelineKinds.h"
#include "foundation/widgets/toast/ToastObject.h"

namespace {

// Makes a field that assigns straight to a data member. The value type V is deduced from the
// member pointer, so changing a member's type also changes the type the field takes.
template <class T, class V>
engine::FieldSpec Member(const char* name, V T::*member) {
  // The setter owns its by-value argument, so moving it into the member spares a copy of strings
  // and references.
  return engine::FieldsOf<T>::template Value<V>(name, [member](T& c, V v) { c.*member = std::move(v); });
}

// Finds the T an event is meant for by searching upward from the sender's object. The result is
// null when the call has no sender, so callers must test it.
template <class T>
engine::Ref<T> Sender(const engine::EventCall& call) {
  if (call.sender == nullptr) return nullptr;
  return call.sender->gameObject()->GetComponentInParent<T>(true);
}

// The toggle's own values, its members declared in the toggle base.
template <class T>
std::vector<engine::FieldSpec> ToggleFields() {
  using F = engine::FieldsOf<T>;
  // Button, isOnOnly and id go through setters, so whatever those do also happens on loading;
  // image and texts are assigned directly. Being a template, the list serves more than one toggle
  // class.
  return {
      F::template Value<engine::Ref<engine::Button>>("button", [](T& t, engine::Ref<engine::Button> b) { t.SetButton(b); }),
      F::template Value<bool>("isOnOnly", [](T& t, bool v) { t.SetIsOnOnly(v); }),
      F::template Value<int>("id", [](T& t, int v) { t.SetId(v); }),
      F::template Value<engine::Ref<engine::Image>>("image", [](T& t, engine::Ref<engine::Image> v) { t.m_image = v; }),
      F::template List<engine::Ref<engine::Text>>(
          "texts", [](T& t, std::vector<engine::Ref<engine::Text>> v) { t.m_texts = std::move(v); })};
}

}  // namespace

// Must run before a template that uses these types is loaded. The field names are the keys to keep
// in step with the template data, and they need not match the members' spelling: "limitTime" fills
// m_LimitTime.
void RegisterWidgetTemplateTypes() {
  RegisterTimelineKinds();
  engine::ComponentRegistry::Register<ToastObject>(
      "ToastObject", {Member("text", &ToastObject::m_text), Member("animation", &ToastObject::m_animation),
                      Member("animationSpeed", &ToastObject::m_animationSpeed)});
  // The first three members are declared in ToastObject, so their fields are made for that class.
  // FieldSpec names no class, which lets them share one list with the field of ToastFastObject
  // itself.
  engine::ComponentRegistry::Register<ToastFastObject>(
      "ToastFastObject",
      {Member<ToastObject>("text", &ToastObject::m_text), Member<ToastObject>("animation", &ToastObject::m_animation),
       Member<ToastObject>("animationSpeed", &ToastObject::m_animationSpeed),
       Member("notAutoDestroy", &ToastFastObject::m_NotAutoDestroy)});
  engine::ComponentRegistry::Register<Carousel>(
      "Carousel",
      {Member("id", &Carousel::m_id), Member("scrollRect", &Carousel::m_scrollRect),
       Member("indicator", &Carousel::m_indicator), Member("controller", &Carousel::m_controller),
       Member("useRandomStart", &Carousel::m_useRandomStart), Member("useLoop", &Carousel::m_useLoop),
       Member("scrollSpeed", &Carousel::m_scrollSpeed), Member("autoScrollIntervalSec", &Carousel::m_autoScrollIntervalSec),
       Member("autoScrollRestoreSec", &Carousel::m_autoScrollRestoreSec),
       Member("autoScrollSpeed", &Carousel::m_autoScrollSpeed)});
  engine::ComponentRegistry::Register<CarouselIndicator>("CarouselIndicator",
                                                         {Member("dotSource", &CarouselIndicator::m_dotSource)});
  engine::ComponentRegistry::Register<CarouselIndicatorDot>(
      "CarouselIndicatorDot",
      {Member("active", &CarouselIndicatorDot::m_active), Member("inactive", &CarouselIndicatorDot::m_inactive)});
  engine::ComponentRegistry::Register<CarouselController>(
      "CarouselController",
      {Member("prevButton", &CarouselController::m_prevButton), Member("nextButton", &CarouselController::m_nextButton),
       Member("closeButton", &CarouselController::m_closeButton)});
  engine::ComponentRegistry::Register<TimeLimitButton>(
      "TimeLimitButton",
      {Member("limitTime", &TimeLimitButton::m_LimitTime), Member("isDisableStop", &TimeLimitButton::m_isDisableStop)});
  engine::ComponentRegistry::Register<cLongPressComponent>(
      "cLongPressComponent",
      {Member("waitTime", &cLongPressComponent::m_waitTime), Member("loopTime", &cLongPressComponent::m_loopTime),
       Member("isLoopAction", &cLongPressComponent::m_isLoopAction)});
  // The list field needs a written-out setter, as Member makes single-value fields only. The other
  // two fields are plain assignments.
  engine::ComponentRegistry::Register<TutorialButtonCover>(
      "TutorialButtonCover",
      {engine::FieldsOf<TutorialButtonCover>::List<engine::Ref<engine::GameObject>>(
           "stencilWriters",
           [](TutorialButtonCover& c, std::vector<engine::Ref<engine::GameObject>> v) { c.StencilWriters = std::move(v); }),
       Member("coverImage", &TutorialButtonCover::CoverImage),
       Member("raycastFilter", &TutorialButtonCover::m_raycastFilter)});
  engine::ComponentRegistry::Register<cToggleButton>("cToggleButton", ToggleFields<cToggleButton>());
  {
    // Starts from the shared toggle fields and appends the one extra image, so a field added to
    // ToggleFields reaches both toggle types.
    auto fields = ToggleFields<cAttentionToggleButton>();
    fields.push_back(Member("attentionImage", &cAttentionToggleButton::m_attentionImage));
    engine::ComponentRegistry::Register<cAttentionToggleButton>("cAttentionToggleButton", std::move(fields));
  }
  // The list holds references to the toggle base, so one group can mix plain and attention
  // toggles.
  engine::ComponentRegistry::Register<cToggleButtonGroup>(
      "cToggleButtonGroup",
      {Member("toggleButtonNode", &cToggleButtonGroup::m_toggleButtonNode),
       engine::FieldsOf<cToggleButtonGroup>::List<engine::Ref<cToggleButtonBase>>(
           "toggleButtonList", [](cToggleButtonGroup& g, std::vector<engine::Ref<cToggleButtonBase>> v) {
             // Replaces the whole list rather than adding to it.
             g.m_toggleButtonList = std::move(v);
           })});
  // An empty field list still makes the type known by name. The filter's areas are not filled from
  // here; code adds them through AddLocalRect.
  engine::ComponentRegistry::Register<CanvasRaycastFilter>("CanvasRaycastFilter", {});
  engine::ComponentRegistry::Register<Hyperlink>("Hyperlink", {});
  // The string is the handler's name as an event refers to it. The carousel is looked up on each
  // call, so one registration serves any number of carousels.
  engine::TemplateHandlers::Allow("Carousel.OnPrevButton", [](const engine::EventCall& call) {
    // Without a carousel above the sender the event does nothing.
    if (auto c = Sender<Carousel>(call)) c->OnPrevButton();
  });
  engine::TemplateHandlers::Allow("Carousel.OnNextButton", [](const engine::EventCall& call) {
    if (auto c = Sender<Carousel>(call)) c->OnNextButton();
  });
}
