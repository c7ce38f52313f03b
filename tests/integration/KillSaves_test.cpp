// The client killed (SIGKILL) at any moment while it saves: every save file is afterwards the old
// complete value or the new one, never cut, mixed or lost. First the save path itself, in a child
// process killed at many points of its writes; then the client program, killed at points spread
// over its road and started again on the same data directory.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "ProgramSupport.h"
#include "devserver/AccountStore.h"
#include "devserver/DevServer.h"
#include "devserver/LocalServer.h"
#include "devserver/PlatformStore.h"
#include "engine/json/Json.h"
#include "engine/settings/Settings.h"
#include "engine/testing/SourceRoot.h"
#include "foundation/save/FileLocalDataRepository.h"

namespace {

namespace fs = std::filesystem;
using Kind = cSaveUtl::SaveKind;

// A scratch folder of its own, removed afterwards.
class KillScratch {
 public:
  explicit KillScratch(const std::string& name)
      : m_dir(fs::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
    std::error_code ec;
    fs::remove_all(m_dir, ec);
    fs::create_directories(m_dir);
  }
  ~KillScratch() {
    std::error_code ec;
    fs::remove_all(m_dir, ec);
  }
  const fs::path& dir() const { return m_dir; }

 private:
  fs::path m_dir;
};

// The local settings, whose save keys encipher the files as the client's do.
void UseLocalSaveKeys() {
  engine::Settings::SetCurrent(
      engine::Settings::LoadFile((engine::testing::SourceRoot() / "data/settings/local.json").string()));
}

// What generation `g` writes into each kind: a number, a list and two texts (one large, so that its
// write takes many system calls), each of which tells its generation and whether it is whole.
int KillDeckOf(int g) { return g; }
std::vector<int> KillListOf(int g) { return std::vector<int>(3000, g); }
std::string KillTextOf(int g, std::size_t size) {
  std::string text = "generation " + std::to_string(g) + ";";
  while (text.size() < size) text += static_cast<char>('a' + (g + text.size()) % 26);
  return text;
}
constexpr std::size_t kKillSmallText = 40;
constexpr std::size_t kKillLargeText = 400000;

// One kind's value as read back: its generation, or none when there is no file; `damaged` when a
// file is there that does not read or is not whole.
struct KilledValue {
  std::optional<int> generation;
  bool damaged = false;
};

template <class T>
KilledValue ReadKilled(FileLocalDataRepository& repository, Kind kind, int (*generationOf)(const T&),
                       bool (*whole)(const T&, int)) {
  KilledValue out;
  if (!repository.Exists(kind)) return out;
  bool accepted = false;
  repository.LoadValue(kind, [&](const cSaveValue& value) {
    auto decoded = cSaveCodec<T>::Decode(value);
    if (!decoded) return false;
    accepted = true;
    const int g = generationOf(*decoded);
    if (whole(*decoded, g))
      out.generation = g;
    else
      out.damaged = true;
    return true;
  });
  if (!accepted) out.damaged = true;
  return out;
}

int KillTextGeneration(const std::string& text) {
  if (text.rfind("generation ", 0) != 0) return -1;
  return std::atoi(text.c_str() + 11);
}

std::map<Kind, KilledValue> ReadAllKilled(const fs::path& dir) {
  FileLocalDataRepository repository(dir);
  std::map<Kind, KilledValue> values;
  values[Kind::SelectDeck] = ReadKilled<int>(
      repository, Kind::SelectDeck, [](const int& v) { return v; }, [](const int& v, int g) { return v == KillDeckOf(g); });
  values[Kind::ViewQuestChapters] = ReadKilled<std::vector<int>>(
      repository, Kind::ViewQuestChapters, [](const std::vector<int>& v) { return v.empty() ? -1 : v.front(); },
      [](const std::vector<int>& v, int g) { return v == KillListOf(g); });
  values[Kind::UserId] =
      ReadKilled<std::string>(repository, Kind::UserId, &KillTextGeneration,
                              [](const std::string& v, int g) { return v == KillTextOf(g, kKillSmallText); });
  values[Kind::TrackingServiceHistory] =
      ReadKilled<std::string>(repository, Kind::TrackingServiceHistory, &KillTextGeneration,
                              [](const std::string& v, int g) { return v == KillTextOf(g, kKillLargeText); });
  return values;
}

// The child: saves every kind, generation after generation from `first`, through the client's save
// repository, and reports each generation it finished on the pipe. Never returns.
[[noreturn]] void SaveUntilKilled(const fs::path& dir, int first, int reportFd) {
  FileLocalDataRepository repository(dir);
  for (int g = first;; ++g) {
    bool ok = repository.Save(KillDeckOf(g), Kind::SelectDeck);
    ok = repository.Save(KillTextOf(g, kKillLargeText), Kind::TrackingServiceHistory) && ok;
    ok = repository.Save(KillListOf(g), Kind::ViewQuestChapters) && ok;
    ok = repository.Save(KillTextOf(g, kKillSmallText), Kind::UserId) && ok;
    if (!ok) ::_exit(3);
    const int32_t done = g;
    if (::write(reportFd, &done, sizeof done) != sizeof done) ::_exit(4);
  }
}

TEST(KillSaves, EverySaveFileIsTheOldOrTheNewValueWhereverItsWriteIsKilled) {
  KillScratch scratch("kill-saves");
  UseLocalSaveKeys();
  const fs::path dir = scratch.dir() / "Save";
  std::mt19937 random(20270102);
  std::map<Kind, std::optional<int>> before;  // what the last check found
  int first = 1;
  int killsMidWrite = 0;
  constexpr int kKills = 150;
  for (int kill = 0; kill < kKills; ++kill) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(fds[0]);
      SaveUntilKilled(dir, first, fds[1]);
    }
    ::close(fds[1]);
    // Spread over the first generations' writes: from before the first file is touched to a few
    // generations in.
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 40000));
    ::kill(child, SIGKILL);
    int raw = 0;
    ASSERT_EQ(::waitpid(child, &raw, 0), child);
    ASSERT_TRUE(WIFSIGNALED(raw)) << "the child ended by itself with " << WEXITSTATUS(raw);
    std::optional<int> finished;
    int32_t reported = 0;
    while (::read(fds[0], &reported, sizeof reported) == sizeof reported) finished = reported;
    ::close(fds[0]);

    const auto after = ReadAllKilled(dir);
    int lastSeen = first - 1;
    for (const auto& [kind, value] : after) {
      SCOPED_TRACE("kill " + std::to_string(kill) + ", save kind " + std::to_string(static_cast<int>(kind)));
      ASSERT_FALSE(value.damaged) << "a damaged save file after the kill";
      if (!finished) {
        // Killed within its first generation: the value from before, or the first generation.
        EXPECT_TRUE(value.generation == before[kind] || value.generation == first)
            << "found " << value.generation.value_or(-1) << ", before " << before[kind].value_or(-1);
      } else {
        // Every generation reported finished is kept; the one under way may have replaced it.
        ASSERT_TRUE(value.generation.has_value()) << "a save lost";
        EXPECT_TRUE(*value.generation == *finished || *value.generation == *finished + 1)
            << "found " << *value.generation << ", finished " << *finished;
      }
      if (value.generation) lastSeen = std::max(lastSeen, *value.generation);
    }
    const std::optional<int> unfinished = finished ? *finished + 1 : first;
    for (const auto& [kind, value] : after) {
      if (value.generation == unfinished && value.generation != before[kind]) {
        bool mixed = false;
        for (const auto& [other, otherValue] : after) mixed = mixed || otherValue.generation != unfinished;
        if (mixed) ++killsMidWrite;
        break;
      }
    }
    for (const auto& [kind, value] : after) before[kind] = value.generation;
    first = lastSeen + 2;
  }
  // The kills fell between the files of a generation, not only between generations.
  EXPECT_GT(killsMidWrite, 0);
}

