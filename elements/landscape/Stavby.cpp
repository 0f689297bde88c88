#include "elements/landscape/Stavby.h"

#include <cmath>

#include "canvas/PlatnoDat.h"
#include "canvas/UniCanvas.h"
#include "canvas/textury/VlastniTextury.h"
#include "core/Stream.h"
#include "core/UNI.h"
#include "core/UNIZpravy.h"
#include "core/Verze.h"
#include "elements/landscape/Komunikace.h"
#include "project/KodyPrvku.h"
#include "project/LomenaCara.h"
#include "project/PresneMereni.h"

namespace {

// Outline flags: closed walls; the gazebo and pergola differ in bit 0x2 only.
constexpr int32_t kObrysStavby = 0xF00B;
constexpr int32_t kObrysAltanu = 0xF009;

// The clockwise 3 x 3 m square every structure starts with (curve points for a rounded pool).
void VychoziCtverec(tLomenice &p, int32_t tCary, uint8_t zp) {
    // The old lines go first, so a reset replaces the outline instead of adding a second line
    // behind it.
    p.OdstranCary();
    // The corners lie around the element's own origin, and their order matters: KresliVnitrniOkraj
    // counts on a clockwise walk to find the inner side. The zp value goes into each of the four
    // vertices.
    const tVrchol v[4] = {{-1.5, -1.5, zp}, {-1.5, 1.5, zp}, {1.5, 1.5, zp}, {1.5, -1.5, zp}};
    p.VytvorCaru(4, v, tCary);
}

// Fills in the two category numbers and the area and perimeter text. With a null kdo nothing is
// measured, so WhoAmI can be called just for the code it returns.
void PlochaAObvod(tWhoAmi *kdo, const tLomenice &p, uint8_t kat, int16_t kkat) {
    if (!kdo) return;
    kdo->Kat = kat;
    kdo->KKat = kkat;
    // WhoAmI is const while the measuring methods are called through a plain reference, hence the
    // cast.
    auto &l = const_cast<tLomenice &>(p);
    kdo->Info1 = UNI::FormatCisla(QStringLiteral("plocha %.2f m²"), {l.SpocitejPlochu()}) + QStringLiteral(", ") +
                 UNI::FormatCisla(QStringLiteral("obvod %.2f m"), {l.SpocitejDelku(false)});
}

// The first line, offset sideways (negative: to the right of the walk, inside a clockwise
// outline), as exact plan geometry at the drawing position.
tObrysPresny ObrysStavby(const tLomenice &p, double ax, double ay, double au, double odsazeni = 0) {
    // An element without a line, or with fewer than two vertices, gives an empty outline, which
    // the callers pass on without a test of their own.
    tObrysPresny o;
    if (p.DejPocetCar() < 1) return o;
    const tLomenaCara &l = p.Cara(0);
    if (l.PocetVrcholu() < 2) return o;
    // A NaN or infinite offset is treated like zero: the outline itself is used instead of a
    // parallel line computed from a meaningless width.
    if (odsazeni == 0 || !std::isfinite(odsazeni)) {
        PresneMereni::PridejCaru(o, l.Vrcholy.data(), l.PocetVrcholu(), l.tCary, p.Uhel + au, ax, ay);
    } else {
        // The parallel line is computed in the element's own coordinates. The turn by Uhel + au
        // and the shift to ax, ay follow in PridejCaru, the same as for the plain outline, so the
        // two edges stay aligned.
        const std::vector<tVrchol> v =
            Prom::VytvorRovnobeznouCaru(l.Vrcholy.data(), l.PocetVrcholu(), l.tCary, false, odsazeni);
        // The count comes from the computed line and not from the original one.
        PresneMereni::PridejCaru(o, v.data(), int32_t(v.size()), l.tCary, p.Uhel + au, ax, ay);
    }
    return o;
}

bool UzavrenaCara(const tLomenice &p) { return p.DejPocetCar() > 0 && (p.Cara(0).tCary & tcUzavrena) != 0; }

// The outline at the family's tolerance (coarse unless selected) or at the one given.
void KresliObrysStavby(tPlatno *kde, tLomenice &p, double ax, double ay, double au, int jemne = -1) {
    // A negative jemne leaves the choice to the selection: true for an unselected element, false
    // for a selected one. 0 and 1 set the flag directly, which the pool and the fountain use to
    // draw both edges alike.
    const bool j = jemne < 0 ? p.Sel == 0 : jemne != 0;
    Komunikace::KresliBody(kde, Komunikace::BodyProKresleni(kde, ObrysStavby(p, ax, ay, au), j), UzavrenaCara(p));
}

// The inner edge of a rim of the given width.
void KresliVnitrniOkraj(tPlatno *kde, tLomenice &p, double ax, double ay, double au, double sirka, bool jemne) {
    // The width changes sign because the inside of a clockwise outline is on the negative side. A
    // width of 0.3 on the default square gives an offset of -0.3, so the corners move from 1.5 to
    // 1.2 m from the axes. On an outline walked the other way the edge would fall outside.
    Komunikace::KresliBody(kde, Komunikace::BodyProKresleni(kde, ObrysStavby(p, ax, ay, au, -sirka), jemne),
                           UzavrenaCara(p));
}

// The objects' plan symbols in the element's pen lightened by half.
void KresliObjektyNaZdech(tPlatno *kde, tLomenice &p, int kategorie, const tObjektyNaZdi &objekty) {
    // Without objects the pen keeps its colour. Otherwise it stays lightened after the call, so
    // this belongs at the end of a drawing.
    if (objekty.Count() == 0) return;
    p.UniBarvaBgra(kde, kategorie, nullptr, 50);
    objekty.Zobraz(kde, &p, p.Sel != 0, 1.0, 1.0);
}

// Turns a stored 16-bit size into a dimension by the import's own scale: with mul 1, a stored
// 20000 becomes 2.
double Rozmer(int16_t hodnota, const tImportInfo &info) { return hodnota * info.mul / 10000; }

} // namespace

