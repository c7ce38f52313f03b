#include "HeadlessHost.h"

#include <cstdlib>
#include <system_error>
#include <utility>
#include <vector>

#include "boot/BaseScene.h"
#include "boot/SceneChanger.h"
#include "boot/SceneServiceStandIns.h"
#include "boot/SceneServices.h"
#include "engine/assets/Template.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/tasks/Task.h"
#include "foundation/core/ServiceLocator.h"

#ifndef BATTLERUN_SOURCE_ROOT
#error "BATTLERUN_SOURCE_ROOT must name the source tree"
#endif

namespace {

// Templates given as text; a path it does not know loads as none. Each answers a frame after it
// is asked for, as a loaded one would.
class HeadlessTemplates : public ResourceServiceStandIn {
 public:
  void Add(const std::string& path, const std::string& json) {
    std::string error;
    m_templates.emplace_back(path, engine::Template::ParseText(path, path, json, &error));
  }
  engine::Routine LoadTemplateAsync(std::string path,
                                    std::function<void(std::shared_ptr<engine::Template>)> callback) override {
    co_yield nullptr;
    std::shared_ptr<engine::Template> found;
    for (const auto& [p, t] : m_templates)
      if (p == path) found = t;
    if (callback) callback(found);
  }
  engine::Routine UnloadUnusedAssets() override { co_return; }

 private:
  std::vector<std::pair<std::string, std::shared_ptr<engine::Template>>> m_templates;
};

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
  pav::resource::preload::PreloadType PreloadType() const override {
    return pav::resource::preload::PreloadType::DontNeed;
  }
};

struct HeadlessServices {
  std::shared_ptr<CoverServiceStandIn> covers = std::make_shared<CoverServiceStandIn>();
  std::shared_ptr<PageServiceStandIn> pages = std::make_shared<PageServiceStandIn>();
  std::shared_ptr<InputManagerStandIn> input = std::make_shared<InputManagerStandIn>();
  std::shared_ptr<HeadlessTemplates> resources = std::make_shared<HeadlessTemplates>();
  std::shared_ptr<HeadlessMenuState> menu = std::make_shared<HeadlessMenuState>();
  std::shared_ptr<AccessServiceStandIn> access = std::make_shared<AccessServiceStandIn>();
  std::shared_ptr<PlatformServiceStandIn> platform = std::make_shared<PlatformServiceStandIn>();
  std::shared_ptr<FoundationServiceStandIn> foundation = std::make_shared<FoundationServiceStandIn>();

  HeadlessServices() {
    ServiceLocator::Bind<ICoverService>(covers);
    ServiceLocator::Bind<IPageService>(pages);
    ServiceLocator::Bind<IInputService>(input);
    ServiceLocator::Bind<IResourceService>(resources);
    ServiceLocator::Bind<IMenuStateService>(menu);
    ServiceLocator::Bind<IAccessService>(access);
    ServiceLocator::Bind<IPlatformService>(platform);
    ServiceLocator::Bind<IFoundationService>(foundation);
    resources->Add(SceneChanger::LoadingCanvasPath,
                   R"({"name": "Common_LoadingCanvas", "children": [{"name": "UICanvas"}]})");
  }
};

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
  engine::ResetAllStatics();
  engine::Time::UseRealClock(false);
  engine::Debug::SetEcho(std::getenv("BATTLERUN_ECHO_LOG") != nullptr);
  m_dataDir = MakeHeadlessDataDir();
  if (!m_dataDir.empty()) engine::Application::SetPersistentDataPath(m_dataDir.string());
  engine::Application::SetIsPlaying(true);
  m_services = std::make_shared<HeadlessServices>();
  for (const char* scene : {"title", "menu", "battle", "AdvScene", "GameAdvScene"}) {
    engine::SceneManager::RegisterScene(scene, [scene](engine::Scene) {
      engine::GameObject::Create(scene)->AddComponent<HeadlessElsewhereScene>();
    });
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
  return pred();
}

bool HeadlessHost::SettleMove(int maxFrames) {
  if (!StepUntil([this] { return !m_changer->IsChanging(); }, maxFrames)) return false;
  Step(2);
  return true;
}

std::filesystem::path HeadlessHost::SourceRoot() { return std::filesystem::path(BATTLERUN_SOURCE_ROOT); }
