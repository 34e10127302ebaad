// Fast assembly, LU factorisation and refinement of the lattice's system.
#include "solver/Schnellloeser.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <new>
#include <string>

#include <sys/mman.h>

#include "common/Internfehler.h"
#include "common/Meldungssprache.h"
#include "solver/T_Thread_Szene.h"
#include "solver/Wirbelinduktion.h"

extern "C" {
void sgetrf_(const int* m, const int* n, float* a, const int* lda, int* ipiv, int* info);
void sgetrs_(const char* trans, const int* n, const int* nrhs, const float* a, const int* lda, const int* ipiv,
             float* b, const int* ldb, int* info, std::size_t transLaenge);
// LAPACK (OpenBLAS) with 32-bit integers; the trailing length belongs to the character argument.
void dgetrf_(const int* m, const int* n, double* a, const int* lda, int* ipiv, int* info);
void dgetrs_(const char* trans, const int* n, const int* nrhs, const double* a, const int* lda, const int* ipiv,
             double* b, const int* ldb, int* info, std::size_t transLaenge);
void openblas_set_num_threads(int threads);
}

namespace {

/// At most this many refinement steps; they end earlier when a correction no longer halves.
constexpr int HoechsteVerfeinerung = 6;
/// The same with the single-precision factors, whose every step gains fewer digits.
constexpr int HoechsteVerfeinerungEinfach = 10;
/// The single-precision factors have done their work when the last correction is below this part
/// of the solution; the agreement with the exact method needs far less.
constexpr Extended GenugVerfeinert = 1e-14L;

/// Below this many panels the factorisation and the residuals run on the calling thread alone:
/// waking OpenBLAS's threads (which then spin in sched_yield until they time out) or starting
/// workers costs more than the split of a few hundred rows saves. Each row's sums and the
/// factorisation's operations stay the same, so the results do not change.
constexpr int KleinesSystem = 1000;

Extended Betragsmaximum(const std::vector<Extended>& v)
{
    Extended m = 0.0L;
    for (const Extended w : v) m = std::max(m, std::fabs(w));
    return m;
}

}  // namespace

TSchnellesSystem::TSchnellesSystem(std::span<TPAN* const> panelliste, const T3Vektor& anstroemrichtung,
                                   const TDrehung& drehung, bool symmetrieNutzen)
    : panels_(panelliste.begin(), panelliste.end()), seitenlinien_(Seitenlinien(panelliste))
{
    const std::size_t n = panels_.size();
    for (std::size_t j = 0; j < n; ++j) PruefeTabelle(*panels_[j], static_cast<int>(j));

    std::size_t segmente = 0;
    for (const TPAN* p : seitenlinien_.panels)
        if (p != nullptr) segmente += p->WirbelLinks.size() + p->WirbelRechts.size();
    seitensegmente_.Reservieren(segmente);
    versatz_.reserve(2 * seitenlinien_.panels.size() + 1);
    for (const TPAN* p : seitenlinien_.panels) {
        versatz_.push_back(static_cast<std::uint32_t>(seitensegmente_.Anzahl()));
        if (p != nullptr)
            for (const TWirbel& w : p->WirbelLinks) seitensegmente_.Anhaengen(w);
        versatz_.push_back(static_cast<std::uint32_t>(seitensegmente_.Anzahl()));
        if (p != nullptr)
            for (const TWirbel& w : p->WirbelRechts) seitensegmente_.Anhaengen(w);
    }
    versatz_.push_back(static_cast<std::uint32_t>(seitensegmente_.Anzahl()));

    gebunden_.Reservieren(n);
    aufpunkte_.reserve(n);
    normalen_.reserve(n);
    bPanel_.reserve(n);
    for (const TPAN* p : panels_) {
        gebunden_.Anhaengen(p->GebundenerWirbel);
        aufpunkte_.push_back(PunktD(p->Aufpunkt));
        normalen_.push_back(PunktD(p->Normale));
        bPanel_.push_back(RechteSeite(anstroemrichtung, drehung, *p));
    }
    if (symmetrieNutzen) spiegelung_ = Spiegelpartner(panelliste, seitenlinien_);
    Einrichten(spiegelung_.Symmetrisch() && AnstroemungSymmetrisch(anstroemrichtung, drehung));
}

