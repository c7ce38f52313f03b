#pragma once

#include <string>

#include "ui/filters/HomeSummonIconController.h"

// A copy of a list cell template from the loader's stock; none (logged) when it is not there.
engine::Ref<engine::GameObject> CloneFromStock(const std::string& path);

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
