// The program's entry point; it stays small: the shell does the real start-up.
#include <QApplication>
#include <QDialog>
#include <QSocketNotifier>
#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

#include "core/ui/KlavesyProgramu.h"
#include "plantdb/ui/ProhlizecHtmlZaklad.h"
#include "shell/Prepinace.h"
#include "shell/SlozkyProgramu.h"
#include "shell/ui/Aplikace.h"
#include "shell/ui/HlavniOkno.h"
#include "shell/ui/StartProgramu.h"

namespace {
int gSignalFd[2] = {-1, -1};

void OnTerminate(int) {
    const char c = 1;
    [[maybe_unused]] auto n = ::write(gSignalFd[0], &c, 1);
}

// Set by SIGTERM and SIGINT: the main event loop ended to close the program.
bool gUkoncitSignalem = false;

// SIGTERM and SIGINT end the program through the event loop, so it closes in order instead of
// dying in the middle of a write.
void QuitOnSignals(QApplication &app) {
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, gSignalFd) != 0) return;
    auto *n = new QSocketNotifier(gSignalFd[1], QSocketNotifier::Read, &app);
    QObject::connect(n, &QSocketNotifier::activated, &app, [] {
        char c;
        [[maybe_unused]] auto r = ::read(gSignalFd[1], &c, 1);
        // A modal window (a save dialog, a question) runs an event loop of its own inside a
        // command that still works on a project; closing the windows from in there would free
        // the project under that command. So the open windows are cancelled and every event
        // loop ends; the main window closes in main, once every command has returned.
        gUkoncitSignalem = true;
        if (QWidget *popup = QApplication::activePopupWidget()) popup->close();
        for (int i = 0; i < 16; ++i) {
            QWidget *m = QApplication::activeModalWidget();
            if (!m) break;
            if (auto *d = qobject_cast<QDialog *>(m)) d->reject();
            else m->close();
            if (QApplication::activeModalWidget() == m) break;
        }
        // Unlike quit(), exit() closes no window: it only ends the event loops.
        QCoreApplication::exit(0);
    });
    struct sigaction sa {};
    sa.sa_handler = OnTerminate;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
}
} // namespace

int main(int argc, char **argv) {
    // The help and the version are printed before any window system is touched: they work
    // without a screen and never reach a running program.
    QStringList parametry;
    for (int i = 1; i < argc; ++i) parametry << QString::fromLocal8Bit(argv[i]);
    if (const auto dotaz = Prepinace::Dotaz(parametry); dotaz != Prepinace::tDotaz::Zadny) {
        std::fputs(Prepinace::Odpoved(dotaz).toLocal8Bit().constData(), stdout);
        return 0;
    }
    // Software OpenGL asked for in the settings: Mesa's renderer is chosen when Qt makes its
    // first context, inside the application object, so it is set before that (a value the
    // user gave the environment himself stays).
    if (NastaveniChtejiSoftwaroveOpenGl(parametry)) {
        if (!qEnvironmentVariableIsSet("LIBGL_ALWAYS_SOFTWARE")) qputenv("LIBGL_ALWAYS_SOFTWARE", "1");
        QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL);
    }
    ProhlizecHtml::PripravAplikaci();
    THortanaAplikace app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Hortana"));
    QApplication::setOrganizationName(QStringLiteral("HTW"));
    THortanaAplikace::NactiPrekladProgramu(&app);
    UNI::NastavKlavesyProgramu(&app);
    QuitOnSignals(app);
    // The atlas pages' browser window is a module loaded when the first page opens.
    ProhlizecHtml::NastavVytvoreni(ProhlizecHtml::VytvoreniZModulu(ProhlizecHtml::SouboryModulu()));
    tStartProgramu start;
    if (!start.Priprav(QApplication::arguments().mid(1))) return start.Kod();
    return start.Spust([&app](QWidget &okno) {
        int rc = gUkoncitSignalem ? 0 : app.exec();
        // Ended by a signal (a logout, a shutdown, kill): nobody is there to answer, so nothing
        // is asked; unsaved projects go to their autosave copies and the program ends.
        if (gUkoncitSignalem) {
            if (auto *hlavni = dynamic_cast<THlavniOkno *>(&okno)) hlavni->UkonciBezDotazu();
            else okno.close();
            QApplication::closeAllWindows();
            rc = 0;
        }
        return rc;
    });
}
