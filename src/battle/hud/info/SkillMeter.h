#pragma once

#include <functional>

#include "battle/talents/skills/Skill.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class Player;

// The charge meter of one skill: a fill, an over-charge fill and either the remaining seconds or
// a percentage. Also shows the redeploy wait of a deploy icon.
class SkillMeter : public engine::Cloneable<SkillMeter> {
 public:
  enum class MeterType : int { CountNum = 0, Ratio = 1 };
  using UsableCallback = std::function<void(Player*, bool)>;
  using ActiveCallback = std::function<void(bool)>;

  void Setup(bool useSkill, MeterType type);
  void OnUpdate(Player* player, const Skill* skill, const UsableCallback& skillUsableCallback,
                const ActiveCallback& skillActiveCallback);
  void SetSkillCountNumber(int frames);
  void SetSkillMeterFillAmount(float fill, int index);
  void ResetSkillMeterFillAmout(int index) { SetSkillMeterFillAmount(0.f, index); }
  MeterType GetMeterType() const { return m_meterType; }

  // Remaining ticks as whole seconds of the target frame rate, rounded up.
  static int TicksToShownSeconds(int ticks);

  engine::Ref<engine::GameObject> m_ratioObject;
  engine::Ref<engine::Text> m_skillCountNumber;
  engine::Ref<engine::Text> m_skillRatioNumber;
  engine::Ref<engine::Image> m_skillMeter;
  engine::Ref<engine::Image> m_skillReverseMeter;
  engine::Color m_useReverseMeterColor{0.25f, 0.25f, 0.25f, 1.f};
  engine::Color m_unuseReverseMeterColor = engine::Color::white();
  engine::Ref<engine::Image> m_overChargeMeter;

 private:
  void UpdateSkillCountNumber(int n, Skill::Status status);
  void ShowSeconds(int n);
  static void SetShown(const engine::Ref<engine::Text>& label, bool shown);

  bool m_isSkilActived = false;
  MeterType m_meterType = MeterType::CountNum;
};
