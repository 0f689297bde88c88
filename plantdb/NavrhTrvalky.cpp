/*
 * Computes a planting proposal from a perennial's stored characteristics and formats its height as
 * text. Both functions only read the record and keep no state; heights are divided by 100 on the
 * way out.
 */
#include "plantdb/NavrhTrvalky.h"

#include <algorithm>
#include <cmath>

#include "core/UNIZpravy.h"

namespace NavrhTrvalky {

tNavrhTrvalky Navrhni(const tCharaktTrvalky &t) {
    tNavrhTrvalky n;
    n.BarvyListu[0] = DrevinyDat::DejBarvuPaletyBgra(t.BarvaOlisteni);
    n.BarvyListu[1] = t.BarvaOlisteni == 0 ? 0 : DrevinyDat::DejBarvuPaletyBgra(DrevinyDat::ZesvetliBarvu(t.BarvaOlisteni));
    const int p = t.KvetyIntenzita;
    const int c = std::clamp(60 - p, 0, 100);
    // Intensity 20 leaves c = 40, which is split into 37 and 3 after rounding.
    n.ListyV[0] = uint8_t(std::lround(c * 0.92));
    n.ListyV[1] = uint8_t(std::lround(c * 0.08));
    int w = std::clamp(p + 40, 0, 100);
    int nastavenych = 0;
    for (int i = 0; i < 5; ++i) {
        n.BarvyKvetu[size_t(i)] = DrevinyDat::DejBarvuPaletyBgra(t.KvetyBarvy[i]);
        if (t.KvetyBarvy[i] != 0) ++nastavenych;
    }
    if (t.KvetyKombinovatBarvy != 0 && nastavenych > 0) {
        // Whole division drops the remainder: 100 shared by three colours gives 33 each.
        w /= nastavenych;
        for (int i = 0; i < 5; ++i) n.KvetyV[size_t(i)] = t.KvetyBarvy[i] != 0 ? uint8_t(w) : 0;
    } else {
        n.KvetyV[0] = t.KvetyBarvy[0] != 0 ? uint8_t(w) : 0;
    }
    // std::clamp needs its lower bound first, so the two limits are put in order before they bound
    // the mean.
    const int od = std::min(t.VyskaOd, t.VyskaDo), doV = std::max(t.VyskaOd, t.VyskaDo);
    n.VyskaM = std::clamp((t.VyskaOd + t.VyskaDo) / 2.0, double(od), double(doV)) / 100.0;
    const int ksOd = std::min(t.KsMOd, t.KsMDo), ksDo = std::max(t.KsMOd, t.KsMDo);
    // A range of 3 to 4 has the mean 3.5, which rounds to 4.
    n.KsNaM2 = std::clamp(int(std::lround((t.KsMOd + t.KsMDo) / 2.0)), ksOd, ksDo);
    n.Stalezeleny = t.Stalezel > 1;
    return n;
}

QString TextVysky(const tCharaktTrvalky &t) {
    if (t.VyskaOd == t.VyskaDo) return UNI::FormatCisla(QStringLiteral("DB: výška %.2n"), {t.VyskaOd / 100.0});
    return UNI::FormatCisla(QStringLiteral("DB: výška %.2n - %.2n"), {t.VyskaOd / 100.0, t.VyskaDo / 100.0});
}

} // namespace NavrhTrvalky
