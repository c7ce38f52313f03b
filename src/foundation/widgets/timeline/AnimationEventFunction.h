#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Component.h"

// Turns keyed events of an animation into calls: clips call CallEvent with a key at their event
// frames, code attaches one callback per key beside the template's handlers.
class AnimationEventFunction : public engine::Cloneable<AnimationEventFunction> {
 public:
  class AnimationEvent {
   public:
    explicit AnimationEvent(std::string key) : m_eventKey(std::move(key)) {}
    const std::string& EventKey() const { return m_eventKey; }
    engine::Action<>& EventAction() { return m_action; }
    // Replaces the code-added handler; the template's handlers stay.
    void SetEventAction(std::function<void()> action);
    // A handler from the screen template.
    void AddTemplateHandler(std::function<void()> handler) { m_action.Add(std::move(handler)); }

   private:
    std::string m_eventKey;
    engine::Action<> m_action;
    std::vector<engine::Action<>::Id> m_codeHandlers;
  };

  void CallEvent(const std::string& key);
  void AddActionEvent(const std::string& key, std::function<void()> callback);
  std::vector<AnimationEvent>& AnimationEvents() { return m_animationEvents; }

 private:
  std::vector<AnimationEvent> m_animationEvents;
};
