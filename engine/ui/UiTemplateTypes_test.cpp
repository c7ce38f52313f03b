/*
 * Checks the registered UI types from the outside: each test parses a template from JSON text,
 * instantiates it, then reads its components or raises their events. Allowed handlers record their
 * calls in local vectors, which show how often a binding fired and, where it matters, its sender
 * and root. A World is created and the types are registered before parsing. Copies are made both
 * by instantiating a template again and by copying live objects, because bindings have to survive
 * either way.
 */
#include "engine/ui/UiTemplateTypes.h"

#include <gtest/gtest.h>

#include "engine/assets/Template.h"
#include "engine/assets/TemplateEvent.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {
namespace {

// A reference starts at the root's name and ends in a colon and a component type. The List's
// content names a child that comes later in the text, so it can only be resolved once that child
// exists. Event fields appear in two forms: an object with handler and argument, or just the
// handler's name.
constexpr const char* kPopup = R"({"name": "Popup",
  "rectTransform": {"sizeDelta": [600, 300]},
  "components": [
    {"type": "Canvas", "fields": {"sortingOrder": 600, "overrideSorting": true}},
    {"type": "CanvasGroup", "fields": {"alpha": 0.5, "blocksRaycasts": false}},
    {"type": "VerticalLayoutGroup", "fields": {"padding": [1, 2, 3, 4], "spacing": 8, "childAlignment": 4}}],
  "children": [
    {"name": "Title", "rectTransform": {}, "components": [
      {"type": "Text", "fields": {"text": "<b>Hello</b>", "fontSize": 30, "enableAutoSizing": true,
                                  "color": [1, 0, 0, 1]}}]},
    {"name": "Ok", "rectTransform": {}, "components": [
      {"type": "Image", "fields": {"sprite": "Btn_Ok", "type": 3, "fillAmount": 0.25}},
      {"type": "Button", "fields": {"interactable": true, "targetGraphic": "Popup/Ok:Image",
                                    "onClick": {"handler": "Test.Press", "argument": "Ok"}}}]},
    {"name": "Groups", "components": [{"type": "ToggleGroup", "fields": {"allowSwitchOff": true}}]},
    {"name": "Sound", "rectTransform": {}, "components": [
      {"type": "Toggle", "fields": {"isOn": true, "group": "Popup/Groups:ToggleGroup",
                                    "onValueChanged": "Test.Toggle"}}]},
    {"name": "Volume", "rectTransform": {}, "components": [
      {"type": "Slider", "fields": {"minValue": 0, "maxValue": 10, "wholeNumbers": true, "value": 4}}]},
    {"name": "Name", "rectTransform": {}, "components": [
      {"type": "InputField", "fields": {"text": "Pav", "characterLimit": 8, "readOnly": true}}]},
    {"name": "List", "rectTransform": {}, "components": [
      {"type": "ScrollRect", "fields": {"horizontal": false, "movementType": 2,
                                        "content": "Popup/List/Content:RectTransform"}}],
     "children": [{"name": "Content", "rectTransform": {}}]},
    {"name": "Hit", "rectTransform": {}, "components": [
      {"type": "EventTrigger", "fields": {"pointerDown": "Test.Press"}}]}]})";

