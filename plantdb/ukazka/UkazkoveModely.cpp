// Writes the sample tree model definitions from the readable list:
// UkazkoveModely <plant table.csv> <model list.txt> <output folder>.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <cstdio>

#include "core/Chyby.h"
#include "plantdb/ModelStromuDefinice.h"
#include "plantdb/TabulkaRostlin.h"

// Turns each list line into one model definition file named after its plant. The plant table is
// loaded first, since every line is matched against it by Latin name; the fields after the name
// then fill a definition, which is saved before the next line is read. The first bad line ends the
// run with exit code 1, leaving the files of the lines before it in place; a wrong argument count
// gives 2.
int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <table.csv> <models.txt> <output folder>\n", argv[0]);
        return 2;
    }
    try {
        const auto rostliny = TabulkaRostlin::Nacti(QString::fromLocal8Bit(argv[1]));
        QFile f(QString::fromLocal8Bit(argv[2]));
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) throw ExHortana(QStringLiteral("Seznam modelů nelze otevřít."));
        // The slash matters: file names are appended to this string directly.
        const QString slozka = QDir(QString::fromLocal8Bit(argv[3])).absolutePath() + QLatin1Char('/');
        QDir().mkpath(slozka);
        // The folder is written anew on every build: a definition of an earlier build is no
        // user's work, so it is replaced without the tilde backup the writer keeps otherwise.
        for (const QString &zaloha : QDir(slozka).entryList({QStringLiteral("*.~dat")}, QDir::Files))
            QFile::remove(slozka + zaloha);
        QTextStream in(&f);
        int cisloRadku = 0;
        while (!in.atEnd()) {
            const QString radek = in.readLine().trimmed();
            // Counted before blank lines and # comments are skipped, so messages give the line's
            // real position in the list.
            ++cisloRadku;
            if (radek.isEmpty() || radek.startsWith(QLatin1Char('#'))) continue;
            const QStringList pole = radek.split(QLatin1Char(';'));
            const QString nazev = pole[0].trimmed();
            const tDrevina *drevina = nullptr;
            // No break on a match: of several records with the same name, the last is taken.
            for (const auto &r : rostliny)
                if (DrevinyDat::DejLatinskyNazev(r.Zaznam) == nazev) drevina = &r.Zaznam;
            if (!drevina) throw ExHortana(QStringLiteral("Řádek %1: rostlina %2 není v tabulce.").arg(cisloRadku).arg(nazev));
            // Made anew for each line, so no parameter carries over from the plant before.
            tModelStromuDefinice d;
            for (int i = 1; i < pole.size(); ++i) {
                const QStringList kv = pole[i].trimmed().split(QLatin1Char('='));
                // Exactly one equals sign is needed: a=1=2 splits into three and is refused, as is
                // the empty field after a closing semicolon.
                bool ok = kv.size() == 2;
                // The number takes a decimal point whatever the system locale: 1.5 passes, 1,5 is
                // refused.
                const double hodnota = ok ? kv[1].trimmed().toDouble(&ok) : 0;
                if (!ok || !d.NastavParametr(kv[0].trimmed(), hodnota))
                    throw ExHortana(QStringLiteral("Řádek %1: chybný parametr %2.").arg(cisloRadku).arg(pole[i].trimmed()));
            }
            const QString cil = slozka + tModelStromuDefinice::NazevSouboruSModelem(*drevina);
            QFile::remove(cil);
            d.UlozDoSouboru(cil);
        }
    } catch (const ExHortana &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
