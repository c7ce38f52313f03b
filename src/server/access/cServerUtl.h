#pragma once

#include <optional>
#include <vector>

#include "server/records/ResourceDeliverResult.h"
#include "server/records/client/ItemRecords.h"

class cServerUtl {
 public:
  // Appends each delivered result, each followed at once by its derived results (depth first).
  static std::vector<ServerData::ItemData>& AddDeliverResultsTo(
      std::vector<ServerData::ItemData>& list,
      const std::optional<std::vector<pav::api::ResourceDeliverResult>>& deliverResults);
};
