#pragma once

// Registers the stone ledger's and the rights notation's component types for screen templates. Safe to call again.
void RegisterStoneTemplateTypes();
