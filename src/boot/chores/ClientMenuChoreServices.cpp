/*
 * Connects the menu chores to the server, the dialogs and their neighbour services. The
 * MenuChoreServices lookups return the bound implementation or an Unbound stand-by.
 * ClientMenuChoreServer turns each call into a sender that QueueServerRequest runs, with Request
 * passing on the typed result and Plain only waiting for the end; the kill event call goes to the
 * manager directly. Chores wait on these routines and callbacks, so most paths report an end even
 * when nothing was sent.
 */
#include <exception>
#include <utility>

#include "boot/ServerRequestWait.h"
#include "boot/ServiceLookup.h"
#include "boot/chores/MenuChoreServices.h"
#include "boot/title/pages/OtherOptionPage.h"
#include "boot/title/pages/cWindowTitle.h"
#include "engine/core/Debug.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "server/access/ServerAccessManager.h"
#include "server/records/client/GachaResponseData.h"
#include "ui/dialogs/WindowMessagePopupManager.h"
#include "ui/pages/WindowPageManager.h"

namespace {

using M = ServerAccessManager;
using OnBase = M::OnBase;
using OnError = M::ErrorCallback;

// Goes in front of the log lines about a missing manager or a refused request.
constexpr const char* kWho = "menu chore";

// Runs one request and hands its typed answer (none on failure) to `answer`.
template <class T>
engine::Routine Request(ServerRequestSender send, std::function<void(bool, std::shared_ptr<T>)> answer) {
  // Shared with the request callbacks, which fill it in while this routine waits.
  auto outcome = std::make_shared<ServerRequestOutcome>();
  {
    // The inner block ends the local routine's life before the answer callback runs.
    engine::Routine queued = QueueServerRequest(std::move(send), outcome, kWho);
    co_yield std::move(queued);
  }
  // Called on failure too, with false and a null answer. The cast also gives null when the holder
  // is of another type, even though `ok` is true, so callbacks that read the answer have to check
  // the pointer as well.
  if (answer) answer(outcome->ok, std::dynamic_pointer_cast<T>(outcome->holder));
}

// For requests whose result the caller doesn't get here: success and failure look the same from
// outside, and the routine just ends.
engine::Routine Plain(ServerRequestSender send) {
  auto outcome = std::make_shared<ServerRequestOutcome>();
  engine::Routine queued = QueueServerRequest(std::move(send), outcome, kWho);
  co_yield std::move(queued);
}

// Wraps the untyped success callback in the typed form some manager calls take. The answer is
// passed on as its base class, and Request casts it back to T afterwards.
template <class T>
M::OnSuccessOf<T> Typed(OnBase ok) {
  return [ok](std::shared_ptr<T> answer) { ok(std::move(answer)); };
}

// What the lookups answer with nothing bound: every call ends at once, unsuccessful, so that a
// chore waiting on it still reaches its end.
class UnboundServer : public IMenuChoreServer {
 public:
  // Answers with an empty list, which a chore reads as no payments to finish, the same result as a
  // failed request in the client version.
  engine::Routine GetIncompletePayments(std::function<void(std::vector<ServerData::PaymentData>)> onAnswer) override {
    if (onAnswer) onAnswer({});
    co_return;
  }
  // Reports false, so a payment is never taken as finished when no server was asked.
  engine::Routine FinishPayment(std::string, std::function<void(bool)> done) override {
    if (done) done(false);
    co_return;
  }
  engine::Routine FinishPaymentGacha(std::string, std::function<void(bool)> done) override {
    if (done) done(false);
    co_return;
  }
  engine::Routine GetMissions(int) override { co_return; }
  engine::Routine GetPlayer() override { co_return; }
  // The callback is left alone because it stands for success; the client version doesn't call it
  // on failure either.
  engine::Routine UpdateLoginBonus(std::function<void(std::vector<ServerData::LoginBonusStatus>)>) override { co_return; }
  engine::Routine GetFlagList() override { co_return; }
  void ReceiveEveryoneKillEventData(std::string, int,
                                    std::function<void(std::shared_ptr<ServerData::SubdueRaidResponseData>)>,
                                    std::function<void()> onFailure) override {
    // Reports before the call returns, so a caller must have its own state ready before it calls.
    if (onFailure) onFailure();
  }
};

class UnboundDialogs : public IMenuChoreDialogs {
 public:
  // Acts as if the popup had opened and been confirmed at once, in that order, so a chore that
  // waits for the OK goes on.
  void OpenOkPopup(int, eMessage, cMessageExpand::Args, std::function<void()> onOk,
                   std::function<void()> onOpened) override {
    if (onOpened) onOpened();
    if (onOk) onOk();
  }
  void OpenOptionPage() override {}
};

class UnboundNeighbours : public IMenuChoreNeighbours {
 public:
  // Nothing can be fetched, so the error callback is the one that fires, and it does so before the
  // call returns.
  void UpdateNews(std::function<void()>, std::function<void()> onError) override {
    if (onError) onError();
  }
  void UpdateBanners(std::function<void()>, std::function<void()> onError) override {
    if (onError) onError();
  }
  std::vector<MenuNewsEntry> GetNewsDataList() override { return {}; }
  std::vector<MenuBanner> GetTermBannerDataList() override { return {}; }
  void SetLogNews(const std::vector<MenuNewsEntry>&) override {}
  void CreateNewsPage(std::function<void(std::shared_ptr<IMenuNewsPage>)>, std::function<void()> onNotCreated) override {
    if (onNotCreated) onNotCreated();
  }
  void OpenPresentPage(std::function<void(int)>) override {}
  void LoadBattleLogInfos(std::function<void(std::vector<MenuBattleLogInfo>, std::vector<MenuBattleLogInfo>)>) override {}
  void OpenBattleLogPage(std::vector<MenuBattleLogInfo>, std::vector<MenuBattleLogInfo>,
                         std::optional<std::string>) override {}
  // With false, no login bonus request is called for while nothing is bound.
  bool ShouldLoginBonusApi() override { return false; }
  void ClearTodayAcceptedLoginBonusSheetIds() override {}
  void ClearLoginBonusCache() override {}
  std::vector<int> GetIsInTermEventLoginBonusIds() override { return {}; }
  void SetLoginBonusStamp(const ServerData::LoginBonusStatus&) override {}
  void AddTodayAcceptedLoginBonusSheetIds(const std::vector<int>&) override {}
  // There are no pages to show, so the step counts as finished straight away.
  void ShowLoginBonusPages(std::vector<ServerData::LoginBonusStatus>, std::function<void()> callback) override {
    if (callback) callback();
  }
};

class UnboundKillEvent : public IMenuChoreKillEvent {
 public:
  void SetupEveryonesKillSession(int, std::shared_ptr<ServerData::SubdueRaidResponseData>) override {}
  std::vector<EveryonesKillReceiveReward> GetNewReward() override { return {}; }
  // Created comes before closed, as with a popup that was really shown; a caller that prepares
  // something in the first callback and clears it in the second relies on this order.
  void OpenRewardPopup(const std::vector<EveryonesKillReceiveReward>&, eMessage, int, std::function<void()> onCreated,
                       std::function<void()> onClosed) override {
    if (onCreated) onCreated();
    if (onClosed) onClosed();
  }
};

}  // namespace

