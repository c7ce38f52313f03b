/*
 * Plays music made of an intro and a loop on two sources that share one volume. ExecPlay starts
 * the intro, schedules the loop on the audio clock, fades both in and waits for a stop or the end.
 * The overrides apply volume, stop and release to both sources, so the fade and stop tasks of the
 * base class work unchanged.
 */
#include "foundation/sound/cSoundPlayerBgm.h"

#include <utility>

#include "engine/audio/AudioSettings.h"
#include "engine/core/Debug.h"

cSoundPlayerBgm::cSoundPlayerBgm(eSoundPlayerType playType, int id, engine::Ref<engine::AudioSource> intro,
                                 engine::Ref<engine::AudioSource> audio, EndAction endAction,
                                 VolumeRateControllAction volumeRateControllAction)
    : cSoundPlayer(playType, id, audio, std::move(endAction), std::move(volumeRateControllAction)), m_introAudio(intro) {}

void cSoundPlayerBgm::Play(float fadeTime, Clip introClip, Clip clip) {
  if (m_ended || m_playStarted) return;  // a player plays once
  m_playStarted = true;
  if (!StartOnManager(ExecPlay(fadeTime, std::move(introClip), std::move(clip)))) ForceCancel();
}

void cSoundPlayerBgm::AudioStop() {
  if (m_audio != nullptr) m_audio->Stop();
  if (m_introAudio != nullptr) m_introAudio->Stop();
}

void cSoundPlayerBgm::SetVolume(float volume) {
  m_volume = volume;
  if (m_audio != nullptr) m_audio->SetVolume(m_volumeRate * m_volume);
  if (m_introAudio != nullptr) m_introAudio->SetVolume(m_volumeRate * m_volume);
}

void cSoundPlayerBgm::SetVolumeRate(float volumeRate) {
  m_volumeRate = volumeRate;
  if (m_audio != nullptr) m_audio->SetVolume(m_volumeRate * m_volume);
  if (m_introAudio != nullptr) m_introAudio->SetVolume(m_volumeRate * m_volume);
}

void cSoundPlayerBgm::ForgetSources() {
  m_audio = nullptr;
  m_introAudio = nullptr;
}

engine::Routine cSoundPlayerBgm::ExecPlay(float fadeTime, Clip introClip, Clip clip) {
  std::shared_ptr<cSoundPlayer> self = shared_from_this();
  if (m_cancel) {  // a cancelled switch ends without sound, as a plain player does
    End();
    co_return;
  }
  m_isPlaying = true;
  // Both clips and both sources are required; with one missing nothing is played, not even the
  // part that is there.
  if (introClip == nullptr || clip == nullptr || m_audio == nullptr || m_introAudio == nullptr) {
    engine::Debug::LogError("clip data is not found.");
    End();
    co_return;
  }
  const float fullVolume = cSoundPlayerType::GetDefaultVolume(PlayType());
  m_isStop = false;
  SetVolume(0);
  m_introAudio->SetClip(introClip);
  m_audio->SetClip(clip);
  m_introAudio->Play();
  const double t0 = engine::AudioSettings::dspTime();
  // The loop is queued ahead for the moment the intro ends. With an intro of 2.5 seconds it starts
  // at t0 + 2.5, however long the frames take.
  m_audio->PlayScheduled(t0 + introClip->LengthSeconds());
  engine::Routine fade = FadeVolume(0, fullVolume, fadeTime);
  co_yield std::move(fade);
  double timer = 0;
  double last = t0;
  while (!m_isStop && m_audio != nullptr &&
         (m_audio->loop() || timer < clip->LengthSeconds() + introClip->LengthSeconds())) {
    const double now = engine::AudioSettings::dspTime();
    timer += now - last;
    last = now;
    co_yield nullptr;
  }
  SetVolume(fullVolume);
  if (m_audio != nullptr) m_audio->SetClip(nullptr);
  // Both clips are taken off before End, because End forgets the sources and they couldn't be
  // reached afterwards.
  if (m_introAudio != nullptr) m_introAudio->SetClip(nullptr);
  End();
}
