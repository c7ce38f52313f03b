#pragma once

// Binds the icon answers of the UI neighbour hooks to the icon views: a window's icon object is
// set up with the key through its icon cell.
class IconViewServices {
 public:
  static void Bind();
};
