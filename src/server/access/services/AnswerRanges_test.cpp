// Answers whose numbers leave their range are refused before anything reaches the account: the
// decoder refuses negatives and values past int32, the services the login-bonus days past the
// sheet's last day and story ids with a negative part.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "masterdata/MasterDataTestSupport.h"
#include "masterdata/missions/cLoginBonusTable.h"
#include "server/access/services/AccountRequestServices.h"
#include "server/access/services/PresentRequestServices.h"
#include "server/access/services/QuestRequestServices.h"
#include "server/access/services/ServiceTestSupport.h"
#include "server/records/ResponseType.h"

namespace {

using pav::database::DataBaseManager;
using services_test::Answer;
using services_test::Ok;
using services_test::Probe;

// Runs the decoder registered for the record type and hands back its error text. An empty string
// means the answer was accepted, which the refusal and acceptance checks below both rely on.
template <class Record>
std::string DecodeError(const std::string& json) {
  return pav::api::ResponseTypeOf<Record>().decode(json).error;
}

TEST(AnswerRanges, NegativeAndOverlongNumbersInTheLoginBonusAndQuestRecordsAreRefused) {
  // The decoder is held as a std::function so that rows for two different record types can share
  // one table; `what` names the row when an expectation fails.
  struct Case {
    const char* what;
    std::function<std::string(const std::string&)> decode;
    std::string data;
  };
  // These wrap bare fields into a list with one entry, so that a row spells out only the numbers
  // under test.
  const auto bonus = [](const std::string& fields) { return R"({"sheets":[{)" + fields + "}]}"; };
  const auto quest = [](const std::string& fields) { return R"({"items":[{)" + fields + "}]}"; };
  const auto bonusDecode = [](const std::string& d) { return DecodeError<pav::api::GetLoginBonusResponse200>(Ok(d)); };
  const auto questDecode = [](const std::string& d) {
    return DecodeError<pav::api::GetQuestRecordListSeqStartResponse200>(Ok(d));
  };
  // The login-bonus rows put one number out of range and keep the others valid, so a refusal can
  // be traced to that number. 2147483648 is 2^31, one more than the largest int32.
  const Case cases[] = {
      {"sheet -1", bonusDecode, bonus(R"("sheet_id":-1,"progress":1,"prev_progress":0,"stamp_at":1)")},
      {"day -1", bonusDecode, bonus(R"("sheet_id":3,"progress":-1,"prev_progress":0,"stamp_at":1)")},
      {"day before -1", bonusDecode, bonus(R"("sheet_id":3,"progress":1,"prev_progress":-1,"stamp_at":1)")},
      {"stamp -1", bonusDecode, bonus(R"("sheet_id":3,"progress":1,"prev_progress":0,"stamp_at":-1)")},
      {"day 2^31", bonusDecode, bonus(R"("sheet_id":3,"progress":2147483648,"prev_progress":0,"stamp_at":1)")},
      {"quest -1", questDecode, quest(R"("quest_id":-1,"wins":1,"tries":1)")},
      {"quest 2^31", questDecode, quest(R"("quest_id":2147483648,"wins":1,"tries":1)")},
      {"rating -1", questDecode, quest(R"("quest_id":5,"record_rating":-1)")},
      {"best score -1", questDecode, quest(R"("quest_id":5,"ec_best_score":-1)")},
      {"best rank -1", questDecode, quest(R"("quest_id":5,"t_best_rank":-1)")},
      {"sub-skill hits -1", questDecode, quest(R"("quest_id":5,"subskills":[{"id":2,"hit":-1,"miss":0}])")},
      {"wins 2^31", questDecode, quest(R"("quest_id":5,"wins":2147483648)")},
  };
  // Only the presence of an error is checked, not its wording. EXPECT keeps the loop going, so one
  // run reports all the rows that fail.
  for (const auto& c : cases) EXPECT_FALSE(c.decode(c.data).empty()) << c.what;
  // Counterchecks: without them a decoder that refused everything would pass. Here day 7 after day
  // 6 is accepted.
  EXPECT_EQ(bonusDecode(bonus(R"("sheet_id":3,"progress":7,"prev_progress":6,"stamp_at":1)")), "");
  // 2147483647 is the largest int32 and must still pass, which together with the row for wins of
  // 2^31 pins the limit exactly.
  EXPECT_EQ(questDecode(quest(R"("quest_id":5,"record_rating":3,"wins":2147483647,"tries":2147483647)")), "");
}

// The numbers of a story id sit inside a JSON string, so the decoder's range check on numbers does
// not see them; the service has to refuse them while converting.
TEST(AnswerRanges, AStoryIdWithANegativeOrOverlongPartIsRefused) {
  engine::testing::World world;
  // Builds a new service for each id, so the state left by one that threw cannot affect the next.
  const auto read = [](const std::string& id) {
    Probe<GetStoriesRequestService> service;
    auto answer =
        Answer<pav::api::GetStoryListResponse200>(Ok(R"({"items":[{"id":")" + id + R"(","is_already_read":false}]})"));
    service.CreateResponseData(&answer);
    return service.Holder().storyState;
  };
  // Covers both numeric parts of the id, the second and the fourth, each once as a negative and
  // once as 2^31.
  for (const char* id : {"story.-1.main.3", "story.11.main.-1", "story.2147483648.main.3", "story.11.main.2147483648"}) {
    EXPECT_ANY_THROW(read(id)) << id;
  }
  // An id of the same shape with both numbers in range must produce a story state, which shows
  // that the throws above come from the numbers.
  EXPECT_NE(read("story.11.main.3"), nullptr);
}

// Provides master data with a single sheet, id 3, whose last day is 7, so that the service has a
// limit to compare the answer with.
class LoginBonusDaysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    cLoginBonus sheet;
    sheet.id = 3;
    sheet.table_id = 300;
    cLoginBonusTable sheets;
    sheets.table = {sheet};
    cLoginBonusCellList days;
    for (int day = 1; day <= 7; ++day) {
      cLoginBonusCell cell;
      // Day 1 gets id 300, equal to the table_id of the sheet, and the ids run on to 306 for day
      // 7.
      cell.id = 299 + day;
      cell.day = day;
      days.dayData.push_back(cell);
    }
    cLoginBonusCellTable cells;
    cells.table = {days};
    w.source->AddTable(std::string(DataBaseManager::FILE_NAME_LOGIN_BONUS), sheets);
    w.source->AddTable(std::string(DataBaseManager::FILE_NAME_LOGIN_BONUS_CELL), cells);
    // The tables must be in the source before they are loaded. A failed ASSERT in SetUp keeps the
    // test body from running, so a missing table does not show up as a misleading range result.
    ASSERT_TRUE(w.Run(w.manager->LoadAsync<cLoginBonusTable>(std::string(DataBaseManager::FILE_NAME_LOGIN_BONUS), nullptr)));
    ASSERT_TRUE(w.Run(
        w.manager->LoadAsync<cLoginBonusCellTable>(std::string(DataBaseManager::FILE_NAME_LOGIN_BONUS_CELL), nullptr)));
  }

  // Builds an answer with one sheet and a fixed, valid stamp time, leaving only the sheet id and
  // the two day numbers to vary.
  static std::string Sheet(int sheet, int progress, int prev) {
    return Ok(R"({"sheets":[{"sheet_id":)" + std::to_string(sheet) + R"(,"progress":)" + std::to_string(progress) +
              R"(,"prev_progress":)" + std::to_string(prev) + R"(,"stamp_at":1700000000}]})");
  }

  masterdata_test::MasterDataWorld w;
};

