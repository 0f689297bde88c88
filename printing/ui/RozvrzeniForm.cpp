/*
 * Shows a project's print layouts in a grid and runs the commands on them, or lets one be chosen
 * when Vybira is set. Nastav fills SeznamRozvrzeni2 with the project's layout pointers and notes
 * which layouts have an open window; Obnov turns that list into rows, so a row number is an index
 * into it. Commands take their layout from Aktualni, change it or the project, close the operation
 * with EndOp and call Obnov, which ends in AktualizujAkce to enable the actions anew. The delegate
 * and the header read the form's search text and highlights while painting. Nastav has to run
 * before the commands, since they use pr.
 */
#include "printing/ui/RozvrzeniForm.h"

#include "core/ui/SirkySloupcu.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>
#include <cmath>

#include "canvas/textury/VlastniTextury.h"
#include "core/Barva.h"
#include "core/Dialogy.h"
#include "core/UNIText.h"
#include "core/UNIZpravy.h"
#include "core/ui/OznaceniRadku.h"
#include "core/ui/Popisek.h"
#include "printing/RozvrzeniTisku.h"
#include "printing/ui/RozvrzeniTiskuForm.h"
#include "printing/ui/SpousteniTisku.h"
#include "core/NavrhSouboru.h"
#include "core/ui/SouboroveDialogy.h"
#include "project/Projekt.h"
#include "project/prikazy/SchrankaPrvku.h"
#include "core/ui/HustotaObrazovky.h"

// Static hooks, shared by all instances and tested before each call. With OtevritOkno or NoveOkno
// empty the command does nothing; with VyberSouboruObrazku empty the ordinary save dialog asks for
// the file.
std::function<void(tProjekt *, tRozvrzeniTisku *)> TRozvrzeniForm::OtevritOkno;
std::function<bool(tProjekt *, tRozvrzeniTisku *)> TRozvrzeniForm::NoveOkno;
std::function<QString(QWidget *, const QString &, const QString &)> TRozvrzeniForm::VyberSouboruObrazku;

namespace {
QString Cislo(Currency c) { return UNI::KratkyTvarCisla(c.Double()); }
QString AnoNe(bool b) { return b ? QStringLiteral("Ano") : QStringLiteral("Ne"); }

// The search match of a text drawn again in black on yellow over the text already drawn in
// the rectangle with the given alignment.
void KresliNalez(QPainter *p, const QRect &obdelnik, Qt::Alignment zarovnani, const QFont &pismo, const QString &text,
                 int od, int delka) {
    // PoziceHledaneho gives -1 for no match, so callers may pass its result on unchecked.
    if (od < 0 || delka <= 0) return;
    const QFontMetrics fm(pismo);
    // The width of the whole text tells where an aligned text begins, because the caller hands
    // over the rectangle and not the text's position.
    const int celkem = fm.horizontalAdvance(text);
    int x0 = obdelnik.left();
    // QRect::right() is the last pixel inside, hence the + 1. In a rectangle from 0 and 100 wide,
    // right() is 99 and a text 40 wide begins at 60, filling pixels 60 to 99.
    if (zarovnani & Qt::AlignRight)
        x0 = obdelnik.right() + 1 - celkem;
    else if (zarovnani & Qt::AlignHCenter)
        x0 = obdelnik.left() + (obdelnik.width() - celkem) / 2;
    const QString nalez = text.mid(od, delka);
    // The match begins where the text before it ends, so the width of that prefix is the offset.
    const QRect r(x0 + fm.horizontalAdvance(text.left(od)), obdelnik.top(), fm.horizontalAdvance(nalez),
                  obdelnik.height());
    p->save();
    // Without the clip, a match near the end of a text wider than its cell would be painted over
    // the neighbouring cell.
    p->setClipRect(obdelnik);
    p->fillRect(r, Qt::yellow);
    p->setPen(Qt::black);
    p->setFont(pismo);
    p->drawText(r, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, nalez);
    p->restore();
}

// Draws the highlight swatch before the names and the search match in the text cells.
class tDelegatRozvrzeni : public QStyledItemDelegate {
public:
    // The form is the parent and so deletes the delegate; a table does not take ownership of the
    // delegate set on it.
    explicit tDelegatRozvrzeni(TRozvrzeniForm *f) : QStyledItemDelegate(f), fForm(f) {}
    void paint(QPainter *p, const QStyleOptionViewItem &volby, const QModelIndex &index) const override {
        QStyleOptionViewItem o(volby);
        const int sloupec = index.column(), radek = index.row();
        // As soon as one layout has a highlight, every row gives up a square before its name,
        // coloured or not, so that the names stay aligned with one another.
        if (sloupec == 1 && fForm->MaZvyrazneni()) {
            const int h = o.rect.height();
            const QRect ctverec(o.rect.left(), o.rect.top(), h, h);
            // The cell's rectangle is shortened below, so the base class no longer paints the
            // ground under the square. It is filled here, in the selection colour for a selected
            // row.
            const bool vybrany = o.state & QStyle::State_Selected;
            p->fillRect(ctverec, vybrany ? o.palette.highlight() : o.palette.base());
            // An empty list still has one row in the grid, so a row number may lie beyond the
            // list.
            const tRozvrzeniTisku *r =
                radek < int(fForm->SeznamRozvrzeni2.size()) ? fForm->SeznamRozvrzeni2[size_t(radek)] : nullptr;
            if (r && r->BarevneOdliseni != Barva::kIndexBezBarvy) {
                const TColor c = Barva::Paleta[r->BarevneOdliseni];
                // The swatch is inset by a sixth of the height: in a cell 18 pixels high by 3 on
                // each side, which leaves a square of 12.
                const int okraj = h / 6;
                p->fillRect(ctverec.adjusted(okraj, okraj, -okraj, -okraj),
                            QColor(Barva::Cervena(c), Barva::Zelena(c), Barva::Modra(c)));
            }
            // The same option is used below to find the text rectangle, so the yellow match moves
            // aside together with the name.
            o.rect.setLeft(o.rect.left() + h);
        }
        QStyledItemDelegate::paint(p, o, index);
        // Matches are shown in the name, the two dimensions and the standard format; the box and
        // the yes/no columns are left out.
        if (sloupec != 1 && sloupec != 2 && sloupec != 3 && sloupec != 5) return;
        const QString text = index.data(Qt::DisplayRole).toString();
        const int od = fForm->PoziceHledaneho(text);
        if (od < 0) return;
        // The base class fills a copy of its own while painting, so the font, the alignment and
        // the text are still to be filled in here before the style is asked for the text
        // rectangle.
        initStyleOption(&o, index);
        const QWidget *w = o.widget;
        const QStyle *styl = w ? w->style() : QApplication::style();
        // Qt's common style indents item text by the focus frame margin plus one pixel. The same
        // indent here puts the match exactly over the letters already drawn.
        const QRect obdelnik = styl->subElementRect(QStyle::SE_ItemViewItemText, &o, w)
                                   .adjusted(styl->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w) + 1, 0,
                                             -(styl->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w) + 1), 0);
        KresliNalez(p, obdelnik, o.displayAlignment, o.font, text, od, int(fForm->HledanyNazevRozvrzeni.size()));
    }

