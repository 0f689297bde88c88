// The line pickers and the line settings dialog: keep values written back unchanged, the own
// width and line kind, the scale limits and a wrong scale, the width lists moving together,
// the kinds offered, and the end-mark list.
#include "dialogs/annotations/ui/NastaveniCary.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "CestyBuildu.h"
#include "canvas/patterns/DruhyCarDat.h"
#include "common/Lokalizace.h"
#include "common/ZaznamDialogu.h"
#include "core/ui/Barva.h"
#include "core/ui/VyberBarvy.h"
#include "dialogs/annotations/ui/frTloustkaCaryVyber.h"
#include "dialogs/annotations/ui/frTypCaryVyber.h"
#include "dialogs/annotations/ui/frZakonceniCaryVyber.h"
#include "common/Cekani.h"
#include "common/ZaPripadu.h"

namespace {
// Three kinds; codes 10 and 11 bound, code 12 bound to a name the file lacks.
struct Druhy {
    tDruhyCarSeznam s;
    Druhy() {
        s.NactiDefinice(QString::fromUtf8("*CARKOVANA,čárkovaná __ __\nA,0.5,-0.5\n*TECKOVANA,Tečkovaná . . .\nA,0,-0.25\n"
                                          "*ZBYTEK,nevázaná\nA,1,-1\n")
                            .split(QLatin1Char('\n')),
                        QStringLiteral("Test"), true, 1);
        s.PriradCiselnyKod(10, QStringLiteral("CARKOVANA"));
        s.PriradCiselnyKod(11, QStringLiteral("TECKOVANA"));
        s.PriradCiselnyKod(12, QStringLiteral("NENI"));
    }
};

bool ZadneZaskrtnute(std::initializer_list<QRadioButton *> r) {
    for (auto *b : r)
        if (b->isChecked()) return false;
    return true;
}
} // namespace

TEST(NastaveniCary, HodnotyNechatSeZapisiBezeZmeny) {
    Druhy d;
    TNastaveniCaryForm f(nullptr, &d.s);
    tCaraBgra c;
    c.Init_Nevim();
    ASSERT_EQ(c.Tloustka, 252);
    ASSERT_EQ(c.BarvaBgra, 3u);
    ASSERT_EQ(c.TypCary, 3);
    c.TypCaryMeritko = 0;
    f.Nastav(c, true, true, true);
    f.show();
    EXPECT_TRUE(ZadneZaskrtnute({f.eTloustkaDleVrstvy, f.eTloustkaDleKategorie, f.eTloustkaVlastni}));
    EXPECT_TRUE(ZadneZaskrtnute({f.eBarvaDleVrstvy, f.eBarvaDleKategorie, f.eBarvaVlastni}));
    EXPECT_TRUE(ZadneZaskrtnute({f.eTypCaryDleVrstvy, f.eTypCaryDleKategorie, f.eTypCaryVlastni}));
    EXPECT_EQ(f.tl100->currentIndex(), -1);
    EXPECT_FALSE(f.tloustky->isEnabled());
    EXPECT_EQ(f.bCary->GetBarvaBgra(), 0xFF000000u);
    EXPECT_EQ(f.frTypCary->DejHodnotu(), -1);
    EXPECT_TRUE(f.eTypCaryMeritko->currentText().isEmpty());
    QTest::mouseClick(f.btnOk, Qt::LeftButton);
    EXPECT_EQ(f.result(), 1);
    EXPECT_EQ(c.Tloustka, 252);
    EXPECT_EQ(c.BarvaBgra, 3u);
    EXPECT_EQ(c.TypCary, 3);
    EXPECT_EQ(c.TypCaryMeritko, 0.0f);
}

