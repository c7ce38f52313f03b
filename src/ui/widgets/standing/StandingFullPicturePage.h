#pragma once

#include <memory>

#include "foundation/screen/CanvasOrderController.h"
#include "ui/pages/WindowCreatePage.h"
#include "ui/widgets/standing/StandingPicture.h"
#include "ui/widgets/zoom/InputImageView.h"

class CoroutineRunner;

// A character's standing picture alone in a full window, zoomed and panned by touch.
class StandingFullPicturePage : public engine::Cloneable<StandingFullPicturePage, WindowCreatePage> {
 public:
  static constexpr const char* PrefabPath = "UI/Story/Story_StandingFullPicture.prefab";
  static constexpr int MinCanvasOrder = 1100;
  static constexpr int CanvasOrderStep = 50;

  engine::Ref<StandingPicture> m_standingPicture;
  engine::Ref<CanvasOrderController> m_canvasOrderController;
  engine::Ref<InputImageView> m_inputImageView;

  // Creates the page, sets it up and opens it with the touch-to-close back panel on the main layer.
  static std::shared_ptr<CoroutineRunner> Open(int resourceId, int sortingOrder);
  // Below 1100 the page takes 1100; from there on it sits 50 above the given order.
  static int CanvasOrderOf(int sortingOrder) {
    return sortingOrder < MinCanvasOrder ? MinCanvasOrder : sortingOrder + CanvasOrderStep;
  }

  void Setup(int resourceId, int sortingOrder);
  void SetupCanvas(int sortingOrder);
  void EnableInputImageView(bool isEnable);

  void OnCloned(const engine::CloneMap& map) override;
};
