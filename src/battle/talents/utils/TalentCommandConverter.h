#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

class CharacterDataBase;
class Talent;

// Fills the bracket commands of skill and ability texts with live numbers: a unit's stats, a
// talent parameter (as is, as a multiplier or in seconds), or text that depends on awakening.
class TalentCommandConverter {
 public:
  using TalentList = std::vector<std::shared_ptr<Talent>>;

  // Every command of a text in order of appearance, brackets included.
  static std::vector<std::string> GetCommand(const std::string& text);
  // The command without its brackets, split at commas; none (logged) when nothing is left.
  static std::optional<std::vector<std::string>> GetCommandSplit(const std::string& command);
  // The text that replaces a command, chosen by its first part.
  static std::string GetParamString(const CharacterDataBase* playerData, const TalentList& talents,
                                    const std::vector<std::string>& commandSplit);
  static std::string GetStatusParamString(const CharacterDataBase* characterData, const TalentList& talents,
                                          const std::vector<std::string>& commands);
  static std::string GetAwakeString(const CharacterDataBase* characterData, const std::vector<std::string>& commands,
                                    bool isAwakedCommand);
  static std::string GetTalentParamString(const TalentList& talents, const std::vector<std::string>& commands);
  static int GetTalentParamData(const TalentList& talents, int index, int paramIndex);
};
