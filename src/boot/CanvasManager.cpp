/*
 * Prepares UI canvases and runs the client's boot. A canvas gets its camera, scaling and
 * raycaster, and its children move under one content node that is shrunk and shifted to fit the
 * safe area. On awake a routine sets up the services, the side menu, the SDK and the screen-out
 * cover in turn, then asks the scene changer for the start scene. A small guard at the end holds
 * the canvas cover up while a dialog loads.
 */
#include "boot/CanvasManager.h"

#include <algorithm>
#include <vector>

#include "boot/SceneChanger.h"
#include "boot/SceneServices.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Screen.h"
#include "engine/text/Format.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "foundation/core/Global.h"

namespace {

// Reusing a component already on the object lets a canvas be set up again without gaining
// duplicates. The object must not be null.
template <class T>
engine::Ref<T> FindOrAdd(engine::GameObject* obj) {
  engine::Ref<T> found = obj->GetComponent<T>();
  return found != nullptr ? found : obj->AddComponent<T>();
}

}  // namespace

engine::Ref<engine::Canvas> CanvasManager::SetupCanvas(engine::Ref<engine::GameObject> canvasObj, int orderInLayer) {
  // A null object is replaced by a new one, so the caller gets null back only if that creation
  // fails too.
  if (canvasObj == nullptr) canvasObj = engine::GameObject::Create("UnknownCanvas");
  if (canvasObj == nullptr) return nullptr;
  engine::Ref<engine::Canvas> canvas = FindOrAdd<engine::Canvas>(canvasObj.get());
  canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
  canvas->SetWorldCamera(engine::Ref<engine::Camera>(engine::Camera::main()));
  canvas->SetPlaneDistance(CanvasUIDepth);
  canvas->SetSortingOrder(orderInLayer);

  engine::Ref<engine::CanvasScaler> scaler = FindOrAdd<engine::CanvasScaler>(canvasObj.get());
  scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution(CanvasSize);
  scaler->SetScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
  FindOrAdd<engine::GraphicRaycaster>(canvasObj.get());

  // A content node means the canvas was set up before. Its order and scaler have been refreshed
  // above, but wrapping again would nest one content node in another, so the inset is left as
  // first computed.
  engine::Transform* root = canvasObj->transform();
  for (int i = 0; i < root->childCount(); ++i) {
    if (root->GetChild(i)->gameObject()->name() == CanvasContentName) return canvas;
  }
  // The children are listed before the content node is created; otherwise the node would be in its
  // own list, and reparenting during the walk would shift the indices.
  std::vector<engine::Transform*> children;
  for (int i = 0; i < root->childCount(); ++i) children.push_back(root->GetChild(i));
  engine::Ref<engine::GameObject> content = engine::GameObject::Create(CanvasContentName, root);
  content->AddComponent<engine::RectTransform>();
  for (engine::Transform* child : children) child->SetParent(content->transform(), false);

  const std::array<float, 4> inset = GetSafeAreaSize();
  // At least 1, so a screen reporting zero size does not cause a division by zero.
  const float width = static_cast<float>(std::max(1, engine::Screen::width()));
  const float height = static_cast<float>(std::max(1, engine::Screen::height()));
  // The smaller ratio is used on both axes to keep proportions. On a 1000 by 2000 screen with
  // insets {100, 50, 0, 0} the ratios are 1 and 1850 / 2000, giving 0.925.
  const float scale = std::min((width - inset[2] - inset[3]) / width, (height - inset[0] - inset[1]) / height);
  // Screen pixels per canvas unit, doubled because the centre moves by half the difference of
  // opposite insets. With the same screen and a CanvasSize.x of 500, k is 4 and y becomes (50 -
  // 100) / 4 = -12.5.
  const float k = width / CanvasSize.x * 2.f;
  engine::Transform* t = content->transform();
  t->SetLocalScale({scale, scale, 1.f});
  t->SetLocalPosition({(inset[3] - inset[2]) / k, (inset[1] - inset[0]) / k, 0.f});
  return canvas;
}

