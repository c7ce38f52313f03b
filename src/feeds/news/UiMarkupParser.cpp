/*
 * Splits article markup into lines and builds UI objects from the runs of text lines and from the
 * JSON lines, in reading order. Parse gathers text in a buffer and empties it before it handles a
 * JSON line, which goes by its filled fields to the link, web picture or local picture handler.
 * Text and link objects are copies of the label templates, so those must be set before Parse runs.
 * Pictures load later: their objects are returned at once and callbacks fill them. A JSON line
 * that fails is logged and left out, and reading goes on.
 */
#include "feeds/news/UiMarkupParser.h"

#include <stdexcept>

#include "engine/assets/Sprite.h"
#include "engine/core/Debug.h"
#include "engine/core/RectTransform.h"
#include "engine/json/Record.h"
#include "engine/text/Markup.h"
#include "engine/ui/Image.h"
#include "feeds/news/WebPicture.h"
#include "foundation/core/cConstData.h"
#include "foundation/utils/cDisplayUtl.h"
#include "foundation/widgets/buttons/Hyperlink.h"

namespace pav::markup {

// The member names are also the keys looked for in a JSON line.
ENGINE_JSON_FIELDS(UiMarkupParser::JsonElement, image, local_image, link, text)

namespace {

// "\r\n" counts as one line end, and empty lines in between are kept: "a\r\n\r\nb\n" gives "a", ""
// and "b".
std::vector<std::string> SplitMarkupLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(line);
      line.clear();
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      continue;
    }
    line.push_back(c);
  }
  // A text that ends with a line end has no further line.
  if (!line.empty() || text.empty() || (text.back() != '\n' && text.back() != '\r')) lines.push_back(line);
  return lines;
}

// An address inside the link tag's quotes: characters that would end or open markup are
// percent-encoded.
std::string QuotedAddress(const std::string& address) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : address) {
    // A quote (0x22) becomes %22 and a space (0x20) becomes %20. A percent sign passes unchanged,
    // so an address that is already encoded is not encoded twice.
    if (c == '"' || c == '<' || c == '>' || c == '\\' || c <= 0x20 || c == 0x7F) {
      out.push_back('%');
      out.push_back(hex[c >> 4]);
      out.push_back(hex[c & 0xF]);
    } else {
      out.push_back(static_cast<char>(c));
    }
  }
  return out;
}

// The object stays inactive while the handlers add components; HandleJsonElement activates it when
// the handler has returned.
engine::Ref<engine::GameObject> NewPictureObject(const std::string& name) {
  engine::Ref<engine::GameObject> object = engine::GameObject::Create(name);
  object->AddComponent<engine::RectTransform>();
  object->SetActive(false);
  return object;
}

}  // namespace

std::vector<engine::Ref<engine::GameObject>> UiMarkupParser::Parse(const IUiMarkup* markup) const {
  if (markup == nullptr) return {};
  return Parse(markup->Text());
}

std::vector<engine::Ref<engine::GameObject>> UiMarkupParser::Parse(const std::string& text) const {
  std::vector<engine::Ref<engine::GameObject>> parts;
  if (text.empty()) return parts;
  std::string buffer;
  // Turns the gathered lines into one label. The buffer is emptied even when no label could be
  // made, so its text cannot slip into the next run.
  auto flush = [&] {
    if (buffer.empty()) return;
    if (auto part = HandleTextElement(buffer)) parts.push_back(part);
    buffer.clear();
  };
  try {
    for (const std::string& line : SplitMarkupLines(text)) {
      // Only a brace as the very first character marks a JSON line; with a space before it the
      // line is text.
      if (!line.empty() && line.front() == '{') {
        // Text read so far must become a part before the picture or link, or it would end up after
        // it. "a", "b", a picture line and "c" give the label "a\nb\n", the picture and the label
        // "c\n".
        flush();
        if (auto part = HandleJsonElement(line)) parts.push_back(part);
        continue;
      }
      buffer += line;
      buffer += "\n";
    }
    flush();
  } catch (const std::exception& e) {
    // The parts finished before the error are still returned.
    engine::Debug::LogError(std::string("markup: reading stopped: ") + e.what());
  }
  return parts;
}

engine::Ref<engine::GameObject> UiMarkupParser::HandleTextElement(const std::string& text) const {
  if (text.empty()) return nullptr;
  const engine::Ref<engine::Text>& source = UseRichText ? SourceRichText : SourceText;
  if (source == nullptr) return nullptr;
  engine::Ref<engine::Text> label = engine::Instantiate(source);
  if (label == nullptr) return nullptr;
  label->gameObject()->SetActive(true);
  // Article texts come from outside: a rich-text label shows them as written.
  label->SetText(UseRichText ? engine::text::EscapeMarkup(text) : text);
  return engine::Ref<engine::GameObject>(label->gameObject());
}

