// A building as the user makes it in a real project: the "Stavba" action places it with its
// dialog, a right click on the selected building opens the dialog again, F8 there opens the
// wall-object editor where "Okno" adds a window to side 1; the plan shows the opening, undo
// and redo replay both steps byte for byte, and the project's own save and a reopening give
// the same element list.
#include <gtest/gtest.h>

#include <QAction>
#include <QGuiApplication>
#include <QMimeData>
#include <QClipboard>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMdiArea>
#include <QTabBar>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolBar>
#include <QTableWidget>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

#include "../project/PrikazyPomocne.h"
#include "canvas/PlatnoDat.h"
#include "common/Registrovano.h"
#include "common/ZaznamDialogu.h"
#include "canvas/textury/Material.h"
#include "canvas/textury/TexturyDat.h"
#include "canvas/textury/VlastniTextury.h"
#include "core/ConfigDat.h"
#include "core/Slozky.h"
#include "dialogs/zaklad/ui/frNahled.h"
#include "core/Stream.h"
#include "dialogs/features/ui/ObjektNaZdiForm.h"
#include "dialogs/features/ui/StavbyForm.h"
#include "elements/landscape/Komunikace.h"
#include "elements/landscape/PrvekRostlina.h"
#include "elements/structures/Stavby.h"
#include "elements/structures/Zidky.h"
#include "planview/ui/ZobrazeniForm.h"
#include "printing/RozvrzeniTisku.h"
#include "printing/ui/RozvrzeniForm.h"
#include "printing/ui/SpousteniTisku.h"
#include "project/DialogyProjektu.h"
#include "project/KodyPrikazu.h"
#include "project/Okna.h"
#include "project/Projekt.h"
#include "project/prikazy/SchrankaPrvku.h"
#include "project/SluzbyProjektu.h"
#include "shell/ui/DialogyPlanu.h"
#include "shell/ui/HlavniOkno.h"
#include "common/Cekani.h"
#include "common/CtyriBodyTerenu.h"
#include "core/UNIZpravy.h"
#include "project/KodyPrvku.h"
#include "common/ZaPripadu.h"

using namespace Qt::StringLiterals;

