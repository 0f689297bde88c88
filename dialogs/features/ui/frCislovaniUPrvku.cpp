/*
 * Edits the numbering format of the plants of one element or of a whole selection. Nastav receives
 * two settings whose differences stand for a mixed selection, shows what they share and blanks the
 * rest. ZapisNastaveniDoPrvku then fills a target, skipping the fields left undecided. Both
 * settings are kept between the two calls, because only they tell a blank that means "differs"
 * from a blank the user made.
 */
#include "dialogs/features/ui/frCislovaniUPrvku.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <cmath>

#include "core/UNIZpravy.h"
#include "core/ui/Barva.h"
#include "core/ui/UNIOvladani.h"
#include "core/ui/UNIVstup.h"
#include "dialogs/features/ui/NullableComboboxUtil.h"


TfrCislovaniUPrvkuFrame::TfrCislovaniUPrvkuFrame(QWidget *parent)
    : QGroupBox(QStringLiteral("Číslování - vlastní formát:"), parent) {
    auto *f = new QFormLayout(this);
    eZapnuto = new QCheckBox(QStringLiteral("&Povolit"), this);
    eZapnuto->setObjectName(QStringLiteral("eZapnuto"));
    eZapnuto->setToolTip(QStringLiteral("Zapněte, chcete-li toto nastavení používat"));
    eOznaceni = new QLineEdit(this);
    eOznaceni->setObjectName(QStringLiteral("eOznaceni"));
    eOznaceni->setToolTip(QStringLiteral(
        "Uveďte popis rostlin. Znakem * (hvězdička) vložíte číslo rostliny na výkrese. Standardně *'s pro "
        "stávající, * pro nové rostliny."));
    eBarvaPisma = new tBarva(this, QStringLiteral("Barva písma"));
    eBarvaCary = new tBarva(this, QStringLiteral("Barva čáry"));
    for (tBarva *b : {eBarvaPisma, eBarvaCary}) {
        b->SetSmiBezBarvy(true);
        b->SetBarvaBgra(0xFF000000);
        b->PrepniDoBgra();
    }
    auto combo = [&](const char *jmeno) {
        auto *c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(jmeno));
        // Only the four style boxes are filtered, so Delete keeps its normal editing role in the
        // font box and the text fields.
        c->installEventFilter(this);
        return c;
    };
    eTucne = combo("eTucne");
    eKurziva = combo("eKurziva");
    ePodtrzene = combo("ePodtrzene");
    eSkrtnute = combo("eSkrtnute");
    eVelikostPisma = new QLineEdit(this);
    eVelikostPisma->setObjectName(QStringLiteral("eVelikostPisma"));
    ePismo = new QComboBox(this);
    ePismo->setObjectName(QStringLiteral("ePismo"));
    ePismo->setEditable(true);
    f->addRow(eZapnuto);
    f->addRow(QStringLiteral("Popis:"), eOznaceni);
    f->addRow(eBarvaPisma);
    f->addRow(eBarvaCary);
    f->addRow(QStringLiteral("Tučné písmo:"), eTucne);
    f->addRow(QStringLiteral("Kurzíva:"), eKurziva);
    f->addRow(QStringLiteral("Podtržené:"), ePodtrzene);
    f->addRow(QStringLiteral("Škrtnuté:"), eSkrtnute);
    f->addRow(QStringLiteral("Velikost písma:"), eVelikostPisma);
    f->addRow(QStringLiteral("Písmo:"), ePismo);
    // Brings the controls into a consistent state before a caller supplies settings. Passing the
    // frame's own member is possible because Nastav copies its input before assigning the members.
    Nastav(&fPrvniNastaveni, nullptr, false);
}

// Fills the font list once; later calls find it filled and do nothing. Qt selects the first item
// added to an empty combo box and shows its text, so Init belongs before Nastav, whose font name
// would otherwise be replaced.
void TfrCislovaniUPrvkuFrame::Init() {
    if (ePismo->count() == 0) ePismo->addItems(QFontDatabase::families());
}

