/*
 * Plays tutorial messages through simulated frames and checks what the window shows, how long it
 * counts as playing and in which order the play and exit callbacks run. The fixture builds a small
 * object tree by hand, assigns its parts to the window's fields and records the callbacks in one
 * log. A test queues messages, steps the world so the animations advance, then taps, sends an
 * event or switches the root off, and compares the log with the expected order. The instruct
 * player is checked with the same animator controller.
 */
#include "battle/scene/tutorial/TutorialMessageWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/scene/tutorial/TutorialInstructPlayer.h"
#include "engine/testing/World.h"

namespace {

// Each window animation lasts three frames.
constexpr const char* kWindowController = R"({
  "layers": [{
    "defaultState": "Idle",
    "states": [
      {"name": "Idle", "length": 0.1, "loop": true},
      {"name": "Open", "length": 0.1},
      {"name": "Close", "length": 0.1},
      {"name": "ShowMsg", "length": 0.1},
      {"name": "HideMsg", "length": 0.1}
    ]
  }]
})";

class TutorialMessageWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = engine::GameObject::Create("TutorialMessageWindow");
    auto animator = root->AddComponent<engine::Animator>();
    ASSERT_TRUE(animator->LoadController(kWindowController));
    panelBack = engine::GameObject::Create("PanelBack", root->transform());
    auto speech = engine::GameObject::Create("Speech", root->transform());
    speechRect = speech->AddComponent<engine::RectTransform>();
    // Set before the window component is added: this is the resting place that the position test
    // expects the bubble to return to.
    speechRect->SetAnchoredPosition({10.f, 20.f});
    auto face = engine::GameObject::Create("Face", root->transform());
    auto text = engine::GameObject::Create("Text", root->transform());
    // The root starts inactive and turns inactive again when a passage is over, which is what the
    // tests wait for as the sign of the end.
    root->SetActive(false);
    window = root->AddComponent<TutorialMessageWindow>();
    window->m_animator = animator;
    window->m_panelBack = panelBack;
    window->m_speechRect = speechRect;
    window->m_faceImage = face->AddComponent<engine::Image>();
    window->m_messageText = text->AddComponent<engine::Text>();
    window->m_characterFaces = {"face_0", "face_1", ""};
  }

  // Builds a message that either a tap or an event ends, not both: the tap flag is true just when
  // no event is given. The text is copied into a string because the callbacks hold it until they
  // run, later than this call.
  TutorialMessageWindow::PlayArgs Message(const char* text, std::optional<std::string> waitEvent = std::nullopt) {
    const std::string name = text;
    return TutorialMessageWindow::PlayArgs(
        text, 0, std::nullopt, [this, name] { log.push_back("play " + name); },
        [this, name] { log.push_back("exit " + name); }, !waitEvent.has_value(), waitEvent);
  }

  // Until the message on screen has finished its open or show animation.
  void Settle() { world.Step(6); }

  // First: the world's teardown clears the window, whose exits still write here.
  std::vector<std::string> log;
  engine::testing::World world;
  engine::Ref<engine::GameObject> root;
  engine::Ref<engine::GameObject> panelBack;
  engine::Ref<engine::RectTransform> speechRect;
  engine::Ref<TutorialMessageWindow> window;
};

// The log holds just the play entry until the tap, and the exit entry must be there once the root
// has turned inactive.
TEST_F(TutorialMessageWindowTest, AMessageWithoutEventEndsOnATapAndIgnoresEvents) {
  window->PlayQueue(Message("hello"));
  Settle();
  EXPECT_EQ(window->m_messageText->text(), "hello");
  EXPECT_TRUE(panelBack->activeSelf());

  // Six more frames pass after the event, so that an exit caused by it would have time to reach
  // the log.
  window->ReceiveEvent("SUMMON_UNIT");
  Settle();
  EXPECT_TRUE(window->IsPlaying());
  EXPECT_EQ(log, (std::vector<std::string>{"play hello"}));

  window->OnSpeechClick();
  world.StepUntil([&] { return !root->activeSelf(); }, 30);
  EXPECT_FALSE(root->activeSelf());
  EXPECT_FALSE(window->IsPlaying());
  EXPECT_EQ(log, (std::vector<std::string>{"play hello", "exit hello"}));
}

