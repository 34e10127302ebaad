// Closure relations of the integral boundary layer (incompressible): shape factors, skin friction,
// dissipation and equilibrium shear stress of laminar and turbulent layers, and the growth rate of
// the envelope of Tollmien-Schlichting amplification (e^N method). The laminar relations are fits
// to the Falkner-Skan profiles, the turbulent ones to the Swafford profiles with Green's lag
// entrainment for the shear stress, as published for viscous-inviscid airfoil analysis.
#pragma once

namespace grenzschicht {

/// Smallest kinematic shape factors the closures accept (laminar, turbulent and wake).
inline constexpr double HkMinLaminar = 1.02;
inline constexpr double HkMinTurbulent = 1.05;
/// The far wake approaches H = 1.
inline constexpr double HkMinNachlauf = 1.00005;

/// Energy shape factor H* = theta*/theta of a laminar layer.
double HSternLaminar(double hk);
/// Skin friction coefficient Cf (on the edge speed) of a laminar layer.
double CfLaminar(double hk, double reTheta);
/// Dissipation coefficient CD of a laminar layer (2 CD / H* Re_theta is the published fit).
double CdLaminar(double hk, double reTheta);

/// Energy shape factor of a turbulent layer.
double HSternTurbulent(double hk, double reTheta);
/// Skin friction coefficient of a turbulent layer.
double CfTurbulent(double hk, double reTheta);
/// Normalised slip velocity Us of the outer layer.
double UsTurbulent(double hk, double hStern, double h, bool nachlauf);
/// Equilibrium shear stress coefficient C_tau,EQ.
double CtauGleichgewicht(double hk, double hStern, double h, double us, bool nachlauf);
/// Dissipation coefficient of a turbulent layer from its wall and outer parts; in the wake, where
/// Cf = 0, both halves of the layer dissipate.
double CdTurbulent(double cf, double us, double ctau, bool nachlauf);
/// Density shape factor H**; zero in incompressible flow (Mach 0).
double HZweiStern(double hk, double mach);
/// Boundary-layer thickness delta used in the lag equation.
double Dicke(double theta, double deltaStern);

/// Slope dN/dRe_theta of the amplification envelope.
double AnfachungProReTheta(double hk);
/// Critical Re_theta below which no disturbance grows.
double ReThetaKritisch(double hk);
/// Growth of the amplification exponent N per unit arc length, dN/dxi, for a layer of momentum
/// thickness theta (in the length unit of xi). Blends smoothly to zero just below the critical
/// Re_theta so that the Newton iteration sees no jump.
double Anfachungsrate(double hk, double theta, double reTheta);

/// C_tau at the start of the turbulent layer behind the transition point.
double CtauUmschlag(double hk, double ctauGleichgewicht);

}  // namespace grenzschicht
