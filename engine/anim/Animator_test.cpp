/*
 * Drives an animator on a real object from a small JSON controller and checks which state it is
 * in, how far that state has played and which event callbacks ran. The fixture registers the
 * callbacks and loads the controller before each test body; most tests then set parameters or call
 * Play and move time by hand with Advance, while the unscaled-time test goes through World's
 * stepping. The last tests need no object: they feed text to AnimatorController::Parse and check
 * the parsed parameter types or the reason for refusal.
 */
#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/World.h"

namespace engine {
namespace {

// Idle is one second long, so its normalised time equals the seconds played. Press lasts 0.5 s and
// Opened 0.25 s, so there the same seconds count two and four times as much. Press lists its event
// at 1.0 before the one at 0.0 on purpose for the order check below.
constexpr const char* kController = R"({
  "name": "panel",
  "parameters": [
    {"name": "Open", "type": "bool"},
    {"name": "Pressed", "type": "trigger"},
    {"name": "Count", "type": "int", "default": 2}
  ],
  "layers": [{
    "name": "Base Layer",
    "defaultState": "Idle",
    "states": [
      {"name": "Idle", "length": 1.0, "loop": true,
       "events": [{"function": "OnTick", "time": 0.5}]},
      {"name": "Press", "length": 0.5,
       "events": [{"function": "OnStamp", "time": 1.0, "int": 3},
                  {"function": "OnLabel", "time": 0.0, "string": "go"}]},
      {"name": "Opened", "length": 0.25}
    ],
    "transitions": [
      {"from": "*", "to": "Press", "conditions": [{"parameter": "Pressed"}]},
      {"from": "Press", "to": "Idle", "exitTime": 1.0},
      {"from": "Idle", "to": "Opened", "conditions": [{"parameter": "Open", "mode": "if"}]},
      {"from": "Opened", "to": "Idle", "conditions": [{"parameter": "Open", "mode": "ifNot"}]}
    ]
  }]
})";

// Records callbacks as text in call order, so one vector comparison checks the names, arguments,
// order and number of events together.
class Listener : public Behaviour {
 public:
  std::vector<std::string> calls;
  void OnTick() { calls.push_back("tick"); }
  void OnStamp(int n) { calls.push_back("stamp" + std::to_string(n)); }
  void OnLabel(const std::string& s) { calls.push_back("label:" + s); }
};

struct AnimatorTest : ::testing::Test {
  testing::World world;
  Ref<GameObject> go;
  Ref<Animator> animator;
  Ref<Listener> listener;
  // The events in kController are plain function names, so the names are bound to Listener's
  // methods before any test moves time.
  void SetUp() override {
    AnimationEventRegistry::Register("OnTick", &Listener::OnTick);
    AnimationEventRegistry::Register("OnStamp", &Listener::OnStamp);
    AnimationEventRegistry::Register("OnLabel", &Listener::OnLabel);
    go = GameObject::Create("panel");
    listener = go->AddComponent<Listener>();
    animator = go->AddComponent<Animator>();
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs on an animator
    // without its controller.
    ASSERT_TRUE(animator->LoadController(kController));
  }
  // Looks at layer 0, the one layer in kController.
  bool In(const char* state) { return animator->GetCurrentAnimatorStateInfo(0).IsName(state); }
};

TEST(AnimatorHash, IsStableAndDistinguishesNames) {
  EXPECT_EQ(Animator::StringToHash("Idle"), Animator::StringToHash("Idle"));
  EXPECT_NE(Animator::StringToHash("Idle"), Animator::StringToHash("idle"));
  // FNV-1a of the empty text and of "a": pins the hash across builds.
  EXPECT_EQ(static_cast<unsigned>(Animator::StringToHash("")), 2166136261u);
  // Both expected values are above 2147483647, the largest int, so they are compared as unsigned;
  // the hash fields in the controller data are plain int.
  EXPECT_EQ(static_cast<unsigned>(Animator::StringToHash("a")), 0xe40c292cu);
}

// The full path joins layer and state name with a dot. Count reads 2 because the controller gives
// that default and nothing has set it yet.
TEST_F(AnimatorTest, StartsInTheDefaultStateWithHashesAndLength) {
  AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
  EXPECT_EQ(info.shortNameHash, Animator::StringToHash("Idle"));
  EXPECT_EQ(info.fullPathHash, Animator::StringToHash("Base Layer.Idle"));
  EXPECT_FLOAT_EQ(info.length, 1.f);
  EXPECT_TRUE(info.loop);
  EXPECT_EQ(animator->GetInteger("Count"), 2);
}

