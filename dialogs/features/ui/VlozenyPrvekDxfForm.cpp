/*
 * Runs the property dialog for inserted DXF products and its two maker-specific variants. Nastav
 * loads the selected elements into the widgets, index changes in the combo boxes refresh the
 * product details, and OKClick writes the widgets back and then prunes the drawing cache. A
 * product is identified by the code kept as item data in eIdVyrobku, so the lookups go through
 * KodPolozky and NajdiKod and not through the visible text. ObnovInformaceOVyrobku keeps fWeb and
 * NalezenyHotovyObjekt in step with the chosen product, and a click on the address or the preview
 * relies on that. The maker variants fill the list in their constructor, which has to happen
 * before Nastav looks up a stored code.
 */
#include "dialogs/features/ui/VlozenyPrvekDxfForm.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileInfo>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "canvas/textury/VyrobciDat.h"
#include "core/ui/KlavesyProgramu.h"
#include "core/ui/Popisek.h"
#include "core/ui/UNIOvladani.h"
#include "dialogs/features/ui/PoleVlastnosti.h"
#include "dialogs/features/ui/SlouceniPrvku.h"
#include "dialogs/zaklad/ui/PomuckyFormulare.h"
#include "exchange/dxf/DxfKatalog.h"
#include "exchange/dxf/DxfKatalogProjektu.h"
#include "exchange/dxf/VlozenyPrvekDxf.h"
#include "project/Projekt.h"
#include "core/ui/HustotaObrazovky.h"

using PomuckyFormulare::Pojmenuj;

