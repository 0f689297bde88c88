// The inserted picture's dialog: the size from the marked distance and from the scale, the
// brightness bars as stored values, a pasted picture shown as such with its storage fixed, and
// the picture made through its command.
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <cmath>
#include <functional>
#include <QSlider>
#include <QTimer>
#include <gtest/gtest.h>
#include <tuple>

#include "common/Lokalizace.h"
#include "common/Registrovano.h"
#include "common/ZaznamDialogu.h"
#include "core/UNIZpravy.h"
#include "core/ui/VzorForm.h"
#include "canvas/MetafileRucne.h"
#include "canvas/ui/frKryti.h"
#include "core/ui/TrackBar.h"
#include "dialogs/features/ui/ObrazekFrame.h"
#include "dialogs/features/ui/ObrazekVProjektuForm.h"
#include "elements/landscape/ObrazekVProjektu.h"
#include "planview/ui/ZobrazeniForm.h"
#include "project/KodyPrikazu.h"
#include "project/KodyPrvku.h"
#include "project/Okna.h"
#include "project/Projekt.h"
#include "project/Prvky.h"
#include "common/Cekani.h"
#include "common/UkazkovaZahrada.h"
#include "common/ZaPripadu.h"
#include "project/DialogyProjektu.h"
#include "shell/ui/DialogyPlanu.h"

TEST(ObrazekVProjektuForm, SizeFromDistanceAndFromScale) {
    using namespace ObrazekVProjektuVypocty;
    struct tPripad {
        double w, h;
        tBod b1, b2;
        double d;
        bool ok;
        double sirka, vyska;
    };
    const tPripad pripady[] = {
        // Equal offsets both ways: measured along the height.
        {1000, 500, {0.2, 0.2}, {0.8, 0.8}, 10, true, 14.907119849998598, 7.453559924999299},
        // A horizontal pair gives the width directly.
        {1000, 500, {0.1, 0.5}, {0.6, 0.5}, 10, true, 20, 10},
        {1000, 500, {0.5, 0.5}, {0.5, 0.5}, 10, false, 0, 0},  // the same point
        {1000, 500, {0.2, 0.2}, {0.8, 0.8}, 0, false, 0, 0},   // no distance
        {0, 500, {0.2, 0.2}, {0.8, 0.8}, 10, false, 0, 0},     // no picture
    };
    for (const tPripad &c : pripady) {
        double s = 0, v = 0;
        ASSERT_EQ(VelikostZeVzdalenosti(c.w, c.h, c.b1, c.b2, c.d, s, v), c.ok);
        if (!c.ok) continue;
        EXPECT_NEAR(s, c.sirka, 1e-9);
        EXPECT_NEAR(v, c.vyska, 1e-9);
    }
    double s = 0, v = 0;
    ASSERT_TRUE(VelikostZMeritka(2000, 1000, 100, 100, 100, 100, s, v));
    EXPECT_DOUBLE_EQ(s, 20);
    EXPECT_DOUBLE_EQ(v, 10);
    // Reduced to half before scanning: twice the size.
    ASSERT_TRUE(VelikostZMeritka(2000, 1000, 100, 100, 100, 50, s, v));
    EXPECT_DOUBLE_EQ(s, 40);
    EXPECT_FALSE(VelikostZMeritka(2000, 1000, 0, 100, 100, 100, s, v));
    EXPECT_FALSE(VelikostZMeritka(2000, 1000, 100, 100, 0, 100, s, v));
}

TEST(ObrazekVProjektuForm, BrightnessPastedPictureAndWrittenValues) {
    tZaznamDialogu zaznam;
    tProjekt projekt;
    tObrazekVProjektu o(&projekt);
    o.InverzeTiskarna = true;
    tVyber v(&projekt);
    v.Add(&o, false);
    QImage img(30, 10, QImage::Format_RGB32);
    img.fill(Qt::green);
    QGuiApplication::clipboard()->setImage(img);
    TObrazekVProjektuForm f;
    f.Nastav(&v, nullptr, false);
    TfrObrazekFrame &fr = *f.frObrazek;
    EXPECT_TRUE(fr.eSoubor->isEnabled());
    EXPECT_TRUE(fr.eSouborVlozeny->isHidden());
    ASSERT_TRUE(f.VlozZeSchranky());
    // Pasted data have no file: shown as such, their storage fixed, nothing to refresh.
    EXPECT_FALSE(fr.eSouborVlozeny->isHidden());
    EXPECT_TRUE(fr.eSoubor->isHidden());
    EXPECT_EQ(fr.eSouborVlozeny->text(), QStringLiteral("(vložený)"));
    EXPECT_FALSE(fr.eUlozit->isEnabled());
    EXPECT_TRUE(fr.eUlozit->isChecked());
    EXPECT_FALSE(fr.eAktualizovatPriOtevreni->isEnabled());
    EXPECT_FALSE(fr.aAktualizovat->isEnabled());
    EXPECT_FALSE(fr.eSoubor->isEnabled());
    // A click on the storage box cannot switch it off.
    fr.eUlozit->setEnabled(true);
    fr.eUlozit->click();
    EXPECT_TRUE(fr.eUlozit->isChecked());
    EXPECT_TRUE(fr.Obrazek().UlozitDoProjektu());
    // The bars crossed: the darkest at 80, the lightest at 20.
    f.eJasMin->setValue(80);
    f.eJasMax->setValue(20);
    f.eSirka->setText(QStringLiteral("9"));
    f.OK->click();
    ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
    EXPECT_EQ(o.JasMinimalni, 51);
    EXPECT_EQ(o.JasMaximalni, 204);
    EXPECT_EQ(o.Sirka, 9);
    EXPECT_TRUE(o.InverzeTiskarna);
    EXPECT_EQ(o.VlozenyObrazek.TypVlozenehoObrazku(), tvoRastr);
    EXPECT_TRUE(o.VlozenyObrazek.UlozitDoProjektu());
    int32_t w = 0, h = 0;
    o.VlozenyObrazek.DejPuvodniRozmery(w, h);
    EXPECT_EQ(w, 30);
    EXPECT_EQ(h, 10);
    EXPECT_TRUE(zaznam.zaznamy.empty());
}

