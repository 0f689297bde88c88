/*
 * Stores, imports and draws two elements built on a polyline: a low wall with sloping faces, and a
 * fence of fields and posts on a wall base. The low wall offsets its axis by half the width to
 * both sides and builds its plan, box and 3D blocks from the two side lines. The fence has one
 * walk, ZobrazUseky, which works out posts and stretches and hands them to callbacks; its box,
 * plan drawing and 3D model all go through that walk, so they agree on the corners. Both elements
 * read their fields in the order they were written, with branches for older streams.
 */
#include "elements/structures/Zidky.h"

#include <algorithm>
#include <cmath>

#include <GL/gl.h>

#include "canvas/gl/PrijemcePloch.h"
#include "canvas/PlatnoDat.h"
#include "canvas/gl/D3.h"
#include "canvas/UniCanvas.h"
#include "canvas/textury/VlastniTextury.h"
#include "core/Stream.h"
#include "core/UNI.h"
#include "core/UNIZpravy.h"
#include "core/Verze.h"
#include "core/Vzorce.h"
#include "elements/landscape/Komunikace.h"
#include "elements/structures/Oploceni.h"
#include "elements/landscape/Plochy3D.h"
#include "project/KodyPrvku.h"
#include "project/LomenaCara.h"
#include "project/PresneMereni.h"
#include "project/Projekt.h"

namespace {

// Stored or typed values can ask for absurd numbers of intermediate posts on one segment:
// past this many the segment keeps the posts placed so far and closes with one long field.
constexpr int kNejviceMezilehlychSloupku = 100000;

// The member pointer picks which of the project's default materials to copy. Without a project, or
// when that default is not set, the plain colour is used instead.
void MaterialProjektu(const tProjekt *projekt, const std::unique_ptr<tMaterial> tProjekt::*vychozi, tMaterial &m,
                      uint8_t barva) {
    if (projekt && (projekt->*vychozi)) m.Assign((projekt->*vychozi).get());
    else m.SetBarva(barva, 0, 0);
}

// Gives the flattened first line at the given position and angle. The closed flag is masked out,
// so the result is an open run even for a line that carries it. Fewer than two vertices or a
// single point that is not finite give an empty list, which callers take as nothing to draw.
std::vector<tBod> BodyPrvniCary(tPlatno *kde, const tLomenice &prvek, double ax, double ay, double uhel) {
    std::vector<tBod> body;
    if (prvek.DejPocetCar() < 1) return body;
    const tLomenaCara &l = prvek.Cara(0);
    if (l.PocetVrcholu() < 2) return body;
    tObrysPresny o;
    PresneMereni::PridejCaru(o, l.Vrcholy.data(), l.PocetVrcholu(), l.tCary & ~tcUzavrena, uhel, ax, ay);
    Komunikace::BodyProKresleni(kde, o, true, body);
    for (const tBod &b : body)
        if (!std::isfinite(b.xx) || !std::isfinite(b.yy)) return {};
    return body;
}

// Gives a + k·b: (1, 2) and (0, 1) with k = 3 make (1, 5). With a unit vector b, k is a distance
// along it.
tBod ZdPlus(const tBod &a, const tBod &b, double k = 1) { return {a.xx + k * b.xx, a.yy + k * b.yy}; }
tBod ZdMinus(const tBod &a, const tBod &b) { return {a.xx - b.xx, a.yy - b.yy}; }
double ZdSkalar(const tBod &a, const tBod &b) { return a.xx * b.xx + a.yy * b.yy; }
// Turns v counterclockwise by u radians: (1, 0) turned by pi/2 becomes (0, 1).
tBod ZdOtoc(const tBod &v, double u) {
    const double c = std::cos(u), s = std::sin(u);
    return {v.xx * c - v.yy * s, v.xx * s + v.yy * c};
}
// The normal to the left of v, of the same length: (1, 0) gives (0, 1).
tBod ZdVlevo(const tBod &v) { return {-v.yy, v.xx}; }
// Puts the unit direction from a to b into u. Points that coincide have no direction: the result
// is false and u stays untouched. The negated test also catches a length that is not a number.
bool ZdJednotkovy(const tBod &a, const tBod &b, tBod &u) {
    const double l = std::hypot(b.xx - a.xx, b.yy - a.yy);
    if (!(l > 0) || !std::isfinite(l)) return false;
    u = {(b.xx - a.xx) / l, (b.yy - a.yy) / l};
    return true;
}
// The crossing of the lines a1–a2 and b1–b2; false when they are parallel or degenerate.
bool ZdPrusecik(const tBod &a1, const tBod &a2, const tBod &b1, const tBod &b2, tBod &x) {
    if (!Vzorce::PrusecikUsecek(a1, a2, b1, b2, false, x)) return false;
    return std::isfinite(x.xx) && std::isfinite(x.yy);
}
// Moves the negative half of atan2 up by a full turn, so that (0, -1) gives 3/2 pi instead of
// -pi/2. The corner angles of the fence are computed from these values.
double ZdUhelSmeru(const tBod &v) {
    const double a = std::atan2(v.yy, v.xx);
    return a < 0 ? a + 2 * M_PI : a;
}

} // namespace

// --- low wall -------------------------------------------------------------------------------

tZidka::tZidka(tProjekt *projekt) : tLomenice(projekt) {
    Base = 1.0;
    MaterialProjektu(projekt, &tProjekt::Zidka_MaterialZidky, MaterialZidky, 15);
    MaterialProjektu(projekt, &tProjekt::Zidka_MaterialVrsku, MaterialVrsku, 15);
    VratitVychoziTvar();
}

void tZidka::VratitVychoziTvar() {
    OdstranCary();
    const tVrchol v[2] = {{0, -1.5, 0}, {0, 1.5, 0}};
    VytvorCaru(2, v, 0xF003);
}

void tZidka::Put(TStream &s) const {
    tLomenice::Put(s);
    WriteValues(s, VyskaNaZacatku, VyskaNaKonci, BaseNaKonci, Sirka, SklonL, SklonP);
    MaterialZidky.Put(s);
    MaterialVrsku.Put(s);
    Srafovani.Put(s);
}

// Mirrors Put for current streams. Fields added later are guarded by the version, and the guards
// must stay, as each decides where the next field starts.
void tZidka::Get(TStream &s) {
    tLomenice::Get(s);
    const int32_t v = ReadVersion();
    VyskaNaZacatku = ReadValueStrict<double>(s);
    if (v >= 4851) {
        ReadValuesStrict(s, VyskaNaKonci, BaseNaKonci);
    } else {
        // Older streams know one height, so the end takes over the values of the start and the
        // wall stays level. VyskaNaZacatku has to be read before this.
        VyskaNaKonci = VyskaNaZacatku;
        BaseNaKonci = Base;
    }
    ReadValuesStrict(s, Sirka, SklonL, SklonP);
    MaterialZidky.Get(s);
    MaterialVrsku.Get(s);
    // Older streams hold no hatching, and the current one is kept.
    if (v > 4696) Srafovani.Get(s);
}

// The base part is copied whatever the source is; the fields of the wall follow only when the
// source is a wall too and not this very object.
void tZidka::Assign(const tObjektHT *zdroj) {
    tLomenice::Assign(zdroj);
    const auto *z = dynamic_cast<const tZidka *>(zdroj);
    if (!z || z == this) return;
    fCary = z->fCary;
    VyskaNaZacatku = z->VyskaNaZacatku;
    VyskaNaKonci = z->VyskaNaKonci;
    BaseNaKonci = z->BaseNaKonci;
    Sirka = z->Sirka;
    SklonL = z->SklonL;
    SklonP = z->SklonP;
    MaterialZidky.Assign(&z->MaterialZidky);
    MaterialVrsku.Assign(&z->MaterialVrsku);
    Srafovani.Assign(&z->Srafovani);
}

