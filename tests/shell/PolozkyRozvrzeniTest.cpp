// The items of a print layout as the user puts them there and takes hold of them in its window:
// a new item lands where it covers none of the others, a click picks the item drawn on top,
// a drag moves the item the pointer grabbed, and a new title block shows what the project
// knows.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QLocale>
#include <QMdiArea>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>

#include "common/Cekani.h"
#include "common/Registrovano.h"
#include "common/ZaPripadu.h"
#include "common/ZaznamDialogu.h"
#include "elements/landscape/PopisovePole.h"
#include "planview/ui/ZobrazeniForm.h"
#include "printing/OblastTisku.h"
#include "printing/RozvrzeniTisku.h"
#include "printing/ui/RozvrzeniForm.h"
#include "project/KodyPrvku.h"
#include "project/Okna.h"
#include "project/Projekt.h"
#include "project/SouborProjektu.h"
#include "terrain3d/PrurezTerenem.h"
#include "shell/ui/HlavniOkno.h"

using namespace Qt::StringLiterals;

namespace {

class PolozkyRozvrzeni : public ::testing::Test {
protected:
    const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Tisk, tKrokRegistrace::Teren,
                        tKrokRegistrace::FormularePrvku, tKrokRegistrace::OknaPlanu, tKrokRegistrace::RostlinyProjektu,
                        tKrokRegistrace::Sestavy>
        registrace;
    void SetUp() override {
        stareOkno = ZobrazeniForm::HlavniOkno();
        okno = std::make_unique<THlavniOkno>();
        okno->resize(1280, 800);
        okno->show();
        okno->activateWindow();
        ASSERT_TRUE(Cekani::Aktivni(okno.get()));
        okno->NovyProjekt();
        p = okno->Projekt(0);
        ASSERT_TRUE(p);
        rt = dynamic_cast<tRozvrzeniTisku *>(VytvorPrvekPodleKodu(kpRozvrzeniTisku, p));
        ASSERT_TRUE(rt);
        rt->SetIdPrvku(p->Rozvrzeni.DejVolneIdPrvku());
        ASSERT_GE(p->Rozvrzeni.Add(rt), 0);
        // A print frame of 30 x 24 m in the plan, shown at 1 : 200 by a plan area of 150 x 120 mm
        // in the middle of the sheet (200 x 250 mm, centred on the origin).
        auto *ramec = dynamic_cast<tRamec *>(VytvorPrvekPodleKodu(kpRamec, p));
        ASSERT_TRUE(ramec);
        ramec->Nazev = u"Celá zahrada"_s;
        ramec->Sirka = 30;
        ramec->Vyska = 24;
        ramec->SetIdPrvku(p->VsechnyPrvky.DejVolneIdPrvku());
        ASSERT_GE(p->VsechnyPrvky.Add(ramec), 0);
        idRamce = ramec->IdPrvku();
        oblast = dynamic_cast<tOblastTiskuVTisku *>(VytvorPrvekPodleKodu(kpOblastTiskuVTisku, p));
        ASSERT_TRUE(oblast);
        oblast->CisloRamce = ramec->IdPrvku();
        oblast->TypMeritka = tmZadane;
        oblast->Meritko = 200;
        oblast->X = -75;
        oblast->Y = 60;
        oblast->SetIdPrvku(rt->Prvky.DejVolneIdPrvku());
        ASSERT_GE(rt->Prvky.Add(oblast), 0);
        TRozvrzeniForm::OtevritOkno(p, rt);
        f = dynamic_cast<TZobrazeniForm *>(okno->AktivniOkno());
        ASSERT_TRUE(f && f->Okno().Info.fTypOkna == toRozvrzeniTisku);
        // The whole sheet in view: at 1 : 3 about its centre.
        f->NastavMeritko(3);
        f->Platno().PosunX = 0;
        f->Platno().PosunY = 0;
        f->PrepocitejPlatno(true);
        f->PaintBox()->repaint();
    }
    void TearDown() override {
        if (p) p->Zaviram_Neukladat = true;
        if (okno) okno->Akce(u"aZavrit"_s)->trigger();
        okno.reset();
        for (int i = 0; i < 3; ++i) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SouborProjektu::RegistrujTvurceOken({});
        Okna::RegistrujTvurceFormulare({});
        ZobrazeniForm::NastavHlavniOkno(stareOkno);
    }
    // The pixel of the layout window's paint box that shows a sheet point (millimetres).
    QPoint Pixel(double x, double y) const {
        double sx, sy;
        f->Platno().TransMonXyDouble(x, y, sx, sy);
        return {int(std::lround(sx)), int(std::lround(sy))};
    }
    static tObalka Obalka(tObjektHT *e) {
        e->PripravObalku();
        return e->Obalka;
    }
    static bool Prekryva(const tObalka &a, const tObalka &b) {
        return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2;
    }
    // The toolbar button's command in the layout window, its property dialog confirmed by a
    // click on OK; the new item it leaves selected.
    tObjektHT *Vloz(const QString &akce) {
        bool potvrzeno = false;
        QObject odpoved;
        QTimer::singleShot(0, &odpoved, [&] {
            QWidget *d = QApplication::activeModalWidget();
            auto *ok = d ? d->findChild<QPushButton *>(u"OK"_s) : nullptr;
            if (!ok) {
                if (d) d->close();
                return;
            }
            potvrzeno = true;
            QTest::mouseClick(ok, Qt::LeftButton);
        });
        QAction *a = okno->Akce(akce);
        EXPECT_TRUE(a && a->isEnabled()) << akce.toStdString();
        if (!a) return nullptr;
        const int pocet = rt->Prvky.Count();
        a->trigger();
        EXPECT_TRUE(potvrzeno) << akce.toStdString() << ": no dialog with OK; "
                               << dialogy.Texty().join(u" | "_s).toStdString();
        okno->activateWindow();
        EXPECT_TRUE(Cekani::Aktivni(okno.get()));
        if (rt->Prvky.Count() != pocet + 1 || p->Vyber.Count() != 1) return nullptr;
        return p->Vyber.FirstItem();
    }

