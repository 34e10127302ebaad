// The linear-vorticity panel method of the viscous 2D analysis: a vortex sheet of piecewise linear
// strength on the contour, the stream function constant at every node, the Kutta condition at the
// trailing edge. Computed in double. The factorised system serves every angle of attack (two unit
// solutions for 0 and 90 degrees) and the sources of the boundary-layer displacement.
//
// Node order is the contour order of TProfil: upper trailing edge, over the nose, lower trailing
// edge. The sheet strength at a node is the surface speed (over the free-stream speed) in the
// direction of increasing node index, so it is negative on the upper side.
#pragma once

#include <vector>

#include "profile/Dichtematrix.h"

class TProfil;

/// Pressure forces of a surface-speed distribution, on the chord as reference length.
struct TWirbelpanelBeiwerte {
    double Ca = 0.0;
    double Cwp = 0.0;  ///< pressure drag (zero in inviscid flow up to the discretisation)
    double Cm = 0.0;   ///< about the quarter chord, nose up positive
};

/// A point p in the frame of the straight panel a-b: its length, its direction, and p's distance
/// along it from a and to its left.
struct TPanelrahmen {
    TPanelrahmen(double ax, double ay, double bx, double by, double px, double py);
    double L, Tx, Ty, X, Y;
};

class TWirbelpanel {
public:
    /// Takes the contour of `profil` (repeated neighbouring points are dropped). Gueltig() tells
    /// whether the contour had enough points and the system could be factorised.
    explicit TWirbelpanel(const TProfil& profil);
    /// The same from node coordinates in contour order.
    TWirbelpanel(std::vector<double> x, std::vector<double> y);

    bool Gueltig() const { return gueltig_; }
    int Anzahl() const { return static_cast<int>(x_.size()); }
    const std::vector<double>& X() const { return x_; }
    const std::vector<double>& Y() const { return y_; }
    /// Arc length from node 0.
    const std::vector<double>& S() const { return s_; }
    /// Whether the trailing edge is closed (first and last node coincide within 1e-4 chord).
    bool SpitzeEndleiste() const { return spitz_; }

    /// Sheet strengths (signed surface speeds) at angle of attack `alfaGrad`.
    std::vector<double> Gamma(double alfaGrad) const;
    /// Sheet strengths for an extra stream function `psiZusatz` at the nodes (for instance of the
    /// displacement sources), without free stream.
    std::vector<double> GammaZusatz(const std::vector<double>& psiZusatz) const;

    /// Stream function at (px, py) of a unit linear vortex sheet on panel j (nodes j, j+1):
    /// the parts belonging to the strength at the first and the second node.
    void PsiWirbel(int j, double px, double py, double& psiA, double& psiB) const;
    /// Stream function at (px, py) of a source of unit constant strength on the segment a-b.
    static double PsiQuelle(double ax, double ay, double bx, double by, double px, double py);
    /// Velocity at (px, py) of the sheet with strengths `gamma` and the free stream.
    void Geschwindigkeit(const std::vector<double>& gamma, double alfaGrad, double px, double py, double& u,
                         double& v) const;

    /// Pressure forces of surface speeds `ue` (magnitudes or signed) at angle of attack `alfaGrad`.
    TWirbelpanelBeiwerte Beiwerte(const std::vector<double>& ue, double alfaGrad) const;

    /// Position of the trailing edge (mean of first and last node) and the chord length.
    double EndleisteX() const { return 0.5 * (x_.front() + x_.back()); }
    double EndleisteY() const { return 0.5 * (y_.front() + y_.back()); }
    double Sehne() const { return sehne_; }
    double NaseX() const { return xNase_; }
    double NaseY() const { return yNase_; }

private:
    void Aufbauen();

    std::vector<double> x_, y_, s_;
    bool gueltig_ = false;
    bool spitz_ = false;
    double sehne_ = 1.0, xNase_ = 0.0, yNase_ = 0.0;
    TDichtematrix system_;
    std::vector<double> gamma0_, gamma90_;
};
