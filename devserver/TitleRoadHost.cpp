/*
 * Builds one game host on a router: it seeds the sample account, creates the API services on the
 * shared ApiHost, then gives the API side and the login side matching credentials. Apart from the
 * battle end, the services made in the constructor body also share the store and the sample
 * account id. Construction order counts, because a service registered later can replace an earlier
 * one's answer. Ready() tells the caller afterwards whether seeding worked.
 */
#include "devserver/TitleRoadHost.h"

#include <cstdio>

#include "engine/crypto/SecureRandom.h"

namespace devserver {

namespace {

// Appends 16 random bytes as two hex digits each, so "tok-" grows to 36 characters; hex[3] leaves
// room for the terminator.
std::string RandomText(const char* prefix) {
  std::string text = prefix;
  for (auto byte : engine::crypto::RandomBytes(16)) {
    char hex[3];
    std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned>(byte));
    text += hex;
  }
  return text;
}

}  // namespace

TitleRoadHost::TitleRoadHost(Router& router, AccountStore& store, std::string signingSecret)
    : api_(router), login_(router), road_(api_) {
  // A failed seed does not stop construction; the reason is kept for Ready().
  seeded_ = TitleRoad::SeedSampleAccount(store, &seedError_);
  account_ = std::make_unique<GameAccountApi>(api_, store, TitleRoad::SampleAccountId);
  battleEnd_ = std::make_unique<BattleEndApi>(api_);
  // Registered after the battle end's fixed answer, which it replaces.
  everyonesKill_ = std::make_unique<EveryonesKillApi>(api_, store, TitleRoad::SampleAccountId);
  lendUnits_ = std::make_unique<LendUnitsApi>(api_, store, TitleRoad::SampleAccountId);
  gacha_ = std::make_unique<GachaApi>(api_, store, TitleRoad::SampleAccountId);
  story_ = std::make_unique<StoryApi>(api_, store, TitleRoad::SampleAccountId);
  composition_ = std::make_unique<CompositionApi>(api_, store, TitleRoad::SampleAccountId);
  unitEquip_ = std::make_unique<UnitEquipApi>(api_, store, TitleRoad::SampleAccountId);
  growth_ = std::make_unique<UnitGrowthApi>(api_, store, TitleRoad::SampleAccountId);
  stamina_ = std::make_unique<StaminaApi>(api_, store, TitleRoad::SampleAccountId);
  sideScreens_ = std::make_unique<SideScreensApi>(api_, store, TitleRoad::SampleAccountId);
  dataLink_ = std::make_unique<DataLinkApi>(api_, store, TitleRoad::SampleAccountId);
  social_ = std::make_unique<SocialApi>(api_, store, TitleRoad::SampleAccountId);
  feeds_ = std::make_unique<FeedsApi>(api_, store, TitleRoad::SampleAccountId);
  votes_ = std::make_unique<VotesApi>(api_, store, TitleRoad::SampleAccountId);
  sealedChara_ = std::make_unique<SealedCharaApi>(api_, store, TitleRoad::SampleAccountId);
  homeItems_ = std::make_unique<HomeItemApi>(api_, store, TitleRoad::SampleAccountId);
  // Registered after the account API: their mission list and box pages replace its empty ones.
  missions_ = std::make_unique<MissionApi>(api_, store, TitleRoad::SampleAccountId);
  inbox_ = std::make_unique<InboxApi>(api_, store, TitleRoad::SampleAccountId);
  bingo_ = std::make_unique<BingoApi>(api_, store, TitleRoad::SampleAccountId);
  bonusPass_ = std::make_unique<BonusPassApi>(api_, store, TitleRoad::SampleAccountId);
  questPages_ = std::make_unique<QuestPagesApi>(api_, store, TitleRoad::SampleAccountId);
  const std::string token = RandomText("tok-");
  const std::string password = RandomText("pw-");
  // Both sides must get the same secret, token and password, or a login would hand out values the
  // API does not hold. The secret is copied here because the login takes it by move below.
  api_.SetSigningSecret(signingSecret);
  api_.SetAesPassword(password);
  api_.SetExpectedToken(token);
  login_.SetSigningSecret(std::move(signingSecret));
  login_.SetIssued(token, password);
}

// Writes to error only when seeding failed, so a caller's string stays untouched on success.
bool TitleRoadHost::Ready(std::string* error) const {
  if (!seeded_ && error != nullptr) *error = seedError_;
  return seeded_;
}

}  // namespace devserver
