#pragma once

// What of a skeleton component can be read or written without bringing an idle one up to date
// (see SkeletonAnimation): nothing here is moved by the updates an idle skeleton skips.

#include <optional>

namespace engine {

class SkeletonAnimation;
struct Color;
struct SkeletonAnimationData;

// Sets the skeleton's tint (nothing until initialised): no update reads or writes it.
void SetSkeletonTint(SkeletonAnimation& figure, const Color& tint);

// The animation of a track's current entry; none without one. The skipped updates replace no entry:
// an idle skeleton has nothing queued or waiting.
const SkeletonAnimationData* CurrentAnimation(const SkeletonAnimation& figure, int track);
// The time scale of a track's current entry; none without one. Updates do not change it (a change
// made while idle goes through the state, which wakes the skeleton first).
std::optional<float> CurrentTimeScale(const SkeletonAnimation& figure, int track);

}  // namespace engine