private:
    TRozvrzeniForm *fForm;
};

// The header shows the search match too.
class tZahlaviRozvrzeni : public QHeaderView {
public:
    tZahlaviRozvrzeni(TRozvrzeniForm *f, QWidget *rodic) : QHeaderView(Qt::Horizontal, rodic), fForm(f) {}

protected:
    void paintSection(QPainter *p, const QRect &obdelnik, int sloupec) const override {
        // Whatever the base drawing changes in the painter is undone before the match is drawn.
        p->save();
        QHeaderView::paintSection(p, obdelnik, sloupec);
        p->restore();
        if (!model()) return;
        const QString text = model()->headerData(sloupec, Qt::Horizontal, Qt::DisplayRole).toString();
        const int od = fForm->PoziceHledaneho(text);
        if (od < 0) return;
        // The heading's text is taken to stand inside the style's header margin on both sides, so
        // the match is measured within the same bounds.
        const int okraj = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
        KresliNalez(p, obdelnik.adjusted(okraj, 0, -okraj, 0), defaultAlignment(), font(), text, od,
                    int(fForm->HledanyNazevRozvrzeni.size()));
    }

private:
    TRozvrzeniForm *fForm;
};
}  // namespace

TRozvrzeniForm::TRozvrzeniForm(QWidget *parent) : TVzorBezPaneluForm(parent, false) {
    setWindowTitle(QStringLiteral("Rozvržení tisku"));
    grRozvrzeni = new QTableWidget(pHlavni);
    fHlavniLayout->addWidget(UNI::Popisek(QStringLiteral("&Rozvržení tisku vytvořená v projektu:"), grRozvrzeni, pHlavni));
    // Column widths live in the header view, so it is exchanged before the columns are made and
    // sized; a header set later would begin with default widths.
    grRozvrzeni->setHorizontalHeader(new tZahlaviRozvrzeni(this, grRozvrzeni));
    grRozvrzeni->setItemDelegate(new tDelegatRozvrzeni(this));
    grRozvrzeni->setColumnCount(7);
    grRozvrzeni->setHorizontalHeaderLabels({QStringLiteral("Výběr"), QStringLiteral("Název rozvržení"),
                                            QStringLiteral("Šířka [mm]"), QStringLiteral("Výška [mm]"),
                                            QStringLiteral("Otevřeno"), QStringLiteral("Standardní formát"),
                                            QStringLiteral("Vrstvy")});
    grRozvrzeni->setSelectionBehavior(QAbstractItemView::SelectRows);
    grRozvrzeni->setSelectionMode(QAbstractItemView::SingleSelection);
    grRozvrzeni->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grRozvrzeni->verticalHeader()->hide();
    grRozvrzeni->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grRozvrzeni->verticalHeader()->setDefaultSectionSize(18);
    // A first sizing by the form's own density; showEvent starts watching the monitor and sizes
    // the columns again when that changes.
    NastavSirkySloupcu(logicalDpiX());
    // The layout's name takes the room the other columns leave, and is never cut: a long
    // name is shown whole, scrolled to where the window cannot hold it.
    UNI::SloupceNazvuNaMisto(grRozvrzeni, {1}, {300});
    fHlavniLayout->addWidget(grRozvrzeni, 1);
    auto *pozn = new QLabel(QStringLiteral("Standardní formát nezohledňuje vlastnosti Vaší tiskárny - jedná se o formát, "
                                           "na který by se rozvržení tisku s požadovanými minimálními okraji mohlo "
                                           "vejít. Údaj může posloužit jako orientační hodnota při nastavování tiskárny, "
                                           "PDF exportu apod."),
                            pHlavni);
    pozn->setWordWrap(true);
    fHlavniLayout->addWidget(pozn);
    // The commands in three rows of buttons (editing, output, order and highlight), so that
    // none of them hides behind the bar's overflow arrow.
    QToolBar *listy[3];
    for (QToolBar *&l : listy) {
        l = new QToolBar(pHlavni);
        fHlavniLayout->addWidget(l);
    }
    fListy.assign(std::begin(listy), std::end(listy));
    // The lambda below holds this variable by reference, so pointing it to another bar decides
    // where the actions made from then on are placed. The lambda is used within the constructor
    // only.
    QToolBar *lista = listy[0];
    auto akce = [&](const QString &text, const QKeySequence &klavesa, std::function<void()> f) {
        auto *a = new QAction(text, this);
        // The button keeps the caption's underlined letter, which presses it with Alt (the
        // text a tool bar's button takes from its action by itself has none).
        a->setIconText(text.endsWith(QStringLiteral("...")) ? text.chopped(3) : text);
        if (!klavesa.isEmpty()) a->setShortcut(klavesa);
        // The command is copied into the connection and run through VzorForm::SpustSOsetrenim.
        // Actions made without this helper (find, close, cancel, OK) are connected directly.
        connect(a, &QAction::triggered, this, [f] { VzorForm::SpustSOsetrenim(f); });
        lista->addAction(a);
        return a;
    };
    // The form closes only when the hook reports success; a refused or cancelled dialog leaves the
    // list open. The copy command differs just in passing the marked layout as the pattern.
    aNove = akce(QStringLiteral("&Nové..."), QKeySequence(Qt::Key_Insert), [this] {
        if (NoveOkno && NoveOkno(pr, nullptr)) done(ModalniVysledek::mrOk);
    });
    aKopie = akce(QStringLiteral("&Kopie..."), {}, [this] {
        if (NoveOkno && NoveOkno(pr, Aktualni())) done(ModalniVysledek::mrOk);
    });
    // The dialog gets the layout itself, not a copy. Only mrOk marks the project as changed and
    // closes the operation.
    aUpravit = akce(QStringLiteral("&Parametry..."), QKeySequence(Qt::CTRL | Qt::Key_Return), [this] {
        tRozvrzeniTisku *r = Aktualni();
        if (!r) return;
        TRozvrzeniTiskuForm d(this);
        d.Nastav2(r, pr, false);
        if (d.exec() != ModalniVysledek::mrOk) return;
        pr->SetZmeneno(true);
        pr->EndOp();
        // The windows are redrawn only when this layout is shown in one of them.
        if (OtevrenaRozvrzeni.contains(r)) pr->PrekresliVsechny(false);
        Obnov();
    });
    aOdstranit = akce(QStringLiteral("O&dstranit"), QKeySequence(Qt::Key_Delete), [this] { Odstranit(); });
    aOtevrit = akce(QStringLiteral("&Otevřít"), {}, [this] {
        if (tRozvrzeniTisku *r = Aktualni(); r && OtevritOkno) {
            // The layout's legends and labels show the plant numbers of the project as it is now;
            // numbers that change are an undo step of their own.
            pr->PrepocitejCislaRostlinKrokem();
            pr->PrekresliVsechny(false);
            pr->AktualizovatSeznamRostlin();
            OtevritOkno(pr, r);
            done(ModalniVysledek::mrOk);
        }
    });
    lista = listy[1];
    // Print and preview differ in the last argument of Tisk_RT: false prints, true previews. The
    // grid is refilled after either.
    aTisk = akce(QStringLiteral("&Tisk..."), QKeySequence(Qt::Key_F9), [this] {
        SpousteniTisku::Tisk_RT(pr, nullptr, Aktualni(), false);
        Obnov();
    });
    aNahled = akce(QStringLiteral("Ná&hled..."), QKeySequence(Qt::Key_F8), [this] {
        SpousteniTisku::Tisk_RT(pr, nullptr, Aktualni(), true);
        Obnov();
    });
    aExportovatObrazek = akce(QStringLiteral("&Exportovat obrázek..."), {}, [this] {
        tRozvrzeniTisku *r = Aktualni();
        if (!r) return;
        const QString titulek = QStringLiteral("Exportovat obrázek");
        // Beside the project, named after the project and the layout.
        const QString soubor = NavrhSouboru(pr->NazevSouboru, QStringLiteral("png"), r->Nazev);
        const QString s = VyberSouboruObrazku
                              ? VyberSouboruObrazku(this, titulek, soubor)
                              : tSouborovyDialog::Ulozit(this, titulek, soubor,
                                                         QStringLiteral("PNG (*.png);;JPEG (*.jpg *.jpeg)"));
        // An empty name means that no file was chosen, so nothing more is asked.
        if (s.isEmpty()) return;
        // The sheet at 200 dpi is proposed; the user may ask for another size.
        const QSize navrh = VelikostObrazku(*r);
        QString text = QStringLiteral("%1 x %2").arg(navrh.width()).arg(navrh.height());
        if (!Dialogy::Aktualni().ZadejText(titulek, QStringLiteral("Velikost obrázku v bodech (šířka x výška):"), text))
            return;
        const QSize velikost = CtiVelikostObrazku(text);
        // This must be caught here: ExportujObrazek takes an empty size as a wish for the 200 dpi
        // one and would write a picture of a size the user did not enter.
        if (velikost.isEmpty()) {
            UNI::ZobrazUpozorneni(QStringLiteral("Velikost obrázku je chybně zadána: zadejte šířku a výšku v bodech "
                                                 "(1 až 20000), např. %1 x %2.")
                                      .arg(navrh.width())
                                      .arg(navrh.height()));
            return;
        }
        if (!ExportujObrazek(r, pr, s, velikost))
            UNI::ZobrazUpozorneni(QStringLiteral("Obrázek se nepodařilo uložit do souboru %1.").arg(s));
    });
    aExportovatPdf = akce(QStringLiteral("E&xportovat do PDF..."), QKeySequence(Qt::Key_F2),
                          [this] { SpousteniTisku::Export_Pdf1(pr, Aktualni()); });
    aExportovatOznaceneJednoPdf = akce(QStringLiteral("Vybraná do &jednoho PDF..."), QKeySequence(Qt::CTRL | Qt::Key_F2),
                                       [this] { ExportOznacenych(false); });
    aExportovatOznaceneVicePdf = akce(QStringLiteral("Vybraná do &samostatných PDF..."),
                                      QKeySequence(Qt::SHIFT | Qt::Key_F2), [this] { ExportOznacenych(true); });
    // Back to the first bar, so that copy and paste stand among the editing commands.
    lista = listy[0];
    aSchrankaKopirovat = akce(QStringLiteral("Kop&írovat"), QKeySequence(Qt::CTRL | Qt::Key_C), [this] {
        if (tRozvrzeniTisku *r = Aktualni()) r->KopirujDoSchranky();
        // The copy changes what the clipboard holds, and paste is enabled by that, so the actions
        // are brought up to date at once.
        AktualizujAkce();
    });
    aSchrankaVlozit = akce(QStringLiteral("&Vložit"), QKeySequence(Qt::CTRL | Qt::Key_V), [this] { Vlozit(); });
    lista = listy[2];
    aPosunoutNahoru = akce(QStringLiteral("Pos&unout nahoru"), QKeySequence(Qt::CTRL | Qt::Key_Up), [this] { Posun(-1); });
    aPosunoutDolu = akce(QStringLiteral("Posunout dol&ů"), QKeySequence(Qt::CTRL | Qt::Key_Down), [this] { Posun(1); });
    aSeraditAbecedneAZ = akce(QStringLiteral("Seřad&it od A do Z"), {}, [this] { SeradAbecedne(false); });
    aSeraditAbecedneZA = akce(QStringLiteral("Seřadit od Z do A"), {}, [this] { SeradAbecedne(true); });
    // The two find actions get no place on the bars; they become tool buttons beside the search
    // field below.
    aNajitPredchozi = new QAction(QStringLiteral("Najít předchozí"), this);
    connect(aNajitPredchozi, &QAction::triggered, this, [this] { NajdiDalsi(-1); });
    aNajitNasledujici = new QAction(QStringLiteral("Najít následující"), this);
    connect(aNajitNasledujici, &QAction::triggered, this, [this] { NajdiDalsi(1); });
    // Captions with their index into Barva::Paleta, 255 standing for no highlight. AktualizujAkce
    // finds the action to tick by position in its own table, so both tables must keep the same
    // order.
    const std::pair<const char *, int> barvy[] = {{"&žádné", 255}, {"&červená", 210}, {"or&anžová", 214}, {"ž&lutá", 228},
                                                  {"&zelená", 157},  {"&modrá", 153},   {"&fialová", 183},  {"&šedá", 243}};
    int k = 0;
    for (const auto &[nazev, index] : barvy) {
        const int i = index;
        // The counter gives the shortcuts by position: Ctrl+0 for none, Ctrl+1 for red, up to
        // Ctrl+7 for grey.
        QAction *a = akce(QStringLiteral("Zvýraznění - %1").arg(QString::fromUtf8(nazev)),
                          QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_0 + k++)), [this, i] { NastavZvyrazneni(i); });
        a->setCheckable(true);
        // The button shows the colour it sets (an empty square for none); its text is the hint.
        QPixmap vzorek(16, 16);
        // A new pixmap has undefined content, so it is cleared before anything is drawn.
        vzorek.fill(Qt::transparent);
        {
            // The painter has a block of its own so that it has finished before the pixmap becomes
            // an icon.
            QPainter p(&vzorek);
            if (i != Barva::kIndexBezBarvy) {
                const TColor c = Barva::Paleta[i];
                p.fillRect(QRect(1, 1, 14, 14), QColor(Barva::Cervena(c), Barva::Zelena(c), Barva::Modra(c)));
            }
            p.setPen(Qt::black);
            // An outline one pixel wide covers one pixel more than the rectangle's size: 13 here
            // frames pixels 1 to 14, the same 14 by 14 that the fill covers.
            p.drawRect(QRect(1, 1, 13, 13));
        }
        a->setIcon(QIcon(vzorek));
        aBarvy.push_back(a);
    }
    // setShortcuts replaces the single key given when the action was made, so that key is repeated
    // as the first of each pair.
    aTisk->setShortcuts({QKeySequence(Qt::Key_F9), QKeySequence(Qt::CTRL | Qt::Key_P)});
    aExportovatPdf->setShortcuts({QKeySequence(Qt::Key_F2), QKeySequence(Qt::CTRL | Qt::Key_E)});
    aUpravit->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::ALT | Qt::Key_Return)});

    auto *hledani = new QHBoxLayout;
    hledani->addWidget(new QLabel(QStringLiteral("Najít:"), pHlavni));
    eHledanyNazevRozvrzeni = new QLineEdit(pHlavni);
    eHledanyNazevRozvrzeni->setObjectName(QStringLiteral("eHledanyNazevRozvrzeni"));
    eHledanyNazevRozvrzeni->setToolTip(QStringLiteral("Hledaný název rozvržení tisku (F4)"));
    {
        QPalette p = eHledanyNazevRozvrzeni->palette();
        p.setColor(QPalette::Base, QColor(255, 255, 192));
        eHledanyNazevRozvrzeni->setPalette(p);
    }
    hledani->addWidget(eHledanyNazevRozvrzeni, 1);
    for (QAction *a : {aNajitPredchozi, aNajitNasledujici}) {
        auto *t = new QToolButton(pHlavni);
        t->setDefaultAction(a);
        hledani->addWidget(t);
    }
    fHlavniLayout->addLayout(hledani);
    connect(eHledanyNazevRozvrzeni, &QLineEdit::textChanged, this, [this](const QString &t) { HledejNazev(t); });

    // The grid's popup menu, in the order the user finds them on the buttons.
    pmRozvrzeni = new QMenu(this);
    // A null pointer in the list stands for a separator.
    for (QAction *a : {aNove, aKopie, aUpravit, aOdstranit, static_cast<QAction *>(nullptr), aSchrankaKopirovat,
                       aSchrankaVlozit, static_cast<QAction *>(nullptr), aOtevrit, aTisk, aNahled,
                       static_cast<QAction *>(nullptr), aExportovatPdf, aExportovatOznaceneJednoPdf,
                       aExportovatOznaceneVicePdf, aExportovatObrazek, static_cast<QAction *>(nullptr)}) {
        if (a)
            pmRozvrzeni->addAction(a);
        else
            pmRozvrzeni->addSeparator();
    }
    for (QAction *a : aBarvy) pmRozvrzeni->addAction(a);
    pmRozvrzeni->addSeparator();
    // The menu offers the ascending sort only; the descending one has its button on the third bar.
    pmRozvrzeni->addActions({aPosunoutNahoru, aPosunoutDolu, aSeraditAbecedneAZ});
    grRozvrzeni->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grRozvrzeni, &QWidget::customContextMenuRequested, this, [this](const QPoint &bod) {
        // The row under the pointer becomes current first, so the menu acts on what was clicked.
        const int r = grRozvrzeni->rowAt(bod.y());
        // Clicks below the rows and on the placeholder row of an empty list change nothing. To the
        // right of the last column columnAt gives -1, which becomes column 0.
        if (r >= 0 && r < int(SeznamRozvrzeni2.size())) grRozvrzeni->setCurrentCell(r, std::max(0, grRozvrzeni->columnAt(bod.x())));
        // A scroll area reports the menu position in its viewport's coordinates, so the viewport
        // converts it, not the grid.
        pmRozvrzeni->popup(grRozvrzeni->viewport()->mapToGlobal(bod));
    });

    aStorno = new QAction(QStringLiteral("Storno"), this);
    connect(aStorno, &QAction::triggered, this, [this] { done(ModalniVysledek::mrCancel); });
    aZavrit = new QAction(QStringLiteral("Zavřít"), this);
    aZavrit->setShortcut(QKeySequence(Qt::Key_Escape));
    // A shortcut works only for an action that belongs to a widget, and this one stands on no bar
    // or menu.
    addAction(aZavrit);
    connect(aZavrit, &QAction::triggered, this, [this] { done(ModalniVysledek::mrCancel); });
    // The grid and the search field would use up some keys themselves, so eventFilter sees them
    // first.
    grRozvrzeni->installEventFilter(this);
    eHledanyNazevRozvrzeni->installEventFilter(this);

    aOK = new QAction(QStringLiteral("&OK"), this);
    auto *btnOK = new QPushButton(QStringLiteral("&OK"), pPravyDolni);
    // Taking the cancel button out and adding it again puts OK before it.
    pPravyDolni->layout()->removeWidget(btnStorno);
    pPravyDolni->layout()->addWidget(btnOK);
    pPravyDolni->layout()->addWidget(btnStorno);
    connect(btnOK, &QPushButton::clicked, aOK, &QAction::trigger);
    // The button mirrors the action, so AktualizujAkce has to set only aOK; outside choosing, the
    // button disappears with it.
    connect(aOK, &QAction::changed, btnOK, [btnOK, this] {
        btnOK->setVisible(aOK->isVisible());
        btnOK->setEnabled(aOK->isEnabled());
    });
    connect(aOK, &QAction::triggered, this, [this] {
        if (!Vybira || !Aktualni()) return;
        // The result is the index in the project's own list, not the grid's row: the list shown
        // here may be ordered differently.
        vyb_Rozvrzeni = pr->Rozvrzeni.IndexOf(Aktualni());
        done(ModalniVysledek::mrOk);
    });
    connect(grRozvrzeni, &QTableWidget::currentCellChanged, this, [this] { AktualizujAkce(); });
    // A mark taken off by Ctrl+click or Ctrl+Space leaves the current row as it was.
    connect(grRozvrzeni, &QTableWidget::itemSelectionChanged, this, [this] { AktualizujAkce(); });
    connect(grRozvrzeni, &QTableWidget::cellClicked, this, [this](int radek, int sloupec) {
        // The box of the clicked row, whether the click marked the row or took its mark off.
        if (sloupec == 0 && radek >= 0 && radek < int(SeznamRozvrzeni2.size())) PrepniOznaceni(SeznamRozvrzeni2[size_t(radek)]);
    });
    // Clicks in the first column tick the box, so a double click there must not choose or open the
    // layout as well.
    connect(grRozvrzeni, &QTableWidget::cellDoubleClicked, this, [this](int, int sloupec) {
        if (sloupec == 0) return;
        if (Vybira && aOK->isEnabled())
            aOK->trigger();
        else if (aOtevrit->isEnabled())
            aOtevrit->trigger();
    });
}

