#pragma once

#include "engine/core/Component.h"

// Marks the root object of the designer viewer scene.
class DesignerViewerRoot : public engine::Behaviour {};
