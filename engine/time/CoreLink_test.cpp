// The engine_time library registers its clock override with engine/core's static resets, but the
// module's test executable is not linked with engine_core. Compile that one small source into the
// test instead. Remove this file once engine_time lists engine_core among its dependencies.
#include "engine/core/StaticReset.cpp"  // NOLINT(bugprone-suspicious-include)
