/*
 * Checks the state derivation as a plain table, then the button display on a small hand-built
 * view. The display tests pass a null unit and an explicit state, so the results depend on state
 * and view type alone. Toasts are checked through the recorded message and not through a toast
 * object.
 */
#include "unit/weapon/UniqueWeaponCreateView.h"

#include <gtest/gtest.h>

#include "engine/testing/World.h"

namespace {

TEST(UniqueWeaponCreateViewTest, TheStateFollowsOwnershipLevelAndNextLevel) {
  using S = eUniqueWeaponStateType;
  struct Case {
    bool owns;
    int level;
    bool next;
    S state;
  };
  // The rows with the card not owned differ in level and next level yet expect the same state,
  // which pins ownership as the first test.
  for (const Case& c :
       {Case{false, 0, true, S::NotPossUnit}, Case{false, 3, false, S::NotPossUnit}, Case{true, 0, true, S::CanCreate},
        Case{true, 0, false, S::CanCreate}, Case{true, 1, true, S::CanReinforce}, Case{true, 1, false, S::Created},
        Case{true, 3, false, S::Created}}) {
    SCOPED_TRACE(std::to_string(c.owns) + " level " + std::to_string(c.level) + " next " + std::to_string(c.next));
    EXPECT_EQ(UniqueWeaponCreateView::DeriveState(c.owns, c.level, c.next), c.state);
  }
}

// Builds both buttons under one area, as SetupButton expects, and leaves m_statusView null, which
// Setup skips.
class UniqueWeaponCreateViewButtonTest : public ::testing::Test {
 protected:
  UniqueWeaponCreateViewButtonTest() {
    auto root = engine::GameObject::Create("View");
    view = root->AddComponent<UniqueWeaponCreateView>();
    view->m_buttonArea = engine::GameObject::Create("Area", root->transform());
    view->m_button =
        engine::GameObject::Create("Create", view->m_buttonArea->transform())->AddComponent<ExpandComponent::ExpandButton>();
    view->m_reinforceButton = engine::GameObject::Create("Reinforce", view->m_buttonArea->transform())
                                  ->AddComponent<ExpandComponent::ExpandButton>();
  }
  // Declared before the view, so the world exists when the constructor body creates objects and is
  // destroyed after the view reference.
  engine::testing::World world;
  engine::Ref<UniqueWeaponCreateView> view;
};

TEST_F(UniqueWeaponCreateViewButtonTest, GreyedModeShowsOnlyTheCreateButtonAndSaysWhy) {
  using S = eUniqueWeaponStateType;
  struct Case {
    S state;
    bool grey, area;
    eMessage toast;
  };
  // Without a unit the create button is the active one.
  for (const Case& c : {Case{S::Created, true, false, eMessage::TOAST_UNIQUE_WEAPON_ALREADY_CREATED},
                        Case{S::NotPossUnit, true, false, eMessage::TOAST_NOT_POSSESS_UNIT}}) {
    SCOPED_TRACE(static_cast<int>(c.state));
    view->Setup(nullptr, c.state, UniqueWeaponCreateView::ViewType::Grayout, 0, nullptr, nullptr);
    EXPECT_TRUE(view->m_button->gameObject()->activeSelf());
    EXPECT_FALSE(view->m_reinforceButton->gameObject()->activeSelf());
    EXPECT_EQ(view->m_button->IsGrayOut(), c.grey);
    EXPECT_EQ(view->m_buttonArea->activeSelf(), c.area);
    // The handler is called directly, so it answers although the button's area is inactive.
    view->OnCreateButtonClick();
    EXPECT_EQ(view->LastToastMessage(), c.toast);
  }
  // The counterpart to the greyed cases: a usable state clears the grey and brings back the area
  // that the loop left hidden.
  view->Setup(nullptr, S::CanCreate, UniqueWeaponCreateView::ViewType::Grayout, 0, nullptr, nullptr);
  EXPECT_FALSE(view->m_button->IsGrayOut());
  EXPECT_TRUE(view->m_buttonArea->activeSelf());
}

TEST_F(UniqueWeaponCreateViewButtonTest, StatusOnlyHidesEveryButton) {
  // CanCreate would give a lit button in Grayout mode, so the hiding seen here comes from the view
  // type.
  view->Setup(nullptr, eUniqueWeaponStateType::CanCreate, UniqueWeaponCreateView::ViewType::StatusOnly, 0, nullptr, nullptr);
  EXPECT_FALSE(view->m_buttonArea->activeSelf());
  EXPECT_FALSE(view->m_button->gameObject()->activeSelf());
  EXPECT_FALSE(view->m_reinforceButton->gameObject()->activeSelf());
}

}  // namespace
