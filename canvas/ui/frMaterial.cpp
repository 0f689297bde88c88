/*
 * Lets the user compose a material from hatched colours, a built-in texture or a texture of their
 * own, with scale, rotation and colour shifts. Edits gather partly in the working copy Prac and
 * partly in the controls; Nastav loads both from the caller's material, and PrevezmiData merges
 * them and writes the result back. While Programove is raised, the handlers do not take a changed
 * control for the user's choice. Each category holds a sorted list of library ids, and a grid cell
 * finds its texture through the current category and the grid's current column count. Adding,
 * editing and deleting own textures save the list at once and undo the change in memory when
 * saving fails.
 */
#include "canvas/ui/frMaterial.h"

#include <functional>

#include <QAction>
#include <QCheckBox>
#include <QCollator>
#include <QDesktopServices>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStackedLayout>
#include <QStyle>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <cmath>

#include "canvas/textury/TexturyDat.h"
#include "canvas/textury/VlastniTextury.h"
#include "canvas/textury/VyrobciDat.h"
#include "core/Stream.h"
#include "core/UNIRazeni.h"
#include "canvas/ui/TexturaVlastni.h"
#include "core/Dialogy.h"
#include "core/UNIZpravy.h"
#include "core/ui/Barva.h"
#include "core/ui/DrawGrid.h"
#include "core/ui/TrackBar.h"
#include "core/ui/VzorForm.h"

namespace {

// Red comes from bits 16 to 23, green from 8 to 15 and blue from the lowest byte; the top byte is
// dropped, so the result is opaque. 0xFFFF8000 gives red 255, green 128, blue 0.
QColor BarvaZBgra(TAlphaColor c) { return QColor(int((c >> 16) & 0xFF), int((c >> 8) & 0xFF), int(c & 0xFF)); }

Qt::BrushStyle StylSrafy(int n) {
    static const Qt::BrushStyle styly[tMaterial::kPocetSraf] = {
        Qt::SolidPattern, Qt::NoBrush,      Qt::HorPattern,   Qt::VerPattern,
        Qt::FDiagPattern, Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
    // A number outside the table is drawn as a solid fill instead of reading past its end.
    return n >= 0 && n < tMaterial::kPocetSraf ? styly[n] : Qt::SolidPattern;
}

// Runs its function just before the watched widget shows its context menu, so that the
// menu's items are enabled for the cell the right button has just chosen.
class tPredNabidkou : public QObject {
public:
    tPredNabidkou(QObject *rodic, std::function<void()> f) : QObject(rodic), fF(std::move(f)) {}
    bool eventFilter(QObject *o, QEvent *e) override {
        if (e->type() == QEvent::ContextMenu && fF) fF();
        // The base filter returns false, so the menu event goes on to the widget and the menu
        // opens with the states just set.
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> fF;
};

// The grid swallows Space and Enter, so that neither confirms the dialog nor edits a cell.
class tPolykacKlaves : public QObject {
public:
    using QObject::QObject;
    // Returning true ends the event here. Other keys, the arrows among them, still reach the grid
    // and move the current cell.
    bool eventFilter(QObject *o, QEvent *e) override {
        if (e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent *>(e)->key();
            if (k == Qt::Key_Space || k == Qt::Key_Return || k == Qt::Key_Enter) return true;
        }
        return QObject::eventFilter(o, e);
    }
};

tTrackBar *NovyTrackBar(QWidget *rodic, int lo, int hi, const char *jmeno) {
    auto *t = new tTrackBar(rodic);
    t->setObjectName(QLatin1String(jmeno));
    t->setRange(lo, hi);
    return t;
}

}  // namespace

// The dialog sits behind a replaceable function, which Pridat and Upravit call. They take false as
// "nothing was changed" and return without saving anything.
std::function<bool(QWidget *, tDefiniceVlastniTextury *, bool)> TfrMaterialFrame::UpravVlastniTexturu =
    [](QWidget *rodic, tDefiniceVlastniTextury *d, bool novy) {
        TTexturaVlastniForm f(rodic);
        f.Nastav(d, novy);
        return f.exec() == ModalniVysledek::mrOk;
    };

std::function<void(const QUrl &)> TfrMaterialFrame::OtevriUrl = [](const QUrl &u) { QDesktopServices::openUrl(u); };

// ---- hatch style boxes ----

TSrafBox::TSrafBox(TfrMaterialFrame *frame, int srafy) : QWidget(frame), fFrame(frame), fSrafy(srafy) {
    setFixedSize(48, 48);
    // Two digits padded with zero: hatch 3 is named "Sraf03".
    setObjectName(QStringLiteral("Sraf%1").arg(srafy, 2, 10, QLatin1Char('0')));
}

void TSrafBox::paintEvent(QPaintEvent *) {
    QPainter p(this);
    const TAlphaColor popredi = fFrame->tBarva1->GetBarvaBgra();
    const TAlphaColor pozadi = fFrame->tBarva2->GetBarvaBgra();
    // Hatch 0 fills the box with the foreground, so a background is painted only for the others. A
    // background value of 0 means no colour and shows as the chequered pattern.
    if (fSrafy > 0) {
        if (pozadi == 0) p.fillRect(rect(), QBrush(Barva::Sachovnice()));
        else p.fillRect(rect(), BarvaZBgra(pozadi));
    }
    const bool aktualni = fFrame->Prac && fFrame->Prac->Srafy == fSrafy;
    p.setBrush(QBrush(BarvaZBgra(popredi), StylSrafy(fSrafy)));
    p.setPen(QPen(aktualni ? QColor(0, 0, 128) : palette().color(QPalette::Button), 3));
    // Keeps the pen of 3 pixels inside the box: in 48 pixels the outline runs from 1 to 46, so the
    // pen covers 0 to 2 on one side and 45 to 47 on the other.
    p.drawRect(rect().adjusted(1, 1, -2, -2));
}

void TSrafBox::mousePressEvent(QMouseEvent *e) {
    if (e->button() == Qt::LeftButton) fFrame->SrafKlik(fSrafy);
}

void TSrafBox::mouseDoubleClickEvent(QMouseEvent *e) {
    if (e->button() == Qt::LeftButton) fFrame->SrafDblClick();
}

// ---- the frame ----

TfrMaterialFrame::TfrMaterialFrame(QWidget *parent) : QWidget(parent), Prac(std::make_unique<tMaterial>()) {
    auto *hlavni = new QVBoxLayout(this);
    auto *horni = new QHBoxLayout();
    hlavni->addLayout(horni, 1);

    // group "Materiál"
    auto *gMaterial = new QGroupBox(QStringLiteral("Materiál"), this);
    auto *lMat = new QVBoxLayout(gMaterial);
    horni->addWidget(gMaterial, 1);
    auto *druhy = new QHBoxLayout();
    MatBarva = new QRadioButton(QStringLiteral("&Barvy"), gMaterial);
    MatTextInt = new QRadioButton(QStringLiteral("&Standardní textura"), gMaterial);
    MatTextExt = new QRadioButton(QStringLiteral("&Vlastní textura"), gMaterial);
    MatBarva->setObjectName(QStringLiteral("MatBarva"));
    MatTextInt->setObjectName(QStringLiteral("MatTextInt"));
    MatTextExt->setObjectName(QStringLiteral("MatTextExt"));
    for (QRadioButton *r : {MatBarva, MatTextInt, MatTextExt}) {
        druhy->addWidget(r);
        // The signal clicked comes from the user only, not from setChecked, so NactiZPrac can set
        // the buttons without switching panels halfway through its work.
        connect(r, &QRadioButton::clicked, this, [this] { UkazPanelyPodlePrepinacu(); });
    }
    druhy->addStretch(1);
    lMat->addLayout(druhy);

    auto *meritko = new QHBoxLayout();
    meritko->addWidget(new QLabel(QStringLiteral("Měřítko:"), gMaterial));
    eMeritko = NovyTrackBar(gMaterial, -90, 90, "eMeritko");
    meritko->addWidget(eMeritko, 1);
    eMeritkoHodnota = new QLineEdit(gMaterial);
    eMeritkoHodnota->setObjectName(QStringLiteral("eMeritkoHodnota"));
    eMeritkoHodnota->setMaximumWidth(80);
    meritko->addWidget(eMeritkoHodnota);
    xMeritko = new QLabel(gMaterial);
    xMeritko->setObjectName(QStringLiteral("xMeritko"));
    meritko->addWidget(xMeritko);
    btnMeritko50 = new QPushButton(QStringLiteral("&50 %"), gMaterial);
    btnMeritko100 = new QPushButton(QStringLiteral("&100 %"), gMaterial);
    btnMeritko150 = new QPushButton(QStringLiteral("15&0 %"), gMaterial);
    // The slider counts steps, not percent, and tMaterial::Meritko2Koef turns a step into a
    // factor. The buttons captioned 50, 100 and 150 % therefore set the steps -10, 0 and 5.
    for (auto [b, pozice] : {std::pair{btnMeritko50, -10}, std::pair{btnMeritko100, 0}, std::pair{btnMeritko150, 5}}) {
        b->setAutoDefault(false);
        meritko->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, p = pozice] { eMeritko->setValue(p); });
    }
    lMat->addLayout(meritko);
    auto *natoceni = new QHBoxLayout();
    natoceni->addWidget(new QLabel(QStringLiteral("Otočení [°]:"), gMaterial));
    eNatoceni = NovyTrackBar(gMaterial, 0, 360, "eNatoceni");
    eNatoceni->setPageStep(30);
    natoceni->addWidget(eNatoceni, 1);
    eNatoceniHodnota = new QLineEdit(gMaterial);
    eNatoceniHodnota->setObjectName(QStringLiteral("eNatoceniHodnota"));
    eNatoceniHodnota->setMaximumWidth(80);
    natoceni->addWidget(eNatoceniHodnota);
    lMat->addLayout(natoceni);

