/*
 * Writes integers, doubles and floats as text for a numeric format string. A finite value usually
 * becomes a sign, a digit string and a decimal scale; the digits are then rounded to the length
 * the format asks for and laid out as text. Integers give exact digits, while floating-point
 * digits come from std::to_chars, already rounded for the standard formats and rounded once more
 * for the custom ones. The specifier parser decides between one-letter standard formats and custom
 * ones. A letter the value's type does not take, or a precision that is too large, comes back as
 * no value.
 */
#include "engine/text/Number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "engine/text/FormatError.h"

// Layout rules follow the invariant culture: "-" and "+" signs, "." decimal point, "," group
// separator in groups of three, "NaN", "Infinity", "-Infinity", percent pattern "n %".
namespace engine::text {

namespace {

// Precisions above this are refused: they would only allocate huge texts.
constexpr int kMaxPrecision = 999;
// Significant digits a shortest round-trip text may need, and the digits custom formats start from.
constexpr int kDoubleRoundTripDigits = 17;
constexpr int kFloatRoundTripDigits = 9;
// Custom formats start from 15 digits and not 17, which keeps binary noise out: 1.005 is read as
// 1.00500000000000 and rounds up to 1.01 under 0.##.
constexpr int kDoubleCustomDigits = 15;
constexpr int kFloatCustomDigits = 7;

// A decimal number: value = 0.d1 d2 d3 ... x 10^scale; digits hold no leading or trailing zeros,
// an empty digit string is zero (scale 0 then).
struct Decimal {
  std::string digits;
  int scale = 0;
  bool negative = false;
  bool floating = false;  // floating-point values keep their sign when they round to zero
};

// Drops trailing zeros without touching the scale: "1200" with scale 4 becomes "12" with scale 4,
// still 0.12 x 10^4. Leading zeros are the caller's job.
void Trim(Decimal& n) {
  std::size_t end = n.digits.find_last_not_of('0');
  if (end == std::string::npos) {
    n.digits.clear();
    n.scale = 0;
  } else {
    n.digits.resize(end + 1);
  }
}

Decimal FromInteger(bool negative, std::uint64_t magnitude) {
  Decimal n;
  n.negative = negative && magnitude != 0;
  if (magnitude != 0) {
    n.digits = std::to_string(magnitude);
    n.scale = static_cast<int>(n.digits.size());
    Trim(n);
  }
  return n;
}

// Reads the output of std::to_chars in scientific form ("d.ddde+XX", sign already stripped).
Decimal FromScientific(std::string_view text, bool negative) {
  Decimal n;
  n.floating = true;
  n.negative = negative;
  const std::size_t e = text.find('e');
  for (std::size_t i = 0; i < e; ++i)
    if (text[i] != '.') n.digits.push_back(text[i]);
  int exponent = 0;
  std::string_view exp = text.substr(e + 1);
  // std::from_chars reads a minus sign but not a plus, so a plus has to go first.
  if (!exp.empty() && exp[0] == '+') exp.remove_prefix(1);
  std::from_chars(exp.data(), exp.data() + exp.size(), exponent);
  // Text "1.25e+01" gives digits "125" and scale 2, since 1.25 x 10^1 is 0.125 x 10^2.
  n.scale = exponent + 1;
  const std::size_t first = n.digits.find_first_not_of('0');
  if (first == std::string::npos) {
    n.digits.clear();
    n.scale = 0;
    return n;
  }
  Trim(n);
  return n;
}

// Reads the output of std::to_chars in fixed form ("iii.fff", sign already stripped).
Decimal FromFixed(std::string_view text, bool negative) {
  Decimal n;
  n.floating = true;
  n.negative = negative;
  const std::size_t dot = text.find('.');
  const std::size_t intLength = dot == std::string_view::npos ? text.size() : dot;
  std::string all(text.substr(0, intLength));
  if (dot != std::string_view::npos) all.append(text.substr(dot + 1));
  const std::size_t first = all.find_first_not_of('0');
  if (first == std::string::npos) return n;
  n.digits = all.substr(first);
  // For "0.05" the joined digits are "005" with one integer digit and two leading zeros, so the
  // scale is 1 - 2 = -1: 0.5 x 10^-1.
  n.scale = static_cast<int>(intLength) - static_cast<int>(first);
  Trim(n);
  return n;
}

enum class Layout { Shortest, Scientific, Fixed };

// Expects a finite value, as NaN and infinity have no digits to read. The sign is taken off first,
// with signbit so that -0.0 counts as negative.
template <class F>
Decimal FloatingDigits(F value, Layout layout, int precision) {
  const bool negative = std::signbit(value);
  const F magnitude = std::fabs(value);
  // The largest double has 309 digits before the point in fixed form, so 400 above the precision
  // leaves room for every finite value and the conversion cannot run out of space.
  std::vector<char> buffer(static_cast<std::size_t>(precision) + 400);
  std::to_chars_result r{};
  char* begin = buffer.data();
  char* end = buffer.data() + buffer.size();
  switch (layout) {
    case Layout::Shortest: r = std::to_chars(begin, end, magnitude, std::chars_format::scientific); break;
    case Layout::Scientific: r = std::to_chars(begin, end, magnitude, std::chars_format::scientific, precision); break;
    case Layout::Fixed: r = std::to_chars(begin, end, magnitude, std::chars_format::fixed, precision); break;
  }
  const std::string_view text(begin, static_cast<std::size_t>(r.ptr - begin));
  return layout == Layout::Fixed ? FromFixed(text, negative) : FromScientific(text, negative);
}

// Rounds to `pos` digits: half away from zero unless the digits are already correctly rounded.
void RoundNumber(Decimal& n, int pos, bool correctlyRounded) {
  std::size_t i = 0;
  const std::size_t limit = pos < 0 ? 0 : static_cast<std::size_t>(pos);
  while (i < limit && i < n.digits.size()) ++i;
  // A '5' or more right after the kept digits rounds up, and the carry runs back over nines:
  // "1996" at 3 digits becomes "2" with the same scale, as the nines turn into zeros that are not
  // stored.
  if (!correctlyRounded && pos >= 0 && i == limit && i < n.digits.size() && n.digits[i] >= '5') {
    while (i > 0 && n.digits[i - 1] == '9') --i;
    if (i > 0) {
      ++n.digits[i - 1];
    } else {
      // All kept digits were nines, or none were kept: "996" at 2 digits becomes "1" with the
      // scale one higher. At pos 0 this turns 0.5 into 1.
      ++n.scale;
      n.digits.assign(1, '1');
      i = 1;
    }
  } else {
    while (i > 0 && n.digits[i - 1] == '0') --i;
  }
  n.digits.resize(i);
  if (i == 0) {
    n.scale = 0;
    // A double of -0.4 as F0 therefore gives "-0", while an integer that rounds to zero loses its
    // sign.
    if (!n.floating) n.negative = false;
  }
}

void AppendExponent(std::string& out, int value, char expChar, int minDigits, bool positiveSign) {
  out.push_back(expChar);
  if (value < 0) {
    out.push_back('-');
    value = -value;
  } else if (positiveSign) {
    out.push_back('+');
  }
  const std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < minDigits) out.append(static_cast<std::size_t>(minDigits) - digits.size(), '0');
  out.append(digits);
}

void AppendGrouped(std::string& out, const std::string& integerPart) {
  const std::size_t n = integerPart.size();
  for (std::size_t i = 0; i < n; ++i) {
    // The separator goes where the count of digits still to come is a multiple of three: in
    // "1234567" before the second and the fifth digit.
    if (i > 0 && (n - i) % 3 == 0) out.push_back(',');
    out.push_back(integerPart[i]);
  }
}

// Expects n already rounded, as it just writes digits in order. Missing digits become zeros, so
// 1200, stored as "12", gets its zeros back. A negative scale means zeros right after the point:
// 0.05 has scale -1 and gets one before its 5.
void AppendFixed(std::string& out, const Decimal& n, int decimals, bool grouped) {
  std::size_t cur = 0;
  int digPos = n.scale;
  if (digPos > 0) {
    std::string integerPart;
    for (; digPos > 0; --digPos) integerPart.push_back(cur < n.digits.size() ? n.digits[cur++] : '0');
    if (grouped) {
      AppendGrouped(out, integerPart);
    } else {
      out.append(integerPart);
    }
  } else {
    out.push_back('0');
  }
  if (decimals > 0) {
    out.push_back('.');
    if (digPos < 0) {
      const int zeros = std::min(-digPos, decimals);
      out.append(static_cast<std::size_t>(zeros), '0');
      decimals -= zeros;
    }
    for (; decimals > 0; --decimals) out.push_back(cur < n.digits.size() ? n.digits[cur++] : '0');
  }
}

void AppendScientific(std::string& out, const Decimal& n, int significant, char expChar) {
  std::size_t cur = 0;
  out.push_back(n.digits.empty() ? '0' : n.digits[cur++]);
  if (significant != 1) {
    out.push_back('.');
    while (--significant > 0) out.push_back(cur < n.digits.size() ? n.digits[cur++] : '0');
  }
  // 12345 has scale 5 and is written as 1.23 x 10^4, hence scale - 1. Zero has scale 0 and would
  // come out as -1, so it gets 0 directly.
  AppendExponent(out, n.digits.empty() ? 0 : n.scale - 1, expChar, 3, true);
}

void AppendGeneral(std::string& out, const Decimal& n, int maxDigits, char expChar) {
  int digPos = n.scale;
  bool scientific = false;
  // Scientific form takes over when the integer part needs more than maxDigits digits or more than
  // three zeros would follow the point: 0.0001 has scale -3 and stays plain, 0.00001 has scale -4
  // and becomes 1E-05.
  if (digPos > maxDigits || digPos < -3) {
    digPos = 1;
    scientific = true;
  }
  std::size_t cur = 0;
  if (digPos > 0) {
    do {
      out.push_back(cur < n.digits.size() ? n.digits[cur++] : '0');
    } while (--digPos > 0);
  } else {
    out.push_back('0');
  }
  if (cur < n.digits.size() || digPos < 0) {
    out.push_back('.');
    for (; digPos < 0; ++digPos) out.push_back('0');
    while (cur < n.digits.size()) out.push_back(n.digits[cur++]);
  }
  if (scientific) AppendExponent(out, n.scale - 1, expChar, 2, true);
}

// A standard format is one letter and an optional precision; anything else is custom ('\0').
// Answers false for a precision beyond the limit.
bool ParseSpecifier(std::string_view format, char& letter, int& precision) {
  precision = -1;
  if (format.empty()) {
    letter = 'G';
    return true;
  }
  const char c = format[0];
  const bool isLetter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  if (isLetter) {
    std::size_t i = 1;
    int value = 0;
    bool tooLarge = false;
    while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
      value = value * 10 + (format[i] - '0');
      // Capped at each step so that a long run of digits cannot overflow the int. The refusal
      // waits until the whole format has proved to be a letter and digits, since otherwise it is a
      // custom format, as "Lv 0" is.
      if (value > kMaxPrecision) {
        tooLarge = true;
        value = kMaxPrecision;
      }
      ++i;
    }
    if (i == format.size()) {
      if (tooLarge) return false;
      letter = c;
      precision = i == 1 ? -1 : value;
      return true;
    }
  }
  letter = '\0';
  return true;
}

