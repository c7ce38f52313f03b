#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace engine::crypto {

// The outcome of an operation whose input can be wrong (lengths, padding, keys, text): a value,
// or a text saying what was wrong. The text never holds key material.
template <typename T>
class [[nodiscard]] Result {
 public:
  static Result Ok(T value) { return Result(std::move(value), std::string()); }
  static Result Fail(std::string error) { return Result(std::nullopt, std::move(error)); }

  bool IsOk() const { return value_.has_value(); }
  explicit operator bool() const { return IsOk(); }

  // Reading the value of a failed result throws std::bad_optional_access. A temporary result
  // hands its value out by value, so nothing refers into a destroyed result.
  const T& Value() const& { return value_.value(); }
  T& Value() & { return value_.value(); }
  T Value() && { return std::move(value_.value()); }

  // Empty when the result holds a value.
  const std::string& Error() const { return error_; }

 private:
  Result(std::optional<T> value, std::string error) : value_(std::move(value)), error_(std::move(error)) {}

  std::optional<T> value_;
  std::string error_;
};

// Raised only for faults of the environment, never for any input: the crypto library cannot
// provide an algorithm, runs out of memory, or the random source cannot be seeded. Operations
// whose input can be wrong answer with a Result instead.
class CryptoError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine::crypto
