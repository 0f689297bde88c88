/*
 * Lets the user pick an area hatching in a dialog and shows the current one in a small frame that
 * opens it. Two settings are edited at once: UkazHodnoty shows what they share and leaves the rest
 * undecided, and ZiskejNastaveni writes back only decided controls, so differing values survive.
 * The category tree fills SrafyVKategorii, which the grid indexes by cell, and fNazevSrafy holds
 * the chosen pattern. Programove is set while the code itself moves controls, so that the handlers
 * testing it do not take this for the user's choice.
 */
#include "dialogs/annotations/ui/VyberSrafovani.h"

#include <QAction>
#include <QCheckBox>
#include <QCollator>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShortcut>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <vector>

#include "canvas/patterns/SrafovaniDat.h"
#include "canvas/ui/frKryti.h"
#include "core/UNIRazeni.h"
#include "core/UNIZpravy.h"
#include "core/ui/Barva.h"
#include "core/ui/DrawGrid.h"
#include "core/ui/TrackBar.h"
#include "core/ui/UNIOvladani.h"
#include "core/ui/UNIVstup.h"
#include "dialogs/annotations/ui/UkazkaSrafovani.h"
#include "dialogs/annotations/ui/frTloustkaCaryVyber.h"

namespace {
// Q and Z convert between TColor and QColor channel by channel; alpha is not carried over in
// either direction.
QColor Q(TColor c) { return QColor(Barva::Cervena(c), Barva::Zelena(c), Barva::Modra(c)); }
TColor Z(QColor c) { return Barva::RGB(c.red(), c.green(), c.blue()); }

// A colour mixed toward another by a fraction.
QColor Smichej(QColor a, QColor b, double podil) {
    // Each channel moves by podil of the distance and is rounded: black mixed toward white by 0.8
    // gives 204 in all three. The result is opaque, because alpha is not passed on.
    return QColor(int(std::lround(a.red() + (b.red() - a.red()) * podil)),
                  int(std::lround(a.green() + (b.green() - a.green()) * podil)),
                  int(std::lround(a.blue() + (b.blue() - a.blue()) * podil)));
}

// A number with up to 10 decimals and no trailing zeros nor separator.
QString TextUhlu(double uhel) {
    // Ten decimals are written first and then cut back: with a decimal comma, 22.5 goes from
    // "22,5000000000" to "22,5", and 15 goes through "15," to "15".
    QString t = QLocale().toString(uhel, 'f', 10);
    const QChar des = QLocale().decimalPoint().at(0);
    // Zeros are cut only when there is a decimal sign; otherwise the zeros of a whole number such
    // as 100 would go too.
    if (t.contains(des)) {
        while (t.endsWith(QLatin1Char('0'))) t.chop(1);
        if (t.endsWith(des)) t.chop(1);
    }
    // A tiny negative angle can round to a zero that still carries its sign.
    if (t == QStringLiteral("-0")) t = QStringLiteral("0");
    return t;
}

// Leaves a group of radio buttons with none checked. Qt refuses to uncheck the checked button of
// an exclusive group, so exclusivity is taken off for the moment and then put back.
void ZrusVyberRadia(std::initializer_list<QRadioButton *> radia) {
    for (QRadioButton *r : radia) {
        r->setAutoExclusive(false);
        r->setChecked(false);
        r->setAutoExclusive(true);
    }
}
} // namespace

// The widget has no picture of its own: whoever owns it sets Kresli, and without it nothing is
// painted.
void tNahled::paintEvent(QPaintEvent *) {
    QPainter p(this);
    if (Kresli) Kresli(&p, rect());
}

// The click is reported when the left button is released; the other buttons are ignored.
void tNahled::mouseReleaseEvent(QMouseEvent *e) {
    if (e->button() == Qt::LeftButton) emit Kliknuto();
}

void tNahled::mouseDoubleClickEvent(QMouseEvent *e) {
    if (e->button() == Qt::LeftButton) emit Kliknuto();
}

// --- the picker ----------------------------------------------------------------------------

