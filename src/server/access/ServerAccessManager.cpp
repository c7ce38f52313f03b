/*
 * Sends game server requests one at a time and turns each failure into the dialog and scene change
 * that belong to it. Admit prepares a request or refuses it, Update starts a waiting task once
 * none is running, and OnSuccess or OnError decides what follows. A task stays in the running list
 * while its dialog waits for the player, which holds back the waiting ones, until EndTask or
 * Requeue takes it out. Maintenance failures are also cached by request type and replayed for a
 * while without sending.
 */
#include "server/access/ServerAccessManager.h"

#include "server/access/BuiltInMessages.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/platform/Browser.h"
#include "engine/settings/Settings.h"
#include "foundation/clock/ClientTime.h"
#include "foundation/core/SceneNavigator.h"
#include "foundation/core/cConstData.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "masterdata/messages/cMessageExpand.h"
#include "server/access/MicroMaintenance.h"
#include "server/access/ServerRequestService.h"
#include "server/access/sdk/AndroidGetZuvNicknameRequestService.h"
#include "server/access/sdk/AndroidPaymentRequestService.h"
#include "server/access/sdk/AndroidZuvLoginRequestService.h"
#include "server/access/services/endpoints/EndpointSupport.h"
#include "server/access/sync/UserDataSyncTarget.h"
#include "server/records/client/PaymentRecords.h"
#include "server/records/events/BonusPassVoteRaidRows.h"
#include "server/records/game/GachaEndpoints.h"
#include "server/records/game/QuestEndpoints.h"
#include "server/records/player/ShopRecords.h"
#include "server/records/player/StoryMissionRecords.h"
#include "ui/dialogs/WindowConnectionErrorPopupPage.h"
#include "ui/dialogs/WindowMaintenancePopup.h"
#include "ui/pages/WindowPageManager.h"
#include "ui/pages/WindowPopupPage.h"

namespace {

// Lets the address be given with or without trailing slashes: "host//" becomes "host", and the
// callers' "/api/" then joins with a single slash.
std::string TrimTrailingSlashes(std::string text) {
  while (!text.empty() && text.back() == '/') text.pop_back();
  return text;
}

void ResetCovers() {
  if (auto covers = CanvasCoverManager::Instance()) covers->ResetAllCover();
}

// Without a navigator the scene stays as it is and only an error is logged. The dialog actions
// that call this still go on to end their task.
void ForceMoveTo(SceneType scene) {
  if (ISceneNavigator* navigator = ISceneNavigator::Current()) {
    navigator->ForcedMoveTo(scene);
  } else {
    engine::Debug::LogError("no scene changer to move to " + SceneTypeName(scene));
  }
}

void OpenOnMain(engine::Ref<WindowPage> page) {
  if (auto pages = WindowPageManager::Instance()) {
    pages->OpenPage(page, WindowPageManager::Adjunct::PanelBack, WindowPageManager::ParentType::Main);
  }
}

// A dialog line for the log: the message key and its arguments.
void LogDialog(eMessage key, const std::string& arguments = {}) {
  engine::Debug::Log("server dialog: message " + std::to_string(static_cast<int>(key)) +
                     (arguments.empty() ? "" : " (" + arguments + ")"));
}

}  // namespace

// Requests that are refused once the game date has moved past the login bonus stamp. Admit
// compares exact record types, so a record derived from one of these would not match and needs its
// own entry.
const std::vector<std::type_index>& ServerAccessManager::disallowedRequestTypesInDateChange() {
  static const std::vector<std::type_index> types = {
      typeid(pav::api::PavStartQuestRequest),       typeid(pav::api::PavCycleExecQuestRequest),
      typeid(pav::api::PavGetGachaListRequest),     typeid(pav::api::PavGetGachaProbabilitiesRequest),
      typeid(pav::api::PavDrawGachaRequest),        typeid(ServerData::PaymentRequest),
      typeid(pav::api::PavExchangeShopItemRequest), typeid(pav::api::PavReceiveMissionRewardRequest),
  };
  return types;
}

