/*
 * Checks a deck slot and its small buttons on objects wired by hand, without a prefab. SetUp loads
 * the unit tables, gives the user one unit and attaches each part to the slot. SetupSlot then runs
 * the real Setup with callbacks that write to vectors, which the tests compare with the taps they
 * made. Two of the tests drive the auto-skill switch and the skill button directly, because their
 * states are easier to cover without a slot.
 */
#include "deck/organise/DeckUnitSlot.h"

#include <gtest/gtest.h>

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/mirror/UserData.h"
#include "account/units/AccountTestSupport.h"
#include "account/units/UnitTablesTestSupport.h"
#include "engine/settings/Settings.h"
#include "engine/testing/SourceRoot.h"
#include "home/tutorial/TutorialManager.h"

namespace {

class DeckUnitSlotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Settings::SetCurrent(
        engine::Settings::LoadFile((engine::testing::SourceRoot() / "data/settings/local.json").string()));
    // The tables come first because the units built later depend on them. A failed load stops the
    // test before its body runs.
    ASSERT_TRUE(tables.Load());
    UserMetaData meta("me");
    meta.TutorialProgress = TutorialManager::EndProgress;
    UserData::Instance()->SetMetaData(meta);
    // The slot data in the tests refers to this unit by its id, 11.
    auto unit = account_test::Unit(11, 101, {5, 6, 7, 8});
    unit.evoRank = 2;
    // Only one skill is unlocked, which the last test relies on to see that no skill change is
    // offered.
    unit.skillUnlocked = {true, false, false};
    UserData::Instance()->SetUnitData({unit});

    // Icon is left null, so Setup skips its icon steps and no icon needs to be loaded.
    slot = engine::GameObject::Create("Slot")->AddComponent<DeckUnitSlot>();
    slot->Empty = engine::GameObject::Create("Empty", slot->transform());
    auto skillObj = engine::GameObject::Create("Skill", slot->transform());
    slot->SkillChangeButton = skillObj->AddComponent<ExSkillChangeButton>();
    slot->SkillChangeButton->changeButton =
        engine::GameObject::Create("Change", skillObj->transform())->AddComponent<engine::Button>();
    // The name gets a parent of its own, because the skill button shows and hides the text through
    // that parent, apart from the change button.
    auto plain = engine::GameObject::Create("Plain", skillObj->transform());
    slot->SkillChangeButton->skillNameText =
        engine::GameObject::Create("Name", plain->transform())->AddComponent<engine::Text>();
    auto toggleObj = engine::GameObject::Create("Auto", slot->transform());
    slot->AutoSkillToggleButton = toggleObj->AddComponent<AutoSkillToggleButton>();
    slot->AutoSkillToggleButton->onImage =
        engine::GameObject::Create("On", toggleObj->transform())->AddComponent<engine::Image>();
    slot->AutoSkillToggleButton->offImage =
        engine::GameObject::Create("Off", toggleObj->transform())->AddComponent<engine::Image>();
    slot->AutoSkillToggleButton->canvasGroup = toggleObj->AddComponent<engine::CanvasGroup>();
    for (int i = 0; i < 4; ++i) {
      auto b =
          engine::GameObject::Create("Sub" + std::to_string(i), slot->transform())->AddComponent<DeckAttachAbilityButton>();
      // The index must match the position in the vector, as the button reports it through Index()
      // when tapped.
      b->m_index = i;
      b->m_abilityRoot = engine::GameObject::Create("Ability", b->transform());
      b->m_emptyRoot = engine::GameObject::Create("Vacant", b->transform());
      b->m_lockedRoot = engine::GameObject::Create("Locked", b->transform());
      slot->AttachAbilityButtons.push_back(b);
    }
  }

  // Uses slot number 3 throughout, so a callback that reports 0 by default would be noticed. Empty
  // data goes in with a null unit. The skill callback is null, which Setup accepts.
  void SetupSlot(std::shared_ptr<DeckSlotData> data) {
    auto unit = data->IsEmpty() ? nullptr : GameDataBuilders::CreatePossUnitFromInvId(data->Id, data.get());
    slot->Setup(
        3, unit, data, [this](int i) { emptyClicks.push_back(i); }, nullptr, [this](int i) { toggles.push_back(i); },
        [this](int s, int a) {
          abilityClicks.push_back({s, a});
        });
  }

  // Declared first, so it is built before the other members and destroyed after them.
  engine::testing::World world;
  account_test::UnitTablesWorld tables;
  engine::Ref<DeckUnitSlot> slot;
  std::vector<int> emptyClicks;
  std::vector<int> toggles;
  std::vector<std::pair<int, int>> abilityClicks;
};

TEST_F(DeckUnitSlotTest, AnEmptySlotShowsOnlyTheEmptyImageAndReportsItsTap) {
  SetupSlot(DeckSlotData::CreateEmpty());
  EXPECT_TRUE(slot->Empty->activeSelf());
  EXPECT_FALSE(slot->SkillChangeButton->gameObject()->activeSelf());
  EXPECT_FALSE(slot->AutoSkillToggleButton->gameObject()->activeSelf());
  for (const auto& b : slot->AttachAbilityButtons) EXPECT_FALSE(b->gameObject()->activeSelf());
  slot->OnEmptyClick();
  EXPECT_EQ(emptyClicks, std::vector<int>{3});
}

