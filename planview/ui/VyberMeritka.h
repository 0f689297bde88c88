#pragma once
// The choice of a drawing window's scale: the usual scales as radio buttons, or any other one
// typed into the edit. A digit typed anywhere but in the edit starts typing another scale.
// The dialog is made once and reused: the caller sets mer, shows it modally and reads mer
// after OK.
#include <QList>

#include "core/ui/VzorForm.h"

class QAction;
class QLineEdit;
class QRadioButton;

class TVyberMeritkaForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TVyberMeritkaForm(QWidget *parent = nullptr);

    double mer = 100;

    QList<QRadioButton *> Meritka;  // the usual scales; each one's scale is its "tag" property
    QRadioButton *xJine = nullptr;
    QLineEdit *Jine = nullptr;
    QAction *aJineMeritko = nullptr;

    // The denominators of the radio buttons, in their order.
    static const QList<int> &ObvyklaMeritka();

protected:
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;
    void OKClick() override;

private:
    void ZvolJine();
};
