/*
 * Holds a print layout as data: its stored record, copying, clipboard transfer, repair, naming and
 * the fitting of the sheet to its items. The clipboard carries the whole record through Put and
 * Get, while Assign takes the settings through PrevezmiNastaveni and sends just the items through
 * their record, so a new setting has to enter all three. The layout owns its items and passes
 * repairs, layer changes and plant list updates on to them. The plan's scale and turn are answered
 * from the largest plan area on the sheet.
 */
#include "printing/RozvrzeniTisku.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "canvas/textury/VlastniTextury.h"
#include "core/Chyby.h"
#include "core/Stream.h"
#include "core/UNI.h"
#include "core/UNISoubory.h"
#include "core/UNIZpravy.h"
#include "printing/Tisk.h"
#include "core/Verze.h"
#include "printing/OblastTisku.h"
#include "project/KodyPrvku.h"
#include "project/Projekt.h"
#include "project/prikazy/SchrankaPrvku.h"

namespace {

// The raw 64-bit integer is stored, so a size comes back exactly, with no rounding through a
// double.
Currency CtiCurrency(TStream &s) { return Currency::ZRaw(ReadValueStrict<int64_t>(s)); }
void ZapisCurrency(TStream &s, Currency c) { WriteValue<int64_t>(s, c.Raw()); }

// Colours stored as one old palette byte before 5079.
TAlphaColor CtiBarvu(TStream &s) {
    if (ReadVersion() < 5079) return UNI::NactiBarvuPalety(s);
    return ReadValueStrict<uint32_t>(s);
}

}  // namespace

namespace RozvrzeniTisku {
QString VychoziNazev() { return QStringLiteral("Rozvržení tisku"); }
QString TextKopie() { return QStringLiteral("kopie"); }

}  // namespace RozvrzeniTisku

tRozvrzeniTisku::tRozvrzeniTisku(tProjekt *pr)
    : tPrvekPudorysu(pr),
      Nazev(RozvrzeniTisku::VychoziNazev()),
      Prvky(pr, this),
      VodiciCary(SluzbyProjektu::VytvorZaznam(tDruhZaznamuProjektu::VodiciCary, pr)) {}

// The items belong to the layout and are deleted with it.
tRozvrzeniTisku::~tRozvrzeniTisku() { Prvky.FreeObjectsAndClear(); }

// The category numbers are filled in only when kdo is given; with a null pointer the caller gets
// just the element code.
uint16_t tRozvrzeniTisku::WhoAmI(tWhoAmi *kdo, const tProjekt *) const {
    if (kdo) {
        kdo->Kat = 11;
        kdo->KKat = 48;
    }
    return kpRozvrzeniTisku;
}

// The order of the writes is the file format, and Get must read in the same order. Nothing here
// depends on a version: the full current record is written, and only Get knows the older, shorter
// ones.
void tRozvrzeniTisku::Put(TStream &s) const {
    tPrvekPudorysu::Put(s);
    UNI::ZapisString(s, Nazev);
    ZapisCurrency(s, Sirka);
    ZapisCurrency(s, Vyska);
    WriteValue<uint8_t>(s, TisknoutRamecek);
    WriteValue<uint32_t>(s, RamecekBarvaBgra);
    WriteValue<uint8_t>(s, TisknoutHraniceA4);
    WriteValue<uint32_t>(s, HraniceA4BarvaBgra);
    WriteValue<uint8_t>(s, ZobrazithraniceA4);
    for (Currency c : {MinHorni, MinDolni, MinLevy, MinPravy}) ZapisCurrency(s, c);
    WriteValue<uint8_t>(s, ZarovnaniX);
    WriteValue<uint8_t>(s, ZarovnaniY);
    ZapisCurrency(s, PresahX);
    ZapisCurrency(s, PresahY);
    WriteValue<uint8_t>(s, PresahZnacky);
    WriteValue<uint32_t>(s, PresahZnackyBarvaBgra);
    WriteValue<uint8_t>(s, AzKeKrajum);
    WriteValue<uint8_t>(s, ZobrazitPrvkyVykresu);
    WriteValue<uint8_t>(s, ViditelneVrstvyPouzit);
    ViditelneVrstvy.Put(s);
    VodiciCary->Put(s);
    Prvky.Put(s, true);
    WriteValue<int32_t>(s, Poradi);
    WriteValue<uint8_t>(s, Oznaceno);
    WriteValue<uint8_t>(s, BarevneOdliseni);
}

