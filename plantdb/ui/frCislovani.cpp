/*
 * Shows one plant label style in a group of fields and reads the fields back into a style.
 * NastavData carries a style into the widgets and ZiskejData carries it out again; copying and
 * pasting go through the same two methods. The flags taken by Nastav say whether the on/off switch
 * is offered and whether the style counts as on regardless of it. PovolAkce works out from these
 * flags, the switch and the clipboard which controls are enabled, so it has to run after a change
 * to any of them. Nastav belongs before NastavData, which uses the flags for the default style and
 * the switch.
 */
#include "plantdb/ui/frCislovani.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QToolButton>

#include "core/UNIZpravy.h"
#include "core/ui/Barva.h"
#include "core/ui/UNIVstup.h"
#include "plantdb/UpravaCislovani.h"
#include "project/KodyPrvku.h"

namespace {
// The button follows its default action's text, checked state and enabled state, so the rest of
// the frame sets only the actions.
QToolButton *TlacitkoAkce(QWidget *rodic, QAction *a) {
    auto *t = new QToolButton(rodic);
    t->setDefaultAction(a);
    t->setAutoRaise(true);
    return t;
}

// Looks only at whether the format is offered, without decoding it, so Vlozit can still refuse the
// content.
bool SchrankaMaStyl() {
    const QMimeData *d = QApplication::clipboard()->mimeData();
    return d && d->hasFormat(QString::fromLatin1(CislovaniRostlin::kMimeTyp));
}
} // namespace

TfrCislovaniFrame::TfrCislovaniFrame(QWidget *parent) : QGroupBox(parent) {
    auto *g = new QGridLayout(this);
    eZapnuto = new QCheckBox(QStringLiteral("Povolit"), this);
    eZapnuto->setObjectName(QStringLiteral("eZapnuto"));
    eZapnuto->setToolTip(QStringLiteral("Zapněte, chcete-li toto nastavení používat"));
    lOznaceni = new QLabel(QStringLiteral("Popis:"), this);
    eOznaceni = new QLineEdit(this);
    eOznaceni->setObjectName(QStringLiteral("eOznaceni"));
    eOznaceni->setToolTip(QStringLiteral(
        "Uveďte popis rostlin. Znakem * (hvězdička) vložíte číslo rostliny na výkrese. Standardně *'s pro "
        "stávající, * pro nové rostliny."));
    lOznaceni->setBuddy(eOznaceni);
    eBarvaPisma = new tBarva(this, QStringLiteral("Písmo"));
    eBarvaPisma->setObjectName(QStringLiteral("eBarvaPisma"));
    eBarvaCary = new tBarva(this, QStringLiteral("Čára"));
    eBarvaCary->setObjectName(QStringLiteral("eBarvaCary"));
    // Done before the first colours are put in by the NastavData call at the end of the
    // constructor.
    for (tBarva *b : {eBarvaPisma, eBarvaCary}) b->PrepniDoBgra();
    lVelikostPisma = new QLabel(QStringLiteral("Velikost písma:"), this);
    eVelikostPisma = new QLineEdit(this);
    eVelikostPisma->setObjectName(QStringLiteral("eVelikostPisma"));
    lVelikostPisma->setBuddy(eVelikostPisma);
    lPismo = new QLabel(QStringLiteral("Písmo:"), this);
    ePismo = new QComboBox(this);
    ePismo->setObjectName(QStringLiteral("ePismo"));
    // An editable box can hold a font name missing from its list, so a style's font is shown
    // before Init has run, or when this screen lacks the family.
    ePismo->setEditable(true);
    ePismo->setMaxVisibleItems(20);
    lPismo->setBuddy(ePismo);

    const auto akce = [this](const QString &text, const char *jmeno, bool prepinac) {
        auto *a = new QAction(text, this);
        a->setObjectName(QString::fromLatin1(jmeno));
        a->setCheckable(prepinac);
        return a;
    };
    aTucne = akce(QStringLiteral("Tučné písmo"), "aTucne", true);
    // The tool button shows this short icon text, while the action's full text serves as the
    // tooltip.
    aTucne->setIconText(QStringLiteral("B"));
    aKurziva = akce(QStringLiteral("Kurzíva"), "aKurziva", true);
    aKurziva->setIconText(QStringLiteral("I"));
    aPodtrzene = akce(QStringLiteral("Podtržené písmo"), "aPodtrzene", true);
    aPodtrzene->setIconText(QStringLiteral("U"));
    aSkrtnute = akce(QStringLiteral("Přeškrtnuté písmo"), "aSkrtnute", true);
    aSkrtnute->setIconText(QStringLiteral("S"));
    aKopirovat = akce(QStringLiteral("Kopírovat"), "aKopirovat", false);
    aKopirovat->setToolTip(QStringLiteral("Kopírovat do schránky"));
    aVlozit = akce(QStringLiteral("Vložit"), "aVlozit", false);
    aVlozit->setToolTip(QStringLiteral("Vložit ze schránky"));
    aOprava = akce(QStringLiteral("Oprava popisu (podle toho, zda se jedná o nové nebo stávající rostliny)"), "aOprava",
                   false);
    aOprava->setIconText(QStringLiteral("*"));

    g->addWidget(eZapnuto, 0, 0, 1, 2);
    g->addWidget(lOznaceni, 1, 0);
    auto *radekPopisu = new QHBoxLayout;
    radekPopisu->addWidget(eOznaceni, 1);
    radekPopisu->addWidget(TlacitkoAkce(this, aOprava));
    g->addLayout(radekPopisu, 1, 1);
    auto *radekBarev = new QHBoxLayout;
    radekBarev->addWidget(eBarvaPisma);
    radekBarev->addWidget(eBarvaCary);
    g->addLayout(radekBarev, 2, 0, 1, 2);
    g->addWidget(lVelikostPisma, 3, 0);
    g->addWidget(eVelikostPisma, 3, 1);
    g->addWidget(lPismo, 4, 0);
    g->addWidget(ePismo, 4, 1);
    auto *radekAkci = new QHBoxLayout;
    for (QAction *a : {aTucne, aKurziva, aPodtrzene, aSkrtnute}) radekAkci->addWidget(TlacitkoAkce(this, a));
    radekAkci->addStretch(1);
    for (QAction *a : {aKopirovat, aVlozit}) radekAkci->addWidget(TlacitkoAkce(this, a));
    g->addLayout(radekAkci, 5, 0, 1, 2);

    // The clicked signal comes from the user's clicks, not from setChecked, so code that sets the
    // switch itself must call PovolAkce afterwards.
    connect(eZapnuto, &QCheckBox::clicked, this, [this] { PovolAkce(); });
    connect(aKopirovat, &QAction::triggered, this, [this] { Kopirovat(); });
    connect(aVlozit, &QAction::triggered, this, [this] { Vlozit(); });
    connect(aOprava, &QAction::triggered, this, [this] { OpravaPopisu(); });
    // This signal also follows setText, so the correction action is tested again after a style is
    // loaded or pasted.
    connect(eOznaceni, &QLineEdit::textChanged, this, [this] { PovolOpravu(); });
    // Another program may change the clipboard at any time; "Vložit" follows it.
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, [this] { PovolAkce(); });
    // Comes last because it needs every widget and action; fStavajici is still false here, so the
    // default for new plants is shown.
    NastavData(nullptr, false);
}

