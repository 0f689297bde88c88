#include "elements/landscape/Plochy3D.h"

#include <GL/gl.h>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "canvas/gl/PrijemcePloch.h"
#include "canvas/DynAxy.h"
#include "canvas/Grafika.h"
#include "canvas/PlatnoDat.h"
#include "canvas/gl/D3.h"
#include "core/Barva.h"
#include "elements/landscape/Komunikace.h"
#include "elements/landscape/Rostlina3D.h"
#include "elements/landscape/RostlinyVProjektu.h"
#include "elements/landscape/Zahon.h"
#include "plantdb/Dreviny.h"
#include "plantdb/Koruna3D.h"
#include "plantdb/PrevodDrevin.h"
#include "plantdb/Vdf2.h"
#include "project/LomenaCara.h"
#include "project/Projekt.h"
#include "project/Scena3D.h"

namespace {



// The program's generator comes back to where it was, also when the drawing fails.
struct tUlozNahodu {
    explicit tUlozNahodu(uint32_t seminko) : fStav(Grafika::DejStavNahody()) { Grafika::NastavStavNahody(seminko); }
    ~tUlozNahodu() { Grafika::NastavStavNahody(fStav); }
    tUlozNahodu(const tUlozNahodu &) = delete;
    tUlozNahodu &operator=(const tUlozNahodu &) = delete;
    uint32_t fStav;
};

// The plan points of a ring (plan y is -z).
std::vector<tBod> BodyPrstence(const tmglDynAxyz_D &o) {
    std::vector<tBod> b;
    b.reserve(size_t(o.PocetBodu()) + 1);
    for (int i = 0; i < o.PocetBodu(); ++i) b.push_back({o[i].x, -o[i].z});
    return b;
}


// The height of a triangle's plane at a plan point.
double VyskaRoviny(const tTrojuhelnikD3 &t, double x, double y) {
    return -(t.Rovina.aa * x + t.Rovina.bb * y + t.Rovina.dd) / t.Rovina.cc;
}


// The low 32 bits of a Double's bytes: a seed that follows the element's position.
uint32_t SeminkoZ(double d) {
    uint64_t u = 0;
    std::memcpy(&u, &d, sizeof u);
    return uint32_t(u & 0xFFFFFFFFu);
}

// The direction of the first segment of a line in plan coordinates, (1, 0) when it has none.
void SmerPrvnihoUseku(const tLomenice &prvek, double &dx, double &dy) {
    dx = 1;
    dy = 0;
    if (prvek.DejPocetCar() < 1 || prvek.Cara(0).PocetVrcholu() < 2) return;
    const tVrchol &a = prvek.Cara(0).Vrcholy[0], &b = prvek.Cara(0).Vrcholy[1];
    const double lx = b.xx - a.xx, ly = b.yy - a.yy, c = std::cos(prvek.Uhel), s = std::sin(prvek.Uhel);
    const double px = lx * c - ly * s, py = lx * s + ly * c;
    if (std::hypot(px, py) > 0 && std::isfinite(px) && std::isfinite(py)) {
        dx = px;
        dy = py;
    }
}



} // namespace

