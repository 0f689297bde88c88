/*
 * Two dialogs: a small one edits the name and colour of one irrigation section, the large one
 * edits the whole labelling of a project. Nastav copies the project's settings into the controls
 * and its section colours into SekceSBarvou, a sorted working list. Adding, assigning and editing
 * go through UpravZaznam, deleting goes through Odstranit, and both then have ObnovSeznamy rebuild
 * the two lists from that vector. The project's labelling is assigned only in OKClick, so closing
 * the dialog in another way drops the edits. Nastav has to run before the dialog is shown, because
 * without a project there is nothing to load or to write to.
 */
#include "shell/ui/nastaveni/ZavlahyOznaceni.h"

#include <QAction>
#include <QCheckBox>
#include <QCollator>
#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QIcon>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "core/UNIRazeni.h"
#include "core/UNIZpravy.h"
#include "core/ui/Barva.h"
#include "core/ui/UNIOvladani.h"
#include "core/ui/UNIVstup.h"
#include "core/ui/OznaceniRadku.h"
#include "dialogs/annotations/ui/VyberSrafovani.h"
#include "elements/landscape/Zavlahy.h"
#include "project/OznaceniZavlah.h"
#include "project/Projekt.h"

namespace {

// The one ordering of section names: sorting, the search for the insert position and the test for
// equal names must all use it, or lower_bound would search a list sorted by another rule. A result
// of 0 means the same section, so "Trávník" and "TRÁVNÍK" share one entry.
int PorovnejNazvySekci(const QString &a, const QString &b) { return UNI::KolatorJazyka(Qt::CaseInsensitive).compare(a, b); }

QCheckBox *BoxOznaceni(const QString &text, QWidget *rodic, const char *jmeno) {
    auto *b = new QCheckBox(text, rodic);
    b->setObjectName(QString::fromLatin1(jmeno));
    return b;
}

} // namespace

// --- one section's colour --------------------------------------------------------------

TZavlahyOznaceniDetForm::TZavlahyOznaceniDetForm(QWidget *parent) : TVzorBezPaneluOkForm(parent) {
    setWindowTitle(QStringLiteral("Barva sekce závlah"));
    UNI::SirkaDleTitulku(this);
    auto *f = new QFormLayout();
    eSekce = new QLineEdit(pHlavni);
    eSekce->setObjectName(QStringLiteral("eSekce"));
    f->addRow(QStringLiteral("Název sekce:"), eSekce);
    eBarva = new tBarva(pHlavni, QStringLiteral("&Barva sekce v půdorysu"));
    eBarva->setObjectName(QStringLiteral("eBarva"));
    // Nastav and OKClick exchange the colour through the Bgra calls, so the field is switched
    // before the first value arrives.
    eBarva->PrepniDoBgra();
    f->addRow(eBarva);
    fHlavniLayout->addLayout(f);
    // Both fields feed the same check, so the OK button follows every edit of the name or the
    // colour.
    connect(eSekce, &QLineEdit::textChanged, this, [this] { AktualizujOk(); });
    connect(eBarva, &tBarva::OnChange, this, [this] { AktualizujOk(); });
}

// Keeps the pointer, not a copy: the record must outlive the dialog, since OKClick writes into it.
// The closing AktualizujOk is needed because setText emits no signal when the text stays the same,
// for instance an empty name in a new dialog.
void TZavlahyOznaceniDetForm::Nastav(tOznaceniZavlahBarvaSekce *aOznaceniSekce) {
    OznaceniSekce = aOznaceniSekce;
    eSekce->setText(aOznaceniSekce->Sekce);
    eBarva->SetBarvaBgra(aOznaceniSekce->BarvaBgra);
    AktualizujOk();
}

void TZavlahyOznaceniDetForm::AktualizujOk() {
    // The name is trimmed as in OKClick, so a name of three spaces counts as blank and cannot be
    // confirmed.
    btnOk->setEnabled(!eSekce->text().trimmed().isEmpty() && !eBarva->BezBarvy());
}

void TZavlahyOznaceniDetForm::showEvent(QShowEvent *e) {
    TVzorBezPaneluOkForm::showEvent(e);
    // The focus goes to what is still to be entered: the name for a new section, the colour when
    // the name is already given.
    if (eSekce->text().trimmed().isEmpty()) eSekce->setFocus();
    else eBarva->setFocus();
}

