/*
 * Builds a dialog whose offers are rows of one grid: a button on the left, a bold title and a
 * description on the right. The constructor makes the new-project row; the rows of recent projects
 * and samples are added when the dialog is first shown, so Nastav and NastavArchiv must be called
 * before that. A click on an item stores the result fields and accepts the dialog, and the caller
 * reads them once it has closed. fRadek is the next free grid row and only grows.
 */
#include "shell/ui/UvodniObrazovkaForm.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>

#include "shell/NedavneSoubory.h"

using namespace Qt::StringLiterals;

namespace {

const QString kKlicUvodu = u"SOFTWARE/HTW/WelcomeScreen/Enabled"_s;
// The maker's address as the link shows it; the link opens it in the browser.
const QString kAdresaVyrobce = u"hortana.example.org"_s;

// The screen's pictures: 0 a recent project, 1 a new one, 2 a sample.
QIcon ObrazekUvodu(const QStyle *styl, int i) {
    // Both tables are indexed by the same number, so i must be 0, 1 or 2; nothing here checks it.
    // A desktop theme without the named icon gives a null icon, and the style's own picture steps
    // in.
    static const char *const tema[] = {"document-open", "document-new", "folder-documents"};
    static const QStyle::StandardPixmap nahrada[] = {QStyle::SP_DialogOpenButton, QStyle::SP_FileIcon,
                                                     QStyle::SP_DirIcon};
    const QIcon ikona = QIcon::fromTheme(QString::fromLatin1(tema[i]));
    return ikona.isNull() ? styl->standardIcon(nahrada[i]) : ikona;
}

} // namespace

TUvodniObrazovkaForm::TUvodniObrazovkaForm(QWidget *parent) : QDialog(parent) {
    setObjectName(u"UvodniObrazovkaForm"_s);
    setWindowTitle(u"Hortana"_s);
    auto *l = new QVBoxLayout(this);
    auto *plocha = new QScrollArea(this);
    plocha->setWidgetResizable(true);
    plocha->setFrameShape(QFrame::NoFrame);
    auto *obsah = new QWidget(plocha);
    fMrizka = new QGridLayout(obsah);
    fMrizka->setColumnStretch(1, 1);
    plocha->setWidget(obsah);
    l->addWidget(plocha, 1);

    auto *titulek = new QLabel(u"Nový projekt"_s, obsah);
    titulek->setStyleSheet(u"color: #1F4E9C; font-size: 12pt;"_s);
    fMrizka->addWidget(titulek, fRadek++, 0, 1, 2);
    // Kept because showEvent hides this heading when a new project is not offered; the headings
    // made by PridejNadpis need no such pointer.
    fNovyTitulek = titulek;
    bNovy = PridejPolozku(u"Nový projekt"_s, u"Prázdný projekt"_s, u"Založí nový prázdný projekt."_s, 1);
    connect(bNovy, &QPushButton::clicked, this, [this] {
        Vysledek = 0;
        accept();
    });

    auto *dole = new QHBoxLayout;
    cbZobrazovat = new QCheckBox(u"Zobrazovat tuto obrazovku po &spuštění programu"_s, this);
    // The href is a mere token: the label reports a click through linkActivated, and the handler
    // builds the address itself.
    lOdkaz = new QLabel(u"<a href=\"x\">%1</a>"_s.arg(kAdresaVyrobce), this);
    lOdkaz->setObjectName(u"lOdkaz"_s);
    connect(lOdkaz, &QLabel::linkActivated, this,
            [] { QDesktopServices::openUrl(QUrl(u"https://"_s + kAdresaVyrobce + u"/"_s)); });
    bZavrit = new QPushButton(u"Storno"_s, this);
    connect(bZavrit, &QPushButton::clicked, this, &QDialog::reject);
    // A change the user makes turns the close button from cancelling into closing.
    connect(cbZobrazovat, &QCheckBox::clicked, this, [this] {
        if (!Programove) bZavrit->setText(u"&Zavřít"_s);
    });
    dole->addWidget(cbZobrazovat);
    dole->addStretch(1);
    dole->addWidget(lOdkaz);
    dole->addWidget(bZavrit);
    l->addLayout(dole);

    // 8/10 of the work area high, a twentieth of it below its top.
    if (QScreen *s = parent ? parent->screen() : screen()) {
        const QRect p = s->availableGeometry();
        // The size comes first because move centres by the width set here. On a work area of 1920
        // by 1040 the dialog becomes 720 by 832 and stands 600 to the right of and 52 below the
        // corner.
        resize(std::min(p.width(), 720), p.height() * 8 / 10);
        move(p.left() + (p.width() - width()) / 2, p.top() + p.height() / 20);
    }
}

void TUvodniObrazovkaForm::Nastav(bool aSmiNovy, bool aSmiNedavne, bool aSmiUkazky) {
    SmiNovy = aSmiNovy;
    SmiNedavne = aSmiNedavne;
    SmiUkazky = aSmiUkazky;
}

void TUvodniObrazovkaForm::NastavArchiv(const QByteArray &zip) {
    fUkazkyZip = zip;
    // Tells an empty archive handed in, which offers no samples, from none handed in, for which
    // NactiUkazky takes the built-in one.
    fArchivZadan = true;
}