// Prepares the form for a project. The list and the set of open layouts have to be ready before
// Obnov, which reads both for the texts and the enabled commands.
void TRozvrzeniForm::Nastav(tProjekt *aPr, bool aVybira) {
    pr = aPr;
    Vybira = aVybira;
    SeznamRozvrzeni2.NaplnZ(pr->Rozvrzeni);
    SeznamRozvrzeni2.Serad(false);
    OtevrenaRozvrzeni.clear();
    // A layout counts as open when some window of the project shows it; such a layout cannot be
    // deleted here.
    for (IFormularOkna *o : pr->Okna()) {
        if (!o) continue;
        const tOkno &okno = o->Okno();
        if (okno.Info.fTypOkna == toRozvrzeniTisku)
            OtevrenaRozvrzeni.insert(dynamic_cast<const tRozvrzeniTisku *>(okno.Info.fRozvrzeniTisku_RT));
    }
    btnStorno->setText(Vybira ? QStringLiteral("Storno") : QStringLiteral("Zavřít"));
    Obnov();
    // Starts in the name column of the first layout, which also marks the row, so that the
    // commands have a layout to act on.
    if (!SeznamRozvrzeni2.empty()) grRozvrzeni->setCurrentCell(0, 1);
    AktualizujAkce();
    ZvetsiProObsah();
}

