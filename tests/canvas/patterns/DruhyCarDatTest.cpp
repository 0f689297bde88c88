// Line kinds: parsing of kinds and files, the list, categories and numeric codes.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <algorithm>

#include "CestyBuildu.h"
#include "canvas/patterns/DruhyCarDat.h"
#include "canvas/patterns/SrafovaniDat.h"
#include "core/Slozky.h"
#include "common/Fixtures.h"
#include "common/Lokalizace.h"
#include "common/ZaznamDialogu.h"
#include "core/Chyby.h"

namespace {

QStringList Radky(const char *text) { return QString::fromUtf8(text).split(QLatin1Char('\n')); }

QStringList Jmena(const tDruhyCarSeznam &s) {
    QStringList l;
    for (int i = 0; i < s.Count(); ++i) l << s.Items(i)->Jmeno();
    return l;
}

std::string Text(const QString &s) { return s.toStdString(); }

} // namespace

TEST(DruhyCar, CteDruh) {
    struct tPripad {
        const char *hlavicka, *data;
        float nasobit;
        const char *jmeno, *komentar;
        tDruhyCarCarky carky;
        float delka;
    };
    const std::vector<tPripad> pripady = {
        {"*ABC", "A, .5, -.25", 1, "ABC", "ABC", {0.5f, -0.25f}, 0.75f},
        {"  *Okraj , Popis okraje , dalsi ", "A,.5,-.25", 2, "Okraj", "Popis okraje", {1.0f, -0.5f}, 1.5f},
        // Dots only: a gap of one unit is added, not scaled.
        {"*TECKY,t", "A,0,0", 3, "TECKY", "t", {0, 0, -1}, 1},
        // A lower-case "a", an empty field (0) and a factor of 0 (counts as 1).
        {"**DVE", "a, 1 ,, -0.5", 0, "*DVE", "*DVE", {1, 0, -0.5f}, 1.5f},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.hlavicka);
        tDruhyCar_Zaklad d;
        d.NactiDefinici(QString::fromUtf8(p.hlavicka), QString::fromUtf8(p.data), p.nasobit);
        EXPECT_EQ(Text(d.Jmeno()), p.jmeno);
        EXPECT_EQ(Text(d.Komentar()), p.komentar);
        EXPECT_EQ(d.Carky(), p.carky);
        EXPECT_FLOAT_EQ(d.DelkaCarek(), p.delka);
        EXPECT_EQ(d.PocetCarek(), int32_t(p.carky.size()));
    }
}

TEST(DruhyCar, ChybnyDatovyRadek) {
    struct tPripad {
        const char *data, *zprava;
    };
    const std::vector<tPripad> pripady = {
        {"A,1", "Chybná definice druhu čáry (ČÁRA)."},
        {"B,1,-1", "Chybná definice druhu čáry (ČÁRA)."},
        {"AA,1,-1", "Chybná definice druhu čáry (ČÁRA)."},
        {"A,1,x", "\"x\" není platné desetinné číslo."},
        {"A,1,inf", "\"inf\" není platné desetinné číslo."},
        {"A,1,1e39", "\"1e39\" není platné desetinné číslo."},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.data);
        tDruhyCar_Zaklad d;
        try {
            d.NactiDefinici(QStringLiteral("*ČÁRA,popis"), QString::fromUtf8(p.data), 1);
            ADD_FAILURE() << "no error";
        } catch (const ExHortana &e) {
            EXPECT_EQ(Text(e.Zprava()), p.zprava);
        }
    }
}

