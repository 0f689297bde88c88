// The 3D picture's dialog and its catalogue picker: the category a picture opens in, the grid's
// columns, the recommended size from the picture file, kept proportions, merged values of
// several pictures and what OK writes.
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QMouseEvent>
#include <QSplitter>
#include <QTest>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <optional>
#include <gtest/gtest.h>

#include "dialogs/features/ui/VlozenyObrazek3DForm.h"
#include "common/Lokalizace.h"
#include "common/Registrovano.h"
#include "planview/ui/ZobrazeniForm.h"
#include "project/KodyPrikazu.h"
#include "project/Okna.h"
#include "common/ZaznamDialogu.h"
#include "common/Cekani.h"
#include "core/Slozky.h"
#include "exchange/webcache/MaleObrazkyCache.h"
#include "core/UNIZpravy.h"
#include "elements/landscape/Obrazek3D.h"
#include "elements/landscape/VlozeneObrazkyDat.h"
#include "project/Projekt.h"
#include "project/Prvky.h"

namespace {
struct tVybraneObrazky3D {
    tProjekt projekt;
    std::vector<std::unique_ptr<tVlozenyObrazek3D>> p;
    tVyber v;
    explicit tVybraneObrazky3D(int pocet) : v(&projekt) {
        for (int i = 0; i < pocet; ++i) {
            p.push_back(std::make_unique<tVlozenyObrazek3D>(&projekt));
            v.Add(p.back().get(), false);
        }
    }
};

// The built-in catalogue over a temporary data folder; picture 10 is a 300 x 900 file there.
struct tKatalogVeSlozce {
    tKatalogVeSlozce() {
        QDir(dir.path()).mkpath(QStringLiteral("Obrazky"));
        QImage i(300, 900, QImage::Format_ARGB32);
        i.fill(Qt::darkGreen);
        EXPECT_TRUE(i.save(dir.filePath(QStringLiteral("Obrazky/AC_004.png"))));
        VlozeneObrazkyDat::NaplnVestavene(dir.path());
    }
    ~tKatalogVeSlozce() { VlozeneObrazkyDat::Katalog().Clear(); }
    QTemporaryDir dir;
};
} // namespace

TEST(VlozeneObrazkyForm, OpensOnThePicturesOwnCategory) {
    const tKatalogVeSlozce k;
    TVlozeneObrazkyForm f;
    ASSERT_EQ(f.eKategorie->topLevelItemCount(), 4);
    EXPECT_EQ(f.eKategorie->topLevelItem(0)->text(0), QStringLiteral("- vše -"));
    // The categories as the start-up registers them: the standing people first.
    EXPECT_EQ(f.eKategorie->topLevelItem(1)->text(0), QStringLiteral("Lidé - stojící"));
    EXPECT_EQ(f.eKategorie->topLevelItem(2)->text(0), QStringLiteral("Lidé - sedící"));
    EXPECT_EQ(f.eKategorie->topLevelItem(3)->text(0), QStringLiteral("Zvířata"));
    EXPECT_EQ(f.ObrazkyVKategoriich[0]->Count(), 55);
    EXPECT_EQ(f.ObrazkyVKategoriich[3]->Count(), 9);
    struct tPripad {
        int16_t id;
        int uzel;
    };
    for (const tPripad c : {tPripad{29, 3}, tPripad{10, 1}, tPripad{1, 2}, tPripad{-1, 0}, tPripad{77, 0}}) {
        SCOPED_TRACE(c.id);
        f.eKategorie->clearSelection();
        f.OznacitID = c.id;
        f.PoZobrazeni();
        ASSERT_EQ(f.eKategorie->selectedItems().size(), 1);
        EXPECT_EQ(f.eKategorie->indexOfTopLevelItem(f.eKategorie->selectedItems().first()), c.uzel);
        EXPECT_EQ(f.OznacitID, -1);
        if (c.id > 0 && c.id <= 55) {
            ASSERT_NE(f.VybranyObrazek(), nullptr);
            EXPECT_EQ(f.VybranyObrazek()->fID, c.id);
            EXPECT_TRUE(f.aOK->isEnabled());
            f.aOK->click();
            EXPECT_EQ(f.vyb_ID, c.id);
        }
    }
}

