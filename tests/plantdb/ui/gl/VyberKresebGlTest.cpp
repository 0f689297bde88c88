// The three drawing pickers opened as the plant record editor will open them, driven with
// the mouse under a real X server (their previews are drawn off screen through OpenGL).
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <QSlider>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <QItemSelectionModel>

#include "common/KontrolaOken.h"
#include "../../KresbyPomocne.h"
#include "common/ZaznamDialogu.h"
#include "core/ui/Barva.h"
#include "core/ui/DrawGrid.h"
#include "core/ui/VyberBarvy.h"
#include "plantdb/KresbyRostlin.h"
#include "plantdb/NoveKresby.h"
#include "plantdb/Vdf2.h"
#include "plantdb/VdfTvary.h"
#include "plantdb/ui/DrevinyEditor.h"
#include "plantdb/ui/DrevinyPodDialogy.h"
#include "plantdb/ui/VyberKresebRostlin.h"
#include "common/Cekani.h"
#include "common/ZaPripadu.h"

using namespace KresbyPomocne;
using namespace Qt::StringLiterals;

namespace {

QByteArray Tvar() {
    tVdf v;
    v.Hlavicka(100, 200, 50, 2, 8);
    v.Kody({{3, 0}, {5, 0}});
    v.Pasy({50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 5});
    v.Koruna(0, 160);
    v.Data(tVdf::Polygon(1, {{0, 0}, {100, 0}, {100, 160}, {0, 160}}));
    v.Data(tVdf::Polygon(2, {{45, 160}, {55, 160}, {55, 200}, {45, 200}}));
    v.Konec();
    return v.b;
}

class VyberKreseb : public ::testing::Test {
protected:
    void SetUp() override {
        s = dir.path() + QLatin1Char('/');
        for (const char *n : {"A", "B", "C"}) Soubor(s + QString::fromLatin1(n) + ".VDF", Tvar());
        Soubor(s + "TVARY.DAT", "A 3\r\nB 7\r\nC 12\r\n");
        const QByteArray obrazek = Vd2Obrazek({{1, 0}, {4, 0}}, {{0, {-0.5f, 0, 0.5f, 0, 0, 1}}});
        Soubor(s + "00000001.vd2", Vd2(obrazek));
        Soubor(s + "0000002A.vd2", Vd2(obrazek));
        Soubor(s + "00000003$.vd2", "00000001");
        Soubor(s + "Salvia.vd2", Vd2(obrazek));
        Soubor(s + "0000000G.vd2", Vd2(obrazek));
        Soubor(s + "00000009.vd2", "damaged");
        QDir(s).mkpath("Vdn0256");
        QDir(s).mkpath("Vdn");
        QImage png(16, 80, QImage::Format_ARGB32);
        png.fill(qRgba(200, 200, 200, 255));
        for (int id : {2, 7, 11}) {
            png.save(s + QStringLiteral("Vdn0256/n%1.png").arg(id, 2, 10, QLatin1Char('0')));
            tNovaKresbaParametry().ZapisDoSouboru(s + QStringLiteral("Vdn/n%1.dat").arg(id, 2, 10, QLatin1Char('0')));
        }
        KresbyRostlin::NactiTvaryKorun(s);
        KresbyRostlin::NastavSlozkuVd2(s);
        KresbyRostlin::DefinujNoveKresby(s, 256);
    }
    void TearDown() override { KresbyRostlin::Uvolni(); }

    static void Klikni(tDrawGrid *m, int sloupec, int radek) {
        QTest::mouseClick(m->viewport(), Qt::LeftButton, {}, m->CellRect(sloupec, radek).center());
    }

    QTemporaryDir dir;
    QString s;
    tZaznamDialogu dialogy;
};

bool Blizko(const QColor &a, const QColor &b) {
    return std::abs(a.red() - b.red()) <= 3 && std::abs(a.green() - b.green()) <= 3 && std::abs(a.blue() - b.blue()) <= 3;
}

tTvar Obrys() {
    tTvar t{};
    t.Pocet = 3;
    const uint8_t x[3] = {60, 100, 60}, y[3] = {0, 40, 80};
    for (int i = 0; i < 3; ++i) t.x[i] = x[i], t.y[i] = y[i];
    return t;
}

} // namespace