namespace Plochy3D {

namespace {
// The height of triangle i at a plan point; false when the point lies outside it.
bool VyskaVTrojuhelniku(const tTerenD3 &teren, int i, double x, double y, double &z) {
    const auto &b = teren.Trojuhelnik(i).BodyCache;
    const double d = (b[1][1] - b[2][1]) * (b[0][0] - b[2][0]) + (b[2][0] - b[1][0]) * (b[0][1] - b[2][1]);
    if (d == 0) return false;
    const double u = ((b[1][1] - b[2][1]) * (x - b[2][0]) + (b[2][0] - b[1][0]) * (y - b[2][1])) / d;
    const double v = ((b[2][1] - b[0][1]) * (x - b[2][0]) + (b[0][0] - b[2][0]) * (y - b[2][1])) / d;
    const double w = 1 - u - v;
    if (u < -1e-12 || v < -1e-12 || w < -1e-12) return false;
    z = u * b[0][2] + v * b[1][2] + w * b[2][2];
    return true;
}
} // namespace

bool VyskaTerenu(const tTerenD3 &teren, double x, double y, double &z, int32_t *napoveda) {
    const int n = teren.PocetTrojuhelniku();
    // The hint is only an index: whatever terrain it came from, the triangle it names now
    // answers only for points inside it, and the search below covers the rest.
    if (napoveda && *napoveda >= 0 && *napoveda < n && VyskaVTrojuhelniku(teren, *napoveda, x, y, z)) return true;
    for (int i = 0; i < n; ++i)
        if (VyskaVTrojuhelniku(teren, i, x, y, z)) {
            if (napoveda) *napoveda = i;
            return true;
        }
    return false;
}

double VyskaZeme(const tTerenD3 *teren, double x, double y, bool *naTerenu, int32_t *napoveda) {
    double z = 0;
    const bool na = teren && VyskaTerenu(*teren, x, y, z, napoveda);
    if (naTerenu) *naTerenu = na;
    return na ? z : 0;
}


double VyskaZeme(const tTerenD3 *teren, double x, double y, bool *naTerenu) {
    double z = 0;
    const bool na = teren && VyskaTerenu(*teren, x, y, z);
    if (naTerenu) *naTerenu = na;
    return na ? z : 0;
}

bool JeKonecne(const std::vector<tBod> &body) {
    for (const tBod &b : body)
        if (!std::isfinite(b.xx) || !std::isfinite(b.yy)) return false;
    return true;
}

// One vertical quadrilateral from the ground at a and b up by the given heights.
void Stena(const tPlatno *kde, double ax, double ay, double za, double bx, double by, double zb, double nad) {
    if (!(std::hypot(bx - ax, by - ay) > 0)) return;
    D3::NastavTexturuSvisle(0, bx - ax, by - ay, 1);
    const float b[12] = {float(ax), float(za), float(-ay), float(ax), float(za + nad), float(-ay),
                         float(bx), float(zb + nad), float(-by), float(bx), float(zb), float(-by)};
    D3::VykresliPolygon(kde, 4, b, true);
}

const tProjekt *ProjektPrvku(const tObjektHT &o, const tPlatno *kde) {
    return o.DejProjekt() ? o.DejProjekt() : kde->Projekt;
}

// A line (plan points) laid on the ground: without a terrain one line at the given height;
// with one, cut at the terrain's triangles, each piece lifted 1 cm above them, and beside the
// terrain at the given height above the plain ground.
void CaraNaTerenu(tPlatno *kde, const std::vector<tBod> &body, bool uzavrena, double vyska) {
    if (body.size() < 2) return;
    const tTerenD3 *t = D3::AktTeren(kde);
    if (!t) {
        tmglDynAxyz_D o;
        Plochy3D::Prstenec(body, vyska, o);
        D3::VykresliCaru(kde, o, uzavrena);
        return;
    }
    // The closing segment first, as the outline is walked from its last point.
    if (D3::Nezachytitelne()) return;
    std::vector<tBod> cesta;
    if (uzavrena) cesta.push_back(body.back());
    cesta.insert(cesta.end(), body.begin(), body.end());
    glBegin(GL_LINES);
    // Beside the terrain the line lies on the plain ground, as areas do there.
    D3::RozdelCaruNaTerenu(*t, int(cesta.size()), cesta.data(), [vyska](const tUsekCary &u, const tTrojuhelnikD3 *tr) {
        if (!tr) {
            glVertex3d(u.x1, vyska, -u.y1);
            glVertex3d(u.x2, vyska, -u.y2);
        } else if (std::abs(tr->Rovina.cc) > 0) {
            glVertex3d(u.x1, VyskaRoviny(*tr, u.x1, u.y1) + 0.01, -u.y1);
            glVertex3d(u.x2, VyskaRoviny(*tr, u.x2, u.y2) + 0.01, -u.y2);
        }
    });
    glEnd();
}


bool VPruchodu(const tPlatno *kde, bool povrch) {
    if (!kde) return false;
    return povrch ? (kde->Co & (1u << zcPovrch)) != 0 : (kde->Co & ((1u << zc3D) | (1u << zcStin))) != 0;
}

void Prstenec(const std::vector<tBod> &body, double h, tmglDynAxyz_D &o) {
    o.Vymaz();
    o.NegovatY = false;
    // A closed outline may repeat its first point; the ring closes by itself.
    size_t n = body.size();
    while (n > 1 && body[n - 1] == body[0]) --n;
    for (size_t i = 0; i < n; ++i) o.PridejBod({body[i].xx, h, -body[i].yy});
}

void PlochaNaTerenuNeboRovna(tPlatno *kde, const tmglDynAxyz_D &obrys, double vyska) {
    if (obrys.PocetBodu() < 3 || !std::isfinite(vyska)) return;
    const tOboustrannePlochy strany(kde);
    if (D3::AktTeren(kde)) {
        Scena3D::PlochaNaTerenu(kde, obrys, vyska);
        return;
    }
    tmglDynAxyz_D rovna;
    rovna.NegovatY = false;
    for (int i = 0; i < obrys.PocetBodu(); ++i) rovna.PridejBod({obrys[i].x, vyska, obrys[i].z});
    const float nahoru[3] = {0, 1, 0};
    D3::VyplnPolygonGlu(kde, rovna, nahoru, {}, false, nullptr, nullptr, nullptr);
}

void VrstvaNaTerenu(tPlatno *kde, const tmglDynAxyz_D &obrys, double zaklad, double t) {
    if (obrys.PocetBodu() < 3 || !std::isfinite(t) || !std::isfinite(zaklad)) return;
    PlochaNaTerenuNeboRovna(kde, obrys, zaklad + t);
    if (t == 0) return;
    const tOboustrannePlochy strany(kde);
    std::vector<tBod> b = BodyPrstence(obrys);
    b.push_back(b.front());
    const double nad = zaklad + t;
    if (const tTerenD3 *ter = D3::AktTeren(kde)) {
        // Beside the terrain the sides stand on the plain ground.
        D3::RozdelCaruNaTerenu(*ter, int(b.size()), b.data(), [&](const tUsekCary &u, const tTrojuhelnikD3 *tr) {
            if (!tr)
                Stena(kde, u.x1, u.y1, 0, u.x2, u.y2, 0, nad);
            else if (std::abs(tr->Rovina.cc) > 0)
                Stena(kde, u.x1, u.y1, VyskaRoviny(*tr, u.x1, u.y1), u.x2, u.y2, VyskaRoviny(*tr, u.x2, u.y2), nad);
        });
        return;
    }
    for (size_t i = 1; i < b.size(); ++i) Stena(kde, b[i - 1].xx, b[i - 1].yy, 0, b[i].xx, b[i].yy, 0, nad);
}

void TexturaVodorovne(double dx, double dy, double ox, double oy) {
    if (!(std::hypot(dx, dy) > 0) || !std::isfinite(dx) || !std::isfinite(dy)) {
        dx = 1;
        dy = 0;
    }
    D3::NastavTexturuVodorovne(0, dx, dy, 1);
    if (!std::isfinite(ox) || !std::isfinite(oy)) return;
    // The planes give the origin the coordinates (s0, t0); the texture matrix moves them back
    // to 0 before it scales and turns.
    const double l = std::hypot(dx, dy), k = D3::TexturaMeritko;
    const double a = dx / l, c = -dy / l, e = -dy / l, g = -dx / l;
    const double s0 = k * (a * ox + c * -oy), t0 = k * (e * ox + g * -oy);
    GLint rezim = GL_MODELVIEW;
    glGetIntegerv(GL_MATRIX_MODE, &rezim);
    glMatrixMode(GL_TEXTURE);
    glTranslated(-s0, -t0, 0);
    glMatrixMode(GLenum(rezim));
}

} // namespace Plochy3D

