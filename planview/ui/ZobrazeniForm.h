#pragma once
#include <utility>
// The drawing window: one view of one open project (plan, print layout or terrain) as an MDI
// child. It maps the plan onto its paint box, keeps the picture current by repainting from
// the earliest changed picture part, and turns command codes into operations.
#include <QImage>
#include <QWidget>
#include <memory>

#include "canvas/PlatnoDat.h"
#include "planview/HledaniZasahu.h"
#include "planview/PohledOkna.h"
#include "project/CastiObrazu.h"
#include "project/ObjektHT.h"
#include "project/Okna.h"

class QMenu;
class QScrollBar;
class QTimer;
class ISluzbyTerenu;
class tObsluha;
class QToolButton;
class TZobrazeniForm;
class tBodTerenu;
class tTeren;
class tUseckaTerenu;

// What only drawing windows need of the main window: its list of drawing windows (with the
// MDI area), the status panes and the note over a window. Without one the form is a
// top-level window and shows nothing in a status bar.
class IHlavniOknoPlanu {
public:
    virtual ~IHlavniOknoPlanu() = default;
    virtual void PridejOknoVykresu(TZobrazeniForm *okno) = 0;
    virtual void OdeberOknoVykresu(TZobrazeniForm *okno) = 0;
    // Whether the window is the one the user works in: only that one fills the status panes.
    virtual bool JeAktivniOkno(const TZobrazeniForm *okno) const { return true; }
    // The scale pane ("M 1:100") and the grid pane ("R 1.000000" or "Rastr").
    virtual void UkazMeritko(const QString &text) {}
    virtual void UkazRastr(const QString &text) {}
    // The coordinate pane: the point under the pointer ("X=1,00 Y=2,00 Z=0,50").
    virtual void UkazSouradnice(const QString &text) {}
    // The information pane's layer line: a 3D window that failed to draw says so there.
    virtual void UkazVrstvu(const QString &text) {}
    // A self-closing note over the window (drawing errors).
    virtual void UkazPoznamku(QWidget *nad, const QString &text) {}
    // Brings the actions into line with this window.
    virtual void NastavOvladaciPrvky(TZobrazeniForm *okno) {}
    // Maximises the window's frame or gives it back its normal size; false leaves it to the form.
    virtual bool ZmenVelikostOkna(TZobrazeniForm *okno) { return false; }
    // The layer chosen in the layer box, or -1 when none is chosen.
    virtual int16_t VybranaVrstva() const { return -1; }
    // Whether the floating GPS panel shows (key G moves the selection to the position then).
    virtual bool PanelGpsViditelny() const { return false; }
};

class TZobrazeniForm : public QWidget, public IFormularOkna, public INastrojOkna {
public:
    explicit TZobrazeniForm(QWidget *parent = nullptr);
    ~TZobrazeniForm() override;

    // --- binding ----------------------------------------------------------------------
    void NastavProjekt(tProjekt *projekt, int32_t cislo);
    void NastavOkno_RT(tObjektHT *rozvrzeni, tPrvky *prvky, int32_t id);
    void NastavOkno_Teren(tObjektHT *teren, tPrvky *prvky, int32_t id);
    // The caption "name - kind", as the project words it.
    void VytvorJmenoOkna();

    // --- IFormularOkna -----------------------------------------------------------------
    tOkno &Okno() override { return fOkno; }
    void VyvolejPrekresleni(tCastiObrazu cast) override;
    void PrepocitejPlatno(bool prekreslit) override;
    void Prekresli() override;
    void Uvolni() override;
    void ProvedPrikaz(tKodPrikazu kod, intptr_t lParam) override;
    void PostavTitulek() override { VytvorJmenoOkna(); }
    // A layout window shows by its layout's own layer visibility when the layout has one:
    // what it selects, finds and picks is what it shows.
    const tViditelnostVrstev *ViditelnostVrstev() const override;