void tZidka::ImportZeStareVerze_Get(TStream &s, tImportInfo &info) {
    tLomenice::ImportZeStareVerze_Get(s, info);
    // The old record has one height and one slope; both ends and both faces share them.
    VyskaNaZacatku = VyskaNaKonci = info.Delka(info.sy);
    Sirka = info.Delka(info.sx);
    // The top's material comes before the wall's here, the other way round than in Put.
    MaterialVrsku.SetTextInt(ReadValueStrict<uint8_t>(s));
    MaterialZidky.SetTextInt(ReadValueStrict<uint8_t>(s));
    SklonL = SklonP = ReadValueStrict<int16_t>(s);
    // Eight bytes of the old record are passed over, so that the base height below is read from
    // its own place.
    UNI::PreskocBajty(s, 3 * 2 + 2);
    // Records older than 130 do not hold the base height, and both base values stay as they were.
    if (info.OpeningVer >= 130) Base = BaseNaKonci = info.Delka(ReadValueStrict<int16_t>(s));
}

void tZidka::DejExterniTextury(tExterniTextury *pouzite) {
    tLomenice::DejExterniTextury(pouzite);
    if (!pouzite) return;
    MaterialZidky.PridejPouzitouExtTexturu(*pouzite);
    MaterialVrsku.PridejPouzitouExtTexturu(*pouzite);
}

uint16_t tZidka::WhoAmI(tWhoAmi *kdo, const tProjekt *) const {
    if (kdo) {
        kdo->Kat = 7;
        kdo->KKat = 46;
        // Both heights are named only when they differ; a level wall gets the shorter text.
        kdo->Info1 = VyskaNaZacatku != VyskaNaKonci
                         ? UNI::FormatCisla(QStringLiteral("Výška %f - %f, šířka %f, sklon L=%f, P=%f"),
                                            {VyskaNaZacatku, VyskaNaKonci, Sirka, SklonL, SklonP})
                         : UNI::FormatCisla(QStringLiteral("Výška %f, šířka %f, sklon L=%f, P=%f"),
                                            {VyskaNaZacatku, Sirka, SklonL, SklonP});
        kdo->Info2 = UNI::FormatCisla(QStringLiteral("délka %.2f m"),
                                      {const_cast<tZidka *>(this)->SpocitejDelku(false)});
    }
    return kpZidka;
}

// Makes one closed outline by going along one side and back along the other. With n points on each
// side, point i faces point 2n - 1 - i. A straight wall has n = 2: points 0 and 1 lie on the first
// side, 2 and 3 on the second, and the ends of the wall are 0–3 and 1–2. Zobraz relies on this
// order.
std::vector<tBod> tZidka::ObrysPudorysu(tPlatno *kde, double ax, double ay, double au) const {
    const std::vector<tBod> osa = BodyPrvniCary(kde, *this, ax, ay, Uhel + au);
    if (osa.size() < 2 || !std::isfinite(Sirka)) return {};
    std::vector<tVrchol> v;
    v.reserve(osa.size());
    for (const tBod &b : osa) v.push_back({b.xx, b.yy, 0});
    const auto levy = Komunikace::RovnobeznaCara(v, false, Sirka / 2);
    const auto pravy = Komunikace::RovnobeznaCara(v, false, -Sirka / 2);
    std::vector<tBod> obrys;
    obrys.reserve(levy.size() + pravy.size());
    for (const tVrchol &b : levy) obrys.push_back({b.xx, b.yy});
    for (auto it = pravy.rbegin(); it != pravy.rend(); ++it) obrys.push_back({it->xx, it->yy});
    return obrys;
}

void tZidka::VykresliSrafy(tPlatno *kde, int16_t, int16_t, const tSrafovaniVPudoryseObj *srafovani) {
    if (!kde || !srafovani || srafovani->Typ == 0) return;
    // Hatches at the element's own position X, Y with no added angle, unlike Zobraz, which gets
    // its place from the caller.
    const std::vector<tBod> obrys = ObrysPudorysu(kde, X, Y, 0);
    if (obrys.size() >= 3) srafovani->VysrafujZadanouOblast(kde, int(obrys.size()), obrys.data(), this, 0);
}

void tZidka::PripravBBox2D() {
    // The sides lie half the width off the axis on either side, further out at the mitred
    // corners.
    if (fCary.empty() || !std::isfinite(Sirka)) {
        // Without a line to offset or a usable width the side lines cannot be built, so the box
        // comes from the line with the width as the overhang.
        PripravBBoxZCar2DSPresahem(Sirka);
        return;
    }
    std::vector<tVrchol> strany = Komunikace::RovnobeznaCara(fCary[0].Vrcholy, false, Sirka / 2);
    const std::vector<tVrchol> pravy = Komunikace::RovnobeznaCara(fCary[0].Vrcholy, false, -Sirka / 2);
    strany.insert(strany.end(), pravy.begin(), pravy.end());
    // The overhang is 0, because the side points handed over already lie at the full half width.
    PripravBBoxZCar2DSPresahem(0, strany);
}

void tZidka::Zobraz(tPlatno *kde, double ax, double ay, double au) {
    if (!kde || !kde->UniCanvas || fCary.empty()) return;
    tUniCanvas &c = *kde->UniCanvas;
    UniBarvaBgra(kde, 46, nullptr, 0);
    c.Brush.SetStyle(bsClear);
    const std::vector<tBod> obrys = ObrysPudorysu(kde, ax, ay, au);
    // Four points are the least that make two sides. With fewer, n below would not leave a whole
    // side line for each half.
    if (obrys.size() >= 4) {
        Komunikace::Vysrafuj(kde, this, Sel, Srafovani, obrys);
        // The two side lines, and the end caps across the wall.
        const size_t n = obrys.size() / 2;
        c.PolyLine(obrys.data(), int(n));
        c.PolyLine(obrys.data() + n, int(n));
        c.Line(obrys[0].xx, obrys[0].yy, obrys[2 * n - 1].xx, obrys[2 * n - 1].yy);
        c.Line(obrys[n - 1].xx, obrys[n - 1].yy, obrys[n].xx, obrys[n].yy);
    }
    if (Sel) tPrvekPudorysu::Zobraz(kde, ax, ay, au);
}

