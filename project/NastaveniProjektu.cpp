/*
 * Resets, writes and reads back a project's settings records as a plain run of values in a
 * TStream. The values carry no tags or lengths, so a Put and its Get must walk the same fields in
 * the same order and widths. A field that came with a later stream version is written without a
 * condition but read behind a ReadVersion check, and keeps its former value when the stream is
 * older. The flowering and element list records also replace stored choices out of range by their
 * defaults.
 */
#include "project/NastaveniProjektu.h"

#include "core/Stream.h"
#include "core/UNI.h"
#include "core/Verze.h"

// --- folders --------------------------------------------------------------------------------

void tProjektSlozky::Init() {
    SlozkaExportPdf.clear();
    SlozkaNacistFotografieKPrvku.clear();
}

void tProjektSlozky::Put(TStream &s) const {
    UNI::ZapisString(s, SlozkaExportPdf);
    UNI::ZapisString(s, SlozkaNacistFotografieKPrvku);
}

void tProjektSlozky::Get(TStream &s) {
    // The section is younger than the Unicode strings: always UTF-16.
    UNI::NactiString(s, false, SlozkaExportPdf);
    // An older stream ends the record after the first folder, and reading on would eat into what
    // follows it. The second folder then stays as it was, empty after Init.
    if (ReadVersion() >= 6178) UNI::NactiString(s, false, SlozkaNacistFotografieKPrvku);
}

// --- tree survey ----------------------------------------------------------------------------

void tInventarizaceNastaveni::NulujNastaveni() {
    VcetneNoveVysadby = false;
    Razeni = 0;
}

void tInventarizaceNastaveni::Put(TStream &s) const { WriteValues<uint8_t, int32_t>(s, VcetneNoveVysadby, Razeni); }

void tInventarizaceNastaveni::Get(TStream &s) {
    const uint8_t vcetneNovych = ReadValueStrict<uint8_t>(s);
    // Only 1 includes the new plantings; a damaged byte keeps the default (existing plants).
    VcetneNoveVysadby = vcetneNovych == 1;
    // Older streams hold the flag byte alone; the order then stays 0 on a fresh object.
    if (ReadVersion() >= 5236) Razeni = ReadValueStrict<int32_t>(s);
}

// --- budget basis ---------------------------------------------------------------------------

void tPodkladyProRozpocet_Nastaveni::Put(TStream &s) const {
    WriteValues<uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t>(
        s, JenViditelne, PorizNaklady, Ztratne, CenikoveVelikosti, Cisla, Cesky, Cenik, Hmotnosti);
    // Nazev stands between its older neighbours, not at the end, so Get has to leave it out in
    // place for older streams.
    WriteValues<uint8_t, int32_t, uint8_t>(s, Nazev, Razeni, RaditSkupiny);
}

void tPodkladyProRozpocet_Nastaveni::Get(TStream &s) {
    // No types are named here, so they follow the fields themselves: widening a flag in the class
    // would part this from the one-byte form that Put spells out.
    ReadValuesStrict(s, JenViditelne, PorizNaklady, Ztratne, CenikoveVelikosti, Cisla, Cesky, Cenik, Hmotnosti);
    if (ReadVersion() >= 4113) Nazev = ReadValueStrict<bool>(s);
    Razeni = ReadValueStrict<int32_t>(s);
    RaditSkupiny = ReadValueStrict<bool>(s);
}

// --- flowering overview ---------------------------------------------------------------------

void tPrehledKveteni_Nastaveni::Nuluj() {
    // The constructor runs this after the initialisers in the class, so the values here are the
    // ones that count. Get takes its fallbacks from a fresh object: a default changed here also
    // changes what a damaged byte turns into.
    Zpracovat = zVsechnyVProjektu;
    UvadetCislo = true;
    UvadetVysku = true;
    UvadetStanovistniOkruhy = true;
    ZahrnoutDreviny = false;
    ZahrnoutKvetiny = true;
    Razeni = rPodleAbecedy;
    BarvaTabulkyBgra = 0xFFD0D0D0u;
    BarvaOhraniceniBgra = 0xFF000000u;
    ZnakKveteni = QStringLiteral("X");
}

