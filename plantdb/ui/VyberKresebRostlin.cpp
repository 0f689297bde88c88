/*
 * Shows previews of plant drawings in grids and lets the user pick one, with a separate dialog for
 * a larger view of a crown shape. A caller sets the plant's look through Nastav, runs the dialog
 * and reads the chosen id from vyb_id or VybralKresbu, which are written just before accept. Cells
 * map to list entries as row times columns plus column, and a cell past the end of the list stands
 * for nothing. Crown shapes and perennials are drawn while painting, on an OpenGL surface kept in
 * the dialog; the raster drawings are rendered to images beforehand and merely copied when
 * painted.
 */
#include "plantdb/ui/VyberKresebRostlin.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QItemSelectionModel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QVBoxLayout>
#include <GL/gl.h>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <memory>

#include "canvas/gl/GlCanvas.h"
#include "core/Dialogy.h"
#include "core/ui/Barva.h"
#include "core/ui/DrawGrid.h"
#include "core/ui/UNIOvladani.h"
#include "plantdb/Dreviny.h"
#include "plantdb/DrevinyGlobalne.h"
#include "plantdb/KresbySoubory.h"
#include "plantdb/NoveKresby.h"
#include "plantdb/Vdf2.h"
#include "plantdb/VdfTvary.h"
#include "core/ui/HustotaObrazovky.h"

namespace {

// Calls zmena with the old and the new dots per inch whenever the screen of the widget's window
// changes its density, or the window moves to a screen of another density.
void SledujDpi(QWidget *w, const std::function<void(double stare, double nove)> &zmena) {
    QWindow *okno = w->windowHandle();
    // The window handle exists once the native window has been created, so the callers do this
    // from showEvent. Called earlier, it would return here and no change would be followed.
    if (!okno) return;
    // The last known density is shared by all copies of the lambda below, so each change is
    // measured from the previous one. It starts at 96 when the window has no screen.
    auto dpi = std::make_shared<double>(okno->screen() ? okno->screen()->logicalDotsPerInch() : 96.0);
    auto nove = [dpi, zmena](double d) {
        // A zero, negative or NaN density is ignored, and so is an unchanged one. A move from 96
        // to 144 calls zmena(96, 144), and a repeated 144 does nothing.
        if (!(d > 0) || d == *dpi) return;
        const double stare = std::exchange(*dpi, d);
        zmena(stare, d);
    };
    UNI::SledujHustotuObrazovky(w, [nove](QScreen *s, double dpi) {
        if (s) nove(dpi);
    });
}
QColor Q(TColor c) { return QColor(Barva::Cervena(c), Barva::Zelena(c), Barva::Modra(c)); }
// The value is read as 0xAARRGGBB and the alpha is dropped: 0xFF204060 gives red 32, green 64,
// blue 96.
QColor QBgra(TAlphaColor c) { return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF); }

// A cell in the colours of its state.
void BarvyBunky(QPainter *p, const QRect &r, bool vybrana, const QWidget *w) {
    p->fillRect(r, vybrana ? w->palette().color(QPalette::Highlight) : QColor(Qt::white));
}
} // namespace

void tPlocha::paintEvent(QPaintEvent *) {
    QPainter p(this);
    // The widget has no drawing of its own; until a Kresli callback is set it shows just its
    // background.
    if (Kresli) Kresli(&p, rect());
}

// ---- the large view ---------------------------------------------------------------------

