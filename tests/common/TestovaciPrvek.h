#pragma once
// A small plan element for the tests of the property dialogs: one field for each kind of
// dialog control, a counter of the change notifications and a switch that makes writing
// its height fail (for the all-or-none write-back).
#include <QString>
#include <stdexcept>
#include <vector>

#include "core/Chyby.h"
#include "project/PrvekPudorysu.h"
#include "project/SrafovaniVPudorysu.h"

class tTestovaciPrvek : public tPrvekPudorysu {
public:
    explicit tTestovaciPrvek(tProjekt *projekt = nullptr) : tPrvekPudorysu(projekt) {}

    void Zobraz(tPlatno *, double, double, double) override {}
    double HowFar(double, double) override { return 1e30; }
    uint16_t WhoAmI(tWhoAmi *, const tProjekt *) const override { return 3; }
    void Assign(const tObjektHT *zdroj) override {
        tPrvekPudorysu::Assign(zdroj);
        if (auto *z = dynamic_cast<const tTestovaciPrvek *>(zdroj)) {
            Vyska = z->Vyska;
            Nazev = z->Nazev;
            Typ = z->Typ;
            Druh = z->Druh;
            Spodek = z->Spodek;
            TriStav = z->TriStav;
            Priznaky = z->Priznaky;
            Srafovani.Assign(&z->Srafovani);
            // ZamitnoutZapis and the counters belong to the test, not to the element's state.
        }
    }
    void Changed(tTypZmeny zmena, double dx, double dy) override {
        Zmeny.push_back(zmena);
        tPrvekPudorysu::Changed(zmena, dx, dy);
    }
    void NastavVysku(double v) {
        if (ZamitnoutZapis) throw ExHortana(QStringLiteral("Prvek nelze změnit."));
        Vyska = v;
    }
    tSrafovaniVPudoryseObj *DejSrafovani() override { return &Srafovani; }
    // A test may give the element the flags of a shape of vertices (parMaCary).
    int32_t Param() const override { return Parametry; }
    int32_t Parametry = parBodVlozeni;
    // A test may let the element stand for a plant that blossoms (the plant commands act on
    // such elements alone).
    using tPrvekPudorysu::DejRostlinu;
    int32_t DejRostlinu() override { return Rostlina; }
    // With a plant record given, the element stands for that planted plant (its number label).
    int32_t DejRostlinu(tRostlinaObj *&r, int32_t &pocet) override {
        if (!Zaznam) return tPrvekPudorysu::DejRostlinu(r, pocet);
        r = Zaznam;
        pocet = 1;
        return Rostlina;
    }
    tRostlinaObj *Zaznam = nullptr;
    TAlphaColor DejHlavniBarvuKveteniBgra(const tProjekt *) const override { return BarvaKveteni; }

    int32_t Rostlina = -1;
    TAlphaColor BarvaKveteni = 0;

    double Vyska = 4.0;
    QString Nazev;
    uint8_t Typ = 1;       // radio group: 0 or 1
    int32_t Druh = 0;      // combo box of fixed items
    bool Spodek = true;    // check box
    uint8_t TriStav = 255; // tri-state combo box: 255 not set, 0 no, 1 yes
    uint8_t Priznaky = 0;  // bit 4 is a check box
    tSrafovaniVPudoryseObj Srafovani;

    bool ZamitnoutZapis = false;
    std::vector<tTypZmeny> Zmeny;
};
