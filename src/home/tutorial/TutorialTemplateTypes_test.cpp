/*
 * Loads the sample prefab of the attract cover through the real template code and checks that its
 * registered fields arrive wired, then drives the hole and the guide through the cover's own
 * methods.
 */
#include "home/tutorial/TutorialTemplateTypes.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "battle/scene/tutorial/TutorialAttractCover.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/testing/SourceRoot.h"
#include "engine/testing/World.h"
#include "engine/ui/UiTemplateTypes.h"
#include "foundation/widgets/WidgetTemplateTypes.h"

namespace {

// The attract cover the client downloads: its parts are wired, so the hole and the guide work.
TEST(TutorialCoverTemplate, TheShippedCoverOpensItsHoleAndShowsOrHidesTheGuide) {
  engine::testing::World world;
  // All three registrations come before parsing, since the prefab mixes interface parts, widgets
  // and the cover itself.
  engine::RegisterUiTemplateTypes();
  RegisterWidgetTemplateTypes();
  RegisterTutorialTemplateTypes();
  std::ifstream in(engine::testing::SourceRoot() / "data/sample/assets/UI/Common/TutorialAttractCover.prefab");
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A file that could not be opened also reads as empty text, so this stops the test before the
  // parser is blamed.
  ASSERT_FALSE(text.empty());
  std::string error;
  auto stock = engine::Template::ParseText("TutorialAttractCover", "UI/Common/TutorialAttractCover.prefab", text, &error);
  ASSERT_NE(stock, nullptr) << error;
  EXPECT_FALSE(world.HasLog(engine::LogType::Warning, "Template '")) << "a template value was left out";
  engine::Ref<engine::GameObject> obj = stock->Instantiate();
  ASSERT_NE(obj, nullptr);
  engine::Ref<TutorialAttractCover> cover = obj->GetComponent<TutorialAttractCover>();
  ASSERT_NE(cover, nullptr);
  // These are ASSERTs because the steps below dereference the parts; a missing one must end the
  // test here.
  ASSERT_NE(cover->m_tutorialButtonCover, nullptr);
  ASSERT_NE(cover->m_characterRoot, nullptr);
  ASSERT_NE(cover->m_speechText, nullptr);
  ASSERT_EQ(cover->m_tutorialButtonCover->StencilWriters.size(), 1u);
  ASSERT_NE(cover->m_tutorialButtonCover->m_raycastFilter, nullptr);

  // With the hole switched on, the single stencil writer has to be active.
  cover->Setup(engine::Rect{10.f, 20.f, 100.f, 40.f}, true);
  EXPECT_TRUE(cover->m_tutorialButtonCover->StencilWriters[0]->activeSelf()) << "the hole is cut out";
  cover->SetupCharacter(eMessage::TUTORIAL_GACHA_FOOTER);
  EXPECT_TRUE(cover->m_characterRoot->activeSelf());
  cover->SetupCharacter(eMessage::NONE);
  EXPECT_FALSE(cover->m_characterRoot->activeSelf()) << "no message, no guide";
}

}  // namespace
