// The survey frames of the plant dialogs: GPS degrees written and read in both notations,
// refused texts, pasted and shown on a map, bound to two fields of a record; a tree's interventions in their grid, added,
// edited and deleted through the intervention dialog, for one tree and left alone for several.
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QImage>
#include <QPainter>
#include <QTabBar>
#include <QTabWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <gtest/gtest.h>
#include <functional>
#include <map>

#include "common/ZaznamDialogu.h"
#include "core/UNISoubory.h"
#include "core/UNIZpravy.h"
#include "core/ui/DrawGrid.h"
#include "dialogs/features/ui/RostlinaForm.h"
#include "dialogs/features/ui/InventarizaceZasahDet.h"
#include "dialogs/features/ui/frInventarizace.h"
#include "dialogs/features/ui/frZasahy.h"
#include "survey/ui/frKodyInventarizace.h"
#include "elements/landscape/PrvekRostlina.h"
#include "project/Prvky.h"
#include "survey/Inventarizace.h"
#include "common/Cekani.h"
#include "common/Uzivatel.h"
#include "common/ZaPripadu.h"

namespace {
QString D(const char *text) {
    QString s = QString::fromUtf8(text);
    return s.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

std::vector<int> KodyZasahu() {
    std::vector<int> kody;
    for (const QString &r : dmInventarizace().InvZasahy) {
        const int k = TdmInventarizace::RozeberZasah(r).Kod;
        if (k >= 0) kody.push_back(k);
    }
    return kody;
}
} // namespace

TEST(GpsFrame, CteniStupnu) {
    struct Pripad {
        const char *text;
        bool sirka;
        double hodnota;
    } pripady[] = {
        {"N 50°5'24\"", true, 50.09},       {"S 10°30'", true, -10.5},     {"W 15 30 0", false, -15.5},
        {"E 179°59'59\"", false, 179.0 + 59.0 / 60 + 59.0 / 3600},         {"12.25", true, 12.25},
        {"-12.25", true, -12.25},          {"  ", true, 0},              {"49°30'N", true, 49.5},
    };
    TfrGpsFrame f;
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.text);
        QLineEdit *e = c.sirka ? f.eGpsSirka : f.eGpsDelka;
        e->setText(D(c.text));
        EXPECT_NEAR(f.Cti(e), c.hodnota, 1e-9);
    }
    for (const char *spatne : {"N 91", "abc", "10°70'", "E 10", "1 2 3 4", "N -5"}) {
        SCOPED_TRACE(spatne);
        f.eGpsSirka->setText(QString::fromUtf8(spatne));
        EXPECT_THROW(f.Cti(f.eGpsSirka), ExChybnaHodnota);
    }
}

TEST(GpsFrame, ZapisAZpetneCteni) {
    for (double h : {50.0867, -0.5, 14.999999999, -179.25}) {
        SCOPED_TRACE(h);
        const bool sirka = std::abs(h) <= 90;
        const QString text = TfrGpsFrame::FormatujStupne(h, sirka);
        EXPECT_TRUE(text.startsWith(sirka ? (h < 0 ? u'S' : u'N') : (h < 0 ? u'W' : u'E')));
        EXPECT_FALSE(text.contains(QStringLiteral("60")));
        EXPECT_NEAR(TfrGpsFrame::CtiStupne(text, sirka), h, 0.005 / 3600 + 1e-12);
    }
}

namespace {
// A record of named fields, null ones without a value; it counts its writes.
class tZaznamGps : public IZaznamSPoli {
public:
    std::map<QString, std::optional<double>> Pole;
    int Zapisu = 0;
    bool MaPole(const QString &n) const override { return Pole.count(n) > 0; }
    std::optional<double> Hodnota(const QString &n) const override { return Pole.at(n); }
    void NastavHodnotu(const QString &n, std::optional<double> h) override {
        Pole.at(n) = h;
        ++Zapisu;
    }
};
const QString kSirkaGps = QStringLiteral("GPS_N"), kDelkaGps = QStringLiteral("GPS_E");
} // namespace

