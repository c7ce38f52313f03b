/*
 * Names the picture path for an announcement id: 42 gives "AnnounceImage/Main/announce_00042.png",
 * in the bundle key "AnnounceImage/Main".
 */
#pragma once

#include <string>

#include "engine/assets/Sprite.h"
#include "foundation/resources/AbstractIdBasedAssetLoader.h"

// The announcement pictures, by id.
class AnnounceImageLoader : public AbstractIdBasedAssetLoader<AnnounceImageLoader, engine::Sprite> {
 public:
  std::string PathFormat() const override { return "AnnounceImage/Main/announce_{0:D5}.png"; }
};
