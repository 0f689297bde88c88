#pragma once
// Small element classes for the tests of the element base, registered under kind codes of
// the table for the lifetime of a fixture.
#include <cmath>

#include "core/Stream.h"
#include "core/Verze.h"
#include "project/KodyPrvku.h"
#include "project/Lomenice.h"
#include "project/ObjektHT.h"
#include "project/PrvekPudorysu.h"

// The bare root object: only what every concrete class must give.
class tTestObjekt : public tObjektHT {
public:
    using tObjektHT::tObjektHT;
    void Zobraz(tPlatno *, double, double, double) override {}
    double HowFar(double ax, double ay) override { return (ax - x) * (ax - x) + (ay - y) * (ay - y); }
    void Move(double kamX, double kamY) override {
        x = kamX;
        y = kamY;
    }
    double GetX() const override { return x; }
    double GetY() const override { return y; }
    uint16_t WhoAmI(tWhoAmi *, const tProjekt *) const override { return kod; }
    bool OchranaProtiKopirovani() const override { return chraneny; }

    double x = 0, y = 0;
    uint16_t kod = kpTeren;
    bool chraneny = false;
};

// A placed element with a point.
class tTestBod : public tPrvekPudorysu {
public:
    using tPrvekPudorysu::tPrvekPudorysu;
    double HowFar(double ax, double ay) override { return (ax - X) * (ax - X) + (ay - Y) * (ay - Y); }
    uint16_t WhoAmI(tWhoAmi *, const tProjekt *) const override { return kod; }
    int32_t Param() const override { return param; }
    uint16_t kod = kpKresleniUsecka;
    int32_t param = parBodVlozeni;
};

class tTestLomenice : public tLomenice {
public:
    using tLomenice::tLomenice;
    uint16_t WhoAmI(tWhoAmi *, const tProjekt *) const override { return kpKresleniKrivka; }
};

// Registers the test classes under their codes and removes them again.
class tRegistraceTestu {
public:
    tRegistraceTestu() {
        fStare[0] = KodyPrvku::RegistrujKonstruktor(kpKresleniUsecka, [](tProjekt *p) { return new tTestBod(p); });
        fStare[1] = KodyPrvku::RegistrujKonstruktor(kpKresleniKrivka, [](tProjekt *p) { return new tTestLomenice(p); });
        fStare[2] = KodyPrvku::RegistrujKonstruktor(kpPripojenaMapa, [](tProjekt *p) {
            auto *o = new tTestBod(p);
            o->kod = kpPripojenaMapa;
            return o;
        });
    }
    ~tRegistraceTestu() {
        KodyPrvku::RegistrujKonstruktor(kpKresleniUsecka, fStare[0]);
        KodyPrvku::RegistrujKonstruktor(kpKresleniKrivka, fStare[1]);
        KodyPrvku::RegistrujKonstruktor(kpPripojenaMapa, fStare[2]);
    }

private:
    KodyPrvku::tKonstruktor fStare[3];
};

// Holds a read version for a scope and puts the program's own back.
class tVerzeCteni {
public:
    tVerzeCteni(uint16_t verze, uint8_t podverze) { SetReadVersion(verze, podverze); }
    ~tVerzeCteni() { SetReadVersion(kVerzeProgramu, kPodverzeProgramu); }
};

inline std::vector<tVrchol> Ctverec(double a, bool poSmeru) {
    // Clockwise with y up: (0,0) (0,a) (a,a) (a,0).
    std::vector<tVrchol> v = {{0, 0, 0}, {0, a, 0}, {a, a, 0}, {a, 0, 0}};
    if (!poSmeru) std::reverse(v.begin(), v.end());
    return v;
}