void TZavlahyOznaceniDetForm::OKClick() {
    // The button's state holds the result of the check, so it is tested again here for a call that
    // does not come from the button. The pointer is null until Nastav has run.
    if (!btnOk->isEnabled() || !OznaceniSekce) return;
    // The record changes only at this point, so a cancelled dialog leaves it as it was. " Trávník
    // " is stored as "Trávník", which keeps outer spaces out of the later comparison of names.
    OznaceniSekce->Sekce = eSekce->text().trimmed();
    OznaceniSekce->BarvaBgra = eBarva->GetBarvaBgra();
    done(ModalniVysledek::mrOk);
}

// --- the labelling dialog --------------------------------------------------------------

TZavlahyOznaceniForm::TZavlahyOznaceniForm(QWidget *parent) : TVzorBezPaneluOkForm(parent) {
    setWindowTitle(QStringLiteral("Označení závlah"));
    Stranky = new QTabWidget(pHlavni);
    // Every tab in sight with its whole name: no scroll arrows, no elided names.
    Stranky->setUsesScrollButtons(false);
    Stranky->setElideMode(Qt::ElideNone);
    Stranky->setObjectName(QStringLiteral("Stranky"));
    fHlavniLayout->addWidget(Stranky);

    auto *zakladni = new QWidget(Stranky);
    auto *lz = new QVBoxLayout(zakladni);
    auto *gp = new QGroupBox(QStringLiteral("Označení postřikovačů:"), zakladni);
    auto *lp = new QVBoxLayout(gp);
    lp->addWidget(new QLabel(QStringLiteral("(kružnice nebo obdélníky znázorňující dosah postřikovačů)"), gp));
    ePostrikovacModel = BoxOznaceni(QStringLiteral("Zobrazovat označení &modelu"), gp, "ePostrikovacModel");
    ePostrikovacUhel = BoxOznaceni(QStringLiteral("Zobrazovat ú&hel"), gp, "ePostrikovacUhel");
    ePostrikovacPrutok = BoxOznaceni(QStringLiteral("Zobrazovat &průtok"), gp, "ePostrikovacPrutok");
    ePostrikovacSekce = BoxOznaceni(QStringLiteral("Zobrazovat &název sekce"), gp, "ePostrikovacSekce");
    ePostrikovacDosah = BoxOznaceni(QStringLiteral("Zobrazovat &dosah"), gp, "ePostrikovacDosah");
    ePostrikovacVysrafovat = BoxOznaceni(QStringLiteral("&Vybarvit/vyšrafovat zavlažovanou plochu"), gp,
                                         "ePostrikovacVysrafovat");
    for (QCheckBox *b : {ePostrikovacModel, ePostrikovacUhel, ePostrikovacPrutok, ePostrikovacSekce, ePostrikovacDosah,
                         ePostrikovacVysrafovat})
        lp->addWidget(b);
    frPostrikovacSrafovani = new TfrSrafovaniFrame(gp);
    frPostrikovacSrafovani->setObjectName(QStringLiteral("frPostrikovacSrafovani"));
    lp->addWidget(frPostrikovacSrafovani);
    lz->addWidget(gp);
    auto *gt = new QGroupBox(QStringLiteral("Označení potrubí:"), zakladni);
    auto *lt = new QVBoxLayout(gt);
    ePotrubiPrumer = BoxOznaceni(QStringLiteral("Zobrazovat p&růměr"), gt, "ePotrubiPrumer");
    ePotrubiDelka = BoxOznaceni(QStringLiteral("Zobrazovat dé&lku"), gt, "ePotrubiDelka");
    ePotrubiSekce = BoxOznaceni(QStringLiteral("Zobrazovat název &sekce"), gt, "ePotrubiSekce");
    for (QCheckBox *b : {ePotrubiPrumer, ePotrubiDelka, ePotrubiSekce}) lt->addWidget(b);
    lz->addWidget(gt);
    auto *gf = new QGroupBox(QStringLiteral("Základní nastavení popisků:"), zakladni);
    auto *lf = new QFormLayout(gf);
    eVelikostPisma = new QLineEdit(gf);
    eVelikostPisma->setObjectName(QStringLiteral("eVelikostPisma"));
    lf->addRow(QStringLiteral("Velikost písma:"), eVelikostPisma);
    ePismo = new QComboBox(gf);
    ePismo->setObjectName(QStringLiteral("ePismo"));
    // Editable, so that Nastav can show a stored font name that is not among the installed
    // families, and OKClick can read it back unchanged.
    ePismo->setEditable(true);
    ePismo->addItems(QFontDatabase::families());
    lf->addRow(QStringLiteral("Písmo:"), ePismo);
    lz->addWidget(gf);
    Stranky->addTab(zakladni, QStringLiteral("Základní nastavení"));

    auto *barvy = new QWidget(Stranky);
    auto *lb = new QVBoxLayout(barvy);
    eZobrazitBarvySekci = BoxOznaceni(QStringLiteral("Použít zadané &barvy sekcí na výkrese"), barvy, "eZobrazitBarvySekci");
    lb->addWidget(eZobrazitBarvySekci);
    auto *gpr = new QGroupBox(QStringLiteral("Přiřazené sekce:"), barvy);
    auto *lpr = new QVBoxLayout(gpr);
    auto *lista = new QToolBar(gpr);
    lista->setObjectName(QStringLiteral("frUpravyPrirazeni"));
    aPridat = lista->addAction(QStringLiteral("&Přidat..."));
    aPridat->setObjectName(QStringLiteral("aPridat"));
    aUpravit = lista->addAction(QStringLiteral("&Upravit..."));
    aUpravit->setObjectName(QStringLiteral("aUpravit"));
    aOdstranit = lista->addAction(QStringLiteral("Od&stranit"));
    aOdstranit->setObjectName(QStringLiteral("aOdstranit"));
    lpr->addWidget(lista);
    grPrirazene = new QTableWidget(gpr);
    grPrirazene->setObjectName(QStringLiteral("grPrirazene"));
    grPrirazene->setColumnCount(3);
    grPrirazene->setHorizontalHeaderLabels({QString(), QStringLiteral("Barva"), QStringLiteral("Název sekce")});
    grPrirazene->verticalHeader()->hide();
    grPrirazene->setSelectionBehavior(QAbstractItemView::SelectRows);
    grPrirazene->setSelectionMode(QAbstractItemView::SingleSelection);
    // The cells are only a picture of SekceSBarvou. Text typed straight into them would never
    // reach the vector and would vanish at the next refill.
    grPrirazene->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The same size as the pixmap that ObnovSeznamy draws, so the swatch is shown unscaled.
    grPrirazene->setIconSize(QSize(40, 14));
    // The number and the colour as wide as they need, the name takes the rest of the dialog.
    grPrirazene->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    grPrirazene->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    grPrirazene->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    lpr->addWidget(grPrirazene);
    // Upravit and Odstranit act on the current row: the grid shows it marked.
    UNI::OznaceniNaAktualnimRadku(grPrirazene);
    lb->addWidget(gpr);
    auto *gne = new QGroupBox(QStringLiteral("Sekce v projektu, které nemají přiřazenou barvu:"), barvy);
    auto *lne = new QHBoxLayout(gne);
    grNeprirazene = new QListWidget(gne);
    grNeprirazene->setObjectName(QStringLiteral("grNeprirazene"));
    lne->addWidget(grNeprirazene);
    UNI::OznaceniNaAktualnimRadku(grNeprirazene);
    aPriradit = new QAction(QStringLiteral("Přiř&adit"), this);
    aPriradit->setObjectName(QStringLiteral("aPriradit"));
    aPriradit->setToolTip(QStringLiteral("Přiřadit barvu"));
    auto *bPriradit = new QPushButton(aPriradit->text(), gne);
    bPriradit->setObjectName(QStringLiteral("bPriradit"));
    bPriradit->setToolTip(aPriradit->toolTip());
    // The button only forwards to the action, which holds the enabled state and the handler. A
    // push button does not follow an action by itself, so the next connection copies the state on
    // each change.
    connect(bPriradit, &QPushButton::clicked, aPriradit, &QAction::trigger);
    connect(aPriradit, &QAction::changed, bPriradit, [this, bPriradit] { bPriradit->setEnabled(aPriradit->isEnabled()); });
    lne->addWidget(bPriradit, 0, Qt::AlignTop);
    lb->addWidget(gne);
    Stranky->addTab(barvy, QStringLiteral("Barvy sekcí"));
    Stranky->setCurrentIndex(0);

    // The dialog works directly on the caller's record: true means that z already holds the new
    // name and colour, false that it was left alone.
    UpravSekci = [this](tOznaceniZavlahBarvaSekce &z) {
        TZavlahyOznaceniDetForm d(this);
        d.Nastav(&z);
        return d.exec() == ModalniVysledek::mrOk;
    };
    // Wraps a handler so that it runs through VzorForm::SpustSOsetrenim. The handler is captured
    // by value because the connection outlives this constructor.
    auto osetreno = [](std::function<void()> f) { return [f] { VzorForm::SpustSOsetrenim(f); }; };
    connect(aPridat, &QAction::triggered, this, osetreno([this] { Pridat(); }));
    connect(aUpravit, &QAction::triggered, this, osetreno([this] { Upravit(); }));
    connect(aOdstranit, &QAction::triggered, this, osetreno([this] { Odstranit(); }));
    connect(aPriradit, &QAction::triggered, this, osetreno([this] { Priradit(); }));
    // A double click triggers the action instead of calling the method: it takes the same wrapped
    // path, and a disabled action ignores it, as on the blank row of an empty grid.
    connect(grPrirazene, &QTableWidget::cellDoubleClicked, this, [this] { aUpravit->trigger(); });
    connect(grNeprirazene, &QListWidget::itemDoubleClicked, this, [this] { aPriradit->trigger(); });
    connect(grNeprirazene, &QListWidget::currentRowChanged, this, [this] { AktualizujAkce(); });
    connect(grPrirazene, &QTableWidget::currentCellChanged, this, [this] { AktualizujAkce(); });
}

