// The plant list windows offscreen, and the project's command that saves the list as text.
#include <gtest/gtest.h>

#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <QAbstractButton>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QPushButton>
#include <QToolBar>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QApplication>
#include <QTimer>
#include <QToolButton>

#include "common/KontrolaOken.h"
#include "PomocneSeznamu.h"
#include "canvas/obrazky/JpgZapis.h"
#include "common/ZaznamDialogu.h"
#include "core/NavrhSouboru.h"
#include "core/Slozky.h"
#include "core/Stream.h"
#include "plantdb/ui/FotografieRostliny.h"
#include "printing/reports/Legenda.h"
#include "printing/reports/PripojeneFotky.h"
#include "printing/reports/SeznamRostlinRep.h"
#include "printing/reports/UniExcelExport.h"
#include "printing/reports/ui/LegendaZobraz.h"
#include "common/Cekani.h"
#include "common/ZaPripadu.h"

TEST(PlantListSettings, DefaultsAndEnabledControls) {
    tLegenda leg;
    TLegendaForm f;
    f.Nastav2(&leg, true);
    EXPECT_TRUE(f.eRostliny[0]->isChecked());
    EXPECT_EQ(KontrolaOken::BezMnemoniky(f.eRostliny[0]->text()), QStringLiteral("Všechny rostliny v projektu"));
    EXPECT_TRUE(f.eNazvoslovi[2]->isChecked());
    EXPECT_EQ(KontrolaOken::BezMnemoniky(f.eNazvoslovi[2]->text()), QStringLiteral("Vědecké i národní názvy rostlin"));
    for (QCheckBox *c : {f.eFotoVlastni, f.eFotoHtw, f.eFotoJehlicnany}) EXPECT_TRUE(c->isChecked());
    for (QCheckBox *c : f.eTyp) EXPECT_TRUE(c->isChecked());
    EXPECT_TRUE(f.eLimitPocetRadku->isChecked());
    EXPECT_EQ(KontrolaOken::BezMnemoniky(f.eLimitPocetRadku->text()), QStringLiteral("maximální počet řádků:"));
    EXPECT_EQ(f.eMaxPocetRadku->value(), 1);
    EXPECT_EQ(f.eFotkyVyskaMm->text(), QStringLiteral("20"));

    // Photos not printed: every photo control is off, the height's caption with its field.
    EXPECT_FALSE(f.eFotkyTisknout->isChecked());
    QLabel *popisVysky = nullptr;
    for (QLabel *l : f.findChildren<QLabel *>())
        if (KontrolaOken::BezMnemoniky(l->text()) == QStringLiteral("Výška fotografií [mm]:")) popisVysky = l;
    ASSERT_TRUE(popisVysky) << "no caption of the photos' height";
    const std::initializer_list<QWidget *> fotky{f.eFotoVlastni, f.eTyp[4], f.eLimitVsechny, f.eFotkyVyskaMm, popisVysky, f.eMaxPocetRadku};
    for (QWidget *w : fotky) EXPECT_FALSE(w->isEnabled()) << w->metaObject()->className();
    f.show();
    const auto klikni = [](QAbstractButton *b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); };
    klikni(f.eFotkyTisknout);
    for (QWidget *w : fotky) EXPECT_TRUE(w->isEnabled()) << w->metaObject()->className();
    klikni(f.eFotkyTisknout);
    for (QWidget *w : fotky) EXPECT_FALSE(w->isEnabled()) << w->metaObject()->className();
    klikni(f.eFotkyTisknout);
    EXPECT_FALSE(f.eMaxPocetFotek->isEnabled());
    klikni(f.eLimitPocetFotek);
    EXPECT_TRUE(f.eMaxPocetFotek->isEnabled());
    EXPECT_FALSE(f.eMaxPocetRadku->isEnabled());
    EXPECT_TRUE(f.eNazevProjektuBezCesty->isEnabled());
    ASSERT_TRUE(f.eNazev->isChecked());
    klikni(f.eNazev);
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
        f.show();
        const auto klikni = [](QAbstractButton *b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); };
        klikni(f.eNazvoslovi[0]);
        klikni(f.eFotkyTisknout);  // the height is asked only when photos are printed
        ASSERT_TRUE(f.eFotkyVyskaMm->isEnabled());
        QTest::keyClick(f.eFotkyVyskaMm, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(f.eFotkyVyskaMm, QString::fromLatin1(p.text));
        QTest::mouseClick(f.findChild<QPushButton *>(QStringLiteral("btnOk")), Qt::LeftButton);
        EXPECT_DOUBLE_EQ(leg.FotoVyskaMm, p.vyska);
        if (p.chyba) {
            EXPECT_EQ(dialogy.Texty(), QStringList{QStringLiteral("Výška fotografií: hodnota „abc“ (desetinné číslo) je chybně zadána.")});
            EXPECT_EQ(f.result(), 0);
            EXPECT_EQ(leg.Nazvoslovi, nlOboji);   // nothing written back
        } else {
            EXPECT_TRUE(dialogy.Texty().isEmpty());
            EXPECT_EQ(f.result(), int(QDialog::Accepted));
            EXPECT_EQ(leg.Nazvoslovi, nlVedecke);
        }
    }
}