    auto *panely = new QWidget(gMaterial);
    auto *stoh = new QVBoxLayout(panely);
    stoh->setContentsMargins(0, 0, 0, 0);
    lMat->addWidget(panely, 1);

    // colour panel
    pBarvy = new QWidget(panely);
    pBarvy->setObjectName(QStringLiteral("pBarvy"));
    auto *lBarvy = new QGridLayout(pBarvy);
    tBarva1 = new tBarva(pBarvy, QStringLiteral("Barva popředí"));
    tBarva2 = new tBarva(pBarvy, QStringLiteral("Barva pozadí"));
    tBarva1->setObjectName(QStringLiteral("tBarva1"));
    tBarva2->setObjectName(QStringLiteral("tBarva2"));
    tBarva1->PrepniDoBgra();
    tBarva2->PrepniDoBgra();
    tBarva2->SetSmiBezBarvy(true);
    lBarvy->addWidget(tBarva1, 0, 0, 1, 4);
    lBarvy->addWidget(tBarva2, 0, 4, 1, 4);
    lBarvy->addWidget(new QLabel(QStringLiteral("Šrafování:"), pBarvy), 1, 0, 1, 8);
    for (int n = 0; n < tMaterial::kPocetSraf; ++n) {
        Sraf[n] = new TSrafBox(this, n);
        // The box is created with the frame as its parent because its constructor needs the frame
        // for fFrame. Moving it under pBarvy lets it hide together with the colour panel; fFrame
        // still points to the frame.
        Sraf[n]->setParent(pBarvy);
        lBarvy->addWidget(Sraf[n], 2, n);
    }
    auto *poznamka = new QLabel(
        QStringLiteral("Malé šedé čtverečky znázorňují průhlednost (když je barva pozadí \"bez barvy\")."), pBarvy);
    poznamka->setWordWrap(true);
    lBarvy->addWidget(poznamka, 3, 0, 1, 8);
    lBarvy->setRowStretch(4, 1);
    // Every hatch box paints with both colours, so a change of either repaints them all. The
    // colours are not written to Prac here; PrevezmiData and PrekresliUkazku read them from the
    // two controls when needed.
    for (tBarva *b : {tBarva1, tBarva2})
        connect(b, &tBarva::OnChange, this, [this] {
            pBarvy->update();
            for (TSrafBox *s : Sraf) s->update();
            PrekresliUkazku();
        });
    stoh->addWidget(pBarvy);

