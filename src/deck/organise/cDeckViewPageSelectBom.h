#pragma once

#include <memory>

#include "deck/organise/cDeckViewPageBase.h"

class cIconKeysDataUnit;

// Chooses a deck's support unit or removes it. The deck's current one leads the list; a
// numbered deck is sent as an edited copy that the mirror takes once the server accepted it.
class cDeckViewPageSelectBom : public engine::Cloneable<cDeckViewPageSelectBom, cDeckViewPageBase> {
 public:
  static constexpr const char* PrefabPath = "UI/Unit/Unit_DeckSelectBom.prefab";

  void OnPageEnable() override;
  void SetInitialSelectedIcon();
  void SelectIcon(const std::shared_ptr<cIconKeysDataUnit>& icon);
  bool IsPickupUnit(const cIconKeysDataPtr& icon) const;
  void IconDraw(engine::Ref<cIconBase> icon);
  void IconSelect(const cIconKeysDataPtr& icon);
  void LongTapIcon(const cIconKeysDataPtr& icon);
  void UnitRemoveAction();
  void ActionOrganize();
  void OpenBomDetail(int bomId);
  void OnDecideButton() { ActionOrganize(); }
  void OnDetailButton() { OpenBomDetail(m_bomInvId); }

  int BomInvId() const { return m_bomInvId; }

 protected:
  std::vector<cIconKeysDataPtr> UpdateIconData() override;
  HomeSummonIconController::AddInfo DoSetup(cDeckViewStateData& data) override;
  std::shared_ptr<ISearchContext> CreateSearchContext() override;

 private:
  std::shared_ptr<DeckData> Deck() const;

  std::shared_ptr<DeckData> m_deckData;
  int m_bomInvId = 0;
};
