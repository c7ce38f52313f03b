/*
 * Runs the overlay in a small UI world with a real message bus. The fixture builds the canvas, the
 * row template and the exit button, but leaves the bus out, so a test can watch the presenter
 * wait. Inject hands over the bus and steps one frame, in which Update subscribes; an event
 * published afterwards has its row by the time Publish returns. Work done in Update, and the
 * removal of destroyed objects, needs a further Step before it can be checked.
 */
#include "server/api/log/LogPresenter.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestSupport.h"
#include "server/api/crypto/SecretString.h"

namespace {

using engine::uitest::UiWorld;
using pav::api::LogEvent;
using pav::api::LogEventType;
using pav::api::LogPresenter;

// An overlay on the 1280-wide screen with a row template (image and text child) and an exit button.
struct LogPresenterTest : ::testing::Test {
  LogPresenterTest() {
    auto canvas = UiWorld::MakeCanvas("LogCanvas");
    auto canvasRt = engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(canvas->transform()));
    auto parent = UiWorld::MakeRect("Rows", canvasRt.get(), 0, 0, 800, 600);
    auto row = UiWorld::MakeGraphic<engine::Image>("RowTemplate", canvasRt.get(), 0, 0, 800, 30);
    // This colour is none of those the model gives to a kind, so a test can tell that a row kept
    // it.
    row->SetColor(engine::Color(0.1f, 0.2f, 0.3f));
    UiWorld::MakeGraphic<engine::Text>("Text", row->transform(), 0, 0, 100, 30);
    // The template stays inactive and out of sight; the presenter activates the copies.
    row->gameObject()->SetActive(false);
    auto exit = UiWorld::MakeGraphic<engine::Image>("Exit", canvasRt.get(), 0, 0, 50, 50);
    presenter = canvas->gameObject()->AddComponent<LogPresenter>();
    presenter->canvasRect = canvasRt;
    presenter->logParent = parent;
    presenter->logTemplate = row->gameObject();
    presenter->buttonExit = exit->gameObject()->AddComponent<engine::Button>();
    // A small limit lets four events push a row out.
    presenter->maxLog = 3;
  }

  // Set the presenter's limit, mask and secrets before this call, since it reads them in the frame
  // stepped here.
  void Inject() {
    presenter->_logSubscriber = bus;
    ui.world.Step();
  }
  // The row must still have its text child, as the result of the search is used without a check;
  // the same holds for TextWidth.
  static std::string TextOf(const engine::Ref<engine::GameObject>& row) {
    return row->GetComponentInChildren<engine::Text>(true)->text();
  }
  static float TextWidth(const engine::Ref<engine::GameObject>& row) {
    return row->GetComponentInChildren<engine::Text>(true)->rectTransform()->sizeDelta().x;
  }

  // Declared first, so it is destroyed last, after the bus and the reference to the presenter.
  UiWorld ui;
  std::shared_ptr<engine::di::MessageBus> bus = std::make_shared<engine::di::MessageBus>();
  engine::Ref<LogPresenter> presenter;
};

TEST_F(LogPresenterTest, WaitsForItsSubscriberThenShowsRows) {
  ui.world.Step();
  EXPECT_TRUE(ui.world.HasLog("wait injection to _logSubscriber."));
  EXPECT_EQ(presenter->Model(), nullptr);
  // Nobody is subscribed yet and the bus does not replay this event later, so the list below holds
  // one row and not two.
  bus->Publish(LogEvent(LogEventType::Info, "before"));
  Inject();
  bus->Publish(LogEvent(LogEventType::Warning, "low on stamina"));
  ASSERT_EQ(presenter->Rows().size(), 1u);
  const auto& row = presenter->Rows().front();
  EXPECT_EQ(TextOf(row), "low on stamina");
  EXPECT_TRUE(row->activeSelf());
  EXPECT_EQ(row->GetComponent<engine::Image>()->color(), engine::Color(1, 0.5f, 0));
  // The screen is 1280 wide, so the text is 1280 - 60 = 1220, not the 100 of the template.
  EXPECT_FLOAT_EQ(TextWidth(row), 1280 - LogPresenter::WidthMargin);
}

TEST_F(LogPresenterTest, CombinedKindsKeepTheTemplateColourAndOldRowsGo) {
  Inject();
  bus->Publish(LogEvent(LogEventType::ThisIsLog, "all kinds"));
  EXPECT_EQ(presenter->Rows().front()->GetComponent<engine::Image>()->color(), engine::Color(0.1f, 0.2f, 0.3f));
  // A copy of the reference, because the presenter removes its own from the queue. It compares
  // equal to null once the object is destroyed.
  auto first = presenter->Rows().front();
  // With the first event this makes four rows against a limit of 3, so "all kinds" leaves and "row
  // 0" becomes the oldest.
  for (int i = 0; i < 3; ++i) bus->Publish(LogEvent(LogEventType::Info, "row " + std::to_string(i)));
  ui.world.Step();
  ASSERT_EQ(presenter->Rows().size(), 3u);
  EXPECT_EQ(TextOf(presenter->Rows().front()), "row 0");
  EXPECT_EQ(first, nullptr) << "the pushed-out row is destroyed";
}

TEST_F(LogPresenterTest, TextsFollowTheCanvasWidth) {
  Inject();
  bus->Publish(LogEvent(LogEventType::Info, "a"));
  engine::Screen::SetResolution(1000, 600);
  // The new width is noticed in Update, so the existing row gets its 1000 - 60 = 940 only after a
  // frame.
  ui.world.Step();
  EXPECT_FLOAT_EQ(TextWidth(presenter->Rows().front()), 1000 - LogPresenter::WidthMargin);
}

TEST_F(LogPresenterTest, ExitQuitsAndDestroyEndsTheSubscription) {
  Inject();
  presenter->buttonExit->onClick().Invoke();
  EXPECT_TRUE(engine::Application::isQuitRequested());
  EXPECT_EQ(bus->SubscriberCount<LogEvent>(), 1u);
  // Destroying the object leads to OnDestroy, which drops the subscription; the count is read
  // after a frame has passed.
  engine::Destroy(presenter->gameObject());
  ui.world.Step();
  EXPECT_EQ(bus->SubscriberCount<LogEvent>(), 0u);
  bus->Publish(LogEvent(LogEventType::Info, "after"));  // nobody left to show it
}

TEST_F(LogPresenterTest, RowsAreMasked) {
  // Added before Inject, because the presenter hands its secrets to the model when it subscribes.
  presenter->secrets.push_back(std::make_shared<pav::api::SecretString>("aes-password-value"));
  Inject();
  // The value stands once behind a key and once bare, so masking by key alone would leave the
  // second one readable.
  bus->Publish(LogEvent(LogEventType::Error, "sent psw=aes-password-value and aes-password-value again"));
  ASSERT_EQ(presenter->Rows().size(), 1u);
  EXPECT_EQ(TextOf(presenter->Rows().front()).find("aes-password-value"), std::string::npos);
}

}  // namespace