// --- building -------------------------------------------------------------------------------

tStavba::tStavba(tProjekt *projekt) : tLomenice(projekt) {
    MaterialSten.SetBarva(7, 0, 0);
    MaterialStrechy.SetBarva(4, 0, 0);
    MaterialPodbiti.SetBarva(7, 0, 0);
    MaterialPodlahy.SetBarva(7, 0, 0);
    // A virtual call in a constructor runs the version of this class, even if a derived class
    // overrides it. It needs the tLomenice part, which is already built by then.
    VratitVychoziTvar();
}

// Resets the outline only; the height, the roof and the materials keep their values.
void tStavba::VratitVychoziTvar() { VychoziCtverec(*this, kObrysStavby, 0); }

// The record has no field names or tags, so the order here is the format. A new field needs its
// own version limit in Get, or older files would be read out of step.
void tStavba::Put(TStream &s) const {
    tLomenice::Put(s);
    WriteValues(s, Vyska, SklonStrechy, TypStrechy);
    MaterialStrechy.Put(s);
    MaterialSten.Put(s);
    WriteValues(s, PresahStrechy, TloustkaStrechy);
    ObjektyNaZdi.Put(s);
    MaterialPodbiti.Put(s);
    MaterialPodlahy.Put(s);
    Srafovani.Put(s);
}

void tStavba::Get(TStream &s) {
    tLomenice::Get(s);
    // The version is not part of this record: it is known to the reader beforehand, from the
    // header of what is being read. Each limit below decides whether the bytes of a field are
    // there at all.
    const int32_t v = ReadVersion();
    ReadValuesStrict(s, Vyska, SklonStrechy, TypStrechy);
    if (v > 328) {
        MaterialStrechy.Get(s);
        MaterialSten.Get(s);
    } else {
        // Up to version 328 a material was a single colour byte, roof first and walls second, the
        // same order as in the newer branch.
        MaterialStrechy.SetBarva(ReadValueStrict<uint8_t>(s), 0, 0);
        MaterialSten.SetBarva(ReadValueStrict<uint8_t>(s), 0, 0);
    }
    // These two are set even when the record lacks them, because the initial 0.5 and 0.05 belong
    // to new buildings. Version 4000 reads its overhang but gets a roof thickness of 0.
    PresahStrechy = v >= 279 ? ReadValueStrict<double>(s) : 0.3;
    TloustkaStrechy = v >= 4531 ? ReadValueStrict<double>(s) : 0;
    // A field missing from the record keeps what the building already holds. Version 4000 has the
    // wall objects and MaterialPodbiti, but neither MaterialPodlahy (above 4661) nor the hatching
    // (above 5251).
    if (v > 3510) ObjektyNaZdi.Get(s);
    if (v > 3522) MaterialPodbiti.Get(s);
    if (v > 4661) MaterialPodlahy.Get(s);
    if (v > 5251) Srafovani.Get(s);
}

