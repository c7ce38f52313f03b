/*
 * Keeps a table from marker type to factory and, when a receiver is notified of a marker, makes a
 * short-lived object from it and runs its action on that receiver. A marker whose type has no
 * factory is ignored.
 */
#include "foundation/widgets/timeline/cTimelineGeneralMarker.h"

#include <map>

#include "engine/core/StaticReset.h"
#include "engine/timeline/TimelineAsset.h"

namespace {

using Kinds = std::map<std::string, cTimelineGeneralMarker::Factory, std::less<>>;
Kinds& MarkerKinds() { return engine::ResettableStatic<Kinds>(); }

}  // namespace

void cTimelineGeneralMarker::RegisterKind(std::string typeName, Factory factory) {
  MarkerKinds()[std::move(typeName)] = std::move(factory);
}

std::unique_ptr<cTimelineGeneralMarker> cTimelineGeneralMarker::Create(const engine::TimelineMarker& marker) {
  auto it = MarkerKinds().find(marker.type);
  // An empty factory counts as unregistered, because calling an empty std::function would throw.
  if (it == MarkerKinds().end() || !it->second) return nullptr;
  return it->second(marker);
}

void cTimelineGeneralMarkerReceiver::OnNotify(engine::PlayableDirector&, const engine::TimelineMarker& marker) {
  if (auto general = cTimelineGeneralMarker::Create(marker)) general->Action(*this);
}
