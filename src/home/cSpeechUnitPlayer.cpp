/*
 * Builds, voices and takes down the speaking figure. PlayVoice replaces the current voice, starts
 * one routine that watches for its end and one that fades the speech, then picks the emote and
 * text from the unit's emote rows. Bubble changes go through ShowSpeechText, which sends a frame
 * trigger when visibility flips. The routines hold references that turn null when their object is
 * destroyed, so they test them again after a wait.
 */
#include "home/cSpeechUnitPlayer.h"

#include "account/units/GameDataFactory.h"
#include "engine/core/Debug.h"
#include "foundation/draw/GeneralDrawObject.h"
#include "foundation/screen/CanvasCoverManager.h"

engine::RoutineHandle cSpeechUnitPlayer::CreateHomeCharacter(int resourceId, CharacterType::DrawIllust illustType,
                                                             std::function<void()> onCreate) {
  engine::Ref<cSpeechUnitPlayer> self(this);
  engine::Routine task = ExecCreateHomeCharacter(self, resourceId, illustType, std::move(onCreate));
  // The manager is preferred as host because a routine started on this object would depend on it
  // staying enabled.
  if (engine::Ref<CanvasCoverManager> covers = CanvasCoverManager::Instance()) return covers->StartRoutine(std::move(task));
  return StartRoutine(std::move(task));
}

// Static, with the speaker passed as a reference, because the speaker may be destroyed while this
// runs on another object.
engine::Routine cSpeechUnitPlayer::ExecCreateHomeCharacter(engine::Ref<cSpeechUnitPlayer> self, int resourceId,
                                                           CharacterType::DrawIllust illustType,
                                                           std::function<void()> onCreate) {
  if (self == nullptr) co_return;
  self->m_resourceId = resourceId;
  self->m_illustType = illustType;
  engine::Ref<StandingPicture> picture = self->m_homeUnitStandingPicture;
  if (picture == nullptr) {
    engine::Debug::LogWarning("home: the speaking figure has no standing picture; nothing is shown");
    co_return;
  }
  picture->Setup(resourceId, illustType, self->m_order);
  engine::Routine build = picture->CreateCharacterAsync(eStandPictureAnimType::In, nullptr);
  // The old figure is waited out before the new build is awaited, so the two do not stand
  // together.
  co_yield TakeDownFigure(picture);
  if (picture == nullptr) co_return;
  co_yield std::move(build);
  if (picture != nullptr && picture->Character() != nullptr) {
    engine::Debug::Log("home: the home unit " + std::to_string(resourceId) + " stands (illustration " +
                       std::to_string(static_cast<int>(illustType)) + ")");
  } else {
    engine::Debug::LogWarning("home: no figure of unit " + std::to_string(resourceId) + " could be built");
  }
  // Runs after a failed build too, so a caller waiting for the callback can go on.
  if (onCreate) onCreate();
  if (self != nullptr) self->ShowSpeechText("");
}

engine::Routine cSpeechUnitPlayer::TakeDownFigure(engine::Ref<StandingPicture> picture) {
  if (picture == nullptr) co_return;
  // The flag is shared with the callback, which may fire after this routine has been dropped.
  auto gone = std::make_shared<bool>(false);
  picture->DestroyObject([gone] { *gone = true; });
  // A picture destroyed meanwhile never reports; it is gone all the same.
  while (picture != nullptr && !*gone) co_yield nullptr;
}

void cSpeechUnitPlayer::PlayVoice(eVoiceType voice) {
  if (m_voicePlayer != nullptr) {
    if (m_voicePlayer->IsPlaying()) {
      m_voicePlayer->Stop(0.f);
    } else {
      m_voicePlayer->Cancel();
    }
  }
  // The new player is stored before the routines below start, as both read it to learn when the
  // voice ends.
  m_voicePlayer =
      m_homeUnitStandingPicture != nullptr ? m_homeUnitStandingPicture->PlayVoice(static_cast<int>(voice)) : nullptr;
  engine::Ref<cSpeechUnitPlayer> self(this);
  // Left running, the previous voice's watcher would reset the emote and hide the bubble in the
  // middle of the new line.
  if (m_voicePlayingCoroutine) StopRoutine(m_voicePlayingCoroutine);
  m_voicePlayingCoroutine = StartRoutine(CheckPlayingVoice(self));
  if (m_speechCoroutine) StopRoutine(m_speechCoroutine);
  m_speechCoroutine = StartRoutine(SpeechCoroutine(self));
  std::optional<cEmoteDataType> row;
  if (const auto& factory = GameDataFactory::Instance()) {
    if (const std::optional<cEmoteData> emotes = factory->GetEmoteData(m_resourceId)) {
      for (const cEmoteDataType& r : emotes->data) {
        // The first row with this voice id wins; later duplicates are ignored.
        if (r.voice_id == static_cast<int>(voice)) {
          row = r;
          break;
        }
      }
    }
  }
  // A voice without a row plays with the default animation and leaves the texts untouched.
  if (m_homeUnitStandingPicture != nullptr)
    m_homeUnitStandingPicture->ChangeNextAnimation(row ? row->emote : DefaultAnimation);
  if (!row) return;
  if (m_speechText != nullptr) m_speechText->SetText(row->message);
  if (m_unitSpeechText != nullptr) m_unitSpeechText->SetText(row->message);
  ShowSpeechText(row->message);
}