TVyberSrafovaniForm::TVyberSrafovaniForm(QWidget *parent, const tSrafovaniSeznam *seznam)
    : TVzorBezPaneluOkForm(parent), fSeznam(seznam ? seznam : &SrafovaniSeznam()) {
    // A null seznam means the list returned by SrafovaniSeznam(). Only a pointer is kept, so a
    // list given by the caller must outlive the dialog.
    setWindowTitle(QStringLiteral("Šrafování"));
    // Stays set until the end of the constructor, so that selecting the default category only lays
    // out the grid and does not choose a pattern.
    Programove = true;
    auto *horni = new QHBoxLayout;
    auto *typy = new QVBoxLayout;
    eSrafovani0 = new QRadioButton(QStringLiteral("B&ez šrafování"), pHlavni);
    eSrafovani4 = new QRadioButton(QStringLiteral("&Souvislá výplň"), pHlavni);
    eSrafovani1 = new QRadioButton(QStringLiteral("Š&rafování"), pHlavni);
    // Checked before the toggled signal is connected: ZmenaTypu ends in Prekresli, which needs the
    // grids and the preview that are created further down.
    eSrafovani0->setChecked(true);
    for (QRadioButton *r : {eSrafovani0, eSrafovani4, eSrafovani1}) {
        typy->addWidget(r);
        // The filter lets eventFilter treat a double click on a type as choosing it and pressing
        // OK.
        r->installEventFilter(this);
        // One change of type toggles two buttons, one off and one on. Only the one turned on is
        // handled, so ZmenaTypu runs once.
        connect(r, &QRadioButton::toggled, this, [this](bool zapnuto) {
            if (zapnuto) ZmenaTypu();
        });
    }
    horni->addLayout(typy);

    auto *nastaveni = new QGridLayout;
    frTloustkaCary = new TfrTloustkaCary(pHlavni);
    nastaveni->addWidget(frTloustkaCary, 0, 0, 1, 3);
    nastaveni->addWidget(new QLabel(QStringLiteral("Úhel [°]:"), pHlavni), 1, 0);
    eUhel = new QLineEdit(QStringLiteral("0"), pHlavni);
    nastaveni->addWidget(eUhel, 1, 1);
    auto *spin = new QVBoxLayout;
    spin->setSpacing(0);
    eUhelSpinNahoru = new QToolButton(pHlavni);
    eUhelSpinNahoru->setArrowType(Qt::UpArrow);
    eUhelSpinDolu = new QToolButton(pHlavni);
    eUhelSpinDolu->setArrowType(Qt::DownArrow);
    spin->addWidget(eUhelSpinNahoru);
    spin->addWidget(eUhelSpinDolu);
    nastaveni->addLayout(spin, 1, 2);
    connect(eUhelSpinNahoru, &QToolButton::clicked, this, [this] { OtocUhel(1); });
    connect(eUhelSpinDolu, &QToolButton::clicked, this, [this] { OtocUhel(-1); });
    nastaveni->addWidget(new QLabel(QStringLiteral("Měřítko šrafy:"), pHlavni), 2, 0);
    eMeritko = new QComboBox(pHlavni);
    eMeritko->setEditable(true);
    // A typed scale stays in the edit field and is not added to the offered values.
    eMeritko->setInsertPolicy(QComboBox::NoInsert);
    eMeritko->setMaxVisibleItems(20);
    for (double m : {0.01, 0.02, 0.05, 0.1, 0.2, 0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0, 4.0, 5.0, 10.0})
        eMeritko->addItem(QLocale().toString(m, 'g', 15));
    eMeritko->setEditText(QStringLiteral("1"));
    nastaveni->addWidget(eMeritko, 2, 1, 1, 2);
    eVlastniBarva = new QCheckBox(QStringLiteral("&Zadat barvu:"), pHlavni);
    eVlastniBarva->setToolTip(QStringLiteral("Necháte-li přepínač vypnutý, šrafování bude mít barvu podle prvku"));
    eBarva = new tBarva(pHlavni, QStringLiteral("&Barva"));
    eBarva->PrepniDoBgra();
    eBarva->SetBarvaBgra(0xFF000000u);
    nastaveni->addWidget(eVlastniBarva, 3, 0);
    nastaveni->addWidget(eBarva, 3, 1, 1, 2);
    frKryti = new TfrKrytiFrame(pHlavni);
    nastaveni->addWidget(frKryti, 4, 0, 1, 3);
    horni->addLayout(nastaveni);

    pPodlozeni = new QWidget(pHlavni);
    auto *podl = new QGridLayout(pPodlozeni);
    ePodlozeniPouzit = new QCheckBox(QStringLiteral("&Podložit šrafy souvislou výplní"), pPodlozeni);
    ePodlozeniVlastniBarva = new QCheckBox(QStringLiteral("Za&dat barvu:"), pPodlozeni);
    ePodlozeniVlastniBarva->setToolTip(
        QStringLiteral("Necháte-li přepínač vypnutý, souvislá výplň bude mít barvu podle prvku"));
    ePodlozeniBarva = new tBarva(pPodlozeni, QStringLiteral("B&arva"));
    ePodlozeniBarva->PrepniDoBgra();
    ePodlozeniBarva->SetBarvaBgra(0xFF000000u);
    frPodlozeniKryti = new TfrKrytiFrame(pPodlozeni);
    podl->addWidget(ePodlozeniPouzit, 0, 0, 1, 2);
    podl->addWidget(ePodlozeniVlastniBarva, 1, 0);
    podl->addWidget(ePodlozeniBarva, 1, 1);
    podl->addWidget(frPodlozeniKryti, 2, 0, 1, 2);
    // The underlay belongs to pattern hatching only, so it is hidden until ZmenaTypu, ZvolBunku or
    // UkazHodnoty finds that type chosen.
    pPodlozeni->setVisible(false);
    horni->addWidget(pPodlozeni);
    fHlavniLayout->addLayout(horni);

    auto *dole = new QHBoxLayout;
    auto *kat = new QVBoxLayout;
    kat->addWidget(new QLabel(QStringLiteral("Kategorie:"), pHlavni));
    eKategorie = new QTreeWidget(pHlavni);
    eKategorie->setHeaderHidden(true);
    eKategorie->setRootIsDecorated(false);
    eKategorie->setMaximumWidth(200);
    {
        // By the Czech alphabet ("Čtverečky a pruhy" after "Cihly", "Základní šrafy" before
        // "Zemina"), each node keeping its category's id.
        std::vector<int> poradi;
        for (int id = 0; id < fSeznam->DejPocetKategorii(); ++id) poradi.push_back(id);
        const QCollator &k = UNI::KolatorCesky();
        // The stable sort keeps categories whose names compare equal in the order of their ids.
        std::stable_sort(poradi.begin(), poradi.end(),
                         [&](int a, int b) { return k.compare(fSeznam->DejKategorii(a), fSeznam->DejKategorii(b)) < 0; });
        for (int id : poradi) {
            auto *uzel = new QTreeWidgetItem(eKategorie, QStringList{fSeznam->DejKategorii(id)});
            // After the sort a row number no longer equals the id, so selection and lookup read
            // the id from here.
            uzel->setData(0, Qt::UserRole, id);
        }
    }
    kat->addWidget(eKategorie);
    dole->addLayout(kat);

    auto *mrizka = new QVBoxLayout;
    auto *nadMrizkou = new QHBoxLayout;
    nadMrizkou->addWidget(new QLabel(QStringLiteral("Šrafy v kategorii:"), pHlavni), 1);
    auto tlacitko = [this](const QString &text, const QString &napoveda) {
        auto *t = new QToolButton(pHlavni);
        t->setText(text);
        t->setToolTip(napoveda);
        return t;
    };
    QToolButton *aZmensit = tlacitko(QStringLiteral("−"), QStringLiteral("Zmenšit šrafy v náhledech"));
    eZvetseniUkazek = new tTrackBar(pHlavni);
    eZvetseniUkazek->setRange(0, 100);
    eZvetseniUkazek->setPageStep(5);
    eZvetseniUkazek->setValue(52);
    eZvetseniUkazek->setToolTip(QStringLiteral("Velikost šraf v náhledech"));
    QToolButton *aZvetsit = tlacitko(QStringLiteral("+"), QStringLiteral("Zvětšit šrafy v náhledech"));
    QToolButton *aCtvereckyMensi = tlacitko(QStringLiteral("▫"), QStringLiteral("Zmenšit políčka se šrafami"));
    eVelikostCtverecku = new tTrackBar(pHlavni);
    eVelikostCtverecku->setRange(0, 100);
    eVelikostCtverecku->setPageStep(5);
    eVelikostCtverecku->setValue(50);
    eVelikostCtverecku->setToolTip(QStringLiteral("Velikost políček se šrafami"));
    QToolButton *aCtvereckyVetsi = tlacitko(QStringLiteral("□"), QStringLiteral("Zvětšit políčka se šrafami"));
    for (QWidget *w : std::initializer_list<QWidget *>{aZmensit, eZvetseniUkazek, aZvetsit, aCtvereckyMensi,
                                                        eVelikostCtverecku, aCtvereckyVetsi})
        nadMrizkou->addWidget(w);
    // The slider itself limits the value to its range, so stepping past 0 or 100 needs no check in
    // these four buttons.
    connect(aZmensit, &QToolButton::clicked, this, [this] { eZvetseniUkazek->setValue(eZvetseniUkazek->value() - 5); });
    connect(aZvetsit, &QToolButton::clicked, this, [this] { eZvetseniUkazek->setValue(eZvetseniUkazek->value() + 5); });
    connect(aCtvereckyMensi, &QToolButton::clicked, this,
            [this] { eVelikostCtverecku->setValue(eVelikostCtverecku->value() - 5); });
    connect(aCtvereckyVetsi, &QToolButton::clicked, this,
            [this] { eVelikostCtverecku->setValue(eVelikostCtverecku->value() + 5); });
    mrizka->addLayout(nadMrizkou);
    grSrafy = new tDrawGrid(pHlavni);
    grSrafy->setObjectName("grSrafy");
    grSrafy->NastavVelikostBunky(150, 150);
    grSrafy->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With the scroll bar always present, the viewport keeps its width whether or not the rows
    // fit, and so the column count from RozvrhniMrizku does not depend on the row count.
    grSrafy->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grSrafy->setMinimumSize(320, 200);
    grSrafy->KresliBunku = [this](QPainter *p, const QRect &r, int c, int rr, bool v, bool f) {
        KresliBunku(p, r, c, rr, v, f);
    };
    // The last row may be only partly filled: 7 patterns in 3 columns leave column 1 of row 2 with
    // index 7, which cannot be selected.
    grSrafy->setMuzeVybrat([this](int c, int r) { return r * grSrafy->ColCount() + c < int(SrafyVKategorii.size()); });
    // Passes the grid's resize to eventFilter, which lays the columns out again.
    grSrafy->installEventFilter(this);
    mrizka->addWidget(grSrafy, 1);
    dole->addLayout(mrizka, 1);

    auto *vpravo = new QVBoxLayout;
    auto *skupinaMinule = new QGroupBox(QStringLiteral("Naposledy použité:"), pHlavni);
    auto *mMinule = new QVBoxLayout(skupinaMinule);
    grMinule = new tDrawGrid(skupinaMinule);
    grMinule->setObjectName("grMinule");
    grMinule->NastavVelikostBunky(60, 60);
    grMinule->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grMinule->setToolTip(QStringLiteral("Klepnutím můžete šrafování vybrat (popř. poklepáním je rovnou použít)"));
    grMinule->setMinimumSize(200, 140);
    grMinule->KresliBunku = [this](QPainter *p, const QRect &r, int c, int rr, bool v, bool f) {
        KresliMinulou(p, r, c, rr, v, f);
    };
    grMinule->setMuzeVybrat(
        [this](int c, int r) { return r * grMinule->ColCount() + c < PouziteSrafy().Count(); });
    mMinule->addWidget(grMinule);
    vpravo->addWidget(skupinaMinule, 1);
    vpravo->addWidget(new QLabel(QStringLiteral("Náhled:"), pHlavni));
    eNahled = new tNahled(pHlavni);
    eNahled->setMinimumSize(200, 120);
    eNahled->Kresli = [this](QPainter *p, const QRect &r) { KresliNahled(p, r); };
    vpravo->addWidget(eNahled);
    dole->addLayout(vpravo);
    fHlavniLayout->addLayout(dole, 1);

    auto *aOK = new QAction(QStringLiteral("&OK"), this);
    aOK->setShortcut(Qt::Key_F9);
    aOK->setShortcutContext(Qt::WindowShortcut);
    // The shortcut works only once the action belongs to a widget; added to the dialog, it reacts
    // whichever control has the focus.
    addAction(aOK);
    connect(aOK, &QAction::triggered, this, [this] { VzorForm::SpustSOsetrenim([this] { OKClick(); }); });
    if (btnOk) btnOk->setToolTip(QStringLiteral("F9"));

    // Events.
    connect(eKategorie, &QTreeWidget::currentItemChanged, this, [this] {
        // Must come first: it refills SrafyVKategorii, which the next test and ZvolBunku read.
        RozvrhniMrizku();
        if (Programove || SrafyVKategorii.empty()) return;
        // Picking a category also chooses its first pattern. ZvolBunku is called directly, because
        // RozvrhniMrizku moves the selection with Programove set, when the grid's own handler does
        // nothing.
        grSrafy->Vyber(0, 0);
        grSrafy->scrollToTop();
        ZvolBunku(0, 0);
    });
    connect(grSrafy, &tDrawGrid::BunkaVybrana, this, [this](int c, int r) {
        if (!Programove) ZvolBunku(c, r);
    });
    connect(grSrafy, &tDrawGrid::BunkaPoklepana, this, [this] { VzorForm::SpustSOsetrenim([this] { OKClick(); }); });
    connect(grMinule, &tDrawGrid::BunkaVybrana, this, [this](int c, int r) {
        if (Programove) return;
        // Cells are numbered row by row: in 3 columns, column 2 of row 1 is entry 5. A cell beyond
        // the last entry is ignored.
        const int i = r * grMinule->ColCount() + c;
        if (i < 0 || i >= PouziteSrafy().Count()) return;
        // The recent hatching whole is the user's choice: OK gives it to the elements, its
        // covers too, whatever they had when the dialog opened.
        tSrafovaniVPudoryseObj s;
        s.Assign(PouziteSrafy().GetItem(i));
        // The same hatching is passed on both sides, so every value counts as shared and nothing
        // is left undecided.
        UkazHodnoty(s, s);
        // UkazHodnoty has just noted the slider's value as the filled one, so ZiskejNastaveni
        // would take the cover for untouched. The value kept here makes it write the cover all the
        // same, without rounding to whole percent.
        fKrytiVybrane = s.Kryti;
        fPodlozeniKrytiVybrane = s.PodlozeniKryti;
        eNahled->update();
    });
    connect(grMinule, &tDrawGrid::BunkaPoklepana, this, [this] {
        // Without a recent hatching a double click in the empty grid does not close the dialog.
        if (PouziteSrafy().Count() > 0) VzorForm::SpustSOsetrenim([this] { OKClick(); });
    });
    connect(eBarva, &tBarva::OnChange, this, [this] {
        // A colour value of 0 counts as no colour, here as well as in the preview and in
        // ZiskejNastaveni.
        if (Programove || eBarva->GetBarvaBgra() == 0) return;
        // The preview uses the picked colour only while the box is ticked, so picking a colour
        // ticks it.
        eVlastniBarva->setCheckState(Qt::Checked);
        frKryti->PripravPosuvnik(Barva::BgraNaColor(eBarva->GetBarvaBgra()));
        eNahled->update();
    });
    connect(ePodlozeniBarva, &tBarva::OnChange, this, [this] {
        if (Programove || ePodlozeniBarva->GetBarvaBgra() == 0) return;
        ePodlozeniVlastniBarva->setCheckState(Qt::Checked);
        frPodlozeniKryti->PripravPosuvnik(Barva::BgraNaColor(ePodlozeniBarva->GetBarvaBgra()));
        eNahled->update();
    });
    // stateChanged is used because these boxes have a third, undecided state that must also reach
    // the preview.
    for (QCheckBox *b : {eVlastniBarva, ePodlozeniPouzit, ePodlozeniVlastniBarva})
        connect(b, &QCheckBox::stateChanged, this, [this] { eNahled->update(); });
    connect(eUhel, &QLineEdit::textChanged, this, [this] { eNahled->update(); });
    connect(eMeritko, &QComboBox::editTextChanged, this, [this] { eNahled->update(); });
    frKryti->PoZmene = [this](TfrKrytiFrame *) { eNahled->update(); };
    frPodlozeniKryti->PoZmene = [this](TfrKrytiFrame *) { eNahled->update(); };
    // The size of the samples changes only the pictures, while the size of the cells changes how
    // many columns fit and needs a new layout.
    connect(eZvetseniUkazek, &QSlider::valueChanged, this, [this] { Prekresli(); });
    connect(eVelikostCtverecku, &QSlider::valueChanged, this, [this] { RozvrhniMrizku(); });

    // The default category is selected; its grid is laid out.
    for (int i = 0; i < eKategorie->topLevelItemCount(); ++i)
        if (eKategorie->topLevelItem(i)->data(0, Qt::UserRole).toInt() == fSeznam->fIdVychoziKategorie)
            eKategorie->setCurrentItem(eKategorie->topLevelItem(i));
    resize(980, 640);
    // This layout works with widths from before the dialog is shown; showEvent repeats it with the
    // final ones.
    RozvrhniMrizku();
    RozvrhniMinule();
    // From here on the signals of the controls count as the user's actions.
    Programove = false;
}