TEST_F(TutorialMessageWindowTest, AMessageAwaitingAnEventIgnoresTapsAndEndsOnlyOnThatEvent) {
  window->PlayQueue(Message("deploy a unit", std::string("SUMMON_UNIT")));
  Settle();
  // The back panel is off while an event is awaited, unlike for the message above that a tap ends.
  EXPECT_FALSE(panelBack->activeSelf());

  window->OnSpeechClick();
  window->OnPanelBackClick();
  window->ReceiveEvent("OTHER_EVENT");
  Settle();
  EXPECT_TRUE(window->IsPlaying()) << "taps and other events leave the message waiting";

  window->ReceiveEvent("SUMMON_UNIT");
  world.StepUntil([&] { return !root->activeSelf(); }, 30);
  EXPECT_EQ(log, (std::vector<std::string>{"play deploy a unit", "exit deploy a unit"}));
}

// All three messages are queued before the first frame. Settle steps six frames, twice the length
// of one animation, which leaves room after a tap for both the old message's animation and the
// next one's. The log must pair up as play a, exit a, play b and so on, so an exit that came after
// the next play would fail.
TEST_F(TutorialMessageWindowTest, APassagePlaysOpenShowAndCloseWithEachExitBeforeTheNextMessage) {
  window->PlayQueue(Message("a"));
  window->PlayQueue(Message("b"));
  window->PlayQueue(Message("c"));
  for (const char* name : {"a", "b", "c"}) {
    Settle();
    EXPECT_EQ(window->m_messageText->text(), name);
    window->OnSpeechClick();
    window->OnSpeechClick();  // a second tap after the trigger changes nothing
  }
  world.StepUntil([&] { return !root->activeSelf(); }, 30);
  EXPECT_EQ(log, (std::vector<std::string>{"play a", "exit a", "play b", "exit b", "play c", "exit c"}));
}

// The tap comes after one frame, while the three-frame open animation is still running, and no
// second tap follows. The window has to remember it: otherwise the message would keep waiting and
// the exit would be absent from the log.
TEST_F(TutorialMessageWindowTest, ATapDuringTheOpenAnimationCountsOnceItHasFinished) {
  window->PlayQueue(Message("a"));
  world.Step(1);
  window->OnSpeechClick();
  world.StepUntil([&] { return !root->activeSelf(); }, 30);
  EXPECT_EQ(log, (std::vector<std::string>{"play a", "exit a"}));
}

TEST_F(TutorialMessageWindowTest, APositionMovesTheBubbleAndTheNextMessageWithoutOnePutsItBack) {
  auto moved = Message("moved");
  moved.Position = engine::Vector2{300.f, -40.f};
  window->PlayQueue(moved);
  window->PlayQueue(Message("back"));
  Settle();
  EXPECT_EQ(speechRect->anchoredPosition().x, 300.f);
  EXPECT_EQ(speechRect->anchoredPosition().y, -40.f);
  // Moves on to the queued message directly, without a tap.
  window->PlayNext();
  // Waits for the second text instead of a fixed number of frames, so the position is read once
  // that message is in place.
  world.StepUntil([&] { return window->m_messageText->text() == "back"; }, 30);
  EXPECT_EQ(speechRect->anchoredPosition().x, 10.f);
  EXPECT_EQ(speechRect->anchoredPosition().y, 20.f);
}

