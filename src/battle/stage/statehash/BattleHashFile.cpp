/*
 * Turns the hashes of a battle run into a text file and back, so that a replay can be compared
 * tick by tick. Write puts "#" header lines before one line per tick, and Read tells the lines
 * apart by their prefixes. A file that is cut or damaged is refused whole; a shortened list is
 * never returned as if it were complete.
 */
#include "battle/stage/statehash/BattleHashFile.h"

#include <sstream>
#include <string_view>

namespace {

const char* BattleEndName(std::optional<eGamePhase> phase) {
  if (!phase) return "none";
  switch (*phase) {
    case eGamePhase::Victory: return "victory";
    case eGamePhase::Defeat: return "defeat";
    default: return "other";
  }
}

}  // namespace

// Write puts "# " before this line and Read takes those two characters off again, so the text
// comes back unchanged and can be compared directly.
std::string BattleHashFile::Outcome(const BattleRunResult& result) {
  return std::string("result ") + BattleEndName(result.end) + " rating " + std::to_string(result.rating) + " kills " +
         std::to_string(result.kills) + " ticks " + std::to_string(result.ticks);
}

namespace {
// Before the result line: a reader that takes the last "#" line for the result still finds it.
constexpr std::string_view kHashFileSizeLine = "# enemies ";
// Write and Read share these prefixes. A header line that matches none of them is taken for the
// result line.
constexpr std::string_view kHashFileCountLine = "# hashes ";
constexpr std::string_view kHashFileOptionLine = "# option ";
}  // namespace

std::string BattleHashFile::Write(const BattleRunResult& result, const RunOptions& options) {
  std::ostringstream out;
  // Size 0 is left out because Read refuses a size line that is not positive.
  if (result.enemies > 0) out << kHashFileSizeLine << result.enemies << "\n";
  out << kHashFileCountLine << result.hashes.size() << "\n";
  // For Read to take an option back, its name must begin with "--" and hold no space, and its
  // value must not be empty.
  for (const auto& [name, value] : options) out << kHashFileOptionLine << name << ' ' << value << "\n";
  out << "# " << Outcome(result) << "\n";
  // The stream stays in hex until told otherwise, so without std::dec the next tick would be hex
  // too: tick 10 with hash 255 gives "10 ff".
  for (const BattleTickHash& t : result.hashes) out << t.tick << ' ' << std::hex << t.hash << std::dec << '\n';
  return out.str();
}

std::optional<std::vector<BattleTickHash>> BattleHashFile::Read(const std::string& text, std::string* outcome, int* enemies,
                                                                RunOptions* options, std::string* error) {
  std::vector<BattleTickHash> hashes;
  std::istringstream in(text);
  std::string line;
  if (enemies != nullptr) *enemies = 0;
  if (options != nullptr) options->clear();
  // Stays empty for a file without a count line, which then skips the check at the end.
  std::optional<std::size_t> count;
  int number = 0;
  auto refuse = [&](const std::string& why) -> std::optional<std::vector<BattleTickHash>> {
    if (error != nullptr) *error = why;
    return std::nullopt;
  };
  while (std::getline(in, line)) {
    ++number;
    if (line.empty()) continue;
    // The named headers must be tested before the general "#" case, which would swallow them as
    // results.
    if (line.starts_with(kHashFileSizeLine)) {
      std::istringstream fields(line.substr(kHashFileSizeLine.size()));
      int size = 0;
      std::string rest;
      if (!(fields >> size) || size <= 0 || (fields >> rest)) return refuse("damaged at line " + std::to_string(number));
      if (enemies != nullptr) *enemies = size;
      continue;
    }
    if (line.starts_with(kHashFileCountLine)) {
      std::istringstream fields(line.substr(kHashFileCountLine.size()));
      std::size_t n = 0;
      std::string rest;
      if (!(fields >> n) || (fields >> rest)) return refuse("damaged at line " + std::to_string(number));
      count = n;
      continue;
    }
    if (line.starts_with(kHashFileOptionLine)) {
      // The value is the rest of the line: a folder's name may hold spaces.
      const std::string field = line.substr(kHashFileOptionLine.size());
      const auto space = field.find(' ');
      // "--core-life 2" splits at its first space, position 11, into "--core-life" and "2".
      if (space == std::string::npos || space + 1 >= field.size() || !field.starts_with("--"))
        return refuse("damaged at line " + std::to_string(number));
      if (options != nullptr) options->emplace_back(field.substr(0, space), field.substr(space + 1));
      continue;
    }
    if (line[0] == '#') {
      if (outcome != nullptr) *outcome = line.size() > 2 ? line.substr(2) : std::string();
      continue;
    }
    std::istringstream fields(line);
    BattleTickHash t;
    std::string hash, rest;
    // At most 16 hex digits fit 64 bits, so the conversion below can neither overflow nor throw.
    const bool hex = (fields >> t.tick >> hash) && !(fields >> rest) && !hash.empty() && hash.size() <= 16 &&
                     hash.find_first_not_of("0123456789abcdef") == std::string::npos;
    // A last line without its end was cut inside it (its hash may be a prefix of the real one).
    if (in.eof() && !text.ends_with('\n'))
      return refuse("cut short: its last line (" + std::to_string(number) + ") has no end");
    // Comes after the test for a missing line end, so that half a line is reported as cut short,
    // not as damaged.
    if (!hex) return refuse("damaged at line " + std::to_string(number));
    t.hash = std::stoull(hash, nullptr, 16);
    hashes.push_back(t);
  }
  // A file cut exactly between two lines looks whole line by line; only the count shows it. With
  // 900 named, 850 lines are "cut short" and 901 are "damaged".
  if (count && hashes.size() != *count)
    return refuse(
        hashes.size() < *count
            ? "cut short: " + std::to_string(hashes.size()) + " of its " + std::to_string(*count) + " ticks are there"
            : "damaged: " + std::to_string(hashes.size()) + " ticks, not the " + std::to_string(*count) + " it names");
  return hashes;
}
