#pragma once
// One open project: it owns every plan element, print layout and terrain, the layers, the
// selection, the settings records, the default materials of new walls and paths and the
// last-used values of several dialogs; it knows its file name, its windows and whether it has
// unsaved changes. Records that belong to higher subsystems (plant numbering, legend, guide
// lines, attached underlays, the project plant list) are reached through project/SluzbyProjektu.h.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

#include "core/SpolecneTypy.h"
#include "project/CaraBgra.h"
#include "project/CislaRostlin.h"
#include "project/NastaveniProjektu.h"
#include "project/Okna.h"
#include "project/OznaceniZavlah.h"
#include "project/Par3D.h"
#include "project/Prichytavani.h"
#include "project/Prvky.h"
#include "project/Rastr.h"
#include "project/RozhraniPrvku.h"
#include "project/SluzbyProjektu.h"
#include "project/Undo.h"
#include "project/Vrstvy.h"
#include "project/Vykres.h"

class tObjektHT;
class tKrokNastaveni;
class tMaterial;
class tDefiniceVlastnichTextur;
struct tSlunce;
class tMlhaObj;
class tParPerspektivaObj;
class tViditelnostVrstev;
class tPlatno;
class QRect;

#pragma pack(push, 1)
// The shadow settings, written to the project file as the 29 bytes they are.
struct tStiny {
    struct tCas {
        int16_t Hodiny;
        int16_t Minuty;
    };
    struct tUhel {
        int16_t Stupne;
        int16_t Minuty;
    };
    // Degrees and minutes in degrees: the minutes count away from zero (33 degrees 30 minutes
    // south is -33.5); with 0 degrees the minutes carry the side (-23: 0 degrees 23 minutes
    // south or west).
    static double NaStupne(const tUhel &u);
    // The same angle as the dialog and the file keep it: minutes 0..59, negative only with
    // 0 degrees.
    static tUhel ZeStupnu(double stupne);
    int8_t CasovySystem;
    int8_t LetniCas;
    tCas Cas;
    tUhel ZSirka;
    tUhel ZDelka;
    bool Akt;               // shadows on
    int16_t AnimaceKrok;    // minutes per animation step
    int16_t AnimaceCekani;  // seconds between steps
    uint8_t Rezerva[10];
};
#pragma pack(pop)
static_assert(sizeof(tStiny) == 29, "stored as 29 bytes");

// What MamNejprveUlozit answers.
// How ZarovnaniPrvkuNavzajem lines the selection up with its first element.
enum tZpusobZarovnani : uint8_t {
    zzZarovnaniDoleva, zzZarovnaniDoprava, zzZarovnaniVodorovneNaStred, zzZarovnaniNahoru, zzZarovnaniDolu,
    zzZarovnaniSvisleNaStred
};
enum tOdpovedUlozeni : int8_t { mrCancel = -1, mrNo = 0, mrYes = 1 };

class tProjekt {
public:
    tProjekt();
    virtual ~tProjekt();
    tProjekt(const tProjekt &) = delete;
    tProjekt &operator=(const tProjekt &) = delete;

    // --- modified flag and operations ---------------------------------------------------
    bool Zmeneno() const { return fZmeneno; }
    // A different value is stored and shown by the main window; the same value does nothing.
    void SetZmeneno(bool zmeneno);
    // Ends one user operation: counts it and has the main window update its menus.
    void EndOp();
    // Whether the operation under way (since the last EndOp) has opened or applied an undo step:
    // a change it cascades onto more elements belongs to that step, never to an older one.
    bool MaKrokVOperaci() const { return fKrokuVOperaci > 0; }
    // A command of a window starts: the selection as it finds it is what undoing its first
    // step gives back, also when the command empties the selection before it opens the step
    // (a paste or a duplicate selects what it made instead). Held until EndOp.
    void ZacniOperaci();
    // The selection an undo step opened now gives back: the one the operation started with
    // for its first step, else the one there is.
    std::vector<int32_t> VyberProKrok() const;
    // Moves on whenever elements may have changed without their lists being told (an
    // operation that changed the project and recorded no undo step); a cache of element
    // extents made before it starts over. Changes an undo step records are told to the
    // element lists one by one instead.
    uint64_t VerzeRozmeru() const { return fVerzeRozmeru; }
    void ZmenilySeRozmery() { ++fVerzeRozmeru; }
    // Moves on when settings changed (the project's or the program's, the date, a display
    // switch) and the elements did not: only extents that follow a setting are stale.
    uint64_t VerzeNastaveni() const { return fVerzeNastaveni; }
    void ZmenilaSeNastaveni() { ++fVerzeNastaveni; }
    // Marks the project modified by a change of its settings alone. Unlike SetZmeneno(true)
    // the operation is not taken for one that may have changed elements unrecorded; a
    // setting that changes elements tells their lists (ChangedAll) or records an undo step.
    void SetZmenenoNastaveni();

