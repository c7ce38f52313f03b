/*
 * Claims a pooled audio slot for each requested sound, wraps it in a player, loads the clip in a
 * task on this object and starts the player once the clip arrives. Play requests go through
 * GetSoundPlayer to claim the slot, StartLoad to host the task, LoadClip to fetch, and ExecPlay or
 * ExecPlayBgm to begin. The player is returned before its clip is there, so a slot can be in use
 * while still silent, and the searches and stops below treat that state separately. The end action
 * built with the player gives the slot back. SetupBase has to run first, because it creates the
 * pools that slots come from.
 */
#include "foundation/sound/SoundManager.h"

#include <algorithm>
#include <utility>

#include "engine/assets/AudioClip.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "foundation/core/TableAssets.h"
#include "foundation/resources/GeneralResourceLoader.h"

namespace {

// Used for error texts and for naming the child objects; None and unknown values both give "None".
const char* TypeName(eSoundPlayerType type) {
  switch (type) {
    case eSoundPlayerType::Se: return "Se";
    case eSoundPlayerType::Bgm: return "Bgm";
    case eSoundPlayerType::Environment: return "Environment";
    case eSoundPlayerType::Voice: return "Voice";
    case eSoundPlayerType::IntroBgm: return "IntroBgm";
    case eSoundPlayerType::Movie: return "Movie";
    default: return "None";
  }
}

}  // namespace

void SoundManager::ActAwake() {
  for (eSoundPlayerType type : cSoundPlayerType::kAll) {
    // Only missing entries are filled, so a volume set through SetVolumeRate before this runs is
    // kept.
    if (!m_volumeData.contains(type)) m_volumeData[type] = cSoundPlayerType::GetVomuteSaveData(type);
    m_requestAudioIds[type];
  }
}

void SoundManager::ActDestroy() {
  // End actions hold slots weakly, so one that runs after the pools are cleared and the slots are
  // gone still calls the caller's callback but has no slot to reset.
  if (m_bgmPlayer) m_bgmPlayer = nullptr;
  m_audios.clear();
}

engine::Routine SoundManager::SetupBase() {
  // Indexing the map adds an empty pool only where there is none. This comes before the table
  // load, so effects, voices and plain music can play even if that load fails.
  for (eSoundPlayerType type : cSoundPlayerType::kAll) {
    if (type != eSoundPlayerType::None) m_audios[type];
  }
  // Operands of co_yield are named first: g++ 12 mishandles temporaries there.
  ITableAssets* database = ITableAssets::Current();
  // Without the music table, UpdateBgm with one time value still plays but finds no intro, while
  // the overload with separate fade times returns null for every id.
  if (database == nullptr) {
    engine::Debug::LogError("no table manager; the music table is not loaded.");
    co_return;
  }
  engine::Routine load = database->LoadTable<cSoundBgmDataTable>(
      std::string(cSoundBgmDataTable::kAssetName),
      [this](std::shared_ptr<const cSoundBgmDataTable> table) { m_bgmTable = std::move(table); });
  co_yield std::move(load);
}

// Unless the task is stopped midway, the callback runs exactly once, with an empty clip on
// failure. Callers rely on this to clear their pending marks and to hand the player its result.
engine::Routine SoundManager::LoadClip(std::string path, std::function<void(Clip)> callback) {
  Clip clip;
  engine::Ref<GeneralResourceLoader> loader = GeneralResourceLoader::Instance();
  if (path.empty()) {
    engine::Debug::LogError("no clip path is given.");
  } else if (loader == nullptr) {
    engine::Debug::LogError("no resource loader; " + path + " is not loaded.");
  } else {
    // Both values are shared with the loader's callback, so it can still write to them if this
    // routine has been stopped and its locals are gone.
    auto done = std::make_shared<bool>(false);
    auto result = std::make_shared<Clip>();
    engine::RoutineHandle task =
        loader->LoadAssetAsync<engine::AudioClip>(path, [done, result](std::shared_ptr<engine::AudioClip> loaded) {
          *result = std::move(loaded);
          *done = true;
        });
    // A stocked clip calls back at once and starts no task; a load ends with its host at the latest.
    while (!*done && task.IsRunning()) co_yield nullptr;
    // Still empty when the load task ended without calling back.
    clip = std::move(*result);
  }
  if (callback) callback(std::move(clip));
}

