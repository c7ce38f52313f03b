/*
 * Turns the stored bytes of an asset file into an engine object, chosen by the file's kind and by
 * the type the caller wants. The kind comes from the extension or from a manifest name;
 * DecodeAsset then asks AssetKindServes whether the pair is allowed before it parses anything.
 * Texture and audio bytes are read as JSON metadata, not as pixels or samples. A failure is a null
 * result with a reason in error, which may itself be null, and no state is kept between calls.
 */
#include "engine/assets/AssetDecoder.h"

#include "engine/assets/AudioClip.h"
#include "engine/assets/ScriptableAsset.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/Texture2D.h"
#include "engine/json/Record.h"

#include <cctype>

namespace engine {
namespace {

// Only the last segment is searched, so a dot in a folder name does not count: "a.b/c" gives an
// empty extension and "UI/Icon.PNG" gives "png".
std::string LowerExtension(std::string_view fileName) {
  std::size_t slash = fileName.rfind('/');
  std::string_view last = slash == std::string_view::npos ? fileName : fileName.substr(slash + 1);
  std::size_t dot = last.rfind('.');
  if (dot == std::string_view::npos) return {};
  std::string ext(last.substr(dot + 1));
  // std::tolower is undefined for negative values other than EOF, and a plain char can be negative
  // for non-ASCII bytes, hence the cast.
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext;
}

std::string JoinErrors(const std::vector<std::string>& errors) {
  std::string out;
  for (const auto& e : errors) out += (out.empty() ? "" : "; ") + e;
  return out;
}

// Fails at the first of three stages (syntax, top-level object, fields), so the message names the
// stage. Use out only after a true result.
template <class M>
bool ReadMetadata(std::string_view bytes, M& out, std::string* error) {
  auto parsed = json::Parse(bytes);
  if (!parsed.ok()) {
    if (error) *error = "metadata is not JSON: " + parsed.error;
    return false;
  }
  if (!parsed.value->is_object()) {
    if (error) *error = "metadata is not a JSON object";
    return false;
  }
  std::vector<std::string> errors;
  if (!json::Read(*parsed.value, out, &errors)) {
    if (error) *error = "bad metadata: " + JoinErrors(errors);
    return false;
  }
  return true;
}

std::shared_ptr<Asset> Fail(std::string* error, std::string message) {
  if (error) *error = std::move(message);
  return nullptr;
}

}  // namespace

// Has no failure result: an unknown or absent extension counts as text, so "notes" and "a.bytes"
// are both Text.
AssetKind AssetKindOf(std::string_view fileName) {
  std::string ext = LowerExtension(fileName);
  if (ext == "png" || ext == "jpg" || ext == "jpeg") return AssetKind::Texture;
  if (ext == "wav" || ext == "ogg" || ext == "mp3") return AssetKind::Audio;
  if (ext == "asset") return AssetKind::Serialized;
  if (ext == "prefab") return AssetKind::Template;
  return AssetKind::Text;
}

std::string_view AssetKindName(AssetKind kind) {
  switch (kind) {
    case AssetKind::Text: return "TextAsset";
    case AssetKind::Texture: return "Texture2D";
    case AssetKind::Audio: return "AudioClip";
    case AssetKind::Serialized: return "ScriptableAsset";
    case AssetKind::Template: return "Template";
  }
  return "TextAsset";
}

// Searches through AssetKindName so the two directions cannot disagree. A new kind must be added
// to this list too, or its name is not found. The match is case-sensitive.
std::optional<AssetKind> AssetKindFromName(std::string_view name) {
  for (AssetKind k : {AssetKind::Text, AssetKind::Texture, AssetKind::Audio, AssetKind::Serialized, AssetKind::Template}) {
    if (AssetKindName(k) == name) return k;
  }
  return std::nullopt;
}

std::string AssetStem(std::string_view fileName) {
  std::size_t slash = fileName.rfind('/');
  std::string_view last = slash == std::string_view::npos ? fileName : fileName.substr(slash + 1);
  std::size_t dot = last.rfind('.');
  // A dot at position 0 does not start an extension: ".hidden" stays whole, while "a.tar.gz"
  // becomes "a.tar".
  return std::string(dot == std::string_view::npos || dot == 0 ? last : last.substr(0, dot));
}

std::string_view AssetTypeName(std::type_index type) {
  if (type == typeid(Asset)) return "Asset";
  if (type == typeid(TextAsset)) return "TextAsset";
  if (type == typeid(Texture2D)) return "Texture2D";
  if (type == typeid(Sprite)) return "Sprite";
  if (type == typeid(AudioClip)) return "AudioClip";
  if (type == typeid(ScriptableAsset)) return "ScriptableAsset";
  if (type == typeid(TemplateAsset)) return "TemplateAsset";
  if (type == typeid(Template)) return "Template";
  return "unknown type";
}

// Types are compared exactly, apart from Asset, which fits each kind. A pair accepted here needs a
// matching branch in DecodeAsset, since that function relies on this check to refuse the rest.
bool AssetKindServes(AssetKind kind, std::type_index wanted) {
  if (wanted == typeid(Asset)) return true;
  switch (kind) {
    case AssetKind::Text: return wanted == typeid(TextAsset) || wanted == typeid(ScriptableAsset);
    case AssetKind::Texture: return wanted == typeid(Texture2D) || wanted == typeid(Sprite);
    case AssetKind::Audio: return wanted == typeid(AudioClip);
    case AssetKind::Serialized: return wanted == typeid(ScriptableAsset);
    case AssetKind::Template: return wanted == typeid(TemplateAsset) || wanted == typeid(Template);
  }
  return false;
}

std::shared_ptr<Asset> DecodeAsset(std::string_view fileName, AssetKind kind, std::string_view bytes, std::type_index wanted,
                                   std::string* error) {
  if (!AssetKindServes(kind, wanted))
    return Fail(error, "a " + std::string(AssetKindName(kind)) + " file cannot be loaded as that type");
  std::string name = AssetStem(fileName);
  switch (kind) {
    case AssetKind::Text: {
      // Only an explicit request for a ScriptableAsset parses the text. As Asset or TextAsset the
      // bytes are kept unchanged and need not be JSON.
      if (wanted != typeid(ScriptableAsset)) return std::make_shared<TextAsset>(name, std::string(bytes));
      auto parsed = json::Parse(bytes);
      if (!parsed.ok()) return Fail(error, "not a JSON text: " + parsed.error);
      // The whole document becomes the data and the type name stays empty, unlike the Serialized
      // case, which takes only the "data" member.
      return std::make_shared<ScriptableAsset>(name, std::string(), std::move(*parsed.value));
    }
    case AssetKind::Texture: {
      TextureMetadata m;
      if (!ReadMetadata(bytes, m, error)) return nullptr;
      // Zero passes; only negative sizes are refused.
      if (m.width < 0 || m.height < 0) return Fail(error, "negative picture size");
      auto texture = std::make_shared<Texture2D>(name, m);
      if (wanted == typeid(Sprite)) return Sprite::FromTexture(texture);
      return texture;
    }
    case AssetKind::Audio: {
      AudioClipMetadata m;
      if (!ReadMetadata(bytes, m, error)) return nullptr;
      // NaN < 0 is false, so the sign test alone would let NaN through; isfinite stops it and
      // infinity as well.
      if (!std::isfinite(m.length) || m.length < 0) return Fail(error, "clip length must be a finite, non-negative number");
      if (m.frequency <= 0 || m.channels <= 0) return Fail(error, "clip frequency and channels must be positive");
      return std::make_shared<AudioClip>(name, m);
    }
    case AssetKind::Serialized: {
      auto parsed = json::Parse(bytes);
      if (!parsed.ok()) return Fail(error, "serialised asset is not JSON: " + parsed.error);
      json::Json& doc = *parsed.value;
      if (!doc.is_object() || !doc.contains("data")) return Fail(error, "serialised asset has no \"data\" member");
      std::string typeName;
      // A missing or null "type" is accepted and leaves the name empty, so {"data": 5} is a
      // complete file.
      if (auto it = doc.find("type"); it != doc.end() && !it->is_null()) {
        if (!it->is_string()) return Fail(error, "serialised asset's \"type\" is not a text");
        typeName = it->get<std::string>();
      }
      return std::make_shared<ScriptableAsset>(name, std::move(typeName), std::move(doc["data"]));
    }
    case AssetKind::Template: {
      auto parsed = json::ParseOrdered(bytes);
      if (!parsed.ok()) return Fail(error, "template is not JSON: " + parsed.error);
      if (!parsed.value->is_object()) return Fail(error, "template is not a JSON object");
      // A request for Asset ends in the TemplateAsset below, so it confirms only that the file
      // holds a JSON object and does not run Template::Parse.
      if (wanted == typeid(Template)) return Template::Parse(name, std::string(fileName), *parsed.value, error);
      return std::make_shared<TemplateAsset>(name, std::move(*parsed.value));
    }
  }
  // Each case returns, so only a kind outside the enumerators, requested as Asset, gets here.
  return Fail(error, "unknown asset kind");
}

}  // namespace engine
