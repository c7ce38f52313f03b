/*
 * Runs the title's sign-in, start-up steps and user-data requests as routines that wait on one
 * another. The work itself goes mostly through TitleServices; this code decides the order, the
 * retries and when to stop. In the user-data load, Send stores paging tokens and failure in a
 * shared LoadState, Page follows the tokens, and LoadUserData checks the failure flag before each
 * step. Login, LoadInitData and LoadUserData do not call one another, so their caller sets the
 * order between them.
 */
#include "boot/title/TitleDataLoad.h"

#include <algorithm>
#include <memory>

#include "boot/title/LoginCreator.h"
#include "boot/title/TitleServices.h"
#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"
#include "foundation/core/MissionNotices.h"

namespace {

// Waited steps may take frames; the rest are plain calls.
const std::vector<std::string> kInitSteps = {
    "DataBaseManager.Preload",
    "GameDataFactory.Init",
    "GeneralResourceLoader.Init",
    "HelpWindowDataBase.Init",
    "cWalletManager.Init",
    "AbilityDataBase.Init",
    "SkillDataBase.Init",
    "SpecialActionDatabase.Init",
    "TermDataBase.Init",
    "QuestDataBase.Init",
    "EndlessChallengeBuffDataBase.Init",
    "EventDataBase.Init",
    "SubSkillPrizeTableDataBase.Init",
    "SortConfigManager.Init",
    "ShopDataBase.Init",
    "PaymentDataRepository.Init",
    "StoryDataBase.Init",
    "GalleryDataBase.Init",
    "MovieLinkDataBase.Init",
    "AnnounceImageDataBase.Init",
    "TutorialDataBase.Init",
    "UserData.Init",
    "ExtraDefineManager.Init",
    "SoundManager.SetupBase",
    "cUserStatusTableData.LoadUserStatusJsonData",
    "EquipmentManager.Init",
    "ClassChangeCostDataBase.Init",
    "GachaDataBase.LoadGachaData",
    "WindowPlayerRankupPage.UpdateRank",
    "BingoDataBase.Init",
    "EveryonesKillEventDataBase.Init",
    "UniqueWeaponDataBase.Init",
    "SubSkillRecipeDataBase.Init",
    "TipsLoadingImageDataBase.Init",
    "SugorokuDataBase.Init",
    "BonusPassDataBase.Init",
};

// One per LoadUserData run, shared by its steps. An empty token means that no further page waits;
// failed is set once and not cleared, so a run does not recover from it.
struct LoadState {
  std::string token;
  bool failed = false;
};

// Sends one request, again when no answer came, at most MaxUserDataTries times.
engine::Routine Send(std::shared_ptr<LoadState> state, UserDataRequest request) {
  for (int attempt = 1; attempt <= TitleDataLoad::MaxUserDataTries; ++attempt) {
    // Each try gets its own answer, co-owned by the callback, so a late callback writes to valid
    // memory and cannot alter the next try's answer.
    auto answer = std::make_shared<UserDataAnswer>();
    {
      engine::Routine pending =
          TitleServices::Get().SendUserDataRequest(request, [answer](const UserDataAnswer& a) { *answer = a; });
      co_yield std::move(pending);
    }
    if (answer->Arrived) {
      // Only paged requests move the token; a plain fetch leaves it alone.
      if (request.PageSize > 0 || !request.Token.empty()) state->token = answer->SequenceToken;
      co_return;
    }
    engine::Debug::LogWarning("title: " + request.Name + " found no answer (try " + std::to_string(attempt) + ")");
  }
  engine::Debug::LogError("title: " + request.Name + " failed " + std::to_string(TitleDataLoad::MaxUserDataTries) +
                          " times; the user-data load stops");
  state->failed = true;
}

engine::Routine Fetch(std::shared_ptr<LoadState> state, std::string name) {
  UserDataRequest request;
  request.Name = std::move(name);
  co_yield Send(state, std::move(request));
}

// The first page, then follow-ups while the answer carries a token.
engine::Routine Page(std::shared_ptr<LoadState> state, std::string name, int pageSize, int category = 0) {
  // The page size must be above 0: Send stores the first answer's token only then, and without it
  // no follow-up is asked for. If GetItems answers with token t1, GetItemsByToken is sent with t1,
  // and so on until an answer has an empty token.
  UserDataRequest first;
  first.Name = name;
  first.PageSize = pageSize;
  first.Category = category;
  co_yield Send(state, first);
  while (!state->failed && !state->token.empty()) {
    UserDataRequest next;
    next.Name = name + "ByToken";
    next.Token = state->token;
    next.Category = category;
    co_yield Send(state, next);
  }
}

}  // namespace

engine::Routine TitleDataLoad::Login(std::function<void(bool success)> callback) {
  ITitleServices& services = TitleServices::Get();
  // Starts true and can only turn false, so a failure of either the platform login or
  // InitializePlayer decides the result. It is shared because the callback below writes it while
  // this routine waits.
  auto success = std::make_shared<bool>(true);
  std::shared_ptr<ILogin> login = LoginCreator::Create();
  {
    engine::Routine pending = login->Start();
    co_yield std::move(pending);
  }
  if (login->State() == LoginState::Failure) *success = false;
  // Sent whether or not the platform login succeeded.
  {
    engine::Routine pending = services.InitializePlayer([success](bool ok) {
      if (!ok) *success = false;
    });
    co_yield std::move(pending);
  }
  if (callback) callback(*success);
}