// A null katalog falls back on the shared catalogue from DxfHotoveObjekty(). The product list is
// still empty when this constructor ends, so the closing ObnovAkce disables both steps: at index
// -1 with 0 items, -1 > 0 and 0 < 0 are both false.
TVlozenyPrvekDxfForm::TVlozenyPrvekDxfForm(QWidget *parent, tDxfHotoveObjekty *katalog)
    : TVecForm(parent), fKatalog(katalog ? katalog : &DxfHotoveObjekty()) {
    // Enter anywhere, on a button too, goes to the product list (keyPressEvent).
    UNI::EnterDoOkna(this);
    auto *l = ZalozObsah<QHBoxLayout>(QStringLiteral("Vložený objekt (DXF)"), 0);
    auto *f = new QFormLayout;
    eIdVyrobce = Pojmenuj(new QComboBox(Obsah), "eIdVyrobce");
    // These texts double as maker identifiers: Nastav finds them by the stored IdVyrobce, and the
    // current text is passed to the catalogue and written back by OKClick. Changing one breaks the
    // match with existing elements.
    eIdVyrobce->addItems({QStringLiteral("Herold"), QStringLiteral("Saternus")});
    eIdVyrobce->setEnabled(false);
    f->addRow(QStringLiteral("&Výrobce:"), eIdVyrobce);
    eFiltr = Pojmenuj(new QLineEdit(Obsah), "eFiltr");
    eFiltr->setStyleSheet(QStringLiteral("QLineEdit { background: #ffffc0; }"));
    eFiltr->setToolTip(QStringLiteral("Zadejte hledaný text - vyfiltrovány budou výrobky, které tento text obsahují v "
                                      "kódu, názvu, popisu nebo vlastnostech"));
    eFiltrNalezeno = Pojmenuj(new QLineEdit(Obsah), "eFiltrNalezeno");
    eFiltrNalezeno->setReadOnly(true);
    eFiltrNalezeno->setMaximumWidth(60);
    auto *radekFiltr = new QHBoxLayout;
    radekFiltr->addWidget(eFiltr, 1);
    radekFiltr->addWidget(new QLabel(QStringLiteral("Nalezeno:"), Obsah));
    radekFiltr->addWidget(eFiltrNalezeno);
    f->addRow(UNI::Popisek(QStringLiteral("&Filtr:"), eFiltr, Obsah), radekFiltr);
    eIdVyrobku = Pojmenuj(new QComboBox(Obsah), "eIdVyrobku");
    eIdVyrobku->setMaxVisibleItems(20);
    f->addRow(QStringLiteral("&Kód výrobku:"), eIdVyrobku);
    eNazev = Pojmenuj(new QLineEdit(Obsah), "eNazev");
    eNazev->setReadOnly(true);
    f->addRow(QStringLiteral("Název:"), eNazev);
    ePopis = Pojmenuj(new QPlainTextEdit(Obsah), "ePopis");
    ePopis->setReadOnly(true);
    ePopis->setMaximumHeight(70);
    f->addRow(QStringLiteral("Popis:"), ePopis);
    eVlastnosti = Pojmenuj(new QPlainTextEdit(Obsah), "eVlastnosti");
    eVlastnosti->setReadOnly(true);
    eVlastnosti->setMaximumHeight(70);
    f->addRow(QStringLiteral("Vlastnosti:"), eVlastnosti);
    eWebVyrobce = Pojmenuj(new QLabel(QStringLiteral("-"), Obsah), "eWebVyrobce");
    eWebVyrobce->setCursor(Qt::PointingHandCursor);
    eWebVyrobce->installEventFilter(this);
    // A long address wraps after its separators instead of widening the dialog.
    eWebVyrobce->setWordWrap(true);
    eWebVyrobce->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    f->addRow(QStringLiteral("Web:"), eWebVyrobce);
    eTisknoutVPudorysu = Pojmenuj(new QCheckBox(QStringLiteral("&Tisknout v půdorysu"), Obsah), "eTisknoutVPudorysu");
    eZobrazit3D = Pojmenuj(new QCheckBox(QStringLiteral("Zobrazit ve &3D"), Obsah), "eZobrazit3D");
    f->addRow(eTisknoutVPudorysu);
    f->addRow(eZobrazit3D);
    eDopadovaPlocha = Pojmenuj(new QComboBox(Obsah), "eDopadovaPlocha");
    // The item's position is the stored value: OKClick writes index 0, 1 or 2 into DopadovaPlocha.
    // Reordering the items would change the meaning of saved elements, and a new item also needs
    // the limit in Nastav raised.
    eDopadovaPlocha->addItems({QStringLiteral("- podle nastavení projektu -"), QStringLiteral("nikdy nezobrazovat"),
                               QStringLiteral("vždy zobrazit")});
    f->addRow(QStringLiteral("Zobrazit bezpečnostní zónu:"), eDopadovaPlocha);
    l->addLayout(f, 1);

    auto *prava = new QVBoxLayout;
    Image1 = Pojmenuj(new QLabel(Obsah), "Image1");
    Image1->setCursor(Qt::PointingHandCursor);
    Image1->installEventFilter(this);
    prava->addWidget(Image1);
    pNahled = Pojmenuj(new QFrame(Obsah), "pNahled");
    pNahled->setFrameShape(QFrame::Box);
    pNahled->setStyleSheet(QStringLiteral("QFrame#pNahled { background: white; }"));
    pNahled->setFixedSize(220, 220);
    // Its room is kept while no product is picked, so that picking one does not widen the
    // dialog.
    {
        QSizePolicy sp = pNahled->sizePolicy();
        sp.setRetainSizeWhenHidden(true);
        pNahled->setSizePolicy(sp);
    }
    // The frame is watched as well as the label inside it, so that a click on the margin around
    // the picture counts too.
    pNahled->installEventFilter(this);
    auto *ln = new QVBoxLayout(pNahled);
    imgNahled = Pojmenuj(new QLabel(pNahled), "imgNahled");
    imgNahled->setAlignment(Qt::AlignCenter);
    imgNahled->installEventFilter(this);
    ln->addWidget(imgNahled);
    prava->addWidget(pNahled);
    auto *tlacitka = new QHBoxLayout;
    // Creates one command as an action owned by the dialog, with a button only when asked for. The
    // button merely triggers the action, so mouse and shortcut run the same handler.
    const auto akce = [this, tlacitka](const char *jmeno, const QString &text, const QString &napoveda,
                                       const QKeySequence &klavesa, bool tlacitko) {
        auto *a = Pojmenuj(new QAction(text, this), jmeno);
        a->setToolTip(napoveda);
        a->setShortcut(klavesa);
        a->setShortcutContext(Qt::WindowShortcut);
        // A shortcut works only once its action belongs to a widget; without this, F4 for
        // aZadatFiltr, which has no button, would do nothing.
        addAction(a);
        if (tlacitko) {
            auto *b = new QPushButton(text, Obsah);
            b->setToolTip(napoveda);
            // Enter on a focused button goes to the dialog, which sends it to the product list.
            b->setAutoDefault(false);
            connect(b, &QPushButton::clicked, a, &QAction::trigger);
            // The button copies the action's state on each change, so other code needs to touch
            // only the action. When ObnovAkce disables aDalsiVyrobek on the last product, its
            // button greys out too.
            connect(a, &QAction::changed, b, [a, b] {
                b->setEnabled(a->isEnabled());
                b->setVisible(a->isVisible());
            });
            tlacitka->addWidget(b);
        }
        return a;
    };
    aPredchoziVyrobek = akce("aPredchoziVyrobek", QStringLiteral("&Předchozí výrobek"),
                             QStringLiteral("Předchozí výrobek v seznamu"), QKeySequence(Qt::CTRL | Qt::Key_Left), true);
    aDalsiVyrobek = akce("aDalsiVyrobek", QStringLiteral("&Další výrobek"), QStringLiteral("Další výrobek v seznamu"),
                         QKeySequence(Qt::CTRL | Qt::Key_Right), true);
    aZadatFiltr = akce("aZadatFiltr", QStringLiteral("Zadat filtr"), {}, QKeySequence(Qt::Key_F4), false);
    aInformaceOVyrobci = akce("aInformaceOVyrobci", QStringLiteral("&Informace o výrobci..."),
                              QStringLiteral("Informace o výrobci, kontakt apod."), {}, true);
    // Runs after the changed connection is in place, so the button disappears along with the
    // action. The makers' constructor shows both again.
    aInformaceOVyrobci->setVisible(false);
    prava->addLayout(tlacitka);
    prava->addStretch();
    l->addLayout(prava);

    // Delays the rebuild of the list until typing pauses for 100 ms, so that a quickly typed word
    // causes one catalogue search and not one per letter. textEdited reacts to the user's typing
    // only, not to a text set by code.
    tmObnovitSeznamVyrobku = new QTimer(this);
    tmObnovitSeznamVyrobku->setSingleShot(true);
    tmObnovitSeznamVyrobku->setInterval(100);
    connect(tmObnovitSeznamVyrobku, &QTimer::timeout, this, [this] { ObnovSeznamVyrobku(); });
    connect(eFiltr, &QLineEdit::textEdited, this, [this] { UNI::RestartujTimer(tmObnovitSeznamVyrobku); });
    // Runs only when an index really changes. Code that may set the same index again, or that
    // blocks the signals, has to call these two methods itself.
    const auto zmena = [this] {
        ObnovAkce();
        ObnovInformaceOVyrobku();
    };
    connect(eIdVyrobce, &QComboBox::currentIndexChanged, this, zmena);
    connect(eIdVyrobku, &QComboBox::currentIndexChanged, this, zmena);
    connect(aPredchoziVyrobek, &QAction::triggered, this, [this] {
        if (eIdVyrobku->currentIndex() > 0) eIdVyrobku->setCurrentIndex(eIdVyrobku->currentIndex() - 1);
    });
    connect(aDalsiVyrobek, &QAction::triggered, this, [this] {
        // With nothing selected the index is -1, so the first step forward lands on item 0 if the
        // list has any.
        if (eIdVyrobku->currentIndex() + 1 < eIdVyrobku->count())
            eIdVyrobku->setCurrentIndex(eIdVyrobku->currentIndex() + 1);
    });
    connect(aZadatFiltr, &QAction::triggered, this, [this] {
        eFiltr->setFocus();
        eFiltr->selectAll();
    });
    ObnovAkce();
}