TEST_F(DeckUnitSlotTest, OnlyTheOpenedSubSkillSlotsShowTheirSubSkillsTheRestAreLocked) {
  // Four ids are stored for a unit with two opened slots, so 7 and 8 must stay hidden behind
  // locks, while the 0 marks an opened slot with nothing attached.
  auto data = std::make_shared<DeckSlotData>(11, true, 0, std::vector<int>{5, 0, 7, 8});
  SetupSlot(data);
  ASSERT_NE(slot->Unit(), nullptr);
  ASSERT_EQ(slot->Unit()->OpenedSubSkillSlotCount(), 2);
  struct Expect {
    int abilityId;
    bool locked;
  };
  // The ability id is compared only for unlocked rows; the zeros in the locked rows are fillers.
  const Expect expected[] = {{5, false}, {0, false}, {0, true}, {0, true}};
  for (int i = 0; i < 4; ++i) {
    const auto& b = slot->AttachAbilityButtons[static_cast<std::size_t>(i)];
    EXPECT_TRUE(b->gameObject()->activeSelf()) << i;
    EXPECT_EQ(b->IsLocked(), expected[i].locked) << i;
    if (!expected[i].locked) {
      EXPECT_EQ(b->AbilityId(), expected[i].abilityId) << i;
      EXPECT_EQ(b->m_abilityRoot->activeSelf(), expected[i].abilityId != 0) << i;
      EXPECT_EQ(b->m_emptyRoot->activeSelf(), expected[i].abilityId == 0) << i;
    }
    EXPECT_EQ(b->m_lockedRoot->activeSelf(), expected[i].locked) << i;
  }
  slot->AttachAbilityButtons[1]->OnClick();
  // The pair is slot 3, button 1. That button is opened but vacant, and it still reports its tap.
  EXPECT_EQ(abilityClicks, (std::vector<std::pair<int, int>>{{3, 1}}));
}

TEST_F(DeckUnitSlotTest, ASwitchThatCannotBeToggledShowsOffHalfTransparentAndIgnoresTaps) {
  struct Case {
    bool isOn;
    bool canToggle;
    bool onShown;
    float alpha;
  };
  // The first case is the subtle one: IsOn keeps the stored true while the off image is shown at
  // alpha 0.5. The picture therefore depends on both flags, but IsOn on the first alone.
  for (const Case c : {Case{true, false, false, 0.5f}, Case{false, false, false, 0.5f}, Case{true, true, true, 1.f},
                       Case{false, true, false, 1.f}}) {
    toggles.clear();
    auto& toggle = *slot->AutoSkillToggleButton;
    // Setup of the slot is not called in this test, so the handler is set here. The pushed 0 is
    // only a marker, as the number of taps is what counts.
    toggle.OnClick = [this] { toggles.push_back(0); };
    toggle.Setup(c.isOn, c.canToggle);
    EXPECT_EQ(toggle.IsOn, c.isOn);
    EXPECT_EQ(toggle.onImage->gameObject()->activeSelf(), c.onShown);
    EXPECT_EQ(toggle.offImage->gameObject()->activeSelf(), !c.onShown);
    EXPECT_FLOAT_EQ(toggle.canvasGroup->alpha(), c.alpha);
    EXPECT_EQ(toggle.canvasGroup->interactable(), c.canToggle);
    // Calls the handler directly, past the canvas group, so the switch itself must drop the tap
    // when it cannot be toggled.
    toggle.OnToggleButton();
    EXPECT_EQ(toggles.size(), c.canToggle ? 1u : 0u);
  }
}

TEST_F(DeckUnitSlotTest, ASingleUnlockedSkillShowsItsNameWithoutTheChangeButton) {
  auto& button = *slot->SkillChangeButton;
  button.Setup("Blaze", false);
  EXPECT_FALSE(button.changeButton->gameObject()->activeSelf());
  EXPECT_TRUE(button.skillNameText->transform()->parent()->gameObject()->activeSelf());
  EXPECT_EQ(button.skillNameText->text(), "Blaze");
  int changes = 0;
  button.OnChange = [&] { ++changes; };
  // The handler is called although its button is hidden; the count must stay 0 until Setup allows
  // a change.
  button.OnExSkillButton();
  EXPECT_EQ(changes, 0);
  button.Setup("Blaze", true);
  EXPECT_TRUE(button.changeButton->gameObject()->activeSelf());
  EXPECT_FALSE(button.skillNameText->transform()->parent()->gameObject()->activeSelf());
  button.OnExSkillButton();
  EXPECT_EQ(changes, 1);
  // A slot of a unit with one unlocked skill offers no change.
  SetupSlot(std::make_shared<DeckSlotData>(11, true, 0));
  // The button was left changeable by the call above, so false here has to come from the slot's
  // Setup.
  EXPECT_FALSE(button.CanChange());
}

}  // namespace
