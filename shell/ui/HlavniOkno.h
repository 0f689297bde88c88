#pragma once
// The program's one frame window: a multi-document frame whose children are the plan
// windows. It owns the menus, the action lists, the toolbars, the status panes, the
// information pane, the layer box, the floating numbering and GPS panels and the timers, and
// it is the project's main window (IHlavniOkno). Plan windows are reached only through
// IFormularOkna; every command code goes to the active one with PosliPrikaz.
#include <QDate>
#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <QToolButton>
#include <functional>
#include <memory>
#include <vector>

#include "project/KodyPrikazu.h"
#include "project/SluzbyProjektu.h"
#include "shell/AutoLoaded.h"
#include "shell/StavAkci.h"

class QAction;
class QActionGroup;
class QComboBox;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QTimer;
class QToolBar;
class QKeyEvent;
class tViditelnostVrstev;
class IFormularOkna;
class tMyLocationObject;
class tProjekt;
class tRecentFiles;
class tUdrzba;
struct tMyLocationData;
class TZobrazeniForm;
class TMizejiciHlaseniForm;

class THlavniOkno : public QMainWindow, public IHlavniOkno {
    Q_OBJECT
public:
    explicit THlavniOkno(QWidget *parent = nullptr);
    ~THlavniOkno() override;

    // --- actions ------------------------------------------------------------------------
    QAction *Akce(const QString &nazev) const;
    const QHash<QString, QAction *> &VsechnyAkce() const { return fAkce; }
    QMenu *Nabidka(const QString &nazev) const;
    // Runs an action as a click would (nothing when it is disabled).
    void ProvedAkci(const QString &nazev);
    // "Příručka k programu (ve formátu PDF)": htw.pdf of the program folder in the desktop's
    // PDF viewer; a missing manual or viewer is told with the path.
    static void OtevriPrirucku();
    // The keys the window handles before its children; true when the key was taken.
    bool ZpracujKlavesu(int klavesa, Qt::KeyboardModifiers modifikatory);

    // --- plan windows -------------------------------------------------------------------
    // The windows of every open project, in the order of the projects.
    std::vector<IFormularOkna *> SeznamOken() const;
    // The plan window records itself here when it is activated (none: no active window).
    void NastavAktivniOkno(IFormularOkna *okno);
    IFormularOkna *AktivniOkno() const;
    // Sends a code to the active window; nothing without one.
    void PosliAktivnimu(tKodPrikazu kod, intptr_t lParam = 0);

    // --- projects -----------------------------------------------------------------------
    // Opens a project from a file, an autosave copy or bytes; raises on failure.
    void FileOpen0(const QString &soubor, bool obnova, const QByteArray &data = {});
    // True (and a warning, and with prepnout its window in front) when the file is open.
    bool JeSouborJizOtevren(const QString &soubor, bool prepnout);
    void ZavriNepotrebneProjekty();
    // A new empty project with one plan window (when a plan window can be made).
    void NovyProjekt();
    tProjekt *PridejProjekt(std::unique_ptr<tProjekt> projekt);
    // The program ends without asking anything (a logout, a shutdown, SIGTERM): projects with
    // unsaved changes go to their autosave copies for the next start to offer, the user's own
    // files stay as they are, and the window closes. What fails is written to stderr.
    void UkonciBezDotazu();
    int PocetProjektu() const { return int(fProjekty.size()); }
    tProjekt *Projekt(int i) const { return fProjekty.at(size_t(i)).get(); }
    // The command line of this start: switches and their values are skipped, files opened.
    void ZpracujPrikazovouRadku(const QStringList &parametry);
    // The command line a second start handed over; false while the window is not ready.
    bool PrijmiParametry(const QStringList &parametry);
    // The first show's work (placement, command line, first project, notes).
    void PoPrvnimZobrazeni();
    bool PlneInicializovano() const { return fPlneInicializovano; }
    // The recently used files of the file menu ("Znovu otevřít").
    tRecentFiles &NedavneSoubory() const { return *fNedavne; }
    // The welcome screen with the parts it offers; opens what it returns.
    void UkazUvodniObrazovku(bool novy, bool nedavne, bool ukazky);
    // The news of the versions the user has not seen, once after an update ("HTW.VER").
    void ZkusZobrazitNovinky();
    // Every version's news, modeless (the help menu).
    void UkazNovinky();
    void UkazOProgramu();
    // The diagnostics question; at start-up only when it is due.
    void UkazOdeslaniInformaci();
    // The "&Jazyk" submenu: "[výchozí/default]" and the translations beside the program;
    // disabled when there are none.
    void NaplnJazyky(QMenu *jazyk);
    // The switch panel, again after each quiz, until the user chooses to design or closes it.
    void UkazPrepinaciPanel();
    // The plant quiz the switch panel opens (mode 2 learn, 3 be tested); without one its two
    // quiz buttons are disabled and the start does not show the panel. Returns the quiz it
    // replaced, so that a registration can put it back.
    static std::function<void(QWidget *, int)> NastavKvizRostlin(std::function<void(QWidget *rodic, int rezim)> kviz);
    static bool KvizRostlinJe();
    // The autosave copies the first show found; a set flag: opened, deleted at the close.
    const std::vector<tAutoLoadPolozka> &AutoLoaded() const { return fAutoLoaded; }

