/*
 * Manages a set of plant symbols: a grid window adds, copies, edits, describes, deletes and picks
 * them, and passes the editing to one of three editors chosen by the symbol's type. An editor
 * loads working data from the symbol in Nastav, draws its preview from that data and writes it
 * back in Potvrd; reject asks first if Zmeneno finds a difference. Accepted changes are flagged in
 * the window, whose done() then calls the PoZmene callback and saves the user's set. The window
 * and the editors open their dialogs through SpustDialog, whose runner can be exchanged. Symbols
 * with random features are drawn from a given generator state, and the program's own state is put
 * back afterwards.
 */
#include "dialogs/features/ui/ZnackyForm.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QHeaderView>
#include <QTreeWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <cmath>

#include "canvas/Grafika.h"
#include "core/ui/UNIOvladani.h"
#include "canvas/PlatnoDat.h"
#include "core/Chyby.h"
#include "core/Stream.h"
#include "core/UNIZpravy.h"
#include "core/ui/Barva.h"
#include "core/ui/Kurzory.h"
#include "core/ui/SouboroveDialogy.h"
#include "project/CaraBgra.h"
#include "project/SrafovaniVPudorysu.h"

namespace {

// Side of a square grid cell in pixels. Layout, painting, hit testing and paging all divide or
// multiply by it, so it must stay one shared value.
constexpr int kSirkaBunky = 100;
// The program's pointers: moving the point being dragged, and the hand over an element.
constexpr int kKurzorPresun = 4, kKurzorRuka = 6;
const QString kOpravduStornovat = QStringLiteral("Značka byla změněna, opravdu chcete změny stornovat?");

// Holds the replaceable dialog runner. While the function is empty, SpustDialog falls back to
// exec().
tSpustDialog &SpousteniDialogu() {
    static tSpustDialog s;
    return s;
}

// Puts the program's generator back after a preview drew from it.
struct tUlozenaNahoda {
    // The state is read when the object is created, so it has to be declared before the generator
    // is set to anything else; the destructor then restores it on every way out of the block.
    uint32_t stav = Grafika::DejStavNahody();
    ~tUlozenaNahoda() { Grafika::NastavStavNahody(stav); }
};

// The stored form of a symbol serves as its value for comparison: two symbols count as equal when
// Put writes the same bytes. A property that Put leaves out would therefore not be noticed as a
// change.
QByteArray BajtyZnacky(const tZnacka &z) {
    TMemoryStream m;
    z.Put(m);
    return m.Data();
}

// The same comparison by stored bytes for the element list of a drawn symbol; the vector editor
// takes these bytes at loading and again when it is asked about changes.
QByteArray BajtyElementu(const tElementy &e) {
    TMemoryStream m;
    e.Put(m);
    return m.Data();
}

QSlider *Posuvnik(QWidget *rodic, int od, int po) {
    auto *s = new QSlider(Qt::Horizontal, rodic);
    s->setRange(od, po);
    return s;
}

// A drawing context on a painter for a widget rectangle, with k device pixels per unit and
// the origin at the rectangle's centre shifted by (posunX, posunY) pixels.
void PripravPlatno(tPlatno &kde, QPainter &p, const QRect &r, double k, double posunX = 0, double posunY = 0) {
    // The vertical scale is negative because widget rows count downwards while y in a symbol grows
    // upwards.
    kde.fKX = k;
    kde.fKY = -k;
    kde.PlusX = int(std::lround(r.center().x() + posunX));
    kde.PlusY = int(std::lround(r.center().y() + posunY));
    kde.PripravProPainter_RenderTarget(&p, r, true);
    // The visible limits come from the rectangle's corners converted to drawing units. With y
    // turned over, the bottom left corner gives the lower limits and the top right one the upper.
    // Scale and origin must be set by now, as the conversion uses them.
    double x1, y1, x2, y2;
    kde.TransPrjXyDouble(r.left(), r.bottom(), x1, y1);
    kde.TransPrjXyDouble(r.right(), r.top(), x2, y2);
    kde.LimX1 = x1;
    kde.LimY1 = y1;
    kde.LimX2 = x2;
    kde.LimY2 = y2;
    kde.ZakladniVelikostSymbolu = kde.TransPrjDouble(4);
}

// A colour of the symbol as an editor's preview draws it on the chosen background: one equal to
// the background is exchanged as the plan exchanges its lines, and white on white, which that
// exchange leaves as it is, takes the contrasting colour, so that the symbol never vanishes.
TColor BarvaNaPozadiNahledu(TColor barva, TColor pozadi) {
    const TColor b = Prom::ZamenBarvuSPozadim(barva, pozadi);
    return b == pozadi ? Barva::KontrastniBarva(pozadi) : b;
}

// Takes red from bits 16 to 23, green from 8 to 15 and blue from the lowest eight, and drops the
// alpha: 0xFF3366CC becomes (51, 102, 204).
QColor BarvaZBgraZnacky(TAlphaColor c) { return QColor(int((c >> 16) & 0xFF), int((c >> 8) & 0xFF), int(c & 0xFF)); }

// The small pictures of the element list: an open or closed outline, a line stroke, the
// hatching mark with its colour, or the red cross-out of hatching an open element cannot have.
QIcon IkonaObrysuZnacky(bool uzavreny) {
    QPixmap px(16, 16);
    px.fill(Qt::transparent);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::darkGreen, 1.5));
    if (uzavreny)
        p.drawEllipse(QRectF(2, 2, 12, 12));
    else
        p.drawPolyline(QPolygonF({QPointF(2, 13), QPointF(6, 4), QPointF(10, 12), QPointF(14, 3)}));
    return QIcon(px);
}

