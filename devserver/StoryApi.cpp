#include "devserver/StoryApi.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <string>
#include <vector>

#include "devserver/AccountRoutes.h"
#include "devserver/GameAccountApi.h"

namespace devserver {

namespace {

using Json = nlohmann::ordered_json;

Json Status(int code, const std::string& message) { return Json{{"code", code}, {"message", message}}; }

ApiReply Ok(const Json& data) { return SealedOk(data); }

ApiReply Refused(const std::string& reason) {
  return ApiReply{422,
                  Json{{"status", Status(422, reason)}, {"data", {{"reasons", Json::array({reason})}}}}.dump(),
                  ApiSeal::Sealed,
                  {}};
}

ApiReply BadRequest(const std::string& why) { return SealedBadRequest(why); }

std::optional<int> IntField(const Json& request, const char* name) {
  if (!request.contains(name) || !request[name].is_number_integer()) return std::nullopt;
  const auto value = request[name].get<int64_t>();
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<int>(value);
}

// "story.<category>.<story id>.<row id>" with the story id compared by number.
bool IsRecordOf(const Json& record, int category, int storyId, int id) {
  if (!record.is_object() || !record.contains("id") || !record["id"].is_string()) return false;
  const std::string text = record["id"];
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t dot = text.find('.');; dot = text.find('.', start)) {
    parts.push_back(text.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  if (parts.size() != 4 || parts[0] != "story") return false;
  auto number = [](const std::string& s) -> std::optional<long> {
    if (s.empty() || s.size() > 9 || s.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    return std::stol(s);
  };
  return number(parts[1]) == category && number(parts[2]) == storyId && number(parts[3]) == id;
}

std::int64_t Int64Of(const Json& row, const char* name) {
  return row.contains(name) && row[name].is_number_integer() ? row[name].get<std::int64_t>() : 0;
}

}  // namespace

StoryApi::StoryApi(ApiHost& api, AccountStore& store, std::string accountId)
    : store_(store), accountId_(std::move(accountId)), now_([] {
        return static_cast<std::int64_t>(
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count());
      }) {
  AddAccountRoutes(api, {&store_, accountId_, &mutex_, {}, {}},
                   {{"POST", "story/read", AnsweredBy(this, &StoryApi::Read)},
                    {"POST", "loginbonus/sheets", AnsweredBy(this, &StoryApi::Sheets)},
                    {"POST", "loginbonus/get", [this](const Json&, Json& doc) { return StampLoginBonus(doc); }}});
}

int StoryApi::Reads() const {
  std::lock_guard lock(mutex_);
  return reads_;
}

void StoryApi::SetClock(std::function<std::int64_t()> now) {
  std::lock_guard lock(mutex_);
  now_ = std::move(now);
}

std::int64_t StoryApi::GameDay(std::int64_t unixSeconds) {
  // UTC+9, the day changing at 05:00: four hours ahead of UTC midnight.
  constexpr std::int64_t kShift = (9 - 5) * 3600;
  constexpr std::int64_t kDay = 86400;
  const std::int64_t shifted = unixSeconds + kShift;
  return shifted / kDay - (shifted % kDay < 0 ? 1 : 0);
}

ApiReply StoryApi::StampLoginBonus(Json& doc) {
  if (!doc.contains("login_bonus_sheets")) return Ok(Json{{"sheets", Json::array()}});
  if (!doc["login_bonus_sheets"].is_array()) return BadRequest("the account's login_bonus_sheets is not a list");
  const std::int64_t now = now_();
  const std::int64_t today = GameDay(now);
  Json answered = Json::array();
  // Credited after the walk over the sheets: a new wallet row may move the document's members.
  struct PendingCredit {
    std::string category;
    std::string name;
    std::int64_t val = 0;
  };
  std::vector<PendingCredit> credits;
  for (Json& sheet : doc["login_bonus_sheets"]) {
    if (!sheet.is_object() || !sheet.contains("sheet_id") || !sheet["sheet_id"].is_number_integer()) {
      return BadRequest("a login-bonus sheet of the account has no sheet_id");
    }
    const std::int64_t progress = Int64Of(sheet, "progress");
    const std::int64_t stampAt = Int64Of(sheet, "stamp_at");
    const std::int64_t days = Int64Of(sheet, "days");
    const bool stampedToday = stampAt > 0 && GameDay(stampAt) >= today;
    const bool finished = days > 0 && progress >= days;
    sheet["prev_progress"] = progress;
    if (!stampedToday && !finished) {
      sheet["progress"] = progress + 1;
      sheet["stamp_at"] = now;
      // The stamped day's rewards: "login_bonus_rewards": sheet id -> day -> [{category, name, val}].
      const Json rewards = doc.value("login_bonus_rewards", Json::object());
      const Json sheetRewards = rewards.is_object()
                                    ? rewards.value(std::to_string(sheet["sheet_id"].get<std::int64_t>()), Json::object())
                                    : Json::object();
      const Json day =
          sheetRewards.is_object() ? sheetRewards.value(std::to_string(progress + 1), Json::array()) : Json::array();
      for (const Json& reward : day.is_array() ? day : Json::array()) {
        const std::string category = reward.is_object() ? reward.value("category", std::string()) : std::string();
        const std::string name = reward.is_object() ? reward.value("name", std::string()) : std::string();
        const std::int64_t val = reward.is_object() ? Int64Of(reward, "val") : 0;
        if (!category.empty() && !name.empty() && val > 0) credits.push_back({category, name, val});
      }
    }
    answered.push_back(Json{{"sheet_id", sheet["sheet_id"]},
                            {"progress", Int64Of(sheet, "progress")},
                            {"prev_progress", progress},
                            {"stamp_at", Int64Of(sheet, "stamp_at")}});
  }
  ChangedWallets changed;
  for (const PendingCredit& credit : credits) CreditWallet(doc, credit.category, credit.name, credit.val, changed);
  std::string error;
  if (!store_.Save(accountId_, doc, &error)) return BadRequest("the account cannot be saved: " + error);
  Json sync = Json::object();
  AddWalletSync(doc, changed, sync);
  return SealedOkWithSync(Json{{"sheets", answered}}, sync);
}

ApiReply StoryApi::Sheets(const Json&, Json& doc) {
  const bool has = doc.contains("login_bonus_sheets") && doc["login_bonus_sheets"].is_array();
  return Ok(Json{{"sheets", has ? doc["login_bonus_sheets"] : Json::array()}});
}

ApiReply StoryApi::Read(const Json& request, Json& doc) {
  const auto category = IntField(request, "story_category");
  const auto storyId = IntField(request, "story_id");
  const auto id = IntField(request, "id");
  if (!category || !storyId || !id) return BadRequest("story_category, story_id and id must be integers");
  if (*category != 3 && *category != 4 && *category != 5 && *category != 6 && *category != 11) {
    return Refused("HAS_INVALID_CATEGORY_ID");
  }
  if (!doc.contains("stories") || !doc["stories"].is_array()) return Refused("HAS_INVALID_STORY_ID");
  for (Json& record : doc["stories"]) {
    if (!IsRecordOf(record, *category, *storyId, *id)) continue;
    if (record.value("is_already_read", false)) return Refused("IS_ALREADY_READ");
    record["is_already_read"] = true;
    std::string error;
    if (!store_.Save(accountId_, doc, &error)) return BadRequest("the account cannot be saved: " + error);
    ++reads_;
    return Ok(Json::object());
  }
  return Refused("HAS_INVALID_STORY_ID");
}

}  // namespace devserver
