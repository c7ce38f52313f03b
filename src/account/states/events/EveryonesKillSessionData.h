#pragma once

// Shared kill-count event state. Holds nothing yet: the issue that fills this state replaces the type.
class EveryonesKillSessionData {
 public:

};