    // --- states and status --------------------------------------------------------------
    void NastavOvladaciPrvky(IFormularOkna *okno);
    tStavOkna StavOkna(IFormularOkna *okno) const;
    void UkazSouradnice(const QString &text);
    // The information pane's layer line, until the next selection fills it.
    void UkazVrstvu(const QString &text);
    void UkazMeritko(const QString &text);
    void UkazRastr(const QString &text);
    void NeukazujNic();
    QString TextPanelu(const QString &nazev) const;
    // The information pane's six lines: two lines, layer, category, two short lines.
    void ObnovStatus(tProjekt *projekt, IFormularOkna *okno);
    QStringList RadkyInformaci() const;
    // The layer box.
    void NaplnVrstvy(tProjekt *projekt, const tViditelnostVrstev *vid = nullptr);
    void UkazVrstvy(tProjekt *projekt);
    int VybranaVrstva() const;
    QComboBox *BoxVrstev() const { return fVrstvy; }
    // The numbering panel's 24 direction buttons (tag = angle).
    QWidget *PanelCislovani() const { return fPanelCislovani; }
    // The GPS panel with its position and accuracy labels and the accuracy symbol.
    QWidget *PanelGps() const { return fPanelGps; }
    // The computer's position source; it reports exactly while the action "GPS" is checked.
    tMyLocationObject *Poloha() const { return fPoloha; }
    void AktivujGps();
    // The position source's report: the panel's labels, and the action states when a
    // position became known or was lost.
    void GpsPolohaZmenena(const tMyLocationData &stara, const tMyLocationData &nova);

    // --- the first show's rules -----------------------------------------------------------
    // The second display toolbar shows on monitors wider than 1280 units of 96 dpi.
    static bool ZobrazitZobrazeni2(int sirkaPx, int dpi);
    // The age note is due more than 300 days after the build.
    static bool PoznamkaOStari(const QDate &dnes, const QDate &sestaveni);
    // A saved placement fitted to the screen that holds most of it (the primary one when it
    // lies outside every screen): no larger than that screen and wholly on it.
    static QRect UmisteniNaObrazovce(const QRect &ulozene, const QList<QRect> &obrazovky, const QRect &primarni);

    // --- timers (called by the window's timers; public for tests) -------------------------
    void AutoUkladaniTimer();
    void AnimaceStinuTimer();
    void UdrzbaTimer();
    void NastavUdrzbu(tUdrzba *udrzba) { fUdrzba = udrzba; }
    // Hooks for the shadow animation step and the web map cache clean-up.
    static void NastavKrokAnimace(std::function<void(tProjekt *)> krok);
    static void NastavUklidWmsCache(std::function<void()> uklid);

