/*
 * Answers one POST route that replaces an account's three lend slots. Update checks the slots one
 * after another against the account's units, and a refusal returns before the document is touched
 * or saved.
 */
#include "devserver/LendUnitsApi.h"

#include <utility>

#include "devserver/AccountRoutes.h"
#include "devserver/GameAccountApi.h"

namespace devserver {

LendUnitsApi::LendUnitsApi(ApiHost& api, AccountStore& store, std::string accountId)
    : store_(store), accountId_(std::move(accountId)) {
  // Refusals say only that the account cannot be read, whatever the cause.
  AddAccountRoutes(api, {&store_, accountId_, nullptr, "the account cannot be read", {}},
                   {{"POST", "social/rental_units/update", AnsweredBy(this, &LendUnitsApi::Update)}});
}

ApiReply LendUnitsApi::Update(const Json& request, Json& doc) {
  if (!request.contains("rental_units") || !request["rental_units"].is_object()) return SealedBadRequest("no rental_units");
  const Json units = doc.value("units", Json::array());
  // A unit without an instance_id reads as 0 here. That cannot make a match, since slot value 0 is
  // accepted before this is asked.
  auto owned = [&units](int id) {
    for (const auto& unit : units)
      if (unit.value("instance_id", 0) == id) return true;
    return false;
  };
  Json slots{{"format_ver", 1}};
  for (const char* slot : {"s1", "s2", "s3"}) {
    // A missing slot reads as null and is refused like a text, so a client must send all three,
    // with 0 for an empty one.
    const Json& value = request["rental_units"].value(slot, Json());
    if (!value.is_number_integer()) return SealedBadRequest(std::string("no slot ") + slot);
    const int id = value.get<int>();
    if (id != 0 && !owned(id)) return SealedBadRequest(std::string("slot ") + slot + " names a unit not owned");
    // With unit 7 owned, s1 7, s2 0, s3 0 is stored as 7, null, null.
    slots[slot] = id == 0 ? Json() : Json(id);
  }
  doc["rental_units"] = slots;
  std::string error;
  if (!store_.Save(accountId_, doc, &error)) return SealedBadRequest("the account cannot be saved: " + error);
  return SealedOk(Json::object());
}

}  // namespace devserver
