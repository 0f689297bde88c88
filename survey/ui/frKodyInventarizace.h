#pragma once
// The small frames through which the plant and intervention dialogs pick a survey code: a
// label and a drop-down list whose item index is the stored code (item 0 is "-").
#include <QComboBox>
#include <QWidget>

class QLabel;

// The drop-down list of a code frame: Delete clears the choice, and the opened list is
// wide enough for its longest text.
class tKodCombo : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
    void showPopup() override;

protected:
    void keyPressEvent(QKeyEvent *e) override;
};

class TfrKodInventarizace : public QWidget {
    Q_OBJECT
public:
    // The code lists that a frame can offer.
    enum tDruh { dFyziologickeStari, dZdravotniStav, dFunkcniVyznam, dEstetickyVyznam, dNalehavostZasahu };

    // Selects item aHodnota when it exists, otherwise nothing (callers pass -1 when the
    // selected elements disagree).
    void Nastav(int aHodnota);
    // The stored code chosen (0 = "-"), -1 when nothing is chosen.
    int AktHodnota() const { return fCombo->currentIndex(); }
    // Only a filled frame writes its code back.
    bool JeVyplneno() const { return AktHodnota() >= 0; }

    QLabel *Popisek() const { return fPopisek; }
    QComboBox *Combo() const { return fCombo; }

protected:
    // The label, the name of the list and its items come from the kind.
    TfrKodInventarizace(QWidget *AOwner, tDruh aDruh);

private:
    QLabel *fPopisek;
    tKodCombo *fCombo;
};

// One frame class per code list; they differ only in the list they show.
template <TfrKodInventarizace::tDruh D> class TfrKodInventarizaceDruhu final : public TfrKodInventarizace {
public:
    explicit TfrKodInventarizaceDruhu(QWidget *AOwner = nullptr) : TfrKodInventarizace(AOwner, D) {}
};

using TfrFyziologickeStari = TfrKodInventarizaceDruhu<TfrKodInventarizace::dFyziologickeStari>;
using TfrZdravotniStav = TfrKodInventarizaceDruhu<TfrKodInventarizace::dZdravotniStav>;
using TfrFunkcniVyznam = TfrKodInventarizaceDruhu<TfrKodInventarizace::dFunkcniVyznam>;
using TfrEstetickyVyznam = TfrKodInventarizaceDruhu<TfrKodInventarizace::dEstetickyVyznam>;
using TfrNalehavostZasahu = TfrKodInventarizaceDruhu<TfrKodInventarizace::dNalehavostZasahu>;