TVzhledVelkyForm::TVzhledVelkyForm(QWidget *owner) : QDialog(owner) {
    setWindowTitle(QStringLiteral("Zvětšený vzhled rostliny"));
    resize(365, 400);
    setMinimumSize(100, 100);
    auto *v = new QVBoxLayout(this);
    PaintBox = new tPlocha(this);
    PaintBox->setObjectName(QStringLiteral("PaintBox"));
    PaintBox->setAutoFillBackground(true);
    v->addWidget(PaintBox, 1);
    auto *dole = new QHBoxLayout;
    BarvaPozadi = new tBarva(this, QStringLiteral("Barva pozadí"));
    BarvaPozadi->SetBarvaBgra(0xFFFFFFFFu);
    dole->addWidget(BarvaPozadi);
    dole->addStretch(1);
    Zavrit = new QPushButton(QStringLiteral("&Zavřít"), this);
    Zavrit->setDefault(true);
    dole->addWidget(Zavrit);
    v->addLayout(dole);
    // Enter and Escape both close.
    connect(Zavrit, &QPushButton::clicked, this, &QDialog::reject);
    // The colour is used twice: the palette fills the widget's background, which works because of
    // setAutoFillBackground, and the repaint hands the same colour to the preview.
    connect(BarvaPozadi, &tBarva::OnChange, this, [this](tBarva *) {
        QPalette pal = PaintBox->palette();
        pal.setColor(QPalette::Window, QBgra(BarvaPozadi->GetBarvaBgra()));
        PaintBox->setPalette(pal);
        PaintBox->update();
    });
    PaintBox->Kresli = [this](QPainter *p, const QRect &r) {
        // Painting can come before Nastav has given a shape, and the layout can shrink the area to
        // nothing.
        if (!VDFTvar || r.isEmpty()) return;
        // The arguments go trunk before leaves and height before width, while Nastav takes them
        // the other way round. Each pair shares one type, so a swap would compile without a
        // complaint.
        tDrevinaVdfNahledDataObj n(VDFTvar, BarvaKmene, BarvaListu, Vyska, Sirka, TvarKoruny);
        // Qt does not support exceptions leaving an event handler, so a failed preview is dropped
        // here and the window stays usable.
        try {
            n.ZobrazNahled(p, r, GlPlatnoDreviny, GlPlatnoDrevinyVelikost, BarvaPozadi->GetBarvaBgra());
        } catch (const ExHortana &) {
        }
    };
}

TVzhledVelkyForm::~TVzhledVelkyForm() = default;

void TVzhledVelkyForm::closeEvent(QCloseEvent *e) {
    GlPlatnoDreviny.reset();
    QDialog::closeEvent(e);
}

// The shape is borrowed: it has to stay alive as long as the dialog can repaint.
void TVzhledVelkyForm::Nastav(const tTvar &aTvarKoruny, tVDFtvar *aVDFTvar, float aSirka, float aVyska,
                              uint8_t aBarvaListu, uint8_t aBarvaKmene) {
    TvarKoruny = aTvarKoruny;
    VDFTvar = aVDFTvar;
    Sirka = aSirka;
    Vyska = aVyska;
    BarvaListu = aBarvaListu;
    BarvaKmene = aBarvaKmene;
    PaintBox->update();
}

// Runs modally on a dialog that lives on the stack, so the borrowed shape is needed just until
// exec returns.
void TVzhledVelkyForm::UkazVelkyNahled(tVDFtvar *tvar, const tTvar &TvarKoruny, float aSirka, float aVyska,
                                       uint8_t BarvaListu, uint8_t BarvaKmene, QWidget *owner) {
    TVzhledVelkyForm f(owner);
    f.Nastav(TvarKoruny, tvar, aSirka, aVyska, BarvaListu, BarvaKmene);
    f.exec();
}

// ---- crown shapes ------------------------------------------------------------------------

