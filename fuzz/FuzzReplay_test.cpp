// Feeds every seed and every input that once failed through its decoder target, so the test build
// (and its sanitizers) catches a fault coming back without a fuzzing engine.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/StaticReset.h"
#include "engine/json/Json.h"
#include "targets/FuzzTargets.h"

namespace {

// The name serves as the folder under PAV_FUZZ_DIR, as the test's name and in failure messages, so
// it must be unique and made of characters gtest accepts.
struct ReplayTarget {
  const char* name;
  int (*function)(const uint8_t*, size_t);
};

// A new target needs an entry here and a corpus folder of the same name.
const ReplayTarget kReplayTargets[] = {
    {"Json", &FuzzJson},
    {"PlainEnvelope", &FuzzPlainEnvelope},
    {"AesEnvelope", &FuzzAesEnvelope},
    {"RsaEnvelope", &FuzzRsaEnvelope},
    {"ApiRecords", &FuzzApiRecords},
    {"SaveFile", &FuzzSaveFile},
    {"BundleList", &FuzzBundleList},
    {"Bundle", &FuzzBundle},
    {"Template", &FuzzTemplate},
    {"MasterData", &FuzzMasterData},
    {"BattleRecord", &FuzzBattleRecord},
    {"Settings", &FuzzSettings},
    {"Format", &FuzzFormat},
    {"Date", &FuzzDate},
};

// gtest finds this by argument lookup; without it a parameter would be printed as raw bytes.
void PrintTo(const ReplayTarget& target, std::ostream* out) { *out << target.name; }

// An empty file, or one that cannot be opened, gives an empty vector, so a target may get size 0
// with a null pointer.
std::vector<uint8_t> ReadReplayInput(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class FuzzReplay : public ::testing::TestWithParam<ReplayTarget> {
 protected:
  // Keeps what one target leaves in resettable statics from reaching the next.
  void TearDown() override { engine::ResetAllStatics(); }
};

TEST_P(FuzzReplay, EveryKeptInputDecodesWithoutFault) {
  const ReplayTarget target = GetParam();
  const std::filesystem::path root = std::filesystem::path(PAV_FUZZ_DIR) / target.name;
  ASSERT_TRUE(std::filesystem::is_directory(root / "corpus")) << "no seed corpus for " << target.name;
  size_t fed = 0;
  for (const char* folder : {"corpus", "regressions"}) {
    // Only regressions can be absent here, as corpus was required above.
    if (!std::filesystem::is_directory(root / folder)) continue;
    for (const auto& entry : std::filesystem::directory_iterator(root / folder)) {
      if (!entry.is_regular_file() || entry.path().filename() == "README") continue;
      // Adds the file's path to a failure, which would otherwise name just the target.
      SCOPED_TRACE(entry.path().string());
      const std::vector<uint8_t> bytes = ReadReplayInput(entry.path());
      EXPECT_EQ(target.function(bytes.data(), bytes.size()), 0);
      ++fed;
    }
  }
  // A folder holding nothing but a README would otherwise pass without testing anything.
  EXPECT_GT(fed, 0u) << target.name << " has no input to replay";
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplay, ::testing::ValuesIn(kReplayTargets),
                         [](const ::testing::TestParamInfo<ReplayTarget>& info) { return std::string(info.param.name); });

}  // namespace
