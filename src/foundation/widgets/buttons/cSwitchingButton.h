#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

// A cycling button: shows one of its targets and moves to the next on every press. Owners read
// Counter.
class cSwitchingButton : public engine::Cloneable<cSwitchingButton> {
 public:
  void Setup(int startId);
  int Counter() const { return m_counter; }
  void SetCounter(int c) { m_counter = c; }
  int TargetMax() const { return static_cast<int>(m_targets.size()); }
  void OnPressed();
  void ActiveSwitchingTarget(int targetId);
  // (self + value + max) mod max; 0 when there is nothing to cycle through.
  static int Repeat(int self, int value, int max);

  engine::Ref<engine::Button> m_button;
  std::vector<engine::Ref<engine::GameObject>> m_targets;
  int m_startId = 0;

 protected:
  void Start() override;

 private:
  int m_counter = -1;
};