// The 40 by 16 picture matches the icon size set for the element list, so the stroke is shown
// unscaled.
QIcon IkonaCaryZnacky(TAlphaColor barva) {
    QPixmap px(40, 16);
    px.fill(Qt::transparent);
    QPainter p(&px);
    p.setPen(QPen(BarvaZBgraZnacky(barva), 5, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(2, 8, 38, 8);
    return QIcon(px);
}

// Combines up to three marks in one picture: the hatched square when hatching is on, a swatch when
// it has a colour of its own, and the red stroke for an open element. The stroke is drawn last and
// so lies over a hatching mark that is set as well.
QIcon IkonaSrafyZnacky(const tElementObecny &e) {
    QPixmap px(40, 16);
    px.fill(Qt::transparent);
    QPainter p(&px);
    if (e.Srafovat) {
        p.setPen(QPen(Qt::black, 1));
        p.drawRect(1, 2, 12, 12);
        // Three parallel diagonals, for k = 0, 4 and 8; k = 4 runs from (5, 14) to (13, 6), inside
        // the square drawn above.
        for (int k = 0; k < 12; k += 4) p.drawLine(1 + k, 14, 13, 2 + k);
        // Colour 0 stands for "no colour of its own", so no swatch is drawn for it.
        if (e.SrafovaniBarva != 0) p.fillRect(18, 3, 11, 11, BarvaZBgraZnacky(e.SrafovaniBarva));
    }
    if (!e.JeUzavreny()) {
        p.setPen(QPen(Qt::red, 3));
        p.drawLine(1, 14, 39, 2);
    }
    return QIcon(px);
}

// The element list of the vector editor: rows are dragged among themselves; the editor
// decides where the element goes.
class tSeznamElementuZnacky : public QTreeWidget {
public:
    using QTreeWidget::QTreeWidget;
    // Receives the index of the dragged row and the drop point in the list's viewport.
    std::function<void(int, const QPoint &)> Upustit;

protected:
    // Replaces the view's own handling of a drop, which would move the row item itself. The order
    // belongs to the editor's element list, and the rows are just its picture.
    void dropEvent(QDropEvent *e) override {
        // The editor moves the element and rebuilds the rows; the view moves nothing itself.
        e->setDropAction(Qt::IgnoreAction);
        e->accept();
        // The row being dragged is the current one. The callback may rebuild the list and delete
        // its items, so nothing here touches an item afterwards.
        if (Upustit) Upustit(indexOfTopLevelItem(currentItem()), e->position().toPoint());
    }
};

// The arrows move the editor's view, but a control that the user steers with the arrows
// itself (the scale slider, a list, a box of numbers or text) keeps them while it has the
// focus: the key goes on to it.
bool SipkaPatriOvladaci(Qt::Key klavesa) {
    // Returns true when the focused control took the arrow, which tells the caller to leave the
    // view alone. Without a focused widget, or with one of another kind, it returns false and the
    // view scrolls.
    QWidget *f = QApplication::focusWidget();
    if (!f || !(qobject_cast<QAbstractSlider *>(f) || qobject_cast<QAbstractSpinBox *>(f) || qobject_cast<QLineEdit *>(f) ||
                qobject_cast<QComboBox *>(f) || qobject_cast<QAbstractItemView *>(f)))
        return false;
    // Straight to the control: through the application the key would come back to this
    // shortcut.
    QKeyEvent stisk(QEvent::KeyPress, klavesa, Qt::NoModifier);
    static_cast<QObject *>(f)->event(&stisk);
    // A release follows the press, so the control sees a complete key stroke and is not left with
    // a key that seems held down.
    QKeyEvent uvolneni(QEvent::KeyRelease, klavesa, Qt::NoModifier);
    static_cast<QObject *>(f)->event(&uvolneni);
    return true;
}

} // namespace

// Returns the runner used so far, so that a caller can install its own for a while and then put
// the old one back.
tSpustDialog NastavSpousteniDialogu(tSpustDialog spust) {
    tSpustDialog stary = std::move(SpousteniDialogu());
    SpousteniDialogu() = std::move(spust);
    return stary;
}

int SpustDialog(QDialog &d) { return SpousteniDialogu() ? SpousteniDialogu()(d) : d.exec(); }

// Draws one symbol around the centre of r, with koef as its size in pixels. The same semeno gives
// the same random shape, so repainting does not make a symbol jump from one form to another.
void NakresliZnackuDoObdelniku(QPainter &p, const QRect &r, tZnacka &z, double koef, TColor barva,
                               const tSrafovaniVPudoryseObj *srafovani, uint32_t semeno) {
    // A symbol leaves its own pen and brush on the painter: the caller's drawing after it (the
    // next cell's frame, a highlight) must find the painter as it was.
    p.save();
    {
        // Saved first and set second; the other way round the destructor would restore semeno. The
        // inner block also ends the life of the canvas before the painter is restored.
        tUlozenaNahoda nahoda;
        Grafika::NastavStavNahody(semeno);
        tPlatno kde;
        // A scale of 1 makes one drawing unit one pixel here, which is why koef can be given in
        // pixels.
        PripravPlatno(kde, p, r, 1);
        kde.UniCanvas->XXPen.SetColor(barva);
        kde.UniCanvas->Brush.SetColor(barva);
        z.Zobraz(&kde, 0, 0, koef, true, true, srafovani, true, 0);
    }
    p.restore();
}

// ---- kind and description ----

TZnackaVyberTypuForm::TZnackaVyberTypuForm(QWidget *parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Výběr typu značky"));
    auto *l = new QVBoxLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Vyberte, jakou značku chcete vytvořit:"), this));
    auto pridej = [&](const QString &text, const QString &vysvetleni) {
        auto *rb = new QRadioButton(text, this);
        l->addWidget(rb);
        auto *v = new QLabel(vysvetleni, this);
        v->setWordWrap(true);
        v->setIndent(20);
        l->addWidget(v);
        return rb;
    };
    rbNormalni = pridej(QStringLiteral("&Kreslená značka"),
                        QStringLiteral("Značka se kreslí v jednoduchém editoru, skládá se z čar, křivek a kružnic."));
    rbFraktalni = pridej(QStringLiteral("&Fraktální značka"),
                         QStringLiteral("Pro vytvoření značky je třeba pouze nastavit několik parametrů, které popisují "
                                        "vzhled značky."));
    rbObrazkova = pridej(QStringLiteral("Obrázek (např. na&skenovaná značka)"),
                         QStringLiteral("Formát PNG s průhledností. Na papíře nakreslenou značku je třeba naskenovat a "
                                        "v grafickém editoru odstranit podklad (papír), nebo ji vytvořit v grafickém "
                                        "editoru."));
    rbNormalni->setChecked(true);
    // The dialog watches the radio buttons itself in order to catch a double click on one of them;
    // see eventFilter.
    for (QRadioButton *rb : {rbNormalni, rbFraktalni, rbObrazkova}) rb->installEventFilter(this);
    auto *t = new QHBoxLayout;
    auto *ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setDefault(true);
    auto *storno = new QPushButton(QStringLiteral("Storno"), this);
    t->addStretch(1);
    t->addWidget(ok);
    t->addWidget(storno);
    l->addLayout(t);
    connect(ok, &QPushButton::clicked, this, &TZnackaVyberTypuForm::Potvrd);
    connect(storno, &QPushButton::clicked, this, &QDialog::reject);
}

void TZnackaVyberTypuForm::Potvrd() {
    // Set before accept(), because the caller reads vyb_typ once the dialog has returned. The
    // drawn symbol is the fallback when neither of the other two is checked.
    vyb_typ = rbFraktalni->isChecked() ? zn_Fraktalni : rbObrazkova->isChecked() ? zn_Obrazkova : zn_Normalni;
    accept();
}

// A double click on a kind selects it and confirms at once. Returning true ends the event here, so
// the button does not process it after the dialog was accepted.
bool TZnackaVyberTypuForm::eventFilter(QObject *o, QEvent *e) {
    if (e->type() == QEvent::MouseButtonDblClick)
        if (auto *rb = qobject_cast<QRadioButton *>(o)) {
            rb->setChecked(true);
            Potvrd();
            return true;
        }
    return QDialog::eventFilter(o, e);
}

// Edits the name of a symbol, the plants it is offered for and two drawing switches. The controls
// are filled by NASTAV.
TZnackaPopisForm::TZnackaPopisForm(QWidget *parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Popis uživatelské značky"));
    UNI::SirkaDleTitulku(this);
    auto *l = new QVBoxLayout(this);
    auto *n = new QLabel(QStringLiteral("&Název značky:"), this);
    eNazev = new QLineEdit(this);
    n->setBuddy(eNazev);
    l->addWidget(n);
    l->addWidget(eNazev);
    auto *g = new QGroupBox(QStringLiteral("Nabízet tuto značku pro:"), this);
    auto *gl = new QVBoxLayout(g);
    eJehlicnany = new QCheckBox(QStringLiteral("&jehličnany"), g);
    eListnace = new QCheckBox(QStringLiteral("&listnáče"), g);
    eStromy = new QCheckBox(QStringLiteral("&stromy"), g);
    eKere = new QCheckBox(QStringLiteral("&keře"), g);
    ePopinavky = new QCheckBox(QStringLiteral("popínavé &dřeviny"), g);
    for (QCheckBox *c : {eJehlicnany, eListnace, eStromy, eKere, ePopinavky}) gl->addWidget(c);
    l->addWidget(g);
    eKotovatDovnitr = new QCheckBox(QStringLiteral("&Psát číslo rostliny i dovnitř značky"), this);
    eZobrazovatStred = new QCheckBox(QStringLiteral("&Zobrazovat střed značky (kmen)"), this);
    l->addWidget(eKotovatDovnitr);
    l->addWidget(eZobrazovatStred);
    auto *t = new QHBoxLayout;
    auto *ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setDefault(true);
    auto *storno = new QPushButton(QStringLiteral("Storno"), this);
    t->addStretch(1);
    t->addWidget(ok);
    t->addWidget(storno);
    l->addLayout(t);
    connect(ok, &QPushButton::clicked, this, &TZnackaPopisForm::Potvrd);
    connect(storno, &QPushButton::clicked, this, &QDialog::reject);
}

// Keeps the pointer and writes through it in Potvrd, so the symbol has to live until the dialog is
// closed. A null symbol leaves the controls as they are, and Potvrd then just accepts.
void TZnackaPopisForm::NASTAV(tZnacka *zn) {
    fZn = zn;
    if (!zn) return;
    eNazev->setText(zn->Popis);
    // The position in this array is the bit number in VhodnaPro: conifers 1, broadleaves 2, trees
    // 4, shrubs 8, climbers 16. Potvrd repeats the same order, and the two must change together.
    QCheckBox *boxy[] = {eJehlicnany, eListnace, eStromy, eKere, ePopinavky};
    for (int i = 0; i < 5; ++i) boxy[i]->setChecked(zn->VhodnaPro & (1u << i));
    eKotovatDovnitr->setChecked(zn->KotovatDovnitr_);
    eZobrazovatStred->setChecked(zn->ZobrazitStred);
}

void TZnackaPopisForm::Potvrd() {
    if (fZn) {
        fZn->Popis = eNazev->text();
        // Built up from zero, so the five boxes alone decide the result: conifers and trees
        // checked give 1 | 4 = 5.
        uint16_t v = 0;
        const QCheckBox *boxy[] = {eJehlicnany, eListnace, eStromy, eKere, ePopinavky};
        for (int i = 0; i < 5; ++i)
            if (boxy[i]->isChecked()) v |= uint16_t(1u << i);
        fZn->VhodnaPro = v;
        fZn->KotovatDovnitr_ = eKotovatDovnitr->isChecked();
        fZn->ZobrazitStred = eZobrazovatStred->isChecked();
    }
    accept();
}

// ---- editors ----

void TZnackaEditor::reject() {
    // Storno, Esc and closing the window all arrive here. The question is asked just for
    // unconfirmed changes, and any answer other than 1 (yes) keeps the editor open. SmiZavrit is
    // tested first, so after Potvrd the comparison and the question are both skipped.
    if (!SmiZavrit && Zmeneno() && UNI::DotazAnoNeStorno(kOpravduStornovat) != 1) return;
    QDialog::reject();
}

// Push buttons in a dialog are auto-default, so whichever gets the focus would take Enter over
// from OK. findChildren sees only the buttons that exist already, hence the call at the end of an
// editor's constructor.
void TZnackaEditor::NastavVychoziTlacitko(QPushButton *ok) {
    for (QPushButton *b : findChildren<QPushButton *>()) b->setAutoDefault(false);
    ok->setDefault(true);
}

void TZnackaEditor::keyPressEvent(QKeyEvent *e) {
    // Enter on a button the user has moved to presses that button (Storno cancels), as on any
    // button of a dialog; elsewhere Enter goes to OK, the default button.
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    // Enter on the numeric keypad carries the keypad modifier, so that one is masked out; with
    // Ctrl, Shift or Alt the key goes on to the dialog.
    if (enter && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier)
        if (auto *b = qobject_cast<QPushButton *>(focusWidget()); b && !b->isDefault() && b->isEnabled()) {
            b->click();
            return;
        }
    QDialog::keyPressEvent(e);
}

// The preview widget has no behaviour of its own: its events go to functions that the editor sets,
// and an event whose function is empty is dropped.
void tNahledEditoru::paintEvent(QPaintEvent *) {
    QPainter p(this);
    if (Kresli) Kresli(p);
}
void tNahledEditoru::mousePressEvent(QMouseEvent *e) {
    if (Stisk) Stisk(e);
}
void tNahledEditoru::mouseMoveEvent(QMouseEvent *e) {
    if (Pohyb) Pohyb(e);
}
void tNahledEditoru::mouseReleaseEvent(QMouseEvent *e) {
    if (Uvolneni) Uvolneni(e);
}
// The event is left accepted, so a turn of the wheel over the preview does not travel on to the
// editor, where it could zoom a second time.
void tNahledEditoru::wheelEvent(QWheelEvent *e) {
    if (Kolecko) Kolecko(e);
}

// Builds the editor of the fractal symbol: nine sliders and a switch describe the tree, and the
// preview shows ZnackaPracovni with the shape given by AktRand.
TZnackaFraktForm::TZnackaFraktForm(QWidget *parent) : TZnackaEditor(parent) {
    setWindowTitle(QStringLiteral("Úprava fraktální značky pro dřeviny"));
    auto *l = new QHBoxLayout(this);
    auto *levy = new QVBoxLayout;
    auto *g = new QGroupBox(QStringLiteral("Nastavení značky:"), this);
    auto *gl = new QGridLayout(g);
    // A row points to the member that will hold the slider, so the loop below can create the
    // slider and store it in one step.
    struct tRadek {
        QSlider **s;
        const char *text;
        int od, po;
    };
    const tRadek radky[] = {{&ePlochost, "&Plochost", 0, 150},      {&eZtenceni, "Z&tenčení větví", 0, 110},
                            {&eTloustka, "Tloušťka &kmene", 0, 200}, {&eVetve, "Poč&et větví", 1, 10},
                            {&eUrovne, "Počet ú&rovní", 1, 12},      {&eVidlice, "První &větvení", 0, 100},
                            {&eVidlice2, "&Další větvení", 0, 150},  {&eRozvetveni, "Rozvětvit", 0, 100},
                            {&eNahoda, "Prvek &náhody", 0, 100}};
    int r = 0;
    for (const tRadek &d : radky) {
        auto *lab = new QLabel(QString::fromUtf8(d.text), g);
        *d.s = Posuvnik(g, d.od, d.po);
        lab->setBuddy(*d.s);
        gl->addWidget(lab, r, 0);
        gl->addWidget(*d.s, r, 1);
        // The connection needs the slider's own pointer by value: d refers to an array that is
        // gone when the constructor returns.
        QSlider *s = *d.s;
        connect(s, &QSlider::valueChanged, this, [this, s](int v) {
            s->setToolTip(QString::number(v));
            // The tooltip above follows each change, but while the program itself moves the
            // sliders, the working symbol must not be read from a half-set group.
            if (Programove) return;
            PrevezmiOvladace();
            Nahled->update();
        });
        ++r;
    }
    eOtaceni = new QCheckBox(QStringLiteral("Povol&it otáčení značky"), g);
    gl->addWidget(eOtaceni, r, 0, 1, 2);
    connect(eOtaceni, &QCheckBox::toggled, this, [this] {
        if (Programove) return;
        PrevezmiOvladace();
        // A turned tree draws one more random number: the preview changes with it.
        Nahled->update();
    });
    levy->addWidget(g);
    auto *a = new QGroupBox(QStringLiteral("Aktuální zobrazení:"), this);
    auto *al = new QHBoxLayout(a);
    eBarvaZnacky = new tBarva(a, QStringLiteral("&Značka"));
    eBarvaZnacky->setToolTip(QStringLiteral("Barva značky v náhledu"));
    eBarvaZnacky->SetBarva(2);
    eBarvaPozadi = new tBarva(a, QStringLiteral("Poz&adí"));
    eBarvaPozadi->setToolTip(QStringLiteral("Barva pozadí v náhledu"));
    eBarvaPozadi->SetBarva(15);
    bJinaVarianta = new QPushButton(QStringLiteral("&Jiná varianta"), a);
    bJinaVarianta->setToolTip(QStringLiteral("Vytvoří jinou značku se stejnými parametry"));
    // The list type is spelled out because the colour controls and the button have different
    // pointer types, from which none could be deduced.
    for (QWidget *w : std::initializer_list<QWidget *>{eBarvaZnacky, eBarvaPozadi, bJinaVarianta}) al->addWidget(w);
    levy->addWidget(a);
    bNavrhnout = new QPushButton(QStringLiteral("Navr&hnout"), this);
    bNavrhnout->setToolTip(QStringLiteral("Navrhnout náhodnou značku (všechny parametry budou nastaveny nahodile)"));
    levy->addWidget(bNavrhnout);
    auto *t = new QHBoxLayout;
    auto *ok = new QPushButton(QStringLiteral("&OK"), this);
    auto *storno = new QPushButton(QStringLiteral("Storno"), this);
    t->addWidget(ok);
    t->addWidget(storno);
    levy->addLayout(t);
    l->addLayout(levy);
    Nahled = new tNahledEditoru(this);
    Nahled->setMinimumSize(300, 300);
    l->addWidget(Nahled, 1);
    Nahled->Kresli = [this](QPainter &p) {
        const QRect rr = Nahled->rect();
        const TColor pozadi = Barva::Paleta[eBarvaPozadi->GetBarva()];
        p.fillRect(rr, QColor::fromRgb(Barva::BgraZRgb(pozadi)));
        // The radius is half the shorter side less a margin of 5 pixels: a 300 by 300 preview
        // gives (300 - 10) / 2 = 145. The gray circle and the symbol use the same value, so the
        // circle shows the symbol's nominal size.
        const double koef = (std::min(rr.width(), rr.height()) - 10) / 2.0;
        p.setPen(QColor(192, 192, 192));
        p.drawEllipse(QPointF(rr.center()), koef, koef);
        NakresliZnackuDoObdelniku(p, rr, ZnackaPracovni, koef,
                                  BarvaNaPozadiNahledu(Barva::Paleta[eBarvaZnacky->GetBarva()], pozadi), nullptr,
                                  AktRand);
    };
    connect(eBarvaZnacky, &tBarva::OnChange, Nahled, qOverload<>(&QWidget::update));
    connect(eBarvaPozadi, &tBarva::OnChange, Nahled, qOverload<>(&QWidget::update));
    connect(bJinaVarianta, &QPushButton::clicked, this, &TZnackaFraktForm::JinaVarianta);
    connect(bNavrhnout, &QPushButton::clicked, this, &TZnackaFraktForm::Navrhnout);
    connect(ok, &QPushButton::clicked, this, &TZnackaFraktForm::Potvrd);
    connect(storno, &QPushButton::clicked, this, &QDialog::reject);
    NastavVychoziTlacitko(ok);
}

// Copies the working symbol into the controls. Programove holds back their change handlers;
// without it the first setValue would call PrevezmiOvladace and overwrite the remaining parameters
// with the sliders' old positions.
void TZnackaFraktForm::NastavOvladace() {
    Programove = true;
    ePlochost->setValue(ZnackaPracovni.Plochost);
    eZtenceni->setValue(ZnackaPracovni.Ztenceni);
    eTloustka->setValue(ZnackaPracovni.Tloustka);
    eVetve->setValue(ZnackaPracovni.Vetve);
    eUrovne->setValue(ZnackaPracovni.Urovne);
    eVidlice->setValue(ZnackaPracovni.Vidlice);
    eVidlice2->setValue(ZnackaPracovni.Vidlice2);
    eRozvetveni->setValue(ZnackaPracovni.Rozvetveni);
    eNahoda->setValue(ZnackaPracovni.Nahoda);
    eOtaceni->setChecked(ZnackaPracovni.Otaceni);
    // Every slider's hint names its position, also one that the symbol left where it was.
    for (QSlider *s : {ePlochost, eZtenceni, eTloustka, eVetve, eUrovne, eVidlice, eVidlice2, eRozvetveni, eNahoda})
        s->setToolTip(QString::number(s->value()));
    Programove = false;
}

// Loads a symbol for editing. The cast gives null for a symbol of another type, and then Potvrd
// has nothing to write to. AktRand takes the generator's present state without advancing it, and
// the preview is drawn from that state until another variant is asked for.
void TZnackaFraktForm::Nastav(tZnacka *z) {
    ZnackaVysledek = dynamic_cast<tFraktalniZnacka *>(z);
    if (ZnackaVysledek) ZnackaPracovni.CopyFrom(*ZnackaVysledek);
    AktRand = Grafika::DejStavNahody();
    SmiZavrit = false;
    NastavOvladace();
    Nahled->update();
}

void TZnackaFraktForm::PrevezmiOvladace() {
    ZnackaPracovni.Plochost = int16_t(ePlochost->value());
    ZnackaPracovni.Ztenceni = int16_t(eZtenceni->value());
    ZnackaPracovni.Tloustka = int16_t(eTloustka->value());
    ZnackaPracovni.Vetve = int16_t(eVetve->value());
    ZnackaPracovni.Urovne = int16_t(eUrovne->value());
    ZnackaPracovni.Vidlice = int16_t(eVidlice->value());
    ZnackaPracovni.Vidlice2 = int16_t(eVidlice2->value());
    ZnackaPracovni.Rozvetveni = int16_t(eRozvetveni->value());
    ZnackaPracovni.Nahoda = int16_t(eNahoda->value());
    ZnackaPracovni.Otaceni = eOtaceni->isChecked();
    // Comes last, because the symbol's own scale is worked out from the parameters set above.
    ZnackaPracovni.UpravKoef();
}

// Keeps the parameters and changes just the start of the random sequence. The generator is set to
// AktRand, one number is drawn, and the state reached becomes the new AktRand, so repeated clicks
// walk through different trees while the program's sequence is left as it was.
void TZnackaFraktForm::JinaVarianta() {
    tUlozenaNahoda nahoda;
    Grafika::NastavStavNahody(AktRand);
    Grafika::Nahodne();
    AktRand = Grafika::DejStavNahody();
    Nahled->update();
}

void TZnackaFraktForm::Navrhnout() {
    tUlozenaNahoda nahoda;
    // The sliders are set one after another; their handlers stay quiet until all of them are in
    // place, and the symbol is then taken over once at the end.
    Programove = true;
    Grafika::NastavStavNahody(AktRand);
    Grafika::Nahodne();
    // A random value counted from od upwards with a spread of po - od. The bounds used below are
    // much narrower than the sliders' ranges, for instance 70 to 90 for a slider of 0 to 150.
    auto mezi = [](int od, int po) { return od + Grafika::Nahodne(po - od); };
    ePlochost->setValue(mezi(70, 90));
    eZtenceni->setValue(mezi(50, 70));
    eTloustka->setValue(mezi(25, 35));
    eVetve->setValue(mezi(3, 5));
    eUrovne->setValue(mezi(6, 10));
    eVidlice->setValue(mezi(30, 55));
    eVidlice2->setValue(mezi(70, 100));
    eRozvetveni->setValue(mezi(80, 100));
    eNahoda->setValue(mezi(20, 50));
    eOtaceni->setChecked(true);
    // Read after the last draw, so the preview gets a fresh shape and the next proposal continues
    // from here instead of repeating this one.
    AktRand = Grafika::DejStavNahody();
    Programove = false;
    // Programove has to be off again by now, so that the user's next move of a slider is taken
    // over as usual.
    PrevezmiOvladace();
    Nahled->update();
}

// Takes the controls over once more and copies the working symbol into the edited one. Up to this
// point the edited symbol has not been touched.
void TZnackaFraktForm::Potvrd() {
    PrevezmiOvladace();
    if (ZnackaVysledek) ZnackaVysledek->CopyFrom(ZnackaPracovni);
    SmiZavrit = true;
    accept();
}

// Refreshes the working symbol from the controls and compares it in its stored form with the
// edited one. Without an edited symbol there is nothing that could be lost, so the answer is no.
bool TZnackaFraktForm::Zmeneno() {
    PrevezmiOvladace();
    if (!ZnackaVysledek) return false;
    // The own scale is measured again from the same parameters: it is no change by itself.
    tFraktalniZnacka a;
    a.CopyFrom(ZnackaPracovni);
    a.VlastniKoef = ZnackaVysledek->VlastniKoef;
    return BajtyZnacky(a) != BajtyZnacky(*ZnackaVysledek);
}

// ---- picture editor ----

int LimitTazeniPx(const QWidget *nahled) {
    const int dpi = nahled ? nahled->logicalDpiX() : 96;
    // Ten pixels at 96 dpi, scaled with the screen: 144 dpi gives 144 / 96 * 10 = 15. Without a
    // widget 96 dpi is assumed, and the result does not fall below 1.
    return std::max(1, int(std::lround(dpi / 96.0 * 10)));
}

// The replaceable way of asking for a picture file. An empty string means that nothing was chosen,
// and the caller then leaves the symbol as it is.
std::function<QString(QWidget *)> &TZnackaObrazkovaForm::VyberSouboru() {
    static std::function<QString(QWidget *)> f = [](QWidget *rodic) {
        // One filter whose text already names its mask: repeating the mask showed it twice.
        tSouborovyDialog d(rodic, QStringLiteral("Otevřít obrázek"));
        d.setFileMode(QFileDialog::ExistingFile);
        d.setAcceptMode(QFileDialog::AcceptOpen);
        d.setNameFilter(QStringLiteral("Obrázky formátu PNG (*.png)"));
        if (d.exec() != QDialog::Accepted || d.Soubor().isEmpty()) return QString();
        return d.Soubor();
    };
    return f;
}

// Builds the editor of the picture symbol: the file, the rotation switch and the view controls on
// the left, the preview with its scroll bars on the right. The preview's behaviour is given by the
// functions assigned below.
TZnackaObrazkovaForm::TZnackaObrazkovaForm(QWidget *parent) : TZnackaEditor(parent) {
    setWindowTitle(QStringLiteral("Obrázková značka"));
    // The working symbol stays unturned whatever the user chooses, because the handles for centre
    // and radius are placed on the upright picture. The choice itself lives in the check box until
    // Potvrd.
    ZnackaPracovni.PovolitOtaceni = false;
    auto *l = new QHBoxLayout(this);
    auto *levy = new QVBoxLayout;
    levy->addWidget(new QLabel(QStringLiteral("Soubor s obrázkem:"), this));
    eSouborSObrazkem = new QLineEdit(this);
    eSouborSObrazkem->setReadOnly(true);
    {
        // The picture's name in its folder is 40 hexadecimal digits in four groups and ".png":
        // the field is as wide as the widest such name, so that the name always shows whole.
        const QFontMetrics fm(eSouborSObrazkem->font());
        int cislice = 0;
        for (const QChar ch : QStringLiteral("0123456789ABCDEF")) cislice = std::max(cislice, fm.horizontalAdvance(ch));
        // The line edit keeps two pixels free on either side of its text.
        const int text = 40 * cislice + fm.horizontalAdvance(QStringLiteral("---.png")) + 2 * 2 + 2;
        QStyleOptionFrame o;
        o.initFrom(eSouborSObrazkem);
        o.lineWidth = eSouborSObrazkem->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, eSouborSObrazkem);
        const QMargins m = eSouborSObrazkem->textMargins();
        // The style adds its own frame and padding to the text size, so the width fits whatever
        // style the application runs with.
        eSouborSObrazkem->setMinimumWidth(eSouborSObrazkem->style()
                                              ->sizeFromContents(QStyle::CT_LineEdit, &o,
                                                                 QSize(text + m.left() + m.right(), fm.height()),
                                                                 eSouborSObrazkem)
                                              .width());
    }
    levy->addWidget(eSouborSObrazkem);
    btnOtevritObrazek = new QPushButton(QStringLiteral("Otevřít o&brázek..."), this);
    btnOtevritObrazek->setToolTip(QStringLiteral("Otevřít obrázek, který bude tvořit značku."));
    levy->addWidget(btnOtevritObrazek);
    auto *pozn = new QLabel(QStringLiteral("Obrázek musí být ve formátu PNG. Kresba nesmí obsahovat pozadí (např. bílý "
                                           "papír), tj. pozadí musí být průhledné."),
                            this);
    pozn->setWordWrap(true);
    levy->addWidget(pozn);
    ePovolitOtaceni = new QCheckBox(QStringLiteral("&Povolit náhodné otáčení značky"), this);
    levy->addWidget(ePovolitOtaceni);
    auto *pozn2 = new QLabel(QStringLiteral("Pokud otáčení značky povolíte, budou jednotlivé značky v půdorysu "
                                            "náhodně pootočené."),
                             this);
    pozn2->setWordWrap(true);
    levy->addWidget(pozn2);
    eBarvaPozadi = new tBarva(this, QStringLiteral("Barva poza&dí"));
    eBarvaPozadi->SetBarva(15);
    levy->addWidget(eBarvaPozadi);
    levy->addStretch(1);
    auto *t = new QHBoxLayout;
    bOk = new QPushButton(QStringLiteral("&OK"), this);
    auto *storno = new QPushButton(QStringLiteral("Storno"), this);
    t->addWidget(bOk);
    t->addWidget(storno);
    levy->addLayout(t);
    auto *zl = new QLabel(QStringLiteral("&Měřítko:"), this);
    // The slider counts in thousandths of the size that fits the preview: 800 is 0.8 of it, and
    // the range runs from 0.1 to 10.
    Zoom = Posuvnik(this, 100, 10000);
    Zoom->setToolTip(QStringLiteral("Měřítko pro zobrazení značky"));
    Zoom->setValue(800);
    Zoom->setSingleStep(100);
    Zoom->setPageStep(250);
    zl->setBuddy(Zoom);
    // The layout ends with the stretch and the button row, so count() - 2 is the place just before
    // the stretch. It is computed anew for each insertion, which puts the label, the slider and
    // the zoom buttons there one after another.
    levy->insertWidget(levy->count() - 2, zl);
    levy->insertWidget(levy->count() - 2, Zoom);
    auto *zoomy = new QHBoxLayout;
    const struct {
        const char *text, *tip;
        Qt::Key klavesa;
        bool vetsi;
    } zmeny[] = {{"Zm&enšit", "Zmenšit zobrazení", Qt::Key_End, false}, {"Zvě&tšit", "Zvětšit zobrazení", Qt::Key_Home, true}};
    for (const auto &z : zmeny) {
        auto *a = new QAction(QString::fromUtf8(z.text), this);
        a->setToolTip(QString::fromUtf8(z.tip));
        a->setShortcut(QKeySequence(z.klavesa));
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(a);
        const bool vetsi = z.vetsi;
        connect(a, &QAction::triggered, this, [this, vetsi] { ZmenZoom(vetsi); });
        auto *b = new QPushButton(a->text(), this);
        b->setToolTip(a->toolTip());
        b->setAutoDefault(false);
        // The button triggers the action, so a click and the shortcut take the same path.
        connect(b, &QPushButton::clicked, a, &QAction::trigger);
        zoomy->addWidget(b);
    }
    levy->insertLayout(levy->count() - 2, zoomy);
    connect(Zoom, &QSlider::valueChanged, this, [this] { Nahled->update(); });
    // The view keys of the vector editor: the arrows shift the view, Ctrl+Home centres it, F6
    // draws it again.
    const auto klavesa = [this](const QString &napoveda, const QKeySequence &k) {
        auto *a = new QAction(napoveda, this);
        a->setToolTip(napoveda);
        a->setShortcut(k);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(a);
        return a;
    };
    connect(klavesa(QStringLiteral("Zobrazit střed"), QKeySequence(Qt::CTRL | Qt::Key_Home)), &QAction::triggered, this,
            [this] {
                eScrHor->setValue(0);
                eScrVer->setValue(0);
            });
    const struct {
        Qt::Key klavesa;
        bool vodorovne;
        int smer;
    } sipky[] = {{Qt::Key_Left, true, -1}, {Qt::Key_Right, true, 1}, {Qt::Key_Up, false, -1}, {Qt::Key_Down, false, 1}};
    for (const auto &k : sipky) {
        const bool vodorovne = k.vodorovne;
        const int smer = k.smer;
        const Qt::Key sipka = k.klavesa;
        connect(klavesa(QString(), QKeySequence(k.klavesa)), &QAction::triggered, this, [this, vodorovne, smer, sipka] {
            // A slider or a text field with the focus gets the arrow instead; otherwise the zoom
            // could not be set from the keyboard.
            if (SipkaPatriOvladaci(sipka)) return;
            QScrollBar *s = vodorovne ? eScrHor : eScrVer;
            s->setValue(s->value() + smer * s->singleStep());
        });
    }
    connect(klavesa(QString(), QKeySequence(Qt::Key_F6)), &QAction::triggered, this, [this] { Nahled->update(); });
    l->addLayout(levy);
    auto *stred = new QGridLayout;
    Nahled = new tNahledEditoru(this);
    Nahled->setMinimumSize(300, 300);
    // Move events are needed without a pressed button too: the pointer turns into a hand over a
    // handle.
    Nahled->setMouseTracking(true);
    Nahled->setFocusPolicy(Qt::ClickFocus);
    eScrHor = new QScrollBar(Qt::Horizontal, this);
    eScrVer = new QScrollBar(Qt::Vertical, this);
    for (QScrollBar *s : {eScrHor, eScrVer}) {
        // A thousand steps shift the view by one symbol radius, so the range covers ten radii
        // either way and an arrow key moves by 0.04 of a radius.
        s->setRange(-10000, 10000);
        s->setSingleStep(40);
        s->setPageStep(250);
        connect(s, &QScrollBar::valueChanged, this, [this] { Nahled->update(); });
    }
    stred->addWidget(Nahled, 0, 0);
    stred->addWidget(eScrVer, 0, 1);
    stred->addWidget(eScrHor, 1, 0);
    auto *napoveda = new QLabel(
        QStringLiteral("Otáčením kolečka na myši změníte měřítko, táhnutím prostředním tlačítkem posunete zobrazení."),
        this);
    napoveda->setWordWrap(true);
    stred->addWidget(napoveda, 2, 0, 1, 2);
    l->addLayout(stred, 1);
    Nahled->Kolecko = [this](QWheelEvent *e) { ZmenZoom(e->angleDelta().y() > 0); };
    connect(eBarvaPozadi, &tBarva::OnChange, Nahled, qOverload<>(&QWidget::update));
    Nahled->Kresli = [this](QPainter &p) {
        const QRect r = Nahled->rect();
        p.fillRect(r, QColor::fromRgb(Barva::BgraZRgb(Barva::Paleta[eBarvaPozadi->GetBarva()])));
        // Pixels per symbol radius: a 300 by 300 preview at zoom 800 gives 145 * 0.8 = 116. It is
        // stored here at each paint, and Stred, Jednotky and Uchop work with the value of the last
        // paint, so the mouse is read at the scale the user sees.
        AktKoef = (std::min(r.width(), r.height()) - 10) / 2.0 * Zoom->value() / 1000.0;
        // Asked for after AktKoef was set, since the scrolled centre depends on it.
        const QPointF c = Stred();
        NakresliZnackuDoObdelniku(p, r.translated((c - QRectF(r).center()).toPoint()), ZnackaPracovni, AktKoef, 0,
                                  nullptr, 0);
        p.setPen(QColor(192, 192, 192));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(c.x() - AktKoef, c.y() - AktKoef, 2 * AktKoef, 2 * AktKoef));
        p.setPen(Qt::red);
        // The centre is kept as a fraction of the picture, with 0.5 in the middle, and y is turned
        // over for the screen. At 116 pixels per radius a StredX of 0.75 lies 0.25 * 2 * 116 = 58
        // pixels right of the middle.
        const QPointF s(c.x() + (PracovniStredX - 0.5) * 2 * AktKoef, c.y() - (PracovniStredY - 0.5) * 2 * AktKoef);
        p.drawEllipse(s, PracovniPolomer * 2 * AktKoef, PracovniPolomer * 2 * AktKoef);
        // The small circle shows how near to the centre a press must come to grab it; it has the
        // same limit in pixels that Uchop uses.
        const double uchop = LimitTazeniPx(Nahled);
        p.drawEllipse(s, uchop, uchop);
    };
    Nahled->Stisk = [this](QMouseEvent *e) {
        // The middle button starts a pan: the point under the mouse and both scroll positions are
        // remembered, and Pohyb derives the new positions from them.
        if (e->button() == Qt::MiddleButton) {
            fInit = e->position().toPoint();
            fChytil = Jednotky(e->position());
            fPuvodniH = eScrHor->value();
            fPuvodniV = eScrVer->value();
            fPohnul = false;
            return;
        }
        if (e->button() != Qt::LeftButton) return;
        const tBod b = Jednotky(e->position());
        // A handle may still be chosen from a click that was not followed by a drag; see Uvolneni.
        // It is then kept, and this press moves it even from a place away from it.
        if (fVybranyBod < 0) fVybranyBod = Uchop(b.xx, b.yy);
        fInit = e->position().toPoint();
        fPohnul = false;
        if (fVybranyBod >= 0) Nahled->setCursor(Kurzory::Dej(kKurzorPresun));
    };
    Nahled->Pohyb = [this](QMouseEvent *e) {
        if (e->buttons() & Qt::MiddleButton) {
            const QPoint d = e->position().toPoint() - fInit;
            // The first four pixels are ignored, so that pressing the wheel button does not shift
            // the view by an unsteady hand. Once the pan has begun, fPohnul lets smaller moves
            // through.
            if (!fPohnul && std::abs(d.x()) <= 4 && std::abs(d.y()) <= 4) return;
            fPohnul = true;
            // The grabbed point stays under the mouse, read in the view as the pan found it.
            const QPointF c = QRectF(Nahled->rect()).center();
            const double x = (e->position().x() - c.x()) / AktKoef + fPuvodniH / 1000.0;
            const double y = -(e->position().y() - c.y()) / AktKoef - fPuvodniV / 1000.0;
            // The scroll value is taken from the start of the pan and not from the last event, so
            // rounding does not add up. At 116 pixels per radius, 58 pixels to the right make x
            // larger by 0.5, and the bar goes to fPuvodniH - 500.
            eScrHor->setValue(fPuvodniH + int(std::lround((fChytil.xx - x) * 1000)));
            eScrVer->setValue(fPuvodniV - int(std::lround((fChytil.yy - y) * 1000)));
            return;
        }
        // Without the left button, or without a chosen handle, a move just sets the pointer: a
        // hand where a press would grab something.
        if (!(e->buttons() & Qt::LeftButton) || fVybranyBod < 0) {
            const tBod b = Jednotky(e->position());
            if (Uchop(b.xx, b.yy) >= 0)
                Nahled->setCursor(Kurzory::Dej(kKurzorRuka));
            else
                Nahled->unsetCursor();
            return;
        }
        const tBod b = Jednotky(e->position());
        PosunUchop(fVybranyBod, b.xx, b.yy);
        fPohnul = true;
        Nahled->update();
    };
    Nahled->Uvolneni = [this](QMouseEvent *e) {
        if (e->button() == Qt::MiddleButton) fPohnul = false;
        if (e->button() != Qt::LeftButton || fVybranyBod < 0) return;
        const QPoint d = e->position().toPoint() - fInit;
        // A click without movement leaves the handle chosen, so the user can click it first and
        // drag it with the next press.
        if (!fPohnul && std::abs(d.x()) <= 4 && std::abs(d.y()) <= 4) return;
        const tBod b = Jednotky(e->position());
        // The release position is applied once more, as the last move event may have come from a
        // slightly different place. Then the handle is let go.
        PosunUchop(fVybranyBod, b.xx, b.yy);
        fVybranyBod = -1;
        if (Uchop(b.xx, b.yy) >= 0) Nahled->setCursor(Kurzory::Dej(kKurzorRuka));
        else Nahled->unsetCursor();
        Nahled->update();
    };
    connect(btnOtevritObrazek, &QPushButton::clicked, this, [this] {
        const QString s = VyberSouboru()(this);
        if (!s.isEmpty()) OtevritObrazek(s);
    });
    connect(bOk, &QPushButton::clicked, this, &TZnackaObrazkovaForm::Potvrd);
    connect(storno, &QPushButton::clicked, this, &QDialog::reject);
    NastavVychoziTlacitko(bOk);
    AktualizujOk();
}

