/*
 * Installs the callback through which a window's object gets its icon. The callback looks for a
 * cell on the object or below it, recovers shared ownership of the key and passes it to the cell's
 * Setup.
 */
#include "ui/icons/IconViewServices.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "ui/icons/cells/cIconBase.h"
#include "ui/pages/UiNeighbourServices.h"

void IconViewServices::Bind() {
  UiNeighbourServices::SetupIconView() = [](engine::Ref<engine::GameObject> obj, const UiNeighbourServices::IconKey& key) {
    if (obj == nullptr) return;
    auto cell = obj->GetComponent<cIconBase>();
    if (cell == nullptr) cell = obj->GetComponentInChildren<cIconBase>(true);
    const auto* data = dynamic_cast<const cIconKeysData*>(&key);
    // The cell shares the key with the window that holds it.
    auto shared = data != nullptr ? std::const_pointer_cast<cIconKeysData>(data->weak_from_this().lock()) : nullptr;
    // The key arrives as a plain reference, but the cell must share it. A key of another type and
    // one owned by no shared_ptr both leave this pointer null, and the cell then keeps what it
    // showed before.
    if (cell == nullptr || shared == nullptr) {
      engine::Debug::LogError("icon view not set up: " + std::string(cell == nullptr ? "no icon cell" : "not an icon key"));
      return;
    }
    cell->Setup(std::move(shared), nullptr, nullptr, true);
  };
}
