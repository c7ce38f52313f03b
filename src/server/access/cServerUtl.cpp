/*
 * Flattens a tree of delivered results into a list; an absent tree leaves the list unchanged.
 */
#include "server/access/cServerUtl.h"

namespace {

void Append(std::vector<ServerData::ItemData>& list, const std::vector<pav::api::ResourceDeliverResult>& results) {
  for (const auto& result : results) {
    list.emplace_back(result.rid, result.val);
    // Recursing before the next sibling gives A, B, D, C when A holds B and C, and B holds D.
    Append(list, result.derived);
  }
}

}  // namespace

std::vector<ServerData::ItemData>& cServerUtl::AddDeliverResultsTo(
    std::vector<ServerData::ItemData>& list,
    const std::optional<std::vector<pav::api::ResourceDeliverResult>>& deliverResults) {
  if (deliverResults) Append(list, *deliverResults);
  return list;
}
