#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/tasks/Routine.h"
#include "foundation/core/SceneSingleton.h"
#include "foundation/sound/BgmExpand.h"
#include "foundation/sound/cSoundBgmDataTable.h"
#include "foundation/sound/cSoundPlayer.h"
#include "foundation/sound/cSoundPlayerBgm.h"
#include "foundation/sound/cSoundPlayerType.h"
#include "foundation/sound/cSoundVolumeSaveData.h"
#include "foundation/voices/cSoundVoiceDataTable.h"
#include "foundation/voices/eVoiceType.h"

// Plays every sound: effects, music with an optional intro, looping environment sounds and unit
// voices. One pool of audio slots per type; every sound gets a player handle; the type's volume
// setting applies to every sound of the type. All tasks run on this object.
class SoundManager : public SceneSingleton<SoundManager> {
 public:
  using Clip = cSoundPlayer::Clip;
  using EndCallBack = std::function<void()>;

  struct AudioData {
    engine::Ref<engine::AudioSource> Audio;
    bool Using = false;
    std::shared_ptr<cSoundPlayer> Player;
    std::function<void(float)> VolumeRateAction;
  };

  // Creates the pools and loads the music table (a second run adds no pool, loads the table again).
  engine::Routine SetupBase();

  std::shared_ptr<cSoundPlayer> PlaySe(int seId, EndCallBack endCallBack = nullptr);
  std::shared_ptr<cSoundPlayer> PlaySeOverlap(int seId);
  engine::Routine LoadSe(int seId, std::function<void()> onCompleted = nullptr);

  std::shared_ptr<cSoundPlayer> UpdateBgm(eBgm bgmId, float time = 0, EndCallBack endCallBack = nullptr,
                                          bool isLoadOnly = false);
  std::shared_ptr<cSoundPlayer> UpdateBgm(int bgmId, float time = 0, EndCallBack endCallBack = nullptr,
                                          bool isLoadOnly = false);
  // Fades out, waits (for the old music to end unless cross-fading, then `interval`), fades in.
  // None when the music table has no row for bgmId.
  std::shared_ptr<cSoundPlayer> UpdateBgm(int bgmId, float fadeOutDuration, float interval, float fadeInDuration,
                                          bool isCrossFade = true, EndCallBack endCallback = nullptr);
  std::shared_ptr<cSoundPlayer> PlayBgm(int bgmId, float time = 0, EndCallBack endCallBack = nullptr);
  std::shared_ptr<cSoundPlayer> PlayEnv(int envId, float time = 0, EndCallBack endCallBack = nullptr);

  // None while a voice of this unit is still loading.
  std::shared_ptr<cSoundPlayer> PlayVoice(int resourceId, int skinType, int voice, EndCallBack endCallBack = nullptr);
  std::shared_ptr<cSoundPlayer> PlayVoice(int resourceId, int skinType, eVoiceType voice, EndCallBack endCallBack = nullptr);
  std::shared_ptr<cSoundPlayer> PlayVoice(int resourceId, const std::string& path, EndCallBack endCallBack = nullptr);
  engine::Routine LoadVoice(int resourceId, int skinType, eVoiceType voice,
                            std::function<void(Clip)> loadEndCallBack = nullptr);
  engine::Routine LoadVoice(std::string path, std::function<void(Clip)> loadEndCallBack = nullptr);

  void ClearVoiceChangeResource() { m_VoiceChangeResource.clear(); }
  // A source already mapped is refused with an error.
  void AddVoiceChangeResource(int src, int dst);

  void StopAll(eSoundPlayerType soundType, float time = 0);

  int GetCurrentBgm() const;
  bool IsPlayBgm(int playIndex) const;
  bool IsPlayBgm() const;

  float GetVolumeRate(eSoundPlayerType type) const;
  void SetVolumeRate(eSoundPlayerType type, bool isMute, float volumeRate);

