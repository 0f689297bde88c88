// The guide-line dialogs write what was typed into the line only on OK; the oblique line's
// dialog offers the grid's axes and the directions of the selected element as ready angles,
// shown as icons whose pixels tell a ray from its grey reference.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>
#include <numbers>

#include "common/TestovaciPrvek.h"
#include "common/ZaznamDialogu.h"
#include "planview/ui/OtaceniPodleVzoru.h"
#include "planview/ui/VodiciCaryForm.h"
#include "project/Projekt.h"

namespace {
constexpr double kPi = std::numbers::pi;

// One line of vertices, open or closed, at the element's position.
class tLomenyPrvek : public tTestovaciPrvek {
public:
    using tTestovaciPrvek::tTestovaciPrvek;
    int16_t DejPocetCar() const override { return 1; }
    int32_t DejPocetBodu(int16_t) const override { return int32_t(Body.size()); }
    tBodCary DejBodCary(int16_t, int32_t i) const override {
        tBodCary b;
        b.v.xx = Body[size_t(i)].xx;
        b.v.yy = Body[size_t(i)].yy;
        return b;
    }
    int32_t DejTypCary(int16_t) const override { return Uzavrena ? tcUzavrena : 0; }
    int32_t Param() const override { return parMaCary | parBodVlozeni; }
    std::vector<tBod> Body;
    bool Uzavrena = false;
};

struct VodiciCaryForm_ : ::testing::Test {
    tZaznamDialogu zpravy;
    tProjekt projekt;

    void Vyber(tObjektHT *e) { projekt.Vyber.Add(e, false); }
    void AktivniBod(tObjektHT *e, int bod) {
        projekt.BodPrvek = e;
        projekt.BodCara = 0;
        projekt.BodBod = bod;
    }
};

// Whether the icon holds a pixel of that exact colour.
bool MaBarvu(const QImage &img, QRgb barva) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) == (barva & 0xFFFFFF) && qAlpha(img.pixel(x, y)) == 255) return true;
    return false;
}
bool MaSedou(const QImage &img) { return MaBarvu(img, qRgb(0x80, 0x80, 0x80)); }
bool MaCernou(const QImage &img) { return MaBarvu(img, qRgb(0, 0, 0)); }
bool JePrazdna(const QImage &img) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) != 0) return false;
    return true;
}
} // namespace

TEST_F(VodiciCaryForm_, OkWritesTheTypedValuesAndABadNumberLeavesTheLine) {
    struct tPripad {
        const char *nazev;
        const char *vzdalenost;
        bool obeStrany;
        std::vector<double> ocekavaneY;  // y of the lines present
    };
    const tPripad pripady[] = {
        {"minus two both sides", "-2", true, {8, 12}},
        {"two both sides", "2", true, {12, 8}},
        {"minus two one side", "-2", false, {8}},
        {"an expression", "1+1", false, {12}},
    };
    for (const tPripad &p : pripady) {
        SCOPED_TRACE(p.nazev);
        tVodiciCaraVodorovnaPrimka cara;
        cara.NastavStred(3, 10);
        cara.fZobrazovat = 5;
        TVodiciCaraVodorovnaPrimkaForm f;
        f.Nastav(&cara, &projekt);
        EXPECT_EQ(f.eStredX->text(), "3");
        EXPECT_EQ(f.eStredY->text(), "10");
        f.eVzdalenost->setText(QString::fromLatin1(p.vzdalenost));
        f.eObeStrany->setChecked(p.obeStrany);
        f.btnOk->click();
        EXPECT_EQ(f.result(), ModalniVysledek::mrOk);
        EXPECT_EQ(cara.fZobrazovat, 0);
        const tRovnicePrimek r = cara.DejRovnicePrimek();
        std::vector<double> y;
        for (int i = 0; i < 4; ++i)
            if (r.Pritomna[size_t(i)]) y.push_back(-r.Primky[size_t(i)].cc);
        EXPECT_EQ(y, p.ocekavaneY);
    }

    // A wrong number anywhere: the message, the focus on it, the line as it was.
    tVodiciCaraSikmaPrimka sikma;
    sikma.NastavStred(1, 2);
    sikma.fUhel = 45;
    sikma.fVzdalenost = 3;
    TVodiciCaraSikmaPrimkaForm f;
    f.Nastav(&sikma, &projekt);
    f.eStredX->setText("7");
    f.eUhel->setText("-30");
    f.eVzdalenost->setText("abc");
    f.btnOk->click();
    EXPECT_NE(f.result(), ModalniVysledek::mrOk);
    ASSERT_FALSE(zpravy.zaznamy.empty());
    EXPECT_EQ(zpravy.zaznamy.back().text, QStringLiteral("Vzdálenost: hodnota „abc“ (desetinné číslo) je chybně zadána."));
    EXPECT_EQ(sikma.fStredX, 1);
    EXPECT_EQ(sikma.fUhel, 45);
    EXPECT_EQ(sikma.fVzdalenost, 3);
    // A typed angle is kept as typed: only the buttons bring it to 0..360.
    f.eVzdalenost->setText("4");
    f.btnOk->click();
    EXPECT_EQ(f.result(), ModalniVysledek::mrOk);
    EXPECT_EQ(sikma.fUhel, -30);
    EXPECT_EQ(sikma.fStredX, 7);
    EXPECT_EQ(sikma.fVzdalenost, 4);

    tVodiciCaraKruznice kruh;
    TVodiciCaraKruzniceForm k;
    k.Nastav(&kruh, &projekt);
    EXPECT_EQ(k.findChild<QCheckBox *>("eObeStrany"), nullptr);
    k.eVzdalenost->setText("0");
    k.btnOk->click();
    EXPECT_EQ(k.result(), ModalniVysledek::mrOk);
    EXPECT_EQ(kruh.fPolomer, 0);
}

