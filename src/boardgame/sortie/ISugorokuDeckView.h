#pragma once

#include <memory>

#include "engine/core/Component.h"

struct cDeckViewStateData;
class cSugorokuContext;

// The deck view a board-game sortie hosts: the run's deck, edited in place in the run context.
class ISugorokuDeckView : public engine::Behaviour {
 public:
  virtual void Setup(std::shared_ptr<cDeckViewStateData> stateData, std::shared_ptr<cSugorokuContext> context) = 0;
  virtual void OnStartOpenPage() = 0;
  virtual void OnInfrontPage() = 0;
};
