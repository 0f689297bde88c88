/*
 * Counts the plants of a project for its legend and gives the result as text or as an Excel table.
 * Sestav walks the project's elements and fills Radky; GetAsString and ExportXls just read those
 * rows, so Sestav has to run first and again after the project changes. The legend's settings are
 * stored by Put, read by Get and copied by Assign. Two hooks shared by the whole process, one for
 * renumbering the plants and one for editing the settings, are set from outside, and their steps
 * are skipped while they are empty.
 */
#include "printing/reports/Legenda.h"

#include <QStringList>
#include <cmath>
#include <unordered_map>
#include <utility>

#include "core/ConfigDat.h"
#include "core/Dialogy.h"
#include "core/Stream.h"
#include "core/UNI.h"
#include "core/Verze.h"
#include "plantdb/Dreviny.h"
#include "plantdb/DrevinyDat.h"
#include "plantdb/DrevinyGlobalne.h"
#include "plantdb/PrevodDrevin.h"
#include "plantdb/VlastniUdaje.h"
#include "elements/landscape/RostlinyVProjektu.h"
#include "printing/reports/UniExcelExport.h"
#include "project/ObjektHT.h"
#include "project/Projekt.h"
#include "project/Vrstvy.h"

namespace {
// The hook is a static inside a function, so it is built on first use and can be set even during
// the start-up of another source file. The reference lets NastavUpravuVlastnosti replace it.
std::function<bool(tLegenda *)> &Uprava() {
    static std::function<bool(tLegenda *)> u;
    return u;
}

std::function<void(tProjekt *)> &Prepocet() {
    static std::function<void(tProjekt *)> p;
    return p;
}

// Delphi's "%N:Ws" and "%N:-Ws": blanks before (or after) up to the width, never cut.
QString Zarovnej(const QString &t, int sirka) {
    return sirka >= 0 ? t.rightJustified(sirka, u' ') : t.leftJustified(-sirka, u' ');
}

// One line of the text forms for the six arguments (number, scientific, national, new,
// existing, total), without its line end.
QString Radek(int32_t typ, tNazvosloviLegendy n, const QString (&a)[6]) {
    // Type 1 separates the columns by tabs and picks the names by n, type 2 uses fixed widths,
    // type 3 gives the scientific name alone. Other types give the scientific name and the counts
    // whatever n is.
    switch (typ) {
    case 1:
        if (n == nlVedecke) return QStringList{a[0], a[1], a[3], a[4], a[5]}.join(u'\t');
        if (n == nlCeske) return QStringList{a[0], a[2], a[3], a[4], a[5]}.join(u'\t');
        return QStringList{a[0], a[1], a[2], a[3], a[4], a[5]}.join(u'\t');
    case 2: {
        // With one name the line has 5 + 1 + 45 + 30 = 81 characters, with both names 127. A name
        // longer than 45 pushes the later columns to the right.
        QString t = Zarovnej(a[0], 5) + u' ';
        if (n == nlCeske) t += Zarovnej(a[2], -45);
        else if (n == nlVedecke) t += Zarovnej(a[1], -45);
        else t += Zarovnej(a[1], -45) + u' ' + Zarovnej(a[2], -45);
        return t + Zarovnej(a[3], 10) + Zarovnej(a[4], 10) + Zarovnej(a[5], 10);
    }
    case 3: return a[1] + QStringLiteral("\r\n");
    default: return QStringList{a[0], a[1], a[3], a[4], a[5]}.join(u'\t');
    }
}
} // namespace

tLegenda::tLegenda(tProjekt *) {}
tLegenda::~tLegenda() = default;

void tLegenda::Put(TStream &s) const {
    // The explicit types store the two enumerations as single bytes, as Get reads them. The order
    // of the writes is the file format, so a new field needs the same place in Get and a version
    // test there.
    WriteValues<uint8_t, bool, uint8_t, bool, bool>(s, Rostliny, Vykacene, Nazvoslovi, Popisy, Nazev);
    WriteValues(s, TisknoutNove, TisknoutStavajici, TisknoutCelkem, PotlacitNulove, NazevProjektuBezCesty);
    WriteValues(s, TisknoutFotky, FotoVlastni, FotoHtw, FotoJehlicnany);
    for (bool b : FotoTyp) WriteValue(s, b);
    WriteValues(s, FotoTypLimitu, FotoMaxPocetFotek, FotoMaxPocetRadku, FotoVyskaMm);
    FotoPotlacitTaxony.Put(s);
    FotoPotlacitFotky.Put(s);
    UNI::ZapisString(s, Pismo);
}

