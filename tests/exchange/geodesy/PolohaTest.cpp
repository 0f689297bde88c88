// The computer's position: the record's text form and the position source, replayed from an
// NMEA log through Qt's NMEA source.
#include <gtest/gtest.h>

#include <QFile>
#include <QNmeaPositionInfoSource>
#include <QGeoPositionInfoSource>
#include <algorithm>
#include <QTest>

#include "common/Fixtures.h"
#include "common/Lokalizace.h"
#include "exchange/geodesy/Poloha.h"
#include "common/Cekani.h"

// Checks how a position is written as text and how the position object takes reports from a Qt
// position source. The tests that start the object first install a factory through
// NastavTvorbuZdroje and the callbacks they need, because starting is what asks the factory for a
// source. They then judge the recorded statuses and position pairs, waiting with Cekani::Dockej
// where a source has to deliver over time. The factories cover no source at all, a replayed NMEA
// log and a source that stays silent.
TEST(Poloha, FormatLocation) {
    struct Pripad {
        double sirka, delka;
        int mist;
        const char *c, *cesky;
    };
    // The sign turns into the letter and is dropped from the number, so -14.4378005 is written as
    // 14.4378005 W, and zero counts as N and E. Digit counts out of range still give text: -1
    // prints no decimals and 20 prints 16.
    const Pripad pripady[] = {
        {50.0755381, -14.4378005, 7, "50.0755381 N, 14.4378005 W", "50,0755381 N, 14,4378005 W"},
        {-33.5, 70.25, 2, "33.50 S, 70.25 E", "33,50 S, 70,25 E"},
        {0.0, 0.0, -1, "0 N, 0 E", "0 N, 0 E"},
        {1.0, 2.0, 20, "1.0000000000000000 N, 2.0000000000000000 E", "1,0000000000000000 N, 2,0000000000000000 E"},
    };
    for (const auto &p : pripady) {
        EXPECT_EQ(tMyLocationData::FormatLocation(p.sirka, p.delka, p.mist), QString::fromUtf8(p.c));
        // Declared after the first check, so the static form is judged before the Czech locale
        // object exists and the member form while it does. Only the member form is expected to use
        // the decimal comma.
        tLokalizace cz(tLokalizace::Cesky());
        tMyLocationData d;
        d.Latitude = p.sirka;
        d.Longitude = p.delka;
        EXPECT_EQ(d.FormatLocation(p.mist), QString::fromUtf8(p.cesky));
    }
}

TEST(Poloha, PrazdnaHodnota) {
    tMyLocationObject o;
    const tMyLocationData d = o.LastLocation();
    EXPECT_FALSE(d.IsSet());
    // NaN never equals itself, so an equality check could not pass here.
    EXPECT_TRUE(std::isnan(d.Latitude));
    EXPECT_EQ(d.Altitude, 0);
    EXPECT_EQ(d.ErrorRadius, 1000);
    EXPECT_EQ(d.AltitudeError, 1000);
    EXPECT_FALSE(d.TimeStamp.isValid());
    EXPECT_EQ(o.LastStatus(), kPolohaZadnyStav);
    EXPECT_FALSE(o.Active());
}

TEST(Poloha, BezZdrojeNicNepouzije) {
    tMyLocationObject o;
    int volani = 0;
    o.NastavTvorbuZdroje([&](QObject *) {
        ++volani;
        return nullptr;
    });
    std::vector<uint16_t> stavy;
    o.OnLocationStatusChanged = [&](tMyLocationObject *, uint16_t s) { stavy.push_back(s); };
    o.SetActive(true);
    EXPECT_EQ(volani, 1);
    EXPECT_FALSE(o.Active());
    // Comparing the whole vector also proves that a failed start reports nothing else, not even
    // kPolohaInicializace first.
    EXPECT_EQ(stavy, std::vector<uint16_t>{kPolohaNepodporovana});
    EXPECT_FALSE(o.LastLocation().IsSet());
    o.Stop();  // stopping what never ran does nothing
    EXPECT_FALSE(o.Active());
}

