#include "boot/BootScenes.h"

#include "account/possessions/cWalletManager.h"
#include "boot/BaseScene.h"
#include "boot/CanvasManager.h"
#include "boot/SceneChanger.h"
#include "boot/title/HomeSceneStandIn.h"
#include "boot/title/TitleTemplateTypes.h"
#include "boot/title/TitleScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "foundation/CanvasCoverManager.h"
#include "foundation/GeneralResourceLoader.h"
#include "ui/input/InputManager.h"
#include "ui/pages/UiPageTemplateTypes.h"
#include "ui/pages/WindowPageManager.h"

void BootScenes::Register() {
  // Screen templates name the page, motion and engine UI components.
  RegisterUiPageTemplateTypes();
  RegisterTitleTemplateTypes();
  engine::SceneManager::RegisterScene(SceneTypeExpand::GetSceneName(SceneType::Boot), [](engine::Scene) {
    engine::Ref<engine::GameObject> managers = engine::GameObject::Create("BootManagers");
    managers->AddComponent<CanvasCoverManager>();
    managers->AddComponent<GeneralResourceLoader>();
    managers->AddComponent<InputManager>();
    managers->AddComponent<WindowPageManager>();
    managers->AddComponent<SceneChanger>();
    // Possession counts live for the process, so the response sync can fill them from the title on.
    managers->AddComponent<cWalletManager>();
    engine::GameObject::Create("CanvasManager")->AddComponent<CanvasManager>();
  });
  engine::SceneManager::RegisterScene(SceneTypeExpand::GetSceneName(SceneType::Title), [](engine::Scene) {
    engine::GameObject::Create("TitleScene")->AddComponent<TitleScene>();
  });
}

void BootScenes::RegisterHomeStandIn() {
  engine::SceneManager::RegisterScene(SceneTypeExpand::GetSceneName(SceneType::Home), [](engine::Scene) {
    engine::GameObject::Create("HomeScene")->AddComponent<HomeSceneStandIn>();
  });
}