TEST(GpsFrame, ZaznamSPoliNaEdityAZpet) {
    // Shown: degrees and decimal minutes with the letter; either field null or missing clears both.
    struct Zobrazeni {
        std::optional<double> sirka, delka;
        bool delkaJe;
        const char *textSirky, *textDelky;
    } zobrazeni[] = {
        {50.08675, 14.4167, true, "50° 5.2050' N", "14° 25.0020' E"},
        {-33.5, -70.75, true, "33° 30.0000' S", "70° 45.0000' W"},
        {50.999999999, 15, true, "51° 0.0000' N", "15° 0.0000' E"},
        {50.5, std::nullopt, true, "", ""},
        {50.5, 14.0, false, "", ""},
    };
    for (const auto &z : zobrazeni) {
        SCOPED_TRACE(z.textSirky);
        TfrGpsFrame f;
        f.eGpsSirka->setText(QStringLiteral("staré"));
        tZaznamGps r;
        r.Pole[kSirkaGps] = z.sirka;
        if (z.delkaJe) r.Pole[kDelkaGps] = z.delka;
        f.NastavPodleDatasetu(&r, kSirkaGps, kDelkaGps);
        EXPECT_EQ(f.eGpsSirka->text(), D(z.textSirky));
        EXPECT_EQ(f.eGpsDelka->text(), D(z.textDelky));
        // What is shown reads back within the shown minutes' last digit.
        if (z.sirka && z.delka && z.delkaJe) {
            EXPECT_NEAR(f.Cti(f.eGpsSirka), *z.sirka, 0.6e-4 / 60);
            EXPECT_NEAR(f.Cti(f.eGpsDelka), *z.delka, 0.6e-4 / 60);
        }
    }
    {
        // Without a record the edits stay.
        TfrGpsFrame f;
        f.eGpsSirka->setText(QStringLiteral("N 50"));
        f.NastavPodleDatasetu(nullptr, kSirkaGps, kDelkaGps);
        EXPECT_EQ(f.eGpsSirka->text(), QStringLiteral("N 50"));
    }

    // Written back: (stored latitude, latitude edit) -> stored latitude; the longitude field
    // is missing from the record in the last case and is skipped.
    struct Zapis {
        std::optional<double> pred;
        const char *text;
        std::optional<double> po;
        int zapisu;
    } zapisy[] = {
        // shown and untouched: the stored digits stay, nothing is written
        {50.08675123, nullptr, 50.08675123, 0},
        {50.0, "49.5", 49.5, 1},
        {50.0, "  ", std::nullopt, 1},
        {0.0, "", std::nullopt, 1},
        {std::nullopt, "", std::nullopt, 0},
        {std::nullopt, "S 10°30'", -10.5, 1},
    };
    for (const auto &z : zapisy) {
        SCOPED_TRACE(z.text ? z.text : "shown");
        TfrGpsFrame f;
        tZaznamGps r;
        r.Pole[kSirkaGps] = z.pred;
        r.Pole[kDelkaGps] = 14.25;
        f.NastavPodleDatasetu(&r, kSirkaGps, kDelkaGps);
        if (z.text) f.eGpsSirka->setText(D(z.text));
        if (!z.pred) f.eGpsDelka->setText(D("E 14°15'"));
        f.ZapisDoDatasetu(&r, kSirkaGps, kDelkaGps);
        EXPECT_EQ(r.Pole[kSirkaGps], z.po);
        EXPECT_EQ(r.Pole[kDelkaGps], 14.25);
        EXPECT_EQ(r.Zapisu, z.zapisu);
    }
    {
        // A missing field is skipped; a bad text changes neither field.
        TfrGpsFrame f;
        tZaznamGps r;
        r.Pole[kSirkaGps] = 50.0;
        f.eGpsSirka->setText(D("49.5"));
        f.eGpsDelka->setText(D("14.5"));
        f.ZapisDoDatasetu(&r, kSirkaGps, kDelkaGps);
        EXPECT_EQ(r.Pole.size(), 1u);
        EXPECT_EQ(r.Pole[kSirkaGps], 49.5);
        r.Pole[kDelkaGps] = 14.0;
        f.eGpsSirka->setText(D("48"));
        f.eGpsDelka->setText(QStringLiteral("abc"));
        EXPECT_THROW(f.ZapisDoDatasetu(&r, kSirkaGps, kDelkaGps), ExChybnaHodnota);
        EXPECT_EQ(r.Pole[kSirkaGps], 49.5);
        EXPECT_EQ(r.Pole[kDelkaGps], 14.0);
    }
}

TEST(RostlinaForm, GpsVDialogu) {
    tZaznamDialogu zaznam;
    tRostlina strom(nullptr);
    tVyber v;
    v.Add(&strom, false);
    TRostlinaForm f;
    f.Nastav(&v, nullptr, false);
    f.show();
    f.eSvazat->setChecked(false);
    f.eGpsSirka->setText(QStringLiteral("N 95"));
    QTest::mouseClick(f.OK, Qt::LeftButton);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(zaznam.Texty(), QStringList{QStringLiteral("Hodnota (desetinné číslo) je chybně zadána.")});
    f.eGpsSirka->setText(QStringLiteral("N 49°30'"));
    f.eGpsDelka->setText(QStringLiteral("E 16°36'"));
    QTest::mouseClick(f.OK, Qt::LeftButton);
    ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
    EXPECT_DOUBLE_EQ(strom.r.GpsPoziceSirkaRucne, 49.5);
    EXPECT_DOUBLE_EQ(strom.r.GpsPoziceDelkaRucne, 16.6);
    TRostlinaForm g;
    g.Nastav(&v, nullptr, false);
    EXPECT_EQ(g.eGpsSirka->text(), TfrGpsFrame::FormatujStupne(49.5, true));
}

