/*
 * Holds the drawing settings of a project, from colours, ground and sky to plant size rounding,
 * protection zones, GPS position and notes, and moves them between objects, project streams and a
 * file of default settings. tVykres contains the smaller setting groups and calls their Put, Get
 * and Assign from its own. Put writes the newest layout without version tests, and Get walks
 * through the same order, skipping what an older version lacks. A new member therefore needs a
 * place in Put, a version test at the same place in Get, and a line in KopirujVse, through which
 * both Assign and TryToRead pass.
 */
#include "project/Vykres.h"

#include <algorithm>

#include "canvas/textury/Material.h"
#include "core/Chyby.h"
#include "core/Dialogy.h"
#include "core/Stream.h"
#include "core/UNI.h"
#include "core/UNISoubory.h"
#include "core/UNIZpravy.h"
#include "core/HlavickaDat.h"
#include "core/Verze.h"
#include "project/SluzbyProjektu.h"

namespace {
// SaveToFile writes this mark at the head of the file and TryToRead demands it, so changing it
// makes existing default settings files unreadable.
constexpr char kZnacka[3] = {'V', 'y', 'k'};

// Files before version 5083 store a palette colour, later ones the 32-bit value itself. Each
// colour that tVykres::Get reads directly goes through here, so the switch happens at one place.
TAlphaColor CtiBarvu(TStream &s, int32_t v) {
    return v < 5083 ? UNI::NactiBarvuPalety(s) : ReadValueStrict<uint32_t>(s);
}
} // namespace

// --- colour mode --------------------------------------------------------------------------------

void tRezimBarev::Assign(const tRezimBarev *zdroj) {
    if (zdroj) *this = *zdroj;
}

void tRezimBarev::Put(TStream &s) const { WriteValues<uint8_t, uint8_t, uint8_t>(s, Rezim, Min, Max); }

void tRezimBarev::Get(TStream &s) {
    Rezim = tRezimBarev0(ReadValueStrict<uint8_t>(s));
    Min = ReadValueStrict<uint8_t>(s);
    Max = ReadValueStrict<uint8_t>(s);
}

// --- plant size rounding ------------------------------------------------------------------------

tZaokrouhlovaniRostlin::tZaokrouhlovaniRostlin() {
    // A threshold of 0 marks an unused slot, which Zaokrouhli passes over. With these defaults 49
    // stays as it is, 120 takes the first rule with step 5, and 250 the second with step 10.
    Nastaveni[0] = {50, UNI::tZaokrouhlovani::Z(UNI::szNahoru, 5)};
    Nastaveni[1] = {200, UNI::tZaokrouhlovani::Z(UNI::szNahoru, 10)};
    Nastaveni[2] = {0, UNI::tZaokrouhlovani::Z(UNI::szNaSudou, 0)};
}

void tZaokrouhlovaniRostlin::Assign(const tZaokrouhlovaniRostlin *zdroj) {
    if (zdroj) *this = *zdroj;
}

void tZaokrouhlovaniRostlin::Put(TStream &s) const {
    WriteValues<uint8_t, int32_t>(s, Zaokrouhlovat, kPocet);
    for (const auto &n : Nastaveni) {
        // The rule is packed: its step is copied out before it is written.
        const int64_t krok = n.Pravidlo.NaNasobky;
        WriteValues<double, uint8_t, int64_t>(s, n.Prah, n.Pravidlo.Smer, krok);
    }
}

void tZaokrouhlovaniRostlin::Get(TStream &s) {
    Zaokrouhlovat = ReadValueStrict<bool>(s);
    const int32_t pocet = ReadValueStrict<int32_t>(s);
    // One entry takes 17 bytes: 8 for the threshold, 1 for the direction and 8 for the step.
    CheckCount(s, pocet, 17);
    // Clearing first keeps old thresholds from surviving in slots that a shorter list does not
    // reach.
    Nastaveni.fill({});
    for (int32_t i = 0; i < pocet; ++i) {
        tZaokrouhlovaniPrah n;
        n.Prah = ReadValueStrict<double>(s);
        n.Pravidlo.Smer = UNI::tSmerZaokrouhlovani(ReadValueStrict<uint8_t>(s));
        n.Pravidlo.NaNasobky = ReadValueStrict<int64_t>(s);
        // Surplus entries are still read in full and then dropped, because the stream must stand
        // right behind the list for whatever follows.
        if (i < kPocet) Nastaveni[size_t(i)] = n;
    }
}