// ---- custom formats -------------------------------------------------------------------------

constexpr std::string_view kPerMille = "\xE2\x80\xB0";

bool IsPerMilleAt(std::string_view f, std::size_t i) { return f.substr(i, kPerMille.size()) == kPerMille; }

// Gives the offset where a section starts: 0 is the first section, 1 the one for negative values,
// 2 the one for zero. A section that is absent or empty falls back to the first, offset 0. In
// "+#;-#;0" they start at 0, 3 and 6; in "#;;zero" the empty second one gives 0 and the third
// starts at 3. Semicolons in quotes or after a backslash do not count.
std::size_t FindSection(std::string_view f, int section) {
  if (section == 0) return 0;
  std::size_t src = 0;
  while (true) {
    if (src >= f.size()) return 0;
    const char ch = f[src++];
    switch (ch) {
      case '\'':
      case '"':
        while (src < f.size() && f[src++] != ch) {
        }
        break;
      case '\\':
        if (src < f.size()) ++src;
        break;
      case ';':
        if (--section != 0) break;
        if (src < f.size() && f[src] != ';') return src;
        return 0;
      default: break;
    }
  }
}

// Goes over the chosen section twice. The first pass counts placeholders and finds scaling,
// grouping and exponent marks, and the number is rounded to what the placeholders can hold. The
// second writes the text and takes digits as it meets placeholders. Both passes must agree on
// which characters are quoted or escaped, or the counts would not fit the output.
std::string FormatCustom(Decimal n, std::string_view f) {
  std::size_t section = FindSection(f, n.digits.empty() ? 2 : (n.negative ? 1 : 0));
  int digitCount = 0, decimalPos = 0, firstDigit = 0, lastDigit = 0, scaleAdjust = 0;
  bool scientific = false, thousandSeps = false;
  while (true) {
    digitCount = 0;
    decimalPos = -1;
    firstDigit = 0x7FFFFFFF;
    lastDigit = 0;
    scaleAdjust = 0;
    scientific = false;
    thousandSeps = false;
    int thousandPos = -1;
    int thousandCount = 0;
    std::size_t src = section;
    while (src < f.size() && f[src] != ';') {
      const char ch = f[src++];
      switch (ch) {
        case '#': ++digitCount; break;
        case '0':
          if (firstDigit == 0x7FFFFFFF) firstDigit = digitCount;
          ++digitCount;
          lastDigit = digitCount;
          break;
        case '.':
          if (decimalPos < 0) decimalPos = digitCount;
          break;
        case ',':
          // A comma between integer placeholders asks for grouping; commas right before the point
          // or the end divide by 1000 each. Which one it is shows only later, so position and run
          // length are kept. In "#,0," the first comma groups and the last scales: 1234567 becomes
          // 1,235.
          if (digitCount > 0 && decimalPos < 0) {
            if (thousandPos >= 0) {
              if (thousandPos == digitCount) {
                ++thousandCount;
                break;
              }
              thousandSeps = true;
            }
            thousandPos = digitCount;
            thousandCount = 1;
          }
          break;
        case '%': scaleAdjust += 2; break;
        case '\'':
        case '"':
          while (src < f.size() && f[src++] != ch) {
          }
          break;
        case '\\':
          if (src < f.size()) ++src;
          break;
        case 'E':
        case 'e':
          if ((src < f.size() && f[src] == '0') ||
              (src + 1 < f.size() && (f[src] == '+' || f[src] == '-') && f[src + 1] == '0')) {
            while (++src < f.size() && f[src] == '0') {
            }
            scientific = true;
          }
          break;
        default:
          if (IsPerMilleAt(f, src - 1)) {
            scaleAdjust += 3;
            src += kPerMille.size() - 1;
          }
          break;
      }
    }
    if (decimalPos < 0) decimalPos = digitCount;
    if (thousandPos >= 0) {
      if (thousandPos == decimalPos) {
        scaleAdjust -= thousandCount * 3;
      } else {
        thousandSeps = true;
      }
    }
    if (!n.digits.empty()) {
      n.scale += scaleAdjust;
      // Digits before the point plus decimal placeholders: 3.14159 under 0.## has scale 1 and two
      // decimals, so three digits stay. In scientific form every placeholder takes a digit,
      // whatever the scale.
      const int pos = scientific ? digitCount : n.scale + digitCount - decimalPos;
      RoundNumber(n, pos, false);
      // Rounding can turn a value into zero, which belongs to the third section: 0.4 under
      // "+#;-#;0" starts again there and gives 0. The digits are empty by then, so the second
      // round always leaves the loop.
      if (n.digits.empty()) {
        const std::size_t zeroSection = FindSection(f, 2);
        if (zeroSection != section) {
          section = zeroSection;
          continue;
        }
      }
    } else {
      if (!n.floating) n.negative = false;
      n.scale = 0;
    }
    break;
  }

  // From here both count from the decimal point: firstDigit is the fewest integer digits to write,
  // and lastDigit is minus the fewest decimals. "#,##0.0#" gives 1 and -1.
  firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
  lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
  int digPos = 0;
  int adjust = 0;
  if (scientific) {
    digPos = decimalPos;
    adjust = 0;
  } else {
    // digPos is the position being written, counted down to 0 at the point. adjust above 0 is the
    // number of digits that have no placeholder; below 0, the number of leading placeholders with
    // no digit. 1234567 under "#,0" gives 7 and 5.
    digPos = n.scale > decimalPos ? n.scale : decimalPos;
    adjust = n.scale - decimalPos;
  }

  // Digit positions (counted from the decimal point) after which a group separator goes.
  std::vector<int> separators;
  if (thousandSeps) {
    const int totalDigits = digPos + (adjust < 0 ? adjust : 0);
    const int numDigits = firstDigit > totalDigits ? firstDigit : totalDigits;
    for (int total = 3; numDigits > total; total += 3) separators.push_back(total);
  }
  int sepIndex = static_cast<int>(separators.size()) - 1;

  std::string out;
  std::size_t cur = 0;
  auto nextDigit = [&]() -> char { return cur < n.digits.size() ? n.digits[cur++] : '\0'; };
  auto maybeSeparator = [&]() {
    if (thousandSeps && digPos > 1 && sepIndex >= 0 && digPos == separators[static_cast<std::size_t>(sepIndex)] + 1) {
      out.push_back(',');
      --sepIndex;
    }
  };
  bool decimalWritten = false;
  std::size_t src = section;
  while (src < f.size() && f[src] != ';') {
    char ch = f[src++];
    // Surplus digits go out at the first placeholder or point, so literals ahead of it stay in
    // front: 12 under "Lv 0" writes "Lv ", then 1, then 2 in place of the 0.
    if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
      while (adjust > 0) {
        const char d = nextDigit();
        out.push_back(d != '\0' ? d : '0');
        maybeSeparator();
        --digPos;
        --adjust;
      }
    }
    switch (ch) {
      case '#':
      case '0': {
        if (adjust < 0) {
          ++adjust;
          // This placeholder lies left of the number: from the first '0' on it is padded, before
          // that it writes nothing. 5 under 00 gives 05, under ## just 5.
          ch = digPos <= firstDigit ? '0' : '\0';
        } else {
          const char d = nextDigit();
          // Once the digits run out, zeros are still due up to the last '0' placeholder, so 2
          // under 0.0 gives 2.0.
          ch = d != '\0' ? d : (digPos > lastDigit ? '0' : '\0');
        }
        if (ch != '\0') {
          out.push_back(ch);
          maybeSeparator();
        }
        --digPos;
        break;
      }
      case '.':
        if (digPos != 0 || decimalWritten) break;
        // The point is written just when a decimal must or will follow: 2 under 0.## gives "2".
        if (lastDigit < 0 || (decimalPos < digitCount && cur < n.digits.size())) {
          out.push_back('.');
          decimalWritten = true;
        }
        break;
      case '%': out.push_back('%'); break;
      case ',': break;
      case '\'':
      case '"':
        while (src < f.size() && f[src] != ch) out.push_back(f[src++]);
        if (src < f.size()) ++src;
        break;
      case '\\':
        if (src < f.size()) out.push_back(f[src++]);
        break;
      case 'E':
      case 'e': {
        bool positiveSign = false;
        int zeros = 0;
        if (scientific) {
          if (src < f.size() && f[src] == '0') {
            ++zeros;
          } else if (src + 1 < f.size() && f[src] == '+' && f[src + 1] == '0') {
            positiveSign = true;
          } else if (src + 1 < f.size() && f[src] == '-' && f[src + 1] == '0') {
          } else {
            out.push_back(ch);
            break;
          }
          while (++src < f.size() && f[src] == '0') ++zeros;
          zeros = std::min(zeros, 10);
          // 12345 under "#.##E+00" has scale 5 and one integer placeholder, so the exponent is 4
          // and the text 1.23E+04.
          const int exp = n.digits.empty() ? 0 : n.scale - decimalPos;
          AppendExponent(out, exp, ch, zeros, positiveSign);
          scientific = false;
        } else {
          out.push_back(ch);
          if (src < f.size()) {
            if (f[src] == '+' || f[src] == '-') out.push_back(f[src++]);
            while (src < f.size() && f[src] == '0') out.push_back(f[src++]);
          }
        }
        break;
      }
      default: out.push_back(ch); break;
    }
  }
  // Just the first section gets an automatic minus; a section for negative values writes its own
  // sign, so -12 under "#;(#)" gives (12).
  if (n.negative && section == 0 && (n.scale != 0 || !out.empty())) out.insert(0, 1, '-');
  return out;
}

