/*
 * Builds a reinforce popup by hand out of bare game objects and drives it the way a player would,
 * down to the request that goes out and the reply that comes back. The fixture's constructor fills
 * the weapon table and wires the widgets; a test then calls Open, which runs Setup and adds the
 * rows, and changes the chosen counts through the rows' OnAddUseNum. The results are read from the
 * popup's rate, texts, button, timeline bindings and last toast. The held counts live in icons
 * that the popup and the fixture share, so a test can change them between two steps.
 */
#include "unit/weapon/UniqueWeaponReinforcePopup.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "masterdata/messages/cMessageDataTable.h"
#include "server/access/services/EndpointTestSupport.h"
#include "ui/icons/data/cIconKeysDataPlane.h"

namespace {

// An item icon that holds the count a test gives it.
class HeldIcon : public cIconKeysDataPlane {
 public:
  explicit HeldIcon(int64_t held) : cIconKeysDataPlane(eIconType::PossItem), held(held) {}
  std::int64_t GetPossNum() const override { return held; }
  // Left public and mutable so that a test can lower the count after an attempt while the row
  // still points at the same icon.
  int64_t held;
};

// Every row gets card 101, so ids 11 to 13 form the levels of one weapon; parameters not set here
// keep their defaults.
cUniqueWeaponData Weapon(int id, int level, int power, int defense) {
  cUniqueWeaponData w;
  w.uw_id = id;
  w.card_id = 101;
  w.level = level;
  w.name = "blade";
  w.power = power;
  w.defense = defense;
  return w;
}

cUniqueWeaponReinforceItemData Item(int id, int rate) {
  cUniqueWeaponReinforceItemData row;
  row.id = id;
  row.resource_id = "item.uqw_item." + std::to_string(id);
  row.rate = rate;
  return row;
}

class UniqueWeaponReinforcePopupTest : public access_test::EndpointFixture {
 protected:
  UniqueWeaponReinforcePopupTest() {
    auto weapons = std::make_shared<cUniqueWeaponTable>();
    // Power climbs 10, 30, 45 while defense stays at 5, which gives the tests one parameter that
    // rises and one that does not.
    weapons->table = {Weapon(11, 1, 10, 5), Weapon(12, 2, 30, 5), Weapon(13, 3, 45, 5)};
    // The item table is left empty so that Setup brings no rows of its own and the rows are
    // exactly those that Open adds.
    UniqueWeaponDataBase::Instance()->SetTables(weapons, std::make_shared<cUniqueWeaponReinforceItemTable>());
    w.pages.LoadMessages(
        {{eMessage::TOAST_UNIQUE_WEAPON_IS_MAX_LEVEL, "", "max level"}, {eMessage::FOLLOW_TEXT_SEARCH_ERROR, "", "652"}});

    auto root = engine::GameObject::Create("ReinforcePopup");
    popup = root->AddComponent<UniqueWeaponReinforcePopup>();
    auto area = engine::GameObject::Create("Items", root->transform());
    popup->m_itemArea = area->transform();
    auto original = engine::GameObject::Create("Row", area->transform());
    popup->m_itemOriginal = original->AddComponent<UniqueWeaponReinforceItemView>();
    popup->m_itemOriginal->m_glowAnimator = original->AddComponent<engine::Animator>();
    original->SetActive(false);
    popup->m_reinforceButton =
        engine::GameObject::Create("Reinforce", root->transform())->AddComponent<ExpandComponent::ExpandButton>();
    popup->m_currentReinforceCount = engine::GameObject::Create("Now", root->transform())->AddComponent<engine::Text>();
    popup->m_afterReinforceCount = engine::GameObject::Create("After", root->transform())->AddComponent<engine::Text>();
    auto rate = engine::GameObject::Create("Rate", root->transform())->AddComponent<engine::Text>();
    // One range from 0 to 100 covers each possible rate, so the same text can be read whatever was
    // chosen.
    popup->m_rateFontSettings = {{0, 100, rate}};
    auto power = engine::GameObject::Create("Power", root->transform());
    popup->m_powerView = power->AddComponent<LabeledView>();
    popup->m_powerView->m_label = engine::GameObject::Create("Label", power->transform())->AddComponent<engine::Text>();
    auto defense = engine::GameObject::Create("Defense", root->transform());
    popup->m_defenseView = defense->AddComponent<LabeledView>();
    popup->m_defenseView->m_label = engine::GameObject::Create("Label", defense->transform())->AddComponent<engine::Text>();
    auto timeline = engine::GameObject::Create("Timeline", root->transform());
    popup->m_playable = timeline->AddComponent<engine::PlayableDirector>();
    // The track names are the popup's glow prefix followed by a number counted from 1. Four tracks
    // leave one over when three rows are used.
    EXPECT_TRUE(popup->m_playable->LoadPlayableAsset(R"({"duration": 0.5, "tracks": [
        {"name": "IconGlow1", "type": "animation"}, {"name": "IconGlow2", "type": "animation"},
        {"name": "IconGlow3", "type": "animation"}, {"name": "IconGlow4", "type": "animation"}]})"));
  }

