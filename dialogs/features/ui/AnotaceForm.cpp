/*
 * Builds three property dialogs in code and moves values between their widgets and the selected
 * drawing elements. The constructors make the widgets, Nastav merges each property over the
 * selection into a pair whose halves are equal when the elements agree, and OKClick writes the
 * widgets back through ZapisDoVsech. An empty edit, a combo box at index -1 or a grey check box
 * mostly means that an element keeps its own value, so filling and writing must agree on these
 * signs. The north angle is the exception: it is read from the project and written to it, not to
 * an arrow.
 */
#include "dialogs/features/ui/AnotaceForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

#include "canvas/PlatnoDat.h"
#include "canvas/UniCanvas.h"
#include "core/Chyby.h"
#include "core/ui/SeznamObrazku.h"
#include "core/ui/UNIOvladani.h"
#include "core/ui/UNIVstup.h"
#include "core/ui/VzorForm.h"
#include "dialogs/annotations/ui/frZakonceniCaryVyber.h"
#include "dialogs/features/ui/SlouceniPrvku.h"
#include "elements/landscape/KotaVykresu.h"
#include "elements/landscape/SeverkaMeritko.h"
#include "project/Okna.h"
#include "project/Projekt.h"
#include "project/Prvky.h"

namespace {

// Decides between millimetres and metres from the first selected element alone, so a selection is
// taken to lie wholly in one place. A null or empty selection, or an element without a parent,
// counts as the plan and gives false.
bool VRozvrzeni(tVyber *v) {
    const tObjektHT *o = v && v->Count() > 0 ? v->GetItem(0) : nullptr;
    return o && o->Rodic() && o->Rodic()->RozvrzeniTisku();
}

QLineEdit *Edit(QWidget *rodic, const char *jmeno) {
    auto *e = new QLineEdit(rodic);
    e->setObjectName(QString::fromLatin1(jmeno));
    return e;
}
QCheckBox *Zaskrtavatko(QWidget *rodic, const char *jmeno, const QString &text) {
    auto *c = new QCheckBox(text, rodic);
    c->setObjectName(QString::fromLatin1(jmeno));
    return c;
}
QComboBox *Seznam(QWidget *rodic, const char *jmeno, const QStringList &polozky) {
    auto *c = new QComboBox(rodic);
    c->setObjectName(QString::fromLatin1(jmeno));
    c->addItems(polozky);
    return c;
}
// The buddy link is what makes an & in the label work: Alt with that letter moves the focus to the
// widget in pro. It needs the widget to exist already, so callers create the edit or combo box
// first and its label after it.
QLabel *Popisek(QWidget *rodic, const QString &text, QWidget *pro) {
    auto *l = new QLabel(text, rodic);
    l->setBuddy(pro);
    return l;
}
// Writes a check box whose state is decided; a grey one leaves the field alone.
void Zapis(const QCheckBox *c, bool &pole) {
    // The test for grey has to come before isChecked(), because Qt reports a partially checked box
    // as checked. Without it, OK on a mixed selection would switch the property on in all the
    // elements.
    if (c->checkState() != Qt::PartiallyChecked) pole = c->isChecked();
}

// A north arrow of one shape drawn by the element itself, for the shape list; drawn anew
// for the density of each screen, so that the shapes stay sharp.
QIcon ObrazekSeverky(int typ) {
    // The shape number is captured by value, since the drawing function is kept by the icon and
    // can run long after this call has returned. The size it receives is the one to draw for, not
    // always the 40 x 40 asked for here.
    return tSeznamObrazku::IkonaKreslena(QSize(40, 40), [typ](QSize velikost) {
        const int s = velikost.width();
        QImage obraz(s, s, QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined pixels, so it is cleared before anything is drawn over it.
        obraz.fill(Qt::transparent);
        tPlatno kde;
        kde.PripravProPainter(&obraz, QRect(0, 0, s, s), true, true);
        kde.LimX1 = kde.LimY1 = -1e9;
        kde.LimX2 = kde.LimY2 = 1e9;
        // A temporary arrow with no parent, which lives just for this picture and never enters a
        // project.
        tSeverka sev(nullptr);
        sev.Typ = typ;
        // The size follows the picture's width: at 40 pixels types 0 and 1 get 18 and the others
        // 32. The smaller factor leaves types 0 and 1 room for the parts that reach beyond their
        // circle.
        sev.Prumer = typ <= 1 ? s * 0.45 : s * 0.8;
        // The shape's centre: the circled arrows reach further ahead than behind.
        kde.UniCanvas->BeginDraw();
        kde.UniCanvas->VyhlazovaniNastavit(true);
        // For types 0 and 1 the drawing point is moved by a tenth of the width, which is -4 at 40
        // pixels; the other types are drawn at 0.
        sev.Zobraz(&kde, 0, typ <= 1 ? -s * 0.1 : 0, 0);
        // The canvas was prepared with a pointer to obraz, so the drawing is closed before the
        // image is handed out.
        kde.UniCanvas->EndDraw();
        return obraz;
    });
}

} // namespace

namespace AnotaceForm {
// The box is editable so that a font name missing from this system can still be shown and kept.
// NoInsert stops a name confirmed with Enter from being added to the list.
void VyplnPisma(QComboBox *combo) {
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->addItems(QFontDatabase::families());
}
// Differing names give an empty text, which the OKClick methods read as "leave the font alone".
// The search ignores case, so a stored "arial" can select the item "Arial".
void NastavPismo(QComboBox *combo, const QString &a, const QString &b, bool vybratPolozku) {
    const QString t = a == b ? a : QString();
    const int i = t.isEmpty() || !vybratPolozku ? -1 : combo->findText(t, Qt::MatchFixedString);
    combo->setCurrentIndex(i);
    // Must follow setCurrentIndex, which replaces the edit text with the item's text, or clears it
    // for -1. Set last, the stored name stays exactly as it was, even when the list has no such
    // item.
    combo->setEditText(t);
}
} // namespace AnotaceForm

// --- north arrow ----------------------------------------------------------------------------

TSeverkaForm::TSeverkaForm(QWidget *parent) : TVecForm(parent) {
    // ZalozObsah comes first because it returns the layout that takes the rows below.
    auto *f = ZalozObsah<QFormLayout>(QStringLiteral("Severka"), 162);
    ePrumer = Edit(Obsah, "ePrumer");
    ePrumer->setToolTip(QStringLiteral("V půdorysu zadejte velikost v metrech, v rozvržení tisku v milimetrech"));
    lPrumer = Popisek(Obsah, QStringLiteral("&Velikost:"), ePrumer);
    f->addRow(lPrumer, ePrumer);
    eTyp = new QComboBox(Obsah);
    eTyp->setObjectName("eTyp");
    eTyp->setIconSize(QSize(40, 40));
    // The item index is the value stored in Typ, and the items have a picture but no text. The
    // count of 6 is repeated in the range check in Nastav, so a new shape needs both changed.
    for (int i = 0; i < 6; ++i) eTyp->addItem(ObrazekSeverky(i), QString());
    f->addRow(Popisek(Obsah, QStringLiteral("Typ:"), eTyp), eTyp);
    ePismo = new QComboBox(Obsah);
    ePismo->setObjectName("ePismo");
    AnotaceForm::VyplnPisma(ePismo);
    f->addRow(Popisek(Obsah, QStringLiteral("&Písmo:"), ePismo), ePismo);
    eZobrazitOznaceniSeveru = Zaskrtavatko(Obsah, "eZobrazitOznaceniSeveru", QStringLiteral("&Zobrazit označení severu"));
    f->addRow(eZobrazitOznaceniSeveru);
    eOznaceniSeveru = Edit(Obsah, "eOznaceniSeveru");
    eOznaceniSeveru->setToolTip(QStringLiteral("Obvykle S nebo N"));
    f->addRow(Popisek(Obsah, QStringLiteral("Označení severu:"), eOznaceniSeveru), eOznaceniSeveru);
    eRozvrzeniTiskuPrizpusobitSmer = Zaskrtavatko(
        Obsah, "eRozvrzeniTiskuPrizpusobitSmer",
        QStringLiteral("V &rozvržení tisku přizpůsobit směr severky podle otočení (největší) oblasti tisku"));
    eRozvrzeniTiskuPrizpusobitSmer->setToolTip(
        QStringLiteral("Pokud volbu zapnete, v rozvržení tisku severka zohlední otočení oblasti tisku. Máte-li v "
                       "rozvržení více oblastí tisku, otočí se podle největší z nich."));
    f->addRow(eRozvrzeniTiskuPrizpusobitSmer);
    eUhel = Edit(Obsah, "eUhel");
    f->addRow(Popisek(Obsah, QStringLiteral("&Úhel [°]:"), eUhel), eUhel);
    auto *pozn = new QLabel(QStringLiteral("Zadaný úhel určuje, kde se nachází sever, ovlivní celý projekt včetně "
                                           "zobrazení stínů ve 3D apod."),
                            Obsah);
    pozn->setObjectName("Label6");
    pozn->setWordWrap(true);
    f->addRow(pozn);
    eVarovaniUhel = new QLabel(Obsah);
    eVarovaniUhel->setObjectName("eVarovaniUhel");
    eVarovaniUhel->setWordWrap(true);
    f->addRow(eVarovaniUhel);
    ePrumer->setFocus();
}

// Fills the widgets from the selection and the project. The selection must not be null here, as
// its count is read directly to decide about grey check boxes.
void TSeverkaForm::Nastav(tVyber *av, tOkno *aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    UNI::PridejJednotkuDoPopisku(lPrumer, VRozvrzeni(av));
    const auto prumer = SlouceneHodnoty<tSeverka>(av, [](const tSeverka &s) { return s.Prumer; });
    const auto typ = SlouceneHodnoty<tSeverka>(av, [](const tSeverka &s) { return s.Typ; });
    const auto pismo = SlouceneHodnoty<tSeverka>(av, [](const tSeverka &s) { return s.Pismo; });
    const auto zobrazit = SlouceneHodnoty<tSeverka>(av, [](const tSeverka &s) { return s.ZobrazitOznaceniSeveru; });
    const auto oznaceni = SlouceneHodnoty<tSeverka>(av, [](const tSeverka &s) { return s.OznaceniSeveru; });
    const auto smer =
        SlouceneHodnoty<tSeverka>(av, [](const tSeverka &s) { return s.RozvrzeniTiskuPrizpusobitSmer; });
    UNI::SpolecneCisloEdit(ePrumer, prumer.first, prumer.second);
    // A type outside 0 to 5 is shown as no choice, just like differing types, and OKClick then
    // leaves the stored number untouched instead of replacing it with a shape the user did not
    // pick.
    eTyp->setCurrentIndex(typ.first == typ.second && typ.first >= 0 && typ.first < 6 ? typ.first : -1);
    AnotaceForm::NastavPismo(ePismo, pismo.first, pismo.second, false);
    UNI::SpolecnaHodnotaCheckBox(eZobrazitOznaceniSeveru, zobrazit.first, zobrazit.second);
    UNI::SpolecnyTextEdit(eOznaceniSeveru, oznaceni.first, oznaceni.second);
    UNI::SpolecnaHodnotaCheckBox(eRozvrzeniTiskuPrizpusobitSmer, smer.first, smer.second);
    // The grey state is offered just for several elements, where it means "keep each one's own
    // setting". With one element the user has to be able to choose only yes or no.
    UNI::NastavAllowGrayed({eZobrazitOznaceniSeveru, eRozvrzeniTiskuPrizpusobitSmer}, av->Count() > 1);
    const tProjekt *p = ProjektDialogu();
    // Remembered so that OKClick can tell whether a typed angle really differs from the project's
    // north. Without a project it is 0.
    MinulySever = p ? p->Vykres.Sever : 0;
    // The edit shows two decimals in the user's number format while the exact value is handed over
    // beside it: a north of 12.3456 appears as 12.35. OKClick asks PonechaneCislo whether that
    // shown number was left alone.
    UNI::ZobrazPresneCislo(eUhel, MinulySever, QLocale().toString(MinulySever, 'f', 2));
    const bool gps = p && p->Vykres.JeGpsPoziceZadana();
    QPalette paleta = eVarovaniUhel->palette();
    // The normal colour is taken from the form and not from the label, whose own palette may still
    // be red from an earlier filling.
    paleta.setColor(QPalette::WindowText, gps ? QColor(255, 0, 0) : palette().color(QPalette::WindowText));
    eVarovaniUhel->setPalette(paleta);
    eVarovaniUhel->setText(
        gps ? QStringLiteral("Projekt má zadanou GPS pozici. Aby fungovalo správně propojení na webové mapové služby, "
                             "převod do WGS-84 či JTSK souřadnic apod., je nutné mít sever nahoře, tj. úhel = 0°!")
            : QStringLiteral("Jestliže u tohoto projektu plánujete využití GPS pozice, propojení na webové mapové "
                             "služby či převod souřadnic do systému WGS-84 či JTSK apod., nechte sever nahoře, tj. "
                             "úhel = 0°."));
}

// Writes the arrow's properties to the elements first and the angle to the project after them. The
// numbers are read once up front, so all the elements get the same values; a number read from an
// empty edit is not used.
void TSeverkaForm::OKClick() {
    const double prumer = UNI::NactiDesetinneCislo(ePrumer);
    const double uhel = UNI::NactiDesetinneCislo(eUhel);
    // Serves just as the second argument of PonechaneCislo; the decision below rests on the
    // returned bool.
    double ponechany = 0;
    const QString pismo = ePismo->currentText().trimmed();
    try {
        // The first function makes a new arrow, the second copies the dialog onto the element it
        // is given. The cast inside relies on the objects handed over being north arrows, so this
        // dialog must not be opened on a mixed selection of kinds.
        ZapisDoVsech([] { return std::make_unique<tSeverka>(nullptr); },
                     [&](tObjektHT *o) {
                         auto *s = static_cast<tSeverka *>(o);
                         if (!ePrumer->text().isEmpty()) s->Prumer = prumer;
                         if (eTyp->currentIndex() >= 0) s->Typ = eTyp->currentIndex();
                         if (!pismo.isEmpty()) s->Pismo = pismo;
                         Zapis(eZobrazitOznaceniSeveru, s->ZobrazitOznaceniSeveru);
                         // An emptied designation is treated as "unchanged", so the old text
                         // stays. Whether the designation is displayed is a separate setting,
                         // written from the check box above.
                         if (!eOznaceniSeveru->text().isEmpty()) s->OznaceniSeveru = eOznaceniSeveru->text();
                         Zapis(eRozvrzeniTiskuPrizpusobitSmer, s->RozvrzeniTiskuPrizpusobitSmer);
                     });
    } catch (...) {
        // The north is the project's: a failure on the elements does not lose a changed angle.
        if (tProjekt *p = ProjektDialogu(); p && !eUhel->text().isEmpty() && !UNI::PonechaneCislo(eUhel, ponechany))
            p->ZMENASEVERU(Okno ? Okno->Okno : nullptr, nullptr, uhel);
        // The exception goes on to the caller, so done() is not reached and the dialog is not
        // closed with mrOk.
        throw;
    }
    // An angle left as the dialog showed it changes nothing: the two decimals shown would
    // otherwise round the project's north.
    if (tProjekt *p = ProjektDialogu(); p && !eUhel->text().isEmpty() && !UNI::PonechaneCislo(eUhel, ponechany) &&
                                        uhel != MinulySever)
        p->ZMENASEVERU(Okno ? Okno->Okno : nullptr, nullptr, uhel);
    done(ModalniVysledek::mrOk);
}

// --- scale bar ------------------------------------------------------------------------------

TMeritkoForm::TMeritkoForm(QWidget *parent) : TVecForm(parent) {
    auto *f = ZalozObsah<QFormLayout>(QStringLiteral("Měřítko na výkrese"), 80);
    eSirka = Edit(Obsah, "eSirka");
    lSirka = Popisek(Obsah, QStringLiteral("&Šířka měřítka:"), eSirka);
    f->addRow(lSirka, eSirka);
    eVelikostPisma = Edit(Obsah, "eVelikostPisma");
    lVelikostPisma = Popisek(Obsah, QStringLiteral("&Velikost písma:"), eVelikostPisma);
    f->addRow(lVelikostPisma, eVelikostPisma);
    ePismo = new QComboBox(Obsah);
    ePismo->setObjectName("ePismo");
    AnotaceForm::VyplnPisma(ePismo);
    f->addRow(Popisek(Obsah, QStringLiteral("&Písmo:"), ePismo), ePismo);
    auto *umisteni = new QGroupBox(QStringLiteral("Umístění popisu:"), Obsah);
    umisteni->setObjectName("eUmisteni");
    auto *ul = new QHBoxLayout(umisteni);
    // Both buttons have the group box as their parent, which is what makes Qt treat them as
    // exclusive. Neither is checked here, and that state survives filling when the selected bars
    // differ.
    eUmisteniNahore = new QRadioButton(QStringLiteral("&nahoře"), umisteni);
    eUmisteniDole = new QRadioButton(QStringLiteral("&dole"), umisteni);
    ul->addWidget(eUmisteniNahore);
    ul->addWidget(eUmisteniDole);
    f->addRow(umisteni);
    eNejmensiDilek = Edit(Obsah, "eNejmensiDilek");
    lNejmensiDilek = Popisek(Obsah, QStringLiteral("Nejmenší dílek &měřítka:"), eNejmensiDilek);
    f->addRow(lNejmensiDilek, eNejmensiDilek);
    eDvojitaCara = Zaskrtavatko(Obsah, "eDvojitaCara", QStringLiteral("Dvoj&itá čára"));
    f->addRow(eDvojitaCara);
    eVybarvitPrvnich10 = Zaskrtavatko(Obsah, "eVybarvitPrvnich10", QStringLiteral("&Barevně zvýraznit prvních 10 polí"));
    f->addRow(eVybarvitPrvnich10);
    ePouzitMeritko = Edit(Obsah, "ePouzitMeritko");
    ePouzitMeritko->setToolTip(
        QStringLiteral("Pokud je měřítko vloženo do rozvržení tisku, můžete zde zadat, pro jaké měřítko se má "
                       "zobrazit (např. 1 : 200). Necháte-li pole prázdné, použije se měřítko dle největší "
                       "oblasti tisku."));
    lPouzitMeritko = Popisek(Obsah, QStringLiteral("Pro měřítko 1 : XXX:"), ePouzitMeritko);
    f->addRow(lPouzitMeritko, ePouzitMeritko);
    eSirka->setFocus();
}

// Fills the widgets from the selected bars. The unit is decided once, and the same answer also
// decides whether the scale field is shown at all.
void TMeritkoForm::Nastav(tVyber *av, tOkno *aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    const bool mm = VRozvrzeni(av);
    // The scale label is left out on purpose of this list, as the XXX in 1 : XXX is a ratio and
    // has no unit.
    for (QLabel *l : {lSirka, lVelikostPisma, lNejmensiDilek}) UNI::PridejJednotkuDoPopisku(l, mm);
    const auto sirka = SlouceneHodnoty<tMeritko>(av, [](const tMeritko &m) { return m.Sirka; });
    const auto velikost = SlouceneHodnoty<tMeritko>(av, [](const tMeritko &m) { return m.VelikostPisma; });
    const auto pismo = SlouceneHodnoty<tMeritko>(av, [](const tMeritko &m) { return m.Pismo; });
    const auto umisteni = SlouceneHodnoty<tMeritko>(av, [](const tMeritko &m) { return m.Umisteni; });
    const auto dilek = SlouceneHodnoty<tMeritko>(av, [](const tMeritko &m) { return m.NejmensiDilek; });
    const auto dvojita = SlouceneHodnoty<tMeritko>(av, [](const tMeritko &m) { return m.DvojitaCara; });
    const auto vybarvit = SlouceneHodnoty<tMeritko>(av, [](const tMeritko &m) { return m.VybarvitPrvnich10; });
    const auto meritko = SlouceneHodnoty<tMeritko>(av, [](const tMeritko &m) { return m.PouzitMeritko; });
    UNI::SpolecneCisloEdit(eSirka, sirka.first, sirka.second);
    UNI::SpolecneCisloEdit(eVelikostPisma, velikost.first, velikost.second);
    AnotaceForm::NastavPismo(ePismo, pismo.first, pismo.second);
    // A shared 1 checks "below" and any other shared value "above". When the bars differ, no
    // button is touched, and OKClick then finds neither checked and writes no placement.
    if (umisteni.first == umisteni.second) (umisteni.first == 1 ? eUmisteniDole : eUmisteniNahore)->setChecked(true);
    UNI::SpolecneCisloEdit(eNejmensiDilek, dilek.first, dilek.second);
    UNI::SpolecnaHodnotaCheckBox(eDvojitaCara, dvojita.first, dvojita.second);
    UNI::SpolecnaHodnotaCheckBox(eVybarvitPrvnich10, vybarvit.first, vybarvit.second);
    UNI::NastavAllowGrayed({eDvojitaCara, eVybarvitPrvnich10}, av->Count() > 1);
    // Zero stands for "follow the largest print area" and is shown as an empty field, which is
    // also what the tooltip promises. Differing scales leave the field empty too; OKClick tells
    // the two cases apart by the number of bars.
    if (meritko.first == meritko.second && meritko.first > 0)
        UNI::SpolecneCisloEdit(ePouzitMeritko, meritko.first, meritko.second);
    else
        ePouzitMeritko->clear();
    // Hiding does not take the field out of use: it has been filled above and OKClick still reads
    // it, so a stored 200 is written back as 200 from the plan as well.
    ePouzitMeritko->setVisible(mm);
    lPouzitMeritko->setVisible(mm);
}

// Writes the filled-in fields to the selected bars. Numbers are read before the writing begins,
// and each is used only if its edit holds some text.
void TMeritkoForm::OKClick() {
    const double sirka = UNI::NactiDesetinneCislo(eSirka);
    const double velikost = UNI::NactiDesetinneCislo(eVelikostPisma);
    const double dilek = UNI::NactiDesetinneCislo(eNejmensiDilek);
    const double meritko = UNI::NactiDesetinneCislo(ePouzitMeritko);
    const QString pismo = ePismo->currentText().trimmed();
    // Settles what an empty scale means. Two bars at 1 : 100 and 1 : 200 give an empty field and
    // false here, so both keep their scales; a single bar with the field emptied gets 0.
    const bool jedno = v->Count() == 1;
    ZapisDoVsech([] { return std::make_unique<tMeritko>(nullptr); },
                 [&](tObjektHT *o) {
                     auto *m = static_cast<tMeritko *>(o);
                     if (!eSirka->text().isEmpty()) m->Sirka = sirka;
                     if (!eVelikostPisma->text().isEmpty()) m->VelikostPisma = velikost;
                     if (!pismo.isEmpty()) m->Pismo = pismo;
                     // Two separate tests rather than an else, because with differing bars both
                     // buttons can be off and the placement must then stay as it is.
                     if (eUmisteniNahore->isChecked()) m->Umisteni = 0;
                     if (eUmisteniDole->isChecked()) m->Umisteni = 1;
                     if (!eNejmensiDilek->text().isEmpty()) m->NejmensiDilek = dilek;
                     Zapis(eDvojitaCara, m->DvojitaCara);
                     Zapis(eVybarvitPrvnich10, m->VybarvitPrvnich10);
                     // An emptied scale follows the largest plan area, but only for one bar:
                     // several bars with their own scales keep them.
                     if (!ePouzitMeritko->text().isEmpty())
                         m->PouzitMeritko = meritko;
                     else if (jedno)
                         m->PouzitMeritko = 0;
                 });
    done(ModalniVysledek::mrOk);
}

// --- dimension ------------------------------------------------------------------------------

TKotaVykresuForm::TKotaVykresuForm(QWidget *parent) : TVecForm(parent) {
    auto *hlavni = ZalozObsah<QHBoxLayout>(QStringLiteral("Kóta na výkrese"), 241);
    auto *vlevo = new QFormLayout;
    auto *vpravo = new QVBoxLayout;
    hlavni->addLayout(vlevo);
    hlavni->addLayout(vpravo);
    // The order of the items is the number stored in Druh: 0 is oblique, 5 the Y coordinate, 8 the
    // slope and 10 the altitude. PravidlaDruhu and Nastav test these numbers, so a new kind
    // belongs at the end, with the limit of 11 in Nastav raised.
    eDruh = Seznam(Obsah, "eDruh",
                   {QStringLiteral("šikmá"), QStringLiteral("vodorovná"), QStringLiteral("svislá"),
                    QStringLiteral("jednoduchá"), QStringLiteral("souřadnice X"), QStringLiteral("souřadnice Y"),
                    QStringLiteral("souřadnice X a Y"), QStringLiteral("výška relativní (Z)"),
                    QStringLiteral("sklon svahu (%)"), QStringLiteral("souřadnice JTSK"),
                    QStringLiteral("výška nadmořská")});
    eDruh->setMaxVisibleItems(20);
    eDruh->setToolTip(QStringLiteral("Jednoduchá kóta neobsahuje žádné vynášecí čáry. Vodorovná a svislá neměří "
                                     "přímou vzdálenost bodů, ale jen vzdálenost ve vodorovném resp. svislém směru."));
    vlevo->addRow(Popisek(Obsah, QStringLiteral("&Druh kóty:"), eDruh), eDruh);
    ePocetDesetinnychMist = Edit(Obsah, "ePocetDesetinnychMist");
    ePocetDesetinnychMist->setText(QStringLiteral("0"));
    vlevo->addRow(Popisek(Obsah, QStringLiteral("Počet desetinných &míst:"), ePocetDesetinnychMist),
                  ePocetDesetinnychMist);
    ePonechatKoncoveNuly = Zaskrtavatko(Obsah, "ePonechatKoncoveNuly", QStringLiteral("Ponechat koncové &nuly"));
    ePonechatKoncoveNuly->setToolTip(
        QStringLiteral("Zapněte, pokud chcete v číselném údaji ponechat všechny nuly za desetinným oddělovačem"));
    vlevo->addRow(ePonechatKoncoveNuly);
    // The item index is stored in Jednotka. Index 0 (metre) and index 5 (percent) are used by
    // number in PravidlaDruhu, so the items must not be reordered.
    eJednotka = Seznam(Obsah, "eJednotka",
                       {QStringLiteral("m - metr"), QStringLiteral("km - kilometr"), QStringLiteral("dm - decimetr"),
                        QStringLiteral("cm - centimetr"), QStringLiteral("mm - milimetr"),
                        QStringLiteral("% - procenta")});
    eJednotka->setToolTip(QStringLiteral("Jednotka, ve které se má údaj vyjádřit"));
    vlevo->addRow(Popisek(Obsah, QStringLiteral("Vyjádřit v jednotce:"), eJednotka), eJednotka);
    eUvadetJednotku = Zaskrtavatko(Obsah, "eUvadetJednotku", QStringLiteral("&Uvádět jednotku"));
    vlevo->addRow(eUvadetJednotku);
    eHodnota = Edit(Obsah, "eHodnota");
    eHodnota->setToolTip(
        QStringLiteral("Zapsáním hodnoty můžete upravit velikost či umístění kóty (podle druhu kóty)"));
    vlevo->addRow(Popisek(Obsah, QStringLiteral("Př&esná hodnota:"), eHodnota), eHodnota);

    auto *text = new QGroupBox(QStringLiteral("Text:"), Obsah);
    auto *tf = new QFormLayout(text);
    ePismo = new QComboBox(text);
    ePismo->setObjectName("ePismo");
    AnotaceForm::VyplnPisma(ePismo);
    tf->addRow(Popisek(text, QStringLiteral("&Písmo:"), ePismo), ePismo);
    eVelikostPisma = Edit(text, "eVelikostPisma");
    tf->addRow(Popisek(text, QStringLiteral("&Velikost písma:"), eVelikostPisma), eVelikostPisma);
    ePredponaTextu = Edit(text, "ePredponaTextu");
    ePredponaTextu->setToolTip(QStringLiteral("Text, který bude vytištěn před číselným údajem kóty"));
    tf->addRow(Popisek(text, QStringLiteral("Text před kótou:"), ePredponaTextu), ePredponaTextu);
    ePriponaTextu = Edit(text, "ePriponaTextu");
    ePriponaTextu->setToolTip(QStringLiteral("Text, který bude vytištěn za číselným údajem kóty"));
    tf->addRow(Popisek(text, QStringLiteral("Text za kótou:"), ePriponaTextu), ePriponaTextu);
    eOdsazeniTextu = Edit(text, "eOdsazeniTextu");
    eOdsazeniTextu->setToolTip(QStringLiteral("Mezera mezi textem a kótovací čarou; 0 = žádná mezera"));
    tf->addRow(Popisek(text, QStringLiteral("Odsazení textu od kótovací čáry:"), eOdsazeniTextu), eOdsazeniTextu);
    // Stored by index as well, with 0 for a text placed by hand.
    eZarovnaniHorizontalni = Seznam(text, "eZarovnaniHorizontalni",
                                    {QStringLiteral("- ručně -"), QStringLiteral("doleva"), QStringLiteral("na střed"),
                                     QStringLiteral("doprava")});
    tf->addRow(Popisek(text, QStringLiteral("Vodorovné umístění textu:"), eZarovnaniHorizontalni),
               eZarovnaniHorizontalni);
    eZarovnaniVertikalni =
        Seznam(text, "eZarovnaniVertikalni", {QStringLiteral("nad čarou"), QStringLiteral("pod čarou")});
    tf->addRow(Popisek(text, QStringLiteral("Svislé umístění textu:"), eZarovnaniVertikalni), eZarovnaniVertikalni);
    vpravo->addWidget(text);

    auto *cary = new QGroupBox(QStringLiteral("Čáry a hraniční značky:"), Obsah);
    auto *cf = new QFormLayout(cary);
    // The frame wraps its own combo box, eZakonceniCary, and its item index is the mark kind;
    // Nastav and OKClick reach through the frame to that box.
    frSipka1 = new TfrZakonceniCary(cary);
    frSipka1->setObjectName("frSipka1");
    cf->addRow(QStringLiteral("1. značka:"), frSipka1);
    frSipka2 = new TfrZakonceniCary(cary);
    frSipka2->setObjectName("frSipka2");
    cf->addRow(QStringLiteral("2. značka:"), frSipka2);
    eVelikostSipky = Edit(cary, "eVelikostSipky");
    cf->addRow(Popisek(cary, QStringLiteral("Velikost &hraničních značek:"), eVelikostSipky), eVelikostSipky);
    const QString jenSikme = QStringLiteral("U jednoduché kóty se vynášecí čáry neuplatní");
    eVynaseciCara1 = Zaskrtavatko(cary, "eVynaseciCara1", QStringLiteral("&1. vynášecí čára"));
    eVynaseciCara1->setToolTip(jenSikme);
    eVynaseciCara2 = Zaskrtavatko(cary, "eVynaseciCara2", QStringLiteral("&2. vynášecí čára"));
    eVynaseciCara2->setToolTip(jenSikme);
    eKotovaciCara = Zaskrtavatko(cary, "eKotovaciCara", QStringLiteral("&Kótovací čára"));
    cf->addRow(eVynaseciCara1);
    cf->addRow(eVynaseciCara2);
    cf->addRow(eKotovaciCara);
    ePresahVynaseciCary = Edit(cary, "ePresahVynaseciCary");
    ePresahVynaseciCary->setToolTip(QStringLiteral("O kolik budou vynášecí čáry přesahovat přes čáru kótovací"));
    cf->addRow(Popisek(cary, QStringLiteral("Přesah vynášecích čár:"), ePresahVynaseciCary), ePresahVynaseciCary);
    eOdsazeniVynaseciCary = Edit(cary, "eOdsazeniVynaseciCary");
    eOdsazeniVynaseciCary->setToolTip(
        QStringLiteral("Jak daleko od zaměřených bodů budou vynášecí čáry začínat (0 = přesně v bodech)"));
    cf->addRow(Popisek(cary, QStringLiteral("Odsazení vynášecích čar:"), eOdsazeniVynaseciCary),
               eOdsazeniVynaseciCary);
    vpravo->addWidget(cary);

    // Connected at the end, when the unit box, its check box and the value edit that the rules
    // change all exist. The unit box is not among the sources, so a unit picked by hand stays
    // until the kind or an alignment changes.
    for (QComboBox *c : {eDruh, eZarovnaniHorizontalni, eZarovnaniVertikalni})
        connect(c, &QComboBox::currentIndexChanged, this, [this] {
            // Changes made by Nastav are ignored; just those made by the user run the rules.
            if (!fProgramove) PravidlaDruhu();
        });
}

// Brings the unit and the value edit into line with the chosen kind. Index -1, for a selection of
// differing kinds, leaves the unit alone and switches the value edit off.
void TKotaVykresuForm::PravidlaDruhu() {
    const int druh = eDruh->currentIndex();
    if (druh == 8) {
        // A slope is expressed in percent and with its unit written out, so both are set at once.
        eJednotka->setCurrentIndex(5);
        eUvadetJednotku->setCheckState(Qt::Checked);
    } else if (druh >= 0 && druh <= 7 && eJednotka->currentIndex() == 5) {
        // Percent makes no sense for a length or a coordinate, so it falls back to metres: going
        // from kind 8 to kind 3 turns unit 5 into 0. A length unit such as centimetres (3) is kept
        // when the kind changes among 0 to 7.
        eJednotka->setCurrentIndex(0);
    }
    // Kinds 0 to 5 accept a typed value. OKClick checks isEnabled(), so this state also decides
    // whether the value is written, not just whether it can be edited.
    eHodnota->setEnabled(druh >= 0 && druh <= 5);
}

void TKotaVykresuForm::Nastav(tVyber *av, tOkno *aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    // Blocks the rules while the boxes are being set. Otherwise choosing the stored kind would run
    // PravidlaDruhu and could replace a stored unit before the user has touched anything.
    fProgramove = true;
    using K = tKotaVykresu;
    const auto druh = SlouceneHodnoty<K>(av, [](const K &k) { return k.Druh; });
    const auto mist = SlouceneHodnoty<K>(av, [](const K &k) { return k.PocetDesetinnychMist; });
    const auto nuly = SlouceneHodnoty<K>(av, [](const K &k) { return k.PonechatKoncoveNuly; });
    const auto jednotka = SlouceneHodnoty<K>(av, [](const K &k) { return k.Jednotka; });
    const auto uvadet = SlouceneHodnoty<K>(av, [](const K &k) { return k.UvadetJednotku; });
    // Unlike its neighbours this is not a stored field but a value the dimension works out, which
    // is why writing it back takes NastavKotuNaHodnotu and not an assignment.
    const auto hodnota = SlouceneHodnoty<K>(av, [](const K &k) { return k.HodnotaKoty(0, true); });
    const auto pismo = SlouceneHodnoty<K>(av, [](const K &k) { return k.Pismo; });
    const auto velikost = SlouceneHodnoty<K>(av, [](const K &k) { return k.VelikostPisma; });
    const auto predpona = SlouceneHodnoty<K>(av, [](const K &k) { return k.PredponaTextu; });
    const auto pripona = SlouceneHodnoty<K>(av, [](const K &k) { return k.PriponaTextu; });
    const auto odsazeni = SlouceneHodnoty<K>(av, [](const K &k) { return k.OdsazeniTextu; });
    const auto zh = SlouceneHodnoty<K>(av, [](const K &k) { return k.ZarovnaniHorizontalni; });
    const auto zv = SlouceneHodnoty<K>(av, [](const K &k) { return k.ZarovnaniVertikalni; });
    const auto s1 = SlouceneHodnoty<K>(av, [](const K &k) { return k.Sipka1; });
    const auto s2 = SlouceneHodnoty<K>(av, [](const K &k) { return k.Sipka2; });
    const auto vs = SlouceneHodnoty<K>(av, [](const K &k) { return k.VelikostSipky; });
    const auto v1 = SlouceneHodnoty<K>(av, [](const K &k) { return k.VynaseciCara1; });
    const auto v2 = SlouceneHodnoty<K>(av, [](const K &k) { return k.VynaseciCara2; });
    const auto kc = SlouceneHodnoty<K>(av, [](const K &k) { return k.KotovaciCara; });
    const auto presah = SlouceneHodnoty<K>(av, [](const K &k) { return k.PresahVynaseciCary; });
    const auto odsVc = SlouceneHodnoty<K>(av, [](const K &k) { return k.OdsazeniVynaseciCary; });
    // Turns a merged pair into a list index: 3 and 3 give 3, while 3 and 8 give -1, as does a
    // shared 12 in a list of 11. OKClick skips boxes at -1, so differing or unknown numbers
    // survive.
    const auto index = [](auto p, int pocet) { return p.first == p.second && p.first >= 0 && p.first < pocet ? int(p.first) : -1; };
    eDruh->setCurrentIndex(index(druh, 11));
    // Differing counts of decimals give an empty edit, never a made-up 0, because 0 is a valid
    // count and would be written to all.
    ePocetDesetinnychMist->setText(mist.first == mist.second ? QString::number(mist.first) : QString());
    UNI::SpolecnaHodnotaCheckBox(ePonechatKoncoveNuly, nuly.first, nuly.second);
    eJednotka->setCurrentIndex(index(jednotka, 6));
    UNI::SpolecnaHodnotaCheckBox(eUvadetJednotku, uvadet.first, uvadet.second);
    UNI::SpolecneCisloEdit(eHodnota, hodnota.first, hodnota.second);
    AnotaceForm::NastavPismo(ePismo, pismo.first, pismo.second);
    UNI::SpolecneCisloEdit(eVelikostPisma, velikost.first, velikost.second);
    UNI::SpolecnyTextEdit(ePredponaTextu, predpona.first, predpona.second);
    UNI::SpolecnyTextEdit(ePriponaTextu, pripona.first, pripona.second);
    UNI::SpolecneCisloEdit(eOdsazeniTextu, odsazeni.first, odsazeni.second);
    eZarovnaniHorizontalni->setCurrentIndex(index(zh, 4));
    eZarovnaniVertikalni->setCurrentIndex(index(zv, 2));
    frSipka1->eZakonceniCary->setCurrentIndex(index(s1, kPocetZnacekKonceCary));
    frSipka2->eZakonceniCary->setCurrentIndex(index(s2, kPocetZnacekKonceCary));
    UNI::SpolecneCisloEdit(eVelikostSipky, vs.first, vs.second);
    UNI::SpolecnaHodnotaCheckBox(eVynaseciCara1, v1.first, v1.second);
    UNI::SpolecnaHodnotaCheckBox(eVynaseciCara2, v2.first, v2.second);
    UNI::SpolecnaHodnotaCheckBox(eKotovaciCara, kc.first, kc.second);
    UNI::SpolecneCisloEdit(ePresahVynaseciCary, presah.first, presah.second);
    UNI::SpolecneCisloEdit(eOdsazeniVynaseciCary, odsVc.first, odsVc.second);
    UNI::NastavAllowGrayed({ePonechatKoncoveNuly, eUvadetJednotku, eVynaseciCara1, eVynaseciCara2, eKotovaciCara},
                           av->Count() > 1);
    // Taken after the edits are filled, so that OKClick compares with the text really shown. For
    // the prefix and suffix an empty text cannot mean "unchanged", since the user may want to
    // clear them.
    oPredponaTextu = ePredponaTextu->text();
    oPriponaTextu = ePriponaTextu->text();
    oHodnotaPuvodni = eHodnota->text();
    // Only the value rule when shown: the unit stays as stored.
    eHodnota->setEnabled(eDruh->currentIndex() >= 0 && eDruh->currentIndex() <= 5);
    fProgramove = false;
}

// Writes the dialog to the selected dimensions. Numbers use an empty edit as the sign for "keep",
// lists use index -1, and the prefix, suffix and value are compared with the texts remembered by
// Nastav.
void TKotaVykresuForm::OKClick() {
    const double hodnota = UNI::NactiDesetinneCislo(eHodnota);
    const double velikost = UNI::NactiDesetinneCislo(eVelikostPisma);
    const double velikostSipky = UNI::NactiDesetinneCislo(eVelikostSipky);
    const double presah = UNI::NactiDesetinneCislo(ePresahVynaseciCary);
    const double odsazeniVc = UNI::NactiDesetinneCislo(eOdsazeniVynaseciCary);
    const double odsazeni = UNI::NactiDesetinneCislo(eOdsazeniTextu);
    // The 0 for an empty edit is a mere placeholder: the writing below tests the text again and
    // skips the field.
    const int mist = ePocetDesetinnychMist->text().trimmed().isEmpty() ? 0 : UNI::NactiCeleCislo(ePocetDesetinnychMist);
    const QString pismo = ePismo->currentText().trimmed();
    // The value is applied only if the kind allows it and the text was really changed. Confirming
    // the dialog untouched therefore never resizes or moves a dimension.
    const bool hodnotu = eHodnota->isEnabled() && !eHodnota->text().isEmpty() && eHodnota->text() != oHodnotaPuvodni;
    ZapisDoVsech([] { return std::make_unique<tKotaVykresu>(nullptr); },
                 [&](tObjektHT *o) {
                     auto *k = static_cast<tKotaVykresu *>(o);
                     if (eDruh->currentIndex() >= 0) k->Druh = int16_t(eDruh->currentIndex());
                     // The typed count is limited before it is narrowed to 16 bits: -2 becomes 0,
                     // and a number above kMaxDesetinnychMist becomes that maximum.
                     if (!ePocetDesetinnychMist->text().trimmed().isEmpty())
                         k->PocetDesetinnychMist = int16_t(std::clamp(mist, 0, tKotaVykresu::kMaxDesetinnychMist));
                     Zapis(ePonechatKoncoveNuly, k->PonechatKoncoveNuly);
                     if (eJednotka->currentIndex() >= 0) k->Jednotka = int16_t(eJednotka->currentIndex());
                     Zapis(eUvadetJednotku, k->UvadetJednotku);
                     if (!pismo.isEmpty()) k->Pismo = pismo;
                     if (!eVelikostPisma->text().isEmpty()) k->VelikostPisma = velikost;
                     // Clearing a shared prefix counts as a change and stores an empty text. With
                     // differing prefixes an edit left as it was shown keeps each dimension's own.
                     if (ePredponaTextu->text() != oPredponaTextu) k->PredponaTextu = ePredponaTextu->text();
                     if (ePriponaTextu->text() != oPriponaTextu) k->PriponaTextu = ePriponaTextu->text();
                     if (!eOdsazeniTextu->text().isEmpty()) k->OdsazeniTextu = odsazeni;
                     // The test for -1 matters here and for the lists below, because the cast to
                     // uint8_t would turn -1 into 255.
                     if (eZarovnaniHorizontalni->currentIndex() >= 0)
                         k->ZarovnaniHorizontalni = uint8_t(eZarovnaniHorizontalni->currentIndex());
                     if (eZarovnaniVertikalni->currentIndex() >= 0)
                         k->ZarovnaniVertikalni = uint8_t(eZarovnaniVertikalni->currentIndex());
                     if (frSipka1->eZakonceniCary->currentIndex() >= 0)
                         k->Sipka1 = uint8_t(frSipka1->eZakonceniCary->currentIndex());
                     if (frSipka2->eZakonceniCary->currentIndex() >= 0)
                         k->Sipka2 = uint8_t(frSipka2->eZakonceniCary->currentIndex());
                     if (!eVelikostSipky->text().isEmpty()) k->VelikostSipky = velikostSipky;
                     Zapis(eVynaseciCara1, k->VynaseciCara1);
                     Zapis(eVynaseciCara2, k->VynaseciCara2);
                     Zapis(eKotovaciCara, k->KotovaciCara);
                     if (!ePresahVynaseciCary->text().isEmpty()) k->PresahVynaseciCary = presah;
                     if (!eOdsazeniVynaseciCary->text().isEmpty()) k->OdsazeniVynaseciCary = odsazeniVc;
                     // Stands last so that the kind chosen in the dialog is already stored:
                     // whether a value changes the size or the position depends on the kind.
                     if (hodnotu) k->NastavKotuNaHodnotu(hodnota);
                 });
    // Reached only when the writing has gone through; an exception from ZapisDoVsech leaves the
    // method before the dialog is closed with mrOk.
    done(ModalniVysledek::mrOk);
}
