/*
 * Stores, copies, imports and draws in plan two elements built on a polyline, both working on the
 * first line, fCary[0]. The base class tLomenice runs first when storing, reading, copying or
 * importing, and the element's own fields follow in a fixed order, with branches for older stream
 * versions. Plan drawing turns the line into an exact outline at the given position and angle, and
 * the outline then feeds the posts, the hatching and the line. Sizes are in metres.
 */
#include "elements/structures/TrelazHranice.h"

#include <cmath>

#include "canvas/PlatnoDat.h"
#include "canvas/UniCanvas.h"
#include "canvas/textury/VlastniTextury.h"
#include "core/Barva.h"
#include "core/Stream.h"
#include "core/UNI.h"
#include "core/UNIZpravy.h"
#include "core/Verze.h"
#include "elements/landscape/Komunikace.h"
#include "project/KodyPrvku.h"
#include "project/LomenaCara.h"
#include "project/PresneMereni.h"

// --- trellis -------------------------------------------------------------------------------

tTrelaz::tTrelaz(tProjekt *projekt) : tLomenice(projekt) {
    Material.SetBarva(7, 7, 15);
    VratitVychoziTvar();
}

void tTrelaz::VratitVychoziTvar() {
    OdstranCary();
    const tVrchol v[2] = {{0, -1.5, 0}, {0, 1.5, 0}};
    VytvorCaru(2, v, 0xF001);
}

void tTrelaz::Put(TStream &s) const {
    tLomenice::Put(s);
    WriteValue(s, Vyska);
    Material.Put(s);
}

// The order must mirror Put, because the stream marks no fields here: a value read out of turn
// shifts all that follow.
void tTrelaz::Get(TStream &s) {
    tLomenice::Get(s);
    Vyska = ReadValueStrict<double>(s);
    Material.Get(s);
    // Set after Material.Get, so that 15 wins over whatever the read left in the scale.
    if (ReadVersion() < 3370) Material.Meritko = 15;
}

// A source of another type makes the cast give null; then the base part alone is copied.
void tTrelaz::Assign(const tObjektHT *zdroj) {
    tLomenice::Assign(zdroj);
    const auto *z = dynamic_cast<const tTrelaz *>(zdroj);
    if (!z || z == this) return;
    fCary = z->fCary;
    Material.Assign(&z->Material);
    Vyska = z->Vyska;
}

// Vyska is not read from this record, so a freshly made trellis keeps its 2.0.
void tTrelaz::ImportZeStareVerze_Get(TStream &s, tImportInfo &info) {
    tLomenice::ImportZeStareVerze_Get(s, info);
    UNI::PreskocBajty(s, 1);
    Material.SetBarva(ReadValueStrict<uint8_t>(s), 7, 0);
}

void tTrelaz::DejExterniTextury(tExterniTextury *pouzite) {
    tLomenice::DejExterniTextury(pouzite);
    if (pouzite) Material.PridejPouzitouExtTexturu(*pouzite);
}

uint16_t tTrelaz::WhoAmI(tWhoAmi *kdo, const tProjekt *) const {
    if (kdo) {
        kdo->Kat = 7;
        kdo->KKat = 39;
    }
    return kpTrelaz;
}

// The posts at the vertices are 0.1 m across.
void tTrelaz::PripravBBox2D() { PripravBBoxZCar2DSPresahem(0.05); }

void tTrelaz::Zobraz(tPlatno *kde, double ax, double ay, double au) {
    if (!kde || !kde->UniCanvas || fCary.empty()) return;
    tUniCanvas &c = *kde->UniCanvas;
    UniBarvaBgra(kde, 39, nullptr, 0);
    c.Brush.SetStyle(bsClear);
    const tLomenaCara &l = fCary[0];
    tObrysPresny o;
    PresneMereni::PridejCaru(o, l.Vrcholy.data(), l.PocetVrcholu(), l.tCary, Uhel + au, ax, ay);
    // A selected trellis shows its points and the base class's drawing instead of the posts, hence
    // the early return.
    if (Sel) {
        Komunikace::KresliBody(kde, Komunikace::BodyProKresleni(kde, o, false), false);
        tPrvekPudorysu::Zobraz(kde, ax, ay, au);
        return;
    }
    // The circle has a radius of 0.05 about the point and is skipped when its box lies outside the
    // canvas limits. A post at (2, 3) is tested as 1.95 to 2.05 by 2.95 to 3.05.
    auto sloupek = [&](const tBod &b) {
        if (!kde->ObdelnikMinMaxJeMimoLimity(b.xx - 0.05, b.yy - 0.05, b.xx + 0.05, b.yy + 0.05))
            c.Ellipse(b.xx - 0.05, b.yy - 0.05, b.xx + 0.05, b.yy + 0.05);
    };
    // Taking front() of an empty outline would be undefined.
    if (o.empty()) return;
    // The first piece gives its start and each piece its end, so a joint between two pieces gets
    // one post: three pieces in a row make four.
    sloupek(o.front().a);
    for (const tDilObrysu &d : o) {
        c.Line(d.a.xx, d.a.yy, d.b.xx, d.b.yy);
        sloupek(d.b);
    }
}