// A field that the stream's version does not have is not reset: it keeps the value the object had
// before the call, which for a new layout is its default.
void tRozvrzeniTisku::Get(TStream &s) {
    tPrvekPudorysu::Get(s);
    const int32_t v = ReadVersion();
    UNI::NactiString(s, ReadsAnsiStrings(), Nazev);
    Sirka = CtiCurrency(s);
    Vyska = CtiCurrency(s);
    TisknoutRamecek = ReadValueStrict<bool>(s);
    RamecekBarvaBgra = CtiBarvu(s);
    TisknoutHraniceA4 = ReadValueStrict<bool>(s);
    HraniceA4BarvaBgra = CtiBarvu(s);
    if (v >= 270) ZobrazithraniceA4 = ReadValueStrict<bool>(s);
    MinHorni = CtiCurrency(s);
    MinDolni = CtiCurrency(s);
    MinLevy = CtiCurrency(s);
    MinPravy = CtiCurrency(s);
    ZarovnaniX = ReadValueStrict<uint8_t>(s);
    ZarovnaniY = ReadValueStrict<uint8_t>(s);
    PresahX = CtiCurrency(s);
    PresahY = CtiCurrency(s);
    PresahZnacky = ReadValueStrict<bool>(s);
    PresahZnackyBarvaBgra = CtiBarvu(s);
    AzKeKrajum = ReadValueStrict<bool>(s);
    if (v >= 256) ZobrazitPrvkyVykresu = ReadValueStrict<bool>(s);
    if (v >= 4602) {
        ViditelneVrstvyPouzit = ReadValueStrict<bool>(s);
        ViditelneVrstvy.Get(s);
    }
    if (v >= 4611) VodiciCary->Get(s);
    // The old items are deleted only now, after the settings have been read, and before the list
    // takes the new ones.
    Prvky.FreeObjectsAndClear();
    Prvky.Get(s);
    // The version limits do not rise with the stream order. A record of version 6100 has
    // BarevneOdliseni straight after the items, with neither Poradi nor Oznaceno between them.
    if (v >= 6171) Poradi = ReadValueStrict<int32_t>(s);
    if (v >= 6172) Oznaceno = ReadValueStrict<bool>(s);
    if (v >= 6089) BarevneOdliseni = ReadValueStrict<uint8_t>(s);
}

// A source of another type, or the layout itself, changes nothing.
void tRozvrzeniTisku::Assign(const tObjektHT *zdroj) {
    const auto *z = dynamic_cast<const tRozvrzeniTisku *>(zdroj);
    if (!z || z == this) return;
    PrevezmiNastaveni(*z);
    // Every item copy is made by its own record, with ids as on reading.
    TMemoryStream m;
    z->Prvky.Put(m, true);
    m.Seek(0, tSeekOrigin::soBeginning);
    Prvky.Get(m);
}