// May run before a client is set; the address is then only stored, and Setup hands it to the
// client.
void ServerAccessManager::SetURL(std::string url) {
  m_url = std::move(url);
  if (m_client) m_client->SetBasePath(TrimTrailingSlashes(m_url) + "/api/");
}

void ServerAccessManager::SetClient(std::shared_ptr<pav::api::IPavServerRequestService> client) {
  m_client = std::move(client);
}

// An address set earlier through SetURL wins over the one in the settings. With neither, the error
// is logged and Setup still completes.
engine::Task<void> ServerAccessManager::Setup() {
  if (m_url.empty()) {
    const auto address = engine::Settings::Current().Find<std::string>(ServerUrlSetting);
    if (address) {
      SetURL(*address);
    } else {
      engine::Debug::LogError(std::string("no game server address is set (") + ServerUrlSetting + ")");
    }
  }
  // Repeated here for a client that was set after SetURL had stored the address.
  if (m_client) m_client->SetBasePath(TrimTrailingSlashes(m_url) + "/api/");
  co_return;
}

engine::Task<void> ServerAccessManager::Connecting() {
  while (IsConnecting()) co_await engine::NextFrameAsync();
}

// typeid on a reference to the record gives its concrete type; on the pointer it would give the
// pointer's own type and all requests would look alike. Services without a request share the key
// typeid(void).
std::type_index ServerAccessManager::RecordType(const IServerRequestService& service) {
  auto request = service.RequestPva();
  if (request == nullptr) return typeid(void);
  const pav::api::IRequestPva& record = *request;
  return typeid(record);
}

// Returns a task ready to be queued, or null when the request must not be sent. The maintenance
// replay is tested before the date, so during the replay time a guarded request shows the
// maintenance dialog and not the date one.
ServerAccessManager::TaskRef ServerAccessManager::Admit(const std::shared_ptr<IServerRequestService>& service,
                                                        const ErrorCallback& onError) {
  const std::type_index type = RecordType(*service);
  auto cached = m_errorTaskCache.find(type);
  if (cached != m_errorTaskCache.end()) {
    // A reference of its own keeps the task alive while OnError runs caller code, whatever happens
    // to the cache meanwhile. The stored task and error are old, but the callback is the new
    // caller's.
    const TaskRef task = cached->second;
    OnError(task, task->Error, onError);
    return nullptr;
  }
  const auto& guarded = disallowedRequestTypesInDateChange();
  if (std::find(guarded.begin(), guarded.end(), type) != guarded.end() && IsDateChanged()) {
    // onError is not called here; the null result is the sign that nothing was admitted.
    OnDateChanged();
    return nullptr;
  }
  service->Initialize();
  service->SetClient(m_client);
  auto task = std::make_shared<RequestTask>();
  service->SetCancellationToken(Token(*task));
  service->SetResponseDataSynchronizer(std::make_shared<ResponseDataSynchronizer>());
  // A timeout of 0 counts as not set. A request that brings its own value keeps it.
  if (auto request = service->RequestPva(); request != nullptr && request->Timeout() == 0) {
    request->SetTimeout(DefaultTimeoutSeconds);
  }
  task->Service = service;
  // Kept on the task because a drop from the queue or a failure behind the cancel dialog happens
  // long after this call.
  task->CallerError = onError;
  return task;
}

// Without a login bonus stamp there is no date to compare with, so nothing is held back.
bool ServerAccessManager::IsDateChanged() const {
  const auto stamp = ClientTime::TryGetTimestamp("LoginBonus");
  if (!stamp) return false;
  return ClientTime::IsAheadDateInGame(*stamp);
}

