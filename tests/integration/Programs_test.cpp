// The programs as a user meets them, each in its own process: scripts/run's failing build, the
// client's option checks, its temporary data directory after a stop signal, a damaged save mended
// in the same run, a second stand-in server on a taken port, and a cut hashes file.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "ProgramSupport.h"
#include "engine/testing/SourceRoot.h"

#if defined(PAV_GAME_CLIENT) && defined(PAV_DEVSERVER) && defined(PAV_BATTLERUN)

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using program_support::Child;
using program_support::Read;
using program_support::RunIn;

// A folder of its own for one test, removed afterwards (made writable again first).
class ProgramsScratch {
 public:
  explicit ProgramsScratch(const std::string& name)
      : m_dir(fs::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
    std::error_code ec;
    fs::remove_all(m_dir, ec);
    fs::create_directories(m_dir);
  }
  ~ProgramsScratch() {
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(m_dir, ec); !ec && it != fs::recursive_directory_iterator(); ++it)
      fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(m_dir, ec);
  }
  const fs::path& dir() const { return m_dir; }

 private:
  fs::path m_dir;
};

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

const fs::path& Root() {
  static const fs::path root = engine::testing::SourceRoot();
  return root;
}

std::string Client() { return Quoted(PAV_GAME_CLIENT); }

TEST(ScriptsRun, AFailingBuildShowsTheCompilersErrorsAndExitsNonZero) {
  ProgramsScratch scratch("scripts-run");
  const fs::path project = scratch.dir() / "project";
  fs::create_directories(project);
  // The three programs scripts/run builds, one of which does not compile.
  std::ofstream(project / "CMakeLists.txt") << "cmake_minimum_required(VERSION 3.25)\nproject(broken CXX)\n"
                                               "add_executable(client_app good.cpp)\nadd_executable(battlerun good.cpp)\n"
                                               "add_executable(devserver broken.cpp)\n";
  std::ofstream(project / "good.cpp") << "int main() { return 0; }\n";
  std::ofstream(project / "broken.cpp") << "int main() { return undeclared_name_of_the_broken_unit; }\n";
  const fs::path build = scratch.dir() / "build";
  const fs::path configureOut = scratch.dir() / "configure.out";
  ASSERT_EQ(RunIn(Root(), "cmake -S " + Quoted(project) + " -B " + Quoted(build) + " -G Ninja", configureOut), 0)
      << Read(configureOut);

  const fs::path out = scratch.dir() / "run.out";
  const int status = RunIn(Root(), "PAV_RUN_BUILD_DIR=" + Quoted(build) + " BUILD_JOBS=1 scripts/run --until title", out);
  const std::string text = Read(out);
  EXPECT_EQ(status, 1) << text;
  EXPECT_NE(text.find("scripts/run: building client_app battlerun devserver in " + build.string()), std::string::npos)
      << text;
  // Ninja's own progress, and the compiler's error naming the unit and the fault.
  EXPECT_NE(text.find("[1/"), std::string::npos) << text;
  EXPECT_NE(text.find("broken.cpp"), std::string::npos) << text;
  EXPECT_NE(text.find("undeclared_name_of_the_broken_unit"), std::string::npos) << text;
  EXPECT_NE(text.find("scripts/run: the build failed"), std::string::npos) << text;
  // The client was never started.
  EXPECT_EQ(text.find("client: settings"), std::string::npos) << text;
}

TEST(GameClientProgram, EveryBadOptionIsRefusedUpFrontWithOneLineNamingIt) {
  ProgramsScratch scratch("client-options");
  const fs::path empty = scratch.dir() / "empty.script";
  std::ofstream(empty) << "# only a comment\n\n";
  const fs::path aFile = scratch.dir() / "a-file";
  std::ofstream(aFile) << "x";
  const fs::path readOnly = scratch.dir() / "read-only";
  fs::create_directories(readOnly);
  fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec);
  const bool permissionsHold = ::geteuid() != 0;  // root writes into a read-only folder anyway

  struct Case {
    std::string options;
    std::vector<std::string> says;
    bool run = true;
  };
  const std::vector<Case> cases = {
      {"--frames 0", {"--frames", "a whole number of frames, 1 or more", "not \"0\""}},
      {"--frames many", {"--frames", "1 or more"}},
      {"--until nosuchstage", {"--until nosuchstage: the road has no such stage", "title, home, quest"}},
      {"--script " + Quoted(empty), {"--script " + empty.string() + ": holds no step"}},
      {"--script " + Quoted(scratch.dir() / "missing.script"), {"--script", "missing.script"}},
      {"--settings " + Quoted(scratch.dir() / "missing.json"), {"--settings", "missing.json"}},
      {"--record " + Quoted(scratch.dir() / "no-folder" / "battle.record"), {"--record", "cannot be written"}},
      {"--data-dir " + Quoted(aFile / "sub"), {"--data-dir", "cannot be made"}},
      {"--server ftp://127.0.0.1", {"--server", "http://"}},
      {"--assets http://127.0.0.1/assets/", {"--assets", "--server"}},
      {"--nosuch", {"--nosuch"}},
      // With either server, saves that cannot be written end the run before it starts.
      {"--data-dir " + Quoted(readOnly), {"--data-dir", "the saves cannot be written"}, permissionsHold},
      {"--server http://127.0.0.1:9 --data-dir " + Quoted(readOnly),
       {"--data-dir", "the saves cannot be written"},
       permissionsHold},
  };
  const fs::path out = scratch.dir() / "client.out";
  for (const Case& c : cases) {
    if (!c.run) continue;
    const int status = RunIn(Root(), Client() + " " + c.options, out);
    const std::string text = Read(out);
    EXPECT_EQ(status, 2) << c.options << "\n" << text;
    // Said on one line, before the client or its server started.
    const auto said = text.find(c.says.front());
    ASSERT_NE(said, std::string::npos) << c.options << "\n" << text;
    for (const std::string& part : c.says)
      EXPECT_LT(text.find(part, text.rfind('\n', said) + 1), text.find('\n', said)) << c.options << "\n" << text;
    EXPECT_EQ(text.find("local stand-in server"), std::string::npos) << c.options << "\n" << text;
    EXPECT_EQ(text.find("\nstage: "), std::string::npos) << c.options << "\n" << text;
  }
}