// The pixel where the symbol's centre appears. Raising a scroll value moves the window over the
// symbol, so the symbol itself goes left or up.
QPointF TZnackaObrazkovaForm::Stred() const {
    // A scroll bar at its end moves the view by ten symbol radii.
    return QRectF(Nahled->rect()).center() -
           QPointF(AktKoef * eScrHor->value() / 1000.0, AktKoef * eScrVer->value() / 1000.0);
}

// Converts a widget position to symbol units, with the centre at (0, 0), the radius 1 and y
// upwards. At AktKoef 116 a point 58 pixels right of the centre gives x = 0.5. It divides by
// AktKoef, which Kresli sets.
tBod TZnackaObrazkovaForm::Jednotky(const QPointF &p) const {
    const QPointF c = Stred();
    return {(p.x() - c.x()) / AktKoef, -(p.y() - c.y()) / AktKoef};
}

// One step is ten percent: 800 becomes 880 and back again. The slider itself holds the value
// within its range.
void TZnackaObrazkovaForm::ZmenZoom(bool vetsi) {
    const int v = Zoom->value();
    Zoom->setValue(int(std::lround(vetsi ? v * 1.1 : v / 1.1)));
}

// Handles the wheel outside the preview, so zooming works over the whole editor; accepting the
// event keeps it from going on to a parent.
void TZnackaObrazkovaForm::wheelEvent(QWheelEvent *e) {
    ZmenZoom(e->angleDelta().y() > 0);
    e->accept();
}

