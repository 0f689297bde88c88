/*
 * Draws, measures and stores garden furniture and playground elements that stand at a single
 * point, in plan and in 3D. Plan drawing works at a position and extra angle given by the caller,
 * while the 3D methods use the element's own X and Y and turn plan y into OpenGL's -z, with height
 * along y. Those 3D methods leave at once unless the canvas is in a 3D mode and the sizes are
 * finite, then keep the ground height in Tr and draw under a matrix that is restored on exit. Put,
 * Get and the import read and write fields in a fixed order, with version tests for fields added
 * later. Box methods must cover what the plan drawing reaches, so sizes and boxes have to change
 * together.
 */
#include "elements/landscape/ZahradniPrvky.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>

#include "canvas/gl/PrijemcePloch.h"
#include "canvas/PlatnoDat.h"
#include "canvas/UniCanvas.h"
#include "canvas/textury/VlastniTextury.h"
#include "canvas/gl/D3.h"
#include "core/Barva.h"
#include "core/ConfigDat.h"
#include "core/Stream.h"
#include "core/UNIZpravy.h"
#include "core/Verze.h"
#include "elements/landscape/Plochy3D.h"
#include "project/KodyPrvku.h"

namespace ZahradniPrvky {
bool VyskaVBode(const tPlatno *kde, double x, double y, double &z) {
    // Beside the terrain an element stands on the plain ground.
    bool naTerenu = false;
    z = Plochy3D::VyskaZeme(D3::AktTeren(kde), x, y, &naTerenu);
    // On the terrain the element is lifted by 0.01, so that its lowest faces do not coincide with
    // the ground surface. On plain ground nothing is added.
    if (naTerenu) z += 0.01;
    return true;
}

// Does the same for an element's own cache: the height stays in tr.Vyska, where the 3D drawings
// read it afterwards. Both versions return true in every case.
bool VyskaVBode(const tPlatno *kde, double x, double y, tTrCache &tr) {
    bool naTerenu = false;
    tr.Vyska = Plochy3D::VyskaZeme(D3::AktTeren(kde), x, y, &naTerenu, &tr.Trojuhelnik);
    if (naTerenu) tr.Vyska += 0.01;
    return true;
}

TAlphaColor PaletaNaBgra(uint8_t index) {
    // The three top indices of old files stand for no colour and two special colours.
    switch (index) {
    case 255: return 0;
    case 254: return 1;
    case 253: return 2;
    default: return Barva::PaletaBgra[index];
    }
}
} // namespace ZahradniPrvky

namespace {
using ZahradniPrvky::VyskaVBode;

// True when either of the two bits is set in Co. A null canvas gives false, so the 3D methods can
// use this as their first test, before they touch kde.
bool Is3D(const tPlatno *kde) { return kde && (kde->Co & ((1u << zc3D) | (1u << zcStin))); }

// Keeps the OpenGL matrix balanced on every way out of a drawing.
class tMaticeGL {
public:
    tMaticeGL() { glPushMatrix(); }
    ~tMaticeGL() { glPopMatrix(); }
    tMaticeGL(const tMaticeGL &) = delete;
    tMaticeGL &operator=(const tMaticeGL &) = delete;
};

void BarvaGL(const tPlatno *kde, uint8_t index) {
    // With Dratene3D_obrysy on, the colour is left alone, and the pieces keep whatever colour is
    // current.
    if (!kde->Dratene3D_obrysy) D3::NastavBarvuBgra(kde, Barva::PaletaBgra[index]);
}

// One NaN or infinite size is enough for false. The 3D methods test their sizes here before any
// matrix is pushed or any point reaches OpenGL.
bool Konecne(std::initializer_list<double> h) {
    for (double v : h)
        if (!std::isfinite(v)) return false;
    return true;
}

// A length of an old two-letter file: an Int16 in the file's units.
double StaraDelka(TStream &s, const tImportInfo &info) { return info.Delka(ReadValueStrict<int16_t>(s)); }
// An angle of an old file: Int16 degrees turning the other way.
double StaryUhel(TStream &s) { return -ReadValueStrict<int16_t>(s) * M_PI / 180; }

// A line in the element's own frame, turned by u about (ax, ay).
void CaraOtocena(tUniCanvas &c, double ax, double ay, double u, double x1, double y1, double x2, double y2) {
    // A positive u turns counterclockwise in the plan: with u at 90 degrees the own point (1, 0)
    // lands at (ax, ay + 1).
    const double cs = std::cos(u), sn = std::sin(u);
    c.Line(ax + x1 * cs - y1 * sn, ay + x1 * sn + y1 * cs, ax + x2 * cs - y2 * sn, ay + x2 * sn + y2 * cs);
}
} // namespace

// --- shared ---------------------------------------------------------------------------------

void tBodovyZahradniPrvek::VysrafujObrys(tPlatno *kde, const tSrafovaniVPudoryseObj &srafy,
                                         const std::vector<tBod> &obrys) {
    const auto &cfg = ConfigDat::Config();
    // Nothing is hatched for type 0, on a canvas that forbids hatching, or for a selected element
    // when the settings hide it there.
    if (srafy.Typ == 0 || kde->PovoleneSrafovani < 0 || (Sel && !cfg.SrafyVybranychPrvkuZobrazit())) return;
    tUniCanvas &c = *kde->UniCanvas;
    // The opacity is remembered because the caller goes on to draw the outline on the same canvas.
    // Both ways out, normal and by exception, restore it and clear the brush, so a shape drawn
    // next is not filled by the hatch.
    const float kryti = c.Opacity();
    if (Sel) c.OpacityMultiply(cfg.SrafyVybranychPrvkuKryti());
    try {
        srafy.VysrafujZadanouOblast(kde, int(obrys.size()), obrys.data(), this, 0);
    } catch (...) {
        c.SetOpacity(kryti);
        c.Brush.SetStyle(bsClear);
        throw;
    }
    c.SetOpacity(kryti);
    c.Brush.SetStyle(bsClear);
}

std::vector<tBod> tBodovyZahradniPrvek::Obdelnik(double ax, double ay, double u, double x1, double y1, double x2,
                                                 double y2) {
    const double cs = std::cos(u), sn = std::sin(u);
    std::vector<tBod> b;
    // The first corner comes again at the end, so the five points can go straight to PolyLine as a
    // closed shape. The first four are the distinct corners, which the climbing frame relies on.
    for (const auto &p : {tBod{x1, y1}, tBod{x1, y2}, tBod{x2, y2}, tBod{x2, y1}, tBod{x1, y1}})
        b.push_back({ax + p.xx * cs - p.yy * sn, ay + p.xx * sn + p.yy * cs});
    return b;
}

// --- litter bin -----------------------------------------------------------------------------

tKos::tKos(tProjekt *projekt) : tBodovyZahradniPrvek(projekt) {
    // These defaults also matter when reading: Get leaves the full hatching set here in place for
    // files that have none stored.
    Material.SetBarva(7, 0, 0);
    Srafovani.NastavPlneSrafovani();
}

void tKos::Put(TStream &s) const {
    tPrvekPudorysu::Put(s);
    WriteValues(s, Vyska, Sirka, Delka, uint8_t(Kulaty));
    Material.Put(s);
    Srafovani.Put(s);
}

void tKos::Get(TStream &s) {
    tPrvekPudorysu::Get(s);
    const int32_t v = ReadVersion();
    ReadValuesStrict(s, Vyska, Sirka, Delka);
    Kulaty = ReadValueStrict<uint8_t>(s) != 0;
    // Up to version 3632 the material was a single palette byte. Either branch must consume
    // exactly its own form, because the hatching follows directly in newer files.
    if (v > 3632) Material.Get(s);
    else Material.SetBarva(ReadValueStrict<uint8_t>(s), 0, 0);
    if (v > 6081) Srafovani.Get(s);
}

void tKos::Assign(const tObjektHT *zdroj) {
    // The type is checked before the base class copies anything, so a source of another type
    // leaves this element entirely unchanged. The Assign methods of the other elements here follow
    // the same pattern.
    const auto *z = dynamic_cast<const tKos *>(zdroj);
    if (!z || z == this) return;
    tPrvekPudorysu::Assign(zdroj);
    Vyska = z->Vyska;
    Sirka = z->Sirka;
    Delka = z->Delka;
    Kulaty = z->Kulaty;
    Material.Assign(&z->Material);
    Srafovani.Assign(&z->Srafovani);
}

void tKos::Zobraz(tPlatno *kde, double ax, double ay, double au) {
    if (!kde || !kde->UniCanvas) return;
    tUniCanvas &c = *kde->UniCanvas;
    UniBarvaBgra(kde, 13, nullptr, 0);
    c.Brush.SetStyle(bsClear);
    // The radius for the visibility test is a fifth larger than the real one: a round bin 0.5 wide
    // tests with 0.3 instead of 0.25. The square bin uses its diagonal, which covers it at any
    // angle.
    const double r = Kulaty ? 0.6 * Sirka : 0.6 * std::hypot(Sirka, Delka);
    if (kde->ObdelnikMinMaxJeMimoLimity(ax - r, ay - r, ax + r, ay + r)) return;
    const double u = Uhel + au;
    if (Kulaty) {
        const double R = Sirka / 2;
        if (Srafovani.Typ != 0) {
            // The canvas decides how many segments the circle needs. One more point than segments
            // closes the ring, since the last one falls on the first again.
            const int n = kde->DejPocetPotrebnychSegmentuKruznice(R);
            std::vector<tBod> kruh(size_t(n) + 1);
            for (int i = 0; i <= n; ++i)
                kruh[size_t(i)] = {ax + R * std::cos(2 * M_PI * i / n), ay + R * std::sin(2 * M_PI * i / n)};
            VysrafujObrys(kde, Srafovani, kruh);
        }
        c.Ellipse(ax - R, ay - R, ax + R, ay + R);
    } else {
        const std::vector<tBod> o = Obdelnik(ax, ay, u, -Sirka / 2, -Delka / 2, Sirka / 2, Delka / 2);
        VysrafujObrys(kde, Srafovani, o);
        c.PolyLine(o.data(), int(o.size()));
    }
    if (Sel) tPrvekPudorysu::Zobraz(kde, ax, ay, au);
}

void tKos::ZmenVelikost(double faktor, bool iPosunout) {
    tObjektHT::ZmenVelikost(faktor, iPosunout);
    // Scaling changes the plan sizes only; Vyska stays as it was. A round bin ignores Delka, but
    // it is scaled too, so switching the shape later keeps the proportions.
    Sirka *= faktor;
    Delka *= faktor;
}

