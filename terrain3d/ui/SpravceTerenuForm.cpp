/*
 * Provides the modal manager of a project's terrains and the small dialog that asks for a new
 * terrain's name and zero altitude. The manager fills its lists from the project, and the check
 * mark and the combo box then hold the user's choice of active and initial terrain until done()
 * writes them back on closing. Adding, renaming and deleting change the project at once. Otevri
 * wraps a run of the manager in a settings step, so that picks and names can be taken back
 * together. List row, combo item and index in the project's terrain list are the same number
 * throughout, and the code relies on it.
 */
#include "terrain3d/ui/SpravceTerenuForm.h"

#include <algorithm>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "canvas/PlatnoDat.h"
#include "core/Dialogy.h"
#include "core/Stream.h"
#include "core/UNI.h"
#include "core/UNIZpravy.h"
#include "core/ui/OznaceniRadku.h"
#include "core/ui/Popisek.h"
#include "core/ui/UNIVstup.h"
#include "project/KrokNastaveni.h"
#include "project/Okna.h"
#include "project/Projekt.h"
#include "project/SluzbyProjektu.h"
#include "project/Vykres.h"
#include "terrain3d/Teren.h"

// ---------------------------------------------------------------------------- TTerenNovyForm

TTerenNovyForm::TTerenNovyForm(QWidget *parent) : TTerenPevnyDialog(parent) {
    setWindowTitle(QStringLiteral("Nový model terénu"));
    auto *hlavni = new QVBoxLayout;
    hlavni->addWidget(new QLabel(QStringLiteral("Název modelu terénu:"), this));
    eNazev = new QLineEdit(this);
    eNazev->setObjectName(QStringLiteral("eNazev"));
    hlavni->addWidget(eNazev);
    auto *pozn = new QLabel(QStringLiteral("Pokud budete zadávat více terénních modelací (např. stávající terén a nově "
                                           "navrhovaný terén), podle názvu pak jednotlivé terénní modelace rozlišíte."),
                            this);
    pozn->setWordWrap(true);
    hlavni->addWidget(pozn);
    eNastavitAktivni =
        new QCheckBox(QStringLiteral("Nastavit tento model terénu jako &aktivní (použije se pro 3D zobrazení atd.)"), this);
    eNastavitAktivni->setChecked(true);
    hlavni->addWidget(eNastavitAktivni);
    auto *skupina = new QGroupBox(
        QStringLiteral("Nastavení platné pro celý projekt (pro všechny modelace terénu v něm):"), this);
    auto *vs = new QVBoxLayout(skupina);
    vs->addWidget(new QLabel(QStringLiteral("Nadmořská výška \"nuly\" [m n. m.]:"), skupina));
    eNadmorskaVyskaNuly = new QLineEdit(skupina);
    eNadmorskaVyskaNuly->setObjectName(QStringLiteral("eNadmorskaVyskaNuly"));
    vs->addWidget(eNadmorskaVyskaNuly);
    auto *pozn2 = new QLabel(
        QStringLiteral("Jako \"nula\" se zpravidla zadává nadmořská výška přízemí hlavní budovy (přesně) nebo např. "
                       "nadmořská výška nejnižšího místa na pozemku (někdy zaokrouhlená na jednotky nebo desítky směrem "
                       "dolů). Jestliže budete zadávat více terénních modelací, je nastavení \"nuly\" pro všechny "
                       "modelace společné!"),
        skupina);
    pozn2->setWordWrap(true);
    vs->addWidget(pozn2);
    hlavni->addWidget(skupina);
    DokonciRozvrzeni(hlavni);
}

// Fills the dialog before it is shown. The negated comparison makes the last argument true for
// zero, for negative numbers and for NaN, none of which NactiVysledky would accept as an altitude.
void TTerenNovyForm::Nastav(const QString &nazev, double nadmorskaVyskaNuly) {
    vyb_Nazev = nazev;
    eNazev->setText(nazev);
    UNI::ZobrazPresneCislo(eNadmorskaVyskaNuly, nadmorskaVyskaNuly, !(nadmorskaVyskaNuly > 0));
}

