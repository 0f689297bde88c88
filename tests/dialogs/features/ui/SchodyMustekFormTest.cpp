// The footbridge and stairs dialogs: numbers brought within their limits, the side boards
// shrunk against each element's own width, fields the elements do not share kept, and stairs
// placed by their command and drawn on by clicks in the plan.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>

#include "common/Registrovano.h"
#include "common/ZaznamDialogu.h"
#include "canvas/PlatnoDat.h"
#include "core/ConfigDat.h"
#include "core/Stream.h"
#include "dialogs/features/ui/DoplnkyZahradyForm.h"
#include "dialogs/features/ui/SchodyMustekForm.h"
#include "elements/landscape/Kamen.h"
#include "elements/structures/SchodyMustek.h"
#include "planview/PohledOkna.h"
#include "planview/ui/ZobrazeniForm.h"
#include "project/KodyPrikazu.h"
#include "project/KodyPrvku.h"
#include "project/Okna.h"
#include "project/Projekt.h"
#include "project/Prvky.h"
#include "project/Tazeni.h"
#include "common/Cekani.h"
#include "common/ZaPripadu.h"

namespace {
template <class T> struct tVybraneLomenice {
    tProjekt projekt;
    std::vector<std::unique_ptr<T>> p;
    tVyber v;
    explicit tVybraneLomenice(int pocet) : v(&projekt) {
        for (int i = 0; i < pocet; ++i) {
            p.push_back(std::make_unique<T>(&projekt));
            v.Add(p.back().get(), false);
        }
    }
};
} // namespace

namespace {

// A number typed as the user types it: the field clicked, its text selected and replaced key
// by key.
void Napis(QLineEdit *e, const char *text) {
    QTest::mouseClick(e, Qt::LeftButton);
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClicks(e, QString::fromLatin1(text));
}

// One case of a footbridge's or stairs' field: a value within the field's limits is written as
// typed; one outside them (or letters) is refused on OK with a message naming the field and its
// range, the field focused, the dialog open and the element untouched.
struct tPripadMezi {
    const char *edit, *text;
    double ocekavano;  // the value written, when accepted
    const char *zprava;  // the message, when refused
};

template <class T, class F>
void ZkusMeze(const std::vector<tPripadMezi> &pripady, double T::*(*pole)(const char *), std::function<void(T &)> priprav = {}) {
    for (const tPripadMezi &c : pripady) {
        SCOPED_TRACE(std::string(c.edit) + " " + c.text);
        tZaznamDialogu zaznam;
        tVybraneLomenice<T> d(1);
        if (priprav) priprav(*d.p[0]);
        TMemoryStream pred;
        d.p[0]->Put(pred);
        F f;
        f.Nastav(&d.v, nullptr, false);
        f.show();
        ASSERT_TRUE(Cekani::Aktivni(&f));
        auto *e = f.template findChild<QLineEdit *>(QLatin1String(c.edit));
        ASSERT_TRUE(e);
        Napis(e, c.text);
        QTest::mouseClick(f.OK, Qt::LeftButton);
        if (!c.zprava) {
            EXPECT_EQ(f.result(), ModalniVysledek::mrOk);
            EXPECT_TRUE(zaznam.zaznamy.empty()) << zaznam.Texty().join(u'|').toStdString();
            EXPECT_DOUBLE_EQ(d.p[0].get()->*pole(c.edit), c.ocekavano);
        } else {
            EXPECT_TRUE(f.isVisible()) << "OK closed the dialog";
            ASSERT_EQ(zaznam.zaznamy.size(), 1u);
            EXPECT_EQ(zaznam.zaznamy[0].text.toStdString(), c.zprava);
            EXPECT_EQ(f.focusWidget(), e);
            TMemoryStream po;
            d.p[0]->Put(po);
            EXPECT_TRUE(po.Data() == pred.Data()) << "the element changed";
            f.reject();
        }
    }
}

double tMustek::*PoleMustku(const char *edit) {
    static const std::map<std::string, double tMustek::*> pole{
        {"eSirkaMustku", &tMustek::SirkaMustku},     {"eSirkaPrkna", &tMustek::SirkaPrkna},
        {"eSirkaMezery", &tMustek::SirkaMezery},     {"eTloustkaPrkna", &tMustek::TloustkaPrkna},
        {"eVyskaZabradli", &tMustek::VyskaZabradli}, {"eVyskaOblouku", &tMustek::VyskaOblouku},
        {"eSirkaPostranic", &tMustek::SirkaPostranic}};
    return pole.at(edit);
}

} // namespace

