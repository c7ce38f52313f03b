#pragma once

#include <memory>
#include <string>

#include "devserver/AccountStore.h"
#include "devserver/ApiHost.h"
#include "devserver/BattleEndApi.h"
#include "devserver/BingoApi.h"
#include "devserver/BonusPassApi.h"
#include "devserver/CompositionApi.h"
#include "devserver/DataLinkApi.h"
#include "devserver/EveryonesKillApi.h"
#include "devserver/FeedsApi.h"
#include "devserver/GachaApi.h"
#include "devserver/GameAccountApi.h"
#include "devserver/HomeItemApi.h"
#include "devserver/InboxApi.h"
#include "devserver/LendUnitsApi.h"
#include "devserver/MissionApi.h"
#include "devserver/PlatformLogin.h"
#include "devserver/QuestPagesApi.h"
#include "devserver/Router.h"
#include "devserver/SealedCharaApi.h"
#include "devserver/SideScreensApi.h"
#include "devserver/SocialApi.h"
#include "devserver/StaminaApi.h"
#include "devserver/StoryApi.h"
#include "devserver/TitleRoad.h"
#include "devserver/UnitEquipApi.h"
#include "devserver/UnitGrowthApi.h"
#include "devserver/VotesApi.h"

namespace devserver {

// The game-server side of the title road on one router: the platform login, the API host, the
// player initialisation and the sample account's lists from the account store. The access token
// and the AES password a login hands out are fresh random values per host, so none is built in.
class TitleRoadHost {
 public:
  TitleRoadHost(Router& router, AccountStore& store, std::string signingSecret);

  // False when the sample account could not be written (logged by the caller).
  bool Ready(std::string* error = nullptr) const;
  ApiHost& Api() { return api_; }
  PlatformLogin& Login() { return login_; }
  TitleRoad& Road() { return road_; }
  BattleEndApi& BattleEnd() { return *battleEnd_; }
  DataLinkApi& DataLink() { return *dataLink_; }

 private:
  ApiHost api_;
  PlatformLogin login_;
  TitleRoad road_;
  std::unique_ptr<GameAccountApi> account_;
  std::unique_ptr<BattleEndApi> battleEnd_;
  std::unique_ptr<EveryonesKillApi> everyonesKill_;
  std::unique_ptr<LendUnitsApi> lendUnits_;
  std::unique_ptr<GachaApi> gacha_;
  std::unique_ptr<StoryApi> story_;
  std::unique_ptr<CompositionApi> composition_;
  std::unique_ptr<UnitEquipApi> unitEquip_;
  std::unique_ptr<UnitGrowthApi> growth_;
  std::unique_ptr<StaminaApi> stamina_;
  std::unique_ptr<SideScreensApi> sideScreens_;
  std::unique_ptr<DataLinkApi> dataLink_;
  std::unique_ptr<SocialApi> social_;
  std::unique_ptr<FeedsApi> feeds_;
  std::unique_ptr<VotesApi> votes_;
  std::unique_ptr<SealedCharaApi> sealedChara_;
  std::unique_ptr<MissionApi> missions_;
  std::unique_ptr<InboxApi> inbox_;
  std::unique_ptr<BingoApi> bingo_;
  std::unique_ptr<BonusPassApi> bonusPass_;
  std::unique_ptr<HomeItemApi> homeItems_;
  std::unique_ptr<QuestPagesApi> questPages_;
  bool seeded_ = false;
  std::string seedError_;
};

}  // namespace devserver