bool TUvodniObrazovkaForm::ZobrazovatPoSpusteni() { return QSettings().value(kKlicUvodu, false).toBool(); }

void TUvodniObrazovkaForm::PridejNadpis(const QString &text) {
    auto *n = new QLabel(text, fMrizka->parentWidget());
    n->setStyleSheet(u"color: #1F4E9C; font-size: 12pt;"_s);
    n->setAlignment(Qt::AlignCenter);
    // 30 px at 96 dpi, 45 px at 144.
    n->setMinimumHeight(30 * logicalDpiY() / 96);
    fMrizka->addWidget(n, fRadek++, 0, 1, 2);
}

QPushButton *TUvodniObrazovkaForm::PridejPolozku(const QString &tlacitko, const QString &titulek, const QString &popis,
                                                 int obrazek) {
    QWidget *rodic = fMrizka->parentWidget();
    auto *b = new QPushButton(ObrazekUvodu(style(), obrazek), tlacitko, rodic);
    b->setIconSize(QSize(32, 32));
    b->setMinimumHeight(48);
    fTlacitka.insert(b, obrazek);
    auto *text = new QWidget(rodic);
    auto *tl = new QVBoxLayout(text);
    tl->setContentsMargins(0, 0, 0, 0);
    auto *t = new QLabel(titulek, text);
    // File names and descriptions are shown as written; as rich text, a name containing "<b>"
    // would lose those characters.
    t->setTextFormat(Qt::PlainText);
    QFont f = t->font();
    f.setBold(true);
    t->setFont(f);
    auto *p = new QLabel(popis, text);
    p->setTextFormat(Qt::PlainText);
    p->setWordWrap(true);
    tl->addWidget(t);
    tl->addWidget(p);
    fMrizka->addWidget(b, fRadek, 0);
    fMrizka->addWidget(text, fRadek++, 1);
    return b;
}

void TUvodniObrazovkaForm::NactiUkazky() {
    fUkazkySeznam.clear();
    if (!fArchivZadan) fUkazkyZip = Ukazky::VestavenyArchiv();
    // A damaged archive offers no samples.
    if (fUkazkyZip.isEmpty() || !fArchiv.Otevri(fUkazkyZip)) return;
    fUkazkySeznam = Ukazky::Seznam(fArchiv);
}

void TUvodniObrazovkaForm::OtevriUkazku(int poradi) {
    QByteArray data;
    // A sample that cannot be read or is empty leaves the screen open with Vysledek unchanged.
    if (!fArchiv.Data(poradi, data) || data.isEmpty()) return;
    VysledekData = data;
    Vysledek = 2;
    accept();
}

void TUvodniObrazovkaForm::showEvent(QShowEvent *e) {
    // The rows are appended to the grid, so a second show must not build them again.
    if (!fSestaveno) {
        fSestaveno = true;
        Programove = true;
        cbZobrazovat->setChecked(ZobrazovatPoSpusteni());
        Programove = false;
        fNovyTitulek->setVisible(SmiNovy);
        bNovy->setVisible(SmiNovy);
        // Row 1 holds the new-project item, as its heading took row 0; column 1 is the item's
        // text, to which no pointer is kept.
        if (QWidget *w = fMrizka->itemAtPosition(1, 1) ? fMrizka->itemAtPosition(1, 1)->widget() : nullptr)
            w->setVisible(SmiNovy);
        if (SmiNedavne) {
            tRecentFiles nedavne(u"SOFTWARE/HTW/RecentFiles"_s, {}, 5);
            nedavne.Load();
            if (!nedavne.Soubory().isEmpty()) PridejNadpis(u"Nedávno otevřené projekty"_s);
            for (const QString &s : nedavne.Soubory()) {
                QPushButton *b = PridejPolozku(u"Otevřít projekt"_s, QFileInfo(s).fileName(), s, 0);
                // s is captured by copy: the list it refers to is gone when the click comes.
                connect(b, &QPushButton::clicked, this, [this, s] {
                    VysledekSoubor = s;
                    Vysledek = 1;
                    accept();
                });
                TlacitkaNedavnych.push_back(b);
            }
        }
        if (SmiUkazky) {
            NactiUkazky();
            if (!fUkazkySeznam.empty()) PridejNadpis(u"Ukázky projektů"_s);
            for (const tUvodniObrazovkaUkazka &u : fUkazkySeznam) {
                QPushButton *b = PridejPolozku(u"Otevřít ukázku"_s, QFileInfo(u.Soubor).fileName(), u.Popis, 2);
                const int poradi = u.PoradiVZipu;
                connect(b, &QPushButton::clicked, this, [this, poradi] { OtevriUkazku(poradi); });
                TlacitkaUkazek.push_back(b);
            }
        }
        // The first unused row takes the spare height, so the items stay together at the top.
        fMrizka->setRowStretch(fRadek, 1);
        bZavrit->setFocus();
    }
    QDialog::showEvent(e);
}

// accept() and reject() both end in done(), so one override covers a chosen item, the cancel
// button and Escape.
void TUvodniObrazovkaForm::done(int r) {
    // Whatever ends the screen, the check box is remembered.
    QSettings().setValue(kKlicUvodu, cbZobrazovat->isChecked());
    QDialog::done(r);
}
