#include "foundation/resources/cPreloadResourceList.h"

#include <string>

#include "foundation/resources/DontClearABList.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/Template.h"
#include "foundation/sound/cSoundPlayerType.h"
#include "ui/pages/FadeInOutMotion.h"

void cPreloadResourceList::PreloadResources() {
  engine::Ref<GeneralResourceLoader> loader = GeneralResourceLoader::Instance();
  if (loader == nullptr) return;
  loader->AddPreload<DontClearABList>(std::string(DontClearABList::kPath));
  for (std::string_view path : kIconPartPaths) loader->AddPreload<engine::Template>(std::string(path));
  for (std::string_view path : kListIconPaths) loader->AddPreload<engine::Template>(std::string(path));
  for (int motion = static_cast<int>(FadeInOutMotion::PopUp_ScaleIn);
       motion <= static_cast<int>(FadeInOutMotion::Scene_FadeIn_Center); ++motion) {
    loader->AddPreload<engine::Template>(MotionObjectExpand::GetTemplatePath(static_cast<FadeInOutMotion>(motion)));
  }
  for (int id : kCommonSeIds) {
    loader->AddPreload<engine::AudioClip>(cSoundPlayerType::GetSoundPath(eSoundPlayerType::Se, id));
  }
}
