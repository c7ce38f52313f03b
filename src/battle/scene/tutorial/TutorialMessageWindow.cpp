/*
 * Plays queued tutorial messages one at a time in a coroutine that lives as long as the window is
 * on. PlayQueue adds a message and turns the object on, OnEnable starts MessageControl, and that
 * shows the message, waits for m_triggerNext and runs the exit action. Taps and reported events
 * set the trigger only when they match what the playing message awaits, whereas PlayNext sets it
 * regardless. Turning the window off early goes through OnDisable, which still runs the
 * outstanding exit actions.
 */
#include "battle/scene/tutorial/TutorialMessageWindow.h"

#include <utility>

#include "engine/core/Debug.h"
#include "masterdata/messages/cMessageExpand.h"

const int TutorialMessageWindow::OpenAnimHash = engine::Animator::StringToHash("Open");
const int TutorialMessageWindow::CloseAnimHash = engine::Animator::StringToHash("Close");
const int TutorialMessageWindow::ShowMessageAnimHash = engine::Animator::StringToHash("ShowMsg");
const int TutorialMessageWindow::HideMessageAnimHash = engine::Animator::StringToHash("HideMsg");

// A null message becomes an empty string, since std::string must not be built from a null pointer.
TutorialMessageWindow::PlayArgs::PlayArgs(const char* message, int faceId, std::optional<engine::Vector2> position,
                                          std::function<void()> onPlay, std::function<void()> onExit, bool usePanelBack,
                                          std::optional<std::string> waitEvent)
    : FaceId(faceId),
      Position(position),
      Message(message != nullptr ? message : ""),
      OnPlayAction(std::move(onPlay)),
      OnExitAction(std::move(onExit)),
      WaitEvent(std::move(waitEvent)),
      UsePanelBack(usePanelBack) {}

TutorialMessageWindow::PlayArgs::PlayArgs(eMessage messageType, int faceId, std::optional<engine::Vector2> position,
                                          std::function<void()> onPlay, std::function<void()> onExit, bool usePanelBack,
                                          std::optional<std::string> waitEvent)
    : FaceId(faceId),
      Position(position),
      MessageType(messageType),
      OnPlayAction(std::move(onPlay)),
      OnExitAction(std::move(onExit)),
      WaitEvent(std::move(waitEvent)),
      UsePanelBack(usePanelBack) {}

// A copy from a template carries its wiring and faces, never a queue in flight.
TutorialMessageWindow::TutorialMessageWindow(const TutorialMessageWindow& other)
    : Cloneable(other),
      m_animator(other.m_animator),
      m_panelBack(other.m_panelBack),
      m_speechRect(other.m_speechRect),
      m_faceImage(other.m_faceImage),
      m_messageText(other.m_messageText),
      m_characterFaces(other.m_characterFaces) {}

void TutorialMessageWindow::PlayQueue(PlayArgs args) {
  // Queued before the object turns on, so the routine started by OnEnable has a message to find.
  // If the window is already on, the running routine picks it up in turn.
  m_playQueue.push_back(std::move(args));
  gameObject()->SetActive(true);
}

void TutorialMessageWindow::ReceiveEvent(const std::string& name) {
  // An event is not remembered: reported while no message awaits it, it is lost.
  if (IsWaitEvent(name)) m_triggerNext = true;
}

void TutorialMessageWindow::OnSpeechClick() {
  if (IsWaitEvent({})) m_triggerNext = true;
}

void TutorialMessageWindow::OnPanelBackClick() {
  if (IsWaitEvent({})) m_triggerNext = true;
}

// False with nothing playing and once the trigger is set, so a second tap has no effect. A message
// without WaitEvent awaits the empty name, which a tap matches and SUMMON_UNIT does not.
bool TutorialMessageWindow::IsWaitEvent(const std::string& name) const {
  if (!m_playingArgs || m_triggerNext) return false;
  const std::string awaited = m_playingArgs->WaitEvent.value_or("");
  // A message awaiting one event ends on that event only, not on any other reported name.
  return awaited == name;
}

void TutorialMessageWindow::SetMessage(const std::string& text) {
  if (m_messageText) m_messageText->SetText(text);
}

void TutorialMessageWindow::SetMessage(eMessage key, const std::string& defaultText) {
  const auto row = cMessageExpand::GetBaseMessageData(key);
  SetMessage(row != nullptr && !row->message.empty() ? row->message : defaultText);
}

void TutorialMessageWindow::SetFace(int id) {
  // An id out of range or an empty sprite name keeps the face shown before.
  if (id < 0 || id >= static_cast<int>(m_characterFaces.size())) return;
  if (!m_faceImage || m_characterFaces[static_cast<std::size_t>(id)].empty()) return;
  m_faceImage->SetSprite(m_characterFaces[static_cast<std::size_t>(id)]);
}

