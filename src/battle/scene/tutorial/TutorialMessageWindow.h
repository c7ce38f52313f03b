#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Vector2.h"
#include "engine/tasks/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/messages/eMessage.h"

// The guide character's speech bubble of the tutorial battles: shows queued messages one after
// another and moves on when the player taps or when the awaited event is reported.
class TutorialMessageWindow : public engine::Cloneable<TutorialMessageWindow> {
 public:
  struct PlayArgs {
    PlayArgs() = default;
    PlayArgs(const char* message, int faceId, std::optional<engine::Vector2> position, std::function<void()> onPlay,
             std::function<void()> onExit, bool usePanelBack = true, std::optional<std::string> waitEvent = std::nullopt);
    PlayArgs(eMessage messageType, int faceId, std::optional<engine::Vector2> position, std::function<void()> onPlay,
             std::function<void()> onExit, bool usePanelBack = true, std::optional<std::string> waitEvent = std::nullopt);

    int FaceId = 0;
    std::optional<engine::Vector2> Position;
    std::string Message;
    eMessage MessageType = eMessage::NONE;
    std::function<void()> OnPlayAction;
    std::function<void()> OnExitAction;
    std::optional<std::string> WaitEvent;
    bool UsePanelBack = true;
  };

  // The one event the battle reports: a unit that is neither a token nor a bom was deployed.
  static constexpr const char* SummonUnitEvent = "SUMMON_UNIT";

  static const int OpenAnimHash;
  static const int CloseAnimHash;
  static const int ShowMessageAnimHash;
  static const int HideMessageAnimHash;

  TutorialMessageWindow() = default;
  TutorialMessageWindow(const TutorialMessageWindow& other);

  void PlayQueue(PlayArgs args);
  void ReceiveEvent(const std::string& name);
  void OnSpeechClick();
  void OnPanelBackClick();
  void PlayNext() { m_triggerNext = true; }
  // An empty name stands for a tap.
  bool IsWaitEvent(const std::string& name) const;
  eMessage PlayingMessageType() const { return m_playingArgs ? m_playingArgs->MessageType : eMessage::NONE; }
  bool IsPlaying() const { return m_playingArgs.has_value(); }
  std::size_t QueuedCount() const { return m_playQueue.size(); }

  void SetMessage(const std::string& text);
  void SetMessage(eMessage key, const std::string& defaultText);
  void SetFace(int id);
  void SetPosition(float x, float y);
  void SetDefaultPosition();
  void SetPanelBack(bool active);
  engine::Routine PlayAnimation(int stateHash);

  // Set by the screen template.
  engine::Ref<engine::Animator> m_animator;
  engine::Ref<engine::GameObject> m_panelBack;
  engine::Ref<engine::RectTransform> m_speechRect;
  engine::Ref<engine::Image> m_faceImage;
  engine::Ref<engine::Text> m_messageText;
  // Sprite names by face id; an empty name is a missing sprite.
  std::vector<std::string> m_characterFaces;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine MessageControl();
  void ShowArgs(const PlayArgs& args);
  void RunExit(PlayArgs& args);

  std::optional<PlayArgs> m_playingArgs;
  bool m_playingExitDone = false;
  std::deque<PlayArgs> m_playQueue;
  bool m_triggerNext = false;
  std::optional<engine::Vector2> m_defaultPosition;
};
