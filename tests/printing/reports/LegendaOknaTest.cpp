// The plant list windows offscreen, and the project's command that saves the list as text.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QApplication>
#include <QTimer>

#include "PomocneSeznamu.h"
#include "common/ZaznamDialogu.h"
#include "core/Kodovani.h"
#include "printing/reports/ui/LegendaZobraz.h"

TEST(PlantListSettings, DefaultsAndEnabledControls) {
    tLegenda leg;
    TLegendaForm f;
    f.Nastav2(&leg, true);
    EXPECT_TRUE(f.eRostliny[0]->isChecked());
    EXPECT_EQ(f.eRostliny[0]->text(), QStringLiteral("Všechny rostliny v projektu"));
    EXPECT_TRUE(f.eNazvoslovi[2]->isChecked());
    EXPECT_EQ(f.eNazvoslovi[2]->text(), QStringLiteral("Vědecké i národní názvy rostlin"));
    for (QCheckBox *c : {f.eFotoVlastni, f.eFotoHtw, f.eFotoJehlicnany}) EXPECT_TRUE(c->isChecked());
    for (QCheckBox *c : f.eTyp) EXPECT_TRUE(c->isChecked());
    EXPECT_TRUE(f.eLimitPocetRadku->isChecked());
    EXPECT_EQ(f.eLimitPocetRadku->text(), QStringLiteral("maximální počet řádků:"));
    EXPECT_EQ(f.eMaxPocetRadku->value(), 1);
    EXPECT_EQ(f.eFotkyVyskaMm->text(), QStringLiteral("20"));

    // Photos not printed: every photo control is off.
    EXPECT_FALSE(f.eFotkyTisknout->isChecked());
    for (QWidget *w : std::initializer_list<QWidget *>{f.eFotoVlastni, f.eTyp[4], f.eLimitVsechny, f.eFotkyVyskaMm, f.eMaxPocetRadku})
        EXPECT_FALSE(w->isEnabled());
    f.eFotkyTisknout->setChecked(true);
    for (QWidget *w : std::initializer_list<QWidget *>{f.eFotoVlastni, f.eTyp[4], f.eLimitVsechny, f.eFotkyVyskaMm, f.eMaxPocetRadku})
        EXPECT_TRUE(w->isEnabled());
    EXPECT_FALSE(f.eMaxPocetFotek->isEnabled());
    f.eLimitPocetFotek->setChecked(true);
    EXPECT_TRUE(f.eMaxPocetFotek->isEnabled());
    EXPECT_FALSE(f.eMaxPocetRadku->isEnabled());
    EXPECT_TRUE(f.eNazevProjektuBezCesty->isEnabled());
    f.eNazev->setChecked(false);
    EXPECT_FALSE(f.eNazevProjektuBezCesty->isEnabled());
}

TEST(PlantListSettings, PhotoHeightIsCheckedAndLimited) {
    struct tPripad {
        const char *text;
        bool chyba;
        double vyska;
    };
    const tPripad pripady[] = {{"abc", true, 20}, {"35.5", false, 35.5}, {"500", false, 150}, {"1", false, 2}, {"10*3", false, 30}};
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.text);
        tZaznamDialogu dialogy;
        tLegenda leg;
        TLegendaForm f;
        f.Nastav2(&leg, false);
        f.eNazvoslovi[0]->setChecked(true);
        f.eFotkyVyskaMm->setText(QString::fromLatin1(p.text));
        f.findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
        EXPECT_DOUBLE_EQ(leg.FotoVyskaMm, p.vyska);
        if (p.chyba) {
            EXPECT_EQ(dialogy.Texty(), QStringList{QStringLiteral("Hodnota (desetinné číslo) je chybně zadána.")});
            EXPECT_EQ(f.result(), 0);
            EXPECT_EQ(leg.Nazvoslovi, nlOboji);   // nothing written back
        } else {
            EXPECT_TRUE(dialogy.Texty().isEmpty());
            EXPECT_EQ(f.result(), int(QDialog::Accepted));
            EXPECT_EQ(leg.Nazvoslovi, nlVedecke);
        }
    }
}