// The starting colour for a new assignment. With no project set it is opaque black, so the method
// can be called before Nastav.
TAlphaColor TZavlahyOznaceniForm::VychoziBarva() const {
    return fProjekt ? fProjekt->CaryObj.DejBarvuBgra(64) : 0xFF000000u;
}

// aProjekt must not be null, and it must live as long as the dialog can be confirmed, because
// OKClick writes through the stored pointer.
void TZavlahyOznaceniForm::Nastav(tProjekt *aProjekt) {
    fProjekt = aProjekt;
    const tOznaceniZavlah &o = aProjekt->OznaceniZavlah;
    // As stored: OK on the field left alone writes back the very value.
    UNI::ZobrazPresneCislo(eVelikostPisma, o.VelikostPisma, false);
    ePismo->setEditText(o.Pismo);
    ePostrikovacModel->setChecked(o.PostrikovacModel);
    ePostrikovacUhel->setChecked(o.PostrikovacUhel);
    ePostrikovacPrutok->setChecked(o.PostrikovacPrutok);
    ePostrikovacSekce->setChecked(o.PostrikovacSekce);
    ePostrikovacDosah->setChecked(o.PostrikovacDosah);
    ePostrikovacVysrafovat->setChecked(o.PostrikovacVysrafovat);
    ePotrubiPrumer->setChecked(o.PotrubiPrumer);
    ePotrubiDelka->setChecked(o.PotrubiDelka);
    ePotrubiSekce->setChecked(o.PotrubiSekce);
    frPostrikovacSrafovani->Nastav(&o.PostrikovacSrafovani, &o.PostrikovacSrafovani);
    eZobrazitBarvySekci->setChecked(o.ZobrazitBarvySekci);
    // Emptied first, so that a second call does not add the sections again.
    SekceSBarvou.clear();
    for (int i = 0; i < o.PocetBarevSekci(); ++i)
        SekceSBarvou.push_back({o.BarvaSekce(i).Sekce, o.BarvaSekce(i).BarvaBgra});
    // UpravZaznam searches this vector with lower_bound and relies on the order made here. The
    // stable sort keeps entries with equal names in their stored order.
    std::stable_sort(SekceSBarvou.begin(), SekceSBarvou.end(),
                     [](const tSekceSBarvou &a, const tSekceSBarvou &b) { return PorovnejNazvySekci(a.Nazev, b.Nazev) < 0; });
    ObnovSeznamy();
}

