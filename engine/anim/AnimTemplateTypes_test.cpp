/*
 * Checks the registered types end to end: each test points the resource root at a folder, with or
 * without JSON files in it, registers the types, parses a template and instantiates it. The
 * resulting components are then read back, and two of the tests also step the world to see the
 * loaded data play. The root and the types are set up first because the template names both.
 */
#include "engine/anim/AnimTemplateTypes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonUIGraphic.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/testing/World.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/SignalReceiver.h"

namespace engine {
namespace {

void Write(const std::filesystem::path& file, const std::string& text) {
  // A file stream does not create missing folders, so they are made first.
  std::filesystem::create_directories(file.parent_path());
  // The unnamed stream closes at the end of this statement, so the text is written out before a
  // test loads it.
  std::ofstream(file) << text;
}

TEST(AnimTemplateTypesTest, ATemplateLoadsItsTimelineAndControllerAndKeepsTheSettings) {
  testing::World world;
  const auto root = world.dataDir() / "resources";
  // The file is Pop.json, while the template below asks for Motion/Timeline/Pop without the
  // extension.
  Write(root / "Motion/Timeline/Pop.json", R"({"name": "Pop", "duration": 0.5, "tracks": []})");
  Write(root / "Motion/Controller/Panel.json",
        R"({"name": "panel", "layers": [{"name": "Base Layer", "defaultState": "Idle",
            "states": [{"name": "Idle", "length": 1.0, "loop": true}]}]})");
  Resources::SetRoot(root);
  RegisterAnimTemplateTypes();

  std::string error;
  auto t = Template::ParseText("Fx", "Motion/Fx.prefab", R"({"name": "Fx", "components": [
      {"type": "PlayableDirector", "fields": {"playableAsset": "Motion/Timeline/Pop", "wrapMode": 2,
                                              "timeUpdateMode": 1}},
      {"type": "SignalReceiver"},
      {"type": "Animator", "fields": {"controller": "Motion/Controller/Panel", "speed": 2, "updateMode": 1}},
      {"type": "ParticleSystem", "fields": {"duration": 1.5, "loop": false, "useUnscaledTime": true}}]})",
                               &error);
  ASSERT_TRUE(t) << error;
  auto fx = t->Instantiate();
  ASSERT_TRUE(fx);
  auto director = fx->GetComponent<PlayableDirector>();
  ASSERT_TRUE(director);
  // The duration comes from Pop.json, which shows that the asset field was loaded and not just
  // stored.
  EXPECT_DOUBLE_EQ(director->duration(), 0.5);
  EXPECT_EQ(director->wrapMode(), DirectorWrapMode::None);
  EXPECT_EQ(director->timeUpdateMode(), DirectorUpdateMode::UnscaledGameTime);
  EXPECT_TRUE(fx->GetComponent<SignalReceiver>());
  auto animator = fx->GetComponent<Animator>();
  EXPECT_FLOAT_EQ(animator->speed(), 2.f);
  EXPECT_EQ(animator->updateMode(), AnimatorUpdateMode::UnscaledTime);
  EXPECT_EQ(animator->layerCount(), 1);
  auto particles = fx->GetComponent<ParticleSystem>();
  EXPECT_FLOAT_EQ(particles->main.duration, 1.5f);
  EXPECT_FALSE(particles->main.loop);
  EXPECT_TRUE(particles->main.useUnscaledTime);

  // The loaded timeline plays to its end and stops (wrap None).
  bool stopped = false;
  director->stopped.Add([&](PlayableDirector&) { stopped = true; });
  director->Play();
  // Twenty steps have to cover the timeline's 0.5 seconds, so at normal speed each must be at
  // least 0.025 seconds.
  world.Step(20);
  EXPECT_TRUE(stopped);
}

TEST(AnimTemplateTypesTest, AUISkeletonLoadsItsSkeletonAndStartsItsStartingAnimation) {
  testing::World world;
  const auto root = world.dataDir() / "resources";
  Write(root / "Spine/Ui.json", R"({"name": "ui", "bones": [{"name": "root"}],
      "animations": [{"name": "idle", "duration": 1.0}]})");
  Resources::SetRoot(root);
  RegisterAnimTemplateTypes();
  std::string error;
  auto t = Template::ParseText("Ui", "Ui.prefab", R"({"name": "Ui", "components": [
      {"type": "SkeletonUIGraphic", "fields": {"skeleton": "Spine/Ui", "startingAnimation": "idle",
                                               "startingLoop": true}}]})",
                               &error);
  ASSERT_NE(t, nullptr) << error;
  Ref<GameObject> obj = t->Instantiate();
  auto graphic = obj->GetComponent<SkeletonUIGraphic>();
  ASSERT_NE(graphic, nullptr);
  // Checked before state() is used, as the lines below dereference what it returns.
  ASSERT_TRUE(graphic->valid());
  world.Step(45);
  const auto entry = graphic->state()->GetCurrent(0);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->animation()->name, "idle");
  EXPECT_TRUE(entry->loop);
  // Track time keeps growing across loops, so after 45 steps it is past the animation's length of
  // 1.0; only animationTime() wraps it.
  EXPECT_GT(entry->trackTime(), 1.f);
}

TEST(AnimTemplateTypesTest, AMissingTimelineIsLoggedAndTheDirectorStaysEmpty) {
  testing::World world;
  // The test writes nothing to this folder, so the timeline lookup fails.
  Resources::SetRoot(world.dataDir() / "none");
  RegisterAnimTemplateTypes();
  std::string error;
  auto t = Template::ParseText("Fx", "Motion/Fx.prefab", R"({"name": "Fx", "components": [
      {"type": "PlayableDirector", "fields": {"playableAsset": "Motion/Timeline/Missing"}}]})",
                               &error);
  ASSERT_TRUE(t) << error;
  auto fx = t->Instantiate();
  ASSERT_TRUE(fx);
  // The failed load does not stop the copy from being made; the director exists with no asset.
  EXPECT_FALSE(fx->GetComponent<PlayableDirector>()->playableAsset());
  EXPECT_TRUE(world.HasLog("Motion/Timeline/Missing"));
}

}  // namespace
}  // namespace engine