#if defined(PAV_GAME_CLIENT)

// Every save file in `dir` opens and reads; the names of those that do not.
std::vector<std::string> UnreadableSaves(const fs::path& dir) {
  std::vector<std::string> bad;
  FileLocalDataRepository repository(dir);
  for (Kind kind : cSaveUtl::AllKinds()) {
    if (!repository.Exists(kind)) continue;
    bool read = false;
    repository.LoadValue(kind, [&read](const cSaveValue&) { return read = true; });
    if (!read) bad.push_back(std::to_string(static_cast<int>(kind)));
  }
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos && entry.path().extension() != ".tmp")
      bad.push_back(name + " (not a save file)");
  }
  return bad;
}

// Where a run of the client is killed: `delayMs` after `marker` shows in its output.
struct KillPoint {
  const char* marker;
  int delayMs;
};

// A stand-in server in this process, whose request log the test reads, and the client program
// against it on a data directory kept across its runs.
class KillProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scratch_ = std::make_unique<KillScratch>("kill-program");
    UseLocalSaveKeys();
    const fs::path root = engine::testing::SourceRoot();
    devserver::LocalServerOptions options;
    options.dataDir = scratch_->dir() / "server";
    options.sampleAssets = root / "data/sample/assets";
    options.samplePlayers = root / "data/sample/social_players.json";
    options.sampleFeed = root / "data/sample/battle_log_feed.json";
    options.sampleNews = root / "data/sample/news";
    options.sampleVote = root / "data/sample/popular_vote.json";
    options.sampleEnhance = root / "data/sample/sealed_chara_event.json";
    options.nameWords = root / "data/sample/server_ng_words.json";
    options.settingsFile = root / "data/settings/local.json";
    server_ = std::make_unique<devserver::LocalServer>(options);
    ASSERT_TRUE(server_->Start()) << (server_->Errors().empty() ? "" : server_->Errors().front());
  }
  void TearDown() override {
    if (server_) server_->Stop();
    server_.reset();
    scratch_.reset();
  }

  std::vector<std::string> ClientArgs(const std::vector<std::string>& extra) const {
    std::vector<std::string> args{
        PAV_GAME_CLIENT, "--server", server_->BaseUrl(), "--data-dir", (scratch_->dir() / "client").string(),
        "--frames",      "60000"};
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
  }
  fs::path Saves() const { return scratch_->dir() / "client" / "Save"; }

  // The client's command line, quoted for the shell.
  std::string ClientCommand(const std::vector<std::string>& extra) const {
    std::string command;
    for (const auto& a : ClientArgs(extra)) command += (command.empty() ? "'" : " '") + a + "'";
    return command;
  }

  // Runs the client to its end from the repository root; its exit code, its output in `out`.
  int RunClient(const std::vector<std::string>& extra, std::string* out) {
    const fs::path file = scratch_->dir() / "client.out";
    const int code = program_support::RunIn(engine::testing::SourceRoot(), ClientCommand(extra), file);
    *out = program_support::Read(file);
    return code;
  }

  // Starts the client on the whole road and kills it at the point; false when the point never came
  // (the run's output in `out`).
  bool KillAt(const KillPoint& point, std::string* out, const std::vector<std::string>& extra = {}) {
    const fs::path file = scratch_->dir() / "killed.out";
    program_support::Child client(
        {"/bin/sh", "-c", "cd '" + engine::testing::SourceRoot().string() + "' && exec " + ClientCommand(extra)}, file);
    if (!client.Started()) return false;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(240);
    bool reached = false;
    while (std::chrono::steady_clock::now() < until) {
      if (program_support::Read(file).find(point.marker) != std::string::npos) {
        reached = true;
        break;
      }
      if (client.Wait(std::chrono::milliseconds(2))) break;  // ended before the point
    }
    if (reached) std::this_thread::sleep_for(std::chrono::milliseconds(point.delayMs));
    client.Stop(SIGKILL);
    *out = program_support::Read(file);
    return reached;
  }

  using Clock = std::chrono::system_clock;

  // The account-changing calls that arrived from `from` on and were answered with success, by path.
  // A call the killed client had sent is answered (and logged) after it died: the log is read once
  // it has stopped growing.
  std::map<std::string, int> AnsweredChanges(Clock::time_point from) const {
    // (The login bonus is asked again by every run; the server stamps a day once.)
    static const std::set<std::string> kChanging = {"quest/start", "quest/end", "gacha/draw", "sales/exchange/item",
                                                    "unit/enhancement"};
    std::size_t seen = server_->Server().Log().Entries().size();
    for (int quiet = 0; quiet < 3;) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      const std::size_t now = server_->Server().Log().Entries().size();
      quiet = now == seen ? quiet + 1 : 0;
      seen = now;
    }
    std::map<std::string, int> counts;
    for (const auto& entry : server_->Server().Log().Entries()) {
      if (entry.status != 200 || entry.time < from) continue;
      for (const auto& path : kChanging)
        if (entry.path.size() >= path.size() && entry.path.compare(entry.path.size() - path.size(), path.size(), path) == 0)
          ++counts[path];
    }
    return counts;
  }

  // Kills the client at each point in turn, each time on the same data directory and server, and
  // starts it again to the home scene; then walks the whole road once more.
  void KillEachAndStartAgain(const std::vector<KillPoint>& points) {
    for (const KillPoint& point : points) {
      SCOPED_TRACE(std::string("killed ") + std::to_string(point.delayMs) + " ms after \"" + point.marker + "\"");
      std::string out;
      const Clock::time_point killedRun = Clock::now();
      ASSERT_TRUE(KillAt(point, &out)) << out;
      const auto unreadable = UnreadableSaves(Saves());
      EXPECT_TRUE(unreadable.empty()) << "unreadable after the kill: " << unreadable.front();

      ASSERT_EQ(RunClient({"--until", "home", "--log"}, &out), 0) << out;
      EXPECT_NE(out.find("home scene reached; player \"LocalPlayer\""), std::string::npos) << out;
      EXPECT_EQ(out.find("Failed to load local data"), std::string::npos) << out;
      EXPECT_EQ(out.find("[Error]"), std::string::npos) << out;
      EXPECT_TRUE(UnreadableSaves(Saves()).empty());
      // Both runs together did each change once at most: the next run repeats nothing of the killed one.
      ExpectNothingTwice(AnsweredChanges(killedRun));
      // The same account goes on: the killed run's login was kept, none made anew.
      EXPECT_EQ(Accounts(), 1u);
    }
    const Clock::time_point lastRun = Clock::now();
    std::string out;
    EXPECT_EQ(RunClient({}, &out), 0) << out;
    const auto counts = AnsweredChanges(lastRun);
    ExpectNothingTwice(counts);
    for (const char* call : {"quest/start", "quest/end", "gacha/draw"}) EXPECT_EQ(counts.count(call), 1u) << call;
    EXPECT_EQ(Accounts(), 1u);
  }

  // Every account-changing call at most once, and no quest ended that was not started.
  static void ExpectNothingTwice(const std::map<std::string, int>& counts) {
    for (const auto& [path, count] : counts) EXPECT_LE(count, 1) << path << " answered " << count << " times";
    const auto started = counts.find("quest/start");
    const auto ended = counts.find("quest/end");
    EXPECT_LE(ended == counts.end() ? 0 : ended->second, started == counts.end() ? 0 : started->second)
        << "a quest ended that was not started";
  }

  // The accounts the server keeps.
  std::size_t Accounts() const {
    std::size_t n = 0;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(scratch_->dir() / "server" / "accounts", ec)) {
      (void)entry;
      ++n;
    }
    return n;
  }

  // The one account the server keeps; null when there is not exactly one that loads.
  nlohmann::ordered_json Account() const {
    devserver::AccountStore* accounts = server_->Server().Accounts();
    const auto ids = accounts->Ids();
    if (ids.size() != 1) return nullptr;
    devserver::AccountLoad load = accounts->Load(ids.front());
    return load.status == devserver::AccountLoadStatus::Ok ? load.document : nlohmann::ordered_json();
  }

  // The account's wallet of that name; 0 when it has none.
  static long long WalletOf(const nlohmann::ordered_json& account, const std::string& name) {
    if (!account.is_object() || !account.contains("wallets")) return 0;
    for (const auto& w : account["wallets"])
      if (w.is_object() && w.value("name", std::string()) == name) return w.value("val", 0LL);
    return 0;
  }

  std::unique_ptr<KillScratch> scratch_;
  std::unique_ptr<devserver::LocalServer> server_;
};