TEST(GameClientProgram, AStuckStepEndsTheRunWithinTheBoundNamingTheOpenDialog) {
  ProgramsScratch scratch("client-stuck");
  // The sound notice opens after the logo and waits for its touch, which never comes.
  const fs::path script = scratch.dir() / "stuck.script";
  std::ofstream(script) << "stage title\npress Nowhere/Button\n";
  const fs::path out = scratch.dir() / "client.out";
  EXPECT_EQ(RunIn(Root(), Client() + " --script " + Quoted(script), out), 1) << Read(out);
  const std::string text = Read(out);
  EXPECT_NE(text.find("client: the road did not end: line 2 (press Nowhere/Button) cannot go on: waited 60 s of game "
                      "time (no active button of that name); the title shows sound notice; open dialog: "),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("[OK] [CloseButton] (Common_MessagePopup(Clone))"), std::string::npos) << text;
  // 60 s of game time after the notice opened, not the whole frame budget.
  const auto summary = text.find("client: summary: ");
  ASSERT_NE(summary, std::string::npos) << text;
  EXPECT_LT(std::stoi(text.substr(summary + 17)), 2400) << text;
}

// A folder that passed the start's check but takes no save later still fails the run (a Save that
// is a file stands in for a folder made read-only or a disk gone full, which root would not see).
TEST(GameClientProgram, SavesThatCannotBeWrittenFailTheRunAndSaySo) {
  ProgramsScratch scratch("client-saves");
  const fs::path data = scratch.dir() / "data";
  fs::create_directories(data);
  std::ofstream(data / "Save") << "not a folder";
  const fs::path out = scratch.dir() / "client.out";
  EXPECT_EQ(RunIn(Root(), Client() + " --data-dir " + Quoted(data) + " --until title --frames 30000", out), 1) << Read(out);
  EXPECT_NE(Read(out).find("client: the road did not end: --data-dir " + data.string() + ": "), std::string::npos)
      << Read(out);
  EXPECT_NE(Read(out).find("could not be written (the last: " + (data / "Save").string()), std::string::npos) << Read(out);
}

TEST(GameClientProgram, ItsTemporaryDataDirectoryIsGoneAfterSigterm) {
  ProgramsScratch scratch("client-sigterm");
  const fs::path out = scratch.dir() / "client.out";
  Child client({"/bin/sh", "-c", "cd " + Quoted(Root()) + " && exec " + Client()}, out);
  ASSERT_TRUE(client.Started());
  const std::string data = program_support::AwaitLine(out, "client: data directory ", 60s);
  ASSERT_FALSE(data.empty()) << Read(out);
  EXPECT_TRUE(fs::exists(data));
  // Stopped on the way, once the road is under way.
  ASSERT_EQ(program_support::AwaitLine(out, "\nstage: ", 60s), "title") << Read(out);
  EXPECT_EQ(client.Stop(SIGTERM), 128 + SIGTERM) << Read(out);
  EXPECT_FALSE(fs::exists(data)) << Read(out);
  EXPECT_NE(Read(out).find("client: the road did not end: stopped by signal 15 (SIGTERM)"), std::string::npos) << Read(out);
}