// Reads the settings in the order of Put. A field that the stream's version does not have keeps
// the value it had before the call.
void tLegenda::Get(TStream &s) {
    const int32_t v = ReadVersion();
    if (v < 4612) UNI::PreskocBajty(s, 4 + 3);
    // Stored enumerations outside their range fall back to the defaults, so a damaged byte
    // never selects a filter or a naming that does not exist.
    const uint8_t rostliny = ReadValueStrict<uint8_t>(s);
    // The check relies on rvlPracovni being the highest value, as the one below does on nlOboji; a
    // value added after them needs a new bound.
    Rostliny = rostliny <= rvlPracovni ? tRostlinyVLegende(rostliny) : rvlVsechny;
    Vykacene = ReadValueStrict<bool>(s);
    const uint8_t nazvoslovi = ReadValueStrict<uint8_t>(s);
    Nazvoslovi = nazvoslovi <= nlOboji ? tNazvosloviLegendy(nazvoslovi) : nlOboji;
    if (v >= 3304) Popisy = ReadValueStrict<bool>(s);
    if (v >= 3364) Nazev = ReadValueStrict<bool>(s);
    if (v >= 4121) ReadValuesStrict(s, TisknoutNove, TisknoutStavajici, TisknoutCelkem);
    // The tests follow the order in the stream, not the age of the fields: version 5000 reads the
    // three flags above, passes over this one and goes on with the next.
    if (v >= 6073) PotlacitNulove = ReadValueStrict<bool>(s);
    if (v >= 4121) NazevProjektuBezCesty = ReadValueStrict<bool>(s);
    if (v >= 4673) {
        ReadValuesStrict(s, TisknoutFotky, FotoVlastni, FotoHtw, FotoJehlicnany);
        for (bool &b : FotoTyp) b = ReadValueStrict<bool>(s);
        ReadValuesStrict(s, FotoTypLimitu, FotoMaxPocetFotek, FotoMaxPocetRadku, FotoVyskaMm);
        // The dialog keeps the height within 2..150 mm; a stored value outside is brought back
        // into that range, and one that is no number at all takes the default.
        FotoVyskaMm = std::isfinite(FotoVyskaMm) ? std::clamp(FotoVyskaMm, 2.0, 150.0) : 20.0;
    }
    if (v >= 4691) FotoPotlacitTaxony.Get(s);
    if (v >= 4692) FotoPotlacitFotky.Get(s);
    if (v >= 5030) UNI::NactiString(s, ReadsAnsiStrings(), Pismo);
}

void tLegenda::Assign(const tZaznamProjektu *zdroj) {
    const auto *z = dynamic_cast<const tLegenda *>(zdroj);
    // A record of another type or the legend itself changes nothing. Without the second test the
    // lists cleared below would be lost, being their own source. Rows and project are not copied,
    // so the target needs its own Sestav.
    if (!z || z == this) return;
    Rostliny = z->Rostliny;
    Vykacene = z->Vykacene;
    Popisy = z->Popisy;
    Nazev = z->Nazev;
    Nazvoslovi = z->Nazvoslovi;
    TisknoutNove = z->TisknoutNove;
    TisknoutStavajici = z->TisknoutStavajici;
    TisknoutCelkem = z->TisknoutCelkem;
    PotlacitNulove = z->PotlacitNulove;
    NazevProjektuBezCesty = z->NazevProjektuBezCesty;
    TisknoutFotky = z->TisknoutFotky;
    FotoVlastni = z->FotoVlastni;
    FotoHtw = z->FotoHtw;
    FotoJehlicnany = z->FotoJehlicnany;
    std::copy(std::begin(z->FotoTyp), std::end(z->FotoTyp), std::begin(FotoTyp));
    FotoTypLimitu = z->FotoTypLimitu;
    FotoMaxPocetFotek = z->FotoMaxPocetFotek;
    FotoMaxPocetRadku = z->FotoMaxPocetRadku;
    FotoVyskaMm = z->FotoVyskaMm;
    FotoPotlacitTaxony.Clear();
    for (int i = 0; i < z->FotoPotlacitTaxony.Count(); ++i) FotoPotlacitTaxony.Add(z->FotoPotlacitTaxony.GetItem(i));
    FotoPotlacitFotky.Clear();
    for (int i = 0; i < z->FotoPotlacitFotky.Count(); ++i)
        FotoPotlacitFotky.Add(z->FotoPotlacitFotky[i].fRostlina, z->FotoPotlacitFotky[i].fSouborSFotografii);
    Pismo = z->Pismo;
}

