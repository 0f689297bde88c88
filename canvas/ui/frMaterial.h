#pragma once
// The material chooser's frame: a fill material (a colour with a simple hatch, a built-in
// texture chosen by category, or one of the user's own textures, which can be added, edited
// and removed here), its scale, rotation and the hue, saturation and brightness shifts of a
// texture, and the recently used materials. Every control edits a private working copy;
// the bound material is written only by PrevezmiData.
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "canvas/textury/Material.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTreeWidget;
class QTreeWidgetItem;
class QUrl;
class tBarva;
class tDefiniceVlastniTextury;
class tDrawGrid;
class tTextura;
class tTrackBar;
class TfrMaterialFrame;

// One of the eight simple hatch styles of a colour material, shown as a 48 x 48 box.
class TSrafBox : public QWidget {
    Q_OBJECT
public:
    TSrafBox(TfrMaterialFrame *frame, int srafy);
    int Srafy() const { return fSrafy; }

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;

private:
    TfrMaterialFrame *fFrame;
    int fSrafy;
};

class TfrMaterialFrame : public QWidget {
    Q_OBJECT
public:
    explicit TfrMaterialFrame(QWidget *parent = nullptr);
    ~TfrMaterialFrame() override;

    // Binds the material, copies it into Prac and loads every control from the copy.
    void Nastav(tMaterial *material);
    // Writes the controls back into the bound material (see the class comment).
    void PrevezmiData();
    // True when a texture kind is checked but no texture of that kind was chosen: confirming
    // would give the material a texture that does not exist, which fills nothing.
    bool ChybiVybranaTextura() const;
    // Raises the expression error, with the scale edit focused, when its text is no expression.
    void OverMeritko();
    void NastavRezim(bool jenVlastniTextury);
    // The handler of a double click on a texture cell, a hatch style box or a recent material.
    void NastavDblClick(std::function<void()> handler) { fDblClick = std::move(handler); }
    void UkazPanelyPodlePrepinacu();
    void UpravRozmery();

    // The user texture dialog (new or existing definition); true on OK. Tests put their own here.
    static std::function<bool(QWidget *, tDefiniceVlastniTextury *, bool novy)> UpravVlastniTexturu;
    // Opens a web address in the desktop's browser; tests put their own here.
    static std::function<void(const QUrl &)> OtevriUrl;

    tMaterial *Material = nullptr;
    std::unique_ptr<tMaterial> Prac;
    // Texture ids (built-in) or library ids (user textures) of each category node, by the
    // node's index stored in its data.
    std::vector<std::vector<int>> fKategorieInt, fKategorieExt;
    bool Programove = false;
    bool JenVlastniTextury = false;
    int SirkaOkraje = 3;
    QString VybranaTexturaUrl, VybranaTexturaVyrobce;

    // group "Materiál"
    QRadioButton *MatBarva = nullptr;
    QRadioButton *MatTextInt = nullptr;
    QRadioButton *MatTextExt = nullptr;
    tTrackBar *eMeritko = nullptr;
    QLineEdit *eMeritkoHodnota = nullptr;
    QLabel *xMeritko = nullptr;
    QPushButton *btnMeritko50 = nullptr;
    QPushButton *btnMeritko100 = nullptr;
    QPushButton *btnMeritko150 = nullptr;
    tTrackBar *eNatoceni = nullptr;
    QLineEdit *eNatoceniHodnota = nullptr;
    // colour panel
    QWidget *pBarvy = nullptr;
    tBarva *tBarva1 = nullptr;
    tBarva *tBarva2 = nullptr;
    TSrafBox *Sraf[tMaterial::kPocetSraf] = {};
    // built-in texture panel
    QWidget *pTextInt = nullptr;
    QTreeWidget *eKategorieInt = nullptr;
    tDrawGrid *GridTextInt = nullptr;
    QLabel *eTextIntNazev = nullptr;
    QPushButton *btnWeb = nullptr;
    QPushButton *btnVyrobce = nullptr;
    // user texture panel
    QWidget *pTextExt = nullptr;
    QTreeWidget *eKategorieExt = nullptr;
    tDrawGrid *GridTextExt = nullptr;
    QLabel *eTextExtNazev = nullptr;
    QPushButton *btnPridat = nullptr;
    QPushButton *btnUpravit = nullptr;
    QAction *aPridat = nullptr;
    QAction *aUpravit = nullptr;
    QAction *aOdstranit = nullptr;
    // adjustment panel
    QWidget *pUpresneni = nullptr;
    QCheckBox *eUpresneni = nullptr;
    tTrackBar *eOdstin = nullptr;
    tTrackBar *eSytost = nullptr;
    tTrackBar *eJas = nullptr;
    QSpinBox *eOdstinHodnota = nullptr;
    QSpinBox *eSytostHodnota = nullptr;
    QSpinBox *eJasHodnota = nullptr;
    QLabel *eUkazka = nullptr;
    // recently used
    tDrawGrid *grMinule = nullptr;

    // The texture in a cell of the grid's selected category; nullptr when none.
    tTextura *TexturaVBunce(bool vlastni, int sloupec, int radek) const;
    // The category node by its text (nothing when the selected one has it; the first node when
    // none has it).
    void VyberKategorii(bool vlastni, const QString &kategorie);
    // The text shown under a texture grid for the texture.
    static QString PopisTextury(tTextura *t);
    void Pridat();
    void Upravit();
    void Odstranit();
    // Enables "Upravit" while the current cell holds a texture of the user's own.
    void PovolUpravu();
    void SrafKlik(int srafy);
    void SrafDblClick();

protected:
    void resizeEvent(QResizeEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    void NactiZPrac(bool ponechatUpravy);
    void NaplnKategorie(bool vlastni);
    void RozvrhniMrizku(bool vlastni);
    void VyberBunku(bool vlastni, int sloupec, int radek);
    void KategorieZmenena(bool vlastni);
    void KresliBunkuTextury(bool vlastni, QPainter *p, const QRect &r, int sloupec, int radek, bool focus);
    void KresliMinuly(QPainter *p, const QRect &r, int sloupec, int radek);
    void MinulyKlik(int sloupec, int radek);
    void PrekresliUkazku();
    void MeritkoZmeneno();
    void MeritkoZEditu();
    void NatoceniZEditu();
    void PosunZmenen();
    void ObnovStromVlastnich();
    tDefiniceVlastniTextury *VybranaDefinice() const;
    const std::vector<int> *SeznamKategorie(bool vlastni) const;

    std::function<void()> fDblClick;
    bool fMeritkoZEditu = false;
};
