#pragma once
// The colour swatch of the dialogs: a panel that shows a palette colour (palette mode) or a
// BGRA colour (full-colour mode) and opens the colour picker when clicked, when the
// accelerator of its caption is pressed, or by Space once Tab brought the focus to it. Where
// no colour is allowed and none is set, it shows the checkerboard under its caption.
#include <QFrame>
#include <cstdint>

#include "core/Barva.h"

class QShortcut;

class tBarva : public QFrame {
    Q_OBJECT
public:
    explicit tBarva(QWidget *parent = nullptr, const QString &popisek = {});

    uint8_t GetBarva() const { return fBarva; }
    void SetBarva(uint8_t index);
    TAlphaColor GetBarvaBgra() const { return fBarvaBgra; }
    void SetBarvaBgra(TAlphaColor barva);
    // Full-colour mode without changing the colour.
    void PrepniDoBgra() { fNastavilBgra = true; }
    bool JeBgra() const { return fNastavilBgra; }
    bool SmiBezBarvy() const { return fSmiBezBarvy; }
    void SetSmiBezBarvy(bool smi) {
        fSmiBezBarvy = smi;
        update();
    }
    QString Popisek() const { return fPopisek; }
    void SetPopisek(const QString &text);
    // Whether the swatch holds no colour in its mode.
    bool BezBarvy() const { return fNastavilBgra ? fBarvaBgra == 0 : fBarva == Barva::kIndexBezBarvy; }
    // Opens the picker as a click does.
    void Vyber();

    bool Zmenil = false;
    // The swatch stands for colours that differ among the edited elements (it shows the
    // placeholder it was given; set after it, UNI::SpolecnaBarva does both): the picker
    // confirmed without a choice keeps them, a colour chosen (the placeholder too) is the new
    // colour of all. Setting a colour clears it.
    bool Ruzne = false;

signals:
    void OnChange(tBarva *odesilatel);

protected:
    void paintEvent(QPaintEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;

private:
    void NastavBarvuPanelu(TColor c);

    uint8_t fBarva = Barva::kIndexBezBarvy;
    TAlphaColor fBarvaBgra = 0;
    bool fNastavilBgra = false;
    bool fSmiBezBarvy = false;
    QString fPopisek;
    QColor fPozadi = Qt::white;
    QShortcut *fZkratka = nullptr;
};