// Accepts only well-formed http and https addresses that name a host. A bare host name without a
// scheme parses as a relative path, so its host is empty and it is refused; a local file address
// fails as well.
bool TVlozenyPrvekDxfForm::JeWebovaAdresa(const QString &adresa) {
    const QUrl url(adresa.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()) return false;
    const QString schema = url.scheme().toLower();
    return schema == QLatin1String("http") || schema == QLatin1String("https");
}

bool TVlozenyPrvekDxfForm::OtevriWeb() {
    // The address comes from the catalogue's list files: anything but a web page (a local
    // file, a program) is not handed to the desktop.
    if (!JeWebovaAdresa(fWeb)) return false;
    // Parsed with the same trimming and strict mode as in JeWebovaAdresa, so that the address
    // opened is exactly the one that was checked.
    return QDesktopServices::openUrl(QUrl(fWeb.trimmed(), QUrl::StrictMode));
}

// Reads the code from the item data because the visible text may also carry the product's name. An
// index outside the list, including the -1 of an empty selection, gives an empty string.
QString TVlozenyPrvekDxfForm::KodPolozky(int index) const {
    if (index < 0 || index >= eIdVyrobku->count()) return {};
    return eIdVyrobku->itemData(index).toString();
}

// Compares whole codes, case included. The -1 for an unknown code can go straight to
// setCurrentIndex, where it means no selection.
int TVlozenyPrvekDxfForm::NajdiKod(const QString &kod) const {
    for (int i = 0; i < eIdVyrobku->count(); ++i)
        if (KodPolozky(i) == kod) return i;
    return -1;
}

