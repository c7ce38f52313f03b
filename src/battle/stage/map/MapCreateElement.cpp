/*
 * Picks one of four constant rows by size class; they are function statics, so the returned
 * reference outlives the call.
 */
#include "battle/stage/map/MapCreateElement.h"

const MapCreateElement::MapSizeData& MapCreateElement::MapSizeTextDictionary(MapSize size) {
  static const MapSizeData small("S", 0.8f, 1.35f);
  static const MapSizeData middle("M", 0.533f, 1.f);
  static const MapSizeData large("L", 0.533f, 1.f);
  static const MapSizeData other("", 1.f, 1.f);
  switch (size) {
    case MapSize::Small: return small;
    case MapSize::Middle: return middle;
    case MapSize::Large: return large;
    // None and Max land here too, as does an unlisted int cast to MapSize.
    default: return other;
  }
}
