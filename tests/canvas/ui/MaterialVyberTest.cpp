// The material chooser driven offscreen: kinds and panels, categories and texture cells,
// scale, rotation and the shifts, hatch boxes, recent materials, the management mode, the
// user's own textures, and the swatch frame that opens the dialog.
#include "canvas/ui/MaterialVyber.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "canvas/textury/Material.h"
#include "canvas/textury/TexturyDat.h"
#include "canvas/textury/VlastniTextury.h"
#include "canvas/ui/frMaterial.h"
#include "canvas/ui/frMaterialUkazka.h"
#include "canvas/ui/InformaceOVyrobci.h"
#include "canvas/ui/TexturaVlastni.h"
#include "canvas/textury/VyrobciDat.h"
#include "common/KontrolaOken.h"
#include "common/Registrovano.h"
#include "common/Lokalizace.h"
#include "common/ZaznamDialogu.h"
#include "core/Slozky.h"
#include "core/Stream.h"
#include "core/UNISoubory.h"
#include "core/ui/Barva.h"
#include "core/ui/DrawGrid.h"
#include "core/ui/TrackBar.h"
#include "common/Cekani.h"
#include "common/ZaPripadu.h"

namespace {

class MaterialVyber : public ::testing::Test {
protected:
    void SetUp() override {
        fTextury = SlozkaTextur;
        fData = SlozkaDat;
        SlozkaTextur = fDir.filePath(QStringLiteral("tex/"));
        SlozkaDat = fDir.filePath(QStringLiteral("data/"));
        QDir().mkpath(SlozkaTextur);
        QDir().mkpath(VlastniTextury::SlozkaVlastnichTextur());
        tTextury &t = TexturyDat::Textury();
        t.Clear();
        t.SetVelikostNahleduPx(48);
        // Built-in textures in two categories; names out of order within "Kámen".
        t.Pridej3(1, Obraz(QStringLiteral("zula.png"), qRgb(120, 120, 120)), QStringLiteral("Kámen"),
                  QStringLiteral("Žula"), 0.5, 0.5);
        t.Pridej3(2, Obraz(QStringLiteral("cedic.png"), qRgb(40, 40, 40)), QStringLiteral("Kámen"),
                  QStringLiteral("Čedič"), 0.5, 0.5);
        t.Pridej3(3, Obraz(QStringLiteral("andezit.png"), qRgb(90, 80, 70)), QStringLiteral("Kámen"),
                  QStringLiteral("Andezit"), 0.5, 0.5);
        t.Pridej3(4, Obraz(QStringLiteral("dub.png"), qRgb(150, 100, 50)), QStringLiteral("Dřevo"),
                  QStringLiteral("Dub"), 1, 1);
        fMinule = Material::PouziteMaterialy().Count();
        Material::PouziteMaterialy().Clear();
        VlastniTextury::GlobalniDefinice().Clear();
        fUprav = TfrMaterialFrame::UpravVlastniTexturu;
        fUmisteni = TMaterialVyberForm::Umisteni;
    }
    void TearDown() override {
        TfrMaterialFrame::UpravVlastniTexturu = fUprav;
        TMaterialVyberForm::Umisteni = fUmisteni;
        VlastniTextury::GlobalniDefinice().Clear();
        Material::PouziteMaterialy().Clear();
        TexturyDat::Textury().Clear();
        SlozkaTextur = fTextury;
        SlozkaDat = fData;
        (void)fMinule;
    }

    QString Obraz(const QString &jmeno, QRgb barva) {
        QImage img(32, 32, QImage::Format_RGB32);
        img.fill(barva);
        EXPECT_TRUE(img.save(SlozkaTextur + jmeno));
        return jmeno;
    }

    // A user texture in the "Textury2" folder, merged into the library.
    tDefiniceVlastniTextury *Vlastni(const QString &soubor, const QString &kategorie, const QString &nazev,
                                     QRgb barva) {
        QImage img(16, 16, QImage::Format_RGB32);
        img.fill(barva);
        EXPECT_TRUE(img.save(VlastniTextury::SlozkaVlastnichTextur() + soubor));
        auto d = std::make_unique<tDefiniceVlastniTextury>();
        d->Soubor = soubor;
        d->Kategorie = kategorie;
        d->Nazev = nazev;
        d->SirkaM = d->VyskaM = 1;
        tDefiniceVlastniTextury *v = d.get();
        VlastniTextury::GlobalniDefinice().Pridej(std::move(d));
        VlastniTextury::GlobalniDefinice().DoplnDoTextur();
        return v;
    }

    static void Ukaz(QWidget &w) {
        w.resize(1000, 700);
        w.show();
        ASSERT_TRUE(Cekani::Ukazano(&w));
        QCoreApplication::processEvents();
    }

    static QTreeWidgetItem *Uzel(QTreeWidget *strom, const QString &text) {
        for (int i = 0; i < strom->topLevelItemCount(); ++i)
            if (strom->topLevelItem(i)->text(0) == text) return strom->topLevelItem(i);
        return nullptr;
    }

    static void KlikniBunku(tDrawGrid *g, int sloupec, int radek, bool dvakrat = false) {
        const QPoint stred = g->CellRect(sloupec, radek).center();
        // A double click is a click followed by the double-click event, as the window system sends it.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, stred);
        if (dvakrat) {
            QTest::mousePress(g->viewport(), Qt::LeftButton, Qt::NoModifier, stred);
            QTest::mouseDClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, stred);
        }
    }

    QTemporaryDir fDir;
    QString fTextury, fData;
    int fMinule = 0;
    std::function<bool(QWidget *, tDefiniceVlastniTextury *, bool)> fUprav;
    TMaterialVyberForm::tUmisteni fUmisteni;
    tZaznamDialogu zaznam;
};

}  // namespace

TEST_F(MaterialVyber, NezadanyDruhZustavaAPridaSeMeziPouzite) {
    tMaterial m;
    m.Typ = tmNezadany;
    m.Srafy = 3;
    m.Barva1Bgra = 0xFF112233u;
    TMaterialVyberForm d;
    d.Nastav(&m);
    Ukaz(d);
    TfrMaterialFrame *f = d.MatFrame;
    EXPECT_FALSE(f->MatBarva->isChecked());
    EXPECT_FALSE(f->MatTextInt->isChecked());
    EXPECT_FALSE(f->MatTextExt->isChecked());
    EXPECT_FALSE(f->pBarvy->isVisible());
    EXPECT_FALSE(f->pUpresneni->isVisible());
    QTest::mouseClick(d.btnOk, Qt::LeftButton);
    EXPECT_EQ(d.result(), ModalniVysledek::mrOk);
    EXPECT_EQ(m.Typ, tmNezadany);
    EXPECT_EQ(m.Srafy, 3);
    EXPECT_EQ(m.Barva1Bgra, 0xFF112233u);
    ASSERT_NE(Material::PouziteMaterialy().Dej(0), nullptr);
    EXPECT_EQ(Material::PouziteMaterialy().Dej(0)->Typ, tmNezadany);
    EXPECT_EQ(Material::PouziteMaterialy().Dej(0)->Srafy, 3);
}