TVzhledForm::TVzhledForm(QWidget *owner) : QDialog(owner) {
    setWindowTitle(QStringLiteral("Vzhled rostliny"));
    auto *v = new QVBoxLayout(this);
    Mrizka = new tDrawGrid(this);
    Mrizka->setObjectName(QStringLiteral("Mrizka"));
    Mrizka->NastavVelikostBunky(100, 100);
    v->addWidget(Mrizka, 1);
    auto *dole = new QHBoxLayout;
    dole->addStretch(1);
    Pouzij = new QPushButton(QStringLiteral("Po&užít"), this);
    Zavri = new QPushButton(QStringLiteral("&Zavřít"), this);
    dole->addWidget(Pouzij);
    dole->addWidget(Zavri);
    v->addLayout(dole);
    AkcePouzit = new QAction(QStringLiteral("Po&užít"), this);
    AkcePouzit->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    AkceZavrit = new QAction(QStringLiteral("&Zavřít"), this);
    AkceZavrit->setShortcut(Qt::Key_Escape);
    AkceVelky = new QAction(QStringLiteral("Zobrazit vzhled rostliny ve &větším okně"), this);
    // The dialog gets the actions so that their shortcuts work wherever the focus is; the grid
    // gets the same ones for its context menu.
    addActions({AkcePouzit, AkceZavrit, AkceVelky});
    Mrizka->setContextMenuPolicy(Qt::ActionsContextMenu);
    Mrizka->addActions({AkcePouzit, AkceZavrit, AkceVelky});
    connect(Pouzij, &QPushButton::clicked, this, &TVzhledForm::Pouzit);
    connect(AkcePouzit, &QAction::triggered, this, &TVzhledForm::Pouzit);
    connect(Zavri, &QPushButton::clicked, this, &QDialog::reject);
    connect(AkceZavrit, &QAction::triggered, this, &QDialog::reject);
    connect(AkceVelky, &QAction::triggered, this, &TVzhledForm::VelkyNahled);
    connect(Mrizka, &tDrawGrid::BunkaPoklepana, this, [this](int, int) { Pouzit(); });
    connect(Mrizka, &tDrawGrid::BunkaVybrana, this, [this](int, int) { Stav(); });
    // No cell current (the keyboard's focus makes none current unseen): nothing to use.
    connect(Mrizka->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { Stav(); });

    // Null entries are left out, so a position in Seznam can differ from the index in VdfTvary.
    // Shapes are therefore recognised by id.
    for (int i = 0; i < VdfTvary().Count(); ++i)
        if (tVDFtvar *t = VdfTvary().DejTvar(i)) Seznam.push_back(t);
    // Rounds up to whole rows: with 7 columns, 14 shapes take 2 rows and 15 take 3. The size is
    // cast to int first, since 0 - 1 would wrap round in an unsigned type; an empty list ends as
    // one row.
    const int radky = std::max(1, (int(Seznam.size()) - 1) / kSloupcu + 1);
    Mrizka->NastavRozmer(kSloupcu, radky);
    Mrizka->KresliBunku = [this](QPainter *p, const QRect &r, int s, int rr, bool vybrana, bool) {
        BarvyBunky(p, r, vybrana, Mrizka);
        tVDFtvar *t = TvarBunky(s, rr);
        if (!t) return;
        // The preview is given the colour the cell was just filled with, so no differently
        // coloured box shows around the plant. The alpha is forced to opaque.
        const TAlphaColor pozadi = vybrana ? 0xFF000000u | (Mrizka->palette().color(QPalette::Highlight).rgb() & 0xFFFFFF)
                                           : 0xFFFFFFFFu;
        tDrevinaVdfNahledDataObj n(t, BarvaKmene, BarvaListu, Vyska, Sirka, TvarKoruny);
        try {
            n.ZobrazNahled(p, r, GlPlatno, GlPlatnoVelikost, pozadi);
        } catch (const ExHortana &) {
        }
    };
    resize(772, 475);
    UNI::SirkaFormulareDleMrizky(this, Mrizka);
    Stav();
}

TVzhledForm::~TVzhledForm() = default;

void TVzhledForm::closeEvent(QCloseEvent *e) {
    GlPlatno.reset();
    QDialog::closeEvent(e);
}

tVDFtvar *TVzhledForm::TvarBunky(int sloupec, int radek) const {
    const int i = radek * kSloupcu + sloupec;
    // Both coordinates are tested, not just the index: with 7 columns, column -1 in row 2 would
    // give 13, a valid position of another shape.
    return sloupec >= 0 && radek >= 0 && i < int(Seznam.size()) ? Seznam[size_t(i)] : nullptr;
}

void TVzhledForm::Stav() {
    const bool ma = TvarBunky(Mrizka->Col(), Mrizka->Row()) != nullptr;
    Pouzij->setEnabled(ma);
    AkcePouzit->setEnabled(ma);
    AkceVelky->setEnabled(ma);
}

