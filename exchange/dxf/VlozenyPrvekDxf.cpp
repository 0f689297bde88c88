/*
 * Draws, stores and describes a catalogue product placed in the plan. The element holds the maker
 * and product ids instead of a drawing, and the drawing methods look the product up anew on every
 * call, so no pointer into the catalogue outlives a call. The ids lead to a product record, the
 * record to a 2D or 3D drawing, and a drawing that failed to load is dropped; the plan then shows
 * a cross and the 3D view nothing. Put and Get must keep the same order of fields.
 */
#include "exchange/dxf/VlozenyPrvekDxf.h"

#include <GL/gl.h>

#include <cmath>

#include "canvas/PlatnoDat.h"
#include "canvas/UniCanvas.h"
#include "canvas/gl/D3.h"
#include "core/Stream.h"
#include "core/UNI.h"
#include "core/Verze.h"
#include "exchange/dxf/Dxf.h"
#include "exchange/dxf/DxfKatalog.h"
#include "project/KodyPrvku.h"
#include "project/Projekt.h"
#include "project/ObalkaKresby.h"

namespace {
// Puts a context's switches back however the drawing ends.
class tVratPrepinac {
public:
    // The old value is copied in the initialiser list, before the body overwrites the switch
    // through the same reference.
    tVratPrepinac(bool &prepinac, bool hodnota) : fPrepinac(prepinac), fPuvodni(prepinac) { prepinac = hodnota; }
    ~tVratPrepinac() { fPrepinac = fPuvodni; }
    tVratPrepinac(const tVratPrepinac &) = delete;
    tVratPrepinac &operator=(const tVratPrepinac &) = delete;

private:
    bool &fPrepinac;
    bool fPuvodni;
};

// A drawing that is missing or failed to load counts as none.
tDxf *PouzitelnyVykres(const tDxfHotoveObjekty &katalog, tDxf *d) { return d && !katalog.JeVykresChybny(d) ? d : nullptr; }

// The ground under a plan point from the 3D terrain's triangles plus 0.01; 0 without a
// terrain and beside it, where the item stands on the plain ground.
bool VyskaPodPrvkemDxf(const tPlatno *kde, double x, double y, double &z) {
    z = 0;
    const tTerenD3 *teren = D3::AktTeren(kde);
    if (!teren) return true;
    for (int i = 0; i < teren->PocetTrojuhelniku(); ++i) {
        const auto &b = teren->Trojuhelnik(i).BodyCache;
        const double d = (b[1][1] - b[2][1]) * (b[0][0] - b[2][0]) + (b[2][0] - b[1][0]) * (b[0][1] - b[2][1]);
        // d is twice the signed area of the triangle seen from above; zero means it is vertical or
        // degenerate and gives no single height over the point.
        if (d == 0) continue;
        // u, v and w weigh the three corners and add up to 1. With corners (0, 0), (1, 0), (0, 1)
        // and the point (0.25, 0.25), d is 1 and the weights are 0.5, 0.25, 0.25; corner heights
        // 1, 2, 3 then give 1.75 + 0.01 = 1.76.
        const double u = ((b[1][1] - b[2][1]) * (x - b[2][0]) + (b[2][0] - b[1][0]) * (y - b[2][1])) / d;
        const double v = ((b[2][1] - b[0][1]) * (x - b[2][0]) + (b[0][0] - b[2][0]) * (y - b[2][1])) / d;
        const double w = 1 - u - v;
        // The small tolerance keeps a point on an edge shared by two triangles from being refused
        // by both through rounding. The first triangle that fits decides the height.
        if (u < -1e-12 || v < -1e-12 || w < -1e-12) continue;
        z = u * b[0][2] + v * b[1][2] + w * b[2][2] + 0.01;
        return true;
    }
    return true;
}
} // namespace

tDxfHotoveObjekty &tVlozenyPrvekDxf::Katalog() { return DxfHotoveObjekty(); }

void tVlozenyPrvekDxf::Put(TStream &s) const {
    tPrvekPudorysu::Put(s);
    UNI::ZapisString(s, IdVyrobce);
    UNI::ZapisString(s, IdVyrobku);
    WriteValues(s, uint8_t(TisknoutVPudorysu), uint8_t(Zobrazit3D), DopadovaPlocha);
}