void tZidka::Zobraz_GL(tPlatno *kde) {
    if (!kde || !(kde->Co & ((1u << zc3D) | (1u << zcStin))) || fCary.empty() || fCary[0].PocetVrcholu() < 2) return;
    // One value that is not finite would spoil the block corners, so nothing is drawn then.
    for (const double h : {VyskaNaZacatku, VyskaNaKonci, Base, BaseNaKonci, Sirka, SklonL, SklonP})
        if (!std::isfinite(h)) return;
    if (!(Sirka > 0)) return;
    // Batter insets of the right-hand and the left-hand face; a slope of 0 gives none.
    auto odsazeni = [this](double sklon) {
        // The inset is the height divided by the tangent of the slope: 1 m at 80 degrees leans in
        // by about 0.176 m. A slope of 0 divides by zero, and the infinite or undefined result is
        // turned into 0 below. The height at the start serves for the whole wall.
        const double i = VyskaNaZacatku / std::tan(sklon * M_PI / 180);
        return std::isfinite(i) ? i : 0.0;
    };
    const double iL = odsazeni(SklonL), iP = odsazeni(SklonP);
    // The line in element coordinates with the angle applied, finely flattened.
    const tLomenaCara &l = fCary[0];
    tObrysPresny o;
    // The points stay relative to the element, since the matrix is moved to X, Y further down.
    // Terrain queries must therefore add X and Y themselves.
    PresneMereni::PridejCaru(o, l.Vrcholy.data(), l.PocetVrcholu(), l.tCary & ~tcUzavrena, Uhel, 0, 0);
    std::vector<tBod> osa;
    PresneMereni::Zplostit(o, 0.0009, osa);
    if (osa.size() < 2) return;
    std::vector<tVrchol> v;
    v.reserve(osa.size());
    for (const tBod &b : osa) v.push_back({b.xx, b.yy, 0});
    const auto levy = Komunikace::RovnobeznaCara(v, false, Sirka / 2);
    const auto pravy = Komunikace::RovnobeznaCara(v, false, -Sirka / 2);
    // The loops below use one index for the axis and both sides, so a side with a different number
    // of points would be read past its end or paired wrongly.
    if (levy.size() != v.size() || pravy.size() != v.size()) return;
    // Top heights along the line by the distance travelled.
    const bool teren = D3::AktTeren(kde) != nullptr;
    // On a terrain the tops come from the base values of the two ends, otherwise from the wall's
    // heights above 0.
    const double h0 = teren ? Base : VyskaNaZacatku, h1 = teren ? BaseNaKonci : VyskaNaKonci;
    std::vector<double> vrsek(v.size(), h0);
    // With pieces of 2 m and 6 m and a top going from 1 to 2, the three points get 1, 1.25 and 2.
    // A line of zero length would divide by zero, so it keeps the start value throughout.
    if (h0 != h1) {
        std::vector<double> s(v.size(), 0);
        for (size_t i = 1; i < v.size(); ++i) s[i] = s[i - 1] + std::hypot(v[i].xx - v[i - 1].xx, v[i].yy - v[i - 1].yy);
        for (size_t i = 0; i < v.size(); ++i)
            vrsek[i] = h0 + (h1 - h0) * (s.back() > 0 ? std::clamp(s[i] / s.back(), 0.0, 1.0) : 0.0);
    }
    // The foot of each block: the terrain's lowest height, and the plain ground where a corner
    // lies beside the terrain (a wall there stands on it rather than floating).
    std::vector<double> paty(v.size(), std::numeric_limits<double>::quiet_NaN());
    if (const tTerenD3 *t = D3::AktTeren(kde)) {
        // Each side point is looked up once: a curved wall is cut into many short blocks.
        std::vector<double> zem(v.size(), t->MinZ());
        // The search starts at the terrain's lowest level, so the ground beside the wall can lower
        // the foot but not raise it.
        for (size_t i = 0; i < v.size(); ++i)
            for (const tVrchol *r : {&levy[i], &pravy[i]})
                zem[i] = std::min(zem[i], Plochy3D::VyskaZeme(t, X + r->xx, Y + r->yy));
        // A block takes the deeper of its two ends, so that its bottom leaves no gap at either.
        for (size_t i = 0; i + 1 < v.size(); ++i) paty[i] = std::min(zem[i], zem[i + 1]);
    }
    D3::NastavRezimBarev(kde, 2, false);
    glPushMatrix();
    // Plan y runs against the third axis of the 3D space, hence -Y.
    glTranslated(X, 0, -Y);
    auto bod = [](const tVrchol &b) { return tBod{b.xx, b.yy}; };
    const size_t n = v.size();
    // The faces first, then the tops: the top of a wall whose insets together exceed its width
    // meets the faces at the same scaled insets, never at crossed-over ones.
    MaterialZidky.mglPriprav(kde);
    // The first block closes the start and the last one the end; joints between blocks get no cap.
    // With a single block i is 0 and i + 2 equals n, so it gets both.
    for (size_t i = 0; i + 1 < n; ++i)
        D3::VykresliBlokSHrebenem(kde, bod(levy[i]), bod(levy[i + 1]), bod(pravy[i + 1]), bod(pravy[i]), 0,
                                  VyskaNaZacatku, vrsek[i], vrsek[i + 1], iL, iP, Sirka, true, true, i == 0,
                                  i + 2 == n, false, -1, -1, -1, true, paty[i]);
    D3::ZapniTextury(false);
    // The insets are adjusted in copies after the faces have been drawn with iL and iP as
    // computed.
    double vL = iL, vP = iP;
    D3::UpravOdsazeniHrebene(Sirka, vL, vP, true, true);
    MaterialVrsku.mglPriprav(kde);
    // The same blocks with the same corners and heights as above, this time with the faces and
    // caps switched off and the top switched on, so the two passes meet at the edges.
    for (size_t i = 0; i + 1 < n; ++i)
        D3::VykresliBlokSHrebenem(kde, bod(levy[i]), bod(levy[i + 1]), bod(pravy[i + 1]), bod(pravy[i]), 0,
                                  VyskaNaZacatku, vrsek[i], vrsek[i + 1], vL, vP, Sirka, false, false, false, false,
                                  true, -1, -1, -1, true, paty[i]);
    D3::ZapniTextury(false);
    // Leaves the alpha test off for whatever is drawn after the wall.
    glDisable(GL_ALPHA_TEST);
    glPopMatrix();
}

// --- fence on a wall base -------------------------------------------------------------------

tPodezdenyPlot::tPodezdenyPlot(tProjekt *projekt) : tLomenice(projekt) {
    MaterialProjektu(projekt, &tProjekt::Podezdeny_MaterialZdi, MaterialZdi, 7);
    MaterialProjektu(projekt, &tProjekt::Podezdeny_VrsekZdi, VrsekZdi, 7);
    MaterialProjektu(projekt, &tProjekt::Podezdeny_MaterialSloupku, MaterialSloupku, 8);
    MaterialProjektu(projekt, &tProjekt::Podezdeny_VrsekSloupku, VrsekSloupku, 8);
    VratitVychoziTvar();
}

void tPodezdenyPlot::VratitVychoziTvar() {
    OdstranCary();
    const tVrchol v[2] = {{0, -1.5, 0}, {0, 1.5, 0}};
    VytvorCaru(2, v, 0xF001);
}

// The switches go out as one byte each. The order here is the one Get relies on.
void tPodezdenyPlot::Put(TStream &s) const {
    tLomenice::Put(s);
    WriteValues(s, TypPole, BarvaPole);
    MaterialZdi.Put(s);
    VrsekZdi.Put(s);
    MaterialSloupku.Put(s);
    VrsekSloupku.Put(s);
    WriteValues(s, VyskaPole, SirkaPole, VyskaPodezdivky, SirkaPodezdivky, VyskaSloupku, SirkaSloupku, SlVnitrni,
                SlVnejsi, uint8_t(Rovnomerne), uint8_t(Sikmo), VyskaOblouku, uint8_t(SloupkyAzKZemi));
    SrafovaniPodezdivka.Put(s);
    SrafovaniSloupek.Put(s);
}

// Follows the order of Put: the four materials stand between the field's type and colour and the
// sizes, so they cannot be read separately at the end.
void tPodezdenyPlot::Get(TStream &s) {
    tLomenice::Get(s);
    const int32_t v = ReadVersion();
    ReadValuesStrict(s, TypPole, BarvaPole);
    MaterialZdi.Get(s);
    VrsekZdi.Get(s);
    MaterialSloupku.Get(s);
    VrsekSloupku.Get(s);
    ReadValuesStrict(s, VyskaPole, SirkaPole, VyskaPodezdivky, SirkaPodezdivky, VyskaSloupku, SirkaSloupku,
                     SlVnitrni, SlVnejsi);
    Rovnomerne = ReadValueStrict<uint8_t>(s) != 0;
    Sikmo = ReadValueStrict<uint8_t>(s) != 0;
    VyskaOblouku = ReadValueStrict<double>(s);
    // Streams before 4111 lack this byte, and their posts are taken as reaching the ground. The
    // byte must not be read for them, or the hatching and what follows would shift.
    SloupkyAzKZemi = v >= 4111 ? ReadValueStrict<uint8_t>(s) != 0 : true;
    // Hatching for the base and the posts is present from version 6103 on; both come together.
    if (v > 6102) {
        SrafovaniPodezdivka.Get(s);
        SrafovaniSloupek.Get(s);
    }
}

