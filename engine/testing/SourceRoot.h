#pragma once

#include <filesystem>

namespace engine::testing {

// The source tree the tests were built from, so they find data/ from any working folder
// and whatever the compiler made of the source file names.
std::filesystem::path SourceRoot();

}  // namespace engine::testing