void tVlozenyPrvekDxf::Get(TStream &s) {
    tPrvekPudorysu::Get(s);
    const int32_t v = ReadVersion();
    // An unknown maker or product keeps its ids: the catalogue may know them later.
    UNI::NactiString(s, ReadsAnsiStrings(), IdVyrobce);
    UNI::NactiString(s, ReadsAnsiStrings(), IdVyrobku);
    TisknoutVPudorysu = ReadValueStrict<uint8_t>(s) != 0;
    Zobrazit3D = ReadValueStrict<uint8_t>(s) != 0;
    // Data of version 6103 and older lack this byte; the field then keeps its value, which in a
    // new element is 0, as the drawing settings say.
    if (v > 6103) DopadovaPlocha = ReadValueStrict<uint8_t>(s);
}

void tVlozenyPrvekDxf::Assign(const tObjektHT *zdroj) {
    const auto *z = dynamic_cast<const tVlozenyPrvekDxf *>(zdroj);
    if (!z || z == this) return;
    tPrvekPudorysu::Assign(zdroj);
    IdVyrobce = z->IdVyrobce;
    IdVyrobku = z->IdVyrobku;
    TisknoutVPudorysu = z->TisknoutVPudorysu;
    Zobrazit3D = z->Zobrazit3D;
    DopadovaPlocha = z->DopadovaPlocha;
}

bool tVlozenyPrvekDxf::ZobrazitDopadovouPlochu(const tProjekt *projekt) const {
    if (DopadovaPlocha == 1) return false;
    // Any value other than 0 and 1 means shown, so an unexpected byte from a stream needs no check
    // in Get.
    if (DopadovaPlocha != 0) return true;
    return !projekt || projekt->Vykres.ZobrazitBezpecnostniZony;
}

// Adds one entry for this element, maker and product parted by a tab; two elements of the same
// product give two equal entries.
void tVlozenyPrvekDxf::DejPouziteVlozeneDxf(QStringList &seznam) { seznam.append(IdVyrobce + u'\t' + IdVyrobku); }

void tVlozenyPrvekDxf::Zobraz(tPlatno *kde, double ax, double ay, double au) {
    if (!kde || !kde->UniCanvas) return;
    if (kde->Tisk && !TisknoutVPudorysu) return;
    tUniCanvas &c = *kde->UniCanvas;
    UniBarvaBgra(kde, DejKategoriiVlozenehoPrvku(), nullptr, 0);
    c.Brush.SetStyle(bsClear);
    tDxfHotoveObjekty &katalog = Katalog();
    tDxfLimitsWithSum meze;
    const tDxfHotovyObjekt *h = katalog.DejHotovyObjekt(IdVyrobce, IdVyrobku);
    // The element's own project decides about the impact area; the canvas's project is asked when
    // the element has none.
    tDxf *d = h ? PouzitelnyVykres(katalog, katalog.DejDxfPro2D(h, ZobrazitDopadovouPlochu(DejProjekt() ? DejProjekt() : kde->Projekt), meze)) : nullptr;
    if (!d) {
        // The cross reaches 1 to each side of the place and ignores the angle, in line with the
        // size 2, 2 that PripravBBox2D uses without a drawing.
        c.Line(ax - 1, ay - 1, ax + 1, ay + 1);
        c.Line(ax - 1, ay + 1, ax + 1, ay - 1);
    } else {
        // The product is drawn in the element's own pen, whatever the drawing's colours.
        if (d->pZobrazeni) d->pZobrazeni->PotlacitBarvy2D = true;
        // Both switches return to their old values at the end of this block, so the base class
        // drawing below already runs with the canvas's own settings.
        tVratPrepinac tloustka(kde->DxfNemenitTloustkuCary, true);
        tVratPrepinac barvy(kde->DxfNemenitBarvy, true);
        bool prerusil = false;
        d->Zobraz(kde, ax, ay, Uhel + au, nullptr, prerusil);
    }
    if (Sel) tPrvekPudorysu::Zobraz(kde, ax, ay, au);
}

