// Keeps the client library a real archive while subsystem folders are still being filled.
namespace pav {
const char* ClientLibraryName() { return "client"; }
}  // namespace pav
