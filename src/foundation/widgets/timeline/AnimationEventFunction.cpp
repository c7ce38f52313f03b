#include "foundation/widgets/timeline/AnimationEventFunction.h"

void AnimationEventFunction::AnimationEvent::SetEventAction(std::function<void()> action) {
  for (auto id : m_codeHandlers) m_action.Remove(id);
  m_codeHandlers.clear();
  m_codeHandlers.push_back(m_action.Add([action = std::move(action)] {
    if (action) action();
  }));
}

void AnimationEventFunction::CallEvent(const std::string& key) {
  for (auto& e : m_animationEvents) {
    if (e.EventKey() != key) continue;
    // A handler may add keys (the list moves) or replace this one: the call runs on a copy.
    engine::Action<> action = e.EventAction();
    action.Invoke();
    return;
  }
}

void AnimationEventFunction::AddActionEvent(const std::string& key, std::function<void()> callback) {
  for (auto& e : m_animationEvents) {
    if (e.EventKey() != key) continue;
    e.SetEventAction(std::move(callback));
    return;
  }
  m_animationEvents.emplace_back(key);
  m_animationEvents.back().SetEventAction(std::move(callback));
}
