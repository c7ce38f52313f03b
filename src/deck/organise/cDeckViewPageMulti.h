#pragma once

#include <memory>
#include <string>

#include "deck/organise/cDeckViewPageBase.h"

// Sets a whole deck at once: units are tapped on and off in one list, a label counts the filled
// slots, and one decide sends the working copy (formationDeckStock).
class cDeckViewPageMulti : public engine::Cloneable<cDeckViewPageMulti, cDeckViewPageBase> {
 public:
  static constexpr const char* PrefabPath = "UI/Unit/Unit_DeckSelectUnitMult.prefab";
  static constexpr const char* CountFormat = "{0}/{1}";

  engine::Ref<engine::Text> m_selectNum;

  // Refills the list and redraws the count and picture.
  void OnPageEnable() override;
  bool IsPickupUnit(const cIconKeysDataPtr& icon) const;
  bool IsDropUnit(const cIconKeysDataPtr& icon) const;
  // Full copy: only its own units; otherwise every unit that is not dropped.
  bool IsEffective(const cIconKeysDataPtr& icon) const;
  void IconDraw(engine::Ref<cIconBase> icon);
  void IconSelect(const cIconKeysDataPtr& icon);
  void LongTapIcon(const cIconKeysDataPtr& icon);
  void SetDialogData();
  void UpdateMaxCountUpdate();
  void SetParamData(std::shared_ptr<CharacterDataBase> data) override;
  void OnDecideButton();
  void OnRemoveAllButton();

  const std::string& CountText() const { return m_countText; }
  const std::shared_ptr<DeckData>& Stock() const { return m_stateData->formationDeckStock; }

 protected:
  std::vector<cIconKeysDataPtr> UpdateIconData() override;
  HomeSummonIconController::AddInfo DoSetup(cDeckViewStateData& data) override;
  std::shared_ptr<ISearchContext> CreateSearchContext() override;

 private:
  std::shared_ptr<DeckData> m_deckData;
  std::string m_countText;
};
