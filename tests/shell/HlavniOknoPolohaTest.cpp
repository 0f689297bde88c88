// The GPS panel and the computer's position: the source runs exactly while "GPS" is
// checked, the panel shows what it reports, the actions follow whether a position is known,
// and the project gets the position through the main window. Also the folders of the two
// HTML photo atlases that the Data menu asks for.
#include <gtest/gtest.h>

#include <QAction>
#include <QGeoPositionInfoSource>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include "FormularOknaZaznam.h"
#include "common/ZaznamDialogu.h"
#include "exchange/geodesy/Poloha.h"
#include "printing/reports/PripojeneFotky.h"
#include "project/SluzbyProjektu.h"
#include "shell/ui/HlavniOkno.h"
#include "common/Cekani.h"

using namespace Qt::StringLiterals;

namespace {

// A position source the test drives: it reports what the test gives it.
class tZdrojPolohy : public QGeoPositionInfoSource {
public:
    explicit tZdrojPolohy(QObject *rodic) : QGeoPositionInfoSource(rodic) {}
    void Ohlas(double sirka, double delka, double presnost) {
        QGeoPositionInfo i(QGeoCoordinate(sirka, delka), QDateTime::currentDateTimeUtc());
        if (presnost >= 0) i.setAttribute(QGeoPositionInfo::HorizontalAccuracy, presnost);
        emit positionUpdated(i);
    }
    QGeoPositionInfo lastKnownPosition(bool) const override { return {}; }
    PositioningMethods supportedPositioningMethods() const override { return AllPositioningMethods; }
    int minimumUpdateInterval() const override { return 100; }
    Error error() const override { return NoError; }
    void startUpdates() override { bezi = true; }
    void stopUpdates() override { bezi = false; }
    void requestUpdate(int) override {}
    void Chyba(Error e) { emit errorOccurred(e); }
    bool bezi = false;
};

class HlavniOknoPoloha : public ::testing::Test {
protected:
    void SetUp() override {
        okno = std::make_unique<THlavniOkno>();
        okno->Poloha()->NastavTvorbuZdroje([this](QObject *rodic) {
            zdroj = new tZdrojPolohy(rodic);
            QObject::connect(zdroj, &QObject::destroyed, [this] { zdroj = nullptr; });
            return zdroj;
        });
    }
    tZaznamovyFormular *Okno(int typ) {
        tProjekt *p = okno->PridejProjekt(std::make_unique<tProjekt>());
        formulare.push_back(std::make_unique<tZaznamovyFormular>(p, tTypOkna(typ)));
        okno->NastavAktivniOkno(formulare.back().get());
        return formulare.back().get();
    }
    QString Text(const char *n) { return okno->PanelGps()->findChild<QLabel *>(QString::fromLatin1(n))->text(); }
    uint32_t Symbol() {
        return okno->PanelGps()->findChild<QLabel *>(u"lGpsSymbol"_s)->property("barva").toUInt();
    }

