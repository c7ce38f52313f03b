#pragma once

#include <memory>
#include <vector>

#include "battle/hud/bar/PlayerIcon.h"
#include "battle/hud/grasp/CharacterGraspIcon.h"
#include "battle/units/players/StandbyPlayerController.h"
#include "engine/core/Component.h"
#include "engine/ui/LayoutGroup.h"
#include "ui/icons/data/eIconType.h"

// The deploy bar: one icon per standby entry, kept in cost order, squeezed when there are many,
// switching between the regular units and the added battle members. A press on a ready icon
// hands the drag to the grasp component.
class PlayerIconScrollView : public engine::Cloneable<PlayerIconScrollView, engine::Behaviour> {
 public:
  static constexpr int MaxUnsqueezedIcons = 11;

  engine::Ref<::CharacterGraspIcon> m_CharacterGraspIcon;
  engine::Ref<engine::Transform> m_UnitIconScrollContents;
  engine::Ref<engine::Transform> m_BomIconContent;
  engine::Ref<engine::Transform> m_AddBattleMemberIconScrollContents;
  engine::Ref<engine::HorizontalLayoutGroup> m_UnitLayoutGroup;
  engine::Ref<engine::HorizontalLayoutGroup> m_AddBattleMemberLayoutGroup;

  const engine::Ref<::CharacterGraspIcon>& CharacterGraspIcon() const { return m_CharacterGraspIcon; }
  const std::vector<engine::Ref<PlayerIcon>>& Icons() const { return m_Icons; }

  void Setup();
  void AddIcon(const StandbyPlayerController::Entry& addPlayer, bool checkExistence);
  void RemoveIcon(const StandbyPlayerController::Entry& removePlayer);
  void SwitchIconScrollContents(bool isFlag);
  void ActUpdate();
  void SetPlayerIconTrigger(bool flag);
  void AdjustCharacterSpeed();
  void GraspIcon(int id, PlayerIcon* icon);
  void OnBomRecoverClick(const StandbyPlayerController::Entry& bom);

 protected:
  // The icon view of the entry made from the icon stock; none when the stock has no template.
  virtual engine::Ref<PlayerIcon> CreateIcon(eIconType type, const StandbyPlayerController::Entry& entry);

 private:
  void AddCharacterIcon(const StandbyPlayerController::Entry& entry);
  void AddBomIcon(const StandbyPlayerController::Entry& entry);
  void SortIconList(bool isAddBattleMember);
  void UpdateContent(bool isAddBattleMember);
  bool IsOfKind(const PlayerIcon& icon, bool isAddBattleMember) const;

  std::vector<engine::Ref<PlayerIcon>> m_Icons;
  float m_UnitInitalSpacing = 0.f;
  float m_AddBattleMemberInitalSpacing = 0.f;
};
