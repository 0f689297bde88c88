/*
 * Shows a catalogue picture as an upright textured rectangle in 3D and as a small symbol in the
 * plan. The 3D drawing asks JeVidet about the view, gets the picture through NactiObrazek, takes
 * the ground height at the position and turns the rectangle by OtoceniGl. The record holds only
 * the catalogue id, so the loaded picture is a cache that Get and Assign drop because the id may
 * have changed. The plan symbol is built from the width alone and needs no picture.
 */
#include "elements/landscape/Obrazek3D.h"

#include <GL/gl.h>

#include <cmath>

#include "canvas/Grafika.h"
#include "canvas/PlatnoDat.h"
#include "canvas/UniCanvas.h"
#include "canvas/gl/D3.h"
#include "canvas/obrazky/Obrazek.h"
#include "core/Stream.h"
#include "core/UNIZpravy.h"
#include "elements/landscape/VlozeneObrazkyDat.h"
#include "project/KodyPrvku.h"
#include "project/Par3D.h"

namespace {
constexpr double kRadianyNaStupne3D = 180 / M_PI;

// The angle between the direction 0 and d degrees, 0 to 180.
double OdklonOdNuly(double d) {
    // Whole turns and the sign are removed first, then the longer way round is folded back: -350
    // becomes 350 and then 10, 190 becomes 170.
    double a = std::fmod(std::fabs(d), 360.0);
    return a > 180 ? 360 - a : a;
}

// The direction from the picture to a perspective camera, turned by a right angle, in degrees.
double SmerKamere(const tParPerspektiva0Obj &p, double x, double y) {
    // A camera towards smaller y gives 0 and one towards larger x gives 90, which lets the result
    // be compared with the element's angle and passed to glRotated.
    return std::atan2(p.StredX - x, y - p.StredY) * kRadianyNaStupne3D;
}
} // namespace

tVlozenyObrazek3D::tVlozenyObrazek3D(tProjekt *projekt) : tBodovyZahradniPrvek(projekt) {}

tVlozenyObrazek3D::~tVlozenyObrazek3D() = default;

void tVlozenyObrazek3D::Put(TStream &s) const {
    tPrvekPudorysu::Put(s);
    // Get reads these values back in the same order, with each flag as one byte.
    WriteValues(s, Vyska, Sirka, uint8_t(ZachovatProporce), uint8_t(PotlacitPudorysPriTisku),
                uint8_t(OtacetKPozorovateli), NezobrazovatPresOdklon, NadZemi, ObrazekInterniId);
}

void tVlozenyObrazek3D::Get(TStream &s) {
    tPrvekPudorysu::Get(s);
    ReadValuesStrict(s, Vyska, Sirka);
    ZachovatProporce = ReadValueStrict<uint8_t>(s) != 0;
    PotlacitPudorysPriTisku = ReadValueStrict<uint8_t>(s) != 0;
    OtacetKPozorovateli = ReadValueStrict<uint8_t>(s) != 0;
    ReadValuesStrict(s, NezobrazovatPresOdklon, NadZemi, ObrazekInterniId);
    // A remembered load failure goes too, otherwise the newly read id would never be tried.
    UvolniObrazek();
}

void tVlozenyObrazek3D::Assign(const tObjektHT *zdroj) {
    if (zdroj == this) return;
    tPrvekPudorysu::Assign(zdroj);
    if (const auto *z = dynamic_cast<const tVlozenyObrazek3D *>(zdroj)) {
        Vyska = z->Vyska;
        Sirka = z->Sirka;
        ZachovatProporce = z->ZachovatProporce;
        PotlacitPudorysPriTisku = z->PotlacitPudorysPriTisku;
        OtacetKPozorovateli = z->OtacetKPozorovateli;
        NezobrazovatPresOdklon = z->NezobrazovatPresOdklon;
        NadZemi = z->NadZemi;
        ObrazekInterniId = z->ObrazekInterniId;
    }
    UvolniObrazek();
}

void tVlozenyObrazek3D::UvolniObrazek() {
    fNactenyObrazek.reset();
    fChybaPriNacitaniObrazku = false;
}

