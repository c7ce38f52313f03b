// The typed endpoint methods of the battle logs. The battle-record download alone runs outside
// the queue.

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "account/mirror/UserData.h"
#include "engine/core/Debug.h"
#include "engine/net/HttpClient.h"
#include "engine/net/UrlPolicy.h"
#include "engine/runtime/EngineRuntime.h"
#include "engine/settings/Settings.h"
#include "engine/tasks/Wait.h"
#include "foundation/core/SceneNavigator.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "masterdata/messages/cMessageExpand.h"
#include "server/access/services/endpoints/EndpointSupport.h"

using namespace pav::api;
using Handle = ServerAccessManager::Handle;
using ErrorCallback = ServerAccessManager::ErrorCallback;

using endpoints_detail::Factory;
using endpoints_detail::kFriendPageSize;
using endpoints_detail::kPageSize;
using endpoints_detail::Queue;

namespace {

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Why the address may not be downloaded from; empty when it may.
std::string BattleLogAddressRefusal(const engine::net::UrlCheck& check) {
  if (!check.allowed) return check.error;
  const auto hosts = engine::Settings::Current().Find<std::vector<std::string>>(ServerAccessManager::BattleLogHostsSetting);
  if (!hosts) return std::string("no battle-log hosts are configured (") + ServerAccessManager::BattleLogHostsSetting + ")";
  const std::string host = Lower(check.host);
  for (const auto& allowed : *hosts) {
    if (Lower(allowed) == host) return {};
  }
  return "host " + check.host + " is not a battle-log host";
}

// The wire string of a value of a string enumeration.
template <std::size_t N>
std::string WireStringOf(const EnumStringTable<N>& table, std::int32_t number) {
  for (const auto& [value, text] : table) {
    if (value == number) return std::string(text);
  }
  return "unknown";
}

void SetConnectingCover(bool active) {
  if (auto covers = CanvasCoverManager::Instance()) covers->SetActiveCover(CanvasCoverManager::Type::Connecting, active);
}

}  // namespace

// ---- battle logs

Handle ServerAccessManager::GetBattleLogInfoAll(OnSuccessOf<ServerData::GetBattleLogAllResponseData> onSuccess,
                                                ErrorCallback onError) {
  return Queue(*this, Factory().CreateGetBattleLogAllRequestService(), std::make_shared<PavGetBattleLogAllRequest>(),
               std::move(onSuccess), std::move(onError));
}

Handle ServerAccessManager::GetBattleLogUrl(const std::string& logFileName,
                                            OnSuccessOf<ServerData::GetBattleLogResponseData> onSuccess,
                                            ErrorCallback onError) {
  return Queue(*this, Factory().CreateGetBattleLogRequestService(), std::make_shared<PavGetBattleLogRequest>(logFileName),
               std::move(onSuccess), std::move(onError));
}

Handle ServerAccessManager::GetBattleLogData(const std::string& url, std::function<void(const std::string&)> onSuccess,
                                             ErrorCallback onError) {
  auto token = GetCancellationTokenOnDestroy();
  auto run = [url, onSuccess, onError, token]() -> engine::Task<void> {
    const engine::net::UrlCheck check = engine::net::CheckUrl(url);
    const std::string forLog = check.forLog.empty() ? std::string("(unreadable address)") : check.forLog;
    std::string failure = BattleLogAddressRefusal(check);
    bool cancelled = false;
    std::string body;
    if (failure.empty()) {
      engine::net::HttpRequest request = engine::net::HttpRequest::Get(check.url, BattleLogMaxBytes);
      request.timeout = std::chrono::seconds(BattleLogTimeoutSeconds);
      SetConnectingCover(true);
      // Held outside the wait's expression: temporaries inside co_await may be freed early.
      const auto handle =
          std::make_shared<engine::net::HttpRequestHandle>(engine::EngineRuntime::Http().Send(std::move(request)));
      const std::function<bool()> isDone = [handle] { return handle->IsDone(); };
      try {
        auto waiting = engine::WaitUntilAsync(isDone, token);
        co_await waiting;
      } catch (const engine::OperationCanceledException&) {
        handle->Cancel();
        cancelled = true;
      }
      SetConnectingCover(false);
      if (!cancelled) {
        const engine::net::HttpResult* result = handle->Result();
        if (result == nullptr) {
          failure = "the download ended without a result";
        } else if (result->Failed()) {
          cancelled = result->kind == engine::net::HttpResultKind::Cancelled;
          failure = result->error.empty() ? engine::net::HttpResultKindName(result->kind) : result->error;
        } else {
          body = result->BodyText();
        }
      } else {
        failure = "the download was cancelled";
      }
    }
    if (failure.empty()) {
      if (onSuccess) onSuccess(body);
      co_return;
    }
    engine::Debug::LogError("battle record download of " + forLog + " failed: " + failure);
    if (onError) onError(std::make_exception_ptr(std::runtime_error(failure)));
    // A download ended with its manager offers no dialog.
    auto manager = ServerAccessManager::Instance();
    if ((cancelled && token.IsCancellationRequested()) || manager == nullptr) co_return;
    manager->OpenErrorDialog(
        cMessageExpand::GetMessage(eMessage::NETWORK_ERROR_UNKNOWN),
        [url, onSuccess, onError] {
          // The dialog can outlive this manager; the retry goes to the one of the moment.
          if (auto manager = ServerAccessManager::Instance()) manager->GetBattleLogData(url, onSuccess, onError);
        },
        [] {
          if (ISceneNavigator* navigator = ISceneNavigator::Current()) {
            navigator->ForcedMoveTo(SceneType::Title);
          } else {
            engine::Debug::LogError("no scene changer to move to the title");
          }
        });
  };
  return engine::RunTask(run);
}

