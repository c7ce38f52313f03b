#pragma once

#include <cstdint>

namespace engine {

namespace detail {
extern thread_local constinit std::uint64_t releasedObjectCount;
}  // namespace detail

// How many objects were released so far (a release frees the object's slot, so its handles stop
// resolving). A pass that keeps pointers resolved from handles tells by an unchanged count that
// each of them still equals what its handle resolves to.
inline std::uint64_t ReleasedObjectCount() { return detail::releasedObjectCount; }

}  // namespace engine
