// What the machine's memory allows: the dense equation system of a lattice is the largest thing a
// computation holds, so its size decides whether a lattice can be computed here at all.
#pragma once

#include <cstddef>

/// Whether the equation system of a lattice with `n` panels (an N x (N+1) block of Extended) fits
/// into the machine's physical memory, with room left for the lattice and the solver's vectors.
bool SystemPasstInDenSpeicher(std::size_t n);

/// Keeps freed heap memory in the process instead of giving it back to the system after every
/// release: rebuilding a surface frees thousands of small sections at once, and handing that back
/// (and fetching it again for the next rebuild) costs the whole machine a flush of its address
/// translations each time. Memory above 64 MB is still returned; blocks of 32 MB and more, such as
/// the equation system, are mapped on their own as before. Called once at program start.
void HeapBehalten();
