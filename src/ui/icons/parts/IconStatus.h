#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

// An optional image of a face: hiding keeps its colour and clears it, showing gives the colour
// back and loads the sprite when the path changed.
class IconStatus {
 public:
  engine::Color imageColor = engine::Color::white();
  bool visibleImage = true;
  std::string nowSpritePath;

  void Hide(const engine::Ref<engine::Image>& image);
  void Show(const engine::Ref<engine::Image>& image, const std::string& path);
  void Set(const engine::Ref<engine::Image>& image, const std::string& path, bool show) {
    if (show) {
      Show(image, path);
    } else {
      Hide(image);
    }
  }
};