TVyberSrafovaniForm::~TVyberSrafovaniForm() = default;

// Returns the id stored in the selected node, or -1 when no category is selected. Callers test for
// a negative id before they use the patterns.
int TVyberSrafovaniForm::IdVybraneKategorie() const {
    QTreeWidgetItem *u = eKategorie->currentItem();
    return u ? u->data(0, Qt::UserRole).toInt() : -1;
}

double TVyberSrafovaniForm::Zvetseni() const { return UNI::TrackBarNaKoeficientSymetricky(eZvetseniUkazek, 10); }

int TVyberSrafovaniForm::VelikostBunky() const {
    // A slider coefficient of 1 gives the basic cell of 150 pixels; other coefficients scale it,
    // rounded to whole pixels.
    return int(std::lround(UNI::TrackBarNaKoeficientSymetricky(eVelikostCtverecku, 3) * 150));
}

// Refills SrafyVKategorii from the selected category and fits the grid to the current width. It
// runs after a change of category, cell size or grid size, and does not change fNazevSrafy.
void TVyberSrafovaniForm::RozvrhniMrizku() {
    const int id = IdVybraneKategorie();
    SrafyVKategorii.clear();
    // With no category selected the id is -1 and the list stays empty. The patterns keep the order
    // of fSeznam, and only pointers to them are stored.
    for (int32_t i = 0; i < fSeznam->Count(); ++i)
        if (fSeznam->GetItem(i)->fIdKategorie == id && id >= 0) SrafyVKategorii.push_back(fSeznam->GetItem(i));
    // The selection is remembered as a running index, because its column and row lose their
    // meaning once the column count changes. It must be read before NastavRozmer.
    const int predchozi = grSrafy->Row() >= 0 ? grSrafy->Row() * grSrafy->ColCount() + grSrafy->Col() : -1;
    const int bunka = std::max(1, VelikostBunky());
    const int cara = grSrafy->GridLineWidth();
    // As many whole cells as fit, but at least one: with a viewport of 470, cells of 150 and a
    // line of 1, (470 + 1 - 4) / 151 gives 3 columns.
    const int sloupcu = std::max(1, (grSrafy->viewport()->width() + cara - 4) / (cara + bunka));
    // Rounds up to whole rows: 7 patterns in 3 columns take 6 / 3 + 1 = 3 rows. The size is cast
    // to int before 1 is subtracted, since an unsigned zero would wrap round; an empty category
    // still gets one row.
    const int radku = std::max(1, (int(SrafyVKategorii.size()) - 1) / sloupcu + 1);
    // Painting is held back so that the states between the new size and the new selection are not
    // shown.
    grSrafy->setUpdatesEnabled(false);
    // The previous value is restored at the end instead of plain false, because callers such as
    // VyberSrafuPodleJmena already have the flag set.
    const bool p = Programove;
    Programove = true;
    grSrafy->NastavVelikostBunky(bunka, bunka);
    grSrafy->NastavRozmer(sloupcu, radku);
    grSrafy->horizontalScrollBar()->setValue(0);
    if (!SrafyVKategorii.empty()) {
        // The first cell is the fallback; the earlier index replaces it when it still exists.
        // Index 7, at column 1 of row 2 in a grid of 3 columns, moves to column 3 of row 1 when
        // there are 4.
        grSrafy->Vyber(0, 0);
        if (predchozi >= 0 && predchozi < int(SrafyVKategorii.size())) grSrafy->Vyber(predchozi % sloupcu, predchozi / sloupcu);
    }
    Programove = p;
    grSrafy->setUpdatesEnabled(true);
    grSrafy->viewport()->update();
}

