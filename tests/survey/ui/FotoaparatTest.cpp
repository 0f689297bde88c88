// The photo dialog over scripted cameras: devices and resolutions offered and remembered, the
// preview's placement, F9 before and after the first frame, no camera at all, and frames of
// nonsense sizes.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QToolButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

#include "common/Cekani.h"
#include "common/FalesnaKamera.h"
#include "common/KontrolaOken.h"
#include "survey/camera/CameraCapture.h"
#include "survey/ui/Fotoaparat.h"

namespace {
tCameraNativeFormat FormatKamery(int w, int h, double fps, const char *typ) { return {w, h, fps, QString::fromLatin1(typ)}; }

const QString kKlicTestu = QStringLiteral("SOFTWARE/HTW/Camera");

class Fotoaparat : public ::testing::Test {
protected:
    void SetUp() override {
        // This process's own settings: the dialog reads and writes them.
        for (auto f : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(f, QSettings::UserScope, fNastaveni.path());
        QSettings().remove(kKlicTestu);
        fCekani = TFotoaparatForm::iCekaniPoZastaveniMs;
        TFotoaparatForm::iCekaniPoZastaveniMs = 0;
    }
    void TearDown() override {
        TFotoaparatForm::iCekaniPoZastaveniMs = fCekani;
        for (auto f : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(f, QSettings::UserScope,
                               QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    }
    static void Uloz(const QString &zarizeni, const QString &rozliseni) {
        QSettings s;
        s.setValue(kKlicTestu + QStringLiteral("/Device"), zarizeni);
        s.setValue(kKlicTestu + QStringLiteral("/Resolution"), rozliseni);
    }
    static QVariant Ulozeno(const char *hodnota) { return QSettings().value(kKlicTestu + QLatin1Char('/') + QLatin1String(hodnota)); }

    static std::vector<tFalesnaKamera::tZarizeni> DveKamery() {
        return {{QStringLiteral("usb-1"), QStringLiteral("Cam"),
                 {FormatKamery(640, 480, 29.97, "YUY2"), FormatKamery(1280, 720, 15, "YUY2"), FormatKamery(1920, 1080, 30, "NV12")}},
                {QStringLiteral("usb-2"), QStringLiteral("Cam"),
                 {FormatKamery(1920, 1080, 30, "MJPG"), FormatKamery(800, 600, 25, "RGB24"), FormatKamery(1920, 1080, 23.976, "NV12")}}};
    }

    QTemporaryDir fNastaveni;
    int fCekani = 0;
};

QStringList PolozkyComba(const QComboBox *c) {
    QStringList v;
    for (int i = 0; i < c->count(); ++i) v << c->itemText(i);
    return v;
}
} // namespace

TEST_F(Fotoaparat, DevicesAndResolutionLines) {
    tFalesneKamery kamery(DveKamery());
    TFotoaparatForm f(nullptr, kKlicTestu);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Fotografie"));
    EXPECT_EQ(PolozkyComba(f.eZarizeni), (QStringList{QStringLiteral("Cam (1)"), QStringLiteral("Cam (2)")}));
    EXPECT_EQ(f.eZarizeni->currentIndex(), 0);
    // With cameras, no word of their absence.
    EXPECT_FALSE(f.lBezKamery->isVisibleTo(&f));
    ASSERT_NE(kamery.Posledni(), nullptr);
    EXPECT_EQ(kamery.Posledni()->Otevrene(), QStringLiteral("usb-1"));
    // The 15 fps format is left out; 29.97 fps shows as 30.
    const QStringList radky = PolozkyComba(f.eRozliseni);
    ASSERT_EQ(radky.size(), 2);
    EXPECT_TRUE(radky[0].startsWith(QStringLiteral("(4CC: YUY2)  640 x 480   (fps: 30)   "))) << radky[0].toStdString();
    EXPECT_TRUE(radky[1].startsWith(QStringLiteral("(4CC: NV12)  1920 x 1080   (fps: 30)   "))) << radky[1].toStdString();
    for (const QString &r : radky) EXPECT_TRUE(r.endsWith(u' '));
    // Nothing remembered: no line is chosen and the device keeps its format.
    EXPECT_EQ(f.eRozliseni->currentIndex(), -1);
    EXPECT_EQ(kamery.Posledni()->NastavenyFormat(), 0);

    // Choosing a line sets that native format; the second device offers its own lines.
    f.eRozliseni->setCurrentIndex(1);
    EXPECT_EQ(kamery.Posledni()->NastavenyFormat(), 2);
    f.eZarizeni->setCurrentIndex(1);
    EXPECT_EQ(kamery.Posledni()->Otevrene(), QStringLiteral("usb-2"));
    ASSERT_EQ(f.eRozliseni->count(), 2);
    EXPECT_TRUE(f.eRozliseni->itemText(1).startsWith(QStringLiteral("(4CC: NV12)  1920 x 1080   (fps: 24)   ")));
    f.eRozliseni->setCurrentIndex(0);
    const QString radek = f.eRozliseni->currentText();
    f.reject();
    EXPECT_EQ(Ulozeno("Device").toString(), QStringLiteral("usb-2"));
    EXPECT_EQ(Ulozeno("Resolution").toString(), radek);

    // Opened again: the remembered device and line are chosen.
    TFotoaparatForm g(nullptr, kKlicTestu);
    EXPECT_EQ(g.eZarizeni->currentIndex(), 1);
    EXPECT_EQ(g.eRozliseni->currentText(), radek);
    EXPECT_EQ(kamery.Posledni()->Otevrene(), QStringLiteral("usb-2"));
    EXPECT_EQ(kamery.Posledni()->NastavenyFormat(), 1);
}

TEST_F(Fotoaparat, RememberedChoicesThatAreGone) {
    tFalesneKamery kamery(DveKamery());
    struct Pripad {
        const char *zarizeni;
        const char *rozliseni;
        int ocekavaneZarizeni;
    } pripady[] = {
        {"usb-7", "", 0},                               // the device is unplugged: the first one
        {"usb-2", "(4CC: YUY2)  320 x 200   (fps: 30)   x ", 1}, // a line no longer offered
        {"", "", 0},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.zarizeni);
        Uloz(QString::fromLatin1(p.zarizeni), QString::fromLatin1(p.rozliseni));
        TFotoaparatForm f(nullptr, kKlicTestu);
        EXPECT_EQ(f.eZarizeni->currentIndex(), p.ocekavaneZarizeni);
        EXPECT_EQ(f.eRozliseni->currentIndex(), -1);
        EXPECT_EQ(kamery.Posledni()->NastavenyFormat(), 0);
        EXPECT_TRUE(kamery.Posledni()->Bezi());
    }
}

TEST_F(Fotoaparat, NoCamera) {
    tFalesneKamery kamery({});
    Uloz(QStringLiteral("usb-1"), QStringLiteral("something"));
    TFotoaparatForm f(nullptr, kKlicTestu);
    EXPECT_EQ(f.eZarizeni->count(), 0);
    EXPECT_EQ(f.eRozliseni->count(), 0);
    EXPECT_FALSE(f.aOk->isEnabled());
    f.show();
    // The window says why it shows no picture, in words read whole.
    ASSERT_TRUE(Cekani::Ukazano(&f));
    EXPECT_TRUE(f.lBezKamery->isVisible());
    EXPECT_TRUE(f.lBezKamery->text().contains(QStringLiteral("kamera")));
    EXPECT_EQ(KontrolaOken::OrezaneTexty(&f), QStringList());
    QTest::keyClick(&f, Qt::Key_F9);
    EXPECT_TRUE(f.isVisible());
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), QDialog::Rejected);
    EXPECT_TRUE(f.PorizenaFotografie.isNull());
    // Closing writes the empty choices over what was remembered.
    ASSERT_TRUE(Ulozeno("Device").isValid());
    EXPECT_EQ(Ulozeno("Device").toString(), QString());
    EXPECT_EQ(Ulozeno("Resolution").toString(), QString());
}

