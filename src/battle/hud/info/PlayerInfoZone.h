/*
 * Declares the panel's selection calls, the widget references that are filled in from outside, and
 * the state that links one update to the next. Setup comes before the first selection so that the
 * callback is in place, and ActUpdate has to keep running, since it refreshes the numbers and
 * hides the panel after a deselection.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "battle/hud/info/SkillInfo.h"
#include "battle/units/players/Player.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/icons/views/UnitIcon.h"

// The footer panel of the tapped (or dragged) unit: name, level, status numbers, life bar and
// skill text, with a switch to the status of a token enchanted onto it.
class PlayerInfoZone : public engine::Cloneable<PlayerInfoZone> {
 public:
  using SelectAction = std::function<void(bool)>;

  void Setup(SelectAction selectPlayerAction);
  void SelectPlayer(Player* player);
  void ActUpdate();
  void CancelSelectPlayer();
  // Flips the requested view. The panel follows at the next UpdatePlayer, and the token is drawn
  // only while one is enchanted.
  void OnChangeButton() { m_StatusViewToken = !m_StatusViewToken; }
  bool IsSelectEnable() const { return m_SelectPlayer != nullptr; }
  // Keeps the value of the last selected unit after a deselection.
  bool IsDrawLeftSkillInfo() const { return m_isDrawLeftSkillInfo; }
  bool IsStatusViewToken() const { return m_StatusViewToken; }
  engine::Ref<SkillInfo> GetTargetSkillInfo() const { return m_isDrawLeftSkillInfo ? mLeftSkillInfo : mRightSkillInfo; }
  Player* SelectedPlayer() const { return m_SelectPlayer.get(); }
  // "ALL" for a count of -1, otherwise the number.
  static std::string GetTargetNumText(int targetNum);

  // The widget references may stay unset: the code that fills the panel checks them and skips a
  // missing one.
  engine::Ref<engine::GameObject> m_BaseRightObject;
  engine::Ref<engine::GameObject> m_LeftZoneObject;
  engine::Ref<UnitIcon> m_Icon;
  engine::Ref<engine::Text> m_NameText;
  engine::Ref<engine::Text> m_LevelNumber;
  engine::Ref<engine::Text> m_BlockNumber;
  engine::Ref<engine::Text> m_AttackTargetNumber;
  engine::Ref<engine::Text> m_RangeNumber;
  engine::Ref<engine::Text> m_LifeNumber;
  engine::Ref<engine::Text> m_PowerNumber;
  engine::Ref<engine::Text> m_DefenseNumber;
  engine::Ref<engine::Text> m_MagicResistNumber;
  engine::Ref<engine::Text> m_MoveSppedNumber;
  engine::Ref<engine::Text> m_TokenTimeLimitNumber;
  engine::Ref<engine::GameObject> m_PlayerLifeBarObject;
  engine::Ref<engine::Image> m_PlayerLifeBarImage;
  engine::Ref<engine::GameObject> m_TokenLifeBarObject;
  engine::Ref<engine::Image> m_TokenLifeBarImage;
  engine::Ref<engine::GameObject> m_TokenTimeLimitObject;
  engine::Ref<engine::Image> m_ChangeBase;
  engine::Ref<engine::Image> m_ChangeThumbnail;
  engine::Ref<engine::Image> m_ChangeEffect;
  engine::Ref<engine::Image> m_ChangeFrame;
  engine::Ref<SkillInfo> mLeftSkillInfo;
  engine::Ref<SkillInfo> mRightSkillInfo;

 protected:
  void OnDestroy() override;

 private:
  void SetSelectPlayer(Player* player);
  void ClearSelectPlayer();
  void UpdateSkillText();
  void UpdatePlayer();
  void SetupIcon(BattleObject& shown);
  void LoadChangeIcons(bool tokenView, BattleObject& token);
  BattleObject* EnchantedToken() const;
  void SetZoneActive(bool active);

  engine::Ref<Player> m_SelectPlayer;
  // Stays at -1 while no lost call is registered.
  int m_lostCallId = -1;
  // The view asked for by the button; the next field is the view last drawn, and a difference
  // reloads the icons.
  bool m_StatusViewToken = false;
  bool m_OldStatusViewToken = false;
  // The token found by the last UpdatePlayer, compared with the current one to decide whether the
  // switch button needs new sprites.
  engine::Ref<BattleObject> m_EnchantToken;
  // Receives true after a unit is selected and false after it is dropped.
  SelectAction m_SelectPlayerAction;
  bool m_isDrawLeftSkillInfo = false;
};
