#include "masterdata/ExtraDefineManager.h"

#include "engine/core/Debug.h"
#include "masterdata/DataBaseManager.h"

void ExtraDefineManager::Init() {
  auto manager = pav::database::DataBaseManager::Instance();
  m_property = manager == nullptr
                   ? nullptr
                   : manager->LoadFromCache<Property>(pav::database::DataBaseManager::FILE_NAME_PROPERTY_SHEET);
  if (m_property != nullptr) {
    m_reportedMissing = false;
  } else if (!m_reportedMissing) {
    // Once per missing spell: every read falls back to its default until a sheet is cached.
    m_reportedMissing = true;
    engine::Debug::LogError("no property sheet in the master-data cache; constants read their defaults");
  }
}

std::shared_ptr<const Property> ExtraDefineManager::Proterty() {
  if (m_property == nullptr) Init();
  return m_property;
}
