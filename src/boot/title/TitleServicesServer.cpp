/*
 * Carries out the title flow's service calls on the running managers. Most network calls become a
 * Sender that is queued, and a shared Outcome tells the waiting coroutine how it ended; the
 * platform login, the special favours and the home preferences go straight to a manager or the
 * account mirror. After a successful player initialisation or queued data answer, RefreshAccount
 * copies the mirror's state into m_account, which the title reads through Account. Load steps are
 * dispatched by name, steps added from outside first. ActiveStampIds filters by the active gachas
 * that the gacha-list answer stores, so it belongs after that request.
 */
#include "boot/title/TitleServicesServer.h"

#include "boot/ServerRequestWait.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <utility>

#include "account/mirror/UserData.h"
#include "account/possessions/EquipmentManager.h"
#include "account/possessions/cWalletManager.h"
#include "account/units/GameDataFactory.h"
#include "account/units/talents/AbilityDataBase.h"
#include "boot/title/TitleAccountSyncTarget.h"
#include "engine/core/Debug.h"
#include "foundation/core/ServiceLocator.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/save/cSaveUtl.h"
#include "foundation/sound/SoundManager.h"
#include "masterdata/DataBaseManager.h"
#include "masterdata/ExtraDefineManager.h"
#include "masterdata/cUserStatusTableData.h"
#include "masterdata/event/EndlessChallengeBuffDataBase.h"
#include "masterdata/event/EventDataBase.h"
#include "masterdata/event/training/SubSkillPrizeTableDataBase.h"
#include "masterdata/event/training/UniqueWeaponDataBase.h"
#include "masterdata/gacha/GachaDataBase.h"
#include "masterdata/quest/QuestDataBase.h"
#include "masterdata/tables/MasterDataLookupLoader.h"
#include "masterdata/tables/TermDataBase.h"
#include "server/access/ServerAccessManager.h"
#include "server/access/services/StartupRequestServices.h"
#include "server/access/sync/UserDataSyncTarget.h"
#include "server/records/client/GachaResponseData.h"
#include "ui/dialogs/WindowPlayerRankupPage.h"
#include "ui/loading/TipsLoadingImageDataBase.h"