TEST_F(VyberKreseb, TvarKoruny) {
    TVzhledForm f;
    EXPECT_EQ(f.Seznam.size(), 3u);
    // Shape 0 (none): no cell matches it; "Použít" on an empty cell does nothing.
    f.Nastav(0, Obrys(), 4, 6, 2, 8);
    f.show();
    ASSERT_TRUE(Cekani::Ukazano(&f));
    // Every column of the grid in sight, without a scroll bar across it.
    EXPECT_FALSE(f.Mrizka->horizontalScrollBar()->isVisible());
    EXPECT_EQ(KontrolaOken::OrezaneTexty(&f).join(QLatin1Char('\n')).toStdString(), std::string());
    for (int c = 0; c < TVzhledForm::kSloupcu; ++c)
        if (tVDFtvar *t = f.TvarBunky(c, 0)) EXPECT_NE(t->id, 0);
    Klikni(f.Mrizka, 5, 0);
    EXPECT_EQ(f.Mrizka->Col(), 5);
    EXPECT_FALSE(f.Pouzij->isEnabled());
    EXPECT_FALSE(f.AkceVelky->isEnabled());
    f.Pouzit();
    EXPECT_EQ(f.result(), 0);
    EXPECT_TRUE(f.isVisible());
    // The current shape is selected; a click on a cell with a shape enables "Použít".
    f.Nastav(7, Obrys(), 4, 6, 2, 8);
    EXPECT_EQ(f.Mrizka->Col(), 1);
    Klikni(f.Mrizka, 2, 0);
    EXPECT_TRUE(f.Pouzij->isEnabled());
    // The large view opens for the shape (modally: the timer fires in its loop).
    QString titulek;
    QTimer::singleShot(0, ZaPripadu::Kontext(), [&] {
        if (QWidget *w = QApplication::activeModalWidget()) {
            titulek = w->windowTitle();
            w->close();
        }
    });
    f.AkceVelky->trigger();
    EXPECT_EQ(titulek, QStringLiteral("Zvětšený vzhled rostliny"));
    QTest::mouseClick(f.Pouzij, Qt::LeftButton);
    EXPECT_EQ(f.result(), int(QDialog::Accepted));
    EXPECT_EQ(f.vyb_id, 12);
}

TEST_F(VyberKreseb, VelkyNahledKresli) {
    TVzhledVelkyForm f;
    f.Nastav(Obrys(), VdfTvary().DejTvar(3), 4, 6, 2, 8);
    f.show();
    ASSERT_TRUE(Cekani::Ukazano(&f));
    const QImage obr = f.PaintBox->grab().toImage();
    // The crown in the foliage colour at the middle of the box, the background at its corner.
    const QColor stred = obr.pixelColor(obr.width() / 2, obr.height() / 2);
    EXPECT_TRUE(Blizko(stred, QColor(0, 160, 0))) << stred.name().toStdString();
    EXPECT_EQ(obr.pixelColor(1, 1), QColor(255, 255, 255));

    // "Barva pozadí" clicked, a palette colour picked: the box is drawn on that colour, the
    // crown stays.
    const int index = 16 + 36 * 5;  // pure red of the colour cube
    bool vybrano = false;
    QTimer::singleShot(0, ZaPripadu::Kontext(), [&] {
        auto *d = qobject_cast<TVyberBarvyForm *>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        tDrawGrid *g = nullptr;
        int c = 0, r = 0;
        ASSERT_TRUE(d->BunkaPalety(index, g, c, r));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->CellRect(c, r).center());
        QTest::mouseClick(d->btnOk, Qt::LeftButton);
        vybrano = true;
    });
    QTest::mouseClick(f.BarvaPozadi, Qt::LeftButton);
    ASSERT_TRUE(vybrano);
    const QImage cervene = f.PaintBox->grab().toImage();
    const TAlphaColor bgra = Barva::PaletaBgra[index];
    EXPECT_EQ(cervene.pixelColor(1, 1), QColor((bgra >> 16) & 0xFF, (bgra >> 8) & 0xFF, bgra & 0xFF));
    EXPECT_TRUE(Blizko(cervene.pixelColor(cervene.width() / 2, cervene.height() / 2), QColor(0, 160, 0)));
}