void TRozvrzeniForm::ZvetsiProObsah() {
    // A project with many layouts gets a taller list, so that the user sees them all without
    // scrolling, and the list is as wide as its columns; never more than the work area.
    if (!isVisible() && !testAttribute(Qt::WA_Resized)) adjustSize();
    // The sizes of the form and the grid are compared below, so a pending layout is carried out
    // first.
    if (layout()) layout()->activate();
    // The parent's screen is preferred, as a form not shown yet may not be on its final monitor.
    const QScreen *obrazovka = parentWidget() ? parentWidget()->screen() : screen();
    const QRect prace = obrazovka ? obrazovka->availableGeometry() : QRect(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const int ramecek = 2 * grRozvrzeni->frameWidth();
    // The height that shows all rows without scrolling: the header, the rows and the frame. Twenty
    // rows of 18 pixels, for example, take 360 besides the header and the frame.
    const int radky = grRozvrzeni->horizontalHeader()->sizeHint().height() +
                      grRozvrzeni->rowCount() * grRozvrzeni->verticalHeader()->defaultSectionSize() + ramecek;
    // The columns whole, the name's as wide as the longest name (with room for a vertical
    // scroll bar, which a long list takes).
    int sirka = width() - grRozvrzeni->width() + UNI::SirkaNaObsah(grRozvrzeni);
    // The window's height less the grid's is what everything else needs; the wanted grid height is
    // added to it.
    int vyska = height() - grRozvrzeni->height() + radky + 5;
    // What the work area cannot give is scrolled: the horizontal scroll bar then takes its
    // own room.
    const int posuvnikH = grRozvrzeni->horizontalScrollBar()->sizeHint().height();
    // This compares the width still unlimited, so it has to come before the next line cuts it to
    // the work area.
    if (sirka > prace.width() - 20) vyska += posuvnikH;
    // The form only grows. With a work area 1920 wide, a wanted 2100 becomes 1900, while a wanted
    // 700 leaves a window of 900 as it is.
    sirka = std::max(width(), std::min(sirka, prace.width() - 20));
    vyska = std::max(height(), std::min(vyska, prace.height() - 20));
    if (sirka != width() || vyska != height()) resize(sirka, vyska);
}

tRozvrzeniTisku *TRozvrzeniForm::Aktualni() const {
    // The commands act on the marked row only: a row the user unmarked (Ctrl+click, Ctrl+Space)
    // stays current, but it is no layout the user chose to delete, edit or print.
    const int r = UNI::OznacenyRadek(grRozvrzeni);
    // The test against the list keeps the placeholder row of an empty list from passing for a
    // layout; the result is then null.
    return r >= 0 && r < int(SeznamRozvrzeni2.size()) ? SeznamRozvrzeni2[size_t(r)] : nullptr;
}

void TRozvrzeniForm::Obnov() {
    // The current row and its mark are read before the refill, because changing the row count may
    // move them.
    const int radek = grRozvrzeni->currentRow();
    const bool oznacen = UNI::OznacenyRadek(grRozvrzeni) >= 0;
    // An empty list still shows one empty row under the header.
    grRozvrzeni->setRowCount(std::max(1, int(SeznamRozvrzeni2.size())));
    // takeItem hands the item over, so it is deleted here. Otherwise the texts of the last layout
    // removed would stay in the placeholder row.
    if (SeznamRozvrzeni2.empty())
        for (int s = 0; s < 7; ++s) delete grRozvrzeni->takeItem(0, s);
    for (int i = 0; i < int(SeznamRozvrzeni2.size()); ++i) {
        const tRozvrzeniTisku *r = SeznamRozvrzeni2[size_t(i)];
        int index;
        QString format;
        bool naSirku;
        // The format is looked up by the layout's minimal sheet and not by its bare size. When no
        // name comes back, the cell shows the orientation alone.
        Tisk::DejNazevFormatuPapiru(r->MinimalniSirka(), r->MinimalniVyska(), index, format, naSirku);
        const QString orientace = naSirku ? QStringLiteral("na šířku") : QStringLiteral("na výšku");
        const QString texty[7] = {r->Oznaceno ? QStringLiteral("☑") : QStringLiteral("☐"), r->Nazev, Cislo(r->Sirka),
                                  Cislo(r->Vyska), AnoNe(OtevrenaRozvrzeni.contains(r)),
                                  format.isEmpty() ? orientace : format + QStringLiteral(", ") + orientace,
                                  AnoNe(r->ViditelneVrstvyPouzit)};
        for (int s = 0; s < 7; ++s) {
            auto *item = grRozvrzeni->item(i, s);
            // Items are made just once and then given new texts, so a repeated refresh allocates
            // nothing for existing rows.
            if (!item) grRozvrzeni->setItem(i, s, item = new QTableWidgetItem);
            item->setText(texty[s]);
            item->setTextAlignment(s == 2 || s == 3 ? Qt::AlignRight | Qt::AlignVCenter
                                   : s == 1 || s == 5 ? Qt::AlignLeft | Qt::AlignVCenter
                                                      : Qt::AlignCenter);
        }
    }
    // The current row stays current, marked only when it was: a refresh marks no row anew.
    if (radek >= 0 && radek < grRozvrzeni->rowCount()) {
        if (oznacen) grRozvrzeni->setCurrentCell(radek, 1);
        else grRozvrzeni->selectionModel()->setCurrentIndex(grRozvrzeni->model()->index(radek, 1),
                                                            QItemSelectionModel::NoUpdate);
    }
    // The swatches come from the layouts, not from the cells' texts: a changed highlight (and
    // the names moving aside for the first swatch) shows only when every row is painted anew.
    grRozvrzeni->viewport()->update();
    AktualizujAkce();
}

// The one place that decides which commands are available, from the marked row, the ticked boxes,
// the clipboard, the search text and the choosing mode. Code that changes one of these calls it,
// directly or through Obnov.
void TRozvrzeniForm::AktualizujAkce() {
    const tRozvrzeniTisku *r = Aktualni();
    const bool radek = r != nullptr, otevreno = radek && OtevrenaRozvrzeni.contains(r);
    bool oznaceno = false;
    // The two batch exports depend on the ticked boxes and not on the marked row, so one ticked
    // layout anywhere enables them.
    for (const tRozvrzeniTisku *x : SeznamRozvrzeni2) oznaceno |= x->Oznaceno;
    aNove->setEnabled(!Vybira);
    for (QAction *a : {aUpravit, aOtevrit, aTisk, aNahled, aExportovatObrazek, aExportovatPdf, aKopie})
        a->setEnabled(radek && !Vybira);
    aOdstranit->setEnabled(radek && !otevreno && !Vybira);
    aExportovatOznaceneJednoPdf->setEnabled(oznaceno && !Vybira);
    aExportovatOznaceneVicePdf->setEnabled(oznaceno && !Vybira);
    // Copying stays available while a layout is being chosen, as do the highlights and the order;
    // pasting, deleting and printing do not.
    aSchrankaKopirovat->setEnabled(radek);
    const QMimeData *m = QGuiApplication::clipboard()->mimeData();
    aSchrankaVlozit->setEnabled(!Vybira && m && m->hasFormat(QString::fromLatin1(kFormatSchrankyRozvrzeni)));
    aOK->setVisible(Vybira);
    aOK->setEnabled(Vybira && radek);
    // The highlights in the order they were made: none, red, orange, yellow, green, blue,
    // violet, grey.
    static const int tagy[8] = {255, 210, 214, 228, 157, 153, 183, 243};
    for (size_t index = 0; index < aBarvy.size(); ++index) {
        QAction *a = aBarvy[index];
        a->setEnabled(radek);
        // Without a marked row the first condition fails and r, then null, is not read. The limit
        // of 8 is the length of the table above.
        a->setChecked(radek && index < 8 && r->BarevneOdliseni == tagy[index]);
    }
    const int rr = UNI::OznacenyRadek(grRozvrzeni);
    aPosunoutNahoru->setEnabled(radek && rr >= 1);
    // With five layouts, moving down is possible from rows 0 to 3.
    aPosunoutDolu->setEnabled(radek && rr < int(SeznamRozvrzeni2.size()) - 1);
    aSeraditAbecedneAZ->setEnabled(SeznamRozvrzeni2.size() > 1);
    aSeraditAbecedneZA->setEnabled(SeznamRozvrzeni2.size() > 1);
    aNajitPredchozi->setEnabled(!HledanyNazevRozvrzeni.isEmpty());
    aNajitNasledujici->setEnabled(!HledanyNazevRozvrzeni.isEmpty());
    aStorno->setEnabled(Vybira);
}

bool TRozvrzeniForm::MaZvyrazneni() const {
    return std::any_of(SeznamRozvrzeni2.begin(), SeznamRozvrzeni2.end(),
                       [](const tRozvrzeniTisku *r) { return r->BarevneOdliseni != Barva::kIndexBezBarvy; });
}

// Finds the search text in a shown text regardless of case and diacritics and returns its position
// in the original, or -1. "rk" in "Šířka" is found at 2 of "sirka" and reported as 2 through the
// index table.
int TRozvrzeniForm::PoziceHledaneho(const QString &text) const {
    if (HledanyNazevRozvrzeni.isEmpty() || text.isEmpty()) return -1;
    // Character by character, so that the position found is the position in the shown text
    // even where removing a mark would change the length.
    QString bez;
    // For each character of the simplified text, the index of the original one it came from. Had
    // the first character yielded nothing, the table would begin with 1 and later matches would
    // still point to the right letter.
    std::vector<int> puvod;
    bez.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QString c = UNI::OdstranDiakritiku(text.mid(i, 1)).toLower();
        for (QChar z : c) {
            bez += z;
            puvod.push_back(i);
        }
    }
    const int i = int(bez.indexOf(HledanyNazevRozvrzeni.toLower()));
    return i < 0 ? -1 : puvod[size_t(i)];
}