void TSchnellesSystem::Einrichten(bool halb)
{
    const std::size_t n = panels_.size();
    halb_ = halb;
    zeilen_.clear();
    spalte_.assign(n, -1);
    faktor_.assign(n, 1);
    for (std::size_t j = 0; j < n; ++j) {
        const std::size_t m = halb ? static_cast<std::size_t>(spiegelung_.partner[j]) : j;
        if (m < j) {
            // The mirror image of an unknown already counted: the same one, with its sense.
            spalte_[j] = spalte_[m];
            faktor_[j] = spiegelung_.vorzeichen[j];
        } else if (m > j || !halb || spiegelung_.vorzeichen[j] > 0) {
            spalte_[j] = static_cast<std::int32_t>(zeilen_.size());
            zeilen_.push_back(static_cast<std::int32_t>(j));
        } else {
            // In the plane of symmetry and its own mirror image with the opposite sense: a
            // symmetric flow gives it no circulation, and its equation holds by symmetry.
            faktor_[j] = 0;
        }
    }
    const std::size_t h = zeilen_.size();
    b_.resize(h);
    for (std::size_t i = 0; i < h; ++i) b_[i] = bPanel_[static_cast<std::size_t>(zeilen_[i])];
    // The factors' block first goes, so that a new system never holds two sets.
    luD_.reset();
    lu32_.reset();
    a_.reset(static_cast<double*>(Block(h * h * sizeof(double))));
    // A small system takes the double factors at once: its factorisation costs less than the
    // refinement steps the single-precision factors would add.
    EinfachZerlegen(h >= static_cast<std::size_t>(KleinesSystem));
    zerlegung_ = TZerlegung::Keine;
}

void TSchnellesSystem::EinfachZerlegen(bool einfach)
{
    const std::size_t h = zeilen_.size();
    if (!einfach)
        lu32_.reset();
    else if (!lu32_)
        lu32_.reset(static_cast<float*>(Block(h * h * sizeof(float))));
}

void* TSchnellesSystem::Block(std::size_t bytes)
{
    // Aligned to and advised for huge pages: a matrix of some hundred megabytes then costs a few
    // hundred page faults instead of some ten thousand.
    constexpr std::size_t Seite = std::size_t{2} << 20;
    const std::size_t laenge = std::max<std::size_t>((bytes + Seite - 1) / Seite * Seite, Seite);
    void* p = std::aligned_alloc(Seite, laenge);
    if (p == nullptr) throw std::bad_alloc();
    ::madvise(p, laenge, MADV_HUGEPAGE);
    return p;
}