// ---- standard formats -----------------------------------------------------------------------

std::optional<std::string> FormatStandard(Decimal n, char letter, int precision, int maxDigits, bool correctlyRounded) {
  std::string out;
  switch (letter) {
    case 'F':
    case 'f':
    case 'N':
    case 'n': {
      const int decimals = precision < 0 ? 2 : precision;
      RoundNumber(n, n.scale + decimals, correctlyRounded);
      if (n.negative) out.push_back('-');
      AppendFixed(out, n, decimals, letter == 'N' || letter == 'n');
      return out;
    }
    case 'E':
    case 'e': {
      const int significant = (precision < 0 ? 6 : precision) + 1;
      RoundNumber(n, significant, correctlyRounded);
      if (n.negative) out.push_back('-');
      AppendScientific(out, n, significant, letter);
      return out;
    }
    case 'P':
    case 'p': {
      const int decimals = precision < 0 ? 2 : precision;
      // Moving the scale by two multiplies by 100; zero has to keep scale 0.
      if (!n.digits.empty()) n.scale += 2;
      RoundNumber(n, n.scale + decimals, correctlyRounded);
      if (n.negative) out.push_back('-');
      AppendFixed(out, n, decimals, true);
      out.append(" %");
      return out;
    }
    case 'G':
    case 'g': {
      RoundNumber(n, maxDigits, correctlyRounded);
      if (n.negative) out.push_back('-');
      AppendGeneral(out, n, maxDigits, letter == 'G' ? 'E' : 'e');
      return out;
    }
    default: return std::nullopt;
  }
}

