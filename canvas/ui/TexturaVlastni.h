#pragma once
// The dialog "Vlastní textura": adds one of the user's own textures from a picture file or
// edits an existing one. A new texture first asks for the picture, checks its size and
// offers a free file name in the user texture folder; the user gives a name, a category and
// the real width of one tile, the height follows from the picture's proportions.
// The definition and the files are left alone until OK succeeds: a cancelled dialog, a
// refused duplicate or a failed check change nothing, and the picture of an existing
// texture is never rewritten or deleted.
#include <QWidget>
#include <functional>
#include <memory>

#include "core/ui/VzorForm.h"

class QComboBox;
class QLabel;
class QLineEdit;
class tDefiniceVlastniTextury;
class tObrazek;

class TTexturaVlastniNahled;

class TTexturaVlastniForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TTexturaVlastniForm(QWidget *parent = nullptr);
    ~TTexturaVlastniForm() override;

    void Nastav(tDefiniceVlastniTextury *definice, bool novy);

    // Asks for the picture file (title "Otevření obrázku", the filter given); empty on cancel.
    // Tests put their own chooser here.
    static std::function<QString(QWidget *, const QString &filtr)> VyberSouboru;
    // The JPEG quality of the second format.
    static constexpr int kKvalitaJpeg = 92;

    QLineEdit *eSoubor = nullptr;
    QLineEdit *eNazev = nullptr;
    QComboBox *eKategorie = nullptr;
    QLineEdit *eSirka = nullptr;
    QLineEdit *eVyska = nullptr;
    QComboBox *eFormat = nullptr;
    QLabel *eSouborPuvodni = nullptr;
    QLabel *ePuvodniSirka = nullptr;
    QLabel *ePuvodniVyska = nullptr;
    QLabel *eNovaSirka = nullptr;
    QLabel *eNovaVyska = nullptr;
    TTexturaVlastniNahled *pbNahled = nullptr;

    const tObrazek *Obr() const { return fObr.get(); }
    int TexturaStartX = 20;
    int TexturaStartY = 20;

protected:
    void OKClick() override;
    void showEvent(QShowEvent *e) override;

private:
    // Chooses and checks the picture of a new texture; false when cancelled or refused.
    bool VyberObrazek();
    void PrepocitejVysku();
    void ZmenaFormatu();

    tDefiniceVlastniTextury *fDefinice = nullptr;
    bool fNovy = false;
    bool fVybiraniNaplanovano = false;
    std::unique_ptr<tObrazek> fObr;
    // Height of one tile per unit of its width: the picture's, or the stored definition's
    // when the picture cannot be read; 0 when neither is known.
    double PomerVysky() const;
};

// The tiled preview: drag it with the left button to move the tiles' origin.
class TTexturaVlastniNahled : public QWidget {
    Q_OBJECT
public:
    explicit TTexturaVlastniNahled(TTexturaVlastniForm *form);

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;

private:
    TTexturaVlastniForm *fForm;
    QPoint fPosunStart;
};

namespace TexturaVlastni {
// The filter of the open dialog built from the formats FreeImage reports:
// "All supported formats|<all masks>|<description>(<masks>)|<masks>|...".
QString FreeImageFilterList();
// The same as the name filters of a QFileDialog ("All supported formats (*.a *.b)", ...).
QStringList FiltryDialogu();
}  // namespace TexturaVlastni