void tRozvrzeniTisku::PrevezmiNastaveni(const tRozvrzeniTisku &zdroj) {
    const tRozvrzeniTisku *z = &zdroj;
    if (z == this) return;
    tPrvekPudorysu::Assign(z);
    Nazev = z->Nazev;
    Sirka = z->Sirka;
    Vyska = z->Vyska;
    TisknoutRamecek = z->TisknoutRamecek;
    RamecekBarvaBgra = z->RamecekBarvaBgra;
    TisknoutHraniceA4 = z->TisknoutHraniceA4;
    ZobrazithraniceA4 = z->ZobrazithraniceA4;
    HraniceA4BarvaBgra = z->HraniceA4BarvaBgra;
    MinHorni = z->MinHorni;
    MinDolni = z->MinDolni;
    MinLevy = z->MinLevy;
    MinPravy = z->MinPravy;
    AzKeKrajum = z->AzKeKrajum;
    ZarovnaniX = z->ZarovnaniX;
    ZarovnaniY = z->ZarovnaniY;
    PresahX = z->PresahX;
    PresahY = z->PresahY;
    PresahZnacky = z->PresahZnacky;
    PresahZnackyBarvaBgra = z->PresahZnackyBarvaBgra;
    ZobrazitPrvkyVykresu = z->ZobrazitPrvkyVykresu;
    ViditelneVrstvyPouzit = z->ViditelneVrstvyPouzit;
    ViditelneVrstvy.Assign(&z->ViditelneVrstvy);
    Poradi = z->Poradi;
    Oznaceno = z->Oznaceno;
    BarevneOdliseni = z->BarevneOdliseni;
    // The guide lines are copied by content into this layout's own record; each layout owns its
    // record, so the pointer must not be shared.
    VodiciCary->Assign(z->VodiciCary.get());
}

void tRozvrzeniTisku::Oprav(bool &opraveno, bool &odstranit) {
    // An item that asks to be removed (a picture whose bytes were never kept) goes alone: its
    // flag is its own, not the layout's, whose other items and settings stay.
    for (int i = 0; i < Prvky.Count();) {
        tObjektHT *p = Prvky[i];
        bool zmenen = false, pryc = false;
        if (p) p->Oprav(zmenen, pryc);
        if (zmenen) opraveno = true;
        if (p && pryc) {
            // The item leaves the list before it is deleted, so the list never holds a dead
            // pointer. The index stays, because the next item has moved into this place.
            Prvky.Remove(p);
            delete p;
            opraveno = true;
            continue;
        }
        ++i;
    }
    tPrvekPudorysu::Oprav(opraveno, odstranit);
}

// A layer number can be held in three places, the layout itself, its visibility list and its
// items, and all of them have to change together.
void tRozvrzeniTisku::NahradVrstvu(int16_t stara, int16_t nova) {
    tPrvekPudorysu::NahradVrstvu(stara, nova);
    ViditelneVrstvy.NahradVrstvu(stara, nova);
    Prvky.NahradVrstvu(stara, nova);
}

void tRozvrzeniTisku::AktualizovatSeznamRostlin() {
    tPrvekPudorysu::AktualizovatSeznamRostlin();
    Prvky.AktualizovatSeznamRostlin();
}

void tRozvrzeniTisku::DejPouziteVlozeneDxf(QStringList &seznam) { Prvky.DejPouziteVlozeneDxf(seznam); }

// An empty list counts as not used even with the switch on.
const tViditelnostVrstev *tRozvrzeniTisku::DejViditelneVrstvy() const {
    return ViditelneVrstvyPouzit && ViditelneVrstvy.Count() > 0 ? &ViditelneVrstvy : nullptr;
}

// Hiding is recorded even while the layout's own visibility does not apply; showing is skipped
// then, and so are negative layer numbers. The switch ViditelneVrstvyPouzit is not changed here.
void tRozvrzeniTisku::UkazVrstvu(int16_t vrstva, bool ukazat) {
    if (vrstva >= 0 && (DejViditelneVrstvy() || !ukazat)) ViditelneVrstvy.NastavViditelnost(vrstva, ukazat);
}

void tRozvrzeniTisku::KopirujDoSchranky() {
    TMemoryStream m;
    Put(m);
    // The user textures of the layout's items go along, as with copied elements: pasted into
    // another project, the items show them and the project saves them.
    const QByteArray textury = Prvky.Projekt() ? SchrankaPrvku::TexturyPrvku(*Prvky.Projekt(), Prvky) : QByteArray();
    // The record and the textures are added to one clipboard write under separate formats.
    UNI::tZapisDoSchranky schranka;
    schranka.Pridej(QString::fromLatin1(kFormatSchrankyRozvrzeni), m.Data());
    if (!textury.isEmpty()) schranka.Pridej(SchrankaPrvku::FormatTextur(), textury);
}