namespace {

using Outcome = ServerRequestOutcome;
using Handle = ServerAccessManager::Handle;
using OnBase = ServerAccessManager::OnBase;
using OnError = ServerAccessManager::ErrorCallback;
using Sender = ServerRequestSender;

// The caller keeps its own pointer to the outcome and reads it once the returned routine has
// ended; the routine itself carries no result.
engine::Routine Queue(Sender send, std::shared_ptr<Outcome> outcome) {
  return QueueServerRequest(std::move(send), std::move(outcome), "title");
}

// The user-data requests that have a typed method or a request service, by the load's request name.
Sender SenderFor(const UserDataRequest& request) {
  using M = ServerAccessManager;
  // The name is only compared while this function runs, so a reference is enough. The values below
  // are copies because the lambdas capture them and run after the request may be gone.
  const std::string& name = request.Name;
  const std::string token = request.Token;
  const int category = request.Category;
  const int perView = request.PageSize;
  const std::vector<int> ids = request.Ids;
  if (name == "GetPlayer") return [](M& m, OnBase ok, OnError err) { return m.GetPlayer(ok, err); };
  if (name == "GetUnits")
    return [](M& m, OnBase ok, OnError err) {
      // The typed answer is passed on as its base class, which lets one Outcome hold any response.
      // Code that needs the concrete type again, such as NextPageToken, has to cast it back.
      return m.GetUnits([ok](std::shared_ptr<ServerData::GetUnitsResponseData> r) { ok(r); }, err);
    };
  if (name == "GetBoms") return [](M& m, OnBase ok, OnError err) { return m.GetBoms(ok, err); };
  if (name == "GetDeck") return [](M& m, OnBase ok, OnError err) { return m.GetTeams(ok, err); };
  if (name == "GetWallets")
    return [](M& m, OnBase ok, OnError err) {
      return m.GetWallets([ok](std::shared_ptr<ServerData::GetWalletsResponseData> r) { ok(r); }, err);
    };
  if (name == "GetItems") return [](M& m, OnBase ok, OnError err) { return m.GetItems(ok, err); };
  // Follow-up pages send the token alone; the page size and category of the first request are not
  // repeated.
  if (name == "GetItemsByToken") return [token](M& m, OnBase ok, OnError err) { return m.GetItemsByToken(token, ok, err); };
  if (name == "GetStories") return [category](M& m, OnBase ok, OnError err) { return m.GetStories(category, ok, err); };
  if (name == "GetStoriesByToken")
    return [token](M& m, OnBase ok, OnError err) { return m.GetStoriesByToken(token, ok, err); };
  if (name == "GetQuests")
    return [perView](M& m, OnBase ok, OnError err) {
      // The page size goes in as the third argument. The answer keeps its own type behind the base
      // pointer, and NextPageToken depends on that to find the quest list's differently named
      // token.
      return m.GetQuests(
          0, 0, perView, [ok](std::shared_ptr<ServerData::GetQuestsResponseData> r) { ok(r); }, err);
    };
  if (name == "GetQuestsByToken")
    return [token](M& m, OnBase ok, OnError err) {
      return m.GetQuestsByToken(
          token, [ok](std::shared_ptr<ServerData::GetQuestsResponseData> r) { ok(r); }, err);
    };
  if (name == "GetZuvNickname") return [](M& m, OnBase ok, OnError err) { return m.GetZuvNickname(ok, err); };
  if (name == "GetLendUnits") return [](M& m, OnBase ok, OnError err) { return m.GetLendUnits(ok, err); };
  if (name == "SyncSkinAll")
    return [](M& m, OnBase ok, OnError err) {
      return m.GetSkinAll([ok](std::shared_ptr<ServerData::GetSkinAllResponseData> r) { ok(r); }, err);
    };
  // The counter and period lists, each a first page and follow-ups by token.
  if (name == "GetShopPurchasedCount") return [](M& m, OnBase ok, OnError err) { return m.GetShopPurchasedCount(ok, err); };
  if (name == "GetShopPurchasedCountByToken")
    return [token](M& m, OnBase ok, OnError err) { return m.GetShopPurchasedCountByToken(token, ok, err); };
  if (name == "GetShopSpecialFavorState")
    return [](M& m, OnBase ok, OnError err) { return m.GetShopSpecialFavorState(ok, err); };
  if (name == "GetShopSpecialFavorStateByToken")
    return [token](M& m, OnBase ok, OnError err) { return m.GetShopSpecialFavorStateByToken(token, ok, err); };
  if (name == "GetGachaState")
    return [perView](M& m, OnBase ok, OnError err) {
      return m.GetGachaState(std::vector<std::string>{"gacha"}, perView, ok, err);
    };
  if (name == "GetGachaStateByToken")
    return [token](M& m, OnBase ok, OnError err) { return m.GetGachaStateByToken(token, ok, err); };
  if (name == "GetShopPeriod") return [](M& m, OnBase ok, OnError err) { return m.GetShopPeriod(ok, err); };
  if (name == "GetShopPeriodByToken")
    return [token](M& m, OnBase ok, OnError err) { return m.GetShopPeriodByToken(token, ok, err); };
  if (name == "ServerAccessGetZuvPremiumBenefits")
    return [](M& m, OnBase ok, OnError err) {
      return m.GetZuvPremiumBenefits(
          [ok](std::shared_ptr<ServerData::GetZuvPremiumBenefitsResponseResponseData> r) { ok(r); }, err);
    };
  if (name == "GetPrefs") return [](M& m, OnBase ok, OnError err) { return m.GetPrefs(ok, err); };
  if (name == "GachaDataBase.ServerGetGachaData")
    return [](M& m, OnBase ok, OnError err) {
      return m.GetGachaList(
          [ok](std::shared_ptr<ServerData::GetGachaListResponseData> r) {
            // Stored before ok is called, so the active gachas are in place when the waiting
            // routine sees the outcome. An answer without ids sets an empty list, while a null
            // answer leaves the former list alone.
            if (r != nullptr) GachaDataBase::Instance()->SetActiveGacha(r->gachaIds.value_or(std::vector<std::string>{}));
            ok(r);
          },
          err);
    };
  if (name == "GetGachaStampRecordList")
    return [ids](M& m, OnBase ok, OnError err) {
      return m.GetGachaStampRecordList(
          ids, [ok](std::shared_ptr<ServerData::GetGachaStampRecordListResponseData> r) { ok(r); }, err);
    };
  // The typed method asks for its own page size of 25.
  if (name == "GetFollowFriends") return [](M& m, OnBase ok, OnError err) { return m.GetFollowFriends(ok, err); };
  if (name == "GetFollowFriendsByToken")
    return [token](M& m, OnBase ok, OnError err) { return m.GetFollowFriendsByToken(token, ok, err); };
  // An empty Sender marks a name with no entry here; SendUserDataRequest tests for it and answers
  // that nothing arrived. A new request name in the load needs its own line above.
  return nullptr;
}

// The next page's token: the quest list's answer names it seqToken, every other list's answer
// sequenceToken.
std::string NextPageToken(const ServerData::ResponseDataBase& holder) {
  // The quest answer has to be tested first, since reading the base field for it would miss its
  // token and end the paging after the first page.
  if (const auto* quests = dynamic_cast<const ServerData::GetQuestsResponseData*>(&holder)) {
    return quests->seqToken.value_or("");
  }
  // A missing token becomes an empty text, the same value a request for a first page carries, so
  // an empty result means there is no page to follow.
  return holder.sequenceToken.value_or("");
}

// The master-data steps whose lookups run inside a group call at the group's first step.
bool CoveredByGroup(const std::string& step) {
  // A name listed here passes through RunInitStep without loading anything and without an error
  // line. List a step only when one of the MasterDataLookupLoader calls really loads it; otherwise
  // its data would be absent with no trace in the log.
  static const std::vector<std::string> covered = {
      "ShopDataBase.Init",
      "PaymentDataRepository.Init",
      "GalleryDataBase.Init",
      "MovieLinkDataBase.Init",
      "AnnounceImageDataBase.Init",
      "TutorialDataBase.Init",
      "EveryonesKillEventDataBase.Init",
      "SugorokuDataBase.Init",
      "BonusPassDataBase.Init",
  };
  return std::find(covered.begin(), covered.end(), step) != covered.end();
}

}  // namespace

