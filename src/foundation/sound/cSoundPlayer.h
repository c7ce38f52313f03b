#pragma once

#include <functional>
#include <memory>

#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/tasks/Routine.h"
#include "foundation/sound/cSoundPlayerType.h"

// The handle of one sound the sound manager started. It owns no slot itself: the manager hands it
// a source and an end action that frees the slot. Play, fade and stop run as tasks on the sound
// manager's object; lengths count real time, fades one fixed step per rendered frame.
class cSoundPlayer : public std::enable_shared_from_this<cSoundPlayer> {
 public:
  using Clip = std::shared_ptr<engine::AudioClip>;
  using EndAction = std::function<void()>;
  // Receives the player's SetVolumeRate, which the manager calls when the type's setting changes.
  using VolumeRateControllAction = std::function<void(std::function<void(float)>)>;

  cSoundPlayer(eSoundPlayerType playType, int id, engine::Ref<engine::AudioSource> audio, EndAction endAction,
               VolumeRateControllAction volumeRateControllAction);
  virtual ~cSoundPlayer() = default;
  cSoundPlayer(const cSoundPlayer&) = delete;
  cSoundPlayer& operator=(const cSoundPlayer&) = delete;

  void Play(float fadeTime, Clip clip);
  void Stop(float fadeTime);
  // Stop when playing, otherwise cancel: a clip that arrives later then plays nothing.
  void StopOrCancel(float fadeTime = 0);
  void Cancel() { m_cancel = true; }
  // Ends the player at once (its end action runs).
  void ForceCancel();
  // Plays the current clip once more over itself; the player lives until that copy has ended.
  void ReplayOverlap();
  void ResetCalcTime() {
    CalcTime = 0;
    m_additionalLength = 0;
  }

  eSoundPlayerType PlayType() const { return m_playType; }
  int SoundDataId() const { return m_soundDataId; }
  bool IsUsing() const { return m_isUsing; }
  bool IsPlaying() const { return m_isPlaying; }
  bool IsFadeOut() const { return m_isFadeOut; }
  // Real seconds since playback reached full volume.
  float CalcTime = 0;

  virtual void AudioStop();
  virtual void SetVolume(float volume);
  virtual void SetVolumeRate(float volumeRate);
  engine::Routine FadeVolume(float startVolume, float endVolume, float time);

  // Runs after the present end action, also when the sound already plays (the manager's replay
  // of a sound that still sounds passes the new caller's end callback this way).
  void AddEndCallback(std::function<void()> callback);

  engine::Routine ExecPlay(float fadeTime, Clip clip);

 protected:
  // Starts a task on the sound manager's object; false (logged) when there is none.
  bool StartOnManager(engine::Routine routine);
  // Runs the end action once, whatever path ends the player.
  void End();
  virtual void ForgetSources();

  engine::Ref<engine::AudioSource> m_audio;
  bool m_isStop = false;
  float m_volumeRate = 1.f;
  float m_volume = 0.f;
  bool m_cancel = false;
  float m_additionalLength = 0.f;
  int m_soundDataId = -1;
  bool m_isUsing = true;
  bool m_isPlaying = false;
  bool m_isFadeOut = false;
  bool m_ended = false;
  bool m_playStarted = false;

 private:
  engine::Routine ExecStop(float fadeTime);

  eSoundPlayerType m_playType;
  EndAction m_endAction;
};
