/*
 * Runs the small widgets in a test world: the label mirror over several frames, the native input
 * fields without a dialog, and the object-check settings from a temporary resource folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/testing/World.h"
#include "ui/widgets/small/LabelTextMirror.h"
#include "ui/widgets/small/ObjectCheckSettingData.h"
#include "ui/widgets/small/WebGLNativeInputField.h"

namespace {

TEST(LabelTextMirrorTest, TheLabelFollowsItsTargetEveryFrame) {
  engine::testing::World world;
  auto target = engine::GameObject::Create("Target")->AddComponent<engine::Text>();
  target->SetText("first");
  auto obj = engine::GameObject::Create("Mirror");
  auto label = obj->AddComponent<engine::Text>();
  // The label is added before the mirror, because Awake looks for it on the same object. The
  // target may be set later, since Update reads it each frame.
  obj->AddComponent<LabelTextMirror>()->m_target = target;
  world.Step();
  EXPECT_EQ(label->text(), "first");
  target->SetText("second");
  world.Step();
  EXPECT_EQ(label->text(), "second");
}

TEST(NativeInputFieldTest, TheDialogLabelsStartAtTheirDefaults) {
  engine::testing::World world;
  auto field = engine::GameObject::Create("Field")->AddComponent<WebGLNativeInputField>();
  EXPECT_EQ(field->m_DialogTitle, "Input Text");
  EXPECT_EQ(field->m_DialogOkBtn, "OK");
  EXPECT_EQ(field->m_DialogCancelBtn, "Cancel");
  EXPECT_EQ(field->m_DialogType, WebGLNativeInputField::EDialogType::OverlayHtml);
  auto area = engine::GameObject::Create("Area")->AddComponent<WebGLNativeInputFieldArea>();
  area->SetText("typed");
  // These calls have empty bodies on this platform, so the typed text has to stay as it is.
  area->DoDecide();
  area->DoCancel();
  WebNativeDialogArea::HideInputFieldArea();
  EXPECT_EQ(area->text(), "typed");
  EXPECT_EQ(area->m_HtmlFontSize, "");
  EXPECT_EQ(area->m_DialogType, WebGLNativeInputFieldArea::EDialogType::OverlayHtml);
}

TEST(ObjectCheckSettingDataTest, TheSettingsLoadOnceOrAreMissingWithALog) {
  engine::testing::World world;
  const std::filesystem::path root = world.dataDir() / "res";
  std::filesystem::create_directories(root);
  // No asset exists under the new root yet, so the first call gives none and logs.
  engine::Resources::SetRoot(root);
  EXPECT_EQ(ObjectCheckSettingData::Entity(), nullptr);
  EXPECT_TRUE(world.HasLog(engine::LogType::Error, "ObjectCheckDataObjがResourceフォルダ内にありません"));
  std::ofstream(root / "ObjectCheckDataObj.asset")
      << R"({"type": "ObjectCheckSettingData", "data": {"checkFolderResourcePath": "UI/Icon", "componentName": "cIconBase"}})";
  // A miss is not cached, so the same call now loads the file written since.
  auto settings = ObjectCheckSettingData::Entity();
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(settings->GetCheckFolderResourcePath(), "UI/Icon");
  EXPECT_EQ(settings->GetComponentName(), "cIconBase");
  // Comparing the pointers shows that a repeated call returns the cached object.
  EXPECT_EQ(ObjectCheckSettingData::Entity(), settings);
}

}  // namespace