void TRozvrzeniForm::HledejNazev(const QString &text) {
    // Diacritics are removed here once; the case is levelled in PoziceHledaneho with each
    // comparison.
    HledanyNazevRozvrzeni = UNI::OdstranDiakritiku(text);
    if (!HledanyNazevRozvrzeni.isEmpty()) {
        // The search runs from the first row at each change of the text, and over names only. With
        // no match the current row stays.
        for (int i = 0; i < int(SeznamRozvrzeni2.size()); ++i)
            if (PoziceHledaneho(SeznamRozvrzeni2[size_t(i)]->Nazev) >= 0) {
                // Keeps the column the user was in, except that the box column, or no column at
                // all, becomes the name column.
                grRozvrzeni->setCurrentCell(i, std::max(1, grRozvrzeni->currentColumn()));
                break;
            }
    }
    // No cell data changed, so nothing would be repainted by itself; the grid and the header both
    // draw the match while painting.
    grRozvrzeni->viewport()->update();
    grRozvrzeni->horizontalHeader()->viewport()->update();
    AktualizujAkce();
}

// Goes to the nearest matching name in the given direction without wrapping round; at the end the
// current row stays. The direction must be -1 or 1, as a step of 0 would never leave a row without
// a match.
void TRozvrzeniForm::NajdiDalsi(int smer) {
    if (HledanyNazevRozvrzeni.isEmpty()) return;
    const int n = int(SeznamRozvrzeni2.size());
    for (int i = grRozvrzeni->currentRow() + smer; i >= 0 && i < n; i += smer)
        if (PoziceHledaneho(SeznamRozvrzeni2[size_t(i)]->Nazev) >= 0) {
            grRozvrzeni->setCurrentCell(i, std::max(1, grRozvrzeni->currentColumn()));
            return;
        }
}