// The picture's commands as the menu gives them: "Vložit obrázek ze schránky" takes the
// clipboard's picture, and with none there says so and makes nothing.
TEST(ObrazekVProjektuForm, MadeThroughItsCommands) {
    const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby, tKrokRegistrace::FormularePrvku> registrace;
    QImage obrazek(30, 10, QImage::Format_RGB32);
    obrazek.fill(Qt::darkGreen);
    struct tPripad {
        const char *nazev;
        tKodPrikazu prikaz;
        std::function<void(QClipboard *)> schranka;
        bool prvek;       // a dialog opens and OK makes the picture
        int sirkaPx;      // the picture's width in pixels, 0 when none
    };
    const tPripad pripady[] = {
        {"new picture, empty clipboard", pkPrvekObrazekVProjektu, [](QClipboard *c) { c->clear(); }, true, 0},
        {"from the clipboard, a bitmap there", pkPrvekObrazekZeSchranky, [&](QClipboard *c) { c->setImage(obrazek); }, true, 30},
        {"from the clipboard, nothing there", pkPrvekObrazekZeSchranky, [](QClipboard *c) { c->clear(); }, false, 0},
        {"from the clipboard, text only", pkPrvekObrazekZeSchranky, [](QClipboard *c) { c->setText(QStringLiteral("Lípa")); }, false, 0},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        tZaznamDialogu zaznam;
        c.schranka(QGuiApplication::clipboard());
        tProjekt projekt;
        TZobrazeniForm okno;
        okno.NastavProjekt(&projekt, 1);
        projekt.PridejOkno(&okno);
        okno.resize(420, 320);
        int otevreno = 0;
        bool hotovo = false;
        std::function<void()> odpovez = [&] {
            if (hotovo) return;
            auto *f = dynamic_cast<TObrazekVProjektuForm *>(QApplication::activeModalWidget());
            if (!f) {
                QTimer::singleShot(0, ZaPripadu::Kontext(), odpovez);
                return;
            }
            ++otevreno;
            f->OK->click();
        };
        QTimer::singleShot(0, ZaPripadu::Kontext(), odpovez);
        PosliPrikaz(&okno, c.prikaz);
        hotovo = true;
        QCoreApplication::processEvents();
        EXPECT_EQ(otevreno, c.prvek ? 1 : 0);
        ASSERT_EQ(projekt.VsechnyPrvky.Count(), c.prvek ? 1 : 0);
        if (c.prvek) {
            auto *o = dynamic_cast<tObrazekVProjektu *>(projekt.VsechnyPrvky.GetItem(0));
            ASSERT_NE(o, nullptr);
            if (c.sirkaPx > 0) {
                EXPECT_EQ(o->VlozenyObrazek.TypVlozenehoObrazku(), tvoRastr);
                EXPECT_EQ(QImage::fromData(o->VlozenyObrazek.Data()).width(), c.sirkaPx);
            }
            EXPECT_TRUE(zaznam.zaznamy.empty()) << zaznam.Texty().join(u'|').toStdString();
        } else {
            ASSERT_EQ(zaznam.zaznamy.size(), 1u);
            EXPECT_TRUE(zaznam.zaznamy[0].text.contains(QStringLiteral("Ve schránce není žádný obrázek")))
                << zaznam.zaznamy[0].text.toStdString();
        }
        projekt.Vyber.Clear();
        projekt.OdeberOkno(&okno);
    }
}

// What the frame takes from the clipboard: a metafile only where metafiles are allowed (rendered
// at 600 dpi, the raster kept, its physical size as the entered size), else a bitmap; nothing
// usable changes nothing.
TEST(ObrazekFrame, PastesMetafilesWhereAllowedAndBitmaps) {
    QImage zelena(30, 10, QImage::Format_RGB32);
    zelena.fill(Qt::green);
    struct tPripad {
        const char *nazev;
        bool metafile, bitmapa;    // offered on the clipboard
        bool smiMetafile;          // allowed by the owner
        bool vlozeno;
        int sirka, vyska;          // the pasted picture's pixels
        int32_t zadanaSirka;       // its entered width in hundredths of a millimetre
    };
    const tPripad pripady[] = {
        {"metafile allowed", true, false, true, true, 2362, 1181, 10000},  // 100 x 50 mm at 600 dpi
        {"metafile not allowed", true, false, false, false, 0, 0, 0},
        {"both, metafile allowed: the metafile", true, true, true, true, 2362, 1181, 10000},
        {"both, metafile not allowed: the bitmap", true, true, false, true, 30, 10, 0},
        {"nothing", false, false, true, false, 0, 0, 0},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        TfrObrazekFrame fr(QStringLiteral("Obrázek:"));
        fr.NastavFormaty(c.smiMetafile, true);
        int zmen = 0;
        fr.PoZmene = [&] { ++zmen; };
        QMimeData data;
        if (c.metafile) data.setData(QStringLiteral("image/x-emf"), MetafileRucne::SObdelnikem());
        if (c.bitmapa) data.setImageData(zelena);
        EXPECT_EQ(fr.LzeVlozit(&data), c.vlozeno);
        ASSERT_EQ(fr.VlozData(&data), c.vlozeno);
        EXPECT_EQ(zmen, c.vlozeno ? 1 : 0);
        EXPECT_EQ(fr.AktualizovatPriZavreni(), c.vlozeno);
        if (!c.vlozeno) {
            EXPECT_FALSE(fr.Obrazek().MaData());
            EXPECT_EQ(fr.Obrazek().TypVlozenehoObrazku(), tvoZadny);
            continue;
        }
        EXPECT_EQ(fr.Obrazek().TypVlozenehoObrazku(), tvoRastr);
        QImage img;
        ASSERT_TRUE(img.loadFromData(fr.Obrazek().Data()));
        EXPECT_EQ(img.width(), c.sirka);
        EXPECT_EQ(img.height(), c.vyska);
        EXPECT_EQ(fr.Obrazek().ZadanaPuvodniSirka(), c.zadanaSirka);
        if (c.metafile && c.smiMetafile) {
            EXPECT_LT(qGray(img.pixel(c.sirka / 2, c.vyska / 2)), 40);  // the rectangle
            EXPECT_GT(qGray(img.pixel(20, 20)), 215);                   // the paper around it
        }
    }
}

