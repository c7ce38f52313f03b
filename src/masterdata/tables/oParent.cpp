/*
 * Indexes the container's stored records by name; running Init again adds only new names.
 */
#include "masterdata/tables/oParent.h"

void oParent::Init() {
  for (const auto& entry : m_list) {
    if (m_dict.count(entry.name) != 0) continue;
    m_dict.emplace(entry.name, std::make_shared<engine::ScriptableAsset>(entry.name, entry.type, entry.data));
  }
}
