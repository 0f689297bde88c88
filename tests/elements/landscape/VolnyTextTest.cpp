// Free text: its record at every gate against hand-written bytes, its drawing (alignment
// offsets, tight frame, background, box outline, leader with its mark), handle drags, the
// layout defaults and the plant list text.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <cmath>
#include <limits>

#include "KresbaNaObraz.h"
#include "PomocneAnotaci.h"
#include "core/Chyby.h"
#include "elements/landscape/PrvekRostlina.h"
#include "elements/landscape/VolnyText.h"
#include "project/CaraBgra.h"
#include "project/KodyPrvku.h"
#include "project/Projekt.h"

namespace {

// The record of a text of version v with the test values; priznaky sets the old flag bytes
// (leader arrow, background) to 1, else 0.
QByteArray ZaznamTextu(int v, bool priznaky = true) {
    tVolnyText zaklad(nullptr);
    zaklad.SetIdPrvku(7);
    zaklad.Vrstva = 2;
    zaklad.X = 1.5;
    zaklad.Y = -2;
    zaklad.Uhel = 0.3;
    tBajty b;
    b.raw(CastZakladu(zaklad, v)).f64(12.5).f64(3.25);
    if (v < kVerzeUnicode)
        b.ansi(QStringLiteral("Žlutý\r\nkůň")).ansi(QStringLiteral("DejaVu Sans"));
    else
        b.str(QStringLiteral("Žlutý\r\nkůň")).str(QStringLiteral("DejaVu Sans"));
    b.f64(0.8);
    if (v >= 6076)
        b.u8(1).u8(0);
    else
        b.u8(2).u8(7);  // mode 2: wrap; the second byte is not used
    b.u8(1).u8(0).u8(1).u8(0).u8(1);
    if (v < 261) b.u8(9);
    b.u8(2);
    if (v >= 6075) b.u8(1);
    b.u8(1);
    if (v >= 5071) b.u8(1).i16(20);
    b.u8(1);
    b.u8(v >= 5234 ? 10 : (priznaky ? 1 : 0));
    b.f64(-1).f64(2).f64(-3).f64(4);
    if (v >= 260) b.i32(130);
    if (v >= 3612) b.f64(0.7);
    if (v >= 6014)
        b.u32(0x80112233u);
    else if (v >= 5235)
        b.u8(priznaky ? 1 : 0);
    return b.b;
}

}  // namespace

TEST(FreeText, RecordAtEveryGate) {
    for (const int v : {259, 260, 261, 3611, 3612, 4899, 4900, 5070, 5071, 5233, 5234, 5235, 6013, 6014, 6074, 6075,
                        6076, kAktualniVerze}) {
        SCOPED_TRACE(v);
        tVolnyText t(nullptr);
        ASSERT_NO_THROW(Precti(t, ZaznamTextu(v), v));
        // The base record of older versions is laid out otherwise: only its length is right.
        if (v >= 6090) EXPECT_EQ(t.IdPrvku(), 7);
        if (v >= 6090) EXPECT_EQ(t.X, 1.5);
        EXPECT_EQ(t.MaxSirka, 12.5);
        EXPECT_EQ(t.MaxVyska, 3.25);
        EXPECT_EQ(t.Text, QStringLiteral("Žlutý\r\nkůň"));
        EXPECT_EQ(t.Pismo, QStringLiteral("DejaVu Sans"));
        EXPECT_EQ(t.Velikost, 0.8);
        EXPECT_TRUE(t.Zalomit);
        EXPECT_FALSE(t.Oriznout);
        EXPECT_TRUE(t.Tucne);
        EXPECT_FALSE(t.Kurziva);
        EXPECT_TRUE(t.Podtrzene);
        EXPECT_FALSE(t.Skrtnute);
        EXPECT_TRUE(t.VsechnaVelka);
        EXPECT_EQ(t.ZarovnaniX, 2);
        EXPECT_EQ(t.ZarovnaniY, v >= 6075 ? 1 : 0);
        EXPECT_TRUE(t.Ramecek);
        EXPECT_EQ(t.RamecekTesneKolemTextu, v >= 5071);
        EXPECT_EQ(t.OdsazeniRameckuProcent, v >= 5071 ? 20 : 0);
        EXPECT_TRUE(t.Vynaseci);
        EXPECT_EQ(t.ZnackaNaKonciCary, v >= 5234 ? 10 : skSipkaStredniOtevrena);
        EXPECT_EQ(t.SipkaX1, -1);
        EXPECT_EQ(t.SipkaY2, 4);
        EXPECT_EQ(t.Radkovani, v >= 260 ? 130 : 110);
        EXPECT_EQ(t.VelikostZnacky, v >= 3612 ? 0.7 : 0.5);
        EXPECT_EQ(t.PozadiBarvaBgra, v >= 6014 ? 0x80112233u : v >= 5235 ? 0xFFFFFFFFu : 0u);
        // Put, Get, Put: the current form is stable.
        const QByteArray b = Zapis(t);
        tVolnyText u(nullptr);
        Precti(u, b);
        EXPECT_EQ(Zapis(u), b);
        if (v == kAktualniVerze) EXPECT_EQ(b, ZaznamTextu(v));
    }
    // The old flags at zero: no leader mark, no background.
    for (const int v : {5233, 6013}) {
        tVolnyText t(nullptr);
        Precti(t, ZaznamTextu(v, false), v);
        EXPECT_EQ(t.ZnackaNaKonciCary, v >= 5234 ? 10 : skNic) << v;
        EXPECT_EQ(t.PozadiBarvaBgra, 0u) << v;
    }
    // Old mode byte 1 clips, anything else neither wraps nor clips.
    for (const auto &[rezim, zalomit, oriznout] : {std::tuple{1, false, true}, {2, true, false}, {0, false, false}}) {
        QByteArray b = ZaznamTextu(6075);
        tVolnyText zaklad(nullptr);
        const int o = int(CastZakladu(zaklad, 6075).size()) + 16 + 4 + 2 * 10 + 4 + 2 * 11 + 8;
        b[o] = char(rezim);
        tVolnyText t(nullptr);
        Precti(t, b, 6075);
        EXPECT_EQ(t.Zalomit, zalomit) << rezim;
        EXPECT_EQ(t.Oriznout, oriznout) << rezim;
    }
}

