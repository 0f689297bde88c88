#pragma once
// The application object: every exception that reaches the event loop is shown to the user
// and written to the event log, and the program goes on. A silent abort shows nothing.
#include <QApplication>
#include <QString>
#include <optional>

class QTranslator;

class THortanaAplikace : public QApplication {
public:
    THortanaAplikace(int &argc, char **argv);
    bool notify(QObject *prijemce, QEvent *udalost) override;
    // Shows the message and logs it; a failing log is swallowed, so it never hides the error.
    static void ZobrazAZaznamenej(const QString &zprava);
    // The same for an error raised inside a dialog, in the box captioned "Upozornění".
    static void UpozorneniAZaznam(const QString &zprava);
    // The caption of the program's active window for the event log's lines: the modal dialog,
    // the active window, else the shown main window; none when there is none of them.
    static std::optional<QString> TitulekAktivnihoOkna();
    // Qt's own texts (file dialogs, standard buttons, context menus of fields) in Czech from
    // Qt's translations installed on the system; the translator belongs to vlastnik and is
    // installed in the application. nullptr when the translations are not there.
    static QTranslator *NactiPrekladyQt(QObject *vlastnik);
    // The translation of the language chosen in "&Jazyk" (read from the settings, so after
    // the application's names are set); none for the default.
    static QTranslator *NactiPrekladProgramu(QObject *vlastnik);
};
