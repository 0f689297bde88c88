/*
 * Keeps an editable combo box and a slider showing one opacity in percent. Whichever the user
 * changes copies its value to the other with Programove raised, so the other's handler returns at
 * once and PoZmene is called a single time. Reading goes by the combo's text, not by the slider,
 * because the text can also be empty or lie outside 0 to 100. The slider's ramp is an image made
 * for its width, so it is drawn anew on a resize and for another colour.
 */
#include "canvas/ui/frKryti.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include "core/UNIZpravy.h"
#include "core/ui/TrackBar.h"

TfrKrytiFrame::TfrKrytiFrame(QWidget *parent) : QWidget(parent) {
    auto *m = new QHBoxLayout(this);
    m->setContentsMargins(0, 0, 0, 0);
    lKryti = new QLabel(QStringLiteral("Krytí [%]:"), this);
    eKryti = new QComboBox(this);
    eKryti->setObjectName("eKryti");
    eKryti->setEditable(true);
    eKryti->setInsertPolicy(QComboBox::NoInsert);
    eKryti->setMaxVisibleItems(20);
    for (int v : {0, 5, 10, 15, 20, 25, 30, 40, 50, 60, 70, 75, 80, 90, 100}) eKryti->addItem(QString::number(v));
    eKrytiTrackBar = new tTrackBar(this);
    eKrytiTrackBar->setObjectName("eKrytiTrackBar");
    eKrytiTrackBar->setRange(0, 100);
    eKrytiTrackBar->setPageStep(10);
    eKrytiTrackBar->SirkaPalce = 15;
    eKrytiTrackBar->VyskaPosuvniku = 12;
    eKrytiTrackBar->setToolTip(QStringLiteral("Krytí (0 % - 100 %)"));
    eKrytiTrackBar->setMinimumWidth(100);
    m->addWidget(lKryti);
    m->addWidget(eKryti);
    m->addWidget(eKrytiTrackBar, 1);

    Programove = true;
    PripravPosuvnik(Barva::RGB(0, 0, 255));
    eKrytiTrackBar->setValue(100);
    eKryti->setEditText(QStringLiteral("100"));
    Programove = false;

    connect(eKryti, &QComboBox::editTextChanged, this, [this](const QString &t) {
        if (Programove) return;
        int v = 0;
        // Text that is no integer, such as an emptied box, leaves the slider where it was and
        // reports nothing.
        if (!UNI::PrevedCeleCislo(UNI::OrizniText(t), v)) return;
        Programove = true;
        // The thumb may be hidden since SetHodnotaZadana(false); a typed number brings it back.
        // Typing 150 puts the slider at 100 while the text stays 150, and Hodnota then returns
        // 100.
        eKrytiTrackBar->SetSliderVisible(true);
        eKrytiTrackBar->setValue(std::clamp(v, 0, 100));
        Programove = false;
        Zmena();
    });
    connect(eKrytiTrackBar, &QSlider::valueChanged, this, [this](int v) {
        if (Programove) return;
        Programove = true;
        eKryti->setEditText(QString::number(v));
        Programove = false;
        Zmena();
    });
}

void TfrKrytiFrame::Zmena() {
    if (PoZmene) PoZmene(this);
}

int TfrKrytiFrame::Hodnota() const {
    int v = 0;
    if (!UNI::PrevedCeleCislo(UNI::OrizniText(eKryti->currentText()), v)) return 0;
    return std::clamp(v, 0, 100);
}

void TfrKrytiFrame::SetHodnota(int hodnota) {
    Programove = true;
    eKryti->setEditText(QString::number(hodnota));
    eKrytiTrackBar->SetSliderVisible(true);
    eKrytiTrackBar->setValue(std::clamp(hodnota, 0, 100));
    Programove = false;
    Zmena();
}

bool TfrKrytiFrame::HodnotaZadana() const {
    int v = 0;
    const QString t = UNI::OrizniText(eKryti->currentText());
    return !t.isEmpty() && UNI::PrevedCeleCislo(t, v);
}

// Emptying the box does not call PoZmene, unlike SetHodnota.
void TfrKrytiFrame::SetHodnotaZadana(bool zadana) {
    if (zadana) return;
    Programove = true;
    eKryti->setEditText(QString());
    eKrytiTrackBar->SetSliderVisible(false);
    Programove = false;
}

void TfrKrytiFrame::PripravPosuvnik(TColor barva) {
    fBarva = barva;
    const int w = std::max(1, eKrytiTrackBar->width() - 6);
    const int h = std::max(1, eKrytiTrackBar->VyskaPosuvniku);
    // The ends stay free for half the thumb: with SirkaPalce 15, a is 6, and a slider 106 pixels
    // wide gives w 100, b 6 and a ramp from x 6 to 94.
    const int a = std::min(w, eKrytiTrackBar->SirkaPalce / 2 - 1);
    const int b = std::min(a, w - a);
    QImage obr(w, h, QImage::Format_RGB32);
    {
        QPainter p(&obr);
        p.fillRect(obr.rect(), QBrush(Barva::Sachovnice()));
        // At least 1, because the loop divides by it even when the slider is too narrow for a
        // ramp.
        const int rozsah = std::max(1, w - b - a);
        const QColor c(Barva::Cervena(barva), Barva::Zelena(barva), Barva::Modra(barva));
        for (int x = a; x <= w - b && x < w; ++x) {
            QColor k = c;
            k.setAlphaF(std::clamp(double(x - a) / rozsah, 0.0, 1.0));
            p.setPen(k);
            p.drawLine(x, 0, x, h - 1);
        }
        p.setPen(Qt::black);
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(a, 0, w - b - a - 1, h - 1));
    }
    // The margins need an alpha channel to become transparent, which the RGB32 image painted so
    // far lacks.
    QImage rgba = obr.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y) {
        auto *r = reinterpret_cast<QRgb *>(rgba.scanLine(y));
        for (int x = 0; x < a; ++x) r[x] = 0;
        for (int x = std::max(0, w - b); x < w; ++x) r[x] = 0;
    }
    eKrytiTrackBar->SetPozadi(rgba);
}

void TfrKrytiFrame::resizeEvent(QResizeEvent *e) {
    QWidget::resizeEvent(e);
    PripravPosuvnik(fBarva);
}