TEST_F(Fotoaparat, PreviewAndTakingThePhoto) {
    EXPECT_EQ(TFotoaparatForm::ObdelnikNahledu(QSize(624, 320), QSize(1920, 1080)), QRect(27, 0, 569, 320));
    // A small frame is never enlarged; an empty one draws nothing.
    EXPECT_EQ(TFotoaparatForm::ObdelnikNahledu(QSize(624, 320), QSize(100, 50)), QRect(262, 135, 100, 50));
    EXPECT_TRUE(TFotoaparatForm::ObdelnikNahledu(QSize(624, 320), QSize(0, 0)).isEmpty());

    tFalesneKamery kamery(DveKamery());
    TFotoaparatForm f(nullptr, kKlicTestu);
    f.show();
    f.resize(624, 320 + f.pDolni->height());
    QApplication::setActiveWindow(&f);
    Cekani::Obehni();
    ASSERT_EQ(f.pxNahled->size(), QSize(624, 320));
    // F9 before the first frame does nothing.
    EXPECT_FALSE(f.aOk->isEnabled());
    QTest::keyClick(&f, Qt::Key_F9);
    EXPECT_TRUE(f.isVisible());

    ASSERT_TRUE(kamery.Posledni()->PosliSnimek(QSize(1920, 1080), 0xffcc2200));
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.aOk->isEnabled());
    // Until this frame is painted and the dialog is ready again, further frames are dropped.
    EXPECT_FALSE(f.Kamera().ListenerReady());
    Cekani::Obehni();
    EXPECT_TRUE(f.Kamera().ListenerReady());

    const QImage nahled = f.pxNahled->grab().toImage();
    const QRgb cervena = qRgb(0xcc, 0x22, 0x00);
    EXPECT_NE(nahled.pixel(26, 160), cervena);
    EXPECT_EQ(nahled.pixel(28, 160), cervena);
    EXPECT_EQ(nahled.pixel(594, 160), cervena);
    EXPECT_NE(nahled.pixel(597, 160), cervena);

    QTest::keyClick(&f, Qt::Key_F9);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), QDialog::Accepted);
    ASSERT_EQ(f.PorizenaFotografie.size(), QSize(1920, 1080));
    EXPECT_EQ(f.PorizenaFotografie.pixel(1000, 500), cervena);
    EXPECT_FALSE(f.Kamera().BurstEnabled());
    EXPECT_EQ(Ulozeno("Device").toString(), QStringLiteral("usb-1"));
}

