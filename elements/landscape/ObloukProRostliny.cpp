#include "elements/landscape/ObloukProRostliny.h"

#include <algorithm>
#include <cmath>

#include "canvas/PlatnoDat.h"
#include "canvas/UniCanvas.h"
#include "canvas/textury/VlastniTextury.h"
#include "core/Stream.h"
#include "project/KodyPrvku.h"

tObloukProRostliny::tObloukProRostliny(tProjekt *projekt) : tPrvekPudorysu(projekt) {
    for (tMaterial *m : {&MaterialKrajnichTrubek, &MaterialVnitrnichTrubek, &MaterialPricek}) m->SetBarva(15, 0, 0);
}

void tObloukProRostliny::Put(TStream &s) const {
    tPrvekPudorysu::Put(s);
    WriteValues(s, Sirka, Hloubka, VyskaStran, VyskaOblouku, PrumerKrajnichTrubek, PrumerVnitrnichTrubek,
                PrumerVodorovnychPricek, PocetVnitrnichTrubek, VyskaSpodniPricky, VzdalenostPricek);
    MaterialKrajnichTrubek.Put(s);
    MaterialVnitrnichTrubek.Put(s);
    MaterialPricek.Put(s);
}

void tObloukProRostliny::Get(TStream &s) {
    tPrvekPudorysu::Get(s);
    ReadValuesStrict(s, Sirka, Hloubka, VyskaStran, VyskaOblouku, PrumerKrajnichTrubek, PrumerVnitrnichTrubek,
                     PrumerVodorovnychPricek, PocetVnitrnichTrubek, VyskaSpodniPricky, VzdalenostPricek);
    MaterialKrajnichTrubek.Get(s);
    MaterialVnitrnichTrubek.Get(s);
    MaterialPricek.Get(s);
}

void tObloukProRostliny::Assign(const tObjektHT *zdroj) {
    if (!zdroj) return;
    tPrvekPudorysu::Assign(zdroj);
    const auto *z = dynamic_cast<const tObloukProRostliny *>(zdroj);
    if (!z || z == this) return;
    Sirka = z->Sirka;
    Hloubka = z->Hloubka;
    VyskaStran = z->VyskaStran;
    VyskaOblouku = z->VyskaOblouku;
    PrumerKrajnichTrubek = z->PrumerKrajnichTrubek;
    PrumerVnitrnichTrubek = z->PrumerVnitrnichTrubek;
    PrumerVodorovnychPricek = z->PrumerVodorovnychPricek;
    PocetVnitrnichTrubek = z->PocetVnitrnichTrubek;
    VyskaSpodniPricky = z->VyskaSpodniPricky;
    VzdalenostPricek = z->VzdalenostPricek;
    MaterialKrajnichTrubek.Assign(&z->MaterialKrajnichTrubek);
    MaterialVnitrnichTrubek.Assign(&z->MaterialVnitrnichTrubek);
    MaterialPricek.Assign(&z->MaterialPricek);
}

double tObloukProRostliny::HowFar(double ax, double ay) { return (ax - X) * (ax - X) + (ay - Y) * (ay - Y); }

void tObloukProRostliny::ZmenVelikost(double faktor, bool iPosunout) {
    tPrvekPudorysu::ZmenVelikost(faktor, iPosunout);
    Sirka *= faktor;
    Hloubka *= faktor;
}

uint16_t tObloukProRostliny::WhoAmI(tWhoAmi *kdo, const tProjekt *) const {
    if (kdo) {
        kdo->Kat = 8;
        kdo->KKat = 82;
        auto m = [](double v) { return QString::number(v, 'f', 2) + QStringLiteral(" m"); };
        kdo->Info1 = QStringLiteral("Výška stran ") + m(VyskaStran) + QStringLiteral(", výška oblouku ") +
                     m(VyskaOblouku) + QStringLiteral(", šířka ") + m(Sirka) + QStringLiteral(", hloubka ") +
                     m(Hloubka);
    }
    return kpObloukProRostliny;
}

