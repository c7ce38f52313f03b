#pragma once

#include <string>
#include <string_view>

// Rich-text markup of labels ("<color=#FF0000>", "<b>", "<size=20>", "<link=\"...\">", "<noparse>").
// Labels keep markup as text; these helpers make outside text safe to show in one and read the
// visible text of one.
namespace engine::text {

// Text that a rich-text label shows exactly as given: every "<" is put in a <noparse> block, so no
// tag in player-entered text takes effect (not even a "</noparse>" of its own).
std::string EscapeMarkup(std::string_view text);

// The visible text: recognised tags removed, the contents of <noparse> blocks kept verbatim, and
// anything in angle brackets that is not a recognised tag kept as written.
std::string StripMarkup(std::string_view text);

}  // namespace engine::text