// A metafile on the clipboard that cannot be drawn: the bitmap offered beside it is pasted
// instead, and the user learns either way why the picture is not the drawing.
TEST(ObrazekFrame, AMetafileThatCannotBeDrawnGivesWayToTheBitmapWithAMessage) {
    QImage zelena(30, 10, QImage::Format_RGB32);
    zelena.fill(Qt::green);
    QByteArray poskozeny = MetafileRucne::SObdelnikem();
    poskozeny.truncate(60);  // the header cut short
    const struct {
        const char *nazev;
        QByteArray metafile;
        bool bitmapa, vlozeno;
        const char *hlaseni;
    } pripady[] = {
        {"cut short, with a bitmap", poskozeny, true, true, "proto byl vložen jeho rastrový obrázek"},
        {"cut short, alone", poskozeny, false, false, "obrázek nebyl vložen"},
        {"garbage, with a bitmap", QByteArray(200, '\x5a'), true, true, "proto byl vložen jeho rastrový obrázek"},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.nazev);
        tZaznamDialogu zaznam;
        TfrObrazekFrame fr(QStringLiteral("Obrázek:"));
        fr.NastavFormaty(true, true);
        fr.show();
        auto *data = new QMimeData;
        data->setData(QStringLiteral("image/x-emf"), c.metafile);
        if (c.bitmapa) data->setImageData(zelena);
        QGuiApplication::clipboard()->setMimeData(data);
        QTest::mouseClick(fr.aVlozit, Qt::LeftButton);  // "Vložit"
        ASSERT_EQ(zaznam.zaznamy.size(), 1u);
        EXPECT_TRUE(zaznam.zaznamy[0].text.contains(QString::fromUtf8(c.hlaseni))) << qPrintable(zaznam.zaznamy[0].text);
        EXPECT_EQ(fr.Obrazek().MaData(), c.vlozeno);
        if (!c.vlozeno) continue;
        QImage img;
        ASSERT_TRUE(img.loadFromData(fr.Obrazek().Data()));
        EXPECT_EQ(img.size(), zelena.size());
    }
}

// A picture handed over as an object (a page of a document) with its size in millimetres.
TEST(ObrazekVProjektuForm, PictureObjectHandedOverWithItsSize) {
    tZaznamDialogu zaznam;
    tProjekt projekt;
    tObrazekVProjektu o(&projekt);
    tVyber v(&projekt);
    v.Add(&o, false);
    TObrazekVProjektuForm f;
    f.Nastav(&v, nullptr, true);
    auto img = std::make_shared<QImage>(40, 20, QImage::Format_RGB32);
    img->fill(Qt::blue);
    tDalsiParametryPrvku par;
    par.TmpObject = img;
    par.PuvodniSirkaMm = 210;
    par.PuvodniVyskaMm = 105.5;
    f.NastavDalsiParametryPrvku(&par);
    EXPECT_FALSE(f.frObrazek->eSouborVlozeny->isHidden());
    f.OK->click();
    ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
    EXPECT_EQ(o.VlozenyObrazek.TypVlozenehoObrazku(), tvoRastr);
    EXPECT_EQ(o.VlozenyObrazek.ZadanaPuvodniSirka(), 21000);
    EXPECT_EQ(o.VlozenyObrazek.ZadanaPuvodniVyska(), 10550);
    QImage zpet;
    ASSERT_TRUE(zpet.loadFromData(o.VlozenyObrazek.Data()));
    EXPECT_EQ(zpet.size(), QSize(40, 20));
}

// The marked points are dragged in the preview: only from within reach of a point, kept inside
// the picture, and with a distance typed the size follows each move. The distance is labelled
// in the window's unit.
TEST(ObrazekVProjektuForm, MarkedPointsDraggedInThePreview) {
    tZaznamDialogu zaznam;
    tProjekt projekt;
    tObrazekVProjektu o(&projekt);
    QImage img(1000, 500, QImage::Format_RGB32);
    img.fill(Qt::white);
    QByteArray png;
    {
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        img.save(&b, "PNG");
    }
    o.VlozenyObrazek.NastavRawData(tvoRastr, png);
    tVyber v(&projekt);
    v.Add(&o, false);
    for (const bool rozvrzeni : {false, true}) {
        tOkno okno;
        okno.Info.fTypOkna = rozvrzeni ? toRozvrzeniTisku : toPudorys;
        TObrazekVProjektuForm f;
        f.Nastav(&v, &okno, false);
        EXPECT_EQ(f.lVzdalenostBodu->text(), rozvrzeni ? QStringLiteral("Skutečná vzdálenost označených bodů [mm]:")
                                                       : QStringLiteral("Skutečná vzdálenost označených bodů [m]:"));
    }
    TObrazekVProjektuForm f;
    f.Nastav(&v, nullptr, false);
    f.resize(800, 900);
    f.show();
    ASSERT_TRUE(Cekani::Ukazano(&f));
    tNahledBodu *n = f.eNahled;
    const QRectF r = n->ObdelnikObrazku();
    ASSERT_GT(r.width(), 100);
    EXPECT_NEAR(r.width() / r.height(), 2, 0.01);  // the picture's own proportions
    // The distance sets the size only while its panel is open.
    ASSERT_TRUE(f.aZadaniVzdalenostiPanel->isEnabled());
    EXPECT_FALSE(f.pZadaniVzdalenosti->isVisible());
    f.aZadaniVzdalenostiPanel->click();
    EXPECT_TRUE(f.pZadaniVzdalenosti->isVisible());
    f.eVzdalenostBodu->setText(QStringLiteral("10"));
    const auto tahni = [&](QPointF od, QPointF kam) {
        QTest::mousePress(n, Qt::LeftButton, Qt::NoModifier, od.toPoint());
        QTest::mouseMove(n, kam.toPoint());
        QTest::mouseRelease(n, Qt::LeftButton, Qt::NoModifier, kam.toPoint());
    };
    // Pressed 10 pixels off the first point: it lands where released.
    const QPointF cil(r.left() + 0.2 * r.width(), r.top() + 0.5 * r.height());
    tahni(n->PoziceBodu(0) + QPointF(10, 0), cil);
    EXPECT_NEAR(f.Bod(0).xx, 0.2, 2 / r.width());
    EXPECT_NEAR(f.Bod(0).yy, 0.5, 2 / r.height());
    EXPECT_NEAR(f.Bod(1).xx, 0.8, 1e-12);  // the other stays
    // Now nearly a horizontal pair 0.6 + 10 px apart: the width follows the distance.
    const double dx = f.Bod(1).xx - f.Bod(0).xx, dy = std::fabs(f.Bod(1).yy - f.Bod(0).yy);
    double sirka = 0, vyska = 0;
    ASSERT_TRUE(ObrazekVProjektuVypocty::VelikostZeVzdalenosti(1000, 500, f.Bod(0), f.Bod(1), 10, sirka, vyska));
    EXPECT_GT(dx, dy);
    EXPECT_EQ(f.eSirka->text(), UNI::KratkyTvarCisla(sirka));
    // Dragged beyond the picture: kept at its edge.
    tahni(n->PoziceBodu(1), QPointF(r.right() + 300, r.top() - 300));
    EXPECT_EQ(f.Bod(1).xx, 1);
    EXPECT_EQ(f.Bod(1).yy, 0);
    // Pressed away from both points: nothing moves.
    const tBod b0 = f.Bod(0), b1 = f.Bod(1);
    tahni(QPointF(r.center().x(), r.bottom() - 5), QPointF(r.left() + 5, r.top() + 5));
    EXPECT_EQ(f.Bod(0).xx, b0.xx);
    EXPECT_EQ(f.Bod(1).yy, b1.yy);
    f.OK->click();
    ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
    EXPECT_EQ(o.ZadanyBod2.xx, 1);
    EXPECT_EQ(o.ZadanaDelka, 10);
    EXPECT_TRUE(zaznam.zaznamy.empty());
}

