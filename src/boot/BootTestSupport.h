#pragma once

#include <algorithm>

// Test helpers of the scene framework: recording scenes and controllers, a boot object and the
// stand-in services installed where a test can read them.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "boot/BaseScene.h"
#include "boot/CanvasManager.h"
#include "boot/SceneChanger.h"
#include "boot/SceneServiceStandInSet.h"
#include "boot/SceneServiceStandIns.h"
#include "boot/SceneServices.h"
#include "boot/menustate/WindowStateController.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/StaticReset.h"
#include "engine/testing/SourceRoot.h"
#include "engine/testing/World.h"
#include "foundation/core/ServiceLocator.h"

namespace boot_test {

inline std::filesystem::path RepoRoot() { return engine::testing::SourceRoot(); }
// Built-in resources from the repository's data folder.
inline void UseRepoResources() { engine::Resources::SetRoot(RepoRoot() / "data" / "resources"); }

// What the recording scenes and controllers did, in order.
struct BootJournal {
  std::vector<std::string> entries;
};
inline std::vector<std::string>& Journal() { return engine::ResettableStatic<BootJournal>().entries; }

inline int CountOf(const std::string& entry) {
  int n = 0;
  for (const auto& e : Journal()) n += e == entry ? 1 : 0;
  return n;
}

// Answers templates parsed from text; a path it does not know loads as none.
using TextResources = TextTemplateServiceStandIn;

// A scene that records its pipeline, its updates and its input.
class RecordingScene : public BaseScene {
 public:
  explicit RecordingScene(std::string label) : m_label(std::move(label)) {}
  pav::resource::preload::PreloadType PreloadType() const override { return pav::resource::preload::PreloadType::DontNeed; }
  void CompleteSceneChange() override { Note("complete"); }
  int updates = 0;
  int fixedUpdates = 0;
  bool clickAnswer = false;
  int returns = 0;
  // The menu commands handed to the scene, in order.
  std::vector<WindowStateManager::Cmd> calls;

  void Note(const std::string& what) { Journal().push_back(m_label + ":" + what); }

 protected:
  engine::Routine ActStart() override {
    Note("start");
    co_yield nullptr;
  }
  engine::Routine ActLateStart() override {
    Note("late");
    co_yield nullptr;
  }
  engine::Routine ActBootAction(std::string actionName) override {
    Note("boot " + actionName + " begin");
    co_yield nullptr;
    co_yield nullptr;
    Note("boot " + actionName + " end");
  }
  void ActClose() override { Note("close"); }
  void ActUpdate() override { ++updates; }
  void ActFixedUpdate() override { ++fixedUpdates; }
  bool ActOnClick(const std::string& sender) override {
    Note("click " + sender);
    return clickAnswer;
  }
  void ActOnUp(const std::string& sender) override { Note("up " + sender); }
  void ActCallStringFunction(const WindowStateManager::Cmd& cmd) override { calls.push_back(cmd); }

 private:
  std::string m_label;
};

// Registers an engine scene holding one recording scene labelled `label`.
inline void RegisterRecordingScene(const std::string& sceneName, const std::string& label) {
  engine::SceneManager::RegisterScene(sceneName, [label](engine::Scene) {
    engine::Ref<engine::GameObject> root = engine::GameObject::Create(label);
    root->AddComponent<RecordingScene>(label);
  });
}

inline engine::Ref<RecordingScene> FindScene(const std::string& label) {
  for (const auto& scene : engine::FindObjectsOfType<RecordingScene>())
    if (scene->gameObject()->name() == label) return scene;
  return nullptr;
}

// Records what a menu-state change asks of its services; no maintenance unless a test names
// the states that are under it.
class MenuStateRecorder : public IMenuStateService {
 public:
  bool ShowDialogIfInMaintenance(eHomeStateData state, const std::string&) override {
    return std::find(m_maintenanceStates.begin(), m_maintenanceStates.end(), state) != m_maintenanceStates.end();
  }
  void ClearCharacterResources() override { ++m_characterClears; }
  void ClearObjectFactory() override {}
  void StopAllBgm() override { m_playingBgm = 0; }
  bool IsPlayBgm(int bgmId) const override { return bgmId != 0 && m_playingBgm == bgmId; }
  void UpdateBgm(int bgmId) override {
    m_playingBgm = bgmId;
    ++m_bgmStarts;
  }
  void FooterLightUp(eHomeStateData state) override { m_footerState = state; }
  void FooterSetShopAttention() override {}
  void HeaderMotionPlayerZone(int headerType) override { m_headerType = headerType; }

  int PlayingBgm() const { return m_playingBgm; }
  int BgmStarts() const { return m_bgmStarts; }
  int CharacterClears() const { return m_characterClears; }
  eHomeStateData FooterState() const { return m_footerState; }
  int HeaderType() const { return m_headerType; }
  std::vector<eHomeStateData> m_maintenanceStates;

 private:
  int m_playingBgm = 0;
  int m_bgmStarts = 0;
  int m_characterClears = 0;
  eHomeStateData m_footerState = eHomeStateData::None;
  int m_headerType = -1;
};

// The stand-in services, installed for one test, with the menu state recorded.
struct Services : SceneServiceStandInSet {
  Services() : SceneServiceStandInSet(std::make_shared<MenuStateRecorder>()) {}
  std::shared_ptr<MenuStateRecorder> menu = std::static_pointer_cast<MenuStateRecorder>(menuState);
};

// A world with the services, a scene changer on a boot object and recording scenes for the
// title ("title"), home ("menu"), battle ("battle") and both story scene types.
class SceneWorld {
 public:
  SceneWorld() {
    RegisterRecordingScene("title", "Title");
    RegisterRecordingScene("menu", "Home");
    RegisterRecordingScene("battle", "Battle");
    RegisterRecordingScene("AdvScene", "AdvA");
    RegisterRecordingScene("GameAdvScene", "AdvB");
    boot = engine::GameObject::Create("Boot");
    changer = boot->AddComponent<SceneChanger>();
  }
  // Steps until no Move runs and no routine is pending for the change.
  bool SettleMove(int maxFrames = 200) {
    return world.StepUntil([this] { return !changer->IsChanging(); }, maxFrames) && (world.Step(2), true);
  }

  engine::testing::World world;
  Services services;
  engine::Ref<engine::GameObject> boot;
  engine::Ref<SceneChanger> changer;
};

}  // namespace boot_test
