// The event log: created by the first event, appended by later ones, Windows-1250 bytes,
// the active window's caption only when there is one, and a log that cannot be written
// never hides the error being reported.
#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <QTemporaryDir>

#include "common/ZaznamDialogu.h"
#include "core/Chyby.h"
#include "core/Kodovani.h"
#include "core/Slozky.h"
#include "shell/ZaznamHlaseni.h"
#include "shell/ui/Aplikace.h"

using namespace Qt::StringLiterals;

namespace {

class Hlaseni : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        puvodni = SlozkaDat;
        SlozkaDat = dir.path() + "/";
        ZaznamHlaseni::NastavHodiny([] { return QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)); });
    }
    void TearDown() override {
        SlozkaDat = puvodni;
        ZaznamHlaseni::NastavHodiny({});
        ZaznamHlaseni::NastavZdrojTitulku({});
    }
    QByteArray Obsah() {
        QFile f(SlozkaDat + "Hlaseni.log");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir dir;
    QString puvodni;
};

TEST_F(Hlaseni, LinesAreAppendedInWindows1250) {
    AppendReportLog(u"První chyba: žluťoučký kůň"_s);
    ZaznamHlaseni::NastavZdrojTitulku([]() -> std::optional<QString> { return u"Možnosti"_s; });
    AppendReportLog(u"Druhá"_s);
    const QByteArray b = Obsah();
    // Czech letters as single bytes of code page 1250 ("ž" is 0x9E, "ů" 0xF9).
    EXPECT_TRUE(b.contains("\x9elu\x9do" "u\xe8k\xfd k\xf9\xf2"));
    EXPECT_FALSE(b.contains('\0'));
    const QList<QByteArray> radky = b.split('\n');
    ASSERT_EQ(radky.size(), 3);
    EXPECT_TRUE(radky[2].isEmpty());
    for (const QByteArray &r : radky.mid(0, 2)) EXPECT_TRUE(r.endsWith('\r'));
    const QStringList prvni = Kodovani::Z1250(radky[0].chopped(1)).split(u'\t');
    ASSERT_EQ(prvni.size(), 4);  // no active window: the line ends with the message
    EXPECT_TRUE(prvni[1].startsWith(u"HTW="_s));
    EXPECT_TRUE(prvni[2].contains(QRegularExpression(u"^OS=\\d+\\.\\d+\\.\\d+$"_s))) << qPrintable(prvni[2]);
    EXPECT_EQ(prvni[3], u"První chyba: žluťoučký kůň"_s);
    const QStringList druhy = Kodovani::Z1250(radky[1].chopped(1)).split(u'\t');
    ASSERT_EQ(druhy.size(), 5);
    EXPECT_EQ(druhy[4], u"[Možnosti]"_s);
    EXPECT_EQ(druhy[0], prvni[0]);
}

TEST_F(Hlaseni, ACaptionThatCannotBeReadBecomesAnExclamationMark) {
    ZaznamHlaseni::NastavZdrojTitulku([]() -> std::optional<QString> { throw ExHortana(u"x"_s); });
    AppendReportLog(u"Zpráva"_s);
    EXPECT_TRUE(Obsah().endsWith("Zpr\xe1va\t[!]\r\n"));
}

TEST_F(Hlaseni, NothingIsWrittenBeforeTheFoldersAreKnown) {
    SlozkaDat.clear();
    AppendReportLog(u"Brzy"_s);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(Hlaseni, ALogThatCannotBeWrittenRaisesButTheErrorIsStillShown) {
    ASSERT_TRUE(QDir().mkpath(SlozkaDat + "Hlaseni.log"));  // a folder where the file should be
    EXPECT_THROW(AppendReportLog(u"Chyba"_s), ExHortana);
    tZaznamDialogu z;
    THortanaAplikace::ZobrazAZaznamenej(u"Něco se nepovedlo."_s);
    EXPECT_EQ(z.Texty(), QStringList{u"Něco se nepovedlo."_s});
}

} // namespace
