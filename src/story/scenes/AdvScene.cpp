/*
 * Plays a list of story scenarios in a scene of its own and hands input back to the UI below
 * afterwards. CallAdvScene stores the options in shared state, switches the raycasters off and
 * puts the scene with the names as a JSON record. ActBootAction reads that record, loads the books
 * and starts the first scenario; OnScenarioEnd then moves through the rest until EndScene takes
 * the scene away. The options are not part of the record, so they must be set before the scene is
 * put and stay unchanged until ActClose has read them.
 */
#include "story/scenes/AdvScene.h"

#include <algorithm>

#include "account/analytics/TrackingService.h"
#include "boot/CanvasManager.h"
#include "boot/SceneChanger.h"
#include "engine/assets/ScriptableAsset.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/StaticReset.h"
#include "engine/json/Record.h"
#include "engine/scenario/NovelBook.h"
#include "engine/text/Format.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/sound/cSoundPlayerType.h"
#include "foundation/utils/cDataUtl.h"
#include "quest/stories/StoryDataBaseTables.h"
#include "story/scenes/ExpandNovelFileAssetBase.h"

namespace {

// Options of the latest call, shared by the caller and the scene it opens; a new call overwrites
// them. The raycasters are stored with the enabled state they had before the story.
struct CallState {
  bool isBootCanvasCover = false;
  bool isBgmStop = false;
  bool isRestartBgm = true;
  std::vector<std::pair<engine::Ref<engine::GraphicRaycaster>, bool>> raycasters;
};

CallState& Call() { return engine::ResettableStatic<CallState>(); }

void SetAdvCover(bool enable) {
  if (engine::Ref<CanvasCoverManager> covers = CanvasCoverManager::Instance()) covers->SetAdvCover(enable);
}

// Loads one record asset through the resource loader; none when it is missing.
template <class T>
engine::Routine LoadRecord(std::string path, std::shared_ptr<std::shared_ptr<const T>> out) {
  // The path is taken by value because the routine outlives the call that made it. The result sits
  // behind a shared pointer so that the callback can still write to it if the routine is dropped.
  engine::Ref<GeneralResourceLoader> loader = GeneralResourceLoader::Instance();
  if (loader == nullptr) {
    engine::Debug::LogError("story: no resource loader for " + path);
    co_return;
  }
  // Kept apart from the result, since a finished load may deliver null. The wait also ends when
  // the handle stops running, so a load that stops without calling back cannot hang the scene.
  auto done = std::make_shared<bool>(false);
  engine::RoutineHandle handle = loader->LoadAssetAsync<T>(path, [out, done](std::shared_ptr<const T> loaded) {
    *out = std::move(loaded);
    *done = true;
  });
  while (!*done && handle.IsRunning()) co_yield nullptr;
  if (*out == nullptr) engine::Debug::LogError("story: " + path + " did not load");
}

// A default of 0.8 at a rate of 0.5 gives 0.4; without a sound manager the default is used
// unchanged.
float Volume(eSoundPlayerType type) {
  engine::Ref<SoundManager> sound = SoundManager::Instance();
  const float rate = sound != nullptr ? sound->GetVolumeRate(type) : 1.0f;
  return cSoundPlayerType::GetDefaultVolume(type) * rate;
}

}  // namespace

bool& AdvScene::IsBootCanvasCover() { return Call().isBootCanvasCover; }
bool& AdvScene::IsBgmStop() { return Call().isBgmStop; }
bool& AdvScene::IsRestartBgm() { return Call().isRestartBgm; }
std::vector<std::pair<engine::Ref<engine::GraphicRaycaster>, bool>>& AdvScene::RaycasterList() { return Call().raycasters; }

// Filters a copy and keeps the order of the remaining names. The list may end up empty and is
// still written; ActBootAction deals with that case.
std::string AdvScene::MakeBootRecord(const std::vector<std::string>& nextList) {
  std::vector<std::string> names = nextList;
  const auto& tables = StoryDataBaseTables::Instance();
  std::erase_if(names, [&](const std::string& name) { return tables->IsR18Contents(name); });
  // Matches the marker anywhere in the name, for names that the tables do not flag.
  std::erase_if(names, [](const std::string& name) { return name.find("_R18") != std::string::npos; });
  // A name becomes part of an asset path: it must stay a bundle key.
  std::erase_if(names, [](const std::string& name) {
    if (cDataUtl::IsBundleKeySafe(name)) return false;
    engine::Debug::LogError("story: scenario name \"" + name + "\" is not a bundle key; dropped");
    return true;
  });
  return engine::json::ToText(BootScenarioData{std::move(names)});
}

