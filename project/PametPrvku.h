#pragma once
// The memory of plan elements. A project holds up to hundreds of thousands of small elements
// that are made in one go when it opens and freed in one go when it closes. Blocks are cut
// one after another from large pieces, by size classes of 16 bytes, and a freed block waits
// in its class's list for the next element of that size: making an element takes the top
// of a list or moves a pointer on, and the elements of a file lie side by side in memory.
// Each thread keeps its own lists (no lock on the way in or out); a thread that ends hands
// its lists to the others. The pieces stay with the program for the next elements.
//
// Built with HORTANA_PAMET_PRVKU off, or under the address sanitizer, every block comes
// from the ordinary heap, so that the usual tools see each element on its own.
#include <cstddef>

namespace PametPrvku {
// A block of at least velikost bytes, aligned to 16.
void *Alokuj(std::size_t velikost);
// Returns a block that Alokuj gave for the same velikost.
void Uvolni(void *blok, std::size_t velikost) noexcept;

// Bytes the pools have taken from the heap in pieces so far (for tests and measurements).
std::size_t BajtuVKusech();
// Whether the pools are in use in this build.
bool Zapnuta();
} // namespace PametPrvku