void tObloukProRostliny::DejExterniTextury(tExterniTextury *pouzite) {
    tPrvekPudorysu::DejExterniTextury(pouzite);
    if (!pouzite) return;
    for (const tMaterial *m : {&MaterialKrajnichTrubek, &MaterialVnitrnichTrubek, &MaterialPricek})
        m->PridejPouzitouExtTexturu(*pouzite);
}

std::array<tBod, 4> tObloukProRostliny::Pudorys(double stredX, double stredY, double uhel) const {
    const double c = std::cos(uhel), s = std::sin(uhel), w = Sirka / 2, h = Hloubka / 2;
    auto b = [&](double x, double y) { return tBod{stredX + x * c - y * s, stredY + x * s + y * c}; };
    return {b(-w, -h), b(-w, h), b(w, h), b(w, -h)};
}

void tObloukProRostliny::PripravObalku() {
    tPrvekPudorysu::PripravObalku();
    for (const tBod &b : Pudorys(X, Y, Uhel))
        if (std::isfinite(b.xx) && std::isfinite(b.yy)) Obalka.ZvetsiOBod(b.xx, b.yy);
}

void tObloukProRostliny::Zobraz(tPlatno *kde, double ax, double ay, double au) {
    if (!kde || !kde->UniCanvas) return;
    tUniCanvas &c = *kde->UniCanvas;
    UniBarvaBgra(kde, 82, nullptr, 0);
    const auto P = Pudorys(ax, ay, au + Uhel);
    for (const tBod &b : P)
        if (!std::isfinite(b.xx) || !std::isfinite(b.yy)) return;
    auto cara = [&c](const tBod &a, const tBod &b) { c.Line(a.xx, a.yy, b.xx, b.yy); };
    auto mezi = [](const tBod &a, const tBod &b, double t) {
        return tBod{a.xx + t * (b.xx - a.xx), a.yy + t * (b.yy - a.yy)};
    };
    cara(P[0], P[1]);
    cara(P[1], P[2]);
    cara(P[2], P[3]);
    cara(P[3], P[0]);
    if (Hloubka > 0 && Sirka > 0 && PocetVnitrnichTrubek >= 1 && PrumerVnitrnichTrubek > 0) {
        const int N = std::min(PocetVnitrnichTrubek, int32_t(kNejviceVnitrnichOblouku));
        for (int i = 1; i <= N; ++i) {
            const double t = double(i) / (N + 1);
            cara(mezi(P[0], P[1], t), mezi(P[3], P[2], t));
        }
    }
    if (Sirka > 0 && VzdalenostPricek >= 0.001 && PrumerVodorovnychPricek > 0 && std::isfinite(Sirka)) {
        if (std::fabs(VyskaOblouku) < 0.001 || !std::isfinite(VyskaOblouku)) {
            const double n = std::nearbyint(std::min(Sirka / VzdalenostPricek, double(kNejvicePricek)));
            for (int k = 1; k < int(n); ++k) {
                const double t = k / n;
                cara(mezi(P[0], P[3], t), mezi(P[1], P[2], t));
            }
        } else {
            const double h = std::clamp(VyskaOblouku, -Sirka / 2, Sirka / 2), ah = std::fabs(h);
            const double R = (4 * h * h + Sirka * Sirka) / (8 * ah);
            double phi = 2 * std::atan((Sirka / 2) / (R - ah));
            if (!std::isfinite(phi)) phi = M_PI;
            const double n = std::nearbyint(std::min(R * phi / VzdalenostPricek, double(kNejvicePricek)));
            const tBod M03 = mezi(P[0], P[3], 0.5), M12 = mezi(P[1], P[2], 0.5);
            const tBod d03{P[3].xx - P[0].xx, P[3].yy - P[0].yy}, d12{P[2].xx - P[1].xx, P[2].yy - P[1].yy};
            for (int k = 1; k < int(n); ++k) {
                const double a = -phi / 2 + phi * k / n, s = R * std::sin(a) / Sirka;
                cara({M03.xx + d03.xx * s, M03.yy + d03.yy * s}, {M12.xx + d12.xx * s, M12.yy + d12.yy * s});
            }
        }
    }
    if (Sel) tPrvekPudorysu::Zobraz(kde, ax, ay, au);
}
