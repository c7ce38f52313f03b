#pragma once

#include "engine/core/Component.h"

// The row-view base of the recycle-scroll list, reduced to the component a row is. Stands in
// until the recycle-scroll list is built.
template <class T>
class ScrollContentBase : public engine::Behaviour {};