TitleServicesServer::TitleServicesServer() = default;

void TitleServicesServer::Record(const std::string& call) {
  // The observer runs before the call is appended, so inside OnCall the list does not yet contain
  // the call being reported.
  if (OnCall) OnCall(call);
  Calls.push_back(call);
}

engine::Routine TitleServicesServer::PlatformLogin(std::function<void(bool success)> done) {
  Record("PlatformLogin");
  bool ok = false;
  // A missing manager still leads to the done call at the end, with false, so the title is not
  // left waiting.
  engine::Ref<ServerAccessManager> manager = ServerAccessManager::Instance();
  if (manager == nullptr) {
    engine::Debug::LogError("title: no server access manager; the platform login fails");
  } else {
    // Shared with both callbacks, so an answer that comes after this routine has ended or been
    // dropped still writes to live memory.
    auto outcome = std::make_shared<Outcome>();
    auto task = manager->ZuvLogin(
        [outcome](std::shared_ptr<ServerData::ResponseDataBase>) {
          outcome->ok = true;
          outcome->ended = true;
        },
        [outcome](std::exception_ptr) { outcome->ended = true; });
    // With no task there is nothing to wait for. The loop yields a frame at a time and stops on a
    // callback or on the task's completion, so a task that completes without calling back cannot
    // hold the login up.
    if (task.has_value()) {
      while (!outcome->ended && !task->IsCompleted()) co_yield nullptr;
    }
    // False unless the success callback has run: an error, a missing task and a task that ended
    // silently all count as a failed login.
    ok = outcome->ok;
  }
  if (done) done(ok);
}

