/*
 * Finds a UI canvas of the current scene and moves a result page under a named canvas set up
 * there.
 */
#include "quest/result/victory/ResultCanvas.h"

#include "boot/BaseScene.h"
#include "boot/CanvasManager.h"
#include "boot/SceneChanger.h"
#include "engine/ui/Canvas.h"

engine::Ref<engine::Transform> ResultCanvas::SceneCanvas(UICanvasType type) {
  engine::Ref<SceneChanger> changer = SceneChanger::Instance();
  if (changer == nullptr) return nullptr;
  engine::Ref<BaseScene> scene = changer->GetNowScene();
  return scene != nullptr ? scene->GetUICanvas(type) : nullptr;
}

void ResultCanvas::Place(engine::GameObject& page, const char* canvasName) {
  engine::Ref<engine::Canvas> canvas =
      CanvasManager::SetupCanvas(SceneCanvas(UICanvasType::Main), canvasName, DelegateCanvasOrder);
  // When no canvas could be set up, the page stays under its present parent.
  if (canvas != nullptr) page.transform()->SetParent(canvas->transform(), false);
}
