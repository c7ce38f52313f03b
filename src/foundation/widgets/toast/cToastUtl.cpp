/*
 * Turns a toast kind into a template path, loads the template and places a copy under the current
 * toast host, or without a parent when there is no host. PlayToastWithCover wraps this in a
 * routine that holds a screen cover, waits for the load, then watches the placed toast until its
 * reference turns null or the token is cancelled. The fast toast goes another way: the caller
 * hands in an existing object and its calls are forwarded.
 */
#include "foundation/widgets/toast/cToastUtl.h"

#include "engine/assets/Template.h"
#include "engine/core/Debug.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "foundation/screen/CanvasLayout.h"
#include "foundation/widgets/toast/ToastHost.h"

std::string cToastTypeExpand::GetPrefabName(eToastType param) {
  switch (param) {
    case eToastType::Center: return "UI/Common/Common_BaseToast.prefab";
    case eToastType::Bottom: return "UI/Common/Common_BottomToast.prefab";
    case eToastType::Fast: return "UI/Common/Common_FastToast.prefab";
    case eToastType::LevelUp: return "UI/Common/ToastLevelUp.prefab";
    case eToastType::ClassChange: return "UI/Common/Toast_ClassChange.prefab";
    case eToastType::GetOmake: return "UI/Common/ToastBonusAcquired.prefab";
    case eToastType::ChallengeBuff: return "UI/Common/Toast_Challenge_Buff.prefab";
    case eToastType::Fast_Unscaled: return "UI/Common/Toast_Fast_Unscaled.prefab";
    case eToastType::Sugoroku_StageBoss: return "UI/Common/Toast_StageBoss.prefab";
    case eToastType::Sugoroku_EventEnd: return "UI/Common/Toast_EventEnd.prefab";
    case eToastType::Sugoroku_BonusStart: return "UI/Common/Toast_BonusStart.prefab";
    case eToastType::UniqueWeaponReinforce_Success: return "UI/Common/Toast_UniqueWeaponReinforce_Success.prefab";
    case eToastType::UniqueWeaponReinforce_Failure: return "UI/Common/Toast_UniqueWeaponReinforce_Failure.prefab";
  }
  // Reached by a number cast to the enum without a matching case; MakeToast takes the empty path
  // as its sign to log and give up.
  return "";
}

engine::RoutineHandle cToastTypeExpand::MakeToast(eToastType param, const std::string& text,
                                                  std::function<void(engine::Ref<ToastObject>)> complete) {
  const std::string path = GetPrefabName(param);
  if (path.empty()) {
    engine::Debug::LogError("toast: no template for kind " + std::to_string(static_cast<int>(param)));
    // An empty handle tells the caller there is nothing to wait for.
    return {};
  }
  engine::Ref<GeneralResourceLoader> loader = GeneralResourceLoader::Instance();
  if (loader == nullptr) {
    engine::Debug::LogError("toast: no resource loader for " + path);
    return {};
  }
  // Captures copies, because the callback may run after this call has returned and the caller's
  // text is gone.
  return loader->LoadAssetAsync<engine::Template>(path, [param, text, complete](std::shared_ptr<engine::Template> t) {
    if (t == nullptr) return;
    engine::Ref<engine::Behaviour> pages = ToastHost::Current();
    engine::Ref<engine::GameObject> made = t->Instantiate(pages != nullptr ? pages->transform() : nullptr);
    if (made == nullptr) return;
    engine::Ref<ToastObject> toast = made->GetComponent<ToastObject>();
    if (toast == nullptr) {
      engine::Debug::LogError("toast: the template has no toast: " + GetPrefabName(param));
      // Without this the useless copy would stay in the scene with nobody holding it.
      engine::Destroy(made);
      return;
    }
    // Text and layout are settled before complete runs, so the receiver gets a finished toast.
    toast->Setup(text);
    if (param == eToastType::Bottom) CanvasLayout::AdjustBottomUi(engine::Ref<engine::Transform>(made->transform()));
    if (complete) complete(toast);
  });
}

void cToastUtl::Setup(ToastFastObject& fastToast) { fastToast.Init(); }

void cToastUtl::Play(ToastFastObject& fastToast, const std::string& message) { fastToast.PlayToast(message); }

std::shared_ptr<CoroutineRunner> cToastUtl::PlayToastWithCover(eToastType toastType, const std::string& message,
                                                               engine::CancellationToken cancellationToken) {
  // Captures nothing and takes its arguments by value: they are kept in the coroutine frame, while
  // the lambda object itself is gone once this function returns.
  auto task = [](eToastType type, std::string text, engine::CancellationToken token) -> engine::Routine {
    // The cover is lowered however the task ends.
    std::unique_ptr<CanvasCoverManager::CoverScope> cover;
    if (auto covers = CanvasCoverManager::Instance())
      cover = covers->CreateCoverScope(CanvasCoverManager::Type::CanvasCover);
    // Shared with the load callback, so the slot stays valid even if the routine ends before the
    // callback runs.
    auto placed = std::make_shared<engine::Ref<ToastObject>>();
    engine::RoutineHandle load =
        cToastTypeExpand::MakeToast(type, text, [placed](engine::Ref<ToastObject> t) { *placed = t; });
    // With an empty handle or a failed load the slot stays null, so the loop below ends at once
    // and the cover is released. The token is first looked at after the load, so cancelling during
    // it still lets the toast appear.
    if (load) co_yield load;
    while (*placed != nullptr && !token.IsCancellationRequested()) co_yield nullptr;
  };
  engine::Ref<engine::Behaviour> host = ToastHost::Current();
  auto routine = task(toastType, message, std::move(cancellationToken));
  return host != nullptr ? CoroutineRunner::Run(std::move(routine), host) : CoroutineRunner::Run(std::move(routine));
}