TEST(FreeText, TruncatedRecordsRaiseAndCountsAreChecked) {
    const QByteArray b = ZaznamTextu(kAktualniVerze);
    for (int delka = 0; delka < b.size(); delka += 7) {
        tVolnyText t(nullptr);
        EXPECT_THROW(Precti(t, b.left(delka)), ExHortana) << delka;
    }
    // A text count far beyond the bytes left is refused before anything is allocated.
    tVolnyText zaklad(nullptr);
    QByteArray zla = ZaznamTextu(kAktualniVerze);
    const int o = int(CastZakladu(zaklad, kAktualniVerze).size()) + 16;
    const int32_t obrovsky = 0x3FFFFFFF;
    zla.replace(o, 4, QByteArray(reinterpret_cast<const char *>(&obrovsky), 4));
    tVolnyText t(nullptr);
    EXPECT_THROW(Precti(t, zla), ExHortana);
}

TEST(FreeText, DefaultsKindAndInformation) {
    tVolnyText t(nullptr);
    EXPECT_EQ(t.MaxSirka, 20);
    EXPECT_EQ(t.MaxVyska, 5);
    EXPECT_EQ(t.Text, QStringLiteral("Text"));
    EXPECT_EQ(t.Radkovani, 110);
    EXPECT_EQ(t.OdsazeniRameckuProcent, 15);
    EXPECT_EQ(t.DejPocetCar(), 2);
    EXPECT_EQ(t.DejPocetBodu(0), 4);
    EXPECT_EQ(t.DejPocetBodu(1), 2);
    EXPECT_EQ(t.DejPocetBodu(2), -1);
    EXPECT_EQ(t.DejTypCary(0), 16393);
    EXPECT_EQ(t.DejTypCary(1), 16385);
    t.Text = QStringLiteral("a\r\nb\nc");
    tWhoAmi w;
    EXPECT_EQ(t.WhoAmI(&w, nullptr), kpVolnyText);
    EXPECT_EQ(w.Kat, 11);
    EXPECT_EQ(w.KKat, -1);
    EXPECT_EQ(w.Info1, QStringLiteral("Text: a  b c"));
    // The leader of a left or right aligned text may not be drawn orthogonally.
    t.ZarovnaniX = 1;
    EXPECT_TRUE(t.PovolenoOrto(1, 0));
    t.ZarovnaniX = 2;
    EXPECT_FALSE(t.PovolenoOrto(1, 0));
}