    // --- closing ----------------------------------------------------------------------------
    // mrNo when not modified or closing without saving was chosen, else the question.
    tOdpovedUlozeni MamNejprveUlozit();
    // Saves the project through the safe replace (with saveAs or without a given name, asks
    // for one first; cancelling leaves it modified). A read-only file is never overwritten.
    virtual void Uloz(bool saveAs);
    // Writes the autosave copy when more than that many minutes passed since the last save,
    // autosave or load; 0 or less switches it off. The modified flag stays as it is.
    void AutoUloz(int poKolikaMinutach);
    // A file that exists without any write permission bit: shows the read-only warning.
    static bool JenProCteni(const QString &soubor);
    // The autosave folder, 8 capitals, " - " and the file-name part of the name with ".!prj".
    static QString JmenoAutoUlozeni(const QString &slozka, const QString &nazevSouboru);
    // Asks to save when modified, then frees every window, last first. Cancel, or a save that
    // leaves the project modified, ends silently (abort).
    void Zavri();

    // --- the project file -------------------------------------------------------------------
    // Writes the header and every section; AktVerze becomes 627.
    void Put(TStream &s);
    // Reads a project file into this fresh project; autosaveCopy takes the stored file name
    // and leaves the project modified. Errors of a section are offered as a question; a file
    // of another kind or of a newer version ends with its warning and the silent abort.
    void Get(TStream &s, bool autosaveCopy);
    // Reads a drawing of the older format ("PR" 0x1A) from the stream's start into this fresh
    // project: the drawing block's settings, then the element records.
    void ImportStareVerze(TStream &s);

    // --- undo and redo -------------------------------------------------------------------------
    // Before an operation in the window: copies of the elements (none before creating new ones);
    // the ids the operation leaves are the other list, or with doplnitId the elements' own.
    // With odebrane, the undo records the new one pushes out are handed over there.
    void Backup(IFormularOkna *okno, const tPrvky *prvky, bool doplnitId, const tSeznamIDs *ids = nullptr,
                tOdebraneKroky *odebrane = nullptr);
    void Backup1(IFormularOkna *okno, tObjektHT *prvek);
    void BACKUP_DOPLNAUTO() { UndoZaznamy.DoplnPoOperaci(nullptr, true); }
    void BACKUP_DOPLNJEDEN(tObjektHT *prvek) { UndoZaznamy.DoplnPoOperaciPrvek(prvek); }
    void BACKUP_CANCEL() { UndoZaznamy.Odstran(); }
    void VymazUndoRedo() { UndoZaznamy.Vymaz(); }
    // Nothing to undo or redo only beeps.
    void Undo(IFormularOkna *okno);
    void Redo(IFormularOkna *okno);
    tUndoZaznamy UndoZaznamy{this};

    // --- date, time, north --------------------------------------------------------------------
    void ZMENASEVERU(IFormularOkna *okno, tObjektHT *prvek, double uhel);
    void ZmenDatum(int roky, int mesice);
    void ZmenCas(int minuty);
    // The main window's panes show the plants' age, the month and the time of day of this
    // project when it is the active one.
    void UkazDatumACas();
    bool JeZima() const { return Vykres.AktMesic < 3 || Vykres.AktMesic > 11; }

