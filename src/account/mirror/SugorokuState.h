#pragma once

// Board-game event state. Holds nothing yet: the issue that fills this state replaces the type.
class SugorokuState {
 public:

};