TEST_F(MaterialVyber, KategorieVybiraPrvniTexturu) {
    tMaterial m;
    m.SetBarva(7, 0, 0);
    TMaterialVyberForm d;
    d.Nastav(&m);
    Ukaz(d);
    TfrMaterialFrame *f = d.MatFrame;
    EXPECT_TRUE(f->MatBarva->isChecked());
    EXPECT_TRUE(f->pBarvy->isVisible());
    // Categories in alphabetical order; the kind button alone changes nothing but the panels.
    ASSERT_EQ(f->eKategorieInt->topLevelItemCount(), 2);
    EXPECT_EQ(f->eKategorieInt->topLevelItem(0)->text(0), QStringLiteral("Dřevo"));
    EXPECT_EQ(f->eKategorieInt->topLevelItem(1)->text(0), QStringLiteral("Kámen"));
    QTest::mouseClick(f->MatTextInt, Qt::LeftButton);
    EXPECT_TRUE(f->pTextInt->isVisible());
    EXPECT_FALSE(f->pBarvy->isVisible());
    EXPECT_TRUE(f->pUpresneni->isVisible());
    EXPECT_EQ(f->Prac->Typ, tmBarva);

    f->eKategorieInt->setCurrentItem(Uzel(f->eKategorieInt, QStringLiteral("Kámen")));
    // The names sorted: Andezit, Čedič, Žula; the first became the material's.
    EXPECT_EQ(f->Prac->Typ, tmTextInt);
    EXPECT_EQ(f->Prac->TextInt, 3);
    EXPECT_TRUE(f->eTextIntNazev->text().startsWith(QStringLiteral("Andezit")));
    EXPECT_EQ(f->TexturaVBunce(false, 1, 0)->Nazev(), QStringLiteral("Čedič"));
    KlikniBunku(f->GridTextInt, 1, 0);
    EXPECT_EQ(f->Prac->TextInt, 2);
    EXPECT_EQ(f->eTextIntNazev->toolTip(), QStringLiteral("cedic.png"));
    // A cell past the category's textures cannot be chosen.
    ASSERT_GE(f->GridTextInt->ColCount(), 4);
    KlikniBunku(f->GridTextInt, 3, 0);
    EXPECT_EQ(f->Prac->TextInt, 2);
    // Nothing reaches the material before OK; Storno leaves it as it was.
    EXPECT_EQ(m.Typ, tmBarva);
    QTest::mouseClick(d.btnStorno, Qt::LeftButton);
    EXPECT_EQ(d.result(), ModalniVysledek::mrCancel);
    EXPECT_EQ(m.Typ, tmBarva);
    EXPECT_EQ(Material::PouziteMaterialy().Count(), 0);

    // Reopened on a texture: its category and cell are selected.
    tMaterial t;
    t.SetTextInt(1);
    TMaterialVyberForm d2;
    d2.Nastav(&t);
    Ukaz(d2);
    EXPECT_TRUE(d2.MatFrame->MatTextInt->isChecked());
    EXPECT_EQ(d2.MatFrame->eKategorieInt->currentItem()->text(0), QStringLiteral("Kámen"));
    EXPECT_EQ(d2.MatFrame->GridTextInt->Col() + d2.MatFrame->GridTextInt->Row() * d2.MatFrame->GridTextInt->ColCount(),
              2);
    // A double click on a cell confirms.
    KlikniBunku(d2.MatFrame->GridTextInt, 0, 0, true);
    EXPECT_EQ(d2.result(), ModalniVysledek::mrOk);
    EXPECT_EQ(t.Typ, tmTextInt);
    EXPECT_EQ(t.TextInt, 3);
}

// Opened on a texture far down a long category, the chooser shows that texture's cell, marked,
// in the grid: the user sees what the material is without scrolling.
TEST_F(MaterialVyber, OpensWithTheMaterialsTextureInSight) {
    tTextury &lib = TexturyDat::Textury();
    for (int i = 0; i < 60; ++i)
        lib.Pridej3(100 + i, Obraz(QStringLiteral("ostatni%1.png").arg(i), qRgb(3 * i, 200 - 3 * i, 60)), QStringLiteral("Ostatní"),
                    QStringLiteral("Trávník %1").arg(i, 2, 10, QLatin1Char('0')), 1, 1);
    for (int id : {100 + 57, 100 + 30, 100 + 2}) {
        SCOPED_TRACE(id);
        tMaterial m;
        m.SetTextInt(id);
        TMaterialVyberForm d;
        d.Nastav(&m);
        d.show();
        ASSERT_TRUE(Cekani::Ukazano(&d));
        Cekani::Obehni();
        TfrMaterialFrame *f = d.MatFrame;
        tDrawGrid *g = f->GridTextInt;
        ASSERT_EQ(f->eKategorieInt->currentItem()->text(0), QStringLiteral("Ostatní"));
        const int bunka = g->Row() * g->ColCount() + g->Col();
        ASSERT_EQ(f->TexturaVBunce(false, g->Col(), g->Row())->ID().InterniTexturaId, id);
        // The grid is shorter than the category: the cell must have been brought into sight.
        ASSERT_GT(g->RowCount() * g->CellRect(0, 0).height(), g->viewport()->height()) << "the category fits whole";
        const QRect r = g->CellRect(g->Col(), g->Row());
        EXPECT_TRUE(g->viewport()->rect().contains(r)) << "cell " << bunka << " at " << r.y() << ", the grid shows 0.."
                                                       << g->viewport()->height();
        // What the screen shows there: the mark of the material's texture around the picture.
        const QImage obr = g->viewport()->grab().toImage();
        if (g->viewport()->rect().contains(r))
            EXPECT_EQ(obr.pixelColor(r.left() + 1, r.top() + 1), f->palette().color(QPalette::Highlight));
        EXPECT_TRUE(f->eTextIntNazev->text().startsWith(QStringLiteral("Trávník %1").arg(id - 100, 2, 10, QLatin1Char('0'))));
        QTest::mouseClick(d.btnStorno, Qt::LeftButton);
    }
}

// Categories and the textures in each go by the Czech alphabet, whatever the user's language:
// "Čtverce" after "Cihly", "Šedá" after "Střecha".
TEST_F(MaterialVyber, CategoriesAndTexturesInCzechOrder) {
    tTextury &lib = TexturyDat::Textury();
    lib.Clear();
    int id = 10;
    for (const char *kat : {"Čtverce", "Dřevo", "Cihly"})
        for (const char *nazev : {"Šedá", "Střecha", "Čedič", "Cihla"})
            lib.Pridej3(id++, Obraz(QStringLiteral("t%1.png").arg(id), qRgb(id, 100, 100)), QString::fromUtf8(kat), QString::fromUtf8(nazev),
                        1, 1);
    tMaterial m;
    m.SetTextInt(10);
    TMaterialVyberForm d;
    d.Nastav(&m);
    Ukaz(d);
    TfrMaterialFrame *f = d.MatFrame;
    QStringList kategorie;
    for (int i = 0; i < f->eKategorieInt->topLevelItemCount(); ++i) kategorie << f->eKategorieInt->topLevelItem(i)->text(0);
    EXPECT_EQ(kategorie.join(u'|').toStdString(), "Cihly|Čtverce|Dřevo");
    QTreeWidgetItem *ctverce = Uzel(f->eKategorieInt, QStringLiteral("Čtverce"));
    ASSERT_TRUE(ctverce);
    QTest::mouseClick(f->eKategorieInt->viewport(), Qt::LeftButton, {}, f->eKategorieInt->visualItemRect(ctverce).center());
    QStringList textury;
    for (int i = 0; i < 4; ++i) {
        tDrawGrid *g = f->GridTextInt;
        const int sl = std::max(1, g->ColCount());
        if (tTextura *t = f->TexturaVBunce(false, i % sl, i / sl)) textury << t->Nazev();
    }
    EXPECT_EQ(textury.join(u'|').toStdString(), "Cihla|Čedič|Střecha|Šedá");
    QTest::mouseClick(d.btnStorno, Qt::LeftButton);
}

TEST_F(MaterialVyber, MeritkoNatoceniAPosuny) {
    tLokalizace cz(tLokalizace::Cesky());
    tMaterial m;
    m.SetTextInt(4);
    m.Natoceni = -30;
    m.Meritko = 0;
    TMaterialVyberForm d;
    d.Nastav(&m);
    Ukaz(d);
    TfrMaterialFrame *f = d.MatFrame;
    EXPECT_EQ(f->eNatoceni->value(), 330);
    EXPECT_EQ(f->eNatoceniHodnota->text(), QStringLiteral("330"));
    EXPECT_EQ(f->eMeritkoHodnota->text(), QStringLiteral("100,00"));
    EXPECT_FALSE(f->eUpresneni->isChecked());

    struct tPripad {
        QPushButton *tlacitko;
        double koeficient;
        QString text;
    };
    for (const tPripad &p : {tPripad{f->btnMeritko150, 1.5, QStringLiteral("150,00")},
                             tPripad{f->btnMeritko50, 0.5, QStringLiteral("50,00")},
                             tPripad{f->btnMeritko100, 1, QStringLiteral("100,00")}}) {
        QTest::mouseClick(p.tlacitko, Qt::LeftButton);
        EXPECT_DOUBLE_EQ(tMaterial::Meritko2Koef(f->eMeritko->value()), p.koeficient);
        EXPECT_EQ(f->eMeritkoHodnota->text(), p.text);
        EXPECT_TRUE(f->xMeritko->text().startsWith(p.text + QStringLiteral(" % (")));
    }
    // A typed percentage (an expression) moves the bar; the typed text stays.
    f->eMeritkoHodnota->setFocus();
    f->eMeritkoHodnota->selectAll();
    QTest::keyClicks(f->eMeritkoHodnota, QStringLiteral("100*2"));
    EXPECT_EQ(f->eMeritko->value(), 10);
    EXPECT_EQ(f->eMeritkoHodnota->text(), QStringLiteral("100*2"));
    f->eNatoceniHodnota->selectAll();
    QTest::keyClicks(f->eNatoceniHodnota, QStringLiteral("45"));
    EXPECT_EQ(f->eNatoceni->value(), 45);

    // The hue bar at 30 checks the box; unchecked on OK all three shifts are 0.
    f->eOdstin->setValue(30);
    EXPECT_TRUE(f->eUpresneni->isChecked());
    EXPECT_EQ(f->eOdstinHodnota->value(), 30);
    f->eJasHodnota->setValue(-20);
    EXPECT_EQ(f->eJas->value(), -20);
    EXPECT_EQ(f->Prac->Jas, -20);
    QTest::mouseClick(f->eUpresneni, Qt::LeftButton);
    EXPECT_FALSE(f->eUpresneni->isChecked());
    QTest::mouseClick(d.btnOk, Qt::LeftButton);
    EXPECT_EQ(d.result(), ModalniVysledek::mrOk);
    EXPECT_EQ(m.Odstin, 0);
    EXPECT_EQ(m.Jas, 0);
    EXPECT_EQ(m.Sytost, 0);
    EXPECT_EQ(m.Meritko, 10);
    EXPECT_EQ(m.Natoceni, 45);
    EXPECT_EQ(m.TextInt, 4);

    // Kept shifts reach the material; the reset button clears one.
    TMaterialVyberForm d2;
    d2.Nastav(&m);
    Ukaz(d2);
    d2.MatFrame->eSytost->setValue(40);
    d2.MatFrame->eOdstin->setValue(12);
    QTest::mouseClick(d2.btnOk, Qt::LeftButton);
    EXPECT_EQ(m.Sytost, 40);
    EXPECT_EQ(m.Odstin, 12);
}

