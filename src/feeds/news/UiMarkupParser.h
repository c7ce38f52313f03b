#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace engine {
class Sprite;
}

namespace pav::markup {

class IUiMarkup {
 public:
  virtual ~IUiMarkup() = default;
  virtual const std::string& Text() const = 0;
};

class UiMarkup : public IUiMarkup {
 public:
  explicit UiMarkup(std::string text) : m_text(std::move(text)) {}
  const std::string& Text() const override { return m_text; }

 private:
  std::string m_text;
};

// Turns the article markup (text lines, and JSON lines for pictures and links) into new UI
// objects in reading order, without a parent.
class UiMarkupParser {
 public:
  struct JsonElement {
    std::string image;
    std::string local_image;
    std::string link;
    std::string text;
  };
  static constexpr const char* NewsImageFolder = "res/information/news/0/image/";

  engine::Ref<engine::Text> SourceText;
  engine::Ref<engine::Text> SourceRichText;
  bool UseRichText = false;
  std::function<void(std::shared_ptr<engine::Sprite>)> OnLocalImageLoaded;

  std::vector<engine::Ref<engine::GameObject>> Parse(const IUiMarkup* markup) const;
  std::vector<engine::Ref<engine::GameObject>> Parse(const std::string& text) const;

  // The rich text of a link: the address (as its id) and the visible text, both made safe.
  static std::string LinkMarkup(const std::string& address, const std::string& text);
  // A web picture's address: a full address as given, else a file in the news image folder.
  static std::string WebImageUrl(const std::string& image);

 private:
  engine::Ref<engine::GameObject> HandleTextElement(const std::string& text) const;
  engine::Ref<engine::GameObject> HandleJsonElement(const std::string& line) const;
  engine::Ref<engine::GameObject> HandleLocalImageElement(const std::string& path) const;
  engine::Ref<engine::GameObject> HandleWebImageElement(const std::string& image) const;
  engine::Ref<engine::GameObject> HandleLinkElement(const JsonElement& element) const;
};

}  // namespace pav::markup