// Follows one template through loading, use and a second instantiation. The entries in pressed
// build up along the way, so the order of steps matters: 1 after the button, 2 after the trigger,
// 3 after the second copy's button.
TEST(UiTemplateTypesTest, APopupTemplateKeepsItsValuesAndBindingsAcrossACopy) {
  testing::World world;
  RegisterUiTemplateTypes();
  std::vector<std::string> pressed;
  std::vector<bool> toggled;
  TemplateHandlers::Allow("Test.Press", [&](const EventCall& c) { pressed.push_back(c.argument); });
  // std::get throws if the value holds something other than a bool, so this also checks what kind
  // of value a toggle passes on.
  TemplateHandlers::Allow("Test.Toggle", [&](const EventCall& c) { toggled.push_back(std::get<bool>(c.value)); });

  std::string error;
  auto t = Template::ParseText("Popup", "UI/Popup.prefab", kPopup, &error);
  ASSERT_TRUE(t) << error;
  auto root = t->Instantiate();
  ASSERT_TRUE(root);

  auto canvas = root->GetComponent<Canvas>();
  ASSERT_TRUE(canvas);
  EXPECT_EQ(canvas->sortingOrder(), 600);
  EXPECT_TRUE(canvas->overrideSorting());
  EXPECT_FLOAT_EQ(root->GetComponent<CanvasGroup>()->alpha(), 0.5f);
  EXPECT_FALSE(root->GetComponent<CanvasGroup>()->blocksRaycasts());
  auto layout = root->GetComponent<VerticalLayoutGroup>();
  // The template's padding is [1, 2, 3, 4]; checking the first and last entries pins both ends of
  // the left, right, top, bottom order.
  EXPECT_EQ(layout->padding().left, 1);
  EXPECT_EQ(layout->padding().bottom, 4);
  EXPECT_FLOAT_EQ(layout->spacing(), 8.f);
  // The upper row takes 0 to 2 and the middle row 3 to 5, so 4 is the centre.
  EXPECT_EQ(layout->childAlignment(), TextAnchor::MiddleCenter);

  auto title = root->transform()->Find("Title")->gameObject()->GetComponent<Text>();
  EXPECT_EQ(title->text(), "<b>Hello</b>");
  EXPECT_FLOAT_EQ(title->fontSize(), 30.f);
  EXPECT_TRUE(title->enableAutoSizing());
  EXPECT_FLOAT_EQ(title->color().g, 0.f);

  auto ok = root->transform()->Find("Ok")->gameObject();
  auto image = ok->GetComponent<Image>();
  EXPECT_EQ(image->type(), Image::Type::Filled);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.25f);
  auto button = ok->GetComponent<Button>();
  // The reference has to lead to the image of this very instance, so the pointers are compared.
  EXPECT_EQ(button->targetGraphic().get(), image.get());
  button->onClick().Invoke();
  // A single entry shows that the handler ran once and got the argument written in the template.
  EXPECT_EQ(pressed, std::vector<std::string>{"Ok"});

  auto toggle = root->transform()->Find("Sound")->gameObject()->GetComponent<Toggle>();
  EXPECT_TRUE(toggle->isOn());
  toggle->SetIsOn(false);
  // The starting value true must not show up here; only the change to false was announced.
  EXPECT_EQ(toggled, std::vector<bool>{false});

  auto slider = root->transform()->Find("Volume")->gameObject()->GetComponent<Slider>();
  EXPECT_FLOAT_EQ(slider->maxValue(), 10.f);
  // 4 is whole and lies between 0 and 10, so neither wholeNumbers nor the range should alter it.
  EXPECT_FLOAT_EQ(slider->value(), 4.f);
  auto field = root->transform()->Find("Name")->gameObject()->GetComponent<InputField>();
  EXPECT_EQ(field->text(), "Pav");
  EXPECT_EQ(field->characterLimit(), 8);
  EXPECT_TRUE(field->readOnly());
  auto list = root->transform()->Find("List")->gameObject()->GetComponent<ScrollRect>();
  EXPECT_FALSE(list->horizontal());
  // Unrestricted is 0 and Elastic is 1, which makes the template's 2 Clamped.
  EXPECT_EQ(list->movementType(), ScrollRect::MovementType::Clamped);
  ASSERT_TRUE(list->content());
  EXPECT_EQ(list->content()->gameObject()->name(), "Content");

  auto trigger = root->transform()->Find("Hit")->gameObject()->GetComponent<EventTrigger>();
  PointerEventData e;
  trigger->OnPointerDown(e);
  // The trigger shares the button's handler, so its press is the second entry. Its binding gives
  // no argument, so only the count is checked.
  EXPECT_EQ(pressed.size(), 2u);

  // A second copy has its own bindings and values.
  auto second = t->Instantiate();
  second->transform()->Find("Ok")->gameObject()->GetComponent<Button>()->onClick().Invoke();
  // One click adds exactly one entry; listeners shared between the two instances would have added
  // more.
  EXPECT_EQ(pressed.size(), 3u);
}