uint16_t tKos::WhoAmI(tWhoAmi *kdo, const tProjekt *) const {
    // A caller that wants just the code passes null and gets the return value alone. KKat is the
    // same number that Zobraz gives to UniBarvaBgra, and the two have to stay equal in each
    // element here.
    if (kdo) {
        kdo->Kat = 8;
        kdo->KKat = 13;
        kdo->Info1 = Kulaty ? UNI::FormatCisla(QStringLiteral("Výška %f, průměr %f"), {Vyska, Sirka})
                            : UNI::FormatCisla(QStringLiteral("Výška %f, šířka %f, délka %f"), {Vyska, Sirka, Delka});
    }
    return kpKos;
}

void tKos::PripravObalku() {
    tObjektHT::PripravObalku();
    if (Kulaty) Obalka.ZvetsiOKruh(X, Y, Sirka / 2);
    else {
        tObalka o;
        // A round bin needs only its circle, but a square one has to be turned by Uhel first, so
        // its envelope is built separately and then merged.
        o.NastavObdelnikovouOtocenou_Stred(X, Y, Uhel, Sirka, Delka);
        Obalka.ZvetsiOObalku(o);
    }
}

void tKos::DejExterniTextury(tExterniTextury *pouzite) {
    tPrvekPudorysu::DejExterniTextury(pouzite);
    if (pouzite) Material.PridejPouzitouExtTexturu(*pouzite);
}

void tKos::Zobraz_GL(tPlatno *kde) {
    if (!Is3D(kde) || !Konecne({Vyska, Sirka, Delka, NadTerenem})) return;
    if (!VyskaVBode(kde, X, Y, Tr)) return;
    D3::NastavRezimBarev(kde, 2, false);
    tMaticeGL matice;
    Material.mglPriprav(kde);
    if (Kulaty) {
        // The round bin is raised to the ground by the matrix. The other branch leaves the terrain
        // height out of the matrix and puts it into the top height h instead; doing both would
        // count it twice.
        glTranslated(X, Tr.Vyska + NadTerenem, -Y);
        glPushAttrib(GL_POLYGON_BIT);
        // With culling off, the inner side of the bin's wall is drawn as well. The attribute push
        // before it and the pop after the cylinder give the next element its former state back.
        glDisable(GL_CULL_FACE);
        D3::VykresliValec(kde, true, Material.JeTextura(), Sirka / 2, Sirka / 2, Vyska, 20, 1);
        glPopAttrib();
    } else {
        glTranslated(X, NadTerenem, -Y);
        const double a = Sirka / 2, b = Delka / 2, h = Tr.Vyska + Vyska;
        D3::VykresliKvadr(kde, false, -a, -b, -a, b, a, b, a, -b, 0, h, h, Uhel, -1, -1, -1, 60, true, 0, true);
    }
    D3::ZapniTextury(false);
}

void tKos::ImportZeStareVerze_Get(TStream &s, tImportInfo &info) {
    tPrvekPudorysu::ImportZeStareVerze_Get(s, info);
    // Files with a version below 155 hold just the base part for a bin, so the sizes, shape and
    // colour keep their defaults and nothing more is read.
    if (info.OpeningVer < 155) return;
    Uhel = StaryUhel(s);
    Sirka = StaraDelka(s, info);
    Delka = StaraDelka(s, info);
    Vyska = StaraDelka(s, info);
    Kulaty = ReadValueStrict<uint8_t>(s) != 0;
    // In these files the material is one palette index, set as a plain colour.
    Material.SetBarva(ReadValueStrict<uint8_t>(s), 0, 0);
}

// --- lamp -----------------------------------------------------------------------------------

void tLampa::Put(TStream &s) const {
    tPrvekPudorysu::Put(s);
    // Typ goes first, then the two sizes and the foot's flag as a byte. Get has no version test,
    // so this order holds for every version it reads.
    WriteValues(s, Typ, Vyska, Prumer, uint8_t(Spodek));
}

void tLampa::Get(TStream &s) {
    tPrvekPudorysu::Get(s);
    Typ = ReadValueStrict<uint8_t>(s);
    ReadValuesStrict(s, Vyska, Prumer);
    Spodek = ReadValueStrict<uint8_t>(s) != 0;
}

void tLampa::Assign(const tObjektHT *zdroj) {
    const auto *z = dynamic_cast<const tLampa *>(zdroj);
    if (!z || z == this) return;
    tPrvekPudorysu::Assign(zdroj);
    Typ = z->Typ;
    Vyska = z->Vyska;
    Prumer = z->Prumer;
    Spodek = z->Spodek;
}

void tLampa::Zobraz(tPlatno *kde, double ax, double ay, double au) {
    if (!kde || !kde->UniCanvas) return;
    const double r = 0.6 * Prumer;
    if (kde->ObdelnikMinMaxJeMimoLimity(ax - r, ay - r, ax + r, ay + r)) return;
    tUniCanvas &c = *kde->UniCanvas;
    UniBarvaBgra(kde, 14, nullptr, 0);
    c.Brush.SetStyle(bsSolid);
    // The filled disc of half the diameter comes first and the empty ring around it second. The
    // brush is cleared in between, or the ring would paint over the disc.
    const double r4 = Prumer / 4, r2 = Prumer / 2;
    c.Ellipse(ax - r4, ay - r4, ax + r4, ay + r4);
    c.Brush.SetStyle(bsClear);
    c.Ellipse(ax - r2, ay - r2, ax + r2, ay + r2);
    if (Sel) tPrvekPudorysu::Zobraz(kde, ax, ay, au);
}

void tLampa::ZmenVelikost(double faktor, bool iPosunout) {
    tObjektHT::ZmenVelikost(faktor, iPosunout);
    // Only the diameter follows the scaling, and the height stays. In 3D the thickness of the pole
    // and the size of the head are derived from Prumer, so they grow with it, apart from their
    // lower limits.
    Prumer *= faktor;
}

uint16_t tLampa::WhoAmI(tWhoAmi *kdo, const tProjekt *) const {
    if (kdo) {
        kdo->Kat = 8;
        kdo->KKat = 14;
        kdo->Info1 = UNI::FormatCisla(QStringLiteral("Výška %f, průměr %f"), {Vyska, Prumer});
    }
    return kpLampa;
}

void tLampa::PripravObalku() {
    tObjektHT::PripravObalku();
    Obalka.ZvetsiOKruh(X, Y, Prumer / 2);
}

// Builds the lamp from the ground up as a list of pieces: an optional foot, the pole and the head.
// NadZemi is each piece's start above the ground, so the pieces must be laid end to end here.
tKuzele3D tLampa::Kuzele() const {
    tKuzele3D k;
    double paty = 0;
    // The foot appears from a height of 2.0 and takes a quarter of it, at most 1.0. At a height of
    // 3 it is 0.75 high and the pole covers the remaining 2.25.
    if (Vyska >= 2.0 && Spodek) {
        tKuzel3D f;
        f.Vyska = paty = std::min(1.0, Vyska / 4);
        f.rDolni = std::max(0.08, Prumer * 2 / 7);
        f.rHorni = 0.6 * f.rDolni;
        f.Barva = 4;
        k.push_back(f);
    }
    tKuzel3D tyc;
    tyc.NadZemi = paty;
    tyc.Vyska = Vyska - paty;
    // The pole's radius is a twentieth of the diameter but at least 0.01, so that a very small
    // lamp still shows one. A diameter of 0.5 gives 0.025.
    tyc.rDolni = tyc.rHorni = std::max(0.01, Prumer / 20);
    tyc.Barva = 7;
    k.push_back(tyc);
    tKuzel3D hlava;
    // The head begins where the pole ends, so the whole lamp is taller than Vyska by the height of
    // its head.
    hlava.NadZemi = Vyska;
    hlava.rDolni = Prumer / 2;
    if (Typ == 1) {
        hlava.rHorni = -1;
        // For type 1 the head is as tall as its diameter; for the others it is a third of it and
        // at least 0.1. A diameter of 0.45 gives 0.45 and 0.15.
        hlava.Vyska = Prumer;
        hlava.Barva = 15;
    } else {
        hlava.rHorni = Prumer / 2;
        hlava.Vyska = std::max(0.1, Prumer / 3);
        hlava.Barva = 6;
    }
    k.push_back(hlava);
    return k;
}

void tLampa::Zobraz_GL(tPlatno *kde) {
    if (!Is3D(kde) || !Konecne({Vyska, Prumer, NadTerenem})) return;
    if (!VyskaVBode(kde, X, Y, Tr)) return;
    D3::NastavRezimBarev(kde, 2, false);
    tMaticeGL matice;
    glTranslated(X, Tr.Vyska + NadTerenem, -Y);
    D3::VykresliValce(kde, Kuzele(), false);
}

void tLampa::ImportZeStareVerze_Get(TStream &s, tImportInfo &info) {
    tPrvekPudorysu::ImportZeStareVerze_Get(s, info);
    Typ = ReadValueStrict<uint8_t>(s);
    // The old type numbers move down by one, with 0 kept: 0 and 1 both become 0, and 2 becomes 1,
    // the type Kuzele treats apart.
    if (Typ != 0) --Typ;
    Vyska = StaraDelka(s, info);
    Prumer = StaraDelka(s, info);
    Spodek = ReadValueStrict<uint8_t>(s) != 0;
}

// --- bench ----------------------------------------------------------------------------------

tLavicka::tLavicka(tProjekt *projekt) : tBodovyZahradniPrvek(projekt) {
    MaterialSedatko.SetBarva(4, 0, 0);
    MaterialNozicky.SetBarva(8, 0, 0);
}

void tLavicka::Put(TStream &s) const {
    tPrvekPudorysu::Put(s);
    WriteValues(s, Sirka, Delka, Vyska, uint8_t(Operatko));
    Srafovani.Put(s);
    MaterialSedatko.Put(s);
    MaterialNozicky.Put(s);
    WriteValues(s, OdsazeniNozicekSirka, OdsazeniNozicekDelka, NozickySirka, NozickyDelka, OperatkoTloustka,
                SedatkoTloustka, OperatkoSpodek, OperatkoVrsek);
}