    // --- sun and shadows of the 3D views ---------------------------------------------------
    // The plot's latitude and longitude in degrees: the GPS position when it is set, else
    // the shadow settings' own.
    void DejZemepisnouPolohuProStiny(double &Sirka, double &Delka) const;
    // The sun of the 3D views for the drawing's date and the shadow settings' clock.
    void PrepocitejPolohuSlunce(tSlunce &Slunce) const;
    // The screen colours of the 3D ground and sky (both white for a white background).
    void DejBarvyZemeANebe(bool BilePozadi, TColor &BarvaZeme, TColor &BarvaNebe) const;
    // One step of the shadow animation (the main window's timer calls it); true when the
    // clock moved.
    bool AnimaceStinuDalsiKrok();
    // Brings shadow settings and the date read from a file into their ranges.
    void NormalizujNastaveniStinu();

    // --- the 3D scene (into the current OpenGL context) ---------------------------------------
    // The terrain the 3D views draw: the active one when the drawing shows terrain in 3D and
    // it has elements; none otherwise.
    void NastavTerenProZobrazeni(tPlatno *Kde) const;
    tObjektHT *DejAktTeren() const;
    static void GL_NastavMlhu(const tMlhaObj *MlhaObj, int Koef);
    void GL_ZakladniNastaveni(tPlatno *Kde, tSlunce &Slunce, uint8_t ClipPlanes, uint8_t Rezim) const;
    // Terrain and elements into the prepared camera.
    void PREKRESLI_GL_UNI(tPlatno *Kde, tSlunce &Slunce, const tMlhaObj *MlhaObj, uint8_t ClipPlanes,
                          bool SmiPrerusit, bool &Prerusil, const tViditelnostVrstev *ViditelnostVrstev);
    // One perspective picture or one tile of it: GlRect is the drawing surface, TotalRect the
    // whole picture and AktRect the part drawn now, in one pixel frame (y down).
    void Prekresli_GL_Persp(tPlatno *Kde, const QRect &GlRect, const QRect &TotalRect, const QRect &AktRect,
                            tParPerspektivaObj *Persp, bool SmiPrerusit, bool &Prerusil, int HloubkaBitu,
                            const tViditelnostVrstev *ViditelnostVrstev, bool BilePozadi);
    // The horizon row of the last perspective picture, in OpenGL window pixels (y up).
    double PosledniHorizont = 0;

    // --- windows ------------------------------------------------------------------------------
    const tOkna &Okna() const { return fOkna; }
    void PridejOkno(IFormularOkna *okno);
    void OdeberOkno(IFormularOkna *okno);
    void PrekresliVsechny(bool prepocitat);
    void PrekresliVsechnyTereny(bool prepocitat);
    void PrekresliVsechny3D(bool prepocitat);
    // Every window repaints its selected elements.
    virtual void PrekresliVybranePrvky();
    bool MaOtevrene3D() const;
    IFormularOkna *DejOknoSPudorysem() const;

    // --- ornamental values and irrigation sections ---------------------------------------------
    TAlphaColor SadHodnotyBarvaBgra(int stupen) const;
    void SadHodnotyCara(int stupen, tCaraBgra &cara) const;
    uint8_t SadHodnotyTloustkaCary(int stupen) const;
    TAlphaColor BarvaSekceZavlahBgra(const QString &sekce) const;
    void SekceZavlahCara(const QString &sekce, tCaraBgra &cara) const;
    void DejNazvySekciZavlah(QStringList &seznam, bool pridatDefinovane) const;
    void DejNazvyMulcovacihoMaterialu(QStringList &seznam) const;
    void DejPouziteVlozeneDxf(QStringList &seznam) const;
    void PouzilMulcovaciMaterial(const QString &nazev);

    // --- plant numbers ------------------------------------------------------------------------
    // The numbering settings (a stand-in until the plant database registers its record).
    tCislovaniRostlinZaklad *DejCislovani() const;
    void SeradCislaRostlin(tCislaRostlin &co) const { co.SeradCislaRostlin(this); }


