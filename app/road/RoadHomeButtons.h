#pragma once

#include <string>

// The home screen's buttons and badges as the road's last line shows them; empty without a Home
// state.
std::string RoadHomeButtonsLine();