    // --- mouse tools --------------------------------------------------------------------
    bool NastrojAktivni() const override;
    void ZobrazNastroj(tPlatno *Kde) override;
    // The default tool: 0 measure distance, 1 zoom box, 2 pan, 3 rectangle selection.
    void NastavNovouObsluhu(int druh) { fNovaObsluha = druh; }
    // The state read with the window (0 normal, 1 an icon, 2 maximised), given once: the
    // main window applies it to the frame when it first shows it.
    int PrevezmiUlozenyStav() { return std::exchange(fStavKPouziti, 0); }
    // Whether the window was read from a file with the bounds it had there.
    bool MaUlozeneMeze() const { return fMaUlozeneMeze; }
    // The grid pane's text for a grid step in plan units.
    static QString TextRastru(double krok);
    int NovaObsluha() const { return fNovaObsluha; }
    tObsluha *Obsluha() const { return fObsluha.get(); }
    // Stops the tool timer, sets its interval and starts it.
    void PripravCasovacObsluhy(int ms);
    void ZastavCasovacObsluhy();
    // The mouse on the paint box, in paint-box pixels. The buttons held are the event's own:
    // a release that went elsewhere (to a modal dialog) must not leave a button held here.
    void PaintBoxMouseDown(Qt::MouseButton tlacitko, Qt::MouseButtons drzena, QPointF bod,
                           Qt::KeyboardModifiers shift);
    void PaintBoxMouseMove(Qt::MouseButtons drzena, QPointF bod, Qt::KeyboardModifiers shift);
    void PaintBoxMouseUp(Qt::MouseButton tlacitko, Qt::MouseButtons drzena, QPointF bod,
                         Qt::KeyboardModifiers shift);
    // Ends a drag of this window whose release will not come (a modal dialog, a focus loss,
    // a movement with no button held): a drag that moved completes its undo step, one that
    // did not leaves none. Nothing happens without a drag.
    void UkonciTazeni();
    // What a left press at the plan point would start, with the element (and for a vertex
    // action its line and vertex) it would act on.
    tTypAkce DejTypAkce(TShiftState shift, double x, double y, int16_t &cara, tObjektHT *&prvek, int32_t &bod);
    // The element a click at the plan point picks (visible and unlocked). A layout's items lie
    // on one another: there it is the one drawn on top whose box holds the point or whose
    // edge is within reach, so that a legend over a plan area is picked inside it. Elsewhere
    // it is the nearest within reach. None when nothing is there.
    tObjektHT *PrvekVBode(double x, double y);
    // The pointer announces what a left press at the plan point would do.
    void NastavKurzor(TShiftState shift, double x, double y);
    // A key went down or up: Alt during a drag re-snaps, Shift with nothing dragged sets the
    // pointer anew, without waiting for the mouse to move. True when it did either.
    bool PrehrajZmenuKlaves(int klavesa, Qt::KeyboardModifiers mod, bool stisk);
    // The number of the pointer shown now (0 arrow, 1 cross, 2 cross with plus, 3 cross with
    // move, 4 move, 5 rotate, 6 hand, 7 selection cross with plus).
    int CisloKurzoru() const { return fCisloKurzoru; }
    void ZacniPresunBodu(tObjektHT *prvek, int16_t cara, int32_t bod, double x, double y);
    // Forces what the next left press starts (keys P, B, I): set, not toggled; the pointer
    // shows it at once, as a move without keys at the pointer's place would.
    void VynutTypAkce(tTypAkce akce);
    // Replaces the active tool by a fresh one of the kind (the window's default for -1):
    // 0 measure distance, 1 zoom box, 2 pan, 3 rectangle selection.
    void VytvorObsluhu(int druh = -1);
    // The terrain a terrain window shows, nullptr in any other window.
    tTeren *TerenOkna() const;
    // The status text of a plan point: its coordinates and, over a terrain, its height.
    QString TextPolohy(double x, double y);

