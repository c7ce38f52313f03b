#pragma once

#include <cstdint>

#include "engine/core/Transform.h"

namespace engine {

// Changes whenever a component or child is added to, removed from, reordered in or marked for
// destruction in this transform's object or any object below it; never repeats, not even for
// another transform. A search below a transform that keeps it knows when its answer may have
// changed.
uint64_t HierarchyStamp(const Transform& t);

// Changes whenever an object with children is given another parent (or none); never repeats. While
// it, a transform's own parent and that parent's stamp stay the same, so does the transform's chain
// of ancestors (a parent left and rejoined may have moved, childless, in between).
uint64_t AncestryRevision();

}  // namespace engine
