/*
 * Drives the boss challenge page, its level popup and single cards with quest tables filled in by
 * the tests, on page and card objects made in code. A test sets quests.table and calls Load before
 * Setup, because the quests are then read through QuestDataBase. The ids carry meaning: the last
 * two digits are the level and the digits before them the boss, so 10302 is level 2 of boss 103.
 * The picture test also builds an asset bundle in memory and steps the world until the card has
 * its picture.
 */
#include "quest/pages/boss/cQuestStatePageBossChallenge.h"

#include <gtest/gtest.h>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AsyncOperation.h"
#include "engine/assets/BundleBuilder.h"
#include "engine/loop/PlayerLoop.h"
#include "foundation/resources/AssetBundleLoadExecuter.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "masterdata/quest/QuestTestSupport.h"
#include "quest/QuestTemplateTypes.h"
#include "quest/pages/boss/cQuestBossChallengePopup.h"

namespace {

// Both card origins hang under the page's root and not under m_content, so they are never mixed in
// with the children of m_content.
class BossChallengePageTest : public quest_test::QuestWorld {
 protected:
  void SetUp() override {
    QuestWorld::SetUp();
    engine::Ref<engine::GameObject> root = engine::GameObject::Create("Quest_BossChallenge");
    page = root->AddComponent<cQuestStatePageBossChallenge>();
    page->m_content = engine::GameObject::Create("Cards", root->transform())->transform();
    page->m_contentOrigin = Card(root->transform(), "Card");
    page->m_endlessContentOrigin = Card(root->transform(), "EndlessCard");
  }
  // Makes a card that serves as an origin for the page or the popup, or alone when the parent is
  // null. m_thumbnailParent stays unset here; the picture test sets it itself.
  static engine::Ref<cQuestBossChallengeContent> Card(engine::Transform* parent, const std::string& name) {
    engine::Ref<engine::GameObject> object = engine::GameObject::Create(name, parent);
    auto card = object->AddComponent<cQuestBossChallengeContent>();
    card->m_stamina = engine::GameObject::Create("Stamina", object->transform())->AddComponent<engine::Text>();
    card->m_killCountText = engine::GameObject::Create("Kills", object->transform())->AddComponent<engine::Text>();
    card->m_levelSelectButton =
        engine::GameObject::Create("LevelSelect", object->transform())->AddComponent<engine::Button>();
    card->m_sortieButton = engine::GameObject::Create("Sortie", object->transform())->AddComponent<engine::Button>();
    card->m_lockFlg = engine::GameObject::Create("Lock", object->transform());
    return card;
  }
  // The mana is odd on purpose for the stamina check: 15 halved must show as 7, which pins down
  // the rounding.
  static cQuestData Boss(int id) {
    cQuestData q = Quest(id, eQuestCategory::BossChallenge, 0);
    q.mana = 15;
    return q;
  }
  static cQuestData Endless(int id, const std::string& closeTime) {
    cQuestData q = Boss(id);
    q.isEndless = true;
    q.closeTime = closeTime;
    return q;
  }
  // Ids in the order of Cards(), so a single comparison checks which cards exist and how they are
  // sorted.
  std::vector<int> CardIds() const {
    std::vector<int> ids;
    for (const auto& card : page->Cards()) ids.push_back(card->Quest()->Id());
    return ids;
  }

