/*
 * Validates a whole deck and writes it into the account document, replacing the entry with the
 * same number or adding one. Update checks the shape of the request first, lets CheckSlots judge
 * the slot texts, and only then touches the document, so a refused deck leaves it unchanged.
 * Malformed input answers 400, while a well-formed deck that breaks a rule answers 404 or 422 with
 * a reason code.
 */
#include "devserver/CompositionApi.h"

#include <nlohmann/json.hpp>
#include <set>

#include "devserver/AccountRoutes.h"
#include "devserver/GameAccountApi.h"

namespace devserver {

namespace {

using Json = nlohmann::ordered_json;

ApiReply Refused(int status, const std::string& reason) {
  return ApiReply{
      status,
      Json{{"status", {{"code", status}, {"message", reason}}}, {"data", {{"reasons", Json::array({reason})}}}}.dump(),
      ApiSeal::Sealed,
      {}};
}

// Text such as "1" and fractions such as 1.0 both fail. The contains test must come first, as a
// const lookup of a missing key is not allowed.
bool IsInt(const Json& object, const char* name) { return object.contains(name) && object[name].is_number_integer(); }

// The parsed slot texts; an empty reason when they are well formed and fit a deck.
struct SlotCheck {
  // Zero with a reason set means the slots are well formed but break a deck rule, which Update
  // answers with 422.
  int badRequest = 0;  // 400 when set
  std::string reason;
};

// Stops at the first slot that fails, so the order of the slots decides which reason is given.
SlotCheck CheckSlots(const Json& slots) {
  std::set<long long> units;
  std::set<long long> positions;
  int boms = 0;
  for (const Json& text : slots) {
    if (!text.is_string()) return {400, "a slot is not a text"};
    // With exceptions turned off, unparsable text yields a discarded value, which is not an object
    // and so fails the next test.
    const Json slot = Json::parse(text.get<std::string>(), nullptr, false);
    if (!slot.is_object() || !IsInt(slot, "t") || !IsInt(slot, "iid")) return {400, "a slot text is not a slot object"};
    const long long type = slot["t"].get<long long>();
    const long long iid = slot["iid"].get<long long>();
    if ((type != 1 && type != 2) || iid <= 0) return {400, "a slot names no unit or bom"};
    if (type == 2) {
      // A bom skips the slot number checks below, so a bom with sn 0 does not collide with the
      // unit in slot 0.
      if (++boms > 1) return {0, "SLOT_CAPACITY_OVER"};
      continue;
    }
    // A missing number becomes -1 and is refused together with negative ones; 0 is valid.
    const long long position = IsInt(slot, "sn") ? slot["sn"].get<long long>() : -1;
    if (position < 0) return {400, "a unit slot has no slot number"};
    if (!units.insert(iid).second || !positions.insert(position).second) return {0, "SLOT_NOT_UNIQUE"};
    // Tested after the insert, so twelve units pass and the thirteenth is refused.
    if (units.size() > static_cast<std::size_t>(CompositionApi::MaxUnitSlots)) return {0, "SLOT_CAPACITY_OVER"};
  }
  return {};
}

}  // namespace

CompositionApi::CompositionApi(ApiHost& api, AccountStore& store, std::string accountId)
    : store_(store), accountId_(std::move(accountId)) {
  AddAccountRoutes(api, {&store_, accountId_, &mutex_, {}, {}},
                   {{"POST", "composition/update", AnsweredBy(this, &CompositionApi::Update)}});
}

int CompositionApi::Updates() const {
  std::lock_guard lock(mutex_);
  return updates_;
}

ApiReply CompositionApi::Update(const Json& request, Json& doc) {
  if (!request.contains("composition") || !request["composition"].is_object()) {
    return SealedBadRequest("composition must be an object");
  }
  const Json& deck = request["composition"];
  if (!deck.contains("section") || !deck["section"].is_string() || !IsInt(deck, "no") || !deck.contains("label") ||
      !deck["label"].is_string() || !deck.contains("slots") || !deck["slots"].is_array() ||
      (deck.contains("exdata") && !deck["exdata"].is_string())) {
    return SealedBadRequest("composition needs section, no, label and slots");
  }
  // A missing exdata is treated and stored as an empty text.
  const std::string exdata = deck.value("exdata", std::string());
  if (!exdata.empty() && !Json::parse(exdata, nullptr, false).is_object()) {
    return SealedBadRequest("exdata is not a JSON object");
  }
  // Malformed slots are answered before the section and number are judged, but broken deck rules
  // after them: two boms in a "bom_deck" answer INVALID_COMPOSITION_SECTION, not
  // SLOT_CAPACITY_OVER.
  const SlotCheck slots = CheckSlots(deck["slots"]);
  if (slots.badRequest != 0) return SealedBadRequest(slots.reason);
  if (deck["section"] != "unit_deck") return Refused(422, "INVALID_COMPOSITION_SECTION");
  if (deck["no"].get<long long>() < 1) return Refused(404, "NOT_FOUND");
  if (!slots.reason.empty()) return Refused(422, slots.reason);

  // Built from these five fields alone, so anything else in the request's composition is dropped.
  const Json stored = {{"section", deck["section"]},
                       {"no", deck["no"]},
                       {"label", deck["label"]},
                       {"slots", deck["slots"]},
                       {"exdata", exdata}};
  if (!doc.contains("compositions") || !doc["compositions"].is_array()) doc["compositions"] = Json::array();
  bool replaced = false;
  for (Json& entry : doc["compositions"]) {
    if (entry.is_object() && entry.value("section", std::string()) == "unit_deck" && entry.contains("no") &&
        entry["no"] == deck["no"]) {
      entry = stored;
      replaced = true;
      break;
    }
  }
  if (!replaced) doc["compositions"].push_back(stored);
  std::string error;
  if (!store_.Save(accountId_, doc, &error)) return SealedBadRequest("the account cannot be saved: " + error);
  // Reached only after a successful save, so refused and unsaved decks are not counted.
  ++updates_;
  return SealedOk(Json::object());
}

}  // namespace devserver