// --- plot boundary -------------------------------------------------------------------------

tHranice::tHranice(tProjekt *projekt) : tLomenice(projekt), Jmeno(QStringLiteral("Pozemek")) { VratitVychoziTvar(); }

// A square of 5 by 5 m about the origin. The first vertex is not repeated at the end.
void tHranice::VratitVychoziTvar() {
    OdstranCary();
    const tVrchol v[4] = {{-2.5, -2.5, 0}, {-2.5, 2.5, 0}, {2.5, 2.5, 0}, {2.5, -2.5, 0}};
    VytvorCaru(4, v, 0xF00B);
}

void tHranice::Put(TStream &s) const {
    tLomenice::Put(s);
    UNI::ZapisString(s, Jmeno);
    WriteValues(s, BarvaMonitorBgra, BarvaTiskarnaBgra);
    Srafovani.Put(s);
}

void tHranice::Get(TStream &s) {
    tLomenice::Get(s);
    const int32_t v = ReadVersion();
    UNI::NactiString(s, ReadsAnsiStrings(), Jmeno);
    // From version 5075 the colours are stored as full values, before that in the palette form.
    // The branch also decides where the hatching begins in the stream.
    if (v >= 5075) {
        ReadValuesStrict(s, BarvaMonitorBgra, BarvaTiskarnaBgra);
    } else {
        BarvaMonitorBgra = UNI::NactiBarvuPalety(s);
        BarvaTiskarnaBgra = UNI::NactiBarvuPalety(s);
    }
    // Streams up to 5237 end here for this element; reading on would eat the data of the next one.
    if (v > 5237) Srafovani.Get(s);
}

void tHranice::Assign(const tObjektHT *zdroj) {
    tLomenice::Assign(zdroj);
    const auto *z = dynamic_cast<const tHranice *>(zdroj);
    if (!z || z == this) return;
    fCary = z->fCary;
    Jmeno = z->Jmeno;
    BarvaMonitorBgra = z->BarvaMonitorBgra;
    BarvaTiskarnaBgra = z->BarvaTiskarnaBgra;
    Srafovani.Assign(&z->Srafovani);
}

void tHranice::ImportZeStareVerze_Get(TStream &s, tImportInfo &info) {
    tLomenice::ImportZeStareVerze_Get(s, info);
    UNI::NactiShortStringKamenicky(s, 30, Jmeno);
    CaraBgra.BarvaBgra = UNI::NactiBarvuPalety(s);
    // Records up to version 151 carry no colours of their own, and both fields keep what they had.
    // Later ones hold a palette index of one byte for each.
    if (info.OpeningVer > 151) {
        BarvaMonitorBgra = Barva::PaletaBgra[ReadValueStrict<uint8_t>(s)];
        BarvaTiskarnaBgra = Barva::PaletaBgra[ReadValueStrict<uint8_t>(s)];
    }
}

uint16_t tHranice::WhoAmI(tWhoAmi *kdo, const tProjekt *) const {
    // Without a record to fill, the code alone is returned and the area and perimeter are not
    // computed.
    if (!kdo) return kpHranice;
    auto *ja = const_cast<tHranice *>(this);
    kdo->Kat = 11;
    kdo->KKat = 40;
    kdo->Info1 = Jmeno;
    kdo->Info2 = QStringLiteral("plocha %1 m², obvod %2 m")
                     .arg(UNI::CisloMistne(ja->SpocitejPlochu(), 2))
                     .arg(UNI::CisloMistne(ja->SpocitejDelku(false), 2));
    return kpHranice;
}

void tHranice::PripravBBox2D() { PripravBBoxZCar2DSPresahem(0); }

void tHranice::Zobraz(tPlatno *kde, double ax, double ay, double au) {
    if (!kde || !kde->UniCanvas || fCary.empty()) return;
    tUniCanvas &c = *kde->UniCanvas;
    UniBarvaBgra(kde, 40, nullptr, 0);
    c.Brush.SetStyle(bsClear);
    const tLomenaCara &l = fCary[0];
    tObrysPresny o;
    PresneMereni::PridejCaru(o, l.Vrcholy.data(), l.PocetVrcholu(), l.tCary, Uhel + au, ax, ay);
    // The hatching follows the outline finely; the outline itself coarsely unless selected.
    Komunikace::Vysrafuj(kde, this, Sel, Srafovani, Komunikace::BodyProKresleni(kde, o, true));
    // Drawn after the hatching, so that the outline stays visible on top of it.
    Komunikace::KresliBody(kde, Komunikace::BodyProKresleni(kde, o, Sel == 0), (l.tCary & tcUzavrena) != 0);
    if (Sel) tPrvekPudorysu::Zobraz(kde, ax, ay, au);
}
