#pragma once

#include <memory>

#include "battle/core/ranges/RangeData.h"
#include "battle/units/players/Player.h"
#include "engine/core/GameObject.h"

// The selected unit's range on the map and, while a skill or class-action button is held, the
// range it would have with that skill active, with target pointers on everything inside.
class PlayerRangeView {
 public:
  enum class RangeViewType : int { None = 0, Skill = 1, ClassAction = 2 };

  static std::unique_ptr<PlayerRangeView> Create() { return std::make_unique<PlayerRangeView>(); }
  ~PlayerRangeView();

  void Setup();
  void Destroy();
  void SelectPlayer(Player* player);
  void ActUpdate();
  void CancelSelectPlayer();
  void DrawSkillRange(bool draw, RangeViewType type);

  Player* SelectedPlayer() const { return m_SelectPlayer.get(); }
  RangeViewType PickUpViewType() const { return m_RangePickUpViewType; }
  const std::shared_ptr<RangeData>& NormalRangeData() const { return m_NormalRangeData; }
  const std::shared_ptr<RangeData>& SkillRangeData() const { return m_SkillRangeData; }
  bool IsSkillRangeDrawn() const { return m_skillRangeShown; }
  const engine::Ref<engine::GameObject>& RangeObjects() const { return m_RangeObjects; }

  bool HideRange = false;

 private:
  void SetSelectPlayer(Player* player);
  void ClearSelectPlayer();
  void UpdatePlayer();

  engine::Ref<Player> m_SelectPlayer;
  int m_lostCallId = -1;
  engine::Ref<engine::GameObject> m_RangeObjects;
  std::shared_ptr<RangeData> m_NormalRangeData;
  std::shared_ptr<RangeData> m_SkillRangeData;
  RangeViewType m_RangePickUpViewType = RangeViewType::None;
  bool m_skillRangeShown = false;
};