using Plochy3D::CaraNaTerenu;
using Plochy3D::JeKonecne;
using Plochy3D::ProjektPrvku;
using Plochy3D::Stena;
using Plochy3D::tKonecTextur;
using Plochy3D::tOboustrannePlochy;

// --- paths and streams ----------------------------------------------------------------------

void tCesta::Zobraz_GL(tPlatno *kde) {
    if (!kde || fCary.empty() || !std::isfinite(Vyska)) return;
    if (!Plochy3D::VPruchodu(kde, !(Vyska > 0))) return;
    D3::NastavRezimBarev(kde, 2, false);
    const tKonecTextur konec;
    if (!kde->Dratene3D_obrysy) {
        Material->mglPriprav(kde);
        double dx, dy;
        SmerPrvnihoUseku(*this, dx, dy);
        Plochy3D::TexturaVodorovne(dx, dy, X, Y);
    }
    tmglDynAxyz_D o;
    if (Typ != 0) {
        for (const tSlapak &s : DejSlapaky(X, Y, Uhel, true)) {
            std::vector<tBod> b(s.Body.rbegin(), s.Body.rend());
            if (b.size() < 3 || !JeKonecne(b)) continue;
            Plochy3D::Prstenec(b, 0, o);
            if (Vyska > 0) Plochy3D::VrstvaNaTerenu(kde, o, 0, Vyska);
            else Plochy3D::PlochaNaTerenuNeboRovna(kde, o, 0.005);
        }
        return;
    }
    if (!MaPlatnouCaru()) return;
    const std::vector<tBod> b = Komunikace::BodyProKresleni(kde, DejCelyObrysPresny(X, Y, Uhel, 29), false);
    if (!JeKonecne(b)) return;
    Plochy3D::Prstenec(b, 0.005, o);
    if (Vyska > 0) Plochy3D::VrstvaNaTerenu(kde, o, 0.005, Vyska);
    else Plochy3D::PlochaNaTerenuNeboRovna(kde, o, 0.005);
}