TEST(MustekForm, NumbersOutsideTheirLimitsAreRefusedNamingTheField) {
    ZkusMeze<tMustek, TMustekForm>({
        {"eSirkaMustku", "0.01", 0.01, nullptr},
        {"eSirkaMustku", "200", 200, nullptr},
        {"eSirkaMustku", "-2", 0, "Celková šířka můstku: vámi zadaná hodnota (-2 m) je mimo povolený rozsah (od 0.01 do 200 m)."},
        {"eSirkaMustku", "500", 0, "Celková šířka můstku: vámi zadaná hodnota (500 m) je mimo povolený rozsah (od 0.01 do 200 m)."},
        {"eSirkaMustku", "abc", 0, "Celková šířka můstku: hodnota „abc“ (desetinné číslo) je chybně zadána. Zadejte číslo od 0.01 do 200 m."},
        {"eSirkaPrkna", "0.01", 0, "Šířka jednoho segmentu (prkna): vámi zadaná hodnota (0.01 m) je mimo povolený rozsah (od 0.05 do 2 m)."},
        {"eSirkaMezery", "3", 0, "Šířka mezery mezi segmenty: vámi zadaná hodnota (3 m) je mimo povolený rozsah (od 0 do 1 m)."},
        {"eTloustkaPrkna", "-1", 0, "Tloušťka můstku: vámi zadaná hodnota (-1 m) je mimo povolený rozsah (od 0.01 do 10 m)."},
        {"eVyskaZabradli", "-0.5", 0, "Výška zábradlí: vámi zadaná hodnota (-0.5 m) je mimo povolený rozsah (od 0 do 100000 m)."},
        // An arch downwards is a valid shape.
        {"eVyskaOblouku", "-0.3", -0.3, nullptr},
        // Side boards wider than the deck become half of it; narrower ones stay.
        {"eSirkaPostranic", "1.5", 0.5, nullptr},
        {"eSirkaPostranic", "0.9", 0.9, nullptr},
    }, PoleMustku);
}

TEST(MustekForm, SeveralFootbridgesEachCheckedAgainstItsOwnWidth) {
    tVybraneLomenice<tMustek> d(2);
    d.p[0]->SirkaMustku = 1.0;
    d.p[1]->SirkaMustku = 3.0;
    d.p[0]->ZabradliVlevo = 1;
    d.p[1]->ZabradliVlevo = 3;
    d.p[0]->ZabradliVpravo = d.p[1]->ZabradliVpravo = 2;
    TMustekForm f;
    f.Nastav(&d.v, nullptr, false);
    // Differing widths and rails show no value.
    EXPECT_TRUE(f.eSirkaMustku->text().isEmpty());
    EXPECT_EQ(f.eZabradliVlevo->currentIndex(), -1);
    EXPECT_EQ(f.eZabradliVpravo->currentIndex(), 2);
    f.eSirkaPostranic->setText(QStringLiteral("1.5"));
    f.eZabradliVpravo->setCurrentIndex(0);
    f.OK->click();
    ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
    EXPECT_DOUBLE_EQ(d.p[0]->SirkaPostranic, 0.5);
    EXPECT_DOUBLE_EQ(d.p[1]->SirkaPostranic, 1.5);
    EXPECT_DOUBLE_EQ(d.p[0]->SirkaMustku, 1.0);
    EXPECT_DOUBLE_EQ(d.p[1]->SirkaMustku, 3.0);
    EXPECT_EQ(d.p[0]->ZabradliVlevo, 1);
    EXPECT_EQ(d.p[1]->ZabradliVlevo, 3);
    EXPECT_EQ(d.p[0]->ZabradliVpravo, 0);
    EXPECT_EQ(d.p[1]->ZabradliVpravo, 0);
}

TEST(MustekForm, BadNumberWritesNothing) {
    tZaznamDialogu zaznam;
    tVybraneLomenice<tMustek> d(1);
    TMustekForm f;
    f.Nastav(&d.v, nullptr, false);
    f.show();
    f.eSirkaMustku->setText(QStringLiteral("2.5"));
    f.eNadZemiKonec->setText(QStringLiteral("vysoko"));
    f.OK->click();
    EXPECT_TRUE(f.isVisible());
    EXPECT_DOUBLE_EQ(d.p[0]->SirkaMustku, 1.0);
    ASSERT_EQ(zaznam.zaznamy.size(), 1u);
    EXPECT_EQ(zaznam.zaznamy[0].text,
              QStringLiteral("Výška nad terénem na konci: hodnota „vysoko“ (desetinné číslo) je chybně zadána."));
}

