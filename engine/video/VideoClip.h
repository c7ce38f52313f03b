#pragma once

#include <string>

#include "engine/assets/Asset.h"

namespace engine {

// A video as metadata: its length and picture size (the pictures themselves are outside the program).
class VideoClip final : public Asset {
 public:
  VideoClip(std::string name, double length, int width = 0, int height = 0)
      : Asset(std::move(name)), length_(length), width_(width), height_(height) {}
  double length() const { return length_; }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  double length_;
  int width_;
  int height_;
};

}  // namespace engine
