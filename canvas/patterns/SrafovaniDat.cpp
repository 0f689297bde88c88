/*
 * Reads hatch patterns from text, keeps them in a list sorted by name and writes them back as
 * text. NactiVsechnySrafy goes through the table of files, NactiDefinice cuts the lines of a file
 * into blocks at the star headers, and each block becomes one pattern made of line families that
 * parse their own rows. Lengths are multiplied by a factor on reading and again on writing, so
 * writing with the reciprocal factor returns the values of the file, up to rounding. Searching by
 * name relies on the sort that ends every load.
 */
#include "canvas/patterns/SrafovaniDat.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <cmath>

#include "canvas/patterns/TextoveSoubory.h"
#include "core/UNIZpravy.h"
#include "core/Chyby.h"
#include "core/Slozky.h"

using TextoveSoubory::PorovnejJmena;

namespace {
QString Orizni(const QString &s) { return s.trimmed(); }
} // namespace

// ---------------------------------------------------------------------------------------------
// tSrafovaniJednaCara

void tSrafovaniJednaCara::Clear() {
    // Only the dashes and their period are cleared; the angle, origin and offsets keep their
    // values.
    fCarky.clear();
    fDelkaCarek = 0;
}

void tSrafovaniJednaCara::PridejCarku(double delka) {
    fCarky.push_back(delka);
    // Gaps are negative and count with their absolute length, so the sum is the length after which
    // the dashes repeat.
    fDelkaCarek += std::fabs(delka);
}

// The fields are the angle in degrees, the origin x and y, the offset x and y to the next parallel
// line, then the dashes. The angle is not scaled. Fields missing at the end leave their members as
// they were, and dashes are added to those already held, so an object used again needs Clear
// first.
void tSrafovaniJednaCara::NactiDefinici(const QString &radek, double koeficient) {
    // A factor of 0 would collapse the pattern into a point, so it counts as 1.
    if (koeficient == 0) koeficient = 1;
    const QStringList pole = Orizni(radek).split(QLatin1Char(','));
    const auto cislo = [&](qsizetype i) { return TextoveSoubory::CisloPole(pole.at(i)); };
    const qsizetype n = pole.size();
    if (n > 0) UhelStupnu = cislo(0);
    if (n > 1) OriginX = cislo(1) * koeficient;
    if (n > 2) OriginY = cislo(2) * koeficient;
    if (n > 3) DeltaX = cislo(3) * koeficient;
    if (n > 4) DeltaY = cislo(4) * koeficient;
    // Keeps DeltaY from being negative. Both offsets change sign together: stepping by (2, -3) or
    // by (-2, 3) runs through the same parallel lines, only from the other side, whereas turning
    // DeltaY alone would shift the dashes wrongly.
    if (DeltaY < 0) {
        DeltaY = -DeltaY;
        DeltaX = -DeltaX;
    }
    // With factor 0.1 the fields "5, -2.5" become 0.5 and -0.25, and the period is 0.75.
    for (qsizetype i = 5; i < n; ++i) PridejCarku(cislo(i) * koeficient);
    // Dots only: give them a period of one unit, or they would have no spacing at all.
    if (!fCarky.empty() && fDelkaCarek == 0) PridejCarku(-1);
}

void tSrafovaniJednaCara::ZapisDefinici(QString &vystup, double koeficient, double posunX, double posunY) const {
    if (koeficient == 0) koeficient = 1;
    QStringList hodnoty;
    hodnoty.reserve(5 + qsizetype(fCarky.size()));
    // The shift is in the units of the stored pattern, so it is added before the factor is
    // applied. With OriginX 5, a shift of -2 and factor 10 the text says 30.
    hodnoty << SrafovaniDat::FormatCisla(UhelStupnu) << SrafovaniDat::FormatCisla((OriginX + posunX) * koeficient)
            << SrafovaniDat::FormatCisla((OriginY + posunY) * koeficient)
            << SrafovaniDat::FormatCisla(DeltaX * koeficient) << SrafovaniDat::FormatCisla(DeltaY * koeficient);
    for (double c : fCarky) hodnoty << SrafovaniDat::FormatCisla(c * koeficient);
    vystup = hodnoty.join(QStringLiteral(", "));
}

