/*
 * Turns message keys into their names and back, both from one table built at compile time out of
 * the key list. Value to name is a binary search in that table; name to value goes through a hash
 * map filled from it on first use.
 */
#include "foundation/messages/eMessage.h"

#include <algorithm>
#include <iterator>
#include <unordered_map>

namespace {

struct KeyName {
  eMessage key;
  std::string_view name;
};

constexpr KeyName kKeyNames[] = {
#define PAV_MESSAGE_KEY(name, value) {eMessage::name, #name},
#include "foundation/messages/eMessageKeys.inc"
#undef PAV_MESSAGE_KEY
};

// The name lookup searches by halving, so the one list must stay ascending by value.
static_assert(std::is_sorted(std::begin(kKeyNames), std::end(kKeyNames),
                             [](const KeyName& a, const KeyName& b) { return a.key < b.key; }),
              "message keys must be listed ascending by value");

// The map is built on the first call, by one thread only, and is never deleted, so it stays usable
// while other statics are destroyed at exit.
const std::unordered_map<std::string_view, eMessage>& ByName() {
  static const auto* map = [] {
    auto* m = new std::unordered_map<std::string_view, eMessage>();
    for (const auto& k : kKeyNames) m->emplace(k.name, k.key);
    return m;
  }();
  return *map;
}

}  // namespace

std::string MessageKeyName(eMessage key) {
  const auto it = std::lower_bound(std::begin(kKeyNames), std::end(kKeyNames), key,
                                   [](const KeyName& k, eMessage v) { return k.key < v; });
  if (it != std::end(kKeyNames) && it->key == key) return std::string(it->name);
  return std::to_string(static_cast<int>(key));
}

std::optional<eMessage> MessageKeyFromName(std::string_view name) {
  const auto& map = ByName();
  const auto it = map.find(name);
  if (it == map.end()) return std::nullopt;
  return it->second;
}
