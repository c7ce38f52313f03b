#pragma once

#include "engine/core/Component.h"

// The panels the cover manager brings up with a cover. They show master data, so they are built
// above it and handed to the manager from there.

// The tips panel of the Tips cover: filled as the cover rises, emptied as it falls.
class CoverTipsPanel : public engine::Behaviour {
 public:
  virtual void AddTips() = 0;
  virtual void RemoveTips() = 0;
};

// The picture show of the game start.
class CoverPictureShow : public engine::Behaviour {
 public:
  virtual void Show() = 0;
  virtual void Hide() = 0;
};