TEST(RostlinaForm, ZasahyJenUJedneRostliny) {
    const std::vector<int> kody = KodyZasahu();
    ASSERT_GE(kody.size(), 3u);
    tZaznamDialogu zaznam;
    tRostlina a(nullptr), b(nullptr);
    for (int k : {kody[0], kody[1]}) {
        tRostlinaInventarizaceZasah z;
        z.ZasahKod = int16_t(k);
        z.NalehavostZasahuKod = 1;
        z.Poznamka = QStringLiteral("p%1").arg(k);
        a.r.Zasahy.Add(z);
    }
    const tRostlinaInventarizaceZasahy puvodni = a.r.Zasahy;
    // Two trees: the frame is hidden and each keeps its list.
    {
        tVyber v;
        v.Add(&a, false);
        v.Add(&b, false);
        TRostlinaForm f;
        f.Nastav(&v, nullptr, false);
        f.show();
        EXPECT_TRUE(f.frZasahy->isHidden());
        QTest::mouseClick(f.OK, Qt::LeftButton);
        ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
        EXPECT_EQ(a.r.Zasahy, puvodni);
        EXPECT_EQ(b.r.Zasahy.Count(), 0);
    }
    tVyber v;
    v.Add(&a, false);
    // One tree: the first intervention removed and another added; Storno keeps the element
    // as it was, OK takes the frame's list.
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        TRostlinaForm f;
        f.Nastav(&v, nullptr, false);
        f.show();
        ASSERT_EQ(f.frZasahy->grZasahy->RowCount(), 3);
        f.frZasahy->grZasahy->Vyber(0, 1);
        zaznam.odpovedi = {1};
        f.frZasahy->aOdstranit->trigger();
        f.frZasahy->ZobrazModalne = [&](QDialog *d) {
            auto *det = static_cast<TInventarizaceZasahDetForm *>(d);
            EXPECT_TRUE(det->VyberKod(kody[2]));
            det->frNalehavostZasahu->Nastav(2);
            det->aOK->trigger();
            return d->result();
        };
        f.frZasahy->aPridat->trigger();
        QTest::mouseClick(ok ? f.OK : f.Storno, Qt::LeftButton);
        if (!ok) {
            EXPECT_EQ(a.r.Zasahy, puvodni);
            continue;
        }
        ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
        ASSERT_EQ(a.r.Zasahy.Count(), 2);
        EXPECT_EQ(a.r.Zasahy[0], puvodni[1]);
        EXPECT_EQ(a.r.Zasahy[1].ZasahKod, kody[2]);
        EXPECT_EQ(a.r.Zasahy[1].NalehavostZasahuKod, 2);
    }
}

TEST(ZasahyFrame, PrazdnySeznamANadpisy) {
    TfrZasahyFrame f;
    f.Nastav(tRostlinaInventarizaceZasahy());
    EXPECT_EQ(f.grZasahy->RowCount(), 2);
    EXPECT_EQ(f.grZasahy->ColCount(), 4);
    const QStringList nadpisy = {QStringLiteral("Kód"), QStringLiteral("Naléhavost"), QStringLiteral("Název technologie"),
                                 QStringLiteral("Poznámka")};
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(f.TextBunky(s, 0), nadpisy[s]);
        EXPECT_TRUE(f.TextBunky(s, 1).isEmpty());
    }
    EXPECT_TRUE(f.aPridat->isEnabled());
    EXPECT_FALSE(f.aUpravit->isEnabled());
    EXPECT_FALSE(f.aOdstranit->isEnabled());
    // Edit and Delete on the empty row do nothing, and ask nothing.
    tZaznamDialogu zaznam;
    f.grZasahy->Vyber(0, 1);
    f.aOdstranit->trigger();
    f.aUpravit->trigger();
    EXPECT_TRUE(zaznam.zaznamy.empty());
    // The grid paints its heading and empty row without trouble.
    f.resize(500, 200);
    EXPECT_FALSE(f.grab().isNull());
}

TEST(ZasahyFrame, PridaniBezNalehavostiAUpravy) {
    const std::vector<int> kody = KodyZasahu();
    ASSERT_GE(kody.size(), 2u);
    TfrZasahyFrame f;
    f.Nastav(tRostlinaInventarizaceZasahy());
    int nalehavostPriUprave = 99;
    f.ZobrazModalne = [&](QDialog *d) {
        auto *det = static_cast<TInventarizaceZasahDetForm *>(d);
        nalehavostPriUprave = det->frNalehavostZasahu->AktHodnota();
        EXPECT_TRUE(det->VyberKod(kody[0]));
        det->ePoznamkaKZasahu->setText(QStringLiteral(" pozor na vosy "));
        det->aOK->trigger();
        return d->result();
    };
    f.aPridat->trigger();
    ASSERT_EQ(f.Pracovni().Count(), 1);
    EXPECT_EQ(f.Pracovni()[0].ZasahKod, kody[0]);
    EXPECT_EQ(f.Pracovni()[0].NalehavostZasahuKod, 255);
    // The note is kept as typed.
    EXPECT_EQ(f.Pracovni()[0].Poznamka, QStringLiteral(" pozor na vosy "));
    EXPECT_EQ(nalehavostPriUprave, -1);
    EXPECT_TRUE(f.TextBunky(1, 1).isEmpty());
    QString zkratka, nazev, poznamka;
    dmInventarizace().PodrobnostiOZasahu(kody[0], zkratka, nazev, poznamka);
    EXPECT_EQ(f.TextBunky(0, 1), zkratka);
    EXPECT_EQ(f.TextBunky(2, 1), nazev);
    EXPECT_EQ(f.grZasahy->Row(), 1);
    EXPECT_TRUE(f.aUpravit->isEnabled());
    EXPECT_TRUE(f.aOdstranit->isEnabled());

    // Editing it again shows no urgency chosen; a Storno of the dialog changes nothing.
    nalehavostPriUprave = 99;
    f.ZobrazModalne = [&](QDialog *d) {
        auto *det = static_cast<TInventarizaceZasahDetForm *>(d);
        nalehavostPriUprave = det->frNalehavostZasahu->AktHodnota();
        EXPECT_EQ(det->VybranyKod(), kody[0]);
        det->VyberKod(kody[1]);
        det->aStorno->trigger();
        return d->result();
    };
    f.aUpravit->trigger();
    EXPECT_EQ(nalehavostPriUprave, -1);
    EXPECT_EQ(f.Pracovni()[0].ZasahKod, kody[0]);
    // Now with OK: the row takes the new choice.
    f.ZobrazModalne = [&](QDialog *d) {
        auto *det = static_cast<TInventarizaceZasahDetForm *>(d);
        det->VyberKod(kody[1]);
        det->frNalehavostZasahu->Nastav(3);
        det->aOK->trigger();
        return d->result();
    };
    f.aUpravit->trigger();
    EXPECT_EQ(f.Pracovni()[0].ZasahKod, kody[1]);
    EXPECT_EQ(f.Pracovni()[0].NalehavostZasahuKod, 3);
    EXPECT_EQ(f.TextBunky(1, 1), dmInventarizace().DejNalehavostZasahu_Zkratka(3));
}