TEST(VlozeneObrazkyForm, GridColumnsFitBesideTheScrollBar) {
    struct tPripad {
        int sirka, cara, posuvnik, sloupec, sloupcu;
    };
    for (const tPripad c : {tPripad{300, 1, 17, 100, 2}, tPripad{323, 1, 17, 100, 3}, tPripad{322, 1, 17, 100, 2},
                            tPripad{50, 1, 17, 100, 1}, tPripad{0, 0, 0, 0, 1}}) {
        SCOPED_TRACE(c.sirka);
        EXPECT_EQ(VlozeneObrazky::PocetSloupcu(c.sirka, c.cara, c.posuvnik, c.sloupec), c.sloupcu);
    }
}

// The recommended size of a picked picture, in metres with three decimals; the other size
// follows one typed while the proportions are kept. A size typed as letters is said at once,
// each change as the user types it, and the other size stays; a number still being typed ("1."
// before its decimals) is that number.
TEST(VlozenyObrazek3DForm, RecommendedSizeFromThePictureAndKeptProportions) {
    const tKatalogVeSlozce k;
    tVybraneObrazky3D d(1);
    TVlozenyObrazek3DForm f;
    f.Nastav(&d.v, nullptr, true);
    // A new picture has no size: the edits are empty until a picture is picked.
    EXPECT_TRUE(f.eSirka->text().isEmpty());
    f.show();
    f.frObrazek->Vybrano(10);
    EXPECT_EQ(f.ePuvodniSirka->text(), QStringLiteral("0.600"));
    EXPECT_EQ(f.ePuvodniVyska->text(), QStringLiteral("1.800"));
    EXPECT_EQ(f.eSirka->text(), QStringLiteral("0.600"));
    EXPECT_EQ(f.eVyska->text(), QStringLiteral("1.800"));
    f.eZachovatProporce->setChecked(true);
    const QString chyba = QStringLiteral("'%1' není platná číselná hodnota v plovoucí čárce");
    struct tPripad {
        const char *pole, *napsano;
        QStringList zpravy;
        const char *druhe;  // the other size afterwards
    };
    const tPripad pripady[] = {
        {"eVyska", "3.6", {}, "1.200"},
        {"eSirka", "0,2", {}, "0.600"},
        {"eSirka", "0.3", {}, "0.900"},
        {"eVyska", "ab", {chyba.arg("a"), chyba.arg("ab")}, "0.3"},
        {"eVyska", "1.", {}, "0.333"},
        {"eVyska", "-", {chyba.arg("-")}, "0.333"},
        {"eSirka", "x2", {chyba.arg("x"), chyba.arg("x2")}, "-"},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.napsano);
        tZaznamDialogu zaznam;
        auto *e = f.findChild<QLineEdit *>(QString::fromLatin1(c.pole));
        QLineEdit *druhe = e == f.eVyska ? f.eSirka : f.eVyska;
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, QString::fromLatin1(c.napsano));
        EXPECT_EQ(zaznam.Texty(), c.zpravy);
        for (const auto &z : zaznam.zaznamy) EXPECT_EQ(z.titulek, UNI::TextUpozorneni());
        EXPECT_EQ(druhe->text(), QString::fromLatin1(c.druhe));
    }
    f.eZachovatProporce->setChecked(false);
    f.eVyska->setText(QStringLiteral("2"));
    f.eSirka->setText(QStringLiteral("0.3"));
    EXPECT_EQ(f.eVyska->text(), QStringLiteral("2"));
    f.OK->click();
    EXPECT_DOUBLE_EQ(d.p[0]->Vyska, 2);
    EXPECT_DOUBLE_EQ(d.p[0]->Sirka, 0.3);
    EXPECT_EQ(d.p[0]->ObrazekInterniId, 10);
    EXPECT_FALSE(d.p[0]->ZachovatProporce);
}