  const std::shared_ptr<const cSoundBgmDataTable>& BgmTable() const { return m_bgmTable; }

  // The slots of one type, for tests and tools.
  const std::vector<std::shared_ptr<AudioData>>* Pool(eSoundPlayerType type) const;
  // The voice table the voice loads use (the table manager's, once it is there).
  void SetVoiceTable(std::shared_ptr<const cSoundVoiceDataTable> table) { m_voiceTable = std::move(table); }

 protected:
  void ActAwake() override;
  void ActDestroy() override;

 private:
  std::shared_ptr<AudioData> GetAudio(eSoundPlayerType soundType, int id);
  void PrepareSlot(AudioData& slot, eSoundPlayerType type);
  std::shared_ptr<cSoundPlayer> GetSoundPlayer(eSoundPlayerType soundType, int id, EndCallBack endCallBack);
  std::shared_ptr<cSoundPlayerBgm> GetSoundPlayer(eSoundPlayerType introType, eSoundPlayerType soundType, int id,
                                                  EndCallBack endCallBack);
  std::shared_ptr<cSoundPlayer> GetSoundBgmPlayerFromData(const cSoundBgmData& data, EndCallBack endCallback);
  std::shared_ptr<AudioData> FindAudio(eSoundPlayerType type, int id) const;
  std::shared_ptr<cSoundPlayer> ReplayAudio(eSoundPlayerType type, int id, EndCallBack endCallBack);
  std::shared_ptr<cSoundPlayer> StopAudio(eSoundPlayerType type, int id);
  void ExecPlay(const std::shared_ptr<cSoundPlayer>& player, float time, Clip clip);
  void ExecPlayBgm(const std::shared_ptr<cSoundPlayer>& player, float time, Clip intro, Clip clip);
  int GetVoiceChangeResourceId(int resourceId) const;
  void RemovePending(eSoundPlayerType type, int id);
  // False (logged) when this object cannot host the load task; then the load never calls back.
  bool StartLoad(engine::Routine load);
  // Starts a clip load that then plays on the player (or ends it when no clip arrives).
  void StartPlayLoad(const std::shared_ptr<cSoundPlayer>& player, float time, std::string path);
  void StartBgmLoad(int introId, int mainId, std::function<void(Clip, Clip)> callback);

  // Waits for the resource loader's clip; none (logged) without a path, a loader or a clip.
  engine::Routine LoadClip(std::string path, std::function<void(Clip)> callback);
  engine::Routine ExecLoad(int id, eSoundPlayerType type, std::function<void(Clip)> callback);
  engine::Routine ExecLoadBgm(int introId, int mainId, eSoundPlayerType introType, eSoundPlayerType type,
                              std::function<void(Clip, Clip)> callback);
  engine::Routine ExecLoadVoiceById(int resourceId, int voiceId, std::function<void(Clip)> callback);
  engine::Routine ExecLoadVoiceByType(int resourceId, eVoiceType voice, std::function<void(Clip)> callback);
  engine::Routine EnsureVoiceTable();
  engine::Routine ExecUpdateBgm(cSoundBgmData data, std::shared_ptr<cSoundPlayer> player, float fadeOutDuration,
                                float interval, float fadeInDuration, bool isCrossFade);

  std::map<eSoundPlayerType, std::vector<std::shared_ptr<AudioData>>> m_audios;
  std::map<eSoundPlayerType, cSoundVolumeSaveData> m_volumeData;
  std::map<eSoundPlayerType, std::vector<int>> m_requestAudioIds;
  std::unordered_map<int, int> m_VoiceChangeResource;
  std::shared_ptr<const cSoundBgmDataTable> m_bgmTable;
  std::shared_ptr<const cSoundVoiceDataTable> m_voiceTable;
  engine::RoutineHandle m_coUpdateBgm;
  std::shared_ptr<cSoundPlayer> m_bgmPlayer;
};
