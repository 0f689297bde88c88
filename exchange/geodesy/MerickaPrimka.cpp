#include "exchange/geodesy/MerickaPrimka.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

#include "canvas/PlatnoDat.h"
#include "core/Stream.h"
#include "core/UNI.h"
#include "core/Verze.h"
#include "core/Vzorce.h"
#include "project/KodyPrvku.h"
#include "project/Projekt.h"

namespace {

// Numbers compare equal within the number library's default tolerance.
bool Shodne(double a, double b) {
    // The tolerance follows the smaller magnitude but never falls below 1e-12: near 1000 it is
    // 1e-9, near 0.5 it is 1e-12.
    const double tol = std::max(std::min(std::fabs(a), std::fabs(b)) * 1e-12, 1e-12);
    return std::fabs(a - b) <= tol;
}

QString Cislo(double v, int mist, bool skupiny) {
    QLocale loc;
    if (!skupiny) loc.setNumberOptions(QLocale::OmitGroupSeparator);
    return loc.toString(v, 'f', mist);
}

tBod Otoc(const tBod &stred, double dx, double dy, double uhel) {
    const double c = std::cos(uhel), s = std::sin(uhel);
    return {stred.xx + dx * c - dy * s, stred.yy + dx * s + dy * c};
}

void Text(tPlatno *kde, const tBod &kotva, double uhel, uint8_t alignX, uint8_t alignY, const QString &pismo,
          double vyska, bool podtrzene, const QString &text, TColor barva) {
    tUniCanvas *c = kde->UniCanvas;
    auto l = c->CreateTextLayout(kotva.xx, kotva.yy, 0, 0, vyska, uhel, alignX, alignY, pismo, false, false, podtrzene,
                                 false, text, false, zlNezalamovat, 1.0);
    if (l) c->DrawTextLayout(l.get(), barva, 1.0);
}

}  // namespace

QString tBodMerickePrimkyObj::FormatujCisloProEditaci(double aCislo) {
    // 12.5 equals its rounding and is shown with two decimals; 12.345 differs from its rounding
    // and gets six, so the third decimal is not lost.
    const double zaokrouhleno = std::round(aCislo * 100) / 100;
    return Cislo(aCislo, Shodne(aCislo, zaokrouhleno) ? 2 : 6, true);
}

tMerickaPrimka::tMerickaPrimka(tProjekt *projekt) : tPrvekPudorysu(projekt), fProjekt(projekt) {}

double tMerickaPrimka::DejDelkuMerickePrimky() const { return std::sqrt(KonecX * KonecX + KonecY * KonecY); }

tBod tMerickaPrimka::Lokalni2Absolutni(double lx, double ly) const {
    const double L = DejDelkuMerickePrimky();
    if (L <= 0) return {X + lx, Y + ly};
    // s and c are the sine and cosine of the baseline's angle from the Y axis toward X. With the
    // start at (0, 0), KonecX = 3 and KonecY = 4, L is 5, s 0.6 and c 0.8: chainage 5 gives (3,
    // 4), and a perpendicular of 1 at chainage 0 gives (0.8, -0.6).
    const double s = KonecX / L, c = KonecY / L;
    return {X + lx * c + ly * s, Y - lx * s + ly * c};
}

void tMerickaPrimka::Absolutni2Lokalni(double x, double y, double &lx, double &ly) const {
    const double L = DejDelkuMerickePrimky();
    if (L <= 0) {
        lx = x - X;
        ly = y - Y;
        return;
    }
    const double s = KonecX / L, c = KonecY / L;
    // A baseline along an axis needs one division; other directions use the inverse rotation,
    // where q is 1 up to rounding. With s = 0.6 and c = 0.8, the offset (3, 4) from the start
    // gives lx = 0 and ly = 5.
    if (s == 0) {
        lx = (x - X) / c;
        ly = (y - Y) / c;
    } else if (c == 0) {
        lx = (Y - y) / s;
        ly = (x - X) / s;
    } else {
        const double q = s * s + c * c;
        ly = (s * (x - X) + c * (y - Y)) / q;
        lx = (s * (Y - y) + c * (x - X)) / q;
    }
}