TEST(NastaveniCary, VlastniTloustkaATypCary) {
    Druhy d;
    TNastaveniCaryForm::NastavPosledniTypCary(0);
    TNastaveniCaryForm f(nullptr, &d.s);
    tCaraBgra c;
    c.Init_DlePrvku();
    c.Tloustka = kTloustkaDleVrstvy;
    c.TypCary = kTypCaryDleVrstvy;
    f.Nastav(c, true, true, true);
    f.show();
    EXPECT_TRUE(f.eTloustkaDleVrstvy->isChecked());
    f.eTloustkaVlastni->click();
    EXPECT_EQ(f.CaraPracovni.Tloustka, 0);
    EXPECT_EQ(f.tl500->currentIndex(), 0);
    f.tl50->setCurrentIndex(5);  // all four lists follow
    for (QComboBox *t : {f.tl100, f.tl200, f.tl500}) EXPECT_EQ(t->currentIndex(), 5);
    EXPECT_EQ(f.CaraPracovni.Tloustka, 5);
    f.eTloustkaDleKategorie->click();
    f.eTloustkaVlastni->click();
    EXPECT_EQ(f.CaraPracovni.Tloustka, 0);  // from "by kind" back to the hairline

    // "Vlastní" with no kind shown takes the solid line at first, then the kind chosen last.
    f.eTypCaryVlastni->click();
    EXPECT_EQ(f.CaraPracovni.TypCary, 0);
    f.frTypCary->Nastav(11);
    EXPECT_EQ(f.CaraPracovni.TypCary, 11);
    EXPECT_EQ(TNastaveniCaryForm::PosledniTypCary(), 11);
    f.eTypCaryDleVrstvy->click();
    EXPECT_EQ(f.frTypCary->DejHodnotu(), -1);
    f.eTypCaryVlastni->click();
    EXPECT_EQ(f.CaraPracovni.TypCary, 11);

    f.eBarvaDleKategorie->click();
    EXPECT_EQ(f.CaraPracovni.BarvaBgra, 2u);
    f.eBarvaVlastni->click();
    EXPECT_EQ(f.CaraPracovni.BarvaBgra, 0xFF000000u);
    // Restore brings the style the dialog was prepared with.
    f.btnObnovit->click();
    EXPECT_EQ(f.CaraPracovni, c);
    EXPECT_TRUE(f.eTloustkaDleVrstvy->isChecked());
    QTest::mouseClick(f.btnStorno, Qt::LeftButton);
    EXPECT_EQ(f.result(), 2);
}

TEST(NastaveniCary, MeritkoAOpravneni) {
    tZaznamDialogu zaznam;
    Druhy d;
    struct Pripad {
        const char *text;
        float ocekavano;
    };
    for (const Pripad &p : {Pripad{"0", 0.01f}, Pripad{"5000000", 1000000.0f}, Pripad{"2.5", 2.5f}}) {
        TNastaveniCaryForm f(nullptr, &d.s);
        tCaraBgra c;
        c.Init();
        f.Nastav(c, true, true, true);
        f.show();
        f.eTypCaryMeritko->setEditText(QString::fromUtf8(p.text));
        QTest::mouseClick(f.btnOk, Qt::LeftButton);
        EXPECT_EQ(c.TypCaryMeritko, p.ocekavano) << p.text;
    }
    TNastaveniCaryForm f(nullptr, &d.s);
    tCaraBgra c;
    c.Init();
    f.Nastav(c, false, true, false);
    f.show();
    EXPECT_FALSE(f.eTloustkaDleVrstvy->isEnabled());
    EXPECT_FALSE(f.eBarvaDleVrstvy->isEnabled());
    EXPECT_TRUE(f.eTypCaryDleKategorie->isEnabled());
    EXPECT_FALSE(f.eTypCaryMeritko->isEnabled());
    EXPECT_TRUE(f.lTypCaryMeritkoInfo->isVisible());
    f.eTypCaryMeritko->setEditText(QStringLiteral("x("));
    f.eTloustkaDleKategorie->click();
    QTest::mouseClick(f.btnOk, Qt::LeftButton);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(zaznam.Texty(), QStringList{QStringLiteral("Měřítko čáry: hodnota „x(“ (desetinné číslo) je chybně zadána.")});
    EXPECT_EQ(c.Tloustka, 0);  // nothing written
}

