/*
 * Turns a project's plants into the rows of the survey table and hands them out as texts, workbook
 * cells or one tab-separated block. SestavInventarizaci picks the plants and VytvorRadek works out
 * each row at once, finished texts in the fields and numbers in Cisla; the readers only look these
 * up, so a change in the project shows after the next rebuild. The column number ties the
 * headings, DejSloupec, the keys of Cisla and JeCiselnySloupec together, so a column must be moved
 * in all of them. The trunk conversions share the list walker PrevedPolozky.
 */
#include "survey/TabulkaInventarizace.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <optional>

#include "core/UNIRazeni.h"
#include "core/UNIText.h"
#include "core/UNIZpravy.h"
#include "plantdb/Rostlina.h"
#include "project/ObjektHT.h"
#include "project/Projekt.h"
#include "project/SluzbyProjektu.h"
#include "project/SouradniceProjektu.h"
#include "survey/Inventarizace.h"

namespace {

// The result is a reference, so a column outside the table gets a static empty string; a temporary
// would be gone by the time the caller reads it.
const QString &HlavickaSloupce(int sloupec) {
    static const QString hlavicky[tRadkyInventarizace::kPocetSloupcu] = {
        QStringLiteral("Kód"), QStringLiteral("Vědecký název"), QStringLiteral("Národní název"),
        QStringLiteral("Výška [m]"), QStringLiteral("Šířka [m]"), QStringLiteral("Věk [r]"),
        QStringLiteral("Obvod kmene [cm]"), QStringLiteral("Průměr kmene [m]"), QStringLiteral("Nasazení koruny [m]"),
        QStringLiteral("Průměr koruny [m]"), QStringLiteral("Fyziologické stáří"), QStringLiteral("Sadovnická hodnota"),
        QStringLiteral("Didaktická hodnota"), QStringLiteral("Funkční význam"), QStringLiteral("Estetický význam"),
        QStringLiteral("Poškození"), QStringLiteral("Provozní bezpečnost"), QStringLiteral("Zdravotní stav"),
        QStringLiteral("Zdravotní stav - poznámka"), QStringLiteral("Poznámka"),
        QStringLiteral("Navrhované zásahy a ošetření"), QStringLiteral("Doporučený zásah"), QStringLiteral("GPS šířka"),
        QStringLiteral("GPS délka"), QStringLiteral("JTSK Y"), QStringLiteral("JTSK X"), QStringLiteral("Nová výsadba")};
    static const QString prazdna;
    return sloupec >= 0 && sloupec < tRadkyInventarizace::kPocetSloupcu ? hlavicky[sloupec] : prazdna;
}

// Walks a ";" list from the left: an empty first item and a trailing ";" add nothing, while
// empty items after a result stay between their separators.
QString PrevedPolozky(const QString &text, const std::function<QString(double)> &prevod) {
    // With the conversion to diameters "64;80" becomes 0.20 and 0.25 joined by ";": each round
    // cuts one item off the left of zbytek, until nothing is left.
    QString vystup;
    QString zbytek = text;
    while (!zbytek.isEmpty()) {
        const qsizetype i = zbytek.indexOf(u';');
        QString polozka;
        if (i >= 0) {
            polozka = zbytek.left(i);
            zbytek = zbytek.mid(i + 1);
        } else {
            polozka = zbytek;
            zbytek.clear();
        }
        // The item itself is the default result, with its spaces; only a finite number replaces
        // it, so a word or an infinite value comes out as it was typed.
        QString vysledek = polozka;
        // An empty item is no number (the number reader would take it for 0).
        if (!polozka.trimmed().isEmpty()) {
            try {
                const double v = UNI::TextNaDouble(polozka.trimmed());
                if (std::isfinite(v)) vysledek = prevod(v);
            } catch (const std::exception &) {
                // Not a number: the item is copied as typed.
            }
        }
        // The separator depends on the output so far and not on the item: in ";64" the empty first
        // item leaves vystup empty and no ";" follows, while in "64;;80" the empty middle item
        // adds its own ";" and both separators stay.
        if (!vystup.isEmpty()) vystup += u';';
        vystup += vysledek;
    }
    return vystup;
}

// A number with as many decimals as its text shows.
double Zaokrouhli(double v, int desetin) {
    // Keeps the number in a workbook cell equal to the text beside it: 1.234 with two decimals
    // goes through 123.4 and 123 to 1.23. Halves are rounded away from zero.
    const double n = std::pow(10.0, desetin);
    return std::round(v * n) / n;
}

// The one number a ";" list holds, however it is separated ("120", "120;", ";120"): empty
// items count for nothing, as in the list shown; none for an empty field, a list of several
// or what is no number.
std::optional<double> JednoCislo(const QString &text) {
    // t keeps the one item that is not blank. A second such item ends the search before anything
    // is read as a number, so "120;x" gives none just as "120;130" does.
    QString t;
    for (const QString &polozka : text.split(u';')) {
        if (polozka.trimmed().isEmpty()) continue;
        if (!t.isEmpty()) return std::nullopt;
        t = polozka.trimmed();
    }
    if (t.isEmpty()) return std::nullopt;
    try {
        const double v = UNI::TextNaDouble(t);
        // An infinite value is not returned here and ends at the same empty result as a text that
        // is no number.
        if (std::isfinite(v)) return v;
    } catch (const std::exception &) {
    }
    return std::nullopt;
}

// An item of a fixed value list; a stored index beyond the list (damaged data) shows nothing
// rather than another entry.
QString PolozkaSeznamu(const QStringList &seznam, int index) {
    return index >= 0 && index < seznam.size() ? seznam[index] : QString();
}

// One "abbreviation: urgency" pair per intervention, in stored order. The space after the colon is
// a non-breaking one, so that a wrapped cell does not part an abbreviation from its urgency.
QString TextZasahu(const tRostlinaInventarizaceZasahy &zasahy) {
    const TdmInventarizace &dm = dmInventarizace();
    QStringList texty;
    for (int i = 0; i < zasahy.Count(); ++i) {
        QString zkratka, nazev, poznamka;
        dm.PodrobnostiOZasahu(zasahy[i].ZasahKod, zkratka, nazev, poznamka);
        texty << zkratka + QStringLiteral(":\u00A0") + dm.DejNalehavostZasahu_Zkratka(zasahy[i].NalehavostZasahuKod);
    }
    return UNI::SpojNeprazdne(texty, QStringLiteral(", "));
}

// The names come from the databank the project is registered with (its own plant list
// included), the same one its plant numbering asks; without one the names stay empty.
void NazvyRostliny(const tProjekt &projekt, int rost, QString &lat, QString &ces) {
    const IDrevinyProjektu *dreviny = SluzbyProjektu::Dreviny();
    // Here lat and ces are left as they came, so the caller has to pass empty strings; VytvorRadek
    // passes the fields of a row it has just created.
    if (!dreviny || rost < 0) return;
    int skupina = 0;
    if (!dreviny->DejUdajeRostliny(&projekt, rost, lat, skupina)) {
        lat.clear();
        return;
    }
    // A missing national name does not touch the scientific one, which is already filled in.
    if (!dreviny->DejNarodniNazev(&projekt, rost, ces)) ces.clear();
}

// Builds one complete row that the caller owns. A value that has a number is stored twice, as text
// in its field and under its column number in Cisla, and both must be rounded to the same
// decimals, or the workbook would differ from the window.
std::unique_ptr<tRadekInventarizace> VytvorRadek(const tProjekt &projekt, const tObjektHT &prvek, int32_t rost,
                                                 const tRostlinaObj &r) {
    auto radek = std::make_unique<tRadekInventarizace>();
    radek->Rost = int16_t(rost);
    radek->NovaVysadba = r.JeNova();
    radek->Kod = r.InvKod;
    NazvyRostliny(projekt, rost, radek->Lat, radek->Ces);
    // The stored sizes are hundredths of the metres shown: 1250 gives 12.50.
    radek->Vyska = UNI::FormatCisla(QStringLiteral("%.2n"), {r.Vyska / 100.0});
    radek->Sirka = UNI::FormatCisla(QStringLiteral("%.2n"), {r.Sirka / 100.0});
    radek->Vek = QString::number(r.Vek);
    radek->Cisla[3] = Zaokrouhli(r.Vyska / 100.0, 2);
    radek->Cisla[4] = Zaokrouhli(r.Sirka / 100.0, 2);
    radek->Cisla[5] = r.Vek;
    radek->ObvodKmene = r.ObvodKmene;
    // The text column converts the whole list, while the number below exists for a single trunk
    // only: 120 gives 120 / pi / 100 = 0.38197, stored as 0.38.
    radek->PrumerKmene = Inventarizace::PrevedObvodyNaPrumery(r.ObvodKmene);
    // One trunk gives one diameter, a number; several stay the list they are.
    if (const std::optional<double> obvod = JednoCislo(r.ObvodKmene))
        radek->Cisla[7] = Zaokrouhli(*obvod / M_PI / 100, 2);
    radek->NasazeniKoruny = r.NasazeniKoruny;
    radek->PrumerKorunyM = r.PrumerKorunyM;
    // The sizes typed as text are numbers in the workbook where the field holds one number
    // (the unit is in the heading); a list or a word stays the text it is.
    const std::pair<int, const QString *> typovane[] = {
        {6, &r.ObvodKmene}, {8, &r.NasazeniKoruny}, {9, &r.PrumerKorunyM}};
    // These numbers are kept as typed, without rounding. A field with "120;" shows that text in
    // the window but gives the number 120 to the workbook, since DejBunku prefers Cisla.
    for (const auto &[sloupec, text] : typovane)
        if (const std::optional<double> v = JednoCislo(*text)) radek->Cisla[sloupec] = *v;
    const TdmInventarizace &dm = dmInventarizace();
    radek->FyziologickeStari = dm.DejFyziologickeStari_Zkratka(r.FyziologickeStariKod);
    radek->SadHodnota = PolozkaSeznamu(dm_pom().yySadHodnoty, r.SadHodnota);
    radek->DidHodnota = PolozkaSeznamu(dm_pom().yyDidHodnoty, r.DidaktickaHodnota);
    radek->FunkcniVyznam = dm.DejFunkcniVyznam_Zkratka(r.FunkcniVyznamKod);
    radek->EstetickyVyznam = dm.DejEstetickyVyznam_Zkratka(r.EstetickyVyznamKod);
    // Roots, trunk and crown have the fixed letters A, B and C; undamaged parts give empty strings
    // that the join leaves out, so damaged roots and crown read "A, C".
    radek->Poskozeni = UNI::SpojNeprazdne({r.PoskozeniKorenu ? QStringLiteral("A") : QString(),
                                      r.PoskozeniKmene ? QStringLiteral("B") : QString(),
                                      r.PoskozeniKoruny ? QStringLiteral("C") : QString()},
                                     QStringLiteral(", "));
    radek->ProvozniBezpecnost = r.ProvozniBezpecnost;
    radek->ZdravotniStav = dm.DejZdravotniStav_Zkratka(r.ZdravotniStavKod);
    radek->ZdravotniStavPoznamka = r.ZdravotniStavPoznamka;
    radek->PoznamkaKInventarizaci = r.PoznamkaKInventarizaci;
    radek->Zasahy = TextZasahu(r.Zasahy);
    radek->DoporucenyZasah = r.DoporucenyZasah;

    // A coordinate of 0 means not given. The position typed by hand goes first; the one worked out
    // from the element's place in the drawing is asked for only when the plant allows it and at
    // least one typed coordinate is missing.
    double sirka = r.GpsPoziceSirkaRucne, delka = r.GpsPoziceDelkaRucne;
    if (r.GpsPoziceAutomaticky && (sirka == 0 || delka == 0))
        SouradniceProjektu::DejGpsSouradnice(projekt, prvek.GetX(), prvek.GetY(), sirka, delka);
    // Without a latitude both the text and the entry in Cisla stay out, which DejBunku turns into
    // an empty cell instead of a zero. The longitude is treated the same way on its own.
    if (sirka != 0) {
        radek->GpsPoziceSirka = UNI::FormatCisla(QStringLiteral("%.7n"), {sirka});
        radek->Cisla[22] = Zaokrouhli(sirka, 7);
    }
    if (delka != 0) {
        radek->GpsPoziceDelka = UNI::FormatCisla(QStringLiteral("%.7n"), {delka});
        radek->Cisla[23] = Zaokrouhli(delka, 7);
    }
    // The national grid needs both coordinates, so half a position leaves columns 24 and 25 empty.
    if (sirka != 0 && delka != 0) {
        // The registered conversion service need not offer the conversion of single points. The
        // cast gives null if it does not, or if there is no service, and the grid columns then
        // stay empty.
        const auto *prevod = dynamic_cast<const IPrevodBoduSouradnic *>(SluzbyProjektu::PrevodSouradnic());
        tBod jtsk{};
        // Signs turned (Y first), as the status bar, the dimensions and the shapefiles write
        // the national grid.
        if (prevod && prevod->Wgs84NaJtskBod(sirka, delka, jtsk)) {
            radek->PoziceJtskY = UNI::FormatCisla(QStringLiteral("%.3f"), {-jtsk.xx});
            radek->PoziceJtskX = UNI::FormatCisla(QStringLiteral("%.3f"), {-jtsk.yy});
            radek->Cisla[24] = Zaokrouhli(-jtsk.xx, 3);
            radek->Cisla[25] = Zaokrouhli(-jtsk.yy, 3);
        }
    }
    return radek;
}

}  // namespace

