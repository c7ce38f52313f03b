#pragma once

#include <string>
#include <string_view>

// Invariant character helpers. White space is the Unicode White_Space set (which includes the
// ideographic space U+3000), as the platform's white-space test uses; casing is the simple,
// culture-independent one-to-one mapping.
namespace engine::text {

bool IsWhiteSpace(char32_t cp);
// True for an empty text or one made only of white space.
bool IsEmptyOrWhiteSpace(std::string_view text);

std::string Trim(std::string_view text);
std::string TrimStart(std::string_view text);
std::string TrimEnd(std::string_view text);

std::string ToUpperInvariant(std::string_view text);
std::string ToLowerInvariant(std::string_view text);

// Compares A-Z as a-z and every other byte as it is (protocol names, keywords).
bool EqualsIgnoreCaseAscii(std::string_view a, std::string_view b);

}  // namespace engine::text
