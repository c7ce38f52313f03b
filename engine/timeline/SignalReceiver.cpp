/*
 * Keeps callbacks under signal names and runs those whose name matches an incoming marker of type
 * "signal".
 */
#include "engine/timeline/SignalReceiver.h"
#include "engine/timeline/TimelineAsset.h"

namespace engine {

Action<>& SignalReceiver::Reaction(std::string_view signal) {
  auto it = reactions_.find(signal);
  // Map nodes do not move, so the returned reference survives later insertions until its own
  // reaction is removed.
  if (it == reactions_.end()) it = reactions_.emplace(std::string(signal), Action<>()).first;
  return it->second;
}

bool SignalReceiver::HasReaction(std::string_view signal) const { return reactions_.find(signal) != reactions_.end(); }

bool SignalReceiver::RemoveReaction(std::string_view signal) {
  auto it = reactions_.find(signal);
  if (it == reactions_.end()) return false;
  reactions_.erase(it);
  return true;
}

void SignalReceiver::OnNotify(PlayableDirector&, const TimelineMarker& marker) {
  if (marker.type != "signal" || !isActiveAndEnabled()) return;
  auto it = reactions_.find(marker.name);
  if (it == reactions_.end()) return;
  // A callback may remove this reaction: invoke a copy.
  Action<> reaction = it->second;
  // No member may be read after this call, since a callback can destroy the receiver.
  reaction.Invoke();
}

}  // namespace engine
