/*
 * Ties field names in a template to the player's setters, so values from a template go through the
 * same code as calls.
 */
#include "engine/video/VideoTemplateTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/video/VideoPlayer.h"

namespace engine {

void RegisterVideoTemplateTypes() {
  using F = FieldsOf<VideoPlayer>;
  // SetUrl also selects the address as source. The enum list is in index order: 1 means
  // UnscaledGameTime.
  ComponentRegistry::Register<VideoPlayer>(
      "VideoPlayer", {
                         F::Value<std::string>("url", &VideoPlayer::SetUrl),
                         F::Value<bool>("isLooping", &VideoPlayer::SetLooping),
                         F::Enum<VideoTimeUpdateMode>("timeUpdateMode",
                                                      {VideoTimeUpdateMode::GameTime, VideoTimeUpdateMode::UnscaledGameTime},
                                                      &VideoPlayer::SetTimeUpdateMode),
                     });
}

}  // namespace engine
