/*
 * Forwards an effect id to the sound manager, or does nothing when there is none.
 */
#include "foundation/sound/cPlaySe.h"

#include "foundation/sound/SoundManager.h"

void cPlaySe::PlaySe(int no) {
  if (auto sound = SoundManager::Instance()) sound->PlaySe(no);
}
