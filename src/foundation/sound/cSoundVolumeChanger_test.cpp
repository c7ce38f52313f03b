/*
 * Builds the volume widget from real slider, button and toggle components and checks the shared
 * setting, the slider position and the number of update calls together. The slider runs from 0 to
 * 10 in whole steps, which with the widget's default m_rate of 0.1 stands for rates from 0 to 1.
 */
#include "foundation/sound/cSoundVolumeChanger.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/testing/World.h"

namespace {

class cSoundVolumeChangerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto root = engine::GameObject::Create("Volume");
    changer = root->AddComponent<cSoundVolumeChanger>();
    slider = engine::GameObject::Create("Slider")->AddComponent<engine::Slider>();
    slider->SetMinValue(0.f);
    slider->SetMaxValue(10.f);
    slider->SetWholeNumbers(true);
    auto muteObject = engine::GameObject::Create("Mute");
    auto muteButton = muteObject->AddComponent<engine::Button>();
    mute = muteObject->AddComponent<cToggleButtonBase>();
    mute->SetButton(muteButton);
    minus = engine::GameObject::Create("Minus")->AddComponent<engine::Button>();
    plus = engine::GameObject::Create("Plus")->AddComponent<engine::Button>();
    changer->m_slider = slider;
    changer->m_muteButton = mute;
    changer->m_minusButton = minus;
    changer->m_plusButton = plus;
    // The controls must be assigned before this step, because Start skips those that are null and
    // does not look again.
    world.Step(1);  // Start wires the toggle and the slider
  }

  // A fresh setting is shared with the widget each time. The counter is cleared after Setup, so
  // the tests count only what their own actions cause.
  void SetupWith(bool muted, float rate) {
    setting = std::make_shared<cSoundVolumeSaveData>();
    setting->mute = muted;
    setting->volume_rate = rate;
    changer->Setup(setting, [this](const cSoundVolumeSaveData&) { ++updates; });
    updates = 0;
  }

  engine::testing::World world;
  engine::Ref<cSoundVolumeChanger> changer;
  engine::Ref<engine::Slider> slider;
  engine::Ref<cToggleButtonBase> mute;
  engine::Ref<engine::Button> minus;
  engine::Ref<engine::Button> plus;
  std::shared_ptr<cSoundVolumeSaveData> setting;
  int updates = 0;
};

TEST_F(cSoundVolumeChangerTest, PlusFromFiveGivesPointSixAndOneUpdate) {
  SetupWith(false, 0.5f);
  EXPECT_FLOAT_EQ(slider->value(), 5.f);
  // The rate goes from 0.5 to 0.6 and the slider from 5 to 6. The slider's event writes 0.6 back
  // and makes the single update; the button itself makes none.
  changer->OnPlusButton();
  EXPECT_FLOAT_EQ(setting->volume_rate, 0.6f);
  EXPECT_FLOAT_EQ(slider->value(), 6.f);
  EXPECT_EQ(updates, 1);
}

TEST_F(cSoundVolumeChangerTest, ButtonsStopAtTheSliderEnds) {
  SetupWith(false, 1.0f);
  // 1.0 + 0.1 is cut back to 1.0, so the slider stays at 10 and no event follows.
  changer->OnPlusButton();
  EXPECT_FLOAT_EQ(setting->volume_rate, 1.0f);
  EXPECT_EQ(updates, 0) << "a change that leaves the slider where it was raises nothing";
  SetupWith(false, 0.0f);
  // The lower end works alike: 0 - 0.1 is raised back to 0.
  changer->OnMinusButton();
  EXPECT_FLOAT_EQ(setting->volume_rate, 0.0f);
}

TEST_F(cSoundVolumeChangerTest, MutingLocksTheControlsAndKeepsTheRate) {
  SetupWith(false, 0.7f);
  mute->OnPressed();  // the toggle's press reaches the widget
  EXPECT_TRUE(setting->mute);
  EXPECT_FLOAT_EQ(slider->value(), 0.f);
  EXPECT_FALSE(slider->interactable());
  EXPECT_FALSE(minus->interactable());
  EXPECT_FALSE(plus->interactable());
  // The slider's move to 0 must not reach the stored rate, since unmuting takes the old position
  // from it.
  EXPECT_FLOAT_EQ(setting->volume_rate, 0.7f);
  EXPECT_EQ(updates, 1) << "the slider's move to 0 still tells the caller";
  changer->OnPlusButton();
  EXPECT_FLOAT_EQ(setting->volume_rate, 0.7f) << "ignored while muted";

  mute->OnPressed();
  EXPECT_FALSE(setting->mute);
  // 0.7 / 0.1 puts the slider back at 7 without any rate having been saved aside.
  EXPECT_FLOAT_EQ(slider->value(), 7.f);
  EXPECT_TRUE(plus->interactable());
}

TEST_F(cSoundVolumeChangerTest, SetupOfAMutedSettingStartsLocked) {
  SetupWith(true, 0.3f);
  EXPECT_TRUE(mute->ButtonState());
  EXPECT_FLOAT_EQ(slider->value(), 0.f);
  // While muted the value reads 0, although the setting still holds 0.3.
  EXPECT_FLOAT_EQ(changer->GetSliderValue(), 0.f);
  EXPECT_FALSE(slider->interactable());
}

}  // namespace
