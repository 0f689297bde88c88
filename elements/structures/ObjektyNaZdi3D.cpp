// Windows, doors and strips in 3D: the holes they cut into their owner's walls and the
// frames, reveals, glazing bars and panes drawn in those holes.
#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "canvas/DynAxy.h"
#include "canvas/PlatnoDat.h"
#include "canvas/gl/D3.h"
#include "elements/structures/ObjektyNaZdi.h"
#include "project/ObjektHT.h"
#include "project/PrvekPudorysu.h"

namespace {

// How far a copy may stick out of its wall and still count as on it.
constexpr double kToleranceStrany = 0.005;

// The model matrix comes back, also when a drawing fails.
struct tMaticeObjektu {
    tMaticeObjektu() { glPushMatrix(); }
    ~tMaticeObjektu() { glPopMatrix(); }
    tMaticeObjektu(const tMaticeObjektu &) = delete;
    tMaticeObjektu &operator=(const tMaticeObjektu &) = delete;
};

// The material the last face left prepared, and whether a face without a material of its own
// has turned its texture off since. Frames, reveals, bars and panes repeat one material (or
// equal ones) over many faces, and every change of the texture state makes the driver flush
// the faces sent so far: a run of faces in equal materials is prepared once. Only valid inside
// one object's drawing, where the materials it points to live.
const tMaterial *gPripravenyMaterialObjektu = nullptr;
bool gTexturaObjektuVypnuta = false;

// Whether preparing b sets the very state preparing a did.
bool StejnaPripravaObjektu(const tMaterial &a, const tMaterial &b) {
    return &a == &b || (a.Typ == b.Typ && a.Srafy == b.Srafy && a.Barva1Bgra == b.Barva1Bgra &&
                        a.Barva2Bgra == b.Barva2Bgra && a.TextInt == b.TextInt && a.TextExt == b.TextExt &&
                        a.Odstin == b.Odstin && a.Sytost == b.Sytost && a.Jas == b.Jas && a.Meritko == b.Meritko &&
                        a.Natoceni == b.Natoceni);
}

struct tKonecTexturObjektu {
    tKonecTexturObjektu() {
        gPripravenyMaterialObjektu = nullptr;
        gTexturaObjektuVypnuta = false;
    }
    ~tKonecTexturObjektu() {
        gPripravenyMaterialObjektu = nullptr;
        gTexturaObjektuVypnuta = false;
        D3::ZapniTextury(false);
        glDisable(GL_ALPHA_TEST);
    }
    tKonecTexturObjektu(const tKonecTexturObjektu &) = delete;
    tKonecTexturObjektu &operator=(const tKonecTexturObjektu &) = delete;
};

struct tBodObjektu {
    double x, y, z;
};

// One face of the local frame, its corners given clockwise as seen from the side it faces,
// in the material given (none: the current one). A textured material gets its texture
// along the face's first edge.
void StenaObjektu(tPlatno *kde, const tMaterial *m, const tBodObjektu &a, const tBodObjektu &b, const tBodObjektu &c,
                  const tBodObjektu &d) {
    const tMaterial *pred = gPripravenyMaterialObjektu;
    if (!m) {
        // A face without a material of its own draws untextured in the colour left behind
        // (a plain colour keeps its tile on).
        if (pred && pred->JeTextura() && !gTexturaObjektuVypnuta) {
            D3::ZapniTextury(false);
            gTexturaObjektuVypnuta = true;
        }
    } else if (!pred || gTexturaObjektuVypnuta || !StejnaPripravaObjektu(*pred, *m)) {
        m->mglPriprav(kde);
        gPripravenyMaterialObjektu = m;
        gTexturaObjektuVypnuta = false;
    }
    if (m && m->JeTextura()) {
        const double p0[3] = {a.x, a.y, a.z}, p1[3] = {d.x, d.y, d.z}, p2[3] = {b.x, b.y, b.z};
        D3::NastavTexturuObecneD(p0, p1, p2, 1);
    }
    const double body[12] = {a.x, a.y, a.z, b.x, b.y, b.z, c.x, c.y, c.z, d.x, d.y, d.z};
    D3::VykresliPolygonD(kde, 4, body, nullptr, true);
}

// A rectangle in the plane z facing +z (x1 < x2, y1 < y2).
void ObdelnikZ(tPlatno *kde, const tMaterial *m, double x1, double x2, double y1, double y2, double z) {
    if (!(x2 > x1) || !(y2 > y1)) return;
    StenaObjektu(kde, m, {x1, y1, z}, {x1, y2, z}, {x2, y2, z}, {x2, y1, z});
}

// A face in the plane x (facing -x when vlevo, +x otherwise) from z1 to z2 and y1 to y2.
void ObdelnikX(tPlatno *kde, const tMaterial *m, double x, double y1, double y2, double z1, double z2, bool vlevo) {
    if (!(y2 > y1) || z1 == z2) return;
    if (z1 > z2) std::swap(z1, z2);
    if (vlevo)
        StenaObjektu(kde, m, {x, y1, z1}, {x, y2, z1}, {x, y2, z2}, {x, y1, z2});
    else
        StenaObjektu(kde, m, {x, y1, z2}, {x, y2, z2}, {x, y2, z1}, {x, y1, z1});
}

// A face in the plane y (facing +y when nahoru, -y otherwise) from x1 to x2 and z1 to z2.
void ObdelnikY(tPlatno *kde, const tMaterial *m, double y, double x1, double x2, double z1, double z2, bool nahoru) {
    if (!(x2 > x1) || z1 == z2) return;
    if (z1 > z2) std::swap(z1, z2);
    if (nahoru)
        StenaObjektu(kde, m, {x1, y, z2}, {x1, y, z1}, {x2, y, z1}, {x2, y, z2});
    else
        StenaObjektu(kde, m, {x1, y, z1}, {x1, y, z2}, {x2, y, z2}, {x2, y, z1});
}

// The bars of a direction that are drawn: none when their count or width is not above 0 or
// they do not fit into the free length.
int32_t PocetPricekKresleni(int32_t pocet, double sirka, double volno) {
    const int32_t n = std::clamp(pocet, 0, tObjektNaZdi::kMaxPricek);
    if (n <= 0 || !(sirka > 0) || !(volno >= n * sirka)) return 0;
    return n;
}

} // namespace

