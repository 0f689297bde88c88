#include "terrain3d/Teren.h"
#include "terrain3d/TerenVykopy.h"
#include "shell/ui/HlavniOkno.h"
#include "shell/ui/Aplikace.h"
#include "shell/ui/IkonyOken.h"
#include "shell/ui/IkonyAkci.h"
#include "shell/ui/OdeslaniInformaciForm.h"
#include "dialogs/features/ui/ZnackyForm.h"

#include <QAction>
#include <QSignalBlocker>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QDesktopServices>
#include <QDateTime>
#include <QDir>
#include <QDockWidget>
#include <cstdio>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QSet>
#include <QMenuBar>
#include <QMimeData>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrinter>
#include <QStyle>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QScrollBar>
#include <QTabBar>
#include <QPointer>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidgetAction>
#include <QtMath>
#include <algorithm>
#include <cmath>

#include "core/NavrhSouboru.h"
#include "core/Chyby.h"
#include "core/ConfigDat.h"
#include "core/Dialogy.h"
#include "core/Slozky.h"
#include "core/Stream.h"
#include "core/UNIDatum.h"
#include "core/UNIText.h"
#include "core/UNISoubory.h"
#include "core/UNIZpravy.h"
#include "core/ui/SouboroveDialogy.h"
#include "exchange/dxf/DxfKatalog.h"
#include "exchange/dxf/DxfKatalogProjektu.h"
#include "exchange/geodesy/Poloha.h"
#include "shell/ui/HlaseniGps.h"
#include "exchange/webcache/WmsCache.h"
#include "canvas/ui/MaterialVyber.h"
#include "planview/Pohled3D.h"
#include "planview/ui/Prikazy.h"
#include "planview/ui/ZobrazeniForm.h"
#include "planview/ui/ZobrazeniAxonForm.h"
#include "planview/ui/ZobrazeniPerspForm.h"
#include "printing/RozvrzeniTisku.h"
#include "printing/reports/PripojeneFotky.h"
#include "printing/ui/SpousteniTisku.h"
#include "plantdb/ui/AdresareFotek.h"
#include "plantdb/ui/DatabankaRostlin.h"
#include "plantdb/ui/ModelStromuEditor.h"
#include "plantdb/ui/ModelStromuPriprava.h"
#include "project/PodkladyDxf.h"
#include "project/RozhraniPrvku.h"
#include "project/SluzbyProjektu.h"
#include "project/KodyPrvku.h"
#include "project/ObjektHT.h"
#include "project/Okna.h"
#include "project/Projekt.h"
#include "project/PrvekPudorysu.h"
#include "project/SouborProjektu.h"
#include "project/UpravyBodu.h"
#include "project/VodiciCary.h"
#include "project/Vrstvy.h"
#include "shell/Akce.h"
#include "shell/JednaInstance.h"
#include "shell/Prom.h"
#include "shell/NedavneSoubory.h"
#include "shell/SlozkyProgramu.h"
#include "shell/Udrzba.h"
#include "shell/UzivatelskeSoubory.h"
#include "shell/ui/Aplikace.h"
#include "shell/ui/AutoLoadForm.h"
#include "shell/ui/BoxVrstev.h"
#include "shell/ui/MizejiciHlaseni.h"
#include "shell/ui/UvodniObrazovkaForm.h"
#include "shell/ui/nastaveni/DialogyNastaveni.h"
#include "survey/ui/DbfZavlahy.h"
#include "survey/zkouseni/ui/ZkouseniForm.h"

using namespace Qt::StringLiterals;

