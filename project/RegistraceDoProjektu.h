#pragma once
// The registries of the project layer as a subsystem's registration fills them: element
// constructors and property dialogs by kind code, and the project's records. Every entry is
// recorded with the one it replaced, so the subsystem's undoing puts that one back.
#include <cstdint>
#include <utility>

#include "core/VraceniRegistraci.h"
#include "project/KodyPrvku.h"
#include "project/SluzbyProjektu.h"

class tRegistraceDoProjektu {
public:
    explicit tRegistraceDoProjektu(tVraceniRegistraci::tZaznam &zaznam) : fZaznam(zaznam) {}

    void Konstruktor(int16_t kod, KodyPrvku::tKonstruktor konstruktor) {
        fZaznam.Nastav([kod](KodyPrvku::tKonstruktor k) { return KodyPrvku::RegistrujKonstruktor(kod, std::move(k)); },
                       std::move(konstruktor));
    }
    void Formular(int16_t kod, KodyPrvku::tTvorbaFormulare tvorba) {
        fZaznam.Nastav([kod](KodyPrvku::tTvorbaFormulare t) { return KodyPrvku::RegistrujFormular(kod, std::move(t)); },
                       std::move(tvorba));
    }
    void Zaznam(tDruhZaznamuProjektu druh, tTvurceZaznamu tvurce) {
        fZaznam.Nastav([druh](tTvurceZaznamu t) { return SluzbyProjektu::RegistrujZaznam(druh, std::move(t)); },
                       std::move(tvurce));
    }
    // Any other registry of a lower layer: `nastav` sets the entry and returns the one it replaced.
    template <class Nastav, class T>
    void Jine(Nastav nastav, T nova) {
        fZaznam.Nastav(std::move(nastav), std::move(nova));
    }

private:
    tVraceniRegistraci::tZaznam &fZaznam;
};
