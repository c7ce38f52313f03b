#pragma once

// Sets the fuzz runs' own cipher keys as the current settings (the real ones are secrets of the
// settings file), unless keys are set already.
void EnsureFuzzSecrets();
