/*
 * Edits the selected measuring lines and the points of a single one. Nastav comes first: it takes
 * the first line of the selection as AktMP, fills the fields and saves the points to BodyMem. The
 * point commands then change AktMP directly, set Obnovit and refill the table, which is only a
 * text copy of the points. OKClick sorts the points and hands the filled fields to ZapisDoVsech,
 * while StornoClick reads BodyMem back if Obnovit is set. The point dialog works on a borrowed
 * point and writes to it only on OK.
 */
#include "exchange/geodesy/ui/MerickaPrimkaForm.h"

#include <algorithm>

#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/UNIZpravy.h"
#include "core/ui/OznaceniRadku.h"
#include "core/ui/UNIVstup.h"
#include "exchange/geodesy/MerickaPrimka.h"
#include "project/KodyPrvku.h"
#include "project/Prvky.h"

namespace {
// The value is taken before the field is rewritten, so the caller gets the number as it was
// entered and not one read back from the display.
double CtiDesetinne(QLineEdit *e) {
    const double h = UNI::NactiDesetinneCislo(e);
    // Shown in its shortest form, the field still gives every digit while left so.
    UNI::ZobrazPresneCislo(e, h, false);
    return h;
}

// Keeps the order of the selection and skips objects of other kinds; a null selection gives an
// empty list. The pointers are borrowed, the lines stay with their owner.
std::vector<tMerickaPrimka *> Primky(tVyber *v) {
    std::vector<tMerickaPrimka *> r;
    if (!v) return r;
    for (int i = 0; i < v->Count(); ++i)
        if (auto *p = dynamic_cast<tMerickaPrimka *>(v->GetItem(i))) r.push_back(p);
    return r;
}
} // namespace

// --- one point -----------------------------------------------------------------------------

TBodMerickePrimkyForm::TBodMerickePrimkyForm(QWidget *parent) : TVzorBezPaneluOkForm(parent) {
    setWindowTitle(QStringLiteral("Bod měřické přímky"));
    auto *f = new QFormLayout();
    eY = new QLineEdit(pHlavni);
    eY->setObjectName("eY");
    eX = new QLineEdit(pHlavni);
    eX->setObjectName("eX");
    ePoznamka = new QLineEdit(pHlavni);
    ePoznamka->setObjectName("ePoznamka");
    // The buddy makes the letter after & in the label move the focus to the field.
    auto radek = [&](const QString &text, QLineEdit *e) {
        auto *l = new QLabel(text, pHlavni);
        l->setBuddy(e);
        f->addRow(l, e);
    };
    radek(QStringLiteral("&Staničení (souřadnice Y):"), eY);
    radek(QStringLiteral("Délka &kolmice (souřadnice X):"), eX);
    radek(QStringLiteral("&Poznámka:"), ePoznamka);
    fHlavniLayout->addLayout(f);
}

// The point is not owned. Callers set it before showing the dialog and pass nullptr afterwards, so
// the reused dialog does not keep a pointer to a point that may be deleted later.
void TBodMerickePrimkyForm::Nastav(tBodMerickePrimkyObj *aBod) { fBod = aBod; }

// The fields are filled here and not in Nastav, because one dialog object serves many points and
// each showing has to start from the current one.
void TBodMerickePrimkyForm::showEvent(QShowEvent *e) {
    if (fBod) {
        eX->setText(tBodMerickePrimkyObj::FormatujCisloProEditaci(fBod->X));
        eY->setText(tBodMerickePrimkyObj::FormatujCisloProEditaci(fBod->Y));
        ePoznamka->setText(fBod->Poznamka);
    }
    eY->setFocus();
    eY->selectAll();
    TVzorBezPaneluOkForm::showEvent(e);
}

void TBodMerickePrimkyForm::OKClick() {
    // Both numbers first, so a bad one leaves the point untouched.
    const double x = CtiDesetinne(eX);
    const double y = CtiDesetinne(eY);
    if (fBod) {
        fBod->X = x;
        fBod->Y = y;
        fBod->Poznamka = ePoznamka->text().trimmed();
    }
    done(ModalniVysledek::mrOk);
}