    // --- window list and views ------------------------------------------------------------
    // The lowest window number that no window has (1 without windows).
    int32_t VolneCisloOkna() const;
    // The caption of a window: the file name (".PRJ" dropped in any case), " - ", the kind.
    QString TitulekOkna(const tOkno &okno) const;
    void POJMENUJOKNA();
    IFormularOkna *VytvorNoveOkno_Pudorys();
    IFormularOkna *VytvorNoveOkno_RT(tObjektHT *aKopirovatZRozvrzeniTisku);
    IFormularOkna *OtevriNoveOkno_RT(tObjektHT *rt);
    IFormularOkna *VytvorNoveOkno_Teren(int aIndex);
    IFormularOkna *VytvorNoveOkno_Axon(const tParAxonometrieObj *Par);
    IFormularOkna *VytvorNoveOkno_Persp(const tParPerspektivaObj *Par);
    // Brings forward the first window on the layout; that window, or none when no window shows it.
    IFormularOkna *PrepniDoOkna_RT(tObjektHT *rt);
    // Whether the window may close; the last one asks to save first.
    bool MOHUZAVRITOKNO(IFormularOkna *okno);
    void ZobrazeniSrafovaniPrepni(IFormularOkna *okno);
    void ZobrazeniWmsPrepni(IFormularOkna *okno);
    void ZobrazeniBezpecnostnichZonPrepni(IFormularOkna *okno);
    void ZobrazeniCiselRostlinPrepni(IFormularOkna *okno);
    void ZobrazeniDxfPrepni(IFormularOkna *okno);
    // Attaches a DXF drawing the user picks and opens its dialog; OK makes it one undo step,
    // Cancel attaches nothing. A damaged or cut file is attached with the reader's warning.
    void PripojitPodkladDxf(IFormularOkna *okno);
    // The dialog of attached drawing number index (outside the list: the only one, or the
    // one the user picks); its changes, or detaching it, are one undo step.
    void UpravitPodkladDxf(IFormularOkna *okno, int index = -1);
    void VynutTypAkce(IFormularOkna *Okno, tTypAkce aTypAkce);
    // Every window repaints from the part on.
    void VyvolejPrekresleniVsech(tCastiObrazu cast);

    // --- selection ---------------------------------------------------------------------------
    void Select(tObjektHT *Prvek, IFormularOkna *AktOkno, bool s);
    void SelectVyber(const tPrvky *vyber, IFormularOkna *AktOkno, bool s);
    // Select for many elements at once, as if each were selected in turn: the selection's
    // list, the status bar, the layer box and the menus are brought up to date once.
    void SelectMnoho(const std::vector<tObjektHT *> &prvky, IFormularOkna *AktOkno, bool s);
    void Deselect(IFormularOkna *AktOkno);
    void Select_Viditelne(IFormularOkna *AktOkno);
    void Select_PracovniVrstvu(IFormularOkna *AktOkno);
    void Select_StejneRostliny(IFormularOkna *AktOkno);
    void Select_StejneSrafovane(IFormularOkna *AktOkno);
    void Select_PodleKategorie(IFormularOkna *AktOkno);
    bool NajdiNejblizsi(double ax, double ay, double limit, int OdPrvku, bool MusiBytViditelny,
                        const tViditelnostVrstev *ViditelnostVrstev, bool MusiBytNezamceny, int &i,
                        const tPrvky *Prvky, double &d2, const tObjektHT *NajitDalsiVPoradiPoPrvku) const;
    void NajdiPrvkyVOblasti(const tPrvky *Prvky, double x1, double y1, double x2, double y2, bool MusiBytViditelny,
                            const tViditelnostVrstev *ViditelnostVrstev, bool MusiBytNezamceny,
                            bool VybratCastecneObsazene, tPrvky *Nalezene) const;

    // --- element editing -----------------------------------------------------------------------
    void ZmenBod(IFormularOkna *okno, uint8_t NovyTyp);
    void ZmenBody(IFormularOkna *okno, uint8_t NovyTyp);
    void VYMAZBOD(IFormularOkna *okno);
    void RozdeleniPrvku(IFormularOkna *okno);
    void PretoceniPrvku(IFormularOkna *okno);
    void PreklopitVodorovne(IFormularOkna *okno);
    void PreklopitSvisle(IFormularOkna *okno);
    void VratitVychoziTvar(IFormularOkna *okno);
    // Whether the shape commands above would change the selection, tested as each of them
    // tests it: the menu offers a command only where it acts. The mirror and the default
    // shape are tried on copies of the elements.
    bool LzeZmenitBody(uint8_t NovyTyp) const;
    bool LzeObratitCaru() const;
    bool PreklopeniZmeni(bool vodorovne);
    bool LzeVratitVychoziTvar();
    void MnohoUhelnik(IFormularOkna *okno);
    void ZmenVelikostPrvku(IFormularOkna *okno);
    void PrenestZmenitPoradi(IFormularOkna *okno, int NovaPozice);
    void PrenestDoPopredi(IFormularOkna *okno);
    void PrenestDoPozadi(IFormularOkna *okno);
    void AktualizujVsechnyPrvky(IFormularOkna *okno);
    void EditUhel(IFormularOkna *okno);
    void OtocSrafy(IFormularOkna *okno, double ZmenaUhluSraf);
    void ZmenOtoceniSraf(IFormularOkna *okno);
    void Delete(IFormularOkna *okno, const tPrvky *v);
    void ZrusPrvky(IFormularOkna *okno, const tPrvky *v);
    void PridejPrvek(tPrvky *prvky, tObjektHT *p, bool NoveID, bool &Ok);