// Here i is a shape's id, not its position, and 0 marks nothing. With 7 columns the shape at
// position 9 is marked in column 2, row 1.
void TVzhledForm::Nastav(int i, const tTvar &aTvarKoruny, float aSirka, float aVyska, uint8_t aBarvaListu,
                         uint8_t aBarvaKmene) {
    TvarKoruny = aTvarKoruny;
    Sirka = aSirka;
    Vyska = aVyska;
    BarvaListu = aBarvaListu;
    BarvaKmene = aBarvaKmene;
    for (size_t k = 0; k < Seznam.size(); ++k)
        if (Seznam[k]->id == i && i != 0) Mrizka->Vyber(int(k) % kSloupcu, int(k) / kSloupcu);
    // Called even when no shape matched, as then no selection signal comes to refresh the buttons.
    Stav();
}

void TVzhledForm::Pouzit() {
    tVDFtvar *t = TvarBunky(Mrizka->Col(), Mrizka->Row());
    // A double click arrives here for blank cells too, so the cell is tested again and the dialog
    // stays open.
    if (!t) return;
    vyb_id = t->id;
    accept();
}

void TVzhledForm::VelkyNahled() {
    tVDFtvar *t = TvarBunky(Mrizka->Col(), Mrizka->Row());
    if (t) TVzhledVelkyForm::UkazVelkyNahled(t, TvarKoruny, Sirka, Vyska, BarvaListu, BarvaKmene, this);
}

// ---- new raster drawings -----------------------------------------------------------------

TNoveKresbyVyberForm::TNoveKresbyVyberForm(QWidget *owner) : QDialog(owner) {
    setWindowTitle(QStringLiteral("Nové kresby rostlin"));
    auto *v = new QVBoxLayout(this);
    Mrizka = new tDrawGrid(this);
    Mrizka->setObjectName(QStringLiteral("Mrizka"));
    Mrizka->NastavVelikostBunky(200, 200);
    Mrizka->NastavRozmer(kSloupcu, 1);
    v->addWidget(Mrizka, 1);
    auto *dole = new QHBoxLayout;
    Pozadi = new tBarva(this, QStringLiteral("Pozadí"));
    Pozadi->setToolTip(QStringLiteral("Barva pozadí"));
    Pozadi->SetBarvaBgra(Barva::PaletaBgra[245]);
    dole->addWidget(Pozadi);
    dole->addStretch(1);
    Pouzij = new QPushButton(QStringLiteral("Po&užít"), this);
    Pouzij->setDefault(true);
    Zavri = new QPushButton(QStringLiteral("&Zavřít"), this);
    dole->addWidget(Pouzij);
    dole->addWidget(Zavri);
    v->addLayout(dole);
    auto *akcePouzit = new QAction(QStringLiteral("Po&užít"), this);
    akcePouzit->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    auto *akceZavrit = new QAction(QStringLiteral("&Zavřít"), this);
    Mrizka->setContextMenuPolicy(Qt::ActionsContextMenu);
    Mrizka->addActions({akcePouzit, akceZavrit});
    connect(Pouzij, &QPushButton::clicked, this, &TNoveKresbyVyberForm::Pouzit);
    // Stav switches the button but not this action, so Pouzit itself has to refuse a cell without
    // a preview.
    connect(akcePouzit, &QAction::triggered, this, &TNoveKresbyVyberForm::Pouzit);
    connect(Zavri, &QPushButton::clicked, this, &QDialog::reject);
    connect(akceZavrit, &QAction::triggered, this, &QDialog::reject);
    connect(Mrizka, &tDrawGrid::BunkaPoklepana, this, [this](int, int) { Pouzit(); });
    connect(Mrizka, &tDrawGrid::BunkaVybrana, this, [this](int, int) { Stav(); });
    // No cell current (the keyboard's focus makes none current unseen): nothing to use.
    connect(Mrizka->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { Stav(); });
    // The background is part of the finished images, so a new colour means rendering them all
    // again, not just a repaint.
    connect(Pozadi, &tBarva::OnChange, this, [this](tBarva *) { PripravNahledy(); });
    Mrizka->KresliBunku = [this](QPainter *p, const QRect &r, int s, int rr, bool vybrana, bool) {
        BarvyBunky(p, r, vybrana, Mrizka);
        // The offset of 4 matches the 8 pixels that PripravNahledy takes off the cell size,
        // leaving an even border that shows the selection colour.
        if (const tNahled *n = NahledBunky(s, rr)) p->drawImage(r.topLeft() + QPoint(4, 4), n->NahledBmp);
    };
    resize(1051, 661);
    UNI::SirkaFormulareDleMrizky(this, Mrizka);
    Stav();
}

