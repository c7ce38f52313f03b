#pragma once

#include <string>

#include "engine/core/Object.h"

namespace engine {

// A picture target. Headless: it records what was drawn into it (source, position, frame count).
// Made with NewObject<RenderTexture>(width, height) and ended with Destroy.
class RenderTexture : public Object {
 public:
  RenderTexture(int width, int height) : width_(width < 0 ? 0 : width), height_(height < 0 ? 0 : height) {}

  int width() const { return width_; }
  int height() const { return height_; }

  // What was drawn last: the source's name (an address or a clip name) and its time.
  int framesRendered() const { return frames_; }
  const std::string& lastSource() const { return lastSource_; }
  double lastSourceTime() const { return lastTime_; }

  void RecordFrame(const std::string& source, double time) {
    ++frames_;
    lastSource_ = source;
    lastTime_ = time;
  }

 private:
  int width_;
  int height_;
  int frames_ = 0;
  std::string lastSource_;
  double lastTime_ = 0;
};

}  // namespace engine