bool tZaokrouhlovaniRostlin::JeStejny(const tZaokrouhlovaniRostlin *jiny) const {
    return jiny && Zaokrouhlovat == jiny->Zaokrouhlovat && Nastaveni == jiny->Nastaveni;
}

// Picks the entry with the highest threshold not above the size, so the entries may stand in any
// order; of two equal thresholds the earlier wins. A size below each used threshold is returned
// unchanged.
double tZaokrouhlovaniRostlin::Zaokrouhli(double velikost) const {
    if (!Zaokrouhlovat) return velikost;
    const tZaokrouhlovaniPrah *nejlepsi = nullptr;
    for (const auto &n : Nastaveni)
        if (n.Prah > 0 && velikost >= n.Prah && (!nejlepsi || n.Prah > nejlepsi->Prah)) nejlepsi = &n;
    return nejlepsi ? UNI::Zaokrouhli(nejlepsi->Pravidlo, velikost) : velikost;
}

// --- protection zones ---------------------------------------------------------------------------

tOchrannaPasma::tOchrannaPasma() : SirkyPasem{1.5, 1.5, 1.0, 1.0, 1.5, 2.5, 1.5} {}

void tOchrannaPasma::Assign(const tOchrannaPasma *zdroj) {
    if (zdroj) *this = *zdroj;
}

void tOchrannaPasma::Put(TStream &s) const {
    WriteValue<int32_t>(s, kPocetTypu);
    for (double d : SirkyPasem) WriteValue<double>(s, d);
    WriteValue<uint8_t>(s, ZobrazitOchrannaPasma);
}

void tOchrannaPasma::Get(TStream &s) {
    const int32_t pocet = ReadValueStrict<int32_t>(s);
    CheckCount(s, pocet, 8);
    // Unlike the rounding table, the widths are not cleared first: a list shorter than kPocetTypu
    // leaves the remaining types at their present width. Surplus widths are read and dropped so
    // that the flag behind them is found.
    for (int32_t i = 0; i < pocet; ++i) {
        const double d = ReadValueStrict<double>(s);
        if (i < kPocetTypu) SirkyPasem[size_t(i)] = d;
    }
    ZobrazitOchrannaPasma = ReadValueStrict<bool>(s);
}

// Types count from 1, so type 1 is the first array element. A number outside the range gets a
// width of 1.0 here and is ignored by NastavSirkuPasma.
double tOchrannaPasma::DejSirkuPasma(int typ) const {
    return typ >= 1 && typ <= kPocetTypu ? SirkyPasem[size_t(typ - 1)] : 1.0;
}

void tOchrannaPasma::NastavSirkuPasma(int typ, double sirka) {
    if (typ >= 1 && typ <= kPocetTypu) SirkyPasem[size_t(typ - 1)] = sirka;
}

// Widths are compared exactly, without a tolerance, and a null argument counts as different.
bool tOchrannaPasma::JeStejny(const tOchrannaPasma *jiny) const {
    return jiny && SirkyPasem == jiny->SirkyPasem && ZobrazitOchrannaPasma == jiny->ZobrazitOchrannaPasma;
}

// --- drawing settings ---------------------------------------------------------------------------

tVykres::tVykres() : PodkladLetoMaterial(std::make_unique<tMaterial>()), PodkladZimaMaterial(std::make_unique<tMaterial>()) {
    // These textures remain in a newly made object that reads a file older than version 3630,
    // since such a file holds no materials.
    PodkladLetoMaterial->SetTextInt(67);
    PodkladZimaMaterial->SetTextInt(11);
}