// A height typed as a fraction is kept whole by OK; the settings opened again and confirmed
// untouched store the very same bytes (the field shows the value short, yet gives back every
// digit while its text is as shown).
TEST(PlantListSettings, OkLeftAloneKeepsWhatWasStored) {
    const char *const vysky[] = {"100/7", "2/3*31", "35.5"};
    for (const char *vyska : vysky) {
        SCOPED_TRACE(vyska);
        tLegenda leg;
        const auto potvrd = [&leg](const QString &napsat) {
            TLegendaForm f;
            f.Nastav2(&leg, false);
            f.show();
            if (!napsat.isEmpty()) {
                if (!f.eFotkyTisknout->isChecked())
                    QTest::mouseClick(f.eFotkyTisknout, Qt::LeftButton, {}, QPoint(6, f.eFotkyTisknout->height() / 2));
                QTest::mouseClick(f.eFotkyVyskaMm, Qt::LeftButton);
                QTest::keyClick(f.eFotkyVyskaMm, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(f.eFotkyVyskaMm, napsat);
            }
            QTest::mouseClick(f.findChild<QPushButton *>(QStringLiteral("btnOk")), Qt::LeftButton);
            EXPECT_EQ(f.result(), int(QDialog::Accepted));
            return f.eFotkyVyskaMm->text();
        };
        potvrd(QString::fromLatin1(vyska));
        ASSERT_TRUE(leg.TisknoutFotky);
        const auto bajty = [&leg] {
            TMemoryStream m;
            leg.Put(m);
            return m.Data();
        };
        const QByteArray pred = bajty();
        const double ulozena = leg.FotoVyskaMm;
        const QString ukazana = potvrd(QString());
        EXPECT_EQ(leg.FotoVyskaMm, ulozena) << ukazana.toStdString();
        EXPECT_TRUE(bajty() == pred) << "OK left alone changed the stored settings";
        // Shown short, as the program writes numbers, not as many digits as a double has.
        EXPECT_LE(ukazana.size(), 16) << ukazana.toStdString();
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

// Each button of the list window shows its underlined letter, no two the same, and Alt with
// it presses the button: Alt+K puts the list on the clipboard.
TEST(PlantListWindow, EachButtonHasALetterThatPressesIt) {
    tProjektSeznamu p;
    p.Cislo(0, 1);
    p.Strom(0, true);
    p.Leg().Sestav(&p.projekt);
    TLegendaZobrazForm f;
    f.Nastav(&p.projekt, &p.Leg(), true);
    f.show();
    ASSERT_TRUE(Cekani::Aktivni(&f));
    QStringList pismena;
    for (QToolButton *b : f.findChildren<QToolButton *>()) {
        if (!b->isVisible() || !b->defaultAction()) continue;
        const QString k = QKeySequence::mnemonic(b->text()).toString();
        EXPECT_FALSE(k.isEmpty()) << qPrintable(b->text());
        EXPECT_FALSE(pismena.contains(k)) << qPrintable(b->text());
        pismena << k;
    }
    EXPECT_EQ(pismena.size(), 7);
    QGuiApplication::clipboard()->clear();
    // The letter presses the button as a click does, released a moment later.
    QTest::keyClick(&f, Qt::Key_K, Qt::AltModifier);
    EXPECT_TRUE(Cekani::Dockej([] { return QGuiApplication::clipboard()->text().contains(QStringLiteral("Tilia cordata")); }))
        << qPrintable(QGuiApplication::clipboard()->text());
}

namespace {

bool CekejNaPasFotek(const std::function<bool()> &podminka) { return Cekani::Dockej(podminka); }

// The user's own photo album with links made in the test, as the program's album.
struct tVlastniFotkySeznamu {
    tFotkyVlastni album{QStringLiteral("Vlastní fotografie"), QString(), QStringLiteral("FotkyTest")};
    tFotkyVlastni *predchozi = PripojeneFotky::FotkyVlastni;
    tVlastniFotkySeznamu() { PripojeneFotky::FotkyVlastni = &album; }
    ~tVlastniFotkySeznamu() { PripojeneFotky::FotkyVlastni = predchozi; }
    tFotka *Pridej(const QString &soubor, uint16_t cislo, uint8_t typ) {
        auto f = std::make_unique<tFotkaVlastni>(&album);
        f->NastavVlastnosti(soubor, QString(), typ);
        f->fRostlinaCislo = cislo;
        f->fRostlinaZadal = 0;
        tFotka *p = f.get();
        album.AddItem(std::move(f));
        return p;
    }
};

// A left click where the user would click: on whatever widget lies at the thumbnail's centre.
void KlikniNaNahled(QLabel *nahled) {
    QWidget *oblast = nahled->parentWidget();
    QWidget *cil = oblast->childAt(nahled->geometry().center());
    ASSERT_EQ(cil, nahled) << "the overlay must let clicks through to the thumbnail";
    const QPointF stred(nahled->width() / 2.0, nahled->height() / 2.0);
    for (QEvent::Type typ : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(typ, stred, nahled->mapToGlobal(stred), Qt::LeftButton,
                      typ == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(cil, &e);
    }
}

bool Oznacena(const TfrFotografieRostlinyFrame &fr, int i) {
    const QLabel *ov = fr.OverlayNahledu(i);
    return ov && !ov->pixmap().isNull();
}

} // namespace

// "Tisk" shows the hourglass while the report is made and takes it away before the preview
// opens: the user reads the preview under the normal pointer.
TEST(PlantListWindow, ThePrintPreviewOpensWithoutTheHourglass) {
    tProjektSeznamu p;
    p.Cislo(0, 1);
    p.Strom(0, true);
    p.Leg().Sestav(&p.projekt);
    TLegendaZobrazForm f;
    f.Nastav(&p.projekt, &p.Leg(), true);
    f.show();
    ASSERT_TRUE(Cekani::Ukazano(&f));
    tZaznamDialogu dialogy;
    int hodinyVNahledu = -1, stran = 0;
    auto puvodni = FastreportUtil::NastavProhlizec([&](tSestava &s, bool, double) {
        hodinyVNahledu = dialogy.hodiny;
        stran = s.PocetStran();
    });
    QAbstractButton *tisk = nullptr;
    for (auto *b : f.findChildren<QToolButton *>())
        if (b->defaultAction() == f.aTisk && b->isVisible()) tisk = b;
    ASSERT_NE(tisk, nullptr);
    QTest::mouseClick(tisk, Qt::LeftButton);
    FastreportUtil::NastavProhlizec(std::move(puvodni));
    EXPECT_GT(stran, 0);
    EXPECT_EQ(hodinyVNahledu, 0);
    EXPECT_EQ(dialogy.hodiny, 0);
}

TEST(PlantListWindow, PhotoStripSwitchesSinglePhotosOffThePrint) {
    tProjektSeznamu p;
    p.Cislo(0, 1);
    p.Cislo(1, 2);
    p.Strom(0, true);
    p.Strom(1, true);
    // Flowers are not printed: the strip leaves them out as well.
    p.Leg().FotoTyp[5] = false;
    p.Leg().Sestav(&p.projekt);
    ASSERT_EQ(p.Leg().Radky.size(), 2u);
    const int lipa = p.Leg().Radky[0]->Rost == 0 ? 0 : 1, smrk = 1 - lipa;

    // Photos of the lime (databank number 1): a habitus, a missing file, a flower, a twig.
    QTemporaryDir dir;
    QImage obrazek(64, 48, QImage::Format_RGB32);
    obrazek.fill(QColor(40, 120, 60));
    for (const char *nazev : {"habitus.jpg", "kvet.jpg", "vetvicka.jpg"}) {
        QFile f(dir.filePath(QString::fromLatin1(nazev)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(JpgZapis::Koduj(obrazek, 80));
    }
    tVlastniFotkySeznamu alba;
    tFotka *habitus = alba.Pridej(dir.filePath(QStringLiteral("habitus.jpg")), 1, 1);
    alba.Pridej(dir.filePath(QStringLiteral("chybi.jpg")), 1, 1);
    alba.Pridej(dir.filePath(QStringLiteral("kvet.jpg")), 1, 5);
    tFotka *vetvicka = alba.Pridej(dir.filePath(QStringLiteral("vetvicka.jpg")), 1, 2);

    TLegendaZobrazForm f;
    f.Nastav(&p.projekt, &p.Leg(), true);
    f.resize(700, 500);
    f.show();
    TfrFotografieRostlinyFrame &fr = *f.frFotky;
    f.Grid->setCurrentCell(lipa, 1);
    ASSERT_TRUE(CekejNaPasFotek([&] { return fr.FotkyNactenyPro() == 0; }));
    ASSERT_EQ(fr.PocetNahledu(), 2);
    EXPECT_EQ(fr.FotkaNahledu(0), habitus);
    EXPECT_EQ(fr.FotkaNahledu(1), vetvicka);
    EXPECT_FALSE(Oznacena(fr, 0));
    EXPECT_FALSE(Oznacena(fr, 1));

    // A click leaves the twig out of the print and marks it; the habitus stays printed.
    KlikniNaNahled(fr.Nahled(1));
    EXPECT_GE(p.Leg().FotoPotlacitFotky.IndexOf(0, vetvicka->GetSoubor()), 0);
    EXPECT_EQ(p.Leg().FotoPotlacitFotky.Count(), 1);
    EXPECT_TRUE(Oznacena(fr, 1));
    EXPECT_FALSE(Oznacena(fr, 0));

    // The spruce has no photos: the strip empties and no reader runs.
    f.Grid->setCurrentCell(smrk, 1);
    ASSERT_TRUE(CekejNaPasFotek([&] { return f.FotoRostlina() == 1; }));
    EXPECT_EQ(fr.PocetNahledu(), 0);
    EXPECT_EQ(fr.Reader(), nullptr);

    // Back on the lime the blocked photo comes back marked, and a second click prints it again.
    f.Grid->setCurrentCell(lipa, 1);
    ASSERT_TRUE(CekejNaPasFotek([&] { return fr.FotkyNactenyPro() == 0; }));
    ASSERT_EQ(fr.PocetNahledu(), 2);
    EXPECT_FALSE(Oznacena(fr, 0));
    EXPECT_TRUE(Oznacena(fr, 1));
    KlikniNaNahled(fr.Nahled(1));
    EXPECT_EQ(p.Leg().FotoPotlacitFotky.Count(), 0);
    EXPECT_FALSE(Oznacena(fr, 1));

    // Without the photo panel the strip is asked for nothing: "Fotografie" clicked off and on,
    // on its box (the check box spans the window's width, its caption only the left part).
    ASSERT_TRUE(f.eFoto->isVisible());
    ASSERT_TRUE(f.eFoto->isChecked());
    QStyleOptionButton volba;
    volba.initFrom(f.eFoto);
    volba.text = f.eFoto->text();
    const QPoint naPolicko =
        f.eFoto->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &volba, f.eFoto).center();
    ASSERT_TRUE(f.eFoto->rect().contains(naPolicko));
    QTest::mouseClick(f.eFoto, Qt::LeftButton, {}, naPolicko);
    EXPECT_FALSE(f.eFoto->isChecked());
    EXPECT_FALSE(f.pFoto->isVisible());
    ASSERT_TRUE(CekejNaPasFotek([&] { return f.FotoRostlina() == -1; }));
    EXPECT_EQ(fr.PocetNahledu(), 0);
    QTest::mouseClick(f.eFoto, Qt::LeftButton, {}, naPolicko);
    EXPECT_TRUE(f.eFoto->isChecked());
    ASSERT_TRUE(CekejNaPasFotek([&] { return fr.FotkyNactenyPro() == 0; }));
    EXPECT_EQ(fr.PocetNahledu(), 2);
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
    EXPECT_TRUE(dialogy.Texty()[0].startsWith(QStringLiteral("Soubor se seznamem rostlin \"") + f.DodPath + QStringLiteral("\" se nepodařilo uložit (")));
    EXPECT_TRUE(QFileInfo(f.DodPath).isDir());
}

TEST(PlantListCommands, SavesTheListAsUtf8Text) {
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
    const QByteArray ocekavano = QStringLiteral("Číslo\tVědecký název rostliny\tNárodní název rostliny\tNové\tStávající\tCelkem\r\n"
                                                "1\tSalvia nemorosa\tšalvěj hajní\t0\t1\t1\r\n").toUtf8();
    EXPECT_EQ(CtiSoubor(volba), ocekavano);
    EXPECT_TRUE(dialogy.Texty().isEmpty());

    // The same name again: the old file becomes the backup, no question.
    filtr = 2;
    LegendaProjektu::UlozLegendu_Txt(&p.projekt);
    EXPECT_EQ(CtiSoubor(dir.filePath(QStringLiteral("seznam.bak"))), ocekavano);
    EXPECT_TRUE(CtiSoubor(volba).startsWith(QStringLiteral("Číslo Vědecký").toUtf8()));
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

// The list is proposed under the project's own name, and "zahrada.txt" and "zahrada.prj" share
// the backup name "zahrada.bak": saving the list again over its file must not put the old
// list in place of the project's backup.
TEST(PlantListCommands, SavingTheListAgainLeavesTheProjectsBackupAlone) {
    tProjektSeznamu p;
    p.Cislo(4, 1);
    p.Strom(4, false);
    p.Leg().Popisy = false;
    QTemporaryDir dir;
    p.projekt.NazevSouboru = dir.filePath(QStringLiteral("zahrada.prj"));
    p.projekt.ZadalNazevSouboru = true;
    // Saved twice: the backup holds the project as the first save left it.
    p.projekt.Uloz(false);
    p.projekt.Uloz(false);
    const QString zalohaProjektu = dir.filePath(QStringLiteral("zahrada.bak"));
    const QByteArray projekt = CtiSoubor(zalohaProjektu);
    ASSERT_TRUE(projekt.startsWith("PRJ\x1A"));
    const QString seznam = dir.filePath(QStringLiteral("zahrada.txt"));
    int filtr = 1;
    const auto predtim = LegendaProjektu::NastavDialogUlozeni([&](const QString &n, const QString &s, QString &soubor, int &f) {
        soubor = QDir(s).filePath(n + QStringLiteral(".txt"));
        f = filtr;
        return true;
    });
    tZaznamDialogu dialogy;
    LegendaProjektu::UlozLegendu_Txt(&p.projekt);
    const QByteArray prvni = CtiSoubor(seznam);
    ASSERT_FALSE(prvni.isEmpty());
    filtr = 2;
    LegendaProjektu::UlozLegendu_Txt(&p.projekt);
    LegendaProjektu::NastavDialogUlozeni(predtim);
    EXPECT_TRUE(dialogy.Texty().isEmpty()) << qPrintable(dialogy.Texty().join(QStringLiteral(" | ")));
    EXPECT_EQ(CtiSoubor(zalohaProjektu), projekt);
    // The old list is kept beside, under its whole name; the new one is in its place.
    EXPECT_EQ(CtiSoubor(dir.filePath(QStringLiteral("zahrada.txt.bak"))), prvni);
    EXPECT_NE(CtiSoubor(seznam), prvni);
    EXPECT_TRUE(CtiSoubor(seznam).startsWith(QStringLiteral("Číslo Vědecký").toUtf8()));
}

// The real save dialog of a project never saved: its default name, among the projects rather
// than in the folder the program happened to start from.
// The real save dialog proposes the list beside the project under the project's name with
// the list's extension; a project never saved has no folder of its own, so among the projects.
TEST(PlantListCommands, TheListsDialogStartsBesideTheProjectUnderItsName) {
    tProjektSeznamu p;
    p.Cislo(4, 1);
    p.Strom(4, false);
    QTemporaryDir dir, jinde, otevrene;
    const QString puvodni = SlozkaProjektu, puvodniOtevreni = SlozkaOtevreni;
    SlozkaProjektu = dir.path() + QLatin1Char('/');
    // Where the user opened or saved a project last (the folder the open dialog then shows);
    // empty: none yet, and no data folder given at the start.
    const struct {
        const char *popis;
        QString projekt;
        bool ulozen;
        QString otevreno, slozka, nazev;
    } pripady[] = {
        {"never saved", QStringLiteral("Projekt 2"), false, {}, dir.path(), QStringLiteral("Projekt 2.txt")},
        {"never saved, after a project opened elsewhere", QStringLiteral("Projekt 3"), false,
         otevrene.path() + QLatin1Char('/'), otevrene.path(), QStringLiteral("Projekt 3.txt")},
        {"saved elsewhere", jinde.filePath(QStringLiteral("Zahrada u domu.prj")), true, otevrene.path() + QLatin1Char('/'),
         jinde.path(), QStringLiteral("Zahrada u domu.txt")},
    };
    const auto predtim = LegendaProjektu::NastavDialogUlozeni(nullptr);
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.popis);
        SlozkaOtevreni = c.otevreno;
        p.projekt.NazevSouboru = c.projekt;
        p.projekt.ZadalNazevSouboru = c.ulozen;
        QString slozka, nazev;
        QTimer zavri;
        QObject::connect(&zavri, &QTimer::timeout, [&] {
            auto *d = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            auto *pole = d && d->isVisible() ? d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
            if (!pole) return;
            slozka = d->directory().absolutePath();
            nazev = pole->text();
            d->reject();
        });
        zavri.start(5);
        tZaznamDialogu dialogy;
        LegendaProjektu::UlozLegendu_Txt(&p.projekt);
        zavri.stop();
        EXPECT_EQ(QDir(slozka), QDir(c.slozka));
        EXPECT_EQ(nazev, c.nazev);
        // Cancelled: nothing written, nothing asked.
        EXPECT_TRUE(QDir(c.slozka).entryList(QDir::Files).isEmpty());
        EXPECT_TRUE(dialogy.Texty().isEmpty());
    }
    LegendaProjektu::NastavDialogUlozeni(predtim);
    SlozkaProjektu = puvodni;
    SlozkaOtevreni = puvodniOtevreni;
}

// The plant list sent to a spreadsheet where no program takes the workbook: the copy the user
// may save is proposed beside the project under the project's name.
TEST(PlantListCommands, AWorkbookNoProgramOpenedIsProposedBesideTheProject) {
    tProjektSeznamu p;
    p.Cislo(4, 1);
    p.Strom(4, false);
    QTemporaryDir jinde;
    p.projekt.NazevSouboru = jinde.filePath(QStringLiteral("Zahrada u domu.prj"));
    p.projekt.ZadalNazevSouboru = true;
    QString docasny;
    const auto predtim = tExcelExport::NastavOtevirac([&docasny](const QString &s) {
        docasny = s;
        return false;
    });
    tZaznamDialogu dialogy;
    dialogy.odpovedi = {1};
    LegendaProjektu::UlozLegendu_Xls(&p.projekt);
    tExcelExport::NastavOtevirac(predtim);
    QFile::remove(docasny);
    ASSERT_EQ(dialogy.zaznamy.size(), 2u) << dialogy.Texty().join(u'|').toStdString();
    EXPECT_EQ(dialogy.zaznamy[1].druh, QStringLiteral("UlozitJako"));
    EXPECT_EQ(dialogy.zaznamy[1].predvyplneno, jinde.filePath(QStringLiteral("Zahrada u domu.xlsx")));
}

// The list sent to a spreadsheet from its window's toolbar: each total is the sum formula of
// its own row, stored with its value, so that a viewer or a script that reads what the
// workbook holds, recalculating nothing, reads the total.
TEST(PlantListWindow, TheWorkbookStoresEachTotalWithItsFormula) {
    tProjektSeznamu p;
    p.Cislo(0, 1);
    p.Cislo(1, 2);
    p.Rada(0, true, 120);
    p.Strom(0, false);
    p.Strom(1, false);
    p.Strom(1, false);
    QTemporaryDir dir;
    QString sesit;
    const auto predtim = tExcelExport::NastavOtevirac([&](const QString &s) {
        sesit = dir.filePath(QStringLiteral("seznam.xlsx"));
        return QFile::rename(s, sesit);
    });
    bool kliknuto = false;
    QTimer::singleShot(0, ZaPripadu::Kontext(), [&] {
        auto *f = dynamic_cast<TLegendaZobrazForm *>(QApplication::activeModalWidget());
        if (!f) return;
        for (QToolBar *lista : f->findChildren<QToolBar *>())
            if (auto *b = qobject_cast<QToolButton *>(lista->widgetForAction(f->aExcel))) {
                QTest::mouseClick(b, Qt::LeftButton);
                kliknuto = true;
            }
        f->aZavrit->trigger();
    });
    tZaznamDialogu dialogy;
    LegendaProjektu::ZobrazLegendu(&p.projekt);
    tExcelExport::NastavOtevirac(predtim);
    ASSERT_TRUE(kliknuto);
    ASSERT_FALSE(sesit.isEmpty()) << dialogy.Texty().join(u'|').toStdString();
    // Read twice: the stored values (as a viewer shows them) and the formulas.
    static const char *kCteni = R"(
import json, sys, openpyxl
out = []
for hodnoty in (True, False):
    ws = openpyxl.load_workbook(sys.argv[1], data_only=hodnoty).active
    out.append([[c.value for c in r] for r in ws.iter_rows(min_row=2)])
print(json.dumps(out))
)";
    QProcess py;
    py.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromLatin1(kCteni), sesit});
    ASSERT_TRUE(py.waitForFinished(-1));
    ASSERT_EQ(py.exitCode(), 0) << py.readAllStandardError().toStdString();
    const QJsonArray obe = QJsonDocument::fromJson(py.readAllStandardOutput()).array();
    ASSERT_EQ(obe.size(), 2);
    const QJsonArray hodnoty = obe[0].toArray(), vzorce = obe[1].toArray();
    ASSERT_EQ(hodnoty.size(), 2);
    const struct {
        int nove, stavajici;
    } ocekavano[] = {{120, 1}, {0, 2}};
    for (int r = 0; r < 2; ++r) {
        SCOPED_TRACE(r);
        const QJsonArray h = hodnoty[r].toArray(), v = vzorce[r].toArray();
        ASSERT_GE(h.size(), 6);
        EXPECT_EQ(h[3].toDouble(), ocekavano[r].nove);
        EXPECT_EQ(h[4].toDouble(), ocekavano[r].stavajici);
        ASSERT_TRUE(h[5].isDouble()) << "no stored total";
        EXPECT_EQ(h[5].toDouble(), ocekavano[r].nove + ocekavano[r].stavajici);
        EXPECT_EQ(v[5].toString(), QStringLiteral("=D%1+E%1").arg(r + 2));
    }
}

TEST(PlantListCommands, ShowingTheListBuildsItFirst) {
    tProjektSeznamu p;
    p.Cislo(1, 4);
    p.Strom(1, true);
    EXPECT_TRUE(p.Leg().Radky.empty());
    int radkuVOkne = -1, viditelnychRadku = 0;
    QString titulek;
    QRect okno;
    QTimer::singleShot(0, ZaPripadu::Kontext(), [&] {
        auto *f = dynamic_cast<TLegendaZobrazForm *>(QApplication::activeModalWidget());
        if (!f) return;
        radkuVOkne = f->Grid->rowCount();
        titulek = f->windowTitle();
        okno = f->frameGeometry();
        viditelnychRadku = f->Grid->viewport()->height() / std::max(1, f->Grid->verticalHeader()->defaultSectionSize());
        f->aZavrit->trigger();
    });
    LegendaProjektu::ZobrazLegendu(&p.projekt);
    ASSERT_EQ(p.Leg().Radky.size(), 1u);
    EXPECT_EQ(p.Leg().Radky[0]->Cislo, 4);
    EXPECT_EQ(radkuVOkne, 1);
    EXPECT_EQ(titulek, QStringLiteral("Seznam rostlin použitých v projektu"));
    // The window opens large enough to read a list, within a 1280 x 800 screen.
    EXPECT_GE(viditelnychRadku, 6) << okno.height();
    EXPECT_LE(okno.width(), 1280);
    EXPECT_LE(okno.height(), 800);
}
