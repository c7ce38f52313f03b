#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"

// The icon-fade track of the battle HUD reduced to what icon boards hand it. Stands in until the
// battle HUD's timeline fade track is built.

// One entry the fade track shows, hides and fades: its canvas group and whether it is shown.
class IconFadeTarget : public engine::Behaviour {
 public:
  engine::Ref<engine::CanvasGroup> m_base;
  bool m_status = false;
};

// A board whose shown entries the fade track cycles through.
class IconFadeBase : public engine::Behaviour {
 public:
  int m_loopNum = 0;
  int m_loopMax = 0;

  virtual int GetObjects() const = 0;
  virtual const std::vector<engine::Ref<IconFadeTarget>>& GetFadeObjects() const = 0;
  virtual bool IsFade() const = 0;
};

// The fade controller handed to icon cells: keeps the boards it was given, each once.
class cTimelineIconPartsFadeController {
 public:
  void Regist(engine::Ref<IconFadeBase> fadeBase) {
    if (fadeBase == nullptr) return;
    for (const auto& b : m_boards) {
      if (b == fadeBase) return;
    }
    m_boards.push_back(fadeBase);
  }
  const std::vector<engine::Ref<IconFadeBase>>& Boards() const { return m_boards; }

 private:
  std::vector<engine::Ref<IconFadeBase>> m_boards;
};