tBodMerickePrimkyObj *tMerickaPrimka::PridejOrtoBod(const QString &aPoznamka, double aX, double aY) {
    auto b = std::make_unique<tBodMerickePrimkyObj>();
    b->Poznamka = aPoznamka;
    b->X = aX;
    b->Y = aY;
    return PridejOrtoBod(std::move(b));
}

// Appends without sorting. The list owns the point; the returned pointer stays valid through
// sorting and further additions, because only the unique_ptrs move, and ends with the point's
// removal.
tBodMerickePrimkyObj *tMerickaPrimka::PridejOrtoBod(std::unique_ptr<tBodMerickePrimkyObj> aBod) {
    if (!aBod) return nullptr;
    fBody.push_back(std::move(aBod));
    return fBody.back().get();
}

tBodMerickePrimkyObj *tMerickaPrimka::DejBodMerickePrimky(int aPoradi) const {
    if (aPoradi < 0 || aPoradi >= int(fBody.size())) return nullptr;
    return fBody[size_t(aPoradi)].get();
}

void tMerickaPrimka::OdstranBodMerickePrimky(int aPoradi) {
    if (aPoradi < 0 || aPoradi >= int(fBody.size())) return;
    fBody.erase(fBody.begin() + aPoradi);
}

// The sort is stable, so points with equal chainage keep the order they had.
void tMerickaPrimka::SeradBodyMerickePrimky() {
    std::stable_sort(fBody.begin(), fBody.end(), [](const auto &a, const auto &b) { return a->Y < b->Y; });
}

int tMerickaPrimka::NajdiOrtoBod(const QString &aPoznamka, double aX, double aY) const {
    for (size_t i = 0; i < fBody.size(); ++i)
        if (Shodne(fBody[i]->X, aX) && Shodne(fBody[i]->Y, aY) && fBody[i]->Poznamka == aPoznamka) return int(i);
    return -1;
}

void tMerickaPrimka::UlozBodyMerickePrimky(TStream &s) const {
    WriteValue<int32_t>(s, int32_t(fBody.size()));
    for (const auto &b : fBody) {
        UNI::ZapisString(s, b->Poznamka);
        WriteValues(s, b->X, b->Y);
    }
}

void tMerickaPrimka::NactiBodyMerickePrimky(TStream &s) {
    fBody.clear();
    const int32_t n = ReadValueStrict<int32_t>(s);
    // Every point takes at least its string count and two Doubles.
    CheckCount(s, n, 4 + 16);
    const bool ansi = ReadsAnsiStrings();
    for (int32_t i = 0; i < n; ++i) {
        auto b = std::make_unique<tBodMerickePrimkyObj>();
        UNI::NactiString(s, ansi, b->Poznamka);
        b->X = ReadValueStrict<double>(s);
        b->Y = ReadValueStrict<double>(s);
        fBody.push_back(std::move(b));
    }
}

void tMerickaPrimka::Put(TStream &s) const {
    tPrvekPudorysu::Put(s);
    WriteValues(s, KonecX, KonecY);
    UNI::ZapisString(s, Nazev);
    WriteValue<uint8_t>(s, Polarni ? 1 : 0);
    UNI::ZapisString(s, Pismo);
    WriteValues(s, VelikostPisma, CaraHlavni, CaraVedlejsi, PocetDesetinnychMist);
    UlozBodyMerickePrimky(s);
}

