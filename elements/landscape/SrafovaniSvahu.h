#pragma once
// The cartographic sign of an embankment or a cutting: hatch lines that start on the upper
// edge (line 0) and run towards the lower edge (line 1), alternately long and short. The
// hatches are computed from the two edges and kept until the next change.
#include <vector>

#include "core/SpolecneTypy.h"
#include "project/Lomenice.h"

struct tSrafovaniSvahuCachePolozka {
    tBod Zacatek;
    tBod Konec;
};

class tSrafovaniSvahu : public tLomenice {
public:
    // More hatches than this would not be told apart at any zoom and would only stall drawing:
    // a finer spacing is coarsened to this many long hatches.
    static constexpr int kMaxDlouhychSraf = 10000;

    explicit tSrafovaniSvahu(tProjekt *projekt);

    void Put(TStream &s) const override;
    void Get(TStream &s) override;
    void Assign(const tObjektHT *zdroj) override;
    void Zobraz(tPlatno *kde, double ax, double ay, double au) override;
    double HowFar(double ax, double ay) override;
    void VratitVychoziTvar() override;
    uint16_t WhoAmI(tWhoAmi *kdo, const tProjekt *projekt) const override;
    void Changed(tTypZmeny zmena, double dx, double dy) override;
    void PripravBBox2D() override;

    // Computes the hatches for the element drawn at angle Uhel + du and position (dx, dy).
    void PripravCache(double du, double dx, double dy);
    void VymazCache();

    double DlouheSrafyProcent = 100;
    double DlouheSrafyMaxDelka = 100;
    double KratkeSrafyProcent = 40;
    double KratkeSrafyMaxDelka = 100;
    double RozestupDlouhychSraf = 2.0;
    bool ZobrazitHorniKrivku = true;
    bool ZobrazitDolniKrivku = true;

    std::vector<tSrafovaniSvahuCachePolozka> CacheSrafy;
    bool CacheSrafyPripravena = false;
    // Where the cached hatches were computed for: a drawing elsewhere (another window's
    // placement, a print layout) computes them afresh instead of drawing them out of place.
    double CacheUhel = 0, CacheX = 0, CacheY = 0;

protected:
    const std::type_info &TridaSBeznymDokoncenim() const override { return typeid(tSrafovaniSvahu); }

private:
    bool CachePlati(double du, double dx, double dy) const {
        return CacheSrafyPripravena && CacheUhel == du && CacheX == dx && CacheY == dy;
    }
    std::vector<tBod> BodyHrany(int16_t cara, double du, double dx, double dy) const;
};