void TSchnellesSystem::BaueZeile(int i)
{
    const std::size_t n = panels_.size();
    const std::size_t h = zeilen_.size();
    const TSeitenlinien& s = seitenlinien_;
    const std::size_t slots = s.panels.size();
    const std::size_t ii = static_cast<std::size_t>(zeilen_[static_cast<std::size_t>(i)]);

    thread_local std::vector<double> kSeite;
    thread_local std::vector<double> kGebunden;
    thread_local std::vector<double> links;
    thread_local std::vector<double> rechts;
    kSeite.resize(seitensegmente_.Anzahl());
    kGebunden.resize(n);
    links.assign(slots, 0.0);
    rechts.assign(slots, 0.0);
    seitensegmente_.Normalkerne(aufpunkte_[ii], normalen_[ii], kSeite.data());
    gebunden_.Normalkerne(aufpunkte_[ii], normalen_[ii], kGebunden.data());

    // Per slot the kernels of its two lists, then summed from the trailing edge forward so that a
    // slot holds its whole leg from that column rearwards.
    for (std::size_t k = 0; k < slots; ++k) {
        double summe = 0.0;
        for (std::uint32_t w = versatz_[2 * k]; w < versatz_[2 * k + 1]; ++w) summe += kSeite[w];
        links[k] = summe;
        summe = 0.0;
        for (std::uint32_t w = versatz_[2 * k + 1]; w < versatz_[2 * k + 2]; ++w) summe += kSeite[w];
        rechts[k] = summe;
    }
    for (std::size_t k = slots; k-- > 0;) {
        const std::int32_t weiter = s.naechster[k];
        if (weiter < 0) continue;
        links[k] += links[static_cast<std::size_t>(weiter)];
        rechts[k] += rechts[static_cast<std::size_t>(weiter)];
    }

    double* zeile = a_.get() + static_cast<std::size_t>(i) * h;
    const auto koeffizient = [&](std::size_t j) {
        double wert = kGebunden[j];
        if (const std::int32_t lb = s.linkesBein[j]; lb >= 0) wert -= links[static_cast<std::size_t>(lb)];
        if (const std::int32_t rb = s.rechtesBein[j]; rb >= 0)
            wert += s.rechtsAusLinks[j] != 0 ? links[static_cast<std::size_t>(rb)] : rechts[static_cast<std::size_t>(rb)];
        return wert;
    };
    if (!halb_) {
        for (std::size_t j = 0; j < n; ++j) zeile[j] = koeffizient(j);
    } else {
        // A column holds its horseshoe and, added after it, the mirror image with its sense.
        std::fill(zeile, zeile + h, 0.0);
        for (std::size_t j = 0; j < n; ++j) {
            const std::int32_t spalte = spalte_[j];
            if (spalte < 0) continue;
            const double wert = koeffizient(j);
            zeile[static_cast<std::size_t>(spalte)] += faktor_[j] > 0 ? wert : -wert;
        }
    }
    if (float* kopie = lu32_ ? lu32_.get() + static_cast<std::size_t>(i) * h : nullptr)
        for (std::size_t j = 0; j < h; ++j) kopie[j] = static_cast<float>(zeile[j]);
}

bool TSchnellesSystem::NachholenAufbauen(THost& host, int threads)
{
    if (!neuAufbauen_) return true;
    const auto baue = [this](int i) { BaueZeile(i); };
    const bool fertig = threads > 1 ? BaueZeilenParallel(N(), host, threads, baue) : BaueZeilen(N(), host, baue);
    if (fertig) neuAufbauen_ = false;
    return fertig;
}

TLoesung TSchnellesSystem::Loesen(THost& host, int threads)
{
    const int n = N();
    const std::atomic<bool>& stopp = host.Flags.Stoppanforderung;
    schritte_ = 0;
    if (stopp) return LoesungGestoppt(host, n - 1, true);
    if (!NachholenAufbauen(host, threads)) return TLoesung::Gestoppt;
    host.StatustextNr(AusgabetextLoesung);
    Loesungsfortschritt(host, 0, n - 1);
    if (stopp) return LoesungGestoppt(host, n - 1, true);
    if (std::all_of(b_.begin(), b_.end(), [](Extended w) { return w == 0.0L; })) return Schreiben(host, std::vector<Extended>(zeilen_.size(), 0.0L));
    if (const TLoesung z = Zerlegen(host, threads); z != TLoesung::Geloest) return z;
    return LoesenUndVerfeinern(host, threads);
}

TLoesung TSchnellesSystem::Nachloesen(THost& host, int threads)
{
    const int n = N();
    schritte_ = 0;
    if (host.Flags.Stoppanforderung) return LoesungGestoppt(host, n - 1, true);
    if (!NachholenAufbauen(host, threads)) return TLoesung::Gestoppt;
    if (zerlegung_ == TZerlegung::Keine)
        if (const TLoesung z = Zerlegen(host, threads); z != TLoesung::Geloest) return z;
    return LoesenUndVerfeinern(host, threads);
}

