#pragma once
// The print layout dialog: name, net size with quick ISO sheet buttons and a 20 mm reserve,
// minimum paper margins or printing to the paper edge, frame, folding and assembly marks
// with their colours, alignment on the paper, page overlaps and the layer mode.
#include <QIcon>
#include <QString>
#include <array>
#include <functional>

#include "core/ui/VzorForm.h"
#include "project/Vrstvy.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class tProjekt;
class tRozvrzeniTisku;
class tBarvaTlacitko;

class TRozvrzeniTiskuForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TRozvrzeniTiskuForm(QWidget *parent = nullptr);

    void Nastav2(tRozvrzeniTisku *aRT, tProjekt *aProjekt, bool aNovy);
    // Orientation, format recognition and the enabled states.
    void Obnov();
    // A0 .. A4 (index 0 .. 4): the sheet in the current orientation, 20 mm smaller with the
    // reserve.
    void NastavFormat(int index);
    void PrepniRezervu();
    void NaVysku();
    void NaSirku();
    void ProhoditRozmery();
    void OKClick() override;

    // The layer dialog on the working copy of the layout's visibility; the program wires it
    // (it belongs to the plan window's dialogs). Returns whether it was shown.
    static std::function<bool(tProjekt *, const QString &, tViditelnostVrstev &, bool)> OtevritVrstvy;

    QLineEdit *eNazev, *eSirka, *eVyska, *eMinHorni, *eMinDolni, *eMinLevy, *eMinPravy, *ePresahX, *ePresahY;
    QCheckBox *eTisknoutRamecek, *eTisknoutHraniceA4, *eZobrazovatHraniceA4, *ePresahZnacky, *eAzKeKrajum;
    QPushButton *eRamecekBarva, *eHraniceA4Barva, *ePresahZnackyBarva;
    QComboBox *eZarovnaniX, *eZarovnaniY;
    QRadioButton *eVrstvyGlobalni, *eVrstvyIndividualni;
    std::array<QToolButton *, 5> aFormat{};  // A0 .. A4
    QToolButton *aFormatNaVysku, *aFormatNaSirku, *aFormatRezerva20, *aProhoditRozmery, *aVrstvy;
    bool Programove = false;
    bool ObnovitNahledy = false;
    bool PuvodniViditelneVrstvyPouzit = false;
    tViditelnostVrstev TempViditelneVrstvy;

private:
    void PouzijRezervu();
    void ZvolBarvu(QPushButton *b);
    tRozvrzeniTisku *rt = nullptr;
    tProjekt *Projekt = nullptr;
    bool Novy = false;
    // The sheet upright and on its side, shown by the format buttons as the orientation is.
    QIcon fIkonaNaVysku, fIkonaNaSirku;
};

namespace RozvrzeniTiskuForm {
// The largest sheet side and the largest margin or overlap the dialogs take [mm].
inline constexpr double kNejvetsiRozmerMm = 100000;
inline constexpr double kNejvetsiOkrajMm = 1000;
// The colour a swatch button holds (BGRA).
TAlphaColor BarvaTlacitka(const QPushButton *b);
void NastavBarvuTlacitka(QPushButton *b, TAlphaColor barva);
}  // namespace RozvrzeniTiskuForm