// The column order of the whole table is fixed here. Values are returned as prepared by
// VytvorRadek; only the new planting flag becomes a word at this point.
QString tRadekInventarizace::DejSloupec(int sloupec) const {
    switch (sloupec) {
    case 0: return Kod;
    case 1: return Lat;
    case 2: return Ces;
    case 3: return Vyska;
    case 4: return Sirka;
    case 5: return Vek;
    case 6: return ObvodKmene;
    case 7: return PrumerKmene;
    case 8: return NasazeniKoruny;
    case 9: return PrumerKorunyM;
    case 10: return FyziologickeStari;
    case 11: return SadHodnota;
    case 12: return DidHodnota;
    case 13: return FunkcniVyznam;
    case 14: return EstetickyVyznam;
    case 15: return Poskozeni;
    case 16: return ProvozniBezpecnost;
    case 17: return ZdravotniStav;
    case 18: return ZdravotniStavPoznamka;
    case 19: return PoznamkaKInventarizaci;
    case 20: return Zasahy;
    case 21: return DoporucenyZasah;
    case 22: return GpsPoziceSirka;
    case 23: return GpsPoziceDelka;
    case 24: return PoziceJtskY;
    case 25: return PoziceJtskX;
    case 26: return NovaVysadba ? QStringLiteral("Ano") : QStringLiteral("Ne");
    default: return {};
    }
}

