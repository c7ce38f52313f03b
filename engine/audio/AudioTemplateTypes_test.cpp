/*
 * Parses a small template as text, instantiates it and reads the settings back from the
 * AudioSource on the new object, which covers the registered names, the value types and the
 * setters in one pass.
 */
#include "engine/audio/AudioTemplateTypes.h"

#include <gtest/gtest.h>

#include "engine/assets/Template.h"
#include "engine/audio/AudioSource.h"
#include "engine/testing/World.h"

namespace engine {
namespace {

TEST(AudioTemplateTypesTest, ATemplateCarriesAnAudioSourceWithItsSettings) {
  testing::World world;
  // Comes before parsing, so that the two type names are known when the text is read.
  RegisterAudioTemplateTypes();
  std::string error;
  // The listener is given without fields, and spatialBlend lies outside 0..1 on purpose.
  auto t = Template::ParseText("Speaker", "UI/Speaker.prefab", R"({"name": "Speaker", "components": [
      {"type": "AudioListener"},
      {"type": "AudioSource", "fields": {"volume": 0.25, "loop": true, "playOnAwake": false, "priority": 7,
                                          "outputGroup": "Bgm", "spatialBlend": 4}}]})",
                               &error);
  ASSERT_TRUE(t) << error;
  auto root = t->Instantiate();
  ASSERT_TRUE(root);
  auto s = root->GetComponent<AudioSource>();
  ASSERT_TRUE(s);
  EXPECT_FLOAT_EQ(s->volume(), 0.25f);
  EXPECT_TRUE(s->loop());
  EXPECT_FALSE(s->playOnAwake());
  EXPECT_EQ(s->priority(), 7);
  EXPECT_EQ(s->outputGroup(), "Bgm");
  EXPECT_FLOAT_EQ(s->spatialBlend(), 1.f);  // clamped by the setter
}

}  // namespace
}  // namespace engine
