// Writes the sample wall-object archive "Onz1.dat" into the sample data folder with the
// archive's own writer, from a readable table.
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <cstdio>

#include "core/Chyby.h"
#include "elements/structures/ObjektyNaZdi.h"

// Parses the semicolon-separated table row by row into wall objects held in memory, then writes
// them out in one call at the end. A malformed row throws ExHortana before that call, so a bad
// table produces no archive output. The exit code is 2 for a wrong argument count, 1 for a caught
// ExHortana and 0 otherwise.
int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s ObjektyNaZdi.csv output-folder/\n", argv[0]);
        return 2;
    }
    try {
        QFile tabulka(QString::fromLocal8Bit(argv[1]));
        if (!tabulka.open(QIODevice::ReadOnly | QIODevice::Text)) throw ExHortana(QStringLiteral("Tabulku nelze otevřít."));
        tObjektyNaZdiArchiv archiv;
        QTextStream in(&tabulka);
        while (!in.atEnd()) {
            const QString radek = in.readLine().trimmed();
            if (radek.isEmpty() || radek.startsWith(u'#')) continue;
            // Empty fields are kept by the split, so a row needs exactly 17 semicolons; a blank
            // numeric field then fails the conversion below.
            const QStringList p = radek.split(u';');
            if (p.size() != 18) throw ExHortana(QStringLiteral("Chybný řádek: %1").arg(radek));
            std::vector<double> c;
            for (int i = 1; i < 18; ++i) {
                bool ok = false;
                c.push_back(p[i].toDouble(&ok));
                if (!ok) throw ExHortana(QStringLiteral("Chybné číslo: %1").arg(radek));
            }
            tObjektyNaZdiArchiv::tPolozka pol;
            // Numbered from 1 in table order; skipped blank and # lines use up no number.
            pol.Poradi = int32_t(archiv.Polozky.size()) + 1;
            tObjektNaZdi &o = pol.Objekt;
            o.Nazev = p[0];
            o.Sirka = c[0];
            o.Vyska = c[1];
            o.RamSirkaVlevo = c[2];
            o.RamSirkaVpravo = c[3];
            o.RamSirkaNahore = c[4];
            o.RamSirkaDole = c[5];
            o.RamTloustka = c[6];
            o.VnitrekHloubka = c[7];
            o.PrickyTloustkaVlevo = c[8];
            o.PrickyTloustkaVpravo = c[9];
            o.PrickyTloustkaNahore = c[10];
            o.PrickyTloustkaDole = c[11];
            o.PrickyPocetSvislych = int32_t(c[12]);
            o.PrickyPocetVodorovnych = int32_t(c[13]);
            o.VyplnMaterial.SetBarva(uint8_t(c[14]), 0, 0);
            for (tMaterial *m : {&o.RamMaterialVlevo, &o.RamMaterialVpravo, &o.RamMaterialNahore, &o.RamMaterialDole})
                m->SetBarva(uint8_t(c[15]), 0, 0);
            o.PudorysZpusobOteviraniDveri = uint8_t(c[16]);
            // Doors stand on the ground; everything else sits at the usual sill height.
            o.LevyDolniY = o.PudorysZpusobOteviraniDveri != zodZadne || o.Vyska >= 2.0 ? 0 : 0.8;
            archiv.Polozky.push_back(std::move(pol));
        }
        // The folder and file name are simply joined, so the argument must end with a separator.
        archiv.ZapisDoSouboru(QString::fromLocal8Bit(argv[2]) + QStringLiteral("Onz1.dat"));
    } catch (const ExHortana &e) {
        std::fprintf(stderr, "%s\n", e.Zprava().toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
