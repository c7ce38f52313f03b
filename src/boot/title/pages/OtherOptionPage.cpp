/*
 * Loads the saved options into the page, applies volume changes as they are made and writes
 * everything back when the page starts to close. Setup shares each volume record with its slider
 * row, so page and row work on the same object. Each volume handler goes through ApplyVolume and
 * then plays a sample at the new level. Because saving waits for the close, the members hold the
 * current state until then.
 */
#include "boot/title/pages/OtherOptionPage.h"

#include "foundation/save/cSaveUtl.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/voices/eVoiceType.h"

void OtherOptionPage::BindToggle(const engine::Ref<cToggleButtonGroup>& group, bool state,
                                 std::function<void(int)> handler) {
  if (group == nullptr) return;
  // Button 1 stands for on and button 0 for off. The handler is attached after the selection, so
  // showing the saved state cannot trigger the handler passed here.
  group->Select(state ? 1 : 0);
  group->SetPressEvent(std::move(handler));
}

// The volume records must already exist, as they are filled in place and not replaced. A repeated
// Setup reloads the saved values over unsaved changes.
void OtherOptionPage::Setup(bool isTitleVoice) {
  m_IsTitleVoice = isTitleVoice;
  using K = cSaveUtl::SaveKind;
  m_showCutinFlg = cSaveUtl::Load<bool>(K::OptionDispCutin, true);
  m_notifyStaminaMaxFlg = cSaveUtl::Load<bool>(K::OptionNotifiStamina, true);
  m_notifyActivityFlg = cSaveUtl::Load<bool>(K::OptionNotifiActivity, true);
  *m_volumeSaveDataBgm = cSoundPlayerType::GetVomuteSaveData(eSoundPlayerType::Bgm);
  *m_volumeSaveDataEnv = cSoundPlayerType::GetVomuteSaveData(eSoundPlayerType::Environment);
  *m_volumeSaveDataSe = cSoundPlayerType::GetVomuteSaveData(eSoundPlayerType::Se);
  *m_volumeSaveDataVoice = cSoundPlayerType::GetVomuteSaveData(eSoundPlayerType::Voice);

  engine::Ref<OtherOptionPage> self(this);
  // The member pointer lets one helper bind all four rows. Each callback checks the page reference
  // first, as a row may report after the page is gone.
  auto bindRow = [self](const engine::Ref<cSoundVolumeChanger>& row, std::shared_ptr<cSoundVolumeSaveData> data,
                        void (OtherOptionPage::*handler)(const cSoundVolumeSaveData&)) {
    if (row == nullptr) return;
    row->Setup(std::move(data), [self, handler](const cSoundVolumeSaveData& changed) {
      if (self != nullptr) ((*self).*handler)(changed);
    });
  };
  bindRow(m_volumeChangeBgm, m_volumeSaveDataBgm, &OtherOptionPage::UpdateVolumeBgm);
  bindRow(m_volumeChangeEnv, m_volumeSaveDataEnv, &OtherOptionPage::UpdateVolumeEnv);
  bindRow(m_volumeChangeSe, m_volumeSaveDataSe, &OtherOptionPage::UpdateVolumeSe);
  bindRow(m_volumeChangeVoice, m_volumeSaveDataVoice, &OtherOptionPage::UpdateVolumeVoice);

  // A second Setup must not save twice on close.
  if (!m_isSetup) {
    // The close function is added to the page and not replaced, so the flag limits it to one
    // registration.
    AddStartCloseFunction([self] {
      if (self != nullptr) self->SaveAndStopSamples();
    });
  }
  m_isSetup = true;

  BindToggle(m_cutin, m_showCutinFlg, [self](int id) {
    if (self != nullptr) self->OnShowCutinButton(id);
  });
  BindToggle(m_notifiStaminaMax, m_notifyStaminaMaxFlg, [self](int id) {
    if (self != nullptr) self->OnNotifyStaminaMaxButton(id);
  });
  BindToggle(m_notifiActivity, m_notifyActivityFlg, [self](int id) {
    if (self != nullptr) self->OnNotifyActivityButton(id);
  });
}