// Enter and Escape both close the large view.
TEST_F(VyberKreseb, VelkyNahledZaviraEnterIEscape) {
    for (const Qt::Key klavesa : {Qt::Key_Return, Qt::Key_Escape}) {
        TVzhledVelkyForm f;
        f.Nastav(Obrys(), VdfTvary().DejTvar(3), 4, 6, 2, 8);
        f.show();
        ASSERT_TRUE(Cekani::Ukazano(&f));
        QTest::keyClick(&f, klavesa);
        EXPECT_FALSE(f.isVisible()) << klavesa;
    }
}

TEST_F(VyberKreseb, NoveKresby) {
    tDrevina d{};
    DrevinyDat::PripravNovyZaznam(d, 0, 1);
    d.Cha.Koruna = Obrys();
    d.Cha.Vyska = 600;
    d.Cha.Sirka = 400;
    d.Cha.kListy[4] = 2;
    d.Cha.Kura = 8;
    TNoveKresbyVyberForm f;
    f.Nastav(7, 0, &d);
    f.show();
    ASSERT_TRUE(Cekani::Ukazano(&f));
    ASSERT_EQ(f.Nahledy.size(), 3u);
    EXPECT_EQ(f.Mrizka->Col(), 1);
    EXPECT_EQ(f.Nahledy[0].NahledBmp.size(), QSize(192, 192));
    // A screen of another density: the previews are made anew.
    QScreen *obrazovka = f.windowHandle()->screen();
    ASSERT_NE(obrazovka, nullptr);
    const qint64 predtim = f.Nahledy[0].NahledBmp.cacheKey();
    const double dpi = obrazovka->logicalDotsPerInch();
    emit obrazovka->logicalDotsPerInchChanged(dpi * 1.5);
    ASSERT_EQ(f.Nahledy.size(), 3u);
    EXPECT_NE(f.Nahledy[0].NahledBmp.cacheKey(), predtim);
    emit obrazovka->logicalDotsPerInchChanged(dpi);
    Klikni(f.Mrizka, 2, 0);
    QTest::mouseClick(f.Pouzij, Qt::LeftButton);
    EXPECT_EQ(f.result(), int(QDialog::Accepted));
    EXPECT_EQ(f.vyb_id, 11);
    // A perennial gets an empty grid.
    tDrevina t{};
    DrevinyDat::PripravNovyZaznam(t, 10, 2);
    TNoveKresbyVyberForm g;
    g.Nastav(0, 0, &t);
    g.show();
    ASSERT_TRUE(Cekani::Ukazano(&g));
    EXPECT_TRUE(g.Nahledy.empty());
    EXPECT_FALSE(g.Pouzij->isEnabled());
}