// Everything that Put writes is copied here as well; the materials and the hatching go through
// their own Assign.
void tPodezdenyPlot::Assign(const tObjektHT *zdroj) {
    tLomenice::Assign(zdroj);
    const auto *z = dynamic_cast<const tPodezdenyPlot *>(zdroj);
    if (!z || z == this) return;
    fCary = z->fCary;
    TypPole = z->TypPole;
    BarvaPole = z->BarvaPole;
    MaterialZdi.Assign(&z->MaterialZdi);
    VrsekZdi.Assign(&z->VrsekZdi);
    MaterialSloupku.Assign(&z->MaterialSloupku);
    VrsekSloupku.Assign(&z->VrsekSloupku);
    VyskaPole = z->VyskaPole;
    SirkaPole = z->SirkaPole;
    VyskaPodezdivky = z->VyskaPodezdivky;
    SirkaPodezdivky = z->SirkaPodezdivky;
    VyskaSloupku = z->VyskaSloupku;
    SirkaSloupku = z->SirkaSloupku;
    SlVnitrni = z->SlVnitrni;
    SlVnejsi = z->SlVnejsi;
    Rovnomerne = z->Rovnomerne;
    Sikmo = z->Sikmo;
    VyskaOblouku = z->VyskaOblouku;
    SloupkyAzKZemi = z->SloupkyAzKZemi;
    SrafovaniPodezdivka.Assign(&z->SrafovaniPodezdivka);
    SrafovaniSloupek.Assign(&z->SrafovaniSloupek);
}

void tPodezdenyPlot::ImportZeStareVerze_Get(TStream &s, tImportInfo &info) {
    tLomenice::ImportZeStareVerze_Get(s, info);
    // The factor from the record's unit of length, obtained by converting 1. The sizes below are
    // stored as whole numbers and multiplied by it.
    const double k = info.Delka(1);
    const uint8_t vypln = ReadValueStrict<uint8_t>(s);
    // The old types are one higher than the current ones: 3 becomes 2 and 1 becomes 0. An old 0
    // must not go below zero, so it becomes 0 too.
    TypPole = vypln ? uint8_t(vypln - 1) : 0;
    MaterialZdi.SetTextInt(ReadValueStrict<uint8_t>(s));
    MaterialSloupku.SetTextInt(ReadValueStrict<uint8_t>(s));
    VrsekZdi.SetTextInt(ReadValueStrict<uint8_t>(s));
    VrsekSloupku.SetTextInt(ReadValueStrict<uint8_t>(s));
    // The height of the field and the width of the base come from the sizes already in info, not
    // from the stream; the other sizes are read in turn.
    VyskaPole = info.sy * k;
    SirkaPole = ReadValueStrict<int16_t>(s) * k;
    VyskaPodezdivky = ReadValueStrict<int16_t>(s) * k;
    SirkaPodezdivky = info.sx * k;
    VyskaSloupku = ReadValueStrict<int16_t>(s) * k;
    SirkaSloupku = ReadValueStrict<int16_t>(s) * k;
    SlVnitrni = ReadValueStrict<int16_t>(s) * k;
    SlVnejsi = ReadValueStrict<int16_t>(s) * k;
    UNI::PreskocBajty(s, 1);
    BarvaPole = ReadValueStrict<uint8_t>(s);
    Rovnomerne = ReadValueStrict<uint8_t>(s) != 0;
    Sikmo = ReadValueStrict<uint8_t>(s) != 0;
    VyskaOblouku = ReadValueStrict<int16_t>(s) * k;
}

void tPodezdenyPlot::DejExterniTextury(tExterniTextury *pouzite) {
    tLomenice::DejExterniTextury(pouzite);
    if (!pouzite) return;
    for (const tMaterial *m : {&MaterialZdi, &VrsekZdi, &MaterialSloupku, &VrsekSloupku})
        m->PridejPouzitouExtTexturu(*pouzite);
}

uint16_t tPodezdenyPlot::WhoAmI(tWhoAmi *kdo, const tProjekt *) const {
    if (kdo) {
        kdo->Kat = 7;
        kdo->KKat = 45;
        kdo->Info1 = UNI::FormatCisla(QStringLiteral("Výška %f, šířka pole %f"), {VyskaPole, SirkaPole});
    }
    return kpPodezdenyPlot;
}

namespace {

// A straight post from the back face at Q to the front face s further along d.
tSloupekPodezdivky RovnySloupek(const tBod &Q, const tBod &d, double s, double vnejsi, double vnitrni) {
    // The direction d must have unit length, and the left of it is the outer side. The corners run
    // back outer, front outer, front inner, back inner. From Q = (0, 0) along (1, 0) with s = 0.3,
    // 0.2 outwards and 0.1 inwards they are (0, 0.2), (0.3, 0.2), (0.3, -0.1) and (0, -0.1).
    tSloupekPodezdivky p;
    p.Existuje = true;
    const tBod m = ZdVlevo(d);
    // Without a width the post is a mere joint: it exists, so stretches can end at it, but is not
    // marked Skutecny and is not drawn. Both its faces are the same line across d.
    if (!(s > 0)) {
        p.Zadni = p.Predni = {Q, ZdPlus(Q, m)};
        return p;
    }
    p.Skutecny = true;
    const tBod Q2 = ZdPlus(Q, d, s);
    p.Roh = {ZdPlus(Q, m, vnejsi), ZdPlus(Q2, m, vnejsi), ZdPlus(Q2, m, -vnitrni), ZdPlus(Q, m, -vnitrni)};
    p.Zadni = {ZdPlus(Q, m, vnejsi), ZdPlus(Q, m, -vnitrni)};
    p.Predni = {ZdPlus(Q2, m, vnejsi), ZdPlus(Q2, m, -vnitrni)};
    return p;
}

} // namespace

