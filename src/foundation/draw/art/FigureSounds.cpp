#include "foundation/draw/art/FigureSounds.h"

#include <atomic>

namespace {
// One for the process: the keeper holds no state of its own.
std::atomic<const FigureSounds*> gFigureSoundsKeeper{nullptr};
}  // namespace

const FigureSounds* FigureSounds::Current() { return gFigureSoundsKeeper.load(); }

void FigureSounds::Set(const FigureSounds* keeper) { gFigureSoundsKeeper.store(keeper); }
