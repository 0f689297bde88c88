// Writes the sample plant databank from the readable table: UkazkovaData <table> <folder>.
#include <QCoreApplication>
#include <QDir>
#include <cstdio>

#include "core/Chyby.h"
#include "plantdb/TabulkaRostlin.h"

// Returns 2 for a wrong argument count, 1 with the message on stderr when an ExHortana is thrown,
// otherwise 0.
int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <table.csv> <output folder>\n", argv[0]);
        return 2;
    }
    try {
        const QString slozka = QDir(QString::fromLocal8Bit(argv[2])).absolutePath() + QLatin1Char('/');
        QDir().mkpath(slozka);
        // The table is read completely before writing starts, so a failed read leaves only the
        // created folder.
        TabulkaRostlin::ZapisUkazkovaData(TabulkaRostlin::Nacti(QString::fromLocal8Bit(argv[1])), slozka);
    } catch (const ExHortana &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
