/*
 * Finds a resource file from a path without extension, chooses the candidate that suits the
 * requested type, and loads it through an AssetSlot cached by relative path. LoadOfType carries
 * the whole sequence, and the asynchronous load queues that same call for a later frame. The root
 * folder and the slots live in one shared State and change together in SetRoot.
 */
#include "engine/assets/Resources.h"

#include "engine/assets/AssetDecoder.h"
#include "engine/assets/AssetLog.h"
#include "engine/assets/AssetPath.h"
#include "engine/assets/LoadedAssets.h"
#include "engine/core/StaticReset.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

namespace engine {
namespace fs = std::filesystem;
namespace {

struct State {
  fs::path root = "data/resources";
  std::map<std::string, std::unique_ptr<detail::AssetSlot>> slots;  // by relative file path
};

State& S() { return ResettableStatic<State>(); }

// The rank is the position in kOrder, so "json" gives 2; an unlisted extension gives 11 and sorts
// after the listed ones.
int ExtensionRank(const std::string& fileName) {
  static const char* kOrder[] = {"asset", "prefab", "json", "txt", "bytes", "png", "jpg", "jpeg", "wav", "ogg", "mp3"};
  std::size_t dot = fileName.rfind('.');
  std::string ext = dot == std::string::npos ? "" : fileName.substr(dot + 1);
  for (std::size_t i = 0; i < std::size(kOrder); ++i) {
    if (ext == kOrder[i]) return static_cast<int>(i);
  }
  return static_cast<int>(std::size(kOrder));
}

// File content is read once and then served from the slot, so a later change on disk goes unseen
// until SetRoot clears the slots. A failed read stores nothing, and the next load tries again.
detail::AssetSlot* SlotFor(const std::string& relative, const fs::path& file) {
  auto& slots = S().slots;
  if (auto it = slots.find(relative); it != slots.end()) return it->second.get();
  std::ifstream in(file, std::ios::binary);
  if (!in) return nullptr;
  std::ostringstream content;
  content << in.rdbuf();
  // The input stream is tested, not content: inserting an empty file sets the fail bit on content,
  // yet an empty file still gets a slot.
  if (in.bad()) return nullptr;
  auto slot = std::make_unique<detail::AssetSlot>(relative, AssetKindOf(relative), content.str());
  return slots.emplace(relative, std::move(slot)).first->second.get();
}

}  // namespace

void Resources::SetRoot(fs::path root) {
  S().root = std::move(root);
  S().slots.clear();
}

const fs::path& Resources::Root() { return S().root; }

std::shared_ptr<Asset> Resources::LoadOfType(std::string_view path, std::type_index wanted) {
  // Checked before the join below, because joining an absolute folder such as "/etc" would replace
  // the root instead of extending it.
  if (!CheckAssetPath(path, "Resources.Load")) return nullptr;
  std::string dir;
  std::string stem(path);
  if (std::size_t slash = path.rfind('/'); slash != std::string_view::npos) {
    dir = std::string(path.substr(0, slash));
    stem = std::string(path.substr(slash + 1));
  }
  fs::path folder = dir.empty() ? S().root : S().root / dir;
  std::vector<std::string> candidates;
  std::error_code ec;
  // With the error code overloads, a missing folder simply yields no candidates and ends in the
  // warning below instead of an exception.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::string fileName = it->path().filename().string();
    if (AssetStem(fileName) != stem || !it->is_regular_file(ec)) continue;
    if (AssetKindServes(AssetKindOf(fileName), wanted)) candidates.push_back(fileName);
  }
  if (candidates.empty()) {
    AssetLog(AssetLogLevel::Warning,
             "Resources.Load: no " + std::string(AssetTypeName(wanted)) + " at " + std::string(path));
    return nullptr;
  }
  // Directory order is unspecified, so sorting makes the choice repeatable.
  std::sort(candidates.begin(), candidates.end(), [](const std::string& a, const std::string& b) {
    int ra = ExtensionRank(a), rb = ExtensionRank(b);
    return ra != rb ? ra < rb : a < b;
  });
  std::string relative = dir.empty() ? candidates.front() : dir + "/" + candidates.front();
  detail::AssetSlot* slot = SlotFor(relative, folder / candidates.front());
  if (slot == nullptr) {
    AssetLog(AssetLogLevel::Error, "Resources.Load: cannot read " + relative);
    return nullptr;
  }
  std::string error;
  auto asset = slot->Load(wanted, &error);
  if (!asset) AssetLog(AssetLogLevel::Error, "Resources.Load: " + relative + " is damaged: " + error);
  return asset;
}

std::shared_ptr<ResourceRequest> Resources::LoadAsyncOfType(std::string_view path, std::type_index wanted) {
  auto request = std::make_shared<ResourceRequest>();
  // The callback runs after this call returns, when the caller's view may no longer point at live
  // text.
  std::string copy(path);
  ResourceRequest* raw = request.get();  // the queue owns the request until it completes
  AssetOperations::CompleteNextFrame(request, [raw, copy, wanted] { raw->asset_ = LoadOfType(copy, wanted); });
  return request;
}

std::shared_ptr<AsyncOperation> Resources::UnloadUnusedAssets() {
  struct UnloadOperation final : AsyncOperation {
    void Begin() {
      AssetOperations::CompleteNextFrame(shared_from_this(), [] { detail::ReleaseUnusedLoaded(); });
    }
  };
  auto operation = std::make_shared<UnloadOperation>();
  // Begin is separate from construction because shared_from_this needs an owning shared_ptr to
  // exist already.
  operation->Begin();
  return operation;
}

// A null asset is ignored. The slot keeps its bytes, so the next load decodes a new object from
// memory.
void Resources::UnloadAsset(const std::shared_ptr<Asset>& asset) { detail::DestroyLoadedAsset(asset.get()); }

}  // namespace engine