// Call this before the dialog is shown, because showEvent renders the previews from these values.
// A plant passed in is borrowed and must outlive the dialog; otherwise it is looked up by number
// and copied into fKopie, so the pointer does not depend on the databank's record. If neither
// gives a plant, the grid stays blank.
void TNoveKresbyVyberForm::Nastav(int32_t aIdKresby, int32_t aCisloRostliny, const tDrevina *aDrevinap) {
    fIdKresby = aIdKresby;
    fCisloRostliny = aCisloRostliny;
    fDrevinap = aDrevinap;
    if (!fDrevinap && DrevinyGlobalne::Databanka()) {
        if (const tDrevina *d = DrevinyGlobalne::Databanka()->RStrom_P(aCisloRostliny)) {
            fKopie = *d;
            fDrevinap = &fKopie;
        }
    }
}

// The pointer leads into Nahledy and is valid until PripravNahledy rebuilds the list.
const TNoveKresbyVyberForm::tNahled *TNoveKresbyVyberForm::NahledBunky(int sloupec, int radek) const {
    const int i = radek * kSloupcu + sloupec;
    return sloupec >= 0 && radek >= 0 && i < int(Nahledy.size()) ? &Nahledy[size_t(i)] : nullptr;
}

void TNoveKresbyVyberForm::showEvent(QShowEvent *e) {
    QDialog::showEvent(e);
    // The previews are made for the screen's density: a new density makes them anew.
    if (!fSledujeDpi) {
        fSledujeDpi = true;
        SledujDpi(this, [this](double, double) {
            // A hidden dialog needs no work here, since the next showEvent renders the previews
            // anyway.
            if (isVisible()) PripravNahledy();
        });
    }
    PripravNahledy();
}

void TNoveKresbyVyberForm::PripravNahledy() {
    tPresypaciHodiny hodiny;
    Nahledy.clear();
    const TColor pozadi = Barva::BgraNaColor(Pozadi->GetBarvaBgra());
    if (fDrevinap && fDrevinap->TypPolozky < 10) {
        tNoveKresbyCache &c = NoveKresbyCache();
        // In the screen's own pixels, so that a dense screen shows them sharp.
        const double dpr = std::max(1.0, devicePixelRatioF());
        // The side of the square drawing in device pixels. For a cell of 200 and a ratio of 1.5 it
        // is (200 - 8 - 2) * 1.5 = 285, while the image below is 192 * 1.5 = 288 wide, so the
        // drawing is placed 1 pixel from its edge. The lower bound of 2 keeps the size positive
        // for tiny cells.
        const int n = std::max(2, int(std::lround((std::min(Mrizka->DefaultColWidth(), Mrizka->DefaultRowHeight()) - 8 - 2) * dpr)));
        for (int i = 0; i < c.Count(); ++i) {
            tNovaKresbaCache *k = c.Polozka(i);
            k->NactiKresbu();
            // A drawing that did not load is skipped, so positions in Nahledy and in the cache can
            // differ; each preview therefore carries its own id.
            if (!k->Ok()) continue;
            tNovaKresbaPovoleneSlozky povolene;
            tNovaKresbaBarvySlozek barvy;
            NoveKresbyUtil::SlozkyNahledu(*fDrevinap, true, true, true, true, false, povolene, barvy);
            // One drawing that fails is left out and the loop goes on with the next.
            try {
                QImage bmp(int(std::lround((Mrizka->DefaultColWidth() - 8) * dpr)),
                           int(std::lround((Mrizka->DefaultRowHeight() - 8) * dpr)), QImage::Format_RGB32);
                bmp.fill(Q(pozadi));
                const QImage nahled = NoveKresbyUtil::NahledNaPozadi(*k->Kresba(), *k->KresbaParametry(), *fDrevinap,
                                                                     povolene, barvy, n, pozadi);
                QPainter p(&bmp);
                p.drawImage((bmp.width() - n) / 2, (bmp.height() - n) / 2, nahled);
                p.end();
                // Set after painting has ended: until then the painter counts in raw pixels, as
                // the centring above does. With the ratio set, the image takes 192 logical pixels
                // in the cell again.
                bmp.setDevicePixelRatio(dpr);
                Nahledy.push_back({k->IdKresby(), bmp});
            } catch (const ExHortana &) {
            }
        }
    }
    QPalette pal = Mrizka->palette();
    // The base colour covers the part of the grid beyond its cells, so it matches the previews.
    pal.setColor(QPalette::Base, Q(pozadi));
    Mrizka->setPalette(pal);
    Mrizka->NastavRozmer(kSloupcu, std::max(1, (int(Nahledy.size()) - 1) / kSloupcu + 1));
    // Marking follows NastavRozmer, because the target row has to exist first.
    for (size_t i = 0; i < Nahledy.size(); ++i)
        if (Nahledy[i].IdKresby == fIdKresby) Mrizka->Vyber(int(i) % kSloupcu, int(i) / kSloupcu);
    Mrizka->viewport()->update();
    Stav();
}

