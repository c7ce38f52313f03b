#pragma once

#include <cstdint>

#include "foundation/widgets/timeline/cTimelineGeneralMarker.h"

// Plays a sound effect when a timeline passes it; se 0 plays nothing.
class cTimelinePlaySeMarker : public cTimelineGeneralMarker {
 public:
  static constexpr const char* TypeName = "cTimelinePlaySeMarker";

  explicit cTimelinePlaySeMarker(std::int32_t seId = 0) : se(seId) {}
  void Action(cTimelineGeneralMarkerReceiver& receiver) override;

  std::int32_t se = 0;
};

void RegisterTimelinePlaySeMarker();