// The sizes a picked picture brings are written in the user's own number format, so OK reads
// them back in every locale (a German "1.800" would be refused as ambiguous), and a size typed
// key by key with that format keeps the proportions.
TEST(VlozenyObrazek3DForm, SizesOfAPickedPictureReadBackInEveryLocale) {
    const tKatalogVeSlozce k;
    const struct {
        QLocale lokal;
        QString sirka, vyska, napsano, druha;
    } pripady[] = {
        {tLokalizace::Nemecky(), "0,600", "1,800", "3,6", "1,200"},
        {tLokalizace::Anglicky(), "0.600", "1.800", "3.6", "1.200"},
        {tLokalizace::Cesky(), "0,600", "1,800", "3,6", "1,200"},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.lokal.name().toStdString());
        const tLokalizace mistni(c.lokal);
        tZaznamDialogu zaznam;
        for (const bool napsat : {false, true}) {
            tVybraneObrazky3D d(1);
            TVlozenyObrazek3DForm f;
            f.Nastav(&d.v, nullptr, true);
            f.show();
            f.frObrazek->Vybrano(10);
            EXPECT_EQ(f.ePuvodniSirka->text(), c.sirka);
            EXPECT_EQ(f.eSirka->text(), c.sirka);
            EXPECT_EQ(f.eVyska->text(), c.vyska);
            if (napsat) {
                if (!f.eZachovatProporce->isChecked()) QTest::mouseClick(f.eZachovatProporce, Qt::LeftButton, {}, QPoint(5, 5));
                ASSERT_TRUE(f.eZachovatProporce->isChecked());
                f.eVyska->setFocus();
                f.eVyska->selectAll();
                QTest::keyClicks(f.eVyska, c.napsano);
                EXPECT_EQ(f.eSirka->text(), c.druha);
            }
            QTest::mouseClick(f.OK, Qt::LeftButton);
            ASSERT_TRUE(zaznam.zaznamy.empty()) << zaznam.Texty().join('|').toStdString();
            EXPECT_DOUBLE_EQ(d.p[0]->Sirka, napsat ? 1.2 : 0.6);
            EXPECT_DOUBLE_EQ(d.p[0]->Vyska, napsat ? 3.6 : 1.8);
        }
    }
}