void TVyberSrafovaniForm::RozvrhniMinule() {
    const int cara = grMinule->GridLineWidth();
    // The same fitting as in RozvrhniMrizku, with the fixed cell of 60 pixels set in the
    // constructor. A viewport of 200 with lines of 1 gives 197 / 61 = 3 columns.
    const int sloupcu = std::max(1, (grMinule->viewport()->width() + cara - 4) / (cara + 60));
    const int radku = std::max(1, (PouziteSrafy().Count() - 1) / sloupcu + 1);
    const bool p = Programove;
    Programove = true;
    grMinule->NastavRozmer(sloupcu, radku);
    Programove = p;
}

// Brings the tree and the grid to the named pattern without touching fNazevSrafy. An empty name or
// one the list does not know leaves the selection where it is.
void TVyberSrafovaniForm::VyberSrafuPodleJmena(const QString &jmeno) {
    if (jmeno.isEmpty()) return;
    const tSrafovaniKompletni *vzor = fSeznam->NajdiPodleJmena(jmeno);
    if (!vzor) return;
    const bool p = Programove;
    // Keeps the category handler from choosing the first pattern of the category, which would
    // overwrite the name being looked for.
    Programove = true;
    for (int i = 0; i < eKategorie->topLevelItemCount(); ++i)
        if (eKategorie->topLevelItem(i)->data(0, Qt::UserRole).toInt() == vzor->fIdKategorie)
            eKategorie->setCurrentItem(eKategorie->topLevelItem(i));
    // Called explicitly because the tree sends no signal when the right category is already
    // current.
    RozvrhniMrizku();
    // Names are compared without regard to upper and lower case.
    const QString hledane = jmeno.toUpper();
    for (size_t i = 0; i < SrafyVKategorii.size(); ++i) {
        if (SrafyVKategorii[i]->fJmeno.toUpper() != hledane) continue;
        const int c = int(i) % grSrafy->ColCount(), r = int(i) / grSrafy->ColCount();
        grSrafy->Vyber(c, r);
        // Scrolls the row to the top where the range allows it: with cells of 150 and a line of 1,
        // row 2 starts at 2 * 151 = 302.
        grSrafy->verticalScrollBar()->setValue(r * (grSrafy->DefaultRowHeight() + grSrafy->GridLineWidth()));
        break;
    }
    Programove = p;
    grSrafy->viewport()->update();
}

// Makes the pattern in a cell the chosen one and switches the type to pattern hatching. Without a
// category, or for a cell past the last pattern, nothing changes.
void TVyberSrafovaniForm::ZvolBunku(int c, int r) {
    if (IdVybraneKategorie() < 0) return;
    const int i = r * grSrafy->ColCount() + c;
    if (i < 0 || i >= int(SrafyVKategorii.size())) return;
    // The name is stored before the radio button is checked, because ZmenaTypu reads it.
    fNazevSrafy = SrafyVKategorii[size_t(i)]->fJmeno;
    const bool p = Programove;
    Programove = true;
    eSrafovani1->setChecked(true);
    pPodlozeni->setVisible(true);
    Programove = p;
    Prekresli();
}

