/*
 * Runs SkeletonMosaic against a real SkeletonAnimation loaded from a small JSON skeleton. The
 * fixture gives the attachments one texture and the mosaic material another, so a test can tell
 * from the texture name or pointer which one a slot ended up with. Tests that need Start step the
 * world; the others call the component directly.
 */
#include "engine/anim/SkeletonMosaic.h"

#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/testing/World.h"

namespace engine {
namespace {

// Covers three cases: an unmarked slot, a marked slot showing an attachment, and a marked slot
// showing none.
constexpr const char* kSkeleton = R"({
  "name": "heroine",
  "bones": [{"name": "root"}],
  "slots": [
    {"name": "body", "bone": "root", "attachment": "body"},
    {"name": "MaskMosaic_chest", "bone": "root", "attachment": "chest"},
    {"name": "MaskMosaic_hidden", "bone": "root"}
  ],
  "skins": [{"name": "default", "attachments": {"body": ["body"], "MaskMosaic_chest": ["chest"]}}],
  "animations": []
})";

std::shared_ptr<Texture2D> Tex(const char* name) { return std::make_shared<Texture2D>(name, TextureMetadata{}); }

struct SkeletonMosaicTest : ::testing::Test {
  testing::World world;
  Ref<GameObject> object = GameObject::Create("pose");
  Ref<SkeletonAnimation> animation;
  Ref<SkeletonMosaic> mosaic;
  std::shared_ptr<Material> mosaicMat = std::make_shared<Material>("Mosaic", "Custom/Mosaic");
  std::shared_ptr<Texture2D> atlas = Tex("atlas_page");

  // The animation is loaded before a test adds the mosaic component, because Start finds no slots
  // without a skeleton.
  void SetUp() override {
    animation = object->AddComponent<SkeletonAnimation>();
    ASSERT_TRUE(animation->Load(kSkeleton));
    auto page = std::make_shared<Material>("page");
    page->SetTexture("_MainTex", atlas);
    animation->SetAttachmentMaterial("chest", page);
    animation->SetAttachmentMaterial("body", page);
    mosaicMat->SetTexture("_MainTex", Tex("mosaic_default"));
    mosaicMat->SetFloat("_Scale", 1.f);
  }
  // The order of the SetParent calls matters: "first" takes index 0 and "mesh" index 1, the child
  // that scale and layer are sent to.
  void AddChildren() {
    GameObject::Create("first")->transform()->SetParent(object->transform());
    auto mesh = GameObject::Create("mesh");
    mesh->AddComponent<MeshRenderer>();
    mesh->transform()->SetParent(object->transform());
  }
};

// The material is set before the step because Start reads it. The chest slot then carries
// atlas_page, while its shader and scale still come from the mosaic material.
TEST_F(SkeletonMosaicTest, StartCoversOnlyTheMarkedSlotsWithCopiesCarryingTheirAttachmentTexture) {
  mosaic = object->AddComponent<SkeletonMosaic>();
  mosaic->SetMosaicMaterial(mosaicMat);
  world.Step(1);

  EXPECT_EQ(mosaic->GetSlotList(), (std::vector<std::string>{"body", "MaskMosaic_chest", "MaskMosaic_hidden"}));
  EXPECT_EQ(animation->GetCustomSlotMaterial("body"), nullptr);
  std::shared_ptr<Material> chest = animation->GetCustomSlotMaterial("MaskMosaic_chest");
  ASSERT_NE(chest, nullptr);
  EXPECT_NE(chest, mosaicMat) << "each slot gets its own copy";
  EXPECT_EQ(chest->shader(), "Custom/Mosaic");
  EXPECT_EQ(chest->GetTexture("_MainTex"), atlas);
  EXPECT_EQ(chest->GetFloat("_Scale"), 1.f);
  EXPECT_EQ(mosaicMat->GetTexture("_MainTex")->Name(), "mosaic_default") << "the original is untouched";
  // A slot without an attachment keeps the material's own texture.
  std::shared_ptr<Material> hidden = animation->GetCustomSlotMaterial("MaskMosaic_hidden");
  ASSERT_NE(hidden, nullptr);
  EXPECT_EQ(hidden->GetTexture("_MainTex")->Name(), "mosaic_default");
}

// The world is not stepped, so Start adds no materials of its own and the final count of 1 is the
// body slot alone.
TEST_F(SkeletonMosaicTest, SettingASlotAgainReplacesItsMaterialAndUnknownSlotsAreIgnored) {
  mosaic = object->AddComponent<SkeletonMosaic>();
  mosaic->SetCustomSlotMaterial("body", mosaicMat);
  std::shared_ptr<Material> first = animation->GetCustomSlotMaterial("body");
  mosaic->SetCustomSlotMaterial("body", std::make_shared<Material>("Other"));
  ASSERT_NE(animation->GetCustomSlotMaterial("body"), nullptr);
  EXPECT_NE(animation->GetCustomSlotMaterial("body"), first);
  EXPECT_EQ(animation->GetCustomSlotMaterial("body")->name(), "Other");
  mosaic->SetCustomSlotMaterial("nope", mosaicMat);
  EXPECT_EQ(animation->customSlotMaterials().size(), 1u);
}

// MosaicMat stays null, so Start reaches the null check for the marked slots and stores nothing.
TEST_F(SkeletonMosaicTest, AMissingMaterialLogsAndLeavesTheSlots) {
  mosaic = object->AddComponent<SkeletonMosaic>();
  world.Step(1);
  EXPECT_TRUE(world.HasLog(LogType::Error, "no material."));
  EXPECT_TRUE(animation->customSlotMaterials().empty());
}

// Does not use the fixture, which would add a SkeletonAnimation. Start then walks an empty slot
// list, and the setters stop at the absent child.
TEST(SkeletonMosaicAlone, WithoutASkeletalAnimationNothingHappens) {
  testing::World world;
  auto object = GameObject::Create("plain");
  auto mosaic = object->AddComponent<SkeletonMosaic>();
  mosaic->SetMosaicMaterial(std::make_shared<Material>("Mosaic"));
  world.Step(1);
  EXPECT_TRUE(mosaic->GetSlotList().empty());
  mosaic->SetMosaicScale(2.f);  // no children either: nothing to set
  mosaic->SetMosaicLayer(5);
  EXPECT_FALSE(world.HasLog(LogType::Error, ""));
}

TEST_F(SkeletonMosaicTest, ScaleAndLayerGoToTheSecondChild) {
  AddChildren();
  mosaic = object->AddComponent<SkeletonMosaic>();
  mosaic->SetMosaicScale(12.5f);
  mosaic->SetMosaicLayer(9);
  GameObject* first = object->transform()->GetChild(0)->gameObject();
  GameObject* mesh = object->transform()->GetChild(1)->gameObject();
  EXPECT_EQ(mesh->GetComponent<MeshRenderer>()->materialInstance().GetFloat("_Scale"), 12.5f);
  EXPECT_EQ(mesh->layer(), 9);
  // The first child keeps layer 0, which shows that the layer is not spread over the siblings.
  EXPECT_EQ(first->layer(), 0);
}

}  // namespace
}  // namespace engine
