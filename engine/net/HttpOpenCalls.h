#pragma once

#include <cstddef>

namespace engine::net {

// Calls of every HttpClient of the calling thread from Send until their callback ran (or their
// client was destroyed): a loop that waits on the network can sleep only while this is non-zero.
std::size_t HttpOpenCalls();

}  // namespace engine::net