void TSchnellesSystem::RechteSeitenSetzen(const T3Vektor& anstroemrichtung, const TDrehung& drehung)
{
    for (std::size_t j = 0; j < panels_.size(); ++j) bPanel_[j] = RechteSeite(anstroemrichtung, drehung, *panels_[j]);
    if (halb_ && !AnstroemungSymmetrisch(anstroemrichtung, drehung)) {
        Einrichten(false);
        neuAufbauen_ = true;
    }
    for (std::size_t i = 0; i < zeilen_.size(); ++i) b_[i] = bPanel_[static_cast<std::size_t>(zeilen_[i])];
}

Extended TSchnellesSystem::RechteSeite(const T3Vektor& anstroemrichtung, const TDrehung& drehung, const TPAN& p)
{
    // Without rates the free stream alone, in the very operations a run without rates has always used.
    if (!drehung.Aktiv) return -VierPi * Skalarprodukt3D(anstroemrichtung, p.Normale);
    return -VierPi * Skalarprodukt3D(drehung.Anstroemung(anstroemrichtung, p.Aufpunkt), p.Normale);
}

TLoesung TSchnellesSystem::Schreiben(THost& host, const std::vector<Extended>& x)
{
    for (std::size_t j = 0; j < panels_.size(); ++j) {
        const std::int32_t spalte = spalte_[j];
        const Extended wert = spalte < 0 ? 0.0L : x[static_cast<std::size_t>(spalte)];
        panels_[j]->GebundenerWirbel.Zirkulation = faktor_[j] < 0 ? -wert : wert;
    }
    Loesungsfortschritt(host, 0, N() - 1);
    return TLoesung::Geloest;
}

TLoesung TSchnellesSystem::Zerlegen(THost& host, int threads)
{
    // Single precision first: half the memory traffic of the double factors, and the refinement
    // with Extended residuals takes the solution to the same accuracy wherever the condition of
    // the system lets it converge. Where it does not, the double factors.
    if (lu32_) {
        if (ZerlegenEinfach(host, threads)) {
            zerlegung_ = TZerlegung::Einfach;
            return TLoesung::Geloest;
        }
        lu32_.reset();
    }
    return ZerlegenDoppelt(host, threads);
}

double TSchnellesSystem::Groesster() const
{
    const std::size_t nn = zeilen_.size();
    double groesster = 0.0;
    for (std::size_t k = 0; k < nn * nn; ++k) groesster = std::max(groesster, std::fabs(a_[k]));
    return groesster;
}

bool TSchnellesSystem::ZerlegenEinfach(THost& host, int threads)
{
    const int n = N();
    const std::size_t nn = zeilen_.size();
    float* lu = lu32_.get();
    pivot_.assign(nn, 0);
    int info = 0;
    openblas_set_num_threads(n < KleinesSystem ? 1 : std::max(1, threads));
    sgetrf_(&n, &n, lu, &n, pivot_.data(), &info);
    host.Ereignisschleife();
    if (info != 0) return false;
    // A pivot at the rounding level of single precision: the double factors decide.
    const double grenze = static_cast<double>(n) * std::numeric_limits<float>::epsilon() * Groesster();
    for (std::size_t k = 0; k < nn; ++k) {
        const double pivotwert = lu[k * nn + k];
        if (!(std::fabs(pivotwert) > grenze) || !std::isfinite(pivotwert)) return false;
    }
    return true;
}