// A number in Cisla wins over the text. A circumference "120;130" has no entry there, so the cell
// gets the list as text although its column counts as a number column.
QVariant tRadekInventarizace::DejBunku(int sloupec) const {
    const auto it = Cisla.find(sloupec);
    if (it != Cisla.end()) return it->second;
    const QString text = DejSloupec(sloupec);
    // A number column the program left empty (no position) is an empty cell.
    if (text.isEmpty() && tRadkyInventarizace::JeCiselnySloupec(sloupec)) return {};
    return text;
}

// Plants without a scientific name come first, as an empty text sorts before any other. The code
// decides only between plants with both names equal.
int tRadekInventarizace::CompareWith_Nazev(const tRadekInventarizace &druhy) const {
    if (int c = Lat.compare(druhy.Lat)) return c;
    if (int c = Ces.compare(druhy.Ces)) return c;
    return Kod.compare(druhy.Kod);
}

// Natural order compares digits as numbers, so "T2" comes before "T10". Plants with equal codes
// fall back to the order by name.
int tRadekInventarizace::CompareWith_Kod(const tRadekInventarizace &druhy) const {
    if (int c = UNI::PorovnejPrirozene(Kod, druhy.Kod)) return c;
    return CompareWith_Nazev(druhy);
}

QString tRadkyInventarizace::Hlavicka(int sloupec) { return HlavickaSloupce(sloupec); }

