// The event log: created by the first event, appended by later ones, UTF-8 after its byte
// order mark (a Windows-1250 log of earlier versions converted at its first new line), the
// active window's caption only when there is one, and a log that cannot be written never
// hides the error being reported.
#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <QTemporaryDir>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>

#include "common/Cekani.h"
#include "common/ZaPripadu.h"
#include "common/ZaznamDialogu.h"
#include "core/ui/QtDialogy.h"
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

TEST_F(Hlaseni, LinesAreAppendedInUtf8AfterTheByteOrderMark) {
    AppendReportLog(u"První chyba: žluťoučký kůň"_s);
    ZaznamHlaseni::NastavZdrojTitulku([]() -> std::optional<QString> { return u"Možnosti"_s; });
    AppendReportLog(u"Druhá"_s);
    const QByteArray b = Obsah();
    ASSERT_TRUE(b.startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(b.count("\xEF\xBB\xBF"), 1) << "the mark once, at the start";
    EXPECT_TRUE(b.contains(u"žluťoučký kůň"_s.toUtf8()));
    EXPECT_FALSE(b.contains('\0'));
    const QList<QByteArray> radky = b.mid(3).split('\n');
    ASSERT_EQ(radky.size(), 3);
    EXPECT_TRUE(radky[2].isEmpty());
    for (const QByteArray &r : radky.mid(0, 2)) EXPECT_TRUE(r.endsWith('\r'));
    const QStringList prvni = QString::fromUtf8(radky[0].chopped(1)).split(u'\t');
    ASSERT_EQ(prvni.size(), 4);  // no active window: the line ends with the message
    EXPECT_TRUE(prvni[1].startsWith(u"HTW="_s));
    EXPECT_TRUE(prvni[2].contains(QRegularExpression(u"^OS=\\d+\\.\\d+\\.\\d+$"_s))) << qPrintable(prvni[2]);
    EXPECT_EQ(prvni[3], u"První chyba: žluťoučký kůň"_s);
    const QStringList druhy = QString::fromUtf8(radky[1].chopped(1)).split(u'\t');
    ASSERT_EQ(druhy.size(), 5);
    EXPECT_EQ(druhy[4], u"[Možnosti]"_s);
    EXPECT_EQ(druhy[0], prvni[0]);
}

// A log an earlier version wrote in Windows-1250 keeps its Czech letters: the first new line
// converts it whole, and the file is one UTF-8 text from then on.
TEST_F(Hlaseni, AnEarlierWindows1250LogIsConvertedAtItsFirstNewLine) {
    const QString stary = u"1.1.2020 10:00\tHTW=6.26\tOS=5.4.0\tStará chyba: žluťoučký kůň\r\n"_s;
    {
        QFile f(SlozkaDat + "Hlaseni.log");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Kodovani::Na1250(stary));
    }
    AppendReportLog(u"Nová chyba: čeština"_s);
    AppendReportLog(u"Další"_s);
    const QByteArray b = Obsah();
    ASSERT_TRUE(b.startsWith("\xEF\xBB\xBF"));
    const QString text = QString::fromUtf8(b.mid(3));
    EXPECT_FALSE(text.contains(QChar::ReplacementCharacter));
    const QStringList radky = text.split(u"\r\n"_s, Qt::SkipEmptyParts);
    ASSERT_EQ(radky.size(), 3) << qPrintable(text);
    EXPECT_EQ(radky[0] + u"\r\n"_s, stary);
    EXPECT_TRUE(radky[1].endsWith(u"\tNová chyba: čeština"_s)) << qPrintable(radky[1]);
    EXPECT_TRUE(radky[2].endsWith(u"\tDalší"_s)) << qPrintable(radky[2]);
    // Replaced whole and safely: no temporary file or copy stays beside it.
    EXPECT_EQ(QDir(SlozkaDat).entryList(QDir::Files), QStringList{u"Hlaseni.log"_s});
}

TEST_F(Hlaseni, ACaptionThatCannotBeReadBecomesAnExclamationMark) {
    ZaznamHlaseni::NastavZdrojTitulku([]() -> std::optional<QString> { throw ExHortana(u"x"_s); });
    AppendReportLog(u"Zpráva"_s);
    EXPECT_TRUE(Obsah().endsWith(u"Zpráva\t[!]\r\n"_s.toUtf8()));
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

// An error that reaches the user from a window: the box is answered with Enter as the user
// answers it, and the log's line names the window the user was working in.
TEST_F(Hlaseni, TheLineOfAnErrorShownToTheUserNamesTheActiveWindow) {
    ZaznamHlaseni::NastavZdrojTitulku(&THortanaAplikace::TitulekAktivnihoOkna);
    tQtDialogy skutecne;
    tDialogy *predtim = Dialogy::Nastav(&skutecne);
    struct tZpet {
        tDialogy *d;
        ~tZpet() { Dialogy::Nastav(d); }
    } zpet{predtim};
    QDialog okno;
    okno.setWindowTitle(u"Nastavení rastru"_s);
    okno.resize(300, 200);
    okno.show();
    okno.activateWindow();
    ASSERT_TRUE(Cekani::Aktivni(&okno));
    QString textBoxu;
    std::function<void()> odpovez = [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) {
            QTimer::singleShot(0, ZaPripadu::Kontext(), odpovez);
            return;
        }
        textBoxu = box->text();
        QTest::keyClick(box, Qt::Key_Return);
    };
    QTimer::singleShot(0, ZaPripadu::Kontext(), odpovez);
    THortanaAplikace::ZobrazAZaznamenej(u"Rozestup rastru musí být kladný."_s);
    EXPECT_EQ(textBoxu, u"Rozestup rastru musí být kladný."_s);
    const QString log = QString::fromUtf8(Obsah());
    EXPECT_TRUE(log.endsWith(u"\tRozestup rastru musí být kladný.\t[Nastavení rastru]\r\n"_s)) << qPrintable(log);
}

} // namespace