// The fields are not refilled here: to see the default style for a changed aStavajici, call
// NastavData afterwards. A negative category leaves the caption as it was.
void TfrCislovaniFrame::Nastav(bool aVzdyZapnuto, bool aSmiMenitZapnuti, bool aStavajici, int16_t aKategorie) {
    fVzdyZapnuto = aVzdyZapnuto;
    fSmiMenitZapnuti = aSmiMenitZapnuti;
    fStavajici = aStavajici;
    fKategorie = aKategorie;
    if (aKategorie >= 0) setTitle(PlantCategoryName(aKategorie) + QLatin1Char(':'));
    PovolAkce();
}

void TfrCislovaniFrame::Init() {
    if (ePismo->count() > 0) return;
    const QStringList rodiny = QFontDatabase::families();
    // Adding items to an empty box selects the first one and overwrites the edit text, so the
    // style's font name is kept here and put back afterwards.
    const QString vybrane = ePismo->currentText();
    ePismo->addItems(rodiny);
    ePismo->setEditText(vybrane);
}

// aZdroj is read during the call and the pointer is not kept. With none given, aPovolitZapnuti is
// overridden, so the switch ends up unchecked even for an always-on frame.
void TfrCislovaniFrame::NastavData(const tCislovaniRostlinUpresneni0 *aZdroj, bool aPovolitZapnuti) {
    tCislovaniRostlinUpresneni0 styl;
    if (aZdroj) {
        styl.Assign(aZdroj);
    } else {
        styl.Vynuluj(fStavajici, false);
        aPovolitZapnuti = false;
    }
    // Kept before the line below mixes in the frame's flags, because ZiskejData returns this value
    // for an always-on style.
    fZapnutoDat = styl.fZapnuto;
    // A style that is off shows checked in an always-on frame if aPovolitZapnuti is true; with
    // aPovolitZapnuti false the box is unchecked whatever the style says.
    eZapnuto->setChecked((styl.fZapnuto || fVzdyZapnuto) && aPovolitZapnuti);
    eOznaceni->setText(styl.fOznaceni);
    eBarvaPisma->SetBarvaBgra(styl.fBarvaPismaBgra);
    eBarvaCary->SetBarvaBgra(styl.fBarvaCaryBgra);
    aTucne->setChecked(styl.fTucne);
    aKurziva->setChecked(styl.fKurziva);
    aPodtrzene->setChecked(styl.fPodtrzene);
    aSkrtnute->setChecked(styl.fSkrtnute);
    UNI::ZobrazPresneCislo(eVelikostPisma, styl.fVelikostPisma, false);
    ePismo->setEditText(styl.fPismo);
    PovolAkce();
}

