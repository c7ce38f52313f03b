#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/screen/CanvasOrderController.h"
#include "ui/filters/HomeSummonIconController.h"
#include "ui/pages/WindowCreatePage.h"
#include "unit/pick/LendUnitViewStateData.h"

class ISearchContext;
class UnitBasisData;
class cIconKeysDataUnit;

// The base of the pages that pick one of the player's own units for a profile slot: an icon grid
// of the owned units, set up once, refilled whenever the page is enabled.
class LendUnitViewPageBase : public WindowCreatePage {
 public:
  using Decide = std::function<void(int slot, int invId, std::vector<std::shared_ptr<UnitBasisData>> units)>;

  void Setup(std::shared_ptr<cLendUnitViewStateData> data);
  void SetupCanvas(int orderInLayer);
  static std::shared_ptr<cIconKeysDataUnit> CreateKeyData(int invId);
  void ShowUnitDetail(const cIconKeysDataPtr& iconData);
  void ChangeSubState(engine::Ref<WindowCreatePage> page);

  const std::shared_ptr<cLendUnitViewStateData>& StateData() const { return m_stateData; }

  engine::Ref<HomeSummonIconController> m_scrollView;
  engine::Ref<CanvasOrderController> m_canvasOrderController;
  Decide DecideEvent;

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  virtual std::vector<cIconKeysDataPtr> UpdateIconData() = 0;
  virtual HomeSummonIconController::AddInfo DoSetup(cLendUnitViewStateData& data) = 0;
  virtual void OnPageEnable();
  virtual std::shared_ptr<ISearchContext> CreateSearchContext() = 0;
  virtual void OnDecideButton() = 0;

  std::shared_ptr<cLendUnitViewStateData> m_stateData;
  std::optional<HomeSummonIconController::AddInfo> m_addInfo;
};
