/*
 * Turns timeline JSON into an immutable asset in one pass, checking each value as it is read.
 * Parse walks tracks, then each track's clips and markers, and the first problem ends it with null
 * and a message that names the place, such as "tracks[0].clips[2]". Along the way it tracks the
 * latest clip end or marker time, which becomes the duration when none is given.
 */
#include "engine/timeline/TimelineAsset.h"

#include <algorithm>

#include "engine/anim/JsonRead.h"
#include "engine/json/Json.h"

namespace engine {

using namespace media_json;

const TimelineTrack* TimelineAsset::FindTrack(std::string_view name) const {
  for (const auto& t : tracks_)
    if (t.name == name) return &t;
  return nullptr;
}

std::shared_ptr<const TimelineAsset> TimelineAsset::Parse(std::string_view jsonText, std::string* error) {
  if (error) error->clear();
  std::string local;
  // Callers may pass null for the error; the local string then gives the helpers somewhere to
  // write.
  std::string* err = error ? error : &local;
  auto parsed = json::Parse(jsonText);
  if (!parsed.ok()) return Fail(err, "timeline", parsed.error), nullptr;
  const Json& root = *parsed.value;
  if (!root.is_object()) return Fail(err, "timeline", "must be an object"), nullptr;
  auto a = std::make_shared<TimelineAsset>();
  // The negative start value means "not given"; the check below uses contains to tell that apart
  // from an authored negative, which is refused.
  double duration = -1.0;
  if (!String(root, "name", a->name_, err, "timeline") || !Double(root, "duration", duration, err, "timeline"))
    return nullptr;
  if (root.contains("duration") && duration < 0.0) return Fail(err, "timeline", "'duration' must not be negative"), nullptr;
  double latest = 0.0;

  const Json* tracks = nullptr;
  if (!Array(root, "tracks", tracks, err, "timeline")) return nullptr;
  if (tracks) {
    for (std::size_t ti = 0; ti < tracks->size(); ++ti) {
      const Json& t = (*tracks)[ti];
      const std::string tpath = "tracks[" + std::to_string(ti) + "]";
      if (!t.is_object()) return Fail(err, tpath, "must be an object"), nullptr;
      TimelineTrack track;
      if (!String(t, "name", track.name, err, tpath) || !String(t, "type", track.type, err, tpath)) return nullptr;
      if (track.type.empty()) return Fail(err, tpath, "needs a type"), nullptr;
      const Json* clips = nullptr;
      if (!Array(t, "clips", clips, err, tpath)) return nullptr;
      if (clips) {
        for (std::size_t ci = 0; ci < clips->size(); ++ci) {
          const Json& c = (*clips)[ci];
          const std::string cpath = tpath + ".clips[" + std::to_string(ci) + "]";
          if (!c.is_object()) return Fail(err, cpath, "must be an object"), nullptr;
          TimelineClip clip;
          if (!String(c, "name", clip.name, err, cpath) || !String(c, "type", clip.type, err, cpath) ||
              !Double(c, "start", clip.start, err, cpath) || !Double(c, "duration", clip.duration, err, cpath))
            return nullptr;
          if (clip.start < 0.0 || clip.duration < 0.0)
            return Fail(err, cpath, "'start' and 'duration' must not be negative"), nullptr;
          // Absent or null values leave the default empty object, so behaviours can look up keys
          // without checking for null first.
          if (auto v = c.find("values"); v != c.end() && !v->is_null()) {
            if (!v->is_object()) return Fail(err, cpath, "'values' must be an object"), nullptr;
            clip.values = *v;
          }
          latest = std::max(latest, clip.end());
          track.clips.push_back(std::move(clip));
        }
        // The stable sort keeps clips with equal starts in their authored order.
        std::stable_sort(track.clips.begin(), track.clips.end(),
                         [](const TimelineClip& x, const TimelineClip& y) { return x.start < y.start; });
      }
      const Json* markers = nullptr;
      if (!Array(t, "markers", markers, err, tpath)) return nullptr;
      if (markers) {
        for (std::size_t mi = 0; mi < markers->size(); ++mi) {
          const Json& m = (*markers)[mi];
          const std::string mpath = tpath + ".markers[" + std::to_string(mi) + "]";
          if (!m.is_object()) return Fail(err, mpath, "must be an object"), nullptr;
          TimelineMarker marker;
          if (!Double(m, "time", marker.time, err, mpath) || !String(m, "type", marker.type, err, mpath) ||
              !String(m, "name", marker.name, err, mpath))
            return nullptr;
          if (marker.time < 0.0) return Fail(err, mpath, "'time' must not be negative"), nullptr;
          if (auto v = m.find("values"); v != m.end() && !v->is_null()) {
            if (!v->is_object()) return Fail(err, mpath, "'values' must be an object"), nullptr;
            marker.values = *v;
          }
          // Markers extend the default duration too: a marker at 2.5 beats a clip ending at 2.
          latest = std::max(latest, marker.time);
          track.markers.push_back(std::move(marker));
        }
        std::stable_sort(track.markers.begin(), track.markers.end(),
                         [](const TimelineMarker& x, const TimelineMarker& y) { return x.time < y.time; });
      }
      a->tracks_.push_back(std::move(track));
    }
  }
  // A given duration wins even when it is 0 or shorter than the content; clips and markers past it
  // are kept in the asset.
  a->duration_ = duration >= 0.0 ? duration : latest;
  return a;
}

}  // namespace engine
