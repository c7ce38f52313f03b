/*
 * Checks how keyed callbacks are stored, replaced and called, including changes made from inside a
 * running callback. Handlers append to a list of strings, so both the choice of handler and the
 * order of calls can be compared.
 */
#include "foundation/widgets/timeline/AnimationEventFunction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/World.h"

namespace {

TEST(AnimationEventFunctionTest, OneCodeCallbackPerKeyBesideTheTemplatesAndTheFirstRecordWins) {
  engine::testing::World world;
  auto events = engine::GameObject::Create("LootBox")->AddComponent<AnimationEventFunction>();
  std::vector<std::string> calls;
  events->AnimationEvents().emplace_back("Open");
  events->AnimationEvents().back().AddTemplateHandler([&] { calls.push_back("template"); });
  events->AnimationEvents().emplace_back("Open");  // a second record with the same key
  events->AnimationEvents().back().AddTemplateHandler([&] { calls.push_back("second record"); });
  events->AddActionEvent("Open", [&] { calls.push_back("first"); });
  // Replaces "first", and goes to the first "Open" record like the call before it. The second
  // record is therefore never reached by CallEvent.
  events->AddActionEvent("Open", [&] { calls.push_back("code"); });
  events->AddActionEvent("Close", [&] { calls.push_back("close"); });
  events->CallEvent("Open");
  events->CallEvent("Unknown");
  EXPECT_EQ(calls, (std::vector<std::string>{"template", "code"}));
  events->CallEvent("Close");
  EXPECT_EQ(calls.back(), "close");
}

TEST(AnimationEventFunctionTest, AHandlerMayAddKeysAndReplaceItselfWhileItRuns) {
  engine::testing::World world;
  auto events = engine::GameObject::Create("LootBox")->AddComponent<AnimationEventFunction>();
  std::vector<std::string> calls;
  events->AddActionEvent("Open", [&] {
    calls.push_back("open");
    // Enough new keys to move the list, and a new handler for the running key.
    for (int i = 0; i < 64; ++i) events->AddActionEvent("Key" + std::to_string(i), [] {});
    events->AddActionEvent("Open", [&] { calls.push_back("replaced"); });
  });
  // The running handler replaces itself, yet this call still finishes as "open"; only the next one
  // reaches the replacement.
  events->CallEvent("Open");
  events->CallEvent("Open");
  EXPECT_EQ(calls, (std::vector<std::string>{"open", "replaced"}));
  // "Open" and the 64 new keys; replacing a handler adds no record.
  EXPECT_EQ(events->AnimationEvents().size(), 65u);
}

}  // namespace
