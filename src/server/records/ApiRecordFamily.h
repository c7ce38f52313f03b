#pragma once

// Shared pieces of the endpoint families: the common answer records by status, one status-table
// entry, and the concrete request of a family, whose answer hook does nothing.
//
//   class StartQuestRequest : public RequestBasic { ...fields...; SerializeBody() {...} };
//   using PavStartQuestRequest = PavRequest<StartQuestRequest>;
//   RequestBasic("quest/start", {StatusEntry<StartQuestResponse200>(200), StatusEntry<ApiResponse400>(400)}, ...)

#include "server/records/ApiRows.h"
#include "server/records/RequestBasic.h"
#include "server/records/ResponseType.h"

#include <cstdint>
#include <utility>

namespace pav::api {

// One row of a request's status table: the HTTP status and the record its answer is read into.
template <class Record>
std::pair<const std::int32_t, ResponseType> StatusEntry(std::int32_t status) {
  return {status, ResponseTypeOf<Record>()};
}

// The most common table: the family's 200 record and the common 400 and 503 records.
template <class Record200>
ResponseTypeTable CommonStatusTable() {
  return {StatusEntry<Record200>(200), StatusEntry<ApiResponse400>(400), StatusEntry<ApiResponse503>(503)};
}

// The common table with the common 404 record.
template <class Record200>
ResponseTypeTable StatusTableWith404() {
  return {StatusEntry<Record200>(200), StatusEntry<ApiResponse400>(400), StatusEntry<ApiResponse404>(404),
          StatusEntry<ApiResponse503>(503)};
}

// The common table with the family's 422 record.
template <class Record200, class Record422>
ResponseTypeTable StatusTableWith422() {
  return {StatusEntry<Record200>(200), StatusEntry<ApiResponse400>(400), StatusEntry<Record422>(422),
          StatusEntry<ApiResponse503>(503)};
}

// The common table with the common 404 and the family's 422 record.
template <class Record200, class Record422>
ResponseTypeTable StatusTableWith404And422() {
  return {StatusEntry<Record200>(200), StatusEntry<ApiResponse400>(400), StatusEntry<ApiResponse404>(404),
          StatusEntry<Record422>(422), StatusEntry<ApiResponse503>(503)};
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