// The locator is asked on each call, so a service bound later takes over from the stand-by at the
// next lookup. A reference kept from an earlier call would still lead to the stand-by.
IMenuChoreServer& MenuChoreServices::Server() { return LookupOrUnbound<IMenuChoreServer, UnboundServer>(); }
IMenuChoreDialogs& MenuChoreServices::Dialogs() { return LookupOrUnbound<IMenuChoreDialogs, UnboundDialogs>(); }
IMenuChoreNeighbours& MenuChoreServices::Neighbours() { return LookupOrUnbound<IMenuChoreNeighbours, UnboundNeighbours>(); }
IMenuChoreKillEvent& MenuChoreServices::KillEvent() { return LookupOrUnbound<IMenuChoreKillEvent, UnboundKillEvent>(); }

engine::Routine ClientMenuChoreServer::GetIncompletePayments(
    std::function<void(std::vector<ServerData::PaymentData>)> onAnswer) {
  // The callback gets a list on success and on failure alike; the success flag is ignored, so a
  // failed request can't be told from one with nothing to finish.
  return Request<ServerData::GetIncompletePaymentResponse>(
      [](M& m, OnBase ok, OnError err) {
        return m.GetIncompletePayments(Typed<ServerData::GetIncompletePaymentResponse>(ok), err);
      },
      [onAnswer](bool, std::shared_ptr<ServerData::GetIncompletePaymentResponse> answer) {
        if (!onAnswer) return;
        // No answer, or one without a list, counts as nothing to finish.
        if (answer == nullptr || !answer->incompletePayments) {
          onAnswer({});
        } else {
          onAnswer(*answer->incompletePayments);
        }
      });
}

engine::Routine ClientMenuChoreServer::FinishPayment(std::string paymentId, std::function<void(bool)> done) {
  // This manager call takes the untyped success callback, so `ok` goes in without the Typed
  // wrapper.
  return Request<ServerData::ResponseDataBase>(
      [paymentId](M& m, OnBase ok, OnError err) { return m.FinishPayment(paymentId, true, ok, err); },
      [done](bool ok, std::shared_ptr<ServerData::ResponseDataBase>) {
        if (done) done(ok);
      });
}

engine::Routine ClientMenuChoreServer::FinishPaymentGacha(std::string paymentId, std::function<void(bool)> done) {
  return Request<ServerData::ResponseDataBase>(
      [paymentId](M& m, OnBase ok, OnError err) {
        // The manager answers with gacha draw data, but Request is asked for the base type because
        // only the success flag is passed on; the draw result itself goes no further here.
        return m.FinishPaymentGacha(paymentId, Typed<ServerData::DrawGachaResponseData>(ok), err, true);
      },
      [done](bool ok, std::shared_ptr<ServerData::ResponseDataBase>) {
        if (done) done(ok);
      });
}