bool tObjektNaZdi::KopieNaStrane(int32_t c, int32_t r, double delka, double horni, double dolni, double zakladni,
                                 double &x0, double &y0) const {
    x0 = c * KrokX + LevyDolniX;
    y0 = zakladni + LevyDolniY + r * KrokY;
    const double W = SirkaObjektuCelkem(), H = VyskaObjektuCelkem();
    // Written so that NaN anywhere answers false.
    return x0 >= -kToleranceStrany && x0 + W <= delka + kToleranceStrany && y0 >= dolni - kToleranceStrany &&
           y0 + H <= horni + kToleranceStrany;
}

void tObjektNaZdi::PripravOtvory(tMglDynAxyz_D_List &diry, const tBod &zacatek, const tBod &konec, double horni,
                                 double dolni, double zakladni) const {
    const double dx = konec.xx - zacatek.xx, dy = konec.yy - zacatek.yy, L = std::hypot(dx, dy);
    if (!(L > 0) || !std::isfinite(L)) return;
    const double ux = dx / L, uy = dy / L;
    const double W = SirkaObjektuCelkem(), H = VyskaObjektuCelkem();
    for (int32_t r = 0; r < PocetYKresleni(); ++r)
        for (int32_t c = 0; c < PocetXKresleni(); ++c) {
            double x0, y0;
            if (!KopieNaStrane(c, r, L, horni, dolni, zakladni, x0, y0)) continue;
            const double a = x0, b = x0 + W;
            tmglDynAxyz_D *d = diry.Pridej();
            d->NegovatY = false;
            d->PridejBod({zacatek.xx + b * ux, y0, -(zacatek.yy + b * uy)});
            d->PridejBod({zacatek.xx + b * ux, y0 + H, -(zacatek.yy + b * uy)});
            d->PridejBod({zacatek.xx + a * ux, y0 + H, -(zacatek.yy + a * uy)});
            d->PridejBod({zacatek.xx + a * ux, y0, -(zacatek.yy + a * uy)});
        }
}