// Handles a key for the whole form and returns true when it is used up; false lets the widget
// treat it in its own way.
bool TRozvrzeniForm::Klavesa(QKeyEvent *e, bool zHledani) {
    // The keypad flag is dropped so that Enter on the keypad counts as a plain Enter.
    const Qt::KeyboardModifiers m = e->modifiers() & ~Qt::KeypadModifier;
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m & (Qt::ControlModifier | Qt::AltModifier)) {
            if (aUpravit->isEnabled()) aUpravit->trigger();
        } else if (zHledani) {
            // Enter in the search field only moves to the grid, so it takes a second Enter to open
            // or choose the layout found.
            grRozvrzeni->setFocus();
        } else if (Vybira && aOK->isEnabled()) {
            aOK->trigger();
        } else if (aOtevrit->isEnabled()) {
            aOtevrit->trigger();
        }
        // Enter is used up even when no command was available, so it does not go on to press a
        // button of the dialog.
        return true;
    case Qt::Key_F4:
        // With a modifier the key is passed on, which keeps Alt+F4 closing the window.
        if (m != Qt::NoModifier) return false;
        eHledanyNazevRozvrzeni->selectAll();
        eHledanyNazevRozvrzeni->setFocus();
        return true;
    case Qt::Key_Escape:
        aZavrit->trigger();
        return true;
    case Qt::Key_Space:
        // In the search field a space is text, and Ctrl+Space belongs to the grid, which takes the
        // row's mark off with it.
        if (zHledani || m != Qt::NoModifier) return false;
        PrepniOznaceni(Aktualni());
        return true;
    default:
        return false;
    }
}

