// A small dense LU factorisation with partial pivoting in double, for the panel and boundary-layer
// systems of the viscous 2D analysis (a few hundred unknowns).
#pragma once

#include <cstddef>
#include <vector>

class TDichtematrix {
public:
    TDichtematrix() = default;
    explicit TDichtematrix(int n) : n_(n), a_(static_cast<std::size_t>(n) * n, 0.0) {}

    int Groesse() const { return n_; }
    double& operator()(int i, int j) { return a_[static_cast<std::size_t>(i) * n_ + j]; }
    double operator()(int i, int j) const { return a_[static_cast<std::size_t>(i) * n_ + j]; }

    /// Factorises in place; false when a pivot vanishes (the matrix is singular).
    bool Zerlegen();
    /// Solves with the factors; the right-hand side is replaced by the solution.
    void Loesen(std::vector<double>& b) const;

private:
    int n_ = 0;
    std::vector<double> a_;
    std::vector<int> pivot_;
};
