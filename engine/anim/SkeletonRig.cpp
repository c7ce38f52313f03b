#include "engine/anim/SkeletonRig.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/SpareBlocks.h"

namespace engine::detail {

namespace {
// A reader's stamp mirror follows the rig's state, not the state it replaced.
void ReplaceState(std::shared_ptr<AnimationState>& state, std::shared_ptr<AnimationState> next) {
  if (state) state->HandStampMirrorTo(next.get());
  state = std::move(next);
}
}  // namespace

void SkeletonRig::Initialize(std::shared_ptr<const SkeletonData> data) const {
  if (!data) {
    skeleton.reset();
    ReplaceState(state, nullptr);
    return;
  }
  skeleton = std::make_shared<Skeleton>(data);
  ReplaceState(state, std::make_shared<AnimationState>(std::move(data)));
}

bool SkeletonRig::Load(std::string_view jsonText, std::string_view owner) const {
  std::string error;
  auto data = SkeletonData::Parse(jsonText, &error);
  if (!data) {
    Debug::LogError(std::string(owner) + ": invalid skeleton: " + error);
    return false;
  }
  Initialize(std::move(data));
  return true;
}

void SkeletonRig::CopyFrom(const std::shared_ptr<Skeleton>& otherSkeleton,
                           const std::shared_ptr<AnimationState>& otherState) const {
  if (!otherSkeleton) return;
  // Copies are made with every spawn and dropped with it: their blocks are kept for the next.
  skeleton = MakeSpareShared<Skeleton>(*otherSkeleton);
  ReplaceState(state, MakeSpareShared<AnimationState>(otherSkeleton->data()));
  state->timeScale = otherState->timeScale;
}

}  // namespace engine::detail
