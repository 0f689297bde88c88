#pragma once
// Reading the small text files of catalogues (hatch patterns, line kinds) as lines, and
// what both catalogues do alike: load a file with a warning on failure, keep their entries
// sorted by name and find them by bisection, and name their categories.
#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace TextoveSoubory {

// How bytes without a byte-order mark are decoded.
enum class tBezZnacky { Cp1250, HledatZnacku };

// Splits decoded text into lines; CR LF, LF and CR each end a line. A final line ending
// does not add an empty line.
QStringList RozdelNaRadky(const QString &text);

// Decodes the bytes of a text file: with HledatZnacku a UTF-8 or UTF-16 (LE or BE) byte-order
// mark selects that encoding and is dropped; everything else is read as Windows-1250,
// the code page these files were written in.
QString Dekoduj(const QByteArray &bajty, tBezZnacky rezim);

// Reads a whole file as lines; raises ExHortana when it cannot be opened or read.
QStringList NactiRadky(const QString &cesta, tBezZnacky rezim);

// A number field of a catalogue line: trimmed, blanks removed, "." as the decimal point;
// an empty field is 0. Text that is not a finite number raises ExHortana.
double CisloPole(const QString &pole);

// Loads a catalogue file: nothing happens when it does not exist; otherwise its lines go to
// zpracuj. An error while reading or in zpracuj ends the loading and is shown in the warning
// box with zprava, in which %1 stands for the path and %2 for the error's message.
void NactiKatalog(const QString &cesta, tBezZnacky rezim, const QString &zprava,
                  const std::function<void(const QStringList &)> &zpracuj);

// Entry names compare without regard to case by the user's locale rules; the sort and the
// search of a catalogue must use the same comparison.
int PorovnejJmena(const QString &a, const QString &b);

// The index of an entry named jmeno (any letter case) in a list sorted by PorovnejJmena on
// fJmeno, found by bisection; -1 when there is none.
// The upper-case form of a name as the sorted lists compare it. A plan looks the same
// pattern up for every area it hatches, so the last name asked for on the thread (and the
// locale it was turned in) is remembered.
inline QString JmenoProHledani(const QString &jmeno) {
    struct tPosledni {
        QString jmeno, velke;
        QLocale jazyk;
        bool platne = false;
    };
    static thread_local tPosledni posledni;
    const QLocale jazyk;
    if (!posledni.platne || jmeno != posledni.jmeno || jazyk != posledni.jazyk) {
        posledni.velke = jazyk.toUpper(jmeno);
        posledni.jmeno = jmeno;
        posledni.jazyk = jazyk;
        posledni.platne = true;
    }
    return posledni.velke;
}

template <typename T> int32_t NajdiVSerazenych(const std::vector<std::unique_ptr<T>> &seznam, const QString &jmeno) {
    const QString hledane = JmenoProHledani(jmeno);
    int32_t lo = 0, hi = int32_t(seznam.size()) - 1;
    while (lo <= hi) {
        const int32_t stred = lo + (hi - lo) / 2;
        const int r = PorovnejJmena(seznam[size_t(stred)]->fJmeno, hledane);
        if (r == 0) return stred;
        if (r < 0)
            lo = stred + 1;
        else
            hi = stred - 1;
    }
    return -1;
}

// Category names of a catalogue: a category's id is its index in the list.
int32_t IdKategorie(const QStringList &nazvy, const QString &nazev);  // any case; -1 when absent
QString NazevKategorie(const QStringList &nazvy, int32_t id);        // "?" outside the list
// A category is listed from the first entry read under it on: when id is still -1 and the
// name is not empty, the name is appended and id becomes its index.
void ZalozKategorii(QStringList &nazvy, const QString &nazev, int32_t &id);

} // namespace TextoveSoubory
