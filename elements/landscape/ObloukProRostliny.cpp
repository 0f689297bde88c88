/*
 * Models a garden arch made of tubes: two end arches, evenly spaced inner arches and cross bars.
 * Pudorys turns the width, depth and angle into four footprint corners, and the envelope, the box,
 * the plan symbol and the 3D tubes are all built on their order. Zobraz draws the symbol directly,
 * while Zobraz_GL asks Trubky for centre lines in local coordinates and sweeps a round profile
 * along them. The plan and the 3D model each work out the circle of the curved top with the same
 * formulas, so a change to one has to be repeated in the other.
 */
#include "elements/landscape/ObloukProRostliny.h"

#include <algorithm>
#include <cmath>

#include <GL/gl.h>

#include "canvas/PlatnoDat.h"
#include "canvas/gl/D3.h"
#include "canvas/gl/GeneralizedCylinders.h"
#include "elements/landscape/Plochy3D.h"
#include "canvas/UniCanvas.h"
#include "canvas/textury/VlastniTextury.h"
#include "core/Stream.h"
#include "core/UNIZpravy.h"
#include "project/KodyPrvku.h"

tObloukProRostliny::tObloukProRostliny(tProjekt *projekt) : tPrvekPudorysu(projekt) {
    for (tMaterial *m : {&MaterialKrajnichTrubek, &MaterialVnitrnichTrubek, &MaterialPricek}) m->SetBarva(15, 0, 0);
}

void tObloukProRostliny::Put(TStream &s) const {
    tPrvekPudorysu::Put(s);
    // Get reads the sizes in this same order and without any version test, so reordering or adding
    // a value would shift everything after it in files already saved.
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
    // A source of another class has passed on its base part by now; copying from itself ends here
    // as well.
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

// The distance is squared: an offset of 3 and 4 gives 25, not 5.
double tObloukProRostliny::HowFar(double ax, double ay) { return (ax - X) * (ax - X) + (ay - Y) * (ay - Y); }

void tObloukProRostliny::ZmenVelikost(double faktor, bool iPosunout) {
    tPrvekPudorysu::ZmenVelikost(faktor, iPosunout);
    // Only the plan sizes are scaled. Heights, tube diameters and bar spacing keep their values,
    // so a narrowed arch may have its top height limited to half the width when it is drawn.
    Sirka *= faktor;
    Hloubka *= faktor;
}

uint16_t tObloukProRostliny::WhoAmI(tWhoAmi *kdo, const tProjekt *) const {
    if (kdo) {
        kdo->Kat = 8;
        kdo->KKat = 82;
        auto m = [](double v) { return UNI::CisloMistne(v, 2) + QStringLiteral(" m"); };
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
    // Corners 0 and 1 bound one side and 3 and 2 the other, so 0 to 1 runs along the depth and 0
    // to 3 along the width. Width 2 and depth 1 at angle 0 give (-1, -0.5), (-1, 0.5), (1, 0.5)
    // and (1, -0.5) around the centre. The other methods index the corners by this order.
    const double c = std::cos(uhel), s = std::sin(uhel), w = Sirka / 2, h = Hloubka / 2;
    auto b = [&](double x, double y) { return tBod{stredX + x * c - y * s, stredY + x * s + y * c}; };
    return {b(-w, -h), b(-w, h), b(w, h), b(w, -h)};
}

void tObloukProRostliny::PripravObalku() {
    tPrvekPudorysu::PripravObalku();
    for (const tBod &b : Pudorys(X, Y, Uhel))
        if (std::isfinite(b.xx) && std::isfinite(b.yy)) Obalka.ZvetsiOBod(b.xx, b.yy);
}

// Every line of the plan symbol, the rungs along the arch included, lies in its footprint.
void tObloukProRostliny::PripravBBox2D() {
    const auto P = Pudorys(X, Y, Uhel);
    tBodFlt b[4];
    for (int i = 0; i < 4; ++i) {
        if (!std::isfinite(P[size_t(i)].xx) || !std::isfinite(P[size_t(i)].yy)) {
            BBox2DState = bbsUnableToCompute;
            return;
        }
        b[i] = {float(P[size_t(i)].xx), float(P[size_t(i)].yy)};
    }
    BBox2D.SetPoints2F(b, 4);
    // Conversion to float may round a corner inwards, so the box grows by a little more than that
    // error: at a largest coordinate of 1000 by 0.00025.
    BBox2D.Enlarge(std::max({std::fabs(BBox2D.x1), std::fabs(BBox2D.y1), std::fabs(BBox2D.x2), std::fabs(BBox2D.y2)}) *
                   2.5e-7f);
    BBox2DState = bbsReady;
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
            // Dividing by N + 1 keeps the inner arches off the two ends: three of them lie at
            // 0.25, 0.5 and 0.75 of the depth.
            const double t = double(i) / (N + 1);
            cara(mezi(P[0], P[1], t), mezi(P[3], P[2], t));
        }
    }
    if (Sirka > 0 && VzdalenostPricek >= 0.001 && PrumerVodorovnychPricek > 0 && std::isfinite(Sirka)) {
        if (std::fabs(VyskaOblouku) < 0.001 || !std::isfinite(VyskaOblouku)) {
            // The spacing is adjusted to a whole number of steps: width 2 and spacing 0.3 give
            // 6.67, rounded to 7, hence six lines at k / 7. With n of 0 or 1 the loop does not
            // run, so nothing is divided by zero.
            const double n = std::nearbyint(std::min(Sirka / VzdalenostPricek, double(kNejvicePricek)));
            for (int k = 1; k < int(n); ++k) {
                const double t = k / n;
                cara(mezi(P[0], P[3], t), mezi(P[1], P[2], t));
            }
        } else {
            // An arch can rise or sag by at most half its width, where it becomes a semicircle.
            const double h = std::clamp(VyskaOblouku, -Sirka / 2, Sirka / 2), ah = std::fabs(h);
            // Radius and angle of the circle through both side tops and the apex. Width 2 and
            // height 0.5 give R = (1 + 4) / 4 = 1.25 and phi = 2 * atan(1 / 0.75), about 1.85. For
            // a semicircle R - ah is 0, the quotient is infinite and phi comes out as pi.
            const double R = (4 * h * h + Sirka * Sirka) / (8 * ah);
            double phi = 2 * std::atan((Sirka / 2) / (R - ah));
            if (!std::isfinite(phi)) phi = M_PI;
            // A width whose square overflows makes the radius infinite and the angle 0: no bars.
            const double delka = R * phi / VzdalenostPricek;
            // Extreme stored sizes can round the angle below zero: a negative length draws no bars.
            const double n = std::isfinite(delka) ? std::nearbyint(std::clamp(delka, 0.0, double(kNejvicePricek))) : 0;
            const tBod M03 = mezi(P[0], P[3], 0.5), M12 = mezi(P[1], P[2], 0.5);
            const tBod d03{P[3].xx - P[0].xx, P[3].yy - P[0].yy}, d12{P[2].xx - P[1].xx, P[2].yy - P[1].yy};
            for (int k = 1; k < int(n); ++k) {
                // Bars are equally spaced along the curve, so seen from above they crowd towards
                // the sides. The sine gives the offset from the middle as a fraction of the width,
                // reaching 0.5 at the side itself.
                const double a = -phi / 2 + phi * k / n, s = R * std::sin(a) / Sirka;
                cara({M03.xx + d03.xx * s, M03.yy + d03.yy * s}, {M12.xx + d12.xx * s, M12.yy + d12.yy * s});
            }
        }
    }
    if (Sel) tPrvekPudorysu::Zobraz(kde, ax, ay, au);
}

