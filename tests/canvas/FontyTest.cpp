// Fonts: the program's face names resolve to installed metric-compatible faces, design
// metrics size a text line exactly, font files map to families, Czech letters render.
#include "canvas/PlatnoDat.h"
#include "canvas/RPainter.h"
#include "canvas/UniCanvasPainter.h"

#include <QRawFont>
#include <gtest/gtest.h>

TEST(Fonty, NahradniPismaJednouTabulkou) {
    struct Pripad {
        const char *jmeno, *ocekavane;
    } pripady[] = {
        {"Arial", "Liberation Sans"},
        {"arial", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
    };
    for (const auto &p : pripady) {
        EXPECT_EQ(NahradniPismo(p.jmeno), QString::fromLatin1(p.ocekavane)) << p.jmeno;
        TRPainterFont f;
        f.SetName(p.jmeno);
        f.SetHeight(20);
        EXPECT_EQ(f.Rodina(), QString::fromLatin1(p.ocekavane)) << p.jmeno;
        EXPECT_EQ(QFontInfo(f.Handle()).family(), QString::fromLatin1(p.ocekavane)) << p.jmeno;
    }
    EXPECT_TRUE(NahradniPismo("Liberation Sans").isEmpty());
}

TEST(Fonty, ExistenceANahradniRodina) {
    tRPainterFontData &data = RPainter::GetFontData();
    EXPECT_TRUE(data.FontExists("liberation SANS"));
    EXPECT_FALSE(data.FontExists("Arial"));  // not installed here: it is mapped
    QString pouzit;
    EXPECT_TRUE(data.FontExistsInGdi("Arial", pouzit));
    EXPECT_EQ(pouzit, "Liberation Sans");
    // A face name is cut to 31 characters before it is matched.
    const QString dlouhe = QStringLiteral("Times New Roman").leftJustified(31, ' ') + QStringLiteral("Nesmysl");
    EXPECT_TRUE(data.FontExistsInGdi(dlouhe, pouzit));
    EXPECT_EQ(pouzit, "Liberation Serif");
    // An installed face is found as itself, in any letter case.
    EXPECT_TRUE(data.FontExistsInGdi("dejavu serif", pouzit));
    EXPECT_EQ(pouzit, "DejaVu Serif");
    // A face that is not installed is missing, not whatever fontconfig would draw it with:
    // it is drawn with the stand-in for Arial, so it keeps Arial's widths.
    for (const char *jmeno : {"Segoe UI", "Tahoma", "Zcela Neznamy Font 123"}) {
        bool existuje = true;
        int vaha = 0, sirka = 0;
        tStylPisma styl = spSikme;
        QString rodina;
        data.GetGdiFontData(jmeno, true, true, existuje, vaha, styl, sirka, rodina);
        EXPECT_FALSE(existuje) << jmeno;
        EXPECT_EQ(rodina, "Liberation Sans") << jmeno;
        EXPECT_EQ(vaha, 700) << jmeno;
        EXPECT_EQ(styl, spKurziva) << jmeno;
        EXPECT_EQ(sirka, 5) << jmeno;
        TRPainterFont f;
        f.SetName(jmeno);
        f.SetHeight(20);
        EXPECT_EQ(QFontInfo(f.Handle()).family(), "Liberation Sans") << jmeno;
    }
}

// A text in a missing face is as wide as the same text in Arial: it is not drawn with a
// wider system face.
TEST(Fonty, ChybejiciPismoMaSirkuArialu) {
    auto sirkaTextu = [](const char *pismo) {
        QImage o(600, 60, QImage::Format_ARGB32_Premultiplied);
        o.fill(Qt::white);
        tPlatno p;
        p.PripravProPainter(&o, o.rect(), true, false);
        p.UniCanvas->BeginDraw();
        auto l = p.UniCanvas->CreateTextLayout(5, 55, 590, 50, 30, 0, 0, 0, pismo, false, false, false, false,
                                               QStringLiteral("Zahradní plán mmmm WWWW"), false, zlNezalamovat, 1);
        p.UniCanvas->DrawTextLayout(l.get(), 0, 1);
        p.UniCanvas->EndDraw();
        int vpravo = -1;
        for (int y = 0; y < o.height(); ++y)
            for (int x = 0; x < o.width(); ++x)
                if (qGray(o.pixel(x, y)) < 128) vpravo = std::max(vpravo, x);
        return vpravo;
    };
    const int arial = sirkaTextu("Arial");
    ASSERT_GT(arial, 100);
    EXPECT_EQ(sirkaTextu("Segoe UI"), arial);
    EXPECT_EQ(sirkaTextu("Zcela Neznamy Font 123"), arial);
    EXPECT_GT(sirkaTextu("DejaVu Sans"), arial);  // the wider face fontconfig would have drawn with
}

TEST(Fonty, OdvozeneMetriky) {
    TRPainterFontMetrics m;
    m.designUnitsPerEm = 2048;
    m.ascent = 1854;
    m.descent = 434;
    m.lineGap = 67;
    m.capHeight = 1467;
    m.ComputeOtherData();
    EXPECT_FLOAT_EQ(m.TotalHeight, 2355.0f / 2048);
    EXPECT_FLOAT_EQ(m.OffsetForBaseline, 1921.0f / 2355);
    EXPECT_FLOAT_EQ(m.OffsetForCapHeight, (1921.0f - 1467) / 2355);
    TRPainterFontMetrics vychozi;
    EXPECT_FLOAT_EQ(vychozi.TotalHeight, 1);
    EXPECT_FLOAT_EQ(vychozi.OffsetForBaseline, 0.75f);
    EXPECT_FLOAT_EQ(vychozi.CoefficientForCapHeight, 600.0f / 1024);
    TRPainterFontMetrics nula;
    nula.designUnitsPerEm = 0;
    nula.ComputeOtherData();
    EXPECT_FLOAT_EQ(nula.TotalHeight, 1);
    EXPECT_FLOAT_EQ(nula.OffsetForBaseline, 0.5f);
}

TEST(Fonty, MetrikyInstalovanehoPismaAVelikostRadku) {
    tRPainterFontData &data = RPainter::GetFontData();
    TRPainterFontMetrics m, m2;
    ASSERT_TRUE(data.GetMetrics("Liberation Sans", 400, spNormalni, 5, m));
    ASSERT_TRUE(data.GetMetrics("LIBERATION SANS", 400, spNormalni, 5, m2));
    EXPECT_EQ(m.ascent, m2.ascent);
    // Metric-compatible with the face it stands for: 2048 units, line 1.15 em.
    EXPECT_EQ(m.designUnitsPerEm, 2048);
    EXPECT_NEAR(m.TotalHeight, 2355.0 / 2048, 0.01);
    EXPECT_FALSE(data.GetMetrics("", 400, spNormalni, 5, m));
    EXPECT_FALSE(data.GetMetrics("Zcela Neznamy Font 123", 400, spNormalni, 5, m));

    // A font of line height 23 px has an em of 23 / TotalHeight px.
    TRPainterFont f;
    f.SetDpi(72);
    f.SetName("Arial");
    f.SetHeight(23);
    EXPECT_NEAR(f.Handle().pointSizeF(), 23 / m2.TotalHeight, 0.01);
    EXPECT_NEAR(f.Baseline(), m2.OffsetForBaseline, 1e-4);
}

TEST(Fonty, MapovaniSouboruNaRodiny) {
    const auto &mapa = RPainter::FontFilesMapping();
    EXPECT_EQ(mapa.value("LIBERATIONSANS-REGULAR.TTF"), "Liberation Sans");
    EXPECT_EQ(mapa.value("LIBERATIONSANS-BOLD.TTF"), "Liberation Sans");
    EXPECT_EQ(mapa.value("DEJAVUSANS.TTF"), "DejaVu Sans");
}

TEST(Fonty, CeskeZnakySeVykresli) {
    const QString text = QStringLiteral("ěščřžýáíéůúťďňĚŠČŘŽÝÁÍÉŮÚŤĎŇ");
    for (const char *jmeno : {"Arial", "Segoe UI"}) {
        TRPainterFont f;
        f.SetName(jmeno);
        f.SetHeight(30);
        const QRawFont raw = QRawFont::fromFont(f.Handle());
        for (QChar c : text) EXPECT_TRUE(raw.supportsCharacter(c)) << jmeno << " " << int(c.unicode());
    }
    // Drawn: the caron above a capital reaches above the letter's own height.
    QImage s(200, 60, QImage::Format_ARGB32_Premultiplied), bez(200, 60, QImage::Format_ARGB32_Premultiplied);
    for (auto [obraz, znak] : {std::pair{&s, QStringLiteral("Š")}, std::pair{&bez, QStringLiteral("S")}}) {
        obraz->fill(Qt::white);
        tPlatno p;
        p.PripravProPainter(obraz, obraz->rect(), true, false);
        p.UniCanvas->BeginDraw();
        auto l = p.UniCanvas->CreateTextLayout(10, 55, 180, 50, 50, 0, 0, 0, "Arial", false, false, false, false, znak,
                                               false, zlNezalamovat, 1);
        p.UniCanvas->DrawTextLayout(l.get(), 0, 1);
        p.UniCanvas->EndDraw();
    }
    auto horniRadek = [](const QImage &o) {
        for (int y = 0; y < o.height(); ++y)
            for (int x = 0; x < o.width(); ++x)
                if (qGray(o.pixel(x, y)) < 128) return y;
        return o.height();
    };
    EXPECT_LT(horniRadek(s), horniRadek(bez) - 3);
    EXPECT_LT(horniRadek(bez), 60);
}