// The preview zooms by its bar, its buttons and the wheel, and pans by dragging away from the
// marked points: the panel takes the picture's pixel size times the zoom, "Zobrazit celý
// obrázek" fits it into the box (a small picture at most twice), and the wheel keeps the
// picture point under the pointer in place.
TEST(ObrazekVProjektuForm, PreviewZoomWheelAndPanning) {
    tZaznamDialogu zaznam;
    tProjekt projekt;
    const auto obrazekPng = [](int w, int h) {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(Qt::white);
        QByteArray png;
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        img.save(&b, "PNG");
        return png;
    };
    tObrazekVProjektu velky(&projekt), maly(&projekt);
    velky.VlozenyObrazek.NastavRawData(tvoRastr, obrazekPng(1000, 500));
    maly.VlozenyObrazek.NastavRawData(tvoRastr, obrazekPng(40, 30));
    tVyber v(&projekt);
    v.Add(&velky, false);
    TObrazekVProjektuForm f;
    f.Nastav(&v, nullptr, false);
    f.resize(700, 900);
    f.show();
    ASSERT_TRUE(Cekani::Ukazano(&f));
    tNahledBodu *n = f.eNahled;
    QScrollBar *sx = f.eNahledPosuv->horizontalScrollBar(), *sy = f.eNahledPosuv->verticalScrollBar();

    // Fitted on showing: the whole picture in the box, the bar at the fitting zoom.
    const QSize klient = f.eNahledPosuv->maximumViewportSize();
    const double kCely = std::min(klient.width() / 1000.0, klient.height() / 500.0);
    ASSERT_LT(kCely, 1);
    EXPECT_EQ(f.eZvetseni->value(), 1120 + int(std::floor(std::log2(kCely) * 160)));
    EXPECT_LE(n->width(), klient.width());
    EXPECT_LE(n->height(), klient.height());

    struct tPripad {
        int pozice;
        QSize panel;
    };
    for (const tPripad &c : {tPripad{1120, {1000, 500}}, tPripad{1280, {2000, 1000}}, tPripad{960, {500, 250}},
                             tPripad{0, {7, 3}}, tPripad{1040, {707, 353}}}) {
        SCOPED_TRACE(c.pozice);
        f.eZvetseni->setValue(c.pozice);
        EXPECT_EQ(n->size(), c.panel);
        // The points stay on the same picture points.
        EXPECT_NEAR(n->PoziceBodu(0).x() / n->width(), 0.2, 1.0 / n->width() + 1e-9);
    }
    f.eZvetseni->setValue(1120);
    f.aZvetsit->click();
    EXPECT_EQ(f.eZvetseni->value(), 1184);
    f.aZmensit->click();
    f.aZmensit->click();
    EXPECT_EQ(f.eZvetseni->value(), 1056);
    f.eZvetseni->setValue(1280);
    f.aZvetsit->click();
    EXPECT_EQ(f.eZvetseni->value(), 1280);  // no further than twice
    // A button whose step would change nothing is greyed: at either end of the slider.
    for (const auto &[pozice, zvetsit, zmensit] : {std::tuple{1280, false, true}, std::tuple{0, true, false}, std::tuple{1120, true, true}}) {
        SCOPED_TRACE(pozice);
        f.eZvetseni->setValue(pozice);
        EXPECT_EQ(f.aZvetsit->isEnabled(), zvetsit);
        EXPECT_EQ(f.aZmensit->isEnabled(), zmensit);
    }

    // The wheel over a picture point: after the turn the same point lies under the pointer.
    f.eZvetseni->setValue(1120);
    QApplication::processEvents();
    sx->setValue(100);
    sy->setValue(50);
    const QPointF kde(400, 300);  // in the panel
    const QPointF vPohledu = n->mapTo(f.eNahledPosuv->viewport(), kde);
    const double fx = kde.x() / n->width(), fy = kde.y() / n->height();
    QWheelEvent kolecko(kde, n->mapToGlobal(kde), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                        Qt::NoScrollPhase, false);
    QApplication::sendEvent(n, &kolecko);
    EXPECT_EQ(f.eZvetseni->value(), 1120 + 120 * 64 / 400);
    EXPECT_GT(n->width(), 1000);
    const QPointF potom = n->mapFrom(f.eNahledPosuv->viewport(), vPohledu.toPoint());
    EXPECT_NEAR(potom.x() / n->width(), fx, 1.5 / n->width());
    EXPECT_NEAR(potom.y() / n->height(), fy, 1.5 / n->height());

    // Dragging away from the points pans by the pointer's move; the points stay.
    const tBod b0 = f.Bod(0), b1 = f.Bod(1);
    const int x0 = sx->value(), y0 = sy->value();
    const QPoint start = (n->PoziceBodu(0) + QPointF(80, 60)).toPoint();
    // The pointer stops at one place on the screen; the panel moves under it.
    const QPoint konec = n->mapToGlobal(start - QPoint(30, 20));
    QTest::mousePress(n, Qt::LeftButton, Qt::NoModifier, start);
    QTest::mouseMove(n, start - QPoint(30, 20));
    QTest::mouseRelease(n, Qt::LeftButton, Qt::NoModifier, n->mapFromGlobal(konec));
    EXPECT_EQ(sx->value(), x0 + 30);
    EXPECT_EQ(sy->value(), y0 + 20);
    EXPECT_EQ(f.Bod(0).xx, b0.xx);
    EXPECT_EQ(f.Bod(1).yy, b1.yy);

    // A small picture is fitted at no more than twice its size.
    tVyber v2(&projekt);
    v2.Add(&maly, false);
    f.Nastav(&v2, nullptr, false);
    f.aZobrazitCely->click();
    EXPECT_EQ(f.eZvetseni->value(), 1280);
    EXPECT_EQ(n->size(), QSize(80, 60));
    // Without a picture the preview fills the box.
    tObrazekVProjektu prazdny(&projekt);
    tVyber v3(&projekt);
    v3.Add(&prazdny, false);
    f.Nastav(&v3, nullptr, false);
    Cekani::Obehni();
    EXPECT_EQ(n->size(), f.eNahledPosuv->viewport()->size());
    EXPECT_TRUE(zaznam.zaznamy.empty());
}

