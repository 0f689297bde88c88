// The inserted picture's dialog: the size from the marked distance and from the scale, the
// brightness bars as stored values, a pasted picture shown as such with its storage fixed, and
// the picture made through its command.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <gtest/gtest.h>

#include "common/Registrovano.h"
#include "common/ZaznamDialogu.h"
#include "core/ui/VzorForm.h"
#include "dialogs/features/ui/ObrazekVProjektuForm.h"
#include "elements/landscape/ObrazekVProjektu.h"
#include "planview/ui/ZobrazeniForm.h"
#include "project/KodyPrikazu.h"
#include "project/KodyPrvku.h"
#include "project/Okna.h"
#include "project/Projekt.h"
#include "project/Prvky.h"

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
    EXPECT_TRUE(f.eSoubor->isEnabled());
    ASSERT_TRUE(f.VlozZeSchranky());
    EXPECT_FALSE(f.eSouborVlozeny->isHidden());
    EXPECT_EQ(f.eSouborVlozeny->text(), QStringLiteral("(vložený)"));
    EXPECT_FALSE(f.eUlozitDoProjektu->isEnabled());
    EXPECT_FALSE(f.eAktualizovatPriOtevreni->isEnabled());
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

TEST(ObrazekVProjektuForm, MadeThroughItsCommands) {
    const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::FormularePrvku> registrace;
    for (const tKodPrikazu prikaz : {pkPrvekObrazekVProjektu, pkPrvekObrazekZeSchranky}) {
        SCOPED_TRACE(int(prikaz));
        tProjekt projekt;
        TZobrazeniForm okno;
        okno.NastavProjekt(&projekt, 1);
        projekt.PridejOkno(&okno);
        okno.resize(420, 320);
        int otevreno = 0;
        std::function<void()> odpovez = [&] {
            auto *f = dynamic_cast<TObrazekVProjektuForm *>(QApplication::activeModalWidget());
            if (!f) {
                QTimer::singleShot(0, odpovez);
                return;
            }
            ++otevreno;
            f->OK->click();
        };
        QTimer::singleShot(0, odpovez);
        PosliPrikaz(&okno, prikaz);
        EXPECT_EQ(otevreno, 1);
        ASSERT_EQ(projekt.VsechnyPrvky.Count(), 1);
        EXPECT_EQ(projekt.VsechnyPrvky.GetItem(0)->WhoAmI(nullptr, nullptr), uint16_t(kpObrazekVProjektu));
        projekt.Vyber.Clear();
        projekt.OdeberOkno(&okno);
    }
}