// A null A stands for default settings and a null B for "same as A", so a single element needs
// only the first argument.
void TfrCislovaniUPrvkuFrame::Nastav(const tCislovaniRostlinUPrvku *A, const tCislovaniRostlinUPrvku *B,
                                     bool vicePrvku) {
    // Local copies come first because A or B may point to the members assigned below.
    tCislovaniRostlinUPrvku a, b;
    if (A) a.Assign(A);
    b.Assign(B ? B : &a);
    fPrvniNastaveni.Assign(&a);
    fDruheNastaveni.Assign(&b);
    fVicePrvku = vicePrvku;
    // The third state is offered only for several elements; one element is either on or off.
    eZapnuto->setTristate(vicePrvku);
    UNI::SpolecnaHodnotaCheckBox(eZapnuto, a.fZapnuto, b.fZapnuto);
    eOznaceni->setText(a.fOznaceni == b.fOznaceni ? a.fOznaceni : QString());
    ePismo->setEditText(a.fPismo == b.fPismo ? a.fPismo : QString());
    UNI::SpolecnaBarva(eBarvaPisma, a.fBarvaPismaBgra, b.fBarvaPismaBgra);
    UNI::SpolecnaBarva(eBarvaCary, a.fBarvaCaryBgra, b.fBarvaCaryBgra);
    const std::pair<QComboBox *, std::pair<tNullableBoolean, tNullableBoolean>> styly[] = {
        {eTucne, {a.fTucne, b.fTucne}},
        {eKurziva, {a.fKurziva, b.fKurziva}},
        {ePodtrzene, {a.fPodtrzene, b.fPodtrzene}},
        {eSkrtnute, {a.fSkrtnute, b.fSkrtnute}}};
    for (const auto &[c, h] : styly) {
        // The choices depend on whether several elements are edited, so the box is refilled before
        // a value is selected in it.
        NullableComboboxUtil::NaplnTriStavovyCombobox(c, vicePrvku);
        NullableComboboxUtil::VyberVTriStavovemComboboxu(c, h.first.fValue, h.second.fValue);
    }
    // Shown only where every element has the same size to the last digit, and read back
    // exactly while left as shown.
    const bool stejna = UNI::StejnaCisla(a.fVelikostPisma, b.fVelikostPisma) && a.fVelikostPisma > 0;
    // Sizes 8 and 8 are shown as 8, while 8 and 10 leave the field blank, and so does a common
    // size of 0.
    UNI::ZobrazPresneCislo(eVelikostPisma, a.fVelikostPisma, !stejna);
}

// Writes field by field into the target, which keeps its own value wherever the control gives no
// decision. Call it once for each element, after Nastav, whose stored settings it compares.
void TfrCislovaniUPrvkuFrame::ZapisNastaveniDoPrvku(tCislovaniRostlinUPrvku *cil) const {
    // Read ahead of the null check, so the size field is parsed even when there is no target to
    // write to.
    const double velikost = UNI::NactiDesetinneCislo(eVelikostPisma);
    if (!cil) return;
    const bool jeden = !fVicePrvku;
    if (eZapnuto->checkState() != Qt::PartiallyChecked) cil->fZapnuto = eZapnuto->isChecked();
    // An empty text is written only if it can be meant: for one element, or where the texts
    // agreed. With "A" and "B" the field starts blank and leaving it so keeps both; with "A"
    // twice, clearing it erases both.
    if (!eOznaceni->text().isEmpty() || fPrvniNastaveni.fOznaceni == fDruheNastaveni.fOznaceni || jeden)
        cil->fOznaceni = eOznaceni->text();
    // A colour of 0 counts as undecided unless the user changed it, so mixed colours survive while
    // a deliberate 0 is still written.
    if (eBarvaPisma->GetBarvaBgra() != 0 || eBarvaPisma->Zmenil) cil->fBarvaPismaBgra = eBarvaPisma->GetBarvaBgra();
    if (eBarvaCary->GetBarvaBgra() != 0 || eBarvaCary->Zmenil) cil->fBarvaCaryBgra = eBarvaCary->GetBarvaBgra();
    // Pairs each box with its member, so the loop below treats the four styles alike; a box
    // without a decision leaves its member untouched.
    const std::pair<QComboBox *, tNullableBoolean tCislovaniRostlinUPrvku::*> styly[] = {
        {eTucne, &tCislovaniRostlinUPrvku::fTucne},
        {eKurziva, &tCislovaniRostlinUPrvku::fKurziva},
        {ePodtrzene, &tCislovaniRostlinUPrvku::fPodtrzene},
        {eSkrtnute, &tCislovaniRostlinUPrvku::fSkrtnute}};
    for (const auto &[c, pole] : styly)
        if (NullableComboboxUtil::JeTriStavovyComboboxZadan(c))
            cil->*pole = tNullableBoolean::ZBajtu(NullableComboboxUtil::DejTriStavovyCombobox(c));
    // The same rule as for the text: a size that is not positive is written only for one element
    // or where the sizes agreed.
    if (velikost > 0 || UNI::StejnaCisla(fPrvniNastaveni.fVelikostPisma, fDruheNastaveni.fVelikostPisma) || jeden)
        cil->fVelikostPisma = velikost;
    const QString pismo = ePismo->currentText();
    // An empty font name follows this rule too, so a blank caused by different fonts does not
    // erase them.
    if (!pismo.isEmpty() || fPrvniNastaveni.fPismo == fDruheNastaveni.fPismo || jeden) cil->fPismo = pismo;
}

bool TfrCislovaniUPrvkuFrame::eventFilter(QObject *o, QEvent *e) {
    // Delete without Shift clears a font style back to "not set".
    if (e->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(e);
        auto *c = qobject_cast<QComboBox *>(o);
        if (c && k->key() == Qt::Key_Delete && !(k->modifiers() & Qt::ShiftModifier)) {
            // The item is found by its data, since its position may vary with how the box was
            // filled. If there is none the selection stays, but the key is still consumed.
            const int i = c->findData(255);
            if (i >= 0) c->setCurrentIndex(i);
            return true;
        }
    }
    // Other keys, and Delete with Shift, take their usual course.
    return QGroupBox::eventFilter(o, e);
}