void tObjektNaZdi::Zobraz_GL(tPlatno *kde, const tMaterial *materialSten, double horni, double dolni, double delka,
                             double zakladni) const {
    const tKonecTexturObjektu konec;
    const double zF = RamTloustka, zV = -VnitrekHloubka;
    for (int32_t r = 0; r < PocetYKresleni(); ++r)
        for (int32_t c = 0; c < PocetXKresleni(); ++c) {
            double x0, y0;
            if (!KopieNaStrane(c, r, delka, horni, dolni, zakladni, x0, y0)) continue;
            const double xL = x0, xl = xL + RamSirkaVlevo, xr = xl + Sirka, xR = xr + RamSirkaVpravo;
            const double yB = y0, yb = yB + RamSirkaDole, yt = yb + Vyska, yT = yt + RamSirkaNahore;
            const bool ramL = RamSirkaVlevo > 0, ramP = RamSirkaVpravo > 0, ramN = RamSirkaNahore > 0,
                       ramD = RamSirkaDole > 0;
            // 1. The frame: every face of a side in that side's material, so that a textured
            // frame standing out of the wall shows its texture on its edges too.
            if (ramL) {
                ObdelnikZ(kde, &RamMaterialVlevo, xL, xl, yb, yt, zF);
                if (zF > 0) {
                    ObdelnikX(kde, &RamMaterialVlevo, xL, yb, yt, 0, zF, true);
                    if (!ramN) ObdelnikY(kde, &RamMaterialVlevo, yt, xL, xl, 0, zF, true);
                    if (!ramD) ObdelnikY(kde, &RamMaterialVlevo, yb, xL, xl, 0, zF, false);
                }
            }
            if (ramP) {
                ObdelnikZ(kde, &RamMaterialVpravo, xr, xR, yb, yt, zF);
                if (zF > 0) {
                    ObdelnikX(kde, &RamMaterialVpravo, xR, yb, yt, 0, zF, false);
                    if (!ramN) ObdelnikY(kde, &RamMaterialVpravo, yt, xr, xR, 0, zF, true);
                    if (!ramD) ObdelnikY(kde, &RamMaterialVpravo, yb, xr, xR, 0, zF, false);
                }
            }
            if (ramN) {
                ObdelnikZ(kde, &RamMaterialNahore, xL, xR, yt, yT, zF);
                if (zF > 0) {
                    ObdelnikY(kde, &RamMaterialNahore, yT, xL, xR, 0, zF, true);
                    ObdelnikX(kde, &RamMaterialNahore, xL, yt, yT, 0, zF, true);
                    ObdelnikX(kde, &RamMaterialNahore, xR, yt, yT, 0, zF, false);
                }
            }
            if (ramD) {
                ObdelnikZ(kde, &RamMaterialDole, xL, xR, yB, yb, zF);
                if (zF > 0) {
                    ObdelnikY(kde, &RamMaterialDole, yB, xL, xR, 0, zF, false);
                    ObdelnikX(kde, &RamMaterialDole, xL, yB, yb, 0, zF, true);
                    ObdelnikX(kde, &RamMaterialDole, xR, yB, yb, 0, zF, false);
                }
            }
            // 2. The reveal, facing into the opening.
            if (RamTloustka + VnitrekHloubka > 0) {
                auto vnitrek = [materialSten](uint8_t dleStavby, const tMaterial &vlastni) {
                    return dleStavby && materialSten ? materialSten : &vlastni;
                };
                ObdelnikX(kde, vnitrek(VnitrekDleStavbyVlevo, VnitrekMaterialVlevo), xl, yb, yt, ramL ? zF : 0, zV,
                          false);
                ObdelnikX(kde, vnitrek(VnitrekDleStavbyVpravo, VnitrekMaterialVpravo), xr, yb, yt, ramP ? zF : 0, zV,
                          true);
                ObdelnikY(kde, vnitrek(VnitrekDleStavbyNahore, VnitrekMaterialNahore), yt, xl, xr, ramN ? zF : 0, zV,
                          false);
                ObdelnikY(kde, vnitrek(VnitrekDleStavbyDole, VnitrekMaterialDole), yb, xl, xr, ramD ? zF : 0, zV, true);
            }
            // 3. The fill's margins.
            double mL = PrickyTloustkaVlevo, mP = PrickyTloustkaVpravo, mN = PrickyTloustkaNahore,
                   mD = PrickyTloustkaDole;
            if (Sirka < mL + mP) mL = mP = 0;
            if (Vyska < mN + mD) mN = mD = 0;
            if (mL > 0 || mP > 0 || mN > 0 || mD > 0) {
                ObdelnikZ(kde, &PrickyMaterialVnejsi, xl, xr, yb, yb + mD, zV);
                ObdelnikZ(kde, &PrickyMaterialVnejsi, xl, xr, yt - mN, yt, zV);
                ObdelnikZ(kde, &PrickyMaterialVnejsi, xl, xl + mL, yb + mD, yt - mN, zV);
                ObdelnikZ(kde, &PrickyMaterialVnejsi, xr - mP, xr, yb + mD, yt - mN, zV);
            }
            // 4. Glazing bars.
            const double ix = xl + mL, iy = yb + mD, Fw = Sirka - mL - mP, Fh = Vyska - mN - mD;
            const int32_t nv = PocetPricekKresleni(PrickyPocetSvislych, PrickyTloustkaSvisle, Fw);
            const int32_t nh = PocetPricekKresleni(PrickyPocetVodorovnych, PrickyTloustkaVodorovne, Fh);
            const auto px = ObjektyNaZdi::PoziceProcek(nv, PrickyTloustkaSvisle, Fw, PrickyPoziceSvisle);
            const auto py = ObjektyNaZdi::PoziceProcek(nh, PrickyTloustkaVodorovne, Fh, PrickyPoziceVodorovne);
            if (px.size() != size_t(nv) + 1 || py.size() != size_t(nh) + 1) continue;
            for (int32_t i = 0; i < nv; ++i)
                ObdelnikZ(kde, &PrickyMaterialVnitrni, ix + px[size_t(i)], ix + px[size_t(i)] + PrickyTloustkaSvisle,
                          iy, iy + Fh, zV);
            for (int32_t j = 0; j < nh; ++j)
                ObdelnikZ(kde, &PrickyMaterialVnitrni, ix, ix + Fw, iy + py[size_t(j)],
                          iy + py[size_t(j)] + PrickyTloustkaVodorovne, zV);
            // 5. The panes between the bars.
            for (size_t j = 0; j < py.size(); ++j)
                for (size_t i = 0; i < px.size(); ++i) {
                    const double a = i == 0 ? 0 : px[i - 1] + PrickyTloustkaSvisle;
                    const double b = j == 0 ? 0 : py[j - 1] + PrickyTloustkaVodorovne;
                    ObdelnikZ(kde, &VyplnMaterial, ix + a, ix + px[i], iy + b, iy + py[j], zV);
                }
        }
}