  engine::Ref<cQuestStatePageBossChallenge> page;
};

TEST_F(BossChallengePageTest, EndlessCardFirstThenTheHighestUnlockedLevelOfEachBoss) {
  quests.table = {Boss(10300), Boss(10301), Boss(10302), Boss(10400), Endless(20001, "")};
  Load();
  page->Setup(0, 10302, nullptr);
  // Five quests give three cards: the endless 20001, then 10400, then 10302, which stands for
  // levels 0 to 2 of boss 103. Boss 104 precedes boss 103 although the table lists it later.
  EXPECT_EQ(CardIds(), (std::vector<int>{20001, 10400, 10302}));
  ASSERT_TRUE(page->SelectedQuest());
  EXPECT_EQ(page->SelectedQuest()->Id(), 10302);
  EXPECT_TRUE(page->Cards()[2]->m_levelSelectButton->gameObject()->activeSelf());
  EXPECT_FALSE(page->Cards()[1]->m_levelSelectButton->gameObject()->activeSelf());  // 10400 has no lower level
  EXPECT_EQ(page->Cards()[2]->m_stamina->text(), "7");                              // 15, halved until the first clear
  EXPECT_FALSE(page->m_contentOrigin->gameObject()->activeSelf());
  EXPECT_FALSE(page->m_endlessContentOrigin->gameObject()->activeSelf());

  engine::Ref<cQuestBossChallengePopup> popup =
      engine::GameObject::Create("Popup")->AddComponent<cQuestBossChallengePopup>();
  popup->m_contentOrigin = Card(popup->transform(), "Card");
  popup->Setup(10302);
  std::vector<int> levels;
  for (const auto& node : popup->Nodes()) levels.push_back(node->QuestData.Id());
  // The popup offers the other levels of the boss from the highest down; 10302 itself is missing
  // from the nodes because it is the current selection.
  EXPECT_EQ(levels, (std::vector<int>{10301, 10300}));
  EXPECT_EQ(popup->SelectedQuest()->Id(), 10302);
}

TEST_F(BossChallengePageTest, EndlessQuestsClosingLaterComeFirstAndThoseWithoutCloseTimeLast) {
  quests.table = {Endless(20001, ""), Endless(20002, "2024/05/10 23:00:00"), Endless(20003, "2024/05/20 00:00:00"),
                  Endless(20004, "")};
  Load();
  page->Setup(0, 0, nullptr);
  // 20003 closes on May 20 and 20002 on May 10, so 20003 leads. The two without a close time
  // compare as equal and come out as 20004, 20001, the reverse of their table order.
  EXPECT_EQ(CardIds(), (std::vector<int>{20003, 20002, 20004, 20001}));
  EXPECT_FALSE(page->SelectedQuest());
}

TEST_F(BossChallengePageTest, TheKillCountShowsAtMost999) {
  quests.table = {Endless(20001, "")};
  Load();
  for (const auto& [best, shown] : {std::pair{1234, "999"}, std::pair{998, "998"}}) {
    auto r = std::make_shared<ServerData::PlayerQuest>();
    r->questId = 20001;
    r->ec_best_score = best;
    QuestDataBase::Instance()->Update({r});
    // Setup runs again on the same page in the second round, so the size check below also proves
    // that the cards of the first round were replaced and not added to.
    page->Setup(0, 0, nullptr);
    ASSERT_EQ(page->Cards().size(), 1u);
    EXPECT_EQ(page->Cards()[0]->m_killCountText->text(), shown);
  }
}

TEST_F(BossChallengePageTest, ALockedCardCannotSortieAndShowsItsLock) {
  cQuestData locked = Boss(10500);
  // 10300 is not even in the table, so the condition cannot be met.
  locked.needQuestIndex = 10300;  // never cleared
  quests.table = {locked};
  Load();
  engine::Ref<cQuestBossChallengeContent> card = Card(nullptr, "Lone");
  card->Setup(QuestDataBase::Instance()->GetDataFromId(10500), nullptr);
  EXPECT_FALSE(card->m_sortieButton->interactable());
  EXPECT_TRUE(card->m_lockFlg->activeSelf());
}

// Pictures of boss 103's levels 0 and 1 in the boss's bundle.
TEST_F(BossChallengePageTest, ACardKeepsItsPictureForTheSameQuestAndSwapsItForAnother) {
  // The player loop can already hold this system from an earlier test in the same process; the
  // check keeps it from being added twice.
  if (!engine::PlayerLoop::HasSystem("assets.operations")) {
    engine::PlayerLoop::AddSystem(engine::LoopPhase::PreUpdate, "assets.operations",
                                  [] { engine::AssetOperations::Update(); });
  }
  RegisterQuestTemplateTypes();
  engine::GameObject::Create("Loader")->AddComponent<GeneralResourceLoader>();
  // The bundle name has to match the folder part of ThumbnailPath for boss 103, and the two prefab
  // names its file part: 10300 leads to Thumbnail_00 and 10301 to Thumbnail_01.
  engine::BundleBuilder builder(AssetBundleLoadExecuter::GetAssetBundleFileName("QuestBossChallenge/Thumbnail_103"));
  std::string error;
  for (const char* level : {"00", "01"}) {
    const std::string name = std::string("Thumbnail_") + level;
    ASSERT_TRUE(builder.AddAsset(name + ".prefab",
                                 R"({"name": ")" + name +
                                     R"(", "components": [{"type": "cQuestBossChallengeContentThumbnail",
                                     "fields": {"activeObj": ")" +
                                     name + R"(/Active", "lockObj": ")" + name + R"(/Lock"}}],
                                     "children": [{"name": "Active"}, {"name": "Lock"}]})",
                                 &error))
        << error;
  }
  auto bytes = builder.Build(&error);
  ASSERT_TRUE(bytes) << error;
  auto bundle = engine::AssetBundle::LoadFromMemory(*bytes);
  cQuestData locked = Boss(10301);
  locked.needQuestIndex = 10300;
  quests.table = {Boss(10300), locked};
  Load();
  engine::Ref<cQuestBossChallengeContent> card = Card(nullptr, "Lone");
  card->m_thumbnailParent = engine::GameObject::Create("Thumb", card->transform())->transform();
  card->Setup(QuestDataBase::Instance()->GetDataFromId(10300), nullptr);
  // The picture arrives some steps after Setup, so the test waits for it, for 200 steps at most.
  ASSERT_TRUE(w.world.StepUntil([&] { return card->Thumbnail() != nullptr; }, 200));
  engine::Ref<cQuestBossChallengeContentThumbnail> first = card->Thumbnail();
  EXPECT_TRUE(first->m_activeObj->activeSelf());
  EXPECT_FALSE(first->m_lockObj->activeSelf());
  card->Setup(QuestDataBase::Instance()->GetDataFromId(10300), nullptr);  // the same quest: no new load
  // Gives a wrongly started load time to finish; without these steps the comparison would pass
  // before a new picture could arrive.
  w.world.Step(20);
  EXPECT_EQ(card->Thumbnail(), first);
  card->Setup(QuestDataBase::Instance()->GetDataFromId(10301), nullptr);
  ASSERT_TRUE(w.world.StepUntil([&] { return card->Thumbnail() != first; }, 200));
  // The wait above also ends when the card has no picture at all, so null has to be ruled out
  // separately.
  ASSERT_NE(card->Thumbnail(), nullptr);
  EXPECT_TRUE(card->Thumbnail()->m_lockObj->activeSelf());  // 10301 is locked
  w.world.Step(2);
  // An engine::Ref compares equal to null once its object is destroyed, which is how the test sees
  // that the old picture went away.
  EXPECT_EQ(first, nullptr);  // the old picture is gone
  EXPECT_EQ(card->m_thumbnailParent->childCount(), 1);
}

TEST(BossChallengeThumbnailTest, ThePicturePathNamesTheBossAndTheLevelInTwoDigits) {
  EXPECT_EQ(cQuestBossChallengeContent::ThumbnailPath(10302), "QuestBossChallenge/Thumbnail_103/Thumbnail_02.prefab");
  EXPECT_EQ(cQuestBossChallengeContent::ThumbnailPath(10315), "QuestBossChallenge/Thumbnail_103/Thumbnail_15.prefab");
}

}  // namespace
