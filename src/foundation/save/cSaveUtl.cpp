#include "foundation/save/cSaveUtl.h"

#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"
#include "foundation/save/FileLocalDataRepository.h"

namespace {

struct RepositoryHolder {
  std::unique_ptr<ILocalDataRepository> repository;
};

std::unique_ptr<ILocalDataRepository>& RepositorySlot() { return engine::ResettableStatic<RepositoryHolder>().repository; }

}  // namespace

const std::vector<cSaveUtl::SaveKind>& cSaveUtl::AllKinds() {
  static const std::vector<SaveKind> kinds{
#define PAV_SAVE_KIND(name, value) SaveKind::name,
#include "foundation/save/cSaveKinds.inc"
#undef PAV_SAVE_KIND
  };
  return kinds;
}

ILocalDataRepository& cSaveUtl::Repository() {
  std::unique_ptr<ILocalDataRepository>& slot = RepositorySlot();
  if (slot == nullptr) {
    const std::string& base = engine::Application::persistentDataPath();
    // Without a data directory the repository refuses to write rather than use the working one.
    std::filesystem::path directory = base.empty() ? std::filesystem::path() : std::filesystem::path(base) / "Save";
    slot = std::make_unique<FileLocalDataRepository>(std::move(directory));
  }
  return *slot;
}

void cSaveUtl::LoadValue(SaveKind saveKind, const std::function<bool(const cSaveValue&)>& accept) {
  ILocalDataRepository& repository = Repository();
  const bool existed = repository.Exists(saveKind);
  bool handed = false;
  repository.LoadValue(saveKind, [&](const cSaveValue& value) { return handed = accept(value); });
  if (handed || !existed || repository.Exists(saveKind)) return;
  // The file was there but could not be read (the repository logged why and removed it). A kind
  // with a default gets it back now, as Setup writes it, so the rest of this run finds it.
  const std::optional<cSaveValue> fallback = GetDefaultValue(saveKind);
  if (!fallback) return;
  const bool written = repository.SaveValue(*fallback, saveKind);
  engine::Debug::LogWarning("Local data Save/" + std::to_string(static_cast<int>(saveKind)) +
                            (written ? " replaced by its default" : " could not be replaced by its default"));
  accept(*fallback);
}

bool cSaveUtl::SaveValue(const cSaveValue& value, SaveKind saveKind) { return Repository().SaveValue(value, saveKind); }

std::optional<cSaveValue> cSaveUtl::GetDefaultValue(SaveKind saveKind) {
  if (saveKind == SaveKind::SelectDeck) return cSaveValue::Int(1);
  return std::nullopt;
}

void cSaveUtl::Setup() {
  ILocalDataRepository& repository = Repository();
  repository.Initialize();
  for (SaveKind kind : AllKinds()) {
    const std::optional<cSaveValue> value = GetDefaultValue(kind);
    if (value && !repository.Exists(kind)) repository.SaveValue(*value, kind);
  }
}

bool cSaveUtl::RemoveAll() {
  if (!Repository().RemoveAll()) return false;
  Setup();
  return true;
}