TEST(DruhyCarSeznam, RozdeleniRadkuNaDruhy) {
    tDruhyCarSeznam s;
    s.NactiDefinice(Radky("A,9,-9\n"
                          "; poznámka\n"
                          "*PRVNI,hlavička bez dat\n"
                          "*Zeta,druhá hlavička po sobě\n"
                          "\n"
                          "   \n"
                          "A,1,-1\n"
                          "A,5,-5\n"
                          " *ODSAZENY,není hlavička\n"
                          "A,2,-2\n"
                          "*alfa,a\n"
                          "A,0.25,-0.25\n"
                          "*NA-KONCI"),
                    QString(), false, 1);
    EXPECT_EQ(Jmena(s), (QStringList{"alfa", "Zeta"}));
    EXPECT_EQ(s.NajdiPodleJmena(QStringLiteral("ZETA"))->Carky(), (tDruhyCarCarky{1, -1}));
    EXPECT_EQ(s.DejPocetKategorii(), 0);  // no category name given
}

TEST(DruhyCarSeznam, DobrySoubor) {
    tZaznamDialogu dialogy;
    tDruhyCarSeznam s;
    s.NactiDefiniceZCesty(FixturePath("patterns/dobre.lin"), QStringLiteral("Zkušební"), true, 2);
    EXPECT_TRUE(dialogy.zaznamy.empty());
    EXPECT_EQ(Jmena(s), (QStringList{"DRUHA", "TECKY", "ŽLUTÁ-ČÁRA"}));
    const tDruhyCar_Zaklad *zluta = s.NajdiPodleJmena(QStringLiteral("žlutá-čára"));
    ASSERT_NE(zluta, nullptr);
    EXPECT_EQ(Text(zluta->Komentar()), "Čárka a mezera");
    EXPECT_EQ(zluta->Carky(), (tDruhyCarCarky{1.0f, -0.5f}));
    EXPECT_FLOAT_EQ(zluta->DelkaCarek(), 1.5f);
    EXPECT_EQ(s.NajdiPodleJmena(QStringLiteral("tecky"))->Carky(), (tDruhyCarCarky{0, 0, -1}));
    EXPECT_EQ(Text(s.NajdiPodleJmena(QStringLiteral("TECKY"))->Komentar()), "TECKY");
    EXPECT_EQ(s.NajdiPodleJmena(QStringLiteral("BEZ-DAT")), nullptr);
    EXPECT_EQ(s.DejPocetKategorii(), 1);
    EXPECT_EQ(Text(s.DejKategorii(0)), "Zkušební");
    EXPECT_EQ(s.IdVychoziKategorie(), 0);
    EXPECT_EQ(Text(s.DejKategorii(-1)), "?");
    EXPECT_EQ(Text(s.DejKategorii(1)), "?");
    EXPECT_THROW(s.Items(3), ExHortana);
    EXPECT_THROW(s.Items(-1), ExHortana);

    // A second load adds to the same category and keeps the list sorted for the search.
    s.NactiDefiniceZCesty(FixturePath("patterns/odsazene.lin"), QStringLiteral("zkušební"), false, 1);
    EXPECT_EQ(Jmena(s), (QStringList{"DRUHA", "TECKY", "VLEVO", "ŽLUTÁ-ČÁRA"}));
    EXPECT_EQ(s.DejPocetKategorii(), 1);
    for (const QString &j : Jmena(s)) EXPECT_EQ(s.NajdiPodleJmena(j.toLower())->Jmeno(), j);
}

TEST(DruhyCarSeznam, OdsazeneHlavickyNejsouHlavicky) {
    tZaznamDialogu dialogy;
    tDruhyCarSeznam s;
    s.NactiDefiniceZCesty(FixturePath("patterns/odsazene.lin"), QStringLiteral("Odsazené"), false, 1);
    EXPECT_TRUE(dialogy.zaznamy.empty());
    EXPECT_EQ(Jmena(s), QStringList{"VLEVO"});
    EXPECT_EQ(s.Items(0)->Carky(), (tDruhyCarCarky{0.25f, -0.75f}));
}