// --- the line ------------------------------------------------------------------------------

TMerickaPrimkaForm::TMerickaPrimkaForm(QWidget *parent) : TVecForm(parent) {
    auto *hl = ZalozObsah<QVBoxLayout>(QStringLiteral("Měřická přímka"), 240);

    auto *metoda = new QGroupBox(QStringLiteral("Způsob zaměření:"), Obsah);
    metoda->setObjectName("eMetoda");
    auto *ml = new QVBoxLayout(metoda);
    auto *orto = new QRadioButton(QStringLiteral("p&ravoúhlé souřadnice (ortogonální metoda)"), metoda);
    auto *polar = new QRadioButton(QStringLiteral("po&lární souřadnice (polární metoda)"), metoda);
    orto->setChecked(true);
    ml->addWidget(orto);
    ml->addWidget(polar);
    // With the group disabled the user cannot leave the orthogonal method checked above.
    metoda->setEnabled(false);
    eMetoda = metoda;
    hl->addWidget(metoda);

    auto *f = new QFormLayout();
    auto radek = [&](const QString &text, QWidget *e) {
        auto *l = new QLabel(text, Obsah);
        l->setBuddy(e);
        f->addRow(l, e);
    };
    eNazev = new QLineEdit(Obsah);
    eNazev->setObjectName("eNazev");
    radek(QStringLiteral("Označení měřické přímky:"), eNazev);
    ePocetDesetinnychMist = new QLineEdit(Obsah);
    ePocetDesetinnychMist->setObjectName("ePocetDesetinnychMist");
    radek(QStringLiteral("Počet desetinných &míst:"), ePocetDesetinnychMist);
    ePismo = new QComboBox(Obsah);
    ePismo->setObjectName("ePismo");
    // Editable, so that a line whose font is not installed here can still show and keep its name.
    ePismo->setEditable(true);
    ePismo->addItems(QFontDatabase::families());
    radek(QStringLiteral("&Písmo:"), ePismo);
    eVelikostPisma = new QLineEdit(Obsah);
    eVelikostPisma->setObjectName("eVelikostPisma");
    radek(QStringLiteral("&Velikost písma:"), eVelikostPisma);
    hl->addLayout(f);

    gBody = new QGroupBox(
        QStringLiteral("Body měřické přímky (červeně jsou odlišeny body chybné - příliš vzdálené):"), Obsah);
    gBody->setObjectName("gBody");
    auto *gl = new QVBoxLayout(gBody);
    grBody = new QTableWidget(gBody);
    grBody->setObjectName("grBody");
    grBody->setToolTip(QStringLiteral("Poklepáním upravíte označený bod"));
    grBody->setColumnCount(4);
    grBody->setHorizontalHeaderLabels(
        {QStringLiteral("Č."), QStringLiteral("Staničení"), QStringLiteral("Kolmice"), QStringLiteral("Poznámka")});
    const int sirky[] = {40, 72, 72, 299};
    for (int i = 0; i < 4; ++i) grBody->setColumnWidth(i, sirky[i]);
    // The note takes what the numbers leave, so the grid needs no sideways scrolling.
    grBody->horizontalHeader()->setStretchLastSection(true);
    grBody->verticalHeader()->hide();
    grBody->verticalHeader()->setDefaultSectionSize(18);
    grBody->setSelectionBehavior(QAbstractItemView::SelectRows);
    grBody->setSelectionMode(QAbstractItemView::SingleSelection);
    // The cells hold formatted copies, so typing into them would not reach the points; changes go
    // through the point dialog.
    grBody->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A mark taken off by Ctrl+click or Ctrl+Space leaves the current row as it was.
    connect(grBody, &QTableWidget::itemSelectionChanged, this, [this] { AktualizujTlacitkaBodu(); });
    // A double click can also land on the blank row of an empty line, where no button state stands
    // in the way; aUpravitExecute checks the row itself.
    connect(grBody, &QTableWidget::cellDoubleClicked, this,
            [this] { VzorForm::SpustSOsetrenim([this] { aUpravitExecute(); }); });
    gl->addWidget(grBody);
    auto *tl = new QHBoxLayout();
    // Creates one button of the row under the table and binds it to a method of this form. The
    // method pointer is captured by value, as the lambda's arguments are gone by the time of the
    // click.
    auto tlacitko = [&](const QString &text, const char *jmeno, const QString &hint, auto akce) {
        auto *b = new QPushButton(text, gBody);
        b->setObjectName(jmeno);
        // Push buttons in a dialog are auto-default, so Enter pressed in a text field could
        // otherwise set off one of the point commands.
        b->setAutoDefault(false);
        if (!hint.isEmpty()) b->setToolTip(hint);
        connect(b, &QPushButton::clicked, this, [this, akce] { VzorForm::SpustSOsetrenim([this, akce] { (this->*akce)(); }); });
        tl->addWidget(b);
        return b;
    };
    bPridat = tlacitko(QStringLiteral("Přid&at"), "bPridat", QStringLiteral("Přidat položku"),
                       &TMerickaPrimkaForm::aPridatExecute);
    bUpravit = tlacitko(QStringLiteral("&Upravit"), "bUpravit", QStringLiteral("Upravit položku"),
                        &TMerickaPrimkaForm::aUpravitExecute);
    bOdstranit = tlacitko(QStringLiteral("O&dstranit"), "bOdstranit", QStringLiteral("Odstranit položku"),
                          &TMerickaPrimkaForm::aOdstranitExecute);
    // The keys of the program's other point and item lists, while the grid has the focus (in
    // the text fields Delete and Insert keep their own meaning).
    const auto klavesa = [this](QKeySequence k, QPushButton *b) {
        auto *z = new QShortcut(k, grBody, nullptr, nullptr, Qt::WidgetShortcut);
        connect(z, &QShortcut::activated, b, [b] {
            if (b->isEnabled()) b->click();
        });
    };
    // The button pointers are passed by value, so these calls must stay below the creation of the
    // three buttons.
    klavesa(QKeySequence(Qt::Key_Insert), bPridat);
    klavesa(QKeySequence(Qt::CTRL | Qt::Key_Return), bUpravit);
    // Qt reports the Enter of the numeric keypad as a key of its own, hence the second shortcut
    // for the same command.
    klavesa(QKeySequence(Qt::CTRL | Qt::Key_Enter), bUpravit);
    klavesa(QKeySequence(Qt::Key_Delete), bOdstranit);
    bSeradit = tlacitko(QStringLiteral("&Seřadit"), "bSeradit",
                        QStringLiteral("Seřadit body (body se jinak seřadí automaticky při zavření tohoto okna)"),
                        &TMerickaPrimkaForm::SeraditClick);
    bOdstranitVse = tlacitko(QStringLiteral("Odstranit vš&e"), "bOdstranitVse",
                             QStringLiteral("Odstranit všechny body"), &TMerickaPrimkaForm::OdstranitVseClick);
    gl->addLayout(tl);
    hl->addWidget(gBody, 1);

    // The base form's own handling of Storno is cut off first; otherwise it would run besides
    // StornoClick, which has to put the points back before closing.
    disconnect(Storno, &QPushButton::clicked, this, nullptr);
    connect(Storno, &QPushButton::clicked, this, [this] { StornoClick(); });
    SpustBod = [](TBodMerickePrimkyForm *f) { return f->exec(); };
    resize(560, 480);
}

