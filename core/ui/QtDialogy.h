#pragma once
// The message boxes, questions, beep and hourglass of the program on Qt Widgets.
// The shell installs one instance at start-up (Dialogy::Nastav).
#include <QPointer>
#include <QWidget>

#include "core/Dialogy.h"
#include "core/Prubeh.h"

class QMessageBox;

class tQtDialogy : public tDialogy, public IPrubeh {
public:
    void Zprava(const QString &titulek, const QString &text) override;
    int AnoNeStorno(const QString &text) override;
    int AnoNeStornoVse(const QString &text) override;
    int Opakovat(const QString &text) override;
    bool ZadejText(const QString &titulek, const QString &otazka, QString &text) override;
    bool UlozitJako(const QString &titulek, const QString &filtr, QString &soubor,
                    bool zeptatSeNaPrepsani = true) override;
    void Pipni() override;
    void PresypaciHodiny(bool zapnout) override;
    void Prubeh(const QString &text) override;
    void KonecPrubehu() override;
    bool PostupPrubehu(double podil, bool lzeZrusit) override;

    // The owner of a box: the active window, else the application's main window.
    static QWidget *Vlastnik();

    // The progress note while it shows (for tests).
    QWidget *HlaseniOPrubehu() const;

private:
    int fHodiny = 0;
    QPointer<QWidget> fPrubeh;
};
