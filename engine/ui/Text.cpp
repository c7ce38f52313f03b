/*
 * Scans rich-text markup by hand to find links and strip tags. SetText and SetRichText rebuild the
 * link list, which drops its rectangles, so SetLinkRects has to be called again after either.
 * FindIntersectingLink takes a screen point into local space and tests it against those
 * rectangles.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

// Only the text is lowered, so word must be given in lower case.
bool StartsWithNoCase(const std::string& s, std::size_t at, std::string_view word) {
  if (at + word.size() > s.size()) return false;
  // The cast is needed because std::tolower is undefined for the negative values a signed char can
  // hold.
  for (std::size_t i = 0; i < word.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[at + i])) != word[i]) return false;
  return true;
}

// A tag starts with '<' and ends at the next '>'; a lone '<' is text.
std::size_t TagEnd(const std::string& s, std::size_t at) {
  const auto end = s.find('>', at);
  return end == std::string::npos ? std::string::npos : end;
}

// Removes anything between '<' and the next '>', known tag or not: "a<b>c" becomes "ac", while
// "a<b" stays whole.
std::string StripTags(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size();) {
    if (s[i] == '<') {
      const auto end = TagEnd(s, i);
      if (end != std::string::npos) {
        i = end + 1;
        continue;
      }
    }
    out.push_back(s[i++]);
  }
  return out;
}

std::string AttributeValue(std::string_view inside) {
  // inside is what follows "<link", up to '>': ="id", ='id', =id or nothing.
  std::size_t i = 0;
  while (i < inside.size() && inside[i] == ' ') ++i;
  if (i < inside.size() && inside[i] == '=') ++i;
  while (i < inside.size() && inside[i] == ' ') ++i;
  if (i < inside.size() && (inside[i] == '"' || inside[i] == '\'')) {
    const char q = inside[i++];
    const auto end = inside.find(q, i);
    // Without a closing quote the value is the rest of the tag.
    return std::string(inside.substr(i, end == std::string_view::npos ? std::string_view::npos : end - i));
  }
  auto v = inside.substr(i);
  while (!v.empty() && v.back() == ' ') v.remove_suffix(1);
  return std::string(v);
}

}  // namespace

void Text::SetText(std::string text) {
  text_ = std::move(text);
  ParseLinks();
}

void Text::SetRichText(bool v) {
  richText_ = v;
  ParseLinks();
}

void Text::SetFontSizeRange(float min, float max) {
  // The negated comparisons also refuse NaN.
  if (!(min > 0.f) || !(max >= min)) {
    Debug::LogError("Text::SetFontSizeRange: needs 0 < min <= max");
    return;
  }
  fontSizeMin_ = min;
  fontSizeMax_ = max;
}

void Text::ParseLinks() {
  // Cleared before the rich text check, so switching rich text off leaves no links behind.
  links_.clear();
  if (!richText_) return;
  const std::string& s = text_;
  for (std::size_t i = 0; i < s.size();) {
    // The character at i + 5 follows "<link"; testing it keeps tags such as "<linkage>" from
    // counting as links.
    if (s[i] == '<' && StartsWithNoCase(s, i + 1, "link") && i + 5 < s.size() &&
        (s[i + 5] == '=' || s[i + 5] == '>' || s[i + 5] == ' ')) {
      const auto end = TagEnd(s, i);
      // With no '>' from here on, no later tag can be complete either.
      if (end == std::string::npos) break;
      Link link;
      link.id = AttributeValue(std::string_view(s).substr(i + 5, end - (i + 5)));
      // The link runs to its closing tag (or to the end of the text when it is never closed).
      std::size_t close = end + 1;
      while (close < s.size() && !(s[close] == '<' && StartsWithNoCase(s, close + 1, "/link"))) ++close;
      link.text = StripTags(s.substr(end + 1, close - (end + 1)));
      links_.push_back(std::move(link));
      // Resumes at the closing tag, which does not match "link" and is stepped over. A link opened
      // inside another is not listed separately; its text belongs to the outer one.
      i = close;
      continue;
    }
    ++i;
  }
}

bool Text::SetLinkRects(int index, std::vector<Rect> rects) {
  if (index < 0 || index >= static_cast<int>(links_.size())) {
    Debug::LogError("Text::SetLinkRects: no link " + std::to_string(index) + " in '" + gameObject()->name() + "'");
    return false;
  }
  links_[static_cast<std::size_t>(index)].rects = std::move(rects);
  return true;
}

int Text::FindIntersectingLink(Vector2 screenPoint, const Camera* camera) const {
  RectTransform* rt = rectTransform();
  if (!rt) return -1;
  const Vector2 local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, screenPoint, camera);
  // Where rectangles overlap, the link that comes first in the markup wins.
  for (std::size_t i = 0; i < links_.size(); ++i)
    for (const Rect& r : links_[i].rects)
      if (r.Contains(local)) return static_cast<int>(i);
  return -1;
}

std::string Text::GetParsedText() const { return richText_ ? StripTags(text_) : text_; }

}  // namespace engine
