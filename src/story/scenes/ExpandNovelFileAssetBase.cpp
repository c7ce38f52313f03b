/*
 * Turns the paths a scenario asks for into bundle keys and loads the files through the client's
 * resource loader. NovelCustomRegister adds a hook to the player, and the hook answers each
 * request with an ExpandNovelFileAssetBase that maps its path once, on construction. LoadAsync
 * loads from that stored path and passes the result, or null, to LoadAsset, which keeps only an
 * object that fits the file's kind and then reports success or failure. An empty stored path
 * stands for a refused one and ends as a failed load.
 */
#include "story/scenes/ExpandNovelFileAssetBase.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/AudioClip.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Debug.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "foundation/utils/cDataUtl.h"

namespace {

std::string Lower(std::string text) {
  // The unsigned char parameter matters: std::tolower is undefined for the negative values a plain
  // char can hold in non-ASCII names.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}

// Keeps empty parts, so "a//b" gives three and an empty path gives one. The result is therefore
// never empty.
std::vector<std::string> Split(const std::string& path) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t slash = path.find('/', start);
    parts.push_back(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return parts;
}

std::string WithoutExtension(const std::string& name) {
  // Only the last dot counts: "a.b.png" becomes "a.b".
  const std::size_t dot = name.find_last_of('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

// Goes over the format once and does not look again at inserted text, so a file name that itself
// holds "{0}" stays as it is. With the loop's own step, i += 2 passes the three characters of a
// mark.
std::string Apply(const std::string& format, const std::string& folder, const std::string& file) {
  std::string out;
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format.compare(i, 3, "{0}") == 0) {
      out += folder;
      i += 2;
    } else if (format.compare(i, 3, "{1}") == 0) {
      out += file;
      i += 2;
    } else {
      out += format[i];
    }
  }
  return out;
}

// A key may stand anywhere in the name, and the earliest table row wins, not the longest key. The
// pointer leads into the table; null means that no key matched.
const std::pair<std::string, std::string>* FirstKeyIn(const ExpandNovelFileAssetBase::PathTable& table,
                                                      const std::string& lowerName) {
  for (const auto& entry : table) {
    if (lowerName.find(entry.first) != std::string::npos) return &entry;
  }
  return nullptr;
}

}  // namespace

// The order of the rows is part of the rule. "pose" contains "se" and "bgm" contains "bg", so the
// longer key has to come first; otherwise "pose_smile" would go to Se and "bgm_title" to Bg.
const ExpandNovelFileAssetBase::PathTable ExpandNovelFileAssetBase::ConvertPath = {
    {"pose", "Pose/{0}/{1}"},
    {"bgm", "Bgm/{1}/{1}"},
    {"se", "Se/{1}/{1}"},
    {"jingles", "Jingles/{1}/{1}"},
    {"ambience", "Ambience/{1}/{1}"},
    {"bg", "Bg/{1}/{1}"},
    {"sprite", "Sprite/{1}/{1}"},
    {"mask", "Sprite/{1}/{1}"},
    {"manpu", "Sprite/{1}/{1}"},
    {"evscenes", "scn_res/{1}/{1}"},
    {"particle", "orvel_particle/{1}/{1}"},
};

const ExpandNovelFileAssetBase::PathTable ExpandNovelFileAssetBase::ConvertEnvPath = {
    {"r18", "Pose/{0}/{1}"},
    {"evscenes", "scn_res/{1}/{1}"},
};

ExpandNovelFileAssetBase::ExpandNovelFileAssetBase(engine::NovelEngine* manager, engine::NovelFileInfo info,
                                                   engine::NovelSettingData setting)
    : engine::NovelFileAsset(manager, std::move(info), std::move(setting)) {
  LoadPath = ConvertPAVPath(LoadPathOfInfo());
}

// Expects a name already in lower case; "NML" would not be found.
bool ExpandNovelFileAssetBase::CheckEnv(const std::string& fileName) {
  return fileName.find("r18") != std::string::npos || fileName.find("nml") != std::string::npos;
}

std::string ExpandNovelFileAssetBase::ConvertPAVPath(const std::string& path, engine::NovelFileKind kind) {
  // Comes before the split, so a refused path reaches no rule.
  if (!cDataUtl::IsBundleKeySafe(path)) {
    engine::Debug::LogError("story: the scenario asks for \"" + path + "\", which is not a bundle key; not loaded");
    return {};
  }
  const std::vector<std::string> parts = Split(path);
  // The rules need a file and its folder; with a single part, the index of the folder below would
  // wrap around.
  if (parts.size() < 2) {
    engine::Debug::LogWarning("not convet path: " + path);
    return path;
  }
  const std::string& fileName = parts.back();
  const std::string& folder = parts[parts.size() - 2];
  const std::string lowerFile = Lower(fileName);
  // A marked name is looked up by its folder only and never falls back to ConvertPath, so
  // "bg_nml.png" in the folder "pict" is not taken as a background.
  const auto* entry = CheckEnv(lowerFile) ? FirstKeyIn(ConvertEnvPath, Lower(folder)) : FirstKeyIn(ConvertPath, lowerFile);
  std::string result;
  if (entry != nullptr) {
    result = Apply(entry->second, folder, WithoutExtension(fileName));
  } else if (kind == engine::NovelFileKind::Sound && parts.size() >= 4 && Lower(parts[2]) == "voice") {
    // Voice files are reached only when no table key matched. The parts from the fourth on are
    // joined into the folder name: "a/b/voice/ch01/sub/line2.wav" gives "ch01_sub_line2.wav", and
    // without the extensions "Voice/ch01_sub_line2/line2".
    std::string joined;
    for (std::size_t i = 3; i < parts.size(); ++i) {
      if (i > 3) joined += "_";
      joined += parts[i];
    }
    result = Apply("Voice/{0}/{1}", WithoutExtension(joined), WithoutExtension(fileName));
  } else {
    engine::Debug::LogWarning("not convet path: " + path);
    return path;
  }
  engine::Debug::Log("convert from 「" + path + "」 to 「" + result + "」");
  return result;
}

engine::Routine ExpandNovelFileAssetBase::LoadAsync(std::function<void()> onComplete, std::function<void()> onFailed) {
  engine::Ref<GeneralResourceLoader> loader = GeneralResourceLoader::Instance();
  if (LoadPath.empty() || loader == nullptr) {
    if (loader == nullptr) engine::Debug::LogError("story: no resource loader for the scenario files");
    // Passing null takes the common failure path, so the caller still hears through onFailed.
    LoadAsset(nullptr, onComplete, onFailed);
    co_return;
  }
  // The result and the flag are shared with the callback, which may then still write to them if
  // this routine has been dropped while waiting.
  auto loaded = std::make_shared<std::shared_ptr<engine::Asset>>();
  auto done = std::make_shared<bool>(false);
  engine::RoutineHandle handle = loader->LoadAssetAsync<engine::Asset>(
      GeneralResourceLoader::GetResourceChangePath(LoadPath), [loaded, done](std::shared_ptr<engine::Asset> asset) {
        *loaded = std::move(asset);
        *done = true;
      });
  while (!*done && handle.IsRunning()) co_yield nullptr;
  // If the loader's routine stops without calling back, the wait ends too, and the null still held
  // here counts as a failed load.
  LoadAsset(*loaded, onComplete, onFailed);
}

void ExpandNovelFileAssetBase::LoadAsset(std::shared_ptr<engine::Asset> loaded, const std::function<void()>& onComplete,
                                         const std::function<void()>& onFailed) {
  if (loaded == nullptr) {
    SetLoadError("LoadResource Error");
  } else {
    switch (FileType()) {
      case engine::NovelFileKind::Sound:
        // An object of another type leaves the slot unfilled, and the check on the slot turns that
        // into a load error.
        if (std::dynamic_pointer_cast<engine::AudioClip>(loaded)) Sound = loaded;
        if (Sound == nullptr) SetLoadError("LoadResource Error");
        break;
      case engine::NovelFileKind::Texture:
        if (std::dynamic_pointer_cast<engine::Texture2D>(loaded)) Texture = loaded;
        if (Texture == nullptr) SetLoadError("LoadResource Error");
        break;
      case engine::NovelFileKind::Text:
        if (std::dynamic_pointer_cast<engine::TextAsset>(loaded)) Text = loaded;
        if (Text == nullptr) SetLoadError("LoadResource Error");
        break;
      case engine::NovelFileKind::Other: UnityObject = loaded; break;
    }
  }
  if (!IsLoadError) {
    // Set before the callback, so that the receiver already sees the file as loaded.
    IsLoadEnd = true;
    if (onComplete) onComplete();
  } else if (onFailed) {
    onFailed();
  }
}

void ExpandNovelFileAssetBase::SetLoadError(const std::string& message) {
  LoadErrorMsg = message + " : load from " + LoadPath;
  IsLoadError = true;
}

void ExpandNovelFileAssetBase::Unload() {
  // Other objects belong to their bundle and are not released here.
  for (auto* slot : {&Sound, &Texture, &Text}) {
    if (*slot != nullptr) engine::Resources::UnloadAsset(*slot);
  }
  // Comes last because the loop still needs the slots filled.
  engine::NovelFileAsset::Unload();
}

bool NovelCustomRegister::FindAsset(engine::NovelEngine* manager, const engine::NovelFileInfo& info,
                                    const engine::NovelSettingData& setting,
                                    std::shared_ptr<engine::NovelFileAsset>& asset) {
  // Each file is claimed, even one with a refused path; that one fails later, when it is loaded.
  asset = std::make_shared<ExpandNovelFileAssetBase>(manager, info, setting);
  return true;
}

void NovelCustomRegister::Awake() { m_hookId = engine::NovelCustomLoad::Add(&NovelCustomRegister::FindAsset); }

void NovelCustomRegister::OnDestroy() {
  // Zero means that Awake has added no hook.
  if (m_hookId != 0) engine::NovelCustomLoad::Remove(m_hookId);
}