TEST(ZasahyFrame, OdstraneniSeZepta) {
    const std::vector<int> kody = KodyZasahu();
    tRostlinaInventarizaceZasahy zasahy;
    for (int k : {kody[0], kody[1]}) {
        tRostlinaInventarizaceZasah z;
        z.ZasahKod = int16_t(k);
        zasahy.Add(z);
    }
    TfrZasahyFrame f;
    f.Nastav(zasahy);
    tZaznamDialogu zaznam;
    // No, then Cancel keep the row; Yes removes it.
    zaznam.odpovedi = {0, -1, 1};
    for (int pocet : {2, 2, 1}) {
        f.grZasahy->Vyber(0, 1);
        f.aOdstranit->trigger();
        EXPECT_EQ(f.Pracovni().Count(), pocet);
    }
    EXPECT_EQ(zaznam.Texty(), QStringList(3, QStringLiteral("Opravdu chcete odstranit označený zásah?")));
    EXPECT_EQ(f.Pracovni()[0].ZasahKod, kody[1]);
    // DejData copies; the frame's later edits do not reach an earlier copy.
    tRostlinaInventarizaceZasahy cil;
    f.DejData(cil);
    EXPECT_EQ(cil, f.Pracovni());
    zaznam.odpovedi = {1};
    f.grZasahy->Vyber(0, 1);
    f.aOdstranit->trigger();
    EXPECT_EQ(cil.Count(), 1);
    EXPECT_FALSE(f.aOdstranit->isEnabled());
}

// Edit and Delete under the grid act at once, without the user first clicking a row: a row is
// current when the list is shown and after every delete, the neighbour of the deleted one.
TEST(ZasahyFrame, UpravitAOdstranitBezKliknutiNaRadek) {
    const std::vector<int> kody = KodyZasahu();
    ASSERT_GE(kody.size(), 3u);
    tRostlinaInventarizaceZasahy zasahy;
    for (int k : {kody[0], kody[1], kody[2]}) {
        tRostlinaInventarizaceZasah z;
        z.ZasahKod = int16_t(k);
        zasahy.Add(z);
    }
    TfrZasahyFrame f;
    f.Nastav(zasahy);
    f.resize(500, 250);
    f.show();
    ASSERT_TRUE(Cekani::Ukazano(&f));
    QToolButton *bUpravit = nullptr, *bOdstranit = nullptr;
    for (QToolButton *b : f.findChildren<QToolButton *>()) {
        if (b->defaultAction() == f.aUpravit) bUpravit = b;
        if (b->defaultAction() == f.aOdstranit) bOdstranit = b;
    }
    ASSERT_TRUE(bUpravit && bOdstranit);
    tZaznamDialogu zaznam;
    // Edit opens the intervention dialog on the current row's intervention.
    auto upravit = [&](int ocekavany) {
        SCOPED_TRACE(ocekavany);
        ASSERT_TRUE(bUpravit->isEnabled());
        int videny = -1;
        f.ZobrazModalne = [&](QDialog *d) {
            videny = static_cast<TInventarizaceZasahDetForm *>(d)->VybranyKod();
            return int(QDialog::Rejected);
        };
        QTest::mouseClick(bUpravit, Qt::LeftButton);
        EXPECT_EQ(videny, ocekavany);
    };
    // Delete asks and, answered Yes, removes the current row.
    auto odstranit = [&](int ocekavany) {
        SCOPED_TRACE(ocekavany);
        ASSERT_TRUE(bOdstranit->isEnabled());
        zaznam.zaznamy.clear();
        zaznam.odpovedi = {1};
        QTest::mouseClick(bOdstranit, Qt::LeftButton);
        EXPECT_EQ(zaznam.Texty(), QStringList{QStringLiteral("Opravdu chcete odstranit označený zásah?")});
        for (int i = 0; i < f.Pracovni().Count(); ++i) EXPECT_NE(f.Pracovni()[i].ZasahKod, ocekavany);
    };
    upravit(kody[0]);
    odstranit(kody[0]);
    // The row below moved up into the deleted one's place and is current.
    upravit(kody[1]);
    // The user picks the last row with the pointer.
    QTest::mouseClick(f.grZasahy->viewport(), Qt::LeftButton, {},
                      f.grZasahy->visualRect(f.grZasahy->model()->index(2, 0)).center());
    ASSERT_EQ(f.grZasahy->Row(), 2);
    odstranit(kody[2]);
    // The last row deleted: the one above it is current.
    upravit(kody[1]);
    odstranit(kody[1]);
    EXPECT_EQ(f.Pracovni().Count(), 0);
    EXPECT_FALSE(bUpravit->isEnabled());
    EXPECT_FALSE(bOdstranit->isEnabled());
}