// "Zobrazit celý obrázek" on the sample garden's picture, its dialog opened through "Vlastnosti
// prvku...": greyed while the preview already shows the whole picture (on opening, after the
// click, after the window changes its size), usable once the user has zoomed, and then the click
// brings the whole picture back into the box, read from its pixels. A zoom the user chose
// outlives a change of the window's size.
TEST(ObrazekVProjektuForm, WholePictureButtonOnlyWhenItChangesThePreview) {
    tZaznamDialogu zaznam;
    const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby, tKrokRegistrace::Tisk, tKrokRegistrace::Teren,
                        tKrokRegistrace::Projekt, tKrokRegistrace::PodkladyShp, tKrokRegistrace::Geodezie,
                        tKrokRegistrace::FormulareShp, tKrokRegistrace::FormulareGeodezie,
                        tKrokRegistrace::FormularePrvku, tKrokRegistrace::InformaceOVyrobcich,
                        tKrokRegistrace::PodkladyDxf, tKrokRegistrace::PodkladyWms, tKrokRegistrace::OknaPlanu,
                        tKrokRegistrace::RostlinyProjektu, tKrokRegistrace::Sestavy>
        registrace;
    tUkazkovaZahrada zahrada;
    ASSERT_TRUE(zahrada.Projekt) << "the built sample garden could not be read";
    tProjekt *p = zahrada.Projekt.get();
    tObrazekVProjektu *obrazek = nullptr;
    for (int i = 0; i < p->VsechnyPrvky.Count() && !obrazek; ++i)
        obrazek = dynamic_cast<tObrazekVProjektu *>(p->VsechnyPrvky.GetItem(i));
    ASSERT_NE(obrazek, nullptr) << "the sample garden holds no picture";
    tDialogyPlanu dialogyPlanu;
    IDialogyProjektu *stare = DialogyProjektu::Nastav(&dialogyPlanu);
    struct tVrat {
        IDialogyProjektu *d;
        ~tVrat() { DialogyProjektu::Nastav(d); }
    } vrat{stare};
    TZobrazeniForm okno;
    okno.NastavProjekt(p, 1);
    okno.Okno().Prvky = &p->VsechnyPrvky;
    p->PridejOkno(&okno);
    okno.resize(420, 320);
    p->Select(obrazek, &okno, true);

    // The whole picture lies in the box: the panel within the visible part, the sky at its
    // top left corner and the lawn at its bottom right one.
    const auto celyVidet = [](TObrazekVProjektuForm *f) {
        Cekani::Obehni();
        QWidget *pohled = f->eNahledPosuv->viewport();
        const QRect panel = f->eNahled->geometry();
        if (!pohled->rect().contains(panel)) return false;
        const QImage px = pohled->grab().toImage();
        const QColor nebe = px.pixelColor(panel.topLeft() + QPoint(3, 3));
        const QColor travnik = px.pixelColor(panel.bottomRight() - QPoint(3, 3));
        return nebe.blue() > nebe.red() + 30 && travnik.green() > travnik.red() + 30 &&
               travnik.green() > travnik.blue() + 30;
    };
    int otevreno = 0;
    bool hotovo = false;
    std::function<void()> odpovez = [&] {
        if (hotovo) return;
        auto *f = dynamic_cast<TObrazekVProjektuForm *>(QApplication::activeModalWidget());
        if (!f || !f->isVisible()) {
            QTimer::singleShot(0, ZaPripadu::Kontext(), odpovez);
            return;
        }
        ++otevreno;
        hotovo = true;
        EXPECT_TRUE(Cekani::Ukazano(f));
        QPushButton *cely = f->aZobrazitCely;
        const int naCelek = f->eZvetseni->value();
        // Just opened: the picture is whole, a click would change nothing.
        EXPECT_TRUE(celyVidet(f));
        EXPECT_FALSE(cely->isEnabled());
        QTest::mouseClick(cely, Qt::LeftButton);
        EXPECT_EQ(f->eZvetseni->value(), naCelek);
        // Zoomed in by its button: part of the picture is out of the box, the button is there.
        ASSERT_TRUE(f->aZvetsit->isEnabled());
        QTest::mouseClick(f->aZvetsit, Qt::LeftButton);
        EXPECT_GT(f->eZvetseni->value(), naCelek);
        EXPECT_FALSE(celyVidet(f));
        EXPECT_TRUE(cely->isEnabled());
        QTest::mouseClick(cely, Qt::LeftButton);
        EXPECT_EQ(f->eZvetseni->value(), naCelek);
        EXPECT_TRUE(celyVidet(f));
        EXPECT_FALSE(cely->isEnabled());
        // The window made larger and smaller again while zoomed: the zoom stays, so does the
        // button.
        QTest::mouseClick(f->aZvetsit, Qt::LeftButton);
        const int zvetseno = f->eZvetseni->value();
        const QSize velikost = f->size();
        for (const QSize jina : {velikost + QSize(120, 80), velikost}) {
            SCOPED_TRACE(jina.width());
            f->resize(jina);
            QCoreApplication::processEvents();
            EXPECT_EQ(f->eZvetseni->value(), zvetseno);
            EXPECT_TRUE(cely->isEnabled());
        }
        // Shown whole, the window larger: the picture is fitted to the new box and the
        // button stays grey.
        QTest::mouseClick(cely, Qt::LeftButton);
        f->resize(velikost + QSize(120, 80));
        QCoreApplication::processEvents();
        EXPECT_TRUE(celyVidet(f));
        EXPECT_FALSE(cely->isEnabled());
        QTest::mouseClick(f->Storno, Qt::LeftButton);
    };
    QTimer::singleShot(0, ZaPripadu::Kontext(), odpovez);
    PosliPrikaz(&okno, pkVlastnostiPrvku);
    hotovo = true;
    EXPECT_EQ(otevreno, 1);
    EXPECT_TRUE(zaznam.zaznamy.empty()) << zaznam.Texty().join(u'|').toStdString();
    p->Vyber.Clear();
    p->OdeberOkno(&okno);
}