// Takes the first direct child with this name, so repeated calls under one parent share a canvas.
// Without a parent a new object is created on every call.
engine::Ref<engine::Canvas> CanvasManager::SetupCanvas(engine::Ref<engine::Transform> canvasParent,
                                                       const std::string& canvasName, int orderInLayer) {
  engine::Ref<engine::GameObject> obj;
  if (canvasParent != nullptr) {
    for (int i = 0; i < canvasParent->childCount(); ++i) {
      engine::Transform* child = canvasParent->GetChild(i);
      if (child->gameObject()->name() == canvasName) {
        obj = engine::Ref<engine::GameObject>(child->gameObject());
        break;
      }
    }
  }
  if (obj == nullptr) obj = engine::GameObject::Create(canvasName, canvasParent.get());
  return SetupCanvas(obj, orderInLayer);
}

void CanvasManager::AdjustTopUi(engine::Ref<engine::Transform> target) { CanvasLayout::AdjustTopUi(std::move(target)); }

void CanvasManager::AdjustBottomUi(engine::Ref<engine::Transform> target) {
  CanvasLayout::AdjustBottomUi(std::move(target));
}

void CanvasManager::ActAwake() {
  // The host is registered before the routine starts, so it is in place while the boot steps run.
  ProcessRoutineHost::Register(engine::Ref<engine::Behaviour>(Instance().get()));
  StartRoutine(AwakeAction(engine::Ref<CanvasManager>(this)));
}

void CanvasManager::ActDestroy() { ProcessRoutineHost::Unregister(this); }

engine::Routine CanvasManager::AwakeAction(engine::Ref<CanvasManager> self) {
  engine::Application::SetTargetFrameRate(Global::FrameRate());
  co_yield SceneServices::Access().Setup();
  co_yield SceneServices::Access().GetAssetBundleVersion(
      [](const std::string& abVersion) { SceneServices::Foundation().SetAbVer(abVersion); });

  // The platform side menu lives for the process.
  if (auto drawer = engine::Resources::Load<engine::Template>(NavigationDrawerPath)) {
    if (engine::Ref<engine::GameObject> menu = drawer->Instantiate()) engine::DontDestroyOnLoad(menu);
  } else {
    engine::Debug::LogError(std::string("side menu template not found: ") + NavigationDrawerPath);
  }
  SceneServices::Platform().InitializeSdk();

  co_yield SceneServices::Covers().SetupScreenOutCover();
  // The manager may be destroyed while the routine waits, so this is checked before its fields are
  // read; in that case no scene is requested.
  if (self == nullptr) co_return;
  if (engine::Ref<SceneChanger> changer = SceneChanger::Instance()) {
    changer->MoveScene(self->mStartCanvasType, std::nullopt);
  } else {
    engine::Debug::LogError("SceneChanger is not create instance");
  }
  // Set even when no changer was found, and without waiting for the move, so it marks the end of
  // this routine and not the arrival of the start scene.
  self->m_bootFinished = true;
}

CanvasCoverWhileLoadingDialog::CanvasCoverWhileLoadingDialog()
    : m_isCoveredAtBegin(SceneServices::Covers().IsAnyCoverCalled()) {
  // If some cover is already up, whoever raised it keeps control: the guard logs this, raises
  // nothing and later lowers nothing.
  if (m_isCoveredAtBegin) {
    engine::Debug::LogError(engine::text::Format("{0}: {1} is active already, leave it active on {2}",
                                                 "CanvasCoverWhileLoadingDialog", CoverTypeName(CoverType::CanvasCover),
                                                 "Dispose"));
    return;
  }
  SceneServices::Covers().SetActiveCover(CoverType::CanvasCover, true);
}

CanvasCoverWhileLoadingDialog::~CanvasCoverWhileLoadingDialog() { Dispose(); }

void CanvasCoverWhileLoadingDialog::Dispose() {
  // The destructor calls this again after an explicit call. Without the flag, that second pass
  // could lower a cover raised by someone else in between.
  if (m_disposed) return;
  m_disposed = true;
  if (!m_isCoveredAtBegin) SceneServices::Covers().SetActiveCover(CoverType::CanvasCover, false);
}
