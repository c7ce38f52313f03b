/*
 * Filters text by content type and length and runs the edit of a text field. The text and option
 * setters meet in Set, which validates, stores and, if asked, notifies. An edit runs from
 * ActivateInputField through the native handler, which the fields share, to a completion that
 * stores the answer and calls DeactivateInputField, where onEndEdit fires.
 */
#include "engine/ui/InputField.h"

#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"

namespace engine {
namespace {

struct NativeInputFieldHandler {
  InputField::NativeInputHandler handler;
};
InputField::NativeInputHandler& Handler() { return ResettableStatic<NativeInputFieldHandler>().handler; }

// Splits UTF-8 into code points; a malformed byte stands alone.
std::vector<std::string> CodePoints(const std::string& s) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The lead byte tells the length: 0xC3 shifted right by 5 is 6, so two bytes. A stray
    // continuation byte counts as one.
    std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    if (i + n > s.size()) n = 1;
    for (std::size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) {
        n = 1;
        break;
      }
    out.push_back(s.substr(i, n));
    i += n;
  }
  return out;
}

bool IsDigit(const std::string& cp) { return cp.size() == 1 && cp[0] >= '0' && cp[0] <= '9'; }
bool IsAsciiLetter(const std::string& cp) {
  return cp.size() == 1 && ((cp[0] >= 'a' && cp[0] <= 'z') || (cp[0] >= 'A' && cp[0] <= 'Z'));
}

}  // namespace

void InputField::SetNativeInputHandler(NativeInputHandler h) { Handler() = std::move(h); }
bool InputField::hasNativeInputHandler() { return static_cast<bool>(Handler()); }

std::string InputField::Validate(const std::string& text, ContentType type, int limit) {
  std::string out;
  int count = 0;
  bool seenDot = false;
  for (const std::string& cp : CodePoints(text)) {
    if (limit > 0 && count >= limit) break;
    bool keep = true;
    switch (type) {
      // The minus need only be the first character kept, so "a-5" becomes "-5".
      case ContentType::IntegerNumber: keep = IsDigit(cp) || (cp == "-" && out.empty()); break;
      case ContentType::DecimalNumber:
        keep = IsDigit(cp) || (cp == "-" && out.empty()) || (cp == "." && !seenDot);
        if (cp == "." && keep) seenDot = true;
        break;
      case ContentType::Pin: keep = IsDigit(cp); break;
      case ContentType::Alphanumeric: keep = IsDigit(cp) || IsAsciiLetter(cp); break;
      case ContentType::Name: keep = !IsDigit(cp) && (cp.size() > 1 || IsAsciiLetter(cp) || cp == " " || cp == "'"); break;
      case ContentType::EmailAddress:
        keep = IsDigit(cp) || IsAsciiLetter(cp) ||
               (cp.size() == 1 && std::string_view("!#$%&'*+-/=?^_`{|}~.@").find(cp[0]) != std::string_view::npos);
        break;
      default: break;
    }
    // Dropped characters don't use up the limit: a Pin with limit 2 turns "1a23" into "12".
    if (!keep) continue;
    out += cp;
    ++count;
  }
  return out;
}

void InputField::SetCharacterLimit(int n) {
  limit_ = n < 0 ? 0 : n;
  Set(text_, true);
}

void InputField::SetContentType(ContentType t) {
  contentType_ = t;
  Set(text_, true);
}

void InputField::Set(std::string t, bool notify) {
  std::string v = Validate(t, contentType_, limit_);
  // The filtered text is compared, so setting "12a" over "12" in an integer field raises no event.
  if (v == text_) return;
  text_ = std::move(v);
  if (notify) onValueChanged_.Invoke(text_);
}

void InputField::ActivateInputField() {
  if (!isActiveAndEnabled() || !IsInteractable() || readOnly_) return;
  focused_ = true;
  // A new serial makes the completion of an earlier, unanswered edit stale.
  const int serial = ++editSerial_;
  auto& handler = Handler();
  if (!handler) return;
  const NativeInputRequest req{text_, contentType_, limit_,
                               contentType_ == ContentType::Password || contentType_ == ContentType::Pin};
  Ref<InputField> self(this);
  // Shared, because copies of the completion must see the same flag.
  auto answered = std::make_shared<bool>(false);
  handler(req, [self, serial, answered](std::optional<std::string> entered) {
    if (*answered) {
      Debug::LogWarning("InputField: the native input answered twice; the second answer is ignored");
      return;
    }
    *answered = true;
    InputField* f = self.get();
    // The field may be gone, or a newer edit may have replaced this one.
    if (!f || !f->focused_ || f->editSerial_ != serial) return;
    // The text is stored before the edit ends, so onEndEdit reports it; a dismissed dialog keeps
    // the old text but still ends the edit.
    if (entered) f->SetText(*entered);
    f->DeactivateInputField();
  });
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the event, so a listener that calls this method again returns at the check
  // above.
  focused_ = false;
  onEndEdit_.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData& e) {
  if (e.button != InputButton::Left) return;
  ActivateInputField();
}

void InputField::OnDisable() {
  DeactivateInputField();
  Selectable::OnDisable();
}

}  // namespace engine
