/*
 * Holds the non-template half of the helpers: digests and key texts, type names, and lenient reads
 * of numbers, dates and JSON members. The readers report bad input by returning the caller's
 * fallback instead of throwing. GetAssetBundleName builds on GetMD5String, and the Random template
 * takes its generator from NewShuffleGenerator.
 */
#include "foundation/utils/cDataUtl.h"

#include <cxxabi.h>

#include <charconv>
#include <cstdlib>
#include <limits>
#include <memory>

#include "engine/crypto/Digest.h"
#include "engine/json/Json.h"
#include "engine/random/XorShift128.h"

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

// The clock ticks are the only seed, so two calls at the same tick give generators that draw the
// same numbers.
engine::XorShift128 cDataUtl::NewShuffleGenerator() {
  return engine::XorShift128(engine::XorShift128::SeedFromTicks(engine::DateTime::UtcNow().Ticks()));
}

std::string cDataUtl::GetMD5String(std::string_view source) {
  return engine::crypto::Md5Hex(engine::crypto::AsBytes(source));
}

bool cDataUtl::IsBundleKeySafe(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  if (path.find('\\') != std::string_view::npos || path.find(':') != std::string_view::npos) return false;
  std::size_t start = 0;
  while (true) {
    const std::size_t slash = path.find('/', start);
    // Compares whole segments, not substrings: "a/.." is refused while "bg/bg..x.png" passes. The
    // last segment has no slash after it and is still compared before the loop answers true.
    if (path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start) == "..") return false;
    if (slash == std::string_view::npos) return true;
    start = slash + 1;
  }
}

std::string cDataUtl::GetAssetBundleName(std::string_view path) {
  std::string name(path);
  std::replace(name.begin(), name.end(), '/', '-');
  return GetMD5String(name);
}

std::string cDataUtl::MakeKeyString(std::initializer_list<KeyPart> args0) {
  std::string out;
  for (const KeyPart& part : args0) {
    // Tests the text built so far, not the position: absent then 5 gives "5", while "a", absent,
    // "b" grows as "a", "a_", "a__b".
    if (!out.empty()) out += '_';
    if (part.Text()) out += *part.Text();
  }
  return out;
}

std::string cDataUtl::MakeKeyString(const std::vector<KeyPart>* args0) {
  if (args0 == nullptr) return std::string();
  std::string out;
  for (const KeyPart& part : *args0) {
    if (!out.empty()) out += '_';
    if (part.Text()) out += *part.Text();
  }
  return out;
}

std::string cDataUtl::GetParentName(const std::type_info& t0) {
  int status = 0;
  // The demangler allocates its result with malloc, hence std::free as the deleter. If it fails,
  // the raw type name is used.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(t0.name(), nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && demangled ? std::string(demangled.get()) : std::string(t0.name());
  // Template arguments go first, since a "::" inside them would otherwise be the last one found
  // and cut the name in the wrong place.
  const size_t args = name.find('<');
  if (args != std::string::npos) name.erase(args);
  const size_t scope = name.rfind("::");
  if (scope != std::string::npos) name.erase(0, scope + 2);
  return name;
}

int cDataUtl::ToInt(std::string_view val, int defaultVal) {
  while (!val.empty() && IsSpace(val.front())) val.remove_prefix(1);
  while (!val.empty() && IsSpace(val.back())) val.remove_suffix(1);
  if (!val.empty() && val.front() == '+') {
    val.remove_prefix(1);
    // std::from_chars takes a minus but no plus, so the plus is stripped by hand; without this
    // check "+-1" would read as -1.
    if (!val.empty() && val.front() == '-') return defaultVal;
  }
  int value = 0;
  const auto [end, error] = std::from_chars(val.data(), val.data() + val.size(), value);
  // The whole text must be used up: "12a" stops at the "a", and "2147483648" reports a range
  // error.
  if (val.empty() || error != std::errc() || end != val.data() + val.size()) return defaultVal;
  return value;
}

bool cDataUtl::IsExpireDate(engine::DateTime time) {
  static constexpr int64_t kLastSecondTicks =
      engine::DateTime::kMaxTicks - (engine::TimeSpan::TicksPerSecond - 1);  // 9999-12-31 23:59:59
  return time <= engine::DateTime::MinValue || time.Ticks() >= kLastSecondTicks;
}

std::string cDataUtl::GetStringOrElse(const engine::json::Json& jsonData, std::string_view key, std::string elseValue) {
  if (!jsonData.is_object()) return elseValue;
  const auto it = jsonData.find(key);
  if (it == jsonData.end() || !it->is_string()) return elseValue;
  return it->get<std::string>();
}

int cDataUtl::GetIntOrElse(const engine::json::Json& jsonData, std::string_view key, int elseValue) {
  if (!jsonData.is_object()) return elseValue;
  const auto it = jsonData.find(key);
  if (it == jsonData.end() || !it->is_number_integer()) return elseValue;
  // Unsigned values are compared as uint64_t, because one above the int64_t range could turn
  // negative in a signed read and pass the check below.
  if (it->is_number_unsigned()) {
    const uint64_t u = it->get<uint64_t>();
    return u > static_cast<uint64_t>(std::numeric_limits<int>::max()) ? elseValue : static_cast<int>(u);
  }
  const int64_t v = it->get<int64_t>();
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return elseValue;
  return static_cast<int>(v);
}