TMerickaPrimkaForm::~TMerickaPrimkaForm() = default;

TBodMerickePrimkyForm *TMerickaPrimkaForm::BodForm() {
    // Created on first use and then reused. The form is both a child of this window and held by
    // fBod; fBod is destroyed before the QObject base deletes its children, and the dialog then
    // leaves the child list, so it is deleted once.
    if (!fBod) fBod = std::make_unique<TBodMerickePrimkyForm>(this);
    return fBod.get();
}

void TMerickaPrimkaForm::Nastav(tVyber *av, tOkno *aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    const auto primky = Primky(av);
    AktMP = primky.empty() ? nullptr : primky.front();
    // Measured once here; JeBodChybny compares every point with this stored length, so it must be
    // set before ObnovTabulku colours the rows.
    AktMpDelka = AktMP ? AktMP->DejDelkuMerickePrimky() : 0;
    const bool jedna = primky.size() == 1;
    // Has to come before ObnovTabulku: AktualizujTlacitkaBodu reads the state of bPridat as the
    // sign that a single line is being edited.
    for (QPushButton *b : {bPridat, bUpravit, bOdstranit, bOdstranitVse}) b->setEnabled(jedna);

    // True when all the lines agree with the first one on the value that dej picks; an empty
    // selection gives false.
    auto shodne = [&](auto dej) {
        for (auto *p : primky)
            if (!(dej(p) == dej(primky.front()))) return false;
        return !primky.empty();
    };
    auto nazev = [](tMerickaPrimka *p) { return p->Nazev; };
    auto pismo = [](tMerickaPrimka *p) { return p->Pismo; };
    auto velikost = [](tMerickaPrimka *p) { return p->VelikostPisma; };
    auto mista = [](tMerickaPrimka *p) { return p->PocetDesetinnychMist; };
    // An empty field stands for differing values, and OKClick leaves out empty fields. Lines with
    // 2 and 3 decimals show a blank and keep 2 and 3 after OK, unless the user types a number,
    // which then goes to both.
    eNazev->setText(shodne(nazev) ? AktMP->Nazev : QString());
    if (shodne(pismo)) {
        // findText gives -1 for a font that is not in the list; the edit text set next still shows
        // its name.
        ePismo->setCurrentIndex(ePismo->findText(AktMP->Pismo));
        ePismo->setEditText(AktMP->Pismo);
    } else {
        ePismo->setCurrentIndex(-1);
        ePismo->setEditText(QString());
    }
    UNI::ZobrazPresneCislo(eVelikostPisma, AktMP->VelikostPisma, !shodne(velikost));
    ePocetDesetinnychMist->setText(shodne(mista) ? QString::number(AktMP->PocetDesetinnychMist) : QString());

    ObnovTabulku();
    // The copy is taken before any edit of this session, and Clear drops the points of an earlier
    // one. Obnovit starts as false because there is nothing to give back yet.
    BodyMem.Clear();
    if (AktMP) AktMP->UlozBodyMerickePrimky(BodyMem);
    Obnovit = false;
    // isVisibleTo also holds before the window is shown, and no longer once the group is hidden,
    // so the window is shortened just once. From a height of 480 and a group of 300 it goes to
    // 180, or to the minimum height if that is larger.
    if (primky.size() > 1 && gBody->isVisibleTo(this)) {
        const int h = gBody->sizeHint().height();
        gBody->hide();
        resize(width(), qMax(minimumSizeHint().height(), height() - h));
    }
}

