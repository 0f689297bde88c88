#pragma once
// The message boxes, questions, beep and hourglass of the program on Qt Widgets.
// The shell installs one instance at start-up (Dialogy::Nastav).
#include "core/Dialogy.h"

class QMessageBox;
class QWidget;

class tQtDialogy : public tDialogy {
public:
    void Zprava(const QString &titulek, const QString &text) override;
    int AnoNeStorno(const QString &text) override;
    int AnoNeStornoVse(const QString &text) override;
    int Opakovat(const QString &text) override;
    bool ZadejText(const QString &titulek, const QString &otazka, QString &text) override;
    void Pipni() override;
    void PresypaciHodiny(bool zapnout) override;

    // The owner of a box: the active window, else the application's main window.
    static QWidget *Vlastnik();

private:
    int fHodiny = 0;
};
