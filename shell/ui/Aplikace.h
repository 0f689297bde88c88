#pragma once
// The application object: every exception that reaches the event loop is shown to the user
// and written to the event log, and the program goes on. A silent abort shows nothing.
#include <QApplication>

class THortanaAplikace : public QApplication {
public:
    THortanaAplikace(int &argc, char **argv);
    bool notify(QObject *prijemce, QEvent *udalost) override;
    // Shows the message and logs it; a failing log is swallowed, so it never hides the error.
    static void ZobrazAZaznamenej(const QString &zprava);
};
