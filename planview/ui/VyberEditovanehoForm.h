#pragma once
// Lets the user choose which kind of element of a mixed selection to edit.
#include "core/ui/VzorForm.h"

class QListWidget;

class TVyberEditovanehoForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TVyberEditovanehoForm(QWidget *parent = nullptr);

    // One line of the list: its text and the kind code it stands for.
    void PridejDruh(const QString &text, int32_t kod);

    QListWidget *Seznam = nullptr;
    // The kind code chosen on OK, -1 when no line was selected.
    int32_t VybranyDruh = -1;
    int HelpContext = 138;

protected:
    void showEvent(QShowEvent *e) override;
    void OKClick() override;
};