    // --- clipboard -----------------------------------------------------------------------------
    void CopyToClipboard();
    void CutToClipboard(IFormularOkna *okno);
    void PasteFromClipboard(IFormularOkna *okno);
    // Pastes an element-list stream as the clipboard would hand it (the clipboard's own
    // paste reads it first); the data are checked whole before anything changes. The user
    // textures read with them (if given) join the project only when elements are pasted.
    void VlozPrvkyZeStreamu(IFormularOkna *okno, TStream &data, tDefiniceVlastnichTextur *textury = nullptr);
    void Duplikovat(IFormularOkna *okno);
    void DuplikovatPrvkyVeVrstve(IFormularOkna *okno, tPrvky *prvky, int16_t NovaVrstva, int16_t ZdrojovaVrstva);

    // --- property dialogs and settings ---------------------------------------------------------
    void EDIT(IFormularOkna *okno);
    void EditBarvaCara(IFormularOkna *okno);
    void EditVrstva(IFormularOkna *okno);
    void VrstvaVybrana(IFormularOkna *okno, int16_t vrstva);
    void PresunVybraneDoVrstvy(IFormularOkna *okno, int16_t vrstva, bool vynutitPrekresleni);
    void ZmenVrstvy(IFormularOkna *okno);
    void ZmenBarvyCary(IFormularOkna *okno);
    // With the window the command runs in, a change the dialog makes is one undo step there.
    void ZmenSadHodnoty(IFormularOkna *okno = nullptr);
    void ZmenOchrannaPasma(IFormularOkna *okno = nullptr);
    void ZmenRastr(IFormularOkna *okno = nullptr);
    void NastavCislovani(IFormularOkna *okno = nullptr);
    void NastavOznaceniZavlah(IFormularOkna *okno = nullptr);
    void ZmenNastaveni(int32_t kodStranky, IFormularOkna *okno);
    void InfoOProjektu();
    void ZkusZobrazitPoznamky();
    int ZkontrolujVsechnyPrvky();
    // The same as one undo step of the window, so that Ctrl+Z takes back the marks it changed:
    // joined with the settings krok holds (when given) whose change asked for the check, and
    // kept only when a mark or those settings changed. Returns how many elements are faulty.
    int ZkontrolujVsechnyPrvkyKrokem(IFormularOkna *okno, tKrokNastaveni *krok = nullptr);
    void SrafovaniPodleBarvyKvetu(IFormularOkna *okno);

    // --- typed moves ---------------------------------------------------------------------------
    void PosunPrvku(IFormularOkna *okno);
    void OtoceniPrvku(IFormularOkna *okno);
    void ZmenaVelikostiPrvku(IFormularOkna *okno);
    void ZarovnaniPrvkuNavzajem(IFormularOkna *okno, tZpusobZarovnani aZpusobZarovnani);
    void ZarovnaniPrvkuVRozvrzeni(IFormularOkna *okno, tObjektHT *Rt);
    void PresunPrvekDleGps(IFormularOkna *okno);

