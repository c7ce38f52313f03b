#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/timeline/Playable.h"

namespace engine {

// Maps signal names to callbacks; a signal marker reaching it runs the callbacks of its name.
class SignalReceiver : public Cloneable<SignalReceiver>, public INotificationReceiver {
 public:
  // The callbacks of a signal (made on first use).
  Action<>& Reaction(std::string_view signal);
  bool HasReaction(std::string_view signal) const;
  bool RemoveReaction(std::string_view signal);

  void OnNotify(PlayableDirector& origin, const TimelineMarker& marker) override;

 private:
  std::map<std::string, Action<>, std::less<>> reactions_;
};

}  // namespace engine
