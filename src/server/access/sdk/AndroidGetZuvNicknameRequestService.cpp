/*
 * Asks the platform SDK for the player's people result and turns its first entry into the meta
 * data of the answer. An SDK error is logged with its message masked, and only an empty list makes
 * the request fail, by an exception to the caller.
 */
#include "server/access/sdk/AndroidGetZuvNicknameRequestService.h"

#include "engine/text/Format.h"
#include "server/api/transport/SecretMask.h"

namespace {

std::string DescribeStackTraces(const std::vector<Zuv::Games::Store::StackTraceElement>& traces) {
  std::string text;
  for (const auto& t : traces) {
    if (!text.empty()) text += "\n";
    text += t.Class + "." + t.Method + " (" + t.File + ":" + std::to_string(t.Line) + ")";
  }
  return text;
}

}  // namespace

AndroidGetZuvNicknameRequest::AndroidGetZuvNicknameRequest() : RequestBasic(Path, {}) {}

void AndroidGetZuvNicknameRequest::_ProcessResponse() {
  throw std::logic_error("the platform nickname is read by its service");
}

engine::Task<void> AndroidGetZuvNicknameRequestService::DoRequest() {
  const Zuv::Games::Store::OsapiPeopleResult people = co_await RequireZuvSdk()->GetPeople();
  if (people.Error) {
    engine::Debug::LogError(engine::text::Format("Failed to get nickname\n{0}\n{1}",
                                                 pav::api::SecretMask::MaskText(people.Error->Message),
                                                 DescribeStackTraces(people.Error->StackTraces)));
  }
  // Must stay ahead of front() below, which is undefined on an empty list.
  if (people.Response.Items.empty()) throw std::runtime_error("the platform profile lists no nickname");
  ResponseData = std::make_shared<ServerData::ResponseDataBase>();
  ResponseData->metaData = std::make_shared<UserMetaData>();
  ResponseData->metaData->Nickname = people.Response.Items.front().NickName;
  engine::Debug::Log("Success Get Nickname.");
}