// A null target returns before any field is read, so a bad text height is not reported then.
void TfrCislovaniFrame::ZiskejData(tCislovaniRostlinUpresneni0 *aCil) const {
    if (!aCil) return;
    // The height first: a wrong one leaves the target untouched.
    const double vyska = UNI::NactiDesetinneCisloAUprav(eVelikostPisma, true);
    // The general styles are always on whatever their switch says (the drawing never asks it):
    // they give back the switch they came with, so that OK on the dialog left untouched
    // changes nothing the project saves.
    aCil->fZapnuto = fVzdyZapnuto ? fZapnutoDat : eZapnuto->isChecked();
    aCil->fOznaceni = eOznaceni->text();
    aCil->fBarvaPismaBgra = eBarvaPisma->GetBarvaBgra();
    aCil->fBarvaCaryBgra = eBarvaCary->GetBarvaBgra();
    aCil->fPismo = ePismo->currentText();
    aCil->fTucne = aTucne->isChecked();
    aCil->fKurziva = aKurziva->isChecked();
    aCil->fPodtrzene = aPodtrzene->isChecked();
    aCil->fSkrtnute = aSkrtnute->isChecked();
    aCil->fVelikostPisma = vyska;
}

// The style is filled completely first and its ownership then passes to aUpresneni. The default
// category of -1 makes this do nothing.
void TfrCislovaniFrame::ZiskejDataProUpresneni(tCislovaniRostlinUpresneni &aUpresneni) const {
    if (fKategorie < 0) return;
    auto styl = std::make_unique<tCislovaniRostlinUpresneni0>();
    ZiskejData(styl.get());
    aUpresneni.ZapisPolozku(fKategorie, std::move(styl));
}

// An always-on style stays editable even while its box is unchecked.
bool TfrCislovaniFrame::ZapnutoZobrazeno() const { return eZapnuto->isChecked() || fVzdyZapnuto; }

void TfrCislovaniFrame::PovolAkce() {
    eZapnuto->setVisible(fSmiMenitZapnuti);
    eZapnuto->setEnabled(fSmiMenitZapnuti);
    const bool zapnuto = ZapnutoZobrazeno();
    // Pasting is also offered on a style that is off if the user may switch it on, because Vlozit
    // switches it on.
    aVlozit->setEnabled((zapnuto || fSmiMenitZapnuti) && SchrankaMaStyl());
    for (QWidget *w : std::initializer_list<QWidget *>{eOznaceni, lOznaceni, eBarvaPisma, eBarvaCary, eVelikostPisma,
                                                       lVelikostPisma, ePismo, lPismo})
        w->setEnabled(zapnuto);
    for (QAction *a : {aTucne, aKurziva, aPodtrzene, aSkrtnute}) a->setEnabled(zapnuto);
    PovolOpravu();
}

void TfrCislovaniFrame::PovolOpravu() {
    // A label already in the form for these plants has nothing to mend.
    aOprava->setEnabled(ZapnutoZobrazeno() &&
                        UpravaCislovani::OpravPopis(eOznaceni->text(), fStavajici) != eOznaceni->text());
}

// ZiskejData runs before the clipboard is touched, so a bad text height leaves the old clipboard
// content in place. The clipboard takes ownership of the new data.
void TfrCislovaniFrame::Kopirovat() {
    tCislovaniRostlinUpresneni0 styl;
    ZiskejData(&styl);
    QApplication::clipboard()->setMimeData(CislovaniRostlin::StylDoSchranky(styl));
    PovolAkce();
}

void TfrCislovaniFrame::Vlozit() {
    // The same condition as for enabling the action, repeated because the method can also be
    // called directly.
    if (!eZapnuto->isChecked() && !fSmiMenitZapnuti && !fVzdyZapnuto) return;
    tCislovaniRostlinUpresneni0 styl;
    // Another program may have put anything under the format: a damaged style changes nothing.
    if (!CislovaniRostlin::StylZeSchranky(QApplication::clipboard()->mimeData(), styl)) return;
    NastavData(&styl, true);
    // The pasted style may itself be off, yet pasting means using it. fZapnutoDat still holds the
    // pasted style's own switch.
    eZapnuto->setChecked(true);
    PovolAkce();
}

// Setting the text emits textChanged, which makes PovolOpravu test the new label.
void TfrCislovaniFrame::OpravaPopisu() { eOznaceni->setText(UpravaCislovani::OpravPopis(eOznaceni->text(), fStavajici)); }