bool tVlozenyObrazek3D::NactiObrazek() {
    if (fChybaPriNacitaniObrazku) return false;
    if (fNactenyObrazek) return true;
    const tVlozenyObrazekKatalogu *k = VlozeneObrazkyDat::Katalog().NajdiPodleID(ObrazekInterniId);
    // An id the catalogue does not know and a file that cannot be read end alike, in the failure
    // flag below.
    if (k) {
        auto o = std::make_unique<tObrazek>(k->fSoubor, false, false, 0, 255, false, TColor(0));
        if (!o->Chyba() && o->JePlatny()) {
            // Converted before it is stored, so a picture held in fNactenyObrazek has already
            // passed the checks and the conversion.
            o->PrevedNaBGRA();
            fNactenyObrazek = std::move(o);
            return true;
        }
    }
    // Not tried again until the picture is released or another is assigned.
    fChybaPriNacitaniObrazku = true;
    return false;
}

bool tVlozenyObrazek3D::JeVidet(const tPlatno *kde) const {
    if (!kde || !kde->Par3D) return true;
    double v = 0, d = 0;
    if (const auto *p = dynamic_cast<const tParPerspektiva0Obj *>(kde->Par3D)) {
        v = p->fSklonPohledu;
        // With the picture at 30 degrees and the camera in direction 100, the deviation is 70,
        // over the default limit of 50. A picture that turns to the viewer keeps d at 0.
        if (!OtacetKPozorovateli) d = SmerKamere(*p, X, Y) - Uhel * kRadianyNaStupne3D;
    } else if (const auto *a = dynamic_cast<const tParAxonometrie0Obj *>(kde->Par3D)) {
        v = a->fNadhled;
        if (!OtacetKPozorovateli) d = a->Otoceni - Uhel * kRadianyNaStupne3D;
    } else {
        return true;
    }
    // Negated so that a NaN tilt or limit hides the picture. The tilt limit holds for turning
    // pictures as well: at the default 50, a view 60 degrees down hides both kinds.
    if (!(std::fabs(v) <= NezobrazovatPresOdklon)) return false;
    return OtacetKPozorovateli || OdklonOdNuly(d) <= NezobrazovatPresOdklon;
}

double tVlozenyObrazek3D::OtoceniGl(const tPlatno *kde) const {
    if (!OtacetKPozorovateli || !kde) return Uhel * kRadianyNaStupne3D;
    // The cast of a null Par3D gives null, so a context without view parameters falls through to
    // the element's own angle.
    if (const auto *p = dynamic_cast<const tParPerspektiva0Obj *>(kde->Par3D)) return SmerKamere(*p, X, Y);
    if (const auto *a = dynamic_cast<const tParAxonometrie0Obj *>(kde->Par3D)) return a->Otoceni;
    return Uhel * kRadianyNaStupne3D;
}

void tVlozenyObrazek3D::Zobraz_GL(tPlatno *kde) {
    if (!kde || kde->Dratene3D_obrysy || !JeVidet(kde)) return;
    if (!NactiObrazek()) return;
    if (!(kde->Co & ((1u << zc3D) | (1u << zcStin)))) return;
    if (!std::isfinite(Vyska) || !std::isfinite(Sirka) || !std::isfinite(NadZemi)) return;
    // Tr.Vyska is used below only once this call has succeeded; without a ground height the
    // picture is not drawn.
    if (!ZahradniPrvky::VyskaVBode(kde, X, Y, Tr)) return;
    D3::NastavRezimBarev(kde, 2, false);
    glPushMatrix();
    try {
        // The vertical axis here is y, so plan y goes to -z: X 2, Y 3, ground 0.5 and NadZemi 0.2
        // give (2, 0.7, -3). The move comes before the turn so that the picture turns about its
        // own position.
        glTranslated(X, Tr.Vyska + NadZemi, -Y);
        if (Vyska > 0 && Sirka > 0) {
            glRotated(OtoceniGl(kde), 0, 1, 0);
            fNactenyObrazek->glDrawSvisle(Sirka, Vyska);
        }
    } catch (...) {
        // The pushed matrix and the texture state are shared with whatever is drawn next, so they
        // are restored before the exception goes on.
        glPopMatrix();
        D3::ZapniTextury(false);
        throw;
    }
    glPopMatrix();
    D3::ZapniTextury(false);
}

