#pragma once
// A small databank for the quiz's tests: records by hand with the photo kinds each has, and a
// similarity that falls with the distance of the positions (the most similar plants of a
// plant are its neighbours).
#include <QString>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "plantdb/DrevinyDat.h"
#include "survey/ZkouseniRostlin.h"

class tMalaDatabanka : public IRostlinyZkouseni {
public:
    struct tZaznam {
        QString nazev;
        int typPolozky = 0;
        int typ = 1;
        std::vector<int> fotky; // kinds of the plant's photos; none: no photo
        bool existuje = true;
    };
    explicit tMalaDatabanka(std::vector<tZaznam> z) : fZaznamy(std::move(z)) {
        for (const tZaznam &r : fZaznamy) {
            auto d = std::make_unique<tDrevina>();
            std::memset(static_cast<void *>(d.get()), 0, sizeof(tDrevina));
            DrevinyDat::NastavLatinskyNazev(*d, r.nazev);
            d->TypPolozky = uint8_t(r.typPolozky);
            if (r.typPolozky == 10) d->TrvCha.Typ = uint8_t(r.typ);
            else d->Cha.Typ = uint8_t(r.typ);
            fDreviny.push_back(std::move(d));
        }
    }
    int Pocet() const override { return int(fZaznamy.size()); }
    const tDrevina *Drevina(int i) const override {
        return i >= 0 && i < Pocet() && fZaznamy[size_t(i)].existuje ? fDreviny[size_t(i)].get() : nullptr;
    }
    int Podobnost(int a, int b) const override { return -std::abs(a - b); }
    std::vector<tFotkaZkouseni> Fotky(int i, bool vlastni, bool atlas) const override {
        std::vector<tFotkaZkouseni> v;
        int n = 0;
        for (int typ : fZaznamy[size_t(i)].fotky) {
            // Even photos come from the program's own set, odd ones from the atlas.
            const bool zAtlasu = n % 2 == 1;
            if (zAtlasu ? atlas : vlastni) v.push_back({typ, SlozkaFotek + QStringLiteral("%1_%2.png").arg(i).arg(n), nullptr});
            ++n;
        }
        return v;
    }

    // Where the photos' files are looked for (they need not exist).
    QString SlozkaFotek;

private:
    std::vector<tZaznam> fZaznamy;
    std::vector<std::unique_ptr<tDrevina>> fDreviny;
};

inline std::vector<tMalaDatabanka::tZaznam> RadaRostlin(int pocet) {
    std::vector<tMalaDatabanka::tZaznam> v;
    for (int i = 0; i < pocet; ++i) v.push_back({QStringLiteral("Planta %1").arg(i), 0, 1, {1, 5}});
    return v;
}

struct tGenerator {
    std::mt19937 g;
    explicit tGenerator(unsigned seed) : g(seed) {}
    std::function<int(int)> Funkce() {
        return [this](int n) { return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(g); };
    }
};
