#include "engine/net/HttpHeaders.h"
#include "engine/text/StringOps.h"

#include <algorithm>

namespace engine::net {
namespace {}  // namespace

bool HttpHeaders::NamesEqual(std::string_view a, std::string_view b) { return text::EqualsIgnoreCaseAscii(a, b); }

void HttpHeaders::Add(std::string name, std::string value) { entries_.push_back({std::move(name), std::move(value)}); }

void HttpHeaders::Set(std::string name, std::string value) {
  auto first = std::find_if(entries_.begin(), entries_.end(), [&](const HttpHeader& h) { return NamesEqual(h.name, name); });
  if (first == entries_.end()) {
    Add(std::move(name), std::move(value));
    return;
  }
  first->name = std::move(name);
  first->value = std::move(value);
  const auto& kept = first->name;
  auto rest = std::remove_if(first + 1, entries_.end(), [&](const HttpHeader& h) { return NamesEqual(h.name, kept); });
  entries_.erase(rest, entries_.end());
}

std::size_t HttpHeaders::Remove(std::string_view name) {
  const auto before = entries_.size();
  std::erase_if(entries_, [&](const HttpHeader& h) { return NamesEqual(h.name, name); });
  return before - entries_.size();
}

bool HttpHeaders::Contains(std::string_view name) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const HttpHeader& h) { return NamesEqual(h.name, name); });
}

std::optional<std::string> HttpHeaders::Get(std::string_view name) const {
  for (const auto& h : entries_) {
    if (NamesEqual(h.name, name)) return h.value;
  }
  return std::nullopt;
}

std::vector<std::string> HttpHeaders::GetAll(std::string_view name) const {
  std::vector<std::string> values;
  for (const auto& h : entries_) {
    if (NamesEqual(h.name, name)) values.push_back(h.value);
  }
  return values;
}

}  // namespace engine::net