// Starts at most one task per call, and none while another runs or waits on its dialog. It takes
// from the back, where Requeue puts a task, so a retried request goes out before those already
// waiting.
void ServerAccessManager::Update() {
  if (!m_runningTasks.empty() || m_reservedTasks.empty()) return;
  TaskRef task = m_reservedTasks.back();
  m_reservedTasks.pop_back();
  StartTask(task);
}

// Listed as running before Execute, so a request that ends at once is found by RemoveRunning and
// its connecting cover comes down again.
void ServerAccessManager::StartTask(const TaskRef& task) {
  m_runningTasks.push_back(task);
  if (task->Service->DisplayConnecting()) {
    if (auto covers = CanvasCoverManager::Instance()) covers->SetActiveCover(CanvasCoverManager::Type::Connecting, true);
  }
  task->Service->Execute().Forget();
}

bool ServerAccessManager::RemoveRunning(const TaskRef& task) {
  auto it = std::find(m_runningTasks.begin(), m_runningTasks.end(), task);
  // A cached maintenance task takes this way: it left the list when its first dialog was closed,
  // and is ended again after each replay.
  if (it == m_runningTasks.end()) return false;
  m_runningTasks.erase(it);
  // Lowered only for a task that raised it, so a task ended twice never takes another's cover.
  if (task->Service->DisplayConnecting()) {
    if (auto covers = CanvasCoverManager::Instance()) covers->SetActiveCover(CanvasCoverManager::Type::Connecting, false);
  }
  return true;
}

// May run more than once for the same task. The handle completes normally after an error too, so
// awaiting it tells that the request is over, not that it succeeded.
void ServerAccessManager::EndTask(const TaskRef& task) {
  RemoveRunning(task);
  // The counts are keyed by address. An entry left behind could be inherited by a later task
  // placed at the same address.
  m_continues.erase(task.get());
  task->Source.TrySetResult();
  engine::Debug::Log("--- End Server Request Task.");
}

// Takes the task out of the running list first, since Update starts nothing while that list holds
// an entry. The task gets a fresh token, as a cancelled one would stop the new attempt. Nothing is
// sent here; the next Update does it.
void ServerAccessManager::Requeue(const TaskRef& task) {
  RemoveRunning(task);
  task->Service->SetCancellationToken(Token(*task));
  m_reservedTasks.push_back(task);
}

void ServerAccessManager::Continue(const TaskRef& task) { Requeue(task); }

void ServerAccessManager::Retry(const TaskRef& task) { Requeue(task); }

// The caller's screen action runs only when the server does not want the request again. If that
// action throws here, the exception leaves this method with the task still running, so the task is
// not ended as a success.
void ServerAccessManager::OnSuccess(const TaskRef& task, std::function<void()> callScreen) {
  if (task->Service->NeedContinue()) {
    // A task seen for the first time starts at 0. If MaxContinues were 3, the first three demands
    // would be sent again and the fourth would throw.
    int& count = m_continues[task.get()];
    if (++count <= MaxContinues) {
      Continue(task);
      return;
    }
    // The server keeps asking: take the error road rather than resend without end.
    throw std::runtime_error("the server asked to send the request again too often");
  }
  auto request = task->Service->RequestPva();
  auto response = request ? request->Response() : nullptr;
  const pav::api::ApiStatus* status = response ? response->ApiStatus() : nullptr;
  if (status != nullptr && status->code == CancelCode) {
    LogDialog(eMessage::CANCEL_TEXT);
    // Held weakly, so the open dialog does not keep the task alive; the running list does. If the
    // task has been ended and released in the meantime, OK does nothing.
    std::weak_ptr<RequestTask> weak = task;
    OpenMessageDialog(BuiltInMessages::Get(eMessage::CANCEL_TEXT), [this, weak, callScreen] {
      auto t = weak.lock();
      if (t == nullptr) return;
      // By the time the player presses OK, OnSuccess has long returned and nobody above would
      // catch this, so a failing screen action is passed to OnError from here.
      try {
        callScreen();
      } catch (...) {
        engine::Debug::LogError(DescribeException(std::current_exception()) + "\n");
        OnError(t, std::current_exception(), t->CallerError);
        return;
      }
      EndTask(t);
    });
    return;
  }
  callScreen();
  EndTask(task);
}