// Defined here, where Material.h makes tMaterial a complete type, which destroying the owned
// materials requires.
tVykres::~tVykres() = default;

// The type lists fix the width of each value in the stream, so a changed type or order here shifts
// everything behind it for Get. The two literal zeros fill bytes that Get reads and discards.
void tVykres::Put(TStream &s) const {
    WriteValues<int16_t, uint8_t, uint8_t, uint8_t, int16_t, uint8_t, uint8_t, double>(
        s, PomVelikost, Realna, OdlisitChybne, SkupinyJednoduse, Stari, NLQ_Pudorys, NLQ_Tahne, Sever);
    WriteValues<int16_t, int16_t, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t>(
        s, AktDen, AktMesic, Vykacene, 0, ZobrazitKvety, ZobrazitPlody, KreslitSolitery, KreslitSkupiny);
    WriteValues<uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, uint32_t, double>(
        s, DelkyPriNavrhu, PrubehTerenuTroj, PrubehTerenuVrst, PrubehTerenuBody, Dratene3D, BarvaObrysu3DBgra,
        TloustkaObrysu3D);
    WriteValues<uint8_t, uint8_t, uint8_t, uint32_t, uint32_t, uint8_t, uint32_t, uint8_t>(
        s, Bleskove3D, VybarvitHranicePozemku, PodkladTyp, PodkladLetoBarvaBgra, PodkladZimaBarvaBgra, OblohaTyp,
        OblohaBarvaBgra, OblohaNebe);
    WriteValues<uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, double, int32_t, uint8_t, uint8_t, int16_t, int16_t>(
        s, SilneCaryObr, SilneCaryPrn, TexturyBarvou, 0, NLQ_D3, SilneCaryNepouzivatPod, ZobrazeneSrafovaniXXX,
        ZobrazitBezpecnostniZony, Teren3D, AktTerenIndex, VychoziTerenIndex);
    BarvyRostliny.Put(s);
    BarvyOstatni.Put(s);
    BarvyTeren.Put(s);
    // No count is written, so the length of StdZnacky is part of the format; another length would
    // misplace the materials and everything after them.
    for (int16_t z : StdZnacky) WriteValue<int16_t>(s, z);
    PodkladLetoMaterial->Put(s);
    PodkladZimaMaterial->Put(s);
    ZaokrouhlovaniRostlin.Put(s);
    WriteValue<uint8_t>(s, VlastniTexturyUlozit);
    OchrannaPasma.Put(s);
    WriteValues<double, double, double, uint8_t>(s, GpsPoziceSirka, GpsPoziceDelka, NadmorskaVyskaNuly, FormatSouradnic);
    UNI::ZapisString(s, Poznamky);
    WriteValue<uint8_t>(s, PoznamkyZobrazitPoOtevreni);
}

