/*
 * Each update feeds one skill meter and the class-action meter, then shows the meters whose status
 * is active. The meters answer through lambdas: a usable report starts or stops the loops, an
 * active report plays the burst. Whether loops are already running is read from the main loop
 * itself, not from a flag.
 */
#include "battle/hud/info/PlayerInfoSkillMeter.h"

#include "engine/core/GameObject.h"

void PlayerInfoSkillMeter::Setup(Player& player) {
  // The first argument is the ban: a banned meter takes the first background colour.
  if (m_skillMeter) m_skillMeter->Setup(player.IsSkillBan(), SkillMeter::MeterType::CountNum);
  if (m_specialSkillMeter) m_specialSkillMeter->Setup(player.IsSkillBan(), SkillMeter::MeterType::CountNum);
  if (m_classActionMeter) m_classActionMeter->Setup(player.IsClassActionBan(), SkillMeter::MeterType::Ratio);
}

void PlayerInfoSkillMeter::OnUpdate(Player& player) {
  const auto status = player.GetSkillStatus();
  auto usable = [this](Player* p, bool u) { SkillUsable(p, u); };
  auto active = [this](bool a) { SkillActive(a); };
  // The special meter is fed only during a special skill. Every other status feeds the normal
  // meter, even while it is hidden below.
  if (status == Player::SkillStatus::ActiveSpecialSkill) {
    if (m_specialSkillMeter) m_specialSkillMeter->OnUpdate(&player, player.GetSpecialSkill().get(), usable, active);
  } else if (m_skillMeter) {
    m_skillMeter->OnUpdate(&player, player.GetSkill().get(), usable, active);
  }
  player.RangeStyle = Player::eRangeStyle::SkillRange;
  m_rangeStyle = Player::eRangeStyle::SkillRange;
  if (m_classActionMeter) {
    m_classActionMeter->OnUpdate(
        &player, player.GetClassAction().get(), [this](Player* p, bool u) { ClassActionUsable(p, u); },
        [this](bool a) { ClassActionActive(a); });
  }
  // With neither status active both skill meters are hidden; the class-action meter follows its
  // own status.
  ShowMeter(m_skillMeter, status == Player::SkillStatus::ActiveSkill);
  ShowMeter(m_specialSkillMeter, status == Player::SkillStatus::ActiveSpecialSkill);
  ShowMeter(m_classActionMeter, player.GetClassActionStatus() == 1);
}

void PlayerInfoSkillMeter::SkillUsable(Player* player, bool usable) {
  // A ban or a null player overrides a usable report, so loops already running are stopped.
  Usable(SkillEffects(), usable && player != nullptr && !player->IsSkillBan());
}

void PlayerInfoSkillMeter::ClassActionUsable(Player* player, bool usable) {
  Usable(ClassActionEffects(), usable && player != nullptr && !player->IsClassActionBan());
}

void PlayerInfoSkillMeter::SkillActive(bool active) {
  if (active) Play(m_skillEffect);
}

void PlayerInfoSkillMeter::ClassActionActive(bool active) {
  if (active) Play(m_classActionEffect);
}

void PlayerInfoSkillMeter::SkillEffectPlay() { PlayLoops(SkillEffects()); }
void PlayerInfoSkillMeter::SkillEffectStop() { StopAll(SkillEffects()); }
void PlayerInfoSkillMeter::ClassActionEffectPlay() { PlayLoops(ClassActionEffects()); }
void PlayerInfoSkillMeter::ClassActionEffectStop() { StopAll(ClassActionEffects()); }

void PlayerInfoSkillMeter::Usable(const Effects& effects, bool playLoops) {
  // The main loop stands for the whole set. Reports of true, true, false start the loops once and
  // stop them once, without restarting them on every update.
  const bool mainPlaying = effects.loopMain && effects.loopMain->isPlaying();
  if (playLoops) {
    if (!mainPlaying) PlayLoops(effects);
  } else if (mainPlaying) {
    StopAll(effects);
  }
}

void PlayerInfoSkillMeter::PlayLoops(const Effects& effects) {
  Play(effects.loopMain);
  Play(effects.loopSub);
}

void PlayerInfoSkillMeter::StopAll(const Effects& effects) {
  // The burst is cleared along with the loops, so nothing of the set lingers. Pointers are listed
  // to avoid copying the references.
  for (const auto* effect : {&effects.burst, &effects.loopMain, &effects.loopSub}) {
    if (*effect) {
      (*effect)->Stop();
      (*effect)->Clear();
    }
  }
}

void PlayerInfoSkillMeter::Play(const engine::Ref<engine::ParticleSystem>& effect) {
  if (effect) effect->Play();
}

void PlayerInfoSkillMeter::ShowMeter(const engine::Ref<SkillMeter>& meter, bool shown) {
  if (meter) meter->gameObject()->SetActive(shown);
}
