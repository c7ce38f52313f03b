/*
 * Expands composite patterns such as "{0,5:D2}" into text. One parser walks the pattern from left
 * to right, copies literal text and, for each item, reads index, alignment and format in that
 * order before it asks the argument for its text. The argument picks the writer by its kind, and
 * number kinds go on to the numeric formatter. Both public functions share the parser and differ
 * just in how a failure reaches the caller: one drops the reason and returns no value, the other
 * puts it in an exception.
 */
#include "engine/text/Format.h"

#include "engine/text/Utf.h"

namespace engine::text {

namespace {

// Index and alignment limits of the composite syntax.
constexpr int kMaxIndex = 1000000;
constexpr int kMaxWidth = 1000000;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

struct Failure {
  std::string reason;
};

// Parses and applies the pattern; on failure, `failure` tells why.
std::optional<std::string> Run(std::string_view f, std::span<const FormatArg> args, Failure& failure) {
  std::string out;
  std::size_t pos = 0;
  const std::size_t len = f.size();
  // Reads pos when called, so the offset is where parsing stopped and not where the item began.
  auto fail = [&](std::string reason) -> std::optional<std::string> {
    failure.reason = std::move(reason) + " at offset " + std::to_string(pos);
    return std::nullopt;
  };
  while (true) {
    while (pos < len) {
      const char ch = f[pos];
      if (ch == '}') {
        if (pos + 1 < len && f[pos + 1] == '}') {
          out.push_back('}');
          pos += 2;
          continue;
        }
        return fail("unescaped '}'");
      }
      if (ch == '{') {
        if (pos + 1 < len && f[pos + 1] == '{') {
          out.push_back('{');
          pos += 2;
          continue;
        }
        break;
      }
      out.push_back(ch);
      ++pos;
    }
    if (pos == len) return out;

    ++pos;  // the opening brace
    if (pos == len || !IsDigit(f[pos])) return fail("format item without an index");
    int index = 0;
    do {
      index = index * 10 + (f[pos] - '0');
      ++pos;
      // Checked after every digit: index is at most 999999 before the next one, so index * 10 + 9
      // cannot overflow an int.
      if (index >= kMaxIndex) return fail("format item index too large");
    } while (pos < len && IsDigit(f[pos]));
    while (pos < len && f[pos] == ' ') ++pos;

    int width = 0;
    bool leftAlign = false;
    if (pos < len && f[pos] == ',') {
      ++pos;
      while (pos < len && f[pos] == ' ') ++pos;
      if (pos < len && f[pos] == '-') {
        leftAlign = true;
        ++pos;
      }
      if (pos == len || !IsDigit(f[pos])) return fail("format item alignment without digits");
      do {
        width = width * 10 + (f[pos] - '0');
        ++pos;
        if (width >= kMaxWidth) return fail("format item alignment too large");
      } while (pos < len && IsDigit(f[pos]));
      while (pos < len && f[pos] == ' ') ++pos;
    }

    std::string_view itemFormat;
    if (pos < len && f[pos] == ':') {
      const std::size_t start = ++pos;
      // The format runs to the first '}', so it cannot hold a brace; further colons belong to it,
      // as in "HH:mm".
      while (true) {
        if (pos == len) return fail("unclosed format item");
        if (f[pos] == '}') break;
        if (f[pos] == '{') return fail("'{' inside a format item");
        ++pos;
      }
      itemFormat = f.substr(start, pos - start);
    }
    if (pos == len || f[pos] != '}') return fail("unclosed format item");
    ++pos;

    // The item's syntax is complete by now, so a malformed item is reported as such even when its
    // index is out of range too.
    if (static_cast<std::size_t>(index) >= args.size())
      return fail("format item index " + std::to_string(index) + " has no argument (" + std::to_string(args.size()) +
                  " given)");
    std::optional<std::string> text = args[static_cast<std::size_t>(index)].Write(itemFormat);
    if (!text) return fail("format \"" + std::string(itemFormat) + "\" does not apply to argument " + std::to_string(index));

    // Widths count UTF-16 units, as the runtime whose texts these are counts them.
    const std::size_t length = Utf16Length(*text);
    // Width 5 and text "42" give 3 spaces. A text as long as the width or longer gets none and is
    // not cut; the comparison also keeps the unsigned subtraction from wrapping.
    const std::size_t padding = static_cast<std::size_t>(width) > length ? static_cast<std::size_t>(width) - length : 0;
    if (!leftAlign) out.append(padding, ' ');
    out.append(*text);
    if (leftAlign) out.append(padding, ' ');
  }
}

}  // namespace

std::optional<std::string> FormatArg::Write(std::string_view format) const {
  switch (kind_) {
    case Kind::Text: return text_;
    case Kind::Integer: return detail::FormatInteger(negative_, magnitude_, bits_, true, format);
    case Kind::Double: return detail::FormatDouble(double_, format);
    case Kind::Float: return detail::FormatFloat(float_, format);
    case Kind::Custom:
      // Calling an empty std::function would throw std::bad_function_call, so such an argument
      // writes nothing.
      if (!custom_) return std::string();
      try {
        return custom_(format);
      } catch (const FormatError&) {
        return std::nullopt;  // a type that refuses the format reports it like a number does
      }
  }
  return std::nullopt;
}

std::optional<std::string> TryFormatArgs(std::string_view pattern, std::span<const FormatArg> args) {
  Failure failure;
  return Run(pattern, args, failure);
}

std::string FormatArgs(std::string_view pattern, std::span<const FormatArg> args) {
  Failure failure;
  std::optional<std::string> text = Run(pattern, args, failure);
  if (!text) throw FormatError("bad composite format \"" + std::string(pattern) + "\": " + failure.reason);
  return std::move(*text);
}

}  // namespace engine::text
