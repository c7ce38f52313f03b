/*
 * Fills the share dialog, checks the typed comment and hands the result to the caller's callback.
 * Setup must run first, since it stores the callback and the flag that OnShareButton reads. A
 * press on the share button goes through the word check, then through a confirmation when the log
 * is full, and ends in CallbackAndClose.
 */
#include "feeds/share/BattleLogSharePopup.h"

#include <algorithm>

#include "account/mirror/UserData.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "home/ngword/ForbiddenWordNotice.h"
#include "home/ngword/cNgWordData.h"
#include "masterdata/messages/cMessageExpand.h"
#include "ui/dialogs/WindowMessagePopupManager.h"

void BattleLogSharePopup::Setup(eMessage message, const std::string& defaultText, int limit, bool isMaxLog,
                                ShareCallback shareCallback) {
  const MessageData text = cMessageExpand::GetMessage(message);
  if (m_input != nullptr) {
    m_input->SetTextWithoutNotify(defaultText);
    engine::Ref<BattleLogSharePopup> self(this);
    // The popup may be gone when a stored callback runs, so self is tested first.
    m_input->OnCancel = [self] {
      if (self != nullptr) self->Close();
    };
    m_input->m_DialogTitle = text.message();
    m_input->SetCharacterLimit(limit);
  }
  if (m_title != nullptr) m_title->SetText(text.title());
  if (m_desc != nullptr) m_desc->SetText(text.message());
  m_shareCallback = std::move(shareCallback);
  m_isMaxLog = isMaxLog;
  if (m_limit != nullptr) {
    if (limit != 0) {
      // The label's own text is the pattern, so 70 gives "70文字まで" with the prefab's text. If it
      // cannot be filled, the bare number is shown.
      const auto filled = engine::text::TryFormat(m_limit->text(), limit);
      m_limit->SetText(filled ? *filled : std::to_string(limit));
    }
    m_limit->gameObject()->SetActive(limit != 0);
  }
  if (m_checkbox != nullptr) m_checkbox->SetState(UserData::Instance()->GameOptionPrefs.BattleShareCheck());
  engine::Ref<engine::InputField> input(m_input.get());
  AddFinishOpenFunction([input] {
    if (input != nullptr) input->ActivateInputField();
  });
}

void BattleLogSharePopup::OnShareButton() {
  // Ends the input before its text is read.
  if (m_input != nullptr) m_input->DoDecide();
  const std::string comment = m_input != nullptr ? m_input->text() : std::string();
  // The confirmation must lie above this popup: order 1100 gives 1150.
  const int order = GetSortingOrderOpt().value_or(0) + FollowUpOrderStep;
  if (!cNgWordData::IsEnableWord(comment)) {
    ForbiddenWordNotice::Show(GetSortingOrderOpt().value_or(0));
    return;
  }
  if (!m_isMaxLog) {
    CallbackAndClose();
    return;
  }
  engine::Ref<BattleLogSharePopup> self(this);
  WindowMessagePopupManager::OpenBattleLogShareOver(
      order,
      [self] {
        if (self != nullptr) self->CallbackAndClose();
      },
      nullptr);
}

void BattleLogSharePopup::CallbackAndClose() {
  if (m_shareCallback) {
    Result result;
    // The text is read again here, because the confirmation may have been open in between.
    result.Comment = m_input != nullptr ? m_input->text() : std::string();
    // Line breaks are removed without a space in their place, and only in the result; the field
    // keeps them.
    std::erase_if(result.Comment, [](char c) { return c == '\r' || c == '\n'; });
    result.IsFriendOnly = m_checkbox != nullptr && m_checkbox->ButtonState();
    m_shareCallback(result);
  }
  Close();
}

void BattleLogSharePopup::ActStartCloseFunction() {
  WindowCreatePage::ActStartCloseFunction();
  if (m_input != nullptr) m_input->DoCancel();
}

void BattleLogSharePopup::OnCloned(const engine::CloneMap& map) {
  WindowCreatePage::OnCloned(map);
  m_title = map(m_title);
  m_desc = map(m_desc);
  m_input = map(m_input);
  m_limit = map(m_limit);
  m_checkbox = map(m_checkbox);
}