const std::vector<std::shared_ptr<SoundManager::AudioData>>* SoundManager::Pool(eSoundPlayerType type) const {
  auto it = m_audios.find(type);
  return it == m_audios.end() ? nullptr : &it->second;
}

// ---- slots and players ----

std::shared_ptr<SoundManager::AudioData> SoundManager::GetAudio(eSoundPlayerType soundType, int /*id*/) {
  // Returns the first free slot of the pool, or adds one when all are busy: with two busy Se slots
  // the new child is "Audio_Se_2". The slot is not marked here, so the caller must run PrepareSlot
  // before asking again, or the same slot is handed out twice. Null is returned only when the pool
  // does not exist.
  auto pool = m_audios.find(soundType);
  if (pool == m_audios.end()) {
    engine::Debug::LogError(std::string("no audio pool for sound type ") + TypeName(soundType) + "; SetupBase has not run.");
    return nullptr;
  }
  for (const auto& slot : pool->second) {
    if (!slot->Using) return slot;
  }
  engine::Ref<engine::GameObject> child = engine::GameObject::Create(
      std::string("Audio_") + TypeName(soundType) + "_" + std::to_string(pool->second.size()), transform());
  auto slot = std::make_shared<AudioData>();
  slot->Audio = child->AddComponent<engine::AudioSource>();
  // The source must stay silent until a player starts it with a loaded clip.
  slot->Audio->SetPlayOnAwake(false);
  pool->second.push_back(slot);
  return slot;
}

// Volume and loop are set on every claim because a reused source may keep the values of its last
// sound. Setting Using is what takes the slot out of GetAudio's reach.
void SoundManager::PrepareSlot(AudioData& slot, eSoundPlayerType type) {
  slot.Audio->SetVolume(cSoundPlayerType::GetDefaultVolume(type));
  slot.Audio->SetLoop(cSoundPlayerType::IsLoop(type));
  slot.Using = true;
}

std::shared_ptr<cSoundPlayer> SoundManager::GetSoundPlayer(eSoundPlayerType soundType, int id, EndCallBack endCallBack) {
  std::shared_ptr<AudioData> slot = GetAudio(soundType, id);
  if (slot == nullptr) return nullptr;
  PrepareSlot(*slot, soundType);
  // The slot owns the player and the player owns these callbacks, so a strong pointer here would
  // form a cycle that keeps both alive.
  std::weak_ptr<AudioData> weak = slot;
  // The caller's callback runs before the slot is released, so a sound started from inside it gets
  // another slot.
  auto endAction = [weak, endCallBack = std::move(endCallBack)] {
    if (endCallBack) endCallBack();
    if (auto s = weak.lock()) {
      s->Using = false;
      s->Player = nullptr;
      s->VolumeRateAction = nullptr;
    }
  };
  auto player = std::make_shared<cSoundPlayer>(soundType, id, slot->Audio, std::move(endAction),
                                               [weak](std::function<void(float)> action) {
                                                 if (auto s = weak.lock()) s->VolumeRateAction = std::move(action);
                                               });
  // The action is there only if the player registered one while being constructed. It then brings
  // the new sound to the type's current rate, with 0 for a muted type.
  if (slot->VolumeRateAction) slot->VolumeRateAction(GetVolumeRate(soundType));
  slot->Player = player;
  return player;
}

