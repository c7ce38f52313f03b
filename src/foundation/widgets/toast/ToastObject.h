#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/ui/Text.h"

// A short message over the screen that plays its timeline and destroys itself when the timeline
// stops.
class ToastObject : public engine::Cloneable<ToastObject> {
 public:
  void Setup(const std::string& text);
  void Cancel();
  bool IsStopped() const;
  void SetAnimetionSpeed(float speed);
  void OnStop(engine::PlayableDirector& directer);

  engine::Ref<engine::Text> m_text;
  engine::Ref<engine::PlayableDirector> m_animation;
  float m_animationSpeed = 1.f;

 protected:
  void Awake() override;
  void Start() override;
  virtual void OnStart();
  // Plays the timeline; OnStop runs when it stops.
  void PlayWithStop();
};

// A replayable toast that a screen keeps in its own template and shows again for every message,
// restarting the animation each time.
class ToastFastObject : public engine::Cloneable<ToastFastObject, ToastObject> {
 public:
  void Init();
  void PlayToast(const std::string& message);
  void RePlay();
  // Hides the toast when its timeline stops.
  void AddStopEvent(engine::PlayableDirector& director);

  bool m_NotAutoDestroy = false;

 protected:
  void OnStart() override;
};