void TVyberSrafovaniForm::ZmenaTypu() {
    if (eSrafovani1->isChecked()) {
        // The user asked for pattern hatching but no pattern is chosen yet, so the substitute one
        // is taken and found in the grid. When UkazHodnoty checks the button, Programove is set
        // and the name stays empty, which keeps the differing patterns of two elements.
        if (!Programove && fNazevSrafy.isEmpty()) {
            fNazevSrafy = SrafovaniDat::NazevNahradniSrafy();
            VyberSrafuPodleJmena(fNazevSrafy);
        }
        pPodlozeni->setVisible(true);
    } else {
        pPodlozeni->setVisible(false);
    }
    Prekresli();
}

// Turns the angle by 15 degrees in the given direction and keeps it from 0 up to, but not
// including, 360.
void TVyberSrafovaniForm::OtocUhel(int smer) {
    const QString t = UNI::OrizniText(eUhel->text());
    double v = 0;
    try {
        v = UNI::DesetinneCisloZTextu(t);
    } catch (const ExHortana &) {
        // Text that is no number is left as the user typed it.
        return;
    }
    v += 15.0 * smer;
    // 350 + 15 gives 365 and then 5. fmod keeps the sign, so 0 - 15 stays -15 and the next line
    // makes it 345.
    v = std::fmod(v, 360.0);
    if (v < 0) v += 360.0;
    eUhel->setText(TextUhlu(v));
}

// platne tells whether the field holds a finite number. If not, 1 is returned so that the preview
// can still draw, while ZiskejNastaveni looks at platne and leaves the stored scale alone.
double TVyberSrafovaniForm::CtiMeritko(bool &platne) const {
    // Read as every other number of the program: a decimal comma or point and an expression
    // are taken, while "nan" or "inf" (which the locale's reader would accept) are no scale.
    // The preview and OK use the same value, so that the sample shows what is stored.
    double m = 0;
    try {
        // A stored scale left as shown is itself, with every digit.
        if (!UNI::PonechaneCislo(eMeritko, m)) m = UNI::DesetinneCisloZTextu(eMeritko->currentText());
        platne = std::isfinite(m);
    } catch (const ExHortana &) {
        platne = false;
    }
    // The sign is dropped and the size limited: -2 becomes 2 and 0 becomes 0.01, both still
    // reported as valid.
    return platne ? std::clamp(std::fabs(m), 0.01, 1000000.0) : 1.0;
}

// Only asks for a repaint; the pictures are made later, when Qt paints the widgets.
void TVyberSrafovaniForm::Prekresli() {
    grSrafy->viewport()->update();
    grMinule->viewport()->update();
    eNahled->update();
}

// Returns the picture of one cell, from the cache when the same one was drawn before. A null
// picture means that the cell has no pattern or no area.
QImage TVyberSrafovaniForm::UkazkaBunky(int index, const QSize &velikost, bool vybrana, QColor barvaBunky) {
    if (index < 0 || index >= int(SrafyVKategorii.size()) || velikost.isEmpty()) return {};
    const tSrafovaniKompletni *vzor = SrafyVKategorii[size_t(index)];
    // The chosen pattern gets a white ground, so it stands out even when the grid's selection is
    // on another cell.
    const bool zvolena = vzor->fJmeno == fNazevSrafy;
    const QColor pozadi = zvolena ? QColor(Qt::white) : Smichej(barvaBunky, Qt::white, 0.8);
    // Whether the pattern is the chosen one is not part of the key by itself: it affects the
    // picture only through the ground colour, which is. Anything new that changes the drawing must
    // be added to the key, or old pictures would be shown.
    const tKlicUkazky klic{vzor, velikost.width(), velikost.height(), Zvetseni(), vybrana, pozadi.rgb(),
                           barvaBunky.rgb()};
    auto it = fUkazky.constFind(klic);
    if (it != fUkazky.constEnd()) return *it;
    // Counts pictures really drawn; cells served from the cache do not get here.
    ++PocetKresleniUkazek;
    QImage bunka(velikost, QImage::Format_ARGB32_Premultiplied);
    bunka.fill(barvaBunky);
    // Leaves a border of 4 pixels on each side. In a cell of 8 pixels or less nothing remains, the
    // image is null, and the plain cell is returned.
    QImage obr(velikost - QSize(8, 8), QImage::Format_ARGB32_Premultiplied);
    if (obr.isNull()) return bunka;
    obr.fill(pozadi);
    tSrafovaniVPudoryseObj s;
    s.Typ = tSrafovaniVPudoryseObj::tsVzor;
    s.NazevSrafy = vzor->fJmeno;
    // The factor 64 is the same in all samples of this dialog and its frame. Changed in one place
    // only, it would show the same hatching at different densities.
    s.Meritko = Zvetseni() * 64;
    UkazkaSrafovani::Nakresli(s, obr, UkazkaSrafovani::kVychoziBarva, UkazkaSrafovani::kVychoziBarva, *fSeznam);
    QPainter p(&obr);
    const QFontMetrics fm(font());
    // The name is written only if a line of text is lower than a quarter of the sample; in small
    // cells it would cover the hatching.
    if (fm.height() < obr.height() / 4) {
        const int sirka = fm.horizontalAdvance(vzor->fJmeno);
        // The box is centred with 2 pixels on each side of the text: a name 60 wide in a sample
        // 142 wide starts at (142 - 64) / 2 = 39 and ends at 103. A name that is too long starts
        // at 1 and its box is cut at the right edge.
        const int l = std::max(1, (obr.width() - sirka - 4) / 2);
        // With a sample of 142 and a text height of 15, the box starts at 142 - 22 = 120 and,
        // being 18 high, ends at 138.
        const int t = obr.height() - fm.height() * 12 / 8;
        const int r = std::min(l + sirka + 4, obr.width() - 1);
        const int b = t + fm.height() * 10 / 8;
        const QColor box = Smichej(barvaBunky, Qt::yellow, 0.3);
        // A QRect made from two points includes both corners, hence one less in each direction.
        p.fillRect(QRect(QPoint(l, t), QPoint(r - 1, b - 1)), box);
        p.setPen(Q(Barva::KontrastniBarva(Z(box))));
        // drawText takes the position of the baseline, so the ascent is added to the top of the
        // text.
        p.drawText(QPoint(l + 2, t + fm.height() / 8 + fm.ascent()), vzor->fJmeno);
    }
    // The painter has to finish with the sample before the sample is drawn into the cell.
    p.end();
    QPainter pb(&bunka);
    pb.drawImage(4, 4, obr);
    pb.end();
    // Every step of a slider brings new keys, so the cache is emptied as a whole once it holds
    // more than 2000 pictures.
    if (fUkazky.size() > 2000) fUkazky.clear();
    fUkazky.insert(klic, bunka);
    return bunka;
}