TEST_F(Fotoaparat, SettingsPanelAndEscape) {
    tFalesneKamery kamery(DveKamery());
    TFotoaparatForm f(nullptr, kKlicTestu);
    f.show();
    QApplication::setActiveWindow(&f);
    EXPECT_FALSE(f.pNastaveni->isVisible());
    f.aNastaveni->trigger();
    EXPECT_TRUE(f.pNastaveni->isVisible());
    // The panel sits right above the bottom panel.
    EXPECT_EQ(f.pNastaveni->geometry().bottom() + 1, f.pDolni->geometry().top());
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_FALSE(f.pNastaveni->isVisible());
    EXPECT_TRUE(f.isVisible());
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), QDialog::Rejected);
}

TEST_F(Fotoaparat, NonsenseFramesNeverReachThePreview) {
    tFalesneKamery kamery(DveKamery());
    TFotoaparatForm f(nullptr, kKlicTestu);
    f.show();
    for (QSize s : {QSize(0, 0), QSize(20000, 20000)}) {
        EXPECT_FALSE(kamery.Posledni()->PosliSnimek(s));
        Cekani::Obehni();
        Cekani::Obehni();
        EXPECT_FALSE(f.aOk->isEnabled());
        EXPECT_TRUE(f.MinulySnimek().isNull());
    }
    kamery.Posledni()->PosliBezDotazu(QImage(20000, 20000, QImage::Format_RGB32));
    Cekani::Obehni();
    EXPECT_TRUE(f.MinulySnimek().isNull());
    f.pxNahled->repaint();
    EXPECT_TRUE(kamery.Posledni()->PosliSnimek(QSize(4, 3)));
    Cekani::Obehni();
    EXPECT_EQ(f.MinulySnimek().size(), QSize(4, 3));
}

