/*
 * Builds the six quest requests and turns the texts inside a deck snapshot back into unit and bom
 * records. A request constructor gives RequestBasic the path and a table that pairs each expected
 * HTTP status with the record type for its answer, then moves the arguments into the members that
 * the body is written from. The snapshot readers share one rule: an empty or unreadable text
 * yields nothing, and a record that was read loses its instance id. The JSON definitions for the
 * records of both quest headers are gathered at the end.
 */
#include "server/records/game/QuestEndpoints.h"

#include "engine/json/RecordDefine.h"
#include "server/records/EmbeddedRecord.h"

namespace pav::api {

// The result is packed: slots with the texts full, empty, full give two units at the indexes 0 and
// 1. An index in the result is therefore not a slot number, and the slot field itself is not
// consulted.
std::vector<PlayerUnit> BattleTeamSnapshot::ReadUnits() const {
  std::vector<PlayerUnit> out;
  for (const auto& slot : units) {
    // The second argument is the name under which a damaged text shows up in the error log.
    auto unit = ReadEmbeddedRecord<PlayerUnit>(slot.unit, "deck snapshot unit");
    // One bad slot costs just that slot; the rest of the deck is still read.
    if (!unit) continue;
    // The stored text can still hold an id, such as 5, from the unit's owner. Zeroing it keeps the
    // copy from being taken for an owned instance with that number.
    unit->instance_id = 0;
    out.push_back(std::move(*unit));
  }
  return out;
}

// Gives none both for a deck without a bom and for a text that can't be read, so the caller can't
// tell the two apart from the result alone.
std::optional<PlayerBom> BattleTeamSnapshot::ReadBom() const {
  auto record = ReadEmbeddedRecord<PlayerBom>(bom, "deck snapshot bom");
  if (record) record->instance_id = 0;
  return record;
}

// Follows ReadBom, but the text holds a PlayerUnit, the same record type as the deck's own slots.
std::optional<PlayerUnit> BattleTeamSnapshot::ReadRental() const {
  auto record = ReadEmbeddedRecord<PlayerUnit>(rental, "deck snapshot rental unit");
  if (record) record->instance_id = 0;
  return record;
}

// The test on rental_unit reads the member, which is already filled because it is declared before
// rental_unit_iid; the parameter has been moved from by then. The trailing underscores matter too,
// as a parameter of the same name would hide the member. With iid 9, no code or an empty code
// gives 0, and the code "P1" gives 9.
StartQuestRequestStatement::StartQuestRequestStatement(StartQuestRequestStatementUseDeck use_deck_,
                                                       std::optional<std::string> rental_unit_,
                                                       std::int32_t rental_unit_iid_, std::vector<std::int32_t> t_menus_,
                                                       std::int32_t r_mode_)
    : use_deck(std::move(use_deck_)),
      rental_unit(std::move(rental_unit_)),
      rental_unit_iid(rental_unit && !rental_unit->empty() ? rental_unit_iid_ : 0),
      t_menus(std::move(t_menus_)),
      r_mode(r_mode_) {}

// A 422 is listed as an expected answer with its own record, so a refusal such as NOT_ENOUGH_COST
// arrives as typed data.
StartQuestRequest::StartQuestRequest(std::int32_t quest_id_, StartQuestRequestStatement statement_)
    : RequestBasic("quest/start",
                   {StatusEntry<StartQuestResponse200>(200), StatusEntry<StartQuestResponse400>(400),
                    StatusEntry<StartQuestResponse422>(422), StatusEntry<StartQuestResponse503>(503)},
                   "Post", "aes", 1),
      quest_id(quest_id_),
      statement(std::move(statement_)) {}

EndQuestRequest::EndQuestRequest(std::string txid_, std::string result_, EndQuestRequestStatement statement_)
    : RequestBasic("quest/end",
                   {StatusEntry<EndQuestResponse200>(200), StatusEntry<EndQuestResponse400>(400),
                    StatusEntry<EndQuestResponse422>(422), StatusEntry<EndQuestResponse503>(503)},
                   "Post", "aes", 1),
      txid(std::move(txid_)),
      result(std::move(result_)),
      statement(std::move(statement_)) {}

// Differs from quest/start in sending a run count and in a statement that holds nothing but the
// deck.
CycleExecQuestRequest::CycleExecQuestRequest(std::int32_t quest_id_, std::int32_t num_of_exec_,
                                             CycleExecQuestRequestStatement statement_)
    : RequestBasic("quest/cycle_exec",
                   {StatusEntry<CycleExecQuestResponse200>(200), StatusEntry<CycleExecQuestResponse400>(400),
                    StatusEntry<CycleExecQuestResponse422>(422), StatusEntry<CycleExecQuestResponse503>(503)},
                   "Post", "aes", 1),
      quest_id(quest_id_),
      num_of_exec(num_of_exec_),
      statement(std::move(statement_)) {}

// No 422 entry here: the record list and quest/masters_team have no refusal record, unlike start,
// end and cycle_exec.
GetQuestRecordListSeqStartRequest::GetQuestRecordListSeqStartRequest(std::vector<std::string> range_names_,
                                                                     std::int32_t per_view_)
    : RequestBasic(
          "quest/record/list",
          {StatusEntry<GetQuestRecordListSeqStartResponse200>(200), StatusEntry<GetQuestRecordListSeqStartResponse400>(400),
           StatusEntry<GetQuestRecordListSeqStartResponse503>(503)},
          "Post", "aes", 1),
      range_names(std::move(range_names_)),
      per_view(per_view_) {}

std::vector<std::string> GetQuestRecordListSeqStartRequest::RangeNamesOf(std::int32_t category, std::int32_t chapter) {
  std::vector<std::string> names;
  // Category 0 wins over the chapter: (0, 5) gives an empty list, not {"5"}.
  if (category == 0) return names;
  names.push_back(std::to_string(category));
  // The chapter goes second, since its place in the list is what tells it from the category: (3,
  // 12) gives {"3", "12"} and (3, 0) gives {"3"}.
  if (chapter > 0) names.push_back(std::to_string(chapter));
  return names;
}

GetQuestRecordListSeqContinueRequest::GetQuestRecordListSeqContinueRequest(std::string sequence_token_)
    : RequestBasic("quest/record/list/continue",
                   {StatusEntry<GetQuestRecordListSeqContinueResponse200>(200),
                    StatusEntry<GetQuestRecordListSeqContinueResponse400>(400),
                    StatusEntry<GetQuestRecordListSeqContinueResponse503>(503)},
                   "Post", "aes", 1),
      sequence_token(std::move(sequence_token_)) {}

GetQuestMastersTeamListRequest::GetQuestMastersTeamListRequest(std::int32_t quest_id_)
    : RequestBasic(
          "quest/masters_team",
          {StatusEntry<GetQuestMastersTeamListResponse200>(200), StatusEntry<GetQuestMastersTeamListResponse400>(400),
           StatusEntry<GetQuestMastersTeamListResponse503>(503)},
          "Post", "aes", 1),
      quest_id(quest_id_) {}

}  // namespace pav::api