    tZaznamDialogu dialogy;
    IHlavniOknoPlanu *stareOkno = nullptr;
    std::unique_ptr<THlavniOkno> okno;
    tProjekt *p = nullptr;
    tRozvrzeniTisku *rt = nullptr;
    tOblastTiskuVTisku *oblast = nullptr;
    int32_t idRamce = -1;
    TZobrazeniForm *f = nullptr;
};

// Each item the layout's buttons add lands on the sheet where it covers neither the plan area
// in the middle nor the items added before it: a title block, a north arrow and a scale bar one
// after another, on an A3 sheet that has room for them all round the plan area (the scale bar
// with its numbers is over 110 mm long).
TEST_F(PolozkyRozvrzeni, NewItemsLandOnTheSheetWhereTheyCoverNothing) {
    rt->Sirka = Currency::ZCelych(297);
    rt->Vyska = Currency::ZCelych(420);
    const double s2 = rt->Sirka.Double() / 2, v2 = rt->Vyska.Double() / 2;
    std::vector<std::pair<QString, tObalka>> polozene{{u"plan area"_s, Obalka(oblast)}};
    for (const QString akce : {u"aVlozitPopisovePole"_s, u"aVlozitSeverku"_s, u"aVlozitMeritkoVRozvrzeni"_s}) {
        SCOPED_TRACE(akce.toStdString());
        tObjektHT *novy = Vloz(akce);
        ASSERT_TRUE(novy);
        const tObalka b = Obalka(novy);
        EXPECT_GE(b.x1, -s2 - 1e-9);
        EXPECT_LE(b.x2, s2 + 1e-9);
        EXPECT_GE(b.y1, -v2 - 1e-9);
        EXPECT_LE(b.y2, v2 + 1e-9);
        for (const auto &[co, jiny] : polozene)
            EXPECT_FALSE(Prekryva(b, jiny)) << "covers the " << co.toStdString() << ": [" << b.x1 << ", " << b.y1
                                            << "; " << b.x2 << ", " << b.y2 << "]";
        polozene.emplace_back(akce, b);
        p->Deselect(f);
    }
}

// A new title block shows what the project knows: the project's name, today's date, the paper
// format the sheet needs and the scale of the layout's plan area.
TEST_F(PolozkyRozvrzeni, ANewTitleBlockShowsWhatTheProjectKnows) {
    p->NazevSouboru = QDir::temp().filePath(u"Vila Horákových.prj"_s);
    auto *pole = dynamic_cast<tPopisovePole *>(Vloz(u"aVlozitPopisovePole"_s));
    ASSERT_TRUE(pole);
    struct {
        int bunka;
        QString hodnota;
    } const ocekavane[] = {
        {7, u"Vila Horákových"_s},
        {11, QLocale(QLocale::Czech).toString(QDate::currentDate(), u"d. M. yyyy"_s)},
        {12, u"A4"_s},  // 200 x 250 mm with 5 mm margins
        {16, u"1 : 200"_s},
    };
    for (const auto &c : ocekavane) {
        SCOPED_TRACE(pole->DejNazevBunky(c.bunka).toStdString());
        EXPECT_EQ(pole->Bunky[size_t(c.bunka)][1].Text, c.hodnota);
    }
    // What no project knows stays empty for the user to fill in.
    EXPECT_TRUE(pole->Bunky[6][1].Text.isEmpty());
}

// A click of the right button picks the item drawn on top under the pointer (the title block
// lies over the plan area's top edge), and one that covers nothing picks the plan area
// beneath; a drag that starts on an item not selected moves that item, not the selection.
TEST_F(PolozkyRozvrzeni, AClickPicksTheItemOnTopAndADragMovesTheItemGrabbed) {
    auto *pole = dynamic_cast<tPopisovePole *>(VytvorPrvekPodleKodu(kpPopisovePole, p));
    ASSERT_TRUE(pole);
    pole->Sirka = 80;
    pole->Vyska = 40;
    pole->X = -40;  // top-left corner: the block spans -40..40 x 40..80, the area's edge at y 60
    pole->Y = 80;
    pole->SetIdPrvku(rt->Prvky.DejVolneIdPrvku());
    ASSERT_GE(rt->Prvky.Add(pole), 0);
    f->PaintBox()->repaint();
    QWidget *pb = f->PaintBox();
    struct {
        const char *kde;
        double x, y;
        tObjektHT *ocekavany;
    } const pripady[] = {
        {"on the block, over the area's edge", 10, 60, pole},
        {"in the block's middle, far from every edge", 0, 50, pole},
        {"in the area, away from its edges and the block", 30, -20, oblast},
        {"on the empty sheet", 0, -90, nullptr},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.kde);
        p->Deselect(f);
        ASSERT_TRUE(pb->rect().contains(Pixel(c.x, c.y)));
        QTest::mouseClick(pb, Qt::RightButton, {}, Pixel(c.x, c.y));
        if (c.ocekavany) {
            ASSERT_EQ(p->Vyber.Count(), 1);
            EXPECT_EQ(p->Vyber.FirstItem(), c.ocekavany);
        } else {
            EXPECT_EQ(p->Vyber.Count(), 0);
        }
    }

