#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Gives `path` the whole of `bytes` as its new content so that a crash or a kill at any moment
// leaves either the old content or the new one, never a cut or mixed file: the bytes go to a
// temporary file beside it (`path` + ".tmp"), are flushed to the disk, and the temporary is renamed
// over `path`; the folder is flushed too, so the rename itself outlives a power cut. Empty when the
// file was replaced, else why not (the old content is then untouched and the temporary removed).
// `mode` gives a newly made file its permissions.
std::string WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, unsigned mode = 0644);

}  // namespace engine
