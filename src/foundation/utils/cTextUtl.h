#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace engine {
class Text;
}

// Number labels written through one shared buffer instead of a fresh string per frame.
class cTextUtl {
 public:
  static constexpr int BufferSize = 128;

  // Writes the decimal digits of value into dest from index 0; gives the characters written.
  // A too short dest keeps the least significant digits.
  static int WriteToCharArray(std::int64_t value, std::span<char> dest, bool isSigned);
  static void SetText(engine::Text& text, std::int64_t number);
  // 0 shows "+0", "-0" or "0" by the sign of zeroSign; other numbers always carry their sign.
  static void SetSignedNumberText(engine::Text& text, std::int64_t number, int zeroSign);

 private:
  static void SetFromBuffer(engine::Text& text, std::int64_t number, bool isSigned);
  // Scratch of SetFromBuffer, one per thread.
  static thread_local std::array<char, BufferSize> s_charArray;
};
