/*
 * Builds the tables that connect template keys to setters on UI components and hands one table per
 * type to ComponentRegistry, under the name templates use. Some types pass their fields as an
 * inline list; others start from a vector that a shared helper fills and then append their own.
 * Event fields go through TemplateEventBinding::Bind with a function that attaches the listener to
 * the control it is given. No component is touched here: the setters and lambdas run later, when a
 * template's values are applied. Registration therefore has to come before the templates that name
 * these types.
 */
#include "engine/ui/UiTemplateTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/SortingGroup.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiTemplateFields.h"

namespace engine {
namespace {

// Adds the fields that Image, RawImage and Text have in common. It appends, so callers run it
// before adding fields of their own to keep the shared ones first.
template <class T>
void AddGraphicFields(std::vector<FieldSpec>& fields) {
  using F = FieldsOf<T>;
  fields.push_back(F::template Value<Color>("color", &T::SetColor));
  fields.push_back(F::template Value<bool>("raycastTarget", &T::SetRaycastTarget));
}

// Padding as [left, right, top, bottom].
template <class T>
FieldSpec PaddingField() {
  // Starts from a default RectOffset and replaces the whole padding at once, so sides set earlier
  // are not kept. A short list is accepted: [5, 6] gives left 5 and right 6, with top and bottom
  // at RectOffset's defaults. Entries past the fourth are ignored. The size checks keep each read
  // inside the vector.
  return FieldsOf<T>::template List<int>("padding", [](T& g, std::vector<int> v) {
    RectOffset p;
    if (v.size() > 0) p.left = v[0];
    if (v.size() > 1) p.right = v[1];
    if (v.size() > 2) p.top = v[2];
    if (v.size() > 3) p.bottom = v[3];
    g.SetPadding(p);
  });
}

// Keep this order in step with the numbers templates use: a childAlignment of 4 comes out as
// MiddleCenter, the fifth entry counting from 0. The vector is filled during this file's static
// initialization, so registration must not run from another file's static initializer, where the
// list could still be empty.
const std::vector<TextAnchor> kAnchors = {TextAnchor::UpperLeft,  TextAnchor::UpperCenter,  TextAnchor::UpperRight,
                                          TextAnchor::MiddleLeft, TextAnchor::MiddleCenter, TextAnchor::MiddleRight,
                                          TextAnchor::LowerLeft,  TextAnchor::LowerCenter,  TextAnchor::LowerRight};

// HorizontalLayoutGroup and VerticalLayoutGroup take the same fields, so one body registers both.
// T needs every setter named here. GridLayoutGroup is registered apart because its spacing is a
// Vector2 and its list has other fields.
template <class T>
void RegisterLine(const char* name) {
  using F = FieldsOf<T>;
  ComponentRegistry::Register<T>(name, {
                                           PaddingField<T>(),
                                           F::template Enum<TextAnchor>("childAlignment", kAnchors, &T::SetChildAlignment),
                                           F::template Value<float>("spacing", &T::SetSpacing),
                                           F::template Value<bool>("childControlWidth", &T::SetChildControlWidth),
                                           F::template Value<bool>("childControlHeight", &T::SetChildControlHeight),
                                           F::template Value<bool>("childForceExpandWidth", &T::SetChildForceExpandWidth),
                                           F::template Value<bool>("childForceExpandHeight", &T::SetChildForceExpandHeight),
                                       });
}

// An event-trigger field: the binding runs whenever the pointer event of that kind arrives.
FieldSpec TriggerField(const char* name, EventTriggerType type) {
  // type is captured by value in both lambdas because they run after this function has returned.
  return FieldsOf<EventTrigger>::Event(name, [type](EventTrigger& t, TemplateEvent e) {
    TemplateEventBinding::Bind(t, std::move(e), [type](EventTrigger& trigger, const TemplateEvent& event) {
      // The listener outlives the event reference, so it keeps a copy. The pointer data is
      // dropped: the event is invoked without a value, unlike the value changes of Toggle, Slider
      // and InputField.
      trigger.AddListener(type, [event](PointerEventData&) { event.Invoke(); });
    });
  });
}

}  // namespace

// Gives most types a block of their own, so that short aliases such as F, M and T can be reused
// with different meanings. Tests running in one process call this repeatedly, so registering the
// same names again has to keep working. The key strings are what templates are written against:
// renaming one breaks the templates that use it.
void RegisterUiTemplateTypes() {
  {
    using F = FieldsOf<Camera>;
    ComponentRegistry::Register<Camera>("Camera", {
                                                      F::Value<float>("orthographicSize", &Camera::SetOrthographicSize),
                                                      F::Value<float>("depth", &Camera::SetDepth),
                                                  });
  }
  {
    // Sprites drawn in the world (map ground and scenery): the sprite's name and its size in units.
    using F = FieldsOf<SpriteRenderer>;
    // SetSprite takes the name and the size together, so each field passes the renderer's current
    // value for the other half. That makes the two independent of order: a sprite name followed by
    // a spriteSize of [2, 3], or the reverse, ends with both in place.
    ComponentRegistry::Register<SpriteRenderer>(
        "SpriteRenderer",
        {
            F::Value<std::string>("sprite",
                                  [](SpriteRenderer& r, std::string name) { r.SetSprite(std::move(name), r.spriteSize()); }),
            F::Value<Vector2>("spriteSize", [](SpriteRenderer& r, Vector2 size) { r.SetSprite(r.sprite(), size); }),
            F::Value<int>("sortingOrder", &SpriteRenderer::SetSortingOrder),
        });
  }
  {
    using F = FieldsOf<Canvas>;
    // A value of the wrong kind does not reach the setter: a sortingOrder given as the string
    // "high" leaves the canvas at 0.
    ComponentRegistry::Register<Canvas>(
        "Canvas",
        {
            F::Enum<RenderMode>("renderMode",
                                {RenderMode::ScreenSpaceOverlay, RenderMode::ScreenSpaceCamera, RenderMode::WorldSpace},
                                &Canvas::SetRenderMode),
            F::Value<int>("sortingOrder", &Canvas::SetSortingOrder),
            F::Value<std::string>("sortingLayerName", &Canvas::SetSortingLayerName),
            F::Value<bool>("overrideSorting", &Canvas::SetOverrideSorting),
            F::Value<float>("planeDistance", &Canvas::SetPlaneDistance),
        });
  }
  {
    using F = FieldsOf<SortingGroup>;
    // Uses the same sortingOrder and sortingLayerName keys as Canvas. The keys do not clash,
    // because each list belongs to one registered type and calls that type's setters.
    ComponentRegistry::Register<SortingGroup>(
        "SortingGroup", {
                            F::Value<int>("sortingOrder", &SortingGroup::SetSortingOrder),
                            F::Value<std::string>("sortingLayerName", &SortingGroup::SetSortingLayerName),
                        });
  }
  {
    using F = FieldsOf<CanvasGroup>;
    // interactable is the group's own setting here, apart from the field of the same name that
    // AddSelectableFields gives to single controls.
    ComponentRegistry::Register<CanvasGroup>("CanvasGroup",
                                             {
                                                 F::Value<float>("alpha", &CanvasGroup::SetAlpha),
                                                 F::Value<bool>("interactable", &CanvasGroup::SetInteractable),
                                                 F::Value<bool>("blocksRaycasts", &CanvasGroup::SetBlocksRaycasts),
                                                 F::Value<bool>("ignoreParentGroups", &CanvasGroup::SetIgnoreParentGroups),
                                             });
  }
  {
    using F = FieldsOf<CanvasScaler>;
    using M = CanvasScaler::ScaleMode;
    using W = CanvasScaler::ScreenMatchMode;
    // The match mode and the match amount are separate fields: screenMatchMode picks one of the W
    // entries, while matchWidthOrHeight is a float passed to its own setter.
    ComponentRegistry::Register<CanvasScaler>(
        "CanvasScaler",
        {
            F::Enum<M>("uiScaleMode", {M::ConstantPixelSize, M::ScaleWithScreenSize, M::ConstantPhysicalSize},
                       &CanvasScaler::SetUiScaleMode),
            F::Value<Vector2>("referenceResolution", &CanvasScaler::SetReferenceResolution),
            F::Enum<W>("screenMatchMode", {W::MatchWidthOrHeight, W::Expand, W::Shrink}, &CanvasScaler::SetScreenMatchMode),
            F::Value<float>("matchWidthOrHeight", &CanvasScaler::SetMatchWidthOrHeight),
        });
  }
  // With an empty list the component can still be named in a template; there is just nothing to
  // set on it.
  ComponentRegistry::Register<GraphicRaycaster>("GraphicRaycaster", {});
  {
    using F = FieldsOf<Image>;
    using T = Image::Type;
    using M = Image::FillMethod;
    std::vector<FieldSpec> fields;
    // The shared fields go in first. The list is a local vector because the helper needs something
    // to append to.
    AddGraphicFields<Image>(fields);
    // An asset field states the kind of asset beside its key. The setter receives a plain name,
    // which the lambda owns and can move on.
    fields.push_back(F::Asset("sprite", "Sprite", [](Image& i, std::string name) { i.SetSprite(std::move(name)); }));
    // A template's type of 3 comes out as Filled, the fourth entry counting from 0. Inserting a
    // type earlier in the list could change what existing templates mean.
    fields.push_back(F::Enum<T>("type", {T::Simple, T::Sliced, T::Tiled, T::Filled}, &Image::SetType));
    fields.push_back(F::Enum<M>("fillMethod", {M::Horizontal, M::Vertical, M::Radial90, M::Radial180, M::Radial360},
                                &Image::SetFillMethod));
    // Nothing here ties the fill fields to the Filled type: a template that gives them with
    // another type still has them passed to their setters.
    fields.push_back(F::Value<float>("fillAmount", &Image::SetFillAmount));
    fields.push_back(F::Value<int>("fillOrigin", &Image::SetFillOrigin));
    fields.push_back(F::Value<bool>("fillClockwise", &Image::SetFillClockwise));
    fields.push_back(F::Value<bool>("preserveAspect", &Image::SetPreserveAspect));
    // The list is moved into the call and must not be used after it.
    ComponentRegistry::Register<Image>("Image", std::move(fields));
  }
  {
    using F = FieldsOf<RawImage>;
    std::vector<FieldSpec> fields;
    AddGraphicFields<RawImage>(fields);
    // Works like Image's sprite, but with the key texture and the asset kind Texture2D, so a
    // template cannot swap one component for the other without changing its fields.
    fields.push_back(F::Asset("texture", "Texture2D", [](RawImage& i, std::string name) { i.SetTexture(std::move(name)); }));
    fields.push_back(F::Value<Rect>("uvRect", &RawImage::SetUvRect));
    ComponentRegistry::Register<RawImage>("RawImage", std::move(fields));
  }
  {
    using F = FieldsOf<Text>;
    std::vector<FieldSpec> fields;
    AddGraphicFields<Text>(fields);
    // Markup stays in the stored string: the test's bold Hello reads back with its tags still in
    // it.
    fields.push_back(F::Value<std::string>("text", &Text::SetText));
    // The size is kept as given even with auto sizing on: the test sets 30 together with
    // enableAutoSizing and reads 30 back.
    fields.push_back(F::Value<float>("fontSize", &Text::SetFontSize));
    fields.push_back(F::Value<bool>("enableAutoSizing", &Text::SetEnableAutoSizing));
    fields.push_back(F::Value<bool>("enableWordWrapping", &Text::SetEnableWordWrapping));
    fields.push_back(F::Value<bool>("richText", &Text::SetRichText));
    ComponentRegistry::Register<Text>("Text", std::move(fields));
  }
  {
    std::vector<FieldSpec> fields;
    // Button's fields all come from the shared helper, so a type derived from Button can be
    // registered with the same set and add to it.
    AddButtonFields<Button>(fields);
    ComponentRegistry::Register<Button>("Button", std::move(fields));
  }
  {
    using F = FieldsOf<ToggleGroup>;
    // Membership is not listed here; a Toggle joins through its own group field.
    ComponentRegistry::Register<ToggleGroup>("ToggleGroup",
                                             {
                                                 F::Value<bool>("allowSwitchOff", &ToggleGroup::SetAllowSwitchOff),
                                             });
  }
  {
    using F = FieldsOf<Toggle>;
    std::vector<FieldSpec> fields;
    AddSelectableFields<Toggle>(fields);
    // The quiet setter keeps loading from raising onValueChanged, whichever of the value and the
    // binding comes first. The test loads isOn as true, later switches to false, and its handler
    // records only the false.
    fields.push_back(F::Value<bool>("isOn", &Toggle::SetIsOnWithoutNotify));
    // A template writes a reference as an object path, a colon and a component type, such as
    // Popup/Groups:ToggleGroup.
    fields.push_back(F::Value<Ref<ToggleGroup>>("group", &Toggle::SetGroup));
    fields.push_back(F::Event("onValueChanged", [](Toggle& t, TemplateEvent e) {
      // The function attaches the listener to its own toggle parameter and captures nothing of t,
      // so that it can serve another control as well. This matters for copies: UIEvent drops its
      // listeners when copied, yet a copied toggle is expected to raise its template binding with
      // itself as the sender.
      TemplateEventBinding::Bind(t, std::move(e), [](Toggle& toggle, const TemplateEvent& event) {
        // The new state is passed on, so the handler finds a bool in the call's value.
        toggle.onValueChanged().AddListener([event](bool on) { event.Invoke(on); });
      });
    }));
    ComponentRegistry::Register<Toggle>("Toggle", std::move(fields));
  }
  {
    using F = FieldsOf<Slider>;
    using D = Slider::Direction;
    std::vector<FieldSpec> fields;
    AddSelectableFields<Slider>(fields);
    // The range and wholeNumbers are listed ahead of value. Keep it so: a value of 4 handed over
    // before a maxValue of 10 could be limited by whatever range the slider started with.
    fields.push_back(F::Value<float>("minValue", &Slider::SetMinValue));
    fields.push_back(F::Value<float>("maxValue", &Slider::SetMaxValue));
    fields.push_back(F::Value<bool>("wholeNumbers", &Slider::SetWholeNumbers));
    fields.push_back(
        F::Enum<D>("direction", {D::LeftToRight, D::RightToLeft, D::BottomToTop, D::TopToBottom}, &Slider::SetDirection));
    // Set quietly, like Toggle's isOn, so a bound handler is not told about the starting value.
    fields.push_back(F::Value<float>("value", &Slider::SetValueWithoutNotify));
    fields.push_back(F::Value<Ref<RectTransform>>("fillRect", &Slider::SetFillRect));
    fields.push_back(F::Value<Ref<RectTransform>>("handleRect", &Slider::SetHandleRect));
    fields.push_back(F::Event("onValueChanged", [](Slider& s, TemplateEvent e) {
      TemplateEventBinding::Bind(s, std::move(e), [](Slider& slider, const TemplateEvent& event) {
        // The handler gets a float even when wholeNumbers is on.
        slider.onValueChanged().AddListener([event](float v) { event.Invoke(v); });
      });
    }));
    ComponentRegistry::Register<Slider>("Slider", std::move(fields));
  }
  {
    std::vector<FieldSpec> fields;
    // The helper supplies the whole list. It holds no event field, so a template cannot bind a
    // handler to the ScrollRect itself.
    AddScrollRectFields<ScrollRect>(fields);
    ComponentRegistry::Register<ScrollRect>("ScrollRect", std::move(fields));
  }
  {
    using F = FieldsOf<InputField>;
    using C = InputField::ContentType;
    std::vector<FieldSpec> fields;
    AddSelectableFields<InputField>(fields);
    // Set quietly as well: filling in the template's text is not an edit by the user.
    fields.push_back(F::Value<std::string>("text", &InputField::SetTextWithoutNotify));
    fields.push_back(F::Value<int>("characterLimit", &InputField::SetCharacterLimit));
    // Counting from 0, the list runs from Standard at 0 to Custom at 9, with Password at 7.
    fields.push_back(F::Enum<C>("contentType",
                                {C::Standard, C::Autocorrected, C::IntegerNumber, C::DecimalNumber, C::Alphanumeric, C::Name,
                                 C::EmailAddress, C::Password, C::Pin, C::Custom},
                                &InputField::SetContentType));
    fields.push_back(F::Value<bool>("readOnly", &InputField::SetReadOnly));
    // Changes and the end of editing are separate keys, so a template can bind either or both.
    // Both hand the text to the handler as a string.
    fields.push_back(F::Event("onValueChanged", [](InputField& f, TemplateEvent e) {
      TemplateEventBinding::Bind(f, std::move(e), [](InputField& field, const TemplateEvent& event) {
        field.onValueChanged().AddListener([event](const std::string& t) { event.Invoke(t); });
      });
    }));
    fields.push_back(F::Event("onEndEdit", [](InputField& f, TemplateEvent e) {
      TemplateEventBinding::Bind(f, std::move(e), [](InputField& field, const TemplateEvent& event) {
        field.onEndEdit().AddListener([event](const std::string& t) { event.Invoke(t); });
      });
    }));
    ComponentRegistry::Register<InputField>("InputField", std::move(fields));
  }
  {
    using F = FieldsOf<LayoutElement>;
    // The layout values are public members, so the lambdas assign them where other types pass a
    // setter.
    ComponentRegistry::Register<LayoutElement>(
        "LayoutElement", {
                             F::Value<bool>("ignoreLayout", [](LayoutElement& l, bool v) { l.ignoreLayout = v; }),
                             F::Value<float>("minWidth", [](LayoutElement& l, float v) { l.minWidth = v; }),
                             F::Value<float>("minHeight", [](LayoutElement& l, float v) { l.minHeight = v; }),
                             F::Value<float>("preferredWidth", [](LayoutElement& l, float v) { l.preferredWidth = v; }),
                             F::Value<float>("preferredHeight", [](LayoutElement& l, float v) { l.preferredHeight = v; }),
                             F::Value<float>("flexibleWidth", [](LayoutElement& l, float v) { l.flexibleWidth = v; }),
                             F::Value<float>("flexibleHeight", [](LayoutElement& l, float v) { l.flexibleHeight = v; }),
                         });
  }
  RegisterLine<HorizontalLayoutGroup>("HorizontalLayoutGroup");
  RegisterLine<VerticalLayoutGroup>("VerticalLayoutGroup");
  {
    using F = FieldsOf<GridLayoutGroup>;
    using G = GridLayoutGroup;
    // Shares padding and childAlignment with the line groups, but spacing is a pair here. A
    // template that moves from a line group to a grid has to change a single number such as 8 into
    // two.
    ComponentRegistry::Register<GridLayoutGroup>(
        "GridLayoutGroup",
        {
            PaddingField<GridLayoutGroup>(),
            F::Enum<TextAnchor>("childAlignment", kAnchors, &G::SetChildAlignment),
            F::Value<Vector2>("cellSize", &G::SetCellSize),
            F::Value<Vector2>("spacing", &G::SetSpacing),
            F::Enum<G::Corner>("startCorner",
                               {G::Corner::UpperLeft, G::Corner::UpperRight, G::Corner::LowerLeft, G::Corner::LowerRight},
                               &G::SetStartCorner),
            F::Enum<G::Axis>("startAxis", {G::Axis::Horizontal, G::Axis::Vertical}, &G::SetStartAxis),
            F::Enum<G::Constraint>("constraint",
                                   {G::Constraint::Flexible, G::Constraint::FixedColumnCount, G::Constraint::FixedRowCount},
                                   &G::SetConstraint),
            F::Value<int>("constraintCount", &G::SetConstraintCount),
        });
  }
  {
    using F = FieldsOf<ContentSizeFitter>;
    using M = ContentSizeFitter::FitMode;
    // One list serves both axes, so a given number means the same mode in horizontalFit and in
    // verticalFit.
    const std::vector<M> modes = {M::Unconstrained, M::MinSize, M::PreferredSize};
    ComponentRegistry::Register<ContentSizeFitter>(
        "ContentSizeFitter", {
                                 F::Enum<M>("horizontalFit", modes, &ContentSizeFitter::SetHorizontalFit),
                                 F::Enum<M>("verticalFit", modes, &ContentSizeFitter::SetVerticalFit),
                             });
  }
  {
    using F = FieldsOf<Mask>;
    ComponentRegistry::Register<Mask>("Mask", {F::Value<bool>("showMaskGraphic", &Mask::SetShowMaskGraphic)});
    ComponentRegistry::Register<RectMask2D>("RectMask2D", {});
  }
  // Each key is tied to one kind of pointer event, and a kind the template leaves out raises
  // nothing: with only pointerDown bound, OnPointerUp has no effect on the handlers.
  ComponentRegistry::Register<EventTrigger>("EventTrigger", {
                                                                TriggerField("pointerEnter", EventTriggerType::PointerEnter),
                                                                TriggerField("pointerExit", EventTriggerType::PointerExit),
                                                                TriggerField("pointerDown", EventTriggerType::PointerDown),
                                                                TriggerField("pointerUp", EventTriggerType::PointerUp),
                                                                TriggerField("pointerClick", EventTriggerType::PointerClick),
                                                                TriggerField("beginDrag", EventTriggerType::BeginDrag),
                                                                TriggerField("drag", EventTriggerType::Drag),
                                                                TriggerField("endDrag", EventTriggerType::EndDrag),
                                                                TriggerField("scroll", EventTriggerType::Scroll),
                                                            });
}

}  // namespace engine
