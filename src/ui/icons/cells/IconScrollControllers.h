#pragma once

#include "ui/filters/HomeSummonIconController.h"

// The bom list's controller: its rows are bom list cells.
class BomIconScrollController : public engine::Cloneable<BomIconScrollController, HomeSummonIconController> {
 public:
  engine::Ref<engine::GameObject> InstantiateIcon() override;
};

// The enemy list's controller: its rows are enemy list cells.
class EnemyIconScrollContoller : public engine::Cloneable<EnemyIconScrollContoller, HomeSummonIconController> {
 public:
  engine::Ref<engine::GameObject> InstantiateIcon() override;
};