TLoesung TSchnellesSystem::ZerlegenDoppelt(THost& host, int threads)
{
    const int n = N();
    const std::size_t nn = zeilen_.size();
    // The rows of a_ are the columns of its transpose, which LAPACK sees: P A^T = L U, and the
    // system A x = b is then solved as the transposed one.
    luD_.reset(static_cast<double*>(Block(nn * nn * sizeof(double))));
    double* lu = luD_.get();
    std::copy(a_.get(), a_.get() + nn * nn, lu);
    pivot_.assign(nn, 0);
    int info = 0;
    openblas_set_num_threads(n < KleinesSystem ? 1 : std::max(1, threads));
    dgetrf_(&n, &n, lu, &n, pivot_.data(), &info);
    host.Ereignisschleife();
    if (info < 0) throw EIntern(Sprachwahl("LU-Zerlegung: ungültiges Argument ", "LU factorisation: invalid argument ") + std::to_string(-info));
    // A pivot at the rounding level of the factorisation is a zero pivot that rounding disguised:
    // two panels in the same place give such a system, and its "solution" would be noise.
    const double nullpivot = static_cast<double>(n) * std::numeric_limits<double>::epsilon() * Groesster();
    for (int k = 0; k < n && info == 0; ++k) {
        const double pivotwert = lu[static_cast<std::size_t>(k) * nn + static_cast<std::size_t>(k)];
        if (!(std::fabs(pivotwert) > nullpivot)) info = k + 1;
    }
    if (info > 0) {
        luD_.reset();
        return LoesungNichtLoesbar(host, n - 1, Sprachwahl("Pivot 0 in Schritt ", "Pivot 0 in step ") + std::to_string(info) +
                                             Sprachwahl(" der LU-Zerlegung (", " of the LU factorisation (") + std::to_string(n) +
                                             Sprachwahl(" Panels)", " panels)"));
    }
    zerlegung_ = TZerlegung::Doppelt;
    return TLoesung::Geloest;
}

void TSchnellesSystem::Residuum(const std::vector<Extended>& x, std::vector<Extended>& r, int threads, THost& host) const
{
    // r = b - A x with Extended sums, each row in a fixed order, so that the result does not
    // depend on the thread count.
    const std::size_t nn = zeilen_.size();
    const int n = N();
    const int t = n < KleinesSystem ? 1 : std::max(1, std::min(threads, n));
    const auto zeilenresiduen = [&](std::size_t von, std::size_t bis) {
        for (std::size_t i = von; i < bis; ++i) {
            // Four sums over the columns in turn, so that the additions of the 80-bit unit
            // overlap; still the same order whatever thread takes the row.
            const double* zeile = a_.get() + i * nn;
            Extended s0 = b_[i], s1 = 0.0L, s2 = 0.0L, s3 = 0.0L;
            std::size_t j = 0;
            for (; j + 4 <= nn; j += 4) {
                s0 -= static_cast<Extended>(zeile[j]) * x[j];
                s1 -= static_cast<Extended>(zeile[j + 1]) * x[j + 1];
                s2 -= static_cast<Extended>(zeile[j + 2]) * x[j + 2];
                s3 -= static_cast<Extended>(zeile[j + 3]) * x[j + 3];
            }
            for (; j < nn; ++j) s0 -= static_cast<Extended>(zeile[j]) * x[j];
            r[i] = (s0 + s1) + (s2 + s3);
        }
    };
    if (t == 1) {
        // One band: no worker to hand it to and wait for.
        zeilenresiduen(0, nn);
        host.Ereignisschleife();
        return;
    }
    std::vector<std::unique_ptr<TArbeiter>> arbeiter;
    for (int h = 0; h < t; ++h) {
        const std::size_t von = nn * static_cast<std::size_t>(h) / static_cast<std::size_t>(t);
        const std::size_t bis = nn * static_cast<std::size_t>(h + 1) / static_cast<std::size_t>(t);
        arbeiter.push_back(std::make_unique<TArbeitsauftrag>([&, von, bis] { zeilenresiduen(von, bis); }));
    }
    LassArbeiten(arbeiter, host, [] {});
}

void TSchnellesSystem::Korrektur(const std::vector<Extended>& r, std::vector<double>& d) const
{
    const int n = N();
    const std::size_t nn = zeilen_.size();
    const char trans = 'T';
    const int eins = 1;
    int fehler = 0;
    if (zerlegung_ == TZerlegung::Doppelt) {
        for (std::size_t i = 0; i < nn; ++i) d[i] = static_cast<double>(r[i]);
        dgetrs_(&trans, &n, &eins, luD_.get(), &n, pivot_.data(), d.data(), &n, &fehler, 1);
        return;
    }
    // Scaled to 1 before the rounding to single precision: a late residual would lose its
    // digits below the smallest normal float otherwise.
    Extended groesstes = 0.0L;
    for (const Extended w : r) groesstes = std::max(groesstes, std::fabs(w));
    if (!(groesstes > 0.0L) || !std::isfinite(groesstes)) groesstes = 1.0L;
    std::vector<float> f(nn);
    for (std::size_t i = 0; i < nn; ++i) f[i] = static_cast<float>(r[i] / groesstes);
    sgetrs_(&trans, &n, &eins, lu32_.get(), &n, pivot_.data(), f.data(), &n, &fehler, 1);
    const double skala = static_cast<double>(groesstes);
    for (std::size_t i = 0; i < nn; ++i) d[i] = skala * static_cast<double>(f[i]);
}

