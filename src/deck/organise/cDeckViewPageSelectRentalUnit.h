#pragma once

#include <memory>
#include <string>
#include <vector>

#include "deck/organise/cDeckViewPageBase.h"

class cIconKeysDataFriend;

// Chooses the deck's rental unit among other players' units that fit the deck's level, or clears
// the choice. The choice lives in the mirror's friend state only; nothing is sent.
class cDeckViewPageSelectRentalUnit : public engine::Cloneable<cDeckViewPageSelectRentalUnit, cDeckViewPageBase> {
 public:
  static constexpr const char* PrefabPath = "UI/Unit/Unit_DeckSelectRentalUnit.prefab";
  static constexpr int StandingPictureOrder = -50;
  static constexpr int ProfileOrder = 610;

  engine::Ref<engine::GameObject> m_emptyText;
  engine::Ref<engine::Button> m_friendProfileButton;

  void OnPageEnable() override;
  void SetInitialSelectedIcon();
  void SelectIcon(const std::shared_ptr<cIconKeysDataFriend>& icon);
  void SetParamData(std::shared_ptr<CharacterDataBase> data) override;
  bool IsPickupUnit(const cIconKeysDataPtr& icon) const;
  bool IsDropUnit(const cIconKeysDataPtr&) const { return false; }
  void IconDraw(engine::Ref<cIconBase> icon);
  void IconSelect(const cIconKeysDataPtr& icon);
  void LongTapIcon(const cIconKeysDataPtr& icon);
  void UnitRemoveAction();
  void ActionOrganize();
  void OnDecideButton() { ActionOrganize(); }
  void OnDetailButton();
  // The rental unit's detail window for that owner's unit.
  void OpenRentalDetail(const std::string& friendCode, int unitId);
  void OnPlayerProfile();
  // Always at the fixed order.
  void CreateStandPicture(const std::shared_ptr<CharacterDataBase>& data) override;

  const std::string& SelectedFriendCode() const { return m_selectedFriendCode; }
  int SelectedUnitId() const { return m_selectedUnitId; }
  bool EmptyTextShown() const { return m_emptyShown; }

 protected:
  std::vector<cIconKeysDataPtr> UpdateIconData() override;
  HomeSummonIconController::AddInfo DoSetup(cDeckViewStateData& data) override;
  std::shared_ptr<ISearchContext> CreateSearchContext() override;

 private:
  std::shared_ptr<DeckData> m_deckData;
  std::string m_selectedFriendCode;
  int m_selectedUnitId = 0;
  std::string m_replaceTargetFriendCode;
  int m_replaceTargetUnitId = 0;
  std::vector<std::shared_ptr<PlayerData>> m_organizedUnits;
  bool m_emptyShown = false;
};