    // --- view --------------------------------------------------------------------------
    void DejMezeMeritek(double &min, double &max, double &standard) const;
    void NastavMeritko(double meritko);
    // The program settings changed: the drawing context, colours and screen factors anew, the
    // scale applied again, a full repaint.
    void ZmenilaSeKonfigurace();
    void ZvetsiMeritko();
    void ZmensiMeritko();
    // A turn of the wheel over the paint box pixel: zooms about that pixel or scrolls, as the
    // setting and Ctrl choose (Shift already folded into a sideways delta); nothing while a
    // drag or a tool runs.
    void Kolecko(QPoint uhel, QPoint pixely, QPointF bod, Qt::KeyboardModifiers m);
    void UkazVybranePrvky() override;
    void SETSYNC();
    // The user turned to another window (or program). What this window shows is in step with
    // the project unless a full repaint is still owed, so it needs no repaint when the user
    // comes back and nothing happened meanwhile.
    void Deaktivovano();
    bool OUTOFSYNC() const;
    void NastavPosuvnikyPodlePosunuti();
    void PosunPosuvniky(int dx, int dy, int delitel);
    virtual void PosunZobrazeni(double dx, double dy);
    virtual void CentrClick();
    // Centres the view on the computer's last known position (the main window's), measured
    // from the plot's position; nothing without either.
    void MojePoziceDleGps();
    void ZmenVelikostOkna();
    // Closes the window as its frame's close button does (the frame goes with it, and the
    // main window turns to the next one).
    void ZavriOkno();
    void UKAZ_STAV();
    QString TextMeritka() const;

    // --- the stored record -------------------------------------------------------------
    void Put(TStream &s) const;
    void Get(TStream &s);
    // After a project was read: binds the stored layout or terrain number; true when it is
    // gone and the window must be dropped.
    bool xxINICIALIZACE();

    // --- painting ----------------------------------------------------------------------
    virtual void Vykresli();
    tPlatno &Platno() { return *fPlatno; }
    QWidget *PaintBox() const { return fPaintBox; }
    QScrollBar *HorizScroll() const { return fHoriz; }
    QScrollBar *VertScroll() const { return fVert; }
    tCastiObrazu PrekreslitOdCasti() const { return fPrekreslitOdCasti; }
    const PohledOkna::tLimity &Limity() const { return fLimity; }
    const PohledOkna::tKrokyPosuvniku &Kroky() const { return fKroky; }
    // How many paints ran and how many of them were interrupted (for tests and diagnostics).
    int PocetKresleni() const { return fPocetKresleni; }
    int PocetPreruseni() const { return fPocetPreruseni; }

