/*
 * Stores the sprite or texture an image shows together with its size, and can resize the rectangle
 * to match.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace engine {

void Image::SetSprite(std::string name, Vector2 size) {
  sprite_ = std::move(name);
  spriteSize_ = sprite_.empty() ? Vector2{} : size;
}

void Image::SetFillAmount(float v) { fillAmount_ = std::isnan(v) ? 0.f : std::clamp(v, 0.f, 1.f); }

void Image::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  if (sprite_.empty()) {
    Debug::LogWarning("Image '" + gameObject()->name() + "': SetNativeSize without a sprite");
    return;
  }
  // With both anchors at one point the size delta is the full size; on stretched anchors it would
  // only add to the stretched span.
  rt->SetAnchorMax(rt->anchorMin());
  rt->SetSizeDelta(spriteSize_);
}

void RawImage::SetTexture(std::string name, Vector2 size) {
  texture_ = std::move(name);
  textureSize_ = texture_.empty() ? Vector2{} : size;
}

void RawImage::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  if (texture_.empty()) {
    Debug::LogWarning("RawImage '" + gameObject()->name() + "': SetNativeSize without a texture");
    return;
  }
  rt->SetAnchorMax(rt->anchorMin());
  // A uvRect 0.5 wide on a texture 256 pixels wide gives a width of 128.
  rt->SetSizeDelta({textureSize_.x * uvRect_.width, textureSize_.y * uvRect_.height});
}

}  // namespace engine
