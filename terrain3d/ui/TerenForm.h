#pragma once
// The terrain's own properties ("Vlastnosti modelace terénu") and the editor of its height
// colour bands ("Nastavení barev pro znázornění terénu").
#include <QDialog>
#include <functional>

#include "terrain3d/Teren.h"

class QCheckBox;
class QComboBox;
class QFontComboBox;
class QLineEdit;
class QTabWidget;
class tBarva;

// The scale with one handle per band: drag inner handles, click to add one, drag below the
// handles to delete, right button to change a colour.
class tPasyBarevWidget : public QWidget {
    Q_OBJECT
public:
    explicit tPasyBarevWidget(QWidget *parent = nullptr);
    tBarvyListy Pasy;
    // Picks a colour for a band (the colour dialog; tests replace it). False for Cancel.
    std::function<bool(TColor &)> VyberBarvu;
    // Layout: index to x and back, in widget pixels.
    int IndexNaX(int index) const;
    int XNaIndex(int x) const;
    // The band whose handle lies under x (within the handle's half width), or -1.
    int PasNaX(int x) const;

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    bool JeKMazani(int y) const;
    int fTazeny = -1;
    bool fKMazani = false;
    int fPravy = -1;
};

class TNastaveniBarevTerenuForm : public QDialog {
    Q_OBJECT
public:
    explicit TNastaveniBarevTerenuForm(QWidget *parent = nullptr);
    // Opens the editor on a copy of the bands; OK copies them back.
    bool Nastav(tBarvyListy &pasy);
    tPasyBarevWidget *ePasy = nullptr;
};

class TTerenForm : public QDialog {
    Q_OBJECT
public:
    explicit TTerenForm(QWidget *parent = nullptr);
    void Nastav2(tTeren *teren, bool novy);

    QTabWidget *eStranky = nullptr;
    QLineEdit *eNazev = nullptr, *eChceMaxZ = nullptr, *eChceMinZ = nullptr, *eKrokVrstevnic = nullptr,
              *eKrokMrizky = nullptr, *eKrokCarVykopu = nullptr, *eVyskyVelikost = nullptr,
              *ePoznamkyVelikost = nullptr;
    QCheckBox *ePrvkyPrevadetBarvy = nullptr;
    tBarva *ePrvkyBarvaNejtmavsi = nullptr, *ePrvkyBarvaNejsvetlejsi = nullptr, *eBarvaUsecky3D = nullptr,
           *eBarvaDulUsecky3D = nullptr, *eBarvaVrstevnice = nullptr, *eBarvaVrstevniceZvyraznena = nullptr,
           *eBarvaMrizka = nullptr, *eBarvaOdkop = nullptr, *eBarvaNasyp = nullptr, *eBarvaTerenBezeZmeny = nullptr;
    QComboBox *eTloustkaVrstevnicZakladni = nullptr, *eTloustkaVrstevnicZvyraznena = nullptr,
              *eZvyrazneniVrstevnicPo = nullptr;
    QFontComboBox *eVyskyPismo = nullptr, *ePoznamkyPismo = nullptr;
    QCheckBox *eVysky[5] = {}, *ePoznamky[5] = {};  // bold, italic, underlined, struck out, capitals
    QPushButton *aBarvyVysek = nullptr;
    tBarvyListy Barvy{};
    // The band editor (tests replace it); true for OK.
    std::function<bool(tBarvyListy &)> UpravPasy;

private:
    void Ok();
    tTeren *fTer = nullptr;
    bool fNovy = false;
};

namespace TerenForm {
// The emphasis as the combo shows it and as OK reads it: a number above 1, else 0.
QString TextZvyrazneni(int32_t po);
int32_t CtiZvyrazneni(const QString &text);
// A font combo shows the stored name as it stands and gives back what the user left in it
// (the stored name when the edit is empty), as the settings dialog does.
void NastavPismo(QFontComboBox *pismo, const QString &nazev);
QString DejPismo(const QFontComboBox *pismo, const QString &ulozene);
// The terrain dialog for a terrain; true for OK (the terrain then holds the new values).
bool Otevri(tTeren *teren, QWidget *rodic = nullptr);
} // namespace TerenForm
