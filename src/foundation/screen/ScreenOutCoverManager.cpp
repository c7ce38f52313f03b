/*
 * Loads the screen-out cover in a routine and switches it on or off. Setup waits for the template,
 * places it under the manager and then hands the remembered wish to SetActive, which can be called
 * at any time before or after. SetCamera has an effect only once the cover exists, so it belongs
 * after Setup has finished.
 */
#include "foundation/screen/ScreenOutCoverManager.h"

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Debug.h"
#include "engine/ui/Camera.h"

engine::Routine ScreenOutCoverManager::Setup() {
  // The routine is suspended between frames and the manager may be destroyed meanwhile. This
  // handle is tested after the wait, before any member is touched.
  engine::Ref<ScreenOutCoverManager> self(this);
  auto request = engine::Resources::LoadAsync<engine::Template>(PrefabPath);
  co_yield nullptr;
  while (request != nullptr && !request->isDone()) co_yield nullptr;
  if (self == nullptr) co_return;
  auto loaded = request != nullptr ? request->GetAssetAs<engine::Template>() : nullptr;
  if (loaded == nullptr) {
    engine::Debug::LogError(std::string(PrefabPath) + " is not found; the screen-out cover stays absent");
    co_return;
  }
  // Another Setup may have finished during the wait; going on would place a second cover.
  if (self->mScreenOutCoverObject != nullptr) co_return;  // set up already
  auto obj = loaded->Instantiate(self->transform());
  if (obj == nullptr) co_return;
  self->mCanvas = obj->GetComponent<engine::Canvas>();
  if (self->mCanvas == nullptr) self->mCanvas = obj->AddComponent<engine::Canvas>();
  self->mCanvas->SetSortingOrder(DefaultOrderInLayer);
  self->mScreenOutCoverObject = obj;
  // The object must be stored before this call, since SetActive returns early without it.
  self->SetActive(self->mEnable, DefaultOrderInLayer);
}

void ScreenOutCoverManager::SetActive(bool set, int orderInLayer) {
  // Stored before the check below, so that a wish made too early is still there when Setup ends.
  mEnable = set;
  if (mScreenOutCoverObject == nullptr) return;
  // The order goes to a canvas on the manager's own object, the cover's parent, added on first
  // need. The canvas in mCanvas keeps the order Setup gave it.
  auto canvas = gameObject()->GetComponent<engine::Canvas>();
  if (canvas == nullptr) canvas = gameObject()->AddComponent<engine::Canvas>();
  canvas->SetSortingOrder(orderInLayer);
  mScreenOutCoverObject->SetActive(set);
}

void ScreenOutCoverManager::SetCamera() {
  if (mCanvas == nullptr) return;
  // Without a main camera the canvas keeps the camera it has, and the sorting layer is still set.
  if (engine::Camera* camera = engine::Camera::main()) mCanvas->SetWorldCamera(engine::Ref<engine::Camera>(camera));
  mCanvas->SetSortingLayerName("ScreenCover");
}
