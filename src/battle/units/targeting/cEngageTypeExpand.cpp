/*
 * Decides whether an attack of one engage type may reach a unit of another, using a square table
 * that is built on first use and read through a bounds-checked lookup.
 */
#include "battle/units/targeting/cEngageTypeExpand.h"

const cEngageTypeExpand::Sheet& cEngageTypeExpand::TargetTypeSheet() {
  static const Sheet sheet = [] {
    Sheet s{};
    using E = eEngageType;
    const auto set = [&s](E row, E column) { s[static_cast<int>(row)][static_cast<int>(column)] = true; };
    for (const E column : {E::Ground, E::All, E::Block}) set(E::Ground, column);
    for (const E column : {E::Fly, E::All, E::Block}) set(E::Fly, column);
    for (const E column : {E::Ground, E::Fly, E::All, E::Block}) set(E::All, column);
    // Fly is left out, so Block against Fly is false while Fly against Block is true: the table is
    // not symmetric.
    for (const E column : {E::Ground, E::All, E::Block}) set(E::Block, column);
    return s;
  }();
  return sheet;
}

bool cEngageTypeExpand::IsAttackable(eEngageType attacker, eEngageType blocker) {
  const int row = static_cast<int>(attacker);
  const int column = static_cast<int>(blocker);
  if (row < 0 || row >= Size || column < 0 || column >= Size) return false;
  return TargetTypeSheet()[row][column];
}