    // texture panels
    const auto panelTextur = [&](bool vlastni) {
        // Builds one texture panel, for built-in textures or the user's own, and stores its
        // widgets in the members of that side. The callbacks carry the same flag, so both panels
        // share the methods below. The row for buttons and the two zoom buttons are returned,
        // because each caller puts its own buttons in front of them.
        auto *p = new QWidget(panely);
        auto *l = new QGridLayout(p);
        l->addWidget(new QLabel(QStringLiteral("Kategorie:"), p), 0, 0);
        auto *strom = new QTreeWidget(p);
        strom->setHeaderHidden(true);
        strom->setRootIsDecorated(false);
        strom->setEditTriggers(QAbstractItemView::NoEditTriggers);
        strom->setMaximumWidth(220);
        l->addWidget(strom, 1, 0, 2, 1);
        auto *mrizka = new tDrawGrid(p);
        // The filter is a child of the grid it watches, so the two are destroyed together.
        mrizka->installEventFilter(new tPolykacKlaves(mrizka));
        l->addWidget(mrizka, 1, 1);
        auto *nazev = new QLabel(p);
        l->addWidget(nazev, 2, 1);
        auto *tlacitka = new QHBoxLayout();
        l->addLayout(tlacitka, 3, 0, 1, 2);
        l->setColumnStretch(1, 1);
        l->setRowStretch(1, 1);
        if (vlastni) {
            pTextExt = p;
            eKategorieExt = strom;
            GridTextExt = mrizka;
            eTextExtNazev = nazev;
        } else {
            pTextInt = p;
            eKategorieInt = strom;
            GridTextInt = mrizka;
            eTextIntNazev = nazev;
        }
        // Refuses the cells behind the last texture: 7 textures in 3 columns make 9 cells, and the
        // last two can't be chosen.
        mrizka->setMuzeVybrat([this, vlastni](int c, int r) {
            return TexturaVBunce(vlastni, c, r) != nullptr;
        });
        mrizka->KresliBunku = [this, vlastni](QPainter *pa, const QRect &r, int c, int rr, bool, bool focus) {
            KresliBunkuTextury(vlastni, pa, r, c, rr, focus);
        };
        connect(mrizka, &tDrawGrid::BunkaVybrana, this, [this, vlastni](int c, int r) { VyberBunku(vlastni, c, r); });
        connect(mrizka, &tDrawGrid::BunkaPoklepana, this, [this] {
            if (fDblClick) fDblClick();
        });
        connect(strom, &QTreeWidget::currentItemChanged, this, [this, vlastni] { KategorieZmenena(vlastni); });
        auto *zvetsit = new QPushButton(QStringLiteral("&Zvětšit náhledy textur"), p);
        auto *zmensit = new QPushButton(QStringLiteral("Z&menšit náhledy textur"), p);
        const auto krok = [this](bool vetsi) {
            tTextury &lib = TexturyDat::Textury();
            const int pred = lib.VelikostNahleduPx();
            if (vetsi) lib.ZvetsiVelikostNahledu();
            else lib.ZmensiVelikostNahledu();
            // At the smallest or largest preview size nothing changes, and the grids need no new
            // layout.
            if (lib.VelikostNahleduPx() != pred) UpravRozmery();
        };
        connect(zvetsit, &QPushButton::clicked, this, [krok] { krok(true); });
        connect(zmensit, &QPushButton::clicked, this, [krok] { krok(false); });
        return std::pair{tlacitka, std::pair{zvetsit, zmensit}};
    };
    {
        auto [tl, zz] = panelTextur(false);
        pTextInt->setObjectName(QStringLiteral("pTextInt"));
        eKategorieInt->setObjectName(QStringLiteral("eKategorieInt"));
        GridTextInt->setObjectName(QStringLiteral("GridTextInt"));
        btnWeb = new QPushButton(QStringLiteral("Zobrazit &webové stránky výrobku"), pTextInt);
        btnVyrobce = new QPushButton(QStringLiteral("&Informace o výrobci"), pTextInt);
        btnWeb->setEnabled(false);
        btnVyrobce->setEnabled(false);
        tl->addWidget(btnWeb);
        tl->addWidget(btnVyrobce);
        tl->addStretch(1);
        tl->addWidget(zz.first);
        tl->addWidget(zz.second);
        connect(btnWeb, &QPushButton::clicked, this, [this] {
            if (!VybranaTexturaUrl.isEmpty()) OtevriUrl(QUrl::fromUserInput(VybranaTexturaUrl));
        });
        connect(btnVyrobce, &QPushButton::clicked, this, [this] {
            if (VybranaTexturaVyrobce.isEmpty()) return;
            QWidget *f = nullptr;
            {
                // The inner block ends this object before the window opens; otherwise it would
                // last for as long as the modal dialog runs.
                tPresypaciHodiny hodiny;
                f = VyrobciDat::VyrobciFactory().VytvorFormularSInformacemi(VybranaTexturaVyrobce);
            }
            // A dialog runs modally, another kind of widget is just shown, and a null result does
            // nothing.
            if (auto *d = qobject_cast<QDialog *>(f)) d->exec();
            else if (f) f->show();
        });
        stoh->addWidget(pTextInt);
    }
    {
        auto [tl, zz] = panelTextur(true);
        pTextExt->setObjectName(QStringLiteral("pTextExt"));
        eKategorieExt->setObjectName(QStringLiteral("eKategorieExt"));
        GridTextExt->setObjectName(QStringLiteral("GridTextExt"));
        aPridat = new QAction(QStringLiteral("&Přidat"), this);
        aPridat->setToolTip(QStringLiteral("Přidat vlastní texturu"));
        aUpravit = new QAction(QStringLiteral("&Upravit"), this);
        aUpravit->setToolTip(QStringLiteral("Upravit vlastní texturu"));
        aOdstranit = new QAction(QStringLiteral("&Odstranit"), this);
        // Pridat, Upravit and Odstranit throw again after undoing a failed save, so each runs
        // inside VzorForm::SpustSOsetrenim and not directly in the slot.
        connect(aPridat, &QAction::triggered, this, [this] { VzorForm::SpustSOsetrenim([this] { Pridat(); }); });
        connect(aUpravit, &QAction::triggered, this, [this] { VzorForm::SpustSOsetrenim([this] { Upravit(); }); });
        connect(aOdstranit, &QAction::triggered, this,
                [this] { VzorForm::SpustSOsetrenim([this] { Odstranit(); }); });
        GridTextExt->setContextMenuPolicy(Qt::ActionsContextMenu);
        GridTextExt->addActions({aPridat, aUpravit, aOdstranit});
        // Editing and removing need a texture of the user's own under the pointer.
        // (The pointer's menu event comes to the viewport, the menu key's to the grid.)
        auto *predNabidkou = new tPredNabidkou(GridTextExt, [this] {
            const bool vybrana = VybranaDefinice() != nullptr;
            aUpravit->setEnabled(vybrana);
            aOdstranit->setEnabled(vybrana);
        });
        GridTextExt->installEventFilter(predNabidkou);
        GridTextExt->viewport()->installEventFilter(predNabidkou);
        btnPridat = new QPushButton(QStringLiteral("&Přidat"), pTextExt);
        btnPridat->setToolTip(aPridat->toolTip());
        btnUpravit = new QPushButton(QStringLiteral("&Upravit"), pTextExt);
        btnUpravit->setToolTip(aUpravit->toolTip());
        connect(btnPridat, &QPushButton::clicked, aPridat, &QAction::trigger);
        connect(btnUpravit, &QPushButton::clicked, aUpravit, &QAction::trigger);
        // The button edits the current cell's texture: usable only while that is one of the
        // user's own, as the grid's menu item.
        connect(GridTextExt->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { PovolUpravu(); });
        connect(GridTextExt->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { PovolUpravu(); });
        connect(eKategorieExt, &QTreeWidget::currentItemChanged, this, [this] { PovolUpravu(); });
        connect(MatTextExt, &QRadioButton::toggled, this, [this] { PovolUpravu(); });
        // Sets the button's first state, as none of the signals connected above has to come before
        // the frame is shown.
        PovolUpravu();
        tl->addWidget(btnPridat);
        tl->addWidget(btnUpravit);
        tl->addStretch(1);
        tl->addWidget(zz.first);
        tl->addWidget(zz.second);
        stoh->addWidget(pTextExt);
    }

    // adjustment panel
    pUpresneni = new QWidget(panely);
    pUpresneni->setObjectName(QStringLiteral("pUpresneni"));
    auto *lUpr = new QGridLayout(pUpresneni);
    eUpresneni = new QCheckBox(QStringLiteral("Použít upřesňující nastavení &textury:"), pUpresneni);
    eUpresneni->setObjectName(QStringLiteral("eUpresneni"));
    lUpr->addWidget(eUpresneni, 0, 0, 1, 4);
    connect(eUpresneni, &QCheckBox::clicked, this, [this] { PrekresliUkazku(); });
    const auto posun = [&](int radek, const QString &popisek, int lo, int hi, const char *jmeno, const QString &rada,
                           tTrackBar *&bar, QSpinBox *&spin) {
        // Builds one row of the adjustment panel: a slider and a number box with the same range,
        // plus a button that returns them to zero. The two widgets are handed back through the
        // reference parameters, and local copies of the pointers go into the lambdas, which
        // outlive this call.
        auto *nazev = new QLabel(popisek, pUpresneni);
        lUpr->addWidget(nazev, radek, 0);
        bar = NovyTrackBar(pUpresneni, lo, hi, jmeno);
        lUpr->addWidget(bar, radek, 1);
        spin = new QSpinBox(pUpresneni);
        spin->setRange(lo, hi);
        spin->setObjectName(QLatin1String(jmeno) + QStringLiteral("Hodnota"));
        lUpr->addWidget(spin, radek, 2);
        // The label's letter leads to the number, where a value (0 too) is typed.
        nazev->setBuddy(spin);
        auto *nula = new QPushButton(QStringLiteral("0"), pUpresneni);
        nula->setToolTip(rada);
        nula->setAutoDefault(false);
        nula->setMaximumWidth(32);
        lUpr->addWidget(nula, radek, 3);
        tTrackBar *b = bar;
        QSpinBox *s = spin;
        // Zeroing goes through the slider alone; its valueChanged handler then brings the number
        // box and the preview along.
        connect(nula, &QPushButton::clicked, b, [b] { b->setValue(0); });
        connect(b, &QSlider::valueChanged, this, [this, b, s](int v) {
            if (Programove) return;
            // Blocking the other widget's signals stops the change from coming back, so
            // PosunZmenen runs once for a move.
            const QSignalBlocker blok(s);
            s->setValue(v);
            PosunZmenen();
            (void)b;
        });
        connect(s, &QSpinBox::valueChanged, this, [this, b](int v) {
            if (Programove) return;
            const QSignalBlocker blok(b);
            // The slider must have the new number before PosunZmenen, which reads the sliders and
            // not the number boxes.
            b->setValue(v);
            PosunZmenen();
        });
    };
    posun(1, QStringLiteral("O&dstín:"), 0, 359, "eOdstin", QStringLiteral("Zrušit úpravu odstínu"), eOdstin,
          eOdstinHodnota);
    posun(2, QStringLiteral("S&ytost:"), -100, 100, "eSytost", QStringLiteral("Zrušit úpravu sytosti"), eSytost,
          eSytostHodnota);
    posun(3, QStringLiteral("&Jas:"), -100, 100, "eJas", QStringLiteral("Zrušit úpravu jasu"), eJas, eJasHodnota);
    lUpr->addWidget(new QLabel(QStringLiteral("Ukázka:"), pUpresneni), 0, 4);
    eUkazka = new QLabel(pUpresneni);
    eUkazka->setObjectName(QStringLiteral("eUkazka"));
    eUkazka->setMinimumSize(96, 96);
    eUkazka->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    lUpr->addWidget(eUkazka, 1, 4, 3, 1);
    lUpr->setColumnStretch(1, 1);
    lUpr->setColumnStretch(4, 1);
    lMat->addWidget(pUpresneni);

