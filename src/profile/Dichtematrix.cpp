// Dense LU with partial pivoting (row-major, in place).
#include "profile/Dichtematrix.h"

#include <cmath>
#include <utility>

// In place, the strict lower triangle ends up holding the multipliers of a unit-diagonal L and the
// rest U; pivot_[k] is the row swapped into row k at step k.
bool TDichtematrix::Zerlegen()
{
    pivot_.assign(n_, 0);
    for (int k = 0; k < n_; ++k) {
        int p = k;
        double groesste = std::fabs((*this)(k, k));
        for (int i = k + 1; i < n_; ++i)
            if (std::fabs((*this)(i, k)) > groesste) {
                groesste = std::fabs((*this)(i, k));
                p = i;
            }
        pivot_[k] = p;
        // The negated test also rejects a NaN column, since NaN > 0 is false.
        if (!(groesste > 0.0) || !std::isfinite(groesste)) return false;
        // Whole rows are swapped, multipliers included, so L stays in the permuted order that
        // Loesen replays.
        if (p != k)
            for (int j = 0; j < n_; ++j) std::swap((*this)(k, j), (*this)(p, j));
        const double kehrwert = 1.0 / (*this)(k, k);
        double* zeileK = &a_[static_cast<std::size_t>(k) * n_];
        for (int i = k + 1; i < n_; ++i) {
            double* zeile = &a_[static_cast<std::size_t>(i) * n_];
            const double f = zeile[k] * kehrwert;
            zeile[k] = f;
            if (f == 0.0) continue;
            for (int j = k + 1; j < n_; ++j) zeile[j] -= f * zeileK[j];
        }
    }
    return true;
}

void TDichtematrix::Loesen(std::vector<double>& b) const
{
    // Needs a successful Zerlegen and b of at least n entries; the swaps are replayed in step
    // order.
    for (int k = 0; k < n_; ++k)
        if (pivot_[k] != k) std::swap(b[k], b[pivot_[k]]);
    for (int i = 1; i < n_; ++i) {
        const double* zeile = &a_[static_cast<std::size_t>(i) * n_];
        double s = b[i];
        for (int j = 0; j < i; ++j) s -= zeile[j] * b[j];
        b[i] = s;
    }
    // Back substitution divides by U's diagonal, which Zerlegen left nonzero.
    for (int i = n_ - 1; i >= 0; --i) {
        const double* zeile = &a_[static_cast<std::size_t>(i) * n_];
        double s = b[i];
        for (int j = i + 1; j < n_; ++j) s -= zeile[j] * b[j];
        b[i] = s / zeile[i];
    }
}