  // Setup of the weapon, then one row per (rate, held).
  void Open(int weaponId, const std::vector<std::pair<int, int64_t>>& items) {
    popup->Setup(weaponId, [this] { ++reinforced; });
    int id = 1;
    for (const auto& [rate, held] : items) {
      auto icon = std::make_shared<HeldIcon>(held);
      icons.push_back(icon);
      // Item ids count up from 1 in the order given, so row i carries id i + 1 and shares
      // icons[i].
      popup->AddItemRow(icon, Item(id++, rate));
    }
  }

  engine::Ref<UniqueWeaponReinforcePopup> popup;
  std::vector<std::shared_ptr<HeldIcon>> icons;
  int reinforced = 0;
};

TEST_F(UniqueWeaponReinforcePopupTest, RatesAddUpToAtMostAHundred) {
  Open(11, {{30, 5}, {50, 5}, {20, 5}});
  const auto& rows = popup->ItemViews();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_FALSE(popup->m_reinforceButton->interactable());  // nothing chosen yet
  rows[0]->OnAddUseNum(1);
  rows[1]->OnAddUseNum(1);
  EXPECT_EQ(popup->Rate(), 80);
  EXPECT_TRUE(popup->m_reinforceButton->interactable());
  // Row 0 already gives 30 of the 80, and a second piece would make 110, so the count stays at 1.
  rows[0]->OnAddUseNum(1);  // 110 would pass 100
  EXPECT_EQ(rows[0]->UseNum(), 1);
  EXPECT_EQ(popup->Rate(), 80);
  rows[2]->OnAddUseNum(1);  // exactly 100
  EXPECT_EQ(popup->Rate(), 100);
  rows[1]->OnAddUseNum(-1);  // taking out is always allowed
  // 100 less the 50 of row 1 leaves 30 + 20.
  EXPECT_EQ(popup->Rate(), 50);
  // A piece refused for passing 100 leaves no toast text, unlike a tap at the top level.
  EXPECT_TRUE(popup->LastToast().empty());
}

TEST_F(UniqueWeaponReinforcePopupTest, PiecesBeyondTheHeldCountOrBelowNoneAreRefused) {
  Open(11, {{10, 2}, {10, 0}});
  const auto& rows = popup->ItemViews();
  rows[0]->OnAddUseNum(2);
  rows[0]->OnAddUseNum(1);
  EXPECT_EQ(rows[0]->UseNum(), 2);
  // 2 - 3 would be below zero, and the whole step is refused instead of being cut to land on 0.
  rows[0]->OnAddUseNum(-3);
  EXPECT_EQ(rows[0]->UseNum(), 2);
  rows[1]->OnAddUseNum(1);
  EXPECT_EQ(rows[1]->UseNum(), 0);
  EXPECT_EQ(popup->Rate(), 20);
}