// ---------------------------------------------------------------------------------------------
// tSrafovaniKompletni

tSrafovaniJednaCara *tSrafovaniKompletni::Pridej(std::unique_ptr<tSrafovaniJednaCara> cara) {
    fCary.push_back(std::move(cara));
    // The pattern owns the line. The pointer stays good when the vector grows or is sorted, since
    // only the owning pointers move.
    return fCary.back().get();
}

void tSrafovaniKompletni::NactiDefinici(const QStringList &radky, int32_t idKategorie, double koeficient) {
    fIdKategorie = idKategorie;
    // A header with nothing under it sets the category only; the name, description and lines stay
    // as they were.
    if (radky.size() < 2) return;
    QString hlavicka = Orizni(radky.at(0));
    if (hlavicka.startsWith(QLatin1Char('*'))) hlavicka.remove(0, 1);
    // Only the first comma divides the header: "*Cihla,velká, červená" gives the name "CIHLA" and
    // the description "velká, červená".
    const qsizetype carka = hlavicka.indexOf(QLatin1Char(','));
    if (carka < 0) {
        fJmeno = QLocale().toUpper(hlavicka);
        fKomentar.clear();
    } else {
        fJmeno = QLocale().toUpper(hlavicka.left(carka));
        fKomentar = hlavicka.mid(carka + 1);
    }
    for (qsizetype i = 1; i < radky.size(); ++i) {
        QString r = Orizni(radky.at(i));
        // A semicolon starts a remark: "45, 0,0, 0,1 ; text" is read as "45, 0,0, 0,1", and a line
        // that begins with one ends up empty and is skipped.
        const qsizetype strednik = r.indexOf(QLatin1Char(';'));
        if (strednik >= 0) r = Orizni(r.left(strednik));
        if (r.isEmpty()) continue;
        auto cara = std::make_unique<tSrafovaniJednaCara>();
        // Parsed before it is added, so a line with a bad number does not enter the pattern.
        cara->NactiDefinici(r, koeficient);
        Pridej(std::move(cara));
    }
    SeradCaryPodleUhlu();
}

void tSrafovaniKompletni::SeradCaryPodleUhlu() {
    // The sort is not stable, so lines of equal angle may change places, and ZapisDefinici writes
    // the sorted order rather than that of the file.
    std::sort(fCary.begin(), fCary.end(),
              [](const auto &a, const auto &b) { return a->UhelStupnu < b->UhelStupnu; });
}

void tSrafovaniKompletni::ZapisDefinici(QStringList &radky, double koeficient) const {
    // The comma is written even when the description is empty; the reader then finds it and gets
    // an empty description back. Lines are appended to what the caller already has.
    radky.append(QStringLiteral("*") + fJmeno + QStringLiteral(",") + fKomentar);
    for (const auto &c : fCary) {
        QString r;
        c->ZapisDefinici(r, koeficient, 0, 0);
        radky.append(r);
    }
}

// ---------------------------------------------------------------------------------------------
// tSrafovaniSeznamCar

void tSrafovaniSeznamCar::ZapisDefinici(QStringList &radky, double koeficient) const {
    // Nothing is written for an empty list, and front() below needs at least one line.
    if (fCary.empty()) return;
    // Moves the whole group so that its first line starts at 0,0 and the others keep their
    // distance from it: origins (2, 3) and (5, 7) are written as (0, 0) and (3, 4) at factor 1.
    const double posunX = -fCary.front()->OriginX;
    const double posunY = -fCary.front()->OriginY;
    for (const auto &c : fCary) {
        QString r;
        c->ZapisDefinici(r, koeficient, posunX, posunY);
        radky.append(r);
    }
}

// ---------------------------------------------------------------------------------------------
// tSrafovaniSeznam