void tPotok::Zobraz_GL(tPlatno *kde) {
    if (!Plochy3D::VPruchodu(kde, true) || !MaPlatnouCaru()) return;
    D3::NastavRezimBarev(kde, 2, false);
    const tKonecTextur konec;
    if (!kde->Dratene3D_obrysy) {
        Material->mglPriprav(kde);
        Plochy3D::TexturaVodorovne(1, 0, X, Y);
    }
    const std::vector<tBod> b = Komunikace::BodyProKresleni(kde, DejCelyObrysPresny(X, Y, Uhel, 9), false);
    if (!JeKonecne(b)) return;
    tmglDynAxyz_D o;
    // Water lies a hair above the ground so that the ground does not shine through it.
    Plochy3D::Prstenec(b, 0.002, o);
    Plochy3D::PlochaNaTerenuNeboRovna(kde, o, 0.002);
}

// --- junctions, paved areas and ponds -------------------------------------------------------

void tKrizovatka::Zobraz_GL(tPlatno *kde) {
    if (!kde || fCary.empty() || !std::isfinite(Vyska)) return;
    if (!Plochy3D::VPruchodu(kde, !(Vyska > 0))) return;
    D3::NastavRezimBarev(kde, 2, false);
    const tKonecTextur konec;
    if (!kde->Dratene3D_obrysy) {
        Material->mglPriprav(kde);
        Plochy3D::TexturaVodorovne(1, 0, X, Y);
    }
    // The lines run round the junction one after the other; walked backwards they close
    // across the path mouths.
    std::vector<tBod> b = Komunikace::BodyProKresleni(kde, DejObrysPresny(), false);
    std::reverse(b.begin(), b.end());
    if (b.size() < 3 || !JeKonecne(b)) return;
    tmglDynAxyz_D o;
    Plochy3D::Prstenec(b, 0.005, o);
    if (Vyska > 0) Plochy3D::VrstvaNaTerenu(kde, o, 0.005, Vyska);
    else Plochy3D::PlochaNaTerenuNeboRovna(kde, o, 0.005);
}

