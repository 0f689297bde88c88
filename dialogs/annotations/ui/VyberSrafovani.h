#pragma once
// The hatching picker (no hatching, a solid fill or a named pattern browsed by category in a
// grid of samples, with angle, scale, colours, line width, opacity and an underlay, plus the
// recently used hatchings) and the hatching frame of the element dialogs, which shows a
// sample of the first and the merged hatching of the edited elements and writes back only
// the fields on which they agree.
#include <QHash>
#include <QImage>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "core/ui/VzorForm.h"
#include "project/SrafovaniVPudorysu.h"

class QComboBox;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QToolButton;
class QTreeWidget;
class QPushButton;
class TfrKrytiFrame;
class TfrTloustkaCary;
class tBarva;
class tDrawGrid;
class tSrafovaniKompletni;
class tSrafovaniSeznam;
class tTrackBar;

// A paint box that paints through a function.
class tNahled : public QWidget {
    Q_OBJECT
public:
    explicit tNahled(QWidget *parent = nullptr) : QWidget(parent) {}
    std::function<void(QPainter *, const QRect &)> Kresli;

signals:
    void Kliknuto();

protected:
    void paintEvent(QPaintEvent *) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
};

// What a cell's sample shows: it is painted again only when one of these changes.
struct tKlicUkazky {
    const tSrafovaniKompletni *Vzor;
    int Sirka, Vyska;
    double Zvetseni;
    bool Vybrana;
    unsigned Pozadi, Bunka;
    bool operator==(const tKlicUkazky &) const = default;
};
inline size_t qHash(const tKlicUkazky &k, size_t seed = 0) {
    return qHashMulti(seed, quintptr(k.Vzor), k.Sirka, k.Vyska, k.Zvetseni, k.Vybrana, k.Pozadi, k.Bunka);
}

class TVyberSrafovaniForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    // The pattern list browsed; the program's list when none is given.
    explicit TVyberSrafovaniForm(QWidget *parent = nullptr, const tSrafovaniSeznam *seznam = nullptr);
    ~TVyberSrafovaniForm() override;

    // Fills the controls from the first and the merged hatching (nothing for a null first;
    // a null second means the first).
    void Nastav(const tSrafovaniVPudoryseObj *aPuvodni, const tSrafovaniVPudoryseObj *aDruhy);
    // Writes the controls that are filled into the hatching.
    void ZiskejNastaveni(tSrafovaniVPudoryseObj &aCil) const;
    // The results of OK: the copies of the two hatchings with the filled controls written.
    const tSrafovaniVPudoryseObj &Vysledek1() const { return fVysledek1; }
    const tSrafovaniVPudoryseObj &Vysledek2() const { return fVysledek2; }

    // Chooses the pattern by name: its category, its cell selected and scrolled to the top.
    void VyberSrafuPodleJmena(const QString &jmeno);
    // Lays the pattern grid out for the selected category and the cell-size bar.
    void RozvrhniMrizku();
    void RozvrhniMinule();
    // Adds or subtracts 15 degrees to the angle (kept within 0..360).
    void OtocUhel(int smer);
    // The factor of the sample magnification bar, and the cell size of the grid.
    double Zvetseni() const;
    int VelikostBunky() const;
    // The picture of a grid cell (its colour around the sample 4 pixels inside), from the
    // cache when nothing it shows has changed.
    QImage UkazkaBunky(int index, const QSize &velikost, bool vybrana, QColor barvaBunky);
    int PocetKresleniUkazek = 0;
    void ZahodUkazky() { fUkazky.clear(); }  // samples painted (not taken from the cache)

    QRadioButton *eSrafovani0 = nullptr;  // "Bez šrafování"
    QRadioButton *eSrafovani4 = nullptr;  // "Souvislá výplň"
    QRadioButton *eSrafovani1 = nullptr;  // "Šrafování"
    TfrTloustkaCary *frTloustkaCary = nullptr;
    QLineEdit *eUhel = nullptr;
    QToolButton *eUhelSpinNahoru = nullptr;
    QToolButton *eUhelSpinDolu = nullptr;
    QComboBox *eMeritko = nullptr;
    QCheckBox *eVlastniBarva = nullptr;
    tBarva *eBarva = nullptr;
    TfrKrytiFrame *frKryti = nullptr;
    QWidget *pPodlozeni = nullptr;
    QCheckBox *ePodlozeniPouzit = nullptr;
    QCheckBox *ePodlozeniVlastniBarva = nullptr;
    tBarva *ePodlozeniBarva = nullptr;
    TfrKrytiFrame *frPodlozeniKryti = nullptr;
    QTreeWidget *eKategorie = nullptr;
    tDrawGrid *grSrafy = nullptr;
    tTrackBar *eZvetseniUkazek = nullptr;
    tTrackBar *eVelikostCtverecku = nullptr;
    tDrawGrid *grMinule = nullptr;
    tNahled *eNahled = nullptr;

    std::vector<tSrafovaniKompletni *> SrafyVKategorii;
    bool Programove = false;
    QString fNazevSrafy;

protected:
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;
    void OKClick() override;

private:
    int IdVybraneKategorie() const;
    void ZmenaTypu();
    // The pattern of a grid cell chosen as the user chooses it.
    void ZvolBunku(int sloupec, int radek);
    void KresliNahled(QPainter *p, const QRect &r);
    void KresliBunku(QPainter *p, const QRect &r, int sloupec, int radek, bool vybrana, bool fokus);
    void KresliMinulou(QPainter *p, const QRect &r, int sloupec, int radek, bool vybrana, bool fokus);
    double CtiMeritko(bool &platne) const;
    void Prekresli();
    // Shows the hatching in the controls; what the dialog was opened on stays as it was.
    void UkazHodnoty(const tSrafovaniVPudoryseObj &a, const tSrafovaniVPudoryseObj &b);

    const tSrafovaniSeznam *fSeznam;
    tSrafovaniVPudoryseObj fKopiePuvodni, fKopieDruhy, fVysledek1, fVysledek2;
    // The covers in per cent the fill showed (-1 when the hatches differ): OK writes a cover
    // only when the user set another, so one between two per cent stays as it is.
    int fKrytiNaplnene = -1, fPodlozeniKrytiNaplnene = -1;
    // The covers of a hatching the user took from the recently used ones: chosen, they are
    // written as that hatching has them while the boxes show them untouched.
    std::optional<float> fKrytiVybrane, fPodlozeniKrytiVybrane;
    QHash<tKlicUkazky, QImage> fUkazky;
};

class TfrSrafovaniFrame : public QWidget {
    Q_OBJECT
public:
    explicit TfrSrafovaniFrame(QWidget *parent = nullptr);

    void Nastav(const tSrafovaniVPudoryseObj *aData1, const tSrafovaniVPudoryseObj *aData2);
    // Writes each field on which the two settings agree (nothing for a null target).
    void ZapisNastaveniDoPrvku(tSrafovaniVPudoryseObj *aCil) const;
    // Opens the picker on the two settings and takes its result on OK.
    void Upravit();
    // Whether the two settings show one sample.
    bool ShodneProUkazku() const;

    tSrafovaniVPudoryseObj fPrvniNastaveni, fDruheNastaveni;
    tNahled *eNahled = nullptr;
    QPushButton *aUpravit = nullptr;
    QGroupBox *Skupina = nullptr;
    // Tests replace how the picker is shown (exec by default).
    std::function<int(TVyberSrafovaniForm &)> Zobraz;

private:
    void KresliNahled(QPainter *p, const QRect &r);
};
