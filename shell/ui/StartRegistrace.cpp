/*
 * Builds, at compile time, a table of step functions and names in enumeration order and runs a
 * phase as an index range of it: upwards to register, downwards to undo, so what a later step
 * replaced is put back first.
 */
#include "shell/ui/StartRegistrace.h"

#include <array>
#include <utility>

namespace StartRegistrace {

namespace {

struct tFunkceKroku {
    void (*Registruj)();
    void (*Odregistruj)();
    const char *Nazev;
};

template <std::size_t... I>
constexpr std::array<tFunkceKroku, sizeof...(I)> Tabulka(std::index_sequence<I...>) {
    return {{{&tKrok<tKrokRegistrace(I)>::Registruj, &tKrok<tKrokRegistrace(I)>::Odregistruj,
              tKrok<tKrokRegistrace(I)>::Nazev}...}};
}

constexpr auto kKroky = Tabulka(std::make_index_sequence<std::size_t(tKrokRegistrace::Pocet)>());

} // namespace

void Registruj(tFaze faze) {
    for (int i = int(faze.Od); i < int(faze.Do); ++i) kKroky[std::size_t(i)].Registruj();
}

void Odregistruj(tFaze faze) {
    for (int i = int(faze.Do) - 1; i >= int(faze.Od); --i) kKroky[std::size_t(i)].Odregistruj();
}

const char *Nazev(tKrokRegistrace krok) {
    const int i = int(krok);
    // Pocet and numbers outside the table give "?".
    return i >= 0 && i < int(tKrokRegistrace::Pocet) ? kKroky[std::size_t(i)].Nazev : "?";
}

} // namespace StartRegistrace
