/*
 * Answers class lookups by id or by system_id with the first matching row in table order, or null
 * without one.
 */
#include "masterdata/unit/cJobDataTable.h"

#include "foundation/utils/cTableLookup.h"

const cJobData* cJobDataTable::GetData(int jobId) const {
  return cTableLookup::First(table, [jobId](const cJobData& r) { return r.id == jobId; });
}

const cJobData* cJobDataTable::GetDataSystemId(int jobSystemId) const {
  return cTableLookup::First(table, [jobSystemId](const cJobData& r) { return r.system_id == jobSystemId; });
}