    // recently used
    auto *gMinule = new QGroupBox(QStringLiteral("Naposledy použité:"), this);
    auto *lMin = new QVBoxLayout(gMinule);
    grMinule = new tDrawGrid(gMinule);
    grMinule->setObjectName(QStringLiteral("grMinule"));
    grMinule->setToolTip(QStringLiteral("Klepnutím můžete materiál vybrat (popř. poklepáním jej rovnou použít)"));
    grMinule->NastavVelikostBunky(43, 43);
    // Three columns, filled row by row: row 2, column 1 shows the used material number 2 * 3 + 1 =
    // 7. KresliMinuly and MinulyKlik count with the same 3.
    grMinule->NastavRozmer(3, tPouziteMaterialy::kPocet / 3);
    grMinule->KresliBunku = [this](QPainter *p, const QRect &r, int c, int rr, bool, bool) { KresliMinuly(p, r, c, rr); };
    connect(grMinule, &tDrawGrid::BunkaKliknuta, this, [this](int c, int r) { MinulyKlik(c, r); });
    connect(grMinule, &tDrawGrid::BunkaPoklepana, this, [this] {
        if (fDblClick) fDblClick();
    });
    // Fixed to the three columns plus room for a scroll bar, so the bar never covers a cell and
    // the Materiál group takes the remaining width.
    grMinule->setFixedWidth(grMinule->SirkaVsechSloupcu() + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2);
    lMin->addWidget(grMinule);
    horni->addWidget(gMinule);

    // scale and rotation
    connect(eMeritko, &QSlider::valueChanged, this, [this] { MeritkoZmeneno(); });
    // Typed text moves the bar as soon as it is an expression. Text that is none is reported
    // when the dialog is confirmed (OverMeritko), not when the edit loses focus: that happens
    // also on the way out through "Storno" or Escape, where the text no longer matters.
    connect(eMeritkoHodnota, &QLineEdit::textEdited, this, [this] { MeritkoZEditu(); });
    connect(eNatoceni, &QSlider::valueChanged, this, [this](int v) {
        // While the program loads a material, NactiZPrac writes the text itself and redraws the
        // preview once at its end.
        if (Programove) return;
        eNatoceniHodnota->setText(QString::number(v));
        PrekresliUkazku();
    });
    connect(eNatoceniHodnota, &QLineEdit::textEdited, this, [this] { NatoceniZEditu(); });

    // Left to the end of the constructor, because filling the trees and showing the panels reach
    // for both grids, the radio buttons, the sliders and the preview label.
    NaplnKategorie(false);
    NaplnKategorie(true);
    UkazPanelyPodlePrepinacu();
}

TfrMaterialFrame::~TfrMaterialFrame() = default;

// ---- categories and grids ----

const std::vector<int> *TfrMaterialFrame::SeznamKategorie(bool vlastni) const {
    const QTreeWidget *strom = vlastni ? eKategorieExt : eKategorieInt;
    const auto &seznamy = vlastni ? fKategorieExt : fKategorieInt;
    const QTreeWidgetItem *uzel = strom->currentItem();
    if (!uzel) return nullptr;
    // The number stored in the tree item is the position of its list in seznamy, not the row in
    // the tree, since the rows are sorted and the lists are not.
    const int i = uzel->data(0, Qt::UserRole).toInt();
    return i >= 0 && i < int(seznamy.size()) ? &seznamy[size_t(i)] : nullptr;
}

tTextura *TfrMaterialFrame::TexturaVBunce(bool vlastni, int sloupec, int radek) const {
    const std::vector<int> *s = SeznamKategorie(vlastni);
    const tDrawGrid *g = vlastni ? GridTextExt : GridTextInt;
    if (!s || sloupec < 0 || radek < 0) return nullptr;
    // With 4 columns, row 2 and column 1 give 2 * 4 + 1 = 9. The index depends on the current
    // column count, so a cell is valid only until RozvrhniMrizku changes it.
    const int i = radek * g->ColCount() + sloupec;
    if (i >= int(s->size())) return nullptr;
    // The list holds library ids, not pointers, so the texture is looked up for each request.
    // Callers must be ready for null, which also stands for no category and for an empty cell.
    return TexturyDat::Textury().Najdi((*s)[size_t(i)]);
}

// Rebuilds the categories of one side from the texture library: it gathers the ids by category,
// sorts them, fills the tree and ends with no category current. The caller has to choose one
// afterwards if the grid is to show anything.
void TfrMaterialFrame::NaplnKategorie(bool vlastni) {
    QTreeWidget *strom = vlastni ? eKategorieExt : eKategorieInt;
    auto &seznamy = vlastni ? fKategorieExt : fKategorieInt;
    const int8_t umisteni = vlastni ? tTexturaId::kVlastni : tTexturaId::kVestavena;
    // The former value is restored at the end instead of a plain false, so that a caller which had
    // already raised the flag keeps it raised.
    const bool puvodni = Programove;
    Programove = true;
    // Clearing the tree can change its current item. With Programove raised, KategorieZmenena then
    // lays out the grid but picks no texture for the material.
    strom->clear();
    seznamy.clear();
    tTextury &lib = TexturyDat::Textury();
    QStringList nazvy;
    for (int id = 0; id < lib.Count(); ++id) {
        tTextura *t = lib.Najdi(id);
        if (!t || t->ID().Umisteni != umisteni) continue;
        // A category appears with its first texture, and its name and its list get the same index.
        // Names are compared exactly, so a difference in letter case makes another category.
        int k = int(nazvy.indexOf(t->Kategorie()));
        if (k < 0) {
            nazvy << t->Kategorie();
            seznamy.emplace_back();
            k = int(nazvy.size()) - 1;
        }
        seznamy[size_t(k)].push_back(id);
    }
    // Texture and category names are Czech whatever the user's language: they go by the Czech
    // alphabet ("Čedič" after "Cihla", "Šedá" after "Střecha").
    const QCollator &c = UNI::KolatorCesky();
    for (auto &s : seznamy)
        std::stable_sort(s.begin(), s.end(), [&](int a, int b) {
            return c.compare(lib.Najdi(a)->Nazev(), lib.Najdi(b)->Nazev()) < 0;
        });
    // Only the order of the indices is sorted; nazvy and seznamy stay as they are. If "Střecha"
    // was found as 0 and "Cihla" as 1, the first row is "Cihla" with the number 1, which still
    // leads to its own list.
    std::vector<int> poradi(nazvy.size());
    for (size_t i = 0; i < poradi.size(); ++i) poradi[i] = int(i);
    std::stable_sort(poradi.begin(), poradi.end(),
                     [&](int a, int b) { return c.compare(nazvy[a], nazvy[b]) < 0; });
    for (int i : poradi) {
        auto *uzel = new QTreeWidgetItem(strom, {nazvy[i]});
        uzel->setData(0, Qt::UserRole, i);
    }
    strom->setCurrentItem(nullptr);
    // The list as wide as its longest category, so that no name is cut; the previews take
    // what is left.
    int nejdelsi = 0;
    for (const QString &n : nazvy) nejdelsi = std::max(nejdelsi, strom->fontMetrics().horizontalAdvance(n));
    const int sirka = nejdelsi + 2 * (strom->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, strom) + 1) +
                      2 * strom->frameWidth() + strom->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, strom) + 8;
    // A list needing 300 pixels gets 300 as both its least and its greatest width. One needing 150
    // may grow up to 220, and a name too long for 420 no longer widens the list.
    strom->setMinimumWidth(std::clamp(sirka, 120, 420));
    strom->setMaximumWidth(std::max(220, strom->minimumWidth()));
    Programove = puvodni;
    RozvrhniMrizku(vlastni);
}