namespace {
double tSchody::*PoleSchodu(const char *edit) {
    static const std::map<std::string, double tSchody::*> pole{
        {"eSirkaSchoduNaZacatku", &tSchody::SirkaSchoduNaZacatku}, {"eSirkaSchoduNaKonci", &tSchody::SirkaSchoduNaKonci},
        {"eDelkaKroku", &tSchody::DelkaKroku},                     {"eTloustkaStupne", &tSchody::TloustkaStupne},
        {"eSirkaPostranic", &tSchody::SirkaPostranic}};
    return pole.at(edit);
}
} // namespace

// The stairs refuse a width of -2 with the field and its range instead of drawing a
// centimetre-wide flight with half-centimetre side boards, and keep the side boards within
// the narrower end.
TEST(SchodyForm, LimitsAndSideBoardsAgainstTheNarrowerEnd) {
    ZkusMeze<tSchody, TSchodyForm>({
        {"eDelkaKroku", "0.1", 0.1, nullptr},
        {"eDelkaKroku", "0.05", 0, "Délka kroku: vámi zadaná hodnota (0.05 m) je mimo povolený rozsah (od 0.1 do 3 m)."},
        {"eDelkaKroku", "4", 0, "Délka kroku: vámi zadaná hodnota (4 m) je mimo povolený rozsah (od 0.1 do 3 m)."},
        {"eTloustkaStupne", "-1", 0, "Tloušťka stupňů: vámi zadaná hodnota (-1 m) je mimo povolený rozsah (od 0 do 10 m)."},
        {"eSirkaSchoduNaZacatku", "-2", 0, "Celková šířka na začátku: vámi zadaná hodnota (-2 m) je mimo povolený rozsah (od 0.01 do 200 m)."},
        {"eSirkaSchoduNaKonci", "0", 0, "Celková šířka na konci: vámi zadaná hodnota (0 m) je mimo povolený rozsah (od 0.01 do 200 m)."},
        {"eSirkaSchoduNaKonci", "x#", 0, "Celková šířka na konci: hodnota „x#“ (desetinné číslo) je chybně zadána. Zadejte číslo od 0.01 do 200 m."},
        // The narrower end is the end: 0.6 < 2 x 0.4, so the boards become 0.3.
        {"eSirkaPostranic", "0.4", 0.3, nullptr},
        {"eSirkaPostranic", "0.3", 0.3, nullptr},
    }, PoleSchodu, std::function<void(tSchody &)>([](tSchody &s) { s.SirkaSchoduNaKonci = 0.6; }));
    // A width shrunk in the same OK shrinks the boards too.
    tVybraneLomenice<tSchody> d(1);
    d.p[0]->SirkaPostranic = 0.3;
    TSchodyForm f;
    f.Nastav(&d.v, nullptr, false);
    f.eSirkaSchoduNaZacatku->setText(QStringLiteral("0.2"));
    f.OK->click();
    EXPECT_DOUBLE_EQ(d.p[0]->SirkaPostranic, 0.1);
}

TEST(SchodyForm, LandingIntervalShownWrittenAndKeptWhereStairsDiffer) {
    {
        tVybraneLomenice<tSchody> d(2);
        d.p[0]->PodestaPo = d.p[1]->PodestaPo = 4;
        TSchodyForm f;
        f.Nastav(&d.v, nullptr, false);
        EXPECT_EQ(f.ePodestaPo->value(), 4);
        f.ePodestaPo->setValue(6);
        f.OK->click();
        EXPECT_EQ(d.p[0]->PodestaPo, 6);
        EXPECT_EQ(d.p[1]->PodestaPo, 6);
    }
    tVybraneLomenice<tSchody> d(2);
    d.p[0]->PodestaPo = 4;
    d.p[1]->PodestaPo = 7;
    TSchodyForm f;
    f.Nastav(&d.v, nullptr, false);
    EXPECT_TRUE(f.ePodestaPo->cleanText().isEmpty());
    f.eDelkaKroku->setText(QStringLiteral("0.7"));
    f.OK->click();
    ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
    EXPECT_EQ(d.p[0]->PodestaPo, 4);
    EXPECT_EQ(d.p[1]->PodestaPo, 7);
    EXPECT_DOUBLE_EQ(d.p[1]->DelkaKroku, 0.7);
}