TEST_F(MaterialVyber, SrafovaniABarvyAPouzite) {
    tMaterial m;
    m.SetBarvaBgra(0xFF0000FFu, 0, 0);
    // Two recent materials: a texture and a hatched colour.
    tMaterial r1;
    r1.SetTextInt(4);
    r1.Meritko = 5;
    tMaterial r2;
    r2.SetBarvaBgra(0xFF00FF00u, 6, -10);
    r2.Barva2Bgra = 0xFFFFFFFFu;
    Material::PouziteMaterialy().PridejPouzity(&r1);
    Material::PouziteMaterialy().PridejPouzity(&r2);  // newest first

    TMaterialVyberForm d;
    d.Nastav(&m);
    Ukaz(d);
    TfrMaterialFrame *f = d.MatFrame;
    QTest::mouseClick(f->Sraf[4], Qt::LeftButton);
    EXPECT_EQ(f->Prac->Srafy, 4);
    // The current style's box has the navy frame; the solid box is all foreground inside.
    EXPECT_EQ(f->Sraf[4]->grab().toImage().pixel(2, 2), qRgb(0, 0, 128));
    EXPECT_NE(f->Sraf[3]->grab().toImage().pixel(2, 2), qRgb(0, 0, 128));
    EXPECT_EQ(f->Sraf[0]->grab().toImage().pixel(24, 24), qRgb(0, 0, 255));
    // The recent colour material: the controls follow once the click has been handled.
    KlikniBunku(f->grMinule, 0, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(f->tBarva1->GetBarvaBgra(), 0xFF00FF00u);
    EXPECT_EQ(f->tBarva2->GetBarvaBgra(), 0xFFFFFFFFu);
    EXPECT_EQ(f->eMeritko->value(), -10);
    EXPECT_EQ(f->Prac->Srafy, 6);
    // The recent texture material.
    KlikniBunku(f->grMinule, 1, 0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(f->MatTextInt->isChecked());
    EXPECT_EQ(f->eMeritko->value(), 5);
    EXPECT_EQ(f->eKategorieInt->currentItem()->text(0), QStringLiteral("Dřevo"));
    // Back to colours: the swatches (black from the texture material) and the chosen hatch
    // reach the material.
    QTest::mouseClick(f->MatBarva, Qt::LeftButton);
    f->tBarva1->SetBarvaBgra(0xFF00FF00u);
    f->tBarva2->SetBarvaBgra(0);
    QTest::mouseClick(f->Sraf[2], Qt::LeftButton);
    QTest::mouseClick(d.btnOk, Qt::LeftButton);
    EXPECT_EQ(m.Typ, tmBarva);
    EXPECT_EQ(m.Srafy, 2);
    EXPECT_EQ(m.Barva1Bgra, 0xFF00FF00u);
    EXPECT_EQ(m.Barva2Bgra, 0u);
    EXPECT_EQ(m.Meritko, 5);
    EXPECT_EQ(Material::PouziteMaterialy().Dej(0)->Srafy, 2);
    EXPECT_EQ(Material::PouziteMaterialy().Dej(1)->Srafy, 6);

    // A double click on a recent material confirms it.
    tMaterial m2;
    m2.SetBarva(1, 0, 0);
    TMaterialVyberForm d2;
    d2.Nastav(&m2);
    Ukaz(d2);
    KlikniBunku(d2.MatFrame->grMinule, 2, 0, true);
    QCoreApplication::processEvents();
    EXPECT_EQ(d2.result(), ModalniVysledek::mrOk);
}

TEST_F(MaterialVyber, VlastniTexturyPridatUpravitOdstranit) {
    tDefiniceVlastniTextury *vlastni = Vlastni(QStringLiteral("cihla.bmp"), QStringLiteral("Zdi"),
                                               QStringLiteral("Cihla"), qRgb(180, 60, 40));
    const QByteArray uid = vlastni->Uid();
    tMaterial m;
    m.SetTextExt(uid);
    TMaterialVyberForm d;
    d.Nastav(&m);
    d.NastavRezim(true);
    Ukaz(d);
    TfrMaterialFrame *f = d.MatFrame;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Správa vlastních textur"));
    EXPECT_FALSE(d.btnOk->isVisible());
    EXPECT_EQ(d.btnStorno->text(), QStringLiteral("Zavřít"));
    EXPECT_TRUE(f->MatTextExt->isChecked());
    EXPECT_FALSE(f->MatBarva->isEnabled());
    EXPECT_EQ(f->eKategorieExt->currentItem()->text(0), QStringLiteral("Zdi"));
    // A double click does nothing in this mode.
    KlikniBunku(f->GridTextExt, 0, 0, true);
    EXPECT_TRUE(d.isVisible());

    // Adding: the dialog's definition joins the list, which is saved, and its category shows.
    TfrMaterialFrame::UpravVlastniTexturu = [&](QWidget *, tDefiniceVlastniTextury *def, bool novy) {
        EXPECT_TRUE(novy);
        QImage img(16, 16, QImage::Format_RGB32);
        img.fill(qRgb(1, 2, 3));
        img.save(VlastniTextury::SlozkaVlastnichTextur() + QStringLiteral("list.bmp"));
        def->Soubor = QStringLiteral("list.bmp");
        def->Kategorie = QStringLiteral("Listí");
        def->Nazev = QStringLiteral("Buk");
        def->SirkaM = def->VyskaM = 0.5;
        return true;
    };
    QTest::mouseClick(f->btnPridat, Qt::LeftButton);
    ASSERT_EQ(VlastniTextury::GlobalniDefinice().Count(), 2);
    EXPECT_EQ(f->eKategorieExt->currentItem()->text(0), QStringLiteral("Listí"));
    const QString dat = VlastniTextury::SlozkaVlastnichTextur() + QStringLiteral("Textury2.dat");
    {
        tDefiniceVlastnichTextur znovu;
        znovu.Nacti(dat);
        ASSERT_EQ(znovu.Count(), 2);
        EXPECT_EQ(znovu[1]->Nazev, QStringLiteral("Buk"));
    }
    // A cancelled add changes nothing.
    TfrMaterialFrame::UpravVlastniTexturu = [](QWidget *, tDefiniceVlastniTextury *def, bool) {
        def->Nazev = QStringLiteral("nic");
        return false;
    };
    QTest::mouseClick(f->btnPridat, Qt::LeftButton);
    EXPECT_EQ(VlastniTextury::GlobalniDefinice().Count(), 2);

    // Deleting the brick: asked first; No keeps it, Yes removes file and definition.
    f->eKategorieExt->setCurrentItem(Uzel(f->eKategorieExt, QStringLiteral("Zdi")));
    const QString otazka = QStringLiteral(
        "Opravdu chcete odstranit vlastní texturu (soubor cihla.bmp bude smazán)? Textura je v kategorii \"Zdi\" pod "
        "názvem \"Cihla\".");
    zaznam.odpovedi = {0};
    f->aOdstranit->trigger();
    ASSERT_EQ(zaznam.zaznamy.size(), 1u);
    EXPECT_EQ(zaznam.zaznamy[0].text, otazka);
    EXPECT_EQ(VlastniTextury::GlobalniDefinice().Count(), 2);
    zaznam.odpovedi = {1};
    f->aOdstranit->trigger();
    EXPECT_EQ(zaznam.zaznamy.size(), 2u);
    ASSERT_EQ(VlastniTextury::GlobalniDefinice().Count(), 1);
    EXPECT_EQ(VlastniTextury::GlobalniDefinice()[0]->Nazev, QStringLiteral("Buk"));
    EXPECT_FALSE(QFile::exists(VlastniTextury::SlozkaVlastnichTextur() + QStringLiteral("cihla.bmp")));
    EXPECT_EQ(f->Prac->Typ, tmBarva);
    EXPECT_EQ(f->Prac->Barva1Bgra, Barva::PaletaBgra[7]);
    EXPECT_TRUE(f->MatTextExt->isChecked());
    EXPECT_EQ(f->eKategorieExt->topLevelItemCount(), 1);
    // The texture is gone from the name shown under the grid too.
    EXPECT_FALSE(f->eTextExtNazev->text().contains(QStringLiteral("Cihla"))) << f->eTextExtNazev->text().toStdString();
    EXPECT_FALSE(f->eTextExtNazev->toolTip().contains(QStringLiteral("cihla"))) << f->eTextExtNazev->toolTip().toStdString();
    QTest::mouseClick(d.btnStorno, Qt::LeftButton);
    EXPECT_EQ(d.result(), ModalniVysledek::mrCancel);
    EXPECT_EQ(m.TextExt, uid);  // the bound material is never written in this mode
}

// A user texture the user unmarked (Ctrl+click; the grid keeps Space to itself) is no texture to
// edit or delete:
// Upravit is greyed, the grid's menu (by the menu key) shows Upravit and Odstranit greyed, and
// neither the button nor the menu opens the texture's dialog, asks anything or deletes it.
TEST_F(MaterialVyber, UserTextureTheUserUnmarkedIsNeitherEditedNorDeleted) {
    tDefiniceVlastniTextury *vlastni = Vlastni(QStringLiteral("cihla.bmp"), QStringLiteral("Zdi"),
                                               QStringLiteral("Cihla"), qRgb(180, 60, 40));
    const QString soubor = VlastniTextury::SlozkaVlastnichTextur() + QStringLiteral("cihla.bmp");
    bool dialog = false;
    TfrMaterialFrame::UpravVlastniTexturu = [&](QWidget *, tDefiniceVlastniTextury *, bool) {
        dialog = true;
        return false;
    };
    // The item of the grid's menu, opened by the menu key.
    const auto vNabidce = [](const QString &text) {
        return [text](TfrMaterialFrame &f) {
            bool nabidka = false;
            QTimer::singleShot(0, ZaPripadu::Kontext(), [&] {
                auto *m = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                if (!m) return;
                nabidka = true;
                for (QAction *a : m->actions())
                    if (KontrolaOken::BezMnemoniky(a->text()) == text) {
                        EXPECT_FALSE(a->isEnabled()) << text.toStdString() << " is not greyed in the menu";
                        QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(a).center());
                    }
                if (m->isVisible()) m->close();
            });
            QTest::keyClick(f.GridTextExt, Qt::Key_Menu);
            const QPoint bod = f.GridTextExt->CellRect(0, 0).center();
            QContextMenuEvent udalost(QContextMenuEvent::Keyboard, bod, f.GridTextExt->mapToGlobal(bod));
            if (!nabidka) QApplication::sendEvent(f.GridTextExt, &udalost);
            EXPECT_TRUE(nabidka) << "the grid's menu did not open";
        };
    };
    struct tPrikaz {
        const char *nazev;
        std::function<void(TfrMaterialFrame &)> proved;
    };
    const tPrikaz prikazy[] = {
        {"Upravit", [](TfrMaterialFrame &f) { QTest::mouseClick(f.btnUpravit, Qt::LeftButton); }},
        {"Upravit in the menu", vNabidce(QStringLiteral("Upravit"))},
        {"Odstranit in the menu", vNabidce(QStringLiteral("Odstranit"))},
    };
    for (const tPrikaz &c : prikazy) {
        SCOPED_TRACE(c.nazev);
        tMaterial m;
        m.SetTextExt(vlastni->Uid());
        TMaterialVyberForm d;
        d.Nastav(&m);
        d.NastavRezim(true);
        Ukaz(d);
        TfrMaterialFrame *f = d.MatFrame;
        tDrawGrid *g = f->GridTextExt;
        KlikniBunku(g, 0, 0);
        ASSERT_TRUE(g->selectionModel()->isSelected(g->currentIndex()));
        ASSERT_TRUE(f->btnUpravit->isEnabled());
        QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::ControlModifier, g->CellRect(0, 0).center());
        ASSERT_FALSE(g->selectionModel()->hasSelection());
        EXPECT_FALSE(f->btnUpravit->isEnabled());
        zaznam.zaznamy.clear();
        zaznam.odpovedi = {1, 1};
        dialog = false;
        c.proved(*f);
        EXPECT_TRUE(zaznam.zaznamy.empty()) << zaznam.Texty().join(u'\n').toStdString();
        EXPECT_FALSE(dialog) << "the texture's dialog opened";
        EXPECT_EQ(VlastniTextury::GlobalniDefinice().Count(), 1);
        EXPECT_TRUE(QFile::exists(soubor));
    }
}