bool tRozvrzeniTisku::VlozZeSchranky(tDefiniceVlastnichTextur *textury) {
    TMemoryStream m;
    if (!UNI::NactiZeSchranky(QString::fromLatin1(kFormatSchrankyRozvrzeni), m)) return false;
    // The textures that came with the layout are read before it: damaged ones paste nothing.
    tDefiniceVlastnichTextur vlastni;
    tDefiniceVlastnichTextur &prisle = textury ? *textury : vlastni;
    SchrankaPrvku::NactiTextury(prisle);
    // Clipboard data carry no header: they are read at the program's own version.
    Get(m);
    // Only a layout read whole takes the textures that came with it, before its items show them.
    if (tProjekt *p = Prvky.Projekt(); p && !textury) SchrankaPrvku::PrevezmiTextury(*p, prisle);
    return true;
}

// A free name stays as it is. A taken one first gets aTextKopie, joined without a space, so the
// caller supplies one if it is wanted, and after that a number from 2 to 1000. With " kopie", a
// taken "Plan" becomes "Plan kopie", then "Plan kopie 2".
void tRozvrzeniTisku::VytvorJedinecnyNazev(const tPrvky *nadrazenePrvky, const QString &aTextKopie) {
    if (!nadrazenePrvky) return;
    auto jeVolny = [&](const QString &nazev) {
        for (int i = 0; i < nadrazenePrvky->Count(); ++i) {
            const auto *r = dynamic_cast<const tRozvrzeniTisku *>(nadrazenePrvky->GetItem(i));
            // The layout may already be in the list and must not clash with its own name.
            if (!r || r == this) continue;
            if (r->Nazev.compare(nazev, Qt::CaseInsensitive) == 0) return false;
        }
        return true;
    };
    if (jeVolny(Nazev)) return;
    // The text is added once only, so a copy of "Plan kopie" goes on to the numbers instead of
    // becoming "Plan kopie kopie".
    if (!aTextKopie.isEmpty() && !Nazev.contains(aTextKopie)) {
        Nazev += aTextKopie;
        if (jeVolny(Nazev)) return;
    }
    static const QRegularExpression koncoveCislice(QStringLiteral("\\d+$"));
    QString zaklad = Nazev.trimmed();
    // A closing number is replaced, not extended: "Plan kopie 2" is cut to "Plan kopie", and the
    // search gives "Plan kopie 3" when 2 is taken.
    zaklad.remove(koncoveCislice);
    zaklad = zaklad.trimmed();
    for (int n = 2; n <= 1000; ++n) {
        const QString kandidat = zaklad + QLatin1Char(' ') + QString::number(n);
        if (jeVolny(kandidat)) {
            Nazev = kandidat;
            return;
        }
    }
}

// A sheet of 200 x 250 mm gives -100, -125 and 100, 125.
void tRozvrzeniTisku::DejSouradniceRohu(double &x1, double &y1, double &x2, double &y2) const {
    x1 = -Sirka.Double() / 2;
    y1 = -Vyska.Double() / 2;
    x2 = Sirka.Double() / 2;
    y2 = Vyska.Double() / 2;
}

