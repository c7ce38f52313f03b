#pragma once

#include <vector>

// The home preference document: the my-page card list and the favourite card. Only the two
// values the home and profile unit choice reads so far; the document's merge joins with the
// server-stored preferences.
class HomePrefs {
 public:
  std::vector<int> MyPageUnitCardIds;
  int FavoriteUnitCardId = 0;
};