void tPrehledKveteni_Nastaveni::Assign(const tPrehledKveteni_Nastaveni *zdroj) {
    if (zdroj && zdroj != this) *this = *zdroj;
}

void tPrehledKveteni_Nastaveni::Put(TStream &s) const {
    // Seven single bytes and two 32-bit colours, then the mark as a string. Get's array b follows
    // this order: b[0] is the choice, b[1] to b[5] the flags, b[6] the order.
    WriteValues<uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, uint32_t, uint32_t>(
        s, Zpracovat, UvadetCislo, UvadetVysku, UvadetStanovistniOkruhy, ZahrnoutDreviny, ZahrnoutKvetiny, Razeni,
        BarvaTabulkyBgra, BarvaOhraniceniBgra);
    UNI::ZapisString(s, ZnakKveteni);
}

namespace {
// A stored byte beyond its choices (only damaged data holds one) gives the default, so that no
// control selects a choice that does not exist.
uint8_t BajtVRozsahu(uint8_t hodnota, uint8_t maximum, uint8_t vychozi) { return hodnota <= maximum ? hodnota : vychozi; }
// 0 is false and 1 is true; 7, say, gives the default instead of passing for true as it would in a
// plain conversion.
bool PravdivostniBajt(uint8_t hodnota, bool vychozi) { return hodnota <= 1 ? hodnota != 0 : vychozi; }
}  // namespace

void tPrehledKveteni_Nastaveni::Get(TStream &s) {
    // All is read into locals first, so an error raised by a short stream leaves the settings as
    // they were. Flags are read as numbers to let the range checks below see the stored value.
    uint8_t b[7];
    TAlphaColor tabulka = 0, ohraniceni = 0;
    QString znak;
    ReadValuesStrict(s, b[0], b[1], b[2], b[3], b[4], b[5], b[6], tabulka, ohraniceni);
    UNI::NactiString(s, false, znak);
    const tPrehledKveteni_Nastaveni v;
    // The maximum is the last enumerator: a stored 3 passes, a 4 falls back to the default. A
    // choice appended to the enum must become the maximum here, or its stored value would be taken
    // for damage.
    Zpracovat = BajtVRozsahu(b[0], zVsechnyVProjektu, v.Zpracovat);
    UvadetCislo = PravdivostniBajt(b[1], v.UvadetCislo);
    UvadetVysku = PravdivostniBajt(b[2], v.UvadetVysku);
    UvadetStanovistniOkruhy = PravdivostniBajt(b[3], v.UvadetStanovistniOkruhy);
    ZahrnoutDreviny = PravdivostniBajt(b[4], v.ZahrnoutDreviny);
    ZahrnoutKvetiny = PravdivostniBajt(b[5], v.ZahrnoutKvetiny);
    Razeni = BajtVRozsahu(b[6], rPodlePocatku, v.Razeni);
    BarvaTabulkyBgra = tabulka;
    BarvaOhraniceniBgra = ohraniceni;
    ZnakKveteni = znak;
}

// --- element list ---------------------------------------------------------------------------

void tSeznamPrvku_Nastaveni::Nuluj() {
    Zpracovat = szVsechnyVProjektu;
    Razeni = srPodleAbecedy;
}

void tSeznamPrvku_Nastaveni::Assign(const tSeznamPrvku_Nastaveni *zdroj) {
    if (zdroj && zdroj != this) *this = *zdroj;
}

void tSeznamPrvku_Nastaveni::Put(TStream &s) const { WriteValues<uint8_t, uint8_t>(s, Zpracovat, Razeni); }

void tSeznamPrvku_Nastaveni::Get(TStream &s) {
    uint8_t zpracovat = 0, razeni = 0;
    ReadValuesStrict(s, zpracovat, razeni);
    const tSeznamPrvku_Nastaveni v;
    Zpracovat = BajtVRozsahu(zpracovat, szVsechnyVProjektu, v.Zpracovat);
    // The last order is 1 here, so a stored 2 gives srPodleAbecedy.
    Razeni = BajtVRozsahu(razeni, srPodleSouradnic, v.Razeni);
}

// --- pins -----------------------------------------------------------------------------------

void tSpendlik::Put(TStream &s) const { WriteValue<uint8_t>(s, Zapnuty); }
void tSpendlik::Get(TStream &s) { Zapnuty = ReadValueStrict<bool>(s); }

