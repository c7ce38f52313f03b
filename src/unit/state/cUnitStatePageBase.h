#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "home/cStateBasePage.h"
#include "home/states/cUnitStateData.h"
#include "ui/filters/HomeSummonIconController.h"

class cIconBase;

// The state page of the Unit and Deck states: keeps the state's data and, when the concrete page
// asks for one, wires the base's icon grid to its hooks.
class cUnitStatePageBase : public engine::Cloneable<cUnitStatePageBase, cStateBasePage<std::shared_ptr<cUnitStateData>>> {
 public:
  static constexpr int MaxReinforceMaterial = 10;
  static constexpr int MaxRetireUnits = 20;

  // The base's icon grid; may be absent from a template.
  engine::Ref<HomeSummonIconController> m_iconController;

  void Setup(std::shared_ptr<cUnitStateData> data) override;

  virtual bool IsUnitDetailLockEnable() const { return true; }
  virtual void IconControllerOpen() {}
  virtual std::optional<HomeSummonIconController::AddInfo> DoSetup(const std::shared_ptr<cUnitStateData>&) {
    return std::nullopt;
  }
  virtual void DoSelectIcon(const cIconKeysDataPtr&) {}
  virtual void LongTabIcon(const cIconKeysDataPtr&) {}
  virtual void IconDraw(engine::Ref<cIconBase>) {}

  void OnUnitLock(std::function<void(bool)> callback);
  // Locks the unit when it is unlocked now, else unlocks it; the mirror and grid follow on success.
  void RequestUpdateLock(int unitId, std::function<void(bool)> callback);
  int64_t GetSelectMaterialCount() const;
  // The unit detail window for the icon's unit, stepping through the grid.
  void ShowUnitDetail(const cIconKeysDataPtr& icon);

 private:
  void WireGrid();
  std::optional<HomeSummonIconController::AddInfo> m_gridInfo;
};