    // --- plant numbers -------------------------------------------------------------------------
    void PrepocitejCislaRostlin();
    // The same, answering whether the numbers (or their counts) came out other than they stood.
    bool PrepocitejCislaRostlinJeZmena();
    // The same for a command or a window that shows the numbers: numbers that change (plants
    // added or removed since they were last counted, a numbering an undo gave back) change the
    // saved project, so they are one undo step of their own in okno (the plan's window when
    // none is given), and none when they stay as they were. Without any window to hold a step
    // the numbers are only counted.
    void PrepocitejCislaRostlinKrokem(IFormularOkna *okno = nullptr);
    // The same after a file is read: the project stays as changed or unchanged as it was.
    void PrepocitejCislaRostlinPoNacteni();
    void PripravZkratkyRostlin(tCislaRostlin &Cis) const;
    void PrvekRucneZadatCislo(IFormularOkna *AktOkno);
    void AktualizovatSeznamRostlin();
    // The label options of the plant numbers on the selected planted elements.
    void CislovaniVolbaVynesenaKota(IFormularOkna *aOkno, bool aZapnout, bool aPotlacitCary);
    void CislovaniVolbaPodtrzeni(IFormularOkna *aOkno, bool aZapnout);
    void CislovaniVolbaVynaseciCara(IFormularOkna *aOkno, bool aZapnout);
    void CislovaniVolbaVynaseciCaraDelka(IFormularOkna *aOkno, double aDelka, bool aRelativne);
    void CislovaniUhelVynaseciCary(IFormularOkna *aOkno, double aUhelStupnu);
    void CislovaniUhelKoty(IFormularOkna *aOkno, double aUhelStupnuZmena);
    void CislovaniVolbaZarovnani(IFormularOkna *aOkno, uint8_t aZarovnani);
    void CislovaniVolbaVzdyDovnitr(IFormularOkna *aOkno, bool aVzdyDovnitr);
    void CislovaniVolbaPresKmen(IFormularOkna *aOkno, bool aPresKmen);

    // --- snapping, guide lines, grid origin ----------------------------------------------------
    void PrichytKRastru(double NasobekRastru, double &x, double &y) const;
    void PrichytKPrvkum(IFormularOkna *okno, double PuvodniX, double PuvodniY, double &NoveX, double &NoveY,
                        double &MinVzdalenostSqr, tPrichytavaniCil &Cil) const;
    void PrichytUchopeni(IFormularOkna *okno, double PuvodniX, double PuvodniY, double &NoveX, double &NoveY,
                         double &MinVzdalenostSqr, tPrichytavaniCil &Cil) const;
    bool DejSouradniceAktivnihoBodu(double &x, double &y, tObjektHT *&Prvek) const;
    void PrichytavatVrcholPrepni(IFormularOkna *okno);
    void PrichytavatBodVlozeniPrepni(IFormularOkna *okno);
    void PrichytavatObloukPrepni(IFormularOkna *okno);
    void PrichytavatCaruPrepni(IFormularOkna *okno);
    void PosunRastr(IFormularOkna *okno, bool PosunoutPocatek);

    // --- texts ---------------------------------------------------------------------------------
    void NajitText(IFormularOkna *Okno, const tPrvky *Prvky);
    void TextKPrvkum(IFormularOkna *aOkno);