TEST_F(VodiciCaryForm_, AnglesFromTheElementAndTheGrid) {
    // The first vertex of an open line: only the side to the next vertex, as direction 0,
    // drawn at index 2 without a reference.
    tLomenyPrvek otevrena(&projekt);
    otevrena.Body = {{0, 0}, {0, 5}, {5, 5}};
    Vyber(&otevrena);
    AktivniBod(&otevrena, 0);
    tVodiciCaraSikmaPrimka cara;
    {
        TVodiciCaraSikmaPrimkaForm f;
        f.Nastav(&cara, &projekt);
        f.PripravIkony();
        EXPECT_TRUE(f.PodlePrvku.PodleBodu);
        EXPECT_TRUE(f.PodlePrvku.UhlyPlatne[0]);
        EXPECT_FALSE(f.PodlePrvku.UhlyPlatne[1]);
        EXPECT_NEAR(f.PodlePrvku.UhlyRad[0], kPi / 2, 1e-12);
        EXPECT_TRUE(f.aPodlePrvku0->isEnabled());
        EXPECT_FALSE(f.aPodlePrvku1->isEnabled());
        EXPECT_EQ(f.lPodlePrvku->text(), "Podle stran prvku:");
        ASSERT_EQ(f.imgOtaceni.Count(), 3);
        EXPECT_TRUE(MaCernou(f.imgOtaceni[2]));
        EXPECT_FALSE(MaSedou(f.imgOtaceni[2]));
        f.OtocitPodlePrvku(0);
        EXPECT_EQ(f.eUhel->text(), "90");
    }

    // A vertex of a closed line: both sides, each shown with the other as its grey
    // reference; direction 0 is the side toward the left.
    tLomenyPrvek uzavrena(&projekt);
    uzavrena.Body = {{0, 0}, {4, 0}, {4, 3}};
    uzavrena.Uzavrena = true;
    AktivniBod(&uzavrena, 0);
    {
        TVodiciCaraSikmaPrimkaForm f;
        f.Nastav(&cara, &projekt);
        f.PripravIkony();
        ASSERT_TRUE(f.PodlePrvku.UhlyPlatne[0] && f.PodlePrvku.UhlyPlatne[1]);
        // Previous vertex (4, 3) lies right of the next one (4, 0)? Equal x: no swap.
        EXPECT_NEAR(f.PodlePrvku.UhlyRad[0], std::atan2(3.0, 4.0), 1e-12);
        EXPECT_NEAR(f.PodlePrvku.UhlyRad[1], 0, 1e-12);
        ASSERT_EQ(f.imgOtaceni.Count(), 4);
        EXPECT_TRUE(MaSedou(f.imgOtaceni[2]));
        EXPECT_TRUE(MaSedou(f.imgOtaceni[3]));
        // The grid icons have no reference.
        EXPECT_FALSE(MaSedou(f.imgOtaceni[0]));
        EXPECT_FALSE(MaSedou(f.imgOtaceni[1]));
        // On a screen of twice the density the button shows the icon painted at its pixels
        // (the angle's label stays sharp), not the small picture stretched.
        const QImage pri2 = f.aPodlePrvku0->icon()
                                .pixmap(f.aPodlePrvku0->iconSize(), 2.0)
                                .toImage()
                                .convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(pri2.size(), f.aPodlePrvku0->iconSize() * 2);
        EXPECT_TRUE(MaSedou(pri2));
        const QImage roztazeny = f.imgOtaceni[2].scaled(pri2.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const auto napul = [](const QImage &o) {
            int n = 0;
            for (int y = 0; y < o.height(); ++y)
                for (int x = 0; x < o.width(); ++x) n += qAlpha(o.pixel(x, y)) > 40 && qAlpha(o.pixel(x, y)) < 215;
            return n;
        };
        EXPECT_LT(napul(pri2) * 4, napul(roztazeny));
    }
    AktivniBod(&uzavrena, 2);
    {
        tOtaceniPodlePrvku o;
        o.ZjistiUhlyPodlePrvku(&projekt);
        // Previous (4, 0) lies right of the next (0, 0): swapped, so direction 0 points left.
        EXPECT_NEAR(o.UhlyRad[0], std::atan2(-3.0, -4.0) + 2 * kPi, 1e-12);
        EXPECT_NEAR(o.UhlyRad[1], 3 * kPi / 2, 1e-12);
    }

    // A placed element without an active vertex: its angle and a quarter turn on; -pi/2
    // written by a button becomes 270.
    projekt.BodPrvek = nullptr;
    projekt.Vyber.Clear();
    tTestovaciPrvek prvek(&projekt);
    prvek.Uhel = -kPi / 2;
    Vyber(&prvek);
    projekt.Rastr.OtoceniStupne = 30;
    {
        TVodiciCaraSikmaPrimkaForm f;
        f.Nastav(&cara, &projekt);
        f.PripravIkony();
        EXPECT_FALSE(f.PodlePrvku.PodleBodu);
        EXPECT_EQ(f.lPodlePrvku->text(), "Podle prvku:");
        f.OtocitPodlePrvku(0);
        EXPECT_EQ(f.eUhel->text(), "270");
        f.OtocitPodlePrvku(1);
        EXPECT_EQ(f.eUhel->text(), "0");
        f.OtocitPodleRastru(0);
        EXPECT_EQ(f.eUhel->text(), "30");
        f.OtocitPodleRastru(1);
        EXPECT_EQ(f.eUhel->text(), "120");
    }

    // Nothing selected: the element buttons stay off; without a project the grid ones too.
    projekt.Vyber.Clear();
    {
        TVodiciCaraSikmaPrimkaForm f;
        f.Nastav(&cara, nullptr);
        f.PripravIkony();
        EXPECT_FALSE(f.aPodleRastru0->isEnabled());
        EXPECT_FALSE(f.aPodlePrvku0->isEnabled());
        EXPECT_FALSE(f.lPodlePrvku->isEnabled());
        EXPECT_EQ(f.imgOtaceni.Count(), 0);
    }
}

TEST(OtaceniPodleVzoru, IconsAndTheReductionOfAngles) {
    struct {
        double vstup, vystup;
    } const uhly[] = {{-90, 270}, {360, 0}, {725, 5}, {-360, 0}, {30, 30}, {-0.5, 359.5}};
    for (const auto &u : uhly) EXPECT_NEAR(OtaceniPodleVzoru::UhelDo360(u.vstup), u.vystup, 1e-9) << u.vstup;

    tSeznamIkonUhlu s(QSize(40, 40));
    QFont pismo = QApplication::font();
    OtaceniPodleVzoru::PridejIkonuUhlu(s, pismo, 0);
    ASSERT_EQ(s.Count(), 1);
    const QImage &i = s[0];
    EXPECT_EQ(i.size(), QSize(40, 40));
    // White is transparent, the bottom-left pixel always so; the ray runs across the middle
    // above the label, black.
    EXPECT_EQ(qAlpha(i.pixel(0, 39)), 0);
    const int th = QFontMetrics(pismo).height();
    const int cy = (40 - th) / 2;
    EXPECT_EQ(i.pixel(2, cy) & 0xFFFFFF, 0u);
    EXPECT_EQ(i.pixel(37, cy) & 0xFFFFFF, 0u);
    EXPECT_TRUE(MaBarvu(i, qRgb(0, 0, 255)) || [&] {
        // The label is drawn in blue; smoothing may leave no pure blue pixel, but some must be bluish.
        for (int y = 40 - th; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                if (qAlpha(i.pixel(x, y)) && qBlue(i.pixel(x, y)) > qRed(i.pixel(x, y)) + 64) return true;
        return false;
    }());

    // A ray with a reference: pixels of the ray only on its side of the centre.
    OtaceniPodleVzoru::PridejIkonuUhlu(s, pismo, 0, true, kPi / 2);
    const QImage &r = s[1];
    EXPECT_EQ(r.pixel(37, cy) & 0xFFFFFF, 0u);
    EXPECT_EQ(qAlpha(r.pixel(2, cy)), 0);
    EXPECT_TRUE(MaSedou(r));

    OtaceniPodleVzoru::DoplnIkony(s, 4);
    ASSERT_EQ(s.Count(), 4);
    EXPECT_TRUE(JePrazdna(s[3]));
}