TEST_F(Fotoaparat, RoundButtonsUnderThePointerAndTheListsByKeyboard) {
    tFalesneKamery kamery(DveKamery());
    auto otevri = [](TFotoaparatForm &f) {
        f.show();
        QApplication::setActiveWindow(&f);
        QCoreApplication::processEvents();
    };
    TFotoaparatForm f(nullptr, kKlicTestu);
    otevri(f);
    EXPECT_EQ(f.size(), QSize(624, 441));
    // Settings at the left padding, Storno at the right one, OK in the centre of the bottom panel.
    for (QToolButton *b : {f.btnNastaveni, f.btnOk, f.btnStorno}) EXPECT_EQ(b->size(), QSize(37, 37));
    EXPECT_EQ(f.btnNastaveni->x(), 8);
    EXPECT_EQ(f.btnStorno->geometry().right() + 1, f.pDolni->width() - 8);
    EXPECT_EQ(f.btnOk->x(), (f.pDolni->width() - 37) / 2);
    EXPECT_EQ(f.btnOk->toolTip(), QStringLiteral("Vyfotit"));

    QTest::mouseClick(f.btnNastaveni, Qt::LeftButton);
    ASSERT_TRUE(f.pNastaveni->isVisible());
    // Every resolution line fits the box whole.
    QStyleOptionComboBox opt;
    opt.initFrom(f.eRozliseni);
    const int pole = f.eRozliseni->style()
                         ->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, f.eRozliseni)
                         .width();
    for (int i = 0; i < f.eRozliseni->count(); ++i)
        EXPECT_LE(f.eRozliseni->fontMetrics().horizontalAdvance(f.eRozliseni->itemText(i)), pole);

    // The second device chosen with the arrow key opens at once with its own lines.
    f.eZarizeni->setFocus();
    QTest::keyClick(f.eZarizeni, Qt::Key_Down);
    EXPECT_EQ(f.eZarizeni->currentIndex(), 1);
    EXPECT_EQ(kamery.Posledni()->Otevrene(), QStringLiteral("usb-2"));
    // Esc with the list dropped down closes only the list.
    QTest::keyClick(f.eZarizeni, Qt::Key_Down, Qt::AltModifier);
    QWidget *seznam = QApplication::activePopupWidget();
    ASSERT_NE(seznam, nullptr);
    QTest::keyClick(seznam, Qt::Key_Escape);
    Cekani::Obehni();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(f.pNastaveni->isVisible());
    EXPECT_TRUE(f.isVisible());

    // OK is pressed with the pointer once a frame is shown.
    QTest::mouseClick(f.btnOk, Qt::LeftButton);
    EXPECT_TRUE(f.isVisible());
    ASSERT_TRUE(kamery.Posledni()->PosliSnimek(QSize(320, 240), 0xff00aa33));
    Cekani::Obehni();
    QTest::mouseClick(f.btnOk, Qt::LeftButton);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(f.PorizenaFotografie.size(), QSize(320, 240));
    EXPECT_EQ(Ulozeno("Device").toString(), QStringLiteral("usb-2"));

    TFotoaparatForm g(nullptr, kKlicTestu);
    otevri(g);
    ASSERT_TRUE(kamery.Posledni()->PosliSnimek(QSize(320, 240)));
    Cekani::Obehni();
    QTest::mouseClick(g.btnStorno, Qt::LeftButton);
    EXPECT_FALSE(g.isVisible());
    EXPECT_EQ(g.result(), QDialog::Rejected);
    EXPECT_TRUE(g.PorizenaFotografie.isNull());
}