// Rebuilds both lists from SekceSBarvou and the project, then makes row `aktualni` current,
// clamped to the existing rows: with three sections, 3 becomes 2 and -1 becomes 0. An empty vector
// needs its own branch, since the upper bound of the clamp would be -1, below the lower one.
void TZavlahyOznaceniForm::ObnovSeznamy(int aktualni) {
    grPrirazene->clearContents();
    // With no sections the grid still has one blank row. The row count is therefore not the number
    // of sections, and the other methods test the current row against the size of the vector.
    grPrirazene->setRowCount(std::max<int>(int(SekceSBarvou.size()), 1));
    for (int r = 0; r < int(SekceSBarvou.size()); ++r) {
        const tSekceSBarvou &s = SekceSBarvou[size_t(r)];
        auto *c = new QTableWidgetItem(QString::number(r + 1));
        c->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grPrirazene->setItem(r, 0, c);
        QPixmap pm(40, 14);
        pm.fill(Qt::transparent);
        {
            // The inner block ends the painter before the pixmap is handed to the icon.
            QPainter p(&pm);
            p.setPen(Qt::black);
            // The colour bytes from the top are alpha, red, green and blue: 0xFF336699 gives 51,
            // 102, 153. Alpha is dropped, so the swatch is drawn opaque.
            p.setBrush(QColor(int((s.Barva >> 16) & 0xFF), int((s.Barva >> 8) & 0xFF), int(s.Barva & 0xFF)));
            // The outline runs from 2.5 to 37.5 across and from 2.5 to 11.5 down, which leaves an
            // equal margin on all sides of the 40 by 14 pixmap.
            p.drawRect(QRectF(2.5, 2.5, 35, 9));
        }
        auto *b = new QTableWidgetItem();
        // The same swatch for the selected row: a row is always current, and its colour must
        // not be shown tinted by the selection.
        QIcon vzorek(pm);
        vzorek.addPixmap(pm, QIcon::Selected);
        b->setData(Qt::DecorationRole, vzorek);
        grPrirazene->setItem(r, 1, b);
        grPrirazene->setItem(r, 2, new QTableWidgetItem(s.Nazev));
    }
    // Edit and Delete act on the current row, so refilling the grid must leave one current
    // whenever there are rows; otherwise both buttons would look usable and do nothing.
    if (SekceSBarvou.empty())
        grPrirazene->setCurrentCell(-1, -1);
    else
        grPrirazene->setCurrentCell(std::clamp(aktualni, 0, int(SekceSBarvou.size()) - 1), 2);
    // The second list holds the project's section names without the blank ones and without those
    // that already have a colour. Without a project it stays empty.
    SekceVProjektu.clear();
    if (fProjekt) fProjekt->DejNazvySekciZavlah(SekceVProjektu, false);
    SekceVProjektu.removeIf([this](const QString &n) {
        return n.isEmpty() || std::any_of(SekceSBarvou.begin(), SekceSBarvou.end(),
                                          [&n](const tSekceSBarvou &s) { return PorovnejNazvySekci(s.Nazev, n) == 0; });
    });
    std::sort(SekceVProjektu.begin(), SekceVProjektu.end(),
              [](const QString &a, const QString &b) { return PorovnejNazvySekci(a, b) < 0; });
    grNeprirazene->clear();
    grNeprirazene->addItems(SekceVProjektu);
    // Called outright, because the lists signal only a change of the current row: the row may keep
    // its number while the sections behind it have changed.
    AktualizujAkce();
}

