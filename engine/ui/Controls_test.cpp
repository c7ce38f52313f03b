/*
 * Exercises the slider, toggle, button and input field through simulated touches and direct
 * setters, and checks the callbacks they raise as well as their final state. Most tests build a
 * world with one canvas, place a control on it by pixel rectangle, then touch a point inside that
 * rectangle. Touches queued by hand take effect when the world is stepped, so each is followed by
 * a step before the state is read. Listeners append to a local list, which lets a test compare the
 * order and number of notifications.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTestSupport.h"

namespace engine {
namespace {

using uitest::UiWorld;

// The base is constructed before the member, so the world is already there when the canvas is
// made, and the canvas reference goes before the world does.
struct Controls : UiWorld {
  Ref<Canvas> canvas = MakeCanvas("Canvas");
  template <class T>
  Ref<T> Make(const std::string& name, float x = 0, float y = 0, float w = 100, float h = 40) {
    // The control is added to an object that already has a graphic. With the default rectangle it
    // covers 0 to 100 by 0 to 40, which is why taps at (10, 10) reach it.
    return MakeGraphic(name, canvas->transform(), x, y, w, h)->gameObject()->template AddComponent<T>();
  }
};

TEST(GraphicMaterialTest, AMaterialIsKeptByNameAndCopied) {
  UiWorld w;
  auto canvas = UiWorld::MakeCanvas("Canvas");
  auto image = UiWorld::MakeGraphic("Image", canvas->transform(), 0, 0, 10, 10);
  EXPECT_EQ(image->material(), "");
  image->SetMaterial("EdgeFade");
  auto copy = Instantiate(Ref<GameObject>(image->gameObject()))->GetComponent<Image>();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->material(), "EdgeFade");
}

TEST(SliderTest, RaisesValueChangedOnlyOnRealChanges) {
  Controls w;
  auto s = w.Make<Slider>("Slider");
  std::vector<float> seen;
  s->onValueChanged().AddListener([&](float v) { seen.push_back(v); });
  s->SetValue(.5f);
  s->SetValue(.5f);  // same value: nothing
  s->SetValue(7.f);  // clamped to 1
  s->SetValue(9.f);  // still 1: nothing
  s->SetValueWithoutNotify(.25f);
  // The silent change to .25 adds no third entry, though the value read next has moved.
  EXPECT_EQ(seen, (std::vector<float>{.5f, 1.f}));
  EXPECT_FLOAT_EQ(s->value(), .25f);
}

TEST(SliderTest, WholeNumbersRangeAndNormalisedValue) {
  Controls w;
  auto s = w.Make<Slider>("Slider");
  // The maximum goes up first: the range starts with a maximum of 1, so setting the minimum to 2
  // before it would turn the range inside out.
  s->SetMaxValue(10);
  s->SetMinValue(2);
  EXPECT_FLOAT_EQ(s->value(), 2.f) << "raised into the new range";
  s->SetWholeNumbers(true);
  s->SetValue(4.6f);
  EXPECT_FLOAT_EQ(s->value(), 5.f);
  // 4.6 was rounded to 5, which lies 3 above the minimum of 2 in a range 8 wide.
  EXPECT_FLOAT_EQ(s->normalizedValue(), 3.f / 8.f);
  s->SetNormalizedValue(1.f);
  EXPECT_FLOAT_EQ(s->value(), 10.f);
  // Minimum and maximum are now both 2, so a plain (value - min) / (max - min) would be 0 / 0.
  s->SetMaxValue(2);
  EXPECT_FLOAT_EQ(s->normalizedValue(), 0.f) << "an empty range answers 0, not NaN";
}

TEST(SliderTest, PressingAlongItSetsTheValueAndMovesTheFill) {
  Controls w;
  auto s = w.Make<Slider>("Slider", 100, 100, 200, 20);
  auto area = UiWorld::MakeRect("Fill Area", s->transform(), 0, 0, 200, 20);
  auto fill = UiWorld::MakeRect("Fill", area.get(), 0, 0, 0, 20);
  s->SetFillRect(fill);
  // The slider spans x from 100 to 300: a touch at 150 is 50 / 200 = .25 along it, and the move to
  // 250 gives 150 / 200 = .75.
  Input::BeginTouch(0, {150, 110});
  w.world.Step();
  EXPECT_FLOAT_EQ(s->value(), .25f);
  Input::MoveTouch(0, {250, 110});
  w.world.Step();
  EXPECT_FLOAT_EQ(s->value(), .75f);
  EXPECT_FLOAT_EQ(fill->anchorMax().x, .75f);
  Input::EndTouch(0);
  w.world.Step();
  s->SetInteractable(false);
  // On an interactable slider this point would give 10 / 200 = .05, so an unchanged .75 shows the
  // press was ignored.
  w.Tap({110, 110});
  EXPECT_FLOAT_EQ(s->value(), .75f);
}

TEST(ToggleGroupTest, KeepsExactlyOneOnUnlessSwitchingOffIsAllowed) {
  Controls w;
  auto group = w.canvas->gameObject()->AddComponent<ToggleGroup>();
  // The toggles are 40 high and 100 apart, so a tap at y 110 falls inside B alone.
  auto a = w.Make<Toggle>("A", 0, 0);
  auto b = w.Make<Toggle>("B", 0, 100);
  auto c = w.Make<Toggle>("C", 0, 200);
  for (auto& t : {a, b, c}) t->SetGroup(group);
  std::vector<std::string> changes;
  a->onValueChanged().AddListener([&](bool on) { changes.push_back(std::string("a") + (on ? "+" : "-")); });
  b->onValueChanged().AddListener([&](bool on) { changes.push_back(std::string("b") + (on ? "+" : "-")); });
  w.world.Step();  // the group's start turns the first on
  EXPECT_TRUE(a->isOn());
  w.Tap({10, 110});
  EXPECT_TRUE(b->isOn());
  EXPECT_FALSE(a->isOn());
  // The order matters as well as the content: A reports off before B reports on, so a listener to
  // B's change has already heard that A went off.
  EXPECT_EQ(changes, (std::vector<std::string>{"a+", "a-", "b+"}));
  w.Tap({10, 110});  // clicking the one that is on keeps it on
  EXPECT_TRUE(b->isOn());
  EXPECT_EQ(group->ActiveToggles().size(), 1u);
  // The same tap that kept B on above now turns it off, leaving the group with none on.
  group->SetAllowSwitchOff(true);
  w.Tap({10, 110});
  EXPECT_FALSE(group->AnyTogglesOn());
  c->SetIsOn(true);
  group->SetAllTogglesOff();
  EXPECT_FALSE(c->isOn());
}

TEST(ButtonTest, ListenersAreAddedRemovedAndReplaced) {
  Controls w;
  auto b = w.Make<Button>("B");
  std::string log;
  const auto first = b->onClick().AddListener([&] { log += "1"; });
  b->onClick().AddListener([&] { log += "2"; });
  w.Tap({10, 10});
  EXPECT_TRUE(b->onClick().RemoveListener(first));
  w.Tap({10, 10});
  b->onClick().SetListener([&] { log += "3"; });
  w.Tap({10, 10});
  // The first tap logs 12, the second only 2 after the removal, and the third only 3, because
  // SetListener drops the listener still there.
  EXPECT_EQ(log, "1223");
  EXPECT_EQ(b->onClick().listenerCount(), 1u);
  auto copy = Instantiate(Ref<GameObject>(b->gameObject()), w.canvas->transform());
  EXPECT_EQ(copy->GetComponent<Button>()->onClick().listenerCount(), 0u) << "a copy has no listeners";
}

TEST(ButtonTest, AnimationTransitionRecordsTheStateTriggers) {
  Controls w;
  auto b = w.Make<Button>("B");
  b->SetTransition(Selectable::Transition::Animation);
  std::vector<std::string> sent;
  b->onAnimationTrigger().Add([&](const std::string& t) { sent.push_back(t); });
  Input::BeginTouch(0, {10, 10});
  w.world.Step();
  Input::EndTouch(0);
  w.world.Step();
  b->SetInteractable(false);
  // Disabled is expected without another step, so SetInteractable has to record its trigger at
  // once.
  EXPECT_EQ(b->triggeredAnimations(),
            (std::vector<std::string>{"Highlighted", "Pressed", "Highlighted", "Normal", "Disabled"}));
  EXPECT_EQ(sent, b->triggeredAnimations());
}

TEST(InputFieldTest, FiltersByContentTypeAndCutsAtTheLimitInCodePoints) {
  struct Case {
    InputField::ContentType type;
    int limit;
    std::string in, out;
  };
  using CT = InputField::ContentType;
  // A limit of 0 cuts nothing. The kana take three bytes each, so a limit of 3 keeps nine bytes.
  // The Pin case shows that filtering precedes cutting: cutting 12-3456 to four first would leave
  // only 123. The stray byte counts as one character, and its literal is split because b and c
  // would otherwise be read as more hex digits.
  for (const Case& c : {Case{CT::Standard, 0, "héllo wörld", "héllo wörld"}, Case{CT::Standard, 3, "あいうえお", "あいう"},
                        Case{CT::IntegerNumber, 0, "-12a3-4", "-1234"}, Case{CT::DecimalNumber, 0, "1.2.3", "1.23"},
                        Case{CT::Pin, 4, "12-3456", "1234"}, Case{CT::Alphanumeric, 0, "ab_1 2!", "ab12"},
                        Case{CT::EmailAddress, 0, "a b@c.d", "ab@c.d"},
                        Case{CT::Standard, 2,
                             "a\xff"
                             "bc",
                             "a\xff"}})
    EXPECT_EQ(InputField::Validate(c.in, c.type, c.limit), c.out) << c.in;
}

TEST(InputFieldTest, NativeInputAnswersChangeTheTextAndEndTheEdit) {
  Controls w;
  auto f = w.Make<InputField>("Name");
  f->SetCharacterLimit(5);
  std::vector<std::string> log;
  f->onValueChanged().AddListener([&](const std::string& t) { log.push_back("value:" + t); });
  f->onEndEdit().AddListener([&](const std::string& t) { log.push_back("end:" + t); });
  // Keeps the completion callback so that the test can choose when to answer, how often, and
  // whether the field still exists by then.
  std::function<void(std::optional<std::string>)> pending;
  InputField::NativeInputRequest asked;
  InputField::SetNativeInputHandler([&](const InputField::NativeInputRequest& r, auto done) {
    asked = r;
    pending = std::move(done);
  });
  f->SetText("bob");
  w.Tap({10, 10});
  ASSERT_TRUE(pending);
  EXPECT_TRUE(f->isFocused());
  EXPECT_EQ(asked.text, "bob");
  EXPECT_EQ(asked.characterLimit, 5);
  pending(std::string("alexander"));
  pending(std::string("again"));  // a second answer is ignored
  // The limit of 5 applies to the native answer too: alexander is cut to alexa before the
  // listeners hear of it.
  EXPECT_EQ(f->text(), "alexa");
  EXPECT_FALSE(f->isFocused());
  EXPECT_EQ(log, (std::vector<std::string>{"value:bob", "value:alexa", "end:alexa"}));
  EXPECT_TRUE(w.world.HasLog(LogType::Warning, "answered twice"));

  // Dismissed: the text stays, the edit ends.
  w.Tap({10, 10});
  pending(std::nullopt);
  EXPECT_EQ(log.back(), "end:alexa");
  // The field is gone before the dialog answers: nothing happens.
  w.Tap({10, 10});
  DestroyImmediate(f->gameObject());
  pending(std::string("late"));
  EXPECT_EQ(log.size(), 5u);
}

}  // namespace
}  // namespace engine
