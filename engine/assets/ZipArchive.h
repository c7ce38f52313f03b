#pragma once

// Zip archives in memory (libzip), for resource bundles.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace engine::detail {

using ZipEntries = std::vector<std::pair<std::string, std::string>>;  // (entry name, content), archive order

// Every file entry of the archive; none with a reason when the bytes are not a readable zip.
std::optional<ZipEntries> ReadZip(std::span<const std::uint8_t> bytes, std::string* error);

// An archive of the entries in the given order, with fixed timestamps so that equal content gives
// equal bytes.
std::optional<std::vector<std::uint8_t>> WriteZip(const ZipEntries& entries, std::string* error);

}  // namespace engine::detail
