/*
 * Serves the bingo cards kept in an account's document: draws cells for tickets, opens a chosen
 * cell for duplicate points, and pays finished lines and cards once. OnCard wraps the four
 * endpoints that change a card: it finds the card, fills in missing fields, runs the handler and
 * goes on to save only if the handler did not refuse. Handlers edit the card and wallets in place
 * and record the changed wallets for the answer's sync. A line goes from having no entry to
 * "complete" to "received"; a card goes from "in_progress" to "complete" to "received".
 */
#include "devserver/BingoApi.h"

#include <algorithm>
#include <array>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "devserver/AccountRoutes.h"
#include "devserver/GameAccountApi.h"

namespace devserver {

namespace {

using Json = nlohmann::ordered_json;

constexpr int kBingoSide = 6;
constexpr int kBingoCells = kBingoSide * kBingoSide;
constexpr int kBingoMostDraws = 10;
// BingoOpenCell walks the types in this order, so it is also the order in which lines finished by
// one cell are reported.
constexpr std::array<const char*, 4> kBingoLineTypes = {"Row", "Col", "Slash", "BackSlash"};

// The cells of a line, by the server's cell index (6 x row + column).
std::vector<int> BingoLineCells(const std::string& type, int index) {
  // Row 5 gives 30 to 35 and Col 0 gives 0, 6, 12, 18, 24, 30. The diagonals ignore index: Slash
  // is 30, 25, 20, 15, 10, 5 and BackSlash is 0, 7, 14, 21, 28, 35. An unknown type gives no
  // cells, which BingoLineDone would count as done, so the type must be a known one.
  std::vector<int> cells;
  for (int i = 0; i < kBingoSide; ++i) {
    if (type == "Row") cells.push_back(index * kBingoSide + i);
    if (type == "Col") cells.push_back(i * kBingoSide + index);
    if (type == "Slash") cells.push_back((kBingoSide - 1 - i) * kBingoSide + i);
    if (type == "BackSlash") cells.push_back(i * kBingoSide + i);
  }
  return cells;
}

// Six rows, six columns and one line for each diagonal make 14 lines. An unknown type also counts
// 1, so ReceiveLine checks the type before it relies on this bound.
int BingoLineCount(const std::string& type) { return type == "Row" || type == "Col" ? kBingoSide : 1; }

// Collecting into a set makes a cell that is listed twice count once, which matters where the size
// is compared with the 36 cells of a full card.
std::set<int> BingoOpenCells(const Json& card) {
  std::set<int> open;
  for (const Json& index : card.value("open_indexes", Json::array())) {
    if (index.is_number_integer()) open.insert(index.get<int>());
  }
  return open;
}

bool BingoLineDone(const std::set<int>& open, const std::string& type, int index) {
  const std::vector<int> cells = BingoLineCells(type, index);
  return std::all_of(cells.begin(), cells.end(), [&](int cell) { return open.count(cell) != 0; });
}

// A null result means the line has not been completed. The pointer goes into the card's
// line_statuses, so it must not be kept across a push to that list.
Json* BingoLineStatusOf(Json& card, const std::string& type, int index) {
  for (Json& status : card["line_statuses"]) {
    if (status.value("line_type", std::string()) == type && status.value("line_index", -1) == index) return &status;
  }
  return nullptr;
}

// Opens a cell, adds the lines it completes as "complete" and lists them; the card becomes complete
// with its last cell.
Json BingoOpenCell(Json& card, int cell) {
  card["open_indexes"].push_back(cell);
  const std::set<int> open = BingoOpenCells(card);
  Json completed = Json::array();
  for (const char* type : kBingoLineTypes) {
    for (int index = 0; index < BingoLineCount(type); ++index) {
      // Lines that already have an entry are skipped, so a received line is neither reported again
      // nor set back to "complete". With cells 31 to 35 open, opening 30 adds Row 5 here.
      if (!BingoLineDone(open, type, index) || BingoLineStatusOf(card, type, index) != nullptr) continue;
      card["line_statuses"].push_back(Json{{"line_type", type}, {"line_index", index}, {"line_status", "complete"}});
      completed.push_back(Json{{"line_type", type}, {"line_index", index}});
    }
  }
  // Only a card in progress moves to "complete", so one whose reward was received cannot become
  // payable again.
  if (static_cast<int>(open.size()) == kBingoCells && card.value("bingo_status", std::string()) == "in_progress") {
    card["bingo_status"] = "complete";
  }
  return completed;
}

// Leaves out the ticket, dupli and reward fields, which stay in the document and are not part of
// the record.
Json BingoRecordOf(const Json& card) {
  return Json{{"bingo_id", card.value("bingo_id", 0)},
              {"open_indexes", card.value("open_indexes", Json::array())},
              {"line_statuses", card.value("line_statuses", Json::array())},
              {"bingo_status", card.value("bingo_status", std::string("in_progress"))}};
}

// Adds d to the wallet of the {category, name} record, creating it at 0; the pair is noted as changed.
void BingoAddWallet(Json& doc, const Json& what, std::int64_t d, ChangedWallets& changed) {
  const std::string category = what.value("category", std::string());
  const std::string name = what.value("name", std::string());
  if (category.empty() || name.empty() || d == 0) return;
  CreditWallet(doc, category, name, d, changed);
}

// A wallet that does not exist counts as 0 held.
std::int64_t BingoHeld(Json& doc, const Json& what) {
  const Json* wallet = WalletOf(doc, what.value("category", std::string()), what.value("name", std::string()));
  return wallet != nullptr ? wallet->value("val", std::int64_t{0}) : 0;
}

void BingoPay(Json& doc, const Json& rewards, ChangedWallets& changed) {
  if (!rewards.is_array()) return;
  for (const Json& reward : rewards) {
    // Only positive counts are paid, so a reward entry cannot take anything from a wallet.
    if (reward.is_object() && reward.value("count", std::int64_t{0}) > 0)
      BingoAddWallet(doc, reward, reward["count"].get<std::int64_t>(), changed);
  }
}

}  // namespace

BingoApi::BingoApi(ApiHost& api, AccountStore& store, std::string accountId, CellDraw draw)
    : store_(store), accountId_(std::move(accountId)), draw_(std::move(draw)) {
  if (!draw_) {
    // The engine sits behind a shared_ptr so that the lambda can advance it without being mutable,
    // and copies of the function share one sequence.
    draw_ = [engine = std::make_shared<std::mt19937>(std::random_device{}())]() {
      return std::uniform_int_distribution<int>(0, kBingoCells - 1)(*engine);
    };
  }
  // The routes hold the mutex's address and handlers bound to this object, so it must outlive any
  // call the host can make to them.
  AddAccountRoutes(api, {&store_, accountId_, &mutex_, {}, {}},
                   {{"POST", "bingo/record/all", AnsweredBy(this, &BingoApi::RecordAll)},
                    {"POST", "bingo/lottery", OnCard(&BingoApi::Lottery)},
                    {"POST", "bingo/open", OnCard(&BingoApi::Open)},
                    {"POST", "bingo/line/receive", OnCard(&BingoApi::ReceiveLine)},
                    {"POST", "bingo/complete/receive", OnCard(&BingoApi::ReceiveComplete)}});
}

Json BingoApi::SampleBingo() {
  // Every line pays this same reward, so the 14 lines of a full card give 14000 gold, on top of
  // the card's own 50000 gold and 300 stone.
  const Json gold = Json::array({Json{{"category", "point"}, {"name", "gold"}, {"count", 1000}}});
  const Json complete = Json::array({Json{{"category", "coin"}, {"name", "stone"}, {"count", 300}},
                                     Json{{"category", "point"}, {"name", "gold"}, {"count", 50000}}});
  return Json::array({Json{{"bingo_id", 9801},
                           {"open_indexes", Json::array()},
                           {"line_statuses", Json::array()},
                           {"bingo_status", "in_progress"},
                           {"ticket", {{"category", "bingo"}, {"name", "ticket_9801"}, {"count", 1}}},
                           {"dupli", {{"category", "bingo"}, {"name", "dupli_9801"}, {"count", 3}}},
                           {"line_reward", gold},
                           {"complete_reward", complete}}});
}

ApiReply BingoApi::RecordAll(const Json&, Json& doc) {
  if (auto refused = MakeAccountLists(doc, {"bingo", "wallets"})) return *refused;
  Json records = Json::array();
  for (const Json& card : doc["bingo"]) {
    if (card.is_object()) records.push_back(BingoRecordOf(card));
  }
  return SealedOk(Json{{"bingo_records", records}});
}

AccountHandler BingoApi::OnCard(CardAnswer answer) {
  return [this, answer](const Json& request, Json& doc) -> ApiReply {
    if (auto refused = MakeAccountLists(doc, {"bingo", "wallets"})) return *refused;
    if (!request.contains("bingo_id") || !request["bingo_id"].is_number_integer())
      return SealedBadRequest("bingo_id must be an integer");
    // The loop does not stop at a match, so the last of several entries with one id is used. The
    // pointer goes into doc["bingo"], so handlers must not add or remove cards.
    Json* card = nullptr;
    for (Json& row : doc["bingo"]) {
      if (row.is_object() && row.value("bingo_id", 0) == request["bingo_id"].get<int>()) card = &row;
    }
    if (card == nullptr) return SealedRejection(422, "INVALID_BINGO");
    // The handlers append to these lists and compare bingo_status directly, so all three fields
    // must exist before one runs.
    for (const char* list : {"open_indexes", "line_statuses"}) {
      if (!card->contains(list) || !(*card)[list].is_array()) (*card)[list] = Json::array();
    }
    if (!card->contains("bingo_status")) (*card)["bingo_status"] = "in_progress";

    ChangedWallets changed;
    Json data = Json::object();
    // A refusal returns here, before SavedWithWalletSync is reached.
    if (auto refused = (this->*answer)(request, doc, *card, data, changed)) return *refused;
    // Set after the handler has run, because Lottery and Open replace the whole data object and
    // the record must show the changed card.
    data["updated_record"] = BingoRecordOf(*card);

    return SavedWithWalletSync(store_, accountId_, doc, data, changed);
  };
}

std::optional<ApiReply> BingoApi::Lottery(const Json& request, Json& doc, Json& card, Json& data, ChangedWallets& changed) {
  if (!request.contains("exec_num") || !request["exec_num"].is_number_integer())
    return SealedBadRequest("exec_num must be an integer");
  const int count = request["exec_num"].get<int>();
  if (count < 1 || count > kBingoMostDraws) return SealedRejection(422, "OVER_EXECUTE");
  // This check and the lower limit on count ensure that the loop below runs at least once, so
  // drawn.back() has an element to return.
  if (card["bingo_status"] != "in_progress") return SealedRejection(422, "OVER_EXECUTE");
  const Json ticket = card.value("ticket", Json::object());
  const std::int64_t price = ticket.value("count", std::int64_t{0});
  // The full price must be held up front even if drawing stops early: at 1 ticket a draw, exec_num
  // 3 needs 3 tickets, though a card filled by the first draw uses only 1.
  if (BingoHeld(doc, ticket) < price * count) return SealedRejection(422, "NOT_ENOUGH_COST");
  Json drawn = Json::array();
  Json completed = Json::array();
  bool isNew = false;
  for (int i = 0; i < count && card["bingo_status"] == "in_progress"; ++i) {
    // A supplied draw function may return anything; a 36, for example, is taken as cell 35.
    const int cell = std::clamp(draw_(), 0, kBingoCells - 1);
    drawn.push_back(cell);
    BingoAddWallet(doc, ticket, -price, changed);
    // Overwritten on each draw, so the answer's is_new_index describes the last one, the same draw
    // that open_index names.
    isNew = BingoOpenCells(card).count(cell) == 0;
    if (!isNew) {
      // A repeated cell pays 1 point whatever dupli's count says, since that count is the price of
      // a chosen cell in Open.
      BingoAddWallet(doc, card.value("dupli", Json::object()), 1, changed);
      continue;
    }
    for (Json& line : BingoOpenCell(card, cell)) completed.push_back(std::move(line));
  }
  data = Json{{"open_index", drawn.back()},
              {"open_indexes", drawn},
              {"is_new_index", isNew},
              {"complete_lines", completed},
              {"is_complete_bingo", card["bingo_status"] != "in_progress"}};
  return std::nullopt;
}

std::optional<ApiReply> BingoApi::Open(const Json& request, Json& doc, Json& card, Json& data, ChangedWallets& changed) {
  if (!request.contains("target_index") || !request["target_index"].is_number_integer())
    return SealedBadRequest("target_index must be an integer");
  const int cell = request["target_index"].get<int>();
  if (cell < 0 || cell >= kBingoCells) return SealedRejection(422, "INVALID_BINGO");
  // All refusals come before the wallet is charged. With the sample price of 3, a holder of 2
  // points is refused and keeps both.
  if (BingoOpenCells(card).count(cell) != 0) return SealedRejection(422, "ALREADY_OPEN_INDEX");
  const Json dupli = card.value("dupli", Json::object());
  const std::int64_t cost = dupli.value("count", std::int64_t{0});
  if (BingoHeld(doc, dupli) < cost) return SealedRejection(422, "NOT_ENOUGH_COST");
  BingoAddWallet(doc, dupli, -cost, changed);
  const Json completed = BingoOpenCell(card, cell);
  data = Json{{"open_index", cell},
              {"is_new_index", true},
              {"complete_lines", completed},
              {"is_complete_bingo", card["bingo_status"] != "in_progress"}};
  return std::nullopt;
}

std::optional<ApiReply> BingoApi::ReceiveLine(const Json& request, Json& doc, Json& card, Json&, ChangedWallets& changed) {
  const std::string type = request.value("line_type", std::string());
  // A missing or non-integer index becomes -1, which the range check below turns into
  // INVALID_BINGO_LINE. Row 5 passes that check, while Slash 1 does not.
  const int index = request.contains("index") && request["index"].is_number_integer() ? request["index"].get<int>() : -1;
  if (std::find(kBingoLineTypes.begin(), kBingoLineTypes.end(), type) == kBingoLineTypes.end() || index < 0 ||
      index >= BingoLineCount(type)) {
    return SealedRejection(422, "INVALID_BINGO_LINE");
  }
  Json* status = BingoLineStatusOf(card, type, index);
  if (status == nullptr) return SealedRejection(422, "NOT_COMPLETE");
  // The "received" mark is what blocks a second payment, and it is saved together with the
  // credited wallets.
  if ((*status)["line_status"] == "received") return SealedRejection(422, "ALREADY_RECEIVED");
  (*status)["line_status"] = "received";
  BingoPay(doc, card.value("line_reward", Json::array()), changed);
  return std::nullopt;
}

std::optional<ApiReply> BingoApi::ReceiveComplete(const Json&, Json& doc, Json& card, Json&, ChangedWallets& changed) {
  // Once these two states are ruled out the card counts as complete, and marking it received makes
  // a repeated call stop at the second check.
  if (card["bingo_status"] == "in_progress") return SealedRejection(422, "NOT_COMPLETE");
  if (card["bingo_status"] == "received") return SealedRejection(422, "ALREADY_RECEIVED");
  card["bingo_status"] = "received";
  BingoPay(doc, card.value("complete_reward", Json::array()), changed);
  return std::nullopt;
}

}  // namespace devserver
