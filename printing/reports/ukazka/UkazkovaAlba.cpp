// Writes the sample photo album files into the sample data folder with the albums' own writers:
// the conifer atlas's folder list from a readable table, its (empty) photo list, and the empty
// own album and program photo set, so that a first start finds every album file in order.
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <cstdio>

#include "core/Chyby.h"
#include "core/Stream.h"
#include "core/UNISoubory.h"
#include "printing/reports/PripojeneFotky.h"

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s Adresare.csv output-folder/\n", argv[0]);
        return 2;
    }
    const QString slozka = QString::fromLocal8Bit(argv[2]);
    try {
        QFile tabulka(QString::fromLocal8Bit(argv[1]));
        if (!tabulka.open(QIODevice::ReadOnly | QIODevice::Text)) throw ExHortana(QStringLiteral("Tabulku nelze otevřít."));
        tFotkyJehlicnany atlas(QStringLiteral("atlas"), QString(), QStringLiteral("Fotky1"));
        QTextStream in(&tabulka);
        while (!in.atEnd()) {
            const QString radek = in.readLine().trimmed();
            if (radek.isEmpty() || radek.startsWith(u'#')) continue;
            const QStringList p = radek.split(u';');
            if (p.size() != 3) throw ExHortana(QStringLiteral("Chybný řádek: %1").arg(radek));
            atlas.Adresare.Add(uint8_t(p[0].toInt()), uint8_t(p[1].toInt()), p[2]);
        }
        atlas.Save(slozka);
        // The photo list: its header with no photos ("FO2", version, count, zero).
        UNI::NahradSouborBezpecne(slozka + QStringLiteral("Fotky1B.DAT"), [](TStream &s) {
            s.WriteBuffer("FO2\x1A", 4);
            WriteValues<uint16_t, uint16_t, uint16_t>(s, 6270, 0, 0);
        }, false);
        for (const char *jmeno : {"Fotky2", "FotkyHtw"}) {
            tFotkyVlastni album(QStringLiteral("album"), QString(), QString::fromLatin1(jmeno));
            album.Save(slozka);
        }
    } catch (const ExHortana &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