void TVyberSrafovaniForm::KresliBunku(QPainter *p, const QRect &r, int sloupec, int radek, bool vybrana, bool fokus) {
    const QColor barva = vybrana ? palette().color(QPalette::Highlight) : grSrafy->palette().color(QPalette::Base);
    const int index = radek * grSrafy->ColCount() + sloupec;
    // The cached picture is the whole cell: its colour around the sample 4 pixels inside.
    const QImage u = UkazkaBunky(index, r.size(), vybrana, barva);
    // Cells behind the last pattern get only the background colour.
    if (u.isNull()) {
        p->fillRect(r, barva);
        return;
    }
    p->drawImage(r.topLeft(), u);
    if (fokus) {
        p->setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        p->setBrush(Qt::NoBrush);
        // The dotted frame runs in the 4-pixel border around the sample. A one-pixel outline
        // reaches one pixel beyond the given width and height, so 4 is taken off on the right and
        // bottom against 3 on the left and top.
        p->drawRect(r.adjusted(3, 3, -4, -4));
    }
}

void TVyberSrafovaniForm::KresliMinulou(QPainter *p, const QRect &r, int sloupec, int radek, bool vybrana,
                                        bool fokus) {
    // Unlike in the pattern grid, the highlight needs the focus as well as the selection.
    const QColor barva = vybrana && fokus ? palette().color(QPalette::Highlight) : grMinule->palette().color(QPalette::Base);
    p->fillRect(r, barva);
    const int index = radek * grMinule->ColCount() + sloupec;
    if (index < 0 || index >= PouziteSrafy().Count()) return;
    const QRect vnitrek = r.adjusted(2, 2, -2, -2);
    QImage obr(vnitrek.size(), QImage::Format_ARGB32_Premultiplied);
    obr.fill(Smichej(barva, Qt::white, 0.8));
    tSrafovaniVPudoryseObj s;
    // Works on a copy, since the scale is changed for drawing and the entry in the list must keep
    // its own.
    s.Assign(PouziteSrafy().GetItem(index));
    // The hatching's own scale is kept next to the slider's enlargement, so recent hatchings that
    // differ only in scale look different.
    s.Meritko = Zvetseni() * s.Meritko * 64;
    UkazkaSrafovani::Nakresli(s, obr, UkazkaSrafovani::kVychoziBarva, UkazkaSrafovani::kVychoziBarva, *fSeznam);
    p->drawImage(vnitrek.topLeft(), obr);
}

// Draws the hatching from the present state of the controls without storing anything. It is called
// on each repaint, so half-typed input must not stop it.
void TVyberSrafovaniForm::KresliNahled(QPainter *p, const QRect &r) {
    // The picked colour is used only when the box is fully ticked; a box left undecided shows the
    // default colour.
    const TColor barva = eVlastniBarva->checkState() == Qt::Checked && eBarva->GetBarvaBgra() != 0
                             ? Barva::BgraNaColor(eBarva->GetBarvaBgra())
                             : UkazkaSrafovani::kVychoziBarva;
    const TColor podlozeni = ePodlozeniVlastniBarva->checkState() == Qt::Checked && ePodlozeniBarva->GetBarvaBgra() != 0
                                 ? Barva::BgraNaColor(ePodlozeniBarva->GetBarvaBgra())
                                 : UkazkaSrafovani::kVychoziBarva;
    bool platne;
    // An unreadable scale comes back as 1, so platne needs no test here.
    const double meritko = CtiMeritko(platne);
    const double uhel = UNI::VyrazNaDouble(eUhel->text());
    tSrafovaniVPudoryseObj s;
    if (eSrafovani1->isChecked() && IdVybraneKategorie() >= 0 && !fNazevSrafy.isEmpty()) {
        s.Typ = tSrafovaniVPudoryseObj::tsVzor;
        s.NazevSrafy = fNazevSrafy;
    } else if (eSrafovani4->isChecked()) {
        s.Typ = tSrafovaniVPudoryseObj::tsPlne;
    } else if (eSrafovani0->isChecked()) {
        p->fillRect(r, Qt::white);
        return;
    } else {
        // No type is checked when the two elements differ in type, and a pattern may still be
        // unnamed when they differ in pattern. Nothing is painted then.
        return;
    }
    // The sliders hold percent and the hatching a fraction: 40 becomes 0.4. A cover left undecided
    // is drawn as fully opaque.
    s.Kryti = frKryti->HodnotaZadana() ? frKryti->Hodnota() / 100.0f : 1.0f;
    s.PodlozeniKryti = frPodlozeniKryti->HodnotaZadana() ? frPodlozeniKryti->Hodnota() / 100.0f : 1.0f;
    s.Meritko = Zvetseni() * 64 * meritko;
    s.UhelSrafDeg = uhel;
    s.PodlozeniPouzit = ePodlozeniPouzit->checkState() == Qt::Checked;
    if (frTloustkaCary->JeVyplneno()) s.Cara = uint8_t(frTloustkaCary->AktHodnota());
    QImage obr(r.size(), QImage::Format_ARGB32_Premultiplied);
    obr.fill(Qt::white);
    UkazkaSrafovani::Nakresli(s, obr, barva, podlozeni, *fSeznam);
    p->drawImage(r.topLeft(), obr);
}

// Takes the two settings to edit; without the second one, the first stands for both. Their copies
// are the base from which OKClick builds its results, so the caller's objects are not written to.
void TVyberSrafovaniForm::Nastav(const tSrafovaniVPudoryseObj *aPuvodni, const tSrafovaniVPudoryseObj *aDruhy) {
    if (!aPuvodni) return;
    if (!aDruhy) aDruhy = aPuvodni;
    fKopiePuvodni.Assign(aPuvodni);
    fKopieDruhy.Assign(aDruhy);
    // Covers taken over from a recent hatching belong to the previous editing and must not leak
    // into this one.
    fKrytiVybrane.reset();
    fPodlozeniKrytiVybrane.reset();
    UkazHodnoty(*aPuvodni, *aDruhy);
}

