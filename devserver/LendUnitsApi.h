#pragma once

#include <string>

#include "devserver/AccountRoutes.h"
#include "devserver/AccountStore.h"
#include "devserver/ApiHost.h"

namespace devserver {

// The own lend slots of one account (AES envelope, token required):
//   social/rental_units/update {rental_units: {s1, s2, s3}}
// Each slot is 0 or the instance id of a unit the account owns; anything else is refused and
// nothing is stored. Accepted slots go to the document's "rental_units" (0 stored as null).
class LendUnitsApi {
 public:
  LendUnitsApi(ApiHost& api, AccountStore& store, std::string accountId);

 private:
  using Json = nlohmann::ordered_json;
  ApiReply Update(const Json& request, Json& doc);

  AccountStore& store_;
  std::string accountId_;
};

}  // namespace devserver
