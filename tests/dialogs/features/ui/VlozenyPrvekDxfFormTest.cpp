// The catalogue item dialogs: a product picked by filter from the sample catalogue, items
// with differing products kept as they were, the previous/next actions at the list's ends and
// the web link that opens only web pages, and the cache tidied against every open project.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <optional>

#include "common/KontrolaOken.h"
#include "CestyBuildu.h"
#include "common/Registrovano.h"
#include "common/ZaznamDialogu.h"
#include "core/Stream.h"
#include "dialogs/features/ui/VlozenyPrvekDxfForm.h"
#include "exchange/dxf/DxfKatalog.h"
#include "exchange/dxf/DxfKatalogProjektu.h"
#include "exchange/dxf/VlozenyPrvekDxf.h"
#include "planview/ui/ZobrazeniForm.h"
#include "project/KodyPrikazu.h"
#include "project/KodyPrvku.h"
#include "project/Okna.h"
#include "project/Projekt.h"
#include "project/Prvky.h"
#include "common/Cekani.h"

namespace {
// The sample catalogue's Saternus list (two products and a line that does not convert).
struct tVzorovyKatalog {
    tZaznamDialogu dialogy;
    tDxfHotoveObjekty k;
    tVzorovyKatalog() {
        k.PridejVyrobce(QStringLiteral("Saternus"), QStringLiteral(HORTANA_SOURCE_DIR "/resources/Katalog/Saternus"),
                        DxfWebVyrobce_Saternus);
        k.NactiSeznam(QStringLiteral(HORTANA_SOURCE_DIR "/resources/Katalog/Saternus/Saternus01.dat"),
                      QStringLiteral("Saternus"));
    }
};

struct tVybranePolozky {
    tProjekt projekt;
    std::vector<std::unique_ptr<tVlozenyPrvekDxf_Saternus>> p;
    tVyber v;
    explicit tVybranePolozky(const QStringList &kody) : v(&projekt) {
        for (const QString &kod : kody) {
            p.push_back(std::make_unique<tVlozenyPrvekDxf_Saternus>(&projekt));
            p.back()->IdVyrobku = kod;
            v.Add(p.back().get(), false);
        }
    }
};
} // namespace

