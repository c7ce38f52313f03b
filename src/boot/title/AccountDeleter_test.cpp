/*
 * Checks what an account wipe leaves in the local save and how the deletion popup behaves before
 * anything is deleted. The wipe tests store values, run AccountDeleter::Delete and load the keys
 * again, with fallbacks chosen to tell a stored value from a missing one where that matters. The
 * popup test builds the popup from its template, fills it through Setup and drives the tick box by
 * hand.
 */
#include "boot/title/AccountDeleter.h"

#include <gtest/gtest.h>

#include "boot/BootTestSupport.h"
#include "boot/title/pages/TitleTemplateTypes.h"
#include "boot/title/pages/cPopupAccountDeletion.h"
#include "engine/core/Application.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTemplateTypes.h"
#include "foundation/save/cSaveUtl.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/widgets/WidgetTemplateTypes.h"
#include "foundation/widgets/buttons/cToggleButton.h"
#include "ui/pages/UiPageTemplateTypes.h"

namespace {

using Kind = cSaveUtl::SaveKind;

// Settings are made current before the repository's resources are switched in. The world member is
// already built when SetUp runs, so the tests can create objects at once.
class AccountDeleterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Settings::SetCurrent(engine::Settings::LoadFile((boot_test::RepoRoot() / "data/settings/local.json").string()));
    boot_test::UseRepoResources();
  }
  engine::testing::World world_;
};

TEST_F(AccountDeleterTest, TheWipeKeepsTheTutorialFlagAndResetsTheVolumes) {
  engine::Ref<SoundManager> sound = engine::GameObject::Create("Sound")->AddComponent<SoundManager>();
  for (eSoundPlayerType type :
       {eSoundPlayerType::Se, eSoundPlayerType::Bgm, eSoundPlayerType::Environment, eSoundPlayerType::Voice}) {
    // 0.2 differs from the 0.5 expected after the wipe, so a volume that was left alone fails the
    // test.
    sound->SetVolumeRate(type, true, 0.2f);
  }
  ASSERT_TRUE(cSaveUtl::Save(true, Kind::OnceTutorialClear));
  ASSERT_TRUE(cSaveUtl::Save(9, Kind::SelectQuest));
  ASSERT_TRUE(cSaveUtl::Save(4, Kind::SelectDeck));
  ASSERT_TRUE(cSaveUtl::Save(std::string("player-7"), Kind::UserId));
  AccountDeleter deleter;
  EXPECT_TRUE(deleter.Delete());
  EXPECT_TRUE(cSaveUtl::Load<bool>(Kind::OnceTutorialClear, false));
  EXPECT_EQ(cSaveUtl::Load<int>(Kind::SelectQuest, 0), 0);
  // The fallback is 0, so reading 1 proves that a deck number is stored after the wipe: the saved
  // 4 is replaced by 1, not just removed.
  EXPECT_EQ(cSaveUtl::Load<int>(Kind::SelectDeck, 0), 1);
  EXPECT_EQ(cSaveUtl::Load<std::string>(Kind::UserId, "none"), "none");
  for (eSoundPlayerType type :
       {eSoundPlayerType::Se, eSoundPlayerType::Bgm, eSoundPlayerType::Environment, eSoundPlayerType::Voice}) {
    EXPECT_FLOAT_EQ(sound->GetVolumeRate(type), 0.5f) << static_cast<int>(type);
  }
}

TEST_F(AccountDeleterTest, AFalseFlagStaysFalseAndWithoutASoundManagerTheWipeStillSucceeds) {
  ASSERT_TRUE(cSaveUtl::Save(false, Kind::OnceTutorialClear));
  AccountDeleter deleter;
  EXPECT_TRUE(deleter.Delete());
  // The fallback is true, so false can only come from a stored flag.
  EXPECT_FALSE(cSaveUtl::Load<bool>(Kind::OnceTutorialClear, true));
}

TEST_F(AccountDeleterTest, ThePopupShowsTheAccountAndItsDeleteButtonFollowsTheTick) {
  engine::RegisterUiTemplateTypes();
  RegisterWidgetTemplateTypes();
  RegisterUiPageTemplateTypes();
  RegisterTitleTemplateTypes();
  auto tmpl = engine::Resources::Load<engine::Template>(AccountDeleter::PopupPath);
  ASSERT_NE(tmpl, nullptr);
  engine::Ref<engine::GameObject> root = tmpl->Instantiate();
  ASSERT_NE(root, nullptr);
  engine::Ref<cPopupAccountDeletion> popup = root->GetComponentInChildren<cPopupAccountDeletion>(true);
  ASSERT_NE(popup, nullptr);
  int deletions = 0;
  popup->Setup(AccountDeleter::AccountData("ABCD1234", "<b>Rin</b>", 27, 0), [&] {
    ++deletions;
    return true;
  });
  EXPECT_EQ(popup->idText->text(), "ABCD1234");
  EXPECT_EQ(popup->nameText->text(), "<b>Rin</b>");
  // With rich text off, the tags in a player's name are shown as typed and cannot style the popup.
  EXPECT_FALSE(popup->nameText->richText());
  EXPECT_EQ(popup->rankText->text(), "27");
  EXPECT_EQ(popup->stoneText->text(), "0");
  EXPECT_FALSE(popup->deleteButton->interactable());
  popup->confirmToggle->OnPressed();
  EXPECT_TRUE(popup->deleteButton->interactable());
  popup->confirmToggle->OnPressed();
  EXPECT_FALSE(popup->deleteButton->interactable());
  // The delete button is not pressed here, so ticking alone must not run the callback.
  EXPECT_EQ(deletions, 0);
}

}  // namespace