TEST(PlantListWindow, RowsOutputsAndPhotoSwitch) {
    tProjektSeznamu p;
    p.Cislo(0, 1);
    p.Cislo(1, 2);
    p.Strom(0, true);
    p.Strom(1, false);
    p.Leg().Sestav(&p.projekt);
    TLegendaZobrazForm f;
    p.Leg().Nazvoslovi = nlVedecke;
    f.Nastav(&p.projekt, &p.Leg(), true);
    ASSERT_EQ(f.Grid->rowCount(), 2);
    const int h = QFontMetrics(f.Grid->font()).boundingRect(QStringLiteral("X")).height();
    const int jeden = f.Grid->rowHeight(0);
    EXPECT_EQ(jeden, h + 2 * (h / 7));
    EXPECT_EQ(f.TextBunky(0, 1), QStringLiteral("Tilia cordata"));
    EXPECT_EQ(f.TextBunky(0, 3), QString());   // 0 existing: empty
    // Both names: the national name under the scientific one, the row higher by a text line.
    p.Leg().Nazvoslovi = nlOboji;
    f.PremerGrid();
    EXPECT_EQ(f.Grid->rowHeight(0), jeden + h);
    EXPECT_EQ(f.Grid->horizontalHeader()->height(), jeden + h);
    EXPECT_EQ(f.TextBunky(1, 1), QStringLiteral("Picea abies\nsmrk ztepilý"));
    for (QAction *a : {f.aTisk, f.aUlozit, f.aExcel, f.aKopirovat, f.aZarezeDavi}) EXPECT_TRUE(a->isEnabled());

    // A click in column 5 toggles the plant's photos, also while photos are not printed.
    EXPECT_FALSE(p.Leg().TisknoutFotky);
    f.KlikNaBunku(1, 5);
    EXPECT_EQ(p.Leg().FotoPotlacitTaxony.IndexOf(1), 0);
    f.KlikNaBunku(1, 4);
    EXPECT_EQ(p.Leg().FotoPotlacitTaxony.Count(), 1);
    f.KlikNaBunku(1, 5);
    EXPECT_EQ(p.Leg().FotoPotlacitTaxony.Count(), 0);

    // An empty list: only the header and the settings.
    p.projekt.VsechnyPrvky.FreeObjectsAndClear();
    p.Leg().Sestav(&p.projekt);
    f.PremerGrid();
    EXPECT_EQ(f.Grid->rowCount(), 0);
    for (QAction *a : {f.aTisk, f.aUlozit, f.aExcel, f.aKopirovat, f.aZarezeDavi}) EXPECT_FALSE(a->isEnabled());
    EXPECT_TRUE(f.aVlastnosti->isEnabled());
}

TEST(PlantListWindow, PlantListFileForTheOutsideProgram) {
    tProjektSeznamu p;
    p.Cislo(2, 1);
    p.Strom(2, true);
    p.Leg().Popisy = false;
    p.Leg().Sestav(&p.projekt);
    QTemporaryDir dir;
    TLegendaZobrazForm f;
    f.Nastav(&p.projekt, &p.Leg(), true);
    EXPECT_TRUE(f.DodPath.endsWith(QStringLiteral("/ProjektHT.csv")));
    f.DodPath = dir.filePath(QStringLiteral("ProjektHT.csv"));
    {
        tZaznamDialogu dialogy;
        f.UlozZarezeDavi();
        ASSERT_EQ(dialogy.Texty().size(), 1);
        EXPECT_TRUE(dialogy.Texty()[0].startsWith(QStringLiteral("Soubor byl uložen do \"") + f.DodPath));
        QFile soubor(f.DodPath);
        ASSERT_TRUE(soubor.open(QIODevice::ReadOnly));
        const QString text = QStringLiteral("Vědecký název rostliny\r\n\r\nCornus alba\r\n\r\n");
        EXPECT_EQ(soubor.readAll(), QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2));
    }
    // A folder of that name cannot be written: the message, and nothing else.
    f.DodPath = dir.filePath(QStringLiteral("slozka"));
    QDir().mkpath(f.DodPath);
    tZaznamDialogu dialogy;
    f.UlozZarezeDavi();
    ASSERT_EQ(dialogy.Texty().size(), 1);
    EXPECT_TRUE(dialogy.Texty()[0].startsWith(QStringLiteral("Soubor se sezamem rostlin \"") + f.DodPath + QStringLiteral("\" se nepodařilo uložit (")));
    EXPECT_TRUE(QFileInfo(f.DodPath).isDir());
}