    // The plan area selected, the block dragged by its middle: the block moves with the
    // pointer, the area stays.
    p->Deselect(f);
    QTest::mouseClick(pb, Qt::RightButton, {}, Pixel(30, -20));
    ASSERT_EQ(p->Vyber.Count(), 1);
    ASSERT_EQ(p->Vyber.FirstItem(), oblast);
    const double oblastX = oblast->X, oblastY = oblast->Y, poleX = pole->X, poleY = pole->Y;
    const int32_t idPole = pole->IdPrvku();
    const QPoint z = Pixel(10, 60), na = Pixel(40, 40);
    QTest::mousePress(pb, Qt::LeftButton, {}, z);
    QTest::mouseMove(pb, (z + na) / 2);
    QTest::mouseMove(pb, na);
    QTest::mouseRelease(pb, Qt::LeftButton, {}, na);
    EXPECT_EQ(oblast->X, oblastX);
    EXPECT_EQ(oblast->Y, oblastY);
    const double mm = 1 / std::fabs(f->Platno().fKX);  // one pixel
    EXPECT_NEAR(pole->X - poleX, 30, 2 * mm);
    EXPECT_NEAR(pole->Y - poleY, -20, 2 * mm);
    ASSERT_EQ(p->Vyber.Count(), 1);
    EXPECT_EQ(p->Vyber.FirstItem(), pole);
    // One Ctrl+Z puts the block back.
    QTest::keyClick(pb, Qt::Key_Z, Qt::ControlModifier);
    tObjektHT *zpet = rt->Prvky.NajdiPrvek(idPole);
    ASSERT_TRUE(zpet);
    EXPECT_DOUBLE_EQ(zpet->GetX(), poleX);
    EXPECT_DOUBLE_EQ(zpet->GetY(), poleY);
}

