#pragma once
// The two element kinds the element-list fuzz targets read: a polyline under the curve's kind
// code and a placed point under the segment's, registered once for the target's lifetime.
#include "project/KodyPrvku.h"
#include "project/Lomenice.h"

class tFuzzLomenice : public tLomenice {
public:
    using tLomenice::tLomenice;
    uint16_t WhoAmI(tWhoAmi *, const tProjekt *) const override { return kpKresleniKrivka; }
};

class tFuzzBod : public tPrvekPudorysu {
public:
    using tPrvekPudorysu::tPrvekPudorysu;
    double HowFar(double ax, double ay) override { return (ax - X) * (ax - X) + (ay - Y) * (ay - Y); }
    uint16_t WhoAmI(tWhoAmi *, const tProjekt *) const override { return kpKresleniUsecka; }
};

inline const bool kFuzzPrvkyRegistrovany = [] {
    KodyPrvku::RegistrujKonstruktor(kpKresleniKrivka, [](tProjekt *p) { return new tFuzzLomenice(p); });
    KodyPrvku::RegistrujKonstruktor(kpKresleniUsecka, [](tProjekt *p) { return new tFuzzBod(p); });
    return true;
}();