// No drawing set yet: the grid the focus comes to shows no cell chosen and none is current
// unseen, so Enter uses nothing; the first arrow takes the first cell, marked, and Enter uses
// that one.
TEST_F(VyberKreseb, NoveKresbyBezKresbyKlavesnici) {
    tDrevina d{};
    DrevinyDat::PripravNovyZaznam(d, 0, 1);
    d.Cha.Koruna = Obrys();
    d.Cha.Vyska = 600;
    d.Cha.Sirka = 400;
    TNoveKresbyVyberForm f;
    f.Nastav(0, 0, &d);
    f.show();
    f.activateWindow();
    ASSERT_TRUE(Cekani::Aktivni(&f));
    ASSERT_GE(f.Nahledy.size(), 2u);
    f.Mrizka->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(f.Mrizka->hasFocus());
    EXPECT_EQ(f.Mrizka->Col(), -1);
    EXPECT_FALSE(f.Pouzij->isEnabled());
    QTest::keyClick(f.Mrizka, Qt::Key_Return);
    EXPECT_TRUE(f.isVisible());
    EXPECT_NE(f.result(), int(QDialog::Accepted));
    QTest::keyClick(f.Mrizka, Qt::Key_Right);
    ASSERT_EQ(f.Mrizka->Col(), 0);
    EXPECT_EQ(f.Mrizka->Row(), 0);
    EXPECT_TRUE(f.Mrizka->selectionModel()->isSelected(f.Mrizka->currentIndex()));
    EXPECT_TRUE(f.Pouzij->isEnabled());
    QTest::keyClick(f.Mrizka, Qt::Key_Return);
    EXPECT_EQ(f.result(), int(QDialog::Accepted));
    EXPECT_EQ(f.vyb_id, f.Nahledy[0].IdKresby);
}

TEST_F(VyberKreseb, Trvalky) {
    TVzhledKvetinyForm f;
    f.Nastav(2, 14, 0x2A);
    f.show();
    ASSERT_TRUE(Cekani::Ukazano(&f));
    // Only 12-character hexadecimal names that read: 00000001 and 0000002A.
    ASSERT_EQ(f.KresbyId.size(), 2u);
    EXPECT_EQ(f.KresbyId[0], 1u);
    EXPECT_EQ(f.KresbyId[1], 0x2Au);
    EXPECT_EQ(f.Mrizka->Col(), 1);
    // Resizing keeps the current drawing.
    const int sloupcu = f.Mrizka->ColCount();
    f.resize(250, 400);
    QApplication::processEvents();
    EXPECT_LT(f.Mrizka->ColCount(), sloupcu);
    EXPECT_EQ(f.IndexBunky(f.Mrizka->Col(), f.Mrizka->Row()), 1);
    f.Velikost->setValue(150);
    EXPECT_EQ(f.IndexBunky(f.Mrizka->Col(), f.Mrizka->Row()), 1);
    // A denser screen makes the cells larger by as much, and back again.
    QScreen *obrazovka = f.windowHandle()->screen();
    ASSERT_NE(obrazovka, nullptr);
    const double dpi = obrazovka->logicalDotsPerInch();
    const int strana = f.Mrizka->CellRect(0, 0).width();
    emit obrazovka->logicalDotsPerInchChanged(dpi * 1.5);
    EXPECT_DOUBLE_EQ(f.KoeficientZvetseni, 1.5);
    EXPECT_NEAR(f.Mrizka->CellRect(0, 0).width(), strana * 1.5, 2);
    EXPECT_EQ(f.IndexBunky(f.Mrizka->Col(), f.Mrizka->Row()), 1);
    emit obrazovka->logicalDotsPerInchChanged(dpi);
    EXPECT_DOUBLE_EQ(f.KoeficientZvetseni, 1.0);
    // A cell rendered: the foliage colour at its middle.
    const QRect r = f.Mrizka->CellRect(0, 0);
    const QImage obr = f.Mrizka->viewport()->grab().toImage();
    const QColor stred = obr.pixelColor(r.center().x(), r.top() + r.height() / 2);
    EXPECT_TRUE(Blizko(stred, QColor(0, 160, 0))) << stred.name().toStdString();
    Klikni(f.Mrizka, 0, 0);
    QTest::mouseClick(f.OK, Qt::LeftButton);
    EXPECT_EQ(f.result(), int(QDialog::Accepted));
    EXPECT_EQ(f.VybralKresbu, 1u);
}