void tSrafovaniSeznam::Serad() {
    // Patterns of equal names end up in no defined order. Pointers to patterns survive the sort,
    // but an index found earlier may not.
    std::sort(fSeznam.begin(), fSeznam.end(),
              [](const auto &a, const auto &b) { return PorovnejJmena(a->fJmeno, b->fJmeno) < 0; });
}

void tSrafovaniSeznam::NactiDefiniceZeSouboru(const QString &soubor, const QString &kategorie, bool vychozi,
                                              double koeficient) {
    NactiDefiniceZCesty(SrafovaniDat::SlozkaSrafu() + soubor, kategorie, vychozi, koeficient);
}

void tSrafovaniSeznam::NactiDefiniceZCesty(const QString &cesta, const QString &kategorie, bool vychozi,
                                           double koeficient) {
    TextoveSoubory::NactiKatalog(cesta, TextoveSoubory::tBezZnacky::HledatZnacku,
                                 QStringLiteral("Při načítání šraf ze souboru %1 došlo k chybě: %2."),
                                 [&](const QStringList &radky) { NactiDefinice(radky, kategorie, vychozi, koeficient); });
}

void tSrafovaniSeznam::NactiDefinice(const QStringList &radky, const QString &kategorie, bool vychozi,
                                     double koeficient) {
    // The destructor sorts on a normal return and on an exception alike, so patterns read before a
    // bad line can still be found by name.
    struct tRadit {
        tSrafovaniSeznam *s;
        ~tRadit() { s->Serad(); }
    } radit{this};

    int32_t idKategorie = DejIdKategorie(kategorie);
    // The star has to be the very first character, as the line is not trimmed here.
    const auto jeHlavicka = [&](qsizetype i) { return radky.at(i).startsWith(QLatin1Char('*')); };
    qsizetype i = 0;
    const qsizetype n = radky.size();
    while (i < n && !jeHlavicka(i)) ++i;
    // On entry to each round i stands on a header. Unlike a line kind with its single data line, a
    // pattern takes every line up to the next header.
    while (i < n) {
        QStringList vzor;
        vzor.append(radky.at(i++));
        while (i < n && !jeHlavicka(i)) vzor.append(radky.at(i++));

        // Reached only when a header was found, so a file without patterns does not enter its
        // category. It also comes before idKategorie is stored in the pattern.
        TextoveSoubory::ZalozKategorii(fNazvyKategorii, kategorie, idKategorie);
        if (vychozi) fIdVychoziKategorie = idKategorie;
        auto srafa = std::make_unique<tSrafovaniKompletni>();
        // A bad number raises here; the unfinished pattern is freed and the earlier ones stay in
        // the list.
        srafa->NactiDefinici(vzor, idKategorie, koeficient);
        fSeznam.push_back(std::move(srafa));
    }
}

int32_t tSrafovaniSeznam::NajdiIndexPodleJmena(const QString &jmeno) const {
    return TextoveSoubory::NajdiVSerazenych(fSeznam, jmeno);
}

tSrafovaniKompletni *tSrafovaniSeznam::NajdiPodleJmena(const QString &jmeno) const {
    const int32_t i = NajdiIndexPodleJmena(jmeno);
    // A negative index means that no pattern has that name. The list keeps ownership of the one
    // returned.
    return i < 0 ? nullptr : fSeznam[size_t(i)].get();
}

QString tSrafovaniSeznam::DejKategorii(int32_t id) const { return TextoveSoubory::NazevKategorie(fNazvyKategorii, id); }

int32_t tSrafovaniSeznam::DejIdKategorie(const QString &nazev) const {
    return TextoveSoubory::IdKategorie(fNazvyKategorii, nazev);
}

// ---------------------------------------------------------------------------------------------