// Changes the sound at once and keeps the data for the save on close. Without a sound manager the
// setting is still kept.
void OtherOptionPage::ApplyVolume(eSoundPlayerType type, const std::shared_ptr<cSoundVolumeSaveData>& kept,
                                  const cSoundVolumeSaveData& data) {
  if (engine::Ref<SoundManager> sound = SoundManager::Instance()) sound->SetVolumeRate(type, data.mute, data.volume_rate);
  // A row may pass back the very record it shares with the page, in which case it is already up to
  // date and there is nothing to copy.
  if (kept.get() != &data) *kept = data;
}

void OtherOptionPage::UpdateVolumeBgm(const cSoundVolumeSaveData& data) {
  // Applied before the sample plays, so the sample is heard with the new settings in force.
  ApplyVolume(eSoundPlayerType::Bgm, m_volumeSaveDataBgm, data);
  if (engine::Ref<SoundManager> sound = SoundManager::Instance()) sound->PlaySe(SampleSeId);
}

void OtherOptionPage::UpdateVolumeSe(const cSoundVolumeSaveData& data) {
  ApplyVolume(eSoundPlayerType::Se, m_volumeSaveDataSe, data);
  if (engine::Ref<SoundManager> sound = SoundManager::Instance()) sound->PlaySe(SampleSeId);
}

void OtherOptionPage::UpdateVolumeEnv(const cSoundVolumeSaveData& data) {
  ApplyVolume(eSoundPlayerType::Environment, m_volumeSaveDataEnv, data);
  // Moving the slider calls this repeatedly, so the previous sample is stopped first or they would
  // overlap. The pointer is cleared in case no new sample can start.
  if (m_envPlayer != nullptr) m_envPlayer->StopOrCancel(0);
  m_envPlayer = nullptr;
  if (engine::Ref<SoundManager> sound = SoundManager::Instance()) m_envPlayer = sound->PlayEnv(SampleEnvId, 0);
}

void OtherOptionPage::UpdateVolumeVoice(const cSoundVolumeSaveData& data) {
  ApplyVolume(eSoundPlayerType::Voice, m_volumeSaveDataVoice, data);
  if (m_voicePlayer != nullptr) m_voicePlayer->StopOrCancel(0);
  m_voicePlayer = nullptr;
  engine::Ref<SoundManager> sound = SoundManager::Instance();
  if (sound == nullptr) return;
  // The title screen picks its sample by name, other places by a number and voice type. Both use
  // the same resource, and the player is kept so the next change or the close can stop it.
  m_voicePlayer = m_IsTitleVoice ? sound->PlayVoice(SampleVoiceResourceId, std::string(TITLE_OPTION_VOICE))
                                 : sound->PlayVoice(SampleVoiceResourceId, 0, eVoiceType::PartVoiceFun);
}

// Runs when the page starts closing. The volumes are already in effect, so they are only stored
// here, while the samples still playing are stopped so they do not outlast the page.
void OtherOptionPage::SaveAndStopSamples() {
  using K = cSaveUtl::SaveKind;
  cSaveUtl::Save(m_showCutinFlg, K::OptionDispCutin);
  cSaveUtl::Save(m_notifyStaminaMaxFlg, K::OptionNotifiStamina);
  cSaveUtl::Save(m_notifyActivityFlg, K::OptionNotifiActivity);
  cSoundPlayerType::SaveVolumeSaveData(eSoundPlayerType::Bgm, *m_volumeSaveDataBgm);
  cSoundPlayerType::SaveVolumeSaveData(eSoundPlayerType::Environment, *m_volumeSaveDataEnv);
  cSoundPlayerType::SaveVolumeSaveData(eSoundPlayerType::Se, *m_volumeSaveDataSe);
  cSoundPlayerType::SaveVolumeSaveData(eSoundPlayerType::Voice, *m_volumeSaveDataVoice);
  if (m_envPlayer != nullptr) m_envPlayer->StopOrCancel(0);
  if (m_voicePlayer != nullptr) m_voicePlayer->StopOrCancel(0);
  // Cleared so that a later call finds no player to stop twice.
  m_envPlayer = nullptr;
  m_voicePlayer = nullptr;
}
