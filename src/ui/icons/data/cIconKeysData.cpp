/*
 * Opens the simple detail popup for an icon key, adapting the caller's callback to the popup's
 * more general key type.
 */
#include "ui/icons/data/cIconKeysData.h"

#include "engine/core/Debug.h"
#include "ui/dialogs/WindowSimpleDetailPage.h"

std::shared_ptr<CoroutineRunner> cIconKeysData::OpenSimpleDetailPage(
    int order, std::function<void(const cIconKeysData&, engine::Ref<WindowSimpleDetailPage>)> onSetup) {
  std::function<void(const UiNeighbourServices::IconKey&, engine::Ref<WindowSimpleDetailPage>)> adapted;
  if (onSetup) {
    adapted = [onSetup = std::move(onSetup)](const UiNeighbourServices::IconKey& key, engine::Ref<WindowSimpleDetailPage> page) {
      if (const auto* data = dynamic_cast<const cIconKeysData*>(&key)) onSetup(*data, page);
    };
  }
  // The popup takes shared ownership. Locking the weak pointer yields null for a key no shared_ptr
  // owns, where shared_from_this would throw.
  auto self = weak_from_this().lock();
  if (self == nullptr) {
    engine::Debug::LogError("simple detail popup of an icon key that no list or screen holds");
    return nullptr;
  }
  return WindowSimpleDetailPage::Open(std::move(self), order, std::move(adapted));
}