// The dialog of a new plan area or terrain section offers the plan's print areas or section
// lines; with only one there, that one is chosen, and Enter adds the item showing it.
TEST_F(PolozkyRozvrzeni, WithOneSourceTheAddDialogChoosesItAndEnterAddsTheItem) {
    auto *cara = dynamic_cast<tPrurezTerenem *>(VytvorPrvekPodleKodu(kpPrurezTerenem, p));
    ASSERT_TRUE(cara);
    cara->OdstranCary();
    const tVrchol v[2] = {{0, 0, 1}, {20, 0, 1}};
    cara->VytvorCaru(2, v, 0xF001);
    cara->Oznaceni = u"A"_s;
    cara->SetIdPrvku(p->VsechnyPrvky.DejVolneIdPrvku());
    ASSERT_GE(p->VsechnyPrvky.Add(cara), 0);
    const int32_t idCary = cara->IdPrvku();
    struct {
        QString akce;
        std::function<int32_t(tObjektHT *)> zdroj;  // the source the new item shows
        int32_t ocekavany;
    } const pripady[] = {
        {u"aVlozitOblastDoRozvrzeni"_s,
         [](tObjektHT *e) {
             auto *o = dynamic_cast<tOblastTiskuVTisku *>(e);
             return o ? o->CisloRamce : -2;
         },
         idRamce},
        {u"aPrvekPrurezTerenemVTisku"_s,
         [](tObjektHT *e) {
             auto *o = dynamic_cast<tPrurezTerenemVTisku *>(e);
             return o ? o->CisloPrurezuTerenem : -2;
         },
         idCary},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.akce.toStdString());
        dialogy.zaznamy.clear();
        const int pocet = rt->Prvky.Count();
        bool potvrzeno = false;
        QObject odpoved;
        QTimer::singleShot(0, &odpoved, [&] {
            QWidget *d = QApplication::activeModalWidget();
            if (!d) return;
            QWidget *kde = d->focusWidget() ? d->focusWidget() : d;
            QTest::keyClick(kde, Qt::Key_Return);
            potvrzeno = !d->isVisible();
            if (!potvrzeno) d->close();
        });
        QAction *a = okno->Akce(c.akce);
        ASSERT_TRUE(a && a->isEnabled());
        a->trigger();
        EXPECT_TRUE(potvrzeno);
        EXPECT_EQ(dialogy.Texty(), QStringList{});
        ASSERT_EQ(rt->Prvky.Count(), pocet + 1);
        EXPECT_EQ(c.zdroj(rt->Prvky.GetItem(pocet)), c.ocekavany);
        okno->activateWindow();
        ASSERT_TRUE(Cekani::Aktivni(okno.get()));
    }
}

} // namespace