// Fits the grid's columns to its width and its rows to the number of textures, then puts the
// current cell back on the same texture. It leaves Prac alone.
void TfrMaterialFrame::RozvrhniMrizku(bool vlastni) {
    tDrawGrid *g = vlastni ? GridTextExt : GridTextInt;
    const std::vector<int> *s = SeznamKategorie(vlastni);
    const int pocet = s ? int(s->size()) : 0;
    const int lista = g->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, g);
    // Room for the scroll bar is taken off first. A grid 500 wide with a bar of 16, lines of 1 and
    // cells of 100 gives (500 + 1 - 16 - 4) / 101 = 4 columns; a very narrow grid still has one.
    const int sloupcu =
        std::max(1, (g->width() + g->GridLineWidth() - lista - 4) / (g->GridLineWidth() + g->DefaultColWidth()));
    // Rounds up: 9 textures in 4 columns take 3 rows, 8 take 2. An empty category keeps one row of
    // empty cells.
    const int radku = std::max(1, (pocet - 1) / sloupcu + 1);
    // The position in the list has to be taken before NastavRozmer, while the old column count
    // still holds. Row 2, column 1 of 4 columns is item 9, which in 5 columns moves to row 1,
    // column 4.
    const int predchozi = g->Row() >= 0 ? g->Row() * std::max(1, g->ColCount()) + g->Col() : -1;
    const bool puvodni = Programove;
    // Choosing the cell again below may report it as chosen; VyberBunku then returns and the
    // material keeps its texture.
    Programove = true;
    g->NastavRozmer(sloupcu, radku);
    g->scrollToTop();
    // The cell of the texture stays in sight whatever the new width makes of its row (the
    // grid is laid out again as the chooser shows and whenever it changes size).
    if (predchozi >= 0 && predchozi < pocet) {
        g->Vyber(predchozi % sloupcu, predchozi / sloupcu);
        g->scrollTo(g->currentIndex(), QAbstractItemView::EnsureVisible);
    }
    Programove = puvodni;
    g->viewport()->update();
    // The new layout may have moved or dropped the marked cell on which the edit button depends.
    if (vlastni) PovolUpravu();
}

void TfrMaterialFrame::KategorieZmenena(bool vlastni) {
    RozvrhniMrizku(vlastni);
    if (Programove) return;
    // The user chose the category: its first texture becomes the material's.
    tDrawGrid *g = vlastni ? GridTextExt : GridTextInt;
    // With no current cell first, choosing (0, 0) counts as a change even when the previous
    // category left the same cell current.
    g->setCurrentIndex(QModelIndex());
    g->Vyber(0, 0);
    g->scrollToTop();
    // Called directly, so the texture is taken over whether or not Vyber reported the cell.
    // VyberBunku ends early for a texture the material already has.
    VyberBunku(vlastni, 0, 0);
}

// Makes the category with this name current. When the name is gone, for instance after its last
// texture was deleted, the first category is taken; an empty tree stays without one.
void TfrMaterialFrame::VyberKategorii(bool vlastni, const QString &kategorie) {
    QTreeWidget *strom = vlastni ? eKategorieExt : eKategorieInt;
    if (strom->currentItem() && strom->currentItem()->text(0) == kategorie) return;
    QTreeWidgetItem *cil = strom->topLevelItemCount() > 0 ? strom->topLevelItem(0) : nullptr;
    for (int i = 0; i < strom->topLevelItemCount(); ++i)
        if (strom->topLevelItem(i)->text(0) == kategorie) {
            cil = strom->topLevelItem(i);
            break;
        }
    // Chosen by the program: the material keeps its texture.
    const bool puvodni = Programove;
    Programove = true;
    if (cil) strom->setCurrentItem(cil);
    Programove = puvodni;
}

// The size is added only when the picture's width in pixels is known, and a failed load is named
// instead of it. The arg calls fill only the literal, so a texture name that itself contains "%1"
// stays as it is.
QString TfrMaterialFrame::PopisTextury(tTextura *t) {
    if (!t) return {};
    if (t->ChybaPriNacitani()) return t->Nazev() + QStringLiteral(" (") + QStringLiteral("chyba při načítání") + QLatin1Char(')');
    if (t->OrigSirkaPx() > 0) {
        const QLocale l;
        return t->Nazev() + QStringLiteral(" (textura %1 x %2 m, %3 x %4 px)")
                                .arg(l.toString(t->SirkaM(), 'f', 2), l.toString(t->VyskaM(), 'f', 2))
                                .arg(t->OrigSirkaPx())
                                .arg(t->OrigVyskaPx());
    }
    return t->Nazev();
}

// Takes the texture of a cell into Prac and refreshes what depends on it: the name, the two
// information buttons, the highlight in the grid and the preview. It does nothing during program
// changes, for an empty cell or for the texture already in use.
void TfrMaterialFrame::VyberBunku(bool vlastni, int sloupec, int radek) {
    if (Programove) return;
    if (!SeznamKategorie(vlastni)) return;
    tTextura *t = TexturaVBunce(vlastni, sloupec, radek);
    if (!t) return;
    if (vlastni && t->ID().Umisteni != tTexturaId::kVlastni) return;
    if (Prac->JeTatoTextura(t)) return;
    Prac->SetText(t);
    QLabel *nazev = vlastni ? eTextExtNazev : eTextIntNazev;
    nazev->setText(PopisTextury(t));
    nazev->setToolTip(QFileInfo(t->Soubor()).fileName());
    if (vlastni) {
        // Own textures offer no web page or maker here; clearing both switches off the buttons,
        // which would otherwise still belong to the built-in texture chosen before.
        VybranaTexturaUrl.clear();
        VybranaTexturaVyrobce.clear();
    } else {
        VybranaTexturaUrl = t->Url();
        VybranaTexturaVyrobce = t->Vyrobce();
    }
    btnWeb->setEnabled(!VybranaTexturaUrl.isEmpty());
    btnVyrobce->setEnabled(!VybranaTexturaVyrobce.isEmpty());
    (vlastni ? GridTextExt : GridTextInt)->viewport()->update();
    PrekresliUkazku();
}

void TfrMaterialFrame::KresliBunkuTextury(bool vlastni, QPainter *p, const QRect &r, int sloupec, int radek,
                                          bool focus) {
    tTextura *t = TexturaVBunce(vlastni, sloupec, radek);
    const bool pouzita = t && Prac->JeTatoTextura(t);
    // The highlight marks the texture the material uses, not the grid's selection, so the two may
    // lie on different cells. The current cell is shown by the dotted frame below.
    p->fillRect(r, pouzita ? palette().color(QPalette::Highlight) : palette().color(QPalette::Base));
    if (!t) return;
    const QRect ram = r.adjusted(SirkaOkraje, SirkaOkraje, -SirkaOkraje, -SirkaOkraje);
    p->setPen(QColor(128, 128, 128));
    p->setBrush(Qt::NoBrush);
    p->drawRect(ram.adjusted(0, 0, -1, -1));
    // One pixel further in on each side, so that the texture does not cover the grey frame.
    t->FillRect(*p, ram.adjusted(1, 1, -1, -1), 0, 0, 0);
    if (focus) {
        QPen pero(palette().color(QPalette::Text), 1, Qt::DotLine);
        p->setPen(pero);
        p->drawRect(ram.adjusted(0, 0, -1, -1));
    }
}

