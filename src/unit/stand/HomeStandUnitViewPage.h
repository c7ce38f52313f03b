/*
 * Declares a page for choosing one owned unit, split into a base with the list, the canvas order
 * and the detail window, and a subclass that stores the choice as the favourite. The base drives
 * the flow: Setup calls DoSetup for the list data and hooks OnPageEnable, which hands that data to
 * the list. Selection state lives in the base, so both classes work on the same record.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/routines/CoroutineRunner.h"
#include "foundation/screen/CanvasOrderController.h"
#include "ui/filters/HomeSummonIconController.h"
#include "ui/icons/cells/cIconBase.h"
#include "ui/icons/data/cIconKeysDataUnit.h"
#include "ui/pages/WindowCreatePage.h"
#include "ui/widgets/standing/StandingPicture.h"
#include "unit/status/cUnitStatusView.h"

// A forward declaration is enough, as this header uses the class only by reference and shared
// pointer.
class CharacterDataBase;

// State shared by the base and its subclass. Despite its name, selectUnitIndex is an inventory id
// and no list position; 0 stands for no selection.
struct cHomeStandViewStateData {
  int selectUnitIndex = 0;
  int canvasOrderInLayer = 0;
};

// A scrolling list of the owned units from which one is chosen to stand.
class HomeStandUnitViewPageBase : public WindowCreatePage {
 public:
  // Call once the components are in place and before the page is opened, since the list is filled
  // on enable.
  void Setup(cHomeStandViewStateData data);
  void SetupCanvas(int orderInLayer);
  std::shared_ptr<cIconKeysDataUnit> CreateKeyData(int invId) const;
  void ShowUnitDetail(const cIconKeysData& keys);
  void ChangeSubState(engine::Ref<WindowCreatePage> stateBasePage);
  const cHomeStandViewStateData& StateData() const { return m_stateData; }
  void OnCloned(const engine::CloneMap& map) override;

  engine::Ref<HomeSummonIconController> m_scrollView;
  engine::Ref<CanvasOrderController> m_canvasOrderController;
  // Gets the decided unit's inventory id.
  std::function<void(int)> DecideEvent;

  virtual std::vector<cIconKeysDataPtr> UpdateIconData() = 0;
  // Returns the icons and handlers for the list and may change the data passed in, which is the
  // page's own state.
  virtual HomeSummonIconController::AddInfo DoSetup(cHomeStandViewStateData& data) = 0;
  virtual void OnPageEnable();
  virtual void OnDecideButton() = 0;

 protected:
  // The list's paging through its icons.
  std::function<std::shared_ptr<cIconKeysDataUnit>(const std::shared_ptr<cIconKeysDataUnit>&, int)> ShiftFunction() const;

  cHomeStandViewStateData m_stateData;
  // Empty until Setup has run; OnPageEnable checks this.
  std::optional<HomeSummonIconController::AddInfo> m_addInfo;
};

// The favourite unit of the profile and home screens, stored as "fav_unit_card".
class HomeStandUnitViewPageIndividual
    : public engine::Cloneable<HomeStandUnitViewPageIndividual, HomeStandUnitViewPageBase> {
 public:
  static constexpr const char* PrefabPath = "UI/Unit/Unit_HomeStandSelectUnit.prefab";
  static constexpr const char* FavoriteUnitCardKey = "fav_unit_card";

  // As the own profile opens it: the given order, the back-and-header adjunct, the top pop-up parent.
  static std::shared_ptr<CoroutineRunner> Open(int selectUnitIndex, int orderInLayer, std::function<void(int)> decided);

  std::vector<cIconKeysDataPtr> UpdateIconData() override;
  HomeSummonIconController::AddInfo DoSetup(cHomeStandViewStateData& data) override;
  void OnPageEnable() override;
  // The button and a second tap on the selected icon end in the same decision.
  void OnDecideButton() override { ActionDecide(); }
  void OnDetailButton();

  void SetInitialSelectedIcon();
  void SelectIcon(const std::shared_ptr<cIconKeysDataUnit>& iconData);
  void SetParamData(const std::shared_ptr<CharacterDataBase>& data);
  void IconDraw(engine::Ref<cIconBase> icon);
  void IconSelect(const cIconKeysDataPtr& iconData);
  void LongTapIcon(const cIconKeysDataPtr&) {}
  // This and IsDropUnit answer false for every icon, so the page neither picks up nor drops any
  // unit.
  bool IsPickupUnit(const cIconKeysDataPtr&) const { return false; }
  bool IsDropUnit(const cIconKeysDataPtr&) const { return false; }
  void ActionDecide();
  void CreateStandPicture(const CharacterDataBase& data);
  void OnCloned(const engine::CloneMap& map) override;

  // Active only while a unit is selected; SetParamData switches it.
  engine::Ref<engine::GameObject> m_dialog;
  engine::Ref<cUnitStatusView> m_paramView;
  engine::Ref<StandingPicture> m_unitStandingPicture;

 private:
  std::shared_ptr<cIconKeysDataUnit> SelectedIcon() const;
};

// Lets screen templates name the stand-unit page.
void RegisterHomeStandTemplateTypes();