void TNoveKresbyVyberForm::Stav() { Pouzij->setEnabled(NahledBunky(Mrizka->Col(), Mrizka->Row()) != nullptr); }

void TNoveKresbyVyberForm::Pouzit() {
    const tNahled *n = NahledBunky(Mrizka->Col(), Mrizka->Row());
    if (!n) return;
    vyb_id = n->IdKresby;
    accept();
}

// ---- perennial drawings ------------------------------------------------------------------

TVzhledKvetinyForm::TVzhledKvetinyForm(QWidget *owner) : QDialog(owner) {
    setWindowTitle(QStringLiteral("Vzhled květiny"));
    auto *v = new QVBoxLayout(this);
    Mrizka = new tDrawGrid(this);
    Mrizka->setObjectName(QStringLiteral("Mrizka"));
    Mrizka->NastavVelikostBunky(100, 100);
    v->addWidget(Mrizka, 1);
    auto *dole = new QHBoxLayout;
    dole->addWidget(new QLabel(QStringLiteral("Náhledy:"), this));
    Velikost = new QSlider(Qt::Horizontal, this);
    Velikost->setRange(50, 200);
    Velikost->setSingleStep(10);
    Velikost->setPageStep(50);
    Velikost->setValue(100);
    dole->addWidget(Velikost);
    Pozadi = new tBarva(this, QStringLiteral("Pozadí"));
    Pozadi->SetBarva(194);
    dole->addWidget(Pozadi);
    dole->addStretch(1);
    OK = new QPushButton(QStringLiteral("&OK"), this);
    Storno = new QPushButton(QStringLiteral("Storno"), this);
    dole->addWidget(OK);
    dole->addWidget(Storno);
    v->addLayout(dole);
    connect(OK, &QPushButton::clicked, this, &TVzhledKvetinyForm::Ok);
    connect(Storno, &QPushButton::clicked, this, &QDialog::reject);
    connect(Mrizka, &tDrawGrid::BunkaPoklepana, this, [this](int, int) { Ok(); });
    connect(Velikost, &QSlider::valueChanged, this, [this](int) {
        // The cells change size: the surface is made anew for them.
        GlPlatno.reset();
        Rozvrhni();
    });
    connect(Pozadi, &tBarva::OnChange, this, [this](tBarva *) { Mrizka->viewport()->update(); });
    // Cells past the last drawing cannot be selected, so the OK button needs no enabling and
    // disabling of its own.
    Mrizka->setMuzeVybrat([this](int s, int r) { return IndexBunky(s, r) >= 0; });
    Mrizka->KresliBunku = [this](QPainter *p, const QRect &r, int s, int rr, bool vybrana, bool) {
        KresliBunku(p, r, s, rr, vybrana);
    };
    const int sb = Mrizka->verticalScrollBar()->sizeHint().width();
    resize(6 * 100 + sb + 4 + 2 * v->contentsMargins().left(), 451);
}

TVzhledKvetinyForm::~TVzhledKvetinyForm() = default;

void TVzhledKvetinyForm::closeEvent(QCloseEvent *e) {
    GlPlatno.reset();
    QDialog::closeEvent(e);
}