void tStavba::Assign(const tObjektHT *zdroj) {
    const auto *z = dynamic_cast<const tStavba *>(zdroj);
    // The test comes before the base class's Assign, so a source of another kind, a null one or
    // the building itself changes nothing at all.
    if (!z || z == this) return;
    tLomenice::Assign(zdroj);
    // Copies the whole outline after the base part, so the lines end up equal to those of the
    // source.
    fCary = z->fCary;
    Vyska = z->Vyska;
    SklonStrechy = z->SklonStrechy;
    TypStrechy = z->TypStrechy;
    MaterialSten.Assign(&z->MaterialSten);
    MaterialStrechy.Assign(&z->MaterialStrechy);
    MaterialPodbiti.Assign(&z->MaterialPodbiti);
    MaterialPodlahy.Assign(&z->MaterialPodlahy);
    PresahStrechy = z->PresahStrechy;
    TloustkaStrechy = z->TloustkaStrechy;
    ObjektyNaZdi.KopirujOd(z->ObjektyNaZdi);
    Srafovani.Assign(&z->Srafovani);
}

// The 16 given here is also the number Zobraz passes to UniBarvaBgra. The other structures pair
// their own numbers the same way: 37, 38, 47, 20 and 17.
uint16_t tStavba::WhoAmI(tWhoAmi *kdo, const tProjekt *) const {
    PlochaAObvod(kdo, *this, 5, 16);
    // The helper returns early on null without telling, so kdo has to be tested again here.
    if (kdo) kdo->Info2 = QStringLiteral("Objekty na stěnách: %1").arg(ObjektyNaZdi.Count());
    return kpStavba;
}

void tStavba::ImportZeStareVerze_Get(TStream &s, tImportInfo &info) {
    tLomenice::ImportZeStareVerze_Get(s, info);
    Vyska = Rozmer(ReadValueStrict<int16_t>(s), info);
    const uint8_t typ = ReadValueStrict<uint8_t>(s);
    // Old roof codes are translated: 1 stays 1, 3 becomes 2, and any other value, an old 2
    // included, becomes a flat roof.
    TypStrechy = typ == 1 ? 1 : typ == 3 ? 2 : 0;
    // The slope is taken as a plain number; only lengths go through Rozmer.
    SklonStrechy = ReadValueStrict<int16_t>(s);
    MaterialSten.SetBarva(ReadValueStrict<uint8_t>(s), 0, 0);
    MaterialStrechy.SetBarva(ReadValueStrict<uint8_t>(s), 0, 0);
    // The old record brings no overhang, and the 0.5 of a new building would otherwise stay.
    PresahStrechy = 0.3;
    // Before version 130 the record ends earlier, and reading on would take bytes that belong to
    // whatever follows.
    if (info.OpeningVer >= 130) Base = Rozmer(ReadValueStrict<int16_t>(s), info);
}

void tStavba::DejExterniTextury(tExterniTextury *pouzite) {
    tLomenice::DejExterniTextury(pouzite);
    if (!pouzite) return;
    tMaterial::PridejPouziteExtTextury({&MaterialSten, &MaterialStrechy, &MaterialPodbiti}, *pouzite);
    ObjektyNaZdi.DejExterniTextury(pouzite);
}