void tLavicka::Get(TStream &s) {
    tPrvekPudorysu::Get(s);
    const int32_t v = ReadVersion();
    ReadValuesStrict(s, Sirka, Delka, Vyska);
    Operatko = ReadValueStrict<uint8_t>(s) != 0;
    // The hatching lies between the backrest flag and the materials, although its version test is
    // the newest one. The tests follow the order of the bytes in the file, not the order in which
    // the fields were added.
    if (v > 6082) Srafovani.Get(s);
    if (v >= 3632) {
        MaterialSedatko.Get(s);
        MaterialNozicky.Get(s);
    } else {
        MaterialSedatko.SetBarva(ReadValueStrict<uint8_t>(s), 0, 0);
        // Old files hold one colour, for the seat alone. The legs are set outright, so a material
        // left from before the reading does not survive.
        MaterialNozicky.SetBarva(8, 0, 0);
    }
    // Files up to version 3640 do not hold these eight sizes, and the element keeps the ones it
    // has.
    if (v > 3640)
        ReadValuesStrict(s, OdsazeniNozicekSirka, OdsazeniNozicekDelka, NozickySirka, NozickyDelka, OperatkoTloustka,
                         SedatkoTloustka, OperatkoSpodek, OperatkoVrsek);
}

void tLavicka::Assign(const tObjektHT *zdroj) {
    const auto *z = dynamic_cast<const tLavicka *>(zdroj);
    if (!z || z == this) return;
    tPrvekPudorysu::Assign(zdroj);
    Sirka = z->Sirka;
    Delka = z->Delka;
    Vyska = z->Vyska;
    MaterialSedatko.Assign(&z->MaterialSedatko);
    MaterialNozicky.Assign(&z->MaterialNozicky);
    Operatko = z->Operatko;
    Srafovani.Assign(&z->Srafovani);
    OdsazeniNozicekSirka = z->OdsazeniNozicekSirka;
    OdsazeniNozicekDelka = z->OdsazeniNozicekDelka;
    NozickySirka = z->NozickySirka;
    NozickyDelka = z->NozickyDelka;
    OperatkoTloustka = z->OperatkoTloustka;
    SedatkoTloustka = z->SedatkoTloustka;
    OperatkoSpodek = z->OperatkoSpodek;
    OperatkoVrsek = z->OperatkoVrsek;
}

void tLavicka::Zobraz(tPlatno *kde, double ax, double ay, double au) {
    if (!kde || !kde->UniCanvas) return;
    tUniCanvas &c = *kde->UniCanvas;
    c.Brush.SetStyle(bsClear);
    UniBarvaBgra(kde, 15, nullptr, 0);
    const double u = Uhel + au;
    // The bench lies with its length along its own x axis and its width along y. The bin has them
    // the other way round, so the half sides cannot be copied between the two.
    const std::vector<tBod> o = Obdelnik(ax, ay, u, -Delka / 2, -Sirka / 2, Delka / 2, Sirka / 2);
    VysrafujObrys(kde, Srafovani, o);
    c.PolyLine(o.data(), int(o.size()));
    // The line of the backrest runs near the edge on the negative y side. With a width of 0.6 that
    // edge is at -0.3 and the line at -0.225. Kvadry puts the back on the same side.
    if (Operatko) CaraOtocena(c, ax, ay, u, -Delka / 2, -0.375 * Sirka, Delka / 2, -0.375 * Sirka);
    if (Sel) tPrvekPudorysu::Zobraz(kde, ax, ay, au);
}

void tLavicka::ZmenVelikost(double faktor, bool iPosunout) {
    tObjektHT::ZmenVelikost(faktor, iPosunout);
    Sirka *= faktor;
    Delka *= faktor;
}

uint16_t tLavicka::WhoAmI(tWhoAmi *kdo, const tProjekt *) const {
    if (kdo) {
        kdo->Kat = 8;
        kdo->KKat = 15;
        kdo->Info1 = UNI::FormatCisla(QStringLiteral("Délka %f, šířka %f, výška %f"), {Delka, Sirka, Vyska});
    }
    return kpLavicka;
}

void tLavicka::PripravObalku() {
    tObjektHT::PripravObalku();
    // A circle through the corners covers the seat at any angle, so Uhel is not needed here.
    Obalka.ZvetsiOKruh(X, Y, std::hypot(Sirka, Delka) / 2);
}

void tLavicka::DejExterniTextury(tExterniTextury *pouzite) {
    tPrvekPudorysu::DejExterniTextury(pouzite);
    if (!pouzite) return;
    MaterialSedatko.PridejPouzitouExtTexturu(*pouzite);
    MaterialNozicky.PridejPouzitouExtTexturu(*pouzite);
}

// Cuts the bench into boxes in its own frame, with heights counted from the given ground height
// for the seat and back. The seat and back come before the legs in the list, and Zobraz_GL needs
// that order to change material just once.
std::vector<tLavicka::tKvadr> tLavicka::Kvadry(double teren) const {
    std::vector<tKvadr> k;
    const double L = Delka / 2, W = Sirka / 2, T = teren + Vyska;
    // Limits a size to between 0 and hi. The inner max keeps the upper bound from going below 0,
    // because std::clamp requires the lower bound not to exceed the upper one.
    const auto mez = [](double v, double hi) { return std::clamp(v, 0.0, std::max(0.0, hi)); };
    // A leg may take at most half the bench each way, and its inset at most what the leg leaves
    // over. With W = 0.3 and a leg 0.05 wide the inset ends at 0.25, so opposite legs cannot
    // overlap.
    const double a = mez(NozickySirka, W), b = mez(NozickyDelka, L);
    const double s = mez(OdsazeniNozicekSirka, W - a), e = mez(OdsazeniNozicekDelka, L - b);
    const double t = mez(SedatkoTloustka, Vyska);
    // The edges of the back are measured from the top of the seat. The upper edge is never taken
    // below the lower one, and a back of no height is then left out by the test below.
    const double g = std::max(0.0, OperatkoSpodek), h = std::max(g, OperatkoVrsek);
    if (t > 0) k.push_back({-L, -W, L, W, T - t, T, 63, false});
    if (Operatko && OperatkoTloustka > 0 && h > g) k.push_back({-L, -W, L, -W + OperatkoTloustka, T + g, T + h, 63, false});
    if (a > 0 && b > 0) {
        // The two positions mirror each other: with L = 1, inset 0.1 and leg 0.05 they begin at
        // -0.9 and 0.85, so the second one ends at 0.9.
        for (const double x : {-L + e, L - e - b}) {
            k.push_back({x, W - s - a, x + b, W - s, 0, T - t, 60, true});
            // With a backrest the rear legs stand behind the seat and run up to the top of the
            // back to carry it. Without one they mirror the front legs and end under the seat. The
            // bottom height of 0 is replaced in Zobraz_GL.
            if (Operatko) k.push_back({x, -W - a, x + b, -W, 0, T + h, 61, true});
            else k.push_back({x, -W + s, x + b, -W + s + a, 0, T - t, 61, true});
        }
    }
    return k;
}

void tLavicka::Zobraz_GL(tPlatno *kde) {
    if (!Is3D(kde)) return;
    if (!Konecne({Sirka, Delka, Vyska, NadTerenem, OdsazeniNozicekSirka, OdsazeniNozicekDelka, NozickySirka,
                  NozickyDelka, OperatkoTloustka, SedatkoTloustka, OperatkoSpodek, OperatkoVrsek}))
        return;
    if (!VyskaVBode(kde, X, Y, Tr)) return;
    D3::NastavRezimBarev(kde, 2, false);
    tMaticeGL matice;
    // The terrain height is not part of this matrix, because Kvadry already has it in the heights
    // of its boxes. Only the raise above the ground is added.
    glTranslated(X, NadTerenem, -Y);
    const std::vector<tKvadr> kvadry = Kvadry(Tr.Vyska);
    const tTerenD3 *teren = D3::AktTeren(kde);
    // Legs stand on the ground under the bench when it is raised, else reach into the terrain.
    const bool zakladna = NadTerenem != 0 || !teren;
    bool nozicky = false;
    MaterialSedatko.mglPriprav(kde);
    for (const tKvadr &q : kvadry) {
        // Switches to the legs' material at the first leg. The texture of the seat has to be
        // turned off first, or it would carry over to legs of a plain colour.
        if (q.nozicka && !nozicky) {
            D3::ZapniTextury(false);
            MaterialNozicky.mglPriprav(kde);
            nozicky = true;
        }
        D3::VykresliKvadr(kde, q.nozicka ? zakladna : true, q.x1, q.y1, q.x1, q.y2, q.x2, q.y2, q.x2, q.y1,
                          q.nozicka ? Tr.Vyska : q.dole, q.nahore, q.nahore, Uhel, -1, -1, -1, q.steny, true, 0,
                          false);
    }
    D3::ZapniTextury(false);
}

void tLavicka::ImportZeStareVerze_Get(TStream &s, tImportInfo &info) {
    tPrvekPudorysu::ImportZeStareVerze_Get(s, info);
    Uhel = StaryUhel(s);
    // Old files store half the length and half the width, hence the doubling. The height was added
    // with version 130; before that the default remains.
    Delka = 2 * StaraDelka(s, info);
    Sirka = 2 * StaraDelka(s, info);
    Operatko = ReadValueStrict<uint8_t>(s) != 0;
    MaterialSedatko.SetBarva(ReadValueStrict<uint8_t>(s), 0, 0);
    if (info.OpeningVer >= 130) Vyska = StaraDelka(s, info);
}

// --- carousel -------------------------------------------------------------------------------

int tKolotoc::Stran() const { return PocetStran > 2 ? std::min<int>(PocetStran, 100) : 0; }

void tKolotoc::Put(TStream &s) const {
    tPrvekPudorysu::Put(s);
    // Four values in a fixed order with no version test in Get, so another field can only be added
    // together with one.
    WriteValues(s, Prumer, vyska, barva, PocetStran);
}

void tKolotoc::Get(TStream &s) {
    tPrvekPudorysu::Get(s);
    ReadValuesStrict(s, Prumer, vyska, barva, PocetStran);
}

void tKolotoc::Assign(const tObjektHT *zdroj) {
    const auto *z = dynamic_cast<const tKolotoc *>(zdroj);
    if (!z || z == this) return;
    tPrvekPudorysu::Assign(zdroj);
    Prumer = z->Prumer;
    vyska = z->vyska;
    barva = z->barva;
    PocetStran = z->PocetStran;
}