TEST(VyberCary, DruhyTloustkyAZakonceni) {
    Druhy d;
    tLokalizace cz(tLokalizace::Cesky());  // "č" sorts between "c" and "d"
    TfrTypCary t(nullptr, &d.s);
    ASSERT_EQ(t.eTypCary->count(), 3);  // the solid line, then the two kinds found, sorted
    EXPECT_EQ(t.eTypCary->itemText(0), QStringLiteral("Plná čára"));
    EXPECT_EQ(t.eTypCary->itemData(1).toInt(), 10);
    EXPECT_EQ(t.eTypCary->itemData(2).toInt(), 11);
    t.Nastav(12);
    EXPECT_EQ(t.DejHodnotu(), -1);
    t.Nastav(0);
    EXPECT_EQ(t.DejHodnotu(), 0);

    TfrTloustkaCary w;
    EXPECT_EQ(w.lTloustkaCary->text(), QStringLiteral("Tloušťka čáry v měřítku 1:100:"));
    ASSERT_EQ(w.eTloustkaCary->count(), 13);
    EXPECT_EQ(w.eTloustkaCary->itemText(0), QStringLiteral("vlasová"));
    w.Nastav(4, 100);
    EXPECT_EQ(w.AktHodnota(), 4);
    w.show();
    w.eTloustkaCary->setFocus();
    QTest::keyClick(w.eTloustkaCary, Qt::Key_Delete);
    EXPECT_EQ(w.AktHodnota(), -1);
    EXPECT_FALSE(w.JeVyplneno());
    w.Nastav(13, 100);
    EXPECT_EQ(w.AktHodnota(), -1);

    TfrZakonceniCary z;
    ASSERT_EQ(z.eZakonceniCary->count(), 20);
    EXPECT_EQ(z.eZakonceniCary->itemText(2), QStringLiteral("Šipka 25° prázdná "));
    EXPECT_EQ(z.eZakonceniCary->itemText(19), QStringLiteral("Kosý čtverec prázdný s čarou"));
    // Every mark but "none" differs from the bare line, and the filled and hollow ones differ.
    const QImage nic = TfrZakonceniCary::ObrazekZakonceni(0);
    for (int i = 1; i < 20; ++i) EXPECT_NE(TfrZakonceniCary::ObrazekZakonceni(i), nic) << i;
    EXPECT_NE(TfrZakonceniCary::ObrazekZakonceni(14), TfrZakonceniCary::ObrazekZakonceni(15));
    EXPECT_TRUE(TfrZakonceniCary::ObrazekZakonceni(20).isNull());
}

// Pixels an edge leaves half covered, black on a light ground or on a transparent one: a
// picture stretched to a denser screen has about twice as many as one painted at its pixels.
int NapulPokryte(const QImage &o, const QRect &kde) {
    int n = 0;
    for (int y = kde.top(); y <= kde.bottom(); ++y)
        for (int x = kde.left(); x <= kde.right(); ++x) {
            const QRgb c = o.pixel(x, y);
            const int pokryti = qAlpha(c) < 255 ? qAlpha(c) : 255 - qGray(c);
            if (pokryti > 40 && pokryti < 215) ++n;
        }
    return n;
}