std::shared_ptr<cSoundPlayerBgm> SoundManager::GetSoundPlayer(eSoundPlayerType introType, eSoundPlayerType soundType, int id,
                                                              EndCallBack endCallBack) {
  // Both pools are checked before either slot is claimed. Otherwise a missing main pool would
  // leave the intro slot marked in use with no player to release it, and the dereferences below
  // would meet null.
  if (!m_audios.contains(introType) || !m_audios.contains(soundType)) {
    engine::Debug::LogError("no audio pool for the intro music; SetupBase has not run.");
    return nullptr;
  }
  std::shared_ptr<AudioData> intro = GetAudio(introType, id);
  PrepareSlot(*intro, introType);
  std::shared_ptr<AudioData> main = GetAudio(soundType, id);
  PrepareSlot(*main, soundType);
  std::weak_ptr<AudioData> weakIntro = intro;
  std::weak_ptr<AudioData> weakMain = main;
  // One end action frees both slots, since the intro and the main part belong to a single player.
  auto endAction = [weakIntro, weakMain, endCallBack = std::move(endCallBack)] {
    if (endCallBack) endCallBack();
    for (const auto& weak : {weakIntro, weakMain}) {
      if (auto s = weak.lock()) {
        s->Using = false;
        s->Player = nullptr;
        s->VolumeRateAction = nullptr;
      }
    }
  };
  auto player = std::make_shared<cSoundPlayerBgm>(soundType, id, intro->Audio, main->Audio, std::move(endAction),
                                                  [weakIntro, weakMain](std::function<void(float)> action) {
                                                    // Both slots get the same action, so it is copied
                                                    // here rather than moved.
                                                    if (auto s = weakIntro.lock()) s->VolumeRateAction = action;
                                                    if (auto s = weakMain.lock()) s->VolumeRateAction = action;
                                                  });
  if (main->VolumeRateAction) main->VolumeRateAction(GetVolumeRate(soundType));
  // Only the main slot records the player. Searches, stops and volume changes therefore find music
  // with an intro through the main type's pool, and a walk over the intro pool skips it.
  main->Player = player;
  return player;
}

std::shared_ptr<cSoundPlayer> SoundManager::GetSoundBgmPlayerFromData(const cSoundBgmData& data, EndCallBack endCallback) {
  if (data.intro < 1) return GetSoundPlayer(eSoundPlayerType::Bgm, data.id, std::move(endCallback));
  return GetSoundPlayer(eSoundPlayerType::IntroBgm, eSoundPlayerType::Bgm, data.id, std::move(endCallback));
}

// Looks at the recorded player, not at Using, and returns the first match. For voices the id is
// the unit's resource id after mapping, not the voice number.
std::shared_ptr<SoundManager::AudioData> SoundManager::FindAudio(eSoundPlayerType type, int id) const {
  const auto* pool = Pool(type);
  if (pool == nullptr) return nullptr;
  for (const auto& slot : *pool) {
    if (slot->Player != nullptr && slot->Player->SoundDataId() == id) return slot;
  }
  return nullptr;
}

// Null means no slot holds this id, and the caller has to start a new sound. A sound that is still
// loading is found too, so a repeated request joins the running load instead of starting a second
// one.
std::shared_ptr<cSoundPlayer> SoundManager::ReplayAudio(eSoundPlayerType type, int id, EndCallBack endCallBack) {
  std::shared_ptr<AudioData> slot = FindAudio(type, id);
  if (slot == nullptr) return nullptr;
  std::shared_ptr<cSoundPlayer> player = slot->Player;
  if (slot->Audio != nullptr && slot->Audio->clip() != nullptr) {  // still loading: nothing to restart
    slot->Audio->SetTime(0);
    player->ResetCalcTime();
    slot->Audio->Play();
  }
  player->AddEndCallback(std::move(endCallBack));  // the new caller is told too
  return player;
}

std::shared_ptr<cSoundPlayer> SoundManager::StopAudio(eSoundPlayerType type, int id) {
  std::shared_ptr<AudioData> slot = FindAudio(type, id);
  if (slot == nullptr) return nullptr;
  // Held in a local because stopping may run the end action, which clears slot->Player.
  std::shared_ptr<cSoundPlayer> player = slot->Player;
  if (slot->Audio != nullptr) slot->Audio->Stop();
  player->Stop(0);
  return player;
}

void SoundManager::ExecPlay(const std::shared_ptr<cSoundPlayer>& player, float time, Clip clip) {
  player->Play(time, std::move(clip));
}

// A player made without an intro is not a cSoundPlayerBgm; it gets the main clip and the intro
// clip is dropped.
void SoundManager::ExecPlayBgm(const std::shared_ptr<cSoundPlayer>& player, float time, Clip intro, Clip clip) {
  if (auto bgm = std::dynamic_pointer_cast<cSoundPlayerBgm>(player)) {
    bgm->Play(time, std::move(intro), std::move(clip));
  } else {
    player->Play(time, std::move(clip));
  }
}

