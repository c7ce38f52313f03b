#pragma once

#include <mutex>
#include <string>

#include "devserver/AccountRoutes.h"
#include "devserver/AccountStore.h"
#include "devserver/ApiHost.h"

namespace devserver {

// The deck update of one account (AES envelope, token required):
//   composition/update {composition: {section, no, label, slots, exdata}}: the whole deck sent
//     replaces the document's "compositions" entry of that section and number (or is added), and
//     the document is saved. A malformed deck changes nothing: a body that is not of that shape, a
//     slot text that is not a JSON object {t, sn, iid} with t 1 (unit) or 2 (bom) and iid above 0,
//     or an exdata that is neither empty nor a JSON object answers 400; a section other than
//     "unit_deck" answers 422 INVALID_COMPOSITION_SECTION, a number below 1 404, more than 12
//     units or more than one bom SLOT_CAPACITY_OVER, a unit or slot number given twice
//     SLOT_NOT_UNIQUE.
class CompositionApi {
 public:
  static constexpr int MaxUnitSlots = 12;

  CompositionApi(ApiHost& api, AccountStore& store, std::string accountId);

  // How many decks were stored (tests).
  int Updates() const;

 private:
  using Json = nlohmann::ordered_json;
  ApiReply Update(const Json& request, Json& doc);

  AccountStore& store_;
  std::string accountId_;
  mutable std::mutex mutex_;
  int updates_ = 0;
};

}  // namespace devserver
