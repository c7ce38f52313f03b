/*
 * Runs answer texts through the decoder that ResponseTypeOf builds and checks the record or the
 * error that comes out. Good answers must fill status, sync block, time and data; faulty ones must
 * give no record at all and an error that names the cause. The cases reach the decoder's
 * successive stages: parsing, the object check, reading into fields, and the range check. Both a
 * 200 record and a non-200 record are used because they expose different parts of the same answer.
 */
#include "server/records/ResponseType.h"

#include "server/records/ApiResponses.h"

#include <gtest/gtest.h>

namespace pav::api {
namespace {

struct QuestData {
  std::int32_t quest_id = 0;
};
ENGINE_JSON_FIELDS(QuestData, quest_id)

using Quest200 = ApiResponse200<QuestData>;
using Quest404 = ApiResponseWithData<ApiResourcesData>;

// Returns null both when decoding failed and when the record is not a T, since the dynamic cast of
// a null pointer is null. The error is copied out first so that a caller can inspect it after a
// refusal.
template <class T>
std::shared_ptr<T> Decode(std::string_view json, std::string* error = nullptr) {
  auto decoded = ResponseTypeOf<T>().decode(json);
  if (error) *error = decoded.error;
  return std::dynamic_pointer_cast<T>(decoded.record);
}

TEST(ResponseType, A200AnswerCarriesStatusSyncAndTime) {
  // A non-zero status code is ordinary data to the decoder: 10000001 still yields a record, and
  // reacting to it is left to the caller. The empty wallet array counts as present, unlike the
  // missing unit key.
  auto r = Decode<Quest200>(
      R"({"status":{"code":10000001,"message":"again"},"sync":{"wallet":[]},"log":["x"],"timesync":1700000000,"data":{"quest_id":12}})");
  ASSERT_NE(r, nullptr);
  ASSERT_NE(r->ApiStatus(), nullptr);
  EXPECT_EQ(r->ApiStatus()->code, 10000001);
  ASSERT_NE(r->SyncData(), nullptr);
  EXPECT_TRUE(r->SyncData()->wallet.has_value());
  EXPECT_FALSE(r->SyncData()->unit.has_value());
  EXPECT_EQ(r->SyncTime(), 1700000000);
  ASSERT_TRUE(r->data.has_value());
  EXPECT_EQ(r->data->quest_id, 12);
  EXPECT_EQ(r->Type(), std::type_index(typeid(Quest200)));
}

TEST(ResponseType, ANegativeCountOrARepeatedKeyRefusesTheWholeAnswer) {
  struct Case {
    const char* json;
    const char* why;
  };
  // The two cases fail at different stages. The -1 is a valid integer, so it is read and only then
  // refused by CheckNonNegative, which reports the full path from the root. The repeated "data"
  // key is refused by the parser, before a record exists.
  for (
      const Case& c : {
          Case{
              R"({"status":{"code":0,"message":""},"sync":{"wallet":[{"scope":"player@A","data":[{"val":-1}]}]},"data":{"quest_id":1}})",
              "sync.wallet[0].data[0].val: value out of range: must not be negative"},
          Case{R"({"status":{"code":0,"message":""},"data":{"quest_id":1},"data":{"quest_id":2}})",
               "duplicate key \"data\""},
      }) {
    std::string error;
    EXPECT_EQ(Decode<Quest200>(c.json, &error), nullptr) << c.json;
    EXPECT_NE(error.find(c.why), std::string::npos) << error;
  }
}

TEST(ResponseType, UnknownKeysAreSkippedAndMissingDataStaysNull) {
  auto r = Decode<Quest200>(R"({"status":{"code":0,"message":""},"extra":{"deep":[1,2]},"timesync":5})");
  ASSERT_NE(r, nullptr);
  EXPECT_FALSE(r->data.has_value());
  EXPECT_EQ(r->SyncData(), nullptr);  // no sync key, or null, both read as none
  EXPECT_EQ(r->SyncTime(), 5);
}

TEST(ResponseType, ANon200RecordHasNoSyncDataEvenWhenTheAnswerHasOne) {
  // This record type leaves the SyncData and SyncTime defaults of ResponseBasic in place, so the
  // sync block and the timesync of 9 in the answer come out as null and 0.
  auto r = Decode<Quest404>(
      R"({"status":{"code":404,"message":"gone"},"sync":{"wallet":[]},"timesync":9,"data":{"resources":["unit.card.3"]}})");
  ASSERT_NE(r, nullptr);
  ASSERT_NE(r->ApiStatus(), nullptr);
  EXPECT_EQ(r->ApiStatus()->code, 404);
  EXPECT_EQ(r->SyncData(), nullptr);
  EXPECT_EQ(r->SyncTime(), 0);
  EXPECT_EQ(r->data->resources, (std::vector<std::string>{"unit.card.3"}));
}

TEST(ResponseType, BadAnswersFailWithoutQuotingTheBody) {
  struct Case {
    const char* json;
    const char* errorPart;
  };
  // The first case is valid JSON with text where a number belongs, the second lacks its closing
  // brace, and the third is an array. Each takes another error path, and none may carry body
  // values into the message.
  for (const Case& c :
       {Case{R"({"status": {"code": "x"}, "psw": "hunter2"})", "status.code"}, Case{R"({"psw":"hunter2")", "not valid JSON"},
        Case{R"(["psw","hunter2"])", "not a JSON object"}, Case{"", "not valid JSON"}}) {
    std::string error;
    EXPECT_EQ(Decode<Quest200>(c.json, &error), nullptr) << c.json;
    EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
    EXPECT_EQ(error.find("hunter2"), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace pav::api