// Erases one entry only, so each load removes just its own mark: {5, 5} becomes {5}. An id that is
// not listed is ignored.
void SoundManager::RemovePending(eSoundPlayerType type, int id) {
  auto& list = m_requestAudioIds[type];
  auto it = std::find(list.begin(), list.end(), id);
  if (it != list.end()) list.erase(it);
}

bool SoundManager::StartLoad(engine::Routine load) {
  // The handle cannot tell "not started" from "done at once" (a stocked clip calls back
  // before the task's first step ends), so ask the host first.
  if (!isActiveAndEnabled()) {
    engine::Debug::LogError("sound manager is not running; the clip load is not started.");
    return false;
  }
  StartRoutine(std::move(load));
  return true;
}

void SoundManager::StartPlayLoad(const std::shared_ptr<cSoundPlayer>& player, float time, std::string path) {
  // The lambda keeps the player alive until the clip arrives, even if the caller drops the handle.
  auto play = [this, player, time](Clip clip) { ExecPlay(player, time, std::move(clip)); };
  if (!StartLoad(LoadClip(std::move(path), play))) player->ForceCancel();
}

// ---- effects ----

std::shared_ptr<cSoundPlayer> SoundManager::PlaySe(int seId, EndCallBack endCallBack) {
  // Below 1 is the tables' "no sound": nothing to play, nothing to load, nothing to report.
  if (seId < 1) return nullptr;
  // The callback is passed as a copy, because it is still needed below when there is nothing to
  // replay.
  if (auto player = ReplayAudio(eSoundPlayerType::Se, seId, endCallBack)) return player;
  std::shared_ptr<cSoundPlayer> player = GetSoundPlayer(eSoundPlayerType::Se, seId, std::move(endCallBack));
  if (player == nullptr) return nullptr;
  // Marked before the load starts: a load that answers at once must still find its mark.
  m_requestAudioIds[eSoundPlayerType::Se].push_back(seId);
  auto play = [this, player, seId](Clip clip) {
    RemovePending(eSoundPlayerType::Se, seId);
    ExecPlay(player, 0, std::move(clip));
  };
  if (!StartLoad(LoadClip(cSoundPlayerType::GetSoundPath(eSoundPlayerType::Se, seId), play))) {
    // The load will not call back, so the mark and the slot have to be given back here.
    RemovePending(eSoundPlayerType::Se, seId);
    player->ForceCancel();
  }
  return player;
}

// Leaves the overlap to the existing player when there is one; otherwise it is an ordinary PlaySe
// without an end callback.
std::shared_ptr<cSoundPlayer> SoundManager::PlaySeOverlap(int seId) {
  if (std::shared_ptr<AudioData> slot = FindAudio(eSoundPlayerType::Se, seId)) {
    std::shared_ptr<cSoundPlayer> player = slot->Player;
    player->ReplayOverlap();
    return player;
  }
  return PlaySe(seId);
}

// Claims no slot and discards the clip. onCompleted runs after a failed load too, so it does not
// tell whether the clip exists.
engine::Routine SoundManager::LoadSe(int seId, std::function<void()> onCompleted) {
  engine::Routine load = ExecLoad(seId, eSoundPlayerType::Se, [](Clip) {});
  co_yield std::move(load);
  if (onCompleted) onCompleted();
}

engine::Routine SoundManager::ExecLoad(int id, eSoundPlayerType type, std::function<void(Clip)> callback) {
  engine::Routine load = LoadClip(cSoundPlayerType::GetSoundPath(type, id), std::move(callback));
  co_yield std::move(load);
}

// ---- music ----

engine::Routine SoundManager::ExecLoadBgm(int introId, int mainId, eSoundPlayerType introType, eSoundPlayerType type,
                                          std::function<void(Clip, Clip)> callback) {
  // These locals live in the routine's frame, which stays alive while it waits for the nested
  // loads, so the lambdas may capture them by reference. The intro is loaded first, then the main
  // clip, and both are delivered in one call. An id below 1 is skipped and gives an empty clip.
  Clip intro;
  Clip main;
  if (introId > 0) {
    engine::Routine load =
        LoadClip(cSoundPlayerType::GetSoundPath(introType, introId), [&intro](Clip c) { intro = std::move(c); });
    co_yield std::move(load);
  }
  if (mainId > 0) {
    engine::Routine load = LoadClip(cSoundPlayerType::GetSoundPath(type, mainId), [&main](Clip c) { main = std::move(c); });
    co_yield std::move(load);
  }
  if (callback) callback(std::move(intro), std::move(main));
}