// The row counts from 1, the points from 0. Both ends belong to the line: with a length of 50,
// stationing 0 and 50 are good, -0.01 and 50.01 are red.
bool TMerickaPrimkaForm::JeBodChybny(int radek) const {
    if (!AktMP || radek < 1 || radek > AktMP->PocetBoduMerickePrimky()) return false;
    const double y = AktMP->DejBodMerickePrimky(radek - 1)->Y;
    return y < 0 || y > AktMpDelka;
}

void TMerickaPrimkaForm::ObnovTabulku() {
    const int pocet = AktMP ? AktMP->PocetBoduMerickePrimky() : 0;
    // Remembered before the row count changes, since shrinking the table can move the current row.
    // After deleting the last of three points, 2 is clamped to 1; with no current row, -1 becomes
    // 0.
    const int drive = grBody->currentRow();
    // The header row is the table's own; an empty line keeps one blank row.
    grBody->setRowCount(qMax(1, pocet));
    grBody->clearContents();
    for (int i = 0; i < pocet; ++i) {
        const tBodMerickePrimkyObj *b = AktMP->DejBodMerickePrimky(i);
        const QString texty[] = {QString::number(i + 1), tBodMerickePrimkyObj::FormatujCisloProEditaci(b->Y),
                                 tBodMerickePrimkyObj::FormatujCisloProEditaci(b->X), b->Poznamka};
        const bool chybny = JeBodChybny(i + 1);
        for (int s = 0; s < 4; ++s) {
            auto *it = new QTableWidgetItem(texty[s]);
            it->setTextAlignment(Qt::AlignVCenter | (s < 3 ? Qt::AlignRight : Qt::AlignLeft));
            if (chybny) it->setForeground(QColor(Qt::red));
            // The table takes ownership of the item; clearContents above deletes those of the
            // previous filling.
            grBody->setItem(i, s, it);
        }
    }
    // Edit and Delete act on the marked row: one stays marked whenever there are points (the
    // same place, after a delete its neighbour), and without points they have nothing to act on.
    if (pocet > 0) grBody->selectRow(std::clamp(drive, 0, pocet - 1));
    // Called directly because marking a row that is already marked sends no selection signal,
    // though the number of points may have changed.
    AktualizujTlacitkaBodu();
}

