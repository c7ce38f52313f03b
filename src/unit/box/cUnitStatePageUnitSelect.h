#pragma once

#include <map>
#include <memory>
#include <vector>

#include "boot/jumps/StateCommandKinds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector2.h"
#include "foundation/widgets/buttons/cToggleButtonGroup.h"
#include "masterdata/tables/HelpWindowDataBase.h"
#include "ui/filters/HomeSummonIconController.h"
#include "unit/state/cUnitStatePageBase.h"
#include "unit/status/cUnitStatusView.h"
#include "unit/support/BomStatusView.h"
#include "unit/weapon/UniqueWeaponCreateView.h"

class cIconKeysDataUnit;

// The Unit state's page: tabs of the player's units, support units, unique weapons and sub-skill
// recipes, with the selected entry shown beside the grid and its windows opened from it.
class cUnitStatePageUnitSelect : public engine::Cloneable<cUnitStatePageUnitSelect, cUnitStatePageBase> {
 public:
  enum class TabType : int { None = 0, Unit = 1, Bom = 2, UniqueWeapon = 3, SubSkillCombine = 4 };
  // Per-tab settings of the screen template; both lists may be empty.
  struct TabHelpSettings {
    TabType Type = TabType::None;
    HelpWindowSettings Settings{"", 0};
  };
  struct TabStandingPictureSettings {
    TabType Type = TabType::None;
    engine::Vector2 OffsetPos{};
  };
  std::vector<TabHelpSettings> m_tabHelpSettings;
  std::vector<TabStandingPictureSettings> m_tabStandingPictureSettings;

  // The standing picture of the recipe tab.
  static constexpr int RecipePictureResourceId = 30005;
  static constexpr int PictureOrder = -50;

  // The tab buttons; their numbers are the tab types.
  engine::Ref<cToggleButtonGroup> m_tabGroup;
  engine::Ref<engine::GameObject> m_detailRoot;
  engine::Ref<engine::GameObject> m_unitStatusRoot;
  engine::Ref<cUnitStatusView> m_unitStatusView;
  engine::Ref<engine::GameObject> m_bomStatusRoot;
  engine::Ref<BomStatusView> m_bomStatusView;
  engine::Ref<engine::GameObject> m_uniqueWeaponStatusRoot;
  engine::Ref<UniqueWeaponCreateView> m_uniqueWeaponCreateView;
  engine::Ref<engine::GameObject> m_uniqueWeaponLockedLabel;
  engine::Ref<engine::GameObject> m_noRecipeLabel;
  engine::Ref<engine::GameObject> m_standingPicture;
  engine::Ref<HomeSummonIconController> m_unitScrollView;
  engine::Ref<HomeSummonIconController> m_bomScrollView;
  engine::Ref<HomeSummonIconController> m_uniqueWeaponScrollView;
  engine::Ref<HomeSummonIconController> m_subSkillRecipeScrollView;

  using cUnitStatePageBase::Setup;
  void Setup(std::shared_ptr<UnitStateCmd> command);
  void SelectTab(int tabId);
  void ActivePage();
  void DoSelectIcon(const cIconKeysDataPtr& icon) override;
  void LongTabIcon(const cIconKeysDataPtr& icon) override;
  void IconDraw(engine::Ref<cIconBase> icon) override;
  void OnDecideButton();

  TabType SelectedTab() const { return m_selectedTab; }
  int SelectedId(TabType tab) const;
  // The icon data of the selected tab, as the grid receives it.
  std::vector<cIconKeysDataPtr> UpdateIconData();
  bool UniqueWeaponUnlocked() const { return m_unlockedUniqueWeapon; }
  // The resource id of the standing picture shown; 0 while hidden.
  int ShownPicture() const { return m_shownPicture; }
  // Where the standing picture sits: the selected tab's offset, zero without one.
  engine::Vector2 PictureOffset() const;
  const engine::Ref<HomeSummonIconController>& CurrentScrollView() const { return m_currentScrollView; }

 protected:
  void ActStartOpenFunction() override;

 private:
  // The icons the selection is restored from: the current grid's selectable ones.
  std::vector<cIconKeysDataPtr> SelectableIcons() const;
  // The grids with their search contexts; the unit asked for stays visible.
  void SetupGrids();
  void RestoreUnitSelection();
  void RestoreRecipeSelection();
  void SetSelectedInvId(const cIconKeysDataPtr& icon);
  void SetParamData(const std::shared_ptr<cIconKeysDataUnit>& unit, int resourceId);
  void ShowStandingPicture(int resourceId);
  void SelectInGrid(const cIconKeysDataPtr& icon);
  void OpenDetail(TabType tab, int invId);
  void OpenDetailStateWindow();
  void UniqueWeaponAction(const std::shared_ptr<cIconKeysDataUnit>& unit);
  void OpenCommandUniqueWeapon();
  void ShowLabels();
  std::function<std::shared_ptr<cIconKeysDataUnit>(const cIconKeysDataPtr&, int)> Shift() const;
  eSortType MainSortType() const;

  TabType m_selectedTab = TabType::Unit;
  std::map<TabType, int> m_selectedInvId;
  HomeSummonIconController::AddInfo m_addInfo;
  std::shared_ptr<UnitStateCmd> m_stateCmd;
  bool m_defaltOpenDetail = false;
  // The owned unit the command names; 0 without one.
  int m_commandInvId = 0;
  bool m_defaltOpenUniqueWeapon = false;
  bool m_unlockedUniqueWeapon = false;
  std::vector<cIconKeysDataPtr> m_uniqueWeaponIconKeysData;
  std::vector<cIconKeysDataPtr> m_iconData;
  engine::Ref<HomeSummonIconController> m_currentScrollView;
  int m_shownPicture = 0;
};