// eBgm::None becomes id 0, for which no main clip is loaded. The running music is still stopped
// when the load answers, unless isLoadOnly is set.
std::shared_ptr<cSoundPlayer> SoundManager::UpdateBgm(eBgm bgmId, float time, EndCallBack endCallBack, bool isLoadOnly) {
  return UpdateBgm(BgmExpand::GetBGMId(bgmId), time, std::move(endCallBack), isLoadOnly);
}

std::shared_ptr<cSoundPlayer> SoundManager::UpdateBgm(int bgmId, float time, EndCallBack endCallBack, bool isLoadOnly) {
  // The row is needed only for the intro id. Without a table or a row the music plays with no
  // intro.
  const cSoundBgmData* data = m_bgmTable != nullptr ? m_bgmTable->GetData(bgmId) : nullptr;
  const int intro = data != nullptr ? data->intro : 0;
  std::shared_ptr<cSoundPlayer> player;
  if (intro < 1) {
    player = GetSoundPlayer(eSoundPlayerType::Bgm, bgmId, std::move(endCallBack));
  } else {
    player = GetSoundPlayer(eSoundPlayerType::IntroBgm, eSoundPlayerType::Bgm, bgmId, std::move(endCallBack));
  }
  if (player == nullptr) return nullptr;
  auto arrived = [this, player, time, intro, isLoadOnly](Clip introClip, Clip main) {
    if (isLoadOnly) {
      // Nothing will play it: give its slots back so it neither leaks nor counts as music.
      player->ForceCancel();
      return;
    }
    // The old music is stopped only now, so it keeps sounding during the load. This must come
    // before the new player starts, or StopAll would find that one playing and stop it as well.
    // The same time value goes to both the stop and the start.
    StopAll(eSoundPlayerType::Bgm, time);
    if (intro < 1) {
      ExecPlay(player, time, std::move(main));
    } else {
      ExecPlayBgm(player, time, std::move(introClip), std::move(main));
    }
  };
  if (!StartLoad(ExecLoadBgm(intro, bgmId, eSoundPlayerType::IntroBgm, player->PlayType(), arrived))) {
    player->ForceCancel();
  }
  return player;
}

std::shared_ptr<cSoundPlayer> SoundManager::UpdateBgm(int bgmId, float fadeOutDuration, float interval, float fadeInDuration,
                                                      bool isCrossFade, EndCallBack endCallback) {
  const cSoundBgmData* found = m_bgmTable != nullptr ? m_bgmTable->GetData(bgmId) : nullptr;
  if (found == nullptr) return nullptr;
  // Copied because the update task runs on after this call, while SetupBase may replace the table.
  const cSoundBgmData data = *found;
  std::shared_ptr<cSoundPlayer> player = GetSoundBgmPlayerFromData(data, std::move(endCallback));
  if (m_coUpdateBgm.IsRunning()) {
    // A player in use but not yet playing was waiting for the task stopped on the next line.
    // Nothing would start it any more, so it is cancelled to free its slots. One that already
    // plays is left for StopAll in ExecUpdateBgm.
    if (m_bgmPlayer != nullptr && m_bgmPlayer->IsUsing() && !m_bgmPlayer->IsPlaying()) m_bgmPlayer->ForceCancel();
    StopRoutine(m_coUpdateBgm);
  }
  m_bgmPlayer = player;
  m_coUpdateBgm = StartRoutine(ExecUpdateBgm(data, player, fadeOutDuration, interval, fadeInDuration, isCrossFade));
  return player;
}