// On a screen of twice the density the line-end marks, in the closed box and in the opened
// list, are painted at the screen's pixels, not stretched and blurred.
TEST(VyberCary, ZakonceniOstraNaHustsiObrazovce) {
    TfrZakonceniCary z;
    z.resize(260, z.sizeHint().height());
    z.show();
    ASSERT_TRUE(Cekani::Ukazano(&z));
    constexpr int kCtverec = 15;  // "Čtverec prázdný": a hollow square with its line
    const QIcon ikona = z.eZakonceniCary->itemIcon(kCtverec);
    const QImage pri2 = ikona.pixmap(QSize(32, 16), 2.0).toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(pri2.size(), QSize(64, 32));
    const QImage roztazeny = ikona.pixmap(QSize(32, 16), 1.0).toImage().convertToFormat(QImage::Format_ARGB32)
                                 .scaled(64, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_LT(NapulPokryte(pri2, pri2.rect()) * 4, NapulPokryte(roztazeny, roztazeny.rect()) * 3);

    // The opened list draws its rows itself.
    QTest::mouseClick(z.eZakonceniCary, Qt::LeftButton);
    QAbstractItemView *seznam = z.eZakonceniCary->view();
    ASSERT_TRUE(Cekani::Dockej([&] { return seznam->isVisible(); }));
    const QRect radek = seznam->visualRect(z.eZakonceniCary->model()->index(kCtverec, 0));
    ASSERT_FALSE(radek.isEmpty());
    auto snimek = [&](qreal dpr) {
        QPixmap pm(seznam->viewport()->size() * dpr);
        pm.setDevicePixelRatio(dpr);
        pm.fill(Qt::white);
        seznam->viewport()->render(&pm);
        return pm.toImage().convertToFormat(QImage::Format_ARGB32);
    };
    const QImage hustsi = snimek(2.0);
    const QImage radkovy = snimek(1.0).scaled(hustsi.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The picture's part of the row: a box 20/8 as wide as it is high, short of the text.
    const QRect obrazek(radek.left() * 2, radek.top() * 2, (radek.height() - 2) * 5, radek.height() * 2);
    const int ostre = NapulPokryte(hustsi, obrazek), rozmazane = NapulPokryte(radkovy, obrazek);
    EXPECT_GT(ostre, 0);
    EXPECT_LT(ostre * 4, rozmazane * 3);
    QTest::keyClick(seznam, Qt::Key_Escape);
}

// The swatch stands for black while the colour is by layer, by element kind or kept: black
// confirmed in the colour picker still makes it the line's own colour.
TEST(NastaveniCary, CernaZPaletyJeVlastniBarva) {
    Druhy d;
    for (TAlphaColor vychozi : {kBarvaDleVrstvy, kBarvaDlePrvku, kBarvaNechat}) {
        SCOPED_TRACE(vychozi);
        TNastaveniCaryForm f(nullptr, &d.s);
        tCaraBgra c;
        c.Init_Nevim();
        c.BarvaBgra = vychozi;
        f.Nastav(c, true, true, true);
        f.show();
        ASSERT_FALSE(f.eBarvaVlastni->isChecked());
        bool otevren = false;
        QObject odpovedKola;  // the answer goes with this turn of the loop, whose locals it captures
        QTimer::singleShot(0, &odpovedKola, [&] {
            auto *vyber = qobject_cast<TVyberBarvyForm *>(QApplication::activeModalWidget());
            if (!vyber) return;
            otevren = true;
            QTest::mouseClick(vyber->btnOk, Qt::LeftButton);
        });
        QTest::mouseClick(f.bCary, Qt::LeftButton);
        ASSERT_TRUE(otevren);
        EXPECT_TRUE(f.eBarvaVlastni->isChecked());
        QTest::mouseClick(f.btnOk, Qt::LeftButton);
        EXPECT_EQ(f.result(), 1);
        EXPECT_EQ(c.BarvaBgra, 0xFF000000u);
    }
}

namespace {
// The runs of ink along a line's middle in a row of a picture: each run's length in pixels.
std::vector<int> BehyInkoustu(const QImage &o, int x1, int x2, int y, QRgb pozadi) {
    auto inkoust = [&](int x) {
        for (int dy = -1; dy <= 1; ++dy) {
            const QRgb c = o.pixel(x, y + dy);
            if (std::abs(qRed(c) - qRed(pozadi)) + std::abs(qGreen(c) - qGreen(pozadi)) +
                    std::abs(qBlue(c) - qBlue(pozadi)) > 200)
                return true;
        }
        return false;
    };
    std::vector<int> behy;
    bool predtim = false;
    for (int x = x1; x < x2; ++x) {
        const bool i = inkoust(x);
        if (i && !predtim) behy.push_back(0);
        if (i) ++behy.back();
        predtim = i;
    }
    return behy;
}
} // namespace

// The drop-down of "Tloušťka, barva a typ čáry" opened with the pointer shows each of the
// program's line kinds as the plan draws it: a dotted kind as dots, a dash-dot kind with as
// many dots between its dashes as its definition has, a dashed kind without dots.
TEST(VyberCary, SamplesInTheDropDownShowTheKindsDotsAndDashes) {
    tZaznamDialogu dialogy;
    tDruhyCarSeznam s;
    s.NactiDefiniceZCesty(QStringLiteral(HORTANA_SOURCE_DIR "/resources/Cary/") + DruhyCarDat::SouborPriStartu(),
                          DruhyCarDat::KategoriePriStartu(), false, 1);
    for (const auto &k : DruhyCarDat::KodyPriStartu()) s.PriradCiselnyKod(k.Kod, QString::fromUtf8(k.Jmeno));
    ASSERT_TRUE(dialogy.zaznamy.empty());
    TNastaveniCaryForm f(nullptr, &s);
    tCaraBgra c;
    c.Init();
    f.Nastav(c, true, true, true);
    f.show();
    ASSERT_TRUE(Cekani::Ukazano(&f));
    f.eTypCaryVlastni->click();
    QComboBox *cb = f.frTypCary->eTypCary;
    ASSERT_TRUE(cb->isEnabled());
    QTest::mouseClick(cb, Qt::LeftButton);
    QAbstractItemView *v = cb->view();
    ASSERT_EVENTUALLY(v->isVisible());
    int teckovanych = 0, cerchovanych = 0;
    for (int r = 1; r < cb->count(); ++r) {
        const tDruhyCar_Zaklad *d = s.NajdiPodleCiselnehoKodu(cb->itemData(r).toInt());
        ASSERT_NE(d, nullptr);
        SCOPED_TRACE(d->Komentar().toStdString());
        int tecek = 0, carek = 0;
        for (float l : DruhyCarDat::CarkyStridave(d->Carky())) {
            if (l == 0) ++tecek;
            if (l > 0) ++carek;
        }
        // A row below the list's end is scrolled to, as the wheel brings it.
        v->scrollTo(cb->model()->index(r, 0), QAbstractItemView::PositionAtCenter);
        Cekani::Obehni();
        const QImage o = v->viewport()->grab().toImage();
        const QRect radek = v->visualRect(cb->model()->index(r, 0));
        const QRect ukazka(radek.left(), radek.top(), radek.width() * 382 / 1000, radek.height());
        ASSERT_TRUE(o.rect().contains(ukazka)) << "the row's sample lies outside the drop-down";
        const QRgb pozadi = o.pixel(radek.left() + 1, radek.top() + 1);
        const int konec = ukazka.right() + 1;
        const std::vector<int> behy = BehyInkoustu(o, radek.left() + 1, konec, radek.top() + radek.height() / 2, pozadi);
        ASSERT_GE(behy.size(), 3u) << "the sample shows no pattern";
        // A dot is a run no longer than the pen's width and its round ends; a dash is longer.
        const auto tecka = [](int l) { return l <= 4; };
        if (carek == 0) {
            ++teckovanych;
            for (size_t i = 1; i + 1 < behy.size(); ++i) EXPECT_TRUE(tecka(behy[i])) << "run " << i << ": " << behy[i];
            continue;
        }
        if (tecek > 0) ++cerchovanych;
        // Between two dashes as many dots as one repetition of the kind has.
        int dlouhych = 0, mezi = -1;
        for (int b : behy) {
            if (!tecka(b)) {
                if (mezi >= 0) EXPECT_EQ(mezi, tecek / carek) << "dots between two dashes";
                ++dlouhych;
                mezi = 0;
            } else if (mezi >= 0) {
                ++mezi;
            }
        }
        EXPECT_GE(dlouhych, 2) << "the sample shows no two dashes";
    }
    EXPECT_GE(teckovanych, 1);
    EXPECT_GE(cerchovanych, 3);
    QTest::keyClick(v, Qt::Key_Escape);
}
