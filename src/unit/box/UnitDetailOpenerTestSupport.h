/*
 * Stands in for the real opener in tests and opens no window. Each request is appended as text to
 * opened, so a test can compare both the windows and their order. Callbacks passed in are not
 * called.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/battle/PlayerData.h"
#include "home/open/IUnitDetailOpener.h"

namespace unitbox_test {

// Records the windows asked for, one line each; other players' units by card id and pattern.
struct RecordingOpener : IUnitDetailOpener {
  // Examples: "unit 7", "bom 7", "other 12 rental" or "other bom 5 header 3". The key and header
  // parts appear only when the optional has a value.
  std::vector<std::string> opened;
  // The last other unit asked for, with its shift function and background.
  std::optional<OtherUnit> lastOther;

  void OpenUnitDetail(int invId, ShiftFunction, std::optional<FollowUp> f) override {
    opened.push_back("unit " + std::to_string(invId) + (f ? " key " + std::to_string(static_cast<int>(f->key)) : ""));
  }
  void OpenBomDetail(int invId, ShiftFunction) override { opened.push_back("bom " + std::to_string(invId)); }
  void OpenOtherUnitDetail(OtherUnit unit) override {
    // A null unit is written as id 0. The line is built before the move below, which empties the
    // argument.
    opened.push_back("other " + std::to_string(unit.unit != nullptr ? unit.unit->Id() : 0) +
                     (unit.pattern == OtherUnit::Pattern::Rental ? " rental" : " view"));
    lastOther = std::move(unit);
  }
  void OpenOtherBomDetail(std::shared_ptr<PlayerData> bom, std::optional<int> header, std::optional<std::string>) override {
    opened.push_back("other bom " + std::to_string(bom != nullptr ? bom->Id() : 0) +
                     (header ? " header " + std::to_string(*header) : ""));
  }
  void OpenUniqueWeaponCreate(int id, const std::string&, int, std::function<void()>) override {
    opened.push_back("create " + std::to_string(id));
  }
  void OpenUniqueWeaponReinforce(int id, std::function<void()>) override {
    opened.push_back("reinforce " + std::to_string(id));
  }
  void OpenSubSkillCombine(std::shared_ptr<cIconKeysDataSubSkillRecipe>) override { opened.push_back("combine"); }
};

}  // namespace unitbox_test
