/*
 * Runs one sound from its start to its end as tasks on the sound manager. ExecPlay sets the clip,
 * fades in, waits for the clip's length or a stop flag, and then calls End. Stop runs ExecStop
 * beside it, which fades down and sets the flag the playing task waits for. The source may be
 * forgotten while a task is suspended, so it is checked for null after a yield.
 */
#include "foundation/sound/cSoundPlayer.h"

#include <algorithm>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "foundation/sound/SoundManager.h"

cSoundPlayer::cSoundPlayer(eSoundPlayerType playType, int id, engine::Ref<engine::AudioSource> audio, EndAction endAction,
                           VolumeRateControllAction volumeRateControllAction)
    : m_audio(audio), m_soundDataId(id), m_playType(playType), m_endAction(std::move(endAction)) {
  // The manager keeps this callback on the slot only while the slot holds this player.
  if (volumeRateControllAction) volumeRateControllAction([this](float rate) { SetVolumeRate(rate); });
}

bool cSoundPlayer::StartOnManager(engine::Routine routine) {
  engine::Ref<SoundManager> manager = SoundManager::Instance();
  if (manager == nullptr || !manager->isActiveAndEnabled()) {
    engine::Debug::LogError("sound manager is not running; the sound task is not started.");
    return false;
  }
  return static_cast<bool>(manager->StartRoutine(std::move(routine)));
}

void cSoundPlayer::Play(float fadeTime, Clip clip) {
  if (m_ended || m_playStarted) return;  // a player plays once
  m_playStarted = true;
  // When the task can't be started nothing else would end the player, so it is ended here and its
  // end action still frees the slot.
  if (!StartOnManager(ExecPlay(fadeTime, std::move(clip)))) ForceCancel();
}

void cSoundPlayer::Stop(float fadeTime) { StartOnManager(ExecStop(fadeTime)); }

void cSoundPlayer::StopOrCancel(float fadeTime) {
  if (m_isPlaying) {
    Stop(fadeTime);
  } else {
    Cancel();
  }
}

void cSoundPlayer::ForceCancel() {
  if (m_audio != nullptr) m_audio->SetClip(nullptr);
  ForgetSources();
  m_additionalLength = 0;
  End();
}

void cSoundPlayer::ReplayOverlap() {
  if (m_audio == nullptr || m_audio->clip() == nullptr) return;
  m_audio->PlayOneShot(m_audio->clip());
  // The extra life equals the time already played: a 1.0 second clip replayed at 0.4 now ends at
  // 1.4. The larger value is kept when there are several replays.
  m_additionalLength = std::max(m_additionalLength, CalcTime);
}

void cSoundPlayer::AudioStop() {
  if (m_audio != nullptr) m_audio->Stop();
}

void cSoundPlayer::SetVolume(float volume) {
  m_volume = volume;
  if (m_audio != nullptr) m_audio->SetVolume(m_volumeRate * m_volume);
}

void cSoundPlayer::SetVolumeRate(float volumeRate) {
  m_volumeRate = volumeRate;
  if (m_audio != nullptr) m_audio->SetVolume(m_volumeRate * m_volume);
}

void cSoundPlayer::AddEndCallback(std::function<void()> callback) {
  if (!callback) return;
  if (m_ended) {
    callback();  // already over: never lose the caller's callback
    return;
  }
  // The previous action is moved into the new one, so a chain of callbacks runs oldest first.
  EndAction previous = std::move(m_endAction);
  m_endAction = [previous = std::move(previous), callback = std::move(callback)] {
    if (previous) previous();
    callback();
  };
}

void cSoundPlayer::ForgetSources() { m_audio = nullptr; }

void cSoundPlayer::End() {
  if (m_ended) return;
  std::shared_ptr<cSoundPlayer> keep = weak_from_this().lock();  // the end action drops the slot's hold
  // The flag is set before the action runs, so an End called from inside the action returns at
  // once and the action can't run twice.
  m_ended = true;
  m_soundDataId = -1;
  ForgetSources();
  EndAction action = std::move(m_endAction);
  m_endAction = nullptr;
  if (action) action();
  m_isPlaying = false;
  m_isUsing = false;
}

engine::Routine cSoundPlayer::FadeVolume(float startVolume, float endVolume, float time) {
  std::shared_ptr<cSoundPlayer> self = shared_from_this();
  float elapsed = 0;
  for (;;) {
    // A time of 0 ends here on the first pass, before the division by time below is reached.
    if (elapsed >= time || m_audio == nullptr) {
      SetVolume(endVolume);
      co_return;
    }
    if (startVolume == 0 && m_isFadeOut) co_return;  // a fade-in gives way to a stop
    elapsed += engine::Time::fixedDeltaTime();
    float fraction = std::clamp(elapsed / time, 0.f, 1.f);
    SetVolume(startVolume + (endVolume - startVolume) * fraction);
    co_yield nullptr;
  }
}

engine::Routine cSoundPlayer::ExecPlay(float fadeTime, Clip clip) {
  // The coroutine holds the player, so it survives suspension even if the slot and the caller let
  // go of it.
  std::shared_ptr<cSoundPlayer> self = shared_from_this();
  if (m_cancel) {
    if (m_audio != nullptr) m_audio->SetClip(nullptr);
    m_additionalLength = 0;
    End();
    co_return;
  }
  m_isPlaying = true;
  if (clip == nullptr || m_audio == nullptr) {
    engine::Debug::LogError("clip data is not found.");
    End();
    co_return;
  }
  const float fullVolume = cSoundPlayerType::GetDefaultVolume(m_playType);
  m_isStop = false;
  SetVolume(0);
  m_audio->SetClip(clip);
  m_audio->Play();
  engine::Routine fade = FadeVolume(0, fullVolume, fadeTime);
  co_yield std::move(fade);
  CalcTime = 0;
  // A looping source ends only through a stop or a lost source; otherwise the clip's length plus
  // the overlap extension decides.
  while (!m_isStop && m_audio != nullptr && (m_audio->loop() || CalcTime < clip->Length() + m_additionalLength)) {
    CalcTime += engine::Time::unscaledDeltaTime();
    co_yield nullptr;
  }
  SetVolume(fullVolume);
  m_additionalLength = 0;
  if (m_audio != nullptr) m_audio->SetClip(nullptr);
  End();
}

engine::Routine cSoundPlayer::ExecStop(float fadeTime) {
  std::shared_ptr<cSoundPlayer> self = shared_from_this();
  m_isFadeOut = true;
  engine::Routine fade = FadeVolume(cSoundPlayerType::GetDefaultVolume(m_playType), 0, fadeTime);
  co_yield std::move(fade);
  AudioStop();
  m_isFadeOut = false;
  // This releases the wait in ExecPlay, which then clears the clip and ends the player.
  m_isStop = true;
  m_additionalLength = 0;
}
