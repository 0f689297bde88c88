/*
 * Shows the list of program changes in a read-only text box. The constructor reads the file once
 * into Data; Napln then builds the text from Data, the seen version and the check box, both on a
 * click and from Nastav. The constructor ends with Nastav(0), so a window left as it is shows
 * everything.
 */
#include "shell/ui/NovinkyForm.h"

#include <QCheckBox>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Slozky.h"
#include "core/UNIZpravy.h"
#include "core/Dialogy.h"
#include "shell/Novinky.h"

using namespace Qt::StringLiterals;

TNovinkyForm::TNovinkyForm(QWidget *parent, const QString &soubor) : QDialog(parent) {
    setObjectName(u"NovinkyForm"_s);
    setWindowTitle(u"Novinky v Hortaně"_s);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    auto *l = new QVBoxLayout(this);
    auto *horni = new QHBoxLayout;
    horni->addWidget(new QLabel(u"Změny v programu Hortana:"_s, this));
    horni->addStretch(1);
    cbVse = new QCheckBox(u"Zobrazit &všechny změny"_s, this);
    horni->addWidget(cbVse);
    l->addLayout(horni);
    eText = new QPlainTextEdit(this);
    eText->setReadOnly(true);
    eText->setMinimumSize(560, 380);
    l->addWidget(eText, 1);
    auto *dolni = new QHBoxLayout;
    auto *vysvetlivka = new QLabel(u"Znaménkem + jsou označeny nové funkce programu, znaménkem - opravy."_s, this);
    vysvetlivka->setWordWrap(true);
    dolni->addWidget(vysvetlivka, 1);
    bZavrit = new QPushButton(u"&Zavřít"_s, this);
    bZavrit->setDefault(true);
    dolni->addWidget(bZavrit);
    l->addLayout(dolni);
    connect(bZavrit, &QPushButton::clicked, this, &QDialog::accept);
    // The clicked signal comes from the user's click and not from setChecked, so Nastav does not
    // fill the text twice.
    connect(cbVse, &QCheckBox::clicked, this, &TNovinkyForm::Napln);

    // Beside the program in a build, in the shared data of an installation.
    QString cesta = soubor;
    if (cesta.isEmpty()) {
        cesta = SlozkaProgramu + u"Novinky.txt"_s;
        // The shared folder is tried only when the first file is missing. If neither exists, the
        // first path stays and its error is reported.
        if (!QFile::exists(cesta) && QFile::exists(SlozkaProgramu + u"../share/hortana/Novinky.txt"_s))
            cesta = SlozkaProgramu + u"../share/hortana/Novinky.txt"_s;
    }
    QFile f(cesta);
    if (f.open(QIODevice::ReadOnly))
        Data = Novinky::Radky(f.readAll());
    else
        UNI::ZobrazUpozorneni(u"Při načítání novinek v programu došlo k chybě (%1)."_s.arg(f.errorString()));
    Nastav(0);
}

// The box's visibility and state must be set before Napln, which reads both.
void TNovinkyForm::Nastav(int aVidel) {
    Videl = aVidel;
    cbVse->setVisible(Videl > 0);
    cbVse->setChecked(false);
    Napln();
}

void TNovinkyForm::Napln() {
    tPresypaciHodiny hodiny;
    // Napln also runs before the dialog is shown, when isVisible would still be false; isVisibleTo
    // tells whether the box would appear with the dialog. A hidden box means the whole list.
    const bool vse = cbVse->isVisibleTo(this) ? cbVse->isChecked() : true;
    eText->setUpdatesEnabled(false);
    eText->setPlainText(Novinky::Text(Data, Videl, vse));
    eText->moveCursor(QTextCursor::Start);
    eText->setUpdatesEnabled(true);
}
