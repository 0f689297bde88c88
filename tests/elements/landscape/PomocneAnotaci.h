#pragma once
// Fixtures for the tests of free texts, north arrows, scale bars and dimensions: the leading
// base part of a record at a read version, a stand-in print layout with a scale and a turn,
// and text metrics for the recording canvas.
#include <QByteArray>

#include "PomocneKrajiny.h"
#include "common/MetrikyZaznamu.h"
#include "plantdb/ZapisBajtu.h"
#include "project/PrvekPudorysu.h"
#include "project/Prvky.h"
#include "project/RozvrzeniProAnotace.h"

// The base record (id, layer, position, angle, line style, ...) of an element as a reader of
// version v expects it.
template <typename T> QByteArray CastZakladu(const T &prvek, int verze) {
    TMemoryStream plny;
    prvek.tPrvekPudorysu::Put(plny);
    tCtiVerzi v(verze);
    TMemoryStream m(plny.Data());
    T sonda(nullptr);
    sonda.tPrvekPudorysu::Get(m);
    return plny.Data().left(int(m.Position()));
}

// A print layout as the annotations see it.
class tRozvrzeniNaZkousku : public tPrvekPudorysu, public IRozvrzeniProAnotace {
public:
    tRozvrzeniNaZkousku() : tPrvekPudorysu(nullptr), Prvky(nullptr, this) {}
    void Zobraz(tPlatno *, double, double, double) override {}
    double HowFar(double, double) override { return 1e20; }
    uint16_t WhoAmI(tWhoAmi *, const tProjekt *) const override { return 30; }
    double DejMeritkoNejvetsiOblasti() const override { return Meritko; }
    double DejUhelOtoceniProSeverkuRad() const override { return Uhel; }
    // Puts the element into the layout's list (without owning it).
    void Vloz(tObjektHT &prvek) { prvek.SetRodic(&Prvky); }
    double Meritko = 0;
    double Uhel = 0;
    tPrvky Prvky;
};

// Every text measures as a box of the given size, its left edge and its top at the given
// offsets from the layout's origin (y up), whatever the alignment.
inline tMeritText Box(double sirka, double vyska, double vlevo = 0, double nahore = 0) {
    return [=](const QString &, double) {
        tUniCanvasTextMetrics m;
        m.Left = vlevo;
        m.Top = nahore;
        m.Width = sirka;
        m.Height = vyska;
        m.WidthIncludingWhiteSpace = sirka;
        m.LineCount = 1;
        return m;
    };
}
