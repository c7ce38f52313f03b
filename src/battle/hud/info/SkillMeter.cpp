/*
 * Turns a skill's state into fills, a number and callbacks. OnUpdate tells four cases apart (no
 * skill, active, charging, ready), sets the fills and passes a count to UpdateSkillCountNumber,
 * which shows it as seconds or as a percentage depending on the type chosen in Setup.
 * SetSkillCountNumber reaches the same seconds text without a skill.
 */
#include "battle/hud/info/SkillMeter.h"

#include <string>

#include "engine/core/Application.h"

namespace {

// Used as the divisor when the target frame rate is not positive.
constexpr int kBattleFrameRate = 30;

// A cool time of 0 or less counts as charged, so that no division by zero is made.
float ChargedShare(float wait, int coolTime) {
  if (coolTime <= 0) return 1.f;
  // The wait counts down, so 45 of 90 ticks left gives 0.5.
  return 1.f - wait / static_cast<float>(coolTime);
}

}  // namespace

int SkillMeter::TicksToShownSeconds(int ticks) {
  const int rate = engine::Application::targetFrameRate() > 0 ? engine::Application::targetFrameRate() : kBattleFrameRate;
  // Adding rate - 1 rounds up: at 30 per second, 31 ticks give 60 / 30 = 2, 30 give 1 and 0 gives
  // 0. The 64-bit sum cannot overflow for a large tick count.
  return static_cast<int>((static_cast<int64_t>(ticks) + rate - 1) / rate);
}

void SkillMeter::Setup(bool useSkill, MeterType type) {
  m_meterType = type;
  if (m_skillReverseMeter) m_skillReverseMeter->SetColor(useSkill ? m_useReverseMeterColor : m_unuseReverseMeterColor);
  const bool ratio = type == MeterType::Ratio;
  SetShown(m_skillCountNumber, !ratio);
  if (m_ratioObject) m_ratioObject->SetActive(ratio);
}

void SkillMeter::SetSkillMeterFillAmount(float fill, int index) {
  const auto& image = index == 0 ? m_skillMeter : m_overChargeMeter;
  // Index 0 is the main fill and 1 the over-charge fill; other values are ignored.
  if (index == 0 || index == 1) {
    if (image) image->SetFillAmount(fill);
  }
}

void SkillMeter::OnUpdate(Player* player, const Skill* skill, const UsableCallback& skillUsableCallback,
                          const ActiveCallback& skillActiveCallback) {
  // Stays at -1 when there is no number to show, as without a skill or when it is ready.
  int n = -1;
  Skill::Status status = Skill::Status::NotHave;
  bool usable = false;
  if (skill == nullptr) {
    SetSkillMeterFillAmount(0.f, 0);
  } else if (skill->IsActivated()) {
    SetSkillMeterFillAmount(1.f, 0);
    SetSkillMeterFillAmount(skill->IsOverChargeActivated() ? 1.f : 0.f, 1);
    n = skill->GetDurationCount();
    status = Skill::Status::Using;
  } else if (skill->GetWaitTime() > 0.f || skill->OverChargeWaitTime() > 0.f) {
    // The over-charge phase begins once the normal wait has run out, and from then on the number
    // follows its wait.
    const bool overCharging = skill->GetWaitTime() <= 0.f;
    SetSkillMeterFillAmount(ChargedShare(skill->GetWaitTime(), skill->CoolTimeFrame()), 0);
    SetSkillMeterFillAmount(overCharging ? ChargedShare(skill->OverChargeWaitTime(), skill->OverChargeCoolTimeFrame()) : 0.f,
                            1);
    if (m_meterType == MeterType::CountNum) {
      n = static_cast<int>(overCharging ? skill->OverChargeWaitTime() : skill->GetWaitTime());
    } else if (overCharging) {
      const int cool = skill->OverChargeCoolTimeFrame();
      // With a cool time of 240 and 60 left this is 180 * 100 / 240 = 75.
      n = cool > 0
              ? static_cast<int>((static_cast<float>(cool) - skill->OverChargeWaitTime()) * 100.f / static_cast<float>(cool))
              : 100;
    } else {
      n = skill->GetChargeRateToInt();
    }
    status = Skill::Status::Charge;
  } else {
    SetSkillMeterFillAmount(1.f, 0);
    SetSkillMeterFillAmount(skill->IsOverChargeAvailable() ? 1.f : 0.f, 1);
    status = Skill::Status::Usable;
    usable = true;
  }
  UpdateSkillCountNumber(n, status);
  // The active callback reports changes only, starting from false; the usable callback further
  // down runs on each update.
  if (usable != m_isSkilActived) {
    m_isSkilActived = usable;
    if (skillActiveCallback) skillActiveCallback(usable);
  }
  if (skillUsableCallback) skillUsableCallback(player, usable);
}

void SkillMeter::UpdateSkillCountNumber(int n, Skill::Status status) {
  if (m_meterType == MeterType::Ratio) {
    if (n < 0) {
      SetShown(m_skillCountNumber, false);
      if (m_ratioObject) m_ratioObject->SetActive(false);
      return;
    }
    // A ratio meter shows the percentage while charging. An active skill passes on to the seconds
    // text instead.
    if (status != Skill::Status::Using) {
      SetShown(m_skillCountNumber, false);
      if (m_ratioObject) m_ratioObject->SetActive(true);
      if (m_skillRatioNumber) m_skillRatioNumber->SetText(std::to_string(n));
      return;
    }
    if (m_ratioObject) m_ratioObject->SetActive(false);
  }
  ShowSeconds(n);
}

void SkillMeter::SetSkillCountNumber(int frames) {
  // A ratio meter keeps its seconds label for an active skill, so a redeploy wait is ignored.
  if (m_meterType == MeterType::Ratio || !m_skillCountNumber) return;
  ShowSeconds(frames);
}

void SkillMeter::ShowSeconds(int n) {
  // A count of 0 or less hides the label.
  SetShown(m_skillCountNumber, n > 0);
  if (m_skillCountNumber) m_skillCountNumber->SetText(std::to_string(TicksToShownSeconds(n)));
}

void SkillMeter::SetShown(const engine::Ref<engine::Text>& label, bool shown) {
  if (label) label->gameObject()->SetActive(shown);
}