namespace SrafovaniDat {

QString SlozkaSrafu() {
    // No separator is added, so SlozkaTextur has to end with one: "textury/" gives
    // "textury/Srafy/".
    return SlozkaTextur + QStringLiteral("Srafy/");
}

const int *PoctyBoduUsecek() {
    // Every dash is a polyline of two points, so one shared array of twos serves all batches. It
    // must be at least as long as the largest batch drawn with it, which is 399 dashes for
    // tDataSrafovaniObj.
    static const std::vector<int> pocty(kPocetPoctuBoduUsecek, 2);
    return pocty.data();
}

QString FormatCisla(double hodnota) {
    // Zero is handled apart so that a negative zero does not come out as "-0". Infinity and NaN
    // have no digits and exponent to take apart below, so they are written as 0 too.
    if (hodnota == 0 || !std::isfinite(hodnota)) return QStringLiteral("0");
    // 15 significant digits, then the shortest form of them.
    const QString e = QString::number(hodnota, 'e', 14);  // "-d.dddddddddddddde+XX"
    const qsizetype poziceE = e.indexOf(QLatin1Char('e'));
    const bool zaporne = e.startsWith(QLatin1Char('-'));
    // Leaves the bare digits without sign and point: 1250 is "1.25000000000000e+03" and, once the
    // end zeros are cut off, "125" with exponent 3.
    QString cislice = e.mid(zaporne ? 1 : 0, poziceE - (zaporne ? 1 : 0));
    cislice.remove(QLatin1Char('.'));
    const int exponent = e.mid(poziceE + 1).toInt();
    while (cislice.size() > 1 && cislice.endsWith(QLatin1Char('0'))) cislice.chop(1);

    QString vysledek = zaporne ? QStringLiteral("-") : QString();
    // Rounding to 15 digits may have carried a value just under 0.00001 up to it.
    if (exponent < -5 || exponent >= 15) {
        // Very small and very large values keep an exponent: 0.00000015 becomes "1.5E-7" and 1
        // followed by 15 zeros becomes "1E15".
        vysledek += cislice.left(1);
        if (cislice.size() > 1) vysledek += QLatin1Char('.') + cislice.mid(1);
        vysledek += QLatin1Char('E') + QString::number(exponent);
    } else if (exponent < 0) {
        // The zeros between the point and the first digit number one less than the negated
        // exponent: 0.05 has digit "5" and exponent -2, so one zero goes in.
        vysledek += QStringLiteral("0.") + QString(-exponent - 1, QLatin1Char('0')) + cislice;
    } else if (cislice.size() <= exponent + 1) {
        // A whole number gets back the zeros cut off above: "125" with exponent 3 is filled up to
        // four digits, "1250".
        vysledek += cislice + QString(exponent + 1 - cislice.size(), QLatin1Char('0'));
    } else {
        // The point goes after exponent + 1 digits: "125" with exponent 1 gives "12.5".
        vysledek += cislice.left(exponent + 1) + QLatin1Char('.') + cislice.mid(exponent + 1);
    }
    return vysledek;
}

const std::vector<tSouborSraf> &SouboryPriStartu() {
    // Each row holds the file, its category, the factor for its lengths and the default flag. With
    // 0.001 a length of 250 in "01.pat" becomes 0.25. Files may share a category, and only
    // "00.pat" sets the default one. Category names are UTF-8 and are decoded as such by the
    // loader.
    static const std::vector<tSouborSraf> soubory = {
        {"01.pat", "Cihly", 0.001, false},
        {"02.pat", "Čtverečky a pruhy", 0.1, false},
        {"03.pat", "Diamantový plech", 1, false},
        {"04.pat", "Dřevo", 0.01, false},
        {"05.pat", "Geometrické šrafy", 0.1, false},
        {"06.pat", "Kámen", 0.01, false},
        {"20.pat", "Kámen", 0.1, false},
        {"07.pat", "Ostatní", 1, false},
        {"08.pat", "Ostatní", 0.001, false},
        {"09.pat", "Písmena a číslice", 0.01, false},
        {"10.pat", "Pravoúhlé mřížky", 0.1, false},
        {"11.pat", "Rovnoběžné čáry", 0.1, false},
        {"12.pat", "Vegetace, stromy", 1, false},
        {"13.pat", "Střešní krytina", 0.001, false},
        {"14.pat", "Vegetace, stromy", 0.1, false},
        {"15.pat", "Vegetace, stromy", 0.1, false},
        {"16.pat", "Vlnky", 0.01, false},
        {"00.pat", "Základní šrafy", 1, true},
        {"17.pat", "Dřevo", 0.02, false},
        {"18.pat", "Sklo", 0.02, false},
        {"19.pat", "Zemina", 0.1, false},
        {"21.pat", "Beton a zdivo", 0.1, false},
        {"htw1.pat", "Druhy pozemku", 0.2, false},
        {"htw2.pat", "Dlažba", 0.01, false},
        {"22.pat", "Izolace", 0.25, false},
        {"23.pat", "Izolace", 0.1, false},
        {"htw3.pat", "Beton a zdivo", 0.25, false},
        {"htw4.pat", "Cihly", 0.25, false},
        {"htw5.pat", "Dlažba", 1, false},
        {"htw6.pat", "Kámen", 1, false},
        {"htw7.pat", "Dlažba", 0.4, false},
        {"htw8.pat", "Dlažba", 0.02, false},
        {"htw9.pat", "Ostatní", 0.1, false},
        {"htw10.pat", "Vegetace, stromy", 1, false},
        {"htw11.pat", "Geometrické šrafy", 1, false},
        {"htw12.pat", "Geometrické šrafy", 0.5, false},
        {"htw13.pat", "Ostatní", 1, false},
        {"htw14.pat", "Dřevo", 1, false},
        {"htw15.pat", "Dlažba", 0.5, false},
        {"htw16.pat", "Ostatní", 0.5, false},
        {"htw17.pat", "Vegetace, stromy", 0.5, false},
        {"htw18.pat", "Dřevo", 0.05, false},
        {"htw19.pat", "Ostatní", 0.02, false},
        {"htw20.pat", "Beton a zdivo", 0.05, false},
        {"htw21.pat", "Rovnoběžné čáry", 0.05, false},
        {"htw22.pat", "Rovnoběžné čáry", 0.2, false},
        {"htw23.pat", "Sklo", 0.5, false},
    };
    return soubory;
}

// Meant to run once per list: NactiDefinice does not look for patterns already present, so a
// second run would add them all again.
void NactiVsechnySrafy(tSrafovaniSeznam &seznam) {
    // Without the folder (the texture folder of the settings points nowhere) every file is
    // missing: one warning naming the folder says it all, not one for each of the files.
    const QString slozka = SlozkaSrafu();
    if (!QFileInfo(slozka).isDir()) {
        UNI::ZobrazUpozorneni(QStringLiteral("Složka se šrafami \"%1\" neexistuje, šrafy nebudou k dispozici. "
                                             "Zkontrolujte prosím nastavení složky s texturami.")
                                  .arg(QDir::toNativeSeparators(slozka)));
        return;
    }
    for (const tSouborSraf &s : SouboryPriStartu()) {
        const QString soubor = QString::fromLatin1(s.Soubor);
        // Every file of the library ships with the program: one that is gone takes its patterns
        // out of the picker and would send stored hatchings to the fallback without a word, so
        // the user is told which, in the same words as a damaged file.
        const QString cesta = SlozkaSrafu() + soubor;
        if (!QFileInfo(cesta).isFile()) {
            UNI::ZobrazUpozorneni(
                QStringLiteral("Při načítání šraf ze souboru %1 došlo k chybě: %2.").arg(cesta, ZpravaChybiSoubor()));
            // Only this file is left out; the remaining ones are still loaded.
            continue;
        }
        // Every call sorts the list again, so it can be searched by name after each file.
        seznam.NactiDefiniceZeSouboru(soubor, QString::fromUtf8(s.Kategorie), s.Vychozi, s.Koeficient);
    }
}

} // namespace SrafovaniDat

tSrafovaniSeznam &SrafovaniSeznam() {
    // Built on the first call and empty until NactiVsechnySrafy fills it. C++ guards the
    // construction against concurrent first calls, but nothing here locks the list while it is
    // loaded.
    static tSrafovaniSeznam seznam;
    return seznam;
}