void tZpevnenaPlocha::Zobraz_GL(tPlatno *kde) {
    if (!kde || fCary.empty() || !std::isfinite(Vyska)) return;
    if (!Plochy3D::VPruchodu(kde, !(Vyska > 0))) return;
    D3::NastavRezimBarev(kde, 2, false);
    const tKonecTextur konec;
    if (!kde->Dratene3D_obrysy) {
        Material->mglPriprav(kde);
        Plochy3D::TexturaVodorovne(1, 0, X, Y);
    }
    const std::vector<tBod> b = Komunikace::BodyProKresleni(kde, DejPouziteCary(X, Y, Uhel, false), false);
    if (b.size() < 3 || !JeKonecne(b)) return;
    tmglDynAxyz_D o;
    const double zaklad = Vyska == 0 ? 0.005 : 0;
    Plochy3D::Prstenec(b, zaklad, o);
    Plochy3D::VrstvaNaTerenu(kde, o, zaklad, Vyska);
}

void tJezirko::Zobraz_GL(tPlatno *kde) {
    if (!Plochy3D::VPruchodu(kde, true) || fCary.empty()) return;
    D3::NastavRezimBarev(kde, 2, false);
    const tKonecTextur konec;
    if (!kde->Dratene3D_obrysy) {
        Material->mglPriprav(kde);
        Plochy3D::TexturaVodorovne(1, 0, X, Y);
    }
    const std::vector<tBod> b = Komunikace::BodyProKresleni(kde, DejPouziteCary(X, Y, Uhel, false), false);
    if (b.size() < 3 || !JeKonecne(b)) return;
    tmglDynAxyz_D o;
    Plochy3D::Prstenec(b, 0.002, o);
    Plochy3D::PlochaNaTerenuNeboRovna(kde, o, 0.002);
}

// --- flower bed ---------------------------------------------------------------------------------

namespace {
constexpr uint32_t kSemenoZahonu = 0x5A3C9E17u;
}