// Fills the controls with what a and b have in common and leaves a control undecided where they
// differ. ZiskejNastaveni relies on these undecided states, so the two methods must be changed
// together.
void TVyberSrafovaniForm::UkazHodnoty(const tSrafovaniVPudoryseObj &a, const tSrafovaniVPudoryseObj &b) {
    const bool p = Programove;
    Programove = true;
    if (a.Typ == b.Typ) {
        if (a.Typ == tSrafovaniVPudoryseObj::tsVzor) eSrafovani1->setChecked(true);
        else if (a.Typ == tSrafovaniVPudoryseObj::tsPlne) eSrafovani4->setChecked(true);
        else eSrafovani0->setChecked(true);
    } else {
        // Elements of differing types: no type is offered, and OK keeps each one's own.
        ZrusVyberRadia({eSrafovani0, eSrafovani4, eSrafovani1});
    }
    pPodlozeni->setVisible(eSrafovani1->isChecked());
    // An empty name means that the patterns differ; ZiskejNastaveni then leaves each element its
    // own.
    fNazevSrafy = a.NazevSrafy == b.NazevSrafy ? a.NazevSrafy : QString();
    VyberSrafuPodleJmena(fNazevSrafy);
    // Shown to ten decimals, kept whole while the text stays.
    UNI::ZobrazPresneCislo(eUhel, a.UhelSrafDeg, UNI::StejnaCisla(a.UhelSrafDeg, b.UhelSrafDeg) ? TextUhlu(a.UhelSrafDeg) : QString());
    UNI::SpolecnaHodnotaCheckBox(eVlastniBarva, a.VlastniBarva, b.VlastniBarva);
    UNI::SpolecnaBarva(eBarva, a.BarvaBgra, b.BarvaBgra);
    if (a.BarvaBgra == b.BarvaBgra) frKryti->PripravPosuvnik(Barva::BgraNaColor(a.BarvaBgra));
    UNI::ZobrazPresneCislo(eMeritko, a.Meritko, a.Meritko != b.Meritko);
    // Differing line widths are passed as -1.
    frTloustkaCary->Nastav(a.Cara == b.Cara ? a.Cara : -1, 100);
    // The filled percentage is remembered so that an untouched slider can be told from a moved
    // one. A cover of 0.375 is shown as 38, and writing that back would turn it into 0.38.
    // Differing covers are marked by -1, which no whole percentage from 0 up can equal.
    fKrytiNaplnene = a.Kryti == b.Kryti ? int(std::lround(a.Kryti * 100)) : -1;
    if (fKrytiNaplnene >= 0) frKryti->SetHodnota(fKrytiNaplnene);
    else frKryti->SetHodnotaZadana(false);
    UNI::SpolecnaHodnotaCheckBox(ePodlozeniPouzit, a.PodlozeniPouzit, b.PodlozeniPouzit);
    UNI::SpolecnaHodnotaCheckBox(ePodlozeniVlastniBarva, a.PodlozeniVlastniBarva, b.PodlozeniVlastniBarva);
    UNI::SpolecnaBarva(ePodlozeniBarva, a.PodlozeniBarvaBgra, b.PodlozeniBarvaBgra);
    if (a.PodlozeniBarvaBgra == b.PodlozeniBarvaBgra)
        frPodlozeniKryti->PripravPosuvnik(Barva::BgraNaColor(a.PodlozeniBarvaBgra));
    fPodlozeniKrytiNaplnene = a.PodlozeniKryti == b.PodlozeniKryti ? int(std::lround(a.PodlozeniKryti * 100)) : -1;
    if (fPodlozeniKrytiNaplnene >= 0) frPodlozeniKryti->SetHodnota(fPodlozeniKrytiNaplnene);
    else frPodlozeniKryti->SetHodnotaZadana(false);
    Programove = p;
    Prekresli();
}

// Writes the decided controls into c and leaves its other fields as they were. It is called once
// for each of the two settings, so a value they do not share stays different unless the user set
// it.
void TVyberSrafovaniForm::ZiskejNastaveni(tSrafovaniVPudoryseObj &c) const {
    // When no type is checked, none of the branches applies and c keeps its type.
    if (eSrafovani0->isChecked()) c.Typ = tSrafovaniVPudoryseObj::tsZadne;
    else if (eSrafovani1->isChecked()) c.Typ = tSrafovaniVPudoryseObj::tsVzor;
    else if (eSrafovani4->isChecked()) c.Typ = tSrafovaniVPudoryseObj::tsPlne;
    if (!fNazevSrafy.isEmpty()) c.NazevSrafy = fNazevSrafy;
    // An empty field stands for differing scales and unreadable text for no scale; either way c
    // keeps its own.
    if (!UNI::OrizniText(eMeritko->currentText()).isEmpty()) {
        bool platne;
        const double m = CtiMeritko(platne);
        if (platne) c.Meritko = m;
    }
    // The exact number is preferred while the shown text is untouched: an angle of one third is
    // displayed with ten decimals, and reading it back would lose the rest.
    if (double presne = 0; UNI::PonechaneCislo(eUhel, presne)) {
        c.UhelSrafDeg = presne;
    } else if (!UNI::OrizniText(eUhel->text()).isEmpty()) {
        try {
            c.UhelSrafDeg = UNI::DesetinneCisloZTextu(eUhel->text());
        } catch (const ExHortana &) {
        }
    }
    // The third state means undecided, so only a box that is clearly on or off is written.
    if (eVlastniBarva->checkState() != Qt::PartiallyChecked) c.VlastniBarva = eVlastniBarva->isChecked();
    if (eBarva->GetBarvaBgra() != 0) c.BarvaBgra = eBarva->GetBarvaBgra();
    if (frTloustkaCary->JeVyplneno()) c.Cara = uint8_t(frTloustkaCary->AktHodnota());
    // A moved slider wins. If it still shows the filled value, the cover is written only when it
    // came from a recent hatching; otherwise c keeps its exact cover. After differing covers the
    // filled value is -1, so a percentage the user gives is written.
    if (frKryti->HodnotaZadana() && frKryti->Hodnota() != fKrytiNaplnene) c.Kryti = frKryti->Hodnota() / 100.0f;
    else if (frKryti->HodnotaZadana() && fKrytiVybrane) c.Kryti = *fKrytiVybrane;
    if (ePodlozeniPouzit->checkState() != Qt::PartiallyChecked) c.PodlozeniPouzit = ePodlozeniPouzit->isChecked();
    if (ePodlozeniVlastniBarva->checkState() != Qt::PartiallyChecked)
        c.PodlozeniVlastniBarva = ePodlozeniVlastniBarva->isChecked();
    if (ePodlozeniBarva->GetBarvaBgra() != 0) c.PodlozeniBarvaBgra = ePodlozeniBarva->GetBarvaBgra();
    // The cover of the underlay follows the same order as the cover of the hatching above.
    if (frPodlozeniKryti->HodnotaZadana() && frPodlozeniKryti->Hodnota() != fPodlozeniKrytiNaplnene)
        c.PodlozeniKryti = frPodlozeniKryti->Hodnota() / 100.0f;
    else if (frPodlozeniKryti->HodnotaZadana() && fPodlozeniKrytiVybrane)
        c.PodlozeniKryti = *fPodlozeniKrytiVybrane;
}

void TVyberSrafovaniForm::OKClick() {
    // Both results start from the original copies, so what the controls leave undecided comes from
    // each element.
    fVysledek1.Assign(&fKopiePuvodni);
    fVysledek2.Assign(&fKopieDruhy);
    ZiskejNastaveni(fVysledek1);
    ZiskejNastaveni(fVysledek2);
    // Only a result common to both settings goes among the recent hatchings; with two different
    // ones there is no single hatching to remember.
    if (!fVysledek1.JeOdlisne(&fVysledek2)) PouziteSrafy().PridejPouziteSrafy(&fVysledek1);
    done(ModalniVysledek::mrOk);
}

void TVyberSrafovaniForm::showEvent(QShowEvent *e) {
    TVzorBezPaneluOkForm::showEvent(e);
    // The grids are laid out once more after the base class has handled the event, and only then
    // is the pattern looked up, because its column and row depend on the column count.
    RozvrhniMrizku();
    RozvrhniMinule();
    VyberSrafuPodleJmena(fNazevSrafy);
    eMeritko->setFocus();
    // The scale is selected whole, so typing replaces it at once.
    eMeritko->lineEdit()->selectAll();
}

bool TVyberSrafovaniForm::eventFilter(QObject *o, QEvent *e) {
    if (e->type() == QEvent::MouseButtonDblClick && (o == eSrafovani0 || o == eSrafovani4 || o == eSrafovani1)) {
        // The type is checked before OKClick reads the buttons; returning true ends the handling
        // of the event.
        static_cast<QRadioButton *>(o)->setChecked(true);
        VzorForm::SpustSOsetrenim([this] { OKClick(); });
        return true;
    }
    // The number of columns depends on the width. The event itself goes on to the base class and
    // is not consumed.
    if (o == grSrafy && e->type() == QEvent::Resize) RozvrhniMrizku();
    return TVzorBezPaneluOkForm::eventFilter(o, e);
}