void tStavba::Zobraz(tPlatno *kde, double ax, double ay, double au) {
    if (!kde || !kde->UniCanvas || fCary.empty()) return;
    UniBarvaBgra(kde, 16, nullptr, 0);
    // A clear brush keeps the outline from being filled over what is already drawn.
    kde->UniCanvas->Brush.SetStyle(bsClear);
    // The hatching goes down before the outline, so the walls are drawn over its ends. Its points
    // are always prepared with the flag true, whatever the selection.
    if (Komunikace::BudeSrafovat(kde, Sel != 0, Srafovani))
        Komunikace::Vysrafuj(kde, this, Sel != 0, Srafovani,
                             Komunikace::BodyProKresleni(kde, ObrysStavby(*this, ax, ay, au), true));
    KresliObrysStavby(kde, *this, ax, ay, au);
    if (Sel) tPrvekPudorysu::Zobraz(kde, ax, ay, au);
    // The wall objects come last because they lighten the pen; an outline drawn after them would
    // come out pale.
    KresliObjektyNaZdech(kde, *this, 16, ObjektyNaZdi);
}

// --- gazebo ---------------------------------------------------------------------------------

tAltan::tAltan(tProjekt *projekt) : tLomenice(projekt) {
    MaterialSten.SetBarva(15, 7, 0);
    MaterialStrechy.SetBarva(4, 0, 0);
    MaterialPodlahy.SetTextInt(5);
    VratitVychoziTvar();
}

void tAltan::VratitVychoziTvar() { VychoziCtverec(*this, kObrysAltanu, 0); }

void tAltan::Put(TStream &s) const {
    tLomenice::Put(s);
    WriteValues(s, Vyska, VyskaSten);
    MaterialSten.Put(s);
    MaterialStrechy.Put(s);
    MaterialPodlahy.Put(s);
    WriteValue(s, PresahStrechy);
    ObjektyNaZdi.Put(s);
}

void tAltan::Get(TStream &s) {
    tLomenice::Get(s);
    const int32_t v = ReadVersion();
    ReadValuesStrict(s, Vyska, VyskaSten);
    MaterialSten.Get(s);
    MaterialStrechy.Get(s);
    MaterialPodlahy.Get(s);
    // Below these limits the members stay as they were, which for a new gazebo means an overhang
    // of 0.3.
    if (v > 278) PresahStrechy = ReadValueStrict<double>(s);
    if (v > 4032) ObjektyNaZdi.Get(s);
}

void tAltan::Assign(const tObjektHT *zdroj) {
    const auto *z = dynamic_cast<const tAltan *>(zdroj);
    if (!z || z == this) return;
    tLomenice::Assign(zdroj);
    fCary = z->fCary;
    Vyska = z->Vyska;
    VyskaSten = z->VyskaSten;
    MaterialSten.Assign(&z->MaterialSten);
    MaterialStrechy.Assign(&z->MaterialStrechy);
    MaterialPodlahy.Assign(&z->MaterialPodlahy);
    PresahStrechy = z->PresahStrechy;
    ObjektyNaZdi.KopirujOd(z->ObjektyNaZdi);
}

uint16_t tAltan::WhoAmI(tWhoAmi *kdo, const tProjekt *) const {
    PlochaAObvod(kdo, *this, 5, 37);
    return kpAltan;
}

void tAltan::ImportZeStareVerze_Get(TStream &s, tImportInfo &info) {
    tLomenice::ImportZeStareVerze_Get(s, info);
    // Both heights come from info and not from the stream: sx gives the wall height and sy the
    // total one.
    VyskaSten = Rozmer(info.sx, info);
    Vyska = Rozmer(info.sy, info);
    // The old record has the roof before the walls, the reverse of what Put writes.
    MaterialStrechy.SetBarva(ReadValueStrict<uint8_t>(s), 0, 0);
    MaterialSten.SetBarva(ReadValueStrict<uint8_t>(s), 7, 0);
    MaterialPodlahy.SetTextInt(ReadValueStrict<uint8_t>(s));
    if (info.OpeningVer >= 130) Base = Rozmer(ReadValueStrict<int16_t>(s), info);
}

void tAltan::DejExterniTextury(tExterniTextury *pouzite) {
    tLomenice::DejExterniTextury(pouzite);
    if (!pouzite) return;
    tMaterial::PridejPouziteExtTextury({&MaterialSten, &MaterialStrechy, &MaterialPodlahy}, *pouzite);
    ObjektyNaZdi.DejExterniTextury(pouzite);
}

