/*
 * Parses a template from JSON text, instantiates it and reads the fields back from the
 * LineRenderer it made.
 */
#include "engine/tween/TweenTemplateTypes.h"

#include <gtest/gtest.h>

#include "engine/assets/Template.h"
#include "engine/testing/World.h"
#include "engine/tween/LineRenderer.h"

namespace engine {
namespace {

TEST(TweenTemplateTypesTest, ATemplateCarriesALineRenderer) {
  testing::World world;
  // Must come before the parse, which names the type.
  RegisterTweenTemplateTypes();
  std::string error;
  auto t = Template::ParseText("Beam", "UI/Beam.prefab", R"({"name": "Beam", "components": [
      {"type": "LineRenderer", "fields": {"positions": [[0, 0, 0], [1, 2, 0], [3, 3, 0]], "endWidth": 0.5,
                                           "startColor": [1, 0, 0]}}]})",
                               &error);
  ASSERT_TRUE(t) << error;
  auto root = t->Instantiate();
  ASSERT_TRUE(root);
  auto line = root->GetComponent<LineRenderer>();
  ASSERT_TRUE(line);
  EXPECT_EQ(line->positionCount(), 3);
  EXPECT_EQ(line->GetPosition(1), (Vector3{1, 2, 0}));
  EXPECT_FLOAT_EQ(line->endWidth(), 0.5f);
  // The template gives three numbers for the color, and the result must still equal red in full,
  // alpha included.
  EXPECT_EQ(line->startColor(), Color::red());
}

}  // namespace
}  // namespace engine