// The list is swapped out first because an error action may send a new request. That one lands in
// the emptied list and is neither dropped nor allowed to disturb the loop.
void ServerAccessManager::DropWaitingTasks() {
  std::list<TaskRef> dropped;
  dropped.swap(m_reservedTasks);
  // Nobody waits for ever: each dropped caller hears of it and its handle ends as cancelled.
  for (const auto& task : dropped) {
    // Cancelled before the callback, so a caller that looks at its handle from there already finds
    // it ended.
    task->Source.TrySetCanceled();
    if (task->CallerError) {
      // One failing error action must not keep the remaining callers from being told.
      try {
        task->CallerError(std::make_exception_ptr(RequestDroppedException()));
      } catch (...) {
        engine::Debug::LogError("error action of a dropped request failed: " + DescribeException(std::current_exception()));
      }
    }
  }
}

std::optional<engine::Task<void>> ServerAccessManager::ZuvLogin(
    std::function<void(std::shared_ptr<ServerData::ResponseDataBase>)> onSuccess, ErrorCallback onError) {
  auto request =
      std::make_shared<AndroidZuvLoginRequest>(ZuvLoginClientText, engine::Application::version(), cConstData::AbVer());
  request->SetCryptoProtocol(3);
  auto service = endpoints_detail::Factory().CreateZuvLoginRequestService();
  // The record has to be attached before the request is admitted, because Admit reads its type and
  // timeout.
  service->SetRequest(request);
  return Request<AndroidZuvLoginRequest, ServerData::ResponseDataBase>(service, std::move(onSuccess), std::move(onError));
}

std::optional<engine::Task<void>> ServerAccessManager::GetZuvNickname(
    std::function<void(std::shared_ptr<ServerData::ResponseDataBase>)> onSuccess, ErrorCallback onError) {
  auto service = endpoints_detail::Factory().CreateGetZuvNicknameRequestService();
  service->SetRequest(std::make_shared<AndroidGetZuvNicknameRequest>());
  return Request<AndroidGetZuvNicknameRequest, ServerData::ResponseDataBase>(service, std::move(onSuccess),
                                                                             std::move(onError));
}

// PaymentRequest is one of the types guarded against a date change, so a purchase begun after the
// game date has moved on is refused with the date dialog.
std::optional<engine::Task<void>> ServerAccessManager::StartPayment(
    const std::string& skuId, const std::string& name, const std::string& desc, std::int32_t price, std::int32_t quantity,
    const std::string& imageUrl, std::function<void(std::shared_ptr<ServerData::PaymentResponse>)> onSuccess,
    ErrorCallback onError, std::function<void(const std::string&)> onPublished) {
  auto request = std::make_shared<ServerData::PaymentRequest>();
  request->sku_id = skuId;
  request->name = name;
  request->desc = desc;
  request->price = price;
  request->quantity = quantity;
  request->image_url = imageUrl;
  auto service = endpoints_detail::Factory().CreatePaymentRequestService();
  service->SetRequest(request);
  // Set before the request is handed over, so the callback is in place when the service starts.
  service->OnPublished(std::move(onPublished));
  return Request<ServerData::PaymentRequest, ServerData::PaymentResponse>(service, std::move(onSuccess), std::move(onError));
}

// Running tasks end without their error action, while the waiting ones are told with a
// RequestDroppedException.
void ServerAccessManager::ClearTasks() {
  // A copy, because EndTask erases from the running list during the loop.
  const auto running = m_runningTasks;
  for (const auto& task : running) {
    // Cancelled before it ends: its transport drops the answer, nothing is synced or called.
    task->Cancel.Cancel();
    EndTask(task);
  }
  DropWaitingTasks();
}

