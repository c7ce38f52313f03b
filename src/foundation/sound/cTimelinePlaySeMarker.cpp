/*
 * Registers a timeline marker kind that reads a sound number from the marker's values and plays it
 * through the sound manager.
 */
#include "foundation/sound/cTimelinePlaySeMarker.h"

#include <memory>

#include "engine/core/Debug.h"
#include "engine/timeline/TimelineAsset.h"
#include "foundation/sound/SoundManager.h"

void cTimelinePlaySeMarker::Action(cTimelineGeneralMarkerReceiver&) {
  if (se == 0) return;
  if (auto sound = SoundManager::Instance()) sound->PlaySe(se);
}

void RegisterTimelinePlaySeMarker() {
  cTimelineGeneralMarker::RegisterKind(cTimelinePlaySeMarker::TypeName, [](const engine::TimelineMarker& marker) {
    std::int32_t se = 0;
    auto it = marker.values.find("se");
    // A missing se quietly stays 0, while one of the wrong type is logged. Both still create a
    // marker, whose Action then does nothing.
    if (it != marker.values.end()) {
      if (it->is_number_integer()) {
        se = it->get<std::int32_t>();
      } else {
        engine::Debug::LogError("sound marker without a whole-number se; it plays nothing");
      }
    }
    return std::make_unique<cTimelinePlaySeMarker>(se);
  });
}