// Only stores the values; the files are read at the first show. The initial drawing must therefore
// be set before that, and 0 means none.
void TVzhledKvetinyForm::Nastav(uint8_t aBarvaListu, uint8_t aBarvaKvetu, uint32_t aVychoziKresba) {
    BarvaListu = aBarvaListu;
    BarvaKvetu = aBarvaKvetu;
    VychoziKresba = aVychoziKresba;
}

void TVzhledKvetinyForm::showEvent(QShowEvent *e) {
    QDialog::showEvent(e);
    // The cells keep their size on the screen when its density changes.
    if (!fSledujeDpi) {
        fSledujeDpi = true;
        SledujDpi(this, [this](double stare, double nove) {
            // The slider's value stays and the coefficient carries the density: going from 96 to
            // 144 turns a coefficient of 1 into 1.5, so a slider at 100 gives cells of 150.
            KoeficientZvetseni = KoeficientZvetseni * nove / stare;
            GlPlatno.reset();
            if (fNacteno) Rozvrhni();
        });
    }
    if (!fNacteno) NactiKresby();
}

void TVzhledKvetinyForm::NactiKresby() {
    tPresypaciHodiny hodiny;
    // Set before the work, so that the folder is read once per dialog even if it holds no
    // drawings, and later shows keep the list.
    fNacteno = true;
    KresbyKDispozici.clear();
    KresbyId.clear();
    const QString slozka = Vdf2Cache().Slozka();
    if (!slozka.isEmpty()) {
        const QFileInfoList soubory = QDir(slozka).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
        for (const QFileInfo &f : soubory) {
            const QString jmeno = f.fileName();
            // Only the drawings named by their id: 8 hexadecimal digits and ".vd2"; aliases
            // ("$") and names of plants are left out.
            if (jmeno.size() != 12 || !jmeno.endsWith(QStringLiteral(".vd2"), Qt::CaseInsensitive)) continue;
            bool ok = false;
            const uint32_t id = jmeno.left(8).toUInt(&ok, 16);
            if (!ok) continue;
            QByteArray obsah;
            if (!KresbySoubory::NactiCely(f.absoluteFilePath(), obsah, int64_t(64) << 20)) continue;
            auto k = std::make_unique<tVdf2Kresba>();
            try {
                k->LoadFromBytes(obsah);
            } catch (const ExHortana &) {
                continue;
            }
            // Both lists grow together and only after the file has been parsed, so that an index
            // found in one is valid in the other. Ok relies on this to turn a cell into an id.
            KresbyKDispozici.push_back(std::move(k));
            KresbyId.push_back(id);
        }
    }
    // The layout comes first because the column count it sets decides which cell belongs to the
    // initial drawing.
    Rozvrhni();
    if (VychoziKresba != 0) {
        const auto it = std::find(KresbyId.begin(), KresbyId.end(), VychoziKresba);
        if (it != KresbyId.end()) {
            const int i = int(it - KresbyId.begin());
            Mrizka->Vyber(i % Mrizka->ColCount(), i / Mrizka->ColCount());
        }
        VychoziKresba = 0;
    }
}

// Unlike the other grids, this one has a changing number of columns, so the index is computed from
// the current count. The result is -1 for a blank cell or no cell.
int TVzhledKvetinyForm::IndexBunky(int sloupec, int radek) const {
    const int i = radek * std::max(1, Mrizka->ColCount()) + sloupec;
    return sloupec >= 0 && radek >= 0 && i < int(KresbyKDispozici.size()) ? i : -1;
}

void TVzhledKvetinyForm::Rozvrhni() {
    // The selected drawing is remembered as an index before the columns change. Column 1, row 2 of
    // 6 columns is drawing 13, and with 4 columns it moves to column 1, row 3.
    const int predchozi = IndexBunky(Mrizka->Col(), Mrizka->Row());
    const int strana = int(std::lround(Velikost->value() * KoeficientZvetseni));
    const int cara = Mrizka->GridLineWidth();
    const int sb = Mrizka->verticalScrollBar()->sizeHint().width();
    // One grid line is added because n cells have n - 1 lines between them. With a line of 1, a
    // scroll bar of 16 and cells of 100, a width of 625 gives 606 / 101 = 6 columns and 624 gives
    // 5.
    const int sloupcu = std::max(1, (Mrizka->width() + cara - sb - 4) / (cara + strana));
    const int pocet = int(KresbyKDispozici.size());
    Mrizka->NastavVelikostBunky(strana, strana);
    Mrizka->NastavRozmer(sloupcu, std::max(1, (pocet - 1) / sloupcu + 1));
    Mrizka->scrollToTop();
    if (predchozi >= 0 && predchozi < pocet) Mrizka->Vyber(predchozi % sloupcu, predchozi / sloupcu);
    Mrizka->viewport()->update();
}