engine::Routine TitleDataLoad::LoginProcess(std::function<void(bool success)> callback) {
  {
    engine::Routine pending = Login([callback](bool success) {
      if (callback) callback(success);
    });
    co_yield std::move(pending);
  }
}

const std::vector<std::string>& TitleDataLoad::InitSteps() { return kInitSteps; }

engine::Routine TitleDataLoad::LoadInitData(std::function<void()> callback) {
  // One step at a time, in list order. No step's outcome is looked at here, so the callback means
  // that the list was run through, not that each step succeeded.
  for (const std::string& step : kInitSteps) co_yield TitleServices::Get().RunInitStep(step);
  if (callback) callback();
}

void TitleDataLoad::UpdateHomePrefs() {
  TitleAccount& account = TitleServices::Get().Account();
  // A list that already has entries is left alone. An empty one becomes the favourite alone, so
  // favourite 501 gives {501}, and is sent on.
  if (!account.MyPageUnitCardIds.empty()) return;
  account.MyPageUnitCardIds = {account.FavoriteUnitCardId};
  TitleServices::Get().UpdateHomePrefs(account.MyPageUnitCardIds, 2);
}

std::function<void()>& TitleDataLoad::SetupStorePurchasing() {
  struct StorePurchasingSlot {
    std::function<void()> setup;
  };
  // Returned by reference, so the same call serves to set the function and to read it; while it is
  // empty, LoadUserData skips the store.
  return engine::ResettableStatic<StorePurchasingSlot>().setup;
}

engine::Routine TitleDataLoad::LoadUserData(std::function<void(bool complete)> done) {
  ITitleServices& services = TitleServices::Get();
  auto state = std::make_shared<LoadState>();
  const std::shared_ptr<IMissionNotices> notices = IMissionNotices::Bound();
  if (notices != nullptr) notices->Setup();
  // The mission notices wait until the player record is in.
  if (notices != nullptr) notices->SetStop(true);
  // Each step runs only while nothing has failed.
  auto steps = std::vector<std::function<engine::Routine()>>{
      [=] { return Fetch(state, "GetPlayer"); },
      [=, &services]() -> engine::Routine {
        // Read when the step runs and not while the list is built, so GetPlayer has been answered
        // by then. A progress of 0 saves deck 1 as the selected one.
        if (services.Account().TutorialProgress == 0) services.SaveSelectDeck(1);
        if (notices != nullptr) notices->SetStop(false);
        co_yield Fetch(state, "GetZuvNickname");
      },
      [=] { return Fetch(state, "ServerAccessGetZuvPremiumBenefits"); },
      [=] { return Fetch(state, "GetPrefs"); },
      [=]() -> engine::Routine {
        UpdateHomePrefs();
        co_yield Fetch(state, "GetUnits");
      },
      [=] { return Fetch(state, "GetBoms"); },
      [=] { return Fetch(state, "GetDeck"); },
      [=] { return Fetch(state, "GetLendUnits"); },
      [=]() -> engine::Routine {
        // The categories go one after another because they share the token in state. The check
        // inside is needed since the outer loop looks at failed only between steps, not between
        // categories.
        for (int category : {3, 4, 5, 6, 11}) {
          if (state->failed) co_return;
          co_yield Page(state, "GetStories", PageSize, category);
        }
      },
      [=] { return Fetch(state, "GetWallets"); },
      [=] { return Page(state, "GetItems", PageSize); },
      [=] { return Page(state, "GetShopPurchasedCount", PageSize); },
      [=] { return Page(state, "GetShopPeriod", PageSize); },
      [=] { return Page(state, "GetShopSpecialFavorState", PageSize); },
      [=] { return Fetch(state, "ServerAccessTryGetShopSpecialFavors"); },
      [=] { return Fetch(state, "GachaDataBase.ServerGetGachaData"); },
      [=, &services]() -> engine::Routine {
        // Keeps the first of each positive id, in order: 5, 0, 5, 8 becomes 5, 8. With none left
        // the request is skipped, which does not count as a failure.
        std::vector<int> ids;
        for (int id : services.ActiveStampIds())
          if (id > 0 && std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
        if (ids.empty()) co_return;
        UserDataRequest request;
        request.Name = "GetGachaStampRecordList";
        request.Ids = std::move(ids);
        co_yield Send(state, std::move(request));
      },
      [=] { return Page(state, "GetGachaState", PageSize); },
      [=] { return Page(state, "GetQuests", PageSize); },
      [=] { return Page(state, "GetFollowFriends", FollowFriendsPageSize); },
      [=] { return Fetch(state, "SyncSkinAll"); },
  };
  // The coroutine lambdas read their captures from the closures held in steps, so the vector must
  // stay alive and unchanged until each yielded routine has ended.
  for (auto& step : steps) {
    if (state->failed) break;
    co_yield step();
  }
  // A load that stopped before the player record leaves no notices held.
  if (state->failed && notices != nullptr) notices->SetStop(false);
  // The store needs the catalogue and the login; its recovery grants what an earlier run left.
  if (!state->failed && SetupStorePurchasing()) SetupStorePurchasing()();
  // Called after a failed load too, with false.
  if (done) done(!state->failed);
}
