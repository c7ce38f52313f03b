#pragma once

#include "engine/core/GameObject.h"
#include "engine/tasks/Routine.h"
#include "engine/ui/Canvas.h"
#include "foundation/core/SceneSingleton.h"

// Paints the area outside the safe screen rectangle. The cover loads once; a visibility asked for
// before it arrives is applied when it does.
class ScreenOutCoverManager : public SceneSingleton<ScreenOutCoverManager> {
 public:
  static constexpr const char* PrefabPath = "UI/Common/Common_ScreenOutCover";
  static constexpr int DefaultOrderInLayer = 3000;

  // Loads and places the cover; a missing template is logged and leaves the cover absent.
  engine::Routine Setup();
  void SetActive(bool set, int orderInLayer = DefaultOrderInLayer);
  void SetCamera();

  bool IsLoaded() const { return mScreenOutCoverObject != nullptr; }
  bool IsEnabled() const { return mEnable; }
  engine::Ref<engine::GameObject> coverObject() const { return mScreenOutCoverObject; }

 private:
  engine::Ref<engine::GameObject> mScreenOutCoverObject;
  bool mEnable = true;
  engine::Ref<engine::Canvas> mCanvas;
};