TEST(DruhyCarSeznam, ChybnySouborHlasiAPonechaNactene) {
    tZaznamDialogu dialogy;
    tDruhyCarSeznam s;
    const QString cesta = FixturePath("patterns/chybne.lin");
    s.NactiDefiniceZCesty(cesta, QStringLiteral("Chybné"), false, 0);
    ASSERT_EQ(dialogy.zaznamy.size(), 1u);
    EXPECT_EQ(Text(dialogy.zaznamy[0].titulek), "Upozornění");
    EXPECT_EQ(Text(dialogy.zaznamy[0].text),
              Text(QStringLiteral("Při načítání čar ze souboru %1 došlo k chybě: Chybná definice druhu čáry (ŠPATNÝ).")
                       .arg(cesta)));
    EXPECT_EQ(Jmena(s), (QStringList{"DRUHY", "PRVNI"}));
    EXPECT_EQ(s.NajdiPodleJmena(QStringLiteral("druhy"))->Carky(), (tDruhyCarCarky{2, -1}));

    // A missing file: nothing happens.
    s.NactiDefiniceZCesty(FixturePath("patterns/neni.lin"), QStringLiteral("Jiná"), true, 1);
    EXPECT_EQ(dialogy.zaznamy.size(), 1u);
    EXPECT_EQ(s.Count(), 2);
    EXPECT_EQ(s.DejPocetKategorii(), 1);
}

TEST(DruhyCarSeznam, CiselneKody) {
    tDruhyCarSeznam s;
    s.NactiDefinice(Radky("*Kratka,k\nA,0.05,-0.05\n*DLOUHA\nA,1,-1"), QStringLiteral("Kat"), false, 1);
    s.PriradCiselnyKod(10, QStringLiteral("kratka"));
    s.PriradCiselnyKod(11, QStringLiteral("dlouha"));
    s.PriradCiselnyKod(12, QStringLiteral("NENI"));  // ignored
    EXPECT_EQ(s.NajdiPodleCiselnehoKodu(10)->Jmeno(), QStringLiteral("Kratka"));
    EXPECT_EQ(s.NajdiPodleCiselnehoKodu(12), nullptr);
    EXPECT_THROW(s.PriradCiselnyKod(10, QStringLiteral("DLOUHA")), ExHortana);
    EXPECT_EQ(s.NajdiPodleCiselnehoKodu(10)->Jmeno(), QStringLiteral("Kratka"));
    auto kody = s.DejCiselneKody();
    std::sort(kody.begin(), kody.end());
    EXPECT_EQ(kody, (std::vector<int32_t>{10, 11}));

    // Pens: the pattern times (scale x device units per metre), solid when shorter than 2 units.
    tDruhyCarCarky carky{42};
    EXPECT_FALSE(DruhyCarDat::CarkyProPero(s, 10, 10, carky));   // 0.1 x 10 = 1
    EXPECT_EQ(carky, tDruhyCarCarky{42});
    ASSERT_TRUE(DruhyCarDat::CarkyProPero(s, 10, 20, carky));    // 0.1 x 20 = 2
    EXPECT_EQ(carky, (tDruhyCarCarky{1, -1}));
    EXPECT_EQ(s.NajdiPodleCiselnehoKodu(10)->Carky(), (tDruhyCarCarky{0.05f, -0.05f}));  // the kind is untouched
    EXPECT_FALSE(DruhyCarDat::CarkyProPero(s, 0, 1000, carky));
    EXPECT_FALSE(DruhyCarDat::CarkyProPero(s, 12, 1000, carky));

    s.OdstranCiselneKody();
    EXPECT_TRUE(s.DejCiselneKody().empty());
    EXPECT_EQ(s.Count(), 2);
}

TEST(DruhyCarDat, ZmenMeritkoCarek) {
    tDruhyCarCarky c{0.5f, -0.25f, 0};
    DruhyCarDat::ZmenMeritkoCarek(c, 4);
    EXPECT_EQ(c, (tDruhyCarCarky{2, -1, 0}));
}

