// The processor load shown in the status bar while a computation runs.
#pragma once

/// The system-wide processor load in percent since the previous measurement.
class TProzessorlast {
public:
    int Messen();

private:
    unsigned long long summe_ = 0, leer_ = 0;
    int last_ = 0;
};
