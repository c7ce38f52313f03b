#pragma once

#include <memory>

class cIconKeysData;

// The detail view a long-pressed reward icon opens: the bom's or a unit's detail (view only),
// a skin's view-only window, or the icon's own simple detail page.
class IconDetailDialog {
 public:
  static void Open(const std::shared_ptr<cIconKeysData>& icon);
};
