/*
 * Turns prayer keys into talents by a chain of lookups: the key is a shop id, the name of that
 * item's first reward is a prayer number, and the number leads to the ability that holds the
 * talents. Register sends the running prayers through this chain and offers each talent to a
 * short-lived executor.
 */
#include "battle/scene/startup/BattlePrayTalents.h"

#include <charconv>

#include "account/units/talents/AbilityDataBase.h"
#include "battle/talents/lifecycle/Talent.h"
#include "battle/talents/lifecycle/TalentExecutor.h"
#include "boot/utils/cPrayManager.h"
#include "engine/core/Debug.h"
#include "masterdata/shop/ShopDataBase.h"
#include "masterdata/talents/eAbilityType.h"

namespace {

// True when the whole text is one int: "12" passes, while "12a", " 12", "+12" and empty text do
// not. out may have changed even when the answer is false, as "12a" leaves 12 in it.
bool ParseInt(const std::string& text, int& out) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return !text.empty() && ec == std::errc() && ptr == end;
}

}  // namespace

std::vector<std::shared_ptr<Talent>> BattlePrayTalents::Collect(const std::vector<std::string>& keys) {
  std::vector<std::shared_ptr<Talent>> talents;
  for (const std::string& key : keys) {
    int shopId = 0;
    if (!ParseInt(key, shopId)) {
      engine::Debug::LogError("Error not Pray Shop Key:" + key);
      continue;
    }
    const cShopData* shop = ShopDataBase::Instance()->GetData(shopId);
    // An unknown item or one without rewards is passed over without a log, unlike malformed text.
    if (shop == nullptr || shop->ShopRewards().empty()) continue;
    const std::string& walletName = shop->ShopRewards().front().Name();
    int prayNo = 0;
    if (!ParseInt(walletName, prayNo)) {
      engine::Debug::LogError("Error not prayNo:" + walletName);
      continue;
    }
    const cAbilityData* ability = AbilityDataBase::Instance()->GetLoadData(eAbilityType::Pray, prayNo);
    if (ability == nullptr) continue;
    for (auto& talent : ability->GetTalent(static_cast<int>(eAbilityType::Pray))) talents.push_back(std::move(talent));
  }
  return talents;
}

void BattlePrayTalents::Register() {
  const engine::Ref<cPrayManager> prays = cPrayManager::Instance();
  if (prays == nullptr) return;
  // The executor is not kept: only the instant actions of these talents take effect.
  TalentExecutor executor;
  for (const auto& talent : Collect(prays->GetInvocatingKeys())) {
    if (talent != nullptr)
      talent->RegistExeTalentData(executor, TalentDefine::TriggerTiming::Organize, nullptr, nullptr, nullptr);
  }
}