namespace {

QByteArray Ulozeny(const QImage &img, const char *format) {
    QByteArray data;
    QBuffer b(&data);
    b.open(QIODevice::WriteOnly);
    img.save(&b, format);
    return data;
}

// A BMP whose header gives no resolution at all (Qt always writes one).
QByteArray BmpBezRozliseni(QImage img) {
    QByteArray bmp = Ulozeny(img, "BMP");
    for (int i = 38; i < 46; ++i) bmp[i] = 0;  // biXPelsPerMeter, biYPelsPerMeter
    return bmp;
}

} // namespace

// The picture's own resolution as the dialog shows it, and the scale button usable only when the
// picture tells both resolutions of a sensible size: a JPEG at 300 dpi, a PNG in pixels per
// metre, a BMP without resolution, a PNG with an absurd one, and no picture at all.
TEST(ObrazekVProjektuForm, OriginalResolutionAndTheScaleButton) {
    const tLokalizace cesky(tLokalizace::Cesky());
    tZaznamDialogu zaznam;
    QImage img(600, 300, QImage::Format_RGB32);
    img.fill(Qt::white);
    QImage dpi300 = img;
    dpi300.setDotsPerMeterX(11811);  // 300 dpi
    dpi300.setDotsPerMeterY(11811);
    QImage pxm = img;
    pxm.setDotsPerMeterX(5000);
    pxm.setDotsPerMeterY(4000);
    QImage absurdni = img;
    absurdni.setDotsPerMeterX(5000000);  // 127,000 dpi
    absurdni.setDotsPerMeterY(11811);
    // A PNG without its resolution chunk: no resolution, whatever a reader assumes.
    QByteArray pngBezPhys = Ulozeny(img, "PNG");
    {
        // Qt always writes the chunk: it is cut out (length, type, 9 bytes, CRC).
        const qsizetype i = pngBezPhys.indexOf("pHYs");
        ASSERT_GT(i, 4);
        pngBezPhys.remove(i - 4, 4 + 4 + 9 + 4);
        ASSERT_FALSE(pngBezPhys.contains("pHYs"));
    }
    struct tPripad {
        const char *nazev;
        QByteArray data;  // empty: no picture
        const char *dpiX, *dpiY, *pxCmX, *pxCmY;
        bool meritko;
        double sirka;  // at 1:100, 100 %: 600 px at the X resolution, in metres
    };
    const tPripad pripady[] = {
        {"JPEG 300 dpi", Ulozeny(dpi300, "JPG"), "300,00", "300,00", "118,11", "118,11", true, 600 / 118.11023622047244},
        {"PNG px/m", Ulozeny(pxm, "PNG"), "127,00", "102,00", "50,00", "40,16", true, 600 / 50.0},
        {"BMP bez rozlišení", BmpBezRozliseni(img), "0,00", "0,00", "0,00", "0,00", false, 0},
        {"PNG bez rozlišení", pngBezPhys, "0,00", "0,00", "0,00", "0,00", false, 0},
        {"PNG 127 000 dpi", Ulozeny(absurdni, "PNG"), "127 000,00", "300,00", "50 000,00", "118,11", false, 0},
        {"bez obrázku", QByteArray(), "-", "-", "-", "-", false, 0},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        tProjekt projekt;
        tObrazekVProjektu o(&projekt);
        o.Sirka = 7;
        if (!c.data.isEmpty()) o.VlozenyObrazek.NastavRawData(tvoRastr, c.data);
        tVyber v(&projekt);
        v.Add(&o, false);
        TObrazekVProjektuForm f;
        f.Nastav(&v, nullptr, false);
        f.show();
        EXPECT_EQ(f.eDpiX->text(), QString::fromUtf8(c.dpiX).replace(u' ', QChar(0xA0)));
        EXPECT_EQ(f.eDpiY->text(), QString::fromUtf8(c.dpiY).replace(u' ', QChar(0xA0)));
        EXPECT_EQ(f.ePxCmX->text(), QString::fromUtf8(c.pxCmX).replace(u' ', QChar(0xA0)));
        EXPECT_EQ(f.ePxCmY->text(), QString::fromUtf8(c.pxCmY).replace(u' ', QChar(0xA0)));
        EXPECT_EQ(f.aNastavitVelikostPodleMeritka->isEnabled(), c.meritko);
        // The distance needs a picture of a known pixel size.
        EXPECT_EQ(f.aZadaniVzdalenostiPanel->isEnabled(), !c.data.isEmpty());
        f.aZadaniVzdalenostiPanel->click();
        EXPECT_EQ(f.pZadaniVzdalenosti->isVisible(), !c.data.isEmpty());
        if (c.meritko) {
            f.aMeritko[1]->click();  // 1:100
            f.eUpravaProVypocet->setText(QStringLiteral("100"));
            f.aNastavitVelikostPodleMeritka->click();
            EXPECT_NEAR(UNI::TextNaDouble(f.eSirka->text()), c.sirka, 1e-4);
        } else {
            // Even a click that reaches the button changes nothing.
            const QString pred = f.eSirka->text();
            f.eMeritkoProVypocet->setText(QStringLiteral("100"));
            f.eUpravaProVypocet->setText(QStringLiteral("100"));
            f.aNastavitVelikostPodleMeritka->setEnabled(true);
            f.aNastavitVelikostPodleMeritka->click();
            EXPECT_EQ(f.eSirka->text(), pred);
        }
        f.hide();
    }
    EXPECT_TRUE(zaznam.zaznamy.empty());
}

