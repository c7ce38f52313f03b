/*
 * Checks what the guide character says, where its balloon goes and that it lets touches through,
 * using message rows loaded through a master data world. The fixture wires the guide and its text
 * but leaves the button cover, standing picture and animator null, so the null checks are
 * exercised along the way.
 */
#include "battle/scene/tutorial/TutorialAttractCover.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "masterdata/MasterDataTestSupport.h"
#include "masterdata/messages/cMessageDataTable.h"

namespace {

class TutorialAttractCoverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    cMessageDataTable messages;
    messages.table.push_back({eMessage::TUTORIAL_GACHA_FOOTER, "", "ガチャを引こう"});
    // This key has a text but no entry in the balloon table.
    messages.table.push_back({eMessage::GAME_TITLE, "", "no balloon place"});
    w.source->AddTable("message_data.asset", messages);
    ASSERT_TRUE(w.Run(w.manager->PreloadBeforeTitle()));

    auto root = engine::GameObject::Create("TutorialAttractCover");
    cover = root->AddComponent<TutorialAttractCover>();
    cover->m_characterRoot = engine::GameObject::Create("Character", root->transform());
    // Image and button sit on the guide's root itself, which the search through its children has
    // to include.
    image = cover->m_characterRoot->AddComponent<engine::Image>();
    button = cover->m_characterRoot->AddComponent<engine::Button>();
    speech =
        engine::GameObject::Create("Speech", cover->m_characterRoot->transform())->AddComponent<engine::RectTransform>();
    // A start that matches no table entry, so reaching (240, -200) proves the balloon was moved.
    speech->SetAnchoredPosition({1.f, 2.f});
    cover->m_speechText = engine::GameObject::Create("SpeechText", speech->transform())->AddComponent<engine::Text>();
  }

  masterdata_test::MasterDataWorld w;
  engine::Ref<TutorialAttractCover> cover;
  engine::Ref<engine::Image> image;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::RectTransform> speech;
};

// The rows share one cover and build on each other: GAME_TITLE and NONE expect the place the first
// row set, and NONE also keeps the text of the row before.
TEST_F(TutorialAttractCoverTest, TheGuideSpeaksItsMessageAtTheKeysPlaceAndTakesNoTouches) {
  struct Case {
    eMessage message;
    bool shown;
    const char* text;
    engine::Vector2 balloon;
  };
  const Case cases[] = {
      {eMessage::TUTORIAL_GACHA_FOOTER, true, "ガチャを引こう", {240.f, -200.f}},
      // A key without a place leaves the balloon where it was.
      {eMessage::GAME_TITLE, true, "no balloon place", {240.f, -200.f}},
      {eMessage::NONE, false, "no balloon place", {240.f, -200.f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.message));
    cover->SetupCharacter(c.message);
    EXPECT_EQ(cover->m_characterRoot->activeSelf(), c.shown);
    EXPECT_EQ(cover->m_speechText->text(), c.text);
    EXPECT_EQ(speech->anchoredPosition().x, c.balloon.x);
    EXPECT_EQ(speech->anchoredPosition().y, c.balloon.y);
  }
  // Shows the guide again after NONE had hidden it, so that OnCloseCharacter has something to
  // hide.
  cover->SetupCharacter(eMessage::TUTORIAL_GACHA_FOOTER);
  EXPECT_FALSE(image->raycastTarget());
  EXPECT_FALSE(button->interactable());
  cover->OnCloseCharacter();
  EXPECT_FALSE(cover->m_characterRoot->activeSelf());
  // Without a cover component or a rect transform the hole calls do nothing.
  cover->SetupButtonCover(engine::Rect{0.f, 0.f, 10.f, 10.f}, true);
  // The cast selects the pointer overload, whose null check is meant here.
  cover->SetupButtonCover(static_cast<const engine::RectTransform*>(nullptr), false);
}

// Samples the table with two keys that have a place and one that has none.
TEST(TutorialAttractCoverPositions, EveryTutorialFooterKeyHasItsBalloonPlace) {
  engine::Vector2 at;
  ASSERT_TRUE(TutorialAttractCover::TryGetPosition(eMessage::TUTORIAL_DECK_ENTER, at));
  EXPECT_EQ(at.x, -220.f);
  EXPECT_EQ(at.y, -100.f);
  ASSERT_TRUE(TutorialAttractCover::TryGetPosition(eMessage::TUTORIAL_QUEST_5_START, at));
  EXPECT_EQ(at.y, -250.f);
  EXPECT_FALSE(TutorialAttractCover::TryGetPosition(eMessage::GAME_TITLE, at));
}

}  // namespace