engine::Routine TitleServicesServer::InitializePlayer(std::function<void(bool ok)> done) {
  Record("InitializePlayer");
  auto outcome = std::make_shared<Outcome>();
  {
    // Both callbacks only fill the outcome; the routine resumes after the queued request has
    // ended, and the code below then reads the result.
    engine::Routine pending =
        Queue([](ServerAccessManager& m, OnBase ok, OnError err) { return m.InitializePlayer(ok, err); }, outcome);
    co_yield std::move(pending);
  }
  if (outcome->ok) {
    // The player read fills the rest; the title needs the metadata now for the name check.
    m_account.HasMetaData = true;
    // Runs before done, so the callback already finds the refreshed account. It can set
    // HasMetaData but does not clear it, so the flag set above holds even while the mirror has no
    // metadata.
    RefreshAccount();
  }
  if (done) done(outcome->ok);
}

void TitleServicesServer::AddInitStep(const std::string& step, std::function<void()> load) {
  // Adding a step a second time replaces the earlier function.
  m_addedSteps[step] = std::move(load);
}

engine::Routine TitleServicesServer::RunInitStep(const std::string& step) {
  Record(step);
  // Checked before the built-in steps, so an added step replaces a built-in one of the same name.
  // Adding "QuestDataBase.Init" with an empty function, for example, turns that step into a no-op.
  if (const auto added = m_addedSteps.find(step); added != m_addedSteps.end()) {
    if (added->second) added->second();
  } else if (step == "DataBaseManager.Preload") {
    engine::Ref<pav::database::DataBaseManager> tables = pav::database::DataBaseManager::Instance();
    // The interface gives a step no way to report failure. The log line is the only sign, and the
    // caller sees the step end like any other.
    if (tables == nullptr) {
      engine::Debug::LogError("title: no table manager; the master data is not loaded");
      co_return;
    }
    // Yielding the preload keeps this step open until the tables are loaded. Later steps build
    // lookups from master data, so starting it without waiting would let them run too early.
    co_yield tables->Preload();
  } else if (step == "GameDataFactory.Init") {
    GameDataFactory::Instance()->Init();
  } else if (step == "cWalletManager.Init") {
    engine::Ref<cWalletManager> wallets = cWalletManager::Instance();
    if (wallets == nullptr) {
      engine::Debug::LogError("title: no wallet manager; wallets and items are not kept");
    } else {
      wallets->Init();
    }
  } else if (step == "HelpWindowDataBase.Init") {
    // One step name starts a whole group of lookups. Steps of the group that come later in the
    // load are recognised by CoveredByGroup and do nothing more.
    MasterDataLookupLoader::InitBeforeUserData();
  } else if (step == "AbilityDataBase.Init") {
    AbilityDataBase::Instance()->Init();
  } else if (step == "QuestDataBase.Init") {
    QuestDataBase::Instance()->Init();
  } else if (step == "TermDataBase.Init") {
    TermDataBase::Instance()->Init();
  } else if (step == "EventDataBase.Init") {
    EventDataBase::Instance()->Init();
  } else if (step == "cUserStatusTableData.LoadUserStatusJsonData") {
    engine::Ref<cUserStatusTableData> caps = cUserStatusTableData::Instance();
    if (caps == nullptr) {
      engine::Debug::LogError("title: no player-rank cap table holder; the caps stay unknown");
      co_return;
    }
    co_yield caps->LoadUserStatusJsonData();
  } else if (step == "BingoDataBase.Init") {
    // The second group call, made under the name of its first step. Moving this step within the
    // load moves the whole group with it.
    MasterDataLookupLoader::InitAfterGachaLoad();
  } else if (step == "UserData.Init") {
    UserData::Instance()->Init();
  } else if (step == "EquipmentManager.Init") {
    EquipmentManager::Instance()->Init();
  } else if (step == "ExtraDefineManager.Init") {
    ExtraDefineManager::Instance()->Init();
  } else if (step == "EndlessChallengeBuffDataBase.Init") {
    EndlessChallengeBuffDataBase::Instance()->Init();
  } else if (step == "SubSkillPrizeTableDataBase.Init") {
    SubSkillPrizeTableDataBase::Instance()->Init();
  } else if (step == "TipsLoadingImageDataBase.Init") {
    TipsLoadingImageDataBase::Instance()->Init();
  } else if (step == "UniqueWeaponDataBase.Init") {
    UniqueWeaponDataBase::Instance()->Init();
  } else if (step == "GachaDataBase.LoadGachaData") {
    // Waited for, unlike the plain Init calls around it, because the load may take several frames.
    co_yield GachaDataBase::Instance()->LoadGachaData();
  } else if (step == "GeneralResourceLoader.Init") {
    // The loader keeps nothing to set up at this point of the load.
  } else if (step == "SoundManager.SetupBase") {
    engine::Ref<SoundManager> sound = SoundManager::Instance();
    if (sound == nullptr) {
      engine::Debug::LogError("title: no sound manager; its pools and music table are not set up");
      co_return;
    }
    engine::Routine setup = sound->SetupBase();
    co_yield std::move(setup);
  } else if (step == "WindowPlayerRankupPage.UpdateRank") {
    WindowPlayerRankupPage::UpdateRank(nullptr, WindowPageController::ParentType::Main, 0);
  } else if (!CoveredByGroup(step)) {
    // A misspelt step name ends up here: the load goes on without that step's data.
    engine::Debug::LogError("title: unknown load step " + step + "; skipped");
  }
}