void tSpendlikCheckbox::Put(TStream &s) const {
    tSpendlik::Put(s);
    WriteValue<uint8_t>(s, PosledniStav);
}

void tSpendlikCheckbox::Get(TStream &s) {
    tSpendlik::Get(s);
    PosledniStav = ReadValueStrict<bool>(s);
}

void tSpendlikCombobox::Put(TStream &s) const {
    tSpendlik::Put(s);
    WriteValue<int32_t>(s, PosledniIndex);
}

void tSpendlikCombobox::Get(TStream &s) {
    tSpendlik::Get(s);
    PosledniIndex = ReadValueStrict<int32_t>(s);
}

// The pins start switched off. Put and Get use the four pointers without a null check, so they
// must stay filled for the object's whole life.
tSpendlikyProjektu::tSpendlikyProjektu()
    : KotaVynesena(std::make_unique<tSpendlikCheckbox>(false)),
      KotaBezVynaseci(std::make_unique<tSpendlikCheckbox>(false)),
      KotaBezPodtrzeni(std::make_unique<tSpendlikCheckbox>(false)),
      KotaZarovnani(std::make_unique<tSpendlikCombobox>(false)) {}

tSpendlikyProjektu::~tSpendlikyProjektu() {
    // Freed in the order of their declaration.
    KotaVynesena.reset();
    KotaBezVynaseci.reset();
    KotaBezPodtrzeni.reset();
    KotaZarovnani.reset();
}

void tSpendlikyProjektu::Put(TStream &s) const {
    KotaVynesena->Put(s);
    KotaBezVynaseci->Put(s);
    KotaBezPodtrzeni->Put(s);
    KotaZarovnani->Put(s);
}

void tSpendlikyProjektu::Get(TStream &s) {
    KotaVynesena->Get(s);
    KotaBezVynaseci->Get(s);
    KotaBezPodtrzeni->Get(s);
    // Older streams hold the three checkbox pins alone; the alignment pin then keeps its state,
    // off on a fresh object.
    if (ReadVersion() >= 6192) KotaZarovnani->Get(s);
}

// --- plant filter ---------------------------------------------------------------------------

namespace {
// Number i goes to byte i / 8, bit i % 8 counted from the lowest: 10 sets mask 4 in byte 1. The
// bytes are built by hand because the standard does not fix how a bitset lies in memory.
void ZapisMnozinu(TStream &s, const std::bitset<256> &m) {
    uint8_t b[32] = {};
    for (int i = 0; i < 256; ++i)
        if (m[size_t(i)]) b[i / 8] |= uint8_t(1u << (i % 8));
    s.WriteBuffer(b, 32);
}

void NactiMnozinu(TStream &s, std::bitset<256> &m) {
    uint8_t b[32];
    s.ReadBuffer(b, 32);
    m.reset();
    for (int i = 0; i < 256; ++i)
        if (b[i / 8] & (1u << (i % 8))) m.set(size_t(i));
}
} // namespace

void tRostlinyFiltr::Put(TStream &s) const {
    WriteValues<int16_t, int16_t, int16_t, int16_t, int16_t, int16_t>(s, VyskaOd, VyskaDo, SirkaOd, SirkaDo, VekOd,
                                                                      VekDo);
    ZapisMnozinu(s, SadHodnoty);
    ZapisMnozinu(s, DidHodnoty);
    UNI::ZapisString(s, Nazvy);
}

void tRostlinyFiltr::Get(TStream &s) {
    ReadValuesStrict(s, VyskaOd, VyskaDo, SirkaOd, SirkaDo, VekOd, VekDo);
    NactiMnozinu(s, SadHodnoty);
    NactiMnozinu(s, DidHodnoty);
    // Unlike the folders and the flowering mark, the names may come from a stream old enough to
    // hold ANSI strings.
    UNI::NactiString(s, ReadsAnsiStrings(), Nazvy);
}

// --- terrain export -------------------------------------------------------------------------

void tExportTerenu_Nastaveni::Vynuluj() {
    ExportovatBody = ExportovatUsecky = ExportovatTrojuhelniky = ExportovatVrstevnice = true;
    PouzitJtsk = PouzitNadmorskeVysky = true;
}