// Members missing from an older file keep the values they had before the call, so the result
// depends on the object's state; TryToRead passes a fresh one for that reason. The tests must stay
// in stream order, because each decides whether bytes are consumed.
void tVykres::Get(TStream &s) {
    const int32_t v = ReadVersion();
    PomVelikost = ReadValueStrict<int16_t>(s);
    Realna = ReadValueStrict<bool>(s);
    OdlisitChybne = ReadValueStrict<bool>(s);
    if (v >= 3322) SkupinyJednoduse = ReadValueStrict<bool>(s);
    Stari = ReadValueStrict<int16_t>(s);
    NLQ_Pudorys = ReadValueStrict<bool>(s);
    NLQ_Tahne = ReadValueStrict<bool>(s);
    Sever = ReadValueStrict<double>(s);
    // The oldest form ends here, and everything below stays untouched.
    if (v < 227) return;
    AktDen = ReadValueStrict<int16_t>(s);
    AktMesic = ReadValueStrict<int16_t>(s);
    Vykacene = ReadValueStrict<uint8_t>(s);
    (void)ReadValueStrict<uint8_t>(s);
    ZobrazitKvety = ReadValueStrict<bool>(s);
    ZobrazitPlody = ReadValueStrict<bool>(s);
    // Up to version 4121 only the lowest bit of the byte counts, and it is moved to the newer
    // numbering: 0 becomes 1 and 1 becomes 2. Later bytes are taken as they are.
    const auto kresleni = [&] {
        uint8_t b = ReadValueStrict<uint8_t>(s);
        if (v <= 4121) b = uint8_t((b & 1) + 1);
        return tKresleniRostlin(b);
    };
    KreslitSolitery = kresleni();
    KreslitSkupiny = kresleni();
    DelkyPriNavrhu = ReadValueStrict<bool>(s);
    PrubehTerenuTroj = ReadValueStrict<bool>(s);
    if (v >= 3303) PrubehTerenuVrst = ReadValueStrict<bool>(s);
    if (v >= 5012) PrubehTerenuBody = ReadValueStrict<bool>(s);
    Dratene3D = ReadValueStrict<bool>(s);
    if (v >= 3323) {
        BarvaObrysu3DBgra = CtiBarvu(s, v);
        TloustkaObrysu3D = ReadValueStrict<double>(s);
    }
    Bleskove3D = ReadValueStrict<bool>(s);
    VybarvitHranicePozemku = ReadValueStrict<bool>(s);
    if (v >= 3332) PodkladTyp = ReadValueStrict<uint8_t>(s);
    PodkladLetoBarvaBgra = CtiBarvu(s, v);
    PodkladZimaBarvaBgra = CtiBarvu(s, v);
    if (v >= 3331) OblohaTyp = ReadValueStrict<uint8_t>(s);
    OblohaBarvaBgra = CtiBarvu(s, v);
    if (v >= 3331) OblohaNebe = ReadValueStrict<uint8_t>(s);
    SilneCaryObr = ReadValueStrict<bool>(s);
    // Files up to 6093 do hold this byte, so it has to be read to keep the position, but its value
    // is replaced by true.
    if (v <= 6093) SilneCaryObr = true;
    SilneCaryPrn = ReadValueStrict<bool>(s);
    if (v >= 228) {
        TexturyBarvou = ReadValueStrict<bool>(s);
        (void)ReadValueStrict<uint8_t>(s);
        // From 228 to 3322 the stored flag is consumed and then overruled with false; it takes
        // effect from 3323 on.
        if (v < 3323) TexturyBarvou = false;
    }
    if (v >= 229) NLQ_D3 = ReadValueStrict<bool>(s);
    if (v >= 254) SilneCaryNepouzivatPod = ReadValueStrict<double>(s);
    // From 3354 to 6045 this was a single yes or no byte, now it is a 32-bit number: a nonzero
    // byte becomes 0 and a zero byte becomes -1.
    if (v >= 3354) {
        if (v >= 6046)
            ZobrazeneSrafovaniXXX = ReadValueStrict<int32_t>(s);
        else
            ZobrazeneSrafovaniXXX = ReadValueStrict<uint8_t>(s) != 0 ? 0 : -1;
    }
    if (v >= 4825) ZobrazitBezpecnostniZony = ReadValueStrict<bool>(s);
    if (v >= 265) Teren3D = ReadValueStrict<bool>(s);
    if (v >= 3355) AktTerenIndex = ReadValueStrict<int16_t>(s);
    if (v >= 3501) VychoziTerenIndex = ReadValueStrict<int16_t>(s);
    if (v >= 3324) {
        BarvyRostliny.Get(s);
        BarvyOstatni.Get(s);
        BarvyTeren.Get(s);
    }
    if (v >= 3533)
        for (int16_t &z : StdZnacky) z = ReadValueStrict<int16_t>(s);
    if (v >= 3630) {
        PodkladLetoMaterial->Get(s);
        PodkladZimaMaterial->Get(s);
    }
    if (v >= 3662) ZaokrouhlovaniRostlin.Get(s);
    if (v >= 4035) VlastniTexturyUlozit = ReadValueStrict<bool>(s);
    if (v >= 4112) OchrannaPasma.Get(s);
    if (v >= 4502) {
        GpsPoziceSirka = ReadValueStrict<double>(s);
        GpsPoziceDelka = ReadValueStrict<double>(s);
        NadmorskaVyskaNuly = ReadValueStrict<double>(s);
    }
    if (v >= 4504) FormatSouradnic = tFormatSouradnic(ReadValueStrict<uint8_t>(s));
    if (v >= 5022) UNI::NactiString(s, ReadsAnsiStrings(), Poznamky);
    if (v >= 5023) PoznamkyZobrazitPoOtevreni = ReadValueStrict<bool>(s);
}