// The default font: a family this system has is kept, any other becomes Arial. Asked with the
// same string again and again (as reading a project does), and with that string changed in
// place between the asks, each answer is that of the text asked with at the time.
TEST(FreeText, DefaultFontFollowsTheTextAskedWith) {
    const QStringList rodiny = QFontDatabase::families();
    ASSERT_FALSE(rodiny.isEmpty());
    const QString je = rodiny.front();
    const QString neni = QStringLiteral("Neexistující písmo 7f3c");
    ASSERT_FALSE(rodiny.contains(neni, Qt::CaseInsensitive));
    EXPECT_EQ(VolnyText::VychoziPismo(QString()), QStringLiteral("Arial"));
    QString nastavene = neni;
    for (int kolo = 0; kolo < 2; ++kolo) {
        SCOPED_TRACE(kolo);
        EXPECT_EQ(VolnyText::VychoziPismo(nastavene), QStringLiteral("Arial"));
        EXPECT_EQ(VolnyText::VychoziPismo(nastavene), QStringLiteral("Arial"));
        // The same variable rewritten in place, to the same length: a family it has.
        nastavene.resize(0);
        nastavene.append(je);
        EXPECT_EQ(VolnyText::VychoziPismo(nastavene), je);
        EXPECT_EQ(VolnyText::VychoziPismo(nastavene), je);
        // An equal text held elsewhere gives the same answer.
        EXPECT_EQ(VolnyText::VychoziPismo(QString(je.data(), je.size())), je);
        nastavene.resize(0);
        nastavene.append(neni);
    }
    // A text of its own, asked with and then rewritten in place, its length unchanged.
    QString jedno(je.data(), je.size());
    EXPECT_EQ(VolnyText::VychoziPismo(jedno), je);
    for (qsizetype i = 0; i < jedno.size(); ++i) jedno[i] = QLatin1Char('q');
    EXPECT_EQ(VolnyText::VychoziPismo(jedno), rodiny.contains(jedno, Qt::CaseInsensitive) ? jedno : QStringLiteral("Arial"));
}

TEST(FreeText, LayoutDefaultsOnlyInALayout) {
    tRozvrzeniNaZkousku rt;
    tVolnyText vRozvrzeni(nullptr), vPlanu(nullptr);
    rt.Vloz(vRozvrzeni);
    vRozvrzeni.Changed(chNovy, 0, 0);
    vPlanu.Changed(chNovy, 0, 0);
    EXPECT_EQ(vRozvrzeni.Velikost, 10);
    EXPECT_EQ(vRozvrzeni.MaxSirka, 200);
    EXPECT_EQ(vRozvrzeni.MaxVyska, 50);
    EXPECT_EQ(vRozvrzeni.SipkaX1, -2);
    EXPECT_EQ(vRozvrzeni.SipkaY2, 20);
    EXPECT_EQ(vRozvrzeni.VelikostZnacky, 5);
    EXPECT_EQ(vPlanu.Velikost, 1);
    EXPECT_EQ(vPlanu.MaxSirka, 20);
}

TEST(FreeText, TextOffsetPerAlignment) {
    // Box 20 x 5, size 1, margin 15 % (p = 0.15); the text measures 6 x 2.2 with its left
    // edge at 0.1 and its top at -0.05 of the layout.
    struct {
        uint8_t zx, zy;
        double ox, oy;
    } pripady[] = {
        {0, 0, 0.15, 0.15}, {1, 0, 6.9, 0.15}, {2, 0, 13.75, 0.15}, {3, 0, 0.15, 0.15},
        {0, 1, 0.15, 2.6},  {0, 2, 0.15, 1.35}, {2, 2, 13.75, 1.35},
    };
    for (const auto &p : pripady) {
        tKontext k(10);
        tMetrikyZaznamu metriky(Box(6, 2.2, 0.1, -0.05));
        tVolnyText t(nullptr);
        t.ZarovnaniX = p.zx;
        t.ZarovnaniY = p.zy;
        t.Zobraz(&k.kde, 0, 0, 0);
        const auto texty = k.canvas->Druhu(QStringLiteral("Text"));
        ASSERT_EQ(texty.size(), 1u);
        const tBod o = k.Plan(texty[0].Body[0]);
        EXPECT_NEAR(o.xx, p.ox, 1e-9) << int(p.zx) << int(p.zy);
        EXPECT_NEAR(o.yy, -p.oy, 1e-9) << int(p.zx) << int(p.zy);
        EXPECT_EQ(texty[0].ZarovnaniX, p.zx);
        // The available box is the box less the margins; the layout turns with the element.
        EXPECT_NEAR(texty[0].SirkaPole, (20 - 0.3) * 10, 1e-9);
    }
    // Turned by 90 degrees and drawn at (5, 1): the offset turns with the element.
    tKontext k(10);
    tMetrikyZaznamu metriky(Box(6, 2.2, 0.1, -0.05));
    tVolnyText t(nullptr);
    t.Uhel = M_PI / 2;
    t.ZarovnaniX = 2;
    t.Zobraz(&k.kde, 5, 1, 0);
    const tBod o = k.Plan(k.canvas->Druhu(QStringLiteral("Text"))[0].Body[0]);
    EXPECT_NEAR(o.xx, 5 + 0.15, 1e-9);
    EXPECT_NEAR(o.yy, 1 + 13.75, 1e-9);
    EXPECT_NEAR(k.canvas->Druhu(QStringLiteral("Text"))[0].Uhel, M_PI / 2, 1e-12);
}

