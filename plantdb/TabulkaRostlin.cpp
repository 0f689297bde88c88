/*
 * Reads a text table of plants into databank records and writes a small set of databank files from
 * them. Nacti checks each row field by field and stops the whole reading with an exception naming
 * the row at the first bad value, so a caller gets either all rows or none. ZapisUkazkovaData then
 * stores those records and, under the same plant numbers, their Czech and Slovak names.
 */
#include "plantdb/TabulkaRostlin.h"

#include <QFile>
#include <QHash>
#include <QStringList>
#include <cmath>
#include <cstring>

#include "core/Chyby.h"
#include "plantdb/Dreviny.h"
#include "plantdb/NarodniUdaje.h"
#include "plantdb/VlastniUdaje.h"

namespace TabulkaRostlin {

namespace {

// Palette indices of the colour names: the sixteen basic colours end with white (15),
// the colour cube is 16 + 36 r + 6 g + b.
constexpr int Kostka(int r, int g, int b) { return 16 + 36 * r + 6 * g + b; }

const QHash<QString, int> &Barvy() {
    // Built once, at the first call. The cube formula gives, for example, 16 + 180 + 18 = 214 for
    // oranzova. The dash maps to 0, which the code below treats as no colour.
    static const QHash<QString, int> b = {
        {QStringLiteral("bila"), 15},
        {QStringLiteral("zluta"), Kostka(5, 5, 0)},
        {QStringLiteral("oranzova"), Kostka(5, 3, 0)},
        {QStringLiteral("cervena"), Kostka(5, 0, 0)},
        {QStringLiteral("ruzova"), Kostka(5, 3, 4)},
        {QStringLiteral("fialova"), Kostka(3, 1, 4)},
        {QStringLiteral("modra"), Kostka(1, 2, 5)},
        {QStringLiteral("zelena"), Kostka(1, 3, 0)},
        {QStringLiteral("tmavozelena"), Kostka(0, 2, 0)},
        {QStringLiteral("sedozelena"), Kostka(2, 3, 2)},
        {QStringLiteral("zlutozelena"), Kostka(3, 4, 0)},
        {QStringLiteral("cervenohneda"), Kostka(3, 1, 0)},
        {QStringLiteral("hneda"), Kostka(2, 1, 0)},
        {QStringLiteral("sedohneda"), Kostka(3, 2, 1)},
        {QStringLiteral("seda"), Kostka(3, 3, 3)},
        {QStringLiteral("tmavoseda"), Kostka(2, 2, 2)},
        {QStringLiteral("-"), 0},
    };
    return b;
}

// Carries the row number, so the small parsers can report an error without knowing about the file.
// It does not return, which is why Kod may end with a call to it and no return value.
struct tChyba {
    int radek;
    [[noreturn]] void operator()(const QString &co) const {
        throw ExHortana(QStringLiteral("Tabulka rostlin, řádek %1: %2").arg(radek).arg(co));
    }
};

int Kod(const QString &text, std::initializer_list<std::pair<const char *, int>> kody, const tChyba &chyba) {
    for (const auto &[t, k] : kody)
        if (text == QLatin1String(t)) return k;
    chyba(QStringLiteral("neznámá hodnota \"%1\"").arg(text));
}

int Barva(const QString &t, const tChyba &chyba) {
    const auto it = Barvy().find(t);
    if (it == Barvy().end()) chyba(QStringLiteral("neznámá barva \"%1\"").arg(t));
    return *it;
}

double Cislo(const QString &t, const tChyba &chyba) {
    bool ok = false;
    const double v = t.toDouble(&ok);
    // A decimal point is expected, not a comma, and an empty field is an error like any other text
    // that is not a number.
    if (!ok || v < 0) chyba(QStringLiteral("chybné číslo \"%1\"").arg(t));
    return v;
}

// "a-b" or "a": the two bounds.
std::pair<double, double> Rozsah(const QString &t, const tChyba &chyba) {
    // The dash is the separator, so "0.3-0.5" gives 0.3 and 0.5, while "-5" fails on its empty
    // first half. The order of the bounds is not checked here.
    const QStringList p = t.split(QLatin1Char('-'));
    if (p.size() == 1) return {Cislo(p[0], chyba), Cislo(p[0], chyba)};
    if (p.size() != 2) chyba(QStringLiteral("chybný rozsah \"%1\"").arg(t));
    return {Cislo(p[0], chyba), Cislo(p[1], chyba)};
}

// Flowering months: "-" none, else "m" or "m1-m2".
std::array<bool, 12> Mesice(const QString &t, const tChyba &chyba) {
    std::array<bool, 12> m{};
    if (t == QLatin1String("-")) return m;
    const auto [od, po] = Rozsah(t, chyba);
    // The order is checked here because the loop would otherwise mark nothing. "4-6" sets the
    // entries 3, 4 and 5, as months count from 1 and entries from 0.
    if (od < 1 || po > 12 || od > po) chyba(QStringLiteral("chybné měsíce \"%1\"").arg(t));
    for (int i = int(od); i <= int(po); ++i) m[size_t(i - 1)] = true;
    return m;
}

// Rounding matters: 0.29 * 100 lies slightly below 29 in binary and a plain cast would give 28.
int16_t Cm(double metry) { return int16_t(std::lround(metry * 100)); }

} // namespace

std::vector<tRadek> Nacti(const QString &soubor) {
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        throw ExHortana(QStringLiteral("Tabulku rostlin %1 nelze otevřít.").arg(soubor));
    std::vector<tRadek> radky;
    int cisloRadku = 0;
    bool hlavicka = true;
    while (!f.atEnd()) {
        const QString radek = QString::fromUtf8(f.readLine()).trimmed();
        // Counted before blank and comment lines are skipped, so that the number in an error
        // message is the line in the file.
        ++cisloRadku;
        if (radek.isEmpty() || radek.startsWith(QLatin1Char('#'))) continue;
        if (hlavicka) { // the column names
            hlavicka = false;
            continue;
        }
        const tChyba chyba{cisloRadku};
        const QStringList p = radek.split(QLatin1Char(';'));
        // Empty fields count too, so a row needs all 17 semicolons even if its last fields are
        // blank.
        if (p.size() != 18) chyba(QStringLiteral("očekáváno 18 polí, nalezeno %1").arg(p.size()));
        tRadek r;
        tDrevina &d = r.Zaznam;
        const bool trvalka = Kod(p[0], {{"drevina", 0}, {"trvalka", 1}}, chyba) == 1;
        // Numbers run from 1 in the order of accepted rows, without gaps for comments or blank
        // lines.
        DrevinyDat::PripravNovyZaznam(d, trvalka ? 10 : 0, uint16_t(radky.size() + 1));
        d.Zadal = 0; // supplied with the databank
        // A DOS date packs the day, the month times 32 and the years since 1980 times 512: here 1
        // + 32 + 44 * 512 = 22561.
        d.ZadalDne = uint16_t(1 + 1 * 32 + (2024 - 1980) * 512);
        DrevinyDat::NastavLatinskyNazev(d, p[1]);
        DrevinyDat::NastavNarodniNazev(d, p[2]);
        r.Slovensky = p[3];
        DrevinyDat::NastavAutora(d, p[4]);
        // Fields shared by both kinds are parsed before the split, so a wrong colour or month
        // stops the reading for either kind.
        const int puvod = Kod(p[17], {{"domaci", 1}, {"zdomacnela", 2}, {"cizi", 3}, {"hybrid", 4}}, chyba);
        const std::array<bool, 12> kvete = Mesice(p[11], chyba);
        const int barvaKvetu = Barva(p[12], chyba), listy = Barva(p[13], chyba), podzim = Barva(p[14], chyba);
        const int kura = Barva(p[15], chyba);
        int svetlo = 0;
        // The letters add up as bits: "SP" gives 1 | 2 = 3, and an empty field gives 0.
        for (QChar c : p[16]) svetlo |= Kod(QString(c), {{"S", 1}, {"P", 2}, {"T", 4}}, chyba);
        if (trvalka) {
            tCharaktTrvalky &t = d.TrvCha;
            t.Sortiment = 2;
            t.Puvod2 = uint8_t(puvod);
            t.Typ = uint8_t(Kod(p[5], {{"trvalka", 0}, {"travina", 1}, {"cibulovina", 2}, {"kapradina", 3}, {"vodni", 4}},
                                chyba));
            // The same word has another code for each kind: "ano" is 3 here but 2 for woody
            // plants, so the two lists must not be merged.
            t.Stalezel = uint8_t(Kod(p[7], {{"-", 0}, {"ne", 1}, {"zima", 2}, {"ano", 3}}, chyba));
            const auto [vOd, vDo] = Rozsah(p[8], chyba);
            // For perennials this column is a range stored in KsMOd and KsMDo, cut to whole
            // numbers; for woody plants it is the width in metres.
            const auto [kOd, kDo] = Rozsah(p[9], chyba);
            t.VyskaOd = Cm(vOd);
            t.VyskaDo = Cm(vDo);
            t.KsMOd = int16_t(kOd);
            t.KsMDo = int16_t(kDo);
            t.BarvaOlisteni = uint8_t(listy);
            t.KvetyBarvy[0] = uint8_t(barvaKvetu);
            for (int m = 0; m < 12; ++m) t.KvetyMesice[m] = kvete[size_t(m)];
            // Light as habitats: shade for woodland, part shade for its edge, sun for open land.
            d.TrvStan.Okruhy[0] = (svetlo & 4) != 0; // G
            d.TrvStan.Okruhy[1] = (svetlo & 2) != 0; // GR
            d.TrvStan.Okruhy[3] = (svetlo & 1) != 0; // Fr2
        } else {
            tCharakt &c = d.Cha;
            c.Puvod2 = uint8_t(puvod);
            c.Typ = uint8_t(Kod(p[5], {{"jehlicnan", 0}, {"listnac", 1}, {"jina", 2}}, chyba));
            c.Vzrust = uint8_t(Kod(p[6], {{"strom", 0}, {"ker", 1}, {"popinava", 2}}, chyba));
            c.Stalezel = uint8_t(Kod(p[7], {{"-", 0}, {"ne", 1}, {"ano", 2}}, chyba));
            c.Vyska = Cm(Cislo(p[8], chyba));
            c.Sirka = Cm(Cislo(p[9], chyba));
            c.Vek = int16_t(Cislo(p[10], chyba));
            c.Kura = uint8_t(kura);
            const bool stalezeleny = c.Stalezel == 2;
            for (int m = 0; m < 12; ++m) {
                // Evergreens get the leaf colour in all twelve months, others from April (3) to
                // October (9).
                if (stalezeleny || (m >= 3 && m <= 9)) c.kListy[m] = uint8_t(listy);
                if (kvete[size_t(m)]) c.kKvety[m] = uint8_t(barvaKvetu);
            }
            // Has to follow the loop, as it replaces the leaf colour just set for October.
            if (!stalezeleny && podzim) c.kListy[9] = uint8_t(podzim);
            if (barvaKvetu) c.aKvety = 2;
            if (podzim) c.aListy = 3;
            d.Nar.Svetlo = uint8_t(svetlo);
        }
        radky.push_back(r);
    }
    return radky;
}

void ZapisUkazkovaData(const std::vector<tRadek> &radky, const QString &slozka) {
    // Old files go first, so that no records from an earlier run mix with the new ones. The folder
    // and the file name are joined as they are, with no separator added.
    for (const QString &n : {tDreviny::NazevSouboru(), tNarodniUdaje::NazevSouboru(htwCestina),
                             tNarodniUdaje::NazevSouboru(htwSlovenstina), tVlastniUdajeORostlinach::NazevSouboru()})
        QFile::remove(slozka + n);
    tDreviny::VytvorPrazdnouDatabanku(slozka + tDreviny::NazevSouboru(), htwCestina);
    {
        // The databank object lives only in this block and is destroyed before the national files
        // are written.
        tDreviny db(slozka, slozka);
        // Writing at the index equal to the current count appends the record, so the table's order
        // is kept.
        for (const tRadek &r : radky) db.WStrom(db.PocetPolozekCelkem(), r.Zaznam);
    }
    for (tHtwJazyk jazyk : {htwCestina, htwSlovenstina}) {
        tNarodniUdaje nu(slozka);
        nu.NastavJazyk(jazyk);
        for (const tRadek &r : radky) {
            tNarodniUdajeRec z{};
            // The number ties the name to its databank record, so it must be the one stored above.
            z.Cislo = r.Zaznam.Cislo;
            z.Zadal = r.Zaznam.Zadal;
            // The Czech name is already encoded in the record and is copied as bytes; Ces_Win1250
            // must therefore be at least as large as the target. The Slovak name is still a
            // QString and has to be converted.
            if (jazyk == htwCestina)
                std::memcpy(z.Nazev_Win1250, r.Zaznam.Ces_Win1250, sizeof z.Nazev_Win1250);
            else
                DrevinyDat::NastavShortString(z.Nazev_Win1250, 50, r.Slovensky);
            nu.ZapisUdaje(z);
        }
    }
    // Nothing is added to the notes before writing, so the file starts without any from the table.
    tVlastniUdajeORostlinach poznamky;
    poznamky.Zapis(slozka + tVlastniUdajeORostlinach::NazevSouboru());
}

} // namespace TabulkaRostlin