void TutorialMessageWindow::SetPosition(float x, float y) {
  if (!m_speechRect) return;
  // Remembered on the first move only; later calls would otherwise store an already moved place as
  // the default.
  if (!m_defaultPosition) m_defaultPosition = m_speechRect->anchoredPosition();
  m_speechRect->SetAnchoredPosition({x, y});
}

void TutorialMessageWindow::SetDefaultPosition() {
  if (m_speechRect && m_defaultPosition) m_speechRect->SetAnchoredPosition(*m_defaultPosition);
}

void TutorialMessageWindow::SetPanelBack(bool active) {
  if (m_panelBack) m_panelBack->SetActive(active);
}

engine::Routine TutorialMessageWindow::PlayAnimation(int stateHash) {
  // Without the state the wait would never end: the window goes on without the animation.
  if (!m_animator || !m_animator->HasState(0, stateHash)) {
    engine::Debug::LogError("TutorialMessageWindow: the window has no animation state " + std::to_string(stateHash));
    co_return;
  }
  m_animator->Play(stateHash, 0);
  while (true) {
    const auto info = m_animator->GetCurrentAnimatorStateInfo(0);
    // Both conditions are needed: until the animator has switched, the info may still describe an
    // earlier state that has finished.
    if (info.shortNameHash == stateHash && info.normalizedTime >= 1.f) co_return;
    co_yield nullptr;
  }
}

void TutorialMessageWindow::OnEnable() { StartRoutine(MessageControl()); }

void TutorialMessageWindow::OnDisable() {
  // A caller waits for the exit action of its last message: cleared messages still run theirs,
  // so that nobody is left waiting.
  std::vector<std::function<void()>> exits;
  if (m_playingArgs && !m_playingExitDone && m_playingArgs->OnExitAction) exits.push_back(m_playingArgs->OnExitAction);
  for (auto& queued : m_playQueue) {
    if (queued.OnExitAction) exits.push_back(queued.OnExitAction);
  }
  m_playingArgs.reset();
  m_playingExitDone = false;
  m_playQueue.clear();
  m_triggerNext = false;
  // Run after the state is cleared, so a message queued by an exit action is not wiped with the
  // old ones.
  for (auto& exit : exits) exit();
}

void TutorialMessageWindow::ShowArgs(const PlayArgs& args) {
  SetFace(args.FaceId);
  if (args.Position) {
    SetPosition(args.Position->x, args.Position->y);
  } else {
    SetDefaultPosition();
  }
  // A key wins over plain text, which then serves as the fallback when the key has no row or an
  // empty one.
  if (args.MessageType != eMessage::NONE) {
    SetMessage(args.MessageType, args.Message);
  } else {
    SetMessage(args.Message);
  }
  SetPanelBack(args.UsePanelBack);
  // Drops a tap made during the previous message's hide animation, so it cannot skip this one.
  m_triggerNext = false;
}

void TutorialMessageWindow::RunExit(PlayArgs& args) {
  // Set before the action runs, so OnDisable does not count this exit as outstanding.
  m_playingExitDone = true;
  if (args.OnExitAction) args.OnExitAction();
}

// Two queued messages play as Open, tap, HideMsg, exit 1, ShowMsg, tap, Close, exit 2, window off.
engine::Routine TutorialMessageWindow::MessageControl() {
  while (true) {
    while (m_playQueue.empty()) co_yield nullptr;
    // Still set after a hide but reset after a close, which decides between ShowMsg and Open.
    const bool wasShowing = m_playingArgs.has_value();
    m_playingArgs = std::move(m_playQueue.front());
    m_playQueue.pop_front();
    m_playingExitDone = false;
    ShowArgs(*m_playingArgs);
    if (m_playingArgs->OnPlayAction) m_playingArgs->OnPlayAction();
    // A tap during this animation already counts; the message then leaves as soon as the animation
    // ends.
    co_yield PlayAnimation(wasShowing ? ShowMessageAnimHash : OpenAnimHash);
    while (!m_triggerNext) co_yield nullptr;
    m_triggerNext = false;
    if (!m_playQueue.empty()) {
      co_yield PlayAnimation(HideMessageAnimHash);
      RunExit(*m_playingArgs);
      continue;
    }
    co_yield PlayAnimation(CloseAnimHash);
    RunExit(*m_playingArgs);
    m_playingArgs.reset();
    // An exit action may have queued the next passage: that one opens afresh.
    if (!m_playQueue.empty()) continue;
    // Nothing is playing or queued by now, so OnDisable finds no exit action to run. The next
    // PlayQueue starts a new routine.
    gameObject()->SetActive(false);
    co_return;
  }
}
