/*
 * Checks the dice against the sample main view's template and its animator controller, moving time
 * by hand through the test world. Expected orientations are worked out with plain sines and
 * cosines rather than the quaternions of the code under test, and mostly compared by where they
 * send vectors, because different Euler triples can mean the same rotation. The tests cover
 * combining angles, throwing, pausing, refusing a number and turning the model without a throw.
 */
#include "boardgame/scene/SugorokuDiceRoll.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "boardgame/core/SugorokuBoardTestSupport.h"
#include "boardgame/scene/SugorokuBoardTemplateTypes.h"
#include "engine/anim/AnimTemplateTypes.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/testing/SourceRoot.h"
#include "engine/testing/World.h"
#include "engine/ui/UiTemplateTypes.h"

namespace {

// Builds a fresh main view for each test and takes the dice out of it. A failed ASSERT in SetUp
// makes gtest skip the test body, so the tests use dice_ without checking it.
class SugorokuDiceRollTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::RegisterUiTemplateTypes();
    engine::RegisterAnimTemplateTypes();
    RegisterSugorokuBoardTemplateTypes();
    auto view = sugoroku_test::ParseTemplate("data/sample/assets", "UI/Sugoroku/Sugoroku_MainView.prefab");
    ASSERT_NE(view, nullptr);
    auto object = view->Instantiate(nullptr);
    dice_ = object->GetComponentInChildren<SugorokuDiceRoll>(true);
    ASSERT_NE(dice_, nullptr);
    ASSERT_NE(dice_->m_animator, nullptr);
    ASSERT_NE(dice_->m_modelTransform, nullptr);
    ASSERT_TRUE(sugoroku_test::LoadDiceController(*dice_->m_animator));
  }

  // Declared before dice_, so it is built first and destroyed last.
  engine::testing::World world_;
  engine::Ref<SugorokuDiceRoll> dice_;
};

// Where the unit vector v ends up under the Euler rotation (z, then x, then y).
engine::Vector3 SugorokuDiceRotate(engine::Vector3 euler, engine::Vector3 v) {
  const float r = 3.14159265f / 180.f;
  auto rz = [&](engine::Vector3 p) {
    const float c = std::cos(euler.z * r), s = std::sin(euler.z * r);
    return engine::Vector3{c * p.x - s * p.y, s * p.x + c * p.y, p.z};
  };
  auto rx = [&](engine::Vector3 p) {
    const float c = std::cos(euler.x * r), s = std::sin(euler.x * r);
    return engine::Vector3{p.x, c * p.y - s * p.z, s * p.y + c * p.z};
  };
  auto ry = [&](engine::Vector3 p) {
    const float c = std::cos(euler.y * r), s = std::sin(euler.y * r);
    return engine::Vector3{c * p.x + s * p.z, p.y, -s * p.x + c * p.z};
  };
  // The innermost call runs first: z, x, y, the order in which CombineEuler's angles are read.
  return ry(rx(rz(v)));
}

// Quarter turns about x sit at the Euler angles' lock, where single precision keeps ~1e-3.
void SugorokuDiceExpectNear(engine::Vector3 a, engine::Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 2e-3f);
  EXPECT_NEAR(a.y, b.y, 2e-3f);
  EXPECT_NEAR(a.z, b.z, 2e-3f);
}

TEST(SugorokuDiceRollEuler, CombiningAppliesTheSecondRotationFirst) {
  const engine::Vector3 a{0.f, 90.f, 0.f};
  const engine::Vector3 b{-90.f, 0.f, 30.f};
  const engine::Vector3 combined = SugorokuDiceRoll::CombineEuler(a, b);
  // Three axis vectors fix a rotation completely, so agreement on them means agreement on every
  // vector.
  for (engine::Vector3 v : {engine::Vector3{1, 0, 0}, engine::Vector3{0, 1, 0}, engine::Vector3{0, 0, 1}}) {
    SugorokuDiceExpectNear(SugorokuDiceRotate(combined, v), SugorokuDiceRotate(a, SugorokuDiceRotate(b, v)));
  }
}