template <class F>
std::optional<std::string> FormatFloating(F value, std::string_view format, int roundTripDigits, int customDigits) {
  // Answered before the format is read, so these values accept any format, even a malformed one.
  if (std::isnan(value)) return std::string("NaN");
  if (std::isinf(value)) return std::string(value < 0 ? "-Infinity" : "Infinity");
  char letter = '\0';
  int precision = -1;
  if (!ParseSpecifier(format, letter, precision)) return std::nullopt;
  switch (letter) {
    case '\0': return FormatCustom(FloatingDigits(value, Layout::Scientific, customDigits - 1), format);
    case 'R':
    case 'r':
    case 'G':
    case 'g': {
      if (letter == 'R' || letter == 'r' || precision <= 0) {
        Decimal n = FloatingDigits(value, Layout::Shortest, 0);
        // The limit is never below the digit count, so rounding removes nothing and the text still
        // reads back as the same value.
        const int maxDigits = std::max(static_cast<int>(n.digits.size()), roundTripDigits);
        return FormatStandard(std::move(n), letter == 'r' ? 'g' : (letter == 'R' ? 'G' : letter), -1, maxDigits, true);
      }
      return FormatStandard(FloatingDigits(value, Layout::Scientific, precision - 1), letter, precision, precision, true);
    }
    case 'E':
    case 'e': {
      const int p = precision < 0 ? 6 : precision;
      return FormatStandard(FloatingDigits(value, Layout::Scientific, p), letter, p, 0, true);
    }
    case 'F':
    case 'f':
    case 'N':
    case 'n': {
      const int p = precision < 0 ? 2 : precision;
      return FormatStandard(FloatingDigits(value, Layout::Fixed, p), letter, p, 0, true);
    }
    case 'P':
    case 'p': {
      const int p = precision < 0 ? 2 : precision;
      // Two more decimals than asked, as the percent step shifts the point by two: 0.12345 as P2
      // is fixed to four decimals and becomes 12.35 %.
      return FormatStandard(FloatingDigits(value, Layout::Fixed, p + 2), letter, p, 0, true);
    }
    default: return std::nullopt;
  }
}

}  // namespace