void tAltan::Zobraz(tPlatno *kde, double ax, double ay, double au) {
    if (!kde || !kde->UniCanvas || fCary.empty()) return;
    UniBarvaBgra(kde, 37, nullptr, 0);
    kde->UniCanvas->Brush.SetStyle(bsClear);
    KresliObrysStavby(kde, *this, ax, ay, au);
    if (Sel) tPrvekPudorysu::Zobraz(kde, ax, ay, au);
    KresliObjektyNaZdech(kde, *this, 37, ObjektyNaZdi);
}

// --- pergola --------------------------------------------------------------------------------

tPergola::tPergola(tProjekt *projekt) : tLomenice(projekt) { VratitVychoziTvar(); }

void tPergola::VratitVychoziTvar() { VychoziCtverec(*this, kObrysAltanu, 0); }

void tPergola::Put(TStream &s) const {
    tLomenice::Put(s);
    WriteValues(s, Vyska, BarvaStrechy, BarvaKonstrukce);
}

// These three fields are read for every version, with no limit to check.
void tPergola::Get(TStream &s) {
    tLomenice::Get(s);
    ReadValuesStrict(s, Vyska, BarvaStrechy, BarvaKonstrukce);
}

void tPergola::Assign(const tObjektHT *zdroj) {
    const auto *z = dynamic_cast<const tPergola *>(zdroj);
    if (!z || z == this) return;
    tLomenice::Assign(zdroj);
    fCary = z->fCary;
    Vyska = z->Vyska;
    BarvaStrechy = z->BarvaStrechy;
    BarvaKonstrukce = z->BarvaKonstrukce;
}

uint16_t tPergola::WhoAmI(tWhoAmi *kdo, const tProjekt *) const {
    PlochaAObvod(kdo, *this, 5, 38);
    return kpPergola;
}

void tPergola::ImportZeStareVerze_Get(TStream &s, tImportInfo &info) {
    tLomenice::ImportZeStareVerze_Get(s, info);
    // This byte has no use here, but it has to be taken off the stream so that the next one read
    // is the roof colour.
    ReadValueStrict<uint8_t>(s);
    BarvaStrechy = ReadValueStrict<uint8_t>(s);
    if (info.OpeningVer >= 130) Base = Rozmer(ReadValueStrict<int16_t>(s), info);
}

void tPergola::Zobraz(tPlatno *kde, double ax, double ay, double au) {
    if (!kde || !kde->UniCanvas || fCary.empty()) return;
    UniBarvaBgra(kde, 38, nullptr, 0);
    kde->UniCanvas->Brush.SetStyle(bsClear);
    KresliObrysStavby(kde, *this, ax, ay, au);
    if (Sel) tPrvekPudorysu::Zobraz(kde, ax, ay, au);
}

// --- pool -----------------------------------------------------------------------------------

tBazen::tBazen(tProjekt *projekt) : tLomenice(projekt) {
    MaterialOkraje.SetTextInt(9);
    MaterialPlochy.SetTextInt(10);
    VratitVychoziTvar();
}

void tBazen::VratitVychoziTvar() { VychoziCtverec(*this, kObrysStavby, 1); }

void tBazen::Put(TStream &s) const {
    tLomenice::Put(s);
    WriteValue(s, SirkaOkraje);
    MaterialOkraje.Put(s);
    MaterialPlochy.Put(s);
}

void tBazen::Get(TStream &s) {
    tLomenice::Get(s);
    SirkaOkraje = ReadValueStrict<double>(s);
    MaterialOkraje.Get(s);
    // Before version 3392 the record ends with MaterialOkraje, and MaterialPlochy keeps the
    // texture set in the constructor.
    if (ReadVersion() >= 3392) MaterialPlochy.Get(s);
}

void tBazen::Assign(const tObjektHT *zdroj) {
    // The base part is copied before the type is tested, so a source of another kind still hands
    // over what tLomenice::Assign takes. The outline, rim and materials below need another pool.
    tLomenice::Assign(zdroj);
    const auto *z = dynamic_cast<const tBazen *>(zdroj);
    if (!z || z == this) return;
    fCary = z->fCary;
    SirkaOkraje = z->SirkaOkraje;
    MaterialOkraje.Assign(&z->MaterialOkraje);
    MaterialPlochy.Assign(&z->MaterialPlochy);
}

uint16_t tBazen::WhoAmI(tWhoAmi *kdo, const tProjekt *) const {
    PlochaAObvod(kdo, *this, 5, 47);
    return kpBazen;
}