// Stairs placed through their command: the dialog opens on the new stairs, a bad width is
// refused with the dialog open, the typed values land in the placed stairs and survive the
// element list's round trip.
TEST(SchodyForm, StairsPlacedByTheirCommand) {
    std::optional<tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby>> prvky;
    prvky.emplace();
    const auto predchozi = KodyPrvku::RegistrujFormular(kpSchody, [] { return new TSchodyForm(); });
    {
        tZaznamDialogu zaznam;
        tProjekt projekt;
        TZobrazeniForm okno;
        okno.NastavProjekt(&projekt, 1);
        projekt.PridejOkno(&okno);
        okno.resize(420, 320);
        int kolikrat = 0;
        std::function<void()> odpovez = [&] {
            auto *f = dynamic_cast<TSchodyForm *>(QApplication::activeModalWidget());
            if (!f) {
                QTimer::singleShot(0, ZaPripadu::Kontext(), odpovez);
                return;
            }
            ++kolikrat;
            EXPECT_EQ(f->eDelkaKroku->text(), QStringLiteral("0.63"));
            f->eSirkaSchoduNaZacatku->setText(QStringLiteral("široké"));
            f->OK->click();
            EXPECT_TRUE(f->isVisible());
            f->eSirkaSchoduNaZacatku->setText(QStringLiteral("1.4"));
            f->eSirkaPostranic->setText(QStringLiteral("0.8"));
            f->ePodestaPo->setValue(4);
            f->eZabradliVpravo->setCurrentIndex(2);
            f->OK->click();
        };
        QTimer::singleShot(0, ZaPripadu::Kontext(), odpovez);
        PosliPrikaz(&okno, pkPrvekSchody);
        ASSERT_EQ(kolikrat, 1);
        ASSERT_EQ(zaznam.zaznamy.size(), 1u);
        ASSERT_EQ(projekt.VsechnyPrvky.Count(), 1);
        auto *s = dynamic_cast<tSchody *>(projekt.VsechnyPrvky.GetItem(0));
        ASSERT_TRUE(s);
        EXPECT_DOUBLE_EQ(s->SirkaSchoduNaZacatku, 1.4);
        // The end stays 1.0 wide: the boards are cut to half of it.
        EXPECT_DOUBLE_EQ(s->SirkaPostranic, 0.5);
        EXPECT_EQ(s->PodestaPo, 4);
        EXPECT_EQ(s->ZabradliVpravo, 2);
        TMemoryStream m;
        projekt.VsechnyPrvky.Put(m);
        m.SetPosition(0);
        tPrvky nactene;
        nactene.Get(m);
        TMemoryStream znovu;
        nactene.Put(znovu);
        EXPECT_EQ(znovu.Data(), m.Data());
        nactene.FreeObjectsAndClear();
        projekt.Vyber.Clear();
        projekt.OdeberOkno(&okno);
    }
    KodyPrvku::RegistrujFormular(kpSchody, predchozi);
}

