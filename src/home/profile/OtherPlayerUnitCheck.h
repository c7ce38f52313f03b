#pragma once

class UnitBasisData;

// Another player's unit (a rental candidate, a lent unit of a profile, a clear deck's unit)
// checked against the master data before it is shown or copied.
class OtherPlayerUnitCheck {
 public:
  // False for an unknown card or skin; experience totals are clamped to what the card can reach.
  static bool CheckOtherPlayerUnit(UnitBasisData& unit);
};
