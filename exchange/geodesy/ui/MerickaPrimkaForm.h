#pragma once
// The property dialogs of the measuring line: name, font, text height and decimals of every
// selected line and, for one line, the table of its measured points; and the dialog of one
// point. Point edits go straight into the line while the dialog is open; Storno puts the
// points back as they were.
#include <memory>

#include "core/Stream.h"
#include "core/ui/VzorForm.h"
#include "dialogs/zaklad/ui/VecForm.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class tBodMerickePrimkyObj;
class tMerickaPrimka;

class TBodMerickePrimkyForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TBodMerickePrimkyForm(QWidget *parent = nullptr);
    void Nastav(tBodMerickePrimkyObj *aBod);

    QLineEdit *eY = nullptr;
    QLineEdit *eX = nullptr;
    QLineEdit *ePoznamka = nullptr;

protected:
    void showEvent(QShowEvent *e) override;
    void OKClick() override;

private:
    tBodMerickePrimkyObj *fBod = nullptr;
};

class TMerickaPrimkaForm : public TVecForm {
    Q_OBJECT
public:
    explicit TMerickaPrimkaForm(QWidget *parent = nullptr);
    ~TMerickaPrimkaForm() override;

    void Nastav(tVyber *av, tOkno *aOkno, bool aNovy) override;

    void aPridatExecute();
    void aUpravitExecute();
    void aOdstranitExecute();
    void OdstranitVseClick();
    void SeraditClick();
    // Refills the table from the line.
    void ObnovTabulku();
    // Edit and Delete only for a marked point, the rest for a single line with points.
    void AktualizujTlacitkaBodu();
    // Whether the point row is written in red: before the start or past the end of the line.
    bool JeBodChybny(int radek) const;

    // Shows the point dialog modally; tests replace it.
    std::function<int(TBodMerickePrimkyForm *)> SpustBod;

    tMerickaPrimka *AktMP = nullptr;
    double AktMpDelka = 0;
    TMemoryStream BodyMem;
    bool Obnovit = false;
    std::unique_ptr<TBodMerickePrimkyForm> fBod;

    QLineEdit *eNazev = nullptr;
    QLineEdit *ePocetDesetinnychMist = nullptr;
    QComboBox *ePismo = nullptr;
    QLineEdit *eVelikostPisma = nullptr;
    QGroupBox *gBody = nullptr;
    QTableWidget *grBody = nullptr;
    QPushButton *bPridat = nullptr, *bUpravit = nullptr, *bOdstranit = nullptr, *bSeradit = nullptr,
                *bOdstranitVse = nullptr;
    QWidget *eMetoda = nullptr;

protected:
    void showEvent(QShowEvent *e) override;
    void OKClick() override;

private:
    TBodMerickePrimkyForm *BodForm();
    void StornoClick();
public:
    void reject() override;
};
