// Assembly and solution of the vortex-lattice system for a flat rectangular wing of about 500 to
// 8000 panels, serially and on worker threads, by the exact and by the fast method; the fast
// method's kernels in each version the processor runs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "../tests/solver/Rechteckfluegel.h"
#include "common/Host.h"
#include "solver/Gleichungssystem.h"
#include "solver/Loeser.h"
#include "solver/Schnellkerne.h"
#include "solver/Schnellloeser.h"
#include "solver/T_Thread_Szene.h"

namespace {

/// 8 chordwise panels, span chosen for an aspect ratio of 10 with square-ish panels.
TTestgitter Fluegel(int panels)
{
    TFluegelmass m;
    m.PanelsX = 8;
    m.PanelsY = panels / 8;
    m.Tiefe = 0.2L;
    m.Spannweite = 2.0L;
    return TTestgitter({m}, 5.0L);
}

/// threads 0: serial assembly; otherwise the parallel one.
void Aufbau(benchmark::State& state, TZeilenaufbau aufbau)
{
    TTestgitter g = Fluegel(static_cast<int>(state.range(0)));
    const int threads = static_cast<int>(state.range(1));
    THost host;
    TGleichungssystem s(g.Panelliste, g.Anstroemrichtung);
    s.Zeilenaufbau = aufbau;
    for (auto _ : state) {
        s.Leeren();
        const bool fertig = threads == 0 ? BaueSystem(s, host) : BaueSystemParallel(s, host, threads);
        benchmark::DoNotOptimize(fertig);
    }
    state.counters["Panels"] = s.N();
}

void BM_AufbauSummiert(benchmark::State& state) { Aufbau(state, TZeilenaufbau::Summiert); }
void BM_AufbauReferenz(benchmark::State& state) { Aufbau(state, TZeilenaufbau::Referenz); }

/// The solution the run chooses: threads 0 means "Multithread" off (Gauss elimination), otherwise
/// BiCGSTAB with products on that many workers above 800 panels.
void BM_Loesen(benchmark::State& state)
{
    TTestgitter g = Fluegel(static_cast<int>(state.range(0)));
    const int threads = static_cast<int>(state.range(1));
    THost host;
    TGleichungssystem s(g.Panelliste, g.Anstroemrichtung);
    s.Leeren();
    BaueSystemParallel(s, host, 2);
    TLoeserEinstellungen e;
    e.Multithread = threads > 0;
    e.Prozessorzahl = std::max(1, threads);
    for (auto _ : state) benchmark::DoNotOptimize(Loesen(s, host, e));
    state.counters["Panels"] = s.N();
}

/// Assembly and solution together, as one run does them.
void BM_AufbauUndLoesung(benchmark::State& state)
{
    TTestgitter g = Fluegel(static_cast<int>(state.range(0)));
    const int threads = static_cast<int>(state.range(1));
    THost host;
    TLoeserEinstellungen e;
    e.Multithread = threads > 0;
    e.Prozessorzahl = std::max(1, threads);
    for (auto _ : state) {
        TGleichungssystem s(g.Panelliste, g.Anstroemrichtung);
        s.Leeren();
        Aufbauen(s, host, e);
        benchmark::DoNotOptimize(Loesen(s, host, e));
    }
}

/// The vortex segments of a 4000-panel wing with made-up circulations, the points its control points.
struct TKernfall {
    TTestgitter g = Fluegel(4000);
    TSegmentfeld feld;
    TKernfall()
    {
        for (const TPAN* p : g.Panelliste) {
            feld.Anhaengen(p->GebundenerWirbel);
            for (const TWirbel& w : p->WirbelLinks) feld.Anhaengen(w);
            for (const TWirbel& w : p->WirbelRechts) feld.Anhaengen(w);
        }
    }
};

/// One kernel sweep over all segments per control point, in the version of range(0) (0 generic,
/// 1 AVX2, 2 AVX-512); the time per segment is the counter ns_Segment.
template <bool Geschwindigkeit>
void Kerne(benchmark::State& state)
{
    const auto v = static_cast<TKernversion>(state.range(0));
    if (!KernversionVerfuegbar(v)) {
        state.SkipWithError("the processor does not run this version");
        return;
    }
    static const TKernfall fall;
    std::vector<double> k(fall.feld.Anzahl());
    std::size_t auswertungen = 0;
    for (auto _ : state)
        for (const TPAN* p : fall.g.Panelliste) {
            const TPunktD P = PunktD(p->Aufpunkt);
            if constexpr (Geschwindigkeit)
                benchmark::DoNotOptimize(fall.feld.Geschwindigkeit(P, v));
            else
                fall.feld.Normalkerne(P, PunktD(p->Normale), k.data(), v);
            benchmark::ClobberMemory();
            auswertungen += fall.feld.Anzahl();
        }
    state.counters["Segmente"] = static_cast<double>(fall.feld.Anzahl());
    state.counters["ns_Segment"] = benchmark::Counter(static_cast<double>(auswertungen), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_Normalkerne(benchmark::State& state) { Kerne<false>(state); }
void BM_Geschwindigkeit(benchmark::State& state) { Kerne<true>(state); }

/// Assembly and solution of the fast method on `threads` threads, straight (the half system of the
/// symmetric wing) or in 5 degrees of sideslip (the full one).
void BM_Schnell(benchmark::State& state)
{
    TFluegelmass m;
    m.PanelsX = 8;
    m.PanelsY = static_cast<int>(state.range(0)) / 8;
    m.Tiefe = 0.2L;
    m.Spannweite = 2.0L;
    TTestgitter g({m}, 5.0L);
    const Extended beta = static_cast<Extended>(state.range(2)) / 57.29577951308232L;
    const T3Vektor anstroemung{g.Anstroemrichtung.x * std::cos(beta), g.Anstroemrichtung.x * std::sin(beta), g.Anstroemrichtung.z};
    THost host;
    TLoeserEinstellungen e;
    e.Prozessorzahl = static_cast<int>(state.range(1));
    e.Multithread = e.Prozessorzahl > 1;
    for (auto _ : state) {
        TSchnellesSystem s(g.Panelliste, anstroemung);
        Aufbauen(s, host, e);
        benchmark::DoNotOptimize(s.Loesen(host, Rechenthreads(e)));
        state.counters["Gleichungen"] = s.N();
        state.counters["Einfach"] = s.Einfachzerlegung() ? 1 : 0;
        state.counters["Schritte"] = s.Verfeinerungsschritte();
    }
}

void Groessen(benchmark::internal::Benchmark* b)
{
    for (int panels : {496, 1000, 2000, 4000})
        for (int threads : {0, 2}) b->Args({panels, threads});
}

}  // namespace

BENCHMARK(BM_AufbauSummiert)->Apply(Groessen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_AufbauReferenz)->Args({496, 0})->Args({496, 2})->Args({1000, 2})->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_Loesen)->Apply(Groessen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_AufbauUndLoesung)->Args({4000, 2})->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_Normalkerne)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Geschwindigkeit)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Schnell)
    ->ArgNames({"Panels", "Threads", "Schiebewinkel"})
    ->Args({1000, 2, 0})->Args({4000, 2, 0})->Args({8000, 2, 0})->Args({1000, 2, 5})->Args({4000, 2, 5})->Args({8000, 2, 5})
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