// The name is selected on each showing, so the first key typed replaces the suggested name instead
// of adding to it.
void TTerenNovyForm::showEvent(QShowEvent *e) {
    TTerenPevnyDialog::showEvent(e);
    eNazev->selectAll();
    eNazev->setFocus(Qt::OtherFocusReason);
}

// Reads the fields into the vyb_ members, which the manager takes over after OK. They are written
// only after both altitude checks have passed, so a throw leaves the earlier results untouched.
void TTerenNovyForm::NactiVysledky() {
    // Focus moves to the altitude before anything can throw, so after the message the user is
    // already in the field to correct.
    eNadmorskaVyskaNuly->setFocus(Qt::OtherFocusReason);
    const QString chyba = QStringLiteral("Prosím zadejte nadmořskou výšku \"nuly\".");
    if (eNadmorskaVyskaNuly->text().trimmed().isEmpty()) throw ExChybnaHodnota(chyba);
    const double nula = UNI::NactiDesetinneCisloAUprav(eNadmorskaVyskaNuly, true);
    // Written as a negation so that NaN is refused along with zero and negative numbers.
    if (!(nula > 0)) throw ExChybnaHodnota(QStringLiteral("Prosím zadejte nadmořskou výšku \"nuly\"."));
    vyb_Nazev = eNazev->text().trimmed();
    vyb_NadmorskaVyskaNuly = nula;
    vyb_NastavitAktivni = eNastavitAktivni->isChecked();
}

// ----------------------------------------------------------------------------- TTerenCfgForm

namespace SpravceTerenu {

// With smazany 1, index 0 stays 0, index 1 gives -1 and index 2 gives 1. An initial index of -1
// stays -1 for any valid row, so "no initial terrain" survives a delete.
int16_t VychoziPoSmazani(int16_t vychozi, int smazany) {
    if (vychozi == smazany) return -1;
    if (vychozi > smazany) return int16_t(vychozi - 1);
    return vychozi;
}

// Takes the project's state, runs the dialog and then decides whether the outcome becomes an undo
// step. The result only tells how the dialog closed: a run ended with "Zavřít" returns false, yet
// its picks are kept and can still form a step.
bool Otevri(tProjekt *projekt, IFormularOkna *okno, QWidget *rodic) {
    if (!projekt) return false;
    // The active and the initial terrain the user picks here and the names given to terrains
    // are one undo step in the window; the terrains themselves (a new one, one deleted) are
    // left to their own commands, so the step is taken only when the list of terrains stayed
    // as it was.
    const auto terenu = [projekt] {
        std::vector<int32_t> ids;
        for (int i = 0; i < projekt->Teren.Count(); ++i)
            if (const tObjektHT *t = projekt->Teren.GetItem(i)) ids.push_back(t->IdPrvku());
        return ids;
    };
    // The ids are compared in list order, so an added, removed or moved terrain makes the later
    // comparison fail.
    const std::vector<int32_t> terenyPred = terenu();
    tKrokNastaveni krok(
        *projekt, okno,
        [](tProjekt &p, TStream &s) {
            // The writer and the reader below must agree on order and width: the active index, the
            // initial index, the number of terrains, then one name for each.
            WriteValue<int16_t>(s, p.Vykres.AktTerenIndex);
            WriteValue<int16_t>(s, p.Vykres.VychoziTerenIndex);
            WriteValue<int32_t>(s, p.Teren.Count());
            for (int i = 0; i < p.Teren.Count(); ++i) {
                const auto *t = dynamic_cast<const tTeren *>(p.Teren.GetItem(i));
                // An entry that is not a tTeren still writes an empty name, so the names after it
                // keep their positions.
                UNI::ZapisString(s, t ? t->Nazev : QString());
            }
        },
        [](tProjekt &p, TStream &s) {
            p.Vykres.AktTerenIndex = ReadValueStrict<int16_t>(s);
            p.Vykres.VychoziTerenIndex = ReadValueStrict<int16_t>(s);
            const int32_t n = ReadValueStrict<int32_t>(s);
            std::vector<QString> nazvy;
            for (int32_t i = 0; i < n; ++i) nazvy.push_back(UNI::NactiString(s, false));
            // The step is made only over the same list of terrains, so the names go back in order.
            if (n != p.Teren.Count()) return;
            for (int i = 0; i < n; ++i)
                if (auto *t = dynamic_cast<tTeren *>(p.Teren.GetItem(i))) t->Nazev = nazvy[size_t(i)];
        },
        [](tProjekt &p) {
            // The same refresh of windows as in done(), since the restored indices and names bear
            // on what the windows show and on their titles.
            for (IFormularOkna *o : p.Okna())
                if (o) {
                    o->Inicializace();
                    o->PostavTitulek();
                }
            p.PrekresliVsechny(false);
        });
    TTerenCfgForm f(rodic);
    f.NASTAV(projekt, okno);
    const bool ok = f.exec() == QDialog::Accepted;
    // By the time exec() returns, done() has written the picks into the project and Prejmenovat
    // has written the names, so the step is judged on the final state. The result ok plays no part
    // here.
    if (terenu() == terenyPred && krok.Zmeneno()) krok.Potvrd();
    return ok;
}

} // namespace SpravceTerenu

