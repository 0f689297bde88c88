#pragma once
// The opacity frame: a combo box of whole percent, into which the user may type, and a track
// bar whose background ramps from transparent to the covered colour. Every change by the
// user or by writing Hodnota is reported once through PoZmene. An empty box is an opacity
// not given (a multiple selection whose elements differ).
#include <QWidget>
#include <functional>

#include "core/Barva.h"

class QComboBox;
class QLabel;
class tTrackBar;

class TfrKrytiFrame : public QWidget {
    Q_OBJECT
public:
    explicit TfrKrytiFrame(QWidget *parent = nullptr);

    // The trimmed text as an integer limited to 0..100; 0 when empty or no integer.
    int Hodnota() const;
    void SetHodnota(int hodnota);
    // The box holds an integer.
    bool HodnotaZadana() const;
    // false empties the box; true does nothing.
    void SetHodnotaZadana(bool zadana);
    // Redraws the track bar's background for the colour value the opacity applies to.
    void PripravPosuvnik(TColor barva);

    std::function<void(TfrKrytiFrame *)> PoZmene;

    QLabel *lKryti = nullptr;
    QComboBox *eKryti = nullptr;
    tTrackBar *eKrytiTrackBar = nullptr;
    bool Programove = false;

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    void Zmena();
    TColor fBarva = Barva::RGB(0, 0, 255);
};