TEST(FreeText, TightFrameBackgroundAndBoxOutline) {
    // Text 6 x 2.2 at left/top alignment: the tight frame runs from (0.15 + 0.1 - 0.15,
    // -0.15 - 0.05 + 0.15) for 6.3 by 2.5.
    const double l = 0.1, t0 = -0.05, w = 6.3, h = 2.5;
    struct {
        bool ramecek, tesne, vybrany;
        TAlphaColor pozadi;
        const char *ocekavano;  // the outlines drawn besides the text, in order
    } pripady[] = {
        {false, true, false, 0, ""},
        {true, true, false, 0, "tight"},
        {true, false, false, 0, "box"},
        {false, true, false, 0xFFFFFFFFu, "tight-filled-nopen"},
        {false, false, false, 0xFF00FF00u, "box-filled-nopen"},
        {true, true, true, 0, "tight box0.5"},
        {false, false, true, 0, "box"},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.ocekavano);
        tKontext k(10);
        k.kde.Pozadi = 0x202020;
        tMetrikyZaznamu metriky(Box(6, 2.2, 0.1, -0.05));
        tVolnyText t(nullptr);
        t.Ramecek = p.ramecek;
        t.RamecekTesneKolemTextu = p.tesne;
        t.PozadiBarvaBgra = p.pozadi;
        t.Sel = p.vybrany;
        t.Zobraz(&k.kde, 0, 0, 0);
        ASSERT_TRUE(t.HraniceTextuPripravena);
        EXPECT_EQ(t.DejPocetCar(), 3);
        EXPECT_NEAR(t.HraniceTextu[0].xx, l, 1e-9);
        EXPECT_NEAR(t.HraniceTextu[0].yy, t0, 1e-9);
        EXPECT_NEAR(t.HraniceTextu[2].xx, l + w, 1e-9);
        EXPECT_NEAR(t.HraniceTextu[2].yy, t0 - h, 1e-9);
        QStringList kresleno;
        for (const auto &z : k.canvas->Zaznamy()) {
            if (z.Druh == QLatin1String("Polygon")) {
                const bool tesny = std::abs(k.Plan(z.Body[1]).xx - (l + w)) < 1e-9;
                QString s = tesny ? QStringLiteral("tight") : QStringLiteral("box");
                if (z.StylStetce == bsSolid) {
                    s += QStringLiteral("-filled");
                    // White and the context's background swap.
                    EXPECT_EQ(uint32_t(z.Stetec) & 0xFFFFFF,
                              p.pozadi == 0xFFFFFFFFu ? 0x202020u
                                                      : uint32_t(Prom::ZamenBarvuBgraSPozadim(p.pozadi, 0x202020)));
                }
                if (z.StylPera == psClear) s += QStringLiteral("-nopen");
                kresleno << s;
            } else if (z.Druh == QLatin1String("PolyLine")) {
                kresleno << (z.Kryti < 1 ? QStringLiteral("box%1").arg(z.Kryti) : QStringLiteral("box"));
            }
        }
        // The handles of a selected text follow; only the start is compared.
        EXPECT_EQ(kresleno.join(QLatin1Char(' ')).left(int(strlen(p.ocekavano))), QString::fromLatin1(p.ocekavano));
        EXPECT_EQ(k.canvas->Opacity(), 1.0f);
        EXPECT_EQ(k.canvas->XXPen.Style(), psSolid);
    }
}

TEST(FreeText, LeaderWithItsMarkAndWithoutText) {
    tKontext k(10);
    tVolnyText t(nullptr);
    t.Vynaseci = true;
    t.ZnackaNaKonciCary = skSipkaUzkaPlna;
    t.VelikostZnacky = 0.5;
    t.SipkaX1 = 0;
    t.SipkaY1 = 0;
    t.SipkaX2 = -4;
    t.SipkaY2 = 0;
    t.Velikost = 0;  // no layout: the leader is still drawn, nothing else
    t.Zobraz(&k.kde, 10, 0, 0);
    const auto cary = k.canvas->Druhu(QStringLiteral("Line"));
    ASSERT_EQ(cary.size(), 1u);
    EXPECT_NEAR(k.Plan(cary[0].Body[0]).xx, 10, 1e-9);
    EXPECT_NEAR(k.Plan(cary[0].Body[1]).xx, 6.5, 1e-9);  // the line ends at the arrow's base
    const auto sipka = k.canvas->Druhu(QStringLiteral("Polygon"));
    ASSERT_EQ(sipka.size(), 1u);
    EXPECT_NEAR(k.Plan(sipka[0].Body[0]).xx, 6, 1e-9);
    EXPECT_TRUE(k.canvas->Druhu(QStringLiteral("Text")).empty());
    EXPECT_FALSE(t.HraniceTextuPripravena);
}