void AdvScene::CallAdvScene(const std::vector<std::string>& nextList, bool isCanvas, bool isBgmStop, bool isRestartBgm) {
  CallState& call = Call();
  call.isBootCanvasCover = isCanvas;
  call.isBgmStop = isBgmStop;
  call.isRestartBgm = isRestartBgm;
  std::string json = MakeBootRecord(nextList);
  // The UI below the story stops taking touches until the scene ends.
  call.raycasters.clear();
  for (engine::Ref<engine::GraphicRaycaster> raycaster : engine::FindObjectsOfType<engine::GraphicRaycaster>()) {
    if (raycaster == nullptr || !raycaster->gameObject()->activeInHierarchy()) continue;
    // The state must be saved before the raycaster is switched off. One that was already off is
    // stored as false and so stays off when the scene ends.
    call.raycasters.emplace_back(raycaster, raycaster->enabled());
    raycaster->SetEnabled(false);
  }
  engine::Ref<SceneChanger> changer = SceneChanger::Instance();
  if (changer == nullptr) {
    engine::Debug::LogError("story: no scene changer; the story does not play");
    return;
  }
  changer->PutScene(SceneType::Scenario, std::vector<std::string>{std::move(json)});
}

// Tells the scene manager how to build the scenario scene from code. The player components sit on
// a child of the scene object, and the references ActBootAction relies on are filled in here.
void AdvScene::RegisterScene() {
  engine::SceneManager::RegisterScene(SceneTypeExpand::GetSceneName(SceneType::Scenario), [](engine::Scene) {
    engine::Ref<engine::GameObject> root = engine::GameObject::Create("AdvScene");
    engine::Ref<AdvScene> scene = root->AddComponent<AdvScene>();
    engine::Ref<engine::GameObject> player = engine::GameObject::Create("NovelPlayer");
    player->transform()->SetParent(root->transform(), false);
    scene->m_engine = player->AddComponent<engine::NovelEngine>();
    scene->m_starter = player->AddComponent<engine::NovelStarter>();
    player->AddComponent<NovelCustomRegister>();
    scene->m_main = player->AddComponent<NovelScenarioMain>();
    scene->m_main->m_engine = scene->m_engine;
  });
}

engine::Routine AdvScene::ActBootAction(std::string actionName) {
  // The scene may be destroyed while the routine waits, so this reference is tested after each
  // load before members are used again.
  engine::Ref<AdvScene> self(this);
  SetAdvCover(IsBootCanvasCover());
  std::vector<std::string> errors;
  const std::optional<BootScenarioData> record = engine::json::FromText<BootScenarioData>(actionName, &errors);
  if (!record) {
    engine::Debug::LogError("story: the scenario boot record does not read; the scene ends");
    EndScene();
    co_return;
  }
  // The names arrive as text and become parts of asset paths, so they are checked again here. A
  // bad name is dropped and the others still play.
  for (const std::string& name : record->scenarioNames) {
    if (cDataUtl::IsBundleKeySafe(name)) {
      m_scenarioNames.push_back(name);
    } else {
      engine::Debug::LogError("story: scenario name \"" + name + "\" is not a bundle key; dropped");
    }
  }

  auto config = std::make_shared<std::shared_ptr<const engine::NovelChapter>>();
  {
    engine::Routine load =
        LoadRecord<engine::NovelChapter>(engine::text::Format(SCENEARIO_ASSET_NAME, CONFIG_FILE_NAME), config);
    co_yield std::move(load);
  }
  if (self == nullptr) co_return;
  engine::NovelScenarioSet set;
  // A missing config does not stop the story; the set then holds just the chapter with the books.
  if (*config != nullptr) set.chapters.push_back(**config);
  engine::NovelChapter chapter;
  // The books of the whole list are loaded up front into one chapter. That is why a later scenario
  // needs just a new start label and no further loading.
  for (const std::string& name : m_scenarioNames) {
    auto book = std::make_shared<std::shared_ptr<const engine::NovelBook>>();
    engine::Routine load = LoadRecord<engine::NovelBook>(engine::text::Format(BOOK_ASSET_NAME, name), book);
    co_yield std::move(load);
    if (self == nullptr) co_return;
    if (*book != nullptr) chapter.books.push_back(**book);
  }
  set.chapters.push_back(std::move(chapter));

  if (m_engine == nullptr || m_starter == nullptr || m_main == nullptr) {
    engine::Debug::LogError("story: the scenario scene has no player");
    LoadFailed();
    co_return;
  }
  m_engine->config.soundEffectVolume = Volume(eSoundPlayerType::Se);
  m_engine->config.bgmVolume = Volume(eSoundPlayerType::Bgm);
  m_engine->config.voiceVolume = Volume(eSoundPlayerType::Voice);
  m_engine->config.ambienceVolume = Volume(eSoundPlayerType::Environment);

  // Protects the front() below, which must not be called on an empty queue.
  if (m_scenarioNames.empty()) {
    engine::Debug::LogError("story: no scenario left to play; the scene ends");
    LoadFailed();
    co_return;
  }
  m_currentScenario = m_scenarioNames.front();
  m_scenarioNames.pop_front();
  m_engine->startLabel = m_currentScenario;
  m_engine->SetEndScenarioEvent([self] {
    if (self != nullptr) self->OnScenarioEnd();
  });
  // Shared with the failure callback, so the routine can tell after the wait that loading failed
  // and must not start the game.
  auto failed = std::make_shared<bool>(false);
  {
    // Named before it is yielded: the compiler mishandles lambda temporaries in a yield.
    std::function<void()> onFailed = [self, failed] {
      *failed = true;
      if (self != nullptr) self->LoadFailed();
    };
    engine::Routine load = m_starter->LoadEngine(m_engine, std::move(set), std::move(onFailed));
    co_yield std::move(load);
  }
  if (self == nullptr || *failed) co_return;
  m_main->OpenStartGame();
}