void tKolotoc::Zobraz(tPlatno *kde, double ax, double ay, double au) {
    if (!kde || !kde->UniCanvas) return;
    const double r = 0.6 * Prumer;
    if (kde->ObdelnikMinMaxJeMimoLimity(ax - r, ay - r, ax + r, ay + r)) return;
    tUniCanvas &c = *kde->UniCanvas;
    UniBarvaBgra(kde, 23, nullptr, 0);
    c.Brush.SetStyle(bsSolid);
    // The disc of the centre post has a radius of a fortieth of the diameter, the same as the post
    // in Zobraz_GL.
    const double t = Prumer / 40;
    c.Ellipse(ax - t, ay - t, ax + t, ay + t);
    c.Brush.SetStyle(bsClear);
    // Stran gives 0 for fewer than three sides, which stands for a round platform, and otherwise
    // at most 100. A round one gets 6 spokes, one with sides a spoke to each corner.
    const int n = Stran();
    // The platform is the band between these two radii. For a diameter of 2 it reaches from 0.82
    // to 1.0, and Zobraz_GL uses the same two factors.
    const double R = Prumer / 2, Ri = 0.41 * Prumer;
    const int paprsku = n ? n : 6;
    if (n) {
        for (const double rr : {R, Ri}) {
            std::vector<tBod> b(size_t(n) + 1);
            for (int k = 0; k <= n; ++k) {
                const double a = 2 * M_PI * k / n;
                // With the sine in x and the cosine in y, the first corner points to +y and the
                // rest follow clockwise. With four sides the second corner is at (ax + rr, ay).
                b[size_t(k)] = {ax + rr * std::sin(a), ay + rr * std::cos(a)};
            }
            c.PolyLine(b.data(), int(b.size()));
        }
    } else {
        c.Ellipse(ax - R, ay - R, ax + R, ay + R);
        c.Ellipse(ax - Ri, ay - Ri, ax + Ri, ay + Ri);
    }
    for (int k = 0; k < paprsku; ++k) {
        const double a = 2 * M_PI * k / paprsku;
        c.Line(ax, ay, ax + Ri * std::sin(a), ay + Ri * std::cos(a));
    }
    if (Sel) tPrvekPudorysu::Zobraz(kde, ax, ay, au);
}

void tKolotoc::ZmenVelikost(double faktor, bool iPosunout) {
    tObjektHT::ZmenVelikost(faktor, iPosunout);
    Prumer *= faktor;
}

uint16_t tKolotoc::WhoAmI(tWhoAmi *kdo, const tProjekt *) const {
    if (kdo) {
        kdo->Kat = 9;
        kdo->KKat = 23;
        kdo->Info1 = UNI::FormatCisla(QStringLiteral("Průměr %f"), {Prumer});
    }
    return kpKolotoc;
}

void tKolotoc::Zobraz_GL(tPlatno *kde) {
    if (!Is3D(kde) || !Konecne({Prumer, vyska})) return;
    if (!VyskaVBode(kde, X, Y, Tr)) return;
    D3::NastavRezimBarev(kde, 2, false);
    tMaticeGL matice;
    glTranslated(X, Tr.Vyska, -Y);
    // Two upright cylinders one on the other: the post up to vyska, and a thinner one 0.5 high on
    // top of it.
    tKuzele3D k(2);
    k[0].Vyska = vyska;
    k[0].rDolni = k[0].rHorni = Prumer / 40;
    k[0].Barva = 4;
    k[1].NadZemi = vyska;
    k[1].Vyska = 0.5;
    k[1].rDolni = k[1].rHorni = Prumer / 60;
    k[1].Barva = 4;
    D3::VykresliValce(kde, k, false);
    const int n = Stran();
    const int paprsku = n ? n : 6;
    BarvaGL(kde, 4);
    // Spokes and platform corners stand where the plan draws them: the first straight north
    // (the plan's +y, OpenGL's -z), the others following clockwise. The spokes are a little
    // shorter than the platform's corner radius and stuck out past its edges when they ran
    // between the corners.
    for (int i = 0; i < paprsku; ++i) {
        // Each spoke has its own matrix, so the turns do not add up. OpenGL applies the last call
        // first: the cylinder is tipped to the north, then turned to its place, then lifted.
        tMaticeGL paprsek;
        glTranslated(0, vyska + 0.025, 0);
        glRotated(-360.0 * i / paprsku, 0, 1, 0);
        glRotated(-90, 1, 0, 0);  // the cylinder's axis from up to north
        D3::VykresliValec(kde, false, false, 0.025, 0.025, 0.48 * Prumer, 5, 1);
    }
    BarvaGL(kde, barva);
    glPushAttrib(GL_POLYGON_BIT);
    glDisable(GL_CULL_FACE);
    // The spokes have their axis at 0.025 above vyska and a radius of 0.025, so their top is at
    // 0.05. The platform at 0.07 lies clear above them.
    const double h = vyska + 0.07;
    // A round platform is drawn with 36 sides. The loop below runs to m inclusive, because the
    // strip closes only when the first pair of points comes again at the end.
    const int m = n ? n : 36;
    D3::ZBegin(GL_TRIANGLE_STRIP);
    D3::ZNormal(0, 1, 0);
    for (int i = 0; i <= m; ++i) {
        const double a = 2 * M_PI * i / m;
        // Inner and outer points alternate, which is what a triangle strip needs to fill the band.
        // Plan y becomes -z here as elsewhere.
        D3::ZVertex(0.41 * Prumer * std::sin(a), h, -0.41 * Prumer * std::cos(a));
        D3::ZVertex(0.5 * Prumer * std::sin(a), h, -0.5 * Prumer * std::cos(a));
    }
    D3::ZEnd();
    glPopAttrib();
}

void tKolotoc::ImportZeStareVerze_Get(TStream &s, tImportInfo &info) {
    tPrvekPudorysu::ImportZeStareVerze_Get(s, info);
    // The file holds a radius, which is doubled. Height, colour and number of sides are not read
    // and keep their defaults.
    Prumer = 2 * StaraDelka(s, info);
}

// --- seesaw ---------------------------------------------------------------------------------

void tHoupacka::Put(TStream &s) const {
    tPrvekPudorysu::Put(s);
    WriteValue(s, Delka);
    // 627.0 has no place for the colour: a seesaw of another colour needs a 627.1 file.
    if (WriteVersion() > 6270) WriteValue(s, Barva);
    else if (Barva != kVychoziBarvaHoupacky) tVerzeZapisu::Vyzaduj(6271);
}

// Reports the lowest version that can hold this seesaw, with 0 for no demand. The condition is the
// same as in Put and has to change along with it.
int32_t tHoupacka::VerzeKZapisu() const { return Barva != kVychoziBarvaHoupacky ? 6271 : 0; }

void tHoupacka::Get(TStream &s) {
    tPrvekPudorysu::Get(s);
    Delka = ReadValueStrict<double>(s);
    // Files before 627.1 did not keep the colour: such a seesaw takes the default dark red.
    Barva = ReadVersion() > 6270 ? ReadValueStrict<uint8_t>(s) : kVychoziBarvaHoupacky;
}

void tHoupacka::Assign(const tObjektHT *zdroj) {
    const auto *z = dynamic_cast<const tHoupacka *>(zdroj);
    if (!z || z == this) return;
    tPrvekPudorysu::Assign(zdroj);
    Delka = z->Delka;
    Barva = z->Barva;
}

void tHoupacka::Zobraz(tPlatno *kde, double ax, double ay, double au) {
    if (!kde || !kde->UniCanvas) return;
    const double r = 0.6 * Delka;
    if (kde->ObdelnikMinMaxJeMimoLimity(ax - r, ay - r, ax + r, ay + r)) return;
    tUniCanvas &c = *kde->UniCanvas;
    c.Brush.SetStyle(bsClear);
    UniBarvaBgra(kde, 24, nullptr, 0);
    const double B = Delka / 2, u = Uhel + au;
    // Each seat covers the outer quarter of its half. For a length of 4, B is 2: the seats reach
    // from 1.5 to 2 and are 0.5 wide, and the beam between them ends at their inner edges.
    for (const auto &o : {Obdelnik(ax, ay, u, -B / 8, -B, B / 8, -0.75 * B), Obdelnik(ax, ay, u, -B / 8, 0.75 * B, B / 8, B)})
        c.PolyLine(o.data(), int(o.size()));
    CaraOtocena(c, ax, ay, u, 0, -0.75 * B, 0, 0.75 * B);
    // The pivot is drawn last and filled, so it covers the beam at the middle. The brush is
    // cleared again afterwards.
    c.Brush.SetStyle(bsSolid);
    c.Ellipse(ax - B / 10, ay - B / 10, ax + B / 10, ay + B / 10);
    c.Brush.SetStyle(bsClear);
    if (Sel) tPrvekPudorysu::Zobraz(kde, ax, ay, au);
}

void tHoupacka::ZmenVelikost(double faktor, bool iPosunout) {
    tObjektHT::ZmenVelikost(faktor, iPosunout);
    Delka *= faktor;
}

uint16_t tHoupacka::WhoAmI(tWhoAmi *kdo, const tProjekt *) const {
    if (kdo) {
        kdo->Kat = 9;
        kdo->KKat = 24;
        kdo->Info1 = UNI::FormatCisla(QStringLiteral("Délka %f"), {Delka});
    }
    return kpHoupacka;
}

void tHoupacka::Zobraz_GL(tPlatno *kde) {
    if (!Is3D(kde) || !Konecne({Delka})) return;
    if (!VyskaVBode(kde, X, Y, Tr)) return;
    D3::NastavRezimBarev(kde, 2, false);
    tMaticeGL matice;
    // The matrix holds no height, because H and the foot of the post are passed below as full
    // heights, ground included.
    glTranslated(X, 0, -Y);
    // The beam lies a sixth of the length above the ground, so a seesaw of 3 has it at 0.5.
    const double B = Delka / 2, H = Tr.Vyska + Delka / 6;
    glPushAttrib(GL_POLYGON_BIT);
    // Culling must be off for the seats: they are flat sheets, and the one with s = -1 lists its
    // corners the other way round, so one of the two would face away from the viewer.
    glDisable(GL_CULL_FACE);
    for (const double s : {-1.0, 1.0})
        D3::VykresliKvadr(kde, true, -B / 8, s * B, -B / 8, s * 0.75 * B, B / 8, s * 0.75 * B, B / 8, s * B, H, H, H,
                          Uhel, -1, -1, 7, 2, false, 0, true);
    D3::VykresliKvadr(kde, true, -0.01, -0.75 * B, -0.01, 0.75 * B, 0.01, 0.75 * B, 0.01, -0.75 * B, H, H, H, Uhel,
                      -1, -1, Barva, 2, false, 0, true);
    glPopAttrib();
    // The post rises from the ground under it: from the terrain's lowest height it reached
    // down through a slope to the foot of the hill, and beside a raised terrain it hung down
    // from above the beam.
    const double pata = Tr.Vyska;
    D3::VykresliKvadr(kde, true, -0.01, -0.01, -0.01, 0.01, 0.01, 0.01, 0.01, -0.01, pata, H, H, Uhel, -1, Barva, -1,
                      60, false, 0, false);
}