void tMerickaPrimka::Get(TStream &s) {
    tPrvekPudorysu::Get(s);
    const bool ansi = ReadsAnsiStrings();
    KonecX = ReadValueStrict<double>(s);
    KonecY = ReadValueStrict<double>(s);
    UNI::NactiString(s, ansi, Nazev);
    Polarni = ReadValueStrict<bool>(s);
    UNI::NactiString(s, ansi, Pismo);
    VelikostPisma = ReadValueStrict<double>(s);
    CaraHlavni = ReadValueStrict<uint8_t>(s);
    CaraVedlejsi = ReadValueStrict<uint8_t>(s);
    // Streams up to version 6012 do not hold this field, so nothing may be read for them;
    // otherwise the points that follow would be read from the wrong place.
    PocetDesetinnychMist = ReadVersion() > 6012 ? ReadValueStrict<int16_t>(s) : int16_t(2);
    NactiBodyMerickePrimky(s);
}

// A source of another class is ignored altogether, before the base part is copied.
void tMerickaPrimka::Assign(const tObjektHT *zdroj) {
    const auto *m = dynamic_cast<const tMerickaPrimka *>(zdroj);
    if (!m) return;
    tPrvekPudorysu::Assign(zdroj);
    Nazev = m->Nazev;
    Pismo = m->Pismo;
    VelikostPisma = m->VelikostPisma;
    Polarni = m->Polarni;
    CaraHlavni = m->CaraHlavni;
    CaraVedlejsi = m->CaraVedlejsi;
    PocetDesetinnychMist = m->PocetDesetinnychMist;
}

int32_t tMerickaPrimka::DejPocetBodu(int16_t cara) const {
    if (cara == 0) return 2;
    if (cara == 1) return int32_t(fBody.size());
    return 0;
}

tBodCary tMerickaPrimka::DejBodCary(int16_t cara, int32_t bod) const {
    tBodCary r;
    if (cara == 0 && (bod == 0 || bod == 1)) {
        r.kat = 1;
        if (bod == 1) {
            r.v.xx = KonecX;
            r.v.yy = KonecY;
        }
    } else if (cara == 1 && bod >= 0 && bod < int32_t(fBody.size())) {
        const tBod p = Lokalni2Absolutni(fBody[size_t(bod)]->X, fBody[size_t(bod)]->Y);
        // Line points are given relative to the element's start, so X and Y are taken off here and
        // added back in ZmenBodCary.
        r.v.xx = p.xx - X;
        r.v.yy = p.yy - Y;
    }
    return r;
}

void tMerickaPrimka::ZmenBodCary(int16_t cara, int32_t bod, uint32_t, const tVrchol &v) {
    if (cara == 0 && bod == 0) {
        // The start moves; the end stays where it is in the plan.
        X += v.xx;
        Y += v.yy;
        // With X = 10 and KonecX = 3, a move by 1 gives X = 11 and KonecX = 2, so the end remains
        // at 13. The measured points keep their local numbers and so shift and turn with the
        // baseline.
        KonecX -= v.xx;
        KonecY -= v.yy;
    } else if (cara == 0 && bod == 1) {
        KonecX = v.xx;
        KonecY = v.yy;
    } else if (cara == 1 && bod >= 0 && bod < int32_t(fBody.size())) {
        // The list is not sorted here, so the point keeps its index while it is being changed;
        // ZmenilBod sorts afterwards.
        Absolutni2Lokalni(v.xx + X, v.yy + Y, fBody[size_t(bod)]->X, fBody[size_t(bod)]->Y);
    }
}

void tMerickaPrimka::PridejBod(double x, double y, int16_t &nCara, int32_t &nBod) {
    double lx, ly;
    Absolutni2Lokalni(x, y, lx, ly);
    tBodMerickePrimkyObj *b = PridejOrtoBod(QString(), lx, ly);
    SeradBodyMerickePrimky();
    nCara = -1;
    nBod = -1;
    // Sorting may have moved the new point, so it is found by its address, which tells it from
    // another point with the same values.
    for (size_t i = 0; i < fBody.size(); ++i)
        if (fBody[i].get() == b) {
            nCara = 1;
            nBod = int32_t(i);
        }
}