void TMerickaPrimkaForm::AktualizujTlacitkaBodu() {
    // Adding is possible only for a single line, so its button tells whether editing is too; a
    // point the user unmarked (Ctrl+click, Ctrl+Space) is no point to edit or delete.
    const int pocet = AktMP ? AktMP->PocetBoduMerickePrimky() : 0;
    const int r = UNI::OznacenyRadek(grBody);
    // The blank row of an empty line can be marked too: r is 0 and pocet is 0, so r < pocet keeps
    // Edit and Delete off.
    const bool bod = bPridat->isEnabled() && r >= 0 && r < pocet;
    for (QPushButton *b : {bUpravit, bOdstranit}) b->setEnabled(bod);
    bOdstranitVse->setEnabled(bPridat->isEnabled() && pocet > 0);
}

void TMerickaPrimkaForm::aPridatExecute() {
    if (!AktMP) return;
    // The new point belongs to this method until OK; on any other result it is destroyed on return
    // and the line has not been touched.
    auto bod = std::make_unique<tBodMerickePrimkyObj>();
    TBodMerickePrimkyForm *f = BodForm();
    f->Nastav(bod.get());
    const int vysledek = SpustBod(f);
    // Cleared before the result is tested, so the dialog forgets the point on either way out.
    f->Nastav(nullptr);
    if (vysledek != ModalniVysledek::mrOk) return;
    AktMP->PridejOrtoBod(std::move(bod));
    Obnovit = true;
    ObnovTabulku();
    const int posledni = AktMP->PocetBoduMerickePrimky() - 1;
    // ObnovTabulku marks the row that was current before, so the added point, expected at the end,
    // is marked separately.
    grBody->selectRow(posledni);
    grBody->scrollToItem(grBody->item(posledni, 0), QAbstractItemView::PositionAtCenter);
}

void TMerickaPrimkaForm::aUpravitExecute() {
    if (!AktMP) return;
    const int r = UNI::OznacenyRadek(grBody);
    if (r < 0 || r >= AktMP->PocetBoduMerickePrimky()) return;
    TBodMerickePrimkyForm *f = BodForm();
    // The dialog works on the line's own point, not on a copy. Its OKClick writes the values in,
    // so after a cancel there is nothing to undo here.
    f->Nastav(AktMP->DejBodMerickePrimky(r));
    const int vysledek = SpustBod(f);
    f->Nastav(nullptr);
    if (vysledek != ModalniVysledek::mrOk) return;
    Obnovit = true;
    ObnovTabulku();
    grBody->selectRow(r);
}