// A user texture removed and a new picture added under the name it freed: the texture grid
// shows the new picture, not the preview cached for the old one.
TEST_F(MaterialVyber, ANewUserTextureUnderAFreedNameShowsItsOwnPicture) {
    const QString slozka = VlastniTextury::SlozkaVlastnichTextur();
    const auto obraz = [&](QRgb barva) {
        QImage img(200, 200, QImage::Format_RGB32);  // larger than a preview: its preview is cached
        img.fill(barva);
        EXPECT_TRUE(img.save(slozka + QStringLiteral("dlazba.bmp")));
    };
    obraz(qRgb(200, 30, 30));
    {
        auto def = std::make_unique<tDefiniceVlastniTextury>();
        def->Soubor = QStringLiteral("dlazba.bmp");
        def->Kategorie = QStringLiteral("Dlažby");
        def->Nazev = QStringLiteral("Červená");
        def->SirkaM = def->VyskaM = 1;
        VlastniTextury::GlobalniDefinice().Pridej(std::move(def));
        VlastniTextury::GlobalniDefinice().DoplnDoTextur();
    }
    TMaterialVyberForm d;
    d.NastavRezim(true);
    Ukaz(d);
    TfrMaterialFrame *f = d.MatFrame;
    f->eKategorieExt->setCurrentItem(Uzel(f->eKategorieExt, QStringLiteral("Dlažby")));
    tDrawGrid *g = f->GridTextExt;
    const auto barvaBunky = [&] {
        Cekani::Obehni();
        return QColor(g->viewport()->grab().toImage().pixel(g->CellRect(0, 0).center()));
    };
    EXPECT_GT(barvaBunky().red(), 150);
    ASSERT_FALSE(QDir(SlozkaDat + QStringLiteral("Textury-c")).entryList({QStringLiteral("*.webp")}).isEmpty());

    zaznam.odpovedi = {1};
    f->aOdstranit->trigger();
    ASSERT_EQ(VlastniTextury::GlobalniDefinice().Count(), 0);
    ASSERT_FALSE(QFile::exists(slozka + QStringLiteral("dlazba.bmp")));

    // The dialog copies the new picture in under the free name.
    TfrMaterialFrame::UpravVlastniTexturu = [&](QWidget *, tDefiniceVlastniTextury *def, bool) {
        EXPECT_EQ(VlastniTextury::VolneJmenoSouboru(QStringLiteral("/home/x/dlazba.bmp")), QStringLiteral("dlazba.bmp"));
        obraz(qRgb(30, 30, 200));
        def->Soubor = QStringLiteral("dlazba.bmp");
        def->Kategorie = QStringLiteral("Dlažby");
        def->Nazev = QStringLiteral("Modrá");
        def->SirkaM = def->VyskaM = 1;
        return true;
    };
    QTest::mouseClick(f->btnPridat, Qt::LeftButton);
    ASSERT_EQ(VlastniTextury::GlobalniDefinice().Count(), 1);
    f->eKategorieExt->setCurrentItem(Uzel(f->eKategorieExt, QStringLiteral("Dlažby")));
    const QColor nova = barvaBunky();
    EXPECT_GT(nova.blue(), 150);
    EXPECT_LT(nova.red(), 80);
    QTest::mouseClick(d.btnStorno, Qt::LeftButton);
}