TEST(FreeText, BadSizesDrawNothingAndHitsStayFinite) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const double v : {nan, HUGE_VAL}) {
        tKontext k(10);
        tVolnyText t(nullptr);
        t.MaxSirka = v;
        t.Zobraz(&k.kde, 0, 0, 0);
        EXPECT_TRUE(k.canvas->Zaznamy().empty());
        EXPECT_EQ(t.HowFar(1, 1), 1e20);
    }
    tVolnyText t(nullptr);
    EXPECT_NEAR(t.HowFar(10, 1), 1.0, 1e-12);  // one metre above the top edge
    EXPECT_NEAR(t.HowFar(10, -2), 4.0, 1e-12);  // inside: two metres to the top edge
}

TEST(FreeText, CornerDragsNeverLeaveNegativeSizes) {
    struct {
        int roh;
        double nx, ny;
        double x, y, sirka, vyska;
    } pripady[] = {
        {2, -3, 2, 0, 0, 0, 0},       // bottom-right past the top-left corner
        {0, 25, -9, 25, -9, 0, 0},    // top-left past the bottom-right corner
        {1, 4, 1, 0, 1, 4, 6},        // top-right up and in
        {3, 2, -6, 2, 0, 18, 6},      // bottom-left
    };
    for (const auto &p : pripady) {
        tVolnyText t(nullptr);
        t.ZmenBodCary(0, p.roh, 0, {p.nx, p.ny, 0});
        EXPECT_NEAR(t.X, p.x, 1e-12) << p.roh;
        EXPECT_NEAR(t.Y, p.y, 1e-12) << p.roh;
        EXPECT_NEAR(t.MaxSirka, p.sirka, 1e-12) << p.roh;
        EXPECT_NEAR(t.MaxVyska, p.vyska, 1e-12) << p.roh;
    }
    // With a leader its end stays where it pointed in the plan, also on a turned text.
    tVolnyText t(nullptr);
    t.Vynaseci = true;
    t.Uhel = 0.7;
    t.X = 3;
    t.Y = 4;
    const tBod pred = t.DejAbsSouradnice(t.SipkaX2, t.SipkaY2);
    t.ZmenBodCary(0, 0, 0, {1.5, 0.5, 0});
    const tBod po = t.DejAbsSouradnice(t.SipkaX2, t.SipkaY2);
    EXPECT_NEAR(po.xx, pred.xx, 1e-9);
    EXPECT_NEAR(po.yy, pred.yy, 1e-9);
    EXPECT_NE(t.X, 3);
}

TEST(FreeText, ShiftAndCtrlLeaderDrags) {
    // Anchor K = (0.25 + 0.15, -0.5 - 0.15) for a left-aligned text of size 1.
    const tBod K{0.4, -0.65};
    tVolnyText t(nullptr);
    t.SipkaX1 = 0.4;
    t.SipkaY1 = 1.35;  // 2 above K
    t.SipkaX2 = -5;
    t.SipkaY2 = 5;
    // Shift on the end: the start goes onto the ray from K through the new end, 2 from K.
    t.ZmenBodCary(1, 1, ssShift, {K.xx + 3, K.yy + 4, 0});
    EXPECT_NEAR(t.SipkaX2, K.xx + 3, 1e-12);
    EXPECT_NEAR(t.SipkaX1, K.xx + 1.2, 1e-12);
    EXPECT_NEAR(t.SipkaY1, K.yy + 1.6, 1e-12);
    // Shift with the dragged point on K leaves the other end alone.
    t.ZmenBodCary(1, 0, ssShift, {K.xx, K.yy, 0});
    EXPECT_NEAR(t.SipkaX2, K.xx + 3, 1e-12);
    EXPECT_NEAR(t.SipkaY2, K.yy + 4, 1e-12);
    // Ctrl: the other end takes the dragged point's height.
    t.ZmenBodCary(1, 0, ssCtrl, {1, 7, 0});
    EXPECT_EQ(t.SipkaY2, 7);
    EXPECT_NEAR(t.SipkaX2, K.xx + 3, 1e-12);
    t.ZmenBodCary(1, 1, ssCtrl, {9, -2, 0});
    EXPECT_EQ(t.SipkaY1, -2);
    EXPECT_EQ(t.SipkaX1, 1);
    // A right-aligned text anchors at its right edge.
    tVolnyText r(nullptr);
    r.ZarovnaniX = 2;
    r.SipkaX1 = 19.6;
    r.SipkaY1 = -0.65;
    r.SipkaX2 = 21.6;
    r.SipkaY2 = -0.65;
    r.ZmenBodCary(1, 0, ssShift, {19.6, 0.35, 0});
    EXPECT_NEAR(r.SipkaX2, 19.6, 1e-12);
    EXPECT_NEAR(r.SipkaY2, 1.35, 1e-12);
}

