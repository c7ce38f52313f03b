#pragma once

#include <memory>

#include "foundation/core/Singleton.h"
#include "masterdata/Property.h"

// Holds the property sheet taken from the table manager's cache.
class ExtraDefineManager : public Singleton<ExtraDefineManager> {
 public:
  // Takes "property_sheet.asset" from the cache (none when it is not there).
  void Init();
  // The sheet, taken from the cache first when none is held yet; none when there is none.
  std::shared_ptr<const Property> Proterty();

 private:
  std::shared_ptr<const Property> m_property;
  bool m_reportedMissing = false;
};