engine::Routine SoundManager::ExecUpdateBgm(cSoundBgmData data, std::shared_ptr<cSoundPlayer> player, float fadeOutDuration,
                                            float interval, float fadeInDuration, bool isCrossFade) {
  if (player == nullptr) co_return;
  StopAll(eSoundPlayerType::Bgm, fadeOutDuration);
  // Without cross-fade this waits for all music to end, including tracks that were already fading
  // and that StopAll passed over. The new player does not hold it up, as it has not started.
  if (!isCrossFade) {
    while (IsPlayBgm()) co_yield nullptr;
  }
  float elapsed = 0;
  // An interval of 0 or less adds no wait. The clips are loaded only afterwards, so loading time
  // comes on top of the interval.
  while (elapsed < interval) {
    elapsed += engine::Time::fixedDeltaTime();
    co_yield nullptr;
  }
  Clip introClip;
  Clip main;
  engine::Routine load =
      ExecLoadBgm(data.intro, data.id, eSoundPlayerType::IntroBgm, player->PlayType(), [&introClip, &main](Clip a, Clip b) {
        introClip = std::move(a);
        main = std::move(b);
      });
  co_yield std::move(load);
  if (data.intro < 1) {
    ExecPlay(player, fadeInDuration, std::move(main));
  } else {
    ExecPlayBgm(player, fadeInDuration, std::move(introClip), std::move(main));
  }
  // Clears the handle so that the next UpdateBgm does not take this finished change for a running
  // one.
  m_coUpdateBgm = {};
}

// Unlike UpdateBgm, this neither stops the music already playing nor looks up an intro, so two
// tracks can sound together.
std::shared_ptr<cSoundPlayer> SoundManager::PlayBgm(int bgmId, float time, EndCallBack endCallBack) {
  if (bgmId < 1) return nullptr;
  std::shared_ptr<cSoundPlayer> player = GetSoundPlayer(eSoundPlayerType::Bgm, bgmId, std::move(endCallBack));
  if (player == nullptr) return nullptr;
  StartPlayLoad(player, time, cSoundPlayerType::GetSoundPath(eSoundPlayerType::Bgm, bgmId));
  return player;
}

// Each call claims its own slot, so asking twice for the same id gives two players.
std::shared_ptr<cSoundPlayer> SoundManager::PlayEnv(int envId, float time, EndCallBack endCallBack) {
  if (envId < 1) return nullptr;
  std::shared_ptr<cSoundPlayer> player = GetSoundPlayer(eSoundPlayerType::Environment, envId, std::move(endCallBack));
  if (player == nullptr) return nullptr;
  StartPlayLoad(player, time, cSoundPlayerType::GetSoundPath(eSoundPlayerType::Environment, envId));
  return player;
}

// ---- voices ----

int SoundManager::GetVoiceChangeResourceId(int resourceId) const {
  // The mapping is followed one step only: with 10 to 20 and 20 to 30 registered, 10 gives 20. An
  // unmapped id is returned unchanged.
  auto it = m_VoiceChangeResource.find(resourceId);
  return it != m_VoiceChangeResource.end() ? it->second : resourceId;
}

// The first mapping of a source stays until ClearVoiceChangeResource; the error branch leaves it
// untouched.
void SoundManager::AddVoiceChangeResource(int src, int dst) {
  if (m_VoiceChangeResource.contains(src)) {
    engine::Debug::LogError("voice change resource " + std::to_string(src) + " is already registered.");
    return;
  }
  m_VoiceChangeResource.emplace(src, dst);
}

engine::Routine SoundManager::EnsureVoiceTable() {
  // A table that was loaded earlier or given through SetVoiceTable is kept. After a failed load
  // the member is still null, so the next voice request tries again.
  if (m_voiceTable != nullptr) co_return;
  ITableAssets* database = ITableAssets::Current();
  if (database == nullptr) {
    engine::Debug::LogError("no table manager; the voice table is not loaded.");
    co_return;
  }
  engine::Routine load = database->LoadTable<cSoundVoiceDataTable>(
      std::string(cSoundVoiceDataTable::kAssetName), [this](std::shared_ptr<const cSoundVoiceDataTable> table) {
        if (table != nullptr) m_voiceTable = std::move(table);
      });
  co_yield std::move(load);
}

namespace {

std::string VoicePath(const cSoundVoiceData& row, int resourceId) {
  return "Voice/" + row.GetGeneralBasicVoicePath(resourceId) + "/" + row.GetVoiceFileName(resourceId, 0);
}

}  // namespace