Handle ServerAccessManager::GetGetSocialSharedLogFeed(OnSuccessOf<ServerData::GetSocialSharedLogFeedResponseData> onSuccess,
                                                      ErrorCallback onError) {
  return Queue(*this, Factory().CreateGetSocialSharedLogFeedRequestService(),
               std::make_shared<PavGetSocialSharedLogFeedRequest>(), std::move(onSuccess), std::move(onError));
}

Handle ServerAccessManager::ShareBattleLog(const std::string& fileName, bool isFriendOnly,
                                           const std::optional<std::string>& comment, OnBase onSuccess,
                                           ErrorCallback onError) {
  const auto scope =
      isFriendOnly ? BattleLogSharingScopeEnum::EnumSharingScope::fnd : BattleLogSharingScopeEnum::EnumSharingScope::fwr;
  std::optional<std::string> sent = comment && !comment->empty() ? comment : std::nullopt;
  return Queue(*this, Factory().CreateShareBattleLogRequestService(),
               std::make_shared<PavShareBattleLogRequest>(
                   fileName, WireStringOf(BattleLogSharingScopeEnum::EnumSharingScopeData, static_cast<std::int32_t>(scope)),
                   std::move(sent)),
               std::move(onSuccess), std::move(onError));
}

Handle ServerAccessManager::UnshareBattleLog(const std::string& fileName, OnBase onSuccess, ErrorCallback onError) {
  return Queue(*this, Factory().CreateUnshareBattleLogRequestService(),
               std::make_shared<PavUnshareBattleLogRequest>(fileName), std::move(onSuccess), std::move(onError));
}

Handle ServerAccessManager::PutBattleLog(int questId, const std::string& result, int rating, int defeat, int defeatMax,
                                         const std::string& logData, const std::string& teamLogKey,
                                         OnSuccessOf<ServerData::PutBattleLogResponseData> onSuccess,
                                         ErrorCallback onError) {
  return Queue(*this, Factory().CreatePutBattleLogRequestService(),
               std::make_shared<PavPutBattleLogRequest>(questId, result, rating, defeat, defeatMax, logData, teamLogKey),
               std::move(onSuccess), std::move(onError));
}

Handle ServerAccessManager::LikeBattleLog(const std::vector<pav::api::LikeBattleLog>& likeBattleLog,
                                          OnSuccessOf<ServerData::LikeBattleLogResponseData> onSuccess,
                                          ErrorCallback onError) {
  if (likeBattleLog.size() <= LikeBattleLogRequest::kMaxEntries) {
    return Queue(*this, Factory().CreateLikeBattleLogRequestService(),
                 std::make_shared<PavLikeBattleLogRequest>(likeBattleLog), std::move(onSuccess), std::move(onError));
  }
  // Earlier batches go without callbacks; only the last one's answer reaches the screen.
  auto batches = LikeBattleLogRequest::SplitIntoRequests(likeBattleLog);
  Handle last;
  for (std::size_t i = 0; i < batches.size(); ++i) {
    const bool isLast = i + 1 == batches.size();
    last = Queue(*this, Factory().CreateLikeBattleLogRequestService(),
                 std::make_shared<PavLikeBattleLogRequest>(std::move(batches[i])),
                 isLast ? std::move(onSuccess) : OnSuccessOf<ServerData::LikeBattleLogResponseData>{},
                 isLast ? std::move(onError) : ErrorCallback{});
  }
  return last;
}
