#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/json/JsonFwd.h"
#include "engine/random/XorShift128.h"
#include "engine/time/DateTime.h"

// Dictionary access with defaults, random picks, digests, bundle file names, key texts and
// small parsing fallbacks. Absent maps and sequences are passed as null pointers. Main thread
// only.
class cDataUtl {
 public:
  // One position of a key text: a number, a text, or absent.
  class KeyPart {
   public:
    KeyPart(std::nullopt_t) {}  // NOLINT(google-explicit-constructor)
    template <class I>
    requires std::is_integral_v<I> &&(!std::is_same_v<I, bool>)KeyPart(I value)
        : m_text(std::to_string(value)) {}                           // NOLINT(google-explicit-constructor)
    KeyPart(std::string_view value) : m_text(std::string(value)) {}  // NOLINT
    KeyPart(const std::string& value) : m_text(value) {}             // NOLINT
    KeyPart(const char* value) : m_text(std::string(value)) {}       // NOLINT
    template <class T>
    KeyPart(const std::optional<T>& value) {  // NOLINT(google-explicit-constructor)
      if (value) m_text = KeyPart(*value).m_text;
    }
    const std::optional<std::string>& Text() const { return m_text; }

   private:
    std::optional<std::string> m_text;
  };

  // The value under `key`; a missing key gets `def` stored and answered. An absent map
  // answers `def` and stores nothing.
  template <class M, class K, class V>
  static typename M::mapped_type GetData(M* param, const K& key, const V& def) {
    if (param == nullptr) return def;
    return param->try_emplace(key, def).first->second;
  }
  template <class M, class K, class V>
  static typename M::mapped_type GetData(M& param, const K& key, const V& def) {
    return GetData(&param, key, def);
  }

  // The value under `key`, or `def`; never stores.
  template <class M, class K, class V>
  static typename M::mapped_type GetOrDefault(const M* param, const K& key, const V& def) {
    if (param == nullptr) return def;
    const auto it = param->find(key);
    return it == param->end() ? typename M::mapped_type(def) : it->second;
  }
  template <class M, class K, class V>
  static typename M::mapped_type GetOrDefault(const M& param, const K& key, const V& def) {
    return GetOrDefault(&param, key, def);
  }

  // Replaces or adds; an absent map is ignored.
  template <class M, class K, class V>
  static void SetData(M* param, const K& key, V&& value) {
    if (param == nullptr) return;
    param->insert_or_assign(key, std::forward<V>(value));
  }
  template <class M, class K, class V>
  static void SetData(M& param, const K& key, V&& value) {
    SetData(&param, key, std::forward<V>(value));
  }

  // Up to `count` elements of `source` in random order, each drawn once, from a generator
  // seeded afresh from the clock. An absent source throws std::invalid_argument("source").
  template <class Seq>
  static auto Random(const Seq* source, int count) {
    using T = std::remove_cvref_t<decltype(*std::begin(*source))>;
    if (source == nullptr) throw std::invalid_argument("source");
    engine::XorShift128 generator = NewShuffleGenerator();
    std::vector<std::pair<uint32_t, T>> keyed;
    for (const auto& e : *source) keyed.emplace_back(generator.NextUInt(), e);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<T> out;
    const size_t take = count <= 0 ? 0 : std::min(keyed.size(), static_cast<size_t>(count));
    out.reserve(take);
    for (size_t i = 0; i < take; ++i) out.push_back(std::move(keyed[i].second));
    return out;
  }
  template <class Seq>
  static auto Random(const Seq& source, int count) {
    return Random(&source, count);
  }

  // 32 lower-case hexadecimal digits of the MD5 of the text's UTF-8 bytes.
  static std::string GetMD5String(std::string_view source);
  // The bundle file name of an asset path: the MD5 text of the path with "/" turned into "-".
  static std::string GetAssetBundleName(std::string_view path);
  // Whether a name or path stays inside the bundle keys: relative, "/"-separated, no "..", no
  // drive or back-slash.
  static bool IsBundleKeySafe(std::string_view path);

  // Texts joined with "_": a separator goes before every position once the text is not empty,
  // an absent value adds only that separator (a, absent, b gives "a__b").
  static std::string MakeKeyString(std::initializer_list<KeyPart> args0);
  static std::string MakeKeyString(const std::vector<KeyPart>* args0);

  // A type's simple name: no namespace, no template arguments.
  static std::string GetParentName(const std::type_info& t0);
  template <class T>
  static std::string GetParentName() {
    return GetParentName(typeid(T));
  }

  // The built-in record at "Data/" + the type's simple name; none (logged) when there is none.
  template <class T>
  static std::shared_ptr<T> LoadParent() {
    return engine::Resources::Load<T>("Data/" + GetParentName<T>());
  }

  // The text as a decimal int (surrounding white space and a sign allowed), else `defaultVal`.
  static int ToInt(std::string_view val, int defaultVal);

  // True for the times that stand for no date: at or before 0001-01-01 00:00:00, or at or
  // after 9999-12-31 23:59:59.
  static bool IsExpireDate(engine::DateTime time);

  // The member when it exists with that type (an int within 32 bits), else the fallback.
  static std::string GetStringOrElse(const engine::json::Json& jsonData, std::string_view key, std::string elseValue);
  static int GetIntOrElse(const engine::json::Json& jsonData, std::string_view key, int elseValue);

 private:
  static engine::XorShift128 NewShuffleGenerator();
};
