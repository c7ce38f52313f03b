/*
 * Parses a template text, instantiates it and checks that the registered fields reached the
 * component.
 */
#include "engine/video/VideoTemplateTypes.h"

#include <gtest/gtest.h>

#include "engine/assets/Template.h"
#include "engine/testing/World.h"
#include "engine/video/VideoPlayer.h"

namespace engine {
namespace {

TEST(VideoTemplateTypesTest, ATemplateCarriesAVideoPlayerWithItsSettings) {
  testing::World world;
  // Must come before the template is used, since it is what makes the type name "VideoPlayer"
  // known.
  RegisterVideoTemplateTypes();
  std::string error;
  // The three values differ from the player's defaults, so a field that was not applied would
  // show.
  auto t = Template::ParseText("Movie", "UI/Movie.prefab", R"({"name": "Movie", "components": [
      {"type": "VideoPlayer", "fields": {"url": "https://cdn.example.test/op.mp4", "isLooping": true,
                                          "timeUpdateMode": 1}}]})",
                               &error);
  ASSERT_TRUE(t) << error;
  auto root = t->Instantiate();
  ASSERT_TRUE(root);
  auto p = root->GetComponent<VideoPlayer>();
  ASSERT_TRUE(p);
  EXPECT_EQ(p->url(), "https://cdn.example.test/op.mp4");
  EXPECT_TRUE(p->isLooping());
  EXPECT_EQ(p->timeUpdateMode(), VideoTimeUpdateMode::UnscaledGameTime);
}

}  // namespace
}  // namespace engine