// With three products, index 0 allows only the next step, index 1 both, and index 2 only the
// previous one.
void TVlozenyPrvekDxfForm::ObnovAkce() {
    const int i = eIdVyrobku->currentIndex();
    aPredchoziVyrobek->setEnabled(i > 0);
    aDalsiVyrobek->setEnabled(i + 1 < eIdVyrobku->count());
}

// This version has no maker to list products for, so it only empties the hit count and leaves the
// items alone. The makers' dialogs have their own version that queries the catalogue.
void TVlozenyPrvekDxfForm::ObnovSeznamVyrobku() {
    eFiltrNalezeno->clear();
    ObnovAkce();
}

void TVlozenyPrvekDxfForm::ObnovInformaceOVyrobku() {
    // Cleared before the lookup, so that without a selected product neither the old product nor
    // its web address stays behind for a click to open.
    NalezenyHotovyObjekt = nullptr;
    fWeb.clear();
    QString nahled;
    const QString vyrobce = eIdVyrobce->currentIndex() >= 0 ? eIdVyrobce->currentText() : QString();
    const QString kod = KodPolozky(eIdVyrobku->currentIndex());
    if (!vyrobce.isEmpty() && !kod.isEmpty()) {
        NalezenyHotovyObjekt = fKatalog->DejHotovyObjekt(vyrobce, kod);
        fWeb = fKatalog->DejWebVyrobce(vyrobce, kod);
        nahled = fKatalog->DejSouborSNahledem(vyrobce, kod);
    }
    if (NalezenyHotovyObjekt) {
        eNazev->setText(NalezenyHotovyObjekt->Nazev);
        ePopis->setPlainText(NalezenyHotovyObjekt->Popis);
        // Works on a copy, because replace changes the string in place and the catalogue's entry
        // must keep its semicolons. "a;b" is shown as two lines.
        QString podrobnosti = NalezenyHotovyObjekt->Podrobnosti;
        eVlastnosti->setPlainText(podrobnosti.replace(u';', u'\n'));
    } else {
        eNazev->clear();
        ePopis->clear();
        eVlastnosti->clear();
    }
    // Puts a zero-width space after each slash and dot, which gives the label places to wrap. The
    // marks go into a copy only: fWeb is what OtevriWeb opens and must stay unaltered.
    eWebVyrobce->setText(QString(fWeb).replace(u'/', QStringLiteral("/\u200B")).replace(u'.', QStringLiteral(".\u200B")));
    eWebVyrobce->setToolTip(fWeb);
    pNahled->setVisible(NalezenyHotovyObjekt != nullptr);
    if (!NalezenyHotovyObjekt) return;
    QPixmap obraz;
    // A missing or unreadable file leaves the pixmap null, which leads to the question mark below.
    if (!nahled.isEmpty() && QFileInfo::exists(nahled)) obraz.load(nahled);
    const QSize velikost(200, 200);
    if (!obraz.isNull()) {
        // The picture is fitted into 200 x 200 with its proportions kept: 400 x 300 becomes 200 x
        // 150.
        imgNahled->setPixmap(obraz.scaled(velikost, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        imgNahled->setCursor(Qt::PointingHandCursor);
        return;
    }
    // No preview: a red question mark in its place.
    QPixmap otaznik(velikost);
    otaznik.fill(Qt::white);
    QPainter g(&otaznik);
    QFont pismo(QStringLiteral("Arial"));
    pismo.setPixelSize(velikost.height() / 4);
    g.setFont(pismo);
    g.setPen(Qt::red);
    g.drawText(otaznik.rect(), Qt::AlignCenter, QStringLiteral("?"));
    // The painter has to finish before the pixmap is handed to the label.
    g.end();
    imgNahled->setPixmap(otaznik);
    imgNahled->unsetCursor();
}

// Shows a value only when the pair from SlouceneHodnoty agrees; otherwise the combo box gets index
// -1. OKClick skips a combo box at -1, so differing values, and codes not found in the list,
// survive an OK untouched.
void TVlozenyPrvekDxfForm::Nastav(tVyber *av, tOkno *aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    using T = tVlozenyPrvekDxf;
    const auto vyrobce = SlouceneHodnoty<T>(av, [](const T &t) { return t.IdVyrobce; });
    eIdVyrobce->setCurrentIndex(vyrobce.first == vyrobce.second ? eIdVyrobce->findText(vyrobce.first) : -1);
    const auto vyrobek = SlouceneHodnoty<T>(av, [](const T &t) { return t.IdVyrobku; });
    eIdVyrobku->setCurrentIndex(vyrobek.first == vyrobek.second ? NajdiKod(vyrobek.first) : -1);
    PoleVlastnosti::Zaskrtnuti(av, eTisknoutVPudorysu, &T::TisknoutVPudorysu);
    PoleVlastnosti::Zaskrtnuti(av, eZobrazit3D, &T::Zobrazit3D);
    const auto zona = SlouceneHodnoty<T>(av, [](const T &t) { return t.DopadovaPlocha; });
    // A stored value of 3 or more has no item, so it is shown as -1 and kept on OK.
    eDopadovaPlocha->setCurrentIndex(zona.first == zona.second && zona.first < 3 ? int(zona.first) : -1);
    // Called explicitly because the index signals stay silent when the new index equals the old
    // one.
    ObnovAkce();
    ObnovInformaceOVyrobku();
}

void TVlozenyPrvekDxfForm::OKClick() {
    const QString vyrobce = eIdVyrobce->currentIndex() >= 0 ? eIdVyrobce->currentText() : QString();
    const QString vyrobek = KodPolozky(eIdVyrobku->currentIndex());
    // An empty text alone would not tell "leave as is" from a value, so these flags decide whether
    // each element's identifiers are overwritten.
    const bool sVyrobcem = eIdVyrobce->currentIndex() >= 0, sVyrobkem = eIdVyrobku->currentIndex() >= 0;
    ZapisDoVsech([] { return std::make_unique<tVlozenyPrvekDxf_Saternus>(nullptr); },
                 [&](tObjektHT *o) {
                     // The cast is unchecked, so this dialog may be used only on a selection of
                     // inserted DXF elements.
                     auto *p = static_cast<tVlozenyPrvekDxf *>(o);
                     if (sVyrobcem) p->IdVyrobce = vyrobce;
                     if (sVyrobkem) p->IdVyrobku = vyrobek;
                     PoleVlastnosti::ZapisZaskrtnuti(p->TisknoutVPudorysu, eTisknoutVPudorysu);
                     PoleVlastnosti::ZapisZaskrtnuti(p->Zobrazit3D, eZobrazit3D);
                     if (eDopadovaPlocha->currentIndex() >= 0) p->DopadovaPlocha = uint8_t(eDopadovaPlocha->currentIndex());
                 });
    // A product change may leave drawings in the cache that nothing draws any more.
    // Every open project counts: another one may still draw what this one no longer uses.
    DxfKatalogProjektu::OdstranZbytecneInterniDxfZCache(*fKatalog, v ? v->Projekt() : nullptr);
    done(ModalniVysledek::mrOk);
}

// A release over the address or the preview is consumed even when OtevriWeb refuses the address.
// The maker's mark reacts only while its action is visible and enabled; everything else goes on to
// the base class.
bool TVlozenyPrvekDxfForm::eventFilter(QObject *o, QEvent *e) {
    if (e->type() == QEvent::MouseButtonRelease) {
        if (o == eWebVyrobce || o == pNahled || o == imgNahled) {
            OtevriWeb();
            return true;
        }
        if (o == Image1 && aInformaceOVyrobci->isVisible() && aInformaceOVyrobci->isEnabled()) {
            aInformaceOVyrobci->trigger();
            return true;
        }
    }
    return TVecForm::eventFilter(o, e);
}

// The event can come more than once in a dialog's life, so fSledujeDpi makes sure the density
// watch is set up only the first time.
void TVlozenyPrvekDxfForm::showEvent(QShowEvent *e) {
    TVecForm::showEvent(e);
    ObnovInformaceOVyrobku();
    // The question-mark picture is drawn for the screen: a new density draws it again.
    if (!fSledujeDpi) fSledujeDpi = UNI::SledujHustotuObrazovky(this, [this](QScreen *, double) { ObnovInformaceOVyrobku(); });
}

void TVlozenyPrvekDxfForm::keyPressEvent(QKeyEvent *e) {
    // Enter picks the product rather than closing the dialog half-filled.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        eIdVyrobku->setFocus();
        e->accept();
        return;
    }
    TVecForm::keyPressEvent(e);
}

// Does nothing when the factory returns no window for the identifier. A dialog is run with exec
// and blocks here until closed, while any other widget is shown as an application-modal window and
// this method returns at once.
void TVlozenyPrvekDxfForm::UkazInformaceOVyrobci(const QString &idRegistru) {
    UNI::tPracujiciKurzor hodiny;
    QWidget *f = VyrobciDat::VyrobciFactory().VytvorFormularSInformacemi(idRegistru);
    hodiny.Obnov();
    if (!f) return;
    if (auto *d = qobject_cast<QDialog *>(f)) {
        // The flags are passed along because setParent without them would turn the dialog into an
        // embedded child widget.
        d->setParent(this, d->windowFlags());
        d->exec();
    } else {
        f->setParent(this, Qt::Dialog);
        f->setWindowModality(Qt::ApplicationModal);
        f->show();
    }
}

// --- the makers' dialogs --------------------------------------------------------------------

TVlozenyPrvekDxfVyrobceForm::TVlozenyPrvekDxfVyrobceForm(const QString &titulek, const QString &idVyrobce,
                                                         const QString &idRegistru, QWidget *parent,
                                                         tDxfHotoveObjekty *katalog)
    : TVlozenyPrvekDxfForm(parent, katalog), fIdVyrobce(idVyrobce) {
    // The base constructor has already built the widgets, so only the maker's own parts are set
    // here. idVyrobce is the key into the product catalogue, idRegistru the one for the maker's
    // information window.
    setWindowTitle(titulek);
    eFiltrNalezeno->setToolTip(QStringLiteral("Počet výrobků, které vyhovují zadanému filtru"));
    aInformaceOVyrobci->setVisible(true);
    // The maker's mark: its name in a frame; a click shows the maker's information.
    {
        QFont pismo = font();
        pismo.setBold(true);
        // A font sized in pixels reports a point size of -1, so its pixel size is scaled instead:
        // 13 becomes 18.2 and is rounded to 18.
        if (pismo.pointSizeF() > 0) pismo.setPointSizeF(pismo.pointSizeF() * 1.4);
        else pismo.setPixelSize(std::max(1, int(std::lround(pismo.pixelSize() * 1.4))));
        const QString nazev = idVyrobce.toUpper();
        const QFontMetrics m(pismo);
        QPixmap logo(m.horizontalAdvance(nazev) + 16, m.height() + 10);
        logo.fill(Qt::white);
        QPainter g(&logo);
        g.setPen(QPen(QColor(0, 90, 40), 2));
        // The rectangle is drawn one pixel inside the edge so that the two-pixel pen is not cut
        // off.
        g.drawRect(logo.rect().adjusted(1, 1, -1, -1));
        g.setFont(pismo);
        g.drawText(logo.rect(), Qt::AlignCenter, nazev);
        g.end();
        Image1->setPixmap(logo);
        Image1->setToolTip(aInformaceOVyrobci->toolTip());
    }
    // idRegistru is captured by value, since the constructor's parameter is gone by the time the
    // action is triggered.
    connect(aInformaceOVyrobci, &QAction::triggered, this, [this, idRegistru] { UkazInformaceOVyrobci(idRegistru); });
    ObnovSeznamVyrobku();
}

// Rebuilds the list for the current filter and selects the same product again by its code, since
// its index may have moved. If the filter drops that product, nothing is selected and OK leaves
// the elements' stored product as it was.
void TVlozenyPrvekDxfVyrobceForm::ObnovSeznamVyrobku() {
    const QString vybrany = KodPolozky(eIdVyrobku->currentIndex());
    QStringList kody;
    fKatalog->DejKodyVyrobku(fIdVyrobce, eFiltr->text().trimmed(), kody);
    kody.sort(Qt::CaseInsensitive);
    {
        // Clearing and refilling would otherwise emit index changes and reload the details midway.
        // With the signals blocked, the two refreshes at the end have to be called by hand.
        const QSignalBlocker b(eIdVyrobku);
        eIdVyrobku->clear();
        for (const QString &k : kody) {
            const tDxfHotovyObjekt *h = fKatalog->DejHotovyObjekt(fIdVyrobce, k);
            eIdVyrobku->addItem(h && !h->Nazev.isEmpty() ? k + QStringLiteral(" - ") + h->Nazev : k, k);
        }
        // The -1 has to be set explicitly, because adding the first item to an empty combo box
        // makes it current.
        eIdVyrobku->setCurrentIndex(vybrany.isEmpty() ? -1 : NajdiKod(vybrany));
    }
    eFiltrNalezeno->setText(QString::number(kody.size()));
    ObnovInformaceOVyrobku();
    ObnovAkce();
}

// The second string has to equal an item of eIdVyrobce: the list is filled by this identifier, but
// the details are looked up by the combo box's text.
TVlozenyPrvekDxf_SaternusForm::TVlozenyPrvekDxf_SaternusForm(QWidget *parent, tDxfHotoveObjekty *katalog)
    : TVlozenyPrvekDxfVyrobceForm(QStringLiteral("Herní prvky - Saternus"), QStringLiteral("Saternus"),
                                  QStringLiteral("SATERNUS"), parent, katalog) {}

// Differs from the Saternus dialog only in its three strings, and the same match with eIdVyrobce
// applies.
TVlozenyPrvekDxf_HeroldForm::TVlozenyPrvekDxf_HeroldForm(QWidget *parent, tDxfHotoveObjekty *katalog)
    : TVlozenyPrvekDxfVyrobceForm(QStringLiteral("Herní prvky - Herold"), QStringLiteral("Herold"),
                                  QStringLiteral("HEROLD"), parent, katalog) {}
