#pragma once

#include <cstddef>
#include <memory>
#include <utility>

#include "engine/core/SpareBlocks.h"

namespace FlyText {

// A battle makes and drops a floating text's records (its data, its instance handle) several
// times a second, always the same few sizes: their blocks are kept for the next record.
template <std::size_t Size>
using RecordBlocks = engine::SpareBlocks<Size>;

// A shared record whose memory is reused once it is dropped.
template <class T, class... Args>
std::shared_ptr<T> MakeRecord(Args&&... args) {
  return engine::MakeSpareShared<T>(std::forward<Args>(args)...);
}

}  // namespace FlyText