engine::Routine TitleServicesServer::SendUserDataRequest(UserDataRequest request,
                                                         std::function<void(const UserDataAnswer&)> done) {
  // Handled apart because the mirror sends this request itself and returns no response object. The
  // answer therefore has no follow-up token, and the account is not refreshed on this path.
  if (request.Name == "ServerAccessTryGetShopSpecialFavors") {
    // The mirror's own service reads the list and keeps it in the shop state.
    Record(request.Name);
    // The mirror reports failure through a callback, so the flag is shared with it rather than
    // kept as a local that the callback could outlive.
    auto failed = std::make_shared<bool>(false);
    const std::shared_ptr<UserData>& user = UserData::Instance();
    if (user == nullptr) {
      engine::Debug::LogError("title: no account mirror; the special favours are not read");
      *failed = true;
    } else {
      engine::Routine pending = user->ServerAccessTryGetShopSpecialFavors(false, [failed] { *failed = true; });
      co_yield std::move(pending);
    }
    UserDataAnswer answer;
    // Success is inferred from the failure callback not having run by the time the routine ended.
    answer.Arrived = !*failed;
    if (done) done(answer);
    co_return;
  }
  // Chosen before anything is recorded or queued, so an unknown name costs no request. On each
  // path that runs to its end, done is called once.
  Sender send = SenderFor(request);
  if (!send) {
    // A load list naming a request this client cannot send is a fault: it gets no answer.
    engine::Debug::LogError("title: no request is known for " + request.Name);
    Record(request.Name);
    if (done) done(UserDataAnswer{});
    co_return;
  }
  // Only values that are set are added, in a fixed order. "GetStories" with category 3 and page
  // size 50 is recorded as "GetStories category 3 50"; "GetItemsByToken" with token "abc" as
  // "GetItemsByToken abc".
  std::string call = request.Name;
  if (request.Category != 0) call += " category " + std::to_string(request.Category);
  if (request.PageSize != 0) call += " " + std::to_string(request.PageSize);
  if (!request.Token.empty()) call += " " + request.Token;
  for (int id : request.Ids) call += " " + std::to_string(id);
  Record(call);
  auto outcome = std::make_shared<Outcome>();
  // The local outcome pointer is kept alongside the one given to the queue, as it is read after
  // the wait.
  co_yield Queue(std::move(send), outcome);
  UserDataAnswer answer;
  answer.Arrived = outcome->ok;
  // A failed request may leave no holder; the token then stays empty and no further page is asked
  // for.
  if (outcome->holder != nullptr) answer.SequenceToken = NextPageToken(*outcome->holder);
  // Comes before done, so a callback that reads Account sees what this answer brought.
  if (outcome->ok) RefreshAccount();
  if (done) done(answer);
}

