#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"

// The image utility's sprite loading from the loader's stock. Stands in until the foundation's
// image utility is built.
class cImageUtl {
 public:
  // Missing image: nothing. Otherwise the image turns transparent at once; a non-empty path loads
  // the sprite, which on arrival is set with alpha 1 (colour kept) and, with nativeSize, its
  // size. callback(image) runs when given (at once for an empty path).
  static void LoadStockOfImageSprite(engine::Ref<engine::Image> image, const std::string& path,
                                     std::function<void(engine::Ref<engine::Image>)> callback = nullptr,
                                     bool nativeSize = false);
};
