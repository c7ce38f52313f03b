#pragma once

#include "foundation/sound/cSoundPlayer.h"

// A BGM with an intro: the intro clip once on its own source, the loop clip scheduled on the audio
// clock to start exactly when the intro ends.
class cSoundPlayerBgm final : public cSoundPlayer {
 public:
  cSoundPlayerBgm(eSoundPlayerType playType, int id, engine::Ref<engine::AudioSource> intro,
                  engine::Ref<engine::AudioSource> audio, EndAction endAction,
                  VolumeRateControllAction volumeRateControllAction);

  void Play(float fadeTime, Clip introClip, Clip clip);
  engine::Routine ExecPlay(float fadeTime, Clip introClip, Clip clip);

  void AudioStop() override;
  void SetVolume(float volume) override;
  void SetVolumeRate(float volumeRate) override;

 protected:
  void ForgetSources() override;

 private:
  engine::Ref<engine::AudioSource> m_introAudio;
};