void AdvScene::OnScenarioEnd() {
  // Sent first, while m_currentScenario still names the scenario that has just ended.
  TrackingService::SendScenarioEndEvent(m_currentScenario);
  if (m_scenarioNames.empty()) {
    EndScene();
    return;
  }
  std::string current;
  // Drops names containing "R18" until another name or the last entry is reached. From "aR18", "b"
  // it takes "b"; from "aR18" alone it takes that one, and the test below then ends the scene
  // instead of playing it.
  while (true) {
    current = m_scenarioNames.front();
    m_scenarioNames.pop_front();
    if (m_scenarioNames.empty() || current.find("R18") == std::string::npos) break;
  }
  m_currentScenario = current;
  if (!m_scenarioNames.empty() || current.find("R18") == std::string::npos) {
    // The routine runs on the boot object when there is one, so it does not depend on the scene's
    // own object to keep going.
    engine::Ref<CanvasManager> host = CanvasManager::Instance();
    if (host != nullptr) {
      host->StartRoutine(Reload(engine::Ref<AdvScene>(this), current));
    } else {
      engine::Debug::LogWarning("story: no boot object; the next scenario reloads on the scene");
      StartRoutine(Reload(engine::Ref<AdvScene>(this), current));
    }
  } else {
    EndScene();
  }
}

// Waits once before restarting, to keep the restart out of the end event that led here. The scene
// may be gone by then, hence the tests after the wait.
engine::Routine AdvScene::Reload(engine::Ref<AdvScene> self, std::string name) {
  co_yield nullptr;
  if (self == nullptr || self->m_engine == nullptr || self->m_main == nullptr) co_return;
  self->m_engine->startLabel = name;
  self->m_main->OpenStartGame();
}

void AdvScene::EndScene() {
  // The failure action and the last end may both come; the scene goes once.
  if (m_ended) return;
  m_ended = true;
  // Puts back the saved states instead of enabling everything. Raycasters destroyed in the
  // meantime are skipped.
  for (auto& [raycaster, enabled] : RaycasterList()) {
    if (raycaster != nullptr) raycaster->SetEnabled(enabled);
  }
  RaycasterList().clear();
  if (engine::Ref<SceneChanger> changer = SceneChanger::Instance()) changer->TakeScene();
  SetAdvCover(false);
}

engine::Routine AdvScene::ActLateStart() {
  engine::Ref<SoundManager> sound = SoundManager::Instance();
  m_oldBgmId = sound != nullptr ? sound->GetCurrentBgm() : 0;
  // -1 is the sound manager's "no music".
  if (m_oldBgmId > 0 && IsBgmStop()) {
    sound->StopAll(eSoundPlayerType::Bgm, m_bgmFadeSecond);
    sound->StopAll(eSoundPlayerType::IntroBgm, m_bgmFadeSecond);
  }
  co_return;
}

void AdvScene::ActClose() {
  engine::Ref<SoundManager> sound = SoundManager::Instance();
  // Music is resumed under the same conditions that stopped it, and when the caller asked for a
  // restart.
  if (sound == nullptr || m_oldBgmId <= 0 || !IsBgmStop() || !IsRestartBgm()) return;
  // Skipped if the old track is already playing, so that it does not start over.
  if (!sound->IsPlayBgm(m_oldBgmId)) sound->UpdateBgm(m_oldBgmId, 0, nullptr, false);
}

// The back key toggles the log and does not leave the story: an open log closes, and a closed one
// opens if there is a message window.
bool AdvScene::ActOnBackFunction() {
  if (m_engine == nullptr) return true;
  engine::NovelEngine::UiManager& ui = m_engine->uiManager;
  if (!ui.hasLogPanel) return true;
  if (ui.isLogOpen) {
    ui.isLogOpen = false;
  } else if (ui.hasMessageWindow) {
    ui.isLogOpen = true;
  }
  return true;
}
