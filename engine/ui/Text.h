#pragma once

#include <string>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A rich-text label. The text is kept with its markup. Links (<link="id">…</link>) are read from
// the markup in order; where each is drawn is not known headless, so its rectangles (in the
// label's local space) are given by whoever lays the text out, and FindIntersectingLink hit-tests
// against them.
class Text : public Cloneable<Text, Graphic> {
 public:
  struct Link {
    std::string id;
    std::string text;         // the linked text without markup
    std::vector<Rect> rects;  // local rectangles, one per line the link covers
  };

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  float fontSize() const { return fontSize_; }
  void SetFontSize(float s) { fontSize_ = s > 0.f ? s : fontSize_; }
  bool enableAutoSizing() const { return autoSize_; }
  void SetEnableAutoSizing(bool v) { autoSize_ = v; }
  float fontSizeMin() const { return fontSizeMin_; }
  float fontSizeMax() const { return fontSizeMax_; }
  void SetFontSizeRange(float min, float max);
  bool enableWordWrapping() const { return wrap_; }
  void SetEnableWordWrapping(bool v) { wrap_ = v; }
  bool richText() const { return richText_; }
  void SetRichText(bool v);

  const std::vector<Link>& links() const { return links_; }
  // Gives the drawn rectangles of link `index`; false (and an error) when there is no such link.
  bool SetLinkRects(int index, std::vector<Rect> rects);
  // The index of the link drawn under the screen point, or -1.
  int FindIntersectingLink(Vector2 screenPoint, const Camera* camera) const;

  // The text with markup tags removed (what a reader sees); the text itself when rich text is off.
  std::string GetParsedText() const;

 private:
  void ParseLinks();

  std::string text_;
  float fontSize_ = 36.f;
  bool autoSize_ = false;
  float fontSizeMin_ = 18.f;
  float fontSizeMax_ = 72.f;
  bool wrap_ = true;
  bool richText_ = true;
  std::vector<Link> links_;
};

}  // namespace engine