    // --- IHlavniOkno ----------------------------------------------------------------------
    void UkazZmeneno(bool zmeneno) override;
    void UpravMenu() override;
    void UkazStari(tProjekt *projekt) override;
    void UkazMesic(tProjekt *projekt) override;
    void UkazCas(tProjekt *projekt) override;
    tProjekt *AktivniProjekt() const override;
    void ZrusAktivniProjekt(tProjekt *projekt) override;
    void PridejNedavnySoubor(const QString &soubor) override;
    void UkazVrstvy() override;
    void ObnovStatus() override;
    void ZpravaVeStavu(const QString &text) override;
    void UpravOvladani(IFormularOkna *okno) override;
    void UkazStavOkna(IFormularOkna *okno) override;
    void NastavStavAkce(const QString &akce, bool stav) override;
    bool DejPolohu(double &sirka, double &delka) override;
    bool DialogUlozit(QString &soubor) override;

    // --- the plan windows' side ----------------------------------------------------------
    // A plan window made while this window lives goes into the frame as a subwindow (shown
    // when its project shows it); its subwindow goes with it.
    void PridejOknoVykresu(TZobrazeniForm *okno);
    void OdeberOknoVykresu(TZobrazeniForm *okno);
    // F5 in a plan window: a maximised window (every window among tabs is) becomes a window of
    // its own normal size, the others with it leaving the tabs; a normal one is maximised,
    // back among the tabs when they are set. False when the form has no frame here.
    bool ZmenVelikostOkna(TZobrazeniForm *okno);
    // A self-closing note over the widget (drawing errors); the note while it shows, for tests.
    void UkazPoznamku(QWidget *nad, const QString &text);
    TMizejiciHlaseniForm *Poznamka() const;
    // Shows the subwindow of a plan window and makes it the active one.
    void UkazOkno(IFormularOkna *okno);
    // The window menu's arrangements: side by side, one above the other, a cascade, and the
    // minimised windows along the bottom. RozlozeniOken gives the places of the windows that
    // take part, in their order, inside the area.
    enum class tUsporadaniOken { DlazdiceSvisle, DlazdiceVodorovne, Kaskada, Ikony };
    void UsporadejOkna(tUsporadaniOken druh);
    // False when the arrangement would leave every window as it is (a disabled menu item).
    bool UsporadaniNecoZmeni(tUsporadaniOken druh) const;
    static QList<QRect> RozlozeniOken(tUsporadaniOken druh, const QRect &plocha, int pocet, int vyskaTitulku,
                                      int sirkaIkony = 160);
    // The window menu's list of open windows after its fixed items, a check at the active one.
    void NaplnSeznamOken(QMenu *menu);

