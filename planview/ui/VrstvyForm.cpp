/*
 * Implements the layer list dialog with its two helpers, one for a layer's properties and one for
 * the fate of a deleted layer's elements. Nastav picks one of three modes: defining layers,
 * choosing a layer, or editing a separate visibility set. Changes to project layers take effect at
 * once and mostly end in Zmena, which records an undo step through fKrok and rebuilds the list; a
 * visibility set is edited as a copy and handed over on OK. Rows are display positions, while
 * PuvodniCisloVrstvy is the layer's index in the project, and the two must not be mixed.
 */
#include "planview/ui/VrstvyForm.h"

#include "core/ui/SirkySloupcu.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "canvas/patterns/DruhyCarDat.h"
#include "core/Barva.h"
#include "core/Chyby.h"
#include "core/Dialogy.h"
#include "core/Stream.h"
#include "core/UNIText.h"
#include "core/UNIZpravy.h"
#include "core/ui/UNIOvladani.h"
#include "core/ui/OznaceniRadku.h"
#include "dialogs/annotations/ui/NastaveniCary.h"
#include "printing/RozvrzeniTisku.h"
#include "printing/ui/RozvrzeniForm.h"
#include "project/KrokNastaveni.h"
#include "project/Okna.h"
#include "project/Projekt.h"
#include "project/Undo.h"