// The record editor draws the crown shape and a perennial's four looks through its own
// off-screen surfaces, follows the record as it is edited and draws again after a close.
TEST_F(VyberKreseb, RecordEditorPreviewsFollowTheRecord) {
    auto stred = [](QWidget *w) {
        const QImage obr = w->grab().toImage();
        return obr.pixelColor(obr.width() / 2, obr.height() / 2);
    };
    tDrevina strom{};
    DrevinyDat::PripravNovyZaznam(strom, 0, 1);
    strom.Cha.Koruna = Obrys();
    strom.Cha.Vyska = 600;
    strom.Cha.Sirka = 400;
    strom.Cha.kListy[5] = 2;
    strom.Cha.Kura = 8;
    strom.Tva.Letni3D = 3;
    TDreviny1Form f;
    f.Nastav(&strom, 0, -1, false);
    f.show();
    ASSERT_TRUE(Cekani::Ukazano(&f));
    EXPECT_TRUE(Blizko(stred(f.pxTvar), QColor(0, 160, 0))) << stred(f.pxTvar).name().toStdString();
    EXPECT_EQ(f.pxTvar->grab().toImage().pixelColor(1, 1), QColor(255, 255, 255));
    // A width typed far beyond the height draws the plant low: the middle is background.
    f.zSirka->setText(u"40"_s);
    EXPECT_EQ(stred(f.pxTvar), QColor(255, 255, 255));
    f.zSirka->setText(u"4"_s);
    EXPECT_TRUE(Blizko(stred(f.pxTvar), QColor(0, 160, 0)));
    // Without a shape the box is empty.
    f.OdstranitKresbu(false);
    EXPECT_EQ(stred(f.pxTvar), QColor(255, 255, 255));
    dialogy.odpovedi = {1};
    f.reject();
    ASSERT_FALSE(f.isVisible());

    // A perennial in the same form after the close: its own drawing in all four boxes on the
    // background of the 3D scene.
    tDrevina trvalka{};
    DrevinyDat::PripravNovyZaznam(trvalka, 10, 5);
    trvalka.Zadal = 0;
    trvalka.TrvKresba.IdKresby = 0x2A;
    trvalka.TrvCha.BarvaOlisteni = 2;
    trvalka.TrvCha.KvetyBarvy[0] = 14;
    f.Nastav(&trvalka, 0, -1, false);
    f.show();
    ASSERT_TRUE(Cekani::Ukazano(&f));
    f.Stranky->setCurrentWidget(f.pgTrvVzhled);
    QApplication::processEvents();
    const TColor pozadi = Barva::Paleta[194];
    for (tKreslenaPlocha *x : f.pxTrvalka) {
        EXPECT_TRUE(Blizko(stred(x), QColor(0, 160, 0))) << x->objectName().toStdString();
        EXPECT_EQ(x->grab().toImage().pixelColor(1, 1),
                  QColor(Barva::Cervena(pozadi), Barva::Zelena(pozadi), Barva::Modra(pozadi)));
    }
    // The drawing was read once for the four boxes: repainting them reads no file again.
    ASSERT_TRUE(QFile::remove(s + "0000002A.vd2"));
    for (tKreslenaPlocha *x : f.pxTrvalka) EXPECT_TRUE(Blizko(stred(x), QColor(0, 160, 0))) << x->objectName().toStdString();
    // Without an own look the plant's numbers name the drawing; there is none for 5.
    dialogy.odpovedi = {1};
    f.OdstranitVzhled();
    EXPECT_TRUE(f.NahledTrvalky(1, QSize(50, 50)).isNull());
    EXPECT_FALSE(Blizko(stred(f.pxTrvalka[0]), QColor(0, 160, 0)));
    // ... and the drawing numbered by them when it exists.
    trvalka.Cislo = 1;
    trvalka.TrvKresba.IdKresby = 0;
    f.Nastav(&trvalka, 0, -1, false);
    EXPECT_FALSE(f.NahledTrvalky(3, QSize(50, 50)).isNull());
    // A woody plant has no perennial look.
    f.Nastav(&strom, 0, -1, false);
    EXPECT_TRUE(f.NahledTrvalky(1, QSize(50, 50)).isNull());
    dialogy.odpovedi = {1};
    f.reject();
}
