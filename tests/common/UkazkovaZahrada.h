#pragma once
// The built sample garden read as the program opens it, over a copy of the sample databank:
// for the tests and benchmarks that print or export its layouts. The caller registers the
// element kinds the garden holds.
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "CestyBuildu.h"
#include "core/Stream.h"
#include "plantdb/DrevinyGlobalne.h"
#include "plantdb/DrevinyProjektu.h"
#include "printing/RozvrzeniTisku.h"
#include "project/Projekt.h"
#include "project/SluzbyProjektu.h"

namespace {

const QString kData = QStringLiteral(HORTANA_BINARY_DIR "/sample-data/");

// The built sample garden read as the program opens it, over a copy of the sample databank.
class tUkazkovaZahrada {
public:
    tUkazkovaZahrada() {
        for (const char *n : {"Dreviny.dat", "Dreviny-CS.dat", "Dreviny-SK.dat", "Poznamky.dat"})
            QFile::copy(kData + QLatin1String(n), fDatabanka.filePath(QLatin1String(n)));
        const QString slozka = fDatabanka.path() + QLatin1Char('/');
        DrevinyGlobalne::Otevri(slozka, slozka);
        fDreviny = std::make_unique<tDrevinyProjektu>(DrevinyGlobalne::Databanka());
        fPredchozi = SluzbyProjektu::NastavDreviny(fDreviny.get());
        QFile f(kData + QStringLiteral("Ukazka.prj"));
        if (!f.open(QIODevice::ReadOnly)) return;
        TMemoryStream s(f.readAll());
        Projekt = std::make_unique<tProjekt>();
        Projekt->NazevSouboru = f.fileName();
        Projekt->ZadalNazevSouboru = true;
        Projekt->Get(s, false);
    }
    ~tUkazkovaZahrada() {
        if (Projekt) Projekt->Zavri();
        Projekt.reset();
        SluzbyProjektu::NastavDreviny(fPredchozi);
        DrevinyGlobalne::Zavri();
    }
    tRozvrzeniTisku *Rozvrzeni(const QString &nazev) const {
        for (int i = 0; Projekt && i < Projekt->Rozvrzeni.Count(); ++i)
            if (auto *rt = dynamic_cast<tRozvrzeniTisku *>(Projekt->Rozvrzeni[i]); rt && rt->Nazev == nazev) return rt;
        return nullptr;
    }

    std::unique_ptr<tProjekt> Projekt;

private:
    QTemporaryDir fDatabanka;
    std::unique_ptr<tDrevinyProjektu> fDreviny;
    IDrevinyProjektu *fPredchozi = nullptr;
};

}  // namespace
