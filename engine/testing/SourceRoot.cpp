/*
 * Returns the source tree path that the build passes in as a macro.
 */
#include "engine/testing/SourceRoot.h"

#ifndef ENGINE_SOURCE_ROOT
#error "ENGINE_SOURCE_ROOT must name the source tree"
#endif

namespace engine::testing {

std::filesystem::path SourceRoot() { return std::filesystem::path(ENGINE_SOURCE_ROOT); }

}  // namespace engine::testing
