#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::net {

struct HttpHeader {
  std::string name;
  std::string value;
};

// Header fields in the order they were added or received. Names compare case-insensitively
// (ASCII), and a name may occur more than once.
class HttpHeaders {
 public:
  HttpHeaders() = default;
  HttpHeaders(std::initializer_list<HttpHeader> headers) : entries_(headers) {}

  void Add(std::string name, std::string value);
  // Replaces every field of that name with one field (at the place of the first), or adds it.
  void Set(std::string name, std::string value);
  // Removes every field of that name; returns how many went.
  std::size_t Remove(std::string_view name);

  bool Contains(std::string_view name) const;
  // The value of the first field of that name.
  std::optional<std::string> Get(std::string_view name) const;
  std::vector<std::string> GetAll(std::string_view name) const;

  const std::vector<HttpHeader>& Entries() const { return entries_; }
  std::size_t Size() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }
  void Clear() { entries_.clear(); }
  std::vector<HttpHeader>::const_iterator begin() const { return entries_.begin(); }
  std::vector<HttpHeader>::const_iterator end() const { return entries_.end(); }

  static bool NamesEqual(std::string_view a, std::string_view b);

 private:
  std::vector<HttpHeader> entries_;
};

}  // namespace engine::net