namespace {
// Red sits in bits 16 to 23 and blue in the lowest byte, so 0x00FF8000 becomes red 255, green 128,
// blue 0; the top byte is ignored. The callers keep out index 255, which stands for no highlight.
QColor BarvaZvyrazneni(uint8_t index) {
    const TAlphaColor c = Barva::PaletaBgra[index];
    return QColor::fromRgb((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
}

// The action is also added to the parent widget, without which its shortcut would not work. The
// shortcut context limits the key to the time when that widget or one of its children has the
// focus.
QAction *AkceVrstev(QWidget *rodic, const char *jmeno, const QString &text, const QKeySequence &klavesa = {}) {
    auto *a = new QAction(text, rodic);
    a->setObjectName(QLatin1String(jmeno));
    if (!klavesa.isEmpty()) {
        a->setShortcut(klavesa);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    }
    rodic->addAction(a);
    return a;
}

QToolButton *TlacitkoVrstev(QWidget *rodic, QAction *a) {
    // The whole caption with its underlined letter, which presses the button with Alt: the text
    // a tool button takes from its action by itself drops both the "&" and the "..." that says
    // a dialog follows.
    const auto celyText = [a] {
        // Setting the icon text emits changed, which runs this function again; the comparison ends
        // that loop on the second pass.
        if (a->iconText() != a->text()) a->setIconText(a->text());
    };
    celyText();
    auto *b = new QToolButton(rodic);
    b->setDefaultAction(a);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QObject::connect(a, &QAction::changed, b, celyText);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // A command the window's mode has no use for is not shown at all (a tool button does not
    // follow its action's visibility on its own).
    b->setVisible(a->isVisible());
    QObject::connect(a, &QAction::changed, b, [a, b] {
        // Asks isVisibleTo the parent rather than isVisible, which is false for every widget of a
        // window not yet shown and would make the comparison meaningless during set-up.
        if (b->isVisibleTo(b->parentWidget()) != a->isVisible()) b->setVisible(a->isVisible());
    });
    return b;
}

// The sleeping layer's picture: a crescent moon with a small "z" above it.
QPixmap ObrazekUspaneVrstvy() {
    // Drawn once, on the first call, and shared afterwards. As a local static it is created after
    // the application object exists, which a QPixmap needs.
    static const QPixmap obraz = [] {
        QPixmap o(16, 16);
        o.fill(Qt::transparent);
        QPainter p(&o);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath mesic;
        mesic.addEllipse(QRectF(1, 4, 11, 11));
        QPainterPath vyrez;
        vyrez.addEllipse(QRectF(5, 2, 11, 11));
        // The crescent is a disc 11 wide at (1, 4) minus an equal disc moved 4 to the right and 2
        // up, so what is left lies at the lower left. The "z" takes the free corner at the upper
        // right.
        p.fillPath(mesic.subtracted(vyrez), QColor(0x30, 0x40, 0x90));
        p.setPen(QPen(QColor(0x30, 0x40, 0x90), 1.2));
        p.drawPolyline(QPolygonF({QPointF(10, 1), QPointF(15, 1), QPointF(10, 6), QPointF(15, 6)}));
        return o;
    }();
    return obraz;
}

// Column 0 draws the highlight square and the part of the name matching the search.
class tDelegatNazvu : public QStyledItemDelegate {
public:
    // The form is also the Qt parent, so the delegate is deleted with it and fForm stays valid as
    // long as the delegate does.
    tDelegatNazvu(TVrstvyForm *form) : QStyledItemDelegate(form), fForm(form) {}
    // Paints in two passes: the style draws the background, selection and focus with the text
    // taken out, then the name is drawn by hand in up to three pieces, so that the part matching
    // the search can have its own colours.
    void paint(QPainter *p, const QStyleOptionViewItem &volby, const QModelIndex &index) const override {
        QStyleOptionViewItem o = volby;
        initStyleOption(&o, index);
        const QString text = o.text;
        o.text.clear();
        QApplication::style()->drawControl(QStyle::CE_ItemViewItem, &o, p, o.widget);
        QRect r = o.rect;
        const tRazeniVrstvaObj *v = fForm->Polozka(index.row());
        if (!v) return;
        const int h = r.height();
        // Once any layer has a highlight colour, all rows are indented by one row height, with or
        // without a square, so the names stay aligned. For a row 24 high the margin is 4, the
        // square 16 and the name starts at 24 + 2 = 26.
        if (fForm->SeznamVrstevBarevneOdliseni) {
            if (v->Vrstva->BarevneOdliseni != 255) {
                const int okraj = h / 6;
                p->fillRect(QRect(r.left() + okraj, r.top() + okraj, h - 2 * okraj, h - 2 * okraj),
                            BarvaZvyrazneni(v->Vrstva->BarevneOdliseni));
            }
            r.setLeft(r.left() + h);
        }
        r.setLeft(r.left() + h / 9);
        // Without a match this is {0, 0}: the first piece is then empty and the last one,
        // text.mid(0), is the whole name.
        const auto [od, delka] = fForm->ShodaHledani(index.row());
        const QFontMetrics fm(o.font);
        if (delka > 0) {
            // Pieces are placed by the width of the text before them. For "Zdivo" and a match {1,
            // 3} the pieces are "Z", "div" and "o", and the yellow starts where "Z" ends.
            const int x0 = r.left() + fm.horizontalAdvance(text.left(od));
            const int sirka = fm.horizontalAdvance(text.mid(od, delka));
            p->fillRect(QRect(x0, r.top(), sirka, r.height()), Qt::yellow);
        }
        // The row's own text colour, before and after the match alike: on a selected row the
        // highlighted text's, or the rest of the name would be dark on the dark selection.
        QColor barva = o.palette.color(o.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text);
        // The model's red and grey apply to rows that are not selected; on the selection's
        // background the highlighted text colour wins.
        if (const QVariant c = index.data(Qt::ForegroundRole); c.isValid() && !(o.state & QStyle::State_Selected))
            barva = c.value<QColor>();
        p->setPen(barva);
        p->drawText(r, Qt::AlignVCenter | Qt::AlignLeft, text.left(od));
        if (delka > 0) {
            // The match is black on yellow on a selected row too, since the yellow covers the
            // selection there.
            p->setPen(Qt::black);
            p->drawText(r.adjusted(fm.horizontalAdvance(text.left(od)), 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                        text.mid(od, delka));
            p->setPen(barva);
        }
        p->drawText(r.adjusted(fm.horizontalAdvance(text.left(od + delka)), 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                    text.mid(od + delka));
    }

private:
    TVrstvyForm *fForm;
};

// Column 1 shows the word first and the layer's highlight colour as a small square at the
// cell's right end.
class tDelegatZobrazeni : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *o, const QModelIndex &index) const override {
        QStyledItemDelegate::initStyleOption(o, index);
        o->decorationPosition = QStyleOptionViewItem::Right;
        // The square keeps the layer's colour on the selected row too: the style would tint it
        // with the selection's colour.
        if (!o->icon.isNull()) {
            const QPixmap ctverec = o->icon.pixmap(o->decorationSize);
            QIcon ikona;
            ikona.addPixmap(ctverec, QIcon::Normal);
            ikona.addPixmap(ctverec, QIcon::Selected);
            o->icon = ikona;
        }
    }
};

// The callers go on only when the answer is 1; any other answer leaves the layers as they are.
int OtazkaVrstev(const QString &text) { return UNI::DotazAnoNeStorno(text); }
} // namespace

// --- layer properties --------------------------------------------------------------------------

TVrstvaForm::TVrstvaForm(QWidget *parent) : TVzorBezPaneluOkForm(parent) {
    // Enter moves on through the fields; on OK or Storno it presses them.
    EnterNaDalsiPole();
    setWindowTitle(QStringLiteral("Nastavení vrstvy"));
    btnOk->setShortcut(QKeySequence(Qt::Key_F9));
    auto *f = new QFormLayout;
    eNazev = new QLineEdit(pHlavni);
    eNazev->setObjectName("eNazev");
    f->addRow(QStringLiteral("&Název vrstvy:"), eNazev);
    fHlavniLayout->addLayout(f);
    // Builds one option: the check box in the first column and its wrapped explanation in the
    // second. The second column takes all spare width, so the long texts wrap as little as
    // possible.
    auto radek = [&](const char *jmeno, const QString &text, const QString &vysvetleni) {
        auto *c = new QCheckBox(text, pHlavni);
        c->setObjectName(QLatin1String(jmeno));
        auto *l = new QLabel(vysvetleni, pHlavni);
        l->setWordWrap(true);
        auto *g = new QGridLayout;
        g->addWidget(c, 0, 0, Qt::AlignTop);
        g->addWidget(l, 0, 1);
        g->setColumnStretch(1, 1);
        fHlavniLayout->addLayout(g);
        return c;
    };
    Zobrazit = radek("Zobrazit", QStringLiteral("&Povolit zobrazení"),
                     QStringLiteral("Zapněte, pokud mají být prvky této vrstvy zobrazené. Vypnutím zobrazení prvky této "
                                    "vrstvy skryjete, což může pomoci zpřehlednit výkres (vypnutím závlah, sítí apod.)."));
    Zamcena = radek("Zamcena", QStringLiteral("Vrstva je &zamčená"),
                    QStringLiteral("Prvky v zamčených vrstvách není možné označit. Zamčení je vhodné použít pro vrstvy, "
                                   "se kterými momentálně nepotřebujete pracovat (výchozí situace apod.)."));
    Uspana = radek("Uspana", QStringLiteral("Vrstva je u&spaná"),
                   QStringLiteral("Uspané vrstvy nepodléhají hromadné změně zobrazení či uzamčení, řadí se na konec "
                                  "seznamu. Je možné je využít pro trvalejší odložení prvků."));
    aUpravitCaru = new QPushButton(QStringLiteral("&Upravit čáru..."), pDolni);
    aUpravitCaru->setObjectName("aUpravitCaru");
    aUpravitCaru->setAutoDefault(false);
    fDolniLayout->insertWidget(0, aUpravitCaru);
    // Qt does not support exceptions leaving a slot, so the work goes through SpustSOsetrenim.
    connect(aUpravitCaru, &QPushButton::clicked, this, [this] { VzorForm::SpustSOsetrenim([this] { UpravitCaru(); }); });
    resize(520, sizeHint().height());
}

// Loads both the fields and the working copy TmpVrstva, and remembers the target, which OKClick
// writes to. The layer list reuses one instance of this dialog, so Nastav has to be called before
// each exec or the previous layer's values would be shown.
void TVrstvaForm::Nastav(tVrstvaObj *vrstva) {
    CilVrstva = vrstva;
    if (!vrstva) return;
    TmpVrstva.Assign(vrstva);
    eNazev->setText(vrstva->Nazev);
    Zobrazit->setChecked(vrstva->Vis);
    Zamcena->setChecked(vrstva->Zamcena);
    Uspana->setChecked(vrstva->Uspana);
}

void TVrstvaForm::showEvent(QShowEvent *e) {
    TVzorBezPaneluOkForm::showEvent(e);
    eNazev->selectAll();
    eNazev->setFocus();
}

// The line dialog is given the line of the working copy, not the target's, so Storno in this
// dialog also drops a line already edited.
void TVrstvaForm::UpravitCaru() {
    std::unique_ptr<TNastaveniCaryForm> f;
    {
        // The inner block ends the hourglass once the dialog is built; otherwise it would last
        // through exec.
        tPresypaciHodiny hodiny;
        f = std::make_unique<TNastaveniCaryForm>(this, &SeznamDruhuCar());
    }
    f->Nastav(TmpVrstva.CaraBgra, false, true, false);
    f->exec();
}

// A name of spaces alone is trimmed to nothing and refused. The throw comes before the target is
// touched and before done, so the dialog stays open with the focus on the name.
void TVrstvaForm::OKClick() {
    const QString nazev = eNazev->text().trimmed();
    if (nazev.isEmpty()) {
        eNazev->setFocus();
        throw ExHortana(QStringLiteral("Název vrstvy musí být vyplněn."));
    }
    TmpVrstva.Nazev = nazev;
    TmpVrstva.Vis = Zobrazit->isChecked();
    TmpVrstva.Zamcena = Zamcena->isChecked();
    TmpVrstva.Uspana = Uspana->isChecked();
    if (CilVrstva) {
        // The display order and the highlight colour are not the dialog's: they stay.
        TmpVrstva.Poradi = CilVrstva->Poradi;
        TmpVrstva.BarevneOdliseni = CilVrstva->BarevneOdliseni;
        // The target changes here in one go, which is why its order and colour had to be copied
        // into TmpVrstva first.
        CilVrstva->Assign(&TmpVrstva);
    }
    done(ModalniVysledek::mrOk);
}

// --- what happens to the elements of a deleted layer ----------------------------------------------

TVrstvyAkcePriMazaniForm::TVrstvyAkcePriMazaniForm(QWidget *parent) : TVzorBezPaneluOkForm(parent) {
    setWindowTitle(QStringLiteral("Odstranění vrstvy"));
    auto *t = new QLabel(QStringLiteral("Vrstva, kterou odstraňujete, není prázdná. Prosím vyberte, co se má provést s "
                                        "prvky, které tato vrstva obsahuje:"),
                         pHlavni);
    t->setWordWrap(true);
    fHlavniLayout->addWidget(t);
    auto *f = new QFormLayout;
    eOdstranovana = new QLabel(pHlavni);
    eOdstranovana->setObjectName("eOdstranovana");
    // The layer's name is the user's own: a long one breaks into lines.
    eOdstranovana->setWordWrap(true);
    f->addRow(QStringLiteral("Odstraňovaná vrstva:"), eOdstranovana);
    fHlavniLayout->addLayout(f);
    eOdstranit = new QRadioButton(QStringLiteral("prvky o&dstranit"), pHlavni);
    eOdstranit->setObjectName("eOdstranit");
    ePresunout = new QRadioButton(QStringLiteral("prvky &přesunout do jiné vrstvy:"), pHlavni);
    ePresunout->setObjectName("ePresunout");
    eVrstvy = new QComboBox(pHlavni);
    eVrstvy->setObjectName("eVrstvy");
    fHlavniLayout->addWidget(eOdstranit);
    fHlavniLayout->addWidget(ePresunout);
    fHlavniLayout->addWidget(eVrstvy);
    // activated comes from the user's choice, not from setCurrentIndex, so filling the list in
    // Nastav does not switch the radio button.
    connect(eVrstvy, &QComboBox::activated, this, [this] { ePresunout->setChecked(true); });
}

// Both the argument and the data stored with each combo item are project indexes of layers. The
// combo position cannot serve, because the deleted layer is left out: with layers 0 to 3 and layer
// 1 deleted, position 1 holds layer 2.
void TVrstvyAkcePriMazaniForm::Nastav(const tProjekt *pr, int odstranuje) {
    eVrstvy->clear();
    if (!pr) return;
    for (int i = 0; i < pr->Vrstvy.Count(); ++i) {
        if (i == odstranuje) continue;
        eVrstvy->addItem(QStringLiteral("%1 - %2").arg(i + 1).arg(pr->Vrstvy[i]->Nazev), i);
    }
    eOdstranovana->setText(pr->Vrstvy.NazevVrstvy(odstranuje));
    // Moving the elements is preselected whenever another layer exists; deleting them is
    // preselected only when there is nowhere to move them.
    if (eVrstvy->count() > 0) {
        ePresunout->setChecked(true);
        eVrstvy->setCurrentIndex(0);
    } else {
        eOdstranit->setChecked(true);
    }
}

// NahraditCim is an index from before the deletion and has a meaning only while Nahradit is true.
void TVrstvyAkcePriMazaniForm::OKClick() {
    Nahradit = ePresunout->isChecked() && eVrstvy->currentIndex() >= 0;
    if (Nahradit) NahraditCim = eVrstvy->currentData().toInt();
    done(ModalniVysledek::mrOk);
}

// --- the grid's model ---------------------------------------------------------------------------

int tModelVrstev::rowCount(const QModelIndex &rodic) const { return rodic.isValid() ? 0 : fForm->SeznamVrstev.Count(); }

// The order of the headings has to agree with the column numbers used in data, in eventFilter and
// in the delegates.
QVariant tModelVrstev::headerData(int sekce, Qt::Orientation o, int role) const {
    if (o != Qt::Horizontal || role != Qt::DisplayRole) return {};
    static const char *const nazvy[6] = {"Název vrstvy", "Zobrazit", "Zamknout", "Uspat", "Počet prvků", "Číslo"};
    return sekce >= 0 && sekce < 6 ? QString::fromUtf8(nazvy[sekce]) : QVariant();
}

// Answers for a display row by looking up its entry; a row outside the list, or an entry without a
// layer, gives an empty value. The layer's texts and states are read from the project's object, so
// there is nothing to copy back after an edit.
QVariant tModelVrstev::data(const QModelIndex &index, int role) const {
    const tRazeniVrstvaObj *p = fForm->Polozka(index.row());
    if (!p || !p->Vrstva) return {};
    const tVrstvaObj &v = *p->Vrstva;
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case 0: return v.Nazev;
        // Goes through JeZobrazena instead of reading Vis, so that in the visibility mode the
        // column shows the edited set and not the project.
        case 1: return UNI::AnoNe(fForm->JeZobrazena(*p));
        case 2: return UNI::AnoNe(v.Zamcena);
        case 3: return QString();  // a picture, below
        case 4: return QString::number(p->PocetPrvku);
        // Shows the project index plus one, which stays the same when rows are moved or sorted.
        case 5: return QString::number(p->PuvodniCisloVrstvy + 1);
        default: return {};
        }
    }
    if (role == Qt::ForegroundRole) {
        // Tested before the grey, so a working layer that is asleep is still red, in all its
        // columns.
        if (fForm->pr && p->PuvodniCisloVrstvy == fForm->pr->PracovniVrstva) return QColor(0xFF, 0, 0);
        if (v.Uspana || index.column() == 5) return QColor(0x80, 0x80, 0x80);
        return {};
    }
    if (role == Qt::DecorationRole && index.column() == 3) return v.Uspana ? QVariant(ObrazekUspaneVrstvy()) : QVariant();
    if (role == Qt::ToolTipRole && index.column() == 3 && v.Uspana) return QStringLiteral("Vrstva je uspaná");
    if (role == Qt::DecorationRole && index.column() == 1 && v.BarevneOdliseni != 255 &&
        fForm->SeznamVrstevBarevneOdliseni) {
        QPixmap c(10, 10);
        c.fill(BarvaZvyrazneni(v.BarevneOdliseni));
        return c;
    }
    // Columns 4 and 5 hold numbers, hence the right alignment.
    if (role == Qt::TextAlignmentRole && index.column() >= 4) return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

// --- the layer list -------------------------------------------------------------------------------

TVrstvyForm::TVrstvyForm(QWidget *parent) : TVzorBezPaneluOkForm(parent) {
    btnOk->setObjectName("aOK");
    btnStorno->setObjectName("aStorno");
    btnZavrit = new QPushButton(QStringLiteral("&Zavřít"), pPravyDolni);
    btnZavrit->setObjectName("aZavrit");
    btnZavrit->setAutoDefault(false);
    pPravyDolni->layout()->addWidget(btnZavrit);
    connect(btnZavrit, &QPushButton::clicked, this, [this] {
        // On closing, a working layer that is hidden stops being the working one; -1 stands for
        // none. Zmeneno tells the caller about it even though the dialog ends with mrCancel.
        if (pr && pr->PracovniVrstva >= 0 && pr->PracovniVrstva < pr->Vrstvy.Count() &&
            !pr->Vrstvy[pr->PracovniVrstva]->Vis) {
            pr->PracovniVrstva = -1;
            MaPrekreslit = true;
            Zmeneno = true;
            // The working layer goes with the change that hid it: when that change is the
            // newest step, its undo (which goes back to the layers as they were before it)
            // gives the layer back too, and one Ctrl+Z shows the plan as it was.
            const tUndoZaznamy &u = pr->UndoZaznamy;
            // The position at the end of the records means nothing has been undone, and the
            // pointer comparison means the newest record is this dialog's. When the test fails,
            // the change stays open and PriZavreni records it through KrokZmeny.
            if (fKrok && fPosledniKrok && u.AktPozice == u.Count() && u.Count() > 0 && u[u.Count() - 1] == fPosledniKrok)
                fKrok->ZapisZnovu();
        }
        done(ModalniVysledek::mrCancel);
    });

    auto *hledani = new QHBoxLayout;
    hledani->addWidget(new QLabel(QStringLiteral("Najít:"), pHlavni));
    eHledanyNazevVrstvy = new QLineEdit(pHlavni);
    eHledanyNazevVrstvy->setObjectName("eHledanyNazevVrstvy");
    eHledanyNazevVrstvy->setToolTip(QStringLiteral("Hledaný název vrstvy (F4)"));
    hledani->addWidget(eHledanyNazevVrstvy, 1);
    fHlavniLayout->addLayout(hledani);

    auto *stred = new QHBoxLayout;
    fModel = new tModelVrstev(this);
    // The form becomes the parent and so deletes the model together with the rest of the dialog.
    fModel->setParent(this);
    Grid = new QTableView(pHlavni);
    Grid->setObjectName("Grid");
    Grid->setModel(fModel);
    Grid->setItemDelegateForColumn(0, new tDelegatNazvu(this));
    Grid->setItemDelegateForColumn(1, new tDelegatZobrazeni(this));
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // The commands act on the current layer: the list shows it marked.
    UNI::OznaceniNaAktualnimRadku(Grid);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->verticalHeader()->hide();
    // The name takes what the others, each as wide as its heading or values, leave, and a
    // long name is shown whole.
    Grid->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    UNI::SloupceNazvuNaMisto(Grid, {0}, {0});
    // The context menu is made of the grid's own actions, in the order in which they are added to
    // it at the end of this constructor.
    Grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    // A table receives mouse events through its viewport and keys through the table itself, so
    // eventFilter has to be installed on both.
    Grid->viewport()->installEventFilter(this);
    Grid->installEventFilter(this);
    stred->addWidget(Grid, 1);
    auto *prava = new QVBoxLayout;
    stred->addLayout(prava);
    fHlavniLayout->addLayout(stred, 1);
    lPodleProjektu = new QLabel(
        QStringLiteral("Není vybrána žádná vrstva, proto se zobrazí vrstvy podle nastavení platného pro celý projekt "
                       "(v seznamu je vidět, které to jsou). Vyberte vrstvy, které se mají zobrazit."),
        pHlavni);
    lPodleProjektu->setObjectName("lPodleProjektu");
    lPodleProjektu->setWordWrap(true);
    lPodleProjektu->hide();
    fHlavniLayout->addWidget(lPodleProjektu);

    aZobrazit = AkceVrstev(this, "aZobrazit", QStringLiteral("&Zobrazit"), QKeySequence(Qt::Key_Space));
    aZamknout = AkceVrstev(this, "aZamknout", QStringLiteral("Za&mknout"), QKeySequence(Qt::CTRL | Qt::Key_Space));
    aUspat = AkceVrstev(this, "aUspat", QStringLiteral("Uspa&t"));
    aPridat = AkceVrstev(this, "aPridat", QStringLiteral("&Přidat..."), QKeySequence(Qt::Key_Insert));
    aPridatKopii = AkceVrstev(this, "aPridatKopii", QStringLiteral("Přidat &kopii..."), QKeySequence(Qt::CTRL | Qt::Key_D));
    aUpravit = AkceVrstev(this, "aUpravit", QStringLiteral("&Upravit..."), QKeySequence(Qt::CTRL | Qt::Key_Return));
    // The keypad's Enter is a key of its own.
    aUpravit->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    aOdstranit = AkceVrstev(this, "aOdstranit", QStringLiteral("Odstran&it"), QKeySequence(Qt::Key_Delete));
    aNastavitPracovni = AkceVrstev(this, "aNastavitPracovni", QStringLiteral("&Nastavit jako pracovní"));
    aZadnaPracovni = AkceVrstev(this, "aZadnaPracovni", QStringLiteral("Žá&dná pracovní vrstva"));
    aPosunoutNahoru = AkceVrstev(this, "aPosunoutNahoru", QStringLiteral("Posunout na&horu"), QKeySequence(Qt::CTRL | Qt::Key_Up));
    aPosunoutDolu = AkceVrstev(this, "aPosunoutDolu", QStringLiteral("Posunout dol&ů"), QKeySequence(Qt::CTRL | Qt::Key_Down));
    aSeraditAbecedneAZ = AkceVrstev(this, "aSeraditAbecedneAZ", QStringLiteral("&Seřadit od A do Z"));
    aSeraditAbecedneZA = AkceVrstev(this, "aSeraditAbecedneZA", QStringLiteral("S&eřadit od Z do A"));
    aSeraditUspaneNakonec = AkceVrstev(this, "aSeraditUspaneNakonec", QStringLiteral("Uspan&é přesunout na konec"));
    aZobrazitVse = AkceVrstev(this, "aZobrazitVse", QStringLiteral("Zobrazit všechn&y vrstvy"));
    aSkrytVse = AkceVrstev(this, "aSkrytVse", QStringLiteral("Skrýt &všechny vrstvy"));
    aZamknoutVse = AkceVrstev(this, "aZamknoutVse", QStringLiteral("Z&amknout všechny vrstvy"));
    aOdemknoutVse = AkceVrstev(this, "aOdemknoutVse", QStringLiteral("&Odemknout všechny vrstvy"));
    aPoradiPrvkuPrvniDospod = AkceVrstev(this, "aPoradiPrvkuPrvniDospod", QStringLiteral("Po&řadí - první dospod"));
    aPoradiPrvkuPrvniNavrch = AkceVrstev(this, "aPoradiPrvkuPrvniNavrch", QStringLiteral("Pořadí - první navr&ch"));
    aZobrazeniPodleProjektu = AkceVrstev(this, "aZobrazeniPodleProjektu", QStringLiteral("Zob&razení podle projektu"));
    aZobrazeniPodleRozvrzeni = AkceVrstev(this, "aZobrazeniPodleRozvrzeni", QStringLiteral("Zo&brazení podle tisku..."));
    aNajitPredchozi = AkceVrstev(this, "aNajitPredchozi", QStringLiteral("Na&jít předchozí"));
    aNajitNasledujici = AkceVrstev(this, "aNajitNasledujici", QStringLiteral("Najít n&ásledující"));
    // The check marks are set from the data in ObnovAkce. The connections below use triggered,
    // which setChecked does not emit, so refreshing a mark does not toggle the layer.
    for (QAction *a : {aZobrazit, aZamknout, aUspat}) a->setCheckable(true);

    // index is the value stored in the layer's BarevneOdliseni, which BarvaZvyrazneni looks up in
    // the palette; 255 is the entry that removes the highlight.
    struct tBarva {
        const char *jmeno;
        const char *text;
        Qt::Key klavesa;
        uint8_t index;
    };
    static const tBarva barvy[] = {
        {"aBarvaCervena", "Zvýraznění - &červená", Qt::Key_1, 210}, {"aBarvaOranzova", "Zvýrazn&ění - oranžová", Qt::Key_2, 214},
        {"aBarvaZluta", "Zvýraznění - ž&lutá", Qt::Key_3, 228},     {"aBarvaZelena", "Zvýrazněn&í - zelená", Qt::Key_4, 157},
        {"aBarvaModra", "Zv&ýraznění - modrá", Qt::Key_5, 153},     {"aBarvaFialova", "Zvýraznění - &fialová", Qt::Key_6, 183},
        {"aBarvaSeda", "Zvýraznění - &šedá", Qt::Key_7, 243},       {"aBarvaZadna", "Zvýraznění - &žádné", Qt::Key_0, 255},
    };
    for (const tBarva &b : barvy) {
        QAction *a = AkceVrstev(this, b.jmeno, QString::fromUtf8(b.text), QKeySequence(Qt::CTRL | b.klavesa));
        a->setCheckable(true);
        // ObnovAkce compares this value with the current layer's colour to decide which of the
        // colour commands is checked.
        a->setData(int(b.index));
        const uint8_t index = b.index;
        connect(a, &QAction::triggered, this, [this, index] { NastavBarvu(index); });
        aBarvy.push_back(a);
    }

    for (QAction *a : {aPridat, aPridatKopii, aUpravit, aOdstranit, aPosunoutNahoru, aPosunoutDolu})
        prava->addWidget(TlacitkoVrstev(pHlavni, a));
    pPracovni = new QWidget(pHlavni);
    auto *lp = new QVBoxLayout(pPracovni);
    lp->setContentsMargins(0, 8, 0, 0);
    lp->addWidget(new QLabel(QStringLiteral("Pracovní vrstva:"), pPracovni));
    Pracovni = new QLabel(pPracovni);
    Pracovni->setObjectName("Pracovni");
    lp->addWidget(Pracovni);
    lp->addWidget(TlacitkoVrstev(pPracovni, aNastavitPracovni));
    lp->addWidget(TlacitkoVrstev(pPracovni, aZadnaPracovni));
    prava->addWidget(pPracovni);
    prava->addWidget(TlacitkoVrstev(pHlavni, aZobrazeniPodleProjektu));
    prava->addStretch(1);

    // Connects an action to a method without parameters, run through SpustSOsetrenim, because
    // several of these methods throw ExHortana to tell the user that a command is not possible.
    auto spoj = [this](QAction *a, auto f) {
        connect(a, &QAction::triggered, this, [this, f] { VzorForm::SpustSOsetrenim([this, f] { (this->*f)(); }); });
    };
    connect(aZobrazit, &QAction::triggered, this, [this] { PrepniZobrazeni(AktualniRadek()); });
    connect(aZamknout, &QAction::triggered, this, [this] { PrepniZamceni(AktualniRadek()); });
    connect(aUspat, &QAction::triggered, this, [this] { PrepniUspani(AktualniRadek()); });
    spoj(aPridat, &TVrstvyForm::Pridat);
    spoj(aPridatKopii, &TVrstvyForm::PridatKopii);
    spoj(aUpravit, &TVrstvyForm::Upravit);
    spoj(aOdstranit, &TVrstvyForm::Odstranit);
    spoj(aNastavitPracovni, &TVrstvyForm::NastavitPracovni);
    spoj(aZadnaPracovni, &TVrstvyForm::ZadnaPracovni);
    // The row is read when the command runs. On the first row the target would be -1 and on the
    // last one Count, and PosunVrstvu refuses both.
    connect(aPosunoutNahoru, &QAction::triggered, this, [this] { PosunVrstvu(AktualniRadek(), AktualniRadek() - 1); });
    connect(aPosunoutDolu, &QAction::triggered, this, [this] { PosunVrstvu(AktualniRadek(), AktualniRadek() + 1); });
    connect(aSeraditAbecedneAZ, &QAction::triggered, this, [this] { SeraditAbecedne(false); });
    connect(aSeraditAbecedneZA, &QAction::triggered, this, [this] { SeraditAbecedne(true); });
    spoj(aSeraditUspaneNakonec, &TVrstvyForm::SeraditUspaneNakonec);
    connect(aZobrazitVse, &QAction::triggered, this, [this] { ProVsechny(true, true); });
    connect(aSkrytVse, &QAction::triggered, this, [this] { ProVsechny(true, false); });
    connect(aZamknoutVse, &QAction::triggered, this, [this] { ProVsechny(false, true); });
    connect(aOdemknoutVse, &QAction::triggered, this, [this] { ProVsechny(false, false); });
    connect(aPoradiPrvkuPrvniDospod, &QAction::triggered, this,
            [this] { VzorForm::SpustSOsetrenim([this] { PoradiPrvku(false); }); });
    connect(aPoradiPrvkuPrvniNavrch, &QAction::triggered, this,
            [this] { VzorForm::SpustSOsetrenim([this] { PoradiPrvku(true); }); });
    spoj(aZobrazeniPodleProjektu, &TVrstvyForm::ZobrazeniPodleProjektu);
    spoj(aZobrazeniPodleRozvrzeni, &TVrstvyForm::ZobrazeniPodleRozvrzeni);
    spoj(aNajitPredchozi, &TVrstvyForm::NajitPredchozi);
    spoj(aNajitNasledujici, &TVrstvyForm::NajitNasledujici);
    connect(eHledanyNazevVrstvy, &QLineEdit::textChanged, this, &TVrstvyForm::ZmenaHledani);
    // Enter in the search field only takes the user to the found row: the filter keeps it from
    // the dialog, whose default button would otherwise close it (and in the choose mode move
    // the selection into whatever layer was found).
    eHledanyNazevVrstvy->installEventFilter(this);
    // The selection model is created by setModel, so this connection has to come after it.
    connect(Grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { ObnovAkce(); });
    connect(Grid, &QTableView::doubleClicked, this, [this](const QModelIndex &i) {
        // Tells eventFilter not to start a drag on the next press. Columns 1 to 3 are left out
        // below because clicks there already toggle their value.
        fSkipDrag = true;
        if (i.column() >= 1 && i.column() <= 3) return;
        if (Vybira) VzorForm::SpustSOsetrenim([this] { OKClick(); });
        else if (SmiMenit) VzorForm::SpustSOsetrenim([this] { Upravit(); });
    });

    // Only fills the grid's context menu; the shortcuts work through the form, to which AkceVrstev
    // has added the actions.
    for (QAction *a : {aZobrazit, aZamknout, aUspat, aPridat, aPridatKopii, aUpravit, aOdstranit, aNastavitPracovni,
                       aZadnaPracovni, aPosunoutNahoru, aPosunoutDolu, aSeraditAbecedneAZ, aSeraditAbecedneZA,
                       aSeraditUspaneNakonec, aZobrazitVse, aSkrytVse, aZamknoutVse, aOdemknoutVse,
                       aPoradiPrvkuPrvniDospod, aPoradiPrvkuPrvniNavrch, aZobrazeniPodleProjektu,
                       aZobrazeniPodleRozvrzeni, aNajitPredchozi, aNajitNasledujici})
        Grid->addAction(a);
    for (QAction *a : aBarvy) Grid->addAction(a);
    resize(640, 420);
}

TVrstvyForm::~TVrstvyForm() = default;

// A given visibility set decides the mode by itself: smiMenit and vybira are then ignored, the
// layers are read-only and only the display can be switched. Otherwise vybira counts only together
// with smiMenit. nastavitVrstvu is the project index of the layer to select first, or -1.
void TVrstvyForm::Nastav(tProjekt *aPr, IFormularOkna *aOkno, const QString &dodatekTitulku,
                         tViditelnostVrstev *viditelnost, int16_t nastavitVrstvu, bool smiMenit, bool vybira) {
    pr = aPr;
    Okno = aOkno;
    DodatekTitulkuOkna = dodatekTitulku;
    ViditelnostVrstev = viditelnost;
    fNastavitVrstvu = nastavitVrstvu;
    if (viditelnost) {
        SmiMenit = false;
        SmiMenitZobrazeni = true;
        Vybira = false;
        // The caller's set is not changed while the dialog is open; OKClick writes this copy back
        // to it.
        TempViditelnostVrstev.Assign(viditelnost);
    } else {
        SmiMenit = smiMenit;
        SmiMenitZobrazeni = smiMenit;
        Vybira = smiMenit && vybira;
        // The project's layers and its working layer, as the file keeps them: each change the
        // user makes here is one undo step, in the window the dialog was opened from (when
        // it chooses a layer for the selection, in the plan's).
        fKrok.reset();
        // Without a project or the right to change it fKrok stays empty, and KrokZmeny then does
        // nothing.
        if (pr && smiMenit)
            fKrok = std::make_unique<tKrokNastaveni>(KrokVrstev(*pr, Okno ? Okno : pr->DejOknoSPudorysem()));
    }
    QString titulek = ViditelnostVrstev ? QStringLiteral("Nastavení viditelnosti vrstev")
                      : Vybira          ? QStringLiteral("Výběr vrstvy")
                                        : QStringLiteral("Definice vrstev");
    if (!DodatekTitulkuOkna.isEmpty()) titulek += QStringLiteral(" - ") + DodatekTitulkuOkna;
    setWindowTitle(titulek);
    // Defining layers has nothing to confirm, since the changes are already made; so only Zavřít
    // is shown.
    const bool definice = !ViditelnostVrstev && !Vybira;
    btnOk->setVisible(!definice);
    btnStorno->setVisible(!definice);
    btnZavrit->setVisible(definice);
    pPracovni->setVisible(!ViditelnostVrstev);
    // The list has to be filled before the sizes below are worked out from its contents.
    Obnov();
    // As wide as the longest layer name needs, within the screen.
    if (layout()) layout()->activate();
    // Everything beside the grid plus the width the contents need. With a window 640 wide, a grid
    // of 430 and contents of 500 this is 640 - 430 + 500 = 710, so the window grows to 710. It is
    // not made narrower than it already is.
    if (const int sirka = width() - Grid->width() + UNI::SirkaNaObsah(Grid); width() < sirka) {
        const QScreen *s = screen();
        resize(s ? std::max(width(), std::min(sirka, s->availableGeometry().width() - 20)) : sirka, height());
    }
    // As high as the rows need, within the screen.
    const int radky = std::max(2, SeznamVrstev.Count() + 1);
    // At least two rows, one of them for the heading. With 12 layers, a row height of 24 and 120
    // outside the grid this is 13 * 25 + 120 + 5 = 450.
    const int potreba = radky * (Grid->verticalHeader()->defaultSectionSize() + 1) + (height() - Grid->height()) + 5;
    if (height() < potreba) {
        int nejvic = potreba;
        // Within the screen with the title bar the desktop adds over it.
        if (const QScreen *s = screen())
            nejvic = std::min(potreba, s->availableGeometry().height() - std::max(frameGeometry().height() - height(), 40));
        resize(width(), nejvic);
    }
}

// Any row number may be passed, including -1 from AktualniRadek; a row outside the list gives
// null, which the callers test. The pointer leads into SeznamVrstev and must not be used after
// Obnov, which prepares the list again.
const tRazeniVrstvaObj *TVrstvyForm::Polozka(int radek) const {
    return radek >= 0 && radek < SeznamVrstev.Count() ? &SeznamVrstev[radek] : nullptr;
}

// Meant to follow Nastav, since Obnov does nothing until the project is set.
void TVrstvyForm::NastavPrazdnaPodleProjektu(bool podleProjektu) {
    PrazdnaPodleProjektu = podleProjektu;
    Obnov();
}

// Ends as soon as the set contains a layer, so the first change made by the user switches from the
// project's visibility to the set's own.
bool TVrstvyForm::ZobrazujePodleProjektu() const {
    return ViditelnostVrstev && PrazdnaPodleProjektu && TempViditelnostVrstev.Count() == 0;
}

// One answer for the grid, the check mark and the toggling, in all modes. Without the project
// fallback an empty set goes to JeViditelna, and outside the visibility mode the layer's own Vis
// decides.
bool TVrstvyForm::JeZobrazena(const tRazeniVrstvaObj &p) const {
    // An empty set shows what the project shows, its working layer always among it.
    if (ZobrazujePodleProjektu())
        return (p.Vrstva && p.Vrstva->Vis) || (pr && p.PuvodniCisloVrstvy == pr->PracovniVrstva);
    if (ViditelnostVrstev) return TempViditelnostVrstev.JeViditelna(p.PuvodniCisloVrstvy);
    return p.Vrstva && p.Vrstva->Vis;
}

int TVrstvyForm::AktualniRadek() const {
    const QModelIndex i = Grid->currentIndex();
    return i.isValid() && i.row() < SeznamVrstev.Count() ? i.row() : -1;
}

// Keeps the current column so that moving by search does not jump sideways, and scrolls to column
// 0 so that the name is in view. A row outside the list is ignored, which lets callers pass a
// failed lookup.
void TVrstvyForm::NastavRadek(int radek) {
    if (radek < 0 || radek >= SeznamVrstev.Count()) return;
    const int sloupec = std::max(0, Grid->currentIndex().column());
    Grid->setCurrentIndex(fModel->index(radek, sloupec));
    Grid->scrollTo(fModel->index(radek, 0));
}

// Rebuilds the list from the project and selects again by layer index, not by row, because sorting
// or moving changes the rows. The index is taken before the list is prepared anew, as the old row
// means nothing afterwards.
void TVrstvyForm::Obnov() {
    if (!pr) return;
    const int16_t drive = AktualniRadek() >= 0 ? int16_t(SeznamVrstev[AktualniRadek()].PuvodniCisloVrstvy) : int16_t(-1);
    SeznamVrstev.PripravSeznam(pr->Vrstvy, false);
    const std::vector<int64_t> pocty = OperaceVrstev::SpocitejPrvky(pr->VsechnyPrvky, pr->Vrstvy.Count());
    for (int i = 0; i < SeznamVrstev.Count(); ++i) {
        // The counts are indexed by the layer's project index, so the entry's own number is used
        // and not the row.
        const int32_t c = SeznamVrstev[i].PuvodniCisloVrstvy;
        SeznamVrstev[i].PocetPrvku = c >= 0 && size_t(c) < pocty.size() ? pocty[size_t(c)] : 0;
    }
    SeznamVrstevBarevneOdliseni = SeznamVrstev.ObsahujeBarevneOdliseni();
    fModel->Obnov();
    // A layer requested by a command has precedence over the one selected before, and the request
    // is used once. Methods that want another row selected set fNastavitVrstvu before they call
    // Zmena or Obnov.
    const int16_t vybrat = fNastavitVrstvu >= 0 ? fNastavitVrstvu : drive;
    fNastavitVrstvu = -1;
    if (vybrat >= 0) NastavRadek(SeznamVrstev.NajdiVrstvu(vybrat));
    const int pv = pr->PracovniVrstva;
    const int radekPv = pv >= 0 ? SeznamVrstev.NajdiVrstvu(pv) : -1;
    Pracovni->setText(radekPv < 0 ? QStringLiteral("- žádná vrstva -")
                                  : QStringLiteral("%1. %2").arg(pv + 1).arg(pr->Vrstvy[pv]->Nazev));
    lPodleProjektu->setVisible(ZobrazujePodleProjektu());
    ObnovAkce();
}

// Sets what can be used in the current mode and row. With no row selected p is null, so the marks
// are cleared and both moves are disabled. In the visibility mode SmiMenit is false and
// SmiMenitZobrazeni true, which leaves the display commands and the search.
void TVrstvyForm::ObnovAkce() {
    const int r = AktualniRadek();
    const tRazeniVrstvaObj *p = Polozka(r);
    const int n = SeznamVrstev.Count();
    aZobrazit->setEnabled(SmiMenitZobrazeni);
    aZobrazit->setChecked(p && JeZobrazena(*p));
    aZamknout->setEnabled(SmiMenit);
    aZamknout->setChecked(p && p->Vrstva->Zamcena);
    aUspat->setEnabled(SmiMenit);
    aUspat->setChecked(p && p->Vrstva->Uspana);
    for (QAction *a : {aPridat, aPridatKopii, aUpravit, aOdstranit, aNastavitPracovni, aZadnaPracovni, aZamknoutVse,
                       aOdemknoutVse})
        a->setEnabled(SmiMenit);
    aPosunoutNahoru->setEnabled(SmiMenit && r > 0);
    aPosunoutDolu->setEnabled(SmiMenit && r >= 0 && r < n - 1);
    aSeraditAbecedneAZ->setEnabled(SmiMenit && n > 1);
    aSeraditAbecedneZA->setEnabled(SmiMenit && n > 1);
    aSeraditUspaneNakonec->setEnabled(SmiMenit && !ViditelnostVrstev);
    aZobrazitVse->setEnabled(SmiMenitZobrazeni);
    aSkrytVse->setEnabled(SmiMenitZobrazeni);
    aPoradiPrvkuPrvniDospod->setEnabled(SmiMenit && !ViditelnostVrstev);
    aPoradiPrvkuPrvniNavrch->setEnabled(SmiMenit && !ViditelnostVrstev);
    // Hiding the action is enough: the button made by TlacitkoVrstev listens to it and hides as
    // well.
    aZobrazeniPodleProjektu->setVisible(ViditelnostVrstev != nullptr);
    aZobrazeniPodleProjektu->setEnabled(ViditelnostVrstev != nullptr);
    aZobrazeniPodleRozvrzeni->setVisible(SmiMenitZobrazeni);
    aNastavitPracovni->setVisible(!ViditelnostVrstev);
    aZadnaPracovni->setVisible(!ViditelnostVrstev);
    aNajitPredchozi->setEnabled(!HledanyNazevVrstvy.isEmpty());
    aNajitNasledujici->setEnabled(!HledanyNazevVrstvy.isEmpty());
    for (QAction *a : aBarvy) {
        a->setEnabled(SmiMenit);
        a->setChecked(p && p->Vrstva->BarevneOdliseni == a->data().toInt());
    }
}

// Common end of a change to the project's layers. It has to come after the data are changed,
// because KrokZmeny records their new state and Obnov reads them back into the list.
void TVrstvyForm::Zmena() {
    MaPrekreslit = true;
    Zmeneno = true;
    KrokZmeny();
    Obnov();
}

// Makes no record when the layers are the same as at the last step, so it can be called at any
// time, as closing the dialog does. The newest record is remembered for the comparison in the
// Zavřít button.
void TVrstvyForm::KrokZmeny() {
    if (!fKrok || !fKrok->Zmeneno()) return;
    fKrok->Potvrd();
    const tUndoZaznamy &u = pr->UndoZaznamy;
    fPosledniKrok = u.Count() > 0 ? u[u.Count() - 1] : nullptr;
}

void TVrstvyForm::PrepniZobrazeni(int radek) {
    const tRazeniVrstvaObj *p = Polozka(radek);
    if (!p || !SmiMenitZobrazeni) return;
    if (ViditelnostVrstev) {
        // From the project's visibility the set shows: the one layer changes, not all the others.
        const bool bylaZobrazena = JeZobrazena(*p);
        if (ZobrazujePodleProjektu()) {
            std::vector<int32_t> zobrazene;
            for (int i = 0; i < SeznamVrstev.Count(); ++i)
                if (JeZobrazena(SeznamVrstev[i])) zobrazene.push_back(SeznamVrstev[i].PuvodniCisloVrstvy);
            for (int32_t v : zobrazene) TempViditelnostVrstev.NastavViditelnost(v, true);
        }
        TempViditelnostVrstev.NastavViditelnost(p->PuvodniCisloVrstvy, !bylaZobrazena);
        MaPrekreslit = true;
        Obnov();
        return;
    }
    // The entry is constant but points to the project's own layer, so this changes the project
    // directly.
    p->Vrstva->Vis = !p->Vrstva->Vis;
    Zmena();
}

void TVrstvyForm::PrepniZamceni(int radek) {
    const tRazeniVrstvaObj *p = Polozka(radek);
    if (!p || !SmiMenit) return;
    p->Vrstva->Zamcena = !p->Vrstva->Zamcena;
    Zmena();
}

void TVrstvyForm::PrepniUspani(int radek) {
    const tRazeniVrstvaObj *p = Polozka(radek);
    if (!p || !SmiMenit) return;
    p->Vrstva->Uspana = !p->Vrstva->Uspana;
    // Keeps this layer selected by its index even if its row is different in the rebuilt list.
    fNastavitVrstvu = int16_t(p->PuvodniCisloVrstvy);
    Zmena();
}

void TVrstvyForm::NastavBarvu(uint8_t index) {
    const tRazeniVrstvaObj *p = Polozka(AktualniRadek());
    if (!p || !SmiMenit) return;
    p->Vrstva->BarevneOdliseni = index;
    Zmena();
}

// The limit is tested before the dialog opens, so nothing is filled in for a layer that could not
// be added. The new layer belongs to this method until OK; after Storno it is simply released and
// the project has not changed.
void TVrstvyForm::Pridat() {
    if (!pr || !SmiMenit) return;
    if (pr->Vrstvy.Count() >= OperaceVrstev::kNejvicVrstev) throw ExHortana(OperaceVrstev::ZpravaPrilisMnohoVrstev());
    if (!fVrstva) fVrstva = std::make_unique<TVrstvaForm>(this);
    auto v = std::make_unique<tVrstvaObj>();
    fVrstva->Nastav(v.get());
    if (fVrstva->exec() != ModalniVysledek::mrOk) return;
    const int cislo = OperaceVrstev::PridejVrstvu(*pr, std::move(v));
    fNastavitVrstvu = int16_t(cislo);
    Zmena();
    Grid->setFocus();
}

// Copies the layer's settings first, lets the user edit them, and then duplicates the elements.
// The layer has to be in the project before the elements are copied, because they are given its
// index.
void TVrstvyForm::PridatKopii() {
    const tRazeniVrstvaObj *p = Polozka(AktualniRadek());
    if (!pr || !SmiMenit || !p) return;
    if (pr->Vrstvy.Count() >= OperaceVrstev::kNejvicVrstev) throw ExHortana(OperaceVrstev::ZpravaPrilisMnohoVrstev());
    const int zdroj = p->PuvodniCisloVrstvy;
    auto v = std::make_unique<tVrstvaObj>();
    v->Assign(p->Vrstva);
    v->Nazev = pr->Vrstvy.VytvorJedinecnyNazev(v->Nazev, QStringLiteral(" - kopie"));
    if (!fVrstva) fVrstva = std::make_unique<TVrstvaForm>(this);
    fVrstva->Nastav(v.get());
    if (fVrstva->exec() != ModalniVysledek::mrOk) return;
    const int cislo = OperaceVrstev::PridejVrstvu(*pr, std::move(v));
    fNastavitVrstvu = int16_t(cislo);
    // Zmena is not called here, since it would record the layer as a step before the copies are
    // made.
    Zmeneno = true;
    MaPrekreslit = true;
    // The copies are one undo step of the plan window, when there is one, and the new layer
    // joins it: undone, the layer goes with its copies.
    const tUndoZaznam *predtim = pr->UndoZaznamy.AktPozice > 0 ? pr->UndoZaznamy[pr->UndoZaznamy.AktPozice - 1] : nullptr;
    pr->DuplikovatPrvkyVeVrstve(pr->DejOknoSPudorysem(), &pr->VsechnyPrvky, int16_t(cislo), int16_t(zdroj));
    // A different record on top shows that the duplication made an undo step. If it made none, the
    // block is skipped and KrokZmeny records the new layer by itself.
    const tUndoZaznam *ted = pr->UndoZaznamy.AktPozice > 0 ? pr->UndoZaznamy[pr->UndoZaznamy.AktPozice - 1] : nullptr;
    if (fKrok && ted != predtim && fKrok->Zmeneno()) {
        // Redone, the copies come back before the layer does: they are given their layer again
        // once it is there.
        std::vector<int32_t> kopie;
        for (int i = 0; i < pr->VsechnyPrvky.Count(); ++i)
            if (tObjektHT *e = pr->VsechnyPrvky.GetItem(i); e && e->Vrstva == cislo) kopie.push_back(e->IdPrvku());
        // Runs when the record is undone or redone. vrstvy exchanges the layers first; after an
        // undo the new index is past the end and the function stops, after a redo the layer is
        // back and the copies get it again.
        pr->UndoZaznamy.DoplnProhozeni([p = pr, vrstvy = fKrok->Prohozeni(), kopie, cislo]() mutable {
            vrstvy();
            if (cislo >= p->Vrstvy.Count()) return;
            for (int32_t id : kopie)
                if (tObjektHT *e = p->VsechnyPrvky.NajdiPrvek(id)) e->Vrstva = int16_t(cislo);
        });
        // The new layer now belongs to the record of the copies, so the step starts again from the
        // present layers; otherwise KrokZmeny would add a second one for the same layer.
        fKrok->ZapisZnovu();
    }
    KrokZmeny();
    Obnov();
    Grid->setFocus();
}

void TVrstvyForm::Upravit() {
    const tRazeniVrstvaObj *p = Polozka(AktualniRadek());
    if (!pr || !SmiMenit || !p) return;
    if (!fVrstva) fVrstva = std::make_unique<TVrstvaForm>(this);
    // The dialog works on its own copy and writes into the project's layer on OK, so after Storno
    // there is nothing to put back.
    fVrstva->Nastav(p->Vrstva);
    if (fVrstva->exec() != ModalniVysledek::mrOk) return;
    Zmena();
    Grid->setFocus();
}

void TVrstvyForm::Odstranit() {
    const int r = AktualniRadek();
    const tRazeniVrstvaObj *p = Polozka(r);
    if (!pr || !SmiMenit || !p) return;
    const int cislo = p->PuvodniCisloVrstvy;
    // Layers are numbered from 1 for the user, so index 0 is the layer named in the message.
    if (cislo == 0) throw ExHortana(QStringLiteral("Vrstva č. 1 nemůže být odstraněna."));
    const int n = pr->VsechnyPrvky.PocetPrvkuVeVrstve(int16_t(cislo));
    const QString dotaz =
        QStringLiteral("Opravdu chcete odstranit vrstvu č. %1 (%2)? Počet prvků v této vrstvě: %3\n\n"
                       "Tuto operaci nelze vzít zpět. Po odstranění vrstvy nebude navíc možné vzít zpět ani předchozí "
                       "operace.")
            .arg(r + 1)
            .arg(p->Vrstva->Nazev)
            .arg(n);
    if (OtazkaVrstev(dotaz) != 1) return;
    bool nahradit = false;
    int cim = -1;
    // An empty layer goes without the second question. Storno there returns before the project is
    // touched, and for an empty layer nahradit stays false and cim -1.
    if (n > 0) {
        TVrstvyAkcePriMazaniForm f(this);
        f.Nastav(pr, cislo);
        if (f.exec() != ModalniVysledek::mrOk) return;
        nahradit = f.Nahradit;
        cim = f.NahraditCim;
    }
    // Filled in by OdstranVrstvu and used below to tell the user that the working layer is gone.
    bool pracovni = false;
    Zmeneno = true;
    MaPrekreslit = true;
    OperaceVrstev::OdstranVrstvu(*pr, cislo, nahradit, cim, pracovni);
    // Deleting a layer renumbers the layers of every element and clears the undo history (the
    // question said so): the layers as they are now are the ones later steps go back to.
    if (fKrok) fKrok->ZapisZnovu();
    if (pracovni)
        UNI::ZobrazUpozorneni(
            QStringLiteral("Protože jste právě odstranili pracovní vrstvu, není nyní vybrána žádná pracovní vrstva."));
    Obnov();
    // Stays on the same row, or on the new last one: with 5 rows and row 4 deleted, min(4, 3)
    // gives 3. This runs after Obnov, whose selection by the old index would not fit the
    // renumbered layers.
    NastavRadek(std::min(r, SeznamVrstev.Count() - 1));
    Grid->setFocus();
}

void TVrstvyForm::NastavitPracovni() {
    const tRazeniVrstvaObj *p = Polozka(AktualniRadek());
    if (!pr || !SmiMenit || !p) return;
    // Stores the project index, not the row, so the working layer stays the same one when the list
    // is sorted.
    pr->PracovniVrstva = int16_t(p->PuvodniCisloVrstvy);
    Zmena();
    Grid->setFocus();
}

void TVrstvyForm::ZadnaPracovni() {
    if (!pr || !SmiMenit) return;
    pr->PracovniVrstva = -1;
    Zmena();
    Grid->setFocus();
}

// kam is the row the layer has at the end. With A, B, C, D, moving 0 to 2 first leaves B, C, D and
// then gives B, C, A, D. Equal or invalid rows are refused before anything changes.
void TVrstvyForm::PosunVrstvu(int odkud, int kam) {
    const int n = SeznamVrstev.Count();
    if (!SmiMenit || odkud < 0 || kam < 0 || odkud >= n || kam >= n || odkud == kam) return;
    std::vector<tVrstvaObj *> poradi;
    for (int i = 0; i < n; ++i) poradi.push_back(SeznamVrstev[i].Vrstva);
    fNastavitVrstvu = int16_t(SeznamVrstev[odkud].PuvodniCisloVrstvy);
    tVrstvaObj *v = poradi[size_t(odkud)];
    poradi.erase(poradi.begin() + odkud);
    poradi.insert(poradi.begin() + kam, v);
    // All layers are numbered again from 0, which leaves no gaps or duplicates. Only Poradi
    // changes; the layers keep their project indexes, so the elements need no update.
    for (int i = 0; i < n; ++i) poradi[size_t(i)]->Poradi = i;
    Zmena();
    Grid->setFocus();
}

void TVrstvyForm::SeraditAbecedne(bool sestupne) {
    if (!SmiMenit || SeznamVrstev.Count() < 2) return;
    if (OtazkaVrstev(QStringLiteral("Opravdu chcete vrstvy seřadit abecedně podle názvu? Uspané vrstvy budou na konci "
                              "seznamu.")) != 1)
        return;
    SeznamVrstev.SeradAbecedne(sestupne);
    // The sorted order has to be noted in the layers before Zmena, because Obnov prepares the list
    // again from the project.
    SeznamVrstev.PoznamenejPoradi();
    Zmena();
}

void TVrstvyForm::SeraditUspaneNakonec() {
    if (!SmiMenit) return;
    int uspanych = 0;
    for (int i = 0; i < SeznamVrstev.Count(); ++i) uspanych += SeznamVrstev[i].Vrstva->Uspana ? 1 : 0;
    // With no sleeping layer the command ends here, so the question below has a count of at least
    // one.
    if (uspanych == 0) throw ExHortana(QStringLiteral("Projekt neobsahuje žádnou uspanou vrstvu."));
    if (OtazkaVrstev(QStringLiteral("Opravdu chcete všechny uspané vrstvy (celkem %1) zařadit na konec seznamu?")
                   .arg(uspanych)) != 1)
        return;
    SeznamVrstev.DejUspaneNaKonec();
    SeznamVrstev.PoznamenejPoradi();
    Zmena();
}

// The first argument chooses between display and locking, the second is the value to set. Sleeping
// layers are left alone in both cases. Zmena comes once after the loop, so the whole command is
// one undo step.
void TVrstvyForm::ProVsechny(bool zobrazeni, bool hodnota) {
    if (zobrazeni ? !SmiMenitZobrazeni : !SmiMenit) return;
    for (int i = 0; i < SeznamVrstev.Count(); ++i) {
        const tRazeniVrstvaObj &p = SeznamVrstev[i];
        if (p.Vrstva->Uspana) continue;
        if (!zobrazeni) p.Vrstva->Zamcena = hodnota;
        else if (ViditelnostVrstev) TempViditelnostVrstev.NastavViditelnost(p.PuvodniCisloVrstvy, hodnota);
        else p.Vrstva->Vis = hodnota;
    }
    if (ViditelnostVrstev) {
        MaPrekreslit = true;
        Obnov();
    } else {
        Zmena();
    }
}

void TVrstvyForm::PoradiPrvku(bool prvniNahore) {
    if (!pr || !SmiMenit || ViditelnostVrstev) return;
    const QString dotaz =
        prvniNahore ? QStringLiteral("Opravdu chcete změnit pořadí kreslení všech prvků v půdorysu? Prvky vrstvy, která "
                                     "je první v seznamu, budou přesunuty navrch, prvky poslední vrstvy dospodu. Pořadí "
                                     "prvků v rámci jedné vrstvy se nezmění.")
                    : QStringLiteral("Opravdu chcete změnit pořadí kreslení všech prvků v půdorysu? Prvky vrstvy, která "
                                     "je první v seznamu, budou přesunuty dospodu, prvky poslední vrstvy navrch. Pořadí "
                                     "prvků v rámci jedné vrstvy se nezmění.");
    if (OtazkaVrstev(dotaz) != 1) return;
    // The order of the elements changes here, not the layers, so neither the list nor the layers'
    // undo step is refreshed.
    OperaceVrstev::SeradPrvkyPodleVrstev(*pr, Okno, prvniNahore);
    MaPrekreslit = true;
    Zmeneno = true;
}

// Replaces the edited set with the layers the project has switched on. Clearing comes first, or
// layers chosen earlier would remain in it.
void TVrstvyForm::ZobrazeniPodleProjektu() {
    if (!ViditelnostVrstev || !pr) return;
    TempViditelnostVrstev.Clear();
    for (int i = 0; i < pr->Vrstvy.Count(); ++i)
        if (pr->Vrstvy[i]->Vis) TempViditelnostVrstev.NastavViditelnost(i, true);
    MaPrekreslit = true;
    Obnov();
}

void TVrstvyForm::ZobrazeniPodleRozvrzeni() {
    if (!pr || !SmiMenitZobrazeni) return;
    TRozvrzeniForm f(this);
    f.Nastav(pr, true);
    if (f.exec() != ModalniVysledek::mrOk) return;
    const int i = f.vyb_Rozvrzeni;
    // An index outside the list, or an item of another type, gives null and the command ends
    // without a change.
    auto *rt = i >= 0 && i < pr->Rozvrzeni.Count() ? dynamic_cast<tRozvrzeniTisku *>(pr->Rozvrzeni.GetItem(i)) : nullptr;
    if (!rt) return;
    // A layout set to its own layers with none chosen shows what the project shows: it has
    // no visibility of its own to take over.
    const tViditelnostVrstev *vlastni = rt->DejViditelneVrstvy();
    if (!vlastni)
        throw ExHortana(QStringLiteral("Vybrané rozvržení tisku nemá nastaveno, které vrstvy jsou viditelné (používá "
                                       "nastavení platné pro celý projekt)."));
    // Goes through all rows, sleeping layers included, unlike ProVsechny. For the project's layers
    // only a real difference sets Zmeneno, so taking over an equal layout does not mark the
    // project as changed.
    for (int r = 0; r < SeznamVrstev.Count(); ++r) {
        const tRazeniVrstvaObj &p = SeznamVrstev[r];
        const bool vid = vlastni->JeViditelna(p.PuvodniCisloVrstvy);
        if (ViditelnostVrstev) TempViditelnostVrstev.NastavViditelnost(p.PuvodniCisloVrstvy, vid);
        else if (p.Vrstva->Vis != vid) {
            p.Vrstva->Vis = vid;
            Zmeneno = true;
        }
    }
    MaPrekreslit = true;
    KrokZmeny();
    Obnov();
}

// Gives the start and length of the first match in the name, or {0, 0}. Accents and case do not
// matter: searching "rec" in "Střecha" looks in "strecha", finds position 2 and marks "řec".
std::pair<int, int> TVrstvyForm::ShodaHledani(int radek) const {
    const tRazeniVrstvaObj *p = Polozka(radek);
    if (!p || HledanyNazevVrstvy.isEmpty()) return {0, 0};
    // The letters keep their places when their accents go, so the place found in the plain
    // name marks the same letters in the shown one.
    const QString nazev = UNI::OdstranDiakritiku(p->Vrstva->Nazev).toLower();
    const int i = nazev.indexOf(HledanyNazevVrstvy.toLower());
    return i < 0 ? std::pair{0, 0} : std::pair{i, int(HledanyNazevVrstvy.size())};
}

void TVrstvyForm::ZmenaHledani(const QString &text) {
    HledanyNazevVrstvy = UNI::OdstranDiakritiku(text);
    // Each change of the text searches again from the first row. Clearing it leaves the selection
    // where it is.
    if (!HledanyNazevVrstvy.isEmpty()) Hledej(0, 1);
    // The yellow marks depend on the search text and not on the model, so the rows have to be
    // repainted by hand.
    Grid->viewport()->update();
    ObnovAkce();
}

// Tries rows from od in steps of 1 or -1 and stops at the end of the list without going round.
// When nothing matches, the selection does not move.
void TVrstvyForm::Hledej(int od, int krok) {
    for (int r = od; r >= 0 && r < SeznamVrstev.Count(); r += krok)
        if (ShodaHledani(r).second > 0) {
            NastavRadek(r);
            return;
        }
}

void TVrstvyForm::NajitNasledujici() {
    if (HledanyNazevVrstvy.isEmpty()) return;
    // With no row selected AktualniRadek is -1, so the search starts at row 0.
    Hledej(AktualniRadek() + 1, 1);
}

void TVrstvyForm::NajitPredchozi() {
    if (HledanyNazevVrstvy.isEmpty()) return;
    const int r = AktualniRadek();
    // With no row selected it starts from the last row; from row 0 the start is -1 and the loop
    // does not run.
    Hledej(r < 0 ? SeznamVrstev.Count() - 1 : r - 1, -1);
}

void TVrstvyForm::showEvent(QShowEvent *e) {
    TVzorBezPaneluOkForm::showEvent(e);
    {
        // Signals are blocked so that clearing the field does not run ZmenaHledani; the stored
        // text is therefore cleared separately below.
        const QSignalBlocker b(eHledanyNazevVrstvy);
        eHledanyNazevVrstvy->clear();
    }
    HledanyNazevVrstvy.clear();
    MaPrekreslit = false;
    Grid->setFocus();
}

// Only the visibility and choose modes have a result to pass on. When choosing with no row
// selected, the dialog stays open.
void TVrstvyForm::OKClick() {
    if (ViditelnostVrstev) {
        ViditelnostVrstev->Assign(&TempViditelnostVrstev);
    } else if (Vybira) {
        const tRazeniVrstvaObj *p = Polozka(AktualniRadek());
        if (!p) return;
        vyb_Vrstva = int16_t(p->PuvodniCisloVrstvy);
        // The working layer counts as visible even when it is switched off.
        vyb_Viditelna = p->Vrstva->Vis || (pr && vyb_Vrstva == pr->PracovniVrstva);
    }
    done(ModalniVysledek::mrOk);
}

// OK, Storno, Zavřít and closing the window all end here, which makes it the one place for the
// final work. That work is done before the base class finishes the dialog.
void TVrstvyForm::done(int vysledek) {
    PriZavreni();
    TVzorBezPaneluOkForm::done(vysledek);
}

void TVrstvyForm::PriZavreni() {
    if (fZavreno || !pr) return;
    // Set at once, so the final work is done a single time for this form even if done is called
    // again.
    fZavreno = true;
    // Records a change still open, such as the working layer cleared by Zavřít.
    KrokZmeny();
    if (!MaPrekreslit) return;
    // The layout's set as it stands now: the edited copy after OK, the untouched set after
    // Storno (a hidden layer that was discarded must not deselect anything).
    const tViditelnostVrstev *vid = ViditelnostVrstev;
    // The hidden elements are collected first and deselected together, since deselecting inside
    // the loop would change the selection being walked through.
    std::vector<tObjektHT *> skryte;
    for (int i = 0; i < pr->Vyber.Count(); ++i)
        if (tObjektHT *e = pr->Vyber.GetItem(i); e && !e->JeViditelny(pr, vid)) skryte.push_back(e);
    pr->SelectMnoho(skryte, Okno, false);
    pr->PrekresliVsechny(false);
}

bool TVrstvyForm::eventFilter(QObject *o, QEvent *e) {
    // Accepting ShortcutOverride keeps Enter from acting as a shortcut; Qt then sends it as an
    // ordinary key press, which is where the focus moves to the grid.
    if (o == eHledanyNazevVrstvy && (e->type() == QEvent::KeyPress || e->type() == QEvent::ShortcutOverride)) {
        const auto *k = static_cast<QKeyEvent *>(e);
        // Enter on the keypad carries the keypad modifier, which is masked out so that both keys
        // behave alike.
        const bool bezModifikatoru = (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (bezModifikatoru && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
            if (e->type() == QEvent::KeyPress) Grid->setFocus();
            e->accept();
            return true;
        }
    }
    if (o == Grid && e->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(e);
        if (k->key() == Qt::Key_F4 && k->modifiers() == Qt::NoModifier) {
            eHledanyNazevVrstvy->selectAll();
            eHledanyNazevVrstvy->setFocus();
            return true;
        }
    }
    // From here on only the grid's mouse events are handled; other objects and the remaining keys
    // go to the base class.
    if (o != Grid->viewport()) return TVzorBezPaneluOkForm::eventFilter(o, e);
    switch (e->type()) {
    case QEvent::MouseButtonPress: {
        auto *m = static_cast<QMouseEvent *>(e);
        if (m->button() != Qt::LeftButton) break;
        // Remembers the pressed cell and clears what an earlier drag may have left behind. The
        // toggling itself waits for the release.
        fBunkaKliknuti = Grid->indexAt(m->position().toPoint());
        fBunkaKliknutiOpustena = false;
        fTahne = false;
        fTahOdRadku = -1;
        if (fSkipDrag) {
            fSkipDrag = false;
            break;
        }
        // A drag can start in the name column or in columns 4 and 5. Columns 1 to 3 are kept for
        // toggling, so a slightly moved click there does not move the layer.
        if (fBunkaKliknuti.isValid() && (fBunkaKliknuti.column() == 0 || fBunkaKliknuti.column() > 3)) {
            fTahOdRadku = fBunkaKliknuti.row();
            fTahStart = m->position().toPoint();
        }
        break;
    }
    case QEvent::MouseMove: {
        auto *m = static_cast<QMouseEvent *>(e);
        if (!(m->buttons() & Qt::LeftButton)) break;
        // Once the pointer has left the pressed cell the click is lost, even if it comes back
        // before the release.
        if (Grid->indexAt(m->position().toPoint()) != fBunkaKliknuti) fBunkaKliknutiOpustena = true;
        // The row is dragged only after the pointer has covered the system's drag distance, so a
        // small tremor of the hand stays a click.
        if (fTahOdRadku >= 0 && SmiMenit &&
            (m->position().toPoint() - fTahStart).manhattanLength() >= QApplication::startDragDistance())
            fTahne = true;
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto *m = static_cast<QMouseEvent *>(e);
        if (m->button() != Qt::LeftButton) break;
        const QModelIndex i = Grid->indexAt(m->position().toPoint());
        if (fTahne) {
            fTahne = false;
            const int od = fTahOdRadku;
            // The drag state is cleared before PosunVrstvu, which rebuilds the list and would
            // leave an old row number here.
            fTahOdRadku = -1;
            if (i.isValid() && i.row() != od) PosunVrstvu(od, i.row());
            // The release that ends a drag is consumed and does not reach the toggling below or
            // the grid.
            return true;
        }
        fTahOdRadku = -1;
        // Toggles only when the press and the release fall in one cell and the pointer did not
        // leave it between them.
        if (i.isValid() && i == fBunkaKliknuti && !fBunkaKliknutiOpustena) {
            if (i.column() == 1) PrepniZobrazeni(i.row());
            else if (i.column() == 2) PrepniZamceni(i.row());
            else if (i.column() == 3) PrepniUspani(i.row());
        }
        break;
    }
    default: break;
    }
    return TVzorBezPaneluOkForm::eventFilter(o, e);
}

// --- the modes as the program opens them ------------------------------------------------------------

namespace VrstvyForm {

// vrstva is both the layer selected at the start and the result; it is written only when true is
// returned.
bool VyberVrstvu(tProjekt *projekt, int16_t &vrstva, IFormularOkna *okno) {
    if (!projekt) return false;
    TVrstvyForm f;
    // The layers edited on the way are undone in the window the selection was made in (a
    // layout's too), where the user presses Ctrl+Z next.
    f.Nastav(projekt, okno, QString(), nullptr, vrstva, true, true);
    const bool ok = f.exec() == ModalniVysledek::mrOk && f.vyb_Vrstva >= 0;
    // Layers may have been edited on the way, whatever the answer.
    if (f.Zmeneno) projekt->SetZmenenoNastaveni();
    if (!ok) return false;
    vrstva = f.vyb_Vrstva;
    return true;
}

// Opens with the working layer selected. The result says whether anything changed, not how the
// dialog was closed.
bool DefiniceVrstev(tProjekt *projekt, IFormularOkna *okno) {
    if (!projekt) return false;
    TVrstvyForm f;
    f.Nastav(projekt, okno, QString(), nullptr, projekt->PracovniVrstva, true, false);
    f.exec();
    // The dialog only closes, but its changes are made on the project's layers at once: the
    // caller marks the project changed whenever there were any, so that closing keeps them.
    return f.Zmeneno;
}

bool ViditelnostVrstev(tProjekt *projekt, const QString &dodatek, tViditelnostVrstev &viditelnost,
                       bool prazdnaPodleProjektu) {
    if (!projekt) return false;
    TVrstvyForm f;
    f.Nastav(projekt, nullptr, dodatek, &viditelnost, -1, false, false);
    // Comes after Nastav, which has set the project and the copied set; it refreshes the list with
    // the new meaning of an empty set.
    f.NastavPrazdnaPodleProjektu(prazdnaPodleProjektu);
    // The caller's set changes only on OK, through OKClick; after Storno it is as it was.
    return f.exec() == ModalniVysledek::mrOk;
}

} // namespace VrstvyForm