// Walks the vertices of the first line. Each vertex gets a post or a joint, and the side before it
// is filled from the front line of the previous post to the back line of this one. Sides longer
// than one field are divided by intermediate posts. Finished pieces go to the two callbacks in
// plan coordinates, and either callback may be empty.
void tPodezdenyPlot::ZobrazUseky(tPlatno *kde, double ax, double ay, double au, const tRutinaUseku &pole,
                                 const tRutinaSloupku &sloupek) const {
    if (fCary.empty() || fCary[0].PocetVrcholu() < 2) return;
    const double cu = std::cos(Uhel + au), su = std::sin(Uhel + au);
    std::vector<tBod> V;
    V.reserve(size_t(fCary[0].PocetVrcholu()));
    for (const tVrchol &v : fCary[0].Vrcholy) {
        // The vertices are turned by the total angle and then moved. A single point that is not
        // finite ends the walk before anything has been reported, so callers do not get half a
        // fence.
        const tBod b{ax + v.xx * cu - v.yy * su, ay + v.xx * su + v.yy * cu};
        if (!std::isfinite(b.xx) || !std::isfinite(b.yy)) return;
        V.push_back(b);
    }
    const size_t n = V.size();
    const double s = SirkaSloupku, w = SirkaPodezdivky, vnejsi = SlVnejsi, vnitrni = SlVnitrni;
    if (!std::isfinite(s) || !std::isfinite(w) || !std::isfinite(vnejsi) || !std::isfinite(vnitrni) ||
        !std::isfinite(SirkaPole))
        return;

    // Makes the post at vertex i. Where a neighbouring vertex coincides with it there is no
    // direction to build on, and the post is returned as constructed, without Existuje being set
    // here; the sides next to it are then left out.
    auto udelejSloupek = [&](size_t i) {
        tSloupekPodezdivky p;
        if (i == 0 || i == n - 1) {
            tBod d;
            if (!(i == 0 ? ZdJednotkovy(V[0], V[1], d) : ZdJednotkovy(V[n - 2], V[n - 1], d))) return p;
            if (!(s > 0)) return RovnySloupek(V[i], d, 0, vnejsi, vnitrni);
            // End posts stand inside the line: the first starts at the first vertex, the last ends
            // at the last one. On a line of 3 m with posts of 0.3 m they cover 0 to 0.3 and 2.7 to
            // 3, so the fence does not outgrow its line.
            return i == 0 ? RovnySloupek(V[0], d, s, vnejsi, vnitrni)
                          : RovnySloupek(ZdPlus(V[n - 1], d, -s), d, s, vnejsi, vnitrni);
        }
        // Both directions point away from the vertex, one back along the arriving side and one
        // along the leaving side.
        tBod zpet, ven;
        if (!ZdJednotkovy(V[i], V[i - 1], zpet) || !ZdJednotkovy(V[i], V[i + 1], ven)) return p;
        const tBod dovnitr{-zpet.xx, -zpet.yy};
        if (!(s > 0)) {
            // A joint on the bisector, so that the walls on both sides meet mitred.
            tBod osa = ZdPlus(zpet, ven);
            // On a straight passage the two directions cancel out and give no bisector, so the
            // line across the side is used.
            if (std::hypot(osa.xx, osa.yy) < 1e-12) osa = ZdVlevo(dovnitr);
            p.Existuje = true;
            p.Zadni = p.Predni = {V[i], ZdPlus(V[i], osa)};
            return p;
        }
        // The angle from the leaving side counterclockwise to the arriving one, brought into one
        // turn; the added 4 pi keeps fmod's argument positive. Arriving along +x, a left turn to
        // +y gives pi/2, going straight on gives pi, and a right turn to -y gives 3/2 pi.
        double T = std::fmod(ZdUhelSmeru(zpet) - ZdUhelSmeru(ven) + 4 * M_PI, 2 * M_PI);
        // Within 0.01 radian of straight, about half a degree, the post is an ordinary one centred
        // on the vertex, half its width before and half after.
        if (std::fabs(T - M_PI) < 0.01) return RovnySloupek(ZdPlus(V[i], dovnitr, -s / 2), dovnitr, s, vnejsi, vnitrni);
        // A right angle on the right comes out a hair below 3/2 pi in floating point.
        if (T <= M_PI / 2 + 0.01 || T >= 3 * M_PI / 2 - 1e-9) {
            // A square post in the acute corner, sized by the extents alone.
            const bool vlevo = T <= M_PI / 2 + 0.01;
            // A right turn is measured from its other side, so A is the angle between the two
            // sides in both cases. The extent e is the one facing the inside of the corner: the
            // outer for a left turn, the inner for a right turn.
            const double A = vlevo ? T : 2 * M_PI - T, e = vlevo ? vnejsi : vnitrni, strana = vnejsi + vnitrni;
            tBod b;
            if (!ZdJednotkovy({0, 0}, ZdPlus(zpet, ven), b)) return p;
            // X is the post's corner inside the bend, on the bisector. At a right angle it lies e
            // from both axes: with V at (0, 0), a left turn from +x to +y, 0.2 outwards and 0.1
            // inwards it is (-0.2, 0.2), and the square reaches to (0.1, -0.1). A sharper angle
            // pushes it further from the vertex, at 60 degrees and e = 0.2 to about 0.386.
            const tBod X = ZdPlus(V[i], b, e / std::sqrt(2.0) * (1 + 1 / std::tan(A / 2)));
            if (!std::isfinite(X.xx) || !std::isfinite(X.yy)) return p;
            const tBod mb{-b.xx, -b.yy}, r1 = ZdOtoc(mb, M_PI / 4), r2 = ZdOtoc(mb, -M_PI / 4);
            const tBod proti{-ven.xx, -ven.yy};
            // Of the two edges leaving X, the one pointing more against the leaving side bounds
            // the back face, where the arriving stretch ends; the other bounds the front face,
            // where the next stretch starts. Swapped, the stretches would run through the post.
            const bool r1Zadni = ZdSkalar(r1, proti) >= ZdSkalar(r2, proti);
            const tBod rz = r1Zadni ? r1 : r2, rp = r1Zadni ? r2 : r1;
            p.Existuje = p.Skutecny = true;
            p.Roh = {X, ZdPlus(X, rz, strana), ZdPlus(ZdPlus(X, rz, strana), rp, strana), ZdPlus(X, rp, strana)};
            p.Zadni = {X, ZdPlus(X, rz, strana)};
            p.Predni = {X, ZdPlus(X, rp, strana)};
            return p;
        }
        // An obtuse corner: a post across the bisector, placed by the base wall's width.
        const tBod b = ZdOtoc(ven, T / 2), nv = ZdVlevo(b), mIn = ZdVlevo(dovnitr);
        // The left face of the arriving base wall, crossed below with the plane of the post's back
        // face, which lies half the post's width behind the bisector.
        const tBod L1 = ZdPlus(V[i], mIn, w / 2), L2 = ZdPlus(L1, dovnitr);
        const tBod K1 = ZdPlus(V[i], nv, s / 2), K2 = ZdPlus(K1, b);
        tBod X0;
        if (!ZdPrusecik(L1, L2, K1, K2, X0)) return p;
        const double hloubka = vnejsi + vnitrni;
        // P0 moves from the wall's face out to the outer extent. P1 lies across the post's width
        // on the front side, and P2 and P3 are the same two points moved back by the whole depth.
        const tBod P0 = ZdPlus(X0, b, vnejsi - w / 2), P1 = ZdPlus(P0, nv, -s), P2 = ZdPlus(P1, b, -hloubka),
                   P3 = ZdPlus(P0, b, -hloubka);
        p.Existuje = p.Skutecny = true;
        p.Roh = {P0, P1, P2, P3};
        p.Zadni = {P0, P3};
        p.Predni = {P1, P2};
        return p;
    };
    auto nakresliSloupek = [&](const tSloupekPodezdivky &p) {
        // Joints and posts that could not be made stop here, so the callback gets posts with valid
        // corners.
        if (p.Existuje && p.Skutecny && sloupek) sloupek(p);
    };
    // The stretch between the front face line f1 and the back face line f2 of a segment.
    auto usek = [&](const tBod &A, const tBod &d, const std::array<tBod, 2> &f1, const std::array<tBod, 2> &f2) {
        // The base wall's two side lines are cut by the two face lines, so the ends follow the
        // posts even at a slant. Corners 0 and 1 lie on the left side at the start and the end, 2
        // and 3 on the right side at the end and the start. If one crossing is missing, the
        // stretch is dropped. With a width of 0 both sides fall onto the axis and Osa still holds.
        tUsekPodezdivky u;
        const tBod m = ZdVlevo(d);
        const tBod l1 = ZdPlus(A, m, w / 2), l2 = ZdPlus(l1, d), p1 = ZdPlus(A, m, -w / 2), p2 = ZdPlus(p1, d);
        if (!ZdPrusecik(l1, l2, f1[0], f1[1], u.Roh[0]) || !ZdPrusecik(l1, l2, f2[0], f2[1], u.Roh[1]) ||
            !ZdPrusecik(p1, p2, f2[0], f2[1], u.Roh[2]) || !ZdPrusecik(p1, p2, f1[0], f1[1], u.Roh[3]))
            return;
        u.Osa[0] = {(u.Roh[0].xx + u.Roh[3].xx) / 2, (u.Roh[0].yy + u.Roh[3].yy) / 2};
        u.Osa[1] = {(u.Roh[1].xx + u.Roh[2].xx) / 2, (u.Roh[1].yy + u.Roh[2].yy) / 2};
        if (pole) pole(u);
    };

    tSloupekPodezdivky predchozi = udelejSloupek(0);
    nakresliSloupek(predchozi);
    // The length above which a side is divided. The extra 0.15 lets a slightly longer field stand
    // whole: with fields of 2 and posts of 0.3 a gap of up to 2.45 gets no post.
    const double mezera = SirkaPole + s + 0.15;
    for (size_t i = 0; i + 1 < n; ++i) {
        const tSloupekPodezdivky dalsi = udelejSloupek(i + 1);
        nakresliSloupek(dalsi);
        tBod d;
        // A missing post at either end leaves the side empty. The sum of field and post must be
        // above 0, as it is the step of the division below and the divisor of the post count.
        if (predchozi.Existuje && dalsi.Existuje && SirkaPole + s > 0 && ZdJednotkovy(V[i], V[i + 1], d)) {
            tBod a, b;
            const tBod V2 = ZdPlus(V[i], d);
            if (ZdPrusecik(V[i], V2, predchozi.Predni[0], predchozi.Predni[1], a) &&
                ZdPrusecik(V[i], V2, dalsi.Zadni[0], dalsi.Zadni[1], b)) {
                // The free length between the two posts, measured along the side from the front
                // face of one to the back face of the other.
                double L = ZdSkalar(ZdMinus(b, a), d);
                std::array<tBod, 2> celo = predchozi.Predni;
                tBod poloha = a;
                // Puts one post after a field of the given width, reports it, and then reports the
                // stretch leading up to it. The start face, the position and the remaining length
                // move on together; each next post depends on all three.
                auto mezilehly = [&](double sirkaPole) {
                    const tSloupekPodezdivky m =
                        RovnySloupek(ZdPlus(poloha, d, sirkaPole), d, std::max(0.0, s), vnejsi, vnitrni);
                    nakresliSloupek(m);
                    usek(V[i], d, celo, m.Zadni);
                    celo = m.Predni;
                    poloha = ZdPlus(poloha, d, sirkaPole + std::max(0.0, s));
                    L -= sirkaPole + std::max(0.0, s);
                };
                if (L > mezera) {
                    if (Rovnomerne) {
                        const double ss = std::max(0.0, s);
                        // k posts make k + 1 equal fields. The count rounded down is compared with
                        // one more, and the one whose field comes closer to SirkaPole wins. For a
                        // length of 7, fields of 2 and posts of 0.3, k is 2 with fields of 2.133;
                        // three posts would give 1.525, so 2 stays.
                        double k = std::trunc((L - SirkaPole) / (SirkaPole + ss));
                        if (std::fabs((L - (k + 1) * ss) / (k + 2) - SirkaPole) <=
                            std::fabs((L - k * ss) / (k + 1) - SirkaPole))
                            k += 1;
                        if (k >= 1 && std::isfinite(k)) {
                            const int pocet = int(std::min(k, double(kNejviceMezilehlychSloupku)));
                            const double f = (L - k * ss) / (k + 1);
                            for (int j = 0; j < pocet; ++j) mezilehly(f);
                        }
                    } else {
                        // Full fields are laid while two of them and a post still fit; then the
                        // rest is halved, so that no narrow field is left at the end. A length of
                        // 6.5 with fields of 2 and posts of 0.3 gives 2, 1.95 and 1.95. The
                        // comparison is made in float, so that a length equal but for rounding
                        // still counts as fitting.
                        for (int j = 0; j < kNejviceMezilehlychSloupku && L > mezera; ++j)
                            mezilehly(float(2 * SirkaPole + s) <= float(L) ? SirkaPole : (L - s) / 2);
                    }
                }
                // The last stretch, from the last intermediate post, or from the previous corner
                // post when there was none, to the next corner post.
                if ((w > 0 && VyskaPodezdivky > 0) || VyskaPole > 0) usek(V[i], d, celo, dalsi.Zadni);
            }
        }
        // Taken over even when the post does not exist, so that the side after it is skipped too
        // and the walk goes on behind it.
        predchozi = dalsi;
    }
}