// The face cases share one window and depend on their order: 1 sets a face, 2 and 7 must leave it
// alone, and 0 at the end shows that a valid id still replaces it.
TEST_F(TutorialMessageWindowTest, FacesAndKeyedTextsFallBackAsTheyShould) {
  struct Case {
    int faceId;
    const char* expectedFace;
  };
  // Face 1 is shown; face 2 has no sprite and face 7 does not exist: the face stays.
  for (const Case& c : {Case{1, "face_1"}, Case{2, "face_1"}, Case{7, "face_1"}, Case{0, "face_0"}}) {
    window->SetFace(c.faceId);
    EXPECT_EQ(window->m_faceImage->sprite(), c.expectedFace) << c.faceId;
  }
  // No message table here: a keyed message shows its fallback text, or nothing.
  window->SetMessage(eMessage::BATTLE_EVACUATION_UNIT, "fallback");
  EXPECT_EQ(window->m_messageText->text(), "fallback");
  window->SetMessage(eMessage::BATTLE_EVACUATION_UNIT, "");
  EXPECT_EQ(window->m_messageText->text(), "");
  TutorialMessageWindow::PlayArgs keyed(eMessage::BATTLE_EVACUATION_UNIT, 0, std::nullopt, nullptr, nullptr);
  EXPECT_EQ(keyed.MessageType, eMessage::BATTLE_EVACUATION_UNIT);
  EXPECT_EQ(keyed.Message, "");
  // The cast picks the constructor that takes a text pointer. Building a std::string from a null
  // pointer is undefined, so a null text has to be caught and become an empty message.
  TutorialMessageWindow::PlayArgs nullText(static_cast<const char*>(nullptr), 0, std::nullopt, nullptr, nullptr);
  EXPECT_EQ(nullText.Message, "");
}

// Switching the root off with a on screen and b still queued must run both exits at once, with no
// frame stepped in between. That is why the log has an exit for b although b never played: a
// caller waiting for the last exit would otherwise wait forever.
TEST_F(TutorialMessageWindowTest, ClearingTheWindowReleasesTheCallerWaitingForTheLastExit) {
  window->PlayQueue(Message("a"));
  window->PlayQueue(Message("b"));
  Settle();
  root->SetActive(false);
  EXPECT_FALSE(window->IsPlaying());
  EXPECT_EQ(window->QueuedCount(), 0u);
  EXPECT_EQ(log, (std::vector<std::string>{"play a", "exit a", "exit b"}));
  EXPECT_EQ(window->PlayingMessageType(), eMessage::NONE);

  // The window plays again from a fresh queue afterwards.
  window->PlayQueue(Message("c"));
  Settle();
  EXPECT_EQ(window->m_messageText->text(), "c");
}

// The replacement controller knows only Idle, so the window's own animations cannot be found. The
// passage must still end within ten frames of the tap and leave an error in the log, not wait for
// an animation that never finishes.
TEST_F(TutorialMessageWindowTest, AMissingAnimationStateDoesNotStallThePassage) {
  ASSERT_TRUE(window->m_animator->LoadController(R"({"layers": [{"states": [{"name": "Idle", "loop": true}]}]})"));
  window->PlayQueue(Message("a"));
  world.Step(2);
  window->OnSpeechClick();
  world.StepUntil([&] { return !root->activeSelf(); }, 10);
  EXPECT_FALSE(root->activeSelf());
  EXPECT_TRUE(world.HasLog(engine::LogType::Error, "no animation state"));
}

// No frame is stepped: right after Play the object must be active and the animator already in the
// requested state. The state name Open is compared through the hash constant that the message
// window holds for it.
TEST(TutorialInstructPlayerTest, PlayActivatesThePlayerAndPlaysTheState) {
  engine::testing::World world;
  auto object = engine::GameObject::Create("Instruct");
  auto animator = object->AddComponent<engine::Animator>();
  ASSERT_TRUE(animator->LoadController(kWindowController));
  object->SetActive(false);
  auto player = object->AddComponent<TutorialInstructPlayer>();
  player->m_animator = animator;
  player->Play("Open");
  EXPECT_TRUE(object->activeSelf());
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).shortNameHash, TutorialMessageWindow::OpenAnimHash);
}

}  // namespace