// Dragging the divider between the categories and the grid lays the grid out again: every
// column it shows fits its width, none hides on the right.
TEST(VlozeneObrazkyForm, DraggingTheDividerReflowsTheGrid) {
    const tKatalogVeSlozce k;
    TVlozeneObrazkyForm f;
    f.resize(1000, 600);
    f.show();
    f.PoZobrazeni();
    auto *deleni = f.findChild<QSplitter *>();
    ASSERT_NE(deleni, nullptr);
    const auto tahni = [&](int dx) {
        QWidget *h = deleni->handle(1);
        const QPoint z = h->rect().center();
        QMouseEvent stisk(QEvent::MouseButtonPress, z, h->mapToGlobal(z), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(h, &stisk);
        const QPoint k2 = z + QPoint(dx, 0);
        QMouseEvent tah(QEvent::MouseMove, k2, h->mapToGlobal(k2), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(h, &tah);
        QMouseEvent pusteni(QEvent::MouseButtonRelease, k2, h->mapToGlobal(k2), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(h, &pusteni);
        // The panes take their new widths as the window lays itself out.
        QApplication::processEvents();
    };
    const auto vejdeSe = [&] {
        return f.grVlozeneObrazky->columnCount() * f.grVlozeneObrazky->horizontalHeader()->defaultSectionSize() <=
               f.grVlozeneObrazky->viewport()->width();
    };
    const int pred = f.grVlozeneObrazky->columnCount();
    ASSERT_GE(pred, 3);
    EXPECT_TRUE(vejdeSe());
    tahni(330);
    EXPECT_LT(f.grVlozeneObrazky->columnCount(), pred);
    EXPECT_TRUE(vejdeSe());
    tahni(-330);
    EXPECT_EQ(f.grVlozeneObrazky->columnCount(), pred);
    EXPECT_TRUE(vejdeSe());
    // Every picture of the node still has its cell.
    ASSERT_NE(f.VybranySeznam(), nullptr);
    EXPECT_GE(f.grVlozeneObrazky->rowCount() * f.grVlozeneObrazky->columnCount(), f.VybranySeznam()->Count());
}

TEST(VlozenyObrazek3DForm, PictureWithoutAFileIsTakenAsSquare) {
    const tKatalogVeSlozce k;
    tVybraneObrazky3D d(1);
    TVlozenyObrazek3DForm f;
    f.Nastav(&d.v, nullptr, true);
    f.frObrazek->Vybrano(29);  // ZB_001.png is not in the folder
    EXPECT_EQ(f.ePuvodniSirka->text(), QStringLiteral("2.200"));
    EXPECT_EQ(f.ePuvodniVyska->text(), QStringLiteral("2.200"));
    // An id the catalogue does not know shows nothing and leaves the sizes empty.
    f.frObrazek->Vybrano(56);
    EXPECT_TRUE(f.ePuvodniSirka->text().isEmpty());
    EXPECT_EQ(f.OrigVyskaM, 0);
}

TEST(VlozenyObrazek3DForm, SeveralPicturesKeepWhatDiffers) {
    const tKatalogVeSlozce k;
    tVybraneObrazky3D d(3);
    for (int i = 0; i < 3; ++i) {
        d.p[size_t(i)]->ObrazekInterniId = 27 + i;
        d.p[size_t(i)]->Sirka = 1 + i;
        d.p[size_t(i)]->Vyska = 1.5;
        d.p[size_t(i)]->ZachovatProporce = i != 2;
        d.p[size_t(i)]->NadZemi = 0.25;
    }
    d.p[0]->NactiObrazek();
    EXPECT_TRUE(d.p[0]->ChybaPriNacitaniObrazku());
    TVlozenyObrazek3DForm f;
    f.Nastav(&d.v, nullptr, false);
    EXPECT_EQ(f.frObrazek->VybraneID(), 0);
    EXPECT_TRUE(f.eSirka->text().isEmpty());
    EXPECT_EQ(f.eVyska->text(), UNI::KratkyTvarCisla(1.5));
    EXPECT_EQ(f.eZachovatProporce->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(f.eOtacetKPozorovateli->checkState(), Qt::Checked);
    f.eNadZemi->setText(QStringLiteral("0.5"));
    f.OK->click();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(d.p[size_t(i)]->ObrazekInterniId, 27 + i);
        EXPECT_DOUBLE_EQ(d.p[size_t(i)]->Sirka, 1 + i);
        EXPECT_EQ(d.p[size_t(i)]->ZachovatProporce, i != 2);
        EXPECT_DOUBLE_EQ(d.p[size_t(i)]->NadZemi, 0.5);
    }
    // OK released the picture that had failed, so the next drawing tries again.
    EXPECT_FALSE(d.p[0]->ChybaPriNacitaniObrazku());
}

// The picker's grid and the dialog's picture frame take their thumbnails from the program's
// one cache, which keeps them in the data folder's "Img-c".
TEST(VlozeneObrazkyForm, GridAndFrameShareTheThumbnailCache) {
    const tKatalogVeSlozce k;
    const QString staraSlozka = SlozkaDat;
    SlozkaDat = k.dir.path() + u'/';
    const QDir nahledy(k.dir.filePath(QStringLiteral("Img-c")));
    tMaleObrazkyCache &cache = MaleObrazkyCache();
    const int dekodovano = cache.PocetDekodovani();

    TVlozeneObrazkyForm f;
    f.OznacitID = 10;
    f.PoZobrazeni();
    // Only picture 10 has a file in this folder: one decode, one stored thumbnail, shown in its cell.
    EXPECT_EQ(cache.PocetDekodovani(), dekodovano + 1);
    EXPECT_EQ(nahledy.entryList({QStringLiteral("*.bmp")}).size(), 1);
    const QTableWidgetItem *bunka = f.grVlozeneObrazky->currentItem();
    ASSERT_NE(bunka, nullptr);
    EXPECT_FALSE(bunka->data(Qt::DecorationRole).value<QPixmap>().isNull());
    f.ObnovMrizku();
    EXPECT_EQ(cache.PocetDekodovani(), dekodovano + 1) << "the grid rebuilt takes what the cache holds";

    TfrVlozenyObrazekFrame ramecek;
    ramecek.resize(150, 150);
    ramecek.Nastav(10);
    const QImage prvni = ramecek.grab().toImage();
    EXPECT_EQ(cache.PocetDekodovani(), dekodovano + 2) << "the frame's own size is one more thumbnail";
    EXPECT_EQ(nahledy.entryList({QStringLiteral("*.bmp")}).size(), 2);
    const QImage druhy = ramecek.grab().toImage();
    EXPECT_EQ(cache.PocetDekodovani(), dekodovano + 2);
    EXPECT_EQ(prvni, druhy);
    // The picture is green in the middle of the frame.
    const QColor stred = druhy.pixelColor(druhy.width() / 2, druhy.height() / 2);
    EXPECT_GT(stred.green(), 80);
    EXPECT_LT(stred.red(), 40);
    SlozkaDat = staraSlozka;
}

// A 3D picture placed by its command: the user clicks the picture frame, picks the
// category and double-clicks a picture in the picker, sees its recommended size, ticks "keep
// proportions", types a height key by key and the width follows; OK stores it all.
TEST(VlozenyObrazek3DForm, PlacedByItsCommandWithAPicturePickedInThePicker) {
    std::optional<tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby, tKrokRegistrace::FormularePrvku>>
        registrace(std::in_place);
    const tKatalogVeSlozce k;
    tZaznamDialogu zaznam;
    tProjekt projekt;
    TZobrazeniForm okno;
    okno.NastavProjekt(&projekt, 1);
    projekt.PridejOkno(&okno);
    okno.resize(420, 320);
    int krok = 0;
    // A timer does not fire again while its own handler runs a nested dialog, so the picker
    // gets a timer of its own.
    QTimer vyberObrazku;
    vyberObrazku.setInterval(5);
    QObject::connect(&vyberObrazku, &QTimer::timeout, [&] {
        auto *v = dynamic_cast<TVlozeneObrazkyForm *>(QApplication::activeModalWidget());
        if (!v || krok != 1) return;
        krok = 2;
        vyberObrazku.stop();
        QTreeWidgetItem *stojici = v->eKategorie->topLevelItem(1);
        ASSERT_EQ(stojici->text(0), QStringLiteral("Lidé - stojící"));
        QTest::mouseClick(v->eKategorie->viewport(), Qt::LeftButton, {}, v->eKategorie->visualItemRect(stojici).center());
        // Picture 10 is the fifth of its category: 3, 4, 7, 9, 10.
        QTableWidget *g = v->grVlozeneObrazky;
        const int sloupcu = g->columnCount();
        ASSERT_GT(sloupcu, 0);
        const QRect bunka = g->visualRect(g->model()->index(4 / sloupcu, 4 % sloupcu));
        // A double click as a pointer gives it: press, release, then the second press as a
        // double click, and its release.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, bunka.center());
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, bunka.center());
        if (v->isVisible()) {
            ADD_FAILURE() << "the double click did not take the picture " << v->aOK->isEnabled();
            v->reject();
        }
    });
    QTimer uzivatel;
    uzivatel.setInterval(5);
    QObject::connect(&uzivatel, &QTimer::timeout, [&] {
        auto *f = dynamic_cast<TVlozenyObrazek3DForm *>(QApplication::activeModalWidget());
        if (!f || krok != 0) return;
        krok = 1;
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Obrázek v prostorovém zobrazení"));
        EXPECT_LE(f->frameGeometry().height(), 800);
        vyberObrazku.start();
        QTest::mouseClick(f->frObrazek, Qt::LeftButton);  // the picker runs inside this click
        vyberObrazku.stop();
        EXPECT_EQ(krok, 2) << "the picker was not seen";
        EXPECT_EQ(f->frObrazek->VybraneID(), 10);
        EXPECT_EQ(f->ePuvodniSirka->text(), QStringLiteral("0.600"));
        EXPECT_EQ(f->ePuvodniVyska->text(), QStringLiteral("1.800"));
        EXPECT_EQ(f->eSirka->text(), QStringLiteral("0.600"));
        const bool predtim = f->eZachovatProporce->isChecked();
        if (predtim) QTest::mouseClick(f->eZachovatProporce, Qt::LeftButton, {}, QPoint(6, f->eZachovatProporce->height() / 2));
        QTest::mouseClick(f->eZachovatProporce, Qt::LeftButton, {}, QPoint(6, f->eZachovatProporce->height() / 2));
        EXPECT_TRUE(f->eZachovatProporce->isChecked());
        f->eVyska->setFocus();
        f->eVyska->selectAll();
        QTest::keyClicks(f->eVyska, "3.6");
        EXPECT_EQ(f->eSirka->text(), QStringLiteral("1.200"));
        QTest::mouseClick(f->OK, Qt::LeftButton);
        if (f->isVisible()) f->reject();
    });
    uzivatel.start();
    PosliPrikaz(&okno, pkPrvekVlozenyObrazek3D);
    uzivatel.stop();
    EXPECT_EQ(krok, 2);
    for (const auto &z : zaznam.zaznamy) ADD_FAILURE() << z.text.toStdString();
    ASSERT_EQ(projekt.VsechnyPrvky.Count(), 1);
    auto *o = dynamic_cast<tVlozenyObrazek3D *>(projekt.VsechnyPrvky.GetItem(0));
    ASSERT_TRUE(o);
    EXPECT_EQ(o->ObrazekInterniId, 10);
    EXPECT_DOUBLE_EQ(o->Vyska, 3.6);
    EXPECT_DOUBLE_EQ(o->Sirka, 1.2);
    EXPECT_TRUE(o->ZachovatProporce);
    projekt.Vyber.Clear();
    projekt.OdeberOkno(&okno);
}

// A 3D picture's width or height of 0 or below is refused on OK with the range, the dialog
// stays open and the picture keeps its size (it would stand in the view as nothing).
TEST(VlozenyObrazek3DForm, AWidthOrHeightOfZeroIsRefusedWithTheRange) {
    for (const char *pole : {"eSirka", "eVyska"}) {
        SCOPED_TRACE(pole);
        tZaznamDialogu zaznam;
        tVybraneObrazky3D d(1);
        d.p[0]->Sirka = 2;
        d.p[0]->Vyska = 5;
        TVlozenyObrazek3DForm f;
        f.Nastav(&d.v, nullptr, false);
        f.show();
        f.activateWindow();
        ASSERT_TRUE(Cekani::Aktivni(&f));
        // The proportions are not kept, so that the other field stays as it is.
        if (f.eZachovatProporce->isChecked()) QTest::mouseClick(f.eZachovatProporce, Qt::LeftButton, {}, QPoint(8, f.eZachovatProporce->height() / 2));
        auto *e = f.findChild<QLineEdit *>(QString::fromLatin1(pole));
        ASSERT_TRUE(e);
        QTest::mouseClick(e, Qt::LeftButton);
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(e, QStringLiteral("0"));
        QTest::mouseClick(f.OK, Qt::LeftButton);
        EXPECT_TRUE(f.isVisible()) << "OK closed the dialog";
        ASSERT_EQ(zaznam.zaznamy.size(), 1u) << "nothing was said";
        EXPECT_TRUE(zaznam.zaznamy[0].text.contains(QStringLiteral("mimo povolený rozsah"))) << zaznam.zaznamy[0].text.toStdString();
        EXPECT_EQ(d.p[0]->Sirka, 2);
        EXPECT_EQ(d.p[0]->Vyska, 5);
        f.reject();
    }
}