    // The clock of the age note (tests set it).
    static void NastavDnes(std::function<QDate()> dnes);
    // The build date: the day the executable was linked (its time stamp).
    static QDate DatumSestaveni();
    // The file whose time stamp stands for the executable's (tests; empty: the executable).
    static void NastavSouborProgramu(const QString &soubor);

protected:
    void closeEvent(QCloseEvent *e) override;
    bool event(QEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    std::function<void(const QString &)> fPredchoziObsluhaChyb, fPredchoziObsluhaUpozorneni;
    void AktivujZbyleOkno();
    void OmezZalozkyOken();
    void VytvorAkce();
    void VytvorNabidky();
    void VytvorPanely();
    void VytvorStavovyRadek();
    void UkazObsluhu(IFormularOkna *okno);
    QPoint MistoNabidky(QAction *a) const;
    void SledujMinimalizaci(QMdiSubWindow *sw);
    void PripravPanely();
    void SpustitAkci(const QString &nazev);
    void VlastniAkce(const QString &nazev);
    void Otevrit();
    void ZavritProjekt();
    void UlozNastaveniProgramu();
    void NactiUmisteni();
    void UlozUmisteni();
    // Once the window manager has framed the window in its normal state (restored from a saved
    // placement, or no longer maximised), a frame reaching past the screen's available area is
    // brought onto it, made smaller where it is larger.
    enum class tRamecek { Neznamy, Cely, Presunut };
    tRamecek DrzRamecekNaObrazovce();
    // smiSkoncit: a frame seen whole ends the watch (not where the frame may be the one it
    // had before the window manager's answer).
    void HlidejRamecek(bool smiSkoncit = true);
    void SledujRamecek();
    bool fHlidatRamecek = false, fSledujeRamecek = false;
    void UvolniProjektyBezOken();
    // The main window's title: the active window's caption and the program's name.
    void UpravTitulek();
    // After an open that failed or brought no window: the window active before, else the one
    // in front, else the first one, becomes the active window again.
    void ObnovAktivniOkno(IFormularOkna *predtim);
    // After an open: the project's first window not reduced to an icon comes to the front and
    // becomes the active window.
    void AktivujPrvniOkno(tProjekt *projekt);
    void AktivovanoPodokno();
    void ZaradOkna(tProjekt *projekt);
    // Wires the layout list's hooks to this window's projects (none: unwires them).
    static void NapojSeznamRozvrzeni(THlavniOkno *okno);
    // The user closes a plan window's subwindow: its project may keep it (unsaved work).
    bool ZaviraSePodokno(QMdiSubWindow *podokno);
    bool ZavritVse();

    QMdiArea *fMdi = nullptr;
    QHash<QString, QAction *> fAkce;
    QHash<QString, QMenu *> fNabidky;
    QHash<QString, QToolBar *> fPanely;
    QHash<QString, QLabel *> fStav;
    QHash<QString, QAction *> fZobrazeniPolozky;
    // The toolbar buttons each update of the controls sets (the left-button tool, the views,
    // the dimensions and the areas), by object name: kept as made, not looked up in the whole
    // widget tree at every change of the selection.
    QHash<QString, QPointer<QToolButton>> fTlacitkaPanelu;
    QComboBox *fVrstvy = nullptr;
    QWidget *fInfo = nullptr;
    QLabel *fInfoRadky[6] = {};
    QWidget *fPanelCislovani = nullptr;
    QWidget *fPanelGps = nullptr;
    QLabel *fGpsPozice = nullptr;
    QLabel *fGpsPresnost = nullptr;
    QLabel *fGpsSymbol = nullptr;
    tMyLocationObject *fPoloha = nullptr;
    QTimer *fCasovace[4] = {};
    std::vector<std::unique_ptr<tProjekt>> fProjekty;
    IFormularOkna *fAktivni = nullptr;
    QString fAkceObsluhy;  // the action of the active window's left-button tool
    int fPocetNovychProjektu = 0;
    bool fPlneInicializovano = false;
    int fZalozkyPouzite = -1;  // the tabs setting last applied to the frame (-1: none yet)
    bool fVrstvaProgramove = false;
    int fVrstvaPriRozbaleni = -1;
    bool fOtevritPoprve = true;
    bool fBezDotazu = false;  // ending without a question: nothing may wait for the user
    bool fAutoUkladaniHlasi = false;  // a failed autosave waits in its box
    QString fSlozkaOtevreni;
    tUdrzba *fUdrzba = nullptr;
    tProjekt *fInfoPrj = nullptr;
    IFormularOkna *fInfoOkno = nullptr;
    // The windows an arrangement moves, in their order, with their new places.
    std::vector<std::pair<QMdiSubWindow *, QRect>> MistaOken(tUsporadaniOken druh) const;
    // A frame too small to show its content (a frame never sized shows only its title bar),
    // or any frame with vzdy, takes the next place of a cascade.
    void DejPouzitelnouVelikost(QMdiSubWindow *sw, bool vzdy = false);
    // Keeps the windows of the frame area inside it when it shrinks.
    void DrzMistaOken();
    bool fMistaOkenNaRade = false;  // a look at them is queued
    // Holds the left panels' place while the active window shows none of them.
    void DrzMistoVlevo(bool okno);
    QToolBar *fMistoVlevo = nullptr;
    QPointer<TMizejiciHlaseniForm> fPoznamka;
    std::unique_ptr<tRecentFiles> fNedavne;
    std::vector<tAutoLoadPolozka> fAutoLoaded;
    // The first show's recovery: the dialog, then the chosen copies opened and the declined
    // ones deleted; answers whether any copy was found.
    bool ObnovAutoUlozene();
    // The copy of the autosave kept for the next start that may hold a newer state of the
    // project file (a copy bears the project's file name); empty when there is none.
    QString KopieTehozSouboru(const QString &soubor) const;
    // The close deletes the copies that were opened (a failure is reported, the rest go on).
    void SmazObnovene();
    // What the plan windows call; installed for this window's lifetime.
    class tPlanoveRozhrani;
    std::unique_ptr<tPlanoveRozhrani> fPlan;
};