// A row copied inside its template copy (a list item made from a hidden original) keeps the
// row's click binding, raised by the copied button, with the same template root.
TEST(UiTemplateTypesTest, ACopiedButtonRaisesItsTemplateBindingAsItself) {
  testing::World world;
  RegisterUiTemplateTypes();
  // Raw pointers are enough, as they are only compared for identity.
  std::vector<std::pair<const Component*, const GameObject*>> calls;
  TemplateHandlers::Allow("Test.Row", [&](const EventCall& c) { calls.emplace_back(c.sender.get(), c.root.get()); });
  std::string error;
  auto t = Template::ParseText("List", "UI/List.prefab", R"({"name": "List", "children": [
    {"name": "Row", "children": [{"name": "Add", "components": [
      {"type": "Button", "fields": {"onClick": {"handler": "Test.Row", "argument": "1"}}}]}]}]})",
                               &error);
  ASSERT_TRUE(t) << error;
  auto root = t->Instantiate();
  ASSERT_TRUE(root);
  auto row = root->transform()->Find("Row")->gameObject();
  // The copy is placed under the original's root, which is why its call is expected to report that
  // root.
  auto copy = Instantiate(row, root->transform());
  ASSERT_TRUE(copy);
  auto button = copy->transform()->Find("Add")->gameObject()->GetComponent<Button>();
  button->onClick().Invoke();
  ASSERT_EQ(calls.size(), 1u);
  // The sender has to be the copied button, not the one in the original row.
  EXPECT_EQ(calls[0].first, button.get());
  EXPECT_EQ(calls[0].second, root.get());

  // A copy of the whole tree is its own root; the original row still raises its own binding once.
  auto whole = Instantiate(root);
  // This tree was copied after the extra row was added, so it contains that row too. The single
  // new call shows that only the clicked button's binding ran.
  whole->transform()->Find("Row")->Find("Add")->gameObject()->GetComponent<Button>()->onClick().Invoke();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[1].second, whole.get());
  root->transform()->Find("Row")->Find("Add")->gameObject()->GetComponent<Button>()->onClick().Invoke();
  // The original button has been copied twice by now, and its click still adds just one call.
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[2].second, root.get());
}

// Value changes, edits and pointer triggers of a copied row are raised by the copied controls too.
TEST(UiTemplateTypesTest, ACopiedRowsControlsRaiseTheirTemplateBindingsAsThemselves) {
  testing::World world;
  RegisterUiTemplateTypes();
  std::vector<const Component*> senders;
  TemplateHandlers::Allow("Test.Any", [&](const EventCall& c) { senders.push_back(c.sender.get()); });
  std::string error;
  auto t = Template::ParseText("List", "UI/List.prefab", R"({"name": "List", "children": [
    {"name": "Row", "children": [
      {"name": "Toggle", "components": [{"type": "Toggle", "fields": {"onValueChanged": {"handler": "Test.Any"}}}]},
      {"name": "Slider", "components": [{"type": "Slider", "fields": {"maxValue": 10,
        "onValueChanged": {"handler": "Test.Any"}}}]},
      {"name": "Input", "components": [{"type": "InputField", "fields": {"onEndEdit": {"handler": "Test.Any"}}}]},
      {"name": "Hit", "components": [{"type": "EventTrigger", "fields": {"pointerDown": {"handler": "Test.Any"}}}]}]}]})",
                               &error);
  ASSERT_TRUE(t) << error;
  auto root = t->Instantiate();
  ASSERT_TRUE(root);
  // Only the row is copied, so its four controls have to carry their bindings over without the
  // template being instantiated again.
  auto copy = Instantiate(root->transform()->Find("Row")->gameObject(), root->transform());
  ASSERT_TRUE(copy);
  auto part = [&](const char* name) { return copy->transform()->Find(name)->gameObject(); };
  auto toggle = part("Toggle")->GetComponent<Toggle>();
  auto slider = part("Slider")->GetComponent<Slider>();
  auto input = part("Input")->GetComponent<InputField>();
  auto trigger = part("Hit")->GetComponent<EventTrigger>();
  // The events are raised directly and the controls' values are left alone, so this covers the
  // bindings and not the controls' own change logic.
  toggle->onValueChanged().Invoke(true);
  slider->onValueChanged().Invoke(3.f);
  input->onEndEdit().Invoke("x");
  PointerEventData e;
  trigger->OnPointerDown(e);
  trigger->OnPointerUp(e);  // not bound
  // One entry per bound control, in the order raised, each being the copy's own component. A
  // doubled listener, a call from the original row or a reaction to pointer up would make the
  // lists differ.
  EXPECT_EQ(senders, (std::vector<const Component*>{toggle.get(), slider.get(), input.get(), trigger.get()}));
}

// A string given for an int field neither fails the parse nor keeps the component from being
// created; the field is passed over and sortingOrder stays at 0.
TEST(UiTemplateTypesTest, AValueOfTheWrongKindIsLeftAtItsDefault) {
  testing::World world;
  RegisterUiTemplateTypes();
  std::string error;
  auto t = Template::ParseText("C", "UI/C.prefab",
                               R"({"name": "C", "components": [{"type": "Canvas", "fields": {"sortingOrder": "high"}}]})",
                               &error);
  ASSERT_TRUE(t) << error;
  auto root = t->Instantiate();
  EXPECT_EQ(root->GetComponent<Canvas>()->sortingOrder(), 0);
}

}  // namespace
}  // namespace engine
