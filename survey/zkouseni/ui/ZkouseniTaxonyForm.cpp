/*
 * Edits a list of taxa as plain text, one to a line. Nastav fills the editor and Taxony reads it
 * back; OK and Storno only end the dialog with accept or reject, so the caller decides by the
 * result whether to take the text. Picking from the databank goes through the replaceable
 * VyberRostlinu to the plant's record, whose Latin name PridejTaxon appends.
 */
#include "survey/zkouseni/ui/ZkouseniTaxonyForm.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "plantdb/Dreviny.h"
#include "plantdb/DrevinyDat.h"
#include "plantdb/DrevinyGlobalne.h"
#include "plantdb/ui/DatabankaRostlin.h"

namespace {
QPushButton *TlacitkoTaxonu(QWidget *rodic, QAction *a) {
    auto *b = new QPushButton(a->text(), rodic);
    // Push buttons in a QDialog are auto-default; switched off, Enter cannot press one of them by
    // accident.
    b->setAutoDefault(false);
    QObject::connect(b, &QPushButton::clicked, a, &QAction::trigger);
    return b;
}
} // namespace

TZkouseniTaxonyForm::TZkouseniTaxonyForm(QWidget *aOwner) : QDialog(aOwner) {
    setWindowTitle(QStringLiteral("Zkoušení - zadané taxony"));
    auto *l = new QVBoxLayout(this);
    mTaxony = new QPlainTextEdit(this);
    mTaxony->setObjectName(QStringLiteral("mTaxony"));
    auto *popisek = new QLabel(QStringLiteral("Ta&xony:"), this);
    popisek->setBuddy(mTaxony);
    l->addWidget(popisek);
    l->addWidget(mTaxony, 1);
    aVybrat = new QAction(QStringLiteral("&Vybrat z databanky..."), this);
    aVybrat->setShortcut(QKeySequence(Qt::Key_F4));
    aOk = new QAction(QStringLiteral("&OK"), this);
    aStorno = new QAction(QStringLiteral("Storno"), this);
    addActions({aVybrat, aOk, aStorno});
    auto *t = new QHBoxLayout();
    t->addWidget(TlacitkoTaxonu(this, aVybrat));
    t->addStretch(1);
    t->addWidget(TlacitkoTaxonu(this, aOk));
    t->addWidget(TlacitkoTaxonu(this, aStorno));
    l->addLayout(t);
    VyberRostlinu = [this](int vychozi) {
        TDbfDrevinyForm d(this);
        return d.VyberRostlinu(nullptr, vychozi, true, true);
    };
    connect(aVybrat, &QAction::triggered, this, [this] {
        const int r = VyberRostlinu(fPosledni);
        // A negative result leaves both the text and the remembered plant as they were.
        if (r < 0) return;
        fPosledni = r;
        tDreviny *db = DrevinyGlobalne::Databanka();
        const tDrevina *d = db ? db->RStrom_P(r) : nullptr;
        if (d) PridejTaxon(DrevinyDat::DejLatinskyNazev(*d));
    });
    connect(aOk, &QAction::triggered, this, &QDialog::accept);
    connect(aStorno, &QAction::triggered, this, &QDialog::reject);
}

void TZkouseniTaxonyForm::Nastav(const QString &aTaxony) { mTaxony->setPlainText(aTaxony); }

QString TZkouseniTaxonyForm::Taxony() const { return mTaxony->toPlainText(); }

void TZkouseniTaxonyForm::PridejTaxon(const QString &aNazev) {
    const QStringList radky = mTaxony->toPlainText().split(u'\n');
    // The comparison takes the whole line and minds the case: "acer*" does not keep "Acer
    // campestre" out.
    if (radky.contains(aNazev)) return;
    QString text = mTaxony->toPlainText();
    // Only a text that does not end its last line gets a line break, so no blank line arises.
    if (!text.isEmpty() && !text.endsWith(u'\n')) text += u'\n';
    mTaxony->setPlainText(text + aNazev);
    // setPlainText puts the cursor back at the start; the new line at the end has to be brought
    // into view.
    mTaxony->moveCursor(QTextCursor::End);
}

void TZkouseniTaxonyForm::showEvent(QShowEvent *e) {
    QDialog::showEvent(e);
    mTaxony->moveCursor(QTextCursor::End);
}