void TitleServicesServer::RefreshAccount() {
  // Needed only for the wallets at the end, which are taken from the sync target and not from the
  // mirror.
  std::shared_ptr<IAccountSyncTarget> target = ServiceLocator::Find<IAccountSyncTarget>();
  // Without a mirror the account fields keep their former values, and the wallets below are still
  // updated.
  if (const std::shared_ptr<UserData>& user = UserData::Instance(); user != nullptr) {
    if (user->MetaData != nullptr) {
      m_account.HasMetaData = true;
      m_account.TutorialProgress = user->MetaData->TutorialProgress;
      // An absent nickname keeps the former one. A present one is copied even when it is empty,
      // unlike the name and bio below.
      if (user->MetaData->Nickname) m_account.Nickname = *user->MetaData->Nickname;
    }
    const std::vector<std::shared_ptr<UnitBasisData>> units = user->GetAllPossUnitData();
    m_account.UnitCount = static_cast<int>(units.size());
    // A stopgap favourite: the first owned unit's card, used while none is known. With first card
    // 101 and a preference of 205 the result is 205, set further down; with a preference of 0 it
    // stays 101, and later refreshes keep it.
    if (!units.empty() && m_account.FavoriteUnitCardId == 0 && units.front() != nullptr)
      m_account.FavoriteUnitCardId = units.front()->GetOriginCloneData().cardId;
    m_account.DeckCount = static_cast<int>(user->GetFormationData().GetAllDeckData().size());
    // Texts the player already set are kept, so the title does not set them again.
    if (user->MetaData != nullptr && user->MetaData->PlayerText) {
      if (!user->MetaData->PlayerText->Name.empty()) m_account.Name = user->MetaData->PlayerText->Name;
      if (!user->MetaData->PlayerText->Bio.empty()) m_account.Bio = user->MetaData->PlayerText->Bio;
    }
    // An empty card list is treated like a missing one, so it does not wipe cards already known.
    if (std::optional<std::vector<int>> cards = user->HomePrefs.MyPageUnitCardIds(); cards && !cards->empty())
      m_account.MyPageUnitCardIds = *cards;
    if (const int favorite = user->HomePrefs.FavoriteUnitCardId(); favorite != 0) m_account.FavoriteUnitCardId = favorite;
  }
  // The cast succeeds only for the title's own sync target; with another one bound, or none, the
  // wallet list stays as it was.
  if (auto title = std::dynamic_pointer_cast<TitleAccountSyncTarget>(target); title != nullptr)
    m_account.Wallets = title->Wallets();
}

