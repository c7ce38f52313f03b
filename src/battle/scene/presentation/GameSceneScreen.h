#pragma once

#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/routines/WaitForAnimation.h"

class GameKillCounter;
class GameStatusPanel;
class cToggleButtonBase;

// The battle screen's own pieces, from its screen template: the header and footer bars with their
// animators, the start and defeat effects (hidden masters copied for each showing), the core-life number,
// the drop count, the header's enemy count with its number, the endless kill counter and status panel, the replay blockers
// and the automatic-skill button and toggle, the switch-battle-member button, the game-speed buttons (one per speed, in
// speed order) and the kill-number label. Every piece is optional.
class GameSceneScreen : public engine::Cloneable<GameSceneScreen> {
 public:
  static constexpr const char* PrefabPath = "UI/Game/Game_Screen.prefab";
  // This component and the pieces it names.
  static void RegisterTemplateTypes();

  engine::Ref<engine::Animator> m_HeaderAnimasion;
  engine::Ref<engine::Animator> m_FooterAnimasion;
  engine::Ref<engine::GameObject> m_StartEffect;
  engine::Ref<engine::GameObject> m_DefeatEffect;
  engine::Ref<engine::Text> m_CoreLifeNumber;
  engine::Ref<engine::Text> m_RewardNumber;
  engine::Ref<engine::GameObject> m_EnemyCount;
  engine::Ref<engine::Text> m_EnemyCountNumber;
  engine::Ref<GameKillCounter> m_KillCounter;
  engine::Ref<GameStatusPanel> m_StatusPanel;
  engine::Ref<engine::GameObject> m_HeaderReplayBlocker;
  engine::Ref<engine::GameObject> m_FooterReplayBlocker;
  engine::Ref<engine::GameObject> m_AutoSkillButton;
  engine::Ref<cToggleButtonBase> m_AutoSkillToggle;
  engine::Ref<cToggleButtonBase> m_SwitchBattleMemberButton;
  std::vector<engine::Ref<engine::GameObject>> m_GameSpeedButtons;
  engine::Ref<engine::Text> m_KillNumber;
};

// How far an animator has played its current state, for the waits on it. A missing animator
// has nothing to wait for.
class AnimatorStateOf : public cAnimatorStateSource {
 public:
  explicit AnimatorStateOf(engine::Ref<engine::Animator> animator) : m_animator(std::move(animator)) {}
  int CurrentStateHash(int layerNo) const override;
  float CurrentNormalizedTime(int layerNo) const override;

 private:
  engine::Ref<engine::Animator> m_animator;
};