TEST_F(MaterialVyber, UkazkaOtviraDialog) {
    tMaterial m;
    m.SetBarva(2, 0, 0);
    TfrMaterialUkazkaFrame f;
    int zmen = 0;
    f.PoZmene = [&] { ++zmen; };
    f.Nastav(&m);
    f.resize(300, 40);
    f.show();
    ASSERT_TRUE(Cekani::Ukazano(&f));
    // Both the button and the swatch itself open the chooser; only OK changes anything.
    struct tPripad {
        QWidget *kam;
        bool potvrdit;
        int zmen;
    };
    for (const tPripad &p : {tPripad{f.btnMaterial, false, 0}, tPripad{f.Ukazka, false, 0},
                             tPripad{f.Ukazka, true, 1}}) {
        bool otevreno = false;
        QTimer::singleShot(0, ZaPripadu::Kontext(), [&] {
            auto *d = qobject_cast<TMaterialVyberForm *>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            otevreno = true;
            QTest::mouseClick(d->MatFrame->MatTextInt, Qt::LeftButton);
            d->MatFrame->eKategorieInt->setCurrentItem(d->MatFrame->eKategorieInt->topLevelItem(0));
            QTest::mouseClick(p.potvrdit ? d->btnOk : d->btnStorno, Qt::LeftButton);
        });
        QTest::mouseClick(p.kam, Qt::LeftButton);
        EXPECT_TRUE(otevreno);
        EXPECT_EQ(zmen, p.zmen);
        EXPECT_EQ(m.Typ, p.potvrdit ? tmTextInt : tmBarva);
    }
    EXPECT_EQ(m.TextInt, 4);
    // The swatch shows the material (a texture of solid colour 150, 100, 50).
    const QImage obraz = f.Ukazka->grab().toImage();
    const QColor stred(obraz.pixel(obraz.width() / 2, obraz.height() / 2));
    EXPECT_NEAR(stred.red(), 150, 2);
    EXPECT_NEAR(stred.green(), 100, 2);
    EXPECT_NEAR(stred.blue(), 50, 2);
}

// Every window of materials as it first opens, at its own size: on a 1280 x 800 screen, with
// every label, button and check box readable whole.
TEST_F(MaterialVyber, ItsWindowsFitTheScreenAndShowTheirTextsWhole) {
    const tRegistrovano<tKrokRegistrace::InformaceOVyrobcich> registrace;
    tDefiniceVlastniTextury *vlastni = Vlastni(QStringLiteral("cihla.bmp"), QStringLiteral("Zdi"),
                                               QStringLiteral("Cihla"), qRgb(180, 60, 40));
    TMaterialVyberForm::Umisteni = {};
    QStringList chyby;
    const auto zkontroluj = [&](QWidget &w) {
        w.show();
        ASSERT_TRUE(Cekani::Ukazano(&w));
        QCoreApplication::processEvents();
        for (const QString &c : KontrolaOken::NevejdeSe(&w) + KontrolaOken::UrizleTexty(&w))
            chyby << w.windowTitle() + QStringLiteral(": ") + c;
        w.close();
    };
    for (bool sprava : {false, true}) {
        for (int druh : {0, 1, 2}) {
            tMaterial m;
            if (druh == 0) m.SetBarva(7, 0, 0);
            else if (druh == 1) m.SetTextInt(1);
            else m.SetTextExt(vlastni->Uid());
            TMaterialVyberForm d;
            d.Nastav(&m);
            if (sprava) d.NastavRezim(true);
            zkontroluj(d);
        }
    }
    {
        TTexturaVlastniForm d;
        d.Nastav(vlastni, false);
        zkontroluj(d);
    }
    for (const char *id : {"DITON", "HEROLD", "SATERNUS"}) {
        QWidget *w = VyrobciDat::VyrobciFactory().VytvorFormularSInformacemi(QString::fromLatin1(id));
        ASSERT_NE(w, nullptr) << id;
        zkontroluj(*w);
    }
    EXPECT_EQ(chyby, QStringList());
}

// A maker's texture picked in the chooser: its two buttons open the maker's page and the
// maker's information window; a texture of no maker leaves both disabled.
TEST_F(MaterialVyber, AMakersTextureOpensItsPageAndItsMakersWindow) {
    const tRegistrovano<tKrokRegistrace::InformaceOVyrobcich> registrace;
    tTextury &t = TexturyDat::Textury();
    t.Pridej3(5, Obraz(QStringLiteral("dlazba.png"), qRgb(200, 190, 180)), QStringLiteral("Dlažba"),
              QStringLiteral("Holland"), 0.2, 0.1);
    t.Dej(5)->SetUrl(QStringLiteral("https://diton.example/holland"));
    t.Dej(5)->SetVyrobce(QStringLiteral("diton"));
    const auto puvodniOtevri = TfrMaterialFrame::OtevriUrl;
    QList<QUrl> otevreno;
    TfrMaterialFrame::OtevriUrl = [&](const QUrl &u) { otevreno << u; };
    tMaterial m;
    m.SetTextInt(1);  // a texture of no maker
    TMaterialVyberForm d;
    d.Nastav(&m);
    Ukaz(d);
    TfrMaterialFrame *f = d.MatFrame;
    EXPECT_FALSE(f->btnWeb->isEnabled());
    EXPECT_FALSE(f->btnVyrobce->isEnabled());

    QTreeWidgetItem *uzel = Uzel(f->eKategorieInt, QStringLiteral("Dlažba"));
    ASSERT_NE(uzel, nullptr);
    QTest::mouseClick(f->eKategorieInt->viewport(), Qt::LeftButton, {},
                      f->eKategorieInt->visualItemRect(uzel).center());
    EXPECT_EQ(f->Prac->TextInt, 5);
    ASSERT_TRUE(f->btnWeb->isEnabled());
    ASSERT_TRUE(f->btnVyrobce->isEnabled());
    QTest::mouseClick(f->btnWeb, Qt::LeftButton);
    EXPECT_EQ(otevreno, QList<QUrl>({QUrl(QStringLiteral("https://diton.example/holland"))}));

    QString titulek;
    bool videno = false;
    int pokusu = 0;
    std::function<void()> zavri = [&] {
        QWidget *w = QApplication::activeModalWidget();
        if (!w || w == &d) {
            if (++pokusu < Cekani::kMez / 10) QTimer::singleShot(10, ZaPripadu::Kontext(), zavri);
            return;
        }
        videno = true;
        titulek = w->windowTitle();
        QTest::keyClick(w, Qt::Key_Escape);
    };
    QTimer::singleShot(0, ZaPripadu::Kontext(), zavri);
    QTest::mouseClick(f->btnVyrobce, Qt::LeftButton);
    EXPECT_TRUE(videno);
    EXPECT_EQ(titulek, QStringLiteral("Informace o výrobci - DITON s.r.o."));
    EXPECT_TRUE(d.isVisible());  // Escape closed the maker's window, not the chooser
    TfrMaterialFrame::OtevriUrl = puvodniOtevri;
}

// The texture grid from the keyboard: the arrows choose the texture in the next cell, while
// Enter and the space bar, swallowed there, neither confirm nor cancel the chooser.
TEST_F(MaterialVyber, TheTextureGridFromTheKeyboard) {
    tMaterial m;
    m.SetTextInt(3);  // Andezit, first of "Kámen": Andezit, Čedič, Žula
    TMaterialVyberForm d;
    d.Nastav(&m);
    Ukaz(d);
    TfrMaterialFrame *f = d.MatFrame;
    tDrawGrid *g = f->GridTextInt;
    g->setFocus();
    QTest::keyClick(g, Qt::Key_Right);
    EXPECT_EQ(f->Prac->TextInt, 2);
    EXPECT_TRUE(f->eTextIntNazev->text().startsWith(QStringLiteral("Čedič")));
    QTest::keyClick(g, Qt::Key_Right);
    EXPECT_EQ(f->Prac->TextInt, 1);
    for (Qt::Key k : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        QTest::keyClick(g, k);
        EXPECT_TRUE(d.isVisible()) << k;
    }
    EXPECT_EQ(m.TextInt, 3);
    QTest::mouseClick(d.btnOk, Qt::LeftButton);
    EXPECT_EQ(d.result(), ModalniVysledek::mrOk);
    EXPECT_EQ(m.TextInt, 1);
}