TEST(Poloha, PrehraniNmeaZaznamu) {
    tMyLocationObject o;
    o.NastavTvorbuZdroje([](QObject *rodic) {
        auto *zdroj = new QNmeaPositionInfoSource(QNmeaPositionInfoSource::SimulationMode, rodic);
        // The source is the file's parent, so the file lives as long as the source that reads from
        // it.
        auto *soubor = new QFile(FixturePath(QStringLiteral("geodesy/poloha.nmea")), zdroj);
        soubor->open(QIODevice::ReadOnly);
        zdroj->setDevice(soubor);
        // Qt's NMEA source gives a horizontal accuracy only once this is set. With the 0.9 used
        // below the expected radius is 2 * 0.9 * 5 = 9.
        zdroj->setUserEquivalentRangeError(5.0);
        return zdroj;
    });
    std::vector<std::pair<tMyLocationData, tMyLocationData>> zmeny;
    std::vector<uint16_t> stavy;
    o.OnLocationChanged = [&](tMyLocationObject *kdo, const tMyLocationData &pred, const tMyLocationData &nova) {
        EXPECT_EQ(kdo, &o);
        zmeny.emplace_back(pred, nova);
    };
    o.OnLocationStatusChanged = [&](tMyLocationObject *, uint16_t s) { stavy.push_back(s); };
    o.Start();
    EXPECT_TRUE(o.Active());
    EXPECT_EQ(o.ReportInterval(), 500u);
    EXPECT_TRUE(Cekani::Dockej([&] { return zmeny.size() >= 3; }));
    // A wait that runs out only records a failure, so this stops the test before zmeny[0] to
    // zmeny[2] are read out of range.
    ASSERT_GE(zmeny.size(), 3u);
    EXPECT_FALSE(zmeny[0].first.IsSet());  // before the first report: the empty value
    EXPECT_NEAR(zmeny[0].second.Latitude, 50.0755381, 1e-7);
    EXPECT_NEAR(zmeny[0].second.Longitude, 14.4378005, 1e-7);
    EXPECT_NEAR(zmeny[0].second.Altitude, 250.5, 1e-9);
    EXPECT_NEAR(zmeny[0].second.ErrorRadius, 2 * 0.9 * 5.0, 1e-9);  // Qt: twice HDOP times the range error
    EXPECT_TRUE(zmeny[0].second.TimeStamp.isValid());
    EXPECT_NEAR(zmeny[1].first.Latitude, zmeny[0].second.Latitude, 1e-12);  // the previous position comes along
    EXPECT_NEAR(zmeny[2].second.Latitude, -33.5, 1e-7);
    EXPECT_NEAR(zmeny[2].second.Longitude, -70.25, 1e-7);
    EXPECT_EQ(o.LastLocation().FormatLocation(2), QStringLiteral("33.50 S, 70.25 W"));
    ASSERT_GE(stavy.size(), 2u);
    EXPECT_EQ(stavy[0], kPolohaInicializace);
    EXPECT_EQ(stavy[1], kPolohaBezi);
    o.SetActive(false);
    EXPECT_FALSE(o.Active());
    EXPECT_TRUE(o.LastLocation().IsSet());  // the last position stays readable
}

namespace {
// A position source that starts and then never says a word (no fix, a receiver unplugged).
class tMlcenlivyZdroj final : public QGeoPositionInfoSource {
public:
    using QGeoPositionInfoSource::QGeoPositionInfoSource;
    QGeoPositionInfo lastKnownPosition(bool) const override { return {}; }
    PositioningMethods supportedPositioningMethods() const override { return AllPositioningMethods; }
    int minimumUpdateInterval() const override { return 100; }
    Error error() const override { return NoError; }
    // Neither a position nor an error signal is ever emitted, and error() stays at NoError, so
    // only the object's own limit can notice the silence.
    void startUpdates() override {}
    void stopUpdates() override {}
    void requestUpdate(int) override {}
};
} // namespace

// A source that never sends a position is given up after the limit: the status says so (the
// program tells the user and turns the switch off); one that answers is not.
TEST(Poloha, ASourceThatNeverAnswersIsToldAndOneThatAnswersIsNot) {
    struct tPripad {
        const char *nazev;
        bool odpovida;
    };
    for (const tPripad &p : {tPripad{"silent", false}, tPripad{"answering", true}}) {
        SCOPED_TRACE(p.nazev);
        tMyLocationObject o;
        // The short limit lets the silent case finish quickly, while the long one keeps a slow
        // replay from being given up.
        o.NastavLimitPrvniPolohy(p.odpovida ? 60000 : 50);
        // The return type is spelled out because the two branches return pointers to different
        // classes, which a lambda cannot deduce.
        o.NastavTvorbuZdroje([&](QObject *rodic) -> QGeoPositionInfoSource * {
            if (!p.odpovida) return new tMlcenlivyZdroj(rodic);
            auto *zdroj = new QNmeaPositionInfoSource(QNmeaPositionInfoSource::SimulationMode, rodic);
            auto *soubor = new QFile(FixturePath(QStringLiteral("geodesy/poloha.nmea")), zdroj);
            soubor->open(QIODevice::ReadOnly);
            zdroj->setDevice(soubor);
            return zdroj;
        });
        std::vector<uint16_t> stavy;
        o.OnLocationStatusChanged = [&](tMyLocationObject *, uint16_t s) { stavy.push_back(s); };
        o.Start();
        const uint16_t cekany = p.odpovida ? kPolohaBezi : kPolohaNeodpovida;
        // The last status is compared, not the first, since other statuses may come before the
        // expected one.
        EXPECT_TRUE(Cekani::Dockej([&] { return !stavy.empty() && stavy.back() == cekany; }));
        EXPECT_EQ(std::count(stavy.begin(), stavy.end(), kPolohaNeodpovida), p.odpovida ? 0 : 1);
        // When the wait for kPolohaBezi ends a position must already be stored, while giving up
        // must not leave one behind.
        EXPECT_EQ(o.LastLocation().IsSet(), p.odpovida);
    }
}