namespace {
std::function<void(tProjekt *)> &KrokAnimace() {
    // The project steps its own shadow clock; tests put a recorder in its place.
    static std::function<void(tProjekt *)> f = [](tProjekt *p) { p->AnimaceStinuDalsiKrok(); };
    return f;
}
std::function<void()> &UklidWms() {
    // The web map tiles held in memory give way to the rest as the machine runs short.
    static std::function<void()> f = [] { WmsCache().ProvedUklid(); };
    return f;
}

// A path as open files are compared: the canonical form when the file exists, else the
// absolute one; letter case counts, as it does on this system.
QString PorovnavaciCesta(const QString &soubor) { return tRecentFiles::PorovnavaciCesta(soubor); }

// The windows' tabs show their captions whole: Qt gives a tab the caption as it stands, so that
// the "&" of a file's name ("Zahrada & sad") marked an access key and was gone. A tab whose
// text is the bare caption is given it escaped; Qt keeps the tabs in the order the windows
// were created.
void PopisyZalozek(QMdiArea *mdi) {
    auto *tab = mdi->findChild<QTabBar *>(QString(), Qt::FindDirectChildrenOnly);
    if (!tab) return;
    const QList<QMdiSubWindow *> okna = mdi->subWindowList(QMdiArea::CreationOrder);
    if (tab->count() != okna.size()) return;
    for (int i = 0; i < okna.size(); ++i)
        if (const QString t = okna[i]->windowTitle(); t.contains(u'&') && tab->tabText(i) == t)
            tab->setTabText(i, UNI::TextPolozky(t));
}

// A plan window's frame, its picture set before the frame joins the area: the area's tab
// bar takes its height from the tabs' pictures, and a tab whose picture came later grew the
// bar under a window already maximized to the shorter one (its lower edge then hidden).
QMdiSubWindow *PodoknoSIkonou(QMdiArea *mdi, QWidget *okno, const QIcon &ikona) {
    auto *sw = new QMdiSubWindow;
    sw->setWidget(okno);
    sw->setAttribute(Qt::WA_DeleteOnClose, true);
    // Opaque, so that Qt paints nothing of the windows it covers: a 3D window under the plan
    // would otherwise draw its whole scene at every change the plan shows.
    sw->setAutoFillBackground(true);
    sw->setWindowIcon(ikona);
    // The frame's own menu gives up the keys of the main window's actions: its "Close" holds
    // the desktop's close key, Ctrl+W, which is "Vrstva..." here, and a key bound twice runs
    // neither action.
    if (QMenu *m = sw->systemMenu()) {
        QSet<QKeySequence> obsazene;
        for (QAction *a : mdi->window()->actions())
            for (const QKeySequence &k : a->shortcuts()) obsazene.insert(k);
        for (QAction *a : m->actions()) {
            QList<QKeySequence> klavesy = a->shortcuts();
            if (klavesy.removeIf([&](const QKeySequence &k) { return obsazene.contains(k); }) > 0) a->setShortcuts(klavesy);
        }
    }
    mdi->addSubWindow(sw);
    // The tab takes the window's caption as it changes (a project saved under a new name).
    QObject::connect(sw, &QWidget::windowTitleChanged, mdi, [mdi] { PopisyZalozek(mdi); });
    PopisyZalozek(mdi);
    return sw;
}

QString BezAmpersandu(QString s) { return s.remove(u'&'); }

// The place the window menu's last arrangement gave a frame.
constexpr char kMistoUsporadani[] = "hortanaMistoUsporadani";

// The toolbars of the top icon row that "Panel ikon" in the view menu shows and hides.
const QStringList kHorniPanelIkon = {u"Projekt"_s, u"Úpravy"_s, u"Měřítko a vlastnosti"_s, u"UpravyPrvku"_s};

// The icon panels down the left side, one of which the plan, the layout and the terrain show.
const QStringList kPanelyVlevo = {u"Ikony1"_s, u"IkonyTerenVlevo"_s, u"IkonyRozvrzeniTiskuVlevo"_s};

// The numbering panel's direction picture: 24 rays at 15° steps, every third black.
QPixmap ObrazekSmeru(int strana) {
    const int velka = strana * 3;
    QImage img(velka, velka, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF stred(velka / 2.0, velka / 2.0);
    for (int i = 0; i < 24; ++i) {
        const double u = qDegreesToRadians(i * 15.0);
        p.setPen(QPen(i % 3 == 0 ? QColor(Qt::black) : QColor(0xB0, 0xB0, 0xB0), 3));
        const QPointF smer(std::cos(u), -std::sin(u));
        p.drawLine(stred + smer * (velka / 15.0), stred + smer * (velka / 2.0));
    }
    p.end();
    return QPixmap::fromImage(img.scaled(strana, strana, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}
} // namespace

// The plan windows reach the main window through their own interface; its names overlap
// the main window's own overloads, so a small forwarder implements it.
class THlavniOkno::tPlanoveRozhrani : public IHlavniOknoPlanu {
public:
    explicit tPlanoveRozhrani(THlavniOkno *h) : fH(h) {}
    void PridejOknoVykresu(TZobrazeniForm *okno) override { fH->PridejOknoVykresu(okno); }
    void OdeberOknoVykresu(TZobrazeniForm *okno) override { fH->OdeberOknoVykresu(okno); }
    bool JeAktivniOkno(const TZobrazeniForm *okno) const override {
        return okno && fH->AktivniOkno() == static_cast<const IFormularOkna *>(okno);
    }
    void UkazMeritko(const QString &text) override { fH->UkazMeritko(text); }
    void UkazRastr(const QString &text) override { fH->UkazRastr(text); }
    void UkazSouradnice(const QString &text) override { fH->UkazSouradnice(text); }
    void UkazVrstvu(const QString &text) override { fH->UkazVrstvu(text); }
    void UkazPoznamku(QWidget *nad, const QString &text) override { fH->UkazPoznamku(nad, text); }
    void NastavOvladaciPrvky(TZobrazeniForm *okno) override {
        fH->NastavOvladaciPrvky(static_cast<IFormularOkna *>(okno));
    }
    bool ZmenVelikostOkna(TZobrazeniForm *okno) override { return fH->ZmenVelikostOkna(okno); }
    // The layer chosen in the layer box, for the window's layer command.
    int16_t VybranaVrstva() const override { return int16_t(fH->VybranaVrstva()); }
    bool PanelGpsViditelny() const override { return fH->fPanelGps && fH->fPanelGps->isVisible(); }

private:
    THlavniOkno *fH;
};

// --- construction -------------------------------------------------------------------------

THlavniOkno::THlavniOkno(QWidget *parent) : QMainWindow(parent) {
    setObjectName(QString::fromLatin1(kTridaHlavnihoOkna));
    setWindowTitle(u"Hortana"_s);
    setAcceptDrops(true);
    fMdi = new QMdiArea(this);
    setCentralWidget(fMdi);
    connect(fMdi, &QMdiArea::subWindowActivated, this, [this] { AktivovanoPodokno(); });
    // The position source exists from the start; it reports only while "GPS" is checked.
    fPoloha = new tMyLocationObject(this);
    fPoloha->OnLocationChanged = [this](tMyLocationObject *, const tMyLocationData &stara,
                                        const tMyLocationData &nova) { GpsPolohaZmenena(stara, nova); };
    // A refused permission or a failing source turns "GPS" off and says why.
    HlaseniGps::Napoj(fPoloha, [this] { ProvedAkci(u"aGpsPanelZavrit"_s); });
    // Errors of commands are caught where the command ends (so that the windows stay in
    // step) and then go where those reaching the event loop go: the error box and the log.
    fPredchoziObsluhaChyb = UNI::NastavObsluhuChyb(&THortanaAplikace::ZobrazAZaznamenej);
    fPredchoziObsluhaUpozorneni = UNI::NastavObsluhuUpozorneni(&THortanaAplikace::UpozorneniAZaznam);
    VytvorAkce();
    IkonyAkci::Prirad(fAkce);
    // Wherever the symbol window was opened from (the menu, a plant dialog's symbol picker),
    // the plants of every window show the symbols as it left them.
    TZnackyForm::PoZmene() = [this] {
        for (IFormularOkna *o : SeznamOken()) o->Prekresli();
    };
    VytvorNabidky();
    VytvorPanely();
    VytvorStavovyRadek();
    PripravPanely();
    SluzbyProjektu::NastavHlavniOkno(this);
    // The catalogue's drawing cache is tidied against every project open here.
    DxfKatalogProjektu::NastavSeznamProjektu([this] {
        std::vector<const tProjekt *> v;
        v.reserve(fProjekty.size());
        for (const auto &p : fProjekty) v.push_back(p.get());
        return v;
    });
    fPlan = std::make_unique<tPlanoveRozhrani>(this);
    ZobrazeniForm::NastavHlavniOkno(fPlan.get());
    NapojSeznamRozvrzeni(this);
    NastavOvladaciPrvky(nullptr);
    // The second display toolbar fits beside the others on wide monitors only.
    if (QScreen *s = screen()) {
        const bool siroky = ZobrazitZobrazeni2(s->geometry().width(), qRound(s->logicalDotsPerInch()));
        fZobrazeniPolozky.value(u"Zobrazení 2"_s)->setChecked(siroky);
        fPanely.value(u"Zobrazení 2"_s)->setVisible(siroky);
        // The top toolbars wrap as a control bar does: one that would not fit the screen's
        // width in its row starts the next row. Left in one row, the layer box and the display
        // buttons were hidden behind the toolbars' overflow arrows.
        int sirka = 0;
        for (const QString &n : {u"Projekt"_s, u"Úpravy"_s, u"Měřítko a vlastnosti"_s, u"UpravyPrvku"_s, u"Vrstvy"_s,
                                 u"Práce s prvky"_s, u"Zobrazení"_s, u"Zobrazení 2"_s}) {
            QToolBar *t = fPanely.value(n);
            if (!t || !t->isVisibleTo(this)) continue;
            const int w = t->sizeHint().width();
            if (sirka > 0 && sirka + w > s->availableGeometry().width()) {
                insertToolBarBreak(t);
                sirka = 0;
            }
            sirka += w;
        }
    }
    // The clipboard viewer: a change of the clipboard goes to the active window as a command.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] {
        PosliAktivnimu(pkZmenaSchranky);
        UpravMenu();
    });
    // Key preview: the window sees keys before the focused child.
    qApp->installEventFilter(this);

    const int intervaly[4] = {60000, 200, 10000, 60000};
    const std::function<void()> obsluhy[4] = {[this] { AutoUkladaniTimer(); }, [this] { AnimaceStinuTimer(); },
                                              [] {
                                                  if (UklidWms()) UklidWms()();
                                              },
                                              [this] { UdrzbaTimer(); }};
    for (int i = 0; i < 4; ++i) {
        fCasovace[i] = new QTimer(this);
        fCasovace[i]->setInterval(intervaly[i]);
        connect(fCasovace[i], &QTimer::timeout, this, obsluhy[i]);
        fCasovace[i]->start();
    }
}

THlavniOkno::~THlavniOkno() {
    UNI::NastavObsluhuChyb(std::move(fPredchoziObsluhaChyb));
    UNI::NastavObsluhuUpozorneni(std::move(fPredchoziObsluhaUpozorneni));
    qApp->removeEventFilter(this);
    TZnackyForm::PoZmene() = nullptr;
    fPoloha->OnLocationChanged = nullptr;
    fPoloha->Stop();
    if (SluzbyProjektu::HlavniOkno() == this) SluzbyProjektu::NastavHlavniOkno(nullptr);
    DxfKatalogProjektu::NastavSeznamProjektu({});
    // The forms outlive this body (they go with the frame); they must not call back.
    if (ZobrazeniForm::HlavniOkno() == fPlan.get()) ZobrazeniForm::NastavHlavniOkno(nullptr);
    NapojSeznamRozvrzeni(nullptr);
    // Windows first (they leave their projects' lists), then the projects.
    fAktivni = nullptr;
    for (IFormularOkna *o : SeznamOken()) o->Uvolni();
    fProjekty.clear();
}

void THlavniOkno::VytvorAkce() {
    QHash<QString, QActionGroup *> skupiny;
    auto skupina = [&](const QString &n) {
        QActionGroup *&g = skupiny[n];
        if (!g) {
            g = new QActionGroup(this);
            g->setExclusive(true);
        }
        return g;
    };
    static const QStringList zaskrtavaci = {
        u"aZobrazeniSrafovani"_s, u"aZobrazeniBezpecnostnichZon"_s, u"aZobrazeniDxf"_s, u"aZobrazeniWms"_s,
        u"aZobrazeniCiselRostlin"_s, u"aPrichytavaniVrchol"_s, u"aPrichytavaniOblouk"_s,
        u"aPrichytavaniBodVlozeni"_s, u"aPrichytavaniCara"_s, u"aVodiciCaryPrichytavat"_s,
        u"aCislovaniRostlinPanel"_s, u"aGpsPanel"_s, u"aPozadiSvetle"_s, u"aPozadiTmave"_s};
    for (const tPopisAkce &p : Akce::Vsechny()) {
        const QString nazev = QString::fromLatin1(p.Nazev);
        auto *a = new QAction(this);
        a->setObjectName(nazev);
        a->setText(p.Titulek.isEmpty() ? p.Napoveda : p.Titulek);
        const QString napoveda = p.Napoveda.isEmpty() ? BezAmpersandu(p.Titulek) : p.Napoveda;
        a->setToolTip(napoveda);
        a->setStatusTip(napoveda);
        QList<QKeySequence> klavesy;
        for (const QString &k : Akce::Klavesy(p)) klavesy << QKeySequence::fromString(k, QKeySequence::PortableText);
        a->setShortcuts(klavesy);
        a->setShortcutContext(Qt::WindowShortcut);
        const bool checkable = p.Druh == tPopisAkce::kKodPodleZaskrtnuti || p.Druh == tPopisAkce::kPrepnoutAKod ||
                               zaskrtavaci.contains(nazev);
        a->setCheckable(checkable);
        if (nazev.startsWith(u"aSouradnySystem"_s)) {
            a->setCheckable(true);
            skupina(u"souradnice"_s)->addAction(a);
        } else if (nazev == u"aPozadiSvetle"_s || nazev == u"aPozadiTmave"_s) {
            // The light and the dark background exclude each other.
            skupina(u"pozadi"_s)->addAction(a);
        } else if (QString::fromLatin1(p.Seznam) == u"alObsluha"_s) {
            // One left-button tool per window: choosing the tool already chosen (from the menu
            // or the toolbar button) keeps it chosen.
            a->setCheckable(true);
            skupina(u"obsluha"_s)->addAction(a);
        } else if (nazev == u"aTerenBod"_s || nazev == u"aTerenUseckaHrana"_s || nazev == u"aTerenUseckaOblouk"_s) {
            // One entry mode at a time; a second click ends the mode (its "else" code).
            skupina(u"teren"_s)->addAction(a);
            skupina(u"teren"_s)->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
        } else if (nazev.startsWith(u"aVynutit"_s)) {
            a->setCheckable(true);
            skupina(u"vynutit"_s)->addAction(a);
            skupina(u"vynutit"_s)->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
        }
        if (!Akce::MaCil(nazev)) a->setEnabled(false);
        connect(a, &QAction::triggered, this, [this, nazev] { SpustitAkci(nazev); });
        addAction(a);  // the keys work wherever the focus is in the window
        fAkce.insert(nazev, a);
    }
}

QAction *THlavniOkno::Akce(const QString &nazev) const { return fAkce.value(nazev); }
QMenu *THlavniOkno::Nabidka(const QString &nazev) const { return fNabidky.value(nazev); }

void THlavniOkno::VytvorNabidky() {
    auto pridej = [this](QMenu *m, std::initializer_list<const char *> akce) {
        for (const char *n : akce) {
            if (!*n) {
                m->addSeparator();
                continue;
            }
            if (QAction *a = fAkce.value(QString::fromLatin1(n))) m->addAction(a);
        }
    };
    QMenuBar *mb = menuBar();
    QMenu *m = mb->addMenu(u"&Soubor"_s);
    m->setObjectName(u"mSoubor"_s);
    pridej(m, {"aNovyProjekt", "aOtevrit"});
    QMenu *znovu = m->addMenu(u"Znovu ote&vřít"_s);
    znovu->setObjectName(u"mZnovuOtevrit"_s);
    // Five fixed items; the list behind them keeps up to nine files.
    QList<QAction *> polozky;
    for (int i = 0; i < 5; ++i) {
        QAction *a = znovu->addAction(QString());
        a->setObjectName(u"aZnovuOtevrit%1"_s.arg(i + 1));
        connect(a, &QAction::triggered, this, [this, a] {
            const QString soubor = a->data().toString();
            if (soubor.isEmpty()) return;
            try {
                if (!JeSouborJizOtevren(soubor, true)) FileOpen0(soubor, false);
            } catch (const ExAbort &) {
            } catch (const ExHortana &e) {
                UNI::OhlasChybu(e.Zprava());
            }
        });
        polozky << a;
    }
    fNedavne = std::make_unique<tRecentFiles>(u"SOFTWARE/HTW/RecentFiles"_s, polozky, 9);
    fNedavne->Load();
    pridej(m, {"aUlozit", "aUlozitJako", "aZavrit", "", "aSeznamRostlin", "aSeznamRostlinTxt", "aPrehledKveteni",
               "aInventarizaceZobraz", "aSeznamZavlah", "aSeznamVsechPrvku", "", "aExportPdf", "", "aTisk", "aNahled"});
    {
        // Kept in the menu but not shown: the print dialog chooses the printer itself. What is
        // set here stays with the printer the layouts are printed with.
        QAction *a = m->addAction(u"Nastavení tiskárny..."_s, this, [this] {
            QPageSetupDialog d(&SpousteniTisku::Tiskarna(), this);
            d.exec();
        });
        a->setObjectName(u"NastaveniTiskarny"_s);
        a->setVisible(false);
    }
    pridej(m, {"", "aOtevritUkazku", "", "aKonec"});
    m = mb->addMenu(u"Úpr&avy"_s);
    m->setObjectName(u"mUpravy"_s);
    pridej(m, {"aUndo", "aRedo", "", "aVyjmout", "aKopirovat", "aVlozit", "", "aOdstranit", "aDuplikovat", "",
               "aVybratVse", "aVybratPracovni", "aVybratStejneRostliny", "aVybratStejneSrafovane",
               "aVybratPodleKategorie", "", "aVybratNic", "aZobrazitVybrane", "", "aNajitText", "", "aVynutitPresun",
               "aVynutitPresunBodu", "aVynutitPridaniBodu"});
    m = mb->addMenu(u"P&rvek"_s);
    m->setObjectName(u"mPrvek"_s);
    pridej(m, {"aBarvaCara", "aVrstva", "aPrvekUhel", "", "aPosunPrvku", "aOtoceniPrvku", "aZmenaVelikostiPrvku", "",
               "aPrenestDoPopredi", "aPrenestDoPozadi", "", "aZarovnatDoleva", "aZarovnatDoprava",
               "aZarovnatVodorovneNaStred", "aZarovnatNahoru", "aZarovnatDolu", "aZarovnatSvisleNaStred", "",
               "aUpravitVlastnosti", "aRucneZadatCislo", "aTextKPrvkum", "aSrafovaniPodleBarvyKvetu"});
    m = mb->addMenu(u"Rozvržení &tisku"_s);
    m->setObjectName(u"mRozvrzeni"_s);
    pridej(m, {"aRTPrace", "aRTNove", "", "aRTUpravitParametry", "aRTPrizpusobitRozmery", "", "aRTPridatOblastTisku",
               "aRTPridat3DPohled", "", "aZarovnatPrvek", "aRTZobrazitPrvkyPudorysu", "", "aRTAktualizovat3DPohledy"});
    m = mb->addMenu(u"&Projekt"_s);
    m->setObjectName(u"mProjekt"_s);
    pridej(m, {"aRastr", "aVrstvy", "", "aCislovani", "aPrecislovat", "aZavlahyOznaceni", "", "aBarvyCary",
               "aSadovnickeHodnoty", "", "aOchrannaPasma", "aOchrannaPasmaZkontrolovat", "", "aNastaveniProjektu",
               "aInfoProjektu", "", "aTeren", "aStiny", "", "aVlozitObrazek", "aVlozitObrazekZeSchranky"});
    m = mb->addMenu(u"&Zobrazení"_s);
    m->setObjectName(u"mZobrazeni"_s);
    pridej(m, {"aZobrazeniZvetsit", "aZobrazeniZmensit", "aZobrazeniMeritkoZadat", "", "aPozadiTmave", "aPozadiSvetle",
               "", "aZobrazeniSrafovani", "aZobrazeniBezpecnostnichZon", "aZobrazeniCiselRostlin", "",
               "aPripojitPodkladDxf", "aUpravitPodkladDxf", "aPripojitPodkladShp", "", "aPrekreslit", "", "aNoveOknoPudorys",
               "aNoveOknoAxonometrie", "aNoveOknoPerspektiva", "aExportovatObrazek3D", ""});
    // Each panel's item under its own letter.
    const std::pair<QString, QString> panely[] = {{u"Panel ikon"_s, u"Panel i&kon"_s},
                                                   {u"&Informace o prvku"_s, u"&Informace o prvku"_s},
                                                   {u"Vrstvy"_s, u"Panel &Vrstvy"_s},
                                                   {u"Práce s prvky"_s, u"Panel Prá&ce s prvky"_s},
                                                   {u"Zobrazení"_s, u"Panel Zob&razení"_s},
                                                   {u"Zobrazení 2"_s, u"Panel Zobrazení &2"_s}};
    for (const auto &[n, text] : panely) {
        QAction *a = m->addAction(text);
        a->setCheckable(true);
        a->setChecked(true);
        fZobrazeniPolozky.insert(n, a);
    }
    m = mb->addMenu(u"&Data"_s);
    m->setObjectName(u"mData"_s);
    pridej(m, {"aDatabankaRostlin", "aUzivatelskeZnacky", "aPoznavaniRostlin", "", "aVlastniTextury", "aModelStromu",
               "aModelStromuPriprava", "", "aDatabankaZavlahy", "", "aMultimedialniAtlas", "aAcer", "aArborius"});
    m = mb->addMenu(u"&Nástroje"_s);
    m->setObjectName(u"mNastroje"_s);
    pridej(m, {"aMoznosti"});
    QMenu *jazyk = m->addMenu(u"&Jazyk"_s);
    jazyk->setObjectName(u"mJazyk"_s);
    NaplnJazyky(jazyk);
    pridej(m, {"", "aGpsPanel", "", "aOdeslaniInformaciOPocitaci", "UlozKonfiguraci"});
    m = mb->addMenu(u"&Okno"_s);
    m->setObjectName(u"mOkno"_s);
    m->addAction(u"Dlaždice &svisle"_s, this, [this] { UsporadejOkna(tUsporadaniOken::DlazdiceSvisle); })
        ->setObjectName(u"DlazdiceSvisle"_s);
    m->addAction(u"Dlaždice &vodorovně"_s, this, [this] { UsporadejOkna(tUsporadaniOken::DlazdiceVodorovne); })
        ->setObjectName(u"DlazdiceVodorovne"_s);
    m->addAction(u"&Kaskáda"_s, this, [this] { UsporadejOkna(tUsporadaniOken::Kaskada); })->setObjectName(u"Kaskada"_s);
    m->addAction(u"&Uspořádat ikony"_s, this, [this] { UsporadejOkna(tUsporadaniOken::Ikony); })
        ->setObjectName(u"UsporadatIkony"_s);
    {
        // The open windows follow the fixed items, the active one checked; made anew each time.
        QMenu *okna = m;
        connect(okna, &QMenu::aboutToShow, this, [this, okna] { NaplnSeznamOken(okna); });
    }
    m = mb->addMenu(u"Nápo&věda"_s);
    m->setObjectName(u"mNapoveda"_s);
    pridej(m, {"aNovinky", "aPriruckaPDF", "aPrepinaciPanel", "", "aNapovedaObsah", "aNapovedaRejstrik",
               "aNapovedaJakPouzivat", "", "aOpenGLInfo", "aOProgramu"});
    // Opening any menu brings the actions into line first.
    for (QMenu *menu : mb->findChildren<QMenu *>()) connect(menu, &QMenu::aboutToShow, this, [this] { UpravMenu(); });

    // The drop-down menus of the toolbar buttons.
    struct tNab {
        const char *nazev;
        std::initializer_list<const char *> akce;
    };
    const tNab nabidky[] = {
        {"qHriste", {"aPrvekDetskeHristeSaternus", "aPrvekDetskeHristeHerold"}},
        {"qPlot", {}},
        {"qZahradniStavby", {"aPrvekObloukProRostliny", "aPrvekSlunecnik"}},
        {"qVodniStavby", {}},
        {"qMereni", {"aPrvekKota", "aPrvekMeritko", "aPrvekMerickaPrimka", "aPrvekSrafovaniSvahu", "aPrvekPrurezTerenem"}},
        {"qKvetiny", {}},
        {"qSite", {"aPrvekInzenyrskeSite", "aPrvekZavlahaPostrikovac", "aPrvekZavlahaPotrubi", "aPrvekZavlahaSpojka"}},
        {"qKresleni", {"aPrvekVolnyText", "aPrvekTextZeSchranky", "aPrvekTextSeznamRostlin", "", "aPrvekKresleniUsecka", "aPrvekKresleniKruznice", "aPrvekKresleniKruhovyOblouk", "aPrvekKresleniKrivka"}},
        {"qRamec", {"aPrvekRamecObdelnik", "aPrvekRamecNepravidelny"}},
        {"mVyberSouradnehoSystemu", {"aSouradnySystemLokalni", "aSouradnySystemJtsk", "aSouradnySystemWgs84",
                                     "aSouradnySystemUtm", "", "aNastaveniProjektu", "", "aSouradniceKopirovat",
                                     "aKopirovatSouradniceHranicPrvku", "aKopirovatSouradnicePrvku"}},
        {"mObsluhaLeveTlacitko", {"aObsluhaPosunVykresu", "aObsluhaZvetseni", "aObsluhaMereniVzdalenosti",
                                  "aObsluhaObdelnikovyVyber", "aObsluhaOtaceniAxon", "aObsluhaPersp"}},
    };
    for (const tNab &n : nabidky) {
        auto *q = new QMenu(this);
        q->setObjectName(QString::fromLatin1(n.nazev));
        for (const tPolozkaNabidky &p : Akce::PolozkyNabidek()) {
            if (qstrcmp(p.Nabidka, n.nazev) != 0) continue;
            const tKodPrikazu kod = p.Kod;
            q->addAction(p.Titulek, this, [this, kod] { PosliAktivnimu(kod); })->setProperty("kod", int(kod));
        }
        pridej(q, n.akce);
        connect(q, &QMenu::aboutToShow, this, [this] { UpravMenu(); });
        fNabidky.insert(q->objectName(), q);
    }
}

void THlavniOkno::VytvorPanely() {
    auto panel = [this](const QString &titulek, const QString &jmeno, Qt::ToolBarArea kde,
                        std::initializer_list<const char *> akce) {
        QToolBar *t = new QToolBar(titulek, this);
        t->setObjectName(jmeno);
        for (const char *n : akce) {
            if (!*n) {
                t->addSeparator();
                continue;
            }
            if (QAction *a = fAkce.value(QString::fromLatin1(n))) t->addAction(a);
        }
        addToolBar(kde, t);
        fPanely.insert(jmeno, t);
        return t;
    };
    panel(u"Projekt"_s, u"Projekt"_s, Qt::TopToolBarArea, {"aNovyProjekt", "aOtevrit", "aUlozit"});
    panel(u"Úpravy"_s, u"Úpravy"_s, Qt::TopToolBarArea, {"aUndo", "aRedo", "aVyjmout", "aKopirovat", "aVlozit"});
    QToolBar *mer = panel(u"Měřítko a vlastnosti"_s, u"Měřítko a vlastnosti"_s, Qt::TopToolBarArea,
                          {"aZobrazeniZmensit", "aZobrazeniZvetsit"});
    auto *obsluha = new QToolButton(mer);
    obsluha->setObjectName(u"tbObsluha"_s);
    fTlacitkaPanelu.insert(obsluha->objectName(), obsluha);
    obsluha->setMenu(fNabidky.value(u"mObsluhaLeveTlacitko"_s));
    obsluha->setPopupMode(QToolButton::MenuButtonPopup);
    obsluha->setIcon(IkonyAkci::Vlastni(u"obsluha"_s));
    // The main part repeats the tool the window uses now (the states give it its action).
    connect(obsluha, &QToolButton::clicked, this, [this] {
        if (QAction *a = fAkce.value(fAkceObsluhy); a && a->isEnabled()) a->trigger();
    });
    mer->addWidget(obsluha);
    mer->addAction(fAkce.value(u"aUpravitVlastnosti"_s));
    panel(u"Úpravy prvku"_s, u"UpravyPrvku"_s, Qt::TopToolBarArea,
          {"aPrvekVymazatBod", "aPrvekBodOblouk", "aPrvekBodVrchol", "aPrvekOblouky", "aPrvekVrcholy", "aPravidelnyTvar",
           "aPrvekNuzky", "aPrvekZmenaVelikosti", "aPrvekObraceniCary", "aPrvekPreklopitVodorovne",
           "aPrvekPreklopitSvisle", "aPrvekVratitVychoziTvar", "aFotoNeboPohled", "aCislovaniRostlinPanel",
           "aPrvekSrafovaniOtocit", "aPrvekSrafovaniPodleHrany"});
    QToolBar *vrstvy = panel(u"Vrstvy"_s, u"Vrstvy"_s, Qt::TopToolBarArea, {"aVrstvy"});
    auto *box = new TBoxVrstev(vrstvy);
    box->setObjectName(u"eVrstvy"_s);
    box->setMinimumWidth(160);
    box->PriRozbaleni = [this, box] { fVrstvaPriRozbaleni = box->currentIndex(); };
    box->PriSbaleni = [this, box] {
        if (!fVrstvaProgramove && box->currentIndex() == fVrstvaPriRozbaleni) PosliAktivnimu(pkAktivovatOkno);
    };
    connect(box, &QComboBox::currentIndexChanged, this, [this] {
        if (!fVrstvaProgramove) PosliAktivnimu(pkVrstvaZBoxu);
    });
    fVrstvy = box;
    vrstvy->addWidget(box);
    panel(u"Práce s prvky"_s, u"Práce s prvky"_s, Qt::TopToolBarArea,
          {"aVynutitPresun", "aVynutitPresunBodu", "aVynutitPridaniBodu"});
    panel(u"Zobrazení"_s, u"Zobrazení"_s, Qt::TopToolBarArea,
          {"aZobrazeniBezpecnostnichZon", "aPozadiSvetle", "aPozadiTmave", "aZobrazeniSrafovani"});
    panel(u"Zobrazení 2"_s, u"Zobrazení 2"_s, Qt::TopToolBarArea,
          {"aZobrazeniCiselRostlin", "aZobrazeniDxf", "aZobrazeniWms"});
    // Icon panels down the sides.
    panel(u"Prvky"_s, u"Ikony1"_s, Qt::LeftToolBarArea,
          {"aDrevina", "aDrevinaRadovaVysadba", "aDrevinaSkupina", "aKvetiny", "aStavba", "aZahradniStavby",
           "aVodniStavba", "aPrvkyDetskehoHriste", "aOploceni", "aOdpadkovyKos", "aLampa", "aLavicka", "aKamen",
           "aKresleni", "aVlozenyObrazek3D"});
    panel(u"Terén"_s, u"IkonyTerenVlevo"_s, Qt::LeftToolBarArea,
          {"aTerenPomocneNaPlatne", "aTerenHromadnaZmenaVysky", "aTerenPosunoutCely", "aTerenOtocitCely",
           "aTerenZobrazitVyskuBodu", "aTerenZobrazitPoznamkuBodu"});
    panel(u"Rozvržení tisku"_s, u"IkonyRozvrzeniTiskuVlevo"_s, Qt::LeftToolBarArea,
          {"aRTUpravitParametry", "aRTPrizpusobitRozmery", "aZarovnatPrvek", "aRTZobrazitPrvkyPudorysu", "aTisk",
           "aNahled", "aExportPdf", "aZarovnatDoleva", "aZarovnatDoprava", "aZarovnatVodorovneNaStred",
           "aZarovnatNahoru", "aZarovnatDolu", "aZarovnatSvisleNaStred", "aKresleniVRozvrzeni"});
    QToolBar *pohledy = panel(u"Pohledy"_s, u"Pohledy"_s, Qt::RightToolBarArea, {});
    auto *tbPohledy = new QToolButton(pohledy);
    tbPohledy->setObjectName(u"tbPohledy"_s);
    fTlacitkaPanelu.insert(tbPohledy->objectName(), tbPohledy);
    pohledy->addWidget(tbPohledy);
    panel(u"Terén 3D"_s, u"Ikony4"_s, Qt::RightToolBarArea,
          {"aTerenBod", "aTerenUseckaHrana", "aTerenUseckaOblouk", "aTerenPropojitBody", "aTerenNastavitVlastnosti",
           "aTerenUkazTeren", "aTerenZobrazitBody", "aTerenZobrazitUsecky", "aTerenZobrazitPricky",
           "aTerenZobrazitMrizku", "aTerenZobrazitVrstevnice", "aTerenZobrazitPrechody", "aTerenZobrazitVykopy",
           "aTerenZobrazitPudorys"});
    panel(u"Sítě a cesty"_s, u"Ikony3"_s, Qt::RightToolBarArea,
          {"aSiteTechnickehoVybaveni", "aKomunikace", "aZpevnenaPlocha", "aSchody", "aKrizovatka", "aMustek", "aPotok",
           "aVodniPlocha"});
    QToolBar *i2 = panel(u"Kóty a oblasti"_s, u"Ikony2"_s, Qt::RightToolBarArea, {});
    for (const char *n : {"tbKoty", "tbOblast"}) {
        auto *b = new QToolButton(i2);
        b->setObjectName(QString::fromLatin1(n));
        fTlacitkaPanelu.insert(b->objectName(), b);
        i2->addWidget(b);
    }
    i2->addAction(fAkce.value(u"aVlozitSeverku"_s));
    i2->addAction(fAkce.value(u"aVlozitPopisovePole"_s));
    panel(u"3D"_s, u"Ikony5"_s, Qt::RightToolBarArea,
          {"a3DOn", "a3DOff", "aNoveOknoAxonometrie", "aNoveOknoPerspektiva", "aNastaveni3D"});
    panel(u"Obrázek"_s, u"Ikony6"_s, Qt::RightToolBarArea, {"aVlozitObrazek2"});
    panel(u"Průřez"_s, u"Ikony7"_s, Qt::RightToolBarArea, {"aPrvekPrurezTerenemVTisku"});
    // The legend alone: the layout's scale bar and print area are the buttons of "Kóty a oblasti".
    panel(u"Legenda"_s, u"Ikony8"_s, Qt::RightToolBarArea, {"aVlozitLegendu"});

    // Actions without a picture show their caption on the toolbar buttons: a long one is
    // shortened there (the menu item and the hint keep it whole), so that the toolbars down
    // the sides stay narrow and leave the plan its width on a small screen.
    // (All actions: the side buttons take theirs as the window changes.)
    const int nejdelsi = fontMetrics().averageCharWidth() * 14;
    // (The GPS panel's commands keep their captions: the panel has room for them.)
    for (QAction *a : std::as_const(fAkce)) {
        if (!a->icon().isNull() || a->isSeparator() || qobject_cast<QWidgetAction *>(a)) continue;
        if (a->objectName() == u"aGpsMojePozice"_s || a->objectName() == u"aGpsPresunoutPrvek"_s) continue;
        const QString cely = BezAmpersandu(a->text());
        const QString kratky = fontMetrics().elidedText(cely, Qt::ElideRight, nejdelsi);
        if (kratky == cely) continue;
        if (a->toolTip().isEmpty() || a->toolTip() == cely) a->setToolTip(cely);
        a->setIconText(kratky);
    }

    // "Panel ikon" shows and hides the top row of icons: the project, edit, scale and shape
    // toolbars (the window's states show the shape toolbar only while the item is checked).
    connect(fZobrazeniPolozky.value(u"Panel ikon"_s), &QAction::toggled, this, [this](bool zobrazit) {
        for (const QString &n : kHorniPanelIkon)
            if (QToolBar *t = fPanely.value(n)) t->setVisible(zobrazit);
        if (zobrazit) UpravMenu();
    });

    // View-menu items show and hide their toolbars; closing a toolbar clears its item.
    for (const QString &n : {u"Vrstvy"_s, u"Práce s prvky"_s, u"Zobrazení"_s, u"Zobrazení 2"_s}) {
        QToolBar *t = fPanely.value(n);
        QAction *a = fZobrazeniPolozky.value(n);
        connect(a, &QAction::toggled, t, &QToolBar::setVisible);
        connect(t, &QToolBar::visibilityChanged, a, [a, t] {
            if (!t->isHidden() != a->isChecked() && t->window()->isVisible()) a->setChecked(!t->isHidden());
        });
    }

    // The information pane.
    auto *dok = new QDockWidget(u"Informace o prvku"_s, this);
    dok->setObjectName(u"pInformace"_s);
    fInfo = new QWidget(dok);
    auto *l = new QVBoxLayout(fInfo);
    const char *jmena[6] = {"lInfo1", "lInfo2", "eVrstva", "lKategorie", "lKratka1", "lKratka2"};
    for (int i = 0; i < 6; ++i) {
        fInfoRadky[i] = new QLabel(fInfo);
        fInfoRadky[i]->setObjectName(QString::fromLatin1(jmena[i]));
        // A long line does not widen the pane: the pane can be narrowed and the line is cut.
        fInfoRadky[i]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        l->addWidget(fInfoRadky[i]);
    }
    fInfoRadky[2]->installEventFilter(this);
    fInfo->installEventFilter(this);
    dok->setWidget(fInfo);
    addDockWidget(Qt::BottomDockWidgetArea, dok);
    QAction *polozkaInfo = fZobrazeniPolozky.value(u"&Informace o prvku"_s);
    connect(polozkaInfo, &QAction::toggled, dok, &QDockWidget::setVisible);
    // The pane closed by its own button clears its item, so that one click brings it back.
    connect(dok, &QDockWidget::visibilityChanged, polozkaInfo, [polozkaInfo, dok] {
        if (!dok->isHidden() != polozkaInfo->isChecked() && dok->window()->isVisible())
            polozkaInfo->setChecked(!dok->isHidden());
    });
    ObnovStatus(nullptr, nullptr);
}

void THlavniOkno::PripravPanely() {
    // The floating plant-numbering panel: its actions and the direction picker.
    delete fPanelCislovani;
    fPanelCislovani = new QFrame(this);
    fPanelCislovani->setObjectName(u"pCislovaniRostlinPanel"_s);
    static_cast<QFrame *>(fPanelCislovani)->setFrameShape(QFrame::StyledPanel);
    // The plan does not show through it.
    fPanelCislovani->setAutoFillBackground(true);
    auto *l = new QVBoxLayout(fPanelCislovani);
    // Its commands as icons in rows, in the order of the action table (the same at every
    // start), low enough to leave the direction picker on a small screen.
    auto *akce = new QGridLayout;
    akce->setSpacing(1);
    int poradi = 0;
    for (const tPopisAkce &popis : Akce::Vsechny()) {
        const QString n = QString::fromLatin1(popis.Nazev);
        QAction *a = fAkce.value(n);
        if (!a || !n.startsWith(u"aCislovaniRostlin"_s) || n == u"aCislovaniRostlinPanel"_s) continue;
        auto *b = new QToolButton(fPanelCislovani);
        b->setObjectName(u"tb"_s + n.mid(1));
        b->setDefaultAction(a);
        b->setAutoRaise(true);
        b->setIconSize(QSize(24, 24));
        akce->addWidget(b, poradi / 5, poradi % 5);
        ++poradi;
    }
    l->addLayout(akce);
    const int obrazek = 32 * 3;
    auto *picker = new QWidget(fPanelCislovani);
    const int tlacitko = 17;
    const int polomer = obrazek / 2 + tlacitko / 2 + 4;
    const int strana = 2 * polomer + tlacitko;
    picker->setFixedSize(strana, strana);
    auto *img = new QLabel(picker);
    img->setPixmap(ObrazekSmeru(obrazek));
    img->setGeometry((strana - obrazek) / 2, (strana - obrazek) / 2, obrazek, obrazek);
    QList<QToolButton *> tlacitka;
    for (int i = 0; i < 24; ++i) {
        const int uhel = i * 15;
        auto *b = new QToolButton(picker);
        b->setObjectName(u"smer%1"_s.arg(uhel));
        b->setProperty("uhel", uhel);
        b->setToolTip(u"Nastavit úhel vynášecí čáry %1°."_s.arg(uhel));
        const QString barva = i % 3 == 0 ? u"#038207"_s : u"#B07070"_s;
        b->setStyleSheet(u"QToolButton{background:%1;color:white;border-radius:8px;font-size:12px;}"_s.arg(barva));
        const double u = qDegreesToRadians(double(uhel));
        const int cx = strana / 2 + qRound(polomer * std::cos(u));
        const int cy = strana / 2 - qRound(polomer * std::sin(u));
        b->setGeometry(cx - tlacitko / 2, cy - tlacitko / 2, tlacitko, tlacitko);
        tlacitka << b;
    }
    for (QToolButton *b : tlacitka) {
        connect(b, &QToolButton::clicked, this, [this, b, tlacitka] {
            for (QToolButton *o : tlacitka) o->setText(o == b ? u"X"_s : QString());
            PosliAktivnimu(pkUhelVynaseciCary, b->property("uhel").toInt());
        });
    }
    l->addWidget(picker);
    fPanelCislovani->adjustSize();
    fPanelCislovani->hide();

    if (!fPanelGps) {
        auto *ramec = new QFrame(this);
        ramec->setFrameShape(QFrame::StyledPanel);
        ramec->setAutoFillBackground(true);
        fPanelGps = ramec;
        fPanelGps->setObjectName(u"pGpsPanel"_s);
        auto *g = new QGridLayout(fPanelGps);
        g->addWidget(new QLabel(u"Pozice:"_s, fPanelGps), 0, 0);
        fGpsPozice = new QLabel(fPanelGps);
        fGpsPozice->setObjectName(u"lGpsPozice"_s);
        fGpsPozice->setTextInteractionFlags(Qt::TextSelectableByMouse);
        g->addWidget(fGpsPozice, 0, 1, 1, 2);
        g->addWidget(new QLabel(u"Přesnost:"_s, fPanelGps), 1, 0);
        fGpsSymbol = new QLabel(fPanelGps);
        fGpsSymbol->setObjectName(u"lGpsSymbol"_s);
        fGpsSymbol->setFixedSize(12, 12);
        g->addWidget(fGpsSymbol, 1, 1);
        fGpsPresnost = new QLabel(fPanelGps);
        fGpsPresnost->setObjectName(u"lGpsPresnost"_s);
        g->addWidget(fGpsPresnost, 1, 2);
        // The close box shows "×", not the action's caption: a button of the action that
        // keeps its enabled state and hint.
        const auto tlacitko = [this](const QString &n, const QString &text) {
            QAction *a = fAkce.value(n);
            auto *b = new QToolButton(fPanelGps);
            b->setObjectName(u"tb"_s + n.mid(1));
            b->setText(text);
            b->setToolButtonStyle(Qt::ToolButtonTextOnly);
            const auto obnov = [a, b] {
                b->setEnabled(a->isEnabled());
                b->setToolTip(a->toolTip());
            };
            obnov();
            connect(a, &QAction::changed, b, obnov);
            connect(b, &QToolButton::clicked, a, [a] { a->trigger(); });
            return b;
        };
        auto *zavrit = tlacitko(u"aGpsPanelZavrit"_s, u"×"_s);
        g->addWidget(zavrit, 0, 3, Qt::AlignTop | Qt::AlignRight);
        // What the position is for: the view to it, the selected element onto it.
        int sloupec = 0;
        for (const QString &n : {u"aGpsMojePozice"_s, u"aGpsPresunoutPrvek"_s}) {
            auto *b = new QToolButton(fPanelGps);
            b->setObjectName(u"tb"_s + n.mid(1));
            b->setDefaultAction(fAkce.value(n));
            b->setToolButtonStyle(Qt::ToolButtonTextOnly);
            g->addWidget(b, 2, sloupec, 1, 2);
            sloupec += 2;
        }
        GpsPolohaZmenena(tMyLocationData(), tMyLocationData());
        fPanelGps->setMinimumWidth(fPanelGps->fontMetrics().horizontalAdvance(u"Pozice: 00.0000000 N, 000.0000000 E"_s) + 48);
        fPanelGps->adjustSize();
        fPanelGps->hide();
    }
}

// --- actions and keys -------------------------------------------------------------------------

void THlavniOkno::OtevriPrirucku() {
    const QString soubor = QDir(SlozkaProgramu).filePath(u"htw.pdf"_s);
    if (!QFileInfo(soubor).isFile()) {
        UNI::ZobrazUpozorneni(u"Příručka k programu není nainstalována: soubor \"%1\" nebyl nalezen."_s
                                  .arg(QDir::toNativeSeparators(soubor)));
        return;
    }
    if (!UNI::OtevriDokument(soubor))
        UNI::ZobrazUpozorneni(u"Příručku \"%1\" se nepodařilo otevřít: v počítači není program, který zobrazuje "
                              u"soubory PDF."_s.arg(QDir::toNativeSeparators(soubor)));
}

void THlavniOkno::ProvedAkci(const QString &nazev) {
    if (QAction *a = fAkce.value(nazev)) a->trigger();
}

void THlavniOkno::SpustitAkci(const QString &nazev) {
    const tPopisAkce *p = Akce::Najdi(nazev);
    QAction *a = fAkce.value(nazev);
    if (!p || !a) return;
    switch (p->Druh) {
    case tPopisAkce::kKod:
        PosliAktivnimu(p->Kod, p->LParam);
        // A new left-button tool shows on its button and its check at once.
        if (QString::fromLatin1(p->Seznam) == u"alObsluha"_s) UkazObsluhu(AktivniOkno());
        break;
    case tPopisAkce::kKodPodleZaskrtnuti: {
        // The check shows the window's own setting: a display that is shown is hidden, an
        // entry mode in use ends. The click has already toggled the check, so the setting is
        // the check from before it; the check goes back to that until the window, having
        // done the command, sets it anew.
        const bool bylo = a->isCheckable() ? !a->isChecked() : a->isChecked();
        if (a->isCheckable()) {
            const QSignalBlocker b(a);
            a->setChecked(bylo);
        }
        PosliAktivnimu(bylo ? p->Kod : p->Kod2);
        break;
    }
    case tPopisAkce::kPrepnoutAKod:
        // Toggled by the click itself; the code follows the new check.
        PosliAktivnimu(a->isChecked() ? p->Kod : p->Kod2);
        break;
    case tPopisAkce::kNabidka:
        if (QMenu *m = fNabidky.value(QString::fromLatin1(p->Nabidka))) m->popup(MistoNabidky(a));
        break;
    case tPopisAkce::kVlastni: VlastniAkce(nazev); break;
    }
}

QPoint THlavniOkno::MistoNabidky(QAction *a) const {
    // Under the toolbar button that was clicked (the one under the pointer when the action
    // sits on several), as a drop-down opens; from the menu or a key, at the pointer.
    const QPoint kurzor = QCursor::pos();
    QWidget *nejblizsi = nullptr;
    for (QObject *o : a->associatedObjects()) {
        // The action sits on a toolbar, or is the chosen action of a toolbar's button.
        auto *t = qobject_cast<QToolBar *>(o);
        QWidget *w = t ? t->widgetForAction(a) : qobject_cast<QToolButton *>(o);
        if (!w || !w->isVisible()) continue;
        if (!nejblizsi || QRect(w->mapToGlobal(QPoint()), w->size()).contains(kurzor)) nejblizsi = w;
    }
    if (!nejblizsi || !QRect(nejblizsi->mapToGlobal(QPoint()), nejblizsi->size()).contains(kurzor)) return kurzor;
    // A button on a side toolbar opens its menu beside it, one on a top toolbar below it.
    auto *t = qobject_cast<QToolBar *>(nejblizsi->parentWidget());
    if (t && t->orientation() == Qt::Vertical) {
        const bool vpravo = toolBarArea(t) == Qt::RightToolBarArea;
        return nejblizsi->mapToGlobal(vpravo ? QPoint(0, 0) : QPoint(nejblizsi->width(), 0));
    }
    return nejblizsi->mapToGlobal(QPoint(0, nejblizsi->height()));
}

void THlavniOkno::VlastniAkce(const QString &n) {
    try {
        if (n == u"aKonec"_s) close();
        else if (n == u"aNovyProjekt"_s) NovyProjekt();
        else if (n == u"aOtevrit"_s) Otevrit();
        else if (n == u"aZavrit"_s) ZavritProjekt();
        else if (n == u"aOtevritUkazku"_s) UkazUvodniObrazovku(false, false, true);
        else if (n == u"aPrepinaciPanel"_s) UkazPrepinaciPanel();
        else if (n == u"aNovinky"_s) UkazNovinky();
        else if (n == u"aOProgramu"_s) UkazOProgramu();
        else if (n == u"aOdeslaniInformaciOPocitaci"_s) UkazOdeslaniInformaci();
        else if (n == u"UlozKonfiguraci"_s) UlozNastaveniProgramu();
        else if (n == u"aMoznosti"_s) DialogyNastaveni::NastaveniProgramu(this, SeznamOken(), AktivniOkno(), fUdrzba);
        else if (n == u"aVlastniTextury"_s) {
            // The material chooser in its management mode: the user's own textures only.
            TMaterialVyberForm d(this);
            d.NastavRezim(true);
            d.exec();
        } else if (n == u"aUzivatelskeZnacky"_s) {
            // The user symbol library; plants redraw with the changed symbols.
            TZnackyForm d(this);
            d.setWindowIcon(fAkce.value(n)->icon());
            d.exec();
        } else if (n == u"aPoznavaniRostlin"_s) {
            // The plant-name quiz in testing mode.
            TZkouseniForm::Ukaz(this, true);
        } else if (n == u"aDatabankaRostlin"_s) {
            // The plant databank browser; its editor writes the records itself.
            DatabankaRostlin::Prochazej(this);
        } else if (n == u"aModelStromu"_s) {
            // The tree model editor without a plant; "Rostlina..." picks one.
            TModelStromuForm::Ukaz(this);
        } else if (n == u"aModelStromuPriprava"_s) {
            // Grows every woody plant's cached tree models in advance.
            auto d = TModelStromuPripravaForm::ZDatabanky(this);
            d->setWindowIcon(fAkce.value(n)->icon());
            d->exec();
        } else if (n == u"aDatabankaZavlahy"_s) {
            // The sprinkler catalogue, to browse and maintain.
            TDbfZavlahyForm d(this);
            d.setWindowIcon(fAkce.value(n)->icon());
            d.exec();
        } else if (n == u"aMultimedialniAtlas"_s) {
            // Where the conifer atlas's photo folders lie; the album keeps them at exit.
            if (!PripojeneFotky::FotkyJehlicnany) return;
            TAdresareFotekForm d(this);
            d.Nastav(&PripojeneFotky::FotkyJehlicnany->Adresare);
            if (d.exec() == QDialog::Accepted) PripojeneFotky::FotkyJehlicnany->Zmeneno();
        } else if (n == u"aPriruckaPDF"_s)
            OtevriPrirucku();
        else if (n == u"aAcer"_s || n == u"aArborius"_s) {
            // The folder of an HTML photo atlas on its disc; kept with the album at exit.
            const bool acer = n == u"aAcer"_s;
            tFotkyIE *album = acer ? PripojeneFotky::FotkyAcer : PripojeneFotky::FotkyArborius;
            if (!album) return;
            QString slozka = album->Adresar;
            if (!Dialogy::Aktualni().ZadejText(BezAmpersandu(fAkce.value(n)->text()),
                                               acer ? u"Zadejte cestu k souborům CD-ROM Acer"_s
                                                    : u"Zadejte cestu k souborům CD-ROM Arborius"_s,
                                               slozka))
                return;
            slozka = slozka.trimmed();
            if (!slozka.isEmpty() && !slozka.endsWith(u'/')) slozka += u'/';
            album->Adresar = slozka;
            album->Zmeneno();
        } else if (n == u"aVyberSouradnehoSystemu"_s) {
            // The menu opens at the button's right edge; without the button, at the pointer.
            QMenu *m = fNabidky.value(u"mVyberSouradnehoSystemu"_s);
            auto *b = statusBar()->findChild<QToolButton *>(u"tbVyberSouradnehoSystemu"_s);
            if (m) m->popup(b && b->isVisible() ? b->mapToGlobal(QPoint(b->width(), 0)) : QCursor::pos());
        } else if (n == u"aSouradniceKopirovat"_s)
            QGuiApplication::clipboard()->setText(TextPanelu(u"Souradnice"_s));
        else if (n == u"aCislovaniRostlinPanel"_s)
            UpravMenu();  // the click toggled the check; the states show or hide the panel
        else if (n == u"aGpsPanel"_s) {
            AktivujGps();
            UpravMenu();
        }
        else if (n == u"aCislovaniRostlinPanelZavrit"_s) {
            fAkce.value(u"aCislovaniRostlinPanel"_s)->setChecked(false);
            UpravMenu();
        } else if (n == u"aGpsPanelZavrit"_s) {
            fAkce.value(u"aGpsPanel"_s)->setChecked(false);
            AktivujGps();
            UpravMenu();
        }
    } catch (const ExAbort &) {
    } catch (const ExHortana &e) {
        // As the event loop's handler would: an error box, and a line in the event log.
        UNI::OhlasChybu(e.Zprava());
    }
}

bool THlavniOkno::ZpracujKlavesu(int klavesa, Qt::KeyboardModifiers mod) {
    if (mod & Qt::KeypadModifier) {
        const bool ctrl = mod & Qt::ControlModifier;
        if (klavesa == Qt::Key_Plus) {
            ProvedAkci(ctrl ? u"aPridatMesic"_s : u"aPridatRok"_s);
            return true;
        }
        if (klavesa == Qt::Key_Minus) {
            ProvedAkci(ctrl ? u"aUbratMesic"_s : u"aUbratRok"_s);
            return true;
        }
    }
    if ((mod & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    if (klavesa == Qt::Key_F9) {
        const tStavAkci s = StavAkci::Spocitej(StavOkna(AktivniOkno()));
        if (s.Viditelne.value(u"a3DOn"_s)) PosliAktivnimu(pkZapnout3D);
        else if (s.Viditelne.value(u"a3DOff"_s)) PosliAktivnimu(pkZavritOkno);
        return true;
    }
    if (klavesa == Qt::Key_F8) {
        PosliAktivnimu(pkNastaveni3D);
        return true;
    }
    if (klavesa == Qt::Key_F4) {
        PosliAktivnimu(pkPohledy);
        return true;
    }
    return false;
}

void THlavniOkno::keyPressEvent(QKeyEvent *e) {
    if (ZpracujKlavesu(e->key(), e->modifiers())) return;
    QMainWindow::keyPressEvent(e);
}

bool THlavniOkno::eventFilter(QObject *o, QEvent *e) {
    if (e->type() == QEvent::Close) {
        auto *sw = qobject_cast<QMdiSubWindow *>(o);
        if (sw && sw->mdiArea() == fMdi && !ZaviraSePodokno(sw)) {
            e->ignore();
            return true;
        }
    } else if (e->type() == QEvent::KeyPress && o != this) {
        auto *w = qobject_cast<QWidget *>(o);
        if (w && w->window() == this && !qobject_cast<QMenu *>(w)) {
            auto *k = static_cast<QKeyEvent *>(e);
            if (ZpracujKlavesu(k->key(), k->modifiers())) return true;
        }
    } else if (e->type() == QEvent::Resize && o == fMdi && !fMistaOkenNaRade) {
        fMistaOkenNaRade = true;
        QTimer::singleShot(0, this, [this] { DrzMistaOken(); });
    } else if (e->type() == QEvent::WindowTitleChange) {
        // The active plan window took a new caption (a save under a new name).
        auto *w = qobject_cast<QWidget *>(o);
        if (w && dynamic_cast<QWidget *>(AktivniOkno()) == w) UpravTitulek();
    } else if (e->type() == QEvent::MouseButtonPress) {
        // Clicks on the status panes and the information pane. The window sees every event of
        // the application and those of the panes once more as their own filter: a click is
        // answered once and taken, so that its command (a dialog) does not come again after
        // the user closed it, nor does the click go on to the bar below as a click of its own.
        const QString n = o->objectName();
        const bool pane = fStav.value(n) == o;
        const auto jednou = [](const std::function<void()> &akce) {
            akce();
            return true;
        };
        if (pane && n == u"Meritko"_s) return jednou([this] { ProvedAkci(u"aZobrazeniMeritkoZadat"_s); });
        if (pane && n == u"Rastr"_s) return jednou([this] { ProvedAkci(u"aRastr"_s); });
        if (pane && n == u"Cas"_s) return jednou([this] { PosliAktivnimu(pkStiny); });
        if (pane && n == u"Stari"_s) return jednou([this] { PosliAktivnimu(pkNastaveniStariRostlin); });
        if (pane && n == u"Mesic"_s) return jednou([this] { PosliAktivnimu(pkNastaveniMesice); });
        if (pane && n == u"Zmeneno"_s) return jednou([this] { PosliAktivnimu(pkUlozit); });
        if (o == fInfoRadky[2]) return jednou([this] { PosliAktivnimu(pkVrstvaPrvku); });
        if (o == statusBar() || o == fInfo) return jednou([this] { PosliAktivnimu(pkZrusitVyber); });
    }
    return QMainWindow::eventFilter(o, e);
}

// --- plan windows -----------------------------------------------------------------------------

QList<QRect> THlavniOkno::RozlozeniOken(tUsporadaniOken druh, const QRect &plocha, int pocet, int vyskaTitulku,
                                        int sirkaIkony) {
    QList<QRect> r;
    if (pocet <= 0 || plocha.isEmpty()) return r;
    for (int i = 0; i < pocet; ++i) {
        switch (druh) {
        case tUsporadaniOken::DlazdiceSvisle: {
            // Side by side: columns of the full height, the last one taking the rest.
            const int x0 = plocha.left() + plocha.width() * i / pocet;
            const int x1 = plocha.left() + plocha.width() * (i + 1) / pocet;
            r << QRect(x0, plocha.top(), x1 - x0, plocha.height());
            break;
        }
        case tUsporadaniOken::DlazdiceVodorovne: {
            // One above the other: rows of the full width.
            const int y0 = plocha.top() + plocha.height() * i / pocet;
            const int y1 = plocha.top() + plocha.height() * (i + 1) / pocet;
            r << QRect(plocha.left(), y0, plocha.width(), y1 - y0);
            break;
        }
        case tUsporadaniOken::Kaskada: {
            // Each a title bar lower and further right, two thirds of the area large; the
            // steps start again at the corner when they would leave it.
            const int krok = std::max(vyskaTitulku, 1);
            const int w = std::max(plocha.width() * 2 / 3, 1), h = std::max(plocha.height() * 2 / 3, 1);
            const int mist = std::max(1, std::min((plocha.width() - w) / krok, (plocha.height() - h) / krok) + 1);
            const int k = i % mist;
            r << QRect(plocha.left() + k * krok, plocha.top() + k * krok, w, h);
            break;
        }
        case tUsporadaniOken::Ikony: {
            // Minimised windows in rows along the bottom edge, from the left.
            const int w = std::max(sirkaIkony, 1), h = std::max(vyskaTitulku, 1);
            const int vRade = std::max(1, plocha.width() / w);
            r << QRect(plocha.left() + (i % vRade) * w, plocha.bottom() + 1 - (i / vRade + 1) * h, w, h);
            break;
        }
        }
    }
    return r;
}

std::vector<std::pair<QMdiSubWindow *, QRect>> THlavniOkno::MistaOken(tUsporadaniOken druh) const {
    const bool ikony = druh == tUsporadaniOken::Ikony;
    QList<QMdiSubWindow *> okna;
    for (QMdiSubWindow *sw : fMdi->subWindowList(QMdiArea::CreationOrder)) {
        if (!sw->isVisible()) continue;
        if (ikony == sw->isMinimized()) okna << sw;
    }
    std::vector<std::pair<QMdiSubWindow *, QRect>> r;
    if (okna.isEmpty()) return r;
    // A minimised window is its title bar: the icons take its own size.
    const int titulek = ikony ? okna.first()->height() : style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, fMdi);
    const QList<QRect> mista =
        RozlozeniOken(druh, fMdi->viewport()->rect(), int(okna.size()), titulek, ikony ? okna.first()->width() : 160);
    for (int i = 0; i < okna.size() && i < mista.size(); ++i) r.push_back({okna[i], mista[i]});
    return r;
}

bool THlavniOkno::UsporadaniNecoZmeni(tUsporadaniOken druh) const {
    // Among tabs no window is minimised; the other arrangements take the windows out of them.
    if (fMdi->viewMode() == QMdiArea::TabbedView)
        return druh != tUsporadaniOken::Ikony && !fMdi->subWindowList().isEmpty();
    for (const auto &[sw, misto] : MistaOken(druh))
        if (druh == tUsporadaniOken::Ikony ? sw->pos() != misto.topLeft() : sw->isMaximized() || sw->geometry() != misto)
            return true;
    return false;
}

void THlavniOkno::UsporadejOkna(tUsporadaniOken druh) {
    // Tabs show one window at a time: to be seen side by side the windows leave them (until
    // the tabs setting is applied again).
    if (fMdi->viewMode() == QMdiArea::TabbedView) {
        // No window is minimised among tabs: nothing to lay along the bottom.
        if (druh == tUsporadaniOken::Ikony) return;
        fMdi->setViewMode(QMdiArea::SubWindowView);
        for (QMdiSubWindow *sw : fMdi->subWindowList())
            if (sw->isMaximized()) sw->showNormal();
    }
    for (const auto &[sw, misto] : MistaOken(druh)) {
        if (druh == tUsporadaniOken::Ikony) {
            sw->move(misto.topLeft());
            continue;
        }
        if (sw->isMaximized()) sw->showNormal();
        sw->setGeometry(misto);
        // The place is the arrangement's: the size a frame leaving the maximised state gets
        // later (a tile may be smaller than a new window's least size) leaves it be.
        sw->setProperty(kMistoUsporadani, misto);
    }
    // The active window stays in front of a cascade.
    if (druh == tUsporadaniOken::Kaskada)
        if (QMdiSubWindow *a = fMdi->currentSubWindow()) a->raise();
}

void THlavniOkno::NaplnSeznamOken(QMenu *m) {
    for (QAction *a : m->actions())
        if (a->property("oknoMenu").toBool()) {
            m->removeAction(a);
            a->deleteLater();
        }
    const QList<QMdiSubWindow *> okna = fMdi->subWindowList(QMdiArea::CreationOrder);
    QMdiSubWindow *aktivni = fMdi->currentSubWindow();
    int cislo = 0;
    for (QMdiSubWindow *sw : okna) {
        if (!sw->widget() || sw->isHidden()) continue;
        if (cislo == 0) m->addSeparator()->setProperty("oknoMenu", true);
        ++cislo;
        // A "&" of the file's name ("Zahrada & sad") is shown, not taken as the access key.
        const QString titulek = UNI::TextPolozky(sw->widget()->windowTitle());
        QAction *a = m->addAction(cislo < 10 ? u"&%1 %2"_s.arg(cislo).arg(titulek) : titulek);
        a->setProperty("oknoMenu", true);
        a->setCheckable(true);
        a->setChecked(sw == aktivni);
        QPointer<QMdiSubWindow> cil(sw);
        connect(a, &QAction::triggered, this, [this, cil] {
            if (!cil) return;
            if (cil->isMinimized()) cil->showNormal();
            fMdi->setActiveSubWindow(cil);
        });
    }
}

std::vector<IFormularOkna *> THlavniOkno::SeznamOken() const {
    std::vector<IFormularOkna *> v;
    for (const auto &p : fProjekty)
        for (IFormularOkna *o : p->Okna()) v.push_back(o);
    return v;
}

void THlavniOkno::NastavAktivniOkno(IFormularOkna *okno) {
    // The project has one selection, and a window's delete, cut and move act on it within the
    // window's own element list. A selection made in a window of another kind (or of another
    // layout or terrain) would be freed from the wrong list and stay drawn where it lived, so
    // it is dropped when the user turns to such a window.
    if (IFormularOkna *predtim = AktivniOkno(); predtim && okno && predtim != okno) {
        const tOkno &a = predtim->Okno(), &b = okno->Okno();
        if (a.Projekt && a.Projekt == b.Projekt && a.Projekt->Vyber.Count() > 0 &&
            (a.Info.fTypOkna != b.Info.fTypOkna || a.Prvky != b.Prvky))
            PosliPrikaz(predtim, pkZrusitVyber);
    }
    // Switching between the frame's windows deactivates the one left only in the frame.
    if (IFormularOkna *predtim = AktivniOkno(); predtim && predtim != okno)
        if (auto *z = dynamic_cast<TZobrazeniForm *>(predtim)) z->Deaktivovano();
    fAktivni = okno;
    // The project remembers the window the user worked in last (stored with the file).
    if (okno && okno->Okno().Projekt && !okno->Okno().Projekt->Loading)
        okno->Okno().Projekt->MinuleOkno = okno->Okno().CisloOkna;
    UpravMenu();
}

IFormularOkna *THlavniOkno::AktivniOkno() const {
    if (!fAktivni) return nullptr;
    const auto v = SeznamOken();
    return std::find(v.begin(), v.end(), fAktivni) != v.end() ? fAktivni : nullptr;
}

void THlavniOkno::PosliAktivnimu(tKodPrikazu kod, intptr_t lParam) { PosliPrikaz(AktivniOkno(), kod, lParam); }

void THlavniOkno::AktivovanoPodokno() {
    QMdiSubWindow *sw = fMdi->activeSubWindow();
    if (!sw) return;
    if (auto *f = dynamic_cast<IFormularOkna *>(sw->widget())) {
        sw->setWindowIcon(IkonyOken::Ikona(f->Okno().Info.fTypOkna));
        // The coordinates shown were those of the window left: the new one writes its own when
        // the pointer moves over it.
        if (AktivniOkno() != f) UkazSouradnice(QString());
        NastavAktivniOkno(f);
        if (AktivniOkno() == f) UkazStavOkna(f);
    }
}

// Puts the project's plan windows into the frame and shows them.
void THlavniOkno::ZaradOkna(tProjekt *projekt) {
    for (IFormularOkna *o : projekt->Okna()) {
        auto *w = dynamic_cast<QWidget *>(o);
        if (!w) continue;
        if (!qobject_cast<QMdiSubWindow *>(w->parentWidget()))
            SledujMinimalizaci(PodoknoSIkonou(fMdi, w, IkonyOken::Ikona(o->Okno().Info.fTypOkna)));
        if (auto *sw = qobject_cast<QMdiSubWindow *>(w->parentWidget()))
            sw->setWindowIcon(IkonyOken::Ikona(o->Okno().Info.fTypOkna));
        if (auto *sw = qobject_cast<QMdiSubWindow *>(w->parentWidget()); sw && sw->isHidden()) {
            w->show();
            // A window read from a file comes back maximised or as an icon as it was saved.
            const int stav = dynamic_cast<TZobrazeniForm *>(o) ? dynamic_cast<TZobrazeniForm *>(o)->PrevezmiUlozenyStav() : 0;
            // A new window has no size of its own. Among tabs the frame area maximises it as
            // it does every window; beside a maximised window it is maximised as well; else it
            // opens as the next of a cascade.
            const bool novy = !dynamic_cast<TZobrazeniForm *>(o) || !dynamic_cast<TZobrazeniForm *>(o)->MaUlozeneMeze();
            const QMdiSubWindow *aktivni = fMdi->activeSubWindow();
            const bool mezeZalozkami = fMdi->viewMode() == QMdiArea::TabbedView;
            if (stav == 2) sw->showMaximized();
            else if (stav == 1) sw->showMinimized();
            else if (novy && !mezeZalozkami && aktivni && aktivni->isMaximized()) {
                sw->show();
                sw->showMaximized();
            } else {
                if (!mezeZalozkami) DejPouzitelnouVelikost(sw, novy);
                sw->show();
            }
        }
    }
}

void THlavniOkno::PridejOknoVykresu(TZobrazeniForm *okno) {
    if (!okno || qobject_cast<QMdiSubWindow *>(okno->parentWidget())) return;
    // The subwindow and the form go together: closing one frees both.
    QMdiSubWindow *sw = PodoknoSIkonou(fMdi, okno, IkonyOken::Ikona(okno->Okno().Info.fTypOkna));
    SledujMinimalizaci(sw);
    sw->hide();
}

void THlavniOkno::DejPouzitelnouVelikost(QMdiSubWindow *sw, bool vzdy) {
    const QRect plocha = fMdi->viewport()->rect();
    if (plocha.isEmpty()) return;
    if (!vzdy && sw->width() >= std::min(300, plocha.width()) && sw->height() >= std::min(200, plocha.height())) return;
    int pocet = 0;
    for (const QMdiSubWindow *jine : fMdi->subWindowList())
        if (jine != sw && jine->isVisible() && !jine->isMinimized()) ++pocet;
    const QList<QRect> mista = RozlozeniOken(tUsporadaniOken::Kaskada, plocha, pocet + 1,
                                             style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, fMdi));
    if (!mista.isEmpty()) sw->setGeometry(mista.last());
}

void THlavniOkno::DrzMistoVlevo(bool okno) {
    // The left side keeps one width whichever of its panels the active window shows, and a
    // window that shows none there (a 3D window) leaves its place empty: the windows, the tabs
    // and the information pane stay where they were as the user turns from window to window,
    // instead of jumping sideways by the panel's width.
    int sirka = 0;
    bool viditelny = false;
    for (const QString &n : kPanelyVlevo)
        if (QToolBar *t = fPanely.value(n)) {
            sirka = std::max(sirka, t->sizeHint().width());
            viditelny = viditelny || !t->isHidden();
        }
    if (sirka <= 0) return;
    for (const QString &n : kPanelyVlevo)
        if (QToolBar *t = fPanely.value(n); t && t->minimumWidth() != sirka) t->setMinimumWidth(sirka);
    if (!fMistoVlevo) {
        fMistoVlevo = new QToolBar(u"Místo panelů vlevo"_s, this);
        fMistoVlevo->setObjectName(u"MistoVlevo"_s);
        fMistoVlevo->setMovable(false);
        fMistoVlevo->setFloatable(false);
        fMistoVlevo->toggleViewAction()->setVisible(false);
        fMistoVlevo->setContextMenuPolicy(Qt::PreventContextMenu);
        addToolBar(Qt::LeftToolBarArea, fMistoVlevo);
        fMistoVlevo->hide();
    }
    if (fMistoVlevo->width() != sirka || fMistoVlevo->minimumWidth() != sirka) fMistoVlevo->setFixedWidth(sirka);
    const bool drzet = okno && !viditelny;
    if (fMistoVlevo->isHidden() == drzet) fMistoVlevo->setVisible(drzet);
}

void THlavniOkno::DrzMistaOken() {
    // The side toolbars follow the active window's kind (a layout has others on the right than
    // a 3D window), and the frame area changes its size with them: no window is left reaching
    // under a toolbar where the area got smaller (its title buttons hidden there). It gives up
    // its part beyond the edge, down to a usable size, and moves in with the rest. Looked at
    // once the main window's layout has settled: on the way the area may pass through sizes
    // it does not keep.
    fMistaOkenNaRade = false;
    if (fMdi->viewMode() == QMdiArea::TabbedView) return;
    const QRect meze = fMdi->viewport()->rect();
    if (meze.isEmpty()) return;
    for (QMdiSubWindow *sw : fMdi->subWindowList()) {
        if (!sw->isVisible() || sw->isMaximized() || sw->isMinimized()) continue;
        QRect r = sw->geometry();
        const QSize nejmene = sw->minimumSizeHint().expandedTo(sw->minimumSize()).expandedTo(QSize(160, 60));
        if (r.right() > meze.right()) r.setRight(std::max(r.left() + nejmene.width() - 1, meze.right()));
        if (r.bottom() > meze.bottom()) r.setBottom(std::max(r.top() + nejmene.height() - 1, meze.bottom()));
        if (r.right() > meze.right()) r.moveRight(meze.right());
        if (r.bottom() > meze.bottom()) r.moveBottom(meze.bottom());
        if (r.left() < 0) r.moveLeft(0);
        if (r.top() < 0) r.moveTop(0);
        if (r != sw->geometry()) sw->setGeometry(r);
    }
}

bool THlavniOkno::ZmenVelikostOkna(TZobrazeniForm *okno) {
    auto *sw = okno ? qobject_cast<QMdiSubWindow *>(okno->parentWidget()) : nullptr;
    if (!sw || sw->mdiArea() != fMdi) return false;
    if (sw->isMaximized() || sw->isMinimized()) {
        // Among tabs each window fills the area: one of normal size leaves them, and the others
        // with it, as the window menu's arrangements do; none stays a bare title bar.
        if (fMdi->viewMode() == QMdiArea::TabbedView) {
            fMdi->setViewMode(QMdiArea::SubWindowView);
            for (QMdiSubWindow *jine : fMdi->subWindowList())
                if (jine != sw && jine->isVisible() && jine->isMaximized()) {
                    jine->showNormal();
                    DejPouzitelnouVelikost(jine);
                }
        }
        sw->showNormal();
        DejPouzitelnouVelikost(sw);
        fMdi->setActiveSubWindow(sw);
        sw->raise();
    } else {
        // Maximised again: where tabs are set, every window goes back among them.
        if (fZalozkyPouzite > 0 && fMdi->viewMode() != QMdiArea::TabbedView) {
            fMdi->setViewMode(QMdiArea::TabbedView);
            PopisyZalozek(fMdi);
            OmezZalozkyOken();
            fMdi->setActiveSubWindow(sw);
        }
        sw->showMaximized();
    }
    return true;
}

void THlavniOkno::SledujMinimalizaci(QMdiSubWindow *sw) {
    // A frame given back its normal size gets the size it had before it was maximised; one
    // maximised before it ever had a size of its own (among tabs, a window the frame area
    // maximised as it opened) would be left a bare title bar: it takes a place of a cascade.
    // The frame area changes states in steps (among tabs it restores one window as it maximises
    // the next): the size is looked at once the change is over.
    // Only a frame leaving the maximised or minimised state: activation changes the state too,
    // and a window the user made small on purpose stays so when clicked.
    connect(sw, &QMdiSubWindow::windowStateChanged, this, [this, sw](Qt::WindowStates stare, Qt::WindowStates nove) {
        constexpr Qt::WindowStates kVelikost = Qt::WindowMinimized | Qt::WindowMaximized;
        if (!(stare & kVelikost) || (nove & kVelikost)) return;
        QTimer::singleShot(0, sw, [this, sw] {
            // A window the window menu has just put in its place keeps it.
            if (sw->property(kMistoUsporadani).toRect() == sw->geometry()) return;
            if (sw->isVisible() && !sw->isMaximized() && !sw->isMinimized()) DejPouzitelnouVelikost(sw);
        });
    });
    // A window reduced to an icon is put aside: the next window not reduced becomes the
    // active one (title, window menu, panes and actions follow it); with none left, none is.
    connect(sw, &QMdiSubWindow::windowStateChanged, this, [this, sw](Qt::WindowStates, Qt::WindowStates nove) {
        if (!(nove & Qt::WindowMinimized) || fMdi->activeSubWindow() != sw) return;
        const QList<QMdiSubWindow *> poradi = fMdi->subWindowList(QMdiArea::ActivationHistoryOrder);
        for (auto it = poradi.crbegin(); it != poradi.crend(); ++it)
            if (QMdiSubWindow *jine = *it; jine != sw && jine->isVisible() && !jine->isMinimized()) {
                fMdi->setActiveSubWindow(jine);
                return;
            }
        auto *f = dynamic_cast<IFormularOkna *>(sw->widget());
        if (f && AktivniOkno() == f) {
            NastavAktivniOkno(nullptr);
            NeukazujNic();
            ObnovStatus();
        }
    });
}

void THlavniOkno::OdeberOknoVykresu(TZobrazeniForm *okno) {
    auto *f = static_cast<IFormularOkna *>(okno);
    if (fAktivni == f) fAktivni = nullptr;
    if (fInfoOkno == f) fInfoOkno = nullptr;
    // A form freed by its project leaves an empty frame behind; it goes too.
    // (The application-wide filter sees the subwindows' close events.)
    if (auto *sw = qobject_cast<QMdiSubWindow *>(okno->parentWidget())) sw->deleteLater();
}

bool THlavniOkno::ZaviraSePodokno(QMdiSubWindow *sw) {
    auto *f = dynamic_cast<IFormularOkna *>(sw->widget());
    if (!f) return true;
    tProjekt *p = f->Okno().Projekt;
    // The view the window leaves goes with the project before its last window asks to save it
    // (kept also when the user then cancels: the window still shows that view).
    if (p) f->PredZavrenim();
    try {
        if (p && !p->MOHUZAVRITOKNO(f)) return false;
    } catch (const ExAbort &) {
        return false;
    } catch (const ExHortana &e) {
        UNI::ZobrazUpozorneni(e.Zprava());
        return false;
    }
    // The window's selection goes with it: no other window may act on elements it picked.
    if (p && p->Vyber.Count() > 0) PosliPrikaz(f, pkZrusitVyber);
    // The active window closed: the frame area would turn to a window of its own choosing
    // (the first one made, often another project's); the window of the same project used last
    // comes forward instead, so that the next F9 or command acts where the user was.
    QPointer<QMdiSubWindow> dalsi;
    if (p && fMdi->activeSubWindow() == sw) {
        const QList<QMdiSubWindow *> poradi = fMdi->subWindowList(QMdiArea::ActivationHistoryOrder);
        for (auto it = poradi.crbegin(); it != poradi.crend() && !dalsi; ++it) {
            auto *g = dynamic_cast<IFormularOkna *>((*it)->widget());
            if (*it != sw && g && g->Okno().Projekt == p && !(*it)->isHidden()) dalsi = *it;
        }
    }
    if (fAktivni == f) fAktivni = nullptr;
    if (fInfoOkno == f) fInfoOkno = nullptr;
    // Off the project's list at once; the form itself goes with its subwindow.
    f->Uvolni();
    UvolniProjektyBezOken();
    // The panes described the closed window; the next one to become active fills them anew.
    NeukazujNic();
    ObnovStatus();
    UpravMenu();
    // Made active now, while the closing frame is still there: a frame that is no longer the
    // active one leaves the frame area's choice alone as it goes.
    if (dalsi && !dalsi->isHidden()) {
        if (dalsi->isMinimized()) dalsi->showNormal();
        if (fMdi->viewMode() == QMdiArea::TabbedView && !dalsi->isMaximized()) dalsi->showMaximized();
        fMdi->setActiveSubWindow(dalsi);
        auto *g = dynamic_cast<IFormularOkna *>(dalsi->widget());
        if (fMdi->activeSubWindow() == dalsi && g && AktivniOkno() != g) AktivovanoPodokno();
    }
    return true;
}

void THlavniOkno::UkazOkno(IFormularOkna *okno) {
    auto *w = dynamic_cast<QWidget *>(okno);
    if (!w) return;
    if (tProjekt *p = okno->Okno().Projekt) ZaradOkna(p);
    if (auto *sw = qobject_cast<QMdiSubWindow *>(w->parentWidget())) {
        if (sw->isHidden()) sw->show();
        fMdi->setActiveSubWindow(sw);
    }
    NastavAktivniOkno(okno);
    UkazStavOkna(okno);
}

void THlavniOkno::UkazPoznamku(QWidget *nad, const QString &text) {
    if (text.isEmpty()) return;
    // One note at a time: a newer drawing error replaces the one shown.
    if (fPoznamka) fPoznamka->close();
    fPoznamka = TMizejiciHlaseniForm::ZobrazHlaseni(this, nad, text, false, 400, QColor(0xF0, 0xC4, 0x99), 220, 10000);
}

TMizejiciHlaseniForm *THlavniOkno::Poznamka() const { return fPoznamka; }

void THlavniOkno::ZpravaVeStavu(const QString &text) {
    if (text.isEmpty()) return;
    // Over the active drawing, where the user looks after giving the command; the status
    // bar's panes stay as they are.
    QWidget *nad = dynamic_cast<QWidget *>(AktivniOkno());
    if (fPoznamka) fPoznamka->close();
    fPoznamka = TMizejiciHlaseniForm::ZobrazHlaseni(this, nad ? nad : centralWidget(), text, false, 400,
                                                     QColor(0xFF, 0xF4, 0xC0), 230, 6000);
}

tProjekt *THlavniOkno::PridejProjekt(std::unique_ptr<tProjekt> projekt) {
    fProjekty.push_back(std::move(projekt));
    return fProjekty.back().get();
}

void THlavniOkno::UvolniProjektyBezOken() {
    // A project's destructor asks this window for the active project, which walks the list:
    // the list must be whole when a project is freed, so they leave it first.
    std::vector<std::unique_ptr<tProjekt>> volne;
    for (auto it = fProjekty.begin(); it != fProjekty.end();) {
        if (!(*it)->Okna().empty() || (*it)->Loading) {
            ++it;
            continue;
        }
        if (fInfoPrj == it->get()) fInfoPrj = nullptr;
        volne.push_back(std::move(*it));
        it = fProjekty.erase(it);
    }
    const bool uvolneny = !volne.empty();
    volne.clear();
    if (!AktivniOkno()) fAktivni = nullptr;
    // Catalogue drawings only the closed projects drew are no longer worth their memory.
    if (uvolneny) DxfKatalogProjektu::OdstranZbytecneInterniDxfZCache(DxfHotoveObjekty());
}

void THlavniOkno::NovyProjekt() {
    const tTvurceOken &tvurce = SouborProjektu::TvurceOken();
    if (!tvurce.Novy) return;
    auto p = std::make_unique<tProjekt>();
    ++fPocetNovychProjektu;
    p->NazevSouboru = u"Projekt %1"_s.arg(fPocetNovychProjektu);
    tProjekt *projekt = p.get();
    fProjekty.push_back(std::move(p));
    try {
        IFormularOkna *okno = tvurce.Novy(projekt);
        if (!okno) throw ExAbort();
        projekt->SetZmeneno(false);
        ZaradOkna(projekt);
        NastavAktivniOkno(okno);
    } catch (...) {
        // Nothing is reported: the project simply does not come, and its number is the next one's.
        for (IFormularOkna *o : std::vector<IFormularOkna *>(projekt->Okna())) o->Uvolni();
        std::erase_if(fProjekty, [projekt](const auto &x) { return x.get() == projekt; });
        --fPocetNovychProjektu;
        fAktivni = nullptr;
    }
    UpravMenu();
}

void THlavniOkno::FileOpen0(const QString &soubor, bool obnova, const QByteArray &data) {
    if (data.isEmpty() && (soubor.isEmpty() || !QFileInfo(soubor).isFile()))
        throw ExHortana(u"Soubor %1 nebyl nalezen."_s.arg(soubor));
    tPresypaciHodiny hodiny;
    // The window the user worked in: it stays the active one when nothing else comes.
    IFormularOkna *predtim = AktivniOkno();
    auto p = std::make_unique<tProjekt>();
    const bool zeSouboru = data.isEmpty();
    // Only a project without a file takes the next number: one opened from a file has its
    // file's name, and counting it would make the new projects skip numbers.
    if (!zeSouboru) ++fPocetNovychProjektu;
    p->NazevSouboru = zeSouboru ? soubor : u"Projekt %1"_s.arg(fPocetNovychProjektu);
    p->ZadalNazevSouboru = zeSouboru;
    p->SetZmeneno(!zeSouboru);
    p->Loading = true;
    tProjekt *projekt = p.get();
    fProjekty.push_back(std::move(p));
    try {
        // A file is parsed through a window that moves along it: each piece is parsed while it
        // is still in the processor's cache, and the file is never held whole.
        std::unique_ptr<TStream> m;
        if (zeSouboru) {
            QFile f(soubor);
            if (!f.open(QIODevice::ReadOnly))
                throw ExHortana(u"Soubor %1 nelze otevřít: %2"_s.arg(soubor, f.errorString()));
            m = std::make_unique<TOknoSouboru>(soubor);
        } else {
            m = std::make_unique<TMemoryStream>(data);
        }
        const QString jmenoPredNactenim = projekt->NazevSouboru;
        try {
            projekt->Get(*m, obnova);
        } catch (...) {
            UpravMenu();
            throw;
        }
        // The menus and toolbars follow the project once its windows are arranged and one of
        // them is active (below): setting them for the half-opened project first would switch
        // hundreds of actions twice.
        // The name is where the file lies now (a moved file stores its old one), or the new
        // project's name for bytes; an autosave copy keeps the name it stored, and a drawing
        // converted from the old format the new name beside the old file: saving it under the
        // old file's name would overwrite the only copy the older program can still read.
        if (!obnova && projekt->NazevSouboru == jmenoPredNactenim) {
            projekt->NazevSouboru = zeSouboru ? soubor : u"Projekt %1"_s.arg(fPocetNovychProjektu);
        } else if (!obnova && zeSouboru) {
            // The same old drawing opened twice before either conversion was saved: each gets
            // a name of its own, or saving one would overwrite the other without a word.
            const auto otevren = [this, projekt](const QString &n) {
                const QString hledany = PorovnavaciCesta(n);
                return std::any_of(fProjekty.begin(), fProjekty.end(), [&](const auto &p) {
                    return p && p.get() != projekt && PorovnavaciCesta(p->NazevSouboru) == hledany;
                });
            };
            if (otevren(projekt->NazevSouboru))
                projekt->NazevSouboru = SouborProjektu::NazevPrevedeneho(
                    soubor, [&otevren](const QString &n) { return QFileInfo::exists(n) || otevren(n); });
        }
        ZavriNepotrebneProjekty();
        fAktivni = nullptr;
        // A restored project keeps only its plans; suppressed 3D windows close.
        for (IFormularOkna *o : std::vector<IFormularOkna *>(projekt->Okna())) {
            const tTypOkna typ = o->Okno().Info.fTypOkna;
            if ((obnova && typ != toPudorys) || (JePotlacit3D && (typ == toAxonometrie || typ == toPerspektiva)))
                o->Uvolni();
        }
        // Windows read from the file are captioned only now that the project's name is settled.
        projekt->POJMENUJOKNA();
        ZaradOkna(projekt);
        if (!projekt->Okna().empty()) AktivujPrvniOkno(projekt);
        else ObnovAktivniOkno(predtim);
        projekt->Loading = false;
        if (obnova) {
            projekt->SetZmeneno(true);
            // The recovered project goes on writing the copy it came from: a second copy of
            // the same work would be offered beside it after the next crash.
            if (zeSouboru) {
                projekt->fAutoSave.Soubor = soubor;
                AutoLoaded::Drz(soubor);
            }
        }
        // A recovered copy is no file of the user's: its own path stays out of the list. A
        // converted drawing is listed under the name it is saved to.
        if (zeSouboru && !obnova) PridejNedavnySoubor(projekt->NazevSouboru);
        activateWindow();
        UpravMenu();
        // Every open window is redrawn and kept up to date: a project saved with many of them
        // opens slowly, and the user is told where to find and close them.
        if (const int oken = int(projekt->Okna().size()); oken > 5)
            UNI::ZobrazUpozorneni(u"Projekt, který právě otevíráte, obsahuje velké množství otevřených oken (%1), "
                                  u"jejich seznam najdete v hlavní nabídce pod položkou Okno.\n\nDoporučujeme "
                                  u"většinu z nich zavřít a projekt znovu uložit (zvýšíte tím výkon programu, navíc "
                                  u"některé starší verze operačního systému nemusí tak velké množství otevřených "
                                  u"oken snést)."_s.arg(oken));
        // A recovered copy is the same project: its notes show as the file's would.
        projekt->ZkusZobrazitPoznamky();
    } catch (...) {
        for (IFormularOkna *o : std::vector<IFormularOkna *>(projekt->Okna())) o->Uvolni();
        std::erase_if(fProjekty, [projekt](const auto &x) { return x.get() == projekt; });
        // The number of a project that did not come is the next one's.
        if (!zeSouboru) --fPocetNovychProjektu;
        // The projects open before keep their active window, and with it Save and Save as.
        ObnovAktivniOkno(predtim);
        throw;
    }
}

// An opened project starts in its first window not reduced to an icon: the frame in front (the
// selected tab), the window commands go to and the toolbars are then all that window's. The
// frame shown last while the windows were put in place is not necessarily that one.
void THlavniOkno::AktivujPrvniOkno(tProjekt *projekt) {
    IFormularOkna *prvni = nullptr;
    QMdiSubWindow *podokno = nullptr;
    for (IFormularOkna *o : projekt->Okna()) {
        auto *w = dynamic_cast<QWidget *>(o);
        auto *sw = w ? qobject_cast<QMdiSubWindow *>(w->parentWidget()) : nullptr;
        if (!prvni) {
            prvni = o;
            podokno = sw;
        }
        if (sw && !sw->isMinimized()) {
            prvni = o;
            podokno = sw;
            break;
        }
    }
    fAktivni = prvni;
    if (podokno && fMdi->activeSubWindow() != podokno) fMdi->setActiveSubWindow(podokno);
    if (AktivniOkno() == prvni) UkazStavOkna(prvni);
}

void THlavniOkno::ObnovAktivniOkno(IFormularOkna *predtim) {
    const auto okna = SeznamOken();
    IFormularOkna *okno = std::find(okna.begin(), okna.end(), predtim) != okna.end() ? predtim : nullptr;
    // Else the window whose frame is in front.
    if (!okno)
        if (QMdiSubWindow *sw = fMdi->activeSubWindow())
            if (auto *f = dynamic_cast<IFormularOkna *>(sw->widget());
                f && std::find(okna.begin(), okna.end(), f) != okna.end())
                okno = f;
    if (!okno && !okna.empty()) okno = okna.front();
    fAktivni = okno;
    if (auto *w = dynamic_cast<QWidget *>(okno))
        if (auto *sw = qobject_cast<QMdiSubWindow *>(w->parentWidget()); sw && fMdi->activeSubWindow() != sw)
            fMdi->setActiveSubWindow(sw);
    UpravMenu();
    if (okno) UkazStavOkna(okno);
}

bool THlavniOkno::JeSouborJizOtevren(const QString &soubor, bool prepnout) {
    const QString hledany = PorovnavaciCesta(soubor);
    for (IFormularOkna *o : SeznamOken()) {
        tProjekt *p = o->Okno().Projekt;
        if (!p || PorovnavaciCesta(p->NazevSouboru) != hledany) continue;
        UNI::ZobrazUpozorneni(u"Soubor %1 je již otevřen"_s.arg(soubor));
        if (prepnout) {
            if (auto *w = dynamic_cast<QWidget *>(o))
                if (auto *sw = qobject_cast<QMdiSubWindow *>(w->parentWidget())) fMdi->setActiveSubWindow(sw);
            NastavAktivniOkno(o);
        }
        return true;
    }
    return false;
}

void THlavniOkno::ZavriNepotrebneProjekty() {
    for (IFormularOkna *o : SeznamOken()) {
        tProjekt *p = o->Okno().Projekt;
        if (p && !p->ZadalNazevSouboru && !p->Zmeneno() && !p->Loading) {
            if (fAktivni == o) fAktivni = nullptr;
            o->Uvolni();
        }
    }
    UvolniProjektyBezOken();
}

void THlavniOkno::Otevrit() {
    // The first look goes where the user's projects are: among the data the program was started
    // on (-D), else in the projects folder; later ones where the last project was opened from.
    const QString prvni = SlozkaOtevreni.isEmpty() ? SlozkaProjektu : SlozkaOtevreni;
    QString start = fOtevritPoprve || fSlozkaOtevreni.isEmpty() ? prvni : fSlozkaOtevreni;
    // A folder gone since (a removed stick, a deleted projects folder) gives way to one there is.
    if (start.isEmpty() || !QDir(start).exists()) start = SlozkaBezProjektu();
    const QString soubor = tSouborovyDialog::Otevrit(this, u"Otevření výkresu"_s, start,
                                                     u"Projekty Hortany (*.prj);;Záložní soubory (*.bak)"_s);
    if (soubor.isEmpty()) return;
    fOtevritPoprve = false;
    fSlozkaOtevreni = QFileInfo(soubor).absolutePath();
    // The files of a project never saved are proposed there from now on.
    SlozkaOtevreni = fSlozkaOtevreni + QLatin1Char('/');
    if (!JeSouborJizOtevren(soubor, true)) FileOpen0(soubor, false);
}

void THlavniOkno::ZavritProjekt() {
    IFormularOkna *o = AktivniOkno();
    if (!o || !o->Okno().Projekt) return;
    o->Okno().Projekt->Zavri();
    fAktivni = nullptr;
    UvolniProjektyBezOken();
    NastavOvladaciPrvky(nullptr);
    AktivujZbyleOkno();
}

void THlavniOkno::AktivujZbyleOkno() {
    // The windows of a closed project go with their project, not through their frames' close
    // buttons: the frame area is left with no active window. The window used last among
    // those left becomes the active one, filling the area as every window among tabs does.
    const QList<QMdiSubWindow *> poradi = fMdi->subWindowList(QMdiArea::ActivationHistoryOrder);
    for (auto it = poradi.crbegin(); it != poradi.crend(); ++it) {
        QMdiSubWindow *sw = *it;
        auto *f = dynamic_cast<IFormularOkna *>(sw->widget());
        // A form its project let go is on its way out with its frame.
        if (!f || !f->Okno().Projekt || sw->isHidden()) continue;
        if (fMdi->viewMode() == QMdiArea::TabbedView && !sw->isMaximized()) sw->showMaximized();
        fMdi->setActiveSubWindow(sw);
        if (fMdi->activeSubWindow() == sw && AktivniOkno() != f) AktivovanoPodokno();
        return;
    }
}

void THlavniOkno::UlozNastaveniProgramu() {
    const QString slozka = SlozkaKonfigurace.isEmpty() ? SlozkaUzivatele : SlozkaKonfigurace;
    const QString soubor = slozka + u"Config.dat"_s;
    if (UNI::DotazAnoNeStorno(u"Chcete uložit nastavení programu (do souboru %1)?\n\nJestliže nastavení uložíte, bude "
                              u"automaticky načteno při každém příštím spuštění programu."_s.arg(soubor)) != 1)
        return;
    QDir().mkpath(slozka);
    ConfigDat::Config().UlozDoSouboru(slozka, u"Config.dat"_s);
}

bool THlavniOkno::ZavritVse() {
    try {
        for (;;) {
            const auto okna = SeznamOken();
            if (okna.empty()) break;
            tProjekt *p = okna.front()->Okno().Projekt;
            const size_t pred = okna.size();
            if (p) p->Zavri();
            QCoreApplication::processEvents();
            if (SeznamOken().size() >= pred) okna.front()->Uvolni();
            UvolniProjektyBezOken();
        }
    } catch (...) {
        return false;
    }
    fAktivni = nullptr;
    return true;
}

void THlavniOkno::UkonciBezDotazu() {
    fBezDotazu = true;
    for (const auto &p : fProjekty) {
        if (!p) continue;
        // Closing asks nothing and saves nothing into the user's files.
        p->Zaviram_Neukladat = true;
        if (!p->Zmeneno()) continue;
        // The autosave copy is written now, whenever the last one was...
        p->fAutoSave.NaposledyUlozeno = QDateTime();
        try {
            p->AutoUloz(1);
            // ...and the project forgets it, so that closing does not remove it: the next
            // start offers it. A recovered copy that the project took over stays too.
            for (tAutoLoadPolozka &k : fAutoLoaded)
                if (k.Soubor == p->fAutoSave.Soubor) k.Otevrit = false;
            AutoLoaded::Pust(p->fAutoSave.Soubor);
            p->fAutoSave.Soubor.clear();
        } catch (const ExHortana &e) {
            std::fprintf(stderr, "Hortana: %s\n", qPrintable(e.Zprava()));
        } catch (const std::exception &e) {
            std::fprintf(stderr, "Hortana: %s\n", e.what());
        }
    }
    close();
}

void THlavniOkno::closeEvent(QCloseEvent *e) {
    if (!ZavritVse()) {
        e->ignore();
        return;
    }
    SmazObnovene();
    // The user's lists go through the safe replace; one failing file is reported and the
    // others are still saved.
    for (const QString &chyba : UzivatelskeSoubory::UlozVse(SlozkaDat)) {
        if (fBezDotazu) std::fprintf(stderr, "Hortana: %s\n", qPrintable(chyba));
        else UNI::ZobrazUpozorneni(chyba);
    }
    UlozUmisteni();
    fNedavne->Save();
    e->accept();
}

void THlavniOkno::PridejNedavnySoubor(const QString &soubor) {
    if (!fNedavne) return;
    fNedavne->InsertFile(soubor);
    // Written at once, so that a run that ends badly keeps its list too, but on a worker
    // thread: the file's flush to the disk would hold up the project's first paint.
    fNedavne->UlozNaPozadi();
}

// --- states -------------------------------------------------------------------------------------

tStavOkna THlavniOkno::StavOkna(IFormularOkna *okno) const {
    tStavOkna s;
    if (okno) {
        tOkno &o = okno->Okno();
        // A 3D window shows the terrain its project draws now (made after the window opened,
        // or chosen anew in the terrain manager): its toolbar and switches follow it.
        Pohled3D::PripojTeren(o);
        s.Okno = true;
        s.Typ = int(o.Info.fTypOkna);
        s.MaRozvrzeni = o.Info.fRozvrzeniTisku_RT != nullptr;
        s.MaTeren = o.Info.fTer != nullptr;
        if (o.Projekt) {
            s.Vybrano = o.Projekt->Vyber.Count();
            if (tObjektHT *posledni = s.Vybrano > 0 ? o.Projekt->Vyber.LastItem() : nullptr) {
                s.VybranaRostlina = posledni->DejRostlinu() >= 0;
                const uint16_t druh = posledni->WhoAmI(nullptr, o.Projekt);
                s.VybranPohled = druh == kpPohledPerspektiva || druh == kpPohledAxonometrie;
            }
            if (tObjektHT *prvni = s.Vybrano > 0 ? o.Projekt->Vyber.FirstItem() : nullptr)
                s.VybranoSrafovani = prvni->DejSrafovani() != nullptr;
            s.AktivniVrchol = o.Projekt->BodPrvek && (o.Projekt->BodPrvek->Param() & parMaCary);
            if (s.AktivniVrchol && s.Vybrano > 0) {
                tProjekt &pr = *o.Projekt;
                s.LzeBodOblouk = UpravyBodu::LzeZmenitBod(pr, 1);
                s.LzeBodVrchol = UpravyBodu::LzeZmenitBod(pr, 0);
                s.LzeOdstranitBod = UpravyBodu::LzeOdstranitBod(pr);
                s.LzeRozdelit = UpravyBodu::LzeRozdelit(pr);
            }
            s.PrvniPrvekPudorysu = dynamic_cast<tPrvekPudorysu *>(o.Projekt->Vyber.FirstItem()) != nullptr;
            s.NejakyPrvekPudorysu = false;
            for (int i = 0; i < s.Vybrano && !s.NejakyPrvekPudorysu; ++i)
                s.NejakyPrvekPudorysu = dynamic_cast<tPrvekPudorysu *>(o.Projekt->Vyber.GetItem(i)) != nullptr;
            s.NejakyKopirovatelny = o.Projekt->Vyber.NejakyKopirovatelny();
            for (int i = 0; i < s.Vybrano && !(s.VybranoSCarami && s.VybranoNejakeSrafovani); ++i)
                if (tObjektHT *e = o.Projekt->Vyber.GetItem(i)) {
                    s.VybranoSCarami = s.VybranoSCarami || (e->Param() & parMaCary);
                    s.VybranoNejakeSrafovani = s.VybranoNejakeSrafovani || e->DejSrafovani();
                }
            if (s.VybranoSCarami || s.Vybrano > 1) {
                tProjekt &pr = *o.Projekt;
                s.LzeObratitCaru = pr.LzeObratitCaru();
                s.LzeOblouky = pr.LzeZmenitBody(1);
                s.LzeVrcholy = pr.LzeZmenitBody(0);
                s.LzePreklopitVodorovne = pr.PreklopeniZmeni(true);
                s.LzePreklopitSvisle = pr.PreklopeniZmeni(false);
                s.LzeVychoziTvar = pr.LzeVratitVychoziTvar();
            }
            // The hatch is asked first: it is cheap, the blossom colour looks into the plant data.
            for (int i = 0; i < s.Vybrano && !s.VybranoKveteni; ++i)
                if (tObjektHT *e = o.Projekt->Vyber.GetItem(i); e && e->DejSrafovani())
                    s.VybranoKveteni = e->DejHlavniBarvuKveteniBgra(o.Projekt) != 0;
            s.Teren3D = o.Projekt->Vykres.Teren3D;
            s.MuzeZpet = o.Projekt->UndoZaznamy.AktPozice > 0;
            s.MuzeOpakovat = o.Projekt->UndoZaznamy.AktPozice < o.Projekt->UndoZaznamy.Count();
            // The kinds of number label among the selected plants (the label options change
            // the labels of one kind each); looked at only until both kinds are seen.
            if (const IUdajeRostliny *udaje = s.Typ == 0 ? RozhraniPrvku::UdajeRostliny() : nullptr)
                for (int i = 0; i < s.Vybrano && !(s.KotaVynesena && s.KotaAutomaticka); ++i) {
                    tObjektHT *e = o.Projekt->Vyber.GetItem(i);
                    tRostlinaObj *r = nullptr;
                    int32_t pocet = 0;
                    if (!dynamic_cast<tPrvekPudorysu *>(e) || (e->DejRostlinu(r, pocet), !r)) continue;
                    if (udaje->DejStitek(r).Par & 0x40) s.KotaVynesena = true;
                    else s.KotaAutomaticka = true;
                }
        }
    }
    const QMimeData *m = QGuiApplication::clipboard()->mimeData();
    s.SchrankaPrvky = m && m->hasFormat(QString::fromLatin1(kFormatSchrankyPrvky));
    s.PanelCislovani = fPanelCislovani && fPanelCislovani->isVisible();
    s.PanelGps = fPanelGps && fPanelGps->isVisible();
    s.ZnamaPoloha = fPoloha && fPoloha->LastLocation().IsSet();
    return s;
}

void THlavniOkno::UpravMenu() { NastavOvladaciPrvky(AktivniOkno()); }

void THlavniOkno::UkazVrstvy() { UkazVrstvy(AktivniProjekt()); }

void THlavniOkno::UpravOvladani(IFormularOkna *okno) {
    // A window its project has just made is shown and becomes the active one.
    const auto okna = SeznamOken();
    if (okno && std::find(okna.begin(), okna.end(), okno) != okna.end()) {
        UkazOkno(okno);
        return;
    }
    UpravMenu();
}

void THlavniOkno::UpravTitulek() {
    // The active window's caption names the project's file and the window's kind.
    auto *w = dynamic_cast<QWidget *>(AktivniOkno());
    const QString okno = w ? w->windowTitle() : QString();
    setWindowTitle(okno.isEmpty() ? u"Hortana"_s : okno + u" - Hortana"_s);
}

void THlavniOkno::NastavStavAkce(const QString &akce, bool stav) {
    // The layout windows name the menu item; the action behind it carries the check.
    static const QHash<QString, QString> kPolozky = {
        {u"mRTZobrazitPrvkyVykresu"_s, u"aRTZobrazitPrvkyPudorysu"_s},
    };
    QAction *a = fAkce.value(kPolozky.value(akce, akce));
    if (a && a->isCheckable()) a->setChecked(stav);
}

bool THlavniOkno::DejPolohu(double &sirka, double &delka) {
    const tMyLocationData d = fPoloha->LastLocation();
    if (!d.IsSet()) return false;
    sirka = d.Latitude;
    delka = d.Longitude;
    return true;
}

bool THlavniOkno::DialogUlozit(QString &soubor) {
    // Opens in the file's folder (the project gives its name with the projects folder when
    // it has none yet) with the file name preset.
    const QFileInfo fi(soubor);
    tSouborovyDialog d(this, u"Uložení výkresu"_s);
    d.setObjectName(u"SaveDialog"_s);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setFileMode(QFileDialog::AnyFile);
    d.setNameFilter(u"Projekty Hortany (*.prj)"_s);
    d.setDefaultSuffix(u"prj"_s);
    // A project not saved yet is proposed in the projects folder; once the user has chosen
    // another folder for opening or saving, that folder is proposed instead.
    const bool bezSlozky = QDir(fi.absolutePath()) == QDir(SlozkaProjektu);
    d.setDirectory(bezSlozky && !fSlozkaOtevreni.isEmpty() ? fSlozkaOtevreni : fi.absolutePath());
    d.selectFile(fi.fileName());
    if (d.exec() != QDialog::Accepted || d.Soubor().isEmpty()) return false;
    soubor = d.Soubor();
    fSlozkaOtevreni = QFileInfo(soubor).absolutePath();
    SlozkaOtevreni = fSlozkaOtevreni + QLatin1Char('/');
    fOtevritPoprve = false;
    return true;
}

void THlavniOkno::AktivujGps() { fPoloha->SetActive(fAkce.value(u"aGpsPanel"_s)->isChecked()); }

void THlavniOkno::GpsPolohaZmenena(const tMyLocationData &stara, const tMyLocationData &nova) {
    fGpsPozice->setText(nova.IsSet() ? nova.FormatLocation(7) : QString());
    const double r = nova.ErrorRadius;
    fGpsPresnost->setText(nova.IsSet() && std::isfinite(r) ? u"± "_s + QLocale().toString(r, 'f', 1) + u" m"_s
                                                          : QString());
    // An unknown accuracy counts as the worst one.
    const uint32_t barva = StavAkci::BarvaPresnosti(nova.IsSet() && std::isfinite(r) ? r : 1e9);
    fGpsSymbol->setStyleSheet(u"background:#%1;border:1px solid #606060;border-radius:6px;"_s.arg(
        barva, 6, 16, QLatin1Char('0')));
    fGpsSymbol->setProperty("barva", barva);
    if (stara.IsSet() != nova.IsSet()) UpravMenu();
}

void THlavniOkno::NastavOvladaciPrvky(IFormularOkna *okno) {
    UpravTitulek();
    // The tabs follow the setting when it changes; in between, an arrangement of the window
    // menu may have laid the windows out side by side.
    if (int(ConfigDat::Config().ZalozkyProPrepinaniOken) != fZalozkyPouzite) {
        fZalozkyPouzite = int(ConfigDat::Config().ZalozkyProPrepinaniOken);
        fMdi->setViewMode(fZalozkyPouzite ? QMdiArea::TabbedView : QMdiArea::SubWindowView);
        PopisyZalozek(fMdi);
        OmezZalozkyOken();
    }
    tStavOkna stav = StavOkna(okno);
    const bool cislovani = fAkce.value(u"aCislovaniRostlinPanel"_s)->isChecked();
    const bool gps = fAkce.value(u"aGpsPanel"_s)->isChecked();
    // The panels' close actions follow what this pass shows, not what the last one showed.
    const tStavAkci predbezne = StavAkci::Spocitej(stav, cislovani, gps);
    stav.PanelCislovani = predbezne.PanelCislovaniZobrazit;
    stav.PanelGps = predbezne.PanelGpsZobrazit;
    const tStavAkci v = StavAkci::Spocitej(stav, cislovani, gps);
    for (auto it = v.Povoleno.begin(); it != v.Povoleno.end(); ++it)
        if (QAction *a = fAkce.value(it.key())) a->setEnabled(it.value() && Akce::MaCil(it.key()));
    {
        // A code that the active window would drop (an element its kind does not hold, the
        // terrain's commands where there is no terrain) leaves its action disabled there.
        static const std::vector<std::pair<QString, tKodPrikazu>> omezene = [] {
            std::vector<std::pair<QString, tKodPrikazu>> r;
            for (const tPopisAkce &pa : Akce::Vsechny()) {
                if (pa.Druh == tPopisAkce::kNabidka || pa.Druh == tPopisAkce::kVlastni || pa.Kod == pkZadny) continue;
                bool vsude = true;
                for (const tTypOkna typ : {toPudorys, toRozvrzeniTisku, toTeren, toAxonometrie, toPerspektiva})
                    for (const bool teren : {false, true}) vsude = vsude && Prikazy::PusobiVOkne(pa.Kod, typ, teren);
                if (!vsude) r.push_back({QString::fromLatin1(pa.Nazev), pa.Kod});
            }
            return r;
        }();
        for (const auto &[nazev, kod] : omezene)
            if (QAction *a = fAkce.value(nazev))
                a->setEnabled(v.Povoleno.value(nazev, true) && Akce::MaCil(nazev) && okno &&
                              Prikazy::PusobiVOkne(kod, okno->Okno().Info.fTypOkna, stav.MaTeren));
    }
    // The drop-down menus' own items: each sends its code, which the window may drop.
    for (QMenu *q : std::as_const(fNabidky))
        for (QAction *a : q->actions())
            if (const QVariant kod = a->property("kod"); kod.isValid())
                a->setEnabled(okno && Prikazy::PusobiVOkne(tKodPrikazu(kod.toInt()), okno->Okno().Info.fTypOkna, stav.MaTeren));
    // A button whose drop-down menu offers nothing the window can do (the plan's elements in a
    // 3D window) is disabled with it.
    for (const tPopisAkce &pa : Akce::Vsechny())
        if (pa.Druh == tPopisAkce::kNabidka)
            if (QAction *a = fAkce.value(QString::fromLatin1(pa.Nazev)); a && Akce::MaCil(a->objectName()))
                if (QMenu *q = fNabidky.value(QString::fromLatin1(pa.Nabidka)); q && !q->isEmpty()) {
                    bool neco = false;
                    for (QAction *x : q->actions()) neco = neco || (!x->isSeparator() && x->isVisible() && x->isEnabled());
                    a->setEnabled(neco);
                }
    // The window menu's arrangements that would leave every window where it is.
    for (const auto &[jmeno, druh] : {std::pair{"DlazdiceSvisle", tUsporadaniOken::DlazdiceSvisle},
                                      std::pair{"DlazdiceVodorovne", tUsporadaniOken::DlazdiceVodorovne},
                                      std::pair{"Kaskada", tUsporadaniOken::Kaskada},
                                      std::pair{"UsporadatIkony", tUsporadaniOken::Ikony}})
        if (auto *a = menuBar()->findChild<QAction *>(QString::fromLatin1(jmeno))) a->setEnabled(UsporadaniNecoZmeni(druh));
    for (auto it = v.Viditelne.begin(); it != v.Viditelne.end(); ++it)
        if (QAction *a = fAkce.value(it.key())) a->setVisible(it.value());
    const bool panelIkon = fZobrazeniPolozky.value(u"Panel ikon"_s)->isChecked();
    for (auto it = v.Panely.begin(); it != v.Panely.end(); ++it)
        if (QToolBar *t = fPanely.value(it.key()))
            t->setVisible(it.value() && (panelIkon || !kHorniPanelIkon.contains(it.key())));
    DrzMistoVlevo(okno != nullptr);
    auto nastavTlacitko = [this](const char *jmeno, const QString &akce) {
        QToolButton *b = fTlacitkaPanelu.value(QString::fromLatin1(jmeno));
        if (!b) return;
        if (QAction *a = fAkce.value(akce)) b->setDefaultAction(a);
        b->setVisible(!akce.isEmpty());
    };
    nastavTlacitko("tbPohledy", v.TlacitkoPohledy);
    nastavTlacitko("tbOblast", v.TlacitkoOblast);
    nastavTlacitko("tbKoty", v.TlacitkoKoty);
    fInfoRadky[2]->setToolTip(v.NapovedaVrstvy);

    tProjekt *projekt = okno ? okno->Okno().Projekt : nullptr;
    // Checks that follow the window's project.
    auto zaskrtni = [this](const char *n, bool b) {
        if (QAction *a = fAkce.value(QString::fromLatin1(n))) a->setChecked(b);
    };
    const int format = projekt ? int(projekt->Vykres.FormatSouradnic) : -1;
    zaskrtni("aSouradnySystemLokalni", format == 0);
    zaskrtni("aSouradnySystemJtsk", format == 1);
    zaskrtni("aSouradnySystemWgs84", format == 2);
    zaskrtni("aSouradnySystemUtm", format == 3);
    // One of the two backgrounds is pressed: the scheme of the active window's kind.
    int schema = -1;
    if (okno) {
        const tConfig &c = ConfigDat::Config();
        switch (okno->Okno().Info.fTypOkna) {
        case toPudorys: schema = c.BarevneSchemaPudorys; break;
        case toRozvrzeniTisku: schema = c.BarevneSchemaRozvrzeni; break;
        case toTeren: schema = c.BarevneSchemaTeren; break;
        default: break;
        }
    }
    zaskrtni("aPozadiSvetle", schema == 1);
    zaskrtni("aPozadiTmave", schema == 0);
    zaskrtni("aPrichytavaniVrchol", projekt && projekt->Prichytavani.PrichytavatVrcholy());
    zaskrtni("aPrichytavaniOblouk", projekt && projekt->Prichytavani.PrichytavatOblouky());
    zaskrtni("aPrichytavaniBodVlozeni", projekt && projekt->Prichytavani.PrichytavatBodyVlozeni());
    zaskrtni("aPrichytavaniCara", projekt && projekt->Prichytavani.PrichytavatCaru());
    {
        // The guide lines of the window's layout, or of the plan.
        const tVodiciCary *cary =
            projekt ? VodiciCary::DejProRozvrzeni(projekt, stav.Typ == 1 ? okno->Okno().Info.fRozvrzeniTisku_RT : nullptr)
                    : nullptr;
        zaskrtni("aVodiciCaryPrichytavat", cary && cary->fPrichytavat);
    }
    zaskrtni("aVynutitPresun", projekt && projekt->VynutitTypAkce == aPresun);
    zaskrtni("aVynutitPresunBodu", projekt && projekt->VynutitTypAkce == aBodPresun);
    zaskrtni("aVynutitPridaniBodu", projekt && projekt->VynutitTypAkce == aBodNovy);
    zaskrtni("aZobrazeniSrafovani", projekt && projekt->Vykres.ZobrazeneSrafovaniXXX >= 0);
    zaskrtni("aZobrazeniBezpecnostnichZon", projekt && projekt->Vykres.ZobrazitBezpecnostniZony);
    // The underlay and plant-number switches show the active project's own setting: a click
    // toggles that setting, so a check left over from another project would say the opposite.
    {
        auto *dxf = projekt ? dynamic_cast<tPodkladyDxf *>(projekt->PripojeneDXF.get()) : nullptr;
        auto *wms = projekt ? dynamic_cast<IPodkladyWms *>(projekt->PripojeneWms.get()) : nullptr;
        const tCislovaniRostlinZaklad *cisla = projekt ? projekt->DejCislovani() : nullptr;
        zaskrtni("aZobrazeniDxf", dxf && dxf->PovolitZobrazeni());
        zaskrtni("aZobrazeniWms", wms && wms->ZobrazitPodklady());
        zaskrtni("aZobrazeniCiselRostlin", cisla && cisla->Nastaveni().PovolitZobrazeni);
    }
    zaskrtni("aTerenUkazTeren", projekt && projekt->Vykres.Teren3D);
    // The terrain's display switches, its entry modes and the layout's "show the drawing" send
    // their code from the check as it was before the click: the check must show the window's
    // own setting, or a click switches on what is already on and nothing ever switches off.
    if (auto *teren = okno ? dynamic_cast<tTeren *>(okno->Okno().Info.fTer) : nullptr) {
        const tTerenZobrazit &z = stav.Typ == 2 ? teren->Zobrazit2D : teren->Zobrazit3D;
        zaskrtni("aTerenZobrazitPudorys", z.ZobrazitPrvkyVykresu);
        zaskrtni("aTerenZobrazitBody", z.ZobrazitBody);
        zaskrtni("aTerenZobrazitUsecky", z.ZobrazitUsecky);
        zaskrtni("aTerenZobrazitPricky", z.ZobrazitPricky);
        zaskrtni("aTerenZobrazitPrechody", z.ZobrazitPrechody);
        zaskrtni("aTerenZobrazitVrstevnice", z.ZobrazitVrstevnice);
        zaskrtni("aTerenZobrazitMrizku", z.ZobrazitMrizku);
        zaskrtni("aTerenZobrazitVykopy", z.ZobrazitVykopy);
        zaskrtni("aTerenZobrazitVyskuBodu", z.ZobrazitVyskuBodu);
        zaskrtni("aTerenZobrazitPoznamkuBodu", z.ZobrazitPoznamkuBodu);
        for (const char *n : {"aTerenBod", "aTerenUseckaHrana", "aTerenUseckaOblouk"})
            if (const tPopisAkce *p = Akce::Najdi(QString::fromLatin1(n)))
                zaskrtni(n, stav.Typ == 2 && teren->Zadavani == tZadavaniTerenu(p->Kod2 - pkZadavaniTerenuKonec));
    }
    if (auto *rt = okno ? dynamic_cast<tRozvrzeniTisku *>(okno->Okno().Info.fRozvrzeniTisku_RT) : nullptr)
        zaskrtni("aRTZobrazitPrvkyPudorysu", rt->ZobrazitPrvkyVykresu);

    {
        const bool predtim = fVrstvaProgramove;
        fVrstvaProgramove = true;
        // A layout with layers of its own shows its own eyes, not the project's.
        NaplnVrstvy(projekt, okno ? okno->ViditelnostVrstev() : nullptr);
        UkazVrstvy(projekt);
        fVrstvy->setEnabled((projekt && stav.Typ == 0) || (stav.Okno && stav.Typ == 1));
        fVrstvaProgramove = predtim;
    }

    UkazObsluhu(okno);

    fPanelCislovani->setVisible(v.PanelCislovaniZobrazit);
    fPanelGps->setVisible(v.PanelGpsZobrazit);
    // A shown panel lies over the plan, below the menu bar and the toolbars (whose boxes it
    // would hide) and below the windows' tabs (it would hide the last ones), first at its top
    // right corner, the second left of the first.
    QRect plocha = centralWidget() ? centralWidget()->geometry() : rect();
    if (fMdi && fMdi->viewMode() == QMdiArea::TabbedView)
        if (auto *tab = fMdi->findChild<QTabBar *>(QString(), Qt::FindDirectChildrenOnly); tab && tab->isVisible()) {
            const QRect zalozky(tab->mapTo(this, QPoint(0, 0)), tab->size());
            if (zalozky.top() <= plocha.top() + 2) plocha.setTop(std::max(plocha.top(), zalozky.bottom() + 1));
        }
    // Nor do they cover the active window's vertical scroll bar, its arrows included.
    QRect posuvnik;
    if (auto *w = dynamic_cast<QWidget *>(okno); w && w->isVisible())
        for (QScrollBar *b : w->findChildren<QScrollBar *>())
            if (b->orientation() == Qt::Vertical && b->isVisible())
                posuvnik |= QRect(b->mapTo(this, QPoint(0, 0)), b->size());
    int vpravo = plocha.right() - 1;
    if (!posuvnik.isEmpty() && posuvnik.left() > plocha.left()) vpravo = std::min(vpravo, posuvnik.left() - 2);
    for (QWidget *panel : {fPanelCislovani, fPanelGps}) {
        if (!panel->isVisible()) continue;
        if (!panel->property("umisten").toBool()) {
            panel->move(vpravo - panel->width(), plocha.top() + 2);
            panel->setProperty("umisten", true);
        }
        QRect r = panel->geometry();
        r.moveLeft(std::clamp(r.left(), plocha.left(), std::max(plocha.left(), plocha.right() + 1 - r.width())));
        r.moveTop(std::clamp(r.top(), plocha.top(), std::max(plocha.top(), plocha.bottom() + 1 - r.height())));
        if (r.intersects(posuvnik)) r.moveRight(std::max(plocha.left() + r.width() - 1, posuvnik.left() - 2));
        panel->setGeometry(r);
        panel->raise();
        vpravo = std::min(vpravo, r.left() - 4);
    }
}

void THlavniOkno::UkazObsluhu(IFormularOkna *okno) {
    // The left button's tool of the window: its action checked, and the toolbar button shows
    // it with its hint. Without a window, or with a tool no action names, the button is bare.
    static const QHash<int, QString> kAkce = {
        {0, u"aObsluhaMereniVzdalenosti"_s}, {1, u"aObsluhaZvetseni"_s}, {2, u"aObsluhaPosunVykresu"_s},
        {3, u"aObsluhaObdelnikovyVyber"_s}, {TZobrazeniAxonForm::kObsluhaOtaceni, u"aObsluhaOtaceniAxon"_s},
        {TZobrazeniPerspForm::kObsluhaOtaceni, u"aObsluhaPersp"_s}};
    auto *f = dynamic_cast<TZobrazeniForm *>(okno);
    fAkceObsluhy = f ? kAkce.value(f->NovaObsluha()) : QString();
    for (const QString &n : kAkce)
        if (QAction *a = fAkce.value(n)) a->setChecked(n == fAkceObsluhy);
    QToolButton *b = fTlacitkaPanelu.value(u"tbObsluha"_s);
    if (!b) return;
    QAction *a = fAkce.value(fAkceObsluhy);
    b->setIcon(a && !a->icon().isNull() ? a->icon() : IkonyAkci::Vlastni(u"obsluha"_s));
    b->setToolTip(a ? u"Funkce levého tlačítka myši (když není vybraný žádný prvek):\n"_s + a->toolTip() : QString());
    b->setEnabled(a != nullptr);
}

tProjekt *THlavniOkno::AktivniProjekt() const {
    IFormularOkna *o = AktivniOkno();
    return o ? o->Okno().Projekt : nullptr;
}

void THlavniOkno::ZrusAktivniProjekt(tProjekt *projekt) {
    if (AktivniProjekt() == projekt) fAktivni = nullptr;
    if (fInfoPrj == projekt) {
        fInfoPrj = nullptr;
        fInfoOkno = nullptr;
    }
}

void THlavniOkno::NaplnVrstvy(tProjekt *projekt, const tViditelnostVrstev *vid) {
    const bool predtim = fVrstvaProgramove;
    fVrstvaProgramove = true;
    fVrstvy->clear();
    bool barevne = false;
    if (projekt) {
        // In the layers' display order; an item's data is its layer number.
        tVrstvySeznamSerazeny serazene;
        serazene.PripravSeznam(projekt->Vrstvy, false);
        for (int i = 0; i < serazene.Count(); ++i) {
            const tVrstvaObj *v = serazene[i].Vrstva;
            const int cislo = serazene[i].PuvodniCisloVrstvy;
            const bool vis = vid ? vid->JeViditelna(cislo) : v->Vis;
            fVrstvy->addItem(BoxVrstev::Text({v->Nazev, vis, v->Zamcena, v->Uspana, int(v->BarevneOdliseni)}),
                             int(serazene[i].PuvodniCisloVrstvy));
            barevne = barevne || v->BarevneOdliseni != 255;
        }
    }
    fVrstvy->setProperty("tag", barevne ? 1 : 0);
    fVrstvaProgramove = predtim;
}

void THlavniOkno::UkazVrstvy(tProjekt *projekt) {
    const bool predtim = fVrstvaProgramove;
    fVrstvaProgramove = true;
    QString barva;
    if (!projekt) {
        fVrstvy->setCurrentIndex(-1);
    } else if (projekt->Vyber.Count() > 0) {
        int spolecna = projekt->Vyber[0]->Vrstva;
        for (int i = 1; i < projekt->Vyber.Count(); ++i)
            if (projekt->Vyber[i]->Vrstva != spolecna) spolecna = -1;
        fVrstvy->setCurrentIndex(spolecna >= 0 ? fVrstvy->findData(spolecna) : -1);
        barva = u"#E0FFE0"_s;  // light green: the selection's layer
    } else {
        fVrstvy->setCurrentIndex(fVrstvy->findData(int(projekt->PracovniVrstva)));
        barva = u"#FFDFE0"_s;  // light red: the working layer
    }
    fVrstvy->setProperty("barva", barva);
    QPalette pal = fVrstvy->palette();
    pal.setColor(QPalette::Button, barva.isEmpty() ? palette().color(QPalette::Base) : QColor(barva));
    pal.setColor(QPalette::Base, barva.isEmpty() ? palette().color(QPalette::Base) : QColor(barva));
    fVrstvy->setPalette(pal);
    fVrstvaProgramove = predtim;
}

int THlavniOkno::VybranaVrstva() const {
    return fVrstvy->currentIndex() < 0 ? -1 : fVrstvy->currentData().toInt();
}

// --- timers ------------------------------------------------------------------------------------------

void THlavniOkno::AutoUkladaniTimer() {
    // The timer ticks on while a failure waits in its box: nothing more is tried, and no
    // second box comes over the first, until the user has answered it.
    if (fAutoUkladaniHlasi) return;
    const int minuty = ConfigDat::Config().AutoSave;
    // A project whose copy fails does not keep the others from theirs.
    QStringList chyby;
    for (IFormularOkna *o : SeznamOken())
        if (tProjekt *p = o->Okno().Projekt) {
            try {
                p->AutoUloz(minuty);
            } catch (const ExAbort &) {
            } catch (const ExHortana &e) {
                if (!chyby.contains(e.Zprava())) chyby << e.Zprava();
            }
            // While this run lives, another start sharing the folder does not offer the copy.
            AutoLoaded::Drz(p->fAutoSave.Soubor);
        }
    if (chyby.isEmpty()) return;
    fAutoUkladaniHlasi = true;
    struct tKonec {
        bool &b;
        ~tKonec() { b = false; }
    } konec{fAutoUkladaniHlasi};
    THortanaAplikace::ZobrazAZaznamenej(chyby.join(u"\r\r"_s));
}

void THlavniOkno::AnimaceStinuTimer() {
    if (!KrokAnimace()) return;
    std::vector<tProjekt *> projekty;
    for (IFormularOkna *o : SeznamOken()) {
        tProjekt *p = o->Okno().Projekt;
        if (p && std::find(projekty.begin(), projekty.end(), p) == projekty.end()) projekty.push_back(p);
    }
    for (tProjekt *p : projekty) {
        KrokAnimace()(p);
        if (p == AktivniProjekt()) UkazCas(p);
    }
}

void THlavniOkno::UdrzbaTimer() {
    if (fUdrzba) fUdrzba->ProvedUdrzbu(false);
}

void THlavniOkno::NastavKrokAnimace(std::function<void(tProjekt *)> krok) { KrokAnimace() = std::move(krok); }
void THlavniOkno::NastavUklidWmsCache(std::function<void()> uklid) { UklidWms() = std::move(uklid); }