// Tells the caller first, then opens the dialog that fits the server's code. Except for ignored
// errors and micro maintenance, the task is left running, and the dialog's buttons decide how it
// goes on. After a retry that fails again the error action is called again.
void ServerAccessManager::OnError(const TaskRef& task, std::exception_ptr error, const ErrorCallback& onError) {
  // The current failure: after a retry the screen and a later maintenance replay see this one.
  if (error) task->Error = error;
  // Such a request fails silently: no error action and no dialog, and the next waiting task can
  // start.
  if (task->Service->IgnoreError()) {
    EndTask(task);
    return;
  }
  // The failed task itself is in the running list, so this drops only those behind it.
  if (!task->Service->CanRetry()) DropWaitingTasks();
  // Stays 0 when there is no request, response or status, which leads to the connection error
  // dialog.
  int apiCode = 0;
  if (auto request = task->Service->RequestPva()) {
    if (auto response = request->Response()) {
      if (const auto* status = response->ApiStatus()) apiCode = status->code;
    }
  }
  // The parameter and not task->CallerError, since a maintenance replay comes with another
  // caller's action.
  if (onError) {
    try {
      onError(task->Error);
    } catch (...) {
      engine::Debug::LogError("error action failed: " + DescribeException(std::current_exception()));
    }
  }
  switch (apiCode) {
    case MaintenanceCode: OnMaintenance(task); break;
    case ClientVersionCode: OnClientVersionChange(task); break;
    case AssetBundleVersionCode: OnAssetBundleVersionChange(task); break;
    case MicroMaintenanceCode: OnMicroMaintenance(task); break;
    default: OnConnectionError(task); break;
  }
}

// Caching comes first, so further requests of this type get the same answer without being sent.
// The task ends only on OK, after the move to the title has been asked for.
void ServerAccessManager::OnMaintenance(const TaskRef& task) {
  CacheErrorTask(task);
  LogDialog(eMessage::TITLE_MAINTENANCE);
  std::weak_ptr<RequestTask> weak = task;
  OpenMaintenanceDialog(BuiltInMessages::Get(eMessage::TITLE_MAINTENANCE, {engine::Application::productName()}),
                        [this, weak] {
                          ResetCovers();
                          ISceneNavigator* navigator = ISceneNavigator::Current();
                          const std::optional<SceneType> now = navigator ? navigator->NowSceneType() : std::nullopt;
                          // An absent scene also differs from Title, so without a navigator
                          // ForceMoveTo is called and logs the error.
                          if (now != SceneType::Title) ForceMoveTo(SceneType::Title);
                          if (auto t = weak.lock()) EndTask(t);
                        });
}

// Keeps the first failure of each type. A replay comes through here again and leaves at the check,
// so it does not extend the time: the entry goes MaintenanceReplaySeconds after the first failure,
// and the next request is really sent.
void ServerAccessManager::CacheErrorTask(const TaskRef& task) {
  const std::type_index type = RecordType(*task->Service);
  if (m_errorTaskCache.count(type) != 0) return;
  m_errorTaskCache[type] = task;
  engine::Ref<ServerAccessManager> self(this);
  // Owner and key are parameters, not captures. A coroutine copies its parameters into its own
  // frame, whereas captures live in the lambda object, which is gone when this method returns and
  // the wait is still running.
  auto expire = [](engine::Ref<ServerAccessManager> owner, std::type_index key) -> engine::Routine {
    co_yield engine::WaitForSecondsRealtime{MaintenanceReplaySeconds};
    // The manager may have been destroyed during the wait.
    if (owner != nullptr) owner->m_errorTaskCache.erase(key);
  };
  StartRoutine(expire(self, type));
}