// ---- recently used ----

void TfrMaterialFrame::KresliMinuly(QPainter *p, const QRect &r, int sloupec, int radek) {
    // An index without a stored material gives null, and the cell is then filled with plain grey.
    const tMaterial *m = ::Material::PouziteMaterialy().Dej(radek * 3 + sloupec);
    p->save();
    p->setBrush(QColor(128, 128, 128));
    if (m) m->FillRect(*p, r);
    else p->fillRect(r, QColor(128, 128, 128));
    p->restore();
}

void TfrMaterialFrame::MinulyKlik(int sloupec, int radek) {
    const tMaterial *m = ::Material::PouziteMaterialy().Dej(radek * 3 + sloupec);
    if (!m) return;
    // Takes over the whole material at once: kind, colours, texture and adjustments. The controls
    // still show the old values until the queued call below runs, which Qt drops if the frame is
    // destroyed first.
    Prac->Assign(m);
    // The controls are reloaded once the click has been handled.
    QMetaObject::invokeMethod(this, [this] { NactiZPrac(false); }, Qt::QueuedConnection);
}

// ---- loading and writing back ----

void TfrMaterialFrame::Nastav(tMaterial *material) {
    // The pointer is kept and PrevezmiData writes through it later, so the material must outlive
    // the editing. With null, Prac keeps what it has and nothing is written back.
    Material = material;
    if (material) Prac->Assign(material);
    NactiZPrac(false);
}

// Sets the controls from Prac. With ponechatUpravy true, the sliders for scale, rotation and
// shifts keep their positions, so a rebuilt tree does not throw away changes that are not yet in
// Prac.
void TfrMaterialFrame::NactiZPrac(bool ponechatUpravy) {
    Programove = true;
    // An exclusive group will not let its checked button be unchecked. For a material without a
    // kind all three must end unchecked, so the exclusivity is lifted for the moment.
    for (QRadioButton *r : {MatBarva, MatTextInt, MatTextExt}) r->setAutoExclusive(false);
    MatBarva->setChecked(Prac->Typ == tmBarva);
    MatTextInt->setChecked(Prac->Typ == tmTextInt);
    MatTextExt->setChecked(Prac->Typ == tmTextExt);
    for (QRadioButton *r : {MatBarva, MatTextInt, MatTextExt}) r->setAutoExclusive(true);
    tBarva1->SetBarvaBgra(Prac->Barva1Bgra);
    tBarva2->SetBarvaBgra(Prac->Barva2Bgra);
    if (!ponechatUpravy) {
        eMeritko->setValue(Prac->Meritko);
        // Brings the angle to 0 to 359, also for negative ones, as % in C++ keeps the sign: -90
        // gives (-90 + 360) % 360 = 270, and 360 gives 0.
        eNatoceni->setValue(((Prac->Natoceni % 360) + 360) % 360);
        // The slider's own handler returns while Programove is raised, so the text has to be
        // written here.
        eNatoceniHodnota->setText(QString::number(eNatoceni->value()));
        eJas->setValue(Prac->Jas);
        eSytost->setValue(Prac->Sytost);
        eOdstin->setValue(Prac->Odstin);
    }
    Programove = false;
    // A slider set to the value it already has sends no signal. This call makes the label and the
    // edit match it even then, replacing any unfinished text left in the edit.
    MeritkoZmeneno();
    Programove = true;
    eUpresneni->setChecked(Prac->Odstin != 0 || Prac->Sytost != 0 || Prac->Jas != 0);
    // The handlers that pair sliders with number boxes are silent now, so the boxes are set by
    // hand.
    eOdstinHodnota->setValue(eOdstin->value());
    eSytostHodnota->setValue(eSytost->value());
    eJasHodnota->setValue(eJas->value());
    for (TSrafBox *s : Sraf) s->update();

    // The category and cell of the material's texture.
    tTextury &lib = TexturyDat::Textury();
    // Walks the categories of one side until the predicate accepts a texture, then makes that
    // category and cell current. If no texture matches, the tree, the grid and the name stay as
    // they were.
    const auto najdi = [&](bool vlastni, const std::function<bool(tTextura *)> &je) {
        QTreeWidget *strom = vlastni ? eKategorieExt : eKategorieInt;
        const auto &seznamy = vlastni ? fKategorieExt : fKategorieInt;
        for (int u = 0; u < strom->topLevelItemCount(); ++u) {
            QTreeWidgetItem *uzel = strom->topLevelItem(u);
            const auto &s = seznamy[size_t(uzel->data(0, Qt::UserRole).toInt())];
            for (size_t i = 0; i < s.size(); ++i) {
                tTextura *t = lib.Najdi(s[i]);
                if (!t || !je(t)) continue;
                strom->setCurrentItem(uzel);
                tDrawGrid *g = vlastni ? GridTextExt : GridTextInt;
                // Needed even when the category was already current, because then the tree sends
                // no signal and the grid is not laid out by KategorieZmenena.
                RozvrhniMrizku(vlastni);
                const int sl = std::max(1, g->ColCount());
                // The reverse of the count in TexturaVBunce: item 9 in 4 columns is column 1, row
                // 2. The column count is valid only after the layout above.
                g->Vyber(int(i) % sl, int(i) / sl);
                g->scrollTo(g->currentIndex(), QAbstractItemView::PositionAtTop);
                QLabel *nazev = vlastni ? eTextExtNazev : eTextIntNazev;
                nazev->setText(PopisTextury(t));
                nazev->setToolTip(QFileInfo(t->Soubor()).fileName());
                if (!vlastni) {
                    VybranaTexturaUrl = t->Url();
                    VybranaTexturaVyrobce = t->Vyrobce();
                    btnWeb->setEnabled(!VybranaTexturaUrl.isEmpty());
                    btnVyrobce->setEnabled(!VybranaTexturaVyrobce.isEmpty());
                }
                return;
            }
        }
    };
    // Built-in textures are matched by their internal number, own ones by their uid. The placement
    // is tested too, since each identifier has a meaning only within its own kind.
    if (Prac->Typ == tmTextInt)
        najdi(false, [&](tTextura *t) {
            return t->ID().Umisteni == tTexturaId::kVestavena && t->ID().InterniTexturaId == Prac->TextInt;
        });
    else if (Prac->Typ == tmTextExt)
        najdi(true, [&](tTextura *t) {
            return t->ID().Umisteni == tTexturaId::kVlastni && t->ID().ExterniTexturaUid == Prac->TextExt;
        });
    Programove = false;
    UkazPanelyPodlePrepinacu();
    GridTextInt->viewport()->update();
    GridTextExt->viewport()->update();
    PrekresliUkazku();
}

