#pragma once

#include <functional>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// A UI picture as a draw object: its graphics' colour fades from a start colour towards an end
// colour over a number of frames, then back, a number of times (without end when negative).
// The title's blinking start text uses it; the battle's own draw objects are not this class.
class ImageDrawObject : public engine::Behaviour {
 public:
  // Wraps the object (adding the component once); none for none.
  static engine::Ref<ImageDrawObject> Create(engine::Ref<engine::GameObject> baseObject);

  // A leg of interval frames (at least 1) each way; repeat counts there-and-back rounds.
  void StartFade(engine::Color startColor, engine::Color endColor, int interval, int repeat,
                 std::function<void()> fadeFinishCall = nullptr);
  // One leg from startColor to endColor over interval frames (at least 1), ending there.
  void StartFadeOnce(engine::Color startColor, engine::Color endColor, int interval);
  void StopFade() { m_fading = false; }
  bool IsFading() const { return m_fading; }
  engine::Color CurrentColor() const { return m_color; }

 protected:
  void Update() override;

 private:
  void Apply(engine::Color color);

  engine::Color m_start;
  engine::Color m_end;
  engine::Color m_color = engine::Color::white();
  int m_interval = 1;
  int m_repeat = 0;
  int m_step = 0;
  int m_rounds = 0;
  bool m_fading = false;
  bool m_oneWay = false;
  std::function<void()> m_fadeFinishCall;
};
