// A state the program itself must never reach: a fault of ours, not of the user's input. The
// command line ends with exit code 3 on it instead of the 2 of bad input.
#pragma once

#include "common/Fehler.h"

/// A broken invariant (a panel of no table, a wake without a side line, a solver handed an
/// incomplete system).
class EIntern : public EVelionFehler {
public:
    using EVelionFehler::EVelionFehler;
};