TEST(DruhyCarDat, SouborProgramuVazeVsechKoduVCeskeLokalizaci) {
    // The line kinds the program carries bind every code of the start-up table, under the
    // Czech locale whose collation orders "Č" and "CH" apart from the code points.
    for (const QLocale &l : {QLocale::c(), tLokalizace::Cesky()}) {
        tLokalizace lok(l);
        tZaznamDialogu dialogy;
        tDruhyCarSeznam s;
        s.NactiDefiniceZCesty(QStringLiteral(HORTANA_SOURCE_DIR "/resources/Cary/") + DruhyCarDat::SouborPriStartu(),
                              DruhyCarDat::KategoriePriStartu(), false, 1);
        EXPECT_TRUE(dialogy.zaznamy.empty());
        EXPECT_EQ(s.DejKategorii(0), QStringLiteral("Základní čáry"));
        for (const auto &k : DruhyCarDat::KodyPriStartu()) s.PriradCiselnyKod(k.Kod, QString::fromUtf8(k.Jmeno));
        EXPECT_EQ(s.DejCiselneKody().size(), DruhyCarDat::KodyPriStartu().size());
        EXPECT_EQ(DruhyCarDat::KodyPriStartu().size(), 16u);
        for (const auto &k : DruhyCarDat::KodyPriStartu()) {
            const tDruhyCar_Zaklad *d = s.NajdiPodleCiselnehoKodu(k.Kod);
            ASSERT_NE(d, nullptr) << k.Kod;
            EXPECT_EQ(Text(d->Jmeno()), k.Jmeno);
            EXPECT_GT(d->DelkaCarek(), 0);
        }
        EXPECT_TRUE(QFileInfo::exists(QStringLiteral(HORTANA_BINARY_DIR "/sample-data/Cary/htw01.lin")));
    }
}

TEST(DruhyCarDat, NacteniPriStartuZeSlozkyDat) {
    // The start-up loading finds "htw01.lin" in the data folder's "Cary" and the hatch
    // patterns in the texture folder's "Srafy", as the build lays out the sample data.
    const QString predchoziDat = SlozkaDat, predchoziTextur = SlozkaTextur;
    SlozkaDat = QStringLiteral(HORTANA_BINARY_DIR "/sample-data");  // no trailing "/": one is added
    SlozkaTextur = QStringLiteral(HORTANA_BINARY_DIR "/sample-data/Textury/");
    tZaznamDialogu dialogy;
    tDruhyCarSeznam cary;
    DruhyCarDat::NactiDruhyCarPriStartu(cary);
    tSrafovaniSeznam srafy;
    SrafovaniDat::NactiVsechnySrafy(srafy);
    SlozkaDat = predchoziDat;
    SlozkaTextur = predchoziTextur;

    EXPECT_TRUE(dialogy.zaznamy.empty());
    EXPECT_EQ(cary.DejCiselneKody().size(), 16u);
    EXPECT_NE(srafy.NajdiPodleJmena(QStringLiteral("htw1")), nullptr);
    EXPECT_EQ(srafy.DejKategorii(srafy.fIdVychoziKategorie), QStringLiteral("Základní šrafy"));
}

TEST(DruhyCarDat, UkazkaCary) {
    // The scale: 24, divided by 1.5 until two repetitions fit.
    EXPECT_FLOAT_EQ(DruhyCarDat::MeritkoUkazky(10, 100), 24 / std::pow(1.5f, 4.0f));
    EXPECT_FLOAT_EQ(DruhyCarDat::MeritkoUkazky(2, 100), 24);
    EXPECT_FLOAT_EQ(DruhyCarDat::MeritkoUkazky(0, 100), 24);

    // A dashed sample has gaps along its line, the solid one none; outside the line stays
    // background.
    tDruhyCar_Zaklad d;
    d.NactiDefinici(QStringLiteral("*CARKA"), QStringLiteral("A,1,-1"), 1);
    const TAlphaColor cerna = 0xFF000000u, bila = 0xFFFFFFFFu;
    for (bool plna : {false, true}) {
        SCOPED_TRACE(plna);
        QImage obr(200, 40, QImage::Format_ARGB32_Premultiplied);
        obr.fill(Qt::red);
        {
            QPainter painter(&obr);
            const QRect rect(0, 0, 200, 40);
            if (plna)
                d.NakresliUkazkuPlneCary(&painter, rect, 3, cerna, bila);
            else
                d.NakresliUkazku(&painter, rect, 3, cerna, bila);
        }
        EXPECT_EQ(obr.pixel(2, 2), 0xFFFFFFFFu);
        EXPECT_EQ(obr.pixel(5, 20), 0xFFFFFFFFu);  // before the line's start at h/4 = 10
        int cernych = 0, bilych = 0;
        for (int x = 14; x < 186; ++x) {
            const int seda = qGray(obr.pixel(x, 20));
            if (seda < 64)
                ++cernych;
            else if (seda > 192)
                ++bilych;
        }
        EXPECT_GT(cernych, 60);
        if (plna)
            EXPECT_EQ(bilych, 0);
        else
            EXPECT_GT(bilych, 60);
    }
}

