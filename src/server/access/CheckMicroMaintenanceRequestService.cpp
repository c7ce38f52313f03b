/*
 * Reads the server's list of partly closed features and sorts its items into whole areas, single
 * kinds within an area and gacha enclosure ids. CreateResponseData passes each list entry to three
 * getters, which look at the same items and keep the ones they recognise. The request that starts
 * this is sent by ServerAccessManager::CheckMicroMaintenance at the end, whose caller receives the
 * filled lists.
 */
#include "server/access/CheckMicroMaintenanceRequestService.h"

#include <charconv>
#include <optional>

#include "server/access/ServerAccessManager.h"
#include "server/access/services/endpoints/EndpointSupport.h"

namespace {

using Category = MicroMaintenance::Category;
using SubCategory = MicroMaintenance::SubCategory;
using EnumType = CheckMicroMaintenanceRequestService::EnumType;

// Returns a reference either into e or to a shared empty list, so callers can loop without testing
// for a missing maintenance_info. In the first case e must outlive the loop.
const std::vector<std::string>& ItemsOf(const pav::api::MicroMaintenanceInfo& e) {
  static const std::vector<std::string> kNone;
  if (!e.maintenance_info || !e.maintenance_info->items) return kNone;
  return *e.maintenance_info->items;
}

EnumType TypeOf(const pav::api::MicroMaintenanceInfo& e) { return static_cast<EnumType>(e.TypeIs()); }

// The whole text as a decimal int32; none otherwise.
std::optional<int> ReadInt(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [at, ec] = std::from_chars(text.data(), end, value);
  // Comparing at with end rejects trailing text: "3" gives 3, while "03x" stops at the x and gives
  // none. Leading blanks, a plus sign and numbers outside the int range also give none, because
  // from_chars refuses them.
  if (text.empty() || ec != std::errc() || at != end) return std::nullopt;
  return value;
}

}  // namespace

void CheckMicroMaintenanceRequestService::CreateResponseData(const pav::api::IResponsePva* response) {
  // Runs before the cast because the loops below write through ResponseData without a null check
  // and rely on the base class for it.
  ServerRequestService::CreateResponseData(response);
  const auto* answer = dynamic_cast<const pav::api::CheckMicroMaintenanceResponse200*>(response);
  // Another record type, a null response or an answer without a list leaves the three lists as
  // they are.
  if (answer == nullptr || !answer->data || !answer->data->micro_maintenance_list) return;
  for (const auto& e : *answer->data->micro_maintenance_list) {
    for (auto c : GetCategories(e)) ResponseData->categories.push_back(c);
    for (auto s : GetSubCategories(e)) ResponseData->subCategories.push_back(s);
    for (auto& id : GetGachaEnclosureIds(e)) ResponseData->gachaEnclosureIds.push_back(std::move(id));
  }
}

std::vector<Category> CheckMicroMaintenanceRequestService::GetCategories(const pav::api::MicroMaintenanceInfo& e) {
  std::vector<Category> out;
  for (const auto& item : ItemsOf(e)) {
    // Items for a single kind, such as "3", come back as None here and are dropped;
    // GetSubCategories picks them up from the same list.
    const Category c = GetCategory(TypeOf(e), item);
    if (c != Category::None) out.push_back(c);
  }
  return out;
}

std::vector<SubCategory> CheckMicroMaintenanceRequestService::GetSubCategories(const pav::api::MicroMaintenanceInfo& e) {
  std::vector<SubCategory> out;
  for (const auto& item : ItemsOf(e)) {
    const SubCategory s = GetSubCategory(TypeOf(e), item);
    if (s != SubCategory::None) out.push_back(s);
  }
  return out;
}

std::vector<std::string> CheckMicroMaintenanceRequestService::GetGachaEnclosureIds(const pav::api::MicroMaintenanceInfo& e) {
  std::vector<std::string> out;
  if (TypeOf(e) != EnumType::gacha) return out;
  for (const auto& item : ItemsOf(e)) {
    // The word "gacha_all" is skipped because it stands for the whole area, which GetCategory
    // reports, and must not be taken for an enclosure id.
    if (!item.empty() && item != "gacha_all") out.push_back(item);
  }
  return out;
}

// The word has to belong to the entry's type: "quest_all" closes the quest area in a quest entry
// and nothing in a shop entry.
Category CheckMicroMaintenanceRequestService::GetCategory(EnumType mType, const std::string& item) {
  switch (mType) {
    case EnumType::shop: return item == "shop_all" ? Category::Shop : Category::None;
    case EnumType::gacha: return item == "gacha_all" ? Category::Gacha : Category::None;
    case EnumType::quest: return item == "quest_all" ? Category::Quest : Category::None;
    case EnumType::mission: return item == "mission_all" ? Category::Mission : Category::None;
    default: return Category::None;
  }
}

// Quest and shop numbers are separate series, so the type decides how a number is read. Gacha and
// mission entries have no single kinds and give None.
SubCategory CheckMicroMaintenanceRequestService::GetSubCategory(EnumType mType, const std::string& item) {
  if (mType == EnumType::quest) {
    if (item == "sub_story") return SubCategory::SubStory;
    const auto n = ReadInt(item);
    return n ? GetQuestSubCategory(*n) : SubCategory::None;
  }
  if (mType == EnumType::shop) {
    const auto n = ReadInt(item);
    return n ? GetShopSubCategory(*n) : SubCategory::None;
  }
  return SubCategory::None;
}

SubCategory CheckMicroMaintenanceRequestService::GetShopSubCategory(int type) {
  return MicroMaintenance::GetSubCategory(type);
}

// Two pairs of numbers share a kind, so items "1" and "2" both give MainQuest and the response
// then holds it twice; MicroMaintenance::SetClosed removes the duplicate.
SubCategory CheckMicroMaintenanceRequestService::GetQuestSubCategory(int category) {
  switch (category) {
    case 1:
    case 2: return SubCategory::MainQuest;
    case 3: return SubCategory::DailyQuest;
    case 4: return SubCategory::EventQuest;
    case 5: return SubCategory::BossChallenge;
    case 6:
    case 7: return SubCategory::DungeonDefense;
    case 8: return SubCategory::SpecialChallenge;
    default: return SubCategory::None;
  }
}

// Sends the check with an empty body. The handle that comes back is empty when the manager refuses
// the request, so callers must test it before waiting on it.
ServerAccessManager::Handle ServerAccessManager::CheckMicroMaintenance(OnSuccessOf<CheckMicroMaintenanceResponse> onSuccess,
                                                                       ErrorCallback onError) {
  auto service = endpoints_detail::Factory().CreateCheckMicroMaintenanceRequestService();
  service->SetRequest(std::make_shared<pav::api::PavCheckMicroMaintenanceRequest>(pav::api::ApiEmptyBody{}));
  return Request<pav::api::PavCheckMicroMaintenanceRequest, CheckMicroMaintenanceResponse>(service, std::move(onSuccess),
                                                                                           std::move(onError));
}
