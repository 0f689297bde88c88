// The sample garden's layout "Výkres zahrady" exported to PDF as the program exports it: its
// plant list, title block, the free texts and the scale bar of its plan area stand on the page
// as tall as their sizes and the area's scale give, word by word as pdftotext reads them. (The
// layout holds a 3D view, drawn through OpenGL.)
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <memory>

#include "CestyBuildu.h"
#include "common/Registrovano.h"
#include "common/KontrolaPdf.h"
#include "common/ZaznamDialogu.h"
#include "core/Stream.h"
#include "plantdb/DrevinyGlobalne.h"
#include "plantdb/DrevinyProjektu.h"
#include "printing/ExportPdf.h"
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

TEST(VelikostTextuPdf, SampleLayoutTextsStandAtTheirSizes) {
    const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby, tKrokRegistrace::Tisk, tKrokRegistrace::Teren,
                        tKrokRegistrace::Projekt, tKrokRegistrace::PodkladyShp, tKrokRegistrace::Geodezie,
                        tKrokRegistrace::PodkladyDxf, tKrokRegistrace::PodkladyWms, tKrokRegistrace::OknaPlanu, tKrokRegistrace::Shell,
                        tKrokRegistrace::RostlinyProjektu, tKrokRegistrace::Sestavy>
        registrace;
    tZaznamDialogu dialogy;
    std::unique_ptr<tUkazkovaZahrada> otevrena;
    try {
        otevrena = std::make_unique<tUkazkovaZahrada>();
    } catch (...) {
        QStringList zpravy;
        for (const auto &z : dialogy.zaznamy) zpravy << z.text;
        FAIL() << "the sample garden did not open: " << zpravy.join(u'\n').toStdString();
    }
    tUkazkovaZahrada &zahrada = *otevrena;
    ASSERT_TRUE(zahrada.Projekt) << "no sample garden in " << kData.toStdString();
    tRozvrzeniTisku *rt = zahrada.Rozvrzeni(QStringLiteral("Výkres zahrady"));
    ASSERT_TRUE(rt) << "the sample garden has no layout \"Výkres zahrady\"";

    // The export's own resolution: the one at which the letters came out six times too small.
    tNastaveniExportuPdf n;
    n.OkrajLevyMm = n.OkrajHorniMm = n.OkrajPravyMm = n.OkrajDolniMm = Currency();
    QByteArray data;
    try {
        data = ExportPdf::VytvorPdf(zahrada.Projekt.get(), {rt}, n);
    } catch (...) {
        QStringList zpravy;
        for (const auto &z : dialogy.zaznamy) zpravy << z.text;
        FAIL() << "the export failed: " << zpravy.join(u'\n').toStdString();
    }
    QTemporaryDir slozka;
    ASSERT_TRUE(slozka.isValid());
    const QString pdf = slozka.filePath(QStringLiteral("vykres.pdf"));
    {
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }

    const std::vector<KontrolaPdf::tSlovo> slova = KontrolaPdf::SlovaStranky(pdf);
    ASSERT_FALSE(slova.empty()) << "pdftotext -bbox reads no words";
    const auto ocekavane = KontrolaPdf::OcekavaneTexty(zahrada.Projekt.get(), *rt);
    // Every kind of text the sheet holds is measured, not only those that happen to be found.
    QSet<QString> druhy;
    for (const auto &o : ocekavane) druhy.insert(o.Co.section(QLatin1Char('"'), 0, 0).trimmed());
    for (const char *druh : {"plant list heading", "plant list row", "title block field", "free text",
                             "scale bar number", "scale bar unit"})
        EXPECT_TRUE(druhy.contains(QString::fromLatin1(druh))) << "the layout shows no " << druh;
    QStringList protokol;
    const QStringList chyby = KontrolaPdf::Zkontroluj(slova, ocekavane, &protokol);
    EXPECT_TRUE(chyby.isEmpty()) << chyby.join(u'\n').toStdString();
    std::printf("%s\n", qPrintable(protokol.join(u'\n')));
}