TEST(FreeText, PlantListOfASelection) {
    tProstredi prostredi;
    VolnyText::ZrusMinulyText();
    tProjekt projekt;
    std::vector<std::unique_ptr<tRostlina>> stromy;
    const auto strom = [&](int16_t rost, double x, double y) {
        stromy.push_back(std::make_unique<tRostlina>(nullptr));
        stromy.back()->r.Rost = rost;
        stromy.back()->X = x;
        stromy.back()->Y = y;
        return stromy.back().get();
    };
    tVolnyText jinyText(nullptr);
    {
        // Three lindens and a spruce, the first plant after an element without one.
        tVyber v(&projekt);
        v.Add(&jinyText, false);
        v.Add(strom(0, 5, 6), false);
        v.Add(strom(1, 9, 9), false);
        v.Add(strom(0, 1, 1), false);
        v.Add(strom(0, 2, 2), false);
        tVolnyText t(nullptr);
        t.PripravTextProRostliny(&v);
        EXPECT_EQ(t.Text, QStringLiteral("Picea abies\r\nTilia cordata / 3\r\n"));
        EXPECT_EQ(t.X, 6);
        EXPECT_EQ(t.Y, 5);
    }
    {
        // One plant: just its name. A template gives its box, font and leader, not its
        // background or angle; with the leader on, the leader ends on the plant.
        tVolnyText sablona(nullptr);
        sablona.Velikost = 3;
        sablona.Pismo = QStringLiteral("DejaVu Serif");
        sablona.Vynaseci = true;
        sablona.SipkaX2 = -4;
        sablona.SipkaY2 = 1;
        sablona.PozadiBarvaBgra = 0xFF00FF00u;
        sablona.Uhel = 1;
        sablona.UlozMinulyText();
        tVyber v(&projekt);
        v.Add(strom(1, 10, 20), false);
        tVolnyText t(nullptr);
        t.PripravTextProRostliny(&v);
        EXPECT_EQ(t.Text, QStringLiteral("Picea abies\r\n"));
        EXPECT_EQ(t.Velikost, 3);
        EXPECT_EQ(t.Pismo, QStringLiteral("DejaVu Serif"));
        EXPECT_TRUE(t.Vynaseci);
        EXPECT_EQ(t.PozadiBarvaBgra, 0u);
        EXPECT_EQ(t.Uhel, 0);
        EXPECT_EQ(t.X, 14);
        EXPECT_EQ(t.Y, 19);
        VolnyText::ZrusMinulyText();
    }
    {
        // No plants, or no project: the text is emptied and stays where it was.
        tVyber v(&projekt);
        v.Add(&jinyText, false);
        tVolnyText t(nullptr);
        t.X = 3;
        t.PripravTextProRostliny(&v);
        EXPECT_TRUE(t.Text.isEmpty());
        EXPECT_EQ(t.X, 3);
        tVyber bezProjektu(static_cast<tProjekt *>(nullptr));
        bezProjektu.Add(strom(0, 1, 1), false);
        t.Text = QStringLiteral("x");
        t.PripravTextProRostliny(&bezProjektu);
        EXPECT_TRUE(t.Text.isEmpty());
        EXPECT_EQ(t.X, 3);
        t.PripravTextProRostliny(nullptr);
        EXPECT_EQ(t.X, 3);
    }
}