namespace {
// Waits for the intervention dialog that a key opened and hands it to what the user does in it.
void VOknuZasahu(QObject *rodic, std::function<void(TInventarizaceZasahDetForm &)> co, bool &videno) {
    auto *t = new QTimer(rodic);
    t->setInterval(5);
    QObject::connect(t, &QTimer::timeout, [t, co, &videno] {
        auto *d = qobject_cast<TInventarizaceZasahDetForm *>(QApplication::activeModalWidget());
        if (!d || !d->isVisible() || !d->isActiveWindow()) return;
        t->stop();
        t->deleteLater();
        videno = true;
        co(*d);
        // A step that went wrong must not leave the test waiting on the dialog.
        if (d->isVisible()) {
            ADD_FAILURE() << "the intervention dialog stayed open";
            d->reject();
        }
    });
    t->start();
}

// Clicks a node of the catalogue tree with the pointer, as the user picks an intervention.
void KlikniNaZasah(TInventarizaceZasahDetForm &d, int kod) {
    const QAbstractItemModel *m = d.tvZasahy->model();
    const QModelIndexList nalezene = m->match(m->index(0, 0), Qt::UserRole, kod, 1, Qt::MatchRecursive);
    ASSERT_EQ(nalezene.size(), 1);
    d.tvZasahy->scrollTo(nalezene[0]);
    const QRect r = d.tvZasahy->visualRect(nalezene[0]);
    ASSERT_TRUE(r.isValid());
    QTest::mouseClick(d.tvZasahy->viewport(), Qt::LeftButton, {}, r.center());
}
} // namespace