namespace pav::api {

// One line for each ENGINE_JSON_RECORD in QuestRows.h and QuestEndpoints.h. A record added to
// either header needs its line here as well.
ENGINE_JSON_DEFINE(TeamSlotUnitSnapshot)
ENGINE_JSON_DEFINE(BattleTeamSnapshot)
ENGINE_JSON_DEFINE(StartQuestRequestStatementUseDeck)
ENGINE_JSON_DEFINE(StartQuestRequestStatement)
ENGINE_JSON_DEFINE(QuestGameDropItem)
ENGINE_JSON_DEFINE(StartQuestResponse200Data)
ENGINE_JSON_DEFINE(StartQuestResponse422Data)
ENGINE_JSON_DEFINE(StartQuestRequest)
ENGINE_JSON_DEFINE(EndQuestRequestStatement)
ENGINE_JSON_DEFINE(EndQuestResponse200DataReportRegularRewards)
ENGINE_JSON_DEFINE(EndQuestResponse200DataReport)
ENGINE_JSON_DEFINE(EndQuestResponse200Data)
ENGINE_JSON_DEFINE(EndQuestResponse422Data)
ENGINE_JSON_DEFINE(EndQuestRequest)
ENGINE_JSON_DEFINE(CycleExecQuestRequestStatementUseDeck)
ENGINE_JSON_DEFINE(CycleExecQuestRequestStatement)
ENGINE_JSON_DEFINE(CycleExecQuestResponse200DataReportRegularRewards)
ENGINE_JSON_DEFINE(CycleExecQuestResponse200DataReport)
ENGINE_JSON_DEFINE(CycleExecQuestResponse200Data)
ENGINE_JSON_DEFINE(CycleExecQuestResponse422Data)
ENGINE_JSON_DEFINE(CycleExecQuestRequest)
ENGINE_JSON_DEFINE(GetQuestRecordListSeqStartResponse200Data)
ENGINE_JSON_DEFINE(GetQuestRecordListSeqContinueResponse200Data)
ENGINE_JSON_DEFINE(GetQuestRecordListSeqStartRequest)
ENGINE_JSON_DEFINE(GetQuestRecordListSeqContinueRequest)
ENGINE_JSON_DEFINE(QuestTeamLog)
ENGINE_JSON_DEFINE(GetQuestMastersTeamListResponse200Data)
ENGINE_JSON_DEFINE(GetQuestMastersTeamListRequest)

}  // namespace pav::api
