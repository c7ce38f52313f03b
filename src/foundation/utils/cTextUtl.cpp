/*
 * Turns 64-bit integers into label text by way of a per-thread character buffer. Digits are
 * produced from the lowest up, the sign goes last, and a reversal puts them in reading order.
 */
#include "foundation/utils/cTextUtl.h"

#include <algorithm>
#include <string>

#include "engine/ui/Text.h"

thread_local std::array<char, cTextUtl::BufferSize> cTextUtl::s_charArray{};

int cTextUtl::WriteToCharArray(std::int64_t value, std::span<char> dest, bool isSigned) {
  const int capacity = static_cast<int>(dest.size());
  int length = 0;
  // Digits come from the remainder's magnitude so the smallest 64-bit value needs no negation.
  std::int64_t rest = value;
  // The body runs before the test, so 0 still yields one digit.
  do {
    if (length >= capacity) break;
    const int digit = static_cast<int>(rest % 10);
    // In C++ the remainder takes the sign of the dividend: -45 gives -5, then -4.
    dest[static_cast<std::size_t>(length++)] = static_cast<char>('0' + (digit < 0 ? -digit : digit));
    rest /= 10;
  } while (rest != 0);
  if (length < capacity) {
    if (value < 0) {
      dest[static_cast<std::size_t>(length++)] = '-';
    } else if (isSigned) {
      dest[static_cast<std::size_t>(length++)] = '+';
    }
  }
  // For -45 the buffer holds "54-" here and "-45" afterwards.
  std::reverse(dest.begin(), dest.begin() + length);
  return length;
}

void cTextUtl::SetFromBuffer(engine::Text& text, std::int64_t number, bool isSigned) {
  const int length = WriteToCharArray(number, s_charArray, isSigned);
  // No terminator is written, so the length bounds the text.
  text.SetText(std::string(s_charArray.data(), static_cast<std::size_t>(length)));
}

void cTextUtl::SetText(engine::Text& text, std::int64_t number) { SetFromBuffer(text, number, false); }

void cTextUtl::SetSignedNumberText(engine::Text& text, std::int64_t number, int zeroSign) {
  if (number == 0) {
    text.SetText(zeroSign > 0 ? "+0" : zeroSign < 0 ? "-0" : "0");
    return;
  }
  SetFromBuffer(text, number, true);
}
