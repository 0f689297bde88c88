#pragma once
// An element's own plant-label format: switch, label pattern, text and line colours, font
// styles, size and font. It merges over several elements and writes back only what the user
// set or what all elements shared.
#include <QGroupBox>

#include "plantdb/CislovaniRostlin.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class tBarva;

class TfrCislovaniUPrvkuFrame : public QGroupBox {
    Q_OBJECT
public:
    explicit TfrCislovaniUPrvkuFrame(QWidget *parent = nullptr);

    // Fills the font list once.
    void Init();
    // A and B are the merged copies (B = A when none is given).
    void Nastav(const tCislovaniRostlinUPrvku *A, const tCislovaniRostlinUPrvku *B, bool vicePrvku);
    // Reads the controls (a bad size raises its message here) and writes into the target.
    void ZapisNastaveniDoPrvku(tCislovaniRostlinUPrvku *cil) const;

    QCheckBox *eZapnuto;
    QLineEdit *eOznaceni, *eVelikostPisma;
    tBarva *eBarvaPisma, *eBarvaCary;
    QComboBox *eTucne, *eKurziva, *ePodtrzene, *eSkrtnute, *ePismo;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    tCislovaniRostlinUPrvku fPrvniNastaveni, fDruheNastaveni;
    bool fVicePrvku = false;
};
