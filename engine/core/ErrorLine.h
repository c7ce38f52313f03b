#pragma once

#include <string_view>

namespace engine {

// One whole line (a newline is added) to stderr in a single write, so the lines of threads and of
// an embedded server never mix inside a line. Every stderr line of the programs goes through it.
void WriteErrorLine(std::string_view line);

}  // namespace engine
