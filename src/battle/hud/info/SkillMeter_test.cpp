/*
 * Tests the skill meter with a skill whose timing is set by hand, so that no battle has to run.
 * The fixture builds the meter with its labels and images, fixes the frame rate at 30 and records
 * both callbacks. A test picks a meter type, sets the skill's state, calls Update once and reads
 * back fills, texts and recorded values. Hidden labels read as no value, which keeps them apart
 * from a label showing 0.
 */
#include "battle/hud/info/SkillMeter.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/testing/World.h"

namespace {

// A skill whose timing values a test sets directly.
class TimedSkill : public Skill {
 public:
  // Writes the cool time into the overwrite field as well as into the row.
  explicit TimedSkill(int coolTime) : Skill(Row(coolTime), nullptr) { m_overwriteCoolTime = coolTime; }
  static cSkillData Row(int coolTime) {
    cSkillData row;
    row.id = 1;
    row.minCoolTime = row.maxCoolTime = coolTime;
    row.minDurationTime = row.maxDurationTime = 300;
    return row;
  }
  // Replaces the whole state: an argument left out goes back to its default instead of keeping the
  // value of an earlier call.
  void Set(float wait, ActivatedType active = ActivatedType::None, float duration = 0.f, float overChargeWait = 0.f,
           int overChargeCool = 0, bool canOverCharge = false) {
    m_waitCountTime = wait;
    m_activatedType = active;
    m_durationCountTime = duration;
    m_overChargeWaitTime = overChargeWait;
    m_overChargeCoolTime = overChargeCool;
    // Having over-charge data is what sets the over-charged ready case apart from the plain one.
    SetOverChargeSkillData(canOverCharge ? std::optional<cSkillData>(m_data) : std::nullopt);
  }
};

class SkillMeterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The expected seconds depend on this rate: 31 ticks read as 2 only at 30 per second.
    engine::Application::SetTargetFrameRate(30);
    auto object = engine::GameObject::Create("SkillMeter");
    meter = object->AddComponent<SkillMeter>();
    meter->m_skillCountNumber = engine::GameObject::Create("Count", object->transform())->AddComponent<engine::Text>();
    meter->m_ratioObject = engine::GameObject::Create("Ratio", object->transform());
    meter->m_skillRatioNumber =
        engine::GameObject::Create("RatioNumber", meter->m_ratioObject->transform())->AddComponent<engine::Text>();
    meter->m_skillMeter = engine::GameObject::Create("Fill", object->transform())->AddComponent<engine::Image>();
    meter->m_overChargeMeter = engine::GameObject::Create("OverCharge", object->transform())->AddComponent<engine::Image>();
    meter->m_skillReverseMeter = engine::GameObject::Create("Back", object->transform())->AddComponent<engine::Image>();
  }

  // The seconds text, or none while the label is hidden.
  std::optional<std::string> Seconds() const {
    if (!meter->m_skillCountNumber->gameObject()->activeSelf()) return std::nullopt;
    return meter->m_skillCountNumber->text();
  }
  // Looks at the parent object, since the meter shows and hides the percentage through it and not
  // through the label.
  std::optional<std::string> Percent() const {
    if (!meter->m_ratioObject->activeSelf()) return std::nullopt;
    return meter->m_skillRatioNumber->text();
  }
  // The player can be null because OnUpdate only hands it to the usable callback.
  void Update(const Skill* skill) {
    meter->OnUpdate(
        nullptr, skill, [this](Player*, bool u) { usable.push_back(u); }, [this](bool a) { active.push_back(a); });
  }

  // Declared first, so it is destroyed after the meter reference.
  engine::testing::World world;
  engine::Ref<SkillMeter> meter;
  std::vector<bool> usable;
  std::vector<bool> active;
};

TEST_F(SkillMeterTest, ACountMeterShowsTheRemainingTicksAsWholeSecondsRoundedUp) {
  struct Case {
    float wait;
    std::optional<std::string> shown;
  };
  meter->Setup(false, SkillMeter::MeterType::CountNum);
  TimedSkill skill(90);
  // The wait is cut to whole ticks before rounding up: 61.9 becomes 61, and (61 + 29) / 30 is 3.
  // At 0 the skill is ready, so the label is hidden.
  for (const Case& c : {Case{31.f, "2"}, Case{30.f, "1"}, Case{1.f, "1"}, Case{61.9f, "3"}, Case{0.f, std::nullopt}}) {
    skill.Set(c.wait);
    Update(&skill);
    EXPECT_EQ(Seconds(), c.shown) << c.wait;
  }
  // The deploy icons' redeploy wait uses the same text.
  for (const Case& c : {Case{31.f, "2"}, Case{30.f, "1"}, Case{0.f, std::nullopt}}) {
    meter->SetSkillCountNumber(static_cast<int>(c.wait));
    EXPECT_EQ(Seconds(), c.shown) << c.wait;
  }
}

