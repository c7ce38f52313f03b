/*
 * Drives a menu state through loading, entry and exit, opens its main page, and loads templates
 * that can be dropped when the state changes. ActChangeMainState records the page's hierarchy, and
 * the exit routine later closes pages from there. The routines are static and hold an engine::Ref
 * to the controller, which they test again after waits because the controller may be destroyed
 * meanwhile.
 */
#include "boot/menustate/WindowStateController.h"

#include "boot/BaseScene.h"
#include "boot/CanvasManager.h"
#include "boot/SceneChanger.h"
#include "boot/SceneServices.h"
#include "engine/core/Debug.h"
#include "engine/rx/Disposable.h"
#include "ui/pages/WindowPageManager.h"

WindowStateController::WindowStateController()
    : DEFALT_BACK_PAGE(std::make_shared<WindowStateManager::SceneStateCmd>(eHomeStateData::Home)) {}

void WindowStateController::LoadingInitialize() {
  if (mInitFlag) return;
  // Set before the hook, so a nested call from inside ActLoadingInitialize returns at once.
  mInitFlag = true;
  ActLoadingInitialize();
}

void WindowStateController::LoadingFinalize() {
  // The flag stays set, so a later LoadingInitialize does not run its hook again, while each
  // further finalize does run its own.
  if (mInitFlag) ActLoadingFinalize();
}

std::shared_ptr<CoroutineRunner> WindowStateController::LoadingResources() {
  return CanvasManager::RunHosted(ResourcesRoutine(engine::Ref<WindowStateController>(this)));
}

std::shared_ptr<CoroutineRunner> WindowStateController::LoadingStart() {
  // A state without a "PageParent" child uses its own transform as the parent. This is settled
  // before the entry routine is started, so pages opened during entry find it in place.
  engine::Transform* parent = transform()->Find("PageParent");
  SceneServices::Pages().SetPageParent(PageParentType::State,
                                       engine::Ref<engine::Transform>(parent != nullptr ? parent : transform()));
  return CanvasManager::RunHosted(EntryRoutine(engine::Ref<WindowStateController>(this)));
}

std::shared_ptr<CoroutineRunner> WindowStateController::LoadingEnd() {
  return CanvasManager::RunHosted(ExitRoutine(engine::Ref<WindowStateController>(this)));
}

void WindowStateController::ActChangeMainState(engine::Ref<WindowPage> stateBasePage, int hierarchy, bool isBackToHome,
                                               WindowPageManager::Adjunct adjunct) {
  ActChangeMainState(std::move(stateBasePage), hierarchy, isBackToHome ? DEFALT_BACK_PAGE : nullptr, adjunct);
}

void WindowStateController::ActChangeMainState(engine::Ref<WindowPage> stateBasePage, int hierarchy,
                                               WindowStateManager::Cmd backCmd, WindowPageManager::Adjunct adjunct) {
  if (stateBasePage == nullptr) {
    engine::Debug::LogError("menu state " + gameObject()->name() + ": no main page to open");
    return;
  }
  if (backCmd != nullptr) {
    // The action runs when the key is pressed, perhaps long after this call, so the controller is
    // held as a Ref and tested then.
    engine::Ref<WindowStateController> self(this);
    stateBasePage->SetBackAction([self, backCmd] {
      std::shared_ptr<WindowStateManager> manager = self != nullptr ? self->GetStateManager() : nullptr;
      if (manager != nullptr) {
        manager->ChangeState(backCmd);
      } else {
        engine::Debug::LogError("menu state: the back key finds no state manager");
      }
      // True on both paths: the press counts as handled even if no state manager was found.
      return true;
    });
  }
  // Stored before the page manager is looked up, so it holds even if the page cannot be opened.
  // With hierarchy 2, leaving the state calls ClosePage(2).
  mLowestHierarchy = hierarchy;
  engine::Ref<WindowPageManager> pages = WindowPageManager::Instance();
  if (pages == nullptr) {
    engine::Debug::LogError("menu state " + gameObject()->name() + ": no page manager to open the main page");
    return;
  }
  pages->OpenPage(stateBasePage, hierarchy, adjunct, WindowPageManager::ParentType::State);
}

// The default hooks yield once and do nothing else, so a derived state overrides only the phases
// it needs.
engine::Routine WindowStateController::ActLoadingResources() { co_yield nullptr; }
engine::Routine WindowStateController::ActLoadingStart() { co_yield nullptr; }
engine::Routine WindowStateController::ActLoadingEnd() { co_yield nullptr; }

