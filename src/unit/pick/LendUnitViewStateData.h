#pragma once

// The lend picker's state: the unit picked (an inventory id) and the lend slot being edited.
struct cLendUnitViewStateData {
  int selectUnitIndex = -1;
  int selectSlotIndex = 0;
  int canvasOrderInLayer = 0;
};

// The profile's home-stand unit picker's state.
struct cHomeStandViewStateData {
  int selectUnitIndex = -1;
  int canvasOrderInLayer = 0;
};