TEST_F(SugorokuDiceRollTest, AThrowBringsTheServersFaceUpWhateverTheSpinAndPlaysUntilItsEnd) {
  const engine::Vector3 up{0.f, 1.f, 0.f};
  for (int number = 1; number <= 6; ++number) {
    SCOPED_TRACE(number);
    const auto setting = dice_->GetRotationSetting(number);
    ASSERT_TRUE(setting.has_value());
    ASSERT_TRUE(dice_->Play(number));
    EXPECT_EQ(dice_->Number(), number);
    EXPECT_FALSE(dice_->IsHide());
    EXPECT_TRUE(dice_->IsPlaying());
    // The model shows offset × quarter spin about y × the number's rotation, for one of the
    // template's offsets and one of the four spins.
    const engine::Vector3 shown = dice_->m_modelTransform->localEulerAngles();
    bool matched = false;
    for (const auto& animation : dice_->m_playAnimationSettings) {
      // Play picks its animation and spin at random, so every pair is tried, and one full match is
      // enough.
      for (int k = 0; k < 4; ++k) {
        bool all = true;
        for (engine::Vector3 v : {engine::Vector3{1, 0, 0}, engine::Vector3{0, 1, 0}, engine::Vector3{0, 0, 1}}) {
          const engine::Vector3 want = SugorokuDiceRotate(
              animation.RotationOffset,
              SugorokuDiceRotate({0.f, 90.f * static_cast<float>(k), 0.f}, SugorokuDiceRotate(setting->Rotation, v)));
          const engine::Vector3 got = SugorokuDiceRotate(shown, v);
          all = all && std::abs(want.x - got.x) < 2e-3f && std::abs(want.y - got.y) < 2e-3f &&
                std::abs(want.z - got.z) < 2e-3f;
        }
        matched = matched || all;
      }
    }
    EXPECT_TRUE(matched);
    // Thirty steps of 0.05 seconds, enough to bring the throw to its end before the next number is
    // thrown.
    world_.StepSeconds(1.5f, 0.05f);
    EXPECT_FALSE(dice_->IsPlaying());
  }
}

TEST_F(SugorokuDiceRollTest, PausingFreezesTheThrowUntilResumed) {
  ASSERT_TRUE(dice_->Play(4));
  dice_->SetPause(true);
  // Twice the time that ends an unpaused throw, so only the pause can keep it playing.
  world_.StepSeconds(3.f, 0.05f);
  EXPECT_TRUE(dice_->IsPlaying());
  dice_->SetPause(false);
  world_.StepSeconds(1.5f, 0.05f);
  EXPECT_FALSE(dice_->IsPlaying());
}

TEST_F(SugorokuDiceRollTest, ANumberWithoutARotationIsRefused) {
  ASSERT_TRUE(dice_->Play(2));
  // Play returns before it stores the number or touches the model, so the throw of 2 stays.
  EXPECT_FALSE(dice_->Play(7));
  EXPECT_TRUE(world_.HasLog(engine::LogType::Error, "no throw for the number 7"));
  EXPECT_EQ(dice_->Number(), 2) << "the refused number is not kept";
  dice_->Hide();
  EXPECT_TRUE(dice_->IsHide());
}

TEST_F(SugorokuDiceRollTest, SetNumberTurnsTheModelOnlyForAnotherNumber) {
  // No throw has happened yet, so the stored number is 0 and 5 counts as another number.
  dice_->SetNumber(5);
  SugorokuDiceExpectNear(dice_->m_modelTransform->localEulerAngles(), {90.f, 0.f, 0.f});
  ASSERT_TRUE(dice_->Play(3));
  const engine::Vector3 thrown = dice_->m_modelTransform->localEulerAngles();
  // The model holds offset, spin and face combined; turning it to the bare face rotation here
  // would make the thrown die jump.
  dice_->SetNumber(3);
  SugorokuDiceExpectNear(dice_->m_modelTransform->localEulerAngles(), thrown);
}

}  // namespace