engine::Routine WindowStateController::ResourcesRoutine(engine::Ref<WindowStateController> self) {
  if (self == nullptr) co_return;
  co_yield self->ActLoadingResources();
}

engine::Routine WindowStateController::EntryRoutine(engine::Ref<WindowStateController> self) {
  if (self == nullptr) co_return;
  // The object is activated before the hook and the fade-ins, which work on a visible state.
  self->gameObject()->SetActive(true);
  self->OnLoadingStart();
  if (self == nullptr) co_return;
  for (const engine::Ref<MotionObject>& motion : self->BaseObjectMotionList()) {
    if (motion != nullptr) motion->PlayFadeIn();
  }
  // The fade-ins are started but not awaited, so this loading runs alongside them;
  // ActLateLoadingStart follows only once it has finished.
  co_yield self->ActLoadingStart();
  if (self == nullptr) co_return;
  self->ActLateLoadingStart();
}

engine::Routine WindowStateController::ExitRoutine(engine::Ref<WindowStateController> self) {
  if (self == nullptr) co_return;
  // Without a main page or a SetLowestHierarchy call this is still 0.
  SceneServices::Pages().ClosePage(self->mLowestHierarchy);
  SceneServices::Pages().Action();
  // Copied: a fade-out may reparent the objects under its motion wrapper.
  const std::vector<engine::Ref<MotionObject>> motions = self->BaseObjectMotionList();
  for (const engine::Ref<MotionObject>& motion : motions) {
    if (motion != nullptr) motion->PlayFadeOut();
  }
  co_yield self->ActLoadingEnd();
  // Closing pages and fade-outs are waited for before the object is deactivated, otherwise they
  // would be cut off on screen.
  co_yield engine::WaitWhile{[] { return SceneServices::Pages().IsPlayingPage(); }};
  for (const engine::Ref<MotionObject>& motion : motions) {
    // A motion destroyed during its fade-out ends the wait instead of blocking the exit.
    co_yield engine::WaitWhile{[motion] { return motion != nullptr && motion->IsPlaying(); }};
  }
  if (self == nullptr) co_return;
  self->ActLateLoadingEnd();
  self->gameObject()->SetActive(false);
}

namespace {

// Shared between one load and its event handler. The load routine owns it and the handler holds it
// weakly; keeping the subscription here lets it last as long as the load.
struct GuardedLoad {
  bool stateChanged = false;
  engine::rx::Disposable subscription;
};

engine::Routine GuardedLoadRoutine(std::string path, std::function<void(std::shared_ptr<engine::Template>)> callback,
                                   bool ignoreIfStateChanged, std::shared_ptr<GuardedLoad> guard) {
  // The load callback writes into this local by reference, which relies on the routine staying
  // suspended at the yield until the load is done.
  std::shared_ptr<engine::Template> loaded;
  co_yield SceneServices::Resources().LoadTemplateAsync(
      std::move(path), [&loaded](std::shared_ptr<engine::Template> t) { loaded = std::move(t); });
  // Ended before the callback runs, so a state change started by the callback itself is no longer
  // recorded.
  guard->subscription.Dispose();
  if (ignoreIfStateChanged && guard->stateChanged) co_return;
  // The template is null here if the load delivered none, so callbacks must allow for that.
  if (callback) callback(loaded);
}

}  // namespace

std::shared_ptr<CoroutineRunner> WindowStateController::LoadAssetAsync(
    std::string path, std::function<void(std::shared_ptr<engine::Template>)> callback, bool ignoreIfStateChanged) {
  auto guard = std::make_shared<GuardedLoad>();
  engine::Ref<BaseScene> scene;
  if (engine::Ref<SceneChanger> changer = SceneChanger::Instance()) scene = changer->GetNowScene();
  // A strong pointer in the handler would form a cycle, since the guard owns the subscription that
  // holds the handler.
  std::weak_ptr<GuardedLoad> weak = guard;
  auto onEvent = [weak](const WindowStateManager::Event& e) {
    if (e != WindowStateManager::Event::StartChangeState) return;
    if (auto g = weak.lock()) g->stateChanged = true;
  };
  // The current scene is preferred and the controller's own state manager is used only when there
  // is no scene. With no subscription at all, stateChanged stays false and the result is
  // delivered.
  if (scene != nullptr) {
    if (auto sub = scene->SubscribeWindowStateManager(onEvent)) guard->subscription = std::move(*sub);
  } else if (auto manager = GetStateManager()) {
    guard->subscription = manager->Subject().Subscribe(onEvent);
  }
  return CanvasManager::RunHosted(GuardedLoadRoutine(std::move(path), std::move(callback), ignoreIfStateChanged, guard));
}