// The way a surveyor works the list: Insert in the grid opens the catalogue, a click picks an
// intervention, the urgency is chosen from its list with the arrow keys, the note is typed and
// F9 confirms; Ctrl+Enter opens the row again with its intervention selected and Esc leaves
// it; Delete asks before it removes the row.
TEST(ZasahyFrame, KlavesyAMysJakoPriPraci) {
    const std::vector<int> kody = KodyZasahu();
    ASSERT_GE(kody.size(), 2u);
    tZaznamDialogu zaznam;
    TfrZasahyFrame f;
    f.Nastav(tRostlinaInventarizaceZasahy());
    f.resize(520, 240);
    f.show();
    ASSERT_TRUE(Cekani::Aktivni(&f));
    QTest::mouseClick(f.grZasahy->viewport(), Qt::LeftButton, {}, f.grZasahy->CellRect(2, 1).center());
    ASSERT_TRUE(Cekani::Dockej([&] { return f.grZasahy->hasFocus(); }));

    bool videno = false;
    VOknuZasahu(
        &f, [&](TInventarizaceZasahDetForm &d) {
            EXPECT_TRUE(Cekani::Dockej([&] { return d.tvZasahy->hasFocus(); }));
            KlikniNaZasah(d, kody[1]);
            d.frNalehavostZasahu->Combo()->setFocus();
            for (int i = 0; i < 3; ++i) QTest::keyClick(d.frNalehavostZasahu->Combo(), Qt::Key_Down);
            QTest::mouseClick(d.ePoznamkaKZasahu, Qt::LeftButton);
            QTest::keyClicks(d.ePoznamkaKZasahu, QStringLiteral("pozor na vosy"));
            QTest::keyClick(&d, Qt::Key_F9);
        },
        videno);
    QTest::keyClick(f.grZasahy, Qt::Key_Insert);
    ASSERT_TRUE(videno);
    ASSERT_EQ(f.Pracovni().Count(), 1);
    EXPECT_EQ(f.Pracovni()[0].ZasahKod, kody[1]);
    EXPECT_EQ(f.Pracovni()[0].NalehavostZasahuKod, 2);
    EXPECT_EQ(f.Pracovni()[0].Poznamka, QStringLiteral("pozor na vosy"));
    EXPECT_EQ(f.TextBunky(3, 1), QStringLiteral("pozor na vosy"));

    // The virtual screen has no window manager to hand the activation back after the dialog.
    f.activateWindow();
    ASSERT_TRUE(Cekani::Dockej([&] { return f.isActiveWindow() && f.grZasahy->hasFocus(); }));
    videno = false;
    int vybranyPriUprave = -1;
    VOknuZasahu(
        &f, [&](TInventarizaceZasahDetForm &d) {
            vybranyPriUprave = d.VybranyKod();
            KlikniNaZasah(d, kody[0]);
            QTest::keyClick(&d, Qt::Key_Escape);
        },
        videno);
    QTest::keyClick(f.grZasahy, Qt::Key_Return, Qt::ControlModifier);
    ASSERT_TRUE(videno);
    EXPECT_EQ(vybranyPriUprave, kody[1]);
    EXPECT_EQ(f.Pracovni()[0].ZasahKod, kody[1]);

    // Ctrl with the keypad's Enter opens it too.
    f.activateWindow();
    ASSERT_TRUE(Cekani::Dockej([&] { return f.isActiveWindow() && f.grZasahy->hasFocus(); }));
    videno = false;
    VOknuZasahu(
        &f, [&](TInventarizaceZasahDetForm &d) { QTest::keyClick(&d, Qt::Key_Escape); }, videno);
    QTest::keyClick(f.grZasahy, Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_TRUE(videno);

    // The virtual screen has no window manager to hand the activation back after the dialog.
    f.activateWindow();
    ASSERT_TRUE(Cekani::Dockej([&] { return f.isActiveWindow() && f.grZasahy->hasFocus(); }));
    zaznam.odpovedi = {0, 1};  // No keeps the row, Yes removes it
    QTest::keyClick(f.grZasahy, Qt::Key_Delete);
    EXPECT_EQ(f.Pracovni().Count(), 1);
    QTest::keyClick(f.grZasahy, Qt::Key_Delete);
    EXPECT_EQ(f.Pracovni().Count(), 0);
    EXPECT_EQ(zaznam.Texty(), QStringList(2, QStringLiteral("Opravdu chcete odstranit označený zásah?")));
    EXPECT_FALSE(f.aUpravit->isEnabled());
}

TEST(ZasahDetForm, SkupinyANeznameKody) {
    TInventarizaceZasahDetForm d;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Zásah - podrobnosti"));
    // A heading: OK stays disabled, the note empty, and a double click does nothing.
    const QAbstractItemModel *m = d.tvZasahy->model();
    const QModelIndex nadpis = m->index(0, 0);
    ASSERT_TRUE(m->hasChildren(nadpis));
    d.tvZasahy->selectionModel()->setCurrentIndex(nadpis, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    EXPECT_FALSE(d.aOK->isEnabled());
    EXPECT_TRUE(d.ePoznamka->text().isEmpty());
    emit d.tvZasahy->doubleClicked(nadpis);
    EXPECT_EQ(d.result(), 0);
    EXPECT_EQ(d.vyb_Zasah, -1);
    // An intervention with a catalogue note shows it.
    int sPoznamkou = -1;
    QString zkratka, nazev, poznamka;
    for (int k : KodyZasahu()) {
        dmInventarizace().PodrobnostiOZasahu(k, zkratka, nazev, poznamka);
        if (!poznamka.isEmpty()) {
            sPoznamkou = k;
            break;
        }
    }
    ASSERT_GT(sPoznamkou, 0);
    ASSERT_TRUE(d.VyberKod(sPoznamkou));
    EXPECT_TRUE(d.aOK->isEnabled());
    EXPECT_EQ(d.ePoznamka->text(), poznamka);
    // Without focus the selected row stays visible, half way between the highlight and the
    // background, across the tree's whole width.
    d.resize(700, 420);
    d.show();
    d.ePoznamkaKZasahu->setFocus();
    ASSERT_FALSE(d.tvZasahy->hasFocus());
    // The tree lays its rows out and scrolls to the selection only when events are processed.
    Cekani::Obehni();
    const QModelIndex vybrany = d.tvZasahy->selectionModel()->selectedRows().value(0);
    const QRect radek = d.tvZasahy->visualRect(vybrany);
    const QImage obraz = d.tvZasahy->viewport()->grab().toImage();
    const QColor h = d.tvZasahy->palette().color(QPalette::Active, QPalette::Highlight);
    const QColor w = d.tvZasahy->palette().color(QPalette::Base);
    const QColor ocekavana((h.red() + w.red()) / 2, (h.green() + w.green()) / 2, (h.blue() + w.blue()) / 2);
    const QColor vpravo = obraz.pixelColor(obraz.width() - 3, radek.center().y());
    EXPECT_LE(std::abs(vpravo.red() - ocekavana.red()) + std::abs(vpravo.green() - ocekavana.green()) +
                  std::abs(vpravo.blue() - ocekavana.blue()),
              6);
    // A code the catalogue does not know selects nothing.
    d.Nastav(30000, 1, QStringLiteral("x"));
    EXPECT_EQ(d.VybranyKod(), 0);
    EXPECT_FALSE(d.aOK->isEnabled());
    EXPECT_EQ(d.frNalehavostZasahu->AktHodnota(), 1);
    EXPECT_EQ(d.ePoznamkaKZasahu->text(), QStringLiteral("x"));
}

namespace {
// Records the addresses the frame opens instead of starting a browser.
class tZaznamAdres : public QObject {
    Q_OBJECT
public:
    QList<QUrl> adresy;
public slots:
    void Otevri(const QUrl &u) { adresy << u; }
};
} // namespace

TEST(GpsFrame, VlozeniZeSchrankyAMapy) {
    tZaznamDialogu zaznam;
    TfrGpsFrame f;
    struct Pripad {
        const char *schranka;
        const char *sirka;
        const char *delka;
        bool chyba;
    } pripady[] = {
        {"49.5, 16.6", "49.5", "16.6", false},
        {"N 49°30'; E 16°36'", "N 49°30'", "E 16°36'", false},
        {"49.5 x 16.6", "N 1", "E 2", true},
        {"jen jedno", "N 1", "E 2", true},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.schranka);
        zaznam.zaznamy.clear();
        f.eGpsSirka->setText(QStringLiteral("N 1"));
        f.eGpsDelka->setText(QStringLiteral("E 2"));
        QGuiApplication::clipboard()->setText(QString::fromUtf8(p.schranka));
        f.aGpsVlozit->trigger();
        EXPECT_EQ(f.eGpsSirka->text(), QString::fromUtf8(p.sirka));
        EXPECT_EQ(f.eGpsDelka->text(), QString::fromUtf8(p.delka));
        EXPECT_EQ(zaznam.zaznamy.size(), p.chyba ? 1u : 0u);
        if (p.chyba) EXPECT_TRUE(zaznam.zaznamy[0].text.startsWith(QStringLiteral("GPS souřadnice obsahují znaky")));
    }
    // A read-only edit keeps its text.
    f.eGpsSirka->setReadOnly(true);
    QGuiApplication::clipboard()->setText(QStringLiteral("10, 20"));
    f.aGpsVlozit->trigger();
    EXPECT_EQ(f.eGpsSirka->text(), QStringLiteral("N 1"));
    EXPECT_EQ(f.eGpsDelka->text(), QStringLiteral("20"));

    tZaznamAdres adresy;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &adresy, "Otevri");
    f.eGpsSirka->setText(QStringLiteral("N 49°30'"));
    f.eGpsDelka->setText(QStringLiteral("W 16°36'"));
    f.aGpsUkazatMapy->trigger();
    f.aGpsUkazatGoogle->trigger();
    f.eGpsDelka->setText(QStringLiteral("E 500"));
    zaznam.zaznamy.clear();
    f.aGpsUkazatGoogle->trigger();
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    ASSERT_EQ(adresy.adresy.size(), 2);
    EXPECT_EQ(adresy.adresy[0], UNI::AdresaPoziceNaMape2(49.5, -16.6));
    EXPECT_EQ(adresy.adresy[1], UNI::AdresaPoziceNaMape(49.5, -16.6));
    EXPECT_EQ(zaznam.Texty(), QStringList{QStringLiteral("Hodnota (desetinné číslo) je chybně zadána.")});
}

