#pragma once

#include <functional>
#include <memory>
#include <string>

#include "account/units/eDrawIllust.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/tasks/Routine.h"
#include "engine/ui/Text.h"
#include "foundation/sound/cSoundPlayer.h"
#include "foundation/voices/eVoiceType.h"
#include "foundation/widgets/toast/cFadeSpeech.h"
#include "home/ShowHideTriggers.h"
#include "ui/widgets/standing/StandingPicture.h"

// A unit's large figure that talks: plays a voice line with its emote and shows the line in a
// speech bubble that fades in and out around the voice.
class cSpeechUnitPlayer : public engine::Behaviour {
 public:
  static constexpr const char* DefaultAnimation = "Emt1_Nor";
  static constexpr int HomeEmoteOrder = -50;

  // Replaces the figure; runs on the screen-cover manager, so it ends even if this is disabled.
  engine::RoutineHandle CreateHomeCharacter(int resourceId, CharacterType::DrawIllust illustType,
                                            std::function<void()> onCreate);
  void PlayVoice(eVoiceType voice);
  void StopSound();
  virtual bool IsVoicePlaying() const;
  void ShowSpeechText(const std::string& message);
  virtual engine::Routine PageClose();

  // Screen set-up.
  engine::Ref<engine::Text> m_speechText;
  engine::Ref<engine::Animator> m_speechFrameAnimation;
  engine::Ref<engine::Text> m_unitSpeechText;
  engine::Ref<cFadeSpeech> m_fadeSpeech;
  float m_speechFadeOutWaitTime = 1.f;
  float m_chnageDefaultInterval = 0.5f;
  engine::Ref<StandingPicture> m_homeUnitStandingPicture;
  int m_order = HomeEmoteOrder;

  int ResourceId() const { return m_resourceId; }
  CharacterType::DrawIllust IllustType() const { return m_illustType; }
  bool IsMessageShow() const { return m_isMessageShow; }
  const std::vector<std::string>& SentFrameTriggers() const { return m_frameTriggers.Sent(); }

 protected:
  void OnEnable() override;
  static engine::Routine ExecCreateHomeCharacter(engine::Ref<cSpeechUnitPlayer> self, int resourceId,
                                                 CharacterType::DrawIllust illustType, std::function<void()> onCreate);

  std::shared_ptr<cSoundPlayer> m_voicePlayer;
  int m_resourceId = 0;
  CharacterType::DrawIllust m_illustType = CharacterType::DrawIllust::None;
  bool m_isMessageShow = false;
  bool m_isNotPlayShowAnimation = false;
  ShowHideTriggers m_frameTriggers;

 private:
  // Takes the figure down and waits until it is gone.
  static engine::Routine TakeDownFigure(engine::Ref<StandingPicture> picture);
  static engine::Routine CheckPlayingVoice(engine::Ref<cSpeechUnitPlayer> self);
  static engine::Routine SpeechCoroutine(engine::Ref<cSpeechUnitPlayer> self);
  engine::RoutineHandle m_voicePlayingCoroutine;
  engine::RoutineHandle m_speechCoroutine;
};