void TZavlahyOznaceniForm::AktualizujAkce() {
    aPriradit->setEnabled(grNeprirazene->currentRow() >= 0);
    const int r = grPrirazene->currentRow();
    // On the blank row of an empty grid r is 0 and the size is 0, so Upravit and Odstranit stay
    // disabled.
    const bool radek = r >= 0 && r < int(SekceSBarvou.size());
    aUpravit->setEnabled(radek);
    aOdstranit->setEnabled(radek);
}

// Removes the old entries and inserts the edited one at its sorted place. With rows A, B, C,
// renaming A to "c" first removes A, then C as the same name, and inserts "c" at index 1: the rows
// are B, c, and row 1 becomes current.
void TZavlahyOznaceniForm::UpravZaznam(tOznaceniZavlahBarvaSekce &z, int radek) {
    // A cancelled dialog keeps the row that was current; a confirmed one makes its section current.
    int aktualni = grPrirazene->currentRow();
    if (UpravSekci && UpravSekci(z)) {
        // The edited row goes first, while `radek` is still a valid index; removing rows by name
        // could shift it.
        if (radek >= 0 && radek < int(SekceSBarvou.size())) SekceSBarvou.erase(SekceSBarvou.begin() + radek);
        std::erase_if(SekceSBarvou, [&z](const tSekceSBarvou &s) { return PorovnejNazvySekci(s.Nazev, z.Sekce) == 0; });
        // Erasing keeps the vector sorted and inserting at this position does too, so no new sort
        // is needed. Grid rows follow the vector, so the index of the inserted element is also its
        // row.
        const auto misto = std::lower_bound(SekceSBarvou.begin(), SekceSBarvou.end(), z.Sekce,
                                            [](const tSekceSBarvou &s, const QString &n) { return PorovnejNazvySekci(s.Nazev, n) < 0; });
        aktualni = int(SekceSBarvou.insert(misto, {z.Sekce, z.BarvaBgra}) - SekceSBarvou.begin());
    }
    ObnovSeznamy(aktualni);
}