TEST(VlozenyPrvekDxfForm, ProductPickedByFilter) {
    tVzorovyKatalog kat;
    ASSERT_GE(kat.k.Count(), 2);
    tVybranePolozky d({QString()});
    TVlozenyPrvekDxf_SaternusForm f(nullptr, &kat.k);
    f.Nastav(&d.v, nullptr, true);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Herní prvky - Saternus"));
    EXPECT_EQ(f.eIdVyrobce->currentText(), QStringLiteral("Saternus"));
    EXPECT_EQ(f.eFiltrNalezeno->text(), QString::number(kat.k.Count()));
    EXPECT_EQ(f.eIdVyrobku->currentIndex(), -1);
    EXPECT_FALSE(f.pNahled->isVisibleTo(&f));
    EXPECT_TRUE(f.aInformaceOVyrobci->isVisible());

    f.show();
    ASSERT_TRUE(Cekani::Ukazano(&f));
    const QSize velikost = f.size();

    // The list is rebuilt only after a pause in typing.
    QTest::keyClicks(f.eFiltr, QStringLiteral("skluz"));
    EXPECT_EQ(f.eFiltrNalezeno->text(), QString::number(kat.k.Count()));
    ASSERT_EQ_EVENTUALLY(f.eFiltrNalezeno->text(), QStringLiteral("1"));
    ASSERT_EQ(f.eIdVyrobku->count(), 1);
    EXPECT_EQ(f.KodPolozky(0), QStringLiteral("SKLU-02"));
    EXPECT_EQ(f.eIdVyrobku->itemText(0), QStringLiteral("SKLU-02 - Skluzavka malá"));
    f.eIdVyrobku->setCurrentIndex(0);
    EXPECT_EQ(f.eNazev->text(), QStringLiteral("Skluzavka malá"));
    EXPECT_EQ(f.ePopis->toPlainText(), QStringLiteral("Skluzavka pro nejmenší"));
    EXPECT_TRUE(f.pNahled->isVisibleTo(&f));
    EXPECT_TRUE(f.eWebVyrobce->text().startsWith(QStringLiteral("http")));
    // The product's preview and address take the room the dialog had: it keeps its size and
    // shows them whole.
    QCoreApplication::processEvents();
    EXPECT_EQ(f.size(), velikost);
    EXPECT_EQ(KontrolaOken::OrezaneTexty(&f), QStringList());
    // The only product: neither neighbour exists.
    EXPECT_FALSE(f.aPredchoziVyrobek->isEnabled());
    EXPECT_FALSE(f.aDalsiVyrobek->isEnabled());

    // A filter that matches nothing lists nothing and leaves the product alone.
    f.eFiltr->clear();
    QTest::keyClicks(f.eFiltr, QStringLiteral("trampolina"));
    EXPECT_EQ_EVENTUALLY(f.eFiltrNalezeno->text(), QStringLiteral("0"));
    EXPECT_EQ(f.eIdVyrobku->currentIndex(), -1);
    EXPECT_TRUE(f.eNazev->text().isEmpty());

    // Typing a filter the selected product still matches keeps it selected.
    f.eFiltr->clear();
    QTest::keyClicks(f.eFiltr, QStringLiteral("skluzavka"));
    ASSERT_EQ_EVENTUALLY(f.eFiltrNalezeno->text(), QStringLiteral("1"));
    f.eIdVyrobku->setCurrentIndex(0);
    QTest::keyClicks(f.eFiltr, QStringLiteral(" mal"));
    // Once the filter has been applied (after the typing pause, however long the machine takes).
    EXPECT_EQ_EVENTUALLY(f.KodPolozky(f.eIdVyrobku->currentIndex()), QStringLiteral("SKLU-02"));
    f.eDopadovaPlocha->setCurrentIndex(2);
    f.OK->click();
    ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
    EXPECT_EQ(d.p[0]->IdVyrobku, QStringLiteral("SKLU-02"));
    EXPECT_EQ(d.p[0]->IdVyrobce, QStringLiteral("Saternus"));
    EXPECT_EQ(d.p[0]->DopadovaPlocha, 2);
}

TEST(VlozenyPrvekDxfForm, DifferingProductsKeptAndNeighbours) {
    tVzorovyKatalog kat;
    tVybranePolozky d({QStringLiteral("HOUP-01"), QStringLiteral("NEZNAMY-7"), QStringLiteral("HOUP-01")});
    d.p[1]->Zobrazit3D = false;
    {
        TVlozenyPrvekDxf_SaternusForm f(nullptr, &kat.k);
        f.Nastav(&d.v, nullptr, false);
        EXPECT_EQ(f.eIdVyrobku->currentIndex(), -1);
        EXPECT_TRUE(f.eNazev->text().isEmpty());
        // Three items may leave a box grey, which then keeps every item's own value.
        EXPECT_TRUE(f.eZobrazit3D->isTristate());
        EXPECT_EQ(f.eZobrazit3D->checkState(), Qt::PartiallyChecked);
        f.eTisknoutVPudorysu->setChecked(false);
        f.OK->click();
        ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
    }
    EXPECT_EQ(d.p[0]->IdVyrobku, QStringLiteral("HOUP-01"));
    EXPECT_EQ(d.p[1]->IdVyrobku, QStringLiteral("NEZNAMY-7"));
    EXPECT_FALSE(d.p[1]->Zobrazit3D);
    EXPECT_TRUE(d.p[0]->Zobrazit3D);
    for (auto &p : d.p) EXPECT_FALSE(p->TisknoutVPudorysu);

    // One item: no grey state; the first product has no previous one, the last no next one.
    tVybranePolozky jeden({QStringLiteral("HOUP-01")});
    TVlozenyPrvekDxf_SaternusForm f(nullptr, &kat.k);
    f.Nastav(&jeden.v, nullptr, false);
    EXPECT_FALSE(f.eZobrazit3D->isTristate());
    ASSERT_EQ(f.KodPolozky(f.eIdVyrobku->currentIndex()), QStringLiteral("HOUP-01"));
    EXPECT_EQ(f.eIdVyrobku->currentIndex(), 0);
    // Details are one per line.
    EXPECT_EQ(f.eVlastnosti->toPlainText().split(u'\n').size(), 2);
    EXPECT_FALSE(f.aPredchoziVyrobek->isEnabled());
    ASSERT_TRUE(f.aDalsiVyrobek->isEnabled());
    f.aDalsiVyrobek->trigger();
    EXPECT_EQ(f.KodPolozky(f.eIdVyrobku->currentIndex()), QStringLiteral("SKLU-02"));
    EXPECT_TRUE(f.aPredchoziVyrobek->isEnabled());
    EXPECT_FALSE(f.aDalsiVyrobek->isEnabled());
    f.aPredchoziVyrobek->trigger();
    EXPECT_EQ(f.eIdVyrobku->currentIndex(), 0);
}