void ServerAccessManager::OnClientVersionChange(const TaskRef& /*task*/) {
  // The task stays running for good: nothing more is sent until the app is updated.
  LogDialog(eMessage::TITLE_APPLICATION_UPDATE);
  auto message = std::make_shared<MessageData>(BuiltInMessages::Get(eMessage::TITLE_APPLICATION_UPDATE));
  // The action opens the update page and then the same dialog again, so it has to refer to itself.
  // It does so weakly, since a strong reference would form a cycle that is never freed;
  // m_versionDialogAction is the lasting owner.
  auto again = std::make_shared<std::function<void()>>();
  std::weak_ptr<std::function<void()>> weakAgain = again;
  *again = [this, message, weakAgain] {
    engine::platform::Browser::OpenUrl(UpdateUrl);
    if (auto a = weakAgain.lock()) OpenMessageDialog(*message, *a);
  };
  m_versionDialogAction = again;
  OpenMessageDialog(*message, *again);
}

// Unlike full maintenance, this failure is not cached, and the move to the title is made from any
// scene, the title included.
void ServerAccessManager::OnAssetBundleVersionChange(const TaskRef& task) {
  LogDialog(eMessage::ASSET_BUNDLE_VERSION_UPDATED);
  std::weak_ptr<RequestTask> weak = task;
  OpenMessageDialog(BuiltInMessages::Get(eMessage::ASSET_BUNDLE_VERSION_UPDATED), [this, weak] {
    ResetCovers();
    ForceMoveTo(SceneType::Title);
    if (auto t = weak.lock()) EndTask(t);
  });
}

// Does not wait for the dialog: the task ends at once and the next waiting request can go out
// while the message is still open.
void ServerAccessManager::OnMicroMaintenance(const TaskRef& task) {
  MicroMaintenance::Instance()->ShowDialog();
  EndTask(task);
}

// Picks the message from the HTTP status and the API code. Status 400 with code 1 shows both, 500
// without a code shows 500 alone, and 0 with 0 has a message of its own. The task then waits for
// the player to choose.
void ServerAccessManager::OnConnectionError(const TaskRef& task) {
  auto request = task->Service->RequestPva();
  // With no request the status is -1, which is not 0 and so takes the branch for a plain HTTP
  // status.
  const std::int64_t status = request ? request->HttpStatusCode() : -1;
  int apiCode = 0;
  if (request) {
    if (auto response = request->Response()) {
      if (const auto* s = response->ApiStatus()) apiCode = s->code;
    }
  }
  eMessage key;
  engine::text::FormatArg statusArg(static_cast<std::int64_t>(status));
  std::vector<engine::text::FormatArg> args;
  std::string logArgs;
  if (status != 0) {
    // The answer itself arrived, so the status would explain nothing to the player, and the
    // message takes no arguments.
    if (status == 200) {
      key = eMessage::NETWORK_ERROR_UNKNOWN;
    } else if (apiCode != 0) {
      key = eMessage::NETWORK_ERROR_WITH_API_STATUS_CODE;
      args = {statusArg, engine::text::FormatArg(static_cast<std::int32_t>(apiCode))};
      logArgs = std::to_string(status) + ", " + std::to_string(apiCode);
    } else {
      key = eMessage::NETWORK_ERROR_WITH_HTTP_STATUS_CODE;
      args = {statusArg};
      logArgs = std::to_string(status);
    }
  } else if (apiCode != 0) {
    key = eMessage::NETWORK_ERROR_WITH_API_STATUS_CODE;
    args = {engine::text::FormatArg(static_cast<std::int64_t>(0)),
            engine::text::FormatArg(static_cast<std::int32_t>(apiCode))};
    logArgs = "0, " + std::to_string(apiCode);
  } else {
    key = eMessage::NETWORK_ERROR_WITH_HTTP_STATUS_CODE_0;
    args = {engine::text::FormatArg(static_cast<std::int64_t>(0))};
    logArgs = "0";
  }
  LogDialog(key, logArgs);
  std::weak_ptr<RequestTask> weak = task;
  // Left empty when the service cannot be retried; OpenErrorDialog takes an empty action as no
  // button.
  std::function<void()> onRetry;
  if (task->Service->CanRetry()) {
    onRetry = [this, weak] {
      if (auto t = weak.lock()) Retry(t);
    };
  }
  auto onGoToTitle = [this, weak] {
    ForceMoveTo(SceneType::Title);
    if (auto t = weak.lock()) EndTask(t);
  };
  OpenErrorDialog(BuiltInMessages::Get(key, std::move(args)), onRetry, onGoToTitle);
}