TEST_F(SkillMeterTest, FillsFollowTheCoolDownTheActiveTimeAndTheOverCharge) {
  struct Case {
    const char* name;
    float wait;
    Skill::ActivatedType active;
    float duration;
    float overChargeWait;
    bool canOverCharge;
    float mainFill;
    float overChargeFill;
    std::optional<std::string> seconds;
    bool usable;
  };
  using AT = Skill::ActivatedType;
  // The skill's cool time is 90 and its over-charge cool time 120. Cooling at 45 gives a fill of
  // 0.5 and (45 + 29) / 30 = 2 seconds; over-charging with 30 left gives 1 - 30 / 120 = 0.75. The
  // active rows keep a wait of 90 to show that the duration is used instead.
  const Case cases[] = {
      {"cooling", 45.f, AT::None, 0.f, 0.f, false, 0.5f, 0.f, "2", false},
      {"over-charging", 0.f, AT::None, 0.f, 30.f, true, 1.f, 0.75f, "1", false},
      {"ready without over-charge", 0.f, AT::None, 0.f, 0.f, false, 1.f, 0.f, std::nullopt, true},
      {"ready and over-charged", 0.f, AT::None, 0.f, 0.f, true, 1.f, 1.f, std::nullopt, true},
      {"active", 90.f, AT::Skill, 61.f, 0.f, false, 1.f, 0.f, "3", false},
      {"over-charge active", 90.f, AT::OverChargeSkill, 29.f, 0.f, true, 1.f, 1.f, "1", false},
  };
  meter->Setup(false, SkillMeter::MeterType::CountNum);
  TimedSkill skill(90);
  for (const Case& c : cases) {
    skill.Set(c.wait, c.active, c.duration, c.overChargeWait, 120, c.canOverCharge);
    Update(&skill);
    EXPECT_FLOAT_EQ(meter->m_skillMeter->fillAmount(), c.mainFill) << c.name;
    EXPECT_FLOAT_EQ(meter->m_overChargeMeter->fillAmount(), c.overChargeFill) << c.name;
    EXPECT_EQ(Seconds(), c.seconds) << c.name;
    EXPECT_EQ(usable.back(), c.usable) << c.name;
  }
}

// Takes one ratio meter through charging, active and over-charging, where the number changes its
// meaning.
TEST_F(SkillMeterTest, ARatioMeterShowsAPercentageWhileChargingAndSecondsWhileActive) {
  meter->Setup(true, SkillMeter::MeterType::Ratio);
  // Setup was told that the skill is used, which selects the dark background colour.
  EXPECT_EQ(meter->m_skillReverseMeter->color().r, 0.25f);
  TimedSkill skill(200);
  skill.Set(150.f);
  Update(&skill);
  // With 150 of 200 ticks left, a quarter is charged.
  EXPECT_EQ(Percent(), "25");
  EXPECT_EQ(Seconds(), std::nullopt);

  skill.Set(0.f, Skill::ActivatedType::Skill, 45.f);
  Update(&skill);
  EXPECT_EQ(Percent(), std::nullopt);
  // The 45 ticks of duration are rounded up to 2 seconds.
  EXPECT_EQ(Seconds(), "2");

  skill.Set(0.f, Skill::ActivatedType::None, 0.f, 60.f);
  skill.Set(0.f, Skill::ActivatedType::None, 0.f, 60.f, 240, true);
  Update(&skill);
  // 60 of 240 ticks remain, so 180 * 100 / 240 = 75, independent of the skill's own 200.
  EXPECT_EQ(Percent(), "75") << "the over-charge phase counts its own cool time";

  // A ratio meter takes no redeploy wait.
  meter->SetSkillCountNumber(90);
  EXPECT_EQ(Seconds(), std::nullopt);
}

TEST_F(SkillMeterTest, AMeterWithoutSkillShowsNothingAndTellsTheActiveChangeOnlyOnChange) {
  meter->Setup(false, SkillMeter::MeterType::Ratio);
  Update(nullptr);
  EXPECT_EQ(Percent(), std::nullopt);
  EXPECT_EQ(Seconds(), std::nullopt);
  EXPECT_EQ(meter->m_skillMeter->fillAmount(), 0.f);
  // The meter starts out as not usable, so a first update without a skill is no change.
  EXPECT_TRUE(active.empty());

  TimedSkill skill(90);
  skill.Set(0.f);
  Update(&skill);
  Update(&skill);
  // A new wait puts the ready skill back to charging, the second and last change.
  skill.Set(10.f);
  Update(&skill);
  EXPECT_EQ(active, (std::vector<bool>{true, false}));
  // Four updates give four usable calls, against two calls for the changes.
  EXPECT_EQ(usable, (std::vector<bool>{false, true, true, false}));
}

// The over-charge wait of 10 leads into the charging branch although both cool times are 0; the
// number and the fill must then read as full without a division.
TEST_F(SkillMeterTest, ACoolTimeOfZeroWhileWaitingCountsAsCharged) {
  meter->Setup(false, SkillMeter::MeterType::Ratio);
  TimedSkill skill(0);
  skill.Set(0.f, Skill::ActivatedType::None, 0.f, 10.f, 0, true);
  Update(&skill);
  EXPECT_EQ(Percent(), "100");
  EXPECT_EQ(meter->m_overChargeMeter->fillAmount(), 1.f);
}

}  // namespace