void TitleServicesServer::UpdateHomePrefs(const std::vector<int>& myPageUnitCardIds, int version) {
  std::string call = "UpdatePrefs";
  for (int id : myPageUnitCardIds) call += " " + std::to_string(id);
  // Cards 11 and 12 with version 2 are recorded as "UpdatePrefs 11 12 ver 2". This happens before
  // the checks below, so the entry does not prove that anything was sent.
  Record(call + " ver " + std::to_string(version));
  const std::shared_ptr<UserData>& user = UserData::Instance();
  engine::Ref<ServerAccessManager> manager = ServerAccessManager::Instance();
  if (user == nullptr || manager == nullptr) {
    engine::Debug::LogError("title: no account mirror or access manager; the home preferences are not sent");
    return;
  }
  // Both values go into the mirror first, because the request is built from HomePrefs. Sending
  // before these updates would send the old preferences.
  user->HomePrefs.Update("my_page_unit_cards", Prefs::Table(myPageUnitCardIds));
  user->HomePrefs.Update("home_prefs_ver", Prefs::Table(version));
  // Not waited for; the preferences are committed when the server has them.
  std::weak_ptr<UserData> weak = user;
  // There is no error callback: when the request fails, Commit does not run and nothing is logged
  // here.
  manager->UpdatePrefs(
      user->HomePrefs,
      [weak](std::shared_ptr<ServerData::ResponseDataBase>) {
        // The weak pointer keeps a pending request from prolonging the mirror's life; if the
        // mirror has gone by then, the answer is dropped.
        if (std::shared_ptr<UserData> mirror = weak.lock(); mirror != nullptr) mirror->HomePrefs.Commit();
      },
      nullptr);
}

void TitleServicesServer::SaveSelectDeck(int deck) {
  Record("SaveSelectDeck " + std::to_string(deck));
  // The method returns nothing, so a failed save shows only in the log.
  if (!cSaveUtl::Save(deck, cSaveUtl::SaveKind::SelectDeck)) engine::Debug::LogError("title: the deck choice was not saved");
}

engine::Routine TitleServicesServer::GetDownloadSize(std::function<void(const std::string& size, int count)> done) {
  Record("GetDownloadSize");
  engine::Ref<GeneralResourceLoader> loader = GeneralResourceLoader::Instance();
  if (loader == nullptr) {
    engine::Debug::LogError("title: no resource loader; nothing can be downloaded");
    if (done) done("0", 0);
    co_return;
  }
  // The wrapper lets the caller pass no callback. From here on the loader delivers the answer;
  // this routine does not call done itself after the wait.
  GeneralResourceLoadExecuter::SizeCallback answer = [done](std::string size, int count) {
    if (done) done(size, count);
  };
  engine::Routine pending = loader->GetDownloadSize(std::move(answer));
  co_yield std::move(pending);
}

engine::Routine TitleServicesServer::DownloadUpdateAsset(std::function<void(int done, int total)> progress,
                                                         std::function<void(bool succeeded)> done) {
  Record("DownloadUpdateAsset");
  engine::Ref<GeneralResourceLoader> loader = GeneralResourceLoader::Instance();
  if (loader == nullptr) {
    engine::Debug::LogError("title: no resource loader; the download does not start");
    // The result is kept in the member as well as passed to done, so it must be set on this early
    // exit too, or the result of an earlier download would remain.
    m_downloadSucceeded = false;
    if (done) done(false);
    co_return;
  }
  // Three states: empty while no answer has come, then true or false. A plain bool could not tell
  // a download still running from a failed one.
  auto succeeded = std::make_shared<std::optional<bool>>();
  // The runner is kept so that the loop below can notice it stopping. A null or stopped runner
  // ends the wait even when no answer came.
  std::shared_ptr<CoroutineRunner> runner =
      loader->DownloadUpdateAsset([succeeded](bool ok) { *succeeded = ok; },
                                  [progress](std::int64_t done, std::int64_t total) {
                                    // Here done and total are bundle counts, and this done hides
                                    // the outer callback of the same name. The counts are narrowed
                                    // from 64 bits, so they must fit an int.
                                    if (progress) progress(static_cast<int>(done), static_cast<int>(total));
                                  });
  while (!succeeded->has_value() && runner != nullptr && runner->IsRunning()) co_yield nullptr;
  // A runner that stopped without an answer counts as a failure, the same as an explicit false.
  if (!succeeded->value_or(false)) engine::Debug::LogError("title: the bulk download did not complete");
  m_downloadSucceeded = succeeded->value_or(false);
  if (done) done(m_downloadSucceeded);
}

