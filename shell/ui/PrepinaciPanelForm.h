#pragma once
// The start switch panel: design, learn plants or be tested on them. Each button closes the
// panel with OK and its choice in vyb_Vysledek (1 design, 2 learn, 3 be tested); Escape
// cancels. The two quiz buttons are enabled only while a quiz is there to open.
#include <QDialog>

class QPushButton;

class TPrepinaciPanelForm : public QDialog {
    Q_OBJECT
public:
    explicit TPrepinaciPanelForm(QWidget *parent = nullptr, bool kvizJe = false);

    int vyb_Vysledek = 0;
    QPushButton *bProjektovat = nullptr;
    QPushButton *bUcitSe = nullptr;
    QPushButton *bZkouset = nullptr;
};