std::vector<tObloukProRostliny::tTrubka> tObloukProRostliny::Trubky() const {
    // Centre lines are relative to the insertion point, with heights measured from the foot. Tubes
    // are added in material order 0, 1, 2, which lets Zobraz_GL prepare each material once.
    // Non-finite sizes or a negative width give an empty list.
    std::vector<tTrubka> t;
    const double S = Sirka, VS = VyskaStran;
    for (const double v : {Sirka, Hloubka, VyskaStran, VyskaOblouku, VyskaSpodniPricky, VzdalenostPricek})
        if (!std::isfinite(v)) return t;
    if (S < 0) return t;
    const auto P = Pudorys(0, 0, Uhel);
    const double h = std::clamp(VyskaOblouku, -S / 2, S / 2), ah = std::fabs(h);
    const bool rovny = ah < 0.001;
    // About 20 segments per unit of width, within limits: width 2 gives 40, width 0.3 is raised to
    // 10 and width 8 is cut to 100.
    const int segmentu = std::clamp(int(std::nearbyint(S * 20)), 10, 100);
    double R = 0, phi = 0;
    if (!rovny) {
        R = (4 * h * h + S * S) / (8 * ah);
        phi = 2 * std::atan((S / 2) / (R - ah));
        if (!std::isfinite(phi)) phi = M_PI;
    }
    const double delkaVrsku = rovny ? S : R * phi;
    // Height of the circle's centre, below the apex for a rising top and above it for a sagging
    // one. With VS 2, h 0.5 and R 1.25 it is 1.25, so the apex is at 2.5 and the ends at 1.25 +
    // 1.25 * 0.6 = 2, exactly on the sides.
    const double stred = h > 0 ? VS + h - R : VS + h + R;
    auto vyskaOblouku = [&](double a) { return h > 0 ? stred + R * std::cos(a) : stred - R * std::cos(a); };
    auto mezi = [](const tBod &a, const tBod &b, double k) {
        return tBod{a.xx + (b.xx - a.xx) * k, a.yy + (b.yy - a.yy) * k};
    };
    // One arch from foot A to foot B; a sagging top is a tube of its own between the sides.
    auto oblouk = [&](int material, double d, const tBod &A, const tBod &B) {
        tTrubka r{material, d, {}};
        auto bod = [&r](const tBod &p, double z) { r.Body.push_back({p.xx, p.yy, z}); };
        auto konec = [&] {
            // A lone point makes no tube and is dropped, as happens to the foot of a sagging arch
            // without sides.
            if (r.Body.size() >= 2) t.push_back(r);
            r.Body.clear();
        };
        bod(A, 0);
        if (VS > 0) bod(A, VS);
        if (S > 0 && !rovny) {
            const tBod M = mezi(A, B, 0.5);
            if (h < 0) konec();
            // A rising top continues the tube of the sides, whose tops are already its end points,
            // so it adds only the inner ones: 39 for 40 segments. A sagging top is a separate tube
            // and needs both ends, 41 points.
            for (int i = h > 0 ? 1 : 0; i <= (h > 0 ? segmentu - 1 : segmentu); ++i) {
                const double a = -phi / 2 + phi * i / segmentu;
                const double k = R * std::sin(a) / S;
                bod({M.xx + (B.xx - A.xx) * k, M.yy + (B.yy - A.yy) * k}, vyskaOblouku(a));
            }
            if (h < 0) konec();
        }
        if (VS > 0) bod(B, VS);
        bod(B, 0);
        konec();
    };
    if (PrumerKrajnichTrubek > 0) {
        oblouk(0, PrumerKrajnichTrubek, P[0], P[3]);
        // Without depth the second end arch would coincide with the first.
        if (Hloubka > 0) oblouk(0, PrumerKrajnichTrubek, P[1], P[2]);
    }
    if (PocetVnitrnichTrubek > 0 && PrumerVnitrnichTrubek > 0 && Hloubka > 0) {
        const int N = std::min(PocetVnitrnichTrubek, int32_t(kNejviceVnitrnichOblouku));
        for (int i = 1; i <= N; ++i) {
            const double k = double(i) / (N + 1);
            oblouk(1, PrumerVnitrnichTrubek, mezi(P[0], P[1], k), mezi(P[3], P[2], k));
        }
    }
    // Bars: spread evenly along the path from the foot of one side over the top to the other.
    const double cesta = S <= 0 ? VS - VyskaSpodniPricky : 2 * (VS - VyskaSpodniPricky) + delkaVrsku;
    int pocet = 0;
    double krok = VzdalenostPricek;
    if (VzdalenostPricek >= 0.001 && std::isfinite(cesta)) {
        // Rounds to whole steps, then stretches the step so that the last bar lands on the end of
        // the path. With VS 2, the lowest bar at 0.5 and a top 2.32 long the path is 5.32; spacing
        // 0.3 gives 18 steps, 19 bars and a step of about 0.295. A path too short for one step
        // leaves a single bar.
        const double k = std::nearbyint(std::min(std::max(cesta, 0.0) / VzdalenostPricek, double(kNejvicePricek)));
        pocet = int(k) + 1;
        if (pocet >= 2) krok = cesta / k;
    }
    const bool bezSirky = std::fabs(S) < 0.001;
    if (!((pocet > 1 || (pocet == 1 && !bezSirky)) && PrumerVodorovnychPricek > 0 && Hloubka > 0)) return t;
    const tBod M03 = mezi(P[0], P[3], 0.5), M12 = mezi(P[1], P[2], 0.5);
    auto pricka = [&](double p, bool zrcadlo) {
        // The value p is measured along the path from the foot: up to VS it is a height on the
        // side, beyond that a length along the top. A mirrored bar starts from the opposite side.
        const tBod &F = zrcadlo ? P[3] : P[0], &Bk = zrcadlo ? P[2] : P[1];
        tTrubka r{2, PrumerVodorovnychPricek, {}};
        if (p <= VS) {
            r.Body = {{F.xx, F.yy, p}, {Bk.xx, Bk.yy, p}};
        } else {
            const double d = p - VS;
            if (!rovny) {
                // Dividing the length by the radius turns it into an angle from the side: d 0.5 at
                // R 1.25 is 0.4 radians. The mirrored bar counts back from the other end.
                const double a = zrcadlo ? phi / 2 - d / R : -phi / 2 + d / R, s = R * std::sin(a) / S;
                const double z = vyskaOblouku(a);
                r.Body = {{M03.xx + (P[3].xx - P[0].xx) * s, M03.yy + (P[3].yy - P[0].yy) * s, z},
                          {M12.xx + (P[2].xx - P[1].xx) * s, M12.yy + (P[2].yy - P[1].yy) * s, z}};
            } else {
                // On a flat top the mirrored bar starts at corner 3 and moves against the
                // direction 0 to 3, hence the minus: d 0.5 on width 2 gives 0.25 and -0.25. Zero
                // width stays at the side and avoids the division.
                const double k = S > 0 ? (zrcadlo ? -d / S : d / S) : 0;
                r.Body = {{F.xx + (P[3].xx - P[0].xx) * k, F.yy + (P[3].yy - P[0].yy) * k, VS},
                          {Bk.xx + (P[2].xx - P[1].xx) * k, Bk.yy + (P[2].yy - P[1].yy) * k, VS}};
            }
        }
        t.push_back(r);
    };
    if (S > 0) {
        // Working inwards in pairs keeps both sides symmetrical. Of 19 bars nine pairs are placed
        // here, and the odd one goes to the apex below.
        for (int c = 0; c < pocet / 2; ++c) {
            pricka(VyskaSpodniPricky + c * krok, false);
            pricka(VyskaSpodniPricky + c * krok, true);
        }
        if (pocet % 2) {
            const double z = VS + h;
            t.push_back({2, PrumerVodorovnychPricek, {{M03.xx, M03.yy, z}, {M12.xx, M12.yy, z}}});
        }
    } else {
        for (int c = 0; c < pocet; ++c) pricka(VyskaSpodniPricky + c * krok, false);
    }
    return t;
}

