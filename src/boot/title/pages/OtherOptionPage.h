/*
 * Holds a working copy of the player's options while the page is open. The toggle handlers change
 * three flags, and the UpdateVolume methods each take the new setting of one sound type. Setup
 * tells the page whether it belongs to the title, and the tests call it before the page is opened.
 * The widget references are filled from the screen template, so they stay unset when the page is
 * added to a bare object.
 */
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "foundation/sound/cSoundPlayer.h"
#include "foundation/sound/cSoundPlayerType.h"
#include "foundation/sound/cSoundVolumeChanger.h"
#include "foundation/sound/cSoundVolumeSaveData.h"
#include "foundation/widgets/buttons/cToggleButtonGroup.h"
#include "ui/pages/WindowCreatePage.h"

// The player's local settings: special-skill cut-ins, two notification switches and the four
// volumes. The sound manager plays at the edited volumes from the first slider move; the save
// files receive everything when the page starts closing.
class OtherOptionPage : public WindowCreatePage {
 public:
  static constexpr const char* PrefabPath = "UI/Menu/Menu_Option.prefab";
  static constexpr const char* TITLE_OPTION_VOICE = "Voice/ch_30005_General_Basic_30005_028/30005_028.wav";
  static constexpr int SampleSeId = 200001;
  static constexpr int SampleEnvId = 60103;
  static constexpr int SampleVoiceResourceId = 30005;

  void Setup(bool isTitleVoice);
  bool IsTitleVoice() const { return m_IsTitleVoice; }
  void OnCloseButton() { Close(); }

  // The id is the number of the pressed button in its group: 0 means off and a positive number
  // means on. Only the flag changes here, so a press alone writes nothing to the save files.
  void OnShowCutinButton(int id) { m_showCutinFlg = id > 0; }
  void OnNotifyStaminaMaxButton(int id) { m_notifyStaminaMaxFlg = id > 0; }
  void OnNotifyActivityButton(int id) { m_notifyActivityFlg = id > 0; }

  void UpdateVolumeBgm(const cSoundVolumeSaveData& data);
  void UpdateVolumeSe(const cSoundVolumeSaveData& data);
  void UpdateVolumeEnv(const cSoundVolumeSaveData& data);
  void UpdateVolumeVoice(const cSoundVolumeSaveData& data);

  bool ShowCutin() const { return m_showCutinFlg; }
  bool NotifyStaminaMax() const { return m_notifyStaminaMaxFlg; }
  bool NotifyActivity() const { return m_notifyActivityFlg; }
  const std::shared_ptr<cSoundPlayer>& EnvPlayer() const { return m_envPlayer; }
  const std::shared_ptr<cSoundPlayer>& VoicePlayer() const { return m_voicePlayer; }

  // Set in the screen template.
  engine::Ref<cToggleButtonGroup> m_cutin;
  // The template field has the same spelling, notifiStaminaMax, in RegisterTitleTemplateTypes.
  // Renaming the member does not rename the field the template uses.
  engine::Ref<cToggleButtonGroup> m_notifiStaminaMax;
  engine::Ref<cToggleButtonGroup> m_notifiActivity;
  engine::Ref<cSoundVolumeChanger> m_volumeChangeBgm;
  engine::Ref<cSoundVolumeChanger> m_volumeChangeEnv;
  engine::Ref<cSoundVolumeChanger> m_volumeChangeSe;
  engine::Ref<cSoundVolumeChanger> m_volumeChangeVoice;

 private:
  void ApplyVolume(eSoundPlayerType type, const std::shared_ptr<cSoundVolumeSaveData>& kept,
                   const cSoundVolumeSaveData& data);
  void SaveAndStopSamples();
  static void BindToggle(const engine::Ref<cToggleButtonGroup>& group, bool state, std::function<void(int)> handler);

  bool m_showCutinFlg = true;
  bool m_notifyStaminaMaxFlg = true;
  bool m_notifyActivityFlg = true;
  // The four records exist from construction, so they are never null before Setup.
  std::shared_ptr<cSoundVolumeSaveData> m_volumeSaveDataBgm = std::make_shared<cSoundVolumeSaveData>();
  std::shared_ptr<cSoundVolumeSaveData> m_volumeSaveDataEnv = std::make_shared<cSoundVolumeSaveData>();
  std::shared_ptr<cSoundVolumeSaveData> m_volumeSaveDataSe = std::make_shared<cSoundVolumeSaveData>();
  std::shared_ptr<cSoundVolumeSaveData> m_volumeSaveDataVoice = std::make_shared<cSoundVolumeSaveData>();
  // Empty until a sample has been started.
  std::shared_ptr<cSoundPlayer> m_envPlayer;
  std::shared_ptr<cSoundPlayer> m_voicePlayer;
  bool m_IsTitleVoice = false;
  bool m_isSetup = false;
};