void tBazen::ImportZeStareVerze_Get(TStream &s, tImportInfo &info) {
    tLomenice::ImportZeStareVerze_Get(s, info);
    // Below version 130 there is nothing after the base part, so the rim material stays at the
    // constructor's.
    if (info.OpeningVer < 130) return;
    MaterialOkraje.SetTextInt(ReadValueStrict<uint8_t>(s));
    // Fields this program has no use for, read all the same so that a record cut short fails.
    ReadValueStrict<uint8_t>(s);
    ReadValueStrict<int16_t>(s);
    ReadValueStrict<int16_t>(s);
}

void tBazen::ImportZeStareVerze_Loading() {
    // For an imported pool the rim width sits in Shift1 of the first line, so it can be taken only
    // once the lines exist.
    if (!fCary.empty()) SirkaOkraje = fCary[0].Shift1;
}

void tBazen::DejExterniTextury(tExterniTextury *pouzite) {
    tLomenice::DejExterniTextury(pouzite);
    if (pouzite) tMaterial::PridejPouziteExtTextury({&MaterialOkraje, &MaterialPlochy}, *pouzite);
}

void tBazen::Zobraz(tPlatno *kde, double ax, double ay, double au) {
    if (!kde || !kde->UniCanvas || fCary.empty()) return;
    UniBarvaBgra(kde, 47, nullptr, 0);
    kde->UniCanvas->Brush.SetStyle(bsClear);
    // The flag is forced for both edges, so the rim looks the same whether the pool is selected or
    // not. A rim width of 0 puts the inner edge exactly on the outer one.
    KresliObrysStavby(kde, *this, ax, ay, au, 1);
    KresliVnitrniOkraj(kde, *this, ax, ay, au, SirkaOkraje, true);
    if (Sel) tPrvekPudorysu::Zobraz(kde, ax, ay, au);
}

// --- fountain -------------------------------------------------------------------------------

tKasna::tKasna(tProjekt *projekt) : tLomenice(projekt) {
    MaterialSten.SetBarva(7, 0, 0);
    MaterialHladiny.SetBarva(1, 0, 0);
    VratitVychoziTvar();
}

void tKasna::VratitVychoziTvar() { VychoziCtverec(*this, kObrysStavby, 0); }

void tKasna::Put(TStream &s) const {
    tLomenice::Put(s);
    WriteValues(s, Vyska, SirkaOkraje, OdKraje);
    MaterialSten.Put(s);
    MaterialHladiny.Put(s);
}

void tKasna::Get(TStream &s) {
    tLomenice::Get(s);
    ReadValuesStrict(s, Vyska, SirkaOkraje, OdKraje);
    // Older records end after the three dimensions, and the two colours from the constructor stay.
    if (ReadVersion() >= 3392) {
        MaterialSten.Get(s);
        MaterialHladiny.Get(s);
    }
}

void tKasna::Assign(const tObjektHT *zdroj) {
    tLomenice::Assign(zdroj);
    const auto *z = dynamic_cast<const tKasna *>(zdroj);
    if (!z || z == this) return;
    fCary = z->fCary;
    Vyska = z->Vyska;
    SirkaOkraje = z->SirkaOkraje;
    OdKraje = z->OdKraje;
    MaterialSten.Assign(&z->MaterialSten);
    MaterialHladiny.Assign(&z->MaterialHladiny);
}

uint16_t tKasna::WhoAmI(tWhoAmi *kdo, const tProjekt *) const {
    PlochaAObvod(kdo, *this, 5, 20);
    return kpKasna;
}

void tKasna::ImportZeStareVerze_Get(TStream &s, tImportInfo &info) {
    tLomenice::ImportZeStareVerze_Get(s, info);
    Vyska = Rozmer(info.sy, info);
    if (info.OpeningVer >= 130) {
        // One value is dropped to reach OdKraje and Base, which follow it.
        ReadValueStrict<int16_t>(s);
        OdKraje = Rozmer(ReadValueStrict<int16_t>(s), info);
        Base = Rozmer(ReadValueStrict<int16_t>(s), info);
    }
    // Comes after the scaled height on purpose: for versions up to 123 the fixed 0.8 replaces it.
    if (info.OpeningVer <= 123) Vyska = 0.8;
}