void TMerickaPrimkaForm::aOdstranitExecute() {
    if (!AktMP) return;
    const int r = UNI::OznacenyRadek(grBody);
    if (r < 0 || r >= AktMP->PocetBoduMerickePrimky()) return;
    // Only the answer 1 goes on; any other leaves the point in place.
    if (UNI::DotazAnoNeStorno(QStringLiteral("Opravdu chcete odstranit označený bod měřické přímky?")) != 1) return;
    AktMP->OdstranBodMerickePrimky(r);
    Obnovit = true;
    ObnovTabulku();
}

void TMerickaPrimkaForm::OdstranitVseClick() {
    if (!AktMP) return;
    if (UNI::DotazAnoNeStorno(QStringLiteral("Opravdu chcete odstranit všechny body měřické přímky?")) != 1) return;
    // The points can still come back: BodyMem holds them from Nastav, and Obnovit tells
    // StornoClick to read them.
    AktMP->OdstranBodyMerickePrimky();
    ObnovTabulku();
    Obnovit = true;
}

void TMerickaPrimkaForm::SeraditClick() {
    if (!AktMP) return;
    AktMP->SeradBodyMerickePrimky();
    // The new order is an edit like any other: Storno gives the points back as they were.
    Obnovit = true;
    ObnovTabulku();
    // After sorting, the old row number may belong to another point, so the mark goes to the first
    // one. An empty line has just the blank row, which is not marked.
    if (AktMP->PocetBoduMerickePrimky() > 0) grBody->selectRow(0);
}

void TMerickaPrimkaForm::showEvent(QShowEvent *e) {
    TVecForm::showEvent(e);
    eNazev->setFocus();
}

void TMerickaPrimkaForm::OKClick() {
    if (AktMP) AktMP->SeradBodyMerickePrimky();
    // Whether a field is filled is kept apart from its value: a typed 0 is written to the lines,
    // while the 0 standing in for a blank field is not.
    const bool velikostVyplnena = !eVelikostPisma->text().trimmed().isEmpty();
    const bool mistaVyplnena = !ePocetDesetinnychMist->text().trimmed().isEmpty();
    const double velikost = velikostVyplnena ? CtiDesetinne(eVelikostPisma) : 0;
    const int mista = mistaVyplnena ? UNI::NactiCeleCislo(ePocetDesetinnychMist) : 0;
    const QString nazev = eNazev->text();
    const QString pismo = ePismo->currentText();
    // The first callback makes a new line in the project of AktMP, the second writes the filled
    // fields into the object it is given. All values were read beforehand, so every line gets the
    // same ones.
    ZapisDoVsech([this] { return std::make_unique<tMerickaPrimka>(AktMP ? AktMP->DejProjekt() : nullptr); },
                 [&](tObjektHT *o) {
                     auto *p = dynamic_cast<tMerickaPrimka *>(o);
                     if (!p) return;
                     // A cleared name means no change, so the line keeps the name it had.
                     if (!nazev.isEmpty()) p->Nazev = nazev;
                     if (velikostVyplnena) p->VelikostPisma = velikost;
                     if (!pismo.isEmpty()) p->Pismo = pismo;
                     if (mistaVyplnena) p->PocetDesetinnychMist = int16_t(mista);
                 });
    done(ModalniVysledek::mrOk);
}

void TMerickaPrimkaForm::StornoClick() {
    if (Obnovit && AktMP) {
        // Reading has to start at the beginning of the stream, where Nastav began writing.
        BodyMem.SetPosition(0);
        AktMP->NactiBodyMerickePrimky(BodyMem);
        // The points now match the copy again, so a repeated call does not load them a second
        // time.
        Obnovit = false;
    }
    done(ModalniVysledek::mrCancel);
}

// Escape and the window's close button arrive here in a QDialog, so they give the points back just
// as Storno does.
void TMerickaPrimkaForm::reject() { StornoClick(); }