namespace detail {

std::optional<std::string> FormatInteger(bool negative, std::uint64_t magnitude, int bits, bool isSigned,
                                         std::string_view format) {
  char letter = '\0';
  int precision = -1;
  if (!ParseSpecifier(format, letter, precision)) return std::nullopt;
  switch (letter) {
    case '\0': return FormatCustom(FromInteger(negative, magnitude), format);
    case 'D':
    case 'd': {
      std::string digits = std::to_string(magnitude);
      std::string out = negative ? "-" : "";
      // The sign stays outside the padding: -5 as D2 is -05.
      if (precision > static_cast<int>(digits.size())) out.append(static_cast<std::size_t>(precision) - digits.size(), '0');
      return out + digits;
    }
    case 'X':
    case 'x': {
      // Negative values are written in the two's complement of their own width.
      std::uint64_t bitsValue = negative ? (~magnitude + 1) : magnitude;
      // -2 in 16 bits is masked to FFFE. A shift by 64 would be undefined, so the full width skips
      // the mask.
      if (bits < 64) bitsValue &= (std::uint64_t{1} << bits) - 1;
      (void)isSigned;
      char buffer[17];
      const auto r = std::to_chars(buffer, buffer + sizeof buffer, bitsValue, 16);
      std::string digits(buffer, r.ptr);
      if (letter == 'X')
        std::transform(digits.begin(), digits.end(), digits.begin(),
                       [](char c) { return (c >= 'a' && c <= 'f') ? static_cast<char>(c - 'a' + 'A') : c; });
      std::string out;
      if (precision > static_cast<int>(digits.size())) out.append(static_cast<std::size_t>(precision) - digits.size(), '0');
      return out + digits;
    }
    case 'G':
    case 'g': {
      Decimal n = FromInteger(negative, magnitude);
      if (precision <= 0) {
        return std::string(negative ? "-" : "") + std::to_string(magnitude);
      }
      return FormatStandard(std::move(n), letter, precision, precision, false);
    }
    case 'F':
    case 'f':
    case 'N':
    case 'n':
    case 'E':
    case 'e':
    case 'P':
    // Integer digits are exact and not yet cut, so the rounding happens in FormatStandard, half
    // away from zero: 12345 as E3 gives 1.235E+004.
    case 'p': return FormatStandard(FromInteger(negative, magnitude), letter, precision, 0, false);
    default: return std::nullopt;
  }
}

std::optional<std::string> FormatDouble(double value, std::string_view format) {
  return FormatFloating(value, format, kDoubleRoundTripDigits, kDoubleCustomDigits);
}

std::optional<std::string> FormatFloat(float value, std::string_view format) {
  return FormatFloating(value, format, kFloatRoundTripDigits, kFloatCustomDigits);
}

void ThrowBadNumberFormat(std::string_view format) {
  throw FormatError("format string \"" + std::string(format) + "\" is not valid for this value");
}

}  // namespace detail

}  // namespace engine::text
