/*
 * Decides by a fixed table which platform marks apply to this build. The switch has no default, so
 * a value outside the listed enumerators reaches the error log below it.
 */
#include "foundation/core/cTargetPlatformExpand.h"

#include <string>

#include "engine/core/Debug.h"

bool cTargetPlatformExpand::IsTargetEnvironment(TargetPlatform platform) {
  switch (platform) {
    case TargetPlatform::All:
    case TargetPlatform::ZUV:
    case TargetPlatform::ZUV_Normal: return true;
    case TargetPlatform::Store:
    case TargetPlatform::PlayStore:
    case TargetPlatform::AppStore:
    case TargetPlatform::ZUV_R18: return false;
  }
  engine::Debug::LogError("未ハンドルのPlatform: " + std::to_string(static_cast<int>(platform)));
  return false;
}
