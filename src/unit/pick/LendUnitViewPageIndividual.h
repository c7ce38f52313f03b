#pragma once

#include <memory>

#include "engine/ui/Button.h"
#include "ui/widgets/standing/StandingPicture.h"
#include "unit/pick/LendUnitViewPageBase.h"
#include "unit/status/cUnitStatusView.h"

class CharacterDataBase;
class UnitIcon;

// Picks the unit lent in one slot of the own profile. Only the player's own units are listed; the
// slot's unit leads, units lent in another slot come last and are drawn unusable. The slot is
// stored once the server has accepted the three slots.
class LendUnitViewPageIndividual : public engine::Cloneable<LendUnitViewPageIndividual, LendUnitViewPageBase> {
 public:
  static constexpr const char* PrefabPath = "UI/Unit/Unit_LendSelectUnit.prefab";
  static constexpr int kLendSlotCount = 3;

  // Creates, sets up and opens the picker on the top-popup layer for the slot.
  static std::shared_ptr<CoroutineRunner> Open(
      int slot, int orderInLayer, Decide decided,
      std::function<void(engine::Ref<LendUnitViewPageIndividual>)> opened = nullptr);

  void IconSelect(const cIconKeysDataPtr& icon);
  void LongTapIcon(const cIconKeysDataPtr& icon) { ShowUnitDetail(icon); }
  bool IsPickupUnit(const cIconKeysDataPtr& icon) const;
  bool IsDropUnit(const cIconKeysDataPtr& icon) const;
  void UnitRemoveAction();
  void IconDraw(engine::Ref<cIconBase> icon);
  void OnDecideButton() override { ActionDecide(); }
  void OnDetailButton();
  void ActionDecide();
  void SelectIcon(const std::shared_ptr<cIconKeysDataUnit>& icon);
  void SetParamData(std::shared_ptr<CharacterDataBase> unit);

  bool IsSelectRemove() const { return m_isSelectRemove; }
  bool IsBusy() const { return m_isBusy; }

  engine::Ref<engine::GameObject> m_dialog;
  engine::Ref<cUnitStatusView> m_paramView;
  engine::Ref<StandingPicture> m_unitStandingPicture;
  engine::Ref<engine::Button> m_detailButton;

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  std::vector<cIconKeysDataPtr> UpdateIconData() override;
  HomeSummonIconController::AddInfo DoSetup(cLendUnitViewStateData& data) override;
  void OnPageEnable() override;
  std::shared_ptr<ISearchContext> CreateSearchContext() override;

 private:
  int SlotUnit() const;
  bool IsLentElsewhere(int invId) const;

  cIconKeysDataPtr m_selectedIcon;
  bool m_isSelectRemove = false;
  bool m_isBusy = false;
};