void tMerickaPrimka::OdstranBod(int16_t cara, int32_t bod, int16_t &nCara, int32_t &nBod) {
    if (cara != 1) return;
    // Line -1 says that nothing was removed, so only a point that is not there gives it. The
    // point after the removed one takes its place; removing the last one makes the new last
    // point active (none when no point is left), and the removal stays one undo step.
    if (bod < 0 || bod >= int32_t(fBody.size())) {
        nCara = -1;
        nBod = bod;
        return;
    }
    OdstranBodMerickePrimky(bod);
    nCara = 1;
    nBod = std::min(bod, int32_t(fBody.size()) - 1);
}

bool tMerickaPrimka::ZmenilBod(tPlatno *, int16_t cara, int32_t bod) {
    if (cara != 1 || bod < 0 || bod >= int32_t(fBody.size())) return false;
    // A copy is needed because after sorting the index bod may hold another point. The values then
    // locate the point; among equal ones the first is taken.
    const tBodMerickePrimkyObj b = *fBody[size_t(bod)];
    SeradBodyMerickePrimky();
    const int i = NajdiOrtoBod(b.Poznamka, b.X, b.Y);
    tProjekt *p = DejProjekt();
    if (!p) p = fProjekt;  // not yet in a list: the project it was made for
    if (p && i >= 0) {
        p->BodPrvek = this;
        p->BodCara = 1;
        p->BodBod = i;
    }
    return false;
}

// Works in the baseline's frame, where the baseline runs from (0, 0) to (0, length) and each
// perpendicular from (0, Y) to (X, Y). The result is the square of the smallest distance: 0.3 away
// gives 0.09.
double tMerickaPrimka::HowFar(double ax, double ay) {
    double lx, ly;
    Absolutni2Lokalni(ax, ay, lx, ly);
    const tBod P{lx, ly};
    double d = std::fabs(Vzorce::VzdalenostBoduOdUsecky(P, {0, 0}, {0, DejDelkuMerickePrimky()}, Vzorce::kObaKonce));
    for (const auto &b : fBody)
        d = std::min(d, std::fabs(Vzorce::VzdalenostBoduOdUsecky(P, {0, b->Y}, {b->X, b->Y}, Vzorce::kObaKonce)));
    return d * d;
}

uint16_t tMerickaPrimka::WhoAmI(tWhoAmi *kdo, const tProjekt *) const {
    if (kdo) {
        kdo->Kat = 11;
        kdo->KKat = 59;
        kdo->Info1 = QStringLiteral("Měřická přímka \"%1\"").arg(Nazev);
        kdo->Info2 = QStringLiteral("Délka: %1 m; počet bodů: %2")
                         .arg(Cislo(DejDelkuMerickePrimky(), 2, true))
                         .arg(fBody.size());
    }
    return kpMerickaPrimka;
}