namespace {
// The object name given here is also handed to the matching action in the list's context menu.
QPushButton *TlacitkoSpravce(QWidget *rodic, const QString &text, const char *jmeno, const QString &napoveda = {}) {
    auto *b = new QPushButton(text, rodic);
    b->setObjectName(QString::fromLatin1(jmeno));
    if (!napoveda.isEmpty()) b->setToolTip(napoveda);
    return b;
}
} // namespace

// Builds the widgets, wires the buttons and installs the default NovyTeren and OtevriOkno. There
// is no project yet: until NASTAV supplies one the lists stay empty and the actions that need a
// project return at once.
TTerenCfgForm::TTerenCfgForm(QWidget *parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Správce modelací terénu"));
    auto *hlavni = new QVBoxLayout(this);
    auto *popis = new QLabel(
        QStringLiteral("Aktivní model terénu, který je použit pro zobrazení v půdoryse i ve 3D, je označen zatržítkem. "
                       "Jiný model terénu můžete nastavit jako aktivní např. klepnutím do příslušného políčka. Pokud "
                       "jste ještě terénní modelace nezadali, použijte tlačítko \"Nový model terénu\". Poklepáním v "
                       "seznamu nebo tlačítkem dole můžete model terénu otevřít pro úpravy."),
        this);
    popis->setWordWrap(true);
    hlavni->addWidget(popis);
    eSeznam = new QListWidget(this);
    hlavni->addWidget(UNI::Popisek(QStringLiteral("&Seznam existujících modelů terénu:"), eSeznam, this));
    eSeznam->setToolTip(QStringLiteral("Poklepáním můžete model terénu otevřít pro úpravy"));
    hlavni->addWidget(eSeznam, 1);
    auto *rv = new QHBoxLayout;
    eVychozi = new QComboBox(this);
    rv->addWidget(UNI::Popisek(QStringLiteral("&Výchozí terén:"), eVychozi, this));
    eVychozi->setToolTip(
        QStringLiteral("Zde vyberte model terénu, který se použije jako výchozí při výpočtech výkopů a navážek"));
    rv->addWidget(eVychozi, 1);
    hlavni->addLayout(rv);
    eKopie = new QCheckBox(QStringLiteral("Vytvořit &kopii"), this);
    eKopie->setObjectName(QStringLiteral("eKopie"));
    eKopie->setToolTip(QStringLiteral(
        "Zapněte, pokud chcete, aby nově vytvořený model terénu byl kopií označeného modelu (např. jestliže máte zadán "
        "stávající terén a chcete jej upravit do jiné podoby)"));
    hlavni->addWidget(eKopie);
    auto *t = new QHBoxLayout;
    aPridat = TlacitkoSpravce(this, QStringLiteral("&Nový model terénu"), "aPridat", QStringLiteral("Přidat další model terénu"));
    aUpravit = TlacitkoSpravce(this, QStringLiteral("&Otevřít pro úpravy"), "aUpravit",
                               QStringLiteral("Otevřít model terénu pro úpravy"));
    aAktivni = TlacitkoSpravce(this, QStringLiteral("Nastavit jako &aktivní"), "aAktivni",
                               QStringLiteral("Terén, který je označen jako aktivní, se použije pro prostorová "
                                              "zobrazení, kótování výšek v půdorysu apod."));
    aPrejmenovat = TlacitkoSpravce(this, QStringLiteral("&Přejmenovat"), "aPrejmenovat");
    aOdstranit = TlacitkoSpravce(this, QStringLiteral("O&dstranit"), "aOdstranit",
                                 QStringLiteral("Odstranit označený model terénu. Pozor - operaci nelze vzít zpět!"));
    aZavrit = TlacitkoSpravce(this, QStringLiteral("&Zavřít"), "aZavrit");
    for (QPushButton *b : {aPridat, aUpravit, aAktivni, aPrejmenovat, aOdstranit, aZavrit}) t->addWidget(b);
    hlavni->addLayout(t);
    connect(aPridat, &QPushButton::clicked, this, &TTerenCfgForm::Pridat);
    connect(aUpravit, &QPushButton::clicked, this, &TTerenCfgForm::Upravit);
    connect(aAktivni, &QPushButton::clicked, this, &TTerenCfgForm::NastavAktivni);
    connect(aPrejmenovat, &QPushButton::clicked, this, &TTerenCfgForm::Prejmenovat);
    connect(aOdstranit, &QPushButton::clicked, this, &TTerenCfgForm::Odstranit);
    // Closing goes through reject(), but it is no cancel: done() stores the check mark and the
    // initial terrain for either result.
    connect(aZavrit, &QPushButton::clicked, this, &QDialog::reject);
    // The clicked item is not passed on, because the press has already made its row current and
    // Upravit works from the current row.
    connect(eSeznam, &QListWidget::itemDoubleClicked, this, [this] { Upravit(); });
    // The buttons act on the current terrain: the list shows it marked.
    UNI::OznaceniNaAktualnimRadku(eSeznam);
    // Enter on the list opens the selected terrain (the list would hand the key on to the
    // dialog's default button, "Nový model terénu").
    eSeznam->installEventFilter(this);
    // Qt makes push buttons in a dialog auto-default, so Enter pressed in the combo box or the
    // check box would trigger one of them. With this off for all six, Enter there starts nothing.
    for (QPushButton *b : {aPridat, aUpravit, aAktivni, aPrejmenovat, aOdstranit, aZavrit}) b->setAutoDefault(false);
    // The list's own menu repeats the buttons, each enabled as its button is.
    eSeznam->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(eSeznam, &QWidget::customContextMenuRequested, this, [this](const QPoint &kde) {
        // The row under the cursor becomes current first, which runs Povol through
        // currentRowChanged, so the states copied into the menu below belong to that row. A click
        // on empty space keeps the current row.
        if (QListWidgetItem *polozka = eSeznam->itemAt(kde)) eSeznam->setCurrentItem(polozka);
        QMenu menu(this);
        menu.setObjectName(QStringLiteral("mSeznam"));
        for (QPushButton *b : {aUpravit, aAktivni, aPrejmenovat, aOdstranit, aPridat}) {
            // The action clicks the button itself, so menu and button share one slot and cannot
            // drift apart.
            QAction *a = menu.addAction(b->text(), b, &QPushButton::click);
            a->setObjectName(b->objectName());
            a->setEnabled(b->isEnabled());
        }
        // The position arrives in viewport coordinates, the same ones itemAt expects, hence the
        // mapping from the viewport and not from the list.
        menu.exec(eSeznam->viewport()->mapToGlobal(kde));
    });
    connect(eSeznam, &QListWidget::itemChanged, this, [this](QListWidgetItem *zmeneny) {
        // One active terrain: checking an item unchecks the others.
        if (fProgramove) return;
        if (zmeneny->checkState() == Qt::Checked) {
            // Unchecking the other items emits itemChanged again for each of them. The flag makes
            // those nested calls return at once.
            fProgramove = true;
            for (int i = 0; i < eSeznam->count(); ++i)
                if (eSeznam->item(i) != zmeneny) eSeznam->item(i)->setCheckState(Qt::Unchecked);
            fProgramove = false;
        }
        // Reached also when the user clears the only check mark. No row is then active in the
        // list, and the "active" button becomes available for the current row.
        Povol();
    });
    // While Napln rebuilds the list the row changes several times. It calls Povol itself at the
    // end, so these signals are ignored.
    connect(eSeznam, &QListWidget::currentRowChanged, this, [this] {
        if (!fProgramove) Povol();
    });
    // The references are written only after OK, so a cancel leaves the caller's values as they
    // were.
    NovyTeren = [this](QString &nazev, double &nula, bool &aktivni) {
        TTerenNovyForm f(this);
        f.Nastav(nazev, nula);
        if (f.exec() != QDialog::Accepted) return false;
        nazev = f.vyb_Nazev;
        nula = f.vyb_NadmorskaVyskaNuly;
        aktivni = f.vyb_NastavitAktivni;
        return true;
    };
    OtevriOkno = [this](int index) {
        if (!fProjekt) return;
        IFormularOkna *f = fProjekt->VytvorNoveOkno_Teren(index);
        // The terrain window opens on what the plan the manager was asked from shows, at its
        // scale: the user's next clicks go to the points seen there a moment ago.
        if (!f || !fOkno || fOkno == f) return;
        const tOkno &z = fOkno->Okno();
        tOkno &o = f->Okno();
        // Scale and shift are carried over only from a plan or another terrain window, and only
        // when both windows have a canvas. From other window types the new window keeps its own
        // view.
        if ((z.Info.fTypOkna != toPudorys && z.Info.fTypOkna != toTeren) || !z.Platno || !o.Platno) return;
        // The scale is held twice, by the window and by its canvas, and both copies are set to the
        // same value.
        o.Meritko = z.Meritko;
        o.Platno->Meritko = z.Meritko;
        o.Platno->PosunX = z.Platno->PosunX;
        o.Platno->PosunY = z.Platno->PosunY;
        // Comes last, when scale and both shifts are in place, so that the recalculation works
        // with the complete view.
        f->PrepocitejPlatno(true);
    };
    resize(560, 420);
}