// The editor object is reused for several symbols, so each showing starts from the same view, with
// no handle chosen and with confirmation required again.
void TZnackaObrazkovaForm::showEvent(QShowEvent *e) {
    TZnackaEditor::showEvent(e);
    SmiZavrit = false;
    fVybranyBod = -1;
    fPohnul = false;
    Zoom->setValue(800);
    eScrHor->setValue(0);
    eScrVer->setValue(0);
    AktualizujOk();
    // Without a picture there is nothing to confirm yet: the first step is to open one.
    if (bOk->isEnabled())
        bOk->setFocus();
    else
        btnOtevritObrazek->setFocus();
    Nahled->update();
}

// OK needs a picture. This must be called after each change of the working symbol's file.
void TZnackaObrazkovaForm::AktualizujOk() { bOk->setEnabled(!ZnackaPracovni.SouborSObrazkem().isEmpty()); }

// Splits the symbol in two: ZnackaPracovni holds the picture, and PracovniStredX, PracovniStredY
// and PracovniPolomer hold the values that the handles change.
void TZnackaObrazkovaForm::Nastav(tZnacka *z) {
    ZnackaCil = dynamic_cast<tObrazkovaZnacka *>(z);
    ZnackaPracovni.Assign(ZnackaCil);
    if (!ZnackaCil) ZnackaPracovni.NastavSouborSObrazkem(QString());
    // With the centre in the middle and a radius of half the side, the working symbol shows the
    // whole picture in the preview's square. The handles move over it, and the picture does not
    // shift or resize while they are dragged.
    ZnackaPracovni.StredX = ZnackaPracovni.StredY = ZnackaPracovni.Polomer = 0.5;
    ZnackaPracovni.PovolitOtaceni = false;
    if (ZnackaCil) {
        eSouborSObrazkem->setText(ZnackaCil->SouborSObrazkem());
        ePovolitOtaceni->setChecked(ZnackaCil->PovolitOtaceni);
        PracovniStredX = ZnackaCil->StredX;
        PracovniStredY = ZnackaCil->StredY;
        PracovniPolomer = ZnackaCil->Polomer;
    }
    SmiZavrit = false;
    fVybranyBod = -1;
    fPohnul = false;
    Zoom->setValue(800);
    eScrHor->setValue(0);
    eScrVer->setValue(0);
    AktualizujOk();
    Nahled->update();
}

// Checks the file, copies it to the symbols' folder and takes the copy's name over. A failed load,
// a refused warning or a failed copy returns false and leaves the picture chosen before.
bool TZnackaObrazkovaForm::OtevritObrazek(const QString &soubor) {
    // A large picture takes a while to read and to copy.
    UNI::tPracujiciKurzor hodiny;
    QImage obr;
    const bool nacten = obr.load(soubor, "PNG");
    // The normal pointer comes back before a message or question can appear; a second waiting
    // pointer covers the copying below.
    hodiny.Obnov();
    if (!nacten) {
        UNI::ZobrazUpozorneni(QStringLiteral("Vložení souboru %1 se nezdařilo.").arg(soubor));
        return false;
    }
    if (!obr.hasAlphaChannel() &&
        UNI::DotazAnoNeStorno(QStringLiteral("Vybraný obrázek není průhledný, tzn. bude se vždy zobrazovat jako "
                                             "obdélník, nebudou skrz něj vidět ostatní prvky. Chcete jej i přesto "
                                             "použít?")) != 1)
        return false;
    UNI::tPracujiciKurzor kopirovani;
    // The symbol refers to the copy in the folder and not to the user's file, so the original can
    // be moved or deleted later. An empty name reports that the copying failed.
    const QString nazev = tZnacky::PrevezmiObrazekDoSlozky(soubor);
    kopirovani.Obnov();
    if (nazev.isEmpty()) {
        UNI::ZobrazUpozorneni(QStringLiteral("Vložení souboru %1 se nezdařilo.").arg(soubor));
        AktualizujOk();
        return false;
    }
    eSouborSObrazkem->setText(nazev);
    ZnackaPracovni.NastavSouborSObrazkem(nazev);
    AktualizujOk();
    Nahled->update();
    return true;
}

// Finds the handle under a point in symbol units: 0 the centre, 1 the circle, -1 neither. The
// nearer of the two is considered, and on a tie the centre.
int TZnackaObrazkovaForm::Uchop(double x, double y) const {
    const double cx = (PracovniStredX - 0.5) * 2, cy = (PracovniStredY - 0.5) * 2;
    const double d = std::hypot(x - cx, y - cy);
    const double m = std::abs(d - 2 * PracovniPolomer);
    // The limit is fixed in pixels, so a handle is equally easy to grab at every zoom: 10 pixels
    // at AktKoef 116 are about 0.086 units. With a centred circle of radius 0.5, drawn at distance
    // 1, a point at 0.95 is 0.05 away and grabs the circle.
    const double limit = LimitTazeniPx(Nahled) / AktKoef;
    if (d > m) return m <= limit ? 1 : -1;
    return d <= limit ? 0 : -1;
}

// Turns units from -1 to 1 back into fractions of the picture: x = 0.5 gives a centre at 0.75. The
// radius is half the distance from the current centre, because the picture's side is two units
// long.
void TZnackaObrazkovaForm::PosunUchop(int uchop, double x, double y) {
    if (uchop == 0) {
        PracovniStredX = x / 2 + 0.5;
        PracovniStredY = y / 2 + 0.5;
    } else if (uchop == 1) {
        PracovniPolomer = std::hypot(x - (PracovniStredX - 0.5) * 2, y - (PracovniStredY - 0.5) * 2) / 2;
    }
}

// Writes the picture, the handles' values and the rotation choice into the edited symbol. Without
// a picture it does nothing and the editor stays open, even if it is called while OK is disabled.
void TZnackaObrazkovaForm::Potvrd() {
    if (ZnackaPracovni.SouborSObrazkem().isEmpty()) return;
    if (ZnackaCil) {
        ZnackaCil->NastavSouborSObrazkem(ZnackaPracovni.SouborSObrazkem());
        ZnackaCil->StredX = PracovniStredX;
        ZnackaCil->StredY = PracovniStredY;
        ZnackaCil->Polomer = PracovniPolomer;
        ZnackaCil->PovolitOtaceni = ePovolitOtaceni->isChecked();
    }
    SmiZavrit = true;
    accept();
}

bool TZnackaObrazkovaForm::Zmeneno() {
    if (!ZnackaCil) return !ZnackaPracovni.SouborSObrazkem().isEmpty();
    // Converting a handle to units and back can alter the last digits. Differences within a
    // relative 1e-12, or an absolute one for values below 1, are therefore not reported as a
    // change.
    auto ruzne = [](double a, double b) { return std::abs(a - b) > 1e-12 * std::max(1.0, std::abs(a)); };
    return ZnackaPracovni.SouborSObrazkem() != ZnackaCil->SouborSObrazkem() || ruzne(PracovniStredX, ZnackaCil->StredX) ||
           ruzne(PracovniStredY, ZnackaCil->StredY) || ruzne(PracovniPolomer, ZnackaCil->Polomer) ||
           ePovolitOtaceni->isChecked() != ZnackaCil->PovolitOtaceni;
}

// ---- an element's line and hatching ----