    tZaznamDialogu dialogy;
    std::vector<std::unique_ptr<tZaznamovyFormular>> formulare;
    std::unique_ptr<THlavniOkno> okno;
    tZdrojPolohy *zdroj = nullptr;
};

TEST_F(HlavniOknoPoloha, TheSourceRunsExactlyWhileGpsIsChecked) {
    okno->show();
    Okno(0);
    EXPECT_FALSE(okno->Poloha()->Active());
    okno->ProvedAkci(u"aGpsPanel"_s);
    ASSERT_NE(zdroj, nullptr);
    EXPECT_TRUE(zdroj->bezi);
    EXPECT_TRUE(okno->Poloha()->Active());
    EXPECT_TRUE(okno->PanelGps()->isVisible());
    okno->ProvedAkci(u"aGpsPanelZavrit"_s);
    EXPECT_FALSE(okno->Akce(u"aGpsPanel"_s)->isChecked());
    EXPECT_FALSE(okno->Poloha()->Active());
    EXPECT_EQ(zdroj, nullptr);  // the source is gone with the reports
    EXPECT_FALSE(okno->PanelGps()->isVisible());
    // Checked again, then unchecked by its own action.
    okno->ProvedAkci(u"aGpsPanel"_s);
    EXPECT_TRUE(okno->Poloha()->Active());
    okno->ProvedAkci(u"aGpsPanel"_s);
    EXPECT_FALSE(okno->Poloha()->Active());
}

// A refused permission, a source error, or no source at all: the user is told why, and "GPS"
// goes off with its panel instead of staying checked over an empty position.
TEST_F(HlavniOknoPoloha, AFailingSourceIsReportedAndTurnsGpsOff) {
    okno->show();
    Okno(0);
    const struct {
        QGeoPositionInfoSource::Error chyba;
        bool zadnyZdroj;
        const char *text;
    } pripady[] = {
        {QGeoPositionInfoSource::AccessError, false, "systém programu nepovolil přístup k poloze"},
        {QGeoPositionInfoSource::UnknownSourceError, false, "skončilo chybou zdroje polohy"},
        {QGeoPositionInfoSource::NoError, true, "v systému není žádný zdroj polohy"},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.text);
        dialogy.zaznamy.clear();
        if (c.zadnyZdroj) okno->Poloha()->NastavTvorbuZdroje([](QObject *) { return nullptr; });
        okno->ProvedAkci(u"aGpsPanel"_s);
        if (!c.zadnyZdroj) {
            ASSERT_NE(zdroj, nullptr);
            EXPECT_TRUE(okno->PanelGps()->isVisible());
            zdroj->Chyba(c.chyba);
        }
        ASSERT_TRUE(Cekani::Dockej([&] { return !dialogy.zaznamy.empty(); }));
        EXPECT_TRUE(dialogy.zaznamy[0].text.contains(QString::fromUtf8(c.text))) << dialogy.zaznamy[0].text.toStdString();
        EXPECT_FALSE(okno->Akce(u"aGpsPanel"_s)->isChecked());
        EXPECT_FALSE(okno->Poloha()->Active());
        EXPECT_FALSE(okno->PanelGps()->isVisible());
        EXPECT_EQ(zdroj, nullptr);
    }
}

TEST_F(HlavniOknoPoloha, ThePanelShowsPositionAndAccuracy) {
    Okno(0);
    okno->ProvedAkci(u"aGpsPanel"_s);
    ASSERT_NE(zdroj, nullptr);
    EXPECT_TRUE(Text("lGpsPozice").isEmpty());  // nothing known yet
    struct {
        double presnost;
        const char *text;
        uint32_t barva;
    } pripady[] = {
        {3, "± 3.0 m", 0x00FF00},     {5, "± 5.0 m", 0x00FF00},   {5.01, "± 5.0 m", 0xFFFF00},
        {10, "± 10.0 m", 0xFFFF00},   {15, "± 15.0 m", 0xFFA500}, {15.04, "± 15.0 m", 0xFF0000},
        {250.3, "± 250.3 m", 0xFF0000},
    };
    for (const auto &c : pripady) {
        zdroj->Ohlas(50.0755381, -14.4378005, c.presnost);
        SCOPED_TRACE(c.presnost);
        EXPECT_EQ(Text("lGpsPozice"), u"50.0755381 N, 14.4378005 W"_s);
        EXPECT_EQ(Text("lGpsPresnost"), QString::fromUtf8(c.text));
        EXPECT_EQ(Symbol(), c.barva);
    }
    // A report without an accuracy shows none and counts as the worst.
    zdroj->Ohlas(-33.5, 70.25, -1);
    EXPECT_EQ(Text("lGpsPozice"), u"33.5000000 S, 70.2500000 E"_s);
    EXPECT_TRUE(Text("lGpsPresnost").isEmpty());
    EXPECT_EQ(Symbol(), 0xFF0000u);
}