// Must be called before exec(). The indices remembered here are what done() compares with to find
// out whether the user changed anything. Without a project they are 0 and -1.
void TTerenCfgForm::NASTAV(tProjekt *projekt, IFormularOkna *okno) {
    fProjekt = projekt;
    fOkno = okno;
    fPuvodniAktivni = projekt ? projekt->Vykres.AktTerenIndex : 0;
    fPuvodniVychozi = projekt ? projekt->Vykres.VychoziTerenIndex : -1;
    Napln(fPuvodniAktivni, fPuvodniVychozi);
}

bool TTerenCfgForm::eventFilter(QObject *o, QEvent *e) {
    if (o == eSeznam && e->type() == QEvent::KeyPress) {
        const int klavesa = static_cast<QKeyEvent *>(e)->key();
        if (klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter) {
            // Both Enter keys are swallowed even when no row is current, otherwise the key would
            // travel on to the dialog.
            if (eSeznam->currentItem()) Upravit();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

// With an empty list Povol has disabled the buttons that need a row, so focus goes to the one that
// adds a terrain.
void TTerenCfgForm::showEvent(QShowEvent *e) {
    QDialog::showEvent(e);
    if (eSeznam->count() > 0)
        eSeznam->setFocus(Qt::OtherFocusReason);
    else
        aPridat->setFocus(Qt::OtherFocusReason);
}

int TTerenCfgForm::ZaskrtnutyRadek() const {
    for (int i = 0; i < eSeznam->count(); ++i)
        if (eSeznam->item(i)->checkState() == Qt::Checked) return i;
    return -1;
}

// Rebuilds both lists from the project, checks the row aktivni and makes it current. The arguments
// are needed because clearing the lists loses the user's choices, so callers must read those
// before calling. An aktivni of -1 leaves every row unchecked.
void TTerenCfgForm::Napln(int aktivni, int vychozi) {
    fProgramove = true;
    // Has to be read before clear(), which drops the current row.
    const int drive = eSeznam->currentRow();
    eSeznam->clear();
    eVychozi->clear();
    const int n = fProjekt ? fProjekt->Teren.Count() : 0;
    for (int i = 0; i < n; ++i) {
        auto *t = dynamic_cast<tTeren *>(fProjekt->Teren.GetItem(i));
        // An entry that is not a tTeren still gets a row with an empty name. Leaving it out would
        // shift the later rows away from their index in the project.
        const QString nazev = t ? t->Nazev : QString();
        auto *polozka = new QListWidgetItem(nazev, eSeznam);
        polozka->setFlags(polozka->flags() | Qt::ItemIsUserCheckable);
        polozka->setCheckState(i == aktivni ? Qt::Checked : Qt::Unchecked);
        eVychozi->addItem(nazev);
    }
    // An index outside the list shows no selection at all rather than a wrong terrain.
    eVychozi->setCurrentIndex(vychozi >= 0 && vychozi < n ? vychozi : -1);
    for (int i = 0; i < n; ++i)
        if (eSeznam->item(i)->checkState() == Qt::Checked) {
            eSeznam->setCurrentRow(i);
            break;
        }
    // The buttons act on the current row: with no active terrain checked, the row where the
    // user was (after a delete its neighbour) stays current rather than none.
    if (n > 0 && eSeznam->currentRow() < 0) eSeznam->setCurrentRow(std::clamp(drive, 0, n - 1));
    fProgramove = false;
    // The handlers were silenced during the rebuild, so the buttons are brought up to date here.
    Povol();
}

// Sets which controls are usable from the current row and its check mark. It has to run after each
// change of either.
void TTerenCfgForm::Povol() {
    const bool neprazdny = eSeznam->currentRow() >= 0;
    for (QWidget *w : {static_cast<QWidget *>(aUpravit), static_cast<QWidget *>(aOdstranit),
                       static_cast<QWidget *>(aAktivni), static_cast<QWidget *>(aPrejmenovat),
                       static_cast<QWidget *>(eKopie)})
        w->setEnabled(neprazdny);
    // The terrain already active cannot be made active once more: its button and menu item
    // would do nothing.
    const QListWidgetItem *vybrana = eSeznam->currentItem();
    // Must follow the loop, which has just enabled this button for any current row.
    aAktivni->setEnabled(vybrana && vybrana->checkState() != Qt::Checked);
}

// Asks for the details, builds the terrain, optionally as a copy of the current one, adds it to
// the project, opens its window and closes the manager. Leaving the question with cancel changes
// nothing.
void TTerenCfgForm::Pridat() {
    if (!fProjekt) return;
    const int vybrany = eSeznam->currentRow();
    tTeren *vzor = eKopie->isChecked() && vybrany >= 0 ? dynamic_cast<tTeren *>(fProjekt->Teren.GetItem(vybrany)) : nullptr;
    QString nazev = vzor ? vzor->Nazev + QStringLiteral(" - kopie") : QStringLiteral("Modelace terénu");
    // The altitude belongs to the project, not to one terrain, so a value changed in the dialog
    // applies to the existing terrains as well.
    double nula = fProjekt->Vykres.NadmorskaVyskaNuly;
    bool aktivni = false;
    if (!NovyTeren || !NovyTeren(nazev, nula, aktivni)) return;
    // The unique_ptr owns the terrain until the list has accepted it, so a refused Add or an
    // exception deletes it.
    auto novy = std::make_unique<tTeren>(fProjekt);
    try {
        if (vzor) {
            // The copy is made by writing the template to memory and reading it back. Without the
            // return to position 0 the reading would start at the end of the data.
            TMemoryStream s;
            vzor->Put(s);
            s.SetPosition(0);
            novy->Get(s);
            for (int i = 0; i < novy->Prvky.Count(); ++i)
                if (tObjektHT *p = novy->Prvky.GetItem(i)) p->Inicializace(fProjekt);
            bool opraveno = false, odstranit = false;
            novy->Oprav(opraveno, odstranit);
        }
        // Id and name are set after the copy, so whatever Get brought over from the template
        // cannot remain in them.
        novy->SetIdPrvku(fProjekt->Teren.DejVolneIdPrvku());
        novy->Nazev = nazev;
        fProjekt->Vykres.NadmorskaVyskaNuly = nula;
        if (fProjekt->Teren.Add(novy.get()) < 0) return;
    } catch (const ExHortana &e) {
        // The manager stays open; the half-made terrain goes.
        UNI::ZobrazUpozorneni(e.Zprava());
        return;
    }
    // Only after a successful Add: released earlier, the terrain would leak on a failure, and kept
    // longer, it would be deleted while still in the list.
    novy.release();
    fProjekt->EndOp();
    fZmeneno = true;
    const int index = fProjekt->Teren.Count() - 1;
    // "Nastavit tento model terénu jako aktivní" makes the new terrain the active one; else a
    // check mark or an initial terrain the user has just moved stays where it was put.
    const int zaskrtnuty = ZaskrtnutyRadek();
    if (aktivni) fProjekt->Vykres.AktTerenIndex = int16_t(index);
    Napln(aktivni ? index : zaskrtnuty, eVychozi->currentIndex());
    // The window is opened while the manager still exists, then accept() leads to done(), which
    // stores the choices just put into the lists.
    if (OtevriOkno) OtevriOkno(index);
    accept();
}

// Also serves the double click and Enter on the list, so it checks the row itself and does not
// count on the button's state.
void TTerenCfgForm::Upravit() {
    const int i = eSeznam->currentRow();
    if (!fProjekt || i < 0 || i >= fProjekt->Teren.Count()) return;
    if (OtevriOkno) OtevriOkno(i);
    accept();
}

// Only moves the check mark. The itemChanged handler unchecks the other rows and disables this
// button, and the project learns of it in done().
void TTerenCfgForm::NastavAktivni() {
    QListWidgetItem *vybrana = eSeznam->currentItem();
    if (!vybrana) return;
    vybrana->setCheckState(Qt::Checked);
    // The button just pressed is now disabled and cannot keep the focus, so it is handed to
    // "Zavřít".
    aZavrit->setFocus(Qt::OtherFocusReason);
}

// The new name goes into the terrain immediately and does not wait for the manager to close.
// Cancelling the question leaves it alone.
void TTerenCfgForm::Prejmenovat() {
    const int i = eSeznam->currentRow();
    if (!fProjekt || i < 0) return;
    auto *t = dynamic_cast<tTeren *>(fProjekt->Teren.GetItem(i));
    if (!t) return;
    QString nazev = t->Nazev;
    if (!Dialogy::Aktualni().ZadejText(QStringLiteral("Přejmenování modelu terénu"),
                                       QStringLiteral("Zadejte název modelu terénu:"), nazev))
        return;
    t->Nazev = nazev.trimmed();
    // setText emits itemChanged, which the handler would otherwise treat as a change of the check
    // mark.
    fProgramove = true;
    eSeznam->item(i)->setText(t->Nazev);
    eVychozi->setItemText(i, t->Nazev);
    fProgramove = false;
}

// Refuses while a terrain window shows the terrain, asks twice, then takes it out of the list,
// detaches the remaining windows, corrects the indices and only then frees it.
void TTerenCfgForm::Odstranit() {
    const int i = eSeznam->currentRow();
    if (!fProjekt || i < 0 || i >= fProjekt->Teren.Count()) return;
    auto *t = dynamic_cast<tTeren *>(fProjekt->Teren.GetItem(i));
    if (!t) return;
    for (IFormularOkna *o : fProjekt->Okna())
        if (o && o->Okno().Info.fTypOkna == toTeren && o->Okno().Info.fTerId == t->IdPrvku()) {
            UNI::ZobrazUpozorneni(QStringLiteral(
                "Tento model terénu není možné odstranit, protože je otevřený. Prosím zavřete nejprve všechna okna, ve "
                "kterých je otevřený, a teprve potom jej zkuste odstranit."));
            return;
        }
    // Anything but the answer 1 stops the delete, so "no" and "cancel" behave alike.
    if (UNI::DotazAnoNeStorno(QStringLiteral("Chcete odstranit model terénu \"%1\"?").arg(t->Nazev)) != 1) return;
    if (UNI::DotazAnoNeStorno(QStringLiteral("Opravdu chcete model terénu odstranit? Tento krok není možné vzít zpět...")) != 1)
        return;
    // The check mark and the initial terrain the user set in the lists follow their terrains.
    const int zaskrtnuty = ZaskrtnutyRadek();
    const int vybranyVychozi = SpravceTerenu::VychoziPoSmazani(int16_t(eVychozi->currentIndex()), i);
    // The object has to outlive its removal from the list: the loop below still compares window
    // pointers with t, and delete comes only after they have been cleared.
    fProjekt->Teren.Remove(t);
    // No window keeps drawing the terrain that is gone (a 3D window draws the current one).
    for (IFormularOkna *o : fProjekt->Okna())
        if (o && o->Okno().Info.fTer == t) {
            o->Okno().Info.fTer = nullptr;
            o->Okno().Info.fTerId = 0;
        }
    fZmeneno = true;
    tVykres &v = fProjekt->Vykres;
    // Indices before the deleted row remain valid, the others fall back to 0 for the time being.
    // On closing, done() sets the index from the check mark.
    if (v.AktTerenIndex >= i) v.AktTerenIndex = 0;
    // The initial terrain stays the same terrain: a later one moves up, the deleted one is gone.
    v.VychoziTerenIndex = SpravceTerenu::VychoziPoSmazani(v.VychoziTerenIndex, i);
    // The remembered value is shifted in the same way, so that done() compares indices of the same
    // shortened list.
    fPuvodniVychozi = SpravceTerenu::VychoziPoSmazani(int16_t(fPuvodniVychozi), i);
    if (fProjekt->Teren.Count() == 0) v.Teren3D = false;
    delete t;
    // The check mark follows its terrain: with row 1 deleted, a mark on row 2 moves to 1, one on
    // row 0 stays, one on row 1 goes to row 0, and -1 remains -1.
    Napln(zaskrtnuty == i ? 0 : zaskrtnuty > i ? zaskrtnuty - 1 : zaskrtnuty, vybranyVychozi);
}

// QDialog leads accept(), reject(), Escape and the window's close button here, so this is the one
// place where the picks are stored, whatever the way out.
void TTerenCfgForm::done(int r) {
    if (fProjekt) {
        tVykres &v = fProjekt->Vykres;
        // With no row checked the index becomes 0, not -1.
        v.AktTerenIndex = int16_t(std::max(0, ZaskrtnutyRadek()));
        const int vychozi = eVychozi->currentIndex();
        // An empty selection in the combo box leaves the project's initial terrain as it is.
        if (vychozi >= 0 && vychozi < fProjekt->Teren.Count()) v.VychoziTerenIndex = int16_t(vychozi);
        // Runs on every close, changed or not, so the titles also pick up names given by
        // Prejmenovat.
        for (IFormularOkna *o : fProjekt->Okna())
            if (o) {
                o->Inicializace();
                o->PostavTitulek();
            }
        if (fZmeneno || v.AktTerenIndex != fPuvodniAktivni || v.VychoziTerenIndex != fPuvodniVychozi) {
            fProjekt->SetZmeneno(true);
            fProjekt->PrekresliVsechny(false);
            if (IHlavniOkno *h = SluzbyProjektu::HlavniOkno()) h->UpravMenu();
        }
    }
    // The base call ends exec(), so it comes after the project has been updated.
    QDialog::done(r);
}
