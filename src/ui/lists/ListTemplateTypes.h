#pragma once

// Registers the recycle-scroll and pooling lists for screen templates. Safe to call again.
void RegisterListTemplateTypes();
