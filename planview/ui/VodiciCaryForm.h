#pragma once
// The dialogs in which a new guide line gets its base point, distance or radius, angle and
// the both-sides switch before it joins its list. OK writes every value into the line at
// once; a wrong number keeps the dialog open and the line as it was.
#include "core/VraceniRegistraci.h"
#include "core/ui/VzorForm.h"
#include "planview/ui/OtaceniPodleVzoru.h"
#include "project/VodiciCary.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TVodiciCaraForm : public TVzorBezPaneluOkForm, public iEditaceVodiciCary {
    Q_OBJECT
public:
    void Nastav(tVodiciCara *aVodiciCara, tProjekt *aProjekt) override;
    bool Proved() override;

    QLineEdit *eUhel = nullptr;        // only the oblique line's
    QLineEdit *eVzdalenost = nullptr;  // the radius of a circle
    QCheckBox *eObeStrany = nullptr;   // none for a circle
    QLineEdit *eStredX = nullptr, *eStredY = nullptr;

protected:
    TVodiciCaraForm(tDruhVodiciCary druh, QWidget *parent);
    void OKClick() override;
    // The kind's own edits above the distance (the oblique line's angle).
    virtual void ZapisDoCary(tVodiciCara &cil) {}

    tDruhVodiciCary fDruh;
    tVodiciCara *Zdroj = nullptr;
    tProjekt *fProjekt = nullptr;
};

class TVodiciCaraVodorovnaPrimkaForm : public TVodiciCaraForm {
    Q_OBJECT
public:
    explicit TVodiciCaraVodorovnaPrimkaForm(QWidget *parent = nullptr);
};

class TVodiciCaraSvislaPrimkaForm : public TVodiciCaraForm {
    Q_OBJECT
public:
    explicit TVodiciCaraSvislaPrimkaForm(QWidget *parent = nullptr);
};

class TVodiciCaraKruzniceForm : public TVodiciCaraForm {
    Q_OBJECT
public:
    explicit TVodiciCaraKruzniceForm(QWidget *parent = nullptr);
};

class TVodiciCaraSikmaPrimkaForm : public TVodiciCaraForm {
    Q_OBJECT
public:
    explicit TVodiciCaraSikmaPrimkaForm(QWidget *parent = nullptr);
    void Nastav(tVodiciCara *aVodiciCara, tProjekt *aProjekt) override;
    // Fills the angle icons and the buttons' states from the project (done on show).
    void PripravIkony();
    // The angle buttons: the grid's axes and the directions of the selected element.
    void OtocitPodleRastru(int osa);
    void OtocitPodlePrvku(int smer);

    QPushButton *aPodleRastru0 = nullptr, *aPodleRastru1 = nullptr;
    QPushButton *aPodlePrvku0 = nullptr, *aPodlePrvku1 = nullptr;
    QLabel *lPodlePrvku = nullptr;
    tSeznamIkonUhlu imgOtaceni{QSize(48, 48)};
    tOtaceniPodlePrvku PodlePrvku{};

protected:
    void showEvent(QShowEvent *e) override;
    void ZapisDoCary(tVodiciCara &cil) override;

private:
    void NapisUhel(double stupne);
};

namespace VodiciCaryForm {
// Registers the four dialogs with the guide lines in the record of the plan windows'
// registration, which puts back what was there when it is undone.
void Registruj(tVraceniRegistraci::tZaznam &z);
} // namespace VodiciCaryForm
