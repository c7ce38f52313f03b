#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/ui/Button.h"
#include "foundation/screen/CanvasOrderController.h"
#include "ui/filters/HomeSummonIconController.h"
#include "ui/icons/cells/cIconBase.h"
#include "ui/icons/data/cIconKeysDataUnit.h"
#include "ui/pages/WindowCreatePage.h"
#include "ui/widgets/standing/StandingPicture.h"
#include "unit/status/cUnitStatusView.h"

class HomeWindowPageUnitDetailRework;
class CharacterDataBase;
class ISearchContext;
class PlayerData;

// A page on which the player picks one unit from an icon grid, sees the pick's standing picture
// and status, can look at any unit in the unit detail window and confirms the pick. What an icon's
// Id means is the kind of page's choice.
class WindowPageUnitSelectBase : public WindowCreatePage {
 public:
  using DetailCallback = std::function<void(engine::Ref<HomeWindowPageUnitDetailRework>)>;

  void SetupCanvas(int orderInLayer);
  virtual void Setup();
  virtual void OnPageEnable();
  void SelectUnitCard(int targetUnitCardId);
  // The selectable unit key with that Id, else the first selectable key, else none.
  std::shared_ptr<cIconKeysDataUnit> FindUnitIcon(int targetUnitCardId) const;
  void CallIconSelect(const std::shared_ptr<cIconKeysDataUnit>& icon);
  void OnIconSelect(const cIconKeysDataPtr& iconData);
  void OnIconLongSelect(const cIconKeysDataPtr& iconData);
  void OnIconDraw(engine::Ref<cIconBase> icon);
  void SetupUnitInfo(std::shared_ptr<PlayerData> unit);
  void SetupStandUnit(std::shared_ptr<PlayerData> unit);
  void CreateStandPicture(const CharacterDataBase& unit);
  void ShowNotPossUnitDetail(const std::shared_ptr<cIconKeysDataUnit>& iconData, DetailCallback callback);
  void OnNotPossUnitDetail();
  // 0: the current pick.
  void ScrollTo(int unitCardId);
  virtual void OnDecision();
  // Kept for callers of the pick base; no screen of the client uses them.
  void SetInitialSelectedIcon();
  void SetParam(const std::shared_ptr<PlayerData>& playerData);
  void ShowPossUnitDetail(const std::shared_ptr<cIconKeysDataUnit>& icon, DetailCallback callback);

  int SelectUnitCardId() const { return m_selectUnitCardId; }

  engine::Ref<CanvasOrderController> m_canvasOrderController;
  engine::Ref<StandingPicture> m_unitStandingPicture;
  engine::Ref<HomeSummonIconController> m_scrollView;
  engine::Ref<cUnitStatusView> m_unitStatusView;
  // The confirm button: usable only while a unit is picked.
  engine::Ref<engine::Button> m_decisionButton;
  std::function<void(int)> OnDecisionAction;

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  virtual HomeSummonIconController::AddInfo DoSetup() = 0;
  virtual std::shared_ptr<ISearchContext> CreateSearchContext() = 0;
  virtual void IconDraw(engine::Ref<cIconBase> icon) = 0;
  virtual void IconSelect(const std::shared_ptr<cIconKeysDataUnit>& icon) = 0;
  virtual void IconLongSelect(const std::shared_ptr<cIconKeysDataUnit>& icon) = 0;
  virtual void OpenNotPossUnitDetail(const std::shared_ptr<cIconKeysDataUnit>& iconData,
                                     engine::Ref<HomeWindowPageUnitDetailRework> detailPage);

  int m_selectUnitCardId = 0;
  std::optional<HomeSummonIconController::AddInfo> m_addInfo;

 private:
  std::function<std::shared_ptr<cIconKeysDataUnit>(const std::shared_ptr<cIconKeysDataUnit>&, int)> ShiftFunction() const;
};