bool tLegenda::UpravVlastnosti() { return Uprava() ? Uprava()(this) : false; }

uint16_t tLegenda::DejPovoleneTypyFotek() const {
    uint16_t bity = 0;
    // Bit i stands for FotoTyp[i]: entries 0 and 3 alone give 1 + 8 = 9.
    for (int i = 0; i < 9; ++i)
        if (FotoTyp[i]) bity |= uint16_t(1u << i);
    return bity;
}

// Reports the plants held in the two lists of suppressed photos; PrevedRostliny then converts the
// same two lists, so a new list of plants belongs in both methods. Rows already built keep their
// old plant indexes until the next Sestav.
void tLegenda::DejRostlinyKPrevodu(tPrevodDrevin &prevod) const {
    FotoPotlacitTaxony.DejRostlinyKPrevodu(prevod);
    FotoPotlacitFotky.DejRostlinyKPrevodu(prevod);
}

void tLegenda::PrevedRostliny(const tPrevodDrevin &prevod) {
    FotoPotlacitTaxony.PrevedRostliny(prevod);
    FotoPotlacitFotky.PrevedRostliny(prevod);
}

QString tLegenda::DejPoznamku(const tProjekt *projekt, int rostlina) const {
    const tDrevina *d = Legenda::DejDrevinu(projekt, rostlina);
    const tVlastniUdajeORostlinach *poznamky = DrevinyGlobalne::Poznamky();
    if (!d || !poznamky) return {};
    // Notes are found by the plant's group, number and Zadal, not by its index in the table.
    const tVlastniUdajORostline k = tVlastniUdajORostline::KlicRostliny(*d);
    const tVlastniUdajORostline *p = poznamky->GetItem(k.Skupina, k.Cislo, k.Zadal);
    if (!p) return {};
    QString t = p->Popis;
    // The pair goes first, so that a Windows line end becomes one blank and not two. The note has
    // to stay on the line of its plant.
    t.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    t.replace(u'\r', u' ');
    t.replace(u'\n', u' ');
    return t;
}

