#pragma once

#include <functional>
#include <memory>

#include "battle/core/mainphase/MainPhaseFunctionData.h"
#include "battle/core/mainphase/eSimultaneousPattern.h"
#include "engine/tasks/Routine.h"

// One registered main-phase function: how it is scheduled and the routine it plays.
class RegisterMainPhaseFunction {
 public:
  using Function = std::function<engine::Routine(std::shared_ptr<MainPhaseFunctionData>)>;

  RegisterMainPhaseFunction(eSimultaneousPattern pattern, Function func) : m_pattern(pattern), m_func(std::move(func)) {}

  eSimultaneousPattern Pattern() const { return m_pattern; }
  const Function& Func() const { return m_func; }

 private:
  eSimultaneousPattern m_pattern;
  Function m_func;
};
