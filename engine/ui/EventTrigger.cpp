#include "engine/ui/EventTrigger.h"

namespace engine {

UIEvent<PointerEventData&>::Id EventTrigger::AddListener(EventTriggerType type, std::function<void(PointerEventData&)> fn) {
  for (auto& e : triggers_)
    if (e.eventID == type) return e.callback.AddListener(std::move(fn));
  triggers_.push_back({type, {}});
  return triggers_.back().callback.AddListener(std::move(fn));
}

void EventTrigger::Run(EventTriggerType type, PointerEventData& e) {
  // By index: a callback may add entries, or destroy this trigger.
  const Ref<EventTrigger> self(this);
  for (std::size_t i = 0; self && i < triggers_.size(); ++i)
    if (triggers_[i].eventID == type) triggers_[i].callback.Invoke(e);
}

}  // namespace engine
