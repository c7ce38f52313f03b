#include "boot/BootScenes.h"

#include "account/possessions/cWalletManager.h"
#include "account/states/TemporaryData.h"
#include "boot/BaseScene.h"
#include "boot/CanvasManager.h"
#include "boot/SceneChanger.h"
#include "boot/sdk/InstallAttributionReceiver.h"
#include "boot/sdk/PushNotificationBehaviour.h"
#include "boot/title/TitleScene.h"
#include "boot/title/pages/TitleTemplateTypes.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/StaticReset.h"
#include "engine/settings/Settings.h"
#include "engine/ui/SortingLayer.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "foundation/screen/ScreenOutCoverManager.h"
#include "foundation/sound/SoundManager.h"
#include "masterdata/cUserStatusTableData.h"
#include "ui/input/InputManager.h"
#include "ui/pages/UiPageTemplateTypes.h"
#include "ui/pages/WindowPageManager.h"
#include "ui/pages/cPageTemplateLoader.h"

namespace {

// The pieces the page manager adds to a page by its adjunct: the dimmed panel behind a popup, the
// back button and the header title; a page asking for a back button has a way back on screen.
void SetPageAdjuncts(WindowPageManager& pages) {
  using A = WindowPageAdjunctBase;
  pages.SetAdjunctObjects({
      {A::PanelBack, false, cPageTemplateLoader::Preload("UI/Common/Adjunct_PanelBack.prefab")},
      {A::BackButton, true, cPageTemplateLoader::Preload("UI/Common/Adjunct_BackButton.prefab")},
      {A::HeaderTitle, true, cPageTemplateLoader::Preload("UI/Common/Adjunct_HeaderTitle.prefab")},
  });
}

}  // namespace

std::function<void(engine::GameObject&)>& BootScenes::AddStoreServices() {
  struct StoreServicesSlot {
    std::function<void(engine::GameObject&)> add;
  };
  return engine::ResettableStatic<StoreServicesSlot>().add;
}

void BootScenes::Register() {
  // The project's sorting layers, back to front: the screen-out cover draws over everything.
  engine::SortingLayer::SetLayers({"Default", "ScreenCover"});
  // Screen templates name the page, motion and engine UI components.
  RegisterUiPageTemplateTypes();
  RegisterTitleTemplateTypes();
  engine::SceneManager::RegisterScene(SceneTypeExpand::GetSceneName(SceneType::Boot), [](engine::Scene) {
    engine::Ref<engine::GameObject> managers = engine::GameObject::Create("BootManagers");
    managers->AddComponent<CanvasCoverManager>();
    // Paints outside the safe screen area; the boot routine waits for its set-up.
    managers->AddComponent<ScreenOutCoverManager>();
    managers->AddComponent<GeneralResourceLoader>();
    managers->AddComponent<InputManager>();
    if (engine::Ref<WindowPageManager> pages = managers->AddComponent<WindowPageManager>()) SetPageAdjuncts(*pages);
    managers->AddComponent<SceneChanger>();
    // Possession counts live for the process, so the response sync can fill them from the title on.
    managers->AddComponent<cWalletManager>();
    managers->AddComponent<cUserStatusTableData>();
    managers->AddComponent<SoundManager>();
    // What one screen leaves for a later one: the quest started, the shop offers, a check point.
    managers->AddComponent<TemporaryData>();
    managers->AddComponent<PushNotificationBehaviour>();
    // Starts the online services now; the purchasing service itself follows the login.
    if (AddStoreServices()) AddStoreServices()(*managers);
    // The developer key is a setting; without one the receiver still installs the no-op tracking.
    std::string devKey;
    try {
      devKey = engine::Settings::Current().Find<std::string>(InstallAttributionReceiver::DevKeySetting).value_or("");
    } catch (const std::exception&) {
      engine::Debug::LogError(std::string("boot: the setting ") + InstallAttributionReceiver::DevKeySetting +
                              " is not a text");
    }
    engine::Ref<InstallAttributionReceiver> receiver =
        engine::GameObject::Create("InstallAttributionReceiver")->AddComponent<InstallAttributionReceiver>();
    receiver->SetKeys(std::move(devKey), "");
    engine::GameObject::Create("CanvasManager")->AddComponent<CanvasManager>();
  });
  engine::SceneManager::RegisterScene(SceneTypeExpand::GetSceneName(SceneType::Title), [](engine::Scene) {
    engine::GameObject::Create("TitleScene")->AddComponent<TitleScene>();
  });
}