void tObloukProRostliny::Zobraz_GL(tPlatno *kde) {
    // Draws only in the 3D and shadow passes; the negated comparison also turns away a width that
    // is not a number.
    if (!kde || !(kde->Co & ((1u << zc3D) | (1u << zcStin))) || !(Sirka >= 0)) return;
    double zem = 0;
    // Beside the terrain the arch stands on the plain ground.
    zem = Plochy3D::VyskaZeme(D3::AktTeren(kde), X, Y);
    const std::vector<tTrubka> trubky = Trubky();
    if (trubky.empty()) return;
    glPushMatrix();
    // OpenGL has its height on the y axis, so plan Y becomes -z here and again for every tube
    // point below.
    glTranslated(X, zem + NadTerenem, -Y);
    glPushAttrib(GL_POLYGON_BIT);
    // With culling off, back faces are drawn too; glPopAttrib restores the caller's setting
    // afterwards.
    if (PrumerVodorovnychPricek > PrumerKrajnichTrubek || VyskaOblouku < 0 || Sirka <= 0) glDisable(GL_CULL_FACE);
    const tMaterial *materialy[3] = {&MaterialKrajnichTrubek, &MaterialVnitrnichTrubek, &MaterialPricek};
    tGeneralizedCylinders3D trubka(false);
    tDynAxyFlt profil;
    int skupina = -1;
    for (const tTrubka &r : trubky) {
        // Tubes of one material share a diameter as well, so the profile is rebuilt only when the
        // material changes.
        if (r.Material != skupina) {
            if (skupina >= 0) D3::ZapniTextury(false);
            skupina = r.Material;
            materialy[skupina]->mglPriprav(kde);
            // Thicker tubes get more sides: diameter 0.2 gives 13, which bars round up to an even
            // 14, while 0.03 is raised to 5, or 4 for a bar.
            int n = std::clamp(int(std::nearbyint(r.Prumer * 64)), skupina == 2 ? 4 : 5, 150);
            if (skupina == 2 && n % 2) ++n;
            profil = tDynAxyFlt();
            // The profile has a diameter of one; the real diameter is passed along with each
            // point.
            profil.PripravKruznici(0, 0, 0.5f, n);
            trubka.PouzijTvar(profil);
            trubka.SetTexturaSirka(float(r.Prumer * 2 * M_PI * D3::TexturaMeritko));
        }
        // Each tube starts square at its first point.
        trubka.NoveKresleni(true);
        for (const auto &b : r.Body) trubka.PridejBod(float(b[0]), float(b[2]), float(-b[1]), float(r.Prumer));
        trubka.PridejPokracovani();
    }
    D3::ZapniTextury(false);
    // GL_POLYGON_BIT does not cover the alpha test, so it stays off after the attributes are
    // restored.
    glDisable(GL_ALPHA_TEST);
    glPopAttrib();
    glPopMatrix();
}