void TVzhledKvetinyForm::resizeEvent(QResizeEvent *e) {
    QDialog::resizeEvent(e);
    // Resizes that come before loading are skipped, as NactiKresby lays the grid out itself.
    if (fNacteno) Rozvrhni();
}

void TVzhledKvetinyForm::KresliBunku(QPainter *p, const QRect &r, int sloupec, int radek, bool vybrana) {
    const int i = IndexBunky(sloupec, radek);
    if (i < 0) {
        p->fillRect(r, Mrizka->palette().color(QPalette::Base));
        return;
    }
    const QRect obdelnik(0, 0, r.width(), r.height());
    // One surface serves all cells of the same size and is made again when the size differs. If
    // that fails, GlPlatno stays empty, the cell is left undrawn and the next paint tries again.
    if (!GlPlatno || GlRect.size() != obdelnik.size()) {
        GlPlatno.reset();
        try {
            GlPlatno = std::make_unique<tGlCanvas>(obdelnik, 0);
        } catch (const ExHortana &) {
            return;
        }
        GlRect = obdelnik;
    }
    const TColor pozadi = Barva::Paleta[vybrana ? 120 : Pozadi->GetBarva()];
    const tVdf2Kresba *k = KresbyKDispozici[size_t(i)].get();
    const int w = r.width(), h = r.height();
    // The callback captures locals by reference, so it is valid just for the Vykresli call below.
    // It sets the whole state it depends on, since the surface is shared and an earlier drawing
    // may have left other settings.
    auto kresli = [&](void *) {
        glViewport(0, 0, w, h);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // Both axes span 2 units, so a square cell keeps the drawing's proportions. Height 0 lies
        // a quarter of the way up, at 25 pixels in a cell of 100.
        glOrtho(-1, 1, -0.5, 1.5, -5, 5);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glDisable(GL_STENCIL_TEST);
        // glClear obeys the colour mask, the depth mask and the scissor test, so these are reset
        // before it; otherwise parts of the previous cell could remain.
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glDepthMask(GL_TRUE);
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_DEPTH_TEST);
        glClearColor(Barva::Cervena(pozadi) / 255.0f, Barva::Zelena(pozadi) / 255.0f, Barva::Modra(pozadi) / 255.0f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        k->GlVykresli(SvgSlozeneOlisteniLodyhaKvet, BarvaListu, BarvaKvetu, true);
    };
    QImage bmp(r.size(), QImage::Format_RGB32);
    bmp.fill(Q(pozadi));
    {
        // The inner block ends this painter before bmp is drawn into the cell, so the image is
        // complete by then.
        QPainter pb(&bmp);
        GlPlatno->Vykresli(&pb, 0, 0, 1.0, obdelnik, {}, kresli, nullptr);
    }
    p->drawImage(r.topLeft(), bmp);
    if (vybrana) {
        p->setPen(QPen(Qt::black, 1, Qt::DotLine));
        // Four nested outlines make a thick dotted frame. A one pixel pen paints a rectangle one
        // pixel wider than its size, hence the extra -1: in a cell of 100 the outlines run from
        // pixels 0 to 99 down to 3 to 96 and stay inside it.
        for (int k2 = 0; k2 < 4; ++k2) p->drawRect(r.adjusted(k2, k2, -k2 - 1, -k2 - 1));
    }
}

void TVzhledKvetinyForm::Ok() {
    const int i = IndexBunky(Mrizka->Col(), Mrizka->Row());
    // With no drawing selected the dialog stays open and VybralKresbu keeps its value.
    if (i < 0) return;
    VybralKresbu = KresbyId[size_t(i)];
    accept();
}
