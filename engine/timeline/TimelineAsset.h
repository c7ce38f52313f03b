#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Json.h"

namespace engine {

struct TimelineClip {
  std::string name;
  std::string type;  // the clip's registered behaviour type; empty for built-in tracks
  double start = 0.0;
  double duration = 0.0;
  json::Json values = json::Json::object();  // authored values, read by the behaviour
  double end() const { return start + duration; }
};

// A point on a track: a signal by name, or a marker of a named type with its values.
struct TimelineMarker {
  double time = 0.0;
  std::string type = "signal";
  std::string name;  // the signal's name
  json::Json values = json::Json::object();
};

struct TimelineTrack {
  std::string name;
  // "activation", "animation", "signal", or a registered custom track type.
  std::string type;
  std::vector<TimelineClip> clips;      // by start time
  std::vector<TimelineMarker> markers;  // by time
};

// Tracks with clips and markers over a duration. Shared, read only.
class TimelineAsset {
 public:
  // None with a reason in error when the text is not a valid timeline.
  static std::shared_ptr<const TimelineAsset> Parse(std::string_view jsonText, std::string* error);

  const std::string& name() const { return name_; }
  // The given duration, or the latest clip end or marker.
  double duration() const { return duration_; }
  const std::vector<TimelineTrack>& tracks() const { return tracks_; }
  // The first track with that name, or none.
  const TimelineTrack* FindTrack(std::string_view name) const;

 private:
  std::string name_;
  double duration_ = 0.0;
  std::vector<TimelineTrack> tracks_;
};

}  // namespace engine
