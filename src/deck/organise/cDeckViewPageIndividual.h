#pragma once

#include <memory>

#include "account/units/decks/TemporaryDeckData.h"
#include "deck/organise/cDeckViewPageBase.h"

class cIconKeysDataUnit;

// Fills, changes or empties one deck slot. The slot's unit leads the list; units that cannot go
// into the slot are moved to the end and dimmed. Edits go to a working copy that reaches the
// mirror only when the server accepted it (numbered decks) or the run deck it was opened for.
class cDeckViewPageIndividual : public engine::Cloneable<cDeckViewPageIndividual, cDeckViewPageBase> {
 public:
  static constexpr const char* PrefabPath = "UI/Unit/Unit_DeckSelectUnit.prefab";

  void OnPageEnable() override;
  void SetInitialSelectedIcon();
  void SelectIcon(const std::shared_ptr<cIconKeysDataUnit>& icon);
  bool IsPickupUnit(const cIconKeysDataPtr& icon) const;
  bool IsDropUnit(const cIconKeysDataPtr& icon) const { return IsDropUnit(icon, true); }
  bool IsDropUnit(const cIconKeysDataPtr& icon, bool considerSortType) const;
  void IconDraw(engine::Ref<cIconBase> icon);
  void IconSelect(const cIconKeysDataPtr& icon);
  void LongTapIcon(const cIconKeysDataPtr& icon);
  void UnitRemoveAction();
  void ActionOrganize();
  void OnDecideButton() { ActionOrganize(); }
  void OnDetailButton();
  void TutorialStepAction();

  const std::shared_ptr<TemporaryDeckData>& DeckDataCopy() const { return m_deckData; }

 protected:
  std::vector<cIconKeysDataPtr> UpdateIconData() override;
  HomeSummonIconController::AddInfo DoSetup(cDeckViewStateData& data) override;
  std::shared_ptr<ISearchContext> CreateSearchContext() override;

 private:
  int SlotUnit() const;

  std::shared_ptr<TemporaryDeckData> m_deckData;
};