TEST_F(LoginBonusDaysTest, AStampPastTheSheetsLastDayIsAnErrorAndNothingIsKept) {
  const auto read = [](const std::string& json) {
    Probe<UpdateLoginBonusRequestService> service;
    auto answer = Answer<pav::api::GetLoginBonusResponse200>(json);
    service.CreateResponseData(&answer);
    // An absent list becomes an empty one, so the size checks below fail plainly when nothing was
    // read. The result is a copy and outlives the service.
    return service.Holder().sheets.value_or(std::vector<ServerData::LoginBonusStatus>{});
  };
  // Day 8 is one past the last day of sheet 3, although the day before it, 7, is valid.
  EXPECT_ANY_THROW(read(Sheet(3, 8, 7)));
  // Here the current day is valid and the previous one is not, so both numbers must be checked.
  // The value still fits an int32, so the decoder lets it through and the refusal falls to the
  // service.
  EXPECT_ANY_THROW(read(Sheet(3, 7, 2147483647)));
  const auto lastDay = read(Sheet(3, 7, 6));
  // ASSERT instead of EXPECT, because the next line indexes the list and must not run on an empty
  // one.
  ASSERT_EQ(lastDay.size(), 1u);
  EXPECT_EQ(lastDay[0].progress, 7);
  // A sheet this client does not know is left to its page, which reports it.
  EXPECT_EQ(read(Sheet(9, 40, 39)).size(), 1u);
}

}  // namespace
