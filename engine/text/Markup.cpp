/*
 * Puts text into a form that a rich-text label shows literally, and reads back what a label shows.
 * Both work on bytes, since the characters they look for are ASCII and UTF-8 uses no ASCII bytes
 * inside a longer character. Stripping undoes escaping: it copies the contents of a noparse block
 * unchanged, drops the tags it recognises and keeps the rest.
 */
#include "engine/text/Markup.h"

#include <array>

namespace engine::text {

namespace {

constexpr std::string_view kNoParseOpen = "<noparse>";
constexpr std::string_view kNoParseClose = "</noparse>";

// The tags a label's renderer acts on.
constexpr std::array<std::string_view, 38> kTags = {
    "align",       "allcaps",  "alpha",    "b",      "br",          "color",       "cspace", "font",
    "font-weight", "gradient", "i",        "indent", "line-height", "line-indent", "link",   "lowercase",
    "margin",      "mark",     "material", "mspace", "nobr",        "noparse",     "page",   "pos",
    "quad",        "rotate",   "s",        "size",   "smallcaps",   "space",       "sprite", "strikethrough",
    "style",       "sub",      "sup",      "u",      "uppercase",   "voffset"};

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsHex(char c) { return (c >= '0' && c <= '9') || (Lower(c) >= 'a' && Lower(c) <= 'f'); }

// Whether `body` (the text between "<" and ">") is a recognised tag.
bool IsTag(std::string_view body) {
  // A closing tag goes through the same checks as its opening one.
  if (!body.empty() && body.front() == '/') body.remove_prefix(1);
  if (body.empty()) return false;
  if (body.front() == '#') {  // colour shorthand "<#RRGGBB>"
    const std::string_view hex = body.substr(1);
    if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return false;
    for (char c : hex)
      if (!IsHex(c)) return false;
    return true;
  }
  // The name ends at '=' or a space: "size=20" is looked up as "size".
  std::size_t end = 0;
  while (end < body.size() && body[end] != '=' && body[end] != ' ') ++end;
  std::string name;
  for (char c : body.substr(0, end)) name.push_back(Lower(c));
  for (std::string_view tag : kTags)
    if (tag == name) return true;
  return false;
}

// Expects pos within text, or the subtraction would wrap, and a prefix already in lower case,
// since just the text is lowered.
bool StartsWithIgnoreCase(std::string_view text, std::size_t pos, std::string_view prefix) {
  if (text.size() - pos < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (Lower(text[pos + i]) != prefix[i]) return false;
  return true;
}

}  // namespace

std::string EscapeMarkup(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '<') {
      // Each '<' gets a block of its own that closes straight after it, so in "a<b" the b stays
      // outside the block.
      out.append(kNoParseOpen).push_back('<');
      out.append(kNoParseClose);
    } else {
      out.push_back(c);
    }
  }
  return out;
}

std::string StripMarkup(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  while (pos < text.size()) {
    if (text[pos] != '<') {
      out.push_back(text[pos++]);
      continue;
    }
    // Must come before the tag check: noparse is in the table too, so its opener would be dropped
    // alone and the tags inside the block stripped.
    if (StartsWithIgnoreCase(text, pos, kNoParseOpen)) {
      pos += kNoParseOpen.size();
      std::size_t close = pos;
      while (close < text.size() && !StartsWithIgnoreCase(text, close, kNoParseClose)) ++close;
      out.append(text.substr(pos, close - pos));
      pos = close < text.size() ? close + kNoParseClose.size() : close;
      continue;
    }
    const std::size_t end = text.find('>', pos + 1);
    if (end != std::string_view::npos) {
      const std::string_view body = text.substr(pos + 1, end - pos - 1);
      // With a second '<' inside, as in "a < b <i>", the first one is literal; it is copied and
      // the scan goes on to find the real tag.
      if (body.find('<') == std::string_view::npos && IsTag(body)) {
        pos = end + 1;
        continue;
      }
    }
    out.push_back(text[pos++]);
  }
  return out;
}

}  // namespace engine::text