#include "InventarizaceFrameTest.moc"

// A row the user unmarked (Ctrl+click, Ctrl+Space) leaves no intervention marked: Edit and
// Delete are greyed in the buttons and the grid's menu, and neither their keys, their buttons
// nor the menu ask anything, open the intervention dialog or change the list.
TEST(ZasahyFrame, UpravitAOdstranitNicPoOdznaceniRadku) {
    const std::vector<int> kody = KodyZasahu();
    ASSERT_GE(kody.size(), 3u);
    tRostlinaInventarizaceZasahy zasahy;
    for (int i = 0; i < 3; ++i) {
        tRostlinaInventarizaceZasah z;
        z.ZasahKod = int16_t(kody[size_t(i)]);
        z.NalehavostZasahuKod = 1;
        zasahy.Add(z);
    }
    const auto tlacitko = [](TfrZasahyFrame &f, QAction *a) -> QToolButton * {
        for (QToolButton *t : f.findChildren<QToolButton *>())
            if (t->defaultAction() == a) return t;
        return nullptr;
    };
    // The item of the grid's menu, which the user opens by the right button below the rows.
    const auto vNabidce = [](QAction *TfrZasahyFrame::*akce) {
        return [akce](TfrZasahyFrame &f) {
            QAction *a = f.*akce;
            bool nabidka = false;
            QTimer::singleShot(0, ZaPripadu::Kontext(), [&] {
                auto *m = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                if (!m) return;
                nabidka = true;
                EXPECT_FALSE(a->isEnabled()) << a->text().toStdString() << " is not greyed in the menu";
                QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(a).center());
                if (m->isVisible()) m->close();
            });
            tDrawGrid *g = f.grZasahy;
            const QRect posledni = g->CellRect(1, g->RowCount() - 1);
            Uzivatel::PravyKlikPodRadky(g->viewport(), posledni);
            EXPECT_TRUE(nabidka) << "the grid's menu did not open";
        };
    };
    struct tPrikaz {
        const char *nazev;
        QAction *TfrZasahyFrame::*akce;
        std::function<void(TfrZasahyFrame &)> proved;
    };
    const tPrikaz prikazy[] = {
        {"Delete", &TfrZasahyFrame::aOdstranit, [](TfrZasahyFrame &f) { QTest::keyClick(f.grZasahy, Qt::Key_Delete); }},
        {"Ctrl+Enter", &TfrZasahyFrame::aUpravit,
         [](TfrZasahyFrame &f) { QTest::keyClick(f.grZasahy, Qt::Key_Return, Qt::ControlModifier); }},
        {"Odstranit button", &TfrZasahyFrame::aOdstranit,
         [&](TfrZasahyFrame &f) { QTest::mouseClick(tlacitko(f, f.aOdstranit), Qt::LeftButton); }},
        {"Upravit button", &TfrZasahyFrame::aUpravit,
         [&](TfrZasahyFrame &f) { QTest::mouseClick(tlacitko(f, f.aUpravit), Qt::LeftButton); }},
        {"Odstranit in the menu", &TfrZasahyFrame::aOdstranit, vNabidce(&TfrZasahyFrame::aOdstranit)},
        {"Upravit in the menu", &TfrZasahyFrame::aUpravit, vNabidce(&TfrZasahyFrame::aUpravit)},
    };
    for (const bool mezernikem : {false, true}) {
        for (const tPrikaz &p : prikazy) {
            SCOPED_TRACE(std::string(p.nazev) + (mezernikem ? ", unmarked by Ctrl+Space" : ", unmarked by Ctrl+click"));
            TfrZasahyFrame f;
            f.Nastav(zasahy);
            bool dialog = false;
            f.ZobrazModalne = [&](QDialog *) {
                dialog = true;
                return int(QDialog::Rejected);
            };
            f.resize(500, 240);
            f.show();
            f.activateWindow();
            ASSERT_TRUE(Cekani::Aktivni(&f));
            tDrawGrid *g = f.grZasahy;
            const QPoint bunka = g->CellRect(2, 2).center();
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, bunka);
            ASSERT_EQ(g->Row(), 2);
            ASSERT_TRUE((f.*p.akce)->isEnabled());
            if (mezernikem) QTest::keyClick(g, Qt::Key_Space, Qt::ControlModifier);
            else QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::ControlModifier, bunka);
            ASSERT_FALSE(g->selectionModel()->hasSelection());
            ASSERT_EQ(g->Row(), 2);
            EXPECT_FALSE((f.*p.akce)->isEnabled());
            EXPECT_FALSE(tlacitko(f, f.*p.akce)->isEnabled());
            tZaznamDialogu zaznam;
            zaznam.odpovedi = {1, 1};
            g->setFocus();
            p.proved(f);
            EXPECT_TRUE(zaznam.zaznamy.empty()) << zaznam.Texty().join(u'\n').toStdString();
            EXPECT_FALSE(dialog) << "the intervention dialog opened";
            EXPECT_EQ(f.Pracovni(), zasahy);
            EXPECT_EQ(g->RowCount(), 4);
        }
    }
}

