#pragma once

#include <memory>

#include "engine/tasks/Wait.h"

// What WaitForAnimation reads of an animated object's state machine: per layer, the full-path
// hash of the current state and how far it has played (1 = once through). A small interface
// until the engine's animator is available; the animator's adapter implements it.
class cAnimatorStateSource {
 public:
  virtual ~cAnimatorStateSource() = default;
  virtual int CurrentStateHash(int layerNo) const = 0;
  virtual float CurrentNormalizedTime(int layerNo) const = 0;
};

// Waits while the layer still plays the state that was current when the wait was made and has
// not played it once through. A missing animator ends the wait.
class WaitForAnimation : public engine::CustomYieldInstruction {
 public:
  WaitForAnimation(std::shared_ptr<const cAnimatorStateSource> animator, int layerNo);
  void Init(std::shared_ptr<const cAnimatorStateSource> animator, int layerNo, int hash);

  bool keepWaiting() override;

 private:
  std::shared_ptr<const cAnimatorStateSource> m_animator;
  int m_layerNo = 0;
  int m_lastStateHash = 0;
};