void tObjektyNaZdi::PripravOtvory(tMglDynAxyz_D_List &diry, int32_t strana, double horni, double dolni,
                                  double zakladni, const tBod &zacatek, const tBod &konec) const {
    for (const auto &o : fData)
        if (o->Bod == strana) o->PripravOtvory(diry, zacatek, konec, horni, dolni, zakladni);
}

void tObjektyNaZdi::Zobraz_GL(tPlatno *kde, const tObjektHT *vlastnik, bool obeStrany, double posunSvisle,
                              double vyskaStrany, double dolni, double zakladni, const tMaterial *materialSten) const {
    if (!kde || !vlastnik || fData.empty() || !(kde->Co & ((1u << zc3D) | (1u << zcStin)))) return;
    const D3::tBezCullingu culling(obeStrany);
    const tPrvekPudorysu *p = dynamic_cast<const tPrvekPudorysu *>(vlastnik);
    const double vx = p ? p->X : 0, vy = p ? p->Y : 0;
    for (const auto &o : fData) {
        tBod pk, pk1;
        if (!ObjektyNaZdi::StranaVlastnika(*vlastnik, o->Bod, pk, pk1)) continue;
        const double L = std::hypot(pk.xx - pk1.xx, pk.yy - pk1.yy);
        if (!(L > 0)) continue;
        const tMaticeObjektu matice;
        glTranslated(pk1.xx - vx, posunSvisle, -(pk1.yy - vy));
        glRotated(Vzorce::UhelVektoru(pk.xx - pk1.xx, pk.yy - pk1.yy) * 180 / M_PI, 0, 1, 0);
        o->Zobraz_GL(kde, materialSten, vyskaStrany + zakladni, dolni, L, zakladni);
    }
}