bool TRozvrzeniForm::eventFilter(QObject *o, QEvent *e) {
    if (e->type() == QEvent::KeyPress && (o == grRozvrzeni || o == eHledanyNazevRozvrzeni))
        if (Klavesa(static_cast<QKeyEvent *>(e), o == eHledanyNazevRozvrzeni)) return true;
    return TVzorBezPaneluForm::eventFilter(o, e);
}

void TRozvrzeniForm::keyPressEvent(QKeyEvent *e) {
    // Keys that a button or another child left unused arrive here and act as if pressed in the
    // grid.
    if (Klavesa(e, false)) return;
    TVzorBezPaneluForm::keyPressEvent(e);
}

void TRozvrzeniForm::NastavSirkySloupcu(double dpi) {
    // Written as a negation so that a density that is not a number is refused together with zero
    // and negative ones.
    if (!(dpi > 0)) return;
    // The widths are meant for 96 dpi. At 144 dpi the factor is 1.5, so the name column gets 450
    // pixels and the box column 75, unless the heading needs more.
    const int sirky[7] = {50, 300, 64, 64, 64, 120, 64};
    const double k = dpi / 96.0;
    // A heading is never cut: a font wider than the one the widths were made for widens
    // the column.
    const QHeaderView *zahlavi = grRozvrzeni->horizontalHeader();
    const QFontMetrics fm(zahlavi->font());
    const int okraje = 2 * zahlavi->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, zahlavi) + 4;
    for (int i = 0; i < 7; ++i)
        grRozvrzeni->setColumnWidth(i, std::max(int(std::lround(sirky[i] * k)),
                                                fm.horizontalAdvance(grRozvrzeni->horizontalHeaderItem(i)->text()) + okraje));
    UNI::SloupceNazvuPriDpi(grRozvrzeni, dpi);
}

void TRozvrzeniForm::showEvent(QShowEvent *e) {
    TVzorBezPaneluForm::showEvent(e);
    // The columns follow the density of the monitor the window stands on: a change of its
    // scaling, or the window moved to a monitor of another density, sizes them anew.
    if (!fSledujeDpi)
        fSledujeDpi = UNI::SledujHustotuObrazovky(this, [this](QScreen *s, double dpi) {
            if (s) NastavSirkySloupcu(dpi);
        });
    // Each showing starts without a search and with the keyboard in the grid.
    eHledanyNazevRozvrzeni->clear();
    HledanyNazevRozvrzeni.clear();
    AktualizujAkce();
    grRozvrzeni->setFocus();
}

void TRozvrzeniForm::Posun(int smer) {
    const int i = UNI::OznacenyRadek(grRozvrzeni), j = i + smer;
    // With no marked row, or at either end of the list, nothing moves and the project is not
    // marked as changed.
    if (i < 0 || j < 0 || j >= int(SeznamRozvrzeni2.size())) return;
    std::swap(SeznamRozvrzeni2[size_t(i)], SeznamRozvrzeni2[size_t(j)]);
    // Records the order of the list as it stands, so it has to follow the swap.
    SeznamRozvrzeni2.PoznamenejPoradi();
    // The order is stored with the project: a project left unmarked would close without the
    // question to save and lose it.
    pr->SetZmeneno(true);
    pr->EndOp();
    // Obnov keeps whichever row is current, so the moved layout's new row is made current first
    // and the mark travels with it.
    grRozvrzeni->setCurrentCell(j, 1);
    Obnov();
}

void TRozvrzeniForm::SeradAbecedne(bool sestupne) {
    // Only the answer 1 sorts; no and cancel both leave the order as it was.
    if (Dialogy::Aktualni().AnoNeStorno(QStringLiteral("Opravdu chcete rozvržení tisku seřadit abecedně podle názvu?")) != 1)
        return;
    SeznamRozvrzeni2.SeradAbecedne(sestupne);
    SeznamRozvrzeni2.PoznamenejPoradi();
    pr->SetZmeneno(true);
    pr->EndOp();
    Obnov();
}