TZnackaNormPrvekForm::TZnackaNormPrvekForm(QWidget *parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Součást ručně kreslené značky"));
    auto *l = new QVBoxLayout(this);
    auto *h = new QHBoxLayout;
    h->addWidget(new QLabel(QStringLiteral("Součást značky:"), this));
    eElement = new QLabel(this);
    eElement->setWordWrap(true);
    h->addWidget(eElement, 1);
    l->addLayout(h);
    // A group of two choices, the second with a colour swatch that may hold no colour.
    auto skupina = [&](const QString &titulek, const QString &prvni, const QString &druha, QRadioButton *&rb0,
                       QRadioButton *&rb1, tBarva **barva, const QString &popisek) {
        auto *g = new QGroupBox(titulek, this);
        auto *gl = new QGridLayout(g);
        rb0 = new QRadioButton(prvni, g);
        rb1 = new QRadioButton(druha, g);
        gl->addWidget(rb0, 0, 0, 1, 2);
        gl->addWidget(rb1, 1, 0);
        // The hatching group passes null here: it is a plain yes or no and needs no swatch.
        if (barva) {
            *barva = new tBarva(g, popisek);
            (*barva)->PrepniDoBgra();
            (*barva)->SetSmiBezBarvy(true);
            gl->addWidget(*barva, 1, 1);
            // Choosing a colour checks the second option, and removing the colour checks the
            // first, so swatch and choice agree. The button pointers are captured by value because
            // the reference parameters end with this call.
            connect(*barva, &tBarva::OnChange, this, [this, rb0, rb1](tBarva *b) {
                if (fProgramove) return;
                (b->BezBarvy() ? rb0 : rb1)->setChecked(true);
            });
        }
        l->addWidget(g);
    };
    skupina(QStringLiteral("Barva čáry:"), QStringLiteral("&podle prvku půdorysu"),
            QStringLiteral("&vždy použít vybranou barvu:"), eCaraBarva0, eCaraBarva1, &eCaraBarva,
            QStringLiteral("Barva čáry"));
    skupina(QStringLiteral("Šrafování:"), QStringLiteral("&bez šrafování"),
            QStringLiteral("&se šrafováním (podle prvku půdorysu)"), eSrafovat0, eSrafovat1, nullptr, QString());
    skupina(QStringLiteral("Barva šrafování:"), QStringLiteral("po&dle prvku půdorysu"),
            QStringLiteral("vžd&y použít vybranou barvu:"), eSrafovaniBarva0, eSrafovaniBarva1, &eSrafovaniBarva,
            QStringLiteral("Barva šrafování"));
    auto *t = new QHBoxLayout;
    auto *ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setDefault(true);
    auto *storno = new QPushButton(QStringLiteral("Storno"), this);
    t->addStretch(1);
    t->addWidget(ok);
    t->addWidget(storno);
    l->addLayout(t);
    connect(ok, &QPushButton::clicked, this, &TZnackaNormPrvekForm::Potvrd);
    connect(storno, &QPushButton::clicked, this, &QDialog::reject);
}

// Keeps the pointer for Potvrd, so the element must stay in place while the dialog is open. Colour
// 0 means "as the element on the plan" and selects the first option.
void TZnackaNormPrvekForm::Nastav(tElementObecny *cil) {
    fCil = cil;
    if (!cil) return;
    // Setting the swatches can fire OnChange, which would move the radio buttons; the flag leaves
    // the choice to the lines below.
    fProgramove = true;
    eElement->setText(cil->DejNazevElementu());
    eCaraBarva->SetBarvaBgra(cil->CaraBarva);
    (cil->CaraBarva == 0 ? eCaraBarva0 : eCaraBarva1)->setChecked(true);
    (cil->Srafovat ? eSrafovat1 : eSrafovat0)->setChecked(true);
    eSrafovaniBarva->SetBarvaBgra(cil->SrafovaniBarva);
    (cil->SrafovaniBarva == 0 ? eSrafovaniBarva0 : eSrafovaniBarva1)->setChecked(true);
    fProgramove = false;
}

void TZnackaNormPrvekForm::Potvrd() {
    if (fCil) {
        // The chosen option decides: with "as the plan element" a 0 is stored even if the swatch
        // still holds a colour.
        fCil->CaraBarva = eCaraBarva0->isChecked() ? 0 : eCaraBarva->GetBarvaBgra();
        fCil->Srafovat = eSrafovat1->isChecked() ? 1 : 0;
        fCil->SrafovaniBarva = eSrafovaniBarva0->isChecked() ? 0 : eSrafovaniBarva->GetBarvaBgra();
    }
    accept();
}

// ---- the vector editor ----

TZnackaNormForm::TZnackaNormForm(QWidget *parent) : TZnackaEditor(parent) {
    setWindowTitle(QStringLiteral("Ručně kreslená značka"));
    auto *l = new QHBoxLayout(this);
    auto *levy = new QVBoxLayout;
    auto *g = new QGroupBox(QStringLiteral("&Co chcete kreslit:"), this);
    auto *gl = new QVBoxLayout(g);
    eNovyElement = new QButtonGroup(this);
    const char *druhy[] = {"k&ružnice", "&čára", "kř&ivka"};
    for (int i = 0; i < 3; ++i) {
        auto *rb = new QRadioButton(QString::fromUtf8(druhy[i]), g);
        // The button ids 1 to 3 go to VytvorElement as the kind of element, so the order of the
        // names above is tied to the element constants such as ElemCara.
        eNovyElement->addButton(rb, i + 1);
        gl->addWidget(rb);
    }
    eNovyElement->button(ElemCara)->setChecked(true);
    levy->addWidget(g);
    eRastr = new QCheckBox(QStringLiteral("Zobrazovat r&astr"), this);
    eRastr->setChecked(true);
    eKeStredu = new QCheckBox(QStringLiteral("Zobrazovat čáru ke &středu"), this);
    ePrichytavatKPrvkum = new QCheckBox(QStringLiteral("Přichytávat &k čarám a kružnicím"), this);
    ePrichytavatKPrvkum->setChecked(true);
    ePrichytavatKeStredu = new QCheckBox(QStringLiteral("Přichytávat ke střed&u"), this);
    ePrichytavatKeStredu->setChecked(true);
    for (QCheckBox *c : {eRastr, eKeStredu, ePrichytavatKPrvkum, ePrichytavatKeStredu}) {
        levy->addWidget(c);
        // A repaint is all a switch needs: drawing and snapping read the boxes at the moment they
        // are used.
        connect(c, &QCheckBox::toggled, this, [this] { Nahled->update(); });
    }
    auto *zl = new QLabel(QStringLiteral("&Měřítko:"), this);
    Zoom = Posuvnik(this, 100, 10000);
    Zoom->setToolTip(QStringLiteral("Měřítko pro zobrazení značky"));
    Zoom->setValue(800);
    Zoom->setSingleStep(100);
    Zoom->setPageStep(250);
    zl->setBuddy(Zoom);
    levy->addWidget(zl);
    levy->addWidget(Zoom);
    connect(Zoom, &QSlider::valueChanged, this, [this] { Nahled->update(); });
    eBarvaZnacky = new tBarva(this, QStringLiteral("Barva &značky"));
    eBarvaZnacky->SetBarva(2);
    eBarvaPozadi = new tBarva(this, QStringLiteral("Barva poza&dí"));
    eBarvaPozadi->SetBarva(15);
    levy->addWidget(eBarvaZnacky);
    levy->addWidget(eBarvaPozadi);
    auto *neviditelne = new QPushButton(QStringLiteral("Odstranit &neviditelné prvky"), this);
    neviditelne->setToolTip(
        QStringLiteral("Odstranit neviditelné prvky - např. kružnice s poloměrem 0, čáry s délkou 0 apod."));
    levy->addWidget(neviditelne);
    // The editor's actions with their keys; the buttons trigger the same actions.
    auto akce = [this](const QString &text, const QString &tip, const QList<QKeySequence> &klavesy) {
        auto *a = new QAction(text, this);
        if (!tip.isEmpty()) a->setToolTip(tip);
        a->setShortcuts(klavesy);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        // A shortcut works only for an action that belongs to a widget, so the action is added to
        // the editor even if no button shows it.
        addAction(a);
        return a;
    };
    auto tlacitko = [&](QAction *a) {
        auto *b = new QPushButton(a->text(), this);
        b->setToolTip(a->toolTip());
        b->setAutoDefault(false);
        b->setEnabled(a->isEnabled());
        connect(b, &QPushButton::clicked, a, &QAction::trigger);
        // Keeps the button as enabled as its action; AktualizujAkce can then deal with the actions
        // alone.
        connect(a, &QAction::changed, b, [a, b] { b->setEnabled(a->isEnabled()); });
        levy->addWidget(b);
    };
    aVymazat = akce(QStringLiteral("&Vymazat"), QStringLiteral("Vymazat označený prvek"), {QKeySequence(Qt::Key_Delete)});
    // Enter belongs to this action just while an element is active. AktualizujAkce disables the
    // action otherwise, and the key is then free for the default button, so the first Enter ends
    // the editing and the next one confirms the dialog.
    aPotvrdit = akce(QStringLiteral("&Potvrdit"), QStringLiteral("Ukončit úpravy označeného prvku"),
                     {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    aZvetsit = akce(QStringLiteral("Zvě&tšit"), QStringLiteral("Zvětšit zobrazení"), {QKeySequence(Qt::Key_Home)});
    aZmensit = akce(QStringLiteral("Zm&enšit"), QStringLiteral("Zmenšit zobrazení"), {QKeySequence(Qt::Key_End)});
    aStred = akce(QString(), QStringLiteral("Zobrazit střed"), {QKeySequence(Qt::CTRL | Qt::Key_Home)});
    aNastavitCaruASrafovani =
        akce(QStringLiteral("Nastavit čáru a &šrafování..."), QStringLiteral("Nastavit čáru a šrafování"), {});
    connect(aVymazat, &QAction::triggered, this, &TZnackaNormForm::Vymazat);
    connect(aPotvrdit, &QAction::triggered, this, &TZnackaNormForm::UkonciEditaci);
    connect(aZvetsit, &QAction::triggered, this, &TZnackaNormForm::Zvetsit);
    connect(aZmensit, &QAction::triggered, this, &TZnackaNormForm::Zmensit);
    connect(aStred, &QAction::triggered, this, [this] {
        eScrHor->setValue(0);
        eScrVer->setValue(0);
    });
    connect(aNastavitCaruASrafovani, &QAction::triggered, this, [this] { NastavitCaruASrafovani(); });
    const struct {
        int klavesa;
        bool vodorovne;
        int smer;
    } sipky[] = {{Qt::Key_Left, true, -1}, {Qt::Key_Right, true, 1}, {Qt::Key_Up, false, -1}, {Qt::Key_Down, false, 1}};
    for (const auto &k : sipky) {
        QAction *a = akce(QString(), QString(), {QKeySequence(k.klavesa)});
        const bool vodorovne = k.vodorovne;
        const int smer = k.smer;
        const auto sipka = Qt::Key(k.klavesa);
        connect(a, &QAction::triggered, this, [this, vodorovne, smer, sipka] {
            // As in the picture editor, a focused control that uses arrows itself has priority
            // over scrolling.
            if (SipkaPatriOvladaci(sipka)) return;
            QScrollBar *s = vodorovne ? eScrHor : eScrVer;
            s->setValue(s->value() + smer * s->singleStep());
        });
    }
    connect(akce(QString(), QString(), {QKeySequence(Qt::Key_F6)}), &QAction::triggered, this,
            [this] { Nahled->update(); });
    tlacitko(aPotvrdit);
    tlacitko(aVymazat);
    tlacitko(aNastavitCaruASrafovani);
    levy->addStretch(1);
    l->addLayout(levy);
    auto *stred = new QGridLayout;
    Nahled = new tNahledEditoru(this);
    Nahled->setMinimumSize(320, 320);
    Nahled->setMouseTracking(true);
    // A click into the preview takes the keys from the list and the sliders.
    Nahled->setFocusPolicy(Qt::ClickFocus);
    eScrHor = new QScrollBar(Qt::Horizontal, this);
    eScrVer = new QScrollBar(Qt::Vertical, this);
    for (QScrollBar *s : {eScrHor, eScrVer}) {
        s->setRange(-10000, 10000);
        s->setSingleStep(40);
        s->setPageStep(250);
        connect(s, &QScrollBar::valueChanged, this, [this] { Nahled->update(); });
    }
    stred->addWidget(Nahled, 0, 0);
    stred->addWidget(eScrVer, 0, 1);
    stred->addWidget(eScrHor, 1, 0);
    auto *napoveda = new QLabel(
        QStringLiteral("Otáčením kolečka na myši změníte měřítko, táhnutím prostředním tlačítkem posunete zobrazení."),
        this);
    napoveda->setWordWrap(true);
    stred->addWidget(napoveda, 2, 0, 1, 2);
    l->addLayout(stred, 1);
    auto *pravy = new QVBoxLayout;
    pravy->addWidget(new QLabel(QStringLiteral("Prvky, které tvoří značku:"), this));
    auto *seznam = new tSeznamElementuZnacky(this);
    eElementy = seznam;
    eElementy->setColumnCount(3);
    eElementy->setHeaderLabels({QStringLiteral("Prvek"), QStringLiteral("Čára"), QStringLiteral("Šrafovat")});
    eElementy->setRootIsDecorated(false);
    eElementy->setIconSize(QSize(40, 16));
    eElementy->header()->resizeSection(0, 90);
    eElementy->header()->resizeSection(1, 60);
    eElementy->header()->resizeSection(2, 60);
    eElementy->setDragDropMode(QAbstractItemView::InternalMove);
    eElementy->setMinimumWidth(220);
    // The list reports a drop and the editor moves the element; the rows are then rebuilt from
    // Elem.
    seznam->Upustit = [this](int odkud, const QPoint &misto) { Upustit(odkud, misto); };
    pravy->addWidget(eElementy, 1);
    auto *ok = new QPushButton(QStringLiteral("&OK"), this);
    bOk = ok;
    auto *storno = new QPushButton(QStringLiteral("Storno"), this);
    pravy->addWidget(ok);
    pravy->addWidget(storno);
    l->addLayout(pravy);
    Nahled->Kresli = [this](QPainter &p) { Kresli(p); };
    for (tBarva *b : {eBarvaZnacky, eBarvaPozadi}) connect(b, &tBarva::OnChange, Nahled, qOverload<>(&QWidget::update));
    Nahled->Stisk = [this](QMouseEvent *e) { Stisk(e); };
    Nahled->Pohyb = [this](QMouseEvent *e) { Pohyb(e); };
    Nahled->Uvolneni = [this](QMouseEvent *e) { Uvolneni(e); };
    // A step of ten percent, the same as the zoom actions make.
    Nahled->Kolecko = [this](QWheelEvent *e) {
        const int v = Zoom->value();
        Zoom->setValue(int(std::lround(e->angleDelta().y() > 0 ? v * 1.1 : v / 1.1)));
    };
    connect(eElementy, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *radek) {
        // The rows stand in reverse order of Elem, so row 1 of five elements is index 5 - 1 - 1 =
        // 3. Without a row the index lookup gives -1, and the range test below rejects the result.
        const int i = Elem.Count() - 1 - eElementy->indexOfTopLevelItem(radek);
        if (!radek || i < 0 || i >= Elem.Count() || Elem[i] == AktElem) return;
        AktElem = Elem[i];
        // The point number belongs to the previously active element and has no meaning for the new
        // one.
        AktBod = 0;
        AktualizujAkce();
        Nahled->update();
    });
    connect(eElementy, &QTreeWidget::itemDoubleClicked, this, [this] { NastavitCaruASrafovani(); });
    Nahled->installEventFilter(this);
    connect(neviditelne, &QPushButton::clicked, this, &TZnackaNormForm::OdstranitNeviditelne);
    connect(ok, &QPushButton::clicked, this, &TZnackaNormForm::Potvrd);
    connect(storno, &QPushButton::clicked, this, &QDialog::reject);
    NastavVychoziTlacitko(ok);
}

// Copies the symbol's elements into Elem, or empties the list for a symbol of another type, and
// starts with a fresh view.
void TZnackaNormForm::Nastav(tZnacka *z) {
    ZnackaVysledek = dynamic_cast<tNormalniZnacka *>(z);
    Elem.Assign(ZnackaVysledek ? &ZnackaVysledek->Elementy : nullptr);
    // Taken from the copy and not from the original, so that Zmeneno later compares two results of
    // the same writing.
    PuvodniData = BajtyElementu(Elem);
    // The old pointer led into the list that was just replaced, so it is cleared before the rows
    // and the preview are built.
    AktElem = nullptr;
    AktBod = 0;
    CaraAkt = false;
    SmiZavrit = false;
    Zoom->setValue(800);
    eScrHor->setValue(0);
    eScrVer->setValue(0);
    AktualizujSeznam();
    Nahled->update();
}

// Repeats the reset of the view and of the active element at each showing. The elements themselves
// stay as Nastav loaded them.
void TZnackaNormForm::showEvent(QShowEvent *e) {
    TZnackaEditor::showEvent(e);
    SmiZavrit = false;
    Zoom->setValue(800);
    eScrHor->setValue(0);
    eScrVer->setValue(0);
    AktElem = nullptr;
    AktBod = 0;
    fPohnul = false;
    CaraAkt = false;
    AktualizujSeznam();
    bOk->setFocus();
    Nahled->update();
}

// Fills one row: the outline, a stroke in the element's own colour if it has one, and the
// hatching. An open element gets the third picture even without hatching, since its crossing out
// tells the user that hatching is not available.
void TZnackaNormForm::NaplnRadek(QTreeWidgetItem *r, const tElementObecny *e) const {
    r->setIcon(0, IkonaObrysuZnacky(e->JeUzavreny()));
    r->setText(0, e->DejNazevElementu());
    r->setIcon(1, e->CaraBarva != 0 ? IkonaCaryZnacky(e->CaraBarva) : QIcon());
    r->setIcon(2, e->Srafovat || !e->JeUzavreny() ? IkonaSrafyZnacky(*e) : QIcon());
    // Rows are dragged between rows, never into one.
    r->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled);
}