// A kind's lengths are read by their signs wherever they stand: a pattern that starts with a
// gap, a dot right after a dash, or an odd number of lengths draws the dashes and gaps the file
// gives, as the plan's pens draw them (the sample goes through the same pen).
TEST(DruhyCarDat, UkazkaCteDelkyPodleZnamenek) {
    const struct {
        const char *data;
        int carka, mezera;      // the inner runs along the line, in pixels (scale 24)
        tDruhyCarCarky pero;    // a plan pen's dashes at 24 device units per metre
    } pripady[] = {
        {"A,1,-0.5", 24, 12, {24, -12}},
        {"A,-0.5,1", 24, 12, {24, -12}},            // begins with the gap
        {"A,1,0,-0.5", 24, 12, {24, -12}},          // a dot right after the dash belongs to it
        {"A,1,-0.5,1", 48, 12, {24, -12, 24, 0}},   // odd: the last dash runs on into the next first one
        {"A,0.5,-0.5,0.5,-0.5", 12, 12, {12, -12, 12, -12}},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.data);
        tDruhyCarSeznam seznam;
        seznam.NactiDefinice({QStringLiteral("*DRUH"), QString::fromLatin1(c.data)}, QString(), false, 1);
        seznam.PriradCiselnyKod(10, QStringLiteral("DRUH"));
        tDruhyCarCarky pero;
        ASSERT_TRUE(DruhyCarDat::CarkyProPero(seznam, 10, 24, pero));
        EXPECT_EQ(pero, c.pero);
        const tDruhyCar_Zaklad &d = *seznam.Items(0);
        ASSERT_FLOAT_EQ(DruhyCarDat::MeritkoUkazky(d.DelkaCarek(), 200), 24);
        QImage obr(200, 40, QImage::Format_ARGB32_Premultiplied);
        {
            QPainter painter(&obr);
            d.NakresliUkazku(&painter, obr.rect(), 2, 0xFF000000u, 0xFFFFFFFFu);
        }
        // Runs of ink and of background along the line's middle; the first and the last are
        // cut by the line's ends.
        std::vector<std::pair<bool, int>> behy;
        for (int x = 10; x < 190; ++x) {
            const bool inkoust = qGray(obr.pixel(x, 20)) < 128;
            if (behy.empty() || behy.back().first != inkoust) behy.push_back({inkoust, 0});
            ++behy.back().second;
        }
        ASSERT_GE(behy.size(), 5u);
        int carek = 0, mezer = 0;
        for (size_t i = 1; i + 1 < behy.size(); ++i) {
            // Round ends add a pixel to a dash on either side and take them from the gaps.
            if (behy[i].first) {
                EXPECT_NEAR(behy[i].second, c.carka + 2, 3) << "dash " << i;
                ++carek;
            } else {
                EXPECT_NEAR(behy[i].second, c.mezera - 2, 3) << "gap " << i;
                ++mezer;
            }
        }
        EXPECT_GE(carek, 1);
        EXPECT_GE(mezer, 2);
    }
}
