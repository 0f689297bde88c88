// The news: the text made of the news file for the version the user has seen, the version
// file, and the news window once after an update.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "common/ZaznamDialogu.h"
#include "core/Slozky.h"
#include "shell/Novinky.h"
#include "shell/ui/HlavniOkno.h"
#include "shell/ui/NovinkyForm.h"

using namespace Qt::StringLiterals;

namespace {

// A line starting with "$" opens a version: its number, a tab and its date. The lines below it
// belong to that version, and the newest version comes first. The line of two blanks is there on
// purpose: its blanks must not reach the text.
const QStringList kNovinky = {u"$627\t13. 12. 2026"_s, u"+ Úvodní obrazovka"_s, u"  "_s, u"- Oprava ukládání"_s,
                              u"$626\t1. 9. 2026"_s,  u"+ Rozvržení tisku"_s,  u"$625\t2. 5. 2026"_s,
                              u"+ Vrstvy"_s};

// The version already seen is left out itself: with 625 seen, 6.27 and 6.26 are told and 6.25 is
// not. 0 stands below every number here, so it gives the whole file, 627 gives nothing, and a true
// third argument overrides the stop, whatever was seen.
TEST(Novinky, TextStopsAtTheFirstVersionSeen) {
    const QString nadpis = u"Verze 6.27 z 13. 12. 2026"_s;
    // The heading is underlined with as many "=" as it has characters, 25 here. One empty line
    // follows the underline and each item.
    const QString jen627 = nadpis + u"\n"_s + QString(nadpis.size(), u'=') + u"\n\n+ Úvodní obrazovka\n\n- Oprava ukládání\n\n"_s;
    struct {
        int videl;
        bool vse;
        QStringList ma, nema;
    } pripady[] = {
        {626, false, {nadpis, u"- Oprava ukládání"_s}, {u"Verze 6.26"_s, u"Rozvržení tisku"_s}},
        {625, false, {nadpis, u"Verze 6.26 z 1. 9. 2026"_s, u"+ Rozvržení tisku"_s}, {u"Verze 6.25"_s, u"Vrstvy"_s}},
        {626, true, {nadpis, u"Verze 6.26"_s, u"Verze 6.25 z 2. 5. 2026"_s, u"+ Vrstvy"_s}, {}},
        {0, false, {nadpis, u"Verze 6.25"_s}, {}},
        {627, false, {}, {nadpis, u"Úvodní"_s}},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.videl);
        const QString t = Novinky::Text(kNovinky, p.videl, p.vse);
        for (const QString &s : p.ma) EXPECT_TRUE(t.contains(s)) << s.toStdString() << "\n" << t.toStdString();
        for (const QString &s : p.nema) EXPECT_FALSE(t.contains(s)) << s.toStdString();
    }
    // The searches above say nothing of spacing or order, so one case is compared character by
    // character.
    EXPECT_EQ(Novinky::Text(kNovinky, 626, false), jen627);
    // A version line without a tab has no number and never stops the news.
    EXPECT_TRUE(Novinky::Text({u"$bez tabulátoru"_s, u"+ x"_s}, 626, false).contains(u"+ x"_s));
}

TEST(Novinky, LinesInEveryEncodingAndLineEnd) {
    const QStringList cekane = {u"$627\tdnes"_s, u"+ žluťoučký"_s};
    // The two bytes FF FE mark little-endian UTF-16, so the loop below puts the low byte first:
    // "ž", U+017E, becomes 7E 01.
    QByteArray utf16 = "\xFF\xFE";
    for (QChar c : u"$627\tdnes\r\n+ žluťoučký"_s) utf16.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    // The same two lines three times: UTF-8 without a mark and with a bare line feed, UTF-8 with
    // its mark and CR LF, and UTF-16. Neither the mark nor the CR may remain in the lines
    // returned.
    for (const QByteArray &d : {QByteArray("$627\tdnes\n+ \xC5\xBElu\xC5\xA5ou\xC4\x8Dk\xC3\xBD"),
                                QByteArray("\xEF\xBB\xBF$627\tdnes\r\n+ \xC5\xBElu\xC5\xA5ou\xC4\x8Dk\xC3\xBD"), utf16})
        EXPECT_EQ(Novinky::Radky(d), cekane);
}

// Points the global data and program folders at a temporary directory for one test and puts them
// back afterwards. SetUp writes the news file but no version file, so a test that needs an earlier
// version writes one itself.
class NovinkySoubory : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The old folders have to be noted before the globals are overwritten, as TearDown
        // restores them from these copies.
        puvodniDat = SlozkaDat;
        puvodniProgram = SlozkaProgramu;
        // Both folders end with a slash because file names are appended to them directly, as in
        // the expected path of HTW.VER.
        SlozkaDat = dir.path() + u"/data/"_s;
        SlozkaProgramu = dir.path() + u"/"_s;
        QDir().mkpath(SlozkaDat);
        QFile f(SlozkaProgramu + u"Novinky.txt"_s);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kNovinky.join(u"\r\n"_s).toUtf8());
    }
    void TearDown() override {
        SlozkaDat = puvodniDat;
        SlozkaProgramu = puvodniProgram;
    }
    // Replaces the whole file, since WriteOnly truncates. The data is on disk when the function
    // returns because the QFile closes at its end.
    void Zapis(const QString &soubor, const QByteArray &data) {
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }
    QTemporaryDir dir;
    QString puvodniDat, puvodniProgram;
    tZaznamDialogu dialogy;
};