engine::Routine cSpeechUnitPlayer::CheckPlayingVoice(engine::Ref<cSpeechUnitPlayer> self) {
  // Waits a frame, so the playing state is not read within the PlayVoice call itself.
  co_yield nullptr;
  while (self != nullptr && self->m_voicePlayer != nullptr && self->m_voicePlayer->IsPlaying()) co_yield nullptr;
  if (self == nullptr) co_return;
  co_yield engine::WaitForSeconds{self->m_chnageDefaultInterval};
  if (self == nullptr) co_return;
  if (self->m_homeUnitStandingPicture != nullptr) self->m_homeUnitStandingPicture->ChangeNextAnimation(DefaultAnimation);
  self->ShowSpeechText("");
  // The handle is cleared last, after the pause and the reset, and IsVoicePlaying reads it as well
  // as the player.
  self->m_voicePlayingCoroutine = {};
}

// Fades in, holds while the player is in use, waits a further m_speechFadeOutWaitTime (1 second by
// default, skipped at zero or below) and fades out.
engine::Routine cSpeechUnitPlayer::SpeechCoroutine(engine::Ref<cSpeechUnitPlayer> self) {
  if (self == nullptr) co_return;
  if (self->m_fadeSpeech != nullptr) co_yield self->m_fadeSpeech->FadeIn();
  while (self != nullptr && self->m_voicePlayer != nullptr && self->m_voicePlayer->IsUsing()) co_yield nullptr;
  if (self == nullptr) co_return;
  if (self->m_speechFadeOutWaitTime > 0.f) co_yield engine::WaitForSeconds{self->m_speechFadeOutWaitTime};
  if (self != nullptr && self->m_fadeSpeech != nullptr) co_yield self->m_fadeSpeech->FadeOut();
}

void cSpeechUnitPlayer::StopSound() {
  if (m_voicePlayer == nullptr) return;
  if (m_voicePlayer->IsPlaying()) {
    m_voicePlayer->Stop(0.f);
  } else {
    m_voicePlayer->Cancel();
  }
}

bool cSpeechUnitPlayer::IsVoicePlaying() const {
  return m_voicePlayer != nullptr && m_voicePlayer->IsPlaying() && static_cast<bool>(m_voicePlayingCoroutine);
}

void cSpeechUnitPlayer::ShowSpeechText(const std::string& message) {
  const bool old = m_isMessageShow;
  m_isMessageShow = !message.empty();
  if (!message.empty() && m_speechText != nullptr) m_speechText->SetText(message);
  // Two texts in a row, such as "hello" then "again", update the label but send a single Show.
  if (old == m_isMessageShow) return;
  if (m_speechFrameAnimation == nullptr || !m_speechFrameAnimation->gameObject()->activeInHierarchy()) {
    // The trigger is still sent below; the flag makes OnEnable send the current state once more,
    // as an inactive animator may have missed it.
    m_isNotPlayShowAnimation = true;
  }
  m_frameTriggers.Send(m_speechFrameAnimation, m_isMessageShow);
}

void cSpeechUnitPlayer::OnEnable() {
  if (!m_isNotPlayShowAnimation) return;
  m_frameTriggers.Send(m_speechFrameAnimation, m_isMessageShow);
  m_isNotPlayShowAnimation = false;
}

engine::Routine cSpeechUnitPlayer::PageClose() {
  engine::Ref<cSpeechUnitPlayer> self(this);
  engine::Ref<StandingPicture> picture = m_homeUnitStandingPicture;
  // Starts as true without a picture, so there is nothing to wait for.
  auto gone = std::make_shared<bool>(picture == nullptr);
  if (picture != nullptr) picture->DestroyObject([gone] { *gone = true; });
  StopSound();
  m_isMessageShow = false;
  // Cleared so that a later OnEnable does not send a trigger for the closed page.
  m_isNotPlayShowAnimation = false;
  while (picture != nullptr && !*gone) co_yield nullptr;
  // The id is reset after the wait, so it still names the unit while its figure is being removed.
  if (self != nullptr) self->m_resourceId = 0;
}
