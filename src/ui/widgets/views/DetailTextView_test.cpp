/*
 * Drives the pop-up through simulated touches and world steps, checking what closes it and what
 * does not. The fixture builds the caller's rectangle and a view with one raycastable hit box, and
 * the tests call Init and Setup themselves instead of going through the asynchronous creation.
 */
#include "ui/widgets/views/DetailTextView.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "ui/pages/UiPagesTestSupport.h"

namespace {

struct DetailFixture : uipages_test::PageWorld {
  engine::Ref<engine::RectTransform> caller;
  engine::Ref<DetailTextView> view;
  engine::Ref<engine::Image> box;
  DetailFixture() {
    if (engine::EventSystem::current() == nullptr) engine::GameObject::Create("Events")->AddComponent<engine::EventSystem>();
    // The inside tap depends on raycasts finding the box; without a hit HitsBox answers false and
    // that tap would close the view.
    main->gameObject()->AddComponent<engine::GraphicRaycaster>();
    pages->SetPageParent(WindowPageManager::ParentType::UnitDetail, main->transform());
    caller = engine::GameObject::Create("Term", main->transform())->AddComponent<engine::RectTransform>();
    view = WindowPageManager::CreateEmptyWindow<DetailTextView>("DetailTextView");
    view->gameObject()->AddComponent<engine::RectTransform>();
    auto boxObject = engine::GameObject::Create("Box", view->transform());
    auto rt = boxObject->AddComponent<engine::RectTransform>();
    rt->SetSizeDelta({200, 100});
    box = boxObject->AddComponent<engine::Image>();
    view->m_hitBoxes = {boxObject};
  }
  bool Closing() const {
    // Covers each way of going: already gone, destroy requested by a failed Init, or a close under
    // way.
    return view == nullptr || view->IsDestroyRequested() || view->IsStartClosing() || view->IsClosing();
  }
  void Tap(engine::Vector2 p) {
    engine::Input::BeginTouch(0, p);
    // The press needs a step of its own, so that Update sees the touch begin before it is
    // released.
    world.Step();
    engine::Input::EndTouch(0);
    world.Step();
  }
};

TEST(DetailTextViewTest, ACallerThatWentAwayClosesThePopUpAtOnce) {
  DetailFixture f;
  f.caller->gameObject()->SetActive(false);
  EXPECT_FALSE(f.view->Init(f.caller));
  EXPECT_TRUE(f.Closing());
}

TEST(DetailTextViewTest, TheOpeningTapStaysATapInsideStaysAndATapOutsideCloses) {
  DetailFixture f;
  ASSERT_TRUE(f.view->Init(f.caller));
  f.Settle();
  f.view->Setup("unknown term");  // no row: the labels stay as they are
  EXPECT_TRUE(f.view->IsOpening());
  // One full step runs LateUpdate, which ends the opening phase; only after it do taps count.
  f.world.Step();
  EXPECT_FALSE(f.view->IsOpening());
  EXPECT_FALSE(f.Closing());
  const engine::Vector3 inside = f.box->transform()->position();
  f.Tap({inside.x, inside.y});
  EXPECT_FALSE(f.Closing());
  f.Tap({5, 5});
  EXPECT_TRUE(f.Closing());
}

}  // namespace
