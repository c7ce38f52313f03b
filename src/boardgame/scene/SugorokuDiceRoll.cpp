/*
 * Turns a die model so that the thrown number ends face up, and runs the throw's animation on top.
 * Play looks up the number's rotation, adds a random quarter spin and a random animation's offset,
 * sets the model and starts the animator; IsPlaying and SetPause then read and steer that
 * animator. Angles are combined as quaternions, since the Euler angles of successive turns can't
 * simply be added.
 */
#include "boardgame/scene/SugorokuDiceRoll.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Debug.h"
#include "engine/random/Random.h"

namespace {

struct DiceRollQuat {
  float w = 1.f, x = 0.f, y = 0.f, z = 0.f;
};

// The product a × b applies b first, then a; swapping the arguments gives another rotation.
DiceRollQuat DiceRollMultiply(const DiceRollQuat& a, const DiceRollQuat& b) {
  return {a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z, a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
          a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x, a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w};
}

// The axis must have unit length. Dividing by 360 converts to radians and halves at once: 90
// degrees about x gives w and x of about 0.707.
DiceRollQuat DiceRollAxis(float degrees, float ax, float ay, float az) {
  const float half = degrees * std::numbers::pi_v<float> / 360.f;
  const float s = std::sin(half);
  return {std::cos(half), ax * s, ay * s, az * s};
}

// Rotates about z, then x, then y (the model's Euler convention).
DiceRollQuat DiceRollFromEuler(engine::Vector3 e) {
  return DiceRollMultiply(DiceRollMultiply(DiceRollAxis(e.y, 0, 1, 0), DiceRollAxis(e.x, 1, 0, 0)),
                          DiceRollAxis(e.z, 0, 0, 1));
}

float DiceRollDegrees(float radians) {
  float d = radians * 180.f / std::numbers::pi_v<float>;
  // -90 becomes 270. A tiny negative angle can round to exactly 360 after the addition, which the
  // next check turns into 0.
  if (d < 0.f) d += 360.f;
  if (d >= 360.f) d -= 360.f;
  return d;
}

engine::Vector3 DiceRollToEuler(const DiceRollQuat& q) {
  // Rounding can push the sine just past 1, where asin would give NaN.
  const float sinX = std::clamp(2.f * (q.w * q.x - q.y * q.z), -1.f, 1.f);
  const float x = std::asin(sinX);
  float y = 0.f;
  float z = 0.f;
  // The limit is reached within about 0.8 degrees of x = ±90. There {0, 90, 0} combined with {-90,
  // 0, 30} comes out as {270, 120, 0}.
  if (std::abs(sinX) < 0.9999f) {
    y = std::atan2(2.f * (q.w * q.y + q.x * q.z), 1.f - 2.f * (q.x * q.x + q.y * q.y));
    z = std::atan2(2.f * (q.w * q.z + q.x * q.y), 1.f - 2.f * (q.x * q.x + q.z * q.z));
  } else {
    // Gimbal lock: the turn about z folds into y.
    y = std::atan2(-2.f * (q.x * q.z - q.w * q.y), 1.f - 2.f * (q.y * q.y + q.z * q.z));
  }
  return {DiceRollDegrees(x), DiceRollDegrees(y), DiceRollDegrees(z)};
}

}  // namespace

engine::Vector3 SugorokuDiceRoll::CombineEuler(engine::Vector3 a, engine::Vector3 b) {
  return DiceRollToEuler(DiceRollMultiply(DiceRollFromEuler(a), DiceRollFromEuler(b)));
}

std::optional<SugorokuDiceRoll::RotationSetting> SugorokuDiceRoll::GetRotationSetting(int number) const {
  for (const auto& setting : m_rotationSettings) {
    if (setting.Number == number) return setting;
  }
  return std::nullopt;
}

bool SugorokuDiceRoll::Play(int number) {
  const std::optional<RotationSetting> rotation = GetRotationSetting(number);
  if (!rotation.has_value() || m_playAnimationSettings.empty()) {
    // The server's rolls are 1 to 6; anything else is a fault of the answer or the template.
    engine::Debug::LogError("SugorokuDiceRoll: no throw for the number " + std::to_string(number));
    return false;
  }
  m_isHide = false;
  m_number = number;
  const int last = static_cast<int>(m_playAnimationSettings.size()) - 1;
  const AnimationSetting& setting = m_playAnimationSettings[static_cast<size_t>(engine::Random::Range(0, last + 1))];
  const int quarter = engine::Random::Range(0, 4);
  if (m_modelTransform != nullptr) {
    // The face's own turn comes first, so the spin about the vertical axis (0, 90, 180 or 270
    // degrees) can't change which face is up.
    const engine::Vector3 spun = CombineEuler({0.f, 90.f * static_cast<float>(quarter), 0.f}, rotation->Rotation);
    m_modelTransform->SetLocalEulerAngles(CombineEuler(setting.RotationOffset, spun));
  }
  m_onPlay.Invoke();
  if (m_animator != nullptr) {
    m_animator->Play(setting.Name, 0, 0.f);
    m_animator->Advance(0.f);
  }
  return true;
}

bool SugorokuDiceRoll::IsPlaying() const {
  if (m_animator == nullptr || !m_animator->enabled()) return false;
  // A paused throw still counts as playing, as its time stays below 1.
  return m_animator->GetCurrentAnimatorStateInfo(0).normalizedTime < 1.f;
}

void SugorokuDiceRoll::SetPause(bool isPause) {
  if (m_animator != nullptr) m_animator->SetSpeed(isPause ? 0.f : 1.f);
}

void SugorokuDiceRoll::Hide() {
  // Repeated calls raise m_onHide once until the next Play.
  if (m_isHide) return;
  m_isHide = true;
  m_onHide.Invoke();
}

void SugorokuDiceRoll::SetNumber(int number) {
  // A number just thrown keeps its spin and offset; m_number isn't changed here.
  if (number == m_number) return;
  const std::optional<RotationSetting> rotation = GetRotationSetting(number);
  if (rotation.has_value() && m_modelTransform != nullptr) m_modelTransform->SetLocalEulerAngles(rotation->Rotation);
}

void SugorokuDiceRoll::OnCloned(const engine::CloneMap& map) {
  m_modelTransform = map(m_modelTransform);
  m_animator = map(m_animator);
  m_onPlay = m_onPlay.Redirected(map);
  m_onHide = m_onHide.Redirected(map);
}