// Builds the rows anew, in the order of the plant numbers. Old rows are dropped even when projekt
// is null.
void tLegenda::Sestav(tProjekt *projekt, const tViditelnostVrstev *viditelnost, bool prepocitat) {
    Projekt = projekt;
    Radky.clear();
    if (!projekt) return;
    if (auto *d = SluzbyProjektu::Dreviny()) d->PripravRazeni();
    tPresypaciHodiny hodiny;
    // Renumbering comes before the numbers are copied, or the rows would show the old ones. The
    // sort then works on the local list.
    if (prepocitat && Prepocet()) Prepocet()(projekt);
    tCislaRostlin cisla;
    cisla.CopyFrom(projekt->Cisla);
    cisla.Serad(tCisloRostlinyObjComparer_Cislo);

    // One pass over the elements sums the counts of every plant; the numbered plants then take
    // their sums, so a large plan is walked once however many plants it holds.
    struct tSoucty {
        int64_t nove = 0, stavajici = 0;
    };
    std::unordered_map<int32_t, tSoucty> soucty;
    for (int i = 0; i < projekt->VsechnyPrvky.Count(); ++i) {
        tObjektHT *p = projekt->VsechnyPrvky[i];
        if (!p) continue;
        tRostlinaObj *r = nullptr;
        int32_t pocet = 0;
        const int32_t rost = p->DejRostlinu(r, pocet);
        if (rost < 0 || !r || (r->Par & rpMimoSeznamy)) continue;
        switch (Rostliny) {
        case rvlViditelne:
            // Inside the switch, continue goes on with the next element of the loop, so one that
            // the filter rejects is not counted.
            if (!p->JeViditelny(projekt, viditelnost)) continue;
            break;
        case rvlPracovni:
            if (p->Vrstva != projekt->PracovniVrstva) continue;
            break;
        case rvlVsechny: break;
        }
        auto &s = soucty[rost];
        if (r->Par & rpNovaVysadba) s.nove += pocet;
        else s.stavajici += pocet;
    }

    for (int i = 0; i < cisla.Count(); ++i) {
        const tCisloRostlinyObj *c = cisla[i];
        // A counted plant without an entry in the numbering gets no row, and an entry without
        // counted pieces takes zeros and is dropped below.
        const auto it = soucty.find(c->Rost);
        const tSoucty s = it == soucty.end() ? tSoucty{} : it->second;
        // Hiding the rows whose shown counts are 0 needs a count shown: a list of numbers and
        // names alone keeps every plant that has pieces.
        const bool nejakyPocet = TisknoutNove || TisknoutStavajici || TisknoutCelkem;
        // A plant with 0 new and 4 existing pieces is left out when PotlacitNulove is set and just
        // the new count is shown; with PotlacitNulove off it stays.
        const bool pridat = PotlacitNulove && nejakyPocet
                                ? (TisknoutNove && s.nove != 0) || (TisknoutStavajici && s.stavajici != 0) ||
                                      (TisknoutCelkem && s.nove + s.stavajici != 0)
                                : (s.nove != 0 || s.stavajici != 0);
        if (!pridat) continue;
        auto radek = std::make_unique<tRadekLegendyObj>();
        radek->Cislo = c->Cislo;
        radek->Rost = c->Rost;
        // A plant index the table does not hold gets empty names, never another plant's.
        if (const tDrevina *d = Legenda::DejDrevinu(projekt, c->Rost)) {
            radek->Lat = DrevinyDat::DejLatinskyNazev(*d);
            radek->Ces = DrevinyDat::DejNarodniNazev(*d);
        }
        radek->Nove = s.nove;
        radek->Stavajici = s.stavajici;
        radek->Zkratka = c->Zkratka;
        Radky.push_back(std::move(radek));
    }
}

// Formats the rows that Sestav left, the headings going through the same path as the plants. The
// Tisknout flags do not remove columns here; they only influenced which rows were built.
QString tLegenda::GetAsString(const tProjekt *projekt, int32_t typ) const {
    const QStringList titulky = Legenda::TitulkySloupcu();
    const bool zkratky = Legenda::PouzivatZkratky(projekt);
    QString vysledek;
    const auto pridej = [&](const QString (&a)[6], const QString &poznamka) {
        vysledek += Radek(typ, Nazvoslovi, a);
        if (Popisy) vysledek += u'\t' + poznamka;
        vysledek += QStringLiteral("\r\n");
    };
    const QString hlavicka[6] = {titulky[0], titulky[1], titulky[2], titulky[3], titulky[4], titulky[5]};
    pridej(hlavicka, titulky[6]);
    for (const auto &r : Radky) {
        const QString a[6] = {zkratky ? r->Zkratka : QString::number(r->Cislo), r->Lat, r->Ces,
                              QString::number(r->Nove), QString::number(r->Stavajici),
                              QString::number(r->Nove + r->Stavajici)};
        pridej(a, Popisy ? DejPoznamku(projekt, r->Rost) : QString());
    }
    return vysledek;
}