// The table keeps ownership of the row. Serad moves only the owning pointers, so a row pointer
// outlasts sorting, though its index may change; a rebuild or Clear destroys the row.
const tRadekInventarizace *tRadkyInventarizace::DejRadek(int i) const {
    return i >= 0 && i < Count() ? fRadky[size_t(i)].get() : nullptr;
}

QString tRadkyInventarizace::DejHodnotu(int radek, int sloupec) const {
    if (radek < 0) return HlavickaSloupce(sloupec);
    const tRadekInventarizace *r = DejRadek(radek);
    return r ? r->DejSloupec(sloupec) : QString();
}

// A row beyond the table gives an empty text, not the invalid QVariant that marks an empty number
// cell.
QVariant tRadkyInventarizace::DejBunku(int radek, int sloupec) const {
    if (radek < 0) return HlavickaSloupce(sloupec);
    const tRadekInventarizace *r = DejRadek(radek);
    return r ? r->DejBunku(sloupec) : QVariant(QString());
}

// These are exactly the columns for which VytvorRadek may fill Cisla. A number column missing here
// would still give its numbers, but where it has none the workbook would get an empty text in
// place of an empty cell.
bool tRadkyInventarizace::JeCiselnySloupec(int sloupec) {
    switch (sloupec) {
    case 3: case 4: case 5: case 6: case 7: case 8: case 9: case 22: case 23: case 24: case 25: return true;
    default: return false;
    }
}

