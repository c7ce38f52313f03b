/*
 * Clears the battle's object factory if there is one, otherwise does nothing.
 */
#include "battle/scene/utils/ObjectFactoryMenuHooks.h"

#include "battle/scene/utils/GeneralObjectFactory.h"

void ObjectFactoryMenuHooks::ClearObjectFactory() {
  if (const engine::Ref<GeneralObjectFactory> factory = GeneralObjectFactory::Instance()) factory->Clear();
}