TEST_F(HlavniOknoPoloha, ActionsAndTheProjectFollowTheKnownPosition) {
    tZaznamovyFormular *f = Okno(0);
    double sirka = 0, delka = 0;
    IHlavniOkno *hlavni = SluzbyProjektu::HlavniOkno();
    ASSERT_EQ(hlavni, static_cast<IHlavniOkno *>(okno.get()));
    EXPECT_FALSE(hlavni->DejPolohu(sirka, delka));
    EXPECT_FALSE(okno->Akce(u"aGpsMojePozice"_s)->isEnabled());
    okno->ProvedAkci(u"aGpsPanel"_s);
    ASSERT_NE(zdroj, nullptr);
    zdroj->Ohlas(49.5, 17.25, 4);
    // The first known position re-evaluates the actions by itself.
    EXPECT_TRUE(okno->Akce(u"aGpsMojePozice"_s)->isEnabled());
    EXPECT_FALSE(okno->Akce(u"aGpsPresunoutPrvek"_s)->isEnabled());  // nothing selected
    ASSERT_TRUE(hlavni->DejPolohu(sirka, delka));
    EXPECT_DOUBLE_EQ(sirka, 49.5);
    EXPECT_DOUBLE_EQ(delka, 17.25);
    // Kinds: plan and terrain windows only.
    Okno(1);
    EXPECT_FALSE(okno->Akce(u"aGpsMojePozice"_s)->isEnabled());
    Okno(2);
    EXPECT_TRUE(okno->Akce(u"aGpsMojePozice"_s)->isEnabled());
    // The position stays known after the reports stop.
    okno->ProvedAkci(u"aGpsPanel"_s);
    EXPECT_TRUE(hlavni->DejPolohu(sirka, delka));
    EXPECT_TRUE(okno->Akce(u"aGpsMojePozice"_s)->isEnabled());
    // The button sends its code to the active window.
    okno->NastavAktivniOkno(f);
    f->prikazy.clear();
    okno->ProvedAkci(u"aGpsMojePozice"_s);
    EXPECT_EQ(f->prikazy, (std::vector<std::pair<int32_t, intptr_t>>{{pkGpsMojePozice, 0}}));
}

TEST(HlavniOknoFotoatlasy, TheAtlasFolderIsAskedForAndKeptWithItsAlbum) {
    QTemporaryDir d;
    PripojeneFotky::VytvorFotoAlba(d.path() + "/");
    tZaznamDialogu dialogy;
    THlavniOkno okno;
    struct {
        const char *akce, *titulek, *otazka;
        tFotkyIE *album;
    } atlasy[] = {
        {"aAcer", "CD-ROM Acer...", "Zadejte cestu k souborům CD-ROM Acer", PripojeneFotky::FotkyAcer},
        {"aArborius", "CD-ROM Arborius...", "Zadejte cestu k souborům CD-ROM Arborius", PripojeneFotky::FotkyArborius},
    };
    for (const auto &a : atlasy) {
        SCOPED_TRACE(a.akce);
        dialogy.zaznamy.clear();
        a.album->Adresar = u"/media/cd/"_s;
        a.album->fUlozit = false;
        EXPECT_TRUE(okno.Akce(QString::fromLatin1(a.akce))->isEnabled());
        // Cancel changes nothing.
        okno.ProvedAkci(QString::fromLatin1(a.akce));
        ASSERT_EQ(dialogy.zaznamy.size(), 1u);
        EXPECT_EQ(dialogy.zaznamy[0].titulek, QString::fromUtf8(a.titulek));
        EXPECT_EQ(dialogy.zaznamy[0].text, QString::fromUtf8(a.otazka));
        EXPECT_EQ(dialogy.zaznamy[0].predvyplneno, u"/media/cd/"_s);
        EXPECT_EQ(a.album->Adresar, u"/media/cd/"_s);
        EXPECT_FALSE(a.album->fUlozit);
        // OK keeps the answer with its closing slash and marks the album for saving.
        dialogy.zadaneTexty.push_back(u"/mnt/atlas"_s);
        okno.ProvedAkci(QString::fromLatin1(a.akce));
        EXPECT_EQ(a.album->Adresar, u"/mnt/atlas/"_s);
        EXPECT_TRUE(a.album->fUlozit);
    }
    EXPECT_EQ(PripojeneFotky::FotkyAcer->Adresar, u"/mnt/atlas/"_s);
    PripojeneFotky::ZrusFotoAlba();
    // Without albums the actions do nothing.
    dialogy.zaznamy.clear();
    okno.ProvedAkci(u"aAcer"_s);
    EXPECT_TRUE(dialogy.zaznamy.empty());
}

} // namespace
