#pragma once
// The label style of one plant group (existing plants, new plants or one plant category) in
// the plant numbering dialog: switch, pattern, colours, text height, font and font styles,
// with copying and pasting the style through the clipboard.
#include <QGroupBox>

#include "plantdb/CislovaniRostlin.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;
class tBarva;

class TfrCislovaniFrame : public QGroupBox {
    Q_OBJECT
public:
    explicit TfrCislovaniFrame(QWidget *parent = nullptr);

    // A category of 0 or more puts the category's name into the caption.
    void Nastav(bool aVzdyZapnuto, bool aSmiMenitZapnuti, bool aStavajici, int16_t aKategorie);
    // Fills the font list with the screen's families, once.
    void Init();
    // Shows a style; none shows the default style of the frame's kind, switched off.
    void NastavData(const tCislovaniRostlinUpresneni0 *aZdroj, bool aPovolitZapnuti);
    // Writes the shown values into the style; a bad text height raises its message with the
    // focus on the field and leaves the style as it was.
    void ZiskejData(tCislovaniRostlinUpresneni0 *aCil) const;
    // Stores a new style for the frame's category in the refinements (frames of a category
    // only); nothing is stored when reading the fields fails.
    void ZiskejDataProUpresneni(tCislovaniRostlinUpresneni &aUpresneni) const;
    void PovolAkce();
    void PovolOpravu();

    void Kopirovat();
    void Vlozit();
    void OpravaPopisu();

    bool fSmiMenitZapnuti = false;
    bool fVzdyZapnuto = false;
    // The switch the style came with: a style that is always on keeps it as it was.
    bool fZapnutoDat = false;
    bool fStavajici = false;
    int16_t fKategorie = -1;

    QCheckBox *eZapnuto;
    QLineEdit *eOznaceni, *eVelikostPisma;
    QLabel *lOznaceni, *lVelikostPisma, *lPismo;
    tBarva *eBarvaPisma, *eBarvaCary;
    QComboBox *ePismo;
    QAction *aTucne, *aKurziva, *aPodtrzene, *aSkrtnute;
    QAction *aKopirovat, *aVlozit, *aOprava;

private:
    bool ZapnutoZobrazeno() const;
};