void tKasna::DejExterniTextury(tExterniTextury *pouzite) {
    tLomenice::DejExterniTextury(pouzite);
    if (pouzite) tMaterial::PridejPouziteExtTextury({&MaterialSten, &MaterialHladiny}, *pouzite);
}

void tKasna::Zobraz(tPlatno *kde, double ax, double ay, double au) {
    if (!kde || !kde->UniCanvas || fCary.empty()) return;
    UniBarvaBgra(kde, 20, nullptr, 0);
    kde->UniCanvas->Brush.SetStyle(bsClear);
    KresliObrysStavby(kde, *this, ax, ay, au, 1);
    // A zero width needs no second edge. A negative one would turn into a positive offset and land
    // outside the outline.
    if (SirkaOkraje > 0) KresliVnitrniOkraj(kde, *this, ax, ay, au, SirkaOkraje, true);
    if (Sel) tPrvekPudorysu::Zobraz(kde, ax, ay, au);
}

// --- sandpit --------------------------------------------------------------------------------

tPiskoviste::tPiskoviste(tProjekt *projekt) : tLomenice(projekt) {
    MaterialOkraje.SetTextInt(5);
    MaterialPlochy.SetTextInt(1);
    VratitVychoziTvar();
}

void tPiskoviste::VratitVychoziTvar() { VychoziCtverec(*this, kObrysStavby, 0); }

void tPiskoviste::Put(TStream &s) const {
    tLomenice::Put(s);
    WriteValue(s, SirkaOkraje);
    MaterialOkraje.Put(s);
    MaterialPlochy.Put(s);
    // These two stand behind the materials because Get expects them there, and only from version
    // 4032.
    WriteValues(s, Vyska, OdKraje);
}

void tPiskoviste::Get(TStream &s) {
    tLomenice::Get(s);
    const int32_t v = ReadVersion();
    // Below 3392 the width and the materials keep the constructor's values.
    if (v >= 3392) {
        SirkaOkraje = ReadValueStrict<double>(s);
        MaterialOkraje.Get(s);
        MaterialPlochy.Get(s);
    }
    if (v >= 4032) {
        ReadValuesStrict(s, Vyska, OdKraje);
    } else {
        // Unlike the rim, the height and OdKraje are set to 0 for older records; the initial 0.2
        // and 0.1 are meant for new sandpits only.
        Vyska = 0;
        OdKraje = 0;
    }
}

void tPiskoviste::Assign(const tObjektHT *zdroj) {
    tLomenice::Assign(zdroj);
    const auto *z = dynamic_cast<const tPiskoviste *>(zdroj);
    if (!z || z == this) return;
    fCary = z->fCary;
    SirkaOkraje = z->SirkaOkraje;
    MaterialOkraje.Assign(&z->MaterialOkraje);
    MaterialPlochy.Assign(&z->MaterialPlochy);
    Vyska = z->Vyska;
    OdKraje = z->OdKraje;
}

uint16_t tPiskoviste::WhoAmI(tWhoAmi *kdo, const tProjekt *) const {
    // The sandpit reports category 9, while the other five structures here report 5.
    PlochaAObvod(kdo, *this, 9, 17);
    return kpPiskoviste;
}

void tPiskoviste::DejExterniTextury(tExterniTextury *pouzite) {
    tLomenice::DejExterniTextury(pouzite);
    if (pouzite) tMaterial::PridejPouziteExtTextury({&MaterialOkraje, &MaterialPlochy}, *pouzite);
}

void tPiskoviste::Zobraz(tPlatno *kde, double ax, double ay, double au) {
    if (!kde || !kde->UniCanvas || fCary.empty()) return;
    UniBarvaBgra(kde, 17, nullptr, 0);
    KresliObrysStavby(kde, *this, ax, ay, au);
    // Sel == 0 is the same choice KresliObrysStavby makes by itself, so both edges of the rim are
    // prepared alike.
    if (SirkaOkraje > 0) KresliVnitrniOkraj(kde, *this, ax, ay, au, SirkaOkraje, Sel == 0);
    if (Sel) tPrvekPudorysu::Zobraz(kde, ax, ay, au);
}
