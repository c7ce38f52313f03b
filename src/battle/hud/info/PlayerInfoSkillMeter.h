/*
 * Couples three meters with two sets of effects for one unit's action view. The Player is handed
 * in on each call and never stored; Setup passes the bans and meter types, OnUpdate the current
 * state, and the meters report back through the Usable and Active methods.
 */
#pragma once

#include "battle/hud/info/SkillMeter.h"
#include "battle/units/players/Player.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"

// The skill, special-skill and class-action meters of the unit action view and their effects: a
// burst when a skill becomes usable and two loops while it stays usable.
class PlayerInfoSkillMeter : public engine::Cloneable<PlayerInfoSkillMeter> {
 public:
  void Setup(Player& player);
  void OnUpdate(Player& player);
  void SkillEffectPlay();
  void SkillEffectStop();
  void ClassActionEffectPlay();
  void ClassActionEffectStop();

  void SkillUsable(Player* player, bool usable);
  void SkillActive(bool active);
  void ClassActionUsable(Player* player, bool usable);
  void ClassActionActive(bool active);

  // None before the first OnUpdate, SkillRange afterwards.
  Player::eRangeStyle RangeStyle() const { return m_rangeStyle; }

  // Set from the template by field name. Any of these may be null, and the code checks each before
  // use.
  engine::Ref<SkillMeter> m_skillMeter;
  engine::Ref<SkillMeter> m_specialSkillMeter;
  engine::Ref<SkillMeter> m_classActionMeter;
  engine::Ref<engine::ParticleSystem> m_skillEffect;
  engine::Ref<engine::ParticleSystem> m_skillEffectLoopMain;
  engine::Ref<engine::ParticleSystem> m_skillEffectLoopSub;
  engine::Ref<engine::ParticleSystem> m_classActionEffect;
  engine::Ref<engine::ParticleSystem> m_classActionEffectLoopMain;
  engine::Ref<engine::ParticleSystem> m_classActionEffectLoopSub;

 private:
  // Refers to the owner's fields instead of copying them, so it must not outlive the component; it
  // is built anew for each call.
  struct Effects {
    engine::Ref<engine::ParticleSystem>& burst;
    engine::Ref<engine::ParticleSystem>& loopMain;
    engine::Ref<engine::ParticleSystem>& loopSub;
  };
  Effects SkillEffects() { return {m_skillEffect, m_skillEffectLoopMain, m_skillEffectLoopSub}; }
  Effects ClassActionEffects() { return {m_classActionEffect, m_classActionEffectLoopMain, m_classActionEffectLoopSub}; }
  static void Usable(const Effects& effects, bool playLoops);
  static void PlayLoops(const Effects& effects);
  static void StopAll(const Effects& effects);
  static void Play(const engine::Ref<engine::ParticleSystem>& effect);
  static void ShowMeter(const engine::Ref<SkillMeter>& meter, bool shown);

  Player::eRangeStyle m_rangeStyle = Player::eRangeStyle::None;
};
