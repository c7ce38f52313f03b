#pragma once

// Shared pieces of the endpoint families: the common answer records by status, one status-table
// entry, and the concrete request of a family, whose answer hook does nothing.
//
//   class StartQuestRequest : public RequestBasic { ...fields...; SerializeBody() {...} };
//   using PavStartQuestRequest = PavRequest<StartQuestRequest>;
//   RequestBasic("quest/start", {StatusEntry<StartQuestResponse200>(200), StatusEntry<ApiResponse400>(400)}, ...)

#include "server/api/records/ApiResponses.h"
#include "server/api/records/RequestBasic.h"
#include "server/api/records/ResponseType.h"

#include <cstdint>
#include <utility>

namespace pav::api {

using ApiResponse400 = ApiResponseWithData<ApiErrorsData>;
using ApiResponse404 = ApiResponseWithData<ApiResourcesData>;
using ApiResponse503 = ApiResponseWithData<ApiMaintenanceData>;

// One row of a request's status table: the HTTP status and the record its answer is read into.
template <class Record>
std::pair<const std::int32_t, ResponseType> StatusEntry(std::int32_t status) {
  return {status, ResponseTypeOf<Record>()};
}

// The concrete record of a family: the family's constructors, and an answer hook that does nothing.
template <class Family>
class PavRequest : public Family {
 public:
  using Family::Family;

 protected:
  void _ProcessResponse() override {}
};

}  // namespace pav::api
