#pragma once
// The line settings dialog "Tloušťka, barva a typ čáry": width, colour and line kind of a
// line style, each by layer, by element kind or own, and the line-kind scale. Every control
// edits a working copy; OK copies it into the caller's style, Storno leaves it alone.
#include "core/ui/VzorForm.h"
#include "project/CaraBgra.h"

class QComboBox;
class QLabel;
class QRadioButton;
class TfrTypCary;
class tBarva;
class tDruhyCarSeznam;

class TNastaveniCaryForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TNastaveniCaryForm(QWidget *parent = nullptr, const tDruhyCarSeznam *seznam = nullptr);

    void Nastav(tCaraBgra &aCil, bool aSmiDleVrstvy, bool aSmiDleKategorie, bool aSmiMeritkoCary);

    // The line kind chosen last in any line settings dialog of this run (0 at first).
    static int32_t PosledniTypCary();
    static void NastavPosledniTypCary(int32_t kod);

    tCaraBgra *Cil = nullptr;
    tCaraBgra CaraPracovni;
    tCaraBgra CaraKopie;
    bool SmiDleVrstvy = true, SmiDleKategorie = true, SmiMeritkoCary = true;
    bool Programove = false;

    QRadioButton *eTloustkaDleVrstvy, *eTloustkaDleKategorie, *eTloustkaVlastni;
    QWidget *tloustky;
    QComboBox *tl100, *tl50, *tl200, *tl500;
    QRadioButton *eBarvaDleVrstvy, *eBarvaDleKategorie, *eBarvaVlastni;
    tBarva *bCary;
    QRadioButton *eTypCaryDleVrstvy, *eTypCaryDleKategorie, *eTypCaryVlastni;
    TfrTypCary *frTypCary;
    QLabel *lTypCaryMeritko;
    QComboBox *eTypCaryMeritko;
    QLabel *lTypCaryMeritkoInfo;
    QPushButton *btnObnovit;

protected:
    void showEvent(QShowEvent *e) override;
    void OKClick() override;

private:
    void Obnov(bool sMeritkem);
};