// Each quick scale writes its number into the scale edit, which takes the focus with the text
// selected, ready to be typed over.
TEST(ObrazekVProjektuForm, QuickScaleButtons) {
    const struct {
        const char *jmeno, *titulek, *hodnota;
    } pripady[] = {
        {"aMeritko50", "1:50", "50"},   {"aMeritko100", "1:100", "100"}, {"aMeritko150", "1:150", "150"},
        {"aMeritko200", "1:200", "200"}, {"aMeritko250", "1:250", "250"}, {"aMeritko500", "1:500", "500"},
    };
    tProjekt projekt;
    tObrazekVProjektu o(&projekt);
    QImage img(40, 20, QImage::Format_RGB32);
    img.fill(Qt::white);
    o.VlozenyObrazek.NastavRawData(tvoRastr, Ulozeny(img, "PNG"));
    tVyber v(&projekt);
    v.Add(&o, false);
    TObrazekVProjektuForm f;
    f.Nastav(&v, nullptr, false);
    f.show();
    ASSERT_TRUE(Cekani::Aktivni(&f));
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.jmeno);
        auto *b = f.findChild<QPushButton *>(QString::fromLatin1(c.jmeno));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->text(), QString::fromLatin1(c.titulek));
        f.eMeritkoProVypocet->setText(QStringLiteral("7"));
        f.eSirka->setFocus();
        b->click();
        EXPECT_EQ(f.eMeritkoProVypocet->text(), QString::fromLatin1(c.hodnota));
        EXPECT_TRUE(f.eMeritkoProVypocet->hasFocus());
        EXPECT_EQ(f.eMeritkoProVypocet->selectedText(), QString::fromLatin1(c.hodnota));
    }
}

// The distance panel: its texts, open by itself for a picture placed by a distance, hidden for
// several pictures; while it is closed the typed distance leaves the size alone.
TEST(ObrazekVProjektuForm, DistancePanelToggle) {
    tZaznamDialogu zaznam;
    tProjekt projekt;
    tObrazekVProjektu a(&projekt), b(&projekt);
    QImage img(1000, 500, QImage::Format_RGB32);
    img.fill(Qt::white);
    a.VlozenyObrazek.NastavRawData(tvoRastr, Ulozeny(img, "PNG"));
    a.ZadanaDelka = 12;
    a.Sirka = 3;
    tVyber jeden(&projekt);
    jeden.Add(&a, false);
    TObrazekVProjektuForm f;
    f.Nastav(&jeden, nullptr, false);
    f.show();
    EXPECT_EQ(f.aZadaniVzdalenostiPanel->text(), QStringLiteral("&Zadání vzdálenosti..."));
    EXPECT_EQ(f.aZadaniVzdalenostiPanel->toolTip(), QStringLiteral("Zadání vzdálenosti dvou bodů"));
    EXPECT_TRUE(f.aZadaniVzdalenostiPanel->isChecked());
    EXPECT_TRUE(f.pZadaniVzdalenosti->isVisible());
    QStringList texty;
    for (const QLabel *l : f.findChildren<QLabel *>()) texty << l->text();
    EXPECT_TRUE(texty.contains(
        QStringLiteral("Zadejte vzdálenost označených bodů. Velikost obrázku se upraví automaticky.")));
    EXPECT_TRUE(texty.contains(QStringLiteral(
        "Označte dva body v obrázku. Můžete pak zadat jejich vzdálenost nebo je použít na umístění obrázku v půdorysu.")));
    EXPECT_TRUE(texty.contains(QStringLiteral("Znáte-li původní měřítko obrázku, vyberte nebo zadejte měřítko a klikněte "
                                              "na tlačítko Nastavit velikost podle měřítka.")));
    // Closed: typing a distance changes no size.
    f.aZadaniVzdalenostiPanel->click();
    EXPECT_FALSE(f.pZadaniVzdalenosti->isVisible());
    const QString sirka = f.eSirka->text();
    f.eVzdalenostBodu->setText(QString());
    QTest::keyClicks(f.eVzdalenostBodu, "20");
    EXPECT_EQ(f.eSirka->text(), sirka);
    // Open: it does.
    f.aZadaniVzdalenostiPanel->click();
    f.eVzdalenostBodu->selectAll();
    QTest::keyClicks(f.eVzdalenostBodu, "30");
    EXPECT_NE(f.eSirka->text(), sirka);
    f.hide();

    // Several pictures: neither the panel nor its toggle.
    tVyber dva(&projekt);
    dva.Add(&a, false);
    dva.Add(&b, false);
    TObrazekVProjektuForm g;
    g.Nastav(&dva, nullptr, false);
    g.show();
    EXPECT_FALSE(g.aZadaniVzdalenostiPanel->isVisible());
    EXPECT_FALSE(g.pZadaniVzdalenosti->isVisible());
    EXPECT_FALSE(g.aNastavitVelikostPodleMeritka->isVisible());
    EXPECT_TRUE(zaznam.zaznamy.empty());
}

