#include "boot/BootScenes.h"

#include "boot/BaseScene.h"
#include "boot/CanvasManager.h"
#include "boot/SceneChanger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "foundation/CanvasCoverManager.h"
#include "foundation/GeneralResourceLoader.h"
#include "ui/input/InputManager.h"
#include "ui/pages/UiPageTemplateTypes.h"
#include "ui/pages/WindowPageManager.h"

namespace {

// Stands in for the title scene until its flow is built: it only runs the start-up pipeline.
class TitleSceneStandIn : public BaseScene {
 public:
  pav::resource::preload::PreloadType PreloadType() const override {
    return pav::resource::preload::PreloadType::Title;
  }
};

}  // namespace

void BootScenes::Register() {
  // Screen templates name the page, motion and engine UI components.
  RegisterUiPageTemplateTypes();
  engine::SceneManager::RegisterScene(SceneTypeExpand::GetSceneName(SceneType::Boot), [](engine::Scene) {
    engine::Ref<engine::GameObject> managers = engine::GameObject::Create("BootManagers");
    managers->AddComponent<CanvasCoverManager>();
    managers->AddComponent<GeneralResourceLoader>();
    managers->AddComponent<InputManager>();
    managers->AddComponent<WindowPageManager>();
    managers->AddComponent<SceneChanger>();
    engine::GameObject::Create("CanvasManager")->AddComponent<CanvasManager>();
  });
  engine::SceneManager::RegisterScene(SceneTypeExpand::GetSceneName(SceneType::Title), [](engine::Scene) {
    engine::GameObject::Create("TitleScene")->AddComponent<TitleSceneStandIn>();
  });
}
