/*
 * Drives two pointer components by calling their handler methods directly and logs what comes out.
 * The first test goes from template JSON through instantiation to named handlers, the second from
 * drag callbacks to listeners added in code. Both compare the whole log in order, so a missing,
 * extra or misplaced call fails.
 */
#include "ui/input/InputTriggerHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/assets/TemplateEvent.h"
#include "engine/ui/PointerEventData.h"
#include "ui/input/InputTrigger.h"
#include "ui/input/PointerDragHandler.h"
#include "ui/pages/UiPagesTestSupport.h"

namespace {

// A trigger with its template-set events, pressed through its pointer handlers.
TEST(InputTriggerHandlerTest, OnlyTheEventsSetOnTheTemplateFireUnderTheirTypes) {
  uipages_test::PageWorld w;
  std::vector<std::string> fired;
  // The name must match the handler strings in the JSON below. One handler serves three events,
  // and the argument tells them apart in the log.
  engine::TemplateHandlers::Allow("Test.Handler",
                                  [&fired](const engine::EventCall& call) { fired.push_back(call.argument); });
  std::string error;
  auto t = engine::Template::ParseText("Button", "Test/Button.prefab", R"({"name": "Button", "components": [
      {"type": "InputTrigger"},
      {"type": "InputTriggerHandler", "fields": {
          "onClick": {"handler": "Test.Handler", "argument": "click"},
          "onDown": {"handler": "Test.Handler", "argument": "down"},
          "onExit": {"handler": "Test.Handler", "argument": "exit"}}}]})",
                                       &error);
  ASSERT_TRUE(t) << error;
  engine::Ref<engine::GameObject> button = t->Instantiate();
  ASSERT_NE(button, nullptr);
  engine::Ref<InputTrigger> trigger = button->GetComponent<InputTrigger>();
  engine::PointerEventData e;
  e.pointerId = 0;
  trigger->OnPointerEnter(e);
  trigger->OnPointerDown(e);
  trigger->OnPointerUp(e);
  trigger->OnPointerClick(e);
  trigger->OnPointerExit(e);
  // Five pointer calls give three entries: onEnter and onUp are not in the JSON, so Awake
  // registers nothing for them.
  EXPECT_EQ(fired, (std::vector<std::string>{"down", "click", "exit"}));
}

TEST(PointerDragHandlerTest, EachDragEventReachesItsOwnListenersWithThePointerEvent) {
  uipages_test::PageWorld w;
  engine::Ref<PointerDragHandler> drag = engine::GameObject::Create("Drag")->AddComponent<PointerDragHandler>();
  std::vector<std::string> seen;
  auto listen = [&seen](engine::Action<engine::PointerEventData&>& event, const char* name) {
    // The name is captured as a pointer, which is fine for the string literals passed below; seen
    // is captured by reference and must outlive the calls.
    event.Add([&seen, name](engine::PointerEventData& e) { seen.push_back(name + std::to_string(e.pointerId)); });
  };
  listen(drag->m_onInitializeDrag, "init");
  listen(drag->m_onBegin, "begin");
  listen(drag->m_onDrag, "drag");
  listen(drag->m_onEnd, "end");
  engine::PointerEventData e;
  e.pointerId = 3;
  drag->OnInitializePotentialDrag(e);
  drag->OnBeginDrag(e);
  drag->OnDrag(e);
  // The second drag shows that a listener stays registered after it has run.
  drag->OnDrag(e);
  drag->OnEndDrag(e);
  EXPECT_EQ(seen, (std::vector<std::string>{"init3", "begin3", "drag3", "drag3", "end3"}));
}

}  // namespace