namespace {

// The legend's and the guide lines' records come from subsystems this suite does not link; a
// record of one number stands in for them so that the project file can be written and read.
struct tZaznamCisloStavby : tZaznamProjektu {
    int32_t hodnota = 0;
    void Put(TStream &s) const override { WriteValue<int32_t>(s, hodnota); }
    void Get(TStream &s) override { hodnota = ReadValueStrict<int32_t>(s); }
};

// Runs the script on the modal dialog of type D that the next call opens; whatever is left
// open then is cancelled, so a failed expectation cannot hang the test.
template <typename D> void OvladejDialogStavby(std::function<void(D *)> skript) {
    QTimer::singleShot(0, ZaPripadu::Kontext(), [skript] {
        auto *d = dynamic_cast<D *>(QApplication::activeModalWidget());
        EXPECT_NE(d, nullptr) << "no dialog of the expected class is open";
        if (d) skript(d);
        if (QWidget *zbyva = QApplication::activeModalWidget()) zbyva->close();
    });
}

tStavba *JedinaStavba(tProjekt *p) {
    tStavba *nalezena = nullptr;
    for (int i = 0; i < p->VsechnyPrvky.Count(); ++i)
        if (auto *s = dynamic_cast<tStavba *>(p->VsechnyPrvky.GetItem(i))) {
            if (nalezena) return nullptr;
            nalezena = s;
        }
    return nalezena;
}

// Makes the project's plan the active window, as a click on its tab or title does, and gives
// the surface that takes its keys.
QWidget *AktivujPlan(tProjekt *kde) {
    auto *plan = dynamic_cast<TZobrazeniForm *>(kde->Okna().front());
    if (!plan) return nullptr;
    QWidget *sw = plan;
    while (sw && !qobject_cast<QMdiSubWindow *>(sw)) sw = sw->parentWidget();
    auto *ramec = qobject_cast<QMdiSubWindow *>(sw);
    if (!ramec) return nullptr;
    QMdiArea *mdi = ramec->mdiArea();
    if (auto *tab = mdi->findChild<QTabBar *>(); tab && tab->isVisible())
        QTest::mouseClick(tab, Qt::LeftButton, {}, tab->tabRect(int(mdi->subWindowList().indexOf(ramec))).center());
    else
        QTest::mouseClick(ramec, Qt::LeftButton, {}, QPoint(ramec->width() / 2, 6));
    QApplication::processEvents();
    return plan->PaintBox();
}

class StavbaVPlanu : public ::testing::Test {
protected:
    void SetUp() override {
        for (auto f : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(f, QSettings::UserScope, nastaveni.path());
        for (tDruhZaznamuProjektu d : {tDruhZaznamuProjektu::Legenda, tDruhZaznamuProjektu::VodiciCary})
            stare.push_back(
                {d, SluzbyProjektu::RegistrujZaznam(d, [](tProjekt *) { return std::make_unique<tZaznamCisloStavby>(); })});
        stareOkno = ZobrazeniForm::HlavniOkno();
        okno = std::make_unique<THlavniOkno>();
        stareDialogy = DialogyProjektu::Nastav(&dialogyPlanu);
    }
    void TearDown() override {
        DialogyProjektu::Nastav(stareDialogy);
        okno.reset();
        for (int i = 0; i < 3; ++i) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (auto &[d, t] : stare) SluzbyProjektu::RegistrujZaznam(d, t);
        ZobrazeniForm::NastavHlavniOkno(stareOkno);
        for (auto f : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(f, QSettings::UserScope,
                               QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    }

    const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby, tKrokRegistrace::Tisk, tKrokRegistrace::FormularePrvku,
                        tKrokRegistrace::OknaPlanu, tKrokRegistrace::RostlinyProjektu>
        registrace;
    QTemporaryDir nastaveni;
    QTemporaryDir dir;
    std::vector<std::pair<tDruhZaznamuProjektu, tTvurceZaznamu>> stare;
    tZaznamDialogu dialogy;
    tDialogyPlanu dialogyPlanu;  // the property dialogs behind the plan's commands
    IDialogyProjektu *stareDialogy = nullptr;
    IHlavniOknoPlanu *stareOkno = nullptr;
    std::unique_ptr<THlavniOkno> okno;
};

} // namespace

TEST_F(StavbaVPlanu, AWindowAddedThroughThePlanSurvivesUndoRedoAndReopening) {
    okno->NovyProjekt();
    ASSERT_EQ(okno->PocetProjektu(), 1);
    tProjekt *p = okno->Projekt(0);
    ASSERT_FALSE(p->Okna().empty());
    auto *plan = dynamic_cast<TZobrazeniForm *>(p->Okna().front());
    ASSERT_NE(plan, nullptr);
    okno->resize(1000, 700);
    okno->show();
    ASSERT_TRUE(Cekani::Ukazano(okno.get()));
    // The plan's subwindow filling the frame, so that the building lies in its picture.
    QWidget *sw = plan;
    while (sw && !qobject_cast<QMdiSubWindow *>(sw)) sw = sw->parentWidget();
    ASSERT_NE(sw, nullptr);
    sw->showMaximized();
    Cekani::Obehni();
    ASSERT_TRUE(plan->PaintBox()->isVisible());
    ASSERT_GT(plan->PaintBox()->height(), 200);
    const QString soubor = dir.filePath(u"Dům.prj"_s);
    p->NazevSouboru = soubor;
    p->ZadalNazevSouboru = true;
    const QByteArray prazdny = ProudSeznamu(p->VsechnyPrvky);
    const int kroky0 = p->UndoZaznamy.Count();

    // "Stavba": the building's dialog comes up for the new element; OK places it.
    QAction *stavba = okno->Akce(u"aStavba"_s);
    ASSERT_NE(stavba, nullptr);
    ASSERT_TRUE(stavba->isEnabled());
    bool nabidnut = false;
    OvladejDialogStavby<TStavbaForm>([&](TStavbaForm *d) {
        nabidnut = true;
        d->OK->click();
    });
    stavba->trigger();
    ASSERT_TRUE(nabidnut);
    ASSERT_TRUE(dialogy.zaznamy.empty()) << dialogy.Texty().join(u'|').toStdString();
    tStavba *s = JedinaStavba(p);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->ObjektyNaZdi.Count(), 0);
    const QByteArray bezOkna = ProudSeznamu(p->VsechnyPrvky);
    EXPECT_EQ(p->UndoZaznamy.Count(), kroky0 + 1);

    // A right click on the selected building's first side opens its dialog; F8 the editor.
    const tBod a = s->DejAbsBodCary(0, 0), b = s->DejAbsBodCary(0, 1);
    double px = 0, py = 0;
    plan->Platno().TransMonXyDouble((a.xx + b.xx) / 2, (a.yy + b.yy) / 2, px, py);
    QString titulek, polozka;
    OvladejDialogStavby<TStavbaForm>([&](TStavbaForm *d) {
        OvladejDialogStavby<TObjektNaZdiForm>([&](TObjektNaZdiForm *e) {
            titulek = e->windowTitle();
            e->aNoveOkno->click();
            polozka = e->eObjekty->count() == 1 ? e->eObjekty->item(0)->text() : QString();
            e->btnOk->click();
        });
        for (QShortcut *k : d->findChildren<QShortcut *>())
            if (k->key() == QKeySequence(Qt::Key_F8)) emit k->activated();
        d->OK->click();
    });
    QTest::mouseClick(plan->PaintBox(), Qt::RightButton, Qt::NoModifier, QPoint(int(px), int(py)));
    EXPECT_EQ(titulek, u"Objekty spojené s prvkem (okna, dveře apod.)"_s);
    EXPECT_EQ(polozka, u"1: Okno 1"_s);
    ASSERT_TRUE(dialogy.zaznamy.empty()) << dialogy.Texty().join(u'|').toStdString();
    ASSERT_EQ(JedinaStavba(p), s);
    ASSERT_EQ(s->ObjektyNaZdi.Count(), 1);
    EXPECT_EQ(s->ObjektyNaZdi[0].Nazev, u"Okno 1"_s);
    EXPECT_EQ(s->ObjektyNaZdi[0].Bod, 0);
    const QByteArray sOknem = ProudSeznamu(p->VsechnyPrvky);
    EXPECT_NE(sOknem, bezOkna);
    EXPECT_EQ(p->UndoZaznamy.Count(), kroky0 + 2);

    // The plan shows the opening: the picture with the window differs from the one without
    // it only near the first side (both unselected, so that only the opening differs).
    const auto obraz = [plan, p] {
        p->Deselect(plan);
        plan->PaintBox()->repaint();
        return plan->PaintBox()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    const QImage sNim = obraz();
    PosliPrikaz(plan, pkZpet);
    EXPECT_EQ(ProudSeznamu(p->VsechnyPrvky), bezOkna);
    const QImage bezNej = obraz();
    ASSERT_EQ(sNim.size(), bezNej.size());
    QRect zmena;
    for (int y = 0; y < sNim.height(); ++y)
        for (int x = 0; x < sNim.width(); ++x)
            if (sNim.pixel(x, y) != bezNej.pixel(x, y)) zmena |= QRect(x, y, 1, 1);
    ASSERT_FALSE(zmena.isEmpty()) << "the opening is not drawn";
    double ax = 0, ay = 0, bx = 0, by = 0;
    plan->Platno().TransMonXyDouble(a.xx, a.yy, ax, ay);
    plan->Platno().TransMonXyDouble(b.xx, b.yy, bx, by);
    const QRect strana = QRectF(QPointF(ax, ay), QPointF(bx, by)).normalized().toAlignedRect().adjusted(-30, -30, 30, 30);
    EXPECT_TRUE(strana.contains(zmena)) << zmena.x() << "," << zmena.y() << " " << zmena.width() << "x"
                                        << zmena.height();

    // Undo takes the building away, redo brings back each step exactly.
    PosliPrikaz(plan, pkZpet);
    EXPECT_EQ(ProudSeznamu(p->VsechnyPrvky), prazdny);
    PosliPrikaz(plan, pkOpakovat);
    EXPECT_EQ(ProudSeznamu(p->VsechnyPrvky), bezOkna);
    PosliPrikaz(plan, pkOpakovat);
    EXPECT_EQ(ProudSeznamu(p->VsechnyPrvky), sOknem);

    // The project's own save and the file opened again as a second project.
    p->SetZmeneno(true);
    p->Uloz(false);
    ASSERT_FALSE(p->Zmeneno());
    ASSERT_TRUE(QFile::exists(soubor));
    okno->FileOpen0(soubor, false);
    ASSERT_TRUE(dialogy.zaznamy.empty()) << dialogy.Texty().join(u'|').toStdString();
    tProjekt *q = nullptr;
    for (int i = 0; i < okno->PocetProjektu(); ++i)
        if (okno->Projekt(i) != p && okno->Projekt(i)->NazevSouboru == soubor) q = okno->Projekt(i);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(ProudSeznamu(q->VsechnyPrvky), sOknem);
    tStavba *zpet = JedinaStavba(q);
    ASSERT_NE(zpet, nullptr);
    ASSERT_EQ(zpet->ObjektyNaZdi.Count(), 1);
    EXPECT_EQ(zpet->ObjektyNaZdi[0].Nazev, u"Okno 1"_s);
}

namespace {

// The ends of each copy's opening along its wall in the plan, as the plan symbol places them
// (from the owner's vertex k+1 toward vertex k), sorted so that a wall walked the other way
// gives the same pair.
std::vector<std::pair<QPointF, QPointF>> KonceOtvoru(const tStavba &s, const tObjektNaZdi &o) {
    std::vector<std::pair<QPointF, QPointF>> r;
    const int32_t n = s.DejPocetBodu(0);
    if (o.Bod < 0 || o.Bod >= n) return r;
    const tBod pk = s.DejAbsBodCary(0, o.Bod), pk1 = s.DejAbsBodCary(0, (o.Bod + 1) % n);
    const double L = std::hypot(pk.xx - pk1.xx, pk.yy - pk1.yy);
    for (int c = 0; c < o.PocetX; ++c) {
        const double a = (o.LevyDolniX + c * o.KrokX) / L, b = a + o.SirkaObjektuCelkem() / L;
        QPointF p(pk1.xx + a * (pk.xx - pk1.xx), pk1.yy + a * (pk.yy - pk1.yy));
        QPointF q(pk1.xx + b * (pk.xx - pk1.xx), pk1.yy + b * (pk.yy - pk1.yy));
        if (std::make_pair(q.x(), q.y()) < std::make_pair(p.x(), p.y())) std::swap(p, q);
        r.emplace_back(p, q);
    }
    std::sort(r.begin(), r.end(), [](const auto &u, const auto &v) {
        return std::make_tuple(u.first.x(), u.first.y()) < std::make_tuple(v.first.x(), v.first.y());
    });
    return r;
}

} // namespace

// A house with a door on its back wall and a row of two windows on its left wall, flipped from
// left to right by "Překlopit vodorovně": the picture is the mirror image, so the windows are
// on the right wall now and the door opens into the house from the mirrored place, hinged on
// the mirrored side. Turning the outline round ("Obrácení čáry") and confirming the building's
// dialog, which makes the outline clockwise again, leaves every opening where it was.
TEST_F(StavbaVPlanu, WindowsAndDoorsGoWithTheirWallsWhenTheBuildingIsFlippedOrTurnedRound) {
    okno->NovyProjekt();
    ASSERT_EQ(okno->PocetProjektu(), 1);
    tProjekt *p = okno->Projekt(0);
    auto *plan = dynamic_cast<TZobrazeniForm *>(p->Okna().front());
    ASSERT_NE(plan, nullptr);
    okno->resize(1000, 700);
    okno->show();
    ASSERT_TRUE(Cekani::Ukazano(okno.get()));
    QWidget *sw = plan;
    while (sw && !qobject_cast<QMdiSubWindow *>(sw)) sw = sw->parentWidget();
    ASSERT_NE(sw, nullptr);
    sw->showMaximized();
    QApplication::processEvents();
    QWidget *pb = plan->PaintBox();
    plan->NastavMeritko(100);
    pb->repaint();
    Cekani::Obehni();
    double sx = 0, sy = 0;
    plan->Platno().TransPrjXyDouble(pb->width() / 2.0, pb->height() / 2.0, sx, sy);

    auto *s = new tStavba(p);
    s->X = sx;
    s->Y = sy;
    const tVrchol obrys[4] = {{-3, -2, 0}, {-3, 2, 0}, {3, 2, 0}, {3, -2, 0}};  // clockwise
    s->OdstranCary();
    s->VytvorCaru(4, obrys, 0xF00B);
    {
        auto dvere = std::make_unique<tObjektNaZdi>();
        dvere->Nazev = u"Dveře 1"_s;
        dvere->Bod = 1;  // the back wall, y = 2, measured from its right end
        dvere->LevyDolniX = 4.0;
        dvere->Sirka = 1.2;
        dvere->PudorysZnazornit = zopZobrazit;
        dvere->PudorysZpusobOteviraniDveri = zodOtocneDvereLeve;
        s->ObjektyNaZdi.Pridej(std::move(dvere), 1);
        auto okna = std::make_unique<tObjektNaZdi>();
        okna->Nazev = u"Okno 1"_s;
        okna->Bod = 0;  // the left wall, x = -3, measured from its back end
        okna->LevyDolniX = 0.4;
        okna->Sirka = 0.9;
        okna->PocetX = 2;
        okna->KrokX = 1.6;
        okna->RamSirkaVlevo = 0.1;
        okna->RamSirkaVpravo = 0.2;
        okna->PrickyPoziceSvisle = {30};
        s->ObjektyNaZdi.Pridej(std::move(okna), 0);
    }
    p->VsechnyPrvky.Add(s);
    s->SetIdPrvku(p->VsechnyPrvky.DejVolneIdPrvku());
    for (const auto &[x, y] : {std::pair{-3.5, -2.5}, std::pair{3.5, 2.5}}) {
        double px = 0, py = 0;
        plan->Platno().TransMonXyDouble(sx + x, sy + y, px, py);
        ASSERT_TRUE(pb->rect().contains(QPoint(int(px), int(py)))) << "the house lies outside the plan";
    }
    const auto konce = [](const tStavba &b) {
        std::map<QString, std::vector<std::pair<QPointF, QPointF>>> k;
        for (int i = 0; i < b.ObjektyNaZdi.Count(); ++i) k[b.ObjektyNaZdi[i].Nazev] = KonceOtvoru(b, b.ObjektyNaZdi[i]);
        return k;
    };
    // Ink inside the house away from its walls: the door's leaf and swing.
    double osa = 0, horni = 0, levy = 0, pravy = 0, dolni = 0;
    plan->Platno().TransMonXyDouble(sx, sy, osa, horni);
    plan->Platno().TransMonXyDouble(sx - 3, sy + 2, levy, horni);
    plan->Platno().TransMonXyDouble(sx + 3, sy - 2, pravy, dolni);
    const auto vnitrek = [&](tProjekt *q) {
        q->Deselect(plan);
        plan->VyvolejPrekresleni(coPrazdnaPlocha);
        pb->repaint();
        Cekani::Obehni();
        const QImage o = pb->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRgb pozadi = o.pixel(2, 2);
        std::set<std::pair<int, int>> ink;
        for (int y = int(horni) + 4; y <= int(dolni) - 4; ++y)
            for (int x = int(levy) + 4; x <= int(pravy) - 4; ++x)
                if (o.pixel(x, y) != pozadi) ink.insert({x, y});
        return ink;
    };
    // Share of the pixels of a that have a pixel of b within one pixel.
    const auto podil = [](const std::set<std::pair<int, int>> &a, const std::set<std::pair<int, int>> &b) {
        if (a.empty()) return 0.0;
        int n = 0;
        for (const auto &[x, y] : a) {
            bool je = false;
            for (int dx = -1; dx <= 1 && !je; ++dx)
                for (int dy = -1; dy <= 1 && !je; ++dy) je = b.count({x + dx, y + dy}) > 0;
            n += je;
        }
        return double(n) / double(a.size());
    };

    const QByteArray puvodni = ProudSeznamu(p->VsechnyPrvky);
    const auto koncePred = konce(*s);
    const auto inkPred = vnitrek(p);
    ASSERT_GT(inkPred.size(), 20u) << "the door's swing is not drawn";

    // Flipped from left to right about the house's own position.
    p->Select(s, plan, true);
    QAction *preklopit = okno->Akce(u"aPrvekPreklopitVodorovne"_s);
    ASSERT_NE(preklopit, nullptr);
    okno->UpravMenu();
    ASSERT_TRUE(preklopit->isEnabled());
    preklopit->trigger();
    ASSERT_TRUE(dialogy.zaznamy.empty()) << dialogy.Texty().join(u'|').toStdString();
    s = JedinaStavba(p);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->ObjektyNaZdi.Count(), 2);
    auto zrcadlo = koncePred;
    for (auto &[nazev, useky] : zrcadlo) {
        for (auto &[a, b] : useky) {
            a.setX(2 * sx - a.x());
            b.setX(2 * sx - b.x());
            if (std::make_pair(b.x(), b.y()) < std::make_pair(a.x(), a.y())) std::swap(a, b);
        }
        std::sort(useky.begin(), useky.end(), [](const auto &u, const auto &v) {
            return std::make_tuple(u.first.x(), u.first.y()) < std::make_tuple(v.first.x(), v.first.y());
        });
    }
    const auto konceZrcadla = konce(*s);
    for (const auto &[nazev, useky] : zrcadlo) {
        SCOPED_TRACE(nazev.toStdString());
        ASSERT_EQ(konceZrcadla.count(nazev), 1u);
        const auto &po = konceZrcadla.at(nazev);
        ASSERT_EQ(po.size(), useky.size());
        for (size_t i = 0; i < po.size(); ++i) {
            EXPECT_NEAR(po[i].first.x(), useky[i].first.x(), 1e-9);
            EXPECT_NEAR(po[i].first.y(), useky[i].first.y(), 1e-9);
            EXPECT_NEAR(po[i].second.x(), useky[i].second.x(), 1e-9);
            EXPECT_NEAR(po[i].second.y(), useky[i].second.y(), 1e-9);
        }
    }
    // The mirrored window has its wider frame part on the other hand, its bar at 70 %.
    for (int i = 0; i < s->ObjektyNaZdi.Count(); ++i)
        if (s->ObjektyNaZdi[i].Nazev == u"Okno 1"_s) {
            EXPECT_EQ(s->ObjektyNaZdi[i].RamSirkaVlevo, 0.2);
            EXPECT_EQ(s->ObjektyNaZdi[i].RamSirkaVpravo, 0.1);
            EXPECT_EQ(s->ObjektyNaZdi[i].PrickyPoziceSvisle, std::vector<double>{70});
        }
    // The plan shows the door's swing mirrored.
    const auto inkPo = vnitrek(p);
    std::set<std::pair<int, int>> inkZrcadlo;
    for (const auto &[x, y] : inkPred) inkZrcadlo.insert({int(std::lround(2 * osa - x)), y});
    EXPECT_GT(podil(inkPo, inkZrcadlo), 0.95);
    EXPECT_GT(podil(inkZrcadlo, inkPo), 0.95);

    // Undo gives the house back as it was.
    PosliPrikaz(plan, pkZpet);
    EXPECT_EQ(ProudSeznamu(p->VsechnyPrvky), puvodni);
    s = JedinaStavba(p);
    ASSERT_NE(s, nullptr);

    // Turned round: the outline runs the other way, every opening stays where it is.
    p->Deselect(plan);
    p->Select(s, plan, true);
    QAction *obratit = okno->Akce(u"aPrvekObraceniCary"_s);
    ASSERT_NE(obratit, nullptr);
    okno->UpravMenu();
    ASSERT_TRUE(obratit->isEnabled());
    obratit->trigger();
    s = JedinaStavba(p);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->DejBodCary(0, 0).v.xx, 3) << "the outline was not turned round";
    EXPECT_EQ(konce(*s), koncePred);
    // The information pane gives the house's size, whichever way its outline runs.
    auto *info = okno->findChild<QLabel *>(u"lInfo1"_s);
    ASSERT_NE(info, nullptr);
    okno->ObnovStatus();
    EXPECT_TRUE(info->text().startsWith(u"Plocha 24"_s)) << info->text().toStdString();
    // The building's dialog confirmed: the outline is made clockwise again, and the openings
    // still do not move.
    OvladejDialogStavby<TStavbaForm>([](TStavbaForm *d) { d->OK->click(); });
    PosliPrikaz(plan, pkVlastnostiPrvku);
    s = JedinaStavba(p);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->DejBodCary(0, 0).v.xx, -3) << "the outline was not made clockwise again";
    EXPECT_EQ(konce(*s), koncePred);
    const auto inkKonec = vnitrek(p);
    EXPECT_GT(podil(inkKonec, inkPred), 0.95);
    EXPECT_GT(podil(inkPred, inkKonec), 0.95);
}