// The fifteenth step ends at about 0.5, where float rounding decides which side of the event it
// lands on. The event still has to fire once for each pass, neither skipped nor repeated by the
// next step.
TEST_F(AnimatorTest, LoopingEventFiresOncePerCrossing) {
  for (int i = 0; i < 80; ++i) animator->Advance(1.f / 30.f);  // 2.67 s: crosses 0.5, 1.5, 2.5
  EXPECT_EQ(listener->calls, (std::vector<std::string>{"tick", "tick", "tick"}));
}

TEST_F(AnimatorTest, TriggerPlaysThePressStateWhoseEventsFireOnceThenExits) {
  // The transition to Press starts from "*", so it can be taken from Idle although no Idle
  // transition names Press.
  animator->SetTrigger("Pressed");
  animator->Advance(0.1f);
  EXPECT_TRUE(In("Press"));
  EXPECT_FALSE(animator->GetBool(Animator::StringToHash("Open")));
  // With the step above this makes 0.7 s. Press needs 0.5 s to reach its exit time of 1.0, and
  // Idle is then expected at 0.1, so the final check also pins how much time the state changes use
  // up.
  for (int i = 0; i < 6; ++i) animator->Advance(0.1f);
  // The label at 0.0 comes before the stamp at 1.0 although the JSON lists them the other way
  // round: events run by time.
  EXPECT_EQ(listener->calls, (std::vector<std::string>{"label:go", "stamp3"}));
  EXPECT_TRUE(In("Idle"));  // left on exit time
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.1f, 1e-5f);
}

TEST_F(AnimatorTest, BoolTogglesAPanelBackAndForth) {
  animator->SetBool("Open", true);
  // A step of zero seconds still evaluates the transitions, so a changed parameter takes effect
  // without any time passing.
  animator->Advance(0.f);
  EXPECT_TRUE(In("Opened"));
  // Opened has no transition on exit time, so it holds for as long as Open is true.
  animator->Advance(0.1f);
  EXPECT_TRUE(In("Opened"));
  animator->SetBool("Open", false);
  animator->Advance(0.f);
  EXPECT_TRUE(In("Idle"));
}

// The trigger is withdrawn before any step has looked at it, so the transition to Press must not
// be taken.
TEST_F(AnimatorTest, ResetTriggerCancelsAPendingTrigger) {
  animator->SetTrigger("Pressed");
  animator->ResetTrigger("Pressed");
  animator->Advance(0.1f);
  EXPECT_TRUE(In("Idle"));
}

TEST_F(AnimatorTest, PlayByNameOrHashAtATime) {
  // With Open false, the Opened to Idle transition would fire on the Advance below and spoil the
  // time check.
  animator->SetBool("Open", true);  // Opened stays
  animator->Play("Press", 0, 0.5f);
  EXPECT_TRUE(In("Press"));
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
  animator->Play(Animator::StringToHash("Base Layer.Opened"));
  EXPECT_TRUE(In("Opened"));
  // 0.125 s of a 0.25 s state is normalised time 0.5. Had the Play that follows restarted the
  // state, the check would read 0.
  animator->Advance(0.125f);
  animator->Play("Opened");  // already current: keeps its time
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
  // An unknown name leaves the current state as it is and logs a warning.
  animator->Play("Missing");
  EXPECT_TRUE(In("Opened"));
  EXPECT_TRUE(world.HasLog(LogType::Warning, "not found"));
}

// Opened does not loop, so its normalised time is neither wrapped nor clamped: 0.5 s over a length
// of 0.25 s reads 2.
TEST_F(AnimatorTest, OneShotStateGoesOnPastOne) {
  animator->SetBool("Open", true);
  animator->Play("Opened", 0, 0.f);
  animator->Advance(0.5f);
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 2.f);
}

TEST_F(AnimatorTest, UnscaledModeAdvancesWhileTimeScaleIsZero) {
  // Scaled time stands still, so three world steps leave Idle at 0. After the switch to unscaled
  // time, six steps of 0.05 s give 0.3 of its one-second length.
  Time::SetTimeScale(0.f);
  world.Step(3);
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.f);
  animator->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
  world.Step(6, 0.05f);
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.3f, 1e-5f);
}

TEST_F(AnimatorTest, SpeedScalesTime) {
  // Speed 2 turns 0.2 s into 0.4 s of play.
  animator->SetSpeed(2.f);
  animator->Advance(0.2f);
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.4f, 1e-6f);
}