// Stairs, footbridges and rocks are placed by their commands through their dialogs; each press
// in the plan away from the selected element then adds a vertex there, taken along by the drag,
// as one undo step, and the grown element is stored and read back to the same bytes.
TEST(SchodyForm, StairsFootbridgesAndRocksGrowByClicksInThePlan) {
    std::optional<tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby>> prvky;
    prvky.emplace();
    struct tPripad {
        const char *nazev;
        tKodPrikazu prikaz;
        int16_t druh;
        KodyPrvku::tTvorbaFormulare formular;
    };
    const tPripad pripady[] = {
        {"stairs", pkPrvekSchody, kpSchody, [] { return static_cast<TVecForm *>(new TSchodyForm()); }},
        {"footbridge", pkPrvekMustek, kpMustek, [] { return static_cast<TVecForm *>(new TMustekForm()); }},
        {"rock", pkPrvekKamen, kpKamen, [] { return static_cast<TVecForm *>(new TKamenForm()); }},
    };
    tConfig &cfg = ConfigDat::Config();
    const tConfig puvodni = cfg;
    cfg.SirkaMonitoru = 480;  // 40 px per metre at 1:100
    cfg.TazeniLimit = 3;
    cfg.VzdalenostProVyberPrvkuPx = 8;
    cfg.VzdalenostProVyberBoduPx = 6;
    cfg.LevePudorys = 3;
    cfg.VodiciCaryVzdalenostPrichyceniPx = 0;
    const auto obrazovka = PohledOkna::NastavZdrojObrazovky([] { return tObrazovka{1920, 96}; });
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        const KodyPrvku::tTvorbaFormulare predchozi = KodyPrvku::RegistrujFormular(c.druh, c.formular);
        tZaznamDialogu zaznam;
        tProjekt projekt;
        TZobrazeniForm okno;
        okno.NastavProjekt(&projekt, 1);
        okno.Okno().Prvky = &projekt.VsechnyPrvky;
        projekt.PridejOkno(&okno);
        okno.resize(420, 320);
        okno.NastavMeritko(100);
        okno.show();
        ASSERT_TRUE(Cekani::Ukazano(&okno));
        QWidget *pb = okno.PaintBox();
        pb->repaint();
        Cekani::Obehni();
        std::function<void()> odpovez = [&] {
            auto *f = dynamic_cast<TVecForm *>(QApplication::activeModalWidget());
            if (!f) {
                QTimer::singleShot(0, ZaPripadu::Kontext(), odpovez);
                return;
            }
            f->OK->click();
        };
        QTimer::singleShot(0, ZaPripadu::Kontext(), odpovez);
        PosliPrikaz(&okno, c.prikaz);
        ASSERT_EQ(projekt.VsechnyPrvky.Count(), 1);
        tObjektHT *p = projekt.VsechnyPrvky.GetItem(0);
        ASSERT_EQ(p->WhoAmI(nullptr, nullptr), uint16_t(c.druh));
        const int32_t bodu = p->DejPocetBodu(0);
        ASSERT_GE(bodu, 2);
        const tBod konec = p->DejAbsBodCary(0, bodu - 1);
        const auto px = [&](double x, double y) {
            double a, b;
            okno.Platno().TransMonXyDouble(x, y, a, b);
            return QPoint(int(std::lround(a)), int(std::lround(b)));
        };
        // Each press away from the element adds a vertex there, taken along by the drag.
        const tBod body[2] = {{konec.xx + 2, konec.yy + 1}, {konec.xx + 2, konec.yy - 2}};
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            const QPoint od = px(body[i].xx, body[i].yy), kam = od + QPoint(20, 0);
            QTest::mousePress(pb, Qt::LeftButton, Qt::NoModifier, od);
            QTest::mouseMove(pb, od + QPoint(10, 0));
            QTest::mouseMove(pb, kam);
            QTest::mouseRelease(pb, Qt::LeftButton, Qt::NoModifier, kam);
            p = projekt.VsechnyPrvky.GetItem(0);
            ASSERT_EQ(p->WhoAmI(nullptr, nullptr), uint16_t(c.druh));
            ASSERT_EQ(p->DejPocetBodu(0), bodu + 1 + i);
            bool nasel = false;
            for (int32_t b = 0; b < p->DejPocetBodu(0); ++b) {
                const tBod v = p->DejAbsBodCary(0, b);
                // Within a pixel (0.025 m) of the pressed point, half a metre on.
                if (std::fabs(v.xx - body[i].xx - 0.5) < 0.03 && std::fabs(v.yy - body[i].yy) < 0.03) nasel = true;
            }
            EXPECT_TRUE(nasel);
        }
        // Written, read and written again to the same bytes.
        TMemoryStream m;
        projekt.VsechnyPrvky.Put(m);
        m.SetPosition(0);
        tPrvky nactene;
        nactene.Get(m);
        ASSERT_EQ(nactene.Count(), 1);
        EXPECT_EQ(nactene.GetItem(0)->DejPocetBodu(0), bodu + 2);
        TMemoryStream znovu;
        nactene.Put(znovu);
        EXPECT_EQ(znovu.Data(), m.Data());
        nactene.FreeObjectsAndClear();
        // Each click was one undo step.
        projekt.Undo(&okno);
        p = projekt.VsechnyPrvky.GetItem(0);
        ASSERT_EQ(p->WhoAmI(nullptr, nullptr), uint16_t(c.druh));
        EXPECT_EQ(p->DejPocetBodu(0), bodu + 1);
        for (const auto &z : zaznam.zaznamy) ADD_FAILURE() << z.text.toStdString();
        TazeniGlobal().Tahne = taNic;
        projekt.Vyber.Clear();
        projekt.OdeberOkno(&okno);
        projekt.VsechnyPrvky.FreeObjectsAndClear();
        KodyPrvku::RegistrujFormular(c.druh, predchozi);
    }
    PohledOkna::NastavZdrojObrazovky(obrazovka);
    cfg = puvodni;
}