void tMerickaPrimka::Zobraz(tPlatno *kde, double ax, double ay, double au) {
    if (!kde || !kde->UniCanvas) return;
    tUniCanvas *c = kde->UniCanvas;
    const tBod P = Tazeno ? tBod{TazenoX, TazenoY} : tBod{X, Y};
    const int mist = std::clamp<int>(PocetDesetinnychMist, 0, 9);
    const double h = VelikostPisma;
    // After a turn by w the second part of an offset given to Otoc runs along the baseline and the
    // first part across it, to the right.
    const double w = Vzorce::UhelVektoru(KonecX, KonecY) - M_PI / 2;
    const double L = DejDelkuMerickePrimky();
    const double s = L > 0 ? KonecX / L : 0, co = L > 0 ? KonecY / L : 1;

    UniBarvaBgra(kde, 59, nullptr, 0);
    c->Brush.SetStyle(bsClear);
    const TColor barva = c->XXPen.Color();

    const tBod K{P.xx + KonecX, P.yy + KonecY};
    c->Line(P.xx, P.yy, K.xx, K.yy);
    for (const tBod &b : {P, K}) c->Ellipse(b.xx - 0.2, b.yy - 0.2, b.xx + 0.2, b.yy + 0.2);

    // The direction sign: an arrow one text height long pointing along the baseline, drawn
    // as lines (the symbol font it once came from is not everywhere).
    {
        const double ox = 0.2 + h * 0.3, oy = 0.1;
        const tBod a = Otoc(P, ox, oy, w), t = Otoc(P, ox, oy + h * 0.8, w);
        const tBod k1 = Otoc(P, ox - h * 0.2, oy + h * 0.55, w), k2 = Otoc(P, ox + h * 0.2, oy + h * 0.55, w);
        c->Line(a.xx, a.yy, t.xx, t.yy);
        c->Line(k1.xx, k1.yy, t.xx, t.yy);
        c->Line(k2.xx, k2.yy, t.xx, t.yy);
    }

    Text(kde, Otoc(K, 0.4, 0.9, w), w, 0, 0, Pismo, h, true, Cislo(L, mist, false), barva);

    for (const auto &b : fBody) {
        const tBod q = Lokalni2Absolutni(b->X, b->Y), g = Lokalni2Absolutni(0, b->Y);
        // Lokalni2Absolutni counts from X, Y; putting P in their place makes the points follow the
        // baseline while it is dragged.
        const tBod Q{P.xx + q.xx - X, P.yy + q.yy - Y}, G{P.xx + g.xx - X, P.yy + g.yy - Y};
        const QString kolmice = Cislo(std::fabs(b->X), mist, false);
        QString stanice = Cislo(b->Y, mist, false);
        double d = 0;
        // This layout is not drawn; it only gives the width of the length text. Without ready
        // metrics the width counts as 0.
        if (auto l = c->CreateTextLayout(0, 0, 0, 0, h, w, 1, 1, Pismo, false, false, false, false, kolmice, false,
                                         zlNezalamovat, 1.0)) {
            const tUniCanvasTextMetrics m = l->Metrics();
            if (m.Ready) d = m.Width;
        }
        // The number goes into a gap in the perpendicular when more than 0.2 stays free at either
        // end. With d = 1 and a perpendicular of 3, mezera is 0.7 and leaves two strokes of 0.8.
        // The condition also keeps delka clear of zero for the divisions below.
        if (d + 0.4 < std::fabs(b->X)) {
            const tBod M{(G.xx + Q.xx) / 2, (G.yy + Q.yy) / 2};
            Text(kde, {M.xx - h / 2 * s, M.yy - h / 2 * co}, w, 1, 1, Pismo, h, false, kolmice, barva);
            const double delka = std::hypot(Q.xx - G.xx, Q.yy - G.yy);
            const double ux = (Q.xx - G.xx) / delka, uy = (Q.yy - G.yy) / delka;
            const double mezera = d / 2 + 0.2;
            c->Line(M.xx - ux * mezera, M.yy - uy * mezera, G.xx, G.yy);
            c->Line(M.xx + ux * mezera, M.yy + uy * mezera, Q.xx, Q.yy);
        } else {
            c->Line(G.xx, G.yy, Q.xx, Q.yy);
            // The perpendicular is too short for its number, so the length joins the chainage, as
            // in "0.30 @ 5.00".
            stanice = kolmice + QStringLiteral(" @ ") + stanice;
        }
        // The label goes on the side of the baseline away from the point, so it does not lie over
        // the perpendicular.
        if (b->X < 0) Text(kde, Otoc(G, 0.2, -h / 2, w), w, 0, 1, Pismo, h, false, stanice, barva);
        else Text(kde, Otoc(G, -0.2, -h / 2, w), w, 2, 1, Pismo, h, false, stanice, barva);
    }
    if (Sel) tPrvekPudorysu::Zobraz(kde, ax, ay, au);
}