// Three seconds of Idle would pass the tick at 0.5, 1.5 and 2.5, but a callback destroys the
// object, and the animator with it, in the middle of that step. The step must end there instead of
// going on with the later crossings.
TEST_F(AnimatorTest, EventThatDestroysTheObjectEndsTheStep) {
  class Killer : public Behaviour {
   public:
    void OnTick() { DestroyImmediate(gameObject()); }
  };
  AnimationEventRegistry::Register("OnTick", &Killer::OnTick);
  go->AddComponent<Killer>();
  animator->Advance(3.f);
  // Destroying the object also takes its components, so the Ref to the listener compares equal to
  // null as well.
  EXPECT_TRUE(go == nullptr);
  EXPECT_EQ(listener, nullptr);
}

TEST_F(AnimatorTest, EventWithoutReceiverWarns) {
  animator->Play("Press", 0, 0.f);
  AnimationEventRegistry::Register("OnStamp", &Listener::OnStamp);
  // Only the listener goes; the animator stays and still has events to deliver. The warning about
  // OnLabel shows that an event at time 0 is sent by the next Advance and not by Play, when the
  // listener was still there.
  DestroyImmediate(listener);
  animator->Advance(1.f);
  EXPECT_TRUE(world.HasLog(LogType::Warning, "'OnLabel' on object 'panel' has no receiver"));
}

TEST_F(AnimatorTest, UnknownParameterWarnsAndReadsDefault) {
  animator->SetBool("Nope", true);
  EXPECT_FALSE(animator->GetBool("Nope"));
  // Open is a bool, so the float write is refused with a warning and the parameter keeps its
  // default of false.
  animator->SetFloat("Open", 1.f);  // wrong type
  EXPECT_FALSE(animator->GetBool("Open"));
  EXPECT_TRUE(world.HasLog(LogType::Warning, "does not exist"));
  EXPECT_TRUE(world.HasLog(LogType::Warning, "another type"));
}

// One refused controller: a test name, the JSON and a fragment that the error must contain.
struct BadCase {
  const char* name;
  const char* json;
  const char* error;
};

// kController spells the kinds in lower case; here they are capitalised. It also shows that a
// layer with an empty state list is accepted, as are a controller and a layer without names.
TEST(AnimatorControllerParse, TakesTheParameterKindsInEitherCase) {
  std::string error;
  const auto controller = AnimatorController::Parse(
      R"({"parameters": [{"name": "Show", "type": "Trigger"}, {"name": "On", "type": "Bool"},
                         {"name": "N", "type": "Int"}, {"name": "F", "type": "Float"}],
          "layers": [{"states": []}]})",
      &error);
  ASSERT_NE(controller, nullptr) << error;
  ASSERT_EQ(controller->parameters().size(), 4u);
  EXPECT_EQ(controller->parameters()[0].type, AnimatorParameterType::Trigger);
  EXPECT_EQ(controller->parameters()[1].type, AnimatorParameterType::Bool);
  EXPECT_EQ(controller->parameters()[2].type, AnimatorParameterType::Int);
  EXPECT_EQ(controller->parameters()[3].type, AnimatorParameterType::Float);
  EXPECT_EQ(
      AnimatorController::Parse(R"({"parameters": [{"name": "X", "type": "Curve"}], "layers": [{"states": []}]})", &error),
      nullptr);
  EXPECT_NE(error.find("unknown type 'Curve'"), std::string::npos) << error;
}

class BadController : public ::testing::TestWithParam<BadCase> {};

// Both halves matter: null tells the caller that the text was refused, and the error has to name
// the cause. Matching a fragment leaves the rest of the message free to change.
TEST_P(BadController, IsRefusedWithAReason) {
  std::string error;
  EXPECT_EQ(AnimatorController::Parse(GetParam().json, &error), nullptr);
  EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
}

// Keep each JSON to one defect, so that the expected message is the one reported. UnknownTarget,
// for example, has an exit time, since a transition with neither exit time nor condition is
// refused for that reason. The lambda turns the case name into the gtest name, so use only
// letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadController,
    ::testing::Values(
        BadCase{"NoLayers", R"({"layers": []})", "at least one layer"},
        BadCase{"UnknownTarget", R"({"layers": [{"states": [{"name": "A"}], "transitions": [{"to": "B", "exitTime": 1}]}]})",
                "unknown state 'B'"},
        BadCase{"TransitionNeedsSomething", R"({"layers": [{"states": [{"name": "A"}], "transitions": [{"to": "A"}]}]})",
                "exit time or a condition"},
        BadCase{
            "UnknownParameter",
            R"({"layers": [{"states": [{"name": "A"}], "transitions": [{"to": "A", "conditions": [{"parameter": "x"}]}]}]})",
            "unknown parameter"},
        BadCase{"EventOutOfRange",
                R"({"layers": [{"states": [{"name": "A", "events": [{"function": "f", "time": 1.5}]}]}]})", "within 0..1"},
        BadCase{"NegativeLength", R"({"layers": [{"states": [{"name": "A", "length": -1}]}]})", "negative"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
