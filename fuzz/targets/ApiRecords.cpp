#include "FuzzTargets.h"

#include <iterator>
#include <string_view>

#include "server/records/catalogue/EndpointCatalogue.h"

// The first byte picks an endpoint family of the catalogue, the second one of its answer statuses;
// the rest is the answer text. The catalogue is filled by the files that register its families,
// linked beside this one.
int FuzzApiRecords(const uint8_t* data, size_t size) {
  const auto& families = pav::api::testing::Catalogue();
  if (size < 2 || families.empty()) return 0;
  const auto& family = families[data[0] % families.size()];
  const auto request = family.make();
  const auto& types = request->ResponseTypes();
  if (types.empty()) return 0;
  auto it = types.begin();
  std::advance(it, data[1] % types.size());
  const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);
  (void)it->second.decode(text);
  return 0;
}