void tHoupacka::ImportZeStareVerze_Get(TStream &s, tImportInfo &info) {
    tPrvekPudorysu::ImportZeStareVerze_Get(s, info);
    Uhel = StaryUhel(s);
    Delka = 2 * StaraDelka(s, info);
    // This value has no use here, but it must be read so that the stream stands at the start of
    // whatever comes next.
    ReadValueStrict<int16_t>(s);
}

// --- climbing frame -------------------------------------------------------------------------

tProlezacka::tProlezacka(tProjekt *projekt) : tBodovyZahradniPrvek(projekt), BarvaBgra(Barva::PaletaBgra[4]) {}

int tProlezacka::PocetPricek() const {
    // One bar for each whole half metre: a width of 2.3 gives 4, and anything under 0.5 gives
    // none. A NaN fails the comparison and gives 0 too. The limit of 1000 holds before the cast,
    // which keeps it in range.
    const double n = Sirka / 0.5;
    return n >= 1 ? int(std::min(n, 1000.0)) : 0;
}

void tProlezacka::Put(TStream &s) const {
    tPrvekPudorysu::Put(s);
    WriteValues(s, Delka, Sirka, Vyska, uint32_t(BarvaBgra));
}

void tProlezacka::Get(TStream &s) {
    tPrvekPudorysu::Get(s);
    const int32_t v = ReadVersion();
    ReadValuesStrict(s, Delka, Sirka);
    // Three stages of the record: the height came after version 3521 and the colour after 4100,
    // first as a palette byte and from 5072 on as a full value. What a file lacks stays at its
    // default.
    if (v > 3521) Vyska = ReadValueStrict<double>(s);
    if (v > 4100) {
        if (v < 5072) BarvaBgra = ZahradniPrvky::PaletaNaBgra(ReadValueStrict<uint8_t>(s));
        else BarvaBgra = TAlphaColor(ReadValueStrict<uint32_t>(s));
    }
}

void tProlezacka::Assign(const tObjektHT *zdroj) {
    const auto *z = dynamic_cast<const tProlezacka *>(zdroj);
    if (!z || z == this) return;
    tPrvekPudorysu::Assign(zdroj);
    Sirka = z->Sirka;
    Delka = z->Delka;
    Vyska = z->Vyska;
    BarvaBgra = z->BarvaBgra;
}

void tProlezacka::Zobraz(tPlatno *kde, double ax, double ay, double au) {
    if (!kde || !kde->UniCanvas) return;
    tUniCanvas &c = *kde->UniCanvas;
    c.Brush.SetStyle(bsClear);
    UniBarvaBgra(kde, 25, nullptr, 0);
    const double u = Uhel + au, S = Sirka / 2, D = Delka / 2;
    const std::vector<tBod> o = Obdelnik(ax, ay, u, -S, -D, S, D);
    c.PolyLine(o.data(), int(o.size()));
    // The middle line stands for the third rail, which Zobraz_GL draws at depth 0 between the two
    // outer ones.
    CaraOtocena(c, ax, ay, u, -S, 0, S, 0);
    const int n = PocetPricek();
    for (int i = 1; i <= n; ++i) {
        // Spreads the bars evenly and leaves the two edges free. A width of 2 has 4 bars at steps
        // of 0.4: -0.6, -0.2, 0.2 and 0.6.
        const double x = -S + Sirka * i / (n + 1);
        CaraOtocena(c, ax, ay, u, x, -D, x, D);
    }
    if (Sel) tPrvekPudorysu::Zobraz(kde, ax, ay, au);
}

void tProlezacka::ZmenVelikost(double faktor, bool iPosunout) {
    tObjektHT::ZmenVelikost(faktor, iPosunout);
    Sirka *= faktor;
    // Vyska does not scale, so an enlarged frame gets a flatter arch.
    Delka *= faktor;
}

uint16_t tProlezacka::WhoAmI(tWhoAmi *kdo, const tProjekt *) const {
    if (kdo) {
        kdo->Kat = 9;
        kdo->KKat = 25;
        kdo->Info1 = UNI::FormatCisla(QStringLiteral("Délka %f, šířka %f, výška %f"), {Delka, Sirka, Vyska});
    }
    return kpProlezacka;
}

void tProlezacka::Zobraz_GL(tPlatno *kde) {
    if (!Is3D(kde) || !Konecne({Sirka, Delka, Vyska})) return;
    // The frame stands level at the height of its lowest corner, so on a slope the other feet go
    // into the ground and none hangs in the air. Without a terrain the base is 0.
    double zaklad = 0;
    if (const tTerenD3 *teren = D3::AktTeren(kde)) {
        const std::vector<tBod> rohy = Obdelnik(X, Y, Uhel, -Sirka / 2, -Delka / 2, Sirka / 2, Delka / 2);
        zaklad = INFINITY;
        // Obdelnik returns five points, and the fifth repeats the first, so four are enough.
        for (size_t i = 0; i < 4; ++i) {
            // A foot beside the terrain stands on the plain ground.
            zaklad = std::min(zaklad, Plochy3D::VyskaZeme(teren, rohy[i].xx, rohy[i].yy));
        }
    }
    Tr.Vyska = zaklad;
    D3::NastavRezimBarev(kde, 2, false);
    tMaticeGL matice;
    glTranslated(X, zaklad, -Y);
    glRotated(Uhel * 180 / M_PI, 0, 1, 0);
    if (!kde->Dratene3D_obrysy) D3::NastavBarvuBgra(kde, BarvaBgra);
    // The arch cut into half-metre pieces: three rails along each piece, a rung at the end
    // of every whole one.
    std::vector<std::array<double, 2>> oblouk(31);
    // Half an ellipse in 30 steps: it starts at (Sirka / 2, 0), passes the top (0, Vyska) at step
    // 15 and comes down at -Sirka / 2.
    for (int i = 0; i <= 30; ++i)
        oblouk[size_t(i)] = {Sirka / 2 * std::cos(i * M_PI / 30), Vyska * std::sin(i * M_PI / 30)};
    const double D = Delka / 2;
    // Draws a tube between two points in the frame's own space. The cylinder is made along the up
    // axis, so it is moved to the first point and then tilted until it points to the second.
    const auto trubka = [kde](double x1, double h1, double z1, double x2, double h2, double z2, double r) {
        const double dx = x2 - x1, dh = h2 - h1, dz = z2 - z1, l = std::sqrt(dx * dx + dh * dh + dz * dz);
        if (!(l > 0)) return;
        tMaticeGL m;
        glTranslated(x1, h1, z1);
        // Turn the cylinder's up axis onto the piece.
        const double ax = dz, az = -dx;  // (0,1,0) x (dx,dh,dz)
        // The cosine of the tilt is the rise divided by the length. Rounding can push that
        // slightly past 1, where acos gives NaN, so it is clamped.
        const double uhel = std::acos(std::clamp(dh / l, -1.0, 1.0)) * 180 / M_PI;
        // A piece that goes straight up or down has no sideways part, and the axis is zero. Up
        // needs no turn; down is turned over about the x axis.
        if (ax != 0 || az != 0) glRotated(uhel, ax, 0, az);
        else if (dh < 0) glRotated(180, 1, 0, 0);
        D3::VykresliValec(kde, true, false, r, r, l, 6, 1);
    };
    // A stored size far beyond any real frame would cut millions of pieces: the piece grows so
    // that one arch never holds more than 2,000.
    double obvod = 0;
    for (size_t i = 1; i < oblouk.size(); ++i)
        obvod += std::hypot(oblouk[i][0] - oblouk[i - 1][0], oblouk[i][1] - oblouk[i - 1][1]);
    // An arch 10 long is cut at every 0.5, and one 4000 long at every 2, which keeps it at 2,000
    // pieces.
    const double kus = std::max(0.5, obvod / 2000);
    // What is left of the current piece carries over from one step of the arch to the next, so the
    // rungs are evenly spaced whatever the steps' lengths. With steps of 0.3, the first leaves
    // 0.2; the second is cut there, gets a rung and then uses 0.1 of the next piece.
    double zbyva = kus;
    for (size_t i = 1; i < oblouk.size(); ++i) {
        double x1 = oblouk[i - 1][0], h1 = oblouk[i - 1][1];
        const double x2 = oblouk[i][0], h2 = oblouk[i][1];
        double l = std::hypot(x2 - x1, h2 - h1);
        while (l > 0) {
            // Goes forward to whichever comes first, the end of this step or the end of the piece.
            // Thus no rail bends within one tube.
            const double krok = std::min(l, zbyva);
            const double t = krok / l, xe = x1 + (x2 - x1) * t, he = h1 + (h2 - h1) * t;
            for (const double z : {-D, 0.0, D}) trubka(x1, h1, z, xe, he, z, 0.02);
            zbyva -= krok;
            l -= krok;
            x1 = xe;
            h1 = he;
            // Repeated subtraction seldom ends at exactly 0, so a tiny rest counts as a finished
            // piece. Otherwise a sliver of a tube would come before the rung.
            if (zbyva <= 1e-12) {
                trubka(x1, h1, -D, x1, h1, D, 0.015);
                zbyva = kus;
            }
        }
    }
}

void tProlezacka::ImportZeStareVerze_Get(TStream &s, tImportInfo &info) {
    tPrvekPudorysu::ImportZeStareVerze_Get(s, info);
    Uhel = StaryUhel(s);
    // Width and length are stored as halves. These files give no height or colour, so both keep
    // their defaults.
    Sirka = 2 * StaraDelka(s, info);
    Delka = 2 * StaraDelka(s, info);
}

// --- shared by the parasol, the dryer and the flag --------------------------------------------

namespace {
// Returns the square of the distance, so it may be compared only with other squares. The foot of
// the perpendicular is held within the segment by the clamp, and a segment of no length counts as
// its first point: from (3, 4) to a point at the origin the result is 25.
double VzdalenostKUsecce2(double px, double py, double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1, dy = y2 - y1, l2 = dx * dx + dy * dy;
    double t = l2 > 0 ? ((px - x1) * dx + (py - y1) * dy) / l2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    const double qx = x1 + t * dx - px, qy = y1 + t * dy - py;
    return qx * qx + qy * qy;
}

double Normalizuj2Pi(double u) {
    // fmod keeps the sign of its argument, so a negative rest is moved up by a full turn: -90
    // degrees becomes 270.
    u = std::fmod(u, 2 * M_PI);
    return u < 0 ? u + 2 * M_PI : u;
}

// A box along own x from the origin, of the given length, width and height centred on its axis,
// drawn in the current matrix.
void KvadrPodelX(const tPlatno *kde, double delka, double sirka, double vyska, bool texturovany) {
    const double w = sirka / 2, h = vyska / 2;
    D3::VykresliKvadr(kde, true, 0, -w, 0, w, delka, w, delka, -w, -h, h, h, 0, -1, -1, -1, 63, texturovany, 0, false);
}
} // namespace