TEST(GameClientProgram, ADamagedDeckChoiceIsReplacedByItsDefaultAndTheRoadGoesOn) {
  ProgramsScratch scratch("client-damaged-save");
  const fs::path data = scratch.dir() / "data";
  const fs::path out = scratch.dir() / "client.out";
  ASSERT_EQ(RunIn(Root(), Client() + " --data-dir " + Quoted(data) + " --until home --frames 30000", out), 0) << Read(out);
  const fs::path deck = data / "Save" / "1";
  ASSERT_TRUE(fs::exists(deck)) << Read(out);
  fs::resize_file(deck, 5);

  // The next run reads the damaged file, writes the default back at once and plays its battle.
  ASSERT_EQ(RunIn(Root(), Client() + " --data-dir " + Quoted(data) + " --until battle --log --frames 60000", out), 0)
      << Read(out);
  const std::string text = Read(out);
  EXPECT_NE(text.find("Failed to load local data. File: " + deck.string()), std::string::npos) << text;
  EXPECT_NE(text.find("Save/1 replaced by its default"), std::string::npos) << text;
  EXPECT_NE(text.find("client: frame "), std::string::npos) << text;
  EXPECT_NE(text.find("battle: victory after "), std::string::npos) << text;
  EXPECT_TRUE(fs::exists(deck));
}

TEST(DevServerProgram, ASecondServerOnATakenPortIsRefused) {
  ProgramsScratch scratch("devserver-port");
  const std::string settings = (Root() / "data/settings/local.json").string();
  const std::string sample = (Root() / "data/sample/assets").string();
  const fs::path firstOut = scratch.dir() / "first.out";
  Child first({PAV_DEVSERVER, "--port", "0", "--data-dir", (scratch.dir() / "first").string(), "--settings", settings,
               "--sample", sample},
              firstOut);
  ASSERT_TRUE(first.Started());
  const std::string url = program_support::AwaitLine(firstOut, "devserver listening on ", 60s);
  ASSERT_EQ(url.rfind("http://127.0.0.1:", 0), 0u) << Read(firstOut);
  const std::string port = url.substr(url.rfind(':') + 1);

  const fs::path secondOut = scratch.dir() / "second.out";
  Child second({PAV_DEVSERVER, "--port", port, "--data-dir", (scratch.dir() / "second").string(), "--settings", settings,
                "--sample", sample},
               secondOut);
  ASSERT_TRUE(second.Started());
  const auto code = second.Wait(60s);
  ASSERT_TRUE(code) << "the second server kept running:\n" << Read(secondOut);
  EXPECT_EQ(*code, 1) << Read(secondOut);
  EXPECT_NE(Read(secondOut).find("cannot listen on 127.0.0.1:" + port), std::string::npos) << Read(secondOut);
  EXPECT_EQ(Read(secondOut).find("listening on"), std::string::npos) << Read(secondOut);
  EXPECT_EQ(first.Stop(), 0) << Read(firstOut);

  // Its help says how to start it, reset its accounts and point the client at it.
  const fs::path helpOut = scratch.dir() / "help.out";
  EXPECT_EQ(RunIn(Root(), Quoted(PAV_DEVSERVER) + " --help", helpOut), 0);
  for (const char* part : {"--port", "DATA-DIR/accounts", "--server http://127.0.0.1:PORT"})
    EXPECT_NE(Read(helpOut).find(part), std::string::npos) << Read(helpOut);
}

TEST(BattlerunProgram, ACutHashesFileIsNamedAsSuchAndTheRecordsOptionsAreReplayedWithIt) {
  ProgramsScratch scratch("battlerun-hashes");
  const fs::path record = scratch.dir() / "battle.record";
  const fs::path out = scratch.dir() / "battlerun.out";
  const std::string runner = Quoted(PAV_BATTLERUN);
  ASSERT_EQ(RunIn(Root(), runner + " --core-life 2 --max-ticks 900 --record " + Quoted(record), out), 0) << Read(out);

  // Made with --core-life 2, replayed without it: the hashes file gives it back.
  ASSERT_EQ(RunIn(Root(), runner + " --replay " + Quoted(record), out), 0) << Read(out);
  EXPECT_NE(Read(out).find("replay: --core-life 2 as recorded"), std::string::npos) << Read(out);
  EXPECT_NE(Read(out).find("replay: equal on every tick"), std::string::npos) << Read(out);

  // Cut inside a line and at a line's end: both named as a cut file, neither as a replay that differs.
  const fs::path hashes = record.string() + ".hashes";
  const std::string whole = Read(hashes);
  for (const std::size_t keep : {whole.size() - 3, whole.rfind('\n', whole.size() / 2) + 1}) {
    std::ofstream(hashes, std::ios::binary | std::ios::trunc) << whole.substr(0, keep);
    EXPECT_EQ(RunIn(Root(), runner + " --replay " + Quoted(record), out), 2) << Read(out);
    EXPECT_NE(Read(out).find("cut short"), std::string::npos) << Read(out);
    EXPECT_EQ(Read(out).find("differs"), std::string::npos) << Read(out);
  }
}

}  // namespace

#endif