// --- the frame -----------------------------------------------------------------------------

TfrSrafovaniFrame::TfrSrafovaniFrame(QWidget *parent) : QWidget(parent) {
    // Both the sample and the button lead to Upravit, so a click on the picture edits the hatching
    // too.
    auto *m = new QVBoxLayout(this);
    m->setContentsMargins(0, 0, 0, 0);
    Skupina = new QGroupBox(QStringLiteral("Šrafování v půdoryse:"), this);
    auto *s = new QHBoxLayout(Skupina);
    eNahled = new tNahled(Skupina);
    eNahled->setMinimumSize(80, 40);
    eNahled->setCursor(Qt::PointingHandCursor);
    eNahled->setToolTip(QStringLiteral("Upravit šrafování..."));
    eNahled->Kresli = [this](QPainter *p, const QRect &r) { KresliNahled(p, r); };
    aUpravit = new QPushButton(QStringLiteral("&Upravit..."), Skupina);
    aUpravit->setToolTip(QStringLiteral("Upravit šrafování..."));
    s->addWidget(eNahled, 1);
    s->addWidget(aUpravit);
    m->addWidget(Skupina);
    connect(aUpravit, &QPushButton::clicked, this, [this] { Upravit(); });
    connect(eNahled, &tNahled::Kliknuto, this, [this] { Upravit(); });
}

// Takes copies of the settings; with one element the second copy equals the first, so every field
// counts as shared. A null first setting leaves the frame as it was.
void TfrSrafovaniFrame::Nastav(const tSrafovaniVPudoryseObj *aData1, const tSrafovaniVPudoryseObj *aData2) {
    if (!aData1) return;
    fPrvniNastaveni.Assign(aData1);
    fDruheNastaveni.Assign(aData2 ? aData2 : aData1);
    eNahled->update();
}

// Writes into an element only the fields in which both settings agree. With an angle of 45 in both
// and scales 1 and 2, the element gets the angle and keeps its own scale.
void TfrSrafovaniFrame::ZapisNastaveniDoPrvku(tSrafovaniVPudoryseObj *c) const {
    if (!c) return;
    const tSrafovaniVPudoryseObj &a = fPrvniNastaveni, &b = fDruheNastaveni;
    if (a.Typ == b.Typ) c->Typ = a.Typ;
    if (a.NazevSrafy == b.NazevSrafy) c->NazevSrafy = a.NazevSrafy;
    if (a.Cara == b.Cara) c->Cara = a.Cara;
    // Only a value every element shares exactly: one that differs in the last digits stays
    // each element's own.
    if (a.UhelSrafDeg == b.UhelSrafDeg) c->UhelSrafDeg = a.UhelSrafDeg;
    if (a.Meritko == b.Meritko) c->Meritko = a.Meritko;
    if (a.VlastniBarva == b.VlastniBarva) c->VlastniBarva = a.VlastniBarva;
    if (a.BarvaBgra == b.BarvaBgra) c->BarvaBgra = a.BarvaBgra;
    if (a.Kryti == b.Kryti) c->Kryti = a.Kryti;
    if (a.PodlozeniPouzit == b.PodlozeniPouzit) c->PodlozeniPouzit = a.PodlozeniPouzit;
    if (a.PodlozeniVlastniBarva == b.PodlozeniVlastniBarva) c->PodlozeniVlastniBarva = a.PodlozeniVlastniBarva;
    if (a.PodlozeniBarvaBgra == b.PodlozeniBarvaBgra) c->PodlozeniBarvaBgra = a.PodlozeniBarvaBgra;
    if (a.PodlozeniKryti == b.PodlozeniKryti) c->PodlozeniKryti = a.PodlozeniKryti;
}

// Runs the dialog on both settings and takes over the result only after OK; any other result
// leaves the frame unchanged. Zobraz, when set, runs the dialog in place of exec.
void TfrSrafovaniFrame::Upravit() {
    TVyberSrafovaniForm f(window());
    f.Nastav(&fPrvniNastaveni, &fDruheNastaveni);
    const int vysledek = Zobraz ? Zobraz(f) : f.exec();
    if (vysledek != ModalniVysledek::mrOk) return;
    // The controls keep their values after the dialog closes, so they are read directly into each
    // setting. Undecided fields stay as they were, because the settings are the same ones the
    // dialog was filled from.
    f.ZiskejNastaveni(fPrvniNastaveni);
    f.ZiskejNastaveni(fDruheNastaveni);
    Nastav(&fPrvniNastaveni, &fDruheNastaveni);
}

// Tells whether one sample can stand for both settings, comparing only fields that matter for the
// given type. A solid fill does not look at pattern, angle or scale, and a colour counts only
// where the own colour is switched on.
bool TfrSrafovaniFrame::ShodneProUkazku() const {
    const tSrafovaniVPudoryseObj &a = fPrvniNastaveni, &b = fDruheNastaveni;
    if (a.Typ != b.Typ) return false;
    if (a.Typ == tSrafovaniVPudoryseObj::tsVzor)
        return a.NazevSrafy == b.NazevSrafy && a.Cara == b.Cara && UNI::StejnaCisla(a.UhelSrafDeg, b.UhelSrafDeg) &&
               a.Meritko == b.Meritko && a.VlastniBarva == b.VlastniBarva && (!a.VlastniBarva || a.BarvaBgra == b.BarvaBgra);
    if (a.Typ == tSrafovaniVPudoryseObj::tsPlne)
        return a.VlastniBarva == b.VlastniBarva && (!a.VlastniBarva || a.BarvaBgra == b.BarvaBgra);
    // What remains is a type without pattern or fill, where there is nothing further to compare.
    return true;
}

void TfrSrafovaniFrame::KresliNahled(QPainter *p, const QRect &r) {
    // A sample is drawn only when it is true for both settings. Without hatching, or with settings
    // that differ, an empty white box with a black outline is shown.
    if (ShodneProUkazku() && fPrvniNastaveni.Typ != tSrafovaniVPudoryseObj::tsZadne) {
        QImage obr(r.size(), QImage::Format_ARGB32_Premultiplied);
        obr.fill(Qt::white);
        tSrafovaniVPudoryseObj s;
        s.Assign(&fPrvniNastaveni);
        // The scale is multiplied in the copy; done in fPrvniNastaveni, it would grow with each
        // repaint.
        s.Meritko *= 64;
        UkazkaSrafovani::Nakresli(s, obr, UkazkaSrafovani::kVychoziBarva, UkazkaSrafovani::kVychoziBarva);
        p->drawImage(r.topLeft(), obr);
    } else {
        p->fillRect(r, Qt::white);
        p->setPen(Qt::black);
        p->setBrush(Qt::NoBrush);
        // One pixel less in width and height keeps the right and bottom lines inside the widget.
        p->drawRect(r.adjusted(0, 0, -1, -1));
    }
}
