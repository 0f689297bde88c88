// A report's texts in its PDF stand at their point sizes, as pdftotext -bbox measures them: the
// writer's resolution (the report's measuring resolution, not the screen's) must not change
// what a point is.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QTemporaryDir>

#include "common/KontrolaPdf.h"
#include "printing/reports/Sestava.h"

TEST(VelikostTextuSestavy, ReportTextsAtTheirPointSizes) {
    tSestava s;
    s.Data.RangeEndCount = 2;
    s.Data.Hodnota = [](int i, const QString &) -> QVariant { return i == 0 ? QStringLiteral("Carpinus") : QStringLiteral("betulus"); };
    tPas t;
    t.Druh = tDruhPasu::Titulek;
    tPolozkaPasu titulek{0, 0, 150, 12, [](const tKontextSestavy &) { return QStringLiteral("Habrový plot"); }};
    titulek.Pismo = 18;
    t.Polozky.push_back(titulek);
    tPas d;
    d.Druh = tDruhPasu::Data;
    tPolozkaPasu radek{0, 0, 80, 6, [](const tKontextSestavy &k) { return k.Pole(QStringLiteral("J")).toString(); }};
    radek.Pismo = 9;
    d.Polozky.push_back(radek);
    s.Pasy = {t, d};
    s.Priprav();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("sestava.pdf"));
    s.ExportPdf(pdf);
    const auto slova = KontrolaPdf::SlovaStranky(pdf);
    ASSERT_FALSE(slova.empty());
    // A word's box spans the face's ascent and descent: for a size in points, that many points
    // times their share of the em.
    const auto vyska = [&s](double body) {
        QFont f(s.Pismo.isEmpty() ? QStringLiteral("Arial") : s.Pismo);
        f.setPointSizeF(100);
        const QFontMetricsF m(f);
        return body * (m.ascent() + m.descent()) / (100 * QFontInfo(f).pixelSize() / QFontInfo(f).pointSizeF());
    };
    std::vector<KontrolaPdf::tOcekavani> ocekavane;
    for (const char *slovo : {"Habrový", "plot"})
        ocekavane.push_back({QStringLiteral("title"), KontrolaPdf::PresneSlovo(QString::fromUtf8(slovo)), {vyska(18)}, {}});
    for (const char *slovo : {"Carpinus", "betulus"})
        ocekavane.push_back({QStringLiteral("row"), KontrolaPdf::PresneSlovo(QString::fromUtf8(slovo)), {vyska(9)}, {}});
    QStringList protokol;
    const QStringList chyby = KontrolaPdf::Zkontroluj(slova, ocekavane, &protokol);
    EXPECT_TRUE(chyby.isEmpty()) << chyby.join(u'\n').toStdString();
    std::printf("%s\n", qPrintable(protokol.join(u'\n')));
}