// --- parasol --------------------------------------------------------------------------------

tSlunecnik::tSlunecnik(tProjekt *projekt) : tBodovyZahradniPrvek(projekt) {
    MaterialSlunecniku.SetBarva(180, 0, 0);
    MaterialSloupku.SetBarva(246, 0, 0);
    MaterialPodstavce.SetTextInt(15);
}

void tSlunecnik::Put(TStream &s) const {
    tPrvekPudorysu::Put(s);
    // Materials are written in between the numbers, so the groups cannot be merged into one call
    // without changing the format. Get follows the same sequence.
    WriteValues(s, Vyska, Prumer, SklonStrechy, PocetStran, VyskaVolanu);
    MaterialSlunecniku.Put(s);
    WriteValues(s, PrumerSloupku);
    MaterialSloupku.Put(s);
    WriteValues(s, VyskaPodstavce, PrumerPodstavce, uint8_t(KulatyPodstavec));
    MaterialPodstavce.Put(s);
}

void tSlunecnik::Get(TStream &s) {
    tPrvekPudorysu::Get(s);
    ReadValuesStrict(s, Vyska, Prumer, SklonStrechy, PocetStran, VyskaVolanu);
    MaterialSlunecniku.Get(s);
    PrumerSloupku = ReadValueStrict<double>(s);
    MaterialSloupku.Get(s);
    ReadValuesStrict(s, VyskaPodstavce, PrumerPodstavce);
    KulatyPodstavec = ReadValueStrict<uint8_t>(s) != 0;
    MaterialPodstavce.Get(s);
}

void tSlunecnik::Assign(const tObjektHT *zdroj) {
    const auto *z = dynamic_cast<const tSlunecnik *>(zdroj);
    if (!z || z == this) return;
    tPrvekPudorysu::Assign(zdroj);
    Vyska = z->Vyska;
    Prumer = z->Prumer;
    SklonStrechy = z->SklonStrechy;
    PocetStran = z->PocetStran;
    VyskaVolanu = z->VyskaVolanu;
    MaterialSlunecniku.Assign(&z->MaterialSlunecniku);
    PrumerSloupku = z->PrumerSloupku;
    MaterialSloupku.Assign(&z->MaterialSloupku);
    VyskaPodstavce = z->VyskaPodstavce;
    PrumerPodstavce = z->PrumerPodstavce;
    KulatyPodstavec = z->KulatyPodstavec;
    MaterialPodstavce.Assign(&z->MaterialPodstavce);
}

namespace {
// A plan box for an element drawn within the circle of radius r about its position; none for
// sizes that are not numbers, so that such an element is always drawn.
void BoxKruhu(tObjektHT &prvek, double r) {
    const double x = prvek.GetX(), y = prvek.GetY();
    if (!std::isfinite(r) || !std::isfinite(x) || !std::isfinite(y)) {
        prvek.BBox2DState = bbsUnableToCompute;
        return;
    }
    prvek.BBox2D.SetCircle(float(x), float(y), float(r));
    // The margin grows with the distance from the origin, as the steps between floats do. Near
    // 500,000 they are about 0.03 apart, and the box is enlarged by about 0.125.
    const float m = std::max(std::abs(prvek.BBox2D.x1), std::abs(prvek.BBox2D.y1)) + std::abs(float(r));
    prvek.BBox2D.Enlarge(m * 2.5e-7f);  // the floats' rounding far from the origin
    prvek.BBox2DState = bbsReady;
}

// A plan box for an element drawn within the rectangle of half sides a (across) and b (along)
// about its position, turned by its angle.
void BoxObdelniku(tPrvekPudorysu &prvek, double a, double b) {
    // The absolute sine and cosine give the half size of the upright box around the turned
    // rectangle. Half sides 1 and 2 turned by 90 degrees give 2 across and 1 along.
    const double c = std::fabs(std::cos(prvek.Uhel)), s = std::fabs(std::sin(prvek.Uhel));
    const double x = prvek.GetX(), y = prvek.GetY(), hx = std::fabs(a) * c + std::fabs(b) * s,
                 hy = std::fabs(a) * s + std::fabs(b) * c;
    if (!std::isfinite(hx) || !std::isfinite(hy) || !std::isfinite(x) || !std::isfinite(y)) {
        prvek.BBox2DState = bbsUnableToCompute;
        return;
    }
    prvek.BBox2D = {float(x - hx), float(y - hy), float(x + hx), float(y + hy)};
    const float m = std::max(std::abs(prvek.BBox2D.x1), std::abs(prvek.BBox2D.y1)) + float(std::max(hx, hy));
    prvek.BBox2D.Enlarge(m * 2.5e-7f);
    prvek.BBox2DState = bbsReady;
}
} // namespace

void tKos::PripravBBox2D() {
    // The absolute value keeps the radius positive for a negative stored width. BoxObdelniku does
    // the same inside for its two half sides.
    if (Kulaty) BoxKruhu(*this, std::fabs(Sirka) / 2);
    else BoxObdelniku(*this, Sirka / 2, Delka / 2);
}
void tLampa::PripravBBox2D() { BoxKruhu(*this, std::fabs(Prumer) / 2); }
// Length comes first here, because the bench lies along its own x axis.
void tLavicka::PripravBBox2D() { BoxObdelniku(*this, Delka / 2, Sirka / 2); }
void tKolotoc::PripravBBox2D() { BoxKruhu(*this, std::fabs(Prumer) / 2); }
// The two seats reach an eighth of the half length across.
void tHoupacka::PripravBBox2D() { BoxObdelniku(*this, Delka / 16, Delka / 2); }
void tProlezacka::PripravBBox2D() { BoxObdelniku(*this, Sirka / 2, Delka / 2); }

std::vector<tBod> tSlunecnik::Rohy(double ax, double ay, double u) const {
    std::vector<tBod> r;
    const int n = std::min<int>(PocetStran, 100);
    // With fewer than three sides there is no canopy. The empty list tells Zobraz, HowFar and
    // Zobraz_GL to leave out whatever depends on the corners.
    if (n < 3) return r;
    // Half a side's angle is added so that a flat side, not a corner, faces the axes. Four sides
    // thus give an upright square, with the first corner up and to the left.
    const double R = Prumer / 2, o = M_PI / n + u;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * M_PI * i / n;
        const double x = R * std::sin(a), y = R * std::cos(a);
        r.push_back({ax + x * std::cos(o) - y * std::sin(o), ay + x * std::sin(o) + y * std::cos(o)});
    }
    return r;
}

// The tangent grows without limit towards 90 degrees, so the slope used for drawing stops at 85.
// The stored value is not changed.
double tSlunecnik::SklonKresleny() const { return std::clamp(SklonStrechy, 0.0, 85.0); }

void tSlunecnik::Zobraz(tPlatno *kde, double ax, double ay, double au) {
    if (!kde || !kde->UniCanvas) return;
    tUniCanvas &c = *kde->UniCanvas;
    UniBarvaBgra(kde, 63, nullptr, 0);
    c.Brush.SetStyle(bsClear);
    std::vector<tBod> r = Rohy(ax, ay, Uhel + au);
    if (!r.empty()) {
        // The ribs are drawn before the first corner is added again at the end, or that rib would
        // be drawn twice.
        for (const tBod &b : r) c.Line(b.xx, b.yy, ax, ay);
        r.push_back(r.front());
        c.PolyLine(r.data(), int(r.size()));
    }
    if (Sel) tPrvekPudorysu::Zobraz(kde, ax, ay, au);
}

double tSlunecnik::HowFar(double ax, double ay) {
    // Takes the nearest of the base class result, the canopy's edges and its ribs. The segment
    // distances are squares, so the base result is compared as one as well.
    double d = tBodovyZahradniPrvek::HowFar(ax, ay);
    const std::vector<tBod> r = Rohy(X, Y, Uhel);
    for (size_t i = 0; i < r.size(); ++i) {
        const tBod &a = r[i], &b = r[(i + 1) % r.size()];
        d = std::min({d, VzdalenostKUsecce2(ax, ay, a.xx, a.yy, b.xx, b.yy),
                      VzdalenostKUsecce2(ax, ay, a.xx, a.yy, X, Y)});
    }
    return d;
}

void tSlunecnik::ZmenVelikost(double faktor, bool iPosunout) {
    tObjektHT::ZmenVelikost(faktor, iPosunout);
    Prumer *= faktor;
    // The stored plan box was made for the old diameter and has to be dropped, so that it is
    // worked out again.
    VymazBBox2D();
}

void tSlunecnik::PripravBBox2D() { BoxKruhu(*this, Prumer / 2); }

uint16_t tSlunecnik::WhoAmI(tWhoAmi *kdo, const tProjekt *) const {
    if (kdo) {
        kdo->Kat = 8;
        kdo->KKat = 63;
        kdo->Info1 = UNI::FormatCisla(QStringLiteral("Výška %f, průměr %f, počet stran %d"),
                                      {Vyska, Prumer, double(PocetStran)});
    }
    return kpSlunecnik;
}

void tSlunecnik::PripravObalku() {
    tObjektHT::PripravObalku();
    if (Prumer > 0) Obalka.ZvetsiOKruh(X, Y, Prumer / 2);
}

void tSlunecnik::DejExterniTextury(tExterniTextury *pouzite) {
    tPrvekPudorysu::DejExterniTextury(pouzite);
    if (!pouzite) return;
    MaterialSlunecniku.PridejPouzitouExtTexturu(*pouzite);
    MaterialSloupku.PridejPouzitouExtTexturu(*pouzite);
    MaterialPodstavce.PridejPouzitouExtTexturu(*pouzite);
}