// Each shift of the texture's colour is reached by its label's letter from the keyboard: the
// number then typed over moves its bar, and 0 typed takes the shift back, as the row's "0" button
// does with the mouse (the three "0" buttons share one digit, which is the 150 % button's).
TEST_F(MaterialVyber, TheColourShiftsFromTheKeyboard) {
    tMaterial m;
    m.SetTextInt(3);
    m.Odstin = 40;
    m.Sytost = -30;
    m.Jas = 25;
    TMaterialVyberForm d;
    d.Nastav(&m);
    Ukaz(d);
    d.activateWindow();
    ASSERT_TRUE(Cekani::Aktivni(&d));
    TfrMaterialFrame *f = d.MatFrame;
    struct tRadek {
        Qt::Key klavesa;
        QSpinBox *pole;
        tTrackBar *posuvnik;
        const char *napsat;
        int hodnota;
    } radky[] = {
        {Qt::Key_D, f->eOdstinHodnota, f->eOdstin, "0", 0},
        {Qt::Key_Y, f->eSytostHodnota, f->eSytost, "15", 15},
        {Qt::Key_J, f->eJasHodnota, f->eJas, "0", 0},
    };
    for (const tRadek &r : radky) {
        SCOPED_TRACE(r.pole->objectName().toStdString());
        QTest::keyClick(&d, r.klavesa, Qt::AltModifier);
        ASSERT_TRUE(r.pole->hasFocus());
        QTest::keyClick(r.pole, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(r.pole, QString::fromLatin1(r.napsat));
        EXPECT_EQ(r.posuvnik->value(), r.hodnota);
    }
    QTest::mouseClick(d.btnOk, Qt::LeftButton);
    EXPECT_EQ(d.result(), ModalniVysledek::mrOk);
    EXPECT_EQ(m.Odstin, 0);
    EXPECT_EQ(m.Sytost, 15);
    EXPECT_EQ(m.Jas, 0);
}

// A double click on a hatch style box takes that style and confirms the chooser.
TEST_F(MaterialVyber, ADoubleClickOnAHatchStyleConfirmsIt) {
    tMaterial m;
    m.SetBarva(7, 0, 0);
    TMaterialVyberForm d;
    d.Nastav(&m);
    Ukaz(d);
    TSrafBox *box = d.MatFrame->Sraf[6];
    ASSERT_TRUE(box->isVisible());
    const QPoint stred = box->rect().center();
    QTest::mouseClick(box, Qt::LeftButton, {}, stred);
    QTest::mouseDClick(box, Qt::LeftButton, {}, stred);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), ModalniVysledek::mrOk);
    EXPECT_EQ(m.Srafy, 6);
    ASSERT_NE(Material::PouziteMaterialy().Dej(0), nullptr);
    EXPECT_EQ(Material::PouziteMaterialy().Dej(0)->Srafy, 6);
}

// The buttons under the texture grid make every preview larger or smaller: the cells follow,
// and each preview is made again at the new size, not the old one stretched or repeated. The
// picture is one tile with a left half and a right half, so the preview's size shows as where
// the colour changes within the cell.
TEST_F(MaterialVyber, ThePreviewSizeButtonsRemakeThePreviews) {
    {
        QImage img(256, 256, QImage::Format_RGB32);
        img.fill(qRgb(200, 30, 30));
        for (int y = 0; y < 256; ++y)
            for (int x = 128; x < 256; ++x) img.setPixel(x, y, qRgb(30, 30, 200));
        ASSERT_TRUE(img.save(SlozkaTextur + QStringLiteral("pulky.png")));
        TexturyDat::Textury().Pridej3(5, QStringLiteral("pulky.png"), QStringLiteral("Bloky"),
                                      QStringLiteral("Půlky"), 1, 1);
    }
    tMaterial m;
    m.SetTextInt(5);
    TMaterialVyberForm d;
    d.Nastav(&m);
    Ukaz(d);
    TfrMaterialFrame *f = d.MatFrame;
    ASSERT_TRUE(f->pTextInt->isVisible());
    tDrawGrid *g = f->GridTextInt;
    QPushButton *vetsi = nullptr, *mensi = nullptr;
    for (QPushButton *b : f->pTextInt->findChildren<QPushButton *>()) {
        if (KontrolaOken::BezMnemoniky(b->text()) == QStringLiteral("Zvětšit náhledy textur")) vetsi = b;
        if (KontrolaOken::BezMnemoniky(b->text()) == QStringLiteral("Zmenšit náhledy textur")) mensi = b;
    }
    ASSERT_NE(vetsi, nullptr);
    ASSERT_NE(mensi, nullptr);
    // Where in cell (0, 0) the left half's colour gives way to the right half's, counted from
    // the first pixel of the picture.
    const auto pulka = [&] {
        Cekani::Obehni();
        const QImage o = g->viewport()->grab().toImage();
        const QRect c = g->CellRect(0, 0);
        const int y = c.center().y();
        int prvni = -1;
        for (int x = c.left(); x <= c.right(); ++x) {
            const QColor p(o.pixel(x, y));
            const bool leva = p.red() > 150 && p.blue() < 80, prava = p.blue() > 150 && p.red() < 80;
            if (leva && prvni < 0) prvni = x;
            if (prava && prvni >= 0) return x - prvni;
        }
        return -1;
    };
    struct tKrok {
        bool zvetsit;
        int velikost;
    };
    // From 48: smaller does nothing, then 64, 96, 128, 176, 240, and larger again does nothing.
    const tKrok kroky[] = {{false, 48}, {true, 64}, {true, 96}, {true, 128}, {true, 176},
                           {true, 240}, {true, 240}, {false, 176}, {false, 128}};
    // The cells follow the previews (at the screen's resolution, with their margins).
    const int bunka48 = g->CellRect(0, 0).width();
    const int dpi = g->logicalDpiX();
    EXPECT_EQ(pulka(), 24);
    for (const tKrok &k : kroky) {
        SCOPED_TRACE(k.velikost);
        QTest::mouseClick(k.zvetsit ? vetsi : mensi, Qt::LeftButton);
        EXPECT_EQ(TexturyDat::Textury().VelikostNahleduPx(), k.velikost);
        EXPECT_EQ(g->CellRect(0, 0).width() - bunka48, k.velikost * dpi / 96 - 48 * dpi / 96);
        EXPECT_EQ(pulka(), k.velikost / 2);
    }
    QTest::mouseClick(d.btnStorno, Qt::LeftButton);
}