void tVlozenyObrazek3D::Zobraz(tPlatno *kde, double ax, double ay, double au) {
    if (!kde || !kde->UniCanvas) return;
    if (PotlacitPudorysPriTisku && kde->Tisk) return;
    const double r = std::fabs(Sirka) / 2;
    if (!kde->ObdelnikMinMaxJeMimoLimity(ax - r, ay - r, ax + r, ay + r)) {
        tUniCanvas &c = *kde->UniCanvas;
        UniBarvaBgra(kde, 69, nullptr, 0);
        if (Sirka / 6 > 0) {
            const double t = Sirka / 6;
            c.Brush.SetStyle(bsSolid);
            c.Ellipse(ax - t, ay - t, ax + t, ay + t);
        }
        c.Brush.SetStyle(bsClear);
        if (Sirka / 2 > 0) {
            const double p = Sirka / 2;
            // A turning picture has no direction of its own, so a dashed circle shows its reach; a
            // fixed one gets its base line and an arrow.
            if (OtacetKPozorovateli) {
                c.XXPen.SetStyle(psDash);
                c.Ellipse(ax - p, ay - p, ax + p, ay + p);
                c.XXPen.SetStyle(psSolid);
            } else {
                const double u = Uhel + au, cs = std::cos(u), sn = std::sin(u);
                const auto bod = [&](double x, double y) { return tBod{ax + x * cs - y * sn, ay + x * sn + y * cs}; };
                const tBod a = bod(-p, 0), b = bod(p, 0);
                c.Line(a.xx, a.yy, b.xx, b.yy);
                // The arrow lies on the local -y side, from which SmerKamere gives 0 for an
                // unturned picture, so it marks the side the picture faces.
                Grafika::KresliSipku(*kde, bod(0, -Sirka / 4), bod(0, -p), 60, 0.3);
            }
        }
    }
    // Selected, it shows the handle of its position: a picture not yet given a size draws no
    // symbol, and the user must still see what he selected and where.
    if (Sel) {
        tPrvekPudorysu::Zobraz(kde, ax, ay, au);
        ZobrazUchopBodu(kde, ax, ay);
    }
}

void tVlozenyObrazek3D::PripravBBox2D() {
    // The plan symbol, its base line and its arrow all lie within half the width about the
    // position, whichever way the picture faces.
    const tVrchol stred{0, 0, 0};
    PripravBBoxZCar2DSPresahem(std::fabs(Sirka) / 2, {&stred, 1});
}

void tVlozenyObrazek3D::ZmenVelikost(double faktor, bool iPosunout) {
    tObjektHT::ZmenVelikost(faktor, iPosunout);
    Sirka *= faktor;
}

uint16_t tVlozenyObrazek3D::WhoAmI(tWhoAmi *kdo, const tProjekt *) const {
    if (kdo) {
        kdo->Kat = 10;
        kdo->KKat = 69;
        kdo->Info1 =
            UNI::FormatCisla(QStringLiteral("Šířka %.2n m, výška %.2n m, nad zemí %.2n m"), {Sirka, Vyska, NadZemi});
        kdo->Info2 = UNI::FormatCisla(QStringLiteral("Max. úhel pozorování %.1n°"), {NezobrazovatPresOdklon});
    }
    return kpVlozenyObrazek3D;
}

void tVlozenyObrazek3D::PripravObalku() {
    tObjektHT::PripravObalku();
    tObalka o;
    // The unturned square of side Sirka contains the circle the picture sweeps about its position,
    // so this part of the envelope holds for any angle.
    o.NastavObdelnikovouOtocenou_Stred(X, Y, 0, Sirka, Sirka);
    Obalka.ZvetsiOObalku(o);
}