namespace {

// The materials of the kinds that carry a user texture, each with its name.
std::vector<std::pair<QString, tMaterial *>> MaterialyPrvku(tProjekt *p) {
    std::vector<std::pair<QString, tMaterial *>> r;
    for (int i = 0; i < p->VsechnyPrvky.Count(); ++i) {
        tObjektHT *o = p->VsechnyPrvky.GetItem(i);
        if (auto *c = dynamic_cast<tCesta *>(o)) r.emplace_back(u"cesta"_s, c->Material.get());
        else if (auto *z = dynamic_cast<tZidka *>(o)) r.emplace_back(u"zídka"_s, &z->MaterialZidky);
        else if (auto *b = dynamic_cast<tBazen *>(o)) r.emplace_back(u"bazén"_s, &b->MaterialPlochy);
        else if (auto *s = dynamic_cast<tRostlina *>(o)) r.emplace_back(u"mulč stromu"_s, &s->r.MulcovaniMaterial);
    }
    return r;
}

// The user's own textures for a test, in a data folder of the test's own: pictures of one
// colour each in the user's texture folder with their definitions; the user's list and the
// data folder are put back afterwards.
class tVlastniTexturyTestu {
public:
    explicit tVlastniTexturyTestu(const QString &slozkaDat) : fData(SlozkaDat) {
        SlozkaDat = slozkaDat;
        QDir().mkpath(VlastniTextury::SlozkaVlastnichTextur());
    }
    ~tVlastniTexturyTestu() {
        VlastniTextury::GlobalniDefinice().Clear();
        VlastniTextury::GlobalniDefinice().DoplnDoTextur();
        SlozkaDat = fData;
    }
    // The new texture's uid; empty when its picture could not be written.
    QByteArray Pridej(const QString &soubor, QColor barva) {
        QImage obr(16, 16, QImage::Format_RGB32);
        obr.fill(barva);
        if (!obr.save(VlastniTextury::SlozkaVlastnichTextur() + soubor)) return {};
        fObrazky << VlastniTextury::SlozkaVlastnichTextur() + soubor;
        auto def = std::make_unique<tDefiniceVlastniTextury>();
        def->Kategorie = u"Zdivo"_s;
        def->Nazev = QFileInfo(soubor).completeBaseName();
        def->Soubor = soubor;
        def->SirkaM = def->VyskaM = 0.5;
        const QByteArray uid = def->Uid();
        VlastniTextury::GlobalniDefinice().Pridej(std::move(def));
        VlastniTextury::GlobalniDefinice().DoplnDoTextur();
        return uid;
    }
    // The textures deleted, pictures and definitions, as the user deletes them.
    void SmazVse() {
        for (const QString &f : fObrazky) EXPECT_TRUE(QFile::remove(f)) << f.toStdString();
        VlastniTextury::GlobalniDefinice().Clear();
        VlastniTextury::GlobalniDefinice().DoplnDoTextur();
    }

private:
    QString fData;
    QStringList fObrazky;
};

} // namespace