// Joins what only the controls know with Prac and copies the result to the caller's material. The
// shifts, the hatch and the texture are already in Prac, stored as the user changed them.
void TfrMaterialFrame::PrevezmiData() {
    // With no button checked, Prac keeps its former kind.
    if (MatBarva->isChecked()) Prac->Typ = tmBarva;
    else if (MatTextInt->isChecked()) Prac->Typ = tmTextInt;
    else if (MatTextExt->isChecked()) Prac->Typ = tmTextExt;
    // The narrowing casts lose nothing, since the slider runs from -90 to 90 and the rotation only
    // up to 360.
    Prac->Meritko = int8_t(eMeritko->value());
    Prac->Natoceni = int16_t(eNatoceni->value());
    // An unticked box means no adjustment. Until now Prac has kept the shifts, so that ticking it
    // again would bring them back; here they are dropped for good.
    if (!eUpresneni->isChecked()) {
        Prac->Odstin = 0;
        Prac->Sytost = 0;
        Prac->Jas = 0;
    }
    // A material whose kind is still not given leaves the caller's material untouched.
    if (Prac->Typ == tmNezadany) return;
    Prac->Barva1Bgra = tBarva1->GetBarvaBgra();
    Prac->Barva2Bgra = tBarva2->GetBarvaBgra();
    if (Material) Material->Assign(Prac.get());
}

bool TfrMaterialFrame::ChybiVybranaTextura() const {
    // The test works on a copy, because asking for the texture of the checked kind requires
    // changing Typ, and Prac must not change by being asked.
    tMaterial m(*Prac);
    if (MatTextInt->isChecked()) m.Typ = tmTextInt;
    else if (MatTextExt->isChecked()) m.Typ = tmTextExt;
    else return false;
    // The material's own texture stays even when the library lacks it now (a texture folder
    // set wrongly, a user texture of another computer): only a kind switched to without a
    // texture picked, or a texture just deleted, leaves nothing to store.
    if (Prac->Typ == m.Typ) return false;
    return m.DejTexturu() == nullptr;
}

void TfrMaterialFrame::NastavRezim(bool jenVlastniTextury) {
    JenVlastniTextury = jenVlastniTextury;
    UkazPanelyPodlePrepinacu();
}

void TfrMaterialFrame::UkazPanelyPodlePrepinacu() {
    if (JenVlastniTextury) {
        // This emits no clicked signal, so the method doesn't call itself again. Checking this
        // button also unchecks the other two before they are disabled.
        MatTextExt->setChecked(true);
        MatBarva->setEnabled(false);
        MatTextInt->setEnabled(false);
    } else {
        MatBarva->setEnabled(true);
        MatTextInt->setEnabled(true);
    }
    pBarvy->setVisible(MatBarva->isChecked());
    pTextInt->setVisible(MatTextInt->isChecked());
    pTextExt->setVisible(MatTextExt->isChecked());
    pUpresneni->setVisible(MatTextInt->isChecked() || MatTextExt->isChecked());
    // Switching panels changes the room the grids have, so their columns are counted again.
    UpravRozmery();
}

// Recomputes the cell size from the preview size and the screen's resolution, then lays out both
// grids. It runs on every resize, on showing and after a panel or zoom change.
void TfrMaterialFrame::UpravRozmery() {
    // At 96 dpi the margin is 4 pixels, at 144 dpi it is 6.
    SirkaOkraje = std::max(1, logicalDpiX() / 24);
    // A preview of 64 gives 64 + 4 * 4 = 80 at 96 dpi and 96 + 4 * 6 = 120 at 144 dpi.
    // KresliBunkuTextury takes one margin off each side of it.
    const int strana = TexturyDat::Textury().VelikostNahleduPx() * logicalDpiX() / 96 + 4 * SirkaOkraje;
    // The cell size comes before RozvrhniMrizku, which divides the grid's width by it.
    for (tDrawGrid *g : {GridTextInt, GridTextExt}) g->NastavVelikostBunky(strana, strana);
    PrekresliUkazku();
    RozvrhniMrizku(false);
    RozvrhniMrizku(true);
}

void TfrMaterialFrame::resizeEvent(QResizeEvent *e) {
    QWidget::resizeEvent(e);
    UpravRozmery();
}

void TfrMaterialFrame::showEvent(QShowEvent *e) {
    QWidget::showEvent(e);
    UpravRozmery();
}

// ---- scale, rotation, shifts, preview ----

void TfrMaterialFrame::MeritkoZmeneno() {
    // A factor of 0.5 is shown as 50 % and 0.5 x, both with two decimals in the user's number
    // format.
    const double k = tMaterial::Meritko2Koef(eMeritko->value());
    const QLocale l;
    xMeritko->setText(QStringLiteral("%1 % (%2 x)").arg(l.toString(k * 100, 'f', 2), l.toString(k, 'f', 2)));
    // While the user types, the edit must not be rewritten under the cursor; only the label and
    // the slider follow.
    if (!fMeritkoZEditu) eMeritkoHodnota->setText(l.toString(k * 100, 'f', 2));
    // The texts are refreshed even during program changes; only the preview waits for the end of
    // the loading.
    if (!Programove) PrekresliUkazku();
}

void TfrMaterialFrame::MeritkoZEditu() {
    double procenta = 0;
    try {
        procenta = UNI::DesetinneCisloZTextu(eMeritkoHodnota->text());
    } catch (const ExHortana &) {
        return;  // not an expression (yet): the bar stays, OK reports it
    }
    fMeritkoZEditu = true;
    // Typed percent become a factor first: 150 passes 1.5. The slider holds whole steps only, so
    // the label may show a slightly different percentage from the one typed.
    eMeritko->setValue(tMaterial::Koef2Meritko(procenta / 100));
    fMeritkoZEditu = false;
}

void TfrMaterialFrame::OverMeritko() {
    try {
        (void)UNI::DesetinneCisloZTextu(eMeritkoHodnota->text());
    } catch (const ExHortana &) {
        // Leads the user to the wrong text and marks it for overwriting. The exception goes on to
        // the caller, so that confirming stops and the error is reported there.
        eMeritkoHodnota->setFocus();
        eMeritkoHodnota->selectAll();
        throw;
    }
}

void TfrMaterialFrame::NatoceniZEditu() {
    try {
        const double v = UNI::DesetinneCisloZTextu(eNatoceniHodnota->text());
        // Without the block, the slider's handler would replace the text being typed with the
        // rounded number. It would also redraw the preview, which is therefore done by hand below.
        const QSignalBlocker b(eNatoceni);
        // The slider takes whole degrees within 0 to 360: 44.6 becomes 45, and 400 stops at 360
        // while the text stays as typed.
        eNatoceni->setValue(int(std::nearbyint(v)));
        PrekresliUkazku();
    } catch (const ExHortana &) {
        // text that is no number yet is left as typed
    }
}

void TfrMaterialFrame::PosunZmenen() {
    // The hue reaches 359 and needs 16 bits; the other two stay within -100 to 100 and fit into 8.
    Prac->Odstin = int16_t(eOdstin->value());
    Prac->Sytost = int8_t(eSytost->value());
    Prac->Jas = int8_t(eJas->value());
    // The box follows the sliders: moving one away from zero ticks it, and returning all three to
    // zero unticks it. The call emits no clicked signal, so the preview is drawn once.
    eUpresneni->setChecked(Prac->Odstin != 0 || Prac->Sytost != 0 || Prac->Jas != 0);
    PrekresliUkazku();
}

void TfrMaterialFrame::PrekresliUkazku() {
    if (!eUkazka || !Prac) return;
    const QSize velikost = eUkazka->contentsRect().size();
    if (velikost.isEmpty()) return;
    // The preview is drawn from a copy completed with the state of the controls, so that looking
    // at a change does not yet store it. With the box unticked, the shifts are zeroed in this copy
    // only.
    tMaterial m(*Prac);
    if (!eUpresneni->isChecked()) {
        m.Odstin = 0;
        m.Sytost = 0;
        m.Jas = 0;
    }
    // For the texture kinds the copy keeps the kind and the texture of Prac, so after switching to
    // a kind without picking a texture, the preview still shows the former material.
    if (MatBarva->isChecked()) {
        m.Typ = tmBarva;
        m.Barva1Bgra = tBarva1->GetBarvaBgra();
        m.Barva2Bgra = tBarva2->GetBarvaBgra();
    }
    m.Meritko = int8_t(eMeritko->value());
    m.Natoceni = int16_t(eNatoceni->value());
    QImage obraz(velikost, QImage::Format_RGB888);
    obraz.fill(palette().color(QPalette::Window));
    QPainter p(&obraz);
    m.FillRect(p, obraz.rect());
    // The painter has to finish with the image before it is turned into a pixmap.
    p.end();
    eUkazka->setPixmap(QPixmap::fromImage(obraz));
}

