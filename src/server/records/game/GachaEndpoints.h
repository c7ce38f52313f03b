/*
 * Declares what the client sends to the gacha endpoints, one class for each path. A constructor
 * fills the public fields, SerializeBody passes the object to WriteBody, and the
 * ENGINE_JSON_RECORD line after the class names the fields that make up the body. The Pav alias
 * wraps the class in PavRequest and is the type to create when a request is to be sent.
 * SerializeBody is repeated in each class because WriteBody must be given the concrete type, which
 * the base class does not know.
 */
#pragma once

// The lottery: open gachas, rates, draws (held currency, paid, loot boxes), history, stamp cards
// and box gachas. The server draws; these records carry what it answered.
//
// The requests; the rows they send and read are in GachaRows.h, which the holders of the rows
// include alone.

#include "server/records/ApiRecordFamily.h"
#include "server/records/game/GachaRows.h"

namespace pav::api {

class GetGachaListRequest : public RequestBasic {
 public:
  explicit GetGachaListRequest(std::int32_t _z0 = 0);
  // The only field of a request without arguments; with the default the body is {"_z0":0}.
  std::int32_t _z0 = 0;
  std::string SerializeBody() const override { return WriteBody(*this); }
};
// The member names are also the JSON keys, and the body follows the order given here, so renaming
// a member changes what the server receives.
ENGINE_JSON_RECORD(GetGachaListRequest, _z0)
using PavGetGachaListRequest = PavRequest<GetGachaListRequest>;

class GetGachaProbabilitiesRequest : public RequestBasic {
 public:
  GetGachaProbabilitiesRequest(std::string gacha_id, bool needs_rarity_table, bool needs_alt_table);
  std::string gacha_id;
  // The constructor sets both flags, so these initial values never take effect and a caller has to
  // choose both.
  bool needs_rarity_table = true;
  bool needs_alt_table = false;
  std::string SerializeBody() const override { return WriteBody(*this); }
};
ENGINE_JSON_RECORD(GetGachaProbabilitiesRequest, gacha_id, needs_rarity_table, needs_alt_table)
using PavGetGachaProbabilitiesRequest = PavRequest<GetGachaProbabilitiesRequest>;

class DrawGachaRequest : public RequestBasic {
 public:
  DrawGachaRequest(std::string gacha_id, std::int32_t exec_num);
  std::string gacha_id;
  std::int32_t exec_num = 0;
  std::string SerializeBody() const override { return WriteBody(*this); }
};
ENGINE_JSON_RECORD(DrawGachaRequest, gacha_id, exec_num)
using PavDrawGachaRequest = PavRequest<DrawGachaRequest>;

class DrawGachaByPaymentRequest : public RequestBasic {
 public:
  explicit DrawGachaByPaymentRequest(std::string payment_id);
  // The payment id is the whole body: unlike DrawGachaRequest, no gacha id or count goes with it.
  std::string payment_id;
  std::string SerializeBody() const override { return WriteBody(*this); }
};
ENGINE_JSON_RECORD(DrawGachaByPaymentRequest, payment_id)
using PavDrawGachaByPaymentRequest = PavRequest<DrawGachaByPaymentRequest>;

// OpenLootBoxSourceEnum is a base only to bring its enum and table into the class scope; it has no
// data members and adds nothing to the body.
class OpenLootBoxRequest : public RequestBasic, public OpenLootBoxSourceEnum {
 public:
  OpenLootBoxRequest(std::string source, std::string resource_id, std::int32_t message_no, std::int32_t exec_num);
  std::string source;
  std::string resource_id;
  std::int32_t message_no = 0;
  std::int32_t exec_num = 0;

  // "direct" gives 1 and "inbox" gives 2. The match is by exact case.
  std::int32_t SourceIs() const { return EnumStringIs(EnumSourceData, source); }
  std::string SerializeBody() const override { return WriteBody(*this); }
};
ENGINE_JSON_RECORD(OpenLootBoxRequest, source, resource_id, message_no, exec_num)
using PavOpenLootBoxRequest = PavRequest<OpenLootBoxRequest>;

class GetGachaHistoryRequest : public RequestBasic {
 public:
  explicit GetGachaHistoryRequest(std::int32_t _z0 = 0);
  std::int32_t _z0 = 0;
  std::string SerializeBody() const override { return WriteBody(*this); }
};
ENGINE_JSON_RECORD(GetGachaHistoryRequest, _z0)
using PavGetGachaHistoryRequest = PavRequest<GetGachaHistoryRequest>;

class GetGachaStampRecordListRequest : public RequestBasic {
 public:
  // Explicit, so that a bare list of ids does not turn into a request by accident.
  explicit GetGachaStampRecordListRequest(std::vector<std::int32_t> stamp_ids);
  std::vector<std::int32_t> stamp_ids;
  std::string SerializeBody() const override { return WriteBody(*this); }
};
ENGINE_JSON_RECORD(GetGachaStampRecordListRequest, stamp_ids)
using PavGetGachaStampRecordListRequest = PavRequest<GetGachaStampRecordListRequest>;

class GetBoxGachaRecordListRequest : public RequestBasic {
 public:
  explicit GetBoxGachaRecordListRequest(std::vector<std::string> gacha_ids);
  // Text ids, where the stamp request above takes numbers: {"b1"} is sent as ["b1"].
  std::vector<std::string> gacha_ids;
  std::string SerializeBody() const override { return WriteBody(*this); }
};
ENGINE_JSON_RECORD(GetBoxGachaRecordListRequest, gacha_ids)
using PavGetBoxGachaRecordListRequest = PavRequest<GetBoxGachaRecordListRequest>;

}  // namespace pav::api