// A texture kind confirmed with no texture behind it would leave the material pointing at
// nothing, and the element would be drawn without any fill: OK refuses it and says why.
TEST_F(MaterialVyber, OkWithATextureKindButNoTextureChosenKeepsTheDialogOpen) {
    const QString hlaseni = QStringLiteral(
        "Není vybrána žádná textura. Vyberte prosím texturu ze seznamu, nebo zvolte jiný druh materiálu.");
    const auto varovani = [&] {
        int n = 0;
        for (const auto &z : zaznam.zaznamy) n += z.text == hlaseni;
        return n;
    };

    // 1. A colour, then a click on either texture kind and OK straight away.
    for (const bool vlastni : {false, true}) {
        SCOPED_TRACE(vlastni ? "user texture" : "built-in texture");
        Vlastni(QStringLiteral("kura.bmp"), QStringLiteral("Kůra"), QStringLiteral("Borovice"), qRgb(90, 50, 20));
        tMaterial m;
        m.SetBarva(3, 0, 0);
        const tMaterial puvodni(m);
        TMaterialVyberForm d;
        d.Nastav(&m);
        Ukaz(d);
        TfrMaterialFrame *f = d.MatFrame;
        QTest::mouseClick(vlastni ? f->MatTextExt : f->MatTextInt, Qt::LeftButton);
        const int pred = varovani();
        QTest::mouseClick(d.btnOk, Qt::LeftButton);
        EXPECT_EQ(varovani(), pred + 1);
        EXPECT_TRUE(d.isVisible());
        EXPECT_FALSE(m.JeOdlisny(&puvodni));
        // Picking a texture and confirming then works.
        QTreeWidget *strom = vlastni ? f->eKategorieExt : f->eKategorieInt;
        QTest::mouseClick(strom->viewport(), Qt::LeftButton, Qt::NoModifier,
                          strom->visualItemRect(strom->topLevelItem(0)).center());
        KlikniBunku(vlastni ? f->GridTextExt : f->GridTextInt, 0, 0);
        QTest::mouseClick(d.btnOk, Qt::LeftButton);
        EXPECT_EQ(varovani(), pred + 1);
        EXPECT_EQ(d.result(), ModalniVysledek::mrOk);
        EXPECT_EQ(m.Typ, vlastni ? tmTextExt : tmTextInt);
        ASSERT_NE(m.DejTexturu(), nullptr);
        VlastniTextury::GlobalniDefinice().Clear();
        VlastniTextury::GlobalniDefinice().DoplnDoTextur();
    }

    // 2. The material's own user texture deleted through the grid's pop-up menu: OK refuses
    // the texture that is gone; the colour kind then stores the colour its swatch shows.
    tDefiniceVlastniTextury *cihla =
        Vlastni(QStringLiteral("cihla.bmp"), QStringLiteral("Zdi"), QStringLiteral("Cihla"), qRgb(180, 60, 40));
    tMaterial m;
    m.SetTextExt(cihla->Uid());
    TMaterialVyberForm d;
    d.Nastav(&m);
    Ukaz(d);
    TfrMaterialFrame *f = d.MatFrame;
    const QPoint bunka = f->GridTextExt->CellRect(0, 0).center();
    zaznam.odpovedi = {1};
    bool vybrano = false;
    QTimer::singleShot(50, ZaPripadu::Kontext(), [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu) return;
        for (QAction *a : menu->actions())
            if (KontrolaOken::BezMnemoniky(a->text()) == QStringLiteral("Odstranit")) {
                vybrano = true;
                QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(a).center());
            }
    });
    QContextMenuEvent udalost(QContextMenuEvent::Mouse, bunka, f->GridTextExt->viewport()->mapToGlobal(bunka));
    QApplication::sendEvent(f->GridTextExt->viewport(), &udalost);
    ASSERT_TRUE(vybrano);
    ASSERT_EQ(VlastniTextury::GlobalniDefinice().Count(), 0);
    EXPECT_TRUE(f->MatTextExt->isChecked());
    const int pred = varovani();
    QTest::mouseClick(d.btnOk, Qt::LeftButton);
    EXPECT_EQ(varovani(), pred + 1);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(m.Typ, tmTextExt);  // the bound material is written only by a confirmed OK
    QTest::mouseClick(f->MatBarva, Qt::LeftButton);
    QTest::mouseClick(d.btnOk, Qt::LeftButton);
    EXPECT_EQ(d.result(), ModalniVysledek::mrOk);
    EXPECT_EQ(m.Typ, tmBarva);
    EXPECT_EQ(m.Barva1Bgra, f->tBarva1->GetBarvaBgra());

    // 3. A material whose own texture the library lacks (a texture folder set wrongly) is not
    // held back: OK keeps its texture and the rest of what was edited.
    tMaterial chybi;
    chybi.SetTextInt(99);
    TMaterialVyberForm d3;
    d3.Nastav(&chybi);
    Ukaz(d3);
    QTest::mouseClick(d3.MatFrame->btnMeritko150, Qt::LeftButton);
    const int pred3 = varovani();
    QTest::mouseClick(d3.btnOk, Qt::LeftButton);
    EXPECT_EQ(varovani(), pred3);
    EXPECT_EQ(d3.result(), ModalniVysledek::mrOk);
    EXPECT_EQ(chybi.Typ, tmTextInt);
    EXPECT_EQ(chybi.TextInt, 99);
    EXPECT_DOUBLE_EQ(tMaterial::Meritko2Koef(chybi.Meritko), 1.5);
}

// Text in the scale and rotation edits that is no expression: neither bar moves, the rotation
// ignores it, and the scale is reported by OK, which keeps the dialog open on the edit.
TEST_F(MaterialVyber, TypedScaleOrRotationThatIsNoNumber) {
    tLokalizace cz(tLokalizace::Cesky());
    tMaterial m;
    m.SetTextInt(4);
    m.Meritko = 5;
    m.Natoceni = 90;
    TMaterialVyberForm d;
    d.Nastav(&m);
    Ukaz(d);
    TfrMaterialFrame *f = d.MatFrame;
    const size_t pred = zaznam.zaznamy.size();
    f->eMeritkoHodnota->setFocus();
    f->eMeritkoHodnota->selectAll();
    QTest::keyClicks(f->eMeritkoHodnota, QStringLiteral("#15"));
    EXPECT_EQ(f->eMeritko->value(), 5);
    EXPECT_EQ(zaznam.zaznamy.size(), pred);  // nothing while typing
    QTest::keyClick(f->eMeritkoHodnota, Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(zaznam.zaznamy.size(), pred);
    EXPECT_EQ(f->eMeritko->value(), 5);

    f->eNatoceniHodnota->setFocus();
    f->eNatoceniHodnota->selectAll();
    QTest::keyClicks(f->eNatoceniHodnota, QStringLiteral("#90"));
    QTest::keyClick(f->eNatoceniHodnota, Qt::Key_Tab);
    EXPECT_EQ(f->eNatoceni->value(), 90);
    EXPECT_EQ(zaznam.zaznamy.size(), pred);

    QTest::mouseClick(d.btnOk, Qt::LeftButton);
    ASSERT_EQ(zaznam.zaznamy.size(), pred + 1);
    EXPECT_TRUE(zaznam.zaznamy.back().text.startsWith(QStringLiteral("Hodnota (desetinné číslo) je chybně zadána.")));
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(f->eMeritkoHodnota->hasFocus());
    EXPECT_EQ(m.Meritko, 5);

    // A Czech decimal comma inside an expression is read: 150,5 % gives the code of 1.505.
    f->eMeritkoHodnota->setFocus();
    f->eMeritkoHodnota->selectAll();
    QTest::keyClicks(f->eMeritkoHodnota, QStringLiteral("151-0,5"));
    EXPECT_EQ(f->eMeritko->value(), tMaterial::Koef2Meritko(1.505));
    QTest::mouseClick(d.btnStorno, Qt::LeftButton);
    EXPECT_EQ(m.Meritko, 5);
    EXPECT_EQ(m.Natoceni, 90);
}

// Deleting, adding or editing a user texture when its list cannot be saved (a full disk): the
// warning says so and nothing is done half way: a deleted texture keeps its definition, its
// picture and the material's use of it, an added one leaves no picture behind, an edited one
// keeps its name, category and size; once the list can be saved the deletion goes through.
TEST_F(MaterialVyber, UserTexturesWhoseListCannotBeSavedChangeNothing) {
    struct tPlnyDisk : UNI::tSouboroveOperace {
        void Zapis(const QString &, const std::function<void(TStream &)> &) override {
            throw ExHortana(QStringLiteral("Na disku není místo."));
        }
    } plnyDisk;
    tDefiniceVlastniTextury *cihla =
        Vlastni(QStringLiteral("cihla.bmp"), QStringLiteral("Zdi"), QStringLiteral("Cihla"), qRgb(180, 60, 40));
    const QByteArray uid = cihla->Uid();
    const QString obrazek = VlastniTextury::SlozkaVlastnichTextur() + QStringLiteral("cihla.bmp");
    const QString seznam = VlastniTextury::SlozkaVlastnichTextur() + QStringLiteral("Textury2.dat");
    tMaterial m;
    m.SetTextExt(uid);
    TMaterialVyberForm d;
    d.Nastav(&m);
    Ukaz(d);
    TfrMaterialFrame *f = d.MatFrame;
    const auto odstranit = [&] {
        const QPoint bunka = f->GridTextExt->CellRect(0, 0).center();
        bool vybrano = false;
        QTimer::singleShot(50, ZaPripadu::Kontext(), [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu) return;
            for (QAction *a : menu->actions())
                if (KontrolaOken::BezMnemoniky(a->text()) == QStringLiteral("Odstranit")) {
                    vybrano = true;
                    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(a).center());
                }
        });
        QContextMenuEvent udalost(QContextMenuEvent::Mouse, bunka, f->GridTextExt->viewport()->mapToGlobal(bunka));
        QApplication::sendEvent(f->GridTextExt->viewport(), &udalost);
        return vybrano;
    };

    zaznam.odpovedi = {1};
    UNI::tSouboroveOperace *predtim = UNI::NastavSouboroveOperace(&plnyDisk);
    const bool vybrano = odstranit();
    UNI::NastavSouboroveOperace(predtim);
    ASSERT_TRUE(vybrano);
    ASSERT_EQ(zaznam.zaznamy.size(), 2u);  // the question, then the failed save
    EXPECT_EQ(zaznam.zaznamy[0].druh, QStringLiteral("AnoNeStorno"));
    EXPECT_EQ(zaznam.zaznamy[1].text, QStringLiteral("Na disku není místo."));
    ASSERT_EQ(VlastniTextury::GlobalniDefinice().Count(), 1);
    EXPECT_EQ(VlastniTextury::GlobalniDefinice()[0]->Uid(), uid);
    EXPECT_TRUE(QFile::exists(obrazek));
    EXPECT_EQ(f->Prac->Typ, tmTextExt);
    EXPECT_EQ(f->Prac->TextExt, uid);

    // Adding under the full disk: not listed, and the copied picture does not stay behind.
    TfrMaterialFrame::UpravVlastniTexturu = [&](QWidget *, tDefiniceVlastniTextury *def, bool) {
        QImage img(16, 16, QImage::Format_RGB32);
        img.fill(qRgb(1, 2, 3));
        img.save(VlastniTextury::SlozkaVlastnichTextur() + QStringLiteral("list.bmp"));
        def->Soubor = QStringLiteral("list.bmp");
        def->Kategorie = QStringLiteral("Listí");
        def->Nazev = QStringLiteral("Buk");
        def->SirkaM = def->VyskaM = 0.5;
        return true;
    };
    zaznam.zaznamy.clear();
    UNI::NastavSouboroveOperace(&plnyDisk);
    QTest::mouseClick(f->btnPridat, Qt::LeftButton);
    UNI::NastavSouboroveOperace(predtim);
    ASSERT_EQ(zaznam.zaznamy.size(), 1u);
    EXPECT_EQ(zaznam.zaznamy[0].text, QStringLiteral("Na disku není místo."));
    EXPECT_EQ(VlastniTextury::GlobalniDefinice().Count(), 1);
    EXPECT_FALSE(QFile::exists(VlastniTextury::SlozkaVlastnichTextur() + QStringLiteral("list.bmp")));
    EXPECT_EQ(f->eKategorieExt->topLevelItemCount(), 1);

    // Editing under the full disk: the definition keeps what it had.
    TfrMaterialFrame::UpravVlastniTexturu = [&](QWidget *, tDefiniceVlastniTextury *def, bool) {
        def->Nazev = QStringLiteral("Klinker");
        def->Kategorie = QStringLiteral("Dlažba");
        def->SirkaM = def->VyskaM = 3;
        return true;
    };
    zaznam.zaznamy.clear();
    UNI::NastavSouboroveOperace(&plnyDisk);
    QTest::mouseClick(f->btnUpravit, Qt::LeftButton);
    UNI::NastavSouboroveOperace(predtim);
    ASSERT_EQ(zaznam.zaznamy.size(), 1u);
    EXPECT_EQ(zaznam.zaznamy[0].text, QStringLiteral("Na disku není místo."));
    EXPECT_EQ(cihla->Nazev, QStringLiteral("Cihla"));
    EXPECT_EQ(cihla->Kategorie, QStringLiteral("Zdi"));
    EXPECT_DOUBLE_EQ(cihla->SirkaM, 1);
    EXPECT_DOUBLE_EQ(cihla->VyskaM, 1);

    zaznam.odpovedi = {1};
    ASSERT_TRUE(odstranit());
    EXPECT_EQ(VlastniTextury::GlobalniDefinice().Count(), 0);
    EXPECT_FALSE(QFile::exists(obrazek));
    tDefiniceVlastnichTextur ulozene;
    ulozene.Nacti(seznam);
    EXPECT_EQ(ulozene.Count(), 0);
    QTest::mouseClick(d.btnStorno, Qt::LeftButton);
    EXPECT_EQ(m.TextExt, uid);
}