TEST(FreeText, PainterPixelsOfTheBackgroundTheTextAndTheArrow) {
    // 10 px per metre, origin in the centre of 400 x 300.
    QImage img(400, 300, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    tPlatno kde;
    kde.PripravProPainter(&img, QRect(0, 0, 400, 300), true, true);
    kde.fKX = 10;
    kde.fKY = -10;
    kde.LimX1 = -20;
    kde.LimX2 = 20;
    kde.LimY1 = -15;
    kde.LimY2 = 15;
    tVolnyText t(nullptr);
    t.Text = QStringLiteral("WWWW");
    t.Pismo = QStringLiteral("DejaVu Sans");
    t.Velikost = 2;
    t.MaxSirka = 15;
    t.MaxVyska = 5;
    t.RamecekTesneKolemTextu = false;
    t.PozadiBarvaBgra = 0xFF00C0FFu;  // opaque sky blue: alpha FF, red 00, green C0, blue FF
    t.Vynaseci = true;
    t.ZnackaNaKonciCary = skSipkaStredniPlna;
    t.VelikostZnacky = 2;
    t.SipkaX1 = 0;
    t.SipkaY1 = -2.5;
    t.SipkaX2 = -8;
    t.SipkaY2 = -2.5;
    tUniCanvas &c = *kde.UniCanvas;
    c.BeginDraw();
    t.Zobraz(&kde, 0, 0, 0);
    c.EndDraw();
    const auto px = [&](double x, double y) { return QColor(img.pixel(int(200 + x * 10), int(150 - y * 10))); };
    // The background fills the box where there is no text.
    EXPECT_EQ(px(14, -4.5).rgb(), QColor(0x00, 0xC0, 0xFF).rgb());
    // The text is drawn in the (dark) pen colour within the box's first line.
    const auto tmava = [](const QColor &k) { return k.red() < 90 && k.green() < 90 && k.blue() < 90; };
    bool text = false;
    for (int x = 0; x < 80 && !text; ++x)
        for (int y = 0; y < 25 && !text; ++y) text = tmava(QColor(img.pixel(200 + x, 150 + y)));
    EXPECT_TRUE(text);
    // The filled arrow: inside its triangle the pen colour, beside it white.
    EXPECT_TRUE(tmava(px(-6.7, -2.5)));
    EXPECT_EQ(px(-6.7, -4).rgb(), QColor(Qt::white).rgb());
    // Outside the box, above it: nothing drawn.
    EXPECT_EQ(px(5, 3).rgb(), QColor(Qt::white).rgb());
}

TEST(FreeText, PlanBoxHoldsEveryPixelDrawn) {
    // Texts that stay in their box and texts that run out of it on every side, turned, far
    // from the origin, with frames, backgrounds and leaders; 25 px per metre about the text.
    struct tPripad {
        const char *nazev;
        QString text;
        double sirka, vyska, velikost, uhel, x, y;
        uint8_t zarovnaniX, zarovnaniY;
        bool zalomit, velka, ramecek, tesny, vynaseci;
        int32_t radkovani;
        bool tucnaKurziva = false;
    };
    const QString dlouhy = QStringLiteral("Záhon trvalek u jižní zdi, zalévat kapkově");
    const QString radky = QStringLiteral("Acer\r\nBetula\r\nCornus\r\nDeutzia\r\nEuonymus\r\nFagus");
    const tPripad pripady[] = {
        {"plain", QStringLiteral("Text"), 20, 5, 1, 0, 0, 0, 0, 0, true, false, false, true, false, 110},
        {"turned with a box frame", QStringLiteral("Text"), 8, 3, 1, 0.6, 0, 0, 0, 0, true, false, true, false, false, 110},
        {"unwrapped long line runs out on the right", dlouhy, 4, 2, 0.6, 0, 0, 0, 0, 0, false, false, true, true, false, 110},
        {"unwrapped long line runs out on the left", dlouhy, 4, 2, 0.6, -0.4, 0, 0, 2, 0, false, false, false, true, false, 110},
        {"centred both ways", dlouhy, 3, 1, 0.5, 2.5, 0, 0, 1, 2, false, false, true, true, false, 110},
        {"wrapped in a narrow box runs out below", dlouhy, 1, 1, 0.4, 0.2, 0, 0, 0, 0, true, false, true, true, false, 110},
        {"lines aligned to the bottom run out above", radky, 6, 1, 0.8, 0, 0, 0, 0, 1, false, false, true, true, false, 150},
        {"upper case of a sharp s grows", QStringLiteral("Straße ßßßß"), 2, 1, 0.8, 0, 0, 0, 0, 0, false, true, false, true, false, 110},
        {"leader with its mark", QStringLiteral("Text"), 6, 2, 1, 0.3, 0, 0, 0, 0, true, false, true, true, true, 110},
        {"far from the origin", radky, 5, 2, 0.5, 1.2, -3.5e5, 1.75e5, 2, 2, false, false, true, false, true, 110},
        {"empty box", QStringLiteral("Text"), 0, 0, 1, 0, 0, 0, 0, 0, true, false, true, true, false, 110},
        // The widest letters, bold and slanted, and long arrows that are wider still, each
        // running out of a narrow box by their whole length.
        {"wide bold italic letters", QStringLiteral("WMWMWMWM@@ŒÆ—WMW"), 0.5, 1, 0.8, 0, 0, 0, 0, 0, false, false, false, true, false, 110, true},
        {"long arrows", QStringLiteral("⟿⟿⟿⟿⟿⟿⟿⟿⟿⟿⟿⟿"), 0.5, 1, 0.6, 0, 0, 0, 0, 0, false, false, false, true, false, 110},
        {"East Asian and Arabic, boxes where no font has them", QStringLiteral("東京庭園の池 ﷽ ⸻"), 0.5, 1, 1, 0.2, 0, 0, 2, 0, false, false, false, true, false, 110},
    };
    for (const tPripad &p : pripady) {
        SCOPED_TRACE(p.nazev);
        tVolnyText t(nullptr);
        t.Pismo = QStringLiteral("DejaVu Sans");
        t.Text = p.text;
        t.MaxSirka = p.sirka;
        t.MaxVyska = p.vyska;
        t.Velikost = p.velikost;
        t.Uhel = p.uhel;
        t.ZarovnaniX = p.zarovnaniX;
        t.ZarovnaniY = p.zarovnaniY;
        t.Zalomit = p.zalomit;
        t.VsechnaVelka = p.velka;
        t.Ramecek = p.ramecek;
        t.RamecekTesneKolemTextu = p.tesny;
        t.PozadiBarvaBgra = p.tesny ? 0xFFC0FFC0u : 0;
        t.Radkovani = p.radkovani;
        t.Tucne = t.Kurziva = p.tucnaKurziva;
        t.Vynaseci = p.vynaseci;
        t.ZnackaNaKonciCary = skSipkaStredniPlna;
        t.VelikostZnacky = 1.5;
        t.SipkaX2 = -4;
        t.SipkaY2 = 3;
        t.Move(p.x, p.y);
        const tKresbaNaObraz k = NakresliNaObraz(t, 25, 800, p.x, p.y);
        ASSERT_FALSE(k.Nakresleno.isEmpty());
        ASSERT_TRUE(QRect(1, 1, 798, 798).contains(k.Nakresleno));
        EXPECT_TRUE(BoxDrziKresbu(k, 2)) << k.Nakresleno.x() << " " << k.Nakresleno.y() << " "
                                         << k.Nakresleno.width() << " " << k.Nakresleno.height();
        EXPECT_LT(std::max(k.Box.width(), k.Box.height()), 25 * 300.0);
    }
}

TEST(FreeText, PlanBoxDroppedByEditsAndRefusedForBadSizes) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (int i = 0; i < 4; ++i) {
        tVolnyText t(nullptr);
        if (i == 0) t.MaxSirka = nan;
        if (i == 1) t.Velikost = HUGE_VAL;
        if (i == 2) t.SipkaX2 = nan;
        if (i == 3) t.Uhel = nan;
        t.PripravBBox2D();
        EXPECT_EQ(t.BBox2DState, bbsUnableToCompute) << i;
    }
    // Every edit that changes what is drawn drops the box; the next one holds the change.
    tVolnyText t(nullptr);
    const auto pripraveny = [&] {
        t.PripravBBox2D();
        return t.BBox2DState == bbsReady;
    };
    ASSERT_TRUE(pripraveny());
    t.ZmenBodCary(0, 2, 0, {60, -5, 0});
    EXPECT_EQ(t.BBox2DState, bbsNull);
    ASSERT_TRUE(pripraveny());
    EXPECT_GE(t.BBox2D.x2, 60);
    t.Vynaseci = true;
    ASSERT_TRUE(pripraveny());
    t.ZmenBodCary(1, 1, 0, {-90, 0, 0});
    EXPECT_EQ(t.BBox2DState, bbsNull);
    ASSERT_TRUE(pripraveny());
    EXPECT_LE(t.BBox2D.x1, -90);
    tVolnyTextData d;
    d.X = 500;
    d.Y = 0;
    d.MaxSirka = 10;
    d.MaxVyska = 2;
    d.Text = QStringLiteral("Text");
    d.Velikost = 1;
    t.NastavVolnyText(d);
    EXPECT_EQ(t.BBox2DState, bbsNull);
    ASSERT_TRUE(pripraveny());
    EXPECT_GE(t.BBox2D.x1, 400);
    t.PripravTextProRostliny(nullptr);
    EXPECT_EQ(t.BBox2DState, bbsNull);
}