void tPodezdenyPlot::PripravBBox2D() {
    // The box of the very corners the drawing walks: the posts' footprints and the base walls
    // (their axis when they have no width).
    bool prvni = true;
    const auto pridej = [&](const tBod &b) {
        const tBodFlt f{float(b.xx), float(b.yy)};
        // The first point starts the box afresh, dropping the old extent; later points widen it.
        if (prvni) BBox2D.SetPoints2F(&f, 1);
        else BBox2D.AddPoints2F(&f, 1);
        prvni = false;
    };
    // The walk does not touch the canvas, so null is enough here. It runs at the element's own
    // position with no added angle.
    ZobrazUseky(
        nullptr, X, Y, 0,
        [&](const tUsekPodezdivky &u) {
            for (const tBod &b : u.Roh) pridej(b);
            for (const tBod &b : u.Osa) pridej(b);
        },
        [&](const tSloupekPodezdivky &p) {
            if (p.Existuje)
                for (const tBod &b : p.Roh) pridej(b);
        });
    if (prvni) {
        // Nothing to walk: the drawing shows nothing beyond the line.
        PripravBBoxZCar2DSPresahem(0);
        return;
    }
    DokonciBBox2D();
}

// Hatching of the base and of the posts comes first, each in its own walk, so the outlines drawn
// afterwards lie over it. A walk for hatching that will not show is skipped altogether.
void tPodezdenyPlot::Zobraz(tPlatno *kde, double ax, double ay, double au) {
    if (!kde || !kde->UniCanvas || fCary.empty()) return;
    tUniCanvas &c = *kde->UniCanvas;
    UniBarvaBgra(kde, 45, nullptr, 0);
    c.Brush.SetStyle(bsClear);
    auto ctyri = [](const std::array<tBod, 4> &r) { return std::vector<tBod>(r.begin(), r.end()); };
    if (Komunikace::BudeSrafovat(kde, Sel, SrafovaniPodezdivka))
        ZobrazUseky(
            kde, ax, ay, au,
            [&](const tUsekPodezdivky &u) { Komunikace::Vysrafuj(kde, this, Sel, SrafovaniPodezdivka, ctyri(u.Roh)); },
            nullptr);
    if (Komunikace::BudeSrafovat(kde, Sel, SrafovaniSloupek))
        ZobrazUseky(kde, ax, ay, au, nullptr, [&](const tSloupekPodezdivky &p) {
            Komunikace::Vysrafuj(kde, this, Sel, SrafovaniSloupek, ctyri(p.Roh));
        });
    // A selected fence is drawn faintly. The canvas is shared, so the former opacity has to come
    // back also when a callback throws, otherwise later elements would stay faint.
    const float puvodni = Sel ? c.OpacityMultiply(0.3f) : c.Opacity();
    try {
        // A base without width or height has no outline to show; its axis stands for it.
        const bool jenOsa = SirkaPodezdivky == 0 || VyskaPodezdivky == 0;
        // A walled garden draws thousands of these: each closed outline goes out as it is.
        auto uzavreny = [&c](const std::array<tBod, 4> &r) {
            const tBod b[5] = {r[0], r[1], r[2], r[3], r[0]};
            c.PolyLine(b, 5);
        };
        ZobrazUseky(
            kde, ax, ay, au,
            [&](const tUsekPodezdivky &u) {
                if (jenOsa) c.Line(u.Osa[0].xx, u.Osa[0].yy, u.Osa[1].xx, u.Osa[1].yy);
                else uzavreny(u.Roh);
            },
            [&](const tSloupekPodezdivky &p) { uzavreny(p.Roh); });
    } catch (...) {
        if (Sel) c.SetOpacity(puvodni);
        throw;
    }
    if (Sel) c.SetOpacity(puvodni);
    // Comes after the opacity is restored, so the points and the selection drawing have full
    // strength.
    if (Sel) {
        Komunikace::KresliBody(kde, BodyPrvniCary(kde, *this, ax, ay, Uhel + au), false);
        tPrvekPudorysu::Zobraz(kde, ax, ay, au);
    }
}

