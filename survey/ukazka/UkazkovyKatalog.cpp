// Writes the sample sprinkler catalogue "Zavlahy1.dat" into the sample data folder with the
// catalogue's own writer, from a readable table.
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <cstdio>

#include "core/Chyby.h"
#include "survey/ZavlahyDb.h"

// Turns a semicolon-separated table into a binary catalogue: each line is checked, converted into
// one record and added to the database, which is saved only after the last line has been accepted.
// An ExHortana thrown on the way ends the run with its message on stderr and code 1, before
// anything is saved if a line was at fault; a wrong argument count gives code 2.
int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s Postrikovace.csv output-folder/\n", argv[0]);
        return 2;
    }
    try {
        QFile tabulka(QString::fromLocal8Bit(argv[1]));
        if (!tabulka.open(QIODevice::ReadOnly | QIODevice::Text)) throw ExHortana(QStringLiteral("Tabulku nelze otevřít."));
        tZavlahyDbPostrikovace db;
        QTextStream in(&tabulka);
        while (!in.atEnd()) {
            const QString radek = in.readLine().trimmed();
            if (radek.isEmpty() || radek.startsWith(u'#')) continue;
            const QStringList p = radek.split(u';');
            // There is no quoting, so a semicolon inside a text gives 20 fields and stops the run.
            if (p.size() != 19) throw ExHortana(QStringLiteral("Chybný řádek: %1").arg(radek));
            std::vector<double> c;
            for (int i = 4; i < 19; ++i) {
                bool ok = false;
                // Numbers need a decimal point whatever the locale. Column i lands in c[i - 4], so
                // column 18 becomes c[14], the price.
                c.push_back(p[i].toDouble(&ok));
                if (!ok) throw ExHortana(QStringLiteral("Chybné číslo: %1").arg(radek));
            }
            auto z = std::make_unique<tZavlahyDbPostrikovac>();
            z->fTyp = uint8_t(p[0].toInt());
            z->fVyrobce = p[1];
            z->fModel = p[2];
            z->fPopis = p[3];
            z->fPrumerPotrubi = c[0];
            z->fZavit = uint8_t(c[1]);
            z->fTlakOd = c[2];
            z->fTlakDo = c[3];
            z->fPrutokOd = c[4];
            z->fPrutokDo = c[5];
            z->fVysuvOd = c[6];
            z->fVysuvDo = c[7];
            z->fPolomerOd = c[8];
            z->fPolomerDo = c[9];
            z->SetUhelOd(c[10]);
            z->SetUhelDo(c[11]);
            z->fSirka = c[12];
            z->fDelka = c[13];
            z->fCena = c[14];
            db.Add(std::move(z));
        }
        // The name is appended as is, so the folder argument must end with a separator.
        db.Uloz(QString::fromLocal8Bit(argv[2]) + tZavlahyDbPostrikovace::NazevSouboru());
    } catch (const ExHortana &e) {
        std::fprintf(stderr, "%s\n", e.Zprava().toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