TEST(VlozenyPrvekDxfForm, OnlyWebPagesAreOpened) {
    struct tPripad {
        const char *adresa;
        bool web;
    };
    for (const tPripad c : {tPripad{"https://www.example.cz/vyrobek/HOUP-01", true},
                            tPripad{"http://example.cz", true},
                            tPripad{"  HTTPS://example.cz/a?b=1  ", true},
                            tPripad{"file:///etc/passwd", false},
                            tPripad{"/usr/bin/xterm", false},
                            tPripad{"C:\\Windows\\notepad.exe", false},
                            tPripad{"javascript:alert(1)", false},
                            tPripad{"ftp://example.cz/x", false},
                            tPripad{"http://", false},
                            tPripad{"", false}}) {
        SCOPED_TRACE(c.adresa);
        EXPECT_EQ(TVlozenyPrvekDxfForm::JeWebovaAdresa(QString::fromUtf8(c.adresa)), c.web);
    }
    // Without a product there is no address, and nothing is opened.
    tVzorovyKatalog kat;
    tVybranePolozky d({QStringLiteral("NEZNAMY-7")});
    TVlozenyPrvekDxf_SaternusForm f(nullptr, &kat.k);
    f.Nastav(&d.v, nullptr, false);
    EXPECT_TRUE(f.eWebVyrobce->text().isEmpty());
    EXPECT_FALSE(f.OtevriWeb());
}

