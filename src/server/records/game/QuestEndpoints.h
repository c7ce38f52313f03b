/*
 * Request classes whose public members are the JSON body. A caller constructs the Pav alias with
 * the same arguments as the class it wraps; SerializeBody then writes the members named in the
 * ENGINE_JSON_RECORD line below the class. Since the body is written from the members when
 * SerializeBody runs, a change made to a member before that is part of what goes out.
 */
#pragma once

// quest/start, quest/end, quest/cycle_exec, the paged quest records and quest/masters_team, with
// the deck snapshots that the battle logs share.
//
// The requests; the rows they send and read are in QuestRows.h, which the holders of the rows
// include alone.

#include "server/records/ApiRecordFamily.h"
#include "server/records/game/QuestRows.h"

namespace pav::api {

class StartQuestRequest : public RequestBasic {
 public:
  StartQuestRequest(std::int32_t quest_id, StartQuestRequestStatement statement);
  std::int32_t quest_id = 0;
  StartQuestRequestStatement statement;
  // The override is repeated in each class because *this has the concrete type only here, and that
  // type selects the fields to write.
  std::string SerializeBody() const override { return WriteBody(*this); }
};
ENGINE_JSON_RECORD(StartQuestRequest, quest_id, statement)
using PavStartQuestRequest = PavRequest<StartQuestRequest>;

// QuestResultEnum adds just the string table and no data, so the body keeps its three fields.
class EndQuestRequest : public RequestBasic, public QuestResultEnum {
 public:
  EndQuestRequest(std::string txid, std::string result, EndQuestRequestStatement statement);
  std::string txid;
  std::string result;
  EndQuestRequestStatement statement;
  // Matches the text exactly: "FAILURE" gives 2, and a text outside the table gives 0. The
  // constructor doesn't check result, so an unknown text is stored as it is.
  std::int32_t ResultIs() const { return EnumStringIs(EnumResultData, result); }
  std::string SerializeBody() const override { return WriteBody(*this); }
};
ENGINE_JSON_RECORD(EndQuestRequest, txid, result, statement)
using PavEndQuestRequest = PavRequest<EndQuestRequest>;

class CycleExecQuestRequest : public RequestBasic {
 public:
  CycleExecQuestRequest(std::int32_t quest_id, std::int32_t num_of_exec, CycleExecQuestRequestStatement statement);
  std::int32_t quest_id = 0;
  // Sent as given; the refusal for too large a count is TOO_LARGE_NUM_OF_CYCLE_EXEC, number 8 in
  // the reason table.
  std::int32_t num_of_exec = 0;
  CycleExecQuestRequestStatement statement;
  std::string SerializeBody() const override { return WriteBody(*this); }
};
ENGINE_JSON_RECORD(CycleExecQuestRequest, quest_id, num_of_exec, statement)
using PavCycleExecQuestRequest = PavRequest<CycleExecQuestRequest>;

class GetQuestRecordListSeqStartRequest : public RequestBasic {
 public:
  GetQuestRecordListSeqStartRequest(std::vector<std::string> range_names, std::int32_t per_view);
  // Build it with RangeNamesOf; an empty list is written as [] and asks for all quests.
  std::vector<std::string> range_names;
  std::int32_t per_view = 0;
  std::string SerializeBody() const override { return WriteBody(*this); }

  // Nothing for all quests (category 0); else the category and, for a chapter above 0, the
  // chapter, both as decimal text.
  static std::vector<std::string> RangeNamesOf(std::int32_t category, std::int32_t chapter);
};
ENGINE_JSON_RECORD(GetQuestRecordListSeqStartRequest, range_names, per_view)
using PavGetQuestRecordListSeqStartRequest = PavRequest<GetQuestRecordListSeqStartRequest>;

class GetQuestRecordListSeqContinueRequest : public RequestBasic {
 public:
  explicit GetQuestRecordListSeqContinueRequest(std::string sequence_token);
  // Taken from the preceding answer of the list, whose empty token means that there is no further
  // page to ask for.
  std::string sequence_token;
  std::string SerializeBody() const override { return WriteBody(*this); }
};
ENGINE_JSON_RECORD(GetQuestRecordListSeqContinueRequest, sequence_token)
using PavGetQuestRecordListSeqContinueRequest = PavRequest<GetQuestRecordListSeqContinueRequest>;

class GetQuestMastersTeamListRequest : public RequestBasic {
 public:
  explicit GetQuestMastersTeamListRequest(std::int32_t quest_id);
  std::int32_t quest_id = 0;
  std::string SerializeBody() const override { return WriteBody(*this); }
};
ENGINE_JSON_RECORD(GetQuestMastersTeamListRequest, quest_id)
using PavGetQuestMastersTeamListRequest = PavRequest<GetQuestMastersTeamListRequest>;

}  // namespace pav::api
