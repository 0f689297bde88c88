#pragma once
// The track bar of the dialogs: a horizontal slider that can hide its thumb (a multiple
// selection whose elements differ shows no value) and can paint a picture as the groove's
// background (the opacity ramp). Any change of the value by the user shows the thumb again.
#include <QImage>
#include <QSlider>
#include <functional>

class tTrackBar : public QSlider {
    Q_OBJECT
public:
    explicit tTrackBar(QWidget *parent = nullptr);

    bool SliderVisible() const { return fSliderVisible; }
    void SetSliderVisible(bool viditelny);
    // Automatic drag mode (the thumb follows the mouse) or manual; kept for the callers that
    // switch it with the thumb's visibility.
    bool AutomatickeTazeni = true;

    // A picture painted under the groove, stretched to the groove's width (nothing when null).
    void SetPozadi(const QImage &obraz);
    const QImage &Pozadi() const { return fPozadi; }
    int SirkaPalce = 15;   // thumb width in pixels
    int VyskaPosuvniku = 12;
    // While the user drags the thumb, a hint above it tells the value of each position, as
    // this text gives it (none without one).
    void NastavTextPolohy(std::function<QString(int)> text);

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void UkazTextPolohy(int poloha);
    bool fSliderVisible = true;
    QImage fPozadi;
    std::function<QString(int)> fTextPolohy;
};