// --- the fence on a wall base in 3D ------------------------------------------------------------

int tPodezdenyPlot::PocetDiluOblouku(double sirka) {
    // About one strip per 0.1 m of width, from 1 to 30: a field of 2 m gets 20, one of 5 m gets 30
    // and one of 0.04 m gets 1. The limit is applied before the conversion to int, so a huge width
    // cannot overflow it.
    if (!(sirka > 0) || !std::isfinite(sirka)) return 1;
    return std::max(1, int(std::min(30.0, std::nearbyint(sirka / 0.1))));
}

namespace {

// Faces of one material gathered and sent in one go, with texture coordinates of their own
// as the vertical and horizontal texture planes would give them: a garden walled all round
// has hundreds of thousands of faces, and one state change per face costs more than the face.
class tDavkaStenPodezdivky {
public:
    // A vertical face of plan points a, b between the foot heights da, db and the tops ha, hb;
    // the texture runs along the face and upwards, k repeats per metre.
    void Svisla(const tBod &a, const tBod &b, double da, double db, double ha, double hb, double k) {
        // The coordinate along the face is the plan point projected onto the face's direction, not
        // the distance from its start, so faces in one line carry the texture on without a jump. A
        // face without length takes the x direction instead of dividing by zero.
        const double l = std::hypot(b.xx - a.xx, b.yy - a.yy);
        const double ux = l > 0 ? (b.xx - a.xx) / l : 1, uy = l > 0 ? (b.yy - a.yy) / l : 0;
        const double m = k * D3::TexturaMeritko;
        auto s = [&](const tBod &p) { return (p.xx * ux + p.yy * uy) * m; };
        Ctyri({a, b, b, a}, {da, db, hb, ha}, {s(a), s(b), s(b), s(a)}, {da * m, db * m, hb * m, ha * m});
    }
    // A horizontal face over four plan points at the heights given; the texture runs along
    // its first side.
    void Vodorovna(const std::array<tBod, 4> &r, const double h[4], double k) {
        const double l = std::hypot(r[1].xx - r[0].xx, r[1].yy - r[0].yy);
        const double ux = l > 0 ? (r[1].xx - r[0].xx) / l : 1, uy = l > 0 ? (r[1].yy - r[0].yy) / l : 0;
        const double m = k * D3::TexturaMeritko;
        std::array<double, 4> s{}, t{};
        // One coordinate is the projection onto the first side, the other the projection onto its
        // left normal, so the texture turns with the face.
        for (size_t i = 0; i < 4; ++i) {
            s[i] = (r[i].xx * ux + r[i].yy * uy) * m;
            t[i] = (-r[i].xx * uy + r[i].yy * ux) * m;
        }
        Ctyri(r, {h[0], h[1], h[2], h[3]}, s, t);
    }
    // Sends the gathered faces with the material prepared beforehand and empties the batch.
    // Without the emptying the same faces would be drawn again in the next material.
    void Vykresli(const tPlatno *kde) {
        if (fData.empty()) return;
        if (kde->Dratene3D || kde->Dratene3D_obrysy) {
            // Outlines take the general path, face by face.
            for (size_t i = 0; i < fData.size(); i += 32) {
                // A face takes 32 numbers, 8 for each of its 4 corners, so the positions start at
                // 0, 8, 16 and 24.
                const float v[12] = {fData[i], fData[i + 1], fData[i + 2], fData[i + 8], fData[i + 9], fData[i + 10],
                                     fData[i + 16], fData[i + 17], fData[i + 18], fData[i + 24], fData[i + 25],
                                     fData[i + 26]};
                D3::VykresliPolygon(kde, 4, v, false);
            }
            fData.clear();
            return;
        }
        glPushAttrib(GL_POLYGON_BIT | GL_ENABLE_BIT);
        // Faces show from both sides, and the generated texture coordinates are off because the
        // batch sends its own. The attribute pop brings these switches back.
        glDisable(GL_CULL_FACE);
        glDisable(GL_TEXTURE_GEN_S);
        glDisable(GL_TEXTURE_GEN_T);
        D3::NastavMaticiTextury(true, D3::TexturaOtoceni);
        D3::ZBegin(GL_QUADS);
        for (size_t i = 0; i < fData.size(); i += 8) {
            D3::ZNormal(fData[i + 5], fData[i + 6], fData[i + 7]);
            D3::ZTexCoord(fData[i + 3], fData[i + 4]);
            D3::ZVertex(fData[i], fData[i + 1], fData[i + 2]);
        }
        D3::ZEnd();
        glPopAttrib();
        fData.clear();
    }

private:
    // Turns plan points and heights into 3D corners, plan (x, y) at height h becoming (x, h, -y).
    // The four corners share one normal computed from the first three, so their order decides
    // which way the face looks.
    void Ctyri(const std::array<tBod, 4> &p, const std::array<double, 4> &h, const std::array<double, 4> &s,
               const std::array<double, 4> &t) {
        float v[4][3];
        for (size_t i = 0; i < 4; ++i) {
            v[i][0] = float(p[i].xx);
            v[i][1] = float(h[i]);
            v[i][2] = float(-p[i].yy);
        }
        const TVector3f n = D3::SpocitejNormalu(v[2], v[1], v[0]);
        for (size_t i = 0; i < 4; ++i)
            fData.insert(fData.end(), {v[i][0], v[i][1], v[i][2], float(s[i]), float(t[i]), n.X, n.Y, n.Z});
    }
    std::vector<float> fData;  // per corner: x, y, z, s, t, normal
};

} // namespace