void TZnackaNormForm::AktualizujSeznam() {
    {
        // Clearing the tree and setting the current row both signal a change of the current item.
        // The handler would take that for a choice by the user and replace AktElem, so the signals
        // are blocked until the rows are complete.
        const QSignalBlocker b(eElementy);
        eElementy->clear();
        // The last element drawn stands first: the rows read in drawing order from the top.
        for (int i = Elem.Count() - 1; i >= 0; --i) {
            auto *r = new QTreeWidgetItem(eElementy);
            NaplnRadek(r, Elem[i]);
            if (Elem[i] == AktElem) eElementy->setCurrentItem(r);
        }
        // A single element has nowhere to go, so dragging starts at two.
        eElementy->setDragEnabled(Elem.Count() > 1);
    }
    AktualizujAkce();
}

// The three actions work on a chosen element, so they follow AktElem. It has to be called after
// each change of AktElem; AktualizujSeznam does so itself.
void TZnackaNormForm::AktualizujAkce() {
    const bool aktivni = AktElem != nullptr;
    aVymazat->setEnabled(aktivni);
    aPotvrdit->setEnabled(aktivni);
    aNastavitCaruASrafovani->setEnabled(aktivni);
}

// Moves an element so that its row ends up at position kam. Rows count from the end of the list:
// with elements a, b, c, d, moving row 0 to row 2 takes index 3 out and inserts it at index 1,
// which gives a, d, b, c, and d is then in row 2.
void TZnackaNormForm::PresunRadek(int odkud, int kam) {
    const int n = Elem.Count();
    if (odkud < 0 || odkud >= n || kam < 0 || kam >= n || odkud == kam) return;
    const int i = n - 1 - odkud, j = n - 1 - kam;
    // Ownership moves through a temporary pointer; the element stays at its address, so AktElem
    // remains valid.
    auto e = std::move(Elem.Polozky[size_t(i)]);
    Elem.Polozky.erase(Elem.Polozky.begin() + i);
    Elem.Polozky.insert(Elem.Polozky.begin() + j, std::move(e));
    AktualizujSeznam();
    Nahled->update();
}

// Turns a drop point into the row's final position. Taking the dragged row out moves the rows
// below it up by one, which the two edge cases allow for: dragging row 1 to the upper quarter of
// row 3 gives 2, to the lower quarter 3.
void TZnackaNormForm::Upustit(int odkud, const QPoint &misto) {
    const int n = eElementy->topLevelItemCount();
    if (odkud < 0 || odkud >= n) return;
    // A drop on the empty space below the rows means the last place.
    int kam = n - 1;
    if (QTreeWidgetItem *cil = eElementy->itemAt(misto)) {
        const int radek = eElementy->indexOfTopLevelItem(cil);
        const QRect r = eElementy->visualItemRect(cil);
        // The outer quarters of a row drop between rows, its middle onto the row.
        if (misto.y() < r.top() + r.height() / 4) kam = radek > odkud ? radek - 1 : radek;
        else if (misto.y() > r.bottom() - r.height() / 4) kam = radek + 1 > odkud ? radek : radek + 1;
        else kam = radek;
    }
    PresunRadek(odkud, kam);
}

// Opens the line and hatching dialog for the list's current row and returns true if it was
// confirmed.
bool TZnackaNormForm::NastavitCaruASrafovani() {
    QTreeWidgetItem *r = eElementy->currentItem();
    const int i = Elem.Count() - 1 - eElementy->indexOfTopLevelItem(r);
    // An empty list or no current row leads outside the valid indexes and ends here.
    if (!r || i < 0 || i >= Elem.Count()) return false;
    UNI::tPracujiciKurzor hodiny;
    TZnackaNormPrvekForm d(this);
    d.Nastav(Elem[i]);
    // The waiting pointer covers the building of the dialog and is removed before the user has to
    // work in it.
    hodiny.Obnov();
    if (SpustDialog(d) != QDialog::Accepted) return false;
    // The order of the elements is unchanged, so refreshing this one row is enough and the list
    // keeps its selection.
    NaplnRadek(r, Elem[i]);
    Nahled->update();
    return true;
}

void TZnackaNormForm::Zvetsit() { Zoom->setValue(int(std::lround(Zoom->value() * 1.1))); }
void TZnackaNormForm::Zmensit() { Zoom->setValue(int(std::lround(Zoom->value() / 1.1))); }

// Shows the hand when some element is near enough to be picked. The distances are squared, and the
// first hit settles it, since the pointer does not depend on which element it is.
void TZnackaNormForm::AktualizujKurzor(const QPointF &p) {
    const tBod b = Jednotky(p);
    for (int i = 0; i < Elem.Count(); ++i) {
        int bod = 0;
        if (Elem[i]->DejVzdalenostSqr(b.xx, b.yy, false, bod) < LimitTazeni()) {
            Nahled->setCursor(Kurzory::Dej(kKurzorRuka));
            return;
        }
    }
    Nahled->unsetCursor();
}

bool TZnackaNormForm::eventFilter(QObject *o, QEvent *e) {
    // Moving out of the preview ends a hand pointer left over an element.
    if (o == Nahled && e->type() == QEvent::Leave) Nahled->unsetCursor();
    return TZnackaEditor::eventFilter(o, e);
}

// Converts a widget position to symbol units, with the centre at (0, 0) and y upwards. Kresli
// shifts its origin by the same amounts, and the two must agree or the mouse would miss the
// drawing. A horizontal scroll of 1000 adds 1 to x.
tBod TZnackaNormForm::Jednotky(const QPointF &p) const {
    const QPointF c = QRectF(Nahled->rect()).center();
    const double posunX = AktKoef * 10 * eScrHor->value() / 10000.0, posunY = -AktKoef * 10 * eScrVer->value() / 10000.0;
    return {(p.x() - c.x() + posunX) / AktKoef, -(p.y() - c.y() - posunY) / AktKoef};
}

// Moves a point to the nearest snapping target, or leaves it unchanged if none is near enough. The
// candidates are the symbol's centre and the points found on the elements.
void TZnackaNormForm::Prichyt(double &x, double &y) const {
    double nx = x, ny = y, d = 1e20;
    bool mame = false;
    if (ePrichytavatKeStredu->isChecked()) {
        nx = ny = 0;
        // Squared distance to the centre at (0, 0); no root is needed, as it is compared with
        // other squares.
        d = x * x + y * y;
        mame = true;
    }
    if (ePrichytavatKPrvkum->isChecked()) {
        // The index of the active element and its point go along to PrichytBod, so that the search
        // can treat the element being dragged differently from the others. It stays -1 when none
        // is active.
        int kromeElementu = -1;
        for (int i = 0; i < Elem.Count(); ++i)
            if (Elem[i] == AktElem) kromeElementu = i;
        double px = x, py = y;
        if (Elem.PrichytBod(px, py, kromeElementu, AktBod)) {
            const double dp = (px - x) * (px - x) + (py - y) * (py - y);
            // The closer candidate wins: for a mouse at (0.03, 0.04) the centre gives 0.0025, so
            // an element's point 0.02 away, squared 0.0004, takes precedence.
            if (!mame || dp < d) {
                nx = px;
                ny = py;
                d = dp;
                mame = true;
            }
        }
    }
    // The limit is applied once, to the winner; both switches off leave mame false and the point
    // free.
    if (mame && d <= LimitTazeni()) {
        x = nx;
        y = ny;
    }
}

// The middle button starts a pan, the right one chooses an element to edit, and the left one draws
// or takes hold of a point of the active element.
void TZnackaNormForm::Stisk(QMouseEvent *e) {
    tBod b = Jednotky(e->position());
    if (e->button() == Qt::MiddleButton) {
        fInit = e->position().toPoint();
        // The unsnapped position is kept, because the pan has to hold exactly the point under the
        // mouse.
        fChytil = b;
        fPuvodniH = eScrHor->value();
        fPuvodniV = eScrVer->value();
        fPohnul = false;
        return;
    }
    if (e->button() == Qt::RightButton) {
        // The previous editing ends first, so a right click on an empty place simply leaves no
        // element active.
        UkonciEditaci();
        double nej = 1e20;
        for (int i = 0; i < Elem.Count(); ++i) {
            int bod = 0;
            const double d = Elem[i]->DejVzdalenostSqr(b.xx, b.yy, false, bod);
            // The nearest element within the limit is taken; at equal distance the one earlier in
            // the list stays.
            if (d < nej && d < LimitTazeni()) {
                nej = d;
                AktElem = Elem[i];
                AktBod = bod;
            }
        }
        AktualizujSeznam();
        Nahled->update();
        return;
    }
    if (e->button() != Qt::LeftButton) return;
    Prichyt(b.xx, b.yy);
    // While an element is active, the left button belongs to it, even away from its line. An
    // element just drawn stays active after the release, so UkonciEditaci must come before another
    // one can be started.
    if (AktElem) {
        AktElem->Kliknul(b.xx, b.yy, LimitTazeni(), AktBod);
    } else {
        auto novy = VytvorElement(eNovyElement->checkedId());
        if (!novy) return;
        novy->InitData(b.xx, b.yy, AktBod);
        // The address is taken before ownership passes to the list; the element itself does not
        // move.
        AktElem = novy.get();
        Elem.Polozky.push_back(std::move(novy));
    }
    fInit = e->position().toPoint();
    fPohnul = false;
    // The helper line starts at the snapped point, so it shows where the point really went.
    if (eKeStredu->isChecked()) {
        CaraX = b.xx;
        CaraY = b.yy;
        CaraAkt = true;
    }
    Nahled->setCursor(Kurzory::Dej(kKurzorPresun));
    AktualizujSeznam();
    Nahled->update();
}

void TZnackaNormForm::Pohyb(QMouseEvent *e) {
    const QPoint d = e->position().toPoint() - fInit;
    // Five pixels in either direction make a drag; less is taken as the tremor of a click.
    const bool daleko = std::abs(d.x()) > 4 || std::abs(d.y()) > 4;
    if (e->buttons() & Qt::MiddleButton) {
        if (!fPohnul && !daleko) return;
        fPohnul = true;
        // The grabbed point stays under the mouse: the position is read in the view as it
        // was when the pan started.
        const QPointF c = QRectF(Nahled->rect()).center();
        // Solves for the scroll values that put the grabbed point under the mouse again, using the
        // positions from the start of the pan, so errors from single moves do not add up.
        const double x = (e->position().x() - c.x()) / AktKoef + fPuvodniH / 1000.0;
        const double y = -(e->position().y() - c.y()) / AktKoef - fPuvodniV / 1000.0;
        eScrHor->setValue(fPuvodniH + int(std::lround((fChytil.xx - x) * 1000)));
        eScrVer->setValue(fPuvodniV - int(std::lround((fChytil.yy - y) * 1000)));
        return;
    }
    // With no drag going on, the move just updates the pointer.
    if (!(e->buttons() & Qt::LeftButton) || !AktElem) {
        AktualizujKurzor(e->position());
        return;
    }
    if (!fPohnul && !daleko) return;
    fPohnul = true;
    tBod b = Jednotky(e->position());
    Prichyt(b.xx, b.yy);
    AktElem->Tahne(b.xx, b.yy, AktBod);
    if (eKeStredu->isChecked()) {
        CaraX = b.xx;
        CaraY = b.yy;
        CaraAkt = true;
    }
    Nahled->update();
}

