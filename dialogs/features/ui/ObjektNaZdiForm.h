#pragma once
// The editor of the windows, doors and facade strips on the walls of one building, gazebo
// or other building: a side of the outline is picked, objects are added to it, moved to
// their neighbours or the side's ends, stretched, copied and pasted, and OK hands the edited
// list back to the calling dialog. tEditorObjektuNaZdi holds the editing without widgets.
#include <QHash>
#include <QPoint>
#include <QString>
#include <memory>
#include <vector>

#include "core/SpolecneTypy.h"
#include "core/ui/VzorForm.h"
#include "elements/structures/ObjektyNaZdi.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QTabWidget;
class TfrMaterialUkazkaFrame;
class TfrNahledFrame;
class tPlatno;
class QListWidget;
class QLabel;
class QPushButton;
class QSpinBox;
class QGroupBox;
class QPixmap;
class tObjektHT;

class tEditorObjektuNaZdi {
public:
    enum tSmer { smVlevo, smVpravo, smNahoru, smDolu };

    // The element whose sides are offered, the height of its sides and the list to edit (copied).
    void Nastav(const tObjektHT *prvek, double vyskaStran, const tObjektyNaZdi &objekty);
    // Selects a side; an index before the first is the last side and one past the last the first.
    void VyberStranu(int strana);
    int PocetVrcholu() const;

    // The indices of the working list shown in the list: all, or only the selected side's.
    std::vector<int> Seznam(bool jenTatoStrana) const;
    QString TextPolozky(int index) const;
    // "listed/all".
    QString TextPoctu(bool jenTatoStrana) const;

    // New object of kind 0 window, 1 door, 2 strip on the selected side; raises ExHortana with
    // the curved-side message where the side takes no objects.
    tObjektNaZdi &PridejNovy(int druh);
    // A copy of an archived object placed on the selected side at 1.0, 0.8.
    tObjektNaZdi &PridejZArchivu(const tObjektNaZdi &vzor);
    // The object's record alone, as the clipboard of openings carries it.
    static QByteArray Zaznam(const tObjektNaZdi &o);
    // The record read into a new object on the selected side, its name and position kept.
    // Raises ExHortana for a damaged record or a curved side; nothing is added then.
    tObjektNaZdi &Vloz(const QByteArray &zaznam);
    void Odstran(const tObjektNaZdi *o);

    static void NastavOkno(tObjektNaZdi &o);
    static void NastavDvere(tObjektNaZdi &o);
    static void NastavPruh(tObjektNaZdi &o);

    // Moves (or stretches) the current object toward the nearest obstacle on its side or the
    // side's end; answers the warning to show, or an empty text when it was done. An object
    // already there gets a warning too: the click is not left without an answer.
    QString Zarovnej(tSmer smer, bool roztahnout);
    // Centres the current object on its side; answers a warning when it already was centred.
    QString Vystred(bool vodorovne);

    // The first object of the selected side one of whose repetitions holds the elevation
    // point (bounds included, compared in 1/10000 m), or nullptr.
    tObjektNaZdi *NajdiObjektNaPozici(double x, double y);
    // The side of the outline nearest to a plan point when it is within the tolerance
    // (a strictly nearer side wins, so the first of equals), or -1.
    int NajdiStranu(const tBod &bod, double tolerance) const;
    // An up-down step of a length edit: the text's value (0 when it does not parse) moved by
    // the step in whole 1/10000 m, in the plain number format.
    static QString Krok(const QString &text, double krok, int smer);

    const tObjektHT *Prvek = nullptr;
    tObjektyNaZdi Prac;
    tObjektNaZdi *Aktualni = nullptr;
    int VybranyBod = 0;
    bool VybranyBodLze = false;
    tBod v1{}, v2{};
    double DelkaStrany = 0;
    double VyskaStran = 2.5;

private:
    void KontrolaStrany() const;
    QString ZarovnejBezKontroly(tSmer smer, bool roztahnout);
};

// The archive of ready-made objects as a grid of thumbnails; "Použít" (F9 or a double click)
// ends with OK and the chosen item's index in vyb_Index.
class TObjektyNaZdiArchivFrmForm : public QDialog {
    Q_OBJECT
public:
    explicit TObjektyNaZdiArchivFrmForm(const tObjektyNaZdiArchiv &archiv, QWidget *parent = nullptr);
    // The object's outline, opening and panes, scaled into a square of the given size.
    static QPixmap Nahled(const tObjektNaZdi &o, int velikost);

    QListWidget *Grid = nullptr;
    QPushButton *aPouzit = nullptr, *aZavrit = nullptr;
    int vyb_Index = -1;

private:
    void Pouzit();
};

class QMenu;

class TObjektNaZdiForm : public TVzorBezPaneluForm {
    Q_OBJECT
public:
    explicit TObjektNaZdiForm(QWidget *parent = nullptr);
    ~TObjektNaZdiForm() override;
    // The element, the depth the ground may reach, the lower wall height of a gazebo (0 for
    // the others), the side height and the caller's list, replaced on OK only.
    void Nastav2(const tObjektHT *prvek, double maxHloubka, double snizenaVyskaStran, double vyskaStran,
                 tObjektyNaZdi *objektyNaZdi);