// A project whose path, wall, pool and tree mulch show a texture of the user's own carries
// the texture: opened where that texture no longer exists (another computer, or this one
// after the user deleted it), every surface still shows it, and saved again the project
// keeps it.
TEST_F(StavbaVPlanu, UserTexturesTravelWithTheProject) {
    // The user's texture: a brick-red picture in the user's texture folder.
    tVlastniTexturyTestu textury(dir.filePath(u"data/"_s));
    const QByteArray uid = textury.Pridej(u"cihla.png"_s, QColor(180, 40, 30));
    ASSERT_FALSE(uid.isEmpty());

    okno->NovyProjekt();
    tProjekt *p = okno->Projekt(okno->PocetProjektu() - 1);
    const std::vector<tVrchol> pas{{0, 0, 0}, {6, 0, 0}}, oblast{{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {0, 3, 0}};
    const auto pridej = [p](tObjektHT *o) {
        o->SetIdPrvku(p->VsechnyPrvky.DejVolneIdPrvku());
        p->VsechnyPrvky.Add(o);
    };
    auto *cesta = new tCesta(p);
    cesta->VytvorCaru(int32_t(pas.size()), pas.data(), 0xF003);
    pridej(cesta);
    auto *zidka = new tZidka(p);
    zidka->VytvorCaru(int32_t(pas.size()), pas.data(), 0xF003);
    pridej(zidka);
    auto *bazen = new tBazen(p);
    bazen->VytvorCaru(int32_t(oblast.size()), oblast.data(), 0xF00B);
    pridej(bazen);
    pridej(new tRostlina(p));
    const auto materialy = MaterialyPrvku(p);
    ASSERT_EQ(materialy.size(), 4u);
    for (auto &[nazev, m] : materialy) m->SetTextExt(uid);
    // The project's defaults of new elements hold no user texture, so only the elements can
    // bring it into the file.
    ASSERT_NE(p->Cesta_Material->Typ, tmTextExt);
    ASSERT_TRUE(p->Vykres.VlastniTexturyUlozit);
    const QString soubor = dir.filePath(u"Zahrada s cihlou.prj"_s);
    p->NazevSouboru = soubor;
    p->ZadalNazevSouboru = true;
    p->SetZmeneno(true);
    p->Uloz(false);
    ASSERT_TRUE(QFile::exists(soubor));

    // The texture is deleted: its picture and its place in the user's textures.
    textury.SmazVse();
    ASSERT_EQ(TexturyDat::Textury().DejExtTexturu(uid), nullptr);

    const auto otevri = [this](const QString &jmeno) -> tProjekt * {
        okno->FileOpen0(jmeno, false);
        EXPECT_TRUE(dialogy.zaznamy.empty()) << dialogy.Texty().join(u'|').toStdString();
        for (int i = okno->PocetProjektu() - 1; i >= 0; --i)
            if (okno->Projekt(i)->NazevSouboru == jmeno) return okno->Projekt(i);
        return nullptr;
    };
    const auto ukazuje = [&uid](tProjekt *q) {
        const auto m = MaterialyPrvku(q);
        EXPECT_EQ(m.size(), 4u);
        for (auto &[nazev, material] : m) {
            SCOPED_TRACE(nazev.toStdString());
            EXPECT_EQ(material->Typ, tmTextExt);
            EXPECT_EQ(material->TextExt, uid);
            tTextura *t = material->DejTexturu();
            ASSERT_NE(t, nullptr) << "the surface has lost its texture";
            const QImage *img = t->ImageBmp();
            ASSERT_NE(img, nullptr);
            ASSERT_FALSE(img->isNull());
            // The brick red, as the library keeps pictures for OpenGL (red and blue swapped).
            EXPECT_EQ(QColor(img->pixel(img->width() / 2, img->height() / 2)), QColor(30, 40, 180));
        }
        // The project holds the texture with its picture.
        ASSERT_EQ(q->VlastniTextury->Count(), 1);
        EXPECT_EQ((*q->VlastniTextury)[0]->Uid(), uid);
        EXPECT_TRUE((*q->VlastniTextury)[0]->MaObrazek());
    };
    tProjekt *q = otevri(soubor);
    ASSERT_NE(q, nullptr);
    ukazuje(q);

    // Saved again, and the file taken to yet another place: still there.
    q->SetZmeneno(true);
    q->Uloz(false);
    const QString jinde = dir.filePath(u"Zahrada jinde.prj"_s);
    ASSERT_TRUE(QFile::copy(q->NazevSouboru, jinde));
    tProjekt *r = otevri(jinde);
    ASSERT_NE(r, nullptr);
    ASSERT_NE(r, q);
    ukazuje(r);

    // Where the texture is only the project's own, the elements copied from that project and
    // pasted into another open one take it along: the other project, saved and opened again
    // once the projects it came from are closed, still shows it.
    okno->resize(1000, 700);
    okno->show();
    ASSERT_TRUE(Cekani::Ukazano(okno.get()));
    okno->NovyProjekt();
    tProjekt *cil = okno->Projekt(okno->PocetProjektu() - 1);
    ASSERT_TRUE(cil != q && cil != r);
    ASSERT_EQ(cil->VsechnyPrvky.Count(), 0);
    const auto aktivuj = [](tProjekt *kde) -> QWidget * {
        auto *plan = dynamic_cast<TZobrazeniForm *>(kde->Okna().front());
        if (!plan) return nullptr;
        QWidget *sw = plan;
        while (sw && !qobject_cast<QMdiSubWindow *>(sw)) sw = sw->parentWidget();
        auto *ramec = qobject_cast<QMdiSubWindow *>(sw);
        if (!ramec) return nullptr;
        QMdiArea *mdi = ramec->mdiArea();
        if (auto *tab = mdi->findChild<QTabBar *>(); tab && tab->isVisible())
            QTest::mouseClick(tab, Qt::LeftButton, {}, tab->tabRect(int(mdi->subWindowList().indexOf(ramec))).center());
        else
            QTest::mouseClick(ramec, Qt::LeftButton, {}, QPoint(ramec->width() / 2, 6));
        QApplication::processEvents();
        return plan->PaintBox();
    };
    QWidget *odkud = aktivuj(q);
    ASSERT_NE(odkud, nullptr);
    QTest::keyClick(odkud, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(q->Vyber.Count(), 4);
    QTest::keyClick(odkud, Qt::Key_C, Qt::ControlModifier);
    QWidget *kam = aktivuj(cil);
    ASSERT_NE(kam, nullptr);
    QTest::keyClick(kam, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(cil->VsechnyPrvky.Count(), 4);
    const QString vlozeno = dir.filePath(u"Zahrada s vloženou cihlou.prj"_s);
    cil->NazevSouboru = vlozeno;
    cil->ZadalNazevSouboru = true;
    cil->Uloz(false);
    for (tProjekt *zdroj : {p, q, r}) {
        aktivuj(zdroj);
        okno->Akce(u"aZavrit"_s)->trigger();
    }
    ASSERT_EQ(okno->PocetProjektu(), 1);
    aktivuj(cil);
    okno->Akce(u"aZavrit"_s)->trigger();
    ASSERT_EQ(okno->PocetProjektu(), 0);
    ASSERT_EQ(TexturyDat::Textury().DejExtTexturu(uid), nullptr) << "no open project holds the texture any more";
    tProjekt *znovu = otevri(vlozeno);
    ASSERT_NE(znovu, nullptr);
    ukazuje(znovu);
}

// Ctrl+V of clipboard data of which one part is damaged (the elements, or the user textures
// that came with them) pastes nothing at all: the error is shown, and neither the project nor
// the program's texture list takes the textures that came along; the saved file stays as it
// was.
TEST_F(StavbaVPlanu, ADamagedPasteTakesNoneOfTheTexturesThatCameWithIt) {
    tVlastniTexturyTestu textury(dir.filePath(u"data/"_s));
    const QByteArray uid = textury.Pridej(u"kamen.png"_s, QColor(90, 90, 200));
    ASSERT_FALSE(uid.isEmpty());
    okno->resize(1000, 700);
    okno->show();
    ASSERT_TRUE(Cekani::Ukazano(okno.get()));
    okno->NovyProjekt();
    tProjekt *zdroj = okno->Projekt(okno->PocetProjektu() - 1);
    const std::vector<tVrchol> pas{{0, 0, 0}, {6, 0, 0}};
    auto *cesta = new tCesta(zdroj);
    cesta->VytvorCaru(int32_t(pas.size()), pas.data(), 0xF003);
    cesta->SetIdPrvku(zdroj->VsechnyPrvky.DejVolneIdPrvku());
    zdroj->VsechnyPrvky.Add(cesta);
    cesta->Material->SetTextExt(uid);
    QWidget *odkud = AktivujPlan(zdroj);
    ASSERT_NE(odkud, nullptr);
    QTest::keyClick(odkud, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(odkud, Qt::Key_C, Qt::ControlModifier);
    const QMimeData *zkopirovano = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(zkopirovano, nullptr);
    const QByteArray prvky = zkopirovano->data(SchrankaPrvku::FormatPrvku());
    const QByteArray texturyDat = zkopirovano->data(SchrankaPrvku::FormatTextur());
    ASSERT_FALSE(prvky.isEmpty());
    ASSERT_FALSE(texturyDat.isEmpty());
    // Where the texture is known no more (another computer), the paste would bring it in.
    textury.SmazVse();
    ASSERT_EQ(TexturyDat::Textury().DejExtTexturu(uid), nullptr);

    okno->NovyProjekt();
    tProjekt *cil = okno->Projekt(okno->PocetProjektu() - 1);
    const QString soubor = dir.filePath(u"Cil.prj"_s);
    cil->NazevSouboru = soubor;
    cil->ZadalNazevSouboru = true;
    cil->SetZmeneno(true);
    cil->Uloz(false);
    const auto bajty = [&soubor] {
        QFile f(soubor);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray pred = bajty();
    ASSERT_FALSE(pred.isEmpty());
    const struct {
        const char *proc;
        QByteArray prvky, textury;
    } pripady[] = {
        {"elements of an unknown kind", QByteArray::fromHex("01000000" "e703") + QByteArray(20, '\0'), texturyDat},
        {"elements cut short", prvky.left(prvky.size() / 2), texturyDat},
        {"textures cut short", prvky, texturyDat.left(texturyDat.size() / 2)},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.proc);
        dialogy.zaznamy.clear();
        auto *md = new QMimeData;
        md->setData(SchrankaPrvku::FormatPrvku(), c.prvky);
        md->setData(SchrankaPrvku::FormatTextur(), c.textury);
        QGuiApplication::clipboard()->setMimeData(md);
        QWidget *kam = AktivujPlan(cil);
        ASSERT_NE(kam, nullptr);
        QTest::keyClick(kam, Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(dialogy.zaznamy.size(), 1u) << qPrintable(dialogy.Texty().join(u" | "_s));
        EXPECT_EQ(dialogy.zaznamy.front().titulek, u"Chyba"_s);
        EXPECT_EQ(cil->VsechnyPrvky.Count(), 0);
        EXPECT_EQ(cil->VlastniTextury->Count(), 0) << "the project took the textures of a paste that failed";
        EXPECT_EQ(TexturyDat::Textury().DejExtTexturu(uid), nullptr) << "the program's list took them";
        cil->SetZmeneno(true);
        cil->Uloz(false);
        EXPECT_EQ(bajty(), pred);
    }
    // The same textures with the elements whole: both come in.
    dialogy.zaznamy.clear();
    auto *md = new QMimeData;
    md->setData(SchrankaPrvku::FormatPrvku(), prvky);
    md->setData(SchrankaPrvku::FormatTextur(), texturyDat);
    QGuiApplication::clipboard()->setMimeData(md);
    QTest::keyClick(AktivujPlan(cil), Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(dialogy.zaznamy.empty()) << qPrintable(dialogy.Texty().join(u" | "_s));
    EXPECT_EQ(cil->VsechnyPrvky.Count(), 1);
    ASSERT_EQ(cil->VlastniTextury->Count(), 1);
    EXPECT_EQ((*cil->VlastniTextury)[0]->Uid(), uid);
    EXPECT_NE(TexturyDat::Textury().DejExtTexturu(uid), nullptr);
    cil->SetZmeneno(false);
    zdroj->SetZmeneno(false);
}

// A texture shown only by an element placed in a print layout goes with the project as well:
// opened after the texture was deleted, the layout's path still shows it.
TEST_F(StavbaVPlanu, UserTexturesOfElementsInALayoutTravelWithTheProject) {
    tVlastniTexturyTestu textury(dir.filePath(u"data/"_s));
    const QByteArray uid = textury.Pridej(u"dlazba.png"_s, QColor(30, 140, 60));
    ASSERT_FALSE(uid.isEmpty());
    okno->NovyProjekt();
    tProjekt *p = okno->Projekt(okno->PocetProjektu() - 1);
    auto *rt = new tRozvrzeniTisku(p);
    rt->Nazev = u"Plán"_s;
    rt->SetIdPrvku(p->Rozvrzeni.DejVolneIdPrvku());
    p->Rozvrzeni.Add(rt);
    const std::vector<tVrchol> pas{{0, 0, 0}, {6, 0, 0}};
    auto *cesta = new tCesta(p);
    cesta->VytvorCaru(int32_t(pas.size()), pas.data(), 0xF003);
    cesta->SetIdPrvku(rt->Prvky.DejVolneIdPrvku());
    rt->Prvky.Add(cesta);
    cesta->Material->SetTextExt(uid);
    const QString soubor = dir.filePath(u"Zahrada s dlažbou.prj"_s);
    p->NazevSouboru = soubor;
    p->ZadalNazevSouboru = true;
    p->SetZmeneno(true);
    p->Uloz(false);
    textury.SmazVse();
    ASSERT_EQ(TexturyDat::Textury().DejExtTexturu(uid), nullptr);
    okno->FileOpen0(soubor, false);
    EXPECT_TRUE(dialogy.zaznamy.empty()) << dialogy.Texty().join(u'|').toStdString();
    tProjekt *q = okno->Projekt(okno->PocetProjektu() - 1);
    ASSERT_NE(q, p);
    ASSERT_EQ(q->Rozvrzeni.Count(), 1);
    auto *rq = dynamic_cast<tRozvrzeniTisku *>(q->Rozvrzeni.GetItem(0));
    ASSERT_NE(rq, nullptr);
    ASSERT_EQ(rq->Prvky.Count(), 1);
    auto *cq = dynamic_cast<tCesta *>(rq->Prvky.GetItem(0));
    ASSERT_NE(cq, nullptr);
    tTextura *t = cq->Material->DejTexturu();
    ASSERT_NE(t, nullptr) << "the layout's path has lost its texture";
    const QImage *img = t->ImageBmp();
    ASSERT_TRUE(img && !img->isNull());
    // The green, as the library keeps pictures for OpenGL (red and blue swapped).
    EXPECT_EQ(QColor(img->pixel(img->width() / 2, img->height() / 2)), QColor(60, 140, 30));

    // Now the texture is only the project's own. The layout copied in the layout list
    // ("Kopírovat") and pasted ("Vložit") in another open project's list takes it along: that
    // project, saved and opened again once the others are closed, still shows it.
    okno->NovyProjekt();
    tProjekt *cil = okno->Projekt(okno->PocetProjektu() - 1);
    ASSERT_TRUE(cil != p && cil != q);
    // The list of the project's layouts, its first row clicked and the button pressed.
    const auto vSeznamu = [](tProjekt *kde, QAction *TRozvrzeniForm::*tlacitko) {
        bool stisknuto = false;
        QTimer::singleShot(0, ZaPripadu::Kontext(), [&] {
            auto *f = qobject_cast<TRozvrzeniForm *>(QApplication::activeModalWidget());
            if (!f) return;
            QTableWidget *g = f->grRozvrzeni;
            if (g->rowCount() > 0)
                QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(0, 1)).center());
            for (QToolBar *lista : f->fListy)
                if (auto *b = qobject_cast<QToolButton *>(lista->widgetForAction(f->*tlacitko));
                    b && b->isVisible() && b->isEnabled()) {
                    QTest::mouseClick(b, Qt::LeftButton);
                    stisknuto = true;
                }
            f->reject();
        });
        SpousteniTisku::PRACE_RT(kde);
        return stisknuto;
    };
    ASSERT_TRUE(vSeznamu(q, &TRozvrzeniForm::aSchrankaKopirovat));
    ASSERT_TRUE(vSeznamu(cil, &TRozvrzeniForm::aSchrankaVlozit));
    ASSERT_EQ(cil->Rozvrzeni.Count(), 1);
    const QString vlozeno = dir.filePath(u"Zahrada s vloženým rozvržením.prj"_s);
    cil->NazevSouboru = vlozeno;
    cil->ZadalNazevSouboru = true;
    cil->Uloz(false);
    for (tProjekt *zdroj : {q, p, cil}) {
        zdroj->Zaviram_Neukladat = true;
        okno->NastavAktivniOkno(zdroj->Okna().front());
        okno->Akce(u"aZavrit"_s)->trigger();
    }
    for (int i = 0; i < 3; ++i) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(okno->PocetProjektu(), 0);
    ASSERT_EQ(TexturyDat::Textury().DejExtTexturu(uid), nullptr) << "no open project holds the texture any more";
    okno->FileOpen0(vlozeno, false);
    tProjekt *znovu = okno->Projekt(okno->PocetProjektu() - 1);
    ASSERT_EQ(znovu->NazevSouboru, vlozeno);
    ASSERT_EQ(znovu->Rozvrzeni.Count(), 1);
    auto *rz = dynamic_cast<tRozvrzeniTisku *>(znovu->Rozvrzeni.GetItem(0));
    ASSERT_TRUE(rz && rz->Prvky.Count() == 1);
    auto *cz = dynamic_cast<tCesta *>(rz->Prvky.GetItem(0));
    ASSERT_NE(cz, nullptr);
    tTextura *tz = cz->Material->DejTexturu();
    ASSERT_NE(tz, nullptr) << "the pasted layout's path has lost its texture";
    const QImage *iz = tz->ImageBmp();
    ASSERT_TRUE(iz && !iz->isNull());
    EXPECT_EQ(QColor(iz->pixel(iz->width() / 2, iz->height() / 2)), QColor(60, 140, 30));
}

namespace {

// The least distance of a point from the segment a-b.
double KUsecce(QPointF p, QPointF a, QPointF b) {
    const QPointF d = b - a;
    const double l2 = QPointF::dotProduct(d, d);
    const double t = l2 > 0 ? std::clamp(QPointF::dotProduct(p - a, d) / l2, 0.0, 1.0) : 0.0;
    const QPointF q = a + t * d - p;
    return std::hypot(q.x(), q.y());
}

} // namespace

// The wall-object dialog opened as the user opens it on a building, a gazebo and another
// structure (a click selects it in the plan, "Vlastnosti prvku..." opens its dialog, the
// "Okna..." button the editor): the plan preview shows the whole element with a metre round
// it, drawn as not selected (only the picked side in the colour of selected elements, no
// vertex handles) and in the colours the plan gives it on its working area, so that its
// other sides show on a dark area as on a light one (black lines turn white on black), and
// the element is still selected in the plan afterwards. F3 on the large other structure then
// shows it whole in the plan.
TEST_F(StavbaVPlanu, TheWallObjectPreviewShowsTheWholeElementNotSelected) {
    tConfigBarvy &schema = ConfigDat::Config().DejBarevneSchemaOdkaz(toPudorys);
    const tConfigBarvy puvodni = schema;
    schema.BarvaVybranychBgra = 0xFF30C0F0u;
    schema.BarvaBoduBgra = 0xFFF020D0u;
    schema.BarvaBodu1Bgra = 0xFFF020D0u;
    struct tObnovBarvy {
        tConfigBarvy &s;
        tConfigBarvy b;
        ~tObnovBarvy() { s = b; }
    } obnova{schema, puvodni};
    const auto blizko = [](QRgb c, TAlphaColor bgra) {
        return std::abs(qRed(c) - int((bgra >> 16) & 0xFF)) + std::abs(qGreen(c) - int((bgra >> 8) & 0xFF)) +
                   std::abs(qBlue(c) - int(bgra & 0xFF)) < 90;
    };

    // The left button selects in the plan made below.
    struct tVratNastroj {
        int8_t n;
        ~tVratNastroj() { ConfigDat::Config().LevePudorys = n; }
    } vratNastroj{ConfigDat::Config().LevePudorys};
    ConfigDat::Config().LevePudorys = 3;

    okno->NovyProjekt();
    tProjekt *p = okno->Projekt(0);
    auto *plan = dynamic_cast<TZobrazeniForm *>(p->Okna().front());
    ASSERT_NE(plan, nullptr);
    okno->resize(1000, 700);
    okno->show();
    ASSERT_TRUE(Cekani::Ukazano(okno.get()));
    QWidget *sw = plan;
    while (sw && !qobject_cast<QMdiSubWindow *>(sw)) sw = sw->parentWidget();
    ASSERT_NE(sw, nullptr);
    sw->showMaximized();
    QApplication::processEvents();
    QWidget *pb = plan->PaintBox();

    struct tDruh {
        const char *nazev;
        tKodPrikazu prikaz;
        bool velka;  // typed 20 x 30 m in its dialog
    };
    for (const TAlphaColor plochaPlanu : {0xFF204060u, 0xFF000000u})
    for (const tDruh &druh : {tDruh{"building", pkPrvekStavba, false}, tDruh{"gazebo", pkPrvekAltan, false},
                              tDruh{"other structure", pkPrvekJinaStavba, true}}) {
        SCOPED_TRACE(druh.nazev);
        SCOPED_TRACE(plochaPlanu == 0xFF000000u ? "on a black area" : "on a blue-grey area");
        schema.BarvaPlochyBgra = plochaPlanu;
        p->Deselect(plan);
        // At 1:500 the large structure lies in the plan whole, to be clicked.
        plan->NastavMeritko(druh.velka ? 500 : 100);
        const int pred = p->VsechnyPrvky.Count();
        OvladejDialogStavby<TVecForm>([&](TVecForm *d) {
            if (auto *j = qobject_cast<TJinaStavbaForm *>(d); j && druh.velka)
                for (const auto &[e, text] : {std::pair{j->eSirka, u"20"_s}, std::pair{j->eDelka, u"30"_s}}) {
                    QTest::mouseClick(e, Qt::LeftButton);
                    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
                    QTest::keyClicks(e, text);
                }
            d->OK->click();
        });
        PosliPrikaz(plan, druh.prikaz);
        ASSERT_EQ(p->VsechnyPrvky.Count(), pred + 1);
        tObjektHT *e = p->VsechnyPrvky.GetItem(pred);
        ASSERT_NE(e, nullptr);
        // The new element in the middle of the plan, then selected by a click on its first side.
        p->Deselect(plan);
        double sx = 0, sy = 0;
        plan->Platno().TransPrjXyDouble(pb->width() / 2.0, pb->height() / 2.0, sx, sy);
        e->Move(sx, sy);
        e->Changed(chPresun, 0, 0);
        plan->VyvolejPrekresleni(coPrazdnaPlocha);
        pb->repaint();
        const tBod a = e->DejAbsBodCary(0, 0), b = e->DejAbsBodCary(0, 1);
        double kx = 0, ky = 0;
        plan->Platno().TransMonXyDouble((a.xx + b.xx) / 2, (a.yy + b.yy) / 2, kx, ky);
        ASSERT_TRUE(pb->rect().contains(QPoint(int(kx), int(ky))));
        QTest::mouseClick(pb, Qt::LeftButton, Qt::NoModifier, QPoint(int(kx), int(ky)));
        ASSERT_EQ(p->Vyber.Count(), 1);
        ASSERT_EQ(p->Vyber.GetItem(0), e);
        ASSERT_NE(e->Sel, 0);

        bool nahled = false;
        OvladejDialogStavby<TVecForm>([&](TVecForm *d) {
            auto *okna = d->findChild<QPushButton *>(u"aOkna"_s);
            ASSERT_NE(okna, nullptr);
            ASSERT_TRUE(okna->isEnabled());
            OvladejDialogStavby<TObjektNaZdiForm>([&](TObjektNaZdiForm *f) {
                nahled = true;
                TfrNahledFrame *fr = f->frNahledRodic;
                fr->PaintBox->repaint();
                const QImage img = fr->PaintBox->grab().toImage().convertToFormat(QImage::Format_RGB32);
                const tPlatno &k = *fr->Platno;
                const auto naPlochu = [&k](double x, double y) {
                    double px = 0, py = 0;
                    k.TransMonXyDouble(x, y, px, py);
                    return QPointF(px, py);
                };
                const double metr = std::hypot(naPlochu(1, 0).x() - naPlochu(0, 0).x(), naPlochu(1, 0).y() - naPlochu(0, 0).y());
                ASSERT_GT(metr, 0);
                // Every vertex of every line lies inside the preview, a metre from its edges.
                std::vector<QPointF> vrcholy;
                std::vector<std::pair<QPointF, QPointF>> usecky;
                for (int16_t c = 0; c < e->DejPocetCar(); ++c) {
                    const int32_t n = e->DejPocetBodu(c);
                    for (int32_t i = 0; i < n; ++i) {
                        const tBod v = e->DejAbsBodCary(c, i), w = e->DejAbsBodCary(c, (i + 1) % n);
                        vrcholy.push_back(naPlochu(v.xx, v.yy));
                        usecky.emplace_back(vrcholy.back(), naPlochu(w.xx, w.yy));
                    }
                }
                ASSERT_GE(vrcholy.size(), 4u);
                const QRectF plocha = QRectF(img.rect()).adjusted(0.9 * metr, 0.9 * metr, -0.9 * metr, -0.9 * metr);
                for (const QPointF &v : vrcholy)
                    EXPECT_TRUE(plocha.contains(v)) << "a vertex at " << v.x() << "," << v.y() << " px, the preview "
                                                    << img.width() << "x" << img.height() << " px, a metre " << metr << " px";
                // The colour of selected elements only along the picked side; no handle marks
                // round the vertices, where only the element's own lines run.
                const QPointF s1 = naPlochu(f->Editor.v1.xx, f->Editor.v1.yy), s2 = naPlochu(f->Editor.v2.xx, f->Editor.v2.yy);
                int vybraneMimo = 0, vybraneNaStrane = 0, znacky = 0;
                for (int y = 0; y < img.height(); ++y)
                    for (int x = 0; x < img.width(); ++x) {
                        const QRgb c = img.pixel(x, y);
                        const QPointF q(x + 0.5, y + 0.5);
                        if (blizko(c, schema.BarvaVybranychBgra)) (KUsecce(q, s1, s2) <= 4 ? vybraneNaStrane : vybraneMimo)++;
                        if (blizko(c, schema.BarvaPlochyBgra)) continue;
                        bool uVrcholu = false, naCare = false;
                        for (const QPointF &v : vrcholy) uVrcholu = uVrcholu || std::hypot(q.x() - v.x(), q.y() - v.y()) <= 25;
                        for (const auto &[u1, u2] : usecky) naCare = naCare || KUsecce(q, u1, u2) <= 4;
                        if (uVrcholu && !naCare && blizko(c, schema.BarvaBoduBgra)) ++znacky;
                    }
                EXPECT_GT(vybraneNaStrane, 0) << "the picked side is not shown";
                EXPECT_EQ(vybraneMimo, 0) << "the element is drawn in the colour of selected elements";
                EXPECT_EQ(znacky, 0) << "marks round the vertices";
                // Every other side of its outline stands out from the area along its whole
                // length, in the plan's colours for that area and its widths at the preview's
                // zoom (the large structure, shown far out, has hairlines only).
                const auto kontrast = [&](QRgb c) {
                    return std::abs(qRed(c) - int((plochaPlanu >> 16) & 0xFF)) +
                               std::abs(qGreen(c) - int((plochaPlanu >> 8) & 0xFF)) +
                               std::abs(qBlue(c) - int(plochaPlanu & 0xFF)) > 60 &&
                           !blizko(c, schema.BarvaVybranychBgra);
                };
                const int32_t n0 = e->DejPocetBodu(0);
                int mist = 0, neviditelnych = 0;
                for (int32_t i = 0; i < n0; ++i) {
                    const tBod v = e->DejAbsBodCary(0, i), w = e->DejAbsBodCary(0, (i + 1) % n0);
                    const QPointF u1 = naPlochu(v.xx, v.yy), u2 = naPlochu(w.xx, w.yy);
                    if (KUsecce(u1, s1, s2) <= 2 && KUsecce(u2, s1, s2) <= 2) continue;  // the picked side
                    for (double t = 0.2; t <= 0.81; t += 0.1) {
                        const QPointF m = u1 + t * (u2 - u1);
                        bool videt = false;
                        for (int dy = -2; dy <= 2 && !videt; ++dy)
                            for (int dx = -2; dx <= 2 && !videt; ++dx) {
                                const QPoint q(int(m.x()) + dx, int(m.y()) + dy);
                                videt = img.rect().contains(q) && kontrast(img.pixel(q));
                            }
                        ++mist;
                        neviditelnych += !videt;
                    }
                }
                EXPECT_GT(mist, 0);
                if (!druh.velka)
                    EXPECT_EQ(neviditelnych, 0) << "of " << mist << " places along the other sides, these do not show";
                QTest::mouseClick(f->btnStorno, Qt::LeftButton);
            });
            QTest::mouseClick(okna, Qt::LeftButton);
            QTest::mouseClick(d->Storno, Qt::LeftButton);
        });
        okno->Akce(u"aUpravitVlastnosti"_s)->trigger();
        EXPECT_TRUE(nahled) << "the wall-object editor did not open";
        ASSERT_TRUE(dialogy.zaznamy.empty()) << dialogy.Texty().join(u'|').toStdString();
        // The element is the plan's selection still.
        ASSERT_EQ(p->Vyber.Count(), 1);
        EXPECT_EQ(p->Vyber.GetItem(0), e);
        EXPECT_NE(e->Sel, 0);

        // The user clicks into the main window again once the dialogs are gone: the plan's keys
        // are the main window's shortcuts.
        okno->activateWindow();
        ASSERT_TRUE(Cekani::Aktivni(okno.get()));
        if (druh.velka) {
            // A rectangle drawn from left to right takes what lies in it whole: one round the
            // structure's middle leaves it, one round all of it takes it.
            const auto obdelnik = [&](double okraj) {
                p->Deselect(plan);
                double x1 = 1e9, y1 = 1e9, x2 = -1e9, y2 = -1e9;
                for (int16_t c = 0; c < e->DejPocetCar(); ++c)
                    for (int32_t i = 0; i < e->DejPocetBodu(c); ++i) {
                        const tBod v = e->DejAbsBodCary(c, i);
                        double px = 0, py = 0;
                        plan->Platno().TransMonXyDouble(v.xx, v.yy, px, py);
                        x1 = std::min(x1, px), y1 = std::min(y1, py), x2 = std::max(x2, px), y2 = std::max(y2, py);
                    }
                const QPoint stred((x1 + x2) / 2, (y1 + y2) / 2);
                const QPoint od = okraj < 0 ? stred - QPoint(20, 20) : QPoint(int(x1 - okraj), int(y1 - okraj));
                const QPoint kam = okraj < 0 ? stred + QPoint(20, 20) : QPoint(int(x2 + okraj), int(y2 + okraj));
                EXPECT_TRUE(pb->rect().contains(od) && pb->rect().contains(kam));
                QTest::mousePress(pb, Qt::LeftButton, {}, od);
                QTest::mouseMove(pb, (od + kam) / 2);
                QTest::mouseMove(pb, kam);
                QTest::mouseRelease(pb, Qt::LeftButton, {}, kam);
                return p->Vyber.Count() == 1 && p->Vyber.GetItem(0) == e;
            };
            EXPECT_FALSE(obdelnik(-1)) << "a rectangle round its middle took the whole structure";
            EXPECT_TRUE(obdelnik(10)) << "a rectangle round the whole structure left it";
            // F3 ("Zobrazit všechny vybrané prvky") shows the whole structure in the plan.
            plan->NastavMeritko(100);
            QTest::keyClick(pb, Qt::Key_F3);
            pb->repaint();
            for (int16_t c = 0; c < e->DejPocetCar(); ++c)
                for (int32_t i = 0; i < e->DejPocetBodu(c); ++i) {
                    const tBod v = e->DejAbsBodCary(c, i);
                    double px = 0, py = 0;
                    plan->Platno().TransMonXyDouble(v.xx, v.yy, px, py);
                    EXPECT_TRUE(pb->rect().contains(QPoint(int(px), int(py))))
                        << "a corner at " << px << "," << py << " px of a " << pb->width() << "x" << pb->height() << " plan";
                }
        }
        // The element goes (Delete in the plan), so that the next one is clicked alone.
        QTest::keyClick(pb, Qt::Key_Delete);
        ASSERT_EQ(p->VsechnyPrvky.Count(), pred);
    }
}

// Over a terrain a sandpit, a pool, a fountain, a pergola, a wall, a building, a gazebo and
// another building stand at the heights they were given, 0 or a wall's top at 1 m unless the user types another: on a terrace 3 m high
// they are buried and the 3D views show nothing of them. Their dialog says so, with the
// ground's height there, and stops saying it once the typed height lies above the ground.
TEST_F(StavbaVPlanu, ADialogSaysWhenItsElementLiesUnderTheTerrain) {
    struct tVratNastroj {
        int8_t n;
        ~tVratNastroj() { ConfigDat::Config().LevePudorys = n; }
    } vratNastroj{ConfigDat::Config().LevePudorys};
    ConfigDat::Config().LevePudorys = 3;
    okno->NovyProjekt();
    tProjekt *p = okno->Projekt(0);
    auto *plan = dynamic_cast<TZobrazeniForm *>(p->Okna().front());
    ASSERT_NE(plan, nullptr);
    okno->resize(1000, 700);
    okno->show();
    ASSERT_TRUE(Cekani::Ukazano(okno.get()));
    QWidget *sw = plan;
    while (sw && !qobject_cast<QMdiSubWindow *>(sw)) sw = sw->parentWidget();
    ASSERT_NE(sw, nullptr);
    sw->showMaximized();
    QApplication::processEvents();
    plan->NastavMeritko(500);
    QWidget *pb = plan->PaintBox();
    double sx = 0, sy = 0;
    plan->Platno().TransPrjXyDouble(pb->width() / 2.0, pb->height() / 2.0, sx, sy);
    const double vyskaTerenu = 3.0;
    const QString terenZde = UNI::CisloMistne(vyskaTerenu, 2) + u" m"_s;

    // Opens the dialog of element e as the user does (a click on its first side, then
    // "Vlastnosti") and hands it to the script.
    const auto otevri = [&](tObjektHT *e, const std::function<void(TVecForm *, QLabel *)> &skript) {
        p->Deselect(plan);
        plan->VyvolejPrekresleni(coPrazdnaPlocha);
        pb->repaint();
        const tBod a = e->DejAbsBodCary(0, 0), b = e->DejAbsBodCary(0, 1);
        double kx = 0, ky = 0;
        plan->Platno().TransMonXyDouble((a.xx + b.xx) / 2, (a.yy + b.yy) / 2, kx, ky);
        ASSERT_TRUE(pb->rect().contains(QPoint(int(kx), int(ky))));
        QTest::mouseClick(pb, Qt::LeftButton, Qt::NoModifier, QPoint(int(kx), int(ky)));
        ASSERT_EQ(p->Vyber.Count(), 1);
        ASSERT_EQ(p->Vyber.GetItem(0), e);
        bool otevren = false;
        OvladejDialogStavby<TVecForm>([&](TVecForm *d) {
            otevren = true;
            auto *poznamka = d->findChild<QLabel *>(u"ePodTerenem"_s);
            ASSERT_NE(poznamka, nullptr) << "the dialog has no note on the terrain";
            skript(d, poznamka);
            QTest::mouseClick(d->Storno, Qt::LeftButton);
        });
        okno->Akce(u"aUpravitVlastnosti"_s)->trigger();
        EXPECT_TRUE(otevren);
    };
    const auto pis = [](QLineEdit *e, const QString &text) {
        QTest::mouseClick(e, Qt::LeftButton);
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(e, text);
    };

    struct tDruh {
        const char *nazev;
        tKodPrvku kod;
        std::vector<const char *> vysky;  // the edits of its heights over the terrain
    };
    const tDruh druhy[] = {{"sandpit", kpPiskoviste, {"eBase"}},
                           {"pool", kpBazen, {}},
                           {"fountain", kpKasna, {"eBase"}},
                           {"pergola", kpPergola, {"eBase"}},
                           {"wall", kpZidka, {"eBase", "eBaseNaKonci"}},
                           {"building", kpStavba, {"eBase"}},
                           {"gazebo", kpAltan, {"eBase"}},
                           {"other building", kpJinaStavba, {"eBase"}}};
    // Side by side, 12 m apart (a building is large), each to be clicked alone.
    std::vector<tObjektHT *> prvky;
    for (const tDruh &druh : druhy) {
        tObjektHT *e = VytvorPrvekPodleKodu(druh.kod, p);
        ASSERT_NE(e, nullptr) << druh.nazev;
        e->Move(sx + 12.0 * (double(prvky.size()) - 3.5), sy);
        e->SetIdPrvku(p->VsechnyPrvky.DejVolneIdPrvku());
        p->VsechnyPrvky.Add(e);
        e->Changed(chVlozil, 0, 0);
        prvky.push_back(e);
    }
    // Without a terrain nothing lies under it.
    for (size_t i = 0; i < prvky.size(); ++i) {
        SCOPED_TRACE(druhy[i].nazev);
        otevri(prvky[i], [](TVecForm *, QLabel *poznamka) { EXPECT_FALSE(poznamka->isVisible()); });
    }
    // The upper terrace, 3 m high, reaching well round the elements.
    auto *teren = new tTeren(p);
    teren->SetIdPrvku(p->Teren.DejVolneIdPrvku());
    p->Teren.Add(teren);
    p->Vykres.AktTerenIndex = 0;
    const double xyz[4][3] = {{sx - 70, sy - 30, vyskaTerenu},
                              {sx + 70, sy - 30, vyskaTerenu},
                              {sx + 70, sy + 30, vyskaTerenu},
                              {sx - 70, sy + 30, vyskaTerenu}};
    SpojCtyriBodyTerenu(p, *teren, xyz);
    for (size_t i = 0; i < prvky.size(); ++i) {
        const tDruh &druh = druhy[i];
        SCOPED_TRACE(druh.nazev);
        otevri(prvky[i], [&](TVecForm *d, QLabel *poznamka) {
            EXPECT_TRUE(poznamka->isVisible());
            EXPECT_TRUE(poznamka->text().contains(terenZde)) << poznamka->text().toStdString();
            EXPECT_TRUE(poznamka->text().contains(u"pod terénem"_s)) << poznamka->text().toStdString();
            // The note fits the dialog whole.
            EXPECT_LE(d->frameGeometry().width(), 1280);
            EXPECT_LE(d->frameGeometry().height(), 800);
            EXPECT_GE(poznamka->height(), poznamka->heightForWidth(poznamka->width()));
            if (druh.vysky.empty()) return;
            // Heights above the ground put the element on it; one end still below says so again.
            for (const char *jmeno : druh.vysky) {
                auto *e = d->findChild<QLineEdit *>(QString::fromLatin1(jmeno));
                ASSERT_NE(e, nullptr) << jmeno;
                pis(e, u"3,2"_s);
            }
            EXPECT_FALSE(poznamka->isVisible());
            auto *posledni = d->findChild<QLineEdit *>(QString::fromLatin1(druh.vysky.back()));
            pis(posledni, u"2"_s);
            EXPECT_TRUE(poznamka->isVisible());
        });
    }
}
