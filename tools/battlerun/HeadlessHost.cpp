/*
 * Sets up and tears down the process-wide engine state that one headless battle needs, and drives
 * its frames. Construction resets the statics, then sets the clock, data folder, services and
 * scenes before the scene changer is made. Callers advance time through the step methods, which
 * end in the player loop's RunFrame. As this state is static, the order of setup and teardown
 * matters.
 */
#include "HeadlessHost.h"

#include <cstdlib>
#include <system_error>
#include <utility>
#include <vector>

#include "boot/BaseScene.h"
#include "boot/SceneChanger.h"
#include "boot/SceneServiceStandInSet.h"
#include "boot/SceneServices.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/tasks/Task.h"

#ifndef BATTLERUN_SOURCE_ROOT
#error "BATTLERUN_SOURCE_ROOT must name the source tree"
#endif

namespace {

// No home menu runs around a headless battle: nothing is under maintenance and no music plays.
class HeadlessMenuState : public IMenuStateService {
 public:
  bool ShowDialogIfInMaintenance(eHomeStateData, const std::string&) override { return false; }
  void ClearCharacterResources() override {}
  void ClearObjectFactory() override {}
  void StopAllBgm() override {}
  bool IsPlayBgm(int) const override { return false; }
  void UpdateBgm(int) override {}
  void FooterLightUp(eHomeStateData) override {}
  void FooterSetShopAttention() override {}
  void HeaderMotionPlayerZone(int) override {}
};

// A scene the battle may leave for (its title, home and story scenes): an empty one here.
class HeadlessElsewhereScene : public BaseScene {
 public:
  pav::resource::preload::PreloadType PreloadType() const override { return pav::resource::preload::PreloadType::DontNeed; }
};

// mkdtemp replaces the six X characters in pattern itself, so pattern holds the real folder name
// afterwards. An empty path means that no folder was made: the constructor then sets no data path
// and the destructor deletes nothing.
std::filesystem::path MakeHeadlessDataDir() {
  std::error_code ec;
  auto base = std::filesystem::temp_directory_path(ec);
  if (ec) base = ".";
  std::string pattern = (base / "battlerun-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) return {};
  return pattern;
}

}  // namespace

HeadlessHost::HeadlessHost() {
  // The reset comes first, so that the settings below are made on fresh statics.
  engine::ResetAllStatics();
  engine::Time::UseRealClock(false);
  // Being set is enough: even an empty value or "0" turns the echo on.
  engine::Debug::SetEcho(std::getenv("BATTLERUN_ECHO_LOG") != nullptr);
  m_dataDir = MakeHeadlessDataDir();
  if (!m_dataDir.empty()) engine::Application::SetPersistentDataPath(m_dataDir.string());
  engine::Application::SetIsPlaying(true);
  m_services = std::make_shared<SceneServiceStandInSet>(std::make_shared<HeadlessMenuState>());
  for (const char* scene : {"title", "menu", "battle", "AdvScene", "GameAdvScene"}) {
    // The lambda copies the pointer, which stays valid after the loop because it points to a
    // string literal.
    engine::SceneManager::RegisterScene(
        scene, [scene](engine::Scene) { engine::GameObject::Create(scene)->AddComponent<HeadlessElsewhereScene>(); });
  }
  m_boot = engine::GameObject::Create("Boot");
  m_changer = m_boot->AddComponent<SceneChanger>();
}

HeadlessHost::~HeadlessHost() {
  m_changer = nullptr;
  m_boot = nullptr;
  // Objects first, while every service is still in place for their OnDestroy hooks.
  engine::DestroyAllObjects();
  engine::detail::ResetTasks();
  engine::ResetAllStatics();
  m_services.reset();
  if (!m_dataDir.empty()) {
    // With an error code remove_all reports a failed delete without a filesystem exception, which
    // must not leave a destructor.
    std::error_code ec;
    std::filesystem::remove_all(m_dataDir, ec);
  }
}

void HeadlessHost::Step(int frames, float frameSeconds) {
  for (int i = 0; i < frames; ++i) engine::PlayerLoop::RunFrame(frameSeconds);
}

bool HeadlessHost::StepUntil(const std::function<bool()>& pred, int maxFrames, float frameSeconds) {
  for (int i = 0; i < maxFrames; ++i) {
    if (pred()) return true;
    engine::PlayerLoop::RunFrame(frameSeconds);
  }
  // One last check counts what the final frame did. With maxFrames 3 that makes up to three frames
  // and four checks; with 0, one check and no frame.
  return pred();
}

bool HeadlessHost::SettleMove(int maxFrames) {
  // The two frames below come on top of maxFrames, so 200 allows up to 202. If no change is
  // running yet, the wait ends at once.
  if (!StepUntil([this] { return !m_changer->IsChanging(); }, maxFrames)) return false;
  Step(2);
  return true;
}

std::filesystem::path HeadlessHost::SourceRoot() { return std::filesystem::path(BATTLERUN_SOURCE_ROOT); }