TEST(PlantListCommands, SavesTheListAsWindows1250Text) {
    tProjektSeznamu p;
    p.Cislo(4, 1);
    p.Strom(4, false);
    p.Leg().Popisy = false;
    QTemporaryDir dir;
    p.projekt.NazevSouboru = dir.filePath(QStringLiteral("zahrada.prj"));
    p.projekt.ZadalNazevSouboru = true;
    QString navrh, slozkaNavrhu;
    QString volba;
    int filtr = 1;
    const auto predtim = LegendaProjektu::NastavDialogUlozeni([&](const QString &n, const QString &s, QString &soubor, int &f) {
        navrh = n;
        slozkaNavrhu = s;
        soubor = volba;
        f = filtr;
        return !volba.isEmpty();
    });
    tZaznamDialogu dialogy;
    volba = dir.filePath(QStringLiteral("seznam.txt"));
    LegendaProjektu::UlozLegendu_Txt(&p.projekt);
    EXPECT_EQ(navrh, QStringLiteral("zahrada"));
    EXPECT_EQ(slozkaNavrhu, dir.path());
    const QByteArray ocekavano = Kodovani::Na1250(QStringLiteral("Číslo\tVědecký název rostliny\tNárodní název rostliny\tNové\tStávající\tCelkem\r\n"
                                                                 "1\tSalvia nemorosa\tšalvěj hajní\t0\t1\t1\r\n"));
    EXPECT_EQ(CtiSoubor(volba), ocekavano);
    EXPECT_TRUE(dialogy.Texty().isEmpty());

    // The same name again: the old file becomes the backup, no question.
    filtr = 2;
    LegendaProjektu::UlozLegendu_Txt(&p.projekt);
    EXPECT_EQ(CtiSoubor(dir.filePath(QStringLiteral("seznam.bak"))), ocekavano);
    EXPECT_TRUE(CtiSoubor(volba).startsWith(Kodovani::Na1250(QStringLiteral("Číslo Vědecký"))));
    EXPECT_TRUE(dialogy.Texty().isEmpty());

    // A name without extension whose ".txt" exists asks; No leaves the file.
    const QByteArray pred = CtiSoubor(volba);
    volba = dir.filePath(QStringLiteral("seznam"));
    dialogy.odpovedi = {0};
    filtr = 1;
    LegendaProjektu::UlozLegendu_Txt(&p.projekt);
    EXPECT_EQ(dialogy.Texty(), QStringList{QStringLiteral("Soubor %1 již existuje. Chcete jej přepsat?").arg(dir.filePath(QStringLiteral("seznam.txt")))});
    EXPECT_EQ(CtiSoubor(dir.filePath(QStringLiteral("seznam.txt"))), pred);
    // Cancel in the dialog ends the command.
    volba.clear();
    LegendaProjektu::UlozLegendu_Txt(&p.projekt);
    EXPECT_EQ(dialogy.Texty().size(), 1);
    LegendaProjektu::NastavDialogUlozeni(predtim);
}

TEST(PlantListCommands, ShowingTheListBuildsItFirst) {
    tProjektSeznamu p;
    p.Cislo(1, 4);
    p.Strom(1, true);
    EXPECT_TRUE(p.Leg().Radky.empty());
    int radkuVOkne = -1;
    QString titulek;
    QTimer::singleShot(0, [&] {
        auto *f = dynamic_cast<TLegendaZobrazForm *>(QApplication::activeModalWidget());
        if (!f) return;
        radkuVOkne = f->Grid->rowCount();
        titulek = f->windowTitle();
        f->aZavrit->trigger();
    });
    LegendaProjektu::ZobrazLegendu(&p.projekt);
    ASSERT_EQ(p.Leg().Radky.size(), 1u);
    EXPECT_EQ(p.Leg().Radky[0]->Cislo, 4);
    EXPECT_EQ(radkuVOkne, 1);
    EXPECT_EQ(titulek, QStringLiteral("Seznam rostlin použitých v projektu"));
}
