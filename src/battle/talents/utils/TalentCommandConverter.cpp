/*
 * Turns bracket commands such as [MAG,0,0] into the text that takes their place. GetCommand finds
 * them, GetCommandSplit cuts one into parts, and GetParamString picks a branch by the first part:
 * a unit's stat, an awakening text or a talent parameter. Stat shares and talent texts both fetch
 * their number through GetTalentParamData, which logs and gives 0 for a missing talent.
 */
#include "battle/talents/utils/TalentCommandConverter.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

#include "account/battle/PlayerData.h"
#include "account/units/CharacterDataBase.h"
#include "battle/talents/lifecycle/Talent.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/text/Format.h"
#include "engine/text/Regex.h"
#include "foundation/core/Global.h"

namespace {

// A command part read as an integer; 0 when it is not one.
int ToInt(const std::string& part) {
  // The whole part must be used up: "-1" gives -1, while "7x", " 7", an empty part and a number
  // too large for int all give 0.
  int value = 0;
  const auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
  return (ec == std::errc() && ptr == part.data() + part.size()) ? value : 0;
}

// The shortest text that reads back as the same single-precision value.
std::string ShortestFloat(float value) {
  char buffer[32];
  const auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof(buffer), value);
  return ec == std::errc() ? std::string(buffer, ptr) : std::string("0");
}

void LogMalformed(const std::vector<std::string>& commands) {
  std::string joined;
  for (size_t i = 0; i < commands.size(); ++i) joined += (i == 0 ? "" : ",") + commands[i];
  engine::Debug::LogError("TalentCommandConverter command has too few parts: " + joined);
}

}  // namespace

std::vector<std::string> TalentCommandConverter::GetCommand(const std::string& text) {
  // The group needs at least one character, so a lone [] is no command. "]]" is tried before "]";
  // the other way round, the second bracket would be left behind in the text.
  static const engine::text::Regex kCommand(R"(\[(.+?)(\]\]|\]))");
  std::vector<std::string> commands;
  for (const engine::text::RegexMatch& match : kCommand.Matches(text)) commands.push_back(match.value);
  return commands;
}

std::optional<std::vector<std::string>> TalentCommandConverter::GetCommandSplit(const std::string& command) {
  std::string stripped;
  for (char c : command) {
    // Drops brackets wherever they stand, so a command closed by "]]" splits like one closed by
    // "]".
    if (c != '[' && c != ']') stripped += c;
  }
  if (stripped.empty()) {
    engine::Debug::LogError("command format isvaild: " + command);
    return std::nullopt;
  }
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t comma = stripped.find(',', start);
    // Empty parts are kept, so later parts hold their positions: "awaked,a,,b" gives four parts.
    parts.push_back(stripped.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return parts;
}

std::string TalentCommandConverter::GetParamString(const CharacterDataBase* playerData, const TalentList& talents,
                                                   const std::vector<std::string>& commandSplit) {
  if (commandSplit.empty()) return {};
  const std::string& kind = commandSplit.front();
  if (kind == "hp" || kind == "attack" || kind == "defense" || kind == "mdefense") {
    return GetStatusParamString(playerData, talents, commandSplit);
  }
  if (kind == "awaked") return GetAwakeString(playerData, commandSplit, true);
  if (kind == "notawaked") return GetAwakeString(playerData, commandSplit, false);
  // Any other first part lands here, known or not; an unknown one shows the plain number.
  return GetTalentParamString(talents, commandSplit);
}

std::string TalentCommandConverter::GetStatusParamString(const CharacterDataBase* characterData, const TalentList& talents,
                                                         const std::vector<std::string>& commands) {
  if (characterData == nullptr) {
    engine::Debug::LogError("TalentCommandConverter GetStatusParamData CharacterDataBase not found.");
    return "0";
  }
  const std::string& kind = commands.front();
  int value = 0;
  if (kind == "hp") {
    value = characterData->Life();
  } else if (kind == "attack") {
    value = characterData->Power();
  } else if (kind == "defense") {
    value = characterData->Defense();
  } else {
    // Stands for "mdefense", as GetParamString lets only the four stat names through to this
    // method.
    value = characterData->MagicDefense();
  }
  if (commands.size() == 1) return std::to_string(value);
  if (commands.size() < 4) {
    LogMalformed(commands);
    return {};
  }
  // The second part is never read: in [hp,x,0,1] the talent index is 0 and the parameter index 1.
  const int param = GetTalentParamData(talents, ToInt(commands[2]), ToInt(commands[3]));
  // floor(param x value / 100), in 64 bits so large stats cannot overflow.
  const int64_t product = static_cast<int64_t>(param) * value;
  int64_t scaled = product / 100;
  // Division cuts towards zero, so a negative remainder needs one step down: -1 x 1250 / 100 gives
  // -12, then -13.
  if (product % 100 != 0 && product < 0) --scaled;
  return std::to_string(scaled);
}

std::string TalentCommandConverter::GetAwakeString(const CharacterDataBase* characterData,
                                                   const std::vector<std::string>& commands, bool isAwakedCommand) {
  const auto* player = dynamic_cast<const PlayerData*>(characterData);
  // The cast fails for null and for data that is not a player's, so both awakening commands then
  // give empty text.
  if (player == nullptr || commands.size() < 2) return {};
  return player->IsAwakingCompleted() == isAwakedCommand ? commands[1] : std::string();
}

std::string TalentCommandConverter::GetTalentParamString(const TalentList& talents,
                                                         const std::vector<std::string>& commands) {
  if (commands.size() < 3) {
    LogMalformed(commands);
    return {};
  }
  const int value = GetTalentParamData(talents, ToInt(commands[1]), ToInt(commands[2]));
  const std::string& kind = commands.front();
  // The parameter is a percentage added to one: 150 gives 2.5.
  if (kind == "MAG") return ShortestFloat(static_cast<float>(value) / 100.f + 1.f);
  if (kind == "SEC") {
    // The frame rate the client runs at (set to 30 at start-up); 30 before it is set.
    const int frameRate =
        engine::Application::targetFrameRate() > 0 ? engine::Application::targetFrameRate() : Global::FrameRate();
    // The parameter counts frames: 45 at a rate of 30 gives 1.5.
    return ShortestFloat(static_cast<float>(value) / static_cast<float>(frameRate));
  }
  return std::to_string(value);
}

int TalentCommandConverter::GetTalentParamData(const TalentList& talents, int index, int paramIndex) {
  // The negative test must come before the cast to size_t, which would turn -1 into a huge index.
  if (index < 0 || index >= static_cast<int>(talents.size()) || talents[static_cast<size_t>(index)] == nullptr) {
    engine::Debug::LogError(
        engine::text::Format("TalentCommandConverter GetTalentParamData talent not found. index:{0}", index));
    return 0;
  }
  return talents[static_cast<size_t>(index)]->GetParam(paramIndex);
}