// Ends a drag with the left button. The element is told which point was dragged before AktBod is
// cleared. AktElem stays set, so the element can be adjusted further.
void TZnackaNormForm::Uvolneni(QMouseEvent *e) {
    if (e->button() == Qt::MiddleButton) {
        fPohnul = false;
        return;
    }
    if (e->button() != Qt::LeftButton || !AktElem) return;
    AktElem->DokoncilTazeni(AktBod, LimitTazeni());
    fPohnul = false;
    AktBod = 0;
    CaraAkt = false;
    AktualizujKurzor(e->position());
    // The finished drag may have changed how the element is listed, for instance whether its
    // outline is closed, so the rows are built again.
    AktualizujSeznam();
    Nahled->update();
}

// Paints from back to front: background, grid, the circle of radius 1, the elements in list order
// and the helper line. AktKoef is set here first, because the mouse conversions rely on the scale
// of the last paint.
void TZnackaNormForm::Kresli(QPainter &p) {
    const QRect r = Nahled->rect();
    AktKoef = (std::min(r.width(), r.height()) - 10) / 2.0 * Zoom->value() / 1000.0;
    const TColor pozadi = Barva::Paleta[eBarvaPozadi->GetBarva()];
    const TColor barvaZnacky = Barva::Paleta[eBarvaZnacky->GetBarva()];
    p.fillRect(r, QColor::fromRgb(Barva::BgraZRgb(pozadi)));
    tPlatno kde;
    PripravPlatno(kde, p, r, AktKoef, -AktKoef * 10 * eScrHor->value() / 10000.0,
                  -AktKoef * 10 * eScrVer->value() / 10000.0);
    tUniCanvas &c = *kde.UniCanvas;
    if (eRastr->isChecked()) {
        // Black or white, whichever shows on the chosen background.
        c.XXPen.SetColor(Barva::KontrastniBarva(pozadi));
        // Grid lines every 0.2 units. The start is rounded down to a multiple of the step, so the
        // lines stay put relative to the symbol while the view scrolls: a limit of -1.03 starts at
        // -1.2.
        for (double x = std::floor(kde.LimX1 / 0.2) * 0.2; x <= kde.LimX2 + 0.2; x += 0.2) {
            // The line through zero is drawn stronger. Adding 0.2 repeatedly does not hit zero
            // exactly, hence the tolerance.
            c.SetOpacity(std::abs(x) < 1e-5 ? 0.6f : 0.2f);
            c.Line(x, kde.LimY1 - 0.2, x, kde.LimY2 + 0.2);
        }
        for (double y = std::floor(kde.LimY1 / 0.2) * 0.2; y <= kde.LimY2 + 0.2; y += 0.2) {
            c.SetOpacity(std::abs(y) < 1e-5 ? 0.6f : 0.2f);
            c.Line(kde.LimX1 - 0.2, y, kde.LimX2 + 0.2, y);
        }
        // The opacity stays on the canvas, so it is set back before the elements are drawn.
        c.SetOpacity(1);
    }
    c.XXPen.SetColor(Barva::RGB(255, 0, 255));
    c.XXPen.SetStyle(psDot);
    c.XXPen.SetWidth(2);
    c.Brush.SetStyle(bsClear);
    // The dotted circle of radius 1 marks the symbol's nominal size; the grid and the elements may
    // reach beyond it.
    c.Ellipse(-1, -1, 1, 1);
    c.XXPen.SetStyle(psSolid);
    c.XXPen.SetWidth(1.5f);
    const tMaticeZnacky m;
    for (int i = 0; i < Elem.Count(); ++i) {
        const tElementObecny *e = Elem[i];
        tSrafovaniVPudoryseObj s;
        s.NastavPlneSrafovani();
        // The active element is red with a half-transparent red filling, whatever colours it has
        // of its own, so that it stands out from the others.
        if (e == AktElem) {
            c.XXPen.SetColor(Barva::RGB(255, 0, 0));
            s.NastavPlnouBarvuRGB(255, 0, 0, 0.5f);
        } else {
            // A line in the background's colour would vanish from the drawing it is edited in.
            const TColor barva = e->CaraBarva ? Barva::BgraNaColor(e->CaraBarva) : barvaZnacky;
            c.XXPen.SetColor(BarvaNaPozadiNahledu(barva, pozadi));
            // An element without its own hatching colour is filled with the preview's symbol
            // colour. The value is split by bytes: red from bit 16, green from bit 8, blue from
            // bit 0.
            const TAlphaColor sr = e->SrafovaniBarva ? e->SrafovaniBarva : Barva::BgraZRgb(barvaZnacky);
            s.NastavPlnouBarvuRGB(uint8_t(sr >> 16), uint8_t(sr >> 8), uint8_t(sr), 0.5f);
        }
        // The active element also receives the number of the point in hand; the others get -1.
        e->Zobraz(&kde, m, true, &s, e == AktElem ? AktBod : -1);
    }
    if (CaraAkt) {
        c.XXPen.SetColor(Barva::RGB(255, 0, 0));
        c.XXPen.SetStyle(psDash);
        c.XXPen.SetWidth(1);
        c.SetOpacity(0.5f);
        c.Line(CaraX, CaraY, 0, 0);
        c.SetOpacity(1);
    }
}

// Nothing has to be saved here, as the editing changed the element in Elem directly; just the
// pointer and the point number are dropped.
void TZnackaNormForm::UkonciEditaci() {
    AktElem = nullptr;
    AktBod = 0;
    AktualizujSeznam();
    Nahled->update();
}

void TZnackaNormForm::Vymazat() {
    // The active element is found by its address, and the search stops at once because erasing
    // shifts the following indexes.
    for (int i = 0; i < Elem.Count(); ++i)
        if (Elem[i] == AktElem) {
            Elem.Polozky.erase(Elem.Polozky.begin() + i);
            break;
        }
    // AktElem still points to the erased element, so it has to be cleared before the list and the
    // preview are used again.
    UkonciEditaci();
}

void TZnackaNormForm::OdstranitNeviditelne() {
    // The active element may be one of those removed, so it is released before the loop.
    UkonciEditaci();
    int n = 0;
    // Going from the end, an erased element shifts just those already examined, and none is
    // skipped.
    for (int i = Elem.Count() - 1; i >= 0; --i)
        if (Elem[i]->JeDegenerovany()) {
            Elem.Polozky.erase(Elem.Polozky.begin() + i);
            ++n;
        }
    if (n > 0) {
        AktualizujSeznam();
        Nahled->update();
        UNI::ZobrazUpozorneni(QStringLiteral("Počet odstraněných neviditelných prvků: %1").arg(n));
    } else {
        UNI::ZobrazUpozorneni(QStringLiteral("Značka žádné neviditelné prvky neobsahuje."));
    }
}

// Replaces all elements of the edited symbol with those of the working list in one step; until
// then the symbol is unchanged.
void TZnackaNormForm::Potvrd() {
    if (ZnackaVysledek) ZnackaVysledek->Elementy.Assign(&Elem);
    SmiZavrit = true;
    accept();
}

// Compares the stored bytes of the whole list with those taken in Nastav, so a changed order of
// elements counts as a change too.
bool TZnackaNormForm::Zmeneno() { return BajtyElementu(Elem) != PuvodniData; }

void TZnackaNormForm::keyPressEvent(QKeyEvent *e) {
    // Esc first ends the editing of the active element, then closes.
    if (e->key() == Qt::Key_Escape && AktElem) {
        // Returning here keeps Esc from the dialog, which would close the editor with the editing
        // still open.
        UkonciEditaci();
        return;
    }
    TZnackaEditor::keyPressEvent(e);
}

// ---- the symbol window ----

class tMrizkaZnacek : public QWidget {
public:
    // The grid takes the focus by Tab and by click, because all its movement keys arrive through
    // keyPressEvent.
    explicit tMrizkaZnacek(TZnackyForm *form, QWidget *parent) : QWidget(parent), fForm(form) {
        setFocusPolicy(Qt::StrongFocus);
    }
    // Akt is the index of the current symbol in the set. It is 0 for an empty set as well, so
    // users of it compare it with the count first.
    int Sloupce = 1, Radky = 1, Akt = 0;
    // PoVyberu tells the window that the current symbol was chosen, by key or mouse; DvojKlikFce
    // runs on a double click. Both may be empty.
    std::function<void()> PoVyberu, DvojKlikFce;

    // Works out columns and rows for a width. With 540 pixels and 11 symbols there are 5 columns
    // and (11 - 1) / 5 + 1 = 3 rows, 300 pixels high. Both counts are at least 1, so an empty set
    // still shows a row of cells and no division by zero can occur.
    void Rozvrhni(int sirka) {
        const int n = fForm->Znacky().Count();
        Sloupce = std::max(1, sirka / kSirkaBunky);
        Radky = std::max(1, (n - 1) / Sloupce + 1);
        // The minimum height is what makes the surrounding scroll area offer a vertical bar.
        setMinimumHeight(Radky * kSirkaBunky);
        update();
    }
    QRect Bunka(int i) const {
        return QRect(i % Sloupce * kSirkaBunky, i / Sloupce * kSirkaBunky, kSirkaBunky, kSirkaBunky);
    }

protected:
    void resizeEvent(QResizeEvent *e) override {
        QWidget::resizeEvent(e);
        // The window made narrower or wider takes as many columns as fit, the same symbol
        // current: the old count left columns out of sight with no way to scroll to them.
        if (std::max(1, width() / kSirkaBunky) != Sloupce) fForm->Rozvrhni();
    }
    // Computes the target index first and brings it into range afterwards. Up and Page Up stop in
    // the top row of the same column: from index 2 with 5 columns, Up gives -3 and is raised to 2.
    void keyPressEvent(QKeyEvent *e) override {
        const int n = fForm->Znacky().Count();
        int i = Akt;
        // A page is the number of whole rows that fit the visible part, at least one, times the
        // columns: 480 pixels and 5 columns give 4 * 5 = 20 symbols.
        const int naStranu = std::max(1, (parentWidget() ? parentWidget()->height() : height()) / kSirkaBunky) * Sloupce;
        switch (e->key()) {
        case Qt::Key_Left: i -= 1; break;
        case Qt::Key_Right: i += 1; break;
        case Qt::Key_Up: i -= Sloupce; break;
        case Qt::Key_Down: i += Sloupce; break;
        case Qt::Key_PageUp: i -= naStranu; break;
        case Qt::Key_PageDown: i += naStranu; break;
        // Home and End stay within the row; with Ctrl they go to the first and the last symbol.
        case Qt::Key_Home: i = e->modifiers() & Qt::ControlModifier ? 0 : Akt - Akt % Sloupce; break;
        case Qt::Key_End: i = e->modifiers() & Qt::ControlModifier ? n - 1 : Akt - Akt % Sloupce + Sloupce - 1; break;
        // Other keys go on to the dialog, among them Enter for the default button and Esc.
        default: QWidget::keyPressEvent(e); return;
        }
        // Cells beyond the last symbol cannot become current: the move stops at the edge.
        if (e->key() == Qt::Key_PageUp || e->key() == Qt::Key_Up) i = std::max(i, Akt % Sloupce);
        // Holds the move within the set: with 11 symbols in 5 columns, Down from index 8 aims at
        // 13 and ends on 10.
        i = std::clamp(i, 0, std::max(0, n - 1));
        // Without a real move there is no signal, so a key at the edge does not trigger scrolling
        // or a refresh of the buttons.
        if (n > 0 && i != Akt) {
            Akt = i;
            update();
            if (PoVyberu) PoVyberu();
        }
        e->accept();
    }
    // Paints the whole rows, including empty cells after the last symbol. The highlight is filled
    // before the frame and the symbol, so both stay visible on it.
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        const tZnacky &z = fForm->Znacky();
        tSrafovaniVPudoryseObj s;
        s.NastavPlnouBarvuRGB(0, 128, 0, 0.5f);
        for (int r = 0; r < Radky; ++r)
            for (int c = 0; c < Sloupce; ++c) {
                const int i = r * Sloupce + c;
                const QRect bunka(c * kSirkaBunky, r * kSirkaBunky, kSirkaBunky, kSirkaBunky);
                if (i == Akt) {
                    // The highlight colour is mixed with white, 40 to 60 percent, to keep the
                    // symbol readable: a component of 0 becomes 153 and 255 stays 255.
                    const QColor h = palette().color(QPalette::Highlight);
                    p.fillRect(bunka, QColor((h.red() * 4 + 255 * 6) / 10, (h.green() * 4 + 255 * 6) / 10,
                                             (h.blue() * 4 + 255 * 6) / 10));
                }
                p.setPen(QColor(220, 220, 220));
                p.setBrush(Qt::NoBrush);
                p.drawRect(bunka.adjusted(0, 0, -1, -1));
                // The symbol's radius is 45 pixels in a cell of 100. The fixed generator state 0
                // gives a fractal symbol the same shape at every repaint.
                if (i < z.Count())
                    NakresliZnackuDoObdelniku(p, bunka, *z[i], std::round(kSirkaBunky * 0.45), Barva::RGB(0, 128, 0), &s, 0);
            }
    }
    void mousePressEvent(QMouseEvent *e) override { VyberNa(e->position().toPoint()); }
    // Makes the symbol under a point current and reports it, even if it was current already. A
    // point outside the symbols changes nothing.
    void VyberNa(QPoint kde) {
        const int i = IndexNa(kde);
        if (i >= 0 && i < fForm->Znacky().Count()) {
            Akt = i;
            update();
            if (PoVyberu) PoVyberu();
        }
    }
    void mouseDoubleClickEvent(QMouseEvent *e) override {
        // The second press of a double click arrives as this event instead of a press, so the
        // selection is made here.
        mousePressEvent(e);
        // A double click on an empty cell leaves Akt where it was; without this comparison it
        // would open the current symbol from a place that is not its own.
        if (IndexNa(e->position().toPoint()) == Akt && DvojKlikFce) DvojKlikFce();
    }
    void contextMenuEvent(QContextMenuEvent *e) override {
        // A right click on a symbol makes it current first, as a left click would.
        VyberNa(e->pos());
        QMenu m(this);
        // The entries are the window's buttons: enabled as they are.
        const auto polozka = [&m](QPushButton *b, const QString &text) {
            QAction *a = m.addAction(text);
            a->setEnabled(b->isEnabled());
            QObject::connect(a, &QAction::triggered, b, &QPushButton::click);
        };
        polozka(fForm->bVlastnosti, QStringLiteral("&Vlastnosti značky..."));
        m.addSeparator();
        polozka(fForm->bPridat, QStringLiteral("&Přidat"));
        polozka(fForm->bKopie, QStringLiteral("Přidat &kopii"));
        polozka(fForm->bUpravit, QStringLiteral("&Upravit"));
        m.addSeparator();
        polozka(fForm->bOdstranit, QStringLiteral("O&dstranit"));
        m.exec(e->globalPos());
    }