// Leaving the dialog with Escape or "Storno" while the scale edit holds text that is no number
// cancels quietly: the text no longer matters, so it is not reported.
TEST_F(MaterialVyber, CancellingWithABadScaleTypedSaysNothing) {
    for (const bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Escape" : "Storno");
        tMaterial m;
        m.SetTextInt(4);
        TMaterialVyberForm d;
        d.Nastav(&m);
        Ukaz(d);
        zaznam.zaznamy.clear();
        d.MatFrame->eMeritkoHodnota->setFocus();
        d.MatFrame->eMeritkoHodnota->selectAll();
        QTest::keyClicks(d.MatFrame->eMeritkoHodnota, QStringLiteral("#15"));
        if (escape) QTest::keyClick(d.MatFrame->eMeritkoHodnota, Qt::Key_Escape);
        else QTest::mouseClick(d.btnStorno, Qt::LeftButton);
        Cekani::Obehni();
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(d.result(), ModalniVysledek::mrCancel);
        EXPECT_TRUE(zaznam.zaznamy.empty()) << (zaznam.zaznamy.empty() ? "" : zaznam.zaznamy[0].text.toStdString());
    }
}

// "Upravit" under the user's textures acts on the current cell: it is disabled while that
// holds no texture of the user's own (nothing chosen yet, or another kind of material), and
// edits the chosen one once the user picks it.
TEST_F(MaterialVyber, TheEditButtonFollowsTheCurrentUserTexture) {
    tDefiniceVlastniTextury *kura =
        Vlastni(QStringLiteral("kura.bmp"), QStringLiteral("Kůra"), QStringLiteral("Borovice"), qRgb(90, 50, 20));
    std::vector<QString> upravene;
    TfrMaterialFrame::UpravVlastniTexturu = [&](QWidget *, tDefiniceVlastniTextury *def, bool novy) {
        if (!novy) upravene.push_back(def->Nazev);
        return false;
    };
    for (const bool sprava : {true, false}) {
        SCOPED_TRACE(sprava ? "texture management" : "a colour material");
        upravene.clear();
        tMaterial m;
        TMaterialVyberForm d;
        if (sprava) d.NastavRezim(true);
        else d.Nastav(&m);
        Ukaz(d);
        TfrMaterialFrame *f = d.MatFrame;
        if (!sprava) {
            QTest::mouseClick(f->MatTextExt, Qt::LeftButton);
            ASSERT_TRUE(f->MatTextExt->isChecked());
        }
        ASSERT_TRUE(f->btnUpravit->isVisible());
        EXPECT_FALSE(f->btnUpravit->isEnabled());
        QTest::mouseClick(f->btnUpravit, Qt::LeftButton);
        EXPECT_TRUE(upravene.empty());
        QTest::mouseClick(f->eKategorieExt->viewport(), Qt::LeftButton, Qt::NoModifier,
                          f->eKategorieExt->visualItemRect(f->eKategorieExt->topLevelItem(0)).center());
        ASSERT_EQ(f->Prac->Typ, tmTextExt);
        EXPECT_TRUE(f->btnUpravit->isEnabled());
        QTest::mouseClick(f->btnUpravit, Qt::LeftButton);
        EXPECT_EQ(upravene, std::vector<QString>{kura->Nazev});
        // Back to a colour: the user's textures are hidden, the button goes with them.
        if (!sprava) {
            QTest::mouseClick(f->MatBarva, Qt::LeftButton);
            ASSERT_TRUE(f->MatBarva->isChecked());
            EXPECT_FALSE(f->btnUpravit->isEnabled());
        }
        QTest::mouseClick(d.btnStorno, Qt::LeftButton);
    }
}

// The management of user textures as the main window opens it, without a material: its scale
// and rotation rows show the values of a plain material, not empty edits, and a texture clicked
// in the grid is taken and highlighted as in the chooser.
TEST_F(MaterialVyber, TextureManagementWithoutAMaterialShowsAPlainOne) {
    tLokalizace cz(tLokalizace::Cesky());
    Vlastni(QStringLiteral("kura.bmp"), QStringLiteral("Kůra"), QStringLiteral("Borovice"), qRgb(90, 50, 20));
    TMaterialVyberForm d;
    d.NastavRezim(true);
    Ukaz(d);
    TfrMaterialFrame *f = d.MatFrame;
    EXPECT_EQ(f->eMeritkoHodnota->text(), QStringLiteral("100,00"));
    EXPECT_TRUE(f->xMeritko->text().startsWith(QStringLiteral("100,00 % (")));
    EXPECT_EQ(f->eNatoceniHodnota->text(), QStringLiteral("0"));
    EXPECT_TRUE(f->MatTextExt->isChecked());
    EXPECT_EQ(f->Prac->Typ, tmBarva);
    EXPECT_EQ(f->Prac->Barva1Bgra, Barva::PaletaBgra[7]);
    QTest::mouseClick(f->eKategorieExt->viewport(), Qt::LeftButton, Qt::NoModifier,
                      f->eKategorieExt->visualItemRect(f->eKategorieExt->topLevelItem(0)).center());
    EXPECT_EQ(f->Prac->Typ, tmTextExt);
    EXPECT_EQ(f->eTextExtNazev->text().left(8), QStringLiteral("Borovice"));
    QTest::mouseClick(d.btnStorno, Qt::LeftButton);
    EXPECT_EQ(d.result(), ModalniVysledek::mrCancel);
}