    // Whether a drag of the project is in progress; the drag state registers the answer.
    static std::function<bool()> NastavDotazTazeni(std::function<bool()> dotaz);
    static bool TahneSe();
    // The plan's own menu at a screen point: attaching a DXF drawing and the dialog of each
    // attached one. It deletes itself when closed.
    QMenu *UkazNabidkuPlanu(const QPoint &kde);

protected:
    void resizeEvent(QResizeEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void wheelEvent(QWheelEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;
    void contextMenuEvent(QContextMenuEvent *e) override;
    void changeEvent(QEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;

private:
    class tPaintBox;
    friend class tPaintBox;
    void PaintBoxPaint();
    void HorizScrollChange(int pozice);
    void VertScrollChange(int pozice);
    void NastavPosuvnik(QScrollBar *bar, int pozice);
    // A plan window's bars reach every element and underlay of the project and the view
    // itself (never less than the standard range about the origin).
    void NastavRozsahPosuvniku();
    bool Zaneprazdneno() const;
    // Drops the cached 3D previews of the window's print layout: a closed layout does not keep
    // them in memory until it opens again.
    void ZrusNahledyRozvrzeni();

    std::unique_ptr<tPlatno> fPlatno;
    tOkno fOkno;
    QWidget *fPaintBox = nullptr;  // the paint box (a tPaintBox)
    QScrollBar *fVert = nullptr;
    QScrollBar *fHoriz = nullptr;
    QToolButton *fCentr = nullptr;
    bool fZaviram = false;
    int fLastVertScroll = 0;
    int fLastHorizScroll = 0;
    bool fPosuvnikyProgramove = false;
    bool fPaintboxResized = true;
    tCastiObrazu fPrekreslitOdCasti = coPozadi;
    bool fDokreslit = true;
    int32_t fPosledniPrekresleniPri = -1;
    int32_t fRozsahPosuvnikuPri = -1;  // the project operation the bars' range was set at
    PohledOkna::tLimity fLimity;
    PohledOkna::tKrokyPosuvniku fKroky;
    bool fKresli = false;
    int fPocetKresleni = 0;
    int fPocetPreruseni = 0;
    PohledOkna::tStavOkna fStavPriCteni;
    int fStavKPouziti = 0;  // the state read from the file, until the window is first shown
    bool fMaUlozeneMeze = false;  // the frame took the bounds read from the file
    std::unique_ptr<tObsluha> fObsluha;
    int fNovaObsluha = 0;
    QTimer *fCasovacObsluhy = nullptr;
    // Where the plan is drawn: the paint box, or while a pan is held the picture that follows
    // the pointer until the plan is drawn anew at rest.
    QPaintDevice *fCilKresleni = nullptr;
    QImage fSnimekPosunu;
    // The mouse: buttons held on the paint box, the last pixel and key state, the pointer.
    Qt::MouseButtons fTlacitka;
    QPointF fLastMouse;
    TShiftState fLastSState = 0;
    int fCisloKurzoru = -1;
    // The boxes of the shown elements for the click's hit test.
    HledaniZasahu::tIndex fHledani;
    static void PripravTazeni();
    // Terrain entry: a point at the press, and an edge between two points of the terrain
    // (inserted as new elements, each its own undo step); nullptr when it was not inserted.
    void ZadejBodTerenu(tTeren &teren, double x, double y);
    tUseckaTerenu *PridejUseckuTerenu(tTeren &teren, tBodTerenu *a, tBodTerenu *b, bool oblouk);
    // Ends the terrain edge being drawn: it joins the points nearest to where it began and
    // where it ends now; a pair that cannot be joined beeps.
    void DokonciUseckuTerenu();
    // The edge tool's first point was clicked without a drag: the edge follows the pointer
    // until the next click, on its second point.
    bool fUseckaKlepnutim = false;
    int32_t fLastTroj = -1;  // the triangle the last height was found in (a search hint)
};

namespace ZobrazeniForm {
IHlavniOknoPlanu *HlavniOkno();
IHlavniOknoPlanu *NastavHlavniOkno(IHlavniOknoPlanu *okno);
// The terrain services of a project as its windows give them (its undo, selection and
// repaints), made on the first call; none for no project.
ISluzbyTerenu *SluzbyTerenuProjektu(tProjekt *projekt);
// Tells the click's box test how far each element kind the window shows can be picked.
void RegistrujDosahyPrvku();
// Inserts a new element into a window: at the view centre unless the parameters say not to,
// as one undo step, selected or not, with its property dialog when asked. Cancel in the
// dialog, or an error raised by it, removes the element again (the error is shown); the
// result is then none.
tObjektHT *PridejNovyPrvek(tOkno &okno, tObjektHT *prvek, bool sDialogem, tDalsiParametryPrvku *parametry,
                           bool oznamitNovy, bool vybrat);
// A new drawing window for the project, shown in the main window when there is one.
TZobrazeniForm *VytvorOkno(tProjekt *projekt);
// Readies a newly made window of any kind: deleted on close, numbered after the project's
// other windows, of the given type, and listed with the project.
void UvedOkno(TZobrazeniForm *f, tProjekt *projekt, tTypOkna typ);
} // namespace ZobrazeniForm