engine::Routine SoundManager::ExecLoadVoiceById(int resourceId, int voiceId, std::function<void(Clip)> callback) {
  engine::Routine table = EnsureVoiceTable();
  co_yield std::move(table);
  const cSoundVoiceData* row = m_voiceTable != nullptr ? m_voiceTable->GetData(voiceId) : nullptr;
  std::string path;
  // An unknown voice leaves the path empty. LoadClip then logs it and still calls back with an
  // empty clip, which lets PlayVoice remove its pending mark.
  if (row != nullptr) path = VoicePath(*row, resourceId);
  engine::Routine load = LoadClip(std::move(path), std::move(callback));
  co_yield std::move(load);
}

engine::Routine SoundManager::ExecLoadVoiceByType(int resourceId, eVoiceType voice, std::function<void(Clip)> callback) {
  engine::Routine table = EnsureVoiceTable();
  co_yield std::move(table);
  // Without a table the path is built from a default row. It is never empty, as it starts with
  // "Voice/", so the result depends on the loader and not on LoadClip's check for an empty path.
  cSoundVoiceData row;
  if (m_voiceTable != nullptr) row = m_voiceTable->GetData(voice);
  std::string path = VoicePath(row, resourceId);
  engine::Routine load = LoadClip(std::move(path), std::move(callback));
  co_yield std::move(load);
}

std::shared_ptr<cSoundPlayer> SoundManager::PlayVoice(int resourceId, int /*skinType*/, int voice, EndCallBack endCallBack) {
  // The mapped id is the key for the pending mark, the search and the slot, so units mapped to the
  // same id share one voice at a time here.
  const int id = GetVoiceChangeResourceId(resourceId);
  const auto& pending = m_requestAudioIds[eSoundPlayerType::Voice];
  if (std::find(pending.begin(), pending.end(), id) != pending.end()) return nullptr;
  // Cuts off a voice of this unit that is already held by a slot, including one started through
  // the other overloads, since they use the same pool and id.
  StopAudio(eSoundPlayerType::Voice, id);
  std::shared_ptr<cSoundPlayer> player = GetSoundPlayer(eSoundPlayerType::Voice, id, std::move(endCallBack));
  if (player == nullptr) return nullptr;
  m_requestAudioIds[eSoundPlayerType::Voice].push_back(id);
  auto play = [this, player, id](Clip clip) {
    // The mark is removed before playing, so that a callback triggered by Play can already request
    // this unit's next voice.
    RemovePending(eSoundPlayerType::Voice, id);
    ExecPlay(player, 0, std::move(clip));
  };
  if (!StartLoad(ExecLoadVoiceById(id, voice, play))) {
    RemovePending(eSoundPlayerType::Voice, id);
    player->ForceCancel();
  }
  return player;
}

std::shared_ptr<cSoundPlayer> SoundManager::PlayVoice(int resourceId, int /*skinType*/, eVoiceType voice,
                                                      EndCallBack endCallBack) {
  // This overload sets no pending mark and stops nothing, so several voices of one unit can load
  // and sound together.
  const int id = GetVoiceChangeResourceId(resourceId);
  std::shared_ptr<cSoundPlayer> player = GetSoundPlayer(eSoundPlayerType::Voice, id, std::move(endCallBack));
  if (player == nullptr) return nullptr;
  auto play = [this, player](Clip clip) { ExecPlay(player, 0, std::move(clip)); };
  if (!StartLoad(ExecLoadVoiceByType(id, voice, play))) player->ForceCancel();
  return player;
}

std::shared_ptr<cSoundPlayer> SoundManager::PlayVoice(int resourceId, const std::string& path, EndCallBack endCallBack) {
  // The mapping changes only the id under which the player is found; the path is used as given.
  const int id = GetVoiceChangeResourceId(resourceId);
  std::shared_ptr<cSoundPlayer> player = GetSoundPlayer(eSoundPlayerType::Voice, id, std::move(endCallBack));
  if (player == nullptr) return nullptr;
  StartPlayLoad(player, 0, path);
  return player;
}

