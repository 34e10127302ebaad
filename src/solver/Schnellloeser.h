// The fast solution of the lattice's system: the coefficients in double from vectorised kernels, one
// LU factorisation with partial pivoting (LAPACK) in single precision, or in double where that does
// not converge, and iterative refinement with Extended residuals.
// It solves the same system as the Extended path (same kernels, same constants, same legs). A lattice
// that is its own mirror image about the x-z plane, in an onset that is too, is solved as the half
// system: the mirror images fold into the coefficients and the other half takes the mirrored solution.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <vector>

#include "common/Extended.h"
#include "common/Host.h"
#include "common/Vektor.h"
#include "model/TPAN.h"
#include "solver/Gleichungssystem.h"
#include "solver/Loeser.h"
#include "solver/Schnellkerne.h"
#include "solver/Spiegelsymmetrie.h"

class TSchnellesSystem {
    enum class TZerlegung { Keine, Einfach, Doppelt };

public:
    /// Copies the geometry of every vortex segment of the panels (in system order) and sizes the
    /// matrix. The panels must outlive the system and keep their geometry while it lives. Throws
    /// EVelionFehler when a panel belongs to no table.
    /// The right-hand sides take the onset of `drehung` (the free stream alone when inactive).
    /// With `symmetrieNutzen` a mirror-symmetric lattice in a symmetric onset takes the half system.
    TSchnellesSystem(std::span<TPAN* const> panelliste, const T3Vektor& anstroemrichtung, const TDrehung& drehung = {},
                     bool symmetrieNutzen = true);

    /// Equations (and unknowns) of the system solved: all panels, or the half of a symmetric lattice.
    int N() const { return static_cast<int>(zeilen_.size()); }
    int Panelzahl() const { return static_cast<int>(panels_.size()); }
    /// True while the half system is the one assembled and solved.
    bool Halbsystem() const { return halb_; }
    /// The panel of equation and unknown i.
    const TPAN& Panel(int i) const { return *panels_[static_cast<std::size_t>(zeilen_[static_cast<std::size_t>(i)])]; }

    /// The factors to try first: single precision (the default from KleinesSystem equations up) or
    /// double precision at once. Before the assembly, which fills the single-precision copy.
    void EinfachZerlegen(bool einfach);

    /// Builds row i of the coefficients (and of the copy the factorisation overwrites). Safe on
    /// several threads for disjoint rows.
    void BaueZeile(int i);

    double Koeffizient(int i, int j) const { return a_[Index(i, j)]; }
    Extended RechteSeite(int i) const { return b_[static_cast<std::size_t>(i)]; }

    /// Factorises, solves and refines on `threads` threads; writes every bound Zirkulation. Shows
    /// the solution's status text; reports a singular system like the direct solver (error text 48).
    /// Once per assembly: the factorisation takes the place of the copy.
    TLoesung Loesen(THost& host, int threads);

    /// Replaces the right-hand sides by those of the onset `drehung` brings to the free stream; the
    /// coefficients stay, and with them the factorisation. An onset that breaks the symmetry of a
    /// half system turns it into the full one, which the next Nachloesen (or Loesen) assembles first.
    void RechteSeitenSetzen(const T3Vektor& anstroemrichtung, const TDrehung& drehung);

    /// Solves for the current right-hand sides with the factorisation of an earlier solution (the
    /// matrix has not changed), factorising first when there is none; writes every bound Zirkulation.
    /// Assembles first (on `threads` workers) when the full system took the half one's place.
    TLoesung Nachloesen(THost& host, int threads);

    /// Refinement steps the last solution took.
    int Verfeinerungsschritte() const { return schritte_; }
    /// True when the last solution came from the single-precision factors.
    bool Einfachzerlegung() const { return zerlegung_ == TZerlegung::Einfach; }

private:
    static Extended RechteSeite(const T3Vektor& anstroemrichtung, const TDrehung& drehung, const TPAN& p);
    enum class TVerfeinerung { Konvergiert, Unbrauchbar, Gestoppt };
    TLoesung Zerlegen(THost& host, int threads);
    bool ZerlegenEinfach(THost& host, int threads);
    TLoesung ZerlegenDoppelt(THost& host, int threads);
    double Groesster() const;
    void Residuum(const std::vector<Extended>& x, std::vector<Extended>& r, int threads, THost& host) const;
    /// d = the correction for residual r from the current factors.
    void Korrektur(const std::vector<Extended>& r, std::vector<double>& d) const;
    /// Solves from the current factors and refines at most `hoechstens` times.
    TVerfeinerung Verfeinern(THost& host, int threads, int hoechstens, std::vector<Extended>& x);
    TLoesung LoesenUndVerfeinern(THost& host, int threads);
    TLoesung Schreiben(THost& host, const std::vector<Extended>& x);
    /// Assembles the full system that took the half one's place; false when stopped.
    bool NachholenAufbauen(THost& host, int threads);
    /// Equations and unknowns for the half (halb) or the full system; allocates the matrix.
    void Einrichten(bool halb);

    std::size_t Index(int i, int j) const
    {
        return static_cast<std::size_t>(i) * zeilen_.size() + static_cast<std::size_t>(j);
    }

    std::vector<TPAN*> panels_;
    TSpiegelung spiegelung_;                ///< empty unless the lattice is symmetric
    bool halb_ = false;
    std::vector<std::int32_t> zeilen_;      ///< per equation (and unknown): its panel
    std::vector<std::int32_t> spalte_;      ///< per panel: its unknown, -1 for a circulation that symmetry makes 0
    std::vector<std::int8_t> faktor_;       ///< per panel: its circulation is faktor times its unknown
    bool neuAufbauen_ = false;              ///< the full system took the half one's place, unassembled
    TSeitenlinien seitenlinien_;
    TSegmentfeld seitensegmente_;           ///< WirbelLinks, then WirbelRechts, of every slot in slot order
    std::vector<std::uint32_t> versatz_;    ///< per slot: first left, first right segment; then the end
    TSegmentfeld gebunden_;                 ///< the bound vortex of every system column
    std::vector<TPunktD> aufpunkte_, normalen_;
    struct TFreigabe {
        void operator()(void* p) const { std::free(p); }
    };
    /// A block of huge-page-aligned memory, left uninitialised: the assembly writes every value, in
    /// its worker threads.
    static void* Block(std::size_t bytes);

    /// Row-major N x N coefficients: the one double matrix, which the residuals read.
    std::unique_ptr<double[], TFreigabe> a_;
    /// Their single-precision copy, factorised in place; gone when it did not carry the system.
    std::unique_ptr<float[], TFreigabe> lu32_;
    /// The double factors, made only when the single-precision ones did not do.
    std::unique_ptr<double[], TFreigabe> luD_;
    std::vector<Extended> bPanel_;          ///< right-hand side of every panel, as the Extended path forms them
    std::vector<Extended> b_;               ///< those of the equations
    std::vector<int> pivot_;                ///< row interchanges of the factorisation
    TZerlegung zerlegung_ = TZerlegung::Keine;
    int schritte_ = 0;
};

/// Assembles a fast system on the calling thread (row by row, with the stop check and an event
/// turn per row) or, when the settings allow it, on worker threads. False when stopped.
bool Aufbauen(TSchnellesSystem& system, THost& host, const TLoeserEinstellungen& e);

/// Threads of the fast factorisation and of the force evaluation the settings allow.
int Rechenthreads(const TLoeserEinstellungen& e);