// Start-up: the title's downloads and saves, the login and the home's first calls.
TEST_F(KillProgramTest, KilledOnItsWayHomeItStartsAgainWithEverySaveWhole) {
  KillEachAndStartAgain({{"stage: title", 0},
                         {"stage: title", 150},
                         {"stage: title", 400},
                         {"call PlatformLogin", 0},
                         {"call PlatformLogin", 25},
                         {"call InitializePlayer", 0},
                         {"call GetPlayer", 5},
                         {"call GetWallets", 0},
                         {"home scene reached", 0},
                         {"home scene reached", 60}});
}

// The deck change, the quest's start and end, and the result screens.
TEST_F(KillProgramTest, KilledAroundTheQuestItStartsAgainWithNoQuestEndedTwice) {
  KillEachAndStartAgain({{"stage: quest", 0},
                         {"stage: deck", 0},
                         {"stage: deck", 20},
                         {"stage: battle", 0},
                         {"stage: battle", 10},
                         {"battle: victory", 0},
                         {"battle: victory", 8},
                         {"stage: result", 0},
                         {"result: gold", 0}});
}

// The gacha draw, the shop's exchange and the unit's level-up.
TEST_F(KillProgramTest, KilledAroundTheDrawTheExchangeAndTheLevelUpItStartsAgainWithNothingDoneTwice) {
  KillEachAndStartAgain({{"stage: gacha", 0},
                         {"stage: gacha", 15},
                         {"gacha: ", 0},
                         {"stage: shop", 0},
                         {"stage: shop", 10},
                         {"exchange: ", 0},
                         {"stage: growth", 0},
                         {"stage: growth", 10},
                         {"level-up: ", 0}});
}

