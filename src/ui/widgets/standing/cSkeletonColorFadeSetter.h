#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/timeline/Playable.h"

// The colour fade of a drawn figure on a timeline: a track of type TrackTypeName fades the figure
// bound to it from the setter's start colour to its end colour over each clip. The setter sits on
// the director's object; its track name is the track the figure is bound to.
class cSkeletonColorFadeSetter : public engine::Cloneable<cSkeletonColorFadeSetter> {
 public:
  static constexpr const char* TrackTypeName = "cSkeletonColorFadeTrack";

  std::string m_trackName = "Fade";
  engine::Color m_startColor = engine::Color::clear();
  engine::Color m_endColor = engine::Color::white();

  void SetFadeColor(engine::Color start, engine::Color end) {
    m_startColor = start;
    m_endColor = end;
  }
  // Colours the figure (an object with a draw object) at a share of the fade, 0 to 1.
  void Apply(engine::Object* figure, float rate) const;
};

// Registers the fade track with the timeline.
void RegisterSkeletonColorFadeTrack();