// The opacity frame over several pictures (empty while they differ, written only when given),
// the captions with their accelerators (Alt+Š reaches the width), and a distance that is no
// number said at once next to its field, and again by OK.
TEST(ObrazekVProjektuForm, OpacityFrameCaptionsAndABadDistance) {
    const tLokalizace cesky(tLokalizace::Cesky());
    tZaznamDialogu zaznam;
    tProjekt projekt;
    tObrazekVProjektu a(&projekt), b(&projekt);
    a.Kryti = 0.5f;
    b.Kryti = 0.8f;
    tVyber v(&projekt);
    v.Add(&a, false);
    v.Add(&b, false);
    {
        TObrazekVProjektuForm f;
        f.Nastav(&v, nullptr, false);
        f.show();
        EXPECT_FALSE(f.frKryti->HodnotaZadana());
        QTest::mouseClick(f.OK, Qt::LeftButton);
        ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
        EXPECT_FLOAT_EQ(a.Kryti, 0.5f);
        EXPECT_FLOAT_EQ(b.Kryti, 0.8f);
    }
    {
        TObrazekVProjektuForm f;
        f.Nastav(&v, nullptr, false);
        f.show();
        QLineEdit *kryti = f.frKryti->eKryti->lineEdit();
        kryti->setFocus();
        QTest::keyClicks(kryti, QStringLiteral("30"));
        QTest::mouseClick(f.OK, Qt::LeftButton);
        ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
        EXPECT_FLOAT_EQ(a.Kryti, 0.3f);
        EXPECT_FLOAT_EQ(b.Kryti, 0.3f);
    }
    // One picture of a known size: captions, the accelerator and the distance field.
    QImage img(100, 50, QImage::Format_RGB32);
    img.fill(Qt::white);
    tObrazekVProjektu o(&projekt);
    o.Sirka = 7;
    o.VlozenyObrazek.NastavRawData(tvoRastr, Ulozeny(img, "PNG"));
    tVyber jeden(&projekt);
    jeden.Add(&o, false);
    TObrazekVProjektuForm f;
    f.Nastav(&jeden, nullptr, false);
    f.show();
    f.activateWindow();
    ASSERT_TRUE(Cekani::Aktivni(&f));
    // With the opacity frame the dialog still fits the screen, and its bar is not squeezed.
    EXPECT_LE(f.frameGeometry().width(), 1280);
    EXPECT_LE(f.frameGeometry().height(), 800);
    EXPECT_GE(f.frKryti->eKrytiTrackBar->width(), 100);
    EXPECT_EQ(f.eKreslitRamecek->text(), QStringLiteral("&Rámeček okolo obrázku"));
    EXPECT_EQ(f.eInverzeObrazovka->text(), QStringLiteral("&Invertovat barvy na obrazovce"));
    EXPECT_EQ(f.eInverzeTiskarna->text(), QStringLiteral("Invertovat &barvy na tiskárně"));
    EXPECT_EQ(f.ePrebarvit->toolTip(), QStringLiteral("Zapněte, chcete-li obrázek zobrazit v odstínech jedné barvy"));
    EXPECT_EQ(f.eNovaBarva->toolTip(), QStringLiteral("Barva, do které se obrázek převede"));
    f.eJasMin->setFocus();
    QTest::keySequence(&f, QKeySequence(Qt::ALT | Qt::Key_V));
    EXPECT_EQ(QApplication::focusWidget(), f.eVyska);
    QTest::mouseClick(f.aZadaniVzdalenostiPanel, Qt::LeftButton);
    ASSERT_TRUE(f.eVzdalenostBodu->isVisible());
    f.eVzdalenostBodu->setFocus();
    QTest::keyClicks(f.eVzdalenostBodu, QStringLiteral("abc"));
    EXPECT_TRUE(f.lChybaVzdalenosti->isVisible());
    EXPECT_EQ(f.lChybaVzdalenosti->text(), UNI::TextChybneDesetinneCislo());
    EXPECT_EQ(QApplication::focusWidget(), f.eVzdalenostBodu);
    EXPECT_TRUE(zaznam.zaznamy.empty());
    QTest::mouseClick(f.OK, Qt::LeftButton);
    EXPECT_TRUE(f.isVisible());
    ASSERT_EQ(zaznam.zaznamy.size(), 1u);
    EXPECT_EQ(zaznam.zaznamy[0].text, QStringLiteral("Skutečná vzdálenost označených bodů: hodnota „abc“ (desetinné číslo) je chybně zadána. Zadejte číslo od 0 do 100\u00A0000 m."));
    EXPECT_EQ(o.Sirka, 7);
    // Mended, the message goes and the size follows the distance.
    f.eVzdalenostBodu->selectAll();
    QTest::keyClick(f.eVzdalenostBodu, Qt::Key_Delete);
    QTest::keyClicks(f.eVzdalenostBodu, QStringLiteral("10"));
    EXPECT_FALSE(f.lChybaVzdalenosti->isVisible());
    EXPECT_FALSE(f.eSirka->text().isEmpty());
    EXPECT_NE(UNI::TextNaDouble(f.eSirka->text()), 7);
}

// A width or height of 0 or below typed into "Obrázek" is refused on OK with the range the
// field takes: the dialog stays open with the field focused and the picture keeps its size
// until a size above 0 is typed, which OK then writes.
TEST(ObrazekVProjektuForm, AWidthOrHeightOfZeroIsRefusedWithTheRange) {
    struct tPripad {
        const char *pole, *napsano;
    } pripady[] = {{"eSirka", "0"}, {"eVyska", "0"}, {"eSirka", "-2"}, {"eVyska", "1-1"}};
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(std::string(c.pole) + " " + c.napsano);
        tZaznamDialogu zaznam;
        tProjekt projekt;
        tObrazekVProjektu o(&projekt);
        o.Sirka = 4;
        o.Vyska = 3;
        tVyber v(&projekt);
        v.Add(&o, false);
        TObrazekVProjektuForm f;
        f.Nastav(&v, nullptr, false);
        f.show();
        f.activateWindow();
        ASSERT_TRUE(Cekani::Aktivni(&f));
        auto *pole = f.findChild<QLineEdit *>(QString::fromLatin1(c.pole));
        ASSERT_TRUE(pole);
        QTest::mouseClick(pole, Qt::LeftButton);
        QTest::keyClick(pole, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(pole, QString::fromLatin1(c.napsano));
        QTest::mouseClick(f.OK, Qt::LeftButton);
        EXPECT_TRUE(f.isVisible()) << "OK closed the dialog";
        ASSERT_EQ(zaznam.zaznamy.size(), 1u) << "nothing was said";
        EXPECT_TRUE(zaznam.zaznamy[0].text.contains(QStringLiteral("mimo povolený rozsah"))) << zaznam.zaznamy[0].text.toStdString();
        EXPECT_TRUE(pole->hasFocus());
        EXPECT_EQ(o.Sirka, 4);
        EXPECT_EQ(o.Vyska, 3);
        QTest::keyClick(pole, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(pole, QStringLiteral("2.5"));
        QTest::mouseClick(f.OK, Qt::LeftButton);
        ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
        EXPECT_EQ(QString::fromLatin1(c.pole) == QStringLiteral("eSirka") ? o.Sirka : o.Vyska, 2.5);
        EXPECT_EQ(zaznam.zaznamy.size(), 1u);
    }
}
