#include "foundation/draw/art/DrawnSizes.h"

#include <atomic>
#include <utility>

namespace {
// One for the process: the same sizing serves every thread, each with its own battle.
std::atomic<DrawnSizes::Register> gDrawnSizesRegister{nullptr};
}  // namespace

void DrawnSizes::SetRegister(Register registerSize) { gDrawnSizesRegister.store(registerSize); }

DrawnSizes::Register DrawnSizes::Current() { return gDrawnSizesRegister.load(); }

void DrawnSizes::RegisterSize(engine::Ref<engine::GameObject> obj) {
  if (Register r = Current(); r != nullptr) r(std::move(obj));
}