void tZahon::Zobraz_GL(tPlatno *kde) {
    if (!Plochy3D::VPruchodu(kde, r.Vyska == 0) || fCary.empty() || fCary[0].PocetVrcholu() < 3) return;
    if (!std::isfinite(X) || !std::isfinite(Y) || !std::isfinite(Uhel) || !std::isfinite(NadTerenem)) return;
    const tProjekt *projekt = ProjektPrvku(*this, kde);
    const tRostlinyVProjektu &p = RostlinyVProjektu::Dej(projekt);
    const tDreviny *db = RostlinyVProjektu::Databanka(p);
    const tDrevina *d = (r.Rost >= 0 && db) ? db->RStrom_P(r.Rost, p.DrevinyMale) : nullptr;
    const tVykres *vykres = projekt ? &projekt->Vykres : nullptr;
    const int mesic = vykres ? std::clamp<int>(vykres->AktMesic, 1, 12) : 6;
    // The same bed looks the same at every drawing.
    const tUlozNahodu nahoda(SeminkoZ((X + Y + Uhel) / 3));
    const tKonecTextur konec;
    glPushMatrix();
    struct tMatice {
        ~tMatice() { glPopMatrix(); }
    } matice;
    glTranslated(0, NadTerenem, 0);

    const std::vector<tBod> obrys = Obrys(X, Y, Uhel);
    if (obrys.size() < 3 || !JeKonecne(obrys)) return;
    tmglDynAxyz_D o;
    Plochy3D::Prstenec(obrys, 0.01, o);
    const double mulc = r.MulcovaniTloustka > 0 ? r.MulcovaniTloustka / 1000.0 : 0;
    if (mulc > 0) {
        D3::NastavRezimBarev(kde, 0, false);
        if (!kde->Dratene3D_obrysy) {
            tMaterial nahradni;
            nahradni.SetTextInt(74);
            const tMaterial &m = r.MulcovaniMaterial.Typ != tmNezadany ? r.MulcovaniMaterial : nahradni;
            m.mglPriprav(kde);
            Plochy3D::TexturaVodorovne(1, 0, X, Y);
        }
        Plochy3D::VrstvaNaTerenu(kde, o, 0.01, mulc);
        D3::ZapniTextury(false);
    }

    // The colour mix and the height of the planting this month.
    D3::NastavRezimBarev(kde, 0, false);
    double vyska = 0;
    if (projekt && projekt->JeZima() && !Stalezeleny) {
        Grafika::PripravTabulkuMichaniBarev(Barva::PaletaBgra[4], Barva::PaletaBgra[15], Barva::PaletaBgra[15],
                                            Barva::PaletaBgra[15], 0);
        vyska = 0.02;
    } else {
        const bool kvete = (!vykres || vykres->ZobrazitKvety) && (!d || d->TrvCha.KvetyMesice[mesic - 1]);
        std::vector<TAlphaColor> barvy{BarvyListuBgra[0], BarvyListuBgra[1]};
        std::vector<uint8_t> podily{ListyV[0], ListyV[1]};
        if (kvete)
            for (int i = 0; i < 5; ++i) {
                barvy.push_back(BarvyKvetuBgra[size_t(i)]);
                podily.push_back(KvetyV[size_t(i)]);
            }
        Grafika::PripravTabulkuZPodilu(barvy, podily);
        vyska = r.Vyska / 100.0 * Rostlina3D::FaktorVyskyTrvalky(d, mesic, Stalezeleny);
    }
    if (!std::isfinite(vyska) || vyska <= mulc) return;

    if (Pokryv || !d) {
        if (!kde->Dratene3D_obrysy) {
            if ((vykres && !vykres->NLQ_D3) || kde->TexturyBarvou) {
                D3::NastavBarvuBgra(kde, VylosujBarvuListuBgra(0));
            } else {
                // A texture of the mixed colours drawn at random, from a fixed seed: the same
                // texels in every frame (and the same texture kept for it), nobody else's
                // sequence disturbed.
                const uint32_t stav = Grafika::DejStavNahody();
                Grafika::NastavStavNahody(kSemenoZahonu);
                Grafika::VygenerujNahodneBarvy(64 * 64);
                Grafika::NastavStavNahody(stav);
                const Grafika::tShlineData &sd = Grafika::ShlineData();
                std::vector<uint8_t> rgba(64 * 64 * 4);
                for (size_t i = 0; i < 64 * 64; ++i) {
                    const TAlphaColor c = sd.Buffer[i];
                    rgba[4 * i] = uint8_t((c >> 16) & 0xFF);
                    rgba[4 * i + 1] = uint8_t((c >> 8) & 0xFF);
                    rgba[4 * i + 2] = uint8_t(c & 0xFF);
                    rgba[4 * i + 3] = 255;
                }
                glColor3ub(255, 255, 255);
                D3::NahrajTexturuKresby(kde, 64, 64, rgba.data(), 1);
                D3::NastavTexturuOkoXZ(6);
                D3::ZapniTextury(true);
            }
        }
        Plochy3D::VrstvaNaTerenu(kde, o, 0.01, vyska);
        return;
    }

    // Single plants, each its vector picture or a ball of the plant's width and height, in
    // colours drawn from the mix by the weights.
    const double h = 1 / std::sqrt(KsNaM2);
    double sirka = r.Vyska / 300.0;
    {
        double w = 1;
        if (d->TrvCha.KsMDo != 0) w = 1.2 / std::sqrt(std::abs(double(d->TrvCha.KsMDo)));
        const int stredni = (d->TrvCha.VyskaOd + d->TrvCha.VyskaDo) / 2;
        if (stredni > 0 && r.Vyska > 0) w = r.Vyska * w / stredni;
        sirka = w;
    }
    // In winter the bed shows its low layer at full width (its height is that layer's); the
    // growth of the season applies to the other months only.
    if (!(projekt && projekt->JeZima() && !Stalezeleny)) sirka *= Rostlina3D::FaktorVyskyTrvalky(d, mesic, Stalezeleny);
    if (!(sirka > 0) || !(h > 0) || !std::isfinite(h) || kde->Dratene3D_obrysy) return;
    // The plant's vector picture where flat pictures may stand, showing the month's parts;
    // without a picture every plant is a ball.
    const tVdf2Kresba *kresba =
        Rostlina3D::SmiKresleneTvary(kde) ? Vdf2Cache().DejKresbu(r.Rost, p.DrevinyMale) : nullptr;
    const tSvgSlozeneCasti casti =
        kresba ? Rostlina3D::DejZpusobKresleniTrvalek(projekt, d, Stalezeleny) : SvgSlozeneNic;
    if (kresba && casti == SvgSlozeneNic) return;
    DrevinyDat::tParametryKoruny par;
    par.Mesic = mesic;
    par.Zima = projekt && projekt->JeZima();
    par.Texturovat = vykres ? vykres->NLQ_D3 : true;
    par.ZobrazitKvety = !vykres || vykres->ZobrazitKvety;
    const tTerenD3 *teren = D3::AktTeren(kde);
    const int32_t vahyListy = SoucetVahListy(), vahyKvety = SoucetVahKvety();
    glPushAttrib(GL_ENABLE_BIT);
    glEnable(GL_NORMALIZE);
    struct tAtributy {
        ~tAtributy() { glPopAttrib(); }
    } atributy;
    for (tBod b : DejPozice(X, Y, Uhel)) {
        b.xx += (Grafika::Nahodne() - 0.5) * 0.2 * h;
        b.yy += (Grafika::Nahodne() - 0.5) * 0.2 * h;
        bool naTerenu = false;
        const double z = Plochy3D::VyskaZeme(teren, b.xx, b.yy, &naTerenu);
        const TAlphaColor list = VylosujBarvuListuBgra(Grafika::Nahodne(vahyListy));
        const TAlphaColor kvet = VylosujBarvuKvetuBgra(Grafika::Nahodne(vahyKvety));
        const double s = (1 - 0.3 * Grafika::Nahodne()) * vyska;
        // A plant past the terrain's edge is left out, as those of row and group plantings
        // are, rather than standing on the plain ground below or above the terrain.
        if (teren && !naTerenu) continue;
        glPushMatrix();
        glTranslated(b.xx, z, -b.yy);
        if (kresba) {
            glRotated(Rostlina3D::UhelKPozorovateli(kde, b.xx, b.yy), 0, 1, 0);
            // A slight tilt, a mirror image and a width of their own, drawn in this order, so
            // that the plants do not look cast from one mould and the bed repeats itself.
            glRotated((Grafika::Nahodne(201) - 100) / 20.0, 0, 0, 1);
            const bool zrcadlo = Grafika::Nahodne(101) <= 49;
            const double w = 0.9 + 0.2 * Grafika::Nahodne();
            glScaled((zrcadlo ? -w : w) * s, s, s);
            kresba->GlVykresliBgra(casti, list, kvet, true, kde);
        } else {
            glScaled(sirka, s, sirka);
            DrevinyDat::GlKresliKouliRostliny(kde, list ? list : kvet, par, list ? kvet : 0, d);
        }
        glPopMatrix();
    }
}