TSchnellesSystem::TVerfeinerung TSchnellesSystem::Verfeinern(THost& host, int threads, int hoechstens, std::vector<Extended>& x)
{
    const std::size_t nn = zeilen_.size();
    std::vector<double> d(nn);
    std::vector<Extended> r(b_);
    Korrektur(r, d);
    x.assign(d.begin(), d.end());
    // Refinement: the residual with Extended sums, the correction from the same factors.
    Extended letzte = 0.0L;
    Extended korrektur = 0.0L;
    for (int k = 0; k < hoechstens; ++k) {
        if (host.Flags.Stoppanforderung) return TVerfeinerung::Gestoppt;
        Residuum(x, r, threads, host);
        Korrektur(r, d);
        korrektur = 0.0L;
        for (std::size_t i = 0; i < nn; ++i) {
            x[i] += d[i];
            korrektur = std::max(korrektur, std::fabs(static_cast<Extended>(d[i])));
        }
        schritte_ = k + 1;
        if (!std::isfinite(korrektur)) return TVerfeinerung::Unbrauchbar;
        // Done when the correction is lost in x or has stopped shrinking (the limit that the
        // condition of the system and the Extended residual set).
        if (korrektur <= 1e-19L * Betragsmaximum(x) || (k > 0 && korrektur > 0.5L * letzte)) break;
        letzte = korrektur;
    }
    if (!std::all_of(x.begin(), x.end(), [](Extended w) { return std::isfinite(w); })) return TVerfeinerung::Unbrauchbar;
    return korrektur <= GenugVerfeinert * Betragsmaximum(x) ? TVerfeinerung::Konvergiert : TVerfeinerung::Unbrauchbar;
}

TLoesung TSchnellesSystem::LoesenUndVerfeinern(THost& host, int threads)
{
    const int n = N();
    std::vector<Extended> x;
    if (zerlegung_ == TZerlegung::Einfach) {
        const TVerfeinerung v = Verfeinern(host, threads, HoechsteVerfeinerungEinfach, x);
        if (v == TVerfeinerung::Gestoppt) return LoesungGestoppt(host, n - 1, true);
        if (v == TVerfeinerung::Konvergiert) return Schreiben(host, x);
        // The single-precision factors do not carry this system: from now on the double ones.
        lu32_.reset();
        if (const TLoesung z = ZerlegenDoppelt(host, threads); z != TLoesung::Geloest) return z;
    }
    const TVerfeinerung v = Verfeinern(host, threads, HoechsteVerfeinerung, x);
    if (v == TVerfeinerung::Gestoppt) return LoesungGestoppt(host, n - 1, true);
    if (!std::all_of(x.begin(), x.end(), [](Extended w) { return std::isfinite(w); }))
        return LoesungNichtLoesbar(host, n - 1, Sprachwahl("die Lösung enthält ungültige Werte", "the solution holds invalid values"));
    return Schreiben(host, x);
}

bool Aufbauen(TSchnellesSystem& system, THost& host, const TLoeserEinstellungen& e)
{
    if (ParallelAufbauen(e))
        return BaueZeilenParallel(system.N(), host, e.Prozessorzahl, [&system](int i) { system.BaueZeile(i); });
    return BaueZeilen(system.N(), host, [&](int i) {
        system.BaueZeile(i);
        host.Ereignisschleife();
    });
}

int Rechenthreads(const TLoeserEinstellungen& e) { return ParallelAufbauen(e) ? e.Prozessorzahl : 1; }
