#pragma once
// The small frame that element dialogs and settings embed: the button "Materiál..." and a
// swatch of the bound material; either opens the material chooser, and a confirmed change
// repaints the swatch and calls PoZmene.
#include <QWidget>
#include <functional>

class QPushButton;
class tMaterial;

class TfrMaterialUkazkaFrame : public QWidget {
    Q_OBJECT
public:
    explicit TfrMaterialUkazkaFrame(QWidget *parent = nullptr);

    void Nastav(tMaterial *material);
    // Opens the chooser on the bound material; true when it was confirmed.
    bool ZmenMaterial();
    void Prekresli();

    tMaterial *Material = nullptr;
    std::function<void()> PoZmene;
    QPushButton *btnMaterial = nullptr;
    QWidget *Ukazka = nullptr;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
};
