/*
 * Puts holes in the tutorial's button cover, either from a rect given by the caller or from a
 * fixed table looked up by id. Calls pass through to the component set by Setup, and do nothing
 * before Setup or after Reset.
 */
#include "battle/scene/tutorial/GameTutorialButtonCover.h"

#include <string>

#include "engine/core/Debug.h"

namespace {

struct CoverRect {
  GameTutorialButtonCover::CoverID id;
  const char* name;
  engine::Rect rect;
  bool viewMask;
};

// The rect and mask flag for each id. All has an empty rect and no visible mask, so no button is
// singled out.
constexpr CoverRect kCoverRects[] = {
    {GameTutorialButtonCover::CoverID::All, "All", {0.f, 0.f, 0.f, 0.f}, false},
    {GameTutorialButtonCover::CoverID::StandbyUnitPlayer2, "StandbyUnitPlayer2", {-510.f, -347.f, 100.f, 80.f}, true},
    {GameTutorialButtonCover::CoverID::Bom, "Bom", {-625.f, 250.f, 105.f, 100.f}, true},
};

}  // namespace

bool GameTutorialButtonCover::IsActive() const {
  return mTutorialButtonCover != nullptr && mTutorialButtonCover->gameObject()->activeSelf();
}

void GameTutorialButtonCover::SetActive(bool active) {
  if (mTutorialButtonCover == nullptr) return;
  mTutorialButtonCover->gameObject()->SetActive(active);
}

void GameTutorialButtonCover::SetLocalRect(engine::Rect rect) {
  if (mTutorialButtonCover == nullptr) return;
  SetActive(true);
  mTutorialButtonCover->SetupLocalRect(rect, true);
}

// Does not switch the cover on, so SetLocalRect has to come first.
void GameTutorialButtonCover::AddLocalRect(engine::Rect rect) {
  if (mTutorialButtonCover == nullptr) return;
  mTutorialButtonCover->AddLocalRect(rect, true);
}

void GameTutorialButtonCover::SetCoverMaskActive(int index, bool active) {
  if (mTutorialButtonCover == nullptr) return;
  mTutorialButtonCover->SetCoverMaskActive(index, active);
}

void GameTutorialButtonCover::SetRectByCoverID(CoverID id) {
  if (mTutorialButtonCover == nullptr) return;
  for (const CoverRect& cover : kCoverRects) {
    if (cover.id != id) continue;
    SetActive(true);
    mTutorialButtonCover->SetupLocalRect(cover.rect, cover.viewMask);
    return;
  }
  // Reached only by an id without a table row: the cover is switched off so that a stale hole does
  // not stay up.
  engine::Debug::LogError("coverID is not found: " + std::to_string(static_cast<int>(id)));
  SetActive(false);
}
