/*
 * Checks how player paths become bundle keys, which loaded objects each file kind accepts, and how
 * long the registrar's hook lasts. The files are made with a null manager, and LoadAsset is called
 * directly with ready objects, so no bundle or resource loader is needed. Each test has its own
 * World, whose log also shows the messages of the mapping.
 */
#include "story/scenes/ExpandNovelFileAssetBase.h"
#include "foundation/utils/cDataUtl.h"

#include <gtest/gtest.h>

#include "engine/assets/AudioClip.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/scenario/NovelEngine.h"
#include "engine/testing/World.h"

namespace {

using Kind = engine::NovelFileKind;

TEST(ExpandNovelFileAssetBaseTest, PathsMapToBundleKeysByTheFirstMatchingKey) {
  engine::testing::World world;
  struct Case {
    const char* path;
    Kind kind;
    const char* mapped;
  };
  // Rows that no rule maps expect their own path back, not an empty string.
  const Case cases[] = {
      {"bg/bgm_title.ogg", Kind::Sound, "Bgm/bgm_title/bgm_title"},   // "bgm" is tried before "bg"
      {"bg/base_face.png", Kind::Texture, "Se/base_face/base_face"},  // the "se" inside "base"
      {"chara01/pose_smile.png", Kind::Texture, "Pose/chara01/pose_smile"},
      {"x/y/bg_room.jpg", Kind::Texture, "Bg/bg_room/bg_room"},
      {"fx/manpu_sweat.png", Kind::Texture, "Sprite/manpu_sweat/manpu_sweat"},
      {"chara01_r18/face_r18.png", Kind::Texture, "Pose/chara01_r18/face_r18"},  // folder key for marked names
      {"ev/evscenes/cg_nml.png", Kind::Texture, "scn_res/cg_nml/cg_nml"},
      {"a/b/Voice/ch01/line1.ogg", Kind::Sound, "Voice/ch01_line1/line1"},
      {"a/b/voice/ch01/sub/line2.wav", Kind::Sound, "Voice/ch01_sub_line2/line2"},
      // A marked name in another folder falls through to the voice rule, or stays as it is.
      {"a/b/Voice/ch01/nml_line.ogg", Kind::Sound, "Voice/ch01_nml_line/nml_line"},
      {"pict/face_nml.png", Kind::Texture, "pict/face_nml.png"},
      {"a/b/Voice/ch01/line1.png", Kind::Texture, "a/b/Voice/ch01/line1.png"},
      {"single.png", Kind::Texture, "single.png"},
  };
  for (const Case& c : cases) {
    // The path goes into the message because all rows share this one check.
    EXPECT_EQ(ExpandNovelFileAssetBase::ConvertPAVPath(c.path, c.kind), c.mapped) << c.path;
  }
  EXPECT_TRUE(world.HasLog("convert from 「bg/bgm_title.ogg」 to 「Bgm/bgm_title/bgm_title」"));
  EXPECT_TRUE(world.HasLog(engine::LogType::Warning, "not convet path: pict/face_nml.png"));
}

TEST(ExpandNovelFileAssetBaseTest, PathsThatLeaveTheBundleKeysMapToNothing) {
  engine::testing::World world;
  // Covers parent steps, a leading slash, a backslash, a colon in a drive or a URL, and the empty
  // path.
  for (const char* path : {"../bg/bg_x.png", "bg/../../bgm_x.ogg", "/etc/bg_x.png", "bg\\bg_x.png", "C:/bg/bg_x.png",
                           "https://host/bg/bg_x.png", ""}) {
    EXPECT_EQ(ExpandNovelFileAssetBase::ConvertPAVPath(path, Kind::Texture), "") << path;
  }
  // Two dots inside a name are no parent step, so this key is accepted.
  EXPECT_TRUE(cDataUtl::IsBundleKeySafe("bg/bg..x.png"));
}

TEST(ExpandNovelFileAssetBaseTest, LoadedObjectsMustMatchTheFileKind) {
  engine::testing::World world;
  auto clip = std::make_shared<engine::AudioClip>("bgm_a", engine::AudioClipMetadata{});
  auto text = std::make_shared<engine::TextAsset>("t", "x");
  int completed = 0, failed = 0;
  auto ok = [&] { ++completed; };
  auto bad = [&] { ++failed; };

  ExpandNovelFileAssetBase sound(nullptr, {"bg/bgm_a.ogg", Kind::Sound}, {});
  sound.LoadAsset(clip, ok, bad);
  EXPECT_TRUE(sound.IsLoadEnd);
  EXPECT_EQ(sound.Sound, clip);

  ExpandNovelFileAssetBase wrong(nullptr, {"bg/bgm_b.ogg", Kind::Sound}, {});
  // A text object for a sound file has to fail even though something was loaded.
  wrong.LoadAsset(text, ok, bad);
  EXPECT_TRUE(wrong.IsLoadError);
  // The message names the mapped key, not the path the scenario asked for.
  EXPECT_EQ(wrong.LoadErrorMsg, "LoadResource Error : load from Bgm/bgm_b/bgm_b");

  ExpandNovelFileAssetBase missing(nullptr, {"bg/bg_c.png", Kind::Texture}, {});
  missing.LoadAsset(nullptr, ok, bad);
  ExpandNovelFileAssetBase other(nullptr, {"particle/particle_d.prefab", Kind::Other}, {});
  // The kind Other takes an object of whatever type, so the text completes here.
  other.LoadAsset(text, ok, bad);
  // The sound and the other file complete; the wrong type and the missing object fail.
  EXPECT_EQ(completed, 2);
  EXPECT_EQ(failed, 2);

  // Unloading has to undo the load state as well as release the clip.
  sound.Unload();
  EXPECT_EQ(sound.Sound, nullptr);
  EXPECT_FALSE(sound.IsLoadEnd);
  EXPECT_EQ(sound.Priority, engine::NovelFileAsset::kPriorityDownloadOnly);
  EXPECT_TRUE(sound.CheckCacheOrLocal());
}

TEST(ExpandNovelFileAssetBaseTest, TheRegistrarSuppliesEveryFileThePlayerAsksFor) {
  engine::testing::World world;
  auto host = engine::GameObject::Create("Scenario");
  // Adding the component runs Awake, which sets the hook that Find uses next.
  host->AddComponent<NovelCustomRegister>();
  auto found = engine::NovelCustomLoad::Find(nullptr, {"bg/bg_room.png", Kind::Texture}, {});
  auto* mapped = dynamic_cast<ExpandNovelFileAssetBase*>(found.get());
  // The cast gives null for any other file class, so the test must stop here before the pointer is
  // used.
  ASSERT_NE(mapped, nullptr);
  EXPECT_EQ(mapped->LoadPath, "Bg/bg_room/bg_room");
  // Destroying at once runs OnDestroy, so the hook is already gone for the Find below.
  engine::DestroyImmediate(host.get());
  EXPECT_EQ(engine::NovelCustomLoad::Find(nullptr, {"bg/bg_room.png", Kind::Texture}, {}), nullptr);
}

}  // namespace
