/*
 * Puts a recorder in place of the growth service and wraps a possession world that tests can fill.
 * GrowthWorld binds the recorder on construction, so code that asks the service locator for the
 * growth interface reaches the same object whose lines the test reads. The server methods are
 * coroutines that record the request, yield and then fill the caller's answer, so a test has to
 * step frames before it looks at results. Tables are added before Load, while units, items and
 * wallets are set afterwards.
 */
#pragma once

// Test helpers of the growth dialogs: the possession tables with unit 7 (card 601) owned, wallets
// a test fills, message rows whose texts are their numbers, and a growth server that records
// what it is asked and answers as the test says.

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "account/mirror/UserData.h"
#include "account/possessions/PossessionsTestSupport.h"
#include "account/possessions/icons/PossessionIconsTestSupport.h"
#include "account/units/AccountTestSupport.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiTemplateTypes.h"
#include "foundation/core/ServiceLocator.h"
#include "foundation/resources/AssetBundleLoadExecuter.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "foundation/widgets/WidgetTemplateTypes.h"
#include "masterdata/messages/cMessageDataTable.h"
#include "unit/growth/UnitGrowthServer.h"

namespace growth_test {

// A request can fail in three ways: a level-up when unitAnswer is empty, the other requests when
// accept is false, and a single sub-skill request when its line is in refused.
class RecordingGrowthServer : public IUnitGrowthServer {
 public:
  engine::Routine ReinforceUnit(int unitInvId, std::vector<Material> materials,
                                Answer<ServerData::ReinforceUnitResponseData> answer) override {
    std::string line = "enhancement " + std::to_string(unitInvId);
    // Two of item.a for unit 7 give "enhancement 7 item.ax2". A material without a wallet id
    // appears as "?".
    for (const auto& m : materials) line += " " + m.walletRid.value_or("?") + "x" + std::to_string(m.Num);
    sent.push_back(line);
    co_yield nullptr;
    // Returns without touching answer, so the caller finds the values it passed in; ok is not set
    // to false here.
    if (!unitAnswer) co_return;
    answer->ok = true;
    answer->data = std::make_shared<ServerData::ReinforceUnitResponseData>();
    // The answer gets its own copy, so a test can change unitAnswer for a later request without
    // altering this one.
    answer->data->enforceUnit = std::make_shared<ServerData::PlayerUnit>(*unitAnswer);
  }
  // The slot number is recorded as given. The dialog tests expect it to count from 1, unlike the
  // selector's index.
  engine::Routine ReinforceExSkill(int unitInvId, int slotNo,
                                   Answer<ServerData::ReinforceUnitResponseData> answer) override {
    sent.push_back("exskill " + std::to_string(unitInvId) + " slot " + std::to_string(slotNo));
    co_yield nullptr;
    if (!unitAnswer) co_return;
    answer->ok = true;
    answer->data = std::make_shared<ServerData::ReinforceUnitResponseData>();
    answer->data->enforceUnit = std::make_shared<ServerData::PlayerUnit>(*unitAnswer);
  }
  engine::Routine UpdateAwakingAbility(int unitInvId, std::vector<int> slots,
                                       Answer<ServerData::UpdateAwakingAbilityResponseData> answer) override {
    // Slots 1 and 3 of unit 7 give "awakening 7 [ 1 3 ]", and an empty list gives "awakening 7 [
    // ]".
    std::string line = "awakening " + std::to_string(unitInvId) + " [";
    for (int s : slots) line += " " + std::to_string(s);
    sent.push_back(line + " ]");
    co_yield nullptr;
    // accept is read after the yield, so a test may still change it between the request and the
    // answer. On refusal data is left as it was passed in.
    answer->ok = accept;
    if (accept) answer->data = std::make_shared<ServerData::UpdateAwakingAbilityResponseData>();
  }
  engine::Routine ExchangeAwakePoint(int shopId, int unitInvId, Answer<ServerData::ResponseDataBase> answer) override {
    sent.push_back("awake point " + std::to_string(shopId) + " " + std::to_string(unitInvId));
    co_yield nullptr;
    answer->ok = accept;
    if (accept) answer->data = std::make_shared<ServerData::ResponseDataBase>();
  }
  engine::Routine EquipRentalUnitExSkill(int unitInvId, int skillIndex,
                                         Answer<ServerData::EquipExSkillResponseData> answer) override {
    sent.push_back("rental exskill " + std::to_string(unitInvId) + " " + std::to_string(skillIndex));
    co_yield nullptr;
    answer->ok = accept;
    if (accept) answer->data = std::make_shared<ServerData::EquipExSkillResponseData>();
  }

  engine::Routine AttachSubSkill(int unitInvId, int slot, int subSkillId,
                                 Answer<ServerData::UpdateSubSkillResponseData> answer) override {
    // The line is also the key looked up in refused, so tests must write it in this format:
    // sub-skill 5 into slot 1 of unit 7 is "attach 7 1 5".
    co_yield SubSkillAnswer(
        "attach " + std::to_string(unitInvId) + " " + std::to_string(slot) + " " + std::to_string(subSkillId), answer);
  }
  engine::Routine DetachSubSkill(int unitInvId, int slot, Answer<ServerData::UpdateSubSkillResponseData> answer) override {
    co_yield SubSkillAnswer("detach " + std::to_string(unitInvId) + " " + std::to_string(slot), answer);
  }
  // The deck is ignored; only the fact and the order of the request are recorded.
  engine::Routine UpdateTeam(std::shared_ptr<const DeckData>, Answer<ServerData::ResponseDataBase> answer) override {
    sent.push_back("team");
    co_yield nullptr;
    answer->ok = accept;
    if (accept) answer->data = std::make_shared<ServerData::ResponseDataBase>();
  }

