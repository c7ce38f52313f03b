#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"

// The parts set of an icon that the icon-fade track cycles: the parts whose status is on are
// shown one after another, each faded in and out.
class IconFadeBase : public engine::Behaviour {
 public:
  // One part: its canvas group is what fades and is shown or hidden.
  class IconObjectFadeBase : public engine::Behaviour {
   public:
    engine::Ref<engine::CanvasGroup> m_base;
    bool m_status = false;
    const engine::Ref<engine::CanvasGroup>& Obj() const { return m_base; }
    bool Status() const { return m_status; }
  };

  int m_loopNum = 0;
  int m_loopMax = 1;

  virtual int GetObjects() const { return 0; }
  virtual const std::vector<engine::Ref<IconObjectFadeBase>>& GetFadeObjects() const;
  virtual bool IsFade() const { return true; }

  // The fade steps the track's behaviour hands on through the controller.
  void OnGraphStart();
  void ProcessFrame(float progress, float startAlpha, float endAlpha);
  void OnClipEnd(float endAlpha);

 private:
  void ShowOnly(std::size_t index, float alpha) const;
};

// Holds the parts sets of the icons a screen shows and passes them the fade track's steps.
class cTimelineIconPartsFadeController : public engine::Behaviour {
 public:
  // Null and already registered sets are ignored, so each clip end advances a set once.
  void Regist(engine::Ref<IconFadeBase> fadeBase);
  const std::vector<engine::Ref<IconFadeBase>>& FadeBaseList() const { return m_fadeBaseList; }

  void OnGraphStart();
  void ProcessFrame(float progress, float startAlpha, float endAlpha);
  void OnClipEnd(float endAlpha);

 private:
  std::vector<engine::Ref<IconFadeBase>> m_fadeBaseList;
};