void tSlunecnik::Zobraz_GL(tPlatno *kde) {
    if (!Is3D(kde) || !Konecne({Vyska, Prumer, SklonStrechy, VyskaVolanu, PrumerSloupku, VyskaPodstavce,
                                PrumerPodstavce}))
        return;
    if (!VyskaVBode(kde, X, Y, Tr)) return;
    D3::NastavRezimBarev(kde, 2, false);
    tMaticeGL matice;
    // Nothing returns between this push and the pop at the end, and it has to stay so, or culling
    // would remain off for later elements.
    glPushAttrib(GL_POLYGON_BIT);
    glDisable(GL_CULL_FACE);
    glTranslated(X, Tr.Vyska, -Y);
    glRotated(Uhel * 180 / M_PI, 0, 1, 0);
    // The rise of the canopy from edge to tip: a slope of 30 degrees over a diameter of 3 gives
    // 0.866.
    const double e = std::tan(SklonKresleny() * M_PI / 180) * Prumer / 2;
    // This is how far the canopy has dropped at the pole's edge. The pole ends that much, and 0.01
    // more, below the tip, so it does not come through the cloth.
    const double t = Prumer > 0 ? e * PrumerSloupku / Prumer : 0;
    // Asked for at the origin and without an angle, because the matrix already moves and turns the
    // whole parasol.
    const std::vector<tBod> r = Rohy(0, 0, 0);
    const size_t n = r.size();
    if (n) {
        MaterialSlunecniku.mglPriprav(kde);
        const double vrchol[3] = {0, Vyska + e, 0};
        for (size_t i = 0; i < n; ++i) {
            const tBod &a = r[i], &b = r[(i + 1) % n];
            // The canopy is a ring of separate triangles from the tip to each side, each with its
            // own normal, so its panels look flat rather than rounded.
            const double A[3] = {a.xx, Vyska, -a.yy}, B[3] = {b.xx, Vyska, -b.yy};
            D3::NastavTexturuObecneD(vrchol, A, B, 1);
            const TVector3f nn = D3::SpocitejNormaluD(vrchol, A, B);
            const float normala[3] = {nn.X, nn.Y, nn.Z};
            const double body[9] = {vrchol[0], vrchol[1], vrchol[2], A[0], A[1], A[2], B[0], B[1], B[2]};
            D3::VykresliPolygonD(kde, 3, body, normala, true);
        }
        if (VyskaVolanu > 0) {
            // The hanging edge narrows downwards at both ends by a third of its height, but by no
            // more than a quarter of the side, so its lower edge keeps at least half the width. A
            // height of 0.3 takes 0.1 off each end where the side is long enough.
            const double zkraceni = std::min(Prumer * std::sin(M_PI / double(n)) / 4, std::max(0.0, VyskaVolanu / 3));
            for (size_t i = 0; i < n; ++i) {
                const tBod &a = r[i], &b = r[(i + 1) % n];
                const double l = std::hypot(b.xx - a.xx, b.yy - a.yy);
                // A side of no length has no direction, and the division below would give NaN.
                if (!(l > 0)) continue;
                const double tx = (b.xx - a.xx) / l * zkraceni, ty = (b.yy - a.yy) / l * zkraceni;
                const float q[12] = {float(a.xx), float(Vyska), float(-a.yy),
                                     float(b.xx), float(Vyska), float(-b.yy),
                                     float(b.xx - tx), float(Vyska - VyskaVolanu), float(-(b.yy - ty)),
                                     float(a.xx + tx), float(Vyska - VyskaVolanu), float(-(a.yy + ty))};
                D3::NastavTexturuSvisle(0, b.xx - a.xx, b.yy - a.yy, 1);
                D3::VykresliPolygon(kde, 4, q, true);
            }
        }
        D3::ZapniTextury(false);
    }
    if (PrumerSloupku > 0) {
        MaterialSloupku.mglPriprav(kde);
        D3::VykresliValec(kde, true, MaterialSloupku.JeTextura(), PrumerSloupku / 2, PrumerSloupku / 2,
                          Vyska + e - t - 0.01, 20, 1);
        D3::ZapniTextury(false);
    }
    if (PrumerPodstavce > 0 && VyskaPodstavce > 0) {
        MaterialPodstavce.mglPriprav(kde);
        if (KulatyPodstavec) {
            D3::VykresliValec(kde, false, MaterialPodstavce.JeTextura(), PrumerPodstavce / 2, PrumerPodstavce / 2,
                              VyskaPodstavce, 20, 1);
        } else {
            const double p = PrumerPodstavce / 2;
            D3::VykresliKvadr(kde, true, -p, -p, -p, p, p, p, p, -p, 0, VyskaPodstavce, VyskaPodstavce, 0, -1, -1, -1,
                              61, true, 0, true);
        }
        D3::ZapniTextury(false);
    }
    glPopAttrib();
}

// --- clothes dryer --------------------------------------------------------------------------

tSusak::tSusak(tProjekt *projekt) : tBodovyZahradniPrvek(projekt), BarvaDratuBgra(Barva::PaletaBgra[153]) {
    Material.SetBarva(246, 0, 0);
}

void tSusak::Put(TStream &s) const {
    tPrvekPudorysu::Put(s);
    WriteValues(s, Vyska, VyskaSloupku, VyskaVzper, Sirka, Delka, PrumerSloupku, PocetDratu);
    Material.Put(s);
    WriteValues(s, uint32_t(BarvaDratuBgra));
}

void tSusak::Get(TStream &s) {
    tPrvekPudorysu::Get(s);
    const int32_t v = ReadVersion();
    ReadValuesStrict(s, Vyska, VyskaSloupku);
    // Version 3562 is the border for both the strut height and the material with the wire colour.
    // The strut height lies in the middle of the record, so it has its own test, while the rest
    // can be left out by returning.
    if (v > 3561) VyskaVzper = ReadValueStrict<double>(s);
    ReadValuesStrict(s, Sirka, Delka, PrumerSloupku, PocetDratu);
    if (v < 3562) return;
    Material.Get(s);
    // The colour of the wires was a palette byte until version 5072 and is a full value from 5073
    // on.
    if (v < 5073) BarvaDratuBgra = ZahradniPrvky::PaletaNaBgra(ReadValueStrict<uint8_t>(s));
    else BarvaDratuBgra = TAlphaColor(ReadValueStrict<uint32_t>(s));
}

void tSusak::Assign(const tObjektHT *zdroj) {
    const auto *z = dynamic_cast<const tSusak *>(zdroj);
    if (!z || z == this) return;
    tPrvekPudorysu::Assign(zdroj);
    Vyska = z->Vyska;
    VyskaSloupku = z->VyskaSloupku;
    VyskaVzper = z->VyskaVzper;
    Sirka = z->Sirka;
    Delka = z->Delka;
    PrumerSloupku = z->PrumerSloupku;
    PocetDratu = z->PocetDratu;
    Material.Assign(&z->Material);
    BarvaDratuBgra = z->BarvaDratuBgra;
}

void tSusak::Zobraz(tPlatno *kde, double ax, double ay, double au) {
    if (!kde || !kde->UniCanvas) return;
    tUniCanvas &c = *kde->UniCanvas;
    UniBarvaBgra(kde, 60, nullptr, 0);
    c.Brush.SetStyle(bsClear);
    const double u = Uhel + au, S = Sirka / 2, D = Delka / 2;
    CaraOtocena(c, ax, ay, u, -S, D, S, -D);
    CaraOtocena(c, ax, ay, u, S, D, -S, -D);
    // The plan shows three rectangles at thirds of the size whatever PocetDratu says; the real
    // number of wires appears in 3D only.
    for (const double f : {1.0 / 3, 2.0 / 3, 1.0}) {
        const std::vector<tBod> o = Obdelnik(ax, ay, u, -S * f, -D * f, S * f, D * f);
        c.PolyLine(o.data(), int(o.size()));
    }
    if (Sel) tPrvekPudorysu::Zobraz(kde, ax, ay, au);
}

void tSusak::ZmenVelikost(double faktor, bool iPosunout) {
    tObjektHT::ZmenVelikost(faktor, iPosunout);
    Sirka *= faktor;
    Delka *= faktor;
    // Width and length decide the stored plan box, so it is dropped after they change.
    VymazBBox2D();
}

// Its crossed arms and lines lie in the rectangle of its width and length.
void tSusak::PripravBBox2D() { BoxKruhu(*this, std::hypot(Sirka, Delka) / 2); }

uint16_t tSusak::WhoAmI(tWhoAmi *kdo, const tProjekt *) const {
    if (kdo) {
        kdo->Kat = 8;
        kdo->KKat = 60;
        kdo->Info1 = UNI::FormatCisla(QStringLiteral("Sušák %.2n x %.2n m, výška %.2n m"), {Sirka, Delka, Vyska});
    }
    return kpSusak;
}

void tSusak::PripravObalku() {
    tObjektHT::PripravObalku();
    Obalka.ZvetsiOKruh(X, Y, std::hypot(Sirka, Delka) / 2);
}

void tSusak::DejExterniTextury(tExterniTextury *pouzite) {
    tPrvekPudorysu::DejExterniTextury(pouzite);
    if (pouzite) Material.PridejPouzitouExtTexturu(*pouzite);
}

void tSusak::Ramena(double &d, double &L, double &q) const {
    // d is how far the arms' ends lie above the pole's hub, L an arm's length from the hub to a
    // corner, and q the height of the struts' upper joint above the hub. A 2 by 2 dryer with d =
    // 0.5 has L = 1.5. The limit q <= d keeps the struts from reaching past the arms, and arms
    // that do not rise get no struts.
    d = Vyska - VyskaSloupku;
    L = std::sqrt(Sirka * Sirka / 4 + Delka * Delka / 4 + d * d);
    q = d > 0 ? std::max(0.0, std::min(d, VyskaVzper)) : 0;
}

