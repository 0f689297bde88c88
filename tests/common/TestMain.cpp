// The main of every test executable: a QApplication exists for the whole run, because
// fonts, images, the clipboard and widgets need one. The program works in a folder of its own
// (its working folder and the default folder of autosave copies), removed at its end, and a
// case that leaves an autosave copy behind fails; the watchdog (tests/common/Hlidac.h) ends a
// run in which no case makes progress.
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QLocale>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>
#include <gtest/gtest.h>
#include <set>

#include "core/Slozky.h"
#include "tests/common/Hlidac.h"
#include "tests/common/ZaPripadu.h"

#include "core/ui/KlavesyProgramu.h"

namespace {
// A window a case leaves open (a non-modal window a command opened beside the plan, a dialog
// never answered) stays on the screen of the whole run: it lies over the next cases' windows,
// takes their pointer and may hold the keyboard, so that a case passes or fails by the order
// the cases run in. Each case ends with the windows it left closed, as the user would close
// them, and says which they were, so that the case can be taught to close its own.
class tZavriOpusteneOkna : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo &info) override {
        QStringList opustene;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || w->windowType() == Qt::Desktop) continue;
            opustene << QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(w->metaObject()->className()), w->windowTitle());
            w->close();
            if (w->isVisible()) w->hide();  // a window that refuses to close (it asks first)
        }
        if (opustene.isEmpty()) return;
        // The windows that free themselves when closed go before the next case starts.
        for (int i = 0; i < 3; ++i) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        std::fprintf(stderr, "%s.%s left open and closed now: %s\n", info.test_suite_name(), info.name(),
                     qPrintable(opustene.join(QStringLiteral(", "))));
    }
};

// The autosave copies ("*.!prj") under the given folders.
std::set<QString> KopieVe(const QStringList &slozky) {
    std::set<QString> r;
    for (const QString &s : slozky) {
        if (s.isEmpty() || !QDir(s).exists()) continue;
        QDirIterator it(s, {QStringLiteral("*.!prj")}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) r.insert(QFileInfo(it.next()).absoluteFilePath());
    }
    return r;
}

// A case that makes a project works in a folder of its own and leaves nothing behind: an
// autosave copy it left (in the program's folder, in the autosave folder it set, in the
// folder CTest started the program in) fails it, and is removed so that the next case starts
// clean. Each case's start and end is progress for the watchdog.
class tHlidejPripady : public ::testing::EmptyTestEventListener {
public:
    explicit tHlidejPripady(QStringList slozky) : fSlozky(std::move(slozky)) {}

private:
    QStringList fSlozky;
    std::set<QString> fPred;
    QStringList Slozky() const { return fSlozky + QStringList{SlozkaAutoSave}; }
    void OnTestStart(const ::testing::TestInfo &info) override {
        Hlidac::Pokrok(QStringLiteral("%1.%2").arg(QString::fromUtf8(info.test_suite_name()), QString::fromUtf8(info.name())));
        fPred = KopieVe(Slozky());
    }
    void OnTestEnd(const ::testing::TestInfo &) override {
        Hlidac::Pokrok();
        // What the case queued for later and never got to run goes with it (tests/common/ZaPripadu.h).
        ZaPripadu::Konec();
        QStringList nove;
        for (const QString &k : KopieVe(Slozky()))
            if (!fPred.count(k)) nove << k;
        if (nove.isEmpty()) return;
        ADD_FAILURE() << "the case left autosave copies behind: " << nove.join(QStringLiteral(", ")).toStdString();
        for (const QString &k : nove) QFile::remove(k);
    }
};
} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Ten minutes without a case ending or a wait getting its event: a whole shard was once
    // given that long, so no case runs so long between two marks of progress.
    Hlidac::Spust(Hlidac::Mez(600));
    QApplication app(argc, argv);
    // Tests that care about the locale set it themselves; the rest see a fixed one.
    QLocale::setDefault(QLocale::c());
    // The keyboard behaves in every window as in the program.
    UNI::NastavKlavesyProgramu(&app);
    ::testing::InitGoogleTest(&argc, argv);
    // The folder of the program's own: what a case writes without a folder of its own lands
    // there, and the folder goes with the program.
    const QString spusteno = QDir::currentPath();
    QTemporaryDir vlastni(QDir::tempPath() + QStringLiteral("/hortana-test-XXXXXX"));
    if (!vlastni.isValid() || !QDir().mkpath(vlastni.filePath(QStringLiteral("Autosave")))) {
        std::fprintf(stderr, "no folder of the test program's own could be made in %s\n", qPrintable(QDir::tempPath()));
        return 1;
    }
    QDir::setCurrent(vlastni.path());
    if (SlozkaAutoSave.isEmpty()) SlozkaAutoSave = vlastni.filePath(QStringLiteral("Autosave")) + QLatin1Char('/');
    const std::set<QString> vSpustenePred = KopieVe({spusteno});
    // GoogleTest calls the listeners' ends in reverse order: the copies are looked for once the
    // windows a case left are closed.
    ::testing::UnitTest::GetInstance()->listeners().Append(new tHlidejPripady({vlastni.path(), spusteno}));
    ::testing::UnitTest::GetInstance()->listeners().Append(new tZavriOpusteneOkna);
    int vysledek = RUN_ALL_TESTS();
    // What the cases left where the program was started (outside any case: the program's own
    // objects at its end).
    QStringList nove;
    for (const QString &k : KopieVe({spusteno}))
        if (!vSpustenePred.count(k)) nove << k;
    if (!nove.isEmpty()) {
        std::fprintf(stderr, "FAIL: the test program left autosave copies behind: %s\n", qPrintable(nove.join(QStringLiteral(", "))));
        vysledek = 1;
    }
    QDir::setCurrent(spusteno);
    return vysledek;
}