// A Saternus product placed through its command: the user filters the program's catalogue,
// picks the product the filter leaves and confirms; the item survives the element list's
// round trip.
TEST(VlozenyPrvekDxfForm, ProductPlacedByItsCommand) {
    std::optional<tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby, tKrokRegistrace::PodkladyDxf>> prvky;
    prvky.emplace();
    const auto predchozi =
        KodyPrvku::RegistrujFormular(kpVlozenyPrvekDxf_Saternus, [] { return new TVlozenyPrvekDxf_SaternusForm(); });
    tZaznamDialogu zaznam;
    tDxfHotoveObjekty &katalog = DxfHotoveObjekty();
    katalog.Clear();
    katalog.PridejVyrobce(QStringLiteral("Saternus"), QStringLiteral(HORTANA_SOURCE_DIR "/resources/Katalog/Saternus"),
                          DxfWebVyrobce_Saternus);
    katalog.NactiSeznam(QStringLiteral(HORTANA_SOURCE_DIR "/resources/Katalog/Saternus/Saternus01.dat"),
                        QStringLiteral("Saternus"));
    {
        tProjekt projekt;
        TZobrazeniForm okno;
        okno.NastavProjekt(&projekt, 1);
        projekt.PridejOkno(&okno);
        okno.resize(420, 320);
        QString nalezeno;
        QTimer uzivatel;
        uzivatel.setInterval(20);
        int krok = 0;
        QObject::connect(&uzivatel, &QTimer::timeout, [&] {
            auto *f = qobject_cast<TVlozenyPrvekDxf_SaternusForm *>(QApplication::activeModalWidget());
            if (!f) return;
            if (krok == 0) {
                QTest::keyClicks(f->eFiltr, QStringLiteral("houpa"));
                krok = 1;
            } else if (krok == 1 && f->eFiltrNalezeno->text() == QStringLiteral("1")) {
                nalezeno = f->eFiltrNalezeno->text();
                f->eIdVyrobku->setCurrentIndex(0);
                krok = 2;
                f->OK->click();
            }
        });
        uzivatel.start();
        PosliPrikaz(&okno, pkPrvekVlozenyPrvekDxf_Saternus);
        uzivatel.stop();
        EXPECT_EQ(nalezeno, QStringLiteral("1"));
        ASSERT_EQ(projekt.VsechnyPrvky.Count(), 1);
        auto *p = dynamic_cast<tVlozenyPrvekDxf_Saternus *>(projekt.VsechnyPrvky.GetItem(0));
        ASSERT_TRUE(p);
        EXPECT_EQ(p->IdVyrobku, QStringLiteral("HOUP-01"));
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
    katalog.Clear();
    KodyPrvku::RegistrujFormular(kpVlozenyPrvekDxf_Saternus, predchozi);
}


TEST(VlozenyPrvekDxfForm, CacheKeepsWhatAnyOpenProjectDraws) {
    tVzorovyKatalog kat;
    tDxfLimitsWithSum meze;
    // Project A shows the slide, project B the swing: two cached drawings.
    tProjekt a, b;
    auto *skluz = new tVlozenyPrvekDxf_Saternus(&a);
    skluz->IdVyrobce = QStringLiteral("Saternus");
    skluz->IdVyrobku = QStringLiteral("SKLU-02");
    a.VsechnyPrvky.Add(skluz, false);
    auto *houpacka = new tVlozenyPrvekDxf_Saternus(&b);
    houpacka->IdVyrobce = QStringLiteral("Saternus");
    houpacka->IdVyrobku = QStringLiteral("HOUP-01");
    b.VsechnyPrvky.Add(houpacka, false);
    tDxfInterniPolozkyJedenVyrobce *v = kat.k.NajdiVyrobce(QStringLiteral("Saternus"));
    ASSERT_NE(v, nullptr);
    const auto nacti = [&] {
        for (const char *kod : {"SKLU-02", "HOUP-01"})
            ASSERT_NE(kat.k.DejDxfPro2D(kat.k.DejHotovyObjekt(QStringLiteral("Saternus"), QLatin1String(kod)), true, meze),
                      nullptr);
        ASSERT_EQ(v->PocetVCache(), 2);
    };
    std::vector<const tProjekt *> otevrene;
    auto puvodni = DxfKatalogProjektu::NastavSeznamProjektu([&otevrene] { return otevrene; });
    struct tPripad {
        const char *nazev;
        std::vector<const tProjekt *> otevrene;
        int zbyva;
    };
    for (const tPripad &c : {tPripad{"both open", {&a, &b}, 2}, tPripad{"only A open", {&a}, 1},
                             tPripad{"nothing listed: the dialog's own project counts", {}, 1}}) {
        SCOPED_TRACE(c.nazev);
        nacti();
        otevrene = c.otevrene;
        // The slide's dialog in project A: OK tidies the cache.
        tVyber vyber(&a);
        vyber.Add(skluz, false);
        TVlozenyPrvekDxf_SaternusForm f(nullptr, &kat.k);
        f.Nastav(&vyber, nullptr, false);
        f.OK->click();
        ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
        EXPECT_EQ(v->PocetVCache(), c.zbyva);
    }
    DxfKatalogProjektu::NastavSeznamProjektu(std::move(puvodni));
    // The drawings read here warn on the next turn of the event loop: they warn within this
    // test's record of messages, not in whichever test runs the loop next.
    QCoreApplication::processEvents();
}

// The maker's dialog as the user works in it: the maker's mark is shown and a click on it asks
// for the maker's information; picking a product does not widen the dialog; Enter on a focused
// "Další výrobek" goes to the product list instead of stepping on.
TEST(VlozenyPrvekDxfForm, MakersMarkEnterAndAWidthThatStays) {
    tVzorovyKatalog kat;
    tVybranePolozky d({QStringLiteral("HOUP-01"), QStringLiteral("SKLU-02")});
    TVlozenyPrvekDxf_SaternusForm f(nullptr, &kat.k);
    f.Nastav(&d.v, nullptr, false);
    f.show();
    f.activateWindow();
    ASSERT_TRUE(Cekani::Aktivni(&f));
    ASSERT_EQ(f.eIdVyrobku->currentIndex(), -1);
    ASSERT_FALSE(f.Image1->pixmap().isNull());
    int informace = 0;
    QObject::disconnect(f.aInformaceOVyrobci, &QAction::triggered, nullptr, nullptr);
    QObject::connect(f.aInformaceOVyrobci, &QAction::triggered, [&] { ++informace; });
    QTest::mouseClick(f.Image1, Qt::LeftButton);
    EXPECT_EQ(informace, 1);

    const int sirka = f.width();
    f.eIdVyrobku->setFocus();
    QTest::keyClick(f.eIdVyrobku, Qt::Key_Down);
    ASSERT_EQ(f.eIdVyrobku->currentIndex(), 0);
    QApplication::processEvents();
    EXPECT_EQ(f.width(), sirka);

    QPushButton *dalsi = nullptr;
    for (QPushButton *b : f.findChildren<QPushButton *>())
        if (b->text() == f.aDalsiVyrobek->text()) dalsi = b;
    ASSERT_NE(dalsi, nullptr);
    dalsi->setFocus();
    QTest::keyClick(dalsi, Qt::Key_Return);
    EXPECT_EQ(f.eIdVyrobku->currentIndex(), 0);
    EXPECT_TRUE(f.eIdVyrobku->hasFocus());
    EXPECT_TRUE(f.isVisible());
}

// On a screen of another density (the dialog moved to another monitor, the scaling changed)
// the dialog shows the picked product's information again, as the catalogue now gives it, and
// its preview in its place.
TEST(VlozenyPrvekDxfForm, ANewScreenDensityShowsTheProductAgain) {
    tVzorovyKatalog kat;
    tVybranePolozky d({QStringLiteral("SKLU-02")});
    TVlozenyPrvekDxf_SaternusForm f(nullptr, &kat.k);
    f.Nastav(&d.v, nullptr, false);
    f.show();
    ASSERT_TRUE(Cekani::Ukazano(&f));
    ASSERT_EQ(f.eNazev->text(), QStringLiteral("Skluzavka malá"));
    tDxfHotovyObjekt *o = kat.k.DejHotovyObjekt(QStringLiteral("Saternus"), QStringLiteral("SKLU-02"));
    ASSERT_NE(o, nullptr);
    const QString puvodni = o->Nazev;
    o->Nazev = QStringLiteral("Skluzavka malá, nová řada");
    QScreen *obrazovka = f.windowHandle()->screen();
    ASSERT_NE(obrazovka, nullptr);
    const double dpi = obrazovka->logicalDotsPerInch();
    emit obrazovka->logicalDotsPerInchChanged(dpi * 1.5);
    EXPECT_EQ(f.eNazev->text(), QStringLiteral("Skluzavka malá, nová řada"));
    EXPECT_TRUE(f.pNahled->isVisible());
    EXPECT_FALSE(f.imgNahled->pixmap().isNull());
    emit obrazovka->logicalDotsPerInchChanged(dpi);
    o->Nazev = puvodni;
}
