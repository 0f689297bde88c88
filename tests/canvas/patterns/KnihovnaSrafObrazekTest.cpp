// One swatch of every pattern of the hatch library, drawn the way an area is hatched, checked
// against the ink each swatch had when the library was drawn and looked at (a fixture of
// pixel counts with a tolerance, not a picture of every pixel).
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <map>

#include "CestyBuildu.h"
#include "canvas/patterns/SrafovaniDat.h"
#include "common/Fixtures.h"
#include "common/ZaznamDialogu.h"
#include "dialogs/annotations/ui/UkazkaSrafovani.h"
#include "project/SrafovaniVPudorysu.h"

namespace {

constexpr int kSirka = 120, kVyska = 80, kSloupcu = 10, kPopisek = 12;

// Pixels per metre that show a pattern's repeat about 40 pixels wide: the sheet is for
// looking at the drawing of each pattern, whatever plan scale it is meant for.
double MeritkoVzorku(const tSrafovaniKompletni &v) {
    double r = 0;
    for (int j = 0; j < v.Count(); ++j) {
        const tSrafovaniJednaCara &c = *v.GetItem(j);
        r = std::max(r, c.fCarky.empty() ? c.DeltaY : std::sqrt(c.DeltaY * c.fDelkaCarek));
    }
    return r > 0 ? 40.0 / r : 1.0;
}

int Inkoust(const QImage &o) {
    int n = 0;
    for (int y = 0; y < o.height(); ++y)
        for (int x = 0; x < o.width(); ++x) n += qGray(o.pixel(x, y)) < 128;
    return n;
}

std::map<QString, int> NactiOcekavane(const QString &cesta) {
    std::map<QString, int> m;
    QFile f(cesta);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return m;
    QTextStream t(&f);
    while (!t.atEnd()) {
        const QStringList p = t.readLine().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (p.size() == 2 && !p[0].startsWith(QLatin1Char('#'))) m[p[0]] = p[1].toInt();
    }
    return m;
}

} // namespace

TEST(KnihovnaSraf, VzorekKazdehoVzoruMaSvujInkoust) {
    tZaznamDialogu dialogy;
    tSrafovaniSeznam seznam;
    for (const auto &f : SrafovaniDat::SouboryPriStartu())
        seznam.NactiDefiniceZCesty(QStringLiteral(HORTANA_SOURCE_DIR "/resources/Srafy/") + QString::fromLatin1(f.Soubor),
                                   QString::fromUtf8(f.Kategorie), f.Vychozi, f.Koeficient);
    ASSERT_TRUE(dialogy.zaznamy.empty());
    ASSERT_GT(seznam.Count(), 100);

    const QString cestaOcekavanych = FixturePath(QStringLiteral("patterns/vzorky-srafy.txt"));
    const std::map<QString, int> ocekavane = NactiOcekavane(cestaOcekavanych);
    const int radku = (seznam.Count() + kSloupcu - 1) / kSloupcu;
    QImage arch(kSloupcu * kSirka, radku * (kVyska + kPopisek), QImage::Format_RGB32);
    arch.fill(Qt::white);
    QString namereno = QStringLiteral("# Dark pixels of each pattern's %1 x %2 swatch (KnihovnaSrafObrazekTest)\n")
                           .arg(kSirka)
                           .arg(kVyska);
    int porovnano = 0;
    for (int i = 0; i < seznam.Count(); ++i) {
        const tSrafovaniKompletni &v = *seznam.GetItem(i);
        SCOPED_TRACE(v.fJmeno.toStdString());
        tSrafovaniVPudoryseObj s;
        s.Typ = tSrafovaniVPudoryseObj::tsVzor;
        s.NazevSrafy = v.fJmeno;
        s.Cara = 0;  // hairline
        s.Meritko = MeritkoVzorku(v);
        QImage vzorek(kSirka, kVyska, QImage::Format_ARGB32_Premultiplied);
        vzorek.fill(Qt::white);
        UkazkaSrafovani::Nakresli(s, vzorek, Barva::RGB(0, 0, 0), Barva::RGB(255, 255, 255), seznam);
        const int inkoust = Inkoust(vzorek);
        namereno += QStringLiteral("%1 %2\n").arg(v.fJmeno).arg(inkoust);

        // Every swatch shows its lines or dots: neither empty nor a black blot (the sand and
        // dot patterns are a few single pixels at this size).
        EXPECT_GT(inkoust, 3);
        EXPECT_LT(inkoust, kSirka * kVyska * 6 / 10);
        const auto o = ocekavane.find(v.fJmeno);
        if (o != ocekavane.end()) {
            ++porovnano;
            EXPECT_NEAR(inkoust, o->second, 20 + o->second * 4 / 100);
        } else {
            ADD_FAILURE() << "no expected ink in " << cestaOcekavanych.toStdString();
        }

        QPainter p(&arch);
        const int x = (i % kSloupcu) * kSirka, y = (i / kSloupcu) * (kVyska + kPopisek);
        p.drawImage(x, y, vzorek);
        p.setPen(Qt::gray);
        p.drawRect(x, y, kSirka - 1, kVyska - 1);
        QFont pismo = p.font();
        pismo.setPixelSize(9);
        p.setFont(pismo);
        p.setPen(Qt::darkBlue);
        p.drawText(QRect(x + 2, y + kVyska, kSirka - 4, kPopisek), Qt::AlignLeft | Qt::AlignVCenter, v.fJmeno);
    }
    EXPECT_EQ(porovnano, int(ocekavane.size())) << "the fixture names a pattern the library no longer has";

    // For looking at the library: HORTANA_ARCH_SRAF=<file.png> keeps the sheet,
    // HORTANA_ZAPIS_VZORKY=<file> writes the counts measured now.
    const QByteArray archSoubor = qgetenv("HORTANA_ARCH_SRAF");
    if (!archSoubor.isEmpty()) EXPECT_TRUE(arch.save(QString::fromLocal8Bit(archSoubor)));
    const QByteArray zapis = qgetenv("HORTANA_ZAPIS_VZORKY");
    if (!zapis.isEmpty()) {
        QFile f(QString::fromLocal8Bit(zapis));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(namereno.toUtf8());
    }
}