// Measures the box around all plan elements, moves its centre to the centre of the sheet and sizes
// the sheet to the box plus a margin on both sides. In a direction not asked for, both the
// positions and the sheet stay.
void tRozvrzeniTisku::PrizpusobVelikost(Currency aMinOkraj, bool aPrizpusobitVodorovne, bool aPrizpusobitSvisle) {
    if (!aPrizpusobitVodorovne && !aPrizpusobitSvisle) return;
    if (Prvky.Count() == 0) {
        UNI::ZobrazUpozorneni(QStringLiteral("Rozvržení tisku je prázdné."));
        return;
    }
    // The limits start inverted, so if no element is measured they stay so and the check below
    // returns with nothing changed.
    double minX = 1e10, minY = 1e10, maxX = -1e10, maxY = -1e10;
    for (int i = 0; i < Prvky.Count(); ++i) {
        auto *p = dynamic_cast<tPrvekPudorysu *>(Prvky[i]);
        if (!p) continue;
        p->PripravObalku();
        // Both corners enter each limit, as an envelope may have x1 greater than x2.
        minX = std::min({minX, p->Obalka.x1, p->Obalka.x2});
        maxX = std::max({maxX, p->Obalka.x1, p->Obalka.x2});
        minY = std::min({minY, p->Obalka.y1, p->Obalka.y2});
        maxY = std::max({maxY, p->Obalka.y1, p->Obalka.y2});
    }
    if (minX > maxX || minY > maxY) return;  // no plan element among the items
    const double okraj = aMinOkraj.Double();
    // A sheet of no size cannot be zoomed to, divided into pages nor printed: items without
    // extent in one direction (a single upright line) with no margin still leave 1 mm.
    const double sirka = std::max(1.0, std::nearbyint(maxX - minX + 2 * okraj + 0.499));
    // Adding 0.499 before rounding to the nearest takes a size up to whole millimetres: 110.2
    // becomes 110.699 and so 111, while an exact 110 stays 110.
    const double vyska = std::max(1.0, std::nearbyint(maxY - minY + 2 * okraj + 0.499));
    // Items reaching from 20 to 120 have their centre at 70; moved by -70 they reach from -50 to
    // 50.
    const double dx = -(minX + maxX) / 2, dy = -(minY + maxY) / 2;
    // A second pass is needed because the shift is known only once every item has been measured.
    // The envelopes prepared above still describe the old positions.
    for (int i = 0; i < Prvky.Count(); ++i) {
        auto *p = dynamic_cast<tPrvekPudorysu *>(Prvky[i]);
        if (!p) continue;
        if (aPrizpusobitVodorovne) p->X += dx;
        if (aPrizpusobitSvisle) p->Y += dy;
    }
    if (aPrizpusobitVodorovne) Sirka = Currency::ZDouble(sirka);
    if (aPrizpusobitSvisle) Vyska = Currency::ZDouble(vyska);
}

tOblastTiskuVTisku *tRozvrzeniTisku::DejNejvetsiOblastTisku() const {
    tOblastTiskuVTisku *nejvetsi = nullptr;
    double plocha = 0;
    for (int i = 0; i < Prvky.Count(); ++i) {
        auto *o = dynamic_cast<tOblastTiskuVTisku *>(Prvky[i]);
        if (!o) continue;
        double w = 0, h = 0;
        o->DejRozmeryVRozvrzeniMm(w, h);
        // With equal areas the first in the list wins. An area of zero size is never chosen, so
        // the result can be nullptr even when the layout holds plan areas.
        if (w * h > plocha) {
            plocha = w * h;
            nejvetsi = o;
        }
    }
    return nejvetsi;
}

double tRozvrzeniTisku::DejMeritkoNejvetsiOblasti() const {
    const tOblastTiskuVTisku *o = DejNejvetsiOblastTisku();
    // Without a plan area the scale is taken as 100, so that callers always have a number to work
    // with.
    if (!o) return 100;
    double m = 0;
    o->DejMeritkoVRozvrzeni(m);
    return m;
}

// The format is looked up for the sheet with its margins: the default 200 x 250 mm with 5 mm on
// each side asks for 210 x 260. When printing to the paper's edge, the sheet's size alone counts.
QString tRozvrzeniTisku::DejFormatPapiru() const {
    int32_t index = -1;
    QString format;
    bool naSirku = false;
    Tisk::DejNazevFormatuPapiru(MinimalniSirka(), MinimalniVyska(), index, format, naSirku);
    return format;
}

// Here 0 tells the caller that there is no plan, where DejMeritkoNejvetsiOblasti would answer 100.
double tRozvrzeniTisku::DejMeritkoPlanu() const { return DejNejvetsiOblastTisku() ? DejMeritkoNejvetsiOblasti() : 0; }

// The turn of the largest plan area, or 0 without one.
double tRozvrzeniTisku::DejUhelOtoceniProSeverkuRad() const {
    const tOblastTiskuVTisku *o = DejNejvetsiOblastTisku();
    return o ? o->Uhel : 0;
}
