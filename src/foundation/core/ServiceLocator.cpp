/*
 * Keeps the named list of bindings beside the typed slots. Put updates a slot and then calls
 * Record, so both change together; Find reads the slot alone, and the list serves the queries by
 * name.
 */
#include "foundation/core/ServiceLocator.h"

#include <algorithm>

#include "engine/core/Debug.h"

namespace {

struct Registry {
  std::vector<ServiceLocator::Binding> bindings;
};

}  // namespace

void ServiceLocator::Record(std::string_view service, std::optional<eKind> kind, std::string what) {
  auto& bindings = engine::ResettableStatic<Registry>().bindings;
  auto it = std::find_if(bindings.begin(), bindings.end(), [&](const Binding& b) { return b.service == service; });
  // No kind means unbinding, and an unknown name is then ignored.
  if (!kind) {
    if (it != bindings.end()) bindings.erase(it);
    return;
  }
  Binding binding{std::string(service), *kind, std::move(what)};
  // Replacing in place keeps a rebound service at its first position; unbinding and binding again
  // moves it to the end.
  if (it != bindings.end()) {
    *it = std::move(binding);
  } else {
    bindings.push_back(std::move(binding));
  }
}

void ServiceLocator::ReportMissing(std::string_view service) {
  engine::Debug::LogError("no " + std::string(service) + " is bound");
}

std::optional<ServiceLocator::Binding> ServiceLocator::BindingOf(std::string_view service) {
  const auto& bindings = engine::ResettableStatic<Registry>().bindings;
  auto it = std::find_if(bindings.begin(), bindings.end(), [&](const Binding& b) { return b.service == service; });
  if (it == bindings.end()) return std::nullopt;
  return *it;
}

std::vector<ServiceLocator::Binding> ServiceLocator::Bindings() { return engine::ResettableStatic<Registry>().bindings; }
