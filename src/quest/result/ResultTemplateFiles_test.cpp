// The shipped result templates load and hold the page each path is for, wired to its parts.
#include <gtest/gtest.h>

#include "battle/hud/timeline/BattleTimelineTracks.h"
#include "quest/result/ResultTemplateTypes.h"
#include "quest/result/WindowPageResult.h"
#include "quest/result/WindowPageResultReplay.h"
#include "quest/result/WindowPageResultSummary.h"
#include "quest/result/defeat/WindowPageResultDefeat.h"
#include "quest/result/killcount/WindowEndlessAttackSkipPopup.h"
#include "quest/result/killcount/WindowPageResultTargetCount.h"
#include "quest/result/victory/WindowPageResultVictory.h"
#include "ui/pages/UiPagesTestSupport.h"

namespace {

// Checks the templates as data: each is loaded and inspected without opening it through the page
// flow, so a broken link shows up here by path instead of as a failed screen test.
class ResultTemplatesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterResultTemplateTypes();
    RegisterBattleTimelineTracks();
  }
  // Gives a new instance without a parent, or null when the template does not load. The check is
  // an EXPECT because the ASSERT macros return without a value and so fit only void functions.
  engine::Ref<engine::GameObject> Load(const std::string& path) {
    auto t = cPageTemplateLoader::Preload(path);
    EXPECT_NE(t, nullptr) << path;
    return t != nullptr ? t->Instantiate(nullptr) : nullptr;
  }
  uipages_test::PageWorld pages;
};

TEST_F(ResultTemplatesTest, EveryCallTypeHasItsPage) {
  // These two call types share one page class. Their paths come from the same lookup by call type,
  // so the test covers the mapping as well as the templates.
  for (int type : {2, 11}) {
    auto obj = Load(cResultPagePrefabDataExpand::GetPrefabPath(static_cast<eResultPagePrefabData>(type)));
    ASSERT_NE(obj, nullptr);
    auto page = obj->GetComponent<WindowPageResultVictory>();
    ASSERT_NE(page, nullptr) << type;
    ASSERT_EQ(page->m_animationAssets.size(), 3u);
    // Sets are stored in rank order, so rank r sits at index r - 1: rank 3 is read from index 2.
    // This also proves that the separate rank and timeline lists were joined in step.
    for (int rank = 1; rank <= 3; ++rank) {
      EXPECT_EQ(page->m_animationAssets[static_cast<std::size_t>(rank - 1)].rank, rank);
      // Stops the test on a missing timeline, because the next line reads its duration.
      ASSERT_NE(page->m_animationAssets[static_cast<std::size_t>(rank - 1)].animation, nullptr);
      EXPECT_GT(page->m_animationAssets[static_cast<std::size_t>(rank - 1)].animation->duration(), 0.0);
    }
  }
  // From here on the paths are written out, one template or pair of templates at a time.
  auto dungeon = Load("UI/Result/Result_DungeonAttackVictory.prefab")->GetComponent<WindowPageDungeonAttackResultVictory>();
  ASSERT_NE(dungeon, nullptr);
  EXPECT_NE(dungeon->m_originalContent, nullptr);
  EXPECT_NE(dungeon->m_contentParent, nullptr);
  auto training = Load("UI/Result/Result_TrainingEventVictory.prefab")->GetComponent<WindowPageResultTrainingEventVictory>();
  ASSERT_NE(training, nullptr);
  EXPECT_NE(training->m_animation, nullptr);
  // Both summary templates must satisfy the same wiring, so they are looked up through the same
  // page type.
  for (const char* path : {"UI/Result/Result_Summary.prefab", "UI/Result/Result_Summary_skip.prefab"}) {
    auto summary = Load(path)->GetComponent<WindowPageResultSummary>();
    ASSERT_NE(summary, nullptr) << path;
    EXPECT_NE(summary->m_viewOrigin, nullptr);
    EXPECT_NE(summary->m_resultItemIcon, nullptr);
    EXPECT_NE(summary->m_resultSkillIcon, nullptr);
    EXPECT_NE(summary->m_userView, nullptr);
    EXPECT_NE(summary->m_nextButton, nullptr);
    // An ASSERT, unlike the checks above it, because the loop below searches this timeline.
    ASSERT_NE(summary->m_animation, nullptr);
    // Track names are built from the number, Slot1 to Slot12, without padding. A renamed or
    // missing track fails with its slot number in the message.
    for (int slot = 1; slot <= 12; ++slot) {
      EXPECT_NE(summary->m_animation->FindTrack("Slot" + std::to_string(slot)), nullptr) << slot;
    }
  }
  for (const char* path : {"UI/Result/Result_Defeat.prefab", "UI/Result/Result_DefeatSugoroku.prefab"}) {
    auto defeat = Load(path)->GetComponent<WindowPageResultDefeat>();
    ASSERT_NE(defeat, nullptr) << path;
    EXPECT_NE(defeat->m_retry, nullptr);
    EXPECT_NE(defeat->m_reinforce, nullptr);
    EXPECT_NE(defeat->m_carousel, nullptr);
  }
  // Two different templates share the kill count page. Each must bring exactly one logo image,
  // which reaches the page through a list field.
  for (const char* path : {"UI/Result/Result_EndlessVictory.prefab", "UI/Result/Result_KillEventVictory.prefab"}) {
    auto kills = Load(path)->GetComponent<WindowPageResultTargetCount>();
    ASSERT_NE(kills, nullptr) << path;
    EXPECT_NE(kills->m_killCountText, nullptr);
    EXPECT_NE(kills->m_nextButtonRoot, nullptr);
    EXPECT_EQ(kills->m_resultLogoImages.size(), 1u);
  }
  EXPECT_NE(Load("UI/Result/Result_Replay.prefab")->GetComponent<WindowPageResultReplay>(), nullptr);
  // The path comes from the popup class itself, so the test follows it if it changes.
  auto popup = Load(WindowEndlessAttackSkipPopup::PrefabPath)->GetComponent<WindowEndlessAttackSkipPopup>();
  ASSERT_NE(popup, nullptr);
  // These two sit inside the popup's nested scroll member and are filled by their own setters at
  // registration, so a mistake there would show here.
  EXPECT_NE(popup->m_contentScroll.ContentPrefab, nullptr);
  EXPECT_NE(popup->m_contentScroll.ContentRoot, nullptr);
}

}  // namespace