void tPodezdenyPlot::Zobraz_GL(tPlatno *kde) {
    if (!kde || !(kde->Co & ((1u << zc3D) | (1u << zcStin)))) return;
    // Checked before anything is gathered, so a height that is not finite draws nothing at all.
    for (const double h : {VyskaPole, VyskaPodezdivky, VyskaSloupku, VyskaOblouku, NadTerenem})
        if (!std::isfinite(h)) return;
    const tTerenD3 *teren = D3::AktTeren(kde);
    // The lowest level of the terrain. Footings and posts go down to it, so that no gap opens
    // under them on a slope.
    const double paticka = teren ? teren->MinZ() : 0;
    auto vyska = [teren](double x, double y, double &z) {
        if (!teren) {
            z = 0;
            return true;
        }
        bool naTerenu = false;
        z = Plochy3D::VyskaZeme(teren, x, y, &naTerenu);
        // Raised by 0.01 where the point lies on the terrain; beside it the plain ground is taken
        // as it is.
        if (naTerenu) z += 0.01;
        return true;
    };
    // The run first, then each material once for all its faces: a walled garden has
    // thousands of posts and stretches, and preparing a material costs more than a face.
    struct tUsek3D {
        tUsekPodezdivky u;
        double b0, b1;  // base levels at the ends
        double p0, p1;  // the footing's bottom at the ends
    };
    struct tSloupek3D {
        std::array<tBod, 4> roh;
        double h0;  // foot height
    };
    std::vector<tUsek3D> useky;
    std::vector<tSloupek3D> sloupky;
    ZobrazUseky(
        kde, X, Y, 0,
        [&](const tUsekPodezdivky &u) {
            // The heights at the stretch's ends: level at their mean, or along the slope.
            double b0 = 0, b1 = 0, p0 = 0, p1 = 0;
            if (teren) {
                const bool ok0 = vyska(u.Osa[0].xx, u.Osa[0].yy, b0), ok1 = vyska(u.Osa[1].xx, u.Osa[1].yy, b1);
                if (Sikmo && !(ok0 && ok1)) return;
                // The footing reaches the terrain's lowest level, and the plain ground where an
                // end stands beside the terrain: a wall there must not float.
                p0 = std::min(paticka, b0);
                p1 = std::min(paticka, b1);
                // A stepped fence stands level at the mean of its ends: 2.0 and 2.6 give 2.3. The
                // footing depths above were taken before this, from the ground at each end, and so
                // still reach below the lower one.
                if (!Sikmo) b0 = b1 = ok0 && ok1 ? (b0 + b1) / 2 : ok0 ? b0 : ok1 ? b1 : paticka;
            }
            useky.push_back({u, b0, b1, p0, p1});
        },
        [&](const tSloupekPodezdivky &p) {
            // Corners 0 and 2 lie opposite each other, so their midpoint is the centre of the
            // post; its ground gives one foot height for all four sides.
            const double cx = (p.Roh[0].xx + p.Roh[2].xx) / 2, cy = (p.Roh[0].yy + p.Roh[2].yy) / 2;
            double h0 = 0;
            if (!vyska(cx, cy, h0)) h0 = teren ? paticka : 0;
            sloupky.push_back({p.Roh, h0});
        });
    // Returns before the colour mode or a material is touched.
    if (useky.empty() && sloupky.empty()) return;
    D3::NastavRezimBarev(kde, 2, false);
    auto konecMaterialu = [] {
        D3::ZapniTextury(false);
        glDisable(GL_ALPHA_TEST);
    };
    // Posts: the faces in the post material, below the base wall's top in the wall's when
    // the posts do not reach the ground in their own; then the tops.
    const bool dvaMaterialy = !SloupkyAzKZemi && VyskaPodezdivky > 0 && VyskaPodezdivky < VyskaSloupku;
    tDavkaStenPodezdivky davka;
    // Four upright faces round the post, the last one joining corner 3 back to corner 0.
    auto boky = [&](const tSloupek3D &p, double od, double po) {
        for (int i = 0; i < 4; ++i) davka.Svisla(p.roh[size_t(i)], p.roh[size_t((i + 1) % 4)], od, od, po, po, 1);
    };
    if (!sloupky.empty()) {
        MaterialSloupku.mglPriprav(kde);
        // With two materials this pass covers only the part above the base wall. A foot at 5, a
        // base of 0.5 and a post of 2 give faces from 5.5 to 7 here, and the wall's material fills
        // the rest below 5.5. With one material the faces start at the footing.
        for (const tSloupek3D &p : sloupky)
            boky(p, dvaMaterialy ? p.h0 + VyskaPodezdivky : teren ? std::min(paticka, p.h0) : p.h0, p.h0 + VyskaSloupku);
        davka.Vykresli(kde);
        konecMaterialu();
        if (dvaMaterialy) {
            MaterialZdi.mglPriprav(kde);
            // Ends exactly where the upper part begins, so the two materials neither overlap nor
            // leave a gap.
            for (const tSloupek3D &p : sloupky) boky(p, teren ? std::min(paticka, p.h0) : p.h0, p.h0 + VyskaPodezdivky);
            davka.Vykresli(kde);
            konecMaterialu();
        }
        VrsekSloupku.mglPriprav(kde);
        for (const tSloupek3D &p : sloupky) {
            const double v = p.h0 + VyskaSloupku, vrsek[4] = {v, v, v, v};
            davka.Vodorovna(p.roh, vrsek, 1);
        }
        davka.Vykresli(kde);
        konecMaterialu();
    }
    // Base walls: the tops, then the four faces.
    if (SirkaPodezdivky > 0 && VyskaPodezdivky > 0 && !useky.empty()) {
        VrsekZdi.mglPriprav(kde);
        for (const tUsek3D &s : useky) {
            // The heights follow the order of the corners: 0 and 3 lie at the start of the
            // stretch, 1 and 2 at its end.
            const double v0 = s.b0 + VyskaPodezdivky, v1 = s.b1 + VyskaPodezdivky, vrsek[4] = {v0, v1, v1, v0};
            davka.Vodorovna(s.u.Roh, vrsek, 1);
        }
        davka.Vykresli(kde);
        konecMaterialu();
        MaterialZdi.mglPriprav(kde);
        for (const tUsek3D &s : useky) {
            const auto &r = s.u.Roh;
            const double v0 = s.b0 + VyskaPodezdivky, v1 = s.b1 + VyskaPodezdivky;
            // On a terrain the faces go down to the footing, without one to the base level.
            const double d0 = teren ? s.p0 : s.b0, d1 = teren ? s.p1 : s.b1;
            davka.Svisla(r[0], r[1], d0, d1, v0, v1, 1);
            // This side is walked from the end back to the start, so the foot and top heights are
            // swapped against the line above. The two faces after it close the start and the end.
            davka.Svisla(r[2], r[3], d1, d0, v1, v0, 1);
            davka.Svisla(r[3], r[0], d0, d0, v0, v0, 1);
            davka.Svisla(r[1], r[2], d1, d1, v1, v1, 1);
        }
        davka.Vykresli(kde);
        konecMaterialu();
    }
    // Fields on the axis, their top straight or a circular arch, as upright strips that are
    // each convex whatever the arch.
    if (!(VyskaPole > 0) || useky.empty()) return;
    // Types 1, 0 and 3 have a built-in texture; the others give -1 and are drawn in the plain
    // colour.
    const int textura = TypPole == 1 ? 0 : TypPole == 0 ? 1 : TypPole == 3 ? 2 : -1;
    if (textura >= 0) {
        D3::PripravVestavenouTexturu(kde, textura, 1);
        D3::ZapniTextury(true);
    }
    if (!kde->Dratene3D_obrysy) D3::NastavBarvuBgra(kde, Barva::PaletaBgra[BarvaPole]);
    const double r = VyskaOblouku;
    for (const tUsek3D &su : useky) {
        const tBod &A = su.u.Osa[0], &B = su.u.Osa[1];
        const double w = std::hypot(B.xx - A.xx, B.yy - A.yy);
        // The field starts 0.02 above the base wall's top and follows its slope.
        const double z0 = su.b0 + VyskaPodezdivky + 0.02, z1 = su.b1 + VyskaPodezdivky + 0.02;
        const bool oblouk = r != 0 && w > 0;
        // The radius of the circle through both ends of the field that rises by r in the middle: a
        // width of 2 and a rise of 0.5 give 1.25.
        const double R = oblouk ? std::fabs((w * w / 4 + r * r) / (2 * r)) : 0;
        const int k = oblouk ? PocetDiluOblouku(w) : 1;
        auto horni = [&](double t) {
            if (!oblouk) return 0.0;
            // The offset of the top edge at t, measured from the middle of the field. For a width
            // of 2 and a rise of 0.5 it is 1.25 - 0.75 = 0.5 in the middle and 0.75 - 0.75 = 0 at
            // the ends. A negative VyskaOblouku turns the arch downwards. The max keeps rounding
            // from putting a negative number under the root.
            const double s = (t - 0.5) * w;
            const double v = std::sqrt(std::max(0.0, R * R - s * s)) - (R - std::fabs(r));
            return r > 0 ? v : -v;
        };
        for (int i = 0; i < k; ++i) {
            // The end of one strip is computed just as the start of the next, so neighbours share
            // an edge exactly.
            const double t0 = double(i) / k, t1 = double(i + 1) / k;
            const tBod P0{A.xx + (B.xx - A.xx) * t0, A.yy + (B.yy - A.yy) * t0};
            const tBod P1{A.xx + (B.xx - A.xx) * t1, A.yy + (B.yy - A.yy) * t1};
            const double p0 = z0 + (z1 - z0) * t0, p1 = z0 + (z1 - z0) * t1;
            davka.Svisla(P0, P1, p0, p1, p0 + VyskaPole + horni(t0), p1 + VyskaPole + horni(t1), 12);
        }
    }
    // All fields share one texture and colour, so they go out in a single batch.
    davka.Vykresli(kde);
    konecMaterialu();
}