void tLegenda::ExportXls(const tProjekt *projekt, const QString &soubor) const {
    tPresypaciHodiny hodiny;
    const QStringList titulky = Legenda::TitulkySloupcu();
    const int pocet = Popisy ? 7 : 6;
    tRadekBunek zahlavi;
    for (int i = 0; i < pocet; ++i) zahlavi.emplace_back(titulky[i]);
    // The letters follow the order of the cells appended below. There are seven of them even when
    // the note column is left out.
    tExcelExport x(soubor, pocet, QStringLiteral("NTTNNFT"), zahlavi);
    if (projekt) x.SouborProjektu = projekt->NazevSouboru;
    x.Pripoj();
    const bool zkratky = Legenda::PouzivatZkratky(projekt);
    // The total adds the new and the existing count of its own row.
    const QString nove = QChar(u'=') + tExcelExport::NazevSloupce(4), stavajici = QChar(u'+') + tExcelExport::NazevSloupce(5);
    for (const auto &r : Radky) {
        tRadekBunek b;
        b.reserve(size_t(pocet));
        b.emplace_back(zkratky ? QVariant(r->Zkratka) : QVariant(qlonglong(r->Cislo)));
        b.emplace_back(r->Lat);
        b.emplace_back(r->Ces);
        b.emplace_back(qlonglong(r->Nove));
        b.emplace_back(qlonglong(r->Stavajici));
        // The row number is taken before ZapisRadek, while it still belongs to the row being
        // built. The sum goes along with the formula as its value.
        const QString radek = QString::number(x.AktY());
        b.emplace_back(QVariant::fromValue(
            tExcelExport::tVzorec{nove + radek + stavajici + radek, double(r->Nove) + double(r->Stavajici)}));
        if (Popisy) b.emplace_back(DejPoznamku(projekt, r->Rost).left(900));
        x.ZapisRadek(std::move(b));
    }
    x.Odpoj();
}

namespace Legenda {

tLegenda *DejLegendu(const tProjekt *projekt) {
    return projekt ? dynamic_cast<tLegenda *>(projekt->Legenda.get()) : nullptr;
}

// Returns the previous hook, so a caller can put it back later. An empty function switches the
// renumbering off.
std::function<void(tProjekt *)> NastavPrepocetCisel(std::function<void(tProjekt *)> prepocet) {
    return std::exchange(Prepocet(), std::move(prepocet));
}

bool PrepocitavaCisla() { return bool(Prepocet()); }

std::function<bool(tLegenda *)> NastavUpravuVlastnosti(std::function<bool(tLegenda *)> uprava) {
    return std::exchange(Uprava(), std::move(uprava));
}

// Gives null for a negative index, a missing databank or a plant not found there, so callers test
// the result before reading names.
const tDrevina *DejDrevinu(const tProjekt *projekt, int rostlina) {
    if (rostlina < 0) return nullptr;
    const tRostlinyVProjektu &r = RostlinyVProjektu::Dej(projekt);
    const tDreviny *d = RostlinyVProjektu::Databanka(r);
    return d ? d->RStrom_P(rostlina, r.DrevinyMale) : nullptr;
}

bool PouzivatZkratky(const tProjekt *projekt) {
    const tCislovaniRostlin *c = RostlinyVProjektu::Dej(projekt).Cislovani;
    return c && c->PouzivatZkratky;
}

bool PoSkupinach(const tProjekt *projekt) {
    const tCislovaniRostlin *c = RostlinyVProjektu::Dej(projekt).Cislovani;
    return c && c->PoSkupinach;
}

bool Slovensky() { return ConfigDat::Config().JazykSestavy == 1; }

// The order is fixed: entries 0 to 5 match the six arguments of Radek and entry 6 is the note.
// Both languages need all seven, since GetAsString and ExportXls pick them by index.
QStringList TitulkySloupcu() {
    if (Slovensky())
        return {QStringLiteral("Číslo"), QStringLiteral("Vedecký názov rastliny"), QStringLiteral("Národný názov rastliny"),
                QStringLiteral("Nové"), QStringLiteral("Pôvodné"), QStringLiteral("Celkom"), QStringLiteral("Poznámka")};
    return {QStringLiteral("Číslo"), QStringLiteral("Vědecký název rostliny"), QStringLiteral("Národní název rostliny"),
            QStringLiteral("Nové"), QStringLiteral("Stávající"), QStringLiteral("Celkem"), QStringLiteral("Poznámka")};
}

} // namespace Legenda