void TfrMaterialFrame::SrafKlik(int srafy) {
    // The former hatch is remembered because its box must be repainted too, to lose the dark frame
    // of the current one. The test below guards against a stored number that has no box.
    const int stary = Prac->Srafy;
    Prac->Srafy = uint8_t(srafy);
    if (stary >= 0 && stary < tMaterial::kPocetSraf) Sraf[stary]->update();
    Sraf[srafy]->update();
    PrekresliUkazku();
}

void TfrMaterialFrame::SrafDblClick() {
    if (fDblClick) fDblClick();
}

// ---- the user's own textures ----

tDefiniceVlastniTextury *TfrMaterialFrame::VybranaDefinice() const {
    // Finds the definition behind the marked cell of the own textures, or null when another kind
    // is checked, no category is current or the cell is empty. The pointer belongs to the global
    // list and is valid only while the definition stays there.
    if (!MatTextExt->isChecked() || !eKategorieExt->currentItem()) return nullptr;
    // The marked cell only: one the user unmarked (Ctrl+click, Ctrl+Space) stays current, but
    // it is no texture the user chose to edit or delete.
    const QModelIndex bunka = GridTextExt->currentIndex();
    if (!bunka.isValid() || !GridTextExt->selectionModel()->isSelected(bunka)) return nullptr;
    tTextura *t = TexturaVBunce(true, GridTextExt->Col(), GridTextExt->Row());
    if (!t || t->ID().Umisteni != tTexturaId::kVlastni) return nullptr;
    // The cell gives a library texture; the uid is what ties it to the definition the user can
    // edit.
    return VlastniTextury::GlobalniDefinice().NajdiPodleUid(t->ID().ExterniTexturaUid);
}

void TfrMaterialFrame::ObnovStromVlastnich() {
    QByteArray uid;
    // The uid is noted only when the material uses an own texture. For another kind the category
    // stays unchosen, and Pridat, Upravit and Odstranit choose it themselves after this call.
    if (Prac->Typ == tmTextExt) uid = Prac->TextExt;
    // The definitions must enter the texture library first, because NaplnKategorie fills the tree
    // from the library and not from the definitions.
    VlastniTextury::GlobalniDefinice().DoplnDoTextur();
    NaplnKategorie(true);
    // Finds the material's texture again in the rebuilt tree; true keeps the scale, rotation and
    // shifts the user has set meanwhile.
    if (!uid.isEmpty()) NactiZPrac(true);
    GridTextExt->viewport()->update();
    PovolUpravu();
}

void TfrMaterialFrame::PovolUpravu() {
    if (btnUpravit) btnUpravit->setEnabled(VybranaDefinice() != nullptr);
}

void TfrMaterialFrame::Pridat() {
    // The new definition is owned here while the dialog runs, so cancelling simply frees it and
    // the global list never sees it.
    auto def = std::make_unique<tDefiniceVlastniTextury>();
    if (!UpravVlastniTexturu(this, def.get(), true)) return;
    // Copied before the definition is moved into the list, after which def is null.
    const QString kategorie = def->Kategorie;
    tDefiniceVlastnichTextur &vsechny = VlastniTextury::GlobalniDefinice();
    vsechny.Pridej(std::move(def));
    try {
        vsechny.Uloz(QStringLiteral("Textury2.dat"));
    } catch (...) {
        // Not saved, not added: the picture the dialog just copied in goes again (its name was
        // free), so that adding it once more is not refused as a duplicate.
        std::unique_ptr<tDefiniceVlastniTextury> nepridana = vsechny.Vyjmi(vsechny.Count() - 1);
        // With an empty name the path would be that of the folder itself, so nothing is removed
        // then.
        if (!nepridana->Soubor.isEmpty())
            QFile::remove(VlastniTextury::SlozkaVlastnichTextur() + nepridana->Soubor);
        throw;
    }
    ObnovStromVlastnich();
    VyberKategorii(true, kategorie);
}

void TfrMaterialFrame::Upravit() {
    tDefiniceVlastniTextury *d = VybranaDefinice();
    if (!d) return;
    // What the dialog may change, put back when the edited list cannot be saved: the list in
    // memory stays the one on the disk.
    const QString nazev = d->Nazev, kategorie = d->Kategorie;
    const double sirka = d->SirkaM, vyska = d->VyskaM;
    if (!UpravVlastniTexturu(this, d, false)) return;
    try {
        VlastniTextury::GlobalniDefinice().Uloz(QStringLiteral("Textury2.dat"));
    } catch (...) {
        d->Nazev = nazev;
        d->Kategorie = kategorie;
        d->SirkaM = sirka;
        d->VyskaM = vyska;
        throw;
    }
    ObnovStromVlastnich();
    // The dialog may have moved the texture to another category, so the tree follows it there.
    VyberKategorii(true, d->Kategorie);
}

void TfrMaterialFrame::Odstranit() {
    tDefiniceVlastniTextury *d = VybranaDefinice();
    if (!d) return;
    const QString dotaz =
        QStringLiteral("Opravdu chcete odstranit vlastní texturu (soubor %1 bude smazán)? Textura je v kategorii \"%2\" "
                       "pod názvem \"%3\".")
            .arg(d->Soubor, d->Kategorie, d->Nazev);
    // Only the answer 1 goes on; any other leaves the texture alone.
    if (UNI::DotazAnoNeStorno(dotaz) != 1) return;
    // Noted before the tree is rebuilt, as the rebuilding leaves no category current.
    const QString kategorie = eKategorieExt->currentItem() ? eKategorieExt->currentItem()->text(0) : QString();
    tDefiniceVlastnichTextur &vsechny = VlastniTextury::GlobalniDefinice();
    // The definition is searched for by its address, because taking it out needs a position. The
    // same position puts it back in its old place when the save fails.
    int index = 0;
    while (index < vsechny.Count() && vsechny[index] != d) ++index;
    if (index >= vsechny.Count()) return;
    // The list is saved without the texture before its picture is deleted: when the save
    // fails, the texture stays whole, listed and with its picture.
    std::unique_ptr<tDefiniceVlastniTextury> vyjmuta = vsechny.Vyjmi(index);
    try {
        vsechny.Uloz(QStringLiteral("Textury2.dat"));
    } catch (...) {
        vsechny.Vloz(index, std::move(vyjmuta));
        throw;
    }
    // The working material must let go of the texture before the trees are rebuilt, otherwise
    // ObnovStromVlastnich would look for a texture that is being removed.
    Prac->SetBarva(7, 0, 0);
    if (!vyjmuta->Soubor.isEmpty()) QFile::remove(VlastniTextury::SlozkaVlastnichTextur() + vyjmuta->Soubor);
    // From here on the pointer d leads nowhere and must not be used.
    vyjmuta.reset();
    // No texture of the user's is the material's now: its name goes with it.
    eTextExtNazev->clear();
    eTextExtNazev->setToolTip(QString());
    ObnovStromVlastnich();
    // The material is no longer one of an own texture, yet the user stays on that panel to pick
    // another. If none is picked, ChybiVybranaTextura can tell that there is nothing to store.
    MatTextExt->setChecked(true);
    UkazPanelyPodlePrepinacu();
    // When the deleted texture was the last of its category, VyberKategorii shows the first
    // category instead.
    VyberKategorii(true, kategorie);
}
