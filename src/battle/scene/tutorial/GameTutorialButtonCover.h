#pragma once

#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "foundation/widgets/buttons/TutorialButtonCover.h"

// The battle tutorial's cover over the HUD: a hole (with its visible mask) over the one button the
// player should press. Every operation does nothing while the cover has no component.
class GameTutorialButtonCover {
 public:
  enum class CoverID : int { All = 0, StandbyUnitPlayer2 = 1, Bom = 2 };

  void Setup(engine::Ref<TutorialButtonCover> component) { mTutorialButtonCover = std::move(component); }
  void Reset() { mTutorialButtonCover = nullptr; }
  bool IsActive() const;
  void SetActive(bool active);
  // Activates the cover; the rect becomes its only hole, with a visible mask.
  void SetLocalRect(engine::Rect rect);
  void AddLocalRect(engine::Rect rect);
  void SetCoverMaskActive(int index, bool active);
  void SetRectByCoverID(CoverID id);

  const engine::Ref<TutorialButtonCover>& Component() const { return mTutorialButtonCover; }

 private:
  engine::Ref<TutorialButtonCover> mTutorialButtonCover;
};