// The paid stone pack bought through its purchase page and the platform's payment: killed with
// the payment issued and not paid, paid and its grant not yet answered, and granted; and paid with
// the dialog's answer lost on its way to the client.
TEST_F(KillProgramTest, KilledAroundAPaidPurchaseItIsGrantedExactlyOnceAfterTheRestart) {
  const fs::path script = scratch_->dir() / "pay.road";
  {
    std::ofstream out(script);
    out << "stage title\ntitle\nstage home\nhome\nloginbonus\narrival\nstage pay\npay.open 7103\n"
           "press Shop_PurchaseDetails(Clone)/WindowBase/PurchaseButton\npay.done\n";
  }
  const std::vector<std::string> payRun{"--script", script.string(), "--log"};
  const long long coinsBefore = WalletOf(Account(), "paid_coin");
  // The plain points, then two where the grant never reaches the client before the kill: its
  // connection dropped before the server saw it, and its answer lost after the server granted.
  struct PayKill {
    KillPoint point;
    std::optional<devserver::Fault> grantFault;
    // Held so that the kill falls before the platform's dialog, also on a loaded machine: the
    // payment is issued and never paid.
    std::optional<devserver::Fault> procedureFault;
    std::optional<devserver::Fault> dialogFault;
    // Whether the killed run's payment is known to be kept at the kill, and to be paid.
    bool keptAtKill = false;
    std::optional<bool> paid;
  };
  using devserver::Fault;
  const std::vector<PayKill> kills{
      {{"Published PaymentID", 0}, std::nullopt, Fault::Delay(3000), std::nullopt, true, false},
      {{"購入に成功しました", 0}, std::nullopt, std::nullopt, std::nullopt, true, true},
      {{"taken; its grant is asked for", 0}, std::nullopt, std::nullopt, std::nullopt, false, std::nullopt},
      {{"taken; its grant is asked for", 3}, std::nullopt, std::nullopt, std::nullopt, false, std::nullopt},
      {{"taken; its grant is asked for", 15}, std::nullopt, std::nullopt, std::nullopt, false, std::nullopt},
      {{"pay: product 7103", 0}, std::nullopt, std::nullopt, std::nullopt, false, true},
      {{"taken; its grant is asked for", 400}, Fault::Drop(), std::nullopt, std::nullopt, true, true},
      {{"taken; its grant is asked for", 400}, Fault::DropAnswer(), std::nullopt, std::nullopt, true, true},
      // The platform took the payment and its answer never reached the client.
      {{"購入に失敗しました", 0}, std::nullopt, std::nullopt, Fault::DropAnswer(), true, true}};
  for (const PayKill& kill : kills) {
    const KillPoint& point = kill.point;
    SCOPED_TRACE(std::string("killed ") + std::to_string(point.delayMs) + " ms after \"" + point.marker + "\"" +
                 (kill.grantFault ? ", the grant " + kill.grantFault->Describe() : std::string()) +
                 (kill.dialogFault ? ", the dialog " + kill.dialogFault->Describe() : std::string()));
    std::string out;
    if (kill.grantFault) server_->Server().Faults().Add("/api/sales/exchange/item/payment", *kill.grantFault);
    if (kill.procedureFault) server_->Server().Faults().Add("/gha/payment/procedure", *kill.procedureFault);
    if (kill.dialogFault) server_->Server().Faults().Add("/platform/payment/dialog", *kill.dialogFault);
    ASSERT_TRUE(KillAt(point, &out, payRun)) << out;
    server_->Server().Faults().Clear();
    EXPECT_TRUE(UnreadableSaves(Saves()).empty());
    // The killed run's payment, as the platform issued it.
    const std::string issuedMarker = "Published PaymentID: ";
    const std::size_t issuedAt = out.rfind(issuedMarker);
    ASSERT_NE(issuedAt, std::string::npos) << out;
    const std::size_t idFrom = issuedAt + issuedMarker.size();
    const std::string issued = out.substr(idFrom, out.find_first_of("\r\n", idFrom) - idFrom);
    if (kill.keptAtKill) {
      FileLocalDataRepository killed(Saves());
      EXPECT_EQ(killed.Load(Kind::StorePurchasingPaymentId, std::string()), issued) << "not kept at the kill";
    }

    ASSERT_EQ(RunClient({"--until", "home", "--log"}, &out), 0) << out;
    EXPECT_NE(out.find("home scene reached"), std::string::npos) << out;
    EXPECT_EQ(out.find("[Error]"), std::string::npos) << out;
    AnsweredChanges(Clock::now());  // waits until the server's log is quiet

    // Each payment the platform took is granted once: its stones once, its id once.
    int paid = 0;
    bool issuedPaid = false;
    for (const auto& payment : server_->Store().Payments()) {
      paid += payment.paid ? 1 : 0;
      if (payment.id == issued) issuedPaid = payment.paid;
    }
    const nlohmann::ordered_json account = Account();
    ASSERT_TRUE(account.is_object()) << "not one account that loads";
    EXPECT_EQ(WalletOf(account, "paid_coin"), coinsBefore + 120LL * paid) << paid << " paid";
    std::set<std::string> granted;
    for (const auto& id : account.value("platform_payments", nlohmann::ordered_json::array())) {
      EXPECT_TRUE(granted.insert(id.get<std::string>()).second) << "granted twice: " << id;
    }
    EXPECT_EQ(granted.size(), static_cast<std::size_t>(paid));
    // The killed run's own payment: granted exactly when the platform took it.
    EXPECT_EQ(granted.count(issued), issuedPaid ? 1u : 0u) << issued;
    if (kill.paid) {
      EXPECT_EQ(issuedPaid, *kill.paid) << issued;
    }
    const bool droppedUnpaid = out.find("payment " + issued + " was never paid; it is no longer kept") != std::string::npos;
    EXPECT_EQ(droppedUnpaid, kill.keptAtKill && !issuedPaid) << out;
    // Nothing is left to ask for once the server granted it or told it was never paid.
    FileLocalDataRepository repository(Saves());
    EXPECT_EQ(repository.Load(Kind::StorePurchasingPaymentId, std::string()), "") << "a payment still kept";
    EXPECT_EQ(Accounts(), 1u);
  }
  // Every kill after the platform took the payment was of a paid purchase: eight were paid.
  int paid = 0;
  for (const auto& payment : server_->Store().Payments()) paid += payment.paid ? 1 : 0;
  EXPECT_GE(paid, 8);
}

#endif  // PAV_GAME_CLIENT

}  // namespace
