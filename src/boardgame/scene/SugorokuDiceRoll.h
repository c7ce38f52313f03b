#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/TemplateEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

// The main view's dice: a throw that ends showing the number the server rolled. The number is
// never chosen here.
class SugorokuDiceRoll : public engine::Cloneable<SugorokuDiceRoll> {
 public:
  struct AnimationSetting {
    std::string Name;
    engine::Vector3 RotationOffset;
  };
  struct RotationSetting {
    int Number = 0;
    engine::Vector3 Rotation;
  };

  engine::Ref<engine::Transform> m_modelTransform;
  engine::Ref<engine::Animator> m_animator;
  std::vector<AnimationSetting> m_playAnimationSettings;
  std::vector<RotationSetting> m_rotationSettings;
  engine::TemplateEvent m_onPlay;
  engine::TemplateEvent m_onHide;

  // false (logged, nothing played) for a number without a rotation setting.
  bool Play(int number);
  bool IsPlaying() const;
  void SetPause(bool isPause);
  void Setup() { Hide(); }
  void Hide();
  void SetNumber(int number);
  std::optional<RotationSetting> GetRotationSetting(int number) const;
  bool IsHide() const { return m_isHide; }
  int Number() const { return m_number; }

  // Euler angles (degrees, z then x then y) of a then b applied as one rotation a × b.
  static engine::Vector3 CombineEuler(engine::Vector3 a, engine::Vector3 b);

  void OnCloned(const engine::CloneMap& map) override;

 private:
  int m_number = 0;
  bool m_isHide = false;
};
