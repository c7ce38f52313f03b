/*
 * Registers the two audio components under the names that template text uses, and ties each
 * AudioSource field name to the setter that receives its value. Since values pass through the
 * setters, their limits hold for template data as well: a spatialBlend of 4 becomes 1.
 */
#include "engine/audio/AudioTemplateTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"

namespace engine {

void RegisterAudioTemplateTypes() {
  using F = FieldsOf<AudioSource>;
  // The strings are the keys written in templates, so renaming one here breaks the templates that
  // use it.
  ComponentRegistry::Register<AudioSource>("AudioSource",
                                           {
                                               F::Value<float>("volume", &AudioSource::SetVolume),
                                               F::Value<float>("pitch", &AudioSource::SetPitch),
                                               F::Value<bool>("loop", &AudioSource::SetLoop),
                                               F::Value<bool>("mute", &AudioSource::SetMute),
                                               F::Value<bool>("playOnAwake", &AudioSource::SetPlayOnAwake),
                                               F::Value<int>("priority", &AudioSource::SetPriority),
                                               F::Value<float>("spatialBlend", &AudioSource::SetSpatialBlend),
                                               F::Value<std::string>("outputGroup", &AudioSource::SetOutputGroup),
                                           });
  // The listener's volume and pause are static, so a single component has no fields to fill.
  ComponentRegistry::Register<AudioListener>("AudioListener", {});
}

}  // namespace engine
