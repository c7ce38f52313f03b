#pragma once

#include <string>

// The display record of one EX skill of a unit card; fixed once made.
class UserExSkillData {
 public:
  UserExSkillData(int id, int level, int maxLevel, int firstCoolTime, int coolTime, bool unlocked, std::string name,
                  std::string description)
      : Id(id),
        Level(level),
        MaxLevel(maxLevel),
        FirstCoolTime(firstCoolTime),
        CoolTime(coolTime),
        Unlocked(unlocked),
        Name(std::move(name)),
        Description(std::move(description)) {}

  int Id = 0;
  int Level = 0;
  int MaxLevel = 0;
  int FirstCoolTime = 0;  // seconds before the first use in a battle
  int CoolTime = 0;       // seconds between uses
  bool Unlocked = false;
  std::string Name;
  std::string Description;
};
