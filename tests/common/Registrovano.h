#pragma once
// Installs a named set of the start-up's registration steps for as long as it lives, in the
// order the program's start-up runs them, and on destruction puts back what the registries
// held before (also a fake a test had put there first):
//
//     tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby, tKrokRegistrace::Sestavy> registrace;
//
// Used by tests, benchmarks and fuzz targets alike; only the listed steps' libraries are
// needed to link.
#include <array>

#include "shell/ui/StartRegistrace.h"

namespace RegistraceTestu {
template <tKrokRegistrace... Kroky>
constexpr bool VPoradi() {
    const std::array<int, sizeof...(Kroky)> k{int(Kroky)...};
    for (std::size_t i = 1; i < k.size(); ++i)
        if (k[i - 1] >= k[i]) return false;
    return true;
}
} // namespace RegistraceTestu

template <tKrokRegistrace... Kroky>
class tRegistrovano {
    static_assert(sizeof...(Kroky) > 0, "name at least one step");
    static_assert(RegistraceTestu::VPoradi<Kroky...>(), "name the steps once each, in the start-up's order (tKrokRegistrace)");

public:
    tRegistrovano() { (StartRegistrace::tKrok<Kroky>::Registruj(), ...); }
    ~tRegistrovano() {
        constexpr std::array<void (*)(), sizeof...(Kroky)> zpet{&StartRegistrace::tKrok<Kroky>::Odregistruj...};
        for (auto it = zpet.rbegin(); it != zpet.rend(); ++it) (*it)();
    }
    tRegistrovano(const tRegistrovano &) = delete;
    tRegistrovano &operator=(const tRegistrovano &) = delete;
};
