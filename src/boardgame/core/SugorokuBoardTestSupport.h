#pragma once

// A small board for tests: five cells numbered 1 to 5 whose kinds have the abilities Goal,
// ForceBattle, Random and Battle, and a last kind without a cell-info row.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "boardgame/core/cSugorokuContext.h"
#include "boardgame/scene/SugorokuBoardTemplateTypes.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Template.h"
#include "engine/testing/SourceRoot.h"
#include "masterdata/boardgame/SugorokuDataBase.h"
#include "ui/pages/UiPageTemplateTypes.h"

namespace sugoroku_test {

enum Cell : int { GoalCell = 0, ForceBattleCell = 1, RandomCell = 2, BattleCell = 3, UnknownCell = 4 };

// Binds the cell-info rows of the board's kinds (10 to 13; kind 14 has none).
inline void BindCellInfos() {
  auto infos = std::make_shared<cSugorokuCellInfoTable>();
  const eSugorokuAbilityType abilities[] = {eSugorokuAbilityType::Goal, eSugorokuAbilityType::ForceBattle,
                                            eSugorokuAbilityType::Random, eSugorokuAbilityType::Battle};
  int category = 10;
  for (eSugorokuAbilityType ability : abilities) {
    cSugorokuCellInfoData row;
    row.cell_category = category++;
    row.ability_id = static_cast<int>(ability);
    infos->table.push_back(row);
  }
  SugorokuDataBase::Instance()->SetTables(nullptr, nullptr, infos, nullptr);
}

// The board with the piece on the given cell index and the random cell's choice (-1: none).
inline std::shared_ptr<cSugorokuContext> Board(int currentIndex, int randomIndex = -1) {
  auto context = std::make_shared<cSugorokuContext>("sg-1", nullptr, 0, 1, 0);
  std::vector<cSugorokuCellData> cells;
  for (int i = 0; i < 5; ++i) {
    cSugorokuCellData cell;
    cell.cell_number = i + 1;
    cell.cell_category = 10 + i;
    cells.push_back(cell);
  }
  context->SetCellDataList(std::move(cells));
  context->SetCurrentCellIndex(currentIndex);
  context->SetRandomCellIndex(randomIndex);
  return context;
}

// Cell kinds named after their ability: kind 100 + ability for every ability, and the start kind
// 1 without one.
constexpr int KindOf(eSugorokuAbilityType ability) { return 100 + static_cast<int>(ability); }
constexpr int StartKind = 1;

inline void BindAbilityInfos() {
  auto infos = std::make_shared<cSugorokuCellInfoTable>();
  for (int ability = 0; ability <= static_cast<int>(eSugorokuAbilityType::Random); ++ability) {
    cSugorokuCellInfoData row;
    row.cell_category = 100 + ability;
    row.ability_id = ability;
    infos->table.push_back(row);
  }
  cSugorokuCellInfoData start;
  start.cell_category = StartKind;
  infos->table.push_back(start);
  SugorokuDataBase::Instance()->SetTables(nullptr, nullptr, infos, nullptr);
}

struct CellSpec {
  int kind = KindOf(eSugorokuAbilityType::None);
  std::vector<int> connections;
  std::vector<int> values = {};
  uint32_t flags = 0;
};

// Cells numbered 1 to N in the given order, their back connections filled.
inline std::vector<cSugorokuCellData> MakeCells(const std::vector<CellSpec>& specs) {
  std::vector<cSugorokuCellData> cells;
  for (std::size_t i = 0; i < specs.size(); ++i) {
    cSugorokuCellData cell;
    cell.id = static_cast<int>(i) + 1;
    cell.cell_number = cell.id;
    cell.cell_category = specs[i].kind;
    cell.connections = specs[i].connections;
    cell.values = specs[i].values;
    cell.flags = specs[i].flags;
    cells.push_back(std::move(cell));
  }
  cSugorokuCellData::FillBackConnections(cells);
  return cells;
}

// A straight line of n plain cells, 1 -> 2 -> ... -> n.
inline std::vector<CellSpec> Line(int n) {
  std::vector<CellSpec> specs(static_cast<std::size_t>(n));
  for (int i = 0; i + 1 < n; ++i) specs[static_cast<std::size_t>(i)].connections = {i + 2};
  return specs;
}

// A file of the source tree as text (folder: "data/sample/assets" or "data/resources").
inline std::string SourceText(const std::string& folder, const std::string& relative) {
  std::ifstream file(engine::testing::SourceRoot() / folder / relative);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

inline std::shared_ptr<engine::Template> ParseTemplate(const std::string& folder, const std::string& relative) {
  // The screens name the page, list, icon and widget types beside the board game's own.
  RegisterUiPageTemplateTypes();
  RegisterSugorokuBoardTemplateTypes();
  std::string error;
  auto parsed = engine::Template::ParseText(relative, relative, SourceText(folder, relative), &error);
  if (parsed == nullptr) ADD_FAILURE() << relative << ": " << error;
  return parsed;
}

// The test world has no asset source: the dice's controller is read from its file.
inline bool LoadDiceController(engine::Animator& animator) {
  if (animator.controller() != nullptr) return true;
  return animator.LoadController(SourceText("data/resources", "Motion/Controller/Sugoroku_DiceRoll.json"));
}

}  // namespace sugoroku_test