    // --- fields --------------------------------------------------------------------------------
    struct tAutoSave {
        QDateTime NaposledyUlozeno;
        QString Soubor;  // the autosave file, empty until the first autosave
    } fAutoSave;
    bool Zaviram_Neukladat = false;
    QString NazevSouboru;
    QString NazevSouboruPuvodni;
    bool ZadalNazevSouboru = false;
    tProjektSlozky Slozky;
    QString SlozkaFotografieKPrvku;
    // The layer numbers of this project's elements; declared before the lists that hold them.
    tVlastnikTabulkyVrstev TabulkaVrstev;
    tPrvkyOptimalizovane VsechnyPrvky;
    tPrvky Rozvrzeni;
    tPrvky Teren;
    tVrstvySeznam Vrstvy;
    int16_t PracovniVrstva = 0;
    tVyber Vyber;
    int32_t CisloPosledniOperace = 0;
    bool Loading = false;
    int16_t AktVerze = 627;
    uint8_t AktVerzeSub = 0;
    bool AnimaceStinuAktivni = false;
    QDateTime AnimaceStinuMinulyKrok;
    tRastrObj Rastr;
    tVykres Vykres;
    tCaryKategoriiObj CaryObj;
    tSadHodnotyObj SadHodnotyObj;
    std::unique_ptr<tZaznamProjektu> Cislovani;
    tCislaRostlin CislaVlastni;
    tCislaRostlin Cisla;
    tInventarizaceNastaveni InventarizaceNastaveni;
    tOznaceniZavlah OznaceniZavlah;
    tPodkladyProRozpocet_Nastaveni PodkladyRozpoctu;
    tPrehledKveteni_Nastaveni PrehledKveteni;
    tSeznamPrvku_Nastaveni SeznamPrvku;
    tRostlinyFiltr RostlinyFiltr;
    std::unique_ptr<tZaznamProjektu> Legenda;
    tStiny Stiny{};
    std::unique_ptr<tZaznamProjektu> VodiciCary;
    tPrichytavani Prichytavani;
    QString MinulyMulcovaciMaterial;
    int32_t MinuleOkno = 0;
    // The active vertex: element, line, vertex (no element when none is active).
    tObjektHT *BodPrvek = nullptr;
    int16_t BodCara = -1;
    int32_t BodBod = -1;
    std::unique_ptr<tParAxonometrie0Obj> LastAxonDataObj;
    std::unique_ptr<tParPerspektiva0Obj> LastPerspDataObj;
    bool LastPerspektiva = false;
    int32_t LastPohledID = 0;
    bool LastTerenVrstevnice = false;
    bool LastTerenVyhladit = false;
    double LastTerenMinUhel = 5.0;
    float MinuleSrafovaniPodleBarvyKvetuKryti = 0.6f;
    float MinuleSrafovaniPodleBarvyKvetuPomerBile = 0.6f;
    std::unique_ptr<tZaznamProjektu> PripojeneDXF;
    std::unique_ptr<tZaznamProjektu> PripojeneWms;
    bool PripojeneGisZobrazit = true;
    std::unique_ptr<tMaterial> Cesta_Material;
    std::unique_ptr<tMaterial> Zidka_MaterialZidky;
    std::unique_ptr<tMaterial> Zidka_MaterialVrsku;
    std::unique_ptr<tMaterial> Podezdeny_MaterialZdi;
    std::unique_ptr<tMaterial> Podezdeny_VrsekZdi;
    std::unique_ptr<tMaterial> Podezdeny_MaterialSloupku;
    std::unique_ptr<tMaterial> Podezdeny_VrsekSloupku;
    std::unique_ptr<tZaznamProjektu> DrevinyMale;
    std::unique_ptr<tDefiniceVlastnichTextur> VlastniTextury;  // user textures stored with the project
    tSpendlikyProjektu Spendliky;
    double OznacilX = 0;
    double OznacilY = 0;
    // Where a text search without a window continues (a window keeps its own place).
    int32_t HledatTextOdPrvku = 0;
    tNajitTextData HledatText;
    tTypAkce VynutitTypAkce = aNic;
    // What the terrains of this project ask of it, made by the subsystem above that
    // installs it on first use and freed with the project.
    std::shared_ptr<void> SluzbyTerenu;

private:
    // A cancelled edit puts back the modified flag and the operation's counts.
    friend class tTransakceUpravy;
    template <typename F> void ProVsechnaOkna(F f) const;
    // After reading: the plan elements take their plants' new numbers (when prevod is given),
    // every element of the three lists initialises itself, then the lists are repaired.
    // dokoncene: the plan elements that finished themselves while being read, in list order;
    // the walk passes them by.
    void InicializujNacteneSeznamy(tPrevodDrevin *prevod = nullptr,
                                   const std::vector<const tObjektHT *> *dokoncene = nullptr);
    // Part of a damaged file opened at the user's word: saved only under a name asked for.
    void JakoNeuplnaKopie();
    enum class tSkupinaStitku : uint8_t { Vse, Vynesene, Automaticke };
    void ZmenStitkyRostlin(IFormularOkna *aOkno, tSkupinaStitku skupina,
                           const std::function<void(tObjektHT &, tStitekRostliny &)> &zmena);

    bool fZmeneno = false;
    tOkna fOkna;
    uint64_t fVerzeRozmeru = 0;
    uint64_t fVerzeNastaveni = 0;
    // Since the last EndOp: how often the project was marked changed, how many undo steps
    // were opened or applied, and the elements those steps copied before they changed.
    int fZmenenoVOperaci = 0;
    int fKrokuVOperaci = 0;
    std::vector<const tObjektHT *> fZalohovaneVOperaci;
    std::vector<int32_t> fVyberNaZacatku;
    bool fMaVyberNaZacatku = false;
};