// Takes over the other object's settings but keeps four of its own: the coordinate format, both
// terrain indices and the standard marks. They are set aside before KopirujVse overwrites them and
// put back afterwards. A null source or the object itself changes nothing.
void tVykres::Assign(const tVykres *zdroj) {
    if (!zdroj || zdroj == this) return;
    const auto format = FormatSouradnic;
    const auto akt = AktTerenIndex, vychozi = VychoziTerenIndex;
    const auto znacky = StdZnacky;
    KopirujVse(*zdroj);
    FormatSouradnic = format;
    AktTerenIndex = akt;
    VychoziTerenIndex = vychozi;
    StdZnacky = znacky;
}

// Copies member by member, including the four that Assign restores. A member left out here would
// be read from a defaults file by TryToRead and then lost without notice.
void tVykres::KopirujVse(const tVykres &z) {
    PomVelikost = z.PomVelikost;
    Realna = z.Realna;
    OdlisitChybne = z.OdlisitChybne;
    SkupinyJednoduse = z.SkupinyJednoduse;
    AktDen = z.AktDen;
    AktMesic = z.AktMesic;
    Stari = z.Stari;
    GpsPoziceSirka = z.GpsPoziceSirka;
    GpsPoziceDelka = z.GpsPoziceDelka;
    NadmorskaVyskaNuly = z.NadmorskaVyskaNuly;
    FormatSouradnic = z.FormatSouradnic;
    NLQ_Pudorys = z.NLQ_Pudorys;
    NLQ_Tahne = z.NLQ_Tahne;
    NLQ_D3 = z.NLQ_D3;
    Vykacene = z.Vykacene;
    Sever = z.Sever;
    ZobrazitKvety = z.ZobrazitKvety;
    ZobrazitPlody = z.ZobrazitPlody;
    KreslitSolitery = z.KreslitSolitery;
    KreslitSkupiny = z.KreslitSkupiny;
    DelkyPriNavrhu = z.DelkyPriNavrhu;
    PrubehTerenuTroj = z.PrubehTerenuTroj;
    PrubehTerenuVrst = z.PrubehTerenuVrst;
    PrubehTerenuBody = z.PrubehTerenuBody;
    Dratene3D = z.Dratene3D;
    BarvaObrysu3DBgra = z.BarvaObrysu3DBgra;
    TloustkaObrysu3D = z.TloustkaObrysu3D;
    Bleskove3D = z.Bleskove3D;
    VybarvitHranicePozemku = z.VybarvitHranicePozemku;
    PodkladLetoBarvaBgra = z.PodkladLetoBarvaBgra;
    PodkladZimaBarvaBgra = z.PodkladZimaBarvaBgra;
    PodkladTyp = z.PodkladTyp;
    OblohaTyp = z.OblohaTyp;
    OblohaBarvaBgra = z.OblohaBarvaBgra;
    OblohaNebe = z.OblohaNebe;
    // The contents go into this object's own materials; the owning pointers are not exchanged, so
    // each object keeps separate materials.
    PodkladLetoMaterial->Assign(z.PodkladLetoMaterial.get());
    PodkladZimaMaterial->Assign(z.PodkladZimaMaterial.get());
    SilneCaryObr = z.SilneCaryObr;
    SilneCaryPrn = z.SilneCaryPrn;
    SilneCaryNepouzivatPod = z.SilneCaryNepouzivatPod;
    ZobrazeneSrafovaniXXX = z.ZobrazeneSrafovaniXXX;
    ZobrazitBezpecnostniZony = z.ZobrazitBezpecnostniZony;
    TexturyBarvou = z.TexturyBarvou;
    Teren3D = z.Teren3D;
    AktTerenIndex = z.AktTerenIndex;
    VychoziTerenIndex = z.VychoziTerenIndex;
    BarvyRostliny.Assign(&z.BarvyRostliny);
    BarvyOstatni.Assign(&z.BarvyOstatni);
    BarvyTeren.Assign(&z.BarvyTeren);
    StdZnacky = z.StdZnacky;
    ZaokrouhlovaniRostlin.Assign(&z.ZaokrouhlovaniRostlin);
    VlastniTexturyUlozit = z.VlastniTexturyUlozit;
    OchrannaPasma.Assign(&z.OchrannaPasma);
    Poznamky = z.Poznamky;
    PoznamkyZobrazitPoOtevreni = z.PoznamkyZobrazitPoOtevreni;
}