// Loads under the mapped id without claiming a slot. A missing callback is replaced by an empty
// one, so the load runs either way.
engine::Routine SoundManager::LoadVoice(int resourceId, int /*skinType*/, eVoiceType voice,
                                        std::function<void(Clip)> loadEndCallBack) {
  std::function<void(Clip)> callback = [](Clip) {};
  if (loadEndCallBack) callback = std::move(loadEndCallBack);
  engine::Routine load = ExecLoadVoiceByType(GetVoiceChangeResourceId(resourceId), voice, std::move(callback));
  co_yield std::move(load);
}

engine::Routine SoundManager::LoadVoice(std::string path, std::function<void(Clip)> loadEndCallBack) {
  engine::Routine load = LoadClip(std::move(path), std::move(loadEndCallBack));
  co_yield std::move(load);
}

// ---- state and volume ----

void SoundManager::StopAll(eSoundPlayerType soundType, float time) {
  const auto* pool = Pool(soundType);
  if (pool == nullptr) return;
  // Players are collected first because stopping one may run end callbacks that clear slot->Player
  // or add slots to this pool during the walk. Sounds already fading keep their fade, and sounds
  // still loading are not touched and will start later.
  std::vector<std::shared_ptr<cSoundPlayer>> players;
  for (const auto& slot : *pool) {
    if (slot->Player != nullptr && slot->Player->IsPlaying() && !slot->Player->IsFadeOut()) players.push_back(slot->Player);
  }
  for (const auto& player : players) player->Stop(time);
}

// Music that is sounding wins over music that only holds a slot: with 1013 playing and 1004 still
// loading, the result is 1013. Once nothing plays, the second pass reports 1004. With no music at
// all it is -1.
int SoundManager::GetCurrentBgm() const {
  const auto* pool = Pool(eSoundPlayerType::Bgm);
  if (pool == nullptr) return -1;
  for (const auto& slot : *pool) {
    if (slot->Using && slot->Player != nullptr && slot->Player->IsPlaying()) return slot->Player->SoundDataId();
  }
  for (const auto& slot : *pool) {
    if (slot->Using && slot->Player != nullptr) return slot->Player->SoundDataId();
  }
  return -1;
}

// playIndex is compared with the music id, not with a slot position. Music that is still loading
// counts here, unlike in the overload without arguments.
bool SoundManager::IsPlayBgm(int playIndex) const {
  const auto* pool = Pool(eSoundPlayerType::Bgm);
  if (pool == nullptr) return false;
  return std::any_of(pool->begin(), pool->end(), [playIndex](const std::shared_ptr<AudioData>& slot) {
    return slot->Using && slot->Player != nullptr && slot->Player->SoundDataId() == playIndex;
  });
}

bool SoundManager::IsPlayBgm() const {
  const auto* pool = Pool(eSoundPlayerType::Bgm);
  if (pool == nullptr) return false;
  return std::any_of(pool->begin(), pool->end(), [](const std::shared_ptr<AudioData>& slot) {
    return slot->Using && slot->Player != nullptr && slot->Player->IsPlaying();
  });
}

float SoundManager::GetVolumeRate(eSoundPlayerType type) const {
  auto it = m_volumeData.find(type);
  const cSoundVolumeSaveData data = it != m_volumeData.end() ? it->second : cSoundVolumeSaveData::GetDefaultData();
  return data.mute ? 0.f : data.volume_rate;
}

void SoundManager::SetVolumeRate(eSoundPlayerType type, bool isMute, float volumeRate) {
  if (!m_volumeData.contains(type)) m_volumeData[type] = cSoundVolumeSaveData::GetDefaultData();
  // Makes sure the pool exists, so the volume can be set before SetupBase. The new setting is kept
  // in memory here and is not written to the save data.
  m_audios[type];
  m_volumeData[type].mute = isMute;
  m_volumeData[type].volume_rate = volumeRate;
  const float rate = GetVolumeRate(type);
  // Actions are copied out before any is called, so the walk does not depend on what they do to
  // the slots. Intro slots hold no player and are skipped; a running intro follows the Bgm rate
  // through the action stored in its main slot.
  std::vector<std::function<void(float)>> actions;
  for (const auto& slot : m_audios[type]) {
    if (slot->Player != nullptr && slot->Using && slot->VolumeRateAction) actions.push_back(slot->VolumeRateAction);
  }
  for (const auto& action : actions) action(rate);
}
