#pragma once

#include "engine/assets/Asset.h"
#include "engine/json/RecordFields.h"

#include <optional>

namespace engine {

struct PixelRect {
  float x = 0, y = 0, width = 0, height = 0;
  bool operator==(const PixelRect&) const = default;
};
ENGINE_JSON_FIELDS(PixelRect, x, y, width, height)

struct PivotPoint {
  float x = 0.5f, y = 0.5f;  // normalised: (0,0) bottom left, (1,1) top right
  bool operator==(const PivotPoint&) const = default;
};
ENGINE_JSON_FIELDS(PivotPoint, x, y)

// Picture metadata as stored in a picture file: {"width": 64, "height": 32, "rect": {...}, "pivot": {...}}.
// Art is outside the program; only sizes and the sprite frame are kept.
struct TextureMetadata {
  int width = 0;
  int height = 0;
  std::optional<PixelRect> rect;    // sprite frame in pixels; the whole picture when absent
  std::optional<PivotPoint> pivot;  // sprite pivot; the centre when absent
};
ENGINE_JSON_FIELDS(TextureMetadata, width, height, rect, pivot)

class Texture2D final : public Asset {
 public:
  Texture2D(std::string name, TextureMetadata metadata) : Asset(std::move(name)), metadata_(std::move(metadata)) {}
  int Width() const { return metadata_.width; }
  int Height() const { return metadata_.height; }
  const TextureMetadata& Metadata() const { return metadata_; }

 private:
  TextureMetadata metadata_;
};

}  // namespace engine