// Accepts null, which the space key passes when no row is marked. The operation is closed, but
// SetZmeneno is not called here, unlike in the methods that edit a layout or the order.
void TRozvrzeniForm::PrepniOznaceni(tRozvrzeniTisku *r) {
    if (r) {
        r->Oznaceno = !r->Oznaceno;
        pr->EndOp();
        Obnov();
    }
}

void TRozvrzeniForm::NastavZvyrazneni(int barva) {
    // Choosing the colour already set is no change and does not mark the project.
    if (tRozvrzeniTisku *r = Aktualni(); r && r->BarevneOdliseni != barva) {
        r->BarevneOdliseni = uint8_t(barva);
        pr->SetZmeneno(true);
        pr->EndOp();
        Obnov();
    }
    // Needed even when nothing changed: the click has already flipped the checkable action's own
    // tick, and this sets the ticks by the layout's highlight again.
    AktualizujAkce();
}

void TRozvrzeniForm::Odstranit() {
    tRozvrzeniTisku *r = Aktualni();
    // Checked again although the action is disabled for an open layout, since its window still
    // refers to the object about to be deleted.
    if (!r || OtevrenaRozvrzeni.contains(r)) return;
    if (Dialogy::Aktualni().AnoNeStorno(
            QStringLiteral("Opravdu chcete odstranit označené rozvržení tisku (%1)?").arg(r->Nazev)) != 1)
        return;
    // Both lists give up the pointer before the object is deleted, because Obnov then walks
    // SeznamRozvrzeni2. The layout came from that list through Aktualni, so the search below finds
    // it.
    pr->Rozvrzeni.Remove(r);
    SeznamRozvrzeni2.erase(std::find(SeznamRozvrzeni2.begin(), SeznamRozvrzeni2.end(), r));
    delete r;
    // Deleted and pasted layouts change the project as any edit does: closing it must ask.
    pr->SetZmeneno(true);
    pr->EndOp();
    Obnov();
}

void TRozvrzeniForm::Vlozit() {
    if (Vybira) return;
    tPresypaciHodiny hodiny;
    auto novy = std::make_unique<tRozvrzeniTisku>(pr);
    // The textures that came with the layout join the project only with a layout kept whole.
    tDefiniceVlastnichTextur textury;
    // When the clipboard cannot be read as a layout, the new object is freed on return and the
    // project has not been touched.
    if (!novy->VlozZeSchranky(&textury)) return;
    // The free identifier and the unique name are worked out against the project's other layouts,
    // before the new one joins them.
    novy->SetIdPrvku(pr->Rozvrzeni.DejVolneIdPrvku());
    novy->VytvorJedinecnyNazev(&pr->Rozvrzeni, QStringLiteral(" - ") + RozvrzeniTisku::TextKopie());
    // From here plain pointers stand in both lists, so a failure has to be undone by hand, as the
    // catch block does.
    tRozvrzeniTisku *r = novy.release();
    pr->Rozvrzeni.Add(r);
    SeznamRozvrzeni2.push_back(r);
    try {
        for (int i = 0; i < r->Prvky.Count(); ++i) r->Prvky[i]->Inicializace(pr);
    } catch (...) {
        // A layout whose items cannot be made ready is not pasted at all.
        pr->Rozvrzeni.Remove(r);
        // The layout was appended last, so removing the last entry takes out exactly this one.
        SeznamRozvrzeni2.pop_back();
        delete r;
        Obnov();
        // The list is in order again, and the exception goes on to SpustSOsetrenim, through which
        // the paste command runs.
        throw;
    }
    // Reached only when all items were made ready, so a failed paste brings no textures into the
    // project.
    SchrankaPrvku::PrevezmiTextury(*pr, textury);
    SeznamRozvrzeni2.PoznamenejPoradi();
    pr->SetZmeneno(true);
    pr->EndOp();
    Obnov();
    // Unlike in Posun, the row is selected after the refresh, because Obnov first has to create
    // it.
    grRozvrzeni->setCurrentCell(int(SeznamRozvrzeni2.size()) - 1, 1);
}

void TRozvrzeniForm::ExportOznacenych(bool viceSouboru) {
    // Collects the ticked layouts in the order shown in the grid, whatever row is marked. The list
    // holds pointers to the project's layouts, not copies.
    tRozvrzeniTiskuSeznamSerazeny oznacene;
    for (tRozvrzeniTisku *r : SeznamRozvrzeni2)
        if (r->Oznaceno) oznacene.push_back(r);
    if (oznacene.empty()) {
        UNI::ZobrazUpozorneni(QStringLiteral("Pro hromadný export do PDF je třeba nejprve označit všechna rozvržení "
                                             "tisku, která mají být do exportu zahrnuta."));
        return;
    }
    SpousteniTisku::Export_Pdf2(pr, &oznacene, viceSouboru);
}

QSize TRozvrzeniForm::VelikostObrazku(const tRozvrzeniTisku &rt) {
    // Millimetres to pixels at 200 dpi with 25.4 mm to the inch: a sheet of 210 x 297 mm gives
    // 1654 x 2339.
    return {int(std::lround(rt.Sirka.Double() * 200 / 25.4)), int(std::lround(rt.Vyska.Double() * 200 / 25.4))};
}

QSize TRozvrzeniForm::CtiVelikostObrazku(const QString &text) { return UNI::CtiVelikostObrazku(text); }

// Draws the layout into a picture and saves it. An empty size means the 200 dpi one; false is
// returned for a sheet without a positive width and height as well as for a failed save.
bool TRozvrzeniForm::ExportujObrazek(tRozvrzeniTisku *rt, tProjekt *pr, const QString &soubor, QSize velikost) {
    if (velikost.isEmpty()) velikost = VelikostObrazku(*rt);
    const int w = velikost.width(), h = velikost.height();
    if (w <= 0 || h <= 0 || rt->Sirka.Raw() <= 0 || rt->Vyska.Raw() <= 0) return false;
    // The file name alone decides the format: .jpg or .jpeg in either case gives JPEG, and any
    // other ending gives PNG.
    const bool jpeg = soubor.endsWith(QStringLiteral(".jpg"), Qt::CaseInsensitive) ||
                      soubor.endsWith(QStringLiteral(".jpeg"), Qt::CaseInsensitive);
    QImage obr(w, h, QImage::Format_ARGB32_Premultiplied);
    // JPEG holds no transparency, so its ground is white; a PNG stays transparent wherever the
    // layout draws nothing.
    obr.fill(jpeg ? Qt::white : Qt::transparent);
    rt->ExportujNove(pr, obr, jpeg);
    // The format is named explicitly, so a file with an unknown ending or none is still written as
    // PNG.
    return obr.save(soubor, jpeg ? "JPEG" : "PNG");
}