private:
    // Gives the cell under a point, or -1 to the right of the last column. The result may lie
    // beyond the last symbol, so callers compare it with the count.
    int IndexNa(QPoint p) const {
        const int c = p.x() / kSirkaBunky, r = p.y() / kSirkaBunky;
        if (c < 0 || c >= Sloupce || r < 0) return -1;
        return r * Sloupce + c;
    }
    TZnackyForm *fForm;
};

namespace {
// What the symbol window keeps between its showings: it is opened afresh from the plant dialogs
// and the menu, and the user expects it back as it was left.
struct tStavOknaZnacek {
    // Invalid until the window was closed once; the constructor then uses its default size.
    QSize Velikost;
    int16_t Id = 0;  // the symbol last current, 0 = none
};
// Lives as long as the program runs and is shared by all symbol windows.
tStavOknaZnacek &StavOknaZnacek() {
    static tStavOknaZnacek s;
    return s;
}
} // namespace

// Returns to the state before the first showing: the default size and no remembered symbol.
void TZnackyForm::ZapomenStav() { StavOknaZnacek() = {}; }

// A function shared by all symbol windows, called from done() after changes. An empty one is
// skipped.
std::function<void()> &TZnackyForm::PoZmene() {
    static std::function<void()> f;
    return f;
}

// Works on the given set or, for null, on the user's own. The set is only referred to, so it must
// outlive the window; editing changes it directly and not a copy.
TZnackyForm::TZnackyForm(QWidget *parent, tZnacky *znacky)
    : QDialog(parent), fZnacky(znacky ? znacky : &UzivatelskeZnacky()) {
    setWindowTitle(QStringLiteral("Uživatelské značky dřevin"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setMinimumSize(550, 300);
    resize(StavOknaZnacek().Velikost.isValid() ? StavOknaZnacek().Velikost : QSize(8 * kSirkaBunky + 40, 480));
    auto *l = new QVBoxLayout(this);
    auto *sa = new QScrollArea(this);
    sa->setWidgetResizable(true);
    // No horizontal bar is needed, because the grid rearranges its columns to the width.
    sa->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Grid = new tMrizkaZnacek(this, sa);
    Grid->setObjectName(QStringLiteral("Grid"));
    sa->setWidget(Grid);
    l->addWidget(sa, 1);
    ePopis = new QLabel(this);
    l->addWidget(ePopis);
    auto *t = new QHBoxLayout;
    bPridat = new QPushButton(QStringLiteral("&Přidat"), this);
    bPridat->setToolTip(QStringLiteral("Přidat položku"));
    bUpravit = new QPushButton(QStringLiteral("&Upravit"), this);
    bOdstranit = new QPushButton(QStringLiteral("O&dstranit"), this);
    bKopie = new QPushButton(QStringLiteral("Přidat &kopii"), this);
    bKopie->setToolTip(QStringLiteral("Přidat kopii vybrané značky"));
    bVlastnosti = new QPushButton(QStringLiteral("&Vlastnosti značky..."), this);
    bVlastnosti->setToolTip(QStringLiteral(
        "Vlastnosti značky - zobrazení středového symbolu, pro jaké rostliny se používá apod."));
    bPouzit = new QPushButton(QStringLiteral("Použí&t"), this);
    bZavrit = new QPushButton(QStringLiteral("&Zavřít"), this);
    // Enter over the grid picks the current symbol (in picking mode, where the button is enabled).
    bPouzit->setDefault(true);
    for (QPushButton *b : {bPridat, bUpravit, bOdstranit, bKopie, bVlastnosti}) {
        // These buttons must not take Enter over when they have the focus as the dialog's buttons
        // would by default.
        b->setAutoDefault(false);
        t->addWidget(b);
    }
    t->addStretch(1);
    t->addWidget(bPouzit);
    t->addWidget(bZavrit);
    l->addLayout(t);
    connect(bPridat, &QPushButton::clicked, this, [this] { Pridat(false); });
    connect(bKopie, &QPushButton::clicked, this, [this] { Pridat(true); });
    connect(bUpravit, &QPushButton::clicked, this, &TZnackyForm::Upravit);
    connect(bOdstranit, &QPushButton::clicked, this, &TZnackyForm::Odstranit);
    connect(bVlastnosti, &QPushButton::clicked, this, &TZnackyForm::Vlastnosti);
    connect(bPouzit, &QPushButton::clicked, this, &TZnackyForm::Pouzit);
    connect(bZavrit, &QPushButton::clicked, this, &QDialog::reject);
    fPosuvnik = sa;
    Grid->PoVyberu = [this] { AktualizujAkce(); };
    // A double click uses the symbol when the window was opened for picking, and edits it
    // otherwise.
    Grid->DvojKlikFce = [this] {
        if (fVybira) Pouzit();
        else Upravit();
    };
    Rozvrhni();
}

TZnackyForm::~TZnackyForm() = default;

// Prepares the next showing for picking and must be called before each one: showEvent uses up the
// wanted id, and done() switches the picking mode off.
void TZnackyForm::Vyber(int16_t lastId) {
    fChceID = lastId;
    fVybira = true;
}

int TZnackyForm::AktIndex() const { return Grid->Akt; }
int TZnackyForm::PocetRadku() const { return Grid->Radky; }
int TZnackyForm::PocetSloupcu() const { return Grid->Sloupce; }

// An index outside the set is ignored; 0 is allowed in an empty set, in line with the default of
// Akt.
void TZnackyForm::NastavAktIndex(int i) {
    if (i < 0 || i >= std::max(1, fZnacky->Count())) return;
    Grid->Akt = i;
    Grid->update();
    AktualizujAkce();
}

// Lays the grid out for the visible width, at least one cell. The current index is kept, or
// lowered to the last symbol when the set has become shorter, as after a deletion.
void TZnackyForm::Rozvrhni() {
    const int index = Grid->Akt;
    Grid->Rozvrhni(std::max(kSirkaBunky, Grid->parentWidget() ? Grid->parentWidget()->width() : width()));
    Grid->Akt = std::clamp(index, 0, std::max(0, fZnacky->Count() - 1));
    AktualizujAkce();
}

// Brings the view, the buttons and the description line in step with the current symbol. It is
// called after each change of the selection.
void TZnackyForm::AktualizujAkce() {
    const int i = AktIndex();
    // The current cell stays in sight, after a key, a layout or a preselection alike.
    if (fPosuvnik && i >= 0) {
        const QRect r = Grid->Bunka(i);
        // The cell's centre with margins of half a cell covers the whole cell, so it is scrolled
        // fully into view and not just touched.
        fPosuvnik->ensureVisible(r.x() + r.width() / 2, r.y() + r.height() / 2, r.width() / 2, r.height() / 2);
    }
    // In an empty set index 0 is not valid, and the buttons that need a symbol go off; adding
    // stays possible.
    const bool platny = i >= 0 && i < fZnacky->Count();
    for (QPushButton *b : {bUpravit, bOdstranit, bKopie, bVlastnosti}) b->setEnabled(platny);
    bPouzit->setEnabled(platny && fVybira);
    ePopis->setText(platny ? (*fZnacky)[i]->Popis : QString());
}

void TZnackyForm::showEvent(QShowEvent *e) {
    QDialog::showEvent(e);
    ProvedenaZmena = false;
    // The final width is known only now, so the grid is laid out before the wanted symbol is
    // looked up and scrolled to.
    Rozvrhni();
    // The plant's own symbol, else the one current when the window was last left.
    const int16_t chci = fChceID > 0 ? int16_t(fChceID) : StavOknaZnacek().Id;
    // The search goes by id, because a symbol's position can change between showings. If the id is
    // gone, the current index stays as it is.
    if (chci > 0)
        for (int i = 0; i < fZnacky->Count(); ++i)
            if ((*fZnacky)[i]->id == chci) Grid->Akt = i;
    // Valid for this one showing; the next goes back to the remembered symbol unless Vyber is
    // called again.
    fChceID = 0;
    AktualizujAkce();
    Grid->setFocus();
}

// Accepting and rejecting both end here, so this is the one place that remembers the size and the
// current symbol, and that publishes changes. Closing without a pick does not undo edits already
// made to the set.
void TZnackyForm::done(int r) {
    StavOknaZnacek().Velikost = size();
    const int i = AktIndex();
    StavOknaZnacek().Id = i >= 0 && i < fZnacky->Count() ? (*fZnacky)[i]->id : int16_t(0);
    QDialog::done(r);
    // The picking mode is not carried over to the next showing of the same window.
    fVybira = false;
    if (ProvedenaZmena) {
        // The plants show the changed symbols, and the file keeps them even if the program
        // should not end normally.
        if (PoZmene()) PoZmene()();
        // Just the user's own set goes to the user's file; a set passed to the constructor is left
        // to its owner.
        if (fZnacky == &UzivatelskeZnacky()) {
            try {
                UzivatelskeZnackyDat::UlozZmeny();
            } catch (const ExHortana &e) {
                UNI::ZobrazUpozorneni(e.Zprava());
            }
        }
    }
}

// Opens the editor that fits the symbol's type and returns true if it was confirmed. An editor is
// created at its first use and kept as a child of the window; Nastav loads it afresh each time.
bool TZnackyForm::UpravitPom(tZnacka *z) {
    TZnackaEditor *ed = nullptr;
    switch (z->TypZnacky) {
    case zn_Normalni:
        if (!fNorm) fNorm = new TZnackaNormForm(this);
        ed = fNorm;
        break;
    case zn_Fraktalni:
        if (!fFrakt) fFrakt = new TZnackaFraktForm(this);
        ed = fFrakt;
        break;
    case zn_Obrazkova:
        if (!fObrazkova) fObrazkova = new TZnackaObrazkovaForm(this);
        ed = fObrazkova;
        break;
    // A type without an editor counts as not confirmed, so the callers change nothing.
    default: return false;
    }
    ed->Nastav(z);
    return SpustDialog(*ed) == QDialog::Accepted;
}

// Asks for the kind, then the description, then the drawing, and adds the symbol at the very end.
// Cancelling any step frees the new symbol and leaves the set as it was.
void TZnackyForm::Pridat(bool kopie) {
    const int i = AktIndex();
    // A copy takes its kind from the current symbol, so the first question is skipped. Without a
    // valid current symbol vzor is null and the kind is asked for.
    const tZnacka *vzor = kopie && i >= 0 && i < fZnacky->Count() ? (*fZnacky)[i] : nullptr;
    tTypZnacky typ;
    if (vzor) {
        typ = vzor->TypZnacky;
    } else {
        TZnackaVyberTypuForm t(this);
        if (SpustDialog(t) != QDialog::Accepted) return;
        typ = t.vyb_typ;
    }
    std::unique_ptr<tZnacka> nova = VytvorZnacku(typ);
    if (!nova) return;
    if (vzor) nova->CopyFrom(*vzor);
    TZnackaPopisForm p(this);
    p.NASTAV(nova.get());
    if (SpustDialog(p) != QDialog::Accepted) return;
    if (!UpravitPom(nova.get())) return;
    // The id is drawn after the last dialog was confirmed, so a cancelled addition uses none up,
    // and after CopyFrom, so nothing copied from the model can replace it.
    nova->id = fZnacky->DejNoveID();
    fZnacky->Polozky.push_back(std::move(nova));
    ProvedenaZmena = true;
    fZnacky->Zmenen = true;
    // The layout comes first: it creates the row that the new symbol may need, and the next call
    // can then scroll to it.
    Rozvrhni();
    NastavAktIndex(fZnacky->Count() - 1);
}

void TZnackyForm::Upravit() {
    const int i = AktIndex();
    if (i < 0 || i >= fZnacky->Count()) return;
    // The editor changes the symbol itself at OK; what remains is to flag the change for done()
    // and to repaint.
    if (UpravitPom((*fZnacky)[i])) {
        ProvedenaZmena = true;
        fZnacky->Zmenen = true;
        Grid->update();
    }
}

// Edits the description of the current symbol. The new name appears under the grid, so the
// description line is refreshed along with the cells.
void TZnackyForm::Vlastnosti() {
    const int i = AktIndex();
    if (i < 0 || i >= fZnacky->Count()) return;
    TZnackaPopisForm p(this);
    p.NASTAV((*fZnacky)[i]);
    if (SpustDialog(p) == QDialog::Accepted) {
        ProvedenaZmena = true;
        fZnacky->Zmenen = true;
        AktualizujAkce();
        Grid->update();
    }
}

void TZnackyForm::Odstranit() {
    const int i = AktIndex();
    if (i < 0 || i >= fZnacky->Count()) return;
    const QString otazka =
        QStringLiteral("Opravdu chcete trvale odstranit vybranou značku (popis: %1)?\r\r"
                       "Pokud tato značka již byla použita v nějakém projektu, bude nahrazena standardní značkou.")
            .arg((*fZnacky)[i]->Popis);
    // Any answer but 1 (yes) keeps the symbol.
    if (UNI::DotazAnoNeStorno(otazka) != 1) return;
    // Its id is not given to a later symbol: plants may still refer to it.
    fZnacky->Odstran(i);
    ProvedenaZmena = true;
    fZnacky->Zmenen = true;
    // Lowers the current index if the last symbol was removed and gives up a row that is no longer
    // needed.
    Rozvrhni();
    Grid->update();
}

// Stores the id for the caller before closing with an accepted result. The mode is not tested
// here: outside picking the button is disabled, and a double click leads to the editor.
void TZnackyForm::Pouzit() {
    const int i = AktIndex();
    if (i < 0 || i >= fZnacky->Count()) return;
    vyb_ID = (*fZnacky)[i]->id;
    accept();
}