// A missing file gives false without a message, while a file with a wrong header or broken content
// shows a warning first. In both cases the present settings stay as they were, since KopirujVse
// runs only after Get has finished.
bool tVykres::TryToRead(const QString &soubor) {
    if (!QFile::exists(soubor)) return false;
    try {
        TFileStream f(soubor, tFileMode::fmOpenRead);
        tCteniVerze verze;
        // The header stands before the settings, so it has to be consumed before Get can start at
        // the first field.
        if (!verze.Zacni(f, kZnacka))
            throw ExHortana(QStringLiteral("soubor nemá hlavičku výchozího nastavení"));
        // Read into a copy: a damaged file must not leave the settings half changed.
        tVykres nacteny;
        // Starting from constructor defaults also means that fields an older file lacks end up at
        // those defaults, not at the values this object holds now.
        nacteny.Get(f);
        KopirujVse(nacteny);
        return true;
    } catch (const ExHortana &e) {
        UNI::ZobrazUpozorneni(
            QStringLiteral("Chyba při načítání výchozího nastavení parametrů projektu (%1).").arg(e.Zprava()));
        return false;
    }
}

// Writes the header and then the settings, the order in which TryToRead expects them. The version
// in the header is what lets a later Get choose the right layout.
void tVykres::SaveToFile(const QString &soubor) const {
    UNI::NahradSouborBezpecne(soubor, [this](TStream &s) {
        ZapisHlavicku(s, kZnacka, kPodverzeDat);
        Put(s);
    });
}

// Converts the position first, so that the question can show the result, and stores it only after
// answer 1; a failed conversion or another answer returns false with the position unchanged. The
// altitude in NadmorskaVyskaNuly is not touched.
bool tVykres::NabidniNastaveniPoziceJtsk(const QString &zacatekOtazky, double jtskX, double jtskY) {
    const IPrevodSouradnic *prevod = SluzbyProjektu::PrevodSouradnic();
    double sirka = 0, delka = 0;
    QString chyba;
    // The converter takes both coordinates with the opposite sign: 1043000 is passed as -1043000.
    // Without a converter chyba stays empty, so the general message is shown.
    if (!prevod || !prevod->JtskNaWgs84(tBod{-jtskX, -jtskY}, sirka, delka, &chyba)) {
        UNI::ZobrazUpozorneni(chyba.isEmpty() ? QStringLiteral("Převod souřadnic z JTSK do WGS-84 se nezdařil.") : chyba);
        return false;
    }
    const QString pozice = prevod->FormatujStupneMinutySekundy(sirka) + QStringLiteral("N, ") +
                           prevod->FormatujStupneMinutySekundy(delka) + QStringLiteral("E");
    QString otazka = QStringLiteral("Opravdu chcete GPS pozici pozemku nastavit na %1?").arg(pozice);
    if (!zacatekOtazky.isEmpty()) otazka = zacatekOtazky + QStringLiteral("\r\r") + otazka;
    if (UNI::DotazAnoNeStorno(otazka) != 1) return false;
    GpsPoziceSirka = sirka;
    GpsPoziceDelka = delka;
    return true;
}
