#pragma once

#include <memory>

#include "engine/assets/Sprite.h"
#include "engine/tasks/Routine.h"
#include "foundation/core/Singleton.h"

// Prepares the tips background one showing ahead: picks an in-period picture at random, not the
// same one twice in a row when there is a choice, and keeps it for the next tips cover.
class cTipsBackgroundLoader : public Singleton<cTipsBackgroundLoader> {
 public:
  // The started load, or an empty handle when no background is in period (the saved one stays).
  engine::RoutineHandle LoadBackground();
  const std::shared_ptr<engine::Sprite>& SaveSprite() const { return m_saveSprite; }
  int SaveIndex() const { return m_saveIndex; }

 private:
  int m_saveIndex = -1;
  std::shared_ptr<engine::Sprite> m_saveSprite;
};
