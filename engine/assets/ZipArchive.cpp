/*
 * Packs named byte strings into a zip held in memory and unpacks one again, using libzip, with no
 * file on disk. Both directions build a libzip source over a buffer, open an archive on it and
 * report failure as an empty optional plus a reason. Much of the code is about ownership: which
 * call takes over a source or archive decides who frees it on each exit.
 */
#include "engine/assets/ZipArchive.h"

#include <zip.h>

#include <cstdio>
#include <memory>

namespace engine::detail {
namespace {

// Copies the message before zip_error_fini, which releases the memory the message may live in. The
// error must not be used again without a new init.
std::string ZipErrorText(zip_error_t* error) {
  std::string text = zip_error_strerror(error);
  zip_error_fini(error);
  return text;
}

void SetError(std::string* out, std::string text) {
  if (out) *out = std::move(text);
}

}  // namespace

// One unreadable entry fails the whole call, so a caller does not get a partial list. Folder
// entries are left out, and an archive without files gives an empty list rather than nullopt.
std::optional<ZipEntries> ReadZip(std::span<const std::uint8_t> bytes, std::string* error) {
  if (bytes.empty()) {
    SetError(error, "no bytes");
    return std::nullopt;
  }
  zip_error_t zerr;
  zip_error_init(&zerr);
  // The 0 leaves the buffer with the caller: libzip reads straight from bytes, which must outlive
  // the archive.
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &zerr);
  if (source == nullptr) {
    SetError(error, ZipErrorText(&zerr));
    return std::nullopt;
  }
  zip_t* archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zerr);
  if (archive == nullptr) {
    // A failed open does not take over the source, so it is freed here; after a successful open
    // the archive owns it.
    zip_source_free(source);
    SetError(error, "not a zip archive: " + ZipErrorText(&zerr));
    return std::nullopt;
  }
  zip_error_fini(&zerr);
  // Read-only use has nothing to write back, so each later return discards the archive, and its
  // source with it.
  std::unique_ptr<zip_t, void (*)(zip_t*)> guard(archive, [](zip_t* a) { zip_discard(a); });

  ZipEntries entries;
  zip_int64_t count = zip_get_num_entries(archive, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    const char* name = zip_get_name(archive, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
    if (name == nullptr) {
      SetError(error, "unreadable entry name");
      return std::nullopt;
    }
    std::string entryName(name);
    if (!entryName.empty() && entryName.back() == '/') continue;  // folder entry
    zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
    if (file == nullptr) {
      SetError(error, "cannot open entry " + entryName + ": " + zip_strerror(archive));
      return std::nullopt;
    }
    // Grow with what is really decompressed rather than trusting the declared size.
    std::string content;
    char buffer[65536];
    zip_int64_t got = 0;
    while ((got = zip_fread(file, buffer, sizeof buffer)) > 0) content.append(buffer, static_cast<std::size_t>(got));
    bool failed = got < 0;
    // The text belongs to the file handle, so it is copied before zip_fclose.
    std::string reason = failed ? zip_file_strerror(file) : "";
    zip_fclose(file);
    if (failed) {
      SetError(error, "cannot read entry " + entryName + ": " + reason);
      return std::nullopt;
    }
    entries.emplace_back(std::move(entryName), std::move(content));
  }
  return entries;
}

std::optional<std::vector<std::uint8_t>> WriteZip(const ZipEntries& entries, std::string* error) {
  zip_error_t zerr;
  zip_error_init(&zerr);
  zip_source_t* out = zip_source_buffer_create(nullptr, 0, 0, &zerr);
  if (out == nullptr) {
    SetError(error, ZipErrorText(&zerr));
    return std::nullopt;
  }
  zip_t* archive = zip_open_from_source(out, ZIP_TRUNCATE, &zerr);
  if (archive == nullptr) {
    zip_source_free(out);
    SetError(error, ZipErrorText(&zerr));
    return std::nullopt;
  }
  zip_error_fini(&zerr);
  // zip_close and zip_discard each drop one reference to the source. This extra one keeps the
  // written bytes readable afterwards and is why the later exits free out themselves.
  zip_source_keep(out);
  for (const auto& [name, content] : entries) {
    // The content is not copied, and libzip reads it only in zip_close, so entries must stay
    // unchanged until then.
    zip_source_t* data = zip_source_buffer(archive, content.data(), content.size(), 0);
    zip_int64_t index = data ? zip_file_add(archive, name.c_str(), data, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) : -1;
    if (index < 0) {
      // Only a successful zip_file_add takes over data.
      if (data) zip_source_free(data);
      SetError(error, "cannot add " + name + ": " + zip_strerror(archive));
      zip_discard(archive);
      zip_source_free(out);
      return std::nullopt;
    }
    zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), 315532800, 0);  // 1980-01-01, the zip epoch
    zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 9);
  }
  if (zip_close(archive) != 0) {
    SetError(error, std::string("cannot write archive: ") + zip_strerror(archive));
    // A failed zip_close leaves the archive open, so it still has to be discarded.
    zip_discard(archive);
    zip_source_free(out);
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes;
  if (zip_source_open(out) == 0) {
    zip_source_seek(out, 0, SEEK_END);
    zip_int64_t size = zip_source_tell(out);
    zip_source_seek(out, 0, SEEK_SET);
    if (size > 0) {
      bytes.resize(static_cast<std::size_t>(size));
      zip_int64_t read = zip_source_read(out, bytes.data(), bytes.size());
      // A short read empties the buffer and so ends in the same error as a failed open.
      if (read != size) bytes.clear();
    }
    zip_source_close(out);
  }
  zip_source_free(out);
  if (bytes.empty()) {
    SetError(error, "cannot read back the written archive");
    return std::nullopt;
  }
  return bytes;
}

}  // namespace engine::detail
