/*
 * Checks asset paths purely as text, without touching the file system; the other functions rest on
 * AssetPathError, where no value means valid.
 */
#include "engine/assets/AssetPath.h"

#include "engine/assets/AssetLog.h"

namespace engine {

std::optional<std::string> AssetPathError(std::string_view path) {
  if (path.empty()) return "empty path";
  if (path.find('\0') != std::string_view::npos) return "contains NUL";
  if (path.find('\\') != std::string_view::npos) return "contains a backslash";
  if (path.front() == '/') return "absolute path";
  std::size_t start = 0;
  // Each pass checks one segment. For "a/" the second pass starts at the path's end, finds an
  // empty segment and refuses it. Dots are compared as whole segments, so "c..d" passes.
  while (true) {
    std::size_t end = path.find('/', start);
    std::string_view segment = path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (segment.empty()) return "empty segment";
    if (segment == "..") return "parent segment \"..\"";
    if (segment == ".") return "segment \".\"";
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return std::nullopt;
}

bool IsValidAssetPath(std::string_view path) { return !AssetPathError(path).has_value(); }

bool IsValidAssetName(std::string_view name) { return IsValidAssetPath(name) && name.find('/') == std::string_view::npos; }

bool CheckAssetPath(std::string_view path, std::string_view what) {
  auto error = AssetPathError(path);
  if (!error) return true;
  std::string shown(path);
  // A NUL would end the message early wherever it is read as a C string.
  for (char& c : shown) {
    if (c == '\0') c = '?';
  }
  AssetLog(AssetLogLevel::Error, std::string(what) + ": invalid asset path \"" + shown + "\" (" + *error + ")");
  return false;
}

}  // namespace engine