// Offers the chosen project section with the default colour. If the name is changed to a different
// one in the dialog, the project's section still has no colour and stays in the list.
void TZavlahyOznaceniForm::Priradit() {
    const int r = grNeprirazene->currentRow();
    if (r < 0) return;
    tOznaceniZavlahBarvaSekce z;
    z.Sekce = grNeprirazene->item(r)->text();
    z.BarvaBgra = VychoziBarva();
    UpravZaznam(z, -1);
}

// A typed name that already has a colour does not make a second row: UpravZaznam replaces the
// existing entry.
void TZavlahyOznaceniForm::Pridat() {
    tOznaceniZavlahBarvaSekce z;
    z.BarvaBgra = VychoziBarva();
    UpravZaznam(z, -1);
}

void TZavlahyOznaceniForm::Upravit() {
    const int r = grPrirazene->currentRow();
    if (r < 0 || r >= int(SekceSBarvou.size())) return;
    // The edit runs on a copy, so the vector keeps the old name and colour until the dialog is
    // confirmed.
    tOznaceniZavlahBarvaSekce z;
    z.Sekce = SekceSBarvou[size_t(r)].Nazev;
    z.BarvaBgra = SekceSBarvou[size_t(r)].Barva;
    UpravZaznam(z, r);
}

// Only the answer 1 deletes; the others leave the entry. A deleted section that the project still
// uses turns up again among those without a colour, because ObnovSeznamy works that list out anew.
void TZavlahyOznaceniForm::Odstranit() {
    const int r = grPrirazene->currentRow();
    if (r < 0 || r >= int(SekceSBarvou.size())) return;
    if (UNI::DotazAnoNeStorno(QStringLiteral("Opravdu chcete odstranit přiřazení barvy pro sekci \"%1\"?")
                                  .arg(SekceSBarvou[size_t(r)].Nazev)) != 1)
        return;
    SekceSBarvou.erase(SekceSBarvou.begin() + r);
    // The neighbour that took the deleted row's place (or the one above the last) stays current.
    ObnovSeznamy(r);
}

void TZavlahyOznaceniForm::OKClick() {
    // Everything is gathered in a local object and assigned in one go at the end, so an exception
    // while a field is read would leave the project's labelling unchanged.
    tOznaceniZavlah o;
    // The font size has a floor: 0 or -2 is stored as 0.01, while 2.5 stays 2.5.
    o.VelikostPisma = std::max(0.01, UNI::NactiDesetinneCislo(eVelikostPisma));
    o.Pismo = ePismo->currentText();
    o.PostrikovacModel = ePostrikovacModel->isChecked();
    o.PostrikovacUhel = ePostrikovacUhel->isChecked();
    o.PostrikovacPrutok = ePostrikovacPrutok->isChecked();
    o.PostrikovacSekce = ePostrikovacSekce->isChecked();
    o.PostrikovacDosah = ePostrikovacDosah->isChecked();
    o.PostrikovacVysrafovat = ePostrikovacVysrafovat->isChecked();
    o.PotrubiPrumer = ePotrubiPrumer->isChecked();
    o.PotrubiDelka = ePotrubiDelka->isChecked();
    o.PotrubiSekce = ePotrubiSekce->isChecked();
    frPostrikovacSrafovani->ZapisNastaveniDoPrvku(&o.PostrikovacSrafovani);
    o.ZobrazitBarvySekci = eZobrazitBarvySekci->isChecked();
    // The sections are added in the sorted order in which the grid shows them.
    for (const tSekceSBarvou &s : SekceSBarvou) o.PridejBarvuSekce(s.Nazev, s.Barva);
    if (fProjekt) {
        fProjekt->OznaceniZavlah.Assign(&o);
        // The labels' size and parts are the plan boxes' business too.
        Zavlahy::ZrusBoxyPopisku(*fProjekt);
    }
    done(ModalniVysledek::mrOk);
}
