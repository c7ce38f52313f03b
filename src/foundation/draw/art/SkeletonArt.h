#pragma once

#include <string>
#include <string_view>

namespace engine {
class SkeletonAnimation;
}  // namespace engine

// What a unit's figure answers when it is a skeleton: its animation (read on every tick by the
// units' animation checks and the event dispatcher), its shaders (the petrified look), its slot
// attachments (the tail). The battle scene's skeleton draw object answers it.
class SkeletonArt {
 public:
  // The separate object a figure's shadow is kept as.
  static constexpr const char* SeparateShadowName = "shadow";

  virtual ~SkeletonArt() = default;

  virtual engine::SkeletonAnimation* m_skeletonAnimation() const = 0;
  virtual void ChangeShader(const std::string& shader) = 0;
  virtual void RestoreShader() = 0;
  virtual void ChangeSlotAttachment(std::string_view slot, std::string_view attachment) = 0;
  virtual bool HasSlotAttachment(std::string_view slot, std::string_view attachment) const = 0;
};
