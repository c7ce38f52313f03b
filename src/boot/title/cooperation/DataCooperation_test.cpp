/*
 * Covers the password rules as a plain function, then the popups on pages loaded from their real
 * templates. CooperationWorld registers the template types and messages, and its Load opens a
 * popup without calling Setup, so each test does that itself. The popup tests drive the fields
 * through SetValue and read the labels and buttons back. No test here reaches the server.
 */
#include <gtest/gtest.h>

#include "boot/title/cooperation/CooperationTemplateTypes.h"
#include "boot/title/cooperation/DataCooperationPasswordRegistrationPopup.h"
#include "boot/title/cooperation/DataCooperationPasswordRegistrationSuccessPopup.h"
#include "boot/title/cooperation/DataCooperationRequestConfirmationPopup.h"
#include "boot/title/cooperation/DataCooperationRequestFailurePopup.h"
#include "boot/title/cooperation/DataCooperationRequestPopup.h"
#include "boot/title/cooperation/PopupInputField.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTemplateTypes.h"
#include "server/access/ServerAccessManager.h"
#include "ui/pages/UiPagesTestSupport.h"

namespace {

using Registration = DataCooperationPasswordRegistrationPopup;

// Checks the order of the rules as well as the rules: the first pair is both different and too
// short, and must report the mismatch.
TEST(DataCooperationPassword, TheRulesApplyInOrder) {
  struct Case {
    const char* password;
    const char* retype;
    std::optional<eMessage> expected;
  };
  // The lengths sit on both sides of the limits: 7 fails, 8 and 12 pass, 13 fails. The full-width
  // row has 8 characters, so it must fail on its characters and not on its length.
  for (const Case& c : {Case{"abcde", "abcdf", eMessage::DATA_COOPERATION_PASSWORD_MISMATCH},
                        Case{"abcd1234", "abcd1235", eMessage::DATA_COOPERATION_PASSWORD_MISMATCH},
                        Case{"", "", eMessage::DATA_COOPERATION_PASSWORD_TOO_SHORT},
                        Case{"abc1234", "abc1234", eMessage::DATA_COOPERATION_PASSWORD_TOO_SHORT},
                        Case{"abcdefg123456", "abcdefg123456", eMessage::DATA_COOPERATION_PASSWORD_TOO_LONG},
                        Case{"abcd-123", "abcd-123", eMessage::DATA_COOPERATION_PASSWORD_INVALID_CHARACTER},
                        Case{"ａｂｃｄ1234", "ａｂｃｄ1234", eMessage::DATA_COOPERATION_PASSWORD_INVALID_CHARACTER},
                        Case{"aB3dE5gH", "aB3dE5gH", std::nullopt}, Case{"aB3dE5gH9xYz", "aB3dE5gH9xYz", std::nullopt}}) {
    // All rows share one expectation, so the trace names the password of the row that failed.
    SCOPED_TRACE(c.password);
    EXPECT_EQ(Registration::CheckPassword(c.password, c.retype), c.expected);
  }
}

// Type registration has to come before any Load, because the templates name the popups and input
// fields by type. Only the three messages whose text the tests compare are loaded.
struct CooperationWorld : uipages_test::PageWorld {
  CooperationWorld() {
    engine::Settings::SetCurrent(
        engine::Settings::LoadFile((engine::testing::SourceRoot() / "data/settings/local.json").string()));
    engine::RegisterUiTemplateTypes();
    RegisterCooperationTemplateTypes();
    LoadMessages({{eMessage::DATA_COOPERATION_INVALID_INPUT, "", "invalid input"},
                  {eMessage::DATA_COOPERATION_PASSWORD_INPUT, "", "enter the password"},
                  {eMessage::DATA_COOPERATION_PASSWORD_MISMATCH, "", "mismatch"}});
  }
  template <class T>
  engine::Ref<T> Load(const char* path) {
    engine::Ref<T> loaded;
    // Captures the local by reference, so Settle must deliver the page before Load returns. If no
    // page arrives the result stays null, which is why callers assert on it first.
    WindowPageManager::CreateWindowAsync<T>(path, [&](engine::Ref<T> page) {
      loaded = page;
      pages->OpenPage(engine::Ref<WindowPage>(page.get()), WindowPageManager::Adjunct::None,
                      WindowPageManager::ParentType::Main);
    });
    Settle();
    return loaded;
  }
};

// Never calls OnInputPassword: the button has to follow SetValue, so the link from field to popup
// is tested too. Two differing entries still enable OK, and only VerifyPassword rejects them.
TEST(DataCooperationPopups, TheRegistrationOkWaitsForBothEntriesAndShowsTheFailingRule) {
  CooperationWorld w;
  engine::Ref<Registration> popup = w.Load<Registration>(Registration::PrefabPath);
  ASSERT_NE(popup, nullptr);
  popup->Setup();
  EXPECT_FALSE(popup->okButton->interactable());
  EXPECT_EQ(popup->passwordInput->text->text(), "enter the password");
  popup->passwordInput->SetValue("abcd1234");
  EXPECT_FALSE(popup->okButton->interactable());
  popup->retypePasswordInput->SetValue("abcd1235");
  EXPECT_TRUE(popup->okButton->interactable());
  EXPECT_FALSE(popup->VerifyPassword());
  EXPECT_EQ(popup->errorMessage->text(), "mismatch");
  popup->retypePasswordInput->SetValue("abcd1234");
  EXPECT_TRUE(popup->VerifyPassword());
  EXPECT_EQ(popup->errorMessage->text(), "");
  // Emptying one field must switch OK off again, even though the pair had just passed.
  popup->passwordInput->SetValue("");
  EXPECT_FALSE(popup->okButton->interactable());
}

// The button is enabled because both fields hold text, yet the 7-character password fails the
// check at the start of ConfirmRoutine.
TEST(DataCooperationPopups, ASevenCharacterRequestFailsAtOnceWithoutAnyCall) {
  CooperationWorld w;
  engine::Ref<DataCooperationRequestPopup> popup =
      w.Load<DataCooperationRequestPopup>(DataCooperationRequestPopup::PrefabPath);
  ASSERT_NE(popup, nullptr);
  popup->Setup();
  EXPECT_FALSE(popup->requestButton->interactable());
  popup->playerIdInput->SetValue("ABCD1234");
  popup->passwordInput->SetValue("abc1234");
  EXPECT_TRUE(popup->requestButton->interactable());
  EXPECT_FALSE(popup->VerifyInputValue());
  popup->OnRequest();
  w.Settle();
  engine::Ref<DataCooperationRequestFailurePopup> failure = w.pages->FindPageType<DataCooperationRequestFailurePopup>();
  ASSERT_NE(failure, nullptr);
  EXPECT_EQ(failure->messageText->text(), "invalid input");
  // Only an answer from the server counts as a refusal, so a local failure must not delay the next
  // try. The cover count of 0 shows that the routine left before raising it.
  EXPECT_EQ(popup->Refusals(), 0);
  EXPECT_EQ(w.covers->GetCoverCount(CanvasCoverManager::Type::CanvasCover), 0);
  EXPECT_FALSE(w.world.HasLog("data_link"));
}

// The name contains markup and must come back unchanged with rich text off. A login time of 0 must
// leave the label empty.
TEST(DataCooperationPopups, TheConfirmationShowsTheAccountAndAnEmptyTextWithoutALoginTime) {
  CooperationWorld w;
  engine::Ref<DataCooperationRequestConfirmationPopup> popup =
      w.Load<DataCooperationRequestConfirmationPopup>(DataCooperationRequestConfirmationPopup::PrefabPath);
  ASSERT_NE(popup, nullptr);
  popup->Setup("ABCD1234", "aB3dE5gH", "<color=red>Rin</color>", 42, 0);
  EXPECT_EQ(popup->playerIdText->text(), "ABCD1234");
  EXPECT_EQ(popup->playerNameText->text(), "<color=red>Rin</color>");
  EXPECT_FALSE(popup->playerNameText->richText());
  EXPECT_EQ(popup->rankText->text(), "42");
  EXPECT_EQ(popup->lastLoginAtText->text(), "");
  // This is the last second of the year 9999 in UTC, and game time runs nine hours ahead, so the
  // local date would fall beyond that year. It must give an empty text, not an exception.
  EXPECT_EQ(DataCooperationRequestConfirmationPopup::LastLoginText(253402300799), "");
  EXPECT_EQ(DataCooperationRequestConfirmationPopup::LastLoginText(-5), "");
  // 2024-01-02 03:04 UTC is 12:04 in game time.
  EXPECT_EQ(DataCooperationRequestConfirmationPopup::LastLoginText(1704164640), "2024年1月2日 12時04分");
}

}  // namespace