namespace {
// Pixels of a picture that stand out from the background of their cell: the text's ink, those
// at least half as far from the background as the text's own colour (the farthest there), so
// that dark text on white and light text on the selection's colour count alike.
int Inkoust(const QImage &obr, const QRect &r, QRgb pozadi) {
    const auto od = [&](QRgb c) {
        return std::abs(qRed(c) - qRed(pozadi)) + std::abs(qGreen(c) - qGreen(pozadi)) + std::abs(qBlue(c) - qBlue(pozadi));
    };
    int nejdal = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) nejdal = std::max(nejdal, od(obr.pixel(x, y)));
    if (nejdal < 60) return 0;
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) n += od(obr.pixel(x, y)) * 2 > nejdal;
    return n;
}
} // namespace

// The tree's interventions as the user reads them on the "Ošetření" page of the plant dialog:
// every heading and every cell shows its whole text in its own column (none painted over by
// its neighbour, none cut), every pixel of the grid is painted, and the note column reaches
// the grid's right edge.
TEST(RostlinaForm, InterventionsGridShowsEveryTextWholeInItsColumn) {
    // The intervention with the longest name, and the urgency with the longest mark.
    int nejdelsi = -1, delka = -1;
    for (int k : KodyZasahu()) {
        QString zkratka, nazev, poznamka;
        dmInventarizace().PodrobnostiOZasahu(k, zkratka, nazev, poznamka);
        if (nazev.size() > delka) delka = nazev.size(), nejdelsi = k;
    }
    ASSERT_GT(delka, 15);
    tRostlina strom(nullptr);
    for (int n : {1, 3}) {
        tRostlinaInventarizaceZasah z;
        z.ZasahKod = int16_t(nejdelsi);
        z.NalehavostZasahuKod = uint8_t(n);
        z.Poznamka = QStringLiteral("pozor na hnízdo kosa");
        strom.r.Zasahy.Add(z);
    }
    tVyber v;
    v.Add(&strom, false);
    TRostlinaForm f;
    f.Nastav(&v, nullptr, false);
    f.show();
    ASSERT_TRUE(Cekani::Ukazano(&f));
    const int stranka = f.Pages->indexOf(f.pOsetreni);
    ASSERT_GE(stranka, 0);
    QTest::mouseClick(f.Pages->tabBar(), Qt::LeftButton, {}, f.Pages->tabBar()->tabRect(stranka).center());
    ASSERT_EQ(f.Pages->currentWidget(), f.pOsetreni);
    tDrawGrid *g = f.frZasahy->grZasahy;
    ASSERT_TRUE(Cekani::Ukazano(g));
    Cekani::Obehni();
    ASSERT_EQ(g->RowCount(), 3);
    QWidget *vp = g->viewport();
    // What the grid paints over a colour no cell has: any pixel left in it was never painted.
    QImage obr(vp->size(), QImage::Format_RGB32);
    obr.fill(QColor(255, 0, 255));
    vp->render(&obr, {}, {}, QWidget::RenderFlags());
    int nenamalovane = 0;
    for (int y = 0; y < obr.height(); ++y)
        for (int x = 0; x < obr.width(); ++x) nenamalovane += obr.pixel(x, y) == qRgb(255, 0, 255);
    EXPECT_EQ(nenamalovane, 0) << "pixels of the grid never painted";
    const QRect posledni = g->CellRect(3, 0);
    EXPECT_GE(posledni.right() + 1 + g->GridLineWidth(), vp->width()) << "the note column ends before the grid";
    for (int r = 0; r < g->RowCount(); ++r)
        for (int s = 0; s < g->ColCount(); ++s) {
            const QString text = f.frZasahy->TextBunky(s, r);
            SCOPED_TRACE(text.toStdString());
            const QRect bunka = g->CellRect(s, r).adjusted(0, 0, -g->GridLineWidth(), -g->GridLineWidth());
            ASSERT_TRUE(obr.rect().contains(bunka)) << "the cell lies outside the grid's view";
            const QRgb pozadi = obr.pixel(bunka.left() + 1, bunka.bottom() - 1);
            // The same text drawn alone, whole, in the grid's font: the cell must show as much ink.
            QImage sam(g->fontMetrics().horizontalAdvance(text) + 20, bunka.height() + 10, QImage::Format_RGB32);
            sam.fill(Qt::white);
            {
                QPainter p(&sam);
                p.setFont(g->font());
                p.setPen(Qt::black);
                p.drawText(sam.rect(), Qt::AlignCenter, text);
            }
            const int cely = Inkoust(sam, sam.rect(), qRgb(255, 255, 255));
            const int videt = Inkoust(obr, bunka, pozadi);
            EXPECT_GE(videt, cely * 9 / 10) << "column " << s << ", row " << r << ": the text is cut or painted over";
            EXPECT_LE(videt, cely * 11 / 10 + 2) << "column " << s << ", row " << r << ": another cell paints into it";
        }
}