TEST_F(UniqueWeaponReinforcePopupTest, TheUsedRowsBindTheirGlowTracksAndTheRestBindNothing) {
  Open(11, {{10, 3}, {10, 3}, {10, 3}, {10, 3}});
  const auto& rows = popup->ItemViews();
  // Row 1 is skipped on purpose: tracks are numbered over the used rows, so row 2 must take
  // IconGlow2 and not IconGlow3.
  rows[0]->OnAddUseNum(1);
  rows[2]->OnAddUseNum(1);
  rows[3]->OnAddUseNum(1);
  // A stale binding from an earlier attempt must not survive.
  popup->m_playable->SetGenericBinding("IconGlow4", rows[1]->GlowAnimator());
  popup->PlayReinforceEffect();
  EXPECT_EQ(popup->m_playable->GetGenericBinding("IconGlow1"), engine::Ref<engine::Object>(rows[0]->GlowAnimator()));
  EXPECT_EQ(popup->m_playable->GetGenericBinding("IconGlow2"), engine::Ref<engine::Object>(rows[2]->GlowAnimator()));
  EXPECT_EQ(popup->m_playable->GetGenericBinding("IconGlow3"), engine::Ref<engine::Object>(rows[3]->GlowAnimator()));
  EXPECT_EQ(popup->m_playable->GetGenericBinding("IconGlow4"), nullptr);
  EXPECT_TRUE(popup->m_playable->isPlaying());
}

TEST_F(UniqueWeaponReinforcePopupTest, ParameterLinesShowTheRiseAndTheCountsAreSigned) {
  Open(12, {});
  // The count shown is the level less one: level 2 reads +1 and the next level +2.
  EXPECT_EQ(popup->m_currentReinforceCount->text(), "+1");
  EXPECT_EQ(popup->m_afterReinforceCount->text(), "+2");
  EXPECT_TRUE(popup->m_powerView->gameObject()->activeSelf());
  // The line shows the difference to the next level, 45 - 30, and not the value itself.
  EXPECT_EQ(popup->m_powerView->m_label->text(), "+15");
  EXPECT_FALSE(popup->m_defenseView->gameObject()->activeSelf());  // no rise, no line
}

TEST_F(UniqueWeaponReinforcePopupTest, AtTheTopLevelEverythingToastsAndShowsTheInvalidLabel) {
  Open(13, {{10, 3}});
  EXPECT_TRUE(popup->IsMaxLevel());
  EXPECT_EQ(popup->m_afterReinforceCount->text(), "");
  EXPECT_EQ(popup->m_powerView->m_label->text(), "--");  // rose in the last step
  EXPECT_FALSE(popup->m_defenseView->gameObject()->activeSelf());
  EXPECT_EQ(popup->m_rateFontSettings[0].Text->text(), "--");
  EXPECT_TRUE(popup->m_reinforceButton->IsGrayOut());
  // The button looks disabled but still takes taps, which lets a tap be answered with the toast.
  EXPECT_TRUE(popup->m_reinforceButton->interactable());
  popup->ItemViews()[0]->OnAddUseNum(1);
  EXPECT_EQ(popup->ItemViews()[0]->UseNum(), 0);
  EXPECT_EQ(popup->LastToast(), "max level");
  popup->OnReinforceButton();
  EXPECT_TRUE(w.sender->sent.empty());
}

TEST_F(UniqueWeaponReinforcePopupTest, ASuccessMovesUpALevelKeepsTheChoiceTrimmedAndCallsBack) {
  Open(12, {{30, 3}});
  popup->ItemViews()[0]->OnAddUseNum(3);
  popup->OnReinforceButton();
  EXPECT_EQ(SentJson(0), R"({"instance_id":0,"items":[{"id":1,"quantity":3}]})");
  EXPECT_EQ(SentPath(0), "unit/enhancement/uniqueWeapon");
  // Must happen before the reply, because the choice is trimmed against the held count once the
  // result is in.
  icons[0]->held = 1;  // the attempt used two of them up
  Reply(
      R"({"status":{"code":0},"data":{"unit":{"instance_id":5,"card_id":101,"uqw_lv":3,"gear_set":{"A":0,"B":0,"C":0,"D":0}},"enhance_status":true}})");
  // The result is played by a routine over several frames, so the callback and the new level show
  // up only after stepping.
  w.pages.world.Step(60);
  EXPECT_EQ(reinforced, 1);
  ASSERT_NE(popup->CurrentLevelData(), nullptr);
  EXPECT_EQ(popup->CurrentLevelData()->level, 3);
  EXPECT_TRUE(popup->IsMaxLevel());
  // Three pieces were chosen and one is left, so the kept choice drops to 1.
  EXPECT_EQ(popup->ItemViews()[0]->UseNum(), 1);
}

}  // namespace