// Errors thrown by the handlers end here, so one bad line costs only its own part and Parse
// continues.
engine::Ref<engine::GameObject> UiMarkupParser::HandleJsonElement(const std::string& line) const {
  try {
    std::vector<std::string> errors;
    const std::optional<JsonElement> element = engine::json::FromText<JsonElement>(line, &errors);
    if (!element) throw std::runtime_error(errors.empty() ? "not JSON" : errors.front());
    engine::Ref<engine::GameObject> part;
    // The first filled field decides: link before image, image before local_image. The text field
    // is read only for a link.
    if (!element->link.empty()) {
      part = HandleLinkElement(*element);
    } else if (!element->image.empty()) {
      part = HandleWebImageElement(element->image);
    } else if (!element->local_image.empty()) {
      part = HandleLocalImageElement(element->local_image);
    } else {
      return nullptr;
    }
    if (part == nullptr) return nullptr;
    part->SetActive(true);
    return part;
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("Faild to parse JsonElement. error=") + e.what() + " text=" + line);
    return nullptr;
  }
}

engine::Ref<engine::GameObject> UiMarkupParser::HandleLocalImageElement(const std::string& path) const {
  if (!feeds::IsSafeResourceKey(path)) throw std::runtime_error("the picture path is not a resource key: " + path);
  engine::Ref<engine::GameObject> object = NewPictureObject("LocalImage");
  engine::Ref<engine::Image> image = object->AddComponent<engine::Image>();
  // The load can finish after this parser is gone, so the callback gets its own copy of the
  // function instead of reaching through this.
  auto onLoaded = OnLocalImageLoaded;
  // Hidden until the sprite is in; then at its pixel size.
  cImageUtl::LoadStockOfImageSprite(
      image, path,
      [onLoaded](engine::Ref<engine::Image> loaded) {
        // Without a loaded sprite there is no size to report, so the listener is not called.
        if (loaded == nullptr || loaded->sprite().empty()) return;
        const engine::Vector2 size = loaded->spriteSize();
        if (onLoaded) {
          onLoaded(std::make_shared<engine::Sprite>(loaded->sprite(), nullptr, engine::PixelRect{0.f, 0.f, size.x, size.y},
                                                    engine::PivotPoint{}));
        }
      },
      true);
  return object;
}

// A bare "a.png" becomes the asset path followed by "res/information/news/0/image/a.png".
// HandleWebImageElement checks the result in both cases.
std::string UiMarkupParser::WebImageUrl(const std::string& image) {
  if (image.starts_with("http")) return image;
  return cConstData::GetABPath() + NewsImageFolder + image;
}

engine::Ref<engine::GameObject> UiMarkupParser::HandleWebImageElement(const std::string& image) const {
  const std::string url = WebImageUrl(image);
  engine::Ref<engine::GameObject> object = NewPictureObject("WebImage");
  engine::Ref<engine::RawImage> raw = object->AddComponent<engine::RawImage>();
  // An image without a texture is not drawn; the callback enables it once texture and size are
  // set.
  raw->SetEnabled(false);
  // A refused address sends no request, but the object is still returned with its image disabled.
  if (!feeds::IsAssetHostUrl(url)) {
    engine::Debug::LogError("Faild to get news image from " + url + ". the address is not on the asset host");
    return object;
  }
  feeds::RequestPicture(url, [raw, url](std::optional<engine::TextureMetadata> picture, const std::string& error) {
    if (!picture) {
      engine::Debug::LogError("Faild to get news image from " + url + ". " + error);
      return;
    }
    // The article may have been closed while the request ran.
    if (raw == nullptr) return;
    const engine::Vector2 size{static_cast<float>(picture->width), static_cast<float>(picture->height)};
    raw->SetTexture(url, size);
    if (auto* rect = dynamic_cast<engine::RectTransform*>(raw->transform())) rect->SetSizeDelta(size);
    raw->SetEnabled(true);
  });
  return object;
}

std::string UiMarkupParser::LinkMarkup(const std::string& address, const std::string& text) {
  // A link without text shows its own address. The two uses are escaped differently: for the
  // address "x y" the id is "x%20y" while the visible text stays "x y".
  const std::string& shown = text.empty() ? address : text;
  return "<u><link=\"" + QuotedAddress(address) + "\">" + engine::text::EscapeMarkup(shown) + "</link></u>";
}

engine::Ref<engine::GameObject> UiMarkupParser::HandleLinkElement(const JsonElement& element) const {
  // Links need the rich-text template even when UseRichText is off, because the link tag works
  // only in rich text. The exception is logged by HandleJsonElement.
  if (SourceRichText == nullptr) throw std::runtime_error("no rich-text label for a link");
  engine::Ref<engine::Text> label = engine::Instantiate(SourceRichText);
  if (label == nullptr) throw std::runtime_error("the rich-text label cannot be copied");
  label->SetRichText(true);
  label->SetText(LinkMarkup(element.link, element.text));
  // The browser opens only https addresses on the allowed hosts of the settings.
  if (label->gameObject()->GetComponent<Hyperlink>() == nullptr) label->gameObject()->AddComponent<Hyperlink>();
  return engine::Ref<engine::GameObject>(label->gameObject());
}

}  // namespace pav::markup
