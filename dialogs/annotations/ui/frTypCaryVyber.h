#pragma once
// The line-kind picker: an owner-drawn drop-down list of the solid line and the line kinds
// bound to numeric codes, each row with a drawn sample, the description in bold and the name.
#include <QWidget>

class QComboBox;
class tDruhyCarSeznam;

class TfrTypCary : public QWidget {
    Q_OBJECT
public:
    // The kinds of the list given (the program's list when none).
    explicit TfrTypCary(QWidget *parent = nullptr, const tDruhyCarSeznam *seznam = nullptr);

    // Selects the first item of the code, else nothing.
    void Nastav(int32_t aCiselnyKod);
    // The selected item's code (0 the solid line), -1 when nothing is selected.
    int32_t DejHodnotu() const;

    QComboBox *eTypCary = nullptr;
    const tDruhyCarSeznam *Seznam() const { return fSeznam; }

private:
    const tDruhyCarSeznam *fSeznam;
};