QString tRadkyInventarizace::DejText(bool iHlavicky) const {
    QString text;
    // Headings and rows go through the same lambda, which keeps their cells aligned: tabs stand
    // between cells only, with none after the last one.
    const auto radek = [&text](const std::function<QString(int)> &bunka) {
        for (int s = 0; s < kPocetSloupcu; ++s) {
            if (s > 0) text += u'\t';
            text += bunka(s);
        }
        text += QStringLiteral("\r\n");
    };
    if (iHlavicky) radek([](int s) { return HlavickaSloupce(s); });
    for (const auto &r : fRadky) {
        const tRadekInventarizace *p = r.get();
        radek([p](int s) { return p->DejSloupec(s); });
    }
    return text;
}

// Any value but 1 means the order by name. The sort is stable, so after a rebuild rows that
// compare equal stay in the order of the project's elements.
void tRadkyInventarizace::Serad(int32_t razeni) {
    if (razeni == 1)
        std::stable_sort(fRadky.begin(), fRadky.end(), [](const auto &a, const auto &b) { return a->CompareWith_Kod(*b) < 0; });
    else
        std::stable_sort(fRadky.begin(), fRadky.end(),
                         [](const auto &a, const auto &b) { return a->CompareWith_Nazev(*b) < 0; });
}

void tRadkyInventarizace::SestavInventarizaci(tProjekt *projekt) {
    // Clearing comes before the test, so that a null project leaves an empty table and not the
    // rows of the previous one.
    fRadky.clear();
    if (!projekt) return;
    const bool vcetneNovych = projekt->InventarizaceNastaveni.VcetneNoveVysadby;
    for (int i = 0; i < projekt->VsechnyPrvky.Count(); ++i) {
        tObjektHT *p = projekt->VsechnyPrvky[i];
        if (!p) continue;
        tRostlinaObj *r = nullptr;
        int32_t pocet = 0;
        // Elements that carry no plant give a negative number or no plant data and are skipped.
        // The count is not used: an element gives one row at most, however many plants it stands
        // for.
        const int32_t rost = p->DejRostlinu(r, pocet);
        if (rost < 0 || !r) continue;
        if (r->JeNova() && !vcetneNovych) continue;
        // A plant flagged to stay out of lists is left out even where new plantings are included.
        if (r->Par & rpMimoSeznamy) continue;
        fRadky.push_back(VytvorRadek(*projekt, *p, rost, *r));
    }
    Serad(projekt->InventarizaceNastaveni.Razeni);
}

namespace Inventarizace {

// Circumference over pi is the diameter in centimetres, and the division by 100 makes it metres.
// Two decimals lose detail: 120 becomes 0.38, which the reverse conversion with divisor 1 turns
// into 119.
QString PrevedObvodyNaPrumery(const QString &text) {
    return PrevedPolozky(text, [](double obvod) { return UNI::FormatCisla(QStringLiteral("%.2f"), {obvod / M_PI / 100}); });
}

QString PrevedPrumeryNaObvody(const QString &text, double delitel) {
    return PrevedPolozky(text, [delitel](double prumer) {
        // 0.38 with divisor 1 gives 119.38 and so 119; 38 with divisor 100 gives the same, so the
        // divisor sets the unit of the typed diameters. It must not be 0.
        const double v = std::nearbyint(prumer * M_PI * 100 / delitel);
        return QString::number(v, 'f', 0);
    });
}

}  // namespace Inventarizace
