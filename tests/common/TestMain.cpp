// The main of every test executable: a QApplication exists for the whole run, because
// fonts, images, the clipboard and widgets need one.
#include <QApplication>
#include <QLocale>
#include <QWidget>
#include <cstdio>
#include <gtest/gtest.h>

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
} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Tests that care about the locale set it themselves; the rest see a fixed one.
    QLocale::setDefault(QLocale::c());
    // The keyboard behaves in every window as in the program.
    UNI::NastavKlavesyProgramu(&app);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new tZavriOpusteneOkna);
    return RUN_ALL_TESTS();
}