// The refused request never became a task, so there is none to end here. Requests already waiting
// are dropped too, before the dialog sends the player home.
void ServerAccessManager::OnDateChanged() {
  DropWaitingTasks();
  LogDialog(eMessage::GAME_DATE_CHANGED);
  WindowPopupPage::Open(BuiltInMessages::Get(eMessage::GAME_DATE_CHANGED), WindowPopupPage::Ok,
                        [](engine::Ref<WindowPopupPage> page) {
                          if (page == nullptr) return;
                          ResetCovers();
                          page->OnDecideAction = [] { ForceMoveTo(SceneType::Home); };
                          page->SetOrderInLayer(DialogSortingOrder);
                          OpenOnMain(page);
                        });
}

// The page comes through a callback. Its action and sorting order are set before it is opened on
// the main parent, so the button works from the moment the player sees it.
void ServerAccessManager::OpenMessageDialog(const MessageData& message, std::function<void()> callback) {
  WindowPopupPage::Open(message, WindowPopupPage::Ok, [callback](engine::Ref<WindowPopupPage> page) {
    if (page == nullptr) return;
    ResetCovers();
    page->OnDecideAction = callback;
    page->SetOrderInLayer(DialogSortingOrder);
    OpenOnMain(page);
  });
}

void ServerAccessManager::OpenMaintenanceDialog(const MessageData& message, std::function<void()> onOk) {
  WindowMaintenancePopup::Open(message, [onOk](engine::Ref<WindowMaintenancePopup> page) {
    if (page == nullptr) return;
    ResetCovers();
    page->OnOkAction = onOk;
    page->SetOrderInLayer(DialogSortingOrder);
    OpenOnMain(page);
  });
}

void ServerAccessManager::OpenErrorDialog(const MessageData& message, std::function<void()> onRetry,
                                          std::function<void()> onGoToTitle) {
  // Each action that is given adds its button's flag. Without onRetry the layout holds GoToTitle
  // alone.
  int layout = WindowConnectionErrorPopupPage::None;
  if (onRetry) layout |= WindowConnectionErrorPopupPage::Retry;
  if (onGoToTitle) layout |= WindowConnectionErrorPopupPage::GoToTitle;
  WindowConnectionErrorPopupPage::Open(message, layout,
                                       [onRetry, onGoToTitle](engine::Ref<WindowConnectionErrorPopupPage> page) {
                                         if (page == nullptr) return;
                                         ResetCovers();
                                         page->OnRetry = onRetry;
                                         page->OnGoToTitle = onGoToTitle;
                                         page->SetOrderInLayer(DialogSortingOrder);
                                         OpenOnMain(page);
                                       });
}

// Gives the task a new cancellation source for each attempt. The old registration is removed
// first, so the manager's destruction cancels only the current source.
engine::CancellationToken ServerAccessManager::Token(RequestTask& task) {
  task.CancelWithManager.Dispose();
  task.Cancel = engine::CancellationTokenSource();
  // The callback holds a copy of the source and not the task, so the registration does not depend
  // on the task's lifetime.
  engine::CancellationTokenSource cancel = task.Cancel;
  task.CancelWithManager = GetCancellationTokenOnDestroy().Register([cancel]() mutable { cancel.Cancel(); });
  return task.Cancel.Token();
}

// Releases the lasting reference to the version dialog's action. An OK pressed afterwards fails to
// lock it and no longer reaches the destroyed manager.
void ServerAccessManager::ActDestroy() { m_versionDialogAction.reset(); }
