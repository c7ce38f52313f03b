/*
 * Runs a text-input popup from set-up to close. Setup fills the labels, keeps the decide callback
 * and hooks the input field's end and cancel events. The end event and the decide button both lead
 * to OnDecide, which either reports the text and closes, or opens a warning and leaves the popup
 * open. OnDecide does not filter blank or unchanged text; the static helpers do that for callers
 * that want it.
 */
#include "ui/widgets/naming/cPopupInputDeckName.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/text/Regex.h"
#include "foundation/core/ServiceLocator.h"
#include "masterdata/messages/cMessageExpand.h"
#include "ui/dialogs/WindowMessagePopupManager.h"
#include "ui/pages/WindowPageManager.h"
#include "ui/widgets/naming/INgWordCheck.h"

void cPopupInputDeckName::Setup(eMessage message, const std::string& defaultText,
                                std::function<void(const std::string&)> onDecideAction, int limit,
                                std::optional<eMessage> limitMessage) {
  m_onDecideAction = std::move(onDecideAction);
  // Kept so that OnCancel can put the starting text back.
  prev = defaultText;
  const MessageData text = cMessageExpand::GetMessage(message);
  if (m_title != nullptr) m_title->SetText(text.title());
  if (m_desc != nullptr) m_desc->SetText(text.message());
  if (m_input != nullptr) {
    m_input->SetTextWithoutNotify(defaultText);
    m_input->m_DialogTitle = text.message();
    m_input->SetCharacterLimit(limit);
    // The handlers capture a Ref and test it, so an event that arrives once the popup is gone does
    // nothing.
    engine::Ref<cPopupInputDeckName> self(this);
    m_input->OnEnd = [self](const std::string& entered) {
      if (self != nullptr) self->OnDecide(entered);
    };
    m_input->OnCancel = [self] {
      if (self != nullptr) self->OnCancel();
    };
  }
  if (m_limit != nullptr) {
    // An explicit message wins, even with a limit of 0. Otherwise a limit of 12 is put into the
    // label's own text as a format, or shown as a bare "12" if formatting fails. With neither a
    // message nor a limit the label is hidden.
    if (limitMessage) {
      m_limit->SetText(cMessageExpand::GetMessage(*limitMessage).message());
    } else if (limit != 0) {
      const auto filled = engine::text::TryFormat(m_limit->text(), limit);
      m_limit->SetText(filled ? *filled : std::to_string(limit));
    }
    m_limit->gameObject()->SetActive(limitMessage.has_value() || limit != 0);
  }
  // The field is captured by itself, so the callback does not need the popup; focus waits until
  // opening has finished.
  engine::Ref<engine::InputField> input(m_input.get());
  AddFinishOpenFunction([input] {
    if (input != nullptr) input->ActivateInputField();
  });
}

void cPopupInputDeckName::SetDialogType(WebGLNativeInputField::EDialogType type) {
  if (m_input != nullptr) m_input->m_DialogType = type;
}

bool cPopupInputDeckName::IsEnableWord(const std::string& text) const {
  auto check = ServiceLocator::Find<INgWordCheck>();
  if (check == nullptr) {
    // Without the check nothing can be judged safe to show.
    engine::Debug::LogError("input popup: no forbidden-word check; the text is refused");
    return false;
  }
  return check->IsEnableWord(text);
}

void cPopupInputDeckName::OnDecide(const std::string& text) {
  // With the check off, the service is not even looked up. On acceptance the callback runs before
  // Close, while the popup is still open.
  if (!m_checkNgWord || IsEnableWord(text)) {
    if (m_onDecideAction) m_onDecideAction(text);
    Close();
    return;
  }
  // One warning at a time: a further refusal is dropped until the closed callback resets the flag.
  if (m_isPopup) return;
  m_isPopup = true;
  engine::Ref<cPopupInputDeckName> self(this);
  OpenNgWordWarning([self] {
    if (self != nullptr) self->m_isPopup = false;
  });
}

bool cPopupInputDeckName::IsBlank(const std::string& text) {
  static const engine::text::Regex blank(R"(^[\s　]*$)");
  return text.empty() || blank.IsMatch(text);
}

bool cPopupInputDeckName::IsUpdate(const std::string& before, const std::string& text) {
  return text != before && !IsBlank(text);
}

std::optional<std::string> cPopupInputDeckName::EditedText(std::string text, const std::string& before) {
  // Line breaks go before the comparison, so "abc\n" against "abc" counts as unchanged and gives
  // no value, while "abd\n" gives "abd". Erasing single bytes is fine in UTF-8, where CR and LF
  // never occur inside a longer character.
  std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
  if (!IsUpdate(before, text)) return std::nullopt;
  return text;
}

void cPopupInputDeckName::OnCancel() {
  if (m_input != nullptr) m_input->SetTextWithoutNotify(prev);
  Close();
}

// Without an input field the decision is made on an empty string.
void cPopupInputDeckName::OnDecideButton() { OnDecide(m_input != nullptr ? m_input->text() : std::string()); }

void cPopupInputDeckName::OnCancelButton() { Close(); }

void cPopupInputDeckName::OpenNgWordWarning(std::function<void()> closed) {
  WindowMessagePopupManager::BaseOkWindow(
      WarningOrder, cMessageExpand::GetMessage(eMessage::WORNIG_NG_WORD), WarningCloseText, nullptr,
      [closed = std::move(closed)](engine::Ref<WindowMessagePopup> popup) {
        // No popup means no close event, so closed must run here; otherwise m_isPopup would stay
        // true and block later warnings.
        if (popup == nullptr) {
          if (closed) closed();
          return;
        }
        popup->SetBgFilterEnable(false);
        popup->AddFinishCloseFunction(closed);
        popup->OpenPage(WindowPageManager::Adjunct::PanelBack, WindowPageManager::ParentType::Main);
      });
}
