#pragma once
// Hatching by flower colour: the dialog that asks for the fill's opacity and how much white
// is mixed into the flower colour, with the small colour-mixing frame it uses.
#include <QWidget>

#include "core/Barva.h"
#include "core/ui/VzorForm.h"

class QComboBox;
class QLabel;
class QSlider;
class TfrKrytiFrame;
class tProjekt;

// A percentage from 0 to 100 as an editable list and a slider that follow each other.
class TfrMichaniBarevFrame : public QWidget {
    Q_OBJECT
public:
    explicit TfrMichaniBarevFrame(QWidget *parent = nullptr);
    // The slider's background runs from the first colour to the second.
    void PripravPosuvnik(TColor barva1, TColor barva2);
    // The trimmed text as an integer limited to 0..100; 0 when empty or no integer.
    int GetHodnota() const;
    void SetHodnota(int hodnota);
    bool GetHodnotaZadana() const;
    // false empties the text.
    void SetHodnotaZadana(bool zadana);

    QLabel *lPopisek;
    QComboBox *eMichaniBarev;
    QSlider *eMichaniBarevTrackBar;

private:
    bool fProgramove = false;
    TColor fBarva1, fBarva2;
};

class TSrafovaniPodleBarvyKvetuForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TSrafovaniPodleBarvyKvetuForm(QWidget *parent = nullptr);
    // The project keeps the last opacity and white ratio; a colour of 0 keeps the sample.
    void Nastav(tProjekt *projekt, TAlphaColor barva);
    // Opened from an element's dialog: starts from the given opacity and white ratio and keeps
    // the answer in vyb_Kryti and vyb_PomerBile only; the element's dialog stores it in the
    // project when its own OK is applied, inside its undo step.
    void NastavProDialogPrvku(TAlphaColor barva, float kryti, float pomerBile);

    TfrKrytiFrame *frKryti;
    TfrMichaniBarevFrame *frMichaniBarev;
    double vyb_Kryti = 0.6;
    double vyb_PomerBile = 0.6;

    // The flower colour with white mixed in by the ratio, channel by channel.
    static TAlphaColor PrimichejBilou(TAlphaColor barva, double pomerBile);

protected:
    void showEvent(QShowEvent *e) override;
    void OKClick() override;

private:
    tProjekt *fProjekt = nullptr;
    // The values proposed: the last ones used, or those the element's dialog passed.
    float fMinuleKryti = 0.6f, fMinulePomerBile = 0.6f;
    // Red until the selection's flowering colour is given.
    TColor fVzorek = Barva::RGB(255, 0, 0);
};