engine::Routine ClientMenuChoreServer::GetMissions(int categoryId) {
  // The id is captured by value, since the sender may run after this function has returned.
  return Plain([categoryId](M& m, OnBase ok, OnError err) {
    return m.GetMissions(categoryId, Typed<ServerData::GetMissionsResponseData>(ok), err);
  });
}

engine::Routine ClientMenuChoreServer::GetPlayer() {
  return Plain([](M& m, OnBase ok, OnError err) { return m.GetPlayer(ok, err); });
}

engine::Routine ClientMenuChoreServer::UpdateLoginBonus(
    std::function<void(std::vector<ServerData::LoginBonusStatus>)> onSuccess) {
  return Request<ServerData::UpdateLoginBonusResponseData>(
      [](M& m, OnBase ok, OnError err) {
        return m.UpdateLoginBonus(Typed<ServerData::UpdateLoginBonusResponseData>(ok), err);
      },
      [onSuccess](bool ok, std::shared_ptr<ServerData::UpdateLoginBonusResponseData> answer) {
        // A failed request stays silent: the routine ends without calling onSuccess, so a waiting
        // chore must go by the routine's end and not by the callback.
        if (!ok || !onSuccess) return;
        // A success without sheets still calls back, with an empty list. The caller can thus tell
        // "no sheets" from "failed", which brings no call.
        onSuccess(answer != nullptr && answer->sheets ? *answer->sheets : std::vector<ServerData::LoginBonusStatus>{});
      });
}

engine::Routine ClientMenuChoreServer::GetFlagList() {
  return Plain([](M& m, OnBase ok, OnError err) { return m.GetFlagList(ok, err); });
}

// Not a routine: it returns once the request is handed over, and the result comes through one of
// the two callbacks.
void ClientMenuChoreServer::ReceiveEveryoneKillEventData(
    std::string scene, int eventId, std::function<void(std::shared_ptr<ServerData::SubdueRaidResponseData>)> onSuccess,
    std::function<void()> onFailure) {
  engine::Ref<ServerAccessManager> manager = ServerAccessManager::Instance();
  if (manager == nullptr) {
    engine::Debug::LogError(std::string(kWho) + ": no server access manager; the event progress is not confirmed");
    if (onFailure) onFailure();
    return;
  }
  M::Handle task = manager->ReceiveEveryoneKillEventData(
      scene, eventId,
      [onSuccess](std::shared_ptr<ServerData::SubdueRaidResponseData> answer) {
        if (onSuccess) onSuccess(std::move(answer));
      },
      [onFailure](std::exception_ptr) {
        if (onFailure) onFailure();
      });
  // An empty handle means that the manager did not take the request, so the failure is reported
  // from here.
  if (!task.has_value() && onFailure) onFailure();
}

void ClientMenuChoreDialogs::OpenOkPopup(int sortingOrder, eMessage message, cMessageExpand::Args args,
                                         std::function<void()> onOk, std::function<void()> onOpened) {
  // The caller's callbacks are wrapped because either may be empty, and calling an empty
  // std::function throws. The opened popup is not handed on; onOpened only learns that it exists.
  WindowMessagePopupManager::OpenSimpleOK(
      sortingOrder, cMessageExpand::GetMessage(message, std::move(args)),
      [onOk] {
        if (onOk) onOk();
      },
      [onOpened](engine::Ref<WindowMessagePopup>) {
        if (onOpened) onOpened();
      });
}

void ClientMenuChoreDialogs::OpenOptionPage() {
  // The page is created asynchronously, so this function can return before the page is there, and
  // the caller gets no notice of its opening.
  WindowPageManager::CreateWindowAsync<OtherOptionPage>(
      pav::ui::title::cWindowTitle::OptionPagePath,
      [](engine::Ref<OtherOptionPage> page) {
        // Set up before it is handed to the manager, so the page is already configured when it
        // opens.
        page->Setup(false);
        // Looked up when the page arrives, not when it was requested, because the manager may have
        // gone in between; the page is then left unopened.
        if (engine::Ref<WindowPageManager> manager = WindowPageManager::Instance()) {
          manager->OpenPage(page, WindowPageManager::Adjunct::PanelBack, WindowPageManager::ParentType::Main);
        }
      },
      CanvasCoverManager::Type::None, true);
}

// The fallback for an implementation that doesn't override this. It ends through onError, so a
// chore waiting for the banners goes on without them.
void IMenuChoreNeighbours::UpdateBanners(std::function<void()>, std::function<void()> onError) {
  engine::Debug::LogError("menu chores: the bound neighbours bring no banner source");
  if (onError) onError();
}

// There is no failure callback to call here, so the log entry is the only sign that no page
// opened; the callback passed in is not run.
void IMenuChoreNeighbours::OpenPresentPage(std::function<void(int)>) {
  engine::Debug::LogError("menu chores: the bound neighbours bring no present box");
}
