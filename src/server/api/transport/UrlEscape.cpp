#include "server/api/transport/UrlEscape.h"

namespace pav::api {
namespace {

bool IsReserved(unsigned char c) {
  constexpr std::string_view kReserved = "@&;:<>=?\"'/\\!#%+$,{}|^[]`";
  return kReserved.find(static_cast<char>(c)) != std::string_view::npos;
}

}  // namespace

std::string UrlEscape(std::string_view bytes, std::string_view spaceForm) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 3);
  for (char ch : bytes) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == ' ') {
      out += spaceForm;
    } else if (c < 0x20 || c > 0x7E || IsReserved(c)) {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0x0F];
    } else {
      out += ch;
    }
  }
  return out;
}

}  // namespace pav::api