void tSusak::Zobraz_GL(tPlatno *kde) {
    if (!Is3D(kde) || !Konecne({Vyska, VyskaSloupku, VyskaVzper, Sirka, Delka, PrumerSloupku})) return;
    if (!VyskaVBode(kde, X, Y, Tr)) return;
    D3::NastavRezimBarev(kde, 2, false);
    tMaticeGL matice;
    glTranslated(X, Tr.Vyska, -Y);
    glRotated(Uhel * 180 / M_PI, 0, 1, 0);
    Material.mglPriprav(kde);
    double d, L, q;
    Ramena(d, L, q);
    // The pole goes on past the hub up to the joint of the struts and 0.08 beyond it, so both
    // joints are on the pole.
    D3::VykresliValec(kde, false, false, PrumerSloupku / 2, PrumerSloupku / 2, VyskaSloupku + 0.08 + q, 20, 1);
    const double a = std::atan2(Delka, Sirka) * 180 / M_PI;
    // The arm's slope; an arm of no length has none (and no arm is drawn).
    const double sklon = L > 0 ? std::asin(std::clamp(d / L, -1.0, 1.0)) * 180 / M_PI : 0;
    // The arms point to the corners of the rectangle: 45, 135, 225 and 315 degrees for a square
    // one. In a longer one the angles mirror each other and are not evenly spread.
    for (const double smer : {a, 180 - a, 180 + a, 360 - a}) {
        if (!(L > 0)) break;
        {
            tMaticeGL rameno;
            glTranslated(0, VyskaSloupku, 0);
            glRotated(smer, 0, 1, 0);
            glRotated(sklon, 0, 0, 1);
            KvadrPodelX(kde, L, 0.5 * PrumerSloupku, 0.6 * PrumerSloupku, true);
        }
        if (d > 0 && VyskaVzper > 0) {
            tMaticeGL vzpera;
            glTranslated(0, VyskaSloupku + q, 0);
            glRotated(smer, 0, 1, 0);
            glRotated(-sklon, 0, 0, 1);
            // The arm climbs from the hub while the strut goes down from q at the same slope, so
            // they meet halfway, at q * L / (2 * d). With L = 1.5, d = 0.5 and q = 0.3 that is
            // 0.45 along both, where each is 0.15 above the hub.
            KvadrPodelX(kde, q * L / (2 * d), 0.375 * PrumerSloupku, 0.45 * PrumerSloupku, true);
        }
    }
    D3::ZapniTextury(false);
    if (!kde->Dratene3D_obrysy) D3::NastavBarvuBgra(kde, BarvaDratuBgra);
    const int n = Dratu();
    const double S = Sirka / 2, D = Delka / 2;
    for (int k = 1; k <= n; ++k) {
        // The wires are spread evenly along the arms, the last one at 98 percent, just short of
        // the tips. With four the shares are 0.245, 0.49, 0.735 and 0.98. The height rises by the
        // same share of d, so each wire lies on the arms.
        const double f = 0.98 * k / n, h = VyskaSloupku + f * d;
        // Each side: its middle, its direction (degrees about the vertical) and its length.
        const struct {
            double x, z, smer, delka;
        } strany[4] = {{0, -f * D, 0, f * Sirka}, {0, f * D, 0, f * Sirka}, {f * S, 0, 90, f * Delka}, {-f * S, 0, 90, f * Delka}};
        for (const auto &s : strany) {
            if (!(s.delka > 0)) continue;
            tMaticeGL drat;
            glTranslated(s.x, h, s.z);
            glRotated(s.smer, 0, 1, 0);
            // The cylinder starts at its end, not its middle, so it is pulled back by half its
            // length. This call must stand between the two turns: the wire is laid down first,
            // then shifted, then turned to its side.
            glTranslated(-s.delka / 2, 0, 0);
            glRotated(-90, 0, 0, 1);  // the cylinder's axis from up to along own x
            D3::VykresliValec(kde, true, false, 0.003, 0.003, s.delka, 4, 1);
        }
    }
}

// --- flag -----------------------------------------------------------------------------------

tPraporek::tPraporek(tProjekt *projekt) : tBodovyZahradniPrvek(projekt) {
    MaterialTyce.SetBarva(7, 0, 0);
    MaterialPraporku.SetBarva(12, 0, 0);
}

void tPraporek::Put(TStream &s) const {
    tPrvekPudorysu::Put(s);
    WriteValues(s, VyskaTyce, PrumerTyce, VyskaPraporku, SirkaPraporku);
    MaterialTyce.Put(s);
    MaterialPraporku.Put(s);
    // The height above the ground comes after both materials, and Get reads it there.
    WriteValues(s, NadZemi);
}

void tPraporek::Get(TStream &s) {
    tPrvekPudorysu::Get(s);
    ReadValuesStrict(s, VyskaTyce, PrumerTyce, VyskaPraporku, SirkaPraporku);
    MaterialTyce.Get(s);
    MaterialPraporku.Get(s);
    NadZemi = ReadValueStrict<double>(s);
}

void tPraporek::Assign(const tObjektHT *zdroj) {
    const auto *z = dynamic_cast<const tPraporek *>(zdroj);
    if (!z || z == this) return;
    tPrvekPudorysu::Assign(zdroj);
    VyskaTyce = z->VyskaTyce;
    PrumerTyce = z->PrumerTyce;
    VyskaPraporku = z->VyskaPraporku;
    SirkaPraporku = z->SirkaPraporku;
    MaterialTyce.Assign(&z->MaterialTyce);
    MaterialPraporku.Assign(&z->MaterialPraporku);
    NadZemi = z->NadZemi;
}

tBod tPraporek::Konec(double ax, double ay, double au) const {
    // The flag starts at the pole's surface, so its end is at the pole's radius plus the flag's
    // width: 0.62 for a pole of 0.04 and a flag of 0.6. u1 is the turn added while the end is
    // being dragged.
    const double r = PrumerTyce / 2 + SirkaPraporku, u = Uhel + u1 + au;
    return {ax + r * std::cos(u), ay + r * std::sin(u)};
}

void tPraporek::PripravBBox2D() {
    // The pole's circle about the position and the flag out to its free end (the one point of
    // the element's line): both within the box of the two grown by the pole's radius.
    const tVrchol stred{0, 0, 0};
    PripravBBoxZCar2DSPresahem(std::fabs(PrumerTyce) / 2, {&stred, 1});
}

void tPraporek::Zobraz(tPlatno *kde, double ax, double ay, double au) {
    if (!kde || !kde->UniCanvas) return;
    tUniCanvas &c = *kde->UniCanvas;
    UniBarvaBgra(kde, 68, nullptr, 0);
    const double r = PrumerTyce / 2, u = Uhel + u1 + au;
    if (PrumerTyce > 0) {
        c.Brush.SetStyle(bsClear);
        c.Ellipse(ax - r, ay - r, ax + r, ay + r);
    }
    if (SirkaPraporku > 0) {
        const tBod k = Konec(ax, ay, au);
        // Starts at the pole's edge, so the line does not cross the circle.
        c.Line(ax + r * std::cos(u), ay + r * std::sin(u), k.xx, k.yy);
    }
    if (Sel) tPrvekPudorysu::Zobraz(kde, ax, ay, au);
}

double tPraporek::HowFar(double ax, double ay) {
    const tBod k = Konec(X, Y, 0);
    // The whole stretch from the pole's centre to the flag's end counts as the element. The result
    // is a squared distance.
    return VzdalenostKUsecce2(ax, ay, X, Y, k.xx, k.yy);
}

uint16_t tPraporek::WhoAmI(tWhoAmi *kdo, const tProjekt *) const {
    if (kdo) {
        kdo->Kat = 8;
        kdo->KKat = 68;
        kdo->Info1 = UNI::FormatCisla(QStringLiteral("Praporek - tyč %.2n m, praporek %.2n x %.2n m"),
                                      {VyskaTyce, VyskaPraporku, SirkaPraporku});
    }
    return kpPraporek;
}

void tPraporek::PripravObalku() {
    tObjektHT::PripravObalku();
    const tBod k = Konec(X, Y, 0);
    Obalka.ZvetsiOBod(k.xx, k.yy);
}

void tPraporek::DejExterniTextury(tExterniTextury *pouzite) {
    tPrvekPudorysu::DejExterniTextury(pouzite);
    if (!pouzite) return;
    MaterialTyce.PridejPouzitouExtTexturu(*pouzite);
    MaterialPraporku.PridejPouzitouExtTexturu(*pouzite);
}

tBodCary tPraporek::DejBodCary(int16_t, int32_t) const {
    tBodCary b;
    b.kat = 1;
    // The end of the flag in the element's own frame: here only u1 counts, without Uhel, which
    // Konec adds for a place in the plan.
    const double r = PrumerTyce / 2 + SirkaPraporku;
    b.v = {r * std::cos(u1), r * std::sin(u1), 0};
    return b;
}

void tPraporek::ZmenBodCary(int16_t cara, int32_t bod, uint32_t, const tVrchol &v) {
    if (cara != 0 || bod != 0) return;
    const double d = std::hypot(v.xx, v.yy);
    if (!std::isfinite(d)) return;
    // The dragged point sets the width by its distance less the pole's radius, held between 0 and
    // 100. Dragged to (0, 0.62) with a pole of 0.04 it gives a width of 0.6 and u1 of 90 degrees.
    SirkaPraporku = std::clamp(d - PrumerTyce / 2, 0.0, 100.0);
    // A point exactly at the centre has no direction, so the last angle stays. Uhel is left alone
    // during the drag, because the points come in relative to it.
    if (d > 0) u1 = Normalizuj2Pi(std::atan2(v.yy, v.xx));
}

bool tPraporek::ZmenilBod(tPlatno *, int16_t cara, int32_t bod) {
    if (cara != 0 || bod != 0) return false;
    // At the end of a drag the extra turn moves into the element's own angle. The sum in Konec
    // stays the same, so the flag does not move, and the next drag starts from 0.
    Uhel = Normalizuj2Pi(Uhel + u1);
    u1 = 0;
    return true;
}

void tPraporek::Zobraz_GL(tPlatno *kde) {
    if (!Is3D(kde) || !Konecne({VyskaTyce, PrumerTyce, VyskaPraporku, SirkaPraporku, NadZemi})) return;
    if (!VyskaVBode(kde, X, Y, Tr)) return;
    D3::NastavRezimBarev(kde, 2, false);
    tMaticeGL matice;
    MaterialTyce.mglPriprav(kde);
    glTranslated(X, Tr.Vyska + NadZemi, -Y);
    if (PrumerTyce > 0 && VyskaTyce > 0)
        D3::VykresliValec(kde, false, MaterialTyce.JeTextura(), PrumerTyce / 2, PrumerTyce / 2, VyskaTyce, 20, 1);
    D3::ZapniTextury(false);
    if (VyskaPraporku > 0 && SirkaPraporku > 0) {
        glRotated(Uhel * 180 / M_PI, 0, 1, 0);
        // The flag hangs from the top of the pole: with a pole of 3 and a flag of 1 its lower edge
        // is at 2. A flag taller than the pole starts at the pole's foot instead and stands out
        // above it.
        glTranslated(PrumerTyce / 2, std::max(0.0, VyskaTyce - VyskaPraporku), 0);
        MaterialPraporku.mglPriprav(kde);
        D3::NastavTexturuSvisle(0, SirkaPraporku, 0, 1);
        const float b[12] = {0, float(VyskaPraporku), 0, float(SirkaPraporku), float(VyskaPraporku), 0,
                             float(SirkaPraporku), 0, 0, 0, 0, 0};
        glPushAttrib(GL_POLYGON_BIT);
        // The flag is a single flat sheet, so without this it would vanish when seen from behind.
        glDisable(GL_CULL_FACE);
        D3::VykresliPolygon(kde, 4, b, true);
        glPopAttrib();
        D3::ZapniTextury(false);
    }
}