void tVlozenyPrvekDxf::PripravBBox2D() {
    tDxfHotoveObjekty &katalog = Katalog();
    tDxfLimitsWithSum meze;
    const tDxfHotovyObjekt *h = katalog.DejHotovyObjekt(IdVyrobce, IdVyrobku);
    // The box is measured with the impact area even when the element hides it, so it does not
    // depend on that choice.
    tDxf *d = h ? PouzitelnyVykres(katalog, katalog.DejDxfPro2D(h, true, meze)) : nullptr;
    if (d)
        BBox2D.SetRectangle_TwoCornersRotated(float(X), float(Y), float(Uhel), float(meze.x1), float(meze.y1),
                                              float(meze.x2), float(meze.y2));
    else
        BBox2D.SetRectangle_Center(float(X), float(Y), 2, 2);
    BBox2DState = bbsReady;
}

void tVlozenyPrvekDxf::Zobraz_GL(tPlatno *kde) {
    // Co is a bit mask, and either of the two bits is enough to go on.
    if (!kde || !(kde->Co & ((1u << zc3D) | (1u << zcStin))) || !Zobrazit3D || kde->Dratene3D_obrysy) return;
    double z = 0;
    tDxfHotoveObjekty &katalog = Katalog();
    const tDxfHotovyObjekt *h = katalog.DejHotovyObjekt(IdVyrobce, IdVyrobku);
    tDxf *d = h ? PouzitelnyVykres(katalog, katalog.DejDxfPro3D(h)) : nullptr;
    if (!d) return;
    if (!VyskaPodPrvkemDxf(kde, X, Y, z)) return;
    // Keeps the ground height of the last 3D drawing; an element without a usable drawing has
    // returned before and keeps the old value.
    TrVyska = z;
    D3::NastavRezimBarev(kde, 2, false);
    D3::ZapniTextury(false);
    glPushMatrix();
    // Declared right after the push, so the matrix is popped once on leaving, also when the
    // drawing throws.
    struct tPop {
        ~tPop() { glPopMatrix(); }
    } pop;
    // Height goes to the OpenGL y axis and plan y to negative z: the plan point (3, 4) on ground
    // 0.5 becomes (3, 0.5, -4). Moving comes before turning, so the product turns about its own
    // place.
    glTranslated(X, z, -Y);
    // Uhel is in radians and OpenGL takes degrees, so pi / 2 becomes 90.
    glRotated(Uhel * 180 / M_PI, 0, 1, 0);
    bool prerusil = false;
    d->Zobraz_GL(kde, nullptr, prerusil);
}

// The code is returned also for a null kdo. Info2 is left alone when the catalogue does not know
// the product.
uint16_t tVlozenyPrvekDxf::PopisPrvku(tWhoAmi *kdo, uint16_t kod, const QString &vzor) const {
    if (kdo) {
        kdo->Kat = 9;
        kdo->KKat = DejKategoriiVlozenehoPrvku();
        kdo->Info1 = vzor + u'"' + IdVyrobce + QStringLiteral("\", kód výrobku: \"") + IdVyrobku + u'"';
        if (const tDxfHotovyObjekt *h = Katalog().DejHotovyObjekt(IdVyrobce, IdVyrobku))
            kdo->Info2 = h->Nazev + QStringLiteral(". ") + h->Popis;
    }
    return kod;
}

uint16_t tVlozenyPrvekDxf_Saternus::WhoAmI(tWhoAmi *kdo, const tProjekt *) const {
    return PopisPrvku(kdo, kpVlozenyPrvekDxf_Saternus, QStringLiteral("Herní prvky Saternus - výrobce: "));
}

uint16_t tVlozenyPrvekDxf_Herold::WhoAmI(tWhoAmi *kdo, const tProjekt *) const {
    return PopisPrvku(kdo, kpVlozenyPrvekDxf_Herold, QStringLiteral("Herní prvky Herold - výrobce: "));
}

void tVlozenyPrvekDxf::PripravObalku() {
    tPrvekPudorysu::PripravObalku();
    PripravObalkuZBodu();
    // Widens the Obalka prepared by the two calls above, so it has to come last.
    ObalkaKresby::RozsirOKresbu(*this, Obalka);
}
