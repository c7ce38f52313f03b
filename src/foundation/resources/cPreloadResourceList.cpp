/*
 * Queues the resident assets with the loader, giving each a path and the type it is stocked under.
 * Entries whose stock name differs from their load type go through ResourceType::Named; the others
 * name their type as a template argument. Without a loader instance, nothing is queued and no
 * error is raised.
 */
#include "foundation/resources/cPreloadResourceList.h"

#include <string>

#include "engine/assets/AudioClip.h"
#include "engine/assets/ScriptableAsset.h"
#include "engine/assets/Template.h"
#include "engine/assets/TextAsset.h"
#include "foundation/resources/DontClearABList.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "foundation/sound/cSoundPlayerType.h"
#include "foundation/widgets/FadeInOutMotion.h"

void SpriteAtlasAsset::PreloadResident() {
  if (engine::Ref<GeneralResourceLoader> loader = GeneralResourceLoader::Instance()) {
    loader->AddPreload(std::string(kCommonPath), ResourceType::Named<engine::TextAsset>("SpriteAtlas"));
  }
}

void cPreloadResourceList::PreloadResources() {
  engine::Ref<GeneralResourceLoader> loader = GeneralResourceLoader::Instance();
  if (loader == nullptr) return;
  loader->AddPreload<DontClearABList>(std::string(DontClearABList::kPath));
  // Looks up the loader again for itself, so it can also be called on its own.
  SpriteAtlasAsset::PreloadResident();
  loader->AddPreload(std::string(kIconBasePath), ResourceType::Named<engine::Template>(std::string(kIconBaseStockName)));
  // All the icon types share one stock name, so only the path tells their entries apart.
  for (std::string_view path : kIconTypePaths) {
    loader->AddPreload(std::string(path), ResourceType::Named<engine::Template>(std::string(kIconStockName)));
  }
  for (std::string_view path : kIconPartPaths) loader->AddPreload<engine::Template>(std::string(path));
  for (std::string_view path : kListIconPaths) loader->AddPreload<engine::Template>(std::string(path));
  loader->AddPreload(std::string(kTutorialAttractCoverPath), ResourceType::Named<engine::Template>("TutorialAttractCover"));
  // Both ends are included. The cast back to the enum relies on the values between them being
  // consecutive, and a motion inserted between them is queued as well.
  for (int motion = static_cast<int>(FadeInOutMotion::PopUp_ScaleIn);
       motion <= static_cast<int>(FadeInOutMotion::Scene_FadeIn_Center); ++motion) {
    loader->AddPreload<engine::Template>(MotionObjectExpand::GetTemplatePath(static_cast<FadeInOutMotion>(motion)));
  }
  for (int id : kCommonSeIds) {
    loader->AddPreload<engine::AudioClip>(cSoundPlayerType::GetSoundPath(eSoundPlayerType::Se, id));
  }
}