    tEditorObjektuNaZdi Editor;
    QListWidget *eObjekty = nullptr;
    QLabel *eObjektyInfo = nullptr;
    QCheckBox *eObjektyJenTato = nullptr;
    QLineEdit *eVybranyBod = nullptr;
    QLineEdit *eBod = nullptr, *eNazev = nullptr, *eLevyDolniX = nullptr, *eLevyDolniY = nullptr, *eSirka = nullptr,
              *eVyska = nullptr, *eKrokX = nullptr, *eKrokY = nullptr;
    QSpinBox *ePocetX = nullptr, *ePocetY = nullptr;
    QPushButton *aNoveOkno = nullptr, *aNoveDvere = nullptr, *aNovyPruh = nullptr, *aZArchivu = nullptr,
                *aVyjmout = nullptr, *aKopirovat = nullptr, *aVlozit = nullptr, *aOdstranitObj = nullptr,
                *aPredchoziStrana = nullptr, *aDalsiStrana = nullptr;
    std::vector<QPushButton *> aZarovnat;   // left, right, up, down
    std::vector<QPushButton *> aRoztahnout; // left, right, up, down
    QPushButton *aZarovnatVodorovneStred = nullptr, *aZarovnatSvisleStred = nullptr;
    QPushButton *aOkno = nullptr, *aDvere = nullptr, *aPruh = nullptr;

    QTabWidget *Pages = nullptr;
    // Frame
    QLineEdit *eRamSirkaVlevo = nullptr, *eRamSirkaNahore = nullptr, *eRamSirkaVpravo = nullptr,
              *eRamSirkaDole = nullptr, *eRamTloustka = nullptr;
    // Reveal
    QLineEdit *eVnitrekHloubka = nullptr;
    QCheckBox *eVnitrekDleStavbyVlevo = nullptr, *eVnitrekDleStavbyVpravo = nullptr, *eVnitrekDleStavbyNahore = nullptr,
              *eVnitrekDleStavbyDole = nullptr;
    // Glazing bars and the filling's edge
    QLineEdit *ePrickyTloustkaVlevo = nullptr, *ePrickyTloustkaVpravo = nullptr, *ePrickyTloustkaNahore = nullptr,
              *ePrickyTloustkaDole = nullptr, *ePrickyTloustkaSvisle = nullptr, *ePrickyTloustkaVodorovne = nullptr;
    QSpinBox *ePrickyPocetSvislych = nullptr, *ePrickyPocetVodorovnych = nullptr;
    QLineEdit *ePrickyPoziceSvislych = nullptr, *ePrickyPoziceVodorovnych = nullptr;
    // Plan symbol
    QButtonGroup *ePudorysZnazornit = nullptr, *ePudorysSmerOteviraniDveri = nullptr,
                 *ePudorysZpusobOteviraniDveri = nullptr;
    // The eleven material frames, bound to Pom's materials: filling, frame left, right, top,
    // bottom, reveal left, right, top, bottom, outer edge, inner bars.
    std::vector<TfrMaterialUkazkaFrame *> frMaterialy;
    tObjektNaZdi Pom;

    TfrNahledFrame *frNahledRodic = nullptr, *frNahledStrana = nullptr, *frNahledObjekt = nullptr;
    QGroupBox *gNahledRodic = nullptr;

    // The elevation as drawn: the side's outline, ground, the objects of the side.
    void KresliStranu(tPlatno &p);
    // The object list's popup menu: the editor's commands as its buttons stand (enabled or
    // not); an item does what its button does. The caller owns the menu.
    QMenu *NabidkaSeznamu();

protected:
    void OKClick() override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void UlozDoObjektu();
    void ZobrazObjekt();
    void NaplnSeznamObjektu();
    void VyberStranu(int strana);
    void NastavRozsahStrany();
    void NastavAkce();
    // The object's record on the clipboard of openings, with the user textures it shows.
    void DoSchranky(const tObjektNaZdi &o);
    // Runs an action that stores the current object first and shows what went wrong.
    template <class F> void Akce(F f);
    // Akce for the actions that add an object: the new one is shown on the first page with its
    // name ready to type over.
    template <class F> void NovyObjekt(F f);

    void KresliPudorys(tPlatno &p);
    void KresliObjekt(tPlatno &p);
    void PrekresliNahledy();
    void NastavPreset(int druh);
    bool MysStrany(QEvent *e);
    bool MysPudorysu(QEvent *e);
    void KrokEditu(QLineEdit *e, double krok, int smer);
    std::vector<QLineEdit *> DelkoveEdity() const;

    QHash<QObject *, double> fKroky;  // the step of each length edit with up-down buttons
    tObjektyNaZdi *fObjektyNaZdi = nullptr;
    tObjektHT *fPrvek = nullptr;
    double fMaxHloubka = 0, fSnizenaVyskaStran = 0;
    bool fProgramove = false;
    // Set while the fields are read and a wrong value reported: bringing the wrong field's page
    // forward, or the message box itself, takes the focus from an edit, whose editingFinished
    // would read the same wrong value again and report it a second time.
    bool fVKontrole = false;
    // Dragging an object in the elevation: the press in pixels, the object's position then,
    // the press in elevation metres; held and started.
    QPoint fStisk;
    double fStiskObjX = 0, fStiskObjY = 0, fStiskX = 0, fStiskY = 0;
    bool fStisknuto = false, fTahne = false;
};