  std::vector<std::string> sent;
  // Sub-skill requests answered as refused, by their recorded line.
  std::set<std::string> refused;
  // The unit the level-up answers carry; none makes them fail.
  std::optional<ServerData::PlayerUnit> unitAnswer;
  bool accept = true;

 private:
  engine::Routine SubSkillAnswer(std::string line, Answer<ServerData::UpdateSubSkillResponseData> answer) {
    // Worked out before the line is moved from, since the lookup needs its text. It is also fixed
    // before the yield, so changing accept or refused after the request no longer affects this
    // answer.
    const bool ok = accept && refused.count(line) == 0;
    sent.push_back(std::move(line));
    co_yield nullptr;
    answer->ok = ok;
    if (ok) answer->data = std::make_shared<ServerData::UpdateSubSkillResponseData>();
  }
};

// Message rows whose texts are their own numbers, plus the formats the panels use.
inline void NumberMessages(possession_icons_test::PossessionIconsWorld& world, const std::vector<eMessage>& keys,
                           std::vector<cMessageData> extra = {}) {
  cMessageDataTable messages;
  for (eMessage key : keys) messages.table.push_back({key, "", std::to_string(static_cast<int>(key))});
  for (auto& row : extra) messages.table.push_back(std::move(row));
  world.tables.w.source->AddTable("message_data.asset", messages);
}

// Toast templates of the given names in a loaded "UI/Common" bundle and a resource loader that
// finds them. They have no timeline: each toast stays until it is cancelled. False when the bundle
// cannot be built.
inline bool LoadStayingToasts(const std::vector<std::string>& names) {
  // Both registrations come before the bundle is loaded, because the templates name the component
  // types Text and ToastObject.
  engine::RegisterUiTemplateTypes();
  RegisterWidgetTemplateTypes();
  // A loader that already exists is kept, so a second call does not add another.
  if (GeneralResourceLoader::Instance() == nullptr) {
    engine::GameObject::Create("GeneralResourceLoader")->AddComponent<GeneralResourceLoader>();
  }
  engine::BundleBuilder builder(AssetBundleLoadExecuter::GetAssetBundleFileName("UI/Common"));
  std::string error;
  for (const auto& name : names) {
    // For a template named T the text field becomes "T/Label:Text", which points at the Text
    // component of the child Label declared in the same JSON. The two names must stay in step, or
    // the toast has no text to write to.
    const std::string json = R"({"name": ")" + name + R"(", "components": [{"type": "ToastObject", "fields": {"text": ")" +
                             name + R"(/Label:Text"}}], "children": [{"name": "Label", "components": [{"type": "Text"}]}]})";
    if (!builder.AddAsset(name + ".prefab", json, &error)) return false;
  }
  auto bytes = builder.Build(&error);
  // A failed build gives no bytes, and the && stops before they are dereferenced.
  return bytes && engine::AssetBundle::LoadFromMemory(*bytes) != nullptr;
}

class GrowthWorld {
 public:
  // The default initializer of server has run before this body, so the object bound here is the
  // one the test reads through the member.
  GrowthWorld() { ServiceLocator::Bind<IUnitGrowthServer>(server); }

  // Rarity 1 has two levels, the second at `need` experience (before Load).
  void TwoLevels(int64_t need) {
    ::RarityTable rarities;
    rarities.table = {account_test::RarityRow(1, "R", 2)};
    world.tables.w.source->AddTable("unit_rarity.asset", rarities);
    UnitRarityExperienceTable exp;
    exp.tables.resize(1);
    exp.tables[0].rarityId = 1;
    // The first level needs 0 experience. The second is stored in 32 bits, so need must lie
    // between 0 and 4294967295; other values wrap in the cast.
    exp.tables[0].table = {0, static_cast<uint32_t>(need)};
    world.tables.w.source->AddTable("unit_level_exp_table.asset", exp);
  }

  bool Load() { return world.Load(); }

  void Hold(const std::string& category, const std::string& name, int64_t count) {
    // The count is kept in held and the whole map is sent again below, so setting one wallet does
    // not drop another from the update. The same category and name overwrite the old count.
    held["wallet." + category + "." + name] = count;
    std::vector<ServerData::PlayerWallet> records;
    for (const auto& [rid, value] : held) records.push_back(possessions_test::WalletRecord(rid, value));
    world.wallet->UpdateWalletData(records);
  }

  void HoldItem(const std::string& rid, int64_t count) {
    // Sends a single record; unlike Hold, nothing is remembered here of items set before.
    world.wallet->UpdateItemData({possessions_test::ItemRecord(rid, count)});
  }

  void Own(std::vector<ServerData::PlayerUnit> units) { UserData::Instance()->SetUnitData(units); }

  void Step(int frames) { world.tables.w.world.Step(frames); }

  possession_icons_test::PossessionIconsWorld world;
  std::shared_ptr<RecordingGrowthServer> server = std::make_shared<RecordingGrowthServer>();
  std::map<std::string, int64_t> held;
};

}  // namespace growth_test
