/*
 * Draws a horizontal slider through the widget style, leaving out the thumb or putting a picture
 * in place of the groove as the stored state asks. Hiding the thumb changes only the painting: the
 * value stays and can still be read. A mouse or key press shows the thumb again before the base
 * slider handles the event. The drag hint runs off the slider's own signals.
 */
#include "core/ui/TrackBar.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionSlider>
#include <QToolTip>

tTrackBar::tTrackBar(QWidget *parent) : QSlider(Qt::Horizontal, parent) {}

void tTrackBar::SetSliderVisible(bool viditelny) {
    if (fSliderVisible == viditelny) return;
    fSliderVisible = viditelny;
    update();
}

void tTrackBar::SetPozadi(const QImage &obraz) {
    fPozadi = obraz;
    update();
}

void tTrackBar::paintEvent(QPaintEvent *e) {
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    // The slider's own option leaves out every part: the groove and the thumb are asked for
    // here, as the plain slider's painting does.
    opt.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    if (tickPosition() != QSlider::NoTicks) opt.subControls |= QStyle::SC_SliderTickmarks;
    QPainter p(this);
    if (!fPozadi.isNull()) {
        const QRect drazka = style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderGroove, this);
        // Centred on the groove's height, 3 pixels in from either side: a slider 200 wide with the
        // height at 12 gets a picture 194 by 12, starting 6 above the centre.
        QRect r(3, drazka.center().y() - VyskaPosuvniku / 2, width() - 6, VyskaPosuvniku);
        p.drawImage(r, fPozadi);
    }
    if (!fSliderVisible) opt.subControls &= ~QStyle::SC_SliderHandle;
    // The style would otherwise paint its groove over the picture just drawn.
    if (!fPozadi.isNull()) opt.subControls &= ~QStyle::SC_SliderGroove;
    style()->drawComplexControl(QStyle::CC_Slider, &opt, &p, this);
    (void)e;
}

void tTrackBar::NastavTextPolohy(std::function<QString(int)> text) {
    const bool prvni = !fTextPolohy;
    fTextPolohy = std::move(text);
    // The connected handlers read the stored function at each call, so replacing a text needs no
    // new connections; connecting again would show each hint twice.
    if (!prvni) return;
    connect(this, &QSlider::sliderMoved, this, [this](int poloha) { UkazTextPolohy(poloha); });
    connect(this, &QSlider::sliderPressed, this, [this] { UkazTextPolohy(sliderPosition()); });
    connect(this, &QSlider::sliderReleased, this, [] { QToolTip::hideText(); });
}

void tTrackBar::UkazTextPolohy(int poloha) {
    if (!fTextPolohy) return;
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    // The thumb's place is worked out for the position passed in, so the hint's place and its text
    // agree.
    opt.sliderPosition = poloha;
    const QRect palec = style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, this);
    // Above the thumb, where the dragging hand does not cover it; the hint follows the thumb.
    QToolTip::showText(mapToGlobal(QPoint(palec.center().x(), palec.top())), fTextPolohy(poloha), this, rect());
}

void tTrackBar::mousePressEvent(QMouseEvent *e) {
    if (!fSliderVisible) SetSliderVisible(true);
    QSlider::mousePressEvent(e);
}

void tTrackBar::keyPressEvent(QKeyEvent *e) {
    // Any key that arrives here shows the thumb, even one that leaves the value as it was.
    if (!fSliderVisible) SetSliderVisible(true);
    QSlider::keyPressEvent(e);
}