TEST_F(NovinkySoubory, VersionFileReadsZeroForAnythingButANumber) {
    const QString v = Novinky::SouborVerze();
    EXPECT_EQ(v, SlozkaDat + u"HTW.VER"_s);
    EXPECT_EQ(Novinky::PrectiVerzi(v), 0);
    // Blanks round the number and anything after the first line are ignored, so " 627 \n600" reads
    // as 627. An empty file or one with letters reads as 0, just like a missing one.
    for (const auto &[obsah, cislo] : {std::pair{QByteArray("626\r\n"), 626}, {QByteArray("abc"), 0}, {QByteArray(""), 0},
                                       {QByteArray(" 627 \n600"), 627}}) {
        Zapis(v, obsah);
        EXPECT_EQ(Novinky::PrectiVerzi(v), cislo) << obsah.constData();
    }
    ASSERT_TRUE(Novinky::ZapisVerzi(v, 627));
    EXPECT_EQ(Novinky::PrectiVerzi(v), 627);
    QString chyba;
    // The folder is not created on the way: writing into a missing one returns false and fills in
    // the error text.
    EXPECT_FALSE(Novinky::ZapisVerzi(dir.path() + u"/neni/HTW.VER"_s, 627, &chyba));
    EXPECT_FALSE(chyba.isEmpty());
}

TEST_F(NovinkySoubory, ShownOnceAfterAnUpdateThenTheFileHoldsTheVersion) {
    Zapis(Novinky::SouborVerze(), "626\r\n");
    THlavniOkno w;
    int ukazano = 0;
    QString text;
    bool zaskrtavatko = false;
    auto *t = new QTimer(&w);
    // The news window is modal and holds up ZkusZobrazitNovinky until it closes, so the timer
    // works it from inside that window's own event loop.
    QObject::connect(t, &QTimer::timeout, [&] {
        auto *f = qobject_cast<TNovinkyForm *>(QApplication::activeModalWidget());
        // The property marks a window already dealt with, so a later tick that still finds it open
        // does not count it twice.
        if (!f || f->property("videno").toBool()) return;
        f->setProperty("videno", true);
        ++ukazano;
        // Read before the check box is clicked, so the checks after the window closes judge what
        // was shown first.
        text = f->eText->toPlainText();
        zaskrtavatko = f->cbVse->isVisible();
        // All versions on request.
        QTest::mouseClick(f->cbVse, Qt::LeftButton);
        // Clearing the text passes a failure on: the startsWith check below then fails if the
        // click did not bring in the older versions.
        if (!f->eText->toPlainText().contains(u"Verze 6.25"_s)) text.clear();
        QTest::mouseClick(f->bZavrit, Qt::LeftButton);
    });
    t->start(10);
    w.ZkusZobrazitNovinky();
    EXPECT_EQ(ukazano, 1);
    EXPECT_TRUE(zaskrtavatko);
    EXPECT_TRUE(text.startsWith(u"Verze 6.27 z 13. 12. 2026"_s)) << text.toStdString();
    EXPECT_FALSE(text.contains(u"Verze 6.26"_s));
    EXPECT_EQ(Novinky::PrectiVerzi(Novinky::SouborVerze()), 627);
    // The file now holds 627, so the second call has no news to show. The timer still runs and
    // would count another window.
    w.ZkusZobrazitNovinky();
    EXPECT_EQ(ukazano, 1);
}

TEST_F(NovinkySoubory, AFreshInstallationNotesTheVersionWithoutShowingTheNews) {
    QFile::remove(Novinky::SouborVerze());
    THlavniOkno w;
    int ukazano = 0;
    auto *t = new QTimer(&w);
    QObject::connect(t, &QTimer::timeout, [&] {
        if (auto *f = qobject_cast<TNovinkyForm *>(QApplication::activeModalWidget())) {
            ++ukazano;
            // An unwanted window is closed as well as counted; left open, it would block the test
            // instead of failing it.
            f->reject();
        }
    });
    t->start(10);
    w.ZkusZobrazitNovinky();
    EXPECT_EQ(ukazano, 0);
    EXPECT_EQ(Novinky::PrectiVerzi(Novinky::SouborVerze()), 627);
}

TEST_F(NovinkySoubory, MissingNewsFileSaysSoAndTheWindowStaysEmpty) {
    QFile::remove(SlozkaProgramu + u"Novinky.txt"_s);
    TNovinkyForm f;
    // Constructing the form is enough to load the news, so the message is recorded before anything
    // is shown. Its text is compared up to the bracket, after which the cause follows.
    ASSERT_EQ(dialogy.zaznamy.size(), 1u);
    EXPECT_TRUE(dialogy.Texty().at(0).startsWith(u"Při načítání novinek v programu došlo k chybě ("_s));
    EXPECT_TRUE(f.eText->toPlainText().isEmpty());
    // From the help menu: every version, no check box.
    TNovinkyForm g;
    // Without this, isVisible would be false for any widget of the form and the next check would
    // prove nothing.
    g.show();
    EXPECT_FALSE(g.cbVse->isVisible());
}

} // namespace