engine::Routine TitleServicesServer::UpdateSocialUserText(std::string type, std::string text,
                                                          std::function<void(bool ok)> done) {
  // The text itself is the player's; only the key goes into the call list.
  Record("UpdateSocialUserText " + type);
  auto outcome = std::make_shared<Outcome>();
  {
    // The lambda holds its own copies of the key and text, so it does not depend on this
    // coroutine's frame.
    engine::Routine pending = Queue(
        [type, text](ServerAccessManager& m, OnBase ok, OnError err) { return m.UpdateSocialUserText(type, text, ok, err); },
        outcome);
    co_yield std::move(pending);
  }
  // A success does not change m_account here; a caller that wants the new name or bio in the
  // account has to set it or wait for a refresh.
  if (done) done(outcome->ok);
}

engine::Routine TitleServicesServer::GetAssetBundleVersion(std::function<void(const std::string& abVersion)> done) {
  return RequestAssetBundleVersion(false, std::move(done));
}

engine::Routine TitleServicesServer::GetAssetBundleVersionIgnoringErrors(
    std::function<void(const std::string& abVersion)> done) {
  // This variant is not part of ITitleServices, so callers need the concrete class. It differs
  // from the other in the flag alone, and both leave the same entry in the call list.
  return RequestAssetBundleVersion(true, std::move(done));
}

engine::Routine TitleServicesServer::RequestAssetBundleVersion(bool ignoreError,
                                                               std::function<void(const std::string& abVersion)> done) {
  Record("GetAssetBundleVersion");
  auto outcome = std::make_shared<Outcome>();
  {
    engine::Routine pending = Queue(
        [ignoreError](ServerAccessManager& m, OnBase ok, OnError err) {
          // The flag is passed on to the access manager and changes nothing else in this routine:
          // a missing version is still logged and reported as empty.
          return m.GetAssetBundleVersion([ok](std::shared_ptr<ServerData::GetAssetBundleVersionResponse> r) { ok(r); }, err,
                                         ignoreError);
        },
        outcome);
    co_yield std::move(pending);
  }
  std::string version;
  // Judged by the response itself and not by the outcome's ok flag. A missing holder, another
  // response type or an absent field all leave the version empty.
  if (auto answer = std::dynamic_pointer_cast<ServerData::GetAssetBundleVersionResponse>(outcome->holder);
      answer != nullptr && answer->ab_version)
    version = *answer->ab_version;
  if (version.empty()) engine::Debug::LogWarning("title: the bundle version did not arrive");
  if (done) done(version);
}

TitleAccount& TitleServicesServer::Account() { return m_account; }

// Resets the fields in place, so references handed out by Account stay valid. The mirror is
// untouched, and the next refresh fills the account from it again.
void TitleServicesServer::ClearAccount() { m_account = TitleAccount(); }

bool TitleServicesServer::TutorialMoveNextScene() {
  Record("TutorialManager.MoveNextScene");
  // The scene move is supplied from outside. Without it the answer is false, which the title takes
  // as not having moved.
  if (!TutorialSceneMove) {
    engine::Debug::LogError("title: no tutorial scene move is set; the title goes home");
    return false;
  }
  return TutorialSceneMove();
}

std::vector<int> TitleServicesServer::ActiveStampIds() {
  // Table order, so the stamp record request names the cards the same way each time.
  std::vector<int> ids;
  const GachaDataBase& gachas = *GachaDataBase::Instance();
  for (const cGachaEnclosureDataGroup* group : gachas.GetEnclosures(false)) {
    // at() throws for an id without an entry, so this relies on GetEnclosures(false) returning
    // only groups whose enclosure id is in the active map.
    const auto& open = gachas.ActiveGacha().at(group->enclosure_id);
    for (const auto& gacha : group->enclosure) {
      // Duplicates are kept. If gachas A and C are open and A, B and C have stamp cards 11, 12 and
      // 11, the result is 11, 11.
      if (std::find(open.begin(), open.end(), gacha.id) != open.end()) ids.push_back(gacha.stamp_id);
    }
  }
  return ids;
}
